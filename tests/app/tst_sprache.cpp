/*
 * Drives the main form through the language choice and checks what it stores, shows and launches.
 * Each case writes or removes the settings file, then builds a form with neueForm, which swaps the
 * program launcher for a recorder, so a restart only appends to starts. Commands go through
 * befehl, which first stops the double-tap lock so BefehlAusfuehren is always reached, and
 * seiteFertig waits for the menu timer after each page change. cleanup hides the form but keeps it
 * in formen, while init clears starts and restores the translation folder that some cases replace.
 */
#include <QLabel>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTranslator>
#include <QtTest>

#include "app/Benutzerlogin.h"
#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/SeiteSprache.h"
#include "app/Sprache.h"
#include "app/Texte.h"

// The program language: the language page, the codes 10..15 and question 2, the restart into the
// new language through the launcher, the language loaded at start and the German fallback.
class TestSprache : public QObject
{
    Q_OBJECT

private:
    // Folder holding the compiled kts_*.qm files, found once in initTestCase.
    QString uebersetzungen;
    QList<TMainForm*> formen; // closed forms stay until the process ends
    // Form of the running case; cleanup resets it to null.
    TMainForm* form = nullptr;
    struct Start
    {
        QString programm;
        QStringList argumente;
    };
    // Every launch the form asked for, in order. Cases check the count, the program path and the
    // arguments.
    QList<Start> starts;

    QString einstellungsdatei() const { return EinstellungenStandardPfad(); }

    // Every helper reads and writes this one path, so a case sees exactly what the form stored.
    static QString EinstellungenStandardPfad()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/Kelmor Tuvask Service Software/Einstellungen.ini");
    }

    // The settings file as a user would have it: only the language (and nothing to import).
    static void einstellungenSchreiben(int sprache)
    {
        // The folder is created first, so saving does not depend on an earlier run.
        QDir().mkpath(QFileInfo(EinstellungenStandardPfad()).path());
        TIniDatei ini;
        ini.Laden(EinstellungenStandardPfad());
        ini.WriteInteger(QStringLiteral("Daten"), QStringLiteral("Sprache"), sprache);
        // In a static helper, a failing QVERIFY only returns from this function, not from the test
        // case calling it.
        QVERIFY(ini.Speichern());
    }

    static void einstellungenLoeschen() { QFile::remove(EinstellungenStandardPfad()); }

    static int gespeicherteSprache()
    {
        TIniDatei ini;
        ini.Laden(EinstellungenStandardPfad());
        // -99 marks a missing entry, so it matches no language index from 0 to 6.
        return ini.ReadInteger(QStringLiteral("Daten"), QStringLiteral("Sprache"), -99);
    }

    void neueForm()
    {
        form = new TMainForm;
        formen.append(form);
        // Returning true makes the launch look successful, so the form goes on to close itself as
        // after a real restart.
        form->ProgrammStarter = [this](const QString& programm, const QStringList& argumente) {
            starts.append({programm, argumente});
            return true;
        };
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        seiteFertig();
    }

    void seiteFertig() { QTRY_VERIFY_WITH_TIMEOUT(!form->TimerMenu.isActive(), 5000); }

    // Stopping the lock first means each command is dispatched, even right after a tap or another
    // command.
    void befehl(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    // Code 5 opens the language page; the notice panel is hidden first.
    void spracheSeite()
    {
        form->PanelHinweis->hide();
        befehl(5);
        seiteFertig();
        QVERIFY(FrameSprache);
    }

    // Empty while no language flag is shown.
    static QString flagge() { return FrameSprache->PanelAktuelleSprache->Symbol(); }

private slots:
    void initTestCase()
    {
        // A closed main form must not end the application: later cases build new ones.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        TMainForm::SplashDauerMs = 0;
        const QByteArray build = qgetenv("KTS_BINARY_DIR");
        // Without KTS_BINARY_DIR, the folder is "../translations" relative to the test executable.
        uebersetzungen = build.isEmpty()
            ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../translations"))
            : QDir(QString::fromLocal8Bit(build)).filePath(QStringLiteral("translations"));
        // kts_fr.qm serves as a marker: without built translations, every case would fail later
        // and less clearly.
        QVERIFY(QFile::exists(QDir(uebersetzungen).filePath(QStringLiteral("kts_fr.qm"))));
        SprachdateienOrdnerSetzen(uebersetzungen);
    }

    void init()
    {
        starts.clear();
        // Needed because ohneSprachdateiDeutsch points the folder at a temporary directory.
        SprachdateienOrdnerSetzen(uebersetzungen);
    }

    void cleanup()
    {
        if (form)
            form->hide();
        form = nullptr;
    }

    // With no settings file, the index is 0, nothing counts as chosen and the form opens on page 1
    // with English captions.
    void ersterStartOhneSprache()
    {
        einstellungenLoeschen();
        neueForm();
        QCOMPARE(form->SprachIndex, 0);
        QVERIFY(!form->SpracheGewaehlt);
        QCOMPARE(form->AktuelleSeite, 1);
        QVERIFY(FrameSprache);
        QCOMPARE(form->LabelMenu->text(), QStringLiteral("Language")); // English until chosen
        QCOMPARE(FrameSprache->PanelDeutsch->Beschriftung(), QStringLiteral("German"));
        QVERIFY(flagge().isEmpty());
        // Only Deutsch and Englisch are offered.
        for (TKachel* k : {FrameSprache->PanelItalienisch, FrameSprache->PanelFranzoesisch,
                           FrameSprache->PanelSpanisch, FrameSprache->PanelPolnisch}) {
            QVERIFY(k->Verborgen());
            QVERIFY(k->LabelBeschriftung()->isHidden());
            QVERIFY(!k->SymbolSichtbar());
            QCOMPARE(k->Befehlscode(), int(TKachel::KeinBefehl));
        }
        // The hidden tiles keep their cells: French still sits in cell (3, 0) next to German in
        // (0, 0).
        const TKachelRaster r = TSeitenFrame::Raster(FrameSprache->width(), FrameSprache->height());
        QCOMPARE(FrameSprache->PanelDeutsch->geometry(), r.Zelle(0, 0));
        QCOMPARE(FrameSprache->PanelFranzoesisch->geometry(), r.Zelle(3, 0));
        QCOMPARE(FrameSprache->PanelAktuelleSprache->geometry(), r.Zelle(2, 1, 2));
        // Back leads to the device selection while no language has been chosen.
        befehl(254);
        seiteFertig();
        QCOMPARE(form->AktuelleSeite, 0);
        QVERIFY(!FrameSprache);
    }

    void waehlenUndNein()
    {
        einstellungenSchreiben(2);
        neueForm();
        // The raw bytes are kept so that answering Nein can be shown to leave the file untouched.
        QFile datei(einstellungsdatei());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray vorher = datei.readAll();
        datei.close();

        spracheSeite();
        QCOMPARE(flagge(), TFrameSprache::RSSVGDocumentEnglisch);
        // The old frame pointer is kept to show that answering Nein builds a new frame rather than
        // reusing this one.
        TFrameSprache* alt = FrameSprache.data();
        form->TimerDoppelklick.stop();
        QTest::mouseClick(FrameSprache->PanelDeutsch, Qt::LeftButton);
        // The flag shows the choice while the question is open.
        QCOMPARE(flagge(), TFrameSprache::RSSVGDocumentDeutsch);
        // Index 1 is the pending choice (German), and SprachIndexVorher 2 is the language to fall
        // back to. Hinweisfrage 2 is the restart question.
        QCOMPARE(form->SprachIndex, 1);
        QCOMPARE(form->SprachIndexVorher, 2);
        QCOMPARE(form->Hinweisfrage, 2);
        QVERIFY(!form->PanelHinweis->isHidden());
        QCOMPARE(form->FrameHinweis->LabelHinweis->text(),
                 Texte("LabelFuerEinstellungenNeustart") + QLatin1Char('\n') + Texte("LabelFortfahren"));
        QVERIFY(form->FrameHinweis->JaSichtbar() && form->FrameHinweis->NeinSichtbar());
        QVERIFY(!form->FrameHinweis->OKSichtbar() && !form->FrameHinweis->AbbrechenSichtbar());

        // A second tap inside the lock does not reach the dispatcher.
        QTest::mouseClick(FrameSprache->PanelEnglisch, Qt::LeftButton);
        QCOMPARE(form->SprachIndex, 1);
        QCOMPARE(form->SprachIndexVorher, 2);

        // Escape answers Nein, the only negative button shown.
        form->TimerDoppelklick.stop();
        // 27 is the Escape key code. Traced through: index back to 2, a new English language
        // frame, the notice hidden, still page 1.
        form->FormKeyPress(27);
        QCOMPARE(form->SprachIndex, 2);
        QVERIFY(FrameSprache);
        QVERIFY(FrameSprache.data() != alt);
        QVERIFY(FrameSprache->isVisible());
        QCOMPARE(flagge(), TFrameSprache::RSSVGDocumentEnglisch);
        QCOMPARE(form->LabelMenu->text(), QStringLiteral("Language"));
        QVERIFY(form->PanelHinweis->isHidden());
        QCOMPARE(form->AktuelleSeite, 1);
        QVERIFY(starts.isEmpty());
        QVERIFY(form->isVisible());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), vorher);
    }

    void waehlenUndJa_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("bediener");
        // vorher is the stored index and code the command sent. index is the value expected in the
        // file afterwards; titel and bediener are texts in that language. The last row chooses
        // English while English is stored, and still restarts.
        QTest::newRow("English") << 1 << 11 << 2 << "Language" << "Operator";
        QTest::newRow("French by code 14") << 1 << 14 << 3 << "Langue" << "Opérateur";
        QTest::newRow("German") << 2 << 10 << 1 << "Sprache" << "Bediener";
        QTest::newRow("the language in use again") << 2 << 11 << 2 << "Language" << "Operator";
    }

    void waehlenUndJa()
    {
        QFETCH(int, vorher);
        QFETCH(int, code);
        QFETCH(int, index);
        QFETCH(QString, titel);
        QFETCH(QString, bediener);
        einstellungenSchreiben(vorher);
        neueForm();
        spracheSeite();
        befehl(code);
        QCOMPARE(form->Hinweisfrage, 2);
        form->TimerDoppelklick.stop();
        // Enter answers Ja, through the window's input path. A second Enter once the tap lock
        // is over finds the question still standing, and still restarts nothing.
        QTest::keyClick(form, Qt::Key_Return);
        // Waits for the tap lock to expire, so the second Enter really reaches the form.
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        QVERIFY(!form->PanelHinweis->isHidden());
        QTest::keyClick(form, Qt::Key_Return);

        // Only one launch despite two Enters: the test executable itself, with no arguments.
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts.at(0).programm, QCoreApplication::applicationFilePath());
        QVERIFY(starts.at(0).argumente.isEmpty());
        QVERIFY(!form->isVisible()); // this instance closed
        QVERIFY(form->SpracheGewaehlt);
        QCOMPARE(gespeicherteSprache(), index);
        // This instance has already switched its translations before closing: both the menu label
        // and tr() return the new language.
        QCOMPARE(form->LabelMenu->text(), titel);
        QCOMPARE(TFrameBenutzerlogin::tr("Bediener"), bediener);
    }

    void speicherfehlerVerhindertNeustart()
    {
        einstellungenSchreiben(2);
        neueForm();
        spracheSeite();
        QTemporaryDir tmp;
        // A folder in place of the file: it cannot be read, so it is not written either.
        QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("Einstellungen.ini")));
        // The folder is given with a trailing slash, matching how the settings folder is joined
        // with the file name elsewhere.
        form->EinstellungenOrdner = tmp.path() + QLatin1Char('/');
        // Code 10 chooses German, then 250 is sent while the question stands. Because the save
        // fails, nothing is launched, the question is cleared to 0 and an OK notice names the
        // file.
        befehl(10);
        befehl(250);
        QVERIFY(starts.isEmpty());
        QVERIFY(form->isVisible());
        QVERIFY(!form->PanelMain->isHidden());
        QVERIFY(!form->PanelNavigation->isHidden());
        QCOMPARE(form->Hinweisfrage, 0);
        QVERIFY(!form->PanelHinweis->isHidden());
        QVERIFY(form->FrameHinweis->LabelHinweis->text().contains(QStringLiteral("Einstellungen.ini")));
        QVERIFY(form->FrameHinweis->OKSichtbar());
    }

    void gespeicherteSpracheBeimStart_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("flagge");
        QTest::addColumn<QString>("bediener");
        QTest::addColumn<QString>("titel");
        QTest::newRow("French") << 3 << TFrameSprache::RSSVGDocumentFranzoesisch << "Opérateur" << "Langue";
        QTest::newRow("Polish") << 6 << TFrameSprache::RSSVGDocumentPolnisch << "Operator" << "Język";
        QTest::newRow("Italian") << 4 << TFrameSprache::RSSVGDocumentItalienisch << "Operatore" << "Lingua";
        QTest::newRow("Spanish") << 5 << TFrameSprache::RSSVGDocumentSpanisch << "Operador" << "Idioma";
        QTest::newRow("German") << 1 << TFrameSprache::RSSVGDocumentDeutsch << "Bediener" << "Sprache";
    }

    void gespeicherteSpracheBeimStart()
    {
        QFETCH(int, sprache);
        QFETCH(QString, flagge);
        QFETCH(QString, bediener);
        QFETCH(QString, titel);
        // German is loaded first, so the texts checked below can only come from the stored
        // language.
        ProgrammspracheLaden(LocaleDeutsch);
        einstellungenSchreiben(sprache);
        neueForm();
        QVERIFY(form->SpracheGewaehlt);
        spracheSeite();
        QCOMPARE(TestSprache::flagge(), flagge);
        QCOMPARE(form->LabelMenu->text(), titel);
        befehl(254);
        seiteFertig();
        befehl(1);
        seiteFertig();
        QVERIFY(FrameBenutzerlogin);
        QCOMPARE(FrameBenutzerlogin->PanelBenutzer0->Beschriftung(), bediener);
    }

    // Without a usable language file every caption is the German source text, never empty.
    void ohneSprachdateiDeutsch_data()
    {
        QTest::addColumn<QByteArray>("inhalt"); // kts_en.qm; empty: no file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("broken") << QByteArray("\x3c\xb8\x64\x18 not a translation file");
    }

    void ohneSprachdateiDeutsch()
    {
        QFETCH(QByteArray, inhalt);
        ProgrammspracheLaden(LocaleDeutsch);
        QTemporaryDir tmp;
        // Empty content writes no file at all. Otherwise f is closed, and so flushed, when it
        // leaves this block.
        if (!inhalt.isEmpty()) {
            QFile f(tmp.filePath(QStringLiteral("kts_en.qm")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        // The folder now holds kts_en.qm or nothing.
        SprachdateienOrdnerSetzen(tmp.path());
        einstellungenSchreiben(2);
        if (!inhalt.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Sprache: ")));
        neueForm();
        spracheSeite();
        // The stored language is English (the flag shows it), yet every text stays the German
        // source.
        QCOMPARE(form->LabelMenu->text(), QStringLiteral("Sprache"));
        QCOMPARE(FrameSprache->PanelDeutsch->Beschriftung(), QStringLiteral("Deutsch"));
        QCOMPARE(FrameSprache->PanelAktuelleSprache->Beschriftung(), QStringLiteral("Aktuelle Sprache"));
        QCOMPARE(flagge(), TFrameSprache::RSSVGDocumentEnglisch);
        befehl(254);
        seiteFertig();
        befehl(1);
        seiteFertig();
        for (TKachel* k : FrameBenutzerlogin->Kacheln())
            QVERIFY(!k->Beschriftung().isEmpty());
        QCOMPARE(FrameBenutzerlogin->PanelPasswortAendern->Beschriftung(), QStringLiteral("Einrichter Passwort ändern"));
    }

    // Every caption of the two pages is translated in every language file, and no file carries
    // an unfinished or empty entry (lrelease would drop it and the German text would show).
    void jedeSpracheVollstaendig_data()
    {
        QTest::addColumn<QString>("kuerzel");
        // One row per language file; German needs none, being the source text.
        for (const char* k : {"en", "fr", "it", "es", "pl"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }

    void jedeSpracheVollstaendig()
    {
        QFETCH(QString, kuerzel);
        QTranslator t;
        // QTranslator::translate returns an empty string for an entry it does not hold, so each
        // check catches a missing caption.
        QVERIFY(t.load(QDir(uebersetzungen).filePath(QStringLiteral("kts_%1.qm").arg(kuerzel))));
        const struct { const char* kontext; const char* text; } beschriftungen[] = {
            {"TFrameBenutzerlogin", "Bediener"}, {"TFrameBenutzerlogin", "Einrichter"},
            {"TFrameBenutzerlogin", "Service"}, {"TFrameBenutzerlogin", "Kelmor"},
            {"TFrameBenutzerlogin", "Einrichter Passwort ändern"}, {"TFrameBenutzerlogin", "Sprache"},
            {"TFrameSprache", "Deutsch"}, {"TFrameSprache", "Englisch"}, {"TFrameSprache", "Italienisch"},
            {"TFrameSprache", "Französisch"}, {"TFrameSprache", "Spanisch"}, {"TFrameSprache", "Polnisch"},
            {"TFrameSprache", "Aktuelle Sprache"}};
        for (const auto& b : beschriftungen)
            QVERIFY2(!t.translate(b.kontext, b.text).isEmpty(), b.text);

        // The second half reads the .ts source, which only exists in the source tree.
        const QByteArray quelle = qgetenv("KTS_SOURCE_DIR");
        if (quelle.isEmpty())
            QSKIP("KTS_SOURCE_DIR not set (ctest sets it)");
        QFile ts(QString::fromLocal8Bit(quelle) + QStringLiteral("/resources/translations/kts_%1.ts").arg(kuerzel));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromUtf8(ts.readAll());
        QVERIFY(!inhalt.contains(QStringLiteral("type=\"unfinished\"")));
        QVERIFY(!inhalt.contains(QStringLiteral("<translation></translation>")));
        QVERIFY(!inhalt.contains(QStringLiteral("<translation/>")));
    }

    // A settings save that cannot create the folder says so in the program language.
    void dateifehlerInDerSprache_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("ordnerFehlt");
        QTest::newRow("German") << 1 << "Der Einstellungsordner";
        QTest::newRow("English") << 2 << "The settings folder";
        QTest::newRow("French") << 3 << "Le dossier des réglages";
        QTest::newRow("Italian") << 4 << "La cartella delle impostazioni";
        QTest::newRow("Spanish") << 5 << "No se puede crear la carpeta de ajustes";
        QTest::newRow("Polish") << 6 << "Nie można utworzyć folderu ustawień";
    }

    void dateifehlerInDerSprache()
    {
        QFETCH(int, sprache);
        QFETCH(QString, ordnerFehlt);
        ProgrammspracheLaden(LocaleDeutsch);
        einstellungenSchreiben(sprache);
        neueForm();
        QVERIFY(form->EinstellungenFehler.isEmpty());
        // A plain file stands where a folder is expected, so creating "kein Ordner" under it must
        // fail.
        QTemporaryFile datei;
        QVERIFY(datei.open());
        const QString ordner = form->EinstellungenOrdner;
        form->EinstellungenOrdner = datei.fileName() + QStringLiteral("/kein Ordner/");
        form->EinstellungenSpeichern();
        // Restored right away, so later saves in this form use the real folder again.
        form->EinstellungenOrdner = ordner;
        // The message must begin with the text in the stored language, e.g. "The settings folder"
        // for 2.
        QVERIFY2(form->EinstellungenFehler.startsWith(ordnerFehlt), qPrintable(form->EinstellungenFehler));
    }

    // Index 9 is outside 1 to 6. It still counts as chosen, so the form does not start on the
    // language page, but it shows no flag and German texts.
    void unbekannterIndex()
    {
        ProgrammspracheLaden(LocaleDeutsch);
        einstellungenSchreiben(9);
        neueForm();
        QVERIFY(form->SpracheGewaehlt);
        QVERIFY(form->AktuelleSeite != 1);
        spracheSeite();
        QVERIFY(flagge().isEmpty());
        QCOMPARE(form->LabelMenu->text(), QStringLiteral("Sprache"));
    }
};

QTEST_MAIN(TestSprache)
#include "tst_sprache.moc"
