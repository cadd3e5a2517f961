#pragma once

// One fuzz input through the monitoring log reader and its chart decimation, shared by the
// libFuzzer target (clang) and the corpus test that every compiler runs. Returns an empty text, or
// what broke.
//
// Input: byte 0 options (bit 0 metric program, bit 1 seconds labels), byte 1 threads (bits 0-1:
// pieces for 1 to 4 threads; bits 2-4 all clear: on threads, else the same pieces in turn in the
// calling thread), bytes 2-3 block size, byte 4 piece size, byte 5 plot columns, bytes 6-7 a zoom
// range; the rest is the file.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <QBuffer>
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <limits>

#include "zav/monitoring/ZAVLogLeser.h"

// One pool for all inputs: started anew for each, its threads cost far more than reading the input.
// Handing the work over still costs more than reading, so only one input in eight goes on threads.
inline QThreadPool* ZAVLogLeserFuzzPool()
{
    struct Pool
    {
        QThreadPool p;
        Pool() { p.setMaxThreadCount(4); }
    };
    static Pool pool;
    return &pool.p;
}

inline ZAVLogErgebnis ZAVLogLeserFuzzLesen(const QByteArray& datei, const ZAVLogOptionen& o)
{
    QByteArray kopie = datei;
    QBuffer b(&kopie);
    b.open(QIODevice::ReadOnly);
    return ZAVLogLesen(b, o);
}

// What every result must hold, whatever the file.
inline QString ZAVLogLeserFuzzPruefen(const ZAVLogErgebnis& e, const QByteArray& datei, bool relativ)
{
    const ZAVLogDaten& d = e.Daten;
    const ZAVLogStatistik& s = e.Statistik;
    if (!e.Ok) {
        if (e.Fehler == ZAVLogFehler::Keiner || d.Anzahl() != 0 || ZAVLogFehlerText(e).isEmpty())
            return QStringLiteral("a failed load without its error, or with rows");
        if (e.Fehler != ZAVLogFehler::NichtLesbar && e.Fehler != ZAVLogFehler::ZuGross && e.FehlerZeile < 1)
            return QStringLiteral("a line error without its line");
        return {};
    }
    if (e.Fehler != ZAVLogFehler::Keiner)
        return QStringLiteral("a good load with an error");
    // A good load has no line above the cap.
    qint64 zeilen = 0;
    for (qsizetype a = 0; a < datei.size();) {
        qsizetype lf = datei.indexOf('\n', a);
        qsizetype ende = lf < 0 ? datei.size() : lf;
        if (ende > a && datei[ende - 1] == '\r')
            --ende;
        if (ende - a > ZAVLogMaxZeilenlaenge)
            return QStringLiteral("a line of %1 bytes was taken").arg(ende - a);
        ++zeilen;
        a = lf < 0 ? datei.size() : lf + 1;
    }
    const std::size_t n = d.Anzahl();
    if (d.Strom.size() != n || d.Fluss.size() != n || d.Druck.size() != n
        || (!d.UhrzeitIndex.empty() && d.UhrzeitIndex.size() != n))
        return QStringLiteral("series of different lengths");
    if (qint64(n) > zeilen || s.Zeilen != qint64(n))
        return QStringLiteral("%1 rows from %2 lines, statistics count %3").arg(n).arg(zeilen).arg(s.Zeilen);
    if (e.Uhrzeitachse && relativ)
        return QStringLiteral("clock-time axis in seconds mode");
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(d.X[i]) || !std::isfinite(d.Strom[i]) || !std::isfinite(d.Fluss[i])
            || !std::isfinite(d.Druck[i]))
            return QStringLiteral("row %1 not finite").arg(i);
        if (i > 0 && d.X[i] < d.X[i - 1])
            return QStringLiteral("rows out of order at %1").arg(i);
        if (i < d.UhrzeitIndex.size() && d.UhrzeitIndex[i] != ZAVLogDaten::KeineUhrzeit) {
            const quint32 k = d.UhrzeitIndex[i];
            if (qsizetype(k) >= d.Uhrzeiten.size()
                || !std::memchr(d.Uhrzeiten.constData() + k, '\0', std::size_t(d.Uhrzeiten.size() - qsizetype(k))))
                return QStringLiteral("clock label of row %1 outside its store").arg(i);
        }
        if (d.Label(i, QLocale::c()).isNull())
            return QStringLiteral("row %1 without a label").arg(i);
    }
    const double werte[] = {s.Fluss, s.Druck, s.Dauer, s.Gasmenge, s.MaxStrom, s.MaxFluss, s.MinX,
                            s.StromAchseMaximum(), s.FlussAchseMaximum()};
    for (double w : werte)
        if (!std::isfinite(w))
            return QStringLiteral("statistics not finite");
    if (n > 0) {
        if (s.Dauer != d.X.back() || s.MinX != d.X.front())
            return QStringLiteral("time span is not the rows'");
        if (float(s.MaxStrom) != *std::max_element(d.Strom.begin(), d.Strom.end())
            || float(s.MaxFluss) != *std::max_element(d.Fluss.begin(), d.Fluss.end()))
            return QStringLiteral("maxima are not the rows'");
    } else if (s.StromAchseMaximum() != 10.0 || s.FlussAchseMaximum() != 1.0) {
        return QStringLiteral("axis maxima of an empty log");
    }
    return {};
}

// Sums in another order differ in their last bits: allowed is a few rounding steps of the sum of
// magnitudes.
inline bool ZAVLogLeserFuzzNah(double a, double b, double groesse)
{
    return std::abs(a - b) <= 1e-12 * groesse + std::numeric_limits<double>::min();
}

inline QString ZAVLogLeserFuzzGleich(const ZAVLogErgebnis& a, const ZAVLogErgebnis& b)
{
    if (a.Ok != b.Ok || a.Fehler != b.Fehler || a.FehlerZeile != b.FehlerZeile || a.DateiImperial != b.DateiImperial)
        return QStringLiteral("outcome differs: %1/%2/%3 against %4/%5/%6")
            .arg(a.Ok)
            .arg(int(a.Fehler))
            .arg(a.FehlerZeile)
            .arg(b.Ok)
            .arg(int(b.Fehler))
            .arg(b.FehlerZeile);
    if (!a.Ok)
        return {};
    const ZAVLogDaten& x = a.Daten;
    const ZAVLogDaten& y = b.Daten;
    if (a.Uhrzeitachse != b.Uhrzeitachse || x.X != y.X || x.Strom != y.Strom || x.Fluss != y.Fluss
        || x.Druck != y.Druck)
        return QStringLiteral("rows differ");
    for (std::size_t i = 0; i < x.Anzahl(); ++i)
        if (x.Label(i, QLocale::c()) != y.Label(i, QLocale::c()))
            return QStringLiteral("label of row %1 differs").arg(i);
    const ZAVLogStatistik& s = a.Statistik;
    const ZAVLogStatistik& t = b.Statistik;
    if (s.Zeilen != t.Zeilen || s.Dauer != t.Dauer || s.MinX != t.MinX || s.MaxStrom != t.MaxStrom
        || s.MaxFluss != t.MaxFluss)
        return QStringLiteral("statistics differ");
    double summeFluss = 0, summeDruck = 0;
    for (std::size_t i = 0; i < x.Anzahl(); ++i) {
        summeFluss += std::abs(double(x.Fluss[i]));
        summeDruck += std::abs(double(x.Druck[i]));
    }
    // The sums are taken before the values are narrowed to float: allow for that too.
    summeFluss *= 1.0001;
    summeDruck *= 1.0001;
    if (!ZAVLogLeserFuzzNah(s.Fluss, t.Fluss, summeFluss) || !ZAVLogLeserFuzzNah(s.Druck, t.Druck, summeDruck)
        || !ZAVLogLeserFuzzNah(s.Gasmenge, t.Gasmenge, summeFluss * (std::abs(s.Dauer) / 60.0)))
        return QStringLiteral("means differ beyond rounding");
    return {};
}

// The view of one series: points are rows of the range (plus one beyond each end), in order, at
// most four per column, and it keeps the range's extremes.
inline QString ZAVLogLeserFuzzAnsicht(const std::vector<double>& x, const std::vector<float>& y, double von,
                                      double bis, int spalten)
{
    const QList<QPointF> p = ZAVLogDezimieren(x, y, von, bis, spalten);
    if (x.empty() || !(bis >= von))
        return p.isEmpty() ? QString() : QStringLiteral("points from nothing");
    std::pair<std::size_t, std::size_t> r = ZAVLogBereich(x, von, bis);
    const bool zeilenImBereich = r.second > r.first;
    if (r.first > 0)
        --r.first;
    if (r.second < x.size())
        ++r.second;
    const std::size_t n = r.second - r.first;
    // Columns -1 and `spalten` take the rows beyond the ends.
    if (std::size_t(p.size()) > n || (spalten > 0 && bis > von && std::size_t(p.size()) > std::size_t(spalten + 2) * 4))
        return QStringLiteral("%1 points from %2 rows on %3 columns").arg(p.size()).arg(n).arg(spalten);
    std::size_t k = r.first;
    for (const QPointF& q : p) {
        if (!std::isfinite(q.x()) || !std::isfinite(q.y()))
            return QStringLiteral("a point not finite");
        while (k < r.second && !(x[k] == q.x() && double(y[k]) == q.y()))
            ++k;
        if (k == r.second)
            return QStringLiteral("point (%1, %2) is no row of the range, or out of order").arg(q.x()).arg(q.y());
        ++k;
    }
    if (zeilenImBereich) {
        const auto [lo, hi] = std::minmax_element(y.begin() + std::ptrdiff_t(r.first), y.begin() + std::ptrdiff_t(r.second));
        double pmin = std::numeric_limits<double>::infinity(), pmax = -pmin;
        for (const QPointF& q : p) {
            pmin = std::min(pmin, q.y());
            pmax = std::max(pmax, q.y());
        }
        if (pmin != double(*lo) || pmax != double(*hi))
            return QStringLiteral("the view lost an extreme");
    }
    return {};
}

inline QString ZAVLogLeserFuzzEingabe(const uint8_t* daten, size_t groesse)
{
    size_t pos = 0;
    auto nimm = [&]() -> uint8_t { return pos < groesse ? daten[pos++] : 0; };
    const uint8_t schalter = nimm();
    const uint8_t threadByte = nimm();
    const int threads = 1 + (threadByte & 3);
    const bool aufThreads = (threadByte & 0x1C) == 0;
    const int block0 = nimm();
    const qint64 block = 1 + ((block0 | (nimm() << 8)) % 2048);
    const qint64 stueck = 1 + nimm() % 256;
    const int spalten = nimm() % 64;
    const double zoomA = nimm() / 255.0;
    const double zoomB = nimm() / 255.0;
    const QByteArray datei = QByteArray(reinterpret_cast<const char*>(daten + pos), qsizetype(groesse - pos));

    ZAVLogOptionen o;
    o.Pool = ZAVLogLeserFuzzPool();
    o.Metrisch = schalter & 1;
    o.ZeitstempelRelativ = schalter & 2;
    o.Threads = 1;
    o.EinThread = true;
    // The whole input in one block of its own size: the reader's default block for a file is far
    // larger than any fuzz input, and allocating it each run cost most of the run.
    o.Blockgroesse = std::max<qint64>(1, datei.size());
    const ZAVLogErgebnis eins = ZAVLogLeserFuzzLesen(datei, o);
    QString fehler = ZAVLogLeserFuzzPruefen(eins, datei, o.ZeitstempelRelativ);
    if (!fehler.isEmpty())
        return QStringLiteral("one block: ") + fehler;

    o.Threads = threads;
    o.EinThread = !aufThreads;
    o.Blockgroesse = block;
    o.Stueckgroesse = stueck;
    const ZAVLogErgebnis viele = ZAVLogLeserFuzzLesen(datei, o);
    fehler = ZAVLogLeserFuzzGleich(eins, viele);
    if (!fehler.isEmpty())
        return QStringLiteral("block %1, piece %2, %3 threads%4: ")
                   .arg(block)
                   .arg(stueck)
                   .arg(threads)
                   .arg(aufThreads ? QString() : QStringLiteral(" in turn"))
            + fehler;

    const ZAVLogDaten& d = eins.Daten;
    if (d.X.empty())
        return ZAVLogLeserFuzzAnsicht(d.X, d.Strom, 0.0, 1.0, spalten);
    const double erster = d.X.front(), letzter = d.X.back();
    const double von = erster + (letzter - erster) * std::min(zoomA, zoomB);
    const double bis = erster + (letzter - erster) * std::max(zoomA, zoomB);
    const double unendlich = std::numeric_limits<double>::infinity();
    const double bereiche[][2] = {{erster, letzter}, {von, bis}, {-unendlich, unendlich},
                                  {-1.7e308, 1.7e308}, {letzter, erster}, {von, von}};
    for (const auto& b : bereiche) {
        for (const std::vector<float>* reihe : {&d.Strom, &d.Fluss, &d.Druck}) {
            fehler = ZAVLogLeserFuzzAnsicht(d.X, *reihe, b[0], b[1], spalten);
            if (!fehler.isEmpty())
                return QStringLiteral("view %1..%2 on %3 columns: ").arg(b[0]).arg(b[1]).arg(spalten) + fehler;
        }
    }
    return {};
}
