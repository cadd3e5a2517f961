#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>

#include "DiagrammZahlen.h"
#include "app/Sprache.h"
#include "zav/monitoring/ZAVDiagrammBild.h"
#include "app/Texte.h"
#include "zav/monitoring/ZAVLogLeser.h"
#include "zav/monitoring/ZAVMonitoringBericht.h"

// The monitoring report: the page model (positions and texts of the template), the calibration
// date, whole reports in both unit systems (converted like the viewer), and failures that leave
// no file behind and an older report intact.

namespace {

QByteArray Log600()
{
    QByteArray d = "Software;1.0.0\r\nFirmware;A.1.9.0\r\nmetric\r\n"
                   "Timestamp [ms];Current [A];Gas flow [l/min];Incoming pressure [bar];x;x;x;x;x\r\n";
    for (int i = 1; i <= 60; ++i)
        d += QByteArray::number(i * 10000) + ";" + QByteArray::number(140 + i % 20) + ".000;"
            + (i % 2 ? "11.500;2.500" : "12.500;3.500") + ";2.000;24.000;20.000;2026.12.01;10:00:00.0\r\n";
    return d;
}

bool Schreiben(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

// Sixty rows of constant current, flow and inlet pressure.
ZAVLogErgebnis KonstanterLog(const QByteArray& strom, const QByteArray& fluss, const QByteArray& druck)
{
    QByteArray d = "metric\r\nTimestamp [ms];Current [A];Gas flow [l/min];Incoming pressure [bar]\r\n";
    for (int i = 1; i <= 60; ++i)
        d += QByteArray::number(i * 1000) + ';' + strom + ';' + fluss + ';' + druck + "\r\n";
    QBuffer b(&d);
    b.open(QIODevice::ReadOnly);
    return ZAVLogLesen(b, ZAVLogOptionen());
}

// Longest run of pixels near the colour in any pixel row: a constant series drawn inside the plot
// is a line across most of the picture; axis titles in the same colour are short runs.
int LaengsterLauf(const QImage& bild, const QColor& farbe)
{
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    int laengster = 0;
    for (int y = 0; y < b.height(); ++y) {
        int lauf = 0;
        for (int x = 0; x < b.width(); ++x) {
            const QColor c = b.pixelColor(x, y);
            const bool nah = std::abs(c.red() - farbe.red()) < 60 && std::abs(c.green() - farbe.green()) < 60
                             && std::abs(c.blue() - farbe.blue()) < 60;
            lauf = nah ? lauf + 1 : 0;
            laengster = std::max(laengster, lauf);
        }
    }
    return laengster;
}

} // namespace

class TestZAVMonitoringBericht : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // Positions, sizes and fonts of the template (page coordinates) with the texts of one report.
    void modell_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("rechteck");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("groesse");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<bool>("zentriert");
        const QString linie(107, QLatin1Char('_'));
        auto z = [](const char* n, QRectF r, const QString& t, double g, bool f, bool c) {
            QTest::newRow(n) << QString::fromLatin1(n) << r << t << g << f << c;
        };
        z("PRLabelTitel", QRectF(150, 17, 817, 30), "Monitoring ZAV 2 Net", 20, true, true);
        z("PRLabel2", QRectF(381, 46, 105, 18), "Log Name", 16, false, false);
        z("PRLabelLogname", QRectF(509, 46, 200, 18), "LogFile_20261201_100000", 16, true, false);
        z("PRLabel5", QRectF(381, 70, 105, 18), "Seriennummer", 16, false, false);
        z("PRLabelSeriennummer", QRectF(509, 70, 200, 18), "34567", 16, true, false);
        z("PRLabel3", QRectF(381, 94, 130, 18), "Datum / Uhrzeit", 16, false, false);
        z("PRLabel25", QRectF(150, 103, 792, 17), linie, 12, false, true);
        z("PRLabel8", QRectF(195, 126, 180, 18), "Verbrauchte Gasmenge", 16, false, false);
        z("PRLabel9", QRectF(480, 126, 170, 18), "Eingangsdruck", 16, false, false);
        z("PRLabel6", QRectF(700, 126, 200, 18), "Durchschnittlicher Gasfluss", 16, false, false);
        z("PRLabelVerbrauchteGasmenge", QRectF(195, 150, 180, 18), "4.24 cf", 16, true, false);
        z("PRLabelEingangsdruck", QRectF(480, 150, 170, 18), "43.5 psi", 16, true, false);
        z("PRLabelDurchschnittlicherGasfluss", QRectF(700, 150, 200, 18), "25.43 cf/h", 16, true, false);
        z("PRLabel7", QRectF(150, 161, 792, 17), linie, 12, false, true);
        z("PRLabel22", QRectF(126, 714, 792, 17), linie, 12, false, true);
        z("PRLabel4", QRectF(357, 730, 105, 18), "Kalibrierdatum", 16, false, false);
        z("PRLabelKalibrierdatum", QRectF(526, 730, 200, 18), "15.04.2023", 16, true, true);
        z("PRLabel11", QRectF(357, 754, 346, 18), QString::fromUtf8("gültig für Eingangsdruck 1-6 bar"), 16, false,
          false);
        z("PRLabel1", QRectF(126, 768, 792, 17), linie, 12, false, true);
    }

    void modell()
    {
        QFETCH(QString, name);
        ZAVLogStatistik s;
        s.Fluss = 25.428;
        s.Druck = 43.5;
        s.Dauer = 600;
        s.Gasmenge = 25.428 * 10 / 60;
        ZAVMonitoringBerichtDaten d;
        d.NetVariante = true;
        d.Logname = QStringLiteral("LogFile_20261201_100000");
        d.Seriennummer = 34567;
        d.Datum = QDateTime(QDate(2026, 12, 1), QTime(10, 30));
        d.Justagedatum = 20230415;
        d.Statistik = ZAVStatistikTexteBilden(s, false);
        const ZAVMonitoringBerichtModell m = ZAVMonitoringBerichtBilden(d);
        const ZAVMonitoringBerichtElement* e = m.Element(name);
        QVERIFY(e);
        QTEST(e->Rechteck, "rechteck");
        QTEST(e->Text, "text");
        QTEST(e->Schriftgroesse, "groesse");
        QTEST(e->Fett, "fett");
        QTEST(e->Zentriert, "zentriert");
    }

    // The squares touch the corners, the chart boxes are 970 x 250, the logo sits top right, and no
    // declared placeholder caption is printed.
    void seite()
    {
        const ZAVMonitoringBerichtModell m = ZAVMonitoringBerichtBilden(ZAVMonitoringBerichtDaten());
        QCOMPARE(m.Seite, QSizeF(1120, 792));
        QCOMPARE(m.Element(QStringLiteral("PRRect1"))->Rechteck, QRectF(0, 0, 40, 40));
        QCOMPARE(m.Element(QStringLiteral("PRRect2"))->Rechteck, QRectF(1080, 752, 40, 40));
        QCOMPARE(m.Element(QStringLiteral("PRRect2"))->Farbe, QColor(204, 0, 102));
        QCOMPARE(m.Element(QStringLiteral("PRImageGraphStrom"))->Rechteck, QRectF(75, 200, 970, 250));
        QCOMPARE(m.Element(QStringLiteral("PRImageGraphGas"))->Rechteck, QRectF(75, 450, 970, 250));
        QCOMPARE(m.Element(QStringLiteral("PRImage1"))->Rechteck, QRectF(988, 28, 100, 40));
        QCOMPARE(m.Element(QStringLiteral("PRLabelTitel"))->Text, QStringLiteral("Monitoring ZAV 2"));
        QCOMPARE(m.Element(QStringLiteral("PRLabelSeriennummer"))->Text, QString()); // none reported: no number
        for (const ZAVMonitoringBerichtElement& e : m.Elemente)
            for (const char* platzhalter : {"Logname", "Datum", "00,00 l", "0,0 bar", "00,00 l/min", "Monitoring ZAV2"})
                QVERIFY2(e.Text != QLatin1String(platzhalter), qPrintable(e.Name));
        QCOMPARE(m.Element(QStringLiteral("PRLabelKalibrierdatum"))->Text, QStringLiteral("N/A"));
    }

    // A log name too long for its line up to the logo keeps its start and its end (the time stamp
    // of an automatic name) and loses its middle; one that fits is printed whole (see modell).
    void langerLogname()
    {
        ZAVMonitoringBerichtDaten d;
        d.Logname = QStringLiteral("Kundenversuch_Roboterzelle_3_Nachtschicht_Argon_Mischgas_18_Prozent_"
                                   "LogFile_20261215_153800");
        const ZAVMonitoringBerichtModell m = ZAVMonitoringBerichtBilden(d);
        const QString text = m.Element(QStringLiteral("PRLabelLogname"))->Text;
        QVERIFY2(text.size() < d.Logname.size(), qPrintable(text));
        QVERIFY2(text.startsWith(QStringLiteral("Kundenversuch_")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("_LogFile_20261215_153800")), qPrintable(text));
        QVERIFY2(text.contains(QChar(0x2026)), qPrintable(text));
    }

    // The report's date and time in the user's format, without the time zone the long time
    // format names (and without the brackets Spanish puts around it).
    void datumText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("de") << "de_DE" << "15.12.26 15:38:09";
        QTest::newRow("en") << "en_US" << "12/15/26 3:38:09 PM";
        QTest::newRow("es") << "es_ES" << "15/12/26 15:38:09";
        QTest::newRow("pl") << "pl_PL" << "15.12.2026 15:38:09";
    }

    void datumText()
    {
        QFETCH(QString, locale);
        const QDateTime zeit(QDate(2026, 12, 15), QTime(15, 38, 9));
        const QString text = ZAVBerichtDatumText(zeit, QLocale(locale));
        QVERIFY2(!text.contains(QLatin1Char('(')) && !text.contains(QLatin1Char(')')), qPrintable(text));
        QTEST(text, "text");
    }

    void kalibrierdatum_data()
    {
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("15 April 2023") << 20230415 << "15.04.2023";
        QTest::newRow("10000001") << 10000001 << "01.00.1000";
        QTest::newRow("10000000") << 10000000 << "N/A";
        QTest::newRow("0") << 0 << "N/A";
        QTest::newRow("-1") << -1 << "N/A";
    }

    void kalibrierdatum()
    {
        QFETCH(int, wert);
        QTEST(ZAVKalibrierdatumText(wert), "text");
    }

    // A metric log reported in an imperial program: converted like the viewer does.
    void bericht_data()
    {
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<QString>("menge");
        QTest::addColumn<QString>("druck");
        QTest::addColumn<QString>("fluss");
        QTest::newRow("metric") << true << "120 l" << "3 bar" << "12 l/min";
        // The report's numbers, like its texts, in the program language (German here, under C).
        QTest::newRow("imperial") << false << "4,24 cf" << "43,5 psi" << "25,43 cf/h";
    }

    void bericht()
    {
        QFETCH(bool, metrisch);
        QTemporaryDir dir;
        const QString ordner = dir.path() + QLatin1Char('/');
        QVERIFY(Schreiben(ordner + QStringLiteral("Lauf 1.csv"), Log600()));
        ZAVBerichtAuftrag a;
        a.Ordner = ordner;
        a.Logname = QStringLiteral("Lauf 1");
        a.Metrisch = metrisch;
        a.DruckAchseMaximum = metrisch ? 6 : 87;
        a.Seriennummer = 34567;
        a.Justagedatum = 20230415;
        a.Zeit = QDateTime(QDate(2026, 12, 1), QTime(10, 30));
        const ZAVBerichtErgebnis r = ZAVMonitoringBerichtErstellen(a);
        QVERIFY2(r.Ok, qPrintable(r.Fehler));
        QCOMPARE(r.Datei, ordner + QStringLiteral("Lauf 1.pdf"));
        QTEST(r.Modell.Element(QStringLiteral("PRLabelVerbrauchteGasmenge"))->Text, "menge");
        QTEST(r.Modell.Element(QStringLiteral("PRLabelEingangsdruck"))->Text, "druck");
        QTEST(r.Modell.Element(QStringLiteral("PRLabelDurchschnittlicherGasfluss"))->Text, "fluss");
        QCOMPARE(r.Modell.Element(QStringLiteral("PRImageGraphStrom"))->Bild.size(), QSize(2425, 625));
        QCOMPARE(r.Modell.Element(QStringLiteral("PRImageGraphGas"))->Bild.size(), QSize(2425, 625));
        // For a person to look at (pdftoppm -png).
        const QString schau = qEnvironmentVariable("KTS_BERICHT_ORDNER");
        if (!schau.isEmpty())
            QFile::copy(r.Datei, schau + QStringLiteral("/monitoringbericht-%1.pdf").arg(metrisch ? "metrisch" : "imperial"));
        QFile pdf(r.Datei);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray inhalt = pdf.readAll();
        QVERIFY(inhalt.startsWith("%PDF-"));
        QVERIFY(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 1120(\\.0+)? 792(\\.0+)?\\]"))
                    .match(QString::fromLatin1(inhalt))
                    .hasMatch());

    }

    // A report that fails says why and writes nothing: an older report of that name stays as it was.
    void fehlschlag()
    {
        QTemporaryDir dir;
        const QString ordner = dir.path() + QLatin1Char('/');
        const QByteArray alt = "%PDF-1.4 older report";
        QVERIFY(Schreiben(ordner + QStringLiteral("kaputt.pdf"), alt));
        QVERIFY(Schreiben(ordner + QStringLiteral("kaputt.csv"), Log600() + "610000;1;2\r\n"));
        ZAVBerichtAuftrag a;
        a.Ordner = ordner;
        a.Logname = QStringLiteral("kaputt");
        ZAVBerichtErgebnis r = ZAVMonitoringBerichtErstellen(a);
        QVERIFY(!r.Ok);
        QVERIFY(r.Fehler.contains(QStringLiteral("Der Monitoringbericht konnte nicht erstellt werden.")));
        QVERIFY(r.Fehler.contains(QStringLiteral("65")));
        QCOMPARE(r.Fehler.split(QLatin1Char('\n')).value(1), QStringLiteral("kaputt.csv"));
        QFile f(ordner + QStringLiteral("kaputt.pdf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), alt);
        QCOMPARE(QDir(ordner).entryList(QDir::Files).size(), 2);

        // No log of that name: nothing written, and the notice names the log it looked for.
        a.Logname = QStringLiteral("fehlt");
        r = ZAVMonitoringBerichtErstellen(a);
        QVERIFY(!r.Ok);
        QCOMPARE(r.Fehler.split(QLatin1Char('\n')),
                 QStringList({Texte("LabelMonitoringberichtFehler"), QStringLiteral("fehlt.csv"),
                              Texte("LabelLogdateiNichtLesbar")}));
        QVERIFY(!QFile::exists(ordner + QStringLiteral("fehlt.pdf")));

        // A report that cannot be written (its name is a folder): no file, a reason.
        QVERIFY(Schreiben(ordner + QStringLiteral("ordner.csv"), Log600()));
        QVERIFY(QDir(ordner).mkdir(QStringLiteral("ordner.pdf")));
        a.Logname = QStringLiteral("ordner");
        r = ZAVMonitoringBerichtErstellen(a);
        QVERIFY(!r.Ok);
        QVERIFY(r.Fehler.count(QLatin1Char('\n')) >= 1);
        QVERIFY(QFileInfo(ordner + QStringLiteral("ordner.pdf")).isDir());
        // No half-written or temporary file is left behind.
        QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList({QStringLiteral("kaputt.csv"), QStringLiteral("kaputt.pdf"), QStringLiteral("ordner.csv")}));
    }

    // The report's value axes take negative values in: each constant series is drawn as a line
    // across the plot, below zero as above it.
    void negativeWerteImBild_data()
    {
        QTest::addColumn<QByteArray>("strom");
        QTest::addColumn<QByteArray>("fluss");
        QTest::addColumn<QByteArray>("druck");
        QTest::newRow("positive") << QByteArray("150") << QByteArray("12") << QByteArray("3");
        QTest::newRow("negative") << QByteArray("-50") << QByteArray("-5") << QByteArray("-2");
        QTest::newRow("far below zero") << QByteArray("-900") << QByteArray("-70") << QByteArray("-40");
    }

    void negativeWerteImBild()
    {
        QFETCH(QByteArray, strom);
        QFETCH(QByteArray, fluss);
        QFETCH(QByteArray, druck);
        const ZAVLogErgebnis log = KonstanterLog(strom, fluss, druck);
        QVERIFY(log.Ok);
        QCOMPARE(log.Daten.Anzahl(), std::size_t(60));
        ZAVBerichtDiagrammOptionen o;
        const QImage bildStrom = ZAVBerichtDiagrammStrom(log, o);
        const QImage bildGas = ZAVBerichtDiagrammGas(log, o);
        const int drittel = o.Groesse.width() / 3;
        QVERIFY2(LaengsterLauf(bildStrom, QColor(255, 0, 0)) > drittel, "current");
        QVERIFY2(LaengsterLauf(bildGas, QColor(0, 128, 0)) > drittel, "flow");
        QVERIFY2(LaengsterLauf(bildGas, QColor(0, 0, 255)) > drittel, "inlet pressure");
    }

    // The report in the program language, whatever the system's locale: the numbers its chart
    // pictures show (the value axes as Qt Charts writes them, the seconds of the time axis) with the
    // language's decimal separator and no grouping, as the statistics printed above them. Rows
    // every 0.5 s up to 3 s; value axes of four fixed steps: 0 .. 1244 A, 0 .. 2 l/min, 0 .. 6 bar.
    void achsenZahlenInProgrammsprache_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QStringList>("zeit");
        QTest::addColumn<QStringList>("strom");
        QTest::addColumn<QStringList>("gas");
        QTest::addColumn<QString>("mittel");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("de, system en_US") << LocaleDeutsch << us << "," << QStringList{"0,5", "1,5", "2,5", "3"}
                                          << QStringList{"311", "933", "1244"}
                                          << QStringList{"0,5", "1,5", "4,5"} << "0,5";
        QTest::newRow("en, system de_DE") << LocaleEnglisch << de << "." << QStringList{"0.5", "1.5", "2.5", "3"}
                                          << QStringList{"311", "933", "1244"}
                                          << QStringList{"0.5", "1.5", "4.5"} << "0.5";
        QTest::newRow("pl, system en_US") << LocalePolnisch << us << "," << QStringList{"0,5", "1,5", "2,5", "3"}
                                          << QStringList{"311", "933", "1244"}
                                          << QStringList{"0,5", "1,5", "4,5"} << "0,5";
        for (int sprache : {LocaleFranzoesisch, LocaleItalienisch, LocaleSpanisch})
            QTest::addRow("%s, system en_US", qPrintable(SprachKuerzel(sprache)))
                << sprache << us << "," << QStringList{"0,5", "1,5", "2,5", "3"} << QStringList{"311", "933", "1244"}
                << QStringList{"0,5", "1,5", "4,5"} << "0,5";
    }

    void achsenZahlenInProgrammsprache()
    {
        QFETCH(int, sprache);
        QFETCH(QLocale, system);
        QFETCH(QString, trenner);
        QFETCH(QStringList, zeit);
        QFETCH(QString, mittel);
        const SpracheFuerTest programmsprache(sprache, system);
        QVERIFY(programmsprache.Geladen());
        QTemporaryDir dir;
        const QString ordner = dir.path() + QLatin1Char('/');
        QByteArray log = "metric\r\nTimestamp [ms];Current [A];Gas flow [l/min];Incoming pressure [bar]\r\n";
        for (int i = 1; i <= 6; ++i)
            log += QByteArray::number(i * 500) + (i % 2 ? ";1234.5;0.4;2.5\r\n" : ";1200;0.6;3\r\n");
        QVERIFY(Schreiben(ordner + QStringLiteral("zahlen.csv"), log));
        ZAVBerichtAuftrag a;
        a.Ordner = ordner;
        a.Logname = QStringLiteral("zahlen");
        a.Zeit = QDateTime(QDate(2026, 12, 1), QTime(10, 30));
        // Read as on the worker, whose locale is never the program's.
        const ZAVBerichtGelesen gelesen = ZAVMonitoringBerichtLesen(a);
        QVERIFY(gelesen.Log.Ok);
        QStringList marken;
        for (const auto& m : gelesen.Punkte.Marken)
            marken << m.second;
        QVERIFY2(AndersGeschrieben(marken, trenner).isEmpty(), qPrintable(marken.join(' ')));
        for (const QString& z : zeit)
            QVERIFY2(marken.contains(z), qPrintable(marken.join(' ')));

        // The charts as the pictures draw them.
        QFETCH(QStringList, strom);
        QFETCH(QStringList, gas);
        const ZAVBerichtDiagrammOptionen o;
        const QList<QPair<QChart*, QStringList>> diagramme = {
            {ZAVBerichtDiagrammStromBauen(gelesen.Log, gelesen.Punkte, o).release(), strom},
            {ZAVBerichtDiagrammGasBauen(gelesen.Log, gelesen.Punkte, o).release(), gas}};
        // The titles the technician reads, each whole with its unit.
        const QList<QStringList> titel = {
            {Texte("LabelStromEinheit")},
            {Texte("LabelDurchflussEinheitLiterProMinute"), Texte("LabelEingangsdruckEinheitBar")}};
        for (int i = 0; i < diagramme.size(); ++i) {
            const auto& [diagramm, erwartet] = diagramme.at(i);
            QGraphicsScene szene; // owns the chart from here on
            szene.addItem(diagramm);
            diagramm->setGeometry(QRectF(QPointF(0, 0), QSizeF(o.Groesse)));
            ZAVBerichtAchsentitelEinpassen(diagramm);
            const QStringList zahlen = SzenenZahlen(&szene);
            const QStringList anders = AndersGeschrieben(zahlen, trenner);
            QVERIFY2(anders.isEmpty(), qPrintable(anders.join(' ')));
            for (const QString& z : erwartet)
                QVERIFY2(zahlen.contains(z), qPrintable(zahlen.join(' ')));
            QStringList gezeigt;
            for (QGraphicsItem* item : szene.items())
                if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(item); SenkrechterTitel(t))
                    gezeigt << t->toPlainText().simplified();
            gezeigt.sort();
            QStringList soll = titel.at(i);
            soll.sort();
            QCOMPARE(gezeigt, soll);
        }

        // The whole report: its statistics in the same format, its pictures to look at.
        const ZAVBerichtErgebnis r = ZAVMonitoringBerichtErstellen(a, gelesen);
        QVERIFY2(r.Ok, qPrintable(r.Fehler));
        QCOMPARE(r.Modell.Element(QStringLiteral("PRLabelDurchschnittlicherGasfluss"))->Text,
                 mittel + QLatin1Char(' ') + Texte("LabelLiterProMinute"));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        const QString bilder
            = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(bilder));
        const QString kuerzel = SprachKuerzel(sprache);
        QVERIFY(r.Modell.Element(QStringLiteral("PRImageGraphGas"))->Bild.save(
            bilder + QStringLiteral("/zav40-bericht-gas-%1.png").arg(kuerzel)));
        const QString pdf = bilder + QStringLiteral("/zav40-bericht-%1.pdf").arg(kuerzel);
        QFile::remove(pdf);
        QVERIFY(QFile::copy(r.Datei, pdf));
    }

    // Time-axis marks: clock labels as written, never the same label twice.
    void achsenMarken()
    {
        ZAVLogDaten d;
        for (int i = 0; i < 100; ++i) {
            d.X.push_back(i * 0.5);
            d.UhrzeitIndex.push_back(quint32(d.Uhrzeiten.size()));
            d.Uhrzeiten.append(QTime(14, 0).addSecs(i / 2).toString(QStringLiteral("hh:mm:ss")).toLatin1() + '\0');
        }
        const auto marken = ZAVLogAchsenMarken(d, 0, 49.5, 12);
        QVERIFY(marken.size() >= 10);
        QCOMPARE(marken.first().second, QStringLiteral("14:00:00"));
        QCOMPARE(marken.last().second, QStringLiteral("14:00:49"));
        QStringList texte;
        for (const auto& m : marken)
            texte.append(m.second);
        texte.removeDuplicates();
        QCOMPARE(texte.size(), marken.size());
    }
};

QTEST_MAIN(TestZAVMonitoringBericht)
#include "tst_zavmonitoringbericht.moc"
