#include <QScopeGuard>
#include <QtTest>

#include "../ZAVTestRegler.h"
#include "app/IniDatei.h"
#include "app/Navigation.h"
#include "app/Portliste.h"
#include "app/Texte.h"
#include "dwu/DWU_Verbindung.h"
#include "link/Abfragezyklus.h"
#include "zav/link/ZAVAnbindung.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_Verbindung.h"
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

    // Goes to a page the way the user does, one tap after another.
    void tippen(const QList<QPair<int, int>>& weg)
    {
        for (const auto& [code, seite] : weg) {
            QTRY_VERIFY(!form->SeitenwechselAnstehend());
            befehl(code);
            QTRY_VERIFY2_WITH_TIMEOUT(form->AktuelleSeite == seite && !form->SeitenwechselAnstehend(),
                                      qPrintable(QStringLiteral("code %1: on page %2 (change pending: %3), not %4")
                                                     .arg(code)
                                                     .arg(form->AktuelleSeite)
                                                     .arg(form->SeitenwechselAnstehend())
                                                     .arg(seite)),
                                      10000);
        }
    }

    // The port list of a connection page shows the port and has it selected.
    static void portGewaehlt(TPortliste* liste, int nummer)
    {
        QVERIFY(liste);
        QStringList zeilen;
        for (int i = 0; i < liste->Zeilenanzahl(); ++i)
            zeilen.append(QStringLiteral("%1=%2").arg(liste->Zeilennummer(i)).arg(liste->Zeilentext(i)));
        QVERIFY2(liste->Zeilennummer(liste->AktuelleZeile()) == nummer, qPrintable(zeilen.join(QLatin1String(", "))));
    }

    // What the unlinked home page and the information panel show.
    QStringList angezeigt() const
    {
        QStringList z{form->FrameNavigation->LabelVerbindungsstatus->text(), form->FrameNavigation->LabelRegelungsart->text(),
                      QString::number(form->ZAVRegelungsart), QString::number(form->ZAVAktiveGasart),
                      QString::number(form->ZAVDurchfluss)};
        for (bool f : form->ZAVFehlerflags)
            z.append(f ? QStringLiteral("1") : QStringLiteral("0"));
        if (TFrameZAVHome* h = FrameZAVHome.data())
            z << QString::number(h->LEDZustand()) << h->LabelGasartTyp->text() << h->LabelDurchflussWert->text();
        return z;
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
        form->AktivesGeraet = 2;
        form->ZAVAenderungenOffen = false;
        form->PanelHinweis->hide();
    }

    void cleanup()
    {
        form->ZAVAnfragen->setZeitlimitMs(500);
        regler->sim.setStummFuer({});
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
    // The technician's port survives the end of the link, however late the regulator answers the
    // log-out: the connection pages list the port the ending link still holds and keep it chosen,
    // a Seriell tap links again, and the settings file gets the same port at close. The station's
    // page alike, reached through the device selection (which ends the regulator's link) with the
    // adapter moved to the station. "log-out held": the log-out's reply never comes, so the ending
    // link holds the port all through the scan.
    void portBleibtNachLinkende_data()
    {
        QTest::addColumn<QString>("seite");
        QTest::addColumn<int>("verzoegerung"); // -1: the log-out is never answered
        for (const char* seite : {"regulator", "station"}) {
            for (int ms : {0, 60, 450, 700})
                QTest::addRow("%s, %d ms", seite, ms) << seite << ms;
            QTest::addRow("%s, log-out held", seite) << seite << -1;
        }
    }
    void portBleibtNachLinkende()
    {
        QFETCH(QString, seite);
        QFETCH(int, verzoegerung);
        const bool station = seite == QLatin1String("station");
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        ZAVTest::PollPause.freigeben();
        form->DWUComPort = ZAVTest::PortNummer;
        tippen({{255, 34}});
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        if (verzoegerung < 0) {
            form->ZAVAnfragen->setZeitlimitMs(60000);
            regler->sim.setStummFuer({QByteArray("pw")});
        } else {
            regler->sim.setVerzoegerungMs(verzoegerung);
        }

        if (station) {
            // Back in its device-selection look, then the station and its settings.
            tippen({{254, 0}});
            QCOMPARE(form->ZAVVerbindungsart, 0);
            tippen({{3, 62}, {226, 64}, {232, 65}, {247, 66}});
            QVERIFY(FrameDWUVerbindung);
            portGewaehlt(FrameDWUVerbindung->StringGridCOMPorts, ZAVTest::PortNummer);
        } else {
            form->SeiteWechseln(44);
            QTRY_VERIFY(form->AktuelleSeite == 44 && !form->SeitenwechselAnstehend());
            befehl(154);
            QCOMPARE(form->Hinweisfrage, 5);
            tippen({{250, 51}});
            QCOMPARE(form->ZAVVerbindungsart, 0);
            QVERIFY(FrameZAVVerbindung);
            portGewaehlt(FrameZAVVerbindung->StringGridCOMPorts, ZAVTest::PortNummer);
        }
        if (verzoegerung < 0)
            QVERIFY(form->ZAVTrennungAmPort());
        QCOMPARE(form->ZAVComPort, ZAVTest::PortNummer);
        QCOMPARE(form->DWUComPort, ZAVTest::PortNummer);

        if (!station) {
            // Seriell links again: the ending link gives way to it.
            form->AktivesGeraet = 2;
            tippen({{255, 34}});
            regler->sim.setStummFuer({});
            befehl(90);
            QCOMPARE(form->ZAVVerbindungsart, 1);
            QTRY_VERIFY_WITH_TIMEOUT(form->ZAVAntwortErhalten && form->ZAVAnfragen->verbunden(), 30000);
        }
        form->EinstellungenSpeichern();
        TIniDatei ini;
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        QCOMPARE(ini.ReadInteger(QStringLiteral("ZAV"), QStringLiteral("COM"), 0), ZAVTest::PortNummer);
        QCOMPARE(ini.ReadInteger(QStringLiteral("DWU"), QStringLiteral("COM"), 0), ZAVTest::PortNummer);
    }

    // A read still open when the user unlinks on the home page is answered during the log-out's
    // wait: neither the unlinked home page nor the information panel shows what it brings (the
    // regulator has meanwhile gone to flow control, into an error and to another gas). The
    // time-out is out of reach, so the answer comes while the read is open, in front of the
    // log-out, and the link ends with the log-out's reply.
    void nichtsNachDemTrennen_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<int>("verzoegerung");
        QTest::addColumn<QString>("lesen");
        for (const char* t : {"tcp", "pty"})
            for (int ms : {450, 700})
                for (const char* l : {"bm", "sys", "ga", "iv 4"})
                    QTest::addRow("%s, %d ms, %s", t, ms, l) << t << ms << l;
    }
    void nichtsNachDemTrennen()
    {
        QFETCH(QString, transport);
        QFETCH(int, verzoegerung);
        QFETCH(QString, lesen);
        const int modus = ZAVTest::Modus(transport);
        ZavSimZustand& z = regler->sim.zustand();
        z.einstellungen.regelungsart = 0;
        z.einstellungen.aktiveGasart = 1;
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, modus));
        tippen({{255, 34}});
        ZAVTest::Durchgang(form.get());
        ZAVRegelungsartLesen();
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        QVERIFY(FrameZAVHome);
        QCOMPARE(form->FrameNavigation->LabelRegelungsart->text(), Texte("LabelAusgangsdruckregelung"));

        z.einstellungen.regelungsart = 1;
        z.einstellungen.aktiveGasart = 3;
        regler->sim.setStatuswort(0x10);
        ZavSimMesswerte m;
        m.durchflussZehntel = 187;
        regler->sim.setMesswerte(m);
        regler->sim.setVerzoegerungMs(verzoegerung);
        form->ZAVAnfragen->setZeitlimitMs(60000);

        QStringList empfangen;
        QObject beobachter;
        connect(form->ZAVReglerAnbindung, &ZAVAnbindung::antwort, &beobachter,
                [&](const QByteArray& zeile) { empfangen.append(QString::fromLatin1(zeile)); });
        // Unlinked with a tap as the regulator takes the read.
        QStringList beimTrennen;
        connect(&regler->sim, &ZavSimulator::anfrageEmpfangen, &beobachter, [&](const QString& a) {
            if (a != lesen || !beimTrennen.isEmpty())
                return;
            QMetaObject::invokeMethod(&beobachter, [&] {
                befehl(modus == 1 ? 90 : 91);
                beimTrennen = angezeigt();
            }, Qt::QueuedConnection);
        });
        regler->leeren();
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden(lesen, false);
        QTRY_VERIFY_WITH_TIMEOUT(!beimTrennen.isEmpty(), 30000);
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!form->ZAVReglerAnbindung->trennungLaeuft() && !form->ZAVAnfragen->verbunden(), 30000);
        const QString wort = lesen.section(QLatin1Char(' '), 0, 0);
        QVERIFY2(std::any_of(empfangen.cbegin(), empfangen.cend(), [&](const QString& e) { return e.startsWith(wort); }),
                 qPrintable(empfangen.join(QLatin1String(" | "))));
        QCOMPARE(regler->anfragen, (QStringList{lesen, QStringLiteral("pw ***")}));
        QCOMPARE(angezeigt(), beimTrennen);
        QVERIFY(form->FrameNavigation->LabelRegelungsart->text() != Texte("LabelVolumenstromregelung"));
    }

    // The read open when the user unlinks on the home page is answered in its time (400 ms) or
    // after a copy of it went out (700 ms); while the log-out is open a line comes that answers
    // another request (an error line of another keyword, a log-in reply granting a level above 0).
    // It shows no "Kommunikationsfehler" over the unlinked home page and ends nothing: the link
    // ends after the log-out's own reply. The time-out is out of reach from the unlink on.
    void fremdeZeileBeimAbmelden_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<int>("verzoegerung");
        QTest::addColumn<QString>("fremd");
        for (const char* t : {"tcp", "pty"})
            for (int ms : {400, 700})
                for (const char* z : {"bm err 3", "Access Level 2"})
                    QTest::addRow("%s, %d ms, %s", t, ms, z) << t << ms << z;
    }
    void fremdeZeileBeimAbmelden()
    {
        QFETCH(QString, transport);
        QFETCH(int, verzoegerung);
        QFETCH(QString, fremd);
        const int modus = ZAVTest::Modus(transport);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, modus));
        tippen({{255, 34}});
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        QCOMPARE(regler->sim.zustand().zugriffsstufe, 2);
        regler->sim.setVerzoegerungMs(verzoegerung);
        const int kopien = verzoegerung > form->ZAVAnfragen->zeitlimitMs() ? 2 : 1;

        QStringList gelesen;
        QObject beobachter;
        connect(form->ZAVReglerAnbindung, &ZAVAnbindung::antwort, &beobachter,
                [&](const QByteArray& zeile) { gelesen.append(QString::fromLatin1(zeile)); });
        connect(form->ZAVReglerAnbindung, &ZAVAnbindung::trennungBeendet, &beobachter,
                [&] { gelesen.append(QStringLiteral("ende")); });
        // Unlinked with a tap once the read (or its copy) reached the regulator; the line comes as
        // the regulator takes the log-out.
        int gehoert = 0;
        int beimEinschieben = -1;
        QStringList beimTrennen;
        connect(&regler->sim, &ZavSimulator::anfrageEmpfangen, &beobachter, [&](const QString& a) {
            if (a == QLatin1String("ga") && ++gehoert == kopien) {
                QMetaObject::invokeMethod(&beobachter, [&] {
                    form->ZAVAnfragen->setZeitlimitMs(60000);
                    befehl(modus == 1 ? 90 : 91);
                    beimTrennen = angezeigt();
                }, Qt::QueuedConnection);
            } else if (a == QLatin1String("pw ***") && !beimTrennen.isEmpty() && beimEinschieben < 0) {
                beimEinschieben = int(gelesen.size());
                regler->sim.zeileEinschieben(fremd.toLatin1());
            }
        });
        regler->leeren();
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden(QStringLiteral("ga"), false);
        QTRY_VERIFY_WITH_TIMEOUT(gelesen.contains(QStringLiteral("ende")), 30000);
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QVERIFY(!form->ZAVAnfragen->verbunden());

        QVERIFY2(!ZAVTest::HinweisSichtbar(form.get()), qPrintable(ZAVTest::HinweisText(form.get())));
        QCOMPARE(form->AktuelleSeite, 34);
        QCOMPARE(angezeigt(), beimTrennen);
        const QStringList danach = gelesen.mid(beimEinschieben);
        QCOMPARE(danach.value(0), fremd);
        QCOMPARE(danach.mid(danach.size() - 2), (QStringList{QStringLiteral("Access Level 0"), QStringLiteral("ende")}));
        QCOMPARE(regler->sim.zustand().zugriffsstufe, 0);
    }

    // A regulator that is only slow (replies 1.7 s late) is unlinked on the home page after the
    // read's fourth copy went out: the link ends at once on screen, without a notice, and the
    // regulator still hears the log-out and ends at access level 0.
    void langsamerReglerAbgemeldet_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::newRow("tcp") << "tcp";
        QTest::newRow("pty") << "pty";
    }
    void langsamerReglerAbgemeldet()
    {
        QFETCH(QString, transport);
        const int modus = ZAVTest::Modus(transport);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, modus));
        tippen({{255, 34}});
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        QCOMPARE(regler->sim.zustand().zugriffsstufe, 2);
        regler->sim.setVerzoegerungMs(1700);

        int gehoert = 0;
        bool getrennt = false;
        QObject beobachter;
        connect(&regler->sim, &ZavSimulator::anfrageEmpfangen, &beobachter, [&](const QString& a) {
            if (a == QLatin1String("ga") && ++gehoert == 4)
                QMetaObject::invokeMethod(&beobachter, [&] {
                    befehl(modus == 1 ? 90 : 91);
                    getrennt = true;
                }, Qt::QueuedConnection);
        });
        regler->leeren();
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden(QStringLiteral("ga"), false);
        QTRY_VERIFY_WITH_TIMEOUT(getrennt, 30000);
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!form->ZAVReglerAnbindung->trennungLaeuft() && !form->ZAVAnfragen->verbunden(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(regler->sim.zustand().zugriffsstufe, 0, 30000);
        QCOMPARE(regler->anfragen, (QStringList{"ga", "ga", "ga", "ga", "pw ***"}));
        QVERIFY2(!ZAVTest::HinweisSichtbar(form.get()), qPrintable(ZAVTest::HinweisText(form.get())));
        QCOMPARE(form->AktuelleSeite, 34);
    }
};

QTEST_MAIN(TestZAVLinkende)
#include "tst_zavlinkende.moc"
