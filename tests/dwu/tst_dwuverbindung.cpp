#include <QLineEdit>
#include <QSerialPort>
#include <QSvgWidget>

#include <iterator>

#include "DWUTestStation.h"
#include "app/Hinweis.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "link/Anfragesteuerung.h"
#include "link/GemeinsamerPort.h"
#include "dwu/DWUAnbindung.h"
#include "dwu/DWU_Einstellungen.h"
#include "dwu/DWU_EinstellungenWartung.h"
#include "dwu/DWU_Home.h"
#include "dwu/DWU_Timing.h"
#include "dwu/Dwu_funktionen.h"

using namespace DWUTest;

// The station link end to end: connect, requests on the wire, time-out, resends, give-up, the
// twenty-frame limit, the poll by page and the command handler's link cases.
class TestDWUVerbindung : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<Station> station;
    TMainForm* f() { return form.get(); }

    // For a test whose subject is not the time-out. The station shares the program's event loop,
    // so a busy machine can read an answer that came at once after the time-out: the copy or the
    // give-up that follows is no fault of the program. With the time-out out of reach, a request
    // the program fails to end shows as Ruhig's bound running out.
    bool VerbindenOhneZeitlimit()
    {
        if (!Verbinden(f(), *station))
            return false;
        f()->DWUAnfragen->setZeitlimitMs(60000);
        return true;
    }

private slots:
    void init()
    {
        station = std::make_unique<Station>();
        form = FormErstellen();
        QVERIFY(form);
    }
    void cleanup()
    {
        if (form)
            form->DWUVerbinden(0);
        form.reset();
        station.reset();
    }

    void verbindenUndTrennen()
    {
        QVERIFY(Verbinden(f(), *station));
        QCOMPARE(Status(f()), Texte("LabelVerbunden") + " (USB " + station->ptyPfad.mid(5) + ")");
        QVERIFY(SymbolSichtbar(f()));
        QVERIFY(f()->ComPort->port()->isOpen());
        QCOMPARE(f()->ComPort->port()->baudRate(), 38400);
        QVERIFY(!HinweisSichtbar(f()));

        f()->FrameNavigation->LabelRegelungsart->setText("x");
        f()->DWUVerbinden(0);
        QCOMPARE(f()->DWUVerbindung, 0);
        QCOMPARE(Status(f()), Texte("LabelNichtVerbunden"));
        QVERIFY(!SymbolSichtbar(f()));
        QVERIFY(!f()->ComPort->port()->isOpen());
        QVERIFY(f()->FrameNavigation->LabelRegelungsart->text().isEmpty());
        QVERIFY(!f()->DWUAbfrage->laeuft());
    }

    void verbindenScheitert_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("grund");
        QTest::newRow("no port chosen") << 0 << Texte("LabelKeinCOMPortAusgewaehlt");
        QTest::newRow("missing device") << 9 << QString();
    }
    void verbindenScheitert()
    {
        QFETCH(int, port);
        QFETCH(QString, grund);
        qputenv("KTS_PORT_9", "/dev/kts-gibt-es-nicht");
        f()->DWUComPort = port;
        f()->DWUVerbinden(1);
        qunsetenv("KTS_PORT_9");
        QCOMPARE(f()->DWUVerbindung, 0);
        QVERIFY(HinweisSichtbar(f()));
        QCOMPARE(f()->Hinweisfrage, 0);
        QVERIFY(HinweisText(f()).startsWith(Texte("LabelVerbindungsfehler") + "\n"));
        if (!grund.isEmpty())
            QCOMPARE(HinweisText(f()), Texte("LabelVerbindungsfehler") + "\n" + grund);
        QVERIFY(f()->FrameHinweis->AbbrechenSichtbar());
        QVERIFY(!f()->FrameHinweis->OKSichtbar());
        QCOMPARE(Status(f()), Texte("LabelNichtVerbunden"));
        QVERIFY(!f()->DWUAbfrage->laeuft());
    }

    void anfragen_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("draht");
        QTest::newRow("CNT") << 0 << "CNT";
        QTest::newRow("VER") << 1 << "VER";
        QTest::newRow("RINI 6") << 2 << "RINI 06";
        QTest::newRow("INI 3 1") << 3 << "INI 03 01";
        QTest::newRow("RARZ") << 4 << "RARZ";
        QTest::newRow("ARZ 2") << 5 << "ARZ 02";
        QTest::newRow("STATUS") << 6 << "STATUS";
        QTest::newRow("STAMA") << 7 << "STAMA";
        QTest::newRow("RFRZ") << 8 << "RFRZ";
        QTest::newRow("RPAZ") << 9 << "RPAZ";
        QTest::newRow("RDSP") << 10 << "RDSP";
        QTest::newRow("FRZ 500") << 11 << "FRZ 01 F4";
        QTest::newRow("PAZ 4000") << 12 << "PAZ 0F A0";
        QTest::newRow("DSP 5000") << 13 << "DSP 13 88";
        QTest::newRow("HBP 0") << 14 << "HBP 00 00";
        QTest::newRow("MAINT 1") << 15 << "MAINT 01";
        QTest::newRow("OUT 4 1") << 16 << "OUT 04 01";
        QTest::newRow("OUT 6 0") << 17 << "OUT 06 00";
        QTest::newRow("Start") << 18 << "Start";
        QTest::newRow("DAVSt") << 19 << "DAVSt";
    }
    void anfragen()
    {
        QFETCH(int, nummer);
        QFETCH(QString, draht);
        const std::function<bool()> funktionen[] = {
            [] { return DWUZaehlerLesen(); }, [] { return DWUVersionLesen(); }, [] { return DWUOptionLesen(6); },
            [] { return DWUOptionSchreiben(3, 1); }, [] { return DWUReinigungszyklenLesen(); },
            [] { return DWUReinigungszyklenSchreiben(2); }, [] { return DWUStatusLesen(); },
            [] { return DWUSchrittLesen(); }, [] { return DWUFraeszeitLesen(); }, [] { return DWUPausenzeitLesen(); },
            [] { return DWUStartverzoegerungLesen(); }, [] { return DWUFraeszeitSchreiben(500); },
            [] { return DWUPausenzeitSchreiben(4000); }, [] { return DWUStartverzoegerungSchreiben(5000); },
            [] { return DWUHubtimeoutSchreiben(0); }, [] { return DWUWartungSetzen(1); },
            [] { return DWUAusgangMotorSetzen(1); }, [] { return DWUAusgangFehlerSetzen(0); },
            [] { return MainForm->DWUZyklusStarten(); }, [] { return MainForm->DWUDrahtSchneiden(); }};
        station->sim.setAblauf(false);
        QVERIFY(VerbindenOhneZeitlimit());
        QVERIFY(funktionen[nummer]());
        QVERIFY(Ruhig(f()));
        QCOMPARE(station->anfragen, QStringList{draht});
        QVERIFY(!f()->DWUAnfragen->offen());
        QVERIFY(!f()->DWUAnfragen->zeitlimit().isActive());
        QCOMPARE(f()->DWUAnfragen->unbeantwortet(), 0);
    }

    void leseanfragenSpeichern()
    {
        DwuSimZustand& z = station->sim.zustand();
        z.zyklenGut = 70000;
        z.zyklenSchlecht = 3;
        z.fraeszeit = 1234;
        z.schritt = 55;
        z.status = 2;
        z.optionen[6] = false;
        QVERIFY(VerbindenOhneZeitlimit());
        QVERIFY(DWUZaehlerLesen());
        QVERIFY(DWUFraeszeitLesen());
        QVERIFY(DWUSchrittLesen());
        QVERIFY(DWUStatusLesen());
        QVERIFY(DWUOptionLesen(6));
        QVERIFY(Ruhig(f()));
        QCOMPARE(f()->DWUZyklenGut, 70000u);
        QCOMPARE(f()->DWUZyklenSchlecht, 3u);
        QCOMPARE(f()->DWUFraeszeit, 1234);
        QCOMPARE(int(f()->DWUSchritt), 55);
        QCOMPARE(int(f()->DWUStatus), 2);
        QCOMPARE(f()->DWUOption(6), false);
        // Written values come back through the reads.
        QVERIFY(DWUPausenzeitSchreiben(777));
        QVERIFY(DWUPausenzeitLesen());
        QVERIFY(Ruhig(f()));
        QCOMPARE(f()->DWUPausenzeit, 777);
    }

    void ohneVerbindungNichts()
    {
        QCOMPARE(f()->DWUVerbindung, 0);
        // Neither call waits: an event posted before them is still pending when they return.
        bool gewartet = false;
        QTimer::singleShot(0, f(), [&] { gewartet = true; });
        QVERIFY(!DWUZaehlerLesen());
        QVERIFY(!f()->DWUFraeszeitSchreiben(500));
        QVERIFY(!gewartet);
        QVERIFY(!f()->DWUAnfragen->offen());
        QVERIFY(!f()->DWUAntwortErwartet);
        QVERIFY(!f()->DWUAnfragen->zeitlimit().isActive());
        QTest::qWait(100);
        QVERIFY(station->anfragen.isEmpty());
    }

    void stummeStation_data()
    {
        QTest::addColumn<bool>("falschePruefsumme");
        QTest::newRow("silent") << false;
        QTest::newRow("wrong checksums count as no reply") << true;
    }
    void stummeStation()
    {
        QFETCH(bool, falschePruefsumme);
        if (falschePruefsumme)
            station->sim.setFalschePruefsumme(true);
        else
            station->sim.setStumm(true);
        f()->AktuelleSeite = 63;
        QVERIFY(Verbinden(f(), *station));
        // The time-out's own schedule, in this process: its k-th expiry comes no sooner than k
        // intervals after the request.
        QCOMPARE(f()->DWUAnfragen->zeitlimitMs(), 500);
        QElapsedTimer seitAnfrage;
        QList<qint64> ablaeufe;
        const auto beobachter = connect(&f()->DWUAnfragen->zeitlimit(), &QTimer::timeout, this,
                                        [&] { ablaeufe.append(seitAnfrage.elapsed()); });
        seitAnfrage.start();
        // Queued and written at once; the call does not wait for the reply.
        QVERIFY(DWUFraeszeitLesen());
        QVERIFY(f()->DWUAnfragen->offen());
        qint64 dauer = -1;
        f()->DWUAnfragen->schritt([&] { dauer = seitAnfrage.elapsed(); });
        QVERIFY(Ruhig(f()));
        disconnect(beobachter);

        // The request and three identical resends, one per expiry, then the give-up.
        QTRY_COMPARE(station->anfragen.size(), 4);
        QCOMPARE(station->anfragen, QStringList(4, "RFRZ"));
        QCOMPARE(ablaeufe.size(), 4);
        for (int k = 0; k < 4; ++k)
            QVERIFY2(ablaeufe[k] >= (k + 1) * 500 - 1, qPrintable(QString::number(ablaeufe[k])));
        QVERIFY2(dauer >= 1999 && dauer <= 20000, qPrintable(QString::number(dauer)));
        QCOMPARE(f()->DWUVerbindung, 0);
        QVERIFY(!f()->ComPort->port()->isOpen());
        QVERIFY(!f()->DWUAnfragen->offen());
        QVERIFY(!f()->DWUAnfragen->zeitlimit().isActive());
        QCOMPARE(Status(f()), Texte("LabelNichtVerbunden"));
        // Home of the family once the wait is over, then the notice on top of it.
        QTRY_COMPARE(f()->AktuelleSeite, 62);
        QTRY_VERIFY(HinweisSichtbar(f()));
        QTRY_VERIFY(!f()->TimerMenu.isActive());
        QVERIFY(HinweisSichtbar(f()));
        QCOMPARE(HinweisText(f()), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineAntwort"));
        QCOMPARE(f()->Hinweisfrage, 0);
        QVERIFY(f()->FrameHinweis->AbbrechenSichtbar());
        QTest::qWait(700);
        QCOMPARE(station->anfragen.size(), 4);
    }

    // The station is unplugged (the pty's other end closes), idle or while a request waits for its
    // reply: the link is lost at once, not by the time-out (a minute here, so only the loss can end
    // the wait), and the way home is not dropped by a tap's lock still running.
    void stationVerschwindet_data()
    {
        QTest::addColumn<bool>("waehrendAnfrage");
        QTest::newRow("idle") << false;
        QTest::newRow("while a request waits") << true;
    }
    void stationVerschwindet()
    {
        QFETCH(bool, waehrendAnfrage);
        f()->AktuelleSeite = 63;
        QVERIFY(Verbinden(f(), *station));
        f()->DWUAnfragen->setZeitlimitMs(60000);
        f()->TimerDoppelklick.start(60000); // a tap just before, its lock running throughout

        if (waehrendAnfrage) {
            connect(&station->sim, &DwuSimulator::anfrageEmpfangen, this, [this] {
                QTimer::singleShot(0, &station->sim, [this] { station->sim.schliessen(); });
            });
            QElapsedTimer seitAnfrage;
            seitAnfrage.start();
            QVERIFY(DWUZaehlerLesen());
            QVERIFY(Ruhig(f(), 30000));
            QVERIFY2(seitAnfrage.elapsed() < 30000, qPrintable(QString::number(seitAnfrage.elapsed())));
            QCOMPARE(station->anfragen, QStringList{"CNT"});
        } else {
            station->sim.schliessen();
        }

        QTRY_COMPARE_WITH_TIMEOUT(f()->DWUVerbindung, 0, 10000);
        QVERIFY(!f()->ComPort->port()->isOpen());
        QCOMPARE(f()->ComPort->halter(), GemeinsamerPort::Halter::Keiner);
        QVERIFY(!f()->DWUAnfragen->offen());
        QVERIFY(!f()->DWUAbfrage->laeuft());
        QCOMPARE(Status(f()), Texte("LabelNichtVerbunden"));
        QTRY_COMPARE(f()->AktuelleSeite, 62);
        QTRY_VERIFY(!f()->SeitenwechselAnstehend());
        QVERIFY(HinweisSichtbar(f()));
        QCOMPARE(HinweisText(f()), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineVerbindung"));
        QCOMPARE(f()->Hinweisfrage, 0);
        f()->TimerDoppelklick.stop();
        f()->TimerDoppelklick.setInterval(300);
    }

    // Start or DAVSt answered with a step that is no cycle's: the fault's acknowledgement (99 ->
    // 0) or the step as it was (refused). Whatever step, it is the station's answer: the action
    // goes out once, the station does not move, and the home page shows the step.
    void aktionMitSchrittBeantwortet_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("draht");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("quittung");
        QTest::addColumn<int>("danach");
        using Q = DwuSimulator::Quittung;
        for (const auto& [code, draht] : {std::pair{222, "Start"}, std::pair{224, "DAVSt"}}) {
            QTest::addRow("%s at the fault, STAMA 0", draht) << code << draht << 99 << int(Q::Rueckmeldung) << 0;
            QTest::addRow("%s refused at step 0, STAMA 0", draht) << code << draht << 0 << int(Q::Unveraendert) << 0;
            QTest::addRow("%s refused at the fault, STAMA 99", draht) << code << draht << 99 << int(Q::Unveraendert) << 99;
        }
    }
    void aktionMitSchrittBeantwortet()
    {
        QFETCH(int, code);
        QFETCH(QString, draht);
        QFETCH(int, schritt);
        QFETCH(int, quittung);
        QFETCH(int, danach);
        DwuSimZustand& z = station->sim.zustand();
        z.schritt = quint8(schritt);
        z.optionen[6] = true;
        station->sim.setQuittung(DwuSimulator::Quittung(quittung));
        f()->SeiteWechseln(62);
        QTRY_VERIFY(FrameDWUHome);
        QTRY_VERIFY(!f()->TimerMenu.isActive());
        QVERIFY(VerbindenOhneZeitlimit());
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(code);
        QCOMPARE(f()->Hinweisfrage, code == 222 ? 22 : 23);
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(250);
        QVERIFY(Ruhig(f()));
        QCOMPARE(station->anfragen, QStringList{draht});
        QCOMPARE(int(z.schritt), danach);
        QCOMPARE(z.zyklenGut, 1234u);
        QCOMPARE(f()->DWUVerbindung, 1);
        QVERIFY(!HinweisSichtbar(f()));
        QCOMPARE(int(f()->DWUSchritt), danach);
        QVERIFY(FrameDWUHome->PanelStart->Freigegeben());
        if (danach == 0)
            QCOMPARE(FrameDWUHome->LabelStatemachineWert->text(), Texte("LabelGrundstellung"));
    }

    // A read answered with its tag and too few values is answered: it goes out once, stores
    // nothing and leaves the value unknown, and the link stays.
    void kurzeLeseantwort_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("draht");
        const char* const lesen[] = {"CNT", "RINI 06", "RARZ", "STATUS", "STAMA", "RFRZ", "RPAZ", "RDSP"};
        for (int i = 0; i < int(std::size(lesen)); ++i)
            QTest::newRow(lesen[i]) << i << QString::fromLatin1(lesen[i]);
    }
    void kurzeLeseantwort()
    {
        QFETCH(int, nummer);
        QFETCH(QString, draht);
        const std::function<bool()> funktionen[] = {
            [] { return DWUZaehlerLesen(); },      [] { return DWUOptionLesen(6); },
            [] { return DWUReinigungszyklenLesen(); }, [] { return DWUStatusLesen(); },
            [] { return DWUSchrittLesen(); },      [] { return DWUFraeszeitLesen(); },
            [] { return DWUPausenzeitLesen(); },   [] { return DWUStartverzoegerungLesen(); }};
        station->sim.setKurzeLeseantworten(true);
        QVERIFY(VerbindenOhneZeitlimit());
        // Away from anything the station holds, so a value read from an older frame would show.
        DWUGeraetewerte& w = *f();
        w.DWUSchritt = 77;
        w.DWUStatus = 77;
        w.DWUReinigungszyklen = 77;
        w.DWUFraeszeit = w.DWUPausenzeit = w.DWUStartverzoegerung = 77;
        w.DWUZyklenGut = w.DWUZyklenSchlecht = 77;
        w.DWUOptionen[DWUGeraetewerte::DWUOptionIndex(6)] = true;
        QVERIFY(funktionen[nummer]());
        QVERIFY(Ruhig(f()));
        QCOMPARE(station->anfragen, QStringList{draht});
        QCOMPARE(f()->DWUVerbindung, 1);
        QVERIFY(!HinweisSichtbar(f()));
        QVERIFY(!f()->DWUAnfragen->zeitlimit().isActive());
        QCOMPARE(w.DWUGemeldet, 0u);
        QCOMPARE(int(w.DWUSchritt), 77);
        QCOMPARE(int(w.DWUStatus), 77);
        QCOMPARE(w.DWUReinigungszyklen, 77);
        QCOMPARE(w.DWUFraeszeit + w.DWUPausenzeit + w.DWUStartverzoegerung, 3 * 77);
        QCOMPARE(w.DWUZyklenGut + w.DWUZyklenSchlecht, 2 * 77u);
        QVERIFY(w.DWUOption(6));
    }

    // The maintenance page takes the station over only at a step 98 this link reported: a step
    // reply without its step leaves the one stored from before alone.
    void wartungOhneGemeldetenSchritt()
    {
        station->sim.setKurzeLeseantworten(true);
        station->sim.zustand().schritt = 98;
        f()->Benutzerlevel = 2;
        QVERIFY(VerbindenOhneZeitlimit());
        f()->DWUSchritt = 98;
        f()->SeiteWechseln(68);
        QTRY_VERIFY(FrameDWUEinstellungenWartung);
        QTRY_VERIFY(!f()->SeitenwechselAnstehend());
        QVERIFY(Ruhig(f()));
        QCoreApplication::sendPostedEvents();
        QVERIFY(Ruhig(f()));
        QCOMPARE(station->anfragen, QStringList{"STAMA"});
        QVERIFY(!FrameDWUEinstellungenWartung->Wartungsmodus);
        QCOMPARE(f()->DWUVerbindung, 1);
    }

    void antwortNachZweiterWiederholung()
    {
        station->sim.setAntwortNachWiederholungen(2);
        QVERIFY(Verbinden(f(), *station));
        // Two real expiries send the copies; once the second has sent its copy (the link's own
        // handler runs first), the time-out is out of reach, so an answer read late cannot
        // bring a third.
        int ablaeufe = 0;
        QObject beobachter;
        connect(&f()->DWUAnfragen->zeitlimit(), &QTimer::timeout, &beobachter, [&] {
            if (++ablaeufe == 2)
                f()->DWUAnfragen->setZeitlimitMs(60000);
        });
        QVERIFY(DWUZaehlerLesen());
        QVERIFY(Ruhig(f()));
        QCOMPARE(ablaeufe, 2);
        QCOMPARE(station->anfragen, QStringList(3, "CNT"));
        QCOMPARE(f()->DWUVerbindung, 1);
        QCOMPARE(f()->DWUAnfragen->unbeantwortet(), 0);
        QVERIFY(!f()->DWUAnfragen->zeitlimit().isActive());
        station->sim.setAntwortNachWiederholungen(0);
        station->leeren();
        QVERIFY(DWUSchrittLesen());
        QVERIFY(Ruhig(f()));
        QCOMPARE(f()->DWUAnfragen->wiederholungen(), 0);
        QCOMPARE(f()->DWUAnfragen->unbeantwortet(), 0);
        QCOMPARE(station->anfragen, QStringList{"STAMA"});
    }

    void muellVorJederAntwort()
    {
        // Noise with stray start bytes and impossible lengths before every reply.
        station->sim.setMuell(true);
        station->sim.zustand().zyklenGut = 42;
        QVERIFY(VerbindenOhneZeitlimit());
        QVERIFY(DWUZaehlerLesen());
        QVERIFY(DWUVersionLesen());
        QVERIFY(DWUZaehlerLesen());
        QVERIFY(Ruhig(f()));
        QCOMPARE(f()->DWUZyklenGut, 42u);
        QCOMPARE(station->anfragen, (QStringList{"CNT", "VER", "CNT"}));
    }

    void zwanzigRahmenOhneAntwort()
    {
        station->sim.setStumm(true);
        QVERIFY(Verbinden(f(), *station));
        // Twenty copies nobody answers, written without waiting.
        for (int i = 0; i < 20; ++i)
            f()->DWUTextSenden(QStringLiteral("VER"), true);
        QCOMPARE(f()->DWUAnfragen->unbeantwortet(), 20);
        // Queued, but never written: the limit ends the link first.
        DWUZaehlerLesen();
        QVERIFY(Ruhig(f()));
        QCOMPARE(f()->DWUVerbindung, 0);
        QCOMPARE(f()->AktuelleSeite, 62);
        QTRY_VERIFY(!f()->TimerMenu.isActive());
        QTRY_VERIFY(HinweisSichtbar(f()));
        QCOMPARE(HinweisText(f()), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineVerbindung"));
        // The request over the limit was never written.
        QTRY_COMPARE(station->anfragen.size(), 20);
        QTest::qWait(100);
        QCOMPARE(station->anfragen, QStringList(20, QStringLiteral("VER")));
    }

    void trennenBeendetWartendeAnfrage()
    {
        station->sim.setStumm(true);
        QVERIFY(Verbinden(f(), *station));
        // Due before the first expiry of the time-out, so it always comes first.
        QTimer::singleShot(150, f(), [this] { f()->DWUVerbinden(0); });
        int ablaeufe = 0;
        QObject beobachter; // ends the connection with this test
        connect(&f()->DWUAnfragen->zeitlimit(), &QTimer::timeout, &beobachter, [&] { ++ablaeufe; });
        QVERIFY(DWUZaehlerLesen());
        QVERIFY(Ruhig(f()));
        // The disconnect ended the request: no expiry, no resend.
        QCOMPARE(ablaeufe, 0);
        QCOMPARE(f()->DWUAnfragen->wiederholungen(), 0);
        QVERIFY(!f()->DWUAnfragen->offen());
        QVERIFY(!f()->DWUAnfragen->zeitlimit().isActive());
        QTest::qWait(700);
        QCOMPARE(station->anfragen, QStringList{"CNT"});
        QVERIFY(!HinweisSichtbar(f()));
    }

    void zweiterSenderWartet()
    {
        // A tap during an open transaction sends only after its reply. The station answers when
        // the test has seen the tap's request wait; with the time-out out of reach, only that
        // reply can end the first request, however busy the machine.
        station->sim.setStumm(true);
        station->sim.zustand().zyklenGut = 4711;
        QVERIFY(VerbindenOhneZeitlimit());
        QStringList draht; // what the station received and sent, in its order
        QObject beobachter;
        connect(&station->sim, &DwuSimulator::anfrageEmpfangen, &beobachter, [&](const QString& z) { draht << z; });
        connect(&station->sim, &DwuSimulator::rahmenGesendet, &beobachter, [&] { draht << QStringLiteral("reply"); });
        QVERIFY(DWUZaehlerLesen());
        QTRY_COMPARE_WITH_TIMEOUT(draht, QStringList{"CNT"}, 20000);
        QVERIFY(DWUSchrittLesen());
        QVERIFY(f()->DWUAnfragen->offeneAnfrage().contains("CNT"));
        QCOMPARE(f()->DWUAnfragen->wartend(), 1);
        // Time for a request written too early to reach the station ahead of the reply.
        QTest::qWait(200);
        QCOMPARE(draht, QStringList{"CNT"});
        QCOMPARE(f()->DWUAnfragen->wartend(), 1);
        station->sim.setStumm(false);
        station->sim.ungefragtSenden(station->sim.antwort("CNT"));
        QVERIFY(Ruhig(f()));
        QCOMPARE(draht, (QStringList{"CNT", "reply", "STAMA", "reply"}));
        QCOMPARE(f()->DWUZyklenGut, 4711u);
    }

    void zweiterSenderZerschneidetKeineAntwort()
    {
        // A tap that arrives while the open request's reply is half received: the reply still
        // ends its transaction, with no resend. The station sends the rest once the tap is in;
        // the time-out is out of reach, so only the whole reply can end the request.
        station->sim.setStumm(true);
        station->sim.zustand().zyklenGut = 4711;
        QVERIFY(VerbindenOhneZeitlimit());
        QVERIFY(DWUZaehlerLesen());
        QTRY_COMPARE_WITH_TIMEOUT(station->anfragen, QStringList{"CNT"}, 20000);
        const QByteArray antwort = DwuSimulator::rahmen(0x3E, station->sim.antwort("CNT"));
        bool teilGelesen = false;
        QObject beobachter;
        // Connected after the link's own reader: when this runs, the link holds the part.
        connect(f()->ComPort->port(), &QIODevice::readyRead, &beobachter, [&] { teilGelesen = true; });
        station->sim.rohSenden(antwort.left(3));
        QTRY_VERIFY_WITH_TIMEOUT(teilGelesen, 20000);
        QVERIFY(f()->DWUAnfragen->offeneAnfrage().contains("CNT"));
        QVERIFY(DWUSchrittLesen());
        QCOMPARE(f()->DWUAnfragen->wartend(), 1);
        station->sim.setStumm(false);
        station->sim.rohSenden(antwort.mid(3));
        QVERIFY(Ruhig(f()));
        QCOMPARE(station->anfragen, (QStringList{"CNT", "STAMA"}));
        QCOMPARE(f()->DWUZyklenGut, 4711u);
    }

    void abfrageNachSeite_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QStringList>("durchgang");
        QTest::addColumn<int>("intervall");
        QTest::newRow("home") << 62 << QStringList{"RINI 06", "RARZ", "STATUS", "STAMA", "CNT", "VER"} << 300;
        QTest::newRow("timing") << 63 << QStringList{"RFRZ", "RPAZ", "RINI 06", "RDSP"} << 300;
        QStringList optionen;
        for (int k = 1; k <= 8; ++k)
            optionen << QStringLiteral("RINI 0%1").arg(k);
        QTest::newRow("limit switches") << 69 << optionen << 100;
        QTest::newRow("maintenance") << 68 << QStringList{} << 200;
        QTest::newRow("connection") << 66 << QStringList{} << 200;
    }
    void abfrageNachSeite()
    {
        QFETCH(int, seite);
        QFETCH(QStringList, durchgang);
        QFETCH(int, intervall);
        station->sim.setAblauf(false);
        QVERIFY(VerbindenOhneZeitlimit());
        f()->AktuelleSeite = seite;
        f()->DWUAbfrage->setIntervall(200);
        f()->DWUAbfrage->starten();
        if (durchgang.isEmpty()) {
            QTest::qWait(700);
            QVERIFY(station->anfragen.isEmpty());
            QVERIFY(f()->DWUAbfrage->laeuft());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(station->anfragen.size() >= 2 * durchgang.size() + 1, 10000);
        f()->DWUAbfrage->stoppen();
        QCOMPARE(station->anfragen.mid(0, durchgang.size()), durchgang);
        QCOMPARE(station->anfragen.mid(durchgang.size(), durchgang.size()), durchgang);
        QCOMPARE(f()->DWUAbfrage->intervall(), intervall);
        // The next pass begins a whole interval after the last reply of the pass before, never
        // sooner (1 ms for the clock's truncation; load only makes it later).
        QCOMPARE(f()->DWUAbfrage->zeitgeberArt(), Qt::PreciseTimer);
        const qint64 pause = station->zeiten.at(durchgang.size()) - station->zeiten.at(durchgang.size() - 1);
        QVERIFY2(pause >= intervall - 1, qPrintable(QString::number(pause)));
    }

    void seitenwechselVerwirftDurchgang_data()
    {
        QTest::addColumn<int>("ziel");
        QTest::addColumn<QStringList>("durchgang"); // the first pass of the page gone to
        QTest::newRow("settings, no poll") << 64 << QStringList{};
        QTest::newRow("timing") << 63 << QStringList{"RFRZ", "RPAZ", "RINI 06", "RDSP"};
    }
    void seitenwechselVerwirftDurchgang()
    {
        // Replies 150 ms late, so the page changes while the home page's pass (six requests) runs;
        // the time-out is out of reach, so a busy machine building the page sends no copies. Left
        // after its second request, once the new page is built at most the request written before
        // goes out of the home pass; then the new page's own pass, if it has one. The poll goes on.
        QFETCH(int, ziel);
        QFETCH(QStringList, durchgang);
        station->sim.setAblauf(false);
        f()->SeiteWechseln(62);
        QVERIFY(SeiteFertig(f()));
        QVERIFY(FrameDWUHome);
        QVERIFY(VerbindenOhneZeitlimit());
        station->sim.setVerzoegerungMs(150);

        const auto gebaut = [ziel] {
            return ziel == 64 ? static_cast<QWidget*>(FrameDWUEinstellungen.data())
                              : static_cast<QWidget*>(FrameDWUTiming.data());
        };
        bool gewechselt = false;
        QStringList nachAufbau;
        QObject beobachter;
        connect(&station->sim, &DwuSimulator::anfrageEmpfangen, &beobachter, [&](const QString& z) {
            if (gebaut()) {
                nachAufbau.append(z);
            } else if (z == QLatin1String("RARZ") && !gewechselt) {
                gewechselt = true;
                QTimer::singleShot(50, f(), [this, ziel] { f()->SeiteWechseln(ziel); });
            }
        });
        f()->DWUAbfrage->setIntervall(300);
        f()->DWUAbfrage->starten();
        QTRY_VERIFY_WITH_TIMEOUT(gewechselt && gebaut(), 20000);
        if (durchgang.isEmpty()) {
            // The pass has ended and the poll runs again, asking nothing on this page.
            QTRY_VERIFY_WITH_TIMEOUT(!f()->DWUAnfragen->durchgangLaeuft() && f()->DWUAnfragen->ruhig()
                                         && f()->DWUAbfrage->laeuft(),
                                     20000);
            QVERIFY2(nachAufbau.size() <= 1, qPrintable(nachAufbau.join(", ")));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(nachAufbau.size() >= durchgang.size() + 1, 20000);
        f()->DWUAbfrage->stoppen();
        const int vorher = nachAufbau.first() == durchgang.first() ? 0 : 1;
        QCOMPARE(nachAufbau.mid(vorher, durchgang.size()), durchgang);
    }

    void abstandNachDurchgang_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("laenge"); // requests of one pass
        QTest::addColumn<int>("intervall");
        QTest::newRow("home") << 62 << 6 << 300;
        QTest::newRow("limit switches") << 69 << 8 << 100;
    }
    void abstandNachDurchgang()
    {
        // Driven by the real timer: each pass starts a whole interval after the last request of
        // the pass before was answered, never earlier (1 ms for the clock's truncation).
        QFETCH(int, seite);
        QFETCH(int, laenge);
        QFETCH(int, intervall);
        station->sim.setAblauf(false);
        QVERIFY(VerbindenOhneZeitlimit());
        QCOMPARE(f()->DWUAbfrage->zeitgeberArt(), Qt::PreciseTimer);
        f()->AktuelleSeite = seite;
        f()->DWUAbfrage->starten();
        QTRY_VERIFY_WITH_TIMEOUT(station->anfragen.size() >= 5 * laenge, 20000);
        f()->DWUAbfrage->stoppen();
        QCOMPARE(f()->DWUAbfrage->intervall(), intervall);
        // From the second pass on, each follows a pass of this page at its interval.
        for (int n = 2; (n + 1) * laenge <= station->anfragen.size(); ++n) {
            const qint64 luecke = station->zeiten.at(n * laenge) - station->zeiten.at(n * laenge - 1);
            QVERIFY2(luecke >= intervall - 1, qPrintable(QStringLiteral("pass %1: %2 ms").arg(n).arg(luecke)));
        }
    }

    void abfragePausiert()
    {
        QVERIFY(Verbinden(f(), *station));
        f()->AktuelleSeite = 62;
        Abfragezyklus::Pause pause = f()->DWUStationsAnbindung->abfrage()->pausieren();
        f()->DWUAbfrage->starten();
        QTest::qWait(600);
        QVERIFY(station->anfragen.isEmpty());
        QVERIFY(f()->DWUAbfrage->laeuft());
        pause.freigeben();
        QTRY_VERIFY(!station->anfragen.isEmpty());
    }

    void reglerUebernimmtPort()
    {
        // The regulator's serial connect takes the shared port. The station's link then ends
        // quietly: no write, and the regulator's status stays.
        QVERIFY(Verbinden(f(), *station));
        QString grund;
        QVERIFY(f()->ComPort->oeffnen(GemeinsamerPort::Halter::Regler, PortNummer, 115200, &grund));
        f()->FrameNavigation->VerbindungAnzeigen("verbunden (Seriell pts/1)", TFrameNavigation::RSSVGDocumentSeriell);
        QCOMPARE(f()->DWUVerbindung, 0);
        QVERIFY(!f()->DWUAbfrage->laeuft());
        QVERIFY(!DWUZaehlerLesen());
        QCOMPARE(Status(f()), QStringLiteral("verbunden (Seriell pts/1)"));
        QVERIFY(f()->ComPort->port()->isOpen());
        QCOMPARE(f()->ComPort->port()->baudRate(), 115200);
        QTest::qWait(100);
        QVERIFY(station->anfragen.isEmpty());
        f()->ComPort->schliessen(GemeinsamerPort::Halter::Regler);
    }

    void seitenZeigenDieWerte()
    {
        // With the pages built, the poll's replies reach them through the decoder.
        DwuSimZustand& z = station->sim.zustand();
        z.zyklenGut = 4321;
        z.zyklenSchlecht = 17;
        z.fraeszeit = 1750;
        station->sim.setAblauf(false);
        f()->SeiteWechseln(62);
        QTRY_VERIFY(FrameDWUHome);
        QTRY_VERIFY(!f()->TimerMenu.isActive());
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(227);
        QCOMPARE(f()->DWUVerbindung, 1);
        QTRY_COMPARE(FrameDWUHome->LabelGutWert->text(), QStringLiteral("4321"));
        QCOMPARE(FrameDWUHome->LabelSchlechtWert->text(), QStringLiteral("17"));

        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(223);
        QCOMPARE(f()->AktuelleSeite, 63);
        QTRY_VERIFY(FrameDWUTiming);
        QTRY_VERIFY(FrameDWUTiming->LabelFraeszeitWert->text().startsWith(QStringLiteral("1750")));
        QVERIFY(station->anfragen.contains(QStringLiteral("RFRZ")));

        // A silent station on the timing page: the give-up leads to the family's home page.
        station->sim.setStumm(true);
        QTRY_VERIFY_WITH_TIMEOUT(f()->DWUVerbindung == 0, 20000);
        QTRY_COMPARE(f()->AktuelleSeite, 62);
        QTRY_VERIFY(HinweisSichtbar(f()));
        QTRY_VERIFY(FrameDWUHome);
        QCOMPARE(FrameDWUHome->LampeAngezeigt(), TFrameDWUHome::Lampe::Grau);
        QTRY_VERIFY(!f()->TimerMenu.isActive());
        QVERIFY(HinweisSichtbar(f()));
        QCOMPARE(HinweisText(f()), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineAntwort"));
        // For looking at: the notice over the home page, in the build's screens folder.
        const QString ordner = qEnvironmentVariable("KTS_BINARY_DIR");
        if (!ordner.isEmpty() && QDir().mkpath(ordner + "/screens"))
            QVERIFY(f()->grab().save(ordner + "/screens/dwu_keine_antwort.png"));
    }

    // ---- command handler cases that reach the link ----

    void code227VerbindetUndTrennt()
    {
        f()->BefehlAusfuehren(227);
        QCOMPARE(f()->DWUVerbindung, 1);
        QVERIFY(!HinweisSichtbar(f()));
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(227);
        QCOMPARE(f()->DWUVerbindung, 0);
    }

    void code247()
    {
        f()->AktuelleSeite = 65;
        f()->BefehlAusfuehren(247);
        QCOMPARE(f()->AktuelleSeite, 66);
        QTRY_VERIFY(!f()->TimerMenu.isActive());

        QVERIFY(Verbinden(f(), *station));
        f()->AktuelleSeite = 65;
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(247);
        QCOMPARE(f()->AktuelleSeite, 65);
        QCOMPARE(f()->Hinweisfrage, 21);
        QCOMPARE(HinweisText(f()), Texte("LabelVerbindungWirdGetrennt") + "\n" + Texte("LabelFortfahren"));
        QVERIFY(f()->FrameHinweis->JaSichtbar() && f()->FrameHinweis->NeinSichtbar());
        QCOMPARE(f()->DWUVerbindung, 1);
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(250);
        QCOMPARE(f()->DWUVerbindung, 0);
        QCOMPARE(f()->AktuelleSeite, 66);
    }

    void code222OhneVerbindung()
    {
        f()->BefehlAusfuehren(222);
        QCOMPARE(f()->Hinweisfrage, 22);
        QCOMPARE(HinweisText(f()), Texte("LabelHinweisGefahrenbereich") + "\n" + Texte("LabelFortfahren"));
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(250);
        QVERIFY(!HinweisSichtbar(f()));
        QTest::qWait(100);
        QVERIFY(station->anfragen.isEmpty());
    }

    void code224StartetDrahtschneiden()
    {
        station->sim.setAblauf(false);
        QVERIFY(VerbindenOhneZeitlimit());
        f()->BefehlAusfuehren(224);
        QCOMPARE(f()->Hinweisfrage, 23);
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(250);
        QVERIFY(Ruhig(f()));
        QCOMPARE(station->anfragen, QStringList{"DAVSt"});
    }

    void optionUmschalten_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("gespeichert");
        QTest::addColumn<QString>("draht");
        QTest::newRow("240 SpannenZu off") << 240 << false << "INI 03 01";
        QTest::newRow("238 HubUnten on") << 238 << true << "INI 01 00";
        QTest::newRow("245 DAVOffen off") << 245 << false << "INI 08 01";
    }
    void optionUmschalten()
    {
        QFETCH(int, code);
        QFETCH(bool, gespeichert);
        QFETCH(QString, draht);
        QVERIFY(VerbindenOhneZeitlimit());
        const int option = code - 237;
        // As this link reported it: an option it has not reported sends nothing (umschaltenNachMeldung).
        f()->DWUOptionen[DWUGeraetewerte::DWUOptionIndex(option)] = gespeichert;
        f()->DWUWertGemeldet(DWUOptionWert(option));
        f()->BefehlAusfuehren(code);
        QVERIFY(Ruhig(f()));
        QCOMPARE(station->anfragen, QStringList{draht});
        // Only the station changed; the next "RINI" brings the stored value.
        QCOMPARE(f()->DWUOption(option), gespeichert);
    }

    void reinigungszyklenEingeben()
    {
        QVERIFY(VerbindenOhneZeitlimit());
        // The prompt opens for a count the station reported (1).
        QVERIFY(DWUReinigungszyklenLesen());
        QVERIFY(Ruhig(f()));
        QCOMPARE(f()->DWUReinigungszyklen, 1);
        station->leeren();
        f()->BefehlAusfuehren(234);
        QCOMPARE(f()->Eingabekontext, 38);
        QVERIFY(!f()->PanelTexteingabe->isHidden());
        f()->TimerDoppelklick.stop();
        f()->FrameTexteingabe->EditText->setText("3");
        f()->FrameTexteingabe->Bestaetigen();
        QCOMPARE(f()->DWUReinigungszyklen, 1); // out of 1..2: refused, the panel stays
        QVERIFY(!f()->PanelTexteingabe->isHidden());
        QTRY_VERIFY(!f()->FrameTexteingabe->SignalLaeuft());
        // The notice says why; its OK gives the prompt back.
        QCOMPARE(f()->FrameHinweis->LabelHinweis->text(), Texte("LabelWertBereich").arg(1).arg(2));
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(252);
        QVERIFY(f()->PanelHinweis->isHidden());
        f()->TimerDoppelklick.stop();
        f()->FrameTexteingabe->EditText->setText("2");
        f()->FrameTexteingabe->Bestaetigen();
        QTRY_VERIFY(f()->PanelTexteingabe->isHidden());
        QCOMPARE(f()->DWUReinigungszyklen, 2);
        QVERIFY(Ruhig(f()));
        QCOMPARE(station->anfragen, QStringList{"ARZ 02"});
        QCOMPARE(station->sim.zustand().reinigungszyklen, quint8(2));
    }

    // A prompt is preset with its value: it opens once the station reported that value on the
    // link, not before, and not on the next link before it reports it again.
    void eingabeNachMeldung_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kontext");
        QTest::addColumn<int>("lesen");
        QTest::newRow("228 milling time") << 228 << 34 << 0;
        QTest::newRow("229 pause time") << 229 << 35 << 1;
        QTest::newRow("230 start delay") << 230 << 36 << 2;
        QTest::newRow("234 cleaning cycles") << 234 << 38 << 3;
    }
    void eingabeNachMeldung()
    {
        QFETCH(int, code);
        QFETCH(int, kontext);
        QFETCH(int, lesen);
        const std::function<bool()> lesefunktionen[] = {
            [] { return DWUFraeszeitLesen(); }, [] { return DWUPausenzeitLesen(); },
            [] { return DWUStartverzoegerungLesen(); }, [] { return DWUReinigungszyklenLesen(); }};
        auto tippen = [this, code] {
            f()->TimerDoppelklick.stop();
            f()->BefehlAusfuehren(code);
            const bool offen = !f()->PanelTexteingabe->isHidden();
            f()->PanelTexteingabe->hide();
            return offen;
        };
        f()->Eingabekontext = 0;
        QVERIFY(VerbindenOhneZeitlimit());
        QVERIFY(!tippen());
        QCOMPARE(f()->Eingabekontext, 0);
        QVERIFY(lesefunktionen[lesen]());
        QVERIFY(Ruhig(f()));
        QVERIFY(tippen());
        QCOMPARE(f()->Eingabekontext, kontext);
        f()->DWUVerbinden(0);
        QVERIFY(VerbindenOhneZeitlimit());
        QVERIFY(!tippen());
    }

    // A tile that sends the inverse of a reported value (the option icons, the maintenance mode)
    // sends nothing while this link has not reported the value, also when an earlier link did;
    // once reported, it sends the inverse. The station answers 700 ms late.
    void umschaltenNachMeldung_data()
    {
        QTest::addColumn<int>("option"); // 1..8: the option icon; 0: the maintenance page's Wartung tile
        const char* const namen[] = {"Hub Unten", "Spannen Offen", "Spannen Zu", "Hub Oben",
                                     "Drehkontrolle", "DAV Start", "DAV Zu", "DAV Offen"};
        for (int k = 1; k <= 8; ++k)
            QTest::addRow("%d %s", k, namen[k - 1]) << k;
        QTest::newRow("Wartung") << 0;
    }
    void umschaltenNachMeldung()
    {
        QFETCH(int, option);
        auto melden = [option] { return option > 0 ? DWUOptionLesen(option) : DWUSchrittLesen(); };
        auto tippen = [this, option] {
            f()->TimerDoppelklick.stop();
            if (option > 0) {
                f()->BefehlAusfuehren(237 + option);
            } else {
                TKachel* k = FrameDWUEinstellungenWartung->PanelWartung;
                QTest::mousePress(k, Qt::LeftButton, {}, k->rect().center());
                QTest::mouseRelease(k, Qt::LeftButton, {}, k->rect().center());
            }
            return Ruhig(f());
        };
        // The first link reports the value.
        QVERIFY(Verbinden(f(), *station));
        QVERIFY(melden());
        QVERIFY(Ruhig(f()));
        const bool vorher = option > 0 ? station->sim.zustand().optionen[size_t(option)] : false;
        QVERIFY(option == 0 || f()->DWUOption(option) == vorher);

        // The next link, 700 ms late; the maintenance page is built on a step reply without its value.
        f()->DWUVerbinden(0);
        QVERIFY(Verbinden(f(), *station));
        station->sim.setVerzoegerungMs(700);
        if (option == 0) {
            station->sim.setKurzeLeseantworten(true);
            f()->SeiteWechseln(68);
            QVERIFY(SeiteFertig(f()));
            QVERIFY(FrameDWUEinstellungenWartung);
            QVERIFY(!f()->DWUBekannt(DWUWert::Schritt));
            station->sim.setKurzeLeseantworten(false);
        }
        station->leeren();
        QVERIFY(tippen());
        QVERIFY2(station->anfragen.isEmpty(), qPrintable(station->anfragen.join(", ")));
        if (option > 0)
            QCOMPARE(station->sim.zustand().optionen[size_t(option)], vorher);
        else
            QCOMPARE(int(station->sim.zustand().schritt), 0);

        // Reported on this link: the tile sends the inverse. (A short late answer of the page's
        // step read may end the read; the full answers of its copies follow.)
        QVERIFY(melden());
        QVERIFY(Ruhig(f()));
        QTRY_VERIFY_WITH_TIMEOUT(f()->DWUAnfragen->geschuldet() == 0
                                     && f()->DWUBekannt(option > 0 ? DWUOptionWert(option) : DWUWert::Schritt),
                                 20000);
        station->leeren();
        QVERIFY(tippen());
        if (option > 0) {
            // Copies of the write at this delay are its resends.
            QStringList geschrieben = station->anfragen;
            geschrieben.removeDuplicates();
            QCOMPARE(geschrieben,
                     QStringList{QStringLiteral("INI %1 %2").arg(option, 2, 10, QLatin1Char('0')).arg(vorher ? "00" : "01")});
            QCOMPARE(station->sim.zustand().optionen[size_t(option)], !vorher);
        } else {
            QCOMPARE(station->anfragen.value(0), QStringLiteral("MAINT 01"));
            QCOMPARE(int(station->sim.zustand().schritt), 98);
        }
        station->sim.setVerzoegerungMs(0);
    }

    // A value prompt open on a station page when the link is lost is closed with the link: the
    // notice comes alone, and once it is answered nothing of the prompt is left to confirm.
    void verlustSchliesstEingabe_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kontext");
        QTest::addColumn<bool>("stumm"); // else the station vanishes from the port
        QTest::newRow("timing page, milling time, silent") << 63 << 228 << 34 << true;
        QTest::newRow("timing page, start delay, vanished") << 63 << 230 << 36 << false;
        QTest::newRow("station settings, cleaning cycles, silent") << 67 << 234 << 38 << true;
    }
    void verlustSchliesstEingabe()
    {
        QFETCH(int, seite);
        QFETCH(int, code);
        QFETCH(int, kontext);
        QFETCH(bool, stumm);
        QVERIFY(Verbinden(f(), *station));
        // The prompts open for values the station reported.
        QVERIFY(DWUFraeszeitLesen());
        QVERIFY(DWUStartverzoegerungLesen());
        QVERIFY(DWUReinigungszyklenLesen());
        QVERIFY(Ruhig(f()));
        f()->SeiteWechseln(seite);
        QTRY_VERIFY(!f()->TimerMenu.isActive());
        QCOMPARE(f()->AktuelleSeite, seite);
        f()->DWUAbfrage->stoppen();
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(code);
        QCOMPARE(f()->Eingabekontext, kontext);
        QVERIFY(!f()->PanelTexteingabe->isHidden());

        if (stumm)
            station->sim.setStumm(true);
        else
            station->sim.schliessen();
        station->leeren();
        QVERIFY(DWUZaehlerLesen());
        QVERIFY(Ruhig(f()));
        QCOMPARE(f()->DWUVerbindung, 0);
        QVERIFY(f()->PanelTexteingabe->isHidden());
        QVERIFY(!f()->PanelTexteingabe->isEnabled());
        QTRY_COMPARE(f()->AktuelleSeite, 62);
        QTRY_VERIFY(!f()->SeitenwechselAnstehend());
        QTRY_VERIFY(HinweisSichtbar(f()));
        QVERIFY(f()->PanelTexteingabe->isHidden());

        // Answering the notice leaves the home page, not the prompt.
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(TFrameHinweis::CodeAbbrechen);
        QVERIFY(!HinweisSichtbar(f()));
        QVERIFY(f()->PanelTexteingabe->isHidden());
        QCOMPARE(f()->AktuelleSeite, 62);
    }

    // A regulator's lost link leaves a station prompt alone, and the other way round.
    void verlustNurDerEigenenFamilie_data()
    {
        QTest::addColumn<int>("kontext");
        QTest::addColumn<int>("aktiv"); // family of the pages shown
        QTest::addColumn<int>("geraet"); // family whose link is lost
        QTest::addColumn<bool>("geschlossen");
        QTest::newRow("station prompt, station lost") << 35 << 3 << 3 << true;
        QTest::newRow("station prompt, regulator lost") << 35 << 3 << 2 << false;
        QTest::newRow("regulator prompt, regulator lost") << 11 << 2 << 2 << true;
        QTest::newRow("regulator prompt, station lost") << 11 << 2 << 3 << false;
        QTest::newRow("regulator's context 7, regulator lost") << 7 << 2 << 2 << true;
        QTest::newRow("wire feeder's context 7, regulator lost") << 7 << 1 << 2 << false;
        QTest::newRow("login prompt, station lost") << 1 << 3 << 3 << false;
        QTest::newRow("login prompt, regulator lost") << 1 << 2 << 2 << false;
    }
    void verlustNurDerEigenenFamilie()
    {
        QFETCH(int, kontext);
        QFETCH(int, aktiv);
        QFETCH(int, geraet);
        QFETCH(bool, geschlossen);
        f()->ZahlEingeben(&f()->DWUPausenzeit, QStringLiteral("x"), 0, 4000);
        f()->Eingabekontext = kontext;
        f()->AktivesGeraet = aktiv;
        QVERIFY(!f()->PanelTexteingabe->isHidden());
        f()->EingabeDerFamilieSchliessen(geraet);
        QCOMPARE(f()->PanelTexteingabe->isHidden(), geschlossen);
        QCOMPARE(f()->PanelTexteingabe->isEnabled(), !geschlossen);
        f()->PanelTexteingabe->hide();
    }

    void andereCodesNichts_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("221") << 221;
        QTest::newRow("220") << 220;
        QTest::newRow("73") << 73;
    }
    void andereCodesNichts()
    {
        QFETCH(int, code);
        QVERIFY(Verbinden(f(), *station));
        const int seite = f()->AktuelleSeite;
        f()->BefehlDWU(code);
        QCOMPARE(f()->AktuelleSeite, seite);
        QVERIFY(!HinweisSichtbar(f()));
        QTest::qWait(50);
        QVERIFY(station->anfragen.isEmpty());
    }
};

QTEST_MAIN(TestDWUVerbindung)
#include "tst_dwuverbindung.moc"
