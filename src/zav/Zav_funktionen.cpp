#include "zav/Zav_funktionen.h"

#include <cmath>
#include <limits>

#include <QDate>
#include <QFrame>
#include <QStringList>

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"
#include "link/Anfragesteuerung.h"

namespace {

// One exchange that expects a reply.
void Anfrage(TZAVTeil* f, const QString& text)
{
    f->ZAVAntwortErwartet = true;
    f->ZAVBefehlSenden(text, false);
}

void Abfrage(const QString& text)
{
    if (TZAVTeil* f = ZAVTeil)
        Anfrage(f, text);
}

// A setting changed in the regulator counts as open even when its request was dropped or refused:
// the next store then covers whatever did arrive.
void Setzen(const QString& text)
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    Anfrage(f, text);
    f->ZAVAenderungenOffen = true;
}

bool SlotGueltig(int slot)
{
    return slot >= 0 && slot < ZAVGasartenAnzahl;
}

QString Zahl(qint64 wert)
{
    return QString::number(wert);
}

// A line break inside a text would end the request early and put the rest on the wire as a
// request of its own.
bool EineZeile(const QString& text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

void GasSlotAbfrage(const char* schluessel, int slot)
{
    if (SlotGueltig(slot))
        Abfrage(QLatin1String(schluessel) + QLatin1Char(' ') + Zahl(slot));
}

void AlleSlots(void (*abfrage)(int))
{
    for (int slot = 0; slot < ZAVGasartenAnzahl; ++slot)
        abfrage(slot);
}

// Keyword and the four dotted parts, each after one blank, exactly as they stand.
void AdresseSchreiben(const char* schluessel, const QString& text)
{
    if (!EineZeile(text))
        return;
    const QStringList teile = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (text.isEmpty() || teile.size() != 4)
        return;
    QString zeile = QLatin1String(schluessel);
    for (const QString& teil : teile)
        zeile += QLatin1Char(' ') + teil;
    Setzen(zeile);
}

void BitteWartenSpeichern(TZAVTeil* f)
{
    Hauptfenster->Hinweisfrage = 0;
    Hauptfenster->HinweisAnzeigen(Texte("LabelBitteWarten") + QLatin1Char('\n') + Texte("LabelParameterWerdenGespeichert"),
                                  false, false, false, false);
}

// Runs tun after a fresh "v" when the regulator runs at least x.y.z (the last version reported
// when no reply came).
void NachVersion(int x, int y, int z, std::function<void()> tun)
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    Anfrage(f, QStringLiteral("v"));
    f->ZAVDanach([x, y, z, tun = std::move(tun)] {
        if (ZAVFirmwareStand(x, y, z))
            tun();
    });
}

// Setter that needs the service access level for its one request, then back at the user's level.
void MitServicezugang(const QString& text)
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    ZAVAnmelden(2);
    Anfrage(f, text);
    f->ZAVAenderungenOffen = true;
    ZAVBenutzerlevelAnmelden(Hauptfenster->Benutzerlevel);
}

} // namespace

// ---- link, status, identity and measured values ----

void ZAVEinschaltzustandLesen() { Abfrage(QStringLiteral("on")); }

void ZAVEinAusSchalten(bool ein)
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    if (ein) {
        Anfrage(f, QStringLiteral("on 1"));
        return;
    }
    BitteWartenSpeichern(f);
    f->ZAVAntwortErwartet = false;
    f->ZAVBefehlSenden(QStringLiteral("on 0"), false);
    // The regulator needs the time to store its settings: what is asked meanwhile is held in the
    // queue behind the pause and goes out after it, while the notice says why.
    f->ZAVDanach([f] {
        f->ZAVSendenGesperrt = true;
        f->TimerZAVWartenNachAusschalten.start();
    });
    f->ZAVAnfragen->pause(f->TimerZAVWartenNachAusschalten.interval());
    const quint32 verbindung = f->ZAVAnfragen->verbindungsNummer();
    f->ZAVDanach([f, verbindung] {
        // A disconnect or quit ended the block already, and its notice with it.
        if (f->ZAVAnfragen->verbindungsNummer() != verbindung)
            return;
        // The block timer, started just before the pause, has mostly ended the block already.
        if (f->ZAVSendenGesperrt)
            f->TimerZAVWartenNachAusschaltenTimer();
        Hauptfenster->PanelHinweis->hide();
    });
}

void ZAVRegelungsartLesen() { Abfrage(QStringLiteral("bm")); }
void ZAVStatusLesen() { Abfrage(QStringLiteral("sys")); }
void ZAVVersorgungsspannungLesen() { Abfrage(QStringLiteral("iv 0")); }
void ZAVStromLesen() { Abfrage(QStringLiteral("iv 1")); }
void ZAVEingangsdruckLesen() { Abfrage(QStringLiteral("iv 2")); }
void ZAVAusgangsdruckLesen() { Abfrage(QStringLiteral("iv 3")); }
void ZAVDurchflussLesen() { Abfrage(QStringLiteral("iv 4")); }
void ZAVMedientemperaturLesen() { Abfrage(QStringLiteral("iv 5")); }
void ZAVIstflussLesen() { Abfrage(QStringLiteral("ii 1")); }
void ZAVVarianteLesen() { Abfrage(QStringLiteral("variante")); }
void ZAVFirmwareLesen() { Abfrage(QStringLiteral("v")); }
void ZAVSeriennummerLesen() { Abfrage(QStringLiteral("ksn")); }
void ZAVGeraeteseriennummerLesen() { Abfrage(QStringLiteral("gsn")); }
void ZAVJustagedatumLesen() { Abfrage(QStringLiteral("kdt")); }

void ZAVNeustarten()
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    f->ZAVAntwortErwartet = false;
    f->ZAVBefehlSenden(QStringLiteral("reset"), false);
    f->ZAVNeustartLaeuft = true;
}

void ZAVParameterSpeichern(bool melden)
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    BitteWartenSpeichern(f);
    // Set when "ky" goes out: the reply it applies to is that one's.
    f->ZAVDanach([f, melden] { f->ZAVSpeichernMelden = melden; });
    Anfrage(f, QStringLiteral("ky"));
}

// ---- gas table ----

void ZAVGasartLesen() { Abfrage(QStringLiteral("ga")); }

void ZAVGasartSetzen()
{
    TZAVTeil* f = ZAVTeil;
    // -1 means the regulator has not reported its gas yet: there is nothing to activate.
    if (!f || !SlotGueltig(f->ZAVAktiveGasart))
        return;
    Setzen(QStringLiteral("ga ") + Zahl(f->ZAVAktiveGasart));
}

void ZAVGasnameLesen(int slot) { GasSlotAbfrage("gn", slot); }
void ZAVAlleGasnamenLesen() { AlleSlots(&ZAVGasnameLesen); }

void ZAVGasnameSchreiben(int slot, const QString& name)
{
    if (SlotGueltig(slot) && EineZeile(name))
        Setzen(QStringLiteral("gn ") + Zahl(slot) + QLatin1Char(' ') + name);
}

void ZAVGasfaktorLesen(int slot) { GasSlotAbfrage("gf", slot); }
void ZAVAlleGasfaktorenLesen() { AlleSlots(&ZAVGasfaktorLesen); }

void ZAVGasfaktorSchreiben(int slot, int faktor)
{
    if (SlotGueltig(slot))
        Setzen(QStringLiteral("gf ") + Zahl(slot) + QLatin1Char(' ') + Zahl(faktor));
}

void ZAVGasSichtbarLesen(int slot) { GasSlotAbfrage("gs", slot); }
void ZAVAlleGasSichtbarLesen() { AlleSlots(&ZAVGasSichtbarLesen); }

void ZAVGasSichtbarSchreiben(int slot, bool sichtbar)
{
    if (SlotGueltig(slot))
        Setzen(QStringLiteral("gs ") + Zahl(slot) + QLatin1Char(' ') + ZAVFlagText(sichtbar));
}

void ZAVGasAenderbarLesen(int slot) { GasSlotAbfrage("gb", slot); }
void ZAVAlleGasAenderbarLesen() { AlleSlots(&ZAVGasAenderbarLesen); }

void ZAVGasAenderbarSchreiben(int slot, bool aenderbar)
{
    if (SlotGueltig(slot))
        Setzen(QStringLiteral("gb ") + Zahl(slot) + QLatin1Char(' ') + ZAVFlagText(aenderbar));
}

// ---- set points and device settings ----

void ZAVBasisflussLesen() { Abfrage(QStringLiteral("fmax")); }
void ZAVBasisflussSchreiben(int wert) { Setzen(QStringLiteral("fmax ") + Zahl(wert)); }
void ZAVFlussOffsetLesen() { Abfrage(QStringLiteral("foffs")); }
void ZAVFlussOffsetSchreiben(int wert) { Setzen(QStringLiteral("foffs ") + Zahl(wert)); }
void ZAVVentilfrequenzLesen() { Abfrage(QStringLiteral("fv")); }
void ZAVVentilfrequenzSchreiben(int wert) { Setzen(QStringLiteral("fv ") + Zahl(wert)); }
void ZAVAusgangsstaudruckLesen() { Abfrage(QStringLiteral("outp")); }

void ZAVAusgangsstaudruckSchreiben(double bar)
{
    // Extended precision keeps the decimal value the user typed: 0.35 bar is 3.4999... tenths
    // there, while double arithmetic would round 0.35 x 10 up to exactly 3.5 and then to 4.
    const long double zehntel = std::nearbyint(static_cast<long double>(bar) * 10.0L);
    if (!std::isfinite(zehntel) || zehntel < std::numeric_limits<qint32>::min()
        || zehntel > std::numeric_limits<qint32>::max())
        return;
    Setzen(QStringLiteral("outp ") + Zahl(static_cast<qint64>(zehntel)));
}

void ZAVGasflussDRLesen()
{
    NachVersion(1, 5, 0, [] { Abfrage(QStringLiteral("fpr")); });
}

void ZAVGasflussDRNachVersionLesen()
{
    if (ZAVFirmwareStand(1, 5, 0))
        Abfrage(QStringLiteral("fpr"));
}

void ZAVGasflussDRSchreiben(int wert)
{
    NachVersion(1, 5, 0, [wert] { MitServicezugang(QStringLiteral("fpr ") + Zahl(wert)); });
}

void ZAVGeraetespracheLesen() { Abfrage(QStringLiteral("lang")); }

void ZAVGeraetespracheSchreiben(int sprache)
{
    const char* ziffer = nullptr;
    switch (sprache) {
    case 1: ziffer = "1"; break; // Deutsch
    case 2: ziffer = "0"; break; // Englisch
    case 5: ziffer = "2"; break; // Spanisch
    default: return;             // the regulator speaks no other language
    }
    Setzen(QStringLiteral("lang ") + QLatin1String(ziffer));
}

void ZAVBeleuchtungLesen()
{
    NachVersion(1, 3, 0, [] { Abfrage(QStringLiteral("bl")); });
}

void ZAVBeleuchtungSchreiben(bool an)
{
    NachVersion(1, 3, 0, [an] { Abfrage(QStringLiteral("bl ") + ZAVFlagText(an)); });
}

void ZAVBeleuchtungUmschalten()
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    // The state to negate is the one of the call: a tap shows its new state at once, and a
    // second tap counts from that, not from the reply to the version query.
    const bool an = !f->ZAVBeleuchtung;
    NachVersion(1, 3, 0, [an] { Setzen(QStringLiteral("bl ") + ZAVFlagText(an)); });
}

void ZAVGeraetepasswortLesen() { Abfrage(QStringLiteral("cspw")); }
void ZAVGeraetepasswortSchreiben(int wert) { Setzen(QStringLiteral("cspw ") + Zahl(wert)); }

// ---- operating counters and error memory ----

void ZAVBetriebszaehlerLesen(int nummer)
{
    if (nummer >= 0 && nummer < ZAVBetriebszaehlerAnzahl)
        Abfrage(QStringLiteral("bsz ") + Zahl(nummer));
}

void ZAVFehlerspeicherLesen()
{
    for (int i = 0; i < ZAVFehlerspeicherAnzahl; ++i) {
        Abfrage(QStringLiteral("bsz ") + Zahl(10 + i));
        Abfrage(QStringLiteral("bsz ") + Zahl(20 + i));
    }
}

void ZAVBetriebszaehlerLoeschen() { Abfrage(QStringLiteral("cbsz")); }

void ZAVBetriebszaehlerSichern()
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    f->ZAVDanach([f] { f->ZAVSpeichernMelden = true; });
    Anfrage(f, QStringLiteral("wbsz"));
}

// ---- network and CAN settings ----

void ZAVGeraetIPLesen() { Abfrage(QStringLiteral("ip")); }
void ZAVGeraetIPSchreiben(const QString& adresse) { AdresseSchreiben("ip", adresse); }
void ZAVSubnetzmaskeLesen() { Abfrage(QStringLiteral("nmask")); }
void ZAVSubnetzmaskeSchreiben(const QString& maske) { AdresseSchreiben("nmask", maske); }
void ZAVGatewayLesen() { Abfrage(QStringLiteral("gateway")); }
void ZAVGatewaySchreiben(const QString& adresse) { AdresseSchreiben("gateway", adresse); }
void ZAVDhcpLesen() { Abfrage(QStringLiteral("dhcpip")); }
void ZAVDhcpSchreiben(bool an) { Setzen(QStringLiteral("dhcpip ") + ZAVFlagText(an)); }
void ZAVCANNodeIDLesen() { Abfrage(QStringLiteral("copid")); }
void ZAVCANNodeIDSchreiben(int wert) { Setzen(QStringLiteral("copid ") + Zahl(wert)); }
void ZAVCANBaudrateLesen() { Abfrage(QStringLiteral("copbd")); }

void ZAVCANBaudrateSchreiben(int index)
{
    if (index >= 0 && index <= 4)
        Setzen(QStringLiteral("copbd ") + Zahl(index));
}

// ---- relay box ----

void ZAVRelaisFehlermaskeLesen() { Abfrage(QStringLiteral("rmerr")); }

void ZAVRelaisFehlermaskeSchreiben()
{
    if (TZAVTeil* f = ZAVTeil)
        Setzen(QStringLiteral("rmerr ") + Zahl(ZAVRelaisFehlermaskeWert(f->ZAVRelaisFehlermaske)));
}

void ZAVRelaisFehlermaskeWertSchreiben(int wert) { Setzen(QStringLiteral("rmerr ") + Zahl(wert)); }

void ZAVRelaisFreigeben(bool frei)
{
    NachVersion(1, 4, 0, [frei] { Abfrage(QStringLiteral("rlyoff ") + ZAVFlagText(!frei)); });
}

void ZAVRelaisModusLesen()
{
    NachVersion(1, 7, 0, [] { Abfrage(QStringLiteral("nrly")); });
}

void ZAVRelaisModusSchreiben(bool beiOK)
{
    NachVersion(1, 7, 0, [beiOK] { MitServicezugang(QStringLiteral("nrly ") + ZAVFlagText(beiOK)); });
}

void ZAVRelaisModusUmschalten()
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    // The state of the call, as for the lighting.
    const bool beiOK = !f->ZAVRelaisModus;
    NachVersion(1, 7, 0, [beiOK] { ZAVRelaisModusSchreiben(beiOK); });
}

// ---- adjustment and calibration ----

void ZAVAutoJustageStarten() { Abfrage(QStringLiteral("akalib 0 1")); }
void ZAVAutoJustageBeenden() { Abfrage(QStringLiteral("akalib 0")); }
void ZAVSchnellJustageStarten() { Abfrage(QStringLiteral("fkalib 0 1")); }
void ZAVSchnellJustageBeenden() { Abfrage(QStringLiteral("fkalib 0")); }
void ZAVKalibriersollwertSetzen(int wert) { Abfrage(QStringLiteral("sf 0 ") + Zahl(wert)); }

void ZAVJustagedatumSchreiben()
{
    NachVersion(1, 3, 0, [] {
        TZAVTeil* f = ZAVTeil;
        if (!f)
            return;
        Anfrage(f, QStringLiteral("kdt ") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        // "kx" stores the date; its "done" clears the open changes, without the success notice.
        f->ZAVDanach([f] { f->ZAVSpeichernMelden = false; });
        Anfrage(f, QStringLiteral("kx"));
    });
}

// ---- texts ----

QString ZAVFehlertext(int code)
{
    static const char* const labels[] = {
        "LabelFehlerMinEingangsdruck", "LabelFehlerMaxEingangsdruck", "LabelGegendruck", "LabelLeckage",
        "LabelSensorik", "LabelUnterspannung", "LabelUeberspannung", "LabelParameter", "LabelKalibrierung",
        "LabelTemperatur", "LabelFlussLimit", "LabelVentilDichtheit"};
    if (code < 1 || code > 12)
        return QString();
    return Texte(labels[code - 1]);
}

QString ZAVFlagText(bool wert)
{
    return wert ? QStringLiteral("1") : QStringLiteral("0");
}
