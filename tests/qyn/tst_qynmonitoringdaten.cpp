/*
 * Tests the QYN chart data model through its public calls. A chart with one added curve holds four
 * limit series, indices 0 to 3, ahead of the user curve at index 4. Each WertHinzufuegen on a
 * valid series rates the value against the limits set by GrenzwerteSetzen and appends one point
 * per active limit line. The tests also cover the status colour, the caption text, the truncated
 * range from MinMax, and the locale-dependent number text.
 */
#include <QtTest>

#include "qyn/Qyn_monitoringDaten.h"

// Registering QYNStatus lets it serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QYNStatus)

// The model behind the QYN monitoring charts: status colouring by the limits, limit points, the
// status caption and the truncated smallest and largest value.
class TestQYNMonitoringDaten : public QObject
{
    Q_OBJECT

private slots:
    // The German default locale is the baseline that zahltext restores after each of its rows.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void status_data()
    {
        QTest::addColumn<bool>("aktiv");
        QTest::addColumn<bool>("zweiseitig");
        QTest::addColumn<double>("y");
        QTest::addColumn<QYNStatus>("erwartet");
        // One-sided 40 / 60.
        QTest::newRow("einseitig 40 bleibt lime") << true << false << 40.0 << QYNStatus::Normal;
        // With one-sided limits 40 and 60, values up to 40 are normal, values above 40 up to 60
        // are a prewarning, and values above 60 are a fault.
        QTest::newRow("einseitig 40.5 gelb") << true << false << 40.5 << QYNStatus::Vorwarnung;
        QTest::newRow("einseitig 60 gelb") << true << false << 60.0 << QYNStatus::Vorwarnung;
        QTest::newRow("einseitig 61 rot") << true << false << 61.0 << QYNStatus::Stoerung;
        QTest::newRow("einseitig weit unten lime") << true << false << -1000.0 << QYNStatus::Normal;
        // Two-sided, centre 50, 10 / 20.
        QTest::newRow("zweiseitig 60 lime") << true << true << 60.0 << QYNStatus::Normal;
        QTest::newRow("zweiseitig 40 lime") << true << true << 40.0 << QYNStatus::Normal;
        // Two-sided limits compare the distance from the centre: 60.2 lies 10.2 from 50, which is
        // past 10 but within 20, so it is yellow.
        QTest::newRow("zweiseitig 60.2 gelb") << true << true << 60.2 << QYNStatus::Vorwarnung;
        QTest::newRow("zweiseitig 39.8 gelb") << true << true << 39.8 << QYNStatus::Vorwarnung;
        QTest::newRow("zweiseitig 70 gelb") << true << true << 70.0 << QYNStatus::Vorwarnung;
        QTest::newRow("zweiseitig 70.2 rot") << true << true << 70.2 << QYNStatus::Stoerung;
        QTest::newRow("zweiseitig 29.8 rot") << true << true << 29.8 << QYNStatus::Stoerung;
        QTest::newRow("ohne Grenzen lime") << false << false << 1000.0 << QYNStatus::Normal;
    }

    void status()
    {
        QFETCH(bool, aktiv);
        QFETCH(bool, zweiseitig);
        QFETCH(double, y);
        QFETCH(QYNStatus, erwartet);

        QYNDiagrammDaten d;
        d.KurveHinzufuegen(QStringLiteral("Kurve"));
        if (aktiv) {
            if (zweiseitig)
                d.GrenzwerteSetzen(true, 10, 20, 50);
            else
                d.GrenzwerteSetzen(false, 40, 60, 0);
        }
        QVERIFY(d.WertHinzufuegen(4, 1, y, Qt::green));
        QCOMPARE(d.Status(), erwartet);
        // The free rating function must agree with the chart's own status for the same limits and
        // value.
        QCOMPARE(QYNStatusBewerten(d.Grenzwerte(), y), erwartet);

        // The array is indexed by the enum's integer value, so Normal, Vorwarnung and Stoerung
        // must map to 0, 1 and 2 in that order.
        const QColor farben[] = {QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00)};
        QCOMPARE(QYNStatusFarbe(erwartet), farben[int(erwartet)]);

        // One point on every active limit line, none without limits.
        const int limitPunkte = aktiv ? 1 : 0;
        QCOMPARE(d.Kurve(0).Punkte.size(), limitPunkte);
        QCOMPARE(d.Kurve(1).Punkte.size(), limitPunkte);
        // Series 2 and 3 are the lower limit lines, and they receive points only for two-sided
        // limits.
        QCOMPARE(d.Kurve(2).Punkte.size(), aktiv && zweiseitig ? 1 : 0);
        QCOMPARE(d.Kurve(3).Punkte.size(), aktiv && zweiseitig ? 1 : 0);
        QCOMPARE(d.Kurve(2).Aktiv, aktiv && zweiseitig);
    }

    void limitlinien()
    {
        QYNDiagrammDaten d;
        d.KurveHinzufuegen(QStringLiteral("Testkurve"));
        // One added curve gives five series in total: four limit series plus the curve itself.
        QCOMPARE(d.KurvenAnzahl(), 5);
        QCOMPARE(d.Kurve(0).Titel, QStringLiteral("Limit Vorwarnung"));
        QCOMPARE(d.Kurve(1).Titel, QStringLiteral("Limit Störung"));
        for (int k = 0; k < 4; ++k)
            QVERIFY(!d.Kurve(k).Aktiv);
        d.GrenzwerteSetzen(true, 10, 20, 50);
        d.WertHinzufuegen(4, 7, 55, Qt::green);
        // Upper lines sit at centre plus limit, 50+10=60 and 50+20=70; lower lines sit at centre
        // minus limit, 40 and 30. All take the x of the added value.
        QCOMPARE(d.Kurve(0).Punkte.value(0), QPointF(7, 60));
        QCOMPARE(d.Kurve(1).Punkte.value(0), QPointF(7, 70));
        QCOMPARE(d.Kurve(2).Punkte.value(0), QPointF(7, 40));
        QCOMPARE(d.Kurve(3).Punkte.value(0), QPointF(7, 30));
        QCOMPARE(d.Kurve(0).Farben.value(0), QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(d.Kurve(1).Farben.value(0), QColor(0xFF, 0x00, 0x00));
        // A later one-sided call keeps the lower lines switched on.
        d.GrenzwerteSetzen(false, 40, 60, 0);
        QVERIFY(d.Kurve(2).Aktiv);
    }

    void limitserieUndUngueltigeSerie()
    {
        QYNDiagrammDaten d;
        d.KurveHinzufuegen(QStringLiteral("Motorstrom"));
        d.GrenzwerteSetzen(false, 40, 60, 0);
        d.WertHinzufuegen(4, 0, 61, Qt::green);
        QCOMPARE(d.Status(), QYNStatus::Stoerung);
        QCOMPARE(d.StatusText(), QStringLiteral("61"));

        // A point given to a limit series adds the limit points, turns lime, keeps the caption.
        d.WertHinzufuegen(1, 1, 99, Qt::red);
        QCOMPARE(d.Status(), QYNStatus::Normal);
        QCOMPARE(d.StatusText(), QStringLiteral("61"));
        QCOMPARE(d.Kurve(0).Punkte.size(), 2);
        QCOMPARE(d.Kurve(1).Punkte.size(), 3);

        // A series the chart does not have changes nothing, not even the status.
        d.WertHinzufuegen(4, 2, 61, Qt::green);
        // Indices 5 and -1 are out of range for a chart with one curve, so the call returns false
        // and adds no limit points.
        QVERIFY(!d.WertHinzufuegen(5, 3, 0, Qt::green));
        QVERIFY(!d.WertHinzufuegen(-1, 3, 0, Qt::green));
        QCOMPARE(d.Status(), QYNStatus::Stoerung);
        // Only the valid call with x=2 added a limit point here, raising series 0 from two points
        // to three.
        QCOMPARE(d.Kurve(0).Punkte.size(), 3);
    }

    void minMax_data()
    {
        QTest::addColumn<QList<double>>("kurve4");
        QTest::addColumn<QList<double>>("kurve5");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("nahe null") << QList<double>{-0.9, 0.9} << QList<double>{} << 0 << 0;
        // MinMax truncates toward zero, so 117.6 becomes 117 and -5.7 becomes -5.
        QTest::newRow("117.6") << QList<double>{3.2, 117.6} << QList<double>{} << 3 << 117;
        QTest::newRow("negativ zur Null") << QList<double>{-5.7, -1.2} << QList<double>{} << -5 << -1;
        QTest::newRow("zweite Kurve erweitert") << QList<double>{10, 20} << QList<double>{-3.5, 40.9} << -3 << 40;
        QTest::newRow("zweite Kurve innen") << QList<double>{10, 20} << QList<double>{12, 15} << 10 << 20;
        // A value beyond the int range clamps to 2147483647 for both the minimum and the maximum.
        QTest::newRow("riesig") << QList<double>{1e300} << QList<double>{} << 2147483647 << 2147483647;
    }

    void minMax()
    {
        QFETCH(QList<double>, kurve4);
        QFETCH(QList<double>, kurve5);
        QFETCH(int, min);
        QFETCH(int, max);
        QYNDiagrammDaten d;
        d.KurveHinzufuegen(QStringLiteral("a"));
        d.KurveHinzufuegen(QStringLiteral("b"));
        int mi = 99;
        int ma = 99;
        // With no points in any series, MinMax reports false.
        QVERIFY(!d.MinMax(&mi, &ma)); // no point yet
        for (double y : kurve4)
            d.WertHinzufuegen(4, 0, y, Qt::green);
        for (double y : kurve5)
            d.WertHinzufuegen(5, 0, y, Qt::green);
        QVERIFY(d.MinMax(&mi, &ma));
        QCOMPARE(mi, min);
        QCOMPARE(ma, max);
    }

    void zahltext_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("de 0,2") << "de_DE" << 0.2 << "0,2";
        QTest::newRow("en 0.2") << "en_US" << 0.2 << "0.2";
        QTest::newRow("de 3") << "de_DE" << 3.0 << "3";
        // German formatting uses a comma as the decimal separator and no thousands grouping.
        QTest::newRow("de ohne Gruppen") << "de_DE" << 119800.5 << "119800,5";
        // 0.1+0.2 is not exactly 0.3 as a double, yet it must still print as 0,3.
        QTest::newRow("de 0.1+0.2") << "de_DE" << 0.1 + 0.2 << "0,3";
    }

    void zahltext()
    {
        QFETCH(QString, sprache);
        QFETCH(double, wert);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(sprache));
        QCOMPARE(QYNZahltext(wert), text);
        // Restoring the German default keeps later rows and tests independent of this row's
        // locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
};

QTEST_GUILESS_MAIN(TestQYNMonitoringDaten)
#include "tst_qynmonitoringdaten.moc"
