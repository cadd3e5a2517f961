#include <QSvgWidget>
#include <QtTest>

#include "PanelTestMain.h"
#include "SpaeteAntwortenHilfe.h"
#include "app/Geraeteauswahl.h"
#include "app/Texte.h"
#include "dwu/DwuSimulator.h"
#include "dwu/Dwu_funktionen.h"
#include "link/SeriellePorts.h"
#include "zav/ZavSimulator.h"

using namespace SpaeteAntworten;

// The cleaning station linked behind the regulator's pages: connected on its home page, left
// through the device selection (where it stays linked), the regulator connected over TCP. A
// station exchange that still runs there and fails takes the station's link only: the regulator's
// page, prompt or question stay, the notice names the station and waits until the panel is free,
// the navigation bar keeps the regulator's link. And the link line follows the family shown.
class TestDWUHintergrund : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DwuSimulator> station;
    std::unique_ptr<ZavSimulator> regler;
    std::unique_ptr<TMainForm> form;
    QString stationPty;
    int reglerAnfragen = 0;

    static constexpr int Amortisation = 46;

    TMainForm* f() const { return form.get(); }
    QString status() const { return form->FrameNavigation->LabelVerbindungsstatus->text(); }
    bool symbol() const { return !form->FrameNavigation->RSSVGImageVerbunden->isHidden(); }
    bool hinweis() const { return !form->PanelHinweis->isHidden(); }
    QString hinweisText() const { return form->FrameHinweis->LabelHinweis->text(); }
    QString stationVerbunden() const { return Texte("LabelVerbunden") + " (USB " + stationPty.mid(5) + ")"; }
    static QString reglerVerbunden() { return Texte("LabelVerbunden") + " (IP:127.0.0.1)"; }
    static QString stationVerloren()
    {
        return Texte("LabelKommunikationsfehlerReinigungsstation") + "\n" + Texte("LabelKeineAntwort");
    }

    // A tap once the lock of the tap before is over (one inside it is dropped by design).
    void tippen(QWidget* kachel)
    {
        const QPointer<QWidget> k(kachel);
        QVERIFY(k);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), Frist);
        QVERIFY2(k, "the tile went away before the tap");
        TippenAn(f(), Mitte(k));
    }

    void tippenCode(int code)
    {
        TKachel* k = KachelMitCode(SeitenFrame(form->AktuelleSeite), code);
        QVERIFY2(k, qPrintable(QStringLiteral("no usable tile with code %1 on page %2").arg(code).arg(form->AktuelleSeite)));
        tippen(k);
    }

    void seiteErreicht(int seite)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(form->AktuelleSeite == seite && !form->SeitenwechselAnstehend(),
                                  qPrintable(QStringLiteral("page %1 not reached, on %2").arg(seite).arg(form->AktuelleSeite)),
                                  Frist);
    }

    void starten()
    {
        station = std::make_unique<DwuSimulator>();
        QVERIFY(station->startePty(&stationPty));
        station->setAblauf(false);
        qputenv("KTS_PORT_8", stationPty.toLocal8Bit());
        regler = std::make_unique<ZavSimulator>();
        regler->setDrift(false);
        QVERIFY(regler->starteTcp(0));
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(regler->tcpPort()));
        reglerAnfragen = 0;
        QObject::connect(regler.get(), &ZavSimulator::anfrageEmpfangen, regler.get(),
                         [this](const QString&) { ++reglerAnfragen; });
        form = FormErstellen();
        QVERIFY(form);
        form->DWUModulAktiv = true;
        form->ZAVModulAktiv = true;
        form->QYNModulAktiv = false;
        form->Auswahlanzeige = true;
        form->Benutzerlevel = 1;
        form->DWUComPort = DWUPortNummer;
        form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
    }

    // Station linked on its home page, then the device selection, the regulator's model and home
    // page, linked over TCP: each step checks the link line of the family shown.
    void beideVerbinden()
    {
        HomeZeigen(f(), 3, DWUHome);
        seiteErreicht(DWUHome);
        SA_WEITER;
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbol());
        tippen(FrameDWUHome->PanelVerbindenUSB);
        SA_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(form->DWUVerbindung, 1, Frist);
        QCOMPARE(status(), stationVerbunden());
        QVERIFY(symbol());

        tippen(form->FrameNavigation->PanelZurueck);
        SA_WEITER;
        seiteErreicht(0);
        SA_WEITER;
        QCOMPARE(form->DWUVerbindung, 1);
        QCOMPARE(status(), stationVerbunden()); // the only link there

        tippen(FrameGeraeteauswahl->PanelZAV);
        SA_WEITER;
        seiteErreicht(33);
        SA_WEITER;
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbol());
        tippen(FrameZAVTyp->PanelZAV2Net);
        SA_WEITER;
        seiteErreicht(ZAVHome);
        SA_WEITER;
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbol());

        tippen(FrameZAVHome->PanelVerbindenEthernet);
        SA_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVVerbindungsart, 2, Frist);
        seiteErreicht(ZAVHome);
        SA_WEITER;
        // The TCP connect completes behind the tap; the line says so once it has.
        QTRY_COMPARE_WITH_TIMEOUT(status(), reglerVerbunden(), Frist);
        QVERIFY(symbol());
        QCOMPARE(form->DWUVerbindung, 1);
    }

    // A station exchange still running behind the regulator's pages, as a poll pass that outlasts
    // the station's page would be.
    void stationsAnfrageImHintergrund() { QVERIFY(DWUSchrittLesen()); }

    void reglerWirdAbgefragt()
    {
        QCOMPARE(form->ZAVVerbindungsart, 2);
        const int bisher = reglerAnfragen;
        QTRY_VERIFY_WITH_TIMEOUT(reglerAnfragen > bisher, Frist);
    }

private slots:
    void cleanup()
    {
        if (form) {
            form->PanelHinweis->hide();
            form->ZAVVerbinden(0);
            form->DWUVerbinden(0);
            form->hide();
            form.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        station.reset();
        regler.reset();
        qunsetenv("KTS_PORT_8");
        qunsetenv("KTS_ZAV_TCP_PORT");
    }

    // Back on the regulator's page after the station: the station's line is the device selection's
    // again, and its home page shows its own.
    void statuszeileFolgtDerFamilie()
    {
        starten();
        SA_WEITER;
        beideVerbinden();
        SA_WEITER;
        tippenCode(89);
        SA_WEITER;
        seiteErreicht(43);
        SA_WEITER;
        QCOMPARE(status(), reglerVerbunden());

        tippen(form->FrameNavigation->PanelHome);
        SA_WEITER;
        seiteErreicht(ZAVHome);
        SA_WEITER;
        tippen(form->FrameNavigation->PanelZurueck);
        SA_WEITER;
        seiteErreicht(0);
        SA_WEITER;
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QCOMPARE(status(), stationVerbunden());
        QVERIFY(symbol());

        tippen(FrameGeraeteauswahl->PanelDWU);
        SA_WEITER;
        seiteErreicht(DWUHome);
        SA_WEITER;
        QCOMPARE(status(), stationVerbunden());
        QVERIFY(symbol());
    }

    // What stands on the regulator's page when the station's exchange fails: nothing, the value
    // prompt of the payback calculator, or the quit question. Silent: the station's link goes.
    // Answering only the last resend, or 700 ms late: nothing happens at all.
    void stationHinterDemRegler_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("davor");     // "", "Eingabe", "Frage"
        QTest::addColumn<QString>("verhalten"); // the station's: "stumm", "Wiederholungen", "langsam"
        QTest::newRow("payback calculator, silent") << Amortisation << "" << "stumm";
        QTest::newRow("payback calculator, prompt open, silent") << Amortisation << "Eingabe" << "stumm";
        QTest::newRow("payback calculator, quit question, silent") << Amortisation << "Frage" << "stumm";
        QTest::newRow("regulator home, silent") << ZAVHome << "" << "stumm";
        QTest::newRow("payback calculator, prompt open, answers the third resend")
            << Amortisation << "Eingabe" << "Wiederholungen";
        QTest::newRow("payback calculator, 700 ms late") << Amortisation << "" << "langsam";
    }

    void stationHinterDemRegler()
    {
        QFETCH(int, seite);
        QFETCH(QString, davor);
        QFETCH(QString, verhalten);
        starten();
        SA_WEITER;
        beideVerbinden();
        SA_WEITER;
        if (seite == Amortisation) {
            tippenCode(89);
            SA_WEITER;
            seiteErreicht(43);
            SA_WEITER;
            tippenCode(122);
            SA_WEITER;
            seiteErreicht(Amortisation);
            SA_WEITER;
        }
        if (davor == QLatin1String("Eingabe")) {
            tippenCode(130); // hours per shift: the page goes until the prompt is answered
            SA_WEITER;
            QTRY_VERIFY_WITH_TIMEOUT(!form->PanelTexteingabe->isHidden(), Frist);
            QCOMPARE(form->Eingabekontext, 7);
        } else if (davor == QLatin1String("Frage")) {
            tippen(form->FrameNavigation->PanelBeenden);
            SA_WEITER;
            QTRY_VERIFY_WITH_TIMEOUT(hinweis(), Frist);
            QCOMPARE(form->Hinweisfrage, 1);
        }
        const QPointer<TSeitenFrame> seitenFrame = SeitenFrame(seite);
        QCOMPARE(seitenFrame.isNull(), davor == QLatin1String("Eingabe"));

        const bool verloren = verhalten == QLatin1String("stumm");
        if (verloren)
            station->setStumm(true);
        else if (verhalten == QLatin1String("Wiederholungen"))
            station->setAntwortNachWiederholungen(3);
        else
            station->setVerzoegerungMs(700);
        int stationsAnfragen = 0;
        QObject::connect(station.get(), &DwuSimulator::anfrageEmpfangen, station.get(),
                         [&stationsAnfragen](const QString&) { ++stationsAnfragen; });
        stationsAnfrageImHintergrund();
        QTRY_VERIFY_WITH_TIMEOUT(stationsAnfragen > 0, Frist);
        QTRY_VERIFY_WITH_TIMEOUT(form->DWUAnfragen->ruhig(), Frist);
        // Late copies of the reply, and whatever the end of the exchange would still set off.
        QTest::qWait(400);

        // Nothing of the regulator's screen moved.
        QCOMPARE(form->DWUVerbindung, verloren ? 0 : 1);
        // The request and its resends: three for a silent station, up to the one answered; 700 ms
        // late, the reply to the first copy ends it after one resend (two on a stalled machine).
        if (verhalten == QLatin1String("langsam"))
            QVERIFY2(stationsAnfragen >= 2 && stationsAnfragen <= 3, qPrintable(QString::number(stationsAnfragen)));
        else
            QCOMPARE(stationsAnfragen, 4);
        QCOMPARE(form->AktuelleSeite, seite);
        QVERIFY(!form->SeitenwechselAnstehend());
        QCOMPARE(SeitenFrame(seite), seitenFrame.data());
        QCOMPARE(form->ZAVVerbindungsart, 2);
        QCOMPARE(status(), reglerVerbunden());
        QVERIFY(symbol());
        if (davor == QLatin1String("Eingabe")) {
            QVERIFY(!form->PanelTexteingabe->isHidden());
            QVERIFY(form->PanelTexteingabe->isEnabled());
            QVERIFY(!hinweis());
        } else if (davor == QLatin1String("Frage")) {
            QVERIFY(hinweis());
            QCOMPARE(form->Hinweisfrage, 1);
            QCOMPARE(hinweisText(), Texte("LabelBeendenFrage"));
        } else {
            QCOMPARE(hinweis(), verloren);
        }
        reglerWirdAbgefragt();
        SA_WEITER;

        // The station's notice once the panel is free: after the prompt or the question.
        if (davor == QLatin1String("Eingabe")) {
            QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), Frist);
            form->FrameTexteingabe->Abbrechen();
            seiteErreicht(Amortisation);
            SA_WEITER;
            QVERIFY(FrameZAVAmortisationsrechner);
            QVERIFY(form->PanelTexteingabe->isHidden());
        } else if (davor == QLatin1String("Frage")) {
            tippen(form->FrameHinweis->PanelNein);
            SA_WEITER;
        }
        if (!verloren) {
            QTest::qWait(200);
            QVERIFY(!hinweis());
            QCOMPARE(form->DWUVerbindung, 1);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(hinweis(), Frist);
        QCOMPARE(hinweisText(), stationVerloren());
        QCOMPARE(form->Hinweisfrage, 0);
        QVERIFY(form->FrameHinweis->AbbrechenSichtbar());
        QVERIFY(!form->FrameHinweis->OKSichtbar() && !form->FrameHinweis->JaSichtbar());
        QCOMPARE(form->AktuelleSeite, seite);

        tippen(form->FrameHinweis->PanelAbbrechen);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(!hinweis(), Frist);
        QTest::qWait(200);
        QVERIFY(!hinweis());
        QCOMPARE(form->AktuelleSeite, seite);
        QVERIFY(SeitenFrame(seite));
        QCOMPARE(status(), reglerVerbunden());
        reglerWirdAbgefragt();
    }

    // On the device selection no family's pages are shown: the selection stays as it is, the
    // notice names the station, the line says the station is gone.
    void stationHinterDerGeraeteauswahl()
    {
        starten();
        SA_WEITER;
        HomeZeigen(f(), 3, DWUHome);
        seiteErreicht(DWUHome);
        SA_WEITER;
        tippen(FrameDWUHome->PanelVerbindenUSB);
        SA_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(form->DWUVerbindung, 1, Frist);
        tippen(form->FrameNavigation->PanelZurueck);
        SA_WEITER;
        seiteErreicht(0);
        SA_WEITER;
        const QPointer<TFrameGeraeteauswahl> auswahl = FrameGeraeteauswahl.data();
        QVERIFY(auswahl);
        QCOMPARE(status(), stationVerbunden());

        station->setStumm(true);
        stationsAnfrageImHintergrund();
        QTRY_COMPARE_WITH_TIMEOUT(form->DWUVerbindung, 0, Frist);
        QTRY_VERIFY_WITH_TIMEOUT(hinweis(), Frist);
        QCOMPARE(hinweisText(), stationVerloren());
        QCOMPARE(form->Hinweisfrage, 0);
        QCOMPARE(form->AktuelleSeite, 0);
        QVERIFY(!form->SeitenwechselAnstehend());
        QCOMPARE(FrameGeraeteauswahl.data(), auswahl.data());
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbol());
    }

    // The line by the page shown, with both families having reported: the family whose pages are
    // on screen, on the device selection the one that reported last. Reported before the page
    // came up and again while it is shown.
    void statuszeileJeSeite_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("aktiv"); // AktivesGeraet before the page is built
        QTest::addColumn<int>("familie"); // whose line shows; 0: the one that reported last
        QTest::newRow("station home") << 62 << 3 << 3;
        QTest::newRow("station timing") << 63 << 3 << 3;
        QTest::newRow("regulator's model selection") << 33 << 0 << 2;
        QTest::newRow("regulator home") << 34 << 2 << 2;
        QTest::newRow("payback calculator") << Amortisation << 2 << 2;
        QTest::newRow("login from the regulator") << 4 << 2 << 2;
        QTest::newRow("login from the station") << 4 << 3 << 3;
        QTest::newRow("device selection") << 0 << 0 << 0;
    }

    void statuszeileJeSeite()
    {
        QFETCH(int, seite);
        QFETCH(int, aktiv);
        QFETCH(int, familie);
        form = FormErstellen();
        QVERIFY(form);
        TFrameNavigation* nav = form->FrameNavigation;
        const QString reglerText = Texte("LabelVerbunden") + " (IP:10.0.0.2)";
        form->DWUComPort = 3;
        const QString stationText = Texte("LabelVerbunden") + " (USB "
                                    + SeriellePorts::Kurzname(SeriellePorts::Anzeigename(3)) + ")";
        const QString nicht = Texte("LabelNichtVerbunden");

        // One family linked, the other not; each order of the reports.
        for (const bool reglerVerbunden : {true, false}) {
            for (const bool reglerZuletzt : {true, false}) {
                const QString fall = QStringLiteral("regulator %1, %2 last")
                                         .arg(reglerVerbunden ? "linked" : "unlinked",
                                              reglerZuletzt ? "regulator" : "station");
                auto melden = [&] {
                    auto r = [&] {
                        nav->VerbindungsstatusSetzen(2, reglerVerbunden ? reglerText : nicht,
                                                     reglerVerbunden ? TFrameNavigation::RSSVGDocumentEthernet : QString());
                    };
                    // The station reports its link as it is (its home page does so as well).
                    auto s = [&] {
                        form->DWUVerbindung = reglerVerbunden ? 0 : 1;
                        DWUVerbindungsstatusZeigen();
                    };
                    if (reglerZuletzt) {
                        s();
                        r();
                    } else {
                        r();
                        s();
                    }
                };
                // The device selection reports for each family itself; the station's report comes
                // from the case here.
                melden();
                form->PanelHinweis->hide();
                form->AlleSeitenFreigeben({});
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                form->AktivesGeraet = aktiv;
                form->AktuelleSeite = seite;
                form->FrameAnzeigen(seite);
                if (seite == 0)
                    melden();
                const int gezeigt = familie != 0 ? familie : (reglerZuletzt ? 2 : 3);
                const bool reglerZeile = gezeigt == 2;
                const QString erwartet = reglerZeile ? (reglerVerbunden ? reglerText : nicht)
                                                     : (reglerVerbunden ? nicht : stationText);
                QVERIFY2(status() == erwartet, qPrintable(fall + ": " + status()));
                QVERIFY2(symbol() == (reglerZeile == reglerVerbunden), qPrintable(fall));
                melden();
                QVERIFY2(status() == erwartet, qPrintable(fall + ", reported again: " + status()));
                QVERIFY2(symbol() == (reglerZeile == reglerVerbunden), qPrintable(fall));
            }
        }
        form->DWUVerbindung = 0;
    }
};

KTS_PANEL_TEST_MAIN(TestDWUHintergrund)
#include "tst_dwuhintergrund.moc"
