#include <QElapsedTimer>
#include <QLabel>
#include <QSerialPort>
#include <QTcpSocket>
#include <QSvgWidget>
#include <QTcpServer>
#include <QtTest>

#include "app/Hinweis.h"
#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "link/GemeinsamerPort.h"
#include "zav/link/ZAVAnbindung.h"
#include "zav/ZavSimulator.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/ZAVTestRegler.h"

// The regulator link end to end: the real main form against the simulator over a pseudo-terminal
// (port number 7, pointed at the pty through KTS_PORT_7) and over loopback TCP.
class TestZAVSender : public QObject
{
    Q_OBJECT

private:
    struct Anfrage
    {
        qint64 ms;
        QString zeile;
    };

    TMainForm* form = nullptr;
    ZavSimulator* sim = nullptr;
    QString ptyPfad;
    QElapsedTimer uhr;
    QList<Anfrage> anfragen;
    QStringList ablauf; // "> request" and "< reply" in the order the simulator saw and sent them

    static constexpr int PortNummer = 7;

    int modus(const QString& transport) const { return transport == QLatin1String("pty") ? 1 : 2; }

    QStringList anfrageZeilen() const
    {
        QStringList z;
        for (const Anfrage& a : anfragen)
            z.append(a.zeile);
        return z;
    }

    // Connects and stops the polling, so that each test's transcript holds its own requests only.
    // The traffic queued so far has run out, and the simulator has read what was written.
    bool ruhig() { return ZAVTest::RuhigAbwarten(form, sim); }

    // Connects and waits for the connect's requests, the poll timer held stopped meanwhile.
    // laeuft: whether the connect had started the poll timer.
    bool verbindenUndWarten(int art, bool* laeuft = nullptr)
    {
        form->ZAVVerbinden(art);
        bool aktiv = false;
        const bool fertig = QTest::qWaitFor(
            [&] {
                aktiv = aktiv || form->TimerZAVDatenabfrage.isActive();
                form->TimerZAVDatenabfrage.stop();
                return ZAVTest::Ruhig(form, sim);
            },
            20000);
        if (laeuft)
            *laeuft = aktiv;
        return fertig;
    }

    bool verbinden(const QString& transport)
    {
        if (!verbindenUndWarten(modus(transport)))
            return false;
        anfragen.clear();
        ablauf.clear();
        uhr.restart();
        return form->ZAVVerbindungsart == modus(transport);
    }

    bool hinweisSichtbar() const { return !form->PanelHinweis->isHidden(); }
    QString hinweisText() const { return form->FrameHinweis->LabelHinweis->text(); }
    QString status() const { return form->FrameNavigation->LabelVerbindungsstatus->text(); }
    bool symbolSichtbar() const { return !form->FrameNavigation->RSSVGImageVerbunden->isHidden(); }

    void transporte()
    {
        QTest::addColumn<QString>("transport");
        QTest::newRow("pty") << "pty";
        QTest::newRow("tcp") << "tcp";
    }

private slots:
    void initTestCase()
    {
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
        // The splash timer keeps repeating after the splash (at 0 ms in tests); stopped here so
        // that the waits below run on an idle event loop.
        form->TimerSplash.stop();
    }

    void cleanupTestCase() { delete form; }

    void init()
    {
        sim = new ZavSimulator;
        QVERIFY(sim->startePty(&ptyPfad));
        QVERIFY(sim->starteTcp(0));
        qputenv("KTS_PORT_7", ptyPfad.toLocal8Bit());
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(sim->tcpPort()));
        connect(sim, &ZavSimulator::anfrageEmpfangen, this, [this](const QString& z) {
            anfragen.append({uhr.elapsed(), z});
            ablauf.append("> " + z);
        });
        connect(sim, &ZavSimulator::zeileGesendet, this,
                [this](const QByteArray& z) { ablauf.append("< " + QString::fromLatin1(z)); });

        form->ZAVComPort = PortNummer;
        form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
        form->Benutzerlevel = 0;
        form->AktivesGeraet = 2;
        form->AktuelleSeite = 37;
        form->ZAVSendenGesperrt = false;
        form->ZAVNeustart = ZAVNeustartZustand::Keiner;
        anfragen.clear();
        ablauf.clear();
        uhr.start();
    }

    void cleanup()
    {
        form->ZAVAnfragen->setZeitlimitMs(500);
        if (form->TimerDoppelklick.interval() != 300) {
            form->TimerDoppelklick.stop();
            form->TimerDoppelklick.setInterval(300);
        }
        form->ZAVVerbinden(0);
        QVERIFY(ruhig());
        form->PanelHinweis->hide();
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        delete sim;
        sim = nullptr;
        qunsetenv("KTS_PORT_7");
        qunsetenv("KTS_ZAV_TCP_PORT");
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
        form->ZAVAbfragePause = true;

        bool pollLaeuft = false;
        QVERIFY(verbindenUndWarten(modus(transport), &pollLaeuft));

        QCOMPARE(form->ZAVVerbindungsart, modus(transport));
        QVERIFY(pollLaeuft);
        const QString erwartet = transport == "pty"
                                     ? Texte("LabelVerbunden") + " (Seriell " + ptyPfad.mid(5) + ")"
                                     : Texte("LabelVerbunden") + " (IP:127.0.0.1)";
        QCOMPARE(status(), erwartet);
        QVERIFY(symbolSichtbar());
        // Ends with: service level, device password, then the user's level (0: the log-out code).
        // A serial connect reads version, serial number and variant first (update follow-up).
        const QStringList anmeldung{"pw ***", "cspw", "pw ***"};
        const QStringList zeilen = anfrageZeilen();
        if (transport == "pty")
            QCOMPARE(zeilen, QStringList({"v", "ksn", "variante"}) + anmeldung);
        else
            QCOMPARE(zeilen, anmeldung);
        // Compared without printing: a failing check must not put the password into the test log.
        QVERIFY(form->ZAVGeraetepasswort == form->ZAVGeraetepasswortStandard);
        QVERIFY(form->ZAVAntwortErhalten);
        QVERIFY(!form->ZAVAnfragen->offen());
        QVERIFY(!form->ZAVAbfragePause);
        QVERIFY(!hinweisSichtbar());

        anfragen.clear();
        form->ZAVVerbinden(0);
        QVERIFY(ruhig());
        QCOMPARE(anfrageZeilen(), QStringList{"pw ***"}); // the log-out
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QCOMPARE(form->ZAVAktiveGasart, -1);
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbolSichtbar());
        QVERIFY(!form->TimerZAVDatenabfrage.isActive());
        QVERIFY(!form->ComPort->port()->isOpen());
        QCOMPARE(form->ClientSocketZAV->state(), QAbstractSocket::UnconnectedState);
    }

    void verbindungsfehler_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("belegen");
        QTest::addColumn<QString>("grund"); // the notice's second line starts with this

        QTest::newRow("serial without port") << 1 << 0 << "" << false << Texte("LabelKeinCOMPortAusgewaehlt");
        QTest::newRow("serial device missing") << 1 << 9 << "" << false << "pts/99999 ist nicht vorhanden";
        QTest::newRow("serial port number without device") << 1 << 180 << "" << false
                                                          << "Schnittstelle Nr. 180 ist keinem Gerät zugeordnet";
        QTest::newRow("serial port busy") << 1 << PortNummer << "" << false << "wird bereits";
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
        form->ZAVComPort = port;
        if (!adresse.isEmpty())
            form->ZAVIPAdresse = adresse;
        QSerialPort fremd;
        if (QTest::currentDataTag() == QLatin1String("serial port busy")) {
            fremd.setPortName(ptyPfad);
            QVERIFY(fremd.open(QIODevice::ReadWrite));
        }
        if (belegen) {
            // A port nobody listens on.
            QTcpServer frei;
            QVERIFY(frei.listen(QHostAddress::LocalHost));
            qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(frei.serverPort()));
        }
        form->ZAVAbfragePause = true;

        form->ZAVVerbinden(art);
        QVERIFY(ruhig());

        qunsetenv("KTS_PORT_9");
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QVERIFY(hinweisSichtbar());
        const QStringList zeilen = hinweisText().split('\n');
        QCOMPARE(zeilen.size(), 2);
        QCOMPARE(zeilen[0], Texte("LabelVerbindungsfehler"));
        QVERIFY2(zeilen[1].contains(grund), qPrintable(zeilen[1]));
        QVERIFY(form->FrameHinweis->AbbrechenSichtbar());
        QVERIFY(!form->FrameHinweis->OKSichtbar());
        QCOMPARE(form->Hinweisfrage, 0);
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbolSichtbar());
        QVERIFY(!form->ZAVAbfragePause);
        QVERIFY(!form->TimerZAVDatenabfrage.isActive());
        QVERIFY(anfragen.isEmpty());
    }

    void stummerRegler_data() { transporte(); }

    void stummerRegler()
    {
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));
        sim->setStumm(true);
        form->ZAVAenderungenOffen = true;

        // The time-out's own schedule, in this process: its k-th expiry comes no sooner than k
        // intervals after the request (a late expiry under load changes nothing but the time).
        QCOMPARE(form->ZAVAnfragen->zeitlimitMs(), 500);
        QElapsedTimer seitAnfrage;
        QList<qint64> ablaeufe;
        const auto beobachter = connect(&form->ZAVAnfragen->zeitlimit(), &QTimer::timeout, this,
                                        [&] { ablaeufe.append(seitAnfrage.elapsed()); });
        seitAnfrage.start();
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden("on", false);
        QVERIFY(ruhig());
        const qint64 ende = seitAnfrage.elapsed();
        disconnect(beobachter);

        // Written four times, one per expiry, dropped at the fourth expiry after the last copy.
        QCOMPARE(anfrageZeilen(), (QStringList{"on", "on", "on", "on"}));
        QCOMPARE(ablaeufe.size(), 4);
        for (int k = 0; k < 4; ++k)
            QVERIFY2(ablaeufe[k] >= (k + 1) * 500 - 1, qPrintable(QString::number(ablaeufe[k])));
        QVERIFY2(ende >= 1999 && ende <= 20000, qPrintable(QString::number(ende)));
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QVERIFY(!form->ZAVAnfragen->offen());
        QVERIFY(!form->ZAVAenderungenOffen);

        // The home page, then the notice over it.
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QTRY_VERIFY(!form->SeitenwechselAnstehend());
        QVERIFY(hinweisSichtbar());
        QCOMPARE(hinweisText(), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineAntwort"));
        QVERIFY(form->FrameHinweis->AbbrechenSichtbar());
        QVERIFY(!form->FrameHinweis->OKSichtbar());
        QCOMPARE(form->Hinweisfrage, 0);

        // No log-out over the failed link, and nothing later either.
        QTest::qWait(700);
        QCOMPARE(anfragen.size(), 4);
    }

    void stummBeimVerbinden_data() { transporte(); }

    void stummBeimVerbinden()
    {
        // The give-up ends the link from inside the connect; its remaining requests are dropped.
        QFETCH(QString, transport);
        sim->setStumm(true);
        form->ZAVVerbinden(modus(transport));
        QVERIFY(ruhig());

        // The first request of the connect (serial: the version query of the update follow-up).
        const QString erste = transport == "pty" ? "v" : "pw ***";
        QCOMPARE(anfrageZeilen(), (QStringList{erste, erste, erste, erste}));
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbolSichtbar());
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QTRY_VERIFY(!form->SeitenwechselAnstehend());
        QCOMPARE(hinweisText(), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineAntwort"));
    }

    void reglerVerschwindet_data() { transporte(); }

    void reglerVerschwindet()
    {
        // Adapter unplugged or the regulator's socket closed while nothing is sent: a link loss at
        // once, not whenever the next request runs into its time-out.
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));
        form->TimerDoppelklick.start(60000); // a tap just before: its lock must not keep the page
        sim->verbindungTrennen();

        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVVerbindungsart, 0, 10000);
        if (transport == "pty")
            QVERIFY(!form->ComPort->port()->isOpen()); // a dead port is closed, not polled
        QCOMPARE(form->ClientSocketZAV->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbolSichtbar());
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QTRY_VERIFY(!form->SeitenwechselAnstehend());
        QCOMPARE(hinweisText(), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineVerbindung"));
        QVERIFY(form->FrameHinweis->AbbrechenSichtbar());
        QCOMPARE(form->Hinweisfrage, 0);
        form->TimerDoppelklick.stop();
        form->TimerDoppelklick.setInterval(300);

        // A request after the loss goes nowhere, not even into the closed port or socket.
        const int gesendet = form->ZAVAnfragen->unbeantwortet();
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden("on", false);
        QVERIFY(ruhig());
        QCOMPARE(form->ZAVAnfragen->unbeantwortet(), gesendet);
        QVERIFY(!form->ZAVAnfragen->offen());
        QVERIFY(anfragen.isEmpty());
    }

    void reglerVerschwindetWaehrendAnfrage_data() { transporte(); }

    void reglerVerschwindetWaehrendAnfrage()
    {
        // The regulator goes while the program waits for its reply: the wait ends with the loss. The
        // time-out is far off, so only the loss can end it within the test.
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));
        form->ZAVAnfragen->setZeitlimitMs(60000);
        connect(sim, &ZavSimulator::anfrageEmpfangen, this, [this](const QString& z) {
            if (z == QLatin1String("fmax"))
                QTimer::singleShot(0, sim, [this] { sim->verbindungTrennen(); });
        });

        QElapsedTimer seitAnfrage;
        seitAnfrage.start();
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());
        const qint64 ende = seitAnfrage.elapsed();
        form->ZAVAnfragen->setZeitlimitMs(500);

        QVERIFY2(ende < 30000, qPrintable(QString::number(ende)));
        QCOMPARE(anfrageZeilen(), QStringList{"fmax"});
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QVERIFY(!form->ZAVAnfragen->offen());
        QVERIFY(!form->ZAVAnfragen->zeitlimit().isActive());
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QTRY_VERIFY(!form->SeitenwechselAnstehend());
        QCOMPARE(hinweisText(), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineVerbindung"));
    }

    void antwortNachZweiterWiederholung_data() { transporte(); }

    void antwortNachZweiterWiederholung()
    {
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));
        sim->setAntwortNachWiederholungen(2);

        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());

        QCOMPARE(anfrageZeilen(), (QStringList{"fmax", "fmax", "fmax"}));
        QCOMPARE(form->ZAVBasisfluss, 15);
        QCOMPARE(form->ZAVAnfragen->wiederholungen(), 2);
        QCOMPARE(form->ZAVVerbindungsart, modus(transport));
        QVERIFY(!form->ZAVAnfragen->zeitlimit().isActive());
        QVERIFY(!hinweisSichtbar());

        // Two expiries still count as a healthy link: the disconnect logs out.
        sim->setAntwortNachWiederholungen(0);
        anfragen.clear();
        form->ZAVVerbinden(0);
        QVERIFY(ruhig());
        QCOMPARE(anfrageZeilen(), QStringList{"pw ***"});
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
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden(erste, false);
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden(zweite, false);
        bool ende = false;
        bool nachAntwort = false;
        form->ZAVDanach([&] {
            ende = true;
            nachAntwort = zweiteBeantwortet;
        });
        QTRY_VERIFY_WITH_TIMEOUT(ende, 20000);
        QVERIFY2(fremde >= 1, "no late reply while the second request was open");
        QVERIFY2(nachAntwort, "the second request ended before its own reply");
        QCOMPARE(form->ZAVVerbindungsart, modus(transport));
        QVERIFY(!hinweisSichtbar());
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
        connect(sim, &ZavSimulator::zeileGesendet, this, [&muell] { ++muell; });

        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());

        // Every copy got a line, none acknowledged: the time-out went on to the give-up, and each
        // line showed the regulator alive.
        QCOMPARE(anfrageZeilen(), (QStringList{"fmax", "fmax", "fmax", "fmax"}));
        QCOMPARE(muell, 4);
        QCOMPARE(form->ZAVAnfragen->unbeantwortet(), 0);
        QCOMPARE(form->ZAVVerbindungsart, 0);
        // The home command runs once the wait is over; the notice comes with its page.
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QTRY_VERIFY(!form->SeitenwechselAnstehend());
        QVERIFY(hinweisSichtbar());
        QCOMPARE(hinweisText(), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineAntwort"));
    }

    void unbeantworteteGrenze_data() { transporte(); }

    void unbeantworteteGrenze()
    {
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));

        // Twenty sends without any received line pass; the simulator answers "on 0" with nothing.
        for (int i = 0; i < 20; ++i) {
            form->ZAVAntwortErwartet = false;
            form->ZAVBefehlSenden("on 0", false);
        }
        QTRY_COMPARE(anfragen.size(), 20);
        QCOMPARE(form->ZAVVerbindungsart, modus(transport));

        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden("on", false);
        QVERIFY(ruhig());

        QCOMPARE(form->ZAVVerbindungsart, 0);
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QTRY_VERIFY(!form->SeitenwechselAnstehend());
        QVERIFY(hinweisSichtbar());
        QCOMPARE(hinweisText(), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineVerbindung"));
        // Neither the 21st request nor a log-out went out.
        QTest::qWait(300);
        QCOMPARE(anfragen.size(), 20);
        QVERIFY(!anfrageZeilen().contains("on"));
    }

    void sendesperreNachAusschalten()
    {
        QVERIFY(verbinden("pty"));
        form->TimerZAVDatenabfrage.start();

        // The switch-off: "on 0" without a reply, then the block while the regulator stores. What
        // went out while the block stood is taken the moment it ends (a tap may follow at once).
        QElapsedTimer sperre;
        QStringList waehrendSperre;
        QObject beobachter; // ends the connection with this test
        connect(&form->TimerZAVWartenNachAusschalten, &QTimer::timeout, &beobachter,
                [&] { waehrendSperre = anfrageZeilen(); });
        sperre.start();
        ZAVEinAusSchalten(false);
        QTRY_VERIFY(form->ZAVSendenGesperrt);
        QVERIFY(!form->TimerZAVDatenabfrage.isActive()); // serial: a request without reply stops polling
        QVERIFY(!form->ZAVAnfragen->offen());

        // Taps and polls keep asking during the block: held, not dropped.
        QTimer tippen;
        tippen.setInterval(200);
        connect(&tippen, &QTimer::timeout, this, [this] {
            form->ZAVAntwortErwartet = true;
            form->ZAVBefehlSenden("on", false);
        });
        tippen.start();
        QTRY_VERIFY_WITH_TIMEOUT(!form->ZAVSendenGesperrt, 20000);
        const qint64 dauer = sperre.elapsed();
        QVERIFY2(dauer >= 3900, qPrintable(QString::number(dauer)));
        QCOMPARE(waehrendSperre, QStringList{"on 0"});

        // Afterwards requests go out and are answered again.
        QTRY_VERIFY(anfrageZeilen().contains("on"));
        tippen.stop();
        QVERIFY(ruhig());
        QVERIFY(!form->ZAVEingeschaltet);
        QCOMPARE(form->ZAVVerbindungsart, 1);
    }

    void einAnfrageAufDerLeitung_data() { transporte(); }

    void einAnfrageAufDerLeitung()
    {
        QFETCH(QString, transport);
        QVERIFY(verbinden(transport));
        sim->setVerzoegerungMs(150);
        // Far above the delay: a loaded machine sends no copies.
        form->ZAVAnfragen->setZeitlimitMs(3000);

        // A tap during the wait for "fmax": its request waits for the reply of the open one.
        QTimer::singleShot(40, this, [this] {
            form->ZAVAntwortErwartet = true;
            form->ZAVBefehlSenden("foffs", false);
        });
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());

        QCOMPARE(ablauf, (QStringList{"> fmax", "< fmax 15", "> foffs", "< foffs 2"}));
        QCOMPARE(form->ZAVBasisfluss, 15);
        QCOMPARE(form->ZAVFlussOffset, 2);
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
            form->ZAVAntwortErwartet = true;
            form->ZAVBefehlSenden("foffs", false);
        });
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());
        QTRY_VERIFY(!form->ZAVAnfragen->offen());

        QCOMPARE(ablauf, (QStringList{"> fmax", "> fmax", "< fmax 15", "> foffs", "> foffs", "< foffs 2"}));
        QCOMPARE(form->ZAVFlussOffset, 2);
        QCOMPARE(form->ZAVVerbindungsart, modus(transport));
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
            form->ZAVAnfragen->setZeitlimitMs(3000);

        QTimer::singleShot(100, this, [this] { form->ZAVVerbinden(0); });
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());
        QTRY_COMPARE(form->ZAVVerbindungsart, 0);
        QTest::qWait(400);

        if (stumm) {
            // The wait ended with the send time-out; no log-out over the silent link, and the
            // user's disconnect brings neither the home page nor a notice.
            QCOMPARE(anfrageZeilen(), (QStringList{"fmax", "fmax", "fmax", "fmax"}));
        } else {
            // The log-out follows the reply of the open request.
            QCOMPARE(ablauf, (QStringList{"> fmax", "< fmax 15", "> pw ***", "< Access Level 0"}));
        }
        QVERIFY(!hinweisSichtbar());
        QVERIFY(!form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 37);
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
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
        // full 500 ms again), and the request is resent on its own schedule.
        QFETCH(QString, transport);
        QFETCH(bool, stumm);
        QVERIFY(verbinden(transport));
        if (stumm)
            sim->setStumm(true);
        else
            sim->setAntwortNachWiederholungen(2);

        const QTimer& zeitlimit = form->ZAVAnfragen->zeitlimit();
        int vorher = -2;
        int inDerTrennung = -2;
        bool gemessen = false;
        QTimer::singleShot(150, this, [&] {
            vorher = zeitlimit.remainingTime();
            // Runs inside the disconnect's wait for the open request.
            QTimer::singleShot(0, this, [&] {
                gemessen = form->ZAVReglerAnbindung->trennungLaeuft();
                inDerTrennung = zeitlimit.remainingTime();
            });
            form->ZAVVerbinden(0);
        });
        QElapsedTimer seitAnfrage;
        QList<qint64> ablaeufe;
        const auto beobachter =
            connect(&zeitlimit, &QTimer::timeout, this, [&] { ablaeufe.append(seitAnfrage.elapsed()); });
        seitAnfrage.start();
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());
        QTRY_COMPARE(form->ZAVVerbindungsart, 0);
        disconnect(beobachter);

        QVERIFY(gemessen);
        QVERIFY2(vorher >= 0 && vorher <= 500, qPrintable(QString::number(vorher)));
        QVERIFY2(inDerTrennung >= 0 && inDerTrennung <= vorher,
                 qPrintable(QStringLiteral("%1 after %2").arg(inDerTrennung).arg(vorher)));
        if (stumm) {
            // Four expiries: three copies, then the give-up; no log-out over the silent link.
            QCOMPARE(anfrageZeilen(), (QStringList{"fmax", "fmax", "fmax", "fmax"}));
            QCOMPARE(ablaeufe.size(), 4);
        } else {
            // Two expiries bring two copies and the reply to the second one; then the log-out,
            // which this regulator also answers only at its second copy.
            QCOMPARE(ablauf, (QStringList{"> fmax", "> fmax", "> fmax", "< fmax 15", "> pw ***", "> pw ***",
                                          "> pw ***", "< Access Level 0"}));
            QCOMPARE(ablaeufe.size(), 4);
            ablaeufe = ablaeufe.mid(0, 2); // those of the open request
        }
        for (int k = 0; k < ablaeufe.size(); ++k)
            QVERIFY2(ablaeufe[k] >= (k + 1) * 500 - 1, qPrintable(QString::number(ablaeufe[k])));
        QVERIFY(!hinweisSichtbar());
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
    }

    void ohneVerbindungVerworfen()
    {
        // The resend count is that of the last request opened; this one is never opened.
        const int wiederholungen = form->ZAVAnfragen->wiederholungen();
        form->ZAVAntwortErwartet = true;
        form->ZAVBefehlSenden("fmax", false);
        QVERIFY(ruhig());
        QVERIFY(!form->ZAVAntwortErwartet);
        QVERIFY(!form->ZAVAnfragen->offen());
        QCOMPARE(form->ZAVAnfragen->wiederholungen(), wiederholungen);
        QVERIFY(!form->ZAVAnfragen->zeitlimit().isActive());
        QTest::qWait(100);
        QVERIFY(anfragen.isEmpty());
    }
};

QTEST_MAIN(TestZAVSender)
#include "tst_zavsender.moc"
