// The monitoring page under load, two runs:
//
//  1. Fast-forward: one hour of samples at 40 Hz through the real page (MesswertHinzufuegen with
//     injected times), charts repainted on the page's own 40 ms cadence of simulated time, log
//     written. Prints samples fed against data lines written, CPU time per sample and the resident
//     memory after the first 30 s window, after 10 min and at the end.
//  2. Real time: a recording over a pseudo-terminal against the regulator simulator with the page
//     and its charts on screen (offscreen platform), started and stopped through the commands.
//     Prints samples per second against the 40 of the 25 ms schedule and lines in the file.
//
// Usage: bench_zavmonitoringseite [seconds of the pty run] [minutes fast-forward]   (default 20, 60)

#include <cstdio>
#include <ctime>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "BenchUmgebung.h"
#include "app/Main.h"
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
    const int sekunden = argc > 1 ? qBound(1, QByteArray(argv[1]).toInt(), 3600) : 20;
    const int minuten = argc > 2 ? qBound(1, QByteArray(argv[2]).toInt(), 600) : 60;
    QTemporaryDir ordner;

    TMainForm::SplashDauerMs = 0;
    TMainForm form;
    form.resize(800, 480);
    form.show();
    while (form.TimerMenu.isActive())
        app.processEvents(QEventLoop::WaitForMoreEvents);
    form.TimerSplash.stop();
    form.AktivesGeraet = 2;
    form.MonitoringPfad = ordner.path() + QLatin1Char('/');

    // ---- 1. one hour fast-forward ----
    {
        form.LogDateiname = QStringLiteral("schnell");
        form.AktuelleSeite = 40;
        form.FrameAnzeigen(40);
        TFrameZAVMonitoring* seite = FrameZAVMonitoring.data();
        if (!seite || !seite->LogdateiAnlegen()) {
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
    ZavSimulator sim;
    QString pty;
    if (!sim.startePty(&pty)) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    sim.setDrift(false);
    qputenv("KTS_PORT_250", pty.toLocal8Bit());
    form.ZAVComPort = 250;
    form.Benutzerlevel = 1;
    form.ZAVVerbinden(1);
    if (form.ZAVVerbindungsart != 1) {
        std::fprintf(stderr, "connect failed\n");
        return 1;
    }
    form.LogDateiname = QStringLiteral("pty");
    form.AktuelleSeite = 40;
    form.FrameAnzeigen(40);
    form.TimerZAVDatenabfrage.start();
    form.TimerDoppelklick.stop();
    form.BefehlAusfuehren(106);
    if (!form.AufzeichnungLaeuft || !FrameZAVMonitoring) {
        std::fprintf(stderr, "recording did not start\n");
        return 1;
    }
    // KTS_BENCH_OHNE_DIAGRAMME=1: the same recording with the page hidden, for the link's share.
    if (qEnvironmentVariableIsSet("KTS_BENCH_OHNE_DIAGRAMME"))
        form.PanelMonitoring->hide();
    const quint64 zeichnungenVorher = FrameZAVMonitoring->Zeichnungen();
    QElapsedTimer uhr;
    uhr.start();
    const double cpu0 = CpuSekunden();
    while (uhr.elapsed() < sekunden * 1000LL)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double cpu = CpuSekunden() - cpu0;
    const qint64 dauer = uhr.elapsed();
    const quint64 proben = FrameZAVMonitoring->Log().Datenzeilen();
    const quint64 zeichnungen = FrameZAVMonitoring->Zeichnungen() - zeichnungenVorher;
    form.TimerDoppelklick.stop();
    form.BefehlAusfuehren(107);
    const int imFile = Datenzeilen(form.MonitoringPfad + form.LogDateiname + QStringLiteral(".csv"));
    const double rate = double(proben) * 1000.0 / double(dauer);
    std::printf("pty: %llu samples in %.1f s = %.1f samples/s (%.2f of the 40/s schedule), %d data lines in the file\n",
                (unsigned long long)proben, dauer / 1000.0, rate, rate / 40.0, imFile);
    std::printf("pty: %.1f repaints/s, CPU %.0f %% of one core\n", double(zeichnungen) * 1000.0 / double(dauer),
                cpu * 100000.0 / double(dauer));
    form.ZAVVerbinden(0);
    return 0;
}
