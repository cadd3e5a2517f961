/*
 * Checks, for each page reached from the home page, what it draws of device values while linked to
 * the simulator with every reply 700 ms late. Proben maps a page number to probes, each naming the
 * reply keys it depends on, a reader of the live page and the expected text computed from the
 * simulator's state. LinkPruefen records the key of every line the simulator sends, as reduced by
 * SchluesselAus, and also checks the page every 5 ms. It logs any probe that shows text before all
 * its keys were sent, then waits until each probe matches its expected value. Starten sets the
 * shunt rating and the error entry that some expected values assume; GleichOeffnen walks the tiles
 * to the page, and SeitenTabelle supplies the page numbers as test data.
 */
#pragma once

#include <QLineEdit>
#include <QtTest>

#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/link/ZAVAntwortParser.h"
#include "zav/pages/ZAVSpaeteAntworten.h"

// What the regulator's pages draw of device values, checked against the simulator's wire with its
// replies 700 ms late over TCP: nothing before the regulator has sent its reply on the current
// link, the regulator's value once it has.
namespace GemeldeteWerte {

using namespace SpaeteAntworten;

// What a page draws of one or more device values: the keys of the replies it comes from (the
// reply's word, with the channel, slot or counter number it carries), what the page shows now
// (empty: blank or neutral) and what it shows of the simulator's state once those replies are in.
struct Probe
{
    // Used only in failure messages.
    QString name;
    // Every key listed must have been sent before the probe may show anything non-empty; one
    // missing key keeps it under watch.
    QStringList schluessel;
    // Reads the live widget each time it is called; frames that do not exist give "?", so a
    // missing page never passes as blank.
    std::function<QString()> zeigt;
    // Computed from the simulator's current state at comparison time, so it follows whatever the
    // simulator holds then.
    std::function<QString(const ZavSimZustand&)> soll;
};

// The key of a line the simulator sends.
inline QString SchluesselAus(const QByteArray& zeile)
{
    // These words are followed by an index, so their key keeps the second token: a line starting
    // "iv 4" gives "iv 4", while a line starting "fmax" gives just "fmax".
    static const QList<QByteArray> mitNummer{"gs", "gb", "gn", "gf", "iv", "ii", "bsz"};
    const QList<QByteArray> teile = zeile.split(' ');
    if (teile.size() >= 2 && mitNummer.contains(teile[0]))
        return QString::fromLatin1(teile[0] + ' ' + teile[1]);
    // value(0) yields an empty array if there is no first element, so an odd line gives an empty
    // key rather than a crash.
    return QString::fromLatin1(teile.value(0));
}

// "?" is non-empty, so a lost label would fail the final comparison instead of counting as blank.
inline QString Text(const QLabel* l) { return l ? l->text() : QStringLiteral("?"); }

inline QString Symbol(const TKachel* k) { return k ? k->Symbol() : QStringLiteral("?"); }

inline QString Wert(const TKachel* k) { return k ? k->WertLabel()->text() : QStringLiteral("?"); }

// A grey lamp is the neutral state and maps to empty; the colours map to names.
inline QString Lampe(const TFrameZAVHome* h)
{
    if (!h)
        return QStringLiteral("?");
    switch (h->LampeAngezeigt()) {
    case TFrameZAVHome::Lampe::Grau: return QString();
    case TFrameZAVHome::Lampe::Rot: return QStringLiteral("rot");
    case TFrameZAVHome::Lampe::Gelb: return QStringLiteral("gelb");
    case TFrameZAVHome::Lampe::Gruen: return QStringLiteral("gruen");
    }
    // Reached only for a value outside the four listed lamps.
    return QStringLiteral("?");
}

// A tile that offers a choice: empty while it takes no tap and is not greyed either.
inline QString Wahl(const TZAVKachel* k)
{
    // A null tile gives "?", which never equals an expected value.
    if (!k)
        return QStringLiteral("?");
    // Locked but enabled is the neutral state before the reply: it neither takes a tap nor looks
    // greyed. A greyed tile gives "grau", which is non-empty and so is flagged if it appears
    // early.
    if (k->PanelGesperrt() && k->Freigegeben())
        return QString();
    return k->Freigegeben() ? QStringLiteral("frei") : QStringLiteral("grau");
}

// Expected setpoints go through ZAVSollwertText, so they are compared as that function formats
// them.
inline QString Sollwert(double wert) { return ZAVSollwertText(wert); }

// The values each page draws, on pages opened by their tiles from the home page.
inline QList<Probe> Proben(int seite)
{
    using Z = const ZavSimZustand&;
    // Page numbers; any page not listed gives an empty list, which makes LinkPruefen fail at once.
    switch (seite) {
    // The home page's lamp needs both "on" and "sys" before it may leave grey, and its gas name
    // needs "ga" as well as the first name.
    case 34:
        return {
            {"flow", {"iv 4"}, [] { return FrameZAVHome ? Text(FrameZAVHome->LabelDurchflussWert) : "?"; },
             [](Z z) { return ZAVZahlText1(z.messwerte.durchflussZehntel / 10.0); }},
            {"lamp", {"on", "sys"}, [] { return Lampe(FrameZAVHome); }, [](Z) { return QStringLiteral("gruen"); }},
            {"gas", {"ga", "gn 0"}, [] { return FrameZAVHome ? Text(FrameZAVHome->LabelGasartTyp) : "?"; },
             [](Z z) { return QString::fromLatin1(z.einstellungen.gasarten[0].name); }},
        };
    case 35:
        // The flow page shows the tile's value label, compared with the base flow setpoint.
        return {{"base flow", {"fmax"}, [] { return FrameZAVDurchfluss ? Wert(FrameZAVDurchfluss->PanelWert()) : "?"; },
                 [](Z z) { return Sollwert(z.einstellungen.basisfluss); }}};
    case 36:
        return {
            {"name", {"gn 0"}, [] { return FrameZAVGasart ? Text(FrameZAVGasart->LabelGasartTyp[0]) : "?"; },
             [](Z z) { return QString::fromLatin1(z.einstellungen.gasarten[0].name); }},
            {"visible", {"gs 0"}, [] { return FrameZAVGasart ? Wahl(FrameZAVGasart->PanelGasart[0]) : "?"; },
             [](Z) { return QStringLiteral("frei"); }},
        };
    case 37: {
        // Builds a reader for one status tile from a member pointer. The guarded frame is
        // unwrapped with data() because ->* needs a raw pointer.
        auto kachel = [](TZAVKachel* TFrameZAVStatus::*k) {
            return [k] { return FrameZAVStatus ? Wert(FrameZAVStatus.data()->*k) : QStringLiteral("?"); };
        };
        return {
            {"voltage", {"iv 0"}, kachel(&TFrameZAVStatus::PanelVersorgungsspannung),
             [](Z z) { return ZAVZahlText1(z.messwerte.spannungZehntelV / 10.0); }},
            {"current", {"iv 1"}, kachel(&TFrameZAVStatus::PanelStrom),
             [](Z z) { return ZAVZahlText1(z.messwerte.stromPromille * 150 / 1000.0) + QLatin1Char(' '); }},
            {"inlet", {"iv 2"}, kachel(&TFrameZAVStatus::PanelEingangsdruck),
             [](Z z) { return ZAVZahlText1(z.messwerte.eingangsdruckMbar / 1000.0); }},
            {"outlet", {"iv 3"}, kachel(&TFrameZAVStatus::PanelAusgangsdruck),
             [](Z z) { return ZAVZahlText1(z.messwerte.ausgangsdruckMbar / 1000.0); }},
            {"temperature", {"iv 5"}, kachel(&TFrameZAVStatus::PanelMedienTemperatur),
             [](Z z) { return ZAVZahlText1(z.messwerte.temperaturZehntel / 10.0); }},
        };
    }
    case 38:
        return {
            {"firmware", {"v"}, [] { return FrameZAVSystemInfo ? Text(FrameZAVSystemInfo->LabelFirmwareWert) : "?"; },
             [](Z z) { return QString::fromLatin1(z.firmwareText()); }},
            {"serial", {"ksn"},
             [] { return FrameZAVSystemInfo ? Text(FrameZAVSystemInfo->LabelSeriennummerWert) : "?"; },
             [](Z z) { return QString::number(z.seriennummer); }},
            {"adjusted", {"kdt"}, [] { return FrameZAVSystemInfo ? Text(FrameZAVSystemInfo->LabelJustageWert) : "?"; },
             [](Z z) { return ZAVJustagedatumText(z.einstellungen.justagedatum); }},
            {"device serial",
             {"gsn"},
             // The label's caption stays; the number follows it.
             [] { return FrameZAVSystemInfo ? Text(FrameZAVSystemInfo->LabelJahrWert).section(": ", 1) : "?"; },
             [](Z z) { return ZAVGeraeteseriennummerTexte(qint32(z.geraeteseriennummer)).at(0).section(": ", 1); }},
        };
    case 39: {
        // Makes the probe for counter i, keyed "bsz i", read from the i-th counter label.
        auto zaehler = [](int i) {
            return Probe{QStringLiteral("counter %1").arg(i), {QStringLiteral("bsz %1").arg(i)},
                         [i] {
                             return FrameZAVBetriebsdaten ? Text(FrameZAVBetriebsdaten->Zaehlerlabels().at(i))
                                                          : QStringLiteral("?");
                         },
                         [i](Z z) {
                             // The counters are copied into a qint32 array for
                             // ZAVBetriebszaehlerTexte, and only text i is compared.
                             qint32 werte[ZAVBetriebszaehlerAnzahl] = {};
                             for (int j = 0; j < ZAVBetriebszaehlerAnzahl; ++j)
                                 werte[j] = qint32(z.betriebszaehler[j]);
                             return ZAVBetriebszaehlerTexte(werte).at(i);
                         }};
        };
        // The first counter and the last one asked.
        return {zaehler(0), zaehler(ZAVBetriebszaehlerAnzahl - 1)};
    }
    case 41:
        // Once "sys" is in, the first error class shows the green picture.
        return {{"lamp", {"sys"}, [] { return FrameZAVFehler ? Symbol(FrameZAVFehler->PanelKlasse[0]) : "?"; },
                 [](Z) { return TZAVFehlerklassenSeite::RSSVGDocumentGruen; }}};
    case 42:
        // The entry depends on both keys. Name and time are joined with a blank and trimmed, so
        // two empty labels read as empty.
        return {{"entry", {"bsz 10", "bsz 20"},
                 [] {
                     if (!FrameZAVFehlerspeicher)
                         return QStringLiteral("?");
                     const auto* s = FrameZAVFehlerspeicher.data();
                     return (Text(s->findChild<QLabel*>("LabelFehlerName1")) + QLatin1Char(' ')
                             + Text(s->findChild<QLabel*>("LabelFehlerZeit1")))
                         .trimmed();
                 },
                 [](Z z) {
                     // Built from the error entry that Starten writes into the simulator's memory.
                     return ZAVFehlertext(z.fehlerspeicher[0].code) + QLatin1Char(' ')
                            + TFrameZAVFehlerspeicher::AlterText(z.fehlerspeicher[0].alterSekunden);
                 }}};
    case 47:
        return {{"mode", {"nrly"},
                 [] {
                     if (!FrameZAVRelaisbox)
                         return QStringLiteral("?");
                     // Caption and symbol are joined and trimmed, so a tile with neither reads as
                     // empty.
                     const TKachel* k = FrameZAVRelaisbox->PanelInvertieren;
                     return (k->Beschriftung() + QLatin1Char(' ') + k->Symbol()).trimmed();
                 },
                 [](Z z) {
                     // A true relay mode expects the "switch on OK" caption and picture; false
                     // expects the "switch on error" pair.
                     return z.einstellungen.relaisModus
                                ? Texte("LabelSchaltenBeiOK") + QLatin1Char(' ') + TFrameZAVRelaisbox::RSSVGDocumentOK
                                : Texte("LabelSchaltenBeiFehler") + QLatin1Char(' ')
                                      + TFrameZAVRelaisbox::RSSVGDocumentFehler;
                 }}};
    case 48:
        // The first class is in the simulator's mask and not active.
        return {{"class", {"rmerr", "sys"},
                 [] {
                     return FrameZAVRelaisboxFehlerkonfiguration
                                ? Symbol(FrameZAVRelaisboxFehlerkonfiguration->PanelKlasse[0])
                                : "?";
                 },
                 [](Z) { return TZAVFehlerklassenSeite::RSSVGDocumentGruen; }}};
    case 50:
        return {
            {"lighting", {"bl"},
             [] { return FrameZAVEinstellungenZAV ? Symbol(FrameZAVEinstellungenZAV->PanelBeleuchtung) : "?"; },
             [](Z z) {
                 return z.einstellungen.beleuchtung ? TFrameZAVEinstellungenZAV::RSSVGDocumentBeleuchtungAn
                                                    : TFrameZAVEinstellungenZAV::RSSVGDocumentBeleuchtungAus;
             }},
            // A tile for the network model only: usable once the variant is reported.
            {"variant", {"variante"},
             [] {
                 if (!FrameZAVEinstellungenZAV)
                     return QStringLiteral("?");
                 // Here a disabled tile reads as empty, so being greyed counts as neutral for this
                 // probe.
                 return FrameZAVEinstellungenZAV->PanelVerbindungZAV->Freigegeben() ? QStringLiteral("frei")
                                                                                      : QString();
             },
             [](Z) { return QStringLiteral("frei"); }},
        };
    case 52:
        return {
            {"name", {"gn 0"},
             [] { return FrameZAVGasartKonfigurieren ? Text(FrameZAVGasartKonfigurieren->LabelGasartTyp[0]) : "?"; },
             [](Z z) { return QString::fromLatin1(z.einstellungen.gasarten[0].name); }},
            {"factor", {"gf 0"},
             [] { return FrameZAVGasartKonfigurieren ? Text(FrameZAVGasartKonfigurieren->LabelGasartFaktor[0]) : "?"; },
             [](Z z) { return ZAVGasfaktorText(z.einstellungen.gasarten[0].faktor); }},
        };
    case 53: {
        // Captures the address of the guarded frame pointer rather than its value, so each call
        // sees the frame that exists at that moment, even if it was built after the probes were
        // made.
        auto* const s = &FrameZAVGasartKonfigurierenWerte;
        auto flagge = [](bool wert) {
            return wert ? TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentJa
                        : TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentNein;
        };
        return {
            {"name", {"gn 0"},
             [s] { return *s ? Text((*s)->LabelGasnameText) : "?"; },
             [](Z z) { return QString::fromLatin1(z.einstellungen.gasarten[0].name); }},
            {"factor", {"gf 0"},
             [s] { return *s ? Text((*s)->LabelFaktorWert) : "?"; },
             [](Z z) {
                 // The factor is held in thousandths: 1500 is passed as 1.5.
                 return TFrameZAVGasartKonfigurierenWerte::FaktorText(z.einstellungen.gasarten[0].faktor / 1000.0);
             }},
            {"visible", {"gs 0"},
             [s] { return *s ? Symbol((*s)->PanelSichtbar) : "?"; },
             [flagge](Z z) { return flagge(z.einstellungen.gasarten[0].sichtbar); }},
            {"editable", {"gb 0"},
             [s] { return *s ? Symbol((*s)->PanelAenderbar) : "?"; },
             [flagge](Z z) { return flagge(z.einstellungen.gasarten[0].aenderbar); }},
        };
    }
    case 54:
        return {{"language", {"lang"},
                 [] { return FrameZAVSpracheGeraet ? Symbol(FrameZAVSpracheGeraet->PanelAktuelleSprache) : "?"; },
                 [](Z z) {
                     // Language code 0 is English and 2 is Spanish; any other code expects the
                     // German picture.
                     switch (z.einstellungen.geraetesprache) {
                     case 0: return TFrameZAVSpracheGeraet::RSSVGDocumentEnglisch;
                     case 2: return TFrameZAVSpracheGeraet::RSSVGDocumentSpanisch;
                     default: return TFrameZAVSpracheGeraet::RSSVGDocumentDeutsch;
                     }
                 }}};
    case 55:
        return {{"valve frequency", {"fv"},
                 [] { return FrameZAVVentilfrequenz ? Wert(FrameZAVVentilfrequenz->PanelWert()) : "?"; },
                 [](Z z) { return Sollwert(z.einstellungen.ventilfrequenz); }}};
    case 56:
        return {{"flow offset", {"foffs"},
                 [] { return FrameZAVFlussOffset ? Wert(FrameZAVFlussOffset->PanelWert()) : "?"; },
                 [](Z z) { return Sollwert(z.einstellungen.flussOffset); }}};
    case 57:
        return {{"set pressure", {"outp"},
                 [] { return FrameZAVAusgangsstaudruck ? Wert(FrameZAVAusgangsstaudruck->PanelWert()) : "?"; },
                 [](Z z) { return Sollwert(z.einstellungen.ausgangsstaudruckZehntel / 10.0); }}};
    case 58: {
        auto adresse = [](const std::array<int, 4>& a) {
            return QStringLiteral("%1.%2.%3.%4").arg(a[0]).arg(a[1]).arg(a[2]).arg(a[3]);
        };
        auto* const s = &FrameZAVVerbindungseinstellung;
        return {
            {"ip", {"ip"}, [s] { return *s ? Text((*s)->LabelIPAdresseWert) : "?"; },
             [adresse](Z z) { return adresse(z.einstellungen.ip); }},
            {"mask", {"nmask"}, [s] { return *s ? Text((*s)->LabelSubnetzmaskeWert) : "?"; },
             [adresse](Z z) { return adresse(z.einstellungen.netzmaske); }},
            {"gateway", {"gateway"}, [s] { return *s ? Text((*s)->LabelGatewayWert) : "?"; },
             [adresse](Z z) { return adresse(z.einstellungen.gateway); }},
            {"node id", {"copid"}, [s] { return *s ? Text((*s)->LabelCanOpenIDWert) : "?"; },
             [](Z z) { return QString::number(z.einstellungen.canNodeId); }},
            {"bit rate", {"copbd"},
             [s] {
                 if (!*s)
                     return QStringLiteral("?");
                 // No selected row (-1) reads as empty. Otherwise the row index is compared with
                 // the simulator's bit-rate code, so each row stands for one code.
                 const int zeile = (*s)->StringGridBaudrate->AktuelleZeile();
                 return zeile < 0 ? QString() : QString::number(zeile);
             },
             [](Z z) { return QString::number(z.einstellungen.canBaudrate); }},
            {"dhcp", {"dhcpip"}, [s] { return *s ? Symbol((*s)->PanelDHCP) : "?"; },
             [](Z z) {
                 return z.einstellungen.dhcp ? TFrameZAVVerbindungseinstellung::RSSVGDocumentJa
                                             : TFrameZAVVerbindungseinstellung::RSSVGDocumentNein;
             }},
        };
    }
    case 60:
        return {{"pressure-mode flow", {"fpr"},
                 [] { return FrameZAVGasFlussDR ? Wert(FrameZAVGasFlussDR->PanelWert()) : "?"; },
                 [](Z z) { return Sollwert(z.einstellungen.gasflussDR); }}};
    case 61:
        // The label holds a blank before its first text.
        return {{"inlet", {"iv 2"},
                 [] { return FrameZAVKalibrierung ? Text(FrameZAVKalibrierung->LabelEingangsdruckWert).trimmed() : "?"; },
                 [](Z z) { return ZAVZahlText1(z.messwerte.eingangsdruckMbar / 1000.0); }}};
    default:
        return {};
    }
}


// The page is built and on screen; the wire may be busy.
inline bool Gebaut(TMainForm* f, int seite)
{
    // All four conditions must hold: the page is current, no page change is pending, its frame
    // exists and the frame is not hidden.
    return f->AktuelleSeite == seite && !f->SeitenwechselAnstehend() && SeitenFrame(seite)
           && !SeitenFrame(seite)->isHidden();
}

// The page opened by its tiles at once, without waiting for the poll of the pages on the way.
inline void GleichOeffnen(ZAVPruefstand& p, int seite)
{
    // Steps without a tile wait for the lock and run their command directly; the others are
    // tapped. After each step the target page must be built within Frist, without waiting for that
    // page's replies.
    for (const Schritt& s : ZAVWeg(seite)) {
        if (s.ohneKachel) {
            p.sperreAbwarten();
            SA_WEITER;
            p.f()->BefehlAusfuehren(s.code);
        } else {
            p.tippenCode(s.code);
        }
        SA_WEITER;
        QTRY_VERIFY2_WITH_TIMEOUT(Gebaut(p.f(), s.ziel), qPrintable(QStringLiteral("page %1").arg(s.ziel)), Frist);
    }
}

// A regulator over TCP at level 3, with a current rating and an error in its memory to show.
inline void Starten(ZAVPruefstand& p)
{
    // Starts at level 3 with a TCP regulator; linking happens later, in LinkPruefen.
    p.starten(false, 3);
    SA_WEITER;
    // The 150 here is the factor the current probe's expected value uses.
    p.f()->Shunttypen[0] = 150;
    p.f()->Shunttyp = 0;
    p.sim->zustand().fehlerspeicher[0] = ZavSimFehlereintrag{3, 7200};
}

// Linked at 700 ms per reply, the page opened at once: at every line the simulator sends and
// every few milliseconds between, whatever the page draws of a value the simulator has not yet
// sent on this link is blank or neutral; once it has, the page shows the simulator's value.
inline void LinkPruefen(ZAVPruefstand& p, int seite)
{
    // Probes are built once; their readers are evaluated on every check.
    const QList<Probe> proben = Proben(seite);
    QVERIFY(!proben.isEmpty());
    QSet<QString> gesendet;
    QStringList befunde;
    auto pruefen = [&] {
        const TSeitenFrame* frame = SeitenFrame(seite);
        // Nothing is checked while unlinked or while the page is absent or hidden, so pages on the
        // way are ignored.
        if (!p.form || p.form->ZAVVerbindungsart == 0 || !frame || frame->isHidden())
            return;
        for (const Probe& pr : proben) {
            bool alle = true;
            for (const QString& k : pr.schluessel)
                alle = alle && gesendet.contains(k);
            const QString zeigt = pr.zeigt();
            // Only a non-empty text before all keys are in is a finding; blank is always allowed.
            if (!alle && !zeigt.isEmpty())
                befunde << QStringLiteral("%1 shows \"%2\" before it is reported").arg(pr.name, zeigt);
        }
    };
    // Checked before the line reaches the program, so the page is as it was without it.
    const QMetaObject::Connection zeilen
        = QObject::connect(p.sim.get(), &ZavSimulator::zeileGesendet, p.sim.get(), [&](const QByteArray& zeile) {
              // Checks before recording the key: the line has not reached the program yet, so the
              // page must still look unreported.
              pruefen();
              gesendet.insert(SchluesselAus(zeile));
          });
    QTimer zwischendurch;
    // Catches drawing between lines, such as redraws from timers.
    zwischendurch.setInterval(5);
    QObject::connect(&zwischendurch, &QTimer::timeout, &zwischendurch, pruefen);
    zwischendurch.start();

    // Set before linking, so every reply on this link is late, including the first.
    p.sim->setVerzoegerungMs(700);
    p.verbinden();
    SA_WEITER;
    // Opens the page at once while replies are still pending, which is the window being checked.
    GleichOeffnen(p, seite);
    SA_WEITER;
    for (const Probe& pr : proben) {
        auto alleGesendet = [&] {
            for (const QString& k : pr.schluessel)
                if (!gesendet.contains(k))
                    return false;
            return true;
        };
        // Waits first until the keys have been sent, then until the page shows the expected value;
        // each wait has its own Frist.
        QTRY_VERIFY2_WITH_TIMEOUT(alleGesendet(), qPrintable(pr.name + QStringLiteral(" never reported")), Frist);
        QTRY_COMPARE_WITH_TIMEOUT(pr.zeigt(), pr.soll(p.sim->zustand()), Frist);
    }
    // The timer and the connection capture locals by reference, so both are stopped before this
    // function returns.
    zwischendurch.stop();
    QObject::disconnect(zeilen);
    // The 5 ms timer repeats the same finding many times; each is reported once.
    befunde.removeDuplicates();
    QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QStringLiteral("; "))));
}

inline void SeitenTabelle(const QList<int>& seiten)
{
    // One row per page, named "page N".
    QTest::addColumn<int>("seite");
    for (int s : seiten)
        QTest::addRow("page %d", s) << s;
}

} // namespace GemeldeteWerte
