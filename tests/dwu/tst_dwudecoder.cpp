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
};

QTEST_APPLESS_MAIN(TestDWUDecoder)
#include "tst_dwudecoder.moc"
