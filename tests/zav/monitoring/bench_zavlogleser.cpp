// Loading a long monitoring log: a generated 24 h log (3 456 000 samples at 25 ms, the writer's
// exact line format) and a 1 h log (144 000 samples) are loaded with their statistics and the
// decimated chart views, and timed against awk summing three columns of the same file in the same
// run. Prints both times, their ratio, the peak resident memory against the file size, and the
// repaint time of a full-range chart and of a zoom. First, a hostile file: a valid header followed
// by 2 GB of NUL bytes (sparse, so it takes no disk space) must fail at once with little memory.
//
// Usage: bench_zavlogleser [folder for the generated logs]   (default: a temporary folder)

#include <sys/resource.h>

#include <cstdio>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineSeries>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "zav/monitoring/ZAVLogLeser.h"

namespace {

long SpitzeKiB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

long AktuellKiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> t = f.readAll().split(' ');
    return t.size() > 1 ? t[1].toLong() * 4 : 0;
}

// The data line exactly as the recording writes it, one sample per 25 ms.
bool Erzeugen(const QString& pfad, qint64 zeilen)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("Software;1.0.0 01.12.2026\r\nFirmware;A.1.9.0\r\nShunt [A];300\r\nGas type;0\r\nGas factor;1000\r\n"
            "Gas flow PR;15\r\nserial interface\r\nmetric\r\n"
            "Timestamp [ms];Current [A];Gas flow [l/min];Incoming pressure [bar];outgoing pressure [bar];"
            "Supply voltage [V];Temperature[\xb0"
            "C];Date [yy.MM.dd];Time [HH:mm:ss.zzz]\r\n");
    QByteArray puffer;
    puffer.reserve(1 << 20);
    char zeile[200];
    for (qint64 i = 0; i < zeilen; ++i) {
        const unsigned long long ms = (unsigned long long)(i) * 25ULL;
        const double t = double(i);
        const double strom = 150.0 + 120.0 * std::sin(t / 400.0) * (i % 97 == 0 ? 1.3 : 1.0);
        const double fluss = 12.0 + 3.0 * std::sin(t / 900.0);
        const double druck = 3.0 + 0.4 * std::cos(t / 1300.0);
        const qint64 tagMs = (8LL * 3600000 + qint64(ms)) % 86400000;
        const int n = std::snprintf(zeile, sizeof zeile, "%llu;%.3f;%.3f;%.3f;%.3f;%.3f;%.3f;%s;%02d:%02d:%02d.%d\r\n",
                                    ms, strom, fluss, druck, druck - 0.8, 24.1, 21.5, "2026.12.01",
                                    int(tagMs / 3600000), int(tagMs / 60000 % 60), int(tagMs / 1000 % 60),
                                    int(tagMs % 1000));
        puffer.append(zeile, n);
        if (puffer.size() > (1 << 20) - 256) {
            f.write(puffer);
            puffer.clear();
        }
    }
    f.write(puffer);
    return f.flush();
}

double AwkSekunden(const QString& pfad)
{
    QProcess p;
    QElapsedTimer uhr;
    uhr.start();
    p.start(QStringLiteral("awk"), {QStringLiteral("-F;"), QStringLiteral("{a+=$2;b+=$3;c+=$4} END{print a,b,c}"), pfad});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return -1.0;
    return uhr.nsecsElapsed() / 1e9;
}

struct Ladung
{
    double Sekunden = 0;
    ZAVLogErgebnis Log;
    QList<QPointF> Strom, Fluss, Druck;
};

// A load as the viewer does it: every row with statistics, then the three chart views at the
// width of the screen charts.
Ladung Laden(const QString& pfad, int breite)
{
    Ladung l;
    QElapsedTimer uhr;
    uhr.start();
    ZAVLogOptionen o;
    o.Metrisch = false; // with the unit conversion
    l.Log = ZAVLogLesen(pfad, o);
    const ZAVLogDaten& d = l.Log.Daten;
    if (!d.X.empty()) {
        l.Strom = ZAVLogDezimieren(d.X, d.Strom, d.X.front(), d.X.back(), breite);
        l.Fluss = ZAVLogDezimieren(d.X, d.Fluss, d.X.front(), d.X.back(), breite);
        l.Druck = ZAVLogDezimieren(d.X, d.Druck, d.X.front(), d.X.back(), breite);
    }
    l.Sekunden = uhr.nsecsElapsed() / 1e9;
    return l;
}

void Messen(const QString& name, const QString& pfad, qint64 zeilen)
{
    const qint64 groesse = QFileInfo(pfad).size();
    std::printf("\n%s: %lld lines, %.1f MB\n", qPrintable(name), (long long)zeilen, groesse / 1e6);
    // awk first and once more after, so both find the file in the page cache alike.
    double awk = AwkSekunden(pfad);
    const double awk2 = AwkSekunden(pfad);
    if (awk2 > 0 && (awk < 0 || awk2 < awk))
        awk = awk2;

    // The peak is taken over the first load alone; later loads only give the best time.
    const long vorherKiB = AktuellKiB();
    double zeit = Laden(pfad, 800).Sekunden;
    const long spitzeKiB = SpitzeKiB();
    for (int i = 0; i < 2; ++i)
        zeit = std::min(zeit, Laden(pfad, 800).Sekunden);
    Ladung beste = Laden(pfad, 800);
    beste.Sekunden = std::min(zeit, beste.Sekunden);
    const ZAVLogStatistik& s = beste.Log.Statistik;
    std::printf("  awk (3 columns summed)     %8.3f s\n", awk);
    std::printf("  load + statistics + views  %8.3f s   ratio %.2f (goal <= 0.50), %d threads\n", beste.Sekunden,
                awk > 0 ? beste.Sekunden / awk : 0.0, QThread::idealThreadCount());
    std::printf("  rows %lld, F %.3f cf/h, P %.3f psi, T %.3f s, G %.3f cf; view points %lld/%lld/%lld\n",
                (long long)s.Zeilen, s.Fluss, s.Druck, s.Dauer, s.Gasmenge, (long long)beste.Strom.size(),
                (long long)beste.Fluss.size(), (long long)beste.Druck.size());
    std::printf("  memory: resident before %.1f MB, process peak %.1f MB = %.2f x file (goal <= 1.5), "
                "load above the start %.2f x file, rows held %.1f MB\n",
                vorherKiB / 1024.0, spitzeKiB / 1024.0, spitzeKiB * 1024.0 / double(groesse),
                (spitzeKiB - vorherKiB) * 1024.0 / double(groesse),
                (beste.Log.Daten.X.size() * 8.0 + beste.Log.Daten.Strom.size() * 12.0) / 1e6);

    // Repaint of a full-range chart (flow and pressure, 800 x 240) and a zoom to one hour.
    QChartView view;
    view.resize(800, 240);
    auto* chart = view.chart();
    chart->legend()->hide();
    auto* fluss = new QLineSeries;
    auto* druck = new QLineSeries;
    chart->addSeries(fluss);
    chart->addSeries(druck);
    chart->createDefaultAxes();
    fluss->replace(beste.Fluss);
    druck->replace(beste.Druck);
    const ZAVLogDaten& d = beste.Log.Daten;
    if (d.X.empty())
        return;
    chart->axes(Qt::Horizontal).first()->setRange(d.X.front(), d.X.back());
    chart->axes(Qt::Vertical).first()->setRange(0, 40);
    view.grab();
    QElapsedTimer uhr;
    uhr.start();
    const int runden = 20;
    for (int i = 0; i < runden; ++i)
        view.grab();
    std::printf("  repaint full range: %.1f ms (%lld + %lld points)\n", uhr.nsecsElapsed() / 1e6 / runden,
                (long long)beste.Fluss.size(), (long long)beste.Druck.size());
    uhr.restart();
    for (int i = 0; i < runden; ++i) {
        const double von = d.X.front() + (d.X.back() - d.X.front()) * i / (runden * 2.0);
        const double bis = std::min(von + 3600.0, d.X.back());
        fluss->replace(ZAVLogDezimieren(d.X, d.Fluss, von, bis, 800));
        druck->replace(ZAVLogDezimieren(d.X, d.Druck, von, bis, 800));
        chart->axes(Qt::Horizontal).first()->setRange(von, bis);
        view.grab();
    }
    std::printf("  zoom/pan to 1 h (new view + repaint): %.1f ms\n", uhr.nsecsElapsed() / 1e6 / runden);
}

// Runs before the real logs, so that the process peak is this load's alone.
void NulDatei(const QString& ordner)
{
    const QString pfad = QDir(ordner).filePath(QStringLiteral("bench_nul.csv"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write("Software;1.0.0\r\nmetric\r\nTimestamp [ms];Current [A]\r\n") < 0 || !f.resize(2000000000LL)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        return;
    }
    f.close();
    const long vorherKiB = AktuellKiB();
    QElapsedTimer uhr;
    uhr.start();
    const ZAVLogErgebnis e = ZAVLogLesen(pfad, ZAVLogOptionen());
    const double sekunden = uhr.nsecsElapsed() / 1e9;
    std::printf("\nheader + 2 GB of NUL bytes: %s \"%s\" after %.3f s, process peak %.1f MB (%.1f MB before)\n",
                e.Ok ? "loaded" : "failed", qPrintable(ZAVLogFehlerText(e)), sekunden, SpitzeKiB() / 1024.0,
                vorherKiB / 1024.0);
    QFile::remove(pfad);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir temp;
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const QString tag = QDir(ordner).filePath(QStringLiteral("bench_24h.csv"));
    const QString stunde = QDir(ordner).filePath(QStringLiteral("bench_1h.csv"));
    if ((!QFile::exists(stunde) && !Erzeugen(stunde, 144000)) || (!QFile::exists(tag) && !Erzeugen(tag, 3456000))) {
        std::fprintf(stderr, "cannot write the logs into %s\n", qPrintable(ordner));
        return 1;
    }
    NulDatei(ordner);
    Messen(QStringLiteral("1 h log"), stunde, 144000);
    Messen(QStringLiteral("24 h log"), tag, 3456000);
    return 0;
}
