/*
 * Writes the monitoring CSV log. The static helpers build the header block and each data line as
 * bytes with LF ends, and the instance methods turn them into CR LF and append them to a locked
 * QFile. Anlegen must come first: it resets the error flag and counters, locks and empties the
 * file and writes the header. After that, DatenzeileSchreiben appends rows and flushes once a
 * second of recording time has passed. Every write goes through Schreiben, whose failures stay in
 * m_fehler until the next Anlegen, so Flush and Schliessen also report earlier failures.
 */
#include "zav/monitoring/ZAVMonitoringLog.h"

#include <QDate>

#include <charconv>
#include <cmath>
#include <sys/file.h>

const char* const ZAVMonitoringLog::SpaltenMetrisch =
    "Timestamp [ms];Current [A];Gas flow [l/min];Incoming pressure [bar];outgoing pressure [bar];"
    "Supply voltage [V];Temperature[\xB0" "C];Date [yy.MM.dd];Time [HH:mm:ss.zzz]";
const char* const ZAVMonitoringLog::SpaltenImperial =
    "Timestamp [ms];Current [A];Gas flow [cf/h];Incoming pressure [psi];outgoing pressure [psi];"
    "Supply voltage [V];Temperature[\xB0" "F];Date[yy.MM.dd];Time [HH:mm:ss.zzz]";

ZAVMonitoringLog::~ZAVMonitoringLog()
{
    // Closing here writes the buffered rows; the result is dropped.
    if (Offen())
        Schliessen();
}

QByteArray ZAVMonitoringLog::Schmal(const QString& text)
{
    QByteArray b;
    b.reserve(text.size() + 8);
    for (const QChar c : text) {
        // A character above U+00FF keeps only its low byte, so U+20AC is written as 0xAC.
        const char byte = char(c.unicode() & 0xFF);
        if (byte == '\n')
            b.append('\r');
        b.append(byte);
    }
    return b;
}

QByteArray ZAVMonitoringLog::Zahl3(double wert)
{
    // to_chars is exact like printf("%.3f") but never uses the C locale's decimal comma; the
    // buffer holds the longest finite double in fixed notation.
    char puffer[400];
    // Fixed notation with three decimals: 1.23456 gives "1.235", 2 gives "2.000".
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 3);
    if (r.ec != std::errc())
        return QByteArrayLiteral("nan");
    return QByteArray(puffer, int(r.ptr - puffer));
}

qint64 ZAVMonitoringLog::TageszahlMs(double zeit)
{
    // The day fraction times 86 400 000 ms: 0.5 gives 43 200 000, noon of the base day.
    return std::llround(zeit * 86400000.0);
}

QString ZAVMonitoringLog::DatumText(double zeit)
{
    const qint64 ms = TageszahlMs(zeit);
    // Floor division puts times before the base day on the previous date: ms = -1 gives tage = -1
    // (29 December 1899), where plain division would give 0.
    const qint64 tage = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    return QDate(1899, 12, 30).addDays(tage).toString(QStringLiteral("yyyy.MM.dd"));
}

QString ZAVMonitoringLog::UhrzeitText(double zeit)
{
    const qint64 ms = TageszahlMs(zeit);
    // The remainder keeps the sign of ms: -1 gives -1, and adding a day makes it 86 399 999, i.e.
    // 23:59:59.999.
    qint64 imTag = ms % 86400000;
    if (imTag < 0)
        imTag += 86400000;
    const int h = int(imTag / 3600000);
    const int m = int(imTag / 60000 % 60);
    const int s = int(imTag / 1000 % 60);
    const int z = int(imTag % 1000);
    // The milliseconds without leading zeros: 5 ms reads ".5", 50 ms ".50".
    return QStringLiteral("%1:%2:%3.%4")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'))
        .arg(z);
}

ZAVLogWerte ZAVMonitoringLog::Umrechnen(const ZAVLogWerte& m, bool metrischSchreiben)
{
    if (metrischSchreiben)
        return m;
    ZAVLogWerte w = m;
    w.Durchfluss = m.Durchfluss * 2.119;
    w.Eingangsdruck = m.Eingangsdruck * 14.5;
    w.Ausgangsdruck = m.Ausgangsdruck * 14.5;
    w.Temperatur = m.Temperatur * 1.8 + 32.0;
    return w;
}

QByteArray ZAVMonitoringLog::Kopfzeilen(const ZAVLogKopf& k)
{
    QByteArray b;
    auto zeile = [&b](const QByteArray& z) {
        b.append(z);
        b.append('\n');
    };
    auto schmalOhneLf = [](const QString& t) {
        QByteArray r;
        r.reserve(t.size());
        for (const QChar c : t)
            r.append(char(c.unicode() & 0xFF));
        return r;
    };
    // These lines keep plain LF ends; Anlegen turns them into CR LF.
    zeile("Software;" + schmalOhneLf(k.Software));
    zeile("Firmware;" + schmalOhneLf(k.Firmware));
    zeile("Shunt [A];" + QByteArray::number(k.Shunt));
    zeile("Gas type;" + QByteArray::number(k.Gasart));
    zeile("Gas factor;" + QByteArray::number(k.Gasfaktor));
    // Connection type 0 writes no line, so the header has one line fewer.
    if (k.MitGasflussDR)
        zeile("Gas flow PR;" + QByteArray::number(k.GasflussDR));
    if (k.Verbindungsart == 1)
        zeile("serial interface");
    else if (k.Verbindungsart == 2)
        zeile("Ethernet");
    zeile(k.Metrisch ? "metric" : "imperial");
    zeile(k.Metrisch ? SpaltenMetrisch : SpaltenImperial);
    return b;
}

QByteArray ZAVMonitoringLog::Datenzeile(quint64 dauerMs, double zeit, const ZAVLogWerte& w)
{
    QByteArray b = QByteArray::number(dauerMs);
    // The fields follow the order of the column line.
    for (double v : {w.Strom, w.Durchfluss, w.Eingangsdruck, w.Ausgangsdruck, w.Versorgungsspannung, w.Temperatur}) {
        b.append(';');
        b.append(Zahl3(v));
    }
    b.append(';');
    b.append(DatumText(zeit).toLatin1());
    b.append(';');
    b.append(UhrzeitText(zeit).toLatin1());
    b.append('\n');
    return b;
}

bool ZAVMonitoringLog::Anlegen(const QString& pfad, const ZAVLogKopf& kopf)
{
    if (Offen())
        Schliessen();
    m_fehler = false;
    m_letzterFlushMs = 0;
    m_datenzeilen = 0;
    m_datei.setFileName(pfad);
    // Opened without truncation: a file another recording holds is refused before it is emptied.
    if (!m_datei.open(QIODevice::ReadWrite))
        return false;
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting; only then is the file
    // emptied.
    if (::flock(m_datei.handle(), LOCK_EX | LOCK_NB) != 0 || !m_datei.resize(0)) {
        m_datei.close();
        return false;
    }
    // Kopfzeilen gives Latin-1 bytes; back through QString and Schmal they keep their values and
    // each LF becomes CR LF.
    Schreiben(Schmal(QString::fromLatin1(Kopfzeilen(kopf))));
    // The header did not reach the disk: the file is closed, which also ends the lock.
    if (!Flush()) {
        m_datei.close();
        return false;
    }
    return true;
}

void ZAVMonitoringLog::Schreiben(const QByteArray& bytes)
{
    if (!Offen())
        return;
    if (m_datei.write(bytes) != bytes.size())
        m_fehler = true;
}

void ZAVMonitoringLog::TextSchreiben(const QString& text)
{
    Schreiben(Schmal(text));
}

void ZAVMonitoringLog::DatenzeileSchreiben(quint64 dauerMs, double zeit, const ZAVLogWerte& werte)
{
    if (!Offen())
        return;
    QByteArray z = Datenzeile(dauerMs, zeit, werte);
    // Datenzeile ends in LF, so a CR before the last byte gives CR LF without Schmal's pass per
    // character.
    z.insert(z.size() - 1, '\r');
    Schreiben(z);
    ++m_datenzeilen;
    // A recording time below the last flush time also flushes and restarts the count from it.
    if (dauerMs < m_letzterFlushMs || dauerMs - m_letzterFlushMs >= FlushAbstandMs) {
        Flush();
        m_letzterFlushMs = dauerMs;
    }
}

bool ZAVMonitoringLog::Flush()
{
    // With no file open, only the remembered failure is reported.
    if (!Offen())
        return !m_fehler;
    if (!m_datei.flush())
        m_fehler = true;
    return !m_fehler;
}

bool ZAVMonitoringLog::Schliessen()
{
    // With nothing open, the call reports false, so a second Schliessen reports failure.
    if (!Offen())
        return false;
    const bool ok = Flush();
    m_datei.close();
    // The close can itself fail while writing the rest; error() after it tells.
    const bool geschlossen = m_datei.error() == QFileDevice::NoError;
    return ok && geschlossen;
}
