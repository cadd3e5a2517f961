#include <QtTest>

#include <functional>
#include <optional>

#include "app/Kachel.h"
#include "app/Texte.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/pages/ZAV_GasartKonfigurieren.h"
#include "zav/pages/ZAV_GasartKonfigurierenWerte.h"
#include "zav/pages/ZAV_Durchfluss.h"
#include "zav/ZAVTestRegler.h"

using Vorbereitung = std::function<void(TMainForm*, ZavSimulator&)>;
Q_DECLARE_METATYPE(Vorbereitung)

// The poll against the simulator: what one tick asks on each page, at which interval the next one
// follows, the home page's store of open changes and the monitoring recording's rotation.
class TestZAVPolling : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<ZAVTest::Regler> regler;
    // The cases count the lines of a tick: a reply late on a loaded machine must bring no resent
    // copy. The case of the lost link drops it.
    std::optional<ZAVTest::OhneKopien> ohneKopien;

    static constexpr int VorherigesIntervall = 777; // what a page without an entry keeps

    static QStringList gasSlots(const char* schluessel)
    {
        QStringList z;
        for (int i = 0; i < 10; ++i)
            z.append(QString("%1 %2").arg(schluessel).arg(i));
        return z;
    }

    static QStringList anmeldung() { return {"pw ***", "bm"}; }

    static QStringList home()
    {
        return QStringList{"on", "sys", "foffs", "fmax", "iv 4"} + gasSlots("gn") + QStringList{"variante", "ga"};
    }

    // One tick by hand, with the poll held before and after.
    QStringList takt()
    {
        regler->leeren();
        ZAVTest::Durchgang(form);
        return regler->nehmen();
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
        form->Benutzerlevel = 0;
        form->AktuelleSeite = 34;
        form->ZAVAenderungenOffen = false;
        ZAVTest::PollPause.freigeben();
        form->AufzeichnungLaeuft = false;
        form->ZAVGasartAuswahl = 0;
        ohneKopien.emplace(form.get());
    }

    void cleanup()
    {
        form->AufzeichnungLaeuft = false;
        ZAVTest::Trennen(form.get());
        ohneKopien.reset();
        regler.reset();
    }

    // ---- one tick per page ----

    void seitenabfragen_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<int>("seite");
        QTest::addColumn<Vorbereitung>("vorbereitung");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("intervall");

        const Vorbereitung nichts = [](TMainForm*, ZavSimulator&) {};
        const QStringList a = anmeldung();
        auto seite = [&](const char* name, int id, const QStringList& z, int ms, Vorbereitung v = {},
                         const char* transport = "pty") {
            QTest::newRow(name) << transport << id << (v ? v : nichts) << z << ms;
        };

        seite("34 home", 34, a + home(), 300);
        seite("35 base flow", 35, a + QStringList{"fmax"}, 300);
        seite("36 gas types", 36, a + gasSlots("gs") + gasSlots("gn"), 300);
        seite("37 status", 37, a + QStringList{"iv 0", "iv 2", "iv 3", "iv 5", "iv 1"}, 300);
        seite("38 system info", 38, a + QStringList{"v", "ksn", "kdt", "gsn"}, 300);
        seite("39 operating data", 39,
              a + QStringList{"ksn", "bsz 0", "bsz 1", "bsz 2", "bsz 3", "bsz 4", "bsz 5", "bsz 6"}, 300);
        seite("40 monitoring, serial, not recording", 40, {"v", "fmax", "foffs", "v", "fpr"}, 300);
        seite("40 monitoring, tcp, not recording", 40, {"v", "fmax", "foffs", "v", "fpr"}, 95, {}, "tcp");
        seite("41 errors", 41, a + QStringList{"sys"}, 300);
        QStringList fehlerspeicher;
        for (int i = 0; i < 10; ++i)
            fehlerspeicher << QString("bsz %1").arg(10 + i) << QString("bsz %1").arg(20 + i);
        seite("42 error memory", 42, a + fehlerspeicher, 1000);
        seite("43 settings menu", 43, a + QStringList{"v", "nrly"}, 300);
        seite("47 relay box, firmware 1.6.0", 47, a + QStringList{"v"}, 300,
              [](TMainForm*, ZavSimulator& s) { s.setFirmware(1, 6, 0); });
        seite("48 relay-box errors", 48, a + QStringList{"rmerr", "sys"}, 300);
        seite("50 regulator settings", 50, a + QStringList{"variante", "v", "bl"}, 300);
        seite("52 gas configuration", 52, a + gasSlots("gn") + gasSlots("gf") + gasSlots("gs") + gasSlots("gb"), 300);
        seite("53 gas values of slot 3", 53, a + QStringList{"gn 3", "gf 3", "gs 3", "gb 3"}, 300,
              [](TMainForm* f, ZavSimulator&) { f->ZAVGasartAuswahl = 3; });
        seite("54 device language", 54, a + QStringList{"lang"}, 300);
        seite("55 valve frequency", 55, a + QStringList{"fv"}, 300);
        seite("56 flow offset", 56, a + QStringList{"foffs"}, 300);
        seite("57 set pressure", 57, a + QStringList{"outp"}, 300);
        seite("58 connection settings", 58,
              a + QStringList{"copbd", "ip", "nmask", "gateway", "copid", "dhcpip"}, 300);
        seite("60 gas flow in pressure control", 60, a + QStringList{"v", "fpr"}, 300);
        seite("60 gas flow, firmware 1.4.0", 60, a + QStringList{"v"}, 300,
              [](TMainForm*, ZavSimulator& s) { s.setFirmware(1, 4, 0); });
        seite("61 calibration", 61,
              {"pw ***", "ga", "gf 9", "v", "ksn", "kdt", "gsn", "ii 1", "iv 2"}, 250);
        // Pages without an entry: only the login and the control mode; the interval stays.
        for (int id : {33, 44, 45, 46, 49, 51, 59})
            QTest::addRow("%d without entry", id) << "pty" << id << nichts << a << VorherigesIntervall;
        seite("5 a page of another family", 5, a, VorherigesIntervall);
    }

    void seitenabfragen()
    {
        QFETCH(QString, transport);
        QFETCH(int, seite);
        QFETCH(Vorbereitung, vorbereitung);
        QFETCH(QStringList, zeilen);
        QFETCH(int, intervall);
        vorbereitung(form.get(), regler->sim);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, ZAVTest::Modus(transport)));
        form->ZAVAbfrage->setIntervall(VorherigesIntervall);
        form->AktuelleSeite = seite;

        QCOMPARE(takt(), zeilen);
        QCOMPARE(form->ZAVAbfrage->intervall(), intervall);
        QVERIFY(form->ZAVAbfrage->laeuft()); // the next tick is on its way
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
    }

    // ---- ticks that send nothing ----

    void taktUebersprungen_data()
    {
        QTest::addColumn<bool>("pause");
        QTest::newRow("request open") << false;
        QTest::newRow("polling paused") << true;
    }

    void taktUebersprungen()
    {
        QFETCH(bool, pause);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        form->AktuelleSeite = 37;
        form->ZAVAbfrage->setIntervall(300);
        regler->sim.setVerzoegerungMs(200);
        if (pause)
            ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        else
            ZAVTest::PollPause.freigeben(); // only the open request holds the tick back
        int takte = 0;
        QTimer::singleShot(50, this, [&] {
            // A tick inside the wait of a tapped command's request.
            form->TimerZAVDatenabfrageTimer();
            ++takte;
        });
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden("fmax", false);
        QTRY_COMPARE(takte, 1);

        QCOMPARE(regler->nehmen(), QStringList{"fmax"});
        QVERIFY(form->ZAVAbfrage->laeuft());
        QCOMPARE(form->ZAVAbfrage->intervall(), 300);
        if (pause) {
            // Paused, the tick sends nothing even when no request is open.
            regler->leeren();
            form->TimerZAVDatenabfrageTimer();
            QCOMPARE(regler->nehmen(), QStringList{});
            ZAVTest::PollPause.freigeben();
        }
    }

    // ---- login on every tick ----

    void benutzerlevelWechsel()
    {
        form->Benutzerlevel = 0;
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        QCOMPARE(regler->sim.zustand().zugriffsstufe, 0);
        form->AktuelleSeite = 37;

        // The change itself sends nothing; the next tick carries it, before anything else.
        form->Benutzerlevel = 3;
        QTest::qWait(50);
        QVERIFY(regler->anfragen.isEmpty());
        QList<int> stufeBeiBm;
        ZAVTest::Beobachter b(regler->sim, &ZavSimulator::anfrageEmpfangen, [&](const QString& z) {
            if (z == QLatin1String("bm"))
                stufeBeiBm.append(regler->sim.zustand().zugriffsstufe);
        });
        QCOMPARE(takt().mid(0, 2), anmeldung());
        QCOMPARE(stufeBeiBm, QList<int>{3});

        // The same level is sent again on every tick.
        QCOMPARE(takt().mid(0, 2), anmeldung());
        QCOMPARE(stufeBeiBm, (QList<int>{3, 3}));
    }

    // ---- the home page stores open changes ----

    void homeSpeichern_data()
    {
        QTest::addColumn<int>("regelungsart");
        QTest::addColumn<int>("statuswort");
        QTest::addColumn<bool>("speichern");
        QTest::newRow("pressure control") << 0 << 0 << true;
        QTest::newRow("flow control, measuring shunt failing") << 1 << 0x800 << true;
        QTest::newRow("flow control") << 1 << 0 << false;
        QTest::newRow("flow control, other error") << 1 << 0x80 << false;
    }

    void homeSpeichern()
    {
        QFETCH(int, regelungsart);
        QFETCH(int, statuswort);
        QFETCH(bool, speichern);
        regler->sim.zustand().einstellungen.regelungsart = regelungsart;
        regler->sim.setStatuswort(statuswort);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        form->AktuelleSeite = 34;
        ZAVBasisflussSchreiben(20); // an open change, in the regulator too
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        QVERIFY(form->ZAVAenderungenOffen);

        const QStringList erwartet = anmeldung() + home() + (speichern ? QStringList{"ky"} : QStringList{});
        QCOMPARE(takt(), erwartet);
        QCOMPARE(form->ZAVAbfrage->intervall(), speichern ? 3000 : 300);
        QCOMPARE(form->ZAVAenderungenOffen, !speichern);
        QCOMPARE(regler->sim.zustand().aenderungenUngespeichert, !speichern);
        QCOMPARE(ZAVTest::HinweisSichtbar(form.get()), speichern);
        if (speichern) {
            QCOMPARE(ZAVTest::HinweisText(form.get()), Texte("LabelParameterGespeichert"));
            QVERIFY(form->FrameHinweis->OKSichtbar());
        }

        // In flow control the change stays open however long the page is shown.
        if (!speichern) {
            QCOMPARE(takt(), anmeldung() + home());
            QVERIFY(form->ZAVAenderungenOffen);
        }
    }

    void homeIntervallNachSpeichern()
    {
        // Driven by the real timer: the tick that stored is followed 3000 ms later, the one after
        // that 300 ms later again.
        regler->sim.zustand().einstellungen.regelungsart = 0;
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        form->AktuelleSeite = 34;
        form->ZAVAenderungenOffen = true;
        form->ZAVAbfrage->setIntervall(300);
        ZAVTest::PollPause.freigeben();

        // The interval each pass leaves for the next one, taken when the pass has ended (its last
        // step schedules the next).
        QList<int> intervalle;
        QObject beobachter; // ends the connection with this test
        connect(form->ZAVAnfragen, &Anfragesteuerung::ruhigGeworden, &beobachter, [&] {
            if (form->ZAVAbfrage->laeuft())
                intervalle.append(form->ZAVAbfrage->intervall());
        });

        auto taktAnfaenge = [this] {
            QList<qint64> ms;
            for (int i = 0; i < regler->anfragen.size(); ++i)
                if (regler->anfragen[i] == QLatin1String("pw ***"))
                    ms.append(regler->zeiten[i]);
            return ms;
        };
        QTRY_VERIFY_WITH_TIMEOUT(taktAnfaenge().size() >= 3, 30000);
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();

        const QList<qint64> anfaenge = taktAnfaenge();
        const int ky = int(regler->anfragen.indexOf("ky"));
        QVERIFY(ky > 0);
        QCOMPARE(regler->anfragen.count("ky"), 1);
        // The timer's own schedule: the storing tick leaves 3000 ms, the tick after it 300 ms again.
        QVERIFY(intervalle.size() >= 2);
        QCOMPARE(intervalle.mid(0, 2), (QList<int>{3000, 300}));
        // The storing tick ends after the reply to its "ky"; the next tick starts no sooner than
        // the whole interval later (1 ms for the clock's truncation; load only makes it later).
        const qint64 nachSpeichern = anfaenge[1] - regler->zeiten[ky];
        QVERIFY2(nachSpeichern >= 2999, qPrintable(QString::number(nachSpeichern)));
        QCOMPARE(form->ZAVAbfrage->intervall(), 300);
    }

    void abstandNachTaktende_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("intervall");
        QTest::newRow("error memory") << 42 << 1000;
        QTest::newRow("measured values") << 37 << 300;
    }

    void abstandNachTaktende()
    {
        // Driven by the real timer: each tick starts a whole interval after the last request of
        // the tick before it was answered, never earlier.
        QFETCH(int, seite);
        QFETCH(int, intervall);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        form->AktuelleSeite = seite;
        regler->leeren();
        ZAVTest::PollPause.freigeben();
        auto taktAnfaenge = [this] {
            QList<int> i;
            for (int k = 0; k < regler->anfragen.size(); ++k)
                if (regler->anfragen[k] == QLatin1String("pw ***"))
                    i.append(k);
            return i;
        };
        QTRY_VERIFY_WITH_TIMEOUT(taktAnfaenge().size() >= 4, 20000);
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        QCOMPARE(form->ZAVAbfrage->intervall(), intervall);

        const QList<int> anfaenge = taktAnfaenge();
        // From the second tick on, each follows a tick of this page (the first one may not).
        for (int n = 2; n < anfaenge.size(); ++n) {
            const qint64 luecke = regler->zeiten[anfaenge[n]] - regler->zeiten[anfaenge[n] - 1];
            QVERIFY2(luecke >= intervall - 1, qPrintable(QStringLiteral("tick %1: %2 ms").arg(n).arg(luecke)));
        }
    }

    // ---- monitoring recording ----

    void monitoringAufzeichnung_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<QStringList>("vierte"); // the slow channels of three ticks in turn
        QTest::addColumn<int>("intervall");
        QTest::newRow("serial, from index 0") << "pty" << 0 << QStringList{"iv 3", "iv 0", "iv 5"} << 25;
        QTest::newRow("serial, continuing at index 1") << "pty" << 1 << QStringList{"iv 0", "iv 5", "iv 3"} << 25;
        QTest::newRow("tcp, every channel") << "tcp" << 2 << QStringList{} << 95;
    }

    void monitoringAufzeichnung()
    {
        QFETCH(QString, transport);
        QFETCH(int, startIndex);
        QFETCH(QStringList, vierte);
        QFETCH(int, intervall);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, ZAVTest::Modus(transport)));
        form->AktuelleSeite = 40;
        form->MonitoringAbfrageIndex = startIndex;
        form->AufzeichnungStartTicks = TMainForm::Millisekundenzaehler() - 1000;
        form->AufzeichnungStart = 45000.5;
        form->AufzeichnungLaeuft = true;

        const QStringList fest{"iv 1", "iv 4", "iv 2"};
        for (int i = 0; i < 3; ++i) {
            const quint64 vorher = TMainForm::Millisekundenzaehler() - form->AufzeichnungStartTicks;
            const QStringList z = takt();
            if (transport == "tcp") {
                QCOMPARE(z, fest + QStringList({"iv 3", "iv 0", "iv 5"}));
                QCOMPARE(form->MonitoringAbfrageIndex, startIndex); // not touched over TCP
            } else {
                QCOMPARE(z, fest + QStringList{vierte[i]});
            }
            QCOMPARE(form->ZAVAbfrage->intervall(), intervall);
            // The sample time is taken before the queries.
            QVERIFY(form->AufzeichnungDauerMs >= vorher);
            QVERIFY(form->AufzeichnungDauerMs >= 1000);
            QCOMPARE(form->MesswertZeit, 45000.5 + double(form->AufzeichnungDauerMs) / 86400000.0);
        }
        QCOMPARE(form->MonitoringAbfrageIndex, startIndex); // three ticks: once round
        // The values of every channel are current in the record.
        QCOMPARE(form->ZAVVersorgungsspannung, 24.0);
        QCOMPARE(form->ZAVAusgangsdruck, 1.2);
        QCOMPARE(form->ZAVMedientemperatur, 23.5);
    }

    // ---- a page change drops the pass of the page left ----

    void seitenwechselVerwirftDurchgang()
    {
        // The gas list (52) asks 42 values a tick; with replies 100 ms late a tick takes about 4 s,
        // and each reply keeps 400 ms to its time-out while the new page is built.
        // A gas tile tapped early in the first tick: once page 53 is built, at most the request
        // written before goes out of the list's pass, then page 53's own tick, and its "Sichtbar"
        // tile shows the regulator's flag from that tick's "gs 3".
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        form->AktuelleSeite = 52;
        form->FrameAnzeigen(52);
        QVERIFY(FrameZAVGasartKonfigurieren);
        QVERIFY(!FrameZAVGasartKonfigurierenWerte);
        regler->sim.setVerzoegerungMs(100);

        bool getippt = false;
        QStringList nachAufbau;  // what the regulator received once page 53 was built
        int sichtbarNach = -1;   // requests after the build before the tile showed its flag
        ZAVTest::Beobachter b(regler->sim, &ZavSimulator::anfrageEmpfangen, [&](const QString& z) {
            if (FrameZAVGasartKonfigurierenWerte) {
                if (sichtbarNach < 0 && !FrameZAVGasartKonfigurierenWerte->PanelSichtbar->Symbol().isEmpty())
                    sichtbarNach = int(nachAufbau.size());
                nachAufbau.append(z);
            } else if (z == QLatin1String("gn 5") && !getippt) {
                getippt = true;
                QTimer::singleShot(50, form.get(), [this] {
                    form->TimerDoppelklick.stop();
                    form->BefehlAusfuehren(200); // the tile of slot 3
                });
            }
        });
        form->ZAVAbfrage->setIntervall(300);
        ZAVTest::PollPause.freigeben();
        QTRY_VERIFY_WITH_TIMEOUT(nachAufbau.size() >= 8, 30000);
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        QVERIFY(getippt);
        QCOMPARE(form->AktuelleSeite, 53);

        const QStringList seite53 = anmeldung() + QStringList{"gn 3", "gf 3", "gs 3", "gb 3"};
        // The one request of the list written before the build may still be taken after it.
        const int vorher = nachAufbau.first() == QLatin1String("pw ***") ? 0 : 1;
        QCOMPARE(nachAufbau.mid(vorher, seite53.size()), seite53);
        QCOMPARE(nachAufbau.at(vorher + seite53.size()), QStringLiteral("pw ***")); // page 53's next tick
        // The flag came with page 53's own "gs 3", before its "gb 3".
        QCOMPARE(sichtbarNach, vorher + 5);
        QVERIFY(!FrameZAVGasartKonfigurierenWerte->PanelSichtbar->Symbol().isEmpty());
        QVERIFY(form->ZAVWertBekannt({ZAVWort::Gs, 3}));
        regler->sim.setVerzoegerungMs(0);
        form->AlleSeitenFreigeben({});
    }

    void seitenwechselOhneSpeichern()
    {
        // The home page's store decision needs the whole tick: a tick dropped by a page change
        // stores nothing, and the change stays open for the next whole tick of the home page. The
        // poll goes on on the new page.
        regler->sim.zustand().einstellungen.regelungsart = 0;
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        form->AktuelleSeite = 34;
        form->FrameAnzeigen(34);
        ZAVBasisflussSchreiben(20);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        QVERIFY(form->ZAVAenderungenOffen);
        regler->leeren();
        regler->sim.setVerzoegerungMs(150);

        QStringList nachAufbau;
        ZAVTest::Beobachter b(regler->sim, &ZavSimulator::anfrageEmpfangen, [&](const QString& z) {
            if (FrameZAVDurchfluss)
                nachAufbau.append(z);
            else if (z == QLatin1String("foffs"))
                QTimer::singleShot(50, form.get(), [this] { form->SeiteWechseln(35); });
        });
        form->ZAVAbfrage->setIntervall(300);
        ZAVTest::PollPause.freigeben();
        form->TimerZAVDatenabfrageTimer();
        QTRY_VERIFY_WITH_TIMEOUT(nachAufbau.count("pw ***") >= 2, 20000);
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));

        QVERIFY2(!regler->anfragen.contains("ky"), qPrintable(regler->anfragen.join(", ")));
        QVERIFY(form->ZAVAenderungenOffen);
        QVERIFY(regler->sim.zustand().aenderungenUngespeichert);
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
        // Page 35's ticks followed at most the one request of the home tick written before the build.
        const int vorher = nachAufbau.first() == QLatin1String("pw ***") ? 0 : 1;
        QCOMPARE(nachAufbau.mid(vorher, 3), (anmeldung() + QStringList{"fmax"}));
        QCOMPARE(form->ZAVAbfrage->intervall(), 300);

        // Back home, the next whole tick stores.
        regler->sim.setVerzoegerungMs(0);
        form->AktuelleSeite = 34;
        form->FrameAnzeigen(34);
        QCOMPARE(takt(), anmeldung() + home() + QStringList{"ky"});
        QVERIFY(!form->ZAVAenderungenOffen);
        form->AlleSeitenFreigeben({});
    }

    // ---- a link lost inside a tick ----

    void verbindungVerlorenImTakt()
    {
        // The connect leaves no copy whose late answer could end the tick's first request.
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 2));
        form->AktuelleSeite = 35;
        // The copies and the give-up are the case: the real time-out.
        ohneKopien.reset();
        regler->sim.setStumm(true);

        QCOMPARE(takt(), (QStringList{"pw ***", "pw ***", "pw ***", "pw ***"}));
        QCOMPARE(form->ZAVVerbindungsart, 0);
        // No pass follows on the ended link.
        QVERIFY(!form->ZAVAbfrage->laeuft());
        QTest::qWait(800);
        QVERIFY(regler->anfragen.isEmpty());
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(ZAVTest::HinweisText(form.get()), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineAntwort"));
    }
};

QTEST_MAIN(TestZAVPolling)
#include "tst_zavpolling.moc"
