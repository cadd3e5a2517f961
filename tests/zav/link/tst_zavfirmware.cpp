#include <QtTest>

#include <memory>

#include "link/Anfragesteuerung.h"
#include "zav/link/ZAVPruefregler.h"
#include "zav/link/ZAVRegler.h"
#include "zav/link/Zav_funktionen.h"

// The firmware query of the regulator without a window, against the simulator.
class TestZAVFirmware : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ZAVPruefaufbau> a;

    // Asks for the version and waits for the answer: 1 or 0, -1 when none came, -2 when more
    // than one came.
    int mindestens(int x, int y, int z)
    {
        auto antworten = std::make_shared<QList<bool>>();
        ZAVFirmwareMindestens(x, y, z, [antworten](bool ja) { antworten->append(ja); });
        // No answer at all is reported below, not here.
        static_cast<void>(QTest::qWaitFor([&] { return !antworten->isEmpty(); }, 30000));
        if (!a->ruhigAbwarten(30000))
            return -1;
        if (antworten->size() > 1)
            return -2;
        return antworten->isEmpty() ? -1 : int(antworten->first());
    }

private slots:
    void init() { a = std::make_unique<ZAVPruefaufbau>(); }

    void cleanup()
    {
        a->pollPause = a->r.ZAVAbfrage->pausieren();
        a->r.ZAVVerbinden(0);
        // The log-out goes out after the open request; the simulator stays until it is done.
        QVERIFY(a->ruhigAbwarten(30000));
        QVERIFY(!a->r.ZAVAnfragen->verbunden());
        a.reset();
    }

    void firmwareMindestens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("z");
        QTest::addColumn<bool>("ergebnis");
        QTest::newRow("A.1.5.0 >= 1.5.0") << "A.1.5.0" << 1 << 5 << 0 << true;
        QTest::newRow("A.1.5.0 >= 1.5.1") << "A.1.5.0" << 1 << 5 << 1 << false;
        QTest::newRow("A.1.5.0 >= 1.4.9") << "A.1.5.0" << 1 << 4 << 9 << true;
        QTest::newRow("A.1.5.0 >= 2.0.0") << "A.1.5.0" << 2 << 0 << 0 << false;
        QTest::newRow("B.2.0.0 >= 1.9.0, letter ignored") << "B.2.0.0" << 1 << 9 << 0 << true;
        QTest::newRow("A.1.x.0 >= 1.0.0") << "A.1.x.0" << 1 << 0 << 0 << true;
        QTest::newRow("A.1.x.0 >= 1.3.0") << "A.1.x.0" << 1 << 3 << 0 << false;
        QTest::newRow("A.1.10.0 >= 1.9.0, numbers not texts") << "A.1.10.0" << 1 << 9 << 0 << true;
        QTest::newRow("three parts") << "A.1.5" << 0 << 0 << 0 << false;
        QTest::newRow("empty") << "" << 0 << 0 << 0 << false;
    }

    void firmwareMindestens()
    {
        // Without a link nothing is asked and the last reported text decides.
        QFETCH(QString, text);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, z);
        QFETCH(bool, ergebnis);
        a->r.ZAVFirmwareText = text;
        QCOMPARE(mindestens(x, y, z), int(ergebnis));
        QCOMPARE(a->r.ZAVFirmwareText, text);
        QVERIFY(a->anfragen.isEmpty());
    }

    void firmwareMindestensFragtJedesMal()
    {
        QVERIFY(a->verbinden(2));
        a->r.ZAVFirmwareText = "A.1.2.0"; // what an earlier regulator said
        a->sim.setFirmware(1, 7, 0);
        QCOMPARE(mindestens(1, 7, 0), 1);
        a->sim.setFirmware(1, 6, 9);
        QCOMPARE(mindestens(1, 7, 0), 0);
        QCOMPARE(a->nehmen(), (QStringList{"v", "v"}));

        // Asked twice at once: each check gets its own "v", in order, and its own answer.
        QList<bool> antworten;
        a->sim.setFirmware(1, 7, 0);
        ZAVFirmwareMindestens(1, 7, 0, [&](bool ja) {
            antworten.append(ja);
            a->sim.setFirmware(1, 6, 9);
        });
        ZAVFirmwareMindestens(1, 7, 0, [&](bool ja) { antworten.append(ja); });
        QVERIFY(a->ruhigAbwarten(30000));
        QCOMPARE(antworten, (QList<bool>{true, false}));
        QCOMPARE(a->nehmen(), (QStringList{"v", "v"}));

        // A regulator that does not answer: the check runs on the last answer, the link is gone.
        a->sim.setStumm(true);
        QCOMPARE(mindestens(1, 6, 0), 1);
        QCOMPARE(a->r.ZAVVerbindungsart, 0);
        QCOMPARE(a->r.ZAVFirmwareText, QString("A.1.6.9"));
        QCOMPARE(a->nehmen(), (QStringList{"v", "v", "v", "v"}));
    }

    void versionKleiner_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("vergleich");
        QTest::addColumn<bool>("kleiner");
        QTest::newRow("A.1.2.9 < A.1.3.0") << "A.1.2.9" << "A.1.3.0" << true;
        QTest::newRow("A.1.3.0 = A.1.3.0") << "A.1.3.0" << "A.1.3.0" << false;
        QTest::newRow("A.0.9.9 < A.1.0.0") << "A.0.9.9" << "A.1.0.0" << true;
        QTest::newRow("A.1.4.0 > A.1.3.0") << "A.1.4.0" << "A.1.3.0" << false;
        QTest::newRow("B.1.2.0 < A.1.3.0, letters ignored") << "B.1.2.0" << "A.1.3.0" << true;
        QTest::newRow("A.1.2 not comparable") << "A.1.2" << "A.1.3.0" << false;
        QTest::newRow("vergleich not comparable") << "A.1.2.0" << "" << false;
        QTest::newRow("no numbers count 0") << "A.x.y.z" << "A.0.0.1" << true;
    }

    void versionKleiner()
    {
        QFETCH(QString, version);
        QFETCH(QString, vergleich);
        QFETCH(bool, kleiner);
        QCOMPARE(ZAVVersionKleiner(version, vergleich), kleiner);
    }
};

QTEST_GUILESS_MAIN(TestZAVFirmware)
#include "tst_zavfirmware.moc"
