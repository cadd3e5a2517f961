/*
 * Turns one reply line of the regulator into changes of ZAVDaten and a ZAVAntwortErgebnis. The
 * result says whether the line was recognised, acknowledged or an error reply, which page calls
 * follow and which notice to show. Auswertung first looks for an " err N" marker. Otherwise it
 * looks up the first word in the command table, drops lines whose shape does not fit, and applies
 * the keyword's effect in Wirkung. Numbers go through a strict integer reader, and values that do
 * not parse keep the old value or a fallback. The remaining free functions format gas factors, the
 * adjustment date, the device serial number and the operating counters for display.
 */
#include "zav/link/ZAVAntwortParser.h"

#include <cmath>
#include <limits>

#include <QLocale>

#include "app/Programmeinstellungen.h"
#include "app/Texte.h"
#include "zav/link/ZAVBefehlstabelle.h"
#include "app/Zahlformat.h"

namespace {

// Strict decimal integer: optional sign, digits only, within the type's range.
bool GanzzahlLesen(const QString& p, qint64 min, qint64 max, qint64& wert)
{
    const int n = int(p.size());
    int i = 0;
    bool negativ = false;
    // One leading sign is allowed; a sign with nothing after it fails at the next check.
    if (i < n && (p[i] == QLatin1Char('-') || p[i] == QLatin1Char('+'))) {
        negativ = p[i] == QLatin1Char('-');
        ++i;
    }
    // Empty text or a bare sign is no number.
    if (i >= n)
        return false;
    // Accumulated negatively so that the smallest value of the range fits.
    qint64 v = 0;
    for (; i < n; ++i) {
        const QChar c = p[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        const int ziffer = c.unicode() - '0';
        // Overflow guard before v * 10 - ziffer. With v = -922337203685477580, digit 8 still fits
        // and gives the minimum, because (min + 8) / 10 equals v. Digit 9 fails, because (min + 9)
        // / 10 truncates to -922337203685477579, which is above v.
        if (v < (std::numeric_limits<qint64>::min() + ziffer) / 10)
            return false;
        v = v * 10 - ziffer;
    }
    if (!negativ) {
        // A positive text that accumulated to the minimum, such as 9223372036854775808, has no
        // positive counterpart and is refused.
        if (v == std::numeric_limits<qint64>::min())
            return false;
        v = -v;
    }
    // Range check of the caller's type; for Int, 2147483648 fails here and the caller's fallback
    // is used.
    if (v < min || v > max)
        return false;
    wert = v;
    return true;
}

// The fallback lets each caller choose what a bad value does: the old value is kept, or -1 marks
// an invalid slot.
qint32 Int(const QString& p, qint32 standard)
{
    qint64 v = 0;
    return GanzzahlLesen(p, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), v)
               ? qint32(v)
               : standard;
}

qint64 Int64(const QString& p)
{
    qint64 v = 0;
    return GanzzahlLesen(p, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), v) ? v : 0;
}

// The regulator sends integers; a fraction would come with the user's decimal separator.
double Num(const QString& p, double standard)
{
    qint64 ganz = 0;
    // Integers are taken exactly, without going through the locale.
    if (GanzzahlLesen(p, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), ganz))
        return double(ganz);
    // Empty text or text with leading or trailing blanks is refused rather than trimmed.
    if (p.isEmpty() || p.trimmed() != p)
        return standard;
    QLocale locale;
    // Group separators are refused. With a locale whose group separator is ',', the text 1,000
    // fails instead of reading as 1000.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = locale.toDouble(p, &ok);
    // A result that is infinite or not a number counts as failure.
    return ok && std::isfinite(v) ? v : standard;
}

// Numbers: 0 is false, anything else true; the words True and False as the platform writes them.
bool BoolLesen(const QString& p, bool& wert)
{
    qint64 v = 0;
    if (GanzzahlLesen(p, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), v)) {
        wert = v != 0;
        return true;
    }
    if (p.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        wert = true;
        return true;
    }
    if (p.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        wert = false;
        return true;
    }
    // On failure wert is left untouched, so callers keep their current flag.
    return false;
}

QString KurzerText(double wert)
{
    return ProgrammZahltext(wert);
}

// Half to even, in extended precision, as the platform's rounding to decimals does.
double AufDezimalenRunden(double wert, int dezimalen)
{
    // dezimalen 0 gives factor 1, so only the half-to-even rounding of nearbyint remains under the
    // default rounding mode: 2.5 gives 2, 3.5 gives 4.
    const long double faktor = std::pow(10.0L, dezimalen);
    return double(std::nearbyint(static_cast<long double>(wert) * faktor) / faktor);
}

int LEDZustand(bool fehlerfrei, bool eingeschaltet)
{
    // Four states: fault-free gives 3 when on and 1 when off; faulty gives 4 when on and 5 when
    // off.
    if (fehlerfrei)
        return eingeschaltet ? 3 : 1;
    return eingeschaltet ? 4 : 5;
}

// Holds references to the data, the settings and the result of one line; it lives only for one
// call of ZAVAntwortAuswerten.
class Auswertung
{
public:
    Auswertung(ZAVDaten& d, const Programmeinstellungen& e, ZAVAntwortErgebnis& r)
        : d(d), e(e), r(r)
    {
    }

    void Zeile(const QString& zeile);

private:
    // Acknowledgement is set both in the result and in the data.
    void Quittieren()
    {
        r.quittiert = true;
        d.ZAVAntwortErhalten = true;
    }

    // The returned reference lets the caller fill ganzzahl or texte. Use it before the next
    // Aufruf, because append may move the list's elements.
    ZAVSeitenaufruf& Aufruf(ZAVSeitenaufrufArt art, double wert = 0.0, double g1 = 0.0, double g2 = 0.0)
    {
        ZAVSeitenaufruf a{art, wert, g1, g2, 0, {}};
        r.aufrufe.append(a);
        return r.aufrufe.last();
    }

    // One notice per line: a later call would overwrite the earlier text and buttons.
    void Hinweis(const QString& text, bool ok, bool abbrechen)
    {
        r.hinweisText = text;
        r.hinweisOk = ok;
        r.hinweisAbbrechen = abbrechen;
    }

    void Fehlerantwort(int code, const QString& zeile);
    void Wirkung(ZAVWort wort, const QStringList& p);
    void Messwert(const QString& kanal, double v);
    void Statuswort(qint32 s, bool relaismaske);
    void GaswerteAktualisieren(int slot);
    void Betriebszaehler(const QString& nummer, const QString& wert);

    ZAVDaten& d;
    const Programmeinstellungen& e;
    ZAVAntwortErgebnis& r;
};

void Auswertung::Zeile(const QString& zeile)
{
    // The error marker is searched anywhere in the line, lowest code first, before the empty check
    // and the table lookup.
    for (int code = 1; code <= 3; ++code) {
        if (zeile.contains(QStringLiteral(" err %1").arg(code))) {
            Fehlerantwort(code, zeile);
            return;
        }
    }
    // An empty line is neither recognised nor acknowledged.
    if (zeile.isEmpty())
        return;
    // A known keyword whose line has the wrong shape is no reply at all: the request stays open.
    const QStringList teile = zeile.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    const ZAVBefehl* b = ZAVBefehlSuchen(teile.first());
    if (!b || !b->passt(teile))
        return;
    r.erkannt = true;
    // Only table entries marked quittiert acknowledge; the rest, such as the unasked adjustment
    // progress lines, change data without ending a request.
    if (b->quittiert)
        Quittieren();
    Wirkung(b->wort, teile);
}

void Auswertung::Fehlerantwort(int code, const QString& zeile)
{
    // Every error reply counts as recognised and acknowledged, so the open request ends.
    r.erkannt = true;
    r.fehlerAntwort = true;
    Quittieren();
    // An error of code 1 on a line that mentions cspw sets the default password from the settings
    // and raises no notice.
    if (code == 1 && zeile.contains(QLatin1String("cspw"))) {
        // The regulator does not know the password query: it uses the default service password.
        d.ZAVGeraetepasswort = e.ZAVGeraetepasswortStandard;
        return;
    }
    // Indexed by code - 1; Zeile only passes codes 1 to 3.
    static const char* const gruende[] = {"LabelUnbekannterBefehl", "LabelAnzahlArgumenteNichtKorrekt",
                                          "LabelWertebereichArgumenteVerletzt"};
    Hinweis(Texte("LabelKommunikationsfehler") + QLatin1Char('\n') + Texte(gruende[code - 1]) + QLatin1Char('\n')
                + zeile,
            false, true);
}

void Auswertung::Messwert(const QString& kanal, double v)
{
    if (kanal == QLatin1String("0")) {
        // Supply voltage comes in tenths: 245 gives 24.5, shown on a gauge from 18 to 30.
        d.ZAVVersorgungsspannung = v / 10.0;
        Aufruf(ZAVSeitenaufrufArt::StatusVersorgungsspannungAnzeigen, d.ZAVVersorgungsspannung, 18, 30);
    } else if (kanal == QLatin1String("1")) {
        // Only a slot 0..7 names a rating; otherwise the last current stays and the gauge has no range.
        const int slot = ShuntSlot(e.Shunttyp);
        // Without a valid shunt slot the rating is 0 and the stored current stays. With a rating
        // of 20, v = 500 gives 500 * 20 / 1000 = 10.
        const int nennwert = slot < 0 ? 0 : e.Shunttypen[slot];
        if (slot >= 0)
            d.ZAVStrom = v * nennwert / 1000.0;
        Aufruf(ZAVSeitenaufrufArt::StatusStromAnzeigen, d.ZAVStrom, nennwert);
    } else if (kanal == QLatin1String("2")) {
        // Pressures come in thousandths: 2500 gives 2.5.
        d.ZAVEingangsdruck = v / 1000.0;
        Aufruf(ZAVSeitenaufrufArt::StatusEingangsdruckAnzeigen, d.ZAVEingangsdruck, 6);
    } else if (kanal == QLatin1String("3")) {
        d.ZAVAusgangsdruck = v / 1000.0;
        Aufruf(ZAVSeitenaufrufArt::StatusAusgangsdruckAnzeigen, d.ZAVAusgangsdruck, 6);
    } else if (kanal == QLatin1String("4")) {
        d.ZAVDurchfluss = v / 10.0;
        // The sum is formed in 64 bits so that base flow plus offset cannot overflow int.
        Aufruf(ZAVSeitenaufrufArt::HomeDurchflussAnzeigen, d.ZAVDurchfluss, 0.2,
               double(qint64(d.ZAVBasisfluss) + d.ZAVFlussOffset));
    } else if (kanal == QLatin1String("5")) {
        // An unknown channel changes nothing and makes no page call.
        d.ZAVMedientemperatur = v / 10.0;
        Aufruf(ZAVSeitenaufrufArt::StatusMedienTemperaturAnzeigen, d.ZAVMedientemperatur, 10, 80);
    }
}

void Auswertung::Statuswort(qint32 s, bool relaismaske)
{
    // The mask depends on the firmware version last read through "v".
    const quint32 maske = ZAVStatusmaske(d.ZAVFirmwareVersion);
    if (relaismaske) {
        // The relay mask fills only the relay fault classes; the fault-free state and the LED stay
        // as they are.
        ZAVFehlerklassenDekodieren(s, maske, d.ZAVRelaisFehlermaske);
        Aufruf(ZAVSeitenaufrufArt::RelaisboxFehlerklassenAnzeigen);
        return;
    }
    ZAVFehlerklassenDekodieren(s, maske, d.ZAVFehlerflags);
    d.ZAVFehlerfrei = ZAVStatusFehlerfrei(s, maske);
    // The LED combines the new fault state with the last known on-state.
    Aufruf(ZAVSeitenaufrufArt::HomeLEDSetzen).ganzzahl = LEDZustand(d.ZAVFehlerfrei, d.ZAVEingeschaltet);
}

void Auswertung::GaswerteAktualisieren(int slot)
{
    // Only the slot selected on the gas page is redrawn; -1 or another slot gives no call.
    if (slot >= 0 && slot < ZAVGasartenAnzahl && slot == d.ZAVGasartAuswahl)
        Aufruf(ZAVSeitenaufrufArt::GasartWerteAnzeigen).ganzzahl = slot;
}

void Auswertung::Betriebszaehler(const QString& nummer, const QString& wert)
{
    static const char* const zaehler[] = {"0", "1", "2", "3", "4", "5", "6"};
    bool gefunden = false;
    // Counters 0 to 6 match only their exact digit text, so "00" is no counter.
    for (int i = 0; i < ZAVBetriebszaehlerAnzahl; ++i) {
        if (nummer == QLatin1String(zaehler[i])) {
            // A value that does not parse keeps the previous count.
            d.ZAVBetriebszaehler[i] = Int(wert, d.ZAVBetriebszaehler[i]);
            gefunden = true;
            break;
        }
    }
    if (!gefunden) {
        const qint32 j = Int(nummer, 0);
        // Numbers 10 to 19 set an entry's fault code, and 20 to 29 set its age; any other number
        // stores nothing.
        if (j >= 10 && j <= 19)
            d.ZAVFehlerspeicher[j - 10].Fehlercode = Int(wert, 0);
        else if (j >= 20 && j <= 29)
            d.ZAVFehlerspeicher[j - 20].Fehleralter = Int64(wert);
    }
    // The operating data page is refreshed after every bsz reply, even one that stored nothing.
    Aufruf(ZAVSeitenaufrufArt::BetriebsdatenAnzeigen).texte = ZAVBetriebszaehlerTexte(d.ZAVBetriebszaehler);
}

void Auswertung::Wirkung(ZAVWort wort, const QStringList& p)
{
    using W = ZAVWort;
    auto ist = [&](ZAVWort w) { return wort == w; };
    // Checks the size first, so a line with only the keyword never matches.
    auto p2ist = [&](const char* text) { return p.size() >= 2 && p[1] == QLatin1String(text); };

    switch (wort) {

    case W::Ky:
    case W::Kx: {
        // Both store commands clear the open changes. The success notice appears only when the
        // store asked for it, and resetting the flag keeps a later store silent.
        d.ZAVAenderungenOffen = false;
        if (d.ZAVSpeichernMelden) {
            d.ZAVSpeichernMelden = false;
            Hinweis(Texte("LabelParameterGespeichert"), true, false);
        }
        return;
    }
    case W::Cspw: {
        // A password that does not parse falls back to the default from the settings, not to the
        // old value.
        d.ZAVGeraetepasswort = Int(p[1], e.ZAVGeraetepasswortStandard);
        return;
    }
    case W::On: {
        // Only exactly 0 or 1 change the state; anything else changes nothing and makes no call.
        if (p2ist("0") || p2ist("1")) {
            d.ZAVEingeschaltet = p2ist("1");
            Aufruf(ZAVSeitenaufrufArt::HomeLEDSetzen).ganzzahl = LEDZustand(d.ZAVFehlerfrei, d.ZAVEingeschaltet);
        }
        return;
    }
    case W::Variante: {
        if (p2ist("0") || p2ist("1")) {
            d.ZAVNetVariante = p2ist("1");
            Aufruf(ZAVSeitenaufrufArt::EinstellungenZAVVerbindungFreigeben);
        }
        return;
    }
    case W::Bm: {
        if (p2ist("0") || p2ist("1")) {
            d.ZAVRegelungsart = p2ist("1") ? 1 : 0;
            Aufruf(ZAVSeitenaufrufArt::NavigationRegelungsart).texte
                = QStringList{Texte(d.ZAVRegelungsart ? "LabelVolumenstromregelung" : "LabelAusgangsdruckregelung")};
        }
        return;
    }
    case W::Bl: {
        if (p2ist("0") || p2ist("1"))
            d.ZAVBeleuchtung = p2ist("1");
        // The page is called even for an unusable value, so it redraws the state it kept.
        Aufruf(ZAVSeitenaufrufArt::EinstellungenZAVBeleuchtungAnzeigen);
        return;
    }
    case W::Iv: {
        // A value that does not parse counts as 0.0.
        Messwert(p[1], Num(p[2], 0.0));
        return;
    }
    case W::Ii: {
        // Hundredths: 1234 gives 12.34.
        if (p2ist("1"))
            ZAVIstflussHinzufuegen(d, Int(p[2], 0) / 100.0);
        return;
    }
    case W::Sf: {
        static const char* const sollwerte[] = {"0", "200", "500", "1000", "2000", "3000"};
        // Only the listed set points are stored, as text; any other value keeps the last one.
        for (const char* s : sollwerte)
            if (p[2] == QLatin1String(s))
                d.ZAVKalibriersollwert = p[2];
        return;
    }
    case W::Akalib:
    case W::Fkalib: {
        const QString& ergebnis = p[2];
        // A result of 20 or more characters becomes "ErrorLength" and "200" becomes success. "0"
        // keeps the earlier result, and any other text is stored as it stands.
        if (ergebnis.size() >= 20)
            d.ZAVJustageErgebnis = QStringLiteral("ErrorLength");
        else if (ergebnis == QLatin1String("200"))
            d.ZAVJustageErgebnis = QStringLiteral("Erfolgreich");
        else if (ergebnis != QLatin1String("0"))
            d.ZAVJustageErgebnis = ergebnis;
        return;
    }
    case W::Start: {
        // Progress line of an adjustment: the device sends it unasked, so it acknowledges nothing.
        if (p2ist("Auto") && p[2] == QLatin1String("Kalibrierung"))
            d.ZAVJustageStatus = QStringLiteral("Start Auto Kalibrierung");
        else if (p2ist("Schnell") && p[2] == QLatin1String("Kalibrierung"))
            d.ZAVJustageStatus = QStringLiteral("Start Schnell Kalibrierung");
        return;
    }
    case W::Autokalibrierung: {
        // Only a line whose fifth and sixth words are "erfolgreich beendet" marks the end.
        if (p[4] == QLatin1String("erfolgreich") && p[5] == QLatin1String("beendet"))
            d.ZAVJustageStatus = QStringLiteral("erfolgreich beendet");
        return;
    }
    case W::Sys: {
        Statuswort(Int(p[1], 0), false);
        return;
    }
    case W::Ga: {
        // An invalid reply keeps the previous active gas, whose name is still shown when it is a
        // valid slot.
        const qint32 g = Int(p[1], -1);
        if (g >= 0 && g < ZAVGasartenAnzahl)
            d.ZAVAktiveGasart = g;
        if (d.ZAVAktiveGasart >= 0 && d.ZAVAktiveGasart < ZAVGasartenAnzahl)
            Aufruf(ZAVSeitenaufrufArt::HomeGasartTyp).texte = QStringList{d.ZAVGasname[d.ZAVAktiveGasart]};
        return;
    }
    case W::Gs:
    case W::Gb: {
        const qint32 slot = Int(p[1], -1);
        if (slot >= 0 && slot < ZAVGasartenAnzahl) {
            // A value that is no flag keeps the slot's flag.
            bool wert = false;
            // Visibility always calls its page; changeability changes data without a page call.
            if (ist(W::Gs)) {
                if (BoolLesen(p[2], wert))
                    d.ZAVGasSichtbar[slot] = wert;
                Aufruf(ZAVSeitenaufrufArt::GasartSichtbarkeitAnzeigen);
            } else if (BoolLesen(p[2], wert)) {
                d.ZAVGasAenderbar[slot] = wert;
            }
        }
        // Also runs for an invalid slot, which GaswerteAktualisieren rejects.
        GaswerteAktualisieren(slot);
        return;
    }
    case W::Gn: {
        const qint32 slot = Int(p[1], -1);
        if (slot >= 0 && slot < ZAVGasartenAnzahl)
            d.ZAVGasname[slot] = p.mid(2).join(QLatin1Char(' '));
        QStringList namen;
        // The whole name list is sent to the page, not only the changed slot.
        for (const QString& name : d.ZAVGasname)
            namen.append(name);
        Aufruf(ZAVSeitenaufrufArt::GasnamenAnzeigen).texte = namen;
        GaswerteAktualisieren(slot);
        return;
    }
    case W::Gf: {
        const qint32 slot = Int(p[1], -1);
        if (slot >= 0 && slot < ZAVGasartenAnzahl) {
            const qint32 f = Int(p[2], -1);
            // Factors are thousandths and must be at least 1: 1250 stands for 1.25; 0 or a bad
            // value keeps the old factor.
            if (f >= 1)
                d.ZAVGasfaktor[slot] = f;
        }
        QStringList faktoren;
        for (qint32 f : d.ZAVGasfaktor)
            faktoren.append(ZAVGasfaktorText(f));
        Aufruf(ZAVSeitenaufrufArt::GasfaktorenAnzeigen).texte = faktoren;
        GaswerteAktualisieren(slot);
        return;
    }
    case W::Fmax: {
        // A bad value keeps the old base flow; both pages get the same value and the same second
        // argument.
        d.ZAVBasisfluss = Int(p[1], d.ZAVBasisfluss);
        Aufruf(ZAVSeitenaufrufArt::DurchflussAnzeigen, d.ZAVBasisfluss, 23);
        Aufruf(ZAVSeitenaufrufArt::MonitoringBasisFlussAnzeigen, d.ZAVBasisfluss, 23);
        return;
    }
    case W::Fpr: {
        d.ZAVGasflussDR = Int(p[1], d.ZAVGasflussDR);
        Aufruf(ZAVSeitenaufrufArt::GasFlussDRAnzeigen, d.ZAVGasflussDR, 5, 30);
        return;
    }
    case W::Lang: {
        // The reverse of the write mapping: device 0 gives 2, 1 gives 1 and 2 gives 5. Other
        // values keep the setting.
        if (p2ist("0"))
            d.ZAVGeraetesprache = 2;
        else if (p2ist("1"))
            d.ZAVGeraetesprache = 1;
        else if (p2ist("2"))
            d.ZAVGeraetesprache = 5;
        return;
    }
    case W::Fv: {
        // The fallback here is 50, not the previous frequency.
        d.ZAVVentilfrequenz = Int(p[1], 50);
        Aufruf(ZAVSeitenaufrufArt::VentilfrequenzAnzeigen, d.ZAVVentilfrequenz, 40, 60);
        return;
    }
    case W::V: {
        d.ZAVFirmwareText = p[1];
        // The packed version feeds ZAVStatusmaske for later status words.
        d.ZAVFirmwareVersion = ZAVFirmwareVersionPacken(d.ZAVFirmwareText);
        Aufruf(ZAVSeitenaufrufArt::SystemInfoFirmware).texte = QStringList{d.ZAVFirmwareText};
        return;
    }
    case W::Ksn: {
        // Only the last five digits are kept: 1234567 gives 34567. A number of at least 1 enables
        // the measurement page.
        d.ZAVSeriennummer = Int(p[1], 0) % 100000;
        Aufruf(ZAVSeitenaufrufArt::SystemInfoSeriennummer).texte = QStringList{QString::number(d.ZAVSeriennummer)};
        if (d.ZAVSeriennummer >= 1)
            Aufruf(ZAVSeitenaufrufArt::BetriebsdatenMessungFreigeben);
        return;
    }
    case W::Kdt: {
        d.ZAVJustagedatum = Int(p[1], 0);
        // Only an eight-digit value is shown; a smaller one is stored but not displayed.
        if (d.ZAVJustagedatum > 10000000)
            Aufruf(ZAVSeitenaufrufArt::SystemInfoJustagedatum).texte
                = QStringList{ZAVJustagedatumText(d.ZAVJustagedatum)};
        return;
    }
    case W::Gsn: {
        d.ZAVGeraeteseriennummer = Int(p[1], d.ZAVGeraeteseriennummer);
        // Shown only above 100000000; a bad value keeps the old number.
        if (d.ZAVGeraeteseriennummer > 100000000)
            Aufruf(ZAVSeitenaufrufArt::SystemInfoGeraeteseriennummer).texte
                = ZAVGeraeteseriennummerTexte(d.ZAVGeraeteseriennummer);
        return;
    }
    case W::Bsz: {
        Betriebszaehler(p[1], p[2]);
        return;
    }
    case W::Foffs: {
        d.ZAVFlussOffset = Int(p[1], d.ZAVFlussOffset);
        Aufruf(ZAVSeitenaufrufArt::FlussOffsetAnzeigen, d.ZAVFlussOffset, 0, 7);
        return;
    }
    case W::Outp: {
        // Tenths of bar; rounding the tenths to whole numbers is rounding the bar value to one decimal.
        const double zehntel = Num(p[1], d.ZAVAusgangsstaudruck * 10.0);
        // 35 gives 3.5. A fraction such as 34.5 rounds to even, giving 34 and so 3.4.
        d.ZAVAusgangsstaudruck = AufDezimalenRunden(zehntel, 0) / 10.0;
        Aufruf(ZAVSeitenaufrufArt::AusgangsstaudruckAnzeigen, d.ZAVAusgangsstaudruck, 2);
        return;
    }
    case W::Copid: {
        d.ZAVCANNodeID = Int(p[1], d.ZAVCANNodeID);
        Aufruf(ZAVSeitenaufrufArt::VerbindungseinstellungAnzeigen);
        return;
    }
    case W::Copbd: {
        static const char* const indizes[] = {"0", "1", "2", "3", "4"};
        // Only indices 0 to 4 are taken; other text keeps the last baud rate.
        for (int i = 0; i < 5; ++i)
            if (p2ist(indizes[i]))
                d.ZAVCANBaudrate = i;
        Aufruf(ZAVSeitenaufrufArt::VerbindungseinstellungAnzeigen);
        return;
    }
    case W::Ip:
    case W::Nmask:
    case W::Gateway: {
        // The address comes as separate parts after the keyword and is joined with dots.
        const QString adresse = p.mid(1).join(QLatin1Char('.'));
        if (ist(W::Ip))
            d.ZAVGeraetIP = adresse;
        else if (ist(W::Nmask))
            d.ZAVSubnetzmaske = adresse;
        else
            d.ZAVGateway = adresse;
        Aufruf(ZAVSeitenaufrufArt::VerbindungseinstellungAnzeigen);
        return;
    }
    case W::Dhcpip: {
        if (p2ist("0") || p2ist("1"))
            d.ZAVDhcp = p2ist("1");
        Aufruf(ZAVSeitenaufrufArt::VerbindungseinstellungAnzeigen);
        return;
    }
    case W::Rmerr: {
        Statuswort(Int(p[1], 0), true);
        return;
    }
    case W::Nrly: {
        if (p2ist("0") || p2ist("1"))
            d.ZAVRelaisModus = p2ist("1");
        Aufruf(ZAVSeitenaufrufArt::RelaisboxSchaltmodusAnzeigen);
        return;
    }
    // These words need nothing beyond what the table's acknowledgement already did.
    case W::Access:
    case W::Pw:
    case W::Kpn:
    case W::Rlyoff:
    case W::Cbsz:
    case W::Wbsz:
    case W::Anzahl:
        return;
    }
}

} // namespace

ZAVAntwortErgebnis ZAVAntwortAuswerten(ZAVDaten& d, const Programmeinstellungen& e, const QString& zeile)
{
    // A fresh result for each line; all changes to the data happen through d.
    ZAVAntwortErgebnis r;
    Auswertung(d, e, r).Zeile(zeile);
    return r;
}

QString ZAVGasfaktorText(qint32 tausendstel)
{
    // Thousandths: 1250 gives 1.25.
    return KurzerText(tausendstel / 1000.0);
}

QString ZAVJustagedatumText(qint32 yyyymmdd)
{
    const QString t = QString::number(yyyymmdd);
    // Characters 7 and 8 become the day, 5 and 6 the month, and the first four the year.
    return t.mid(6, 2) + QLatin1Char('.') + t.mid(4, 2) + QLatin1Char('.') + t.left(4);
}

QStringList ZAVGeraeteseriennummerTexte(qint32 nummer)
{
    const QString t = QString::number(nummer);
    const QString trenner = QStringLiteral(": ");
    // The first two digits are the year, the next two the week, and the rest, up to six, the
    // number.
    return {Texte("LabelJahr") + trenner + t.left(2), Texte("LabelKW") + trenner + t.mid(2, 2),
            Texte("LabelNummer") + trenner + t.mid(4, 6)};
}

namespace {

quint32 StundenHundertstel(quint32 sekunden)
{
    // A hundredth of an hour is 36 s. In whole numbers the tie is exact: as a binary quotient
    // 18 s (0.005 h) lies a hair above it and would round up.
    const quint32 q = sekunden / 36u;
    const quint32 r = sekunden % 36u;
    // Half-even on whole numbers. 54 s gives q = 1, r = 18, and q is odd, so 2. 90 s gives q = 2,
    // r = 18, so it stays 2. 18 s gives 0.
    return q + ((r > 18u || (r == 18u && (q & 1u))) ? 1u : 0u);
}

} // namespace

QStringList ZAVBetriebszaehlerTexte(const qint32 (&zaehler)[ZAVBetriebszaehlerAnzahl])
{
    QStringList texte;
    // Counters 0 and 6 are printed as unsigned values of their bits.
    texte.append(QString::number(quint32(zaehler[0])));
    const QString stunden = QLatin1Char(' ') + Texte("LabelStundenEinheit");
    // Counters 1 to 5 are seconds shown as hours with two decimals: 7200 s gives 200 hundredths,
    // so 2 hours.
    for (int i = 1; i <= 5; ++i) {
        // At most nine digits: the quotient by 100 prints back exactly.
        texte.append(KurzerText(StundenHundertstel(quint32(zaehler[i])) / 100.0) + stunden);
    }
    // Counter 6 is shown with the litre unit.
    texte.append(QString::number(quint32(zaehler[6])) + QLatin1Char(' ') + Texte("LabelLiterEinheit"));
    return texte;
}
