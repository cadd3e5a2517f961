/*
 * Drives the main form's command dispatch with wire-feed codes and checks what each one does: the
 * page change and history push, the toggles, the number prompts with their target fields and
 * ranges, the service-interval commands, and the deferred page rebuild through TimerMenu. A single
 * TMainForm is built in initTestCase and shared by every test row. For that reason each test first
 * calls ausgangslage to set a known page, history and hidden panels. Each test also stops
 * TimerMenu before it returns, so the next row can tell whether its own command started the timer.
 */
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"

// The codes of the wire-feed pages (BefehlAllgemein): page changes, toggles, the value prompts of
// the job pages and the service intervals with their limits, and the answers that rebuild the page.
class TestQYNBefehle : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and deleted in cleanupTestCase; every row works on this same
    // form, so state left by one row is seen by the next unless it is reset.
    TMainForm* form = nullptr;
    TFrameTexteingabe* eingabe() const { return form->FrameTexteingabe; }

    // TimerDoppelklick is stopped before every command and every typed answer, so each step starts
    // with that timer idle whatever the previous step left running.
    void befehl(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    // Fills the line edit and confirms it through Bestaetigen, the same route a user's
    // confirmation takes; the value goes to whichever target field the open prompt set.
    void tippen(const QString& text)
    {
        form->TimerDoppelklick.stop();
        eingabe()->EditText->setText(text);
        eingabe()->Bestaetigen();
    }

    // Sets up the page seite with a history of depth 1 whose only entry is page 5, with both
    // panels hidden and TimerMenu stopped. A test can then treat an active TimerMenu as the
    // command's doing. Example: after ausgangslage(5) and code 22, the expected state is page 6,
    // depth 2 and Navigationsverlauf[1] == 5.
    void ausgangslage(int seite)
    {
        form->TimerMenu.stop();
        form->PanelTexteingabe->hide();
        form->PanelHinweis->hide();
        form->AktuelleSeite = seite;
        form->VerlaufTiefe = 1;
        form->Navigationsverlauf[0] = 5;
    }

    // The target field of a prompt code, as the wire-feed table assigns them.
    void* ziel(int code)
    {
        // Returned as void* because the targets mix int and double fields; callers compare it with
        // ZielZahl or ZielKommazahl, or cast it by the kind the prompt chose.
        TMainForm* f = form;
        switch (code) {
        case 38: return &f->DrahtgeschwindigkeitSoll;
        case 40: return &f->HeissdrahtStromSoll;
        case 42: return &f->RueckzugGeschwindigkeit;
        case 43: return &f->RueckzugLaenge;
        case 44: return &f->StickoutPause;
        case 45: return &f->StickoutGeschwindigkeit;
        case 46: return &f->StickoutLaenge;
        case 47: return &f->Toleranz1;
        case 48: return &f->Toleranz2;
        case 49: return &f->Ausblendezeit;
        case 50: return &f->VorwarnungFrontdrive;
        case 51: return &f->StoerungFrontdrive;
        case 52: return &f->VorwarnungReardrive;
        case 53: return &f->StoerungReardrive;
        case 54: return &f->Mittelwertbildung;
        default: return nullptr;
        }
    }

private slots:
    void initTestCase()
    {
        // A German default locale makes the decimal comma the separator, so answers like "7,5" in
        // grenzen and the "[0..10]" headings follow that locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Waits until the start-up's deferred page build is done, so no first row sees a TimerMenu
        // it did not start.
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void cleanupTestCase() { delete form; }

    void seitenwechsel_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("seite"); // -1: nothing happens
        // 21 (the login page's language tile) is taken by the regulator pages' handler.
        const int tabelle[][2] = {{22, 6},  {23, 7},  {24, 14}, {25, 15}, {27, 4},  {31, 8},  {32, 10},
                                  {33, 11}, {34, 9},  {35, 12}, {36, 13}, {55, 20}, {57, 22}, {71, 1},
                                  {72, 29}, {21, 1},  {26, -1}, {28, -1}, {29, -1}, {37, -1}, {56, -1},
                                  {58, -1}, {59, -1}, {60, -1}, {61, -1}, {62, -1}, {73, -1}, {76, -1},
                                  {79, -1}};
        // Each row is named by its command code; the second column is the expected page, or -1
        // when the code must change nothing.
        for (const auto& z : tabelle)
            QTest::addRow("%d", z[0]) << z[0] << z[1];
    }

    void seitenwechsel()
    {
        QFETCH(int, code);
        QFETCH(int, seite);
        ausgangslage(5);
        befehl(code);
        QVERIFY(form->PanelTexteingabe->isHidden());
        // For the do-nothing codes the page, the history depth and the idle TimerMenu must all be
        // as ausgangslage left them.
        if (seite < 0) {
            QCOMPARE(form->AktuelleSeite, 5);
            QCOMPARE(form->VerlaufTiefe, quint8(1));
            QVERIFY(!form->TimerMenu.isActive());
            return;
        }
        // A page change pushes the old page 5 at history index 1 and starts TimerMenu for the
        // rebuild; the timer is stopped below so the next row starts idle.
        QCOMPARE(form->AktuelleSeite, seite);
        QCOMPARE(form->VerlaufTiefe, quint8(2));
        QCOMPARE(form->Navigationsverlauf[1], 5);
        QVERIFY(form->TimerMenu.isActive());
        form->TimerMenu.stop();
    }

    void prompt_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("kommazahl");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        // One row per prompt code: whether the target is a double, the label key of the heading,
        // and the accepted range.
        auto zeile = [](int code, bool k, const char* label, double min, double max) {
            QTest::addRow("%d", code) << code << k << QByteArray(label) << min << max;
        };
        zeile(38, true, "LabelDrahtgeschwindigkeitEingeben", 0, 10);
        zeile(40, true, "LabelStromHeissdrahtEingeben", 0, 500);
        zeile(42, true, "LabelDrahtgeschwindigkeitEingeben", 0, 10);
        zeile(43, true, "LabelLaengeEingeben", 0, 20);
        zeile(44, false, "LabelPauseEingabe", 0, 1275);
        zeile(45, true, "LabelDrahtgeschwindigkeitEingeben", 0, 10);
        zeile(46, true, "LabelLaengeEingeben", 0, 20);
        zeile(47, true, "LabelToleranzeingeben", 0, 100);
        zeile(48, true, "LabelToleranzeingeben", 0, 100);
        zeile(49, false, "LabelAusblendezeitEingeben", 0, 1275);
        zeile(50, true, "LabelMotorstromEingeben", 0, 500);
        zeile(51, true, "LabelMotorstromEingeben", 0, 500);
        zeile(52, true, "LabelMotorstromEingeben", 0, 500);
        zeile(53, true, "LabelMotorstromEingeben", 0, 500);
        zeile(54, false, "LabelMittelwertEingeben", 2, 16);
    }

    void prompt()
    {
        QFETCH(int, code);
        QFETCH(bool, kommazahl);
        QFETCH(QByteArray, label);
        QFETCH(double, min);
        QFETCH(double, max);
        ausgangslage(8);
        // Cleared first so that the check for 7 below proves the command itself set the input
        // context.
        form->Eingabekontext = 0;
        befehl(code);
        QCOMPARE(form->Eingabekontext, 7);
        QVERIFY(!form->PanelTexteingabe->isHidden());
        // The heading is the label text, a line break, then the range as "[min..max]" formatted by
        // Zahltext; for code 54 it ends "\n[2..16]".
        QCOMPARE(eingabe()->LabelUeberschrift->text(),
                 Texte(label.constData()) + QStringLiteral("\n[") + TFrameTexteingabe::Zahltext(min)
                     + QStringLiteral("..") + TFrameTexteingabe::Zahltext(max) + QLatin1Char(']'));
        if (kommazahl) {
            QCOMPARE(static_cast<void*>(eingabe()->ZielKommazahl), ziel(code));
            QCOMPARE(eingabe()->MinKommazahl, min);
            QCOMPARE(eingabe()->MaxKommazahl, max);
        } else {
            QCOMPARE(static_cast<void*>(eingabe()->ZielZahl), ziel(code));
            // The int bounds come from the double columns by truncation; every integer row uses
            // whole numbers, so nothing is lost.
            QCOMPARE(eingabe()->MinZahl, int(min));
            QCOMPARE(eingabe()->MaxZahl, int(max));
        }
        QVERIFY(eingabe()->Bereichspruefung);
        // A prompt touches neither the page id nor the history; the answer rebuilds the page.
        QCOMPARE(form->AktuelleSeite, 8);
        QCOMPARE(form->VerlaufTiefe, quint8(1));
        // A procedure's pause of the regulator's poll: the prompt's answer does not end it.
        const Abfragezyklus::Pause fremd = form->ZAVAbfrage->pausieren();
        form->TimerDoppelklick.stop();
        eingabe()->Abbrechen();
        QVERIFY(form->PanelTexteingabe->isHidden());
        QVERIFY(form->ZAVAbfrage->pausiert());
        // Cancelling hides the panel and starts the page rebuild without changing the page id.
        QVERIFY(form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 8);
        form->TimerMenu.stop();
    }

    void grenzen_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("angenommen");
        QTest::newRow("44 accepts 1275") << 44 << "1275" << true;
        QTest::newRow("44 refuses 1276") << 44 << "1276" << false;
        QTest::newRow("49 accepts 0") << 49 << "0" << true;
        QTest::newRow("54 refuses 1") << 54 << "1" << false;
        QTest::newRow("54 accepts 2") << 54 << "2" << true;
        QTest::newRow("54 accepts 16") << 54 << "16" << true;
        QTest::newRow("54 refuses 17") << 54 << "17" << false;
        QTest::newRow("38 accepts 7,5") << 38 << "7,5" << true;
        QTest::newRow("38 refuses 10,1") << 38 << "10,1" << false;
        QTest::newRow("40 accepts 500") << 40 << "500" << true;
        QTest::newRow("47 refuses -1") << 47 << "-1" << false;
    }

    void grenzen()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(bool, angenommen);
        ausgangslage(11);
        befehl(code);
        void* feld = ziel(code);
        // The prompt sets ZielZahl only for integer targets, so its null check decides whether the
        // field is read as int or as double; both are widened to double for the comparison.
        const bool ganz = eingabe()->ZielZahl != nullptr;
        const double vorher = ganz ? *static_cast<int*>(feld) : *static_cast<double*>(feld);
        tippen(text);
        const double nachher = ganz ? *static_cast<int*>(feld) : *static_cast<double*>(feld);
        // A refused value leaves the field unchanged and keeps the panel open. It is cancelled
        // here so the next row starts with the panel hidden.
        if (!angenommen) {
            QCOMPARE(nachher, vorher);
            QVERIFY(!form->PanelTexteingabe->isHidden()); // the panel signals and stays
            form->TimerDoppelklick.stop();
            eingabe()->Abbrechen();
            form->TimerMenu.stop();
            return;
        }
        double erwartet = 0;
        // The expected value is parsed with the panel's own ZahlLesen. Example: code 44 with
        // "1275" sits exactly on its 1275 limit and is stored, while "1276" falls in the refused
        // branch.
        QVERIFY(TFrameTexteingabe::ZahlLesen(text, &erwartet));
        QCOMPARE(nachher, erwartet);
        QVERIFY(form->PanelTexteingabe->isHidden());
        QVERIFY(form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 11);
        QCOMPARE(form->VerlaufTiefe, quint8(1));
        form->TimerMenu.stop();
    }

    void umschalten_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("seite");
        QTest::newRow("39 wire speed from the bus") << 39 << 8;
        QTest::newRow("41 hot wire from the bus") << 41 << 9;
    }

    void umschalten()
    {
        QFETCH(int, code);
        QFETCH(int, seite);
        // A reference to the flag that the code toggles; the second befehl toggles it back, so
        // later tests see the original value.
        bool& flag = code == 39 ? form->DrahtgeschwindigkeitVomBus : form->HeissdrahtVomBus;
        const bool alt = flag;
        ausgangslage(seite);
        befehl(code);
        QCOMPARE(flag, !alt);
        QCOMPARE(form->AktuelleSeite, seite);
        QCOMPARE(form->VerlaufTiefe, quint8(1));
        QVERIFY(form->TimerMenu.isActive());
        befehl(code);
        QCOMPARE(flag, alt);
        form->TimerMenu.stop();
    }

    void serviceintervalle_data()
    {
        QTest::addColumn<int>("auswahl");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<bool>("kommazahl");
        QTest::addColumn<double>("min");
        QTest::newRow("operating hours") << 0 << QByteArray("LabelBetriebsstundenEingeben") << true << 0.0;
        QTest::newRow("feed time") << 1 << QByteArray("LabelFoerderzeitEingeben") << true << 0.0;
        QTest::newRow("cycles") << 2 << QByteArray("LabelZyklenEingeben") << false << 1.0;
        QTest::newRow("feed quantity") << 3 << QByteArray("LabelFoerdermengeEingeben") << true << 0.0;
    }

    void serviceintervalle()
    {
        QFETCH(int, auswahl);
        QFETCH(QByteArray, label);
        QFETCH(bool, kommazahl);
        QFETCH(double, min);
        TMainForm* f = form;
        void* vorgaben[] = {&f->BetriebsstundenVorgabe, &f->FoerderzeitVorgabe, &f->ZyklenVorgabe,
                            &f->FoerdermengeVorgabe};
        bool* aktiv[] = {&f->BetriebsstundenAktiv, &f->FoerderzeitAktiv, &f->ZyklenAktiv, &f->FoerdermengeAktiv};
        QString* meldungen[] = {&f->BetriebsstundenMeldung, &f->FoerderzeitMeldung, &f->ZyklenMeldung,
                                &f->FoerdermengeMeldung};

        ausgangslage(22);
        // Codes 63 to 66 select interval 0 to 3 and open page 23; the arrays above are indexed in
        // that same order.
        befehl(63 + auswahl);
        QCOMPARE(form->ServiceintervallAuswahl, auswahl);
        QCOMPARE(form->AktuelleSeite, 23);
        form->TimerMenu.stop();

        // Code 67 prompts for the chosen interval with the upper limit 1000; only the cycles
        // prompt is integer and starts at 1.
        befehl(67);
        QCOMPARE(form->Eingabekontext, 7);
        QCOMPARE(eingabe()->LabelUeberschrift->text(),
                 Texte(label.constData()) + QStringLiteral("\n[") + TFrameTexteingabe::Zahltext(min)
                     + QStringLiteral("..1000]"));
        QCOMPARE(kommazahl ? static_cast<void*>(eingabe()->ZielKommazahl) : static_cast<void*>(eingabe()->ZielZahl),
                 vorgaben[auswahl]);
        tippen(QStringLiteral("250"));
        QVERIFY(form->PanelTexteingabe->isHidden());
        QCOMPARE(kommazahl ? *static_cast<double*>(vorgaben[auswahl]) : double(*static_cast<int*>(vorgaben[auswahl])),
                 250.0);
        form->TimerMenu.stop();

        // Reset shows the page again and changes nothing; Ein/Aus inverts only the chosen flag.
        bool vorher[4];
        for (int i = 0; i < 4; ++i)
            vorher[i] = *aktiv[i];
        // Code 68 only starts the rebuild of page 23; code 69 then inverts the chosen flag and
        // leaves the other three as recorded in vorher.
        befehl(68);
        QVERIFY(form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 23);
        form->TimerMenu.stop();
        befehl(69);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(*aktiv[i], i == auswahl ? !vorher[i] : vorher[i]);
        QVERIFY(form->TimerMenu.isActive());
        form->TimerMenu.stop();

        *meldungen[auswahl] = QStringLiteral("Rolle wechseln %1").arg(auswahl);
        befehl(70);
        QCOMPARE(eingabe()->LabelUeberschrift->text(), QStringLiteral("Bitte Meldungstext eingeben"));
        QCOMPARE(eingabe()->EditText->text(), *meldungen[auswahl]);
        QCOMPARE(eingabe()->EditText->echoMode(), QLineEdit::Normal);
        QCOMPARE(eingabe()->ZielText, meldungen[auswahl]);
        tippen(QStringLiteral("Düse prüfen: 3/4"));
        QCOMPARE(*meldungen[auswahl], QStringLiteral("Düse prüfen: 3/4"));
        form->TimerMenu.stop();
    }

    void verbindenSchaltetUm()
    {
        ausgangslage(5);
        const bool alt = form->QYNVerbunden;
        // Code 30 inverts QYNVerbunden and rewrites the status label; the second call restores
        // both, and the page stays 5 throughout.
        befehl(30);
        QCOMPARE(form->QYNVerbunden, !alt);
        QCOMPARE(form->FrameNavigation->LabelVerbindungsstatus->text(),
                 alt ? QStringLiteral("nicht verbunden") : QStringLiteral("verbunden"));
        befehl(30);
        QCOMPARE(form->QYNVerbunden, alt);
        QCOMPARE(form->AktuelleSeite, 5);
    }
};

// Creates the application and runs each private slot; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestQYNBefehle)
#include "tst_qynbefehle.moc"
