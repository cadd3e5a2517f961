/*
 * Tests the five set-point pages against one TMainForm that initTestCase creates and every test
 * then reuses. init puts that form back to rest before each test: no link, metric units, device 2,
 * no pending changes and no reported values. A page is built with ZAVSeitenHilfe::SeiteBauen and
 * reached through its global frame pointer. Its display methods are fed the same limits the reply
 * parser passes, and taps go through the form's command codes. The end-to-end tests link to a
 * ZavSimulator over a pseudo-terminal. They must drop the link and unset the port variable so
 * later tests start with no link.
 */
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/Hinweis.h"
#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "app/Zahlformat.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_Ausgangsstaudruck.h"
#include "zav/pages/ZAV_Durchfluss.h"
#include "zav/pages/ZAV_FlussOffset.h"
#include "zav/pages/ZAV_GasflussDR.h"
#include "zav/pages/ZAV_Ventilfrequenz.h"

#include "ZAVSeitenHilfe.h"

namespace {

// A pointer move over the widget; two positions, so it also moves when the pointer was already
// at the first one (a move to the same place sends nothing).
void ueberfahren(QWidget* w)
{
    QTest::mouseMove(w, QPoint(2, 2));
    QTest::mouseMove(w, QPoint(6, 6));
}

} // namespace

// The five set-point pages (base flow 35, valve frequency 55, flow offset 56, set pressure 57,
// pressure-mode gas flow 60): their tiles and codes, the metric note, the value displays with
// their limits, the gate of the "Aus" tile, and the way a tap reaches the regulator and its reply
// comes back onto the page (simulator).
class TestZAVSollwerte : public QObject
{
    Q_OBJECT

private:
    // The one form shared by every test: created in initTestCase, deleted in cleanupTestCase,
    // reset in init.
    TMainForm* form = nullptr;

    // Maps a page number to that page's global frame. Any other number gives nullptr. Tests
    // compare the result with a page they built earlier to prove the page is still there behind a
    // prompt.
    static TZAVSollwertSeite* seite(int nummer)
    {
        switch (nummer) {
        case 35: return FrameZAVDurchfluss.data();
        case 55: return FrameZAVVentilfrequenz.data();
        case 56: return FrameZAVFlussOffset.data();
        case 57: return FrameZAVAusgangsstaudruck.data();
        case 60: return FrameZAVGasFlussDR.data();
        default: return nullptr;
        }
    }

    // As if the regulator had reported the page's value on the current link.
    void gemeldet(int nummer)
    {
        // The regulator's value word for each page. Marking it as reported is what lets a value
        // tile open its prompt (see eingaben). The entry for 57 matches ZAVWort::Outp used in
        // druckSchritte.
        static const QHash<int, QString> schluessel{
            {35, "fmax"}, {55, "fv"}, {56, "foffs"}, {57, "outp"}, {60, "fpr"}};
        ZAVSeitenHilfe::Gemeldet(form, {schluessel.value(nummer)});
    }

    // The user level is set before the build because the page reads it while building: ausGate
    // builds page 60 at each level. The default level 1 is below the service levels, so there the
    // "Aus" tile comes out as a filler.
    TZAVSollwertSeite* bauen(int nummer, int level = 1)
    {
        form->Benutzerlevel = level;
        ZAVSeitenHilfe::SeiteBauen(form, nummer);
        return seite(nummer);
    }

    // The page's display operation with the limits the reply parser passes.
    static void anzeigen(int nummer, double wert)
    {
        // The limits per page: page 35 has a maximum of 23, page 55 runs 40..60, page 56 runs
        // 0..7, page 57 has a maximum of 2, and page 60 runs 5..30. The gauge ranges in
        // anzeigen_data are ten times these, e.g. 0..230 on page 35.
        switch (nummer) {
        case 35: FrameZAVDurchfluss->DurchflussAnzeigen(wert, 23); break;
        // Pages 55 and 56 take whole numbers, so the double is truncated (50.0 becomes 50).
        case 55: FrameZAVVentilfrequenz->VentilfrequenzAnzeigen(int(wert), 40, 60); break;
        case 56: FrameZAVFlussOffset->FlussOffsetAnzeigen(int(wert), 0, 7); break;
        case 57: FrameZAVAusgangsstaudruck->DruckAnzeigen(wert, 2); break;
        case 60: FrameZAVGasFlussDR->GasflussAnzeigen(wert, 5, 30); break;
        }
    }

    // Before clicking, each tap waits up to 30 s until TimerDoppelklick has stopped. That way
    // several taps in one test never fall inside that timer's window.
    void tippen(QWidget* w)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 30000);
        QTest::mouseClick(w, Qt::LeftButton);
    }

private slots:
    // The German default locale is why the expected texts use a decimal comma ("0,0 ", "+0,1
    // bar"). SplashDauerMs must be zero before the form is built, and tests begin only once the
    // window is exposed and TimerMenu has stopped.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    // The link is dropped before the form is deleted.
    void cleanupTestCase()
    {
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
    }

    // ZAVBekanntVergessen clears the reported values. A freshly built page therefore shows no
    // number until a test calls gemeldet or anzeigen.
    void init()
    {
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        form->Metrisch = true;
        form->AktivesGeraet = 2;
        form->ZAVAenderungenOffen = false;
        form->ZAVBekanntVergessen();
    }

    // In the layout rows, "codes" holds the command codes of the value, + and - tiles in that
    // order. "fueller" names the frames that must carry the filler colour.
    void aufbau_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("hover");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("anfangswert");
        QTest::addColumn<QString>("einheit");
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("minus");
        QTest::addColumn<QList<int>>("codes"); // value, +, -
        QTest::addColumn<QStringList>("fueller");
        // Every row expects an empty start value, because nothing has been reported since init.
        QTest::newRow("35 base flow") << 35 << Texte("LabelSollflussGrundkennlinie") << "ZAVDurchfluss" << "Basis-Fluss"
                                      << "" << "l/min" << "+1 l/min" << "-1 l/min" << QList<int>{102, 103, 104}
                                      << QStringList{"Panel1", "Panel11", "Panel16", "Panel21", "Panel26"};
        QTest::newRow("55 valve frequency") << 55 << Texte("LabelVentilfrequenz") << "ZAVVentilfrequenz"
                                            << "Ventilfrequenz" << "" << "Hz" << "+1 Hz" << "-1 Hz"
                                            << QList<int>{180, 181, 182}
                                            << QStringList{"Panel1", "Panel6", "Panel11", "Panel16", "Panel21", "Panel26"};
        QTest::newRow("56 flow offset") << 56 << Texte("LabelFlussOffset") << "ZAVFlussOffset"
                                        << "Fluss Offset bei Maximum" << "" << "L/min" << "+1 l/min" << "-1 l/min"
                                        << QList<int>{183, 184, 185}
                                        << QStringList{"Panel1", "Panel6", "Panel11", "Panel16", "Panel21", "Panel26"};
        QTest::newRow("57 set pressure") << 57 << Texte("LabelAusgangsstaudruck") << "ZAVAusgangsstaudruck"
                                         << "Solldruck" << "" << "bar" << "+0,1 bar" << "-0,1 bar"
                                         << QList<int>{191, 192, 193}
                                         << QStringList{"Panel1", "Panel11", "Panel16", "Panel21", "Panel26"};
        QTest::newRow("60 pressure-mode flow") << 60 << Texte("LabelGasFlussDR") << "ZAVGasFlussDR"
                                               << "Gas-Fluss in Druckregelung" << "" << "l/min" << "+1 l/min"
                                               << "-1 l/min" << QList<int>{186, 187, 188}
                                               << QStringList{"Panel16", "Panel21", "Panel26"};
    }

    void aufbau()
    {
        QFETCH(int, nummer);
        QFETCH(QString, titel);
        QFETCH(QString, hover);
        QFETCH(QString, beschriftung);
        QFETCH(QString, anfangswert);
        QFETCH(QString, einheit);
        QFETCH(QString, plus);
        QFETCH(QString, minus);
        QFETCH(QList<int>, codes);
        QFETCH(QStringList, fueller);
        // Built at level 1, the default of bauen.
        TZAVSollwertSeite* s = bauen(nummer);
        QVERIFY(s);
        QCOMPARE(form->LabelMenu->text(), titel);
        QCOMPARE(s->HoverName(), hover);
        TZAVKachel* w = s->PanelWert();
        QCOMPARE(w->Beschriftung(), beschriftung);
        QCOMPARE(w->WertLabel()->text(), anfangswert);
        QCOMPARE(w->EinheitLabel()->text(), einheit);
        // Before any value arrives, the gauge has the placeholder range 0..30 at progress 0. The
        // first display call replaces it with the page's own range.
        QCOMPARE(w->Gauge()->Minimum(), 0);
        QCOMPARE(w->Gauge()->Maximum(), 30);
        QCOMPARE(w->Gauge()->Progress(), 0);
        QCOMPARE(s->PanelErhoehen->Beschriftung(), plus);
        QCOMPARE(s->PanelVerringern->Beschriftung(), minus);
        QCOMPARE(w->Befehlscode(), codes[0]);
        QCOMPARE(s->PanelErhoehen->Befehlscode(), codes[1]);
        QCOMPARE(s->PanelVerringern->Befehlscode(), codes[2]);
        QCOMPARE(w->HoverIndex(), 2);
        QCOMPARE(s->PanelErhoehen->HoverIndex(), 3);
        QCOMPARE(s->PanelVerringern->HoverIndex(), 4);

        // The value tile takes Zelle(0, 0, 2), and the + and - tiles sit one above the other in
        // column 2.
        const TKachelRaster r = TKachelRaster::Berechnen(s->width(), s->height());
        QCOMPARE(w->geometry(), r.Zelle(0, 0, 2));
        QCOMPARE(s->PanelErhoehen->geometry(), r.Zelle(2, 0));
        QCOMPARE(s->PanelVerringern->geometry(), r.Zelle(2, 1));
        QCOMPARE(w->WertLabel()->height(), r.Schrifthoehe(3.5, 7));
        for (const QString& f : fueller) {
            auto* p = s->findChild<QFrame*>(f);
            QVERIFY2(p, qPrintable(f));
            QCOMPARE(p->palette().color(QPalette::Window), TKachel::FarbeFueller);
        }
        // No constructor shows a value, and none asks the regulator (no link here anyway).
        QVERIFY(!form->ZAVAenderungenOffen);

        // Only page 60 has the extra Max (190) and Aus (189) tiles, in column 3. They continue the
        // hover indexes after value 2, + 3 and - 4.
        if (nummer == 60) {
            auto* gf = FrameZAVGasFlussDR.data();
            QCOMPARE(gf->PanelMax->geometry(), r.Zelle(3, 0));
            QCOMPARE(gf->PanelAus->geometry(), r.Zelle(3, 1));
            QCOMPARE(gf->PanelMax->Befehlscode(), 190);
            QCOMPARE(gf->PanelAus->Befehlscode(), 189);
            QCOMPARE(gf->PanelMax->HoverIndex(), 5);
            QCOMPARE(gf->PanelAus->HoverIndex(), 6);
        }
    }

    // The note that the values stay metric: shown only while imperial units are chosen.
    void hinweis_data()
    {
        // hatHinweis tells whether the page owns LabelHinweisMetrisch at all: pages 35, 57 and 60
        // always do, pages 55 and 56 never. For those two the test stops after checking the unit.
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<bool>("hatHinweis");
        QTest::newRow("35 metric") << 35 << true << true;
        QTest::newRow("35 imperial") << 35 << false << true;
        QTest::newRow("57 imperial") << 57 << false << true;
        QTest::newRow("60 metric") << 60 << true << true;
        QTest::newRow("60 imperial") << 60 << false << true;
        QTest::newRow("55 imperial: no note") << 55 << false << false;
        QTest::newRow("56 imperial: no note") << 56 << false << false;
    }

    void hinweis()
    {
        QFETCH(int, nummer);
        QFETCH(bool, metrisch);
        QFETCH(bool, hatHinweis);
        form->Metrisch = metrisch;
        TZAVSollwertSeite* s = bauen(nummer);
        QCOMPARE(s->LabelHinweisMetrisch != nullptr, hatHinweis);
        // Whatever the unit system, the values stay metric.
        QCOMPARE(s->PanelWert()->EinheitLabel()->text(),
                 QString(nummer == 55 ? "Hz" : nummer == 56 ? "L/min" : nummer == 57 ? "bar" : "l/min"));
        if (!hatHinweis)
            return;
        // The note sits on PanelMetrisch on page 60 and on Panel6 on the others. In metric mode
        // the label is hidden and its cell is painted as a filler; in imperial mode the cell turns
        // FarbeRuhe.
        QCOMPARE(s->PanelHinweis->objectName(), QString(nummer == 60 ? "PanelMetrisch" : "Panel6"));
        QCOMPARE(s->LabelHinweisMetrisch->isVisible(), !metrisch);
        QCOMPARE(s->PanelHinweis->palette().color(QPalette::Window), metrisch ? TKachel::FarbeFueller : TKachel::FarbeRuhe);
        QCOMPARE(s->LabelHinweisMetrisch->text(),
                 QStringLiteral("Diese Einstellungen sind metrisch, da das ZAV intern mit metrischen Einheiten arbeitet."));
        const TKachelRaster r = TKachelRaster::Berechnen(s->width(), s->height());
        QCOMPARE(s->PanelHinweis->geometry(), r.Zelle(0, 1, 2));
        // The wrapped note fits its cell.
        const QLabel* l = s->LabelHinweisMetrisch;
        // A 10000 px tall rectangle at the label's width gives the full height of the wrapped
        // text. That height must fit the label, and the label must lie inside its panel.
        const QRect noetig = QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text());
        QVERIFY(noetig.height() <= l->height());
        QVERIFY(s->PanelHinweis->rect().contains(l->geometry()));
    }

    // Pages 35 and 60: the note text acts as part of the value tile; on page 57 it does nothing.
    void hinweisAlsWertkachel_data()
    {
        QTest::addColumn<int>("nummer");
        // kontext is the Eingabekontext expected after tapping the note, where 0 means no prompt
        // should open.
        QTest::addColumn<int>("kontext"); // 0: no prompt
        QTest::newRow("35 opens the base-flow prompt") << 35 << 13;
        QTest::newRow("60 opens the gas-flow prompt") << 60 << 14;
        QTest::newRow("57 reacts to nothing") << 57 << 0;
    }

    void hinweisAlsWertkachel()
    {
        QFETCH(int, nummer);
        QFETCH(int, kontext);
        // Imperial units keep the note visible, so the pointer can reach it. gemeldet makes the
        // value known, so a prompt is allowed to open.
        form->Metrisch = false;
        gemeldet(nummer);
        TZAVSollwertSeite* s = bauen(nummer);
        QLabel* l = s->LabelHinweisMetrisch;
        ueberfahren(l);
        // Moving over the note lights the value tile only on the pages where the note acts as part
        // of it.
        QCOMPARE(s->PanelWert()->Beleuchtet(), kontext != 0);
        tippen(l);
        QCOMPARE(form->Eingabekontext, kontext);
        QCOMPARE(!form->PanelTexteingabe->isHidden(), kontext != 0);
        // The page stays behind the prompt.
        QCOMPARE(seite(nummer), s);
        // Ruhe closes whatever prompt the tap opened before the next row.
        ZAVSeitenHilfe::Ruhe(form);
    }

    void anzeigen_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("gaugeMin");
        QTest::addColumn<int>("gaugeMax");
        QTest::addColumn<int>("fortschritt");
        QTest::addColumn<bool>("einheit");
        // A fresh page shows no number: the first value, 0 too, draws text and gauge.
        QTest::newRow("35 0 on a fresh page") << 35 << 0.0 << "0,0 " << 0 << 230 << 0 << true;
        // Worked numbers: on page 35 the value 12 shows "12,0 " at progress 120 of 230. On page
        // 55, 50 Hz gives 500 within 400..600.
        QTest::newRow("35 12") << 35 << 12.0 << "12,0 " << 0 << 230 << 120 << true;
        QTest::newRow("35 23 at max") << 35 << 23.0 << "23,0 " << 0 << 230 << 230 << true;
        // Out-of-range values show MIN or MAX, hide the unit and pin the gauge to the nearer end:
        // 24 on page 35 stays at 230.
        QTest::newRow("35 24 above") << 35 << 24.0 << "MAX " << 0 << 230 << 230 << false;
        QTest::newRow("55 50") << 55 << 50.0 << "50,0 " << 400 << 600 << 500 << true;
        QTest::newRow("55 39 below") << 55 << 39.0 << "MIN " << 400 << 600 << 400 << false;
        QTest::newRow("55 61 above") << 55 << 61.0 << "MAX " << 400 << 600 << 600 << false;
        QTest::newRow("56 0") << 56 << 0.0 << "0,0 " << 0 << 70 << 0 << true;
        QTest::newRow("56 7") << 56 << 7.0 << "7,0 " << 0 << 70 << 70 << true;
        QTest::newRow("56 8 above") << 56 << 8.0 << "MAX " << 0 << 70 << 70 << false;
        QTest::newRow("56 -1 below") << 56 << -1.0 << "MIN " << 0 << 70 << 0 << false;
        QTest::newRow("57 1.5") << 57 << 1.5 << "1,5 " << 0 << 20 << 15 << true;
        QTest::newRow("57 2.0 at max") << 57 << 2.0 << "2,0 " << 0 << 20 << 20 << true;
        QTest::newRow("57 2.5 above") << 57 << 2.5 << "MAX " << 0 << 20 << 20 << false;
        // On page 60 any value below the minimum 5 reads "AUS " with progress 0, and 31 or more
        // reads "MAX " at the full 300.
        QTest::newRow("60 0 off") << 60 << 0.0 << "AUS " << 0 << 300 << 0 << false;
        QTest::newRow("60 4 off") << 60 << 4.0 << "AUS " << 0 << 300 << 0 << false;
        QTest::newRow("60 5") << 60 << 5.0 << "5,0 " << 0 << 300 << 50 << true;
        QTest::newRow("60 30") << 60 << 30.0 << "30,0 " << 0 << 300 << 300 << true;
        QTest::newRow("60 31 maximum") << 60 << 31.0 << "MAX " << 0 << 300 << 300 << false;
    }

    void anzeigen()
    {
        QFETCH(int, nummer);
        QFETCH(double, wert);
        QFETCH(QString, text);
        QFETCH(int, gaugeMin);
        QFETCH(int, gaugeMax);
        QFETCH(int, fortschritt);
        QFETCH(bool, einheit);
        // Each row builds a new page, so the first value is always drawn onto a page that shows
        // nothing yet.
        TZAVSollwertSeite* s = bauen(nummer);
        anzeigen(nummer, wert);
        TZAVKachel* w = s->PanelWert();
        QCOMPARE(w->WertLabel()->text(), text);
        QCOMPARE(w->Gauge()->Minimum(), gaugeMin);
        QCOMPARE(w->Gauge()->Maximum(), gaugeMax);
        QCOMPARE(w->Gauge()->Progress(), fortschritt);
        QCOMPARE(w->EinheitLabel()->isVisible(), einheit);
        // Hovering the tile redraws its parts; a hidden unit stays out of sight.
        s->Markieren(2);
        QVERIFY(w->Beleuchtet());
        // The unit only counts as shown when its label is visible and also has text.
        QCOMPARE(w->EinheitLabel()->isVisible() && !w->EinheitLabel()->text().isEmpty(), einheit);
        s->Markieren(0);
    }

    // One decimal separator per page, the program locale's: the step captions follow the values.
    void einTrennzeichen()
    {
        // The system's locale says otherwise: the program language decides.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The program's number format is switched to English while the default locale stays
        // German. The scope guard restores "de" even when a QCOMPARE leaves the function early.
        ProgrammZahlformatSetzen(QStringLiteral("en"));
        const auto zurueck = qScopeGuard([] { ProgrammZahlformatSetzen(QStringLiteral("de")); });
        TZAVSollwertSeite* s = bauen(57);
        QCOMPARE(s->PanelErhoehen->Beschriftung(), QStringLiteral("+0.1 bar"));
        QCOMPARE(s->PanelVerringern->Beschriftung(), QStringLiteral("-0.1 bar"));
        // A fresh page shows no value in either format.
        QCOMPARE(s->PanelWert()->WertLabel()->text(), QString());
        anzeigen(57, 1.5);
        QCOMPARE(s->PanelWert()->WertLabel()->text(), QStringLiteral("1.5 "));
        // The default locale is left German for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // Four pages redraw only on a new text; page 60 redraws on every reply.
    void neuzeichnen_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("immer");
        QTest::newRow("35 on change only") << 35 << false;
        QTest::newRow("55 on change only") << 55 << false;
        QTest::newRow("60 always") << 60 << true;
    }

    void neuzeichnen()
    {
        QFETCH(int, nummer);
        QFETCH(bool, immer);
        TZAVSollwertSeite* s = bauen(nummer);
        // Page 55 gets 50 because 10 is below its minimum of 40 and would only show MIN. For
        // example, page 35 draws progress 100 and the test lowers it to 93. The same value again
        // keeps 93 on a page that redraws only on new text, while page 60 goes back to 100.
        anzeigen(nummer, 10.0 + (nummer == 55 ? 40 : 0));
        TGauge* g = s->PanelWert()->Gauge();
        const int vorher = g->Progress();
        g->ProgressSetzen(vorher - 7);
        anzeigen(nummer, 10.0 + (nummer == 55 ? 40 : 0));
        QCOMPARE(g->Progress(), immer ? vorher : vorher - 7);
    }

    // "Aus" belongs to the service levels; below it is a filler that takes no tap.
    void ausGate_data()
    {
        // frei says whether "Aus" can be operated, which only happens from level 2 up.
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("frei");
        QTest::newRow("level 0") << 0 << false;
        QTest::newRow("level 1") << 1 << false;
        QTest::newRow("level 2") << 2 << true;
        QTest::newRow("level 3") << 3 << true;
    }

    void ausGate()
    {
        QFETCH(int, level);
        QFETCH(bool, frei);
        bauen(60, level);
        TZAVKachel* aus = FrameZAVGasFlussDR->PanelAus;
        QCOMPARE(aus->Bedienbar(), frei);
        QCOMPARE(aus->LabelBeschriftung()->isVisible(), frei);
        QCOMPARE(aus->SymbolSichtbar(), frei);
        QCOMPARE(aus->Hintergrund(), frei ? TKachel::FarbeRuhe : TKachel::FarbeFueller);
        // Hover index 6 is the Aus tile, which lights only when it can be operated. Moving on to 5
        // (Max) must bring back its resting or filler colour.
        FrameZAVGasFlussDR->Markieren(6);
        QCOMPARE(aus->Beleuchtet(), frei);
        FrameZAVGasFlussDR->Markieren(5);
        QCOMPARE(aus->Hintergrund(), frei ? TKachel::FarbeRuhe : TKachel::FarbeFueller);
        QVERIFY(FrameZAVGasFlussDR->PanelMax->Bedienbar());
    }

    // The prompts of the value tiles; the page stays behind them and Abbrechen sends nothing.
    void eingaben_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("kontext");
        QTest::addColumn<QString>("ueberschrift");
        // The prompt heading carries the allowed range in brackets. On page 57 it is written with
        // the decimal comma of the German format, "[0,2..2]".
        QTest::newRow("35") << 35 << 13 << Texte("LabelDurchflussEingeben") + "\n[2..23]";
        QTest::newRow("55") << 55 << 10 << Texte("LabelVentilfrequenzEingeben") + "\n[40..60]";
        QTest::newRow("56") << 56 << 12 << Texte("LabelFlussOffsetEingeben") + "\n[0..7]";
        QTest::newRow("57") << 57 << 11 << Texte("LabelAusgangsstaudruckEingeben") + "\n[0,2..2]";
        QTest::newRow("60") << 60 << 14 << Texte("LabelGasflussDREingeben") + "\n[5..30]";
    }

    void eingaben()
    {
        QFETCH(int, nummer);
        QFETCH(int, kontext);
        QFETCH(QString, ueberschrift);
        // A prompt opens on a value the regulator reported.
        gemeldet(nummer);
        TZAVSollwertSeite* s = bauen(nummer);
        tippen(s->PanelWert()->WertLabel());
        QCOMPARE(form->Eingabekontext, kontext);
        QVERIFY(!form->PanelTexteingabe->isHidden());
        QCOMPARE(form->FrameTexteingabe->LabelUeberschrift->text(), ueberschrift);
        QCOMPARE(seite(nummer), s);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 30000);
        // Command 249 closes the prompt; afterwards the panel is hidden and no change is pending.
        form->BefehlAusfuehren(249);
        QVERIFY(form->PanelTexteingabe->isHidden());
        QVERIFY(!form->ZAVAenderungenOffen);
        ZAVSeitenHilfe::Ruhe(form);
    }

    // The pressure steps move in whole tenths and never leave 0.2..2.0 bar, also from a value the
    // decimal prompt stored between two tenths.
    void druckSchritte_data()
    {
        // Worked cases: 1.25 + gives 1.3, 1.95 + gives 2.0 rather than 2.05, and 0.25 - gives 0.2.
        // Both ends clamp, so 2.0 + and 0.2 - stay where they are.
        QTest::addColumn<double>("vorher");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("nachher");
        QTest::newRow("1.5 +") << 1.5 << 192 << 1.6;
        QTest::newRow("1.9 +") << 1.9 << 192 << 2.0;
        QTest::newRow("2.0 + stays") << 2.0 << 192 << 2.0;
        QTest::newRow("1.95 + ends at 2.0") << 1.95 << 192 << 2.0;
        QTest::newRow("1.96 + ends at 2.0") << 1.96 << 192 << 2.0;
        QTest::newRow("1.25 +") << 1.25 << 192 << 1.3;
        QTest::newRow("0.3 -") << 0.3 << 193 << 0.2;
        QTest::newRow("0.2 - stays") << 0.2 << 193 << 0.2;
        QTest::newRow("0.24 - ends at 0.2") << 0.24 << 193 << 0.2;
        QTest::newRow("0.25 - ends at 0.2") << 0.25 << 193 << 0.2;
    }

    void druckSchritte()
    {
        QFETCH(double, vorher);
        QFETCH(int, code);
        QFETCH(double, nachher);
        // The steps count from a set pressure the regulator reported on the link.
        form->ZAVVerbindungsart = 2;
        form->ZAVWertGemeldet(ZAVWertschluessel(ZAVWort::Outp));
        form->ZAVAusgangsstaudruck = vorher;
        form->BefehlZAV(code);
        form->ZAVVerbindungsart = 0;
        QCOMPARE(form->ZAVAusgangsstaudruck, nachher);
    }

    // Page 56's highlight is cleared when the pointer moves on (it takes part in the hover list).
    void hoverAufheben()
    {
        // On page 56, hover index 3 is the + tile, and a hover on the navigation bar must clear
        // it. On page 57, index 4 is the - tile, and HoverAufheben with an empty name must clear
        // it too.
        TZAVSollwertSeite* s = bauen(56);
        s->Markieren(3);
        QVERIFY(s->PanelErhoehen->Beleuchtet());
        form->FrameNavigation->Markieren(0);
        QVERIFY(!s->BeleuchteteKachel());
        s = bauen(57);
        s->Markieren(4);
        QVERIFY(s->PanelVerringern->Beleuchtet());
        form->HoverAufheben(QString());
        QVERIFY(!s->BeleuchteteKachel());
    }

    // Codes 162 and 163, sent by no tile, still open pages 55 and 56 from the settings menu.
    void seitenOhneKachel()
    {
        // Each code starts from the settings menu (page 50) with an empty history. Once TimerMenu
        // stops, the target page is built and 50 is the first history entry.
        for (int code : {162, 163}) {
            form->AktuelleSeite = 50;
            form->VerlaufTiefe = 0;
            form->BefehlZAV(code);
            QTRY_VERIFY(!form->TimerMenu.isActive());
            QCOMPARE(form->AktuelleSeite, code == 162 ? 55 : 56);
            QVERIFY(seite(form->AktuelleSeite));
            QCOMPARE(form->Navigationsverlauf[0], 50);
        }
    }

    // End to end against the regulator: the poll brings the value, a tap changes it on the device,
    // and the reply to the write comes back onto the page.
    void mitRegler_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::newRow("35") << 35;
        QTest::newRow("55") << 55;
        QTest::newRow("56") << 56;
        QTest::newRow("57") << 57;
        QTest::newRow("60") << 60;
    }

    void mitRegler()
    {
        QFETCH(int, nummer);
        // Drift is off so the simulator keeps its start values. The pseudo-terminal path goes into
        // KTS_PORT_7 and port 7 is chosen before link type 1 is opened. Level 2 makes the Aus tile
        // on page 60 operable.
        ZavSimulator sim;
        sim.setDrift(false);
        QString pty;
        QVERIFY(sim.startePty(&pty));
        qputenv("KTS_PORT_7", pty.toLocal8Bit());
        form->ZAVComPort = 7;
        form->Benutzerlevel = 2;
        form->ZAVVerbinden(1);
        QCOMPARE(form->ZAVVerbindungsart, 1);
        // This is a reference to the simulator's live settings, which the QTRY waits read again
        // and again until the write arrives.
        auto& e = sim.zustand().einstellungen;
        TZAVSollwertSeite* s = bauen(nummer, 2);
        // The page that was just built is also made the current page.
        form->AktuelleSeite = nummer;
        QLabel* wert = s->PanelWert()->WertLabel();

        // Start values of the simulator: 15 l/min, 50 Hz, 2 l/min, 1.5 bar, 10 l/min.
        const QString start = nummer == 35 ? "15,0 " : nummer == 55 ? "50,0 " : nummer == 56 ? "2,0 "
                            : nummer == 57 ? "1,5 " : "10,0 ";
        // The 30 s bounds leave room for the poll to reach the page's value.
        QTRY_COMPARE_WITH_TIMEOUT(wert->text(), start, 30000);

        tippen(s->PanelErhoehen);
        switch (nummer) {
        case 35: QTRY_COMPARE_WITH_TIMEOUT(e.basisfluss, 16, 30000); break;
        case 55: QTRY_COMPARE_WITH_TIMEOUT(e.ventilfrequenz, 51, 30000); break;
        case 56: QTRY_COMPARE_WITH_TIMEOUT(e.flussOffset, 3, 30000); break;
        // The simulator keeps the pressure in tenths: 1.5 bar is 15, and one + step makes 16 (1.6
        // bar).
        case 57: QTRY_COMPARE_WITH_TIMEOUT(e.ausgangsstaudruckZehntel, 16, 30000); break;
        case 60: QTRY_COMPARE_WITH_TIMEOUT(e.gasflussDR, 11, 30000); break;
        }
        // A write to the device leaves ZAVAenderungenOffen set.
        QVERIFY(form->ZAVAenderungenOffen);
        const QString neu = nummer == 35 ? "16,0 " : nummer == 55 ? "51,0 " : nummer == 56 ? "3,0 "
                          : nummer == 57 ? "1,6 " : "11,0 ";
        QTRY_COMPARE_WITH_TIMEOUT(wert->text(), neu, 30000);

        tippen(s->PanelVerringern);
        // One - step takes the device back to the start value, and its reply restores the start
        // text.
        QTRY_COMPARE_WITH_TIMEOUT(wert->text(), start, 30000);

        if (nummer == 60) {
            // "Aus" and "Max" write 0 and 31; the replies show "AUS " and "MAX ".
            tippen(FrameZAVGasFlussDR->PanelAus);
            QTRY_COMPARE_WITH_TIMEOUT(e.gasflussDR, 0, 30000);
            QTRY_COMPARE_WITH_TIMEOUT(wert->text(), QStringLiteral("AUS "), 30000);
            QVERIFY(!s->PanelWert()->EinheitLabel()->isVisible());
            tippen(s->PanelErhoehen);
            QTRY_COMPARE_WITH_TIMEOUT(e.gasflussDR, 5, 30000);
            tippen(FrameZAVGasFlussDR->PanelMax);
            QTRY_COMPARE_WITH_TIMEOUT(e.gasflussDR, 31, 30000);
            QTRY_COMPARE_WITH_TIMEOUT(wert->text(), QStringLiteral("MAX "), 30000);
            QCOMPARE(s->PanelWert()->Gauge()->Progress(), 300);
        } else {
            // A confirmed prompt writes the entered value.
            tippen(s->PanelWert());
            QVERIFY(!form->PanelTexteingabe->isHidden());
            // The entered values lie inside each range: 1,2 bar, 44 Hz and 5 l/min. They use a
            // decimal comma because the format is German.
            form->FrameTexteingabe->EditText->setText(nummer == 57 ? "1,2" : nummer == 55 ? "44" : "5");
            QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 30000);
            form->FrameTexteingabe->Bestaetigen();
            const QString eingabe = nummer == 57 ? "1,2 " : nummer == 55 ? "44,0 " : "5,0 ";
            QTRY_COMPARE_WITH_TIMEOUT(wert->text(), eingabe, 30000);
            QVERIFY(form->PanelTexteingabe->isHidden());
        }

        // Teardown drops the link, closes any prompt and removes the port variable, so the next
        // test starts unlinked.
        form->ZAVVerbinden(0);
        ZAVSeitenHilfe::Ruhe(form);
        qunsetenv("KTS_PORT_7");
    }

    // Below firmware 1.5.0 the pressure-mode gas flow is neither read nor written.
    void gasflussAlteFirmware()
    {
        // Firmware 1.4.9 is just below the 1.5.0 that the page needs. Clearing the log before the
        // Max tap means only requests sent after it are checked.
        ZavSimulator sim;
        sim.setFirmware(1, 4, 9);
        QString pty;
        QVERIFY(sim.startePty(&pty));
        qputenv("KTS_PORT_7", pty.toLocal8Bit());
        form->ZAVComPort = 7;
        form->ZAVVerbinden(1);
        QCOMPARE(form->ZAVVerbindungsart, 1);
        TZAVSollwertSeite* s = bauen(60, 2);
        form->AktuelleSeite = 60;
        sim.protokollLeeren();
        tippen(FrameZAVGasFlussDR->PanelMax);
        // Two further poll ticks, each with the page's firmware test.
        auto ticks = [&sim] {
            int n = 0;
            for (const QString& z : sim.protokoll())
                n += z.endsWith(QStringLiteral(" bm"));
            return n;
        };
        // Requests ending in " bm" count as poll ticks. After two of them, none may have asked for
        // " fpr", the simulator must still hold its start value of 10, and the page must still
        // show no value.
        QTRY_VERIFY_WITH_TIMEOUT(ticks() >= 2, 30000);
        for (const QString& z : sim.protokoll())
            QVERIFY2(!z.contains(QStringLiteral(" fpr")), qPrintable(z));
        QCOMPARE(sim.zustand().einstellungen.gasflussDR, 10);
        QCOMPARE(s->PanelWert()->WertLabel()->text(), QString());
        form->ZAVVerbinden(0);
        ZAVSeitenHilfe::Ruhe(form);
        qunsetenv("KTS_PORT_7");
    }
};

// QTEST_MAIN supplies main; the slots run in declaration order against the one shared form.
QTEST_MAIN(TestZAVSollwerte)
#include "tst_zavsollwerte.moc"
