/*
 * Drives the main form's value prompt through QtTest: each test opens a prompt with one of the
 * form's Eingeben calls, types into it with key events or the on-screen keyboard's buttons, ends
 * it with Enter or Escape, and checks the target variable, the codes handed to BefehlSenden, the
 * heading flash and the notice panel. The checks for addresses, masks, file names and paths are
 * also called directly as free or static functions. One TMainForm lives for the whole run and its
 * prompt frame is reused by every test, so init and cleanup reset the shared state. That state is
 * the command recorder, any running flash, the default locale and the program's number format.
 */
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include "Fingertipp.h"
#include "app/Bildschirmtastatur.h"
#include "app/Dateiname.h"
#include "app/Hinweis.h"
#include "programm/Main.h"
#include "app/Texteingabe.h"
#include "app/Texte.h"
#include "app/Zahlformat.h"
#include "link/Anfragesteuerung.h"

// Value prompts: range checks in both number formats, IP addresses and masks, text rules, the
// on-screen keyboard, and keys during a device pause.
class TestTexteingabe : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and deleted in cleanupTestCase; every test works on this same
    // form.
    TMainForm* form = nullptr;
    // The form's own prompt frame, not owned here; each Eingeben call on the form sets it up again
    // for the next prompt.
    TFrameTexteingabe* frame = nullptr;
    // Codes the prompt handed to BefehlSenden during the current test, in order; init empties the
    // list before each test.
    QList<int> codes;

    // Types key by key, so the prompt's per-key filtering and length limit apply, unlike setText,
    // which puts the text in unfiltered.
    void tippen(const QString& text)
    {
        // The prompt selects its text, so the first key replaces it; clear anyway for empty input.
        frame->EditText->clear();
        // Iterates UTF-16 units, so a character beyond the first plane would arrive as two
        // separate events; the typed data here stays within the first plane.
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(frame->EditText, c.toLatin1());
            else // keyClicks only knows ASCII
                QTest::sendKeyEvent(QTest::Click, frame->EditText, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Sent straight to the edit, so the frame's Return handling decides whether the value is taken
    // or refused.
    void enter() { QTest::keyClick(frame->EditText, Qt::Key_Return); }

    // The flash shows as the heading label's Window palette colour, so comparing that colour tells
    // whether a refusal flash is on.
    QColor ueberschriftFarbe() const
    {
        return frame->LabelUeberschrift->palette().color(QPalette::Window);
    }

    // Waits up to 10 s for the refusal flash to end, so later keys meet a prompt that takes input
    // again.
    void signalAbwarten()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!frame->SignalLaeuft(), 10000);
    }

private slots:
    // Runs once before all tests; the form is built, shown and left idle here so every test starts
    // from a settled window.
    void initTestCase()
    {
        // Set before the form exists so the start-up splash takes no time and the menu timer can
        // finish without delay.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        // 800 by 480 is the size tastenAnordnung relies on when it expects the prompt panel to be
        // 800 by 410.
        form->resize(800, 480);
        form->show();
        // Geometry and visibility checks later depend on the window really being exposed, not just
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The form's start-up is taken as over once TimerMenu has stopped; tests before that could
        // race the menu.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        frame = form->FrameTexteingabe;
        QVERIFY(frame);
    }

    // Runs before every test row: resets what the last row recorded and left behind.
    void init()
    {
        codes.clear();
        // Replaces the real command route with a recorder, so tests see which code a prompt sent
        // without running it; zweitesEnterGeprueft puts the real route back for its own run.
        frame->BefehlSenden = [this](int code) { codes.append(code); };
        form->PanelHinweis->hide(); // a reason left over from the last refusal
        // German as the default locale is the starting point; rows that test the number format set
        // their own default against the program language.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // Runs after every row, even a failed one, so a flash left running cannot end inside the next
    // test.
    void cleanup()
    {
        if (frame->SignalLaeuft())
            signalAbwarten();
        // Restores both number settings, the Qt default locale and the program's own format, which
        // zahlen and ueberschriften change per row.
        QLocale::setDefault(QLocale::c());
        ProgrammZahlformatSetzen(QStringLiteral("de"));
    }

    // Deleting the form also deletes the frame, so nothing uses frame after this.
    void cleanupTestCase() { delete form; }

    // ---- number prompts ----

    void zahlen_data()
    {
        // True uses KommazahlEingeben with a double target, false uses ZahlEingeben with an int
        // target.
        QTest::addColumn<bool>("komma");      // floating-point prompt
        QTest::addColumn<QString>("sprache"); // program language, whose number format the prompt uses
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        // Typed one key at a time through tippen, so the prompt may rewrite or drop characters on
        // the way.
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("angezeigt"); // edit text after typing
        // Whether Enter stores the value and sends code 248, or refuses it with the flash and
        // sends nothing.
        QTest::addColumn<bool>("angenommen");
        // Only read for accepted rows; refused rows expect the target to keep its start value
        // 12345.
        QTest::addColumn<double>("gespeichert");

        // Both limits are inclusive: 60 and 40 are taken, 61 and 39 are refused.
        QTest::newRow("int upper limit") << false << "de_DE" << 40.0 << 60.0 << "60" << "60" << true << 60.0;
        QTest::newRow("int lower limit") << false << "de_DE" << 40.0 << 60.0 << "40" << "40" << true << 40.0;
        QTest::newRow("int above") << false << "de_DE" << 40.0 << 60.0 << "61" << "61" << false << 0.0;
        QTest::newRow("int below") << false << "de_DE" << 40.0 << 60.0 << "39" << "39" << false << 0.0;
        // An integer prompt takes a decimal and keeps the whole part: 7,9 stores 7, with either
        // separator and in either language.
        QTest::newRow("int 7,9 truncates (de)") << false << "de_DE" << 0.0 << 10.0 << "7,9" << "7,9" << true << 7.0;
        QTest::newRow("int 7.9 truncates (en)") << false << "en_US" << 0.0 << 10.0 << "7.9" << "7.9" << true << 7.0;
        QTest::newRow("int 7,9 truncates (en)") << false << "en_US" << 0.0 << 10.0 << "7,9" << "7,9" << true << 7.0;
        // Truncation goes toward zero, so -3,7 becomes -3, not -4.
        QTest::newRow("int negative toward zero") << false << "de_DE" << -5.0 << 5.0 << "-3,7" << "-3,7" << true << -3.0;
        QTest::newRow("int letters refused") << false << "de_DE" << 0.0 << 10.0 << "abc" << "abc" << false << 0.0;
        // An empty edit is refused like letters, not read as zero.
        QTest::newRow("int empty refused") << false << "de_DE" << 0.0 << 10.0 << "" << "" << false << 0.0;
        // In a floating-point prompt the typed separator is turned into the program language's own
        // one as it is typed: 1.5 shows as 1,5 in German and 1,5 as 1.5 in English.
        QTest::newRow("double . becomes , (de)") << true << "de_DE" << 0.0 << 2.0 << "1.5" << "1,5" << true << 1.5;
        QTest::newRow("double , becomes . (en)") << true << "en_US" << 0.0 << 2.0 << "1,5" << "1.5" << true << 1.5;
        QTest::newRow("double lower limit (de)") << true << "de_DE" << 0.2 << 2.0 << "0,2" << "0,2" << true << 0.2;
        QTest::newRow("double above (de)") << true << "de_DE" << 0.2 << 2.0 << "2,01" << "2,01" << false << 0.0;
        QTest::newRow("double below (en)") << true << "en_US" << 0.2 << 2.0 << "0.19" << "0.19" << false << 0.0;
        // The range here is wide enough to hold any finite value, so inf is refused for not being
        // a finite number, not for its size.
        QTest::newRow("double infinity refused") << true << "en_US" << -1e300 << 1e300 << "inf" << "inf" << false << 0.0;
        // The blank in 1 ,5 never reaches the edit, which shows 1,5 and stores 1.5.
        QTest::newRow("double blank dropped") << true << "de_DE" << 0.0 << 2.0 << "1 ,5" << "1,5" << true << 1.5;
    }

    void zahlen()
    {
        QFETCH(bool, komma);
        QFETCH(QString, sprache);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, tasten);
        QFETCH(QString, angezeigt);
        QFETCH(bool, angenommen);
        QFETCH(double, gespeichert);
        // The system's locale says otherwise: the program language decides.
        QLocale::setDefault(sprache.startsWith(QLatin1String("en")) ? QLocale(QLocale::German) : QLocale::c());
        // The row gives a locale name such as de_DE; the program format is set from its first two
        // letters only, de or en.
        ProgrammZahlformatSetzen(sprache.left(2));
        // Calls EingabeText on the frame directly, with no target, before the number prompt is
        // opened.
        frame->EingabeText(nullptr, QString(), QString(), false, 0, false, false); // no blanks

        // 12345 lies outside every row's range, so a refused row that left the target at 12345
        // shows nothing was written.
        int ganz = 12345;
        double gleit = 12345.0;
        if (komma)
            form->KommazahlEingeben(&gleit, QStringLiteral("Wert"), min, max);
        else
            form->ZahlEingeben(&ganz, QStringLiteral("Wert"), int(min), int(max));
        // A shown prompt is one whose panel is not hidden; both number calls open the NumPad
        // layout of the keyboard.
        QVERIFY(!form->PanelTexteingabe->isHidden());
        QCOMPARE(frame->TouchKeyboard1->Layout(), QStringLiteral("NumPad"));

        tippen(tasten);
        // Checks the edit after typing but before Enter, so any rewriting while typing is told
        // apart from what Enter stores.
        QCOMPARE(frame->EditText->text(), angezeigt);
        // Started right before Enter, so the flash's whole run is measured from the key that
        // started it.
        QElapsedTimer seitEnter;
        seitEnter.start();
        enter();
        // Reads whichever of the two targets the row used, as a double, so one comparison serves
        // both prompt kinds.
        const double ziel = komma ? gleit : double(ganz);
        if (angenommen) {
            // Accepted means exactly one code, 248, and no flash left running.
            QCOMPARE(codes, QList<int>{248});
            QCOMPARE(ziel, gespeichert);
            QVERIFY(!frame->SignalLaeuft());
        } else {
            QVERIFY(codes.isEmpty());
            QCOMPARE(ziel, 12345.0);
            QVERIFY(frame->SignalLaeuft());
            // The heading colour while the flash is on; after SignalBeendet it must be black
            // again.
            QCOMPARE(ueberschriftFarbe(), QColor(204, 0, 102));
            // The spy is made after Enter; it waits up to 10 s for SignalBeendet.
            QSignalSpy ende(frame, &TFrameTexteingabe::SignalBeendet);
            QVERIFY(ende.wait(10000));
            // Six whole steps of 250 ms, none cut short (load only makes them longer).
            QVERIFY2(seitEnter.elapsed() >= 6 * 250, qPrintable(QString::number(seitEnter.elapsed())));
            QCOMPARE(ueberschriftFarbe(), QColor(Qt::black));
            // After the flash the whole text is selected again, so the next key typed replaces the
            // refused value.
            QCOMPARE(frame->EditText->selectedText(), angezeigt); // whole text selected again
            QVERIFY(codes.isEmpty());
        }
    }

    // Each row gives the heading expected under a caption: the caption, a line break, then the
    // range in brackets in the program's number format.
    void ueberschriften_data()
    {
        QTest::addColumn<bool>("komma");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("ueberschrift");
        QTest::addColumn<QString>("anfangstext");
        QTest::newRow("int") << false << "de_DE" << 40.0 << 60.0 << 50.0
                             << "Bitte die Ventilfrequenz eingeben [Hz]\n[40..60]" << "50";
        QTest::newRow("double de") << true << "de_DE" << 0.2 << 2.0 << 1.5
                                   << "Bitte die Ventilfrequenz eingeben [Hz]\n[0,2..2]" << "1,5";
        // 0.1 + 0.2 is not exactly 0.3 in double arithmetic, yet the prompt's start text must read
        // 0.3, not the full binary expansion.
        QTest::newRow("double en") << true << "en_US" << 0.2 << 2.0 << 0.1 + 0.2
                                   << "Bitte die Ventilfrequenz eingeben [Hz]\n[0.2..2]" << "0.3";
    }

    void ueberschriften()
    {
        QFETCH(bool, komma);
        QFETCH(QString, sprache);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, wert);
        QFETCH(QString, ueberschrift);
        QFETCH(QString, anfangstext);
        // The system's locale says otherwise: the program language decides.
        QLocale::setDefault(sprache.startsWith(QLatin1String("en")) ? QLocale(QLocale::German) : QLocale::c());
        ProgrammZahlformatSetzen(sprache.left(2));
        // For the int row the double 50.0 becomes 50, the start text that row expects.
        int ganz = int(wert);
        double gleit = wert;
        const QString caption = QStringLiteral("Bitte die Ventilfrequenz eingeben [Hz]");
        if (komma)
            form->KommazahlEingeben(&gleit, caption, min, max);
        else
            form->ZahlEingeben(&ganz, caption, int(min), int(max));
        // The range in the heading follows the program language, 0,2..2 in German and 0.2..2 in
        // English, while the default locale has been set to disagree.
        QCOMPARE(frame->LabelUeberschrift->text(), ueberschrift);
        QCOMPARE(frame->EditText->text(), anfangstext);
        // The start text is selected in full, so the first key replaces it.
        QCOMPARE(frame->EditText->selectedText(), anfangstext);
    }

    // A 248 dropped by the command lock leaves the prompt open; the next Enter is checked again.
    void zweitesEnterGeprueft_data()
    {
        // Only the first answer of a row is dropped; what follows checks that later Enters are
        // still validated.
        QTest::addColumn<bool>("komma");
        QTest::addColumn<QString>("erstesEnde"); // how the first answer ends: "Enter" or "Escape"
        QTest::newRow("int after dropped 248") << false << "Enter";
        QTest::newRow("int after dropped 249") << false << "Escape";
        QTest::newRow("double after dropped 248") << true << "Enter";
    }

    void zweitesEnterGeprueft()
    {
        QFETCH(bool, komma);
        QFETCH(QString, erstesEnde);
        // The real command route, through the global MainForm, so a running TimerDoppelklick can
        // drop the answer as it would in use.
        frame->BefehlSenden = [](int code) { MainForm->BefehlAusfuehren(code); }; // the real route
        // A timer left running by an earlier test would drop answers this test expects to get
        // through.
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());

        int ganz = 50;
        double gleit = 1.0;
        if (komma)
            form->KommazahlEingeben(&gleit, QStringLiteral("Wert"), 0.5, 2.0);
        else
            form->ZahlEingeben(&ganz, QStringLiteral("Wert"), 40, 60);
        // Reads whichever target the row uses, as a double, each time it is called.
        auto ziel = [&] { return komma ? gleit : double(ganz); };
        // The start value, 50 or 1.0, which an Escape answer must leave in place.
        const double vorher = ziel();

        form->TimerDoppelklick.start(); // a tap just before: the answer is dropped
        tippen(komma ? QStringLiteral("1,5") : QStringLiteral("45"));
        if (erstesEnde == QLatin1String("Enter"))
            enter();
        else
            QTest::keyClick(frame->EditText, Qt::Key_Escape);
        QVERIFY(!form->PanelTexteingabe->isHidden()); // nothing answered, prompt still open
        const double nachErstem = ziel();
        // The row's expected value after a dropped first answer: Enter has already stored the
        // typed value, 45 or 1.5, though the prompt stays open; Escape leaves the start value.
        QCOMPARE(nachErstem, erstesEnde == QLatin1String("Enter") ? (komma ? 1.5 : 45.0) : vorher);

        // Out of range on the second Enter: flash, target unchanged, still open.
        tippen(komma ? QStringLiteral("9,9") : QStringLiteral("99"));
        enter();
        // Still validated after the dropped answer: 99 lies outside 40..60 and 9,9 outside 0,5..2,
        // so the flash starts.
        QVERIFY(frame->SignalLaeuft());
        QCOMPARE(ziel(), nachErstem);
        signalAbwarten();
        // Waits until the double-click lock is over, so the next Enter is judged only by the value
        // rule.
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        // After the flash the refused text is still in the edit and selected, so this Enter offers
        // the same out-of-range value again.
        enter(); // the flash did not make the value acceptable
        QCOMPARE(ziel(), nachErstem);
        QVERIFY(!form->PanelTexteingabe->isHidden());
        // The second refusal started another flash; it must end before the valid value is typed.
        signalAbwarten();

        // A valid value is stored and the answer now gets through.
        tippen(komma ? QStringLiteral("0,5") : QStringLiteral("60"));
        enter();
        QCOMPARE(ziel(), komma ? 0.5 : 60.0);
        // A taken answer now passes the lock too, and the prompt closes.
        QVERIFY(form->PanelTexteingabe->isHidden());
    }

    // Every refusal says why, over the prompt, which stays open for another try.
    void ablehnungSagtWarum_data()
    {
        // Z is ZahlEingeben in 40..60, K is KommazahlEingeben in 0,2..2 with at most one decimal,
        // IP and M the network prompts, and T a text prompt with a TextPruefung check.
        QTest::addColumn<QString>("art"); // Z, K, IP, M, T (text with its own check)
        QTest::addColumn<QString>("text");
        // The reason text the notice shows in German, the default program language restored after
        // every test.
        QTest::addColumn<QString>("grund");
        QTest::newRow("int above") << "Z" << "61" << "Der Wert muss zwischen 40 und 60 liegen.";
        // Letters get the range message too, not a message of their own.
        QTest::newRow("int letters") << "Z" << "abc" << "Der Wert muss zwischen 40 und 60 liegen.";
        QTest::newRow("double below") << "K" << "0,19" << "Der Wert muss zwischen 0,2 und 2 liegen.";
        // 1,25 lies inside 0,2..2 but has two decimals where the prompt was opened with a limit of
        // one.
        QTest::newRow("double too precise") << "K" << "1,25" << "Der Wert hat zu viele Nachkommastellen (höchstens 1).";
        QTest::newRow("address") << "IP" << "192.168.0" << "Das ist keine gültige IP-Adresse (Beispiel: 192.168.0.10).";
        QTest::newRow("mask") << "M" << "255.255.255.254"
                              << "Das ist keine gültige Subnetzmaske (Beispiel: 255.255.255.0).";
        QTest::newRow("text check") << "T" << "nein" << "Nicht mit nein.";
    }

    void ablehnungSagtWarum()
    {
        QFETCH(QString, art);
        QFETCH(QString, text);
        QFETCH(QString, grund);
        int ganz = 50;
        double gleit = 1.5;
        QString ziel = QStringLiteral("alt");
        if (art == QLatin1String("Z"))
            form->ZahlEingeben(&ganz, QStringLiteral("Wert"), 40, 60);
        else if (art == QLatin1String("K"))
            form->KommazahlEingeben(&gleit, QStringLiteral("Wert"), 0.2, 2.0, 1);
        else if (art == QLatin1String("IP"))
            form->IPAdresseEingeben(&ziel, QStringLiteral("Adresse"), ziel);
        else if (art == QLatin1String("M"))
            form->SubnetzmaskeEingeben(&ziel, QStringLiteral("Maske"), ziel);
        else {
            // A text prompt with blanks and specials allowed, so only TextPruefung can refuse
            // nein.
            form->TextEingeben(&ziel, QStringLiteral("Name"), ziel, false, 0, true, true);
            // TextPruefung returns the reason for a refusal, or an empty string to take the text.
            frame->TextPruefung = [](const QString& t) {
                return t == QLatin1String("nein") ? QStringLiteral("Nicht mit nein.") : QString();
            };
        }
        // Set, not typed: the keys would drop the second decimal.
        frame->EditText->setText(text);
        enter();
        // A refusal writes to none of the targets: the int stays 50, the double 1.5 and the string
        // alt.
        QVERIFY(codes.isEmpty());
        QCOMPARE(ganz, 50);
        QCOMPARE(gleit, 1.5);
        QCOMPARE(ziel, QStringLiteral("alt"));
        QVERIFY(frame->SignalLaeuft());
        // The notice appears over the prompt, with an OK button to dismiss it.
        QVERIFY(!form->PanelHinweis->isHidden());
        QCOMPARE(form->FrameHinweis->LabelHinweis->text(), grund);
        QVERIFY(form->FrameHinweis->OKSichtbar());
        QVERIFY(!form->PanelTexteingabe->isHidden());
        // Waits for TimerDoppelklick to stop before tapping OK, so the tap is not lost to the
        // double-click lock that zweitesEnterGeprueft shows at work.
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        Fingertipp::Tippen(form->FrameHinweis->PanelOK);
        // Dismissing the notice closes only the notice; the prompt stays open and still sends
        // nothing.
        QTRY_VERIFY(form->PanelHinweis->isHidden());
        QVERIFY(!form->PanelTexteingabe->isHidden());
        QVERIFY(codes.isEmpty());
    }

    // ---- IP addresses and masks ----

    void ipAdresse_data()
    {
        // IPAdresseGueltig is called on its own, without a prompt or the keyboard.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        // Each part may be decimal, octal with a leading 0, or hex with 0x, as long as the four
        // parts fit and the whole is not all ones.
        QTest::newRow("plain") << "192.168.0.10" << true;
        QTest::newRow("zeros") << "0.0.0.0" << true;
        QTest::newRow("one below all-ones") << "255.255.255.254" << true;
        // All ones is refused in every notation: 0377 octal and 0xff hex are both 255.
        QTest::newRow("all ones") << "255.255.255.255" << false;
        QTest::newRow("all ones octal") << "0377.255.255.255" << false;
        QTest::newRow("all ones hex") << "0xff.0xFF.0xff.0xff" << false;
        QTest::newRow("only dots") << "..." << false;
        QTest::newRow("two dots") << "192.168.0" << false;
        QTest::newRow("four dots") << "192.168.0.10.1" << false;
        QTest::newRow("empty part") << "192.168..1" << false;
        QTest::newRow("trailing dot") << "192.168.0." << false;
        QTest::newRow("part too big") << "192.168.0.256" << false;
        // 4294967297 would be 1 if it wrapped at 32 bits; it must be refused as too big, not taken
        // as 1.
        QTest::newRow("huge part") << "4294967297.0.0.1" << false;
        QTest::newRow("letter") << "192.168.0.1a" << false;
        // Blanks are refused anywhere in the text, not trimmed away.
        QTest::newRow("leading blank") << " 192.168.0.10" << false;
        QTest::newRow("trailing blank") << "192.168.0.10 " << false;
        QTest::newRow("inner blank") << "192.168. 0.10" << false;
        // 010 is octal 8, a valid part; 08 has a digit octal does not have and is refused.
        QTest::newRow("octal part") << "010.0.0.1" << true;
        QTest::newRow("bad octal digit") << "08.0.0.1" << false;
        QTest::newRow("hex part") << "0x7f.0.0.1" << true;
        QTest::newRow("hex without digits") << "0x.0.0.1" << false;
        // A non-ASCII character after the last digit makes the part invalid, as an ASCII letter
        // does.
        QTest::newRow("non-ASCII digit look-alike") << QString::fromUtf8("192.168.0.1\u0131") << false;
        // A sign is not part of any notation, so +1 is refused.
        QTest::newRow("sign") << "+1.2.3.4" << false;
    }

    void ipAdresse()
    {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QCOMPARE(TFrameTexteingabe::IPAdresseGueltig(text), gueltig);
    }

    void subnetzmaske_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        // The 23 masks from /30 up to /8.
        for (int bits = 30; bits >= 8; --bits) {
            const quint32 m = 0xFFFFFFFFu << (32 - bits);
            // Splits the 32 bits into four bytes, highest first, to form the dotted text.
            const QString s = QStringLiteral("%1.%2.%3.%4").arg(m >> 24).arg((m >> 16) & 0xFF).arg((m >> 8) & 0xFF).arg(m & 0xFF);
            // Each row is named after its prefix length, /30 down to /8, 23 rows in all.
            QTest::newRow(qPrintable(QStringLiteral("/%1").arg(bits))) << s << true;
        }
        // Only prefixes from /8 to /30 are taken; /31, /32 and /7 are refused although they are
        // contiguous masks.
        QTest::newRow("/31") << "255.255.255.254" << false;
        QTest::newRow("/32") << "255.255.255.255" << false;
        QTest::newRow("/7") << "254.0.0.0" << false;
        QTest::newRow("zeros") << "0.0.0.0" << false;
        QTest::newRow("holes") << "255.255.0.255" << false;
        // Unlike an address part, a mask part with a leading zero is refused even though its
        // value, 0, would be valid.
        QTest::newRow("padded") << "255.255.255.00" << false;
        QTest::newRow("trailing blank") << "255.255.255.0 " << false;
        QTest::newRow("empty") << "" << false;
    }

    void subnetzmaske()
    {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        // SubnetzmaskeGueltig is called directly, as IPAdresseGueltig is above.
        QCOMPARE(TFrameTexteingabe::SubnetzmaskeGueltig(text), gueltig);
    }

    // Through the prompts: valid text is stored with 248, invalid text flashes and stores nothing.
    void netzwerkEingaben_data()
    {
        QTest::addColumn<bool>("maske");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("address stored") << false << "192.168.1.10" << true;
        QTest::newRow("address two dots") << false << "192.168.1" << false;
        QTest::newRow("address all ones") << false << "255.255.255.255" << false;
        QTest::newRow("mask stored") << true << "255.255.255.0" << true;
        QTest::newRow("mask /31") << true << "255.255.255.254" << false;
        QTest::newRow("mask zeros") << true << "0.0.0.0" << false;
    }

    void netzwerkEingaben()
    {
        QFETCH(bool, maske);
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QString ziel = QStringLiteral("alt");
        if (maske)
            form->SubnetzmaskeEingeben(&ziel, QStringLiteral("Maske"), QStringLiteral("255.0.0.0"));
        else
            form->IPAdresseEingeben(&ziel, QStringLiteral("Adresse"), QStringLiteral("10.0.0.1"));
        // Network prompts use the letter layout, not the NumPad.
        QCOMPARE(frame->TouchKeyboard1->Layout(), QStringLiteral("Standard"));
        tippen(text);
        enter();
        if (gueltig) {
            // A taken address or mask is stored exactly as typed.
            QCOMPARE(ziel, text);
            QCOMPARE(codes, QList<int>{248});
        } else {
            // The start text given to the prompt is never written to the target; a refusal leaves
            // the target at alt.
            QCOMPARE(ziel, QStringLiteral("alt"));
            QVERIFY(codes.isEmpty());
            QVERIFY(frame->SignalLaeuft());
        }
    }

    // ---- text prompts ----

    void textRegeln_data()
    {
        // 0 means no length limit.
        QTest::addColumn<int>("maxLaenge");
        QTest::addColumn<bool>("leerzeichen");
        QTest::addColumn<bool>("sonderzeichen");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("gespeichert");
        // With a limit of 26 the 27th key, the 1, is not taken.
        QTest::newRow("27th character cut") << 26 << true << true << "abcdefghijklmnopqrstuvwxyz1" << "abcdefghijklmnopqrstuvwxyz";
        QTest::newRow("unlimited") << 0 << true << true << "abcdefghijklmnopqrstuvwxyz1" << "abcdefghijklmnopqrstuvwxyz1";
        QTest::newRow("specials dropped") << 0 << true << false << "a?b\\c|d\"e*f/g:h<i>j" << "abcdefghij";
        QTest::newRow("specials kept") << 0 << true << true << "a?b\\c" << "a?b\\c";
        // Dropped blanks join the words: Halle 3 Linie 2 becomes Halle3Linie2.
        QTest::newRow("blanks dropped") << 0 << false << true << "Halle 3 Linie 2" << "Halle3Linie2";
        QTest::newRow("blanks kept") << 0 << true << true << "Halle 3" << "Halle 3";
        // Umlauts and ß count neither as blanks nor as specials, so they are kept with both rules
        // off.
        QTest::newRow("umlauts") << 0 << false << false << QString::fromUtf8("Größe") << QString::fromUtf8("Größe");
    }

    void textRegeln()
    {
        QFETCH(int, maxLaenge);
        QFETCH(bool, leerzeichen);
        QFETCH(bool, sonderzeichen);
        QFETCH(QString, tasten);
        QFETCH(QString, gespeichert);
        QString ziel;
        // Opened without a start text, no password, with the row's length limit and rules.
        form->TextEingeben(&ziel, QStringLiteral("Name"), QString(), false, maxLaenge, leerzeichen,
                           sonderzeichen);
        QCOMPARE(frame->LabelUeberschrift->text(), QStringLiteral("Name"));
        tippen(tasten);
        // The filtering happens while typing: the edit already holds the filtered text before
        // Enter.
        QCOMPARE(frame->EditText->text(), gespeichert);
        enter();
        QCOMPARE(ziel, gespeichert);
        // A text prompt sends 248 once on Enter, like the number prompts.
        QCOMPARE(codes, QList<int>{248});
    }

    void dateinamePruefung_data()
    {
        // The name is judged alone, without a folder or file type.
        QTest::addColumn<QString>("name");
        // Whether DateinameSicher returns true; an empty name does, but DateiImOrdner still makes
        // no path from it.
        QTest::addColumn<bool>("sicher");
        QTest::newRow("automatic name") << "LogFile_20261212_221212" << true;
        QTest::newRow("blanks, umlauts, dot, dash") << QString::fromUtf8("Prüfung Halle 3.1 - Linie_2") << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("single dot inside") << "a.b" << true;
        // Pasted text can bring a slash past the key filter; a name with any separator is refused,
        // and so is a name of only dots.
        QTest::newRow("parent by slash") << "../escaped_by_paste" << false;
        QTest::newRow("parent by backslash") << "..\\x" << false;
        QTest::newRow("two dots alone") << ".." << false;
        QTest::newRow("one dot alone") << "." << false;
        // No separator: the file stays in the folder whatever dots its name holds.
        QTest::newRow("two dots inside") << "ab..cd" << true;
        QTest::newRow("dots at the ends") << "..ab..." << true;
        QTest::newRow("three dots alone") << "..." << true;
        QTest::newRow("absolute") << "/tmp/x" << false;
        QTest::newRow("sub folder") << "sub/x" << false;
        // One row per character in DateinameSonderzeichen, each placed between a and b.
        for (const QChar c : DateinameSonderzeichen)
            QTest::newRow(qPrintable(QStringLiteral("special %1").arg(c))) << (QStringLiteral("a") + c + QStringLiteral("b")) << false;
        QTest::newRow("line feed") << "a\nb" << false;
        QTest::newRow("carriage return") << "a\rb" << false;
        QTest::newRow("tab") << "a\tb" << false;
        // QString::insert puts the single character between a and b; QChar(0) gives a real NUL
        // inside the string.
        QTest::newRow("NUL") << QString(QStringLiteral("ab")).insert(1, QChar(0)) << false;
        QTest::newRow("DEL") << QString(QStringLiteral("ab")).insert(1, QChar(0x7F)) << false;
        // C1 controls in the range 0x80 to 0x9F are refused like the ASCII controls.
        QTest::newRow("C1 control") << QString(QStringLiteral("ab")).insert(1, QChar(0x85)) << false;
        // Line breaks of their own categories.
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << false;
        QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << false;
        // Format characters: invisible, or turning the shown name around ("gpj.exe" read backwards).
        QTest::newRow("right-to-left override") << QString::fromUtf8("Log\u202Efdp.csv") << false;
        QTest::newRow("left-to-right isolate") << QString::fromUtf8("Log\u2066x") << false;
        QTest::newRow("right-to-left mark") << QString::fromUtf8("Log\u200Fx") << false;
        QTest::newRow("zero width space") << QString::fromUtf8("Lo\u200Bg") << false;
        QTest::newRow("zero width no-break space") << QString::fromUtf8("Lo\uFEFFg") << false;
        QTest::newRow("soft hyphen") << QString::fromUtf8("Lo\u00ADg") << false;
        // A tag character outside the first plane is refused, while the emoji beyond the first
        // plane in the next row is taken.
        QTest::newRow("tag beyond the first plane") << QString::fromUcs4(U"Log\U000E0041") << false;
        QTest::newRow("emoji beyond the first plane") << QString::fromUcs4(U"Log \U0001F600") << true;
        // Letters of other scripts are taken; only controls, format characters, separators and the
        // special characters are refused.
        QTest::newRow("Arabic letters") << QString::fromUtf8("\u0633\u062C\u0644") << true;
    }

    void dateinamePruefung()
    {
        QFETCH(QString, name);
        QFETCH(bool, sicher);
        // Checked first by DateinameSicher, then through DateiImOrdner with the same name.
        QCOMPARE(DateinameSicher(name), sicher);
        // Joined to a folder only when safe and not empty; otherwise no path at all.
        const QString pfad = DateiImOrdner(QStringLiteral("/daten/logs/"), name, QStringLiteral(".csv"));
        // /daten/logs/ already ends with a separator, so a taken name joins it with none added:
        // a.b gives /daten/logs/a.b.csv.
        QCOMPARE(pfad, sicher && !name.isEmpty() ? QStringLiteral("/daten/logs/") + name + QStringLiteral(".csv")
                                                 : QString());
    }

    // A folder joins its file with one separator, whether it ends with one or not (a folder edited
    // in the settings file by hand); without a folder there is no path, never one in the working
    // folder.
    void dateiImOrdner_data()
    {
        // The folder alone changes; the name Log and the type .csv stay the same for every row.
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("pfad");
        QTest::newRow("with separator") << "/x/mon/" << "/x/mon/Log.csv";
        // A folder without a trailing separator gets one: /x/mon gives /x/mon/Log.csv, the same
        // path as /x/mon/.
        QTest::newRow("without separator") << "/x/mon" << "/x/mon/Log.csv";
        QTest::newRow("root") << "/" << "/Log.csv";
        QTest::newRow("relative") << "mon" << "mon/Log.csv";
        // With no folder the result is empty, not Log.csv in the working folder.
        QTest::newRow("no folder") << "" << "";
    }

    void dateiImOrdner()
    {
        QFETCH(QString, ordner);
        // QTEST fetches the pfad column itself and compares it with the result.
        QTEST(DateiImOrdner(ordner, QStringLiteral("Log"), QStringLiteral(".csv")), "pfad");
    }

    // Why a path a file dialog would take is refused, by the prompts' rule and beyond it: names of
    // blanks and dots alone (also before the file type), names longer than the file system takes
    // (counted in its bytes), and control or format characters in any folder above.
    void dateipfadGrund_data()
    {
        // A whole path, as a file dialog would give it; the name is its last part.
        QTest::addColumn<QString>("pfad");
        // The file type without a dot; an empty type adds nothing to strip from the name.
        QTest::addColumn<QString>("endung");
        // The key of the reason text in Texte; an empty key stands for a taken path.
        QTest::addColumn<QByteArray>("grund"); // empty: taken
        QTest::newRow("plain") << "/x/Sicherung 1.zav" << "zav" << QByteArray();
        QTest::newRow("two dots inside") << "/x/ab..cd.zav" << "zav" << QByteArray();
        QTest::newRow("beyond the first plane") << QString::fromUtf8("/x/K\u00e4lte \U0001D11E.zav") << "zav"
                                                << QByteArray();
        QTest::newRow("root") << "/" << "" << QByteArray();
        // With the type zav stripped, the name is only blanks and counts as dots and blanks alone.
        QTest::newRow("blanks and type") << "/x/   .zav" << "zav" << QByteArray("LabelNameNurPunkte");
        // The type is matched without regard to case: .ZAV is the type zav, leaving an empty name.
        QTest::newRow("type alone") << "/x/.ZAV" << "zav" << QByteArray("LabelNameNurPunkte");
        QTest::newRow("dots") << "/x/..." << "" << QByteArray("LabelNameNurPunkte");
        // Under the type gas, .zav is an ordinary name and is taken.
        QTest::newRow("a type of its own") << "/x/.zav" << "gas" << QByteArray();
        QTest::newRow("line break") << "/x/Sicherung\n1.zav" << "zav" << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("tab") << "/x/Sicherung\t1.zav" << "zav" << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("right-to-left override") << QStringLiteral("/x/abc\u202Egpj.zav") << "zav"
                                                << QByteArray("LabelNameSteuerzeichen");
        // Controls are refused in any folder of the path, not only in the name.
        QTest::newRow("line break in a folder above") << "/x/Mess\nung/Log.csv" << "csv"
                                                      << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("line separator") << QStringLiteral("/x/Sicherung\u20281.zav") << "zav"
                                        << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("paragraph separator in a folder above") << QStringLiteral("/x/Mess\u2029ung/Log.csv") << "csv"
                                                               << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("next line") << QStringLiteral("/x/Sicherung\u00851.zav") << "zav"
                                   << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("blank before the type twice") << QStringLiteral("/x/\u00A0.zav.ZAV") << "zav"
                                                     << QByteArray("LabelNameNurPunkte");
        QTest::newRow("a name before the type twice") << "/x/a.zav.zav" << "zav" << QByteArray();
        // Letters and marks that draw nothing are blanks too, beyond the first plane as well; a
        // format character among them keeps its own reason.
        QTest::newRow("Hangul fillers and a blank") << QStringLiteral("/x/\u115F\u1160 .zav") << "zav"
                                                    << QByteArray("LabelNameNurPunkte");
        QTest::newRow("grapheme joiner, Khmer and Mongolian marks") << QStringLiteral("/x/\u034F\u17B4\u180B") << ""
                                                                     << QByteArray("LabelNameNurPunkte");
        QTest::newRow("variation selectors, one beyond the first plane")
            << QStringLiteral("/x/\uFE0F\U000E0100.zav") << "zav" << QByteArray("LabelNameNurPunkte");
        QTest::newRow("a letter beside a variation selector") << QStringLiteral("/x/\U000E01EFa.zav") << "zav"
                                                              << QByteArray();
        QTest::newRow("braille blank between letters") << QStringLiteral("/x/a\u2800b.zav") << "zav" << QByteArray();
        // Mixed with a zero-width space, the filler gets the control reason, not the dots reason.
        QTest::newRow("zero-width space and filler") << QStringLiteral("/x/\u200B\u3164") << ""
                                                     << QByteArray("LabelNameSteuerzeichen");
        // A colon gets the special-characters reason, whose text lists them all.
        QTest::newRow("colon") << "/x/Halle:3.zav" << "zav" << QByteArray("LabelNameSonderzeichen");
        // With /x/ in front the name alone is 255 x, one byte each, and is taken; 256 is refused.
        QTest::newRow("255 bytes") << "/x/" + QString(255, QLatin1Char('x')) << "" << QByteArray();
        QTest::newRow("256 bytes") << "/x/" + QString(256, QLatin1Char('x')) << "" << QByteArray("LabelNameZuLang");
        // Length counts UTF-8 bytes, not characters: 128 umlauts of two bytes each are 256 bytes
        // and are refused.
        QTest::newRow("128 umlauts, 256 bytes") << "/x/" + QString(128, QChar(0xe4)) << ""
                                                << QByteArray("LabelNameZuLang");
    }

    void dateipfadGrund()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, endung);
        QFETCH(QByteArray, grund);
        // The expected text is looked up by key, so the test follows whatever wording Texte holds.
        QString erwartet = grund.isEmpty() ? QString() : Texte(grund.constData());
        if (grund == "LabelNameSonderzeichen")
            erwartet = erwartet.arg(QStringLiteral("\" * / : < > ? \\ |").replace(QLatin1Char(' '), QChar(0x00A0)));
        // DateipfadGrund returns an empty string for a path it takes and the reason text
        // otherwise.
        QCOMPARE(DateipfadGrund(pfad, endung), erwartet);
    }

    void eingefuegterDateiname_data()
    {
        // False is a file-name prompt without specials, true a free text prompt with specials
        // allowed.
        QTest::addColumn<bool>("sonderzeichen");
        QTest::addColumn<QString>("eingefuegt");
        // The key of the reason text in Texte, or empty when the pasted text is taken.
        QTest::addColumn<QByteArray>("grund"); // empty: taken
        const QByteArray sonder("LabelNameSonderzeichen");
        // The parent-folder form gets the special-characters reason, since the slash is checked
        // before the dots.
        QTest::newRow("file name, parent folder") << false << "../escaped_by_paste" << sonder;
        QTest::newRow("file name, backslash") << false << "..\\escaped" << sonder;
        QTest::newRow("file name, colon") << false << "C:log" << sonder;
        QTest::newRow("file name, quote") << false << "Anlage \"Nord\"" << sonder;
        QTest::newRow("file name, line break") << false << "log\n1" << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("file name, line separator")
            << false << QStringLiteral("log\u20281") << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("file name, paragraph separator")
            << false << QStringLiteral("log\u20291") << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("file name, plain") << false << "Probe Linie 2" << QByteArray();
        QTest::newRow("file name, two dots inside") << false << "ab..cd" << QByteArray();
        QTest::newRow("file name, two dots alone") << false << ".." << QByteArray("LabelNameNurPunkte");
        // Blanks alone, plain, no-break, em or ideographic and with a dot among them, are refused
        // like dots alone.
        QTest::newRow("file name, blanks only") << false << "   " << QByteArray("LabelNameNurPunkte");
        QTest::newRow("file name, no-break blanks only")
            << false << QStringLiteral("\u00A0\u00A0") << QByteArray("LabelNameNurPunkte");
        QTest::newRow("file name, em and ideographic blanks and a dot")
            << false << QStringLiteral("\u2003.\u3000") << QByteArray("LabelNameNurPunkte");
        // With specials allowed the prompt is free text: a slash and blanks alone are both taken.
        QTest::newRow("free text keeps its slash") << true << "Halle 3/Linie 2" << QByteArray();
        QTest::newRow("free text of blanks") << true << "   " << QByteArray();
    }

    void eingefuegterDateiname()
    {
        // Pasted with ctrl+V, past the key filter: the confirmed text is what is checked, by the
        // file dialogs' rule, and the notice says why it was refused.
        QFETCH(bool, sonderzeichen);
        QFETCH(QString, eingefuegt);
        QFETCH(QByteArray, grund);
        QString ziel = QStringLiteral("LogFile_alt");
        // The start text LogFile_alt is both in the edit and in the target, so a refusal must
        // leave it there.
        form->TextEingeben(&ziel, QStringLiteral("Dateiname"), ziel, false, 0, true, sonderzeichen);
        frame->EditText->setFocus();
        // Pasting bypasses the per-key filter, so only the check on Enter can refuse these
        // characters.
        QGuiApplication::clipboard()->setText(eingefuegt);
        // Selects the start text so the paste replaces it instead of being inserted into it.
        frame->EditText->selectAll();
        QTest::keySequence(frame->EditText, QKeySequence::Paste);
        // The edit holds the pasted text unchanged, with no key filter applied.
        QCOMPARE(frame->EditText->text(), eingefuegt);
        enter();
        if (grund.isEmpty()) {
            QCOMPARE(codes, QList<int>{248});
            QCOMPARE(ziel, eingefuegt);
            QVERIFY(!frame->SignalLaeuft());
            QVERIFY(form->PanelHinweis->isHidden());
            // A taken name ends the row here; the steps below are for refused names.
            return;
        }
        // Refused like an out-of-range number: the heading flashes, nothing is stored or sent;
        // a notice over the prompt gives the reason.
        QVERIFY(codes.isEmpty());
        QCOMPARE(ziel, QStringLiteral("LogFile_alt"));
        QVERIFY(frame->SignalLaeuft());
        QCOMPARE(ueberschriftFarbe(), QColor(204, 0, 102));
        QString erwartet = Texte(grund.constData());
        if (grund == "LabelNameSonderzeichen")
            erwartet = erwartet.arg(QStringLiteral("\" * / : < > ? \\ |").replace(QLatin1Char(' '), QChar(0x00A0)));
        QVERIFY(!form->PanelHinweis->isHidden());
        QCOMPARE(form->FrameHinweis->LabelHinweis->text(), erwartet);
        QVERIFY(form->FrameHinweis->OKSichtbar());
        QVERIFY(!form->PanelTexteingabe->isHidden());
        Fingertipp::Tippen(form->FrameHinweis->PanelOK);
        QTRY_VERIFY(form->PanelHinweis->isHidden());
        QVERIFY(!form->PanelTexteingabe->isHidden());
        // The flash started at the refusal must end before the corrected name is typed.
        signalAbwarten();
        // The refused text is selected whole once the flash is over, ready to be replaced.
        QCOMPARE(frame->EditText->selectedText(), eingefuegt);
        // Corrected, the same prompt takes the name.
        tippen(QStringLiteral("escaped"));
        enter();
        QCOMPARE(codes, QList<int>{248});
        QCOMPARE(ziel, QStringLiteral("escaped"));
    }

    // A name the caller makes files of (a log and its report) is judged as those files: the type
    // typed once more, blanks before it, the bytes the type adds. Pasted, as above.
    void angehaengteEndungen_data()
    {
        // The types the caller adds to the name; the name must still pass with each of them added.
        QTest::addColumn<QStringList>("endungen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("grund"); // empty: taken
        const QStringList log{QStringLiteral("csv"), QStringLiteral("pdf")};
        const QByteArray leer("LabelNameNurPunkte");
        const QByteArray lang("LabelNameZuLang");
        QTest::newRow("plain") << log << "Probe Linie 2" << QByteArray();
        QTest::newRow("the type typed") << log << "Probe.csv" << QByteArray();
        // A no-break blank before .csv leaves only a blank once the type is stripped, so it is
        // refused.
        QTest::newRow("no-break blank and the type") << log << QStringLiteral("\u00A0.csv") << leer;
        QTest::newRow("em blank and the other type") << log << QStringLiteral("\u2003.PDF") << leer;
        // 251 x plus the four bytes of .csv is 255 and is taken; 252 plus four is 256 and is
        // refused.
        QTest::newRow("251 bytes") << log << QString(251, QLatin1Char('x')) << QByteArray();
        QTest::newRow("252 bytes") << log << QString(252, QLatin1Char('x')) << lang;
        QTest::newRow("126 umlauts, 252 bytes") << log << QString(126, QChar(0xe4)) << lang;
        // .json adds five bytes, so 251 x makes 256 and is refused although .csv would fit.
        QTest::newRow("the longest type counts") << QStringList{QStringLiteral("csv"), QStringLiteral("json")}
                                                 << QString(251, QLatin1Char('x')) << lang;
        // Without types the name is judged alone, as before.
        QTest::newRow("no type, 252 bytes") << QStringList() << QString(252, QLatin1Char('x')) << QByteArray();
        QTest::newRow("no type, no-break blank and csv") << QStringList() << QStringLiteral("\u00A0.csv") << QByteArray();
    }

    void angehaengteEndungen()
    {
        QFETCH(QStringList, endungen);
        QFETCH(QString, name);
        QFETCH(QByteArray, grund);
        QString ziel = QStringLiteral("LogFile_alt");
        // The types belong to the prompt that set them: the next set-up forgets them.
        form->TextEingeben(&ziel, QStringLiteral("Dateiname"), ziel, false, 0, true, false);
        frame->AngehaengteEndungen = {QStringLiteral("csv")};
        form->TextEingeben(&ziel, QStringLiteral("Dateiname"), ziel, false, 0, true, false);
        // Types are set after the final set-up, so they hold for the paste below.
        if (!endungen.isEmpty())
            frame->AngehaengteEndungen = endungen;
        frame->EditText->setFocus();
        QGuiApplication::clipboard()->setText(name);
        frame->EditText->selectAll();
        QTest::keySequence(frame->EditText, QKeySequence::Paste);
        QCOMPARE(frame->EditText->text(), name);
        enter();
        // A taken name is stored as pasted, the added types not part of it.
        if (grund.isEmpty()) {
            QCOMPARE(codes, QList<int>{248});
            QCOMPARE(ziel, name);
            QVERIFY(form->PanelHinweis->isHidden());
            return;
        }
        QVERIFY(codes.isEmpty());
        QCOMPARE(ziel, QStringLiteral("LogFile_alt"));
        QVERIFY(frame->SignalLaeuft());
        QVERIFY(!form->PanelHinweis->isHidden());
        // The reason keys used here take no %1, so the text from Texte is compared as it is.
        QCOMPARE(form->FrameHinweis->LabelHinweis->text(), Texte(grund.constData()));
        Fingertipp::Tippen(form->FrameHinweis->PanelOK);
        QTRY_VERIFY(form->PanelHinweis->isHidden());
        QVERIFY(!form->PanelTexteingabe->isHidden());
    }

    void passwort()
    {
        QString ziel;
        // The fourth argument asks for a password prompt; the edit then shows dots.
        form->TextEingeben(&ziel, QStringLiteral("Passwort"), QString(), true, 0, false, false);
        QCOMPARE(frame->EditText->echoMode(), QLineEdit::Password);
        // The next prompt without the password flag shows its text normally again, so the echo
        // mode is set by every set-up.
        form->TextEingeben(&ziel, QStringLiteral("Name"), QStringLiteral("x"), false, 0, false, false);
        QCOMPARE(frame->EditText->echoMode(), QLineEdit::Normal);
    }

    void escapeAendertNichts_data()
    {
        // Each kind of prompt must send 249 on Escape and write nothing.
        QTest::addColumn<int>("art"); // 0 int, 1 double, 2 text, 3 IP, 4 mask
        for (int art = 0; art < 5; ++art)
            QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(art))) << art;
    }

    void escapeAendertNichts()
    {
        QFETCH(int, art);
        int ganz = 50;
        double gleit = 1.0;
        QString text = QStringLiteral("alt");
        switch (art) {
        case 0: form->ZahlEingeben(&ganz, QStringLiteral("Wert"), 40, 60); break;
        case 1: form->KommazahlEingeben(&gleit, QStringLiteral("Wert"), 0, 2); break;
        case 2: form->TextEingeben(&text, QStringLiteral("Text"), text, false, 0, true, true); break;
        case 3: form->IPAdresseEingeben(&text, QStringLiteral("IP"), QStringLiteral("10.0.0.1")); break;
        default: form->SubnetzmaskeEingeben(&text, QStringLiteral("Maske"), QStringLiteral("255.0.0.0")); break;
        }
        // Text is typed first, so Escape has a changed value to throw away.
        tippen(QStringLiteral("55"));
        QTest::keyClick(frame->EditText, Qt::Key_Escape);
        // Escape sends 249 once, the same for every kind of prompt.
        QCOMPARE(codes, QList<int>{249});
        QCOMPARE(ganz, 50);
        QCOMPARE(gleit, 1.0);
        QCOMPARE(text, QStringLiteral("alt"));
    }

    // ---- on-screen keyboard ----

    void bildschirmtastatur_data()
    {
        // 0 is a text prompt with blanks and specials off, 1 a double prompt in -2..2, 2 a text
        // prompt with both on.
        QTest::addColumn<int>("art"); // 0 text (no blanks, no specials), 1 double, 2 text with all allowed
        // Object ids of keyboard buttons, looked up with Taste and clicked in order.
        QTest::addColumn<QStringList>("tasten");
        QTest::addColumn<QString>("text");
        // Codes expected in codes after the clicks; empty when no Enter or Esc key is pressed.
        QTest::addColumn<QList<int>>("gesendet");
        // Shift holds for one letter only: Shift a b gives Ab.
        QTest::newRow("shift one letter") << 0 << QStringList{"Shift", "a", "b"} << "Ab" << QList<int>{};
        QTest::newRow("umlauts and sharp s") << 0 << QStringList{"ü", "ö", "ä", "ß"} << QString::fromUtf8("üöäß") << QList<int>{};
        QTest::newRow("AltGr q is @") << 0 << QStringList{"a", "AltGr", "q", "b"} << "a@b" << QList<int>{};
        // Shift ß gives ?, which a prompt without specials drops; with specials allowed it is
        // typed.
        QTest::newRow("shift ß is ? (dropped)") << 0 << QStringList{"a", "Shift", "ß"} << "a" << QList<int>{};
        QTest::newRow("shift ß is ? (allowed)") << 2 << QStringList{"a", "Shift", "ß"} << "a?" << QList<int>{};
        QTest::newRow("space allowed") << 2 << QStringList{"a", "Leer", "b"} << "a b" << QList<int>{};
        QTest::newRow("backspace") << 0 << QStringList{"a", "b", "Rueck"} << "a" << QList<int>{};
        // Links moves the cursor one place left, so c is inserted between a and b.
        QTest::newRow("cursor left") << 0 << QStringList{"a", "b", "Links", "c"} << "acb" << QList<int>{};
        QTest::newRow("Enter confirms") << 0 << QStringList{"o", "k", "Enter"} << "ok" << QList<int>{248};
        QTest::newRow("Esc cancels") << 0 << QStringList{"o", "Esc"} << "o" << QList<int>{249};
        // Trenner types the program language's separator, a comma in German, and 1,5 is stored as
        // 1.5.
        QTest::newRow("numpad separator") << 1 << QStringList{"1", "Trenner", "5", "Enter"} << "1,5" << QList<int>{248};
        QTest::newRow("numpad minus") << 1 << QStringList{"-", "0", "Trenner", "5"} << "-0,5" << QList<int>{};
    }

    void bildschirmtastatur()
    {
        QFETCH(int, art);
        QFETCH(QStringList, tasten);
        QFETCH(QString, text);
        QFETCH(QList<int>, gesendet);
        QString ziel;
        double gleit = 0;
        if (art == 1)
            form->KommazahlEingeben(&gleit, QStringLiteral("Wert"), -2, 2);
        else
            form->TextEingeben(&ziel, QStringLiteral("Text"), QString(), false, 0, art == 2, art == 2);
        // Cleared so the clicked keys build the text from nothing.
        frame->EditText->clear();
        TBildschirmtastatur* tastatur = frame->TouchKeyboard1;
        const QString layout = tastatur->Layout();
        QCOMPARE(layout, art == 1 ? QStringLiteral("NumPad") : QStringLiteral("Standard"));
        if (art != 1)
            QCOMPARE(tastatur->Taste(layout, QStringLiteral("Leer"))->isEnabled(), art == 2);
        for (const QString& id : tasten) {
            // Taste returns the button of that id in the given layout, or null when the layout has
            // none.
            QPushButton* knopf = tastatur->Taste(layout, id);
            QVERIFY2(knopf, qPrintable(id));
            QVERIFY2(knopf->isVisible(), qPrintable(id)); // a greyed-out key types nothing
            // A real mouse click on the button, so the keyboard's own handling types into the
            // edit.
            QTest::mouseClick(knopf, Qt::LeftButton);
        }
        QCOMPARE(frame->EditText->text(), text);
        QCOMPARE(codes, gesendet);
        if (gesendet == QList<int>{248})
            QCOMPARE(art == 1 ? QString::number(gleit) : ziel, art == 1 ? QStringLiteral("1.5") : text);
    }

    // The letter layout of each program language: its own letters are typed directly or through
    // shift and AltGr (both together give the capitals of the AltGr letters).
    void tastaturSprachen_data()
    {
        // The keyboard's language is set on it directly after the prompt is opened.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QStringList>("tasten");
        QTest::addColumn<QString>("text");
        QTest::newRow("de umlauts") << "de" << QStringList{"ü", "ö", "ä", "ß", "z", "y"} << QString::fromUtf8("üöäßzy");
        // In German, AltGr e gives the euro sign, and Shift ü the capital Ü.
        QTest::newRow("de shift and AltGr") << "de" << QStringList{"Shift", "ü", "AltGr", "e"} << QString::fromUtf8("Ü€");
        QTest::newRow("en qwerty") << "en" << QStringList{"q", "w", "y", "z", "Shift", "2"} << "qwyz@";
        QTest::newRow("fr direct") << "fr" << QStringList{"a", "z", "é", "è", "à", "ù", "ç"} << QString::fromUtf8("azéèàùç");
        QTest::newRow("fr shift") << "fr" << QStringList{"Shift", "é", "Shift", "ç"} << QString::fromUtf8("ÉÇ");
        // AltGr holds for one key only, so each French AltGr letter needs its own AltGr press.
        QTest::newRow("fr AltGr") << "fr" << QStringList{"AltGr", "e", "AltGr", "i", "AltGr", "c", "AltGr", "é"}
                                  << QString::fromUtf8("êîœë");
        // AltGr and Shift together give the capital of the AltGr letter: AltGr a is â, with Shift
        // Â.
        QTest::newRow("fr AltGr shift") << "fr" << QStringList{"AltGr", "Shift", "a"} << QString::fromUtf8("Â");
        QTest::newRow("it direct") << "it" << QStringList{"à", "è", "ì", "ò", "ù"} << QString::fromUtf8("àèìòù");
        // In Italian, Shift on è gives é and Shift on ò gives ç.
        QTest::newRow("it shift") << "it" << QStringList{"Shift", "è", "Shift", "ò"} << QString::fromUtf8("éç");
        QTest::newRow("es direct") << "es" << QStringList{"ñ", "á", "é", "í", "ó", "ú", "¿"} << QString::fromUtf8("ñáéíóú¿");
        QTest::newRow("es shift and AltGr") << "es" << QStringList{"Shift", "ñ", "AltGr", "u", "AltGr", "1"}
                                            << QString::fromUtf8("Ñü¡");
        QTest::newRow("pl AltGr") << "pl"
                                  << QStringList{"AltGr", "a", "AltGr", "c", "AltGr", "e", "AltGr", "l", "AltGr", "n",
                                                 "AltGr", "o", "AltGr", "s", "AltGr", "x", "AltGr", "z"}
                                  << QString::fromUtf8("ąćęłńóśźż");
        // The order of Shift and AltGr does not matter: both orders give a capital.
        QTest::newRow("pl capitals") << "pl" << QStringList{"Shift", "AltGr", "l", "AltGr", "Shift", "z"}
                                     << QString::fromUtf8("ŁŻ");
    }

    void tastaturSprachen()
    {
        QFETCH(QString, sprache);
        QFETCH(QStringList, tasten);
        QFETCH(QString, text);
        QString ziel;
        // Blanks and specials allowed, so no key is greyed out in any language.
        form->TextEingeben(&ziel, QStringLiteral("Text"), QString(), false, 0, true, true);
        TBildschirmtastatur* tastatur = frame->TouchKeyboard1;
        tastatur->SpracheSetzen(sprache);
        QCOMPARE(tastatur->Sprache(), sprache);
        frame->EditText->clear();
        for (const QString& id : tasten) {
            QPushButton* knopf = tastatur->Taste(QStringLiteral("Standard"), id);
            QVERIFY2(knopf, qPrintable(id));
            // Every key a row presses must be visible and enabled in that language's layout.
            QVERIFY2(knopf->isVisible() && knopf->isEnabled(), qPrintable(id));
            QTest::mouseClick(knopf, Qt::LeftButton);
        }
        QCOMPARE(frame->EditText->text(), text);
        // Return stores the typed text, so the letters reach the target, not just the edit.
        QTest::keyClick(frame->EditText, Qt::Key_Return);
        QCOMPARE(ziel, text);
    }

    // Every layout has the full set of keys, each character key once, and no German key left
    // behind in another language.
    void tastaturSprachenVollstaendig()
    {
        QString ziel;
        form->TextEingeben(&ziel, QStringLiteral("Text"), QString(), false, 0, true, true);
        TBildschirmtastatur* tastatur = frame->TouchKeyboard1;
        // Every language must give the same number of visible buttons and unique object names.
        for (const char* sprache : {"de", "en", "fr", "it", "es", "pl"}) {
            tastatur->SpracheSetzen(QString::fromLatin1(sprache));
            QSet<QString> namen;
            int sichtbar = 0;
            for (QPushButton* k : tastatur->findChildren<QPushButton*>()) {
                // Buttons of the layout not in use, or not used by this language, are hidden and
                // not counted.
                if (k->isHidden())
                    continue;
                ++sichtbar;
                // A second visible button with the same object name would make Taste ambiguous.
                QVERIFY2(!namen.contains(k->objectName()), qPrintable(QLatin1String(sprache) + QLatin1Char(' ') + k->objectName()));
                namen.insert(k->objectName());
            }
            // 54 visible buttons is the count every language's layout must reach.
            QCOMPARE(sichtbar, 54);
            // Only German has a ü key; another layout still having it would mean a German key left
            // behind.
            QCOMPARE(tastatur->Taste(QStringLiteral("Standard"), QString::fromUtf8("ü")) != nullptr,
                     QByteArray(sprache) == "de");
        }
        // An unknown language falls back to German, and Sprache reports de.
        tastatur->SpracheSetzen(QStringLiteral("xx")); // unknown: German
        QCOMPARE(tastatur->Sprache(), QStringLiteral("de"));
    }

    // The number pad offers only keys that can give an accepted value.
    void numPadTasten_data()
    {
        QTest::addColumn<bool>("komma");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        // Whether the minus key is enabled: only when the lower limit is negative.
        QTest::addColumn<bool>("minus");
        // Whether the separator key is enabled: only in a floating-point prompt.
        QTest::addColumn<bool>("trenner");
        QTest::newRow("integer 0..9999") << false << 0.0 << 9999.0 << false << false;
        QTest::newRow("integer -10..10") << false << -10.0 << 10.0 << true << false;
        QTest::newRow("decimal 0..2") << true << 0.0 << 2.0 << false << true;
        QTest::newRow("decimal -2..2") << true << -2.0 << 2.0 << true << true;
    }

    void numPadTasten()
    {
        QFETCH(bool, komma);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(bool, minus);
        QFETCH(bool, trenner);
        int ganz = 0;
        double gleit = 0;
        if (komma)
            form->KommazahlEingeben(&gleit, QStringLiteral("Wert"), min, max);
        else
            form->ZahlEingeben(&ganz, QStringLiteral("Wert"), int(min), int(max));
        TBildschirmtastatur* tastatur = frame->TouchKeyboard1;
        QCOMPARE(tastatur->Taste(QStringLiteral("NumPad"), QStringLiteral("-"))->isEnabled(), minus);
        QCOMPARE(tastatur->Taste(QStringLiteral("NumPad"), QStringLiteral("Trenner"))->isEnabled(), trenner);
        // Digits stay enabled in every range.
        QVERIFY(tastatur->Taste(QStringLiteral("NumPad"), QStringLiteral("7"))->isEnabled());
    }

    // The device password shows dots; the next prompt shows its text again.
    void geraetepasswortVerdeckt()
    {
        // The device password prompt opens empty, with dots instead of text.
        form->ZAVGeraetepasswortEingeben();
        QCOMPARE(frame->EditText->echoMode(), QLineEdit::Password);
        QVERIFY(frame->EditText->text().isEmpty());
        // Abbrechen closes the prompt from code, as Escape would by key.
        frame->Abbrechen();
        int zahl = 5;
        // The next prompt, of any kind, shows its text again.
        form->ZahlEingeben(&zahl, QStringLiteral("Wert"), 0, 10);
        QCOMPARE(frame->EditText->echoMode(), QLineEdit::Normal);
        frame->Abbrechen();
    }

    // Keys of characters the prompt would drop are greyed out, on every level.
    void gesperrteTasten_data()
    {
        // Both rules are set together: either nothing extra is allowed or everything is.
        QTest::addColumn<bool>("sonderzeichen");
        QTest::addColumn<bool>("leerzeichen");
        QTest::newRow("nothing allowed") << false << false;
        QTest::newRow("all allowed") << true << true;
    }

    void gesperrteTasten()
    {
        QFETCH(bool, sonderzeichen);
        QFETCH(bool, leerzeichen);
        QString ziel;
        form->TextEingeben(&ziel, QStringLiteral("Text"), QString(), false, 0, leerzeichen, sonderzeichen);
        TBildschirmtastatur* tastatur = frame->TouchKeyboard1;
        // Taste looks keys up by the id of their unshifted character, so ß, 7 and < keep their ids
        // on every level.
        auto taste = [&](const char* id) { return tastatur->Taste(QStringLiteral("Standard"), QString::fromUtf8(id)); };
        QCOMPARE(taste("Leer")->isEnabled(), leerzeichen);
        QCOMPARE(taste("<")->isEnabled(), sonderzeichen);
        // ß on the base level is a letter and stays enabled even without specials.
        QVERIFY(taste("ß")->isEnabled()); // "ß" itself is always allowed
        QTest::mouseClick(taste("Shift"), Qt::LeftButton);
        // After Shift the ß key types ? and the 7 key /, both specials, so they follow the
        // specials rule.
        QCOMPARE(taste("ß")->isEnabled(), sonderzeichen); // now "?"
        QCOMPARE(taste("7")->isEnabled(), sonderzeichen); // now "/"
        QVERIFY(taste("a")->isEnabled());
        // AltGr on top of the Shift click above moves the keys to their AltGr characters.
        QTest::mouseClick(taste("AltGr"), Qt::LeftButton);
        QCOMPARE(taste("ß")->isEnabled(), sonderzeichen); // now "\"
        QCOMPARE(taste("<")->isEnabled(), sonderzeichen); // now "|"
        // @ is not among the specials, so the q key stays enabled.
        QVERIFY(taste("q")->isEnabled());                 // "@"
    }

    // Keys are big enough for a finger, inside the keyboard and apart from each other.
    void tastenAnordnung_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("NumPad") << "NumPad";
        QTest::newRow("Standard") << "Standard";
    }

    void tastenAnordnung()
    {
        QFETCH(QString, layout);
        QString ziel;
        int zahl = 0;
        if (layout == QLatin1String("NumPad"))
            form->ZahlEingeben(&zahl, QStringLiteral("Wert"), 0, 10);
        else
            form->TextEingeben(&ziel, QStringLiteral("Text"), QString(), false, 0, true, true);
        // Within the 800 by 480 form the prompt panel takes 800 by 410.
        QCOMPARE(form->PanelTexteingabe->size(), QSize(800, 410));
        TBildschirmtastatur* tastatur = frame->TouchKeyboard1;
        // The keyboard ends inside the frame, the edit ends above the keyboard, and the heading
        // above the edit, so nothing overlaps vertically.
        QVERIFY(tastatur->geometry().bottom() < frame->height());
        QVERIFY(frame->EditText->geometry().bottom() < tastatur->geometry().top());
        QVERIFY(frame->LabelUeberschrift->geometry().bottom() < frame->EditText->geometry().top());
        QList<QRect> rechtecke;
        for (QPushButton* k : tastatur->findChildren<QPushButton*>()) {
            if (k->isHidden())
                continue;
            // Every visible key is at least 50 wide and 44 high.
            QVERIFY2(k->width() >= 50 && k->height() >= 44, qPrintable(k->objectName()));
            // Keys are checked in the keyboard's own coordinates, so each must lie fully within
            // it.
            QVERIFY2(tastatur->rect().contains(k->geometry()), qPrintable(k->objectName()));
            // Checks each key against all earlier ones, so any two overlapping keys fail.
            for (const QRect& r : rechtecke)
                QVERIFY2(!r.intersects(k->geometry()), qPrintable(k->objectName()));
            rechtecke.append(k->geometry());
        }
        // At least 15 keys on the NumPad and 50 on the letter layout, so a layout with keys gone
        // fails.
        QVERIFY(rechtecke.size() >= (layout == QLatin1String("NumPad") ? 15 : 50));
    }

    // ---- a device pause holds requests, not the window ----

    // The pause a regulator needs (after "on 0", after a store) is no nested wait any more: keys
    // that come through the event loop meanwhile reach the prompt whole and in order, and what
    // waits behind the pause runs once, after its time.
    void tastenWaehrendGeraetepause()
    {
        Anfragesteuerung* anfragen = form->ZAVAnfragen;
        QVERIFY(anfragen);
        // ruhig must be true before the pause and again after it, with nothing left waiting.
        QVERIFY(anfragen->ruhig());
        QString ziel;
        form->TextEingeben(&ziel, QStringLiteral("Name"), QString(), false, 0, true, true);
        // Cleared so the posted keys make up the whole text.
        frame->EditText->clear();

        QElapsedTimer uhr;
        uhr.start();
        QList<qint64> danach;
        // Requests are held for 400 ms; schritt queues work to run after the pause.
        anfragen->pause(400);
        // Records when the queued step runs; it must run exactly once.
        anfragen->schritt([&] { danach.append(uhr.elapsed()); });
        // Slashes and dots are typed in freely, since this prompt allows specials.
        const QString text = QStringLiteral("typed_logs/round_02.csv");
        // Posted, so they arrive only while the event loop runs during the pause.
        for (const QChar c : text)
            QCoreApplication::postEvent(frame->EditText,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c)));
        // The keys arrive during the pause, whole and in order, not held back until it ends.
        QTRY_COMPARE_WITH_TIMEOUT(frame->EditText->text(), text, 10000);
        // The step behind the pause runs once; a second entry in danach would fail the count.
        QTRY_COMPARE_WITH_TIMEOUT(danach.size(), 1, 10000);
        // Measured from just before the pause; 395 leaves a few milliseconds under the 400 for
        // timer rounding.
        QVERIFY2(danach.first() >= 395, qPrintable(QString::number(danach.first())));
        QVERIFY(anfragen->ruhig());
        // After the pause Enter stores the text and sends 248 once.
        enter();
        QCOMPARE(ziel, text);
        QCOMPARE(codes, QList<int>{248});
    }
};

// Creates the application object QtTest needs for widgets and runs every slot of TestTexteingabe.
QTEST_MAIN(TestTexteingabe)
#include "tst_texteingabe.moc"
