/*
 * Simulates the regulator's line protocol for tests, with requests arriving line by line from a
 * pseudo-terminal or a single TCP client. zeileEmpfangen logs each request with passwords masked,
 * applies the configured faults (reboot pause, silence, required repeats, forced error replies,
 * garbage lines) and hands the rest to antwortIntern, which reads and changes ZavSimZustand.
 * Replies leave at once or through a delay queue that a single-shot timer drains in request order.
 * Saved copies of settings and counters are kept apart from the live state, so that reset restores
 * them. Calibration start and end lines come from two chained single-shot timers, and a one-second
 * drift timer jitters the measurements and advances the counters.
 */
#include <limits>

#include "zav/ZavSimulator.h"

#include <QDate>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTime>

#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Plain decimal with an optional "-"; leading zeros are accepted as the regulator's parser does.
bool zahl(const QByteArray& text, qint64 min, qint64 max, qint64* wert)
{
    int i = 0;
    bool negativ = false;
    if (!text.isEmpty() && text.at(0) == '-') {
        negativ = true;
        i = 1;
    }
    // Rejects empty text, a lone "-" and more than 18 digits. The 18-digit limit keeps v * 10 from
    // overflowing qint64, since 18 nines stay below about 9.22e18.
    if (i >= text.size() || text.size() - i > 18)
        return false;
    qint64 v = 0;
    for (; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    // The sign is applied before the range check, so "-007" gives -7 and is then tested against
    // min.
    if (negativ)
        v = -v;
    if (v < min || v > max)
        return false;
    *wert = v;
    return true;
}

// Parses with the widened bounds, so a value that passes already lies in [min, max] and keeps its
// value when narrowed to int.
bool zahl(const QByteArray& text, int min, int max, int* wert)
{
    qint64 v = 0;
    if (!zahl(text, qint64(min), qint64(max), &v))
        return false;
    *wert = int(v);
    return true;
}

QByteArray num(qint64 v) { return QByteArray::number(v); }

// Builds the four octets separated by blanks, as in "10 0 0 5", which is the same form the address
// setters accept as four arguments.
QByteArray adressText(const std::array<int, 4>& a)
{
    return num(a[0]) + ' ' + num(a[1]) + ' ' + num(a[2]) + ' ' + num(a[3]);
}

} // namespace

ZavSimEinstellungen::ZavSimEinstellungen()
{
    // Factory gases 0..3 are locked; the others may be renamed by the user.
    const struct { const char* name; int faktor; bool sichtbar; bool aenderbar; } werk[10] = {
        { "Argon", 1000, true, false },        { "Ar 82/CO2 18", 970, true, false },
        { "Ar 92/CO2 8", 985, true, false },   { "CO2", 740, true, false },
        { "Helium", 3200, true, true },        { "Ar 70/He 30", 1250, true, true },
        { "Ar 98/O2 2", 995, false, true },    { "Formiergas", 1150, false, true },
        { "Stickstoff", 1180, false, true },   { "Benutzergas", 1000, false, true },
    };
    // Copies the table into gasarten slots 0..9, which the slot parser in antwortIntern also
    // limits to 0..9. The table and the loop count must stay at ten.
    for (int i = 0; i < 10; ++i)
        gasarten[size_t(i)] = { werk[i].name, werk[i].faktor, werk[i].sichtbar, werk[i].aenderbar };
}

ZavSimZustand::ZavSimZustand()
{
    // Preloads three error-memory entries as code and age in seconds. driftSchritt ages only
    // entries whose code is nonzero, and bsz reads them back through indices 10..12 and 20..22.
    fehlerspeicher[0] = { 6, 7200 };
    fehlerspeicher[1] = { 1, 93600 };
    fehlerspeicher[2] = { 12, 360000 };
}

// Compares lexicographically. For firmware 1.4.2 against (1, 3, 0), the majors are equal and 4 > 3
// decides true. For (1, 4, 5), the patch decides false.
bool ZavSimZustand::firmwareMindestens(int major, int minor, int patch) const
{
    if (firmwareMajor != major)
        return firmwareMajor > major;
    if (firmwareMinor != minor)
        return firmwareMinor > minor;
    return firmwarePatch >= patch;
}

QByteArray ZavSimZustand::firmwareText() const
{
    // Joins the letter and the three numbers with dots, so letter X with 1.7.0 gives "X.1.7.0".
    return QByteArray(1, firmwareBuchstabe) + '.' + num(firmwareMajor) + '.' + num(firmwareMinor) + '.'
        + num(firmwarePatch);
}

ZavSimulator::ZavSimulator(QObject* parent)
    : QObject(parent)
{
    // Starts the monotonic clock that drives the reply due times and the reboot window. The copies
    // below make a reset right after construction restore the initial settings and counters, and
    // make drift centre on the initial measurements.
    m_uhr.start();
    m_gespeicherteEinstellungen = m_zustand.einstellungen;
    m_gespeicherteZaehler = m_zustand.betriebszaehler;
    m_driftZiel = m_zustand.messwerte;

    m_ausgabeTimer.setSingleShot(true);
    connect(&m_ausgabeTimer, &QTimer::timeout, this, &ZavSimulator::faelligeAusgaben);
    // One tick per second. driftSchritt relies on this interval when it turns flow into litres and
    // adds one second to error ages.
    m_driftTimer.setInterval(1000);
    connect(&m_driftTimer, &QTimer::timeout, this, &ZavSimulator::driftSchritt);

    m_justageStartTimer.setSingleShot(true);
    m_justageEndeTimer.setSingleShot(true);
    connect(&m_justageStartTimer, &QTimer::timeout, this, [this] {
        // Re-checks m_justageLaeuft because an end command or a reset may cancel the run before
        // the timer fires.
        if (!m_justageLaeuft)
            return;
        const QByteArray start = justageStartZeile();
        if (!m_stumm && !start.isEmpty())
            senden(m_justageQuelle, start);
        // The end timer is armed only when justageEndeMelden is set. Otherwise m_justageFertig
        // stays false and the end command replies with 0 instead of justageErgebnis.
        if (m_zustand.justageEndeMelden)
            m_justageEndeTimer.start(qMax(0, m_zustand.justageDauerMs));
    });
    connect(&m_justageEndeTimer, &QTimer::timeout, this, [this] {
        if (!m_justageLaeuft)
            return;
        // Marks the run as finished so that a later end command of the same kind returns
        // justageErgebnis.
        m_justageFertig = true;
        // The end line comes whatever the result; the end command's reply carries the code.
        if (!m_stumm)
            senden(m_justageQuelle, "Autokalibrierung Kanal 0 wurde erfolgreich beendet");
    });
}

ZavSimulator::~ZavSimulator()
{
    // Closes the pseudo-terminal without emitting ptyGeschlossen.
    ptySchliessen(false);
}

QByteArray ZavSimulator::maskiert(const QByteArray& zeile)
{
    // Skips leading blanks before taking the keyword. A line with no blank after the keyword, such
    // as a bare "pw" query, is returned unchanged.
    int anfang = 0;
    while (anfang < zeile.size() && zeile.at(anfang) == ' ')
        ++anfang;
    int ende = zeile.indexOf(' ', anfang);
    if (ende < 0)
        return zeile;
    const QByteArray wort = zeile.mid(anfang, ende - anfang);
    if (wort != "pw" && wort != "cspw")
        return zeile;
    const QByteArray rest = zeile.mid(ende);
    // An error reply carries no code and stays readable.
    if (rest.size() == 6 && rest.startsWith(" err ") && rest.at(5) >= '1' && rest.at(5) <= '3')
        return zeile;
    // Keeps the keyword and hides everything after it, so "pw 1234" and a reply "pw 3" both show
    // as "pw ***".
    return zeile.left(ende) + " ***";
}

QByteArray ZavSimulator::antwort(const QByteArray& requestLine)
{
    if (requestLine.isEmpty())
        return {};
    // Splits on single blanks, so a double blank yields an empty token, which zahl rejects. An
    // empty request gives an empty reply and nothing is sent.
    return antwortIntern(requestLine.split(' '), requestLine);
}

QByteArray ZavSimulator::antwortIntern(const QList<QByteArray>& teile, const QByteArray& zeile)
{
    ZavSimZustand& z = m_zustand;
    ZavSimEinstellungen& e = z.einstellungen;
    const QByteArray& kw = teile.at(0);
    const int n = int(teile.size());

    // Code 2 is used for a wrong argument count and code 3 for a bad value. Code 1 is used for too
    // low an access level, too old a firmware and an unknown keyword.
    auto fehler = [&kw](int code) { return kw + " err " + num(code); };
    auto geaendert = [&z] { z.aenderungenUngespeichert = true; };

    // Query with no argument, setter with one; argument count, then access, then range.
    auto wert = [&](int& feld, int min, int max, int stufe) -> QByteArray {
        if (n == 1)
            return kw + ' ' + num(feld);
        if (n != 2)
            return fehler(2);
        if (z.zugriffsstufe < stufe)
            return fehler(1);
        // obergrenzen can only lower the maximum for a keyword, never raise it, and it leaves the
        // minimum alone.
        max = qMin(max, z.obergrenzen.value(kw, max));
        int v = 0;
        // With begrenzen set, any int is clamped instead of rejected. For example, if fmax has its
        // range 2..23 lowered to 20, "fmax 30" is stored as 20, whereas without begrenzen it gives
        // "fmax err 3". Text that does not parse as an int is still rejected.
        if (z.begrenzen && zahl(teile.at(1), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &v))
            v = qBound(min, v, max);
        else if (!zahl(teile.at(1), min, max, &v))
            return fehler(3);
        feld = v;
        geaendert();
        return kw + ' ' + num(v);
    };
    auto flag = [&](bool& feld, int stufe) -> QByteArray {
        // Routes through wert with range 0..1, so the flag shares its argument-count, access and
        // range rules, and the reply carries 0 or 1.
        int v = feld ? 1 : 0;
        const QByteArray r = wert(v, 0, 1, stufe);
        feld = v != 0;
        return r;
    };
    auto adresse = [&](std::array<int, 4>& feld) -> QByteArray {
        if (n == 1)
            return kw + ' ' + adressText(feld);
        if (n != 5)
            return fehler(2);
        // Fills a fresh array and writes the field only after all four octets parse, so a bad
        // fourth octet leaves the old address intact.
        std::array<int, 4> neu {};
        for (int i = 0; i < 4; ++i)
            if (!zahl(teile.at(i + 1), 0, 255, &neu[size_t(i)]))
                return fehler(3);
        feld = neu;
        geaendert();
        return kw + ' ' + adressText(feld);
    };
    auto nurAbfrage = [&](const QByteArray& wertText) -> QByteArray {
        return n == 1 ? kw + ' ' + wertText : fehler(2);
    };
    // Slots 0..9 match the ten gasarten entries, so slot numbers index the array directly.
    auto slot = [&](int* k) { return zahl(teile.at(1), 0, 9, k); };

    if (kw == "v")
        return nurAbfrage(z.firmwareText());
    if (kw == "variante")
        return nurAbfrage(z.netVariante ? "1" : "0");
    if (kw == "kpn")
        return nurAbfrage(num(z.teilenummer));
    if (kw == "ksn")
        return nurAbfrage(num(z.seriennummer));
    if (kw == "gsn")
        return nurAbfrage(num(z.geraeteseriennummer));
    if (kw == "sys")
        return nurAbfrage(num(z.statuswort));

    if (kw == "kdt") {
        if (n == 1)
            return kw + ' ' + num(e.justagedatum);
        if (n != 2)
            return fehler(2);
        // Querying works on any firmware, but setting needs firmware 1.3.0 or later. No access
        // level is checked.
        if (!z.firmwareMindestens(1, 3, 0))
            return fehler(1);
        int datum = 0;
        // The value must have exactly eight digits and form a valid yyyyMMdd calendar date. An
        // eight-digit value with month 13 fails the date check.
        if (teile.at(1).size() != 8 || !zahl(teile.at(1), 0, 99999999, &datum)
            || !QDate::fromString(QString::fromLatin1(teile.at(1)), QStringLiteral("yyyyMMdd")).isValid())
            return fehler(3);
        e.justagedatum = datum;
        geaendert();
        return kw + ' ' + num(datum);
    }

    if (kw == "on") {
        if (n == 1)
            return kw + (z.eingeschaltet ? " 1" : " 0");
        if (n != 2)
            return fehler(2);
        if (teile.at(1) == "1") {
            // A blocked switch-on is reported as "on 0" rather than as an error. Switching on or
            // off does not mark settings as unsaved.
            if (z.einschaltenGesperrt)
                return "on 0";
            z.eingeschaltet = true;
            return "on 1";
        }
        if (teile.at(1) == "0") {
            // The program sends the switch-off without awaiting a reply, and the regulator gives none.
            z.eingeschaltet = false;
            return {};
        }
        return fehler(3);
    }

    if (kw == "reset") {
        if (n != 1)
            return fehler(2);
        // Only sets the reboot request and restores state. zeileEmpfangen sees
        // m_neustartAngefordert afterwards, opens the reboot window and sends no reply.
        neustartAusfuehren();
        return {};
    }

    if (kw == "pw") {
        if (n > 2)
            return fehler(2);
        if (n == 2) {
            int code = -1;
            int stufe = 0;
            if (zahl(teile.at(1), 0, 99999999, &code)) {
                // Codes are compared in this order, so when two codes are equal the earlier match
                // wins. A code that matches nothing, or text that is not a number, sets level 0.
                if (code == z.zugangscodeAbmelden)
                    stufe = 0;
                else if (code == z.zugangscodeHersteller)
                    stufe = 3;
                else if (code == z.zugangscodeService)
                    stufe = 2;
                else if (code == e.geraetepasswort)
                    stufe = 1;
            }
            z.zugriffsstufe = stufe;
        }
        // Either reply form carries the level now in force, also for a bare "pw" query.
        return z.zugriffsantwortKurz ? "pw " + num(z.zugriffsstufe) : "Access Level " + num(z.zugriffsstufe);
    }

    if (kw == "cspw") {
        if (!z.kenntGeraetepasswortAbfrage)
            return fehler(1);
        // Reading the device password needs level 2. Setting it goes through wert with range
        // 0..9999 and needs level 1.
        if (n == 1)
            return z.zugriffsstufe >= 2 ? kw + ' ' + num(e.geraetepasswort) : fehler(1);
        return wert(e.geraetepasswort, 0, 9999, 1);
    }

    if (kw == "bm")
        return wert(e.regelungsart, 0, 1, 0);
    if (kw == "bl")
        return z.firmwareMindestens(1, 3, 0) ? flag(e.beleuchtung, 0) : fehler(1);
    if (kw == "fmax")
        return wert(e.basisfluss, 2, 23, 0);
    if (kw == "foffs")
        return wert(e.flussOffset, 0, 7, 0);
    if (kw == "fv")
        return wert(e.ventilfrequenz, 40, 60, 0);
    if (kw == "outp")
        return wert(e.ausgangsstaudruckZehntel, 2, 20, 0);
    if (kw == "fpr")
        return z.firmwareMindestens(1, 5, 0) ? wert(e.gasflussDR, 0, 31, 2) : fehler(1);
    if (kw == "lang")
        return wert(e.geraetesprache, 0, 2, 0);
    if (kw == "copid")
        return wert(e.canNodeId, 0, 255, 0);
    if (kw == "copbd")
        return wert(e.canBaudrate, 0, 4, 0);
    if (kw == "dhcpip")
        return flag(e.dhcp, 0);
    if (kw == "ip")
        return adresse(e.ip);
    if (kw == "nmask")
        return adresse(e.netzmaske);
    if (kw == "gateway")
        return adresse(e.gateway);
    if (kw == "rmerr")
        return wert(e.relaisFehlermaske, 0, 8191, 0);
    if (kw == "nrly")
        return z.firmwareMindestens(1, 7, 0) ? flag(e.relaisModus, 2) : fehler(1);
    if (kw == "rlyoff") {
        if (!z.firmwareMindestens(1, 4, 0))
            return fehler(1);
        // A relay release is no stored setting.
        const bool vorher = z.aenderungenUngespeichert;
        const QByteArray r = flag(z.relaisGesperrt, 0);
        // Restores the unsaved-changes flag that flag() set, so a relay release never asks for a
        // save.
        z.aenderungenUngespeichert = vorher;
        // With rlyoffNurWort set, a successful setter is answered by the bare keyword. Queries and
        // errors keep their normal form.
        if (z.rlyoffNurWort && n == 2 && !r.contains(" err "))
            return kw;
        return r;
    }

    if (kw == "ga") {
        if (n == 1)
            return kw + ' ' + num(e.aktiveGasart);
        if (n != 2)
            return fehler(2);
        int k = 0;
        // Choosing the active gas needs no access level and no visible slot, only a slot in 0..9.
        if (!slot(&k))
            return fehler(3);
        e.aktiveGasart = k;
        geaendert();
        return kw + ' ' + num(k);
    }

    if (kw == "gs" || kw == "gb") {
        if (n != 2 && n != 3)
            return fehler(2);
        int k = 0;
        if (!slot(&k))
            return fehler(3);
        ZavSimGasart& g = e.gasarten[size_t(k)];
        bool& feld = kw == "gs" ? g.sichtbar : g.aenderbar;
        if (n == 3) {
            // Setting the changeable bit with gb needs level 3. Setting visibility with gs needs
            // no level.
            if (kw == "gb" && z.zugriffsstufe < 3)
                return fehler(1);
            int v = 0;
            if (!zahl(teile.at(2), 0, 1, &v))
                return fehler(3);
            feld = v != 0;
            geaendert();
        }
        return kw + ' ' + num(k) + (feld ? " 1" : " 0");
    }

    if (kw == "gn" || kw == "gf") {
        // gn accepts any number of extra tokens because the name may contain blanks, while gf
        // takes at most one value.
        if (n < 2 || (kw == "gf" && n > 3))
            return fehler(2);
        int k = 0;
        if (!slot(&k))
            return fehler(3);
        ZavSimGasart& g = e.gasarten[size_t(k)];
        if (n >= 3) {
            // A locked gas can be renamed or given a new factor only at level 3.
            if (!g.aenderbar && z.zugriffsstufe < 3)
                return fehler(1);
            if (kw == "gn") {
                // The name is the rest of the line after the second blank, blanks kept.
                g.name = zeile.mid(teile.at(0).size() + 1 + teile.at(1).size() + 1);
                if (z.gasnamenGross)
                    g.name = g.name.toUpper();
            } else {
                int f = 0;
                // The factor must be at least 1, so zero and negative factors are rejected.
                if (!zahl(teile.at(2), 1, 2147483647, &f))
                    return fehler(3);
                g.faktor = f;
            }
            geaendert();
        }
        return kw + ' ' + num(k) + ' ' + (kw == "gn" ? g.name : num(g.faktor));
    }

    if (kw == "iv") {
        if (n != 2)
            return fehler(2);
        int kanal = 0;
        if (!zahl(teile.at(1), 0, 5, &kanal))
            return fehler(3);
        const ZavSimMesswerte& m = z.messwerte;
        // Channels 0..5 map to this array in order. Channel 4 (flow) reads 0 while the unit is
        // switched off, whatever messwerte holds.
        const int roh[6] = { m.spannungZehntelV, m.stromPromille, m.eingangsdruckMbar, m.ausgangsdruckMbar,
                             z.eingeschaltet ? m.durchflussZehntel : 0, m.temperaturZehntel };
        return kw + ' ' + num(kanal) + ' ' + num(roh[kanal]);
    }

    if (kw == "ii") {
        if (n != 2)
            return fehler(2);
        if (teile.at(1) != "1")
            return fehler(3);
        int fein = 0;
        // During a calibration check with a nonzero setpoint, the fine flow comes from
        // kalibrierFeinflussAktuell. Otherwise it is the flow times ten while switched on, so
        // durchflussZehntel 150 gives 1500, and 0 while switched off.
        if (z.kalibriersollwert > 0)
            fein = kalibrierFeinflussAktuell();
        else if (z.eingeschaltet)
            fein = z.messwerte.durchflussZehntel * 10;
        return "ii 1 " + num(qMax(0, fein));
    }

    if (kw == "sf") {
        if (n > 3)
            return fehler(2);
        if (n >= 2 && teile.at(1) != "0")
            return fehler(3);
        if (n == 3) {
            int soll = 0;
            // Only the listed setpoints pass. 250, for example, gives "sf err 3", as does any
            // channel other than 0.
            if (!zahl(teile.at(2), 0, 3000, &soll)
                || (soll != 0 && soll != 200 && soll != 500 && soll != 1000 && soll != 2000 && soll != 3000))
                return fehler(3);
            // A refused setpoint is not an error: the reply still reports the current setpoint, so
            // the caller sees the old value.
            if (kalibrierSollwertBefehl(soll))
                z.kalibriersollwert = soll;
        }
        return "sf 0 " + num(z.kalibriersollwert);
    }

    if (kw == "akalib" || kw == "fkalib") {
        const bool schnell = kw == "fkalib";
        if (schnell && !z.firmwareMindestens(1, 4, 0))
            return fehler(1);
        // "kw 0 1" starts a run. The reply "kw 0 0" only acknowledges the start and carries no
        // result.
        if (n == 3 && teile.at(1) == "0" && teile.at(2) == "1") {
            justageStarten(schnell);
            return kw + " 0 0"; // acknowledged; "0" leaves the program's result as it is
        }
        if (n == 2 && teile.at(1) == "0") {
            // A result is reported only if a run of the same kind, fast or normal, reached its end
            // line. Ending it early or ending the other kind yields 0. The run is cancelled in
            // every case.
            const bool ergebnisDa = m_justageLaeuft && m_justageFertig && m_justageSchnell == schnell;
            m_justageLaeuft = false;
            m_justageStartTimer.stop();
            m_justageEndeTimer.stop();
            return kw + " 0 " + (ergebnisDa ? num(z.justageErgebnis) : QByteArray("0"));
        }
        return (n == 2 || n == 3) ? fehler(3) : fehler(2);
    }

    if (kw == "bsz") {
        if (n != 2)
            return fehler(2);
        int k = 0;
        if (!zahl(teile.at(1), 0, 29, &k))
            return fehler(3);
        // Indices 0..6 read counters, 10..19 read error codes of entries 0..9, and 20..29 read
        // their ages. 7..9 give err 3.
        if (k <= 6)
            return kw + ' ' + num(k) + ' ' + num(z.betriebszaehler[size_t(k)]);
        if (k >= 10 && k <= 19)
            return kw + ' ' + num(k) + ' ' + num(z.fehlerspeicher[size_t(k - 10)].code);
        if (k >= 20)
            return kw + ' ' + num(k) + ' ' + num(z.fehlerspeicher[size_t(k - 20)].alterSekunden);
        return fehler(3);
    }

    // No reply form of their own: the regulator echoes them.
    if (kw == "cbsz") {
        if (n != 1)
            return fehler(2);
        // Clears only the live counters. Without a following wbsz, a reset brings the saved counts
        // back.
        z.betriebszaehler.fill(0);
        return kw;
    }
    if (kw == "wbsz") {
        if (n != 1)
            return fehler(2);
        m_gespeicherteZaehler = z.betriebszaehler;
        return kw;
    }

    if (kw == "ky" || kw == "kx") {
        if (n != 1)
            return fehler(2);
        // Stores the settings only, not the counters. Those are stored by wbsz.
        m_gespeicherteEinstellungen = e;
        z.aenderungenUngespeichert = false;
        return kw + " done";
    }

    return fehler(1);
}

void ZavSimulator::neustartAusfuehren()
{
    ZavSimZustand& z = m_zustand;
    // Unsaved settings and counter changes are lost. The saved power-cycle counter 0 is raised
    // first, so the live copy shows the new count.
    z.einstellungen = m_gespeicherteEinstellungen;
    z.aenderungenUngespeichert = false;
    // The regulator counts its own power cycles and keeps that count.
    ++m_gespeicherteZaehler[0];
    z.betriebszaehler = m_gespeicherteZaehler;
    z.zugriffsstufe = 0;
    // After a reboot the unit is switched on, logged out, without a calibration setpoint and with
    // the relay released.
    z.eingeschaltet = true;
    z.kalibriersollwert = 0;
    z.relaisGesperrt = false;
    m_justageLaeuft = false;
    m_justageStartTimer.stop();
    m_justageEndeTimer.stop();
    m_neustartAngefordert = true;
}

void ZavSimulator::justageStarten(bool schnell)
{
    m_justageLaeuft = true;
    m_justageFertig = false;
    m_justageSchnell = schnell;
    // Remembers the source of the request so that the start and end lines go back to it even if
    // another source sends requests in between.
    m_justageQuelle = m_aktuelleQuelle;
    // A second start cancels a pending end line and clears m_justageFertig, so only the newest run
    // can deliver a result.
    m_justageEndeTimer.stop();
    m_justageStartTimer.start(qMax(0, m_zustand.justageStartVerzoegerungMs));
}

// ---- calibration check and adjustment ----

bool ZavSimulator::kalibrierSollwertBefehl(int sollwert)
{
    if (!m_zustand.sollwertUebernehmen)
        return false;
    // Counts how often each setpoint was accepted. kalibrierFeinflussAktuell uses that count to
    // step through the configured list.
    ++m_sollwertBefehle[sollwert];
    return true;
}

int ZavSimulator::kalibrierFeinflussAktuell() const
{
    const ZavSimZustand& z = m_zustand;
    const int soll = z.kalibriersollwert;
    const QList<int> liste = z.kalibrierFeinfluss.value(soll);
    // Without a configured list, the reading is the setpoint plus feinflussAbweichung. With
    // setpoint 0 it is 0.
    if (soll <= 0 || liste.isEmpty())
        return soll > 0 ? soll + z.feinflussAbweichung : 0;
    const int n = qMax(1, m_sollwertBefehle.value(soll));
    // Example: for setpoint 500 with list {480, 495, 500}, the first accepted command gives 480,
    // the second 495, and the third and later ones stay at 500.
    return liste.at(qMin(n, int(liste.size())) - 1);
}

QByteArray ZavSimulator::justageStartZeile() const
{
    const QByteArray& z = m_zustand.justageStartZeile;
    // A configured "-" suppresses the start line. An empty setting falls back to the default text
    // for the kind of run.
    if (z == "-")
        return QByteArray();
    if (!z.isEmpty())
        return z;
    return m_justageSchnell ? "Start Schnell Kalibrierung" : "Start Auto Kalibrierung";
}

void ZavSimulator::zeileEmpfangen(const QByteArray& zeile, Quelle quelle)
{
    if (zeile.isEmpty())
        return;
    const QString gezeigt = QString::fromLatin1(maskiert(zeile));
    // Every request is logged and signalled before any fault handling, so silenced, repeated or
    // reboot-time requests still appear in the log.
    m_protokoll.append(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")) + QLatin1Char(' ')
                       + gezeigt);
    if (m_protokoll.size() > MaxProtokoll) // a tool left running for days
        m_protokoll.removeFirst();
    if (quelle != Quelle::Keine)
        m_letzteQuelle = quelle;
    emit anfrageEmpfangen(gezeigt);

    // Requests arriving inside the reboot window are dropped without a reply.
    if (m_neustartBisMs >= 0 && m_uhr.elapsed() < m_neustartBisMs)
        return;
    if (m_stumm || m_stummFuer.contains(zeile.split(' ').at(0)))
        return;
    // Example with m_wiederholungen = 2: the first and second identical "v" are ignored, the third
    // is answered and resets the count, so the fourth is ignored again. A different line in
    // between restarts the count.
    if (m_wiederholungen > 0) {
        if (zeile == m_letzteAnfrage) {
            ++m_kopien;
        } else {
            m_letzteAnfrage = zeile;
            m_kopien = 1;
        }
        if (m_kopien <= m_wiederholungen)
            return;
        m_kopien = 0; // the next copy of the same line is a new request
    }

    QByteArray antwortZeile;
    m_neustartAngefordert = false;
    // A forced error code replies "keyword err code" without running the command, so the state
    // stays unchanged.
    if (m_fehlerAntwort > 0) {
        antwortZeile = zeile.split(' ').at(0) + " err " + num(m_fehlerAntwort);
    } else {
        m_aktuelleQuelle = quelle;
        antwortZeile = antwort(zeile);
        m_aktuelleQuelle = Quelle::Keine;
    }
    // The reply hook sees every request and may turn an empty reply into one, or the reverse.
    if (m_antwortForm)
        antwortZeile = m_antwortForm(zeile, antwortZeile);

    // A reboot discards this reply and any queued replies, and restarts the window from now.
    if (m_neustartAngefordert) {
        m_neustartAngefordert = false;
        m_neustartBisMs = m_uhr.elapsed() + m_neustartDauerMs;
        m_warteschlange.clear();
        m_ausgabeTimer.stop();
        // A rebooting regulator drops its TCP client (unless told to keep it); the serial line
        // simply stays quiet.
        if (quelle == Quelle::Tcp && m_tcpClient && !m_tcpBeiNeustartHalten) {
            QTcpSocket* s = m_tcpClient;
            m_tcpClient = nullptr;
            s->disconnect(this);
            s->abort();
            s->deleteLater();
            emit tcpClientGeaendert(false);
        }
        return;
    }

    // The garbage line is queued before the real reply with the same delay. With m_muellStatt set,
    // it replaces the reply.
    if (m_muell)
        ausgabePlanen(quelle, muellZeile(), m_verzoegerungMs);
    if (!antwortZeile.isEmpty() && !(m_muell && m_muellStatt))
        ausgabePlanen(quelle, antwortZeile, m_verzoegerungMs);
}

QByteArray ZavSimulator::muellZeile()
{
    // Never a keyword of the protocol and never " err ", so it acknowledges nothing.
    static const char* const muster[] = { "~#%?&", "@@ 17 x", "ZAV?!", "\x7f\x7f" };
    // Cycles through the four patterns and appends the raised counter, so the first call yields
    // "~#%?&1" and the fifth yields "~#%?&5".
    const QByteArray m = muster[m_muellZaehler % 4];
    ++m_muellZaehler;
    return m + num(m_muellZaehler);
}

void ZavSimulator::ausgabePlanen(Quelle quelle, const QByteArray& zeile, int verzoegerungMs)
{
    // A reply is sent at once only when there is no delay and nothing is waiting. Otherwise it
    // would overtake queued replies.
    if (verzoegerungMs <= 0 && m_warteschlange.isEmpty()) {
        senden(quelle, zeile);
        return;
    }
    // Replies leave in the order of their requests, also when the delay was shortened meanwhile.
    qint64 faellig = m_uhr.elapsed() + qMax(0, verzoegerungMs);
    if (!m_warteschlange.isEmpty())
        faellig = qMax(faellig, m_warteschlange.last().faelligMs);
    m_warteschlange.append({ faellig, quelle, zeile });
    // The timer always targets the head of the queue. Later entries are due no earlier than the
    // head, so rearming is needed only when the timer is idle.
    if (!m_ausgabeTimer.isActive())
        m_ausgabeTimer.start(int(qMax<qint64>(0, m_warteschlange.first().faelligMs - m_uhr.elapsed())));
}

void ZavSimulator::faelligeAusgaben()
{
    // Sends every entry that is due, in order, then rearms for the next one.
    while (!m_warteschlange.isEmpty() && m_warteschlange.first().faelligMs <= m_uhr.elapsed()) {
        const Ausgabe a = m_warteschlange.takeFirst();
        senden(a.quelle, a.zeile);
    }
    if (!m_warteschlange.isEmpty())
        m_ausgabeTimer.start(int(qMax<qint64>(0, m_warteschlange.first().faelligMs - m_uhr.elapsed())));
}

void ZavSimulator::senden(Quelle quelle, const QByteArray& zeile)
{
    // The signal is emitted even when no connection is open, so tests see every reply line.
    emit zeileGesendet(zeile);
    if (quelle == Quelle::Pty && m_ptyMaster >= 0) {
        // Nobody may be reading the slave; a full line buffer is not kept forever.
        if (m_ptyAusgang.size() < 65536)
            m_ptyAusgang += zeile + "\r\n";
        ptySchreiben();
    } else if (quelle == Quelle::Tcp && m_tcpClient
               && m_tcpClient->state() == QAbstractSocket::ConnectedState) {
        m_tcpClient->write(zeile + m_tcpZeilenende);
    }
}

void ZavSimulator::zeileEinschieben(const QByteArray& zeile)
{
    // Sends an unsolicited line to the source of the most recent request, not queued and without
    // delay.
    senden(m_letzteQuelle, zeile);
}

void ZavSimulator::setAntwortNachWiederholungen(int n)
{
    // Resetting the copy count and the remembered line makes the new setting start fresh with the
    // next request.
    m_wiederholungen = qMax(0, n);
    m_kopien = 0;
    m_letzteAnfrage.clear();
}

void ZavSimulator::setMuell(bool muell, bool stattAntwort)
{
    m_muell = muell;
    // Replacing the reply applies only while garbage is switched on.
    m_muellStatt = muell && stattAntwort;
}

void ZavSimulator::setFehlerAntwort(int code)
{
    // Any code outside 1..3 switches forced error replies off.
    m_fehlerAntwort = (code >= 1 && code <= 3) ? code : 0;
}

void ZavSimulator::setMesswerte(const ZavSimMesswerte& werte)
{
    m_zustand.messwerte = werte;
    // The drift target moves too, so drift jitters around the new values instead of pulling back
    // to the old ones.
    m_driftZiel = werte;
}

void ZavSimulator::setFirmware(int major, int minor, int patch)
{
    m_zustand.firmwareMajor = major;
    m_zustand.firmwareMinor = minor;
    m_zustand.firmwarePatch = patch;
}

void ZavSimulator::alsGespeichertUebernehmen()
{
    // Marks the current settings and counters as saved without a reboot.
    m_gespeicherteEinstellungen = m_zustand.einstellungen;
    m_gespeicherteZaehler = m_zustand.betriebszaehler;
    m_zustand.aenderungenUngespeichert = false;
}

void ZavSimulator::setDrift(bool an)
{
    if (an)
        m_driftTimer.start();
    else
        m_driftTimer.stop();
}

void ZavSimulator::driftSchritt()
{
    ZavSimZustand& z = m_zustand;
    ZavSimMesswerte& m = z.messwerte;
    const ZavSimMesswerte& ziel = m_driftZiel;
    // bounded excludes its upper end, so the offset ranges over -spanne..spanne inclusive.
    auto um = [this](int mitte, int spanne) { return mitte + m_zufall.bounded(-spanne, spanne + 1); };

    m.spannungZehntelV = um(ziel.spannungZehntelV, 2);
    m.temperaturZehntel = um(ziel.temperaturZehntel, 2);
    m.eingangsdruckMbar = qMax(0, um(ziel.eingangsdruckMbar, 40));
    // Flow, current and output pressure drift only while the unit is on. Otherwise they keep their
    // last values, although iv still reports flow as 0.
    if (z.eingeschaltet) {
        m.durchflussZehntel = qMax(0, um(ziel.durchflussZehntel, 3));
        m.stromPromille = qMax(0, um(ziel.stromPromille, 15));
        m.ausgangsdruckMbar = qMax(0, um(ziel.ausgangsdruckMbar, 20));
    }

    // Below 180 counts into counter 1, above 300 into counter 3, and otherwise into counter 2.
    const int spannungsZaehler = m.spannungZehntelV < 180 ? 1 : (m.spannungZehntelV > 300 ? 3 : 2);
    ++z.betriebszaehler[size_t(spannungsZaehler)];
    if (z.eingeschaltet) {
        ++z.betriebszaehler[z.einstellungen.regelungsart == 1 ? 4 : 5];
        // Each tick adds durchflussZehntel / 10 / 60 to the litre remainder. With 150 that is 0.25
        // per tick, so counter 6 grows by 1 every four ticks and the fraction carries over.
        m_literRest += m.durchflussZehntel / 10.0 / 60.0;
        const quint32 ganz = quint32(m_literRest);
        z.betriebszaehler[6] += ganz;
        m_literRest -= ganz;
    }
    for (ZavSimFehlereintrag& f : z.fehlerspeicher)
        if (f.code != 0)
            ++f.alterSekunden;
}

// ---- pseudo-terminal ----

bool ZavSimulator::startePty(QString* slavePath)
{
    // Calling again with a pseudo-terminal already open returns the existing slave path.
    if (m_ptyMaster < 0) {
        int master = -1;
        int slave = -1;
        if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
            return false;
        // Both ends are set raw at 115200 baud with 8 data bits, no parity and one stop bit, and
        // are closed on exec.
        for (int fd : { slave, master }) {
            termios t {};
            if (::tcgetattr(fd, &t) == 0) {
                ::cfmakeraw(&t);
                ::cfsetispeed(&t, B115200);
                ::cfsetospeed(&t, B115200);
                t.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB);
                t.c_cflag |= CS8 | CLOCAL | CREAD;
                ::tcsetattr(fd, TCSANOW, &t);
            }
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        const char* name = ::ptsname(master);
        m_ptyPfad = name ? QString::fromLocal8Bit(name) : QString();
        m_ptyMaster = master;
        // Keeping the slave open keeps the master from seeing a hang-up when a client closes its
        // side.
        m_ptySlaveHalter = slave;
        m_ptyPuffer.leeren();
        m_ptyAusgang.clear();

        m_ptyLeser = new QSocketNotifier(qintptr(master), QSocketNotifier::Read, this);
        connect(m_ptyLeser, &QSocketNotifier::activated, this, &ZavSimulator::ptyLesen);
        m_ptySchreiber = new QSocketNotifier(qintptr(master), QSocketNotifier::Write, this);
        // The write notifier stays off until a write would block, since a writable descriptor
        // would otherwise fire constantly.
        m_ptySchreiber->setEnabled(false);
        connect(m_ptySchreiber, &QSocketNotifier::activated, this, &ZavSimulator::ptySchreiben);
    }
    if (slavePath)
        *slavePath = m_ptyPfad;
    return true;
}

void ZavSimulator::ptyLesen()
{
    char puffer[4096];
    for (;;) {
        // The descriptor is re-read on each pass because handling a line may close or reopen the
        // pseudo-terminal.
        const int master = m_ptyMaster;
        if (master < 0)
            return;
        const ssize_t n = ::read(master, puffer, sizeof puffer);
        if (n > 0) {
            // m_ptyPuffer keeps partial lines between reads and returns only complete ones.
            const QList<QByteArray> zeilen = m_ptyPuffer.hinzufuegen(QByteArray(puffer, int(n)));
            for (const QByteArray& zeile : zeilen) {
                if (m_ptyMaster != master)
                    return; // closed by a listener of the request
                zeileEmpfangen(zeile, Quelle::Pty);
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // Hang-up (EIO) cannot happen while the slave is held open; should it happen anyway, look
        // again later instead of spinning on a descriptor that stays readable.
        if (m_ptyLeser) {
            m_ptyLeser->setEnabled(false);
            QPointer<QSocketNotifier> leser = m_ptyLeser;
            QTimer::singleShot(200, this, [leser] {
                if (leser)
                    leser->setEnabled(true);
            });
        }
        return;
    }
}

void ZavSimulator::ptySchreiben()
{
    while (m_ptyMaster >= 0 && !m_ptyAusgang.isEmpty()) {
        // Partial writes remove only what was written and loop for the rest.
        const ssize_t n = ::write(m_ptyMaster, m_ptyAusgang.constData(), size_t(m_ptyAusgang.size()));
        if (n > 0) {
            m_ptyAusgang.remove(0, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (m_ptySchreiber)
                m_ptySchreiber->setEnabled(true);
            return;
        }
        // Any other write error discards all pending output, which also ends the loop.
        m_ptyAusgang.clear();
    }
    if (m_ptySchreiber)
        m_ptySchreiber->setEnabled(false);
}

void ZavSimulator::ptySchliessen(bool melden)
{
    // Closing twice does nothing and does not signal again.
    if (m_ptyMaster < 0)
        return;
    // The notifiers may be the caller further up the stack: disable now, delete later.
    for (QSocketNotifier* s : { m_ptyLeser, m_ptySchreiber }) {
        if (s) {
            s->setEnabled(false);
            s->deleteLater();
        }
    }
    m_ptyLeser = nullptr;
    m_ptySchreiber = nullptr;
    ::close(m_ptyMaster);
    ::close(m_ptySlaveHalter);
    // Resetting the descriptors to -1 stops ptyLesen, ptySchreiben and senden from using the
    // closed ends.
    m_ptyMaster = -1;
    m_ptySlaveHalter = -1;
    m_ptyPfad.clear();
    m_ptyAusgang.clear();
    m_ptyPuffer.leeren();
    if (melden)
        emit ptyGeschlossen();
}

// ---- TCP ----

bool ZavSimulator::starteTcp(quint16 port)
{
    if (!m_tcpServer) {
        m_tcpServer = new QTcpServer(this);
        connect(m_tcpServer, &QTcpServer::newConnection, this, &ZavSimulator::tcpNeuerClient);
    }
    // Restarting listens anew on the given port. Port 0 lets the system choose, and tcpPort
    // reports the result.
    if (m_tcpServer->isListening())
        m_tcpServer->close();
    // Listens on the loopback address only, so only local clients can connect.
    return m_tcpServer->listen(QHostAddress::LocalHost, port);
}

quint16 ZavSimulator::tcpPort() const
{
    return (m_tcpServer && m_tcpServer->isListening()) ? m_tcpServer->serverPort() : 0;
}

bool ZavSimulator::tcpClientVerbunden() const
{
    return m_tcpClient && m_tcpClient->state() == QAbstractSocket::ConnectedState;
}

bool ZavSimulator::eingangGelesen() const
{
    // Returns true only when nothing is waiting anywhere: no unread bytes on the pseudo-terminal,
    // no pending connection, and no buffered or kernel-queued bytes on the client.
    int n = 0;
    if (m_ptyMaster >= 0 && ::ioctl(m_ptyMaster, FIONREAD, &n) == 0 && n > 0)
        return false;
    if (m_tcpServer && m_tcpServer->hasPendingConnections())
        return false;
    if (m_tcpClient) {
        if (m_tcpClient->bytesAvailable() > 0)
            return false;
        const qintptr d = m_tcpClient->socketDescriptor();
        if (d >= 0 && ::ioctl(int(d), FIONREAD, &n) == 0 && n > 0)
            return false;
    }
    return true;
}

void ZavSimulator::tcpNeuerClient()
{
    // Takes every pending connection, so of several arriving together only the last one stays as
    // the client.
    while (QTcpSocket* s = m_tcpServer->nextPendingConnection()) {
        // One client at a time: a new connection replaces a stale one rather than being refused,
        // so a program that lost its link can always come back.
        if (m_tcpClient) {
            QTcpSocket* alt = m_tcpClient;
            alt->disconnect(this);
            alt->abort();
            alt->deleteLater();
        }
        m_tcpClient = s;
        // The line buffer is cleared so that a partial line from the old client is not joined to
        // the new one.
        m_tcpPuffer.leeren();
        connect(s, &QTcpSocket::readyRead, this, &ZavSimulator::tcpLesen);
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            // Only the current client clears m_tcpClient. A replaced socket just deletes itself.
            if (m_tcpClient == s) {
                m_tcpClient = nullptr;
                emit tcpClientGeaendert(false);
            }
            s->deleteLater();
        });
        emit tcpClientGeaendert(true);
    }
}

void ZavSimulator::tcpLesen()
{
    QTcpSocket* s = m_tcpClient;
    if (!s)
        return;
    const QList<QByteArray> zeilen = m_tcpPuffer.hinzufuegen(s->readAll());
    for (const QByteArray& zeile : zeilen) {
        // Stops if the client changed while lines were being handled, for example when a reset
        // dropped it, so the rest of its lines are discarded.
        if (m_tcpClient != s)
            return;
        zeileEmpfangen(zeile, Quelle::Tcp);
    }
}

void ZavSimulator::verbindungTrennen()
{
    // Queued replies are dropped before the links close, so none reaches a later connection.
    m_warteschlange.clear();
    m_ausgabeTimer.stop();
    if (m_tcpClient) {
        QTcpSocket* s = m_tcpClient;
        m_tcpClient = nullptr;
        s->disconnect(this);
        s->abort();
        s->deleteLater();
        emit tcpClientGeaendert(false);
    }
    ptySchliessen();
}
