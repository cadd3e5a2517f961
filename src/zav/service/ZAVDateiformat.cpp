/*
 * Writes, reads and checks the gas-type file and the settings backup through TIniDatei. Writers
 * put every key they own into the document. Readers fall back to a default for each missing key.
 * Two kinds of check stay separate from reading: the Vollstaendig functions look at the raw
 * document for missing sections, missing keys and unreadable numbers, while ZAVBackupPruefen and
 * the single-value checks it calls look at values already read. Every check stops at the first
 * problem and returns a translated reason, usually prefixed with section and key, or an empty text
 * when everything passes.
 */
#include "zav/service/ZAVDateiformat.h"

#include <QCoreApplication>
#include <QStringList>

#include <initializer_list>
#include <utility>

#include <cmath>

#include "app/IniDatei.h"

namespace {

// The same key names also appear as literals in the Fehlend lists further down. Renaming one here
// without those would make the completeness check look for a key the writer no longer puts.
const QString kName = QStringLiteral("Name");
const QString kFaktor = QStringLiteral("Faktor");
const QString kSichtbar = QStringLiteral("Sichtbar");
const QString kVerbindung = QStringLiteral("Verbindung");
const QString kGaseinstellungen = QStringLiteral("Gaseinstellungen");
const QString kEinstellungen = QStringLiteral("Einstellungen");

// Shown to the user under the failure notice. Every caller marks its text with
// QT_TRANSLATE_NOOP("ZAVDateiformat", ...): lupdate does not look into this wrapper.
QString Text(const char* text)
{
    // The context must be the same as the one in each QT_TRANSLATE_NOOP, or the translation is
    // never found.
    return QCoreApplication::translate("ZAVDateiformat", text);
}

QString Grund(const char* text, const QString& wert)
{
    // Fills only %1. Callers chain .arg for %2 and %3 on the result.
    return Text(text).arg(wert);
}

// "Gasart3/Faktor: ": which value of the file a reason is about.
QString Ort(const QString& abschnitt, const QString& schluessel)
{
    // For example, "Verbindung" and "DHCP" give "Verbindung/DHCP: ".
    return abschnitt + QLatin1Char('/') + schluessel + QStringLiteral(": ");
}

// Long names are cut in a reason: the notice stays readable.
QString Gekuerzt(const QString& text)
{
    constexpr int Hoechstens = 24;
    // A 30-character text becomes its first 24 characters plus an ellipsis. Texts of 24 characters
    // or fewer stay whole.
    return text.size() <= Hoechstens ? text : text.left(Hoechstens) + QChar(0x2026);
}

// Schalter: a flag as the writer puts it, "0" or "1"; the reader would take any other number for
// true, and the regulator would get a value the file does not hold.
enum class Art { Text, Ganzzahl, Kommazahl, Schalter };

// Keys are checked in list order and the first problem is returned, so a reason names exactly one
// key. A Text key only has to exist; an empty value passes.
QString Fehlend(const TIniDatei& ini, const QString& abschnitt, std::initializer_list<std::pair<const char*, Art>> schluessel)
{
    if (!ini.SectionExists(abschnitt))
        return Grund(QT_TRANSLATE_NOOP("ZAVDateiformat", "Abschnitt [%1] fehlt"), abschnitt);
    for (const auto& [name, art] : schluessel) {
        const QString k = QString::fromLatin1(name);
        if (!ini.ValueExists(abschnitt, k))
            return Ort(abschnitt, k) + Text(QT_TRANSLATE_NOOP("ZAVDateiformat", "fehlt"));
        const QString wert = ini.ReadString(abschnitt, k, QString());
        int i = 0;
        double d = 0;
        // IntegerLesen fills i, which the flag test below reuses. So "2" reads as a number but
        // then fails as a Schalter.
        if (((art == Art::Ganzzahl || art == Art::Schalter) && !TIniDatei::IntegerLesen(wert, &i))
            || (art == Art::Kommazahl && !TIniDatei::FloatLesen(wert, &d)))
            return Ort(abschnitt, k) + Grund(QT_TRANSLATE_NOOP("ZAVDateiformat", "keine Zahl: \"%1\""), Gekuerzt(wert));
        // Sichtbar=2 in Gasart1 gives "Gasart1/Sichtbar: 2 außerhalb von 0..1".
        if (art == Art::Schalter && i != 0 && i != 1)
            return Ort(abschnitt, k)
                   + Grund(QT_TRANSLATE_NOOP("ZAVDateiformat", "%1 außerhalb von %2..%3"), QString::number(i))
                         .arg(0)
                         .arg(1);
    }
    // Every listed key is present and reads as its kind.
    return QString();
}

} // namespace

QString ZAVGasdateiVollstaendig(const TIniDatei& ini)
{
    // Slots are checked from Gasart1 to Gasart10, and the first failing slot ends the check.
    for (int slot = 0; slot < ZAVDateiSlots; ++slot) {
        const QString f = Fehlend(ini, ZAVGasartAbschnitt(slot),
                                  {{"Name", Art::Text}, {"Faktor", Art::Ganzzahl}, {"Sichtbar", Art::Schalter}});
        if (!f.isEmpty())
            return f;
    }
    return QString();
}

QString ZAVGasartAbschnitt(int slot)
{
    // Slot 0 gives "Gasart1", slot 9 gives "Gasart10".
    return QStringLiteral("Gasart") + QString::number(slot + 1);
}

void ZAVGasartenSchreiben(TIniDatei& ini, const std::array<ZAVDateiGasart, ZAVDateiSlots>& tabelle)
{
    for (int slot = 0; slot < ZAVDateiSlots; ++slot) {
        const QString s = ZAVGasartAbschnitt(slot);
        // Names go into the file unchanged here, unlike ZAVBackupSchreiben, which turns blanks
        // into underscores.
        ini.WriteString(s, kName, tabelle[slot].name);
        ini.WriteInteger(s, kFaktor, tabelle[slot].faktor);
        ini.WriteBool(s, kSichtbar, tabelle[slot].sichtbar);
    }
}

ZAVDateiGasart ZAVGasartLesen(const TIniDatei& ini, int slot)
{
    const QString s = ZAVGasartAbschnitt(slot);
    ZAVDateiGasart g;
    g.name = ini.ReadString(s, kName, QString());
    // These defaults differ from those of ZAVBackupLesen: a missing name stays empty and a missing
    // flag means hidden.
    g.faktor = ini.ReadInteger(s, kFaktor, 1000);
    g.sichtbar = ini.ReadBool(s, kSichtbar, false);
    return g;
}

void ZAVBackupSchreiben(TIniDatei& ini, const ZAVBackupWerte& w)
{
    for (int slot = 0; slot < ZAVDateiSlots; ++slot) {
        const QString s = ZAVGasartAbschnitt(slot);
        QString name = w.gasarten[slot].name;
        // ZAVBackupLesen does not turn the underscores back, so "Argon Mix" returns from a backup
        // as "Argon_Mix".
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        ini.WriteString(s, kName, name);
        ini.WriteInteger(s, kFaktor, w.gasarten[slot].faktor);
        ini.WriteBool(s, kSichtbar, w.gasarten[slot].sichtbar);
    }
    ini.WriteInteger(kVerbindung, QStringLiteral("CAN_Baudrate"), w.canBaudrate);
    ini.WriteInteger(kVerbindung, QStringLiteral("CAN_NodeID"), w.canNodeId);
    ini.WriteBool(kVerbindung, QStringLiteral("DHCP"), w.dhcp);
    ini.WriteString(kVerbindung, QStringLiteral("IP-Adresse"), w.ip);
    ini.WriteString(kVerbindung, QStringLiteral("Subnetzmaske"), w.subnetzmaske);
    ini.WriteString(kVerbindung, QStringLiteral("Gateway"), w.gateway);
    ini.WriteInteger(kGaseinstellungen, QStringLiteral("Basisfluss"), w.basisfluss);
    ini.WriteFloat(kGaseinstellungen, QStringLiteral("Staudruck"), w.ausgangsstaudruck);
    ini.WriteInteger(kGaseinstellungen, QStringLiteral("Gasart"), w.aktiveGasart);
    ini.WriteInteger(kEinstellungen, QStringLiteral("Sprache"), w.geraetesprache);
    // 32-bit product as the file always held it; the password is at most four digits anyway.
    ini.WriteInteger(kEinstellungen, QStringLiteral("EPW"),
                     static_cast<int>(static_cast<qint64>(w.geraetepasswort) * 7));
    ini.WriteBool(kEinstellungen, QStringLiteral("Backlight"), w.beleuchtung);
}

ZAVBackupWerte ZAVBackupLesen(const TIniDatei& ini, const ZAVBackupWerte& aktuell)
{
    // Starting from aktuell means connection and device keys missing from the file keep the
    // caller's values. The gas slots below ignore aktuell and take fixed defaults instead.
    ZAVBackupWerte w = aktuell;
    for (int slot = 0; slot < ZAVDateiSlots; ++slot) {
        const QString s = ZAVGasartAbschnitt(slot);
        // The default name uses the zero-based slot: a missing name in section Gasart1 becomes
        // "GAS_0".
        w.gasarten[slot].name = ini.ReadString(s, kName, QStringLiteral("GAS_") + QString::number(slot));
        // A missing factor restores 1.000: one thousandth would be no gas factor at all.
        w.gasarten[slot].faktor = ini.ReadInteger(s, kFaktor, 1000);
        w.gasarten[slot].sichtbar = ini.ReadBool(s, kSichtbar, true);
    }
    w.canBaudrate = ini.ReadInteger(kVerbindung, QStringLiteral("CAN_Baudrate"), aktuell.canBaudrate);
    w.canNodeId = ini.ReadInteger(kVerbindung, QStringLiteral("CAN_NodeID"), aktuell.canNodeId);
    w.dhcp = ini.ReadBool(kVerbindung, QStringLiteral("DHCP"), aktuell.dhcp);
    w.ip = ini.ReadString(kVerbindung, QStringLiteral("IP-Adresse"), aktuell.ip);
    w.subnetzmaske = ini.ReadString(kVerbindung, QStringLiteral("Subnetzmaske"), aktuell.subnetzmaske);
    w.gateway = ini.ReadString(kVerbindung, QStringLiteral("Gateway"), aktuell.gateway);
    w.basisfluss = ini.ReadInteger(kGaseinstellungen, QStringLiteral("Basisfluss"), aktuell.basisfluss);
    w.ausgangsstaudruck = ini.ReadFloat(kGaseinstellungen, QStringLiteral("Staudruck"), aktuell.ausgangsstaudruck);
    w.aktiveGasart = ini.ReadInteger(kGaseinstellungen, QStringLiteral("Gasart"), aktuell.aktiveGasart);
    w.geraetesprache = ini.ReadInteger(kEinstellungen, QStringLiteral("Sprache"), aktuell.geraetesprache);
    const int epw = ini.ReadInteger(kEinstellungen, QStringLiteral("EPW"),
                                    static_cast<int>(static_cast<qint64>(aktuell.geraetepasswort) * 7));
    // The default is aktuell times 7, so a missing key returns the current password unchanged. EPW
    // 8638 gives 1234; a hand-edited 8640 also gives 1234, because the division truncates.
    w.geraetepasswort = epw / 7;
    w.beleuchtung = ini.ReadBool(kEinstellungen, QStringLiteral("Backlight"), aktuell.beleuchtung);
    return w;
}

// The rules are tested in a fixed order (length, blank, each character, then the word "err"), and
// the first one broken is returned. Length counts UTF-16 units.
ZAVGasnameVerstoss ZAVGasnameRegel(const QString& name, int maxLaenge, QList<char32_t>* zeichen)
{
    // Checked before anything else: a name of megabytes is not scanned further.
    if (name.size() > maxLaenge)
        return ZAVGasnameVerstoss::ZuLang;
    // "gn s " with nothing readable after it: the poll could not read the name back.
    if (name.trimmed().isEmpty())
        return ZAVGasnameVerstoss::Leer;
    // Characters are tested one by one with both rules. A control character before the first
    // non-Latin-1 character gives Steuerzeichen; one after it is never reached.
    for (const QChar c : name) {
        // A control character would end or corrupt the request line.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return ZAVGasnameVerstoss::Steuerzeichen;
        // The line goes out as Latin-1: anything beyond it would arrive as "?".
        if (c.unicode() > 0xFF) {
            // The list is rebuilt from the whole name, not only up to the first hit. toUcs4 yields
            // whole code points, so a character outside the BMP appears as one entry, not as two
            // surrogates.
            if (zeichen) {
                zeichen->clear();
                for (const char32_t z : name.toUcs4())
                    if (z > 0xFF && !zeichen->contains(z))
                        zeichen->append(z);
            }
            return ZAVGasnameVerstoss::AusserhalbLatin1;
        }
    }
    // The reply parser takes any line holding " err <n>" for an error reply.
    if (name.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String("err")))
        return ZAVGasnameVerstoss::WortErr;
    // Only whole blank-separated words are compared, so "error" or "err." inside a name does not
    // trip the word rule.
    return ZAVGasnameVerstoss::Keiner;
}

QString ZAVGasnamePruefen(const QString& name, int maxLaenge)
{
    // Each rule maps to its own reason. With the default limit, the check uses the link's line
    // length, not the prompt's.
    switch (ZAVGasnameRegel(name, maxLaenge)) {
    case ZAVGasnameVerstoss::Keiner:
        break;
    case ZAVGasnameVerstoss::ZuLang:
        // %1 is the name's length, %2 the limit and %3 the shortened name.
        return Grund(QT_TRANSLATE_NOOP("ZAVDateiformat", "Gasname zu lang (%1 Zeichen, höchstens %2): \"%3\""),
                     QString::number(name.size()))
            .arg(maxLaenge)
            .arg(Gekuerzt(name));
    case ZAVGasnameVerstoss::Leer:
        return Text(QT_TRANSLATE_NOOP("ZAVDateiformat", "Gasname leer"));
    case ZAVGasnameVerstoss::Steuerzeichen:
        return Text(QT_TRANSLATE_NOOP("ZAVDateiformat", "Gasname mit Steuerzeichen"));
    case ZAVGasnameVerstoss::AusserhalbLatin1:
        return Grund(QT_TRANSLATE_NOOP("ZAVDateiformat", "Gasname mit Zeichen außerhalb von Latin-1: \"%1\""),
                     Gekuerzt(name));
    case ZAVGasnameVerstoss::WortErr:
        return Grund(QT_TRANSLATE_NOOP("ZAVDateiformat", "Gasname mit dem Wort \"err\": \"%1\""), Gekuerzt(name));
    }
    // Reached only through the break of Keiner.
    return QString();
}

QString ZAVGasfaktorPruefen(int faktor)
{
    // Both bounds are inclusive: 1 and 10000 pass, while 0 and 10001 fail.
    if (faktor < ZAVDateiGrenzen::FaktorMin || faktor > ZAVDateiGrenzen::FaktorMax)
        return Grund(QT_TRANSLATE_NOOP("ZAVDateiformat", "Gasfaktor %1 außerhalb von %2..%3"), QString::number(faktor))
            .arg(ZAVDateiGrenzen::FaktorMin)
            .arg(ZAVDateiGrenzen::FaktorMax);
    return QString();
}

QString ZAVAdressePruefen(const QString& adresse)
{
    // An empty address is what a regulator without network settings reports: nothing is sent.
    if (adresse.isEmpty())
        return QString();
    // Any other text that is not four parts would be left out silently.
    const QStringList teile = adresse.split(QLatin1Char('.'));
    // split keeps empty parts, so "1.2.3." counts four parts and then fails on the empty last one.
    if (teile.size() != 4)
        return Grund(QT_TRANSLATE_NOOP("ZAVDateiformat", "Adresse ungültig: \"%1\""), Gekuerzt(adresse));
    for (const QString& t : teile) {
        bool ok = false;
        const int n = t.toInt(&ok);
        // The leading-digit test refuses signs such as "+1" or "-0" that the number parse alone
        // could accept. With three characters at most, "010" passes as 10, "0010" fails, and "256"
        // fails the range.
        if (!ok || t.isEmpty() || t.size() > 3 || !t.at(0).isDigit() || n < 0 || n > 255)
            return Grund(QT_TRANSLATE_NOOP("ZAVDateiformat", "Adresse ungültig: \"%1\""), Gekuerzt(adresse));
    }
    return QString();
}

QString ZAVBackupPruefen(const ZAVBackupWerte& w)
{
    using namespace ZAVDateiGrenzen;
    // Checks run in a fixed order and the first failure is returned: gas slots, active gas, bit
    // rate, node id, the three addresses, base flow, pressure, language, password.
    for (int slot = 0; slot < ZAVDateiSlots; ++slot) {
        const ZAVDateiGasart& g = w.gasarten[slot];
        const QString abschnitt = ZAVGasartAbschnitt(slot);
        // Uses the default limit, the length the link carries, so names the regulator reported
        // longer than the prompt allows still pass.
        QString f = ZAVGasnamePruefen(g.name);
        if (!f.isEmpty())
            return Ort(abschnitt, kName) + f;
        f = ZAVGasfaktorPruefen(g.faktor);
        if (!f.isEmpty())
            return Ort(abschnitt, kFaktor) + f;
    }
    // Generic so that int and double values share one message. A pressure of 2.5 reads
    // "Gaseinstellungen/Staudruck: 2.5 außerhalb von 0.2..2".
    const auto bereich = [](const QString& abschnitt, const char* schluessel, auto wert, auto min, auto max) {
        return Ort(abschnitt, QString::fromLatin1(schluessel))
               + Grund(QT_TRANSLATE_NOOP("ZAVDateiformat", "%1 außerhalb von %2..%3"), QString::number(wert))
                     .arg(min)
                     .arg(max);
    };
    // The active gas is a zero-based slot, so 0..9 with ten slots.
    if (w.aktiveGasart < 0 || w.aktiveGasart >= ZAVDateiSlots)
        return bereich(kGaseinstellungen, "Gasart", w.aktiveGasart, 0, ZAVDateiSlots - 1);
    // The setters leave out a baud index or a language they do not know: refused here instead,
    // so that the file is restored whole or not at all.
    if (w.canBaudrate < CanBaudrateMin || w.canBaudrate > CanBaudrateMax)
        return bereich(kVerbindung, "CAN_Baudrate", w.canBaudrate, CanBaudrateMin, CanBaudrateMax);
    if (w.canNodeId < NodeIdMin || w.canNodeId > NodeIdMax)
        return bereich(kVerbindung, "CAN_NodeID", w.canNodeId, NodeIdMin, NodeIdMax);
    const std::pair<const char*, const QString*> adressen[] = {
        {"IP-Adresse", &w.ip}, {"Subnetzmaske", &w.subnetzmaske}, {"Gateway", &w.gateway}};
    for (const auto& [schluessel, adresse] : adressen) {
        const QString f = ZAVAdressePruefen(*adresse);
        if (!f.isEmpty())
            return Ort(kVerbindung, QString::fromLatin1(schluessel)) + f;
    }
    if (w.basisfluss < BasisflussMin || w.basisfluss > BasisflussMax)
        return bereich(kGaseinstellungen, "Basisfluss", w.basisfluss, BasisflussMin, BasisflussMax);
    // NaN fails both comparisons and would pass the range test alone, so isfinite comes first. The
    // 1e-9 slack lets a value a rounding step beyond a bound still count as inside.
    if (!std::isfinite(w.ausgangsstaudruck) || w.ausgangsstaudruck < StaudruckMin - 1e-9
        || w.ausgangsstaudruck > StaudruckMax + 1e-9)
        return bereich(kGaseinstellungen, "Staudruck", w.ausgangsstaudruck, StaudruckMin, StaudruckMax);
    // The set pressure goes out in tenths of a bar: anything finer would be rounded away.
    const long double zehntel = static_cast<long double>(w.ausgangsstaudruck) * 10.0L;
    // 1.5 gives 15 and passes; 1.25 gives 12.5 and fails. 0.3 gives a value a hair above 3, which
    // is inside the 1e-6 tolerance.
    if (std::fabs(zehntel - std::nearbyint(zehntel)) > 1e-6L)
        return Ort(kGaseinstellungen, QStringLiteral("Staudruck"))
               + Grund(QT_TRANSLATE_NOOP("ZAVDateiformat", "%1 nicht in Zehntel bar"),
                       QString::number(w.ausgangsstaudruck));
    if (!ZAVDateiGrenzen::SpracheBekannt(w.geraetesprache))
        return Ort(kEinstellungen, QStringLiteral("Sprache"))
               + Grund(QT_TRANSLATE_NOOP("ZAVDateiformat", "Sprache %1 kennt das Gerät nicht (1, 2 oder 5)"),
                       QString::number(w.geraetesprache));
    // The value itself stays out of the notice: it is the device password.
    if (w.geraetepasswort < PasswortMin || w.geraetepasswort > PasswortMax)
        return Ort(kEinstellungen, QStringLiteral("EPW"))
               + Text(QT_TRANSLATE_NOOP("ZAVDateiformat", "Gerätepasswort außerhalb des Bereichs"));
    return QString();
}

// First the gas slots, then Verbindung, Gaseinstellungen and Einstellungen in that order. Each
// later check runs only while f is still empty, so the first problem in the whole file is the one
// returned.
QString ZAVBackupVollstaendig(const TIniDatei& ini)
{
    QString f = ZAVGasdateiVollstaendig(ini);
    if (f.isEmpty())
        f = Fehlend(ini, kVerbindung,
                    {{"CAN_Baudrate", Art::Ganzzahl}, {"CAN_NodeID", Art::Ganzzahl}, {"DHCP", Art::Schalter},
                     {"IP-Adresse", Art::Text}, {"Subnetzmaske", Art::Text}, {"Gateway", Art::Text}});
    if (f.isEmpty())
        f = Fehlend(ini, kGaseinstellungen,
                    {{"Basisfluss", Art::Ganzzahl}, {"Staudruck", Art::Kommazahl}, {"Gasart", Art::Ganzzahl}});
    if (f.isEmpty())
        f = Fehlend(ini, kEinstellungen, {{"Sprache", Art::Ganzzahl}, {"EPW", Art::Ganzzahl}, {"Backlight", Art::Schalter}});
    return f;
}
