/*
 * Drives the operating-data page (39) of the main form through its public members and checks its
 * tiles, counter texts and gas-consumption block. One shared form is built once and each case
 * rebuilds the page at a chosen user level. Regulator replies are fed either straight into
 * ZAVAntwortAuswerten or over TCP from a ZavSimulator. A temporary settings file holds the stored
 * measurement start under keys named after the serial number. The display function
 * ZAVGasverbrauchAnzeigen reads the stored start on one call and shows it on a later one, so cases
 * call it twice before reading labels. Two layout helpers check that visible widgets neither
 * overlap nor clip their texts, and screenshots go to a folder for inspection.
 */
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "programm/Main.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "zav/ZAVTestRegler.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_Betriebsdaten.h"

#include "zav/pages/ZAV_SystemInfo.h"

#include "ZAVSeitenHilfe.h"
#include "PanelTestMain.h"

// The operating-data page (39): the maker-level tiles, the measurement tile that waits for a
// serial number, the counter texts the replies write, the gas-consumption block read from the
// settings file, and live counters, clearing and the measurement start against the simulator.
class TestZAVBetriebsdaten : public QObject {
    Q_OBJECT

private:
    // The one main form shared by every case; created in initTestCase, deleted in cleanupTestCase,
    // and reset between cases by init.
    TMainForm* form = nullptr;
    // Folder that receives the screenshots, under KTS_BINARY_DIR when that is set, else under the
    // current directory.
    QString bildordner;
    // Temporary folder used as the form's settings folder, so stored measurements stay inside this
    // test and go away with it.
    QTemporaryDir einstellungen;

    // Null whenever the page is not built or has been freed; the timer lambda in
    // messungBeiSpaeterAntwort relies on that check.
    TFrameZAVBetriebsdaten* seite() const { return FrameZAVBetriebsdaten.data(); }

    void bauen(int level)
    {
        // The level is set before the page is built, so the page is built for that level; a failed
        // QVERIFY here returns only from this helper, while the case is still marked failed.
        form->Benutzerlevel = level;
        ZAVSeitenHilfe::SeiteBauen(form, 39);
        QVERIFY(seite());
    }

    // A stored measurement for serial 34567, or none.
    void messungSpeichern(int liter, const QDateTime& start)
    {
        // Loads the current settings file, replaces the whole ZAV_Gasverbrauch section and saves
        // it again.
        TIniDatei ini;
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        // Erasing the section also drops entries of other serial numbers, so every case starts
        // from at most one stored measurement.
        ini.EraseSection(QStringLiteral("ZAV_Gasverbrauch"));
        // A negative litre count leaves the section empty, which is how "no measurement stored" is
        // set up.
        if (liter >= 0) {
            ini.WriteInteger(QStringLiteral("ZAV_Gasverbrauch"), QStringLiteral("34567_LiterBeiStart"), liter);
            ini.WriteDateTime(QStringLiteral("ZAV_Gasverbrauch"), QStringLiteral("34567_Start"), start);
        }
        QVERIFY(ini.Speichern());
    }

    // Reads back the stored start count for serial 34567; -1 means no entry, and a failed load
    // likewise yields -1.
    int gespeicherteLiter()
    {
        TIniDatei ini;
        ini.Laden(form->EinstellungenPfad());
        return ini.ReadInteger(QStringLiteral("ZAV_Gasverbrauch"), QStringLiteral("34567_LiterBeiStart"), -1);
    }

    // Collects the visible direct child widgets, checks each lies inside the parent's rect, then
    // compares every pair so no two intersect.
    static void keineUeberlappung(const QWidget* w)
    {
        QList<const QWidget*> kinder;
        // isHidden rather than isVisible, so widgets count even when an ancestor is not shown yet.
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
        // findChildren searches recursively, so labels inside tiles are checked too; hidden or
        // empty labels are skipped.
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(w) || l->text().isEmpty())
                continue;
            // A value label may draw in a font other than its own, so the font it reports as drawn
            // is the one measured.
            const auto* wert = qobject_cast<const TZAVWertLabel*>(l);
            const QFont schrift = wert ? wert->AngezeigteSchrift() : l->font();
            const QFontMetrics fm(schrift);
            // Single-line labels must fit their width; wrapping labels must fit their height once
            // wrapped with the label's own alignment.
            if (!l->wordWrap())
                QVERIFY2(fm.horizontalAdvance(l->text()) <= l->width(), qPrintable(l->objectName() + ": " + l->text()));
            else
                QVERIFY2(fm.boundingRect(l->rect(), Qt::TextWordWrap | int(l->alignment()), l->text()).height()
                             <= l->height(),
                         qPrintable(l->objectName()));
            // The line height may exceed a label lower than 16 pixels, but never one that is 16 or
            // higher.
            QVERIFY2(fm.height() <= qMax(l->height(), 16), qPrintable(l->objectName()));
            // A negative pixel size means the font is sized in points, so the minimum of 9 pixels
            // is only checked for pixel-sized fonts.
            QVERIFY2(schrift.pixelSize() < 0 || schrift.pixelSize() >= 9,
                     qPrintable(l->objectName() + ": too small for the panel: " + l->text()));
        }
    }

private slots:
    void initTestCase()
    {
        // The layout checks and screenshots assume the panel's 800 x 480 screen; any other size
        // fails here.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        // German locale, so hour counts are expected with a decimal comma such as "1,5".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        bildordner
            = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(bildordner));
        // Translation files are taken from the same base folder as the screenshots.
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        // No splash delay, so the form reaches its menu quickly.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Waits until the startup menu timer has finished before any case touches the form.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->resize(800, 480);
        // The German source texts, whatever language the settings file names.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
        // A settings file of this test's own.
        QVERIFY(einstellungen.isValid());
        // Points the form at the temporary folder, so EinstellungenPfad resolves inside it from
        // here on.
        form->EinstellungenOrdner = einstellungen.path() + QLatin1Char('/');
    }

    void cleanupTestCase()
    {
        // The link is closed before the form is deleted, and the language and translation folder
        // are restored afterwards.
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
        ProgrammspracheLaden(LocaleDeutsch);
        SprachdateienOrdnerSetzen(QString());
    }

    void init()
    {
        // Every case starts from a quiet form with no link, device 2, serial 0 and all operating
        // counters at 0.
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        form->AktivesGeraet = 2;
        form->ZAVSeriennummer = 0;
        for (qint32& z : form->ZAVBetriebszaehler)
            z = 0;
        // Each case begins with nothing reported.
        form->ZAVBekanntVergessen();
    }

    void aufbau()
    {
        form->LiterBeiStart = 1234;
        bauen(3);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelBetriebsdaten"));
        QCOMPARE(seite()->HoverName(), QStringLiteral("ZAVBetriebsdaten"));
        QCOMPARE(form->LiterBeiStart, -1); // the stored start is read again
        // Each entry gives a tile, its column, its row and how many columns it spans; only the
        // measured-values tile spans two.
        const TKachelRaster r = seite()->AktuellesRaster();
        const QList<std::tuple<TZAVKachel*, int, int, int>> zellen
            = {{seite()->PanelPowerCycles, 0, 0, 1},    {seite()->PanelUnterspannung, 1, 0, 1},
               {seite()->PanelNormalspannung, 2, 0, 1}, {seite()->PanelUeberspannung, 3, 0, 1},
               {seite()->PanelFlussregelung, 0, 1, 1},  {seite()->PanelDruckregelung, 1, 1, 1},
               {seite()->PanelReset, 2, 1, 1},          {seite()->PanelFlash, 3, 1, 1},
               {seite()->PanelGasverbrauch, 0, 2, 1},   {seite()->PanelMessung, 1, 2, 1},
               {seite()->PanelMesswerte, 2, 2, 2}};
        for (const auto& [k, spalte, zeile, spalten] : zellen)
            QCOMPARE(k->geometry(), r.Zelle(spalte, zeile, spalten));
        QCOMPARE(seite()->PanelReset->Befehlscode(), 116);
        QCOMPARE(seite()->PanelFlash->Befehlscode(), 117);
        QCOMPARE(seite()->PanelMessung->Befehlscode(), 118);
        QCOMPARE(seite()->PanelReset->Beschriftung(), QStringLiteral("Löschen"));
        QCOMPARE(seite()->PanelFlash->Beschriftung(), QStringLiteral("Schreiben"));
        // The three consumption values show "-" until a stored start has been read and shown.
        for (QLabel* l : {seite()->LabelStartWert, seite()->LabelLiterBeiStartWert, seite()->LabelVerbrauchAbStartWert})
            QCOMPARE(l->text(), QStringLiteral("-"));
        // Expected positions are rebuilt from the grid: a row takes the font height plus 6, and
        // the measured-values block is two cell widths plus 6 wide.
        const int fh = r.Schrifthoehe(6.25, 13.5);
        const int block = 2 * r.Breite + 6;
        QCOMPARE(seite()->LabelPowerCyclesWert->geometry(), QRect(0, 9, r.Breite, fh));
        QCOMPARE(seite()->LabelStart->geometry().topLeft(), QPoint(9, 9));
        QCOMPARE(seite()->LabelVerbrauchAbStart->geometry().topLeft(), QPoint(9, 9 + 2 * (fh + 6)));
        // The value columns sit at fixed fractions of that block width, truncated to whole pixels
        // as the page places them.
        QCOMPARE(seite()->LabelLiterBeiStartWert->geometry().topLeft(), QPoint(int(block * 0.4708738), 9 + fh + 6));
        QCOMPARE(seite()->LabelVerbrauchAbStartWert->geometry().topLeft(),
                 QPoint(int(block * 0.6893204), 9 + 2 * (fh + 6)));
    }

    // Clearing and writing belong to the maker's level; elsewhere the tiles look like empty cells.
    void gates_data()
    {
        // One row per user level; only level 3 expects the maker tiles to be usable.
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("hersteller");
        QTest::newRow("level 0") << 0 << false;
        QTest::newRow("level 1") << 1 << false;
        QTest::newRow("level 2") << 2 << false;
        QTest::newRow("level 3") << 3 << true;
    }

    void gates()
    {
        QFETCH(int, level);
        QFETCH(bool, hersteller);
        bauen(level);
        // Both maker tiles, Reset (clear) and Flash (write), follow the same rule, so they are
        // checked in one loop.
        for (TZAVKachel* k : {seite()->PanelReset, seite()->PanelFlash}) {
            QCOMPARE(k->Bedienbar(), hersteller);
            QCOMPARE(k->Verborgen(), !hersteller);
            QCOMPARE(k->Hintergrund(), hersteller ? TKachel::FarbeRuhe : TKachel::FarbeFueller);
            QCOMPARE(k->LabelBeschriftung()->isVisibleTo(k), hersteller);
        }
        // Lit and unlit again: white at the maker's level, the filler colour elsewhere.
        seite()->Markieren(2);
        QCOMPARE(seite()->PanelReset->Beleuchtet(), hersteller);
        seite()->Markieren(0);
        QCOMPARE(seite()->PanelReset->Hintergrund(), hersteller ? TKachel::FarbeRuhe : TKachel::FarbeFueller);
        form->TimerDoppelklick.stop();
        QTest::mouseClick(seite()->PanelFlash, Qt::LeftButton);
        QCOMPARE(form->TimerDoppelklick.isActive(), hersteller);
    }

    // The measurement tile is greyed until this link reported a serial number above 0 and the gas
    // counter ("bsz 6") it stores.
    void messungFreigabe()
    {
        // Level 1: the measurement tile depends on what the link reported, not on the maker level.
        bauen(1);
        TZAVKachel* k = seite()->PanelMessung;
        QVERIFY(!k->Freigegeben());
        QVERIFY(!k->SymbolSichtbar());
        // Marking a greyed tile must not light it.
        seite()->Markieren(5);
        QVERIFY(!k->Beleuchtet());
        // A serial of 0 keeps the tile greyed even though the gas counter arrives next.
        form->ZAVAntwortAuswerten(QStringLiteral("ksn 0"));
        form->ZAVAntwortAuswerten(QStringLiteral("bsz 6 200000"));
        QVERIFY(!k->Freigegeben());
        form->ZAVAntwortAuswerten(QStringLiteral("ksn 100000")); // modulo 100000: still 0
        QVERIFY(!k->Freigegeben());
        form->ZAVAntwortAuswerten(QStringLiteral("ksn 34567"));
        QVERIFY(k->Bedienbar());
        QVERIFY(k->SymbolSichtbar());
        QCOMPARE(k->LabelBeschriftung()->palette().color(QPalette::WindowText), QColor(Qt::black));
        seite()->Markieren(5);
        QVERIFY(k->Beleuchtet());
        // A new link: nothing it has not reported counts.
        form->ZAVBekanntVergessen();
        // After forgetting what was reported, the gate is evaluated again and must close.
        seite()->MessungGaten();
        QVERIFY(!k->Freigegeben());
    }

    // Nothing is stored or computed from a value this link has not reported: the record holds the
    // serial number and the gas counter of an earlier link (34567, 123456 l) until this link's
    // replies come (200000 l now). Each place before and after them: the Messung tile, the
    // consumption shown, the start stored by the tile, and OK on question 11 asked before a new link.
    void bekannteWerte_data()
    {
        QTest::addColumn<QStringList>("gemeldet"); // replies of this link
        QTest::addColumn<bool>("bekannt");
        QTest::newRow("nothing reported") << QStringList{} << false;
        QTest::newRow("serial number only") << QStringList{"ksn 34567"} << false;
        QTest::newRow("gas counter only") << QStringList{"bsz 6 200000"} << false;
        QTest::newRow("both") << QStringList{"ksn 34567", "bsz 6 200000"} << true;
    }

    void bekannteWerte()
    {
        QFETCH(QStringList, gemeldet);
        QFETCH(bool, bekannt);
        const QDateTime t(QDate(2026, 3, 7), QTime(14, 5, 9));
        // Puts values into the record and then forgets that they were reported, so they are
        // present but unknown to the new link.
        auto frueheresGeraet = [this] {
            form->ZAVSeriennummer = 34567;
            form->ZAVBetriebszaehler[6] = 123456;
            form->ZAVBekanntVergessen();
        };
        auto melden = [this](const QStringList& zeilen) {
            for (const QString& z : zeilen)
                form->ZAVAntwortAuswerten(z);
        };
        frueheresGeraet();
        // A start of 100000 l is stored, so the shown consumption is 200000 - 100000 = 100000 when
        // both replies came.
        messungSpeichern(100000, t);
        bauen(1);
        melden(gemeldet);

        QCOMPARE(seite()->PanelMessung->Bedienbar(), bekannt);

        // The first call reads the stored start and the second shows it, so two calls come before
        // the label is read.
        ZAVGasverbrauchAnzeigen(form);
        ZAVGasverbrauchAnzeigen(form);
        QCOMPARE(seite()->LabelVerbrauchAbStartWert->text(), bekannt ? QStringLiteral("100000") : QStringLiteral("-"));

        // The stored start is cleared, so command 118 (the measurement tile's code) stores without
        // asking question 11.
        messungSpeichern(-1, QDateTime());
        form->TimerDoppelklick.stop();
        // Stores the current counter, 200000, only when both values came from this link; otherwise
        // nothing is written.
        form->BefehlAusfuehren(118);
        QCOMPARE(gespeicherteLiter(), bekannt ? 200000 : -1);
        // Hides whatever hint the command may have shown, so the next part starts without one.
        form->PanelHinweis->hide();

        // Asked on a link that reported both; answered OK on the next one.
        messungSpeichern(100000, t);
        // This link reports both, and a start is stored, so command 118 asks question 11 instead
        // of storing.
        melden({"ksn 34567", "bsz 6 123456"});
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(118);
        QCOMPARE(form->Hinweisfrage, 11);
        // The link changes while the question is open; 252 then answers OK.
        frueheresGeraet();
        melden(gemeldet);
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(252);
        QVERIFY(form->PanelHinweis->isHidden());
        // OK stores only if the new link reported both values again; otherwise the earlier 100000
        // stays.
        QCOMPARE(gespeicherteLiter(), bekannt ? 200000 : 100000);
    }

    // At 700 ms per reply, Messung tapped as soon as the tile allows: the settings file holds the
    // regulator's count, not the one the record held from before.
    void messungBeiSpaeterAntwort()
    {
        ZavSimulator sim;
        // No drift, so the simulator's counters stay at the values set here.
        sim.setDrift(false);
        sim.zustand().betriebszaehler[6] = 200000;
        // Port 0 lets the system pick a free port; the chosen one is handed to the form through
        // KTS_ZAV_TCP_PORT.
        QVERIFY(sim.starteTcp(0));
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(sim.tcpPort()));
        messungSpeichern(-1, QDateTime());
        // The record holds a stale 123456, which must never reach the settings file.
        form->ZAVBetriebszaehler[6] = 123456;
        form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
        // Each reply comes 700 ms late, so the tile's enabling and the gas counter's reply are
        // spread over several seconds.
        sim.setVerzoegerungMs(700);
        form->ZAVVerbinden(2);
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVAnfragen->verbunden(), 20000);
        bauen(1);
        bool getippt = false;
        // Polls every 5 ms and taps the tile on the first tick it is usable, at most once.
        QTimer wache;
        wache.setInterval(5);
        connect(&wache, &QTimer::timeout, &wache, [&] {
            if (getippt || !seite() || !seite()->PanelMessung->Bedienbar())
                return;
            getippt = true;
            form->TimerDoppelklick.stop();
            QTest::mouseClick(seite()->PanelMessung, Qt::LeftButton);
        });
        wache.start();
        QTRY_VERIFY_WITH_TIMEOUT(getippt, 30000);
        wache.stop();
        // Only 200000 passes, proving the tile is enabled after this link's own gas-counter reply,
        // not from the stale record.
        QCOMPARE(gespeicherteLiter(), 200000);
        // The delay is removed before disconnecting, so the form becomes quiet quickly.
        sim.setVerzoegerungMs(0);
        form->ZAVVerbinden(0);
        QVERIFY(ZAVTest::RuhigAbwarten(form));
        qunsetenv("KTS_ZAV_TCP_PORT");
    }

    // Each row lists reply lines and the seven texts expected on the counter labels, in
    // Zaehlerlabels order: cycles, five hour counters, litres.
    void zaehler_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QStringList>("texte");
        // Units are taken from the loaded texts, with a leading space.
        const QString h = QLatin1Char(' ') + Texte("LabelStundenEinheit");
        const QString l = QLatin1Char(' ') + Texte("LabelLiterEinheit");
        // A counter the regulator has not reported stays blank.
        QTest::newRow("one and a half hours")
            << QStringList{"bsz 1 5400"} << QStringList{"", "1,5" + h, "", "", "", "", ""};
        QTest::newRow("whole hour, hundredth")
            << QStringList{"bsz 2 3600", "bsz 3 36"} << QStringList{"", "", "1" + h, "0,01" + h, "", "", ""};
        QTest::newRow("cycles and litres")
            << QStringList{"bsz 0 412", "bsz 6 803500"} << QStringList{"412", "", "", "", "", "", "803500" + l};
        QTest::newRow("flow and pressure control")
            << QStringList{"bsz 4 1512000", "bsz 5 324000"} << QStringList{"", "", "", "", "420" + h, "90" + h, ""};
        // An error-memory reply rewrites the reported counters from what is stored.
        QTest::newRow("error memory reply")
            << QStringList{"bsz 15 3"} << QStringList{"7", "", "", "", "", "", "50" + l};
        // A reply without a value changes no label.
        QTest::newRow("two words are no reply") << QStringList{"bsz 0"} << QStringList{"", "", "", "", "", "", ""};
    }

    void zaehler()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QStringList, texte);
        bauen(1);
        // Only the error-memory row seeds stored values, marking counters 0 and 6 as reported, so
        // the "bsz 15" reply has something to rewrite.
        if (QByteArray(QTest::currentDataTag()) == "error memory reply") {
            form->ZAVBetriebszaehler[0] = 7;
            form->ZAVBetriebszaehler[6] = 50;
            ZAVSeitenHilfe::Gemeldet(form, {"bsz 0", "bsz 6"});
        }
        for (const QString& z : zeilen)
            form->ZAVAntwortAuswerten(z);
        QStringList ist;
        // The labels are read in the same order as the expected list.
        for (QLabel* l : seite()->Zaehlerlabels())
            ist.append(l->text());
        QCOMPARE(ist, texte);
    }

    void verbrauchTexte_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("beiStart");
        QTest::addColumn<int>("zaehler");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("liter");
        QTest::addColumn<QString>("verbrauch");
        // A fixed start, shown as two-digit year and 24-hour time without seconds.
        const QDateTime t(QDate(2023, 3, 7), QTime(14, 5, 9));
        QTest::newRow("50 litres") << t << 1250 << 1300 << "07.03.23 14:05"
                                   << "1250"
                                   << "50";
        QTest::newRow("nothing yet") << t << 1300 << 1300 << "07.03.23 14:05"
                                     << "1300"
                                     << "0";
        // The device's counter is unsigned and wraps: the difference is taken modulo 2^32.
        QTest::newRow("counters cleared since") << t << 1250 << 10 << "07.03.23 14:05"
                                                << "1250"
                                                << "4294966056";
        QTest::newRow("afternoon, 24 h clock")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)) << 0 << 7 << "31.12.26 23:59"
            << "0"
            << "7";
        // With no date stored, a day number of 0 is expected to show as 30.12.99 00:00.
        QTest::newRow("no date stored") << QDateTime() << 5 << 5 << "30.12.99 00:00"
                                        << "5"
                                        << "0";
    }

    void verbrauchTexte()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, beiStart);
        QFETCH(int, zaehler);
        // An invalid start is passed as day number 0.
        const double tage = start.isValid() ? TMainForm::Tageszahl(start) : 0.0;
        const ZAVGasverbrauchTexte t = ZAVGasverbrauchTexteBilden(tage, beiStart, zaehler);
        QTEST(t.Start, "text");
        QTEST(t.LiterBeiStart, "liter");
        QTEST(t.VerbrauchAbStart, "verbrauch");
    }

    // The poll's display: the first call reads the stored start, the next ones show it.
    void verbrauchAnzeigen()
    {
        // A start of 1250 l for serial 34567, with the counter at 1300 and both values marked
        // reported.
        messungSpeichern(1250, QDateTime(QDate(2023, 3, 7), QTime(14, 5, 9)));
        form->ZAVSeriennummer = 34567;
        form->ZAVBetriebszaehler[6] = 1300;
        ZAVSeitenHilfe::Gemeldet(form, {"ksn", "bsz 6"});

        // Without the page nothing is read.
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->LiterBeiStart = -1;
        // With no page, the display reads nothing, so LiterBeiStart keeps -1.
        ZAVGasverbrauchAnzeigen(form);
        QCOMPARE(form->LiterBeiStart, -1);

        bauen(1);
        ZAVGasverbrauchAnzeigen(form);
        // The first call only loads the stored start; the labels still show "-".
        QCOMPARE(form->LiterBeiStart, 1250);
        QCOMPARE(seite()->LabelStartWert->text(), QStringLiteral("-"));
        ZAVGasverbrauchAnzeigen(form);
        QCOMPARE(seite()->LabelStartWert->text(), QStringLiteral("07.03.23 14:05"));
        QCOMPARE(seite()->LabelLiterBeiStartWert->text(), QStringLiteral("1250"));
        // The second call shows it: 1300 - 1250 = 50.
        QCOMPARE(seite()->LabelVerbrauchAbStartWert->text(), QStringLiteral("50"));

        // No measurement stored for this serial: read on every call, "-" stays.
        messungSpeichern(-1, QDateTime());
        bauen(1);
        // With nothing stored, every call reads again and LiterBeiStart stays -1, so no value is
        // cached for a missing entry.
        for (int i = 0; i < 3; ++i) {
            ZAVGasverbrauchAnzeigen(form);
            QCOMPARE(form->LiterBeiStart, -1);
        }
        QCOMPARE(seite()->LabelVerbrauchAbStartWert->text(), QStringLiteral("-"));

        // Serial number not known: nothing read, nothing shown.
        messungSpeichern(1250, QDateTime(QDate(2023, 3, 7), QTime(14, 5, 9)));
        // Serial 0 counts as not known: nothing is read even though a start is stored.
        form->ZAVSeriennummer = 0;
        ZAVGasverbrauchAnzeigen(form);
        QCOMPARE(form->LiterBeiStart, -1);
    }

    // Values loaded for one serial number are never shown or stored for another.
    void andereSeriennummer()
    {
        messungSpeichern(1250, QDateTime(QDate(2023, 3, 7), QTime(14, 5, 9)));
        form->ZAVSeriennummer = 34567;
        form->ZAVBetriebszaehler[6] = 1300;
        ZAVSeitenHilfe::Gemeldet(form, {"ksn", "bsz 6"});
        bauen(1);
        ZAVGasverbrauchAnzeigen(form);
        ZAVGasverbrauchAnzeigen(form);
        QCOMPARE(seite()->LabelVerbrauchAbStartWert->text(), QStringLiteral("50"));

        // Another regulator: its own (missing) measurement, not the one of 34567.
        form->ZAVSeriennummer = 45678;
        form->ZAVBetriebszaehler[6] = 9000;
        ZAVGasverbrauchAnzeigen(form);
        // 45678 has no stored entry, so it reads -1 and the labels go back to "-".
        QCOMPARE(form->LiterBeiStart, -1);
        for (QLabel* l : {seite()->LabelStartWert, seite()->LabelLiterBeiStartWert, seite()->LabelVerbrauchAbStartWert})
            QCOMPARE(l->text(), QStringLiteral("-"));
        ZAVGasverbrauchAnzeigen(form);
        QCOMPARE(seite()->LabelVerbrauchAbStartWert->text(), QStringLiteral("-"));

        // Question 11 asked for 34567, answered after 45678 came: nothing stored for either.
        form->ZAVSeriennummer = 34567;
        form->TimerDoppelklick.stop();
        // A start is stored for 34567, so command 118 asks question 11.
        form->BefehlAusfuehren(118);
        QCOMPARE(form->Hinweisfrage, 11);
        form->ZAVSeriennummer = 45678;
        form->TimerDoppelklick.stop();
        // OK (252) comes after the serial changed to 45678, so neither serial's entry is written.
        form->BefehlAusfuehren(252);
        QVERIFY(form->PanelHinweis->isHidden());
        QCOMPARE(gespeicherteLiter(), 1250);
        TIniDatei ini;
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        QVERIFY(!ini.ValueExists(QStringLiteral("ZAV_Gasverbrauch"), QStringLiteral("45678_LiterBeiStart")));
    }

    // Live against the simulator: counters through the poll; at level 3 clear them, and start a
    // measurement, first without and then over a stored one (question 11).
    void live()
    {
        ZavSimulator sim;
        sim.setDrift(false);
        QVERIFY(sim.starteTcp(0));
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(sim.tcpPort()));
        form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
        form->ZAVVerbinden(2);
        // The connection type is set at once, before the link is up.
        QCOMPARE(form->ZAVVerbindungsart, 2);
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVAnfragen->verbunden(), 20000);
        // Nothing stored, so the first tap stores without a question.
        messungSpeichern(-1, QDateTime());
        bauen(3);
        const QString h = QLatin1Char(' ') + Texte("LabelStundenEinheit");
        // Each counter shows with its own reply, in whatever pass it comes.
        const int frist = 30000;
        // Each QTRY polls until the label matches or 30 s pass; the order of replies within a pass
        // does not matter.
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelGasverbrauchWert->text(), "803500 " + Texte("LabelLiterEinheit"),
                                  frist);
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelPowerCyclesWert->text(), QStringLiteral("412"), frist);
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelNormalspannungWert->text(), "510" + h, frist);
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelFlussregelungWert->text(), "420" + h, frist);
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelDruckregelungWert->text(), "90" + h, frist);
        QTRY_VERIFY_WITH_TIMEOUT(seite()->PanelMessung->Bedienbar(), frist);

        // Start of a measurement: stored under the serial number, shown by the poll's display.
        form->TimerDoppelklick.stop();
        // The tap stores the counter shown above, 803500, without showing a hint.
        QTest::mouseClick(seite()->PanelMessung, Qt::LeftButton);
        QVERIFY(form->PanelHinweis->isHidden());
        QCOMPARE(gespeicherteLiter(), 803500);
        ZAVGasverbrauchAnzeigen(form);
        ZAVGasverbrauchAnzeigen(form);
        QCOMPARE(seite()->LabelLiterBeiStartWert->text(), QStringLiteral("803500"));
        // The simulator's counter moves on 50 l; the poll brings it into the record.
        sim.zustand().betriebszaehler[6] = 803550;
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVBetriebszaehler[6], 803550, frist);
        ZAVGasverbrauchAnzeigen(form);
        // 803550 - 803500 = 50.
        QCOMPARE(seite()->LabelVerbrauchAbStartWert->text(), QStringLiteral("50"));

        // Again: asks first; Abbrechen keeps the stored start, OK replaces it.
        form->TimerDoppelklick.stop();
        QTest::mouseClick(seite()->PanelMessung, Qt::LeftButton);
        // A start is stored now, so the tap asks question 11 with both OK and Abbrechen shown.
        QCOMPARE(form->Hinweisfrage, 11);
        QVERIFY(form->FrameHinweis->OKSichtbar() && form->FrameHinweis->AbbrechenSichtbar());
        form->TimerDoppelklick.stop();
        // 253 answers Abbrechen: the hint closes and the stored 803500 stays.
        form->BefehlAusfuehren(253);
        QVERIFY(form->PanelHinweis->isHidden());
        QCOMPARE(gespeicherteLiter(), 803500);
        form->TimerDoppelklick.stop();
        QTest::mouseClick(seite()->PanelMessung, Qt::LeftButton);
        form->TimerDoppelklick.stop();
        // A second tap asks again; 252 answers OK and the current 803550 replaces the start.
        form->BefehlAusfuehren(252);
        QCOMPARE(gespeicherteLiter(), 803550);
        // After OK the loaded start is cleared, so the next display reads the new one.
        QCOMPARE(form->LiterBeiStart, -1);

        // Clearing: "cbsz" empties the regulator's counters; the poll shows them. The consumption
        // since the start is taken modulo 2^32, as the counter runs.
        form->TimerDoppelklick.stop();
        // Level 3 makes the Reset tile usable; tapping it clears the simulator's counters.
        QTest::mouseClick(seite()->PanelReset, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(sim.zustand().betriebszaehler[6], 0u, frist);
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelPowerCyclesWert->text(), QStringLiteral("0"), frist);
        // The gas counter's own reply, which may come after the power cycles' in the pass.
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVBetriebszaehler[6], 0, frist);
        ZAVGasverbrauchAnzeigen(form);
        ZAVGasverbrauchAnzeigen(form);
        // 0 - 803550 = -803550, plus 2^32 gives 4294163746.
        QCOMPARE(seite()->LabelVerbrauchAbStartWert->text(), QStringLiteral("4294163746"));
        // Closes the link, waits for the form to become quiet and removes the port variable, so
        // later cases start without a link.
        form->ZAVVerbinden(0);
        QVERIFY(ZAVTest::RuhigAbwarten(form));
        qunsetenv("KTS_ZAV_TCP_PORT");
    }

    // Translated captions fit as well, at the maker's level with every tile shown.
    void uebersetzt_data()
    {
        // One row per translated language, with the code used in the screenshot name.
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
        // The language is loaded before the page is built, so captions are built in it.
        QVERIFY(ProgrammspracheLaden(locale));
        messungSpeichern(801250, QDateTime(QDate(2026, 11, 30), QTime(7, 45)));
        form->ZAVSeriennummer = 34567;
        bauen(3);
        // Fills the page with values, so the translated layout is checked with real texts.
        for (const char* z : {"ksn 34567", "bsz 0 412", "bsz 1 5400", "bsz 2 1836000", "bsz 6 803500"})
            form->ZAVAntwortAuswerten(QLatin1String(z));
        ZAVGasverbrauchAnzeigen(form);
        ZAVGasverbrauchAnzeigen(form);
        // The caption must differ from the German one, showing the translation took effect.
        QVERIFY(seite()->PanelMesswerte->Beschriftung() != QStringLiteral("Gasverbrauchsmessung"));
        textePassen(seite());
        QCoreApplication::processEvents();
        // The screenshot is named after the language code.
        QVERIFY(form->grab().save(bildordner + QStringLiteral("/zav39-%1.png").arg(kuerzel)));
        // German is loaded again for the cases that follow.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    void bilder_data()
    {
        QTest::addColumn<int>("level");
        // Each row's tag doubles as the screenshot's file name.
        QTest::newRow("zav39-operating-data-level1") << 1;
        QTest::newRow("zav39-operating-data-level3-measuring") << 3;
    }

    void bilder()
    {
        QFETCH(int, level);
        // A stored start of 801250 against a counter of 803500 gives 803500 - 801250 = 2250 shown.
        messungSpeichern(801250, QDateTime(QDate(2026, 11, 30), QTime(7, 45)));
        form->ZAVSeriennummer = 34567;
        bauen(level);
        for (const char* z : {"ksn 34567", "bsz 0 412", "bsz 1 5400", "bsz 2 1836000", "bsz 3 36", "bsz 4 1512000",
                              "bsz 5 324000", "bsz 6 803500"})
            form->ZAVAntwortAuswerten(QLatin1String(z));
        ZAVGasverbrauchAnzeigen(form);
        ZAVGasverbrauchAnzeigen(form);
        QCOMPARE(seite()->LabelVerbrauchAbStartWert->text(), QStringLiteral("2250"));
        // The page must fill the form's main panel exactly.
        QCOMPARE(seite()->geometry(), form->PanelMain->rect());
        // Overlap is checked for the page's tiles and then inside each tile.
        keineUeberlappung(seite());
        for (TKachel* k : seite()->Kacheln())
            keineUeberlappung(k);
        textePassen(seite());
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(bildordner + QLatin1Char('/') + QLatin1String(QTest::currentDataTag()) + ".png"));
    }
};

// Supplies main for this test class.
KTS_PANEL_TEST_MAIN(TestZAVBetriebsdaten)

#include "tst_zavbetriebsdaten.moc"
