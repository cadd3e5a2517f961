#include <QtTest>

#include "../ZAVTestRegler.h"
#include "app/Texte.h"
#include "link/Abfragezyklus.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/pages/ZAV_Home.h"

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
