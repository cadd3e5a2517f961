/*
 * Tests the update rules that need no window, with every expectation written out literally. The
 * checks cover which firmware path fits a regulator, where the flash tool lives, the argument
 * lists for the port test and the flash, each variant's run time, the line shown to the user, and
 * how the tool's output is judged. Each table-driven slot gets its rows from the matching _data
 * slot through QFETCH columns of the same names and types.
 */
#include <QtTest>

#include "zav/service/ZAVUpdateRegeln.h"

using namespace ZAVUpdateRegeln;

// The window-free rules of the firmware update: which file fits, what the flash tool is told and
// how its output is judged.
class TestZAVUpdateRegeln : public QObject
{
    Q_OBJECT

private slots:
    // A path fits only if the mark is present with exactly this letter case. The mark may sit in a
    // folder name as well as in the file name. The extension is ignored.
    void dateiPasst_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("net");
        QTest::addColumn<bool>("passt");
        QTest::newRow("net file, net regulator") << "/fw/12754_Tuvask_Net_A_1_9_0.bin" << true << true;
        QTest::newRow("net file, basic regulator") << "/fw/12754_Tuvask_Net_A_1_9_0.bin" << false << false;
        QTest::newRow("basic file, basic regulator") << "/fw/12754_Tuvask_Basic_A_1_8.bin" << false << true;
        QTest::newRow("basic file, net regulator") << "/fw/12754_Tuvask_Basic_A_1_8.bin" << true << false;
        QTest::newRow("mark in a folder name") << "/media/usb/12754_Tuvask_Net_A/firmware.bin" << true << true;
        QTest::newRow("mark in a folder, basic") << "/x/12754_Tuvask_Basic_A 2024/neu.bin" << false << true;
        QTest::newRow("other letter case") << "/fw/12754_tuvask_net_a.bin" << true << false;
        QTest::newRow("other letter case, one letter") << "/fw/12754_Tuvask_NET_A.bin" << true << false;
        QTest::newRow("mark cut short") << "/fw/12754_Tuvask_Net_.bin" << true << false;
        QTest::newRow("extension not tested") << "/fw/12754_Tuvask_Basic_A.hex" << false << true;
        // The path holds the net mark and a basic name without the "_A", so a basic regulator gets
        // false.
        QTest::newRow("net mark does not hold the basic one") << "/12754_Tuvask_Net_A/12754_Tuvask_Basic.bin" << false
                                                               << false;
    }

    void dateiPasst()
    {
        QFETCH(QString, pfad);
        QFETCH(bool, net);
        QFETCH(bool, passt);
        QCOMPARE(DateiPasst(pfad, net), passt);
    }

    // A flash-tool setting that is empty or only blanks falls back to the bin folder plus
    // "/STMFlashLoader/STMFlashLoader". Any other setting is returned unchanged, spaces included.
    void werkzeug()
    {
        QCOMPARE(Flashtool(QStringLiteral("/opt/kts/bin"), QString()),
                 QStringLiteral("/opt/kts/bin/STMFlashLoader/STMFlashLoader"));
        QCOMPARE(Flashtool(QStringLiteral("/opt/kts/bin"), QStringLiteral("  ")),
                 QStringLiteral("/opt/kts/bin/STMFlashLoader/STMFlashLoader"));
        QCOMPARE(Flashtool(QStringLiteral("/opt/kts/bin"), QStringLiteral("/usr/local/bin/flash loader")),
                 QStringLiteral("/usr/local/bin/flash loader"));
    }

    void porttestArgumente()
    {
        QCOMPARE(PorttestArgumente(QStringLiteral("/dev/ttyUSB0")).join(QLatin1Char(' ')),
                 QStringLiteral("-c --pn /dev/ttyUSB0 --br 115200 --db 8 --pr EVEN --sb 1 --ec OFF --co OFF --to 10000"));
    }

    // The file name is full of shell metacharacters. The test expects it back as one list entry,
    // byte for byte, so the argument list must never pass through a shell.
    void flashArgumente()
    {
        const QString datei = QStringLiteral("/home/a b/\"x\" $(rm -rf ~); `id` 'q'/12754_Tuvask_Net_A.bin");
        const QStringList net = FlashArgumente(QStringLiteral("/dev/ttyUSB0"), true, datei);
        // The port-test arguments are 17 words: "-c" plus eight option-value pairs. The flash
        // arguments start with these same words, and the chip's own part begins at index 17.
        QCOMPARE(net.mid(0, 17), PorttestArgumente(QStringLiteral("/dev/ttyUSB0")));
        QCOMPARE(net.mid(17).join(QLatin1Char(' ')),
                 QStringLiteral("-i STM32F4_05_07_15_17_1024K -e --sec 8 0 1 2 3 4 5 6 7 -d --a 0x08000000 --v --fn ")
                     + datei + QStringLiteral(" -r --a 0x08000000"));
        // The file is one argument, unchanged, right after "--fn".
        QCOMPARE(net.count(datei), 1);
        QCOMPARE(net.at(net.indexOf(QStringLiteral("--fn")) + 1), datei);

        const QStringList basis = FlashArgumente(QStringLiteral("/dev/pts/4"), false, QStringLiteral("/f.bin"));
        const int sec = basis.indexOf(QStringLiteral("--sec"));
        // For the basic chip: index 17 holds "-i", 18 the device name and 19 "-e", which puts
        // "--sec" at 20. The sector count "124" follows at 21, then sector numbers 0 to 123 at 22
        // to 145, and "-d" at 146.
        QCOMPARE(sec, 20);
        QCOMPARE(basis.mid(17, 3), (QStringList{"-i", "STM32F0_9x_256K", "-e"}));
        QCOMPARE(basis.at(sec + 1), QStringLiteral("124"));
        for (int s = 0; s < 124; ++s)
            QCOMPARE(basis.at(sec + 2 + s), QString::number(s));
        QCOMPARE(basis.at(sec + 2 + 124), QStringLiteral("-d"));
        QCOMPARE(basis.mid(sec + 2 + 124).join(QLatin1Char(' ')),
                 QStringLiteral("-d --a 0x08000000 --v --fn /f.bin -r --a 0x08000000"));
    }

    void varianten()
    {
        QCOMPARE(VarianteFuer(true).LaufzeitSekunden, 270);
        QCOMPARE(VarianteFuer(false).LaufzeitSekunden, 150);
    }

    void befehlszeile()
    {
        // Read back by a POSIX shell's rules, the shown line gives the same words.
        const QString zeile = Befehlszeile(QStringLiteral("/opt/STM Flash/STMFlashLoader"),
                                           {QStringLiteral("-c"), QStringLiteral("--fn"),
                                            QStringLiteral("/a b/it's \"$x\".bin"), QString()});
        // A word with a space or quote is wrapped in single quotes, and each embedded ' becomes
        // '\''. An empty word becomes ''. Plain words such as "-c" stay bare, as the second
        // compare shows.
        QCOMPARE(zeile, QStringLiteral("'/opt/STM Flash/STMFlashLoader' -c --fn '/a b/it'\\''s \"$x\".bin' ''"));
        QCOMPARE(Befehlszeile(QStringLiteral("/t/STMFlashLoader"), PorttestArgumente(QStringLiteral("/dev/pts/3"))),
                 QStringLiteral("/t/STMFlashLoader -c --pn /dev/pts/3 --br 115200 --db 8 --pr EVEN --sb 1 --ec OFF "
                                "--co OFF --to 10000"));
    }

    // A port test passes only when one line contains both "Opening Port" and "[OK]" in this letter
    // case. Their order on the line does not matter.
    void porttestUrteil_data()
    {
        QTest::addColumn<QStringList>("ausgabe");
        QTest::addColumn<bool>("bestanden");
        QTest::newRow("marker line") << QStringList{"banner", "Opening Port                 [OK]"} << true;
        QTest::newRow("markers in one line, other order") << QStringList{"[OK] Opening Port"} << true;
        QTest::newRow("markers on separate lines") << QStringList{"Opening Port", "          [OK]"} << false;
        QTest::newRow("port refused") << QStringList{"Opening Port                 [KO]"} << false;
        QTest::newRow("other letter case") << QStringList{"opening port [ok]"} << false;
        QTest::newRow("no output") << QStringList{} << false;
    }

    void porttestUrteil()
    {
        QFETCH(QStringList, ausgabe);
        QFETCH(bool, bestanden);
        QCOMPARE(PorttestBestanden(ausgabe), bestanden);
    }

    // A flash succeeds only if some line holds "Your code is running" and no line holds "[KO]".
    // Both checks are case-sensitive, and a "[KO]" counts before or after the success line.
    void flashUrteil_data()
    {
        QTest::addColumn<QStringList>("ausgabe");
        QTest::addColumn<bool>("erfolgreich");
        QTest::newRow("success") << QStringList{"DOWNLOADING [OK]", "Your code is running!"} << true;
        QTest::newRow("[KO] before the success line") << QStringList{"VERIFYING [KO]", "Your code is running!"} << false;
        QTest::newRow("[KO] after the success line") << QStringList{"Your code is running!", "x [KO]"} << false;
        QTest::newRow("no success line") << QStringList{"DOWNLOADING [OK]"} << false;
        QTest::newRow("other letter case") << QStringList{"your code is running"} << false;
        // The "!" is missing from this line, yet the row passes. So the success check looks for
        // the text without it.
        QTest::newRow("[ko] lower case is no failure marker") << QStringList{"[ko]", "Your code is running"} << true;
        QTest::newRow("no output") << QStringList{} << false;
    }

    void flashUrteil()
    {
        QFETCH(QStringList, ausgabe);
        QFETCH(bool, erfolgreich);
        QCOMPARE(FlashErfolgreich(ausgabe), erfolgreich);
    }
};

// The main needs only a QCoreApplication, since these rules never touch a widget.
QTEST_GUILESS_MAIN(TestZAVUpdateRegeln)
#include "tst_zavupdateregeln.moc"
