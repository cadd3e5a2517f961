/*
 * Drives the main form to system-info page 38 and checks several things: its tile layout, the
 * access gate on the operating-data tile, how reply lines fill the value labels, that translated
 * texts fit, live polling against the regulator simulator, and screenshots. One TMainForm is
 * created in initTestCase and shared by all cases; init resets it before each case, and bauen sets
 * the user level and then builds the page. seite() reads the global page pointer, so it is null
 * whenever the page has been torn down. The helpers keineUeberlappung and textePassen check
 * geometry and text fit on whatever widget they are given.
 */
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_Betriebsdaten.h"
#include "zav/pages/ZAV_SystemInfo.h"

#include "ZAVSeitenHilfe.h"
#include "PanelTestMain.h"

// The system-info page (38): tiles and fillers, the gate of the way on to the operating data, the
// labels the replies write (calibration date and device serial decoded), and live from the
// regulator simulator through the poll. Pictures go to <build>/screens.
class TestZAVSystemInfo : public QObject {
    Q_OBJECT

private:
    // Owned by the test: created in initTestCase and deleted in cleanupTestCase, so every case
    // runs on the same window.
    TMainForm* form = nullptr;
    // Screenshot folder, set once in initTestCase from KTS_BINARY_DIR or the working directory.
    QString bildordner;

    // Null whenever page 38 is not built, which betriebsdatenUndZurueck relies on after navigating
    // to page 39.
    TFrameZAVSystemInfo* seite() const { return FrameZAVSystemInfo.data(); }

    void bauen(int level)
    {
        // The level is set before the page is built, because the gate case shows the
        // operating-data tile taking its access from the level at build time.
        form->Benutzerlevel = level;
        ZAVSeitenHilfe::SeiteBauen(form, 38);
        QVERIFY(seite());
    }

    // Checks only the direct, non-hidden child widgets: each must lie inside the parent's rect and
    // no two may intersect; for example rects (0,0,10,10) and (10,0,10,10) pass, since QRect's
    // right edge of the first is x=9.
    static void keineUeberlappung(const QWidget* w)
    {
        QList<const QWidget*> kinder;
        for (const QObject* o : w->children())
            if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isHidden())
                kinder.append(static_cast<const QWidget*>(o));
        // Starting j at i+1 tests each pair once, and the containment check still covers every
        // child.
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
        // findChildren searches recursively, so labels nested inside tiles are measured too.
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(w) || l->text().isEmpty())
                continue;
            const auto* wert = qobject_cast<const TZAVWertLabel*>(l);
            // A value label may shrink its font for long text, so its width is measured with the
            // font it actually draws rather than the label's own font.
            const QFont schrift = wert ? wert->AngezeigteSchrift() : l->font();
            const QFontMetrics fm(schrift);
            // Single-line labels are checked on advance width; word-wrapped labels are checked on
            // the wrapped bounding-rect height against the label height.
            if (!l->wordWrap())
                QVERIFY2(fm.horizontalAdvance(l->text()) <= l->width(), qPrintable(l->objectName() + ": " + l->text()));
            else
                QVERIFY2(fm.boundingRect(l->rect(), Qt::TextWordWrap | int(l->alignment()), l->text()).height()
                             <= l->height(),
                         qPrintable(l->objectName()));
            // Labels shorter than 16 px are allowed a line up to 16 px high, so small caption
            // labels are not failed for a one-line font.
            QVERIFY2(fm.height() <= qMax(l->height(), 16), qPrintable(l->objectName()));
            // pixelSize() is -1 for fonts set in points, so the 9 px minimum applies only to
            // pixel-sized fonts such as a shrunk value label.
            QVERIFY2(schrift.pixelSize() < 0 || schrift.pixelSize() >= 9,
                     qPrintable(l->objectName() + ": too small for the panel: " + l->text()));
        }
    }

private slots:
    void initTestCase()
    {
        // All expected geometries assume the 800x480 panel, so the run stops here on any other
        // screen size.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        // German default locale, so locale-dependent formatting matches the German expectations in
        // the cases.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        bildordner
            = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(bildordner));
        // The translations folder must be set before any language is loaded below or in
        // uebersetzt.
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        // No splash delay, so startup reaches its first page quickly.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Waits until the startup page change has finished before any case touches the form.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->resize(800, 480);
        // The German source texts, whatever language the settings file names.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    void cleanupTestCase()
    {
        // The link is shut before the form is deleted.
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
        // Language and translations folder are put back so nothing that runs later inherits them.
        ProgrammspracheLaden(LocaleDeutsch);
        SprachdateienOrdnerSetzen(QString());
    }

    void init()
    {
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        form->AktivesGeraet = 2;
        form->ZAVGeraeteseriennummer = 0;
        // Each case begins with nothing reported.
        form->ZAVBekanntVergessen();
    }

    void aufbau()
    {
        // Level 1 is the lowest level at which the operating-data tile is usable (see gate_data).
        bauen(1);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelSystemInfo"));
        QCOMPARE(seite()->HoverName(), QStringLiteral("ZAVSystemInfo"));
        // Row 0 holds three single cells; row 1 holds the two wider tiles, built with a third
        // argument of 2.
        const TKachelRaster r = seite()->AktuellesRaster();
        QCOMPARE(seite()->PanelFirmware->geometry(), r.Zelle(0, 0));
        QCOMPARE(seite()->PanelSeriennummer->geometry(), r.Zelle(1, 0));
        QCOMPARE(seite()->PanelJustage->geometry(), r.Zelle(2, 0));
        QCOMPARE(seite()->PanelGeraeteseriennummer->geometry(), r.Zelle(0, 1, 2));
        QCOMPARE(seite()->PanelBetriebsdaten->geometry(), r.Zelle(2, 1, 2));
        // Every named filler frame must exist and be painted in the filler colour.
        for (const char* name : {"Panel1", "Panel6", "Panel11", "Panel16", "Panel21"}) {
            auto* f = seite()->findChild<QFrame*>(QLatin1String(name));
            QVERIFY2(f, name);
            QCOMPARE(f->palette().color(QPalette::Window), TKachel::FarbeFueller);
        }
        // Command 115 is the one betriebsdatenUndZurueck issues to reach page 39.
        QCOMPARE(seite()->PanelBetriebsdaten->Befehlscode(), 115);
        QCOMPARE(seite()->PanelJustage->Beschriftung(), QStringLiteral("Kalibrierung"));
        // The value labels are empty until the replies come; the serial lines show their captions.
        QCOMPARE(seite()->LabelFirmwareWert->text(), QString());
        QCOMPARE(seite()->LabelJustageWert->text(), QString());
        QCOMPARE(seite()->LabelJahrWert->text(), Texte("LabelJahr") + ": ");
        QCOMPARE(seite()->LabelKWWert->text(), Texte("LabelKW") + ": ");
        QCOMPARE(seite()->LabelNummerWert->text(), Texte("LabelNummer") + ": ");
        // Value rows start at y=9 and step by fh+5; with fh=20 they sit at 9, 34 and 59, and with
        // Breite=100 the serial rows are 206 px wide.
        const int fh = r.Schrifthoehe(6.25, 13.5);
        QCOMPARE(seite()->LabelFirmwareWert->geometry(), QRect(0, 9, r.Breite, fh));
        QCOMPARE(seite()->LabelKWWert->geometry(), QRect(0, 9 + fh + 5, 2 * r.Breite + 6, fh));
        QCOMPARE(seite()->LabelNummerWert->geometry(), QRect(0, 9 + 2 * (fh + 5), 2 * r.Breite + 6, fh));

        // Only the operating-data tile is ever lit.
        seite()->Markieren(6);
        // Markieren(6) lights the operating-data tile; a mouse move over the firmware tile then
        // clears the light, because that tile is never lit.
        QCOMPARE(seite()->BeleuchteteKachel(), seite()->PanelBetriebsdaten);
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(20, 20), seite()->PanelFirmware->mapToGlobal(QPointF(20, 20)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(seite()->PanelFirmware, &bewegung);
        QVERIFY(!seite()->BeleuchteteKachel());
    }

    void gate_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("frei");
        // Only level 0 locks the tile; levels 1 to 3 all open it.
        QTest::newRow("level 0") << 0 << false;
        QTest::newRow("level 1") << 1 << true;
        QTest::newRow("level 2") << 2 << true;
        QTest::newRow("level 3") << 3 << true;
    }

    void gate()
    {
        QFETCH(int, level);
        QFETCH(bool, frei);
        bauen(level);
        TZAVKachel* k = seite()->PanelBetriebsdaten;
        QCOMPARE(k->Bedienbar(), frei);
        QCOMPARE(k->SymbolSichtbar(), frei);
        QVERIFY(!k->Verborgen());
        // An enabled caption is black; a locked one takes TKachel::FarbeGesperrt.
        QCOMPARE(k->LabelBeschriftung()->palette().color(QPalette::WindowText),
                 frei ? QColor(Qt::black) : TKachel::FarbeGesperrt);
        // A greyed tile takes no tap.
        form->TimerDoppelklick.stop();
        // The double-click timer is stopped just before, so the tap is judged only on the tile's
        // lock.
        QTest::mouseClick(k, Qt::LeftButton);
        // An accepted tap starts a page change to 39 with the menu timer running; a refused tap
        // leaves page 38 and no timer.
        QCOMPARE(form->AktuelleSeite, frei ? 39 : 38);
        QCOMPARE(form->TimerMenu.isActive(), frei);
        // Stopping the timer keeps a pending change from leaking into the next case.
        form->TimerMenu.stop();
    }

    // 115 opens page 39 through the history; the switcher frees page 38; Back returns to it.
    void betriebsdatenUndZurueck()
    {
        bauen(1);
        // A one-deep history seeded with 34 lets the test see 38 pushed at index 1 when 115 leaves
        // the page.
        form->VerlaufTiefe = 1;
        form->Navigationsverlauf[0] = 34;
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(115);
        QTRY_VERIFY(FrameZAVBetriebsdaten);
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QVERIFY(!seite());
        QCOMPARE(form->LabelMenu->text(), Texte("LabelBetriebsdaten"));
        QCOMPARE(form->Navigationsverlauf[1], 38);
        form->TimerDoppelklick.stop();
        // 254 is the Back command; it pops 38 and rebuilds this page while freeing page 39.
        form->BefehlAusfuehren(254);
        QTRY_VERIFY(seite());
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QVERIFY(!FrameZAVBetriebsdaten);
        QCOMPARE(form->AktuelleSeite, 38);
    }

    // The replies write the labels only in the accepted form and range.
    void antworten_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("justage");
        QTest::addColumn<QStringList>("geraet");
        // With no device-serial reply, the three serial lines show only their captions and the
        // colon.
        const QStringList leer{Texte("LabelJahr") + ": ", Texte("LabelKW") + ": ", Texte("LabelNummer") + ": "};
        auto geraet = [](const QString& j, const QString& kw, const QString& n) {
            return QStringList{Texte("LabelJahr") + ": " + j, Texte("LabelKW") + ": " + kw,
                               Texte("LabelNummer") + ": " + n};
        };
        QTest::newRow("firmware") << QStringList{"v A.1.9.0"} << "A.1.9.0"
                                  << ""
                                  << "" << leer;
        // 123456 mod 100000 gives 23456.
        QTest::newRow("serial modulo 100000") << QStringList{"ksn 123456"} << ""
                                              << "23456"
                                              << "" << leer;
        // The eight digits are read as year, month and day: 20210927 becomes 27.09.2021.
        QTest::newRow("calibration date") << QStringList{"kdt 20210927"} << ""
                                          << ""
                                          << "27.09.2021" << leer;
        // Both out-of-form dates leave the label as it was.
        QTest::newRow("date 0 leaves the label") << QStringList{"kdt 0"} << ""
                                                 << ""
                                                 << "" << leer;
        QTest::newRow("date 10000000 leaves the label") << QStringList{"kdt 10000000"} << ""
                                                        << ""
                                                        << "" << leer;
        // A later rejected date does not clear an accepted one.
        QTest::newRow("date kept after a zero") << QStringList{"kdt 20230915", "kdt 0"} << ""
                                                << ""
                                                << "15.09.2023" << leer;
        // The digits are split two, two, rest: 2139000123 gives year 21, week 39 and number
        // 000123.
        QTest::newRow("device serial") << QStringList{"gsn 2139000123"} << ""
                                       << ""
                                       << "" << geraet("21", "39", "000123");
        // Rejected, even though it has nine digits like the accepted row further down.
        QTest::newRow("device serial 100000000 leaves it") << QStringList{"gsn 100000000"} << ""
                                                           << ""
                                                           << "" << leer;
        // With nine digits the rest is shorter: 123456789 gives 12, 34 and 56789.
        QTest::newRow("nine digits") << QStringList{"gsn 123456789"} << ""
                                     << ""
                                     << "" << geraet("12", "34", "56789");
        // Lines of three words are ignored whatever their first word is.
        QTest::newRow("three words are no reply") << QStringList{"ksn 1 2", "v A 1"} << ""
                                                  << ""
                                                  << "" << leer;
    }

    void antworten()
    {
        QFETCH(QStringList, zeilen);
        bauen(1);
        // Replies are fed straight into the parser, with no device attached.
        for (const QString& z : zeilen)
            form->ZAVAntwortAuswerten(z);
        QTEST(seite()->LabelFirmwareWert->text(), "firmware");
        QTEST(seite()->LabelSeriennummerWert->text(), "serie");
        QTEST(seite()->LabelJustageWert->text(), "justage");
        QFETCH(QStringList, geraet);
        QCOMPARE(seite()->LabelJahrWert->text(), geraet.at(0));
        QCOMPARE(seite()->LabelKWWert->text(), geraet.at(1));
        QCOMPARE(seite()->LabelNummerWert->text(), geraet.at(2));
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
        bauen(1);
        for (const char* z : {"v A.1.9.0", "ksn 34567", "kdt 20230915", "gsn 2139000123"})
            form->ZAVAntwortAuswerten(QLatin1String(z));
        // Ensures the caption really is translated; otherwise the fit check would only test German
        // again.
        QVERIFY(seite()->PanelGeraeteseriennummer->Beschriftung() != QStringLiteral("Geräteseriennummer"));
        textePassen(seite());
        // Pending events run before the grab so the picture shows the labels as set.
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(bildordner + QStringLiteral("/zav38-%1.png").arg(kuerzel)));
        // German is restored so the next case and its data rows see the source texts.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // Live: the poll on page 38 asks "v", "ksn", "kdt" and "gsn"; the labels follow the device.
    void live()
    {
        ZavSimulator sim;
        // Drift is off so the simulator's values stay fixed while they are compared.
        sim.setDrift(false);
        // Port 0 lets the system choose a free port; tcpPort() then reports it.
        QVERIFY(sim.starteTcp(0));
        // The form reads the port from this variable when it connects.
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(sim.tcpPort()));
        form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
        form->ZAVVerbinden(2);
        QCOMPARE(form->ZAVVerbindungsart, 2);
        bauen(1);
        const int frist = 5000;
        // The waits go to the later queries; once "gsn" has been answered, the earlier "v" and
        // "kdt" labels are set and are compared directly.
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelSeriennummerWert->text(), QStringLiteral("34567"), frist);
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelNummerWert->text(), Texte("LabelNummer") + ": 004567", frist);
        QCOMPARE(seite()->LabelFirmwareWert->text(), QString::fromLatin1(sim.zustand().firmwareText()));
        QCOMPARE(seite()->LabelJustageWert->text(), QStringLiteral("15.09.2023"));
        QCOMPARE(seite()->LabelJahrWert->text(), Texte("LabelJahr") + ": 17");
        QCOMPARE(seite()->LabelKWWert->text(), Texte("LabelKW") + ": 23");
        // Changing the simulator state shows that later poll ticks rewrite the labels: 20240102
        // shows as 02.01.2024 and 777 stays 777 after the modulo.
        sim.zustand().einstellungen.justagedatum = 20240102;
        sim.zustand().seriennummer = 777;
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelJustageWert->text(), QStringLiteral("02.01.2024"), frist);
        QTRY_COMPARE_WITH_TIMEOUT(seite()->LabelSeriennummerWert->text(), QStringLiteral("777"), frist);
        // Disconnecting and clearing the variable keep later cases off the simulator.
        form->ZAVVerbinden(0);
        qunsetenv("KTS_ZAV_TCP_PORT");
    }

    void bilder_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("werte");
        // Data tags double as picture file names.
        QTest::newRow("zav38-systeminfo-level0-empty") << 0 << false;
        QTest::newRow("zav38-systeminfo-level1-values") << 1 << true;
    }

    void bilder()
    {
        QFETCH(int, level);
        QFETCH(bool, werte);
        bauen(level);
        if (werte)
            for (const char* z : {"v A.1.9.0", "ksn 34567", "kdt 20230915", "gsn 2139000123"})
                form->ZAVAntwortAuswerten(QLatin1String(z));
        // The page must fill the main panel exactly.
        QCOMPARE(seite()->geometry(), form->PanelMain->rect());
        keineUeberlappung(seite());
        // Each tile's own children are checked for overlap too, not only the tiles on the page.
        for (TKachel* k : seite()->Kacheln())
            keineUeberlappung(k);
        textePassen(seite());
        QCoreApplication::processEvents();
        // The data tag names the picture, for example zav38-systeminfo-level1-values.png.
        QVERIFY(form->grab().save(bildordner + QLatin1Char('/') + QLatin1String(QTest::currentDataTag()) + ".png"));
    }
};

KTS_PANEL_TEST_MAIN(TestZAVSystemInfo)

#include "tst_zavsysteminfo.moc"
