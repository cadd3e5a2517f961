/*
 * Drives the main window through station pages 62 to 69 and checks how they are laid out. Each
 * case first sets the user level and link state with verbinden, then builds one page with bauen.
 * It checks the page with pruefen and zelle, plus exact inner geometries where given, and finally
 * writes a screenshot with speichern. initTestCase must run first because it creates the shared
 * form and output folder that every other member uses. Cases that link or change options reset
 * DWUVerbindung, DWUComPort or DWUOptionen at their end, and init restores timers and level 0
 * before each case.
 */
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "dwu/DWU_Einstellungen.h"
#include "dwu/DWU_EinstellungenDWU.h"
#include "dwu/DWU_EinstellungenEndschalter.h"
#include "dwu/DWU_EinstellungenSoftware.h"
#include "dwu/DWU_EinstellungenWartung.h"
#include "dwu/DWU_Home.h"
#include "dwu/DWU_Timing.h"
#include "dwu/DWU_Verbindung.h"
#include "zav/pages/ZAV_Seitenmuster.h"
#include "zav/pages/ZAV_Verbindung.h"
#include "PanelTestMain.h"

// The station's pages in the main window on the 800 x 480 touch panel: every tile in its grid
// cell, the inner parts where the layout rules put them, texts that fit, nothing overlapping.
// Each case saves its picture under <build>/screens.
class TestDWUSeitenBilder : public QObject
{
    Q_OBJECT

private:
    // Owned by the test: created in initTestCase and deleted in cleanupTestCase, so every case
    // shares one window.
    TMainForm* form = nullptr;
    // Absolute screenshot folder, fixed once in initTestCase.
    QString ordner;

    // Takes each direct child widget that is not hidden and whose objectName lacks "Rahmen". It
    // requires each one to lie inside the parent and no pair to intersect, checking every pair
    // once. A failing QVERIFY2 returns only from this helper, not from the calling case.
    static void keineUeberlappung(const QWidget* eltern)
    {
        QList<const QWidget*> kinder;
        for (const QObject* o : eltern->children())
            if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isHidden()
                && !o->objectName().contains(QLatin1String("Rahmen")))
                kinder.append(static_cast<const QWidget*>(o));
        for (int i = 0; i < kinder.size(); ++i) {
            // geometry() is in parent coordinates and rect() starts at 0,0, so both rectangles
            // share one coordinate space.
            QVERIFY2(eltern->rect().contains(kinder[i]->geometry()), qPrintable(kinder[i]->objectName()));
            for (int j = i + 1; j < kinder.size(); ++j)
                QVERIFY2(!kinder[i]->geometry().intersects(kinder[j]->geometry()),
                         qPrintable(kinder[i]->objectName() + QStringLiteral(" / ") + kinder[j]->objectName()));
        }
    }

    // findChildren searches recursively, so labels at any depth under the frame are checked.
    // Word-wrapped labels are skipped because their text may span several lines.
    static void textePassen(const QWidget* frame)
    {
        for (const QLabel* l : frame->findChildren<QLabel*>()) {
            // isVisibleTo(frame) also skips labels hidden by an ancestor inside the frame, whether
            // or not the window itself is shown.
            if (!l->isVisibleTo(frame) || l->text().isEmpty() || l->wordWrap())
                continue;
            const int breite = QFontMetrics(l->font()).horizontalAdvance(l->text());
            // For example, a 120-px text in a 100-px label fails with "(120 of 100 px)".
            QVERIFY2(breite <= l->width(), qPrintable(l->objectName() + QStringLiteral(": text clipped ") + l->text()
                                                      + QStringLiteral(" (%1 of %2 px)").arg(breite).arg(l->width())));
            // Labels shorter than 16 px are treated as 16 px tall, so a 15-px font passes even in
            // a 12-px label.
            QVERIFY2(QFontMetrics(l->font()).height() <= qMax(l->height(), 16),
                     qPrintable(l->objectName() + QStringLiteral(": too tall")));
        }
    }

    // Pending events are processed first so layout and painting are current. The whole window is
    // grabbed, navigation included, not just the page.
    void speichern(const QString& name)
    {
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // Releases every page, makes the page current and shows it. It then returns the page's frame,
    // or nullptr for numbers outside 62 to 69, which pruefen's QVERIFY then reports.
    TSeitenFrame* bauen(int seite)
    {
        form->AlleSeitenFreigeben({});
        // Delivers the pending deferred deletes now, so the pages released above are destroyed
        // before the new page is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktuelleSeite = seite;
        form->FrameAnzeigen(seite);
        QCoreApplication::processEvents();
        switch (seite) {
        case 62: return FrameDWUHome.data();
        case 63: return FrameDWUTiming.data();
        case 64: return FrameDWUEinstellungen.data();
        case 65: return FrameDWUEinstellungenSoftware.data();
        case 66: return FrameDWUVerbindung.data();
        case 67: return FrameDWUEinstellungenDWU.data();
        case 68: return FrameDWUEinstellungenWartung.data();
        case 69: return FrameDWUEinstellungenEndschalter.data();
        default: return nullptr;
        }
    }

    // The page must cover PanelMain exactly. Overlap is checked for the page's own children and
    // for the children of each visible direct QFrame child, which is one level deeper and no
    // further. Text fit is checked at every depth.
    void pruefen(TSeitenFrame* seite)
    {
        QVERIFY(seite);
        QCOMPARE(seite->geometry(), form->PanelMain->rect());
        keineUeberlappung(seite);
        for (QFrame* p : seite->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
            if (p->isVisible())
                keineUeberlappung(p);
        textePassen(seite);
    }

    // Cell (column, row, span) of the named child in the menu grid.
    static void zelle(TSeitenFrame* seite, const char* name, int spalte, int zeile, int spalten = 1)
    {
        // Only direct children of the page are searched, so a tile nested inside a panel is not
        // found and fails here.
        const QWidget* w = seite->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        QVERIFY2(w, name);
        // The expected cell is derived from the page's current size, so the check follows any
        // resizing of PanelMain.
        const TKachelRaster r = TSeitenFrame::Raster(seite->width(), seite->height());
        QCOMPARE(w->geometry(), r.Zelle(spalte, zeile, spalten));
    }

    // Sets level and link flag on the form, reports every value as received, and updates the
    // navigation bar's level text and connection status to match.
    void verbinden(int level, int verbindung)
    {
        form->Benutzerlevel = level;
        form->DWUVerbindung = verbindung;
        // The pictures show values as the link reported them.
        for (int w = 0; w <= int(DWUOptionWert(8)); ++w)
            form->DWUWertGemeldet(DWUWert(w));
        form->FrameNavigation->LabelBenutzerLevel->setText(Texte("LabelBenutzerlevel") + QStringLiteral(": %1").arg(level));
        // A nonzero verbindung shows the connected text with the USB icon. Zero shows the
        // unconnected text with an empty icon string.
        if (verbindung)
            form->FrameNavigation->VerbindungsstatusSetzen(3,
                                                           Texte("LabelVerbunden") + QStringLiteral(" (USB ttyUSB0)"),
                                                           TFrameNavigation::RSSVGDocumentUSB);
        else
            form->FrameNavigation->VerbindungsstatusSetzen(3, Texte("LabelNichtVerbunden"), QString());
    }

private slots:
    void initTestCase()
    {
        // The whole suite stops unless the primary screen is exactly 800 x 480.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        // KTS_BINARY_DIR selects the build folder; when it is unset, the working directory is
        // used.
        ordner = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(ordner));
        // Replaces the port search with a fixed list, so the connection page shows the same four
        // ports everywhere.
        TFrameDWUVerbindung::PortsSuchen = [] { return QList<int>{1, 49, 50, 73}; };

        // Set before the form is constructed so no splash delay is used.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Waits, up to QTRY's default timeout, until the menu timer has stopped before anything is
        // changed.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->TimerSplash.stop();
        form->resize(800, 480);
    }

    void cleanupTestCase()
    {
        // Unlinks before deleting so the form is destroyed while unconnected.
        form->DWUVerbindung = 0;
        delete form;
    }

    void init()
    {
        // Runs before each case so timers, the hint panel, the level and the link from the
        // previous case do not carry over.
        form->TimerMenu.stop();
        form->TimerDoppelklick.stop();
        form->PanelHinweis->hide();
        verbinden(0, 0);
    }

    void homeOhneVerbindung()
    {
        verbinden(0, 0);
        TSeitenFrame* s = bauen(62);
        pruefen(s);
        // The ten tiles fill all twelve cells of the 4 x 3 grid: row 0 holds a two-column tile
        // plus two tiles, row 1 holds four tiles, and row 2 holds two tiles plus a two-column
        // tile.
        zelle(s, "PanelStatemachine", 0, 0, 2);
        zelle(s, "PanelStatus", 2, 0);
        zelle(s, "PanelZaehler", 3, 0);
        zelle(s, "PanelStart", 0, 1);
        zelle(s, "PanelTiming", 1, 1);
        zelle(s, "PanelKonfiguration", 2, 1);
        zelle(s, "PanelDAV", 3, 1);
        zelle(s, "PanelEinstellungen", 0, 2);
        zelle(s, "PanelBenutzerLogin", 1, 2);
        zelle(s, "PanelVerbindenUSB", 2, 2, 2);
        speichern(QStringLiteral("dwu62-home-unlinked-level0"));
    }

    void homeVerbunden_data()
    {
        // Each row tag doubles as the screenshot file name.
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("zyklen");
        QTest::newRow("dwu62-home-linked-step0-green") << 0 << 0 << 1;
        QTest::newRow("dwu62-home-linked-step7-milling") << 7 << 0 << 2;
        QTest::newRow("dwu62-home-linked-step53-dav-yellow") << 53 << 2 << 1;
        QTest::newRow("dwu62-home-linked-step98-maintenance-red") << 98 << 3 << 2;
    }

    void homeVerbunden()
    {
        QFETCH(int, schritt);
        QFETCH(int, status);
        QFETCH(int, zyklen);
        verbinden(2, 1);
        TSeitenFrame* s = bauen(62);
        TFrameDWUHome* h = FrameDWUHome.data();
        // Steps 50 to 97 pass 6 and 50 as the second and third arguments, and all other steps pass
        // 23 and 0. For example, step 53 passes 6 and 50, and step 98 passes 23 and 0.
        const bool dav = schritt >= 50 && schritt <= 97;
        h->DWUSchrittAnzeigen(quint8(schritt), dav ? 6 : 23, dav ? 50 : 0, quint8(zyklen), quint8(status));
        // Start is enabled only for step 0 or steps of 99 and above, so among these rows only step
        // 0 enables it.
        h->DWUStartFreigeben(schritt == 0 || schritt >= 99);
        h->DWUZaehlerAnzeigen(123456, 78);
        pruefen(s);

        // Inner layout: gauge and step text by the tile size, counters stacked with a 10-px gap.
        const TKachelRaster r = TSeitenFrame::Raster(s->width(), s->height());
        // Two cell widths plus 6 px. Inner parts keep 9 px from each side, hence the 18 px
        // subtracted below.
        const int breit = 2 * r.Breite + 6;
        const int f1 = r.Schrifthoehe(5.5, 11.0);
        const int f2 = r.Schrifthoehe(6.25, 13.5);
        QCOMPARE(h->GaugeStatemachine->geometry(), QRect(9, 9, breit - 18, r.Hoehe / 5));
        // The step text starts a third of its font height below the gauge's bottom edge.
        QCOMPARE(h->LabelStatemachineWert->geometry(), QRect(9, 9 + r.Hoehe / 5 + f1 / 3, breit - 18, f1));
        QCOMPARE(h->LabelGut->geometry(), QRect(9, 9, r.Breite - 18, f2));
        QCOMPARE(h->LabelGutWert->y(), 9 + f2);
        // With f2 = 20, the four counter labels sit at y 9, 29, 59 and 79: the 10-px gap lies
        // between the two pairs.
        QCOMPARE(h->LabelSchlecht->y(), 9 + 2 * f2 + 10);
        QCOMPARE(h->LabelSchlechtWert->y(), 9 + 3 * f2 + 10);
        QCOMPARE(h->LabelKonfiguration2->y(), 9 + f2 + 6);
        speichern(QLatin1String(QTest::currentDataTag()));
        // The LED timer is stopped so it does not keep firing during later cases.
        h->TimerLED.stop();
        form->DWUVerbindung = 0;
    }

    void timing_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("option6");
        // Level 1 with option 6 available, against level 0 without it.
        QTest::newRow("dwu63-timing-level1-dav-on") << 1 << true;
        QTest::newRow("dwu63-timing-level0-dav-off") << 0 << false;
    }

    void timing()
    {
        QFETCH(int, level);
        QFETCH(bool, option6);
        verbinden(level, 1);
        TSeitenFrame* s = bauen(63);
        TFrameDWUTiming* t = FrameDWUTiming.data();
        t->DWUZeitenAnzeigen(1500, 500, 4000, 2000);
        t->DWUStartverzoegerungVerfuegbar(option6);
        pruefen(s);
        zelle(s, "PanelFraeszeit", 0, 0, 2);
        zelle(s, "PanelPausenzeit", 2, 0, 2);
        zelle(s, "PanelDAVStartdelay", 0, 1, 2);
        zelle(s, "KachelHubtimeout", 2, 1, 2);
        zelle(s, "Panel11", 0, 2, 2);
        zelle(s, "Panel16", 2, 2, 2);
        const TKachelRaster r = TSeitenFrame::Raster(s->width(), s->height());
        const int breit = 2 * r.Breite + 6;
        // Truncated to int. For example, Hoehe 140 and breit 350 give min(40, 50) = 40, and the
        // label then starts at y 140/4 - 40/2 = 15, centred on the quarter height.
        const int f = qMin(int(r.Hoehe / 3.5), breit / 7);
        QCOMPARE(t->LabelFraeszeitWert->geometry(), QRect(9, r.Hoehe / 4 - f / 2, breit - 18, f));
        // Marking happens after the geometry checks, so only the picture shows it.
        if (level > 0)
            t->Markieren(2);
        speichern(QLatin1String(QTest::currentDataTag()));
        form->DWUVerbindung = 0;
    }

    void menues_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("verbindung");
        // Page 64 is shown both unlinked and linked, and page 67 is shown at levels 1 and 2.
        QTest::newRow("dwu64-settings-unlinked") << 64 << 1 << 0;
        QTest::newRow("dwu64-settings-linked") << 64 << 1 << 1;
        QTest::newRow("dwu65-software") << 65 << 1 << 1;
        QTest::newRow("dwu67-device-level1") << 67 << 1 << 1;
        QTest::newRow("dwu67-device-level2") << 67 << 2 << 1;
    }

    void menues()
    {
        QFETCH(int, seite);
        QFETCH(int, level);
        QFETCH(int, verbindung);
        verbinden(level, verbindung);
        TSeitenFrame* s = bauen(seite);
        pruefen(s);
        // Each branch checks a few characteristic cells; the last branch serves page 67 only.
        if (seite == 64) {
            zelle(s, "PanelSoftware", 0, 0);
            zelle(s, "PanelDWU", 1, 0);
            zelle(s, "Panel1", 2, 0);
            zelle(s, "Panel46", 3, 2);
        } else if (seite == 65) {
            zelle(s, "PanelSprache", 0, 0);
            zelle(s, "PanelVerbindung", 1, 0);
            zelle(s, "Panel11", 0, 1);
            zelle(s, "Panel26", 3, 1);
        } else {
            zelle(s, "PanelReinigungen", 0, 0);
            zelle(s, "PanelTiming", 1, 0);
            zelle(s, "PanelWartung", 2, 0);
            zelle(s, "PanelEndschalter", 0, 1);
            zelle(s, "Panel1", 3, 0);
            zelle(s, "Panel6", 1, 1);
            zelle(s, "Panel36", 3, 2);
        }
        // Marked after all checks so the checks see the unmarked page.
        s->Markieren(2);
        speichern(QLatin1String(QTest::currentDataTag()));
        form->DWUVerbindung = 0;
    }

    void verbindung()
    {
        // 49 is the second entry of the port list installed in initTestCase, and the grid is
        // expected to report row 1 for it.
        form->DWUComPort = 49;
        TSeitenFrame* s = bauen(66);
        pruefen(s);
        zelle(s, "PanelAnschluss", 0, 0, 2);
        zelle(s, "PanelCOMHoch", 0, 1);
        zelle(s, "PanelCOMRunter", 1, 1);
        zelle(s, "Panel1", 2, 0, 2);
        zelle(s, "Panel6", 2, 1, 2);
        zelle(s, "Panel11", 0, 2, 2);
        zelle(s, "Panel16", 2, 2, 2);
        const TKachelRaster r = TSeitenFrame::Raster(s->width(), s->height());
        const int p = 2 * r.Breite + 6;
        // The port list takes the left half of a two-column tile, minus 5 px on each side.
        QCOMPARE(FrameDWUVerbindung->StringGridCOMPorts->geometry(), QRect(5, 5, p / 2 - 10, r.Hoehe - 10));
        QCOMPARE(FrameDWUVerbindung->StringGridCOMPorts->AktuelleZeile(), 1);
        speichern(QStringLiteral("dwu66-connection"));
        form->DWUComPort = 0;
    }

    void wartung_data()
    {
        QTest::addColumn<bool>("an");
        QTest::newRow("dwu68-maintenance-off") << false;
        QTest::newRow("dwu68-maintenance-on-motor") << true;
    }

    void wartung()
    {
        QFETCH(bool, an);
        // DWUSchritt is set to 0 before the page is built, so the page is built for step 0.
        verbinden(2, 0); // no link: the tiles act on their members, nothing is sent
        form->DWUSchritt = 0;
        TSeitenFrame* s = bauen(68);
        TFrameDWUEinstellungenWartung* w = FrameDWUEinstellungenWartung.data();
        // The "on" case triggers the maintenance tile and then output 4, in that order.
        if (an) {
            w->PanelWartungMouseUp();
            w->AusgangMouseUp(4);
        }
        pruefen(s);
        zelle(s, "PanelWartung", 0, 0);
        zelle(s, "Panel11", 3, 0);
        zelle(s, "PanelSpannen", 0, 1);
        zelle(s, "PanelMotor", 3, 1);
        zelle(s, "PanelDAV", 0, 2);
        zelle(s, "PanelFehler", 1, 2);
        zelle(s, "Panel21", 3, 2);
        speichern(QLatin1String(QTest::currentDataTag()));
    }

    void optionen()
    {
        verbinden(2, 1);
        TSeitenFrame* s = bauen(69);
        // The options are set after the page is built, so DWUOptionenAnzeigen must refresh the
        // tiles before they are checked.
        for (bool& b : form->DWUOptionen)
            b = false;
        for (int k : {1, 3, 6})
            form->DWUOptionen[TMainForm::DWUOptionIndex(k)] = true;
        FrameDWUEinstellungenEndschalter->DWUOptionenAnzeigen();
        pruefen(s);
        const char* const namen[] = {"PanelHubUnten", "PanelSpannenOffen", "PanelSpannenZu", "PanelHubOben",
                                     "PanelDrehkontrolle", "PanelDAVStart", "PanelDAVZu", "PanelDAVOffen"};
        // The eight tiles fill rows 0 and 1 row by row: k % 4 gives the column and k / 4 gives the
        // row. For example, k = 5 (PanelDAVStart) lands in column 1, row 1.
        for (int k = 0; k < 8; ++k)
            zelle(s, namen[k], k % 4, k / 4);
        zelle(s, "Panel21", 0, 2);
        zelle(s, "Panel36", 3, 2);
        speichern(QStringLiteral("dwu69-options"));
        // Cleared again so later cases start with no options set.
        for (bool& b : form->DWUOptionen)
            b = false;
        form->DWUVerbindung = 0;
    }

    // Every caption of every station page fits its tile in every program language.
    void sprachen_data()
    {
        // The row tag serves as the language code in messages and file names.
        QTest::addColumn<int>("locale");
        QTest::newRow("en") << LocaleEnglisch;
        QTest::newRow("fr") << LocaleFranzoesisch;
        QTest::newRow("it") << LocaleItalienisch;
        QTest::newRow("es") << LocaleSpanisch;
        QTest::newRow("pl") << LocalePolnisch;
        QTest::newRow("de") << LocaleDeutsch;
    }

    void sprachen()
    {
        QFETCH(int, locale);
        const QString sprache = QLatin1String(QTest::currentDataTag());
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        // Loading must succeed; otherwise the case stops before any page is built.
        QVERIFY(ProgrammspracheLaden(locale));
        verbinden(3, 1);
        // Every option is switched on for the whole run over all pages.
        for (bool& b : form->DWUOptionen)
            b = true;
        QStringList zuLang;
        // Collects too-long captions instead of failing at once, so all of them across the pages
        // are reported together at the end. Each caption needs 6 px of spare width, so a 95-px
        // caption in a 100-px label is listed.
        const auto beschriftungen = [&](TSeitenFrame* s, int seite) {
            for (TKachel* k : s->Kacheln()) {
                const QLabel* l = k->LabelBeschriftung();
                if (l->isHidden() || l->text().isEmpty())
                    continue;
                const int breite = QFontMetrics(l->font()).horizontalAdvance(l->text());
                if (breite + 6 > l->width())
                    zuLang.append(QStringLiteral("%1 page %2: ").arg(sprache).arg(seite) + l->text());
            }
        };
        // Pages 62 to 69 are visited in order. A failure breaks out of the loop but still reaches
        // the restore steps after it.
        for (int seite = 62; seite <= 69; ++seite) {
            TSeitenFrame* s = bauen(seite);
            QVERIFY(s);
            // Page 63 gets the start delay and four-digit times; page 69 redraws its options with
            // all of them on.
            if (seite == 63) {
                FrameDWUTiming->DWUStartverzoegerungVerfuegbar(true);
                FrameDWUTiming->DWUZeitenAnzeigen(9999, 9999, 9999, 9999);
            } else if (seite == 69) {
                FrameDWUEinstellungenEndschalter->DWUOptionenAnzeigen();
            }
            beschriftungen(s, seite);
            pruefen(s);
            // Needed because a failed QVERIFY inside pruefen returns only from the helper and does
            // not end this case.
            if (QTest::currentTestFailed())
                break;
            if (seite == 62) {
                // Every step text of the station's cycle, both cleaning counts, counters at their widest.
                TFrameDWUHome* h = FrameDWUHome.data();
                // 4294967295 is the largest 32-bit unsigned value, giving the longest counter
                // texts.
                h->DWUZaehlerAnzeigen(4294967295u, 4294967295u);
                // Sixteen steps, each shown with one and with two cleaning cycles, give 32 checks
                // of the home page.
                const int schritte[] = {0, 1, 3, 5, 7, 8, 10, 16, 18, 20, 21, 50, 51, 53, 54, 98};
                for (const int schritt : schritte) {
                    for (const quint8 zyklen : {quint8(1), quint8(2)}) {
                        h->DWUSchrittAnzeigen(quint8(schritt), 23, 0, zyklen, 0);
                        QVERIFY(!h->LabelStatemachineWert->text().isEmpty());
                        QVERIFY(!h->LabelKonfiguration1->text().isEmpty());
                        pruefen(s);
                        if (QTest::currentTestFailed()) {
                            // A failing step leaves a picture named after the language and step,
                            // and the loops are then left.
                            speichern(QStringLiteral("fehler-dwu62-%1-step%2").arg(sprache).arg(schritt));
                            break;
                        }
                    }
                    if (QTest::currentTestFailed())
                        break;
                }
                // Resets to step 0 so the saved home picture shows the start state.
                h->DWUSchrittAnzeigen(0, 23, 0, 1, 0);
                h->TimerLED.stop();
            }
            if (QTest::currentTestFailed())
                break;
            speichern(QStringLiteral("dwu%1-lang-%2").arg(seite).arg(sprache));
        }
        for (bool& b : form->DWUOptionen)
            b = false;
        form->DWUVerbindung = 0;
        // German is restored before the caption check, so a failing language does not stay loaded
        // for later cases.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
        QVERIFY2(zuLang.isEmpty(), qPrintable(zuLang.join(QStringLiteral(" | "))));
    }
};

KTS_PANEL_TEST_MAIN(TestDWUSeitenBilder)

#include "tst_dwuseitenbilder.moc"
