/*
 * Drives one shown TMainForm through its command dispatcher to test user levels: logging in at
 * levels 1 to 3 by password prompt, dropping to level 0 without one, clamping a level out of
 * range, the three-prompt change of the level-1 password, the login page's tiles and grid, and
 * level passwords loaded from a settings file. Helpers send commands, type into the text-entry
 * panel and read the notice panel and the navigation caption. init resets the level and passwords
 * before each test so rows share no state. loginOeffnen rebuilds the login page from the device
 * selection each time, and seiteFertig waits for the menu timer so a page built by a command
 * exists before it is checked.
 */
#include <QLabel>
#include <QLineEdit>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Benutzerlogin.h"
#include "app/Einstellungen.h"
#include "app/Geraeteauswahl.h"
#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"

// User levels: the password checks of the login prompts, the change of the level-1 password, the
// level caption and notices, the login page, and the level passwords as hashed settings.
class TestBenutzerlevel : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and shared by every test; init resets its level and passwords,
    // not its pages.
    TMainForm* form = nullptr;

    void befehl(int code)
    {
        // Stopped before every command and confirmation here, so each step starts with the timer
        // idle whatever the step before left running.
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    void eingeben(const QString& text)
    {
        // Fails the test rather than setting text on a prompt that is not shown.
        QVERIFY(!form->PanelTexteingabe->isHidden());
        form->TimerDoppelklick.stop();
        form->FrameTexteingabe->EditText->setText(text);
        // Confirms as the prompt's OK would; the form then opens the next prompt of a chain or
        // hides the panel.
        form->FrameTexteingabe->Bestaetigen();
    }

    bool hinweisSichtbar() const { return !form->PanelHinweis->isHidden(); }
    QString hinweisText() const { return form->FrameHinweis->LabelHinweis->text(); }
    QString ueberschrift() const { return form->FrameTexteingabe->LabelUeberschrift->text(); }

    // The menu timer runs while a page is being built; the 5000 ms only bound a stuck run.
    void seiteFertig() { QTRY_VERIFY_WITH_TIMEOUT(!form->TimerMenu.isActive(), 5000); }

    // The login page, opened from the device selection as the tile there does it.
    void loginOeffnen()
    {
        // Hidden panels and an empty navigation history put the form on page 0 with nothing
        // stacked, so command 1 opens the login page from the same state in every test.
        form->PanelHinweis->hide();
        form->PanelTexteingabe->hide();
        form->VerlaufTiefe = 0;
        form->Navigationsverlauf[0] = 0;
        form->AktuelleSeite = 0;
        form->FrameAnzeigen(0);
        befehl(1);
        seiteFertig();
        // Null whenever the login page is not built, as the successful login below checks.
        QVERIFY(FrameBenutzerlogin);
        QCOMPARE(form->AktuelleSeite, 4);
    }

    // Checks that a prompt came up empty and masked, with the expected context and heading;
    // anmelden uses contexts 0 to 2 and passwortAendern 3 to 5.
    void passwortPromptPruefen(int kontext, const char* ueberschriftLabel)
    {
        QVERIFY(!form->PanelTexteingabe->isHidden());
        QCOMPARE(form->Eingabekontext, kontext);
        QCOMPARE(ueberschrift(), Texte(ueberschriftLabel));
        QCOMPARE(form->FrameTexteingabe->EditText->echoMode(), QLineEdit::Password);
        QVERIFY(form->FrameTexteingabe->EditText->text().isEmpty());
    }

    // Every refusal in these tests looks alike: the fixed text, question 4 and the cancel button
    // alone.
    void fehlerHinweisPruefen()
    {
        QVERIFY(hinweisSichtbar());
        QCOMPARE(form->Hinweisfrage, 4);
        QCOMPARE(hinweisText(), QStringLiteral("Passworteingabe fehlerhaft."));
        QVERIFY(form->FrameHinweis->AbbrechenSichtbar());
        QVERIFY(!form->FrameHinweis->OKSichtbar());
        QVERIFY(!form->FrameHinweis->JaSichtbar());
        QVERIFY(!form->FrameHinweis->NeinSichtbar());
    }

    // After a prompt chain ends, success or not, no typed password may stay in the form's buffers
    // or in the edit field.
    void nichtsGemerkt()
    {
        QVERIFY(form->PasswortEingabe.isEmpty());
        QVERIFY(form->PasswortNeu.isEmpty());
        QVERIFY(form->PasswortNeuWiederholung.isEmpty());
        QVERIFY(form->FrameTexteingabe->EditText->text().isEmpty());
    }

    QString navigationsText() const { return form->FrameNavigation->LabelBenutzerLevel->text(); }

private slots:
    void initTestCase()
    {
        PasswortIterationenSetzen(50); // the real count costs 50-100 ms per hash and check
        // The expected notice and caption strings below are German.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        // 800 x 480 is the size the login page's grid is measured at.
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        seiteFertig();
    }

    void cleanupTestCase() { delete form; }

    void init()
    {
        form->TimerMenu.stop();
        form->PanelHinweis->hide();
        form->PanelTexteingabe->hide();
        // A cleared master, level-2 or level-3 password falls back to the built-in one, which is
        // why those rows pass although these fields are emptied.
        form->Benutzerlevel = 0;
        form->PasswortBenutzer1Setzen(QStringLiteral("Torelgo"));
        form->PasswortBenutzer1Master.clear();
        form->PasswortBenutzer2.clear();
        form->PasswortBenutzer3.clear();
    }

    void anmelden_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("passwort");
        QTest::addColumn<int>("level"); // -1: refused
        // Passwords compare exactly: a change of case, an added blank or a missing letter refuses,
        // and a level takes only its own password, not a lower level's or the master.
        QTest::newRow("1 stored") << 17 << "Torelgo" << 1;
        QTest::newRow("1 master") << 17 << "VornekHalbig" << 1;
        QTest::newRow("1 case") << 17 << "torelgo" << -1;
        QTest::newRow("1 trailing blank") << 17 << "Torelgo " << -1;
        QTest::newRow("1 partial") << 17 << "Torelg" << -1;
        QTest::newRow("1 master case") << 17 << "vornekhalbig" << -1;
        QTest::newRow("2") << 18 << "PILOTX" << 2;
        QTest::newRow("2 case") << 18 << "PilotX" << -1;
        QTest::newRow("2 refuses level 1") << 18 << "Torelgo" << -1;
        QTest::newRow("2 refuses master") << 18 << "VornekHalbig" << -1;
        QTest::newRow("2 empty") << 18 << "" << -1;
        QTest::newRow("3") << 19 << "Qet#70926" << 3;
        QTest::newRow("3 leading blank") << 19 << " Qet#70926" << -1;
        QTest::newRow("3 refuses level 2") << 19 << "PILOTX" << -1;
        QTest::newRow("3 refuses level 1") << 19 << "Torelgo" << -1;
    }

    void anmelden()
    {
        QFETCH(int, code);
        QFETCH(QString, passwort);
        QFETCH(int, level);
        // namen[level] gives the level's name for caption and notice, e.g. level 2 gives
        // "Benutzerlevel: 2 - Service".
        static const char* const namen[] = {"Bediener", "Einrichter", "Service", "Kelmor"};
        static const char* const ueberschriften[] = {"LabelPasswortBenutzer1", "LabelPasswortBenutzer2",
                                                    "LabelPasswortBenutzer3"};
        loginOeffnen();
        const QString vorher = navigationsText();
        befehl(code);
        // The prompt context is the command minus 17: command 18 opens context 1 under
        // LabelPasswortBenutzer2.
        passwortPromptPruefen(code - 17, ueberschriften[code - 17]);
        eingeben(passwort);
        // Either outcome closes the prompt after one entry; a retry means opening it again.
        QVERIFY(form->PanelTexteingabe->isHidden());
        nichtsGemerkt();

        // A refusal keeps level 0 and the caption, and leaves the login page (page 4) open for
        // another try.
        if (level < 0) {
            fehlerHinweisPruefen();
            QCOMPARE(form->Benutzerlevel, 0);
            QCOMPARE(navigationsText(), vorher);
            QVERIFY(FrameBenutzerlogin); // the user may try again
            QCOMPARE(form->AktuelleSeite, 4);
            return;
        }
        const QString erwartet = QStringLiteral("Passwort ist korrekt.\nNeues Benutzerlevel ist: %1 - %2")
                                     .arg(level)
                                     .arg(QLatin1String(namen[level]));
        // On success the login page is dropped, the history emptied and the device selection (page
        // 0) rebuilt.
        QCOMPARE(form->Benutzerlevel, level);
        QCOMPARE(navigationsText(), QStringLiteral("Benutzerlevel: %1 - %2").arg(level).arg(QLatin1String(namen[level])));
        QVERIFY(!FrameBenutzerlogin);
        QCOMPARE(form->AktuelleSeite, 0);
        QCOMPARE(form->VerlaufTiefe, quint8(0));
        // Back on the device selection, rebuilt for the new level, with the notice still over it.
        seiteFertig();
        QVERIFY(FrameGeraeteauswahl);
        // Every level reached in this branch is 1 or higher, and there the settings tile of the
        // device selection is enabled.
        QCOMPARE(FrameGeraeteauswahl->PanelEinstellungen->isEnabled(), true);
        QVERIFY(hinweisSichtbar());
        QCOMPARE(hinweisText(), erwartet);
        QCOMPARE(form->Hinweisfrage, 4);
        QVERIFY(form->FrameHinweis->OKSichtbar());
        QVERIFY(!form->FrameHinweis->AbbrechenSichtbar());
        // Command 252 is what closes the OK notice here.
        befehl(252);
        QVERIFY(!hinweisSichtbar());
    }

    void abbrechenLaesstAllesStehen()
    {
        loginOeffnen();
        befehl(18);
        // Text typed and then cancelled is neither checked nor kept.
        form->FrameTexteingabe->EditText->setText(QStringLiteral("PILOTX"));
        form->TimerDoppelklick.stop();
        form->FrameTexteingabe->Abbrechen();
        QVERIFY(form->PanelTexteingabe->isHidden());
        QVERIFY(!hinweisSichtbar());
        QCOMPARE(form->Benutzerlevel, 0);
        QVERIFY(FrameBenutzerlogin);
        nichtsGemerkt();
    }

    void level0OhnePasswort()
    {
        // Starting at level 2 makes the drop to level 0 a real change.
        form->BenutzerlevelSetzen(2);
        form->PanelHinweis->hide();
        loginOeffnen();
        // Command 16 sets level 0 without a prompt and goes back to the device selection; its
        // notice lacks the "Passwort ist korrekt." line a login shows.
        befehl(16);
        QCOMPARE(form->Benutzerlevel, 0);
        QVERIFY(!FrameBenutzerlogin);
        QCOMPARE(navigationsText(), QStringLiteral("Benutzerlevel: 0 - Bediener"));
        seiteFertig();
        QCOMPARE(form->AktuelleSeite, 0);
        QVERIFY(hinweisSichtbar());
        QCOMPARE(hinweisText(), QStringLiteral("Neues Benutzerlevel ist: 0 - Bediener"));
        QVERIFY(form->FrameHinweis->OKSichtbar());
        QVERIFY(!form->FrameHinweis->AbbrechenSichtbar());
    }

    void levelAusserhalb()
    {
        form->BenutzerlevelSetzen(2);
        QCOMPARE(navigationsText(), QStringLiteral("Benutzerlevel: 2 - Service"));
        form->PanelHinweis->hide();
        // Cleared first so the later value 4 proves the out-of-range call set it.
        form->Hinweisfrage = 0;
        // A level past 3 is taken as 0: the caption is reset and the question set, but no notice
        // is shown.
        form->BenutzerlevelSetzen(7);
        QCOMPARE(form->Benutzerlevel, 0);
        QCOMPARE(navigationsText(), QStringLiteral("Benutzerlevel: 0 - Bediener"));
        QCOMPARE(form->Hinweisfrage, 4);
        QVERIFY(!hinweisSichtbar());
    }

    void passwortAendern_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("wiederholung");
        QTest::addColumn<bool>("uebernommen");
        QTest::newRow("equal") << "Torelgo" << "Neu 1" << "Neu 1" << true;
        QTest::newRow("through the master") << "VornekHalbig" << "Zweites" << "Zweites" << true;
        // An empty new password typed twice is taken like any other.
        QTest::newRow("empty twice") << "Torelgo" << "" << "" << true;
        QTest::newRow("unequal") << "Torelgo" << "Neu 1" << "neu 1" << false;
        QTest::newRow("trailing blank") << "Torelgo" << "Neu" << "Neu " << false;
    }

    void passwortAendern()
    {
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(QString, wiederholung);
        QFETCH(bool, uebernommen);
        // Opened, raised to level 2, then opened again so the page is built for level 2; the
        // change must leave that level as it is.
        loginOeffnen();
        form->BenutzerlevelSetzen(2);
        form->PanelHinweis->hide();
        loginOeffnen();
        // Command 20 chains three prompts: old password (context 3), new (4), new again (5).
        befehl(20);
        passwortPromptPruefen(3, "LabelPasswortBenutzer1alt");
        eingeben(alt);
        passwortPromptPruefen(4, "LabelPasswortBenutzer1neu");
        eingeben(neu);
        passwortPromptPruefen(5, "LabelPasswortBenutzer1neuErneut");
        eingeben(wiederholung);
        QVERIFY(form->PanelTexteingabe->isHidden());
        nichtsGemerkt();
        QCOMPARE(form->Benutzerlevel, 2); // a change leaves the level alone
        QVERIFY(FrameBenutzerlogin);

        // A mismatch refuses with the usual notice and keeps the stored password.
        if (!uebernommen) {
            fehlerHinweisPruefen();
            QVERIFY(form->PasswortBenutzer1Pruefen(QStringLiteral("Torelgo")));
            return;
        }
        QCOMPARE(hinweisText(), QStringLiteral("Neues Passwort wurde übernommen."));
        QCOMPARE(form->Hinweisfrage, 4);
        QVERIFY(form->FrameHinweis->OKSichtbar());
        QVERIFY(!form->FrameHinweis->AbbrechenSichtbar());
        // The new password is stored hashed, not as typed.
        QVERIFY(PasswortIstHash(form->PasswortBenutzer1));

        // The old stored password is refused now; the new one and the master password work.
        const struct { QString passwort; bool richtig; } versuche[] = {
            {QStringLiteral("Torelgo"), false}, {neu, true}, {QStringLiteral("VornekHalbig"), true}};
        // Each try starts from level 2: a refusal leaves it there, a success reaches 1 and is put
        // back to 2 with the login page reopened for the next try.
        for (const auto& v : versuche) {
            form->PanelHinweis->hide();
            befehl(17);
            eingeben(v.passwort);
            QCOMPARE(form->Benutzerlevel, v.richtig ? 1 : 2);
            if (!v.richtig) {
                fehlerHinweisPruefen();
                continue;
            }
            form->PanelHinweis->hide();
            form->BenutzerlevelSetzen(2);
            form->PanelHinweis->hide();
            loginOeffnen();
        }
    }

    // A wrong old password ends the chain at once: the context stays 3 and no new-password prompt
    // follows.
    void falschesAltesPasswortEndetDieAenderung()
    {
        loginOeffnen();
        befehl(20);
        eingeben(QStringLiteral("PILOTX"));
        fehlerHinweisPruefen();
        QVERIFY(form->PanelTexteingabe->isHidden());
        QCOMPARE(form->Eingabekontext, 3);
        QVERIFY(form->PasswortBenutzer1Pruefen(QStringLiteral("Torelgo")));
    }

    void kelmorKachel_data()
    {
        QTest::addColumn<bool>("anzeigen");
        QTest::newRow("hidden by default") << false;
        QTest::newRow("offered by the setting") << true;
    }

    void kelmorKachel()
    {
        QFETCH(bool, anzeigen);
        // The setting decides whether the level-3 tile is usable (enabled, labelled, with symbol
        // and hover frame) or a blank filler that ignores hover and taps.
        form->KelmorAnzeigen = anzeigen;
        loginOeffnen();
        TFrameBenutzerlogin* seite = FrameBenutzerlogin.data();
        TKachel* k = seite->PanelBenutzer3;
        QCOMPARE(k->isEnabled(), anzeigen);
        QCOMPARE(k->LabelBeschriftung()->isHidden(), !anzeigen);
        QCOMPARE(k->SymbolSichtbar(), anzeigen);
        // Hover index 5 belongs to the level-3 tile.
        seite->Markieren(5);
        QCOMPARE(k->Beleuchtet(), anzeigen);
        QCOMPARE(k->RahmenOben()->isHidden(), !anzeigen);
        seite->Markieren(0);
        QCOMPARE(k->Hintergrund(), anzeigen ? TKachel::FarbeRuhe : TKachel::FarbeFueller);
        // A tap on the blank sends nothing.
        form->TimerDoppelklick.stop();
        QTest::mouseClick(k, Qt::LeftButton);
        // A tap on the shown tile opens the level-3 prompt, context 2; on the blank no prompt
        // opens.
        QCOMPARE(!form->PanelTexteingabe->isHidden(), anzeigen);
        QCOMPARE(form->Eingabekontext == 2, anzeigen);
        // Reset here, as init does not touch it.
        form->KelmorAnzeigen = false;
    }

    void loginSeiteLayout()
    {
        loginOeffnen();
        TFrameBenutzerlogin* seite = FrameBenutzerlogin.data();
        // Geometry is compared with the cells TSeitenFrame::Raster computes for the page's own
        // size, so the test follows any change of the grid.
        const TKachelRaster r = TSeitenFrame::Raster(seite->width(), seite->height());
        QCOMPARE(seite->PanelBenutzer0->geometry(), r.Zelle(0, 0));
        QCOMPARE(seite->PanelBenutzer3->geometry(), r.Zelle(3, 0));
        QCOMPARE(seite->PanelPasswortAendern->geometry(), r.Zelle(0, 1, 2));
        QCOMPARE(seite->findChild<QFrame*>(QStringLiteral("Panel6"))->geometry(), r.Zelle(2, 1, 2));
        QCOMPARE(seite->PanelSprache->geometry(), r.Zelle(0, 2));
        QCOMPARE(seite->PanelPasswortAendern->Befehlscode(), 20);
        QCOMPARE(seite->PanelSprache->Befehlscode(), 21);
        QCOMPARE(form->LabelMenu->text(), QStringLiteral("Benutzerlogin"));
        // Every tile but the level-3 blank lights on hover, with the page's own hover indices.
        const struct { TKachel* kachel; int index; } kacheln[] = {
            {seite->PanelBenutzer0, 2}, {seite->PanelBenutzer1, 3}, {seite->PanelBenutzer2, 4},
            {seite->PanelPasswortAendern, 6}, {seite->PanelSprache, 7}};
        for (const auto& k : kacheln) {
            seite->Markieren(k.index);
            QCOMPARE(seite->BeleuchteteKachel(), k.kachel);
        }
        // Index 1 lights none of the page's tiles.
        seite->Markieren(1);
        QVERIFY(!seite->BeleuchteteKachel());
    }

    // The level passwords are settings: hand-written clear text becomes a hash at the next start,
    // a missing key keeps the built-in password.
    void passwoerterAlsEinstellung_data()
    {
        // zeilen are the lines under [Daten]; each stufe column is the password expected to pass
        // for the level-1 master, level 2 and level 3.
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<QString>("stufe1");
        QTest::addColumn<QString>("stufe2");
        QTest::addColumn<QString>("stufe3");
        QTest::newRow("built-in") << "" << "VornekHalbig" << "PILOTX" << "Qet#70926";
        QTest::newRow("changed by hand") << "PWB1Master=Haupt\nPWB2=Zwei 2\nPWB3=Drei#3\n"
                                         << "Haupt" << "Zwei 2" << "Drei#3";
        // An empty value counts as a missing key and keeps the built-in password.
        QTest::newRow("emptied by hand") << "PWB1Master=\nPWB2=\nPWB3=\n" << "VornekHalbig" << "PILOTX" << "Qet#70926";
    }

    void passwoerterAlsEinstellung()
    {
        QFETCH(QString, zeilen);
        QFETCH(QString, stufe1);
        QFETCH(QString, stufe2);
        QFETCH(QString, stufe3);
        QTemporaryDir tmp;
        const QString datei = QStringLiteral("Einstellungen.ini");
        {
            QFile f(tmp.filePath(datei));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QStringEncoder enc(QStringConverter::Utf16LE);
            // Written with a UTF-16LE byte-order mark and CRLF line ends; each '\n' in the row
            // becomes "\r\n".
            const QString text = QStringLiteral("[Daten]\r\n") + QString(zeilen).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            f.write(QByteArray("\xFF\xFE", 2) + QByteArray(enc(text)));
        }
        Programmeinstellungen e;
        // Loading reads the passwords and, as the checks after it show, writes clear-text values
        // back as hashes.
        QVERIFY(EinstellungenDateiLaden(tmp.path(), datei, e));
        QVERIFY(e.PasswortBenutzer1MasterPruefen(stufe1));
        QVERIFY(e.PasswortBenutzer2Pruefen(stufe2));
        QVERIFY(e.PasswortBenutzer3Pruefen(stufe3));
        // Once level 2 is changed by hand, the built-in level-2 password no longer passes.
        if (stufe2 != QLatin1String("PILOTX"))
            QVERIFY(!e.PasswortBenutzer2Pruefen(QStringLiteral("PILOTX")));

        TIniDatei ini;
        QVERIFY(ini.Laden(tmp.filePath(datei)));
        // After loading, each key is empty or absent, or holds a hash.
        for (const char* s : {"PWB1Master", "PWB2", "PWB3"}) {
            const QString wert = ini.ReadString(QStringLiteral("Daten"), QLatin1String(s), QString());
            QVERIFY2(wert.isEmpty() || PasswortIstHash(wert), s);
        }
        QFile f(tmp.filePath(datei));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // mid(2) skips the two-byte byte-order mark before decoding.
        const QString inhalt = QStringDecoder(QStringConverter::Utf16LE)(f.readAll().mid(2));
        // No password, built-in or hand-written, may stand in clear text anywhere in the file.
        for (const QString& klartext : {stufe1, stufe2, stufe3})
            QVERIFY(!inhalt.contains(klartext));
    }
};

QTEST_MAIN(TestBenutzerlevel)
#include "tst_benutzerlevel.moc"
