#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// Identification lines at the top of a monitoring log. Values are written as stored: no unit
// conversion.
struct ZAVLogKopf
{
    QString Software;            // program version and file date
    QString Firmware;            // the regulator's version text
    int Shunt = 0;               // rating of the selected shunt in A
    int Gasart = -1;             // active gas slot 0..9 as the regulator numbers it
    int Gasfaktor = 0;           // thousandths
    bool MitGasflussDR = false;  // firmware 1.5.0 or later
    int GasflussDR = 0;          // l/min
    int Verbindungsart = 0;      // 0 none, 1 serial, 2 TCP
    bool Metrisch = true;
};

// One sample in the unit system of the log (see ZAVMonitoringLog::Umrechnen).
struct ZAVLogWerte
{
    double Strom = 0.0;
    double Durchfluss = 0.0;
    double Eingangsdruck = 0.0;
    double Ausgangsdruck = 0.0;
    double Versorgungsspannung = 0.0;
    double Temperatur = 0.0;
};

// The CSV monitoring log: 8-bit text (the low byte of every UTF-16 code unit), CR LF line ends,
// no BOM, "." as decimal point. Any length of line is written whole. The file is flushed at least
// once per second of recording time, so a crash loses at most the last second; a failed write is
// remembered and makes Schliessen report failure.
class ZAVMonitoringLog
{
public:
    static constexpr quint64 FlushAbstandMs = 1000;

    ZAVMonitoringLog() = default;
    ~ZAVMonitoringLog();
    ZAVMonitoringLog(const ZAVMonitoringLog&) = delete;
    ZAVMonitoringLog& operator=(const ZAVMonitoringLog&) = delete;

    // Creates or empties the file, holds a lock on it and writes the header and the column line.
    // False: nothing open; an existing file held by another writer is left untouched.
    bool Anlegen(const QString& pfad, const ZAVLogKopf& kopf);
    bool Offen() const { return m_datei.isOpen(); }
    QString Pfad() const { return m_datei.fileName(); }

    // Text as one byte per character; every LF becomes CR LF. Nothing without an open log.
    void TextSchreiben(const QString& text);
    // One data line; dauerMs is the recording time, zeit the sample's day count.
    void DatenzeileSchreiben(quint64 dauerMs, double zeit, const ZAVLogWerte& werte);
    // Writes out what is buffered. False when a write failed.
    bool Flush();
    // Writes the rest and closes. False when any write since Anlegen, the rest or the close
    // failed. Afterwards no log is open.
    bool Schliessen();

    quint64 Datenzeilen() const { return m_datenzeilen; }

    // ---- the format ----
    static QByteArray Kopfzeilen(const ZAVLogKopf& kopf); // LF line ends
    static QByteArray Datenzeile(quint64 dauerMs, double zeit, const ZAVLogWerte& werte); // with LF
    static QByteArray Zahl3(double wert);                 // "%.3f" with "." in any locale
    static QString DatumText(double zeit);                // "2024.01.31"
    static QString UhrzeitText(double zeit);              // "14:25:30.5" (ms without leading zeros)
    // Metric values of the regulator into the log's system: imperial flow x 2.119 (cf/h),
    // pressures x 14.5 (psi), temperature x 1.8 + 32 (degrees F); current and voltage stay.
    static ZAVLogWerte Umrechnen(const ZAVLogWerte& metrisch, bool metrischSchreiben);
    // Day count (days since 30 December 1899) as milliseconds since that day, rounded.
    static qint64 TageszahlMs(double zeit);
    // Each character as its low byte, each LF as CR LF.
    static QByteArray Schmal(const QString& text);

    static const char* const SpaltenMetrisch;
    static const char* const SpaltenImperial;

private:
    void Schreiben(const QByteArray& bytes);

    QFile m_datei;
    bool m_fehler = false;
    quint64 m_letzterFlushMs = 0;
    quint64 m_datenzeilen = 0;
};
