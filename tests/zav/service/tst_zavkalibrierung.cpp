#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include "app/Navigation.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZAVTestRegler.h"
#include "zav/service/ZAV_Kalibrierung.h"

using namespace ZAVTest;

// Scripted runs of the calibration page against the regulator simulator over a pseudo-terminal:
// the real main form, page 61, the poll and the procedures on a time table scaled to 1/100 (the
// time-outs to 1/20, so that they never race the steps they guard). The requests of the
// procedures are checked in order; the poll's queries in between are left out.
//
// The scaled settling time is too short for the poll to refill the 15-reply flow average, so the
// fixture fills it with the regulator's flow when a set point is acknowledged, as 9 s of polling
// would; the poll then keeps reading that same flow.
class TestZAVKalibrierung : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<Regler> regler;
    QTemporaryDir ablage;
    QStringList geoeffnet;
    QMetaObject::Connection ringFuellen;
    // The cases compare the requests on the wire: a reply late on a loaded machine must bring no
    // resent copy. A case about the link's give-up takes the real time-out back where it needs it.
    std::optional<OhneKopien> ohneKopien;

    TFrameZAVKalibrierung* seite() const { return FrameZAVKalibrierung.data(); }
    TZAVKalibrierablauf* ablauf() const { return seite() ? seite()->Ablauf() : nullptr; }
    ZavSimZustand& sim() { return regler->sim.zustand(); }

    static ZAVKalibrierZeiten Testzeiten()
    {
        ZAVKalibrierZeiten z = ZAVKalibrierZeiten().Skaliert(0.01);
        // The time-outs of the calibration's steps keep their real length: a run the regulator
        // answers never waits for them, and on a machine with eight busy loops a core a tenth
        // (600 ms, and the restart's 200 ms beyond its wait) ran out before replies on their way.
        // The set point's echo waits a tenth: the runs without an echo end by it.
        const ZAVKalibrierZeiten echt;
        const ZAVKalibrierZeiten lang = ZAVKalibrierZeiten().Skaliert(0.1);
        z.StartTimeout = echt.StartTimeout;
        z.VorbereitungTimeout = echt.VorbereitungTimeout;
        z.MessTimeout = lang.MessTimeout;
        z.WiederholungTimeout = echt.WiederholungTimeout;
        z.LetzterPunktTimeout = echt.LetzterPunktTimeout;
        z.NeustartTimeout = echt.NeustartTimeout;
        z.PruefenTimeout = echt.PruefenTimeout;
        z.Justage1Timeout = lang.Justage1Timeout;
        z.Justage2Timeout = lang.Justage2Timeout;
        z.Justage3Timeout = lang.Justage3Timeout;
        z.JustageEndeTimeout = lang.JustageEndeTimeout;
        // The simulator drops its TCP link at "reset" from this same event loop: on a loaded machine
        // the waits for the restart keep room for that, in the order of the real times.
        z.NeustartWarten = lang.NeustartWarten;
        z.TimeoutNeustartSperre = lang.TimeoutNeustartSperre;
        // Distinct, so a test sees which one the regulator's start line chose.
        z.JustageAutoTimeout = 240;
        z.JustageSchnellAutoTimeout = 660;
        z.JustageSchnellTimeout = 180;
        return z;
    }

    // The procedures' own requests, in order.
    QStringList ablaufAnfragen() const
    {
        static const QRegularExpression muster(QStringLiteral(
            "^(rlyoff \\d|gf 9 \\d+|ga 9|sf 0 \\d+|reset|kdt \\d{8}|kx|akalib.*|fkalib.*)$"));
        QStringList l;
        for (const QString& a : regler->anfragen)
            if (muster.match(a).hasMatch())
                l.append(a);
        return l;
    }

    QStringList sollwertAnfragen() const
    {
        return ablaufAnfragen().filter(QRegularExpression(QStringLiteral("^sf 0 ")));
    }

    // The adjustment's own time-outs at their real lengths (90 s and more): only a loss can end it.
    static void JustageZeitlimitsEcht()
    {
        const ZAVKalibrierZeiten echt;
        ZAVKalibrierZeiten& z = ZAVKalibrierZeitenAktuell();
        z.Justage3Timeout = echt.Justage3Timeout;
        z.JustageAutoTimeout = echt.JustageAutoTimeout;
        z.JustageSchnellAutoTimeout = echt.JustageSchnellAutoTimeout;
        z.JustageSchnellTimeout = echt.JustageSchnellTimeout;
    }

    void seiteOeffnen()
    {
        form->AktuelleSeite = 43;
        form->SeiteWechseln(61);
        QTRY_VERIFY(seite());
        QTRY_VERIFY(!form->TimerMenu.isActive());
        if (form->ZAVVerbindungsart != 0)
            ZAVTest::PollPause.freigeben();
    }

    void tippen(TKachel* k)
    {
        QVERIFY(k);
        QVERIFY(k->Freigegeben());
        QTest::mouseClick(k, Qt::LeftButton);
    }

    // Answers the notice as the user would (the dispatcher's double-click lock is not the test's).
    void antworten(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    bool navigationFrei() const
    {
        const TFrameNavigation* n = form->FrameNavigation;
        return n->PanelHome->Freigegeben() && n->PanelZurueck->Freigegeben() && n->BeendenFreigegeben();
    }

    void flussSetzen(int sollwert, QList<int> werte) { sim().kalibrierFeinfluss[sollwert] = werte; }

    void genaueFluesse()
    {
        for (int s : ZAVKalibriersollwerte)
            flussSetzen(s, {s});
    }

    // Waits for the end of a calibration run: its result question or its error notice, with every
    // request of its last step through (the set point after a time-out comes after its notice).
    void laufAbwarten()
    {
        QTRY_VERIFY_WITH_TIMEOUT(ablauf() && !ablauf()->KalibrierungAktiv && ablauf()->Kalibrierschritt == 0
                                     && HinweisSichtbar(form.get()) && !ablauf()->SchrittLaeuft(),
                                 60000);
    }

    // A simulator that drops its TCP link at "reset" does so from this same event loop; on a
    // machine loaded far beyond its cores that close can be seen more than a second later, so the
    // waits for the restart keep half their real length here (the close after them is a lost link).
    // Set before the page is opened; undone when the returned guard ends.
    [[nodiscard]] auto neustartZeitenFuerGetrennt()
    {
        const ZAVKalibrierZeiten halb = ZAVKalibrierZeiten().Skaliert(0.5);
        ZAVKalibrierZeiten& z = ZAVKalibrierZeitenAktuell();
        const ZAVKalibrierZeiten vorher = z;
        z.NeustartWarten = halb.NeustartWarten;
        z.TimeoutNeustartSperre = halb.TimeoutNeustartSperre;
        return qScopeGuard([vorher] { ZAVKalibrierZeitenAktuell() = vorher; });
    }

    // The same for an adjustment.
    void justageAbwarten()
    {
        QTRY_VERIFY_WITH_TIMEOUT(ablauf() && !ablauf()->JustageAktiv && HinweisSichtbar(form.get())
                                     && !ablauf()->SchrittLaeuft(),
                                 20000);
    }

    QString heute() const { return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")); }

    // Counts the events of one type a widget gets, and calls bei for each.
    class Ereigniszaehler : public QObject
    {
    public:
        Ereigniszaehler(QObject* ziel, QEvent::Type typ, std::function<void()> bei)
            : m_ziel(ziel)
            , m_typ(typ)
            , m_bei(std::move(bei))
        {
            ziel->installEventFilter(this);
        }
        ~Ereigniszaehler() override
        {
            if (m_ziel)
                m_ziel->removeEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (o == m_ziel && e->type() == m_typ)
                m_bei();
            return false;
        }

    private:
        QPointer<QObject> m_ziel;
        QEvent::Type m_typ;
        std::function<void()> m_bei;
    };

    // Runs pruefen once, while the program waits for the reply to the request anfrage: the run is
    // certainly under way then, however fast the scaled table lets it pass.
    struct WaehrendAnfrage
    {
        bool gelaufen = false;
        Beobachter beobachter;
        template <typename F>
        WaehrendAnfrage(ZavSimulator& sim, const QString& anfrage, F pruefen)
            : beobachter(sim, &ZavSimulator::anfrageEmpfangen, [this, anfrage, pruefen](const QString& a) {
                if (gelaufen || a != anfrage)
                    return;
                gelaufen = true;
                pruefen();
            })
        {
        }
    };

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ZAVKalibrierZeitenAktuell() = Testzeiten();
        form = FormErstellen();
        QVERIFY(form);
        QVERIFY(ablage.isValid());
        form->KalibrierprotokollOeffner = [this](const QString& datei) {
            geoeffnet.append(datei);
            return true;
        };
    }

    void cleanupTestCase()
    {
        form.reset();
        ZAVKalibrierZeitenAktuell() = ZAVKalibrierZeiten();
    }

    void init()
    {
        regler = std::make_unique<Regler>();
        regler->sim.setDrift(false);
        regler->sim.setNeustartDauerMs(5);
        sim().justageStartVerzoegerungMs = 0;
        sim().justageDauerMs = 0;
        form->Benutzerlevel = 2;
        form->KalibrierPfad = ablage.path() + QLatin1Char('/');
        geoeffnet.clear();
        ohneKopien.emplace(form.get());
        ringFuellen = connect(&regler->sim, &ZavSimulator::zeileGesendet, form.get(), [this](const QByteArray& z) {
            if (!z.startsWith("sf 0 "))
                return;
            const double fluss = regler->sim.feinfluss() / 100.0;
            for (double& w : form->ZAVIstflussRing)
                w = fluss;
            form->ZAVIstfluss = fluss;
        });
    }

    void cleanup()
    {
        disconnect(ringFuellen);
        // A case that left a request unanswered does not hold the disconnect for a minute.
        ohneKopien.reset();
        Trennen(form.get());
        form->AlleSeitenFreigeben({});
        form->FrameNavigation->HomeFreigeben(true);
        form->FrameNavigation->ZurueckFreigeben(true);
        form->FrameNavigation->BeendenFreigeben(true);
        QTRY_VERIFY(!FrameZAVKalibrierung);
        regler.reset();
    }

    // All five points in their bands: the adjustment date goes into the regulator, question 14
    // offers the protocol, which is written, named and opened.
    void allesImBand()
    {
        genaueFluesse();
        QVERIFY(Verbinden(form.get(), *regler, 1));
        seiteOeffnen();

        // Idle: no protocol yet, the procedures may start.
        QTRY_VERIFY(!seite()->PanelSpeichern->Freigegeben());
        QVERIFY(seite()->PanelStartKalibrierung->Freigegeben());
        QVERIFY(seite()->PanelJustage->Freigegeben());
        QVERIFY(seite()->PanelAblageordner->Freigegeben());
        QVERIFY(navigationFrei());

        // Running: the tiles and the navigation are locked, and the program cannot be closed.
        QStringList befunde;
        WaehrendAnfrage mitte(regler->sim, QStringLiteral("sf 0 1000"), [&] {
            TFrameZAVKalibrierung* s = seite();
            s->TimerKalibrierungAnzeigeTimer();
            const TFrameNavigation* n = form->FrameNavigation;
            const bool gesperrt[] = {!s->PanelStartKalibrierung->Freigegeben(), !s->PanelJustage->Freigegeben(),
                                     !s->PanelAblageordner->Freigegeben(), !s->PanelSpeichern->Freigegeben(),
                                     !n->PanelHome->Freigegeben(), !n->PanelZurueck->Freigegeben(),
                                     !n->BeendenFreigegeben(), !form->FormCloseQuery()};
            for (int i = 0; i < int(std::size(gesperrt)); ++i)
                if (!gesperrt[i])
                    befunde << QStringLiteral("not locked: %1").arg(i);
            form->PanelHinweis->hide();
            form->FormKeyPress(27); // Escape would be Home
            if (form->TimerMenu.isActive() || form->AktuelleSeite != 61)
                befunde << QStringLiteral("Escape left the page");
        });
        tippen(seite()->PanelStartKalibrierung);

        laufAbwarten();
        QVERIFY(mitte.gelaufen);
        QCOMPARE(befunde, QStringList());
        QCOMPARE(form->AktuelleSeite, 61);
        QCOMPARE(form->Hinweisfrage, 14);
        QCOMPARE(HinweisText(form.get()), Texte("LabelKalibriervorgangBeendet") + QLatin1Char('\n')
                                              + Texte("LabelProtokollErstellenFrage"));
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "sf 0 500", "sf 0 1000",
                                                "sf 0 2000", "sf 0 3000", "reset", "kdt " + heute(), "kx"}));
        QCOMPARE(ablauf()->Kalibrierergebnis, QStringLiteral("Ok"));
        const QStringList erwartet = {"2,0", "5,0", "10,0", "20,0", "30,0"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(seite()->LabelWert[i]->text(), erwartet.at(i));
        QCOMPARE(sim().einstellungen.justagedatum, heute().toInt());
        QTRY_VERIFY(navigationFrei());
        QTRY_VERIFY(seite()->PanelSpeichern->Freigegeben());

        // Ja: the protocol is written, question 15 opens it.
        antworten(250);
        const QString pfad = seite()->ProtokollPfad();
        QVERIFY(QFileInfo::exists(pfad));
        QVERIFY(QRegularExpression(QStringLiteral("^Recalibration_ZAV_2_Net_34567_\\d{8}_\\d{6}\\.pdf$"))
                    .match(QFileInfo(pfad).fileName())
                    .hasMatch());
        QCOMPARE(form->Hinweisfrage, 15);
        QCOMPARE(seite()->LabelStatusmeldung->text(), Texte("LabelDokumentGespeichert"));
        antworten(250);
        QCOMPARE(geoeffnet, QStringList{QFileInfo(pfad).absoluteFilePath()});
        QVERIFY(form->PanelHinweis->isHidden());
    }

    // A regulator that acknowledges the relay request with its bare keyword (its reply may have
    // any number of words): the run goes through, the request goes out once, the link stays.
    void rlyoffOhneWert_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("pty") << 1;
        QTest::newRow("tcp") << 2;
    }
    void rlyoffOhneWert()
    {
        QFETCH(int, modus);
        genaueFluesse();
        sim().rlyoffNurWort = true;
        QStringList antworten;
        Beobachter b(regler->sim, &ZavSimulator::zeileGesendet, [&](const QByteArray& z) {
            if (z.startsWith("rlyoff"))
                antworten.append(QString::fromLatin1(z));
        });
        QVERIFY(Verbinden(form.get(), *regler, modus));
        seiteOeffnen();
        tippen(seite()->PanelStartKalibrierung);
        laufAbwarten();
        QCOMPARE(antworten, QStringList{"rlyoff"});
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "sf 0 500", "sf 0 1000",
                                                "sf 0 2000", "sf 0 3000", "reset", "kdt " + heute(), "kx"}));
        QCOMPARE(form->Hinweisfrage, 14);
        QCOMPARE(ablauf()->Kalibrierergebnis, QStringLiteral("Ok"));
        QCOMPARE(form->ZAVVerbindungsart, modus);
    }

    // The first point: outside 1..3 l/min it is measured again, at most three times in all; the
    // third value is taken whatever it is and the band test decides.
    void ersterPunkt_data()
    {
        QTest::addColumn<QList<int>>("fluesse");
        QTest::addColumn<int>("messungen");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<bool>("ok");
        QTest::newRow("1.0 at once") << QList<int>{100} << 1 << "1,0" << true;
        QTest::newRow("0.99 then 2.0") << QList<int>{99, 200} << 2 << "2,0" << true;
        QTest::newRow("3.01 then 3.0") << QList<int>{301, 300} << 2 << "3,0" << true;
        QTest::newRow("0.99 three times") << QList<int>{99, 99, 99, 200} << 3 << "1,0" << false;
        QTest::newRow("third out of band taken") << QList<int>{99, 350, 410, 200} << 3 << "4,1" << false;
    }

    void ersterPunkt()
    {
        QFETCH(QList<int>, fluesse);
        QFETCH(int, messungen);
        QFETCH(QString, wert);
        QFETCH(bool, ok);
        genaueFluesse();
        flussSetzen(200, fluesse);
        QVERIFY(Verbinden(form.get(), *regler, 1));
        seiteOeffnen();
        seite()->KalibrierungStarten();
        laufAbwarten();

        QStringList soll;
        for (int i = 0; i < messungen; ++i)
            soll.append(QStringLiteral("sf 0 200"));
        soll << "sf 0 500" << "sf 0 1000" << "sf 0 2000" << "sf 0 3000";
        QCOMPARE(sollwertAnfragen(), soll);
        QCOMPARE(seite()->LabelWert[0]->text(), wert);
        QCOMPARE(form->Hinweisfrage, ok ? 14 : 16);
    }

    // Each point is measured a whole settling time after its set point was acknowledged, never
    // sooner: the settling time counts from the end of the step, and the procedure's and the page's
    // timers are precise (a coarse timer ends a 9 s settling time up to 450 ms early). The settling
    // time is scaled up here so that 5 % of it would show. A regulator that answers late makes every
    // step later by its delay, and ticks that come meanwhile send nothing twice.
    void einschwingzeitGanz_data()
    {
        QTest::addColumn<int>("verzoegerung");
        QTest::newRow("replies at once") << 0;
        QTest::newRow("replies 60 ms late") << 60;
    }

    void einschwingzeitGanz()
    {
        QFETCH(int, verzoegerung);
        genaueFluesse();
        const int einschwingen = 400;
        ZAVKalibrierZeiten z = Testzeiten();
        z.MessTakt = einschwingen;
        QVERIFY(Verbinden(form.get(), *regler, 1));
        regler->sim.setVerzoegerungMs(verzoegerung);
        ZAVKalibrierZeitenAktuell() = z;
        seiteOeffnen();
        ZAVKalibrierZeitenAktuell() = Testzeiten();
        for (const QTimer* t : {&ablauf()->TimerKalibrierung, &ablauf()->TimerKalibrierungTimeOut,
                                &ablauf()->TimerResetWarten, &seite()->TimerKalibrierungAnzeige,
                                &seite()->TimerSpeichern})
            QCOMPARE(t->timerType(), Qt::PreciseTimer);
        seite()->KalibrierungStarten();
        laufAbwarten();
        QCOMPARE(form->Hinweisfrage, 14);
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "sf 0 500", "sf 0 1000",
                                                "sf 0 2000", "sf 0 3000", "reset", "kdt " + heute(), "kx"}));

        QList<qint64> sollwertZeiten;
        for (int i = 0; i < regler->anfragen.size(); ++i)
            if (regler->anfragen.at(i).startsWith(QLatin1String("sf 0 ")))
                sollwertZeiten.append(regler->zeiten.at(i));
        QCOMPARE(sollwertZeiten.size(), 5);
        // The next set point goes out in the tick that measures the one before, a settling time
        // after its echo came back (1 ms for the clock's truncation; load only makes it later).
        for (int i = 1; i < sollwertZeiten.size(); ++i) {
            const qint64 abstand = sollwertZeiten.at(i) - sollwertZeiten.at(i - 1);
            QVERIFY2(abstand >= einschwingen + verzoegerung - 1,
                     qPrintable(QStringLiteral("point %1: %2 ms").arg(i).arg(abstand)));
        }
    }

    // A time-out that comes due while a step's requests are still unanswered waits for them; the
    // step, once answered, sets the next time-out, and the one that came due is void: the run ends
    // with its result, not with a restart.
    void zeitlimitImSchritt()
    {
        genaueFluesse();
        // From the restart on the regulator answers 150 ms late: step 14's four requests take
        // 600 ms at least, its time-out is 350 ms, and the poll's open request delays the step
        // by 150 ms at most.
        const int verzoegerung = 150;
        ZAVKalibrierZeiten z = Testzeiten();
        z.PruefenTimeout = 350;
        QVERIFY(Verbinden(form.get(), *regler, 1));
        ZAVKalibrierZeitenAktuell() = z;
        seiteOeffnen();
        ZAVKalibrierZeitenAktuell() = Testzeiten();
        Beobachter langsam(regler->sim, &ZavSimulator::anfrageEmpfangen, [&](const QString& a) {
            if (a == QLatin1String("reset"))
                regler->sim.setVerzoegerungMs(verzoegerung);
        });
        int imSchritt14 = 0;
        const QMetaObject::Connection zaehlen =
            connect(&ablauf()->TimerKalibrierungTimeOut, &QTimer::timeout, seite(), [&] {
                if (ablauf()->Kalibrierschritt == 14 && ablauf()->SchrittLaeuft())
                    ++imSchritt14;
            });
        const auto ende = qScopeGuard([&] { disconnect(zaehlen); });
        seite()->KalibrierungStarten();
        laufAbwarten();
        QCOMPARE(imSchritt14, 1);
        QCOMPARE(form->Hinweisfrage, 14);
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "sf 0 500", "sf 0 1000",
                                                "sf 0 2000", "sf 0 3000", "reset", "kdt " + heute(), "kx"}));
        QTRY_VERIFY(navigationFrei());
    }

    // Step 10 finds a poll pass still under way (a slow regulator): the restart waits for its end,
    // so none of its queries goes to the restarting regulator; after "reset" comes step 12's login.
    // The test starts that pass itself, just as step 9 pauses the poll.
    void neustartNachAbfrage()
    {
        genaueFluesse();
        QVERIFY(Verbinden(form.get(), *regler, 1));
        seiteOeffnen();
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        QTRY_VERIFY(form->ZAVAnfragen->ruhig());
        bool durchgang = false;
        const QMetaObject::Connection schritt9 =
            connect(ablauf(), &TZAVKalibrierablauf::anzeigeGeaendert, seite(), [&] {
                if (durchgang || ablauf()->Kalibrierschritt != 10 || !form->ZAVAnfragen->ruhig())
                    return;
                durchgang = true;
                // Nine queries of 20 ms each: step 10 comes 10 ms later.
                regler->sim.setVerzoegerungMs(20);
                // A pass that began just before the run's pause.
                const Anfragesteuerung::Durchgang pass(form->ZAVAnfragen);
                form->ZAVSeiteAbfragen(form->AktuelleSeite);
            });
        const auto ende = qScopeGuard([&] { disconnect(schritt9); });
        seite()->KalibrierungStarten();
        laufAbwarten();
        QVERIFY(durchgang);
        QCOMPARE(form->Hinweisfrage, 14);
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "sf 0 500", "sf 0 1000",
                                                "sf 0 2000", "sf 0 3000", "reset", "kdt " + heute(), "kx"}));
        const int reset = int(regler->anfragen.indexOf(QStringLiteral("reset")));
        QCOMPARE(regler->anfragen.mid(reset - 2, 4),
                 (QStringList{"ii 1", "iv 2", "reset", "pw ***"}));
    }

    // The band at 30 l/min: its bounds count as within.
    void band30_data()
    {
        QTest::addColumn<int>("fluss");
        QTest::addColumn<bool>("ok");
        QTest::newRow("29.0") << 2900 << true;
        QTest::newRow("31.0") << 3100 << true;
        QTest::newRow("28.9") << 2890 << false;
        QTest::newRow("31.1") << 3110 << false;
    }

    void band30()
    {
        QFETCH(int, fluss);
        QFETCH(bool, ok);
        genaueFluesse();
        flussSetzen(3000, {fluss});
        QVERIFY(Verbinden(form.get(), *regler, 1));
        seiteOeffnen();
        seite()->KalibrierungStarten();
        laufAbwarten();

        QCOMPARE(ablauf()->Kalibrierergebnis, ok ? QStringLiteral("Ok") : QStringLiteral("Error"));
        QStringList soll = {"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "sf 0 500", "sf 0 1000", "sf 0 2000",
                            "sf 0 3000", "reset"};
        if (ok) {
            soll << "kdt " + heute() << "kx";
            QCOMPARE(form->Hinweisfrage, 14);
        } else {
            // No adjustment date for failed values; the adjustment is offered instead.
            QCOMPARE(form->Hinweisfrage, 16);
            QCOMPARE(HinweisText(form.get()), Texte("LabelFehlerKalibrierwerte") + QLatin1Char('\n')
                                                  + Texte("LabelJustageDurchfuehrenFrage"));
        }
        QCOMPARE(ablaufAnfragen(), soll);

        // A failed run can still be saved; the protocol says "Error".
        QTRY_VERIFY(seite()->PanelSpeichern->Freigegeben());
        form->PanelHinweis->hide();
        tippen(seite()->PanelSpeichern);
        QVERIFY(QFileInfo::exists(seite()->ProtokollPfad()));
    }

    // A regulator that never echoes the set point: the time-out restarts it, says "Fehler
    // Kalibrierablauf", takes the set point back, and the run is over with the navigation free.
    void keinEcho()
    {
        sim().sollwertUebernehmen = false;
        QVERIFY(Verbinden(form.get(), *regler, 1));
        seiteOeffnen();
        seite()->KalibrierungStarten();
        QTRY_VERIFY(!form->FrameNavigation->PanelHome->Freigegeben());
        laufAbwarten();

        QCOMPARE(form->Hinweisfrage, 0);
        QCOMPARE(HinweisText(form.get()), Texte("LabelFehlerKalibrierablauf"));
        QVERIFY(form->FrameHinweis->OKSichtbar());
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "reset", "sf 0 0"}));
        QVERIFY(!ablauf()->KalibrierungAktiv);
        QVERIFY(navigationFrei());
        QVERIFY(form->FormCloseQuery());
        QTRY_VERIFY(seite()->PanelStartKalibrierung->Freigegeben());
        QCOMPARE(seite()->LabelStatusmeldung->text(), Texte("LabelFehlerKalibrierablauf"));
        QVERIFY(!ablauf()->TimerKalibrierung.isActive());
    }

    // The regulator's restart after that time-out is a pause of the request queue, not of the
    // program: the window goes on painting and its timers fire, the notice says what it waits for,
    // the tiles and the navigation stay locked, and nothing reaches the regulator until the pause is
    // over. The regulator is deaf for half of it; the set point 0 after it is answered.
    void neustartPause()
    {
        sim().sollwertUebernehmen = false;
        const int pause = 600;
        regler->sim.setNeustartDauerMs(pause / 2);
        QVERIFY(Verbinden(form.get(), *regler, 1));
        ZAVKalibrierZeitenAktuell().TimeoutNeustartSperre = pause;
        seiteOeffnen();
        ZAVKalibrierZeitenAktuell() = Testzeiten();

        int stichproben = 0;
        int gemalt = 0;
        QStringList befunde;
        QTimer stichprobe;
        stichprobe.setInterval(5);
        connect(&stichprobe, &QTimer::timeout, this, [&] {
            if (!ablauf() || !ablauf()->NeustartPause())
                return;
            if (++stichproben == 1) {
                // Taps are taken meanwhile: Home is refused (locked), a data tile acts at once.
                form->TimerDoppelklick.stop();
                QTest::mouseClick(form->FrameNavigation->PanelHome, Qt::LeftButton);
                form->TimerDoppelklick.stop();
                form->Eingabekontext = 0;
                QTest::mouseClick(seite()->PanelKundenDaten, Qt::LeftButton);
                if (form->Eingabekontext != 26 || form->PanelTexteingabe->isHidden())
                    befunde << QStringLiteral("data tile did not act");
                form->TimerDoppelklick.stop();
                form->BefehlAusfuehren(249);
            }
            const QString text = HinweisText(form.get());
            if (!HinweisSichtbar(form.get()) || form->FrameHinweis->OKSichtbar()
                || text != Texte("LabelFehlerKalibrierablauf") + QLatin1Char('\n') + Texte("LabelBitteWarten"))
                befunde << QStringLiteral("notice: ") + text;
            // The page's own display timer runs as well: had it freed the tiles, they would show so.
            if (seite()->PanelStartKalibrierung->Freigegeben() || seite()->PanelJustage->Freigegeben())
                befunde << QStringLiteral("tiles free");
            if (navigationFrei())
                befunde << QStringLiteral("navigation free");
        });
        stichprobe.start();
        const Ereigniszaehler malen(form->FrameHinweis->LabelHinweis, QEvent::Paint, [&] {
            if (ablauf() && ablauf()->NeustartPause())
                ++gemalt;
        });

        seite()->KalibrierungStarten();
        laufAbwarten();
        stichprobe.stop();

        QVERIFY2(stichproben >= 2, qPrintable(QString::number(stichproben)));
        QVERIFY(gemalt >= 1);
        QCOMPARE(form->AktuelleSeite, 61);
        QVERIFY(!form->SeitenwechselAnstehend());
        befunde.removeDuplicates();
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QStringLiteral("; "))));
        QCOMPARE(HinweisText(form.get()), Texte("LabelFehlerKalibrierablauf"));
        QVERIFY(form->FrameHinweis->OKSichtbar());
        QVERIFY(navigationFrei());
        // The set point 0 went out once: the regulator was back and answered it.
        QCOMPARE(form->ZAVVerbindungsart, 1);
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "reset", "sf 0 0"}));

        // Held, not dropped: whatever comes after "reset" reaches the regulator once the pause is
        // over (a generous bound: the reset itself may be read late on a loaded machine).
        const int reset = int(regler->anfragen.indexOf(QStringLiteral("reset")));
        QVERIFY(reset >= 0 && reset + 1 < regler->anfragen.size());
        const qint64 abstand = regler->zeiten.at(reset + 1) - regler->zeiten.at(reset);
        QVERIFY2(abstand >= pause * 3 / 4, qPrintable(QStringLiteral("%1 ms").arg(abstand)));
    }

    // The regulator's restart over TCP, by one that drops its link as it restarts and by one that
    // keeps it, beside the serial line: a good and a failed run end alike on all three (values,
    // question, protocol), on page 61 with the link up. A dropped link is connected again once the
    // wait is over, and only then.
    void neustartTransporte_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("haelt");
        QTest::addColumn<bool>("gut");
        for (const bool gut : {true, false}) {
            const char* lauf = gut ? "good run" : "failed run";
            QTest::addRow("serial, %s", lauf) << 1 << true << gut;
            QTest::addRow("tcp, dropped on reset, %s", lauf) << 2 << false << gut;
            QTest::addRow("tcp, kept on reset, %s", lauf) << 2 << true << gut;
        }
    }

    void neustartTransporte()
    {
        QFETCH(int, modus);
        QFETCH(bool, haelt);
        QFETCH(bool, gut);
        genaueFluesse();
        sim().sollwertUebernehmen = gut;
        regler->sim.setTcpBeiNeustartHalten(haelt);
        std::optional<decltype(neustartZeitenFuerGetrennt())> zeiten;
        if (modus == 2 && !haelt)
            zeiten.emplace(neustartZeitenFuerGetrennt());
        QVERIFY(Verbinden(form.get(), *regler, modus));
        seiteOeffnen();
        int neueVerbindungen = 0;
        bool nachDemWarten = false;
        Beobachter neu(regler->sim, &ZavSimulator::tcpClientGeaendert, [&](bool verbunden) {
            if (!verbunden)
                return;
            ++neueVerbindungen;
            nachDemWarten = ablauf() && ablauf()->Kalibrierschritt == 11 && !ablauf()->TimerResetWarten.isActive();
        });
        seite()->KalibrierungStarten();
        laufAbwarten();

        QCOMPARE(form->AktuelleSeite, 61);
        QCOMPARE(form->ZAVVerbindungsart, modus);
        QVERIFY(form->ZAVAnfragen->verbunden());
        QVERIFY(navigationFrei());
        const bool getrennt = modus == 2 && !haelt;
        QCOMPARE(neueVerbindungen, getrennt ? 1 : 0);
        // A good run connects once its wait for the restart is over (still in its step 11).
        if (getrennt && gut)
            QVERIFY(nachDemWarten);
        if (!gut) {
            QCOMPARE(form->Hinweisfrage, 0);
            QCOMPARE(HinweisText(form.get()), Texte("LabelFehlerKalibrierablauf"));
            QVERIFY(form->FrameHinweis->OKSichtbar());
            QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "reset", "sf 0 0"}));
            QTRY_VERIFY(seite()->PanelStartKalibrierung->Freigegeben());
            return;
        }
        QCOMPARE(form->Hinweisfrage, 14);
        QCOMPARE(HinweisText(form.get()), Texte("LabelKalibriervorgangBeendet") + QLatin1Char('\n')
                                              + Texte("LabelProtokollErstellenFrage"));
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "sf 0 500", "sf 0 1000",
                                                "sf 0 2000", "sf 0 3000", "reset", "kdt " + heute(), "kx"}));
        const QStringList erwartet = {"2,0", "5,0", "10,0", "20,0", "30,0"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(seite()->LabelWert[i]->text(), erwartet.at(i));
        QCOMPARE(sim().einstellungen.justagedatum, heute().toInt());
        antworten(250);
        QVERIFY(QFileInfo::exists(seite()->ProtokollPfad()));
        QCOMPARE(form->Hinweisfrage, 15);
    }

    // After a failed run's restart the poll of page 61 goes on by itself, on every transport:
    // no tap is needed to bring the page back to life. The poll keeps a gap as it does at its real
    // pace, so that no pass of it is under way when the run's time-out restarts the regulator (its
    // end would start the next one).
    void abfrageNachFehlerlauf_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("haelt");
        QTest::newRow("serial") << 1 << true;
        QTest::newRow("tcp, dropped on reset") << 2 << false;
        QTest::newRow("tcp, kept on reset") << 2 << true;
    }

    void abfrageNachFehlerlauf()
    {
        QFETCH(int, modus);
        QFETCH(bool, haelt);
        sim().sollwertUebernehmen = false;
        regler->sim.setTcpBeiNeustartHalten(haelt);
        QVERIFY(Verbinden(form.get(), *regler, modus));
        ZAVKalibrierZeitenAktuell().Abfrage = 400;
        const auto zurueck = qScopeGuard([] { ZAVKalibrierZeitenAktuell() = Testzeiten(); });
        std::optional<decltype(neustartZeitenFuerGetrennt())> zeiten;
        if (modus == 2 && !haelt)
            zeiten.emplace(neustartZeitenFuerGetrennt());
        seiteOeffnen();
        seite()->KalibrierungStarten();
        laufAbwarten();
        QCOMPARE(HinweisText(form.get()), Texte("LabelFehlerKalibrierablauf"));
        regler->leeren();
        // Three passes of nine queries each: generous for a slow regulator on a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(regler->anfragen.count(QStringLiteral("ii 1")) >= 3, 30000);
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
        QCOMPARE(form->ZAVVerbindungsart, modus);
    }

    // A regulator that drops its TCP link as it restarts and does not take a new one: that, and
    // only that, is a lost link; the home page with its notice replaces page 61.
    void neustartOhneRueckkehr_data()
    {
        QTest::addColumn<bool>("gut");
        QTest::newRow("good run") << true;
        QTest::newRow("failed run") << false;
    }

    void neustartOhneRueckkehr()
    {
        QFETCH(bool, gut);
        genaueFluesse();
        sim().sollwertUebernehmen = gut;
        QVERIFY(Verbinden(form.get(), *regler, 2));
        seiteOeffnen();
        // It comes back on another port: the program's connect is refused.
        Beobachter weg(regler->sim, &ZavSimulator::anfrageEmpfangen, [this](const QString& a) {
            if (a == QLatin1String("reset"))
                regler->sim.starteTcp(0);
        });
        seite()->KalibrierungStarten();
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVVerbindungsart == 0, 30000);
        QTRY_VERIFY(!FrameZAVKalibrierung);
        QTRY_COMPARE(form->AktuelleSeite, 34);
        // The failed run's own notice stays until the home page is built.
        QTRY_VERIFY(!form->SeitenwechselAnstehend() && HinweisSichtbar(form.get()));
        QCOMPARE(HinweisText(form.get()),
                 Texte("LabelKommunikationsfehler") + QLatin1Char('\n') + Texte("LabelKeineVerbindung"));
        QTRY_VERIFY(form->FrameNavigation->BeendenFreigegeben());
        QVERIFY(form->FormCloseQuery());
        QStringList soll = {"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200"};
        if (gut)
            soll << "sf 0 500" << "sf 0 1000" << "sf 0 2000" << "sf 0 3000";
        soll << "reset";
        QCOMPARE(ablaufAnfragen(), soll);
        form->PanelHinweis->hide();
    }

    // The link goes mid-run: the home page replaces page 61, nothing more of the run is sent and the
    // program can be closed again.
    void verbindungVerloren()
    {
        genaueFluesse();
        QVERIFY(Verbinden(form.get(), *regler, 1));
        // The link gives up after four sends of 500 ms; the step's own time-out must not come first.
        ZAVKalibrierZeitenAktuell().MessTimeout = ZAVKalibrierZeiten().MessTimeout;
        seiteOeffnen();
        ZAVKalibrierZeitenAktuell() = Testzeiten();
        Beobachter stumm(regler->sim, &ZavSimulator::anfrageEmpfangen, [this](const QString& a) {
            if (a != QLatin1String("sf 0 1000"))
                return;
            regler->sim.setStumm(true);
            // The copies and the give-up are the case: the real time-out from the first copy on
            // (the change restarts the running wait).
            ohneKopien.reset();
        });
        seite()->KalibrierungStarten();
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVVerbindungsart == 0, 30000);
        QTRY_VERIFY(!FrameZAVKalibrierung);
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QTRY_VERIFY(form->FrameNavigation->BeendenFreigegeben());
        QVERIFY(form->FormCloseQuery());
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "sf 0 500", "sf 0 1000",
                                                "sf 0 1000", "sf 0 1000", "sf 0 1000"}));
        QTRY_VERIFY(HinweisSichtbar(form.get()));
        QVERIFY(HinweisText(form.get()).startsWith(Texte("LabelKommunikationsfehler")));
        form->PanelHinweis->hide();
    }

    // The link ends while a step waits for its reply, and page 61 stays: the run stops there, sends
    // nothing more and frees the navigation.
    void verbindungGetrennt()
    {
        genaueFluesse();
        QVERIFY(Verbinden(form.get(), *regler, 1));
        seiteOeffnen();
        Beobachter trennen(regler->sim, &ZavSimulator::anfrageEmpfangen, [this](const QString& a) {
            if (a != QLatin1String("sf 0 500"))
                return;
            regler->sim.setVerzoegerungMs(200);
            QTimer::singleShot(20, form.get(), [this] { form->ZAVVerbinden(0); });
        });
        seite()->KalibrierungStarten();
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVVerbindungsart == 0, 30000);
        QTRY_VERIFY(!ablauf()->KalibrierungAktiv);
        QVERIFY(seite());
        QCOMPARE(ablauf()->Kalibrierschritt, 0);
        QTRY_VERIFY(navigationFrei());
        QVERIFY(!ablauf()->TimerKalibrierung.isActive());
        QVERIFY(!ablauf()->TimerKalibrierungTimeOut.isActive());
        QCOMPARE(seite()->LabelStatusmeldung->text(), Texte("LabelFehlerKalibrierablauf"));
        // Ended by the check behind the step's request, not by the time-out (which would say so in a notice).
        QVERIFY(form->PanelHinweis->isHidden() || HinweisText(form.get()) != Texte("LabelFehlerKalibrierablauf"));
        QTest::qWait(50);
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "sf 0 500"}));
    }

    // Page 61 freed while a step waits (and the link stays): nothing more of the run reaches the
    // regulator, not even by its time-out.
    void seiteFreigegeben()
    {
        genaueFluesse();
        QVERIFY(Verbinden(form.get(), *regler, 1));
        ZAVKalibrierZeitenAktuell().MessTimeout = 100;
        seiteOeffnen();
        ZAVKalibrierZeitenAktuell() = Testzeiten();
        WaehrendAnfrage freigeben(regler->sim, QStringLiteral("sf 0 500"),
                                  [this] { form->SeiteFreigeben(QStringLiteral("FrameZAVKalibrierung")); });
        seite()->KalibrierungStarten();
        QTRY_VERIFY_WITH_TIMEOUT(freigeben.gelaufen, 30000);
        QTRY_VERIFY(!FrameZAVKalibrierung);
        QTest::qWait(400);
        QCOMPARE(form->ZAVVerbindungsart, 1);
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "gf 9 1000", "ga 9", "sf 0 200", "sf 0 500"}));
    }

    // The gauge follows the adjustment's wait: 30 at its start, 40 after 60 s, never above 85.
    void justageGauge_data()
    {
        QTest::addColumn<int>("takte");
        QTest::addColumn<int>("position");
        QTest::newRow("start") << 0 << 30;
        QTest::newRow("60 s") << 120 << 40;
        QTest::newRow("330 s") << 660 << 85;
    }

    void justageGauge()
    {
        QFETCH(int, takte);
        QFETCH(int, position);
        seiteOeffnen();
        TZAVKalibrierablauf* a = ablauf();
        a->JustageAnzeigeAktiv = true;
        a->Justageschritt = 4;
        a->JustageTakte = takte;
        a->JustageSchritt();
        QCOMPARE(a->Gaugeposition, position);
        QCOMPARE(seite()->GaugeKalibrierung->Progress(), position);
        QCOMPARE(a->JustageTakte, qMin(takte + 1, 660));
        a->JustageAnzeigeAktiv = false;
        a->Justageschritt = 0;
        a->TimerKalibrierung.stop();
    }

    // The adjustment: "fkalib" from firmware 1.4.0, "akalib" below; the regulator's result code
    // decides; success offers a calibration (question 13).
    void justage_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("anfragen");
        QTest::addColumn<bool>("erfolg");
        QTest::newRow("fkalib 200") << 9 << 200 << QStringList{"rlyoff 1", "fkalib 0 1", "fkalib 0"} << true;
        QTest::newRow("fkalib 205") << 9 << 205 << QStringList{"rlyoff 1", "fkalib 0 1", "fkalib 0"} << false;
        QTest::newRow("fkalib from 1.4.0") << 4 << 200 << QStringList{"rlyoff 1", "fkalib 0 1", "fkalib 0"} << true;
        QTest::newRow("akalib below 1.4.0") << 3 << 200 << QStringList{"akalib 0 1", "akalib 0"} << true;
        QTest::newRow("akalib 202") << 3 << 202 << QStringList{"akalib 0 1", "akalib 0"} << false;
    }

    void justage()
    {
        QFETCH(int, minor);
        QFETCH(int, code);
        QFETCH(QStringList, anfragen);
        QFETCH(bool, erfolg);
        genaueFluesse();
        regler->sim.setFirmware(1, minor, 0);
        sim().justageErgebnis = code;
        QVERIFY(Verbinden(form.get(), *regler, 1));
        seiteOeffnen();
        bool gesperrt = false;
        WaehrendAnfrage start(regler->sim, anfragen.at(anfragen.size() - 2), [&] {
            seite()->TimerKalibrierungAnzeigeTimer();
            gesperrt = ablauf()->JustageAktiv && ablauf()->JustageAnzeigeAktiv && !navigationFrei()
                       && !seite()->PanelJustage->Freigegeben() && !seite()->PanelStartKalibrierung->Freigegeben();
        });
        tippen(seite()->PanelJustage);
        justageAbwarten();
        QVERIFY(start.gelaufen);
        QVERIFY(gesperrt);

        QCOMPARE(ablaufAnfragen(), anfragen);
        if (erfolg) {
            QCOMPARE(form->Hinweisfrage, 13);
            QCOMPARE(HinweisText(form.get()), Texte("LabelJustageErfolgreichBeendet") + QLatin1Char('\n')
                                                  + Texte("LabelKalibrierungDurchfuehrenFrage"));
            // Ja starts the calibration.
            antworten(250);
            QCOMPARE(ablauf()->Kalibrierschritt, 1);
            laufAbwarten();
            QCOMPARE(form->Hinweisfrage, 14);
            QVERIFY(ablaufAnfragen().contains(QStringLiteral("sf 0 3000")));
        } else {
            QCOMPARE(form->Hinweisfrage, 0);
            QCOMPARE(HinweisText(form.get()), Texte("LabelJustageFehler"));
            QVERIFY(form->FrameHinweis->OKSichtbar());
        }
        QTRY_VERIFY(navigationFrei());
    }

    // The regulator's start line sets the time-out of its work; without its end line the time-out
    // ends the adjustment with the end command and "Justage Fehler".
    void justageTimeout_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("startzeile");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QStringList>("anfragen");
        const ZAVKalibrierZeiten z = Testzeiten();
        QTest::newRow("fkalib, Start Auto") << 9 << QByteArray("Start Auto Kalibrierung") << z.JustageSchnellAutoTimeout
                                            << QStringList{"rlyoff 1", "fkalib 0 1", "fkalib 0"};
        QTest::newRow("fkalib, Start Schnell") << 9 << QByteArray("Start Schnell Kalibrierung")
                                               << z.JustageSchnellTimeout
                                               << QStringList{"rlyoff 1", "fkalib 0 1", "fkalib 0"};
        QTest::newRow("akalib, Start Auto") << 3 << QByteArray("Start Auto Kalibrierung") << z.JustageAutoTimeout
                                            << QStringList{"akalib 0 1", "akalib 0"};
    }

    void justageTimeout()
    {
        QFETCH(int, minor);
        QFETCH(QByteArray, startzeile);
        QFETCH(int, timeout);
        QFETCH(QStringList, anfragen);
        regler->sim.setFirmware(1, minor, 0);
        sim().justageStartZeile = startzeile;
        sim().justageEndeMelden = false;
        QVERIFY(Verbinden(form.get(), *regler, 1));
        seiteOeffnen();
        // The time-outs step 4 runs under, seen on every pass of the event loop.
        QSet<int> gesehen;
        QTimer beobachter;
        beobachter.setInterval(0);
        connect(&beobachter, &QTimer::timeout, this, [&] {
            if (ablauf() && ablauf()->Justageschritt == 4 && ablauf()->TimerKalibrierungTimeOut.isActive())
                gesehen.insert(ablauf()->TimerKalibrierungTimeOut.interval());
        });
        beobachter.start();
        seite()->JustageStarten();
        justageAbwarten();
        beobachter.stop();
        const ZAVKalibrierZeiten z = Testzeiten();
        QVERIFY(gesehen.contains(timeout));
        for (int anderer : {z.JustageAutoTimeout, z.JustageSchnellAutoTimeout, z.JustageSchnellTimeout})
            QVERIFY(anderer == timeout || !gesehen.contains(anderer));
        QCOMPARE(HinweisText(form.get()), Texte("LabelJustageFehler"));
        QCOMPARE(ablaufAnfragen(), anfragen);
        QTRY_VERIFY(navigationFrei());
    }

    // Without a link nothing reaches the regulator, and that is reported as a failure.
    void justageOhneVerbindung()
    {
        seiteOeffnen();
        seite()->JustageStarten();
        QTRY_VERIFY_WITH_TIMEOUT(!ablauf()->JustageAktiv && ablauf()->Justageschritt == 0
                                     && HinweisSichtbar(form.get()),
                                 20000);
        QCOMPARE(form->Hinweisfrage, 0);
        QCOMPARE(HinweisText(form.get()), Texte("LabelJustageFehler"));
        QVERIFY(regler->anfragen.isEmpty());
    }

    // The link ends, or is replaced by a new one, while the adjustment waits for the regulator's
    // lines (step 4 sends nothing) and page 61 stays: the run stops at the next tick with "Justage
    // Fehler", sends no end command over a new link and frees the navigation. The time-outs are the
    // real ones, so only that check can end the run within the test's wait.
    void justageVerbindungWeg_data()
    {
        QTest::addColumn<bool>("neuVerbinden");
        QTest::newRow("link ended") << false;
        QTest::newRow("link replaced by a new one") << true;
    }

    void justageVerbindungWeg()
    {
        QFETCH(bool, neuVerbinden);
        sim().justageEndeMelden = false;
        QVERIFY(Verbinden(form.get(), *regler, 1));
        JustageZeitlimitsEcht();
        seiteOeffnen();
        ZAVKalibrierZeitenAktuell() = Testzeiten();
        seite()->JustageStarten();
        QTRY_COMPARE(ablauf()->Justageschritt, 4);
        QVERIFY(!navigationFrei());
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "fkalib 0 1"}));
        form->ZAVVerbinden(0);
        if (neuVerbinden)
            QVERIFY(Verbinden(form.get(), *regler, 1)); // also clears the record of requests
        QTRY_VERIFY(ablauf()->Justageschritt == 0 && !ablauf()->JustageAktiv);
        QVERIFY(seite());
        QVERIFY(!ablauf()->JustageAnzeigeAktiv);
        QCOMPARE(seite()->LabelStatusmeldung->text(), Texte("LabelJustageFehler"));
        QTRY_VERIFY(navigationFrei());
        QVERIFY(!ablauf()->TimerKalibrierung.isActive());
        QVERIFY(!ablauf()->TimerKalibrierungTimeOut.isActive());
        QTest::qWait(50);
        QVERIFY(form->Hinweisfrage != 13);
        QVERIFY(!HinweisText(form.get()).contains(Texte("LabelJustageErfolgreichBeendet")));
        QCOMPARE(ablaufAnfragen(), neuVerbinden ? QStringList() : (QStringList{"rlyoff 1", "fkalib 0 1"}));
        QCOMPARE(form->ZAVVerbindungsart, neuVerbinden ? 1 : 0);
    }

    // The regulator goes away while the adjustment waits for its lines, with no request on the
    // wire that could run into a time-out: the loss shows at once, also right after a tap, the
    // home page replaces page 61 and the end command never goes out. The adjustment's own
    // time-outs are the real ones (90 s and more), so only the loss can end it within the test.
    void justageReglerWeg_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("serial device gone") << 1;
        QTest::newRow("regulator closed its socket") << 2;
    }

    void justageReglerWeg()
    {
        QFETCH(int, modus);
        sim().justageEndeMelden = false;
        QVERIFY(Verbinden(form.get(), *regler, modus));
        JustageZeitlimitsEcht();
        seiteOeffnen();
        ZAVKalibrierZeitenAktuell() = Testzeiten();
        seite()->JustageStarten();
        QTRY_COMPARE(ablauf()->Justageschritt, 4);
        QVERIFY(!navigationFrei());
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "fkalib 0 1"}));
        form->TimerDoppelklick.start(60000); // a tap just before, its lock running throughout
        regler->sim.verbindungTrennen();

        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVVerbindungsart == 0, 10000);
        QTRY_VERIFY(!FrameZAVKalibrierung);
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QTRY_VERIFY(!form->SeitenwechselAnstehend());
        QVERIFY(HinweisSichtbar(form.get()));
        QCOMPARE(HinweisText(form.get()),
                 Texte("LabelKommunikationsfehler") + QLatin1Char('\n') + Texte("LabelKeineVerbindung"));
        QCOMPARE(form->FrameNavigation->LabelVerbindungsstatus->text(), Texte("LabelNichtVerbunden"));
        QTRY_VERIFY(form->FrameNavigation->BeendenFreigegeben());
        QVERIFY(form->FormCloseQuery());
        form->TimerDoppelklick.stop();
        form->TimerDoppelklick.setInterval(300);
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "fkalib 0 1"}));
        form->PanelHinweis->hide();
    }

    // The regulator falls silent during the adjustment's start request: the link gives up, the
    // home page replaces page 61, no success is reported and the program can be closed again.
    void justageVerbindungVerloren()
    {
        QVERIFY(Verbinden(form.get(), *regler, 1));
        // The link gives up after four sends of 500 ms; the step's own time-out must not come first.
        ZAVKalibrierZeitenAktuell().Justage2Timeout = ZAVKalibrierZeiten().Justage2Timeout;
        seiteOeffnen();
        ZAVKalibrierZeitenAktuell() = Testzeiten();
        Beobachter stumm(regler->sim, &ZavSimulator::anfrageEmpfangen, [this](const QString& a) {
            if (a != QLatin1String("fkalib 0 1"))
                return;
            regler->sim.setStumm(true);
            // The copies and the give-up are the case: the real time-out from the first copy on.
            ohneKopien.reset();
        });
        seite()->JustageStarten();
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVVerbindungsart == 0, 10000);
        QTRY_VERIFY(!FrameZAVKalibrierung);
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QTRY_VERIFY(form->FrameNavigation->BeendenFreigegeben());
        QVERIFY(form->FormCloseQuery());
        // The adjustment's own failure notice may be up first; the link's notice follows the page change.
        QTRY_VERIFY(HinweisSichtbar(form.get()) && HinweisText(form.get()).startsWith(Texte("LabelKommunikationsfehler")));
        QVERIFY(form->Hinweisfrage != 13);
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "fkalib 0 1", "fkalib 0 1", "fkalib 0 1", "fkalib 0 1"}));
        form->PanelHinweis->hide();
    }

    // The user disconnects while the adjustment waits for the reply to its start request: the
    // disconnect ends the link, the run stops at its next check with "Justage Fehler", sends
    // nothing more and frees the navigation.
    void justageGetrennt()
    {
        QVERIFY(Verbinden(form.get(), *regler, 1));
        // Only the check behind the start request may end the run within the test's wait.
        ZAVKalibrierZeitenAktuell().Justage2Timeout = ZAVKalibrierZeiten().Justage2Timeout;
        seiteOeffnen();
        ZAVKalibrierZeitenAktuell() = Testzeiten();
        bool getrennt = false;
        Beobachter trennen(regler->sim, &ZavSimulator::anfrageEmpfangen, [&](const QString& a) {
            if (a != QLatin1String("fkalib 0 1") || getrennt)
                return;
            getrennt = true;
            regler->sim.setVerzoegerungMs(200);
            QTimer::singleShot(20, form.get(), [this] { form->ZAVVerbinden(0); });
        });
        seite()->JustageStarten();
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVVerbindungsart == 0, 30000);
        QVERIFY(getrennt);
        QTRY_VERIFY(ablauf()->Justageschritt == 0 && !ablauf()->JustageAktiv);
        QVERIFY(seite());
        QCOMPARE(seite()->LabelStatusmeldung->text(), Texte("LabelJustageFehler"));
        QTRY_VERIFY(navigationFrei());
        QVERIFY(!ablauf()->TimerKalibrierung.isActive());
        QVERIFY(!ablauf()->TimerKalibrierungTimeOut.isActive());
        QTest::qWait(400);
        QCOMPARE(ablaufAnfragen(), (QStringList{"rlyoff 1", "fkalib 0 1"}));
        // The start request stayed open until the disconnect (the poll waits behind it): after it
        // comes the disconnect's log-out only, no further firmware query and no end command.
        const int start = int(regler->anfragen.indexOf(QStringLiteral("fkalib 0 1")));
        QCOMPARE(regler->anfragen.mid(start + 1), QStringList{QStringLiteral("pw ***")});
    }

    // The page as the user sees it, idle, mid-run and finished: its parts lie inside their tiles,
    // the pressure shows one decimal and "bar" also with imperial units. The pictures go to
    // <build>/screens.
    void bilder()
    {
        genaueFluesse();
        form->Metrisch = false;
        QVERIFY(Verbinden(form.get(), *regler, 1));
        seiteOeffnen();
        TFrameZAVKalibrierung* s = seite();
        QTRY_COMPARE(s->LabelEingangsdruckWert->text(), QStringLiteral("4,0"));
        QCOMPARE(s->LabelEingangsDruckEinheit->text(), QStringLiteral("bar"));
        QCOMPARE(s->size(), form->PanelMain->size());
        QCOMPARE(form->size(), QSize(800, 480));
        for (QWidget* w : std::initializer_list<QWidget*>{s->GaugeKalibrierung, s->LabelEingangsdruckWert,
                                                          s->LabelEingangsDruckEinheit, s->LabelStatusmeldung})
            QVERIFY2(s->PanelKalibrierablauf->rect().contains(w->geometry()), qPrintable(w->objectName()));
        for (int i = 0; i < 5; ++i) {
            QVERIFY(s->PanelKalibrierWerte->rect().contains(s->LabelWert[i]->geometry()));
            QVERIFY(s->PanelKalibrierWerte->rect().contains(s->LabelWertCaption[i]->geometry()));
        }
        QCOMPARE(s->PanelKundenDaten->x(), 0);

        const QString ordner = qEnvironmentVariable("KTS_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screens");
        QDir().mkpath(ordner);
        auto speichern = [&](const char* name) {
            QVERIFY(form->grab().save(ordner + QStringLiteral("/kalibrierung_") + QLatin1String(name) + ".png"));
        };
        speichern("leerlauf");

        int gauge = -1;
        QString caption, status;
        WaehrendAnfrage mitte(regler->sim, QStringLiteral("sf 0 3000"), [&] {
            s->TimerKalibrierungAnzeigeTimer();
            gauge = s->GaugeKalibrierung->Progress();
            caption = s->PanelKalibrierablauf->Beschriftung();
            status = s->LabelStatusmeldung->text();
            form->grab().save(ordner + QStringLiteral("/kalibrierung_lauf.png"));
        });
        tippen(s->PanelStartKalibrierung);
        laufAbwarten();
        QVERIFY(mitte.gelaufen);
        QCOMPARE(gauge, 64);
        QCOMPARE(caption, Texte("LabelKalibrierstatus"));
        QCOMPARE(status, Texte("LabelKalibriervorgangAktiv"));

        speichern("frage");
        antworten(251);
        QVERIFY(form->PanelHinweis->isHidden());
        QTRY_VERIFY(navigationFrei());
        QTRY_COMPARE(s->PanelKalibrierablauf->Beschriftung(), Texte("LabelStatus"));
        QTRY_VERIFY(s->PanelSpeichern->Freigegeben());
        QCOMPARE(s->LabelStatusmeldung->text(), Texte("LabelKalibriervorgangBeendet"));
        speichern("ende");
        form->Metrisch = true;
    }

    // Pressing a procedure's tile again while it runs does not restart it.
    void keinNeustartImLauf()
    {
        genaueFluesse();
        QVERIFY(Verbinden(form.get(), *regler, 1));
        seiteOeffnen();
        int schritt = -1;
        int timeout = -1;
        WaehrendAnfrage nochmal(regler->sim, QStringLiteral("sf 0 500"), [&] {
            seite()->KalibrierungStarten();
            schritt = ablauf()->Kalibrierschritt;
            timeout = ablauf()->TimerKalibrierungTimeOut.interval();
        });
        seite()->KalibrierungStarten();
        laufAbwarten();
        QVERIFY(nochmal.gelaufen);
        QCOMPARE(schritt, 5);
        QCOMPARE(timeout, Testzeiten().StartTimeout);
        QCOMPARE(form->Hinweisfrage, 14);
        QCOMPARE(sollwertAnfragen().count(QStringLiteral("sf 0 200")), 1);
    }
};

QTEST_MAIN(TestZAVKalibrierung)
#include "tst_zavkalibrierung.moc"
