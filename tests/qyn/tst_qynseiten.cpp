/*
 * Drives the real main window through the wire-feed pages. One TMainForm is created in
 * initTestCase and shared by every test. The helpers befehl, tippen and bestaetigen each fire a
 * command, a click or a confirmed prompt, then call laufen. laufen waits for TimerMenu and flushes
 * deferred deletes, so freed page pointers read as null before the next check. Each test first
 * calls start, which frees all pages, resets the job and service-interval values, and opens home
 * page 5 with the given level and connection flag. The tests check which tiles are enabled, which
 * page follows each tap, which pages are rebuilt or kept in place, and that texts fit their labels
 * on the 800 x 480 screen.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "qyn/Qyn_datumuhrzeit.h"
#include "qyn/Qyn_home.h"
#include "qyn/Qyn_jobeditoren.h"
#include "qyn/Qyn_jobfenster.h"
#include "qyn/Qyn_menues.h"
#include "qyn/Qyn_serviceintervalle.h"
#include "PanelTestMain.h"

// The wire-feed pages in the real main window on the 800 x 480 panel: gating by level and the
// connected flag, the job window's modes, refresh against new build of the editors, the service
// interval pages, the date page, and a picture of every page under <build>/screens.
class TestQYNSeiten : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and deleted in cleanupTestCase; every test works on this one window.
    TMainForm* form = nullptr;
    // Folder for the page pictures: KTS_BINARY_DIR, or the current folder if it is unset, followed
    // by /screens.
    QString ordner;

    // Lets the deferred page change run and frees what it freed.
    void laufen()
    {
        // Page changes run when TimerMenu fires, so this waits until the timer is no longer
        // active. It then handles pending events and deletes the frames that were freed with
        // deleteLater.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void befehl(int code)
    {
        // Stopped before each action, as in every helper here, so the action starts with that
        // timer idle.
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
        laufen();
    }

    void tippen(TKachel* k)
    {
        QVERIFY(k);
        form->TimerDoppelklick.stop();
        // Clicks the centre of the tile.
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(k->width() / 2, k->height() / 2));
        laufen();
    }

    // Fresh start on the QYN home page at the given level and flag, as after a start-up.
    void start(int level, bool verbunden)
    {
        form->TimerMenu.stop();
        form->TimerDoppelklick.stop();
        form->PanelTexteingabe->hide();
        form->PanelHinweis->hide();
        // Frees every page; the deferred delete that follows makes sure none of them is left over
        // from the previous test.
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window derives from both parameter types. Assigning default objects through these
        // base references resets only those values and leaves the rest of the window alone.
        static_cast<QYNJobparameter&>(*form) = QYNJobparameter{};
        static_cast<QYNServiceintervalle&>(*form) = QYNServiceintervalle{};
        form->Benutzerlevel = level;
        // The level label is set by hand to match the level written in the line before.
        form->FrameNavigation->LabelBenutzerLevel->setText(Texte("LabelBenutzerlevel") + QStringLiteral(": %1").arg(level));
        form->QYNVerbindungSetzen(verbunden, false);
        // History holds page 0 at depth 1 beneath home page 5, so Back from home leads to page 0,
        // as verbindenUndZurueck expects.
        form->Navigationsverlauf[0] = 0;
        form->VerlaufTiefe = 1;
        form->AktuelleSeite = 5;
        form->FrameAnzeigen(5);
        laufen();
        QVERIFY(FrameQYNHome);
    }

    void bestaetigen(const QString& text)
    {
        form->TimerDoppelklick.stop();
        // Types the text into the open prompt and confirms it, as a user would.
        form->FrameTexteingabe->EditText->setText(text);
        form->FrameTexteingabe->Bestaetigen();
        laufen();
    }

    void bild(const QString& name)
    {
        // Handles pending events so the latest state is painted before the grab is saved.
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    static QString symbol(TKachel* k) { return k->Symbol(); }

private slots:
    void initTestCase()
    {
        // The layout and fit checks assume the 800 x 480 panel screen.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        ordner = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(ordner));
        // Set before the window is built, so it starts without the splash delay.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Waits for the first page change to finish before any test runs.
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void cleanupTestCase() { delete form; }

    void homeGating_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("verbunden");
        // Each digit stands for one tile, in the order of the list the test builds. For example,
        // "010000011" enables only Logdateien, Login and Verbinden.
        QTest::addColumn<QString>("frei"); // enabled tiles, in the order of the home page's members
        // SystemInfo Logdateien Monitoring Diagnose Signalstatus Jobfenster Einstellungen Login Verbinden
        QTest::newRow("0 getrennt") << 0 << false << QStringLiteral("010000011");
        QTest::newRow("0 verbunden") << 0 << true << QStringLiteral("111011011");
        QTest::newRow("1 getrennt") << 1 << false << QStringLiteral("010000111");
        QTest::newRow("1 verbunden") << 1 << true << QStringLiteral("111111111");
        QTest::newRow("2 verbunden") << 2 << true << QStringLiteral("111111111");
        QTest::newRow("3 getrennt") << 3 << false << QStringLiteral("010000111");
    }

    void homeGating()
    {
        QFETCH(int, level);
        QFETCH(bool, verbunden);
        QFETCH(QString, frei);
        // Always starts disconnected and connects by tapping the tile, so the test also checks
        // that the flag, the status label and the tiles update on the same home page object.
        start(level, false);
        TFrameQYNHome* home = FrameQYNHome;
        if (verbunden)
            tippen(home->PanelVerbinden); // code 30: in place, no rebuild
        QCOMPARE(FrameQYNHome.data(), home);
        QCOMPARE(form->QYNVerbunden, verbunden);
        QCOMPARE(form->FrameNavigation->LabelVerbindungsstatus->text(),
                 Texte(verbunden ? "LabelVerbunden" : "LabelNichtVerbunden"));
        const QList<TKachel*> kacheln = {home->PanelSystemInfo,   home->PanelLogdateien,    home->PanelMonitoring,
                                         home->PanelDiagnose,     home->PanelSignalstatus,  home->PanelJobfenster,
                                         home->PanelEinstellungen, home->PanelBenutzerLogin, home->PanelVerbinden};
        for (int i = 0; i < kacheln.size(); ++i) {
            // The enabled state and the visibility of the symbol follow the same digit.
            QCOMPARE(kacheln[i]->Freigegeben(), frei[i] == QLatin1Char('1'));
            QCOMPARE(kacheln[i]->SymbolSichtbar(), frei[i] == QLatin1Char('1'));
        }
        // A disabled tile takes no tap: the page stays.
        if (!verbunden) {
            // Checked only when disconnected: every disconnected row disables Jobfenster.
            tippen(home->PanelJobfenster);
            QCOMPARE(form->AktuelleSeite, 5);
        }
    }

    void verbindenUndZurueck()
    {
        start(0, false);
        // Three taps on Verbinden: connect, disconnect, connect again. The tiles follow each
        // change.
        tippen(FrameQYNHome->PanelVerbinden);
        QVERIFY(form->QYNVerbunden);
        QVERIFY(FrameQYNHome->PanelJobfenster->Freigegeben());
        tippen(FrameQYNHome->PanelVerbinden);
        QVERIFY(!form->QYNVerbunden);
        QVERIFY(!FrameQYNHome->PanelJobfenster->Freigegeben());
        tippen(FrameQYNHome->PanelVerbinden);
        befehl(254); // Back from the family home page: device selection clears the flag
        // Back leads to page 0, the bottom of the history that start sets up.
        QCOMPARE(form->AktuelleSeite, 0);
        QVERIFY(!form->QYNVerbunden);
        QVERIFY(!FrameQYNHome);
        QCOMPARE(form->FrameNavigation->LabelVerbindungsstatus->text(), Texte("LabelNichtVerbunden"));
    }

    void menueGating_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("verbunden");
        QTest::newRow("1 getrennt") << 1 << false;
        QTest::newRow("1 verbunden") << 1 << true;
        QTest::newRow("2 verbunden") << 2 << true;
        QTest::newRow("3 verbunden") << 3 << true;
    }

    void menueGating()
    {
        QFETCH(int, level);
        QFETCH(bool, verbunden);
        // Level 1 reaches Einstellungen in both states, since the Einstellungen digit is 1 in both
        // level-1 rows of homeGating.
        start(level, verbunden);
        tippen(FrameQYNHome->PanelEinstellungen);
        QCOMPARE(form->AktuelleSeite, 6);
        QVERIFY(FrameQYNEinstellungen);
        QVERIFY(!FrameQYNHome);
        // Serviceintervalle and JoblisteEbox follow the connection flag; System is enabled in both
        // states.
        QCOMPARE(FrameQYNEinstellungen->PanelServiceintervalle->Freigegeben(), verbunden);
        QCOMPARE(FrameQYNEinstellungen->PanelJoblisteEbox->Freigegeben(), verbunden);
        QVERIFY(FrameQYNEinstellungen->PanelSystem->Freigegeben());
        tippen(FrameQYNEinstellungen->PanelServiceintervalle);
        // A disabled tile leaves the page on 6; when connected, the tap opens 22.
        QCOMPARE(form->AktuelleSeite, verbunden ? 22 : 6);
        if (!verbunden)
            return;
        QVERIFY(FrameQYNServiceIntervalle);
        // Two Backs walk the history: 22 to 6, then 6 to 5.
        befehl(254);
        QCOMPARE(form->AktuelleSeite, 6);
        befehl(254);
        QCOMPARE(form->AktuelleSeite, 5);
        tippen(FrameQYNHome->PanelSystemInfo);
        QCOMPARE(form->AktuelleSeite, 15);
        // Fehlerspeicher is enabled only from level 2 up; tapping it leaves page 15.
        QCOMPARE(FrameQYNSystemInfo->PanelFehlerspeicher->Freigegeben(), level >= 2);
        tippen(FrameQYNSystemInfo->PanelFehlerspeicher); // code 78: nothing
        QCOMPARE(form->AktuelleSeite, 15);
    }

    // Every tile sends the code of its table; codes that lead nowhere leave the page.
    void codes_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("kachel");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("ziel"); // page after the tap; -1: unchanged
        QTest::newRow("6 System") << 6 << "System" << 55 << 20;
        QTest::newRow("6 Monitoring") << 6 << "Monitoring" << 56 << -1;
        QTest::newRow("6 Prozessdaten") << 6 << "Prozessdatenanzeige" << 60 << -1;
        QTest::newRow("6 SignalIO") << 6 << "SignalbeschreibungIO" << 61 << -1;
        QTest::newRow("6 Jobliste") << 6 << "JoblisteEbox" << 58 << -1;
        QTest::newRow("6 Jobdatei") << 6 << "JobdateiEditor" << 59 << -1;
        QTest::newRow("6 DigIO") << 6 << "SignalbeschreibungDigIO" << 62 << -1;
        QTest::newRow("20 Sprache") << 20 << "Sprache" << 71 << 1;
        QTest::newRow("20 Datum") << 20 << "DatumUhrzeit" << 72 << 29;
        QTest::newRow("20 IP") << 20 << "IPAdresse" << 73 << -1;
        QTest::newRow("20 Typ") << 20 << "GeraeteTyp" << 74 << -1;
        QTest::newRow("20 Verbindungstyp") << 20 << "Verbindungstyp" << 75 << -1;
        QTest::newRow("15 Info") << 15 << "SystemInfo" << 77 << -1;
        QTest::newRow("15 ErrorLog") << 15 << "ErrorLog" << 79 << -1;
        QTest::newRow("29 Uebernehmen") << 29 << "Uebernehmen" << 76 << -1;
        QTest::newRow("22 Betriebsstunden") << 22 << "Betriebsstunden" << 63 << 23;
        QTest::newRow("22 Zyklen") << 22 << "Zyklen" << 65 << 23;
    }

    void codes()
    {
        QFETCH(int, seite);
        QFETCH(QString, kachel);
        QFETCH(int, code);
        QFETCH(int, ziel);
        // Level 3 and connected, then the page under test is shown directly instead of being
        // reached by taps.
        start(3, true);
        form->AktuelleSeite = seite;
        form->FrameAnzeigen(seite);
        laufen();
        TSeitenFrame* frame = nullptr;
        // Keeps the last visible page frame found under PanelMain and takes it as the shown page.
        for (TSeitenFrame* f : form->PanelMain->findChildren<TSeitenFrame*>())
            if (f->isVisible())
                frame = f;
        QVERIFY(frame);
        TKachel* k = frame->Kachel(kachel);
        QVERIFY(k);
        // The tile's command code is checked before the tap, so a wrong code is caught even when
        // ziel is -1.
        QCOMPARE(k->Befehlscode(), code);
        tippen(k);
        QCOMPARE(form->AktuelleSeite, ziel < 0 ? seite : ziel);
    }

    void jobfensterModus_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }

    void jobfensterModus()
    {
        QFETCH(int, level);
        start(level, true);
        tippen(FrameQYNHome->PanelJobfenster);
        QCOMPARE(form->AktuelleSeite, 7);
        TFrameQYNJobFenster* jf = FrameQYNJobFenster;
        QVERIFY(jf);
        // The job window opens in view mode with Editieren shown; the tile is enabled only from
        // level 2 up.
        QVERIFY(!jf->Bearbeitungsmodus());
        QVERIFY(jf->PanelEditieren->isVisible());
        QCOMPARE(jf->PanelEditieren->Freigegeben(), level >= 2);
        tippen(jf->PanelFoerderbetrieb); // view mode: nothing
        QCOMPARE(form->AktuelleSeite, 7);
        // Editieren switches modes on the same frame. From level 2 up it enters edit mode and
        // hides its own tile. Below level 2 nothing changes and the tile stays visible.
        tippen(jf->PanelEditieren);
        QCOMPARE(FrameQYNJobFenster.data(), jf);
        QCOMPARE(jf->Bearbeitungsmodus(), level >= 2);
        QCOMPARE(jf->PanelEditieren->isVisible(), level < 2);
        QCOMPARE(form->AktuelleSeite, 7);
        if (level < 2)
            return;
        tippen(jf->PanelSpeichern); // code 37: nothing
        QCOMPARE(form->AktuelleSeite, 7);
    }

    // Each group tile opens its editor; Back returns to the job window in edit mode; a second
    // Back to the home page, and the next visit starts in view mode.
    void zurueckVonEditor_data()
    {
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<int>("seite");
        QTest::newRow("Foerderbetrieb") << "Foerderbetrieb" << 8;
        QTest::newRow("Heissdraht") << "Heissdraht" << 9;
        QTest::newRow("Rueckzug") << "Rueckzug" << 10;
        QTest::newRow("Stickout") << "Stickout" << 11;
        QTest::newRow("Toleranzen") << "Toleranzen" << 12;
        QTest::newRow("Warnungen") << "Warnungen" << 13;
    }

    void zurueckVonEditor()
    {
        QFETCH(QString, gruppe);
        QFETCH(int, seite);
        start(2, true);
        tippen(FrameQYNHome->PanelJobfenster);
        tippen(FrameQYNJobFenster->PanelEditieren);
        // Opening an editor frees the job window, while the menu label still reads Jobfenster.
        tippen(FrameQYNJobFenster->Kachel(gruppe));
        QCOMPARE(form->AktuelleSeite, seite);
        QVERIFY(!FrameQYNJobFenster);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelJobfenster"));
        // Back builds the job window anew in edit mode, and none of the six editor frames
        // survives.
        befehl(254);
        QCOMPARE(form->AktuelleSeite, 7);
        QVERIFY(FrameQYNJobFenster);
        QVERIFY(FrameQYNJobFenster->Bearbeitungsmodus());
        QVERIFY(!FrameQYNJobFensterFoerderbetrieb && !FrameQYNJobFensterWarnungen && !FrameQYNJobFensterHeissdraht
                && !FrameQYNJobFensterRueckzug && !FrameQYNJobFensterStickout && !FrameQYNJobFensterToleranzen);
        befehl(254);
        QCOMPARE(form->AktuelleSeite, 5);
        // After home, a new visit to the job window starts in view mode again.
        tippen(FrameQYNHome->PanelJobfenster);
        QVERIFY(!FrameQYNJobFenster->Bearbeitungsmodus());
    }

    // Back while a value prompt is open: the prompt freed the editor, the window still opens.
    void zurueckMitOffenerEingabe()
    {
        start(2, true);
        tippen(FrameQYNHome->PanelJobfenster);
        tippen(FrameQYNJobFenster->PanelEditieren);
        tippen(FrameQYNJobFenster->PanelToleranzen);
        // The value tile opens the text prompt and frees the Toleranzen editor. Back is then fired
        // while the prompt is still shown.
        tippen(FrameQYNJobFensterToleranzen->Kachel(QStringLiteral("Toleranz1")));
        QVERIFY(!FrameQYNJobFensterToleranzen);
        QVERIFY(form->PanelTexteingabe->isVisible());
        befehl(254);
        QCOMPARE(form->AktuelleSeite, 7);
        QVERIFY(FrameQYNJobFenster);
        QVERIFY(FrameQYNJobFenster->isVisible());
        QVERIFY(FrameQYNJobFenster->Bearbeitungsmodus());
    }

    // A toggle refreshes the page in place; a prompt has it built anew with the new value.
    void auffrischenOderNeu()
    {
        start(2, true);
        tippen(FrameQYNHome->PanelJobfenster);
        tippen(FrameQYNJobFenster->PanelEditieren);
        tippen(FrameQYNJobFenster->PanelFoerderbetrieb);
        TFrameQYNJobFensterFoerderbetrieb* seite = FrameQYNJobFensterFoerderbetrieb;
        QVERIFY(seite);
        TKachel* bus = seite->Kachel(QStringLiteral("DrahtgeschwindigkeitVomBus"));
        // The bus toggle starts at SymbolNein, the default left by start.
        QCOMPARE(symbol(bus), TQYNJobEditor::SymbolNein);
        const int tiefe = form->VerlaufTiefe;
        // The toggle keeps the same frame and history depth, flips the symbol to SymbolJa and sets
        // DrahtgeschwindigkeitVomBus.
        tippen(bus);
        QCOMPARE(FrameQYNJobFensterFoerderbetrieb.data(), seite);
        QCOMPARE(symbol(bus), TQYNJobEditor::SymbolJa);
        QCOMPARE(int(form->VerlaufTiefe), tiefe);
        QVERIFY(form->DrahtgeschwindigkeitVomBus);

        auto* wert = seite->findChild<QLabel*>(QStringLiteral("LabelDrahtgeschwindigkeitWert"));
        QCOMPARE(wert->text(), QStringLiteral("0 m/min"));
        // A value tile frees the editor while its prompt is open.
        tippen(seite->Kachel(QStringLiteral("Drahtgeschwindigkeit")));
        QVERIFY(!FrameQYNJobFensterFoerderbetrieb);
        // 10,5 is refused: the prompt stays and the set value stays 0.
        bestaetigen(QStringLiteral("10,5")); // above the limit: refused, prompt stays
        QVERIFY(form->PanelTexteingabe->isVisible());
        QCOMPARE(form->DrahtgeschwindigkeitSoll, 0.0);
        // 2,5 is accepted. The editor comes back as a new frame at another address, showing 2,5
        // m/min and still showing the toggle as SymbolJa.
        bestaetigen(QStringLiteral("2,5"));
        QVERIFY(FrameQYNJobFensterFoerderbetrieb);
        QVERIFY(FrameQYNJobFensterFoerderbetrieb.data() != seite);
        QCOMPARE(FrameQYNJobFensterFoerderbetrieb->findChild<QLabel*>(QStringLiteral("LabelDrahtgeschwindigkeitWert"))
                     ->text(),
                 QStringLiteral("2,5 m/min"));
        QCOMPARE(symbol(FrameQYNJobFensterFoerderbetrieb->Kachel(QStringLiteral("DrahtgeschwindigkeitVomBus"))),
                 TQYNJobEditor::SymbolJa);
        befehl(254);
        // Back to the job window shows the new set value. Only the wire-speed bus label is
        // visible, since only that bus flag was set here.
        QCOMPARE(FrameQYNJobFenster->LabelSollwertFoerderbetriebWert->text(), QStringLiteral("2,5 m/min"));
        QVERIFY(FrameQYNJobFenster->LabelDrahtgeschwindigkeitBus->isVisible());
        QVERIFY(!FrameQYNJobFenster->LabelHeissdrahtVomBus->isVisible());
    }

    void jobfensterWerte()
    {
        start(2, true);
        // The values are set before the job window is opened, so the labels show them with unit
        // and German comma, for example 12.5 shown as 12,5 %.
        form->StickoutPause = 250;
        form->Toleranz1 = 12.5;
        form->HeissdrahtSpannung = 0;
        form->Mittelwertbildung = 8;
        tippen(FrameQYNHome->PanelJobfenster);
        TFrameQYNJobFenster* jf = FrameQYNJobFenster;
        QCOMPARE(jf->LabelPauseWert->text(), QStringLiteral("250 ms"));
        QCOMPARE(jf->LabelToleranz1Wert->text(), QStringLiteral("12,5 %"));
        QCOMPARE(jf->LabelHeissdrahtIstSpannung->text(), QStringLiteral("0 V"));
        QCOMPARE(jf->LabelMittelwertWert->text(), QStringLiteral("8"));
        QCOMPARE(jf->LabelJobNummer->text(), QStringLiteral("0"));
        QCOMPARE(jf->LabelMotor1Strom->text(), QStringLiteral("0 A"));
    }

    void serviceintervallAuswahl_data()
    {
        QTest::addColumn<int>("auswahl");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("0") << 0 << 0 << QByteArray("LabelBetriebsstunden");
        QTest::newRow("2") << 2 << 2 << QByteArray("LabelZyklen");
        QTest::newRow("3") << 3 << 3 << QByteArray("LabelFoerdermenge");
        // A selection outside 0..3, here 4 or -1, falls back to interval 0, Betriebsstunden.
        QTest::newRow("4") << 4 << 0 << QByteArray("LabelBetriebsstunden");
        QTest::newRow("-1") << -1 << 0 << QByteArray("LabelBetriebsstunden");
    }

    // Page 23 built for a selection outside 0..3 shows the first interval and keeps it selected.
    void serviceintervallAuswahl()
    {
        QFETCH(int, auswahl);
        QFETCH(int, erwartet);
        QFETCH(QByteArray, name);
        start(2, true);
        form->ZyklenVorgabe = 500;
        form->BetriebsstundenVorgabe = 2.5;
        form->FoerdermengeAktiv = true;
        // The selection is written before page 23 is built; building the page corrects it to the
        // expected value.
        form->ServiceintervallAuswahl = auswahl;
        form->AktuelleSeite = 23;
        form->FrameAnzeigen(23);
        laufen();
        QCOMPARE(form->ServiceintervallAuswahl, erwartet);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelServiceintervalle") + QStringLiteral(": ") + Texte(name.constData()));
        TFrameQYNServiceIntervalleWerte* w = FrameQYNServiceIntervalleWerte;
        QVERIFY(w);
        // Expected Vorgabe text per interval: 0 is BetriebsstundenVorgabe 2.5, 2 is ZyklenVorgabe
        // 500, 1 and 3 keep 0. Only 3 is switched on here, through FoerdermengeAktiv.
        const QString vorgabe[4] = {QStringLiteral("2,5"), QStringLiteral("0"), QStringLiteral("500"), QStringLiteral("0")};
        QCOMPARE(w->LabelVorgabeWert->text(), vorgabe[erwartet]);
        QCOMPARE(symbol(w->PanelEinAus), erwartet == 3 ? TQYNJobEditor::SymbolJa : TQYNJobEditor::SymbolNein);
        // The prompt of code 67 now targets the selected interval.
        befehl(67);
        QVERIFY(!FrameQYNServiceIntervalleWerte);
        QVERIFY(form->PanelTexteingabe->isVisible());
        form->TimerDoppelklick.stop();
        // Cancelling the prompt rebuilds the value page with the same Vorgabe, which shows the
        // selection was kept.
        form->FrameTexteingabe->Abbrechen();
        laufen();
        QVERIFY(FrameQYNServiceIntervalleWerte);
        QCOMPARE(FrameQYNServiceIntervalleWerte->LabelVorgabeWert->text(), vorgabe[erwartet]);
    }

    // Ein/Aus refreshes the value page in place; Reset changes nothing; Back shows the overview.
    void serviceintervallEinAus()
    {
        start(2, true);
        tippen(FrameQYNHome->PanelEinstellungen);
        tippen(FrameQYNEinstellungen->PanelServiceintervalle);
        // Interval 1 is driven by FoerderzeitAktiv and starts switched off after start.
        QCOMPARE(FrameQYNServiceIntervalle->Intervalle[1].symbol->property("symbol").toString(),
                 TQYNJobEditor::SymbolNein);
        tippen(FrameQYNServiceIntervalle->Intervalle[1].panel);
        QCOMPARE(form->ServiceintervallAuswahl, 1);
        TFrameQYNServiceIntervalleWerte* w = FrameQYNServiceIntervalleWerte;
        // Ein/Aus keeps the same frame, sets FoerderzeitAktiv and shows SymbolJa.
        tippen(w->PanelEinAus);
        QCOMPARE(FrameQYNServiceIntervalleWerte.data(), w);
        QVERIFY(form->FoerderzeitAktiv);
        QCOMPARE(symbol(w->PanelEinAus), TQYNJobEditor::SymbolJa);
        tippen(w->PanelReset);
        QVERIFY(form->FoerderzeitAktiv);
        QCOMPARE(form->FoerderzeitVorgabe, 0.0);
        // The message tile frees the value page for its prompt. Confirming stores
        // FoerderzeitMeldung and the rebuilt page shows the text.
        tippen(w->PanelMeldung);
        QVERIFY(!FrameQYNServiceIntervalleWerte);
        bestaetigen(QStringLiteral("Rolle tauschen"));
        QCOMPARE(form->FoerderzeitMeldung, QStringLiteral("Rolle tauschen"));
        QCOMPARE(FrameQYNServiceIntervalleWerte->LabelMeldungText->text(), QStringLiteral("Rolle tauschen"));
        // Back leads to overview 22, where interval 1 now shows SymbolJa.
        befehl(254);
        QCOMPARE(form->AktuelleSeite, 22);
        QCOMPARE(FrameQYNServiceIntervalle->Intervalle[1].symbol->property("symbol").toString(),
                 TQYNJobEditor::SymbolJa);
    }

    // Home from any wire-feed page frees it and shows the home page; the flag stays set.
    void home_data()
    {
        QTest::addColumn<int>("seite");
        for (int s : {6, 7, 8, 13, 15, 20, 22, 23, 29})
            QTest::addRow("%d", s) << s;
    }

    void home()
    {
        QFETCH(int, seite);
        start(2, true);
        form->AktuelleSeite = seite;
        form->FrameAnzeigen(seite);
        laufen();
        // Code 255 leads from any of these pages to home page 5.
        befehl(255);
        QCOMPARE(form->AktuelleSeite, 5);
        QVERIFY(FrameQYNHome && FrameQYNHome->isVisible());
        QVERIFY(form->QYNVerbunden);
        QVERIFY(FrameQYNHome->PanelJobfenster->Freigegeben());
        const QList<TSeitenFrame*> frames = form->PanelMain->findChildren<TSeitenFrame*>();
        // Every other page frame under PanelMain must be hidden; a failure names the frame.
        for (TSeitenFrame* f : frames)
            QVERIFY2(f == FrameQYNHome.data() || !f->isVisible(), qPrintable(f->objectName()));
        QVERIFY(!FrameQYNJobFenster && !FrameQYNServiceIntervalleWerte && !FrameQYNDatumUhrzeit && !FrameQYNSystem);
    }

    void uhrzeit()
    {
        const QDateTime zeit(QDate(2024, 12, 31), QTime(23, 59, 59));
        // Time uses HH:mm:ss and date uses dd.MM.yyyy with leading zeros: 5 March 2024 becomes
        // 05.03.2024.
        QCOMPARE(TFrameQYNDatumUhrzeit::UhrzeitText(zeit), QStringLiteral("23:59:59"));
        QCOMPARE(TFrameQYNDatumUhrzeit::DatumText(zeit), QStringLiteral("31.12.2024"));
        QCOMPARE(TFrameQYNDatumUhrzeit::DatumText(QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7))),
                 QStringLiteral("05.03.2024"));
        QDateTime jetzt = zeit;
        // The page's clock is replaced by a lambda that reads jetzt by reference, so changing
        // jetzt moves the time the page sees.
        TFrameQYNDatumUhrzeit::Uhr = [&jetzt] { return jetzt; };
        start(2, true);
        form->AktuelleSeite = 29;
        form->FrameAnzeigen(29);
        laufen();
        TFrameQYNDatumUhrzeit* d = FrameQYNDatumUhrzeit;
        // The page refreshes every 500 ms with a precise timer.
        QCOMPARE(d->Timer1.interval(), 500);
        QCOMPARE(d->Timer1.timerType(), Qt::PreciseTimer);
        QCOMPARE(d->LabelWindowsUhrzeit->text(), QStringLiteral("23:59:59"));
        jetzt = zeit.addSecs(1);
        // One second after 23:59:59 on 31.12.2024 the labels must roll over to 01.01.2025
        // 00:00:00. QTRY waits up to 5000 ms for the next tick.
        QTRY_COMPARE_WITH_TIMEOUT(d->LabelWindowsDatum->text(), QStringLiteral("01.01.2025"), 5000);
        QCOMPARE(d->LabelWindowsUhrzeit->text(), QStringLiteral("00:00:00"));
        // The device fields show --- here.
        QCOMPARE(d->LabelGeraetUhrzeit->text(), QStringLiteral("---"));
        QCOMPARE(d->LabelGeraetDatum->text(), QStringLiteral("---"));
        // Cleared so later tests use the page's normal clock.
        TFrameQYNDatumUhrzeit::Uhr = nullptr;
    }

    void layout()
    {
        // The design size: single tiles 108 x 97 at x = 1 and 115, wide ones 222 at 229.
        TFrameQYNHome home(form);
        home.setAttribute(Qt::WA_DontShowOnScreen);
        home.show();
        home.resize(451, 304);
        QCOMPARE(home.PanelSystemInfo->geometry(), QRect(1, 0, 108, 97));
        QCOMPARE(home.PanelLogdateien->geometry(), QRect(115, 0, 108, 97));
        QCOMPARE(home.PanelMonitoring->geometry(), QRect(229, 0, 222, 97));
        QCOMPARE(home.PanelVerbinden->geometry(), QRect(229, 206, 222, 97));
        TFrameQYNJobFensterWarnungen w(form);
        w.setAttribute(Qt::WA_DontShowOnScreen);
        w.show();
        w.resize(800, 400);
        // At 800 x 400 the wide tile starts at x 404 with width 396 and height 129. The font
        // height is 20 here and 15 at the design size, so it scales with the frame.
        QCOMPARE(w.Kachel(QStringLiteral("VorwarnungReardrive"))->geometry(), QRect(404, 0, 396, 129));
        QCOMPARE(w.Schrifthoehe(), 20);
        w.resize(451, 304);
        QCOMPARE(w.Schrifthoehe(), 15);
    }

    // Hover: one lit tile; a filler clears it.
    void hover()
    {
        start(2, true);
        // Markieren(3) lights Jobfenster; Markieren(0) leaves no tile lit.
        FrameQYNHome->Markieren(3);
        QVERIFY(FrameQYNHome->PanelJobfenster->Beleuchtet());
        FrameQYNHome->Markieren(0);
        QVERIFY(!FrameQYNHome->BeleuchteteKachel());
        tippen(FrameQYNHome->PanelEinstellungen);
        // On Einstellungen, Markieren(5) lights Serviceintervalle. HoverAufheben with "-" clears
        // it.
        FrameQYNEinstellungen->Markieren(5);
        QVERIFY(FrameQYNEinstellungen->PanelServiceintervalle->Beleuchtet());
        form->HoverAufheben(QStringLiteral("-"));
        QVERIFY(!FrameQYNEinstellungen->BeleuchteteKachel());
    }

    void bilder_data()
    {
        QTest::addColumn<int>("seite");
        for (int s : {5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 20, 22, 23, 29})
            QTest::addRow("%d", s) << s;
    }

    // Every page on the panel; each visible text fits its label and its tile.
    void bilder()
    {
        QFETCH(int, seite);
        start(2, true);
        // Long values and a long message are set so the fit checks meet wide texts.
        form->DrahtgeschwindigkeitSoll = 2.5;
        form->HeissdrahtVomBus = true;
        form->StickoutPause = 1275;
        form->VorwarnungFrontdrive = 480.5;
        form->Mittelwertbildung = 16;
        form->ZyklenVorgabe = 1000;
        form->BetriebsstundenVorgabe = 999.5;
        form->BetriebsstundenAktiv = true;
        form->BetriebsstundenMeldung = QStringLiteral("Drahtförderrollen prüfen und bei Verschleiß tauschen");
        // Page 7 is opened by tapping the home tile. Page 5 is already shown by start, and the
        // other pages are shown directly.
        if (seite == 7) {
            tippen(FrameQYNHome->PanelJobfenster);
        } else if (seite != 5) {
            form->AktuelleSeite = seite;
            form->FrameAnzeigen(seite);
            laufen();
        }
        TSeitenFrame* frame = nullptr;
        for (TSeitenFrame* f : form->PanelMain->findChildren<TSeitenFrame*>())
            if (f->isVisible())
                frame = f;
        QVERIFY(frame);
        // The file name is zero-padded to two digits, so page 5 is saved as qyn_05.png.
        bild(QStringLiteral("qyn_%1").arg(seite, 2, 10, QLatin1Char('0')));
        for (const QLabel* l : frame->findChildren<QLabel*>()) {
            // Labels that are hidden, empty or word-wrapped are skipped; the others must fit on a
            // single line.
            if (!l->isVisibleTo(frame) || l->text().isEmpty() || l->wordWrap())
                continue;
            // The text's advance width in the label's own font must not exceed the label width.
            const int breite = QFontMetrics(l->font()).horizontalAdvance(l->text());
            QVERIFY2(breite <= l->width(), qPrintable(l->objectName() + QStringLiteral(" clipped: ") + l->text()));
            // The label's rectangle, mapped into its parent, must lie inside that parent.
            const QRect imTile(l->mapTo(l->parentWidget(), QPoint(0, 0)), l->size());
            QVERIFY2(l->parentWidget()->rect().contains(imTile),
                     qPrintable(l->objectName() + QStringLiteral(" leaves its tile")));
        }
    }
};

KTS_PANEL_TEST_MAIN(TestQYNSeiten)

#include "tst_qynseiten.moc"
