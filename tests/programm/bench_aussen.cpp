// What the technician waits for, measured from outside the installed program as a user gets it:
// the program runs on an X server of its own (Xvfb, 800 x 480), the regulator simulator in a
// process of its own, and the benchmark drives it with taps and keys only (XTest), watches the
// screen (Damage, XGetImage) and the disk, and reads the process from /proc.
//
// Each round, against awk summing three columns of the same 24 h log:
//  - Log Laden: from the Return key in the file dialog to the last drawing of the two charts;
//  - Log Speichern (after a short recording renamed to the 24 h log): from the tap to the PDF on
//    disk, and to the last drawing of the charts;
//  - the process's memory, CPU time in the round, threads, and the load average.
// The program of the rounds has shown a short log before the first of them. A technician waits
// longest for the first log a freshly started program loads, so that is timed on its own before:
// the program started afresh (--frisch N times), led to page 40, and the 24 h log its first load.
//
// --aufzeichnung S: a recording of S seconds over a serial line (a pseudo-terminal) instead, with
// the program's CPU and the samples per second written to the log.
//
// Usage (install first: cmake --install build --prefix DIR):
//   bench_aussen --programm DIR/bin/kelmor-tuvask-service [--runden N] [--frisch N] [--ordner DIR]
//                [--bilder DIR] [--sim PATH] [--display-vorhanden] [--aufzeichnung S]

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "BenchUmgebung.h"
#include "zav/monitoring/BenchLogdatei.h"

#include "XBildschirm.h" // last: Xlib's macros

namespace {

using Uhr = XBildschirm::Uhr;

double Sekunden(Uhr::time_point von, Uhr::time_point bis)
{
    return std::chrono::duration<double>(bis - von).count();
}

// ---- the page layout at 800 x 480 ----------------------------------------------------------

// The monitoring page's tile row: 100 px tiles 6 px apart from the top, centred after the
// 206 px file-name tile; under it the value line (20 px) and the two charts sharing the rest.
constexpr int KachelOben = 6, KachelGroesse = 100, Abstand = 6, DateinameBreite = 206, WerteHoehe = 20;
constexpr int ReiheLinks = (800 - 30 - DateinameBreite - 5 * KachelGroesse) / 2;

QPoint ReihenKachel(int stelle) // 0 file name, 1 start/stop, 2 report, 3 load, 4 settings, 5 home
{
    const int x = stelle == 0 ? ReiheLinks + DateinameBreite / 2
                              : ReiheLinks + DateinameBreite + Abstand + (stelle - 1) * (KachelGroesse + Abstand)
                                    + KachelGroesse / 2;
    return {x, KachelOben + KachelGroesse / 2};
}

const QPoint Dateiname = ReihenKachel(0), LogStartStop = ReihenKachel(1), LogSpeichern = ReihenKachel(2),
             LogLaden = ReihenKachel(3);

constexpr int DiagrammOben = KachelOben + KachelGroesse + Abstand + WerteHoehe;
constexpr int DiagrammHoehe = (480 - DiagrammOben) / 2;
const QRect ChartStrom(0, DiagrammOben, 800, DiagrammHoehe);
const QRect ChartGas(0, DiagrammOben + DiagrammHoehe, 800, DiagrammHoehe);

// The 4 x 3 grid of the other pages: 102 px columns from x 79, 123 px rows from y 95.
QPoint Raster(int spalte, int zeile)
{
    return {79 + spalte * 108 + 51, 95 + zeile * 123 + 58};
}
const QPoint MonitoringKachel(400, 276);
// The first button of a notice or question (OK, Ja).
const QPoint HinweisJa(130, 274);

// ---- what the screen shows ------------------------------------------------------------------

bool Weiss(QRgb p) { return qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250; }
bool Schwarz(QRgb p) { return qRed(p) <= 10 && qGreen(p) <= 10 && qBlue(p) <= 10; }

// Dark pixels in the icon area of a tile of the monitoring row: a greyed tile shows no icon.
int SymbolPunkte(const QImage& b, QPoint kachel)
{
    int n = 0;
    for (int y = kachel.y() - 38; y < kachel.y() + 18; ++y)
        for (int x = kachel.x() - 30; x < kachel.x() + 30; ++x)
            n += qGray(b.pixel(x, y)) < 90;
    return n;
}
bool KachelAktiv(const QImage& b, QPoint kachel) { return SymbolPunkte(b, kachel) > 80; }

// The monitoring page covers the window: light tiles on black at the top (white, or grey under
// the pointer), white charts; the notice panel (wait banner, questions) and the other pages show
// the black banner there.
bool MonitoringSeite(const QImage& b)
{
    return !b.isNull() && Schwarz(b.pixel(3, 60)) && qGray(b.pixel(Dateiname.x(), 9)) > 180 && Weiss(b.pixel(797, 120))
        && Weiss(b.pixel(3, ChartStrom.top() + 4)) && Weiss(b.pixel(3, ChartGas.bottom() - 4));
}

// The pages of the shell: the accent line under the banner, black page title area.
bool ShellSeite(const QImage& b)
{
    if (b.isNull())
        return false;
    const QRgb linie = b.pixel(400, 61);
    return qRed(linie) > 150 && qGreen(linie) < 60 && Schwarz(b.pixel(5, 80));
}

// A tile of the grid is white (active) or shows its caption greyed; the grey fillers are grey.
bool RasterKachelWeiss(const QImage& b, int spalte, int zeile)
{
    const QPoint p = Raster(spalte, zeile);
    return Weiss(b.pixel(p.x() - 45, p.y() - 52));
}

// ---- the process from /proc -----------------------------------------------------------------

struct Prozesswerte
{
    long VmHWM = -1, VmRSS = -1; // KiB
    double Utime = 0, Stime = 0; // s, the whole process (ended threads included)
    int Threads = 0;
};

QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Prozesswerte ProzessLesen(qint64 pid)
{
    Prozesswerte w;
    const QString ordner = QStringLiteral("/proc/%1").arg(pid);
    for (const QByteArray& z : Lesen(ordner + QStringLiteral("/status")).split('\n')) {
        if (z.startsWith("VmHWM:"))
            w.VmHWM = z.mid(6).trimmed().split(' ').value(0).toLong();
        else if (z.startsWith("VmRSS:"))
            w.VmRSS = z.mid(6).trimmed().split(' ').value(0).toLong();
    }
    // Fields after the command name in parentheses (which may hold blanks): utime is the 14th
    // field of the line, stime the 15th.
    const QByteArray stat = Lesen(ordner + QStringLiteral("/stat"));
    const QList<QByteArray> f = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double takt = double(sysconf(_SC_CLK_TCK));
    w.Utime = f.value(11).toDouble() / takt;
    w.Stime = f.value(12).toDouble() / takt;
    w.Threads = QDir(ordner + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    return w;
}

// CPU of the threads alive now (from each /proc/<pid>/task/*/stat), to set against the whole.
double ThreadsCpu(qint64 pid)
{
    const QString ordner = QStringLiteral("/proc/%1/task").arg(pid);
    double summe = 0;
    for (const QString& t : QDir(ordner).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray stat = Lesen(ordner + QLatin1Char('/') + t + QStringLiteral("/stat"));
        const QList<QByteArray> f = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        summe += f.value(11).toDouble() + f.value(12).toDouble();
    }
    return summe / double(sysconf(_SC_CLK_TCK));
}

QByteArray Last()
{
    return Lesen(QStringLiteral("/proc/loadavg")).split(' ').mid(0, 3).join(' ');
}

// ---- the disk ---------------------------------------------------------------------------------

// Notes from a thread of its own when a file of the given name is complete in the folder. The
// program saves through QSaveFile: the name appears only with the whole content, by a rename
// (moved in) or by linking an unnamed temporary file (created). A file written under its own name
// is complete when closed after writing, which comes later and then counts instead.
class Dateiwaechter
{
public:
    Dateiwaechter(const QString& ordner, const QString& name)
        : m_name(QFile::encodeName(name))
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(ordner).constData(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE);
        m_thread = std::thread([this] { Laufen(); });
    }
    ~Dateiwaechter()
    {
        m_ende = true;
        m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool Gesehen() const { return m_gesehen.load(); }
    // The last event of the name; valid once Gesehen()
    Uhr::time_point Zeit()
    {
        std::lock_guard<std::mutex> sperre(m_mutex);
        return m_zeit;
    }

private:
    void Laufen()
    {
        alignas(inotify_event) char puffer[4096];
        pollfd p{m_fd, POLLIN, 0};
        while (!m_ende.load() && m_fd >= 0) {
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(m_fd, puffer, sizeof puffer);
            const Uhr::time_point jetzt = Uhr::now();
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
                if (e->len && m_name == e->name) {
                    std::lock_guard<std::mutex> sperre(m_mutex);
                    m_zeit = jetzt;
                    m_gesehen = true;
                }
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }
    QByteArray m_name;
    int m_fd = -1;
    std::atomic<bool> m_ende{false}, m_gesehen{false};
    std::mutex m_mutex;
    Uhr::time_point m_zeit;
    std::thread m_thread;
};

// ---- the run ----------------------------------------------------------------------------------

struct Optionen
{
    QString Programm, Sim, Ordner, Bilder;
    int Runden = 10;
    int Frisch = 10; // fresh starts, each timed at its first Log Laden
    bool DisplayVorhanden = false;
    int Aufzeichnung = 0; // seconds; 0: the log-viewer rounds
};

class Lauf
{
public:
    explicit Lauf(const Optionen& o)
        : m_o(o)
    {
    }
    ~Lauf() { Beenden(); }
    int Ausfuehren();

private:
    bool Fehler(const QString& text)
    {
        std::fprintf(stderr, "bench_aussen: %s\n", qPrintable(text));
        Bild(QStringLiteral("fehler"));
        return false;
    }
    void Hinweis(const QString& text)
    {
        std::printf("%s\n", qPrintable(text));
        std::fflush(stdout);
    }

    bool XStarten();
    bool SimStarten(bool seriell);
    bool ProgrammStarten(bool seriell);
    bool Einstellungen(bool seriell);
    bool ZurMonitoringSeite(bool seriell);
    void ProgrammEnden();
    void Beenden();

    // Screen helpers: a fresh picture; a step that waits until the screen shows what it should.
    QImage Schirm() const { return m_x.Bild(); }
    void Bild(const QString& name)
    {
        if (m_o.Bilder.isEmpty() || !m_xBereit)
            return;
        QDir().mkpath(m_o.Bilder);
        Schirm().save(QDir(m_o.Bilder).filePath(QStringLiteral("%1_%2.png").arg(++m_bildNummer, 2, 10, QLatin1Char('0')).arg(name)));
    }
    bool Warten(const std::function<bool(const QImage&)>& ziel, int frist_ms = 15000);
    // A tap that must lead to `ziel`; tapped again (and counted) when the screen did not change
    // to it, as a user taps again on a tile that did not react.
    bool Schritt(const QString& name, QPoint wo, const std::function<bool(const QImage&)>& ziel, int frist_ms = 15000);

    bool DialogOffen() const { return m_x.FensterVon(m_programm.processId()).size() > 1; }

    struct Zeichnung
    {
        bool Ok = false;
        double Sekunden = -1; // to the last chart drawing
    };
    // From t0 until the charts are quiet for 1.5 s with the page back on screen: the time of the
    // last damage in the chart rectangles.
    Zeichnung ChartsAbwarten(Uhr::time_point t0, int frist_ms = 180000);

    bool Laden(const QString& datei, double* sekunden);
    bool KurzeAufzeichnung(const QString& name);
    bool Umbenennen(const QString& name, bool berichtAktiv);
    QString NeuerName() const;
    bool LogUnberuehrt();
    bool Bericht(double* pdf, double* charts);

    int ErsteLadungen();
    int Runden();
    int Aufzeichnung();

    Optionen m_o;
    QTemporaryDir m_temp;
    QString m_ordner, m_datei24h, m_dateiKurz, m_passwort;
    qint64 m_groesse24h = 0;
    QDateTime m_zeit24h;
    QProcess m_xvfb, m_sim, m_programm;
    QByteArray m_display, m_simZeile;
    XBildschirm m_x;
    bool m_xBereit = false;
    int m_bildNummer = 0;
    int m_wiederholungen = 0;
    int m_ptyNummer = 3;
    std::vector<double> m_ersteLaden, m_ersteAwk; // of the fresh starts
};

bool Lauf::Warten(const std::function<bool(const QImage&)>& ziel, int frist_ms)
{
    const Uhr::time_point ende = Uhr::now() + std::chrono::milliseconds(frist_ms);
    for (;;) {
        if (ziel(Schirm()))
            return true;
        if (Uhr::now() >= ende || m_programm.state() != QProcess::Running)
            return false;
        m_x.SchadenLesen(Uhr::now() + std::chrono::milliseconds(50), {});
    }
}

bool Lauf::Schritt(const QString& name, QPoint wo, const std::function<bool(const QImage&)>& ziel, int frist_ms)
{
    for (int versuch = 0; versuch < 3; ++versuch) {
        if (versuch) {
            ++m_wiederholungen;
            Hinweis(QStringLiteral("  retry: %1 (tap %2)").arg(name).arg(versuch + 1));
        }
        m_x.Tippen(wo);
        if (Warten(ziel, frist_ms / 3)) {
            Bild(name);
            return true;
        }
    }
    return Fehler(QStringLiteral("step \"%1\" did not arrive").arg(name));
}

bool Lauf::XStarten()
{
    QString grund;
    if (m_o.DisplayVorhanden) {
        m_display = qgetenv("DISPLAY");
        if (m_display.isEmpty() || !m_x.Verbinden(m_display, &grund))
            return Fehler(grund.isEmpty() ? QStringLiteral("DISPLAY is not set") : grund);
        m_xBereit = true;
        return true;
    }
    // A display number nobody uses: no socket and no lock file; Xvfb itself refuses a taken one.
    for (int n = 90; n < 200; ++n) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            continue;
        m_display = ':' + QByteArray::number(n);
        m_xvfb.setProcessChannelMode(QProcess::MergedChannels);
        m_xvfb.setStandardOutputFile(QProcess::nullDevice());
        m_xvfb.start(QStringLiteral("Xvfb"), {QString::fromLatin1(m_display), QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("800x480x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(10000))
            return Fehler(QStringLiteral("cannot start Xvfb (package xvfb)"));
        // Accepting connections: its socket is there and a client gets in.
        const Uhr::time_point frist = Uhr::now() + std::chrono::seconds(20);
        while (Uhr::now() < frist && m_xvfb.state() == QProcess::Running) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) && m_x.Verbinden(m_display, &grund)) {
                m_xBereit = true;
                return true;
            }
            if (!grund.isEmpty() && !grund.startsWith(QLatin1String("cannot open")))
                return Fehler(grund);
            m_xvfb.waitForFinished(100);
        }
        if (m_xvfb.state() == QProcess::Running)
            return Fehler(QStringLiteral("Xvfb %1 accepts no connection").arg(QString::fromLatin1(m_display)));
    }
    return Fehler(QStringLiteral("no free display number"));
}

bool Lauf::SimStarten(bool seriell)
{
    const QStringList argumente = seriell ? QStringList{QStringLiteral("--pty"), QStringLiteral("--steady")}
                                          : QStringList{QStringLiteral("--tcp"), QStringLiteral("--port"), QStringLiteral("0"),
                                                        QStringLiteral("--steady")};
    m_simZeile = ZavSimStarten(m_sim, m_o.Sim, argumente);
    if (!m_simZeile.startsWith(seriell ? "PTY /" : "TCP ") || (!seriell && !m_simZeile.contains(':')))
        return Fehler(QStringLiteral("simulator %1 did not start (%2)").arg(m_o.Sim, QString::fromLatin1(m_simZeile)));
    return true;
}

// What the technician set before: German, the regulator alone, its address, the monitoring folder,
// and a level-1 password of this run (the program hashes it at the start).
bool Lauf::Einstellungen(bool seriell)
{
    const QString ordner = m_temp.filePath(QStringLiteral("config/Kelmor Tuvask Service Software"));
    QDir().mkpath(ordner);
    QString text = QStringLiteral("[Daten]\r\nPWB1=%1\r\nSprache=1\r\n"
                                  "[Module]\r\nLetzteAusf\u00fchrung=2\r\nQYN=0\r\nZAV=1\r\nDWU=0\r\n"
                                  "[ZAV]\r\nZAV2Net=1\r\nCOM=%2\r\nIPAdresse=127.0.0.1\r\nShunttyp=1\r\nMonitoringPfad=%3/\r\n")
                       .arg(m_passwort)
                       .arg(seriell ? m_ptyNummer : 0)
                       .arg(QDir(m_ordner).absolutePath());
    QFile f(ordner + QStringLiteral("/Einstellungen.ini"));
    if (!f.open(QIODevice::WriteOnly) || f.write("\xEF\xBB\xBF" + text.toUtf8()) <= 0)
        return Fehler(QStringLiteral("cannot write the settings"));
    return true;
}

bool Lauf::ProgrammStarten(bool seriell)
{
    for (const char* d : {"home", "config", "data", "cache", "state", "run"})
        QDir().mkpath(m_temp.filePath(QString::fromLatin1(d)));
    QFile::setPermissions(m_temp.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!Einstellungen(seriell))
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* weg : {"QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY", "SESSION_MANAGER", "KTS_ZAV_TCP_PORT"})
        env.remove(QString::fromLatin1(weg));
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), m_temp.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_temp.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_temp.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_temp.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), m_temp.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_temp.filePath(QStringLiteral("run")));
    if (seriell)
        env.insert(QStringLiteral("KTS_PORT_%1").arg(m_ptyNummer), QString::fromLatin1(m_simZeile.mid(4).trimmed()));
    else
        env.insert(QStringLiteral("KTS_ZAV_TCP_PORT"), QString::fromLatin1(m_simZeile.mid(m_simZeile.lastIndexOf(':') + 1)));
    m_programm.setProcessEnvironment(env);
    m_programm.setProcessChannelMode(QProcess::MergedChannels);
    m_programm.setStandardOutputFile(m_temp.filePath(QStringLiteral("programm.log")));
    m_programm.start(m_o.Programm, {});
    if (!m_programm.waitForStarted(10000))
        return Fehler(QStringLiteral("cannot start %1").arg(m_o.Programm));
    // Its window, then the type choice after the splash.
    const Uhr::time_point frist = Uhr::now() + std::chrono::seconds(60);
    while (Uhr::now() < frist && m_programm.state() == QProcess::Running) {
        const QList<XBildschirm::Fenster> f = m_x.FensterVon(m_programm.processId());
        if (!f.isEmpty() && f.first().Bereich == QRect(0, 0, 800, 480))
            break;
        m_x.SchadenLesen(Uhr::now() + std::chrono::milliseconds(50), {});
    }
    if (!Warten([](const QImage& b) { return ShellSeite(b) && RasterKachelWeiss(b, 1, 0); }, 60000))
        return Fehler(QStringLiteral("the program's type choice did not come"));
    Bild(QStringLiteral("typauswahl"));
    return true;
}

bool Lauf::ZurMonitoringSeite(bool seriell)
{
    // Type choice: ZAV2Net, whose home page offers both links.
    if (!Schritt(QStringLiteral("home"), Raster(1, 0),
                 [](const QImage& b) { return ShellSeite(b) && RasterKachelWeiss(b, 3, 2); }))
        return false;
    // Link: the Seriell or the Ethernet tile; linked once the Status tile shows its green lamp.
    if (!Schritt(seriell ? QStringLiteral("verbunden_seriell") : QStringLiteral("verbunden_ethernet"),
                 Raster(seriell ? 2 : 3, 2),
                 [](const QImage& b) {
                     const QRgb lampe = b.pixel(Raster(2, 0) + QPoint(0, -10));
                     return ShellSeite(b) && qGreen(lampe) > 150 && qRed(lampe) < 120 && qBlue(lampe) < 120;
                 },
                 30000))
        return false;
    // Level 1: Benutzerlogin, Einrichter, the password by keys, Return, OK, Home.
    if (!Schritt(QStringLiteral("benutzerlogin"), Raster(1, 2),
                 [](const QImage& b) { return ShellSeite(b) && RasterKachelWeiss(b, 2, 0) && !RasterKachelWeiss(b, 3, 0); }))
        return false;
    const auto eingabe = [](const QImage& b) {
        // The text entry: a white edit line across the window above the on-screen keyboard.
        return Weiss(b.pixel(700, 128)) && Weiss(b.pixel(780, 128)) && !Weiss(b.pixel(5, 300));
    };
    if (!Schritt(QStringLiteral("passwort"), Raster(1, 0), eingabe))
        return false;
    m_x.Schreiben(m_passwort);
    m_x.Taste(XK_Return);
    const auto hinweis = [](const QImage& b) {
        return Weiss(b.pixel(HinweisJa.x(), HinweisJa.y() - 45)) && Schwarz(b.pixel(400, 274)) && Schwarz(b.pixel(5, 300));
    };
    if (!Warten(hinweis))
        return Fehler(QStringLiteral("no answer to the password"));
    Bild(QStringLiteral("passwort_korrekt"));
    // OK: back home, where the Monitoring tile (columns 2 and 3 of row 1) now shows its icon.
    if (!Schritt(QStringLiteral("home_level1"), HinweisJa,
                 [](const QImage& b) { return ShellSeite(b) && KachelAktiv(b, MonitoringKachel); }))
        return false;
    // Monitoring: the folder question (Ja), the shunt page (slot 2), page 40.
    if (!Schritt(QStringLiteral("ordnerfrage"), MonitoringKachel, hinweis))
        return false;
    if (!Schritt(QStringLiteral("shunttyp"), HinweisJa,
                 [](const QImage& b) { return ShellSeite(b) && RasterKachelWeiss(b, 0, 0) && !RasterKachelWeiss(b, 3, 0); }))
        return false;
    if (!Schritt(QStringLiteral("monitoring"), Raster(1, 0),
                 [](const QImage& b) { return MonitoringSeite(b) && KachelAktiv(b, LogStartStop) && KachelAktiv(b, LogLaden); }))
        return false;
    return true;
}

void ProzessEnden(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

void Lauf::ProgrammEnden() { ProzessEnden(m_programm); }

void Lauf::Beenden()
{
    m_xBereit = false;
    m_x.Trennen(); // before its server goes
    for (QProcess* p : {&m_programm, &m_sim, &m_xvfb})
        ProzessEnden(*p);
}

Lauf::Zeichnung Lauf::ChartsAbwarten(Uhr::time_point t0, int frist_ms)
{
    Zeichnung z;
    Uhr::time_point letzte = t0, ruhigSeit = t0;
    bool chartGesehen = false;
    Uhr::time_point naechstePruefung = Uhr::now();
    const Uhr::time_point ende = t0 + std::chrono::milliseconds(frist_ms);
    bool seiteDa = false;
    m_x.SchadenLesen(
        ende,
        [&](const XBildschirm::Schaden& s) {
            if (s.Zeit < t0)
                return;
            ruhigSeit = s.Zeit;
            if (s.Bereich.intersects(ChartStrom) || s.Bereich.intersects(ChartGas)) {
                letzte = s.Zeit;
                chartGesehen = true;
                seiteDa = false; // to be seen again after this drawing
            }
        },
        [&] {
            const Uhr::time_point jetzt = Uhr::now();
            // The screen is looked at in a pause of the drawing, so reading it delays no damage
            // report that counts; at least once a second all the same.
            if (jetzt < naechstePruefung
                || (jetzt - ruhigSeit < std::chrono::milliseconds(100) && jetzt - naechstePruefung < std::chrono::seconds(1)))
                return false;
            naechstePruefung = jetzt + std::chrono::milliseconds(100);
            if (!seiteDa)
                seiteDa = !DialogOffen() && MonitoringSeite(Schirm());
            return seiteDa && chartGesehen && jetzt - letzte >= std::chrono::milliseconds(1500);
        });
    z.Ok = seiteDa && chartGesehen && Uhr::now() - letzte >= std::chrono::milliseconds(1500);
    z.Sekunden = Sekunden(t0, letzte);
    return z;
}

// Log Laden: the tile, the dialog, the file name by keys; timed from the Return key.
bool Lauf::Laden(const QString& datei, double* sekunden)
{
    *sekunden = -1;
    bool dialog = false;
    for (int versuch = 0; versuch < 3 && !dialog; ++versuch) {
        if (versuch) {
            ++m_wiederholungen;
            Hinweis(QStringLiteral("  retry: Log Laden (tap %1)").arg(versuch + 1));
        }
        m_x.Tippen(LogLaden);
        const Uhr::time_point frist = Uhr::now() + std::chrono::seconds(10);
        while (!(dialog = DialogOffen()) && Uhr::now() < frist)
            m_x.SchadenLesen(Uhr::now() + std::chrono::milliseconds(20), {});
    }
    if (!dialog)
        return Fehler(QStringLiteral("the file dialog did not open"));
    // Its name field has the keys once the dialog is painted and still.
    Uhr::time_point still = Uhr::now();
    m_x.SchadenLesen(Uhr::now() + std::chrono::seconds(10), [&](const XBildschirm::Schaden& s) { still = s.Zeit; },
                     [&] { return Uhr::now() - still > std::chrono::milliseconds(300); });
    m_x.Schreiben(datei);
    still = Uhr::now();
    m_x.SchadenLesen(Uhr::now() + std::chrono::seconds(10), [&](const XBildschirm::Schaden& s) { still = s.Zeit; },
                     [&] { return Uhr::now() - still > std::chrono::milliseconds(300); });
    Bild(QStringLiteral("dialog"));
    Uhr::time_point t0;
    m_x.Taste(XK_Return, [&] {
        m_x.SchadenVerwerfen();
        t0 = Uhr::now();
    });
    const Zeichnung z = ChartsAbwarten(t0);
    if (!z.Ok)
        return Fehler(QStringLiteral("the loaded log did not show"));
    *sekunden = z.Sekunden;
    Bild(QStringLiteral("geladen"));
    return true;
}

// Log Start, a few samples, Log Stop: Log Speichern becomes active. The recording gets a name of
// its own first, so no question about a changed or an existing file comes (and the 24 h log is
// never recorded over); a question means something is wrong, and it is left unanswered.
bool Lauf::KurzeAufzeichnung(const QString& name)
{
    if (!Umbenennen(name, false))
        return false;
    if (!Schritt(QStringLiteral("aufzeichnung"), LogStartStop,
                 [](const QImage& b) { return MonitoringSeite(b) && !KachelAktiv(b, LogLaden) && KachelAktiv(b, LogStartStop); }))
        return false;
    // Some samples: the log grows.
    m_x.SchadenLesen(Uhr::now() + std::chrono::seconds(2), {});
    return Schritt(QStringLiteral("gestoppt"), LogStartStop,
                   [](const QImage& b) { return MonitoringSeite(b) && KachelAktiv(b, LogSpeichern) && KachelAktiv(b, LogLaden); });
}

// The file-name tile: the text entry, the name by keys, Return.
bool Lauf::Umbenennen(const QString& name, bool berichtAktiv)
{
    if (!Schritt(QStringLiteral("dateiname"), Dateiname, [](const QImage& b) {
            return Weiss(b.pixel(700, 128)) && Weiss(b.pixel(780, 128)) && !Weiss(b.pixel(5, 300)) && !MonitoringSeite(b);
        }))
        return false;
    m_x.Schreiben(name);
    m_x.Taste(XK_Return);
    if (!Warten([berichtAktiv](const QImage& b) { return MonitoringSeite(b) && KachelAktiv(b, LogSpeichern) == berichtAktiv; }))
        return Fehler(QStringLiteral("the new log name did not come back to the page"));
    Bild(QStringLiteral("umbenannt"));
    return true;
}

// Log Speichern: from the tap to the PDF on disk and to the charts drawn.
bool Lauf::Bericht(double* pdf, double* charts)
{
    *pdf = *charts = -1;
    const QString name = QFileInfo(m_datei24h).completeBaseName() + QStringLiteral(".pdf");
    QFile::remove(QDir(m_ordner).filePath(name));
    Dateiwaechter waechter(m_ordner, name);
    Uhr::time_point t0;
    m_x.Tippen(LogSpeichern, [&] {
        m_x.SchadenVerwerfen();
        t0 = Uhr::now();
    });
    const Zeichnung z = ChartsAbwarten(t0);
    // The PDF is written before the charts are given the log: seen by now, or never.
    const Uhr::time_point frist = Uhr::now() + std::chrono::seconds(5);
    while (!waechter.Gesehen() && Uhr::now() < frist)
        m_x.SchadenLesen(Uhr::now() + std::chrono::milliseconds(20), {});
    if (!waechter.Gesehen())
        return Fehler(QStringLiteral("no report on disk"));
    if (!z.Ok)
        return Fehler(QStringLiteral("the report's charts did not show"));
    *pdf = Sekunden(t0, waechter.Zeit());
    *charts = z.Sekunden;
    Bild(QStringLiteral("bericht"));
    return true;
}

// A name no file in the folder has yet: letters and digits, as the name prompt takes them.
QString Lauf::NeuerName() const
{
    const QString basis = QStringLiteral("BenchAufnahme") + QDateTime::currentDateTime().toString(QStringLiteral("HHmmss"));
    for (int i = 0;; ++i) {
        const QString name = basis + QString::number(i);
        if (!QFileInfo::exists(QDir(m_ordner).filePath(name + QStringLiteral(".csv"))))
            return name;
    }
}

// The 24 h log as it was written: a round that changed it measured something else.
bool Lauf::LogUnberuehrt()
{
    const QFileInfo i(m_datei24h);
    if (i.size() == m_groesse24h && i.lastModified() == m_zeit24h)
        return true;
    return Fehler(QStringLiteral("%1 was changed during the round").arg(m_datei24h));
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

struct Runde
{
    double Awk = -1, Laden = -1, Pdf = -1, Charts = -1;
    Prozesswerte P;
    double Utime = 0, Stime = 0, LebendCpu = 0;
    QByteArray Last;
};

// Each time a program started afresh with the same settings and home folder, linked, logged in and
// on page 40 as in the rounds; its first Log Laden is the 24 h log, with awk right before it.
int Lauf::ErsteLadungen()
{
    const QString name24h = QFileInfo(m_datei24h).fileName();
    std::printf("\nfirst Log Laden of a freshly started program (to the charts)\n");
    std::printf("%5s %7s %8s %6s %9s %9s  %s\n", "start", "awk s", "load s", "x awk", "VmHWM MB", "VmRSS MB", "loadavg");
    for (int i = 0; i < m_o.Frisch; ++i) {
        if (!LogUnberuehrt() || !ProgrammStarten(false) || !ZurMonitoringSeite(false))
            return 1;
        const QByteArray last = Last();
        const double awk = AwkSekunden(m_datei24h);
        double laden = -1;
        if (!Laden(name24h, &laden))
            return 1;
        const Prozesswerte p = ProzessLesen(m_programm.processId());
        ProgrammEnden();
        std::printf("%5d %7.2f %8.2f %6.2f %9.1f %9.1f  %s\n", i + 1, awk, laden, laden / awk, p.VmHWM / 1024.0,
                    p.VmRSS / 1024.0, last.constData());
        std::fflush(stdout);
        m_ersteAwk.push_back(awk);
        m_ersteLaden.push_back(laden);
    }
    return 0;
}

int Lauf::Runden()
{
    const double groesse = double(QFileInfo(m_datei24h).size());
    const QString name24h = QFileInfo(m_datei24h).fileName();
    const QString logname = QFileInfo(m_datei24h).completeBaseName();

    // What the idle page draws by itself into the charts (the poll runs): it must be nothing.
    int leerlauf = 0, leerlaufAussen = 0;
    m_x.SchadenLesen(Uhr::now() + std::chrono::seconds(3), [&](const XBildschirm::Schaden& s) {
        ++(s.Bereich.intersects(ChartStrom) || s.Bereich.intersects(ChartGas) ? leerlauf : leerlaufAussen);
    });
    Hinweis(QStringLiteral("idle page 40, 3 s: %1 drawings in the chart rectangles, %2 elsewhere").arg(leerlauf).arg(leerlaufAussen));

    std::printf("\nload: Log Laden to the charts; pdf: Log Speichern to the PDF; charts: to the charts after it; "
                "utime, stime: the program's CPU in the round; ended: of it, threads that ended; thr: threads after it\n");
    std::printf("%5s %7s %8s %6s %8s %6s %8s %9s %9s %8s %8s %7s %4s  %s\n", "round", "awk s", "load s", "x awk",
                "pdf s", "x awk", "charts s", "VmHWM MB", "VmRSS MB", "utime s", "stime s", "ended", "thr", "loadavg");
    std::vector<Runde> runden;
    Prozesswerte vorher = ProzessLesen(m_programm.processId());
    double lebendVorher = ThreadsCpu(m_programm.processId());
    for (int i = 0; i < m_o.Runden; ++i) {
        Runde r;
        if (!LogUnberuehrt())
            return 1;
        r.Last = Last();
        r.Awk = AwkSekunden(m_datei24h);
        if (!Laden(name24h, &r.Laden))
            return 1;
        const QString kurz = NeuerName();
        if (!KurzeAufzeichnung(kurz) || !Umbenennen(logname, true) || !Bericht(&r.Pdf, &r.Charts))
            return 1;
        QFile::remove(QDir(m_ordner).filePath(kurz + QStringLiteral(".csv")));
        if (!LogUnberuehrt())
            return 1;
        r.P = ProzessLesen(m_programm.processId());
        r.Utime = r.P.Utime - vorher.Utime;
        r.Stime = r.P.Stime - vorher.Stime;
        const double lebend = ThreadsCpu(m_programm.processId());
        // CPU of threads that ended in the round (the whole minus what the living threads gained).
        r.LebendCpu = (r.Utime + r.Stime) - (lebend - lebendVorher);
        vorher = r.P;
        lebendVorher = lebend;
        std::printf("%5d %7.2f %8.2f %6.2f %8.2f %6.2f %8.2f %9.1f %9.1f %8.2f %8.2f %7.2f %4d  %s\n", i + 1, r.Awk,
                    r.Laden, r.Laden / r.Awk, r.Pdf, r.Pdf / r.Awk, r.Charts, r.P.VmHWM / 1024.0, r.P.VmRSS / 1024.0,
                    r.Utime, r.Stime, r.LebendCpu, r.P.Threads, r.Last.constData());
        std::fflush(stdout);
        runden.push_back(r);
    }

    std::vector<double> awk, laden, pdf, charts, lq, pq;
    long spitze = 0;
    for (const Runde& r : runden) {
        awk.push_back(r.Awk);
        laden.push_back(r.Laden);
        pdf.push_back(r.Pdf);
        charts.push_back(r.Charts);
        lq.push_back(r.Laden / r.Awk);
        pq.push_back(r.Pdf / r.Awk);
        spitze = std::max(spitze, r.P.VmHWM);
    }
    const Runde& a = runden.front();
    const Runde& z = runden.back();
    const double spitzeB = spitze * 1024.0;
    std::printf("\nfile %.0f MB, %d rounds, %d retries of a step\n", groesse / 1048576.0, int(runden.size()), m_wiederholungen);
    const auto ziel = [](bool erreicht) { return erreicht ? "met" : "MISSED"; };
    std::printf("median: awk %.2f s, Log Laden %.2f s (%.2f x awk, goal <= 0.25: %s), Log Speichern to PDF %.2f s "
                "(%.2f x awk, goal <= 0.5: %s), charts after the report %.2f s\n",
                Median(awk), Median(laden), Median(lq), ziel(Median(lq) <= 0.25), Median(pdf), Median(pq),
                ziel(Median(pq) <= 0.5), Median(charts));
    if (!m_ersteLaden.empty()) {
        std::vector<double> eq;
        for (std::size_t i = 0; i < m_ersteLaden.size(); ++i)
            eq.push_back(m_ersteLaden[i] / m_ersteAwk[i]);
        std::printf("first Log Laden of a fresh program, %d starts: median %.2f s (%.2f-%.2f), %.2f x awk (median awk "
                    "%.2f s, goal <= 0.25: %s); the rounds' Log Laden %.2f s\n",
                    int(m_ersteLaden.size()), Median(m_ersteLaden),
                    *std::min_element(m_ersteLaden.begin(), m_ersteLaden.end()),
                    *std::max_element(m_ersteLaden.begin(), m_ersteLaden.end()), Median(eq), Median(m_ersteAwk),
                    ziel(Median(eq) <= 0.25), Median(laden));
    }
    const auto innerhalb = [](double erste, double letzte) { return letzte <= erste * 1.1; };
    std::printf("first -> last round (goal: last within 10 %% of the first): Log Laden %.2f -> %.2f s (x %.2f: %s), "
                "Log Speichern %.2f -> %.2f s (x %.2f: %s), VmRSS %.1f -> %.1f MB (x %.2f: %s), "
                "kernel time in the round %.2f -> %.2f s\n",
                a.Laden, z.Laden, z.Laden / a.Laden, ziel(innerhalb(a.Laden, z.Laden)), a.Pdf, z.Pdf, z.Pdf / a.Pdf,
                ziel(innerhalb(a.Pdf, z.Pdf)), a.P.VmRSS / 1024.0, z.P.VmRSS / 1024.0, double(z.P.VmRSS) / double(a.P.VmRSS),
                ziel(innerhalb(double(a.P.VmRSS), double(z.P.VmRSS))), a.Stime, z.Stime);
    // One round against one round is at the mercy of the machine: the medians of the first and the
    // last few rounds say whether the program slows down as it runs.
    const std::size_t k = std::max<std::size_t>(1, std::min<std::size_t>(5, runden.size() / 3));
    const auto teil = [&runden](std::size_t von, std::size_t n, auto wert) {
        std::vector<double> v;
        for (std::size_t i = von; i < von + n; ++i)
            v.push_back(wert(runden[i]));
        return Median(v);
    };
    const std::size_t spaet = runden.size() - k;
    const auto ladenQ = [](const Runde& r) { return r.Laden / r.Awk; };
    const auto pdfQ = [](const Runde& r) { return r.Pdf / r.Awk; };
    const auto ladenS = [](const Runde& r) { return r.Laden; };
    const auto pdfS = [](const Runde& r) { return r.Pdf; };
    const auto kern = [](const Runde& r) { return r.Stime; };
    std::printf("rounds 1-%zu -> %zu-%zu, medians: Log Laden %.2f -> %.2f s (%.2f -> %.2f x awk), Log Speichern "
                "%.2f -> %.2f s (%.2f -> %.2f x awk), kernel time in the round %.2f -> %.2f s\n",
                k, spaet + 1, runden.size(), teil(0, k, ladenS), teil(spaet, k, ladenS), teil(0, k, ladenQ),
                teil(spaet, k, ladenQ), teil(0, k, pdfS), teil(spaet, k, pdfS), teil(0, k, pdfQ), teil(spaet, k, pdfQ),
                teil(0, k, kern), teil(spaet, k, kern));
    std::printf("peak memory VmHWM %.1f MB = %.2f x the file (goal <= 1.5: %s)\n", spitze / 1024.0, spitzeB / groesse,
                ziel(spitzeB <= 1.5 * groesse));
    return 0;
}

int Lauf::Aufzeichnung()
{
    const QString log = QDir(m_ordner).filePath(QStringLiteral("BenchAufzeichnung.csv"));
    QFile::remove(log);
    if (!Umbenennen(QFileInfo(log).completeBaseName(), false))
        return 1;
    if (!Schritt(QStringLiteral("aufzeichnung"), LogStartStop,
                 [](const QImage& b) { return MonitoringSeite(b) && !KachelAktiv(b, LogLaden); }))
        return 1;
    const qint64 pid = m_programm.processId();
    const auto zeilen = [&log] {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? qint64(f.readAll().count('\n')) : qint64(0);
    };
    // The charts' window slides after 30 s: measured from there on.
    const int vorlauf = std::min(30, m_o.Aufzeichnung / 2);
    m_x.SchadenLesen(Uhr::now() + std::chrono::seconds(vorlauf), {});
    Bild(QStringLiteral("aufzeichnung_vorlauf"));
    const Uhr::time_point t0 = Uhr::now();
    const Prozesswerte p0 = ProzessLesen(pid);
    const qint64 z0 = zeilen();
    const QByteArray last0 = Last();
    const int dauer = std::max(1, m_o.Aufzeichnung - vorlauf);
    std::printf("\n%6s %8s %8s %7s %9s %9s  %s\n", "t s", "samples", "per s", "CPU %", "utime s", "stime s", "loadavg");
    Prozesswerte vorher = p0;
    qint64 zVorher = z0;
    Uhr::time_point tVorher = t0;
    for (int s = 10; s <= dauer + 9; s += 10) {
        const int bis = std::min(s, dauer);
        m_x.SchadenLesen(t0 + std::chrono::seconds(bis), {});
        const Uhr::time_point jetzt = Uhr::now();
        const Prozesswerte p = ProzessLesen(pid);
        const qint64 z = zeilen();
        const double dt = Sekunden(tVorher, jetzt);
        std::printf("%6d %8lld %8.1f %7.1f %9.2f %9.2f  %s\n", bis, z - zVorher, (z - zVorher) / dt,
                    100.0 * (p.Utime + p.Stime - vorher.Utime - vorher.Stime) / dt, p.Utime - vorher.Utime,
                    p.Stime - vorher.Stime, Last().constData());
        std::fflush(stdout);
        vorher = p;
        zVorher = z;
        tVorher = jetzt;
        if (bis == dauer)
            break;
    }
    const double dt = Sekunden(t0, tVorher);
    std::printf("\n%.0f s of recording from %d s on: %.1f samples per second (%lld lines), "
                "the program's CPU %.1f %% (user %.2f s, system %.2f s), threads %d, VmRSS %.1f MB; load %s -> %s\n",
                dt, vorlauf, (zVorher - z0) / dt, zVorher - z0,
                100.0 * (vorher.Utime + vorher.Stime - p0.Utime - p0.Stime) / dt, vorher.Utime - p0.Utime,
                vorher.Stime - p0.Stime, vorher.Threads, vorher.VmRSS / 1024.0, last0.constData(), Last().constData());
    Schritt(QStringLiteral("gestoppt"), LogStartStop, [](const QImage& b) { return MonitoringSeite(b) && KachelAktiv(b, LogLaden); });
    return 0;
}

int Lauf::Ausfuehren()
{
    if (!m_temp.isValid())
        return Fehler(QStringLiteral("no temporary folder")), 1;
    m_ordner = m_o.Ordner.isEmpty() ? m_temp.filePath(QStringLiteral("logs")) : m_o.Ordner;
    QDir().mkpath(m_ordner);
    m_ordner = QDir(m_ordner).absolutePath();
    m_datei24h = QDir(m_ordner).filePath(QStringLiteral("Bench24h.csv"));
    m_dateiKurz = QDir(m_ordner).filePath(QStringLiteral("BenchKurz.csv"));
    // Letters and digits only: what the password prompt takes without the special-character keys.
    static const char zeichen[] = "abcdefghijkmnpqrstuvwxyz23456789";
    for (int i = 0; i < 12; ++i)
        m_passwort += QLatin1Char(zeichen[QRandomGenerator::system()->bounded(int(sizeof zeichen) - 1)]);

    const bool seriell = m_o.Aufzeichnung > 0;
    if (!seriell) {
        // The 24 h log (3 456 000 lines of 25 ms) is made once per folder; a short log beside it.
        if (QFileInfo(m_datei24h).size() < 200'000'000) {
            Hinweis(QStringLiteral("writing %1 ...").arg(m_datei24h));
            if (!Erzeugen(m_datei24h, 3456000))
                return Fehler(QStringLiteral("cannot write %1").arg(m_datei24h)), 1;
        }
        if (!Erzeugen(m_dateiKurz, 2400))
            return Fehler(QStringLiteral("cannot write %1").arg(m_dateiKurz)), 1;
        m_groesse24h = QFileInfo(m_datei24h).size();
        m_zeit24h = QFileInfo(m_datei24h).lastModified();
    }
    if (!XStarten() || !SimStarten(seriell))
        return 1;
    if (!seriell && ErsteLadungen() != 0)
        return 1;
    if (!ProgrammStarten(seriell) || !ZurMonitoringSeite(seriell))
        return 1;
    Hinweis(QStringLiteral("display %1, simulator \"%2\", program pid %3, load %4")
                .arg(QString::fromLatin1(m_display), QString::fromLatin1(m_simZeile))
                .arg(m_programm.processId())
                .arg(QString::fromLatin1(Last())));
    if (!seriell) {
        // A short log first: the page has shown a log before the first timed round.
        double s;
        if (!Laden(QFileInfo(m_dateiKurz).fileName(), &s))
            return 1;
        Hinweis(QStringLiteral("short log (2400 lines) shown in %1 s").arg(s, 0, 'f', 2));
    }
    return seriell ? Aufzeichnung() : Runden();
}

} // namespace

int main(int argc, char** argv)
{
    // "--aufzeichnung" alone means 60 s.
    std::vector<char*> args(argv, argv + argc);
    static char sechzig[] = "60";
    for (size_t i = 0; i < args.size(); ++i) {
        if (QByteArray(args[i]) == "--aufzeichnung" && (i + 1 == args.size() || QByteArray(args[i + 1]).startsWith('-')))
            args.insert(args.begin() + long(i) + 1, sechzig);
    }
    int n = int(args.size());
    QCoreApplication app(n, args.data());
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the installed program from outside, as its user waits."));
    parser.addHelpOption();
    const QCommandLineOption programm(QStringLiteral("programm"), QStringLiteral("The installed program."), QStringLiteral("path"));
    const QCommandLineOption sim(QStringLiteral("sim"), QStringLiteral("The regulator simulator (default: KTS_ZAV_SIM, or sim/zav_sim "
                                                                       "beside this benchmark)."),
                                 QStringLiteral("path"));
    const QCommandLineOption runden(QStringLiteral("runden"), QStringLiteral("Rounds (default 10)."), QStringLiteral("n"),
                                    QStringLiteral("10"));
    const QCommandLineOption frisch(QStringLiteral("frisch"),
                                    QStringLiteral("Fresh program starts, each timed at its first Log Laden "
                                                   "(default: as many as rounds; 0: none)."),
                                    QStringLiteral("n"));
    const QCommandLineOption ordner(QStringLiteral("ordner"), QStringLiteral("Monitoring folder for the logs (default: temporary)."),
                                    QStringLiteral("dir"));
    const QCommandLineOption bilder(QStringLiteral("bilder"), QStringLiteral("Write a screenshot at each step into dir."),
                                    QStringLiteral("dir"));
    const QCommandLineOption vorhanden(QStringLiteral("display-vorhanden"), QStringLiteral("Use $DISPLAY instead of an own Xvfb."));
    const QCommandLineOption aufzeichnung(QStringLiteral("aufzeichnung"),
                                          QStringLiteral("Record over a serial line for s seconds (default 60) instead."),
                                          QStringLiteral("s"));
    parser.addOptions({programm, sim, runden, frisch, ordner, bilder, vorhanden, aufzeichnung});
    parser.process(app);

    Optionen o;
    o.Programm = parser.value(programm);
    if (o.Programm.isEmpty()) {
        std::fprintf(stderr, "bench_aussen: --programm <installed program> is needed "
                             "(cmake --install build --prefix DIR; DIR/bin/kelmor-tuvask-service)\n");
        return 2;
    }
    o.Programm = QFileInfo(o.Programm).absoluteFilePath();
    o.Sim = parser.isSet(sim) ? parser.value(sim) : ZavSimPfad();
    o.Runden = qBound(1, parser.value(runden).toInt(), 1000);
    o.Frisch = parser.isSet(frisch) ? qBound(0, parser.value(frisch).toInt(), 1000) : o.Runden;
    o.Ordner = parser.value(ordner);
    o.Bilder = parser.value(bilder);
    o.DisplayVorhanden = parser.isSet(vorhanden);
    if (parser.isSet(aufzeichnung))
        o.Aufzeichnung = qBound(2, parser.value(aufzeichnung).toInt(), 86400);
    Lauf lauf(o);
    return lauf.Ausfuehren();
}
