/*
 * Tests, without a GUI, the helpers that keep the start of a gas-consumption measurement in the
 * section ZAV_Gasverbrauch under the keys "<serial>_LiterBeiStart" and "<serial>_Start".
 * StartLesen parses the start text. ZAVGasverbrauchTexteBilden turns a stored start and the
 * current counter into display strings. Lesen and Schreiben work on an in-memory TIniDatei, and
 * StartSpeichern rewrites a file on disk. Litre counts are shown as unsigned 32-bit numbers, so
 * the consumption wraps around.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/IniDatei.h"
#include "programm/Main.h"
#include "zav/monitoring/ZAVGasverbrauch.h"
#include "zav/pages/ZAV_Betriebsdaten.h"

// The gas-consumption measurement's stored start: keys per serial number, ISO 8601 start time
// (older regional forms still read), the counter's wrap-around, and a settings file whose other
// sections and BOM survive a start.

class TestZAVGasverbrauch : public QObject
{
    Q_OBJECT

private slots:
    // German formatting is in force for the start text compared in verbrauch.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void verbrauch_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("zaehler");
        QTest::addColumn<QString>("beiStart");
        QTest::addColumn<QString>("verbrauch");
        // Litres show as unsigned 32-bit: 400 - 1000 wraps to 2^32 - 600 = 4294966696; a start of
        // -2 shows as 4294967294 and 5 - (-2) = 7; 0x80000010 is 2147483664, less 10 gives
        // 2147483654.
        QTest::newRow("230 litres") << 15000 << 15230 << "15000" << "230";
        QTest::newRow("nothing yet") << 15000 << 15000 << "15000" << "0";
        QTest::newRow("counter wrapped") << 1000 << 400 << "1000" << "4294966696";
        QTest::newRow("negative start") << -2 << 5 << "4294967294" << "7";
        QTest::newRow("counter above 2^31") << 10 << int(0x80000010u) << "10" << "2147483654";
    }

    void verbrauch()
    {
        QFETCH(int, start);
        QFETCH(int, zaehler);
        const ZAVGasverbrauchTexte t = ZAVGasverbrauchTexteBilden(0.0, start, zaehler);
        QTEST(t.LiterBeiStart, "beiStart");
        QTEST(t.VerbrauchAbStart, "verbrauch");
        // Day number 0.0 formats as the day count's first day, 30 Dec 1899 at midnight, with a
        // two-digit year.
        QCOMPARE(t.Start, QStringLiteral("30.12.99 00:00"));
    }

    void startLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("zeit");
        const QDateTime t(QDate(2026, 12, 1), QTime(10, 30, 15));
        QTest::newRow("ISO 8601") << "2026-12-01T10:30:15" << t;
        QTest::newRow("older regional form") << "01.12.2026 10:30:15" << t;
        // A date without a time reads as midnight of that day.
        QTest::newRow("midnight, date alone") << "01.12.2026" << QDateTime(QDate(2026, 12, 1), QTime(0, 0));
        QTest::newRow("not a time") << "gestern" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }

    void startLesen()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, zeit);
        const QDateTime gelesen = ZAVGasverbrauch::StartLesen(text);
        // Validity is compared first, so two invalid results are not compared by value.
        QCOMPARE(gelesen.isValid(), zeit.isValid());
        if (zeit.isValid())
            QCOMPARE(gelesen, zeit);
    }

    // Stored -1, missing keys, a start that does not read, and the ISO text written.
    void lesenSchreiben()
    {
        TIniDatei ini;
        // Serial 11 holds -1, 12 a non-number, 13 an unreadable start and 14 no start at all.
        ini.AusBytes(QByteArray("[ZAV_Gasverbrauch]\r\n11_LiterBeiStart=-1\r\n12_LiterBeiStart=abc\r\n"
                                "13_LiterBeiStart=500\r\n13_Start=irgendwann\r\n14_LiterBeiStart=7\r\n"));
        QCOMPARE(ZAVGasverbrauch::Lesen(ini, 11).LiterBeiStart, -1);
        // True for serial 11 although its value is -1, false for 99 with no key.
        QVERIFY(ZAVGasverbrauch::Vorhanden(ini, 11));
        QCOMPARE(ZAVGasverbrauch::Lesen(ini, 12).LiterBeiStart, -1);
        QCOMPARE(ZAVGasverbrauch::Lesen(ini, 13).LiterBeiStart, 500);
        // An unreadable start and a missing start both read as day number 0.0.
        QCOMPARE(ZAVGasverbrauch::Lesen(ini, 13).Start, 0.0);
        QCOMPARE(ZAVGasverbrauch::Lesen(ini, 14).Start, 0.0);
        QVERIFY(!ZAVGasverbrauch::Vorhanden(ini, 99));
        QCOMPARE(ZAVGasverbrauch::Lesen(ini, 99).LiterBeiStart, -1);

        const QDateTime t(QDate(2026, 12, 1), QTime(10, 30, 15));
        // Negative litres are written as given ("-5"), and the start as ISO text without an
        // offset.
        ZAVGasverbrauch::Schreiben(ini, 99, -5, t);
        QCOMPARE(ini.ReadString(QStringLiteral("ZAV_Gasverbrauch"), QStringLiteral("99_Start"), QString()),
                 QStringLiteral("2026-12-01T10:30:15"));
        QCOMPARE(ini.ReadString(QStringLiteral("ZAV_Gasverbrauch"), QStringLiteral("99_LiterBeiStart"), QString()),
                 QStringLiteral("-5"));
        // Reading back gives the same day number that TMainForm::Tageszahl computes for the
        // written time.
        QCOMPARE(ZAVGasverbrauch::Lesen(ini, 99).Start, TMainForm::Tageszahl(t));
    }

    // A start on the settings file: the other sections, the other serial numbers and the UTF-16LE
    // BOM stay; a file that cannot be written reports why.
    void dateiBleibt()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("Einstellungen.ini"));
        const QString text = QStringLiteral("[Einstellungen]\r\nSprache=1\r\n[ZAV_Gasverbrauch]\r\n"
                                            "777_LiterBeiStart=42\r\n777_Start=2020-01-01T00:00:00\r\n"
                                            "[DWU]\r\nCOM=3\r\n");
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A UTF-16LE BOM followed by the text's raw UTF-16 code units, two bytes per unit.
            f.write("\xFF\xFE");
            f.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        }
        QVERIFY(ZAVGasverbrauch::StartSpeichern(pfad, 1234, 803500, QDateTime(QDate(2026, 12, 1), QTime(9, 0))));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The BOM is still the first two bytes after the rewrite.
        QVERIFY(f.peek(2) == QByteArray("\xFF\xFE"));
        TIniDatei ini;
        QVERIFY(ini.Laden(pfad));
        QCOMPARE(ini.DateiKodierung(), TIniDatei::Kodierung::Utf16LE);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Einstellungen"), QStringLiteral("Sprache"), 0), 1);
        QCOMPARE(ini.ReadInteger(QStringLiteral("DWU"), QStringLiteral("COM"), 0), 3);
        QCOMPARE(ZAVGasverbrauch::Lesen(ini, 777).LiterBeiStart, 42);
        QCOMPARE(ZAVGasverbrauch::Lesen(ini, 1234).LiterBeiStart, 803500);

        QString fehler;
        // The folder "fehlt" does not exist, so the write fails, and fehler must then carry a
        // reason.
        QVERIFY(!ZAVGasverbrauch::StartSpeichern(dir.filePath(QStringLiteral("fehlt/Einstellungen.ini")), 1, 2,
                                                 QDateTime::currentDateTime(), &fehler));
        QVERIFY(!fehler.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestZAVGasverbrauch)
#include "tst_zavgasverbrauch.moc"
