#include <QtTest>

#include "PanelTestMain.h"
#include "link/FakeGeraet.h"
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

    void neueVerbindung_data() { SeitenTabelle({34, 47, 53, 57, 58, 61}); }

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

    void einAus_data()
    {
        QTest::addColumn<bool>("ein");
        QTest::addColumn<bool>("vorherGesehen");
        QTest::newRow("on") << true << false;
        QTest::newRow("off") << false << false;
        QTest::newRow("off, an earlier link saw it on") << false << true;
    }

    // On/off, tapped while the link's first "on" waits for its reply (700 ms), sends nothing: the
    // state it would switch from is not known on this link. Tapped once the regulator reported
    // its state, it sends the other one.
    void einAus()
    {
        QFETCH(bool, ein);
        QFETCH(bool, vorherGesehen);
        Starten(p);
        SA_WEITER;
        if (vorherGesehen) {
            p.sim->setVerzoegerungMs(0);
            p.verbindenBisHome();
            SA_WEITER;
            QTRY_VERIFY_WITH_TIMEOUT(p.f()->ZAVWertBekannt(ZAVWort::On) && p.f()->ZAVEingeschaltet, Frist);
            p.tippen(FrameZAVHome->PanelVerbindenEthernet);
            SA_WEITER;
            QTRY_VERIFY_WITH_TIMEOUT(p.f()->ZAVVerbindungsart == 0 && p.f()->ZAVAnfragen->ruhig(), Frist);
        }
        p.sim->zustand().eingeschaltet = ein;
        p.sim->setVerzoegerungMs(700);
        p.anfragen.clear();
        auto schaltungen = [this] {
            QStringList l = p.mit(QStringLiteral("on"));
            l.removeAll(QStringLiteral("on"));
            return l;
        };
        auto offen = [this] { return p.offen(); };
        QPointer<TMainForm> f = p.f();
        const auto tippen = BeiAnfrage(p.sim.get(), Genau(QStringLiteral("on")), 100, offen, [&] {
            if (f)
                f->BefehlZAV(86);
        });
        p.verbinden();
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(tippen->ausgeloest, Frist);
        QVERIFY(tippen->imWarten);
        QTRY_VERIFY_WITH_TIMEOUT(p.f()->ZAVWertBekannt(ZAVWort::On), Frist);
        // A request the tap had queued would go out ahead of the next poll tick.
        p.ticks(1);
        SA_WEITER;
        QCOMPARE(schaltungen(), QStringList());
        QCOMPARE(p.sim->zustand().eingeschaltet, ein);
        QCOMPARE(p.f()->ZAVEingeschaltet, ein);

        p.sperreAbwarten();
        p.f()->BefehlZAV(86);
        QTRY_VERIFY_WITH_TIMEOUT(!schaltungen().isEmpty(), Frist);
        QCOMPARE(schaltungen(), QStringList{ein ? QStringLiteral("on 0") : QStringLiteral("on 1")});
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

    void kacheln_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("86 on/off, on") << 86 << "on 1" << "on 0";
        QTest::newRow("86 on/off, off") << 86 << "on 0" << "on 1";
        QTest::newRow("103 base flow +") << 103 << "fmax 12" << "fmax 13";
        QTest::newRow("104 base flow -") << 104 << "fmax 12" << "fmax 11";
        QTest::newRow("110 monitoring +") << 110 << "fmax 12" << "fmax 13";
        QTest::newRow("111 monitoring -") << 111 << "fmax 12" << "fmax 11";
        QTest::newRow("139 relay mode") << 139 << "nrly 0" << "nrly 1";
        QTest::newRow("140 relay class") << 140 << "rmerr 0" << "rmerr 16";
        QTest::newRow("168 lighting") << 168 << "bl 1" << "bl 0";
        QTest::newRow("181 valve +") << 181 << "fv 47" << "fv 48";
        QTest::newRow("182 valve -") << 182 << "fv 47" << "fv 46";
        QTest::newRow("184 offset +") << 184 << "foffs 3" << "foffs 4";
        QTest::newRow("185 offset -") << 185 << "foffs 3" << "foffs 2";
        QTest::newRow("187 pressure-mode flow +") << 187 << "fpr 9" << "fpr 10";
        QTest::newRow("188 pressure-mode flow -") << 188 << "fpr 9" << "fpr 8";
        QTest::newRow("189 pressure-mode flow off") << 189 << "fpr 9" << "fpr 0";
        QTest::newRow("190 pressure-mode flow max") << 190 << "fpr 9" << "fpr 31";
        QTest::newRow("192 set pressure +") << 192 << "outp 13" << "outp 14";
        QTest::newRow("193 set pressure -") << 193 << "outp 13" << "outp 12";
        QTest::newRow("211 gas visible") << 211 << "gs 2 1" << "gs 2 0";
        QTest::newRow("212 gas editable") << 212 << "gb 2 0" << "gb 2 1";
        QTest::newRow("214 bit rate up") << 214 << "copbd 2" << "copbd 1";
        QTest::newRow("215 bit rate down") << 215 << "copbd 2" << "copbd 3";
        QTest::newRow("218 dhcp") << 218 << "dhcpip 0" << "dhcpip 1";
    }

    // Every tile that sends a value it derives from a reported one (a step, a toggle, on/off), on
    // a fresh program linked to a regulator that answers everything: before the regulator
    // reported the value on this link the tile sends nothing; after, it sends the value derived
    // from the reported one.
    void kacheln()
    {
        QFETCH(int, code);
        QFETCH(QString, antwort);
        QFETCH(QString, erwartet);
        const std::unique_ptr<TMainForm> f = FormErstellen();
        QVERIFY(f);
        f->Benutzerlevel = 3;
        f->ZAVGasartAuswahl = 2;
        FakeGeraet g;
        QStringList gesendet;
        // A regulator of the newest firmware that takes every write as it is.
        g.beimSchreiben = [&](int) {
            const QString z = QString::fromLatin1(g.geschrieben.last()).trimmed();
            gesendet.append(z);
            QString r = z;
            if (z == QLatin1String("v"))
                r = QStringLiteral("v A.1.9.0");
            else if (z.startsWith(QLatin1String("pw ")))
                r = QStringLiteral("Access Level 2");
            else if (z == QLatin1String("on 0"))
                return;
            QMetaObject::invokeMethod(&g, [&g, r] { g.liefern(r.toLatin1() + "\r\n"); }, Qt::QueuedConnection);
        };
        f->ZAVVerbindungsart = 2;
        f->ZAVAnfragen->verbindungBeginnt(&g);

        f->BefehlZAV(code);
        QVERIFY(QTest::qWaitFor([&] { return f->ZAVAnfragen->ruhig(); }, Frist));
        QCOMPARE(gesendet, QStringList());

        f->ZAVAntwortAuswerten(antwort);
        SperreAbwarten(f.get());
        f->BefehlZAV(code);
        QTRY_VERIFY_WITH_TIMEOUT(gesendet.contains(erwartet), Frist);
        // Nothing else of the setting: one write, the derived value.
        const QString wort = erwartet.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
        QStringList schreiben;
        for (const QString& z : gesendet)
            if (z.startsWith(wort))
                schreiben.append(z);
        QCOMPARE(schreiben, QStringList{erwartet});
        f->ZAVAnfragen->verbindungEndet();
        f->ZAVVerbindungsart = 0;
    }
};

KTS_PANEL_TEST_MAIN(TestZAVGemeldeteWerte)
#include "tst_zavgemeldetewerte.moc"
