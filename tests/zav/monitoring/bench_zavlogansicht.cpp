// What the technician waits for with a 24 h log (3 456 000 samples at 25 ms, the writer's exact
// line format) on the real page 40 with its charts, end to end, against awk summing three columns
// of the same file in the same round, and what the process keeps of it. Each round:
//
//  - Log Laden: from the file chosen to both charts painted on screen;
//  - Log Speichern: from the tile to the PDF on disk (its name replaced, seen by a thread that
//    watches the file) and to both charts painted;
//  - Log Laden of a log with its header alone: the resident memory after it, against the fresh page.
//
// Prints per round the times, their ratios to the round's awk (goals: Log Speichern to the PDF
// <= 0.5, to the charts <= 0.6) and the load average; then the medians, the process's peak
// resident memory over all rounds (goal <= 1.5 x the file), the most kept after a header-only log
// (goal <= 50 MB above the fresh page) and what is kept after the page is closed. Last, where the
// report's time goes: reading, decimating for the pictures, the two chart pictures, the PDF.
//
// Usage: bench_zavlogansicht [folder for the generated logs] [rounds] [tcp]
//        (default: a temporary folder, 10 rounds, no regulator)
// With "tcp" the page runs as the technician has it: linked to a regulator over TCP, the
// simulator zav_sim as a process of its own (KTS_ZAV_SIM names it; default sim/zav_sim beside the
// benchmark), the page's poll running throughout.

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <cstdio>
#include <thread>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "BenchHauptfenster.h"
#include "BenchUmgebung.h"
#include "zav/monitoring/BenchLogdatei.h"
#include "zav/monitoring/ZAVMonitoringBericht.h"
#include "zav/monitoring/ZAV_Monitoring.h"

namespace {

using Uhr = std::chrono::steady_clock;

long StatusKiB(const char* feld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith(feld))
            return z.mid(int(qstrlen(feld))).trimmed().split(' ').value(0).toLong();
    return -1;
}

QByteArray Last()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0) : QByteArray("?");
}

// Watches a file from a thread of its own and notes when it is replaced (another inode or time),
// so the moment the report reaches the disk is seen while the program is still busy.
class Dateiwaechter
{
public:
    Dateiwaechter(const QString& pfad, Uhr::time_point start)
        : m_pfad(QFile::encodeName(pfad))
        , m_start(start)
    {
        m_vorher = Lesen();
        m_thread = std::thread([this] {
            while (!m_ende.load()) {
                if (Lesen() != m_vorher) {
                    m_sekunden = std::chrono::duration<double>(Uhr::now() - m_start).count();
                    return;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        });
    }
    ~Dateiwaechter() { Sekunden(); }
    // Seconds from the start to the change, -1 while none was seen.
    double Sekunden()
    {
        m_ende = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_sekunden;
    }

private:
    struct Stand
    {
        long long ino = -1, sek = 0, nsek = 0, groesse = 0;
        bool operator!=(const Stand& o) const
        {
            return ino != o.ino || sek != o.sek || nsek != o.nsek || groesse != o.groesse;
        }
    };
    Stand Lesen() const
    {
        struct stat s{};
        Stand r;
        if (::stat(m_pfad.constData(), &s) == 0)
            r = {(long long)s.st_ino, (long long)s.st_mtim.tv_sec, (long long)s.st_mtim.tv_nsec, (long long)s.st_size};
        return r;
    }
    QByteArray m_pfad;
    Uhr::time_point m_start;
    Stand m_vorher;
    std::atomic<bool> m_ende{false};
    double m_sekunden = -1;
    std::thread m_thread;
};

struct Messung
{
    double Pdf = -1;     // seconds to the report on disk
    double Gemalt = -1;  // seconds to both charts painted with the new data
    bool Ok = false;
};

// KTS_BENCH_TIPPEN=1: Log Speichern is tapped on its tile (press and release through the event
// loop, as the touch panel delivers them) instead of started directly; a tap that comes while
// the program waits for the regulator is dropped, and the benchmark taps again after 1 s, as a
// user would.
bool g_tippen = false;
int g_taps = 0;

void Tippen(QWidget* w)
{
    const QPointF p = QRectF(w->rect()).center();
    const QPointF g = w->mapToGlobal(p);
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton,
                                                   Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton,
                                                   Qt::NoModifier));
    ++g_taps;
}

// One command as the user gives it, timed until both charts show its result on screen.
Messung Befehl(TMainForm& form, int code, const QString& pdf = QString())
{
    Messung m;
    QCoreApplication::processEvents();
    TFrameZAVMonitoring* vorher = FrameZAVMonitoring.data();
    const quint64 z0 = vorher ? vorher->Zeichnungen() : 0;
    const Uhr::time_point start = Uhr::now();
    std::unique_ptr<Dateiwaechter> waechter;
    if (!pdf.isEmpty())
        waechter = std::make_unique<Dateiwaechter>(pdf, start);
    form.TimerDoppelklick.stop();
    const bool tippen = g_tippen && code == 108 && vorher;
    if (tippen)
        Tippen(vorher->PanelLogSpeichern);
    else
        form.BefehlAusfuehren(code);
    TFrameZAVMonitoring* seite = FrameZAVMonitoring.data();
    if (!seite || seite != vorher)
        return m;
    QTimer nochmal;
    if (tippen) {
        QObject::connect(&nochmal, &QTimer::timeout, seite, [&form, seite] {
            // Nothing happened: neither the wait banner nor the report's result.
            if (form.PanelHinweis->isHidden() && seite->PanelLogSpeichern->isEnabled()) {
                form.TimerDoppelklick.stop();
                Tippen(seite->PanelLogSpeichern);
            }
        });
        nochmal.start(1000);
    }
    // The page draws on its own repaint tick and the window paints when the platform asks.
    QEventLoop schleife;
    QTimer pruefen;
    pruefen.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pruefen, &QTimer::timeout, &schleife, [&] {
        // The log is read on a worker; the command is done once its rows are drawn.
        if (!ZAVMonitoringAuswertungLaeuft() && seite->Zeichnungen() > z0 && seite->ZeichnungGemalt())
            schleife.quit();
    });
    pruefen.start(1);
    QTimer::singleShot(20000, &schleife, &QEventLoop::quit);
    schleife.exec();
    if (seite->Zeichnungen() > z0 && seite->ZeichnungGemalt())
        m.Gemalt = std::chrono::duration<double>(Uhr::now() - start).count();
    if (waechter)
        m.Pdf = waechter->Sekunden();
    m.Ok = m.Gemalt > 0 && form.PanelHinweis->isHidden() && !seite->LabelWerte->text().isEmpty()
        && (pdf.isEmpty() || m.Pdf > 0);
    return m;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    BenchUmgebungEinrichten(konfiguration);
    QApplication app(argc, argv);
    QTemporaryDir temp;
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const int runden = argc > 2 ? qBound(1, QByteArray(argv[2]).toInt(), 100) : 10;
    const bool verbunden = argc > 3 && QByteArray(argv[3]) == "tcp";
    g_tippen = qEnvironmentVariableIntValue("KTS_BENCH_TIPPEN") == 1;
    const QString datei = QDir(ordner).filePath(QStringLiteral("bench_24h.csv"));
    const QString kopf = QDir(ordner).filePath(QStringLiteral("bench_kopf.csv"));
    if ((!QFile::exists(datei) && !Erzeugen(datei, 3456000)) || !Erzeugen(kopf, 0)) {
        std::fprintf(stderr, "cannot write the logs into %s\n", qPrintable(ordner));
        return 1;
    }
    const double groesse = double(QFileInfo(datei).size());
    const QString pdf = QDir(ordner).filePath(QStringLiteral("bench_24h.pdf"));

    TMainForm::SplashDauerMs = 0;
    TMainForm form;
    BenchHauptfensterBereit(form);
    form.MonitoringPfad = QDir(ordner).absolutePath() + QLatin1Char('/');
    form.LogDateiname = QStringLiteral("bench_24h");
    QString gewaehlt = datei;
    form.LogdateiDialog = [&gewaehlt](const QString&) { return gewaehlt; };
    QProcess simProzess;
    if (verbunden) {
        const QString simPfad = ZavSimPfad();
        const QByteArray zeile = ZavSimStarten(simProzess, simPfad,
                                               {QStringLiteral("--tcp"), QStringLiteral("--port"), QStringLiteral("0"),
                                                QStringLiteral("--steady")});
        const qsizetype doppelpunkt = zeile.indexOf(':');
        if (!zeile.startsWith("TCP ") || doppelpunkt < 0) {
            std::fprintf(stderr, "simulator %s did not start\n", qPrintable(simPfad));
            return 1;
        }
        qputenv("KTS_ZAV_TCP_PORT", zeile.mid(doppelpunkt + 1).trimmed());
        form.ZAVIPAdresse = QStringLiteral("127.0.0.1");
        form.ZAV2Net = true;
        form.Benutzerlevel = 1;
        form.ZAVVerbinden(2);
        if (form.ZAVVerbindungsart != 2) {
            std::fprintf(stderr, "connect failed\n");
            return 1;
        }
    }
    std::printf("regulator: %s\n", verbunden ? "linked over TCP to zav_sim (own process), page poll running"
                                             : "not linked");

    form.AktuelleSeite = 40;
    form.FrameAnzeigen(40);
    if (!FrameZAVMonitoring) {
        std::fprintf(stderr, "no page\n");
        return 1;
    }
    // The fresh page as the user first sees it, with a header-only log shown.
    gewaehlt = kopf;
    Befehl(form, 109);
    const long startKiB = StatusKiB("VmRSS:");
    std::printf("24 h log: %.1f MB; resident with the fresh page %.1f MB; %d rounds\n", groesse / 1e6,
                startKiB / 1024.0, runden);
    std::printf("round  load  awk s   Laden s (x awk)   Speichern: PDF s (x awk)  charts s (x awk)   "
                "after header-only  peak so far\n");

    std::vector<double> laden, pdfZeit, gemalt, awks;
    long meistBehalten = 0;
    bool alleOk = true;
    for (int r = 1; r <= runden; ++r) {
        const QByteArray last = Last();
        const double awk = AwkSekunden(datei);
        gewaehlt = datei;
        const Messung l = Befehl(form, 109);
        FrameZAVMonitoring->LogKachelnSetzen(3);
        const Messung b = Befehl(form, 108, pdf);
        gewaehlt = kopf;
        const Messung k = Befehl(form, 109);
        const long nachKopf = StatusKiB("VmRSS:");
        meistBehalten = std::max(meistBehalten, nachKopf - startKiB);
        alleOk = alleOk && l.Ok && b.Ok && k.Ok;
        laden.push_back(l.Gemalt / awk);
        pdfZeit.push_back(b.Pdf / awk);
        gemalt.push_back(b.Gemalt / awk);
        awks.push_back(awk);
        std::printf("%5d %5s  %5.3f   %5.3f (%.2f)%s     %5.3f (%.2f)             %5.3f (%.2f)%s      %+7.1f MB    %6.1f MB\n", r,
                    last.constData(), awk, l.Gemalt, l.Gemalt / awk, l.Ok ? "" : " FAILED", b.Pdf, b.Pdf / awk,
                    b.Gemalt, b.Gemalt / awk, b.Ok ? "" : " FAILED", (nachKopf - startKiB) / 1024.0,
                    StatusKiB("VmHWM:") / 1024.0);
        std::fflush(stdout);
    }
    const long spitze = StatusKiB("VmHWM:");
    if (g_tippen)
        std::printf("Log Speichern tapped %d times in %d rounds\n", g_taps, runden);
    std::printf("medians over %d rounds (awk %.3f s): Log Laden %.2f x awk; Log Speichern to the PDF %.2f x awk "
                "(goal <= 0.50), to the charts %.2f x awk (goal <= 0.60)%s\n",
                runden, Median(awks), Median(laden), Median(pdfZeit), Median(gemalt), alleOk ? "" : "; SOME FAILED");
    std::printf("memory: process peak %.1f MB = %.2f x file (goal <= 1.5); after a header-only log at most "
                "%+.1f MB against the fresh page (goal <= 50)\n",
                spitze / 1024.0, spitze * 1024.0 / groesse, meistBehalten / 1024.0);

    // The page closed: what the process keeps of the logs it showed.
    gewaehlt = datei;
    Befehl(form, 109);
    const long mitLog = StatusKiB("VmRSS:");
    form.AlleSeitenFreigeben({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.processEvents();
    std::printf("memory: resident with the 24 h log shown %.1f MB, after the page is closed %.1f MB\n",
                mitLog / 1024.0, StatusKiB("VmRSS:") / 1024.0);

    // Where the report's time goes, each part on its own.
    QElapsedTimer uhr;
    uhr.start();
    const ZAVLogErgebnis log = ZAVLogLesen(datei, ZAVLogOptionen());
    const double lesen = uhr.nsecsElapsed() / 1e9;
    uhr.restart();
    const ZAVBerichtDiagrammOptionen optionen;
    const ZAVBerichtDiagrammPunkte punkte = ZAVBerichtDiagrammPunkteBilden(log, optionen);
    const double dezimieren = uhr.nsecsElapsed() / 1e9;
    uhr.restart();
    ZAVMonitoringBerichtDaten daten;
    daten.DiagrammStrom = ZAVBerichtDiagrammStrom(log, punkte, optionen);
    daten.DiagrammGas = ZAVBerichtDiagrammGas(log, punkte, optionen);
    const double bilder = uhr.nsecsElapsed() / 1e9;
    uhr.restart();
    const QByteArray dokument = ZAVMonitoringBerichtPdf(ZAVMonitoringBerichtBilden(daten), QDateTime::currentDateTime());
    const double pdfSek = uhr.nsecsElapsed() / 1e9;
    std::printf("report parts: reading %.3f s, the pictures' points %.3f s (with the reading), chart pictures %.3f s, "
                "PDF %.3f s (%.1f MB); load average %s\n",
                lesen, dezimieren, bilder, pdfSek, dokument.size() / 1e6, Last().constData());
    if (verbunden) {
        alleOk = alleOk && form.ZAVVerbindungsart == 2;
        std::printf("regulator: %s at the end\n", form.ZAVVerbindungsart == 2 ? "still linked" : "LINK LOST");
        form.ZAVVerbinden(0);
        simProzess.kill();
        simProzess.waitForFinished(5000);
    }
    return alleOk ? 0 : 2;
}
