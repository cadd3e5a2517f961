#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>

#include "app/Hinweis.h"
#include "programm/Main.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZavSimulator.h"

// The answers that talk to the regulator, against the simulator over loopback TCP: the values of
// the entry contexts reach the device as the command set words them, and the restart question
// stores, restarts and drops the link.
class TestAntwortenZAV : public QObject
{
    Q_OBJECT

private:
    TMainForm* form = nullptr;
    ZavSimulator* sim = nullptr;
    QStringList anfragen;
    QElapsedTimer uhr;
    QList<qint64> zeiten;

    void befehl(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    void promptOffen(int kontext)
    {
        form->Eingabekontext = kontext;
        form->PanelTexteingabe->setEnabled(true);
        form->PanelTexteingabe->show();
    }

    int index(const QString& zeile) const { return anfragen.indexOf(zeile); }

private slots:
    void initTestCase()
    {
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->TimerSplash.stop();
    }

    void cleanupTestCase() { delete form; }

    void init()
    {
        sim = new ZavSimulator;
        QVERIFY(sim->starteTcp(0));
        sim->setNeustartDauerMs(200);
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(sim->tcpPort()));
        connect(sim, &ZavSimulator::anfrageEmpfangen, this, [this](const QString& z) {
            anfragen.append(z);
            zeiten.append(uhr.elapsed());
        });
        form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
        form->Benutzerlevel = 2; // the pages that ask for these values are offered from level 1 on
        form->AktivesGeraet = 2;
        form->AktuelleSeite = 52;
        form->VerlaufTiefe = 1;
        form->Navigationsverlauf[0] = 34;
        form->ZAVVerbinden(2);
        QCOMPARE(form->ZAVVerbindungsart, 2);
        // The connect and the log-in run behind the call; each case sees its own requests.
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVAnfragen->ruhig(), 10000);
        QCOMPARE(form->ZAVVerbindungsart, 2);
        anfragen.clear();
        zeiten.clear();
        uhr.start();
    }

    void cleanup()
    {
        sim->setVerzoegerungMs(0);
        form->ZAVVerbinden(0);
        form->PanelHinweis->hide();
        form->PanelTexteingabe->hide();
        QTRY_VERIFY(!form->TimerMenu.isActive());
        delete sim;
        sim = nullptr;
        qunsetenv("KTS_ZAV_TCP_PORT");
    }

    void gasfaktor_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("eingabe");
        QTest::addColumn<int>("tausendstel");
        QTest::newRow("1.2346 in slot 3") << 3 << 1.2346 << 1235;
        QTest::newRow("1.0625 in slot 0") << 0 << 1.0625 << 1062;
    }

    void gasfaktor()
    {
        QFETCH(int, slot);
        QFETCH(double, eingabe);
        QFETCH(int, tausendstel);
        sim->zustand().einstellungen.gasarten[size_t(slot)].aenderbar = true; // the page offers it then
        form->ZAVGasartAuswahl = slot;
        form->ZAVGasfaktorEingabe = eingabe;
        promptOffen(9);
        befehl(248);
        // The write is queued; the regulator has it once its reply is in.
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVAnfragen->ruhig(), 10000);
        QVERIFY(anfragen.contains(QStringLiteral("gf %1 %2").arg(slot).arg(tausendstel)));
        QCOMPARE(sim->zustand().einstellungen.gasarten[size_t(slot)].faktor, tausendstel);
        QCOMPARE(form->ZAVGasfaktor[slot], tausendstel);
        QVERIFY(!form->ZAVAbfrage->pausiert());
        QVERIFY(form->PanelTexteingabe->isHidden());
    }

    void geraetewerte_data()
    {
        QTest::addColumn<int>("kontext");
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<bool>("neustartFrage");
        QTest::newRow("10 valve frequency") << 10 << "fv 55" << false;
        QTest::newRow("11 set pressure") << 11 << "outp 8" << false;
        QTest::newRow("12 flow offset") << 12 << "foffs 5" << false;
        QTest::newRow("13 base flow") << 13 << "fmax 20" << false;
        QTest::newRow("15 device password") << 15 << "cspw ***" << false;
        QTest::newRow("16 address") << 16 << "ip 192 168 0 20" << true;
        QTest::newRow("17 mask") << 17 << "nmask 255 255 0 0" << true;
        QTest::newRow("18 gateway") << 18 << "gateway 192 168 0 254" << true;
        QTest::newRow("19 node id") << 19 << "copid 9" << false;
    }

    void geraetewerte()
    {
        QFETCH(int, kontext);
        QFETCH(QString, anfrage);
        QFETCH(bool, neustartFrage);
        form->ZAVVentilfrequenz = 55;
        form->ZAVAusgangsstaudruck = 0.75;
        form->ZAVFlussOffset = 5;
        form->ZAVBasisfluss = 20;
        form->ZAVGeraetepasswort = 4321;
        form->ZAVGeraetIP = QStringLiteral("192.168.0.20");
        form->ZAVSubnetzmaske = QStringLiteral("255.255.0.0");
        form->ZAVGateway = QStringLiteral("192.168.0.254");
        form->ZAVCANNodeID = 9;
        promptOffen(kontext);
        befehl(248);
        QVERIFY(form->PanelTexteingabe->isHidden());
        // The poll of the page goes on meanwhile: the write is waited for by its line.
        QTRY_VERIFY2_WITH_TIMEOUT(anfragen.contains(anfrage), qPrintable(anfragen.join(QLatin1String(" | "))), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(form->Hinweisfrage == 12 && !form->PanelHinweis->isHidden(), neustartFrage, 10000);
        if (kontext == 15)
            QTRY_COMPARE_WITH_TIMEOUT(sim->zustand().einstellungen.geraetepasswort, 4321, 10000);
    }

    // Ja to question 12: store, a deliberate 2 s pause, restart, disconnect, home page.
    void neustartNachNetzwerkeinstellung()
    {
        form->Hinweisfrage = 12;
        form->HinweisAnzeigen(QStringLiteral("?"), false, false, true, true);
        befehl(250);
        // The restart request has no reply; it reaches the regulator once the event loop runs.
        QTRY_VERIFY_WITH_TIMEOUT(anfragen.contains(QStringLiteral("reset")), 5000);
        const int ky = index(QStringLiteral("ky"));
        const int reset = index(QStringLiteral("reset"));
        QVERIFY2(ky >= 0 && reset > ky, qPrintable(anfragen.join(QLatin1String(" | ")) + QStringLiteral(" / ")
                                                   + form->FrameHinweis->LabelHinweis->text()));
        QVERIFY(zeiten.at(reset) - zeiten.at(ky) >= 2000);
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVVerbindungsart, 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(form->AktuelleSeite, 34, 5000);
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QVERIFY(form->PanelHinweis->isHidden());
    }

    // Beenden, Ja (the Return key, through the window's input path) while the home page's poll
    // has a request open, the regulator answering 120 ms late: the window closes once, the
    // log-out goes out at once, behind the open request, as the last line, and a second Ja
    // does nothing. Last of the suite: the form is closed.
    void beendenMeldetAb()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        form->AktuelleSeite = 34;
        form->VerlaufTiefe = 0;
        sim->setVerzoegerungMs(120);
        QTRY_COMPARE_WITH_TIMEOUT(sim->zustand().zugriffsstufe, 2, 10000);
        befehl(257);
        QCOMPARE(form->Hinweisfrage, 1);
        QVERIFY(form->FrameHinweis->JaSichtbar());
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive() && form->ZAVAnfragen->offen(), 10000);
        const int vorher = int(anfragen.size());
        QTest::keyClick(form, Qt::Key_Return);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QTest::keyClick(form, Qt::Key_Return);
        const QString abmelden = QStringLiteral("pw ***");
        QTRY_VERIFY_WITH_TIMEOUT(anfragen.mid(vorher).contains(abmelden), 5000);
        QTest::qWait(500); // anything a second close would still write
        const QStringList danach = anfragen.mid(vorher);
        QVERIFY2(danach.count(abmelden) == 1 && danach.last() == abmelden, qPrintable(danach.join(QLatin1String(" | "))));
        QCOMPARE(sim->zustand().zugriffsstufe, 0);
        QVERIFY(form->PanelHinweis->isHidden());
    }
};

QTEST_MAIN(TestAntwortenZAV)
#include "tst_antwortenzav.moc"
