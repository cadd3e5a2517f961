#include <QtTest>

#include "PanelTestMain.h"
#include "zav/pages/ZAVGemeldeteWerte.h"

using namespace GemeldeteWerte;

// What the regulator reported on an earlier link is not shown on a new one, and no prompt opens on
// a device value the regulator has not reported.
class TestZAVGemeldeteWerte : public QObject
{
    Q_OBJECT

private:
    ZAVPruefstand p;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup() { p.beenden(); }

    void neueVerbindung_data() { SeitenTabelle({34, 47, 53, 57, 58}); }

    // What the regulator reported on one link is not shown on the next before it reports it again.
    void neueVerbindung()
    {
        QFETCH(int, seite);
        Starten(p);
        SA_WEITER;
        p.sim->setVerzoegerungMs(0);
        p.verbindenBisHome();
        SA_WEITER;
        p.oeffnen(seite);
        SA_WEITER;
        for (const Probe& pr : Proben(seite))
            QTRY_COMPARE_WITH_TIMEOUT(pr.zeigt(), pr.soll(p.sim->zustand()), Frist);
        if (seite != ZAVHome) {
            p.tippen(p.f()->FrameNavigation->PanelHome);
            SA_WEITER;
            p.seiteErreicht(ZAVHome);
            SA_WEITER;
        }
        p.tippen(FrameZAVHome->PanelVerbindenEthernet);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(p.f()->ZAVVerbindungsart == 0 && p.f()->ZAVAnfragen->ruhig(), Frist);
        LinkPruefen(p, seite);
    }

    // The set-pressure prompt, tapped while the first "outp" of the link waits for its reply, does
    // not open; once the page shows the value the regulator reported, it opens on that value.
    void solldruckEingabe()
    {
        Starten(p);
        SA_WEITER;
        p.sim->setVerzoegerungMs(700);
        auto offen = [this] { return p.offen(); };
        QPointer<TMainForm> f = p.f();
        bool vorherOffen = true;
        const auto tippen = BeiAnfrage(p.sim.get(), Genau(QStringLiteral("outp")), 100, offen, [&] {
            if (!f)
                return;
            f->BefehlZAV(191);
            vorherOffen = !f->PanelTexteingabe->isHidden() || f->Eingabekontext == 11;
        });
        p.verbindenBisHome();
        SA_WEITER;
        p.oeffnen(57);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(tippen->ausgeloest, Frist);
        QVERIFY(tippen->imWarten);
        QVERIFY2(!vorherOffen, "the prompt opened on a set pressure never reported");

        const QString soll = ZAVSollwertText(p.sim->zustand().einstellungen.ausgangsstaudruckZehntel / 10.0);
        QTRY_COMPARE_WITH_TIMEOUT(Wert(FrameZAVAusgangsstaudruck->PanelWert()), soll, Frist);
        p.f()->BefehlZAV(191);
        QCOMPARE(p.f()->Eingabekontext, 11);
        QVERIFY(!p.f()->PanelTexteingabe->isHidden());
        QCOMPARE(p.f()->FrameTexteingabe->EditText->text(),
                 TFrameTexteingabe::Zahltext(p.sim->zustand().einstellungen.ausgangsstaudruckZehntel / 10.0));
        p.sperreAbwarten();
        p.f()->BefehlAusfuehren(249);
        QVERIFY(p.f()->PanelTexteingabe->isHidden());
    }

    void eingaben_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kontext");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("vorgabe");
        const QString komma = TFrameTexteingabe::Zahltext(1.25);
        QTest::newRow("102 base flow") << 102 << 13 << "fmax 12" << "12";
        QTest::newRow("180 valve frequency") << 180 << 10 << "fv 47" << "47";
        QTest::newRow("183 flow offset") << 183 << 12 << "foffs 3" << "3";
        QTest::newRow("186 pressure-mode flow") << 186 << 14 << "fpr 9" << "9";
        QTest::newRow("191 set pressure") << 191 << 11 << "outp 13" << TFrameTexteingabe::Zahltext(1.3);
        QTest::newRow("209 gas name") << 209 << 8 << "gn 2 Helium" << "Helium";
        QTest::newRow("210 gas factor") << 210 << 9 << "gf 2 1250" << komma;
        QTest::newRow("216 device IP") << 216 << 16 << "ip 10 0 0 7" << "10.0.0.7";
        QTest::newRow("217 node id") << 217 << 19 << "copid 12" << "12";
        QTest::newRow("219 subnet mask") << 219 << 17 << "nmask 255 255 0 0" << "255.255.0.0";
        QTest::newRow("220 gateway") << 220 << 18 << "gateway 10 0 0 1" << "10.0.0.1";
    }

    // Every prompt of a device value, on a fresh program whose record holds only defaults: it
    // does not open before the regulator reported the value, and opens on the reported value after.
    void eingaben()
    {
        QFETCH(int, code);
        QFETCH(int, kontext);
        QFETCH(QString, antwort);
        QFETCH(QString, vorgabe);
        const std::unique_ptr<TMainForm> f = FormErstellen();
        QVERIFY(f);
        f->ZAVGasartAuswahl = 2;
        f->BefehlZAV(code);
        QVERIFY(f->PanelTexteingabe->isHidden());
        QVERIFY(f->Eingabekontext != kontext);
        QVERIFY(!f->TimerMenu.isActive());

        f->ZAVAntwortAuswerten(antwort);
        f->BefehlZAV(code);
        QCOMPARE(f->Eingabekontext, kontext);
        QVERIFY(!f->PanelTexteingabe->isHidden());
        QCOMPARE(f->FrameTexteingabe->EditText->text(), vorgabe);
        SperreAbwarten(f.get());
        f->BefehlAusfuehren(249);
        QVERIFY(f->PanelTexteingabe->isHidden());
    }
};

KTS_PANEL_TEST_MAIN(TestZAVGemeldeteWerte)
#include "tst_zavgemeldetewerte.moc"
