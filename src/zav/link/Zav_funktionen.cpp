#include "zav/link/Zav_funktionen.h"

#include <cmath>
#include <limits>

#include <QDate>
#include <QStringList>

#include "app/Texte.h"
#include "zav/link/ZAVRegler.h"
#include "zav/link/ZAVBefehlstabelle.h"
#include "link/Anfragesteuerung.h"

namespace {

using W = ZAVWort;

// A request's keyword as the command table writes it, and its arguments after one blank.
QString Wort(ZAVWort w)
{
    return QLatin1String(ZAVBefehlZeile(w).text);
}

QString Wort(ZAVWort w, const QString& argumente)
{
    return Wort(w) + QLatin1Char(' ') + argumente;
}

// One exchange that expects a reply.
void Anfrage(ZAVRegler* f, const QString& text)
{
    f->ZAVAntwortErwartet = true;
    f->ZAVBefehlSenden(text, false);
}

void Abfrage(const QString& text)
{
    if (ZAVRegler* f = ZAVReglerAktiv)
        Anfrage(f, text);
}

// A setting changed in the regulator counts as open even when its request was dropped or refused:
// the next store then covers whatever did arrive.
void Setzen(const QString& text)
{
    ZAVRegler* f = ZAVReglerAktiv;
    if (!f)
        return;
    Anfrage(f, text);
    // Without a link nothing changed: the next link has nothing of it to store.
    if (f->ZAVVerbindungsart != 0)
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

void GasSlotAbfrage(ZAVWort wort, int slot)
{
    if (SlotGueltig(slot))
        Abfrage(Wort(wort, Zahl(slot)));
}

void AlleSlots(void (*abfrage)(int))
{
    for (int slot = 0; slot < ZAVGasartenAnzahl; ++slot)
        abfrage(slot);
}

// Keyword and the four dotted parts, each after one blank, exactly as they stand.
void AdresseSchreiben(ZAVWort wort, const QString& text)
{
    if (!EineZeile(text))
        return;
    const QStringList teile = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (text.isEmpty() || teile.size() != 4)
        return;
    QString zeile = Wort(wort);
    for (const QString& teil : teile)
        zeile += QLatin1Char(' ') + teil;
    Setzen(zeile);
}

void BitteWartenSpeichern(ZAVRegler* f)
{
    f->ZAVHinweisZeigen(Texte("LabelBitteWarten") + QLatin1Char('\n') + Texte("LabelParameterWerdenGespeichert"), false, false);
}

// The firmware 1.N.0 a keyword's query or write needs, from the command table.
int Lesen(ZAVWort w)
{
    return ZAVBefehlZeile(w).gateLesen;
}

int Schreiben(ZAVWort w)
{
    return ZAVBefehlZeile(w).gateSchreiben;
}

bool Freigegeben(int gate)
{
    return ZAVFirmwareStand(1, gate, 0);
}

// Runs tun after a fresh "v" when the regulator runs at least the gate's version (the last version
// reported when no reply came).
void NachVersion(int gate, std::function<void()> tun)
{
    ZAVRegler* f = ZAVReglerAktiv;
    if (!f)
        return;
    Anfrage(f, Wort(W::V));
    f->ZAVDanach([gate, tun = std::move(tun)] {
        if (Freigegeben(gate))
            tun();
    });
}

// Setter that needs the service access level for its one request, then back at the user's level.
void MitServicezugang(const QString& text)
{
    ZAVRegler* f = ZAVReglerAktiv;
    if (!f)
        return;
    ZAVAnmelden(2);
    Anfrage(f, text);
    if (f->ZAVVerbindungsart != 0)
        f->ZAVAenderungenOffen = true;
    ZAVBenutzerlevelAnmelden(f->ZAVBenutzerlevel());
}

} // namespace

// ---- link, status, identity and measured values ----

void ZAVEinschaltzustandLesen() { Abfrage(Wort(W::On)); }

void ZAVEinAusSchalten(bool ein)
{
    ZAVRegler* f = ZAVReglerAktiv;
    if (!f)
        return;
    if (ein) {
        Anfrage(f, Wort(W::On, QStringLiteral("1")));
        return;
    }
    BitteWartenSpeichern(f);
    f->ZAVAntwortErwartet = false;
    f->ZAVBefehlSenden(Wort(W::On, QStringLiteral("0")), false);
    // The regulator needs the time to store its settings: what is asked meanwhile is held in the
    // queue behind the block and goes out after it, while the notice says why.
    f->ZAVSendesperreEinreihen();
}

void ZAVRegelungsartLesen() { Abfrage(Wort(W::Bm)); }
void ZAVStatusLesen() { Abfrage(Wort(W::Sys)); }
void ZAVVersorgungsspannungLesen() { Abfrage(Wort(W::Iv, QStringLiteral("0"))); }
void ZAVStromLesen() { Abfrage(Wort(W::Iv, QStringLiteral("1"))); }
void ZAVEingangsdruckLesen() { Abfrage(Wort(W::Iv, QStringLiteral("2"))); }
void ZAVAusgangsdruckLesen() { Abfrage(Wort(W::Iv, QStringLiteral("3"))); }
void ZAVDurchflussLesen() { Abfrage(Wort(W::Iv, QStringLiteral("4"))); }
void ZAVMedientemperaturLesen() { Abfrage(Wort(W::Iv, QStringLiteral("5"))); }
void ZAVIstflussLesen() { Abfrage(Wort(W::Ii, QStringLiteral("1"))); }
void ZAVVarianteLesen() { Abfrage(Wort(W::Variante)); }
void ZAVFirmwareLesen() { Abfrage(Wort(W::V)); }
void ZAVSeriennummerLesen() { Abfrage(Wort(W::Ksn)); }
void ZAVGeraeteseriennummerLesen() { Abfrage(Wort(W::Gsn)); }
void ZAVJustagedatumLesen() { Abfrage(Wort(W::Kdt)); }

void ZAVNeustarten()
{
    ZAVRegler* f = ZAVReglerAktiv;
    if (!f)
        return;
    f->ZAVAntwortErwartet = false;
    f->ZAVBefehlSenden(QStringLiteral("reset"), false);
    f->ZAVNeustartGesendet();
}

void ZAVParameterSpeichern(bool melden)
{
    ZAVRegler* f = ZAVReglerAktiv;
    // Without a link nothing can be stored, and nothing would end the notice.
    if (!f || f->ZAVVerbindungsart == 0)
        return;
    BitteWartenSpeichern(f);
    // Set when "ky" goes out: the reply it applies to is that one's.
    f->ZAVSpeichernMeldenSetzen(melden);
    Anfrage(f, Wort(W::Ky));
}

// ---- gas table ----

void ZAVGasartLesen() { Abfrage(Wort(W::Ga)); }

void ZAVGasartSetzen()
{
    ZAVRegler* f = ZAVReglerAktiv;
    // -1 means the regulator has not reported its gas yet: there is nothing to activate.
    if (!f || !SlotGueltig(f->ZAVAktiveGasart))
        return;
    Setzen(Wort(W::Ga) + QLatin1Char(' ') + Zahl(f->ZAVAktiveGasart));
}

void ZAVGasnameLesen(int slot) { GasSlotAbfrage(W::Gn, slot); }
void ZAVAlleGasnamenLesen() { AlleSlots(&ZAVGasnameLesen); }

void ZAVGasnameSchreiben(int slot, const QString& name)
{
    if (SlotGueltig(slot) && EineZeile(name))
        Setzen(Wort(W::Gn) + QLatin1Char(' ') + Zahl(slot) + QLatin1Char(' ') + name);
}

void ZAVGasfaktorLesen(int slot) { GasSlotAbfrage(W::Gf, slot); }
void ZAVAlleGasfaktorenLesen() { AlleSlots(&ZAVGasfaktorLesen); }

void ZAVGasfaktorSchreiben(int slot, int faktor)
{
    if (SlotGueltig(slot))
        Setzen(Wort(W::Gf) + QLatin1Char(' ') + Zahl(slot) + QLatin1Char(' ') + Zahl(faktor));
}

void ZAVGasSichtbarLesen(int slot) { GasSlotAbfrage(W::Gs, slot); }
void ZAVAlleGasSichtbarLesen() { AlleSlots(&ZAVGasSichtbarLesen); }

void ZAVGasSichtbarSchreiben(int slot, bool sichtbar)
{
    if (SlotGueltig(slot))
        Setzen(Wort(W::Gs) + QLatin1Char(' ') + Zahl(slot) + QLatin1Char(' ') + ZAVFlagText(sichtbar));
}

void ZAVGasAenderbarLesen(int slot) { GasSlotAbfrage(W::Gb, slot); }
void ZAVAlleGasAenderbarLesen() { AlleSlots(&ZAVGasAenderbarLesen); }

void ZAVGasAenderbarSchreiben(int slot, bool aenderbar)
{
    if (SlotGueltig(slot))
        Setzen(Wort(W::Gb) + QLatin1Char(' ') + Zahl(slot) + QLatin1Char(' ') + ZAVFlagText(aenderbar));
}

// ---- set points and device settings ----

void ZAVBasisflussLesen() { Abfrage(Wort(W::Fmax)); }
void ZAVBasisflussSchreiben(int wert) { Setzen(Wort(W::Fmax) + QLatin1Char(' ') + Zahl(wert)); }
void ZAVFlussOffsetLesen() { Abfrage(Wort(W::Foffs)); }
void ZAVFlussOffsetSchreiben(int wert) { Setzen(Wort(W::Foffs) + QLatin1Char(' ') + Zahl(wert)); }
void ZAVVentilfrequenzLesen() { Abfrage(Wort(W::Fv)); }
void ZAVVentilfrequenzSchreiben(int wert) { Setzen(Wort(W::Fv) + QLatin1Char(' ') + Zahl(wert)); }
void ZAVAusgangsstaudruckLesen() { Abfrage(Wort(W::Outp)); }

void ZAVAusgangsstaudruckSchreiben(double bar)
{
    // Extended precision keeps the decimal value the user typed: 0.35 bar is 3.4999... tenths
    // there, while double arithmetic would round 0.35 x 10 up to exactly 3.5 and then to 4.
    const long double zehntel = std::nearbyint(static_cast<long double>(bar) * 10.0L);
    if (!std::isfinite(zehntel) || zehntel < std::numeric_limits<qint32>::min()
        || zehntel > std::numeric_limits<qint32>::max())
        return;
    Setzen(Wort(W::Outp) + QLatin1Char(' ') + Zahl(static_cast<qint64>(zehntel)));
}

void ZAVGasflussDRLesen()
{
    NachVersion(Lesen(W::Fpr), [] { Abfrage(Wort(W::Fpr)); });
}

void ZAVGasflussDRNachVersionLesen()
{
    if (Freigegeben(Lesen(W::Fpr)))
        Abfrage(Wort(W::Fpr));
}

void ZAVGasflussDRSchreiben(int wert)
{
    NachVersion(Schreiben(W::Fpr), [wert] { MitServicezugang(Wort(W::Fpr) + QLatin1Char(' ') + Zahl(wert)); });
}

void ZAVGeraetespracheLesen() { Abfrage(Wort(W::Lang)); }

void ZAVGeraetespracheSchreiben(int sprache)
{
    const char* ziffer = nullptr;
    switch (sprache) {
    case 1: ziffer = "1"; break; // Deutsch
    case 2: ziffer = "0"; break; // Englisch
    case 5: ziffer = "2"; break; // Spanisch
    default: return;             // the regulator speaks no other language
    }
    Setzen(Wort(W::Lang) + QLatin1Char(' ') + QLatin1String(ziffer));
}

void ZAVBeleuchtungLesen()
{
    NachVersion(Lesen(W::Bl), [] { Abfrage(Wort(W::Bl)); });
}

void ZAVBeleuchtungSchreiben(bool an)
{
    NachVersion(Schreiben(W::Bl), [an] { Abfrage(Wort(W::Bl) + QLatin1Char(' ') + ZAVFlagText(an)); });
}

void ZAVBeleuchtungUmschalten()
{
    ZAVRegler* f = ZAVReglerAktiv;
    if (!f)
        return;
    // The state to negate is the one of the call: a tap shows its new state at once, and a
    // second tap counts from that, not from the reply to the version query.
    const bool an = !f->ZAVBeleuchtung;
    NachVersion(Schreiben(W::Bl), [an] { Setzen(Wort(W::Bl) + QLatin1Char(' ') + ZAVFlagText(an)); });
}

void ZAVGeraetepasswortLesen() { Abfrage(Wort(W::Cspw)); }
void ZAVGeraetepasswortSchreiben(int wert) { Setzen(Wort(W::Cspw) + QLatin1Char(' ') + Zahl(wert)); }

// ---- operating counters and error memory ----

void ZAVBetriebszaehlerLesen(int nummer)
{
    if (nummer >= 0 && nummer < ZAVBetriebszaehlerAnzahl)
        Abfrage(Wort(W::Bsz) + QLatin1Char(' ') + Zahl(nummer));
}

void ZAVFehlerspeicherLesen()
{
    for (int i = 0; i < ZAVFehlerspeicherAnzahl; ++i) {
        Abfrage(Wort(W::Bsz) + QLatin1Char(' ') + Zahl(10 + i));
        Abfrage(Wort(W::Bsz) + QLatin1Char(' ') + Zahl(20 + i));
    }
}

void ZAVBetriebszaehlerLoeschen() { Abfrage(Wort(W::Cbsz)); }

void ZAVBetriebszaehlerSichern()
{
    ZAVRegler* f = ZAVReglerAktiv;
    if (!f)
        return;
    f->ZAVSpeichernMeldenSetzen(true);
    Anfrage(f, Wort(W::Wbsz));
}

// ---- network and CAN settings ----

void ZAVGeraetIPLesen() { Abfrage(Wort(W::Ip)); }
void ZAVGeraetIPSchreiben(const QString& adresse) { AdresseSchreiben(W::Ip, adresse); }
void ZAVSubnetzmaskeLesen() { Abfrage(Wort(W::Nmask)); }
void ZAVSubnetzmaskeSchreiben(const QString& maske) { AdresseSchreiben(W::Nmask, maske); }
void ZAVGatewayLesen() { Abfrage(Wort(W::Gateway)); }
void ZAVGatewaySchreiben(const QString& adresse) { AdresseSchreiben(W::Gateway, adresse); }
void ZAVDhcpLesen() { Abfrage(Wort(W::Dhcpip)); }
void ZAVDhcpSchreiben(bool an) { Setzen(Wort(W::Dhcpip) + QLatin1Char(' ') + ZAVFlagText(an)); }
void ZAVCANNodeIDLesen() { Abfrage(Wort(W::Copid)); }
void ZAVCANNodeIDSchreiben(int wert) { Setzen(Wort(W::Copid) + QLatin1Char(' ') + Zahl(wert)); }
void ZAVCANBaudrateLesen() { Abfrage(Wort(W::Copbd)); }

void ZAVCANBaudrateSchreiben(int index)
{
    if (index >= 0 && index <= 4)
        Setzen(Wort(W::Copbd) + QLatin1Char(' ') + Zahl(index));
}

// ---- relay box ----

void ZAVRelaisFehlermaskeLesen() { Abfrage(Wort(W::Rmerr)); }

void ZAVRelaisFehlermaskeSchreiben()
{
    if (ZAVRegler* f = ZAVReglerAktiv)
        Setzen(Wort(W::Rmerr) + QLatin1Char(' ') + Zahl(ZAVRelaisFehlermaskeWert(f->ZAVRelaisFehlermaske)));
}

void ZAVRelaisFehlermaskeWertSchreiben(int wert) { Setzen(Wort(W::Rmerr) + QLatin1Char(' ') + Zahl(wert)); }

void ZAVRelaisFreigeben(bool frei)
{
    NachVersion(Schreiben(W::Rlyoff), [frei] { Abfrage(Wort(W::Rlyoff) + QLatin1Char(' ') + ZAVFlagText(!frei)); });
}

void ZAVRelaisModusLesen()
{
    NachVersion(Lesen(W::Nrly), [] { Abfrage(Wort(W::Nrly)); });
}

void ZAVRelaisModusSchreiben(bool beiOK)
{
    NachVersion(Schreiben(W::Nrly), [beiOK] { MitServicezugang(Wort(W::Nrly) + QLatin1Char(' ') + ZAVFlagText(beiOK)); });
}

void ZAVRelaisModusUmschalten()
{
    ZAVRegler* f = ZAVReglerAktiv;
    if (!f)
        return;
    // The state of the call, as for the lighting.
    const bool beiOK = !f->ZAVRelaisModus;
    NachVersion(Schreiben(W::Nrly), [beiOK] { ZAVRelaisModusSchreiben(beiOK); });
}

// ---- adjustment and calibration ----

void ZAVAutoJustageStarten() { Abfrage(Wort(W::Akalib, QStringLiteral("0 1"))); }
void ZAVAutoJustageBeenden() { Abfrage(Wort(W::Akalib, QStringLiteral("0"))); }
void ZAVSchnellJustageStarten() { Abfrage(Wort(W::Fkalib, QStringLiteral("0 1"))); }
void ZAVSchnellJustageBeenden() { Abfrage(Wort(W::Fkalib, QStringLiteral("0"))); }
void ZAVKalibriersollwertSetzen(int wert) { Abfrage(Wort(W::Sf, QStringLiteral("0 ")) + Zahl(wert)); }

void ZAVJustagedatumSchreiben()
{
    NachVersion(Schreiben(W::Kdt), [] {
        ZAVRegler* f = ZAVReglerAktiv;
        if (!f)
            return;
        Anfrage(f, Wort(W::Kdt) + QLatin1Char(' ') + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        // "kx" stores the date; its "done" clears the open changes, without the success notice.
        f->ZAVSpeichernMeldenSetzen(false);
        Anfrage(f, Wort(W::Kx));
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

// ---- device login ----

void ZAVAnmelden(int Stufe)
{
    if (ZAVRegler* f = ZAVReglerAktiv)
        f->ZAVAnmelden(Stufe);
}

void ZAVBenutzerlevelAnmelden(int Benutzerlevel)
{
    // Access level and user level share their numbers.
    if (Benutzerlevel >= 0 && Benutzerlevel <= 3)
        ZAVAnmelden(Benutzerlevel);
}

// ---- firmware version ----

void ZAVFirmwareMindestens(int Hauptversion, int Nebenversion, int Revision, std::function<void(bool)> weiter)
{
    if (ZAVRegler* f = ZAVReglerAktiv)
        f->ZAVFirmwareMindestens(Hauptversion, Nebenversion, Revision, std::move(weiter));
}

bool ZAVFirmwareStand(int Hauptversion, int Nebenversion, int Revision)
{
    const ZAVRegler* f = ZAVReglerAktiv;
    return f && f->ZAVFirmwareStand(Hauptversion, Nebenversion, Revision);
}
