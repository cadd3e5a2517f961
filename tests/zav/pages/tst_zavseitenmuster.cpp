/*
 * Tests the tile page pattern of the regulator pages: grid geometry and font heights from
 * TKachelRaster, tile positions on the home page, value display with gauge and unit conversion,
 * gate and panel-lock looks, the firmware snapshot a layout uses, and number text. One TMainForm
 * is built in initTestCase and shared by every test, and init puts it back to rest and to metric
 * units before each one. Pages are built on that form, laid out through show, resize and
 * processEvents, and then checked through their tiles' geometry, visibility, colours and lighting.
 */
#include <QLabel>
#include <QtTest>

#include "programm/Main.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZAVTestRegler.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_Seitenmuster.h"

#include "ZAVSeitenHilfe.h"

// A page whose layout depends on the firmware (as the error pages hide a class from 1.9.0 on).
class TFirmwareTestseite : public TZAVSeite
{
public:
    // Records the firmware with FirmwareMerken after the tile exists and before KachelnFertig, so
    // later layouts read that snapshot rather than the form's current version.
    explicit TFirmwareTestseite(TMainForm* owner)
        : TZAVSeite(owner, QStringLiteral("ZAVTest"))
    {
        Gegendruck = SymbolKachel(QStringLiteral("Gegendruck"), QStringLiteral("Gegendruck"), QString(), 2,
                                  TKachel::KeinBefehl, 0, 0);
        FirmwareMerken();
        KachelnFertig();
    }
    TZAVKachel* Gegendruck = nullptr;
    // Counts layout passes, so layoutOhneAnfrage can prove its resizes really laid the page out.
    int Layouts = 0;

protected:
    // Called on each layout pass; hides Gegendruck once the snapshot is at least 1.9.0, so a
    // version of 0 keeps it visible.
    void InnenAnordnen() override
    {
        ++Layouts;
        Gegendruck->setVisible(!LayoutFirmwareMindestens(1, 9, 0));
    }
};

// The page pattern of the regulator pages: grid and font pairs, the value-with-gauge rule, the
// gate looks, the panel-only lock and the firmware snapshot used by layouts.
class TestZAVSeitenmuster : public QObject
{
    Q_OBJECT

private:
    TMainForm* form = nullptr;

private slots:
    void initTestCase()
    {
        // The German locale gives the decimal comma that the expected texts such as "4,3" use.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Waits until the menu timer has stopped, so the tests start from a settled form.
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void cleanupTestCase() { delete form; }

    void init()
    {
        ZAVSeitenHilfe::Ruhe(form);
        form->Metrisch = true;
    }

    void raster_data()
    {
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QList<int>>("spalten");
        QTest::addColumn<QList<int>>("zeilen");
        QTest::addColumn<int>("wert");  // (3.5, 7)
        QTest::addColumn<int>("text");  // (5, 10)
        QTest::addColumn<int>("info");  // (6.25, 13.5)
        // 800 x 380: 4 columns of 195 with 6 px gaps take 798 px, leaving a 2 px margin (2, 203,
        // 404, 605); 3 rows of 122 with 6 px gaps take 378 of the 380.
        QTest::newRow("800 x 380") << 800 << 380 << 195 << 122 << QList<int>{2, 203, 404, 605}
                                   << QList<int>{0, 128, 256} << 34 << 24 << 19;
        // Height 380 would still allow 122 px rows, as in the first row, yet the tile width drops
        // to 95 and all three font heights shrink with it.
        QTest::newRow("400 x 380: width decides") << 400 << 380 << 95 << 122 << QList<int>{2, 103, 204, 305}
                                                  << QList<int>{0, 128, 256} << 28 << 19 << 14;
        QTest::newRow("main panel 428 x 365") << 428 << 365 << 102 << 117 << QList<int>{2, 110, 218, 326}
                                              << QList<int>{0, 123, 246} << 30 << 21 << 15;
        // 4 x 100 + 3 x 6 = 418 and 3 x 100 + 2 x 6 = 312, so the grid fills the area exactly and
        // the first column starts at 0.
        QTest::newRow("418 x 312: no margin") << 418 << 312 << 100 << 100 << QList<int>{0, 106, 212, 318}
                                              << QList<int>{0, 106, 212} << 28 << 20 << 15;
    }

    void raster()
    {
        QFETCH(int, W);
        QFETCH(int, H);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QList<int>, spalten);
        QFETCH(QList<int>, zeilen);
        QFETCH(int, wert);
        QFETCH(int, text);
        QFETCH(int, info);
        const TKachelRaster r = TKachelRaster::Berechnen(W, H);
        QCOMPARE(r.Breite, w);
        QCOMPARE(r.Hoehe, h);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(r.Spalte[i], spalten.at(i));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(r.Zeile[i], zeilen.at(i));
        QCOMPARE(r.Spalte[3] + w, W); // the last column ends at the right edge
        // A cell two columns wide also covers the 6 px gap between them.
        QCOMPARE(r.Zelle(0, 0, 2).width(), 2 * w + 6);
        QCOMPARE(r.Schrifthoehe(ZAVSchriftWert.a, ZAVSchriftWert.b), wert);
        QCOMPARE(r.Schrifthoehe(ZAVSchriftText.a, ZAVSchriftText.b), text);
        QCOMPARE(r.Schrifthoehe(ZAVSchriftInfo.a, ZAVSchriftInfo.b), info);
    }

    // The home page's value tile at 800 x 380: the positions the pattern gives a value tile.
    void wertkachelAuf800x380()
    {
        form->ZAVVerbindungsart = 0;
        // Home page tiles sit on the grid from the first raster row: PanelDurchfluss spans columns
        // 0 and 1 (2 x 195 + 6 = 396 wide), Status takes column 2, Monitoring spans columns 2 and
        // 3 in row 1.
        auto* seite = new TFrameZAVHome(form);
        seite->setParent(form->PanelMain);
        seite->setGeometry(0, 0, 800, 380);
        seite->show();
        QCoreApplication::processEvents();
        QCOMPARE(seite->PanelDurchfluss->geometry(), QRect(2, 0, 396, 122));
        QCOMPARE(seite->PanelStatus->geometry(), QRect(404, 0, 195, 122));
        QCOMPARE(seite->PanelMonitoring->geometry(), QRect(404, 128, 396, 122));
        QCOMPARE(seite->PanelEinstellungen->geometry(), QRect(2, 256, 195, 122));
        // The gauge is inset 9 px on each side: 396 - 18 = 378.
        QCOMPARE(seite->GaugeDurchfluss->geometry(), QRect(9, 9, 378, 24));
        QCOMPARE(seite->LabelDurchflussWert->geometry(), QRect(0, 44, 244, 34));
        QCOMPARE(seite->LabelDurchflussEinheit->geometry(), QRect(260, 44, 136, 34));
        QVERIFY(QFontMetrics(seite->LabelDurchflussWert->font()).height() <= 34);
        // 61 is half the 122 px tile height, so the 24 px label is centred vertically.
        QCOMPARE(seite->LabelGasartTyp->geometry(), QRect(3, 61 - 12, 189, 24));
        // The caption keeps its 13 px font, 16 px high, 25 px above the bottom.
        QCOMPARE(seite->LabelDurchfluss->geometry(), QRect(0, 97, 396, 16));
        QCOMPARE(seite->LabelDurchfluss->font().pixelSize(), 13);
        delete seite;
    }

    void wertMitGauge_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("minimum"); // -1: no minimum
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fortschritt");
        QTest::addColumn<bool>("einheit");
        const int druck = int(ZAVGroesse::Druck);
        const int temp = int(ZAVGroesse::Temperatur);
        const int fluss = int(ZAVGroesse::Fluss);
        // The gauge counts tenths of the metric value: 4.25 gives progress 42 against a maximum of
        // 60, while the text shows one decimal, "4,3".
        QTest::newRow("within") << 4.25 << -1 << 6 << druck << true << "4,3" << 42 << true;
        QTest::newRow("exactly max") << 6.0 << -1 << 6 << druck << true << "6,0" << 60 << true;
        // Above the maximum the text becomes "MAX ", the unit is hidden and the gauge is held at
        // its maximum of 60.
        QTest::newRow("just above max") << 6.01 << -1 << 6 << druck << true << "MAX " << 60 << false;
        // Below the minimum the text becomes "MIN " and the gauge is held at the minimum, 10 x 10
        // = 100.
        QTest::newRow("below min") << 9.5 << 10 << 80 << temp << true << "MIN " << 100 << false;
        QTest::newRow("exactly min") << 10.0 << 10 << 80 << temp << true << "10,0" << 100 << true;
        // The range is checked on the bar value before conversion: 6.2 bar is above the limit of 6
        // even in psi.
        QTest::newRow("imperial psi, range on bar") << 6.2 << -1 << 6 << druck << false << "MAX " << 60 << false;
        // Only the text is converted: 5.0 bar shows as "72,5" psi, while the gauge still stands at
        // 50 tenths of a bar.
        QTest::newRow("imperial psi within") << 5.0 << -1 << 6 << druck << false << "72,5" << 50 << true;
        // 20 °C shows as "68,0" °F, and the gauge stays at 200 on the Celsius scale.
        QTest::newRow("imperial degrees F") << 20.0 << 10 << 80 << temp << false << "68,0" << 200 << true;
        QTest::newRow("imperial cfh") << 10.0 << -1 << 30 << fluss << false << "21,2" << 100 << true;
    }

    void wertMitGauge()
    {
        QFETCH(double, wert);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, groesse);
        QFETCH(bool, metrisch);
        QFETCH(QString, text);
        QFETCH(int, fortschritt);
        QFETCH(bool, einheit);
        TKachel k(QStringLiteral("Test"), TKachel::Art::Wert);
        k.show();
        const ZAVGroesse g = ZAVGroesse(groesse);
        const bool neu = minimum < 0 ? ZAVWertAnzeigen(&k, wert, g, metrisch, maximum)
                                     : ZAVWertAnzeigenMinMax(&k, wert, g, metrisch, minimum, maximum);
        QVERIFY(neu);
        QCOMPARE(k.WertLabel()->text(), text);
        QCOMPARE(k.Gauge()->Maximum(), maximum * 10);
        QCOMPARE(k.Gauge()->Progress(), fortschritt);
        QCOMPARE(k.EinheitLabel()->isVisible(), einheit);
        // The same value again redraws nothing while its number is shown; "MAX "/"MIN " never
        // equals the number's text, so an out-of-range value is drawn again.
        k.Gauge()->ProgressSetzen(k.Gauge()->Minimum() + 1);
        const bool wieder = minimum < 0 ? ZAVWertAnzeigen(&k, wert, g, metrisch, maximum)
                                        : ZAVWertAnzeigenMinMax(&k, wert, g, metrisch, minimum, maximum);
        // A redraw is reported only for an out-of-range value; for a shown number the moved gauge
        // is left where ProgressSetzen put it.
        QCOMPARE(wieder, !einheit);
        QCOMPARE(k.Gauge()->Progress(), einheit ? k.Gauge()->Minimum() + 1 : fortschritt);
    }

    void einheiten_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<QString>("einheit");
        QTest::newRow("l/min") << int(ZAVGroesse::Fluss) << true << Texte("LabelLiterProMinute");
        QTest::newRow("cf/h") << int(ZAVGroesse::Fluss) << false << Texte("LabelKubikfussProStunde");
        QTest::newRow("bar") << int(ZAVGroesse::Druck) << true << "bar";
        QTest::newRow("psi") << int(ZAVGroesse::Druck) << false << "psi";
        QTest::newRow("degrees F") << int(ZAVGroesse::Temperatur) << false << QString::fromUtf8("°F");
    }

    void einheiten()
    {
        QFETCH(int, groesse);
        QFETCH(bool, metrisch);
        QFETCH(QString, einheit);
        QCOMPARE(ZAVEinheitText(ZAVGroesse(groesse), metrisch), einheit);
    }

    void gateLooks()
    {
        TZAVKachel k(QStringLiteral("Test"), TKachel::Art::Symbol);
        k.SymbolSetzen(QStringLiteral(":/icons/zav/info.svg"));
        k.show();
        // Greyed gating disables the tile and hides its symbol, but keeps the rest background and
        // shows the caption in the locked colour.
        TZAVSeite::GrauGaten(&k, false);
        QVERIFY(!k.isEnabled());
        QVERIFY(!k.SymbolSichtbar());
        QCOMPARE(ZAVSeitenHilfe::Textfarbe(k.LabelBeschriftung()), TKachel::FarbeGesperrt);
        QCOMPARE(k.Hintergrund(), TKachel::FarbeRuhe);
        // Hidden gating hides the caption and paints the tile in the filler colour; gating it back
        // with true restores the symbol, the rest background and a black caption.
        TZAVSeite::VerborgenGaten(&k, false);
        QVERIFY(!k.isEnabled());
        QVERIFY(k.LabelBeschriftung()->isHidden());
        QCOMPARE(k.Hintergrund(), TKachel::FarbeFueller);
        TZAVSeite::VerborgenGaten(&k, true);
        QVERIFY(k.isEnabled());
        QVERIFY(k.SymbolSichtbar());
        QCOMPARE(k.Hintergrund(), TKachel::FarbeRuhe);
        QCOMPARE(ZAVSeitenHilfe::Textfarbe(k.LabelBeschriftung()), QColor(Qt::black));
    }

    // Locked as a panel: no taps, never lit, yet the caption stays black, also after the tile's
    // look is refreshed.
    void panelSperre()
    {
        form->ZAVVerbindungsart = 0;
        form->Benutzerlevel = 0;
        auto* seite = new TFrameZAVHome(form);
        TZAVKachel* k = seite->PanelGasart;
        k->Freigeben(true);
        k->PanelSperren(true);
        k->Verbergen(false); // refreshes the look, which enables the panel again
        QVERIFY(!k->isEnabled());
        // The lock leaves the tile released but not operable, so Freigegeben and Bedienbar can
        // disagree.
        QVERIFY(k->Freigegeben());
        QVERIFY(!k->Bedienbar());
        QCOMPARE(ZAVSeitenHilfe::Textfarbe(k->LabelBeschriftung()), QColor(Qt::black));
        // Marking the tile's own hover index does not light a locked tile; once it is unlocked the
        // same call lights it.
        seite->Markieren(k->HoverIndex());
        QVERIFY(!k->Beleuchtet());
        k->PanelSperren(false);
        QVERIFY(k->isEnabled());
        seite->Markieren(k->HoverIndex());
        QVERIFY(k->Beleuchtet());
        seite->Markieren(1);
        QVERIFY(!k->Beleuchtet());
        delete seite;
    }

    void firmwareSchnappschuss_data()
    {
        QTest::addColumn<quint32>("version");
        QTest::addColumn<bool>("ab190");
        // A version of 0 counts as below 1.9.0, so the tile stays visible.
        QTest::newRow("unknown") << quint32(0) << false;
        QTest::newRow("1.8.9") << ZAVVersionPacken(1, 8, 9) << false;
        QTest::newRow("1.9.0") << ZAVVersionPacken(1, 9, 0) << true;
        QTest::newRow("2.0.0") << ZAVVersionPacken(2, 0, 0) << true;
    }

    void firmwareSchnappschuss()
    {
        QFETCH(quint32, version);
        QFETCH(bool, ab190);
        form->ZAVFirmwareVersion = version;
        TFirmwareTestseite seite(form);
        seite.resize(428, 365);
        seite.show();
        QCoreApplication::processEvents();
        QCOMPARE(seite.GemerkteFirmware(), version);
        QCOMPARE(seite.Gegendruck->isVisible(), !ab190);
        // A later version report does not change the layout until the page is built again.
        form->ZAVFirmwareVersion = ab190 ? 0 : ZAVVersionPacken(1, 9, 0);
        seite.resize(400, 300);
        QCoreApplication::processEvents();
        QCOMPARE(seite.Gegendruck->isVisible(), !ab190);
    }

    // A layout pass sends nothing to a linked regulator: the sim sees no request while the page
    // is resized again and again.
    void layoutOhneAnfrage()
    {
        ZavSimulator sim;
        // Port 0 lets the system pick a free port; the environment variable passes that port to
        // the form's TCP connect.
        QVERIFY(sim.starteTcp(0));
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(sim.tcpPort()));
        form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
        form->ZAVVerbinden(2);
        QCOMPARE(form->ZAVVerbindungsart, 2);
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren(); // keeps a poll, once there is one, out of this count
        // The connect's own requests go out once the socket is connected.
        QVERIFY(ZAVTest::RuhigAbwarten(form, &sim));
        // Set before the page is built, so the snapshot is 1.9.0 and Gegendruck ends hidden, as
        // checked after the loop.
        form->ZAVFirmwareVersion = ZAVVersionPacken(1, 9, 0);
        QStringList anfragen;
        connect(&sim, &ZavSimulator::anfrageEmpfangen, this, [&](const QString& z) { anfragen.append(z); });

        TFirmwareTestseite seite(form);
        seite.show();
        for (int i = 0; i < 20; ++i) {
            seite.resize(300 + 5 * i, 300 + 3 * i);
            QCoreApplication::processEvents();
        }
        // At least 20 layout passes, one per resize, ran while the requests were being recorded.
        QVERIFY(seite.Layouts >= 20);
        // Gives any request sent during layout time to reach the simulator before the list is
        // checked.
        QTest::qWait(50);
        QVERIFY2(anfragen.isEmpty(), qPrintable(anfragen.join(QLatin1Char(','))));
        QVERIFY(!seite.Gegendruck->isVisible());
        // Connection type 0 disconnects; the port variable is removed afterwards so it does not
        // reach later tests.
        form->ZAVVerbinden(0);
        QVERIFY(ZAVTest::RuhigAbwarten(form));
        qunsetenv("KTS_ZAV_TCP_PORT");
    }

    void zahlText_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "0,0";
        QTest::newRow("12.34") << 12.34 << "12,3";
        // One decimal with a comma and no thousands separator: 1234.56 gives "1234,6".
        QTest::newRow("thousands, no grouping") << 1234.56 << "1234,6";
        // -0.26 keeps its sign after rounding to one decimal: "-0,3".
        QTest::newRow("negative") << -0.26 << "-0,3";
    }

    void zahlText()
    {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(ZAVZahlText1(wert), text);
    }
};

QTEST_MAIN(TestZAVSeitenmuster)
#include "tst_zavseitenmuster.moc"
