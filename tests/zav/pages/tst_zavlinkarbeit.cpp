#include <QtTest>

#include "PanelTestMain.h"
#include "app/Texte.h"
#include "link/GemeinsamerPort.h"
#include "zav/link/ZAVAnbindung.h"
#include "zav/pages/ZAVSpaeteAntworten.h"

#include <QSerialPort>

using namespace SpaeteAntworten;

// What a link started stays with that link: a change left open is stored on its own regulator
// before the link ends (or not at all), never on the regulator linked next, and a new link leaves
// no transport of the old one open.
class TestZAVLinkarbeit : public QObject
{
    Q_OBJECT

private:
    ZAVPruefstand p;
    std::unique_ptr<ZavSimulator> b;
    QStringList anfragenB;
    // The regulator's access level when it heard "ky", and after each "pw".
    QList<int> stufeBeiKy;
    QList<int> stufen;

    void stufenBeobachten()
    {
        QObject::connect(p.sim.get(), &ZavSimulator::anfrageEmpfangen, p.sim.get(), [this](const QString& z) {
            if (z == QLatin1String("ky"))
                stufeBeiKy.append(p.sim->zustand().zugriffsstufe);
            if (z == QLatin1String("pw ***"))
                QMetaObject::invokeMethod(
                    p.sim.get(), [this] { stufen.append(p.sim->zustand().zugriffsstufe); }, Qt::QueuedConnection);
        });
    }

    void befehl(int code)
    {
        p.sperreAbwarten();
        SA_WEITER;
        p.f()->BefehlAusfuehren(code);
    }

    bool speicherHinweis() const
    {
        return !p.f()->PanelHinweis->isHidden() && p.f()->FrameHinweis->LabelHinweis->text() == Texte("LabelParameterGespeichert");
    }

    // The base flow one step up on the flow page: a change open on this link.
    void aenderungMachen()
    {
        p.oeffnen(35);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(p.f()->ZAVWertBekannt(ZAVWort::Fmax), Frist);
        const QString schritt = QStringLiteral("fmax %1").arg(p.f()->ZAVBasisfluss + 1);
        p.tippenCode(103);
        SA_WEITER;
        QTRY_VERIFY_WITH_TIMEOUT(p.anfragen.contains(schritt), Frist);
        QVERIFY(p.f()->ZAVAenderungenOffen);
        QVERIFY(p.sim->zustand().aenderungenUngespeichert);
    }

private slots:
    void initTestCase() { SprachdateienDesBuildsSetzen(); }

    void cleanup()
    {
        if (p.f())
            p.f()->DWUVerbinden(0);
        p.beenden();
        b.reset();
        anfragenB.clear();
        stufeBeiKy.clear();
        stufen.clear();
    }

    // Regulator A linked at the service level, a change made on the flow page, Home (or not), and
    // the link ended 0.4 s later, while the home page's pass runs. Where the home page would have
    // stored the change, A hears "ky" before its log-out; then regulator B (another serial number,
    // over the other transport) is linked and runs its home page: it hears no "ky", and no success
    // notice shows.
    void aenderungBleibtBeimLink_data()
    {
        QTest::addColumn<bool>("seriell");
        QTest::addColumn<int>("verzoegerung");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<bool>("gespeichert");
        for (bool seriell : {true, false}) {
            const char* t = seriell ? "pty" : "tcp";
            for (int ms : {0, 450, 700})
                QTest::addRow("%s, %d ms, unlinked on home", t, ms) << seriell << ms << "trennen" << true;
            QTest::addRow("%s, 450 ms, device selection", t) << seriell << 450 << "auswahl" << true;
            QTest::addRow("%s, 450 ms, window closed", t) << seriell << 450 << "schliessen" << true;
            QTest::addRow("%s, 450 ms, unlinked on the flow page", t) << seriell << 450 << "seite35" << false;
            QTest::addRow("%s, 450 ms, device closes", t) << seriell << 450 << "weg" << false;
            QTest::addRow("%s, 450 ms, flow control", t) << seriell << 450 << "durchflussregelung" << false;
        }
        QTest::addRow("pty, 450 ms, station connected") << true << 450 << "station" << true;
    }

    void aenderungBleibtBeimLink()
    {
        QFETCH(bool, seriell);
        QFETCH(int, verzoegerung);
        QFETCH(QString, ende);
        QFETCH(bool, gespeichert);
        p.starten(seriell, 2);
        SA_WEITER;
        TMainForm* f = p.f();
        p.sim->zustand().einstellungen.regelungsart = ende == QLatin1String("durchflussregelung") ? 1 : 0;
        p.verbindenBisHome();
        SA_WEITER;
        // The home page's pass has told the mode on this link.
        QTRY_VERIFY_WITH_TIMEOUT(f->ZAVWertBekannt(ZAVWort::Bm), Frist);
        aenderungMachen();
        SA_WEITER;

        p.sim->setVerzoegerungMs(verzoegerung);
        p.anfragen.clear();
        stufenBeobachten();
        if (ende != QLatin1String("seite35")) {
            befehl(255);
            QTRY_VERIFY_WITH_TIMEOUT(f->AktuelleSeite == ZAVHome && FrameZAVHome && FrameZAVHome->isVisible(), Frist);
        }
        QTest::qWait(400);
        // With prompt replies the home page's pass has stored by now: the user closes its notice.
        const bool vomDurchgang = speicherHinweis();
        if (vomDurchgang)
            befehl(252);

        // From the ending's log-out on, the link waits for the regulator's own replies: a store's
        // late reply is read before the link closes however loaded the machine, never raced
        // against the log-out's time-out.
        const int zeitlimit = f->ZAVAnfragen->zeitlimitMs();
        QObject beobachter;
        QObject::connect(p.sim.get(), &ZavSimulator::anfrageEmpfangen, &beobachter, [f](const QString& z) {
            if (z == QLatin1String("pw ***"))
                f->ZAVAnfragen->setZeitlimitMs(60000);
        });
        if (ende == QLatin1String("trennen") || ende == QLatin1String("durchflussregelung")) {
            p.tippen(seriell ? static_cast<QWidget*>(FrameZAVHome->PanelVerbindenSeriell)
                             : static_cast<QWidget*>(FrameZAVHome->PanelVerbindenEthernet));
        } else if (ende == QLatin1String("seite35")) {
            befehl(seriell ? 90 : 91);
        } else if (ende == QLatin1String("auswahl")) {
            befehl(254);
        } else if (ende == QLatin1String("schliessen")) {
            QVERIFY(!f->close());
        } else if (ende == QLatin1String("station")) {
            f->DWUComPort = ZAVPortNummer;
            f->DWUVerbinden(1);
        } else {
            p.sim->verbindungTrennen();
        }
        SA_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(f->ZAVVerbindungsart, 0, Frist);
        // The change ended with its link, whatever became of it.
        QVERIFY(!f->ZAVAenderungenOffen);

        if (gespeichert) {
            // Stored on A at the level it was made at, then logged out.
            QTRY_COMPARE_WITH_TIMEOUT(stufeBeiKy, QList<int>{2}, Frist);
            QTRY_COMPARE_WITH_TIMEOUT(p.sim->zustand().zugriffsstufe, 0, Frist);
            QVERIFY(!p.sim->zustand().aenderungenUngespeichert);
            const int ky = int(p.anfragen.indexOf(QStringLiteral("ky")));
            QVERIFY(p.anfragen.lastIndexOf(QStringLiteral("pw ***")) > ky);
            if (ende == QLatin1String("schliessen")) {
                QTRY_VERIFY_WITH_TIMEOUT(!f->isVisible(), Frist);
                return;
            }
            // The store at the ending tells its success as the home page's pass does.
            if (ende != QLatin1String("station") && !vomDurchgang)
                QTRY_VERIFY_WITH_TIMEOUT(speicherHinweis(), Frist);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!f->ZAVAnfragen->verbunden(), Frist);
            // Past every step the ended link had left.
            QTest::qWait(1000 + verzoegerung);
            QVERIFY(!p.anfragen.contains(QStringLiteral("ky")));
            QVERIFY(stufeBeiKy.isEmpty());
            QVERIFY(!speicherHinweis());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!f->ZAVAnfragen->verbunden(), Frist);
        f->ZAVAnfragen->setZeitlimitMs(zeitlimit);
        if (ende == QLatin1String("station")) {
            QTRY_COMPARE_WITH_TIMEOUT(f->DWUVerbindung, 1, Frist);
            f->DWUVerbinden(0);
        }

        // Regulator B over the other transport.
        b = std::make_unique<ZavSimulator>();
        b->setDrift(false);
        b->zustand().seriennummer = 45678;
        b->zustand().einstellungen.regelungsart = 0;
        QString pty;
        QVERIFY(b->startePty(&pty));
        QVERIFY(b->starteTcp(0));
        qputenv("KTS_PORT_7", pty.toLocal8Bit());
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(b->tcpPort()));
        QObject::connect(b.get(), &ZavSimulator::anfrageEmpfangen, b.get(), [this](const QString& z) { anfragenB.append(z); });
        HomeZeigen(f, 2, ZAVHome);
        QVERIFY(FrameZAVHome);
        p.tippen(seriell ? static_cast<QWidget*>(FrameZAVHome->PanelVerbindenEthernet)
                         : static_cast<QWidget*>(FrameZAVHome->PanelVerbindenSeriell));
        SA_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(f->ZAVVerbindungsart, seriell ? 2 : 1, Frist);
        QTRY_VERIFY_WITH_TIMEOUT(f->ZAVAnfragen->verbunden() && f->ZAVWertBekannt(ZAVWort::Bm), Frist);
        // Three home passes: a store decided after the first or second would have gone out by the third.
        QTRY_VERIFY_WITH_TIMEOUT(anfragenB.count(QStringLiteral("ga")) >= 3, Frist);
        QVERIFY2(!anfragenB.contains(QStringLiteral("ky")), qPrintable(anfragenB.join(QLatin1Char('|'))));
        QVERIFY(!speicherHinweis());
    }

    // Linked over one transport with late replies: the link tile unlinks, the other transport's
    // tile links 0.35 s later, while the old link still waits to log out. The old transport is
    // closed before the new link begins, and the new link works.
    void alterTransportZu_data()
    {
        QTest::addColumn<bool>("vonSeriell");
        QTest::addColumn<int>("verzoegerung");
        for (int ms : {450, 700}) {
            QTest::addRow("Ethernet then Seriell, %d ms", ms) << false << ms;
            QTest::addRow("Seriell then Ethernet, %d ms", ms) << true << ms;
        }
    }

    void alterTransportZu()
    {
        QFETCH(bool, vonSeriell);
        QFETCH(int, verzoegerung);
        p.starten(vonSeriell, 2);
        SA_WEITER;
        TMainForm* f = p.f();
        p.verbindenBisHome();
        SA_WEITER;
        p.sim->setVerzoegerungMs(verzoegerung);
        p.sperreAbwarten();
        SA_WEITER;
        // The tap comes as the regulator receives a request of the pass that is no log-in, its
        // reply still to come: nothing else of the program is on the wire then, so each "pw" the
        // regulator hears from here on is one the tap brought about.
        bool getippt = false;
        bool imWarten = false;
        QObject ausloeser;
        QObject::connect(p.sim.get(), &ZavSimulator::anfrageEmpfangen, &ausloeser, [&](const QString& z) {
            if (getippt || z == QLatin1String("pw ***") || !FrameZAVHome)
                return;
            getippt = true;
            imWarten = f->ZAVAnfragen->offen();
            stufenBeobachten();
            TippenJetzt(f, Mitte(vonSeriell ? static_cast<QWidget*>(FrameZAVHome->PanelVerbindenSeriell)
                                            : static_cast<QWidget*>(FrameZAVHome->PanelVerbindenEthernet)));
        });
        QTRY_VERIFY_WITH_TIMEOUT(getippt, Frist);
        QVERIFY(imWarten);
        QCOMPARE(f->ZAVVerbindungsart, 0);
        QTest::qWait(350);
        QVERIFY2(f->ZAVReglerAnbindung->trennungLaeuft(), "the disconnect was over before the second tap (a very slow machine)");
        p.tippen(vonSeriell ? static_cast<QWidget*>(FrameZAVHome->PanelVerbindenEthernet)
                            : static_cast<QWidget*>(FrameZAVHome->PanelVerbindenSeriell));
        SA_WEITER;
        if (vonSeriell) {
            QVERIFY(!f->ComPort->port()->isOpen());
            QVERIFY(!f->ComPort->haelt(GemeinsamerPort::Halter::Regler));
        } else {
            QCOMPARE(f->ClientSocketZAV->state(), QAbstractSocket::UnconnectedState);
            QTRY_VERIFY_WITH_TIMEOUT(!p.sim->tcpClientVerbunden(), Frist);
        }
        QTRY_VERIFY_WITH_TIMEOUT(f->ZAVAnfragen->verbunden() && f->ZAVAntwortErhalten, Frist);
        QCOMPARE(f->ZAVVerbindungsart, vonSeriell ? 2 : 1);
        // The log-out reached the old link before it closed; the new link logs in again.
        QTRY_VERIFY_WITH_TIMEOUT(stufen.size() >= 2, Frist);
        QCOMPARE(stufen.first(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(p.sim->zustand().zugriffsstufe, 2, Frist);
        p.sim->setVerzoegerungMs(0);
    }
};

KTS_PANEL_TEST_MAIN(TestZAVLinkarbeit)
#include "tst_zavlinkarbeit.moc"
