/*
 * Runs data-driven rows through each DWUProtokoll function and compares bytes exactly. Built
 * frames are also checked against a rule computed here, a byte sum of zero, so a wrong table row
 * and a wrong builder cannot agree by chance. The receive cases feed one stream into two fresh
 * DWUEmpfaenger objects, byte by byte and in one call, and demand the same frames from both. The
 * last cases read the assembler's index, end, discard counter and buffer directly.
 */
#include <QtTest>

#include "dwu/DWUProtokoll.h"

// Frames of the cleaning station: building, checksum, text conversion and the receive assembler
// with its resynchronisation after a bad frame.
class TestDWUProtokoll : public QObject
{
    Q_OBJECT

    static QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

private slots:
    // A request frame is start byte 3C, a length byte, the payload and a checksum; the length is
    // payload plus one, e.g. three bytes of CNT give 04.
    void anfrageBauen_data()
    {
        QTest::addColumn<QByteArray>("nutzdaten");
        QTest::addColumn<QByteArray>("rahmen");
        QTest::newRow("CNT") << QByteArray("CNT") << hex("3C04434E54DB");
        QTest::newRow("RINI 6") << hex("52494E4906") << hex("3C0652494E490686");
        QTest::newRow("FRZ 500") << hex("46525A01F4") << hex("3C0646525A01F4D7");
        QTest::newRow("MAINT 1") << hex("4D41494E5401") << hex("3C074D41494E540143");
        QTest::newRow("ARZ 2") << hex("41525A02") << hex("3C0541525A02D0");
        // 3C + 02 + C2 = 0x100, so the sum is already 0 mod 256 and the checksum byte must be 00.
        QTest::newRow("sum already 0: checksum 00") << hex("C2") << hex("3C02C200");
        // 47 payload bytes give length 0x30 = 48, the largest accepted; one byte more, or none,
        // yields an empty array.
        QTest::newRow("47 bytes, the largest") << QByteArray(47, '\x01') << (hex("3C30") + QByteArray(47, '\x01') + hex("65"));
        QTest::newRow("48 bytes refused") << QByteArray(48, 'A') << QByteArray();
        QTest::newRow("empty refused") << QByteArray() << QByteArray();
    }
    void anfrageBauen()
    {
        QFETCH(QByteArray, nutzdaten);
        QFETCH(QByteArray, rahmen);
        const QByteArray r = DWUProtokoll::AnfrageBauen(nutzdaten);
        // Compared as spaced hex, so a failure prints readable byte lists.
        QCOMPARE(r.toHex(' '), rahmen.toHex(' '));
        if (!r.isEmpty()) {
            // Independent of the table: all bytes of an accepted frame, checksum included, add up
            // to 0 mod 256.
            unsigned summe = 0;
            for (char c : r)
                summe += quint8(c);
            QCOMPARE(summe % 256, 0u);
        }
    }

    void text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("nutzdaten");
        QTest::newRow("STAMA") << "STAMA" << true << QByteArray("STAMA");
        // Each character keeps only its low byte: 0x0141 becomes 41, 0x20AC becomes AC.
        QTest::newRow("low bytes of wide characters") << QString(QChar(0x0141)) + QChar(0x20AC) + "A" << true << hex("41AC41");
        QTest::newRow("50 characters") << QString(50, QLatin1Char('x')) << true << QByteArray(50, 'x');
        // A refused text leaves the output empty.
        QTest::newRow("51 characters refused") << QString(51, QLatin1Char('x')) << false << QByteArray();
        QTest::newRow("empty refused") << QString() << false << QByteArray();
    }
    void text()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QByteArray, nutzdaten);
        QByteArray aus;
        QCOMPARE(DWUProtokoll::TextNachNutzdaten(text, &aus), ok);
        QCOMPARE(aus, nutzdaten);
    }

    void empfangen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("rahmen");
        // Reply frames start with 3E; these two are used whole as expected output.
        const QByteArray stama = hex("3E075354414D410045");
        const QByteArray cnt = hex("3E0C434E54000004D200000005F6");
        QTest::newRow("STAMA 0") << stama << QList<QByteArray>{stama};
        QTest::newRow("last byte changed") << hex("3E075354414D410046") << QList<QByteArray>{};
        // The leading bytes include a 3C request start; none of it yields a frame.
        QTest::newRow("noise and zero bytes before") << (hex("00FF3C0041") + stama) << QList<QByteArray>{stama};
        QTest::newRow("L = 1, empty payload") << hex("3E01C1") << QList<QByteArray>{hex("3E01C1")};
        QTest::newRow("two frames back to back") << (stama + cnt) << QList<QByteArray>{stama, cnt};
        // 3E bytes inside a payload are counted by the length, not taken as a new start.
        QTest::newRow("start byte inside a frame is data")
            << DWUProtokoll::AntwortBauen(hex("3E3E3E")) << QList<QByteArray>{DWUProtokoll::AntwortBauen(hex("3E3E3E"))};
        // A length of 0 or one that fits no buffer drops the start byte; the frame after it counts.
        QTest::newRow("3E 00 then a frame") << (hex("3E00") + stama) << QList<QByteArray>{stama};
        QTest::newRow("3E 7F then a frame") << (hex("3E7F") + stama) << QList<QByteArray>{stama};
        // Length 34 is refused; the 40 bytes after it are skipped until the good frame.
        QTest::newRow("length 34 refused") << (hex("3E22") + QByteArray(40, 'A') + stama) << QList<QByteArray>{stama};
        // A broken frame that swallowed the start of a good one: rescanned byte by byte.
        QTest::newRow("bad frame hides a good one") << (hex("3E0541424344") + stama) << QList<QByteArray>{stama};
        QTest::newRow("bad checksum, then good") << (hex("3E075354414D410046") + stama) << QList<QByteArray>{stama};
        QTest::newRow("stray start byte before a frame") << (hex("3E") + stama) << QList<QByteArray>{stama};
        // Five of nine bytes: the frame stays open and nothing is returned.
        QTest::newRow("half a frame stays open") << stama.left(5) << QList<QByteArray>{};
    }
    void empfangen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, rahmen);
        DWUEmpfaenger e;
        QList<QByteArray> fertig;
        // Completed frames are appended to the list passed in.
        for (char c : bytes)
            e.ByteEmpfangen(quint8(c), &fertig);
        QCOMPARE(fertig, rahmen);
        // Fed all at once the result is the same.
        DWUEmpfaenger e2;
        QCOMPARE(e2.Hinzufuegen(bytes), rahmen);
    }

    void idleNachRahmen()
    {
        DWUEmpfaenger e;
        e.Hinzufuegen(hex("3E075354414D410045"));
        // After a complete frame both index and end are back to 0.
        QCOMPARE(e.DWUEmpfangsIndex, 0);
        QCOMPARE(e.DWUEmpfangsEnde, 0);
        e.Hinzufuegen(hex("3E075354414D410046"));
        QCOMPARE(e.DWUEmpfangsIndex, 0);
        // The bad checksum also returns to index 0 and counts one discarded frame.
        QCOMPARE(e.Verworfen, 1u);
        // The buffer holds the received frame as received.
        e.Hinzufuegen(hex("3E075354414D410045"));
        // The good frame sits at the start of the buffer, all nine bytes.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(e.DWUEmpfangspuffer), 9), hex("3E075354414D410045"));
    }

    void zuruecksetzenVerwirftOffenenRahmen()
    {
        DWUEmpfaenger e;
        const QByteArray stama = hex("3E075354414D410045");
        e.Hinzufuegen(stama.left(4));
        e.Zuruecksetzen();
        // The remaining bytes hold no 3E, so after the reset they make nothing.
        QCOMPARE(e.Hinzufuegen(stama.mid(4)), QList<QByteArray>{});
        QCOMPARE(e.Hinzufuegen(stama), QList<QByteArray>{stama});
    }
};

// No application object: these cases need no widgets.
QTEST_APPLESS_MAIN(TestDWUProtokoll)
#include "tst_dwuprotokoll.moc"
