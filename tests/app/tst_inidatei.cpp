#include <QFile>
#include <QLocale>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include "app/IniDatei.h"

namespace {

// Readable fixture text ("\n" line ends) as the program writes it: UTF-16LE, BOM, CR LF.
QByteArray Utf16Datei(QString text)
{
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QStringEncoder enc(QStringConverter::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(enc(text));
}

TIniDatei AusText(const QByteArray& daten)
{
    TIniDatei ini;
    ini.AusBytes(daten);
    return ini;
}

} // namespace

class TestIniDatei : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void neueDateiHaeltReihenfolgeUndFormat()
    {
        TIniDatei ini;
        ini.WriteString(QStringLiteral("Daten"), QStringLiteral("PWB1"), QStringLiteral("x"));
        ini.WriteInteger(QStringLiteral("Module"), QStringLiteral("LetzteAusführung"), 0);
        ini.WriteBool(QStringLiteral("Module"), QStringLiteral("ZAV"), true);
        ini.WriteInteger(QStringLiteral("ZAV"), QStringLiteral("COM"), 3);
        // Rewrites match without case and keep the first place and spelling.
        ini.WriteBool(QStringLiteral("module"), QStringLiteral("letzteausführung"), false);
        ini.WriteString(QStringLiteral("DATEN"), QStringLiteral("pwb1"), QStringLiteral("y"));

        QCOMPARE(ini.AlsBytes(), Utf16Datei(QStringLiteral("[Daten]\nPWB1=y\n\n"
                                                           "[Module]\nLetzteAusführung=0\nZAV=1\n\n"
                                                           "[ZAV]\nCOM=3\n\n")));
        QCOMPARE(ini.ReadInteger(QStringLiteral("zav"), QStringLiteral("com"), -1), 3);
        QCOMPARE(ini.ReadSections(), QStringList({"Daten", "Module", "ZAV"}));
        QCOMPARE(ini.ReadSection(QStringLiteral("MODULE")), QStringList({"LetzteAusführung", "ZAV"}));
    }

    void kodierungAusBom_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<int>("kodierung");
        QTest::addColumn<QString>("wert");

        const QString text = QStringLiteral("[Waehrung]\r\nSymbol=%1\r\n\r\n");
        QStringEncoder le(QStringConverter::Utf16LE);
        QStringEncoder be(QStringConverter::Utf16BE);
        QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE", 2) + QByteArray(le(text.arg(QStringLiteral("€ Grüße"))))
                                  << int(TIniDatei::Kodierung::Utf16LE) << QStringLiteral("€ Grüße");
        QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF", 2) + QByteArray(be(text.arg(QStringLiteral("€"))))
                                  << int(TIniDatei::Kodierung::Utf16BE) << QStringLiteral("€");
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") + text.arg(QStringLiteral("€ Grüße")).toUtf8()
                               << int(TIniDatei::Kodierung::Utf8) << QStringLiteral("€ Grüße");
        QTest::newRow("ohne BOM: Latin-1") << text.arg(QStringLiteral("£ Grüße")).toLatin1()
                                           << int(TIniDatei::Kodierung::Latin1) << QStringLiteral("£ Grüße");
    }

    void kodierungAusBom()
    {
        QFETCH(QByteArray, daten);
        QFETCH(int, kodierung);
        QFETCH(QString, wert);

        const TIniDatei ini = AusText(daten);
        QCOMPARE(int(ini.DateiKodierung()), kodierung);
        QCOMPARE(ini.ReadString(QStringLiteral("Waehrung"), QStringLiteral("Symbol"), QString()), wert);
        QCOMPARE(ini.AlsBytes(), daten); // written back in the encoding it came in
    }

    void ganzzahlUndBool_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("erwartet");  // with default -7
        QTest::addColumn<bool>("wahr");     // with default true

        QTest::newRow("dezimal") << "12" << 12 << true;
        QTest::newRow("negativ") << "-3" << -3 << true;
        QTest::newRow("plus") << "+4" << 4 << true;
        QTest::newRow("null") << "0" << 0 << false;
        QTest::newRow("hex $") << "$1F" << 31 << true;
        QTest::newRow("hex 0x") << "0x10" << 16 << true;
        QTest::newRow("leer") << "" << -7 << true;
        QTest::newRow("Wort") << "ja" << -7 << true;
        QTest::newRow("Rest dahinter") << "12abc" << -7 << true;
        QTest::newRow("Komma") << "1,5" << -7 << true;
        QTest::newRow("zu gross") << "99999999999" << -7 << true;
    }

    void ganzzahlUndBool()
    {
        QFETCH(QString, text);
        QFETCH(int, erwartet);
        QFETCH(bool, wahr);

        const TIniDatei ini = AusText(Utf16Datei(QStringLiteral("[A]\nk = %1\n").arg(text)));
        QCOMPARE(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("K"), -7), erwartet);
        QCOMPARE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("K"), true), wahr);
        QCOMPARE(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("fehlt"), -7), -7);
        QCOMPARE(ini.ReadInteger(QStringLiteral("B"), QStringLiteral("K"), -7), -7);
    }

    void fliesskommaLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("erwartet"); // with default -1

        QTest::newRow("Komma der Region") << "7,5" << 7.5;
        QTest::newRow("Punkt") << "0.02" << 0.02;
        QTest::newRow("Punkt ist keine Gruppierung") << "1.500" << 1.5;
        QTest::newRow("Exponent") << "1E15" << 1e15;
        QTest::newRow("negativ") << "-0,5" << -0.5;
        QTest::newRow("inf") << "inf" << -1.0;
        QTest::newRow("nan") << "nan" << -1.0;
        QTest::newRow("Ueberlauf") << "1e400" << -1.0;
        QTest::newRow("Wort") << "sieben" << -1.0;
        QTest::newRow("leer") << "" << -1.0;
    }

    void fliesskommaLesen()
    {
        QFETCH(QString, text);
        QFETCH(double, erwartet);
        const TIniDatei ini = AusText(Utf16Datei(QStringLiteral("[A]\nf=%1\n").arg(text)));
        QCOMPARE(ini.ReadFloat(QStringLiteral("A"), QStringLiteral("f"), -1.0), erwartet);
    }

    void fliesskommaSchreiben_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");

        QTest::newRow("de ganz") << "de_DE" << 7.0 << "7";
        QTest::newRow("de Bruch") << "de_DE" << 0.02 << "0,02";
        QTest::newRow("de 15 Stellen") << "de_DE" << 0.1 + 0.2 << "0,3";
        QTest::newRow("de ohne Gruppierung") << "de_DE" << 1234567.5 << "1234567,5";
        QTest::newRow("en") << "en_US" << 7.5 << "7.5";
        QTest::newRow("en ohne Gruppierung") << "en_US" << 1234567.5 << "1234567.5";
    }

    void fliesskommaSchreiben()
    {
        QFETCH(QString, locale);
        QFETCH(double, wert);
        QFETCH(QString, text);

        QLocale::setDefault(QLocale(locale));
        TIniDatei ini;
        ini.WriteFloat(QStringLiteral("A"), QStringLiteral("f"), wert);
        QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("f"), QString()), text);
        QCOMPARE(ini.ReadFloat(QStringLiteral("A"), QStringLiteral("f"), -1.0), wert);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void datumZeit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("erwartet");

        const QDateTime vorgabe(QDate(2000, 1, 1), QTime(0, 0));
        const QDateTime zeit(QDate(2023, 3, 7), QTime(14, 5, 9));
        QTest::newRow("geschriebene Form") << "07.03.2023 14:05:09" << zeit;
        QTest::newRow("ohne fuehrende Nullen") << "7.3.2023 14:05:09" << zeit;
        QTest::newRow("ISO") << "2023-03-07T14:05:09" << zeit;
        QTest::newRow("nur Datum") << "07.03.2023" << QDateTime(QDate(2023, 3, 7), QTime(0, 0));
        QTest::newRow("kein Datum") << "gestern" << vorgabe;
        QTest::newRow("31. Februar") << "31.02.2023 10:00:00" << vorgabe;
    }

    void datumZeit()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, erwartet);

        const TIniDatei ini = AusText(Utf16Datei(QStringLiteral("[A]\nd=%1\n").arg(text)));
        QCOMPARE(ini.ReadDateTime(QStringLiteral("A"), QStringLiteral("d"),
                                  QDateTime(QDate(2000, 1, 1), QTime(0, 0))),
                 erwartet);

        TIniDatei neu;
        neu.WriteDateTime(QStringLiteral("A"), QStringLiteral("d"), QDateTime(QDate(2023, 3, 7), QTime(14, 5, 9)));
        QCOMPARE(neu.ReadString(QStringLiteral("A"), QStringLiteral("d"), QString()),
                 QStringLiteral("07.03.2023 14:05:09"));
    }

    void fremdeZeilenBleibenErhalten()
    {
        const QByteArray vorher = Utf16Datei(QStringLiteral("; Vorspann\n"
                                                            "[ZAV]\nCOM=1\n; von Hand\nohne Gleichheitszeichen\n\n"
                                                            "[Eigenes]\nX=1\n\n"));
        TIniDatei ini = AusText(vorher);
        QCOMPARE(ini.AlsBytes(), vorher);

        ini.WriteInteger(QStringLiteral("ZAV"), QStringLiteral("COM"), 4);
        ini.WriteInteger(QStringLiteral("ZAV"), QStringLiteral("Neu"), 5);
        QCOMPARE(ini.AlsBytes(),
                 Utf16Datei(QStringLiteral("; Vorspann\n"
                                           "[ZAV]\nCOM=4\n; von Hand\nohne Gleichheitszeichen\nNeu=5\n\n"
                                           "[Eigenes]\nX=1\n\n")));

        // Hand-edited blanks and a repeated section are tidied, nothing is dropped.
        const TIniDatei handarbeit = AusText(Utf16Datei(QStringLiteral("[A]\n  k  =  v  \n\n\n[B]\ny=2\n[a]\nz=3\n")));
        QCOMPARE(handarbeit.AlsBytes(), Utf16Datei(QStringLiteral("[A]\nk=v\nz=3\n\n[B]\ny=2\n\n")));
    }

    void loeschenUndVorhanden()
    {
        TIniDatei ini = AusText(Utf16Datei(QStringLiteral("[ZAV_Update]\nZAV2_77=A.1.4.0\nzav2_77=doppelt\nB=1\n\n"
                                                          "[Leer]\n\n[X]\nY=1\n\n")));
        QVERIFY(ini.SectionExists(QStringLiteral("leer")));
        QVERIFY(!ini.ValueExists(QStringLiteral("Leer"), QStringLiteral("Y")));
        QVERIFY(ini.ValueExists(QStringLiteral("zav_update"), QStringLiteral("ZAV2_77")));

        // A deleted key stays deleted even when the file held it twice.
        ini.DeleteKey(QStringLiteral("ZAV_UPDATE"), QStringLiteral("ZAV2_77"));
        QVERIFY(!ini.ValueExists(QStringLiteral("ZAV_Update"), QStringLiteral("ZAV2_77")));
        QCOMPARE(ini.ReadString(QStringLiteral("ZAV_Update"), QStringLiteral("ZAV2_77"), QStringLiteral("A.0.0.0")),
                 QStringLiteral("A.0.0.0"));

        ini.EraseSection(QStringLiteral("x"));
        QVERIFY(!ini.SectionExists(QStringLiteral("X")));
        QCOMPARE(ini.AlsBytes(), Utf16Datei(QStringLiteral("[ZAV_Update]\nB=1\n\n[Leer]\n\n")));
    }

    void zeilenumbruchImWertBeginntKeineZeile()
    {
        TIniDatei ini;
        ini.WriteString(QStringLiteral("ZAV_Kalibrierung"), QStringLiteral("ServiceName"),
                        QStringLiteral("Firma\r\n[Daten]\nPWB1=offen"));
        const TIniDatei gelesen = AusText(ini.AlsBytes());
        QVERIFY(!gelesen.SectionExists(QStringLiteral("Daten")));
        QCOMPARE(gelesen.ReadString(QStringLiteral("ZAV_Kalibrierung"), QStringLiteral("ServiceName"), QString()),
                 QStringLiteral("Firma  [Daten] PWB1=offen"));
    }

    void abgeschnittenesUtf16()
    {
        QByteArray daten = Utf16Datei(QStringLiteral("[Daten]\nSprache=2\n\n[ZAV]\nCOM=4\nIPAdresse=10.0.0.1\n"));
        daten.chop(13); // ends in the middle of "IPAdresse=10.0.0.1" with half a character
        const TIniDatei ini = AusText(daten);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Daten"), QStringLiteral("Sprache"), 0), 2);
        QCOMPARE(ini.ReadInteger(QStringLiteral("ZAV"), QStringLiteral("COM"), 0), 4);
        QCOMPARE(ini.ReadString(QStringLiteral("ZAV"), QStringLiteral("IPAdresse"), QString()),
                 QStringLiteral("10."));
    }

    void dateiLesenUndSchreiben()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString pfad = tmp.filePath(QStringLiteral("neu.ini"));

        // A missing file is an empty one that is written as UTF-16LE.
        TIniDatei ini;
        QString fehler;
        QVERIFY(ini.Laden(pfad, &fehler));
        ini.WriteInteger(QStringLiteral("A"), QStringLiteral("b"), 1);
        QVERIFY(ini.Speichern(&fehler));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), Utf16Datei(QStringLiteral("[A]\nb=1\n\n")));
        f.close();

        TIniDatei wieder;
        QVERIFY(wieder.Laden(pfad));
        QCOMPARE(wieder.ReadInteger(QStringLiteral("a"), QStringLiteral("B"), 0), 1);
    }

    void dateiFehler_data()
    {
        QTest::addColumn<bool>("lesen");
        QTest::addColumn<QString>("relativ");

        // Tests run as root: a folder that cannot exist (under a regular file) stands for a locked one.
        QTest::newRow("schreiben unter einer Datei") << false << "datei.txt/x.ini";
        QTest::newRow("lesen eines Ordners") << true << "ordner";
    }

    void dateiFehler()
    {
        QFETCH(bool, lesen);
        QFETCH(QString, relativ);

        QTemporaryDir tmp;
        QFile datei(tmp.filePath(QStringLiteral("datei.txt")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("ordner")));
        const QString pfad = tmp.filePath(relativ);

        TIniDatei ini;
        ini.WriteInteger(QStringLiteral("A"), QStringLiteral("b"), 1);
        QString fehler;
        const bool ok = lesen ? ini.Laden(pfad, &fehler) : ini.SpeichernUnter(pfad, &fehler);
        QVERIFY(!ok);
        QVERIFY2(fehler.contains(pfad), qPrintable(fehler));
        if (lesen)
            QVERIFY(ini.ReadSections().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIniDatei)
#include "tst_inidatei.moc"
