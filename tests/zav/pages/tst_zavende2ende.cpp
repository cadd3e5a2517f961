#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/Geraeteauswahl.h"
#include "app/Hinweis.h"
#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_Einstellungen.h"
#include "zav/pages/ZAV_EinstellungenSoftware.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_Typ.h"
#include "zav/pages/ZAV_Ventilfrequenz.h"
#include "zav/pages/ZAV_Verbindung.h"

// The technician's first road, end to end in the main window against the regulator simulator:
// device selection -> model -> home -> settings -> software settings -> connection page (port or
// address) -> home, connect by the home page's tile, watch flow, lamp and tiles follow the
// regulator through the poll, store a change with the poll's "ky", disconnect, and lose the link.
// Over a pseudo-terminal (port number 7) and over TCP.
class TestZAVEnde2Ende : public QObject
{
    Q_OBJECT

private:
    TMainForm* form = nullptr;
    ZavSimulator* sim = nullptr;
    QString ptyPfad;

    static constexpr int PortNummer = 7;

    TFrameZAVHome* home() const { return FrameZAVHome.data(); }

    // A tap: press and release on the tile, once the command lock is free; then the page change.
    void tippen(QWidget* kachel)
    {
        QVERIFY(kachel);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 30000);
        QTest::mouseClick(kachel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerMenu.isActive(), 30000);
    }

    // Waits for the poll to bring a value: a tick takes a few exchanges, each of them seconds on a
    // loaded machine.
    static constexpr int PollFrist = 30000;

    void unverbundenesAussehen()
    {
        QVERIFY(home());
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QCOMPARE(home()->LampeAngezeigt(), TFrameZAVHome::Lampe::Grau);
        QVERIFY(!home()->TimerLED.isActive());
        QVERIFY(!home()->PanelStatus->SymbolSichtbar());
        QVERIFY(!home()->PanelEinAus->Bedienbar());
        QVERIFY(!home()->PanelSystemInfo->Bedienbar());
        QVERIFY(!home()->PanelDurchfluss->Bedienbar());
        QVERIFY(home()->PanelVerbindenSeriell->Bedienbar());
        QVERIFY(home()->PanelVerbindenEthernet->Bedienbar());
        QCOMPARE(home()->LabelDurchflussWert->text(), QString()); // no regulator reported a flow
        QCOMPARE(home()->LabelGasartTyp->text(), QString());
        QCOMPARE(form->FrameNavigation->LabelVerbindungsstatus->text(), Texte("LabelNichtVerbunden"));
    }

private slots:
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

    void cleanupTestCase() { delete form; }

    void init()
    {
        sim = new ZavSimulator;
        sim->setDrift(false);
        sim->zustand().einstellungen.gasarten[0].name = "Argon";
        QVERIFY(sim->startePty(&ptyPfad));
        QVERIFY(sim->starteTcp(0));
        qputenv("KTS_PORT_7", ptyPfad.toLocal8Bit());
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(sim->tcpPort()));
        form->PanelHinweis->hide();
        form->ZAVModulAktiv = true;
        form->Benutzerlevel = 1;
        form->ZAVComPort = 0;
        form->ZAVIPAdresse = QStringLiteral("0.0.0.0");
        form->Metrisch = true;
    }

    void cleanup()
    {
        form->ZAVVerbinden(0);
        form->PanelHinweis->hide();
        QTRY_VERIFY(!form->TimerMenu.isActive());
        delete sim;
        sim = nullptr;
        qunsetenv("KTS_PORT_7");
        qunsetenv("KTS_ZAV_TCP_PORT");
    }

    void ersterWeg_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::newRow("pty") << "pty";
        QTest::newRow("tcp") << "tcp";
    }

    void ersterWeg()
    {
        QFETCH(QString, transport);
        const bool seriell = transport == QLatin1String("pty");

        // 0 -> 33 -> 34
        form->AlleSeitenFreigeben({});
        form->VerlaufTiefe = 0;
        form->AktuelleSeite = 0;
        form->FrameAnzeigen(0);
        QVERIFY(FrameGeraeteauswahl);
        tippen(FrameGeraeteauswahl->PanelZAV);
        QCOMPARE(form->AktuelleSeite, 33);
        QVERIFY(FrameZAVTyp);
        tippen(FrameZAVTyp->PanelZAV2Net);
        QCOMPARE(form->AktuelleSeite, 34);
        QVERIFY(form->ZAV2Net);
        QCOMPARE(form->AktivesGeraet, 2);
        unverbundenesAussehen();

        // 34 -> 43 -> 44 -> 51
        tippen(home()->PanelEinstellungen);
        QCOMPARE(form->AktuelleSeite, 43);
        tippen(FrameZAVEinstellungen->PanelSoftware);
        QCOMPARE(form->AktuelleSeite, 44);
        tippen(FrameZAVEinstellungenSoftware->PanelVerbindung);
        QCOMPARE(form->AktuelleSeite, 51);
        TFrameZAVVerbindung* verbindung = FrameZAVVerbindung.data();
        QVERIFY(verbindung);
        TPortliste* liste = verbindung->StringGridCOMPorts;

        if (seriell) {
            // The scan lists the pseudo-terminal under its number; step down the list to it.
            bool gefunden = false;
            for (int zeile = 0; zeile < liste->Zeilenanzahl(); ++zeile)
                gefunden = gefunden || liste->Zeilennummer(zeile) == PortNummer;
            QVERIFY2(gefunden, qPrintable(ptyPfad));
            for (int i = 0; i < liste->Zeilenanzahl() && form->ZAVComPort != PortNummer; ++i)
                QTest::mouseClick(verbindung->PanelCOMRunter, Qt::LeftButton);
            QCOMPARE(form->ZAVComPort, PortNummer);
        } else {
            tippen(verbindung->PanelIPAdresse);
            QVERIFY(!FrameZAVVerbindung);
            QVERIFY(!form->PanelTexteingabe->isHidden());
            form->FrameTexteingabe->EditText->setText(QStringLiteral("127.0.0.1"));
            QTRY_VERIFY(!form->TimerDoppelklick.isActive());
            form->FrameTexteingabe->Bestaetigen();
            QTRY_VERIFY(FrameZAVVerbindung);
            QTRY_VERIFY(!form->TimerMenu.isActive());
            QCOMPARE(form->ZAVIPAdresse, QStringLiteral("127.0.0.1"));
            QCOMPARE(FrameZAVVerbindung->LabelIPAdresseWert->text(), QStringLiteral("127.0.0.1"));
        }

        // 51 -> 34 with the navigation bar's Home tile
        tippen(form->FrameNavigation->PanelHome);
        QCOMPARE(form->AktuelleSeite, 34);
        QVERIFY(!FrameZAVVerbindung);
        unverbundenesAussehen();

        // Connect with the home page's tile.
        TZAVKachel* verbinden = seriell ? home()->PanelVerbindenSeriell : home()->PanelVerbindenEthernet;
        TZAVKachel* andere = seriell ? home()->PanelVerbindenEthernet : home()->PanelVerbindenSeriell;
        tippen(verbinden);
        QCOMPARE(form->ZAVVerbindungsart, seriell ? 1 : 2);
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(verbinden->Bedienbar());
        QVERIFY(!andere->Bedienbar());
        QVERIFY(home()->PanelEinAus->Bedienbar());
        QVERIFY(home()->PanelStatus->SymbolSichtbar());
        QVERIFY(home()->PanelDurchfluss->Bedienbar());
        // Over TCP the status says so once the socket is connected.
        QTRY_VERIFY_WITH_TIMEOUT(form->FrameNavigation->LabelVerbindungsstatus->text().startsWith(Texte("LabelVerbunden")),
                                 PollFrist);

        // The regulator as it starts: on, no error, 12.0 l/min, base flow 15 + offset 2, gas 0.
        QTRY_COMPARE_WITH_TIMEOUT(home()->LabelGasartTyp->text(), QStringLiteral("Argon"), PollFrist);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LampeAngezeigt(), TFrameZAVHome::Lampe::Gruen, PollFrist);
        QVERIFY(!home()->TimerLED.isActive());
        QTRY_COMPARE_WITH_TIMEOUT(home()->LabelDurchflussWert->text(), QStringLiteral("12,0"), PollFrist);
        QCOMPARE(home()->GaugeDurchfluss->Maximum(), 170);
        QCOMPARE(home()->GaugeDurchfluss->Progress(), 120);

        // The flow changes; then an inlet-pressure error: the lamp blinks yellow and green.
        sim->zustand().messwerte.durchflussZehntel = 187;
        sim->setStatuswort(0x10);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LabelDurchflussWert->text(), QStringLiteral("18,7"), PollFrist);
        QCOMPARE(home()->GaugeDurchfluss->Progress(), 170);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LEDZustand(), 4, PollFrist);
        QVERIFY(home()->TimerLED.isActive());
        QTRY_COMPARE_WITH_TIMEOUT(home()->LampeAngezeigt(), TFrameZAVHome::Lampe::Gelb, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LampeAngezeigt(), TFrameZAVHome::Lampe::Gruen, 10000);

        // Switched off with the error: blinks yellow and red, no flow.
        sim->zustand().eingeschaltet = false;
        QTRY_COMPARE_WITH_TIMEOUT(home()->LEDZustand(), 5, PollFrist);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LampeAngezeigt(), TFrameZAVHome::Lampe::Rot, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LabelDurchflussWert->text(), QStringLiteral("0,0"), PollFrist);

        // Error gone, still off: steady red. Switched on again: steady green.
        sim->setStatuswort(0);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LEDZustand(), 1, PollFrist);
        QCOMPARE(home()->LampeAngezeigt(), TFrameZAVHome::Lampe::Rot);
        QVERIFY(!home()->TimerLED.isActive());
        // The on/off tile switches the regulator on; the next replies light the lamp green.
        tippen(home()->PanelEinAus);
        QTRY_VERIFY_WITH_TIMEOUT(sim->zustand().eingeschaltet, PollFrist);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LampeAngezeigt(), TFrameZAVHome::Lampe::Gruen, PollFrist);

        // A change in pressure control: the home page's poll stores it with "ky" and says so.
        sim->zustand().einstellungen.regelungsart = 0;
        QTRY_COMPARE_WITH_TIMEOUT(int(form->ZAVRegelungsart), 0, PollFrist);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 30000);
        form->BefehlAusfuehren(103); // the base-flow page's "+", 15 -> 16 l/min
        QTRY_COMPARE_WITH_TIMEOUT(sim->zustand().einstellungen.basisfluss, 16, PollFrist);
        QTRY_VERIFY_WITH_TIMEOUT(!form->ZAVAenderungenOffen, PollFrist);
        QVERIFY(!sim->zustand().aenderungenUngespeichert);
        QTRY_COMPARE_WITH_TIMEOUT(form->FrameHinweis->LabelHinweis->text(), Texte("LabelParameterGespeichert"),
                                  PollFrist);
        QVERIFY(form->FrameHinweis->OKSichtbar());
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 30000);
        form->BefehlAusfuehren(252);
        QVERIFY(form->PanelHinweis->isHidden());
        // The gauge takes the new range (base flow 16 + offset 2) with the next new flow text.
        sim->zustand().messwerte.durchflussZehntel = 175;
        QTRY_COMPARE_WITH_TIMEOUT(home()->LabelDurchflussWert->text(), QStringLiteral("17,5"), PollFrist);
        QCOMPARE(home()->GaugeDurchfluss->Maximum(), 180);
        QCOMPARE(home()->GaugeDurchfluss->Progress(), 175);

        // Disconnect with the same tile: the unlinked look.
        tippen(verbinden);
        unverbundenesAussehen();

        // Connect again and lose the regulator: the link gives up and the page is unlinked again.
        tippen(verbinden);
        QCOMPARE(form->ZAVVerbindungsart, seriell ? 1 : 2);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LampeAngezeigt(), TFrameZAVHome::Lampe::Gruen, PollFrist);
        sim->setStumm(true);
        // Three resends of 500 ms, then the link gives up and Home shows the page unlinked.
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVVerbindungsart, 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerMenu.isActive(), 30000);
        QCOMPARE(form->AktuelleSeite, 34);
        unverbundenesAussehen();
        QTRY_VERIFY_WITH_TIMEOUT(!form->PanelHinweis->isHidden(), 30000);
        QVERIFY(form->FrameHinweis->LabelHinweis->text().startsWith(Texte("LabelKommunikationsfehler")));
    }

    // A value prompt open on a regulator page when the link is lost is closed with the link: the
    // notice comes alone, and once it is answered nothing of the prompt is left to confirm.
    void eingabeEndetMitDerVerbindung_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kontext");
        for (const char* t : {"pty", "tcp"}) {
            QTest::addRow("%s valve frequency", t) << QString(t) << 55 << 180 << 10;
            QTest::addRow("%s payback hours", t) << QString(t) << 46 << 130 << 7;
        }
    }

    void eingabeEndetMitDerVerbindung()
    {
        QFETCH(QString, transport);
        QFETCH(int, seite);
        QFETCH(int, code);
        QFETCH(int, kontext);
        const bool seriell = transport == QLatin1String("pty");
        form->AlleSeitenFreigeben({});
        form->VerlaufTiefe = 0;
        form->AktivesGeraet = 2;
        form->AktuelleSeite = 34;
        form->FrameAnzeigen(34);
        form->ZAVComPort = seriell ? PortNummer : 0;
        form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
        form->ZAVVerbinden(seriell ? 1 : 2);
        QCOMPARE(form->ZAVVerbindungsart, seriell ? 1 : 2);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LampeAngezeigt(), TFrameZAVHome::Lampe::Gruen, PollFrist);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 30000);
        form->SeiteWechseln(seite);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerMenu.isActive(), 30000);
        QCOMPARE(form->AktuelleSeite, seite);
        // A value's prompt opens once the poll has brought the value.
        if (seite == 55)
            QTRY_VERIFY_WITH_TIMEOUT(!FrameZAVVentilfrequenz->LabelVentilfrequenzWert->text().isEmpty(), PollFrist);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 30000);
        form->BefehlAusfuehren(code);
        QCOMPARE(form->Eingabekontext, kontext);
        QVERIFY(!form->PanelTexteingabe->isHidden());

        // The poll meets a silent regulator: three resends, then the link is given up.
        sim->setStumm(true);
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVVerbindungsart, 0, 10000);
        QVERIFY(form->PanelTexteingabe->isHidden());
        QVERIFY(!form->PanelTexteingabe->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(form->AktuelleSeite, 34, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!form->SeitenwechselAnstehend(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!form->PanelHinweis->isHidden(), 30000);
        QVERIFY(form->FrameHinweis->LabelHinweis->text().startsWith(Texte("LabelKommunikationsfehler")));
        QVERIFY(form->PanelTexteingabe->isHidden());

        // Answering the notice leaves the home page, not the prompt.
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 30000);
        form->BefehlAusfuehren(TFrameHinweis::CodeAbbrechen);
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(form->PanelTexteingabe->isHidden());
        QCOMPARE(form->AktuelleSeite, 34);
    }

    // Level 0 linked: the flow stays readable but takes no tap; settings and monitoring are closed.
    void bedienerLevel()
    {
        form->Benutzerlevel = 0;
        form->ZAV2Net = false;
        form->ZAVComPort = PortNummer;
        form->AlleSeitenFreigeben({});
        form->AktuelleSeite = 34;
        form->FrameAnzeigen(34);
        QVERIFY(home());
        QVERIFY(!home()->PanelVerbindenEthernet->isVisible());
        tippen(home()->PanelVerbindenSeriell);
        QCOMPARE(form->ZAVVerbindungsart, 1);
        QTRY_COMPARE_WITH_TIMEOUT(home()->LabelDurchflussWert->text(), QStringLiteral("12,0"), PollFrist);
        QVERIFY(!home()->PanelDurchfluss->Bedienbar());
        QVERIFY(!home()->PanelGasart->Bedienbar());
        QVERIFY(!home()->PanelEinstellungen->Bedienbar());
        QVERIFY(!home()->PanelMonitoring->Bedienbar());
        QVERIFY(home()->PanelEinAus->Bedienbar());
        QCOMPARE(home()->LabelDurchflussWert->palette().color(QPalette::WindowText), QColor(Qt::black));
        // A tap on the locked flow tile changes nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 30000);
        QTest::mouseClick(home()->PanelDurchfluss, Qt::LeftButton);
        QCOMPARE(form->AktuelleSeite, 34);
        QVERIFY(!form->TimerMenu.isActive());
    }
};

QTEST_MAIN(TestZAVEnde2Ende)
#include "tst_zavende2ende.moc"
