/*
 * Exercises the settings file layer: reading, saving and first-start writing of a
 * Programmeinstellungen record to a UTF-16LE INI file with BOM and CR LF, plus the password hash
 * helpers and the window placement helpers. The helpers in the anonymous namespace turn readable
 * fixture text into the file's byte form and back, and swap each salted hash for a hash(<clear
 * text>) placeholder, so that whole files can be compared as literals. Each test builds its file
 * in a fresh QTemporaryDir, calls the load, save or first-start function, and then checks both the
 * record (often flattened by Felder) and the bytes left on disk. initTestCase fixes a German
 * locale and a low iteration count, which the fixtures rely on: decimal commas in the expected
 * files, and new hashes that begin with pbkdf2-sha256$50$.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPasswordDigestor>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "FifoHilfe.h"

#include "app/Einstellungen.h"
#include "app/IniDatei.h"

namespace {

// File name handed to every load, save and first-start call; the tests build the full path
// themselves with tmp.filePath(Datei).
const QString Datei = QStringLiteral("Einstellungen.ini");

// Readable fixture text ("\n" line ends) in the file's form: UTF-16LE, BOM, CR LF.
QByteArray Utf16Datei(QString text)
{
    // The line ends are replaced before encoding, so each "\n" becomes two UTF-16 code units; for
    // example "a\nb" turns into "a\r\nb", which is 4 units, 8 bytes, and 10 bytes with the BOM.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // The encoder is built with default flags, which write no BOM, so the two BOM bytes are
    // prepended by hand on the next line.
    QStringEncoder enc(QStringConverter::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(enc(text));
}

// Drops the first two bytes without looking at them, so the result is only readable for data that
// starts with the FF FE BOM; CR LF pairs are kept as they stand.
QString AlsText(const QByteArray& utf16)
{
    QStringDecoder dec(QStringConverter::Utf16LE);
    return dec(utf16.mid(2));
}

// An unopenable or missing file yields an empty array, so comparing it with an expected byte array
// simply fails instead of aborting.
QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY in a void helper returns only from this helper; the failure is still recorded for the
// running test function.
void Schreiben(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

// The value of the first line in the whole file that starts with the key, whatever its section, or
// a null QString if there is none.
QString Schluesselwert(const QByteArray& datei, const QString& schluessel)
{
    // The key is inserted into the pattern unescaped, which works for the plain keys used here.
    // The "=" right after the key keeps "PWB1" from matching "PWB1Master=", and the start-of-text
    // or LF anchor keeps it from matching inside a longer key.
    const auto m = QRegularExpression(QStringLiteral("(?:^|\n)") + schluessel + QStringLiteral("=([^\r\n]*)"))
                       .match(AlsText(datei));
    return m.hasMatch() ? m.captured(1) : QString();
}

// Shortcut for the level-1 password hash, the value most tests read back from disk.
QString Pwb1(const QByteArray& datei)
{
    return Schluesselwert(datei, QStringLiteral("PWB1"));
}

// The file a first start leaves behind; the salted password hash differs on every run.
const QString ErsterStart = QStringLiteral("[Daten]\n"
                                           "PWB1=%1\n"
                                           "PWB1Master=%2\n"
                                           "PWB2=%3\n"
                                           "PWB3=%4\n"
                                           "\n"
                                           "[Module]\n"
                                           "LetzteAusführung=0\n"
                                           "QYN=0\n"
                                           "ZAV=1\n"
                                           "DWU=1\n"
                                           "\n"
                                           "[ZAV]\n"
                                           "ZAV2Net=0\n"
                                           "COM=0\n"
                                           "IPAdresse=192.168.178.1\n"
                                           "Shunttyp=1\n"
                                           "Shunttypen0=150\n"
                                           "Shunttypen1=300\n"
                                           "Shunttypen2=500\n"
                                           "\n"
                                           "[DWU]\n"
                                           "COM=0\n"
                                           "\n");

// A password hash shown by the clear text it checks against (its salt differs on every run).
QString PasswortText(const QString& w)
{
    // Each candidate costs one full hash check at the current iteration count, which is one reason
    // initTestCase lowers that count. The list holds the four built-in passwords and the four
    // passwords set by AllesGeaendert.
    for (const char* k : {"Torelgo", "VornekHalbig", "PILOTX", "Qet#70926", "Eins1", "Zwei2", "Drei3", "Vier4"})
        if (PasswortPruefen(w, QLatin1String(k)))
            return QStringLiteral("hash(%1)").arg(QLatin1String(k));
    // A value that matches no candidate comes back unchanged, so an empty value stays empty and a
    // stored clear text is shown as it stands.
    return w;
}

// Hashes in a file text shown as "hash(<clear text>)", and back: fixtures stay readable.
QString HashesLesbar(QString text)
{
    // The look-behind requires an LF before the key, so only whole lines match, and never the
    // first line of the text, which in every fixture is a section header. The value needs at least
    // one character, so empty password lines are skipped.
    static const QRegularExpression wert(QStringLiteral("(?<=\\n)(PWB1|PWB1Master|PWB2|PWB3)=([^\\r\\n]+)"));
    QRegularExpressionMatch m;
    qsizetype ab = 0;
    // Each search resumes right after the text just inserted, because the replacement changes the
    // length. For example, a hash of about a hundred characters becomes the 11 characters
    // "hash(Eins1)", and the next search starts just behind them.
    while ((m = wert.match(text, ab)).hasMatch()) {
        const QString ersatz = PasswortText(m.captured(2));
        text.replace(m.capturedStart(2), m.capturedLength(2), ersatz);
        ab = m.capturedStart(2) + ersatz.size();
    }
    return text;
}

// The inverse of HashesLesbar, used to turn readable fixtures into real files. Each placeholder
// gets its own freshly salted hash, so the bytes differ on every run.
QString HashesEinsetzen(QString text)
{
    static const QRegularExpression klar(QStringLiteral("hash\\(([^)]*)\\)"));
    QRegularExpressionMatch m;
    // The search starts at offset 0 again after each replacement. The loop still ends, because a
    // generated hash contains no "hash(" text.
    while ((m = klar.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(), PasswortHashBilden(m.captured(1)));
    return text;
}

// Every field of the record, one line each, so a whole read can be compared at once.
QString Felder(const Programmeinstellungen& e)
{
    // A short alias, so that each password line below shows its clear text through PasswortText
    // rather than a salted hash.
    const auto pw = PasswortText;
    // Doubles are printed with 17 significant digits, so that any drift in parsing shows up: 7.25
    // prints as 7.25, but 0.035 prints as 0.035000000000000003 in the fixtures.
    auto z = [](double d) { return QString::number(d, 'g', 17); };
    QStringList l;
    // The line order and the grouping of fields here must match every datensatz fixture literally;
    // a new field or a reordering means editing all of them.
    l << QStringLiteral("KelmorAnzeigen=%1").arg(e.KelmorAnzeigen)
      << QStringLiteral("GraphHintergrund=%1").arg(e.GraphHintergrund)
      << QStringLiteral("Form=%1 %2 %3 %4 %5")
             .arg(e.FormTop).arg(e.FormLeft).arg(e.FormWindowstate).arg(e.FormWidth).arg(e.FormHeight)
      << QStringLiteral("PWB1=") + pw(e.PasswortBenutzer1) << QStringLiteral("PWB1Master=") + pw(e.PasswortBenutzer1Master)
      << QStringLiteral("PWB2=") + pw(e.PasswortBenutzer2) << QStringLiteral("PWB3=") + pw(e.PasswortBenutzer3)
      << QStringLiteral("Sprache=%1 %2").arg(e.SprachIndex).arg(e.SpracheGewaehlt)
      << QStringLiteral("Module=%1 %2 %3 %4 %5")
             .arg(e.LetzteAusfuehrung).arg(e.Auswahlanzeige).arg(e.QYNModulAktiv).arg(e.ZAVModulAktiv).arg(e.DWUModulAktiv)
      << QStringLiteral("Waehrungssymbol=") + e.Waehrungssymbol << QStringLiteral("Metrisch=%1").arg(e.Metrisch)
      << QStringLiteral("ZAV2Net=%1 COM=%2 IP=%3").arg(e.ZAV2Net).arg(e.ZAVComPort).arg(e.ZAVIPAdresse);
    QStringList shunts;
    // All slots are printed, so the fixtures show all eight values, including the zeros.
    for (int s : e.Shunttypen)
        shunts << QString::number(s);
    // Default folders are shown as "(Standard)" by comparing them with the default functions, so
    // the fixtures do not spell out the default paths.
    l << QStringLiteral("Shunttypen=") + shunts.join(QLatin1Char(' ')) << QStringLiteral("Shunttyp=%1").arg(e.Shunttyp)
      << QStringLiteral("MonitoringPfad=")
             + (e.MonitoringPfad == Programmeinstellungen::MonitoringPfadStandard() ? QStringLiteral("(Standard)")
                                                                                     : e.MonitoringPfad)
      << QStringLiteral("MonitoringZeitstempelRelativ=%1").arg(e.MonitoringZeitstempelRelativ)
      << QStringLiteral("Codes=%1 %2 %3 %4")
             .arg(e.ZAVZugangscodeAbmelden).arg(e.ZAVZugangscodeService).arg(e.ZAVZugangscodeHersteller)
             .arg(e.ZAVGeraetepasswortStandard)
      << QStringLiteral("Flashtool=") + e.ZAVFlashtool
      << QStringLiteral("Amortisation=%1 %2 %3 %4 %5 %6 %7 %8 %9")
             .arg(z(e.StundenProSchicht)).arg(e.ArbeitstageProJahr).arg(e.LiterGasProMinute)
             .arg(z(e.GasPreisPro10Liter)).arg(e.AnzahlRoboter1Schicht).arg(e.AnzahlRoboter2Schicht)
             .arg(e.AnzahlRoboter3Schicht).arg(z(e.Investment)).arg(e.Einsparung)
      << QStringLiteral("AnteilCO2=%1").arg(e.AnteilCO2)
      << QStringLiteral("Kalibrierung=%1|%2|%3|%4|%5")
             .arg(e.Anwender, e.ServiceName, e.ServiceStrasse, e.ServiceOrt,
                  e.KalibrierPfad == Programmeinstellungen::KalibrierPfadStandard() ? QStringLiteral("(Standard)")
                                                                                   : e.KalibrierPfad)
      << QStringLiteral("DWUComPort=%1").arg(e.DWUComPort);
    // Joined with LF and no trailing newline, which matches how the datensatz fixtures end.
    return l.join(QLatin1Char('\n'));
}

// A record in which every field differs from its default, the file-only ones included.
Programmeinstellungen AllesGeaendert()
{
    // Starts from a default-constructed record, so every assignment below moves a field away from
    // its default value.
    Programmeinstellungen e;
    e.KelmorAnzeigen = true;
    e.GraphHintergrund = 2;
    e.FormTop = 11;
    e.FormLeft = -12;
    e.FormWindowstate = 1;
    e.FormWidth = 1024;
    e.FormHeight = 600;
    // Set through the hashing setter. The other three levels get hashes assigned directly, so both
    // ways of filling a password field end up in the saved file.
    e.PasswortBenutzer1Setzen(QStringLiteral("Eins1"));
    e.PasswortBenutzer1Master = PasswortHashBilden(QStringLiteral("Zwei2"));
    e.PasswortBenutzer2 = PasswortHashBilden(QStringLiteral("Drei3"));
    e.PasswortBenutzer3 = PasswortHashBilden(QStringLiteral("Vier4"));
    e.SprachIndex = 3;
    e.SpracheGewaehlt = true;
    e.LetzteAusfuehrung = 5; // the save writes its aktivesGeraet argument instead
    e.Auswahlanzeige = false;
    e.QYNModulAktiv = true;
    e.ZAVModulAktiv = true;
    e.DWUModulAktiv = true;
    e.Waehrungssymbol = QStringLiteral("CHF");
    e.Metrisch = false;
    e.ZAV2Net = true;
    e.ZAVComPort = 7;
    e.ZAVIPAdresse = QStringLiteral("10.1.2.3");
    // Slots 100 to 107. The save does not write the slot keys (see shuntSlots), so these values
    // never reach the file; the re-read record shows the file's slots instead.
    for (int i = 0; i < 8; ++i)
        e.Shunttypen[i] = 100 + i;
    // Written to the file as 102 and read back as 2, since the load folds the 100 offset away, as
    // the fixtures "Shunttyp=102" and "Shunttyp=2" show.
    e.Shunttyp = 102;
    e.MonitoringPfad = QStringLiteral("/mess/logs/");
    e.MonitoringZeitstempelRelativ = false;
    e.ZAVZugangscodeAbmelden = 1;
    e.ZAVZugangscodeService = 2;
    e.ZAVZugangscodeHersteller = 3;
    e.ZAVGeraetepasswortStandard = 4;
    e.ZAVFlashtool = QStringLiteral("/opt/flash");
    e.StundenProSchicht = 7.25;
    e.ArbeitstageProJahr = 250;
    e.LiterGasProMinute = 16;
    e.GasPreisPro10Liter = 0.035;
    e.AnzahlRoboter1Schicht = 4;
    e.AnzahlRoboter2Schicht = 5;
    e.AnzahlRoboter3Schicht = 6;
    e.Investment = 2500.5;
    e.Einsparung = 40;
    e.AnteilCO2 = 20;
    e.Anwender = QStringLiteral("Anwender GmbH");
    e.ServiceName = QStringLiteral("Müller & Söhne");
    e.ServiceStrasse = QStringLiteral("Weg 1");
    e.ServiceOrt = QStringLiteral("Ort");
    e.KalibrierPfad = QStringLiteral("/kal/");
    e.DWUComPort = 9;
    return e;
}
} // namespace

// QtTest fixture class: each private slot is run as one test function, and every slot with a _data
// partner is run once per row of that table.
class TestEinstellungen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The save writes decimals in this locale, which is why the expected files contain values
        // such as 7,25 and 0,035.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // With this count, every hash made in these tests begins with pbkdf2-sha256$50$, which
        // several tests check.
        PasswortIterationenSetzen(50); // the real count costs 50-100 ms per hash
    }

    // Three locales with different decimal separators: "C" and en_US use a point, de_DE uses a
    // comma.
    void kommazahlenInJederRegion_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("de_DE") << "de_DE";
    }

    // The file uses commas, so under "C" or en_US a locale-dependent parser would misread 7,5; the
    // expected values show that the reader does not depend on the default locale.
    void kommazahlenInJederRegion()
    {
        // A file written under a German locale, read and closed under another one: the decimals
        // are read as they stand and written back as the same numbers.
        QFETCH(QString, locale);
        QTemporaryDir tmp;
        Schreiben(tmp.filePath(Datei), Utf16Datei(QStringLiteral("[ZAV_Amortisation]\nStundenProSchicht=7,5\n"
                                                                 "GasPreisPro10Liter=0,025\nInvestment=1500,5\n\n")));
        // The locale is switched after the file is written but before the load, save and re-read,
        // so all three run under the row's locale.
        QLocale::setDefault(QLocale(locale));
        Programmeinstellungen e;
        const bool geladen = EinstellungenDateiLaden(tmp.path(), Datei, e);
        const bool gespeichert = EinstellungenDateiSpeichern(tmp.path(), Datei, e, 0);
        Programmeinstellungen wieder;
        const bool wiedergelesen = EinstellungenDateiLaden(tmp.path(), Datei, wieder);
        // Restored before any QVERIFY, because a failing check returns at once and would otherwise
        // leave the locale changed for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(geladen && gespeichert && wiedergelesen);
        QCOMPARE(e.StundenProSchicht, 7.5);
        QCOMPARE(e.GasPreisPro10Liter, 0.025);
        QCOMPARE(e.Investment, 1500.5);
        QCOMPARE(wieder.StundenProSchicht, 7.5);
        QCOMPARE(wieder.GasPreisPro10Liter, 0.025);
        QCOMPARE(wieder.Investment, 1500.5);
    }

    void utf8OhneBomVomEditor()
    {
        // As a Linux editor saves it: UTF-8, no BOM, LF. Read as UTF-8, saved back as UTF-16LE
        // with BOM, the umlaut key matched instead of appended a second time.
        QTemporaryDir tmp;
        // The umlaut key and the euro sign only survive if the bytes are decoded as UTF-8; any
        // single-byte reading would garble them.
        Schreiben(tmp.filePath(Datei), QStringLiteral("[Module]\nLetzteAusführung=2\n[Waehrung]\nSymbol=€\n"
                                                      "[ZAV_Kalibrierung]\nServiceName=Müller & Söhne\n").toUtf8());
        Programmeinstellungen e;
        QVERIFY(EinstellungenDateiLaden(tmp.path(), Datei, e));
        QCOMPARE(e.LetzteAusfuehrung, 2);
        QCOMPARE(e.Waehrungssymbol, QStringLiteral("€"));
        QCOMPARE(e.ServiceName, QStringLiteral("Müller & Söhne"));
        // The last argument is the active device, written as LetzteAusführung. The file held 2, so
        // the value 1 shows that the argument wins over the record.
        QVERIFY(EinstellungenDateiSpeichern(tmp.path(), Datei, e, 1));
        const QByteArray nachher = Lesen(tmp.filePath(Datei));
        // Whatever the encoding read, the save always writes the BOM form.
        QVERIFY(nachher.startsWith(QByteArray("\xFF\xFE", 2)));
        QCOMPARE(AlsText(nachher).count(QStringLiteral("LetzteAusführung=")), 1);
        QCOMPARE(Schluesselwert(nachher, QStringLiteral("LetzteAusführung")), QStringLiteral("1"));
        QCOMPARE(Schluesselwert(nachher, QStringLiteral("Symbol")), QStringLiteral("€"));
        QCOMPARE(Schluesselwert(nachher, QStringLiteral("ServiceName")), QStringLiteral("Müller & Söhne"));
    }

    void nurEigentuemerDarfLesen()
    {
        // The file holds the password hashes: 0600 after the first start, after a load that writes
        // back, after a save, and when a world-readable file is replaced.
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(Datei);
        // All nine owner, group and other rwx bits. The comparison is limited to them so that the
        // special bits do not affect the result.
        const auto maske = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                           | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                           | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        const auto nurIch = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // Equivalent to 0644, a mode readable by group and others, which each of the following
        // steps has to narrow again.
        const auto offen = nurIch | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        Programmeinstellungen e;
        // A first start in an empty folder must create the file with owner-only access.
        QVERIFY(EinstellungenDateiStandardSchreiben(tmp.path(), Datei, e, 0));
        QCOMPARE(QFile::permissions(pfad) & maske, nurIch);
        // The file is loosened before each of the next two steps, so each step shows on its own
        // that it narrows the mode again.
        QVERIFY(QFile::setPermissions(pfad, offen));
        QVERIFY(EinstellungenDateiLaden(tmp.path(), Datei, e));
        QCOMPARE(QFile::permissions(pfad) & maske, nurIch);
        QVERIFY(QFile::setPermissions(pfad, offen));
        QVERIFY(EinstellungenDateiSpeichern(tmp.path(), Datei, e, 0));
        QCOMPARE(QFile::permissions(pfad) & maske, nurIch);
    }

    void altePasswortformWirdUmgestellt_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("passwort");
        QTest::newRow("PWB1") << "PWB1" << "Geheim";
        QTest::newRow("PWB1Master") << "PWB1Master" << "Meister";
        QTest::newRow("PWB2") << "PWB2" << "ABCDEF";
        QTest::newRow("PWB3") << "PWB3" << "Abc#12345";
    }

    void altePasswortformWirdUmgestellt()
    {
        QFETCH(QString, schluessel);
        QFETCH(QString, passwort);
        // The old form: one round of SHA-256 over salt and password.
        const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(salt);
        h.addData(passwort.toUtf8());
        // The old format is "sha256$", then 32 hex digits of salt, "$", and 64 hex digits of
        // digest.
        const QString alt = QStringLiteral("sha256$") + QString::fromLatin1(salt.toHex()) + QLatin1Char('$')
                            + QString::fromLatin1(h.result().toHex());
        QVERIFY(PasswortIstHash(alt) && PasswortIstAlteForm(alt));

        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(Datei);
        // The file holds only this one password key, so every other field comes from the record's
        // defaults.
        const QByteArray vorher = Utf16Datei(QStringLiteral("[Daten]\n%1=%2\n\n").arg(schluessel, alt));
        Schreiben(pfad, vorher);
        Programmeinstellungen e;
        QVERIFY(EinstellungenDateiLaden(tmp.path(), Datei, e));
        QCOMPARE(Lesen(pfad), vorher); // kept until it has been checked once

        // Picks the check method for the row's key; any key other than the first three falls
        // through to level 3.
        auto pruefen = [&](Programmeinstellungen& p, const QString& eingabe) {
            if (schluessel == QLatin1String("PWB1"))
                return p.PasswortBenutzer1Pruefen(eingabe);
            if (schluessel == QLatin1String("PWB1Master"))
                return p.PasswortBenutzer1MasterPruefen(eingabe);
            return schluessel == QLatin1String("PWB2") ? p.PasswortBenutzer2Pruefen(eingabe)
                                                      : p.PasswortBenutzer3Pruefen(eingabe);
        };
        // A near miss must be rejected first, so that the next line shows the old form really is
        // compared against the password, rather than accepting anything.
        QVERIFY(!pruefen(e, passwort + QLatin1Char('x')));
        QVERIFY(pruefen(e, passwort));
        // After a successful check, the save writes the converted hash to the file.
        QVERIFY(EinstellungenDateiSpeichern(tmp.path(), Datei, e, 0));

        // The file now holds the slow form with its parameters; the old one is gone.
        const QString neu = Schluesselwert(Lesen(pfad), schluessel);
        // The 50 comes from initTestCase. The value is passed to QVERIFY2, so a failure prints the
        // stored text.
        QVERIFY2(neu.startsWith(QStringLiteral("pbkdf2-sha256$50$")), qPrintable(neu));
        QVERIFY(PasswortIstHash(neu) && !PasswortIstAlteForm(neu));
        QVERIFY(!AlsText(Lesen(pfad)).contains(alt));
        Programmeinstellungen wieder;
        QVERIFY(EinstellungenDateiLaden(tmp.path(), Datei, wieder));
        QVERIFY(pruefen(wieder, passwort));
        // Each row's password contains an uppercase letter, so its lower-case form always differs
        // and has to be rejected.
        QVERIFY(!pruefen(wieder, passwort.toLower()));
    }

    void passwortParameterGespeichert()
    {
        // A hash keeps its own iteration count: raising the count later still checks it.
        const QString hash = PasswortHashBilden(QStringLiteral("Torelgo"));
        // The four "$"-separated parts are the scheme, the iteration count, the salt and the
        // derived key.
        QVERIFY2(hash.startsWith(QStringLiteral("pbkdf2-sha256$50$")), qPrintable(hash));
        QCOMPARE(hash.split(QLatin1Char('$')).size(), 4);
        // A check under a higher current count still passes only if the count stored in the hash
        // is used. The count is restored before QVERIFY, so a failure cannot leak the 60 into
        // later tests.
        PasswortIterationenSetzen(60);
        const bool nochGueltig = PasswortPruefen(hash, QStringLiteral("Torelgo"));
        PasswortIterationenSetzen(50);
        QVERIFY(nochGueltig);
        QVERIFY(!PasswortPruefen(hash, QStringLiteral("torelgo")));
        // A count edited beyond reason would make every login hang: it never matches.
        QStringList teile = hash.split(QLatin1Char('$'));
        // Replacing only the count field keeps the salt and key intact, so the rejection depends
        // on the count alone.
        teile[1] = QStringLiteral("9999999999");
        QVERIFY(!PasswortPruefen(teile.join(QLatin1Char('$')), QStringLiteral("Torelgo")));
    }

    void iterationenObergrenze()
    {
        // A hand-edited file with the right key for its count: the highest count still checks,
        // one above never does, so no stored count can make a wrong login hang.
        const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        // Builds the stored form straight from QPasswordDigestor with a 32-byte key, independent
        // of PasswortHashBilden, so that any count can be written with a key that really matches
        // it.
        auto gespeichert = [&salt](int anzahl) {
            const QByteArray schluessel = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                                             "Torelgo", salt, anzahl, 32);
            return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                .arg(anzahl)
                .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(schluessel.toHex()));
        };
        // The bound is read from the library rather than written here, so the test follows it if
        // it changes.
        const int grenze = PasswortHoechsteIterationen();
        QVERIFY(PasswortPruefen(gespeichert(grenze), QStringLiteral("Torelgo")));
        // The key matches the password, so the rejection can only come from the count being one
        // above the bound.
        QVERIFY(!PasswortPruefen(gespeichert(grenze + 1), QStringLiteral("Torelgo")));
        // Setting the count for new hashes obeys the same bound.
        PasswortIterationenSetzen(2000000);
        const int gesetzt = PasswortIterationen();
        PasswortIterationenSetzen(50);
        QCOMPARE(gesetzt, grenze);
    }

    void ersterStartSchreibtDieStandarddatei()
    {
        QTemporaryDir tmp;
        // Nested folders that do not exist yet, with spaces and a trailing slash; the first start
        // has to create them.
        const QString ordner = tmp.filePath(QStringLiteral("config/Kelmor Tuvask Service Software/"));
        Programmeinstellungen e;
        QString fehler;
        // The error text is passed to QVERIFY2, so a failure reports why the file could not be
        // written.
        QVERIFY2(EinstellungenDateiStandardSchreiben(ordner, Datei, e, 0, &fehler), qPrintable(fehler));

        // The folder ends in "/", so plain concatenation forms the file path.
        const QByteArray datei = Lesen(ordner + Datei);
        const QString hash = Pwb1(datei);
        QVERIFY2(PasswortIstHash(hash), qPrintable(hash));
        QVERIFY(PasswortPruefen(hash, QStringLiteral("Torelgo")));
        // The other level passwords are hashed settings with their built-in values as well.
        const QString master = Schluesselwert(datei, QStringLiteral("PWB1Master"));
        const QString pwb2 = Schluesselwert(datei, QStringLiteral("PWB2"));
        const QString pwb3 = Schluesselwert(datei, QStringLiteral("PWB3"));
        QVERIFY(PasswortPruefen(master, QStringLiteral("VornekHalbig")));
        QVERIFY(PasswortPruefen(pwb2, QStringLiteral("PILOTX")));
        QVERIFY(PasswortPruefen(pwb3, QStringLiteral("Qet#70926")));
        // The whole file byte for byte: the four hashes just read are put into the ErsterStart
        // template, so only the salts vary from run to run.
        QCOMPARE(datei, Utf16Datei(ErsterStart.arg(hash, master, pwb2, pwb3)));
        // None of the built-in clear texts may appear anywhere in the file.
        for (const char* klartext : {"Torelgo", "VornekHalbig", "PILOTX", "Qet#70926"})
            QVERIFY(!AlsText(datei).contains(QLatin1String(klartext)));

        QVERIFY(!e.SpracheGewaehlt);
        QCOMPARE(e.SprachIndex, 0);
        QVERIFY(!e.QYNModulAktiv);
        QVERIFY(e.ZAVModulAktiv);
        QVERIFY(e.DWUModulAktiv);
        QCOMPARE(e.LetzteAusfuehrung, 0);
        QCOMPARE(e.ZAVIPAdresse, QStringLiteral("192.168.178.1"));
        QCOMPARE(e.Shunttyp, 1);
        // Shunttyp 1 picks slot 1, and the default slots are 150, 300 and 500, so the rating is
        // 300.
        QCOMPARE(ShuntNennwert(e), 300);
        QVERIFY(e.Auswahlanzeige);
        QVERIFY(e.Metrisch);
        QCOMPARE(e.Waehrungssymbol, QStringLiteral("€"));
        QCOMPARE(e.PasswortBenutzer1, hash);
        QVERIFY(e.PasswortBenutzer1Pruefen(QStringLiteral("Torelgo")));
        QVERIFY(!e.PasswortBenutzer1Pruefen(QStringLiteral("torelgo")));

        // The next start reads it and writes it back unchanged.
        Programmeinstellungen zweiter;
        // A plain load of the file just written; the next comparison shows that its write-back
        // leaves every byte in place.
        QVERIFY(EinstellungenDateiLaden(ordner, Datei, zweiter, &fehler));
        QCOMPARE(Lesen(ordner + Datei), datei);
    }

    void ganzeDateiUndDatensatz_data()
    {
        // Fixtures in readable form: "\n" line ends, hashes as hash(<clear text>).
        QTest::addColumn<QString>("vorher"); // the file before, empty for none
        QTest::addColumn<QString>("aktion"); // "erster Start", "laden", or "speichern" of AllesGeaendert()
        QTest::addColumn<QString>("datei");  // the whole file after it
        QTest::addColumn<QString>("datensatz"); // the record a following start reads from it

        // First start with active device 2: the file holds LetzteAusführung=2, and the record
        // shows the built-in passwords and default values.
        QTest::newRow("erster Start") << QString() << "erster Start"
            << QStringLiteral("[Daten]\nPWB1=hash(Torelgo)\nPWB1Master=hash(VornekHalbig)\n"
                              "PWB2=hash(PILOTX)\nPWB3=hash(Qet#70926)\n\n"
                              "[Module]\nLetzteAusführung=2\nQYN=0\nZAV=1\nDWU=1\n\n"
                              "[ZAV]\nZAV2Net=0\nCOM=0\nIPAdresse=192.168.178.1\nShunttyp=1\n"
                              "Shunttypen0=150\nShunttypen1=300\nShunttypen2=500\n\n"
                              "[DWU]\nCOM=0\n\n")
            << QStringLiteral("KelmorAnzeigen=0\nGraphHintergrund=0\nForm=0 0 0 800 480\nPWB1=hash(Torelgo)\n"
                              "PWB1Master=hash(VornekHalbig)\nPWB2=hash(PILOTX)\nPWB3=hash(Qet#70926)\n"
                              "Sprache=0 0\nModule=2 1 0 1 1\nWaehrungssymbol=€\nMetrisch=1\n"
                              "ZAV2Net=0 COM=0 IP=192.168.178.1\nShunttypen=150 300 500 0 0 0 0 0\n"
                              "Shunttyp=1\nMonitoringPfad=(Standard)\nMonitoringZeitstempelRelativ=1\n"
                              "Codes=7777 2759 6093 7302\nFlashtool=\n"
                              "Amortisation=7 220 14 0.02 1 0 0 1000 50\nAnteilCO2=18\nKalibrierung=||||(Standard)\n"
                              "DWUComPort=0");
        // Saving into an empty folder: the sections follow the save's own order. No slot keys and
        // no PWB1Master, PWB2 or PWB3 are written, so the re-read record shows the default slots
        // and empty passwords for those levels.
        QTest::newRow("alles geaendert, neue Datei") << QString() << "speichern"
            << QStringLiteral("[Form]\nWindowstate=1\nTop=11\nLeft=-12\nWidth=1024\nHeight=600\n\n"
                              "[Daten]\nPWB1=hash(Eins1)\nSprache=3\n\n"
                              "[Einstellungen]\nGraphHintergrund=2\n\n"
                              "[Module]\nLetzteAusführung=4\nQYN=1\nZAV=1\nDWU=1\n\n"
                              "[Waehrung]\nSymbol=CHF\n\n"
                              "[Einheiten]\nmetrisch=0\n\n"
                              "[ZAV]\nZAV2Net=1\nCOM=7\nIPAdresse=10.1.2.3\nShunttyp=102\n"
                              "MonitoringPfad=/mess/logs/\nMonitoringZeitstempelRelativ=0\n\n"
                              "[ZAV_Amortisation]\nStundenProSchicht=7,25\nArbeitstageProJahr=250\n"
                              "LiterGasProMinute=16\nGasPreisPro10Liter=0,035\nAnzahlRoboter1Schicht=4\n"
                              "AnzahlRoboter2Schicht=5\nAnzahlRoboter3Schicht=6\nInvestment=2500,5\n"
                              "Einsparung=40\nAnteilCO2=20\n\n"
                              "[ZAV_Kalibrierung]\nAnwender=Anwender GmbH\nServiceName=Müller & Söhne\n"
                              "ServiceStrasse=Weg 1\nServiceOrt=Ort\nPfad=/kal/\n\n"
                              "[DWU]\nCOM=9\n\n")
            << QStringLiteral("KelmorAnzeigen=0\nGraphHintergrund=2\nForm=11 -12 1 1024 600\n"
                              "PWB1=hash(Eins1)\nPWB1Master=\nPWB2=\nPWB3=\nSprache=3 1\nModule=4 1 1 1 1\n"
                              "Waehrungssymbol=CHF\nMetrisch=0\nZAV2Net=1 COM=7 IP=10.1.2.3\n"
                              "Shunttypen=150 300 500 0 0 0 0 0\nShunttyp=2\nMonitoringPfad=/mess/logs/\n"
                              "MonitoringZeitstempelRelativ=0\nCodes=7777 2759 6093 7302\nFlashtool=\n"
                              "Amortisation=7.25 250 16 0.035000000000000003 4 5 6 2500.5 40\nAnteilCO2=20\n"
                              "Kalibrierung=Anwender GmbH|Müller & Söhne|Weg 1|Ort|/kal/\nDWUComPort=9");
        // Saving over a first-start file: existing sections and keys keep their places, keys new
        // to a section (Sprache, MonitoringPfad) are appended at its end, and sections new to the
        // file follow at the end in the save's order.
        QTest::newRow("alles geaendert nach erstem Start")
            << ErsterStart.arg(QStringLiteral("hash(Torelgo)"), QStringLiteral("hash(VornekHalbig)"),
                               QStringLiteral("hash(PILOTX)"), QStringLiteral("hash(Qet#70926)"))
            << "speichern"
            << QStringLiteral("[Daten]\nPWB1=hash(Eins1)\nPWB1Master=hash(VornekHalbig)\nPWB2=hash(PILOTX)\n"
                              "PWB3=hash(Qet#70926)\nSprache=3\n\n"
                              "[Module]\nLetzteAusführung=4\nQYN=1\nZAV=1\nDWU=1\n\n"
                              "[ZAV]\nZAV2Net=1\nCOM=7\nIPAdresse=10.1.2.3\nShunttyp=102\nShunttypen0=150\n"
                              "Shunttypen1=300\nShunttypen2=500\nMonitoringPfad=/mess/logs/\n"
                              "MonitoringZeitstempelRelativ=0\n\n"
                              "[DWU]\nCOM=9\n\n"
                              "[Form]\nWindowstate=1\nTop=11\nLeft=-12\nWidth=1024\nHeight=600\n\n"
                              "[Einstellungen]\nGraphHintergrund=2\n\n"
                              "[Waehrung]\nSymbol=CHF\n\n"
                              "[Einheiten]\nmetrisch=0\n\n"
                              "[ZAV_Amortisation]\nStundenProSchicht=7,25\nArbeitstageProJahr=250\n"
                              "LiterGasProMinute=16\nGasPreisPro10Liter=0,035\nAnzahlRoboter1Schicht=4\n"
                              "AnzahlRoboter2Schicht=5\nAnzahlRoboter3Schicht=6\nInvestment=2500,5\n"
                              "Einsparung=40\nAnteilCO2=20\n\n"
                              "[ZAV_Kalibrierung]\nAnwender=Anwender GmbH\nServiceName=Müller & Söhne\n"
                              "ServiceStrasse=Weg 1\nServiceOrt=Ort\nPfad=/kal/\n\n")
            << QStringLiteral("KelmorAnzeigen=0\nGraphHintergrund=2\nForm=11 -12 1 1024 600\n"
                              "PWB1=hash(Eins1)\nPWB1Master=hash(VornekHalbig)\nPWB2=hash(PILOTX)\n"
                              "PWB3=hash(Qet#70926)\nSprache=3 1\nModule=4 1 1 1 1\nWaehrungssymbol=CHF\n"
                              "Metrisch=0\nZAV2Net=1 COM=7 IP=10.1.2.3\nShunttypen=150 300 500 0 0 0 0 0\n"
                              "Shunttyp=2\nMonitoringPfad=/mess/logs/\nMonitoringZeitstempelRelativ=0\n"
                              "Codes=7777 2759 6093 7302\nFlashtool=\n"
                              "Amortisation=7.25 250 16 0.035000000000000003 4 5 6 2500.5 40\nAnteilCO2=20\n"
                              "Kalibrierung=Anwender GmbH|Müller & Söhne|Weg 1|Ort|/kal/\nDWUComPort=9");
        // Every key the program knows, in reverse order inside each section and with the sections
        // shuffled, plus the unknown key Fremd. GasPreisPro10Liter uses a decimal point on
        // purpose, while the other decimals use commas.
        const QString jederSchluessel = QStringLiteral(
            "[DWU]\nCOM=3\n\n"
            "[ZAV_Kalibrierung]\nPfad=/k/\nServiceOrt=Linz\nServiceStrasse=Gasse 2\nServiceName=Ändern\nAnwender=A\n\n"
            "[ZAV_Amortisation]\nAnteilCO2=17\nEinsparung=45\nInvestment=999,75\nAnzahlRoboter3Schicht=3\n"
            "AnzahlRoboter2Schicht=2\nAnzahlRoboter1Schicht=8\nGasPreisPro10Liter=0.5\nLiterGasProMinute=12\n"
            "ArbeitstageProJahr=200\nStundenProSchicht=6,5\n\n"
            "[ZAV]\nFlashtool=/f/tool\nGeraetepasswortStandard=4444\nZugangscodeHersteller=3333\n"
            "ZugangscodeService=2222\nZugangscodeAbmelden=1111\nMonitoringZeitstempelRelativ=0\nMonitoringPfad=/m/\n"
            "Shunttyp=105\nShunttypen7=80\nShunttypen0=60\nShunttypen1=70\nIPAdresse=1.2.3.4\nCOM=6\nZAV2Net=1\n"
            "Fremd=bleibt\n\n"
            "[Einheiten]\nmetrisch=0\n\n[Waehrung]\nSymbol=$\n\n"
            "[Module]\nDWU=1\nZAV=0\nQYN=1\nAuswahlanzeige=0\nLetzteAusführung=2\n\n"
            "[Einstellungen]\nGraphHintergrund=1\nKelmorAnzeigen=1\n\n"
            "[Daten]\nSprache=4\nPWB3=hash(Vier4)\nPWB2=hash(Drei3)\nPWB1Master=\nPWB1=hash(Eins1)\n\n"
            "[Form]\nHeight=500\nWidth=900\nWindowstate=0\nLeft=5\nTop=6\n\n");
        // Loading keeps the file exactly as it was. In the record, slot 0 is set, so slots 2 to 6
        // read as 0; Shunttyp 105 folds to 5; and 0.5 written with a point is read as 0.5.
        QTest::newRow("jeder Schluessel, eigene Reihenfolge") << jederSchluessel << "laden"
            << QStringLiteral("[DWU]\nCOM=3\n\n"
                              "[ZAV_Kalibrierung]\nPfad=/k/\nServiceOrt=Linz\nServiceStrasse=Gasse 2\n"
                              "ServiceName=Ändern\nAnwender=A\n\n"
                              "[ZAV_Amortisation]\nAnteilCO2=17\nEinsparung=45\nInvestment=999,75\n"
                              "AnzahlRoboter3Schicht=3\nAnzahlRoboter2Schicht=2\nAnzahlRoboter1Schicht=8\n"
                              "GasPreisPro10Liter=0.5\nLiterGasProMinute=12\nArbeitstageProJahr=200\n"
                              "StundenProSchicht=6,5\n\n"
                              "[ZAV]\nFlashtool=/f/tool\nGeraetepasswortStandard=4444\n"
                              "ZugangscodeHersteller=3333\nZugangscodeService=2222\n"
                              "ZugangscodeAbmelden=1111\nMonitoringZeitstempelRelativ=0\nMonitoringPfad=/m/\n"
                              "Shunttyp=105\nShunttypen7=80\nShunttypen0=60\nShunttypen1=70\n"
                              "IPAdresse=1.2.3.4\nCOM=6\nZAV2Net=1\nFremd=bleibt\n\n"
                              "[Einheiten]\nmetrisch=0\n\n"
                              "[Waehrung]\nSymbol=$\n\n"
                              "[Module]\nDWU=1\nZAV=0\nQYN=1\nAuswahlanzeige=0\nLetzteAusführung=2\n\n"
                              "[Einstellungen]\nGraphHintergrund=1\nKelmorAnzeigen=1\n\n"
                              "[Daten]\nSprache=4\nPWB3=hash(Vier4)\nPWB2=hash(Drei3)\nPWB1Master=\n"
                              "PWB1=hash(Eins1)\n\n"
                              "[Form]\nHeight=500\nWidth=900\nWindowstate=0\nLeft=5\nTop=6\n\n")
            << QStringLiteral("KelmorAnzeigen=1\nGraphHintergrund=1\nForm=6 5 0 900 500\nPWB1=hash(Eins1)\n"
                              "PWB1Master=\nPWB2=hash(Drei3)\nPWB3=hash(Vier4)\nSprache=4 1\n"
                              "Module=2 0 1 0 1\nWaehrungssymbol=$\nMetrisch=0\nZAV2Net=1 COM=6 IP=1.2.3.4\n"
                              "Shunttypen=60 70 0 0 0 0 0 80\nShunttyp=5\nMonitoringPfad=/m/\n"
                              "MonitoringZeitstempelRelativ=0\nCodes=1111 2222 3333 4444\nFlashtool=/f/tool\n"
                              "Amortisation=6.5 200 12 0.5 8 2 3 999.75 45\nAnteilCO2=17\n"
                              "Kalibrierung=A|Ändern|Gasse 2|Linz|/k/\nDWUComPort=3");
        // The save overwrites values in place without reordering. Keys it does not write
        // (Flashtool, the codes, KelmorAnzeigen, Auswahlanzeige, the slots and the file-only
        // passwords) keep their file values, which is why KelmorAnzeigen reads back as 1.
        QTest::newRow("jeder Schluessel, dann gespeichert") << jederSchluessel << "speichern"
            << QStringLiteral("[DWU]\nCOM=9\n\n"
                              "[ZAV_Kalibrierung]\nPfad=/kal/\nServiceOrt=Ort\nServiceStrasse=Weg 1\n"
                              "ServiceName=Müller & Söhne\nAnwender=Anwender GmbH\n\n"
                              "[ZAV_Amortisation]\nAnteilCO2=20\nEinsparung=40\nInvestment=2500,5\n"
                              "AnzahlRoboter3Schicht=6\nAnzahlRoboter2Schicht=5\nAnzahlRoboter1Schicht=4\n"
                              "GasPreisPro10Liter=0,035\nLiterGasProMinute=16\nArbeitstageProJahr=250\n"
                              "StundenProSchicht=7,25\n\n"
                              "[ZAV]\nFlashtool=/f/tool\nGeraetepasswortStandard=4444\n"
                              "ZugangscodeHersteller=3333\nZugangscodeService=2222\n"
                              "ZugangscodeAbmelden=1111\nMonitoringZeitstempelRelativ=0\n"
                              "MonitoringPfad=/mess/logs/\nShunttyp=102\nShunttypen7=80\nShunttypen0=60\n"
                              "Shunttypen1=70\nIPAdresse=10.1.2.3\nCOM=7\nZAV2Net=1\nFremd=bleibt\n\n"
                              "[Einheiten]\nmetrisch=0\n\n"
                              "[Waehrung]\nSymbol=CHF\n\n"
                              "[Module]\nDWU=1\nZAV=1\nQYN=1\nAuswahlanzeige=0\nLetzteAusführung=4\n\n"
                              "[Einstellungen]\nGraphHintergrund=2\nKelmorAnzeigen=1\n\n"
                              "[Daten]\nSprache=3\nPWB3=hash(Vier4)\nPWB2=hash(Drei3)\nPWB1Master=\n"
                              "PWB1=hash(Eins1)\n\n"
                              "[Form]\nHeight=600\nWidth=1024\nWindowstate=1\nLeft=-12\nTop=11\n\n")
            << QStringLiteral("KelmorAnzeigen=1\nGraphHintergrund=2\nForm=11 -12 1 1024 600\n"
                              "PWB1=hash(Eins1)\nPWB1Master=\nPWB2=hash(Drei3)\nPWB3=hash(Vier4)\n"
                              "Sprache=3 1\nModule=4 0 1 1 1\nWaehrungssymbol=CHF\nMetrisch=0\n"
                              "ZAV2Net=1 COM=7 IP=10.1.2.3\nShunttypen=60 70 0 0 0 0 0 80\nShunttyp=2\n"
                              "MonitoringPfad=/mess/logs/\nMonitoringZeitstempelRelativ=0\n"
                              "Codes=1111 2222 3333 4444\nFlashtool=/f/tool\n"
                              "Amortisation=7.25 250 16 0.035000000000000003 4 5 6 2500.5 40\nAnteilCO2=20\n"
                              "Kalibrierung=Anwender GmbH|Müller & Söhne|Weg 1|Ort|/kal/\nDWUComPort=9");
        // Odd values and what the record makes of them. Windowstate 2 means the odd Width and
        // Height are not read; an empty PWB1 gives the built-in password; PWB2 in clear text is
        // hashed and written back; Sprache=zwei gives 0 with no language chosen; KelmorAnzeigen=7
        // and QYN=-1 read as on, ZAV=ja as off; metrisch=7 reads as 1.
        QTest::newRow("fehlende und merkwuerdige Werte")
            << QStringLiteral("[Form]\nWindowstate=2\nWidth=1234\nHeight=-3\n\n"
                              "[Daten]\nPWB1=\nPWB2=Drei3\nSprache=zwei\n\n"
                              "[Einstellungen]\nKelmorAnzeigen=7\nGraphHintergrund=x\n\n"
                              "[Module]\nQYN=-1\nZAV=ja\n\n[Waehrung]\nSymbol=\n\n[Einheiten]\nmetrisch=7\n\n"
                              "[ZAV]\nShunttypen1=999\nShunttypen4=250\nShunttyp=-4\nZugangscodeAbmelden=-5\n"
                              "ZugangscodeService=abc\nZugangscodeHersteller=0\nIPAdresse=\n\n"
                              "[ZAV_Amortisation]\nStundenProSchicht=7,25\nInvestment=1e3\nGasPreisPro10Liter=nan\n"
                              "ArbeitstageProJahr=2.5\n\n")
            << "laden"
            << QStringLiteral("[Form]\nWindowstate=2\nWidth=1234\nHeight=-3\n\n"
                              "[Daten]\nPWB1=\nPWB2=hash(Drei3)\nSprache=zwei\n\n"
                              "[Einstellungen]\nKelmorAnzeigen=7\nGraphHintergrund=x\n\n"
                              "[Module]\nQYN=-1\nZAV=ja\n\n"
                              "[Waehrung]\nSymbol=\n\n"
                              "[Einheiten]\nmetrisch=7\n\n"
                              "[ZAV]\nShunttypen1=999\nShunttypen4=250\nShunttyp=-4\nZugangscodeAbmelden=-5\n"
                              "ZugangscodeService=abc\nZugangscodeHersteller=0\nIPAdresse=\n\n"
                              "[ZAV_Amortisation]\nStundenProSchicht=7,25\nInvestment=1e3\n"
                              "GasPreisPro10Liter=nan\nArbeitstageProJahr=2.5\n\n")
            << QStringLiteral("KelmorAnzeigen=1\nGraphHintergrund=0\nForm=0 0 2 800 480\nPWB1=hash(Torelgo)\n"
                              "PWB1Master=\nPWB2=hash(Drei3)\nPWB3=\nSprache=0 0\nModule=0 1 1 0 0\n"
                              "Waehrungssymbol=\nMetrisch=1\nZAV2Net=0 COM=0 IP=\n"
                              "Shunttypen=150 300 500 0 250 0 0 0\nShunttyp=-4\nMonitoringPfad=(Standard)\n"
                              "MonitoringZeitstempelRelativ=1\nCodes=7777 2759 0 7302\nFlashtool=\n"
                              "Amortisation=7.25 220 14 0.02 1 0 0 1000 50\nAnteilCO2=18\nKalibrierung=||||(Standard)\n"
                              "DWUComPort=0");
    }

    // One row: set up the file, run the action, check the bytes, then check the record a later
    // start would read.
    void ganzeDateiUndDatensatz()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, aktion);
        QFETCH(QString, datei);
        QFETCH(QString, datensatz);

        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(Datei);
        if (!vorher.isEmpty())
            Schreiben(pfad, Utf16Datei(HashesEinsetzen(vorher)));
        Programmeinstellungen e;
        QString fehler;
        bool ok = false;
        if (aktion == QLatin1String("erster Start"))
            ok = EinstellungenDateiStandardSchreiben(tmp.path(), Datei, e, 2, &fehler);
        else if (aktion == QLatin1String("laden"))
            ok = EinstellungenDateiLaden(tmp.path(), Datei, e, &fehler);
        else
            ok = EinstellungenDateiSpeichern(tmp.path(), Datei, AllesGeaendert(), 4, &fehler);
        QVERIFY2(ok, qPrintable(fehler));

        const QByteArray bytes = Lesen(pfad);
        QString text = AlsText(bytes);
        // Re-encoding the text with only LF line ends must give the same bytes back, which proves
        // the file has the BOM, is UTF-16LE and uses CR LF on every line, with no bare LF
        // anywhere.
        QCOMPARE(bytes, Utf16Datei(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Only now are the hashes replaced by readable placeholders, so the comparison covers
        // every other byte literally.
        QCOMPARE(HashesLesbar(text), datei);

        Programmeinstellungen wieder;
        // A fresh record, as a following start would have, so the check does not depend on what
        // the action left in e.
        QVERIFY2(EinstellungenDateiLaden(tmp.path(), Datei, wieder, &fehler), qPrintable(fehler));
        QCOMPARE(Felder(wieder), datensatz);
        // The record handed to a save is AllesGeaendert, not e, so e is only compared after a
        // first start or a load.
        if (aktion != QLatin1String("speichern"))
            QCOMPARE(Felder(e), datensatz);
        QCOMPARE(Lesen(pfad), bytes); // the next start changes nothing more
    }

    void speichernSchreibtAlleGesichertenSchluessel()
    {
        QTemporaryDir tmp;
        Programmeinstellungen e;
        // The only fields differing from a default record are this hash and the monitoring folder,
        // so every other line below shows the save's default output.
        e.PasswortBenutzer1Setzen(QStringLiteral("Torelgo"));
        e.MonitoringPfad = QStringLiteral("/daten/monitoring/");
        QString fehler;
        // Active device 3 appears as LetzteAusführung=3.
        QVERIFY2(EinstellungenDateiSpeichern(tmp.path(), Datei, e, 3, &fehler), qPrintable(fehler));

        const QString erwartet = QStringLiteral("[Form]\nWindowstate=0\nTop=0\nLeft=0\nWidth=800\nHeight=480\n\n"
                                                "[Daten]\nPWB1=%1\nSprache=0\n\n"
                                                "[Einstellungen]\nGraphHintergrund=0\n\n"
                                                "[Module]\nLetzteAusführung=3\nQYN=0\nZAV=0\nDWU=0\n\n"
                                                "[Waehrung]\nSymbol=€\n\n"
                                                "[Einheiten]\nmetrisch=1\n\n"
                                                "[ZAV]\nZAV2Net=0\nCOM=0\nIPAdresse=0.0.0.0\nShunttyp=0\n"
                                                "MonitoringPfad=/daten/monitoring/\nMonitoringZeitstempelRelativ=1\n\n"
                                                "[ZAV_Amortisation]\nStundenProSchicht=7\nArbeitstageProJahr=220\n"
                                                "LiterGasProMinute=14\nGasPreisPro10Liter=0,02\n"
                                                "AnzahlRoboter1Schicht=1\nAnzahlRoboter2Schicht=0\n"
                                                "AnzahlRoboter3Schicht=0\nInvestment=1000\nEinsparung=50\n"
                                                "AnteilCO2=18\n\n"
                                                "[ZAV_Kalibrierung]\nAnwender=\nServiceName=\nServiceStrasse=\n"
                                                "ServiceOrt=\nPfad=%2\n\n"
                                                "[DWU]\nCOM=0\n\n");
        // The hash and the default calibration folder are filled in from the record and the
        // default function, so the comparison can cover the whole file byte for byte.
        QCOMPARE(Lesen(tmp.filePath(Datei)),
                 Utf16Datei(erwartet.arg(e.PasswortBenutzer1, Programmeinstellungen::KalibrierPfadStandard())));
    }

    void rundreiseBehaeltFremdesUndHandarbeit()
    {
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(Datei);
        const QString hash = PasswortHashBilden(QStringLiteral("Geheim1"));
        // Besides the known keys, the file holds an unknown key, two sections the program uses
        // elsewhere, a comment line and an unknown section, all of which must survive the save
        // untouched.
        Schreiben(pfad, Utf16Datei(QStringLiteral("[Daten]\nPWB1=%1\nSprache=2\n\n"
                                                  "[Einstellungen]\nKelmorAnzeigen=1\n\n"
                                                  "[Module]\nAuswahlanzeige=0\nZAV=1\n\n"
                                                  "[ZAV]\nShunttypen0=200\nShunttypen4=0\nShunttyp=3\nEigenerSchluessel=wert\n\n"
                                                  "[ZAV_Update]\nZAV2Net_1234=A.1.4.0\n\n"
                                                  "[ZAV_Gasverbrauch]\n1234_LiterBeiStart=5000\n1234_Start=07.03.2023 14:05:09\n"
                                                  "; Notiz von Hand\n\n"
                                                  "[Eigenes]\nX=1\n\n")
                                       .arg(hash)));

        Programmeinstellungen e;
        QString fehler;
        QVERIFY2(EinstellungenDateiLaden(tmp.path(), Datei, e, &fehler), qPrintable(fehler));
        QVERIFY(e.KelmorAnzeigen);
        QVERIFY(!e.Auswahlanzeige);
        QCOMPARE(e.SprachIndex, 2);
        QVERIFY(e.SpracheGewaehlt);
        QVERIFY(e.PasswortBenutzer1Pruefen(QStringLiteral("Geheim1")));
        QCOMPARE(e.Shunttypen[0], 200);
        QCOMPARE(e.Shunttypen[1], 0); // slot 0 is set, so the others stay as read
        // Shunttyp 3 selects slot 3, which is 0 here, so the rating is 0.
        QCOMPARE(ShuntNennwert(e), 0);

        e.Waehrungssymbol = QStringLiteral("$");
        e.StundenProSchicht = 7.5;
        e.ServiceName = QStringLiteral("Müller & Söhne");
        e.Shunttyp = 104; // shunt page open for a monitoring start
        e.SprachIndex = 1;
        // Active device 2 is written, and the changed fields are expected in the file below.
        QVERIFY2(EinstellungenDateiSpeichern(tmp.path(), Datei, e, 2, &fehler), qPrintable(fehler));

        TIniDatei ini;
        QVERIFY(ini.Laden(pfad));
        // The file had no BOM issue to start with; this checks that the save's output is UTF-16LE.
        QCOMPARE(int(ini.DateiKodierung()), int(TIniDatei::Kodierung::Utf16LE));
        // Sections keep their places; new ones follow in the order of the save.
        QCOMPARE(ini.ReadSections(),
                 QStringList({"Daten", "Einstellungen", "Module", "ZAV", "ZAV_Update", "ZAV_Gasverbrauch", "Eigenes",
                              "Form", "Waehrung", "Einheiten", "ZAV_Amortisation", "ZAV_Kalibrierung", "DWU"}));
        // Existing keys keep their order, Shunttyp is overwritten in place, and the keys the save
        // adds to [ZAV] follow in its own order.
        QCOMPARE(ini.ReadSection(QStringLiteral("ZAV")),
                 QStringList({"Shunttypen0", "Shunttypen4", "Shunttyp", "EigenerSchluessel", "ZAV2Net", "COM",
                              "IPAdresse", "MonitoringPfad", "MonitoringZeitstempelRelativ"}));
        QCOMPARE(ini.ReadString("Einstellungen", "KelmorAnzeigen", ""), QStringLiteral("1"));
        QCOMPARE(ini.ReadString("Module", "Auswahlanzeige", ""), QStringLiteral("0"));
        QCOMPARE(ini.ReadString("ZAV", "Shunttypen0", ""), QStringLiteral("200"));
        QCOMPARE(ini.ReadString("ZAV", "EigenerSchluessel", ""), QStringLiteral("wert"));
        QCOMPARE(ini.ReadString("ZAV_Update", "ZAV2Net_1234", ""), QStringLiteral("A.1.4.0"));
        QCOMPARE(ini.ReadInteger("ZAV_Gasverbrauch", "1234_LiterBeiStart", -1), 5000);
        // The date text was carried over unchanged, so it still parses in its day.month.year form.
        QCOMPARE(ini.ReadDateTime("ZAV_Gasverbrauch", "1234_Start", QDateTime()),
                 QDateTime(QDate(2023, 3, 7), QTime(14, 5, 9)));
        QCOMPARE(ini.ReadString("Eigenes", "X", ""), QStringLiteral("1"));
        // The hand-written comment line survives with its own CR LF line end.
        QVERIFY(AlsText(Lesen(pfad)).contains(QStringLiteral("; Notiz von Hand\r\n")));

        QCOMPARE(ini.ReadString("Daten", "PWB1", ""), hash);
        QCOMPARE(ini.ReadString("Waehrung", "Symbol", ""), QStringLiteral("$"));
        // Written with a decimal comma, following the German default locale set in initTestCase.
        QCOMPARE(ini.ReadString("ZAV_Amortisation", "StundenProSchicht", ""), QStringLiteral("7,5"));
        QCOMPARE(ini.ReadString("ZAV_Kalibrierung", "ServiceName", ""), QStringLiteral("Müller & Söhne"));
        // The value 104, offset included, is written as it stands; the re-read below folds it to
        // 4.
        QCOMPARE(ini.ReadString("ZAV", "Shunttyp", ""), QStringLiteral("104"));
        QCOMPARE(ini.ReadString("Module", "LetzteAusführung", ""), QStringLiteral("2"));

        Programmeinstellungen wieder;
        QVERIFY(EinstellungenDateiLaden(tmp.path(), Datei, wieder, &fehler));
        QCOMPARE(wieder.Shunttyp, 4);
        QCOMPARE(wieder.StundenProSchicht, 7.5);
        QCOMPARE(wieder.ServiceName, e.ServiceName);
        QCOMPARE(wieder.LetzteAusfuehrung, 2);
        QCOMPARE(wieder.SprachIndex, 1);
    }

    void altdateienWerdenUebernommen_data()
    {
        // The module family whose old per-family file "Modul <family>.ini" lies next to the
        // settings file.
        QTest::addColumn<QString>("familie");
        QTest::addColumn<QByteArray>("altDatei");
        QTest::addColumn<bool>("neueDatei"); // no "Einstellungen.ini" yet: the first start takes it over
        // The switch value the settings file holds before the old file is read.
        QTest::addColumn<bool>("vorher");
        QTest::addColumn<bool>("erwartet");

        // In these rows, 0 turns the module off; 99, a missing key and an unreadable value leave
        // the current switch as it is; and any other number, including 98 and -5, turns it on.
        QTest::newRow("ZAV 0 schaltet aus") << "ZAV" << QByteArray("[Module]\r\nZAV=0\r\n") << false << true << false;
        QTest::newRow("ZAV 99 laesst") << "ZAV" << QByteArray("[Module]\r\nZAV=99\r\n") << false << true << true;
        QTest::newRow("ZAV ohne Schluessel laesst") << "ZAV" << QByteArray("[Module]\r\nQYN=0\r\n") << false << true << true;
        QTest::newRow("ZAV Unsinn laesst") << "ZAV" << QByteArray("[Module]\r\nZAV=ja\r\n") << false << false << false;
        QTest::newRow("ZAV 98 schaltet an") << "ZAV" << QByteArray("[Module]\r\nZAV=98\r\n") << false << false << true;
        QTest::newRow("ZAV -5 schaltet an") << "ZAV" << QByteArray("[Module]\r\nZAV=-5\r\n") << false << false << true;
        QTest::newRow("QYN 1 schaltet an") << "QYN" << QByteArray("[Module]\nQYN=1\n") << false << false << true;
        // The old file may also be UTF-16LE with a BOM, and it is read just as well.
        QTest::newRow("QYN UTF-16") << "QYN" << Utf16Datei(QStringLiteral("[Module]\nQYN=1\n")) << false << false << true;
        // On a first start the old file's value wins over the new file's default of DWU=1.
        QTest::newRow("DWU 0 beim ersten Start") << "DWU" << QByteArray("[Module]\r\nDWU=0\r\n") << true << true << false;
    }

    void altdateienWerdenUebernommen()
    {
        QFETCH(QString, familie);
        QFETCH(QByteArray, altDatei);
        QFETCH(bool, neueDatei);
        QFETCH(bool, vorher);
        QFETCH(bool, erwartet);

        QTemporaryDir tmp;
        const QString alt = tmp.filePath(QStringLiteral("Modul %1.ini").arg(familie));
        // The old file's bytes are written as they stand, so the CR LF and LF variants of the rows
        // are kept.
        Schreiben(alt, altDatei);
        Programmeinstellungen e;
        QString fehler;
        bool ok;
        if (neueDatei) {
            ok = EinstellungenDateiStandardSchreiben(tmp.path(), Datei, e, 0, &fehler);
        } else {
            // The settings file holds only this family's current switch, 1 or 0.
            Schreiben(tmp.filePath(Datei),
                      Utf16Datei(QStringLiteral("[Module]\n%1=%2\n\n").arg(familie).arg(vorher ? 1 : 0)));
            ok = EinstellungenDateiLaden(tmp.path(), Datei, e, &fehler);
        }
        QVERIFY2(ok, qPrintable(fehler));

        const bool aktiv = familie == QLatin1String("QYN")   ? e.QYNModulAktiv
                           : familie == QLatin1String("ZAV") ? e.ZAVModulAktiv
                                                             : e.DWUModulAktiv;
        QCOMPARE(aktiv, erwartet);
        QVERIFY(!QFile::exists(alt)); // gone whether or not its value was taken
        TIniDatei ini;
        QVERIFY(ini.Laden(tmp.filePath(Datei)));
        // The default is the opposite of the expected value, so a missing key fails the check
        // rather than passing it by chance.
        QCOMPARE(ini.ReadBool(QStringLiteral("Module"), familie, !erwartet), erwartet);
    }

    // Large files as users hand them over: every setting survives the close and the next start,
    // and saving again stays possible.
    void grosseDateiRundreise_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<qint64>("groesse");
        // UTF-8 rows have umlauts in every filler line, so the reader also has to decode multibyte
        // text at this size.
        QTest::newRow("UTF-8 ohne BOM, 2,2 MB") << "utf8" << qint64(2200000);
        QTest::newRow("UTF-16LE, LF, viele Abschnitte, 4,19 MB") << "utf16" << qint64(4190000);
        QTest::newRow("ASCII, LF, viele Abschnitte, 4,19 MB") << "ascii" << qint64(4190000);
    }

    void grosseDateiRundreise()
    {
        QFETCH(QString, form);
        QFETCH(qint64, groesse);
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(Datei);
        Programmeinstellungen e;
        QString fehler;
        QVERIFY2(EinstellungenDateiStandardSchreiben(tmp.path(), Datei, e, 0, &fehler), qPrintable(fehler));
        const QString hash = Pwb1(Lesen(pfad));

        QString text = QStringLiteral("[Daten]\nPWB1=%1\nSprache=4\n[ZAV]\nIPAdresse=10.20.30.40\n"
                                      "[ZAV_Kalibrierung]\nServiceName=Müller & Söhne\n")
                           .arg(hash);
        // Only the UTF-8 row fills with umlaut lines; the other two rows use plain number lines.
        const bool umlaute = form == QLatin1String("utf8");
        // Filled with what the writer lengthens most: sections of one short key each, LF only.
        const bool utf16 = form == QLatin1String("utf16");
        // The byte count is tracked without encoding the whole text each time: 2 for the BOM plus
        // 2 per character for UTF-16, or the UTF-8 length otherwise. This is exact, since every
        // character lies in the Basic Multilingual Plane.
        qint64 bytes = utf16 ? 2 + 2 * text.size() : text.toUtf8().size();
        int letzte = 0;
        // After the loop, letzte is one past the index of the last section written, hence the
        // decrement before the final check.
        for (; bytes < groesse; ++letzte) {
            const QString zeile = umlaute ? QStringLiteral("[Notiz%1]\nText=Grüße aus Köln\n").arg(letzte)
                                          : QStringLiteral("[Abschnitt%1]\nWert=%1\n").arg(letzte);
            text += zeile;
            bytes += utf16 ? 2 * zeile.size() : zeile.toUtf8().size();
        }
        QByteArray daten;
        if (utf16) {
            QStringEncoder enc(QStringConverter::Utf16LE);
            daten = QByteArray("\xFF\xFE", 2) + QByteArray(enc(text));
        } else {
            daten = text.toUtf8();
        }
        // Each filler line is far shorter than 100 bytes, so the loop overshoots the target size
        // by less than that.
        QVERIFY(daten.size() >= groesse && daten.size() < groesse + 100);
        Schreiben(pfad, daten);

        // Two rounds: the first save turns LF into CR LF, and UTF-8 into UTF-16LE where the input
        // was UTF-8, so the second round loads that larger rewritten file and saves it again.
        for (int runde = 0; runde < 2; ++runde) {
            Programmeinstellungen gelesen;
            QVERIFY2(EinstellungenDateiLaden(tmp.path(), Datei, gelesen, &fehler), qPrintable(fehler));
            QCOMPARE(gelesen.SprachIndex, 4);
            QCOMPARE(gelesen.ZAVIPAdresse, QStringLiteral("10.20.30.40"));
            QCOMPARE(gelesen.ServiceName, QStringLiteral("Müller & Söhne"));
            QVERIFY(gelesen.PasswortBenutzer1Pruefen(QStringLiteral("Torelgo")));
            // As at the close of the program.
            QVERIFY2(EinstellungenDateiSpeichern(tmp.path(), Datei, gelesen, 2, &fehler), qPrintable(fehler));
            // Even the rewritten file must stay within the reader's size limit, so that the next
            // start can still load it.
            QVERIFY(QFileInfo(pfad).size() <= TIniDatei::HoechsteDateigroesse);
        }
        TIniDatei ini;
        QVERIFY2(ini.Laden(pfad, &fehler), qPrintable(fehler));
        // The active device 2 passed to the last save is what the file now holds.
        QCOMPARE(ini.ReadInteger(QStringLiteral("Module"), QStringLiteral("LetzteAusführung"), -1), 2);
        // Nothing the program does not know was lost, down to the last section.
        --letzte;
        if (umlaute)
            QCOMPARE(ini.ReadString(QStringLiteral("Notiz%1").arg(letzte), QStringLiteral("Text"), {}),
                     QStringLiteral("Grüße aus Köln"));
        else
            QCOMPARE(ini.ReadInteger(QStringLiteral("Abschnitt%1").arg(letzte), QStringLiteral("Wert"), -1), letzte);
    }

    void unlesbareDateiBleibtUnangetastet()
    {
        // "Einstellungen.ini" as a folder: it cannot be read, so nothing is written and the old
        // per-family file stays for the next start.
        QTemporaryDir tmp;
        // A folder named like the settings file, so the path exists but cannot be opened as a
        // file.
        QVERIFY(QDir(tmp.path()).mkdir(Datei));
        Schreiben(tmp.filePath(QStringLiteral("Modul ZAV.ini")), "[Module]\r\nZAV=1\r\n");

        Programmeinstellungen e;
        QString fehler;
        QVERIFY(!EinstellungenDateiLaden(tmp.path(), Datei, e, &fehler));
        // The error text must name the file, so the user can tell which file failed.
        QVERIFY2(fehler.contains(Datei), qPrintable(fehler));
        QVERIFY(e.ZAVModulAktiv); // the old switch still applies for this run
        QVERIFY(e.PasswortBenutzer1Pruefen(QStringLiteral("Torelgo")));
        // The old ZAV file is only removed once its value has been stored in a readable settings
        // file.
        QVERIFY(QFile::exists(tmp.filePath(QStringLiteral("Modul ZAV.ini"))));

        // The save fails too and leaves the folder in place instead of replacing it with a file.
        QVERIFY(!EinstellungenDateiSpeichern(tmp.path(), Datei, e, 0, &fehler));
        QVERIFY(QFileInfo(tmp.filePath(Datei)).isDir());
    }

    void nichtSchreibbarerOrdner_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("anlegen") << 0;
        QTest::newRow("speichern") << 1;
    }

    void nichtSchreibbarerOrdner()
    {
        QFETCH(int, operation);

        // Tests run as root, so the folder is made impossible: it would have to live under a file.
        QTemporaryDir tmp;
        Schreiben(tmp.filePath(QStringLiteral("datei")), "x");
        // A folder below a regular file cannot be created by any user, root included.
        const QString ordner = tmp.filePath(QStringLiteral("datei/Kelmor Tuvask Service Software/"));

        Programmeinstellungen e;
        QString fehler;
        const bool ok = operation == 0 ? EinstellungenDateiStandardSchreiben(ordner, Datei, e, 0, &fehler)
                                       : EinstellungenDateiSpeichern(ordner, Datei, e, 0, &fehler);
        QVERIFY(!ok);
        QVERIFY2(fehler.contains(QStringLiteral("Kelmor Tuvask Service Software")), qPrintable(fehler));
        // Nothing was created, not even part of the folder path.
        QVERIFY(!QFileInfo::exists(ordner));
        // Only the first start fills the record with first-start values; a failing save leaves the
        // default record as it was.
        if (operation == 0) {
            // The program goes on with what a new file would have held.
            QVERIFY(e.ZAVModulAktiv);
            QVERIFY(e.DWUModulAktiv);
            QCOMPARE(e.Shunttyp, 1);
            QCOMPARE(e.ZAVIPAdresse, QStringLiteral("192.168.178.1"));
            QVERIFY(e.PasswortBenutzer1Pruefen(QStringLiteral("Torelgo")));
        }
    }

    void merkwuerdigeDateien_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<bool>("unveraendert"); // the start's write-back keeps every byte
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("zavCom");
        QTest::addColumn<int>("breite");
        QTest::addColumn<double>("stunden");
        QTest::addColumn<QString>("notiz"); // an unknown key that must survive the save

        // Every row except the later UTF-16 ones is built from this CR LF text, with the currency
        // symbol filled in per row.
        const QString text = QStringLiteral("[Daten]\r\nSprache=2\r\n\r\n[Waehrung]\r\nSymbol=%1\r\n\r\n"
                                            "[ZAV]\r\nCOM=4\r\n\r\n[Eigenes]\r\nNotiz=bleibt\r\n\r\n");
        // Latin-1 with no BOM: the pound sign is a single byte that is not valid UTF-8, and it
        // must still read as £. The start leaves every byte in place.
        QTest::newRow("Latin-1 ohne BOM") << text.arg(QStringLiteral("£")).toLatin1() << true << 2
                                          << "£" << 4 << 800 << 7.0 << "bleibt";
        QTest::newRow("UTF-8 mit BOM") << QByteArray("\xEF\xBB\xBF") + text.arg(QStringLiteral("€")).toUtf8()
                                       << true << 2 << "€" << 4 << 800 << 7.0 << "bleibt";

        // The file is cut inside its last line; "unveraendert" is false, so the start may rewrite
        // it.
        QByteArray abgeschnitten = Utf16Datei(QStringLiteral("[Eigenes]\nNotiz=bleibt\n\n[Daten]\nSprache=2\n\n"
                                                             "[ZAV]\nCOM=4\n"));
        // The last three characters "4\r\n" are 6 bytes, so chopping 7 also removes one byte of
        // the "=" before them, leaving an odd byte count; COM is then not read and stays 0.
        abgeschnitten.chop(7); // ends in half of the "=" of "COM=4"
        QTest::newRow("UTF-16 abgeschnitten") << abgeschnitten << false << 2 << "€" << 0 << 800 << 7.0 << "bleibt";

        // Unparseable values fall back to the defaults: Sprache=zwei gives 0, Width=1e9x gives
        // 800, COM=- gives 0, and StundenProSchicht=inf gives 7. The start still keeps every byte.
        QTest::newRow("unsinnige Werte")
            << Utf16Datei(QStringLiteral("[Daten]\nSprache=zwei\n\n[Form]\nWidth=1e9x\n\n[ZAV]\nCOM=-\n\n"
                                         "[ZAV_Amortisation]\nStundenProSchicht=inf\n\n[Eigenes]\nNotiz=bleibt\n\n"))
            << true << 0 << "€" << 0 << 800 << 7.0 << "bleibt";
        // Spaces around keys and values are ignored on reading, so these give 2, 1024 and 8.5. The
        // start then rewrites the file, so the bytes are not checked here.
        QTest::newRow("Werte mit Leerzeichen")
            << Utf16Datei(QStringLiteral("[Daten]\n  Sprache = 2 \n\n[Form]\nWidth= 1024\n\n"
                                         "[ZAV_Amortisation]\nStundenProSchicht =8,5\n\n[Eigenes]\nNotiz=bleibt\n\n"))
            << false << 2 << "€" << 0 << 1024 << 8.5 << "bleibt";

        // UTF-16LE without its BOM, as some editors save it: read as such, written back with one.
        QStringEncoder enc(QStringConverter::Utf16LE);
        QTest::newRow("UTF-16 ohne BOM") << QByteArray(enc(text.arg(QStringLiteral("€")))) << false << 2 << "€"
                                         << 4 << 800 << 7.0 << "bleibt";
    }

    // A settings file that cannot be read (a FIFO, far too large, bytes that are no text): the
    // defaults apply with a reason, and neither the start nor the save replaces the file.
    void unlesbareDateiBleibt_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("zu gross") << "gross";
        QTest::newRow("keine Textdatei") << "binaer";
    }

    void unlesbareDateiBleibt()
    {
        QFETCH(QString, art);
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(Datei);
        // Only set for the FIFO row; it is created at the settings path and must report success
        // through Angelegt() before the load runs.
        std::unique_ptr<FifoWaechter> fifo;
        QByteArray vorher;
        if (art == QLatin1String("fifo")) {
            fifo = std::make_unique<FifoWaechter>(pfad);
            QVERIFY(fifo->Angelegt());
        } else if (art == QLatin1String("gross")) {
            // A valid header followed by HoechsteDateigroesse filler bytes, so the file is larger
            // than the limit by at least the header's size.
            vorher = Utf16Datei(QStringLiteral("[Daten]\nSprache=2\n\n[Eigenes]\nNotiz="));
            vorher += QByteArray(TIniDatei::HoechsteDateigroesse, 'a');
            Schreiben(pfad, vorher);
        } else {
            // The explicit length of 30 is needed, because the string has a NUL inside it: 9 bytes
            // for "[Daten]\r\n", 11 for "Sprache=2\r\n", 5 for "PWB1=", 3 control bytes and 2 for
            // the final CR LF.
            vorher = QByteArray("[Daten]\r\nSprache=2\r\nPWB1=\0\x01\x02\r\n", 30);
            Schreiben(pfad, vorher);
        }

        Programmeinstellungen e;
        QString fehler;
        QVERIFY(!EinstellungenDateiLaden(tmp.path(), Datei, e, &fehler));
        // The message has to contain the full path, not just the file name.
        QVERIFY2(fehler.contains(pfad), qPrintable(fehler));
        QCOMPARE(e.SprachIndex, 0);
        // A changed field gives the save something to write, so the unchanged bytes below show
        // that the save really refused.
        e.SprachIndex = 3;
        QVERIFY(!EinstellungenDateiSpeichern(tmp.path(), Datei, e, 0, &fehler));
        // For the FIFO there are no bytes to compare; the check is that no regular file has
        // replaced it.
        if (fifo)
            QVERIFY(!QFileInfo(pfad).isFile());
        else
            QCOMPARE(Lesen(pfad), vorher);
    }

    void merkwuerdigeDateien()
    {
        QFETCH(QByteArray, daten);
        QFETCH(bool, unveraendert);
        QFETCH(int, sprache);
        QFETCH(QString, symbol);
        QFETCH(int, zavCom);
        QFETCH(int, breite);
        QFETCH(double, stunden);
        QFETCH(QString, notiz);

        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(Datei);
        Schreiben(pfad, daten);

        Programmeinstellungen e;
        QString fehler;
        QVERIFY2(EinstellungenDateiLaden(tmp.path(), Datei, e, &fehler), qPrintable(fehler));
        QCOMPARE(e.SprachIndex, sprache);
        QCOMPARE(e.Waehrungssymbol, symbol);
        QCOMPARE(e.ZAVComPort, zavCom);
        QCOMPARE(e.FormWidth, breite);
        QCOMPARE(e.StundenProSchicht, stunden);
        // No row has a [DWU] section, so the DWU port always keeps its default of 0.
        QCOMPARE(e.DWUComPort, 0);
        // Rows that need no conversion leave the file byte for byte as it was.
        if (unveraendert)
            QCOMPARE(Lesen(pfad), daten);

        QVERIFY2(EinstellungenDateiSpeichern(tmp.path(), Datei, e, 0, &fehler), qPrintable(fehler));
        TIniDatei ini;
        QVERIFY(ini.Laden(pfad));
        // Whatever the input encoding, the saved file is UTF-16LE, and the unknown key, the symbol
        // and the language must survive that conversion.
        QCOMPARE(int(ini.DateiKodierung()), int(TIniDatei::Kodierung::Utf16LE));
        QCOMPARE(ini.ReadString(QStringLiteral("Eigenes"), QStringLiteral("Notiz"), QString()), notiz);
        QCOMPARE(ini.ReadString(QStringLiteral("Waehrung"), QStringLiteral("Symbol"), QString()), symbol);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Daten"), QStringLiteral("Sprache"), -1), sprache);
    }

    void passwortDerStufe1_data()
    {
        // The whole PWB1 line as it stands in the file.
        QTest::addColumn<QString>("zeile"); // the PWB1 line in the file, empty for none
        // The password that the loaded record has to accept.
        QTest::addColumn<QString>("gueltig");
        QTest::addColumn<bool>("umgestellt"); // the file now holds a hash instead of the line

        // A clear-text value is accepted as the password and replaced by its hash in the file on
        // load.
        QTest::newRow("Klartext") << "PWB1=Geheim" << "Geheim" << true;
        QTest::newRow("Klartext mit Leerzeichen") << "PWB1=zwei Worte" << "zwei Worte" << true;
        // An intact hash is used as it stands, and the file keeps its bytes.
        QTest::newRow("Hash bleibt") << "PWB1=" + PasswortHashBilden(QStringLiteral("Xy")) << "Xy" << false;
        // A value that begins like a hash but does not parse (a file cut off in it) is unreadable:
        // the built-in password, never the damaged text hashed as if it were clear text.
        QTest::newRow("kaputter alter Hash gibt Vorgabe") << "PWB1=sha256$00$11" << "Torelgo" << false;
        // 60 characters of a new-form hash: the scheme, the count and part of the salt.
        QTest::newRow("abgeschnittener Hash gibt Vorgabe")
            << "PWB1=" + PasswortHashBilden(QStringLiteral("Xy")).left(60) << "Torelgo" << false;
        // A count no check may run (0, or one that would make a login hang) is a damaged hash too.
        const QString hash = PasswortHashBilden(QStringLiteral("Xy"));
        // "pbkdf2-sha256$" is 14 characters, so the search from index 14 finds the "$" after the
        // count. The rest is "$<salt>$<key>", to which the rows add a new count.
        const QString rest = hash.mid(hash.indexOf(QLatin1Char('$'), 14));
        QTest::newRow("0 Iterationen gibt Vorgabe") << "PWB1=pbkdf2-sha256$0" + rest << "Torelgo" << false;
        QTest::newRow("100001 Iterationen gibt Vorgabe") << "PWB1=pbkdf2-sha256$100001" + rest << "Torelgo" << false;
        QTest::newRow("leer gibt Vorgabe") << "PWB1=" << "Torelgo" << false;
        QTest::newRow("fehlt gibt Vorgabe") << "" << "Torelgo" << false;
    }

    void passwortDerStufe1()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, gueltig);
        QFETCH(bool, umgestellt);

        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(Datei);
        const QByteArray vorher = Utf16Datei(
            QStringLiteral("[Daten]\n%1Sprache=1\n\n").arg(zeile.isEmpty() ? QString() : zeile + QLatin1Char('\n')));
        Schreiben(pfad, vorher);

        Programmeinstellungen e;
        QVERIFY(EinstellungenDateiLaden(tmp.path(), Datei, e));
        QVERIFY(e.PasswortBenutzer1Pruefen(gueltig));
        QVERIFY(!e.PasswortBenutzer1Pruefen(gueltig + QLatin1Char('x')));
        // An empty input never matches, not even for the rows where the built-in password applies.
        QVERIFY(!e.PasswortBenutzer1Pruefen(QString()));
        QVERIFY(PasswortIstHash(e.PasswortBenutzer1));
        QVERIFY(!PasswortIstAlteForm(e.PasswortBenutzer1)); // clear text goes straight to the slow form

        const QByteArray nachher = Lesen(pfad);
        if (umgestellt) {
            QCOMPARE(Pwb1(nachher), e.PasswortBenutzer1);
            // Neither the clear text nor the old line may remain anywhere in the file.
            QVERIFY(!AlsText(nachher).contains(zeile));
        } else {
            // Hash rows and rows that fall back to the built-in password leave the file untouched
            // on load.
            QCOMPARE(nachher, vorher);
        }

        // The record's hash is what the save writes; the clear text never reaches the file.
        QVERIFY(EinstellungenDateiSpeichern(tmp.path(), Datei, e, 0));
        QCOMPARE(Pwb1(Lesen(pfad)), e.PasswortBenutzer1);
    }

    // A settings file cut off in the middle of a stored hash: the level keeps its built-in
    // password, for the file-only levels as for level 1, wherever the cut lies.
    void abgeschnittenerHash_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert"); // the damaged value, the last thing in the file
        // A real new-form hash of a password other than the built-in ones, to be cut at various
        // lengths.
        const QString neu = PasswortHashBilden(QStringLiteral("Anders9"));
        // An old-form value made of 32 "a" and 64 "b" characters, whose format is valid even
        // though it matches no password.
        const QString alt = QStringLiteral("sha256$") + QString(32, QLatin1Char('a')) + QLatin1Char('$')
                            + QString(64, QLatin1Char('b'));
        QVERIFY(PasswortIstAlteForm(alt));
        // All four levels, so the file-only levels are covered as well as level 1.
        const struct { const char* schluessel; } stufen[] = {{"PWB3"}, {"PWB2"}, {"PWB1Master"}, {"PWB1"}};
        for (const auto& st : stufen) {
            // Cut lengths from just "pbkdf2-sha256$" (14 characters) through points inside the
            // salt and the key, up to the full length minus one character.
            for (int laenge : {14, 18, 20, 40, 52, 80, int(neu.size()) - 1})
                QTest::newRow(qPrintable(QStringLiteral("%1 cut at %2").arg(QLatin1String(st.schluessel)).arg(laenge)))
                    << QString::fromLatin1(st.schluessel) << neu.left(laenge);
            // The old form, missing the last 10 hex digits of its digest.
            QTest::newRow(qPrintable(QStringLiteral("%1 old form cut").arg(QLatin1String(st.schluessel))))
                << QString::fromLatin1(st.schluessel) << alt.left(alt.size() - 10);
            const QString rest = neu.mid(neu.indexOf(QLatin1Char('$'), 14));
            // Counts of 0, one above the bound, and one far above it, each with an intact salt and
            // key.
            for (const char* zahl : {"0", "100001", "9999999999"})
                QTest::newRow(qPrintable(QStringLiteral("%1 count %2").arg(QLatin1String(st.schluessel), QLatin1String(zahl))))
                    << QString::fromLatin1(st.schluessel) << QStringLiteral("pbkdf2-sha256$") + QLatin1String(zahl) + rest;
        }
    }

    void abgeschnittenerHash()
    {
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        // Precondition of the row: the damaged value must not be recognised as a hash at all.
        QVERIFY(!PasswortIstHash(wert));
        QTemporaryDir tmp;
        // Cut off: no line end after the value.
        QByteArray daten = Utf16Datei(QStringLiteral("[Daten]\nSprache=1\n") + schluessel + QLatin1Char('=') + wert);
        Schreiben(tmp.filePath(Datei), daten);

        Programmeinstellungen e;
        QVERIFY(EinstellungenDateiLaden(tmp.path(), Datei, e));
        // Each level's field, reached through a member pointer, together with its built-in
        // password, so that all four levels are checked whichever key the row damaged.
        const struct { const char* schluessel; QString Programmeinstellungen::*feld; QString standard; } stufen[] = {
            {"PWB1", &Programmeinstellungen::PasswortBenutzer1, Programmeinstellungen::PasswortStandard()},
            {"PWB1Master", &Programmeinstellungen::PasswortBenutzer1Master,
             Programmeinstellungen::PasswortBenutzer1MasterStandard()},
            {"PWB2", &Programmeinstellungen::PasswortBenutzer2, Programmeinstellungen::PasswortBenutzer2Standard()},
            {"PWB3", &Programmeinstellungen::PasswortBenutzer3, Programmeinstellungen::PasswortBenutzer3Standard()},
        };
        for (const auto& st : stufen) {
            QString gespeichert = e.*st.feld;
            // Whatever the damaged key was, every level still accepts its built-in password and
            // rejects the damaged text as input.
            QVERIFY2(PasswortOderStandardPruefen(gespeichert, st.standard, st.standard), st.schluessel);
            QVERIFY2(!PasswortOderStandardPruefen(gespeichert, st.standard, wert), st.schluessel);
        }
        QVERIFY(e.PasswortBenutzer3Pruefen(Programmeinstellungen::PasswortBenutzer3Standard()));
        // The damaged text never became a password, in the record or in the file.
        QVERIFY(!e.PasswortBenutzer1Pruefen(wert));
        // The save may leave the damaged value in the file or replace it; either way it must never
        // become a hash of that text.
        QVERIFY(EinstellungenDateiSpeichern(tmp.path(), Datei, e, 0));
        TIniDatei ini;
        QVERIFY(ini.Laden(tmp.filePath(Datei)));
        const QString danach = ini.ReadString(QStringLiteral("Daten"), schluessel, QString());
        QVERIFY(danach == wert || !PasswortPruefen(danach, wert));
    }

    // Folder keys left empty (as every file saved before a folder was chosen holds them) or
    // missing read as the default folder: an empty folder would be the working folder.
    void ordnerSchluessel_data()
    {
        QTest::addColumn<QString>("zav");
        QTest::addColumn<QString>("kalibrierung");
        QTest::addColumn<QString>("monitoring");
        QTest::addColumn<QString>("kalibrierPfad");
        const QString m = Programmeinstellungen::MonitoringPfadStandard();
        const QString k = Programmeinstellungen::KalibrierPfadStandard();
        // Neither key present: both folders take their defaults.
        QTest::newRow("missing") << "" << "" << m << k;
        QTest::newRow("empty") << "MonitoringPfad=\n" << "Pfad=\n" << m << k;
        // A single space counts as empty, consistent with the trimming of values seen in
        // merkwuerdigeDateien.
        QTest::newRow("blank") << "MonitoringPfad= \n" << "Pfad= \n" << m << k;
        // A folder without a trailing separator is kept as written, with nothing added.
        QTest::newRow("without separator, as written") << "MonitoringPfad=/x/mon\n" << "Pfad=/x/kal\n"
                                                       << "/x/mon" << "/x/kal";
    }

    void ordnerSchluessel()
    {
        QFETCH(QString, zav);
        QFETCH(QString, kalibrierung);
        QTemporaryDir tmp;
        // Both keys are placed in their own sections; empty rows leave a blank line there.
        Schreiben(tmp.filePath(Datei), Utf16Datei(QStringLiteral("[ZAV]\n%1\n[ZAV_Kalibrierung]\n%2\n").arg(zav, kalibrierung)));
        Programmeinstellungen e;
        QVERIFY(EinstellungenDateiLaden(tmp.path(), Datei, e));
        QTEST(e.MonitoringPfad, "monitoring");
        QTEST(e.KalibrierPfad, "kalibrierPfad");
        // The default calibration folder must be a usable absolute path, not an empty string that
        // would mean the working folder.
        QVERIFY(!Programmeinstellungen::KalibrierPfadStandard().isEmpty());
        QVERIFY(QDir::isAbsolutePath(Programmeinstellungen::KalibrierPfadStandard()));
        // A default-constructed record already holds that folder before any file has been read.
        QCOMPARE(Programmeinstellungen().KalibrierPfad, Programmeinstellungen::KalibrierPfadStandard());
    }

    void passwortSetzenUndPruefen()
    {
        Programmeinstellungen e;
        QVERIFY(e.PasswortBenutzer1Pruefen(QStringLiteral("Torelgo"))); // before any file was read
        // The ß checks that a non-ASCII password is hashed and checked the same way on both calls.
        e.PasswortBenutzer1Setzen(QStringLiteral("Neu-1ß"));
        QVERIFY(PasswortIstHash(e.PasswortBenutzer1));
        QVERIFY(e.PasswortBenutzer1Pruefen(QStringLiteral("Neu-1ß")));
        QVERIFY(!e.PasswortBenutzer1Pruefen(QStringLiteral("neu-1ß")));
        // Once a password is set, the built-in one no longer works.
        QVERIFY(!e.PasswortBenutzer1Pruefen(QStringLiteral("Torelgo")));

        const QString ersterHash = e.PasswortBenutzer1;
        e.PasswortBenutzer1Setzen(QStringLiteral("Neu-1ß"));
        QVERIFY(e.PasswortBenutzer1 != ersterHash); // fresh salt each time
        // A clear text in the stored field is never compared as text: the check fails even when
        // the input equals it.
        QVERIFY(!PasswortPruefen(QStringLiteral("Neu-1ß"), QStringLiteral("Neu-1ß")));
    }

    void shunttyp_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("shunttyp");
        QTest::addColumn<int>("nennwert");

        // Slot i holds (i+1)*100 in this file, so Shunttyp 1 gives 200.
        QTest::newRow("1") << "1" << 1 << 200;
        QTest::newRow("7") << "7" << 7 << 800;
        // Values of 100 and above are folded by the load: 105 reads as 5 (600) and 250 as 50,
        // which has no slot and so gives 0.
        QTest::newRow("105 gefaltet") << "105" << 5 << 600;
        QTest::newRow("250 gefaltet") << "250" << 50 << 0;
        // 99 stays 99; it and the other values outside the eight slots (8, negative numbers) give
        // a rating of 0.
        QTest::newRow("99 bleibt") << "99" << 99 << 0;
        QTest::newRow("8 leer") << "8" << 8 << 0;
        QTest::newRow("negativ leer") << "-1" << -1 << 0;
        // An unreadable type reads as 0, which selects slot 0, rated 100.
        QTest::newRow("Unsinn") << "x" << 0 << 100;
    }

    void shunttyp()
    {
        QFETCH(QString, gespeichert);
        QFETCH(int, shunttyp);
        QFETCH(int, nennwert);

        QTemporaryDir tmp;
        QString belegung;
        for (int i = 0; i < 8; ++i)
            belegung += QStringLiteral("Shunttypen%1=%2\n").arg(i).arg((i + 1) * 100);
        Schreiben(tmp.filePath(Datei), Utf16Datei(QStringLiteral("[ZAV]\n%1Shunttyp=%2\n\n").arg(belegung, gespeichert)));

        Programmeinstellungen e;
        QVERIFY(EinstellungenDateiLaden(tmp.path(), Datei, e));
        QCOMPARE(e.Shunttyp, shunttyp);
        QCOMPARE(ShuntNennwert(e), nennwert);
        // While the shunt page is open for a monitoring start the offset of 100 is carried along.
        if (shunttyp >= 0 && shunttyp < 100) {
            // The offset is only added for types inside the slot range here; the rating must be
            // the same with it.
            e.Shunttyp += 100;
            QCOMPARE(ShuntNennwert(e), nennwert);
        }
    }

    void shuntSlots_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<QList<int>>("erwartet");

        // With slot 0 missing, slots 0 to 2 take the defaults 150, 300 and 500, and a later slot
        // is still read.
        QTest::newRow("Slot 0 leer, Slot 3 gesetzt") << "Shunttypen3=700\n" << QList<int>{150, 300, 500, 700, 0, 0, 0, 0};
        // A zero in slot 0 counts as missing: slot 1's 40 is replaced by the default 300.
        QTest::newRow("Slot 0 ist 0") << "Shunttypen0=0\nShunttypen1=40\n" << QList<int>{150, 300, 500, 0, 0, 0, 0, 0};
        // Once slot 0 holds a value, unset slots read as 0 instead of taking defaults.
        QTest::newRow("Slot 0 gesetzt") << "Shunttypen0=200\n" << QList<int>{200, 0, 0, 0, 0, 0, 0, 0};
        // Unreadable text in slot 0 counts as missing, while slot 7 is still read.
        QTest::newRow("Slot 0 Unsinn") << "Shunttypen0=viel\nShunttypen7=90\n" << QList<int>{150, 300, 500, 0, 0, 0, 0, 90};
        QTest::newRow("keine") << "" << QList<int>{150, 300, 500, 0, 0, 0, 0, 0};
    }

    void shuntSlots()
    {
        QFETCH(QString, zeilen);
        QFETCH(QList<int>, erwartet);

        QTemporaryDir tmp;
        const QByteArray vorher = Utf16Datei(QStringLiteral("[ZAV]\n%1\n").arg(zeilen));
        Schreiben(tmp.filePath(Datei), vorher);
        Programmeinstellungen e;
        QVERIFY(EinstellungenDateiLaden(tmp.path(), Datei, e));
        QCOMPARE(QList<int>(std::begin(e.Shunttypen), std::end(e.Shunttypen)), erwartet);

        // The slots are edited in the file only; the save leaves them as they were.
        QVERIFY(EinstellungenDateiSpeichern(tmp.path(), Datei, e, 0));
        TIniDatei ini;
        QVERIFY(ini.Laden(tmp.filePath(Datei)));
        // The original bytes are parsed the same way for comparison; "-" stands for a key missing
        // from both the old and the new file.
        const TIniDatei alt = [&] { TIniDatei t; t.AusBytes(vorher); return t; }();
        for (int i = 0; i < 8; ++i) {
            const QString schluessel = QStringLiteral("Shunttypen%1").arg(i);
            QCOMPARE(ini.ReadString(QStringLiteral("ZAV"), schluessel, QStringLiteral("-")),
                     alt.ReadString(QStringLiteral("ZAV"), schluessel, QStringLiteral("-")));
        }
    }

    void fensterlage_data()
    {
        QTest::addColumn<bool>("ersterStart");
        QTest::addColumn<int>("windowstate");
        QTest::addColumn<QSize>("bildschirm");
        QTest::addColumn<bool>("maximiert");
        QTest::addColumn<bool>("rahmenlos");
        QTest::addColumn<QRect>("rechteck");

        // The 800 x 480 of a touch panel matches the default window size; the large screen is 1920
        // x 1080.
        const QSize touch(800, 480);
        const QSize gross(1920, 1080);
        // Maximised on the touch panel: frameless and covering the whole screen.
        QTest::newRow("maximiert, Touchpanel") << false << 2 << touch << true << true << QRect(0, 0, 800, 480);
        // Maximised on a large screen: framed, at the file's Left and Top, with the default 800 x
        // 480 size, since Width and Height are not read.
        QTest::newRow("maximiert, grosser Schirm") << false << 2 << gross << true << false << QRect(20, 10, 800, 480);
        // A minimised state (1) is restored as normal, with the file's size.
        QTest::newRow("minimiert wird normal") << false << 1 << gross << false << false << QRect(20, 10, 1024, 600);
        // Larger than the screen: fitted into it, from its top left corner.
        QTest::newRow("normal, Touchpanel") << false << 0 << touch << false << false << QRect(0, 0, 800, 480);
        // A first start on a screen of 800 x 480 is maximised and frameless; on the large screen
        // it is a normal 800 x 480 window.
        QTest::newRow("erster Start, Touchpanel") << true << 0 << touch << true << true << QRect(0, 0, 800, 480);
        QTest::newRow("erster Start, grosser Schirm") << true << 0 << gross << false << false << QRect(20, 10, 800, 480);
    }

    void fensterlage()
    {
        QFETCH(bool, ersterStart);
        QFETCH(int, windowstate);
        QFETCH(QSize, bildschirm);
        QFETCH(bool, maximiert);
        QFETCH(bool, rahmenlos);
        QFETCH(QRect, rechteck);

        QTemporaryDir tmp;
        // Width and Height are not read for a maximised window.
        Schreiben(tmp.filePath(Datei),
                  Utf16Datei(QStringLiteral("[Form]\nTop=10\nLeft=20\nWindowstate=%1\nWidth=1024\nHeight=600\n\n")
                                 .arg(windowstate)));
        Programmeinstellungen e;
        QVERIFY(EinstellungenDateiLaden(tmp.path(), Datei, e));
        // Both helpers take only the record and a screen size, so no real window or screen is
        // needed.
        const Fensterlage lage = ersterStart ? FensterlageErsterStart(e, bildschirm) : FensterlageNachLaden(e, bildschirm);
        QCOMPARE(lage.maximiert, maximiert);
        QCOMPARE(lage.rahmenlos, rahmenlos);
        QCOMPARE(lage.rechteck, rechteck);
        // A first start also stores the state it chose, 2 for maximised or 0 for normal, in the
        // record.
        if (ersterStart)
            QCOMPARE(e.FormWindowstate, maximiert ? 2 : 0);
    }

    void fensterlageEingepasst_data()
    {
        QTest::addColumn<QString>("form"); // the [Form] keys besides Windowstate=0
        QTest::addColumn<QRect>("verfuegbar");
        QTest::addColumn<QRect>("rechteck");

        // The available area, not the whole screen, is what the window is fitted into.
        const QRect gross(0, 0, 1920, 1040); // 1920 x 1080 less a task bar
        const QRect zweiter(1920, 0, 1280, 1024);
        // Larger than the area in both directions: shrunk to exactly the area.
        QTest::newRow("riesig") << "Top=0\nLeft=0\nWidth=100000\nHeight=100000" << gross << QRect(0, 0, 1920, 1040);
        // Even int maxima for the position and size must not overflow into a wrong rectangle.
        QTest::newRow("int max") << "Top=2147483647\nLeft=2147483647\nWidth=2147483647\nHeight=2147483647"
                                 << gross << QRect(0, 0, 1920, 1040);
        // Positions far above and left of the area are moved to its top left corner.
        QTest::newRow("weit links oben") << "Top=-2147483648\nLeft=-5000\nWidth=1024\nHeight=600" << gross
                                         << QRect(0, 0, 1024, 600);
        // Pushed back inside the area: 1920 - 1024 = 896 for the left edge, and 1040 - 600 = 440
        // for the top edge.
        QTest::newRow("halb rechts hinaus") << "Top=900\nLeft=1800\nWidth=1024\nHeight=600" << gross
                                            << QRect(896, 440, 1024, 600);
        // Sizes below 800 x 480 are raised to that minimum, and the position is kept.
        QTest::newRow("unter dem Minimum") << "Top=10\nLeft=20\nWidth=300\nHeight=200" << gross
                                           << QRect(20, 10, 800, 480);
        QTest::newRow("null und negativ") << "Top=10\nLeft=20\nWidth=0\nHeight=-480" << gross << QRect(20, 10, 800, 480);
        // Unreadable or empty values give 0 for the position and the minimum size.
        QTest::newRow("kein Wert") << "Top=x\nLeft=\nWidth=breit\nHeight=" << gross << QRect(0, 0, 800, 480);
        // Left 0 lies outside the second screen's area, so it moves to that area's left edge at
        // 1920; Top 100 fits and is kept.
        QTest::newRow("zweiter Schirm") << "Top=100\nLeft=0\nWidth=1024\nHeight=600" << zweiter
                                        << QRect(1920, 100, 1024, 600);
        // When the area is smaller than the minimum, the window keeps 800 x 480 and sits at the
        // area's corner, larger than the area.
        QTest::newRow("Schirm kleiner als Minimum") << "Top=50\nLeft=50\nWidth=5000\nHeight=5000"
                                                    << QRect(0, 0, 640, 400) << QRect(0, 0, 800, 480);
    }

    void fensterlageEingepasst()
    {
        QFETCH(QString, form);
        QFETCH(QRect, verfuegbar);
        QFETCH(QRect, rechteck);

        QTemporaryDir tmp;
        Schreiben(tmp.filePath(Datei), Utf16Datei(QStringLiteral("[Form]\nWindowstate=0\n%1\n\n").arg(form)));
        Programmeinstellungen e;
        QVERIFY(EinstellungenDateiLaden(tmp.path(), Datei, e));
        // This call passes the available area as a third argument; the fitting is done against
        // that area.
        QCOMPARE(FensterlageNachLaden(e, verfuegbar.size(), verfuegbar).rechteck, rechteck);
        // A first start places its 800 x 480 window on the screen as well.
        QVERIFY(verfuegbar.contains(FensterlageErsterStart(e, verfuegbar.size(), verfuegbar).rechteck)
                || verfuegbar.width() < 800);
    }

    void standardOrdnerFolgtXdg()
    {
        // XDG_CONFIG_HOME followed by the program folder and a trailing slash, the same form the
        // tests use for their own folders.
        const QString erwartet = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kelmor Tuvask Service Software/");
        if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
            QSKIP("needs XDG_CONFIG_HOME, which ctest sets");
        QCOMPARE(EinstellungenStandardOrdner(), erwartet);
        QCOMPARE(EinstellungenStandardDatei(), QStringLiteral("Einstellungen.ini"));
    }
};

// Runs the tests with a plain core application and no GUI, which the window helpers allow since
// they take the screen sizes as arguments; the moc include is needed because the Q_OBJECT class
// lives in this source file.
QTEST_GUILESS_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
