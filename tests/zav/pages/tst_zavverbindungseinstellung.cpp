/*
 * Tests the network-settings page (page 58) of the main form. Each slot builds the page through
 * ZAVSeitenHilfe and then feeds it in one of two ways. It either passes reply lines straight to
 * ZAVAntwortAuswerten, or it connects the form over TCP to an in-process ZavSimulator. It then
 * checks the labels, the bit-rate list row, the DHCP icon, the tile geometry and the requests that
 * were sent. init puts the form back to fixed values before every slot, and cleanup tears down the
 * link and simulator only when a slot started one. Simulator slots follow a fixed order:
 * verbinden, wait until the poll has filled the page, then pollAnhalten, so that the requests
 * caused by a tap stand alone in the log when anfragen reads it.
 */
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Hinweis.h"
#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZAVTestRegler.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_Verbindungseinstellung.h"

#include "zav/pages/ZAV_SystemInfo.h"

#include "ZAVSeitenHilfe.h"
#include "PanelTestMain.h"

// The network-settings page (58): layout, what the replies show (also a bit-rate index without a
// row), hover, and against the regulator simulator the poll's queries, the step, DHCP and prompt
// tiles with their requests and the restart question. Pictures go to <build>/screens.
class TestZAVVerbindungseinstellung : public QObject {
    Q_OBJECT

private:
    // Created once in initTestCase and shared by every slot until cleanupTestCase deletes it, so
    // init must reset whatever a slot changed.
    TMainForm* form = nullptr;
    // Non-null only from verbinden until cleanup; cleanup uses this to decide whether there is a
    // link and simulator to tear down.
    ZavSimulator* sim = nullptr;
    // Set in initTestCase to KTS_BINARY_DIR (or the current directory) plus "/screens"; bilder and
    // uebersetzt save their PNGs here.
    QString bildordner;

    // Reads the form's global page pointer, so it yields null once the page has been freed;
    // several slots rely on that to see that a prompt replaced the page.
    TFrameZAVVerbindungseinstellung* seite() const { return FrameZAVVerbindungseinstellung.data(); }

    void bauen()
    {
        // 58 is the page number that AktuelleSeite is also set to before building in the live
        // slots.
        ZAVSeitenHilfe::SeiteBauen(form, 58);
        QVERIFY(seite());
    }

    // The values as the regulator reports them; what it has not reported the page leaves empty.
    void werteSetzen()
    {
        // Forgetting first makes every slot start from exactly these six replies and not from what
        // an earlier simulator reported.
        form->ZAVBekanntVergessen();
        for (const char* zeile : {"ip 192 168 100 200", "nmask 255 255 255 0", "gateway 192 168 100 1", "copbd 1",
                                  "copid 12", "dhcpip 0"})
            form->ZAVAntwortAuswerten(QLatin1String(zeile));
        // Two samples confirm the parser took the lines before any slot builds on them.
        QCOMPARE(form->ZAVGeraetIP, QStringLiteral("192.168.100.200"));
        QCOMPARE(form->ZAVCANBaudrate, 1);
    }

    // A code as a tap would send it: the command lock is free, then the code.
    void befehl(int code)
    {
        // Without this, a second code inside one slot could meet the still-running timer.
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    // The requests the simulator heard, without the poll's log-ins and control-mode queries.
    QStringList anfragen() const
    {
        // Once the traffic queued so far has run out.
        static_cast<void>(ZAVTest::RuhigAbwarten(form, sim));
        // The result is ignored: if the traffic never settles, the list is simply what has arrived
        // so far.
        QStringList l;
        for (const QString& eintrag : sim->protokoll()) {
            // section(' ', 1) keeps everything from the second field on, so an entry "T ip 192 168
            // 0 20" gives "ip 192 168 0 20" with its arguments intact.
            const QString z = eintrag.section(QLatin1Char(' '), 1); // after the time stamp
            // Only the exact word "bm" is dropped, while anything beginning with "pw" goes
            // whatever follows it.
            if (!z.startsWith(QLatin1String("pw")) && z != QLatin1String("bm"))
                l.append(z);
        }
        return l;
    }

    // Between two poll ticks: the poll paused, nothing open, the log empty.
    void pollAnhalten()
    {
        // The pause lasts as long as the handle stored in ZAVTest::PollPause is not released;
        // pollWeiter and cleanup release it.
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        // Waiting before emptying the log keeps replies to queries already in flight from landing
        // in the fresh log.
        QVERIFY(ZAVTest::RuhigAbwarten(form, sim));
        sim->protokollLeeren();
    }

    // Releasing the handle lets the poll's ticks run again.
    void pollWeiter() { ZAVTest::PollPause.freigeben(); }

    bool verbinden()
    {
        // A fresh simulator for each connecting slot; cleanup deletes it.
        sim = new ZavSimulator;
        sim->setDrift(false);
        // Port 0 is handed to starteTcp; the port actually used is read back from tcpPort below
        // and reaches the form through KTS_ZAV_TCP_PORT, which cleanup unsets again.
        if (!sim->starteTcp(0))
            return false;
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(sim->tcpPort()));
        // Loopback, because the simulator runs inside this test process.
        form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
        // Connection type 2 is the one checked afterwards; the wait below also ends early if the
        // type leaves 2, so a failed attempt does not use up the full 20 s.
        form->ZAVVerbinden(2);
        // The socket connects in the background.
        static_cast<void>(
            QTest::qWaitFor([this] { return form->ZAVAnfragen->verbunden() || form->ZAVVerbindungsart != 2; }, 20000));
        // True only if the type is still 2 and the socket is connected; a timeout or a dropped
        // attempt gives false and the slot's QVERIFY fails.
        return form->ZAVVerbindungsart == 2 && form->ZAVAnfragen->verbunden();
    }

    void eingeben(const QString& text)
    {
        // The prompt must be open; otherwise the text would be written into a hidden editor and
        // nothing confirmed.
        QVERIFY(!form->PanelTexteingabe->isHidden());
        form->FrameTexteingabe->EditText->setText(text);
        // Confirming counts as a tap, so the same lock is freed as in befehl.
        form->TimerDoppelklick.stop();
        form->FrameTexteingabe->Bestaetigen();
    }

    // Checks only direct children that are not explicitly hidden: each must lie inside the
    // parent's rect and no two may intersect, tested pair by pair; the failure message names the
    // child or pair.
    static void keineUeberlappung(const QWidget* w)
    {
        QList<const QWidget*> kinder;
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
        // findChildren searches recursively, so labels inside tiles are checked too; isVisibleTo
        // skips labels hidden relative to the page, and empty labels are skipped.
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(w) || l->text().isEmpty())
                continue;
            const auto* wert = qobject_cast<const TZAVWertLabel*>(l);
            // A value label reports the font it actually draws with, which can be smaller than
            // font() when its text is long.
            const QFont schrift = wert ? wert->AngezeigteSchrift() : l->font();
            const QFontMetrics fm(schrift);
            // Single-line labels must fit by advance width; wrapped labels by the height of the
            // text wrapped inside their rect with their own alignment.
            if (!l->wordWrap())
                QVERIFY2(fm.horizontalAdvance(l->text()) <= l->width(), qPrintable(l->objectName() + ": " + l->text()));
            else
                QVERIFY2(fm.boundingRect(l->rect(), Qt::TextWordWrap | int(l->alignment()), l->text()).height()
                             <= l->height(),
                         qPrintable(l->objectName()));
            // Labels lower than 16 px still pass as long as the font is at most 16 px high.
            QVERIFY2(fm.height() <= qMax(l->height(), 16), qPrintable(l->objectName()));
            // pixelSize() is negative for a font set in points, which this check leaves alone; a
            // pixel-sized font must be at least 9 px.
            QVERIFY2(schrift.pixelSize() < 0 || schrift.pixelSize() >= 9,
                     qPrintable(l->objectName() + ": too small for the panel: " + l->text()));
        }
    }

private slots:
    void initTestCase()
    {
        // Every layout number in these slots assumes the 800×480 panel screen.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        // Screens and translations share one base directory, KTS_BINARY_DIR or else the current
        // directory.
        bildordner
            = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(bildordner));
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        // Set to 0 before the form is built; the slot then waits below until TimerMenu has stopped
        // before any test runs.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->resize(800, 480);
        // The German source texts, whatever language the settings file names.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    void cleanupTestCase()
    {
        // The link is closed before the form it belongs to is deleted.
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
        // German and an empty translations folder are restored so that later test classes in the
        // same process are not affected.
        ProgrammspracheLaden(LocaleDeutsch);
        SprachdateienOrdnerSetzen(QString());
    }

    void init()
    {
        // Ruhe and Verbindung(form, 0) remove whatever state or link the previous slot left
        // behind.
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        // User level, net flag and active device are fixed so page 58 builds the same way in every
        // slot.
        form->Benutzerlevel = 1;
        form->ZAV2Net = true;
        form->AktivesGeraet = 2;
        werteSetzen();
    }

    void cleanup()
    {
        if (sim) {
            // Released first, because a slot that failed between pollAnhalten and pollWeiter would
            // otherwise leave the shared handle holding the poll paused.
            ZAVTest::PollPause.freigeben();
            form->ZAVVerbinden(0);
            // The log-out goes out before the simulator goes.
            static_cast<void>(ZAVTest::RuhigAbwarten(form));
            delete sim;
            sim = nullptr;
            // Unset so that a later connection does not pick up the port of a deleted simulator.
            qunsetenv("KTS_ZAV_TCP_PORT");
        }
        ZAVSeitenHilfe::Ruhe(form);
    }

    void aufbau()
    {
        bauen();
        QCOMPARE(form->LabelMenu->text(), Texte("LabelVerbindungseinstellungZAV"));
        QCOMPARE(seite()->HoverName(), QStringLiteral("ZAVVerbindungseinstellung"));
        // Four rows for indices 0 to 3; index 4 is a valid rate without a row, see antworten.
        QCOMPARE(seite()->StringGridBaudrate->Zeilenanzahl(), 4);
        QCOMPARE(seite()->StringGridBaudrate->Zeilentext(0), QStringLiteral("100 kBits/s"));
        QCOMPARE(seite()->StringGridBaudrate->Zeilentext(3), QStringLiteral("500 kBits/s"));
        // The constructor shows what the regulator reported.
        QCOMPARE(seite()->LabelIPAdresseWert->text(), QStringLiteral("192.168.100.200"));
        QCOMPARE(seite()->LabelSubnetzmaskeWert->text(), QStringLiteral("255.255.255.0"));
        QCOMPARE(seite()->LabelGatewayWert->text(), QStringLiteral("192.168.100.1"));
        // Row 1, from "copbd 1" in werteSetzen.
        QCOMPARE(seite()->StringGridBaudrate->AktuelleZeile(), 1);
        QCOMPARE(seite()->LabelCanOpenIDWert->text(), QStringLiteral("12"));
        QCOMPARE(seite()->PanelDHCP->Symbol(), TFrameZAVVerbindungseinstellung::RSSVGDocumentNein);

        // Tiles, codes and hover indices; no gate, no filler.
        const QList<std::tuple<TZAVKachel*, int, int, int, int, int>> kacheln
            = {{seite()->PanelIPAdresse, 216, 6, 2, 0, 2},      {seite()->PanelBaudrateHoch, 214, 3, 0, 1, 1},
               {seite()->PanelBaudrateRunter, 215, 4, 1, 1, 1}, {seite()->PanelSubnetzmaske, 219, 8, 2, 1, 2},
               {seite()->PanelCanOpenID, 217, 5, 0, 2, 1},      {seite()->PanelDHCP, 218, 7, 1, 2, 1},
               {seite()->PanelGateway, 220, 9, 2, 2, 2}};
        const TKachelRaster r = seite()->AktuellesRaster();
        for (const auto& [k, code, hover, spalte, zeile, spalten] : kacheln) {
            QCOMPARE(k->Befehlscode(), code);
            QCOMPARE(k->HoverIndex(), hover);
            QVERIFY(k->Bedienbar());
            QCOMPARE(k->geometry(), r.Zelle(spalte, zeile, spalten));
        }
        // The list panel is not a tile but still takes the two-wide cell at column 0, row 0, above
        // the two step tiles in row 1.
        QCOMPARE(seite()->PanelBaudrate->geometry(), r.Zelle(0, 0, 2));
        // Exactly seven, so the list panel is not counted among the tiles.
        QCOMPARE(seite()->Kacheln().size(), 7);
    }

    // The places inside the tiles follow the frame: list, its rows and the caption beside it.
    void anordnung()
    {
        bauen();
        const TKachelRaster r = seite()->AktuellesRaster();
        const int f = r.Schrifthoehe(6.25, 13.5);
        // The width of a two-wide cell: two cell widths plus 6.
        const int doppelt = 2 * r.Breite + 6;
        TBaudratenliste* liste = seite()->StringGridBaudrate;
        // The list takes the left half of that width, inset 5 px, and the cell height minus 10;
        // its column is 20 px narrower than the list.
        QCOMPARE(liste->geometry(), QRect(5, 5, doppelt / 2, r.Hoehe - 10));
        QCOMPARE(liste->Spaltenbreite(), doppelt / 2 - 20);
        QCOMPARE(liste->Zeilenhoehe(), f + 6);
        QVERIFY(QFontMetrics(liste->font()).height() <= f + 3);
        QCOMPARE(seite()->LabelBaudrate->x(), 5 + doppelt / 2);
        // The caption runs from the list's right edge to 6 px short of the two-wide width.
        QCOMPARE(seite()->LabelBaudrate->width(), doppelt - 6 - (5 + doppelt / 2));
        for (QLabel* l : {seite()->LabelIPAdresseWert, seite()->LabelSubnetzmaskeWert, seite()->LabelGatewayWert})
            QCOMPARE(l->geometry(), QRect(0, 9, doppelt, f + 3));
        QCOMPARE(seite()->LabelCanOpenIDWert->height(), f + 3);
        // The frame of the full-width panel: the numbers of the design.
        seite()->resize(800, 380);
        // Worked numbers: width 198 means doppelt = 396 and r.Breite = 195; column 198 − 20 = 178;
        // row height 25 means f = 19 and a font of at most f + 3 = 22; caption left edge 5 + 198 =
        // 203 and width 396 − 6 − 203 = 187.
        QCOMPARE(liste->size(), QSize(198, 112));
        QCOMPARE(liste->Spaltenbreite(), 178);
        QCOMPARE(liste->Zeilenhoehe(), 25);
        QVERIFY(QFontMetrics(liste->font()).height() <= 22);
        QCOMPARE(seite()->LabelBaudrate->geometry().left(), 203);
        QCOMPARE(seite()->LabelBaudrate->width(), 187);
    }

    // Before the regulator reported them, the page shows no values: no address, no row, no icon.
    void unbekannt()
    {
        // Built after forgetting, so the constructor finds nothing reported.
        form->ZAVBekanntVergessen();
        bauen();
        for (QLabel* l : {seite()->LabelIPAdresseWert, seite()->LabelSubnetzmaskeWert, seite()->LabelGatewayWert,
                          static_cast<QLabel*>(seite()->LabelCanOpenIDWert)})
            QCOMPARE(l->text(), QString());
        // −1 means no row is lit.
        QCOMPARE(seite()->StringGridBaudrate->AktuelleZeile(), -1);
        QCOMPARE(seite()->PanelDHCP->Symbol(), QString());
        // A single reply fills only its own label; the others stay empty.
        form->ZAVAntwortAuswerten(QStringLiteral("copid 12"));
        QCOMPARE(seite()->LabelCanOpenIDWert->text(), QStringLiteral("12"));
        QCOMPARE(seite()->LabelIPAdresseWert->text(), QString());
    }

    // Replies, parsed whether they answer a query or a write, refresh the page while it exists.
    void antworten_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("maske");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<int>("baudrate");
        QTest::addColumn<int>("zeileListe");
        QTest::addColumn<QString>("knoten");
        QTest::addColumn<bool>("dhcp");
        const QString ip = QStringLiteral("192.168.100.200");
        const QString m = QStringLiteral("255.255.255.0");
        const QString g = QStringLiteral("192.168.100.1");
        // The rows cover three cases. "copbd 0" to "copbd 4" are all stored, but 4 has no row
        // (−1). Out-of-range or malformed replies (copbd 7, copid x, dhcpip 5, an IP with three
        // parts) leave the values from werteSetzen unchanged.
        QTest::newRow("copbd 0") << "copbd 0" << ip << m << g << 0 << 0 << "12" << false;
        QTest::newRow("copbd 3") << "copbd 3" << ip << m << g << 3 << 3 << "12" << false;
        QTest::newRow("copbd 4 has no row") << "copbd 4" << ip << m << g << 4 << -1 << "12" << false;
        QTest::newRow("copbd 7 changes nothing") << "copbd 7" << ip << m << g << 1 << 1 << "12" << false;
        QTest::newRow("copid") << "copid 127" << ip << m << g << 1 << 1 << "127" << false;
        QTest::newRow("copid no number") << "copid x" << ip << m << g << 1 << 1 << "12" << false;
        QTest::newRow("dhcpip 1") << "dhcpip 1" << ip << m << g << 1 << 1 << "12" << true;
        QTest::newRow("dhcpip 5 changes nothing") << "dhcpip 5" << ip << m << g << 1 << 1 << "12" << false;
        QTest::newRow("ip") << "ip 10 0 0 5"
                            << "10.0.0.5" << m << g << 1 << 1 << "12" << false;
        QTest::newRow("ip with three parts") << "ip 10 0 0" << ip << m << g << 1 << 1 << "12" << false;
        QTest::newRow("nmask") << "nmask 255 255 0 0" << ip << "255.255.0.0" << g << 1 << 1 << "12" << false;
        QTest::newRow("gateway") << "gateway 10 0 0 1" << ip << m << "10.0.0.1" << 1 << 1 << "12" << false;
    }

    void antworten()
    {
        QFETCH(QString, zeile);
        // Built from werteSetzen first, so every column the reply does not touch reads those
        // values.
        bauen();
        form->ZAVAntwortAuswerten(zeile);
        QTEST(seite()->LabelIPAdresseWert->text(), "ip");
        QTEST(seite()->LabelSubnetzmaskeWert->text(), "maske");
        QTEST(seite()->LabelGatewayWert->text(), "gateway");
        QTEST(form->ZAVCANBaudrate, "baudrate");
        QTEST(seite()->StringGridBaudrate->AktuelleZeile(), "zeileListe");
        QTEST(seite()->LabelCanOpenIDWert->text(), "knoten");
        QFETCH(bool, dhcp);
        QCOMPARE(form->ZAVDhcp, dhcp);
        // The icon is never empty here, because werteSetzen reported DHCP; it is Ja or Nein
        // according to ZAVDhcp.
        QCOMPARE(seite()->PanelDHCP->Symbol(),
                 dhcp ? TFrameZAVVerbindungseinstellung::RSSVGDocumentJa
                      : TFrameZAVVerbindungseinstellung::RSSVGDocumentNein);
    }

    // Without the page the parser stores the values; the next build shows them, index 4 too.
    void antwortOhneSeite()
    {
        // Freeing every page and flushing deferred deletes is what makes the page pointer null.
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!seite());
        form->ZAVAntwortAuswerten(QStringLiteral("gateway 172 16 0 1"));
        form->ZAVAntwortAuswerten(QStringLiteral("copbd 4"));
        // The parser writes into the form's fields even with no page, which is where the next
        // build reads from.
        QCOMPARE(form->ZAVGateway, QStringLiteral("172.16.0.1"));
        bauen();
        QCOMPARE(seite()->LabelGatewayWert->text(), QStringLiteral("172.16.0.1"));
        // Stored index 4 still builds with no lit row.
        QCOMPARE(seite()->StringGridBaudrate->AktuelleZeile(), -1);
    }

    void hover()
    {
        bauen();
        // Markieren takes the hover index from aufbau's table: 7 is DHCP, 9 is Gateway, and 0
        // matches no tile, so nothing is lit.
        seite()->Markieren(7);
        QVERIFY(seite()->PanelDHCP->Beleuchtet());
        QCOMPARE(seite()->BeleuchteteKachel(), seite()->PanelDHCP);
        seite()->Markieren(0);
        QVERIFY(!seite()->BeleuchteteKachel());
        seite()->Markieren(9);
        QCOMPARE(seite()->BeleuchteteKachel(), seite()->PanelGateway);
        // An empty name clears whatever tile is lit.
        form->HoverAufheben(QString());
        QVERIFY(!seite()->BeleuchteteKachel());
        // The list panel is an information area: a move there clears the page.
        seite()->Markieren(6);
        // The point (300, 60) is in the panel's own coordinates and the event goes straight to the
        // panel, not through the window.
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(300, 60), seite()->PanelBaudrate->mapToGlobal(QPointF(300, 60)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(seite()->PanelBaudrate, &bewegung);
        QVERIFY(!seite()->BeleuchteteKachel());
    }

    // The lit row in accent colour with white text, the others light grey, index 4 lights none.
    void listenzeichnung()
    {
        bauen();
        TBaudratenliste* liste = seite()->StringGridBaudrate;
        // Rows are stacked h pixels apart, so (Spaltenbreite − 2, row·h + h − 2) samples each row
        // just inside its lower right corner.
        const int h = liste->Zeilenhoehe();
        liste->AktuelleZeileSetzen(2);
        QImage bild = liste->grab().toImage();
        // Row 2, the lit one, is drawn in FarbeRahmen; row 0, unlit, is drawn in FarbeBeleuchtet.
        QCOMPARE(bild.pixelColor(liste->Spaltenbreite() - 2, 2 * h + h - 2), TKachel::FarbeRahmen);
        QCOMPARE(bild.pixelColor(liste->Spaltenbreite() - 2, h - 2), TKachel::FarbeBeleuchtet);
        // Right of the column and below the last row the list is white; at 800×380 the rows end at
        // 4 × 25 = 100, well above 112 − 2.
        QCOMPARE(bild.pixelColor(liste->Spaltenbreite() + 5, 2), QColor(Qt::white));
        QCOMPARE(bild.pixelColor(liste->Spaltenbreite() / 2, liste->height() - 2), QColor(Qt::white));
        // Index 4 has no row, so all four rows read as unlit.
        liste->AktuelleZeileSetzen(4);
        bild = liste->grab().toImage();
        for (int zeile = 0; zeile < 4; ++zeile)
            QCOMPARE(bild.pixelColor(liste->Spaltenbreite() - 2, zeile * h + h - 2), TKachel::FarbeBeleuchtet);
    }

    void bilder_data()
    {
        QTest::addColumn<int>("baudrate");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<int>("hover");
        // The data tag becomes the PNG file name in bilder.
        QTest::newRow("zav58-network-125k-dhcp-off") << 1 << false << 0;
        QTest::newRow("zav58-network-500k-dhcp-on-lit") << 3 << true << 6;
        QTest::newRow("zav58-network-index4-no-row") << 4 << false << 0;
    }

    void bilder()
    {
        QFETCH(int, baudrate);
        QFETCH(bool, dhcp);
        QFETCH(int, hover);
        // The fields are set directly, bypassing the parser; the page reads them when it is built.
        form->ZAVCANBaudrate = baudrate;
        form->ZAVDhcp = dhcp;
        form->ZAVCANNodeID = 127;
        form->ZAVGeraetIP = QStringLiteral("192.168.100.200");
        form->ZAVSubnetzmaske = QStringLiteral("255.255.255.252");
        form->ZAVGateway = QStringLiteral("192.168.100.254");
        bauen();
        // The page fills the main panel exactly.
        QCOMPARE(seite()->geometry(), form->PanelMain->rect());
        keineUeberlappung(seite());
        keineUeberlappung(seite()->PanelBaudrate);
        for (TKachel* k : seite()->Kacheln())
            keineUeberlappung(k);
        textePassen(seite());
        // Hover 0 lights nothing, 6 lights the IP tile.
        seite()->Markieren(hover);
        // Lets the highlight paint before the window is grabbed.
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(bildordner + QLatin1Char('/') + QLatin1String(QTest::currentDataTag()) + ".png"));
    }

    // Translated captions fit as well.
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
        QVERIFY(ProgrammspracheLaden(locale));
        bauen();
        // A caption that differs from the German source shows that the language really changed.
        QVERIFY(seite()->PanelSubnetzmaske->Beschriftung() != QStringLiteral("Subnetzmaske"));
        textePassen(seite());
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(bildordner + QStringLiteral("/zav58-%1.png").arg(kuerzel)));
        // German again so the next data row and later slots start from the source texts.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // The poll on page 58 asks the six values in order; they arrive on the page.
    void liveWerte()
    {
        QVERIFY(verbinden());
        // Drops the log-in traffic of the connection.
        sim->protokollLeeren();
        // The page number is set before building, so the poll asks the page-58 values.
        form->AktuelleSeite = 58;
        bauen();
        const int frist = 5000;
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelIPAdresseWert->text(), QStringLiteral("192.168.0.10"), frist);
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelCanOpenIDWert->text(), QStringLiteral("1"), frist);
        // No wait needed: nmask and gateway are asked before copid in each tick, so they have
        // arrived once the node id is shown.
        QCOMPARE(seite()->LabelSubnetzmaskeWert->text(), QStringLiteral("255.255.255.0"));
        QCOMPARE(seite()->LabelGatewayWert->text(), QStringLiteral("192.168.0.1"));
        QCOMPARE(seite()->StringGridBaudrate->AktuelleZeile(), 2);
        QCOMPARE(seite()->PanelDHCP->Symbol(), TFrameZAVVerbindungseinstellung::RSSVGDocumentNein);
        // Pausing and resuming empties the log between ticks, so the next tick's queries start at
        // its head.
        pollAnhalten();
        pollWeiter();
        QTRY_VERIFY_WITH_TIMEOUT(anfragen().size() >= 6, frist);
        QCOMPARE(anfragen().mid(0, 6), (QStringList{"copbd", "ip", "nmask", "gateway", "copid", "dhcpip"}));

        // The device changes a value itself: the next tick shows it.
        sim->zustand().einstellungen.ip = {10, 1, 2, 3};
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelIPAdresseWert->text(), QStringLiteral("10.1.2.3"), frist);
    }

    // The step tiles: "Hoch" towards index 0, "Runter" towards 4; at 0 "Hoch" sends nothing.
    void schritte_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("gesendet");
        QTest::addColumn<int>("ende");
        QTest::addColumn<int>("zeileListe");
        QTest::newRow("2 up") << 2 << 214 << QStringList{"copbd 1"} << 1 << 1;
        QTest::newRow("0 up sends nothing") << 0 << 214 << QStringList{} << 0 << 0;
        // Stepping down from 3 reaches 4, the rate without a row.
        QTest::newRow("3 down to the rate without row") << 3 << 215 << QStringList{"copbd 4"} << 4 << -1;
        // At 4 "Runter" still sends copbd 4, unlike "Hoch" at 0, which sends nothing.
        QTest::newRow("4 down again") << 4 << 215 << QStringList{"copbd 4"} << 4 << -1;
        QTest::newRow("4 up") << 4 << 214 << QStringList{"copbd 3"} << 3 << 3;
    }

    void schritte()
    {
        QFETCH(int, start);
        QFETCH(int, code);
        QFETCH(QStringList, gesendet);
        QFETCH(int, ende);
        QFETCH(int, zeileListe);
        QVERIFY(verbinden());
        // Set before building; the wait below lasts until the poll has carried it into the form.
        sim->zustand().einstellungen.canBaudrate = start;
        form->AktuelleSeite = 58;
        bauen();
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVCANBaudrate, start, 30000);
        pollAnhalten();
        befehl(code);
        // anfragen waits for quiet, so the write and its reply are done before the values are
        // compared.
        QCOMPARE(anfragen(), gesendet);
        QCOMPARE(sim->zustand().einstellungen.canBaudrate, ende);
        QCOMPARE(form->ZAVCANBaudrate, ende);
        // The page stays; the reply has moved the list.
        QVERIFY(seite());
        QCOMPARE(form->AktuelleSeite, 58);
        QCOMPARE(seite()->StringGridBaudrate->AktuelleZeile(), zeileListe);
    }

    // DHCP: the tile sends the other state; the icon follows the device's reply.
    void dhcp()
    {
        QVERIFY(verbinden());
        form->AktuelleSeite = 58;
        bauen();
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelIPAdresseWert->text(), QStringLiteral("192.168.0.10"), 30000);
        // The tile toggles the state the regulator reported.
        QTRY_COMPARE_WITH_TIMEOUT(seite()->PanelDHCP->Symbol(), TFrameZAVVerbindungseinstellung::RSSVGDocumentNein, 30000);
        pollAnhalten();
        // A click and befehl(218) below take the same route; both are checked.
        QTest::mouseClick(seite()->PanelDHCP, Qt::LeftButton);
        QCOMPARE(anfragen(), QStringList{"dhcpip 1"});
        QVERIFY(sim->zustand().einstellungen.dhcp);
        QVERIFY(form->ZAVDhcp);
        QCOMPARE(seite()->PanelDHCP->Symbol(), TFrameZAVVerbindungseinstellung::RSSVGDocumentJa);
        // Cleared so that only the second toggle's write shows.
        sim->protokollLeeren();
        befehl(218);
        QCOMPARE(anfragen(), QStringList{"dhcpip 0"});
        QCOMPARE(seite()->PanelDHCP->Symbol(), TFrameZAVVerbindungseinstellung::RSSVGDocumentNein);
    }

    // Node id: the page goes while the prompt is open; 256 is refused; 5 is sent and the page is
    // built again without a question.
    void knotenId()
    {
        QVERIFY(verbinden());
        form->AktuelleSeite = 58;
        bauen();
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelCanOpenIDWert->text(), QStringLiteral("1"), 30000);
        pollAnhalten();
        // The tap frees the page and opens the prompt in input context 19, with the range 0..255
        // added to its heading.
        QTest::mouseClick(seite()->PanelCanOpenID, Qt::LeftButton);
        QVERIFY(!seite());
        QCOMPARE(form->Eingabekontext, 19);
        QCOMPARE(form->FrameTexteingabe->LabelUeberschrift->text(), Texte("LabelCanOpenIDEingeben") + "\n[0..255]");
        // 256 is out of range: the prompt stays open and nothing goes to the regulator.
        eingeben(QStringLiteral("256"));
        QVERIFY(!form->PanelTexteingabe->isHidden());
        QVERIFY(anfragen().isEmpty());
        QTRY_VERIFY(!form->FrameTexteingabe->SignalLaeuft());
        // The notice says why; its OK gives the prompt back.
        QCOMPARE(form->FrameHinweis->LabelHinweis->text(), Texte("LabelWertBereich").arg(0).arg(255));
        // 252 is the notice's OK; the prompt is still open behind it.
        befehl(252);
        QVERIFY(form->PanelHinweis->isHidden());
        eingeben(QStringLiteral("5"));
        QCOMPARE(anfragen(), QStringList{"copid 5"});
        QCOMPARE(sim->zustand().einstellungen.canNodeId, 5);
        QVERIFY(form->PanelTexteingabe->isHidden());
        QVERIFY(form->PanelHinweis->isHidden());
        // The page is rebuilt once the menu timer has run, with no restart question.
        QTRY_VERIFY(seite());
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(seite()->LabelCanOpenIDWert->text(), QStringLiteral("5"));
        QCOMPARE(form->AktuelleSeite, 58);
    }

    // Address prompts: a cancel rebuilds the page unchanged; a confirmed address is sent and the
    // restart question stands over an empty main panel; Nein builds the page again.
    void adresseNein_data()
    {
        // Columns: tap code, expected input context, an input that must be refused, a valid input,
        // and the write it must send.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kontext");
        QTest::addColumn<QString>("falsch");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("gesendet");
        QTest::newRow("ip") << 216 << 16 << "192.168.0"
                            << "192.168.0.20"
                            << "ip 192 168 0 20";
        QTest::newRow("mask") << 219 << 17 << "255.255.255.255"
                              << "255.255.0.0"
                              << "nmask 255 255 0 0";
        QTest::newRow("gateway") << 220 << 18 << "300.1.1.1"
                                 << "192.168.0.254"
                                 << "gateway 192 168 0 254";
    }

    void adresseNein()
    {
        QFETCH(int, code);
        QFETCH(int, kontext);
        QFETCH(QString, falsch);
        QFETCH(QString, eingabe);
        QFETCH(QString, gesendet);
        QVERIFY(verbinden());
        form->AktuelleSeite = 58;
        bauen();
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelIPAdresseWert->text(), QStringLiteral("192.168.0.10"), 30000);
        pollAnhalten();

        // Cancelled: nothing sent, the page comes back, the poll runs again.
        befehl(code);
        // The prompt replaces the page while it is open.
        QVERIFY(!seite());
        QCOMPARE(form->Eingabekontext, kontext);
        form->TimerDoppelklick.stop();
        form->FrameTexteingabe->Abbrechen();
        QVERIFY(anfragen().isEmpty());
        // After the cancel, the only pause left is the test's own.
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
        QTRY_VERIFY(seite());
        // Paused again, with the log emptied of the queries the resumed poll sent.
        pollAnhalten();

        befehl(code);
        eingeben(falsch);
        QVERIFY(!form->PanelTexteingabe->isHidden());
        QTRY_VERIFY(!form->FrameTexteingabe->SignalLaeuft());
        // The mask has its own notice; IP and gateway share the invalid-address text.
        QCOMPARE(form->FrameHinweis->LabelHinweis->text(),
                 Texte(code == 219 ? "LabelSubnetzmaskeUngueltig" : "LabelIPAdresseUngueltig"));
        befehl(252);
        QVERIFY(form->PanelHinweis->isHidden());
        eingeben(eingabe);
        QCOMPARE(anfragen(), QStringList{gesendet});
        // Question 12 is the restart question, offering only Ja and Nein.
        QCOMPARE(form->Hinweisfrage, 12);
        QVERIFY(!form->PanelHinweis->isHidden());
        QCOMPARE(form->FrameHinweis->LabelHinweis->text(),
                 Texte("LabelResetFuerNetzwerkeinstellungsuebernahme") + "\n" + Texte("LabelFrageResetDurchfueheren"));
        QVERIFY(form->FrameHinweis->JaSichtbar() && form->FrameHinweis->NeinSichtbar());
        QVERIFY(!form->FrameHinweis->OKSichtbar() && !form->FrameHinweis->AbbrechenSichtbar());
        // No page and no pending menu switch: the question stands alone over the main panel.
        QVERIFY(!seite());
        QVERIFY(!form->TimerMenu.isActive());
        // 251 answers Nein.
        befehl(251);
        QVERIFY(form->PanelHinweis->isHidden());
        QTRY_VERIFY(seite());
        // Nein sends no restart and keeps the link at type 2.
        QVERIFY(!anfragen().contains(QStringLiteral("reset")));
        QCOMPARE(form->ZAVVerbindungsart, 2);
    }

    // Ja: the parameters are stored, the regulator restarts, the link is closed and Home shows.
    void adresseJa()
    {
        QVERIFY(verbinden());
        form->VerlaufTiefe = 0;
        form->AktuelleSeite = 58;
        bauen();
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelGatewayWert->text(), QStringLiteral("192.168.0.1"), 30000);
        pollAnhalten();
        befehl(220);
        eingeben(QStringLiteral("192.168.0.254"));
        QCOMPARE(form->Hinweisfrage, 12);
        // 250 answers Ja.
        befehl(250);
        // "reset" awaits no reply: it may reach the simulator a moment later.
        QTRY_COMPARE(anfragen(), (QStringList{"gateway 192 168 0 254", "ky", "reset"}));
        // The link is closed, and once the menu timer stops the form shows page 34 with the Home
        // frame built.
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QVERIFY(form->PanelHinweis->isHidden());
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 34);
        QVERIFY(FrameZAVHome);
        // The restarted regulator kept the stored address.
        QCOMPARE(sim->zustand().einstellungen.gateway, (std::array<int, 4>{192, 168, 0, 254}));
    }
};

// The macro provides the test executable's main for this class.
KTS_PANEL_TEST_MAIN(TestZAVVerbindungseinstellung)

#include "tst_zavverbindungseinstellung.moc"
