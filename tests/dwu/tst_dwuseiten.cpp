/*
 * Drives one shared TMainForm through the station pages, with init and cleanup resetting level,
 * link, timers, panels and the port variables around each case. bauen releases every page, flushes
 * deferred deletes and shows the requested one, so each case reads freshly built frames. Most
 * cases call the display operations the decoder would call, then compare tile gates, captions,
 * colours and grabbed pixels. wartung, ende2ende and homeDrahtschneidenStetig instead point
 * KTS_PORT_9 at a DwuSimulator pseudo-terminal, connect for real and check the protocol lines the
 * simulator logged. Data rows state the expected gates, codes and texts per level, link and step.
 */
#include <QLabel>
#include <QScopeGuard>
#include <QSvgWidget>
#include <QtTest>

#include "DWUTestStation.h"
#include "app/Kachel.h"
#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Portliste.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "dwu/DWUAnbindung.h"
#include "dwu/DWU_Einstellungen.h"
#include "dwu/DWU_EinstellungenDWU.h"
#include "dwu/DWU_EinstellungenEndschalter.h"
#include "dwu/DWU_EinstellungenSoftware.h"
#include "dwu/DWU_EinstellungenWartung.h"
#include "dwu/DWU_Home.h"
#include "dwu/DWU_Timing.h"
#include "dwu/DWU_Verbindung.h"
#include "dwu/DwuSimulator.h"
#include "link/SeriellePorts.h"
#include "zav/pages/ZAV_Seitenmuster.h"
#include "zav/pages/ZAV_Verbindung.h"

// The cleaning station's pages in the real main form: tile gates by user level and link, the
// display operations the reply decoder calls, the codes and requests the tiles send, the port
// page. The link is only the record's (DWUVerbindung) except where requests are checked: there
// the station simulator answers over a pseudo-terminal.
class TestDWUSeiten : public QObject
{
    Q_OBJECT

private:
    // Built once in initTestCase and deleted in cleanupTestCase; every case works on this same
    // form, so per-case state is reset in init and cleanup.
    TMainForm* form = nullptr;

    // Stops the menu and double-click timers, hides the hint and text-input panels and clears the
    // question and input context, so nothing a previous case opened is still pending.
    void ruhe()
    {
        form->TimerMenu.stop();
        form->TimerDoppelklick.stop();
        form->PanelHinweis->hide();
        form->PanelTexteingabe->hide();
        form->Hinweisfrage = 0;
        form->Eingabekontext = 0;
    }

    // Empty argument releases all pages; sending the DeferredDelete events removes the old frames
    // before FrameAnzeigen builds the new one, and processEvents lets the new page's queued work
    // run. A failing QVERIFY here returns only from bauen, but the case is already marked failed.
    void bauen(int seite)
    {
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktuelleSeite = seite;
        form->FrameAnzeigen(seite);
        QCoreApplication::processEvents();
        // The maintenance page is built once the station told its step.
        QVERIFY(DWUTest::SeiteFertig(form));
    }

    // A link only in the record: pages and cases see it, but the request engine is on no device,
    // so every request a page sends is dropped at once instead of waiting for a station that is
    // not there (its give-up would bring the home page in the middle of a test).
    void nurImDatensatz(int verbindung)
    {
        // Set directly, without DWUVerbinden, so no port is opened.
        form->DWUVerbindung = verbindung;
        alleGemeldet();
        // Either no request engine exists or it is not connected.
        QVERIFY(!form->DWUAnfragen || !form->DWUAnfragen->verbunden());
    }

    // The display operations are called as the decoder calls them: with values the link reported.
    void alleGemeldet()
    {
        // Reports each DWUWert from 0 through DWUOptionWert(8) inclusive, in ascending order.
        for (int w = 0; w <= int(DWUOptionWert(8)); ++w)
            form->DWUWertGemeldet(DWUWert(w));
    }

    // The frame of a station page, by name.
    static TSeitenFrame* seitenFrame(int seite)
    {
        // Maps page numbers 62 to 69 to their guarded frames; data() is null for a page not built,
        // and any other number gives nullptr, which the callers' QVERIFY catches.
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

    // The label's WindowText colour, compared with black or TKachel::FarbeGesperrt by the gate
    // checks.
    static QColor farbe(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

    // Vertical extent of the pixels in the band [oben, oben + hoehe) of the first `breite` columns
    // that pass `tinte`; {-1, -1} when none does.
    static QPair<int, int> Tinte(const QImage& bild, int oben, int hoehe, int breite,
                                 const std::function<bool(QColor)>& tinte)
    {
        // Both bounds stay -1 until a row has ink; erste is set once, letzte on every inked row,
        // so gaps count, e.g. ink in rows 5 and 12 only gives {5, 12}.
        int erste = -1, letzte = -1;
        for (int y = oben; y < oben + hoehe && y < bild.height(); ++y)
            for (int x = 0; x < breite && x < bild.width(); ++x)
                if (tinte(bild.pixelColor(x, y))) {
                    if (erste < 0)
                        erste = y;
                    letzte = y;
                    // One matching pixel is enough for a row, so the scan goes on with the next
                    // row.
                    break;
                }
        return {erste, letzte};
    }

    static void loslassen(QWidget* w)
    {
        // Press and release at the centre; release is the event the tile dispatcher acts on.
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
    }

private slots:
    void initTestCase()
    {
        // Set before the form exists, so every widget built afterwards uses the German locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Zero duration so the splash ends at once.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Waits until the startup menu timer has stopped before the first case.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->TimerSplash.stop();
        // The station's device; homeGates checks that showing page 62 keeps it at 3.
        form->AktivesGeraet = 3;
    }

    void cleanupTestCase()
    {
        // The link is closed before the form it belongs to is deleted.
        form->DWUVerbinden(0);
        delete form;
    }

    // A case that failed half-way still leaves no station link behind: its end would otherwise
    // reach the next case's link.
    void cleanup()
    {
        if (form->DWUVerbindung != 0)
            form->DWUVerbinden(0);
        form->TimerMenu.stop();
        // Clears the pseudo-terminal path the simulator cases put on port 9.
        qunsetenv("KTS_PORT_9");
        form->DWUComPort = 0;
    }

    void init()
    {
        ruhe();
        // Level 0 and no link, then every value reported, so each case starts from an unlinked
        // level-0 display.
        form->DWUVerbindung = 0;
        form->Benutzerlevel = 0;
        alleGemeldet();
    }

    // ---- home page ----

    void homeGates_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("verbindung");
        QTest::addColumn<bool>("einstellungen");
        QTest::addColumn<bool>("geraet");        // Start, Timing
        QTest::addColumn<bool>("statemachine");  // panel enabled
        QTest::addColumn<bool>("konfiguration"); // panel enabled
        QTest::addColumn<bool>("schwarz");       // display captions black
        // Level 1 alone opens only the settings; a link alone opens Timing and blackens captions;
        // the statemachine and configuration panels need level 2 and a link.
        QTest::newRow("level0-unlinked") << 0 << 0 << false << false << false << false << false;
        QTest::newRow("level1-unlinked") << 1 << 0 << true << false << false << false << false;
        QTest::newRow("level0-linked") << 0 << 1 << false << true << false << false << true;
        QTest::newRow("level2-linked") << 2 << 1 << true << true << true << true << true;
        QTest::newRow("level3-linked") << 3 << 1 << true << true << true << true << true;
    }

    void homeGates()
    {
        QFETCH(int, level);
        QFETCH(int, verbindung);
        QFETCH(bool, einstellungen);
        QFETCH(bool, geraet);
        QFETCH(bool, statemachine);
        QFETCH(bool, konfiguration);
        QFETCH(bool, schwarz);
        form->Benutzerlevel = level;
        nurImDatensatz(verbindung);
        // DAVStart on, so the start checks below show that only the missing step keeps Start and
        // DAV off.
        form->DWUOptionen[TMainForm::DWUOptionIndex(6)] = true;
        bauen(62);
        TFrameDWUHome* h = FrameDWUHome.data();
        QVERIFY(h);
        QCOMPARE(form->AktivesGeraet, 3);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelHomeDWU"));
        QCOMPARE(h->PanelEinstellungen->Freigegeben(), einstellungen);
        QCOMPARE(h->PanelEinstellungen->SymbolSichtbar(), einstellungen);
        QCOMPARE(h->PanelTiming->Freigegeben(), geraet);
        // Start and wire cutting wait for a step that allows a start, even with DAVStart on.
        QVERIFY(!h->StartFrei);
        QVERIFY(!h->PanelStart->Freigegeben());
        QVERIFY(!h->PanelDAV->Freigegeben());
        QVERIFY(h->PanelBenutzerLogin->Freigegeben());
        QVERIFY(h->PanelVerbindenUSB->Freigegeben());
        QCOMPARE(h->PanelStatemachine->isEnabled(), statemachine);
        QCOMPARE(h->PanelKonfiguration->isEnabled(), konfiguration);
        // The status panel and LED follow the link, not the level.
        QCOMPARE(h->PanelStatus->isEnabled(), verbindung != 0);
        QCOMPARE(h->RSSVGImageLED->isVisibleTo(h), verbindung != 0);
        const QColor erwartet = schwarz ? QColor(Qt::black) : TKachel::FarbeGesperrt;
        for (QLabel* l : {h->LabelStatus, h->LabelStatemachine, h->LabelStatemachineWert, h->LabelKonfiguration,
                          h->LabelKonfiguration1})
            QCOMPARE(farbe(l), erwartet);
        for (QLabel* l : {h->LabelGut, h->LabelGutWert, h->LabelSchlecht, h->LabelSchlechtWert})
            QCOMPARE(l->isVisibleTo(h), verbindung != 0);
        QCOMPARE(h->LabelVerbindenUSB->text(), QStringLiteral("USB"));
    }

    void homeTrennenLeert_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::newRow("7 milling, part-filled") << 7;
        QTest::newRow("98 maintenance, full") << 98;
        QTest::newRow("53 wire cutter") << 53;
    }

    void homeTrennenLeert()
    {
        QFETCH(int, schritt);
        form->Benutzerlevel = 1;
        nurImDatensatz(1);
        bauen(62);
        TFrameDWUHome* h = FrameDWUHome.data();
        // Steps 50 to 97 use the DAV range: maximum 6, offset 50; all others use 23 and 0.
        const bool dav = schritt >= 50 && schritt <= 97;
        h->DWUSchrittAnzeigen(quint8(schritt), dav ? 6 : 23, dav ? 50 : 0, 2, 0);
        h->DWUStartFreigeben(false);
        h->DWUZaehlerAnzeigen(12, 3);
        QVERIFY(h->GaugeStatemachine->Progress() > 0);
        // The real disconnect path, not just the record field.
        form->DWUVerbinden(0); // the link's disconnect: grey lamp, then the refresh
        QCOMPARE(h->LampeAngezeigt(), TFrameDWUHome::Lampe::Grau);
        QVERIFY(h->LabelStatemachineWert->text().isEmpty());
        QVERIFY(h->LabelKonfiguration1->text().isEmpty());
        QVERIFY(!h->LabelGutWert->isVisibleTo(h));
        QVERIFY(!h->PanelStart->Freigegeben());
        QVERIFY(h->PanelVerbindenUSB->Freigegeben());
        // The gauge shows no step either: not one pixel of its bar colour is left.
        QCOMPARE(h->GaugeStatemachine->Progress(), 0);
        // Lets queued gauge updates run before the grab.
        QCoreApplication::processEvents();
        const QImage bild = h->GaugeStatemachine->grab().toImage();
        QVERIFY(!bild.isNull() && bild.width() > 0);
        int balken = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                balken += QColor(bild.pixel(x, y)) == TGauge::Balkenfarbe;
        QCOMPARE(balken, 0);
        // The next link's first step display fills it again.
        nurImDatensatz(1);
        // The refresh comes before the step display, as after a new link.
        h->DWUHomeAktualisieren();
        h->DWUSchrittAnzeigen(quint8(schritt), dav ? 6 : 23, dav ? 50 : 0, 2, 0);
        QVERIFY(h->GaugeStatemachine->Progress() > 0);
    }

    // A visit to the device selection disconnects the regulator there, which writes "not
    // connected" into the navigation bar; back on the station's home page the bar shows the
    // station's link again while it is up, and says nothing new while it is down.
    void homeVerbindungNachGeraeteauswahl()
    {
        TFrameNavigation* nav = form->FrameNavigation;
        // Port 3 so the status text can be checked for SeriellePorts::Anzeigename(3).
        form->DWUComPort = 3;
        form->DWUVerbindung = 1;
        // Page 0 is the device selection; going there and back repeats the visit.
        bauen(0);
        bauen(62);
        QVERIFY2(nav->LabelVerbindungsstatus->text().startsWith(Texte("LabelVerbunden")),
                 qPrintable(nav->LabelVerbindungsstatus->text()));
        QVERIFY(nav->LabelVerbindungsstatus->text().contains(SeriellePorts::Anzeigename(3)));
        QVERIFY(nav->RSSVGImageVerbunden->isVisibleTo(nav));
        form->DWUVerbindung = 0;
        bauen(0);
        bauen(62);
        QCOMPARE(nav->LabelVerbindungsstatus->text(), Texte("LabelNichtVerbunden"));
        QVERIFY(!nav->RSSVGImageVerbunden->isVisibleTo(nav));
        // Set back to 3, which later cases building page 62 expect.
        form->AktivesGeraet = 3;
    }

    // The decoder's calls after a STAMA reply: display with its range, then the start permission.
    void homeSchritt_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("timing");
        QTest::newRow("0-grundstellung") << 0 << 0 << 23 << 0 << Texte("LabelGrundstellung") << true << true;
        QTest::newRow("21-warten") << 0 << 21 << 23 << 21 << Texte("LabelWartenKeinStart") << false << true;
        QTest::newRow("98-wartung") << 0 << 98 << 23 << 23 << Texte("LabelWartung") << false << false;
        // 53 gives position 53 − 50 = 3 on a gauge of 6; 60 would be 10 and is held at 6 while
        // 53's text stays.
        QTest::newRow("53-dav") << 0 << 53 << 6 << 3 << Texte("LabelDAVGeschlossen") << false << true;
        QTest::newRow("60-text-kept") << 53 << 60 << 6 << 6 << Texte("LabelDAVGeschlossen") << false << true;
        // 30 is held at 23, and the milling text of step 7 stays.
        QTest::newRow("30-after-7") << 7 << 30 << 23 << 23 << Texte("LabelFraesen") << false << true;
        // 99 allows a start like 0 and shows the home-position text.
        QTest::newRow("99-free") << 0 << 99 << 23 << 23 << Texte("LabelGrundstellung") << true << true;
        QTest::newRow("2-spanner") << 0 << 2 << 23 << 2 << Texte("LabelSpannerSchiessen") << false << true;
        QTest::newRow("19-spanner-auf") << 0 << 19 << 23 << 19 << Texte("LabelSpannerOeffnen") << false << true;
    }

    void homeSchritt()
    {
        QFETCH(int, vorher);
        QFETCH(int, schritt);
        QFETCH(int, maximum);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(bool, start);
        QFETCH(bool, timing);
        form->Benutzerlevel = 1;
        nurImDatensatz(1);
        form->DWUOptionen[TMainForm::DWUOptionIndex(6)] = true;
        bauen(62);
        TFrameDWUHome* h = FrameDWUHome.data();
        // Mirrors the decoder: the display with its range first, then the start permission, true
        // for step 0 or from 99.
        auto stama = [h](int s) {
            const bool dav = s >= 50 && s <= 97;
            h->DWUSchrittAnzeigen(quint8(s), dav ? 6 : 23, dav ? 50 : 0, 1, 0);
            h->DWUStartFreigeben(s == 0 || s >= 99);
        };
        // The earlier step first, for the rows whose text carries over.
        stama(vorher);
        stama(schritt);
        QCOMPARE(h->GaugeStatemachine->Maximum(), maximum);
        QCOMPARE(h->GaugeStatemachine->Progress(), position);
        QCOMPARE(h->LabelStatemachineWert->text(), text);
        QCOMPARE(h->PanelStart->Freigegeben(), start);
        QCOMPARE(h->PanelDAV->Freigegeben(), start);
        QCOMPARE(h->StartFrei, start);
        QCOMPARE(h->PanelTiming->Freigegeben(), timing);
        // Only step 98 disables the configuration panel and greys its caption.
        QCOMPARE(h->PanelKonfiguration->isEnabled(), schritt != 98);
        QCOMPARE(farbe(h->LabelKonfiguration), schritt != 98 ? QColor(Qt::black) : TKachel::FarbeGesperrt);
    }

    void homeLampe_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("lampe");
        QTest::addColumn<bool>("blinkt");
        // Status 0 to 4 select the lamp; only 1 blinks, starting on green.
        QTest::newRow("0-green") << 0 << int(TFrameDWUHome::Lampe::Gruen) << false;
        QTest::newRow("1-blink") << 1 << int(TFrameDWUHome::Lampe::Gruen) << true;
        QTest::newRow("2-yellow") << 2 << int(TFrameDWUHome::Lampe::Gelb) << false;
        QTest::newRow("3-red") << 3 << int(TFrameDWUHome::Lampe::Rot) << false;
        QTest::newRow("4-grey") << 4 << int(TFrameDWUHome::Lampe::Grau) << false;
    }

    void homeLampe()
    {
        QFETCH(int, status);
        QFETCH(int, lampe);
        QFETCH(bool, blinkt);
        nurImDatensatz(1);
        bauen(62);
        TFrameDWUHome* h = FrameDWUHome.data();
        h->DWUSchrittAnzeigen(0, 23, 0, 1, quint8(status));
        QCOMPARE(int(h->LampeAngezeigt()), lampe);
        QCOMPARE(h->TimerLED.isActive(), blinkt);
    }

    void homeBlinken()
    {
        nurImDatensatz(1);
        bauen(62);
        TFrameDWUHome* h = FrameDWUHome.data();
        // DWULedSetzen(4) shows green; one tick of the blink timer switches to red.
        h->DWULedSetzen(4);
        QCOMPARE(h->LampeAngezeigt(), TFrameDWUHome::Lampe::Gruen);
        h->TimerLEDTimer();
        QCOMPARE(h->LampeAngezeigt(), TFrameDWUHome::Lampe::Rot);
        // A second status 1 does not restart the blink: the lamp keeps its phase.
        h->DWUSchrittAnzeigen(0, 23, 0, 1, 1);
        QCOMPARE(h->LampeAngezeigt(), TFrameDWUHome::Lampe::Rot);
        QVERIFY(h->TimerLED.isActive());
        QCOMPARE(h->TimerLED.interval(), 500);
        QCOMPARE(h->TimerLED.timerType(), Qt::PreciseTimer);
        // The 500 ms timer must bring green back on its own; 10 s allows for a loaded machine.
        QTRY_COMPARE_WITH_TIMEOUT(h->LampeAngezeigt(), TFrameDWUHome::Lampe::Gruen, 10000);
        h->DWULedSetzen(7); // above 4: nothing
        QVERIFY(h->TimerLED.isActive());
        // A fixed lamp stops the blinking and shows yellow.
        h->DWULedSetzen(2);
        QVERIFY(!h->TimerLED.isActive());
        QCOMPARE(h->LampeAngezeigt(), TFrameDWUHome::Lampe::Gelb);
    }

    void homeZyklenUndZaehler()
    {
        form->Benutzerlevel = 1;
        nurImDatensatz(1);
        bauen(62);
        TFrameDWUHome* h = FrameDWUHome.data();
        QCOMPARE(h->LabelGutWert->text(), QStringLiteral("0"));
        h->DWUSchrittAnzeigen(0, 23, 0, 2, 0);
        // Cycles 2 and 3 both show the two-cleanings text; 1 shows the single one.
        QCOMPARE(h->LabelKonfiguration1->text(), Texte("Label2Reinigen"));
        h->DWUSchrittAnzeigen(0, 23, 0, 3, 0);
        QCOMPARE(h->LabelKonfiguration1->text(), Texte("Label2Reinigen"));
        h->DWUSchrittAnzeigen(0, 23, 0, 1, 0);
        QCOMPARE(h->LabelKonfiguration1->text(), Texte("Label1Reinigen"));
        QVERIFY(h->LabelKonfiguration2->text().isEmpty());
        // The largest quint32, shown in full and without group separators despite the German
        // locale.
        h->DWUZaehlerAnzeigen(4294967295u, 5);
        QCOMPARE(h->LabelGutWert->text(), QStringLiteral("4294967295"));
        QCOMPARE(h->LabelSchlechtWert->text(), QStringLiteral("5"));
    }

    // The DAV tile: enabled only while the start is allowed and DAVStart is on, whichever of the
    // two replies (STAMA, RINI 6) came last, so a poll pass that brings both does not flip it.
    void homeDrahtschneiden_data()
    {
        QTest::addColumn<bool>("startFrei");
        QTest::addColumn<bool>("davStart");
        QTest::newRow("free-on") << true << true;
        QTest::newRow("free-off") << true << false;
        QTest::newRow("locked-on") << false << true;
        QTest::newRow("locked-off") << false << false;
    }

    void homeDrahtschneiden()
    {
        QFETCH(bool, startFrei);
        QFETCH(bool, davStart);
        nurImDatensatz(1);
        bauen(62);
        TFrameDWUHome* h = FrameDWUHome.data();
        // Stored first, as the decoder does before it calls the page.
        form->DWUOptionen[TMainForm::DWUOptionIndex(6)] = davStart;
        h->DWUStartFreigeben(startFrei);
        QCOMPARE(h->PanelDAV->Freigegeben(), startFrei && davStart);
        // The poll's order: RINI 6, then STAMA, pass after pass.
        for (int durchgang = 0; durchgang < 3; ++durchgang) {
            h->DWUDrahtschneidenVerfuegbar(davStart);
            QCOMPARE(h->PanelDAV->Freigegeben(), startFrei && davStart);
            h->DWUStartFreigeben(startFrei);
            QCOMPARE(h->PanelDAV->Freigegeben(), startFrei && davStart);
            QCOMPARE(h->PanelStart->Freigegeben(), startFrei);
        }
        // Gone with the link.
        form->DWUVerbindung = 0;
        h->DWUStartFreigeben(startFrei);
        QVERIFY(!h->PanelDAV->Freigegeben());
    }

    // Level 0 connected: the refresh disables the configuration, the first step display enables it.
    void homeKonfigurationLevel0()
    {
        nurImDatensatz(1);
        bauen(62);
        TFrameDWUHome* h = FrameDWUHome.data();
        // Level 0 from init.
        QVERIFY(!h->PanelKonfiguration->isEnabled());
        h->DWUSchrittAnzeigen(0, 23, 0, 1, 0);
        QVERIFY(h->PanelKonfiguration->isEnabled());
    }

    // ---- tiles and their codes ----

    void kachelCodes_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("kachel");
        // index is the tile's hover index; code is the command code its release sends.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        QTest::newRow("62-start") << 62 << "Start" << 4 << 222;
        QTest::newRow("62-timing") << 62 << "Timing" << 5 << 223;
        QTest::newRow("62-dav") << 62 << "DAV" << 7 << 224;
        QTest::newRow("62-login") << 62 << "BenutzerLogin" << 8 << 225;
        QTest::newRow("62-settings") << 62 << "Einstellungen" << 9 << 226;
        QTest::newRow("62-usb") << 62 << "VerbindenUSB" << 10 << 227;
        QTest::newRow("63-fraeszeit") << 63 << "Fraeszeit" << 3 << 228;
        QTest::newRow("63-pausenzeit") << 63 << "Pausenzeit" << 2 << 229;
        QTest::newRow("63-startdelay") << 63 << "DAVStartdelay" << 4 << 230;
        QTest::newRow("64-software") << 64 << "Software" << 2 << 232;
        QTest::newRow("64-dwu") << 64 << "DWU" << 3 << 233;
        QTest::newRow("65-sprache") << 65 << "Sprache" << 2 << 246;
        QTest::newRow("65-verbindung") << 65 << "Verbindung" << 3 << 247;
        QTest::newRow("67-reinigungen") << 67 << "Reinigungen" << 3 << 234;
        QTest::newRow("67-timing") << 67 << "Timing" << 4 << 237;
        QTest::newRow("67-wartung") << 67 << "Wartung" << 2 << 236;
        QTest::newRow("67-endschalter") << 67 << "Endschalter" << 5 << 235;
        const char* const optionen[] = {"HubUnten", "SpannenOffen", "SpannenZu", "HubOben",
                                        "Drehkontrolle", "DAVStart", "DAVZu", "DAVOffen"};
        // Option k sits at hover index k + 1 with code 237 + k, e.g. DAVStart, k = 6: index 7,
        // code 243.
        for (int k = 1; k <= 8; ++k)
            QTest::newRow(qPrintable(QStringLiteral("69-%1").arg(QLatin1String(optionen[k - 1]))))
                << 69 << QString::fromLatin1(optionen[k - 1]) << k + 1 << 237 + k;
        // Direct tiles send no code.
        QTest::newRow("68-wartung") << 68 << "Wartung" << 2 << int(TKachel::KeinBefehl);
        QTest::newRow("68-fehler") << 68 << "Fehler" << 8 << int(TKachel::KeinBefehl);
        QTest::newRow("66-hoch") << 66 << "COMHoch" << 3 << int(TKachel::KeinBefehl);
        QTest::newRow("66-runter") << 66 << "COMRunter" << 4 << int(TKachel::KeinBefehl);
    }

    void kachelCodes()
    {
        QFETCH(int, seite);
        QFETCH(QString, kachel);
        QFETCH(int, index);
        QFETCH(int, code);
        // The port page gets an empty list from the search hook instead of scanning real ports.
        TFrameDWUVerbindung::PortsSuchen = [] { return QList<int>{}; };
        // Level 3 enables every tile that a level can enable.
        form->Benutzerlevel = 3;
        nurImDatensatz(1);
        bauen(seite);
        QCOMPARE(form->AktuelleSeite, seite);
        TSeitenFrame* frame = seitenFrame(seite);
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        TKachel* k = frame->Kachel(kachel);
        QVERIFY(k);
        QCOMPARE(k->HoverIndex(), index);
        QCOMPARE(k->Befehlscode(), code);
        // The hover lights exactly this tile.
        if (k->Freigegeben()) {
            frame->Markieren(index);
            QCOMPARE(frame->BeleuchteteKachel(), k);
            frame->Markieren(0);
            QVERIFY(!frame->BeleuchteteKachel());
        }
        form->DWUVerbindung = 0;
    }

    // A release goes through the dispatcher to the command handler: the page changes.
    void kachelSeitenwechsel_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("kachel");
        QTest::addColumn<int>("ziel");
        QTest::newRow("home-timing") << 62 << "Timing" << 63;
        QTest::newRow("home-settings") << 62 << "Einstellungen" << 64;
        QTest::newRow("settings-software") << 64 << "Software" << 65;
        QTest::newRow("settings-dwu") << 64 << "DWU" << 67;
        QTest::newRow("device-timing") << 67 << "Timing" << 63;
        QTest::newRow("device-wartung") << 67 << "Wartung" << 68;
        QTest::newRow("device-endschalter") << 67 << "Endschalter" << 69;
    }

    void kachelSeitenwechsel()
    {
        QFETCH(int, seite);
        QFETCH(QString, kachel);
        QFETCH(int, ziel);
        // Level 2 is the lowest that enables Wartung on page 67, per menueGates.
        form->Benutzerlevel = 2;
        nurImDatensatz(1);
        bauen(seite);
        QCOMPARE(form->AktuelleSeite, seite);
        TSeitenFrame* frame = seitenFrame(seite);
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        loslassen(frame->Kachel(kachel));
        QCOMPARE(form->AktuelleSeite, ziel);
        // The page change may leave the menu timer running; stopped so it cannot act in the next
        // case.
        form->TimerMenu.stop();
        form->DWUVerbindung = 0;
    }

    // A station page's tile and a navigation tile are never lit together.
    void hoverUeberSeiten()
    {
        form->Benutzerlevel = 1;
        bauen(64);
        TFrameDWUEinstellungen* e = FrameDWUEinstellungen.data();
        e->Markieren(2);
        QVERIFY(e->PanelSoftware->Beleuchtet());
        TSeitenFrame* nav = form->FrameNavigation;
        // Lights the navigation's first tile, which must put out the station page's tile.
        nav->Markieren(nav->Kacheln().first()->HoverIndex());
        QVERIFY(!e->BeleuchteteKachel());
        e->Markieren(2);
        QVERIFY(!nav->BeleuchteteKachel());
        // An empty name clears every lit tile.
        form->HoverAufheben(QString());
        QVERIFY(!e->BeleuchteteKachel());
    }

    // ---- timing page ----

    void timingGates_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("option6");
        QTest::newRow("level0-off") << 0 << false;
        QTest::newRow("level0-on") << 0 << true;
        QTest::newRow("level1-off") << 1 << false;
        QTest::newRow("level2-on") << 2 << true;
    }

    void timingGates()
    {
        QFETCH(int, level);
        QFETCH(bool, option6);
        form->Benutzerlevel = level;
        bauen(63);
        TFrameDWUTiming* t = FrameDWUTiming.data();
        QVERIFY(t);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelTiming"));
        // Before the first option reply: filler look, usable from level 1 all the same.
        QVERIFY(t->PanelDAVStartdelay->Verborgen());
        QCOMPARE(t->PanelDAVStartdelay->Bedienbar(), level > 0);
        QCOMPARE(t->LabelFraeszeitWert->text(), QStringLiteral("0 ms"));

        // The option reply decides the delay tile's look and use from here on.
        t->DWUStartverzoegerungVerfuegbar(option6);
        QCOMPARE(t->StartverzoegerungAktiv, option6);
        QCOMPARE(t->PanelDAVStartdelay->Verborgen(), !option6);
        QCOMPARE(t->LabelDAVStartdelayWert->isVisibleTo(t), option6);
        QCOMPARE(t->PanelDAVStartdelay->Bedienbar(), option6 && level > 0);
        QCOMPARE(t->PanelDAVStartdelay->Hintergrund(), option6 ? TKachel::FarbeRuhe : TKachel::FarbeFueller);
        QCOMPARE(t->PanelFraeszeit->Bedienbar(), level > 0);
        QCOMPARE(t->PanelPausenzeit->Bedienbar(), level > 0);
        // The timeout tile is never enabled; it stays a filler.
        QVERIFY(!t->KachelHubtimeout->isEnabled());
        // The empty tiles look like the fillers of every other page, not like tiles to tap.
        QCOMPARE(t->KachelHubtimeout->Hintergrund(), TKachel::FarbeFueller);
        for (QWidget* fueller : {t->Panel11, t->Panel16})
            QCOMPARE(fueller->palette().color(QPalette::Window), TKachel::FarbeFueller);
        // Level 0 keeps the values readable in black.
        QCOMPARE(farbe(t->PanelFraeszeit->LabelBeschriftung()), QColor(Qt::black));
        QCOMPARE(farbe(t->LabelFraeszeitWert), QColor(Qt::black));

        // Hover indices as in kachelCodes: 3 milling time, 4 start delay; 1 matches no tile.
        t->Markieren(3);
        QCOMPARE(t->PanelFraeszeit->Beleuchtet(), level > 0);
        t->Markieren(4);
        QCOMPARE(t->PanelDAVStartdelay->Beleuchtet(), option6 && level > 0);
        t->Markieren(1);
        QVERIFY(!t->BeleuchteteKachel());
    }

    void timingWerte()
    {
        bauen(63);
        TFrameDWUTiming* t = FrameDWUTiming.data();
        // Each value is shown with the " ms" suffix.
        t->DWUZeitenAnzeigen(12, 250, 5000, 4000);
        QCOMPARE(t->LabelFraeszeitWert->text(), QStringLiteral("12 ms"));
        QCOMPARE(t->LabelPausenzeitWert->text(), QStringLiteral("250 ms"));
        QCOMPARE(t->LabelDAVStartdelayWert->text(), QStringLiteral("5000 ms"));
        // 12 -> 1: "12 ms" does not begin with "1 ", so the label is rewritten.
        t->DWUZeitenAnzeigen(1, 250, 5000, 0);
        QCOMPARE(t->LabelFraeszeitWert->text(), QStringLiteral("1 ms"));
        // An unchanged value leaves the label alone (a marker text proves it is not rewritten).
        t->LabelPausenzeitWert->setText(QStringLiteral("250 Markierung"));
        t->DWUZeitenAnzeigen(1, 250, 5000, 0);
        QCOMPARE(t->LabelPausenzeitWert->text(), QStringLiteral("250 Markierung"));
    }

    // ---- menus ----

    void menueGates_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("verbindung");
        QTest::addColumn<QString>("kachel");
        QTest::addColumn<bool>("frei");
        QTest::addColumn<bool>("fueller");
        QTest::newRow("64-unlinked-dwu") << 64 << 3 << 0 << "DWU" << false << false;
        // The DWU tile follows the link, not the level: level 3 unlinked is locked, level 0 linked
        // is free.
        QTest::newRow("64-linked-dwu") << 64 << 0 << 1 << "DWU" << true << false;
        QTest::newRow("64-unlinked-software") << 64 << 0 << 0 << "Software" << true << false;
        QTest::newRow("65-unlinked-verbindung") << 65 << 0 << 0 << "Verbindung" << true << false;
        QTest::newRow("65-linked-verbindung") << 65 << 0 << 1 << "Verbindung" << true << false;
        QTest::newRow("67-level1-wartung") << 67 << 1 << 1 << "Wartung" << false << false;
        // At level 1 the end-switch tile is a filler, while Wartung stays a tile that is locked.
        QTest::newRow("67-level1-endschalter") << 67 << 1 << 1 << "Endschalter" << false << true;
        QTest::newRow("67-level1-reinigungen") << 67 << 1 << 1 << "Reinigungen" << true << false;
        QTest::newRow("67-level0-timing") << 67 << 0 << 1 << "Timing" << true << false;
        QTest::newRow("67-level2-wartung") << 67 << 2 << 1 << "Wartung" << true << false;
        QTest::newRow("67-level3-endschalter") << 67 << 3 << 1 << "Endschalter" << true << false;
    }

    void menueGates()
    {
        QFETCH(int, seite);
        QFETCH(int, level);
        QFETCH(int, verbindung);
        QFETCH(QString, kachel);
        QFETCH(bool, frei);
        QFETCH(bool, fueller);
        form->Benutzerlevel = level;
        nurImDatensatz(verbindung);
        bauen(seite);
        TSeitenFrame* frame = seite == 64 ? static_cast<TSeitenFrame*>(FrameDWUEinstellungen.data())
                              : seite == 65 ? static_cast<TSeitenFrame*>(FrameDWUEinstellungenSoftware.data())
                                            : static_cast<TSeitenFrame*>(FrameDWUEinstellungenDWU.data());
        QVERIFY(frame);
        TKachel* k = frame->Kachel(kachel);
        QCOMPARE(k->Freigegeben(), frei);
        QCOMPARE(k->isEnabled(), frei);
        QCOMPARE(k->SymbolSichtbar(), frei);
        QCOMPARE(k->Verborgen(), fueller);
        QCOMPARE(k->Hintergrund(), fueller ? TKachel::FarbeFueller : TKachel::FarbeRuhe);
        // Only a locked tile that is not a filler shows its caption in the locked colour.
        if (!frei && !fueller)
            QCOMPARE(farbe(k->LabelBeschriftung()), TKachel::FarbeGesperrt);
        frame->Markieren(k->HoverIndex());
        // Hovering lights the tile only when it is enabled.
        QCOMPARE(k->Beleuchtet(), frei);
        form->DWUVerbindung = 0;
    }

    // ---- option page ----

    void optionen()
    {
        bauen(69);
        TFrameDWUEinstellungenEndschalter* o = FrameDWUEinstellungenEndschalter.data();
        QVERIFY(o);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelEinstellungenDWUEndschalter"));
        for (int k = 1; k <= 8; ++k) {
            // Before any option reply no icon is set, yet every option tile is usable.
            QVERIFY(o->Option(k)->Symbol().isEmpty());
            QVERIFY(o->Option(k)->Freigegeben());
        }
        // All options off first, so only 1 and 6 are set below.
        for (bool& b : form->DWUOptionen)
            b = false;
        form->DWUOptionen[TMainForm::DWUOptionIndex(1)] = true; // HubUnten
        form->DWUOptionen[TMainForm::DWUOptionIndex(6)] = true; // DAVStart
        o->DWUOptionenAnzeigen();
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(o->Option(k)->Symbol(), (k == 1 || k == 6) ? TFrameDWUEinstellungenEndschalter::RSSVGDocumentJa
                                                                 : TFrameDWUEinstellungenEndschalter::RSSVGDocumentNein);
        QCOMPARE(o->PanelHubUnten->Beschriftung(), QStringLiteral("Hub Unten"));
        // Cleared again, so later cases start with no option on.
        for (bool& b : form->DWUOptionen)
            b = false;
    }

    // ---- connection page ----

    void verbindung_data()
    {
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("danach");
        // Stored port 7 is found in row 1; a missing port 5 falls back to row 0 and the form
        // stores its port 3; no ports leave one placeholder row and port 0.
        QTest::newRow("stored-found") << QList<int>{3, 7} << 7 << 1 << 7;
        QTest::newRow("stored-missing") << QList<int>{3, 7} << 5 << 0 << 3;
        QTest::newRow("none") << QList<int>{} << 5 << 0 << 0;
        QTest::newRow("three-digits") << QList<int>{12, 255} << 255 << 1 << 255;
    }

    void verbindung()
    {
        QFETCH(QList<int>, ports);
        QFETCH(int, gespeichert);
        QFETCH(int, zeile);
        QFETCH(int, danach);
        TFrameDWUVerbindung::PortsSuchen = [ports] { return ports; };
        form->DWUComPort = gespeichert;
        bauen(66);
        TFrameDWUVerbindung* v = FrameDWUVerbindung.data();
        QVERIFY(v);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelVerbindung"));
        // At least one row, the placeholder, even with no port.
        QCOMPARE(v->StringGridCOMPorts->Zeilenanzahl(), qMax(1, int(ports.size())));
        QCOMPARE(v->StringGridCOMPorts->AktuelleZeile(), zeile);
        QCOMPARE(form->DWUComPort, danach);
        if (ports.isEmpty())
            QCOMPARE(v->StringGridCOMPorts->Zeilentext(0), Texte("LabelKeiner"));
        QVERIFY(!v->LabelScan->isVisibleTo(v));

        // Up at the first row and down at the last change nothing; the others move and store.
        loslassen(v->PanelCOMHoch);
        if (zeile == 0)
            QCOMPARE(form->DWUComPort, danach);
        // Two steps down reach the last row from row 0 or 1.
        loslassen(v->PanelCOMRunter);
        loslassen(v->PanelCOMRunter);
        if (ports.size() >= 2) {
            QCOMPARE(v->StringGridCOMPorts->AktuelleZeile(), int(ports.size()) - 1);
            QCOMPARE(form->DWUComPort, ports.last());
            loslassen(v->PanelCOMHoch);
            // One step up stores the second-to-last port.
            QCOMPARE(form->DWUComPort, ports.at(ports.size() - 2));
        } else {
            QCOMPARE(v->StringGridCOMPorts->AktuelleZeile(), 0);
            // Only the empty list gets here: its placeholder row stores no port, so DWUComPort
            // stays 0.
            QCOMPARE(form->DWUComPort, 0);
        }
        form->DWUComPort = 0;
    }

    // A port whose device name is far too long for one line: the row shows all of it, broken only
    // after a "_" or "-", in the list's one size, and grows by the lines it takes.
    void verbindungLangerName()
    {
        const QString lang = QStringLiteral("usb-Kelmor_Tuvask_DWU_Station_A5043K7Q-if00-port0");
        // Port 3's device path comes from this variable, so row 0 shows the long by-id path.
        qputenv("KTS_PORT_3", QByteArray("serial/by-id/") + lang.toLatin1());
        // Unsets the variable and port even when a check fails half-way.
        const auto aufraeumen = qScopeGuard([this] {
            qunsetenv("KTS_PORT_3");
            form->DWUComPort = 0;
        });
        TFrameDWUVerbindung::PortsSuchen = [] { return QList<int>{3, 49}; };
        // Stored port 49 selects row 1.
        form->DWUComPort = 49;
        bauen(66);
        QVERIFY(FrameDWUVerbindung);
        TPortliste* liste = FrameDWUVerbindung->StringGridCOMPorts;
        QCOMPARE(liste->Zeilenanzahl(), 2);
        QCOMPARE(liste->Zeilentext(0), QStringLiteral("serial/by-id/") + lang);
        QCOMPARE(liste->AktuelleZeile(), 1);

        // The shown text drops the "serial/by-id/" prefix.
        QCOMPARE(liste->Zeilenanzeige(0), lang);
        const QStringList zeilen = liste->Zeilenumbruch(0);
        QVERIFY2(zeilen.size() > 1, qPrintable(zeilen.join(QLatin1Char('|'))));
        // Joined again the lines give the name back, so breaking neither adds nor drops
        // characters.
        QCOMPARE(zeilen.join(QString()), lang);
        const QFontMetrics fm(liste->Listenschrift());
        for (int i = 0; i < zeilen.size(); ++i) {
            QVERIFY(TPortliste::Zeilenbreite(fm, zeilen.at(i)) <= liste->Spaltenbreite());
            if (i + 1 < zeilen.size())
                QVERIFY2(zeilen.at(i).endsWith(QLatin1Char('_')) || zeilen.at(i).endsWith(QLatin1Char('-')),
                         qPrintable(zeilen.at(i)));
        }
        // Base row height plus one line spacing per extra line, e.g. 3 lines, height 30 and
        // spacing 17 give 30 + 2 × 17 = 64.
        QCOMPARE(liste->Zeilenhoehe(0), liste->Zeilenhoehe() + int(zeilen.size() - 1) * fm.lineSpacing());
        QCOMPARE(liste->Listenschrift(), liste->font());
        QCOMPARE(liste->Zeilenumbruch(1), QStringList{QStringLiteral("ttyUSB0")});

        // Drawn: the long name's ink (black on grey) fills its lines and stops at its row; the
        // short one (white on the accent colour) follows below in the same size.
        const int zh = liste->Zeilenhoehe();
        const int h0 = liste->Zeilenhoehe(0);
        // Tall enough for the long row and two short ones, so the area below both rows is in the
        // image.
        liste->resize(liste->width(), qMax(liste->height(), h0 + 2 * zh));
        const QImage bild = liste->grab().toImage();
        const int breite = liste->Spaltenbreite();
        // Gray below 90 counts as black text, above 230 as white text.
        const auto dunkel = [](QColor c) { return qGray(c.rgb()) < 90; };
        const auto hell = [](QColor c) { return qGray(c.rgb()) > 230; };
        const auto lange = Tinte(bild, 0, h0, breite, dunkel);
        const auto kurze = Tinte(bild, h0, zh, breite, hell);
        QVERIFY(lange.first >= 0 && kurze.first >= 0);
        // Ink taller than (lines − 1) spacings shows the text really spans several lines.
        QVERIFY2(lange.second - lange.first + 1 > (int(zeilen.size()) - 1) * fm.lineSpacing(),
                 qPrintable(QStringLiteral("%1..%2").arg(lange.first).arg(lange.second)));
        // No dark pixel below the second row.
        QCOMPARE(Tinte(bild, h0 + zh, bild.height() - h0 - zh, breite, dunkel).first, -1);
    }

    // ---- maintenance page, with the station simulator ----

    void wartung_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QStringList>("erwartet");
        // Step 0 brings only the step request; step 98 also switches maintenance on and sets all
        // six outputs off.
        QTest::newRow("step0-only-stama") << 0 << QStringList{QStringLiteral("STAMA")};
        QTest::newRow("step98-takes-over")
            << 98
            << QStringList{QStringLiteral("STAMA"),     QStringLiteral("MAINT 01"),  QStringLiteral("OUT 01 00"),
                           QStringLiteral("OUT 02 00"), QStringLiteral("OUT 03 00"), QStringLiteral("OUT 04 00"),
                           QStringLiteral("OUT 05 00"), QStringLiteral("OUT 06 00")};
    }

    void wartung()
    {
        QFETCH(int, schritt);
        QFETCH(QStringList, erwartet);
        DwuSimulator sim;
        QString pty;
        QVERIFY(sim.startePty(&pty));
        // Port 9 is opened on the simulator's pseudo-terminal.
        qputenv("KTS_PORT_9", pty.toLocal8Bit());
        // The step is set before connecting, so the first STAMA reply reports it.
        sim.zustand().schritt = quint8(schritt);
        form->Benutzerlevel = 2;
        form->DWUComPort = 9;
        form->DWUVerbinden(1);
        QCOMPARE(form->DWUVerbindung, 1);
        form->DWUAbfrage->stoppen(); // only the page's own traffic
        // The frames are counted: a reply late on a loaded machine must bring no resent copy.
        const int zeitlimit = form->DWUAnfragen->zeitlimitMs();
        form->DWUAnfragen->setZeitlimitMs(60000);
        // The time limit is restored even when a check fails.
        const auto zurueck = qScopeGuard([&] { form->DWUAnfragen->setZeitlimitMs(zeitlimit); });
        // Connect traffic is dropped; only the page's requests are compared.
        sim.protokollLeeren();

        bauen(68);
        TFrameDWUEinstellungenWartung* w = FrameDWUEinstellungenWartung.data();
        QVERIFY(w);
        QCOMPARE(sim.protokoll(), erwartet);
        QCOMPARE(w->Wartungsmodus, schritt == 98);
        QCOMPARE(w->PanelWartung->Symbol(), schritt == 98 ? TFrameDWUEinstellungenWartung::RSSVGDocumentJa
                                                         : TFrameDWUEinstellungenWartung::RSSVGDocumentNein);
        // Outputs are usable only in maintenance mode and all start with the cross icon.
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(w->Ausgang(n)->Freigegeben(), schritt == 98);
            QCOMPARE(w->Ausgang(n)->Symbol(), TFrameDWUEinstellungenWartung::RSSVGDocumentNein);
        }
        sim.protokollLeeren();

        if (schritt != 98) {
            // Tapping a disabled output does nothing; Wartung twice: on, all off; all off, off.
            loslassen(w->PanelMotor);
            QVERIFY(DWUTest::Ruhig(form));
            QVERIFY(sim.protokoll().isEmpty());
            loslassen(w->PanelWartung);
            QVERIFY(w->Wartungsmodus);
            QVERIFY(DWUTest::Ruhig(form));
            QCOMPARE(sim.protokoll().value(0), QStringLiteral("MAINT 01"));
            // Seven lines: MAINT 01 first, then the same output lines as when the page opens at
            // step 98.
            QCOMPARE(sim.protokoll().size(), 7);
            sim.protokollLeeren();
        }
        // Motor in maintenance mode: on, then off.
        loslassen(w->PanelMotor);
        QVERIFY(DWUTest::Ruhig(form));
        // The motor is output 4, kept in Ausgaenge[3] (zero-based).
        QCOMPARE(sim.protokoll(), QStringList{QStringLiteral("OUT 04 01")});
        QVERIFY(w->Ausgaenge[3]);
        QCOMPARE(w->PanelMotor->Symbol(), TFrameDWUEinstellungenWartung::RSSVGDocumentJa);
        loslassen(w->PanelMotor);
        QVERIFY(DWUTest::Ruhig(form));
        // The second line, after the switch-on.
        QCOMPARE(sim.protokoll().value(1), QStringLiteral("OUT 04 00"));
        // The clamp is left on so the switch-off below must also turn it off.
        loslassen(w->PanelSpannen);
        QVERIFY(DWUTest::Ruhig(form));
        sim.protokollLeeren();

        // Off: every output off first, maintenance last; every icon back to a cross.
        loslassen(w->PanelWartung);
        QVERIFY(DWUTest::Ruhig(form));
        QCOMPARE(sim.protokoll(),
                 (QStringList{QStringLiteral("OUT 01 00"), QStringLiteral("OUT 02 00"), QStringLiteral("OUT 03 00"),
                              QStringLiteral("OUT 04 00"), QStringLiteral("OUT 05 00"), QStringLiteral("OUT 06 00"),
                              QStringLiteral("MAINT 00")}));
        QVERIFY(!w->Wartungsmodus);
        for (int n = 1; n <= 6; ++n) {
            QVERIFY(!w->Ausgang(n)->Freigegeben());
            QCOMPARE(w->Ausgang(n)->Symbol(), TFrameDWUEinstellungenWartung::RSSVGDocumentNein);
        }

        // Disconnected here as well; cleanup repeats it only if a check failed before this.
        form->DWUVerbinden(0);
        qunsetenv("KTS_PORT_9");
        form->DWUComPort = 0;
    }

    // The pages with the real link and the station simulator: the USB tile connects, the poll of
    // each page fills its displays through the reply decoder, an option tile toggles the station.
    void ende2ende()
    {
        DwuSimulator sim;
        QString pty;
        QVERIFY(sim.startePty(&pty));
        qputenv("KTS_PORT_9", pty.toLocal8Bit());
        // Status 0 gives the green lamp, option 6 allows DAV, two cycles give the two-cleanings
        // text.
        sim.zustand().status = 0;
        sim.zustand().optionen[6] = true;
        sim.zustand().reinigungszyklen = 2;
        form->Benutzerlevel = 2;
        form->DWUComPort = 9;
        bauen(62);
        TFrameDWUHome* h = FrameDWUHome.data();
        loslassen(h->PanelVerbindenUSB);
        QCOMPARE(form->DWUVerbindung, 1);
        // 1234 is the simulator's own good count, not set in this case.
        QTRY_COMPARE(h->LabelGutWert->text(), QStringLiteral("1234"));
        QTRY_COMPARE(h->LabelStatemachineWert->text(), Texte("LabelGrundstellung"));
        QTRY_COMPARE(h->LabelKonfiguration1->text(), Texte("Label2Reinigen"));
        QCOMPARE(h->LampeAngezeigt(), TFrameDWUHome::Lampe::Gruen);
        QTRY_VERIFY(h->PanelStart->Freigegeben());
        QTRY_VERIFY(h->PanelDAV->Freigegeben());

        form->TimerDoppelklick.stop();
        loslassen(h->PanelTiming);
        QTRY_VERIFY(FrameDWUTiming);
        TFrameDWUTiming* t = FrameDWUTiming.data();
        QTRY_COMPARE(t->LabelFraeszeitWert->text(), QStringLiteral("1500 ms"));
        QTRY_COMPARE(t->LabelDAVStartdelayWert->text(), QStringLiteral("200 ms"));
        QTRY_VERIFY(t->StartverzoegerungAktiv);
        QVERIFY(t->PanelDAVStartdelay->Bedienbar());

        form->TimerDoppelklick.stop();
        // Changed directly, without a tile.
        form->SeiteWechseln(69);
        QTRY_VERIFY(FrameDWUEinstellungenEndschalter);
        TFrameDWUEinstellungenEndschalter* o = FrameDWUEinstellungenEndschalter.data();
        // Each icon comes with its own option's reply.
        QTRY_COMPARE_WITH_TIMEOUT(o->PanelDAVStart->Symbol(), TFrameDWUEinstellungenEndschalter::RSSVGDocumentJa, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(o->PanelHubUnten->Symbol(), TFrameDWUEinstellungenEndschalter::RSSVGDocumentJa, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(o->PanelSpannenOffen->Symbol(), TFrameDWUEinstellungenEndschalter::RSSVGDocumentNein,
                                  20000);
        // DAV Start released: the station gets the inverted option, the icon follows its answer.
        form->TimerDoppelklick.stop();
        loslassen(o->PanelDAVStart);
        QTRY_VERIFY(sim.protokoll().contains(QStringLiteral("INI 06 00")));
        QTRY_COMPARE(o->PanelDAVStart->Symbol(), TFrameDWUEinstellungenEndschalter::RSSVGDocumentNein);
        // The simulator's state has followed the request.
        QVERIFY(!sim.zustand().optionen[6]);

        form->DWUVerbinden(0);
        QCOMPARE(form->DWUVerbindung, 0);
        form->TimerMenu.stop();
        qunsetenv("KTS_PORT_9");
        form->DWUComPort = 0;
    }

    // The home page's poll brings STAMA and RINI 6 in every pass (replies 200 ms late): the DAV
    // tile keeps one state through many passes, greyed with DAVStart off, enabled with it on.
    void homeDrahtschneidenStetig_data()
    {
        QTest::addColumn<bool>("davStart");
        QTest::newRow("DAVStart off") << false;
        QTest::newRow("DAVStart on") << true;
    }

    void homeDrahtschneidenStetig()
    {
        QFETCH(bool, davStart);
        DwuSimulator sim;
        QString pty;
        QVERIFY(sim.startePty(&pty));
        qputenv("KTS_PORT_9", pty.toLocal8Bit());
        sim.zustand().schritt = 0;
        sim.zustand().optionen[6] = davStart;
        // Each reply 200 ms late, so the passes overlap with the page's evaluation.
        sim.setVerzoegerungMs(200);
        form->Benutzerlevel = 2;
        form->DWUComPort = 9;
        // The opposite of the station's, so the first RINI 6 reply changes it.
        form->DWUOptionen[TMainForm::DWUOptionIndex(6)] = !davStart;
        bauen(62);
        TFrameDWUHome* h = FrameDWUHome.data();
        loslassen(h->PanelVerbindenUSB);
        QCOMPARE(form->DWUVerbindung, 1);
        // Both replies of one pass are in: from here on the tile must not change.
        QTRY_VERIFY_WITH_TIMEOUT(h->StartFrei && form->DWUOption(6) == davStart
                                     && sim.protokoll().count(QStringLiteral("VER")) >= 1,
                                 20000);
        QList<bool> zustaende;
        // Receiver object, so disconnect removes only this lambda.
        QObject beobachter;
        // After the form's own evaluation of each reply (connected before this).
        connect(form->DWUStationsAnbindung, &DWUAnbindung::antwort, &beobachter,
                [&] { zustaende.append(h->PanelDAV->Freigegeben()); });
        // Each VER line marks a poll pass; eight more passes are awaited.
        const int ab = int(sim.protokoll().count(QStringLiteral("VER")));
        QTRY_VERIFY_WITH_TIMEOUT(sim.protokoll().count(QStringLiteral("VER")) >= ab + 8, 60000);
        disconnect(form->DWUStationsAnbindung, nullptr, &beobachter, nullptr);
        // At least six replies per pass over eight passes.
        QVERIFY(zustaende.size() >= 8 * 6);
        // Every recorded state equals the station's DAVStart.
        QCOMPARE(zustaende.count(davStart), zustaende.size());

        form->DWUVerbinden(0);
        form->TimerMenu.stop();
        qunsetenv("KTS_PORT_9");
        form->DWUComPort = 0;
    }

    // Without a link the tiles still switch their members and icons; nothing is sent.
    void wartungOhneVerbindung()
    {
        // Step 98 set in the form without any link.
        form->DWUSchritt = 98;
        bauen(68);
        TFrameDWUEinstellungenWartung* w = FrameDWUEinstellungenWartung.data();
        // Nothing answers the step request, so the step last received decides.
        QVERIFY(w->Wartungsmodus);
        QVERIFY(w->PanelSpannen->Freigegeben());
        loslassen(w->PanelHub);
        // The lift is output 2, kept in Ausgaenge[1].
        QVERIFY(w->Ausgaenge[1]);
        QCOMPARE(w->PanelHub->Symbol(), TFrameDWUEinstellungenWartung::RSSVGDocumentJa);
        // Set back so later cases do not start in maintenance.
        form->DWUSchritt = 0;
    }
};

// With an application object: the cases build and grab widgets.
QTEST_MAIN(TestDWUSeiten)
#include "tst_dwuseiten.moc"
