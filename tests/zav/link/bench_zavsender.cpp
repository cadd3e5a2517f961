// Throughput of the request sender: 2000 requests against the simulator over a pseudo-terminal at
// 115200 baud, all queued at once, one on the wire at a time, the next written once the reply of
// the one before is parsed. Prints requests per
// second and the ratio to what a real 115200 8N1 line allows for the same bytes (10 bits a byte,
// request and reply one after the other). A pseudo-terminal does not pace bytes at the baud rate,
// so a ratio of 1 or more means the program's own cost per exchange stays below the line's.

#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include "BenchUmgebung.h"
#include "programm/Main.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZavSimulator.h"

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    BenchUmgebungEinrichten(konfiguration);
    QApplication app(argc, argv);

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
    // The connect's own requests first; no poll joins the count.
    Abfragezyklus::Pause ohnePoll = form.ZAVAbfrage->pausieren();
    while (!form.ZAVAnfragen->ruhig())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    qint64 bytesHin = 0;
    qint64 bytesZurueck = 0;
    int empfangen = 0;
    QObject::connect(&sim, &ZavSimulator::anfrageEmpfangen, [&](const QString& z) {
        bytesHin += z.size() + 1;
        ++empfangen;
    });
    QObject::connect(&sim, &ZavSimulator::zeileGesendet, [&](const QByteArray& z) { bytesZurueck += z.size() + 2; });

    const char* const anfragen[] = {"iv 4", "sys", "fmax", "gn 3", "bsz 6", "iv 1", "ga", "on"};
    constexpr int Anzahl = 2000;
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < Anzahl; ++i) {
        form.ZAVAntwortErwartet = true;
        form.ZAVBefehlSenden(QString::fromLatin1(anfragen[i % int(std::size(anfragen))]), false);
    }
    while (!form.ZAVAnfragen->ruhig())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double sekunden = uhr.nsecsElapsed() / 1e9;
    // Copies sent again, or requests that never reached the regulator because the link was lost.
    const int ohneAntwort = form.ZAVVerbindungsart != 1 ? Anzahl - empfangen : empfangen - Anzahl;
    form.ZAVVerbinden(0);

    const double proSekunde = Anzahl / sekunden;
    const double leitungSekunden = double(bytesHin + bytesZurueck) * 10.0 / 115200.0;
    const double leitungProSekunde = Anzahl / leitungSekunden;
    std::printf("requests:            %d (%d resent or lost)\n", Anzahl, ohneAntwort);
    std::printf("bytes on the wire:   %lld out, %lld in\n", static_cast<long long>(bytesHin),
                static_cast<long long>(bytesZurueck));
    std::printf("time:                %.3f s\n", sekunden);
    std::printf("requests per second: %.0f\n", proSekunde);
    std::printf("line allows:         %.0f requests per second at 115200 baud\n", leitungProSekunde);
    std::printf("ratio:               %.2f\n", proSekunde / leitungProSekunde);
    return ohneAntwort == 0 ? 0 : 2;
}
