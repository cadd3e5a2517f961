/*
 * Tests the regulator home page (page 34) on one shared main window shown at 800 x 480, with no
 * device attached. Each test resets the record in init, then calls bauen to set user level, link
 * and model before building the page, and drives the frame's methods directly: the flow display,
 * the status lamp and its blink timer, tile gates and text colours, the gas name's layout and the
 * tiles' command codes. Reported values are marked by hand through ZAVSeitenHilfe::Gemeldet where
 * a test needs them, because init forgets them all.
 */
#include <QLabel>
#include <QtTest>

#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "zav/pages/ZAV_Home.h"

#include "ZAVSeitenHilfe.h"

// The regulator's home page without a device: the flow display, the status lamp and its blinking,
// the tile gates by user level, link and model.
// The link itself is the record's (ZAVVerbindungsart); the end-to-end test connects for real.
class TestZAVHome : public QObject
{
    Q_OBJECT

private:
    // The one window every test shares, made in initTestCase and deleted in cleanupTestCase;
    // whatever a test leaves on it reaches the next test unless init resets it.
    TMainForm* form = nullptr;

    // Hands out the raw pointer of the global page frame, which may be null, so bauen checks it
    // after building.
    TFrameZAVHome* home() const { return FrameZAVHome.data(); }

    // Level, link and model are set before the page is built, so the freshly built page already
    // shows the gates for them. A QVERIFY failing here only returns from bauen: the failure is
    // recorded, but the calling test goes on.
    void bauen(int level, int verbindung, bool net)
    {
        form->Benutzerlevel = level;
        ZAVSeitenHilfe::Verbindung(form, verbindung);
        form->ZAV2Net = net;
        ZAVSeitenHilfe::SeiteBauen(form, 34);
        QVERIFY(home());
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Set before the window is constructed so the splash costs no waiting.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        // The panel size; gasnameGanz compares the window against exactly this size.
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Waits, within QTRY_VERIFY's default timeout, until the menu timer has stopped before any
        // test runs.
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void cleanupTestCase()
    {
        // Unlinks before the window is deleted.
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
    }

    void init()
    {
        // Every test starts quiet, metric, unlinked, with no active gas (-1) and nothing reported.
        ZAVSeitenHilfe::Ruhe(form);
        form->Metrisch = true;
        ZAVSeitenHilfe::Verbindung(form, 0);
        form->ZAVAktiveGasart = -1;
        form->ZAVBekanntVergessen();
    }

    void cleanup() { ZAVSeitenHilfe::Verbindung(form, 0); }

    void aufbau()
    {
        // Shunt slot 1 rated 300 is selected, and the navigation label shows it as "300 A".
        form->Shunttypen[1] = 300;
        form->Shunttyp = 1;
        bauen(0, 0, true);
        // Level 0, unlinked, Net model: the active device becomes 2 and the menu label takes the
        // ZAV2 home text.
        QCOMPARE(form->AktivesGeraet, 2);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelHomeZAV2"));
        QCOMPARE(form->FrameNavigation->LabelShunttyp->text(), Texte("LabelShunttyp") + QStringLiteral(": 300 A"));
        QVERIFY(!form->FrameNavigation->LabelShunttyp->isHidden());
        // Unlinked: no regulator reported a flow, so none is shown (no greyed zero).
        QCOMPARE(home()->LabelDurchflussWert->text(), QString());
        QCOMPARE(home()->GaugeDurchfluss->Progress(), 0);
        QCOMPARE(home()->LabelDurchflussEinheit->text(), Texte("LabelLiterProMinute"));
        QCOMPARE(home()->GaugeDurchfluss->Maximum(), 300);
        QCOMPARE(home()->LampeAngezeigt(), TFrameZAVHome::Lampe::Grau);
        QCOMPARE(home()->LEDZustand(), 0);
        QVERIFY(!home()->TimerLED.isActive());
        QCOMPARE(home()->HoverName(), QStringLiteral("ZAVHome"));
        // Page 34 is reused while its frame exists.
        TFrameZAVHome* vorher = home();
        // Showing page 34 again must hand back the same frame object, not a new one.
        form->FrameAnzeigen(34);
        QCOMPARE(home(), vorher);
    }

    // Each row feeds DurchflussAnzeigen with a fixed threshold of 0.2. Example: 12.34 with range
    // 17 gives the German text "12,3", progress 123 (tenths) and a gauge maximum of 170. A value
    // at the threshold shows "0,0", while 0.21 shows "0,2". At 19.5 the progress stops at 170. In
    // imperial units, 10 l/min reads "21,2" cubic feet per hour, but the progress stays 100, the
    // metric tenths.
    void durchfluss_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fortschritt");
        QTest::addColumn<QString>("einheit");
        QTest::newRow("threshold shows 0") << 0.2 << 30 << true << "0,0" << 0 << Texte("LabelLiterProMinute");
        QTest::newRow("just above threshold") << 0.21 << 17 << true << "0,2" << 2 << Texte("LabelLiterProMinute");
        QTest::newRow("12.34") << 12.34 << 17 << true << "12,3" << 123 << Texte("LabelLiterProMinute");
        QTest::newRow("above range: full gauge, no MAX") << 19.5 << 17 << true << "19,5" << 170
                                                         << Texte("LabelLiterProMinute");
        QTest::newRow("imperial 10 l/min") << 10.0 << 30 << false << "21,2" << 100
                                           << Texte("LabelKubikfussProStunde");
    }

    void durchfluss()
    {
        QFETCH(double, wert);
        QFETCH(int, maximum);
        QFETCH(bool, metrisch);
        QFETCH(QString, text);
        QFETCH(int, fortschritt);
        QFETCH(QString, einheit);
        form->Metrisch = metrisch;
        // Level 1 on a serial link, Net model.
        bauen(1, 1, true);
        home()->DurchflussAnzeigen(wert, 0.2, maximum);
        QCOMPARE(home()->LabelDurchflussWert->text(), text);
        // The gauge counts in tenths, so its maximum is ten times the range.
        QCOMPARE(home()->GaugeDurchfluss->Maximum(), maximum * 10);
        QCOMPARE(home()->GaugeDurchfluss->Progress(), fortschritt);
        QCOMPARE(home()->LabelDurchflussEinheit->text(), einheit);
        QVERIFY(home()->LabelDurchflussEinheit->isVisible());
    }

    // A steady value costs no redraw: the same text leaves the gauge alone, even with another range.
    void durchflussGleicherText()
    {
        // 8.0 and 8.04 both give "8,0". The second call, with range 30, must leave the maximum at
        // 170 and the progress at 80.
        bauen(1, 1, true);
        home()->DurchflussAnzeigen(8.0, 0.2, 17);
        QCOMPARE(home()->GaugeDurchfluss->Progress(), 80);
        home()->DurchflussAnzeigen(8.04, 0.2, 30);
        QCOMPARE(home()->GaugeDurchfluss->Maximum(), 170);
        QCOMPARE(home()->GaugeDurchfluss->Progress(), 80);
    }

    // Each row: LEDSetzen calls ("s<n>") and lamp timer steps ("t"), and the lamp after each.
    void lampe_data()
    {
        // "t" calls the timer slot directly, so the blink phases are stepped without waiting for
        // the real timer.
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("lampen"); // G grey, R red, Y yellow, N green, one per step
        QTest::addColumn<bool>("blinkt");
        // 1 is red, 2 yellow, 3 green and 0 grey, all steady. 4 starts green and blinks with
        // yellow; 5 blinks red with yellow. Going from 4 to 5 keeps green until the next tick,
        // which gives yellow, then red, then yellow. 7 leaves the picture as it was.
        QTest::newRow("steady states") << QStringList{"s1", "s2", "s3", "s0"} << "RYNG" << false;
        QTest::newRow("on with error blinks yellow/green") << QStringList{"s4", "t", "t", "t"} << "NYNY" << true;
        QTest::newRow("off with error blinks yellow/red") << QStringList{"s5", "t", "t"} << "RYR" << true;
        QTest::newRow("4 then 5 keeps the phase, then red")
            << QStringList{"s4", "s5", "t", "t", "t"} << "NNYRY" << true;
        QTest::newRow("blinking stopped by a steady state") << QStringList{"s4", "t", "s3"} << "NYN" << false;
        QTest::newRow("above 5 changes no picture") << QStringList{"s3", "s7"} << "NN" << false;
    }

    void lampe()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QString, lampen);
        QFETCH(bool, blinkt);
        // The lamp shows a state once both halves of it are reported.
        ZAVSeitenHilfe::Gemeldet(form, {"on", "sys"});
        bauen(1, 1, true);
        // The lamp enum value is used as an index into "GRYN", so the enum order Grau, Rot, Gelb,
        // Gruen must match these letters.
        const QString zeichen = QStringLiteral("GRYN");
        int letzterZustand = 0;
        for (int i = 0; i < schritte.size(); ++i) {
            const QString& s = schritte.at(i);
            if (s == QLatin1String("t")) {
                home()->TimerLEDTimer();
            } else {
                letzterZustand = s.mid(1).toInt();
                home()->LEDSetzen(letzterZustand);
            }
            QCOMPARE(zeichen.at(int(home()->LampeAngezeigt())), lampen.at(i));
        }
        QCOMPARE(home()->TimerLED.isActive(), blinkt);
        // LEDZustand keeps the last value passed in, even one above 5 (7 in the last row).
        QCOMPARE(home()->LEDZustand(), letzterZustand);
    }

    void lampeBlinktMitTimer()
    {
        ZAVSeitenHilfe::Gemeldet(form, {"on", "sys"});
        bauen(1, 1, true);
        home()->LEDSetzen(4);
        // The real timer runs at 500 ms and precise; the 10 s waits let both phases appear while
        // the event loop runs.
        QCOMPARE(home()->TimerLED.interval(), 500);
        QCOMPARE(home()->TimerLED.timerType(), Qt::PreciseTimer);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LampeAngezeigt(), TFrameZAVHome::Lampe::Gelb, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LampeAngezeigt(), TFrameZAVHome::Lampe::Gruen, 10000);
        // A steady state stops the blink timer at once.
        home()->LEDSetzen(0);
        QVERIFY(!home()->TimerLED.isActive());
    }

    // Enabled tiles by level, link and model ("bedienbar": takes taps and lights).
    void freigaben_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("verbindung");
        QTest::addColumn<bool>("net");
        // Durchfluss Status SystemInfo EinAus Gasart Monitoring Einstellungen Login Seriell Ethernet
        QTest::addColumn<QString>("bedienbar");
        QTest::addColumn<bool>("texteSchwarz"); // flow and gas texts readable
        // Each digit gates one tile in the column order above. Unlinked, level 0 allows only
        // log-in and the connect tiles, and the serial-only model loses the Ethernet tile. A
        // serial link leaves the serial tile usable and disables Ethernet; a TCP link does the
        // reverse. Level 1 adds Monitoring and Einstellungen, and a link at level 1 or higher
        // opens everything else.
        QTest::newRow("level 0, no link") << 0 << 0 << true << "0000000111" << false;
        QTest::newRow("level 0, no link, serial model") << 0 << 0 << false << "0000000110" << false;
        QTest::newRow("level 0, serial link") << 0 << 1 << true << "0111000110" << true;
        QTest::newRow("level 0, TCP link") << 0 << 2 << true << "0111000101" << true;
        QTest::newRow("level 1, no link") << 1 << 0 << true << "0000011111" << false;
        QTest::newRow("level 1, serial link") << 1 << 1 << true << "1111111110" << true;
        QTest::newRow("level 2, TCP link") << 2 << 2 << true << "1111111101" << true;
        QTest::newRow("level 3, serial link, serial model") << 3 << 1 << false << "1111111110" << true;
    }

    void freigaben()
    {
        QFETCH(int, level);
        QFETCH(int, verbindung);
        QFETCH(bool, net);
        QFETCH(QString, bedienbar);
        QFETCH(bool, texteSchwarz);
        bauen(level, verbindung, net);
        TFrameZAVHome* h = home();
        // This order must match the digits of "bedienbar".
        const QList<TZAVKachel*> kacheln = {h->PanelDurchfluss, h->PanelStatus, h->PanelSystemInfo,
                                            h->PanelEinAus, h->PanelGasart, h->PanelMonitoring,
                                            h->PanelEinstellungen, h->PanelBenutzerLogin,
                                            h->PanelVerbindenSeriell, h->PanelVerbindenEthernet};
        for (int i = 0; i < kacheln.size(); ++i) {
            const bool soll = bedienbar.at(i) == QLatin1Char('1');
            QVERIFY2(kacheln[i]->Bedienbar() == soll, qPrintable(kacheln[i]->objectName()));
            QVERIFY2(kacheln[i]->isEnabled() == soll, qPrintable(kacheln[i]->objectName()));
            // Hovering lights exactly the usable tiles.
            h->Markieren(kacheln[i]->HoverIndex());
            QVERIFY2(kacheln[i]->Beleuchtet() == soll, qPrintable(kacheln[i]->objectName()));
        }
        h->Markieren(0);
        // Linked, the flow and gas texts are black; unlinked, they take the locked tile colour.
        const QColor farbe = texteSchwarz ? QColor(Qt::black) : TKachel::FarbeGesperrt;
        for (QLabel* l : {h->LabelDurchfluss, h->LabelDurchflussWert, h->LabelDurchflussEinheit, h->LabelGasart,
                          h->LabelGasartTyp})
            QVERIFY2(ZAVSeitenHilfe::Textfarbe(l) == farbe, qPrintable(l->objectName()));
        // The status symbol shows only with a link, and the Ethernet tile only on the Net model.
        QCOMPARE(h->PanelStatus->SymbolSichtbar(), verbindung != 0);
        QCOMPARE(h->PanelVerbindenEthernet->isVisible(), net);
        // The serial tile covers the Ethernet cell of the serial-only model.
        const TKachelRaster r = TKachelRaster::Berechnen(h->width(), h->height());
        // The last argument is 1 on the Net model and 2 on the serial-only one.
        QCOMPARE(h->PanelVerbindenSeriell->geometry(), r.Zelle(2, 2, net ? 1 : 2));
    }

    // Without a link the page forgets the flow and the gas; linked it shows the active gas.
    void linkWechsel()
    {
        // Gas 2 is named and marked reported, and it shows over a TCP link. Unlinking and then
        // refreshing the gates must clear the gas text, the flow text and the gauge.
        form->ZAVAktiveGasart = 2;
        form->ZAVGasname[2] = QStringLiteral("Mix 82/18");
        ZAVSeitenHilfe::Gemeldet(form, {"ga", "gn 2"});
        bauen(1, 2, true);
        QCOMPARE(home()->LabelGasartTyp->text(), QStringLiteral("Mix 82/18"));
        home()->DurchflussAnzeigen(9.0, 0.2, 17);
        ZAVSeitenHilfe::Verbindung(form, 0);
        home()->FreigabenAktualisieren();
        QCOMPARE(home()->LabelGasartTyp->text(), QString());
        QCOMPARE(home()->LabelDurchflussWert->text(), QString());
        QCOMPARE(home()->GaugeDurchfluss->Progress(), 0);
    }

    // A gas name the prompt accepts stands whole inside its tile on the 800 x 480 panel, whether the
    // page was built with it or a reply brought it; a short name keeps the full font height.
    void gasnameGanz_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("perAntwort");
        // With "perAntwort", the page is built on gas 0 and the reply "ga 4" switches it to slot
        // 4, so the label is laid out from a reply rather than at build time.
        QTest::newRow("long, built") << "Kalibriergas" << false;
        QTest::newRow("long, reply") << "Kalibriergas" << true;
        QTest::newRow("widest letters") << "WWWWWWWWW" << true;
        QTest::newRow("short") << "Argon" << false;
    }

    void gasnameGanz()
    {
        QFETCH(QString, name);
        QFETCH(bool, perAntwort);
        form->ZAVGasname[4] = name;
        form->ZAVAktiveGasart = perAntwort ? 0 : 4;
        ZAVSeitenHilfe::Gemeldet(form, {"ga", "gn 4"});
        bauen(1, 1, true);
        QCOMPARE(form->size(), QSize(800, 480));
        if (perAntwort)
            form->ZAVAntwortAuswerten(QStringLiteral("ga 4"));
        QLabel* l = home()->LabelGasartTyp;
        QCOMPARE(l->text(), name);
        const TKachelRaster r = TKachelRaster::Berechnen(home()->width(), home()->height());
        // The font height for a gas name comes from the tile grid. The label is expected inset by
        // KachelInnenrand on both sides and centred on half the tile height.
        const int g = r.Schrifthoehe(5.0, 10.0);
        // The whole width inside the lit border, on the line it always had.
        QCOMPARE(l->geometry(), QRect(KachelInnenrand, r.Hoehe / 2 - g / 2, r.Breite - 2 * KachelInnenrand, g));
        const QFontMetrics fm(l->font());
        QVERIFY2(fm.horizontalAdvance(name) <= l->width(),
                 qPrintable(QStringLiteral("%1 px in %2 px").arg(fm.horizontalAdvance(name)).arg(l->width())));
        QVERIFY(fm.height() <= g);
        // Only the short name must keep the nearly full height, within 2 px of g.
        if (name == QLatin1String("Argon"))
            QVERIFY2(fm.height() >= g - 2, qPrintable(QString::number(fm.height())));
        // The screenshot goes to KTS_BINARY_DIR/screens, or to the temp directory. The tag drops
        // commas and spaces become underscores, so "long, built" is saved as
        // zav34-gas-long_built.png.
        const QString bilder = qEnvironmentVariable("KTS_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screens");
        QDir().mkpath(bilder);
        QVERIFY(form->grab().save(bilder + QStringLiteral("/zav34-gas-") + QString::fromLatin1(QTest::currentDataTag())
                                                                           .replace(QLatin1Char(' '), QLatin1Char('_'))
                                                                           .remove(QLatin1Char(','))
                                  + QStringLiteral(".png")));
    }

    // The tiles send their codes on release of any button.
    void kachelCodes()
    {
        // Unlinked at level 1: the codes are read from the tiles, whatever their gate.
        bauen(1, 0, true);
        QCOMPARE(home()->PanelDurchfluss->Befehlscode(), 82);
        QCOMPARE(home()->PanelStatus->Befehlscode(), 83);
        QCOMPARE(home()->PanelSystemInfo->Befehlscode(), 84);
        QCOMPARE(home()->PanelGasart->Befehlscode(), 85);
        QCOMPARE(home()->PanelEinAus->Befehlscode(), 86);
        QCOMPARE(home()->PanelMonitoring->Befehlscode(), 87);
        QCOMPARE(home()->PanelBenutzerLogin->Befehlscode(), 88);
        QCOMPARE(home()->PanelEinstellungen->Befehlscode(), 89);
        QCOMPARE(home()->PanelVerbindenSeriell->Befehlscode(), 90);
        QCOMPARE(home()->PanelVerbindenEthernet->Befehlscode(), 91);
        // The history depth is zeroed before the right click. The settings tile must still lead to
        // page 43, and Ruhe then quiets the window for the next test.
        form->VerlaufTiefe = 0;
        QTest::mouseClick(home()->PanelEinstellungen, Qt::RightButton);
        QCOMPARE(form->AktuelleSeite, 43);
        ZAVSeitenHilfe::Ruhe(form);
    }
};

// Plain QTEST_MAIN, since initTestCase builds the window itself.
QTEST_MAIN(TestZAVHome)
#include "tst_zavhome.moc"
