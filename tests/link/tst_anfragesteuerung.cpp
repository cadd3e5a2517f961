#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "PtyPaar.h"
#include "link/Anfragesteuerung.h"
#include "link/GemeinsamerPort.h"

namespace {

// An in-memory device: records every write and lets the test answer it. Replies given from the
// write hook arrive at once (readyRead inside the write); nothing here depends on the clock.
class FakeGeraet : public QIODevice
{
public:
    FakeGeraet() { open(QIODevice::ReadWrite); }

    QList<QByteArray> geschrieben;
    std::function<void(int nummer)> beimSchreiben; // nummer: 1 for the first write

    void liefern(const QByteArray& daten)
    {
        m_eingang += daten;
        emit readyRead();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_eingang.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxlen) override
    {
        const qint64 n = qMin<qint64>(maxlen, m_eingang.size());
        memcpy(data, m_eingang.constData(), size_t(n));
        m_eingang.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char* data, qint64 len) override
    {
        geschrieben.append(QByteArray(data, int(len)));
        if (beimSchreiben)
            beimSchreiben(int(geschrieben.size()));
        return len;
    }

private:
    QByteArray m_eingang;
};

// Lines end with '\n'; "ok" answers the open request, any other line only shows the device alive,
// as the regulator's parser does.
struct Pruefling
{
    Anfragesteuerung a;
    QByteArray puffer;
    QList<Anfragesteuerung::Verlust> verluste;
    bool verlustTrennt = true; // the families end the link on a loss

    Pruefling()
    {
        a.setRahmung(
            [this](const QByteArray& d) {
                puffer += d;
                QList<QByteArray> zeilen;
                int i;
                while ((i = int(puffer.indexOf('\n'))) >= 0) {
                    zeilen.append(puffer.left(i));
                    puffer.remove(0, i + 1);
                }
                return zeilen;
            },
            [this] { puffer.clear(); });
        QObject::connect(&a, &Anfragesteuerung::antwort, &a, [this](const QByteArray& z) {
            if (z == "ok")
                a.beantwortet();
            else
                a.lebenszeichen();
        });
        QObject::connect(&a, &Anfragesteuerung::verbindungVerloren, &a, [this](Anfragesteuerung::Verlust v) {
            verluste.append(v);
            if (verlustTrennt)
                a.verbindungEndet();
        });
    }
};

} // namespace

using Ergebnis = Anfragesteuerung::Ergebnis;
using Verlust = Anfragesteuerung::Verlust;
Q_DECLARE_METATYPE(Anfragesteuerung::Ergebnis)

class TestAnfragesteuerung : public QObject
{
    Q_OBJECT

private slots:
    // One request against a device that answers a given write (or none, or with noise).
    void regeln_data()
    {
        QTest::addColumn<bool>("erwartet");
        QTest::addColumn<int>("antwortBei");        // write that gets "ok"; 0 = none
        QTest::addColumn<bool>("muell");            // every other write gets a line that is not the reply
        QTest::addColumn<int>("unbeantwortetVorher");
        QTest::addColumn<Ergebnis>("ergebnis");
        QTest::addColumn<int>("schreibzahl");
        QTest::addColumn<int>("wiederholungen");
        QTest::addColumn<QList<int>>("verluste");   // Verlust values, in order
        QTest::addColumn<int>("unbeantwortetNachher");

        const QList<int> keine;
        const QList<int> keineAntwort{int(Verlust::KeineAntwort)};
        const QList<int> keineVerbindung{int(Verlust::KeineVerbindung)};
        QTest::newRow("reply") << true << 1 << false << 0 << Ergebnis::Beantwortet << 1 << 0 << keine << 0;
        QTest::newRow("late reply, after the second resend")
            << true << 3 << false << 0 << Ergebnis::Beantwortet << 3 << 2 << keine << 0;
        QTest::newRow("reply to the third resend") << true << 4 << false << 0 << Ergebnis::Beantwortet << 4 << 3 << keine << 0;
        QTest::newRow("give-up after three resends")
            << true << 0 << false << 0 << Ergebnis::Aufgegeben << 4 << 4 << keineAntwort << 4;
        QTest::newRow("noise is no reply, but a sign of life")
            << true << 0 << true << 0 << Ergebnis::Aufgegeben << 4 << 4 << keineAntwort << 0;
        QTest::newRow("no reply expected") << false << 0 << false << 0 << Ergebnis::OhneAntwort << 1 << 0 << keine << 1;
        QTest::newRow("unanswered-send limit: the 21st write is not made")
            << true << 1 << false << 20 << Ergebnis::Grenze << 0 << 0 << keineVerbindung << 21;
        QTest::newRow("19 unanswered writes: the 20th still goes out")
            << false << 0 << false << 19 << Ergebnis::OhneAntwort << 1 << 0 << keine << 20;
        QTest::newRow("limit reached by a resend")
            << true << 0 << false << 18 << Ergebnis::Abgebrochen << 2 << 2 << keineVerbindung << 21;
    }

    void regeln()
    {
        QFETCH(bool, erwartet);
        QFETCH(int, antwortBei);
        QFETCH(bool, muell);
        QFETCH(int, unbeantwortetVorher);
        QFETCH(Ergebnis, ergebnis);
        QFETCH(int, schreibzahl);
        QFETCH(int, wiederholungen);
        QFETCH(QList<int>, verluste);
        QFETCH(int, unbeantwortetNachher);

        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(5);
        p.a.verbindungBeginnt(&g);
        // Writes nobody answers bring the count to where the case starts.
        for (int i = 0; i < unbeantwortetVorher; ++i)
            p.a.nachsenden("vorher\r");
        QCOMPARE(p.a.unbeantwortet(), unbeantwortetVorher);
        g.geschrieben.clear();
        g.beimSchreiben = [&](int n) {
            if (n == antwortBei)
                g.liefern("ok\n");
            else if (muell)
                g.liefern("?\n");
        };

        QCOMPARE(p.a.senden("fmax\r", erwartet), ergebnis);

        QCOMPARE(g.geschrieben, QList<QByteArray>(schreibzahl, "fmax\r"));
        QCOMPARE(p.a.wiederholungen(), wiederholungen);
        QList<int> gesehen;
        for (Verlust v : p.verluste)
            gesehen.append(int(v));
        QCOMPARE(gesehen, verluste);
        QCOMPARE(p.a.unbeantwortet(), unbeantwortetNachher);
        QVERIFY(!p.a.offen());
        QVERIFY(!p.a.zeitlimit().isActive());
        // Nothing is sent later either.
        QTest::qWait(30);
        QCOMPARE(g.geschrieben.size(), schreibzahl);
    }

    void ohneVerbindungVerworfen()
    {
        // A link that ended during the second resend leaves its resend count behind.
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(5);
        p.a.verbindungBeginnt(&g);
        g.beimSchreiben = [&](int n) {
            if (n == 3)
                p.a.verbindungEndet();
        };
        QCOMPARE(p.a.senden("fmax\r", true), Ergebnis::Abgebrochen);
        QCOMPARE(p.a.wiederholungen(), 2);

        QCOMPARE(p.a.senden("x", true), Ergebnis::Verworfen);
        QVERIFY(!p.a.offen());
        QCOMPARE(p.a.wiederholungen(), 0);
        QVERIFY(!p.a.zeitlimit().isActive());
        QCOMPARE(g.geschrieben.size(), 3);
    }

    // Events during the wait. The time-out is far away, so they always come first.
    void waehrendDesWartens_data()
    {
        QTest::addColumn<QString>("ereignis");
        QTest::addColumn<Ergebnis>("ergebnis");
        QTest::newRow("reply arrives later") << "antwort" << Ergebnis::Beantwortet;
        QTest::newRow("disconnect while waiting") << "trennen" << Ergebnis::Abgebrochen;
        QTest::newRow("port handed over while waiting") << "uebergeben" << Ergebnis::Abgebrochen;
        QTest::newRow("request dropped by the user") << "verwerfen" << Ergebnis::Abgebrochen;
    }

    void waehrendDesWartens()
    {
        QFETCH(QString, ereignis);
        QFETCH(Ergebnis, ergebnis);
        Pruefling p;
        FakeGeraet g;
        FakeGeraet andere;
        p.a.setZeitlimitMs(60000);
        p.a.verbindungBeginnt(&g);
        const quint32 nummerVorher = p.a.verbindungsNummer();

        QTimer::singleShot(0, &p.a, [&] {
            if (ereignis == "antwort")
                g.liefern("o");
            if (ereignis == "antwort")
                QTimer::singleShot(0, &p.a, [&] { g.liefern("k\n"); }); // a reply in two reads
            else if (ereignis == "trennen")
                p.a.verbindungEndet();
            else if (ereignis == "uebergeben")
                p.a.verbindungBeginnt(&andere);
            else
                p.a.verwerfen();
        });
        QCOMPARE(p.a.senden("v\r", true), ergebnis);
        QCOMPARE(g.geschrieben, QList<QByteArray>{"v\r"});
        QVERIFY(!p.a.offen());
        QVERIFY(!p.a.zeitlimit().isActive());
        QVERIFY(p.verluste.isEmpty());
        if (ereignis == "trennen" || ereignis == "uebergeben")
            QVERIFY(p.a.verbindungsNummer() != nummerVorher);

        if (ereignis == "uebergeben") {
            // The new link starts clean: the old request is not carried over, new ones go to the new device.
            QVERIFY(andere.geschrieben.isEmpty());
            andere.beimSchreiben = [&](int) { andere.liefern("ok\n"); };
            QCOMPARE(p.a.senden("ksn\r", true), Ergebnis::Beantwortet);
            QCOMPARE(andere.geschrieben, QList<QByteArray>{"ksn\r"});
            QCOMPARE(g.geschrieben.size(), 1);
        }
        if (ereignis == "trennen") {
            QCOMPARE(p.a.senden("ksn\r", true), Ergebnis::Verworfen);
            QCOMPARE(g.geschrieben.size(), 1);
        }
    }

    void zweiterSenderWartet()
    {
        // One request on the wire: a request made during the wait goes out after the reply of the open one.
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(60000);
        p.a.verbindungBeginnt(&g);
        g.beimSchreiben = [&](int n) {
            if (n == 2)
                g.liefern("ok\n");
        };
        Ergebnis zweites = Ergebnis::Verworfen;
        QList<int> schreibzahlBeimZweiten;
        QTimer::singleShot(0, &p.a, [&] {
            schreibzahlBeimZweiten.append(int(g.geschrieben.size()));
            QTimer::singleShot(0, &p.a, [&] {
                schreibzahlBeimZweiten.append(int(g.geschrieben.size())); // still only the first
                g.liefern("ok\n");
            });
            zweites = p.a.senden("foffs\r", true);
        });
        QCOMPARE(p.a.senden("fmax\r", true), Ergebnis::Beantwortet);
        QCOMPARE(zweites, Ergebnis::Beantwortet);
        QCOMPARE(g.geschrieben, (QList<QByteArray>{"fmax\r", "foffs\r"}));
        QCOMPARE(schreibzahlBeimZweiten, (QList<int>{1, 1}));
    }

    void totesGeraetLaeuftInDieAufgabe()
    {
        // A closed device takes the writes like a line nobody listens on; the time-out ends it.
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(5);
        p.a.verbindungBeginnt(&g);
        g.close();
        QCOMPARE(p.a.senden("on\r", true), Ergebnis::Aufgegeben);
        QVERIFY(g.geschrieben.isEmpty());
        QCOMPARE(p.verluste, QList<Verlust>{Verlust::KeineAntwort});
        QCOMPARE(p.a.unbeantwortet(), 4);
    }

    // The device went away (reported by the link object): the link ends at once, a wait for the
    // open request with it, and the loss is reported once, after the link has ended.
    void geraetWegBeendetDasWarten()
    {
        Pruefling p;
        p.verlustTrennt = false; // the engine ends the link itself
        FakeGeraet g;
        p.a.setZeitlimitMs(60000);
        p.a.verbindungBeginnt(&g);
        const quint32 nummerVorher = p.a.verbindungsNummer();
        bool verbundenBeimBericht = true;
        QObject::connect(&p.a, &Anfragesteuerung::verbindungVerloren, &p.a,
                         [&] { verbundenBeimBericht = p.a.verbunden(); });
        QTimer::singleShot(0, &p.a, [&] { p.a.geraetVerloren(); });

        QCOMPARE(p.a.senden("v\r", true), Ergebnis::Abgebrochen);
        QCOMPARE(g.geschrieben, QList<QByteArray>{"v\r"});
        QCOMPARE(p.verluste, QList<Verlust>{Verlust::Getrennt});
        QVERIFY(!verbundenBeimBericht);
        QVERIFY(!p.a.verbunden());
        QVERIFY(!p.a.offen());
        QVERIFY(!p.a.zeitlimit().isActive());
        QVERIFY(p.a.verbindungsNummer() != nummerVorher);

        // Without a link there is nothing more to lose, and nothing is written.
        p.a.geraetVerloren();
        QCOMPARE(p.verluste.size(), 1);
        QCOMPARE(p.a.senden("ksn\r", true), Ergebnis::Verworfen);
        QCOMPARE(g.geschrieben.size(), 1);
    }

    void sperreHaeltAllesAuf()
    {
        Pruefling p;
        FakeGeraet g;
        bool gesperrt = true;
        p.a.setSperre([&] { return gesperrt; });
        p.a.verbindungBeginnt(&g);
        QCOMPARE(p.a.senden("on\r", true), Ergebnis::Verworfen);
        p.a.nachsenden("on\r");
        QVERIFY(g.geschrieben.isEmpty());
        gesperrt = false;
        p.a.nachsenden("on\r");
        QCOMPARE(g.geschrieben, QList<QByteArray>{"on\r"});
    }

    void leerenVorJederAnfrage()
    {
        // The station's receiver: a stale half frame from before the request is dropped.
        Pruefling p;
        FakeGeraet g;
        p.a.setLeerenVorJederAnfrage(true);
        p.a.verbindungBeginnt(&g);
        g.liefern("o");
        g.beimSchreiben = [&](int) { g.liefern("ok\n"); };
        QCOMPARE(p.a.senden("x", true), Ergebnis::Beantwortet);
        QVERIFY(p.puffer.isEmpty());
    }

    void antwortBeendetDenRestNachTrennung()
    {
        // A reply handler that ends the link: the rest of the read belongs to nobody.
        Pruefling p;
        FakeGeraet g;
        p.a.verbindungBeginnt(&g);
        QList<QByteArray> gesehen;
        QObject::connect(&p.a, &Anfragesteuerung::antwort, &p.a, [&](const QByteArray& z) {
            gesehen.append(z);
            p.a.verbindungEndet();
        });
        g.liefern("a\nb\n");
        QCOMPARE(gesehen, QList<QByteArray>{"a"});
    }

    // The one shared serial port: whoever opens it holds it; the previous holder is told.
    void gemeinsamerPort()
    {
        Pty pty;
        QVERIFY(!pty.pfad.isEmpty());
        qputenv("KTS_PORT_4", pty.pfad.toLocal8Bit());
        qputenv("KTS_PORT_5", "/dev/kts-gibt-es-nicht");
        using H = GemeinsamerPort::Halter;
        GemeinsamerPort port;
        QSignalSpy abgegeben(&port, &GemeinsamerPort::abgegeben);
        QString grund;

        QVERIFY(port.oeffnen(H::Station, 4, 38400, &grund));
        QVERIFY(port.haelt(H::Station));
        QCOMPARE(port.port()->baudRate(), 38400);
        QVERIFY(port.oeffnen(H::Station, 4, 38400, &grund)); // a reconnect tells nobody
        QCOMPARE(abgegeben.size(), 0);

        QVERIFY(port.oeffnen(H::Regler, 4, 115200, &grund));
        QCOMPARE(abgegeben.size(), 1);
        QCOMPARE(abgegeben.at(0).at(0).value<H>(), H::Station);
        QVERIFY(port.haelt(H::Regler));
        QCOMPARE(port.port()->baudRate(), 115200);

        port.schliessen(H::Station); // not the station's any more: stays open
        QVERIFY(port.port()->isOpen());
        port.schliessen(H::Regler);
        QVERIFY(!port.port()->isOpen());
        QCOMPARE(port.halter(), H::Keiner);

        // A failed open leaves nobody holding it, and the holder before is told.
        QVERIFY(port.oeffnen(H::Station, 4, 38400, &grund));
        QVERIFY(!port.oeffnen(H::Regler, 5, 115200, &grund));
        QVERIFY2(grund.contains("nicht vorhanden"), qPrintable(grund));
        QCOMPARE(port.halter(), H::Keiner);
        QVERIFY(!port.port()->isOpen());
        QCOMPARE(abgegeben.size(), 2);
        qunsetenv("KTS_PORT_4");
        qunsetenv("KTS_PORT_5");
    }
};

QTEST_GUILESS_MAIN(TestAnfragesteuerung)
#include "tst_anfragesteuerung.moc"
