#include <QtTest>

#include "dwu/DWUAntwortDecoder.h"
#include "dwu/DWUProtokoll.h"

// The reply decoder: which field a reply fills and which page refresh it asks for.
class TestDWUDecoder : public QObject
{
    Q_OBJECT

    static QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

private slots:
    void dekodieren_data()
    {
        QTest::addColumn<QByteArray>("nutzdaten");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("feld");   // field name = expected value; empty: none changes
        QTest::addColumn<qint64>("wert");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("start");      // -1 no start message, 0 locked, 1 free

        using A = DWUAuswertung;
        QTest::newRow("STAMA 0") << (QByteArray("STAMA") + hex("00")) << int(A::Schritt) << "Schritt" << qint64(0) << 23 << 0 << 1;
        QTest::newRow("STAMA 55 wire cutter") << (QByteArray("STAMA") + hex("37")) << int(A::Schritt) << "Schritt" << qint64(55) << 6 << 50 << 0;
        QTest::newRow("STAMA 49") << (QByteArray("STAMA") + hex("31")) << int(A::Schritt) << "Schritt" << qint64(49) << 23 << 0 << 0;
        QTest::newRow("STAMA 97") << (QByteArray("STAMA") + hex("61")) << int(A::Schritt) << "Schritt" << qint64(97) << 6 << 50 << 0;
        QTest::newRow("STAMA 98 maintenance") << (QByteArray("STAMA") + hex("62")) << int(A::Schritt) << "Schritt" << qint64(98) << 23 << 0 << 0;
        QTest::newRow("STAMA 99") << (QByteArray("STAMA") + hex("63")) << int(A::Schritt) << "Schritt" << qint64(99) << 23 << 0 << 1;
        QTest::newRow("STAMA 255") << (QByteArray("STAMA") + hex("FF")) << int(A::Schritt) << "Schritt" << qint64(255) << 23 << 0 << 1;
        QTest::newRow("CNT") << (QByteArray("CNT") + hex("0000010000000005")) << int(A::Zaehler) << "Gut" << qint64(256) << 23 << 0 << -1;
        QTest::newRow("CNT bad counter") << (QByteArray("CNT") + hex("0000010000000005")) << int(A::Zaehler) << "Schlecht" << qint64(5) << 23 << 0 << -1;
        QTest::newRow("CNT full 32 bit") << (QByteArray("CNT") + hex("FFFFFFFF00000000")) << int(A::Zaehler) << "Gut" << qint64(4294967295) << 23 << 0 << -1;
        QTest::newRow("RFRZ 500") << (QByteArray("RFRZ") + hex("01F4")) << int(A::Zeiten) << "Fraeszeit" << qint64(500) << 23 << 0 << -1;
        QTest::newRow("RPAZ 65535") << (QByteArray("RPAZ") + hex("FFFF")) << int(A::Zeiten) << "Pausenzeit" << qint64(65535) << 23 << 0 << -1;
        QTest::newRow("RDSP 200") << (QByteArray("RDSP") + hex("00C8")) << int(A::Zeiten) << "Startverzoegerung" << qint64(200) << 23 << 0 << -1;
        QTest::newRow("RHBP 4000") << (QByteArray("RHBP") + hex("0FA0")) << int(A::Zeiten) << "Hubtimeout" << qint64(4000) << 23 << 0 << -1;
        QTest::newRow("RARZ 2") << (QByteArray("RARZ") + hex("02")) << int(A::Schritt) << "Reinigungszyklen" << qint64(2) << 23 << 0 << -1;
        QTest::newRow("STATUS 4") << (QByteArray("STATUS") + hex("04")) << int(A::Schritt) << "Status" << qint64(4) << 23 << 0 << -1;
        QTest::newRow("RINI 6 off") << (QByteArray("RINI") + hex("0600")) << int(A::Option) << "Option6" << qint64(0) << 23 << 0 << -1;
        QTest::newRow("RINI 1 on") << (QByteArray("RINI") + hex("0101")) << int(A::Option) << "Option1" << qint64(1) << 23 << 0 << -1;
        QTest::newRow("RINI 9 stores nothing") << (QByteArray("RINI") + hex("0901")) << int(A::Option) << "" << qint64(0) << 23 << 0 << -1;
        QTest::newRow("identification") << QByteArray("Kelmor T DWU 2 V1.04") << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        QTest::newRow("echo of FRZ") << (QByteArray("FRZ") + hex("01F4")) << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        QTest::newRow("empty payload") << QByteArray() << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        // Fields that were never received are not read from an older frame.
        QTest::newRow("short STAMA") << QByteArray("STAMA") << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        QTest::newRow("short CNT") << (QByteArray("CNT") + hex("00000001")) << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        QTest::newRow("short RFRZ") << (QByteArray("RFRZ") + hex("01")) << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        QTest::newRow("short RINI") << (QByteArray("RINI") + hex("06")) << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        QTest::newRow("lower-case tag") << (QByteArray("stama") + hex("05")) << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
    }
    void dekodieren()
    {
        QFETCH(QByteArray, nutzdaten);
        QFETCH(int, art);
        QFETCH(QString, feld);
        QFETCH(qint64, wert);
        QFETCH(int, maximum);
        QFETCH(int, offset);
        QFETCH(int, start);

        // Every field starts away from what a reply could set, so a change shows.
        DWUGeraetewerte w;
        w.DWUSchritt = 7;
        w.DWUReinigungszyklen = 9;
        w.DWUStatus = 9;
        w.DWUFraeszeit = w.DWUPausenzeit = w.DWUStartverzoegerung = w.DWUHubtimeout = 7;
        w.DWUZyklenGut = w.DWUZyklenSchlecht = 7;
        for (bool& o : w.DWUOptionen)
            o = true;
        const DWUGeraetewerte vorher = w;

        QByteArray rahmen = DWUProtokoll::AntwortBauen(nutzdaten);
        QVERIFY(!rahmen.isEmpty());
        const DWUAuswertung a = DWUAntwortDekodieren(rahmen, w);
        QCOMPARE(int(a.art), art);
        if (a.art == DWUAuswertung::Schritt) {
            QCOMPARE(a.anzeigeMaximum, maximum);
            QCOMPARE(a.anzeigeOffset, offset);
        }
        QCOMPARE(a.startMeldung ? int(a.startFrei) : -1, start);

        const QMap<QString, qint64> felder{
            {"Schritt", w.DWUSchritt}, {"Reinigungszyklen", w.DWUReinigungszyklen}, {"Status", w.DWUStatus},
            {"Fraeszeit", w.DWUFraeszeit}, {"Pausenzeit", w.DWUPausenzeit},
            {"Startverzoegerung", w.DWUStartverzoegerung}, {"Hubtimeout", w.DWUHubtimeout},
            {"Gut", w.DWUZyklenGut}, {"Schlecht", w.DWUZyklenSchlecht},
            {"Option1", w.DWUOption(1)}, {"Option6", w.DWUOption(6)}};
        const QMap<QString, qint64> alt{
            {"Schritt", vorher.DWUSchritt}, {"Reinigungszyklen", vorher.DWUReinigungszyklen}, {"Status", vorher.DWUStatus},
            {"Fraeszeit", vorher.DWUFraeszeit}, {"Pausenzeit", vorher.DWUPausenzeit},
            {"Startverzoegerung", vorher.DWUStartverzoegerung}, {"Hubtimeout", vorher.DWUHubtimeout},
            {"Gut", vorher.DWUZyklenGut}, {"Schlecht", vorher.DWUZyklenSchlecht},
            {"Option1", vorher.DWUOption(1)}, {"Option6", vorher.DWUOption(6)}};
        if (!feld.isEmpty())
            QCOMPARE(felder.value(feld), wert);
        // CNT fills both counters; every other reply at most its one field.
        for (auto it = felder.cbegin(); it != felder.cend(); ++it) {
            if (it.key() == feld || (nutzdaten.startsWith("CNT") && (it.key() == "Gut" || it.key() == "Schlecht")))
                continue;
            QVERIFY2(it.value() == alt.value(it.key()), qPrintable(it.key()));
        }
        for (int k = 1; k <= 8; ++k)
            if (QStringLiteral("Option%1").arg(k) != feld)
                QCOMPARE(w.DWUOption(k), true);
    }

    void optionsReihenfolge()
    {
        // Stored in the order SpannenOffen, SpannenZu, HubUnten, HubOben, Drehkontrolle, DAVStart, DAVZu, DAVOffen.
        const int erwartet[8] = {2, 3, 1, 4, 5, 6, 7, 8};
        for (int slot = 0; slot < 8; ++slot) {
            DWUGeraetewerte w;
            // Any non-zero byte means on.
            DWUAntwortDekodieren(DWUProtokoll::AntwortBauen(QByteArray("RINI") + char(erwartet[slot]) + char(0x80)), w);
            for (int i = 0; i < 8; ++i)
                QCOMPARE(w.DWUOptionen[i], i == slot);
        }
    }

    void schrittBereichAusGespeichertemSchritt()
    {
        // STATUS and RARZ show the gauge range of the step already stored.
        DWUGeraetewerte w;
        w.DWUSchritt = 52;
        const DWUAuswertung a = DWUAntwortDekodieren(DWUProtokoll::AntwortBauen(QByteArray("STATUS") + char(2)), w);
        QCOMPARE(a.anzeigeMaximum, 6);
        QCOMPARE(a.anzeigeOffset, 50);
        QVERIFY(!a.startMeldung);
    }

    // Which reply ends which open request: the request's payload, the reply's payload.
    void antwortBeendet_data()
    {
        QTest::addColumn<QByteArray>("anfrage");
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<bool>("beendet");

        const QByteArray rini6 = QByteArray("RINI") + hex("06");
        const QByteArray frz1700 = QByteArray("FRZ") + hex("06A4");
        const QByteArray ini6an = QByteArray("INI") + hex("0601");
        const QByteArray ident("Kelmor T DWU 2 V1.04");
        // Reads: only their own complete reply.
        QTest::newRow("RINI 6 <- RINI 6") << rini6 << (QByteArray("RINI") + hex("0600")) << true;
        QTest::newRow("RINI 6 <- RINI 5") << rini6 << (QByteArray("RINI") + hex("0501")) << false;
        QTest::newRow("RINI 6 <- short RINI") << rini6 << (QByteArray("RINI") + hex("06")) << false;
        QTest::newRow("STAMA <- STAMA") << QByteArray("STAMA") << (QByteArray("STAMA") + hex("00")) << true;
        QTest::newRow("STAMA <- identification") << QByteArray("STAMA") << ident << false;
        QTest::newRow("STAMA <- STATUS") << QByteArray("STAMA") << (QByteArray("STATUS") + hex("00")) << false;
        QTest::newRow("STATUS <- STAMA") << QByteArray("STATUS") << (QByteArray("STAMA") + hex("00")) << false;
        QTest::newRow("RFRZ <- RDSP") << QByteArray("RFRZ") << (QByteArray("RDSP") + hex("00C8")) << false;
        QTest::newRow("RFRZ <- empty") << QByteArray("RFRZ") << QByteArray() << false;
        QTest::newRow("CNT <- CNT") << QByteArray("CNT") << (QByteArray("CNT") + hex("0000000100000002")) << true;
        QTest::newRow("RARZ <- echo of ARZ") << QByteArray("RARZ") << (QByteArray("ARZ") + hex("02")) << false;
        // VER: anything that is no read reply.
        QTest::newRow("VER <- identification") << QByteArray("VER") << ident << true;
        QTest::newRow("VER <- empty") << QByteArray("VER") << QByteArray() << true;
        QTest::newRow("VER <- CNT") << QByteArray("VER") << (QByteArray("CNT") + hex("0000000100000002")) << false;
        // Writes: the echo, the read-back with the written value, a frame that names nothing.
        QTest::newRow("FRZ 1700 <- echo") << frz1700 << frz1700 << true;
        QTest::newRow("FRZ 1700 <- RFRZ 1700") << frz1700 << (QByteArray("RFRZ") + hex("06A4")) << true;
        QTest::newRow("FRZ 1700 <- RFRZ 1500 (old value)") << frz1700 << (QByteArray("RFRZ") + hex("05DC")) << false;
        QTest::newRow("FRZ 1700 <- RDSP 1700 (other setting)") << frz1700 << (QByteArray("RDSP") + hex("06A4")) << false;
        QTest::newRow("FRZ 1700 <- empty") << frz1700 << QByteArray() << true;
        QTest::newRow("FRZ 1700 <- identification") << frz1700 << ident << true;
        QTest::newRow("FRZ 1700 <- echo of PAZ") << frz1700 << (QByteArray("PAZ") + hex("06A4")) << false;
        QTest::newRow("FRZ 1700 <- echo of FRZ 1500") << frz1700 << (QByteArray("FRZ") + hex("05DC")) << false;
        QTest::newRow("INI 6 1 <- RINI 6 1") << ini6an << (QByteArray("RINI") + hex("0601")) << true;
        QTest::newRow("INI 6 1 <- RINI 6 0") << ini6an << (QByteArray("RINI") + hex("0600")) << false;
        QTest::newRow("INI 6 1 <- RINI 5 1") << ini6an << (QByteArray("RINI") + hex("0501")) << false;
        QTest::newRow("ARZ 2 <- RARZ 2") << (QByteArray("ARZ") + hex("02")) << (QByteArray("RARZ") + hex("02")) << true;
        QTest::newRow("ARZ 2 <- RARZ 1") << (QByteArray("ARZ") + hex("02")) << (QByteArray("RARZ") + hex("01")) << false;
        QTest::newRow("OUT 2 0 <- echo of OUT 1 0") << (QByteArray("OUT") + hex("0200")) << (QByteArray("OUT") + hex("0100")) << false;
        QTest::newRow("OUT 2 0 <- STAMA") << (QByteArray("OUT") + hex("0200")) << (QByteArray("STAMA") + hex("62")) << false;
        // Actions acknowledged by the step they lead to.
        QTest::newRow("MAINT 1 <- STAMA 98") << (QByteArray("MAINT") + hex("01")) << (QByteArray("STAMA") + hex("62")) << true;
        QTest::newRow("MAINT 1 <- STAMA 0") << (QByteArray("MAINT") + hex("01")) << (QByteArray("STAMA") + hex("00")) << false;
        QTest::newRow("MAINT 0 <- STAMA 0") << (QByteArray("MAINT") + hex("00")) << (QByteArray("STAMA") + hex("00")) << true;
        QTest::newRow("MAINT 0 <- STAMA 98") << (QByteArray("MAINT") + hex("00")) << (QByteArray("STAMA") + hex("62")) << false;
        QTest::newRow("Start <- STAMA 1") << QByteArray("Start") << (QByteArray("STAMA") + hex("01")) << true;
        QTest::newRow("Start <- STAMA 0") << QByteArray("Start") << (QByteArray("STAMA") + hex("00")) << false;
        QTest::newRow("DAVSt <- STAMA 50") << QByteArray("DAVSt") << (QByteArray("STAMA") + hex("32")) << true;
        QTest::newRow("DAVSt <- STAMA 1") << QByteArray("DAVSt") << (QByteArray("STAMA") + hex("01")) << false;
        QTest::newRow("DAVSt <- STATUS") << QByteArray("DAVSt") << (QByteArray("STATUS") + hex("00")) << false;
    }
    void antwortBeendet()
    {
        QFETCH(QByteArray, anfrage);
        QFETCH(QByteArray, antwort);
        QFETCH(bool, beendet);
        QCOMPARE(DWUAntwortBeendet(anfrage, DWUProtokoll::AntwortBauen(antwort)), beendet);
    }
};

QTEST_APPLESS_MAIN(TestDWUDecoder)
#include "tst_dwudecoder.moc"
