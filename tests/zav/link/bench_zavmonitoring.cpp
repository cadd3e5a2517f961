// A monitoring recording over a pseudo-terminal against the simulator: the real poll on the
// monitoring page with a recording running, driven by its own timer (25 ms after the end of each
// tick, four requests per tick). Prints the samples per second achieved against what the 25 ms
// schedule allows and against what a real 115200 8N1 line allows for the same bytes. A
// pseudo-terminal does not pace bytes at the baud rate, so the line figure is computed from the
// bytes counted.
//
// Usage: bench_zavmonitoring [seconds]   (default 10)

#include <algorithm>
#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "BenchUmgebung.h"
#include "programm/Main.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZavSimulator.h"

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    BenchUmgebungEinrichten(konfiguration);
    QApplication app(argc, argv);
    const int sekunden = argc > 1 ? qBound(1, QByteArray(argv[1]).toInt(), 600) : 10;

    ZavSimulator sim;
    QString pty;
    if (!sim.startePty(&pty)) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    qputenv("KTS_PORT_250", pty.toLocal8Bit());

    TMainForm::SplashDauerMs = 0;
    TMainForm form;
    form.ZAVComPort = 250;
    form.ZAVVerbinden(1);
    if (form.ZAVVerbindungsart != 1) {
        std::fprintf(stderr, "connect failed\n");
        return 1;
    }
    // The connect's own requests first; the recording's poll starts below.
    Abfragezyklus::Pause ohnePoll = form.ZAVAbfrage->pausieren();
    while (!form.ZAVAnfragen->ruhig())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // Every tick of a recording asks "iv 1" first: its arrival times are the sample times.
    QElapsedTimer uhr;
    QList<qint64> probenMs;
    qint64 bytesHin = 0;
    qint64 bytesZurueck = 0;
    int anfragen = 0;
    QObject::connect(&sim, &ZavSimulator::anfrageEmpfangen, [&](const QString& z) {
        bytesHin += z.size() + 1; // + CR
        ++anfragen;
        if (z == QLatin1String("iv 1"))
            probenMs.append(uhr.nsecsElapsed() / 1000);
    });
    QObject::connect(&sim, &ZavSimulator::zeileGesendet, [&](const QByteArray& z) { bytesZurueck += z.size() + 2; });

    form.AktuelleSeite = 40;
    form.AufzeichnungStartTicks = TMainForm::Millisekundenzaehler();
    form.AufzeichnungStart = TMainForm::Tageszahl(QDateTime::currentDateTime());
    form.AufzeichnungLaeuft = true;
    uhr.start();
    ohnePoll.freigeben();
    QTimer ende;
    ende.setSingleShot(true);
    QObject::connect(&ende, &QTimer::timeout, &app, [&] {
        ohnePoll = form.ZAVAbfrage->pausieren();
        app.quit();
    });
    ende.start(sekunden * 1000);
    app.exec();
    const double dauer = uhr.nsecsElapsed() / 1e9;
    form.AufzeichnungLaeuft = false;
    const bool verbunden = form.ZAVVerbindungsart == 1;
    form.ZAVVerbinden(0);

    const int proben = int(probenMs.size());
    if (proben < 2 || !verbunden) {
        std::fprintf(stderr, "recording failed (%d samples, link %s)\n", proben, verbunden ? "up" : "lost");
        return 2;
    }
    QList<double> abstaende; // ms between samples
    for (int i = 1; i < proben; ++i)
        abstaende.append((probenMs[i] - probenMs[i - 1]) / 1000.0);
    std::sort(abstaende.begin(), abstaende.end());
    double summe = 0;
    for (double a : abstaende)
        summe += a;
    const double mittel = summe / abstaende.size();
    auto quantil = [&](double q) { return abstaende[std::min<int>(int(q * abstaende.size()), int(abstaende.size()) - 1)]; };

    const double proSekunde = proben / dauer;
    const double nachPlan = 1000.0 / 25.0; // the schedule alone, with ticks of no duration
    const double bytesProProbe = double(bytesHin + bytesZurueck) / proben;
    const double leitungMsProProbe = bytesProProbe * 10.0 / 115200.0 * 1000.0; // 10 bits a byte
    const double leitungAllein = 1000.0 / leitungMsProProbe;
    const double planUndLeitung = 1000.0 / (25.0 + leitungMsProProbe);

    std::printf("recording:             %.1f s over %s\n", dauer, qPrintable(pty));
    std::printf("samples:               %d (%d requests, %.2f per sample)\n", proben, anfragen,
                double(anfragen) / proben);
    std::printf("samples per second:    %.1f\n", proSekunde);
    std::printf("sample interval:       mean %.1f ms, median %.1f, 95 %% %.1f, min %.1f, max %.1f\n", mittel,
                quantil(0.5), quantil(0.95), abstaende.first(), abstaende.last());
    std::printf("tick duration:         about %.1f ms (mean interval - 25 ms)\n", mittel - 25.0);
    std::printf("bytes per sample:      %.1f (%lld out, %lld in)\n", bytesProProbe,
                static_cast<long long>(bytesHin), static_cast<long long>(bytesZurueck));
    std::printf("25 ms schedule allows: %.1f samples per second (ticks of no duration)\n", nachPlan);
    std::printf("  achieved / schedule: %.2f\n", proSekunde / nachPlan);
    std::printf("115200 8N1 line:       %.1f ms per sample, %.0f samples per second on the line alone\n",
                leitungMsProProbe, leitungAllein);
    std::printf("  schedule + line:     %.1f samples per second on a real line\n", planUndLeitung);
    std::printf("  achieved / line:     %.2f\n", proSekunde / leitungAllein);
    return 0;
}
