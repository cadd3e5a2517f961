#include <QtTest>

#include "zav/pages/ZAV_Verbindung.h"

// The port list both connection pages share: paging with the up and down tiles and choosing the
// row of a stored port number, with the select events each step raises.
class TestPortliste : public QObject
{
    Q_OBJECT

private slots:
    void blaettern_data()
    {
        QTest::addColumn<QList<int>>("nummern"); // empty: list before any scan; {0}: "Keiner"
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("schritte");   // h up, r down, w<n> choose number n
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QList<int>>("gewaehlt"); // select events after the start

        QTest::newRow("down, past the end") << QList<int>{3, 7, 49} << 0 << "rrrr" << 2 << QList<int>{7, 49};
        QTest::newRow("up, past the top") << QList<int>{3, 7, 49} << 2 << "hhhh" << 0 << QList<int>{7, 3};
        QTest::newRow("only Keiner") << QList<int>{0} << 0 << "rhr" << 0 << QList<int>{};
        QTest::newRow("before any scan") << QList<int>{} << 0 << "rh" << 0 << QList<int>{};
        QTest::newRow("choose a listed number") << QList<int>{3, 7, 49} << 0 << "w49" << 2 << QList<int>{49};
        QTest::newRow("choose the current number: no event") << QList<int>{3, 7, 49} << 1 << "w7" << 1 << QList<int>{};
        QTest::newRow("choose a number not listed") << QList<int>{3, 7} << 1 << "w9" << 1 << QList<int>{};
        QTest::newRow("choose 0 on Keiner") << QList<int>{0} << 0 << "w0" << 0 << QList<int>{};
    }

    void blaettern()
    {
        QFETCH(QList<int>, nummern);
        QFETCH(int, start);
        QFETCH(QString, schritte);
        QFETCH(int, zeile);
        QFETCH(QList<int>, gewaehlt);

        TPortliste liste;
        liste.resize(200, 100);
        QStringList texte;
        for (int n : nummern)
            texte.append(n ? QString::number(n) : QStringLiteral("Keiner"));
        if (!nummern.isEmpty())
            liste.ZeilenSetzen(texte, nummern);
        liste.AktuelleZeileSetzen(start);
        QList<int> events;
        liste.ZeileGewaehlt = [&](int n) { events.append(n); };

        for (int i = 0; i < schritte.size(); ++i) {
            const QChar c = schritte.at(i);
            if (c == 'h') {
                liste.ZeileHoch();
            } else if (c == 'r') {
                liste.ZeileRunter();
            } else {
                const int nummer = schritte.mid(i + 1).toInt();
                QCOMPARE(liste.NummerWaehlen(nummer), nummern.contains(nummer) && nummer != 0);
                break;
            }
        }
        QCOMPARE(liste.AktuelleZeile(), zeile);
        QCOMPARE(events, gewaehlt);
    }
};

QTEST_MAIN(TestPortliste)
#include "tst_portliste.moc"
