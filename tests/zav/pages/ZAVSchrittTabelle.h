#pragma once

#include "zav/pages/ZAVSpaeteAntworten.h"

#include "zav/pages/ZAV_Ausgangsstaudruck.h"
#include "zav/pages/ZAV_EinstellungenZAV.h"
#include "zav/pages/ZAV_GasartKonfigurierenWerte.h"
#include "zav/pages/ZAV_Relaisbox.h"
#include "zav/pages/ZAV_RelaisboxFehlerkonfiguration.h"
#include "zav/pages/ZAV_Sollwertseite.h"
#include "zav/pages/ZAV_Verbindungseinstellung.h"

// Every tile that steps or toggles a regulator setting, tapped several times in a row while the
// poll's replies come late: each tap counts from the value the one before it set, whatever reply
// lands between them. The value shows on the page at the tap, every step reaches the wire in
// order, and the regulator and the page end on the last one.
namespace SpaeteAntworten {

// The setting as the simulator holds it, in the words of the wire.
inline int SimWert(const ZavSimZustand& z, const QString& schluessel)
{
    const ZavSimEinstellungen& e = z.einstellungen;
    if (schluessel == QLatin1String("fmax")) return e.basisfluss;
    if (schluessel == QLatin1String("fv")) return e.ventilfrequenz;
    if (schluessel == QLatin1String("foffs")) return e.flussOffset;
    if (schluessel == QLatin1String("outp")) return e.ausgangsstaudruckZehntel;
    if (schluessel == QLatin1String("fpr")) return e.gasflussDR;
    if (schluessel == QLatin1String("copbd")) return e.canBaudrate;
    if (schluessel == QLatin1String("dhcpip")) return e.dhcp;
    if (schluessel == QLatin1String("rmerr")) return e.relaisFehlermaske;
    if (schluessel == QLatin1String("gs 0")) return e.gasarten[0].sichtbar;
    if (schluessel == QLatin1String("gb 0")) return e.gasarten[0].aenderbar;
    if (schluessel == QLatin1String("nrly")) return e.relaisModus;
    if (schluessel == QLatin1String("bl")) return e.beleuchtung;
    return -1;
}

inline void SimSetzen(ZavSimZustand& z, const QString& schluessel, int wert)
{
    ZavSimEinstellungen& e = z.einstellungen;
    if (schluessel == QLatin1String("fmax")) e.basisfluss = wert;
    else if (schluessel == QLatin1String("fv")) e.ventilfrequenz = wert;
    else if (schluessel == QLatin1String("foffs")) e.flussOffset = wert;
    else if (schluessel == QLatin1String("outp")) e.ausgangsstaudruckZehntel = wert;
    else if (schluessel == QLatin1String("fpr")) e.gasflussDR = wert;
    else if (schluessel == QLatin1String("copbd")) e.canBaudrate = wert;
    else if (schluessel == QLatin1String("dhcpip")) e.dhcp = wert != 0;
    else if (schluessel == QLatin1String("rmerr")) e.relaisFehlermaske = wert;
    else if (schluessel == QLatin1String("gs 0")) e.gasarten[0].sichtbar = wert != 0;
    else if (schluessel == QLatin1String("gb 0")) e.gasarten[0].aenderbar = wert != 0;
    else if (schluessel == QLatin1String("nrly")) e.relaisModus = wert != 0;
    else if (schluessel == QLatin1String("bl")) e.beleuchtung = wert != 0;
}

// What the page shows of the setting now; "?" for a look that is none of the setting's values.
inline QString SeiteZeigt(int seite, const QString& schluessel)
{
    auto symbol = [](TKachel* k, const QString& ja, const QString& nein) {
        return !k ? QStringLiteral("?") : k->Symbol() == ja ? QStringLiteral("1") : k->Symbol() == nein ? QStringLiteral("0") : QStringLiteral("?");
    };
    if (schluessel == QLatin1String("fmax") || schluessel == QLatin1String("fv") || schluessel == QLatin1String("foffs")
        || schluessel == QLatin1String("outp") || schluessel == QLatin1String("fpr")) {
        auto* s = qobject_cast<TZAVSollwertSeite*>(SeitenFrame(seite));
        return s ? s->PanelWert()->WertLabel()->text() : QStringLiteral("?");
    }
    if (schluessel == QLatin1String("copbd"))
        return FrameZAVVerbindungseinstellung
                   ? QString::number(FrameZAVVerbindungseinstellung->StringGridBaudrate->AktuelleZeile())
                   : QStringLiteral("?");
    if (schluessel == QLatin1String("dhcpip"))
        return symbol(FrameZAVVerbindungseinstellung ? FrameZAVVerbindungseinstellung->PanelDHCP : nullptr,
                      TFrameZAVVerbindungseinstellung::RSSVGDocumentJa, TFrameZAVVerbindungseinstellung::RSSVGDocumentNein);
    if (schluessel == QLatin1String("rmerr")) {
        // The tile of the first class (minimum inlet pressure, 0x10): grey while it is out of the
        // mask, dark while the mask is not reported.
        if (!FrameZAVRelaisboxFehlerkonfiguration)
            return QStringLiteral("?");
        const QString bild = FrameZAVRelaisboxFehlerkonfiguration->PanelKlasse[0]->Symbol();
        return bild.isEmpty() ? QStringLiteral("?")
               : bild == TFrameZAVRelaisboxFehlerkonfiguration::RSSVGDocumentGrau ? QStringLiteral("0")
                                                                                  : QStringLiteral("1");
    }
    if (schluessel == QLatin1String("gs 0") || schluessel == QLatin1String("gb 0")) {
        TFrameZAVGasartKonfigurierenWerte* s = FrameZAVGasartKonfigurierenWerte;
        return symbol(!s ? nullptr : schluessel.startsWith(QLatin1String("gs")) ? s->PanelSichtbar : s->PanelAenderbar,
                      TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentJa,
                      TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentNein);
    }
    if (schluessel == QLatin1String("nrly"))
        return symbol(FrameZAVRelaisbox ? FrameZAVRelaisbox->PanelInvertieren : nullptr, TFrameZAVRelaisbox::RSSVGDocumentOK,
                      TFrameZAVRelaisbox::RSSVGDocumentFehler);
    if (schluessel == QLatin1String("bl"))
        return symbol(FrameZAVEinstellungenZAV ? FrameZAVEinstellungenZAV->PanelBeleuchtung : nullptr,
                      TFrameZAVEinstellungenZAV::RSSVGDocumentBeleuchtungAn,
                      TFrameZAVEinstellungenZAV::RSSVGDocumentBeleuchtungAus);
    return QStringLiteral("?");
}

// What the page shows for a value in the words of the wire.
inline QString SeiteFuer(const QString& schluessel, int wert)
{
    if (schluessel == QLatin1String("outp"))
        return ZAVSollwertText(wert / 10.0);
    if (schluessel == QLatin1String("fmax") || schluessel == QLatin1String("fv") || schluessel == QLatin1String("foffs")
        || schluessel == QLatin1String("fpr"))
        return ZAVSollwertText(wert);
    if (schluessel == QLatin1String("rmerr"))
        return (wert & 0x10) ? QStringLiteral("1") : QStringLiteral("0");
    return QString::number(wert);
}

struct SchrittZeile
{
    const char* name;
    int seite;
    const char* schluessel;
    int start;
    QList<QPair<int, int>> taps; // tile code and the value its tap writes, in order
};

// One row per setting: its "+" tile and then its "-" tile, or its toggle tile, in quick taps.
inline QList<SchrittZeile> SchrittTabelle()
{
    auto plusMinus = [](int plus, int minus, int start, int schritt) {
        return QList<QPair<int, int>>{{plus, start + schritt}, {plus, start + 2 * schritt}, {minus, start + schritt},
                                      {minus, start}, {minus, start - schritt}};
    };
    auto umschalten = [](int code, int aus, int an) { return QList<QPair<int, int>>{{code, an}, {code, aus}, {code, an}}; };
    return {
        {"base flow", 35, "fmax", 15, plusMinus(103, 104, 15, 1)},
        {"valve frequency", 55, "fv", 50, plusMinus(181, 182, 50, 1)},
        {"flow offset", 56, "foffs", 2, plusMinus(184, 185, 2, 1)},
        // Below the start the "-" never raises the value.
        {"set pressure", 57, "outp", 13, plusMinus(192, 193, 13, 1)},
        {"pressure-mode flow", 60, "fpr", 10, plusMinus(187, 188, 10, 1)},
        // "Up" the list is the lower index.
        {"CAN rate", 58, "copbd", 1, plusMinus(215, 214, 1, 1)},
        {"DHCP", 58, "dhcpip", 0, umschalten(218, 0, 1)},
        // The first class (minimum inlet pressure, 0x10) out of the mask and back.
        {"relay error mask bit", 48, "rmerr", 6207, umschalten(140, 6207, 6191)},
        {"gas visible", 53, "gs 0", 1, umschalten(211, 1, 0)},
        {"gas changeable", 53, "gb 0", 1, umschalten(212, 1, 0)},
        {"relay mode", 47, "nrly", 0, umschalten(139, 0, 1)},
        {"lighting", 50, "bl", 1, umschalten(168, 1, 0)},
    };
}

inline void SchrittZeilen(bool seriell, const QList<int>& verzoegerungen)
{
    QTest::addColumn<bool>("seriell");
    QTest::addColumn<int>("verzoegerung");
    QTest::addColumn<int>("zeile");
    const QList<SchrittZeile> tabelle = SchrittTabelle();
    for (int v : verzoegerungen)
        for (int i = 0; i < tabelle.size(); ++i)
            QTest::addRow("%s, %s, %d ms", seriell ? "pty" : "tcp", tabelle.at(i).name, v) << seriell << v << i;
}

// The writes of the setting the regulator received (its reads carry no value). A request
// straight after the same one is its resend after the time-out (a reply 450 ms late on a loaded
// machine), not a write of its own.
inline QStringList Schreibzeilen(const ZAVPruefstand& p, const QString& schluessel)
{
    QStringList l;
    for (int i = 0; i < p.anfragen.size(); ++i) {
        const QString& z = p.anfragen.at(i);
        if (z.startsWith(schluessel + QLatin1Char(' ')) && (i == 0 || p.anfragen.at(i - 1) != z))
            l.append(z);
    }
    return l;
}

inline void SchrittZeileTesten(ZAVPruefstand& p)
{
    QFETCH(bool, seriell);
    QFETCH(int, verzoegerung);
    QFETCH(int, zeile);
    const SchrittZeile k = SchrittTabelle().at(zeile);
    const QString schluessel = QLatin1String(k.schluessel);

    p.anfragen.clear();
    p.starten(seriell, 3);
    SA_WEITER;
    SimSetzen(p.sim->zustand(), schluessel, k.start);
    p.verbindenBisHome();
    SA_WEITER;
    p.oeffnen(k.seite);
    SA_WEITER;
    // The tiles count from the regulator's value: it is on the page before the first tap.
    QTRY_COMPARE_WITH_TIMEOUT(SeiteZeigt(k.seite, schluessel), SeiteFuer(schluessel, k.start), Frist);

    // From here on every reply is late; a read of the poll is on its way when the taps begin.
    p.sim->setVerzoegerungMs(verzoegerung);
    p.ticks(1);
    SA_WEITER;

    QStringList erwartet;
    for (const auto& [code, wert] : k.taps) {
        p.tippenCode(code);
        SA_WEITER;
        // The tap's value is the page's at once, before any reply.
        QCOMPARE(SeiteZeigt(k.seite, schluessel), SeiteFuer(schluessel, wert));
        erwartet.append(schluessel + QLatin1Char(' ') + QString::number(wert));
    }

    // Every step on the wire, in order, once; the regulator ends on the last one.
    const int ende = k.taps.last().second;
    QTRY_COMPARE_WITH_TIMEOUT(Schreibzeilen(p, schluessel), erwartet, Frist);
    QTRY_COMPARE_WITH_TIMEOUT(SimWert(p.sim->zustand(), schluessel), ende, Frist);
    // A read of the poll after the writes, answered: the regulator's reply rules, and it carries
    // the last value.
    const int lesungen = int(p.anfragen.count(schluessel));
    QTRY_VERIFY_WITH_TIMEOUT(p.anfragen.count(schluessel) > lesungen, Frist);
    QTRY_VERIFY_WITH_TIMEOUT(p.f()->ZAVAnfragen->ruhig(), Frist);
    QCOMPARE(SeiteZeigt(k.seite, schluessel), SeiteFuer(schluessel, ende));
    QCOMPARE(Schreibzeilen(p, schluessel), erwartet);
    QCOMPARE(p.f()->AktuelleSeite, k.seite);
}

// The set pressure before the regulator's first reply: the page shows no number and its steps do
// nothing; once the reply is in, a step counts from the regulator's value.
inline void VorErsterAntwortTesten(ZAVPruefstand& p, bool seriell)
{
    p.anfragen.clear();
    p.starten(seriell, 3);
    SA_WEITER;
    p.verbindenBisHome();
    SA_WEITER;
    p.oeffnen(50);
    SA_WEITER;
    TMainForm* f = p.f();
    // The regulator keeps the set pressure to itself for now; a long time-out keeps the read open.
    p.sim->setStummFuer({QByteArrayLiteral("outp")});
    f->ZAVAnfragen->setZeitlimitMs(30000);
    p.tippenCode(164);
    SA_WEITER;
    QTRY_VERIFY_WITH_TIMEOUT(f->AktuelleSeite == 57 && FrameZAVAusgangsstaudruck && p.offen()
                                 && p.mit(QStringLiteral("outp")).size() == 1,
                             Frist);
    QCOMPARE(SeiteZeigt(57, QStringLiteral("outp")), QString());
    const double vorher = f->ZAVAusgangsstaudruck;
    const int wartend = f->ZAVAnfragen->wartend();
    for (int code : {192, 193}) {
        p.tippenCode(code);
        SA_WEITER;
        QCOMPARE(SeiteZeigt(57, QStringLiteral("outp")), QString());
        QCOMPARE(f->ZAVAusgangsstaudruck, vorher);
        QCOMPARE(f->ZAVAnfragen->wartend(), wartend);
    }

    // The read is answered when it is sent again: "+" then steps from the regulator's 1.5 bar.
    p.sim->setStummFuer({});
    f->ZAVAnfragen->setZeitlimitMs(500);
    QTRY_COMPARE_WITH_TIMEOUT(SeiteZeigt(57, QStringLiteral("outp")), SeiteFuer(QStringLiteral("outp"), 15), Frist);
    p.tippenCode(192);
    SA_WEITER;
    QCOMPARE(SeiteZeigt(57, QStringLiteral("outp")), SeiteFuer(QStringLiteral("outp"), 16));
    QTRY_COMPARE_WITH_TIMEOUT(Schreibzeilen(p, QStringLiteral("outp")), QStringList{QStringLiteral("outp 16")}, Frist);
    QTRY_COMPARE_WITH_TIMEOUT(p.sim->zustand().einstellungen.ausgangsstaudruckZehntel, 16, Frist);
}

// A regulator that limits the set pressure to 1.2 bar instead of refusing more. Three taps on "+"
// from 1.0 bar: each write goes out once, the third is answered with 1.2 bar, which the page
// shows as soon as that answer is in (no read of the poll follows here), and the link stays.
inline void BegrenzterReglerTesten(ZAVPruefstand& p, bool seriell)
{
    p.anfragen.clear();
    p.starten(seriell, 3);
    SA_WEITER;
    ZavSimZustand& z = p.sim->zustand();
    z.einstellungen.ausgangsstaudruckZehntel = 10;
    z.begrenzen = true;
    z.obergrenzen.insert("outp", 12);
    p.verbindenBisHome();
    SA_WEITER;
    p.oeffnen(57);
    SA_WEITER;
    const QString outp = QStringLiteral("outp");
    QTRY_COMPARE_WITH_TIMEOUT(SeiteZeigt(57, outp), SeiteFuer(outp, 10), Frist);

    // The page's poll stays away, so only the writes' answers can change the page.
    TMainForm* f = p.f();
    QTRY_VERIFY_WITH_TIMEOUT(f->ZAVAnfragen->ruhig(), Frist);
    const Abfragezyklus::Pause ohnePoll = f->ZAVAbfrage->pausieren();
    const int lesungen = int(p.anfragen.count(outp));
    for (int wert : {11, 12, 13}) {
        p.tippenCode(192);
        SA_WEITER;
        QCOMPARE(SeiteZeigt(57, outp), SeiteFuer(outp, wert));
    }
    QTRY_VERIFY_WITH_TIMEOUT(p.anfragen.contains(QStringLiteral("outp 13")) && f->ZAVAnfragen->ruhig(), Frist);
    QCOMPARE(SeiteZeigt(57, outp), SeiteFuer(outp, 12));
    QCOMPARE(f->ZAVAusgangsstaudruck, 1.2);
    QCOMPARE(p.anfragen.count(QStringLiteral("outp 11")), 1);
    QCOMPARE(p.anfragen.count(QStringLiteral("outp 12")), 1);
    QCOMPARE(p.anfragen.count(QStringLiteral("outp 13")), 1);
    QCOMPARE(int(p.anfragen.count(outp)), lesungen);
    QCOMPARE(z.einstellungen.ausgangsstaudruckZehntel, 12);
    QCOMPARE(f->ZAVVerbindungsart, seriell ? 1 : 2);
    QVERIFY(f->PanelHinweis->isHidden());

    // The next "+" steps from the regulator's value again.
    p.tippenCode(192);
    SA_WEITER;
    QCOMPARE(SeiteZeigt(57, outp), SeiteFuer(outp, 13));
    QTRY_VERIFY_WITH_TIMEOUT(p.anfragen.count(QStringLiteral("outp 13")) == 2 && f->ZAVAnfragen->ruhig(), Frist);
    QCOMPARE(SeiteZeigt(57, outp), SeiteFuer(outp, 12));
}

} // namespace SpaeteAntworten
