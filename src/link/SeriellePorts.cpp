/*
 * Maps port numbers to serial device nodes. Numbers below ErsteByIdNummer name kernel nodes by
 * fixed blocks, and higher numbers are hashed from the names in /dev/serial/by-id. A KTS_PORT_<n>
 * environment variable overrides either. Zuordnung lists what exists now, VerfuegbareNummern keeps
 * the entries that open, Oeffnen sets up a port by number, and Fehlergrund turns a failed open
 * into a translated reason. The by-id mapping is rebuilt from the directory on every call, so a
 * number can resolve differently once adapters come or go.
 */
#include "link/SeriellePorts.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SeriellePorts {

namespace {

const char* const ByIdOrdner = "/dev/serial/by-id";
// Count of numbers from ErsteByIdNummer up to HoechsteNummer inclusive; each by-id name takes one
// of these slots.
constexpr int ByIdPlaetze = HoechsteNummer - ErsteByIdNummer + 1;

struct Block
{
    int erste;
    int letzte;
    const char* name;
};

// Each block maps a range of numbers onto a device prefix, counting from 0: number 50 lies in
// 49..72 and becomes /dev/ttyUSB1, and number 1 becomes /dev/ttyS0.
constexpr Block KernelBloecke[] = {
    {1, 32, "/dev/ttyS"},
    {33, 48, "/dev/ttyAMA"},
    {49, 72, "/dev/ttyUSB"},
    {73, 99, "/dev/ttyACM"},
};

// Callers mark their texts with QT_TRANSLATE_NOOP("SeriellePorts", ...), so lupdate finds them.
QString Tr(const char* text)
{
    return QCoreApplication::translate("SeriellePorts", text);
}

QString Ueberschreibung(int nummer)
{
    // An unset or empty variable means no override for this number.
    const QByteArray wert = qgetenv(QByteArray("KTS_PORT_") + QByteArray::number(nummer));
    if (wert.isEmpty())
        return {};
    const QString pfad = QString::fromLocal8Bit(wert);
    // A value without a leading slash is taken below /dev, so "ttyUSB3" becomes /dev/ttyUSB3.
    return pfad.startsWith(QLatin1Char('/')) ? pfad : QStringLiteral("/dev/") + pfad;
}

QString KernelGeraet(int nummer)
{
    for (const Block& b : KernelBloecke)
        if (nummer >= b.erste && nummer <= b.letzte)
            return QLatin1String(b.name) + QString::number(nummer - b.erste);
    // Numbers outside every block, the by-id range included, name no kernel node.
    return {};
}

// Name below /dev, as Linux users name their ports.
QString NameUnterDev(const QString& pfad)
{
    static const QString dev = QStringLiteral("/dev/");
    // Paths outside /dev are returned whole.
    return pfad.startsWith(dev) ? pfad.mid(dev.size()) : pfad;
}

QString Kanonisch(const QString& pfad)
{
    // canonicalFilePath resolves links and is empty for a file that does not exist; the path is
    // then kept as given, so comparisons still work for missing nodes.
    const QString k = QFileInfo(pfad).canonicalFilePath();
    return k.isEmpty() ? pfad : k;
}

} // namespace

int ByIdNummer(const QString& byIdName)
{
    // 32-bit FNV-1a over the UTF-8 bytes of the name: the same adapter name always hashes to the
    // same slot.
    quint32 h = 2166136261u;
    for (const char c : byIdName.toUtf8()) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return ErsteByIdNummer + int(h % ByIdPlaetze);
}

QList<SeriellerPort> ByIdZuordnung(const QString& byIdOrdner)
{
    QDir ordner(byIdOrdner);
    QStringList namen = ordner.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    std::sort(namen.begin(), namen.end()); // byte order, independent of the locale
    bool belegt[ByIdPlaetze] = {};
    QList<SeriellerPort> ports;
    for (const QString& name : namen) {
        // Linear probing: a name whose slot is taken moves to the next free one, wrapping around.
        // Names earlier in sorted order win, so a new adapter with a colliding hash and a smaller
        // name can move another adapter's number.
        int platz = ByIdNummer(name) - ErsteByIdNummer;
        int versuche = 0;
        while (belegt[platz] && versuche < ByIdPlaetze) {
            platz = (platz + 1) % ByIdPlaetze;
            ++versuche;
        }
        if (versuche == ByIdPlaetze)
            break; // more than 156 adapters: the rest get no number
        belegt[platz] = true;
        const QString link = ordner.absoluteFilePath(name);
        // The by-id link itself is the device; its display name is the kernel node it points to.
        ports.append({ErsteByIdNummer + platz, link, NameUnterDev(Kanonisch(link))});
    }
    // Probing assigns numbers in name order, so the list is sorted by number afterwards.
    std::sort(ports.begin(), ports.end(),
              [](const SeriellerPort& a, const SeriellerPort& b) { return a.nummer < b.nummer; });
    return ports;
}

QString Geraet(int nummer)
{
    if (nummer < 1 || nummer > HoechsteNummer)
        return {};
    const QString ueberschrieben = Ueberschreibung(nummer);
    if (!ueberschrieben.isEmpty())
        return ueberschrieben;
    // Kernel numbers are mapped without checking that the node exists.
    if (nummer < ErsteByIdNummer)
        return KernelGeraet(nummer);
    for (const SeriellerPort& p : ByIdZuordnung(QLatin1String(ByIdOrdner)))
        if (p.nummer == nummer)
            return p.geraet;
    return {};
}

QString Anzeigename(int nummer)
{
    const QString geraet = Geraet(nummer);
    if (geraet.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("SeriellePorts", "Nr. %1")).arg(nummer);
    // An override is shown as configured, any other device by its resolved node, so a by-id link
    // shows as ttyUSB0, for example.
    if (!Ueberschreibung(nummer).isEmpty())
        return NameUnterDev(geraet);
    return NameUnterDev(Kanonisch(geraet));
}

QString Kurzname(const QString& anzeigename)
{
    // Keeps the last path part, or the last two when the last is a number: "pts/3" stays "pts/3",
    // while "serial/by-id/usb-x" becomes "usb-x".
    const QStringList teile = anzeigename.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (teile.size() < 2)
        return anzeigename;
    bool zahl = false;
    teile.last().toInt(&zahl);
    return zahl ? teile.at(teile.size() - 2) + QLatin1Char('/') + teile.last() : teile.last();
}

QList<SeriellerPort> Zuordnung()
{
    QList<SeriellerPort> ports;
    QSet<QString> erreicht;
    auto aufnehmen = [&](const SeriellerPort& p) {
        ports.append(p);
        erreicht.insert(Kanonisch(p.geraet));
    };

    // Overrides first: a number the environment names never appears under another device.
    QSet<int> ueberschrieben;
    for (int n = 1; n <= HoechsteNummer; ++n) {
        const QString pfad = Ueberschreibung(n);
        if (pfad.isEmpty())
            continue;
        // The number is reserved even when the overriding path does not exist, so no other source
        // can claim it.
        ueberschrieben.insert(n);
        if (QFileInfo::exists(pfad))
            aufnehmen({n, pfad, NameUnterDev(pfad)});
    }
    // The set of reached nodes keeps one device from appearing twice: a node listed through its
    // by-id link is not listed again under its kernel number.
    for (const SeriellerPort& p : ByIdZuordnung(QLatin1String(ByIdOrdner)))
        if (!ueberschrieben.contains(p.nummer) && !erreicht.contains(Kanonisch(p.geraet)))
            aufnehmen(p);
    for (int n = 1; n < ErsteByIdNummer; ++n) {
        if (ueberschrieben.contains(n))
            continue;
        const QString pfad = KernelGeraet(n);
        if (QFileInfo::exists(pfad) && !erreicht.contains(Kanonisch(pfad)))
            aufnehmen({n, pfad, NameUnterDev(pfad)});
    }
    std::sort(ports.begin(), ports.end(),
              [](const SeriellerPort& a, const SeriellerPort& b) { return a.nummer < b.nummer; });
    return ports;
}

QList<int> VerfuegbareNummern(const QString& eigenesGeraet)
{
    const QString eigenes = eigenesGeraet.isEmpty() ? QString() : Kanonisch(eigenesGeraet);
    QList<int> nummern;
    for (const SeriellerPort& p : Zuordnung()) {
        const QString geraet = Kanonisch(p.geraet);
        // The device the caller already holds is listed without a test open.
        if (!eigenes.isEmpty() && geraet == eigenes) {
            nummern.append(p.nummer);
            continue;
        }
        QSerialPort port;
        port.setPortName(geraet);
        // Every other device is opened read-write and closed again; one that fails to open (busy,
        // no permission) is left out.
        if (port.open(QIODevice::ReadWrite)) {
            port.close();
            nummern.append(p.nummer);
        }
    }
    return nummern;
}

QString Fehlergrund(int nummer, const QString& geraet, QSerialPort::SerialPortError fehler,
                    const QString& systemtext)
{
    if (geraet.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("SeriellePorts",
                                    "Schnittstelle Nr. %1 ist keinem Gerät zugeordnet (Adapter nicht angeschlossen?)"))
            .arg(nummer);
    const QString name = NameUnterDev(geraet);
    struct stat info {};
    // stat also fills info, whose group is used for the permission message below.
    if (fehler == QSerialPort::DeviceNotFoundError || ::stat(QFile::encodeName(geraet).constData(), &info) != 0)
        return Tr(QT_TRANSLATE_NOOP("SeriellePorts", "%1 ist nicht vorhanden")).arg(name);
    if (fehler == QSerialPort::PermissionError) {
        // When access reports EACCES, the user lacks rights; any other permission error is
        // reported as the device being in use.
        if (::access(QFile::encodeName(geraet).constData(), R_OK | W_OK) != 0 && errno == EACCES) {
            QString gruppe = QStringLiteral("dialout");
            // The node's own group is named unless it is unknown or the root group; dialout is the
            // default.
            if (const group* g = ::getgrgid(info.st_gid); g && g->gr_name && info.st_gid != 0)
                gruppe = QString::fromLocal8Bit(g->gr_name);
            return Tr(QT_TRANSLATE_NOOP("SeriellePorts",
                                        "Keine Berechtigung für %1: Zugriff haben Mitglieder der Gruppe \"%2\" "
                                        "(sudo usermod -aG %2 <Benutzer>, danach neu anmelden)"))
                .arg(name, gruppe);
        }
        return Tr(QT_TRANSLATE_NOOP("SeriellePorts", "%1 wird bereits von einem anderen Programm benutzt")).arg(name);
    }
    // Other errors show the device name with the system's own text.
    return name + QStringLiteral(": ") + systemtext;
}

bool Oeffnen(QSerialPort& port, int nummer, qint32 baudrate, QString* grund)
{
    const QString geraet = Geraet(nummer);
    if (geraet.isEmpty()) {
        if (grund)
            *grund = Fehlergrund(nummer, geraet, QSerialPort::DeviceNotFoundError, QString());
        return false;
    }
    if (port.isOpen())
        port.close();
    // The real node, so that the lock file is the same whichever name reached it.
    port.setPortName(Kanonisch(geraet));
    // Always 8 data bits, no parity, one stop bit and no flow control; only the baud rate varies.
    port.setBaudRate(baudrate);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (port.open(QIODevice::ReadWrite))
        return true;
    if (grund)
        *grund = Fehlergrund(nummer, geraet, port.error(), port.errorString());
    return false;
}

} // namespace SeriellePorts
