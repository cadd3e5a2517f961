#include <QElapsedTimer>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "link/GemeinsamerPort.h"
#include "zav/link/ZAVAnbindung.h"
#include "zav/link/ZAVPruefregler.h"
#include "zav/link/Zav_funktionen.h"

// The regulator link end to end without a window: ZAVRegler against the simulator over a
// pseudo-terminal (port number 7, pointed at the pty through KTS_PORT_7) and over loopback TCP.
// What the window makes of the reports is tests/zav/tst_zavverbindung.cpp.
class TestZAVSender : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ZAVPruefaufbau> a; // new for every test: simulator, settings, regulator
    ZavSimulator* sim = nullptr;
    Pruefregler* r = nullptr;
    QStringList ablauf; // "> request" and "< reply" in the order the simulator saw and sent them

    static int modus(const QString& transport) { return ZAVPruefaufbau::Modus(transport); }

    // The traffic queued so far has run out, and the simulator has read what was written.
    bool ruhig() { return a->ruhigAbwarten(); }

    // Connects with the poll held stopped; the transcripts then hold the test's own traffic only.
    bool verbinden(const QString& transport)
    {
        const bool ok = a->verbinden(modus(transport));
        ablauf.clear();
        return ok;
    }

    QStringList verluste() const { return r->berichteMit(QStringLiteral("verlust:")); }
    // The status the navigation bar would show last.
    QString status() const
    {
        const QStringList s = r->berichteMit(QStringLiteral("status:"));
        return s.isEmpty() ? QString() : s.last();
    }

    void transporte()
    {
        QTest::addColumn<QString>("transport");
        QTest::newRow("pty") << "pty";
        QTest::newRow("tcp") << "tcp";
    }

private slots:
    void init()
    {
        a.reset(); // the last one's destructor unsets the simulator's addresses
        a = std::make_unique<ZAVPruefaufbau>();
        QVERIFY(!a->ptyPfad.isEmpty());
        QVERIFY(a->sim.tcpPort() != 0);
        sim = &a->sim;
        r = &a->r;
        ablauf.clear();
        connect(sim, &ZavSimulator::anfrageEmpfangen, this, [this](const QString& z) { ablauf.append("> " + z); });
        connect(sim, &ZavSimulator::zeileGesendet, this,
                [this](const QByteArray& z) { ablauf.append("< " + QString::fromLatin1(z)); });
    }

    void cleanup()
    {
        r->ZAVVerbinden(0);
        const bool fertig = ruhig();
        a.reset();
        QVERIFY(fertig);
    }

    void verbindenUndTrennen_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<bool>("nurCr");
        QTest::newRow("pty") << "pty" << false;
        QTest::newRow("tcp") << "tcp" << false;
        QTest::newRow("tcp, replies ended by CR") << "tcp" << true;
    }

    void verbindenUndTrennen()
    {
        QFETCH(QString, transport);
        QFETCH(bool, nurCr);
        sim->setTcpNurCr(nurCr);

        // The poll is held while the connect's requests run; whether the connect started it is
        // noted first.
        r->ZAVVerbinden(modus(transport));
        const bool pollLaeuft = r->ZAVAbfrage->laeuft();
        a->pollPause = r->ZAVAbfrage->pausieren();
        QVERIFY(QTest::qWaitFor([&] { return a->ruhig(); }, 20000));

        QCOMPARE(r->ZAVVerbindungsart, modus(transport));
        QVERIFY(pollLaeuft);
        QCOMPARE(r->berichteMit(QStringLiteral("status:")), QStringList{QStringLiteral("status:%1").arg(modus(transport))});
        // Service level, device password, then the user's level (0: the log-out code). The serial
        // connect's firmware follow-up before them is the main form's.
        QCOMPARE(a->anfragen, (QStringList{"pw ***", "cspw", "pw ***"}));
        // Compared without printing: a failing check must not put the password into the test log.
        QVERIFY(r->ZAVGeraetepasswort == a->e.ZAVGeraetepasswortStandard);
        QVERIFY(r->ZAVAntwortErhalten);
        QVERIFY(!r->ZAVAnfragen->offen());
        QCOMPARE(r->hinweisSteht(), QString());

        a->anfragen.clear();
        r->berichte.clear();
        r->ZAVVerbinden(0);
        QVERIFY(ruhig());
        QCOMPARE(a->anfragen, QStringList{"pw ***"}); // the log-out
        QCOMPARE(r->ZAVVerbindungsart, 0);
        QCOMPARE(r->ZAVAktiveGasart, -1);
        QCOMPARE(r->berichteMit(QStringLiteral("status:")), QStringList{"status:0"});
        QCOMPARE(r->hinweisSteht(), QString());
        QVERIFY(!r->ZAVAbfrage->laeuft());
        QVERIFY(!a->port.port()->isOpen());
        QCOMPARE(r->ClientSocketZAV->state(), QAbstractSocket::UnconnectedState);
    }

    void verbindungsfehler_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("belegen");
        QTest::addColumn<QString>("grund"); // the reported reason contains this

        QTest::newRow("serial without port") << 1 << 0 << "" << false << Texte("LabelKeinCOMPortAusgewaehlt");
        QTest::newRow("serial device missing") << 1 << 9 << "" << false << "pts/99999 ist nicht vorhanden";
        QTest::newRow("serial port number without device") << 1 << 180 << "" << false
                                                          << "Schnittstelle Nr. 180 ist keinem Gerät zugeordnet";
        QTest::newRow("serial port busy") << 1 << ZAVPruefaufbau::PortNummer << "" << false << "wird bereits";
        QTest::newRow("tcp without address") << 2 << 0 << "0.0.0.0" << false << Texte("LabelKeineIPAdresseAngegeben");
        QTest::newRow("tcp not an address") << 2 << 0 << "regler.local" << false << "regler.local ist keine IPv4-Adresse";
        QTest::newRow("tcp refused") << 2 << 0 << "127.0.0.1" << true << "Connection refused";
    }

    void verbindungsfehler()
    {
        QFETCH(int, art);
        QFETCH(int, port);
        QFETCH(QString, adresse);
        QFETCH(bool, belegen);
        QFETCH(QString, grund);

        qputenv("KTS_PORT_9", "/dev/pts/99999");
        a->e.ZAVComPort = port;
        if (!adresse.isEmpty())
            a->e.ZAVIPAdresse = adresse;
        QSerialPort fremd;
        if (QTest::currentDataTag() == QLatin1String("serial port busy")) {
            fremd.setPortName(a->ptyPfad);
            QVERIFY(fremd.open(QIODevice::ReadWrite));
        }
        if (belegen) {
            // A port nobody listens on.
            QTcpServer frei;
            QVERIFY(frei.listen(QHostAddress::LocalHost));
            qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(frei.serverPort()));
        }
        r->ZAVVerbinden(art);
        QVERIFY(ruhig());

        qunsetenv("KTS_PORT_9");
        QCOMPARE(r->ZAVVerbindungsart, 0);
        // One report, the failed connect with its reason: no status of a link on the way.
        QCOMPARE(r->berichte.size(), 1);
        QVERIFY2(r->berichte[0].startsWith(QLatin1String("fehler:")) && r->berichte[0].contains(grund),
                 qPrintable(r->berichte[0]));
        QVERIFY(!r->ZAVAbfrage->laeuft());
        QVERIFY(a->anfragen.isEmpty());
    }

    void stummerRegler_data() { transporte(); }

    void stummerRegler()
    {
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));
        sim->setStumm(true);
        r->ZAVAenderungenOffen = true;

        // The time-out's own schedule, in this process: its k-th expiry comes no sooner than k
        // intervals after the request (a late expiry under load changes nothing but the time).
        QCOMPARE(r->ZAVAnfragen->zeitlimitMs(), 500);
        QElapsedTimer seitAnfrage;
        QList<qint64> ablaeufe;
        const auto beobachter = connect(&r->ZAVAnfragen->zeitlimit(), &QTimer::timeout, this,
                                        [&] { ablaeufe.append(seitAnfrage.elapsed()); });
        seitAnfrage.start();
        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden("on", false);
        QVERIFY(ruhig());
        const qint64 ende = seitAnfrage.elapsed();
        disconnect(beobachter);

        // Written four times, one per expiry, dropped at the fourth expiry after the last copy.
        QCOMPARE(a->anfragen, (QStringList{"on", "on", "on", "on"}));
        QCOMPARE(ablaeufe.size(), 4);
        for (int k = 0; k < 4; ++k)
            QVERIFY2(ablaeufe[k] >= (k + 1) * 500 - 1, qPrintable(QString::number(ablaeufe[k])));
        QVERIFY2(ende >= 1999 && ende <= 20000, qPrintable(QString::number(ende)));
        QCOMPARE(r->ZAVVerbindungsart, 0);
        QVERIFY(!r->ZAVAnfragen->offen());
        QVERIFY(!r->ZAVAenderungenOffen);
        QCOMPARE(verluste(), QStringList{"verlust:LabelKeineAntwort"});

        // No log-out over the failed link, and nothing later either.
        QTest::qWait(700);
        QCOMPARE(a->anfragen.size(), 4);
    }

    void stummBeimVerbinden_data() { transporte(); }

    void stummBeimVerbinden()
    {
        // The give-up ends the link from inside the connect; its remaining requests are dropped.
        QFETCH(QString, transport);
        sim->setStumm(true);
        r->ZAVVerbinden(modus(transport));
        QVERIFY(ruhig());

        // The first request of the connect, the service log-in.
        QCOMPARE(a->anfragen, (QStringList{"pw ***", "pw ***", "pw ***", "pw ***"}));
        QCOMPARE(r->ZAVVerbindungsart, 0);
        QCOMPARE(status(), QStringLiteral("status:0"));
        QCOMPARE(verluste(), QStringList{"verlust:LabelKeineAntwort"});
    }

    void reglerVerschwindet_data() { transporte(); }

    void reglerVerschwindet()
    {
        // Adapter unplugged or the regulator's socket closed while nothing is sent: a link loss at
        // once, not whenever the next request runs into its time-out.
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));
        sim->verbindungTrennen();

        QTRY_COMPARE_WITH_TIMEOUT(r->ZAVVerbindungsart, 0, 10000);
        if (transport == "pty")
            QVERIFY(!a->port.port()->isOpen()); // a dead port is closed, not polled
        QCOMPARE(r->ClientSocketZAV->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(status(), QStringLiteral("status:0"));
        QCOMPARE(verluste(), QStringList{"verlust:LabelKeineVerbindung"});

        // A request after the loss goes nowhere, not even into the closed port or socket.
        const int gesendet = r->ZAVAnfragen->unbeantwortet();
        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden("on", false);
        QVERIFY(ruhig());
        QCOMPARE(r->ZAVAnfragen->unbeantwortet(), gesendet);
        QVERIFY(!r->ZAVAnfragen->offen());
        QVERIFY(a->anfragen.isEmpty());
    }

    void reglerVerschwindetWaehrendAnfrage_data() { transporte(); }

    void reglerVerschwindetWaehrendAnfrage()
    {
        // The regulator goes while the program waits for its reply: the wait ends with the loss. The
        // time-out is far off, so only the loss can end it within the test.
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));
        r->ZAVAnfragen->setZeitlimitMs(60000);
        connect(sim, &ZavSimulator::anfrageEmpfangen, this, [this](const QString& z) {
            if (z == QLatin1String("fmax"))
                QTimer::singleShot(0, sim, [this] { sim->verbindungTrennen(); });
        });

        QElapsedTimer seitAnfrage;
        seitAnfrage.start();
        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());
        const qint64 ende = seitAnfrage.elapsed();

        QVERIFY2(ende < 30000, qPrintable(QString::number(ende)));
        QCOMPARE(a->anfragen, QStringList{"fmax"});
        QCOMPARE(r->ZAVVerbindungsart, 0);
        QVERIFY(!r->ZAVAnfragen->offen());
        QVERIFY(!r->ZAVAnfragen->zeitlimit().isActive());
        QCOMPARE(verluste(), QStringList{"verlust:LabelKeineVerbindung"});
    }

    void antwortNachZweiterWiederholung_data() { transporte(); }

    void antwortNachZweiterWiederholung()
    {
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));
        sim->setAntwortNachWiederholungen(2);

        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());

        QCOMPARE(a->anfragen, (QStringList{"fmax", "fmax", "fmax"}));
        QCOMPARE(r->ZAVBasisfluss, 15);
        QCOMPARE(r->ZAVAnfragen->wiederholungen(), 2);
        QCOMPARE(r->ZAVVerbindungsart, modus(transport));
        QVERIFY(!r->ZAVAnfragen->zeitlimit().isActive());
        QCOMPARE(r->hinweisSteht(), QString());

        // Two expiries still count as a healthy link: the disconnect logs out.
        sim->setAntwortNachWiederholungen(0);
        a->anfragen.clear();
        r->ZAVVerbinden(0);
        QVERIFY(ruhig());
        QCOMPARE(a->anfragen, QStringList{"pw ***"});
    }

    // A regulator answering 700 ms late: the first request is answered after its resend, and the
    // late reply to that resend comes while the second is open. It is stored, but the second
    // request ends only on its own reply (its keyword, channel, or the value it wrote).
    void spaeteFremdeAntwort_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QString>("zweite");
        QTest::addColumn<QString>("antwort"); // the second's reply
        for (const char* t : {"pty", "tcp"}) {
            QTest::addRow("%s, another setting", t) << t << "fmax" << "foffs" << "foffs ";
            QTest::addRow("%s, another channel", t) << t << "iv 2" << "iv 3" << "iv 3 ";
            QTest::addRow("%s, write after a read of its setting", t) << t << "fmax" << "fmax 20" << "fmax 20";
            QTest::addRow("%s, version after a counter", t) << t << "bsz 1" << "v" << "v ";
        }
    }

    void spaeteFremdeAntwort()
    {
        QFETCH(QString, transport);
        QFETCH(QString, erste);
        QFETCH(QString, zweite);
        QFETCH(QString, antwort);
        QVERIFY(verbinden(transport));
        sim->setVerzoegerungMs(700);
        bool zweiteGeschrieben = false;
        bool zweiteBeantwortet = false;
        int fremde = 0; // lines sent while the second request was on its way
        QObject beobachter;
        connect(sim, &ZavSimulator::anfrageEmpfangen, &beobachter, [&](const QString& z) {
            if (z == zweite)
                zweiteGeschrieben = true;
        });
        connect(sim, &ZavSimulator::zeileGesendet, &beobachter, [&](const QByteArray& z) {
            if (!zweiteGeschrieben || zweiteBeantwortet)
                return;
            if (QString::fromLatin1(z).startsWith(antwort))
                zweiteBeantwortet = true;
            else
                ++fremde;
        });
        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden(erste, false);
        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden(zweite, false);
        bool ende = false;
        bool nachAntwort = false;
        r->ZAVDanach([&] {
            ende = true;
            nachAntwort = zweiteBeantwortet;
        });
        QTRY_VERIFY_WITH_TIMEOUT(ende, 20000);
        QVERIFY2(fremde >= 1, "no late reply while the second request was open");
        QVERIFY2(nachAntwort, "the second request ended before its own reply");
        QCOMPARE(r->ZAVVerbindungsart, modus(transport));
        QCOMPARE(r->hinweisSteht(), QString());
        disconnect(sim, nullptr, &beobachter, nullptr);
        sim->setVerzoegerungMs(0);
    }

    void unbekannteZeile_data() { transporte(); }

    void unbekannteZeile()
    {
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));
        sim->setMuell(true, true); // a line nobody knows instead of every reply
        int muell = 0;
        QObject zaehler; // ends the connection with this test
        connect(sim, &ZavSimulator::zeileGesendet, &zaehler, [&muell] { ++muell; });

        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());

        // Every copy got a line, none acknowledged: the time-out went on to the give-up, and each
        // line showed the regulator alive.
        QCOMPARE(a->anfragen, (QStringList{"fmax", "fmax", "fmax", "fmax"}));
        QCOMPARE(muell, 4);
        QCOMPARE(r->ZAVAnfragen->unbeantwortet(), 0);
        QCOMPARE(r->ZAVVerbindungsart, 0);
        QCOMPARE(verluste(), QStringList{"verlust:LabelKeineAntwort"});
    }

    void unbeantworteteGrenze_data() { transporte(); }

    void unbeantworteteGrenze()
    {
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));

        // Twenty sends without any received line pass; the simulator answers "on 0" with nothing.
        for (int i = 0; i < 20; ++i) {
            r->ZAVAntwortErwartet = false;
            r->ZAVBefehlSenden("on 0", false);
        }
        QTRY_COMPARE(a->anfragen.size(), 20);
        QCOMPARE(r->ZAVVerbindungsart, modus(transport));

        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden("on", false);
        QVERIFY(ruhig());

        QCOMPARE(r->ZAVVerbindungsart, 0);
        QCOMPARE(verluste(), QStringList{"verlust:LabelKeineVerbindung"});
        // Neither the 21st request nor a log-out went out.
        QTest::qWait(300);
        QCOMPARE(a->anfragen.size(), 20);
        QVERIFY(!a->anfragen.contains("on"));
    }

    void sendesperreNachAusschalten()
    {
        QVERIFY(verbinden("pty"));
        a->pollPause.freigeben();

        // The switch-off: "on 0" without a reply, then the block while the regulator stores. What
        // went out while the block stood is taken the moment it ends (a tap may follow at once).
        QElapsedTimer sperre;
        QStringList waehrendSperre;
        QObject beobachter; // ends the connection with this test
        connect(r->ZAVReglerAnbindung, &ZAVAnbindung::sperreAbgelaufen, &beobachter,
                [&] { waehrendSperre = a->anfragen; });
        sperre.start();
        ZAVEinAusSchalten(false);
        QTRY_VERIFY(r->ZAVSendesperreAktiv());
        QCOMPARE(r->ZAVAbfrage->pausen(), 1); // serial: a request without reply stops polling
        QVERIFY(!r->ZAVAnfragen->offen());

        // Taps and polls keep asking during the block: held, not dropped.
        QTimer tippen;
        tippen.setInterval(200);
        connect(&tippen, &QTimer::timeout, this, [this] {
            r->ZAVAntwortErwartet = true;
            r->ZAVBefehlSenden("on", false);
        });
        tippen.start();
        QTRY_VERIFY_WITH_TIMEOUT(!r->ZAVSendesperreAktiv(), 20000);
        const qint64 dauer = sperre.elapsed();
        QVERIFY2(dauer >= 3900, qPrintable(QString::number(dauer)));
        QCOMPARE(waehrendSperre, QStringList{"on 0"});

        // Afterwards requests go out and are answered again.
        QTRY_VERIFY(a->anfragen.contains("on"));
        tippen.stop();
        QVERIFY(ruhig());
        QVERIFY(!r->ZAVEingeschaltet);
        QCOMPARE(r->ZAVVerbindungsart, 1);
    }

    // A request without reply over serial ("reset" here) holds the poll; the hold is the
    // regulator's own, and the end of the link gives it back, so a new link polls. A pass under way
    // when the request went out goes on polling after its end.
    void anfrageOhneAntwortHaeltPoll_data()
    {
        QTest::addColumn<bool>("imDurchgang");
        QTest::newRow("between passes") << false;
        QTest::newRow("inside a pass") << true;
    }

    void anfrageOhneAntwortHaeltPoll()
    {
        QFETCH(bool, imDurchgang);
        sim->setNeustartDauerMs(0); // back at once: only the program's hold keeps the poll away
        QVERIFY(verbinden("pty"));
        r->seiteAbfragen = [this](int) {
            r->ZAVAntwortErwartet = true;
            r->ZAVBefehlSenden("fmax", false);
        };
        QSignalSpy durchgaenge(r->ZAVAbfrage, &Abfragezyklus::durchgangBegonnen);
        if (imDurchgang) {
            a->pollPause.freigeben();
            sim->setVerzoegerungMs(150);
            r->TimerZAVDatenabfrageTimer();
            QTRY_COMPARE(a->anfragen, QStringList{"fmax"});
            QVERIFY(r->ZAVAnfragen->offen());
        }
        r->ZAVBefehlSenden("reset", false);
        r->ZAVNeustartGesendet();
        QTRY_VERIFY(a->anfragen.contains("reset"));

        if (imDurchgang) {
            QCOMPARE(r->ZAVAbfrage->pausen(), 0);
            QTRY_VERIFY_WITH_TIMEOUT(durchgaenge.count() >= 2, 20000);
            QCOMPARE(a->nehmen().mid(0, 3), (QStringList{"fmax", "reset", "fmax"}));
            return;
        }
        QVERIFY(ruhig());
        a->pollPause.freigeben();
        QCOMPARE(r->ZAVAbfrage->pausen(), 1);
        r->TimerZAVDatenabfrageTimer();
        QTest::qWait(300);
        QCOMPARE(durchgaenge.count(), 0);
        QCOMPARE(a->nehmen(), QStringList{"reset"});

        // The restarted regulator is linked anew: nothing holds its poll.
        r->ZAVVerbinden(0);
        r->ZAVVerbinden(1);
        QCOMPARE(r->ZAVAbfrage->pausen(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(durchgaenge.count() >= 1, 20000);
        QTRY_VERIFY(a->anfragen.contains("fmax"));
    }

    void einAnfrageAufDerLeitung_data() { transporte(); }

    void einAnfrageAufDerLeitung()
    {
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));
        sim->setVerzoegerungMs(150);
        // Far above the delay: a loaded machine sends no copies.
        r->ZAVAnfragen->setZeitlimitMs(3000);

        // A tap during the wait for "fmax": its request waits for the reply of the open one.
        QTimer::singleShot(40, this, [this] {
            r->ZAVAntwortErwartet = true;
            r->ZAVBefehlSenden("foffs", false);
        });
        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());

        QCOMPARE(ablauf, (QStringList{"> fmax", "< fmax 15", "> foffs", "< foffs 2"}));
        QCOMPARE(r->ZAVBasisfluss, 15);
        QCOMPARE(r->ZAVFlussOffset, 2);
    }

    void antippenWaehrendWiederholung_data() { transporte(); }

    void antippenWaehrendWiederholung()
    {
        // The regulator answers only the second copy of each request. A tapped request waiting
        // for the open one is not taken over by that one's resend: it is sent, awaited and resent
        // on its own, on both links.
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));
        sim->setAntwortNachWiederholungen(1);

        QTimer::singleShot(100, this, [this] {
            r->ZAVAntwortErwartet = true;
            r->ZAVBefehlSenden("foffs", false);
        });
        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());
        QTRY_VERIFY(!r->ZAVAnfragen->offen());

        QCOMPARE(ablauf, (QStringList{"> fmax", "> fmax", "< fmax 15", "> foffs", "> foffs", "< foffs 2"}));
        QCOMPARE(r->ZAVFlussOffset, 2);
        QCOMPARE(r->ZAVVerbindungsart, modus(transport));
    }

    void trennenMitOffenerAnfrage_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<bool>("stumm");
        QTest::newRow("pty, reply comes") << "pty" << false;
        QTest::newRow("tcp, reply comes") << "tcp" << false;
        QTest::newRow("pty, silent") << "pty" << true;
        QTest::newRow("tcp, silent") << "tcp" << true;
    }

    void trennenMitOffenerAnfrage()
    {
        QFETCH(QString, transport);
        QFETCH(bool, stumm);
        QVERIFY(verbinden(transport));
        sim->setVerzoegerungMs(300);
        sim->setStumm(stumm);
        // The silent link counts its copies at the real time-out; with replies, one far above
        // the delay keeps a loaded machine from sending any.
        if (!stumm)
            r->ZAVAnfragen->setZeitlimitMs(3000);

        QTimer::singleShot(100, this, [this] { r->ZAVVerbinden(0); });
        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());
        QTRY_COMPARE(r->ZAVVerbindungsart, 0);
        QTest::qWait(400);

        if (stumm) {
            // The wait ended with the send time-out, without a copy; the log-out went out once,
            // unanswered, and the user's disconnect is no loss: neither the home page nor a notice.
            QCOMPARE(a->anfragen, (QStringList{"fmax", "pw ***"}));
        } else {
            // The log-out follows the reply of the open request.
            QCOMPARE(ablauf, (QStringList{"> fmax", "< fmax 15", "> pw ***", "< Access Level 0"}));
        }
        QCOMPARE(r->hinweisSteht(), QString());
        QCOMPARE(status(), QStringLiteral("status:0"));
    }

    void trennenVerschiebtZeitlimitNicht_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<bool>("stumm");
        QTest::newRow("pty, reply after two resends") << "pty" << false;
        QTest::newRow("tcp, reply after two resends") << "tcp" << false;
        QTest::newRow("pty, silent") << "pty" << true;
        QTest::newRow("tcp, silent") << "tcp" << true;
    }

    void trennenVerschiebtZeitlimitNicht()
    {
        // A disconnect tapped while a request is open waits for it under the time-out as it
        // runs: inside that wait the time left can only have shrunk (a restart would give the
        // full 500 ms again), and its expiry ends the request without a copy sent again.
        QFETCH(QString, transport);
        QFETCH(bool, stumm);
        QVERIFY(verbinden(transport));
        if (stumm)
            sim->setStumm(true);
        else
            sim->setAntwortNachWiederholungen(2);

        const QTimer& zeitlimit = r->ZAVAnfragen->zeitlimit();
        int vorher = -2;
        int inDerTrennung = -2;
        bool gemessen = false;
        QTimer::singleShot(150, this, [&] {
            vorher = zeitlimit.remainingTime();
            // Runs inside the disconnect's wait for the open request.
            QTimer::singleShot(0, this, [&] {
                gemessen = r->ZAVReglerAnbindung->trennungLaeuft();
                inDerTrennung = zeitlimit.remainingTime();
            });
            r->ZAVVerbinden(0);
        });
        QElapsedTimer seitAnfrage;
        QList<qint64> ablaeufe;
        const auto beobachter =
            connect(&zeitlimit, &QTimer::timeout, this, [&] { ablaeufe.append(seitAnfrage.elapsed()); });
        seitAnfrage.start();
        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());
        QTRY_COMPARE(r->ZAVVerbindungsart, 0);
        disconnect(beobachter);

        QVERIFY(gemessen);
        QVERIFY2(vorher >= 0 && vorher <= 500, qPrintable(QString::number(vorher)));
        QVERIFY2(inDerTrennung >= 0 && inDerTrennung <= vorher,
                 qPrintable(QStringLiteral("%1 after %2").arg(inDerTrennung).arg(vorher)));
        // Two expiries, one each: the open request's, then the log-out's; neither is sent again,
        // so a regulator that answers only a second copy answers neither.
        QCOMPARE(a->anfragen, (QStringList{"fmax", "pw ***"}));
        QCOMPARE(ablauf, (QStringList{"> fmax", "> pw ***"}));
        QCOMPARE(ablaeufe.size(), 2);
        for (int k = 0; k < ablaeufe.size(); ++k)
            QVERIFY2(ablaeufe[k] >= (k + 1) * 500 - 1, qPrintable(QString::number(ablaeufe[k])));
        QCOMPARE(r->hinweisSteht(), QString());
        QCOMPARE(status(), QStringLiteral("status:0"));
    }

    void ohneVerbindungVerworfen()
    {
        // A link whose log-out went unanswered (this regulator answers only a copy, and the
        // disconnect sends none) leaves an expiry count a dropped request could reset: it is
        // that of the last request opened, and this one is never opened.
        QVERIFY(verbinden("tcp"));
        sim->setAntwortNachWiederholungen(1);
        r->ZAVVerbinden(0);
        QVERIFY(ruhig());
        const int wiederholungen = r->ZAVAnfragen->wiederholungen();
        QCOMPARE(wiederholungen, 1);
        a->anfragen.clear();

        r->ZAVAntwortErwartet = true;
        r->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());
        QVERIFY(!r->ZAVAntwortErwartet);
        QVERIFY(!r->ZAVAnfragen->offen());
        QCOMPARE(r->ZAVAnfragen->wiederholungen(), wiederholungen);
        QVERIFY(!r->ZAVAnfragen->zeitlimit().isActive());
        QTest::qWait(100);
        QVERIFY(a->anfragen.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestZAVSender)
#include "tst_zavsender.moc"
