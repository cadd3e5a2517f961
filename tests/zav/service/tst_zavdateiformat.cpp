/*
 * Checks, without any device, how the gas-type table and the backup are written into a TIniDatei
 * and read back from it. Most cases build fixed values with Tabelle or Backup, write them with
 * ZAVGasartenSchreiben or ZAVBackupSchreiben, and compare the UTF-16LE bytes from AlsBytes. They
 * then feed those bytes back through AusBytes into ZAVGasartLesen or ZAVBackupLesen.
 * ZAVBackupVollstaendig and ZAVGasdateiVollstaendig decide whether a document holds every key its
 * writer puts in. ZAVBackupPruefen decides whether the values read may go to the regulator, and
 * its refusals must name their key and be translated. The German default locale from initTestCase
 * and the German program language restored by cleanup are the state every case starts from.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "app/IniDatei.h"
#include "app/Sprache.h"
#include "zav/service/ZAVDateiformat.h"

// The gas-type and backup file formats without a device: exact bytes, read-back, defaults of
// missing or malformed keys, and the checks of values that would go to the regulator.
class TestZAVDateiformat : public QObject
{
    Q_OBJECT

    static QByteArray Utf16(const QString& text)
    {
        // Expected bytes are built as AlsBytes gives them and AusBytes takes them: the byte order
        // mark FF FE followed by the text in UTF-16LE.
        QStringEncoder enc(QStringConverter::Utf16LE);
        return QByteArray("\xFF\xFE", 2) + QByteArray(enc(text));
    }

    // Slot i gets name Gas<i>, factor 1000 + 10·i and is visible for even i, so slot 9 is Gas9
    // with 1090 and Sichtbar=0, as backupExakt expects at the end. Slot 2 gets a blank and slot 3
    // umlauts, to test how names pass through each format.
    static std::array<ZAVDateiGasart, ZAVDateiSlots> Tabelle()
    {
        std::array<ZAVDateiGasart, ZAVDateiSlots> t;
        for (int i = 0; i < ZAVDateiSlots; ++i)
            t[i] = {QStringLiteral("Gas%1").arg(i), 1000 + 10 * i, i % 2 == 0};
        t[2].name = QStringLiteral("Ar CO2");
        t[3].name = QStringLiteral("Misch ÄÖ");
        return t;
    }

    // Every field has a value that a round trip can tell apart from a default-constructed
    // ZAVBackupWerte, and that ZAVBackupPruefen accepts.
    static ZAVBackupWerte Backup()
    {
        ZAVBackupWerte w;
        w.gasarten = Tabelle();
        w.canBaudrate = 3;
        w.canNodeId = 17;
        w.dhcp = true;
        w.ip = QStringLiteral("192.168.0.10");
        w.subnetzmaske = QStringLiteral("255.255.255.0");
        w.gateway = QStringLiteral("192.168.0.1");
        w.basisfluss = 15;
        w.ausgangsstaudruck = 1.5;
        w.aktiveGasart = 4;
        w.geraetesprache = 5;
        // Written as EPW=51114, which is 7 × 7302. Reading divides by seven and drops the
        // remainder, as the EPW rows of backupVorgaben show.
        w.geraetepasswort = 7302;
        w.beleuchtung = true;
        return w;
    }

private slots:
    // The pressure is expected with a decimal comma ("1,5") under this default.
    // staudruckInJederRegion changes the default and returns to it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // A case that stops half-way must not leave its language to the next.
    void cleanup() { ProgrammspracheLaden(LocaleDeutsch); }

    // Compares the whole gas file byte for byte, then reads every slot back from those bytes.
    void gasdateiExakt()
    {
        TIniDatei ini;
        ZAVGasartenSchreiben(ini, Tabelle());
        QString erwartet;
        const auto t = Tabelle();
        for (int i = 0; i < ZAVDateiSlots; ++i)
            erwartet += QStringLiteral("[Gasart%1]\r\nName=%2\r\nFaktor=%3\r\nSichtbar=%4\r\n\r\n")
                            .arg(i + 1)
                            .arg(t[i].name)
                            .arg(t[i].faktor)
                            .arg(t[i].sichtbar ? 1 : 0);
        // Each section is written as Name, Faktor and Sichtbar with CRLF endings, flags as 1 or 0,
        // and a blank line after the section.
        QCOMPARE(ini.AlsBytes(), Utf16(erwartet));
        QVERIFY(erwartet.contains(QStringLiteral("Name=Ar CO2\r\n"))); // blanks kept in the gas file

        TIniDatei zurueck;
        zurueck.AusBytes(ini.AlsBytes());
        for (int i = 0; i < ZAVDateiSlots; ++i) {
            // Index i, counted from 0, reads section Gasart<i+1>.
            const ZAVDateiGasart g = ZAVGasartLesen(zurueck, i);
            QCOMPARE(g.name, t[i].name);
            QCOMPARE(g.faktor, t[i].faktor);
            QCOMPARE(g.sichtbar, t[i].sichtbar);
        }
    }

    // Defaults of ZAVGasartLesen for slot 0: a missing name is empty, a missing or non-numeric
    // factor is 1000, and a missing or non-numeric flag is false.
    void gasdateiVorgaben_data()
    {
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("faktor");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("empty document") << QString() << QString() << 1000 << false;
        QTest::newRow("no INI text") << QStringLiteral("irgendwas\r\n") << QString() << 1000 << false;
        QTest::newRow("empty name kept") << QStringLiteral("[Gasart1]\r\nName=\r\n") << QString() << 1000 << false;
        QTest::newRow("not a number") << QStringLiteral("[Gasart1]\r\nName=X\r\nFaktor=abc\r\nSichtbar=ja\r\n")
                                      << QStringLiteral("X") << 1000 << false;
        // Section and key are found without regard to case ([gasart1], sichtbar). A negative
        // factor is read as it stands; range checks belong to ZAVBackupPruefen.
        QTest::newRow("any non-zero is true") << QStringLiteral("[gasart1]\r\nsichtbar=5\r\nFaktor=-3\r\n")
                                              << QString() << -3 << true;
    }

    void gasdateiVorgaben()
    {
        QFETCH(QString, inhalt);
        TIniDatei ini;
        ini.AusBytes(Utf16(inhalt));
        const ZAVDateiGasart g = ZAVGasartLesen(ini, 0);
        QTEST(g.name, "name");
        QTEST(g.faktor, "faktor");
        QTEST(g.sichtbar, "sichtbar");
    }

    void backupExakt()
    {
        TIniDatei ini;
        ZAVBackupSchreiben(ini, Backup());
        // mid(2) skips the two byte order mark bytes before decoding.
        const QString text = QStringDecoder(QStringConverter::Utf16LE)(ini.AlsBytes().mid(2));
        QVERIFY(ini.AlsBytes().startsWith(QByteArray("\xFF\xFE", 2)));
        QVERIFY(text.startsWith(QStringLiteral("[Gasart1]\r\nName=Gas0\r\nFaktor=1000\r\nSichtbar=1\r\n\r\n")));
        // Unlike the gas file, the backup writes blanks in names as underscores, so "Ar CO2" of
        // slot 2 comes out as Ar_CO2 and reads back so.
        QVERIFY(text.contains(QStringLiteral("[Gasart3]\r\nName=Ar_CO2\r\n")));
        // Fixes the order after the ten gas sections: Verbindung, Gaseinstellungen, Einstellungen.
        // Booleans are written as 1, the pressure as 1,5, and EPW as 51114 = 7 × 7302.
        QVERIFY(text.endsWith(QStringLiteral(
            "[Gasart10]\r\nName=Gas9\r\nFaktor=1090\r\nSichtbar=0\r\n\r\n"
            "[Verbindung]\r\nCAN_Baudrate=3\r\nCAN_NodeID=17\r\nDHCP=1\r\nIP-Adresse=192.168.0.10\r\n"
            "Subnetzmaske=255.255.255.0\r\nGateway=192.168.0.1\r\n\r\n"
            "[Gaseinstellungen]\r\nBasisfluss=15\r\nStaudruck=1,5\r\nGasart=4\r\n\r\n"
            "[Einstellungen]\r\nSprache=5\r\nEPW=51114\r\nBacklight=1\r\n\r\n")));

        // Read back over other current values: every key comes from the file.
        TIniDatei zurueck;
        zurueck.AusBytes(ini.AlsBytes());
        // Default-constructed current values, so every matching field below must have come from
        // the file.
        const ZAVBackupWerte w = ZAVBackupLesen(zurueck, ZAVBackupWerte());
        const ZAVBackupWerte b = Backup();
        QCOMPARE(w.gasarten[2].name, QStringLiteral("Ar_CO2"));
        QCOMPARE(w.gasarten[3].name, QStringLiteral("Misch_ÄÖ"));
        for (int i = 0; i < ZAVDateiSlots; ++i) {
            QCOMPARE(w.gasarten[i].faktor, b.gasarten[i].faktor);
            QCOMPARE(w.gasarten[i].sichtbar, b.gasarten[i].sichtbar);
        }
        QCOMPARE(w.canBaudrate, 3);
        QCOMPARE(w.canNodeId, 17);
        QCOMPARE(w.dhcp, true);
        QCOMPARE(w.ip, b.ip);
        QCOMPARE(w.subnetzmaske, b.subnetzmaske);
        QCOMPARE(w.gateway, b.gateway);
        QCOMPARE(w.basisfluss, 15);
        QCOMPARE(w.ausgangsstaudruck, 1.5);
        QCOMPARE(w.aktiveGasart, 4);
        QCOMPARE(w.geraetesprache, 5);
        QCOMPARE(w.geraetepasswort, 7302);
        QCOMPARE(w.beleuchtung, true);
        // A faithful round trip of Backup passes the regulator checks, including Sprache=5 and
        // Basisfluss=15.
        QVERIFY(ZAVBackupPruefen(w).isEmpty());
    }

    void schreibenBehaeltFremdes()
    {
        TIniDatei ini;
        // Starts from a document with a comment line, a foreign section and a foreign key inside
        // Gasart1.
        ini.AusBytes(Utf16(QStringLiteral("; Kommentar\r\n[Eigenes]\r\nA=1\r\n[Gasart1]\r\nName=Alt\r\nExtra=x\r\n")));
        ZAVGasartenSchreiben(ini, Tabelle());
        const QString text = QStringDecoder(QStringConverter::Utf16LE)(ini.AlsBytes().mid(2));
        // The foreign lines stay in place and a blank line goes before the new Gasart1. The old
        // Name is replaced where it stood, and Extra stays directly after it.
        QVERIFY(text.startsWith(QStringLiteral("; Kommentar\r\n[Eigenes]\r\nA=1\r\n\r\n[Gasart1]\r\nName=Gas0\r\nExtra=x\r\n")));
    }

    void backupVorgaben_data()
    {
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<int>("faktor2");
        QTest::addColumn<bool>("sichtbar2");
        QTest::addColumn<int>("passwort");
        QTest::addColumn<double>("staudruck");
        QTest::addColumn<QString>("ip");
        // A complete slot 2 section, to show it wins over the defaults.
        const QString gas3 = QStringLiteral("[Gasart3]\r\nName=He\r\nFaktor=1200\r\nSichtbar=0\r\n");
        // With no Gasart3 section, slot 2 reads as GAS_2 with factor 1000, not as the current Ar
        // CO2 with 1020.
        QTest::newRow("empty file") << QString() << "GAS_2" << 1000 << true << 1234 << 1.2 << "10.0.0.5";
        QTest::newRow("section present") << gas3 << "He" << 1200 << false << 1234 << 1.2 << "10.0.0.5";
        // 700 / 7 = 100.
        QTest::newRow("EPW multiple of 7") << "[Einstellungen]\r\nEPW=700\r\n" << "GAS_2" << 1000 << true << 100 << 1.2
                                           << "10.0.0.5";
        // 706 / 7 = 100 with remainder 6 dropped.
        QTest::newRow("EPW remainder dropped") << "[Einstellungen]\r\nEPW=706\r\n" << "GAS_2" << 1000 << true << 100
                                               << 1.2 << "10.0.0.5";
        // An unreadable EPW keeps the current 1234, just as an unreadable Staudruck keeps the
        // current 1.2.
        QTest::newRow("EPW not a number") << "[Einstellungen]\r\nEPW=x\r\n" << "GAS_2" << 1000 << true << 1234 << 1.2
                                          << "10.0.0.5";
        QTest::newRow("pressure unreadable") << "[Gaseinstellungen]\r\nStaudruck=1x5\r\n" << "GAS_2" << 1000 << true
                                             << 1234 << 1.2 << "10.0.0.5";
        // A present but empty IP-Adresse is taken as empty instead of keeping the current
        // 10.0.0.5.
        QTest::newRow("empty address kept empty") << "[Verbindung]\r\nIP-Adresse=\r\n" << "GAS_2" << 1000 << true
                                                  << 1234 << 1.2 << "";
    }

    void backupVorgaben()
    {
        QFETCH(QString, inhalt);
        // The current values differ from Backup in the three fields whose fallback is tested.
        ZAVBackupWerte aktuell = Backup();
        aktuell.geraetepasswort = 1234;
        aktuell.ausgangsstaudruck = 1.2;
        aktuell.ip = QStringLiteral("10.0.0.5");
        TIniDatei ini;
        ini.AusBytes(Utf16(inhalt));
        const ZAVBackupWerte w = ZAVBackupLesen(ini, aktuell);
        QTEST(w.gasarten[2].name, "name2");
        QTEST(w.gasarten[2].faktor, "faktor2");
        QTEST(w.gasarten[2].sichtbar, "sichtbar2");
        QTEST(w.geraetepasswort, "passwort");
        QTEST(w.ausgangsstaudruck, "staudruck");
        QTEST(w.ip, "ip");
        // Gasart1 is absent in every row, so slot 0 always falls back to GAS_0.
        QCOMPARE(w.gasarten[0].name, QStringLiteral("GAS_0"));
    }

    void staudruckInJederRegion_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // Each row uses the separator that its locale does not use for decimals, and still reads
        // 1.7.
        QTest::newRow("C, comma") << "C" << "1,7";
        QTest::newRow("en_US, comma") << "en_US" << "1,7";
        QTest::newRow("de_DE, point") << "de_DE" << "1.7";
    }

    // A backup saved under one locale restores the same pressure under any other.
    void staudruckInJederRegion()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        TIniDatei ini;
        ini.AusBytes(Utf16(QStringLiteral("[Gaseinstellungen]\r\nStaudruck=%1\r\n").arg(text)));
        const ZAVBackupWerte w = ZAVBackupLesen(ini, Backup());
        // Reset before the compare, because a failing QCOMPARE leaves the function and would leave
        // the locale to later cases.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(w.ausgangsstaudruck, 1.7);
    }

    // Values from a file that the regulator must not get.
    void pruefen_data()
    {
        QTest::addColumn<QString>("schluessel"); // "Abschnitt/Schluessel"
        QTest::addColumn<QString>("wert");
        QTest::addColumn<bool>("gut");
        // Factor 0 and 10001 are refused, while 1 and 3200 pass.
        QTest::newRow("factor low") << "Gasart1/Faktor" << "0" << false;
        QTest::newRow("factor high") << "Gasart5/Faktor" << "10001" << false;
        QTest::newRow("factor edge") << "Gasart5/Faktor" << "1" << true;
        QTest::newRow("factor of helium as reported") << "Gasart5/Faktor" << "3200" << true;
        // A name is refused for a control character, a character outside Latin-1, being empty or
        // only blanks, or a separate word err. Err inside a word, as in Ferro, passes.
        QTest::newRow("name control char") << "Gasart2/Name" << QStringLiteral("A\tB") << false;
        QTest::newRow("name blank ok") << "Gasart2/Name" << "A B" << true;
        QTest::newRow("device name with blanks") << "Gasart2/Name" << "Ar CO2 8" << true;
        QTest::newRow("name 9 characters") << "Gasart2/Name" << "ArCO2Mix8" << true;
        // Longer than the name prompt allows, as a regulator may report it: what the backup
        // holds restores; only a name the link cannot carry in one line is refused.
        QTest::newRow("name 12 characters") << "Gasart2/Name" << "Kalibriergas" << true;
        QTest::newRow("name 28 characters") << "Gasart2/Name" << QString(28, QLatin1Char('A')) << true;
        // 507 characters still pass and 508 are refused; the 20 MB row checks that a huge name is
        // refused as well.
        QTest::newRow("name filling the line") << "Gasart2/Name" << QString(507, QLatin1Char('A')) << true;
        QTest::newRow("name longer than a line") << "Gasart2/Name" << QString(508, QLatin1Char('A')) << false;
        QTest::newRow("name 20 MB") << "Gasart2/Name" << QString(20 * 1024 * 1024, QLatin1Char('A')) << false;
        QTest::newRow("name Latin-1") << "Gasart2/Name" << QStringLiteral("Grün") << true;
        QTest::newRow("name not Latin-1") << "Gasart2/Name" << QStringLiteral("Gas€中") << false;
        QTest::newRow("name empty") << "Gasart2/Name" << "" << false;
        QTest::newRow("name blanks only") << "Gasart2/Name" << "   " << false;
        QTest::newRow("name error reply") << "Gasart2/Name" << "x err 1" << false;
        QTest::newRow("name err alone") << "Gasart2/Name" << "err" << false;
        QTest::newRow("name err inside a word") << "Gasart2/Name" << "Ferro 1" << true;
        // Slot indices 10 and -1 are refused, while Backup's 4 passes.
        QTest::newRow("gas slot 10") << "Gaseinstellungen/Gasart" << "10" << false;
        QTest::newRow("gas slot -1") << "Gaseinstellungen/Gasart" << "-1" << false;
        QTest::newRow("node id 256") << "Verbindung/CAN_NodeID" << "256" << false;
        // The setters would leave these out: the regulator would keep its own value while the
        // main form shows the file's.
        QTest::newRow("baud 4") << "Verbindung/CAN_Baudrate" << "4" << true;
        // Baud indices 0 and 4 pass, while 5, 99 and -1 are refused.
        QTest::newRow("baud 0") << "Verbindung/CAN_Baudrate" << "0" << true;
        QTest::newRow("baud 5") << "Verbindung/CAN_Baudrate" << "5" << false;
        QTest::newRow("baud 99") << "Verbindung/CAN_Baudrate" << "99" << false;
        QTest::newRow("baud -1") << "Verbindung/CAN_Baudrate" << "-1" << false;
        // Languages 1 and 2 pass, and so does Backup's 5, while 0, 3 and 7 are refused.
        QTest::newRow("language 1") << "Einstellungen/Sprache" << "1" << true;
        QTest::newRow("language 2") << "Einstellungen/Sprache" << "2" << true;
        QTest::newRow("language 0") << "Einstellungen/Sprache" << "0" << false;
        QTest::newRow("language 3") << "Einstellungen/Sprache" << "3" << false;
        QTest::newRow("language 7") << "Einstellungen/Sprache" << "7" << false;
        QTest::newRow("ip part 300") << "Verbindung/IP-Adresse" << "192.168.0.300" << false;
        QTest::newRow("ip letters") << "Verbindung/Gateway" << "1.2.3.x" << false;
        QTest::newRow("ip empty part") << "Verbindung/Subnetzmaske" << "255..255.0" << false;
        QTest::newRow("ip three parts") << "Verbindung/IP-Adresse" << "1.2.3" << false;
        QTest::newRow("mask five parts") << "Verbindung/Subnetzmaske" << "255.255.255.0.0" << false;
        QTest::newRow("gateway without dots") << "Verbindung/Gateway" << "gateway" << false;
        // What a regulator without network settings leaves in a backup: nothing to send.
        QTest::newRow("ip empty") << "Verbindung/IP-Adresse" << "" << true;
        QTest::newRow("base flow 24") << "Gaseinstellungen/Basisfluss" << "24" << false;
        // Pressures pass from 0.2 to 2.0, but only in whole tenths.
        QTest::newRow("pressure 2.5") << "Gaseinstellungen/Staudruck" << "2,5" << false;
        QTest::newRow("pressure 0.1") << "Gaseinstellungen/Staudruck" << "0,1" << false;
        QTest::newRow("pressure 2.0") << "Gaseinstellungen/Staudruck" << "2,0" << true;
        QTest::newRow("pressure 0.2") << "Gaseinstellungen/Staudruck" << "0,2" << true;
        QTest::newRow("pressure 1.3") << "Gaseinstellungen/Staudruck" << "1,3" << true;
        // Sent in tenths: 1.25 would reach the regulator as 1.2.
        QTest::newRow("pressure 1.25") << "Gaseinstellungen/Staudruck" << "1,25" << false;
        QTest::newRow("pressure 1.99") << "Gaseinstellungen/Staudruck" << "1,99" << false;
        // Base flow 1 and 24 are refused, while 23 and Backup's 15 pass.
        QTest::newRow("base flow 1") << "Gaseinstellungen/Basisfluss" << "1" << false;
        QTest::newRow("base flow 23") << "Gaseinstellungen/Basisfluss" << "23" << true;
        QTest::newRow("node id -1") << "Verbindung/CAN_NodeID" << "-1" << false;
        // -7 reads as -1 after division by seven and is refused. 70000 reads as 10000, a
        // five-digit password, and is refused as well.
        QTest::newRow("password negative") << "Einstellungen/EPW" << "-7" << false;
        QTest::newRow("password 5 digits") << "Einstellungen/EPW" << "70000" << false;
    }

    void pruefen()
    {
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        TIniDatei ini;
        ZAVBackupSchreiben(ini, Backup());
        // "Gasart1/Faktor" splits into section Gasart1 and key Faktor, and WriteString replaces
        // the value written by Backup.
        ini.WriteString(schluessel.section(QLatin1Char('/'), 0, 0), schluessel.section(QLatin1Char('/'), 1), wert);
        const ZAVBackupWerte w = ZAVBackupLesen(ini, ZAVBackupWerte());
        const QString grund = ZAVBackupPruefen(w);
        QTEST(grund.isEmpty(), "gut");
        // The refusal names the value it is about.
        QVERIFY2(grund.isEmpty() || grund.startsWith(schluessel + QStringLiteral(": ")), qPrintable(grund));
        // Every row keeps the file complete, so each refusal here comes from ZAVBackupPruefen
        // alone.
        QVERIFY(ZAVBackupVollstaendig(ini).isEmpty());
    }

    // A file is a backup or gas table only with every key its writer puts in; the reason names the
    // first one missing or unreadable.
    void vollstaendig_data()
    {
        QTest::addColumn<QString>("schluessel"); // "Abschnitt/Schluessel", "Abschnitt/" for the section
        QTest::addColumn<QString>("wert");       // empty: dropped
        QTest::addColumn<bool>("gasdatei");      // the gas-type file misses it as well
        // An empty schluessel changes nothing, so both checks must pass.
        QTest::newRow("complete") << "" << "" << false;
        QTest::newRow("first gas section") << "Gasart1/" << "" << true;
        QTest::newRow("last gas section") << "Gasart10/" << "" << true;
        QTest::newRow("name") << "Gasart4/Name" << "" << true;
        QTest::newRow("visible not a number") << "Gasart4/Sichtbar" << "ja" << true;
        QTest::newRow("factor not a number") << "Gasart9/Faktor" << "1,5" << true;
        QTest::newRow("connection section") << "Verbindung/" << "" << false;
        QTest::newRow("gateway") << "Verbindung/Gateway" << "" << false;
        QTest::newRow("pressure not a number") << "Gaseinstellungen/Staudruck" << "hoch" << false;
        QTest::newRow("backlight") << "Einstellungen/Backlight" << "" << false;
        // A flag is what the writer puts in, 0 or 1: any other number would be sent as 1.
        QTest::newRow("visible 2") << "Gasart5/Sichtbar" << "2" << true;
        QTest::newRow("visible -1") << "Gasart10/Sichtbar" << "-1" << true;
        QTest::newRow("DHCP 2") << "Verbindung/DHCP" << "2" << false;
        QTest::newRow("backlight 7") << "Einstellungen/Backlight" << "7" << false;
    }

    void vollstaendig()
    {
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        QFETCH(bool, gasdatei);
        TIniDatei ini;
        ZAVBackupSchreiben(ini, Backup());
        const QString abschnitt = schluessel.section(QLatin1Char('/'), 0, 0);
        const QString key = schluessel.section(QLatin1Char('/'), 1);
        // Only a section given erases the section; a key with an empty value deletes the key;
        // otherwise the value is written over the old one.
        if (!schluessel.isEmpty() && key.isEmpty())
            ini.EraseSection(abschnitt);
        else if (!key.isEmpty() && wert.isEmpty())
            ini.DeleteKey(abschnitt, key);
        else if (!key.isEmpty())
            ini.WriteString(abschnitt, key, wert);
        const QString grund = ZAVBackupVollstaendig(ini);
        // A reason is given exactly when the row changed something.
        QCOMPARE(grund.isEmpty(), schluessel.isEmpty());
        // The reason names the section for a missing section and "Section/Key" for a key.
        QVERIFY2(grund.contains(key.isEmpty() ? abschnitt : schluessel), qPrintable(grund));
        // The gas-file check looks only at the Gasart sections, so changes to Verbindung,
        // Gaseinstellungen or Einstellungen leave it passing.
        QCOMPARE(!ZAVGasdateiVollstaendig(ini).isEmpty(), gasdatei);
    }

    // A refused file's reason is in the program language: what the check finds, and what the file
    // reader finds, never stays German in the other five languages.
    void gruendeUebersetzt_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("deutsch"); // a part only the German reason holds
        // Each German fragment must appear in the German reason and in none of the five
        // translations.
        QTest::newRow("factor 0") << "Gasart3/Faktor=0" << "außerhalb von";
        QTest::newRow("name empty") << "Gasart2/Name=" << "Gasname leer";
        QTest::newRow("name control char") << "Gasart2/Name=A\tB" << "Steuerzeichen";
        QTest::newRow("name not Latin-1") << QStringLiteral("Gasart2/Name=Gas€") << "Zeichen außerhalb";
        QTest::newRow("name error reply") << "Gasart2/Name=x err 1" << "mit dem Wort";
        QTest::newRow("name too long") << "Gasart2/Name=" + QString(600, QLatin1Char('A')) << "Gasname zu lang";
        QTest::newRow("address") << "Verbindung/Gateway=1.2.3.x" << "Adresse ungültig";
        QTest::newRow("pressure in hundredths") << "Gaseinstellungen/Staudruck=1,25" << "nicht in Zehntel";
        QTest::newRow("device language") << "Einstellungen/Sprache=3" << "kennt das Gerät nicht";
        QTest::newRow("device password") << "Einstellungen/EPW=-7" << "Gerätepasswort";
        QTest::newRow("section missing") << "-Verbindung" << "Abschnitt";
        QTest::newRow("key missing") << "-Gaseinstellungen/Basisfluss" << "fehlt";
        QTest::newRow("not a number") << "Gaseinstellungen/Staudruck=hoch" << "keine Zahl";
        QTest::newRow("flag 2") << "Verbindung/DHCP=2" << "außerhalb von";
        // The folder case loads the temporary directory; /dev/null loads a device, and the reason
        // comes from Laden.
        QTest::newRow("file is a folder") << "ordner" << "ist ein Ordner";
        QTest::newRow("file is a device") << "/dev/null" << "keine gewöhnliche Datei";
    }

    void gruendeUebersetzt()
    {
        QFETCH(QString, fall);
        QFETCH(QString, deutsch);
        // Translations are taken from KTS_BINARY_DIR/translations, or from the current directory
        // when the variable is empty.
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        // Rebuilds the document and computes the reason anew on each call, so every language gets
        // the same case from scratch.
        const auto grund = [&] {
            if (fall == QLatin1String("ordner") || fall.startsWith(QLatin1Char('/'))) {
                TIniDatei ini;
                QString fehler;
                // A failed Laden yields its error text, while a successful one yields an empty
                // reason that the checks below reject.
                const bool gelesen = ini.Laden(fall.startsWith(QLatin1Char('/')) ? fall : tmp.path(), &fehler);
                return gelesen ? QString() : fehler;
            }
            TIniDatei ini;
            ZAVBackupSchreiben(ini, Backup());
            // A leading '-' removes a key given as "Section/Key" or a whole section, and only the
            // completeness check is asked.
            if (fall.startsWith(QLatin1Char('-'))) {
                const QString ort = fall.mid(1);
                if (ort.contains(QLatin1Char('/')))
                    ini.DeleteKey(ort.section(QLatin1Char('/'), 0, 0), ort.section(QLatin1Char('/'), 1));
                else
                    ini.EraseSection(ort);
                return ZAVBackupVollstaendig(ini);
            }
            const QString schluessel = fall.section(QLatin1Char('='), 0, 0);
            // Everything after the first '=' is the value, so the 600-character name and the tab
            // are kept whole.
            QString wert = fall.section(QLatin1Char('='), 1);
            wert.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
            ini.WriteString(schluessel.section(QLatin1Char('/'), 0, 0), schluessel.section(QLatin1Char('/'), 1), wert);
            const QString f = ZAVBackupVollstaendig(ini);
            // Completeness comes first, and only a complete file's values reach ZAVBackupPruefen.
            // That is why "hoch" and DHCP=2 are refused by the completeness check.
            return f.isEmpty() ? ZAVBackupPruefen(ZAVBackupLesen(ini, ZAVBackupWerte())) : f;
        };
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
        const QString de = grund();
        QVERIFY2(de.contains(deutsch), qPrintable(de));
        // In each other language the reason must be non-empty, differ from the German one, lack
        // the German fragment, and keep no %1-style placeholder.
        for (const int sprache : {LocaleEnglisch, LocaleFranzoesisch, LocaleItalienisch, LocaleSpanisch, LocalePolnisch}) {
            QVERIFY(ProgrammspracheLaden(sprache));
            const QString text = grund();
            const QString wo = ProgrammspracheKuerzel() + QStringLiteral(": ") + text;
            QVERIFY2(!text.isEmpty() && text != de, qPrintable(wo));
            QVERIFY2(!text.contains(deutsch), qPrintable(wo));
            // Every placeholder filled in.
            QVERIFY2(!QRegularExpression(QStringLiteral("%\\d")).match(text).hasMatch(), qPrintable(wo));
        }
        // Back to German here too; cleanup does the same when a check stops the case early.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    void leereDateiIstKeineTabelle()
    {
        TIniDatei ini;
        // An empty byte array gives a document with no sections at all.
        ini.AusBytes(QByteArray());
        // Both checks name Gasart1, the first section their writer puts in.
        QVERIFY(ZAVBackupVollstaendig(ini).contains(QStringLiteral("Gasart1")));
        QVERIFY(ZAVGasdateiVollstaendig(ini).contains(QStringLiteral("Gasart1")));
        ZAVGasartenSchreiben(ini, Tabelle());
        // The ten gas sections alone satisfy the gas-file check.
        QVERIFY(ZAVGasdateiVollstaendig(ini).isEmpty());
        // The backup check then names Verbindung, the first section still missing.
        QVERIFY(ZAVBackupVollstaendig(ini).contains(QStringLiteral("Verbindung")));
    }
};

// Runs the cases without a GUI application. The moc include below is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestZAVDateiformat)
#include "tst_zavdateiformat.moc"
