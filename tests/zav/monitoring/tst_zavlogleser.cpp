#include <QBuffer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "app/Sprache.h"
#include "zav/monitoring/ZAVLogLeser.h"

// The monitoring log reader: header and unit rules, statistics and the value line, point labels,
// failures, whole lines of any length, pieces read in parallel, and the decimated chart view.

namespace {

const char KopfMetrisch[] = "Software;1.0.0 01.12.2026\r\nFirmware;A.1.9.0\r\nShunt [A];300\r\nGas type;0\r\n"
                            "Gas factor;1000\r\nserial interface\r\nmetric\r\n"
                            "Timestamp [ms];Current [A];Gas flow [l/min];Incoming pressure [bar];outgoing pressure "
                            "[bar];Supply voltage [V];Temperature[\xb0"
                            "C];Date [yy.MM.dd];Time [HH:mm:ss.zzz]\r\n";
const char KopfImperial[] = "Software;1.0.0\r\nFirmware;A.1.9.0\r\nimperial\r\n"
                            "Timestamp [ms];Current [A];Gas flow [cf/h];Incoming pressure [psi];outgoing pressure "
                            "[psi];Supply voltage [V];Temperature[\xb0"
                            "F];Date[yy.MM.dd];Time [HH:mm:ss.zzz]\r\n";

// A column's smallest value as the charts' axes need it (0 without rows).
double Kleinster(const std::vector<float>& v)
{
    return v.empty() ? 0.0 : double(*std::min_element(v.begin(), v.end()));
}

QByteArray Zeile(qint64 ms, double strom, double fluss, double druck)
{
    const QTime t = QTime(10, 0).addMSecs(int(ms));
    return QByteArray::number(ms) + ';' + QByteArray::number(strom, 'f', 3) + ';' + QByteArray::number(fluss, 'f', 3)
        + ';' + QByteArray::number(druck, 'f', 3) + ";2.000;24.000;20.000;2026.12.01;"
        + t.toString(QStringLiteral("hh:mm:ss")).toLatin1() + '.' + QByteArray::number(t.msec()) + "\r\n";
}

// 60 samples 10 s apart up to 600 s; flow alternates 11.5 / 12.5 (mean 12), pressure 2.5 / 3.5
// (mean 3): the statistics must average, not take the last value.
QByteArray Log600(bool imperial)
{
    QByteArray d = imperial ? KopfImperial : KopfMetrisch;
    for (int i = 1; i <= 60; ++i) {
        const double f = (i % 2 ? 11.5 : 12.5) * (imperial ? 2.119 : 1.0);
        const double p = (i % 2 ? 2.5 : 3.5) * (imperial ? 14.5 : 1.0);
        d += Zeile(i * 10000, 150 + i, f, p);
    }
    return d;
}

ZAVLogErgebnis Lesen(const QByteArray& daten, ZAVLogOptionen o)
{
    QByteArray kopie = daten;
    QBuffer b(&kopie);
    b.open(QIODevice::ReadOnly);
    return ZAVLogLesen(b, o);
}

ZAVLogErgebnis Lesen(const QByteArray& daten, bool metrisch = true, bool relativ = true, int threads = 0,
                     qint64 block = 0, qint64 stueck = 0)
{
    ZAVLogOptionen o;
    o.Metrisch = metrisch;
    o.ZeitstempelRelativ = relativ;
    o.Threads = threads;
    o.Blockgroesse = block;
    o.Stueckgroesse = stueck;
    return Lesen(daten, o);
}

// The view as it was worked out row by row, each row's column by division, kept to compare the
// faster search against. All columns run in one group: in parallel it found its group's rows
// from von + s * breite, which can lie a row away from the column the division gives.
QList<QPointF> DezimierenZeilenweise(const std::vector<double>& x, const std::vector<float>& y, double von,
                                     double bis, int spalten)
{
    QList<QPointF> punkte;
    if (x.empty() || y.size() != x.size() || !(bis >= von))
        return punkte;
    if (!std::isfinite(bis - von)) {
        von = std::max(von, x.front());
        bis = std::min(bis, x.back());
        if (!(bis >= von))
            return punkte;
    }
    const std::pair<std::size_t, std::size_t> bereich = ZAVLogBereich(x, von, bis);
    std::size_t a = bereich.first;
    std::size_t b = bereich.second;
    if (a > 0)
        --a;
    if (b < x.size())
        ++b;
    const std::size_t n = b - a;
    if (spalten <= 0 || n <= std::size_t(spalten) * 4 || bis <= von) {
        for (std::size_t i = a; i < b; ++i)
            punkte.append(QPointF(x[i], double(y[i])));
        return punkte;
    }
    const double breite = (bis - von) / spalten;
    auto spalteVon = [&](double xi) {
        const double s = std::floor((xi - von) / breite);
        return s < 0 ? qint64(-1) : (s >= spalten ? qint64(spalten) : qint64(s));
    };
    std::size_t i = a;
    while (i < b) {
        const qint64 s = spalteVon(x[i]);
        std::size_t erster = i, kleinster = i, groesster = i, letzter = i;
        ++i;
        while (i < b && spalteVon(x[i]) == s) {
            if (y[i] < y[kleinster])
                kleinster = i;
            if (y[i] > y[groesster])
                groesster = i;
            letzter = i;
            ++i;
        }
        std::size_t auswahl[4] = {erster, kleinster, groesster, letzter};
        std::sort(auswahl, auswahl + 4);
        for (int k = 0; k < 4; ++k)
            if (k == 0 || auswahl[k] != auswahl[k - 1])
                punkte.append(QPointF(x[auswahl[k]], double(y[auswahl[k]])));
    }
    return punkte;
}

// Sorted times for the view tests. "zufall": n times on a grid between x0 and x1, so many repeat;
// "grenzen": the column edges von + k * breite of the view and the doubles either side, each up to
// three times, filled up to n with times of the first kind; "ulp": n times in steps of one double
// from x0, each up to three times.
std::vector<double> Zeiten(const QString& art, int n, double x0, double x1, double von, double bis, int spalten,
                           std::mt19937& zufall)
{
    std::vector<double> x;
    std::uniform_int_distribution<int> mal(1, 3);
    if (art == QLatin1String("ulp")) {
        double t = x0;
        while (int(x.size()) < n) {
            for (int k = mal(zufall); k > 0; --k)
                x.push_back(t);
            t = std::nextafter(t, std::numeric_limits<double>::infinity());
        }
        x.resize(std::size_t(n));
        return x;
    }
    if (art == QLatin1String("grenzen")) {
        const double breite = (bis - von) / spalten;
        for (int k = -1; k <= spalten + 1; ++k) {
            const double g = von + k * breite;
            for (double t : {std::nextafter(g, -std::numeric_limits<double>::infinity()), g,
                             std::nextafter(g, std::numeric_limits<double>::infinity())})
                for (int m = mal(zufall); m > 0; --m)
                    x.push_back(t);
        }
    }
    std::uniform_int_distribution<int> stelle(0, 1 << 20);
    while (int(x.size()) < n)
        x.push_back(x0 + (x1 - x0) * (stelle(zufall) / double(1 << 20)));
    std::sort(x.begin(), x.end());
    return x;
}

} // namespace

class TestZAVLogLeser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        // German captions of the text store and the report template.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // Fixture logs in both program unit systems: statistics and the value line.
    void statistik_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<bool>("dateiImperial");
        QTest::addColumn<double>("dauer");
        QTest::addColumn<QString>("werte");
        QTest::newRow("metric log, metric program")
            << Log600(false) << true << false << 600.0
            << "Verbrauchte Gasmenge: 120 l  -  Eingangsdruck: 3 bar  -  Durchschnittlicher Gasfluss: 12 l/min";
        QTest::newRow("metric log, imperial program")
            << Log600(false) << false << false << 600.0
            << "Verbrauchte Gasmenge: 4.24 cf  -  Eingangsdruck: 43.5 psi  -  Durchschnittlicher Gasfluss: 25.43 cf/h";
        QTest::newRow("imperial log, metric program")
            << Log600(true) << true << true << 600.0
            << "Verbrauchte Gasmenge: 120 l  -  Eingangsdruck: 3 bar  -  Durchschnittlicher Gasfluss: 12 l/min";
        QTest::newRow("imperial log, imperial program")
            << Log600(true) << false << true << 600.0
            << "Verbrauchte Gasmenge: 4.24 cf  -  Eingangsdruck: 43.5 psi  -  Durchschnittlicher Gasfluss: 25.43 cf/h";
        // T is the latest sample since the start of the recording, not since the first sample.
        QTest::newRow("5 s to 65 s") << QByteArray(KopfMetrisch) + Zeile(5000, 100, 6, 2) + Zeile(65000, 100, 6, 2)
                                     << true << false << 65.0
                                     << "Verbrauchte Gasmenge: 6.5 l  -  Eingangsdruck: 2 bar  -  Durchschnittlicher "
                                        "Gasfluss: 6 l/min";
        QTest::newRow("imperial after the column line")
            << QByteArray(KopfMetrisch) + Zeile(60000, 1, 10, 2) + "120000;1;10;2;imperial\r\n" << true << false
            << 120.0 << "Verbrauchte Gasmenge: 20 l  -  Eingangsdruck: 2 bar  -  Durchschnittlicher Gasfluss: 10 l/min";
        QTest::newRow("header alone") << QByteArray(KopfMetrisch) << true << false << 0.0
                                      << "Verbrauchte Gasmenge: 0 l  -  Eingangsdruck: 0 bar  -  Durchschnittlicher "
                                         "Gasfluss: 0 l/min";
    }

    void statistik()
    {
        QFETCH(QByteArray, log);
        QFETCH(bool, metrisch);
        const ZAVLogErgebnis e = Lesen(log, metrisch);
        QVERIFY(e.Ok);
        QTEST(e.DateiImperial, "dateiImperial");
        QTEST(e.Statistik.Dauer, "dauer");
        QTEST(ZAVLabelWerteText(ZAVStatistikTexteBilden(e.Statistik, metrisch)), "werte");
    }

    // Converted values reach the chart data; the current is never converted.
    void umrechnung()
    {
        const QByteArray log = QByteArray(KopfMetrisch) + Zeile(1000, 150, 12, 3);
        const ZAVLogErgebnis imp = Lesen(log, false);
        QCOMPARE(imp.Daten.Fluss.at(0), float(25.428));
        QCOMPARE(imp.Daten.Druck.at(0), float(43.5));
        QCOMPARE(imp.Daten.Strom.at(0), float(150));
        const ZAVLogErgebnis met = Lesen(QByteArray(KopfImperial) + Zeile(1000, 150, 25.428, 43.5), true);
        QCOMPARE(met.Daten.Fluss.at(0), float(12));
        QCOMPARE(met.Daten.Druck.at(0), float(3));
    }

    // Axis maxima after a load: largest + 10 and largest + 1, ties to even; 10 and 1 without data.
    void achsen()
    {
        const ZAVLogErgebnis e = Lesen(QByteArray(KopfMetrisch) + Zeile(1000, 150.5, 12.5, 3) + Zeile(2000, 2, 1, 1));
        QCOMPARE(e.Statistik.StromAchseMaximum(), 160.0); // 160.5 -> 160
        QCOMPARE(e.Statistik.FlussAchseMaximum(), 14.0);  // 13.5 -> 14
        const ZAVLogErgebnis leer = Lesen(QByteArray(KopfMetrisch));
        QCOMPARE(leer.Statistik.StromAchseMaximum(), 10.0);
        QCOMPARE(leer.Statistik.FlussAchseMaximum(), 1.0);
    }

    void fehler_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<int>("zeile");
        const QByteArray k = KopfMetrisch; // 8 lines
        QTest::newRow("three fields among good lines")
            << k + Zeile(1000, 1, 2, 3) + "2000;1;2\r\n" + Zeile(3000, 1, 2, 3) << int(ZAVLogFehler::ZuWenigFelder) << 10;
        QTest::newRow("empty line after the column line")
            << k + "\r\n" + Zeile(1000, 1, 2, 3) << int(ZAVLogFehler::ZuWenigFelder) << 9;
        QTest::newRow("time no number") << k + Zeile(1000, 1, 2, 3) + "abc;1;2;3\r\n"
                                        << int(ZAVLogFehler::ZeitKeineZahl) << 10;
        QTest::newRow("time empty") << k + ";1;2;3\r\n" << int(ZAVLogFehler::ZeitKeineZahl) << 9;
        QTest::newRow("time inf") << k + "inf;1;2;3\r\n" << int(ZAVLogFehler::ZeitKeineZahl) << 9;
        QTest::newRow("time nan") << k + "nan;1;2;3\r\n" << int(ZAVLogFehler::ZeitKeineZahl) << 9;
        // Files of another kind are no log, not an empty one.
        const int keinLog = int(ZAVLogFehler::KeinLog);
        QTest::newRow("empty file") << QByteArray() << keinLog << 1;
        QTest::newRow("no column line") << QByteArray("imperial\r\n1000;1;2;3\r\n") << keinLog << 1;
        QTest::newRow("header cut before the column line") << k.left(k.indexOf("Timestamp")) << keinLog << 1;
        // The wire-feed page's chart export: the same folder and name pattern, "|" cells.
        QByteArray qyn = "IP" + QByteArray(14, '|') + "\r\nSETUP|SignalType|SignalNumber|BitNumber|MinValue|MaxValue|"
                                                       "YellowLL|YellowHL|RedLL|RedHL|MaxTime|Rate|Reduction|Y-Axis Div|\r\n";
        for (int ch = 1; ch <= 5; ++ch)
            qyn += "CH" + QByteArray::number(ch) + QByteArray(14, '|') + "\r\n";
        qyn += "DATA|CH1|CH2|" + QByteArray(11, '|') + "\r\nTimeStamp|Graph0|Graph1|" + QByteArray(11, '|') + "\r\n";
        for (int p = 0; p < 3; ++p)
            qyn += QByteArray::number(p) + "|0,2|1,5|" + QByteArray(11, '|') + "\r\n";
        QTest::newRow("wire-feed chart export") << qyn << keinLog << 1;
    }

    // Any bad line fails the whole load: nothing of the log is kept.
    void fehler()
    {
        QFETCH(QByteArray, log);
        for (int threads : {1, 4}) {
            const ZAVLogErgebnis e = Lesen(log, true, true, threads, 16);
            QVERIFY(!e.Ok);
            QTEST(int(e.Fehler), "fehler");
            QTEST(int(e.FehlerZeile), "zeile");
            QCOMPARE(e.Daten.Anzahl(), std::size_t(0));
            QVERIFY(!ZAVLogFehlerText(e).isEmpty());
        }
    }

    void nichtLesbar()
    {
        const ZAVLogErgebnis e = ZAVLogLesen(QStringLiteral("/nonexistent/x.csv"), ZAVLogOptionen());
        QVERIFY(!e.Ok);
        QCOMPARE(e.Fehler, ZAVLogFehler::NichtLesbar);
    }

    void zahlen_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("zahl");
        QTest::addColumn<double>("wert");
        QTest::newRow("point") << QByteArray("12.5") << true << 12.5;
        QTest::newRow("blanks around") << QByteArray("  12.5\t") << true << 12.5;
        QTest::newRow("negative") << QByteArray("-3.250") << true << -3.25;
        QTest::newRow("plus") << QByteArray("+2") << true << 2.0;
        QTest::newRow("exponent") << QByteArray("1e3") << true << 1000.0;
        QTest::newRow("comma") << QByteArray("12,5") << false << 0.0;
        QTest::newRow("inf") << QByteArray("inf") << false << 0.0;
        QTest::newRow("-infinity") << QByteArray("-infinity") << false << 0.0;
        QTest::newRow("nan") << QByteArray("nan") << false << 0.0;
        QTest::newRow("hex") << QByteArray("0x10") << false << 0.0;
        QTest::newRow("overflow") << QByteArray("1e999") << false << 0.0;
        QTest::newRow("empty") << QByteArray("") << false << 0.0;
        QTest::newRow("text after") << QByteArray("12 A") << false << 0.0;
    }

    // Numbers are read with the C locale, whatever the user's decimal separator.
    void zahlen()
    {
        QFETCH(QByteArray, text);
        QLocale::setDefault(QLocale(QLocale::German));
        double w = -1.0;
        const bool ok = ZAVLogZahlLesen(text.constData(), text.constData() + text.size(), &w);
        QLocale::setDefault(QLocale::c());
        QTEST(ok, "zahl");
        if (ok)
            QTEST(w, "wert");
    }

    // The writer's plain decimals take a short way; every text reads to the very same double as
    // the general parser gives, sign of zero included, on either side of the 15 digits it takes.
    void zahlenWieAllgemein()
    {
        QRandomGenerator zufall(20261213);
        const QList<QByteArray> feste = {"0", "-0", "0.000", "-0.000", "1.", ".5", "-.5", "007.250", "0.1", "0.3",
                                         "123456789012345", "1234567890123456", "12345678901234.5",
                                         "1234567890123.456", "0.000000000000001", "9007199254740993",
                                         "99999999999999.99", "4294967295", "18446744073709551615", "1.5e3"};
        QList<QByteArray> texte = feste;
        for (int i = 0; i < 200000; ++i) {
            QByteArray t;
            if (zufall.bounded(4) == 0)
                t += '-';
            const int vorne = 1 + zufall.bounded(12);
            for (int k = 0; k < vorne; ++k)
                t += char('0' + zufall.bounded(10));
            const int hinten = zufall.bounded(9);
            if (hinten > 0) {
                t += '.';
                for (int k = 0; k < hinten; ++k)
                    t += char('0' + zufall.bounded(10));
            }
            texte << t;
        }
        int abweichungen = 0;
        for (const QByteArray& t : texte) {
            double erwartet = 0.0;
            const auto r = std::from_chars(t.constData(), t.constData() + t.size(), erwartet);
            const bool zahl = r.ec == std::errc() && r.ptr == t.constData() + t.size();
            double w = 0.0;
            const bool ok = ZAVLogZahlLesen(t.constData(), t.constData() + t.size(), &w);
            if (ok != zahl || (ok && std::memcmp(&w, &erwartet, sizeof w) != 0)) {
                if (++abweichungen <= 5)
                    qWarning("%s: %.17g, expected %.17g", t.constData(), w, erwartet);
            }
        }
        QCOMPARE(abweichungen, 0);
    }

    // A field 1..3 that is no number gives 0 and the line counts.
    void feldKeineZahl()
    {
        const ZAVLogErgebnis e = Lesen(QByteArray(KopfMetrisch) + "1000;nan;12,5;\r\n");
        QVERIFY(e.Ok);
        QCOMPARE(e.Daten.Anzahl(), std::size_t(1));
        QCOMPARE(e.Daten.Strom[0], 0.0f);
        QCOMPARE(e.Daten.Fluss[0], 0.0f);
        QCOMPARE(e.Daten.Druck[0], 0.0f);
    }

    void labels_data()
    {
        QTest::addColumn<QByteArray>("ms");
        QTest::addColumn<QString>("punkt");
        QTest::addColumn<QString>("komma");
        QTest::newRow("12250 ms") << QByteArray("12250") << "12.2" << "12,2";
        QTest::newRow("12750 ms, half-way") << QByteArray("12750") << "12.8" << "12,8";
        QTest::newRow("30000 ms") << QByteArray("30000") << "30" << "30";
        QTest::newRow("0 ms") << QByteArray("0") << "0" << "0";
        QTest::newRow("86399999 ms") << QByteArray("86399999") << "86400" << "86400";
        // Half-way in decimal, though not in binary (0.05 s is stored a hair above 0.05).
        QTest::newRow("49 ms") << QByteArray("49") << "0" << "0";
        QTest::newRow("50 ms, half-way") << QByteArray("50") << "0" << "0";
        QTest::newRow("51 ms") << QByteArray("51") << "0.1" << "0,1";
        QTest::newRow("150 ms, half-way") << QByteArray("150") << "0.2" << "0,2";
        QTest::newRow("250 ms, half-way") << QByteArray("250") << "0.2" << "0,2";
        QTest::newRow("350 ms, half-way") << QByteArray("350") << "0.4" << "0,4";
        QTest::newRow("1050 ms, half-way") << QByteArray("1050") << "1" << "1";
        QTest::newRow("86399850 ms, half-way") << QByteArray("86399850") << "86399.8" << "86399,8";
        QTest::newRow("86399950 ms, half-way") << QByteArray("86399950") << "86400" << "86400";
        QTest::newRow("123456789050 ms, half-way") << QByteArray("123456789050") << "123456789" << "123456789";
        QTest::newRow("-50 ms, half-way") << QByteArray("-50") << "0" << "0";
        QTest::newRow("-150 ms, half-way") << QByteArray("-150") << "-0.2" << "-0,2";
        // A field that is no whole number is rounded as the value it reads as.
        QTest::newRow("50.5 ms") << QByteArray("50.5") << "0.1" << "0,1";
    }

    // Seconds labels: X rounded to one decimal (ties to even), general format, user's separator.
    void labels()
    {
        QFETCH(QByteArray, ms);
        const ZAVLogErgebnis e = Lesen(QByteArray(KopfMetrisch) + ms + ";1;2;3\r\n");
        QVERIFY(e.Ok);
        QTEST(e.Daten.Label(0, QLocale::c()), "punkt");
        QTEST(e.Daten.Label(0, QLocale(QLocale::German)), "komma");
    }

    // Clock mode: nine-field lines carry their time of day; an eight-field line is labelled with its
    // seconds and, as the last line, leaves the time axis in seconds.
    void uhrzeit()
    {
        const QByteArray log = QByteArray(KopfMetrisch) + "1000;1;2;3;4;5;6;2026.12.01;10:00:01.5\r\n"
            + "2000;1;2;3;4;5;6;2026.12.01\r\n";
        const ZAVLogErgebnis uhr = Lesen(log, true, false);
        QVERIFY(uhr.Ok);
        QCOMPARE(uhr.Daten.Label(0), QStringLiteral("10:00:01.5"));
        QCOMPARE(uhr.Daten.Label(1, QLocale::c()), QStringLiteral("2"));
        QVERIFY(!uhr.Uhrzeitachse);
        const ZAVLogErgebnis neun = Lesen(QByteArray(KopfMetrisch) + "1000;1;2;3;4;5;6;2026.12.01;10:00:01.5\r\n",
                                          true, false);
        QVERIFY(neun.Uhrzeitachse);
        const ZAVLogErgebnis relativ = Lesen(log, true, true);
        QCOMPARE(relativ.Daten.Label(0, QLocale::c()), QStringLiteral("1"));
        QVERIFY(!relativ.Uhrzeitachse);
    }

    // A 300-byte line is one record, read whole: never split into a record and a short rest.
    void langeZeile()
    {
        const QByteArray lang = "5000;1.000;12.000;3.000;" + QByteArray(260, 'x') + ";5;6;2026.12.01;10:00:05.0\r\n";
        QVERIFY(lang.size() > 300);
        for (qint64 block : {qint64(0), qint64(7), qint64(64)}) {
            const ZAVLogErgebnis e = Lesen(QByteArray(KopfMetrisch) + lang + Zeile(6000, 1, 12, 3), true, false, 2,
                                           block);
            QVERIFY(e.Ok);
            QCOMPARE(e.Daten.Anzahl(), std::size_t(2));
            QCOMPARE(e.Daten.Fluss[0], 12.0f);
            // CR is stripped: the label is the field as written.
            QCOMPARE(e.Daten.Label(0), QStringLiteral("10:00:05.0"));
        }
    }

    void zeilenlaenge_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("zeile");
        const QByteArray k = KopfMetrisch; // 8 lines
        const qint64 cap = ZAVLogMaxZeilenlaenge;
        // A data line of exactly n bytes before its line end.
        auto lang = [](qint64 n) { return "1000;1;2;3;" + QByteArray(n - 11, 'x'); };
        QTest::newRow("data line at the cap") << k + lang(cap) + "\r\n" + Zeile(2000, 1, 2, 3) << true << 0;
        QTest::newRow("data line one over") << k + Zeile(500, 1, 2, 3) + lang(cap + 1) + "\r\n" << false << 10;
        QTest::newRow("last line at the cap, no line end") << k + lang(cap) << true << 0;
        QTest::newRow("last line one over, no line end") << k + lang(cap + 1) << false << 9;
        QTest::newRow("last line at the cap, CR without LF") << k + lang(cap) + "\r" << true << 0;
        QTest::newRow("header line over") << "Software;" + QByteArray(cap, 'v') + "\r\n" + k << false << 1;
        QTest::newRow("NUL bytes after the header") << k + QByteArray(100000, '\0') << false << 9;
        QTest::newRow("NUL bytes, then a line end") << k + QByteArray(100000, '\0') + "\n" << false << 9;
    }

    // A line far longer than any log line fails the load as a bad line, whatever the block size:
    // the reader never holds more than one such line.
    void zeilenlaenge()
    {
        QFETCH(QByteArray, log);
        QFETCH(bool, ok);
        QFETCH(int, zeile);
        for (qint64 block : {qint64(0), qint64(7), ZAVLogMaxZeilenlaenge, qint64(5000)}) {
            for (int threads : {1, 4}) {
                const ZAVLogErgebnis e = Lesen(log, true, true, threads, block, 64);
                QCOMPARE(e.Ok, ok);
                if (ok)
                    continue;
                QCOMPARE(e.Fehler, ZAVLogFehler::ZeileZuLang);
                QCOMPARE(e.FehlerZeile, qint64(zeile));
                QCOMPARE(ZAVLogFehlerText(e), QStringLiteral("Fehlerhafte Zeile: %1").arg(zeile));
                QCOMPARE(e.Daten.Anzahl(), std::size_t(0));
            }
        }
    }

    // Values no regulator sends: a time beyond the writer's 64-bit milliseconds fails the line; a
    // measured value beyond 1e30 reads as no number (0); everything else is taken as written.
    void grenzwerte_data()
    {
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<double>("minX");
        QTest::addColumn<double>("dauer");
        QTest::addColumn<double>("maxStrom");
        QTest::addColumn<double>("maxFluss");
        QTest::addColumn<double>("mittelFluss");
        const int keiner = int(ZAVLogFehler::Keiner);
        const int zeit = int(ZAVLogFehler::ZeitAusserhalb);
        QTest::newRow("0 and 86400000 ms") << QByteArray("0;1;2;3\n86400000;1;2;3\n") << true << keiner << 0.0
                                           << 86400.0 << 1.0 << 2.0 << 2.0;
        QTest::newRow("flow 65535") << QByteArray("1000;1;65535;3\n") << true << keiner << 1.0 << 1.0 << 1.0
                                    << 65535.0 << 65535.0;
        QTest::newRow("one row at 4294967295 ms") << QByteArray("4294967295;1;2;3\n") << true << keiner
                                                  << 4294967.295 << 4294967.295 << 1.0 << 2.0 << 2.0;
        QTest::newRow("largest 64-bit time") << QByteArray("18446744073709551615;1;2;3\n") << true << keiner
                                             << 18446744073709551.615 << 18446744073709551.615 << 1.0 << 2.0 << 2.0;
        QTest::newRow("current 1e9 A") << QByteArray("1000;1e9;2;3\n") << true << keiner << 1.0 << 1.0 << 1e9 << 2.0
                                       << 2.0;
        QTest::newRow("values 1e308 read as 0") << QByteArray("1000;1e308;1e308;1e308\n2000;-1e308;1e308;1\n")
                                                << true << keiner << 1.0 << 2.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("values 1e30, imperial program")
            << QByteArray("1000;1e30;1e30;1e30\n2000;1e30;1e30;1e30\n") << false << keiner << 1.0 << 2.0 << 1e30
            << 1e30 * 2.119 << 1e30 * 2.119;
        QTest::newRow("negative time stamps") << QByteArray("-2000;1;2;3\n-1000;1;4;3\n") << true << keiner << -2.0
                                              << -1.0 << 1.0 << 4.0 << 3.0;
        QTest::newRow("fractional time stamp") << QByteArray("1500.5;1;2;3\n") << true << keiner << 1.5005 << 1.5005
                                               << 1.0 << 2.0 << 2.0;
        QTest::newRow("1.7e308 ms") << QByteArray("1000;1;2;3\n1.7e308;1;2;3\n") << true << zeit << 0.0 << 0.0
                                    << 0.0 << 0.0 << 0.0;
        QTest::newRow("-1.7e308 ms") << QByteArray("-1.7e308;1;2;3\n") << true << zeit << 0.0 << 0.0 << 0.0 << 0.0
                                     << 0.0;
        QTest::newRow("2e19 ms") << QByteArray("2e19;1;2;3\n") << true << zeit << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("negative values") << QByteArray("1000;-5;-2.5;-0.5\n2000;3;1;-1.5\n") << true << keiner << 1.0
                                         << 2.0 << 3.0 << 1.0 << -0.75;
    }

    void grenzwerte()
    {
        QFETCH(QByteArray, zeilen);
        QFETCH(bool, metrisch);
        QFETCH(int, fehler);
        const QByteArray log = QByteArray(KopfMetrisch) + zeilen;
        const ZAVLogErgebnis e = Lesen(log, metrisch);
        QCOMPARE(int(e.Fehler), fehler);
        if (!e.Ok) {
            // The failing line: the header's 8 lines, then the data lines up to the bad one.
            QCOMPARE(e.FehlerZeile, qint64(8 + zeilen.count('\n')));
            QCOMPARE(ZAVLogFehlerText(e), QStringLiteral("Fehlerhafte Zeile: %1").arg(e.FehlerZeile));
            return;
        }
        const ZAVLogStatistik& s = e.Statistik;
        QTEST(s.MinX, "minX");
        QTEST(s.Dauer, "dauer");
        QTEST(s.MaxStrom, "maxStrom");
        QTEST(s.MaxFluss, "maxFluss");
        QTEST(s.Fluss, "mittelFluss");
        QCOMPARE(s.MinStrom, Kleinster(e.Daten.Strom));
        QCOMPARE(s.MinFluss, Kleinster(e.Daten.Fluss));
        QCOMPARE(s.MinDruck, Kleinster(e.Daten.Druck));
        for (double w : {s.Fluss, s.Druck, s.Gasmenge, s.StromAchseMaximum(), s.FlussAchseMaximum()})
            QVERIFY(std::isfinite(w));
        for (std::size_t i = 0; i < e.Daten.Anzahl(); ++i)
            QVERIFY(std::isfinite(e.Daten.Strom[i]) && std::isfinite(e.Daten.Fluss[i]) && std::isfinite(e.Daten.Druck[i]));
        QVERIFY(!ZAVLogDezimieren(e.Daten.X, e.Daten.Strom, s.MinX, s.Dauer, 800).isEmpty());
    }

    // A view asked for beyond the data or across the whole double range shows the data's rows.
    void dezimierenUnendlich()
    {
        std::vector<double> x;
        std::vector<float> y;
        for (int i = 0; i < 10000; ++i) {
            x.push_back(i * 0.025);
            y.push_back(float(i % 100));
        }
        const double inf = std::numeric_limits<double>::infinity();
        for (const auto& b : {std::pair<double, double>{-inf, inf}, {-1.7e308, 1.7e308}, {-inf, 100.0}}) {
            const QList<QPointF> p = ZAVLogDezimieren(x, y, b.first, b.second, 100);
            QVERIFY(!p.isEmpty());
            QVERIFY(p.size() <= 4 * 102);
            QCOMPARE(p.front().x(), 0.0);
            double hoechster = 0;
            for (const QPointF& q : p) {
                QVERIFY(std::isfinite(q.x()) && std::isfinite(q.y()));
                hoechster = std::max(hoechster, q.y());
            }
            QCOMPARE(hoechster, 99.0);
        }
        QVERIFY(ZAVLogDezimieren(x, y, inf, inf, 100).isEmpty());
        QVERIFY(ZAVLogDezimieren(x, y, 1.0, std::nan(""), 100).isEmpty());
    }

    // Without a final line end the last line still counts; a lone LF file works too.
    void zeilenenden()
    {
        const ZAVLogErgebnis e = Lesen(QByteArray("metric\nTimestamp [ms];a\n1000;1;2;3\n2000;1;2;3"));
        QVERIFY(e.Ok);
        QCOMPARE(e.Daten.Anzahl(), std::size_t(2));
        QCOMPARE(e.Statistik.Dauer, 2.0);
    }

    // Small blocks and many threads give the same rows and statistics as one thread in one block.
    void parallelGleich()
    {
        QByteArray log = KopfMetrisch;
        for (int i = 0; i < 5000; ++i)
            log += Zeile(i * 25, 100 + (i % 17), 10 + std::sin(i / 50.0), 3 + (i % 3) / 10.0);
        const ZAVLogErgebnis eins = Lesen(log, true, false, 1);
        QVERIFY(eins.Ok);
        for (int threads : {2, 8}) {
            for (qint64 block : {qint64(100), qint64(4096), qint64(65536)}) {
                // Pieces of 700 bytes: a block is parsed by several threads at once.
                const ZAVLogErgebnis e = Lesen(log, true, false, threads, block, block > 1000 ? 700 : 0);
                QVERIFY(e.Ok);
                QCOMPARE(e.Daten.X, eins.Daten.X);
                QCOMPARE(e.Daten.Fluss, eins.Daten.Fluss);
                QCOMPARE(e.Daten.Label(4999), eins.Daten.Label(4999));
                QCOMPARE(e.Statistik.Zeilen, qint64(5000));
                QVERIFY(std::abs(e.Statistik.Fluss - eins.Statistik.Fluss) < 1e-12);
                QCOMPARE(e.Statistik.MaxStrom, eins.Statistik.MaxStrom);
                QCOMPARE(e.Statistik.MinFluss, Kleinster(eins.Daten.Fluss));
                QCOMPARE(e.Statistik.MinDruck, Kleinster(eins.Daten.Druck));
            }
        }
    }

    // The same pieces on the caller's pool, reused from read to read, and in turn in the calling
    // thread give the rows and statistics of the reader's own pool.
    void ausfuehrungGleich()
    {
        QByteArray log = KopfMetrisch;
        for (int i = 0; i < 3000; ++i)
            log += Zeile(i * 25, 100 + (i % 13), 10 + std::cos(i / 40.0), 3 + (i % 5) / 10.0);
        ZAVLogOptionen o;
        o.ZeitstempelRelativ = false;
        o.Threads = 4;
        o.Blockgroesse = 4096;
        o.Stueckgroesse = 500;
        const ZAVLogErgebnis eigene = Lesen(log, o);
        QVERIFY(eigene.Ok);
        QCOMPARE(eigene.Statistik.Zeilen, qint64(3000));
        QThreadPool pool;
        pool.setMaxThreadCount(3);
        for (int art = 0; art < 3; ++art) {
            ZAVLogOptionen a = o;
            a.Pool = art < 2 ? &pool : nullptr;
            a.EinThread = art == 2;
            const ZAVLogErgebnis e = Lesen(log, a);
            QVERIFY(e.Ok);
            QCOMPARE(e.Daten.X, eigene.Daten.X);
            QCOMPARE(e.Daten.Strom, eigene.Daten.Strom);
            QCOMPARE(e.Daten.Druck, eigene.Daten.Druck);
            QCOMPARE(e.Daten.Label(2999), eigene.Daten.Label(2999));
            QVERIFY(std::abs(e.Statistik.Fluss - eigene.Statistik.Fluss) < 1e-12);
            QCOMPARE(e.Statistik.MaxFluss, eigene.Statistik.MaxFluss);
        }
        QVERIFY(pool.waitForDone(30000));
        QCOMPARE(pool.activeThreadCount(), 0);
    }

    // Rows out of time order are placed by their time; their labels go with them.
    void sortiert()
    {
        const ZAVLogErgebnis e = Lesen(QByteArray(KopfMetrisch) + Zeile(3000, 3, 3, 3) + Zeile(1000, 1, 1, 1)
                                           + Zeile(2000, 2, 2, 2),
                                       true, false);
        QVERIFY(e.Ok);
        QCOMPARE(e.Daten.X, (std::vector<double>{1.0, 2.0, 3.0}));
        QCOMPARE(e.Daten.Strom, (std::vector<float>{1, 2, 3}));
        QCOMPARE(e.Daten.Label(0), QStringLiteral("10:00:01.0"));
        QCOMPARE(e.Statistik.Dauer, 3.0);
    }

    // The decimated view keeps each column's extremes; a zoomed range with few rows keeps every row.
    void dezimieren()
    {
        std::vector<double> x;
        std::vector<float> y;
        for (int i = 0; i < 200000; ++i) {
            x.push_back(i / 40.0);
            y.push_back(float(std::sin(i / 1000.0)));
        }
        y[123457] = 50.0f;  // a single spike
        y[150001] = -40.0f; // and a dip
        const QList<QPointF> p = ZAVLogDezimieren(x, y, x.front(), x.back(), 800);
        QVERIFY(p.size() <= 800 * 4 + 2);
        QVERIFY(p.size() >= 800);
        double groesster = -1e9, kleinster = 1e9;
        for (int i = 0; i < p.size(); ++i) {
            groesster = std::max(groesster, p[i].y());
            kleinster = std::min(kleinster, p[i].y());
            if (i > 0)
                QVERIFY(p[i].x() >= p[i - 1].x());
        }
        QCOMPARE(groesster, 50.0);
        QCOMPARE(kleinster, -40.0);
        QCOMPARE(p.front().x(), x.front());
        QCOMPARE(p.back().x(), x.back());

        // Zoomed to 10 s (400 rows) on 800 columns: every row, plus one beyond each end.
        const QList<QPointF> z = ZAVLogDezimieren(x, y, 3000.0, 3010.0, 800);
        QCOMPARE(z.size(), 401 + 2);
        QCOMPARE(z[1].x(), 3000.0);
        QCOMPARE(z[z.size() - 2].x(), 3010.0);
    }

    // The view picks the same rows in the same order as the row-by-row division did: ties go to the
    // first smallest and first largest, rows on and beside the column edges land where the division
    // puts them, with or without the parallel groups.
    void dezimierenWieZeilenweise_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("von");
        QTest::addColumn<double>("bis");
        QTest::addColumn<int>("spalten");
        QTest::addColumn<QString>("werte");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("repeats, whole range") << "zufall" << 50000 << 0.0 << 3600.0 << 0.0 << 3600.0 << 800 << "wenige";
        QTest::newRow("repeats, inside") << "zufall" << 50000 << 0.0 << 3600.0 << 123.4 << 2345.6 << 800 << "wenige";
        QTest::newRow("repeats, beyond both ends") << "zufall" << 50000 << 10.0 << 20.0 << -3.3 << 31.7 << 333 << "wenige";
        QTest::newRow("repeats, before the data") << "zufall" << 20000 << 10.0 << 20.0 << 1.0 << 10.0 << 50 << "wenige";
        QTest::newRow("repeats, after the data") << "zufall" << 20000 << 10.0 << 20.0 << 20.0 << 25.0 << 50 << "wenige";
        QTest::newRow("one column") << "zufall" << 1000 << 0.0 << 1.0 << 0.25 << 0.75 << 1 << "wenige";
        QTest::newRow("two columns") << "zufall" << 1000 << 0.0 << 1.0 << 0.1 << 0.7 << 2 << "wenige";
        QTest::newRow("5000 columns") << "zufall" << 200000 << 0.0 << 86400.0 << 100.0 << 86000.0 << 5000 << "wenige";
        QTest::newRow("few rows a column") << "zufall" << 3300 << 0.0 << 86400.0 << 0.0 << 86400.0 << 800 << "wenige";
        QTest::newRow("infinite ends") << "zufall" << 20000 << -5.0 << 5.0 << -inf << inf << 100 << "wenige";
        QTest::newRow("edges, tenths") << "grenzen" << 30000 << 100000.3 << 100100.3 << 100000.3 << 100100.3 << 7 << "wenige";
        QTest::newRow("edges, 800") << "grenzen" << 30000 << 0.0 << 86399.975 << 0.0 << 86399.975 << 800 << "wenige";
        QTest::newRow("edges, 5000") << "grenzen" << 60000 << 1.1 << 2.2 << 1.1 << 2.2 << 5000 << "wenige";
        QTest::newRow("edges, 333 odd ends") << "grenzen" << 10000 << -7.77 << 13.13 << -7.77 << 13.13 << 333 << "wenige";
        QTest::newRow("huge span") << "zufall" << 20000 << -1e300 << 1e300 << -1e300 << 1e300 << 640 << "wenige";
        QTest::newRow("huge span, edges") << "grenzen" << 20000 << -1e300 << 1e300 << -1e300 << 1e300 << 640 << "wenige";
        QTest::newRow("span of a few doubles") << "ulp" << 5000 << 1.0 << 0.0 << 1.0 << 1.0 + 64 * 2.220446049250313e-16 << 800 << "wenige";
        QTest::newRow("span of a few doubles, 5000") << "ulp" << 30000 << 1.0 << 0.0 << 1.0 << 1.0 + 1000 * 2.220446049250313e-16 << 5000 << "wenige";
        QTest::newRow("tiny span") << "zufall" << 20000 << 0.0 << 1e-300 << 1e-301 << 9e-301 << 300 << "wenige";
        QTest::newRow("infinities and NaN in y") << "zufall" << 50000 << 0.0 << 600.0 << 0.0 << 600.0 << 400 << "besondere";
        QTest::newRow("edges, NaN in y") << "grenzen" << 30000 << 0.0 << 60.0 << 0.0 << 60.0 << 800 << "besondere";
        QTest::newRow("stairs in y") << "zufall" << 100000 << 0.0 << 3600.0 << 0.0 << 3600.0 << 300 << "treppe";
        // Here von + s * breite and the division disagree next to a group's first column for any
        // number of groups from 2 to 32.
        QTest::newRow("parallel groups") << "grenzen" << 1200000 << 128694.8 << 193164.8 << 128694.8 << 193164.8 << 840 << "wenige";
    }

    void dezimierenWieZeilenweise()
    {
        QFETCH(QString, art);
        QFETCH(int, n);
        QFETCH(double, x0);
        QFETCH(double, x1);
        QFETCH(double, von);
        QFETCH(double, bis);
        QFETCH(int, spalten);
        QFETCH(QString, werte);
        std::mt19937 zufall(20261214);
        const std::vector<double> x = Zeiten(art, n, x0, x1, von, bis, spalten, zufall);
        QCOMPARE(x.size(), std::size_t(n));
        QVERIFY(std::is_sorted(x.begin(), x.end()));
        // "wenige": few distinct values, so a column has many equal smallest and largest rows, and
        // zeros of both signs; "besondere": some NaN and infinities too; "treppe": steps up in twos
        // and down again, so new extremes keep coming, each on equal rows.
        std::uniform_int_distribution<int> wert(-3, 3);
        std::vector<float> y(x.size());
        for (std::size_t i = 0; i < y.size(); ++i) {
            float& w = y[i];
            const int v = wert(zufall);
            w = v == 0 ? (zufall() % 2 ? 0.0f : -0.0f) : float(v);
            if (werte == QLatin1String("besondere") && zufall() % 50 == 0) {
                const float besondere[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity()};
                w = besondere[zufall() % 3];
            }
            if (werte == QLatin1String("treppe"))
                w = float(int(i / 2 % 1000) - (i / 2000 % 2 ? 1000 : 0)) * (i / 1000 % 2 ? -1.0f : 1.0f);
        }
        const QList<QPointF> erwartet = DezimierenZeilenweise(x, y, von, bis, spalten);
        const QList<QPointF> p = ZAVLogDezimieren(x, y, von, bis, spalten);
        QCOMPARE(p.size(), erwartet.size());
        QVERIFY(!p.isEmpty());
        // Bit for bit, so NaN, infinities and the sign of zero count too.
        for (qsizetype i = 0; i < p.size(); ++i) {
            const double a[2] = {p[i].x(), p[i].y()}, e[2] = {erwartet[i].x(), erwartet[i].y()};
            if (std::memcmp(a, e, sizeof a) != 0)
                QFAIL(qPrintable(QStringLiteral("point %1: (%2, %3) instead of (%4, %5)")
                                     .arg(i).arg(a[0], 0, 'g', 17).arg(a[1]).arg(e[0], 0, 'g', 17).arg(e[1])));
        }
    }

    // A span too narrow to split gives columns 0 wide: the rows at von form one column, the rows
    // after it the column beyond bis.
    void dezimierenOhneBreite()
    {
        const double d = std::numeric_limits<double>::denorm_min();
        const std::vector<double> x = {-1.0, 0.0, 0.0, 0.0, 0.0, 0.0, d, d, d, d, 2 * d, 2 * d, 1.0};
        const std::vector<float> y = {9, 5, 2, 7, 2, 4, 1, 8, 1, 3, 6, 6, 0};
        const QList<QPointF> p = ZAVLogDezimieren(x, y, 0.0, d, 2);
        const QList<QPointF> erwartet = {{-1.0, 9}, {0.0, 5}, {0.0, 2}, {0.0, 7}, {0.0, 4}, {d, 1}, {d, 8}, {2 * d, 6}};
        QCOMPARE(p, erwartet);
    }

    void runden_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<double>("ergebnis");
        QTest::newRow("12.25 -> 12.2") << 12.25 << 1 << 12.2;
        QTest::newRow("12.75 -> 12.8") << 12.75 << 1 << 12.8;
        QTest::newRow("0.125 -> 0.12") << 0.125 << 2 << 0.12;
        QTest::newRow("4.238 -> 4.24") << 4.238 << 2 << 4.24;
        QTest::newRow("25.428 -> 25.43") << 25.428 << 2 << 25.43;
        QTest::newRow("160.5 -> 160") << 160.5 << 0 << 160.0;
        QTest::newRow("161.5 -> 162") << 161.5 << 0 << 162.0;
    }

    void runden()
    {
        QFETCH(double, wert);
        QFETCH(int, stellen);
        QTEST(ZAVRundenGerade(wert, stellen), "ergebnis");
    }
};

QTEST_GUILESS_MAIN(TestZAVLogLeser)
#include "tst_zavlogleser.moc"
