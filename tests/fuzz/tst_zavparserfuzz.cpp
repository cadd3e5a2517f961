/*
 * Generates a seeded corpus of reply-parser inputs and runs each through ZAVParserFuzzEingabe,
 * failing with the input's index and its reported text. eingabe writes five state bytes, which
 * ZAVParserFuzzEingabe reads as shunt type, gas selection, firmware flag, piece size and the
 * buffer argument, then one of three bodies: raw noise, one long unterminated line, or
 * protocol-like lines with mixed ends. zeile builds those lines from protocol words, numbers from
 * zahl, extra blanks and error fragments.
 */
#include <QRandomGenerator>
#include <QtTest>

#include "fuzz/ZAVParserFuzz.h"

// The fuzz target's body over a fixed corpus of random and hostile inputs, so that every compiler
// (CI builds with g++, which has no libFuzzer) runs it on each build.
class TestZAVParserFuzz : public QObject
{
    Q_OBJECT

private:
    // One time in three a listed text near the int and int64 limits or in an odd format; else a
    // random 64-bit value shifted right by 0 to 63 bits, so magnitudes of every size and both
    // signs occur.
    static QByteArray zahl(QRandomGenerator& z)
    {
        static const char* const besondere[] = {"0", "-1", "2147483647", "2147483648", "-2147483648",
                                                "-2147483649", "9223372036854775807", "9223372036854775808",
                                                "00", "+5", "1e308", "nan", "inf", "0x1F", "1,5", "1.5", ""};
        if (z.bounded(3) == 0)
            return besondere[z.bounded(int(std::size(besondere)))];
        return QByteArray::number(qint64(z.generate64()) >> z.bounded(64));
    }

    // A line built from the protocol's words, numbers, odd blanks and error fragments.
    static QByteArray zeile(QRandomGenerator& z)
    {
        static const char* const woerter[] = {
            "ky", "kx", "done", "Access", "Level", "pw", "cspw", "on", "variante", "bm", "bl", "iv", "ii", "sf",
            "akalib", "fkalib", "Start", "Auto", "Kalibrierung", "Autokalibrierung", "erfolgreich", "beendet",
            "sys", "ga", "gs", "gb", "gn", "gf", "fmax", "fpr", "lang", "fv", "v", "kpn", "ksn", "kdt", "gsn",
            "bsz", "foffs", "outp", "copid", "copbd", "ip", "nmask", "gateway", "dhcpip", "rmerr", "rlyoff",
            "nrly", "cbsz", "wbsz", "True", "False", "A.1.9.0", "A..", "....", "err"};
        QByteArray z1 = woerter[z.bounded(int(std::size(woerter)))];
        // Zero to seven further parts, each a number or another word with even chance.
        const int teile = z.bounded(8);
        for (int i = 0; i < teile; ++i) {
            // One blank between parts, but one time in six one to three blanks.
            z1 += QByteArray(1 + (z.bounded(6) == 0 ? z.bounded(3) : 0), ' ');
            z1 += z.bounded(2) ? zahl(z) : QByteArray(woerter[z.bounded(int(std::size(woerter)))]);
        }
        // One line in ten ends in an error fragment with a code from 0 to 4.
        if (z.bounded(10) == 0)
            z1 += " err " + QByteArray::number(z.bounded(5));
        return z1;
    }

    static QByteArray eingabe(QRandomGenerator& z)
    {
        QByteArray e;
        // These five bytes set the state that the replies meet in ZAVParserFuzzEingabe.
        for (int i = 0; i < 5; ++i)
            e += char(z.bounded(256)); // state bytes
        // Noise and the long line each come one time in four; the other two values, half the
        // inputs, give protocol-like lines.
        switch (z.bounded(4)) {
        case 0: { // noise of any bytes
            const int n = z.bounded(2048);
            for (int i = 0; i < n; ++i)
                e += char(z.bounded(256));
            break;
        }
        case 1: // one line far beyond any cap, without a line end
            // A run of 20000 to 69999 copies of one capital letter.
            e += QByteArray(20000 + z.bounded(50000), char('A' + z.bounded(26)));
            break;
        default: { // protocol-like lines with mixed line ends
            // Line ends include LF CR and none, which joins a line with the next.
            static const char* const enden[] = {"\r\n", "\r", "\n", "\n\r", "", "\r\r\n"};
            const int n = 1 + z.bounded(40);
            for (int i = 0; i < n; ++i)
                e += zeile(z) + enden[z.bounded(int(std::size(enden)))];
            break;
        }
        }
        return e;
    }

private slots:
    void korpus()
    {
        // Fixed seed: the same 4000 inputs on every run, so a failing index identifies its input.
        QRandomGenerator z(0x5A56u);
        for (int i = 0; i < 4000; ++i) {
            const QByteArray e = eingabe(z);
            const QString fehler =
                ZAVParserFuzzEingabe(reinterpret_cast<const uint8_t*>(e.constData()), size_t(e.size()));
            QVERIFY2(fehler.isEmpty(), qPrintable(QString("input %1: %2").arg(i).arg(fehler)));
        }
    }

    void leereUndKurzeEingaben()
    {
        // With size zero every state byte reads as zero and there is no body.
        QCOMPARE(ZAVParserFuzzEingabe(nullptr, 0), QString());
        // Every prefix from 0 to 3 bytes leaves the later state bytes at zero and the body empty,
        // so the piece size is 1 and the buffer argument is 1.
        const uint8_t kurz[] = {0xFF, 0x80, 0x01};
        for (size_t n = 0; n <= sizeof kurz; ++n)
            QCOMPARE(ZAVParserFuzzEingabe(kurz, n), QString());
    }
};

// Runs the slots without a GUI application; the moc include supplies the Q_OBJECT code for the
// class declared in this file.
QTEST_GUILESS_MAIN(TestZAVParserFuzz)
#include "tst_zavparserfuzz.moc"
