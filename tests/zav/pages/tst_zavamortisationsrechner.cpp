/*
 * Drives the payback page (page 46) through one live TMainForm, the way a user would. Each test
 * sets the form's input fields, builds the page with ZAVSeitenHilfe::SeiteBauen, and then reads
 * back label texts, geometries or the report model. Commands go through befehl, and prompt answers
 * go through eingeben or abbrechen on the shared text input frame. init resets the form to the
 * values in vorgaben before every test, so each test starts from the same numbers. The static save
 * dialog hook is replaced by a lambda that records each suggested name in vorschlaege and answers
 * with dialogAntwort, so a test can cancel, name a file or name an unwritable path. The layout
 * checks keineUeberlappung, textePassen, wertGanz and berichtWerteGanz are shared by the picture,
 * translation and limit tests.
 */
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Hinweis.h"
#include "programm/Main.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "app/Zahlformat.h"
#include "zav/pages/ZAV_Amortisationsrechner.h"

#include "zav/pages/ZAV_SystemInfo.h"

#include "ZAVSeitenHilfe.h"
#include "PanelTestMain.h"
#include "zav/PdfWoerter.h"

// The payback page (46): what it shows for the inputs (metric and imperial), where, its tiles and
// prompts with the recalculation or rebuild after them, and the Speichern icon that writes the
// PDF report. Pictures go to <build>/screens.
class TestZAVAmortisationsrechner : public QObject {
    Q_OBJECT

private:
    // Created once in initTestCase and deleted in cleanupTestCase. All tests share it, so any
    // field a test changes keeps its value until init resets it or the test sets it again.
    TMainForm* form = nullptr;
    // Folder for the PNG pictures and PDF reports; they stay after the run for a look by eye.
    QString bildordner;
    // Removed with the test object. The save tests write here, and its empty file list proves that
    // a cancelled save wrote nothing.
    QTemporaryDir ablage;
    QStringList vorschlaege; // names the save dialog was offered
    QString dialogAntwort; // what the save dialog answers

    // Returns null whenever the page has been freed, for example while a prompt that frees the
    // page is open. Tests use this to tell a rebuilt page from a kept one.
    TFrameZAVAmortisationsrechner* seite() const { return FrameZAVAmortisationsrechner.data(); }

    // Builds page 46 anew from the form's current fields, so a test must set its inputs before
    // calling this.
    void bauen()
    {
        ZAVSeitenHilfe::SeiteBauen(form, 46);
        QVERIFY(seite());
    }

    // Worked defaults: 7 h × 220 days × 60 min × 14 per minute × 1 robot = 1,293,600 gas per year.
    // At 0.02 per 10 that costs 2,587.20. A 50 % saving is 1,293.60 a year, and 1000 / 1293.60 ≈
    // 0.77 years. 18 % of the 646,800 saved is 116,424. These are the figures anzeige expects.
    void vorgaben()
    {
        form->StundenProSchicht = 7.0;
        form->ArbeitstageProJahr = 220;
        form->LiterGasProMinute = 14;
        form->GasPreisPro10Liter = 0.02;
        form->AnzahlRoboter1Schicht = 1;
        form->AnzahlRoboter2Schicht = 0;
        form->AnzahlRoboter3Schicht = 0;
        form->Investment = 1000.0;
        form->Einsparung = 50;
        form->AnteilCO2 = 18;
        form->Waehrungssymbol = QStringLiteral("\u20AC");
        form->Metrisch = true;
    }

    // TimerDoppelklick acts as the command lock (see speichernSymbol). Stopping it first means
    // that a lock left running by an earlier step cannot hold back a command the test issues right
    // after it.
    void befehl(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    // Requires the text prompt to be open. It writes the text and confirms as the OK button would.
    // A refused input leaves the prompt open, which eingabeDezimalen relies on.
    void eingeben(const QString& text)
    {
        QVERIFY(!form->PanelTexteingabe->isHidden());
        form->FrameTexteingabe->EditText->setText(text);
        form->TimerDoppelklick.stop();
        form->FrameTexteingabe->Bestaetigen();
    }

    // Cancels the open prompt. For prompts that free the page, the page is rebuilt. For the robot
    // prompts, the counts confirmed so far are kept (see roboter).
    void abbrechen()
    {
        form->TimerDoppelklick.stop();
        form->FrameTexteingabe->Abbrechen();
    }

    // Sends a button-less mouse move straight to w, with p in w's own coordinates. Because the
    // event does not pass through the window system, hover handling runs at once inside the widget
    // under test.
    static void bewegen(QWidget* w, const QPoint& p)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // Checks only the direct child widgets of w. Each one must lie inside w's rect, and no two may
    // intersect. Every pair is compared, and a failure names the object or objects involved.
    static void keineUeberlappung(const QWidget* w)
    {
        QList<const QWidget*> kinder;
        // isHidden reflects only a widget's own hide flag, so a child counts even when w itself is
        // not on screen.
        for (const QObject* o : w->children())
            if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isHidden())
                kinder.append(static_cast<const QWidget*>(o));
        for (int i = 0; i < kinder.size(); ++i) {
            QVERIFY2(w->rect().contains(kinder[i]->geometry()), qPrintable(kinder[i]->objectName()));
            for (int j = i + 1; j < kinder.size(); ++j)
                QVERIFY2(!kinder[i]->geometry().intersects(kinder[j]->geometry()),
                         qPrintable(kinder[i]->objectName() + QStringLiteral(" / ") + kinder[j]->objectName()));
        }
    }

    // Every visible text fits its label; a value label may draw a long text smaller, but readable.
    static void textePassen(const QWidget* w)
    {
        // findChildren searches recursively, so labels inside the tiles are checked too. Labels
        // hidden relative to w and empty labels are skipped.
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(w) || l->text().isEmpty())
                continue;
            // A value label may draw in a smaller font than the one it was given.
            // AngezeigteSchrift returns the font actually drawn, so the measurement matches what
            // is on screen.
            const auto* wert = qobject_cast<const TZAVWertLabel*>(l);
            const QFont schrift = wert ? wert->AngezeigteSchrift() : l->font();
            const QFontMetrics fm(schrift);
            // A single-line label must be as wide as its text's advance. A wrapped label must be
            // as high as the text wrapped to its width and alignment.
            if (!l->wordWrap())
                QVERIFY2(fm.horizontalAdvance(l->text()) <= l->width(), qPrintable(l->objectName() + ": " + l->text()));
            else
                QVERIFY2(fm.boundingRect(l->rect(), Qt::TextWordWrap | int(l->alignment()), l->text()).height()
                             <= l->height(),
                         qPrintable(l->objectName()));
            // The font's line height must fit the label, with 16 px as a floor. For example, a 14
            // px high label with a 15 px line passes, but a 17 px line fails.
            QVERIFY2(fm.height() <= qMax(l->height(), 16), qPrintable(l->objectName()));
            // pixelSize is -1 when the font is set in points, and such fonts are not checked here.
            // Pixel-sized fonts must be at least 9 px.
            QVERIFY2(schrift.pixelSize() < 0 || schrift.pixelSize() >= 9,
                     qPrintable(l->objectName() + ": too small for the panel: " + l->text()));
        }
    }

    // Fixed order, and the index columns of the data tables refer to it: 0 hours, 1 days, 2 gas
    // per minute, 4 price, 9 investment. The unit texts at indices 3 and 5 are included so that a
    // change of unit system shows up as well.
    QStringList werte() const
    {
        const TFrameZAVAmortisationsrechner* s = seite();
        return {s->LabelStundenProSchichtWert->text(),
                s->LabelArbeitstageProJahrWert->text(),
                s->LabelLiterGasProMinuteWert->text(),
                s->LabelLiterGasProMinuteEinheit->text(),
                s->LabelGaspreis10LiterWert->text(),
                s->LabelGaspreis10LiterEinheit->text(),
                s->LabelAnzahlRoboter1SchichtWert->text(),
                s->LabelAnzahlRoboter2SchichtWert->text(),
                s->LabelAnzahlRoboter3SchichtWert->text(),
                s->LabelInvestmentWert->text(),
                s->LabelGasverbrauchProJahrWert->text(),
                s->LabelGaskostenProJahrWert->text(),
                s->LabelEinsparung1ProzentWert->text(),
                s->LabelEinsparungEuroProJahr1Wert->text(),
                s->LabelAmortisation1Wert->text(),
                s->LabelGaseinsparung1Wert->text(),
                s->LabelAnteilCO2Wert->text(),
                s->LabelCO2EinsparungWert->text()};
    }


    // Inputs at the edges of what the prompts take, with the widest currency text the symbol prompt
    // takes (five characters): the longest texts each value can have.
    struct Grenzfall {
        // Used in failure messages. In grenzwerteGanz, the case's position in its array also names
        // the picture and report files.
        const char* name;
        double stunden;
        int tage;
        int literProMinute;
        double preis;
        int roboter1, roboter2, roboter3;
        double investment;
        int einsparung;
        int anteilCO2;
    };

    // Copies a case into the form without building the page. The caller sets the unit system and
    // the language separately. The currency is always five W's, so every money text carries its
    // widest symbol.
    void eingabenSetzen(const Grenzfall& g)
    {
        form->StundenProSchicht = g.stunden;
        form->ArbeitstageProJahr = g.tage;
        form->LiterGasProMinute = g.literProMinute;
        form->GasPreisPro10Liter = g.preis;
        form->AnzahlRoboter1Schicht = g.roboter1;
        form->AnzahlRoboter2Schicht = g.roboter2;
        form->AnzahlRoboter3Schicht = g.roboter3;
        form->Investment = g.investment;
        form->Einsparung = g.einsparung;
        form->AnteilCO2 = g.anteilCO2;
        form->Waehrungssymbol = QStringLiteral("WWWWW");
    }

    // A value of the page whole: its text inside its label at the label's own font of at least
    // 11 px (not drawn smaller), the label inside its tile and clear of the tile's caption.
    static void wertGanz(const QLabel* l, const QString& fall)
    {
        // Failure tag in the form case: object 'text', so a failing value can be found in the long
        // limit runs.
        const QString wo = fall + QStringLiteral(": ") + l->objectName() + QStringLiteral(" '") + l->text()
                           + QLatin1Char('\'');
        // The label must be visible up to its top-level window, not only set visible itself.
        QVERIFY2(l->isVisibleTo(l->window()), qPrintable(wo));
        QVERIFY2(!l->text().isEmpty(), qPrintable(wo));
        const auto* wert = qobject_cast<const TZAVWertLabel*>(l);
        const QFont schrift = wert ? wert->AngezeigteSchrift() : l->font();
        // Unlike textePassen, no shrinking is allowed here: the font drawn must equal the font
        // set. This makes overflow show up as a failure rather than as smaller text.
        QVERIFY2(schrift.pixelSize() == l->font().pixelSize(),
                 qPrintable(wo + QStringLiteral(" drawn at %1 px instead of %2 px")
                                     .arg(schrift.pixelSize())
                                     .arg(l->font().pixelSize())));
        // A font set in points reports pixelSize -1, so it fails this check as well.
        QVERIFY2(schrift.pixelSize() >= 11, qPrintable(wo + QStringLiteral(" at %1 px").arg(schrift.pixelSize())));
        const QFontMetrics fm(schrift);
        // contentsRect leaves out the label's margins and frame, which gives the room the text
        // really has.
        const QRect innen = l->contentsRect();
        // One line is as high as the font; a wrapped text as high as its lines.
        QRect text = fm.boundingRect(innen, int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0),
                                     l->text());
        // A one-line text is held to the font's line height and to the full label height. A
        // wrapped text is held to its measured lines and to the contents height.
        if (!l->wordWrap())
            text.setHeight(fm.height());
        QVERIFY2(text.width() <= innen.width() && text.height() <= (l->wordWrap() ? innen.height() : l->height()),
                 qPrintable(wo + QStringLiteral(" needs %1 x %2, has %3 x %4")
                                     .arg(text.width())
                                     .arg(text.height())
                                     .arg(innen.width())
                                     .arg(innen.height())));
        // Every value and unit label must sit directly in a TKachel. A label placed straight on
        // the page fails here.
        const auto* kachel = qobject_cast<const TKachel*>(l->parentWidget());
        QVERIFY2(kachel, qPrintable(wo));
        QVERIFY2(kachel->rect().contains(l->geometry()), qPrintable(wo + QStringLiteral(" leaves its tile")));
        // A tile that lights draws its border over the outer pixels: the text keeps clear of them.
        if (kachel->HoverIndex() >= 2) {
            const QRect innenKachel = kachel->rect().marginsRemoved(
                QMargins(KachelInnenrand, KachelInnenrand, KachelInnenrand, KachelInnenrand));
            QVERIFY2(innenKachel.left() <= text.left() + l->x() && text.right() + l->x() <= innenKachel.right(),
                     qPrintable(wo + QStringLiteral(" runs under the lit border")));
        }
        // A tile with no caption text has nothing to collide with, so no check is made.
        const QLabel* beschriftung = kachel->LabelBeschriftung();
        if (!beschriftung->text().isEmpty())
            QVERIFY2(!beschriftung->geometry().intersects(l->geometry()),
                     qPrintable(wo + QStringLiteral(" runs into the tile's caption")));
    }

    // The report's values of the page's texts: each whole inside its cell at the report's size,
    // read back from the PDF.
    void berichtWerteGanz(const QString& fall, const QString& datei)
    {
        // Builds the report from the page's own data in the program's number format, writes it to
        // datei, and reads the printed words back through PdfWoerterLesen. grenzwerteGanz only
        // calls this when PdftotextProgramm finds pdftotext.
        const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(seite()->BerichtDaten(), ProgrammZahlformat());
        QString fehler;
        QVERIFY2(ZAVBerichtSpeichern(m, datei, &fehler), qPrintable(fehler));
        QList<PdfWort> woerter;
        QVERIFY2(PdfWoerterLesen(datei, &woerter, &fehler), qPrintable(fehler));
        const QRectF seitenRect(QPointF(0, 0), m.Seite);
        // The size of the hours caption is the report's body size. No value cell may be set
        // smaller than it, and every word read back must be at least that high.
        const double normal = m.Element(QStringLiteral("PRLabelStundenProSchicht"))->Schriftgroesse;
        int werte = 0;
        for (const ZAVBerichtElement& e : m.Elemente) {
            // Only text elements named …Wert are values. werte counts them, and the total must
            // come to 16.
            if (e.art != ZAVBerichtElement::Art::Text || !e.Name.endsWith(QLatin1String("Wert")))
                continue;
            ++werte;
            const QString wo = fall + QStringLiteral(": ") + e.Name + QStringLiteral(" '") + e.Text + QLatin1Char('\'');
            QVERIFY2(e.Schriftgroesse >= normal, qPrintable(wo));
            QVERIFY2(seitenRect.contains(e.Rechteck), qPrintable(wo + QStringLiteral(" cell leaves the page")));
            // Every other text cell is compared with this one, so captions and values may not
            // overlap anywhere on the report page.
            for (const ZAVBerichtElement& anderes : m.Elemente)
                if (&anderes != &e && anderes.art == ZAVBerichtElement::Art::Text)
                    QVERIFY2(!anderes.Rechteck.intersects(e.Rechteck),
                             qPrintable(wo + QStringLiteral(" cell overlaps ") + anderes.Name));
            // The words printed on the cell's line from its left edge on: the value, and only it.
            QString gelesen;
            for (const PdfWort& w : woerter) {
                // A word belongs to this cell's line when its vertical middle lies between the
                // cell's top and bottom. Words ending at or left of the cell's left edge, such as
                // the row's caption, are skipped. Any word further right must fit inside the cell
                // with 0.5 pt of slack.
                const double mitte = (w.YMin + w.YMax) / 2;
                if (mitte < e.Rechteck.top() || mitte > e.Rechteck.bottom() || w.XMax <= e.Rechteck.left())
                    continue;
                QVERIFY2(w.XMin >= e.Rechteck.left() - 0.5 && w.XMax <= e.Rechteck.right() + 0.5,
                         qPrintable(wo + QStringLiteral(": '%1' at %2..%3, cell %4..%5")
                                             .arg(w.Text)
                                             .arg(w.XMin)
                                             .arg(w.XMax)
                                             .arg(e.Rechteck.left())
                                             .arg(e.Rechteck.right())));
                QVERIFY2(w.YMax - w.YMin >= normal, qPrintable(wo + QStringLiteral(": '%1' small").arg(w.Text)));
                gelesen += w.Text;
            }
            // Blanks (also the no-break ones that group digits) part words or not, as the reader likes.
            const QRegularExpression luecken(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
            // Blanks are removed on both sides before comparing. For example, "1 293 600 l" with
            // no-break blanks matches whether the reader returns four words or one, since both
            // become "1293600l".
            QCOMPARE(gelesen.remove(luecken), QString(e.Text).remove(luecken));
        }
        // A report that drops or adds a value row fails here even if every cell it does have fits.
        QCOMPARE(werte, 16);
    }

private slots:
    void initTestCase()
    {
        // The layout expectations are for an 800 × 480 panel, so any other screen stops the run
        // before a single page is built.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        // Sets German number formats as the default, which gives the "1.000,00" and "1.293.600"
        // texts the tests expect.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // KTS_BINARY_DIR points at the build tree. Without it, the working directory is used for
        // both the screens folder and the translations folder.
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        bildordner
            = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(bildordner));
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        // Replaces the static save dialog. The lambda records each suggested name and returns
        // dialogAntwort. speichernSymbol shows that an empty answer writes no file, which is how a
        // cancel is simulated.
        TFrameZAVAmortisationsrechner::SpeichernDialog = [this](QWidget*, const QString& vorschlag) {
            vorschlaege.append(vorschlag);
            return dialogAntwort;
        };
        // Without a splash delay, start-up does not hold the test.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // QTRY_VERIFY polls until the menu timer has stopped, so the form has settled before it is
        // resized and used.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->resize(800, 480);
        // The German source texts, whatever language the settings file names.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    void cleanupTestCase()
    {
        // The form is deleted first; then German and the empty translations folder are restored
        // for anything that runs after this test object.
        delete form;
        ProgrammspracheLaden(LocaleDeutsch);
        SprachdateienOrdnerSetzen(QString());
    }

    void init()
    {
        // ZAVSeitenHilfe::Ruhe runs before the fields are reset. Then vorgaben, an empty list of
        // suggestions and an empty dialog answer (cancel) give every test the same start.
        ZAVSeitenHilfe::Ruhe(form);
        form->AktivesGeraet = 2;
        vorgaben();
        vorschlaege.clear();
        dialogAntwort.clear();
    }

    // The defaults under German settings, metric and imperial: same numbers, other unit texts.
    void anzeige_data()
    {
        QTest::addColumn<bool>("metrisch");
        QTest::newRow("metric") << true;
        QTest::newRow("imperial") << false;
    }

    void anzeige()
    {
        QFETCH(bool, metrisch);
        form->Metrisch = metrisch;
        bauen();
        QCOMPARE(form->LabelMenu->text(), Texte("LabelAmortisationsrechner"));
        QCOMPARE(seite()->HoverName(), QStringLiteral("ZAVAmortisationsrechner"));
        const QString gas = Texte(metrisch ? "LabelLiter" : "LabelCubicFeet");
        const QString euro = QStringLiteral("\u20AC");
        // Numbers are identical in both unit systems. Only the gas unit and the "LabelL"/"LabelCF"
        // suffix of the gas saved change. See vorgaben for how each figure comes about.
        QCOMPARE(werte(),
                 (QStringList{"7", "220", "14", gas, "0,02", euro, "1", "0", "0", "1.000,00", "1.293.600", "2.587,20",
                              "50 %", "1.293,60 " + euro, "0,77", "646.800 " + Texte(metrisch ? "LabelL" : "LabelCF"),
                              "18 %", "116.424"}));
        QCOMPARE(seite()->LabelGaspreis10Liter->text(), Texte(metrisch ? "LabelPreisPro10Liter" : "LabelPreisPro10CF"));
        QCOMPARE(seite()->LabelGasverbrauchProJahrEinheit->text(), gas);
        QCOMPARE(seite()->LabelInvestmentEinheit->text(), euro);
        QCOMPARE(seite()->LabelGaskostenProJahrEinheit->text(), euro);
        QCOMPARE(seite()->LabelCO2EinsparungEinheit->text(),
                 Texte(metrisch ? "LabelLiterProJahr" : "LabelCubicFeetProJahr"));
        // QCOMPARE on doubles compares fuzzily, so 2587.2 matches the computed cost despite
        // rounding in the last bits.
        QCOMPARE(seite()->GasverbrauchProJahr, 1293600.0);
        QCOMPARE(seite()->GaskostenProJahr, 2587.2);
    }

    void kacheln()
    {
        bauen();
        // The same grid supplies both the tile cells and the text height f used below.
        const TKachelRaster r = seite()->AktuellesRaster();
        // Each tuple holds the tile, its command code, its hover index, its column, its row and
        // its column span. Display tiles and the Speichern tile carry KeinBefehl, since on
        // Speichern only the icon acts.
        const QList<std::tuple<TZAVKachel*, int, int, int, int, int>> liste
            = {{seite()->PanelStundenProSchicht, 130, 2, 0, 0, 1},
               {seite()->PanelArbeitstageProJahr, 131, 3, 1, 0, 1},
               {seite()->PanelLiterGasProMinute, 132, 4, 2, 0, 1},
               {seite()->PanelGaspreis10Liter, 133, 5, 3, 0, 1},
               {seite()->PanelAnzahlRoboterSchicht, 134, 6, 0, 1, 1},
               {seite()->PanelInvestment, 135, 7, 1, 1, 1},
               {seite()->PanelGasverbrauchProJahr, TKachel::KeinBefehl, 0, 2, 1, 1},
               {seite()->PanelGaskostenProJahr, TKachel::KeinBefehl, 0, 3, 1, 1},
               {seite()->PanelEinsparung, 136, 10, 0, 2, 2},
               {seite()->PanelAnteilCO2, 137, 11, 2, 2, 1},
               {seite()->PanelSpeichern, TKachel::KeinBefehl, 12, 3, 2, 1}};
        for (const auto& [k, code, hover, spalte, zeile, spalten] : liste) {
            QCOMPARE(k->Befehlscode(), code);
            QCOMPARE(k->HoverIndex(), hover);
            QVERIFY(k->Bedienbar()); // no gate at all
            // Each tile must cover exactly its grid cell, and the Einsparung tile spans two
            // columns.
            QCOMPARE(k->geometry(), r.Zelle(spalte, zeile, spalten));
        }

        // Text places: one text height f; values at top 9, units and lines 6 apart.
        const int f = r.Schrifthoehe(6.25, 13.5);
        const int w = r.Breite;
        // doppelt is computed as two cell widths plus 6, and the Einsparung values are placed at
        // fractions of it, truncated by int(). For example, a Breite of 190 gives 386, and 0.55 ×
        // 386 = 212.3 becomes 212.
        const int doppelt = 2 * w + 6;
        QCOMPARE(seite()->LabelInvestmentWert->geometry(), QRect(0, 9, w, f));
        QCOMPARE(seite()->LabelInvestmentEinheit->geometry(), QRect(0, 9 + f + 6, w, f));
        QCOMPARE(seite()->LabelCO2EinsparungEinheit->geometry(), QRect(0, 9 + 2 * (f + 6), w, f));
        // The third-shift caption sits on the third text line, 9 px in from the left.
        QCOMPARE(seite()->Label3Schicht->geometry().topLeft(), QPoint(9, 9 + 2 * (f + 6)));
        // geometry().right() is the last pixel of the caption, so +1 is the first pixel past it,
        // and the value starts a 6 px gap after that.
        QCOMPARE(seite()->LabelAnzahlRoboter2SchichtWert->x(), seite()->Label2Schicht->geometry().right() + 1 + 6);
        QCOMPARE(seite()->LabelEinsparung1ProzentWert->geometry().topLeft(), QPoint(int(0.55 * doppelt), 9));
        QCOMPARE(seite()->LabelEinsparungEuroProJahr1Wert->x(), int(0.55 * doppelt));
        QCOMPARE(seite()->LabelAmortisation1Wert->geometry().topLeft(), QPoint(int(0.655 * doppelt), 9 + 2 * (f + 6)));
        QCOMPARE(seite()->LabelGaseinsparung->geometry().topLeft(), QPoint(9, 9 + 3 * (f + 6)));
        // Only value labels inside tiles are held to the line height f. Labels placed directly on
        // the page are left out.
        for (QLabel* l : seite()->findChildren<QLabel*>())
            if (l->objectName().endsWith(QLatin1String("Wert")) && l->parentWidget() != seite())
                QCOMPARE(l->height(), f);

        // Hover: input tiles light, the display tiles clear.
        seite()->Markieren(10);
        QCOMPARE(seite()->BeleuchteteKachel(), seite()->PanelEinsparung);
        // A move over a display tile leaves nothing lit. A move over an input tile lights that
        // tile.
        bewegen(seite()->PanelGaskostenProJahr, QPoint(10, 10));
        QVERIFY(!seite()->BeleuchteteKachel());
        bewegen(seite()->PanelAnteilCO2, QPoint(10, 10));
        QCOMPARE(seite()->BeleuchteteKachel(), seite()->PanelAnteilCO2);
    }

    // The prompts that free the page: a cancel or a confirmation builds it anew; the history stays.
    void eingabeBautNeu_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("130 hours") << 130 << "7,5" << 0 << "7,5";
        QTest::newRow("131 days") << 131 << "250" << 1 << "250";
        QTest::newRow("132 litres") << 132 << "12" << 2 << "12";
        QTest::newRow("133 price") << 133 << "0,05" << 4 << "0,05";
        QTest::newRow("135 investment") << 135 << "2500" << 9 << "2.500,00";
    }

    void eingabeBautNeu()
    {
        QFETCH(int, code);
        QFETCH(QString, eingabe);
        QFETCH(int, index);
        QFETCH(QString, text);
        bauen();
        // A depth of 2 shows that neither the cancelled nor the confirmed prompt pushes to or pops
        // from the page history.
        form->VerlaufTiefe = 2;
        const QStringList vorher = werte();

        befehl(code);
        // The prompts for codes 130 to 133 and 135 free the page while they are open, and they all
        // run in input context 7.
        QVERIFY(!seite());
        QCOMPARE(form->Eingabekontext, 7);
        abbrechen();
        // The rebuild happens later in the event loop, so the test polls for the new page and then
        // waits for the menu timer before reading labels.
        QTRY_VERIFY(seite());
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(werte(), vorher);
        QCOMPARE(form->AktuelleSeite, 46);
        QCOMPARE(form->VerlaufTiefe, 2);

        befehl(code);
        eingeben(eingabe);
        QVERIFY(form->PanelTexteingabe->isHidden());
        QTRY_VERIFY(seite());
        QTRY_VERIFY(!form->TimerMenu.isActive());
        // The entered value reaches its label in the page's format; for example, "2500" for the
        // investment becomes "2.500,00".
        QCOMPARE(werte().at(index), text);
        QVERIFY(werte() != vorher);
        QCOMPARE(form->VerlaufTiefe, 2);
    }

    // The decimal prompts take as many decimals as the page has room for, and refuse more.
    void eingabeDezimalen_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("zuGenau");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("130 hours") << 130 << "7,125" << "7,25" << 0 << "7,25";
        QTest::newRow("133 price") << 133 << "0,01234" << "0,0125" << 4 << "0,0125";
        QTest::newRow("135 investment") << 135 << "2500,005" << "2500,05" << 9 << "2.500,05";
    }

    void eingabeDezimalen()
    {
        QFETCH(int, code);
        QFETCH(QString, zuGenau);
        QFETCH(QString, eingabe);
        QFETCH(int, index);
        QFETCH(QString, text);
        bauen();
        befehl(code);
        // One decimal too many is refused, and the prompt stays open for the next try. For
        // example, hours take two decimals ("7,125" is refused, "7,25" taken), the price takes
        // four, and the investment takes two.
        eingeben(zuGenau);
        QVERIFY(!form->PanelTexteingabe->isHidden()); // refused, the prompt stays
        eingeben(eingabe);
        QVERIFY(form->PanelTexteingabe->isHidden());
        QTRY_VERIFY(seite());
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(werte().at(index), text);
    }

    // Robots: three prompts in a row on the page that stays, then one recalculation.
    void roboter()
    {
        bauen();
        // The page pointer is kept to prove that the robot prompts recalculate on this same page
        // instead of rebuilding it.
        TFrameZAVAmortisationsrechner* vorher = seite();
        befehl(134);
        QCOMPARE(form->Eingabekontext, 21);
        // Contexts 21, 22 and 23 ask in turn for the robots in one, two and three shifts. The
        // labels change only once the third answer is in.
        eingeben(QStringLiteral("2"));
        QCOMPARE(form->Eingabekontext, 22);
        QCOMPARE(seite()->LabelAnzahlRoboter1SchichtWert->text(), QStringLiteral("1")); // not yet
        eingeben(QStringLiteral("1"));
        QCOMPARE(form->Eingabekontext, 23);
        eingeben(QStringLiteral("1"));
        QVERIFY(form->PanelTexteingabe->isHidden());
        QCOMPARE(seite(), vorher);
        QVERIFY(!form->TimerMenu.isActive());
        // 9,055,200 is 7 × 1,293,600, which matches robots counted once per shift they run: 2×1 +
        // 1×2 + 1×3 = 7. The cost is 18,110.40, half of it is 9,055.20 saved, the payback is 1000
        // / 9055.20 ≈ 0.11, and 18 % of the 4,527,600 saved is 814,968.
        QCOMPARE(seite()->LabelGasverbrauchProJahrWert->text(), QStringLiteral("9.055.200"));
        QCOMPARE(seite()->LabelGaskostenProJahrWert->text(), QStringLiteral("18.110,40"));
        QCOMPARE(seite()->LabelEinsparungEuroProJahr1Wert->text(), QStringLiteral("9.055,20 \u20AC"));
        QCOMPARE(seite()->LabelAmortisation1Wert->text(), QStringLiteral("0,11"));
        QCOMPARE(seite()->LabelGaseinsparung1Wert->text(), QStringLiteral("4.527.600 ") + Texte("LabelL"));
        QCOMPARE(seite()->LabelCO2EinsparungWert->text(), QStringLiteral("814.968"));

        // Cancelling the second prompt keeps the first count and recalculates at once.
        befehl(134);
        eingeben(QStringLiteral("3"));
        abbrechen();
        QVERIFY(form->PanelTexteingabe->isHidden());
        QCOMPARE(form->AnzahlRoboter1Schicht, 3);
        QCOMPARE(seite()->LabelAnzahlRoboter1SchichtWert->text(), QStringLiteral("3"));
        QCOMPARE(seite()->LabelAnzahlRoboter2SchichtWert->text(), QStringLiteral("1"));
    }

    // Saving and CO2 share recalculate in place; no robots leaves the payback time without number.
    void inPlace_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("einsparung");
        QTest::addColumn<QString>("co2");
        // With a 100 % saving, the whole 2,587.20 is saved, and 18 % of 1,293,600 is 232,848. With
        // 0 % CO2, the saving stays 1,293.60 and the CO2 value is 0.
        QTest::newRow("136 saving 100 %") << 136 << "100"
                                          << "2.587,20 \u20AC"
                                          << "232.848";
        QTest::newRow("137 no CO2") << 137 << "0"
                                    << "1.293,60 \u20AC"
                                    << "0";
    }

    void inPlace()
    {
        QFETCH(int, code);
        QFETCH(QString, eingabe);
        bauen();
        TFrameZAVAmortisationsrechner* vorher = seite();
        befehl(code);
        // Codes 136 and 137 keep the page while their prompt is open and also after it is
        // confirmed.
        QCOMPARE(seite(), vorher);
        eingeben(eingabe);
        QCOMPARE(seite(), vorher);
        QTEST(seite()->LabelEinsparungEuroProJahr1Wert->text(), "einsparung");
        QTEST(seite()->LabelCO2EinsparungWert->text(), "co2");
    }

    void ohneRoboter()
    {
        // With no robots in any shift, the gas per year is 0, and the payback label shows the text
        // of ZAVAmortisationOhneWert instead of a number.
        form->AnzahlRoboter1Schicht = 0;
        bauen();
        QCOMPARE(seite()->LabelAmortisation1Wert->text(), ZAVAmortisationOhneWert());
        QCOMPARE(seite()->LabelGasverbrauchProJahrWert->text(), QStringLiteral("0"));
        QCOMPARE(seite()->LabelInvestmentWert->text(), QStringLiteral("1.000,00"));
    }

    // Only the icon of the Speichern tile reacts; the export goes past the command lock.
    void speichernSymbol()
    {
        bauen();
        QSvgWidget* symbol = seite()->PanelSpeichern->SymbolWidget();
        // A point in the tile's lower left corner. Moving there must not light the tile; only the
        // icon does.
        bewegen(seite()->PanelSpeichern, QPoint(3, seite()->PanelSpeichern->height() - 5));
        QVERIFY(!seite()->PanelSpeichern->Beleuchtet());
        bewegen(symbol, QPoint(5, 5));
        QVERIFY(seite()->PanelSpeichern->Beleuchtet());
        // The panel clears nothing either.
        bewegen(seite()->PanelSpeichern, QPoint(3, 3));
        QVERIFY(seite()->PanelSpeichern->Beleuchtet());

        // A release on the caption does nothing.
        QTest::mouseClick(seite()->PanelSpeichern->LabelBeschriftung(), Qt::LeftButton);
        // If a release on the caption had queued an export, processing events would run it, and
        // the dialog hook would then have recorded a name.
        QCoreApplication::processEvents(); // the export would be queued
        QVERIFY(vorschlaege.isEmpty());

        // Cancelled: no file, no notice. The dialog opens right after the tap, past the command lock.
        QTest::mouseClick(symbol, Qt::LeftButton);
        QVERIFY(!form->TimerDoppelklick.isActive());
        QTRY_COMPARE(vorschlaege.size(), 1);
        // The suggested name is "ROI ZAV2 " followed by eight digits, an underscore and six
        // digits.
        QVERIFY(QRegularExpression(QStringLiteral("^ROI ZAV2 \\d{8}_\\d{6}$")).match(vorschlaege.first()).hasMatch());
        QVERIFY(form->PanelHinweis->isHidden());
        QCOMPARE(QDir(ablage.path()).entryList(QDir::Files), QStringList());

        // Confirmed: the file is there, the page unchanged.
        const QStringList vorher = werte();
        // A right button release on the icon also saves. The file goes into the temporary folder,
        // and the page must show the same texts afterwards.
        dialogAntwort = ablage.filePath(QStringLiteral("ROI ZAV2 20261210_055600.pdf"));
        QTest::mouseClick(symbol, Qt::RightButton);
        // The write may happen later in the event loop, so the test polls for the file and then
        // checks the PDF header.
        QTRY_VERIFY(QFile::exists(dialogAntwort));
        QFile f(dialogAntwort);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF-"));
        QVERIFY(form->PanelHinweis->isHidden());
        QCOMPARE(werte(), vorher);

        // Not writable: a notice with the reason instead of a silent failure.
        dialogAntwort = ablage.filePath(QStringLiteral("fehlt/ROI.pdf"));
        QTest::mouseClick(symbol, Qt::LeftButton);
        QTRY_VERIFY(!form->PanelHinweis->isHidden());
        QCOMPARE(form->Hinweisfrage, 0);
        QVERIFY(form->FrameHinweis->LabelHinweis->text().startsWith(
            TFrameZAVAmortisationsrechner::tr("Der Bericht konnte nicht gespeichert werden.")));
        QVERIFY(form->FrameHinweis->AbbrechenSichtbar() && !form->FrameHinweis->OKSichtbar());
        QVERIFY(seite());

        // The page gone before the dialog opens: the report taken at the tap is written all the same.
        form->PanelHinweis->hide();
        dialogAntwort = ablage.filePath(QStringLiteral("ohne Seite.pdf"));
        seite()->RSSVGImageSpeichernMouseUp();
        form->AlleSeitenFreigeben({});
        QTRY_VERIFY(QFile::exists(dialogAntwort));
        QVERIFY(!seite());
    }

    // The report takes the labels as they stand.
    void berichtDaten()
    {
        // Imperial, with one extra robot in two shifts: 1 + 2 = 3 shares of 1,293,600, half of
        // which is the 1,940,400 saved. The report adds the unit word to each value text.
        form->Metrisch = false;
        form->AnzahlRoboter2Schicht = 1;
        bauen();
        const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(seite()->BerichtDaten());
        QCOMPARE(m.Element(QStringLiteral("PRLabelGaspreisWert"))->Text,
                 QStringLiteral("0,02 \u20AC ") + Texte("LabelPro10CF"));
        QCOMPARE(m.Element(QStringLiteral("PRLabelGasverbrauchProJahrWert"))->Text,
                 seite()->LabelGasverbrauchProJahrWert->text() + QLatin1Char(' ') + Texte("LabelCubicFeet"));
        QCOMPARE(m.Element(QStringLiteral("PRLabelGaseinsparungProJahrWert"))->Text,
                 QStringLiteral("1.940.400 ") + Texte("LabelCubicFeet"));
        QCOMPARE(m.Element(QStringLiteral("PRLabel2SchichtWert"))->Text, QStringLiteral("1"));
        QCOMPARE(m.Element(QStringLiteral("PRLabelAmortisationWert"))->Text,
                 seite()->LabelAmortisation1Wert->text() + QLatin1Char(' ') + Texte("LabelJahre"));
    }

    void bilder_data()
    {
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<int>("r2");
        QTest::addColumn<int>("hover");
        QTest::newRow("zav46-payback-metric-defaults") << true << 0 << 0;
        QTest::newRow("zav46-payback-imperial-robots-lit-save") << false << 1 << 12;
        QTest::newRow("zav46-payback-large-numbers") << true << 99 << 6;
    }

    void bilder()
    {
        QFETCH(bool, metrisch);
        QFETCH(int, r2);
        QFETCH(int, hover);
        form->Metrisch = metrisch;
        form->AnzahlRoboter2Schicht = r2;
        // A second-shift count of 99 marks the large-number row. It also fills the other shifts
        // and sets a longer price, investment and currency.
        if (r2 == 99) {
            form->AnzahlRoboter1Schicht = 99;
            form->AnzahlRoboter3Schicht = 99;
            form->StundenProSchicht = 7.5;
            form->GasPreisPro10Liter = 0.05;
            form->Investment = 9999;
            form->Waehrungssymbol = QStringLiteral("CHF");
        }
        bauen();
        // The page must fill the main panel exactly before the overlap and fit checks mean
        // anything.
        QCOMPARE(seite()->geometry(), form->PanelMain->rect());
        keineUeberlappung(seite());
        for (TKachel* k : seite()->Kacheln())
            keineUeberlappung(k);
        textePassen(seite());
        // Marking happens after the checks, so the picture shows the lit tile named by the row's
        // hover index.
        seite()->Markieren(hover);
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(bildordner + QLatin1Char('/') + QLatin1String(QTest::currentDataTag()) + ".png"));
    }

    // Translated captions fit as well; the report takes the language's captions.
    void uebersetzt_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("kuerzel");
        QTest::newRow("en") << LocaleEnglisch << "en";
        QTest::newRow("fr") << LocaleFranzoesisch << "fr";
        QTest::newRow("it") << LocaleItalienisch << "it";
        QTest::newRow("es") << LocaleSpanisch << "es";
        QTest::newRow("pl") << LocalePolnisch << "pl";
    }

    void uebersetzt()
    {
        QFETCH(int, locale);
        QFETCH(QString, kuerzel);
        // The language is loaded before building, so the page takes its captions from the
        // translation.
        QVERIFY(ProgrammspracheLaden(locale));
        form->AnzahlRoboter2Schicht = 1;
        bauen();
        // A caption still equal to the German source would mean the translation did not load.
        QVERIFY(seite()->PanelArbeitstageProJahr->Beschriftung() != QStringLiteral("Arbeitstage/Jahr"));
        textePassen(seite());
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(bildordner + QStringLiteral("/zav46-%1.png").arg(kuerzel)));
        const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(seite()->BerichtDaten(), ProgrammZahlformat());
        // The report's captions must come from the same translation as the page's.
        QVERIFY(m.Element(QStringLiteral("PRLabelStundenProSchicht"))->Text != QStringLiteral("Stunden pro Schicht"));
        QString fehler;
        QVERIFY2(ZAVBerichtSpeichern(m, bildordner + QStringLiteral("/zav46-report-%1.pdf").arg(kuerzel), &fehler),
                 qPrintable(fehler));
        // Restores German, which the later tests compare against.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // The longest values the prompts allow stay whole and readable, on the page and in its report,
    // in every language (their number formats differ) and both unit systems.
    void grenzwerteGanz_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<bool>("metrisch");
        // Six languages times two unit systems gives twelve rows, each named by the language code
        // and the unit system.
        for (int sprache : {LocaleDeutsch, LocaleEnglisch, LocaleFranzoesisch, LocaleItalienisch, LocaleSpanisch,
                            LocalePolnisch})
            for (bool metrisch : {true, false})
                QTest::addRow("%s %s", qPrintable(SprachKuerzel(sprache)), metrisch ? "metric" : "imperial")
                    << sprache << metrisch;
    }

    void grenzwerteGanz()
    {
        QFETCH(int, locale);
        QFETCH(bool, metrisch);
        // berichtWerteGanz reads the report back with pdftotext, so without that program the whole
        // test is skipped rather than failed.
        if (PdftotextProgramm().isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY(ProgrammspracheLaden(locale));
        const Grenzfall faelle[] = {
            // Every input at its largest, 20 robots per shift; with 99 the money is in exponent form.
            {"limits, 20 robots per shift", 24, 365, 99, 999, 20, 20, 20, 9999, 100, 100},
            {"limits, 99 robots per shift", 24, 365, 99, 999, 99, 99, 99, 9999, 100, 100},
            // The longest grouped money texts: a cost just below ten thousand million.
            {"grouped money", 24, 365, 99, 9.99, 20, 20, 20, 9999, 100, 100},
            // Every decimal the prompts take.
            {"decimals", 23.99, 365, 99, 998.9999, 1, 0, 0, 9999.99, 1, 99},
            // The longest payback time: the smallest plant that saves anything.
            {"smallest plant", 1, 1, 1, 0.01, 1, 0, 0, 9999.99, 1, 0},
        };
        // Every case rebuilds the page from fresh inputs, so no case sees the layout left by the
        // one before it.
        for (const Grenzfall& g : faelle) {
            eingabenSetzen(g);
            form->Metrisch = metrisch;
            bauen();
            const QString fall = QString::fromLatin1(g.name);
            QList<const QLabel*> werte;
            // Collects the value and unit labels inside the tiles, leaving out labels placed
            // directly on the page; exactly 22 are expected.
            for (const QLabel* l : seite()->findChildren<QLabel*>()) {
                const QString n = l->objectName();
                if (l != seite()->LabelGaspreis10Liter && l->parentWidget() != seite()
                    && (n.endsWith(QLatin1String("Wert")) || n.endsWith(QLatin1String("Einheit"))))
                    werte.append(l);
            }
            QCOMPARE(werte.size(), 22);
            for (const QLabel* l : werte)
                wertGanz(l, fall);
            keineUeberlappung(seite());
            for (TKachel* k : seite()->Kacheln())
                keineUeberlappung(k);
            QCoreApplication::processEvents();
            // Pictures and reports are named by language code, unit system and the case's index in
            // faelle, counting from 0.
            const QString bild = bildordner + QStringLiteral("/zav46-limits-%1-%2-%3")
                                                  .arg(SprachKuerzel(locale), metrisch ? "metric" : "imperial")
                                                  .arg(&g - faelle);
            QVERIFY(form->grab().save(bild + QStringLiteral(".png")));
            berichtWerteGanz(fall, bild + QStringLiteral(".pdf"));
            // A failure inside a helper ends only that helper, so the loop checks whether the test
            // has failed and stops after the first failing case; German is still restored after
            // the loop.
            if (QTest::currentTestFailed())
                break;
        }
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // Every unit word reads right with its number, as a technician of that language writes it: the
    // report's rows of hours, days, gas per minute, gas per year, gas saved, payback and CO2 saved,
    // and on the page the units under the gas per minute, the gas per year and the CO2 saved.
    void einheitenStimmen_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<int>("fall");
        QTest::addColumn<QStringList>("erwartet");
        // 0: the defaults; 1: one of everything, paid back in 1.5 years, 1 litre of CO2;
        // 2: the largest inputs; 3: the Polish forms after 2 to 4 and after a fraction.
        const auto zeile = [](const char* name, int locale, bool metrisch, int fall, QStringList erwartet) {
            QTest::newRow(name) << locale << metrisch << fall << erwartet;
        };
        zeile("pl defaults", LocalePolnisch, true, 0,
              {"7 godzin", "220 dni", "14 l", "1 293 600 l", "646 800 l", "0,77 roku", "116 424 l/rok"});
        zeile("pl defaults imperial", LocalePolnisch, false, 0,
              {"7 godzin", "220 dni", "14 cf", "1 293 600 cf", "646 800 cf", "0,77 roku", "116 424 cf/rok"});
        zeile("pl ones", LocalePolnisch, true, 1,
              {"1 godzina", "1 dzień", "1 l", "60 l", "60 l", "1,50 roku", "1 l/rok"});
        zeile("pl limits", LocalePolnisch, true, 2,
              {"24 godziny", "365 dni", "99 l", "6 244 128 000 l", "6 244 128 000 l", "0,00 roku",
               "6 244 128 000 l/rok"});
        zeile("pl limits imperial", LocalePolnisch, false, 2,
              {"24 godziny", "365 dni", "99 cf", "6 244 128 000 cf", "6 244 128 000 cf", "0,00 roku",
               "6 244 128 000 cf/rok"});
        zeile("pl few", LocalePolnisch, true, 3,
              {"7,5 godziny", "22 dni", "3 l", "29 700 l", "14 850 l", "33,67 roku", "2 673 l/rok"});
        zeile("de defaults", LocaleDeutsch, true, 0,
              {"7 Stunden", "220 Tage", "14 Liter", "1.293.600 Liter", "646.800 Liter", "0,77 Jahre",
               "116.424 Liter/Jahr"});
        zeile("de ones", LocaleDeutsch, true, 1,
              {"1 Stunde", "1 Tag", "1 Liter", "60 Liter", "60 Liter", "1,50 Jahre", "1 Liter/Jahr"});
        zeile("de ones imperial", LocaleDeutsch, false, 1,
              {"1 Stunde", "1 Tag", "1 cubic foot", "60 cubic feet", "60 cubic feet", "1,50 Jahre",
               "1 cubic foot/Jahr"});
        zeile("en defaults", LocaleEnglisch, true, 0,
              {"7 hours", "220 days", "14 liters", "1,293,600 liters", "646,800 liters", "0.77 years",
               "116,424 liters/year"});
        zeile("en ones", LocaleEnglisch, true, 1,
              {"1 hour", "1 day", "1 liter", "60 liters", "60 liters", "1.50 years", "1 liter/year"});
        zeile("en ones imperial", LocaleEnglisch, false, 1,
              {"1 hour", "1 day", "1 cubic foot", "60 cubic feet", "60 cubic feet", "1.50 years",
               "1 cubic foot/year"});
        zeile("fr defaults", LocaleFranzoesisch, true, 0,
              {"7 heures", "220 jours", "14 litres", "1 293 600 litres", "646 800 litres", "0,77 an",
               "116 424 litres/an"});
        zeile("fr ones", LocaleFranzoesisch, true, 1,
              {"1 heure", "1 jour", "1 litre", "60 litres", "60 litres", "1,50 an", "1 litre/an"});
        zeile("fr few", LocaleFranzoesisch, false, 3,
              {"7,5 heures", "22 jours", "3 pieds cubes", "29 700 pieds cubes", "14 850 pieds cubes",
               "33,67 ans", "2 673 pieds cubes/an"});
        zeile("it defaults", LocaleItalienisch, true, 0,
              {"7 ore", "220 giorni", "14 litri", "1.293.600 litri", "646.800 litri", "0,77 anni",
               "116.424 litri/anno"});
        zeile("it ones imperial", LocaleItalienisch, false, 1,
              {"1 ora", "1 giorno", "1 piede cubo", "60 piedi cubi", "60 piedi cubi", "1,50 anni",
               "1 piede cubo/anno"});
        zeile("es defaults", LocaleSpanisch, true, 0,
              {"7 horas", "220 días", "14 litros", "1.293.600 litros", "646.800 litros", "0,77 años",
               "116.424 litros/año"});
        zeile("es ones", LocaleSpanisch, true, 1,
              {"1 hora", "1 día", "1 litro", "60 litros", "60 litros", "1,50 años", "1 litro/año"});
    }

    void einheitenStimmen()
    {
        QFETCH(int, locale);
        QFETCH(bool, metrisch);
        QFETCH(int, fall);
        QFETCH(QStringList, erwartet);
        // Order matches the indices 0 to 3 in the data rows. For example, "ones" gives 1 × 1 × 60
        // × 1 = 60 gas, a cost of 6, and 9 / 6 = 1.5 years; "few" gives 7.5 × 22 × 60 × 3 = 29,700
        // and 1000 / 29.70 ≈ 33.67 years.
        const Grenzfall faelle[] = {
            {"defaults", 7, 220, 14, 0.02, 1, 0, 0, 1000, 50, 18},
            {"ones", 1, 1, 1, 1, 1, 0, 0, 9, 100, 2},
            {"limits", 24, 365, 99, 999, 20, 20, 20, 1, 100, 100},
            {"few", 7.5, 22, 3, 0.02, 1, 0, 0, 1000, 50, 18},
        };
        QVERIFY(ProgrammspracheLaden(locale));
        eingabenSetzen(faelle[fall]);
        form->Metrisch = metrisch;
        bauen();
        const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(seite()->BerichtDaten(), ProgrammZahlformat());
        // Digits are grouped by the language's own blank (no-break in Polish and French).
        const QRegularExpression blank(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
        const auto gelesen = [&blank](QString t) { return t.replace(blank, QStringLiteral(" ")); };
        // Seven report rows, in the same order as the expected list.
        const char* zeilen[] = {"StundenProSchicht", "ArbeitstageProJahr", "Gasverbrauch", "GasverbrauchProJahr",
                                "GaseinsparungProJahr", "Amortisation", "EinsparungCO2ProJahr"};
        QString fehler;
        // The report is kept in the screens folder under the row's tag, with blanks turned into
        // dashes.
        QVERIFY2(ZAVBerichtSpeichern(m, bildordner + QStringLiteral("/zav46-units-%1.pdf")
                                                      .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')),
                                     &fehler),
                 qPrintable(fehler));
        QStringList berichtet;
        for (const char* z : zeilen)
            berichtet.append(
                gelesen(m.Element(QStringLiteral("PRLabel") + QLatin1String(z) + QStringLiteral("Wert"))->Text));
        // A failing QCOMPARE returns at once, so German is restored before comparing. The page
        // built earlier keeps its translated labels for the checks that follow.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
        QCOMPARE(berichtet, erwartet);
        const auto aufSeite = [&](const QLabel* wert, const QLabel* einheit) {
            return gelesen(wert->text() + QLatin1Char(' ') + einheit->text());
        };
        // On the page, value and unit sit in separate labels and are joined with one space before
        // being compared with the same expected texts as the report.
        QCOMPARE(aufSeite(seite()->LabelLiterGasProMinuteWert, seite()->LabelLiterGasProMinuteEinheit), erwartet[2]);
        QCOMPARE(aufSeite(seite()->LabelGasverbrauchProJahrWert, seite()->LabelGasverbrauchProJahrEinheit),
                 erwartet[3]);
        QCOMPARE(aufSeite(seite()->LabelCO2EinsparungWert, seite()->LabelCO2EinsparungEinheit), erwartet[6]);
    }

    // The report of the metric defaults as a PDF beside the pictures, for a look as PNG.
    void berichtDatei()
    {
        // Uses the metric defaults from init and writes the report into the screens folder so it
        // can be viewed with the pictures.
        bauen();
        QString fehler;
        QVERIFY2(ZAVBerichtSpeichern(ZAVAmortisationBerichtBilden(seite()->BerichtDaten()),
                                     bildordner + QStringLiteral("/zav46-payback-report.pdf"), &fehler),
                 qPrintable(fehler));
    }
};

KTS_PANEL_TEST_MAIN(TestZAVAmortisationsrechner)

#include "tst_zavamortisationsrechner.moc"
