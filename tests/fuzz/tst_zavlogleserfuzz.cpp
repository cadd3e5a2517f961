/*
 * Builds a fixed, seeded corpus of log inputs and runs each through ZAVLogLeserFuzzEingabe under
 * QtTest, failing with the input's index and the reported text. eingabe writes eight option bytes,
 * then either raw noise or a header from kopf followed by up to 59 lines from zeile, each with a
 * randomly drawn line end. zeile takes its numbers from zahl. The fixed seed keeps the corpus the
 * same on every run, so a reported index names a reproducible input.
 */
#include <QRandomGenerator>
#include <QtTest>

#include "fuzz/ZAVLogLeserFuzz.h"

// The log reader's fuzz body over a fixed corpus of generated and hostile logs, so that every
// compiler (CI builds with g++, which has no libFuzzer) runs it on each build.
class TestZAVLogLeserFuzz : public QObject
{
    Q_OBJECT

private:
    // One time in three a listed edge-case text, else a number with three decimals in [-1000,
    // 100000).
    static QByteArray zahl(QRandomGenerator& z)
    {
        static const char* const besondere[] = {
            "0", "86400000", "4294967295", "65535", "1e9", "1e308", "-1e308", "1.7e308", "-1.7e308", "1e30",
            "1.0000001e30", "-1000", "1500.5", "-0", "1e-320", "18446744073709551615", "18446744073709551616",
            "1e20", "inf", "nan", "", "abc", " 12 ", "0x10", "+-1", "1e999", "12,5", ".5", "5."};
        if (z.bounded(3) == 0)
            return besondere[z.bounded(int(std::size(besondere)))];
        return QByteArray::number(z.bounded(101000.0) - 1000.0, 'f', 3);
    }

    static QByteArray kopf(QRandomGenerator& z)
    {
        // Of the four headers, two carry a unit line (metric or imperial) and CRLF ends, one has
        // only an LF-ended column line, and the last is empty.
        switch (z.bounded(4)) {
        case 0: return "Software;1.0.0\r\nFirmware;A.1.9.0\r\nmetric\r\nTimestamp [ms];Current [A];Gas flow [l/min]\r\n";
        case 1: return "Software;1.0.0\r\nimperial\r\nTimestamp [ms];Current [A];Gas flow [cf/h]\r\n";
        case 2: return "Timestamp [ms]\n";
        default: return {}; // no column line: every line is a header line
        }
    }

    static QByteArray zeile(QRandomGenerator& z)
    {
        switch (z.bounded(12)) {
        case 0: return {}; // empty, or a rest for the next line end
        case 1: return zahl(z) + ';' + zahl(z); // too few fields
        case 2: { // around the line cap, with or without fields
            // n runs from the cap minus 8 to the cap plus 7; the 9-byte prefix plus n - 9 digits
            // keeps the field line at n bytes too, so lines just under and just over the cap both
            // occur.
            const int n = int(ZAVLogMaxZeilenlaenge) - 8 + z.bounded(16);
            return z.bounded(2) ? "1000;1;2;" + QByteArray(n - 9, '3') : QByteArray(n, char(z.bounded(256)));
        }
        case 3: return QByteArray(1 + z.bounded(9000), '\0');
        default: {
            // The first field is a multiple of 25 from 0 to 2499975, replaced one time in four by
            // a zahl text.
            QByteArray l = QByteArray::number(quint64(z.bounded(100000)) * 25);
            if (z.bounded(4) == 0)
                l = zahl(z);
            // Three to ten more fields; index 7 takes a clock-time text instead of a number, so
            // only lines with eight or more extra fields carry one.
            const int felder = 3 + z.bounded(8);
            for (int i = 0; i < felder; ++i)
                l += ';' + (i == 7 ? QByteArray("10:00:") + QByteArray::number(z.bounded(60)) + ".5" : zahl(z));
            return l;
        }
        }
    }

    static QByteArray eingabe(QRandomGenerator& z)
    {
        QByteArray e;
        // These eight bytes are the header that ZAVLogLeserFuzzEingabe reads before the file.
        for (int i = 0; i < 8; ++i)
            e += char(z.bounded(256)); // options
        if (z.bounded(8) == 0) { // noise of any bytes
            const int n = z.bounded(4096);
            for (int i = 0; i < n; ++i)
                e += char(z.bounded(256));
            return e;
        }
        // Line ends include CR alone, none (which joins a line with the next) and CR CR LF; CRLF
        // is listed twice, so it is drawn twice as often.
        static const char* const enden[] = {"\r\n", "\r\n", "\n", "\r", "", "\r\r\n"};
        e += kopf(z);
        const int n = z.bounded(60);
        for (int i = 0; i < n; ++i)
            e += zeile(z) + enden[z.bounded(int(std::size(enden)))];
        return e;
    }

private slots:
    void korpus()
    {
        // Fixed seed: the same 3000 inputs on every run, so a failing index identifies its input.
        QRandomGenerator z(0x4C6Fu);
        for (int i = 0; i < 3000; ++i) {
            const QByteArray e = eingabe(z);
            const QString fehler =
                ZAVLogLeserFuzzEingabe(reinterpret_cast<const uint8_t*>(e.constData()), size_t(e.size()));
            QVERIFY2(fehler.isEmpty(), qPrintable(QString("input %1: %2").arg(i).arg(fehler)));
        }
    }

    void leereUndKurzeEingaben()
    {
        // With size zero every header byte reads as zero and the file is empty.
        QCOMPARE(ZAVLogLeserFuzzEingabe(nullptr, 0), QString());
        // Every prefix from 0 to 11 bytes is tried, cutting inside the header, at the file's start
        // and mid-line; by the header layout the full input means one thread on the pool, block 1
        // + 1 = 2, piece 1 + 7 = 8 and 16 columns.
        const uint8_t kurz[] = {0xFF, 0x80, 0x01, 0x00, 0x07, 0x10, 0x20, 0xF0, 'T', '\n', '1'};
        for (size_t n = 0; n <= sizeof kurz; ++n)
            QCOMPARE(ZAVLogLeserFuzzEingabe(kurz, n), QString());
    }
};

// Runs the slots without a GUI application; the moc include supplies the Q_OBJECT code for the
// class declared in this file.
QTEST_GUILESS_MAIN(TestZAVLogLeserFuzz)
#include "tst_zavlogleserfuzz.moc"
