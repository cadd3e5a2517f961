#include <QScopeGuard>
#include <QtTest>

#include "../ZAVTestRegler.h"
#include "app/Texte.h"
#include "link/Abfragezyklus.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/service/ZAVKalibrierZeiten.h"
#include "zav/service/ZAVKalibrierablauf.h"
#include "zav/service/ZAV_Kalibrierung.h"

// A link that ends in the middle of the program's own work (a poll pass, a store, a restart)
// leaves no notice waiting for a reply that can never come, and the next link can be made at once.
class TestZAVLinkende : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<ZAVTest::Regler> regler;
    bool m_ptyNeu = false;

    void befehl(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    // A notice without buttons: one that waits for the regulator.
    bool wartehinweis() const
    {
        return ZAVTest::HinweisSichtbar(form.get()) && !form->FrameHinweis->OKSichtbar()
               && !form->FrameHinweis->AbbrechenSichtbar() && !form->FrameHinweis->JaSichtbar()
               && !form->FrameHinweis->NeinSichtbar();
    }

    void linkBeenden(const QString& wie)
    {
        if (wie == QLatin1String("unlink")) {
            befehl(form->ZAVVerbindungsart == 1 ? 90 : 91);
        } else if (wie == QLatin1String("device closes")) {
            // Over the pty the serial port is lost under the link.
            regler->sim.verbindungTrennen();
            m_ptyNeu = true;
        } else { // given up: nothing answers any more
            regler->sim.setStumm(true);
        }
    }

    // Whatever the end left on screen, the user closes it; a tap then links again.
    void wiederVerbinden(int modus)
    {
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVVerbindungsart == 0, 30000);
        QVERIFY(!wartehinweis());
        if (ZAVTest::HinweisSichtbar(form.get()))
            befehl(form->FrameHinweis->OKSichtbar() ? 252 : 253);
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
        regler->sim.setStumm(false);
        regler->sim.setVerzoegerungMs(0);
        if (m_ptyNeu) {
            QVERIFY(regler->sim.startePty(&regler->ptyPfad));
            qputenv("KTS_PORT_7", regler->ptyPfad.toLocal8Bit());
            m_ptyNeu = false;
        }
        regler->leeren();
        if (form->AktuelleSeite != 34)
            befehl(255);
        QTRY_COMPARE(form->AktuelleSeite, 34);
        befehl(modus == 1 ? 90 : 91);
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVAnfragen->verbunden() && form->ZAVAntwortErhalten, 30000);
        QCOMPARE(form->ZAVVerbindungsart, modus);
        QTRY_VERIFY_WITH_TIMEOUT(regler->anfragen.contains(QStringLiteral("cspw")), 30000);
    }

    // A calibration run on page 61 whose first set point is never echoed: its time-out restarts
    // the regulator ("reset"), and the queue holds for halten ms after it. The ticks are scaled
    // down; the time-outs of the steps the regulator answers keep their real length.
    void kalibrierungMitNeustart(int halten)
    {
        ZAVKalibrierZeiten z = ZAVKalibrierZeiten().Skaliert(0.01);
        const ZAVKalibrierZeiten echt;
        z.StartTimeout = echt.StartTimeout;
        z.VorbereitungTimeout = echt.VorbereitungTimeout;
        z.MessTimeout = 300;
        z.TimeoutNeustartSperre = halten;
        ZAVKalibrierZeitenAktuell() = z;
        regler->sim.zustand().sollwertUebernehmen = false;
        regler->sim.setNeustartDauerMs(5);
        form->AktuelleSeite = 43;
        form->SeiteWechseln(61);
        QTRY_VERIFY(FrameZAVKalibrierung);
        QTRY_VERIFY(!form->TimerMenu.isActive());
        ZAVTest::PollPause.freigeben();
        FrameZAVKalibrierung->KalibrierungStarten();
        QTRY_VERIFY_WITH_TIMEOUT(regler->anfragen.contains(QStringLiteral("reset")), 30000);
    }

    // Taps Seriell on the home page and checks that the link starts in the tap: the port is open
    // and the connect's first request is on the wire (nothing of the old link holds it), and the
    // regulator hears the connect's requests in their order.
    void seriellSofort()
    {
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QTRY_VERIFY(!form->SeitenwechselAnstehend());
        regler->leeren();
        befehl(90);
        QCOMPARE(form->ZAVVerbindungsart, 1);
        QVERIFY2(!ZAVTest::HinweisSichtbar(form.get()), qPrintable(ZAVTest::HinweisText(form.get())));
        QVERIFY(form->ZAVAnfragen->verbunden());
        QCOMPARE(form->ZAVAnfragen->offeneAnfrage(), QByteArray("v\r"));
        // Copies resent after a late reply count once; the old link's log-out may come first,
        // from a disconnect that still had it to send.
        const auto neuerLink = [this] {
            QStringList l;
            for (const QString& a : regler->anfragen)
                if (l.isEmpty() || l.last() != a)
                    l.append(a);
            if (l.value(0) == QLatin1String("pw ***"))
                l.removeFirst();
            return l;
        };
        const QStringList verbinden{"v", "ksn", "variante", "pw ***", "cspw", "pw ***"};
        QTRY_VERIFY_WITH_TIMEOUT(neuerLink().size() >= verbinden.size(), 30000);
        QCOMPARE(neuerLink().mid(0, verbinden.size()), verbinden);
        QVERIFY(form->ZAVAntwortErhalten);
        QCOMPARE(form->ZAVVerbindungsart, 1);
    }

private slots:
    void initTestCase()
    {
        form = ZAVTest::FormErstellen();
        QVERIFY(form);
    }
    void cleanupTestCase() { form.reset(); }

    void init()
    {
        regler = std::make_unique<ZAVTest::Regler>();
        regler->form = form.get();
        form->Benutzerlevel = 2;
        form->ZAVAenderungenOffen = false;
        form->PanelHinweis->hide();
    }

    void cleanup()
    {
        regler->sim.setVerzoegerungMs(0);
        regler->sim.setStumm(false);
        ZAVTest::Trennen(form.get());
        form->PanelHinweis->hide();
        form->AlleSeitenFreigeben({});
        regler.reset();
    }

    // A base flow stepped up, Home, and the link ends while the home page's pass is under way:
    // the pass's store decision does not run for the ended link, so no "Parameter werden
    // gespeichert" waits for a "ky" that can never be sent. An unlink stores the change on its
    // own link before the log-out instead, where the pass would have.
    void aenderungOffenBeimLinkende_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<int>("verzoegerung");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<int>("regelungsart"); // -1: flow control, pressure control left over from before
        for (const char* t : {"tcp", "pty"}) {
            for (int ms : {60, 450, 700})
                QTest::addRow("%s, %d ms, unlink", t, ms) << t << ms << "unlink" << 0;
            QTest::addRow("%s, 450 ms, device closes", t) << t << 450 << "device closes" << 0;
            QTest::addRow("%s, 450 ms, flow control", t) << t << 450 << "unlink" << -1;
        }
    }
    void aenderungOffenBeimLinkende()
    {
        QFETCH(QString, transport);
        QFETCH(int, verzoegerung);
        QFETCH(QString, ende);
        QFETCH(int, regelungsart);
        const int modus = ZAVTest::Modus(transport);
        regler->sim.zustand().einstellungen.regelungsart = regelungsart < 0 ? 1 : regelungsart;
        regler->sim.setVerzoegerungMs(verzoegerung);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, modus));
        ZAVTest::PollPause.freigeben();
        if (regelungsart < 0)
            form->ZAVRegelungsart = 0; // left over: this link has not reported its mode yet

        befehl(255);
        QTRY_COMPARE(form->AktuelleSeite, 34);
        form->SeiteWechseln(35);
        QTRY_COMPARE(form->AktuelleSeite, 35);
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVWertBekannt(ZAVWort::Fmax), 30000);
        const int vorher = form->ZAVBasisfluss;
        befehl(103);
        const QString schritt = QStringLiteral("fmax %1").arg(vorher + 1);
        QTRY_VERIFY_WITH_TIMEOUT(regler->anfragen.contains(schritt), 30000);
        QVERIFY(form->ZAVAenderungenOffen);
        befehl(255);
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QTest::qWait(2000);
        regler->leeren();
        linkBeenden(ende);

        // Past every step the ended pass had left, and past the time the store's notice came.
        QTest::qWait(1000 + verzoegerung);
        QVERIFY(!wartehinweis());
        if (ende == QLatin1String("unlink") && regelungsart == 0)
            QVERIFY(!regler->sim.zustand().aenderungenUngespeichert);
        else
            QVERIFY(!regler->anfragen.contains(QStringLiteral("ky")));
        wiederVerbinden(modus);
    }

    // A serial link that begins right after the one before ended, however that ended, starts at
    // once: no disconnect still waiting for its log-out's reply, no pause of the old link (the
    // hold after a calibration's restart) and no port of it defers or refuses it.
    void seriellNachLinkende_data()
    {
        QTest::addColumn<QString>("ende");
        QTest::newRow("unlink, log-out answered") << "unlink";
        QTest::newRow("unlink, log-out reply pending") << "unlink, reply pending";
        QTest::newRow("unlink in the send block, log-out not yet sent") << "unlink in block";
        QTest::newRow("link lost, device closes") << "device closes";
        QTest::newRow("link lost, given up") << "given up";
        QTest::newRow("unlink after a calibration's restart") << "unlink after restart";
        QTest::newRow("link lost in a calibration's restart") << "device closes in restart";
    }
    void seriellNachLinkende()
    {
        QFETCH(QString, ende);
        const ZAVKalibrierZeiten zeitenVorher = ZAVKalibrierZeitenAktuell();
        const auto zurueck = qScopeGuard([zeitenVorher] { ZAVKalibrierZeitenAktuell() = zeitenVorher; });
        if (ende == QLatin1String("unlink, reply pending"))
            regler->sim.setVerzoegerungMs(700);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        befehl(255);
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));

        if (ende == QLatin1String("unlink")) {
            befehl(90);
            QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
            QVERIFY(regler->anfragen.contains(QStringLiteral("pw ***")));
        } else if (ende == QLatin1String("unlink, reply pending")) {
            regler->leeren();
            befehl(90);
            // The log-out is on the wire, its reply 700 ms away.
            QTRY_COMPARE(regler->anfragen, QStringList{"pw ***"});
            QVERIFY(form->ZAVAnfragen->offen());
        } else if (ende == QLatin1String("unlink in block")) {
            // Switched off: the regulator stores and takes nothing for a while; the disconnect
            // waits for that with its log-out.
            form->ZAVWertGemeldet(ZAVWort::On);
            form->ZAVEingeschaltet = true;
            ZAVEinAusSchalten(false);
            QTRY_VERIFY(form->ZAVSendesperreAktiv());
            befehl(90);
            QVERIFY(form->ZAVTrennungNachSperre());
        } else if (ende == QLatin1String("device closes")) {
            regler->sim.verbindungTrennen();
        } else if (ende == QLatin1String("given up")) {
            regler->sim.setStumm(true);
            ZAVTest::PollPause.freigeben();
        } else if (ende == QLatin1String("unlink after restart")) {
            kalibrierungMitNeustart(50);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY_WITH_TIMEOUT(regler->anfragen.contains(QStringLiteral("sf 0 0")), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!FrameZAVKalibrierung->Ablauf()->NeustartPause()
                                         && form->FrameHinweis->OKSichtbar(),
                                     30000);
            QCOMPARE(ZAVTest::HinweisText(form.get()), Texte("LabelFehlerKalibrierablauf"));
            befehl(252);
            befehl(255);
            QTRY_COMPARE(form->AktuelleSeite, 34);
            QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
            befehl(90);
            QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        } else { // the adapter pulled while the queue holds for the restart
            kalibrierungMitNeustart(60000);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY(FrameZAVKalibrierung->Ablauf()->NeustartPause());
            regler->sim.verbindungTrennen();
        }

        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVVerbindungsart == 0, 30000);
        QTRY_VERIFY(!form->SeitenwechselAnstehend());
        // A lost link's notice: the user closes it first.
        if (ZAVTest::HinweisSichtbar(form.get())) {
            QVERIFY(ZAVTest::HinweisText(form.get()).startsWith(Texte("LabelKommunikationsfehler")));
            befehl(form->FrameHinweis->OKSichtbar() ? 252 : 253);
        }
        regler->sim.setStumm(false);
        if (ende.startsWith(QLatin1String("device closes"))) {
            QVERIFY(regler->sim.startePty(&regler->ptyPfad));
            qputenv("KTS_PORT_7", regler->ptyPfad.toLocal8Bit());
        }
        seriellSofort();
    }

    // Every notice that waits for the regulator ends with the link, however it ends, and the
    // next link can be made at once.
    void wartehinweisEndetMitLink_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QString>("hinweis");
        QTest::addColumn<QString>("ende");
        const QStringList hinweise{QStringLiteral("store"), QStringLiteral("restart"), QStringLiteral("switch-off")};
        for (const QString& h : hinweise)
            for (const char* e : {"unlink", "device closes", "given up"})
                for (const char* t : {"tcp", "pty"}) {
                    // The switch-off's notice waits out a pause, not a reply: nothing is given up.
                    if (h == QLatin1String("switch-off") && QLatin1String(e) == QLatin1String("given up"))
                        continue;
                    QTest::addRow("%s, %s, %s", qPrintable(h), e, t) << t << h << e;
                }
    }
    void wartehinweisEndetMitLink()
    {
        QFETCH(QString, transport);
        QFETCH(QString, hinweis);
        QFETCH(QString, ende);
        const int modus = ZAVTest::Modus(transport);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, modus));
        befehl(255);
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        // The regulator keeps the notice's reply: the notice stays until the link ends.
        regler->sim.setStumm(true);
        if (hinweis == QLatin1String("store")) {
            ZAVParameterSpeichern(true);
        } else if (hinweis == QLatin1String("restart")) {
            form->Hinweisfrage = 12;
            form->HinweisAnzeigen(QStringLiteral("?"), false, false, true, true);
            befehl(250);
        } else {
            form->ZAVWertGemeldet(ZAVWort::On);
            form->ZAVEingeschaltet = true;
            ZAVEinAusSchalten(false);
        }
        QTRY_VERIFY(wartehinweis());
        if (ende != QLatin1String("given up"))
            regler->sim.setStumm(false);
        linkBeenden(ende);
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVVerbindungsart == 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!wartehinweis(), 10000);
        wiederVerbinden(modus);
    }
};

QTEST_MAIN(TestZAVLinkende)
#include "tst_zavlinkende.moc"
