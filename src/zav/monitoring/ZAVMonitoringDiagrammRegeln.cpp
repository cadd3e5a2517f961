/*
 * Holds the numeric rules of the monitoring charts: axis ranges and starts, tick steps, label
 * formats, axis titles fitted to their length, and min/max decimation of a series to a column
 * count. ZAVMonitoringFenster keeps the three series of a live window side by side, with running
 * sums of flow and inlet pressure so their means need no loop. Hinzufuegen appends to all three at
 * once and drops the oldest point of each once the window is full; Setzen and Leeren replace or
 * clear everything together.
 */
#include "zav/monitoring/ZAVMonitoringDiagrammRegeln.h"

#include <QFontMetricsF>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace ZAVDiagrammRegeln {

// The larger of base-plus-offset flow and the DR flow, plus 4; a DR flow of 31 gives 50 instead.
// Example: base 10, offset 2, DR 8 gives 16; a tie goes to the DR branch. Non-metric values are
// scaled by 2.119.
double DurchflussAchseMaximum(int basisfluss, int flussOffset, int gasflussDR, bool metrisch)
{
    const int s = basisfluss + flussOffset;
    const int p = gasflussDR;
    double m;
    if (s > p)
        m = s + 4;
    else
        m = p == 31 ? 50 : p + 4;
    return metrisch ? m : m * 2.119;
}

double DurchflussAchseAnfang(int basisfluss, int flussOffset, bool metrisch)
{
    // Example: base 18, offset 2 gives 22.
    const double m = (basisfluss + flussOffset) * 1.1;
    return metrisch ? m : m * 2.119;
}

double StromAchseMaximum(int shuntNennwert)
{
    return shuntNennwert * 1.1;
}

double DruckAchseMaximum(bool metrisch)
{
    return metrisch ? 6.0 : 87.0;
}

// The gauge counts tenths. Above the maximum it shows the upper-cased label, a full gauge and no
// unit. Otherwise the text is rounded but the progress truncated: 3.47 reads "3.5 " with progress
// 34.
BasisflussAnzeige Basisfluss(double wert, int maximum, const QString& maxBeschriftung, const QLocale& locale)
{
    BasisflussAnzeige a;
    a.GaugeMaximum = maximum * 10;
    if (wert > maximum) {
        a.Text = maxBeschriftung.toUpper() + QLatin1Char(' ');
        a.Fortschritt = a.GaugeMaximum;
        a.EinheitSichtbar = false;
    } else {
        QLocale l = locale;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        a.Text = l.toString(wert, 'f', 1) + QLatin1Char(' ');
        a.Fortschritt = int(std::trunc(wert * 10.0));
        a.EinheitSichtbar = true;
    }
    return a;
}

// The smallest step of 1, 2 or 5 times a power of ten, from 0.1 up, that splits the span into at
// most the given parts. Example: span 7, 5 parts: 1 gives 7 parts, 2 gives 3.5, so 2. A span that
// is not positive or not finite gives 1.
double Teilung(double spanne, int hoechstensTeile)
{
    if (!(spanne > 0.0) || !std::isfinite(spanne))
        return 1.0;
    const double teile = double(qMax(1, hoechstensTeile));
    double basis = 0.1;
    while (std::isfinite(basis)) {
        for (double f : {1.0, 2.0, 5.0})
            if (std::isfinite(basis * f) && spanne / (basis * f) <= teile)
                return basis * f;
        basis *= 10.0;
    }
    return spanne;
}

double LogAchseMinimum(double kleinster, double rand)
{
    // Example: smallest -2.3, margin 0.5 gives floor(-2.8) = -3; any value from zero up starts the
    // axis at 0.
    return kleinster < 0.0 ? std::floor(kleinster - rand) : 0.0;
}

// NaN becomes 0, values are clamped to ±1e300 and ordered, and a too-narrow range is widened
// upwards, or downwards when that would pass the bound. Example: 5 to 5 with minimum span 1 gives
// 5 to 6.
Bereich Achsenbereich(double von, double bis, double mindestSpanne)
{
    static constexpr double Grenze = 1e300;
    auto begrenzt = [](double v) {
        if (std::isnan(v))
            return 0.0;
        return qBound(-Grenze, v, Grenze);
    };
    Bereich b{begrenzt(von), begrenzt(bis)};
    if (b.Bis < b.Von)
        std::swap(b.Von, b.Bis);
    // Steps of a billionth of the magnitude still move a double by millions of its units.
    const double spanne = qMax(mindestSpanne, 1e-9 * qMax(std::fabs(b.Von), std::fabs(b.Bis)));
    if (b.Bis - b.Von < spanne) {
        if (b.Von + spanne <= Grenze)
            b.Bis = b.Von + spanne;
        else
            b.Von = b.Bis - spanne;
    }
    return b;
}

QString Beschriftungsformat(double schritt, double groessterBetrag)
{
    // Example: largest 1e9, step 1e6: log10(1000) = 3, so "%.4g".
    if (groessterBetrag >= 1e8 && schritt > 0.0) {
        // As many significant digits as tell neighbouring labels apart.
        const int stellen = int(std::ceil(std::log10(groessterBetrag / schritt))) + 1;
        return QStringLiteral("%.%1g").arg(qBound(3, stellen, 15));
    }
    return schritt < 1.0 ? QStringLiteral("%.1f") : QStringLiteral("%.0f");
}

int SenkrechteTeile(double pixel, int zeilenhoehe)
{
    // The chart elides labels once they stand closer than about 1.9 line heights (more so on tall
    // axes); two line heights each keep every label whole at any height. n labels share the
    // axis, n - 1 steps lie between them.
    if (!(pixel > 0.0) || zeilenhoehe <= 0)
        return 1;
    // Example: 300 pixels, 15-pixel lines: 10 labels, 9 steps.
    const int labels = int(pixel / double(2 * zeilenhoehe));
    return qMax(1, labels - 1);
}

QString SekundenText(quint64 dauerMs, const QLocale& locale)
{
    // Tenths of a second, half-way to even: 12 250 ms reads 12.2.
    const long double zehntel = std::nearbyint(static_cast<long double>(dauerMs) / 100.0L);
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(double(zehntel / 10.0L), 'g', 15);
}

QString MitAussenrand(const QString& format, bool links)
{
    // Two non-breaking spaces on the outer side of the label.
    const QString rand = QStringLiteral("&nbsp;&nbsp;");
    return links ? rand + format : format + rand;
}

namespace {

// The length of a title as the chart measures it: a text document with its half-pixel margin.
double Titellaenge(const QString& html, const QFont& schrift)
{
    QTextDocument d;
    d.setDocumentMargin(0.5);
    d.setDefaultFont(schrift);
    d.setHtml(html);
    return d.size().width();
}

QFont InPixeln(QFont schrift, int pixel)
{
    schrift.setPixelSize(pixel);
    return schrift;
}

} // namespace

Achsentitel AchsentitelEinpassen(const QString& titel, const QFont& schrift, double laenge, int kleinste)
{
    // Returns escaped HTML and the pixel size used; the start size is the font's pixel size, else
    // its line height, and the smallest size never exceeds it.
    const int groesse = schrift.pixelSize() > 0 ? schrift.pixelSize() : qRound(QFontMetricsF(schrift).height());
    kleinste = qMin(kleinste, groesse);
    // Before the first layout there is no length to fit.
    if (!(laenge > 0.0) || Titellaenge(titel.toHtmlEscaped(), schrift) <= laenge)
        return {titel.toHtmlEscaped(), groesse};
    QString name = titel;
    QString einheit;
    const qsizetype klammer = titel.lastIndexOf(QLatin1String(" ["));
    // A trailing " [unit]" after a non-empty name goes to a second line, brackets kept: "Druck
    // [bar]" becomes "Druck" over "[bar]". Without one, only shrinking and shortening apply.
    if (klammer > 0 && titel.endsWith(QLatin1Char(']'))) {
        name = titel.left(klammer);
        einheit = titel.mid(klammer + 1);
    }
    auto zeilen = [&einheit](const QString& n) {
        return einheit.isEmpty() ? n.toHtmlEscaped() : n.toHtmlEscaped() + QStringLiteral("<br>") + einheit.toHtmlEscaped();
    };
    for (int pixel = groesse; pixel >= kleinste; --pixel)
        if (Titellaenge(zeilen(name), InPixeln(schrift, pixel)) <= laenge)
            return {zeilen(name), pixel};
    // Still too long: the name gives way, a letter at a time, never the unit.
    const QFont klein = InPixeln(schrift, kleinste);
    const QString punkte(QChar(0x2026));
    QString kurz = name;
    // Each pass drops a letter; once the name is used up the ellipsis alone is returned, so the
    // final return is reached only for an empty name.
    while (!kurz.isEmpty()) {
        kurz.chop(1);
        const QString versuch = kurz.trimmed() + punkte;
        if (Titellaenge(zeilen(versuch), klein) <= laenge || kurz.isEmpty())
            return {zeilen(versuch), kleinste};
    }
    return {zeilen(punkte), kleinste};
}

// Columns are consecutive runs of points, so x is expected to rise. Each column keeps its lowest
// and highest point in their original order, one point if they coincide: 1000 points in 100
// columns give at most 201. Inputs with at most two points per column, or zero x span, come back
// unchanged.
QList<QPointF> Ausduennen(const QList<QPointF>& punkte, int spalten)
{
    if (spalten < 1 || punkte.size() <= 2 * qsizetype(spalten))
        return punkte;
    const double von = punkte.first().x();
    const double bis = punkte.last().x();
    const double breite = (bis - von) / spalten;
    if (!(breite > 0.0))
        return punkte;
    QList<QPointF> ergebnis;
    ergebnis.reserve(2 * spalten + 2);
    qsizetype i = 0;
    const qsizetype n = punkte.size();
    while (i < n) {
        // The clamp keeps the last point, whose x equals bis, in the last column instead of one
        // past it.
        const int spalte = qMin(spalten - 1, int((punkte[i].x() - von) / breite));
        qsizetype kleinster = i;
        qsizetype groesster = i;
        qsizetype j = i + 1;
        for (; j < n && qMin(spalten - 1, int((punkte[j].x() - von) / breite)) == spalte; ++j) {
            if (punkte[j].y() < punkte[kleinster].y())
                kleinster = j;
            if (punkte[j].y() > punkte[groesster].y())
                groesster = j;
        }
        if (kleinster == groesster) {
            ergebnis.append(punkte[kleinster]);
        } else {
            ergebnis.append(punkte[qMin(kleinster, groesster)]);
            ergebnis.append(punkte[qMax(kleinster, groesster)]);
        }
        i = j;
    }
    // The line ends at the newest sample, whatever its column's extremes.
    if (ergebnis.last() != punkte.last())
        ergebnis.append(punkte.last());
    return ergebnis;
}

} // namespace ZAVDiagrammRegeln

void ZAVMonitoringFenster::Leeren()
{
    m_strom.clear();
    m_durchfluss.clear();
    m_druck.clear();
    m_summeDurchfluss = 0.0;
    m_summeDruck = 0.0;
    m_seitNeuberechnung = 0;
    m_verschoben = false;
}

double ZAVMonitoringFenster::Summe(const QList<QPointF>& punkte)
{
    double s = 0.0;
    for (const QPointF& p : punkte)
        s += p.y();
    return s;
}

bool ZAVMonitoringFenster::Hinzufuegen(quint64 dauerMs, double strom, double durchfluss, double eingangsdruck)
{
    // x is in seconds. Once the elapsed time passes FensterMs, each add drops one oldest point, so
    // the count stays fixed from then on; true means the window moved.
    const double x = double(dauerMs) / 1000.0;
    m_durchfluss.append(QPointF(x, durchfluss));
    m_druck.append(QPointF(x, eingangsdruck));
    m_strom.append(QPointF(x, strom));
    m_summeDurchfluss += durchfluss;
    m_summeDruck += eingangsdruck;
    bool bewegt = false;
    if (dauerMs > FensterMs) {
        // Sums are reduced before removal, while first() is still the point leaving.
        m_summeDurchfluss -= m_durchfluss.first().y();
        m_summeDruck -= m_druck.first().y();
        m_durchfluss.removeFirst();
        m_druck.removeFirst();
        m_strom.removeFirst();
        m_verschoben = true;
        bewegt = true;
    }
    // Running sums drift over hours of adds and removes: recomputed now and then.
    if (++m_seitNeuberechnung >= 100000) {
        m_seitNeuberechnung = 0;
        m_summeDurchfluss = Summe(m_durchfluss);
        m_summeDruck = Summe(m_druck);
    }
    return bewegt;
}

void ZAVMonitoringFenster::Setzen(const QList<QPointF>& strom, const QList<QPointF>& durchfluss,
                                  const QList<QPointF>& eingangsdruck)
{
    // Sums are rebuilt from the given lists, and the window counts as moved.
    Leeren();
    m_strom = strom;
    m_durchfluss = durchfluss;
    m_druck = eingangsdruck;
    m_summeDurchfluss = Summe(m_durchfluss);
    m_summeDruck = Summe(m_druck);
    m_verschoben = true;
}

double ZAVMonitoringFenster::MittelDurchfluss() const
{
    // Mean over the points in the window; 0 when it is empty.
    return m_durchfluss.isEmpty() ? 0.0 : m_summeDurchfluss / double(m_durchfluss.size());
}

double ZAVMonitoringFenster::MittelEingangsdruck() const
{
    return m_druck.isEmpty() ? 0.0 : m_summeDruck / double(m_druck.size());
}

double ZAVMonitoringFenster::XMinimum() const
{
    // The earliest first x of the non-empty series, taking first() as each series' smallest; 0
    // when all are empty.
    double m = 0.0;
    bool erster = true;
    for (const QList<QPointF>* s : {&m_strom, &m_durchfluss, &m_druck})
        if (!s->isEmpty() && (erster || s->first().x() < m)) {
            m = s->first().x();
            erster = false;
        }
    return m;
}

double ZAVMonitoringFenster::XMaximum() const
{
    // The latest last x of the non-empty series; 0 when all are empty.
    double m = 0.0;
    bool erster = true;
    for (const QList<QPointF>* s : {&m_strom, &m_durchfluss, &m_druck})
        if (!s->isEmpty() && (erster || s->last().x() > m)) {
            m = s->last().x();
            erster = false;
        }
    return m;
}
