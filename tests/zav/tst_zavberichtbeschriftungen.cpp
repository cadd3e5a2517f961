#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "DiagrammZahlen.h"
#include "PdfWoerter.h"
#include "app/Sprache.h"
#include "app/Zahlformat.h"
#include "zav/BerichtPdf.h"
#include "zav/monitoring/ZAVMonitoringBericht.h"
#include "zav/pages/ZAV_AmortisationBericht.h"
#include "zav/service/ZAVKalibrierprotokoll.h"

// The captions of the three report PDFs (monitoring report, payback report, calibration protocol)
// beside their values, in every program language, read back from the PDF as a reader of the file
// finds its words: each caption ends left of its value with a gap, also beside the longest values
// a report holds, and no value leaves the page or runs into the logo. The values of a column line up
// where the template puts them, or one em right of the column's longest caption where that is
// further right, as the report measures its captions.

namespace {

struct Paar
{
    QString Beschriftung;
    QString Wert;          // as the report's model prints it
    double VorlageX = NAN; // the template's left of a left-aligned value; NaN for a centred one
    int Spalte = 0;        // values of one column (not 0) start at one x
};

struct Bericht
{
    QString Datei;
    QSizeF Seite;
    QList<Paar> Paare;
    QList<QRectF> Frei; // where no text may stand (the logo)
    double Groesse = 16; // of the captions, in points
    bool Fett = false;
};

enum Art { Monitoring, Amortisation, Protokoll };

template <class Modell>
QString WertText(const Modell& m, const char* name)
{
    const auto* e = m.Element(QLatin1String(name));
    return e ? e->Text : QStringLiteral("<no element %1>").arg(QLatin1String(name));
}

bool Schreiben(const QString& datei, const QByteArray& daten)
{
    QFile f(datei);
    return !daten.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

Bericht MonitoringBericht(const QString& ordner, const QString& logname)
{
    ZAVLogStatistik s;
    s.Fluss = 12.5;
    s.Druck = 3.5;
    s.Dauer = 600;
    s.Gasmenge = 125;
    ZAVMonitoringBerichtDaten d;
    d.NetVariante = true;
    d.Logname = logname;
    d.Seriennummer = 2147483647; // the largest the regulator can report
    d.Datum = QDateTime(QDate(2026, 12, 15), QTime(15, 38, 0));
    d.Justagedatum = 20231231;
    d.Statistik = ZAVStatistikTexteBilden(s, true);
    const ZAVMonitoringBerichtModell m = ZAVMonitoringBerichtBilden(d);
    Bericht b;
    b.Datei = ordner + QStringLiteral("/monitoring.pdf");
    b.Seite = m.Seite;
    if (!Schreiben(b.Datei, ZAVMonitoringBerichtPdf(m, QDateTime::currentDateTime())))
        return Bericht();
    auto tr = [](const char* t) { return QCoreApplication::translate("TFrameZAVMonitoring", t); };
    b.Paare = {{tr("Log Name"), WertText(m, "PRLabelLogname"), 509, 1},
               {tr("Seriennummer"), WertText(m, "PRLabelSeriennummer"), 509, 1},
               {tr("Datum / Uhrzeit"), WertText(m, "PRLabelDatum"), 509, 1},
               {tr("Kalibrierdatum"), WertText(m, "PRLabelKalibrierdatum")}};
    b.Frei = {QRectF(988, 28, 100, 40)};
    return b;
}

Bericht AmortisationBericht(const QString& ordner, const QString& waehrung)
{
    // Every input at the largest value its prompt takes: the longest numbers of the report.
    ZAVAmortisationEingaben e;
    e.StundenProSchicht = 23.5;
    e.ArbeitstageProJahr = 365;
    e.LiterGasProMinute = 99;
    e.GasPreisPro10Liter = 998.99;
    e.AnzahlRoboter1Schicht = 99;
    e.AnzahlRoboter2Schicht = 99;
    e.AnzahlRoboter3Schicht = 99;
    e.Investment = 9999.99;
    e.Einsparung = 100;
    e.AnteilCO2 = 100;
    const ZAVAmortisationErgebnis r = ZAVAmortisationRechnen(e);
    ZAVAmortisationBerichtDaten d;
    d.Labels = ZAVAmortisationTexteBilden(e, r, waehrung, true, ProgrammZahlformat());
    d.Einsparung = e.Einsparung;
    d.GasverbrauchProJahr = r.GasverbrauchProJahr;
    const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(d, ProgrammZahlformat());
    Bericht b;
    b.Datei = ordner + QStringLiteral("/amortisation.pdf");
    b.Seite = m.Seite;
    if (!Schreiben(b.Datei, ZAVBerichtPdf(m)))
        return Bericht();
    const struct
    {
        const char* beschriftung;
        const char* wert;
    } zeilen[] = {
        {"Stunden pro Schicht", "PRLabelStundenProSchichtWert"},
        {"Arbeitstage pro Jahr", "PRLabelArbeitstageProJahrWert"},
        {"Gasverbrauch", "PRLabelGasverbrauchWert"},
        {"Gaspreis", "PRLabelGaspreisWert"},
        {"1 Schicht", "PRLabel1SchichtWert"},
        {"2 Schicht", "PRLabel2SchichtWert"},
        {"3 Schicht", "PRLabel3SchichtWert"},
        {"Investment", "PRLabelInvestmentWert"},
        {"Gasverbrauch", "PRLabelGasverbrauchProJahrWert"},
        {"Gaskosten", "PRLabelGaskostenWert"},
        {"Gaseinsparung", "PRLabelGaseinsparungWert"},
        {"Gaseinsparung pro Jahr", "PRLabelGaseinsparungProJahrWert"},
        {"Einsparung pro Jahr", "PRLabelEinsparungProJahrWert"},
        {"Amortisation", "PRLabelAmortisationWert"},
        {"Anteil CO2", "PRLabelAnteilCO2Wert"},
        {"Einsparung CO2 pro Jahr", "PRLabelEinsparungCO2ProJahrWert"},
    };
    for (const auto& z : zeilen)
        b.Paare.append({QCoreApplication::translate("TFrameZAVAmortisationsrechner", z.beschriftung),
                        WertText(m, z.wert), 250, 1});
    b.Frei = {QRectF(670, 23, 100, 40)};
    return b;
}

Bericht ProtokollBericht(const QString& ordner)
{
    ZAVKalibrierprotokollInhalt d;
    d.KundenName = QStringLiteral("Schweißtechnik Nord GmbH");
    d.Geraetetyp = QStringLiteral("ZAV 2 Net");
    d.Seriennummer = QStringLiteral("2147483647");
    d.Firmware = QStringLiteral("A.10.19.100");
    d.Druck = QStringLiteral("10,0");
    const char* werte[5] = {"-10,0", "99,9", "99,9", "99,9", "99,9"};
    for (int i = 0; i < 5; ++i)
        d.Messwerte[i] = QLatin1String(werte[i]);
    d.Ergebnis = QStringLiteral("Error");
    d.Datum = QStringLiteral("31.12.2026 23:59");
    d.Dateiname = ZAVKalibrierprotokollDateiname(QStringLiteral("ZAV_2_Net"), d.Seriennummer,
                                                 QStringLiteral("20261231_235959"));
    d.Anwender = QStringLiteral("Maximilian Mustermann-Schweißgut");
    const ZAVProtokollModell m = ZAVKalibrierprotokollBilden(d);
    Bericht b;
    b.Datei = ordner + QStringLiteral("/protokoll.pdf");
    b.Seite = m.Seite;
    if (!ZAVKalibrierprotokollSchreiben(m, b.Datei))
        return Bericht();
    // The protocol's captions are English in every program language.
    b.Paare = {{QStringLiteral("Device"), WertText(m, "PRLabelZAVTyp"), 330, 1},
               {QStringLiteral("Serial Number"), WertText(m, "PRLabelSerialNumber"), 330, 1},
               {QStringLiteral("Firmware Version"), WertText(m, "PRLabelSoftwareRev"), 330, 1},
               {QStringLiteral("Calibration Pressure [bar]"), WertText(m, "PRLabelKalibrierdruck"), 330, 1},
               {QStringLiteral("Calibration Medium"), WertText(m, "PRLabel3"), 330, 1},
               {QStringLiteral("Gas Flow Rate [l/min]"), WertText(m, "PRLabelSollwert2")},
               {QStringLiteral("Measured Values [l/min]"), WertText(m, "PRLabel2lminErgebnis")},
               {QStringLiteral("Recalibration Result"), WertText(m, "PRLabelKalibrierung")},
               {QStringLiteral("Date"), WertText(m, "PRLabelKalDatum"), 270, 2},
               {QStringLiteral("Filename"), WertText(m, "PRLabelPDFDokument"), 270, 2},
               {QStringLiteral("Operator"), WertText(m, "PRLabelMitarbeiter"), 270, 2}};
    b.Groesse = 15;
    b.Fett = true;
    return b;
}

QString Wortliste(const QList<PdfWort>& w, int von, int bis)
{
    QStringList l;
    for (int i = qMax(0, von); i < qMin(w.size(), bis); ++i)
        l << QStringLiteral("'%1' %2..%3").arg(w.at(i).Text).arg(w.at(i).XMin, 0, 'f', 1).arg(w.at(i).XMax, 0, 'f', 1);
    return l.join(QStringLiteral(", "));
}

} // namespace

class TestZAVBerichtBeschriftungen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void beschriftungVorWert_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("eingabe"); // typed in: the log name, or the currency symbol
        const QString logname = QStringLiteral("Roboterzelle_3_LogFile_20261215_153800");
        for (int sprache : {LocaleDeutsch, LocaleEnglisch, LocaleFranzoesisch, LocaleItalienisch, LocaleSpanisch,
                            LocalePolnisch}) {
            const QString k = SprachKuerzel(sprache);
            QTest::addRow("%s monitoring report", qPrintable(k)) << sprache << int(Monitoring) << logname;
            QTest::addRow("%s payback report", qPrintable(k)) << sprache << int(Amortisation) << QStringLiteral("CHF");
            QTest::addRow("%s calibration protocol", qPrintable(k)) << sprache << int(Protokoll) << QString();
        }
        // A name the user typed may be as long as a file name: it stops short of the logo.
        const QString lang = QStringLiteral("Kundenversuch_Roboterzelle_3_Nachtschicht_Argon_Mischgas_18_Prozent_")
                             + QStringLiteral("LogFile_20261215_153800");
        for (int sprache : {LocaleDeutsch, LocaleSpanisch})
            QTest::addRow("%s monitoring report, log name of %d characters", qPrintable(SprachKuerzel(sprache)),
                          int(lang.size()))
                << sprache << int(Monitoring) << lang;
        // The widest letters: a log name of any length, a currency symbol at its prompt's 5.
        QTest::newRow("pl monitoring report, log name of 120 W") << int(LocalePolnisch) << int(Monitoring)
                                                                 << QString(120, QLatin1Char('W'));
        QTest::newRow("fr payback report, currency of 5 W") << int(LocaleFranzoesisch) << int(Amortisation)
                                                            << QString(5, QLatin1Char('W'));
    }

    void beschriftungVorWert()
    {
        QFETCH(int, sprache);
        QFETCH(int, art);
        QFETCH(QString, eingabe);
        if (PdftotextProgramm().isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const SpracheFuerTest programmsprache(sprache, QLocale(SprachKuerzel(sprache)));
        QVERIFY(programmsprache.Geladen());
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const Bericht b = art == Monitoring     ? MonitoringBericht(ordner.path(), eingabe)
                          : art == Amortisation ? AmortisationBericht(ordner.path(), eingabe)
                                                : ProtokollBericht(ordner.path());
        QVERIFY2(!b.Paare.isEmpty(), "the report could not be written");
        // For a person to look at (pdftoppm -png).
        const QString schau = qEnvironmentVariable("KTS_BERICHT_ORDNER");
        if (!schau.isEmpty()) {
            const QString kopie = schau + QLatin1Char('/')
                                  + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
                                  + QStringLiteral(".pdf");
            QFile::remove(kopie);
            QFile::copy(b.Datei, kopie);
        }
        QList<PdfWort> w;
        QString fehler;
        QVERIFY2(PdfWoerterLesen(b.Datei, &w, &fehler), qPrintable(fehler));

        QMap<int, double> spaltenX;
        QMap<int, double> spaltenVorlage;
        QMap<int, double> spaltenBeschriftung; // right end of the column's longest caption
        for (const Paar& paar : b.Paare) {
            const QStringList teile = paar.Beschriftung.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(!paar.Wert.isEmpty(), qPrintable(paar.Beschriftung));
            // The caption wherever it stands (a caption may be printed twice), and on its line the
            // nearest word right of it: that must be the start of its value.
            int gefunden = 0;
            const PdfWort* wert = nullptr;
            const PdfWort* anfang = nullptr;
            const PdfWort* ende = nullptr;
            QString daneben;
            for (int i = PdfWortfolge(w, teile); i >= 0 && !wert; i = PdfWortfolge(w, teile, i + 1)) {
                ++gefunden;
                const PdfWort& erstes = w.at(i);
                const PdfWort* naechstes = nullptr;
                for (int k = 0; k < w.size(); ++k) {
                    const PdfWort& x = w.at(k);
                    if ((k >= i && k < i + teile.size()) || std::abs(x.YMin - erstes.YMin) > 6
                        || x.XMin <= erstes.XMin)
                        continue;
                    if (!naechstes || x.XMin < naechstes->XMin)
                        naechstes = &x;
                }
                if (naechstes && !naechstes->Text.isEmpty() && paar.Wert.startsWith(naechstes->Text)) {
                    wert = naechstes;
                    anfang = &erstes;
                    ende = &w.at(i + teile.size() - 1);
                } else if (naechstes) {
                    daneben += QStringLiteral(" '%1'").arg(naechstes->Text);
                }
            }
            if (gefunden == 0) {
                // Text printed over text comes out as merged words: show what stands on the page there.
                const int j = PdfWortfolge(w, teile.mid(0, 1));
                QFAIL(qPrintable(QStringLiteral("caption '%1' is not in the PDF as words of its own (printed over "
                                                "by its value?); words near its start: %2")
                                     .arg(paar.Beschriftung, j < 0 ? QStringLiteral("none") : Wortliste(w, j, j + 6))));
            }
            QVERIFY2(wert, qPrintable(QStringLiteral("value '%1' is not the next word right of caption '%2'; found%3")
                                          .arg(paar.Wert, paar.Beschriftung, daneben)));
            const double luecke = wert->XMin - ende->XMax;
            QVERIFY2(luecke >= 2, qPrintable(QStringLiteral("caption '%1' ends at %2, its value '%3' starts at %4")
                                                 .arg(paar.Beschriftung)
                                                 .arg(ende->XMax)
                                                 .arg(wert->Text)
                                                 .arg(wert->XMin)));
            if (!std::isnan(paar.VorlageX))
                QVERIFY2(wert->XMin >= paar.VorlageX - 0.01,
                         qPrintable(QStringLiteral("value '%1' at %2, left of the template's %3")
                                        .arg(wert->Text)
                                        .arg(wert->XMin)
                                        .arg(paar.VorlageX)));
            // The report makes room by its own measure of the caption: the one the PDF shows (to
            // within the rounding of a font configuration that hints advances to whole points).
            const double breite = BerichtTextBreite(paar.Beschriftung, b.Groesse, b.Fett);
            QVERIFY2(std::abs(ende->XMax - anfang->XMin - breite) < 1,
                     qPrintable(QStringLiteral("caption '%1' is %2 wide in the PDF, measured %3")
                                    .arg(paar.Beschriftung)
                                    .arg(ende->XMax - anfang->XMin)
                                    .arg(breite)));
            if (paar.Spalte != 0) {
                const double x = spaltenX.value(paar.Spalte, wert->XMin);
                QVERIFY2(std::abs(wert->XMin - x) < 0.5,
                         qPrintable(QStringLiteral("value '%1' at %2, its column at %3").arg(wert->Text).arg(wert->XMin).arg(x)));
                spaltenX.insert(paar.Spalte, x);
                spaltenVorlage.insert(paar.Spalte, paar.VorlageX);
                spaltenBeschriftung.insert(paar.Spalte, std::max(spaltenBeschriftung.value(paar.Spalte), ende->XMax));
            }
        }
        // A column moves no further than its captions need.
        for (auto s = spaltenX.cbegin(); s != spaltenX.cend(); ++s) {
            const double noetig = std::max(spaltenVorlage.value(s.key()), spaltenBeschriftung.value(s.key()) + b.Groesse);
            QVERIFY2(s.value() <= noetig + 0.5, qPrintable(QStringLiteral("column %1 at %2, where %3 would do")
                                                               .arg(s.key())
                                                               .arg(s.value())
                                                               .arg(noetig)));
        }
        for (const PdfWort& x : w) {
            const QRectF r(QPointF(x.XMin, x.YMin), QPointF(x.XMax, x.YMax));
            QVERIFY2(QRectF(QPointF(0, 0), b.Seite).contains(r),
                     qPrintable(QStringLiteral("'%1' leaves the page: %2..%3").arg(x.Text).arg(x.XMin).arg(x.XMax)));
            for (const QRectF& frei : b.Frei)
                QVERIFY2(!frei.intersects(r), qPrintable(QStringLiteral("'%1' (%2..%3) runs into the logo")
                                                              .arg(x.Text)
                                                              .arg(x.XMin)
                                                              .arg(x.XMax)));
        }
    }
};

QTEST_MAIN(TestZAVBerichtBeschriftungen)
#include "tst_zavberichtbeschriftungen.moc"
