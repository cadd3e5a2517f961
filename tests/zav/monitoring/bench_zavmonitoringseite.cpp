// The monitoring page under load, two runs:
//
//  1. Fast-forward: one hour of samples at 40 Hz through the real page (MesswertHinzufuegen with
//     injected times), charts repainted on the page's own 40 ms cadence of simulated time, log
//     written. Prints samples fed against data lines written, CPU time per sample and the resident
//     memory after the first 30 s window, after 10 min and at the end.
//  2. Real time: a recording over a pseudo-terminal against the regulator simulator (zav_sim as a
//     process of its own) with the page and its charts on screen (offscreen platform, 800 x 480),
//     started and stopped through the commands, long enough to run well past the first 30 s, when
//     the window starts to slide. Prints per minute (per 30 s or 10 s in a short run) the samples
//     per second against the 40 of the 25 ms schedule (LOW below 0.9 of it), the repaints per
//     second and the CPU share of the program, both by its own clock and as the kernel accounts it
//     to the process in /proc/<pid>/stat (what top or ps show from outside), and of the simulator;
//     at the end the lines in the file and the load average. The first period holds the first
//     30 s, before the window slides; the figures to quote are those after it.
//
// Usage: bench_zavmonitoringseite [seconds of the pty run] [minutes fast-forward, 0 skips it]
//        (default 600, 60). KTS_ZAV_SIM names the simulator program (default: sim/zav_sim beside
//        this program; without it the simulator runs in this process).

#include <cstdio>
#include <ctime>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "BenchHauptfenster.h"
#include "BenchUmgebung.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZavSimulator.h"
#include "zav/monitoring/ZAV_Monitoring.h"

namespace {

long RssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("VmRSS:"))
            return z.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

int Datenzeilen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    int zeilen = 0;
    bool daten = false;
    while (!f.atEnd()) {
        const QByteArray z = f.readLine();
        if (daten)
            ++zeilen;
        else if (z.contains("Timestamp [ms]"))
            daten = true;
    }
    return zeilen;
}

// User plus system time of another process, 0 when it cannot be read.
double ProzessCpuSekunden(qint64 pid)
{
    if (pid <= 0)
        return 0.0;
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray z = f.readAll();
    // The command name may hold blanks: the fields count from the closing bracket.
    const QList<QByteArray> felder = z.mid(z.lastIndexOf(')') + 2).split(' ');
    if (felder.size() < 13)
        return 0.0;
    return double(felder[11].toLongLong() + felder[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

QByteArray Last()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?\n");
}

// Builds the page; one whose families must ask a device first is built once the reply is in.
bool SeiteAufbauen(TMainForm& form, int seite)
{
    form.AktuelleSeite = seite;
    return form.FrameAnzeigen(seite) || QTest::qWaitFor([&] { return !form.SeitenwechselAnstehend(); }, 10000);
}

double CpuSekunden()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    BenchUmgebungEinrichten(konfiguration);
    QApplication app(argc, argv);
    const int sekunden = argc > 1 ? qBound(1, QByteArray(argv[1]).toInt(), 36000) : 600;
    const int minuten = argc > 2 ? qBound(0, QByteArray(argv[2]).toInt(), 600) : 60;
    QTemporaryDir ordner;

    TMainForm::SplashDauerMs = 0;
    TMainForm form;
    BenchHauptfensterBereit(form);
    form.MonitoringPfad = ordner.path() + QLatin1Char('/');

    // ---- 1. one hour fast-forward ----
    if (minuten > 0) {
        form.LogDateiname = QStringLiteral("schnell");
        SeiteAufbauen(form, 40);
        TFrameZAVMonitoring* seite = FrameZAVMonitoring.data();
        // No regulator: the header has no pressure-mode gas flow.
        if (!seite || !seite->LogdateiAnlegen(false)) {
            std::fprintf(stderr, "no page or no log\n");
            return 1;
        }
        seite->DiagrammeInitialisieren();
        const double start = TMainForm::Tageszahl(QDateTime::currentDateTime());
        const quint64 proben = quint64(minuten) * 60ull * 40ull;
        long rss30 = 0;
        long rss600 = 0;
        const double cpu0 = CpuSekunden();
        quint64 letzteZeichnung = 0;
        double cpuZeichnen = 0.0;
        for (quint64 i = 0; i < proben; ++i) {
            const quint64 ms = i * 25;
            seite->MesswertHinzufuegen(start + double(ms) / 86400000.0, ms, 100 + (i % 7), 12 + (i % 5) * 0.1,
                                       4 + (i % 3) * 0.01, 1.2, 24.1, 23.5);
            if (ms - letzteZeichnung >= quint64(TFrameZAVMonitoring::ZeichenTaktMs)) {
                letzteZeichnung = ms;
                const double z0 = CpuSekunden();
                seite->DiagrammeZeichnen();
                app.processEvents(); // the charts paint what the replace gave them
                cpuZeichnen += CpuSekunden() - z0;
            }
            if (ms == 30000)
                rss30 = RssKb();
            if (ms == 600000)
                rss600 = RssKb();
        }
        const double cpu = CpuSekunden() - cpu0;
        const quint64 geschrieben = seite->Log().Datenzeilen();
        const bool zu = seite->LogdateiSchliessen();
        const int imFile = Datenzeilen(form.MonitoringPfad + form.LogDateiname + QStringLiteral(".csv"));
        std::printf("fast-forward: %llu samples fed, %llu lines written, %d data lines in the file, close %s\n",
                    (unsigned long long)proben, (unsigned long long)geschrieben, imFile, zu ? "ok" : "FAILED");
        std::printf("fast-forward: CPU %.1f us per sample without repaints, %.2f ms per repaint (%llu repaints, "
                    "%lld points per series), %.1f s in all\n",
                    (cpu - cpuZeichnen) * 1e6 / double(proben), cpuZeichnen * 1e3 / double(seite->Zeichnungen()),
                    (unsigned long long)seite->Zeichnungen(), (long long)seite->Fenster().Anzahl(), cpu);
        std::printf("fast-forward: resident memory %ld kB after 30 s, %ld kB after 10 min, %ld kB at the end\n", rss30,
                    rss600, RssKb());
        form.AlleSeitenFreigeben({});
        app.processEvents();
    }

    // ---- 2. real time over a pseudo-terminal ----
    // The simulator runs as a process of its own, so the CPU share below is the program's alone.
    QProcess simProzess;
    ZavSimulator simIntern;
    QString pty;
    const QString simPfad = ZavSimPfad();
    if (QFileInfo(simPfad).isExecutable()) {
        const QByteArray zeile = ZavSimStarten(simProzess, simPfad, {QStringLiteral("--pty"), QStringLiteral("--steady")});
        if (zeile.startsWith("PTY "))
            pty = QString::fromLocal8Bit(zeile.mid(4).trimmed());
        std::printf("pty: simulator process %s\n", qPrintable(simPfad));
    } else {
        std::printf("pty: %s not found, simulator in this process (its CPU counts below)\n", qPrintable(simPfad));
        simIntern.setDrift(false);
        simIntern.startePty(&pty);
    }
    if (pty.isEmpty()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    qputenv("KTS_PORT_250", pty.toLocal8Bit());
    form.ZAVComPort = 250;
    form.Benutzerlevel = 1;
    form.ZAVVerbinden(1);
    if (form.ZAVVerbindungsart != 1) {
        std::fprintf(stderr, "connect failed\n");
        return 1;
    }
    form.LogDateiname = QStringLiteral("pty");
    SeiteAufbauen(form, 40);
    form.TimerDoppelklick.stop();
    form.BefehlAusfuehren(106);
    // The recording starts once the regulator has told its version for the log's header.
    QTest::qWaitFor([&] { return form.AufzeichnungLaeuft; }, 10000);
    if (!form.AufzeichnungLaeuft || !FrameZAVMonitoring) {
        std::fprintf(stderr, "recording did not start\n");
        return 1;
    }
    // KTS_BENCH_OHNE_DIAGRAMME=1: the same recording with the page hidden, for the link's share.
    if (qEnvironmentVariableIsSet("KTS_BENCH_OHNE_DIAGRAMME"))
        form.PanelMonitoring->hide();
    std::printf("pty: load average at the start %s", Last().constData());
    // One line per minute; a short run reports every 30 s (under a minute every 10 s).
    const qint64 abschnittMs = sekunden >= 180 ? 60000 : (sekunden >= 60 ? 30000 : 10000);
    const qint64 simPid = simProzess.state() == QProcess::Running ? simProzess.processId() : 0;
    TFrameZAVMonitoring* seite = FrameZAVMonitoring.data();
    QElapsedTimer uhr;
    uhr.start();
    const double cpuStart = CpuSekunden();
    quint64 probenVorher = seite->Log().Datenzeilen();
    quint64 zeichnungenVorher = seite->Zeichnungen();
    double cpuVorher = cpuStart;
    double simVorher = ProzessCpuSekunden(simPid);
    const qint64 eigenePid = QCoreApplication::applicationPid();
    const double aussenStart = ProzessCpuSekunden(eigenePid);
    double aussenVorher = aussenStart;
    double aussenGleitend = 0.0; // CPU seconds after the first 30 s, as the kernel counts them
    qint64 gleitendMs = 0;
    qint64 vorherMs = 0;
    int unterPlan = 0;
    int abschnitte = 0;
    std::printf("pty:   from    to   samples/s  of 40/s   repaints/s  CPU %%  (/proc)  simulator CPU %%\n");
    while (uhr.elapsed() < sekunden * 1000LL && FrameZAVMonitoring == seite) {
        // A blocking loop: processEvents with a time limit never sleeps and would count its own
        // spinning as the program's CPU.
        const qint64 ende = qMin(vorherMs + abschnittMs, sekunden * 1000LL);
        while (uhr.elapsed() < ende && FrameZAVMonitoring == seite) {
            QEventLoop schleife;
            QTimer::singleShot(int(qMax<qint64>(1, ende - uhr.elapsed())), Qt::PreciseTimer, &schleife,
                               &QEventLoop::quit);
            schleife.exec();
        }
        if (FrameZAVMonitoring != seite)
            break;
        const qint64 jetzt = uhr.elapsed();
        const double cpu = CpuSekunden();
        const double simCpu = ProzessCpuSekunden(simPid);
        const double aussen = ProzessCpuSekunden(eigenePid);
        const quint64 proben = seite->Log().Datenzeilen();
        const quint64 zeichnungen = seite->Zeichnungen();
        const double dauer = double(jetzt - vorherMs) / 1000.0;
        const double rate = double(proben - probenVorher) / dauer;
        const bool zuWenig = rate < 0.9 * 40.0;
        unterPlan += zuWenig ? 1 : 0;
        ++abschnitte;
        std::printf("pty: %5.0f %5.0f   %7.1f    %5.2f %s  %8.1f   %5.1f  (%5.1f)   %5.1f\n", vorherMs / 1000.0,
                    jetzt / 1000.0, rate, rate / 40.0, zuWenig ? "LOW" : "   ",
                    double(zeichnungen - zeichnungenVorher) / dauer, (cpu - cpuVorher) * 100.0 / dauer,
                    (aussen - aussenVorher) * 100.0 / dauer, simPid ? (simCpu - simVorher) * 100.0 / dauer : 0.0);
        if (vorherMs >= 30000) {
            aussenGleitend += aussen - aussenVorher;
            gleitendMs += jetzt - vorherMs;
        }
        aussenVorher = aussen;
        std::fflush(stdout);
        probenVorher = proben;
        zeichnungenVorher = zeichnungen;
        cpuVorher = cpu;
        simVorher = simCpu;
        vorherMs = jetzt;
    }
    if (FrameZAVMonitoring != seite) {
        std::fprintf(stderr, "the page went away during the recording (link lost?)\n");
        return 1;
    }
    const double cpu = CpuSekunden() - cpuStart;
    const double aussenGesamt = ProzessCpuSekunden(eigenePid) - aussenStart;
    const qint64 dauer = uhr.elapsed();
    const quint64 proben = seite->Log().Datenzeilen();
    form.TimerDoppelklick.stop();
    form.BefehlAusfuehren(107);
    const int imFile = Datenzeilen(form.MonitoringPfad + form.LogDateiname + QStringLiteral(".csv"));
    const double rate = double(proben) * 1000.0 / double(dauer);
    std::printf("pty: %llu samples in %.1f s = %.1f samples/s (%.2f of the 40/s schedule), %d data lines in the file\n",
                (unsigned long long)proben, dauer / 1000.0, rate, rate / 40.0, imFile);
    std::printf("pty: CPU %.1f %% of one core (/proc: %.1f %%), once the window slides (/proc) %.1f %%; %d of %d "
                "periods below 0.9 x 40 samples/s\n",
                cpu * 100000.0 / double(dauer), aussenGesamt * 100000.0 / double(dauer),
                gleitendMs > 0 ? aussenGleitend * 100000.0 / double(gleitendMs) : 0.0, unterPlan, abschnitte);
    std::printf("pty: load average at the end %s", Last().constData());
    form.ZAVVerbinden(0);
    // The log-out goes out after the open request.
    QTest::qWaitFor([&] { return form.ZAVAnfragen->ruhig(); }, 10000);
    if (simProzess.state() != QProcess::NotRunning) {
        simProzess.kill();
        simProzess.waitForFinished(5000);
    }
    return 0;
}
