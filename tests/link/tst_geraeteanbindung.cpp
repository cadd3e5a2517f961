#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "PtyPaar.h"
#include "dwu/DWUAnbindung.h"
#include "link/GemeinsamerPort.h"
#include "zav/link/ZAVAnbindung.h"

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
        GemeinsamerPort port;
        ZAVAnbindung a(&port);
        QString grund;
        QVERIFY(!a.tcpVerbinden(QStringLiteral("regler.local"), &grund));
        QCOMPARE(grund, QStringLiteral("regler.local ist keine IPv4-Adresse"));
        QVERIFY(!a.anfragen()->verbunden());
    }

    void tcpAbgewiesen()
    {
        // A port nobody listens on: the socket's reason, at once, and no link.
        QTcpServer frei;
        QVERIFY(frei.listen(QHostAddress::LocalHost));
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(frei.serverPort()));
        frei.close();
        GemeinsamerPort port;
        ZAVAnbindung a(&port);
        QString grund;
        QVERIFY(!a.tcpVerbinden(QStringLiteral("127.0.0.1"), &grund));
        QVERIFY(!grund.isEmpty());
        QVERIFY(!a.anfragen()->verbunden());
        QCOMPARE(a.socket()->state(), QAbstractSocket::UnconnectedState);
    }

    // Lines arrive without their line ends; a request is answered; the disconnect ends the link.
    void tcpVerbindenSendenTrennen()
    {
        serverStarten();
        antwortAb = 1;
        GemeinsamerPort port;
        ZAVAnbindung a(&port);
        okBeantwortet(a);
        QSignalSpy zeilen(&a, &ZAVAnbindung::antwort);
        QString grund;
        QVERIFY2(a.tcpVerbinden(QStringLiteral("127.0.0.1"), &grund), qPrintable(grund));
        QVERIFY(a.anfragen()->verbunden());
        const quint32 nummer = a.anfragen()->verbindungsNummer();

        QCOMPARE(a.anfragen()->senden("fmax\r", true), Anfragesteuerung::Ergebnis::Beantwortet);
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
    // at once with a loss of its own kind, and a waiting request returns without its time-out
    // (which is a minute here, so only the loss can end the wait).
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
        QVERIFY2(a.tcpVerbinden(QStringLiteral("127.0.0.1"), &grund), qPrintable(grund));
        QTRY_VERIFY(gegenstelle);

        if (waehrendAnfrage) {
            connect(gegenstelle, &QTcpSocket::readyRead, this, [this] { gegenstelle->close(); },
                    Qt::QueuedConnection);
            QCOMPARE(a.anfragen()->senden("fmax\r", true), Anfragesteuerung::Ergebnis::Abgebrochen);
            QCOMPARE(empfangen, QList<QByteArray>{"fmax\r"});
            QCOMPARE(verloren.size(), 1);
        } else {
            gegenstelle->close();
            QTRY_COMPARE(verloren.size(), 1);
        }
        QCOMPARE(verloren.at(0).at(0).value<Anfragesteuerung::Verlust>(), Anfragesteuerung::Verlust::Getrennt);
        QCOMPARE(aufgegeben.size(), 0);
        QVERIFY(!a.anfragen()->verbunden());
        QVERIFY(!a.anfragen()->offen());
        QVERIFY(!a.anfragen()->zeitlimit().isActive());

        // Reported once, and what the loss's handlers would send goes nowhere.
        QCOMPARE(a.anfragen()->senden("pw 0\r", true), Anfragesteuerung::Ergebnis::Verworfen);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(verloren.size(), 1);
        a.trennen();
        QCOMPARE(a.socket()->state(), QAbstractSocket::UnconnectedState);
    }

    // The regulator closes its socket while a disconnect waits for the open request: the disconnect
    // ends the link itself, so there is no loss to report, and its log-out reaches nothing.
    void tcpGegenstelleSchliesstWaehrendTrennung()
    {
        serverStarten();
        GemeinsamerPort port;
        ZAVAnbindung a(&port);
        a.anfragen()->setZeitlimitMs(60000);
        QSignalSpy verloren(&a, &ZAVAnbindung::verbindungVerloren);
        QString grund;
        QVERIFY2(a.tcpVerbinden(QStringLiteral("127.0.0.1"), &grund), qPrintable(grund));
        QTRY_VERIFY(gegenstelle);

        // Once the request is there: the user's disconnect, and the regulator closing meanwhile.
        Anfragesteuerung::Ergebnis abmeldung = Anfragesteuerung::Ergebnis::Beantwortet;
        connect(
            gegenstelle, &QTcpSocket::readyRead, &a,
            [&] {
                gegenstelle->close();
                a.offeneAnfrageAbwarten();
                abmeldung = a.anfragen()->senden("pw 0\r", true);
                a.trennen();
            },
            Qt::QueuedConnection);
        QCOMPARE(a.anfragen()->senden("fmax\r", true), Anfragesteuerung::Ergebnis::Abgebrochen);
        QCOMPARE(abmeldung, Anfragesteuerung::Ergebnis::Verworfen);
        QCOMPARE(empfangen, QList<QByteArray>{"fmax\r"});
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(verloren.size(), 0);
        QVERIFY(!a.trennungLaeuft());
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
        if (station) {
            QVERIFY2(dwu.verbinden(6, &grund), qPrintable(grund));
            dwu.abfrageTimer().stop();
        } else {
            QVERIFY2(regler.seriellVerbinden(6, &grund), qPrintable(grund));
        }

        const auto geraetWeg = [&pty] {
            ::close(pty.master);
            pty.master = -1;
        };
        if (waehrendAnfrage) {
            QTimer::singleShot(0, &port, geraetWeg);
            QCOMPARE(anfragen->senden("x\r", true), Anfragesteuerung::Ergebnis::Abgebrochen);
            QCOMPARE(verloren.size(), 1);
        } else {
            geraetWeg();
            QTRY_COMPARE(verloren.size(), 1);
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
            QVERIFY(!dwu.abfrageTimer().isActive());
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

    // A disconnect waits for the open request; a give-up during that wait is no link loss.
    void trennenWartetAufOffeneAnfrage_data()
    {
        QTest::addColumn<bool>("antwortet");
        QTest::newRow("stumm") << false;
        QTest::newRow("antwortet") << true;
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
        QVERIFY2(a.tcpVerbinden(QStringLiteral("127.0.0.1"), &grund), qPrintable(grund));

        bool offenBeimTrennen = false;
        bool offenNachWarten = true;
        // Due before the first expiry of the time-out, so the request is still open then.
        QTimer::singleShot(100, &a, [&] {
            offenBeimTrennen = a.anfragen()->offen();
            a.offeneAnfrageAbwarten();
            offenNachWarten = a.anfragen()->offen();
            a.trennen();
        });
        const auto ergebnis = a.anfragen()->senden("fmax\r", true);

        QVERIFY(offenBeimTrennen);
        QVERIFY(!offenNachWarten);
        QVERIFY(!a.anfragen()->verbunden());
        QCOMPARE(verloren.size(), 0);
        if (antwortet) {
            // The reply came during the disconnect's wait; the link was gone when the sender woke.
            QCOMPARE(zeilen.size(), 1);
            QCOMPARE(ergebnis, Anfragesteuerung::Ergebnis::Abgebrochen);
            QCOMPARE(aufgegeben.size(), 0);
            QCOMPARE(empfangen.join(), QByteArray("fmax\rfmax\r"));
        } else {
            QCOMPARE(ergebnis, Anfragesteuerung::Ergebnis::Aufgegeben);
            QCOMPARE(zeilen.size(), 0);
            QCOMPARE(aufgegeben.size(), 1);
            QTRY_COMPARE(empfangen.join(), QByteArray("fmax\rfmax\rfmax\rfmax\r"));
        }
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
        QVERIFY2(a.tcpVerbinden(QStringLiteral("127.0.0.1"), &grund), qPrintable(grund));
        QCOMPARE(a.anfragen()->senden("fmax\r", true), Anfragesteuerung::Ergebnis::Aufgegeben);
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
        QVERIFY(station.abfrageTimer().isActive());
        QCOMPARE(port.port()->baudRate(), DWUAnbindung::Baudrate);

        QVERIFY2(regler.seriellVerbinden(6, &grund), qPrintable(grund));
        QCOMPARE(stationAbgegeben.size(), 1);
        QCOMPARE(reglerAbgegeben.size(), 0);
        QVERIFY(!station.verbunden());
        QVERIFY(!station.anfragen()->verbunden());
        QVERIFY(!station.abfrageTimer().isActive());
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
