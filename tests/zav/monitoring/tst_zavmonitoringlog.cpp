/*
 * Drives ZAVMonitoringLog through a temporary folder and compares what reaches the file byte for
 * byte. Anlegen opens the file and writes the header built from ZAVLogKopf, DatenzeileSchreiben
 * and TextSchreiben append to it, and Schliessen ends the recording and reports failure if a write
 * failed. The static Datenzeile and Umrechnen are checked on their own, with no file. Each test
 * uses its own file name in the one shared folder, so no test reads another's output.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "zav/monitoring/ZAVMonitoringLog.h"

// The CSV monitoring log byte by byte: header variants, the data line, imperial conversion, the
// file's line ends and bytes, and the faults a log must survive (long text, write errors, a file
// held by another recording).
class TestZAVMonitoringLog : public QObject
{
    Q_OBJECT

private:
    // Created once for the whole run; initTestCase stops the run if it could not be made, and
    // every path below lies inside it.
    QTemporaryDir m_ordner;

    static QByteArray Lesen(const QString& pfad)
    {
        QFile f(pfad);
        // A file that cannot be opened yields a marker text, so a comparison fails visibly instead
        // of matching an empty read.
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<unreadable>");
        return f.readAll();
    }

    // Header values shared by the tests; MitGasflussDR, Verbindungsart and Metrisch are not set
    // here and are set only by the tests that need them.
    static ZAVLogKopf Kopf()
    {
        ZAVLogKopf k;
        k.Software = QStringLiteral("v1.0.0 - 12.12.2026");
        k.Firmware = QStringLiteral("A.1.9.0");
        k.Shunt = 300;
        k.Gasart = 0;
        k.Gasfaktor = 1000;
        k.GasflussDR = 12;
        return k;
    }

    // 31 January 2024, 14:25:30 as a day count.
    static double Zeitpunkt(int ms = 0)
    {
        // Days from 30 December 1899 to 31 January 2024; the time of day is added as a fraction of
        // 86 400 000 ms, so 14:25:30 adds 51 930 000 / 86 400 000 ≈ 0.601.
        const double tage = QDate(1899, 12, 30).daysTo(QDate(2024, 1, 31));
        return tage + (14 * 3600000.0 + 25 * 60000.0 + 30 * 1000.0 + ms) / 86400000.0;
    }

private slots:
    void initTestCase() { QVERIFY(m_ordner.isValid()); }

    void kopfzeilen_data()
    {
        QTest::addColumn<bool>("mitGasflussDR");
        QTest::addColumn<int>("verbindung");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<QByteArray>("erwartet");

        // Lines common to every variant, each ending in CR LF, with shunt, gas type and gas factor
        // taken from Kopf().
        const QByteArray anfang = "Software;v1.0.0 - 12.12.2026\r\nFirmware;A.1.9.0\r\nShunt [A];300\r\n"
                                  "Gas type;0\r\nGas factor;1000\r\n";
        const QByteArray metrisch =
            "metric\r\nTimestamp [ms];Current [A];Gas flow [l/min];Incoming pressure [bar];outgoing pressure [bar];"
            "Supply voltage [V];Temperature[\xB0" "C];Date [yy.MM.dd];Time [HH:mm:ss.zzz]\r\n";
        const QByteArray imperial =
            "imperial\r\nTimestamp [ms];Current [A];Gas flow [cf/h];Incoming pressure [psi];outgoing pressure [psi];"
            "Supply voltage [V];Temperature[\xB0" "F];Date[yy.MM.dd];Time [HH:mm:ss.zzz]\r\n";
        // Verbindungsart 1 adds "serial interface" and 2 adds "Ethernet", while 0 and the unknown
        // 7 add no link line; MitGasflussDR adds "Gas flow PR" before it.
        QTest::newRow("1.5.0 or later, serial, metric")
            << true << 1 << true << anfang + "Gas flow PR;12\r\nserial interface\r\n" + metrisch;
        QTest::newRow("below 1.5.0, serial, metric") << false << 1 << true << anfang + "serial interface\r\n" + metrisch;
        QTest::newRow("1.5.0 or later, TCP, imperial")
            << true << 2 << false << anfang + "Gas flow PR;12\r\nEthernet\r\n" + imperial;
        QTest::newRow("below 1.5.0, no link, imperial") << false << 0 << false << anfang + imperial;
        QTest::newRow("unknown link kind") << false << 7 << true << anfang + metrisch;
    }

    void kopfzeilen()
    {
        QFETCH(bool, mitGasflussDR);
        QFETCH(int, verbindung);
        QFETCH(bool, metrisch);
        QFETCH(QByteArray, erwartet);

        ZAVLogKopf k = Kopf();
        k.MitGasflussDR = mitGasflussDR;
        k.Verbindungsart = verbindung;
        k.Metrisch = metrisch;
        const QString pfad = m_ordner.filePath(QStringLiteral("kopf.csv"));
        ZAVMonitoringLog log;
        // Anlegen alone writes the whole header, so closing right after it leaves exactly the
        // header lines.
        QVERIFY(log.Anlegen(pfad, k));
        QVERIFY(log.Schliessen());
        QCOMPARE(Lesen(pfad), erwartet);
    }

    void datenzeile_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QByteArray>("zeit");
        // Milliseconds are printed without leading zeros: 5 ms gives ".5" and 50 ms gives ".50".
        QTest::newRow("0 ms") << 0 << QByteArray("14:25:30.0");
        QTest::newRow("5 ms") << 5 << QByteArray("14:25:30.5");
        QTest::newRow("50 ms") << 50 << QByteArray("14:25:30.50");
        QTest::newRow("999 ms") << 999 << QByteArray("14:25:30.999");
        // 9 h 34 min 30 s 7 ms after 14:25:30 is midnight plus 7 ms, so the date moves to the next
        // day and the time reads 00:00:00.7.
        QTest::newRow("next day") << 9 * 3600000 + 34 * 60000 + 30000 + 7 << QByteArray("00:00:00.7");
    }

    // Date and time are the start plus the elapsed time; "." whatever the locale.
    void datenzeile()
    {
        QFETCH(int, ms);
        QFETCH(QByteArray, zeit);
        // A German default locale would use a comma, while the expected line keeps ".", so
        // Datenzeile must not follow the default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ZAVLogWerte w;
        w.Strom = 150;
        w.Durchfluss = 12.3456;
        w.Eingangsdruck = 4;
        w.Ausgangsdruck = -1.2;
        w.Versorgungsspannung = 24.05;
        w.Temperatur = 23.5;
        // Only the last row crosses midnight; every other offset stays on 31 January.
        const QByteArray datum = ms >= 9 * 3600000 ? "2024.02.01" : "2024.01.31";
        // Values get three decimals, so 12.3456 becomes 12.346; fields are split by ";" and the
        // line ends in LF alone, with the CR added only when written to the file.
        QCOMPARE(ZAVMonitoringLog::Datenzeile(quint64(ms), Zeitpunkt(ms), w),
                 QByteArray::number(ms) + ";150.000;12.346;4.000;-1.200;24.050;23.500;" + datum + ";" + zeit + "\n");
    }

    void imperial()
    {
        ZAVLogWerte m;
        m.Strom = 150;
        m.Durchfluss = 10;
        m.Eingangsdruck = 2;
        m.Ausgangsdruck = 1.5;
        m.Versorgungsspannung = 24;
        m.Temperatur = 20;
        // With false the values turn imperial: 10 l/min × 2.119 = 21.190 cf/h, 2 bar × 14.5 =
        // 29.000 psi, and 20 × 1.8 + 32 = 68.000 for the temperature; current and voltage stay as
        // they are.
        const ZAVLogWerte i = ZAVMonitoringLog::Umrechnen(m, false);
        QCOMPARE(ZAVMonitoringLog::Datenzeile(1234, Zeitpunkt(1234), i),
                 QByteArray("1234;150.000;21.190;29.000;21.750;24.000;68.000;2024.01.31;14:25:31.234\n"));
        // With true Umrechnen returns the values unchanged.
        const ZAVLogWerte unveraendert = ZAVMonitoringLog::Umrechnen(m, true);
        QCOMPARE(ZAVMonitoringLog::Datenzeile(0, Zeitpunkt(), unveraendert),
                 QByteArray("0;150.000;10.000;2.000;1.500;24.000;20.000;2024.01.31;14:25:30.0\n"));
    }

    // One byte per character (the low byte), CR LF, no BOM, an old file emptied, and texts of any
    // length written whole.
    void dateiBytes()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("bytes.csv"));
        {
            // A longer file of 'x' bytes must be emptied by Anlegen, or its tail would remain
            // after the shorter log.
            QFile alt(pfad);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write(QByteArray(5000, 'x'));
        }
        ZAVLogKopf k = Kopf();
        // U+0142 must come out as its low byte 0x42, and 600 more characters check that a long
        // header text is not cut.
        k.Firmware = QStringLiteral("A.1.9.0 \u0142") + QString(600, QLatin1Char('f'));
        k.Verbindungsart = 1;
        ZAVMonitoringLog log;
        QVERIFY(log.Anlegen(pfad, k));
        ZAVLogWerte w;
        w.Strom = 1e20; // a value far beyond any buffer of the old line
        log.DatenzeileSchreiben(10, Zeitpunkt(10), w);
        // The LF inside the text is also written as CR LF.
        log.TextSchreiben(QStringLiteral("a\nb"));
        QVERIFY(log.Schliessen());
        QVERIFY(!log.Offen());

        const QByteArray b = Lesen(pfad);
        QVERIFY(!b.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!b.contains('x'));
        QVERIFY(b.contains("Firmware;A.1.9.0 \x42" + QByteArray(600, 'f') + "\r\n"));
        QVERIFY(b.contains("Temperature[\xB0" "C]"));
        // 1e20 comes out as full fixed-point digits, not in exponent form.
        QVERIFY(b.contains("\r\n10;100000000000000000000.000;0.000;0.000;0.000;0.000;0.000;2024.01.31;14:25:30.10\r\na\r\nb"));
        // Every LF has its CR.
        QCOMPARE(b.count('\n'), b.count("\r\n"));
        // Datenzeilen counts only data lines; the free text does not add to it.
        QCOMPARE(log.Datenzeilen(), quint64(1));
    }

    void ordnerFehlt()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("fehlt/log.csv"));
        ZAVMonitoringLog log;
        // The folder does not exist and Anlegen does not create it, so opening fails and no file
        // appears.
        QVERIFY(!log.Anlegen(pfad, Kopf()));
        QVERIFY(!log.Offen());
        QVERIFY(!QFile::exists(pfad));
        log.DatenzeileSchreiben(0, Zeitpunkt(), ZAVLogWerte()); // nothing open: nothing happens
        // Closing a log that never opened reports failure.
        QVERIFY(!log.Schliessen());
    }

    // A file that another recording holds is neither emptied nor written.
    void exklusiv()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("exklusiv.csv"));
        ZAVMonitoringLog erster;
        QVERIFY(erster.Anlegen(pfad, Kopf()));
        const QByteArray vorher = Lesen(pfad);
        ZAVMonitoringLog zweiter;
        // The second Anlegen fails while the first holds the file, and the content stays as the
        // first wrote it.
        QVERIFY(!zweiter.Anlegen(pfad, Kopf()));
        QCOMPARE(Lesen(pfad), vorher);
        QVERIFY(erster.Schliessen());
        // Once the first log is closed, the same path can be taken again.
        QVERIFY(zweiter.Anlegen(pfad, Kopf()));
        QVERIFY(zweiter.Schliessen());
    }

    // Lines reach the disk at least once a second of recording time, without a close.
    void flushJedeSekunde()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("flush.csv"));
        ZAVMonitoringLog log;
        QVERIFY(log.Anlegen(pfad, Kopf()));
        // Header line count taken right after Anlegen, which must therefore already have put the
        // header on disk.
        const int kopf = Lesen(pfad).count('\n');
        for (quint64 ms = 0; ms <= 1000; ms += 25)
            log.DatenzeileSchreiben(ms, Zeitpunkt(int(ms)), ZAVLogWerte());
        // 0 to 1000 ms in 25 ms steps is 41 lines, all on disk once the line at 1000 ms, one
        // second after the first, is written.
        QCOMPARE(Lesen(pfad).count('\n'), kopf + 41);
        for (quint64 ms = 1025; ms < 2000; ms += 25)
            log.DatenzeileSchreiben(ms, Zeitpunkt(int(ms)), ZAVLogWerte());
        // The 39 lines from 1025 to 1975 ms may still be buffered, so only an upper bound holds.
        QVERIFY(Lesen(pfad).count('\n') <= kopf + 80);
        log.DatenzeileSchreiben(2000, Zeitpunkt(2000), ZAVLogWerte());
        // The line at 2000 ms completes the next second and brings all 81 lines to disk.
        QCOMPARE(Lesen(pfad).count('\n'), kopf + 81);
        QVERIFY(log.Schliessen());
    }

    // A write that fails (the disk full, here a file-size limit) makes the close report failure.
    void schreibfehler()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("voll.csv"));
        rlimit alt{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &alt), 0);
        // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending
        // the test process.
        const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze = alt;
        // 4096 bytes take the header but not 200 data lines.
        grenze.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &grenze), 0);

        ZAVMonitoringLog log;
        const bool angelegt = log.Anlegen(pfad, Kopf());
        for (quint64 ms = 0; ms < 200 * 25; ms += 25)
            log.DatenzeileSchreiben(ms, Zeitpunkt(int(ms)), ZAVLogWerte());
        const bool geschlossen = log.Schliessen();

        // The old limit and handler are restored before any QVERIFY, because a failing check
        // returns at once and would leave the process limited.
        setrlimit(RLIMIT_FSIZE, &alt);
        std::signal(SIGXFSZ, altesSignal);
        QVERIFY(angelegt);
        QVERIFY(!geschlossen);
        QVERIFY(!log.Offen());
    }

    void kopfNichtSchreibbar()
    {
        ZAVMonitoringLog log;
        // Every write to /dev/full fails for lack of space, so the header cannot be written and
        // Anlegen reports failure with no log left open.
        QVERIFY(!log.Anlegen(QStringLiteral("/dev/full"), Kopf()));
        QVERIFY(!log.Offen());
    }
};

QTEST_GUILESS_MAIN(TestZAVMonitoringLog)
#include "tst_zavmonitoringlog.moc"
