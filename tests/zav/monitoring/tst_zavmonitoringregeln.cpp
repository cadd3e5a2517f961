/*
 * Checks the pure calculations behind the monitoring charts, the static functions of
 * ZAVDiagrammRegeln and the ZAVMonitoringFenster series buffer, with no window. The axis functions
 * turn base flow, offsets, current and units into maxima; Achsenbereich makes any range drawable;
 * and Teilung, SenkrechteTeile and Beschriftungsformat pick steps and label formats for it.
 * ZAVMonitoringFenster gathers samples into three point series with x in seconds, slides once a
 * sample lies more than 30 s after the oldest, and gives counts, extremes and averages over the
 * points it holds.
 */
#include <QtTest>

#include <limits>

#include <cmath>

#include "zav/monitoring/ZAVMonitoringDiagrammRegeln.h"

// The chart rules of the monitoring page without a window: axis ranges, the base-flow display and
// the sliding 30 s window.
class TestZAVMonitoringRegeln : public QObject
{
    Q_OBJECT

private slots:
    void durchflussAchse_data()
    {
        QTest::addColumn<int>("basis");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("dr");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<double>("maximum");
        // The maximum is the larger of base plus offset and pressure-mode flow, plus 4 (18 + 2 =
        // 20 against 15 gives 24); a winning pressure-mode flow of 31 gives 50, not 35, and
        // imperial multiplies the result by 2.119.
        QTest::newRow("base above pressure-mode flow") << 18 << 2 << 15 << true << 24.0;
        QTest::newRow("equal") << 20 << 0 << 20 << true << 24.0;
        QTest::newRow("pressure-mode flow 31") << 20 << 0 << 31 << true << 50.0;
        QTest::newRow("base 35 above 31") << 30 << 5 << 31 << true << 39.0;
        QTest::newRow("pressure-mode 30 above base") << 10 << 0 << 30 << true << 34.0;
        // With everything at zero only the margin of 4 remains.
        QTest::newRow("nothing") << 0 << 0 << 0 << true << 4.0;
        QTest::newRow("imperial") << 20 << 0 << 15 << false << 24 * 2.119;
        QTest::newRow("imperial 31") << 2 << 0 << 31 << false << 50 * 2.119;
    }

    void durchflussAchse()
    {
        QFETCH(int, basis);
        QFETCH(int, offset);
        QFETCH(int, dr);
        QFETCH(bool, metrisch);
        QFETCH(double, maximum);
        QCOMPARE(ZAVDiagrammRegeln::DurchflussAchseMaximum(basis, offset, dr, metrisch), maximum);
    }

    void anfangsachsen()
    {
        // The starting flow axis is base plus offset plus 2, here 22, and 22 × 2.119 = 46.618 in
        // imperial; the check allows for rounding.
        QCOMPARE(ZAVDiagrammRegeln::DurchflussAchseAnfang(20, 0, true), 22.0);
        QVERIFY(qAbs(ZAVDiagrammRegeln::DurchflussAchseAnfang(20, 0, false) - 46.618) < 1e-9);
        // The current axis sits 10 % above the current, so 150 gives 165, and 0 stays 0.
        QCOMPARE(ZAVDiagrammRegeln::StromAchseMaximum(150), 165.0);
        QCOMPARE(ZAVDiagrammRegeln::StromAchseMaximum(0), 0.0);
        // Pressure axes are fixed: 6 in metric and 87 (6 × 14.5) in imperial.
        QCOMPARE(ZAVDiagrammRegeln::DruckAchseMaximum(true), 6.0);
        QCOMPARE(ZAVDiagrammRegeln::DruckAchseMaximum(false), 87.0);
    }

    void teilung()
    {
        // Each step here is 1, 2 or 5 times a power of ten; without a part count the span is split
        // into at most 8 parts (30 gives 5, 3600 gives 500), and the step never drops below 0.1.
        QCOMPARE(ZAVDiagrammRegeln::Teilung(30), 5.0);
        QCOMPARE(ZAVDiagrammRegeln::Teilung(3), 0.5);
        QCOMPARE(ZAVDiagrammRegeln::Teilung(0.001), 0.1);
        QCOMPARE(ZAVDiagrammRegeln::Teilung(3600), 500.0);
        QVERIFY(std::isfinite(ZAVDiagrammRegeln::Teilung(1e300)));
        // A NaN or negative span falls back to a step of 1.
        QCOMPARE(ZAVDiagrammRegeln::Teilung(std::nan("")), 1.0);
        QCOMPARE(ZAVDiagrammRegeln::Teilung(-5), 1.0);
        // With one part the step equals the span when that span is itself a 1-2-5 value.
        QCOMPARE(ZAVDiagrammRegeln::Teilung(1e300, 1), 1e300);
        QCOMPARE(ZAVDiagrammRegeln::Teilung(2e300, 1), 2e300);
        // The largest span a double holds: a step of the span itself, never infinity.
        QVERIFY(std::isfinite(ZAVDiagrammRegeln::Teilung(1.79e308, 1)));
        QVERIFY(ZAVDiagrammRegeln::Teilung(1.79e308, 1) >= 1.79e308);
    }

    // Any range comes back finite, ascending and wide enough that a step moves a double.
    void achsenbereich_data()
    {
        QTest::addColumn<double>("von");
        QTest::addColumn<double>("bis");
        QTest::addColumn<double>("mindestens");
        QTest::addColumn<double>("erwartetVon");
        QTest::addColumn<double>("erwartetBis");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("ordinary") << 0.0 << 30.0 << 0.001 << 0.0 << 30.0;
        // A zero-width range is widened upward to the minimum width, or to a billionth of its
        // value when that is larger: 4 294 967.295 gets 0.004294967295 and 1e17 gets 1e8.
        QTest::newRow("one row") << 5.0 << 5.0 << 0.001 << 5.0 << 5.001;
        // With no minimum, 0..0 stays zero-wide, which the final check allows.
        QTest::newRow("0..0 without a minimum") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("reversed") << 10.0 << -10.0 << 0.001 << -10.0 << 10.0;
        QTest::newRow("one row at 4 294 967.295 s") << 4294967.295 << 4294967.295 << 0.001 << 4294967.295
                                                     << 4294967.295 + 0.004294967295;
        QTest::newRow("one row at 1e17 s") << 1e17 << 1e17 << 0.001 << 1e17 << 1e17 + 1e8;
        // Values beyond ±1e300, infinities included, are clamped to ±1e300.
        QTest::newRow("+-1.7e305 s") << -1.7e305 << 1.7e305 << 0.001 << -1e300 << 1e300;
        QTest::newRow("infinite") << -inf << inf << 0.0 << -1e300 << 1e300;
        // Clamped to 1e300 at the top, the range widens downward by 1e300 × 1e-9 = 1e291 instead.
        QTest::newRow("at the upper bound") << 1.7e308 << 1.7e308 << 0.0 << 1e300 - 1e291 << 1e300;
        // A NaN end becomes 0.
        QTest::newRow("not a number") << std::nan("") << 3.0 << 0.0 << 0.0 << 3.0;
    }

    void achsenbereich()
    {
        QFETCH(double, von);
        QFETCH(double, bis);
        QFETCH(double, mindestens);
        const ZAVDiagrammRegeln::Bereich b = ZAVDiagrammRegeln::Achsenbereich(von, bis, mindestens);
        QTEST(b.Von, "erwartetVon");
        QTEST(b.Bis, "erwartetBis");
        const double schritt = ZAVDiagrammRegeln::Teilung(b.Bis - b.Von);
        // The range must allow a step that still changes Bis and must split into at most 8 steps.
        QVERIFY(b.Bis - b.Von == 0.0 || (b.Bis + schritt > b.Bis && (b.Bis - b.Von) / schritt <= 8));
    }

    void beschriftungsformat_data()
    {
        QTest::addColumn<double>("schritt");
        QTest::addColumn<double>("betrag");
        QTest::addColumn<QString>("format");
        // Fixed-point with as many decimals as the step needs; at large magnitudes %g with enough
        // significant digits to tell steps apart (1e17 in steps of 2e7 needs 11), at least 3 and
        // at most 15, as the rows show.
        QTest::newRow("tenths") << 0.5 << 3.0 << "%.1f";
        QTest::newRow("seconds of a day") << 10000.0 << 86400.0 << "%.0f";
        QTest::newRow("1e9 A") << 2e8 << 1e9 << "%.3g";
        QTest::newRow("1e300") << 2e299 << 1e300 << "%.3g";
        QTest::newRow("one row at 1e17 s") << 2e7 << 1e17 << "%.11g";
        QTest::newRow("at most 15 digits") << 0.1 << 1e17 << "%.15g";
    }

    void beschriftungsformat()
    {
        QFETCH(double, schritt);
        QFETCH(double, betrag);
        QTEST(ZAVDiagrammRegeln::Beschriftungsformat(schritt, betrag), "format");
    }

    // A vertical axis labels no more steps than its height shows; 13-pixel labels need 26 each.
    void senkrechteTeilung_data()
    {
        QTest::addColumn<double>("pixel");
        QTest::addColumn<double>("spanne");
        QTest::addColumn<int>("teile");
        QTest::addColumn<double>("schritt");
        // The part counts are one less than the whole 26-pixel label heights that fit, but never
        // below 1: 125 / 26 holds 4, giving 3, and 400 holds 15, giving 14.
        QTest::newRow("small chart, flow 0..14") << 125.0 << 14.0 << 3 << 5.0;
        QTest::newRow("small chart, pressure 0..6") << 125.0 << 6.0 << 3 << 2.0;
        QTest::newRow("small chart, current 0..165") << 125.0 << 165.0 << 3 << 100.0;
        QTest::newRow("tall chart, flow 0..14") << 400.0 << 14.0 << 14 << 1.0;
        QTest::newRow("1280 x 600, flow 0..18") << 190.0 << 18.0 << 6 << 5.0;
        QTest::newRow("no height yet") << 0.0 << 14.0 << 1 << 20.0;
        QTest::newRow("tiny") << 20.0 << 6.0 << 1 << 10.0;
    }

    void senkrechteTeilung()
    {
        QFETCH(double, pixel);
        QFETCH(double, spanne);
        QFETCH(int, teile);
        QFETCH(double, schritt);
        QCOMPARE(ZAVDiagrammRegeln::SenkrechteTeile(pixel, 13), teile);
        // The step is the smallest 1-2-5 value that splits the span into at most that many parts:
        // 14 / 3 ≈ 4.7 gives 5, and 165 / 3 = 55 gives 100.
        QCOMPARE(ZAVDiagrammRegeln::Teilung(spanne, teile), schritt);
    }

    // Few points stay; many keep each column's extremes in order, the peaks included.
    void ausduennen()
    {
        QList<QPointF> wenige = {QPointF(0, 1), QPointF(1, 2), QPointF(2, 3)};
        // With no more points than the target, the list comes back unchanged.
        QCOMPARE(ZAVDiagrammRegeln::Ausduennen(wenige, 10), wenige);

        QList<QPointF> viele;
        for (int i = 0; i < 1200; ++i)
            viele.append(QPointF(i * 0.025, i == 777 ? 500.0 : (i == 333 ? -7.0 : i % 3)));
        const QList<QPointF> d = ZAVDiagrammRegeln::Ausduennen(viele, 100);
        // Two extremes for each of 100 columns plus the last point allow at most 201 points.
        QVERIFY(d.size() <= 201);
        QCOMPARE(d.last(), viele.last());
        QVERIFY(d.size() >= 100);
        QVERIFY(d.contains(QPointF(777 * 0.025, 500.0)));
        QVERIFY(d.contains(QPointF(333 * 0.025, -7.0)));
        QCOMPARE(d.first(), viele.first());
        // Points stay strictly ascending in x, so a column's extremes come out in their original
        // order.
        for (int i = 1; i < d.size(); ++i)
            QVERIFY(d[i].x() > d[i - 1].x());
    }

    void basisfluss_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fortschritt");
        QTest::addColumn<bool>("einheit");
        // The text has one decimal in the given locale and a trailing space for the unit; progress
        // and gauge maximum are in tenths, so 23.0 gives 230.
        QTest::newRow("at the maximum") << 23.0 << 23 << "23,0 " << 230 << true;
        // Above the maximum the text is the passed word in capitals, progress stays at the maximum
        // and the unit is hidden.
        QTest::newRow("above") << 23.1 << 23 << "MAX " << 230 << false;
        QTest::newRow("low") << 2.0 << 23 << "2,0 " << 20 << true;
        // The text rounds 12.39 to 12,4, while progress cuts 123.9 down to 123.
        QTest::newRow("fraction cut") << 12.39 << 23 << "12,4 " << 123 << true;
    }

    void basisfluss()
    {
        QFETCH(double, wert);
        QFETCH(int, maximum);
        QFETCH(QString, text);
        QFETCH(int, fortschritt);
        QFETCH(bool, einheit);
        const auto a = ZAVDiagrammRegeln::Basisfluss(wert, maximum, QStringLiteral("max"),
                                                     QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(a.Text, text);
        QCOMPARE(a.GaugeMaximum, maximum * 10);
        QCOMPARE(a.Fortschritt, fortschritt);
        QCOMPARE(a.EinheitSichtbar, einheit);
    }

    void sekundenText_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("englisch");
        // Whole seconds lose the decimal; otherwise there is one decimal, rounded half to even
        // (12.25 down to 12.2, 12.35 up to 12.4), in the locale's separator.
        QTest::newRow("whole") << 30000 << "30" << "30";
        QTest::newRow("half-way to even down") << 12250 << "12,2" << "12.2";
        QTest::newRow("half-way to even up") << 12350 << "12,4" << "12.4";
        QTest::newRow("zero") << 0 << "0" << "0";
        QTest::newRow("rounded") << 1234 << "1,2" << "1.2";
    }

    void sekundenText()
    {
        QFETCH(int, ms);
        QFETCH(QString, deutsch);
        QFETCH(QString, englisch);
        QCOMPARE(ZAVDiagrammRegeln::SekundenText(quint64(ms), QLocale(QLocale::German)), deutsch);
        QCOMPARE(ZAVDiagrammRegeln::SekundenText(quint64(ms), QLocale(QLocale::English)), englisch);
    }

    // Exactly 30 000 ms still adds; the first sample after it slides the window.
    void fensterGrenze()
    {
        ZAVMonitoringFenster f;
        for (quint64 ms = 0; ms < 30000; ms += 100)
            QVERIFY(!f.Hinzufuegen(ms, 1, 2, 3));
        QCOMPARE(f.Anzahl(), qsizetype(300));
        // A sample exactly 30 000 ms after the oldest still fits, so 301 points are held.
        QVERIFY(!f.Hinzufuegen(30000, 1, 2, 3));
        QCOMPARE(f.Anzahl(), qsizetype(301));
        QVERIFY(!f.Verschoben());
        // At 30 001 ms the sample at 0 falls out, the count stays at 301 and the series now start
        // at 0.1 s.
        QVERIFY(f.Hinzufuegen(30001, 1, 2, 3));
        QCOMPARE(f.Anzahl(), qsizetype(301));
        QVERIFY(f.Verschoben());
        QCOMPARE(f.Strom().first().x(), 0.1);
        QCOMPARE(f.Durchfluss().last().x(), 30.001);
        QCOMPARE(f.Eingangsdruck().size(), qsizetype(301));
    }

    // The point count of the first 30 s holds whatever the later rate; the averages follow.
    void fensterZaehltErsteDreissigSekunden()
    {
        ZAVMonitoringFenster f;
        quint64 ms = 0;
        for (int i = 0; i < 300; ++i, ms += 100)
            f.Hinzufuegen(ms, 0, 10, 4);
        for (int i = 0; i < 2000; ++i, ms += 7)
            f.Hinzufuegen(ms + 30000, 0, 20, 2);
        QCOMPARE(f.Anzahl(), qsizetype(300));
        // The averages cover only the held points, so the old levels 10 and 4 no longer count.
        QCOMPARE(f.MittelDurchfluss(), 20.0);
        QCOMPARE(f.MittelEingangsdruck(), 2.0);
        // After the loop ms is 44 000, so the last sample was at 44 000 − 7 + 30 000 = 73 993 ms,
        // that is 73.993 s.
        QCOMPARE(f.XMaximum(), double(ms - 7 + 30000) / 1000.0);
        QCOMPARE(f.XMinimum(), f.Strom().first().x());

        // Averages over a window that still holds both levels.
        ZAVMonitoringFenster g;
        g.Hinzufuegen(0, 0, 10, 1);
        g.Hinzufuegen(1000, 0, 20, 3);
        // (10 + 20) / 2 = 15 and (1 + 3) / 2 = 2.
        QCOMPARE(g.MittelDurchfluss(), 15.0);
        QCOMPARE(g.MittelEingangsdruck(), 2.0);
        g.Leeren();
        QCOMPARE(g.Anzahl(), qsizetype(0));
        // An empty window averages to 0.
        QCOMPARE(g.MittelDurchfluss(), 0.0);
    }

    // Whole series (a loaded log) replace the window and never slide.
    void ganzeSerien()
    {
        ZAVMonitoringFenster f;
        f.Hinzufuegen(0, 1, 1, 1);
        QList<QPointF> s;
        for (int i = 0; i < 5000; ++i)
            s.append(QPointF(i * 0.1, i % 10));
        // Setzen drops the earlier sample and takes all 5000 points; the values 0 to 9 repeat,
        // averaging 4.5, and the last x is 4999 × 0.1.
        f.Setzen(s, s, s);
        QCOMPARE(f.Anzahl(), qsizetype(5000));
        QCOMPARE(f.MittelDurchfluss(), 4.5);
        QCOMPARE(f.XMaximum(), 499.9);
    }
};

QTEST_GUILESS_MAIN(TestZAVMonitoringRegeln)
#include "tst_zavmonitoringregeln.moc"
