#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

class QIODevice;
class QThreadPool;

// Reader of monitoring logs (the CSV files the monitoring page writes): header up to the column
// line, then one sample per line. It keeps time, current, flow and inlet pressure of every row
// (flow and pressure converted into the unit system asked for) and the statistics of all rows.
// No widgets: the monitoring page and its report draw from what it returns.

// Every row of a log, in ascending time. Values are kept as float for the charts; the statistics
// are summed in double while reading.
struct ZAVLogDaten
{
    std::vector<double> X;      // seconds since the start of the recording (field 0 / 1000)
    std::vector<float> Strom;   // A
    std::vector<float> Fluss;   // l/min or cf/h, as asked for
    std::vector<float> Druck;   // bar or psi, as asked for
    // Clock-time label (field 8) of a row, as an offset into Uhrzeiten (zero-terminated text);
    // KeineUhrzeit: the row is labelled with its seconds. Empty when no row has a clock label.
    std::vector<quint32> UhrzeitIndex;
    QByteArray Uhrzeiten;
    static constexpr quint32 KeineUhrzeit = 0xFFFFFFFFu;

    std::size_t Anzahl() const { return X.size(); }
    // Label of row i: its clock time as written, else its seconds rounded to one decimal.
    QString Label(std::size_t i, const QLocale& loc = QLocale()) const;
};

struct ZAVLogStatistik
{
    qint64 Zeilen = 0;
    double Fluss = 0.0;       // F: mean flow
    double Druck = 0.0;       // P: mean inlet pressure
    double Dauer = 0.0;       // T: latest sample, seconds since the start (not since the first sample)
    double Gasmenge = 0.0;    // G: F x T / 60 (litres), imperial / 60 once more (cubic feet)
    double MaxStrom = 0.0;    // largest current (0 without rows)
    double MaxFluss = 0.0;    // largest flow (0 without rows)
    double MinX = 0.0;
    // Smallest values as the charts hold them (0 without rows): the value axes start below them.
    double MinStrom = 0.0;
    double MinFluss = 0.0;
    double MinDruck = 0.0;
    // Left-axis maxima the charts take after a load: largest + 10 and largest + 1, ties to even.
    double StromAchseMaximum() const;
    double FlussAchseMaximum() const;
};

struct ZAVLogOptionen
{
    bool Metrisch = true;            // the program's unit system
    bool ZeitstempelRelativ = true;  // false: rows of nine fields or more carry their clock time
    int Threads = 0;                 // 0: every core
    qint64 Blockgroesse = 0;         // bytes per read; 0: 16 MiB (tests use small blocks)
    qint64 Stueckgroesse = 0;        // bytes of data lines per parallel piece; 0: 256 KiB (tests use small pieces)
    // Threads for the pieces and the read-ahead. Null: the reader's pool, one for the program,
    // whose threads stay between reads.
    QThreadPool* Pool = nullptr;
    // The same pieces one after another and each block read after the lines of the one before, in
    // the calling thread: for many tiny files, where handing work to threads costs more than it.
    bool EinThread = false;
};

// The longest line a log may hold, without its line end. A real data line has under 200 bytes;
// anything far longer is no log line, and reading it whole would take the whole file into memory.
constexpr qint64 ZAVLogMaxZeilenlaenge = 4096;
// Field 0 is written as an unsigned 64-bit count of milliseconds: a time beyond that magnitude is
// no sample. Fields 1 to 3 beyond ZAVLogMaxWert read as no number (0), like any other field that
// cannot be read; the bound keeps the charts' float values, the sums and the axes finite.
constexpr double ZAVLogMaxZeitMs = 18446744073709551615.0;
constexpr double ZAVLogMaxWert = 1e30;

enum class ZAVLogFehler {
    Keiner,
    NichtLesbar,    // the file cannot be opened or read
    ZuWenigFelder,  // a data line with fewer than four fields
    ZeitKeineZahl,  // field 0 of a data line is no number
    ZuGross,        // more rows than the viewer can hold
    ZeileZuLang,    // a line longer than ZAVLogMaxZeilenlaenge
    ZeitAusserhalb, // field 0 of a data line beyond ZAVLogMaxZeitMs
    KeinLog,        // no column line: another kind of file (a wire-feed export, an empty file)
};

struct ZAVLogErgebnis
{
    bool Ok = false;
    ZAVLogFehler Fehler = ZAVLogFehler::Keiner;
    qint64 FehlerZeile = 0;     // 1-based line of the file that failed
    bool DateiImperial = false; // a header line up to the column line says "imperial"
    bool Uhrzeitachse = false;  // the last data line set clock-time mode
    ZAVLogDaten Daten;
    ZAVLogStatistik Statistik;
};

ZAVLogErgebnis ZAVLogLesen(const QString& pfad, const ZAVLogOptionen& optionen);
// Why a load failed, for the notice; empty when it did not.
QString ZAVLogFehlerText(const ZAVLogErgebnis& e);
ZAVLogErgebnis ZAVLogLesen(QIODevice& geraet, const ZAVLogOptionen& optionen);

// A number field: C locale ("." as decimal point), blanks around it allowed, nothing else;
// "inf", "nan" and out-of-range values are no numbers.
bool ZAVLogZahlLesen(const char* anfang, const char* ende, double* wert);

// Rounding to d decimals with a value exactly half-way going to the even multiple (12.25 -> 12.2).
double ZAVRundenGerade(double wert, int dezimalen);
// General number text: at most 15 significant digits, no trailing zeros, no grouping, the
// locale's decimal separator.
QString ZAVZahlText(double wert, const QLocale& loc = QLocale());

// The three statistics as the value line and the report show them (two decimals) with their units.
struct ZAVStatistikTexte
{
    QString Gasmenge, Druck, Fluss;             // "120", "3", "12"
    QString EinheitMenge, EinheitDruck, EinheitFluss; // "l" "bar" "l/min" or "cf" "psi" "cf/h"
    QString GasmengeMitEinheit() const { return Gasmenge + QLatin1Char(' ') + EinheitMenge; }
    QString DruckMitEinheit() const { return Druck + QLatin1Char(' ') + EinheitDruck; }
    QString FlussMitEinheit() const { return Fluss + QLatin1Char(' ') + EinheitFluss; }
};
// Units from the text store.
ZAVStatistikTexte ZAVStatistikTexteBilden(const ZAVLogStatistik& s, bool metrisch, const QLocale& loc = QLocale());

// The value line under the charts: "<gas>: G U1  -  <pressure>: P U2  -  <flow>: F U3", the names
// being the report's captions of the three values.
QString ZAVLabelWerteText(const ZAVStatistikTexte& t, const QString& nameMenge, const QString& nameDruck,
                          const QString& nameFluss);
// The same with the report template's captions in the program language.
QString ZAVLabelWerteText(const ZAVStatistikTexte& t);

// Chart view of one series between von and bis (seconds) for a plot `spalten` pixel columns wide:
// where a column holds more rows than a few, its first, smallest, largest and last value stand for
// it (in their order), so peaks survive; a range with few rows per column keeps every row.
QList<QPointF> ZAVLogDezimieren(const std::vector<double>& x, const std::vector<float>& y, double von, double bis,
                                int spalten);

// Index range [erster, letzter) of the rows with von <= x <= bis.
std::pair<std::size_t, std::size_t> ZAVLogBereich(const std::vector<double>& x, double von, double bis);
