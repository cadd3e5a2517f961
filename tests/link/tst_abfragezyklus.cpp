#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "FakeGeraet.h"
#include "link/Abfragezyklus.h"
#include "link/Anfragesteuerung.h"

namespace {

// A poll on an in-memory device. Page n reads "n.a" and "n.b", then notes its values ("werte:n")
// once the pass was whole. folge records the writes ("w:1.a"), the pass starts ("pass:1") and the
// work on the values, in the order they happen. The device answers at once unless halten is set;
// then the test answers with antworten().
struct Pruefling
{
    Anfragesteuerung a;
    Abfragezyklus z{&a};
    FakeGeraet g;
    QByteArray puffer;
    QStringList folge;
    int seite = 1;
    bool halten = false;
    int offeneAntworten = 0;

    Pruefling()
    {
        a.setZeitlimitMs(600000); // nothing here races a time-out
        a.setRahmung([this](const QByteArray& d) { return zeilenTeilen(puffer, d); }, [this] { puffer.clear(); });
        QObject::connect(&a, &Anfragesteuerung::antwort, &a, [this](const QByteArray&) { a.beantwortet(); });
        g.folge = &folge;
        g.beimSchreiben = [this](int) {
            if (halten)
                ++offeneAntworten;
            else
                QMetaObject::invokeMethod(&a, [this] { g.liefern("ok\n"); }, Qt::QueuedConnection);
        };
        z.setSeitenquelle([this] { return seite; });
        z.setTabelle([this](int s) {
            a.senden(QByteArray::number(s) + ".a\n", true);
            a.senden(QByteArray::number(s) + ".b\n", true);
            z.nachDurchgang([this, s] { folge.append(QStringLiteral("werte:%1").arg(s)); });
        });
        QObject::connect(&z, &Abfragezyklus::durchgangBegonnen, &z,
                         [this](int s) { folge.append(QStringLiteral("pass:%1").arg(s)); });
        z.setIntervall(20);
    }

    void verbinden()
    {
        a.verbindungBeginnt(&g);
        z.starten();
    }

    void antworten()
    {
        // One answer for the request on the wire.
        QVERIFY(offeneAntworten > 0);
        --offeneAntworten;
        g.liefern("ok\n");
    }

    int anzahl(const QString& eintrag) const { return int(folge.count(eintrag)); }
};

} // namespace

class TestAbfragezyklus : public QObject
{
    Q_OBJECT

private slots:
    // Each pass asks in the table's order and does the work on its values after the replies.
    void durchgangsfolge()
    {
        Pruefling p;
        p.verbinden();
        QTRY_VERIFY_WITH_TIMEOUT(p.anzahl(QStringLiteral("werte:1")) >= 2, 30000);
        const QStringList erwartet{QStringLiteral("pass:1"), QStringLiteral("w:1.a"), QStringLiteral("w:1.b"),
                                   QStringLiteral("werte:1")};
        QCOMPARE(p.folge.mid(0, 4), erwartet);
        QCOMPARE(p.folge.mid(4, 4), erwartet);
    }

    // The next pass comes one interval after the last reply of the one before, however long
    // that took, and never while it runs.
    void intervallAbEndeDesDurchgangs()
    {
        Pruefling p;
        p.z.setIntervall(200);
        p.halten = true;
        p.verbinden();
        QTRY_COMPARE_WITH_TIMEOUT(p.offeneAntworten, 1, 30000);
        // Far longer than the interval: still the first pass, its second read not written yet.
        QTest::qWait(700);
        QCOMPARE(p.anzahl(QStringLiteral("pass:1")), 1);
        QCOMPARE(p.folge.last(), QStringLiteral("w:1.a"));
        p.antworten();
        QTRY_COMPARE_WITH_TIMEOUT(p.offeneAntworten, 1, 30000);
        QTest::qWait(500);
        QCOMPARE(p.anzahl(QStringLiteral("pass:1")), 1);

        QElapsedTimer seitEnde;
        seitEnde.start();
        p.antworten();
        QCOMPARE(p.folge.last(), QStringLiteral("werte:1"));
        QTRY_COMPARE_WITH_TIMEOUT(p.anzahl(QStringLiteral("pass:1")), 2, 30000);
        QVERIFY2(seitEnde.elapsed() >= 190, qPrintable(QString::number(seitEnde.elapsed())));
    }

    // A change to another page drops what the old page's pass has not written; its values are
    // not worked on, and the next pass asks for the new page.
    void seitenwechselVerwirftDurchgang()
    {
        Pruefling p;
        p.halten = true;
        p.verbinden();
        QTRY_COMPARE_WITH_TIMEOUT(p.offeneAntworten, 1, 30000);
        p.seite = 2;
        p.z.seiteWechselt(2);
        p.antworten();
        QTRY_COMPARE_WITH_TIMEOUT(p.anzahl(QStringLiteral("pass:2")), 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(p.offeneAntworten, 1, 30000);
        p.halten = false;
        p.antworten();
        QTRY_VERIFY_WITH_TIMEOUT(p.anzahl(QStringLiteral("werte:2")) >= 1, 30000);
        QCOMPARE(p.folge.mid(0, 5), (QStringList{QStringLiteral("pass:1"), QStringLiteral("w:1.a"), QStringLiteral("pass:2"),
                                                  QStringLiteral("w:2.a"), QStringLiteral("w:2.b")}));
        QCOMPARE(p.anzahl(QStringLiteral("w:1.b")), 0);
        QCOMPARE(p.anzahl(QStringLiteral("werte:1")), 0);

        // The same page again drops nothing.
        const int vorher = p.anzahl(QStringLiteral("werte:2"));
        p.z.seiteWechselt(2);
        QTRY_VERIFY_WITH_TIMEOUT(p.anzahl(QStringLiteral("werte:2")) > vorher, 30000);
    }

    // Two procedures pause at once: the end of one does not let the poll run; it runs once
    // neither holds a pause. Paused, a pass that falls due is deferred, not dropped.
    void ueberlappendePausen()
    {
        Pruefling p;
        Abfragezyklus::Pause erste = p.z.pausieren();
        p.verbinden();
        Abfragezyklus::Pause zweite = p.z.pausieren();
        QVERIFY(erste.haelt() && zweite.haelt());

        for (int i = 0; i < 3; ++i)
            p.z.faellig();
        QVERIFY(p.z.laeuft());
        erste.freigeben();
        QVERIFY(!erste.haelt());
        QVERIFY(p.z.pausiert());
        for (int i = 0; i < 3; ++i)
            p.z.faellig();
        QVERIFY(p.z.laeuft());
        QTest::qWait(100);
        QVERIFY(p.folge.isEmpty());

        // Released twice, or by a moved-from handle: still the second one's pause.
        erste.freigeben();
        Abfragezyklus::Pause dritte = std::move(zweite);
        zweite.freigeben();
        QVERIFY(p.z.pausiert());
        QTest::qWait(100);
        QVERIFY(p.folge.isEmpty());

        {
            const Abfragezyklus::Pause weg = std::move(dritte);
        }
        QVERIFY(!p.z.pausiert());
        QTRY_VERIFY_WITH_TIMEOUT(p.anzahl(QStringLiteral("werte:1")) >= 1, 30000);
    }

    // A link that ends while a pass is under way: the pass's work on its values does not run and
    // no pass follows, also when the device answered the open read; a new link polls again.
    void verbindungEndetImDurchgang_data()
    {
        QTest::addColumn<bool>("ueberStoppen"); // the owner's disconnect stops the poll first
        QTest::newRow("link ends") << false;
        QTest::newRow("poll stopped, then link ends") << true;
    }
    void verbindungEndetImDurchgang()
    {
        QFETCH(bool, ueberStoppen);
        Pruefling p;
        p.halten = true;
        p.verbinden();
        QTRY_COMPARE_WITH_TIMEOUT(p.offeneAntworten, 1, 30000);
        if (ueberStoppen)
            p.z.stoppen();
        p.a.verbindungEndet();
        QVERIFY(!p.z.laeuft());
        QTest::qWait(300); // 15 intervals
        QCOMPARE(p.folge, (QStringList{QStringLiteral("pass:1"), QStringLiteral("w:1.a")}));
        // Resuming belongs to the link it was started on: a pause ended or a pass due on the
        // ended link starts nothing.
        p.z.pausieren().freigeben();
        p.z.faellig();
        QVERIFY(!p.z.laeuft());
        QCOMPARE(p.folge, (QStringList{QStringLiteral("pass:1"), QStringLiteral("w:1.a")}));

        p.halten = false;
        p.offeneAntworten = 0;
        p.verbinden();
        QTRY_VERIFY_WITH_TIMEOUT(p.anzahl(QStringLiteral("werte:1")) >= 1, 30000);
    }

    // Stopped while its link stays (a disconnect waiting for the log-out): the pass's requests
    // still end, but nothing is worked on and no pass follows.
    void gestopptBeiBleibenderVerbindung()
    {
        Pruefling p;
        p.halten = true;
        p.verbinden();
        QTRY_COMPARE_WITH_TIMEOUT(p.offeneAntworten, 1, 30000);
        p.z.stoppen();
        p.halten = false;
        p.antworten();
        QTRY_VERIFY_WITH_TIMEOUT(p.a.ruhig(), 30000);
        QTest::qWait(300);
        QCOMPARE(p.anzahl(QStringLiteral("werte:1")), 0);
        QCOMPARE(p.anzahl(QStringLiteral("pass:1")), 1);
        QVERIFY(!p.z.laeuft());
    }

    // A busy device (a tap's request on its way) or a lent-out port defers the pass by an interval.
    void aufgeschoben()
    {
        Pruefling p;
        bool frei = false;
        p.z.setFrei([&frei] { return frei; });
        p.verbinden();
        for (int i = 0; i < 3; ++i)
            p.z.faellig();
        QVERIFY(p.z.laeuft());
        QVERIFY(p.folge.isEmpty());
        frei = true;
        p.halten = true;
        p.a.senden("tap\n", true);
        for (int i = 0; i < 3; ++i)
            p.z.faellig();
        QVERIFY(p.z.laeuft());
        QCOMPARE(p.folge, QStringList{QStringLiteral("w:tap")});
        p.halten = false;
        p.antworten();
        QTRY_VERIFY_WITH_TIMEOUT(p.anzahl(QStringLiteral("werte:1")) >= 1, 30000);
    }
};

QTEST_GUILESS_MAIN(TestAbfragezyklus)
#include "tst_abfragezyklus.moc"
