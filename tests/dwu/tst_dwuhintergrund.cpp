#include <QSvgWidget>
#include <QtTest>

#include "PanelTestMain.h"
#include "SpaeteAntwortenHilfe.h"
#include "app/Geraeteauswahl.h"
#include "app/Texte.h"
#include "dwu/DwuSimulator.h"
#include "dwu/Dwu_funktionen.h"
#include "link/SeriellePorts.h"
#include "link/Warteschleife.h"
#include "zav/ZavSimulator.h"

using namespace SpaeteAntworten;

#define HG_WEITER                                                                                                      \
    do {                                                                                                               \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

// The link line of the navigation bar follows the family whose pages are shown: the cleaning
// station linked on its home page and left through the device selection (where it stays linked),
// the regulator's model and home page, the regulator linked over TCP.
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

    // Taps land only outside the program's waits: one inside would be dropped.
    void tippen(QWidget* kachel)
    {
        const QPointer<QWidget> k(kachel);
        QVERIFY(k);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive() && !Warteschleife::aktiv(), Frist);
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
        QTRY_VERIFY2_WITH_TIMEOUT(form->AktuelleSeite == seite && !form->SeitenwechselAnstehend() && !Warteschleife::aktiv(),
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
        HG_WEITER;
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbol());
        tippen(FrameDWUHome->PanelVerbindenUSB);
        HG_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(form->DWUVerbindung, 1, Frist);
        QCOMPARE(status(), stationVerbunden());
        QVERIFY(symbol());

        tippen(form->FrameNavigation->PanelZurueck);
        HG_WEITER;
        seiteErreicht(0);
        HG_WEITER;
        QCOMPARE(form->DWUVerbindung, 1);
        QCOMPARE(status(), stationVerbunden()); // the only link there

        tippen(FrameGeraeteauswahl->PanelZAV);
        HG_WEITER;
        seiteErreicht(33);
        HG_WEITER;
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbol());
        tippen(FrameZAVTyp->PanelZAV2Net);
        HG_WEITER;
        seiteErreicht(ZAVHome);
        HG_WEITER;
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbol());

        tippen(FrameZAVHome->PanelVerbindenEthernet);
        HG_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVVerbindungsart, 2, Frist);
        seiteErreicht(ZAVHome);
        HG_WEITER;
        QCOMPARE(status(), reglerVerbunden());
        QVERIFY(symbol());
        QCOMPARE(form->DWUVerbindung, 1);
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
        HG_WEITER;
        beideVerbinden();
        HG_WEITER;
        tippenCode(89);
        HG_WEITER;
        seiteErreicht(43);
        HG_WEITER;
        QCOMPARE(status(), reglerVerbunden());

        tippen(form->FrameNavigation->PanelHome);
        HG_WEITER;
        seiteErreicht(ZAVHome);
        HG_WEITER;
        tippen(form->FrameNavigation->PanelZurueck);
        HG_WEITER;
        seiteErreicht(0);
        HG_WEITER;
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QCOMPARE(status(), stationVerbunden());
        QVERIFY(symbol());

        tippen(FrameGeraeteauswahl->PanelDWU);
        HG_WEITER;
        seiteErreicht(DWUHome);
        HG_WEITER;
        QCOMPARE(status(), stationVerbunden());
        QVERIFY(symbol());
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
