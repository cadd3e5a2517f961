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

        a.trennen();
        QVERIFY(!a.anfragen()->verbunden());
        QCOMPARE(a.socket()->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(a.anfragen()->verbindungsNummer() != nummer);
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
