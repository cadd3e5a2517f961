/*
 * Checks the monitoring CSV export on its own, without any page. Tabelle turns a list of chart
 * data objects and their column names into a table, and Text turns that table into bytes. Each
 * test compares those bytes, or single rows of them, against the lines Kopf builds plus the
 * expected data rows. Dateiname, Schreiben and Dateien are checked separately, the last two
 * against a temporary folder. The German default locale is set first, which is why every expected
 * number uses a decimal comma.
 */
#include <QtTest>

#include "qyn/Qyn_monitoringDaten.h"
#include "qyn/Qyn_monitoringExport.h"

// The CSV export of the QYN monitoring charts without a page: table -> exact file bytes, the file
// name, the all-or-nothing write and the folder list.
class TestQYNMonitoringExport : public QObject
{
    Q_OBJECT

private:
    // Builds the nine lines that open each export: IP, SETUP, CH1 to CH5, then the given DATA and
    // TimeStamp lines. Every line ends in CRLF, and every line the tests expect holds 14 bars, so
    // a file without points has exactly nine CRLF.
    static QByteArray Kopf(const QByteArray& data, const QByteArray& stempel)
    {
        return "IP||||||||||||||\r\n"
               "SETUP|SignalType|SignalNumber|BitNumber|MinValue|MaxValue|YellowLL|YellowHL|RedLL|RedHL|"
               "MaxTime|Rate|Reduction|Y-Axis Div|\r\n"
               "CH1||||||||||||||\r\n"
               "CH2||||||||||||||\r\n"
               "CH3||||||||||||||\r\n"
               "CH4||||||||||||||\r\n"
               "CH5||||||||||||||\r\n"
            + data + "\r\n" + stempel + "\r\n";
    }

    // Runs the two export stages in the order they depend on each other: the table is built first,
    // then it is turned into text.
    static QByteArray Exportieren(const QList<const QYNDiagrammDaten*>& d, const QStringList& namen)
    {
        return QYNMonitoringExport::Text(QYNMonitoringExport::Tabelle(d, namen));
    }

private slots:
    // Set before any test, because the expected texts use the German decimal comma, as in 0,2 and
    // 119,8.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void zweiDiagramme()
    {
        QYNDiagrammDaten a;
        QYNDiagrammDaten b;
        a.KurveHinzufuegen(QStringLiteral("Motorstrom"));
        b.KurveHinzufuegen(QStringLiteral("Testkurve"));
        a.GrenzwerteSetzen(false, 40, 60, 0);
        b.GrenzwerteSetzen(true, 10, 20, 50);
        for (int i = 0; i < 3; ++i) {
            // The second argument shows up as the TimeStamp column: 0, 1 and 2.
            a.WertHinzufuegen(4, i, 10 * i + 1, Qt::green);
            b.WertHinzufuegen(4, i, i / 5.0, Qt::green);
        }
        // a gets 10*i+1, which gives 1, 11 and 21; b gets i/5.0, which gives 0, 0,2 and 0,4. Each
        // row keeps its 14 bars, so 12 empty cells follow CH2.
        const QByteArray erwartet = Kopf("DATA|CH1|CH2||||||||||||", "TimeStamp|Graph0|Graph1||||||||||||")
                                    + "0|1|0||||||||||||\r\n"
                                      "1|11|0,2||||||||||||\r\n"
                                      "2|21|0,4||||||||||||\r\n";
        QCOMPARE(Exportieren({&a, &b}, {QStringLiteral("Graph0"), QStringLiteral("Graph1")}), erwartet);
    }

    void ohnePunkteNurKopf()
    {
        QYNDiagrammDaten a;
        a.KurveHinzufuegen(QStringLiteral("Motorstrom"));
        const QByteArray text = Exportieren({&a}, {QStringLiteral("Graph0")});
        // With one chart, CH1 is followed by 13 bars, so the line still has 14 separators.
        QCOMPARE(text, Kopf("DATA|CH1|||||||||||||", "TimeStamp|Graph0|||||||||||||"));
        // Nine CRLF means the header and nothing more: no data row is written.
        QCOMPARE(text.count("\r\n"), 9);
        // Without any data curve on chart 0 the header stays as well.
        QYNDiagrammDaten ohne;
        QCOMPARE(Exportieren({&ohne}, {QStringLiteral("Graph0")}).count("\r\n"), 9);
    }

    // Two curves on one chart, each given a value at position 0; the exported cell holds 2,5 from
    // the later call, not 1.
    void zweiKurvenLetzteGilt()
    {
        QYNDiagrammDaten a;
        a.KurveHinzufuegen(QStringLiteral("erste"));
        a.KurveHinzufuegen(QStringLiteral("zweite"));
        a.WertHinzufuegen(4, 0, 1, Qt::green);
        a.WertHinzufuegen(5, 0, 2.5, Qt::green);
        // Splitting on LF leaves the CR at the end of each piece. Index 9 is the first data row,
        // after the nine header lines at 0 to 8.
        const QList<QByteArray> zeilen = Exportieren({&a}, {QStringLiteral("Graph0")}).split('\n');
        QCOMPARE(zeilen.at(9), QByteArray("0|2,5|||||||||||||\r"));
    }

    void kuerzeresDiagrammLeer()
    {
        // Chart 1 has fewer points than chart 0: its cells stay empty, nothing is read past its end.
        QYNDiagrammDaten a;
        QYNDiagrammDaten b;
        a.KurveHinzufuegen(QStringLiteral("a"));
        b.KurveHinzufuegen(QStringLiteral("b"));
        a.WertHinzufuegen(4, 0, 5, Qt::green);
        a.WertHinzufuegen(4, 1, 6, Qt::green);
        b.WertHinzufuegen(4, 0, -7.25, Qt::green);
        const QList<QByteArray> zeilen =
            Exportieren({&a, &b}, {QStringLiteral("Graph0"), QStringLiteral("Graph1")}).split('\n');
        QCOMPARE(zeilen.at(9), QByteArray("0|5|-7,25||||||||||||\r"));
        // Row 1 exists only in chart a, so the CH2 cell is empty and the row still has 14 bars.
        QCOMPARE(zeilen.at(10), QByteArray("1|6|||||||||||||\r"));
    }

    void sechshundertPunkte()
    {
        QYNDiagrammDaten a;
        QYNDiagrammDaten b;
        a.KurveHinzufuegen(QStringLiteral("a"));
        b.KurveHinzufuegen(QStringLiteral("b"));
        for (int i = 0; i < 600; ++i) {
            // i / 10 is integer division, so the last value is 599 / 10 = 59. b uses i / 5.0,
            // which gives 119,8.
            a.WertHinzufuegen(4, i, i / 10, Qt::green);
            b.WertHinzufuegen(4, i, i / 5.0, Qt::green);
        }
        const QByteArray text = Exportieren({&a, &b}, {QStringLiteral("Graph0"), QStringLiteral("Graph1")});
        // 9 header lines plus 600 data rows gives 609 CRLF.
        QCOMPARE(text.count("\r\n"), 609);
        QVERIFY(text.endsWith("599|59|119,8||||||||||||\r\n"));
        // The bytes must not contain the UTF-8 byte order mark.
        QVERIFY(!text.contains("\xEF\xBB\xBF"));
    }

    void dateiname_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("name");
        // The same name in every locale: no "/" of a C or US date can enter it.
        QTest::newRow("de") << "de_DE" << "LogFile_20261212_070509.csv";
        QTest::newRow("en_US") << "en_US" << "LogFile_20261212_070509.csv";
        QTest::newRow("C") << "C" << "LogFile_20261212_070509.csv";
    }

    void dateiname()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, name);
        // Switches the default locale for this row only.
        QLocale::setDefault(QLocale(sprache));
        // 12 December 2026 at 07:05:09 gives LogFile_20261212_070509.csv in every row.
        QCOMPARE(QYNMonitoringExport::Dateiname(QDateTime(QDate(2026, 12, 12), QTime(7, 5, 9))), name);
        // Puts German back so later tests still see the decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void schreibenUndListe()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ordner = dir.path() + QLatin1Char('/');
        // An empty folder lists nothing.
        QVERIFY(QYNMonitoringExport::Dateien(ordner).isEmpty());

        // A PDF file and a subfolder sit next to the export, so the listing can be checked to
        // include other file types and leave out folders. The expected order puts LogFile_… before
        // b_bericht.pdf, so upper case sorts before lower case.
        QFile andere(ordner + QStringLiteral("b_bericht.pdf"));
        QVERIFY(andere.open(QIODevice::WriteOnly));
        andere.close();
        QVERIFY(QDir().mkdir(ordner + QStringLiteral("Unterordner")));

        QString fehler;
        const QString pfad = ordner + QStringLiteral("LogFile_20261212_070509.csv");
        // Writes twice to the same path; the read-back must hold only the second content.
        QVERIFY(QYNMonitoringExport::Schreiben(pfad, "alt\r\n", &fehler));
        // The second export of the same second replaces the first.
        QVERIFY(QYNMonitoringExport::Schreiben(pfad, "IP|\r\n", &fehler));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("IP|\r\n"));

        // Files of every type, no folders, by name.
        QCOMPARE(QYNMonitoringExport::Dateien(ordner),
                 QStringList({QStringLiteral("LogFile_20261212_070509.csv"), QStringLiteral("b_bericht.pdf")}));
    }

    // A write into a folder that does not exist must return false and fill the error text. It must
    // leave no file behind, and listing that folder must give an empty result.
    void fehlenderOrdner()
    {
        QTemporaryDir dir;
        const QString ordner = dir.path() + QStringLiteral("/fehlt/");
        QString fehler;
        QVERIFY(!QYNMonitoringExport::Schreiben(ordner + QStringLiteral("LogFile_x.csv"), "IP|\r\n", &fehler));
        QVERIFY(!fehler.isEmpty());
        QVERIFY(!QFileInfo::exists(ordner + QStringLiteral("LogFile_x.csv")));
        QVERIFY(QYNMonitoringExport::Dateien(ordner).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestQYNMonitoringExport)
#include "tst_qynmonitoringexport.moc"
