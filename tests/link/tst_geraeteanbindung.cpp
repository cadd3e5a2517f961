#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>

#include "PtyPaar.h"
#include "dwu/DWUAnbindung.h"
#include "link/Abfragezyklus.h"
#include "link/GemeinsamerPort.h"
#include "zav/link/ZAVAnbindung.h"

using Ergebnis = Anfragesteuerung::Ergebnis;

namespace {

// The outcome of an asynchronous TCP connect; shared, so a late report never writes into a
// test that has already ended.
struct Ausgang
{
    bool gemeldet = false;
    bool erfolg = false;
    int meldungen = 0;
    QString grund;
};

std::function<void(bool, const QString&)> melden(const std::shared_ptr<Ausgang>& ausgang)
{
    return [ausgang](bool erfolg, const QString& grund) {
        ausgang->gemeldet = true;
        ausgang->erfolg = erfolg;
        ausgang->grund = grund;
        ++ausgang->meldungen;
    };
}

// The ends of queued requests, by name.
struct Enden
{
    QMap<QString, Ergebnis> ergebnisse;
    Anfragesteuerung::Fertig fuer(const QString& name)
    {
        return [this, name](Ergebnis e) { ergebnisse.insert(name, e); };
    }
    bool beendet(const QString& name) const { return ergebnisse.contains(name); }
};

// A listener on the loopback that never accepts, its queue full: a further connect gets no
// answer at all, as from a regulator that is switched off behind a switch.
struct VollerServer
{
    int fd = -1;
    quint16 port = 0;
    std::vector<std::unique_ptr<QTcpSocket>> fueller;

    bool starten()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t laenge = sizeof adresse;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), laenge) != 0 || ::listen(fd, 0) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr*>(&adresse), &laenge) != 0)
            return false;
        port = ntohs(adresse.sin_port);
        // The first connect takes the one place of the queue; the ones after it stay pending.
        for (int i = 0; i < 3; ++i) {
            fueller.push_back(std::make_unique<QTcpSocket>());
            fueller.back()->connectToHost(QHostAddress::LocalHost, port);
        }
        return QTest::qWaitFor([this] { return fueller.front()->state() == QAbstractSocket::ConnectedState; }, 5000)
               && fueller.back()->state() != QAbstractSocket::ConnectedState;
    }
    ~VollerServer()
    {
        fueller.clear();
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

// The two device links as objects of their own: no window, no main form. A local TCP server
// stands in for the regulator, a pseudo-terminal for the shared serial port.
class TestGeraeteanbindung : public QObject
{
    Q_OBJECT

    QTcpServer server;
    QPointer<QTcpSocket> gegenstelle;
    QList<QByteArray> empfangen; // what the regulator got, by reads
    int antwortAb = 0;           // answers "ok" from this copy of a request on; 0: never

    void serverStarten()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost));
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(server.serverPort()));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            gegenstelle = server.nextPendingConnection();
            connect(gegenstelle, &QTcpSocket::readyRead, this, [this] {
                empfangen.append(gegenstelle->readAll());
                if (antwortAb > 0 && empfangen.join().count('\r') >= antwortAb)
                    gegenstelle->write("ok\r\n");
            });
        });
    }

    // Connects to the local regulator and waits for the outcome.
    static bool tcpVerbindenUndWarten(ZAVAnbindung& a, QString* grund)
    {
        auto ausgang = std::make_shared<Ausgang>();
        if (!a.tcpVerbinden(QStringLiteral("127.0.0.1"), grund, melden(ausgang)))
            return false;
        if (!QTest::qWaitFor([&] { return ausgang->gemeldet; }, 20000)) {
            *grund = QStringLiteral("no outcome of the connect");
            return false;
        }
        *grund = ausgang->grund;
        return ausgang->erfolg && a.anfragen()->verbunden();
    }

    // "ok" answers the open request, as the regulator's parser would acknowledge it.
    static void okBeantwortet(ZAVAnbindung& a)
    {
        connect(&a, &ZAVAnbindung::antwort, &a, [&a](const QByteArray& zeile) {
            if (zeile == "ok")
                a.anfragen()->beantwortet();
        });
    }

private slots:
    void init()
    {
        empfangen.clear();
        antwortAb = 0;
    }
    void cleanup()
    {
        server.close();
        server.disconnect(this);
        qunsetenv("KTS_ZAV_TCP_PORT");
    }

    void tcpAdresseUngueltig()
    {
        // No connect begins: the outcome is never reported and nothing waits for a link.
        GemeinsamerPort port;
        ZAVAnbindung a(&port);
        auto ausgang = std::make_shared<Ausgang>();
        QString grund;
        QVERIFY(!a.tcpVerbinden(QStringLiteral("regler.local"), &grund, melden(ausgang)));
        QCOMPARE(grund, QStringLiteral("regler.local ist keine IPv4-Adresse"));
        QVERIFY(!a.anfragen()->verbunden());
        QVERIFY(a.anfragen()->ruhig());
        Enden enden;
        a.anfragen()->senden("v\r", true, enden.fuer("v"));
        QCOMPARE(enden.ergebnisse.value("v"), Ergebnis::Verworfen);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!ausgang->gemeldet);
    }

    // A regulator that refuses (nobody listens on the port) or does not answer at all: the
    // outcome is reported once, with the socket's reason or the time-out's; what was queued
    // meanwhile ends unwritten, and no link is left.
    void tcpScheitert_data()
    {
        QTest::addColumn<bool>("abgewiesen");
        QTest::newRow("refused") << true;
        QTest::newRow("no answer: time-out") << false;
    }
    void tcpScheitert()
    {
        QFETCH(bool, abgewiesen);
        VollerServer voll;
        QTcpServer frei;
        if (abgewiesen) {
            QVERIFY(frei.listen(QHostAddress::LocalHost));
            qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(frei.serverPort()));
            frei.close();
        } else {
            QVERIFY(voll.starten());
            qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(voll.port));
        }
        const int fristVorher = ZAVAnbindung::TcpVerbindungsTimeoutMs;
        const auto fristZurueck = qScopeGuard([fristVorher] { ZAVAnbindung::TcpVerbindungsTimeoutMs = fristVorher; });
        // A refusal must be reported by the socket, long before the bound.
        ZAVAnbindung::TcpVerbindungsTimeoutMs = abgewiesen ? 60000 : 300;
        GemeinsamerPort port;
        ZAVAnbindung a(&port);
        auto ausgang = std::make_shared<Ausgang>();
        QString grund;
        QVERIFY(a.tcpVerbinden(QStringLiteral("127.0.0.1"), &grund, melden(ausgang)));
        Enden enden;
        a.anfragen()->senden("pw 1\r", true, enden.fuer("pw"));
        QVERIFY(!a.anfragen()->ruhig());
        QVERIFY(!enden.beendet("pw"));

        QTRY_VERIFY_WITH_TIMEOUT(ausgang->gemeldet, 20000);
        QVERIFY(!ausgang->erfolg);
        if (abgewiesen)
            QVERIFY2(!ausgang->grund.isEmpty() && !ausgang->grund.startsWith(QStringLiteral("Zeitüberschreitung")),
                     qPrintable(ausgang->grund));
        else
            QCOMPARE(ausgang->grund, QStringLiteral("Zeitüberschreitung beim Verbinden mit 127.0.0.1"));
        QCOMPARE(enden.ergebnisse.value("pw"), Ergebnis::Abgebrochen);
        QVERIFY(!a.anfragen()->verbunden());
        QVERIFY(a.anfragen()->ruhig());
        QCOMPARE(a.socket()->state(), QAbstractSocket::UnconnectedState);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(ausgang->meldungen, 1);
    }

    // Requests queued during the connect go out once it is made; lines arrive without their line
    // ends; the disconnect ends the link.
    void tcpVerbindenSendenTrennen()
    {
        serverStarten();
        antwortAb = 1;
        GemeinsamerPort port;
        ZAVAnbindung a(&port);
        okBeantwortet(a);
        QSignalSpy zeilen(&a, &ZAVAnbindung::antwort);
        auto ausgang = std::make_shared<Ausgang>();
        QString grund;
        QVERIFY(a.tcpVerbinden(QStringLiteral("127.0.0.1"), &grund, melden(ausgang)));
        Enden enden;
        a.anfragen()->senden("fmax\r", true, enden.fuer("fmax"));
        QVERIFY(!a.anfragen()->verbunden());
        QVERIFY(!ausgang->gemeldet); // never before the caller has queued its first requests

        QTRY_VERIFY_WITH_TIMEOUT(enden.beendet("fmax"), 20000);
        QVERIFY(ausgang->gemeldet);
        QVERIFY2(ausgang->erfolg, qPrintable(ausgang->grund));
        QVERIFY(a.anfragen()->verbunden());
        const quint32 nummer = a.anfragen()->verbindungsNummer();
        QCOMPARE(enden.ergebnisse.value("fmax"), Ergebnis::Beantwortet);
        QCOMPARE(empfangen.join(), QByteArray("fmax\r"));
        QCOMPARE(zeilen.size(), 1);
        QCOMPARE(zeilen.at(0).at(0).toByteArray(), QByteArray("ok"));

        QSignalSpy verloren(&a, &ZAVAnbindung::verbindungVerloren);
        a.trennen();
        QVERIFY(!a.anfragen()->verbunden());
        QCOMPARE(a.socket()->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(a.anfragen()->verbindungsNummer() != nummer);
        // The socket's own report of the close it was told to make is no loss.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(verloren.size(), 0);
    }

    // The regulator closes its socket, idle or while a request waits for its reply: the link ends
    // at once with a loss of its own kind, and the open request ends without its time-out
    // (which is a minute here, so only the loss can end it).
    void tcpGegenstelleSchliesst_data()
    {
        QTest::addColumn<bool>("waehrendAnfrage");
        QTest::newRow("idle") << false;
        QTest::newRow("while a request waits") << true;
    }
    void tcpGegenstelleSchliesst()
    {
        QFETCH(bool, waehrendAnfrage);
        serverStarten();
        GemeinsamerPort port;
        ZAVAnbindung a(&port);
        a.anfragen()->setZeitlimitMs(60000);
        QSignalSpy verloren(&a, &ZAVAnbindung::verbindungVerloren);
        QSignalSpy aufgegeben(&a, &ZAVAnbindung::anfrageAufgegeben);
        QString grund;
        QVERIFY2(tcpVerbindenUndWarten(a, &grund), qPrintable(grund));
        QTRY_VERIFY(gegenstelle);

        Enden enden;
        if (waehrendAnfrage) {
            connect(gegenstelle, &QTcpSocket::readyRead, this, [this] { gegenstelle->close(); },
                    Qt::QueuedConnection);
            a.anfragen()->senden("fmax\r", true, enden.fuer("fmax"));
            a.anfragen()->senden("ksn\r", true, enden.fuer("ksn"));
            QTRY_VERIFY_WITH_TIMEOUT(enden.beendet("ksn"), 20000);
            QCOMPARE(enden.ergebnisse.value("fmax"), Ergebnis::Abgebrochen);
            QCOMPARE(enden.ergebnisse.value("ksn"), Ergebnis::Abgebrochen);
            QCOMPARE(empfangen, QList<QByteArray>{"fmax\r"});
            QCOMPARE(verloren.size(), 1);
        } else {
            gegenstelle->close();
            QTRY_COMPARE_WITH_TIMEOUT(verloren.size(), 1, 20000);
        }
        QCOMPARE(verloren.at(0).at(0).value<Anfragesteuerung::Verlust>(), Anfragesteuerung::Verlust::Getrennt);
        QCOMPARE(aufgegeben.size(), 0);
        QVERIFY(!a.anfragen()->verbunden());
        QVERIFY(!a.anfragen()->offen());
        QVERIFY(!a.anfragen()->zeitlimit().isActive());

        // Reported once, and what the loss's handlers would send goes nowhere.
        a.anfragen()->senden("pw 0\r", true, enden.fuer("pw"));
        QCOMPARE(enden.ergebnisse.value("pw"), Ergebnis::Verworfen);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(verloren.size(), 1);
        a.trennen();
        QCOMPARE(a.socket()->state(), QAbstractSocket::UnconnectedState);
    }

    // The regulator closes its socket while a disconnect waits for the open request: the
    // disconnect ends the link itself, so there is no loss to report, and its log-out is not
    // written.
    void tcpGegenstelleSchliesstWaehrendTrennung()
    {
        serverStarten();
        GemeinsamerPort port;
        ZAVAnbindung a(&port);
        a.anfragen()->setZeitlimitMs(60000);
        QSignalSpy verloren(&a, &ZAVAnbindung::verbindungVerloren);
        QString grund;
        QVERIFY2(tcpVerbindenUndWarten(a, &grund), qPrintable(grund));
        QTRY_VERIFY(gegenstelle);

        // Once the request is there: the user's disconnect, and the regulator closing meanwhile.
        Enden enden;
        bool abgemeldet = false;
        connect(
            gegenstelle, &QTcpSocket::readyRead, &a,
            [&] {
                gegenstelle->close();
                a.abmeldenUndTrennen([&] {
                    abgemeldet = true;
                    a.anfragen()->senden("pw 0\r", true, enden.fuer("pw"));
                });
            },
            Qt::QueuedConnection);
        a.anfragen()->senden("fmax\r", true, enden.fuer("fmax"));
        QTRY_VERIFY_WITH_TIMEOUT(enden.beendet("fmax"), 20000);
        QCOMPARE(enden.ergebnisse.value("fmax"), Ergebnis::Abgebrochen);
        QTRY_VERIFY_WITH_TIMEOUT(a.anfragen()->ruhig(), 20000);
        QVERIFY(!abgemeldet);
        QCOMPARE(empfangen, QList<QByteArray>{"fmax\r"});
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(verloren.size(), 0);
        QVERIFY(!a.trennungLaeuft());
        QVERIFY(!a.anfragen()->verbunden());
    }

    // The serial device goes (adapter unplugged: the pty's other end closes), idle or while a
    // request waits, for either family: the port is closed and held by nobody, the link has ended
    // and is reported lost once.
    void seriellesGeraetWeg_data()
    {
        QTest::addColumn<bool>("station");
        QTest::addColumn<bool>("waehrendAnfrage");
        QTest::newRow("regulator, idle") << false << false;
        QTest::newRow("regulator, while a request waits") << false << true;
        QTest::newRow("station, idle") << true << false;
        QTest::newRow("station, while a request waits") << true << true;
    }
    void seriellesGeraetWeg()
    {
        QFETCH(bool, station);
        QFETCH(bool, waehrendAnfrage);
        Pty pty;
        QVERIFY(!pty.pfad.isEmpty());
        qputenv("KTS_PORT_6", pty.pfad.toLocal8Bit());
        GemeinsamerPort port;
        ZAVAnbindung regler(&port);
        DWUAnbindung dwu(&port);
        Anfragesteuerung* anfragen = station ? dwu.anfragen() : regler.anfragen();
        anfragen->setZeitlimitMs(60000);
        QSignalSpy portVerloren(&port, &GemeinsamerPort::verloren);
        QSignalSpy reglerVerloren(&regler, &ZAVAnbindung::verbindungVerloren);
        QSignalSpy stationVerloren(&dwu, &DWUAnbindung::verbindungVerloren);
        QSignalSpy& verloren = station ? stationVerloren : reglerVerloren;
        QString grund;
        Abfragezyklus::Pause ohnePoll;
        if (station) {
            QVERIFY2(dwu.verbinden(6, &grund), qPrintable(grund));
            ohnePoll = dwu.abfrage()->pausieren();
        } else {
            QVERIFY2(regler.seriellVerbinden(6, &grund), qPrintable(grund));
        }

        const auto geraetWeg = [&pty] {
            ::close(pty.master);
            pty.master = -1;
        };
        if (waehrendAnfrage) {
            Enden enden;
            anfragen->senden("x\r", true, enden.fuer("x"));
            QVERIFY(anfragen->offen());
            geraetWeg();
            QTRY_VERIFY_WITH_TIMEOUT(enden.beendet("x"), 20000);
            QCOMPARE(enden.ergebnisse.value("x"), Ergebnis::Abgebrochen);
            QCOMPARE(verloren.size(), 1);
        } else {
            geraetWeg();
            QTRY_COMPARE_WITH_TIMEOUT(verloren.size(), 1, 20000);
        }
        QCOMPARE(verloren.at(0).at(0).value<Anfragesteuerung::Verlust>(), Anfragesteuerung::Verlust::Getrennt);
        QCOMPARE(portVerloren.size(), 1);
        QCOMPARE(portVerloren.at(0).at(0).value<GemeinsamerPort::Halter>(),
                 station ? GemeinsamerPort::Halter::Station : GemeinsamerPort::Halter::Regler);
        QVERIFY(!port.port()->isOpen());
        QCOMPARE(port.halter(), GemeinsamerPort::Halter::Keiner);
        QVERIFY(!anfragen->verbunden());
        QVERIFY(!anfragen->offen());
        QCOMPARE(reglerVerloren.size() + stationVerloren.size(), 1); // the other family is not told
        if (station) {
            QVERIFY(!dwu.verbunden());
            QVERIFY(!dwu.abfrage()->laeuft());
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(verloren.size(), 1);
        qunsetenv("KTS_PORT_6");
    }

    // A report of a gone device that is still on its way when the port is opened again (here:
    // from inside the port's own error report) belongs to the old device and is dropped.
    void seriellerVerlustNachNeuemOeffnenVerworfen()
    {
        Pty alt;
        Pty neu;
        QVERIFY(!alt.pfad.isEmpty() && !neu.pfad.isEmpty());
        qputenv("KTS_PORT_6", alt.pfad.toLocal8Bit());
        qputenv("KTS_PORT_5", neu.pfad.toLocal8Bit());
        GemeinsamerPort port;
        ZAVAnbindung regler(&port);
        QSignalSpy portVerloren(&port, &GemeinsamerPort::verloren);
        QSignalSpy reglerVerloren(&regler, &ZAVAnbindung::verbindungVerloren);
        QString grund;
        QVERIFY2(regler.seriellVerbinden(6, &grund), qPrintable(grund));
        bool versucht = false;
        bool neuVerbunden = false;
        // Connected after the shared port's own handler, so it runs once that one has closed the port.
        connect(port.port(), &QSerialPort::errorOccurred, &port, [&](QSerialPort::SerialPortError fehler) {
            if (versucht || (fehler != QSerialPort::ReadError && fehler != QSerialPort::ResourceError))
                return;
            versucht = true;
            neuVerbunden = regler.seriellVerbinden(5, &grund);
        });
        ::close(alt.master);
        alt.master = -1;
        QTRY_VERIFY(neuVerbunden);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(portVerloren.size(), 0);
        QCOMPARE(reglerVerloren.size(), 0);
        QVERIFY(regler.anfragen()->verbunden());
        QVERIFY(port.haelt(GemeinsamerPort::Halter::Regler));
        regler.trennen();
        qunsetenv("KTS_PORT_6");
        qunsetenv("KTS_PORT_5");
    }

    // A disconnect waits for the open request at most its time-out, sending no copy of it, then
    // logs out and ends the link; the time-out meanwhile is no give-up and no link loss.
    void trennenWartetAufOffeneAnfrage_data()
    {
        QTest::addColumn<bool>("antwortet");
        QTest::newRow("silent") << false;
        QTest::newRow("answers") << true;
    }
    void trennenWartetAufOffeneAnfrage()
    {
        QFETCH(bool, antwortet);
        serverStarten();
        antwortAb = antwortet ? 2 : 0; // never the first copy: it is still open at the disconnect
        GemeinsamerPort port;
        ZAVAnbindung a(&port);
        okBeantwortet(a);
        QSignalSpy zeilen(&a, &ZAVAnbindung::antwort);
        QSignalSpy aufgegeben(&a, &ZAVAnbindung::anfrageAufgegeben);
        QSignalSpy verloren(&a, &ZAVAnbindung::verbindungVerloren);
        QString grund;
        QVERIFY2(tcpVerbindenUndWarten(a, &grund), qPrintable(grund));

        Enden enden;
        QStringList folge;
        a.anfragen()->senden("fmax\r", true, [&](Ergebnis e) {
            enden.ergebnisse.insert("fmax", e);
            folge << QStringLiteral("fmax");
        });
        QTRY_COMPARE_WITH_TIMEOUT(empfangen.join(), QByteArray("fmax\r"), 20000);
        QVERIFY(a.anfragen()->offen());
        a.abmeldenUndTrennen([&] {
            folge << QStringLiteral("abmelden");
            if (a.anfragen()->wiederholungen() <= 2)
                a.anfragen()->senden("pw 0\r", true, enden.fuer("pw"));
        });
        QVERIFY(a.trennungLaeuft());
        QVERIFY(a.anfragen()->verbunden());
        // Queued during the disconnect: dropped.
        a.anfragen()->senden("ksn\r", true, enden.fuer("ksn"));

        QTRY_VERIFY_WITH_TIMEOUT(!a.anfragen()->verbunden() && a.anfragen()->ruhig(), 20000);
        QCOMPARE(folge, (QStringList{"fmax", "abmelden"}));
        QVERIFY(!a.trennungLaeuft());
        QCOMPARE(enden.ergebnisse.value("ksn"), Ergebnis::Verworfen);
        QCOMPARE(verloren.size(), 0);
        QCOMPARE(enden.ergebnisse.value("fmax"), Ergebnis::Verworfen);
        QCOMPARE(aufgegeben.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(empfangen.join(), QByteArray("fmax\rpw 0\r"), 20000);
        if (antwortet) {
            QCOMPARE(enden.ergebnisse.value("pw"), Ergebnis::Beantwortet);
            QCOMPARE(zeilen.size(), 1);
        } else {
            // The log-out ends at its own time-out, not sent again either.
            QCOMPARE(enden.ergebnisse.value("pw"), Ergebnis::Verworfen);
            QCOMPARE(zeilen.size(), 0);
        }
        QCOMPARE(a.socket()->state(), QAbstractSocket::UnconnectedState);
    }

    // Without a disconnect, a given-up request is a link loss, reported after the give-up.
    void stummerReglerIstVerbindungsverlust()
    {
        serverStarten();
        GemeinsamerPort port;
        ZAVAnbindung a(&port);
        QStringList folge;
        connect(&a, &ZAVAnbindung::anfrageAufgegeben, &a, [&] { folge << "aufgegeben"; });
        connect(&a, &ZAVAnbindung::verbindungVerloren, &a, [&](Anfragesteuerung::Verlust v) {
            folge << (v == Anfragesteuerung::Verlust::KeineAntwort ? "keine Antwort" : "keine Verbindung");
        });
        QString grund;
        QVERIFY2(tcpVerbindenUndWarten(a, &grund), qPrintable(grund));
        Enden enden;
        a.anfragen()->senden("fmax\r", true, enden.fuer("fmax"));
        QTRY_VERIFY_WITH_TIMEOUT(enden.beendet("fmax"), 20000);
        QCOMPARE(enden.ergebnisse.value("fmax"), Ergebnis::Aufgegeben);
        QCOMPARE(folge, (QStringList{"aufgegeben", "keine Antwort"}));
    }

    // One serial port for both families: whoever connects takes it, and the other's link ends.
    void portWechseltZwischenFamilien()
    {
        Pty pty;
        QVERIFY(!pty.pfad.isEmpty());
        qputenv("KTS_PORT_6", pty.pfad.toLocal8Bit());
        GemeinsamerPort port;
        ZAVAnbindung regler(&port);
        DWUAnbindung station(&port);
        QSignalSpy reglerAbgegeben(&regler, &ZAVAnbindung::portAbgegeben);
        QSignalSpy stationAbgegeben(&station, &DWUAnbindung::portAbgegeben);
        QString grund;

        QVERIFY2(station.verbinden(6, &grund), qPrintable(grund));
        QVERIFY(station.verbunden());
        QVERIFY(station.abfrage()->laeuft());
        QCOMPARE(port.port()->baudRate(), DWUAnbindung::Baudrate);

        QVERIFY2(regler.seriellVerbinden(6, &grund), qPrintable(grund));
        QCOMPARE(stationAbgegeben.size(), 1);
        QCOMPARE(reglerAbgegeben.size(), 0);
        QVERIFY(!station.verbunden());
        QVERIFY(!station.anfragen()->verbunden());
        QVERIFY(!station.abfrage()->laeuft());
        QVERIFY(regler.anfragen()->verbunden());
        QCOMPARE(port.port()->baudRate(), ZAVAnbindung::Baudrate);

        // The station's disconnect leaves the regulator's port alone.
        station.trennen();
        QVERIFY(port.port()->isOpen());

        QVERIFY2(station.verbinden(6, &grund), qPrintable(grund));
        QCOMPARE(reglerAbgegeben.size(), 1);
        QCOMPARE(stationAbgegeben.size(), 1);

        station.trennen();
        QVERIFY(!port.port()->isOpen());
        QVERIFY(!station.anfragen()->verbunden());
        qunsetenv("KTS_PORT_6");
    }
};

QTEST_GUILESS_MAIN(TestGeraeteanbindung)
#include "tst_geraeteanbindung.moc"
