/*
 * Checks the plain helpers of the regulator's data record: the start values, how a firmware text
 * packs into one number and which status mask that number picks, how a status word decodes into
 * error-class flags and whether it counts as error-free, how class flags become the relay mask
 * value and decode back, and the ring of actual-flow values. Each `_data` function feeds rows
 * through QFETCH to the test of the same name.
 */
#include <QtTest>

#include "zav/link/ZAVDaten.h"

class TestZAVDaten : public QObject
{
    Q_OBJECT

private slots:
    void startwerte();
    void firmwareVersion_data();
    void firmwareVersion();
    void fehlerklassen_data();
    void fehlerklassen();
    void relaismaske_data();
    void relaismaske();
    void istflussRing();
};

void TestZAVDaten::startwerte()
{
    const ZAVDaten d;
    QCOMPARE(d.ZAVAktiveGasart, -1);
    QCOMPARE(d.ZAVVerbindungsart, 0);
    QCOMPARE(d.ZAVFirmwareVersion, 0u);
    // Version 0 selects the full 13-bit mask 0x1FFF, so a fresh record hides no status bit.
    QCOMPARE(ZAVStatusmaske(d.ZAVFirmwareVersion), 0x1FFFu);
    QCOMPARE(d.ZAVGasfaktor[9], 0);
    QCOMPARE(d.ZAVFehlerspeicher[9].Fehleralter, Q_INT64_C(0));
}

void TestZAVDaten::firmwareVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("gepackt");
    QTest::addColumn<quint32>("maske");
    // One byte per number: 1.9.0 packs to 0x010900, and from there the mask drops bit 0x40 (0x1FFF
    // becomes 0x1FBF).
    QTest::newRow("1.9.0") << "A.1.9.0" << 0x10900u << 0x1FBFu;
    QTest::newRow("1.8.12") << "A.1.8.12" << 0x1080Cu << 0x1FFFu;
    // 0x108FF is below 0x10900, so it still gets the full mask.
    QTest::newRow("1.8.255 is below 1.9.0") << "B.1.8.255" << 0x108FFu << 0x1FFFu;
    QTest::newRow("2.0.0") << "A.2.0.0" << 0x20000u << 0x1FBFu;
    // A piece that is not a number counts as 0: "1.x.3" packs to 0x10003.
    QTest::newRow("piece not a number") << "A.1.x.3" << 0x10003u << 0x1FFFu;
    // Fewer than four dot-separated pieces pack to 0.
    QTest::newRow("three pieces") << "A.1.9" << 0u << 0x1FFFu;
    QTest::newRow("empty") << "" << 0u << 0x1FFFu;
}

void TestZAVDaten::firmwareVersion()
{
    QFETCH(QString, text);
    QFETCH(quint32, gepackt);
    QFETCH(quint32, maske);
    QCOMPARE(ZAVFirmwareVersionPacken(text), gepackt);
    QCOMPARE(ZAVStatusmaske(gepackt), maske);
}

void TestZAVDaten::fehlerklassen_data()
{
    QTest::addColumn<qint32>("wort");
    QTest::addColumn<quint32>("version");
    QTest::addColumn<QList<int>>("klassen");
    QTest::addColumn<bool>("fehlerfrei");
    // Bit 0x40 is a back-pressure error only below 1.9.0; from 1.9.0 the mask clears it and the
    // word counts as error-free.
    QTest::newRow("0x40 below 1.9.0") << 0x40 << 0x10800u << QList<int>{ZAVFehlerGegendruck} << false;
    QTest::newRow("0x40 from 1.9.0") << 0x40 << 0x10900u << QList<int>{} << true;
    QTest::newRow("0x02 calibration") << 0x02 << 0u << QList<int>{ZAVFehlerKalibrierung} << false;
    // 0x2000 lies outside 0x1FFF, so it sets no class.
    QTest::newRow("0x2000 beyond the classes") << 0x2000 << 0u << QList<int>{} << true;
    QTest::newRow("shunt and flow limit") << 0x1800 << 0x10900u << QList<int>{ZAVFehlerFlussLimit, ZAVFehlerMessshunt}
                                          << false;
    QTest::newRow("all bits") << -1 << 0u
                              << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << false;
}

void TestZAVDaten::fehlerklassen()
{
    QFETCH(qint32, wort);
    QFETCH(quint32, version);
    QFETCH(QList<int>, klassen);
    QFETCH(bool, fehlerfrei);
    // Left uninitialised on purpose: every slot is compared, so the decoder must write each one.
    bool flags[ZAVFehlerklassenAnzahl];
    ZAVFehlerklassenDekodieren(wort, ZAVStatusmaske(version), flags);
    for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i)
        QCOMPARE(flags[i], klassen.contains(i));
    QCOMPARE(ZAVStatusFehlerfrei(wort, ZAVStatusmaske(version)), fehlerfrei);
}

void TestZAVDaten::relaismaske_data()
{
    QTest::addColumn<QList<int>>("klassen");
    QTest::addColumn<qint32>("wert");
    // 1152 = 1024 + 128, one bit for each of the two classes.
    QTest::newRow("Leckage and Temperatur") << QList<int>{ZAVFehlerLeckage, ZAVFehlerTemperatur} << 1152;
    // 8191 is 0x1FFF.
    QTest::newRow("all twelve") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 8191;
    QTest::newRow("none") << QList<int>{} << 0;
}

void TestZAVDaten::relaismaske()
{
    QFETCH(QList<int>, klassen);
    QFETCH(qint32, wert);
    bool flags[ZAVFehlerklassenAnzahl] = {};
    for (int k : klassen)
        flags[k] = true;
    QCOMPARE(ZAVRelaisFehlermaskeWert(flags), wert);
    // Decoding the sent value gives the same classes back (below 1.9.0).
    bool zurueck[ZAVFehlerklassenAnzahl];
    // Decoded with the full mask, so no bit is cleared on the way back.
    ZAVFehlerklassenDekodieren(wert, 0x1FFF, zurueck);
    for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i)
        QCOMPARE(zurueck[i], flags[i]);
}

void TestZAVDaten::istflussRing()
{
    ZAVDaten d;
    ZAVIstflussHinzufuegen(d, 15.0);
    // The ring holds 15 slots and their sum is divided by 15: 15.0 / 15 = 1.0.
    QCOMPARE(d.ZAVIstfluss, 1.0);
    for (int i = 1; i < 15; ++i)
        ZAVIstflussHinzufuegen(d, 15.0);
    QCOMPARE(d.ZAVIstfluss, 15.0);
    QCOMPARE(d.ZAVIstflussIndex, 15);
    // The sixteenth value overwrites slot 0.
    ZAVIstflussHinzufuegen(d, 0.0);
    QCOMPARE(d.ZAVIstflussIndex, 1);
    // Slot 0 now holds 0 and the other 14 slots hold 15: (0 + 14 × 15) / 15 = 14.
    QCOMPARE(d.ZAVIstfluss, 14.0);
}

QTEST_GUILESS_MAIN(TestZAVDaten)
#include "tst_zavdaten.moc"
