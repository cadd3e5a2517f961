/*
 * Turns one monitoring log into a one-page PDF report. ZAVMonitoringBerichtLesen reads the log
 * and, on success, computes the chart points once. ZAVMonitoringBerichtErstellen builds the value
 * texts and renders two chart images from those shared points: current alone, and flow and
 * pressure with their mean lines. It places the images with captions and values into an element
 * list at fixed template coordinates, draws that list onto a painter and writes it as a PDF. The
 * images must exist before the model is built, because the model holds them. A failed read or a
 * failed save ends with a message headed by the same report-error text.
 */
#include "zav/monitoring/ZAVMonitoringBericht.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFont>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QRegularExpression>
#include <QValueAxis>

#include <algorithm>

#include "app/Dateiname.h"
#include "app/Texte.h"
#include "zav/BerichtPdf.h"
#include "zav/monitoring/ZAVMonitoringDiagrammRegeln.h"
#include "zav/monitoring/ZAVSpeicher.h"

namespace {

// The template's static captions belong to the monitoring page and are translated with it.
class Vorlage {
    // tr() in this class looks its texts up under the TFrameZAVMonitoring context, so the report's
    // captions come from the monitoring page's translations.
    Q_DECLARE_TR_FUNCTIONS(TFrameZAVMonitoring)
};

// Series colours: red for current, green for flow and its mean line, blue for pressure and its
// mean line; each value axis title takes its series' colour.
const QColor Rot(255, 0, 0);
const QColor Gruen(0, 128, 0);
const QColor Blau(0, 0, 255);

// A text element in template coordinates; the colour is not set here, so text elements keep
// whatever Farbe the element type starts with.
ZAVMonitoringBerichtElement Text(const char* name, double x, double y, double w, double h, const QString& text,
                                 double groesse, bool fett = false, bool zentriert = false)
{
    ZAVMonitoringBerichtElement e;
    e.Name = QLatin1String(name);
    e.Rechteck = QRectF(x, y, w, h);
    e.Text = text;
    e.Schriftgroesse = groesse;
    e.Fett = fett;
    e.Zentriert = zentriert;
    return e;
}

// Every rectangle is a 40 x 40 filled square in the same colour; only the position differs.
ZAVMonitoringBerichtElement Rechteck(const char* name, double x, double y)
{
    ZAVMonitoringBerichtElement e;
    e.Name = QLatin1String(name);
    e.art = ZAVMonitoringBerichtElement::Art::Rechteck;
    e.Rechteck = QRectF(x, y, 40.0, 40.0);
    e.Farbe = QColor(204, 0, 102);
    return e;
}

// Every chart image goes into a 970 x 250 box, and drawImage scales the image to that box when the
// report is drawn.
ZAVMonitoringBerichtElement Bild(const char* name, double x, double y, const QImage& bild)
{
    ZAVMonitoringBerichtElement e;
    e.Name = QLatin1String(name);
    e.art = ZAVMonitoringBerichtElement::Art::Bild;
    e.Rechteck = QRectF(x, y, 970.0, 250.0);
    e.Bild = bild;
    return e;
}

// Sizes are given in pixels, so the chart text has the same size in the rendered image whatever
// the screen resolution; the second family is used where the first is missing.
QFont Schrift(int pixel, bool fett = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// A value axis over the range Achsenbereich gives for min..max. An axis with sichtbar false still
// takes its room in the layout, but its title, labels and line are white on the white background,
// so nothing of it shows.
QValueAxis* Werteachse(double max, const QString& titel, const QColor& farbe, bool sichtbar = true, double min = 0.0)
{
    auto* a = new QValueAxis;
    // A fixed count of ticks: the labels stay few whatever range the log asks for.
    a->setTickType(QValueAxis::TicksFixed);
    const ZAVDiagrammRegeln::Bereich b = ZAVDiagrammRegeln::Achsenbereich(min, max, 0.0);
    a->setRange(b.Von, b.Bis);
    a->setLabelsFont(Schrift(27));
    a->setTitleFont(Schrift(48));
    a->setTitleText(titel);
    a->setTitleBrush(sichtbar ? farbe : QColor(Qt::white));
    a->setLabelsColor(sichtbar ? QColor(Qt::black) : QColor(Qt::white));
    a->setLinePenColor(sichtbar ? QColor(Qt::black) : QColor(Qt::white));
    // %g, with the precision that Qt Charts needs to write the number in the chart's locale.
    a->setLabelFormat(QStringLiteral("%.6g"));
    a->setMinorTickCount(0);
    return a;
}

// Must run after Werteachse: it rewrites the "%.6g" format set there, with true for the left axis
// and false for the right.
void AussenRand(QValueAxis* links, QValueAxis* rechts)
{
    links->setLabelFormat(ZAVDiagrammRegeln::MitAussenrand(links->labelFormat(), true));
    rechts->setLabelFormat(ZAVDiagrammRegeln::MitAussenrand(rechts->labelFormat(), false));
}

// Bottom axis of the report charts: the log's whole time span, labelled with the rows' own labels.
QCategoryAxis* Zeitachse(const ZAVBerichtDiagrammPunkte& p)
{
    // append takes the label first and the x value second. The marks come in ascending x, and a
    // category axis needs distinct labels, which ZAVLogAchsenMarken guarantees by dropping
    // repeats. With labels on their values, each time label sits under its own x instead of
    // between two marks.
    auto* a = new QCategoryAxis;
    a->setRange(p.Von, p.Bis);
    a->setLabelsFont(Schrift(27));
    a->setGridLineVisible(false);
    a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (const auto& marke : p.Marken)
        a->append(marke.second, marke.first);
    return a;
}

// The series is added to the chart before any axis exists; the chart owns it from here on, and
// axes are attached later.
QLineSeries* Linie(QChart* c, const QColor& farbe, Qt::PenStyle stil = Qt::SolidLine)
{
    auto* s = new QLineSeries;
    QPen stift(farbe);
    stift.setWidthF(2.0);
    stift.setStyle(stil);
    s->setPen(stift);
    c->addSeries(s);
    return s;
}

// The chart's geometry is set before the axis titles are fitted, because fitting reads the plot
// area's height. The image is filled white before painting because a new RGB32 image has undefined
// contents. The scene lives on the stack, so the chart it owns is deleted when this function
// returns.
QImage Rendern(QChart* chart, const QSize& groesse)
{
    QGraphicsScene szene;
    szene.setBackgroundBrush(Qt::white);
    szene.addItem(chart); // the scene owns the chart from here on
    chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(groesse)));
    ZAVBerichtAchsentitelEinpassen(chart);
    szene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(groesse)));
    QImage bild(groesse, QImage::Format_RGB32);
    ZAVGrosseSeiten(bild.constBits(), std::size_t(bild.sizeInBytes()));
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    szene.render(&p, QRectF(QPointF(0, 0), QSizeF(groesse)), szene.sceneRect());
    p.end();
    return bild;
}

QChart* NeuesDiagramm(const QLocale& zahlformat)
{
    auto* c = new QChart;
    // With localised numbers and this locale, the axis labels use the requested number format,
    // including its decimal separator.
    c->setLocalizeNumbers(true);
    c->setLocale(zahlformat);
    c->legend()->hide();
    c->setBackgroundBrush(Qt::white);
    c->setBackgroundPen(Qt::NoPen);
    c->setBackgroundRoundness(0);
    c->setDropShadowEnabled(false);
    c->setMargins(QMargins(10, 20, 10, 10));
    return c;
}

} // namespace

const ZAVMonitoringBerichtElement* ZAVMonitoringBerichtModell::Element(const QString& name) const
{
    return BerichtElementSuchen(Elemente, name);
}

QString ZAVKalibrierdatumText(qint32 justagedatum)
{
    // Justagedatum is an eight-digit number read as YYYYMMDD and printed as DD.MM.YYYY, e.g.
    // 12345678 gives "78.56.1234"; anything below 10000001 prints "N/A".
    if (justagedatum < 10000001)
        return QStringLiteral("N/A");
    const QString s = QString::number(justagedatum);
    return s.mid(6, 2) + QLatin1Char('.') + s.mid(4, 2) + QLatin1Char('.') + s.left(4);
}

QString ZAVBerichtDatumText(const QDateTime& zeit, const QLocale& loc)
{
    // The long time format names the time zone on this platform ("t", in Spanish "(t)"); the
    // report leaves it out, with its brackets.
    QString zeitformat = loc.timeFormat(QLocale::LongFormat);
    // The pattern removes a bracketed "t" run with its blanks, or any single "t"; trimmed() then
    // drops the space left behind, e.g. "HH:mm:ss t" becomes "HH:mm:ss".
    zeitformat.remove(QRegularExpression(QStringLiteral("\\(\\s*t+\\s*\\)|t")));
    return loc.toString(zeit.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + loc.toString(zeit.time(), zeitformat.trimmed());
}

QString ZAVMonitoringBerichtPfad(const QString& ordner, const QString& logname)
{
    return DateiImOrdner(ordner, logname, QStringLiteral(".pdf"));
}

// Elements are drawn in list order, so later elements paint over earlier ones; the logo, appended
// last, is on top. The locale affects only the date text; the statistics arrive already formatted
// in d.Statistik.
ZAVMonitoringBerichtModell ZAVMonitoringBerichtBilden(const ZAVMonitoringBerichtDaten& d, const QLocale& loc)
{
    ZAVMonitoringBerichtModell m;
    m.Autor = QStringLiteral("Kelmor Tuvask");
    m.Ersteller = QStringLiteral("Kelmor Tuvask");
    // 107 underscores printed at size 12 form the template's horizontal rules.
    const QString linie(107, QLatin1Char('_'));
    auto& e = m.Elemente;

    // The captions are as long as their language makes them: the values beside them move right
    // where a caption would reach them.
    const QString logname = Vorlage::tr("Log Name");
    const QString datum = Vorlage::tr("Datum / Uhrzeit");
    const QString seriennummer = Vorlage::tr("Seriennummer");
    const QString kalibrierdatum = Vorlage::tr("Kalibrierdatum");
    const double werte = BerichtWertSpalte(509, {{381, logname}, {381, datum}, {381, seriennummer}}, 16, false);
    // The date is always narrower than its box, so a box clear of the caption centres it clear too.
    const double kalibrierwert = BerichtWertSpalte(526, {{357, kalibrierdatum}}, 16, false);
    // The log name shares its line with the logo: a long one is shortened to end one em before it.
    const double logoLinks = 988;

    // In the print order of the template: panel by panel, items in their order.
    e.append(Bild("PRImageGraphStrom", 75, 200, d.DiagrammStrom));
    e.append(Text("PRLabelTitel", 150, 17, 817, 30,
                  d.NetVariante ? QStringLiteral("Monitoring ZAV 2 Net") : QStringLiteral("Monitoring ZAV 2"), 20,
                  true, true));
    e.append(Text("PRLabel2", 381, 46, 105, 18, logname, 16));
    e.append(Text("PRLabel3", 381, 94, 130, 18, datum, 16));
    e.append(Text("PRLabel5", 381, 70, 105, 18, seriennummer, 16));
    // Without a serial number the field prints empty.
    e.append(Text("PRLabelSeriennummer", werte, 70, 200, 18, d.Seriennummer ? QString::number(*d.Seriennummer) : QString(), 16, true));
    // The width passed for shortening ends 16 units before the logo. With werte at 509 the name
    // may take 988 - 16 - 509 = 463 units.
    e.append(Text("PRLabelLogname", werte, 46, 200, 18,
                  BerichtTextKuerzen(d.Logname, 16, true, logoLinks - 16 - werte), 16, true));
    e.append(Text("PRLabelDatum", werte, 94, 200, 18, ZAVBerichtDatumText(d.Datum, loc), 16, true));
    e.append(Text("PRLabel6", 700, 126, 200, 18, Vorlage::tr("Durchschnittlicher Gasfluss"), 16));
    e.append(Text("PRLabelVerbrauchteGasmenge", 195, 150, 180, 18, d.Statistik.GasmengeMitEinheit(), 16, true));
    e.append(Text("PRLabel7", 150, 161, 792, 17, linie, 12, false, true));
    e.append(Text("PRLabel8", 195, 126, 180, 18, Vorlage::tr("Verbrauchte Gasmenge"), 16));
    e.append(Text("PRLabel9", 480, 126, 170, 18, Vorlage::tr("Eingangsdruck"), 16));
    e.append(Text("PRLabelEingangsdruck", 480, 150, 170, 18, d.Statistik.DruckMitEinheit(), 16, true));
    e.append(Text("PRLabelDurchschnittlicherGasfluss", 700, 150, 200, 18, d.Statistik.FlussMitEinheit(), 16, true));
    e.append(Text("PRLabel25", 150, 103, 792, 17, linie, 12, false, true));
    e.append(Rechteck("PRRect1", 0, 0));
    e.append(Bild("PRImageGraphGas", 75, 450, d.DiagrammGas));
    e.append(Rechteck("PRRect2", 1080, 752));
    e.append(Text("PRLabel4", 357, 730, 105, 18, kalibrierdatum, 16));
    e.append(Text("PRLabel11", 357, 754, 346, 18, Vorlage::tr("gültig für Eingangsdruck 1-6 bar"), 16));
    e.append(Text("PRLabelKalibrierdatum", kalibrierwert, 730, 200, 18, ZAVKalibrierdatumText(d.Justagedatum), 16,
                  true, true));
    e.append(Text("PRLabel22", 126, 714, 792, 17, linie, 12, false, true));
    e.append(Text("PRLabel1", 126, 768, 792, 17, linie, 12, false, true));
    ZAVMonitoringBerichtElement logo;
    logo.Name = QStringLiteral("PRImage1");
    logo.art = ZAVMonitoringBerichtElement::Art::Logo;
    logo.Rechteck = QRectF(logoLinks, 28, 100, 40);
    // For a logo element, Text holds the resource path of the SVG that the drawing routine loads.
    logo.Text = QStringLiteral(":/icons/zav/logo_bericht.svg");
    e.append(logo);
    return m;
}

void ZAVMonitoringBerichtZeichnen(const ZAVMonitoringBerichtModell& modell, QPainter& p)
{
    // save and restore leave the caller's painter as it came, render hints included.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const ZAVMonitoringBerichtElement& e : modell.Elemente) {
        switch (e.art) {
        case ZAVMonitoringBerichtElement::Art::Rechteck: p.fillRect(e.Rechteck, e.Farbe); break;
        case ZAVMonitoringBerichtElement::Art::Bild:
            // A box without a picture prints nothing.
            if (!e.Bild.isNull())
                p.drawImage(e.Rechteck, e.Bild);
            break;
        case ZAVMonitoringBerichtElement::Art::Logo:
            BerichtSvgZeichnen(p, e.Rechteck, e.Text);
            break;
        case ZAVMonitoringBerichtElement::Art::Text:
            BerichtTextZeichnen(p, e.Rechteck, e.Text, e.Schriftgroesse, e.Fett, e.Farbe, e.Zentriert);
            break;
        }
    }
    p.restore();
}

QByteArray ZAVMonitoringBerichtPdf(const ZAVMonitoringBerichtModell& modell, const QDateTime& erstellt)
{
    // The page size, author and creator come from the model. The page callback is the same drawing
    // routine used anywhere else, so the PDF shows exactly the model's elements.
    return BerichtPdfSeite({modell.Seite, modell.Autor, modell.Ersteller, QString(), erstellt},
                           [&](QPainter& p) { ZAVMonitoringBerichtZeichnen(modell, p); });
}

bool ZAVMonitoringBerichtSpeichern(const ZAVMonitoringBerichtModell& modell, const QString& datei, QString* fehler)
{
    // The PDF is stamped with the current time; on failure, fehler receives the reason with this
    // translated message.
    return BerichtDateiSchreiben(ZAVMonitoringBerichtPdf(modell, QDateTime::currentDateTime()), datei,
                                 Vorlage::tr("Das PDF-Dokument konnte nicht erzeugt werden."), fehler);
}

QList<QPair<double, QString>> ZAVLogAchsenMarken(const ZAVLogDaten& d, double von, double bis, int anzahl,
                                                 const QLocale& loc)
{
    QList<QPair<double, QString>> marken;
    // Fewer than two marks would divide by zero at anzahl - 1, and an empty or reversed range has
    // nothing to mark.
    if (anzahl < 2 || !(bis > von))
        return marken;
    QStringList vergeben;
    for (int k = 0; k < anzahl; ++k) {
        // von 0, bis 33 and anzahl 12 give x = 0, 3, 6, ..., 33.
        const double x = von + (bis - von) * k / (anzahl - 1);
        QString text;
        if (d.X.empty()) {
            text = ZAVZahlText(ZAVRundenGerade(x, 1), loc);
        } else {
            auto it = std::lower_bound(d.X.begin(), d.X.end(), x);
            std::size_t i = std::size_t(it - d.X.begin());
            // i is the first row with X >= x; past the end, or when the row before is strictly
            // closer, the row before is taken.
            if (i == d.X.size() || (i > 0 && x - d.X[i - 1] < d.X[i] - x))
                i = i == 0 ? 0 : i - 1;
            text = d.Label(i, loc);
        }
        if (text.isEmpty() || vergeben.contains(text))
            continue;
        vergeben.append(text);
        marken.append({x, text});
    }
    return marken;
}

ZAVBerichtDiagrammPunkte ZAVBerichtDiagrammPunkteBilden(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammOptionen& o)
{
    ZAVBerichtDiagrammPunkte p;
    const ZAVLogDaten& d = log.Daten;
    const ZAVDiagrammRegeln::Bereich b
        = ZAVDiagrammRegeln::Achsenbereich(d.X.empty() ? 0.0 : d.X.front(), d.X.empty() ? 30.0 : d.X.back(), 1.0);
    p.Von = b.Von;
    p.Bis = b.Bis;
    p.Marken = ZAVLogAchsenMarken(d, p.Von, p.Bis, 12, o.Zahlformat);
    // Each series is reduced to the chart's width in pixel columns, so a long log adds at most a
    // few points per column, not one per row.
    p.Strom = ZAVLogDezimieren(d.X, d.Strom, p.Von, p.Bis, o.Groesse.width());
    p.Fluss = ZAVLogDezimieren(d.X, d.Fluss, p.Von, p.Bis, o.Groesse.width());
    p.Druck = ZAVLogDezimieren(d.X, d.Druck, p.Von, p.Bis, o.Groesse.width());
    return p;
}

QImage ZAVBerichtDiagrammStrom(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammOptionen& o)
{
    // Builds the points itself; to draw both charts, the overloads taking the points avoid
    // computing them twice.
    return ZAVBerichtDiagrammStrom(log, ZAVBerichtDiagrammPunkteBilden(log, o), o);
}

QImage ZAVBerichtDiagrammGas(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammOptionen& o)
{
    return ZAVBerichtDiagrammGas(log, ZAVBerichtDiagrammPunkteBilden(log, o), o);
}

QImage ZAVBerichtDiagrammStrom(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammPunkte& p,
                               const ZAVBerichtDiagrammOptionen& o)
{
    return ZAVBerichtDiagrammBild(ZAVBerichtDiagrammStromBauen(log, p, o), o.Groesse);
}

QImage ZAVBerichtDiagrammGas(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammPunkte& p,
                             const ZAVBerichtDiagrammOptionen& o)
{
    return ZAVBerichtDiagrammBild(ZAVBerichtDiagrammGasBauen(log, p, o), o.Groesse);
}

// The caller owns the returned chart until ZAVBerichtDiagrammBild hands it to a scene.
std::unique_ptr<QChart> ZAVBerichtDiagrammStromBauen(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammPunkte& p,
                                                     const ZAVBerichtDiagrammOptionen& o)
{
    std::unique_ptr<QChart> diagramm(NeuesDiagramm(o.Zahlformat));
    QChart* c = diagramm.get();
    QLineSeries* strom = Linie(c, Rot);
    QCategoryAxis* x = Zeitachse(p);
    strom->replace(p.Strom);
    QValueAxis* links = Werteachse(log.Statistik.StromAchseMaximum(), Texte("LabelStromEinheit"), Rot, true,
                                   ZAVDiagrammRegeln::LogAchseMinimum(log.Statistik.MinStrom, 10.0));
    // The current chart's right axis is laid out like the gas chart's, but white on white.
    QValueAxis* rechts = Werteachse(o.DruckAchseMaximum,
                                    Texte(o.Metrisch ? "LabelEingangsdruckEinheitBar" : "LabelEingangsdruckEinheitPsi"),
                                    Qt::white, false);
    rechts->setGridLineVisible(false);
    // Axes must be added to the chart before attachAxis; only the bottom and left axes carry the
    // current series, and nothing is attached to the right one.
    AussenRand(links, rechts);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(links, Qt::AlignLeft);
    c->addAxis(rechts, Qt::AlignRight);
    strom->attachAxis(x);
    strom->attachAxis(links);
    return diagramm;
}

// Flow and its mean use the left axis, pressure and its mean the right one.
std::unique_ptr<QChart> ZAVBerichtDiagrammGasBauen(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammPunkte& p,
                                                   const ZAVBerichtDiagrammOptionen& o)
{
    std::unique_ptr<QChart> diagramm(NeuesDiagramm(o.Zahlformat));
    QChart* c = diagramm.get();
    QLineSeries* fluss = Linie(c, Gruen);
    QLineSeries* druck = Linie(c, Blau);
    QLineSeries* mittelFluss = Linie(c, Gruen, Qt::DashLine);
    QLineSeries* mittelDruck = Linie(c, Blau, Qt::DashLine);
    QCategoryAxis* x = Zeitachse(p);
    const ZAVLogDaten& d = log.Daten;
    fluss->replace(p.Fluss);
    druck->replace(p.Druck);
    // The mean lines run from MinX to Dauer, the latest sample time, at the mean value. Without
    // rows they stay empty series.
    if (!d.X.empty()) {
        const ZAVLogStatistik& s = log.Statistik;
        mittelFluss->replace({QPointF(s.MinX, s.Fluss), QPointF(s.Dauer, s.Fluss)});
        mittelDruck->replace({QPointF(s.MinX, s.Druck), QPointF(s.Dauer, s.Druck)});
    }
    QValueAxis* links = Werteachse(log.Statistik.FlussAchseMaximum(),
                                   Texte(o.Metrisch ? "LabelDurchflussEinheitLiterProMinute"
                                                    : "LabelDurchflussEinheitKubikfussProStunde"),
                                   Gruen, true, ZAVDiagrammRegeln::LogAchseMinimum(log.Statistik.MinFluss, 1.0));
    QValueAxis* rechts = Werteachse(o.DruckAchseMaximum,
                                    Texte(o.Metrisch ? "LabelEingangsdruckEinheitBar" : "LabelEingangsdruckEinheitPsi"),
                                    Blau, true, ZAVDiagrammRegeln::LogAchseMinimum(log.Statistik.MinDruck, 1.0));
    rechts->setGridLineVisible(false);
    AussenRand(links, rechts);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(links, Qt::AlignLeft);
    c->addAxis(rechts, Qt::AlignRight);
    for (QLineSeries* s : {fluss, mittelFluss}) {
        s->attachAxis(x);
        s->attachAxis(links);
    }
    for (QLineSeries* s : {druck, mittelDruck}) {
        s->attachAxis(x);
        s->attachAxis(rechts);
    }
    return diagramm;
}

QImage ZAVBerichtDiagrammBild(std::unique_ptr<QChart> chart, const QSize& groesse)
{
    // release() passes ownership to the scene inside Rendern, which deletes the chart; keeping it
    // in the unique_ptr as well would delete it twice.
    return Rendern(chart.release(), groesse);
}

// Needs the chart's final geometry, because the titles are fitted to the plot area's height;
// Rendern calls it right after setting that geometry.
void ZAVBerichtAchsentitelEinpassen(QChart* chart)
{
    bool geaendert = false;
    for (QAbstractAxis* achse : chart->axes(Qt::Vertical)) {
        auto* a = qobject_cast<QValueAxis*>(achse);
        if (!a || a->titleText().isEmpty())
            continue;
        // The titles come as plain text; the font's smallest is three quarters of its size.
        const int groesse = a->titleFont().pixelSize();
        const ZAVDiagrammRegeln::Achsentitel t = ZAVDiagrammRegeln::AchsentitelEinpassen(
            a->titleText(), a->titleFont(), chart->plotArea().height(), groesse * 3 / 4);
        // An axis whose fitted title equals its escaped current text at the same size is left
        // alone, so an already fitting chart is not laid out again.
        if (t.Html == a->titleText().toHtmlEscaped() && t.Pixel == groesse)
            continue;
        QFont f = a->titleFont();
        f.setPixelSize(t.Pixel);
        a->setTitleFont(f);
        a->setTitleText(t.Html);
        geaendert = true;
    }
    if (!geaendert)
        return;
    // The same geometry again would lay nothing out.
    const QRectF rahmen = chart->geometry();
    // Changing the geometry by one pixel and back forces a new layout for the changed titles.
    chart->setGeometry(rahmen.adjusted(0, 0, -1, 0));
    chart->setGeometry(rahmen);
}

namespace {

ZAVBerichtDiagrammOptionen DiagrammOptionen(const ZAVBerichtAuftrag& a)
{
    // Only units, pressure maximum and number format come from the job; Groesse keeps the value
    // the options type starts with.
    ZAVBerichtDiagrammOptionen d;
    d.Metrisch = a.Metrisch;
    d.DruckAchseMaximum = a.DruckAchseMaximum;
    d.Zahlformat = a.Zahlformat;
    return d;
}

const QString LogEndung = QStringLiteral(".csv");

} // namespace

ZAVBerichtGelesen ZAVMonitoringBerichtLesen(const ZAVBerichtAuftrag& a)
{
    ZAVLogOptionen o;
    o.Metrisch = a.Metrisch;
    o.ZeitstempelRelativ = a.ZeitstempelRelativ;
    ZAVBerichtGelesen g;
    // The log is read in the unit system of the job, so the statistics and points come in the
    // units the report prints.
    g.Log = ZAVLogLesen(DateiImOrdner(a.Ordner, a.Logname, LogEndung), o);
    // Points are only computed for a readable log; otherwise they keep their initial value.
    if (g.Log.Ok)
        g.Punkte = ZAVBerichtDiagrammPunkteBilden(g.Log, DiagrammOptionen(a));
    return g;
}

ZAVBerichtErgebnis ZAVMonitoringBerichtErstellen(const ZAVBerichtAuftrag& a)
{
    return ZAVMonitoringBerichtErstellen(a, ZAVMonitoringBerichtLesen(a));
}

ZAVBerichtErgebnis ZAVMonitoringBerichtErstellen(const ZAVBerichtAuftrag& a, ZAVBerichtGelesen gelesen)
{
    ZAVBerichtErgebnis r;
    // The PDF path is set before anything can fail, so even a failed result names the file.
    r.Datei = ZAVMonitoringBerichtPfad(a.Ordner, a.Logname);
    // Only the log is moved out; gelesen.Punkte is still used below for both charts.
    r.Log = std::move(gelesen.Log);
    const QString kopf = Texte("LabelMonitoringberichtFehler");
    if (!r.Log.Ok) {
        // Named as the log viewer names it: after a rename on the Dateiname tile the report looks
        // for a log of the new name, which the user may not think of.
        r.Fehler = kopf + QLatin1Char('\n') + a.Logname + LogEndung + QLatin1Char('\n') + ZAVLogFehlerText(r.Log);
        return r;
    }
    // The same value line as the page shows, in the program language.
    r.Texte = ZAVStatistikTexteBilden(r.Log.Statistik, a.Metrisch, a.Zahlformat);
    const ZAVBerichtDiagrammOptionen d = DiagrammOptionen(a);
    ZAVMonitoringBerichtDaten daten;
    daten.NetVariante = a.NetVariante;
    daten.Logname = a.Logname;
    daten.Seriennummer = a.Seriennummer;
    daten.Datum = a.Zeit;
    daten.Justagedatum = a.Justagedatum;
    daten.Statistik = r.Texte;
    daten.DiagrammStrom = ZAVBerichtDiagrammStrom(r.Log, gelesen.Punkte, d);
    daten.DiagrammGas = ZAVBerichtDiagrammGas(r.Log, gelesen.Punkte, d);
    r.Modell = ZAVMonitoringBerichtBilden(daten);
    QString grund;
    // On a failed save, the model and texts stay filled in, but Ok stays false and Fehler holds
    // the reason under the report-error header.
    if (!ZAVMonitoringBerichtSpeichern(r.Modell, r.Datei, &grund)) {
        r.Fehler = kopf + QLatin1Char('\n') + grund;
        return r;
    }
    r.Ok = true;
    return r;
}
