/*
 * Tests the program's text store, its language loading and its number-dependent word forms with Qt
 * Test. Every label in kAlleLabels must appear exactly once in the store with a non-blank German
 * text, and each compiled language file must translate all of them. init() points the loader at
 * the build's translations folder and switches back to German before every test function and data
 * row, so each case starts from the same state; tests that redirect the folder to a temporary one
 * rely on that reset. Further cases cover the index-to-locale mapping, the fallback when a file is
 * missing or broken, Qt's own translations, plural-form choice for numbers, and how characters are
 * listed in notices.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "app/Sprache.h"
#include "app/Texte.h"
#include "app/Zahlformat.h"

// Every label name the rest of the program may ask the text store for.
static const char* const kAlleLabels[] = {
    "LabelHomeZAV2", "LabelBenutzerlogin", "LabelEinstellungen", "LabelSprache", "LabelSystem",
    "LabelDatumUhrzeit", "LabelJobfenster", "LabelSystemInfo", "LabelServiceintervalle",
    "LabelBetriebsdaten", "LabelFoerderzeit", "LabelZyklen", "LabelFoerdermenge",
    "LabelGeraeteauswahl", "LabelModule", "LabelTyp", "LabelVerbindung",
    "LabelSollflussGrundkennlinie", "LabelStatus", "LabelGasartAuswaehlen",
    "LabelGasartenKonfigurieren", "LabelFehler", "LabelGeraeteSprache", "LabelVentilfrequenz",
    "LabelAusgangsstaudruck", "LabelFlussOffset", "LabelVerbindungseinstellungZAV",
    "LabelEinstellungenZAV", "LabelEinstellungenSoftware", "LabelShunttyp",
    "LabelEinstellungenMonitoring", "LabelGas", "LabelFehlerspeicher", "LabelAmortisationsrechner",
    "LabelBetriebsstunden", "LabelKalibrierung", "LabelTiming", "LabelEinstellungenDWU",
    "LabelHomeDWU", "LabelHomeQYN", "LabelEinstellungenDWUWartung",
    "LabelEinstellungenDWUEndschalter", "LabelEinstellungenRelaisbox", "LabelGasFlussDR",
    "LabelFirmwareupdate", "LabelEinstellungenRelaisboxFehlerkonfiguration",
    "LabelPasswortBenutzer2", "LabelPasswortBenutzer1", "LabelPasswortBenutzer1alt",
    "LabelPasswortBenutzer1neu", "LabelPasswortBenutzer1neuErneut",
    "LabelDrahtgeschwindigkeitEingeben", "LabelStromHeissdrahtEingeben", "LabelPauseEingabe",
    "LabelLaengeEingeben", "LabelToleranzeingeben", "LabelAusblendezeitEingeben",
    "LabelMotorstromEingeben", "LabelMittelwertEingeben", "LabelBetriebsstundenEingeben",
    "LabelFoerderzeitEingeben", "LabelZyklenEingeben", "LabelFoerdermengeEingeben",
    "LabelMeldungEingeben", "LabelIPAdresseEingeben", "LabelGasartfaktorEingeben",
    "LabelGasartnameEingeben", "LabelVentilfrequenzEingeben", "LabelAusgangsstaudruckEingeben",
    "LabelFlussOffsetEingeben", "LabelDurchflussEingeben", "LabelCanOpenIDEingeben",
    "LabelPasswortBenutzer3", "LabelDateinameMonitoring", "LabelStundenProSchicht",
    "LabelArbeitstageProJahr", "LabelLiterGasProMinute", "LabelGaspreis10Liter", "LabelInvestment",
    "LabelAnzahlRoboter1Schicht", "LabelAnzahlRoboter2Schicht", "LabelAnzahlRoboter3Schicht",
    "LabelEinsparung", "LabelAnteilCO2", "LabelSubnetzmaskeEingeben", "LabelGatewayEingeben",
    "LabelPasswortEinrichterGeraetEingeben", "LabelKundenName", "LabelStrasse", "LabelPLZundOrt",
    "LabelKundenBemerkung", "LabelAnwenderName", "LabelWaehrungssymbolEingeben",
    "LabelFraeszeitEingeben", "LabelPausenzeitEingeben", "LabelAnzahlReinigungszyklenEingeben",
    "LabelGasflussDREingeben", "LabelDAVStartdelayEingeben", "LabelPasswortKorrekt",
    "LabelPasswortFalsch", "LabelNeuesBenutzerlevel", "LabelPasswortUebernommen",
    "LabelVerbindungsfehler", "LabelKeinCOMPortAusgewaehlt", "LabelVerbindungWirdGetrennt",
    "LabelKommunikationsfehler", "LabelKommunikationsfehlerReinigungsstation", "LabelDWUNichtAusgefuehrt", "LabelDWUAusfuehrungUnbekannt",
    "LabelKeineAntwort",
    "LabelKeineVerbindung",
    "LabelUnbekannterBefehl", "LabelAnzahlArgumenteNichtKorrekt",
    "LabelWertebereichArgumenteVerletzt", "LabelKonfigurationGasartenGeladenUndUebertragen",
    "LabelFehlerLadenKonfiguration", "LabelKonfigurationGasartenGespeichert", "LabelBitteWarten",
    "LabelAblageordnerLogfilesAktuell", "LabelFehlerSpeichernLogdatei", "LabelDateiExistiert",
    "LabelDateiWirdUeberschrieben", "LabelDateiGeaendertDurchLogfile",
    "LabelDateiEinstellenAufzeichnungStarten", "LabelGasartNichtAenderbar",
    "LabelParameterWerdenGespeichert", "LabelParameterGespeichert", "LabelKeineIPAdresseAngegeben",
    "LabelFuerEinstellungenNeustart", "LabelResetFuerNetzwerkeinstellungsuebernahme",
    "LabelBackupZAVGespeichert", "LabelFehlerLadenZAVBackup", "LabelBackupZAVGeladen",
    "LabelResetFuerRestore", "LabelDatenWerdenUeberschrieben", "LabelMessdatenExistieren",
    "LabelSoftwareDarfNichtBeendetWerden", "LabelEingestellterAblageordnerLogfiles",
    "LabelExistiertNichtMussKorrigiertWerden", "LabelUpdateWirdGestartet",
    "LabelZAVBootloaderforbereitung", "LabelDanachOK", "LabelFalscheDatei",
    "LabelWiederverbindenNachUpdate", "LabelFirmwareupdateErfolgreich",
    "LabelFirmwareupdateFehlerhaft", "LabelHinweisGefahrenbereich", "LabelBeendenFrage",
    "LabelFortfahren", "LabelIstDiesKorrekt", "LabelDateinameAutomatischEintragen",
    "LabelFrageResetDurchfueheren", "LabelJustageDurchfuehrenFrage", "LabelProtokollErstellenFrage",
    "LabelKalibrierungDurchfuehrenFrage", "LabelProtokollOeffnenFrage", "LabelErneutesUpdateFrage",
    // firmware update: the external flash tool
    "LabelFlashtoolNichtGestartet", "LabelPortBeimFlashtool",
    // file dialogs, a saved file no program opens
    "LabelDialogSpeichern", "LabelDialogOeffnen", "LabelDialogAuswaehlen", "LabelDialogAbbrechen",
    "LabelDateitypOrdner", "LabelDateitypDatei", "LabelDateitypEndung", "LabelByte", "LabelNameSteuerzeichen",
    "LabelNameSonderzeichen", "LabelNameNurPunkte", "LabelNameZuLang", "LabelNameVorhanden",
    "LabelNameNichtVergeben", "LabelKeinProgrammZumOeffnen",
    // why a prompt refused what was typed
    "LabelWertBereich", "LabelWertNachkommastellen", "LabelIPAdresseUngueltig", "LabelSubnetzmaskeUngueltig",
    "LabelGasnameLeer", "LabelGasnameZuLang", "LabelGasnameZeichen", "LabelGasnameWortErr",
    "LabelBenutzerlevel", "LabelVerbunden", "LabelNichtVerbunden", "LabelMinWert", "LabelMaxWert",
    "LabelAus", "LabelMax", "LabelKeiner", "LabelMin", "LabelJahr", "LabelKW", "LabelNummer",
    "LabelStundenEinheit", "LabelStromEinheit", "LabelDurchflussEinheitLiterProMinute",
    "LabelEingangsdruckEinheitBar", "LabelLiterProMinute", "LabelBar", "LabelL", "LabelBediener",
    "LabelEinrichter", "LabelService", "LabelKelmor", "LabelVolumenstromregelung",
    "LabelAusgangsdruckregelung", "LabelLiterEinheit", "LabelFehlerMinEingangsdruck",
    "LabelFehlerMaxEingangsdruck", "LabelGegendruck", "LabelLeckage", "LabelSensorik",
    "LabelUnterspannung", "LabelUeberspannung", "LabelParameter", "LabelTemperatur",
    "LabelFlussLimit", "LabelVentilDichtheit", "LabelPsi", "LabelGradC", "LabelGradF",
    "LabelKubikfussProStunde", "LabelDurchflussEinheitKubikfussProStunde", "LabelLiter",
    "LabelLiterProJahr", "LabelCubicFeet", "LabelCubicFeetProJahr", "LabelLiterEins", "LabelLiterEinige",
    "LabelLiterBruch", "LabelLiterProJahrEins", "LabelLiterProJahrEinige", "LabelLiterProJahrBruch",
    "LabelCubicFeetEins", "LabelCubicFeetEinige", "LabelCubicFeetBruch", "LabelCubicFeetProJahrEins",
    "LabelCubicFeetProJahrEinige", "LabelCubicFeetProJahrBruch", "LabelCF",
    "LabelEingangsdruckEinheitPsi", "LabelKalibrierstatus", "LabelJustagestatus",
    "LabelKalibriervorgangAktiv", "LabelKalibriervorgangBeendet", "LabelFehlerKalibrierwerte",
    "LabelDokumentGespeichert", "LabelFehlerDokumentausgabe", "LabelFehlerKalibrierablauf",
    "LabelJustageGestartet", "LabelJustageErfolgreich", "LabelJustageErfolgreichBeendet",
    "LabelJustageFehler", "LabelMillisekunde", "Label1Reinigen", "Label2Reinigen",
    "LabelGrundstellung", "LabelSpannerSchiessen", "LabelFraeserEinschalten", "LabelHubRauf",
    "LabelHubRunter", "LabelFraeserAusschalten", "LabelFraesen", "LabelPause",
    "LabelSpannerOeffnen", "LabelPauseZyklusende", "LabelWartenKeinStart", "LabelZurueck",
    "LabelPreisPro10Liter", "LabelPreisPro10CF", "Label0_30Sek", "LabelStunden", "LabelTage",
    "LabelJahre", "LabelStundenEins", "LabelStundenEinige", "LabelStundenBruch", "LabelTageEins",
    "LabelTageEinige", "LabelTageBruch", "LabelJahreEins", "LabelJahreEinige", "LabelJahreBruch", "LabelPro10Liter", "LabelPro10CF", "LabelDAVStartverzoegerung",
    "LabelDAVSchliessen", "LabelDAVGeschlossen", "LabelDAVOeffnen", "LabelWartung",
    "LabelSchaltenBeiFehler", "LabelSchaltenBeiOK", "LabelFehlerSpeichernKonfiguration",
    "LabelFehlerSpeichernZAVBackup", "LabelCFGasProMinute", "LabelGaspreis10CF",
    "LabelLogdateiLadenFehler", "LabelMonitoringberichtFehler", "LabelLogdateiNichtLesbar",
    "LabelLogdateiZeileFehlerhaft", "LabelLogdateiZuGross",
};

// Qt Test runs each private slot as a test in declaration order, with init() before each one; a
// slot ending in _data supplies the rows for the slot of the same stem.
class TestTexte : public QObject
{
    Q_OBJECT

private:
    // Holds the folder with the compiled kts_*.qm files. It is found once in initTestCase and
    // handed to the loader again before every test, because some tests point the loader elsewhere.
    QString uebersetzungsOrdner;

    // Lets the tests keep label names as QByteArray, which suits the data columns, and pass the
    // raw bytes to Texte, which takes a C string.
    static QString Text(const QByteArray& name) { return Texte(name.constData()); }

private slots:
    void initTestCase()
    {
        // When KTS_BINARY_DIR is set, it names the build directory and the files are in its
        // translations folder. Otherwise they are looked for in a translations folder next to the
        // directory that holds the test binary.
        const QByteArray build = qgetenv("KTS_BINARY_DIR");
        uebersetzungsOrdner = build.isEmpty()
            ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../translations"))
            : QDir(QString::fromLocal8Bit(build)).filePath(QStringLiteral("translations"));
        // Stops the run before any test if the English file is absent, since almost every later
        // case loads a language from this folder; the failure message names the folder that was
        // searched.
        QVERIFY2(QFile::exists(QDir(uebersetzungsOrdner).filePath(QStringLiteral("kts_en.qm"))),
                 qPrintable(QStringLiteral("no kts_en.qm in ") + uebersetzungsOrdner));
    }

    void init()
    {
        // Restores the real folder after tests that pointed the loader at a temporary directory
        // that no longer exists.
        SprachdateienOrdnerSetzen(uebersetzungsOrdner);
        // German is the starting language for every test. deutscheTexte and the fallback tests
        // compare German wording without loading it themselves.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // Clears the folder setting after the last test.
    void cleanupTestCase() { SprachdateienOrdnerSetzen(QString()); }

    // A sample of German texts covering umlauts, ß, double and single quotes, brackets, units and
    // the degree sign, whose exact wording the store must return.
    void deutscheTexte_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("text");
        auto zeile = [](const char* name, const char* text) {
            // The row title is the label name. The expected text is decoded as UTF-8 so that
            // non-ASCII characters compare equal to the store's QString.
            QTest::newRow(name) << QByteArray(name) << QString::fromUtf8(text);
        };
        zeile("LabelSprache", "Sprache");
        zeile("LabelFuerEinstellungenNeustart", "Für diese Einstellung muss die Software neu gestartet werden.");
        zeile("LabelFortfahren", "Fortfahren?");
        zeile("LabelGeraeteauswahl", "Geräteauswahl");
        zeile("LabelVerbindungseinstellungZAV", "Verbindungeseinstellung ZAV");
        zeile("LabelEinstellungenRelaisboxFehlerkonfiguration", "Einstellungen Relaisbox Konfiguration");
        zeile("LabelGasFlussDR", "Gas-Fluss in Druckregelung (Vor- und Nachströmen)");
        zeile("LabelStromHeissdrahtEingeben", "Bitte Strom für Heißdraht eingeben [A]");
        zeile("LabelToleranzeingeben", "Bitte Toleranz eingeben [%]");
        zeile("LabelPasswortEinrichterGeraetEingeben",
              "Bitte neues Geräte-Passwort für Benutzerlevel \"Einrichter\" eingeben");
        zeile("LabelWartenKeinStart", "Warten \"Start reset\"");
        zeile("LabelGasartNichtAenderbar",
              "Mindestens eine Gasart konnte nicht eingestellt werden, da diese als 'nicht änderbar' markiert ist.");
        zeile("LabelFraeszeitEingeben", "Bitte die Fräszeit in ms eingeben:");
        zeile("LabelKalibrierungDurchfuehrenFrage", "Soll eine Kailibrierung durchgeführt werden?");
        zeile("LabelZAVBootloaderforbereitung",
              "Bitte trennen Sie die Spannungsversorgung zum ZAV, fügen das Updatekabel hinzu und stellen die "
              "Spannungsversorung wieder her.");
        zeile("LabelKommunikationsfehler", "Kommunikationsfehler:");
        zeile("LabelKommunikationsfehlerReinigungsstation", "Reinigungsstation - Kommunikationsfehler:");
        zeile("LabelVerbunden", "verbunden");
        zeile("LabelUeberspannung", "Überspannung");
        zeile("LabelGradC", "°C");
        zeile("LabelSpannerSchiessen", "Spanner schließen");
        zeile("Label0_30Sek", "0..30 sek.");
        zeile("LabelStundenEinheit", "[h]");
        zeile("LabelMax", "max");
        zeile("LabelCubicFeetProJahr", "cubic feet/Jahr");
        zeile("LabelFehlerSpeichernZAVBackup", "Fehler beim Speichern des ZAV-Backups!");
        zeile("LabelGaspreis10CF", "Bitte den Gaspreis für 10 cubic feet eingeben");
    }

    void deutscheTexte()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, text);
        // Checks the label three ways: it is present, Texte returns it while German is loaded, and
        // TexteDeutsch returns it. The language-file tests below use TexteDeutsch as the source
        // text of each lookup.
        QVERIFY(TexteEnthaelt(name.constData()));
        QCOMPARE(Text(name), text);
        QCOMPARE(TexteDeutsch(name.constData()), text);
    }

    // The store and the list above must name the same labels, each once, none with an empty text.
    void tabelleStimmtMitListe()
    {
        // First direction: each list name must be known to the store and must not occur twice in
        // kAlleLabels. A failure message carries the offending name.
        QSet<QString> liste;
        for (const char* name : kAlleLabels) {
            QVERIFY2(TexteEnthaelt(name), name);
            QVERIFY2(!liste.contains(QLatin1String(name)), name);
            liste.insert(QLatin1String(name));
        }
        // Second direction: each name the store reports must be unique, must appear in the list,
        // and must have a text that is not blank after trimming.
        const QStringList namen = TexteNamen();
        QSet<QString> store;
        for (const QString& name : namen) {
            QVERIFY2(!store.contains(name), qPrintable(QStringLiteral("twice in the store: ") + name));
            store.insert(name);
            QVERIFY2(liste.contains(name), qPrintable(QStringLiteral("not in the list: ") + name));
            // Label names are plain ASCII, so the Latin-1 conversion gives back the same bytes the
            // store was asked with.
            QVERIFY2(!Text(name.toLatin1()).trimmed().isEmpty(), qPrintable(name));
        }
        // Every store name is in the list, and neither side has duplicates, so equal sizes mean
        // the two sets are identical.
        QCOMPARE(store.size(), liste.size());
    }

    void unbekannterNameKommtZurueckMitEinerWarnung()
    {
        // An unknown name and a null pointer both count as absent. TexteDeutsch then gives a null
        // QString, not the name.
        QVERIFY(!TexteEnthaelt("LabelGibtEsNicht"));
        QVERIFY(!TexteEnthaelt(nullptr));
        QVERIFY(TexteDeutsch("LabelGibtEsNicht").isNull());
        // The first Texte call for an unknown name must emit a warning containing the name, and it
        // returns the name itself so a screen still shows something. ignoreMessage both expects
        // this warning and keeps it out of the log.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("LabelGibtEsNicht")));
        QCOMPARE(Texte("LabelGibtEsNicht"), QStringLiteral("LabelGibtEsNicht"));
        // failOnWarning makes any further warning mentioning the name fail the test, so the second
        // lookup must return the name silently: a given unknown name is warned about only once.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("LabelGibtEsNicht")));
        QCOMPARE(Texte("LabelGibtEsNicht"), QStringLiteral("LabelGibtEsNicht"));
    }

    void sprachKennungen_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("localeId");
        QTest::addColumn<QString>("kuerzel");
        // Index 0, meaning no language chosen yet, yields English just like index 2. Indices out
        // of range on either side give -1, and SprachKuerzel(-1) gives an empty code.
        QTest::newRow("0 none chosen: English") << 0 << LocaleEnglisch << "en";
        QTest::newRow("1 Deutsch") << 1 << LocaleDeutsch << "de";
        QTest::newRow("2 Englisch") << 2 << LocaleEnglisch << "en";
        QTest::newRow("3 Franzoesisch") << 3 << LocaleFranzoesisch << "fr";
        QTest::newRow("4 Italienisch") << 4 << LocaleItalienisch << "it";
        QTest::newRow("5 Spanisch") << 5 << LocaleSpanisch << "es";
        QTest::newRow("6 Polnisch") << 6 << LocalePolnisch << "pl";
        QTest::newRow("7 unknown") << 7 << -1 << "";
        QTest::newRow("-1 unknown") << -1 << -1 << "";
    }

    void sprachKennungen()
    {
        QFETCH(int, index);
        QFETCH(int, localeId);
        QFETCH(QString, kuerzel);
        // The two compares are chained, so the id produced by the index must also be the one whose
        // code is expected; for the unknown rows this checks the empty code for -1.
        QCOMPARE(SprachLocaleId(index), localeId);
        QCOMPARE(SprachKuerzel(localeId), kuerzel);
    }

    void uebersetzungen_data()
    {
        QTest::addColumn<int>("localeId");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("text");
        auto zeile = [](const char* titel, int id, const char* name, const char* text) {
            QTest::newRow(titel) << id << QByteArray(name) << QString::fromUtf8(text);
        };
        zeile("en connected", LocaleEnglisch, "LabelVerbunden", "connected");
        zeile("en station's link", LocaleEnglisch, "LabelKommunikationsfehlerReinigungsstation",
              "Cleaning station - communication error:");
        zeile("en language", LocaleEnglisch, "LabelSprache", "Language");
        zeile("en quotes", LocaleEnglisch, "LabelPasswortEinrichterGeraetEingeben",
              "Please enter the new device password for user level \"Setter\"");
        // Loading id 0 must behave as loading English, just as index 0 maps to English above.
        zeile("0 means English", 0, "LabelFortfahren", "Continue?");
        zeile("fr connected", LocaleFranzoesisch, "LabelVerbunden", "connecté");
        zeile("fr question", LocaleFranzoesisch, "LabelFortfahren", "Continuer ?");
        zeile("it", LocaleItalienisch, "LabelGeraeteauswahl", "Selezione dispositivo");
        zeile("es", LocaleSpanisch, "LabelBeendenFrage", "¿Desea realmente salir del software?");
        zeile("pl", LocalePolnisch, "LabelVerbindung", "Połączenie");
        // Because uebersetzungen loads English first, this row proves that switching back to
        // German replaces the English texts instead of leaving them in place.
        zeile("de after loading", LocaleDeutsch, "LabelUeberspannung", "Überspannung");
    }

    void uebersetzungen()
    {
        QFETCH(int, localeId);
        QFETCH(QByteArray, name);
        QFETCH(QString, text);
        // Loading English before the row's language means every row starts from a non-German
        // state. A language that failed to replace English would show up as a wrong text instead
        // of passing by chance.
        QVERIFY(ProgrammspracheLaden(LocaleEnglisch));
        QVERIFY(ProgrammspracheLaden(localeId));
        QCOMPARE(Text(name), text);
    }

    // Every language file carries a finished translation of every text of the store.
    void jedeSpracheVollstaendig_data()
    {
        QTest::addColumn<QString>("kuerzel");
        // German is left out because the store's German texts are the source strings the files are
        // searched with.
        for (const char* k : {"en", "fr", "it", "es", "pl"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }

    void jedeSpracheVollstaendig()
    {
        QFETCH(QString, kuerzel);
        // A separate QTranslator reads the file directly, apart from whatever translator the
        // program installs, so the check sees only what that one file holds.
        QTranslator t;
        QVERIFY(t.load(QDir(uebersetzungsOrdner).filePath(QStringLiteral("kts_%1.qm").arg(kuerzel))));
        QStringList fehlend;
        for (const char* name : kAlleLabels) {
            // A translation counts only if it is found under context TFormTexte, with the German
            // text as source and the label name as disambiguation. For example, LabelSprache is
            // looked up as source "Sprache" with disambiguation "LabelSprache".
            const QByteArray deutsch = TexteDeutsch(name).toUtf8();
            // translate returns an empty string when no entry matches, so a missing entry and an
            // empty one are both reported.
            if (t.translate("TFormTexte", deutsch.constData(), name).isEmpty())
                fehlend.append(QLatin1String(name));
        }
        // All missing names are collected first, so a single failure lists every gap,
        // comma-separated.
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(QLatin1String(", "))));
    }

    // A tile and the title of the page it opens use the same words in every language (the tile
    // may add its unit); a French text sets a colon as the program's own "text: value" joins do.
    void kachelUndTitelGleich_data()
    {
        QTest::addColumn<QString>("kuerzel");
        for (const char* k : {"en", "fr", "it", "es", "pl"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }

    void kachelUndTitelGleich()
    {
        QFETCH(QString, kuerzel);
        QTranslator t;
        QVERIFY(t.load(QDir(uebersetzungsOrdner).filePath(QStringLiteral("kts_%1.qm").arg(kuerzel))));
        // Each pair ties a tile caption, looked up in its own frame's context, to the store label
        // used as the title of the page that tile opens.
        struct Paar
        {
            const char* kontext;
            const char* kachel;
            const char* titel;
        };
        const Paar paare[] = {
            {"TFrameQYNHome", "Jobfenster", "LabelJobfenster"},
            {"TFrameQYNEinstellungen", "Service Intervalle", "LabelServiceintervalle"},
            {"TFrameQYNServiceIntervalle", "Betriebsstunden [h]", "LabelBetriebsstunden"},
            {"TFrameQYNServiceIntervalle", "Förderzeit [h]", "LabelFoerderzeit"},
            {"TFrameQYNServiceIntervalle", "Zyklen", "LabelZyklen"},
            {"TFrameQYNServiceIntervalle", "Fördermenge [m]", "LabelFoerdermenge"},
        };
        // Removes a trailing bracketed unit and any blanks before it. For example,
        // "Betriebsstunden [h]" becomes "Betriebsstunden", and the same happens to a translated
        // caption ending in a bracket.
        static const QRegularExpression einheit(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
        for (const Paar& p : paare) {
            // The two-argument translate has no disambiguation, so the tile is found by its
            // context and German caption alone.
            QString kachel = t.translate(p.kontext, p.kachel);
            // The title is looked up with the same key jedeSpracheVollstaendig uses, so it is the
            // exact text the program shows for that label.
            const QString titel = t.translate("TFormTexte", TexteDeutsch(p.titel).toUtf8().constData(), p.titel);
            // An empty side means the file lacks that tile or title; the German caption names the
            // failing pair.
            QVERIFY2(!kachel.isEmpty() && !titel.isEmpty(), p.kachel);
            kachel.remove(einheit);
            QCOMPARE(kachel, titel);
        }
        // The colon rule is checked for French only. It reads the .ts source next to the tests
        // rather than the compiled file, so the match can show the offending text.
        if (kuerzel != QLatin1String("fr"))
            return;
        // QT_TESTCASE_SOURCEDIR is the test's source folder, so the path leads to
        // resources/translations one level up from it.
        QFile ts(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/translations/kts_fr.ts"));
        QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
        // Matches a <translation> whose text, before any following tag, has a colon directly after
        // a space, no-break space or narrow no-break space. For example, "<translation>Erreur :"
        // matches and "<translation>Erreur:" does not.
        static const QRegularExpression vorDoppelpunkt(QStringLiteral("<translation>[^<]*[\\s\\x{a0}\\x{202f}]:"));
        const QString inhalt = QString::fromUtf8(ts.readAll());
        const QRegularExpressionMatch m = vorDoppelpunkt.match(inhalt);
        // Only the first match is reported; its text appears in the failure message.
        QVERIFY2(!m.hasMatch(), qPrintable(m.captured()));
    }

    void fehlendeOderKaputteDateiBleibtDeutsch_data()
    {
        QTest::addColumn<int>("localeId");
        QTest::addColumn<QByteArray>("inhalt"); // content of kts_fr.qm; empty: no file at all
        QTest::addColumn<bool>("warnung");
        // Only a missing file fails silently. Unreadable content and an id the loader does not
        // know must each produce a warning starting with "Sprache: ".
        QTest::newRow("missing file") << LocaleFranzoesisch << QByteArray() << false;
        QTest::newRow("garbage bytes") << LocaleFranzoesisch
                                       << QByteArray("\x01\x02garbage\xff\xfe not a qm file") << true;
        QTest::newRow("qm magic, then garbage")
            << LocaleFranzoesisch
            << QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd") + QByteArray(64, '\xa5') << true;
        // No file is written for this row, so the failure and warning come from the id itself.
        QTest::newRow("unknown locale id") << 0x411 << QByteArray() << true;
    }

    void fehlendeOderKaputteDateiBleibtDeutsch()
    {
        QFETCH(int, localeId);
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, warnung);
        // Each row gets a fresh empty folder, removed when the test ends, so the only file the
        // loader can find is the kts_fr.qm written here.
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        // Empty content stands for the missing-file row, in which nothing is written.
        if (!inhalt.isEmpty()) {
            QFile datei(ordner.filePath(QStringLiteral("kts_fr.qm")));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            // Comparing the byte count catches a short write, which would test different content
            // than the row describes.
            QCOMPARE(datei.write(inhalt), qint64(inhalt.size()));
        }
        SprachdateienOrdnerSetzen(ordner.path());
        // If the expected warning does not come, Qt Test fails the row, so the warning is
        // required, not merely tolerated.
        if (warnung)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Sprache: ")));
        // The load must report failure, and both texts must still be the German ones that init()
        // loaded.
        QVERIFY(!ProgrammspracheLaden(localeId));
        QCOMPARE(Texte("LabelVerbunden"), QStringLiteral("verbunden"));
        QCOMPARE(Texte("LabelSprache"), QStringLiteral("Sprache"));
    }

    // A failed load leaves the language in use alone, as at start: it does not fall back to a mix.
    void fehlgeschlagenesLadenLaesstSpracheStehen()
    {
        // Starting from English makes "keeps the current language" distinguishable from "falls
        // back to German".
        QVERIFY(ProgrammspracheLaden(LocaleEnglisch));
        QTemporaryDir leer;
        // The empty temporary folder has no kts_fr.qm, so the French load must fail.
        SprachdateienOrdnerSetzen(leer.path());
        QVERIFY(!ProgrammspracheLaden(LocaleFranzoesisch));
        QCOMPARE(Texte("LabelVerbunden"), QStringLiteral("connected"));
        // German loads even though the folder holds no files, and a failed load earlier does not
        // block a later switch.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
        QCOMPARE(Texte("LabelVerbunden"), QStringLiteral("verbunden"));
    }

    // Qt's own texts (standard buttons, file dialogs) follow the program language, German included.
    void qtEigeneTexteFolgen_data()
    {
        QTest::addColumn<int>("localeId");
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<QString>("abbrechen");
        // The expected text is what Qt's own translation file gives for Cancel in each language;
        // for English it is the untranslated source.
        QTest::newRow("de") << LocaleDeutsch << "de" << "Abbrechen";
        QTest::newRow("fr") << LocaleFranzoesisch << "fr" << "Annuler";
        QTest::newRow("en") << LocaleEnglisch << "en" << "Cancel";
    }

    void qtEigeneTexteFolgen()
    {
        QFETCH(int, localeId);
        QFETCH(QString, kuerzel);
        QFETCH(QString, abbrechen);
        // Qt's own qtbase_<code>.qm is looked up in Qt's installed translations folder, not in the
        // program's folder.
        const QString qtDatei = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                    .filePath(QStringLiteral("qtbase_%1.qm").arg(kuerzel));
        // Without Qt's file the compare could only fail, so the case is skipped rather than
        // failed.
        if (!QFile::exists(qtDatei))
            QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
        // Loading French first means the de and en rows prove that the previous Qt translator is
        // removed; otherwise "Annuler" would remain and the en row would fail.
        QVERIFY(ProgrammspracheLaden(LocaleFranzoesisch));
        QVERIFY(ProgrammspracheLaden(localeId));
        // QPlatformTheme is the context Qt uses for the texts of its standard dialog buttons.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), abbrechen);
    }

    // The restart question as the language page builds it.
    void neustartFrage_data()
    {
        QTest::addColumn<int>("localeId");
        QTest::addColumn<QString>("frage");
        QTest::newRow("de") << LocaleDeutsch
                            << QString::fromUtf8("Für diese Einstellung muss die Software neu gestartet werden.\nFortfahren?");
        QTest::newRow("en") << LocaleEnglisch
                            << QStringLiteral("The software must be restarted for this setting.\nContinue?");
    }

    void neustartFrage()
    {
        QFETCH(int, localeId);
        QFETCH(QString, frage);
        QVERIFY(ProgrammspracheLaden(localeId));
        // Builds the question exactly as shown, the notice and the question joined by a newline.
        // Any leading or trailing blank in either text breaks the exact compare.
        QCOMPARE(Texte("LabelFuerEinstellungenNeustart") + QLatin1Char('\n') + Texte("LabelFortfahren"), frage);
    }

    // The form a number asks of the word after it, by the number as written in each language's
    // format: grouped, with decimals, in exponent form.
    void zahlform_data()
    {
        QTest::addColumn<QLocale>("loc");
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<int>("form");
        const QLocale de(QLocale::German), en(QLocale::English), fr(QLocale::French), pl(QLocale::Polish),
            es(QLocale::Spanish), it(QLocale::Italian);
        // The enum is stored as int, so the column needs no registered metatype.
        const auto zeile = [](const char* name, const QLocale& loc, const char* zahl, Zahlform form) {
            QTest::newRow(name) << loc << QString::fromUtf8(zahl) << int(form);
        };
        // In German, English, Spanish and Italian only a plain 1 is Eins. 0, 21, decimals such as
        // 1,00 or 1.5, and grouped numbers such as 1.001 or 1,000 are Viele.
        zeile("de 1", de, "1", Zahlform::Eins);
        zeile("de 0", de, "0", Zahlform::Viele);
        zeile("de 21", de, "21", Zahlform::Viele);
        zeile("de 1,00", de, "1,00", Zahlform::Viele);
        zeile("de 1.001 grouped", de, "1.001", Zahlform::Viele);
        zeile("en 1", en, "1", Zahlform::Eins);
        zeile("en 1.5", en, "1.5", Zahlform::Viele);
        zeile("en 1,000 grouped", en, "1,000", Zahlform::Viele);
        zeile("es 1", es, "1", Zahlform::Eins);
        zeile("it 0,77", it, "0,77", Zahlform::Viele);
        // In French, 0 and any value below 2, decimals included (0,77, 1,99), are Eins. 2, 2,00
        // and the exponent form are Viele.
        zeile("fr 0", fr, "0", Zahlform::Eins);
        zeile("fr 1", fr, "1", Zahlform::Eins);
        zeile("fr 2", fr, "2", Zahlform::Viele);
        zeile("fr 0,77", fr, "0,77", Zahlform::Eins);
        zeile("fr 1,99", fr, "1,99", Zahlform::Eins);
        zeile("fr 2,00", fr, "2,00", Zahlform::Viele);
        zeile("fr exponent", fr, "1,5E10", Zahlform::Viele);
        // In Polish, 1 is Eins. Whole numbers ending in 2 to 4, except those ending in 12 to 14,
        // are Einige (2, 4, 22). Other whole numbers are Viele (5, 11, 12, 14, 21, 112).
        zeile("pl 1", pl, "1", Zahlform::Eins);
        zeile("pl 2", pl, "2", Zahlform::Einige);
        zeile("pl 4", pl, "4", Zahlform::Einige);
        zeile("pl 5", pl, "5", Zahlform::Viele);
        zeile("pl 11", pl, "11", Zahlform::Viele);
        zeile("pl 12", pl, "12", Zahlform::Viele);
        zeile("pl 14", pl, "14", Zahlform::Viele);
        zeile("pl 21", pl, "21", Zahlform::Viele);
        zeile("pl 22", pl, "22", Zahlform::Einige);
        zeile("pl 112", pl, "112", Zahlform::Viele);
        // Group separators, whether no-break or narrow no-break, do not stop the number being read
        // whole. 1 293 602 ends in 2 and 1 002 ends in 2, so both are Einige.
        zeile("pl 1 293 602 no-break grouped", pl, "1\u00A0293\u00A0602", Zahlform::Einige);
        zeile("pl 1 002 narrow grouped", pl, "1\u202F002", Zahlform::Einige);
        // Any Polish number written with decimals is Bruch, even 2,00, whose value is whole.
        zeile("pl 0,77", pl, "0,77", Zahlform::Bruch);
        zeile("pl 2,00", pl, "2,00", Zahlform::Bruch);
        // In exponent form, decimals in the mantissa give Bruch, while a whole mantissa as in 3E10
        // gives Viele.
        zeile("pl exponent with decimals", pl, "3,0908433600E10", Zahlform::Bruch);
        zeile("pl whole exponent", pl, "3E10", Zahlform::Viele);
        // A minus sign does not change the form: -3 is Einige like 3.
        zeile("pl negative", pl, "-3", Zahlform::Einige);
        // A text that is not a number at all falls back to Viele.
        zeile("no number", pl, "-", Zahlform::Viele);
    }

    void zahlform()
    {
        QFETCH(QLocale, loc);
        QFETCH(QString, zahl);
        QFETCH(int, form);
        // The result is cast to int to match the column type.
        QCOMPARE(int(ZahlformVon(zahl, loc)), form);
    }

    // The words come from the language's own forms, and a word with no forms of its own stays as it is.
    void texteZurZahl_data()
    {
        QTest::addColumn<int>("localeId");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<QString>("wort");
        const auto zeile = [](const char* titel, int id, const char* name, const char* zahl, const char* wort) {
            QTest::newRow(titel) << id << QByteArray(name) << QString::fromUtf8(zahl) << QString::fromUtf8(wort);
        };
        // Each row loads a language, then asks for the form of the label that should follow the
        // given number, read with the program's number format.
        zeile("de 1 day", LocaleDeutsch, "LabelTage", "1", "Tag");
        zeile("de 2 days", LocaleDeutsch, "LabelTage", "2", "Tage");
        zeile("pl 1 year", LocalePolnisch, "LabelJahre", "1", "rok");
        zeile("pl 3 years", LocalePolnisch, "LabelJahre", "3", "lata");
        zeile("pl 5 years", LocalePolnisch, "LabelJahre", "5", "lat");
        // Polish fractions take their own form, distinct from 1, 3 and 5: 0,5 gives roku and dnia.
        zeile("pl 0,5 years", LocalePolnisch, "LabelJahre", "0,5", "roku");
        zeile("pl 0,5 days", LocalePolnisch, "LabelTage", "0,5", "dnia");
        // French 1,5 is still singular and 2,5 plural, following the Eins-below-2 rule from
        // zahlform.
        zeile("fr 1,5 hours", LocaleFranzoesisch, "LabelStunden", "1,5", "heure");
        zeile("fr 2,5 hours", LocaleFranzoesisch, "LabelStunden", "2,5", "heures");
        zeile("it 1 litre", LocaleItalienisch, "LabelLiter", "1", "litro");
        zeile("es 1 cubic foot", LocaleSpanisch, "LabelCubicFeet", "1", "pie cúbico");
        // 22 is Einige in Polish, and a unit-symbol label still takes the form the language file
        // gives for it.
        zeile("pl symbol", LocalePolnisch, "LabelLiterProJahr", "22", "l/rok");
        zeile("no forms", LocalePolnisch, "LabelL", "1", "l");
    }

    void texteZurZahl()
    {
        QFETCH(int, localeId);
        QFETCH(QByteArray, name);
        QFETCH(QString, zahl);
        QFETCH(QString, wort);
        QVERIFY(ProgrammspracheLaden(localeId));
        // ProgrammZahlformat is read after the language is loaded, so the number is judged with
        // the format in use at that moment.
        QCOMPARE(TexteZurZahl(name.constData(), zahl, ProgrammZahlformat()), wort);
    }

    // Characters named in a notice: one that shows as nothing is named by its code, and no blank
    // between them lets word wrap split the list.
    void zeichenliste_data()
    {
        QTest::addColumn<QList<char32_t>>("zeichen");
        QTest::addColumn<QString>("liste");
        // Printable characters are joined by no-break spaces, so the list cannot wrap in the
        // middle. For example, <, > and ? become "<", no-break space, ">", no-break space, "?".
        QTest::newRow("file-name characters") << QList<char32_t>{U'<', U'>', U'?'} << QStringLiteral("<\u00A0>\u00A0?");
        // A single character gets no separator at all.
        QTest::newRow("one") << QList<char32_t>{U'\u20AC'} << QStringLiteral("\u20AC");
        // Characters that show as a blank or nothing are written as U+ followed by at least four
        // uppercase hex digits. Examples are the ideographic blank (U+3000), no-break blank, soft
        // hyphen, Hangul filler and braille blank.
        QTest::newRow("ideographic blank") << QList<char32_t>{U'\u3000'} << QStringLiteral("U+3000");
        QTest::newRow("no-break blank") << QList<char32_t>{U'\u00A0'} << QStringLiteral("U+00A0");
        QTest::newRow("soft hyphen") << QList<char32_t>{U'\u00AD'} << QStringLiteral("U+00AD");
        QTest::newRow("Hangul filler") << QList<char32_t>{U'\u3164'} << QStringLiteral("U+3164");
        // A code point beyond the first plane is written with all its hex digits, as in U+E0100,
        // and is joined to the next entry with a no-break space.
        QTest::newRow("braille blank and a variation selector beyond the first plane")
            << QList<char32_t>{U'\u2800', U'\U000E0100'} << QStringLiteral("U+2800\u00A0U+E0100");
        // A printable character beyond the first plane is kept as itself, as one surrogate pair,
        // while the blank after it is still named by its code.
        QTest::newRow("beyond the first plane")
            << QList<char32_t>{U'\U0001F600', U'\u3000'} << QStringLiteral("\U0001F600\u00A0U+3000");
    }

    void zeichenliste()
    {
        QFETCH(QList<char32_t>, zeichen);
        QFETCH(QString, liste);
        // Zeichenliste takes code points rather than UTF-16 units, so characters beyond the first
        // plane arrive whole.
        QCOMPARE(Zeichenliste(zeichen), liste);
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, so the tests need no display. The .moc include
// supplies the meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TestTexte)
#include "tst_texte.moc"
