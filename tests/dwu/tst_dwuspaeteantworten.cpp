#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include "PanelTestMain.h"
#include "SpaeteAntwortenHilfe.h"
#include "DWUTestStation.h"
#include "dwu/DwuSimulator.h"
#include "app/IniDatei.h"
#include "app/Navigation.h"
#include "app/Portliste.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "dwu/DWUAnbindung.h"
#include "dwu/DWU_EinstellungenDWU.h"
#include "dwu/DWU_EinstellungenWartung.h"
#include "dwu/DWU_Verbindung.h"
#include "dwu/Dwu_funktionen.h"

using namespace SpaeteAntworten;

// The cleaning station answering at once and 120, 450 and 700 ms late (the last beyond the
// 500 ms time-out): every station page opened by its tiles, and the maintenance page with Zurück,
// Home and Wartung tapped while its build waits on the station. A tap in a wait acts once.
class TestDWUSpaeteAntworten : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DwuSimulator> sim;
    std::unique_ptr<TMainForm> form;
    QStringList anfragen;

    TMainForm* f() const { return form.get(); }
    bool offen() const { return form && form->DWUAnfragen->offen(); }

    // vorher: runs with the station and the main form there, before the USB tile is tapped.
    // Linked at that step, its counters read and the danger question switched on (option 6): an
    // action's outcome can be judged from here.
    bool AktionBereit(int schritt) const
    {
        return form->DWUBekannt(DWUWert::Schritt) && int(form->DWUSchritt) == schritt
               && form->DWUBekannt(DWUWert::Zaehler) && form->DWUBekannt(DWUOptionWert(6)) && form->DWUOption(6);
    }

    void starten(int schritt, std::function<void()> vorher = {})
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
        if (vorher)
            vorher();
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
            sim->setStumm(false);
            sim->setFalschePruefsummeFuer({});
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
    // page waits for the station's step (STAMA, 450 ms late), Zurück or Home is tapped, and
    // (Zurück, Wartung) the Wartung tile's spot once more. Every tap acts, once and at once: the
    // newer page change drops the maintenance page waiting for its build. With "Wiederholung"
    // each request is answered only after its second resend, and the second tap lands in a wait
    // as well.
    void wartungImWarten_data()
    {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<bool>("wiederholung");
        QTest::addColumn<int>("ziel");
        QTest::addColumn<int>("tiefe"); // history depth on the page reached
        QTest::newRow("Zurueck") << "Zurueck" << false << 67 << 2;
        QTest::newRow("Home") << "Home" << false << int(DWUHome) << 1;
        QTest::newRow("Zurueck, Wartung") << "Zurueck Wartung" << false << 68 << 3;
        QTest::newRow("Zurueck, Wartung nach Wiederholung") << "Zurueck Wartung" << true << 68 << 3;
    }

    void wartungImWarten()
    {
        QFETCH(QString, folge);
        QFETCH(bool, wiederholung);
        QFETCH(int, ziel);
        QFETCH(int, tiefe);
        starten(98);
        SA_WEITER;
        for (const auto& [code, naechste] : weg(67)) {
            tippenCode(code);
            SA_WEITER;
            seiteErreicht(naechste);
            SA_WEITER;
        }
        TMainForm* fenster = f();
        QVERIFY(FrameDWUEinstellungenDWU);
        QCOMPARE(int(fenster->VerlaufTiefe), 2);
        const QPoint wartung = Mitte(FrameDWUEinstellungenDWU->PanelWartung);
        const QPoint zurueck = Mitte(fenster->FrameNavigation->PanelZurueck);
        const QPoint home = Mitte(fenster->FrameNavigation->PanelHome);
        const QStringList taps = folge.split(QLatin1Char(' '));
        sperreAbwarten();
        SA_WEITER;
        sim->setVerzoegerungMs(450);
        if (wiederholung)
            sim->setAntwortNachWiederholungen(2);
        anfragen.clear();
        // Every copy the program writes beyond the first is one expiry of the time-out with the
        // request still open: those it plans (the station answers only a resend) and those of a
        // reply read late on a loaded machine.
        int kopien = 0;
        QObject beobachter;
        connect(&form->DWUAnfragen->zeitlimit(), &QTimer::timeout, &beobachter, [&] {
            if (form->DWUAnfragen->offen())
                ++kopien;
        });

        // The first tap 350 ms after STAMA reaches the station: the reply is due 450 ms after that
        // on the same clock, so the tap comes first. With "Wiederholung" the second tap comes
        // 350 ms after the station got the copy it answers (the second resend), before that
        // reply; else 350 ms after the first tap, with nothing open. A tap inside the lock of the
        // one before would be dropped by design: it waits for the lock's end.
        QList<bool> imWarten;    // per tap: a request of the program was open
        QList<int> seiteNachTap; // per tap: the page the program names right after it
        auto tap = [&](int i) {
            const QPoint punkt = taps[i] == QLatin1String("Wartung") ? wartung
                                 : taps[i] == QLatin1String("Home") ? home
                                                                    : zurueck;
            tippenSobaldFrei(punkt, [&] { imWarten.append(offen()); },
                             [&] { seiteNachTap.append(form->AktuelleSeite); });
        };
        auto stamaKopie = [](int n) {
            auto gesehen = std::make_shared<int>(0);
            return [gesehen, n](const QString& z) { return z == QLatin1String("STAMA") && ++*gesehen == n; };
        };
        BeiAnfrage(sim.get(), stamaKopie(1), 350, [] { return false; }, [&] {
            tap(0);
            if (taps.size() > 1 && !wiederholung)
                QTimer::singleShot(350, Qt::PreciseTimer, form.get(), [&] { tap(1); });
        });
        if (taps.size() > 1 && wiederholung)
            BeiAnfrage(sim.get(), stamaKopie(3), 350, [] { return false; }, [&] { tap(1); });
        tippen(FrameDWUEinstellungenDWU->PanelWartung);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(seiteNachTap.size() == taps.size(), Frist);
        // Each tap acted at once: its page change was requested by the tap itself.
        for (int i = 0; i < taps.size(); ++i) {
            const int erwartet = taps[i] == QLatin1String("Wartung") ? 68
                                 : taps[i] == QLatin1String("Home") ? int(DWUHome)
                                                                    : 67;
            QCOMPARE(seiteNachTap[i], erwartet);
        }
        // The first tap lands in the wait for STAMA; a later one where a resend keeps it open.
        for (int i = 0; i < taps.size(); ++i)
            if (i == 0 || wiederholung)
                QVERIFY2(imWarten[i],
                         qPrintable(QStringLiteral("tap %1 (%2) did not land in a wait").arg(i).arg(taps[i])));
        seiteErreicht(ziel);
        SA_WEITER;
        stimmig();
        SA_WEITER;
        QTest::qWait(1500); // late copies and anything a dropped build would still send
        seiteErreicht(ziel);
        SA_WEITER;
        stimmig();
        SA_WEITER;
        // Once each: Zurück twice would have gone to page 64, Home twice leaves the depth at 1.
        QCOMPARE(int(form->VerlaufTiefe), tiefe);
        QCOMPARE(form->DWUVerbindung, 1);
        // The home page polls: its passes are taken whole.
        form->DWUAbfrage->stoppen();
        QVERIFY(DWUTest::Ruhig(f()));
        form->DWUAbfrage->stoppen();
        QTest::qWait(100); // a resend written just before the last reply was read
        disconnect(&form->DWUAnfragen->zeitlimit(), nullptr, &beobachter, nullptr);

        // What the program asked, each request once: the step for the first maintenance page,
        // then the page reached (a second maintenance page, the home page's passes, or nothing).
        QStringList erwartet{QStringLiteral("STAMA")};
        if (ziel == 68)
            erwartet += wartungsAnfragen();
        const QStringList homeDurchgang{QStringLiteral("RINI 06"), QStringLiteral("RARZ"),  QStringLiteral("STATUS"),
                                        QStringLiteral("STAMA"),   QStringLiteral("CNT"),   QStringLiteral("VER")};
        const QList<QPair<QString, int>> draht = laeufe(anfragen);
        if (ziel == DWUHome) {
            // As many whole passes as ran, at least one.
            do
                erwartet += homeDurchgang;
            while (laeufe(erwartet).size() < draht.size());
        }
        const QList<QPair<QString, int>> soll = laeufe(erwartet);
        const QString bericht = QStringLiteral("wire: %1; expected: %2; resends: %3")
                                    .arg(anfragen.join(QLatin1String(", ")), erwartet.join(QLatin1String(", ")))
                                    .arg(kopien);
        // The same requests in the same order; a copy only right after its request, one per
        // resend the program made, and with "Wiederholung" at least two for each request.
        QCOMPARE(int(anfragen.size()), int(erwartet.size()) + kopien);
        QVERIFY2(draht.size() == soll.size(), qPrintable(bericht));
        for (int i = 0; i < soll.size(); ++i) {
            QVERIFY2(draht[i].first == soll[i].first, qPrintable(bericht));
            QVERIFY2(draht[i].second >= soll[i].second * (wiederholung ? 3 : 1), qPrintable(bericht));
        }
        if (ziel == 68)
            QVERIFY(FrameDWUEinstellungenWartung && FrameDWUEinstellungenWartung->Wartungsmodus);
        else
            QVERIFY(!FrameDWUEinstellungenWartung);
    }

    // A write or Start while the page's poll runs 700 ms late (every request answered after its
    // first resend, so the late reply of the one before is always on its way; Start follows VER,
    // whose late answer is the identification), for each way the station may acknowledge it.
    // Acknowledged, it ends on its acknowledgement; unacknowledged, the late replies of the poll do
    // not end it: it is sent again and given up with the notice. Start is never sent again.
    void schreibenBeiSpaeterStation_data()
    {
        QTest::addColumn<int>("seite"); // 63: FRZ 1700 by its prompt; 69: INI 6 1 by the DAVStart tile; 62: Start
        QTest::addColumn<int>("quittung");
        using Q = DwuSimulator::Quittung;
        const QList<QPair<const char*, Q>> arten{
            {"echo", Q::Echo}, {"read-back", Q::Rueckmeldung}, {"empty frame", Q::Leer}, {"none", Q::Keine}};
        for (int seite : {63, 69, int(DWUHome)})
            for (const auto& [name, q] : arten)
                QTest::addRow("%s, %s", seite == 63 ? "FRZ" : seite == 69 ? "INI" : "Start", name) << seite << int(q);
        QTest::newRow("Start, refused with the step as it is") << int(DWUHome) << int(Q::Unveraendert);
    }

    void schreibenBeiSpaeterStation()
    {
        QFETCH(int, seite);
        QFETCH(int, quittung);
        using Q = DwuSimulator::Quittung;
        const Q art = Q(quittung);
        starten(0);
        SA_WEITER;
        sim->zustand().optionen[6] = false;
        for (const auto& [code, ziel] : weg(seite)) {
            tippenCode(code);
            SA_WEITER;
            seiteErreicht(ziel);
            SA_WEITER;
        }
        // Reported by the station, not merely unset: a tap on a value not yet reported sends nothing.
        QTRY_VERIFY_WITH_TIMEOUT(form->DWUBekannt(DWUOptionWert(6)) && !form->DWUOption(6), Frist);
        sim->setQuittung(art);
        sim->setVerzoegerungMs(700);
        const int ab = int(anfragen.size());
        QTRY_VERIFY_WITH_TIMEOUT(int(anfragen.size()) >= ab + 6, Frist);

        const QByteArray schreiben = seite == 63   ? QByteArray::fromHex("46525A06A4")
                                     : seite == 69 ? QByteArray::fromHex("494E490601")
                                                   : QByteArray("Start");
        const QString schreibText = DwuSimulator::alsText(schreiben);
        QByteArray quittungNutz;
        if (art == Q::Echo)
            quittungNutz = schreiben;
        else if (art == Q::Rueckmeldung)
            quittungNutz = seite == 63   ? QByteArray::fromHex("5246525A06A4")
                           : seite == 69 ? QByteArray::fromHex("52494E490601")
                                         : QByteArray("STAMA") + char(1); // the cycle's first step
        else if (art == Q::Unveraendert)
            quittungNutz = QByteArray("STAMA") + char(0);
        bool geschrieben = false;
        bool quittiert = false;
        int fremde = 0; // frames the station sent after the write arrived, before its acknowledgement
        QObject beobachter;
        connect(sim.get(), &DwuSimulator::anfrageEmpfangen, &beobachter, [&](const QString& z) {
            if (z == schreibText)
                geschrieben = true;
        });
        connect(sim.get(), &DwuSimulator::rahmenGesendet, &beobachter, [&](const QByteArray& r) {
            if (!geschrieben || quittiert)
                return;
            if (art != Q::Keine && r.mid(2, r.size() - 3) == quittungNutz)
                quittiert = true;
            else
                ++fremde;
        });

        sperreAbwarten();
        SA_WEITER;
        if (seite == 63) {
            form->BefehlAusfuehren(228);
            QCOMPARE(form->Eingabekontext, 34);
            form->TimerDoppelklick.stop();
            form->FrameTexteingabe->EditText->setText(QStringLiteral("1700"));
            form->FrameTexteingabe->Bestaetigen();
        } else if (seite == DWUHome) {
            // Answered Ja while VER waits for its reply: Start goes out next.
            const auto ja = BeiAnfrage(sim.get(), Genau(QStringLiteral("VER")), 100, [] { return false; }, [this] {
                form->TimerDoppelklick.stop();
                form->BefehlAusfuehren(222);
                QCOMPARE(form->Hinweisfrage, 22);
                form->TimerDoppelklick.stop();
                form->BefehlAusfuehren(250);
            });
            QTRY_VERIFY_WITH_TIMEOUT(ja->ausgeloest, Frist);
        } else {
            QVERIFY(!form->DWUOption(6));
            tippenCode(243);
            SA_WEITER;
        }
        bool beendet = false;
        bool quittiertBeimEnde = false;
        form->DWUAnfragen->schritt([&] {
            beendet = true;
            quittiertBeimEnde = quittiert;
        });
        QTRY_VERIFY_WITH_TIMEOUT(beendet, Frist);
        QVERIFY(geschrieben);
        // The case at hand: a late reply of the poll came while the write was open.
        QVERIFY2(fremde >= 1, "no late reply while the write was open");
        const int kopien = int(anfragen.count(schreibText));
        if (seite == DWUHome) {
            // Start moves the machine: written once, never resent. Its time-out reads the step,
            // which shows the cycle it started (also when its acknowledgement never came) or,
            // refused, that nothing ran: then the notice says so and the link stays.
            QCOMPARE(kopien, 1);
            if (art != Q::Keine)
                QVERIFY2(quittiertBeimEnde, "the step read ended before the station acknowledged Start");
            QCOMPARE(form->DWUVerbindung, 1);
            if (art == Q::Unveraendert) {
                QCOMPARE(int(sim->zustand().schritt), 0);
                QTRY_VERIFY_WITH_TIMEOUT(DWUTest::HinweisSichtbar(f()), Frist);
                QCOMPARE(DWUTest::HinweisText(f()), Texte("LabelDWUNichtAusgefuehrt"));
            } else {
                QVERIFY(sim->zustand().schritt != 0 || sim->zustand().zyklenGut > 1234); // running or run
                QVERIFY(!DWUTest::HinweisSichtbar(f()));
            }
        } else if (art == Q::Keine) {
            QCOMPARE(kopien, 4);
            QTRY_COMPARE_WITH_TIMEOUT(form->DWUVerbindung, 0, Frist);
            QTRY_VERIFY_WITH_TIMEOUT(DWUTest::HinweisSichtbar(f()), Frist);
            QCOMPARE(DWUTest::HinweisText(f()), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineAntwort"));
        } else {
            QVERIFY2(quittiertBeimEnde, "the write ended before the station acknowledged it");
            QVERIFY2(kopien >= 2 && kopien <= 4, qPrintable(QString::number(kopien)));
            QCOMPARE(form->DWUVerbindung, 1);
            QVERIFY(!DWUTest::HinweisSichtbar(f()));
            if (seite == 63)
                QCOMPARE(int(sim->zustand().fraeszeit), 1700);
            else if (seite == 69)
                QVERIFY(sim->zustand().optionen[6]);
            else if (art == Q::Unveraendert)
                QCOMPARE(int(sim->zustand().schritt), 0);
            else
                QVERIFY(sim->zustand().schritt != 0 || sim->zustand().zyklenGut > 1234); // running or run
        }
        disconnect(sim.get(), nullptr, &beobachter, nullptr);
    }

    // Start and DAVSt move the machine: each goes out once per Ja, whatever becomes of its answer.
    // Its time-out reads the station's step instead (a resend at a fault would start a cycle or the
    // cutter after the first copy acknowledged the fault). Late, its answer is taken as late; lost
    // (a bad checksum on its reply alone), the step read tells; no answer at all: the step read's
    // resends, then the link's give-up. What decides is what the station shows: a station that did
    // nothing gets the notice, also when it echoed the action; a read without values decides
    // nothing and is asked again.
    void aktionEinmal_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<int>("schritt");      // the station's step before
        QTest::addColumn<int>("verzoegerung");
        // normal (echo), rueckmeldung / leer (other acknowledgements), verloren (bad checksum),
        // stumm, verweigert (answered with the step as it is), ignoriert (echoed, nothing done),
        // schonVorbei (echoed, but no step of its sequence is ever seen), ohneWerte (answer lost,
        // the first status read answered without values), immerOhneWerte (every read so)
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("erwartet");     // 0 nothing runs, 1 the action's sequence runs once
        QTest::addColumn<QString>("hinweis");  // the notice's label; empty: none
        const QString nicht = QStringLiteral("LabelDWUNichtAusgefuehrt");
        for (const char* aktion : {"Start", "DAVSt"}) {
            QTest::addRow("%s at a fault, 700 ms", aktion) << aktion << 99 << 700 << "normal" << 0 << "";
            QTest::addRow("%s at a fault, 700 ms, acknowledged by the step", aktion)
                << aktion << 99 << 700 << "rueckmeldung" << 0 << "";
            QTest::addRow("%s at a fault, 700 ms, acknowledged by an empty frame", aktion)
                << aktion << 99 << 700 << "leer" << 0 << "";
            QTest::addRow("%s at a fault, its answer lost, 700 ms", aktion)
                << aktion << 99 << 700 << "verloren" << 0 << "";
            QTest::addRow("%s at a fault, its answer lost, in time", aktion)
                << aktion << 99 << 0 << "verloren" << 0 << "";
            // The late echo says it arrived; the step still at 99 says it was not carried out.
            QTest::addRow("%s at a fault, refused with its echo, 700 ms", aktion)
                << aktion << 99 << 700 << "ignoriert" << 0 << nicht;
            QTest::addRow("%s, no answer at all", aktion) << aktion << 0 << 700 << "stumm" << 0 << "";
            QTest::addRow("%s from step 0, 700 ms", aktion) << aktion << 0 << 700 << "normal" << 1 << "";
            QTest::addRow("%s from step 0, in time", aktion) << aktion << 0 << 0 << "normal" << 1 << "";
            // From idle a refused cut looks like one that is over: no echo, step 0, no count.
            QTest::addRow("%s refused, 700 ms", aktion)
                << aktion << 0 << 700 << "verweigert" << 0
                << (qstrcmp(aktion, "Start") == 0 ? nicht : QStringLiteral("LabelDWUAusfuehrungUnbekannt"));
        }
        // The cutter may be over before the status read is answered: its late echo tells what the
        // step no longer can. A cycle leaves its count: an echo alone is no cycle.
        QTest::newRow("Start from step 0, 700 ms, echoed, no cycle")
            << "Start" << 0 << 700 << "schonVorbei" << 0 << nicht;
        QTest::newRow("DAVSt from step 0, 700 ms, over before the status read")
            << "DAVSt" << 0 << 700 << "schonVorbei" << 0 << "";
        QTest::newRow("Start from step 0, 700 ms, refused with its echo")
            << "Start" << 0 << 700 << "ignoriert" << 0 << nicht;
        // Step and counters as their tags alone store nothing and decide nothing.
        QTest::newRow("Start from step 0, its answer lost, first status read without values")
            << "Start" << 0 << 0 << "ohneWerte" << 1 << "";
        QTest::newRow("Start from step 0, its answer lost, every read without values")
            << "Start" << 0 << 0 << "immerOhneWerte" << 1 << "LabelDWUAusfuehrungUnbekannt";
    }

    void aktionEinmal()
    {
        QFETCH(QString, aktion);
        QFETCH(int, schritt);
        QFETCH(int, verzoegerung);
        QFETCH(QString, fall);
        QFETCH(int, erwartet);
        QFETCH(QString, hinweis);
        const bool start = aktion == QLatin1String("Start");
        const bool ohneWerte = fall.endsWith(QLatin1String("hneWerte"));
        starten(schritt);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(AktionBereit(schritt), Frist);
        // What the station did: the sequences it entered, watched at every request it gets.
        bool zyklus = false;
        bool draht = false;
        bool programmSahAblauf = false;
        bool aktionGekommen = false;
        int schrittLesen = 0; // step reads since the action
        QObject beobachter;
        connect(sim.get(), &DwuSimulator::anfrageEmpfangen, &beobachter, [&](const QString& z) {
            const int s = sim->zustand().schritt;
            zyklus = zyklus || (s >= 1 && s <= 23);
            draht = draht || (s >= 50 && s <= 56);
            if (z == aktion) {
                aktionGekommen = true;
                if (fall == QLatin1String("stumm"))
                    sim->setStumm(true);
                if (ohneWerte)
                    sim->setKurzeLeseantworten(true);
            }
            // The second status read is answered in full.
            if (aktionGekommen && z == QLatin1String("STAMA") && ++schrittLesen == 2
                && fall == QLatin1String("ohneWerte"))
                sim->setKurzeLeseantworten(false);
        });
        connect(form->DWUStationsAnbindung, &DWUAnbindung::antwort, &beobachter, [&](const QByteArray&) {
            const int s = form->DWUSchritt;
            programmSahAblauf = programmSahAblauf || (start ? s >= 1 && s <= 23 : s >= 50 && s <= 56);
        });
        sim->setVerzoegerungMs(verzoegerung);
        if (fall == QLatin1String("verloren") || ohneWerte)
            sim->setFalschePruefsummeFuer(aktion.toLatin1());
        if (fall == QLatin1String("verweigert"))
            sim->setQuittung(DwuSimulator::Quittung::Unveraendert);
        if (fall == QLatin1String("rueckmeldung"))
            sim->setQuittung(DwuSimulator::Quittung::Rueckmeldung);
        if (fall == QLatin1String("leer"))
            sim->setQuittung(DwuSimulator::Quittung::Leer);
        if (fall == QLatin1String("schonVorbei"))
            sim->setAblauf(false);
        if (fall == QLatin1String("ignoriert"))
            sim->setAktionenIgnorieren(true);
        sperreAbwarten();
        SA_WEITER;
        const int ab = int(anfragen.size());
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(start ? 222 : 224);
        QCOMPARE(form->Hinweisfrage, start ? 22 : 23);
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(250);
        // Until the outcome is known Start and DAV stay greyed, whatever the steps in between show.
        QVERIFY(form->DWUAktion.aktiv());
        QVERIFY(FrameDWUHome);
        QVERIFY(!FrameDWUHome->PanelStart->Freigegeben());
        QVERIFY(!FrameDWUHome->PanelDAV->Freigegeben());
        QTRY_VERIFY_WITH_TIMEOUT(anfragen.mid(ab).contains(aktion), Frist);

        if (fall == QLatin1String("stumm")) {
            QTRY_COMPARE_WITH_TIMEOUT(form->DWUVerbindung, 0, Frist);
            QTRY_VERIFY_WITH_TIMEOUT(DWUTest::HinweisSichtbar(f()), Frist);
            QCOMPARE(DWUTest::HinweisText(f()), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineAntwort"));
            const QStringList danach = anfragen.mid(int(anfragen.indexOf(aktion)));
            QCOMPARE(danach, (QStringList{aktion, "STAMA", "STAMA", "STAMA", "STAMA"}));
            disconnect(sim.get(), nullptr, &beobachter, nullptr);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!form->DWUAktion.aktiv(), Frist);
        // Long enough for the old resends (three, 500 ms apart), a whole cleaning cycle (2.3 s)
        // and the answers to come.
        QTest::qWait(4000);
        const int kopien = int(anfragen.mid(ab).count(aktion));
        QVERIFY2(kopien == 1, qPrintable(anfragen.mid(ab).join(QLatin1String(", "))));
        const QStringList danach = anfragen.mid(int(anfragen.indexOf(aktion, ab)));
        if (fall == QLatin1String("verloren") && verzoegerung == 0) {
            // The status read's first reply is good: it goes out once, the counters follow.
            QVERIFY2(danach.mid(0, 3) == (QStringList{aktion, "STAMA", "CNT"}), qPrintable(danach.join(", ")));
        }
        if (fall == QLatin1String("ohneWerte"))
            QVERIFY2(danach.mid(0, 5) == (QStringList{aktion, "STAMA", "CNT", "STAMA", "CNT"}),
                     qPrintable(danach.join(", ")));
        const bool ignoriert = fall == QLatin1String("ignoriert");
        if (erwartet == 0) {
            QVERIFY(!zyklus);
            QVERIFY(!draht);
            QCOMPARE(int(sim->zustand().zyklenGut), 1234);
            QCOMPARE(int(sim->zustand().schritt), ignoriert ? schritt : 0);
        } else {
            QCOMPARE(zyklus, start);
            QCOMPARE(draht, !start);
            QTRY_VERIFY_WITH_TIMEOUT(sim->zustand().schritt == 0, Frist);
            QCOMPARE(int(sim->zustand().zyklenGut), start ? 1235 : 1234);
            if (!ohneWerte) {
                // Shown: the steps of the sequence, then the counters.
                QVERIFY(programmSahAblauf);
                QTRY_COMPARE_WITH_TIMEOUT(FrameDWUHome->LabelGutWert->text(),
                                          QString::number(sim->zustand().zyklenGut), Frist);
            }
        }
        if (fall != QLatin1String("immerOhneWerte"))
            QTRY_COMPARE_WITH_TIMEOUT(int(form->DWUSchritt), ignoriert ? schritt : 0, Frist);
        QCOMPARE(form->DWUVerbindung, 1);
        if (!hinweis.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(DWUTest::HinweisSichtbar(f()), Frist);
            QCOMPARE(DWUTest::HinweisText(f()), Texte(qPrintable(hinweis)));
        } else {
            QVERIFY(!DWUTest::HinweisSichtbar(f()));
        }
        disconnect(sim.get(), nullptr, &beobachter, nullptr);
        disconnect(form->DWUStationsAnbindung, nullptr, &beobachter, nullptr);
    }

    // From idle, Start or DAVSt whose answer is lost while the station carries it out: it runs
    // into a fault before the status read (a jammed clamp switch: step 99, a bad cycle more), or a
    // cut is over before it (step 0 again, and the cutter counts nothing), also with the read's
    // first two step replies lost. Never "not carried out", which invites a second tap: the fault
    // shows on the home page as any fault, and of the cut the program says it does not know.
    void aktionGelaufenAntwortVerloren_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("fall");       // klemmt: into the fault; kurz: a cut over at once
        QTest::addColumn<int>("verzoegerung");
        QTest::addColumn<int>("gestoert");       // step replies of the status read lost as well
        QTest::addColumn<QString>("hinweis");    // the notice's label; empty: none
        for (const char* aktion : {"Start", "DAVSt"})
            for (int ms : {0, 700})
                QTest::addRow("%s, the clamp jams, %d ms", aktion, ms) << aktion << "klemmt" << ms << 0 << "";
        const QString unbekannt = QStringLiteral("LabelDWUAusfuehrungUnbekannt");
        for (int ms : {0, 700})
            QTest::addRow("DAVSt, a short cut, %d ms", ms) << "DAVSt" << "kurz" << ms << 0 << unbekannt;
        QTest::newRow("DAVSt, a short cut, two step replies lost") << "DAVSt" << "kurz" << 0 << 2 << unbekannt;
    }

    void aktionGelaufenAntwortVerloren()
    {
        QFETCH(QString, aktion);
        QFETCH(QString, fall);
        QFETCH(int, verzoegerung);
        QFETCH(int, gestoert);
        QFETCH(QString, hinweis);
        const bool start = aktion == QLatin1String("Start");
        const bool klemmt = fall == QLatin1String("klemmt");
        starten(0);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(AktionBereit(0), Frist);
        const DwuSimZustand vorher = sim->zustand();
        // The reply the station builds next gets a bad checksum: the action's, then the first
        // step replies after it.
        bool aktionGekommen = false;
        int schrittLesen = 0;
        QObject beobachter;
        connect(sim.get(), &DwuSimulator::anfrageEmpfangen, &beobachter, [&](const QString& z) {
            aktionGekommen = aktionGekommen || z == aktion;
            const bool verlieren =
                z == aktion || (aktionGekommen && z == QLatin1String("STAMA") && ++schrittLesen <= gestoert);
            sim->setFalschePruefsummeFuer(verlieren ? z.toLatin1() : QByteArray());
        });
        sim->setVerzoegerungMs(verzoegerung);
        if (klemmt)
            sim->setKlemmt(true);
        else
            sim->setAblaufSofort(true);
        sperreAbwarten();
        SA_WEITER;
        const int ab = int(anfragen.size());
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(start ? 222 : 224);
        QCOMPARE(form->Hinweisfrage, start ? 22 : 23);
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(250);
        QVERIFY(form->DWUAktion.aktiv());
        QTRY_VERIFY_WITH_TIMEOUT(!form->DWUAktion.aktiv(), Frist);
        QVERIFY(DWUTest::Ruhig(f()));
        QCOMPARE(form->DWUVerbindung, 1);

        // The station did it, once.
        QCOMPARE(int(anfragen.mid(ab).count(aktion)), 1);
        const QStringList danach = anfragen.mid(int(anfragen.indexOf(aktion, ab)));
        if (verzoegerung == 0) {
            QStringList erwartet{aktion};
            for (int i = 0; i <= gestoert; ++i)
                erwartet << QStringLiteral("STAMA");
            erwartet << QStringLiteral("CNT");
            QVERIFY2(danach.mid(0, int(erwartet.size())) == erwartet, qPrintable(danach.join(", ")));
        }
        QCOMPARE(int(sim->zustand().zyklenGut), int(vorher.zyklenGut));
        if (klemmt) {
            QCOMPARE(int(sim->zustand().schritt), 99);
            QCOMPARE(int(sim->zustand().zyklenSchlecht), int(vorher.zyklenSchlecht) + 1);
            QCOMPARE(int(sim->zustand().schnitte), int(vorher.schnitte));
        } else {
            QCOMPARE(int(sim->zustand().schritt), 0);
            QCOMPARE(int(sim->zustand().zyklenSchlecht), int(vorher.zyklenSchlecht));
            QCOMPARE(int(sim->zustand().schnitte), int(vorher.schnitte) + 1);
        }

        // The home page shows the station as it is, with Start and DAV free again.
        QTRY_COMPARE_WITH_TIMEOUT(int(form->DWUSchritt), klemmt ? 99 : 0, Frist);
        QTRY_COMPARE_WITH_TIMEOUT(FrameDWUHome->LabelSchlechtWert->text(),
                                  QString::number(sim->zustand().zyklenSchlecht), Frist);
        QTRY_VERIFY_WITH_TIMEOUT(FrameDWUHome->PanelStart->Freigegeben(), Frist);
        // A notice waits for the event loop.
        QCoreApplication::sendPostedEvents();
        QTest::qWait(300);
        if (hinweis.isEmpty()) {
            QVERIFY2(!DWUTest::HinweisSichtbar(f()), qPrintable(DWUTest::HinweisText(f())));
        } else {
            QVERIFY(DWUTest::HinweisSichtbar(f()));
            QCOMPARE(DWUTest::HinweisText(f()), Texte(qPrintable(hinweis)));
        }
        disconnect(sim.get(), nullptr, &beobachter, nullptr);
    }

    // At 700 ms the station goes into a fault (step 99, status 3) after the program's last step
    // read, and Ja is answered while the status read that brings the fault is on the wire: the
    // action goes out next, before the step is read again, with the record's step (0) older than
    // the fault. Start and DAVSt only acknowledge a fault (99 -> 0): carried out, no notice, also
    // when their answer is lost; refused (echoed, the fault stays), not carried out. Answered
    // while the counters are read, the step read has brought the 99 already, as ever.
    void aktionNachStoerungImStatus_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("bestaetigtBei"); // the read on the wire when Ja is answered
        // normal (its echo comes late), verloren (its answer has a bad checksum), ignoriert
        // (echoed, nothing done)
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("hinweis");       // the notice's label; empty: none
        const QString nicht = QStringLiteral("LabelDWUNichtAusgefuehrt");
        for (const char* aktion : {"Start", "DAVSt"}) {
            QTest::addRow("%s during the fault's status read", aktion) << aktion << "STATUS" << "normal" << "";
            QTest::addRow("%s during the fault's status read, its answer lost", aktion)
                << aktion << "STATUS" << "verloren" << "";
            QTest::addRow("%s during the fault's status read, refused", aktion)
                << aktion << "STATUS" << "ignoriert" << nicht;
            QTest::addRow("%s after the step read brought the fault", aktion) << aktion << "CNT" << "normal" << "";
        }
    }

    void aktionNachStoerungImStatus()
    {
        QFETCH(QString, aktion);
        QFETCH(QString, bestaetigtBei);
        QFETCH(QString, fall);
        QFETCH(QString, hinweis);
        const bool start = aktion == QLatin1String("Start");
        const bool ignoriert = fall == QLatin1String("ignoriert");
        const bool imStatus = bestaetigtBei == QLatin1String("STATUS");
        starten(0);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(AktionBereit(0), Frist);
        const DwuSimZustand vorher = sim->zustand();
        sim->setVerzoegerungMs(700);
        if (fall == QLatin1String("verloren"))
            sim->setFalschePruefsummeFuer(aktion.toLatin1());
        if (ignoriert)
            sim->setAktionenIgnorieren(true);

        // Everything at the station's requests as it gets them: the next status read finds the
        // fault (a new one: another request came after the last, so this is no copy of an older
        // read answered before the fault); Ja is answered as the row's read arrives, with that
        // read open and its answer (700 ms) still to come.
        bool bereit = false;
        int ab = -1; // the fault's status read in `anfragen`
        bool bestaetigt = false;
        bool offenBeimJa = false;
        QByteArray leseBeimJa;
        int frage = -1;
        int schrittBeiAktion = -1; // the program's record when the action arrived
        int statusBeiAktion = -1;
        int aktionen = 0;
        QObject beobachter;
        connect(sim.get(), &DwuSimulator::anfrageEmpfangen, &beobachter, [&](const QString& z) {
            if (z == aktion) {
                ++aktionen;
                schrittBeiAktion = form->DWUBekannt(DWUWert::Schritt) ? int(form->DWUSchritt) : -1;
                statusBeiAktion = form->DWUBekannt(DWUWert::Status) ? int(form->DWUStatus) : -1;
                return;
            }
            if (!bereit) {
                bereit = z != QLatin1String("STATUS");
                return;
            }
            if (ab < 0 && z == QLatin1String("STATUS")) {
                ab = int(anfragen.size()) - 1;
                sim->zustand().schritt = 99;
                sim->zustand().status = 3; // red: the fault
            }
            if (ab < 0 || bestaetigt || z != bestaetigtBei)
                return;
            bestaetigt = true;
            const QByteArray offen = form->DWUAnfragen->offeneAnfrage();
            offenBeimJa = form->DWUAnfragen->offen();
            leseBeimJa = offen.mid(2, offen.size() - 3);
            form->TimerDoppelklick.stop();
            form->BefehlAusfuehren(start ? 222 : 224);
            frage = form->Hinweisfrage;
            form->TimerDoppelklick.stop();
            form->BefehlAusfuehren(250);
        });
        QTRY_VERIFY_WITH_TIMEOUT(bestaetigt, Frist);
        QVERIFY(offenBeimJa);
        QCOMPARE(QString::fromLatin1(leseBeimJa), bestaetigtBei);
        QCOMPARE(frage, start ? 22 : 23);
        QTRY_VERIFY_WITH_TIMEOUT(!form->DWUAktion.aktiv(), Frist);
        // The rest of the poll pass after the outcome: a second copy of the action, or a notice
        // still to come, would be there by then.
        const int nachUrteil = int(anfragen.size());
        QTRY_VERIFY_WITH_TIMEOUT(anfragen.mid(nachUrteil).contains(QStringLiteral("VER")), Frist);
        QCoreApplication::sendPostedEvents();

        // The case at hand: the action went out right after the row's read, before the step was
        // read again; the program held the step from before the fault and its status.
        const QStringList danach = anfragen.mid(ab);
        const int i = int(danach.indexOf(aktion));
        QVERIFY2(i > 0, qPrintable(danach.join(QLatin1String(", "))));
        const QStringList davor = danach.mid(0, i);
        QCOMPARE(int(davor.count(QStringLiteral("STAMA"))) > 0, !imStatus);
        QCOMPARE(davor.last(), bestaetigtBei);
        QCOMPARE(aktionen, 1);
        QCOMPARE(statusBeiAktion, 3);
        QCOMPARE(schrittBeiAktion, imStatus ? 0 : 99);

        // The station acknowledged the fault (or refused and stays in it); nothing ran.
        QCOMPARE(int(sim->zustand().schritt), ignoriert ? 99 : 0);
        QCOMPARE(int(sim->zustand().zyklenGut), int(vorher.zyklenGut));
        QCOMPARE(int(sim->zustand().zyklenSchlecht), int(vorher.zyklenSchlecht));
        QCOMPARE(int(sim->zustand().schnitte), int(vorher.schnitte));
        QCOMPARE(int(form->DWUSchritt), ignoriert ? 99 : 0);
        QCOMPARE(form->DWUVerbindung, 1);
        if (hinweis.isEmpty()) {
            QVERIFY2(!DWUTest::HinweisSichtbar(f()), qPrintable(DWUTest::HinweisText(f())));
        } else {
            QVERIFY(DWUTest::HinweisSichtbar(f()));
            QCOMPARE(DWUTest::HinweisText(f()), Texte(qPrintable(hinweis)));
        }
        disconnect(sim.get(), nullptr, &beobachter, nullptr);
    }

    // A quick second tap confirms nothing: the danger question takes no tap in its first moments.
    // The Start (or DAV) tile and then the question's Ja tapped in one turn of the event loop, so
    // the guard that started with the question is on for certain (and the double-tap lock, which
    // would drop the tap as well, is off): nothing is taken and the question stays. Once the
    // guard has run out by itself, Ja sends the action once.
    void gefahrenfrageSperre_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("Start") << 222;
        QTest::newRow("DAV") << 224;
    }

    void gefahrenfrageSperre()
    {
        QFETCH(int, code);
        const QString aktion = code == 222 ? QStringLiteral("Start") : QStringLiteral("DAVSt");
        const int frage = code == 222 ? 22 : 23;
        starten(0);
        SA_WEITER;
        sim->zustand().optionen[6] = true;
        QTRY_VERIFY_WITH_TIMEOUT(KachelMitCode(FrameDWUHome, code), Frist);
        QVERIFY(DWUTest::Ruhig(f()));
        sperreAbwarten();
        SA_WEITER;
        const int ab = int(anfragen.size());
        TippenJetzt(f(), Mitte(KachelMitCode(FrameDWUHome, code)));
        QVERIFY(!form->PanelHinweis->isHidden());
        QCOMPARE(form->Hinweisfrage, frage);
        QVERIFY(form->FrameHinweis->AntwortGesperrt());
        const QPoint ja = Mitte(form->FrameHinweis->PanelJa);
        form->TimerDoppelklick.stop();
        TippenJetzt(f(), ja);
        // Still the turn the question came in: the tap fell inside the guard, and nothing took it
        // (a taken code starts the double-tap lock).
        QVERIFY(form->FrameHinweis->AntwortGesperrt());
        QVERIFY(!form->PanelHinweis->isHidden());
        QCOMPARE(form->Hinweisfrage, frage);
        QVERIFY(!form->TimerDoppelklick.isActive());
        QVERIFY(!form->DWUAktion.aktiv());

        QTRY_VERIFY_WITH_TIMEOUT(!form->FrameHinweis->AntwortGesperrt(), Frist);
        QVERIFY(!form->PanelHinweis->isHidden());
        QCOMPARE(form->Hinweisfrage, frage);
        QVERIFY(!anfragen.mid(ab).contains(aktion));
        sperreAbwarten();
        SA_WEITER;
        TippenAn(f(), ja);
        QVERIFY(form->PanelHinweis->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(anfragen.mid(ab).contains(aktion), Frist);
        QTRY_VERIFY_WITH_TIMEOUT(!form->DWUAktion.aktiv(), Frist);
        QTest::qWait(500);
        QCOMPARE(int(anfragen.mid(ab).count(aktion)), 1);
    }

    // At 700 ms a second Start tapped while the first one's outcome is still open sends nothing:
    // the tile is greyed from the write until the outcome is known; the tap shows nothing else.
    void zweiterStartWaehrendOffen()
    {
        starten(99);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(form->DWUBekannt(DWUWert::Schritt) && KachelMitCode(FrameDWUHome, 222), Frist);
        sim->setVerzoegerungMs(700);
        sperreAbwarten();
        SA_WEITER;
        const int ab = int(anfragen.size());
        const QPoint start = Mitte(FrameDWUHome->PanelStart);
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(222);
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(250);
        QVERIFY(form->DWUAktion.aktiv());
        QVERIFY(!FrameDWUHome->PanelStart->Freigegeben());
        // Tapped while the status read after the unanswered Start is under way.
        bool getippt = false;
        bool offenBeimTipp = false;
        BeiAnfrage(sim.get(), Genau(QStringLiteral("STAMA")), 100, [] { return false; }, [&] {
            form->TimerDoppelklick.stop();
            offenBeimTipp = form->DWUAktion.aktiv();
            TippenAn(f(), start);
            getippt = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(getippt, Frist);
        QVERIFY(offenBeimTipp);
        QVERIFY(form->PanelHinweis->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!form->DWUAktion.aktiv(), Frist);
        QTest::qWait(2000);
        QCOMPARE(int(anfragen.mid(ab).count(QStringLiteral("Start"))), 1);
        QCOMPARE(int(sim->zustand().schritt), 0); // the fault acknowledged, no cycle after it
        QCOMPARE(int(sim->zustand().zyklenGut), 1234);
        QVERIFY(!DWUTest::HinweisSichtbar(f()));
    }

    // A written time is held against older reads: FRZ 1500 written at 700 ms while the timing
    // page's poll asks the old 1700; from the acknowledgement on the page shows 1500 and never
    // 1700 again, until the station itself reports another value.
    void geschriebenerWertGehalten()
    {
        starten(0);
        SA_WEITER;
        sim->zustand().fraeszeit = 1700;
        for (const auto& [code, ziel] : weg(63)) {
            tippenCode(code);
            SA_WEITER;
            seiteErreicht(ziel);
            SA_WEITER;
        }
        QTRY_VERIFY_WITH_TIMEOUT(FrameDWUTiming->LabelFraeszeitWert->text().startsWith(QLatin1String("1700 ")), Frist);
        sim->setVerzoegerungMs(700);
        sperreAbwarten();
        SA_WEITER;
        bool quittiert = false;
        QStringList verstoesse;
        auto pruefen = [&](const QString& wann) {
            if (!quittiert || !FrameDWUTiming)
                return;
            const QString t = FrameDWUTiming->LabelFraeszeitWert->text();
            if (!t.startsWith(QLatin1String("1500 ")))
                verstoesse.append(QStringLiteral("%1 (%2)").arg(t, wann));
        };
        QObject beobachter;
        connect(form->DWUStationsAnbindung, &DWUAnbindung::antwort, &beobachter, [&](const QByteArray& r) {
            pruefen(QStringLiteral("reply ") + DwuSimulator::alsText(r.mid(2, r.size() - 3)));
        });
        QTimer takt;
        connect(&takt, &QTimer::timeout, &beobachter, [&] { pruefen(QStringLiteral("between replies")); });
        takt.start(20);
        // The prompt confirmed while the poll's RFRZ is on its way: that read (and its resend) is
        // older than the write.
        bool geschrieben = false;
        BeiAnfrage(sim.get(), Genau(QStringLiteral("RFRZ")), 100, [] { return false; }, [&] {
            form->TimerDoppelklick.stop();
            form->BefehlAusfuehren(228);
            form->TimerDoppelklick.stop();
            form->FrameTexteingabe->EditText->setText(QStringLiteral("1500"));
            form->FrameTexteingabe->Bestaetigen();
            form->DWUAnfragen->schritt([&] { quittiert = true; });
            geschrieben = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(geschrieben, Frist);
        QTRY_VERIFY_WITH_TIMEOUT(quittiert, Frist);
        pruefen(QStringLiteral("acknowledged"));
        // Two whole poll passes at 700 ms (RFRZ, RPAZ, RINI 6, RDSP, each resent once).
        const int ab = int(anfragen.size());
        QTRY_VERIFY_WITH_TIMEOUT(int(anfragen.mid(ab).count(QStringLiteral("RFRZ"))) >= 3, Frist);
        takt.stop();
        QCOMPARE(int(sim->zustand().fraeszeit), 1500);
        QVERIFY2(verstoesse.isEmpty(), qPrintable(verstoesse.join(QLatin1String("; "))));
        // The station's own later value is taken again.
        sim->zustand().fraeszeit = 1800;
        QTRY_VERIFY_WITH_TIMEOUT(FrameDWUTiming->LabelFraeszeitWert->text().startsWith(QLatin1String("1800 ")), Frist);
        QCOMPARE(form->DWUVerbindung, 1);
        disconnect(form->DWUStationsAnbindung, nullptr, &beobachter, nullptr);
    }

    // Reconnected, the home page shows nothing the station sent before this link: neither frames it
    // wrote while the port was closed nor the late answers owed to the previous link. The station's
    // values before (256/5 cycles, status green, 2 cleaning cycles) differ from those it reports on
    // the new link (777/9, yellow, 1); until the new link's replies the page shows no value at all.
    // Cut with the counters' read on its way, or with the cycles' read on its way and the option
    // read's resend still owed: the new link asks the option first, so the old answers come while
    // the new link's own reads of the same values are open.
    void nichtsVonVorDerVerbindung_data()
    {
        QTest::addColumn<QString>("schnitt"); // the read whose arrival cuts the link; empty: port closed
        QTest::newRow("written while the port was closed") << QString();
        QTest::newRow("late answers of the previous link") << QStringLiteral("CNT");
        QTest::newRow("late answers of the previous link, the new link asking the same") << QStringLiteral("RARZ");
    }

    void nichtsVonVorDerVerbindung()
    {
        QFETCH(QString, schnitt);
        starten(0);
        SA_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(FrameDWUHome->LabelGutWert->text(), QStringLiteral("1234"), Frist);
        DwuSimZustand& z = sim->zustand();
        auto alt = [&z] {
            z.zyklenGut = 256;
            z.zyklenSchlecht = 5;
            z.status = 0;
            z.reinigungszyklen = 2;
        };
        auto neu = [&z] {
            z.zyklenGut = 777;
            z.zyklenSchlecht = 9;
            z.status = 2;
            z.reinigungszyklen = 1;
        };

        // Checked from the moment the new link is up: at the connect itself, after every reply
        // the program has evaluated and between replies.
        bool neuVerbunden = false;
        QStringList verstoesse;
        auto pruefen = [&](const QString& wann) {
            TFrameDWUHome* h = FrameDWUHome.data();
            if (!neuVerbunden || !h)
                return;
            for (QLabel* l : {h->LabelGutWert, h->LabelSchlechtWert})
                if (!l->text().isEmpty() && l->text() != QLatin1String("777") && l->text() != QLatin1String("9"))
                    verstoesse.append(QStringLiteral("counter %1 (%2)").arg(l->text(), wann));
            const auto lampe = h->LampeAngezeigt();
            if (lampe != TFrameDWUHome::Lampe::Grau && lampe != TFrameDWUHome::Lampe::Gelb)
                verstoesse.append(QStringLiteral("lamp %1 (%2)").arg(int(lampe)).arg(wann));
            if (h->LabelKonfiguration1->text() == Texte("Label2Reinigen"))
                verstoesse.append(QStringLiteral("2 cleaning cycles (%1)").arg(wann));
        };
        QObject beobachter;
        connect(form->DWUStationsAnbindung, &DWUAnbindung::antwort, &beobachter,
                [&](const QByteArray& r) { pruefen(QStringLiteral("reply ") + DwuSimulator::alsText(r.mid(2, r.size() - 3))); });
        QTimer takt;
        connect(&takt, &QTimer::timeout, &beobachter, [&] { pruefen(QStringLiteral("between replies")); });
        auto neuVerbinden = [&] {
            neu();
            form->DWUVerbinden(1);
            QCOMPARE(form->DWUVerbindung, 1);
            neuVerbunden = true;
            pruefen(QStringLiteral("connected"));
            takt.start(20);
        };

        sim->setVerzoegerungMs(700);
        if (schnitt.isEmpty()) {
            form->DWUVerbinden(0);
            QCOMPARE(form->DWUVerbindung, 0);
            alt();
            auto be32 = [](quint32 v) {
                QByteArray b;
                for (int s = 24; s >= 0; s -= 8)
                    b.append(char((v >> s) & 0xFF));
                return b;
            };
            sim->ungefragtSenden("CNT" + be32(256) + be32(5));
            sim->ungefragtSenden(QByteArray("STATUS") + char(0));
            sim->ungefragtSenden(QByteArray("RARZ") + char(2));
            sim->ungefragtSenden(QByteArray("STAMA") + char(0));
            QTest::qWait(200);
            neuVerbinden();
            SA_WEITER;
        } else {
            // Cut off once the station has the read (asked after the values changed), its answer
            // on the way; the link's end and the new link in one go, as a quick double tap would.
            alt();
            connect(sim.get(), &DwuSimulator::anfrageEmpfangen, &beobachter, [&](const QString& a) {
                if (a != schnitt || neuVerbunden || form->DWUVerbindung == 0)
                    return;
                QTimer::singleShot(0, &beobachter, [&] {
                    if (neuVerbunden)
                        return;
                    form->DWUVerbinden(0);
                    QCOMPARE(form->DWUVerbindung, 0);
                    neuVerbinden();
                });
            });
            QTRY_VERIFY_WITH_TIMEOUT(neuVerbunden, Frist);
        }

        // Until the new link's values are all shown, or the first one that is not the new link's.
        QTRY_VERIFY_WITH_TIMEOUT(!verstoesse.isEmpty()
                                     || (FrameDWUHome->LabelGutWert->text() == QLatin1String("777")
                                         && FrameDWUHome->LampeAngezeigt() == TFrameDWUHome::Lampe::Gelb
                                         && FrameDWUHome->LabelKonfiguration1->text() == Texte("Label1Reinigen")),
                                 Frist);
        takt.stop();
        QVERIFY2(verstoesse.isEmpty(), qPrintable(verstoesse.join(QLatin1String("; "))));
        QCOMPARE(FrameDWUHome->LabelSchlechtWert->text(), QStringLiteral("9"));
        QCOMPARE(form->DWUVerbindung, 1);
    }

    // Unlinked with the USB tile while the counters' read is open, its reply late: the unlinked
    // home page and the information panel show nothing the station sent after the tap (it now
    // reports 777/9 cycles, yellow, one cleaning cycle). Then the station's connection page, by
    // its tiles, lists its port and keeps it chosen, and the settings file gets that port.
    void nachDemTrennen_data()
    {
        QTest::addColumn<int>("verzoegerung");
        for (int ms : {0, 60, 450, 700})
            QTest::addRow("%d ms", ms) << ms;
    }
    void nachDemTrennen()
    {
        QFETCH(int, verzoegerung);
        starten(0);
        SA_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(FrameDWUHome->LabelGutWert->text(), QStringLiteral("1234"), Frist);
        DwuSimZustand& z = sim->zustand();
        z.zyklenGut = 777;
        z.zyklenSchlecht = 9;
        z.status = 2;
        z.reinigungszyklen = 1;
        sim->setVerzoegerungMs(verzoegerung);
        auto angezeigt = [this] {
            TFrameDWUHome* h = FrameDWUHome.data();
            QStringList a{form->FrameNavigation->LabelVerbindungsstatus->text()};
            if (h)
                a << h->LabelGutWert->text() << h->LabelSchlechtWert->text() << QString::number(int(h->LampeAngezeigt()))
                  << h->LabelKonfiguration1->text() << h->LabelStatemachineWert->text();
            return a;
        };
        sperreAbwarten();
        SA_WEITER;
        QStringList beimTrennen;
        bool antwortGesendet = false;
        QObject beobachter;
        connect(sim.get(), &DwuSimulator::anfrageEmpfangen, &beobachter, [&](const QString& a) {
            if (a != QLatin1String("CNT") || !beimTrennen.isEmpty())
                return;
            QMetaObject::invokeMethod(&beobachter, [&] {
                TippenAn(f(), Mitte(FrameDWUHome->PanelVerbindenUSB));
                beimTrennen = angezeigt();
            }, Qt::QueuedConnection);
        });
        connect(sim.get(), &DwuSimulator::rahmenGesendet, &beobachter, [&](const QByteArray& r) {
            if (!beimTrennen.isEmpty() && r.contains("CNT"))
                antwortGesendet = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(!beimTrennen.isEmpty(), Frist);
        QCOMPARE(form->DWUVerbindung, 0);
        if (verzoegerung > 0) {
            QTRY_VERIFY_WITH_TIMEOUT(antwortGesendet, Frist);
            QTest::qWait(200);
        }
        QCOMPARE(angezeigt(), beimTrennen);
        disconnect(sim.get(), nullptr, &beobachter, nullptr);

        tippenCode(226);
        seiteErreicht(64);
        tippenCode(232);
        seiteErreicht(65);
        tippenCode(247);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(form->AktuelleSeite == 66 && FrameDWUVerbindung && !form->SeitenwechselAnstehend(), Frist);
        TPortliste* liste = FrameDWUVerbindung->StringGridCOMPorts;
        QCOMPARE(liste->Zeilennummer(liste->AktuelleZeile()), DWUPortNummer);
        QCOMPARE(form->DWUComPort, DWUPortNummer);
        form->EinstellungenSpeichern();
        TIniDatei ini;
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        QCOMPARE(ini.ReadInteger(QStringLiteral("DWU"), QStringLiteral("COM"), 0), DWUPortNummer);
    }

    // The station answering 700 ms late from the connect on: no station page shows a value, a lamp
    // colour, an option icon or a usable Start or DAV tile before the station has sent the
    // complete reply that reports it, on the home page, the timing page and the option page
    // reached by their tiles; in the end the page shows every one of them.
    void keineWerteVorDerMeldung_data()
    {
        QTest::addColumn<int>("seite");
        QTest::newRow("home") << int(DWUHome);
        QTest::newRow("timing") << 63;
        QTest::newRow("options") << 69;
    }

    void keineWerteVorDerMeldung()
    {
        QFETCH(int, seite);
        QSet<QString> gesendet; // complete read replies the station sent: "STAMA", "RINI 06", ...
        QStringList verstoesse;
        auto pruefen = [&](const QString& wann) {
            auto zeigt = [&](bool angezeigt, const char* wert, const char* was) {
                if (angezeigt && !gesendet.contains(QLatin1String(wert)))
                    verstoesse.append(QStringLiteral("%1 before %2 (%3)").arg(QLatin1String(was), QLatin1String(wert), wann));
            };
            if (TFrameDWUHome* h = FrameDWUHome.data()) {
                zeigt(!h->LabelStatemachineWert->text().isEmpty() || h->GaugeStatemachine->Progress() > 0, "STAMA", "step");
                zeigt(h->PanelStart->Freigegeben(), "STAMA", "Start usable");
                zeigt(h->PanelDAV->Freigegeben(), "STAMA", "DAV usable");
                zeigt(h->PanelDAV->Freigegeben(), "RINI 06", "DAV usable");
                zeigt(h->LampeAngezeigt() != TFrameDWUHome::Lampe::Grau, "STATUS", "lamp");
                zeigt(!h->LabelKonfiguration1->text().isEmpty(), "RARZ", "cleaning cycles");
                zeigt(!h->LabelGutWert->text().isEmpty() || !h->LabelSchlechtWert->text().isEmpty(), "CNT", "counters");
            }
            if (TFrameDWUTiming* t = FrameDWUTiming.data()) {
                zeigt(!t->LabelFraeszeitWert->text().isEmpty(), "RFRZ", "milling time");
                zeigt(!t->LabelPausenzeitWert->text().isEmpty(), "RPAZ", "pause time");
                zeigt(!t->LabelDAVStartdelayWert->text().isEmpty(), "RDSP", "start delay");
            }
            if (TFrameDWUEinstellungenEndschalter* o = FrameDWUEinstellungenEndschalter.data())
                for (int k = 1; k <= 8; ++k)
                    zeigt(!o->Option(k)->Symbol().isEmpty(), qPrintable(QStringLiteral("RINI 0%1").arg(k)), "option icon");
        };
        QObject beobachter;
        starten(0, [&] {
            sim->zustand().optionen[6] = true;
            sim->setVerzoegerungMs(700);
            static const QPair<const char*, int> lesen[] = {{"RINI", 6}, {"RFRZ", 6}, {"CNT", 11}, {"RPAZ", 6},
                                                            {"RDSP", 6}, {"RARZ", 5}, {"STATUS", 7}, {"STAMA", 6}};
            connect(sim.get(), &DwuSimulator::rahmenGesendet, &beobachter, [&](const QByteArray& r) {
                const QByteArray nutz = r.mid(2, r.size() - 3);
                for (const auto& [tag, laenge] : lesen)
                    if (nutz.startsWith(tag) && nutz.size() >= laenge)
                        gesendet.insert(nutz.startsWith("RINI") ? DwuSimulator::alsText(nutz.left(5))
                                                                : QString::fromLatin1(tag));
            });
            // After the main form's own evaluation of each reply (connected when it was made).
            connect(form->DWUStationsAnbindung, &DWUAnbindung::antwort, &beobachter,
                    [&](const QByteArray& r) { pruefen(QStringLiteral("reply ") + DwuSimulator::alsText(r.mid(2, r.size() - 3))); });
        });
        SA_WEITER;
        pruefen(QStringLiteral("connected"));
        for (const auto& [code, ziel] : weg(seite)) {
            tippenCode(code);
            SA_WEITER;
            seiteErreicht(ziel);
            SA_WEITER;
            pruefen(QStringLiteral("page %1 built").arg(ziel));
        }
        const QPointer<TSeitenFrame> frame = SeitenFrame(seite);
        QVERIFY(frame);
        auto alleDa = [&] {
            if (seite == DWUHome) {
                TFrameDWUHome* h = FrameDWUHome.data();
                return !h->LabelStatemachineWert->text().isEmpty() && h->PanelStart->Freigegeben()
                       && h->PanelDAV->Freigegeben() && h->LampeAngezeigt() == TFrameDWUHome::Lampe::Gruen
                       && !h->LabelKonfiguration1->text().isEmpty() && h->LabelGutWert->text() == QLatin1String("1234");
            }
            if (seite == 63) {
                TFrameDWUTiming* t = FrameDWUTiming.data();
                return t->LabelFraeszeitWert->text().startsWith(QLatin1String("1500 "))
                       && t->LabelPausenzeitWert->text().startsWith(QLatin1String("500 "))
                       && t->LabelDAVStartdelayWert->text().startsWith(QLatin1String("200 "));
            }
            for (int k = 1; k <= 8; ++k)
                if (FrameDWUEinstellungenEndschalter->Option(k)->Symbol().isEmpty())
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(frame && alleDa(), Frist);
        QCOMPARE(SeitenFrame(seite), frame.data());
        QVERIFY2(verstoesse.isEmpty(), qPrintable(verstoesse.join(QLatin1String("; "))));
        QCOMPARE(form->DWUVerbindung, 1);
        disconnect(sim.get(), nullptr, &beobachter, nullptr);
        disconnect(form->DWUStationsAnbindung, nullptr, &beobachter, nullptr);
    }

    // The station was set back from maintenance to step 0; Wartung is tapped while the late
    // answer to VER (the home page's poll asks it last) is on its way. That answer reaches the
    // maintenance page's STAMA request, which waits for its own reply: step 0, nothing is sent.
    void wartungNurEigeneSchrittantwort()
    {
        starten(98);
        SA_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(int(form->DWUSchritt), 98, Frist);
        for (const auto& [code, ziel] : weg(67)) {
            tippenCode(code);
            SA_WEITER;
            seiteErreicht(ziel);
            SA_WEITER;
        }
        QVERIFY(DWUTest::Ruhig(f()));
        sim->zustand().schritt = 0;
        sim->setVerzoegerungMs(700);
        sperreAbwarten();
        SA_WEITER;
        anfragen.clear();
        bool spaetWaehrendStama = false;
        QObject beobachter;
        connect(sim.get(), &DwuSimulator::rahmenGesendet, &beobachter, [&](const QByteArray& r) {
            const QByteArray offen = form->DWUAnfragen->offeneAnfrage();
            if (r.mid(2).startsWith("Kelmor T") && offen.mid(2, offen.size() - 3) == "STAMA")
                spaetWaehrendStama = true;
        });
        const QPoint wartung = Mitte(FrameDWUEinstellungenDWU->PanelWartung);
        auto zweiteKopie = [n = 0](const QString& z) mutable { return z == QLatin1String("VER") && ++n == 2; };
        // VER is answered 200 ms after its resend; the tap comes 50 ms later, the late answer
        // to the resend 450 ms after that.
        BeiAnfrage(sim.get(), zweiteKopie, 250, [] { return false; },
                   [&] { tippenSobaldFrei(wartung, [] {}, [] {}); });
        QVERIFY(DWUVersionLesen());
        seiteErreicht(68);
        SA_WEITER;
        QVERIFY(DWUTest::Ruhig(f()));
        QTest::qWait(1000); // the late copies' answers
        QVERIFY2(spaetWaehrendStama, "the late VER answer did not come while STAMA was open");
        QVERIFY(FrameDWUEinstellungenWartung);
        QVERIFY(!FrameDWUEinstellungenWartung->Wartungsmodus);
        QCOMPARE(int(form->DWUSchritt), 0);
        QCOMPARE(int(sim->zustand().schritt), 0);
        QStringList ohneVer = anfragen;
        ohneVer.removeAll(QStringLiteral("VER"));
        QVERIFY2(!ohneVer.isEmpty() && ohneVer == QStringList(int(ohneVer.size()), QStringLiteral("STAMA")),
                 qPrintable(anfragen.join(QLatin1String(", "))));
        QCOMPARE(form->DWUVerbindung, 1);
        disconnect(sim.get(), nullptr, &beobachter, nullptr);
    }

private:
    // Taps once the lock of the tap before is over (a tap inside it is dropped by design).
    void tippenSobaldFrei(QPoint punkt, std::function<void()> davor, std::function<void()> danach)
    {
        if (form->TimerDoppelklick.isActive()) {
            QTimer::singleShot(5, Qt::PreciseTimer, form.get(), [=] { tippenSobaldFrei(punkt, davor, danach); });
            return;
        }
        davor();
        TippenAn(f(), punkt);
        danach();
    }

    // A list as runs of equal neighbours: (text, how many).
    static QList<QPair<QString, int>> laeufe(const QStringList& l)
    {
        QList<QPair<QString, int>> r;
        for (const QString& z : l) {
            if (!r.isEmpty() && r.last().first == z)
                ++r.last().second;
            else
                r.append({z, 1});
        }
        return r;
    }
};

KTS_PANEL_TEST_MAIN(TestDWUSpaeteAntworten)
#include "tst_dwuspaeteantworten.moc"
