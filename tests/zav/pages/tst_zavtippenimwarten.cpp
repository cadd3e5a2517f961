#include <QTemporaryDir>
#include <QtTest>

#include "PanelTestMain.h"
#include "app/IniDatei.h"
#include "app/SeiteSprache.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "app/Zahlformat.h"
#include "zav/pages/ZAVSpaeteAntworten.h"

using namespace SpaeteAntworten;

// A technician's taps while a request to a regulator that answers 450 ms late is open. Nothing
// waits for the regulator: a tap or key that lands there acts at once and once, on what is on
// screen; only the confirmed quit or language restart ends input. Every tap is timed from the
// request the simulator receives, 350 ms into the 450 ms until its reply.
class TestZAVTippenImWarten : public QObject
{
    Q_OBJECT

private:
    static constexpr int Verzoegerung = 450;
    static constexpr int Tippzeit = 350; // into the wait; past the 300 ms lock of the tap before

    ZAVPruefstand p;
    QList<QStringList> starts;

    std::function<bool()> offen()
    {
        return [this] { return p.offen(); };
    }

    // A tap at a point of the window, once the simulator receives a fitting request.
    std::shared_ptr<Ausloeser> tippenBei(std::function<bool(const QString&)> passt, QPoint punkt,
                                         std::function<void()> vorher = {})
    {
        TMainForm* f = p.f();
        return BeiAnfrage(p.sim.get(), passt, Tippzeit, offen(), [f, punkt, vorher] {
            if (vorher)
                vorher();
            TippenAn(f, punkt);
        });
    }

    // Linked over the transport of the row, on the home page, replies at once until the case
    // slows the regulator down.
    void aufbauen(bool seriell, int level = 3)
    {
        p.starten(seriell, level);
        SA_WEITER;
        starts.clear();
        p.f()->ProgrammStarter = [this](const QString& programm, const QStringList& argumente) {
            starts.append(QStringList{programm} + argumente);
            return true;
        };
        p.verbinden();
        SA_WEITER;
        p.seiteErreicht(ZAVHome);
    }

    // The page and its poll: a whole tick asks the page's list, nothing of the home page's.
    void pollDerSeite(const QStringList& fremd)
    {
        p.ticks(1);
        SA_WEITER;
        const int ab = int(p.anfragen.size());
        p.ticks(2);
        SA_WEITER;
        const QStringList tick = p.anfragen.mid(ab);
        for (const QString& z : fremd)
            QVERIFY2(!tick.contains(z), qPrintable(QStringLiteral("the poll asks \"%1\": ").arg(z)
                                                    + tick.join(QStringLiteral(", "))));
    }

    static void transporte()
    {
        QTest::addColumn<bool>("seriell");
    }

private slots:
    void initTestCase()
    {
        SprachdateienDesBuildsSetzen();
    }

    void cleanup() { p.beenden(); }

    // Settings (and the relay box, the regulator settings) opened, then Home or Zurück tapped or
    // Esc pressed while the page change waits for the firmware version: the input acts once, on
    // the page on screen, and cancels the change. The page asked for is never built; the screen
    // and the poll are those of the page the input leads to (Zurück goes back once). Home on the
    // home page is a tile out of use there: nothing happens and the page asked for comes.
    void seiteDannZurueck_data()
    {
        QTest::addColumn<bool>("seriell");
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("eingabe");
        for (bool seriell : {false, true}) {
            const char* t = seriell ? "pty" : "tcp";
            QTest::addRow("%s 43 Home", t) << seriell << 43 << "Home";
            QTest::addRow("%s 43 Zurueck", t) << seriell << 43 << "Zurueck";
            QTest::addRow("%s 43 Esc", t) << seriell << 43 << "Esc";
            QTest::addRow("%s 47 Home", t) << seriell << 47 << "Home";
            QTest::addRow("%s 50 Zurueck", t) << seriell << 50 << "Zurueck";
        }
    }

    void seiteDannZurueck()
    {
        QFETCH(bool, seriell);
        QFETCH(int, seite);
        QFETCH(QString, eingabe);
        aufbauen(seriell);
        SA_WEITER;
        const QList<Schritt> weg = ZAVWeg(seite);
        for (int i = 0; i + 1 < weg.size(); ++i) {
            p.tippenCode(weg[i].code);
            SA_WEITER;
            p.seiteErreicht(weg[i].ziel);
            SA_WEITER;
        }
        const int vorher = p.f()->AktuelleSeite;
        TMainForm* f = p.f();
        const QPoint punkt = Mitte(eingabe == QLatin1String("Zurueck") ? f->FrameNavigation->PanelZurueck
                                                                        : f->FrameNavigation->PanelHome);
        p.sim->setVerzoegerungMs(Verzoegerung);
        std::shared_ptr<Ausloeser> a;
        if (eingabe == QLatin1String("Esc"))
            a = BeiAnfrage(p.sim.get(), Genau(QStringLiteral("v")), Tippzeit, offen(),
                           [f] { QTest::keyClick(f, Qt::Key_Escape); });
        else
            a = tippenBei(Genau(QStringLiteral("v")), punkt);
        p.tippenCode(weg.last().code);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(a->ausgeloest, Frist);
        QVERIFY2(a->imWarten, "the tap did not land in a wait");
        // On the home page its Home tile is not in use: that tap does nothing, the change goes on.
        int ziel = ZAVHome;
        if (eingabe == QLatin1String("Zurueck"))
            ziel = vorher;
        else if (eingabe == QLatin1String("Home") && vorher == ZAVHome)
            ziel = seite;
        p.seiteErreicht(ziel);
        SA_WEITER;
        p.stimmig();
        SA_WEITER;
        // The tap has acted; which poll runs now does not depend on the delay, and slow home
        // ticks would only stretch the case.
        p.sim->setVerzoegerungMs(0);
        const QStringList home{QStringLiteral("iv 4"), QStringLiteral("on"), QStringLiteral("ga")};
        const int ab = int(p.anfragen.size());
        pollDerSeite(ziel == ZAVHome ? QStringList{} : home);
        SA_WEITER;
        p.seiteErreicht(ziel);
        SA_WEITER;
        p.stimmig();
        SA_WEITER;
        if (ziel != seite)
            QVERIFY2(!SeitenFrame(seite), "the page asked for was built after all");
        // On the home page its own poll runs.
        if (ziel == ZAVHome)
            QTRY_VERIFY_WITH_TIMEOUT(p.anfragen.mid(ab).contains(QStringLiteral("iv 4")), Frist);
    }

    // Settings, Beenden during the page's wait, Nein during the next: both act once. Beenden puts
    // the quit question up over the home page, the settings page is built under it and the
    // question stays; Nein closes it and the settings page shows (no black panel). Beenden and
    // Nein between waits do the same.
    void beendenNeinImWarten_data()
    {
        transporte();
        QTest::newRow("tcp") << false;
        QTest::newRow("pty") << true;
    }

    void beendenNeinImWarten()
    {
        QFETCH(bool, seriell);
        aufbauen(seriell);
        SA_WEITER;
        TMainForm* f = p.f();
        const QPoint beenden = Mitte(f->FrameNavigation->PanelBeenden);
        const QPoint nein = f->FrameHinweis->mapTo(f, f->FrameHinweis->PanelNein->geometry().center());
        // Nein is timed from the next request the regulator receives. On a slow machine that could
        // be a resent copy of the version query, whose wait the first copy's reply has already
        // ended: the time-out is well above the reply delay, so no copy goes out.
        f->ZAVAnfragen->setZeitlimitMs(10 * Verzoegerung);
        p.sim->setVerzoegerungMs(Verzoegerung);
        // Held by shared pointers: a tap may still be due when a failed case returns.
        auto zweiter = std::make_shared<std::shared_ptr<Ausloeser>>();
        auto frageVorNein = std::make_shared<bool>(false);
        const auto erster = tippenBei(Genau(QStringLiteral("v")), beenden, [this, f, nein, zweiter, frageVorNein] {
            *zweiter = tippenBei(Jede(), nein, [f, frageVorNein] {
                *frageVorNein = f->Hinweisfrage == 1 && !f->PanelHinweis->isHidden() && f->FrameHinweis->NeinSichtbar();
            });
        });
        p.tippenCode(89);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(erster->ausgeloest && *zweiter && (*zweiter)->ausgeloest, Frist);
        QVERIFY2(erster->imWarten, "Beenden did not land in a wait");
        QVERIFY2((*zweiter)->imWarten, "Nein did not land in a wait");
        QVERIFY2(*frageVorNein, "the quit question did not stand when Nein was tapped");
        p.seiteErreicht(43);
        SA_WEITER;
        QVERIFY(f->PanelHinweis->isHidden());
        QVERIFY(!f->PanelMain->isHidden());
        QVERIFY(f->isVisible());
        p.stimmig();
        SA_WEITER;

        p.tippen(f->FrameNavigation->PanelBeenden);
        SA_WEITER;
        QCOMPARE(f->Hinweisfrage, 1);
        QVERIFY(f->FrameHinweis->NeinSichtbar());
        p.tippen(f->FrameHinweis->PanelNein);
        SA_WEITER;
        QVERIFY(f->PanelHinweis->isHidden());
        QVERIFY(!f->PanelMain->isHidden());
        QVERIFY(f->isVisible());
        QCOMPARE(f->AktuelleSeite, 43);
        p.stimmig();
    }

    // Quit confirmed at level 2 on the home page; a second tap once the log-out is on the wire
    // (the closing program does not wait for its reply), on Ja's spot or on the Ein/Aus tile the
    // closed notice uncovers: input ends with the confirmed quit, so it reaches no tile, the
    // regulator gets no "on 0" and stays on, no page or question comes up.
    void beendenJaJa_data()
    {
        QTest::addColumn<bool>("seriell");
        QTest::addColumn<bool>("aufEinAus");
        for (bool seriell : {false, true}) {
            const char* t = seriell ? "pty" : "tcp";
            QTest::addRow("%s Ja, Ja", t) << seriell << false;
            QTest::addRow("%s Ja, Ein/Aus", t) << seriell << true;
        }
    }

    void beendenJaJa()
    {
        QFETCH(bool, seriell);
        QFETCH(bool, aufEinAus);
        aufbauen(seriell, 2);
        SA_WEITER;
        TMainForm* f = p.f();
        QVERIFY(FrameZAVHome->PanelEinAus->Bedienbar());
        const QPoint einAus = Mitte(FrameZAVHome->PanelEinAus);
        p.tippen(f->FrameNavigation->PanelBeenden);
        SA_WEITER;
        QCOMPARE(f->Hinweisfrage, 1);
        QVERIFY(f->FrameHinweis->JaSichtbar());
        const QPoint ja = Mitte(f->FrameHinweis->PanelJa);
        // The Beenden tap's lock is over before the regulator turns slow: a poll tick that starts
        // while the test waits for it must not take the slow replies (and the "on" of its list).
        p.sperreAbwarten();
        SA_WEITER;
        p.sim->setVerzoegerungMs(Verzoegerung);
        p.anfragen.clear();
        const auto a = tippenBei(Jede(), aufEinAus ? einAus : ja);
        TippenAn(f, ja);
        QTRY_VERIFY_WITH_TIMEOUT(a->ausgeloest, Frist);
        QTRY_VERIFY_WITH_TIMEOUT(!f->isVisible() && !p.offen(), Frist);
        QTest::qWait(2 * Verzoegerung);
        // The home poll reads "on" while the question stands; only a write would switch it.
        QVERIFY2(!p.mit(QStringLiteral("on")).contains(QStringLiteral("on 0")),
                 qPrintable(p.anfragen.join(QStringLiteral(", "))));
        QVERIFY2(p.mit(QStringLiteral("on")).count(QStringLiteral("on")) == p.mit(QStringLiteral("on")).size(),
                 qPrintable(p.anfragen.join(QStringLiteral(", "))));
        QVERIFY(p.sim->zustand().eingeschaltet);
        QCOMPARE(f->AktuelleSeite, ZAVHome);
        QVERIFY(!f->TimerMenu.isActive());
        QVERIFY(f->PanelHinweis->isHidden());
    }

    // Program language, Ja, and a second Ja or Nein once the program disconnects the regulator
    // for the restart (input ends with the confirmed restart): exactly one new instance, the
    // language of the first answer kept and saved.
    void spracheNeustart_data()
    {
        QTest::addColumn<bool>("seriell");
        QTest::addColumn<QString>("zweite");
        for (bool seriell : {false, true}) {
            const char* t = seriell ? "pty" : "tcp";
            QTest::addRow("%s Ja, Ja", t) << seriell << "Ja";
            QTest::addRow("%s Ja, Nein", t) << seriell << "Nein";
        }
    }

    void spracheNeustart()
    {
        QFETCH(bool, seriell);
        QFETCH(QString, zweite);
        aufbauen(seriell);
        SA_WEITER;
        TMainForm* f = p.f();
        p.oeffnen(44);
        SA_WEITER;
        p.tippenCode(153);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(f->AktuelleSeite == 1 && FrameSprache && !f->TimerMenu.isActive(), Frist);
        const int vorher = f->SprachIndex;
        TKachel* sprache = vorher == 2 ? FrameSprache->PanelDeutsch : FrameSprache->PanelEnglisch;
        const int neu = vorher == 2 ? 1 : 2;
        p.tippen(sprache);
        SA_WEITER;
        QCOMPARE(f->Hinweisfrage, 2);
        QVERIFY(f->FrameHinweis->JaSichtbar());
        const QPoint ja = Mitte(f->FrameHinweis->PanelJa);
        const QPoint punkt = zweite == QLatin1String("Ja") ? ja : Mitte(f->FrameHinweis->PanelNein);
        p.sim->setVerzoegerungMs(Verzoegerung);
        // The second answer is armed only once the first is given: a poll request before it would
        // otherwise time it ahead of the first (and it would act, as any tap does).
        p.sperreAbwarten();
        SA_WEITER;
        const auto a = tippenBei(Jede(), punkt);
        TippenAn(f, ja);
        QTRY_VERIFY_WITH_TIMEOUT(a->ausgeloest, Frist);
        // The restart does not wait for an open reply: the log-out is the next request.
        QCOMPARE(a->anfrage, QStringLiteral("pw ***"));
        QTRY_VERIFY_WITH_TIMEOUT(!p.offen() && f->ZAVVerbindungsart == 0, Frist);
        QTest::qWait(2 * Verzoegerung);
        QCOMPARE(starts.size(), 1);
        QCOMPARE(f->SprachIndex, neu);
        TIniDatei ini;
        QVERIFY(ini.Laden(f->EinstellungenPfad()));
        QCOMPARE(ini.ReadInteger(QStringLiteral("Daten"), QStringLiteral("Sprache"), -1), neu);
    }

    // Base flow +1 tapped three times, each tap inside a wait: the first while the poll's read of
    // the base flow is open (its reply, the old value, comes after the tap), the second in the
    // first write's wait, the third in the next wait. Each tap raises the value by one: the writes
    // on the wire are 16, 17 and 18, each once, and the record and the page show 18. The time-out
    // is well above the reply delay, so a slow machine sends no copies.
    void basisflussDreimal_data()
    {
        transporte();
        QTest::newRow("tcp") << false;
        QTest::newRow("pty") << true;
    }

    void basisflussDreimal()
    {
        QFETCH(bool, seriell);
        aufbauen(seriell);
        SA_WEITER;
        TMainForm* f = p.f();
        p.oeffnen(35);
        SA_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(f->ZAVBasisfluss, 15, Frist);
        QVERIFY(FrameZAVDurchfluss);
        p.sperreAbwarten();
        SA_WEITER;
        const QPoint plus = Mitte(FrameZAVDurchfluss->PanelErhoehen);
        f->ZAVAnfragen->setZeitlimitMs(10 * Verzoegerung);
        p.sim->setVerzoegerungMs(Verzoegerung);
        p.anfragen.clear();
        // Held by shared pointers: a tap may still be due when a failed case returns.
        auto zweiter = std::make_shared<std::shared_ptr<Ausloeser>>();
        auto dritter = std::make_shared<std::shared_ptr<Ausloeser>>();
        const auto erster = tippenBei(Genau(QStringLiteral("fmax")), plus, [this, plus, zweiter, dritter] {
            *zweiter = tippenBei(Genau(QStringLiteral("fmax 16")), plus,
                                 [this, plus, dritter] { *dritter = tippenBei(Jede(), plus); });
        });
        QTRY_VERIFY_WITH_TIMEOUT(erster->ausgeloest && *zweiter && (*zweiter)->ausgeloest && *dritter
                                     && (*dritter)->ausgeloest,
                                 Frist);
        QVERIFY2(erster->imWarten, "the first tap did not land in the read's wait");
        QVERIFY2((*zweiter)->imWarten, "the second tap did not land in the first write's wait");
        QVERIFY2((*dritter)->imWarten, "the third tap did not land in a wait");
        p.seiteErreicht(35);
        SA_WEITER;
        p.ticks(2);
        SA_WEITER;
        p.seiteErreicht(35);
        SA_WEITER;

        QStringList schreiben;
        for (const QString& z : p.mit(QStringLiteral("fmax")))
            if (z != QLatin1String("fmax"))
                schreiben.append(z);
        QCOMPARE(schreiben, (QStringList{QStringLiteral("fmax 16"), QStringLiteral("fmax 17"), QStringLiteral("fmax 18")}));
        QCOMPARE(p.sim->zustand().einstellungen.basisfluss, 18);
        QCOMPARE(f->ZAVBasisfluss, 18);
        QTRY_COMPARE_WITH_TIMEOUT(FrameZAVDurchfluss->LabelDurchflussWert->text().trimmed(),
                                  ProgrammZahlformat().toString(18.0, 'f', 1), Frist);
        p.stimmig();
    }

    // Monitoring, then Einstellungen while the monitoring start reads the gas type: the folder
    // question comes at once and covers the home page, so the tap lands on it, not on the tile;
    // the question stands, the settings page is not built.
    void monitoringDannEinstellungen_data()
    {
        transporte();
        QTest::newRow("tcp") << false;
        QTest::newRow("pty") << true;
    }

    void monitoringDannEinstellungen()
    {
        QFETCH(bool, seriell);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        aufbauen(seriell);
        SA_WEITER;
        TMainForm* f = p.f();
        f->MonitoringPfad = QDir::toNativeSeparators(ordner.path()) + QDir::separator();
        const QPoint einstellungen = Mitte(FrameZAVHome->PanelEinstellungen);
        p.sim->setVerzoegerungMs(Verzoegerung);
        const auto a = tippenBei(Genau(QStringLiteral("ga")), einstellungen);
        // The home page may be built anew after the connect: its tile is looked up after the lock.
        p.sperreAbwarten();
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(FrameZAVHome && FrameZAVHome->PanelMonitoring->Bedienbar(), Frist);
        TippenAn(f, Mitte(FrameZAVHome->PanelMonitoring));
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(a->ausgeloest, Frist);
        QVERIFY2(a->imWarten, "the tap did not land in a wait");
        QTRY_VERIFY_WITH_TIMEOUT(!f->PanelHinweis->isHidden() && !f->TimerMenu.isActive() && !p.offen(), Frist);
        QCOMPARE(f->Hinweisfrage, 7);
        QCOMPARE(f->AktuelleSeite, ZAVHome);
        QVERIFY(!FrameZAVEinstellungen);
        p.stimmig();
    }

    // A lost link goes to the home page however close after a tap it comes: after an accepted
    // tap whose own request is given up at once, and after a tap that lands in the last wait
    // before the give-up.
    void verbindungsverlustNachTippen_data()
    {
        QTest::addColumn<bool>("seriell");
        QTest::addColumn<bool>("imWarten");
        for (bool seriell : {false, true}) {
            const char* t = seriell ? "pty" : "tcp";
            QTest::addRow("%s angenommener Tipp", t) << seriell << false;
            QTest::addRow("%s Tipp im letzten Warten", t) << seriell << true;
        }
    }

    void verbindungsverlustNachTippen()
    {
        QFETCH(bool, seriell);
        QFETCH(bool, imWarten);
        aufbauen(seriell);
        SA_WEITER;
        TMainForm* f = p.f();
        p.oeffnen(35);
        SA_WEITER;
        p.sperreAbwarten();
        SA_WEITER;
        const QPoint plus = Mitte(FrameZAVDurchfluss->PanelErhoehen);
        std::shared_ptr<Ausloeser> a;
        if (imWarten) {
            // The poll's request goes unanswered: sent, resent three times, given up 500 ms
            // after the last copy. The tap comes 350 ms into that last wait.
            auto erste = std::make_shared<QString>();
            auto kopien = std::make_shared<int>(0);
            a = tippenBei(
                [erste, kopien](const QString& z) {
                    if (erste->isEmpty())
                        *erste = z;
                    return z == *erste && ++*kopien == 4;
                },
                plus);
            p.sim->setStumm(true);
        } else {
            // The tap's own write is given up 60 ms after it is sent, well within the lock.
            f->ZAVAnfragen->setZeitlimitMs(60);
            f->ZAVAnfragen->setMaxWiederholungen(0);
            p.sim->setStumm(true);
            TippenAn(f, plus);
            QVERIFY(f->TimerDoppelklick.isActive() || f->ZAVVerbindungsart == 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(f->ZAVVerbindungsart, 0, Frist);
        if (a) {
            QVERIFY(a->ausgeloest);
            QVERIFY2(a->imWarten, "the tap did not land in a wait");
        }
        QTRY_VERIFY_WITH_TIMEOUT(f->AktuelleSeite == ZAVHome && FrameZAVHome && !f->TimerMenu.isActive(), Frist);
        QTRY_VERIFY_WITH_TIMEOUT(!f->PanelHinweis->isHidden(), Frist);
        QVERIFY(f->FrameHinweis->LabelHinweis->text().startsWith(Texte("LabelKommunikationsfehler")));
        p.stimmig();
    }
};

KTS_PANEL_TEST_MAIN(TestZAVTippenImWarten)
#include "tst_zavtippenimwarten.moc"
