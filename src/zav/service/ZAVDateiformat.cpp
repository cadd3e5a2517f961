#include "zav/service/ZAVDateiformat.h"

#include <QStringList>

#include <cmath>

#include "app/IniDatei.h"

namespace {

const QString kName = QStringLiteral("Name");
const QString kFaktor = QStringLiteral("Faktor");
const QString kSichtbar = QStringLiteral("Sichtbar");
const QString kVerbindung = QStringLiteral("Verbindung");
const QString kGaseinstellungen = QStringLiteral("Gaseinstellungen");
const QString kEinstellungen = QStringLiteral("Einstellungen");

QString Grund(const char* text, const QString& wert)
{
    // For logs and tests; the user sees the caller's failure notice.
    return QString::fromUtf8(text).arg(wert);
}

} // namespace

QString ZAVGasartAbschnitt(int slot)
{
    return QStringLiteral("Gasart") + QString::number(slot + 1);
}

void ZAVGasartenSchreiben(TIniDatei& ini, const std::array<ZAVDateiGasart, ZAVDateiSlots>& tabelle)
{
    for (int slot = 0; slot < ZAVDateiSlots; ++slot) {
        const QString s = ZAVGasartAbschnitt(slot);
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
    g.faktor = ini.ReadInteger(s, kFaktor, 1000);
    g.sichtbar = ini.ReadBool(s, kSichtbar, false);
    return g;
}

void ZAVBackupSchreiben(TIniDatei& ini, const ZAVBackupWerte& w)
{
    for (int slot = 0; slot < ZAVDateiSlots; ++slot) {
        const QString s = ZAVGasartAbschnitt(slot);
        QString name = w.gasarten[slot].name;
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
    ZAVBackupWerte w = aktuell;
    for (int slot = 0; slot < ZAVDateiSlots; ++slot) {
        const QString s = ZAVGasartAbschnitt(slot);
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
    w.geraetepasswort = epw / 7;
    w.beleuchtung = ini.ReadBool(kEinstellungen, QStringLiteral("Backlight"), aktuell.beleuchtung);
    return w;
}

QString ZAVGasnamePruefen(const QString& name)
{
    // Checked before anything else: a name of megabytes is not scanned further.
    if (name.size() > ZAVDateiGrenzen::GasnameMaxLaenge)
        return Grund("Gasname zu lang: %1 Zeichen", QString::number(name.size()));
    // "gn s " with nothing readable after it: the poll could not read the name back.
    if (name.trimmed().isEmpty())
        return QStringLiteral("Gasname leer");
    for (const QChar c : name) {
        // A control character would end or corrupt the request line.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QStringLiteral("Gasname mit Steuerzeichen");
        // The line goes out as Latin-1: anything beyond it would arrive as "?".
        if (c.unicode() > 0xFF)
            return Grund("Gasname mit Zeichen außerhalb von Latin-1: %1", name);
    }
    // The reply parser takes any line holding " err <n>" for an error reply.
    if (name.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String("err")))
        return Grund("Gasname mit dem Wort \"err\": %1", name);
    return QString();
}

QString ZAVGasfaktorPruefen(int faktor)
{
    if (faktor < ZAVDateiGrenzen::FaktorMin || faktor > ZAVDateiGrenzen::FaktorMax)
        return Grund("Gasfaktor außerhalb des Bereichs: %1", QString::number(faktor));
    return QString();
}

QString ZAVAdressePruefen(const QString& adresse)
{
    const QStringList teile = adresse.split(QLatin1Char('.'));
    if (teile.size() != 4)
        return QString(); // nothing is sent for it
    for (const QString& t : teile) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok || t.isEmpty() || t.size() > 3 || !t.at(0).isDigit() || n < 0 || n > 255)
            return Grund("Adresse ungültig: %1", adresse);
    }
    return QString();
}

QString ZAVBackupPruefen(const ZAVBackupWerte& w)
{
    using namespace ZAVDateiGrenzen;
    for (const ZAVDateiGasart& g : w.gasarten) {
        QString f = ZAVGasnamePruefen(g.name);
        if (f.isEmpty())
            f = ZAVGasfaktorPruefen(g.faktor);
        if (!f.isEmpty())
            return f;
    }
    if (w.aktiveGasart < 0 || w.aktiveGasart >= ZAVDateiSlots)
        return Grund("Gasart außerhalb des Bereichs: %1", QString::number(w.aktiveGasart));
    if (w.canNodeId < NodeIdMin || w.canNodeId > NodeIdMax)
        return Grund("CANopen-ID außerhalb des Bereichs: %1", QString::number(w.canNodeId));
    for (const QString& a : {w.ip, w.subnetzmaske, w.gateway}) {
        const QString f = ZAVAdressePruefen(a);
        if (!f.isEmpty())
            return f;
    }
    if (w.basisfluss < BasisflussMin || w.basisfluss > BasisflussMax)
        return Grund("Basisfluss außerhalb des Bereichs: %1", QString::number(w.basisfluss));
    if (!std::isfinite(w.ausgangsstaudruck) || w.ausgangsstaudruck < StaudruckMin - 1e-9
        || w.ausgangsstaudruck > StaudruckMax + 1e-9)
        return Grund("Staudruck außerhalb des Bereichs: %1", QString::number(w.ausgangsstaudruck));
    if (w.geraetepasswort < PasswortMin || w.geraetepasswort > PasswortMax)
        return QStringLiteral("Gerätepasswort außerhalb des Bereichs");
    return QString();
}
