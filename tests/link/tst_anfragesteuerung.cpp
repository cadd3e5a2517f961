#include <QElapsedTimer>
#include <QMetaEnum>
#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "FakeGeraet.h"
#include "PtyPaar.h"
#include "link/Anfragesteuerung.h"
#include "link/GemeinsamerPort.h"

using Ergebnis = Anfragesteuerung::Ergebnis;
using Verlust = Anfragesteuerung::Verlust;
Q_DECLARE_METATYPE(Anfragesteuerung::Ergebnis)

namespace {


QString text(Ergebnis e)
{
    return QString::fromLatin1(QMetaEnum::fromType<Ergebnis>().valueToKey(int(e)));
}


// Lines end with '\n'; "ok" answers the open request, any other line only shows the device alive,
// as the regulator's parser does. folge records, in the order they happen, the writes ("w:A"),
// the ends of the requests ("A=Beantwortet"), the steps ("s:S"), the losses
// ("verlust:KeineAntwort")
// and, when asked, the lines ("r:ok").
struct Pruefling
{
    Anfragesteuerung a;
    QByteArray puffer;
    QList<Verlust> verluste;
    bool verlustTrennt = true; // the families end the link on a loss
    bool zeilenProtokollieren = false;
    QStringList folge;
    QMap<QString, Ergebnis> ergebnisse;
    QStringList innen; // requests whose end ran inside a write or inside the reply's evaluation
    bool imAntwort = false;

    Pruefling()
    {
        a.setRahmung([this](const QByteArray& d) { return zeilenTeilen(puffer, d); }, [this] { puffer.clear(); });
        QObject::connect(&a, &Anfragesteuerung::antwort, &a, [this](const QByteArray& z) {
            imAntwort = true;
            if (zeilenProtokollieren)
                folge.append(QStringLiteral("r:") + QString::fromLatin1(z));
            if (z == "ok")
                a.beantwortet();
            else
                a.lebenszeichen();
            imAntwort = false;
        });
        QObject::connect(&a, &Anfragesteuerung::verbindungVerloren, &a, [this](Anfragesteuerung::Verlust v) {
            verluste.append(v);
            folge.append(QStringLiteral("verlust:") + QString::fromLatin1(QMetaEnum::fromType<Verlust>().valueToKey(int(v))));
            if (verlustTrennt)
                a.verbindungEndet();
        });
    }

    void verbinden(FakeGeraet& g)
    {
        g.folge = &folge;
        a.verbindungBeginnt(&g);
    }

    Anfragesteuerung::Fertig fertig(const QString& name, std::function<void()> danach = {})
    {
        return [this, name, danach](Ergebnis e) {
            if (FakeGeraet::imSchreiben > 0 || imAntwort)
                innen.append(name);
            ergebnisse.insert(name, e);
            folge.append(name + QLatin1Char('=') + text(e));
            if (danach)
                danach();
        };
    }

    void senden(const QString& name, bool erwartet = true, std::function<void()> danach = {})
    {
        a.senden(name.toLatin1() + '\r', erwartet, fertig(name, std::move(danach)));
    }

    void schritt(const QString& name, std::function<void()> tun = {})
    {
        a.schritt([this, name, tun] {
            folge.append(QStringLiteral("s:") + name);
            if (tun)
                tun();
        });
    }

    bool beendet(const QString& name) const { return ergebnisse.contains(name); }
};

// Matches each reply to a request written as that line (O: the open one's answer, which ends it;
// S: an owed copy's late answer; V: a copy owed by an earlier link; K: none) and notes the letter.
void zuordnungenMitschreiben(Pruefling& p, QString& gesehen)
{
    QObject::connect(&p.a, &Anfragesteuerung::antwort, &p.a, [&p, &gesehen](const QByteArray& z) {
        const auto zu = p.a.zuordnen([&](const QByteArray& anfrage, bool) { return anfrage.trimmed() == z; });
        using Z = Anfragesteuerung::Zuordnung;
        gesehen += zu == Z::Offen ? 'O' : zu == Z::Spaet ? 'S' : zu == Z::Vorher ? 'V' : 'K';
        if (zu == Anfragesteuerung::Zuordnung::Offen)
            p.a.beantwortet();
    });
}

// Keeps the event loop of the main thread busy, as a loaded machine does.
void belegen(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
    }
}

} // namespace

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

        p.senden("fmax", erwartet);
        QTRY_VERIFY_WITH_TIMEOUT(p.beendet("fmax"), 10000);

        QCOMPARE(p.ergebnisse.value("fmax"), ergebnis);
        QCOMPARE(g.geschrieben, QList<QByteArray>(schreibzahl, "fmax\r"));
        QCOMPARE(p.a.wiederholungen(), wiederholungen);
        QList<int> gesehen;
        for (Verlust v : p.verluste)
            gesehen.append(int(v));
        QCOMPARE(gesehen, verluste);
        QCOMPARE(p.a.unbeantwortet(), unbeantwortetNachher);
        QVERIFY(p.innen.isEmpty());
        // Nothing is left that could write later.
        QVERIFY(!p.a.offen());
        QVERIFY(!p.a.zeitlimit().isActive());
        QVERIFY(p.a.ruhig());

        // A new link starts without the counts of the old one: a disconnect that asks how the
        // last request fared must not see an earlier link's give-up.
        FakeGeraet neu;
        p.a.verbindungBeginnt(&neu);
        QCOMPARE(p.a.wiederholungen(), 0);
        QCOMPARE(p.a.unbeantwortet(), 0);
    }

    // At the real time-out: each copy gets its full 500 ms, the give-up comes 500 ms after the
    // third resend.
    void wiederholungenImTakt_data()
    {
        QTest::addColumn<int>("belegtMs"); // the main thread busy for this long after the first write
        QTest::newRow("idle machine") << 0;
        QTest::newRow("busy main thread") << 800;
    }
    void wiederholungenImTakt()
    {
        QFETCH(int, belegtMs);
        Pruefling p;
        FakeGeraet g;
        QCOMPARE(p.a.zeitlimitMs(), 500);
        p.verbinden(g);
        QElapsedTimer uhr;
        QList<qint64> zeiten;
        g.beimSchreiben = [&](int) { zeiten.append(uhr.elapsed()); };
        uhr.start();
        p.senden("on");
        if (belegtMs > 0)
            QTimer::singleShot(0, &p.a, [belegtMs] { belegen(belegtMs); });
        QTRY_VERIFY_WITH_TIMEOUT(p.beendet("on"), 30000);
        const qint64 ende = uhr.elapsed();

        QCOMPARE(p.ergebnisse.value("on"), Ergebnis::Aufgegeben);
        QCOMPARE(zeiten.size(), 4);
        // A late expiry (the busy thread) must not shorten the next copy's time.
        for (int i = 1; i < zeiten.size(); ++i)
            QVERIFY2(zeiten[i] - zeiten[i - 1] >= 495, qPrintable(QStringLiteral("copy %1 after %2 ms").arg(i + 1).arg(zeiten[i] - zeiten[i - 1])));
        QVERIFY2(ende - zeiten.last() >= 495, qPrintable(QString::number(ende - zeiten.last())));
        QCOMPARE(p.verluste, QList<Verlust>{Verlust::KeineAntwort});
    }

    // Late copies: every copy written owes one answer, answered in the order written. A script of
    // "s:X" (send X), "t" (wait for X's resend), "r:X" (the device answers X), "v" (drop the open
    // request), "n" (a new link, on the same device's line from then on); each reply's place:
    // O (the open request), S (a late copy), V (a copy owed by the link before), K. Rows marked
    // "kept" run with setSchuldUeberdauertVerbindung: the device answers on the new link what it
    // got on the old one.
    void spaeteKopien_data()
    {
        QTest::addColumn<QStringList>("skript");
        QTest::addColumn<QString>("zuordnungen");
        QTest::addColumn<QString>("ergebnisse"); // of B, the newer request
        QTest::addColumn<int>("geschuldet");
        QTest::addColumn<bool>("ueberdauert");
        QTest::addColumn<int>("vorherGeschuldet");
        QTest::newRow("late copy of a resent read ends no newer request")
            << QStringList{"s:A", "t", "r:A", "s:B", "r:A", "r:B"} << "OSO" << "Beantwortet" << 0 << false << 0;
        QTest::newRow("two resends, two late copies")
            << QStringList{"s:A", "t", "t", "r:A", "s:B", "r:A", "r:A", "r:B"} << "OSSO" << "Beantwortet" << 0 << false
            << 0;
        QTest::newRow("a copy the device skipped is forgotten")
            << QStringList{"s:A", "t", "r:A", "s:B", "r:B", "r:A"} << "OOK" << "Beantwortet" << 0 << false << 0;
        QTest::newRow("older owed copies go with a newer late one")
            << QStringList{"s:A", "t", "r:A", "s:C", "t", "r:C", "s:B", "r:C", "r:A", "r:B"} << "OOSKO" << "Beantwortet"
            << 0 << false << 0;
        QTest::newRow("a dropped request owes every copy")
            << QStringList{"s:A", "v", "s:B", "r:A", "r:B"} << "SO" << "Beantwortet" << 0 << false << 0;
        QTest::newRow("a new link owes nothing of the old")
            << QStringList{"s:A", "t", "r:A", "n", "s:B", "r:A", "r:B"} << "OKO" << "Beantwortet" << 0 << false << 0;
        QTest::newRow("still owed")
            << QStringList{"s:A", "t", "t", "r:A", "s:B", "r:B"} << "OO" << "Beantwortet" << 0 << false << 0;
        QTest::newRow("the open request's own resend") << QStringList{"s:B", "t", "r:B", "r:B"} << "OS" << "Beantwortet"
                                                       << 0 << false << 0;
        // A device that dropped the resend: the same request sent again is answered as itself.
        QTest::newRow("a dropped copy takes no answer of the same request sent again")
            << QStringList{"s:A", "t", "r:A", "s:A", "r:A", "s:B", "r:B"} << "OOO" << "Beantwortet" << 0 << false
            << 0;
        QTest::newRow("owed while open") << QStringList{"s:A", "t", "r:A", "s:B"} << "O" << "" << 1 << false << 0;
        // The link before still owed its copies: they come first, as that link's.
        QTest::newRow("kept: the old link's late copies are that link's")
            << QStringList{"s:A", "t", "r:A", "s:B", "n", "s:C", "r:A", "r:B", "r:C"} << "OVVO" << "Abgebrochen" << 0
            << true << 0;
        QTest::newRow("kept: a late copy of the old link, then this link's answer")
            << QStringList{"s:A", "t", "r:A", "n", "s:B", "r:A", "r:B"} << "OVO" << "Beantwortet" << 0 << true << 0;
        // Asked again on the new link, the old answer cannot be told from the new one: it ends
        // the request; the new one's own answer is owed to nothing then.
        QTest::newRow("kept: the new link asking the same")
            << QStringList{"s:B", "t", "n", "s:B", "r:B", "r:B", "r:B"} << "VVK" << "Beantwortet" << 0 << true << 0;
        // The device skipped the old copy: the new answer ends the request as well, nothing is
        // sent again and the link stays.
        QTest::newRow("kept: an old copy the device skipped")
            << QStringList{"s:B", "n", "s:B", "r:B"} << "V" << "Beantwortet" << 0 << true << 0;
        // Answered in order: an answer of this link leaves nothing the old one owed.
        QTest::newRow("kept: this link's answer forgets the old link's copies")
            << QStringList{"s:A", "n", "s:B", "r:B", "r:A"} << "OK" << "Beantwortet" << 0 << true << 0;
        QTest::newRow("kept: still owed") << QStringList{"s:A", "t", "n", "s:B"} << "" << "" << 0 << true << 2;
    }

    void spaeteKopien()
    {
        QFETCH(QStringList, skript);
        QFETCH(QString, zuordnungen);
        QFETCH(QString, ergebnisse);
        QFETCH(int, geschuldet);
        QFETCH(bool, ueberdauert);
        QFETCH(int, vorherGeschuldet);
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(200);
        p.a.setSchuldUeberdauertVerbindung(ueberdauert);
        p.verlustTrennt = false;
        p.verbinden(g);
        QString gesehen;
        zuordnungenMitschreiben(p, gesehen);
        FakeGeraet neu;
        bool neuerLink = false;
        for (const QString& schritt : skript) {
            if (schritt.startsWith("s:")) {
                p.senden(schritt.mid(2));
            } else if (schritt == "t") {
                const int vorher = int(g.geschrieben.size() + neu.geschrieben.size());
                QTRY_VERIFY_WITH_TIMEOUT(g.geschrieben.size() + neu.geschrieben.size() > vorher, 20000);
            } else if (schritt.startsWith("r:")) {
                (neuerLink ? neu : g).liefern(schritt.mid(2).toLatin1() + '\n');
            } else if (schritt == "v") {
                p.a.verwerfen();
            } else if (schritt == "n") {
                p.a.verbindungEndet();
                p.verbinden(neu);
                neuerLink = true;
            }
        }
        QCOMPARE(gesehen, zuordnungen);
        QCOMPARE(p.ergebnisse.contains("B") ? text(p.ergebnisse.value("B")) : QString(), ergebnisse);
        QCOMPARE(p.a.geschuldet(), geschuldet);
        QCOMPARE(p.a.vorherGeschuldet(), vorherGeschuldet);
        QVERIFY(p.verluste.isEmpty());
        // Nothing was sent again after an answer: each request was written once per "t".
        QCOMPARE(int(g.geschrieben.size() + neu.geschrieben.size()),
                 int(skript.filter(QRegularExpression(QStringLiteral("^(s:.*|t)$"))).size()));
    }

    // A request sent once (an action that must not happen twice): its time-out writes no copy and
    // loses no link; it ends Unbeantwortet and what waited for it goes out. Its copy stays owed:
    // a late answer ends nothing newer, and a new link owes nothing of it.
    void einmalSenden_data()
    {
        QTest::addColumn<QStringList>("skript"); // after "e:A" (A sent once) and its time-out
        QTest::addColumn<QString>("zuordnungen");
        QTest::addColumn<int>("geschuldet");
        QTest::newRow("no answer") << QStringList{} << "" << 1;
        QTest::newRow("late answer ends no newer request") << QStringList{"r:A", "r:B"} << "SO" << 0;
        QTest::newRow("the newer answer first: the copy was skipped") << QStringList{"r:B", "r:A"} << "OK" << 0;
        QTest::newRow("a new link owes nothing of it") << QStringList{"n", "r:A"} << "K" << 0;
    }
    void einmalSenden()
    {
        QFETCH(QStringList, skript);
        QFETCH(QString, zuordnungen);
        QFETCH(int, geschuldet);
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(200);
        p.verbinden(g);
        QString gesehen;
        zuordnungenMitschreiben(p, gesehen);
        p.a.sendenEinmal("A\r", p.fertig("A"));
        p.senden("B");
        QTRY_VERIFY_WITH_TIMEOUT(p.beendet("A"), 20000);
        QCOMPARE(text(p.ergebnisse.value("A")), QStringLiteral("Unbeantwortet"));
        // B went out right after A's time-out; A was never written again.
        QCOMPARE(p.folge, (QStringList{"w:A", "A=Unbeantwortet", "w:B"}));
        QVERIFY(p.a.offen());
        QCOMPARE(p.a.geschuldet(), 1);
        FakeGeraet neu;
        for (const QString& schritt : skript) {
            if (schritt.startsWith("r:")) {
                (neu.isOpen() && p.a.geraet() == &neu ? neu : g).liefern(schritt.mid(2).toLatin1() + '\n');
            } else if (schritt == "n") {
                p.a.verbindungEndet();
                p.verbinden(neu);
            }
        }
        QCOMPARE(gesehen, zuordnungen);
        QCOMPARE(p.a.geschuldet(), geschuldet);
        // Whatever else happens: A is written once and no link is lost for it.
        QCOMPARE(int(g.geschrieben.count("A\r")), 1);
        QVERIFY(p.verluste.isEmpty());
        if (!skript.contains("n") && !skript.contains("r:B")) {
            // B, an ordinary request, is still resent and given up as before.
            QTRY_VERIFY_WITH_TIMEOUT(!p.verluste.isEmpty(), 20000);
            QCOMPARE(int(g.geschrieben.count("B\r")), 4);
            QCOMPARE(int(g.geschrieben.count("A\r")), 1);
        }
    }

    // The link ended during the second resend: the request ends, its resend count stays, and
    // without a link what is queued is dropped without a write.
    void ohneVerbindungVerworfen()
    {
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(5);
        p.verbinden(g);
        g.beimSchreiben = [&](int n) {
            if (n == 3)
                p.a.verbindungEndet();
        };
        p.senden("fmax");
        QTRY_VERIFY_WITH_TIMEOUT(p.beendet("fmax"), 10000);
        QCOMPARE(p.ergebnisse.value("fmax"), Ergebnis::Abgebrochen);
        QCOMPARE(p.a.wiederholungen(), 2);
        QVERIFY(p.innen.isEmpty());

        p.senden("x");
        QCOMPARE(p.ergebnisse.value("x"), Ergebnis::Verworfen);
        QVERIFY(!p.a.offen());
        QVERIFY(!p.a.zeitlimit().isActive());
        QCOMPARE(g.geschrieben.size(), 3);
        QVERIFY(p.a.ruhig());
    }

    // Events while a request is open, with a second request queued behind it. The time-out is a
    // minute away, so they always come first.
    void waehrendDerAnfrage_data()
    {
        QTest::addColumn<QString>("ereignis");
        QTest::addColumn<Ergebnis>("ergebnis");
        QTest::addColumn<Ergebnis>("zweites");
        QTest::addColumn<QStringList>("folge");
        QTest::newRow("reply in two reads") << "antwort" << Ergebnis::Beantwortet << Ergebnis::Beantwortet
                                            << QStringList{"w:v", "v=Beantwortet", "w:ksn", "ksn=Beantwortet"};
        QTest::newRow("disconnect") << "trennen" << Ergebnis::Abgebrochen << Ergebnis::Abgebrochen
                                    << QStringList{"w:v", "v=Abgebrochen", "ksn=Abgebrochen"};
        QTest::newRow("port handed over") << "uebergeben" << Ergebnis::Abgebrochen << Ergebnis::Abgebrochen
                                          << QStringList{"w:v", "v=Abgebrochen", "ksn=Abgebrochen"};
        QTest::newRow("request dropped by the user") << "verwerfen" << Ergebnis::Verworfen << Ergebnis::Beantwortet
                                                     << QStringList{"w:v", "v=Verworfen", "w:ksn", "ksn=Beantwortet"};
    }

    void waehrendDerAnfrage()
    {
        QFETCH(QString, ereignis);
        QFETCH(Ergebnis, ergebnis);
        QFETCH(Ergebnis, zweites);
        QFETCH(QStringList, folge);
        Pruefling p;
        FakeGeraet g;
        FakeGeraet andere;
        p.a.setZeitlimitMs(60000);
        p.verbinden(g);
        const quint32 nummerVorher = p.a.verbindungsNummer();
        p.senden("v");
        p.senden("ksn");
        QCOMPARE(g.geschrieben, QList<QByteArray>{"v\r"});
        QVERIFY(p.a.offen());
        QCOMPARE(p.a.wartend(), 1);

        g.beimSchreiben = [&](int) { g.liefern("ok\n"); }; // answers ksn, if it ever goes out
        if (ereignis == "antwort") {
            g.liefern("o");
            QVERIFY(p.a.offen());
            g.liefern("k\n");
        } else if (ereignis == "trennen") {
            p.a.verbindungEndet();
        } else if (ereignis == "uebergeben") {
            andere.folge = &p.folge;
            p.a.verbindungBeginnt(&andere);
        } else {
            p.a.verwerfen();
        }
        QTRY_VERIFY_WITH_TIMEOUT(p.beendet("ksn"), 10000);
        QCOMPARE(p.ergebnisse.value("v"), ergebnis);
        QCOMPARE(p.ergebnisse.value("ksn"), zweites);
        QCOMPARE(p.folge, folge);
        QVERIFY(!p.a.offen());
        QVERIFY(!p.a.zeitlimit().isActive());
        QVERIFY(p.verluste.isEmpty());
        QVERIFY(p.a.ruhig());
        if (ereignis == "trennen" || ereignis == "uebergeben")
            QVERIFY(p.a.verbindungsNummer() != nummerVorher);

        if (ereignis == "uebergeben") {
            // The new link starts clean: nothing of the old one came over, new requests go to it.
            QVERIFY(andere.geschrieben.isEmpty());
            andere.beimSchreiben = [&](int) { andere.liefern("ok\n"); };
            p.senden("kz");
            QCOMPARE(p.ergebnisse.value("kz"), Ergebnis::Beantwortet);
            QCOMPARE(andere.geschrieben, QList<QByteArray>{"kz\r"});
            QCOMPARE(g.geschrieben.size(), 1);
        }
        if (ereignis == "trennen") {
            p.senden("kz");
            QCOMPARE(p.ergebnisse.value("kz"), Ergebnis::Verworfen);
            QCOMPARE(g.geschrieben.size(), 1);
        }
    }

    // Requests go out in the order queued, one at a time: the next once the open one is answered,
    // at once after one that expects no reply.
    void eineAnfrageAufDerLeitung()
    {
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(60000);
        p.verbinden(g);
        p.senden("A");
        p.senden("B", false);
        p.senden("C");
        p.senden("D");
        QCOMPARE(p.folge, QStringList{"w:A"});
        QCOMPARE(p.a.wartend(), 3);
        QVERIFY(!p.a.ruhig());

        g.liefern("ok\n");
        QCOMPARE(p.folge, (QStringList{"w:A", "A=Beantwortet", "w:B", "B=OhneAntwort", "w:C"}));
        // A line that is not the reply leaves the open request open.
        g.liefern("status 3\n");
        QCOMPARE(p.folge.size(), 5);
        QVERIFY(p.a.offen());
        g.liefern("ok\n");
        QCOMPARE(p.folge.mid(5), (QStringList{"C=Beantwortet", "w:D"}));
        // A reply with nothing open ends nothing more.
        g.liefern("ok\nok\n");
        QCOMPARE(p.folge.mid(7), QStringList{"D=Beantwortet"});
        QVERIFY(p.a.ruhig());
        QCOMPARE(p.a.wartend(), 0);
        QVERIFY(p.innen.isEmpty());
    }

    // A device that answers inside the write: the reply is evaluated whole, then the request
    // ends, never inside the write or the evaluation, and what its end queues goes out next.
    void antwortImSchreiben_data()
    {
        QTest::addColumn<int>("antwortBei"); // the copy the device answers at once
        QTest::newRow("first copy") << 1;
        QTest::newRow("second copy, inside the resend") << 2;
    }
    void antwortImSchreiben()
    {
        QFETCH(int, antwortBei);
        Pruefling p;
        FakeGeraet g;
        p.zeilenProtokollieren = true;
        p.a.setZeitlimitMs(5);
        p.verbinden(g);
        g.beimSchreiben = [&](int n) {
            if (n >= antwortBei && g.geschrieben.last() != "B\r")
                g.liefern("ok\nstatus 1\n");
        };
        p.senden("A", true, [&] { p.senden("A2"); });
        p.senden("B", false);
        QTRY_VERIFY_WITH_TIMEOUT(p.beendet("B"), 10000);

        QStringList folge{"w:A"};
        if (antwortBei == 2)
            folge << "w:A";
        folge << "r:ok" << "r:status 1" << "A=Beantwortet" << "w:A2" << "r:ok" << "r:status 1" << "A2=Beantwortet"
              << "w:B" << "B=OhneAntwort";
        QCOMPARE(p.folge, folge);
        QCOMPARE(p.innen, QStringList());
        QVERIFY(p.a.ruhig());
    }

    // A request queued from outside a poll pass (a tap) goes ahead of the pass's requests not
    // written yet, after the open one and after the taps before it; the pass's closing step
    // comes last.
    void tippenVorDemDurchgang()
    {
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(60000);
        p.verbinden(g);
        {
            const Anfragesteuerung::Durchgang durchgang(&p.a);
            p.senden("A");
            p.senden("B");
            p.schritt("S", [&] { p.senden("X"); });
            p.senden("C");
            p.schritt("Ende");
        }
        QCOMPARE(p.folge, QStringList{"w:A"});
        QVERIFY(p.a.durchgangLaeuft());

        p.senden("T1");
        p.senden("T2", false);
        QCOMPARE(p.folge, QStringList{"w:A"});
        g.liefern("ok\n");
        g.liefern("ok\n"); // T1
        g.liefern("ok\n"); // B
        QCOMPARE(p.folge.last(), QStringLiteral("w:X"));
        // What the pass's step queued belongs to the pass: a tap goes ahead of it as well.
        p.senden("U");
        while (p.a.offen())
            g.liefern("ok\n");

        QCOMPARE(p.folge, (QStringList{"w:A", "A=Beantwortet", "w:T1", "T1=Beantwortet", "w:T2", "T2=OhneAntwort",
                                       "w:B", "B=Beantwortet", "s:S", "w:X", "X=Beantwortet", "w:U", "U=Beantwortet",
                                       "w:C", "C=Beantwortet", "s:Ende"}));
        QVERIFY(!p.a.durchgangLaeuft());
        QVERIFY(p.a.ruhig());
    }

    // A dropped pass: its open request ends as usual, its requests not written yet end unwritten,
    // and so does what its steps and callbacks queue; its steps still run, knowing the pass was
    // dropped. A tap's requests, queued before or after, and the next pass go out as usual.
    void durchgangAbbrechen()
    {
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(60000);
        p.verbinden(g);
        QStringList abgebrochen; // steps and ends that saw the pass dropped
        auto merken = [&](const QString& name) {
            if (p.a.durchgangAbgebrochen())
                abgebrochen.append(name);
        };
        {
            const Anfragesteuerung::Durchgang durchgang(&p.a);
            p.senden("A", true, [&] {
                merken("A");
                p.senden("A2");
            });
            p.senden("B", true, [&] { merken("B"); });
            p.schritt("S", [&] {
                merken("S");
                p.senden("X");
                p.schritt("S2", [&] { merken("S2"); });
            });
            p.a.pause(60000);
            p.senden("C", false);
            p.schritt("Ende", [&] { merken("Ende"); });
        }
        p.senden("T1");
        QCOMPARE(p.folge, QStringList{"w:A"});

        p.a.durchgangAbbrechen();
        QVERIFY(p.a.offen());
        QVERIFY(p.a.durchgangLaeuft());
        QVERIFY(!p.a.durchgangAbgebrochen());
        p.senden("T2");
        QCOMPARE(p.folge, QStringList{"w:A"});
        g.liefern("ok\n"); // A
        g.liefern("ok\n"); // T1
        g.liefern("ok\n"); // T2
        QCOMPARE(p.folge, (QStringList{"w:A", "A=Beantwortet", "A2=Verworfen", "w:T1", "T1=Beantwortet", "w:T2",
                                       "T2=Beantwortet", "B=Verworfen", "s:S", "X=Verworfen", "s:S2", "C=Verworfen",
                                       "s:Ende"}));
        QCOMPARE(abgebrochen, (QStringList{"A", "B", "S", "S2", "Ende"}));
        // The pause went with the pass.
        QVERIFY(p.a.ruhig());
        QVERIFY(!p.a.durchgangLaeuft());
        QCOMPARE(g.geschrieben.size(), 3);

        // The next pass is whole again.
        abgebrochen.clear();
        p.folge.clear();
        {
            const Anfragesteuerung::Durchgang durchgang(&p.a);
            p.senden("D", true, [&] { merken("D"); });
            p.schritt("S3", [&] { merken("S3"); });
        }
        g.liefern("ok\n");
        QCOMPARE(p.folge, (QStringList{"w:D", "D=Beantwortet", "s:S3"}));
        QCOMPARE(abgebrochen, QStringList());
        QVERIFY(p.a.ruhig());
    }

    // What a step or an end queues comes right after it, before what was queued earlier; a tap
    // does not overtake such a sequence (there is no pass to overtake).
    void verschachtelteReihenfolge()
    {
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(60000);
        p.verbinden(g);
        p.senden("R1", true, [&] {
            p.senden("R1a", true, [&] { p.senden("R1a1", false); });
            p.schritt("S1", [&] { p.senden("R1b", false); });
        });
        p.senden("R2", false);
        p.schritt("S2");
        QObject kontext;
        auto* weg = new QObject;
        p.a.schritt([&] { p.folge.append("s:mitKontext"); }, &kontext);
        p.a.schritt([&] { p.folge.append("s:kontextWeg"); }, weg);
        delete weg;

        g.liefern("ok\n"); // R1
        QCOMPARE(p.folge.last(), QStringLiteral("w:R1a"));
        p.senden("T");
        while (p.a.offen())
            g.liefern("ok\n");

        QCOMPARE(p.folge, (QStringList{"w:R1", "R1=Beantwortet", "w:R1a", "R1a=Beantwortet", "w:R1a1", "R1a1=OhneAntwort",
                                       "s:S1", "w:R1b", "R1b=OhneAntwort", "w:R2", "R2=OhneAntwort", "s:S2",
                                       "s:mitKontext", "w:T", "T=Beantwortet"}));
        QVERIFY(p.a.ruhig());
    }

    // A pause holds every write for its time, counted from the end of the request before it;
    // what waits behind it is held, not dropped.
    void pauseHaeltSchreiben()
    {
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(60000);
        p.verbinden(g);
        QElapsedTimer uhr;
        uhr.start();
        QList<qint64> zeiten;
        g.beimSchreiben = [&](int) { zeiten.append(uhr.elapsed()); };
        p.senden("on 0");
        p.a.pause(400);
        p.senden("v");
        p.senden("ksn", false);
        QCOMPARE(p.folge, QStringList{"w:on 0"});
        g.liefern("ok\n");
        const qint64 beantwortet = uhr.elapsed();
        QCOMPARE(p.folge, (QStringList{"w:on 0", "on 0=Beantwortet"}));
        QVERIFY(!p.a.ruhig());
        QVERIFY(!p.a.offen());
        // Queued during the pause (a tap): held as well.
        p.senden("T", false);
        QCOMPARE(g.geschrieben.size(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(p.a.offen(), 10000);
        QCOMPARE(g.geschrieben.size(), 2);
        QVERIFY2(zeiten[1] - beantwortet >= 395, qPrintable(QString::number(zeiten[1] - beantwortet)));
        g.liefern("ok\n");
        QCOMPARE(p.folge, (QStringList{"w:on 0", "on 0=Beantwortet", "w:v", "v=Beantwortet", "w:ksn",
                                       "ksn=OhneAntwort", "w:T", "T=OhneAntwort"}));
        QVERIFY(p.a.ruhig());
    }

    // A pause belongs to its link: however that link ended (unlinked, the device gone, a new
    // link at once, a TCP connect), the next link waits for none of its pauses, running or queued
    // behind an open request, and its first request goes out at once. Steps queued behind the
    // pause still run, in order; until a new link begins the pause holds them.
    void pauseEndetMitDemLink_data()
    {
        QTest::addColumn<QString>("ende");
        QTest::addColumn<bool>("laeuft"); // running; else queued behind an open request
        for (const char* ende : {"unlinked", "device gone", "new link at once", "tcp connect"})
            for (const bool laeuft : {true, false})
                QTest::addRow("%s, pause %s", ende, laeuft ? "running" : "queued") << ende << laeuft;
    }
    void pauseEndetMitDemLink()
    {
        QFETCH(QString, ende);
        QFETCH(bool, laeuft);
        Pruefling p;
        p.verlustTrennt = false;
        FakeGeraet alt;
        FakeGeraet neu;
        neu.folge = &p.folge;
        p.a.setZeitlimitMs(60000);
        p.verbinden(alt);
        if (!laeuft)
            p.senden("A");
        p.a.pause(60000);
        p.senden("B");
        p.schritt("S");
        QCOMPARE(p.a.wartend(), laeuft ? 2 : 3);

        if (ende == QLatin1String("unlinked") || ende == QLatin1String("device gone")) {
            if (ende == QLatin1String("unlinked"))
                p.a.verbindungEndet();
            else
                p.a.geraetVerloren();
            // No link yet: the pause still holds the step behind it.
            QVERIFY(!p.folge.contains(QStringLiteral("s:S")));
        }
        if (ende == QLatin1String("tcp connect")) {
            p.a.verbindungKommt();
            p.senden("v");
            p.a.verbindungBeginnt(&neu);
        } else {
            p.a.verbindungBeginnt(&neu);
            p.senden("v");
        }
        QVERIFY(p.a.offen());
        QCOMPARE(neu.geschrieben, QList<QByteArray>{"v\r"});
        QCOMPARE(p.ergebnisse.value("B"), Ergebnis::Abgebrochen);
        QVERIFY(p.folge.indexOf(QStringLiteral("s:S")) < p.folge.indexOf(QStringLiteral("w:v")));
        QVERIFY(p.folge.contains(QStringLiteral("s:S")));
        neu.liefern("ok\n");
        QVERIFY(p.a.ruhig());
        QCOMPARE(alt.geschrieben, laeuft ? QList<QByteArray>{} : QList<QByteArray>{"A\r"});
    }

    // Emptying the queue drops the requests queued so far without writing them; the open one
    // goes on, steps still run in order, and what they queue afterwards goes out.
    void warteschlangeLeeren()
    {
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(60000);
        p.verbinden(g);
        p.senden("A");
        p.senden("B");
        p.schritt("S", [&] { p.senden("D", false); });
        p.senden("C", false);
        p.a.pause(60000);
        p.senden("E");

        p.a.warteschlangeLeeren();
        QVERIFY(p.a.offen());
        QCOMPARE(p.folge, QStringList{"w:A"});
        g.liefern("ok\n");
        QCOMPARE(p.folge, (QStringList{"w:A", "A=Beantwortet", "B=Verworfen", "s:S", "w:D", "D=OhneAntwort",
                                       "C=Verworfen"}));
        // The pause stays: only requests are dropped.
        QVERIFY(!p.a.ruhig());
        QCOMPARE(p.a.wartend(), 1);
        QCOMPARE(g.geschrieben.size(), 2);
    }

    // A disconnect: what is queued is dropped, and so is what is queued from now on; once the
    // open request has ended (or at once, ending a running pause) the last step runs and its
    // log-out goes out before the step that ends the link.
    void abschliessen_data()
    {
        QTest::addColumn<bool>("pauseLaeuft");
        QTest::addColumn<bool>("pauseWartet");
        QTest::newRow("after the open request") << false << false;
        QTest::newRow("a running pause ends") << true << false;
        QTest::newRow("a queued pause is dropped") << false << true;
    }
    void abschliessen()
    {
        QFETCH(bool, pauseLaeuft);
        QFETCH(bool, pauseWartet);
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(60000);
        p.verbinden(g);
        p.senden("A", !pauseLaeuft);
        if (pauseLaeuft || pauseWartet)
            p.a.pause(60000);
        p.senden("B");
        p.schritt("S");
        p.a.abschliessen([&] {
            p.folge.append("s:letzter");
            p.senden("pw 0");
            p.schritt("ende", [&] { p.a.verbindungEndet(); });
        });
        QVERIFY(p.a.schliesst());
        p.senden("T"); // a tap during the disconnect

        QStringList folge{"w:A"};
        if (pauseLaeuft) {
            folge << "A=OhneAntwort";
        } else {
            QCOMPARE(p.folge, folge);
            g.liefern("ok\n");
            folge << "A=Beantwortet";
        }
        folge << "B=Verworfen" << "s:S" << "s:letzter" << "w:pw 0";
        QCOMPARE(p.folge, folge);
        g.liefern("ok\n");
        folge << "pw 0=Beantwortet" << "s:ende" << "T=Verworfen";
        QCOMPARE(p.folge, folge);
        QVERIFY(!p.a.verbunden());
        QVERIFY(!p.a.schliesst());
        QVERIFY(p.a.ruhig());
        QVERIFY(!p.a.zeitlimit().isActive());
    }

    // A disconnect waits for a request nobody answers one time-out, no longer: no copy of it goes
    // out again and no link loss is reported; the log-out follows and, unanswered as well, ends
    // after its own time-out, then the link ends.
    void abschliessenOhneAntwort()
    {
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(50);
        p.verbinden(g);
        p.senden("A");
        p.a.abschliessen([&] {
            p.folge.append("s:letzter");
            p.senden("pw 0");
            p.schritt("ende", [&] { p.a.verbindungEndet(); });
        });
        QTRY_VERIFY_WITH_TIMEOUT(!p.a.verbunden(), 10000);
        QCOMPARE(p.folge, (QStringList{"w:A", "A=Verworfen", "s:letzter", "w:pw 0", "pw 0=Verworfen", "s:ende"}));
        QVERIFY(p.verluste.isEmpty());
        QVERIFY(p.a.ruhig());
    }

    // A TCP connect under way: the old link ends at once (its requests are not carried over),
    // what is queued meanwhile waits and goes out once the link begins, on that link; a failed
    // connect ends it unwritten.
    void verbindungKommt_data()
    {
        QTest::addColumn<bool>("gelingt");
        QTest::newRow("connected") << true;
        QTest::newRow("failed") << false;
    }
    void verbindungKommt()
    {
        QFETCH(bool, gelingt);
        Pruefling p;
        FakeGeraet alt;
        FakeGeraet neu;
        p.a.setZeitlimitMs(60000);
        p.verbinden(alt);
        p.senden("A");
        p.senden("Q");

        p.a.verbindungKommt();
        QCOMPARE(p.folge, (QStringList{"w:A", "A=Abgebrochen", "Q=Abgebrochen"}));
        QVERIFY(!p.a.verbunden());
        QVERIFY(!p.a.ruhig());
        const quint32 nummer = p.a.verbindungsNummer();
        p.senden("pw");
        p.senden("cspw", false);
        p.schritt("S");
        QCOMPARE(p.folge.size(), 3);
        QCOMPARE(p.a.wartend(), 3);

        neu.folge = &p.folge;
        neu.beimSchreiben = [&](int) { neu.liefern("ok\n"); };
        if (gelingt) {
            p.a.verbindungBeginnt(&neu);
            QCOMPARE(p.a.verbindungsNummer(), nummer);
            QCOMPARE(p.folge.mid(3), (QStringList{"w:pw", "pw=Beantwortet", "w:cspw", "cspw=OhneAntwort", "s:S"}));
            QVERIFY(p.a.verbunden());
        } else {
            p.a.verbindungEndet();
            QCOMPARE(p.folge.mid(3), (QStringList{"pw=Abgebrochen", "cspw=Abgebrochen", "s:S"}));
            QVERIFY(neu.geschrieben.isEmpty());
        }
        QCOMPARE(alt.geschrieben, QList<QByteArray>{"A\r"});
        QVERIFY(p.a.ruhig());
    }

    // The device went away (reported by the link object): the link ends at once, the open
    // request and what is queued with it, and the loss is reported once, after the link has ended.
    void geraetWegBeendetDieAnfrage()
    {
        Pruefling p;
        p.verlustTrennt = false; // the engine ends the link itself
        FakeGeraet g;
        p.a.setZeitlimitMs(60000);
        p.verbinden(g);
        const quint32 nummerVorher = p.a.verbindungsNummer();
        bool verbundenBeimBericht = true;
        QObject::connect(&p.a, &Anfragesteuerung::verbindungVerloren, &p.a,
                         [&] { verbundenBeimBericht = p.a.verbunden(); });
        p.senden("v");
        p.senden("ksn");

        p.a.geraetVerloren();
        QCOMPARE(p.folge, (QStringList{"w:v", "verlust:Getrennt", "v=Abgebrochen", "ksn=Abgebrochen"}));
        QVERIFY(!verbundenBeimBericht);
        QVERIFY(!p.a.verbunden());
        QVERIFY(!p.a.offen());
        QVERIFY(!p.a.zeitlimit().isActive());
        QVERIFY(p.a.verbindungsNummer() != nummerVorher);

        // Without a link there is nothing more to lose, and nothing is written.
        p.a.geraetVerloren();
        QCOMPARE(p.verluste.size(), 1);
        p.senden("kz");
        QCOMPARE(p.ergebnisse.value("kz"), Ergebnis::Verworfen);
        QCOMPARE(g.geschrieben.size(), 1);
        QVERIFY(p.a.ruhig());
    }

    // A write that fails (or a device closed before anyone reported it gone) is the device gone:
    // the link ends at once, with what was open and queued on it, and the loss is reported as
    // Getrennt from the event loop, not inside the call that wrote. Before, the request ran into
    // its give-up with the loss two seconds later.
    void schreibfehler_data()
    {
        QTest::addColumn<int>("versagenAb");
        QTest::addColumn<qint64>("annahme");
        QTest::addColumn<bool>("geschlossen");
        QTest::addColumn<bool>("erwartet"); // the failing request expects a reply
        QTest::addColumn<QStringList>("folge");
        QTest::newRow("refused") << 1 << qint64(-1) << false << true << QStringList{"w:A", "A=Abgebrochen", "B=Abgebrochen"};
        QTest::newRow("refused, no reply expected")
            << 1 << qint64(-1) << false << false << QStringList{"w:A", "A=Abgebrochen", "B=Abgebrochen"};
        QTest::newRow("short with an error") << 1 << qint64(1) << false << true << QStringList{"w:A", "A=Abgebrochen", "B=Abgebrochen"};
        QTest::newRow("resend refused")
            << 2 << qint64(-1) << false << true << QStringList{"w:A", "w:A", "A=Abgebrochen", "B=Abgebrochen"};
        QTest::newRow("closed device") << 0 << qint64(0) << true << true << QStringList{"A=Abgebrochen", "B=Abgebrochen"};
    }

    void schreibfehler()
    {
        QFETCH(int, versagenAb);
        QFETCH(qint64, annahme);
        QFETCH(bool, geschlossen);
        QFETCH(bool, erwartet);
        QFETCH(QStringList, folge);
        Pruefling p;
        FakeGeraet g;
        g.versagenAb = versagenAb;
        g.annahme = annahme;
        // Only the resend row lets a time-out come at all.
        p.a.setZeitlimitMs(versagenAb == 2 ? 5 : 60000);
        p.verbinden(g);
        const quint32 nummer = p.a.verbindungsNummer();
        if (geschlossen)
            g.close();

        // Both on the link, B behind A.
        p.a.schritt([&] {
            p.senden("A", erwartet);
            p.senden("B");
        });
        // The resend comes from the time-out; the others fail inside the step's write.
        if (versagenAb == 2)
            QTRY_VERIFY_WITH_TIMEOUT(p.beendet("A"), 10000);
        else
            QVERIFY(p.verluste.isEmpty());
        QCOMPARE(p.folge.mid(0, folge.size()), folge);
        QVERIFY(!p.a.verbunden());
        QVERIFY(!p.a.zeitlimit().isActive());
        QVERIFY(p.a.verbindungsNummer() != nummer);
        // Neither the queued request nor anything later reaches the dead device.
        QCOMPARE(g.geschrieben.size(), folge.count(QStringLiteral("w:A")));
        // The report comes from the event loop, once, after the requests have ended.
        QTRY_COMPARE_WITH_TIMEOUT(p.verluste, QList<Verlust>{Verlust::Getrennt}, 10000);
        QCOMPARE(p.folge, folge + QStringList{"verlust:Getrennt"});
        p.senden("C");
        QCOMPARE(p.ergebnisse.value("C"), Ergebnis::Verworfen);
        QCOMPARE(g.geschrieben.size(), folge.count(QStringLiteral("w:A")));
        QVERIFY(p.a.ruhig());
    }

    // A write that takes only part without an error leaves the link: the time-out sends the request
    // again whole.
    void kurzesSchreibenOhneFehler()
    {
        Pruefling p;
        FakeGeraet g;
        g.versagenAb = 1;
        g.annahme = 1;
        g.fehlerMelden = false;
        p.a.setZeitlimitMs(5);
        // No give-up and no write limit, however many time-outs pass meanwhile.
        p.a.setMaxWiederholungen(1000000);
        p.a.setUnbeantwortetGrenze(1000000);
        p.verbinden(g);
        p.senden("A");
        QTRY_VERIFY_WITH_TIMEOUT(g.geschrieben.size() >= 2, 10000);
        QCOMPARE(g.geschrieben.count(QByteArray("A\r")), g.geschrieben.size()); // whole each time
        QVERIFY(p.a.verbunden());
        QVERIFY(p.verluste.isEmpty());
        g.liefern("ok\n");
        QCOMPARE(p.ergebnisse.value("A"), Ergebnis::Beantwortet);
        QVERIFY(p.verluste.isEmpty());
    }

    // A report still on its way when the link has ended anyway (a disconnect, a new connect) is
    // not made: that link has nothing left to lose.
    void schreibfehlerNachNeuerVerbindung()
    {
        Pruefling p;
        FakeGeraet tot;
        tot.versagenAb = 1;
        p.verbinden(tot);
        p.senden("A");
        QVERIFY(!p.a.verbunden());
        FakeGeraet neu;
        p.verbinden(neu);
        p.senden("B");
        neu.liefern("ok\n");
        QTRY_COMPARE_WITH_TIMEOUT(p.ergebnisse.value("B"), Ergebnis::Beantwortet, 10000);
        QTest::qWait(20); // the posted report, had there been one, is delivered by now
        QVERIFY(p.verluste.isEmpty());
        QVERIFY(p.a.verbunden());
    }

    // The limit counts writes of queued requests too: the 21st is not written, the link ends, and
    // what was queued behind it on that link is not carried over.
    void grenzeInDerWarteschlange()
    {
        Pruefling p;
        FakeGeraet g;
        p.verbinden(g);
        p.a.schritt([&] {
            for (int i = 1; i <= 22; ++i)
                p.senden(QStringLiteral("n%1").arg(i), false);
        });
        QCOMPARE(g.geschrieben.size(), 20);
        QCOMPARE(g.geschrieben.last(), QByteArray("n20\r"));
        QCOMPARE(p.ergebnisse.value("n20"), Ergebnis::OhneAntwort);
        QCOMPARE(p.ergebnisse.value("n21"), Ergebnis::Grenze);
        QCOMPARE(p.ergebnisse.value("n22"), Ergebnis::Abgebrochen);
        QCOMPARE(p.verluste, QList<Verlust>{Verlust::KeineVerbindung});
        QVERIFY(!p.a.verbunden());
        QVERIFY(p.a.ruhig());
    }

    // The station's receiver: a stale half frame from before a request never joins its reply,
    // for every request of the queue.
    void leerenVorJederAnfrage_data()
    {
        QTest::addColumn<bool>("leeren");
        QTest::addColumn<QString>("ersteZeile");
        QTest::newRow("emptied") << true << "ok";
        QTest::newRow("not emptied: the stale half spoils the reply") << false << "xxok";
    }
    void leerenVorJederAnfrage()
    {
        QFETCH(bool, leeren);
        QFETCH(QString, ersteZeile);
        Pruefling p;
        FakeGeraet g;
        p.zeilenProtokollieren = true;
        p.a.setZeitlimitMs(5);
        p.a.setLeerenVorJederAnfrage(leeren);
        p.verbinden(g);
        g.liefern("xx");
        g.beimSchreiben = [&](int n) {
            if (n == 1)
                g.liefern("ok\n");
        };
        // Between the two requests another stale half frame arrives.
        p.senden("A", true, [&] {
            g.beimSchreiben = [&](int) { g.liefern("ok\n"); };
            g.liefern("yy");
        });
        p.senden("B");
        QTRY_VERIFY_WITH_TIMEOUT(p.beendet("B"), 10000);
        QVERIFY(p.folge.size() >= 2);
        QCOMPARE(p.folge.at(1), QStringLiteral("r:") + ersteZeile);
        if (leeren) {
            QCOMPARE(p.folge, (QStringList{"w:A", "r:ok", "A=Beantwortet", "w:B", "r:ok", "B=Beantwortet"}));
            QVERIFY(p.puffer.isEmpty());
        }
    }

    void antwortBeendetDenRestNachTrennung()
    {
        // A reply handler that ends the link: the rest of the read belongs to nobody.
        Pruefling p;
        FakeGeraet g;
        p.verbinden(g);
        QList<QByteArray> gesehen;
        QObject::connect(&p.a, &Anfragesteuerung::antwort, &p.a, [&](const QByteArray& z) {
            gesehen.append(z);
            p.a.verbindungEndet();
        });
        g.liefern("a\nb\n");
        QCOMPARE(gesehen, QList<QByteArray>{"a"});
    }

    // ruhig(): nothing open, queued or paused; ruhigGeworden once when the queue runs empty, not
    // for what arrives while it is quiet.
    void ruhigGeworden()
    {
        Pruefling p;
        FakeGeraet g;
        p.a.setZeitlimitMs(60000);
        QSignalSpy ruhig(&p.a, &Anfragesteuerung::ruhigGeworden);
        p.verbinden(g);
        QVERIFY(p.a.ruhig());
        ruhig.clear();

        p.senden("A");
        p.senden("B");
        QVERIFY(!p.a.ruhig());
        g.liefern("ok\n");
        QVERIFY(!p.a.ruhig());
        QCOMPARE(ruhig.size(), 0);
        g.liefern("ok\n");
        QVERIFY(p.a.ruhig());
        QCOMPARE(ruhig.size(), 1);

        // A line from the device, a sign of life, a reply with nothing open: still quiet, no report.
        g.liefern("status 1\n");
        g.liefern("ok\n");
        QCOMPARE(ruhig.size(), 1);

        p.a.pause(50);
        QVERIFY(!p.a.ruhig());
        QVERIFY(ruhig.wait(10000));
        QCOMPARE(ruhig.size(), 2);
        QVERIFY(p.a.ruhig());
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
