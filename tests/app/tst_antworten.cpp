/*
 * Runs one TMainForm for the whole suite and drives its answer dispatch the way the buttons do:
 * each case sets the form's fields, opens a prompt by its Eingabekontext or a notice by its
 * Hinweisfrage, calls BefehlAusfuehren with a button code and checks the panels, the page, the
 * history and the changed fields. The form is built once in initTestCase and deleted in
 * cleanupTestCase, so every case shares its state, and init puts the page, history, panels and
 * folder dialog back before each one. Codes 248 and 249 are the prompt's OK and cancel; 250, 251,
 * 252 and 253 are the notice's Ja, Nein, OK and Abbrechen.
 */
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "dwu/DWUAnbindung.h"
#include "programm/Main.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"

// The answers of the text-entry panel (248, 249 by Eingabekontext) and of the notice panel
// (250..253 by Hinweisfrage) that need no regulator: chains of prompts, rounding, file names,
// monitoring start, update and station questions. The answers that talk to a regulator are
// checked against the simulator in tst_antwortenzav.
class TestAntworten : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and shared by every case, so whatever a case changes and init does
    // not reset carries into the next case.
    TMainForm* form = nullptr;
    TFrameTexteingabe* eingabe() const { return form->FrameTexteingabe; }

    // Stops the form's double-click timer before each command, so a timer left running by the
    // previous command or by setup is not active when this command is handled; cases that call
    // Bestaetigen or Abbrechen directly stop it themselves.
    void befehl(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    // An open prompt of the given context, as its command handler leaves it.
    void promptOffen(int kontext)
    {
        form->Eingabekontext = kontext;
        // Enabled and shown, because eingabeOffen treats the prompt as open only while the panel
        // is not hidden.
        form->PanelTexteingabe->setEnabled(true);
        form->PanelTexteingabe->show();
    }

    // Sets the question id before showing the notice, because the answer codes are dispatched by
    // Hinweisfrage. The text is always "Frage <id>"; by default only Ja and Nein are visible.
    void frage(int id, bool ok = false, bool abbrechen = false, bool ja = true, bool nein = true)
    {
        form->Hinweisfrage = id;
        form->HinweisAnzeigen(QStringLiteral("Frage %1").arg(id), ok, abbrechen, ja, nein);
    }

    // Uses isHidden rather than isVisible, so the check depends only on the panel's own hide or
    // show and not on whether its parent window is showing.
    bool eingabeOffen() const { return !form->PanelTexteingabe->isHidden(); }
    bool hinweisOffen() const { return !form->PanelHinweis->isHidden(); }
    QString hinweisText() const { return form->FrameHinweis->LabelHinweis->text(); }
    QString ueberschrift() const { return eingabe()->LabelUeberschrift->text(); }

    // Builds the expected prompt heading: the label's text, a newline and the range, e.g.
    // ("LabelAnzahlRoboter2Schicht", 0, 99) gives that text followed by "\n[0..99]".
    static QString mitGrenzen(const char* label, int min, int max)
    {
        return Texte(label) + QStringLiteral("\n[%1..%2]").arg(min).arg(max);
    }

    void home() { QCOMPARE(form->AktuelleSeite, 34); } // AktivesGeraet 2: the regulator's home page

private slots:
    void initTestCase()
    {
        // The default locale is set before the form is created, so the form is built with it
        // already in place.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A splash time of zero is set before construction; the QTRY below then waits until the
        // menu timer has stopped, so no startup page change is still pending when the first case
        // runs.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void cleanupTestCase() { delete form; }

    // Every case starts on page 39 with one history entry pointing to the home page 34 and both
    // panels hidden; cases that check navigation compare against these values, e.g. a Ja that
    // changes page must leave 39 as Navigationsverlauf[1] and a depth of 2.
    void init()
    {
        form->TimerMenu.stop();
        form->PanelHinweis->hide();
        form->PanelTexteingabe->hide();
        form->AktivesGeraet = 2;
        form->AktuelleSeite = 39;
        form->VerlaufTiefe = 1;
        form->Navigationsverlauf[0] = 34;
        // Only monitoringStart installs a folder dialog, and its lambda captures that case's
        // locals by reference; clearing it here means no later case can call it after those locals
        // are gone.
        form->OrdnerDialog = nullptr;
    }

    // Rows are the typed gas factor and the thousandths expected, rounded half to even: 1.2346
    // gives 1234.6 and so 1235, 1.0625 gives 1062.5 and so the even 1062, and 1.1875 gives 1187.5
    // and so the even 1188.
    void gasfaktor_data()
    {
        QTest::addColumn<double>("eingabe");
        QTest::addColumn<int>("tausendstel");
        QTest::newRow("1.2346") << 1.2346 << 1235;
        QTest::newRow("half to even down") << 1.0625 << 1062;
        QTest::newRow("half to even up") << 1.1875 << 1188;
        QTest::newRow("lower limit") << 0.5 << 500;
        QTest::newRow("upper limit") << 3.0 << 3000;
    }

    void gasfaktor()
    {
        QFETCH(double, eingabe);
        QFETCH(int, tausendstel);
        // Slot 4 starts at 1000 so that a stored value differing from it can only come from the
        // answer.
        form->ZAVGasartAuswahl = 4;
        form->ZAVGasfaktor[4] = 1000;
        // A procedure's pause: the prompt's answer does not end it.
        const Abfragezyklus::Pause fremd = form->ZAVAbfrage->pausieren();
        // The typed value is placed where the prompt's answer reads it, and context 9 is opened as
        // its command handler would leave it.
        form->ZAVGasfaktorEingabe = eingabe;
        promptOffen(9);
        befehl(248);
        QCOMPARE(form->ZAVGasfaktor[4], tausendstel);
        QVERIFY(!eingabeOffen());
        // The pause taken above is still held at this point, so the poll must still be paused
        // after the answer.
        QVERIFY(form->ZAVAbfrage->pausiert());
    }

    void gasfaktorAbbrechenUndFremderSlot()
    {
        form->ZAVGasartAuswahl = 4;
        form->ZAVGasfaktor[4] = 1000;
        form->ZAVGasfaktorEingabe = 2.0;
        const Abfragezyklus::Pause fremd = form->ZAVAbfrage->pausieren();
        promptOffen(9);
        befehl(249);
        // Cancel (249) keeps the factor at its previous value of 1000.
        QCOMPARE(form->ZAVGasfaktor[4], 1000);
        QVERIFY(form->ZAVAbfrage->pausiert());
        QVERIFY(!eingabeOffen());
        // A slot outside the table is never indexed.
        form->ZAVGasartAuswahl = 10;
        promptOffen(9);
        befehl(248);
        QVERIFY(!eingabeOffen());
        // The slot is put back to 0 because the form and its selection are shared with the later
        // cases.
        form->ZAVGasartAuswahl = 0;
    }

    void logdateiname_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("vorher");
        // Rows are the button code, the log name before the answer, and whether a new time-stamped
        // name is expected.
        QTest::addColumn<bool>("neu"); // true: "LogFile_" + time stamp expected
        QTest::newRow("OK, empty name") << 248 << "" << true;
        QTest::newRow("OK, typed name") << 248 << "Messung A" << false;
        QTest::newRow("cancel keeps an empty name") << 249 << "" << false;
        QTest::newRow("cancel keeps the name") << 249 << "LogFile_20230101_000000" << false;
    }

    void logdateiname()
    {
        QFETCH(int, code);
        QFETCH(QString, vorher);
        QFETCH(bool, neu);
        form->LogDateiname = vorher;
        promptOffen(20);
        // The time window runs from one second before the command to one second after it, so the
        // stamp taken inside the answer must fall between them.
        const QDateTime von = QDateTime::currentDateTime().addSecs(-1);
        befehl(code);
        const QDateTime bis = QDateTime::currentDateTime().addSecs(1);
        QVERIFY(!eingabeOffen());
        QVERIFY(form->PanelMonitoring->isHidden()); // no monitoring page to show
        if (!neu) {
            QCOMPARE(form->LogDateiname, vorher);
            return;
        }
        const auto m = QRegularExpression(QStringLiteral("^LogFile_(\\d{8}_\\d{6})$")).match(form->LogDateiname);
        QVERIFY2(m.hasMatch(), qPrintable(form->LogDateiname));
        const QDateTime zeit = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd_HHmmss"));
        // The stamp has whole seconds only, so the lower bound drops the milliseconds:
        // 12:00:04.700 becomes 12:00:04.000, and a stamp of 12:00:04 still passes.
        QVERIFY(zeit >= von.addMSecs(-von.time().msec()) && zeit <= bis);
    }

    // OK on context 21 chains to context 22 and then to 23, and each prompt writes straight into
    // the field it is aimed at.
    void roboterKette()
    {
        form->AnzahlRoboter1Schicht = 3;
        form->AnzahlRoboter2Schicht = 0;
        form->AnzahlRoboter3Schicht = 0;
        promptOffen(21);
        befehl(248);
        QVERIFY(eingabeOffen());
        QCOMPARE(form->Eingabekontext, 22);
        QCOMPARE(ueberschrift(), mitGrenzen("LabelAnzahlRoboter2Schicht", 0, 99));
        // Compared as a pointer: the prompt's target is the form's own field, not a copy of its
        // value.
        QCOMPARE(eingabe()->ZielZahl, &form->AnzahlRoboter2Schicht);
        form->TimerDoppelklick.stop();
        eingabe()->EditText->setText(QStringLiteral("2"));
        // Confirming with "2" stores the value and opens the next prompt in the chain in a single
        // step.
        eingabe()->Bestaetigen();
        QCOMPARE(form->AnzahlRoboter2Schicht, 2);
        QCOMPARE(form->Eingabekontext, 23);
        QCOMPARE(ueberschrift(), mitGrenzen("LabelAnzahlRoboter3Schicht", 0, 99));
        QCOMPARE(eingabe()->ZielZahl, &form->AnzahlRoboter3Schicht);
        // Cancel in the middle of the chain keeps what was typed so far.
        form->TimerDoppelklick.stop();
        eingabe()->Abbrechen();
        QVERIFY(!eingabeOffen());
        QCOMPARE(form->AnzahlRoboter1Schicht, 3);
        QCOMPARE(form->AnzahlRoboter2Schicht, 2);
        QCOMPARE(form->AnzahlRoboter3Schicht, 0);
    }

    void textKetten_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("labels");  // headings of the chained prompts
        QTest::addColumn<QList<int>>("laengen");  // their maximum lengths
        // The customer chain starts at 26 and then opens 27, 28 and 29 with maximum lengths 40, 40
        // and 180; the service chain starts at 31 and opens 32 and 33 with 26 each.
        QTest::newRow("customer 26..29") << 26
                                         << QStringList({"LabelStrasse", "LabelPLZundOrt", "LabelKundenBemerkung"})
                                         << QList<int>({40, 40, 180});
        QTest::newRow("service 31..33") << 31 << QStringList({"LabelStrasse", "LabelPLZundOrt"})
                                        << QList<int>({26, 26});
    }

    void textKetten()
    {
        QFETCH(int, start);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, laengen);
        // Both street fields are preset, so the check that the edit shows the current value
        // compares against a value that is not empty.
        form->KundenStrasse = QStringLiteral("Alte Straße 1");
        form->ServiceStrasse = QStringLiteral("Werkstraße 9");
        QString* ziele26[] = {&form->KundenStrasse, &form->KundenPLZOrt, &form->KundenBemerkung};
        QString* ziele31[] = {&form->ServiceStrasse, &form->ServiceOrt};
        promptOffen(start);
        for (int i = 0; i < labels.size(); ++i) {
            befehl(248);
            // The target is picked by step, e.g. start 26 at step 2 gives KundenBemerkung, and the
            // context expected below is then 26 + 1 + 2 = 29.
            QString* ziel = start == 26 ? ziele26[i] : ziele31[i];
            QVERIFY(eingabeOffen());
            QCOMPARE(form->Eingabekontext, start + 1 + i);
            QCOMPARE(ueberschrift(), Texte(labels.at(i).toLatin1().constData()));
            QCOMPARE(eingabe()->ZielText, ziel);
            QCOMPARE(eingabe()->MaxLaenge, laengen.at(i));
            QCOMPARE(eingabe()->EditText->text(), *ziel); // preset with the current value
            QCOMPARE(eingabe()->EditText->echoMode(), QLineEdit::Normal);
            QVERIFY(eingabe()->LeerzeichenErlaubt && eingabe()->SonderzeichenErlaubt);
        }
        // OK on the last prompt of the chain closes the panel without opening another prompt.
        befehl(248);
        QVERIFY(!eingabeOffen());
        // Cancel ends a chain at once.
        promptOffen(start);
        befehl(249);
        QVERIFY(!eingabeOffen());
        // Cancel closes at once and leaves the context at the chain's start.
        QCOMPARE(form->Eingabekontext, start);
    }

    void stationswerte()
    {
        // A new pause is taken for each context inside the loop and released at the end of each
        // pass, so every context is checked with a pause of its own.
        for (int kontext = 34; kontext <= 38; ++kontext) {
            // A procedure's pause of the station's poll: neither answer ends it.
            const Abfragezyklus::Pause fremd = form->DWUStationsAnbindung->abfrage()->pausieren();
            promptOffen(kontext);
            befehl(249);
            QVERIFY(!eingabeOffen());
            QVERIFY(form->DWUStationsAnbindung->abfrage()->pausiert());
            promptOffen(kontext);
            befehl(248);
            QVERIFY(!eingabeOffen());
            QVERIFY(form->DWUStationsAnbindung->abfrage()->pausiert());
        }
    }

    // The device password is never shown as the prompt's text.
    void geraetepasswortOhneVorgabe()
    {
        // A known password is set, so the checks can show that the prompt opens empty and the
        // stored value changes only on confirm.
        form->ZAVGeraetepasswort = 4711;
        form->ZAVGeraetepasswortEingeben();
        QVERIFY(eingabeOffen());
        QCOMPARE(form->Eingabekontext, 15);
        QCOMPARE(ueberschrift(), mitGrenzen("LabelPasswortEinrichterGeraetEingeben", 0, 9999));
        QVERIFY(eingabe()->EditText->text().isEmpty());
        QCOMPARE(form->ZAVGeraetepasswort, 4711);
        form->TimerDoppelklick.stop();
        eingabe()->EditText->setText(QStringLiteral("1234"));
        eingabe()->Bestaetigen();
        QCOMPARE(form->ZAVGeraetepasswort, 1234);
        QVERIFY(!eingabeOffen());
        // The edit is cleared after the confirm, so the typed password is not left in the panel.
        QVERIFY(eingabe()->EditText->text().isEmpty());
    }

    void netzwerkwerte_data()
    {
        QTest::addColumn<int>("kontext");
        QTest::newRow("16 address") << 16;
        QTest::newRow("17 mask") << 17;
        QTest::newRow("18 gateway") << 18;
        QTest::newRow("19 node id") << 19;
    }

    // Cancel on contexts 16 to 19 keeps page 39 and starts the menu timer; OK on 16 to 18 then
    // asks restart question 12 with only Ja and Nein, while OK on 19 asks nothing.
    void netzwerkwerte()
    {
        QFETCH(int, kontext);
        const Abfragezyklus::Pause fremd = form->ZAVAbfrage->pausieren();
        promptOffen(kontext);
        befehl(249);
        QVERIFY(!eingabeOffen());
        QVERIFY(form->ZAVAbfrage->pausiert());
        QVERIFY(form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 39);
        // The timer is stopped so that the OK half below starts with it inactive and its own timer
        // checks are not satisfied by the cancel.
        form->TimerMenu.stop();

        promptOffen(kontext);
        befehl(248);
        QVERIFY(!eingabeOffen());
        if (kontext == 19) {
            QVERIFY(!hinweisOffen());
            QVERIFY(form->TimerMenu.isActive());
            return;
        }
        QVERIFY(hinweisOffen());
        QCOMPARE(form->Hinweisfrage, 12);
        QCOMPARE(hinweisText(), QStringLiteral("Das Gerät muss zur Übernahme der Netzwerkeinstellung neu gestartet "
                                               "werden.\nSoll der Neustart automatisch durchgeführt werden?"));
        QVERIFY(form->FrameHinweis->JaSichtbar() && form->FrameHinweis->NeinSichtbar());
        QVERIFY(!form->FrameHinweis->OKSichtbar() && !form->FrameHinweis->AbbrechenSichtbar());
        // Nein: the page is shown again.
        befehl(251);
        QVERIFY(!hinweisOffen());
        QVERIFY(form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 39);
    }

    // Buttons that only hide, and buttons without an entry that leave the notice up.
    void einfacheAntworten_data()
    {
        QTest::addColumn<int>("frage");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("verborgen");
        // Each row is {question, code, hidden after}, e.g. {0, 250, 0}: Ja on question 0 leaves
        // the notice up, while {0, 252, 1}: OK on question 0 hides it.
        const int tabelle[][3] = {{0, 252, 1},  {0, 253, 1},  {0, 250, 0},  {4, 252, 1},  {4, 253, 1},
                                  {4, 251, 0},  {1, 251, 1},  {5, 251, 1},  {9, 252, 0},  {12, 252, 0},
                                  {13, 250, 1}, {13, 251, 1}, {14, 250, 1}, {15, 250, 1}, {16, 250, 1},
                                  {16, 252, 0}, {17, 251, 1}, {18, 253, 1}, {21, 251, 1}, {22, 250, 1},
                                  {22, 251, 1}, {23, 250, 1}, {11, 253, 1}, {3, 252, 0},  {6, 250, 0}};
        for (const auto& z : tabelle)
            QTest::addRow("q%d code %d", z[0], z[1]) << z[0] << z[1] << bool(z[2]);
    }

    void einfacheAntworten()
    {
        QFETCH(int, frage);
        QFETCH(int, code);
        QFETCH(bool, verborgen);
        // All four buttons are shown, so the result depends only on the dispatch by question and
        // code.
        this->frage(frage, true, true, true, true);
        befehl(code);
        QCOMPARE(form->PanelHinweis->isHidden(), verborgen);
        // None of these answers may change the page or start the menu timer.
        QCOMPARE(form->AktuelleSeite, 39);
        QVERIFY(!form->TimerMenu.isActive());
    }

    // Ja on question 5 opens page 51 and Ja on question 21 opens page 66; in both cases 39 is
    // pushed onto the history and no connection is opened.
    void seitenAntworten_data()
    {
        QTest::addColumn<int>("frage");
        QTest::addColumn<int>("seite");
        QTest::newRow("5 Ja: connection page") << 5 << 51;
        QTest::newRow("21 Ja: station's connection page") << 21 << 66;
    }

    void seitenAntworten()
    {
        QFETCH(int, frage);
        QFETCH(int, seite);
        this->frage(frage);
        befehl(250);
        QVERIFY(!hinweisOffen());
        QCOMPARE(form->AktuelleSeite, seite);
        QCOMPARE(form->Navigationsverlauf[1], 39);
        QCOMPARE(form->VerlaufTiefe, quint8(2));
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QCOMPARE(form->DWUVerbindung, 0);
        // The page change starts the menu timer, which is stopped here so the next case starts
        // with it idle.
        form->TimerMenu.stop();
    }

    void monitoringStart_data()
    {
        QTest::addColumn<int>("frage");
        QTest::addColumn<int>("code");
        // "-" means the dialog must not be shown at all, while an empty string means the dialog
        // was shown and cancelled.
        QTest::addColumn<QString>("ordner"); // what the folder dialog returns; "-" none shown
        QTest::addColumn<bool>("shuntseite");
        QTest::newRow("7 Ja: folder is right") << 7 << 250 << "-" << true;
        QTest::newRow("7 Nein: other folder") << 7 << 251 << "/tmp/logs" << true;
        QTest::newRow("7 Nein: dialog cancelled") << 7 << 251 << "" << false;
        QTest::newRow("8 OK: other folder") << 8 << 252 << "/tmp/logs/" << true;
        QTest::newRow("8 Abbrechen") << 8 << 253 << "-" << false;
    }

    void monitoringStart()
    {
        QFETCH(int, frage);
        QFETCH(int, code);
        QFETCH(QString, ordner);
        QFETCH(bool, shuntseite);
        form->Shunttyp = 2;
        form->MonitoringPfad = QStringLiteral("/daten/");
        int dialoge = 0;
        QString startordner;
        form->OrdnerDialog = [&](const QString& start) {
            ++dialoge;
            startordner = start;
            return ordner;
        };
        // Question 7 is shown with Ja and Nein and question 8 with OK and Abbrechen, matching the
        // codes in the rows.
        this->frage(frage, frage == 8, frage == 8, frage == 7, frage == 7);
        befehl(code);
        QCOMPARE(dialoge, ordner == QLatin1String("-") ? 0 : 1);
        if (dialoge)
            QCOMPARE(startordner, QStringLiteral("/daten/"));
        // Without the monitoring page the answer goes home and leaves the shunt type and the path
        // as they were.
        if (!shuntseite) {
            home();
            QCOMPARE(form->Shunttyp, 2);
            QCOMPARE(form->MonitoringPfad, QStringLiteral("/daten/"));
            QTRY_VERIFY(!form->TimerMenu.isActive());
            QVERIFY(!hinweisOffen());
            return;
        }
        QCOMPARE(form->AktuelleSeite, 59);
        QCOMPARE(form->Navigationsverlauf[1], 34); // the home page, whatever page asked
        QCOMPARE(form->VerlaufTiefe, quint8(2));
        // Opening the monitoring page turns shunt type 2 into 102.
        QCOMPARE(form->Shunttyp, 102);
        // A chosen folder is stored with a trailing slash, so "/tmp/logs" becomes "/tmp/logs/"
        // while "/tmp/logs/" stays as it is.
        QCOMPARE(form->MonitoringPfad, dialoge ? QStringLiteral("/tmp/logs/") : QStringLiteral("/daten/"));
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QVERIFY(!hinweisOffen()); // the page change closed it
        // The shunt type is reset because the form is shared with the later cases.
        form->Shunttyp = 2;
    }

    // Without the monitoring page there is no log to start: Ja closes the question and records
    // nothing (the save error of a log that cannot be created is the monitoring page's test).
    void aufzeichnungOhneLogdatei()
    {
        form->AufzeichnungLaeuft = false;
        form->LogDateiname = QStringLiteral("Messung");
        frage(9);
        befehl(250);
        QVERIFY(!form->AufzeichnungLaeuft);
        QVERIFY(!hinweisOffen());
    }

    void neuerLogdateiname_data()
    {
        QTest::addColumn<int>("frage");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("neu");
        // Nein on 9 and Ja on 10 give a new "LogFile_" name; Nein on 10 keeps "Alt". None of them
        // starts a recording.
        QTest::newRow("9 Nein") << 9 << 251 << true;
        QTest::newRow("10 Ja") << 10 << 250 << true;
        QTest::newRow("10 Nein") << 10 << 251 << false;
    }

    void neuerLogdateiname()
    {
        QFETCH(int, frage);
        QFETCH(int, code);
        QFETCH(bool, neu);
        form->LogDateiname = QStringLiteral("Alt");
        this->frage(frage);
        befehl(code);
        QVERIFY(!hinweisOffen());
        QVERIFY(!form->AufzeichnungLaeuft);
        if (neu)
            QVERIFY(form->LogDateiname.startsWith(QLatin1String("LogFile_")));
        else
            QCOMPARE(form->LogDateiname, QStringLiteral("Alt"));
    }

    void gasverbrauchStart()
    {
        form->ZAVSeriennummer = 1234;
        form->ZAVBetriebszaehler[6] = 5000;
        // Both reported by the regulator on this link: only then is a start stored.
        form->ZAVWertGemeldet(ZAVWort::Ksn);
        form->ZAVWertGemeldet({ZAVWort::Bsz, 6});
        form->LiterBeiStart = 77;
        // The gas consumption start is recorded through the OK answer of question 11.
        form->GasverbrauchFrageSeriennummer = 1234; // the question was asked for this regulator (code 118)
        const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
        frage(11, true, true, false, false);
        befehl(252);
        QVERIFY(!hinweisOffen());
        QCOMPARE(form->LiterBeiStart, -1);
        // The settings file is read back from disk, so the start must already have been saved by
        // the answer itself.
        TIniDatei ini;
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        // The key is prefixed with the serial number, and the value is the reported operating
        // counter in slot 6 (5000) rather than the earlier LiterBeiStart of 77, which the answer
        // resets to -1.
        QCOMPARE(ini.ReadInteger(QStringLiteral("ZAV_Gasverbrauch"), QStringLiteral("1234_LiterBeiStart"), -1), 5000);
        const QDateTime start = ini.ReadDateTime(QStringLiteral("ZAV_Gasverbrauch"), QStringLiteral("1234_Start"), QDateTime());
        QVERIFY(start.isValid() && start >= vorher && start <= QDateTime::currentDateTime().addSecs(1));
        // The rest of the file is left as it was.
        QVERIFY(ini.ValueExists(QStringLiteral("Daten"), QStringLiteral("PWB1")));
    }

    void erneutesUpdate()
    {
        frage(19);
        QString textWaehrend;
        bool knoepfeWaehrend = true;
        // Samples the notice 100 ms into the pause, after Ja has blanked it and before question 18
        // appears.
        QTimer::singleShot(100, this, [&] {
            textWaehrend = hinweisText();
            knoepfeWaehrend = form->FrameHinweis->OKSichtbar() || form->FrameHinweis->AbbrechenSichtbar()
                              || form->FrameHinweis->JaSichtbar() || form->FrameHinweis->NeinSichtbar();
        });
        befehl(250);
        // A blank notice without buttons at once and through the short pause, the question after it.
        QVERIFY(hinweisOffen());
        QVERIFY(hinweisText().isEmpty());
        QCOMPARE(form->Hinweisfrage, 0);
        // QTRY keeps the event loop running, which lets both the sampling timer and the form's
        // pause run their course.
        QTRY_COMPARE_WITH_TIMEOUT(form->Hinweisfrage, 18, 5000);
        QVERIFY(textWaehrend.isEmpty());
        QVERIFY(!knoepfeWaehrend);
        QVERIFY(hinweisOffen());
        QCOMPARE(hinweisText(), Texte("LabelZAVBootloaderforbereitung") + QStringLiteral("\nDANACH auf OK klicken."));
        QVERIFY(form->FrameHinweis->OKSichtbar() && form->FrameHinweis->AbbrechenSichtbar());
        QVERIFY(!form->FrameHinweis->JaSichtbar() && !form->FrameHinweis->NeinSichtbar());
    }

    // Nein on question 19 goes home, and 39 is left as the single history entry.
    void updateAbbrechenGehtHeim()
    {
        frage(19);
        befehl(251);
        QVERIFY(!hinweisOffen());
        home();
        QCOMPARE(form->VerlaufTiefe, quint8(1));
        QCOMPARE(form->Navigationsverlauf[0], 39);
    }

    // After a successful update: the home page, with the banner over it for the whole wait.
    void updateErfolgreich()
    {
        // Question 20 is shown with only OK visible.
        frage(20, true, false, false, false);
        bool bannerUeberHome = false;
        // At one second the wait banner must still be over the home page, with the menu timer
        // idle.
        QTimer::singleShot(1000, this, [&] {
            bannerUeberHome = !form->PanelHinweis->isHidden() && form->AktuelleSeite == 34
                              && hinweisText() == QStringLiteral("Bitte warten") && !form->TimerMenu.isActive();
        });
        befehl(252);
        // The home page at once, the banner over it through the regulator's restart.
        home();
        QVERIFY(hinweisOffen());
        QCOMPARE(hinweisText(), QStringLiteral("Bitte warten"));
        QTRY_VERIFY_WITH_TIMEOUT(bannerUeberHome, 5000);
        // Then the reconnect: without a serial port chosen it fails; that failure is the link's notice.
        QTRY_VERIFY_WITH_TIMEOUT(hinweisText().startsWith(Texte("LabelVerbindungsfehler")), 10000);
        home();
        QCOMPARE(form->ZAVVerbindungsart, 0);
    }
};

// Creates the application and runs the private slots in the order they are declared, with init
// before each case.
QTEST_MAIN(TestAntworten)
#include "tst_antworten.moc"
