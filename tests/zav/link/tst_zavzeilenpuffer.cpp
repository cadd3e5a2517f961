/*
 * Checks that ZAVZeilenpuffer splits received byte chunks into lines ended by CR, LF or CRLF,
 * whether a line arrives in one read or several. Each test feeds chunks through hinzufuegen in
 * order and compares the lines returned, then reads offeneBytes, verworfeneZeilen or
 * maxZeilenlaenge to check what the buffer still holds or has dropped.
 */
#include <QtTest>

#include "zav/link/ZAVZeilenpuffer.h"

using Stuecke = QList<QByteArray>;

class TestZAVZeilenpuffer : public QObject
{
    Q_OBJECT

private slots:
    void zeilen_data();
    void zeilen();
    void ueberlangeZeile();
    void ohneZeilenendeBeschraenkt();
    void leeren();
};

void TestZAVZeilenpuffer::zeilen_data()
{
    QTest::addColumn<Stuecke>("stuecke");
    QTest::addColumn<Stuecke>("zeilen");
    QTest::addColumn<int>("offen");

    QTest::newRow("serial reply") << Stuecke{"on 1\r\n"} << Stuecke{"on 1"} << 0;
    // A bare line end yields no empty line.
    QTest::newRow("CR LF alone") << Stuecke{"\r\n"} << Stuecke{} << 0;
    QTest::newRow("one character") << Stuecke{"x\r\n"} << Stuecke{"x"} << 0;
    QTest::newRow("TCP reply ended by CR") << Stuecke{"fmax 20\r"} << Stuecke{"fmax 20"} << 0;
    QTest::newRow("LF only") << Stuecke{"fmax 20\n"} << Stuecke{"fmax 20"} << 0;
    QTest::newRow("two replies in one read") << Stuecke{"on 1\r\nsys 0\r\n"} << Stuecke{"on 1", "sys 0"} << 0;
    QTest::newRow("reply split over reads") << Stuecke{"gn 3 Ar", "gon Mi", "x\r", "\n"} << Stuecke{"gn 3 Argon Mix"}
                                            << 0;
    // The LF arriving after a CR from the previous read is not taken as a second, empty line.
    QTest::newRow("CR and LF in separate reads") << Stuecke{"iv 1 5\r", "\niv 2 7\r", "\n"}
                                                 << Stuecke{"iv 1 5", "iv 2 7"} << 0;
    // "bm" has no line end yet, so its 2 bytes stay buffered.
    QTest::newRow("partial line kept") << Stuecke{"sys 0\r\nbm"} << Stuecke{"sys 0"} << 2;
    QTest::newRow("blanks kept") << Stuecke{" gn  1 \r\n"} << Stuecke{" gn  1 "} << 0;
    QTest::newRow("NUL bytes pass") << Stuecke{QByteArray("a\0b\r\n", 5)} << Stuecke{QByteArray("a\0b", 3)} << 0;
}

void TestZAVZeilenpuffer::zeilen()
{
    QFETCH(Stuecke, stuecke);
    QFETCH(Stuecke, zeilen);
    QFETCH(int, offen);
    ZAVZeilenpuffer puffer;
    Stuecke erhalten;
    // Lines from all chunks are appended in order, so a reply split over reads must come out as
    // one entry.
    for (const QByteArray& s : stuecke)
        erhalten += puffer.hinzufuegen(s);
    QCOMPARE(erhalten, zeilen);
    QCOMPARE(puffer.offeneBytes(), offen);
}

void TestZAVZeilenpuffer::ueberlangeZeile()
{
    ZAVZeilenpuffer puffer(8);
    // Exactly the cap passes; one more drops the whole line up to its end, then framing resumes.
    QCOMPARE(puffer.hinzufuegen("12345678\r\n"), Stuecke{"12345678"});
    // Nine bytes exceed the cap of 8, so this line is dropped and the following bytes up to "\r\n"
    // are discarded too.
    QCOMPARE(puffer.hinzufuegen("123456789"), Stuecke{});
    QCOMPARE(puffer.hinzufuegen("abcdef"), Stuecke{});
    QCOMPARE(puffer.hinzufuegen("ghi\r\non 1\r\n"), Stuecke{"on 1"});
    QCOMPARE(puffer.verworfeneZeilen(), 1);
    QCOMPARE(puffer.offeneBytes(), 0);
}

void TestZAVZeilenpuffer::ohneZeilenendeBeschraenkt()
{
    ZAVZeilenpuffer puffer;
    const QByteArray block(4096, 'A');
    // 256 blocks of 4096 bytes give 1 MiB without a line end, yet the held bytes must never exceed
    // the cap.
    for (int i = 0; i < 256; ++i) {
        QVERIFY(puffer.hinzufuegen(block).isEmpty());
        QVERIFY(puffer.offeneBytes() <= puffer.maxZeilenlaenge());
    }
    // The leading "\n" ends the overlong line without yielding it, and the next reply is framed
    // normally.
    QCOMPARE(puffer.hinzufuegen("\nv A.1.9.0\r\n"), Stuecke{"v A.1.9.0"});
}

void TestZAVZeilenpuffer::leeren()
{
    ZAVZeilenpuffer puffer;
    puffer.hinzufuegen("halbe Zei");
    // The partial "halbe Zei" is discarded, so "le" comes back alone.
    puffer.leeren();
    QCOMPARE(puffer.hinzufuegen("le\r\n"), Stuecke{"le"});
}

QTEST_GUILESS_MAIN(TestZAVZeilenpuffer)
#include "tst_zavzeilenpuffer.moc"
