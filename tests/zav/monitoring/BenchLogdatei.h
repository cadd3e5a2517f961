/*
 * Writes a synthetic monitoring log in the recording's header and data-line format, and times awk
 * summing three of its columns as a reference. Erzeugen writes the fixed header, then one line per
 * sample with timestamps 25 ms apart, writing to the file in chunks of about 1 MiB. AwkSekunden
 * runs awk on the finished file and returns the elapsed seconds.
 */
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>

#include <cmath>
#include <cstdio>

// The monitoring-log benchmarks' own 24 h log and their awk reference.

// The data line exactly as the recording writes it, one sample per 25 ms.
inline bool Erzeugen(const QString& pfad, qint64 zeilen)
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
        // Every 97th sample, starting with sample 0, scales the current's swing by 1.3.
        const double strom = 150.0 + 120.0 * std::sin(t / 400.0) * (i % 97 == 0 ? 1.3 : 1.0);
        const double fluss = 12.0 + 3.0 * std::sin(t / 900.0);
        const double druck = 3.0 + 0.4 * std::cos(t / 1300.0);
        // Time of day starts at 08:00:00 and wraps at midnight: sample 2 304 000 (57 600 000 ms)
        // gives 00:00:00.
        const qint64 tagMs = (8LL * 3600000 + qint64(ms)) % 86400000;
        const int n = std::snprintf(zeile, sizeof zeile, "%llu;%.3f;%.3f;%.3f;%.3f;%.3f;%.3f;%s;%02d:%02d:%02d.%d\r\n",
                                    ms, strom, fluss, druck, druck - 0.8, 24.1, 21.5, "2026.12.01",
                                    int(tagMs / 3600000), int(tagMs / 60000 % 60), int(tagMs / 1000 % 60),
                                    int(tagMs % 1000));
        puffer.append(zeile, n);
        // The 256-byte headroom exceeds the 200-byte line limit, so the buffer never outgrows its
        // 1 MiB reservation.
        if (puffer.size() > (1 << 20) - 256) {
            f.write(puffer);
            puffer.clear();
        }
    }
    f.write(puffer);
    return f.flush();
}

inline double AwkSekunden(const QString& pfad)
{
    QProcess p;
    QElapsedTimer uhr;
    uhr.start();
    p.start(QStringLiteral("awk"), {QStringLiteral("-F;"), QStringLiteral("{a+=$2;b+=$3;c+=$4} END{print a,b,c}"), pfad});
    // Waits without a time limit. A failed start or a nonzero exit gives -1.
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return -1.0;
    return uhr.nsecsElapsed() / 1e9;
}
