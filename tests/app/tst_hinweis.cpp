/*
 * Qt Test suite that builds one main form and drives its notice panel (FrameHinweis inside
 * PanelHinweis) through HinweisAnzeigen, BitteWartenAnzeigen and HinweisDialogZeigen. It checks
 * which tiles show and what codes they send, the Enter/Escape route, tile layout, font fitting,
 * ink margins, hover highlight, the banner and the stand-alone dialog, and saves screenshots. The
 * form and frame live across all test functions, so each test's sizes, locale and visible panels
 * carry into the next. Before every test, init empties the code list, installs the recorder, hides
 * both panels and waits for the double-click timer to stop. A test that needs real dispatch
 * switches to echterWeg, which sends codes to MainForm->BefehlAusfuehren.
 */
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>
#include <QtTest>

#include "app/Bildschirmtastatur.h"
#include "app/Dateiname.h"
#include "app/Hinweis.h"
#include "programm/Main.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "LabelTinte.h"

// The notice panel: buttons per flag set, their codes, the keys through the main form, layout,
// highlight and the "Bitte warten" banner. Also writes screenshots of notice and text entry.
class TestHinweis : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and deleted in cleanupTestCase; every test function shares this
    // one window.
    TMainForm* form = nullptr;
    // Borrowed from the form and never deleted on its own; its lifetime ends with the form.
    TFrameHinweis* frame = nullptr;
    // Filled in call order by the recorder lambda and emptied in init, so each test sees only its
    // own codes.
    QList<int> codes;

    // Swaps the frame's sender for a capture, so a tap shows up in codes without running any
    // command; init calls it before each test.
    void recorder()
    {
        frame->BefehlSenden = [this](int code) { codes.append(code); };
    }

    // Routes through the global MainForm, not the member form, so a tap takes the same path the
    // running program takes.
    void echterWeg()
    {
        frame->BefehlSenden = [](int code) { MainForm->BefehlAusfuehren(code); };
    }

    // Reads the Window role of the palette, the role the highlight tests compare against expected
    // fill colours.
    QColor farbe(const QWidget* w) const { return w->palette().color(QPalette::Window); }

private slots:
    void initTestCase()
    {
        // Set before the form is constructed, so the splash lasts zero milliseconds.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        // 800 x 480 is the size the layout, ink and screenshot tests rely on; bildschirmfotos
        // checks the grab against it.
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Waiting here keeps the startup menu timer from running into the first test.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        frame = form->FrameHinweis;
        QVERIFY(frame);
    }

    void init()
    {
        codes.clear();
        recorder();
        form->PanelHinweis->hide();
        form->PanelTexteingabe->hide();
        // A double-click timer left running by an earlier test would make later isActive checks
        // report a command that was never sent.
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
    }

    void cleanupTestCase() { delete form; }

    void knoepfe_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<bool>("nein");
        // Columns follow the parameter order of HinweisAnzeigen: ok, abbrechen, ja, nein.
        QTest::newRow("question") << false << false << true << true;
        QTest::newRow("OK alone") << true << false << false << false;
        QTest::newRow("Abbrechen alone") << false << true << false << false;
        QTest::newRow("OK and Abbrechen") << true << true << false << false;
        QTest::newRow("banner") << false << false << false << false;
        QTest::newRow("Ja and Abbrechen") << false << true << true << false;
    }

    // Each shown tile answers with its code from a tap on the tile, its caption or its icon,
    // with any mouse button; the tiles never close the notice themselves.
    void knoepfe()
    {
        QFETCH(bool, ok);
        QFETCH(bool, abbrechen);
        QFETCH(bool, ja);
        QFETCH(bool, nein);
        // 7 is a sentinel; if HinweisAnzeigen wrote Hinweisfrage, the check below would see
        // another value.
        form->Hinweisfrage = 7;
        form->HinweisAnzeigen(QStringLiteral("Zeile 1\nZeile 2"), ok, abbrechen, ja, nein);
        QCOMPARE(form->Hinweisfrage, 7); // neither set nor read
        QVERIFY(form->PanelHinweis->isVisible());
        QCOMPARE(frame->parentWidget(), form->PanelHinweis);
        QCOMPARE(frame->geometry(), form->PanelHinweis->rect());
        QCOMPARE(frame->LabelHinweis->text(), QStringLiteral("Zeile 1\nZeile 2"));
        // Raised over the pages and the navigation bar.
        QVERIFY(form->PanelHinweis->isAncestorOf(form->childAt(400, 300))
                || form->childAt(400, 300) == form->PanelHinweis);

        QCOMPARE(frame->OKSichtbar(), ok);
        QCOMPARE(frame->AbbrechenSichtbar(), abbrechen);
        QCOMPARE(frame->JaSichtbar(), ja);
        QCOMPARE(frame->NeinSichtbar(), nein);

        // Ties each tile to its caption, icon, expected visibility and code: Ja 250, Nein 251, OK
        // 252, Abbrechen 253.
        const struct
        {
            QFrame* panel;
            QLabel* label;
            QWidget* bild;
            bool sichtbar;
            int code;
        } kacheln[] = {{frame->PanelOK, frame->LabelOK, frame->RSSVGImageOK, ok, 252},
                       {frame->PanelAbbrechen, frame->LabelAbbrechen, frame->RSSVGImageAbbrechen, abbrechen, 253},
                       {frame->PanelJa, frame->LabelJa, frame->RSSVGImageJa, ja, 250},
                       {frame->PanelNein, frame->LabelNein, frame->RSSVGImageNein, nein, 251}};
        QList<int> erwartet;
        for (const auto& k : kacheln) {
            QCOMPARE(k.panel->isVisible(), k.sichtbar);
            if (!k.sichtbar)
                continue;
            // Three taps per visible tile, each expected to append the code. The "OK and
            // Abbrechen" row expects 252, 252, 252, 253, 253, 253, in table order.
            QTest::mouseClick(k.panel, Qt::LeftButton);
            QTest::mouseClick(k.label, Qt::LeftButton);
            QTest::mouseClick(k.bild, Qt::RightButton);
            erwartet << k.code << k.code << k.code;
        }
        // x = 5 lies left of every tile, so this tap and the one on the text must add nothing to
        // codes.
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(5, 150)); // background: nothing
        QTest::mouseClick(frame->LabelHinweis, Qt::LeftButton);
        QCOMPARE(codes, erwartet);
        // The recorder runs no command, so nothing closes the notice.
        QVERIFY(form->PanelHinweis->isVisible());
    }

    // A tap reaches the main form's dispatcher and the answer handler closes plain information.
    void tippenErreichtVerteiler()
    {
        echterWeg();
        // 0 marks plain information, which the answer handler closes on OK.
        form->Hinweisfrage = 0;
        form->HinweisAnzeigen(QStringLiteral("Info"), true, false, false, false);
        QTest::mouseClick(frame->PanelOK, Qt::LeftButton);
        QVERIFY(form->PanelHinweis->isHidden());
        // An active double-click timer is taken as the sign that the code went through
        // BefehlAusfuehren.
        QVERIFY(form->TimerDoppelklick.isActive());
    }

    // Enter and Escape through the main form's key route, with plain information (Hinweisfrage 0):
    // OK (252) and Abbrechen (253) close it, Ja (250) and Nein (251) leave it open; a key with no
    // button to press sends nothing, so the command lock does not start.
    void tastenRoute_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<bool>("nein");
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("gesendet");
        QTest::addColumn<bool>("geschlossen");
        // Keys are stored as int in the data table and turned back into Qt::Key where they are
        // sent.
        const int enter = Qt::Key_Return;
        const int esc = Qt::Key_Escape;
        QTest::newRow("question, Enter = Ja") << false << false << true << true << enter << true << false;
        QTest::newRow("question, Escape = Nein") << false << false << true << true << esc << true << false;
        QTest::newRow("OK, Enter = OK") << true << false << false << false << enter << true << true;
        QTest::newRow("OK, Escape = nothing") << true << false << false << false << esc << false << false;
        QTest::newRow("Abbrechen, Escape") << false << true << false << false << esc << true << true;
        QTest::newRow("Abbrechen, Enter = nothing") << false << true << false << false << enter << false << false;
        QTest::newRow("OK+Abbrechen, Enter") << true << true << false << false << enter << true << true;
        QTest::newRow("OK+Abbrechen, Escape") << true << true << false << false << esc << true << true;
        // Enter picks Ja over OK when both show; Ja does not close plain information, so the
        // notice stays.
        QTest::newRow("Ja before OK") << true << false << true << false << enter << true << false;
        // Escape likewise picks Nein over Abbrechen and leaves the notice open.
        QTest::newRow("Nein before Abbrechen") << false << true << false << true << esc << true << false;
        QTest::newRow("banner, Enter") << false << false << false << false << enter << false << false;
        QTest::newRow("banner, Escape") << false << false << false << false << esc << false << false;
    }

    void tastenRoute()
    {
        QFETCH(bool, ok);
        QFETCH(bool, abbrechen);
        QFETCH(bool, ja);
        QFETCH(bool, nein);
        QFETCH(int, taste);
        QFETCH(bool, gesendet);
        QFETCH(bool, geschlossen);
        echterWeg();
        form->Hinweisfrage = 0;
        form->HinweisAnzeigen(QStringLiteral("Taste"), ok, abbrechen, ja, nein);
        // The notice holds the keys; what it does not use goes on to the main form.
        QTest::keyClick(frame, Qt::Key(taste));
        // gesendet is read off the double-click timer, the same sign used in
        // tippenErreichtVerteiler.
        QCOMPARE(form->TimerDoppelklick.isActive(), gesendet);
        QCOMPARE(form->PanelHinweis->isHidden(), geschlossen);
    }

    // With a prompt open beneath, the keys answer the notice; afterwards they go to the prompt again.
    void tastenBeiOffenerEingabe()
    {
        echterWeg();
        QList<int> eingabeCodes;
        // Captures the prompt's codes in a local list; the real sender is put back at the end of
        // this test.
        form->FrameTexteingabe->BefehlSenden = [&](int code) { eingabeCodes.append(code); };
        // focusWidget only reports a widget while the window is active, so activation comes before
        // the focus checks.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QString ziel;
        form->TextEingeben(&ziel, QStringLiteral("Name"), QStringLiteral("abc"), false, 0, false, false);
        QTRY_COMPARE(QApplication::focusWidget(), form->FrameTexteingabe->EditText);

        form->Hinweisfrage = 0;
        form->HinweisAnzeigen(QStringLiteral("Info"), true, false, false, false);
        // The notice takes focus from the prompt's edit field when it opens.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(form->PanelHinweis->isHidden());
        // The Return answered the notice only: the prompt got no code and ziel is still empty.
        QVERIFY(eingabeCodes.isEmpty());
        QCOMPARE(ziel, QString());

        // Once the notice closes, focus goes back to the prompt's edit field.
        QTRY_COMPARE(QApplication::focusWidget(), form->FrameTexteingabe->EditText);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Now Return reaches the prompt, which sends 248 and writes "abc" into ziel.
        QCOMPARE(eingabeCodes, QList<int>{248});
        QCOMPARE(ziel, QStringLiteral("abc"));
        form->FrameTexteingabe->BefehlSenden = [](int code) { MainForm->BefehlAusfuehren(code); };
    }

    void zweiterHinweisErsetztErsten()
    {
        // No hide between the two calls: the second notice must replace text and tiles in place.
        form->HinweisAnzeigen(QStringLiteral("Frage"), false, false, true, true);
        form->HinweisAnzeigen(QStringLiteral("Info"), true, false, false, false);
        QCOMPARE(frame->LabelHinweis->text(), QStringLiteral("Info"));
        QVERIFY(frame->OKSichtbar());
        QVERIFY(!frame->JaSichtbar());
        QVERIFY(!frame->NeinSichtbar());
    }

    void anordnung_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QRect>("links");
        QTest::addColumn<QRect>("rechts");
        // The tiles sit 80 px in from each side and are centred vertically. At 580 x 305 the right
        // tile's x is 580 − 80 − 65 = 435 and y is (305 − 71) / 2 = 117. In the "too small" row
        // the size drops to 0, giving x = 150 − 80 = 70 and y = 30.
        QTest::newRow("580 x 305") << QSize(580, 305) << QRect(80, 117, 65, 71) << QRect(435, 117, 65, 71);
        QTest::newRow("800 x 410 (touch panel)") << QSize(800, 410) << QRect(80, 152, 101, 106) << QRect(619, 152, 101, 106);
        QTest::newRow("too small") << QSize(150, 60) << QRect(80, 30, 0, 0) << QRect(70, 30, 0, 0);
    }

    void anordnung()
    {
        QFETCH(QSize, groesse);
        QFETCH(QRect, links);
        QFETCH(QRect, rechts);
        form->HinweisAnzeigen(QStringLiteral("Frage"), false, false, true, true);
        frame->resize(groesse);
        QCOMPARE(frame->PanelJa->geometry(), links);
        // The hidden OK and Abbrechen tiles are laid out in the same slots as Ja and Nein.
        QCOMPARE(frame->PanelOK->geometry(), links);
        QCOMPARE(frame->PanelNein->geometry(), rechts);
        QCOMPARE(frame->PanelAbbrechen->geometry(), rechts);
        // The text label spans the full width and a fixed 96 px from the top.
        QCOMPARE(frame->LabelHinweis->geometry(), QRect(0, 0, groesse.width(), 96));
        // The frame was resized by hand above; FormResize must fit it back to the panel.
        form->FormResize();
        QCOMPARE(frame->geometry(), form->PanelHinweis->rect());
    }

    // A long text takes a smaller font instead of losing its last lines; a short one keeps 27 px.
    void langerTextPasst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gross");
        QTest::newRow("short") << QStringLiteral("Frage") << true;
        QTest::newRow("four lines") << QStringLiteral("Das Update wurde erfolgreich abgeschlossen.\n"
                                                      "Der Regler startet neu und wird verbunden.\n"
                                                      "Die Einstellungen werden übertragen.\n"
                                                      "DANACH auf OK klicken.")
                                    << false;
    }

    void langerTextPasst()
    {
        QFETCH(QString, text);
        QFETCH(bool, gross);
        // Restores the window size, since earlier tests may have resized the frame.
        form->resize(800, 480);
        form->HinweisAnzeigen(text, true, false, false, false);
        QLabel* l = frame->LabelHinweis;
        const int px = l->font().pixelSize();
        // The short row must keep SchriftGross; the four-line row must shrink, but never below
        // SchriftMindestens.
        QCOMPARE(px == TFrameHinweis::SchriftGross, gross);
        QVERIFY(px >= TFrameHinweis::SchriftMindestens);
        // Measures the wrapped text in the label's own width with the label's alignment; its
        // height must fit inside the label.
        const QRect noetig = QFontMetrics(l->font()).boundingRect(
            QRect(0, 0, l->width(), l->height()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
        QVERIFY2(noetig.height() <= l->height(), qPrintable(QString::number(noetig.height())));
    }

    // The text keeps the room the tiles keep from the screen's edges, and the accents of its
    // first line (a long text on the 800 px panel ran to within 2 px of either edge).
    void textRand_data()
    {
        QTest::addColumn<QString>("text");
        // Notices of the program's languages that filled the whole width.
        QTest::newRow("fr") << QStringLiteral(
            "Le port est actuellement utilisé par le programme de flashage de la mise à jour du firmware.");
        QTest::newRow("it") << QStringLiteral(
            "Inserire il valore del flusso gas in regolazione di pressione (pre-gas e post-gas) [l/min]");
        QTest::newRow("pl") << QStringLiteral("Upewnij się, że w strefie zagrożenia maszyny nie przebywa żadna osoba.");
        QTest::newRow("accented capitals") << QStringLiteral("Średnia À Ñ É Ąç");
    }

    void textRand()
    {
        QFETCH(QString, text);
        form->resize(800, 480);
        // Showing both OK and Abbrechen gives the left and right tiles whose edges bound the ink.
        form->HinweisAnzeigen(text, true, true, false, false);
        // Lets the layout and paint finish before grabbing.
        QCoreApplication::processEvents();
        const QImage bild = frame->grab().toImage();
        const QRect label = frame->LabelHinweis->geometry();
        // links starts past the last column and rechts at −1, so unless at least one pixel counts
        // as ink they stay as they are, and the check below fails.
        int links = bild.width();
        int rechts = -1;
        for (int y = label.top(); y <= label.bottom(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                // On the black background, a grey level above 60 counts as text ink.
                if (qGray(bild.pixel(x, y)) > 60) { // white text on black
                    links = qMin(links, x);
                    rechts = qMax(rechts, x);
                }
            }
        }
        QVERIFY(rechts >= 0);
        // Ink must lie between the left edge of PanelOK and the right edge of PanelAbbrechen.
        QVERIFY2(links >= frame->PanelOK->x() && rechts <= frame->PanelAbbrechen->geometry().right(),
                 qPrintable(QStringLiteral("ink %1..%2 of %3").arg(links).arg(rechts).arg(bild.width())));
        const auto [oben, unten] = AbgeschnitteneTinte(frame->LabelHinweis);
        // Both values AbgeschnitteneTinte returns for the label must be zero.
        QCOMPARE(oben, 0);
        QCOMPARE(unten, 0);
    }

    // The list of characters a file name may not hold stays whole on one line in every language:
    // word wrap may break before it, never between two of its characters (the Spanish notice broke
    // between "<" and ">").
    void zeichenlisteUngeteilt_data()
    {
        QTest::addColumn<int>("localeId");
        QTest::newRow("de") << LocaleDeutsch;
        QTest::newRow("en") << LocaleEnglisch;
        QTest::newRow("fr") << LocaleFranzoesisch;
        QTest::newRow("it") << LocaleItalienisch;
        QTest::newRow("es") << LocaleSpanisch;
        QTest::newRow("pl") << LocalePolnisch;
    }

    void zeichenlisteUngeteilt()
    {
        QFETCH(int, localeId);
        // Loads translations from the build folder. German and the default folder come back right
        // after the text is fetched, so every later check and test runs with German loaded.
        SprachdateienOrdnerSetzen(qEnvironmentVariable("KTS_BINARY_DIR") + QStringLiteral("/translations"));
        QVERIFY(ProgrammspracheLaden(localeId));
        const QString text = DateinameGrund(QStringLiteral("a<b"));
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
        SprachdateienOrdnerSetzen(QString());
        // A non-German text must differ from the German one, which shows the translation was
        // actually loaded.
        QVERIFY(localeId == LocaleDeutsch || text != DateinameGrund(QStringLiteral("a<b"))); // translated
        // The list spans from the first '"' to one past the last '|'. With '"' at index 10 and the
        // last '|' at 30, the span is mid(10, 21).
        const int von = text.indexOf(QLatin1Char('"'));
        const int bis = text.lastIndexOf(QLatin1Char('|')) + 1;
        QVERIFY2(von >= 0 && bis > von, qPrintable(text));
        // Every forbidden character must sit inside that span, so the span really is the list.
        for (const QChar c : DateinameSonderzeichen)
            QVERIFY(text.mid(von, bis - von).contains(c));

        form->resize(800, 480);
        form->HinweisAnzeigen(text, true, false, false, false);
        QCoreApplication::processEvents();
        QLabel* l = frame->LabelHinweis;
        QCOMPARE(l->text(), text);
        // Laid out as the label draws plain text: word wrap in its contents width.
        QTextLayout layout(text, l->font());
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList zeilen;
        bool ganz = false;
        qreal hoehe = 0;
        for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
            zeile.setLineWidth(l->contentsRect().width());
            zeilen.append(text.mid(zeile.textStart(), zeile.textLength()));
            // The list is whole when one line starts at or before von and ends at or after bis.
            ganz = ganz || (zeile.textStart() <= von && zeile.textStart() + zeile.textLength() >= bis);
            hoehe += zeile.height();
        }
        layout.endLayout();
        QVERIFY2(ganz, qPrintable(zeilen.join(QStringLiteral(" | "))));
        // The summed line heights must fit the label, so no line is lost.
        QVERIFY2(hoehe <= l->contentsRect().height(), qPrintable(QString::number(hoehe)));

        // One screenshot per language, named after the data tag.
        const QString ordner = qEnvironmentVariable("KTS_BINARY_DIR", QDir::currentPath()) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(form->grab().save(ordner + QStringLiteral("/hinweis_sonderzeichen_%1.png")
                                               .arg(QLatin1String(QTest::currentDataTag()))));
        // Hidden so the next test starts without a notice.
        form->PanelHinweis->hide();
    }

    // The pointer over a tile lights it (colour and four accent borders); over the background none.
    void markieren()
    {
        form->HinweisAnzeigen(QStringLiteral("Frage"), false, false, true, true);
        const QColor leuchtend(218, 224, 229);
        // Hover can apply after the move, hence the QTRY checks.
        QTest::mouseMove(frame->PanelJa, QPoint(10, 10));
        QTRY_VERIFY(frame->Leuchtet(frame->PanelJa));
        QVERIFY(!frame->Leuchtet(frame->PanelNein));
        QCOMPARE(farbe(frame->PanelJa), leuchtend);
        QCOMPARE(farbe(frame->PanelNein), QColor(Qt::white));
        // Each highlighted tile owns four border frames named after the tile plus a side suffix,
        // all in the accent colour.
        for (const char* endung : {"RahmenOben", "RahmenUnten", "RahmenLinks", "RahmenRechts"}) {
            auto* rahmen = frame->findChild<QFrame*>(QStringLiteral("PanelJa") + QLatin1String(endung));
            QVERIFY(rahmen && rahmen->isVisible());
            QCOMPARE(farbe(rahmen), QColor(204, 0, 102));
        }
        QTest::mouseMove(frame->LabelNein, QPoint(5, 5));
        QTRY_VERIFY(frame->Leuchtet(frame->PanelNein));
        QVERIFY(!frame->Leuchtet(frame->PanelJa));
        QTest::mouseMove(frame, QPoint(400, 20));
        QTRY_VERIFY(!frame->Leuchtet(frame->PanelNein));
        QVERIFY(!frame->Leuchtet(frame->PanelJa));
        // The global hover reset leaves the notice alone.
        frame->Markieren(2);
        form->HoverAufheben(QString());
        QVERIFY(frame->Leuchtet(frame->PanelJa));
        frame->Markieren(1);
        QVERIFY(!frame->Leuchtet(frame->PanelJa));
    }

    // A tile lit when a notice went away is not lit when the next one comes up, nor once the
    // pointer has left the notice.
    void keinAlterHover()
    {
        form->HinweisAnzeigen(QStringLiteral("Frage"), false, false, true, true);
        frame->Markieren(2);
        QVERIFY(frame->Leuchtet(frame->PanelJa));
        // Hiding and showing again must drop the highlight the old notice had.
        form->PanelHinweis->hide();
        form->HinweisAnzeigen(QStringLiteral("Noch eine Frage"), false, false, true, true);
        QVERIFY(!frame->Leuchtet(frame->PanelJa));
        frame->Markieren(3);
        // A synthetic Leave on the frame must clear the highlight Markieren(3) set.
        QEvent verlassen(QEvent::Leave);
        QCoreApplication::sendEvent(frame, &verlassen);
        QVERIFY(!frame->Leuchtet(frame->PanelNein));
    }

    // Over the full-window monitoring panel the notice covers the whole window.
    void ueberMonitoring()
    {
        form->HinweisAnzeigen(QStringLiteral("Hinweis"), true, false, false, false);
        // The ordinary panel starts 70 px down; with monitoring shown it must cover the whole
        // window instead.
        QCOMPARE(form->PanelHinweis->geometry().top(), 70);
        form->PanelHinweis->hide();
        form->PanelMonitoring->show();
        form->HinweisAnzeigen(QStringLiteral("Hinweis"), true, false, false, false);
        QCOMPARE(form->PanelHinweis->geometry(), form->rect());
        QCOMPARE(frame->geometry(), form->PanelHinweis->rect());
        form->PanelMonitoring->hide();
        form->PanelHinweis->hide();
    }

    // The notice as its own window (settings not saved at close): a tile a finger can hit, the
    // text, and OK closes it.
    void hinweisDialog()
    {
        bool gesehen = false;
        // HinweisDialogZeigen blocks in the dialog's event loop, so this zero-delay timer runs
        // inside it, checks the dialog and taps OK to end it; gesehen proves it ran.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* rahmen = dialog->findChild<TFrameHinweis*>();
            QVERIFY(rahmen);
            QCOMPARE(rahmen->LabelHinweis->text(), QStringLiteral("Nicht gespeichert"));
            QVERIFY(rahmen->PanelOK->isVisible());
            QVERIFY(!rahmen->PanelAbbrechen->isVisible());
            // OK must be at least 80 x 80 px.
            QVERIFY(rahmen->PanelOK->width() >= 80 && rahmen->PanelOK->height() >= 80);
            QCOMPARE(rahmen->LabelOK->text(), TFrameHinweis::tr("OK"));
            gesehen = true;
            QTest::mouseClick(rahmen->PanelOK, Qt::LeftButton, {}, QPoint(10, 10));
        });
        HinweisDialogZeigen(form, QStringLiteral("Nicht gespeichert"));
        QVERIFY(gesehen);
    }

    void banner()
    {
        QCOMPARE(BitteWartenText(), Texte("LabelBitteWarten"));
        form->Hinweisfrage = 5;
        // The banner resets Hinweisfrage to 0 and puts the detail on a new line after the standard
        // text.
        BitteWartenAnzeigen(QStringLiteral("Verbindung wird aufgebaut"));
        QCOMPARE(form->Hinweisfrage, 0);
        QCOMPARE(frame->LabelHinweis->text(),
                 Texte("LabelBitteWarten") + QStringLiteral("\nVerbindung wird aufgebaut"));
        QVERIFY(form->PanelHinweis->isVisible());
        QVERIFY(!frame->OKSichtbar() && !frame->AbbrechenSichtbar() && !frame->JaSichtbar()
                && !frame->NeinSichtbar());
        // With no tiles, Enter, Escape and a background tap send nothing: the timer stays off and
        // the banner stays up.
        echterWeg();
        QTest::keyClick(frame, Qt::Key_Return);
        QTest::keyClick(frame, Qt::Key_Escape);
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(120, 200));
        QVERIFY(!form->TimerDoppelklick.isActive());
        QVERIFY(form->PanelHinweis->isVisible());
    }

    // Pictures of the 800 x 480 window for a person to look at.
    void bildschirmfotos()
    {
        // Falls back to the working directory when KTS_BINARY_DIR is unset.
        const QString ordner = qEnvironmentVariable("KTS_BINARY_DIR", QDir::currentPath())
                               + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(ordner));
        form->resize(800, 480);
        // Processes events, grabs, checks the 800 x 480 size and saves under the given name.
        auto speichern = [&](const char* name) {
            QApplication::processEvents();
            const QPixmap bild = form->grab();
            QCOMPARE(bild.size(), QSize(800, 480));
            QVERIFY(bild.save(ordner + QLatin1Char('/') + QLatin1String(name)));
        };

        form->Hinweisfrage = 0;
        form->HinweisAnzeigen(QStringLiteral("Wollen Sie die Software wirklich beenden?"), false, false,
                              true, true);
        // Ja is lit for this picture and cleared afterwards, so later pictures show no highlight.
        frame->Markieren(2);
        speichern("hinweis_ja_nein.png");
        frame->Markieren(1);
        form->HinweisAnzeigen(QStringLiteral("Kommunikationsfehler:\nKeine Antwort vom Gerät"), false,
                              true, false, false);
        speichern("hinweis_abbrechen.png");
        BitteWartenAnzeigen();
        speichern("hinweis_bitte_warten.png");
        form->PanelHinweis->hide();

        // German locale, so the number entry shows a decimal comma; the C locale comes back at the
        // end.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        double frequenz = 1.5;
        form->KommazahlEingeben(&frequenz, QStringLiteral("Bitte den Gasfluss eingeben [l/min]"), 0.5,
                                25);
        speichern("texteingabe_numpad.png");
        QString name = QStringLiteral("Halle 3");
        form->TextEingeben(&name, QStringLiteral("Bitte den Namen der Gasart eingeben"), name, false,
                           26, true, false);
        speichern("texteingabe_standard.png");
        // Pressing Shift, then AltGr, captures the keyboard's other key layers.
        QTest::mouseClick(form->FrameTexteingabe->TouchKeyboard1->Taste(QStringLiteral("Standard"),
                                                                        QStringLiteral("Shift")),
                          Qt::LeftButton);
        speichern("texteingabe_standard_shift.png");
        QTest::mouseClick(form->FrameTexteingabe->TouchKeyboard1->Taste(QStringLiteral("Standard"),
                                                                        QStringLiteral("AltGr")),
                          Qt::LeftButton);
        speichern("texteingabe_standard_altgr.png");
        // A no-op sender keeps Return from running any command; the real sender is put back before
        // the test ends.
        form->FrameTexteingabe->BefehlSenden = [](int) {};
        QTest::keyClick(form->FrameTexteingabe->EditText, Qt::Key_Return); // stays open: no dispatcher
        QString adresse;
        form->IPAdresseEingeben(&adresse, QStringLiteral("Bitte die IP-Adresse eingeben"),
                                QStringLiteral("192.168.0.300"));
        form->FrameTexteingabe->BereichsSignal();
        speichern("texteingabe_signal.png");
        form->FrameTexteingabe->BefehlSenden = [](int code) { MainForm->BefehlAusfuehren(code); };
        QLocale::setDefault(QLocale::c());
        form->PanelTexteingabe->hide();
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots in order, which matters because
// they share one form.
QTEST_MAIN(TestHinweis)
#include "tst_hinweis.moc"
