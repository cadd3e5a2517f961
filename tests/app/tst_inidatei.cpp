/*
 * Tests TIniDatei, an in-memory INI document that is filled from bytes (AusBytes) or from a file
 * (Laden), and written back as bytes (AlsBytes) or to a file (Speichern, SpeichernUnter). Most
 * cases build a document from byte fixtures through AusText, read or change values by section and
 * key names that match without regard to case, and compare AlsBytes with an expected byte image,
 * usually made by Utf16Datei. Other cases cover encoding detection, refusal of unreadable,
 * oversized or non-regular files, number and date parsing under changing default locales, file
 * permissions and file errors. initTestCase sets a German default locale, which the
 * locale-switching cases set back afterwards.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QLocale>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/IniDatei.h"
#include "FifoHilfe.h"
#include "fuzz/IniRundreiseFuzz.h"

namespace {

// Readable fixture text ("\n" line ends) as the program writes it: UTF-16LE, BOM, CR LF.
QByteArray Utf16Datei(QString text)
{
    // Every LF becomes CR LF. A text that already held CR LF would end up with a doubled CR, so
    // fixtures passed here use LF only.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QStringEncoder enc(QStringConverter::Utf16LE);
    // Example: "[A]\n" becomes FF FE 5B 00 41 00 5D 00 0D 00 0A 00, with each character as two
    // bytes, low byte first.
    return QByteArray("\xFF\xFE", 2) + QByteArray(enc(text));
}

// Builds a document from raw bytes only, with no file attached, so encoding and content can be
// checked without touching the disk.
TIniDatei AusText(const QByteArray& daten)
{
    TIniDatei ini;
    ini.AusBytes(daten);
    return ini;
}

} // namespace

// Each private slot is one QtTest case; the slots ending in _data supply the rows that the slot of
// the same base name fetches with QFETCH.
class TestIniDatei : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the default locale to German, so number and date cases do not depend on the machine's
    // locale. The comma is then the decimal separator.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // A new, empty document writes UTF-16LE with a BOM. Sections appear in the order of their
    // first write, and a key keeps the spelling of its first write.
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

        // Each section is followed by one blank line. WriteBool writes 1 or 0, so the false
        // written over the integer key gives "LetzteAusführung=0".
        QCOMPARE(ini.AlsBytes(), Utf16Datei(QStringLiteral("[Daten]\nPWB1=y\n\n"
                                                           "[Module]\nLetzteAusführung=0\nZAV=1\n\n"
                                                           "[ZAV]\nCOM=3\n\n")));
        // Lookups ignore case, while ReadSections and ReadSection report the stored first
        // spelling.
        QCOMPARE(ini.ReadInteger(QStringLiteral("zav"), QStringLiteral("com"), -1), 3);
        QCOMPARE(ini.ReadSections(), QStringList({"Daten", "Module", "ZAV"}));
        QCOMPARE(ini.ReadSection(QStringLiteral("MODULE")), QStringList({"LetzteAusführung", "ZAV"}));
    }

    void kodierungAusBom_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<int>("kodierung");
        QTest::addColumn<QString>("wert");

        // The text already uses CR LF, so the bytes read in can be compared exactly with the bytes
        // written back.
        const QString text = QStringLiteral("[Waehrung]\r\nSymbol=%1\r\n\r\n");
        QStringEncoder le(QStringConverter::Utf16LE);
        QStringEncoder be(QStringConverter::Utf16BE);
        QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE", 2) + QByteArray(le(text.arg(QStringLiteral("€ Grüße"))))
                                  << int(TIniDatei::Kodierung::Utf16LE) << QStringLiteral("€ Grüße");
        QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF", 2) + QByteArray(be(text.arg(QStringLiteral("€"))))
                                  << int(TIniDatei::Kodierung::Utf16BE) << QStringLiteral("€");
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") + text.arg(QStringLiteral("€ Grüße")).toUtf8()
                               << int(TIniDatei::Kodierung::Utf8) << QStringLiteral("€ Grüße");
        // The pound sign and the umlauts exist in Latin-1 but the euro sign does not, so this row
        // uses the pound sign.
        QTest::newRow("ohne BOM: Latin-1") << text.arg(QStringLiteral("£ Grüße")).toLatin1()
                                           << int(TIniDatei::Kodierung::Latin1) << QStringLiteral("£ Grüße");
        // What Linux editors write: UTF-8 without BOM is read and written back as such.
        QTest::newRow("ohne BOM: UTF-8") << text.arg(QStringLiteral("€ Grüße")).toUtf8()
                                         << int(TIniDatei::Kodierung::Utf8OhneBom) << QStringLiteral("€ Grüße");
        // A single byte that is not valid UTF-8 makes the whole file Latin-1.
        QTest::newRow("ohne BOM: fast UTF-8") << QByteArray("[Waehrung]\r\nSymbol=Gr\xC3\xBC\xE4\r\n\r\n")
                                              << int(TIniDatei::Kodierung::Latin1) << QStringLiteral("Gr\u00C3\u00BC\u00E4");
    }

    // For each row the detected encoding, one decoded value and a byte-exact write-back are
    // checked.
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

    // UTF-16 saved without a mark: read as such and written back in the program's form, with one.
    void utf16OhneBom_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<QByteArray>("bom");
        QTest::addColumn<int>("kodierung");
        const QString text = QStringLiteral("[ZAV]\r\nIPAdresse=10.1.2.3\r\nShunttypen0=€ 400\r\n\r\n");
        QStringEncoder le(QStringConverter::Utf16LE);
        QStringEncoder be(QStringConverter::Utf16BE);
        // The expected output is the same bytes with the matching BOM in front, since AlsBytes
        // adds the mark.
        QTest::newRow("UTF-16LE") << QByteArray(le(text)) << QByteArray("\xFF\xFE", 2) << int(TIniDatei::Kodierung::Utf16LE);
        QTest::newRow("UTF-16BE") << QByteArray(be(text)) << QByteArray("\xFE\xFF", 2) << int(TIniDatei::Kodierung::Utf16BE);
    }

    // The IP address and the euro value are both decoded correctly only if the byte order was
    // guessed right.
    void utf16OhneBom()
    {
        QFETCH(QByteArray, daten);
        QFETCH(QByteArray, bom);
        QFETCH(int, kodierung);
        const TIniDatei ini = AusText(daten);
        QCOMPARE(int(ini.DateiKodierung()), kodierung);
        QCOMPARE(ini.ReadString(QStringLiteral("ZAV"), QStringLiteral("IPAdresse"), QString()), QStringLiteral("10.1.2.3"));
        QCOMPARE(ini.ReadString(QStringLiteral("ZAV"), QStringLiteral("Shunttypen0"), QString()), QStringLiteral("€ 400"));
        QCOMPARE(ini.AlsBytes(), bom + daten);
    }

    // NUL bytes that make no UTF-16 text: nothing is read, and the file is never written back.
    void nichtVerstanden_data()
    {
        QTest::addColumn<QByteArray>("daten");
        // The explicit length of 32 keeps the NUL and the text after it; without the length, the
        // QByteArray would end at the NUL.
        QTest::newRow("Latin-1 mit einem NUL") << QByteArray("[Daten]\r\nPWB1=ab\0cd\r\nSprache=2\r\n", 32);
        QTest::newRow("lauter Nullen") << QByteArray(64, '\0');
        QTest::newRow("ein NUL") << QByteArray(1, '\0');
        // The 8 bytes decode as UTF-16LE to '[', 'A', ']' and a U+0000 character.
        QTest::newRow("UTF-16LE mit NUL-Zeichen") << QByteArray("[\0A\0]\0\0\0", 8);
    }

    // AusText is called twice because each call builds a new document from the same bytes.
    void nichtVerstanden()
    {
        QFETCH(QByteArray, daten);
        QCOMPARE(int(AusText(daten).DateiKodierung()), int(TIniDatei::Kodierung::Unverstanden));
        QVERIFY(AusText(daten).ReadSections().isEmpty());

        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("e.ini"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(daten);
        f.close();
        TIniDatei ini;
        QString fehler;
        // Loading fails, and the error message names the path so that the user can find the file.
        QVERIFY(!ini.Laden(pfad, &fehler));
        QVERIFY2(fehler.contains(pfad), qPrintable(fehler));
        // Even after a value is written, Speichern refuses, and the bytes on disk stay exactly as
        // they were.
        ini.WriteInteger(QStringLiteral("Daten"), QStringLiteral("Sprache"), 1);
        QVERIFY(!ini.Speichern(&fehler));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), daten);
    }

    // Not a regular file, or far larger than any real one: refused at once, with a reason, and
    // never replaced on saving.
    void keineGewoehnlicheDatei_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("zu gross") << "gross";
        QTest::newRow("Geraet") << "geraet";
    }

    void keineGewoehnlicheDatei()
    {
        QFETCH(QString, art);
        QTemporaryDir tmp;
        QString pfad = tmp.filePath(QStringLiteral("Einstellungen.ini"));
        // The FIFO guard is created only for the fifo row; the unique_ptr keeps it alive until the
        // test ends.
        std::unique_ptr<FifoWaechter> fifo;
        if (art == QLatin1String("fifo")) {
            fifo = std::make_unique<FifoWaechter>(pfad);
            QVERIFY(fifo->Angelegt());
        } else if (art == QLatin1String("gross")) {
            // Sparse: costs no disk; one byte above the limit.
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A sparse file costs no disk space, and its size is one byte above the limit.
            QVERIFY(f.resize(TIniDatei::HoechsteDateigroesse + 1));
        } else {
            // A symlink to /dev/zero, a character device that yields zeros without end.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        }
        TIniDatei ini;
        QString fehler;
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!ini.Laden(pfad, &fehler));
        // Opening a FIFO for reading normally blocks until a writer appears. This time bound
        // catches a loader that waits.
        QVERIFY2(uhr.elapsed() < 5000, "the reader waited for the FIFO");
        QVERIFY2(fehler.contains(pfad), qPrintable(fehler));
        QVERIFY(ini.ReadSections().isEmpty());
        ini.WriteInteger(QStringLiteral("A"), QStringLiteral("b"), 1);
        QVERIFY(!ini.Speichern());
        const QFileInfo danach(pfad);
        // The path must be unchanged after the failed save. The device link must still be a link;
        // the FIFO must still not be a regular file, and the large file must keep a size above
        // 1000 bytes rather than being replaced by the small new text.
        QVERIFY(art == QLatin1String("geraet") ? danach.isSymLink() : !danach.isFile() || danach.size() > 1000);
    }

    // The input is UTF-8 without a BOM, uses LF only and has no blank lines.
    void utf8OhneBomFindetSchluessel()
    {
        // The key with the umlaut must be matched, not appended a second time.
        TIniDatei ini = AusText(QStringLiteral("[Module]\nLetzteAusführung=1\n[Waehrung]\nSymbol=€\n").toUtf8());
        ini.WriteInteger(QStringLiteral("Module"), QStringLiteral("LetzteAusführung"), 2);
        // Only one key is listed, so the rewrite matched the key with the umlaut.
        QCOMPARE(ini.ReadSection(QStringLiteral("Module")), QStringList({QStringLiteral("LetzteAusführung")}));
        ini.SetzeKodierung(TIniDatei::Kodierung::Utf16LE);
        // After switching to UTF-16LE, the output gets CR LF line ends and a blank line after each
        // section, although the input had neither.
        QCOMPARE(ini.AlsBytes(), Utf16Datei(QStringLiteral("[Module]\nLetzteAusführung=2\n\n[Waehrung]\nSymbol=€\n\n")));
    }

    void rundreiseStabil_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<QString>("wert"); // of [A] k, when the file holds one

        QStringEncoder le(QStringConverter::Utf16LE);
        // BOM-less, but the first line that is written starts with the bytes FE FF.
        QTest::newRow("FE FF nach Leerzeile") << QByteArray("\r\n\xFE\xFF\r\n[A]\r\nk=1\r\n") << "1";
        // The lone FE byte decodes as Latin-1 to U+00FE, so the file is read as Latin-1.
        QTest::newRow("FE FF nach Leerzeichen") << QByteArray(" \xFE\xFF[x]\r\n[A]\r\nk=\xFE") << "\u00FE";
        // The EF BB BF after the newline is valid UTF-8 for U+FEFF rather than a mark, and "C3 A4"
        // decodes to U+00E4.
        QTest::newRow("EF BB BF nach Leerzeile") << QByteArray("\n\xEF\xBB\xBF;\n[A]\nk=\xC3\xA4") << "\u00E4";
        // U+FEFF right after the BOM is a character of the text, not a second BOM.
        QTest::newRow("zweiter BOM UTF-16LE")
            << QByteArray("\xFF\xFE", 2) + QByteArray(le(QStringLiteral("\uFEFF\r\n[A]\r\nk=2\r\n"))) << "2";
        // One mark is followed by two U+FEFF characters. Section [A] has no key k here, so an
        // empty value is expected.
        QTest::newRow("dreifacher BOM UTF-16LE")
            << QByteArray("\xFF\xFE", 2) + QByteArray(le(QStringLiteral("\uFEFF\uFEFF[A]\r\n"))) << "";
        QTest::newRow("zweiter BOM UTF-8") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\n[A]\nk=3") << "3";
        // In these 10 bytes, FE FF is the mark, the next FE FF is U+FEFF, and the pairs 00 5B, 00
        // 41, 00 5D give "[A]".
        QTest::newRow("zweiter BOM UTF-16BE") << QByteArray("\xFE\xFF\xFE\xFF\x00[\x00" "A\x00]", 10) << "";
        // Not UTF-8 as read (a lone 0x85), but valid UTF-8 once the trailing NEL is trimmed.
        QTest::newRow("Latin-1 wird nach Kuerzen gueltiges UTF-8") << QByteArray("[A]\r\nk=\xC3\xA4\x85") << "\u00C3\u00A4";
        QTest::newRow("leer") << QByteArray() << "";
        // Only the two bytes of the mark, with no text after them.
        QTest::newRow("nur BOM") << QByteArray("\xFF\xFE") << "";
        // The mark followed by one odd byte, which is half a UTF-16 character.
        QTest::newRow("halbes Zeichen") << QByteArray("\xFF\xFE[", 3) << "";
        // After the UTF-8 mark, the bytes FF and the unfinished C3 each decode to U+FFFD.
        QTest::newRow("ungueltiges UTF-8 nach BOM") << QByteArray("\xEF\xBB\xBF[A]\nk=\xFF\xC3") << "\uFFFD\uFFFD";
        // The last two bytes, 00 D8, form U+D800, a lone high surrogate, which must come back
        // unchanged.
        QTest::newRow("einzelnes Surrogat") << QByteArray("\xFF\xFE[\0A\0]\0\n\0k\0=\0\x00\xD8", 16) << QString(QChar(0xD800));
    }

    // First the shared round-trip check must return true. Then reading the written bytes again
    // must give the same sections and the same value of [A] k.
    void rundreiseStabil()
    {
        QFETCH(QByteArray, daten);
        QFETCH(QString, wert);
        QVERIFY(IniRundreiseEinmal(reinterpret_cast<const uint8_t*>(daten.constData()), size_t(daten.size())));
        // Nothing of the content is lost on the way.
        const TIniDatei einmal = AusText(daten);
        const TIniDatei zweimal = AusText(einmal.AlsBytes());
        QCOMPARE(zweimal.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), wert);
        QCOMPARE(zweimal.ReadSections(), einmal.ReadSections());
    }

    void rundreiseZufall()
    {
        // The fuzz target's body over a fixed random corpus, for builds without libFuzzer.
        QRandomGenerator z(4711);
        // The pieces mix marks, line ends, UTF-8 sequences, lone high bytes, a decimal comma and a
        // NUL, so random joins hit the edges of encoding detection.
        const char* const teile[] = {"[", "]", "=", ";", "\r\n", "\n", "\r", " ", "\xFF\xFE", "\xFE\xFF",
                                     "\xEF\xBB\xBF", "\xC3\xA4", "\xE2\x82\xAC", "\xA0", "\x85", "A", "a", "k",
                                     "\xC3", "\xA4", "1,5", "\0"};
        for (int lauf = 0; lauf < 3000; ++lauf) {
            QByteArray daten;
            // Each input has 0 to 39 pieces; the fixed seed makes the corpus the same on every
            // run.
            const int n = int(z.bounded(40));
            for (int i = 0; i < n; ++i) {
                const char* t = teile[z.bounded(int(std::size(teile)))];
                // For the "\0" piece t[0] is zero, and QByteArray(t) would stop at it and stay
                // empty, so one NUL byte is appended explicitly.
                daten += t[0] ? QByteArray(t) : QByteArray(1, '\0');
            }
            // On failure, the input is printed in hex so that the case can be reproduced.
            QVERIFY2(IniRundreiseEinmal(reinterpret_cast<const uint8_t*>(daten.constData()), size_t(daten.size())),
                     daten.toHex(' ').constData());
        }
    }

    void vieleAbschnitteUndSchluessel()
    {
        // Many sections and keys: lookups without case, first place kept, the index follows
        // erasing and deleting. (Timings are in bench_inidatei.)
        QString text;
        // Each section holds "Wert" and "wert", two keys that differ only in case.
        for (int i = 0; i < 20000; ++i)
            text += QStringLiteral("[Abschnitt%1]\nWert=%1\nwert=doppelt\n").arg(i);
        // The 20000 repeats of [Gross] merge into one section with 20000 keys, giving 20001
        // sections in all.
        for (int i = 0; i < 20000; ++i)
            text += QStringLiteral("[Gross]\nK%1=%1\n").arg(i);
        TIniDatei ini = AusText(Utf16Datei(text));
        QCOMPARE(ini.ReadSections().size(), 20001);
        QCOMPARE(ini.ReadInteger(QStringLiteral("ABSCHNITT19999"), QStringLiteral("wert"), -1), 19999);
        QCOMPARE(ini.ReadInteger(QStringLiteral("gross"), QStringLiteral("k12345"), -1), 12345);
        QCOMPARE(ini.ReadSection(QStringLiteral("Gross")).size(), 20000);

        // Erasing matches without case. The lookups that follow check that neighbouring sections
        // and keys are still found.
        ini.EraseSection(QStringLiteral("abschnitt5"));
        QVERIFY(!ini.SectionExists(QStringLiteral("Abschnitt5")));
        QCOMPARE(ini.ReadInteger(QStringLiteral("Abschnitt6"), QStringLiteral("Wert"), -1), 6);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Gross"), QStringLiteral("K0"), -1), 0);
        ini.DeleteKey(QStringLiteral("Gross"), QStringLiteral("k0"));
        QCOMPARE(ini.ReadInteger(QStringLiteral("Gross"), QStringLiteral("K1"), -1), 1);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Gross"), QStringLiteral("K19999"), -1), 19999);
        ini.WriteInteger(QStringLiteral("GROSS"), QStringLiteral("k19999"), 7);
        // Writing to the erased section creates it again at the end, under the new spelling
        // "abschnitt5".
        ini.WriteInteger(QStringLiteral("abschnitt5"), QStringLiteral("neu"), 5);
        const TIniDatei wieder = AusText(ini.AlsBytes());
        QCOMPARE(wieder.ReadInteger(QStringLiteral("Gross"), QStringLiteral("K19999"), -1), 7);
        QCOMPARE(wieder.ReadSections().last(), QStringLiteral("abschnitt5"));
        // Both keys that differ only in case are still listed, in the order of the file.
        QCOMPARE(wieder.ReadSection(QStringLiteral("Abschnitt7")), QStringList({"Wert", "wert"}));
    }

    void nurEigentuemer()
    {
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("geheim.ini"));
        const auto nurIch = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // QFile::permissions also reports the ReadUser, WriteUser and ExeUser flags, so masking to
        // the nine owner, group and other bits keeps the comparison exact.
        const auto maske = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                           | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                           | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        TIniDatei ini;
        ini.WriteString(QStringLiteral("Daten"), QStringLiteral("PWB1"), QStringLiteral("x"));
        ini.SetzeNurEigentuemer(true);
        // With SetzeNurEigentuemer(true), the saved file grants read and write to the owner only.
        QVERIFY(ini.SpeichernUnter(pfad));
        QCOMPARE(QFile::permissions(pfad) & maske, nurIch);

        // A world-readable file that is replaced loses its wide rights.
        QVERIFY(QFile::setPermissions(pfad, nurIch | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        // Saving over the widened file narrows it again to owner read and write.
        QVERIFY(ini.SpeichernUnter(pfad));
        QCOMPARE(QFile::permissions(pfad) & maske, nurIch);
    }

    void ganzzahlUndBool_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("erwartet");  // with default -7
        QTest::addColumn<bool>("wahr");     // with default true

        // ReadInteger accepts an optional sign and $ or 0x hex. A word, trailing text, a comma, an
        // empty value or a number outside the int range gives the default of -7.
        QTest::newRow("dezimal") << "12" << 12 << true;
        QTest::newRow("negativ") << "-3" << -3 << true;
        QTest::newRow("plus") << "+4" << 4 << true;
        // ReadBool with default true gives false only for 0. Any other number gives true, and
        // unparseable text gives the default.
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

        // The key is written as "k" with spaces around the "=" and read as "K", so blanks are
        // trimmed and case is ignored.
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

        // Under the German default, both ',' and '.' are taken as the decimal point, so "1.500" is
        // 1.5 and not a grouped 1500.
        QTest::newRow("Komma der Region") << "7,5" << 7.5;
        QTest::newRow("Punkt") << "0.02" << 0.02;
        QTest::newRow("Punkt ist keine Gruppierung") << "1.500" << 1.5;
        QTest::newRow("Exponent") << "1E15" << 1e15;
        QTest::newRow("negativ") << "-0,5" << -0.5;
        // Infinite, NaN and overflowing values are rejected, and the default is returned.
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

    void fliesskommaJedeRegion_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("erwartet"); // with default -1

        // The same expectations hold in every locale, so reading does not depend on the default
        // locale. Grouped forms, two commas and inner spaces are all rejected.
        for (const char* loc : {"C", "en_US", "de_DE", "fr_FR"}) {
            const QByteArray l(loc);
            QTest::newRow(l + " Komma") << loc << "1500,5" << 1500.5;
            QTest::newRow(l + " Punkt") << loc << "1500.5" << 1500.5;
            QTest::newRow(l + " klein") << loc << "0,025" << 0.025;
            QTest::newRow(l + " Punkt keine Gruppierung") << loc << "1.500" << 1.5;
            QTest::newRow(l + " Gruppierung de") << loc << "1.500,5" << -1.0;
            QTest::newRow(l + " Gruppierung en") << loc << "1,500.5" << -1.0;
            QTest::newRow(l + " zwei Kommas") << loc << "1,500,5" << -1.0;
            QTest::newRow(l + " Leerzeichen innen") << loc << "1 500" << -1.0;
        }
    }

    void fliesskommaJedeRegion()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, erwartet);
        // The default locale is set back before QCOMPARE, because a failing QCOMPARE returns from
        // the slot and would leave the wrong locale for later cases.
        QLocale::setDefault(QLocale(locale));
        const TIniDatei ini = AusText(Utf16Datei(QStringLiteral("[A]\nf=%1\n").arg(text)));
        const double gelesen = ini.ReadFloat(QStringLiteral("A"), QStringLiteral("f"), -1.0);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(gelesen, erwartet);
    }

    void fliesskommaSchreiben_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");

        QTest::newRow("de ganz") << "de_DE" << 7.0 << "7";
        QTest::newRow("de Bruch") << "de_DE" << 0.02 << "0,02";
        // 0.1 + 0.2 is 0.30000000000000004, which is written with 15 significant digits as "0,3".
        // Reading "0,3" gives 0.3, which passes because QCOMPARE compares doubles fuzzily.
        QTest::newRow("de 15 Stellen") << "de_DE" << 0.1 + 0.2 << "0,3";
        // No group separators are written in any locale.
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

        // This must equal the default that datumZeit passes to ReadDateTime.
        const QDateTime vorgabe(QDate(2000, 1, 1), QTime(0, 0));
        const QDateTime zeit(QDate(2023, 3, 7), QTime(14, 5, 9));
        QTest::newRow("geschriebene Form") << "07.03.2023 14:05:09" << zeit;
        QTest::newRow("ohne fuehrende Nullen") << "7.3.2023 14:05:09" << zeit;
        QTest::newRow("ISO") << "2023-03-07T14:05:09" << zeit;
        // A date alone reads as midnight of that day.
        QTest::newRow("nur Datum") << "07.03.2023" << QDateTime(QDate(2023, 3, 7), QTime(0, 0));
        QTest::newRow("kein Datum") << "gestern" << vorgabe;
        // A date that cannot exist falls back to the default.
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
        // The written form is always dd.MM.yyyy hh:mm:ss with leading zeros, whatever form was
        // read.
        neu.WriteDateTime(QStringLiteral("A"), QStringLiteral("d"), QDateTime(QDate(2023, 3, 7), QTime(14, 5, 9)));
        QCOMPARE(neu.ReadString(QStringLiteral("A"), QStringLiteral("d"), QString()),
                 QStringLiteral("07.03.2023 14:05:09"));
    }

    void fremdeZeilenBleibenErhalten()
    {
        // The fixture holds a comment before the first section, plus a comment and a line without
        // "=" inside [ZAV].
        const QByteArray vorher = Utf16Datei(QStringLiteral("; Vorspann\n"
                                                            "[ZAV]\nCOM=1\n; von Hand\nohne Gleichheitszeichen\n\n"
                                                            "[Eigenes]\nX=1\n\n"));
        TIniDatei ini = AusText(vorher);
        // Reading and writing without changes gives the same bytes.
        QCOMPARE(ini.AlsBytes(), vorher);

        ini.WriteInteger(QStringLiteral("ZAV"), QStringLiteral("COM"), 4);
        ini.WriteInteger(QStringLiteral("ZAV"), QStringLiteral("Neu"), 5);
        // The changed key keeps its place. The new key goes after the last existing line of [ZAV],
        // which is the foreign line, and before the blank separator.
        QCOMPARE(ini.AlsBytes(),
                 Utf16Datei(QStringLiteral("; Vorspann\n"
                                           "[ZAV]\nCOM=4\n; von Hand\nohne Gleichheitszeichen\nNeu=5\n\n"
                                           "[Eigenes]\nX=1\n\n")));

        // Hand-edited blanks and a repeated section are tidied, nothing is dropped.
        const TIniDatei handarbeit = AusText(Utf16Datei(QStringLiteral("[A]\n  k  =  v  \n\n\n[B]\ny=2\n[a]\nz=3\n")));
        // Blanks around the key and value are trimmed, and runs of blank lines shrink to one. The
        // repeated [a] is merged into the first [A] under its first spelling, and every section
        // ends with a blank line.
        QCOMPARE(handarbeit.AlsBytes(), Utf16Datei(QStringLiteral("[A]\nk=v\nz=3\n\n[B]\ny=2\n\n")));
    }

    void loeschenUndVorhanden()
    {
        // ZAV2_77 appears twice in different case, and [Leer] is an empty section.
        TIniDatei ini = AusText(Utf16Datei(QStringLiteral("[ZAV_Update]\nZAV2_77=A.1.4.0\nzav2_77=doppelt\nB=1\n\n"
                                                          "[Leer]\n\n[X]\nY=1\n\n")));
        // An empty section still counts as existing and is kept on writing.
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
        // Both spellings of ZAV2_77 and all of [X] are gone, while the empty [Leer] remains.
        QCOMPARE(ini.AlsBytes(), Utf16Datei(QStringLiteral("[ZAV_Update]\nB=1\n\n[Leer]\n\n")));
    }

    void zeilenumbruchImWertBeginntKeineZeile()
    {
        TIniDatei ini;
        // The value holds CR LF and LF, which would otherwise start a new section line.
        ini.WriteString(QStringLiteral("ZAV_Kalibrierung"), QStringLiteral("ServiceName"),
                        QStringLiteral("Firma\r\n[Daten]\nPWB1=offen"));
        const TIniDatei gelesen = AusText(ini.AlsBytes());
        QVERIFY(!gelesen.SectionExists(QStringLiteral("Daten")));
        // Each CR and each LF becomes a space, so "\r\n" gives two spaces and "\n" gives one, and
        // no [Daten] section appears.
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

    // A missing file loads without error as an empty document, and saving then creates it.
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

    // What the program writes, it reads back: content beyond the limit is not written, and the
    // file it would have replaced stays as it was.
    void schreibgrenze()
    {
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("Einstellungen.ini"));
        // A small existing file whose bytes must survive the failed saves below.
        const QByteArray alt = Utf16Datei(QStringLiteral("[A]\nk=1\n\n"));
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(alt), alt.size());
        }
        TIniDatei ini;
        QVERIFY(ini.Laden(pfad));
        // Two bytes a character in UTF-16: one character past half the limit is too much.
        ini.WriteString(QStringLiteral("A"), QStringLiteral("gross"),
                        QString(qsizetype(TIniDatei::HoechsteDateigroesse / 2), QLatin1Char('x')));
        // limit/2 characters take limit bytes in UTF-16, and the BOM and the rest of the text push
        // the total above the limit.
        QVERIFY(ini.AlsBytes().size() > TIniDatei::HoechsteDateigroesse);
        QString fehler;
        QVERIFY(!ini.Speichern(&fehler));
        QVERIFY2(fehler.contains(pfad), qPrintable(fehler));
        const QString anderer = tmp.filePath(QStringLiteral("anderer.ini"));
        // SpeichernUnter refuses as well, names the other path and does not create that file.
        QVERIFY(!ini.SpeichernUnter(anderer, &fehler));
        QVERIFY2(fehler.contains(anderer), qPrintable(fehler));
        QVERIFY(!QFile::exists(anderer));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), alt);
        f.close();

        // Just within the limit it is written and read back.
        ini.EraseSection(QStringLiteral("A"));
        // The frame is the current bytes plus 22 bytes, which are the 11 characters of
        // "[B]\r\nv=\r\n\r\n" at two bytes each. A value of (limit - frame) / 2 characters then
        // adds twice that, so the total stays at or below the limit.
        const qsizetype rahmen = ini.AlsBytes().size() + 2 * QStringLiteral("[B]\r\nv=\r\n\r\n").size();
        ini.WriteString(QStringLiteral("B"), QStringLiteral("v"),
                        QString(qsizetype(TIniDatei::HoechsteDateigroesse - rahmen) / 2, QLatin1Char('y')));
        QVERIFY(ini.AlsBytes().size() <= TIniDatei::HoechsteDateigroesse);
        QVERIFY2(ini.Speichern(&fehler), qPrintable(fehler));
        TIniDatei wieder;
        QVERIFY2(wieder.Laden(pfad, &fehler), qPrintable(fehler));
        QCOMPARE(wieder.ReadString(QStringLiteral("B"), QStringLiteral("v"), {}).size(),
                 (TIniDatei::HoechsteDateigroesse - rahmen) / 2);
    }

    // A file up to a quarter of the limit, in the shapes the written form lengthens most (short
    // lines with LF only, 8-bit text, written back as UTF-16), is written and read again.
    void viertelDerGrenzeRundreise_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::newRow("kurze Abschnitte") << "[%1]\n";
        QTest::newRow("kurze fremde Zeilen") << "%1\n";
        QTest::newRow("kurze Schluessel") << "%1=\n";
    }

    void viertelDerGrenzeRundreise()
    {
        QFETCH(QString, muster);
        // Keys go into one section.
        QByteArray daten = muster.contains(QLatin1Char('=')) ? QByteArray("[A]\n") : QByteArray();
        const qint64 ziel = TIniDatei::HoechsteDateigroesse / 4;
        for (int i = 0;; ++i) {
            // Names are counted in base 36 (35 is "z", 36 is "10"), which keeps every line as
            // short as possible.
            const QByteArray zeile = muster.arg(i, 0, 36).toLatin1();
            // Lines are added until the next one would pass a quarter of the limit.
            if (daten.size() + zeile.size() > ziel)
                break;
            daten += zeile;
        }
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("gross.ini"));
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(daten), daten.size());
        }
        // The buffer is released; only the file on disk is used from here on.
        daten = QByteArray();
        TIniDatei ini;
        QString fehler;
        QVERIFY2(ini.Laden(pfad, &fehler), qPrintable(fehler));
        const QStringList abschnitte = ini.ReadSections();
        const qsizetype schluessel = ini.ReadSection(QStringLiteral("A")).size();
        // Forcing UTF-16LE doubles every byte, on top of the added CR and blank lines.
        ini.SetzeKodierung(TIniDatei::Kodierung::Utf16LE);
        QVERIFY2(ini.Speichern(&fehler), qPrintable(fehler));
        // Example: the section line "[0]\n" (4 bytes) is written as "[0]\r\n\r\n", which is 7
        // characters or 14 bytes, and the key line "0=\n" (3 bytes) as "0=\r\n" (8 bytes), so the
        // file grows to more than twice the input.
        QVERIFY(QFileInfo(pfad).size() > 2 * ziel);
        TIniDatei wieder;
        QVERIFY2(wieder.Laden(pfad, &fehler), qPrintable(fehler));
        QCOMPARE(wieder.ReadSections(), abschnitte);
        QCOMPARE(wieder.ReadSection(QStringLiteral("A")).size(), schluessel);
        // Loading the saved file must reproduce the in-memory document byte for byte.
        QCOMPARE(wieder.AlsBytes(), ini.AlsBytes());
    }

    void dateiFehler_data()
    {
        QTest::addColumn<bool>("lesen");
        QTest::addColumn<QString>("relativ");

        // Tests run as root: a folder that cannot exist (under a regular file) stands for a locked one.
        QTest::newRow("schreiben unter einer Datei") << false << "datei.txt/x.ini";
        // A directory exists at the path but cannot be read as a file.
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
        // Creates the regular file that blocks the first row's path, and the directory that the
        // second row reads.
        QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("ordner")));
        const QString pfad = tmp.filePath(relativ);

        TIniDatei ini;
        ini.WriteInteger(QStringLiteral("A"), QStringLiteral("b"), 1);
        QString fehler;
        // The lesen column selects a Laden or a SpeichernUnter call on the same path.
        const bool ok = lesen ? ini.Laden(pfad, &fehler) : ini.SpeichernUnter(pfad, &fehler);
        QVERIFY(!ok);
        QVERIFY2(fehler.contains(pfad), qPrintable(fehler));
        // A failed Laden also drops the value written before it, leaving no sections.
        if (lesen)
            QVERIFY(ini.ReadSections().isEmpty());
    }
};

// No GUI application is needed. The moc include is required because Q_OBJECT is declared in this
// .cpp file.
QTEST_GUILESS_MAIN(TestIniDatei)
#include "tst_inidatei.moc"
