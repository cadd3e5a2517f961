// What the technician waits for with a 24 h log (3 456 000 samples at 25 ms, the writer's exact
// line format) on the real page 40 with its charts, end to end, against awk summing three columns
// of the same file in the same run:
//
//  - Log Laden: from the file chosen to both charts painted;
//  - Log Speichern: from the tile to the PDF written and both charts painted.
//
// Prints each time, its ratio to awk (goal <= 0.5) and the peak resident memory of the process
// during each (goal <= 1.5 x the file), the peak being reset before each.
//
// Usage: bench_zavlogansicht [folder for the generated log]   (default: a temporary folder)

#include <cmath>
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include "BenchHauptfenster.h"
#include "BenchUmgebung.h"
#include "zav/monitoring/BenchLogdatei.h"
#include "zav/monitoring/ZAVMonitoringBericht.h"
#include "zav/monitoring/ZAV_Monitoring.h"

namespace {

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

// The peak (VmHWM) starts again from the memory resident now.
void SpitzeZuruecksetzen()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Both charts of the page drawn as they are now.
void Malen(TFrameZAVMonitoring* seite)
{
    seite->DiagrammeZeichnen();
    QCoreApplication::sendPostedEvents();
    seite->ChartStrom->grab();
    seite->ChartGas->grab();
}

struct Messung
{
    double Sekunden = -1;
    long SpitzeKiB = -1;
    bool Ok = false;
};

Messung Befehl(TMainForm& form, int code)
{
    Messung m;
    QCoreApplication::processEvents();
    SpitzeZuruecksetzen();
    QElapsedTimer uhr;
    uhr.start();
    form.TimerDoppelklick.stop();
    form.BefehlAusfuehren(code);
    TFrameZAVMonitoring* seite = FrameZAVMonitoring.data();
    if (seite) {
        Malen(seite);
        m.Ok = form.PanelHinweis->isHidden() && !seite->LabelWerte->text().isEmpty();
    }
    m.Sekunden = uhr.nsecsElapsed() / 1e9;
    m.SpitzeKiB = StatusKiB("VmHWM:");
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    BenchUmgebungEinrichten(konfiguration);
    QApplication app(argc, argv);
    QTemporaryDir temp;
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const QString datei = QDir(ordner).filePath(QStringLiteral("bench_24h.csv"));
    if (!QFile::exists(datei) && !Erzeugen(datei, 3456000)) {
        std::fprintf(stderr, "cannot write the log into %s\n", qPrintable(ordner));
        return 1;
    }
    const double groesse = double(QFileInfo(datei).size());

    TMainForm::SplashDauerMs = 0;
    TMainForm form;
    BenchHauptfensterBereit(form);
    form.MonitoringPfad = QDir(ordner).absolutePath() + QLatin1Char('/');
    form.LogDateiname = QStringLiteral("bench_24h");
    form.LogdateiDialog = [datei](const QString&) { return datei; };
    form.AktuelleSeite = 40;
    form.FrameAnzeigen(40);
    if (!FrameZAVMonitoring) {
        std::fprintf(stderr, "no page\n");
        return 1;
    }
    Malen(FrameZAVMonitoring.data());

    // awk before and after, so both find the file in the page cache alike; the faster counts.
    double awk = AwkSekunden(datei);
    const long startKiB = StatusKiB("VmRSS:");
    std::printf("24 h log: %.1f MB, resident at the start %.1f MB\n", groesse / 1e6, startKiB / 1024.0);
    for (int runde = 1; runde <= 2; ++runde) {
        const Messung laden = Befehl(form, 109);
        FrameZAVMonitoring->LogKachelnSetzen(3);
        const Messung bericht = Befehl(form, 108);
        // Where the time goes: the reading alone, then the report's two chart pictures and its PDF.
        QElapsedTimer uhr;
        uhr.start();
        ZAVLogOptionen o;
        const ZAVLogErgebnis log = ZAVLogLesen(datei, o);
        const double lesen = uhr.nsecsElapsed() / 1e9;
        uhr.restart();
        ZAVMonitoringBerichtDaten daten;
        daten.DiagrammStrom = ZAVBerichtDiagrammStrom(log, ZAVBerichtDiagrammOptionen());
        daten.DiagrammGas = ZAVBerichtDiagrammGas(log, ZAVBerichtDiagrammOptionen());
        const double bilder = uhr.nsecsElapsed() / 1e9;
        uhr.restart();
        const QByteArray pdf = ZAVMonitoringBerichtPdf(ZAVMonitoringBerichtBilden(daten), QDateTime::currentDateTime());
        const double dokument = uhr.nsecsElapsed() / 1e9;
        const double awk2 = AwkSekunden(datei);
        if (awk2 > 0 && (awk < 0 || awk2 < awk))
            awk = awk2;
        std::printf("round %d, awk %.3f s:\n", runde, awk);
        for (const auto& [name, m] : {std::pair<const char*, Messung>{"Log Laden", laden}, {"Log Speichern", bericht}})
            std::printf("  %-13s %s %7.3f s = %.2f x awk (goal <= 0.50); peak resident %.1f MB = %.2f x file (goal <= 1.5)\n",
                        name, m.Ok ? "ok    " : "FAILED", m.Sekunden, awk > 0 ? m.Sekunden / awk : 0.0,
                        m.SpitzeKiB / 1024.0, m.SpitzeKiB * 1024.0 / groesse);
        std::printf("  of which: reading %.3f s (%.2f x awk), report pictures %.3f s, PDF %.3f s (%.1f MB)\n", lesen,
                    awk > 0 ? lesen / awk : 0.0, bilder, dokument, pdf.size() / 1e6);
    }
    std::printf("resident at the end %.1f MB\n", StatusKiB("VmRSS:") / 1024.0);
    form.AlleSeitenFreigeben({});
    app.processEvents();
    return 0;
}
