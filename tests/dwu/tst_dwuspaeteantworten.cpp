#include <QtTest>

#include "PanelTestMain.h"
#include "SpaeteAntwortenHilfe.h"
#include "dwu/DwuSimulator.h"

using namespace SpaeteAntworten;

// The cleaning station answering at once and 120, 450 and 700 ms late (the last beyond the
// 500 ms time-out): every station page opened by its tiles, and the maintenance page with Zurück,
// Home and Wartung tapped while its build waits on the station. A tap in a wait is dropped.
class TestDWUSpaeteAntworten : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DwuSimulator> sim;
    std::unique_ptr<TMainForm> form;
    QStringList anfragen;

    TMainForm* f() const { return form.get(); }
    bool offen() const { return form && form->DWUAnfragen->offen(); }

    void starten(int schritt)
    {
        sim = std::make_unique<DwuSimulator>();
        QString pty;
        QVERIFY(sim->startePty(&pty));
        qputenv("KTS_PORT_8", pty.toLocal8Bit());
        sim->zustand().schritt = quint8(schritt);
        sim->zustand().status = 0;
        anfragen.clear();
        QObject::connect(sim.get(), &DwuSimulator::anfrageEmpfangen, sim.get(),
                         [this](const QString& z) { anfragen.append(z); });
        form = FormErstellen();
        QVERIFY(form);
        form->DWUModulAktiv = true;
        form->Benutzerlevel = 3;
        form->DWUComPort = DWUPortNummer;
        HomeZeigen(f(), 3, DWUHome);
        QVERIFY(FrameDWUHome);
        tippen(FrameDWUHome->PanelVerbindenUSB);
        SA_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(form->DWUVerbindung, 1, Frist);
        seiteErreicht(DWUHome);
    }

    void sperreAbwarten() { SperreAbwarten(f()); }
    void tippen(QWidget* kachel) { KachelTippen(f(), kachel); }

    void tippenCode(int code)
    {
        TKachel* k = KachelMitCode(SeitenFrame(form->AktuelleSeite), code);
        QVERIFY2(k, qPrintable(QStringLiteral("no usable tile with code %1 on page %2").arg(code).arg(form->AktuelleSeite)));
        tippen(k);
    }

    void seiteErreicht(int seite)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(form->AktuelleSeite == seite && !form->TimerMenu.isActive() && SeitenFrame(seite)
                                      && !SeitenFrame(seite)->isHidden() && !offen(),
                                  qPrintable(QStringLiteral("page %1 not reached, on %2").arg(seite).arg(form->AktuelleSeite)),
                                  Frist);
    }

    void stimmig()
    {
        QString fehler;
        QVERIFY2(SeiteStimmig(f(), DWUHome, &fehler), qPrintable(fehler));
    }

    static QList<QPair<int, int>> weg(int seite)
    {
        switch (seite) {
        case 63: return {{223, 63}};
        case 64: return {{226, 64}};
        case 65: return {{226, 64}, {232, 65}};
        case 67: return {{226, 64}, {233, 67}};
        case 68: return {{226, 64}, {233, 67}, {236, 68}};
        case 69: return {{226, 64}, {233, 67}, {235, 69}};
        default: return {};
        }
    }

    // Requests of one poll tick of the page (pages without a poll ask nothing).
    static int tickLaenge(int seite)
    {
        switch (seite) {
        case 62: return 6;
        case 63: return 4;
        case 69: return 8;
        default: return 0;
        }
    }

    // The maintenance page's own requests at step 98.
    static QStringList wartungsAnfragen()
    {
        return {QStringLiteral("STAMA"),     QStringLiteral("MAINT 01"),  QStringLiteral("OUT 01 00"),
                QStringLiteral("OUT 02 00"), QStringLiteral("OUT 03 00"), QStringLiteral("OUT 04 00"),
                QStringLiteral("OUT 05 00"), QStringLiteral("OUT 06 00")};
    }

private slots:
    void cleanup()
    {
        if (form) {
            sim->setVerzoegerungMs(0);
            sim->setAntwortNachWiederholungen(0);
            form->DWUVerbinden(0);
            form->hide();
            form.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        sim.reset();
        qunsetenv("KTS_PORT_8");
    }

    void seiten_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("verzoegerung");
        // Late replies only where a page build or a poll talks to the station.
        for (int v : {0, 120, 450, 700})
            for (int s : {63, 64, 65, 67, 68, 69})
                if (v <= 120 || s == 63 || s == 68 || s == 69)
                    QTest::addRow("Seite %d, %d ms", s, v) << s << v;
    }

    // Opened by its tiles, a few poll ticks, Zurück, Home.
    void seiten()
    {
        QFETCH(int, seite);
        QFETCH(int, verzoegerung);
        starten(0);
        SA_WEITER;
        sim->setVerzoegerungMs(verzoegerung);
        int vorige = DWUHome;
        for (const auto& [code, ziel] : weg(seite)) {
            tippenCode(code);
            SA_WEITER;
            seiteErreicht(ziel);
            SA_WEITER;
            stimmig();
            SA_WEITER;
            if (ziel != seite)
                vorige = ziel;
        }
        const int n = 2 * tickLaenge(seite);
        const int ab = int(anfragen.size());
        QTRY_VERIFY_WITH_TIMEOUT(int(anfragen.size()) >= ab + n, Frist);
        seiteErreicht(seite);
        SA_WEITER;
        stimmig();
        SA_WEITER;
        tippen(form->FrameNavigation->PanelZurueck);
        SA_WEITER;
        seiteErreicht(vorige);
        SA_WEITER;
        stimmig();
        SA_WEITER;
        if (vorige != DWUHome) {
            tippen(form->FrameNavigation->PanelHome);
            SA_WEITER;
            seiteErreicht(DWUHome);
            SA_WEITER;
            stimmig();
            SA_WEITER;
        }
        const int home = int(anfragen.size());
        QTRY_VERIFY_WITH_TIMEOUT(int(anfragen.size()) >= home + tickLaenge(DWUHome), Frist);
        seiteErreicht(DWUHome);
        SA_WEITER;
        stimmig();
        SA_WEITER;
        QCOMPARE(form->DWUVerbindung, 1);
    }

    // Station at step 98, Wartung tapped on the station settings page; while the maintenance
    // page's requests wait for their replies, Zurück or Home is tapped, and (Wartung, Zurück,
    // Wartung) the Wartung tile's spot once more. Every such tap is dropped: one maintenance page,
    // its requests once, the screen the program's. With "Wiederholung" each request is answered
    // only after its first resend.
    void wartungImWarten_data()
    {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<bool>("wiederholung");
        QTest::newRow("Zurueck") << "Zurueck" << false;
        QTest::newRow("Home") << "Home" << false;
        QTest::newRow("Zurueck, Wartung") << "Zurueck Wartung" << false;
        QTest::newRow("Zurueck, Wartung nach Wiederholung") << "Zurueck Wartung" << true;
    }

    void wartungImWarten()
    {
        QFETCH(QString, folge);
        QFETCH(bool, wiederholung);
        starten(98);
        SA_WEITER;
        for (const auto& [code, ziel] : weg(67)) {
            tippenCode(code);
            SA_WEITER;
            seiteErreicht(ziel);
            SA_WEITER;
        }
        TMainForm* fenster = f();
        QVERIFY(FrameDWUEinstellungenDWU);
        const QPoint wartung = Mitte(FrameDWUEinstellungenDWU->PanelWartung);
        const QPoint zurueck = Mitte(fenster->FrameNavigation->PanelZurueck);
        const QPoint home = Mitte(fenster->FrameNavigation->PanelHome);
        const QStringList taps = folge.split(QLatin1Char(' '));
        sperreAbwarten();
        SA_WEITER;
        sim->setVerzoegerungMs(450);
        if (wiederholung)
            sim->setAntwortNachWiederholungen(1);
        anfragen.clear();

        // Each tap 350 ms after the request before it reaches the station; the next one is
        // timed from the request that follows the tap.
        QList<std::shared_ptr<Ausloeser>> ausloeser;
        std::function<void(int)> planen = [&](int i) {
            if (i >= taps.size())
                return;
            const QPoint punkt = taps[i] == QLatin1String("Wartung") ? wartung
                                 : taps[i] == QLatin1String("Home") ? home
                                                                    : zurueck;
            ausloeser.append(BeiAnfrage(sim.get(), i == 0 ? Genau(QStringLiteral("STAMA")) : Jede(), 350,
                                        [this] { return offen(); }, [&, i, punkt, fenster] {
                                            planen(i + 1);
                                            TippenAn(fenster, punkt);
                                        }));
        };
        planen(0);
        tippen(FrameDWUEinstellungenDWU->PanelWartung);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(ausloeser.size() == taps.size() && ausloeser.last()->ausgeloest, Frist);
        for (const auto& a : ausloeser)
            QVERIFY2(a->imWarten, qPrintable(QStringLiteral("a tap timed from \"%1\" did not land in a wait").arg(a->anfrage)));
        seiteErreicht(68);
        SA_WEITER;
        stimmig();
        SA_WEITER;
        QTest::qWait(1500); // late copies and anything a second build would still send
        seiteErreicht(68);
        SA_WEITER;
        stimmig();
        SA_WEITER;

        QStringList erwartet;
        for (const QString& z : wartungsAnfragen()) {
            erwartet.append(z);
            if (wiederholung)
                erwartet.append(z);
        }
        QCOMPARE(anfragen, erwartet);
        QVERIFY(FrameDWUEinstellungenWartung->Wartungsmodus);
    }
};

KTS_PANEL_TEST_MAIN(TestDWUSpaeteAntworten)
#include "tst_dwuspaeteantworten.moc"
