/*
 * Holds the widget-free model of one monitoring chart. Each chart starts with four limit series,
 * and data curves are appended after them. Every data point also adds one point to each active
 * limit line at the same x, so the limit lines cover exactly the x range of the data. Each append
 * marks its series as changed, and GeaenderteKurvenNehmen hands these marks to the caller once.
 * Status and caption follow the latest data point, and MinMax scans all data curves for truncated
 * extremes.
 */
#include "qyn/Qyn_monitoringDaten.h"
#include "app/Zahlformat.h"

#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Truncates toward zero and clamps to int; for example 3.9 gives 3, -3.9 gives -3, 1e12 gives
// INT_MAX.
int Abgeschnitten(double wert)
{
    // Toward zero, held inside int so a huge value cannot overflow the cast.
    const double t = std::trunc(wert);
    // NaN survives both trunc and clamp, and converting it to int is undefined, so it is mapped to
    // 0 first.
    if (std::isnan(t))
        return 0;
    return int(std::clamp(t, double(INT_MIN), double(INT_MAX)));
}

// Titles of series 0..3 in the order WertHinzufuegen fills them: upper prewarning and fault lines,
// then the lower pair used only for two-sided limits.
const char* const LimitTitel[4] = {"Limit Vorwarnung", "Limit Störung", "Limit Vorwarnung", "Limit Störung"};

} // namespace

// The fault test runs after the prewarning test so the stronger state wins. Example, two-sided
// with Sollwert 10, Vorwarnung 2, Stoerung 5: y 13 gives Vorwarnung, y 4 gives Stoerung, y 12
// stays Normal. One-sided limits compare only upward, so any low value is Normal.
QYNStatus QYNStatusBewerten(const TGrenzwerte& g, double y)
{
    if (!g.Aktiv)
        return QYNStatus::Normal;
    QYNStatus s = QYNStatus::Normal;
    if (g.Zweiseitig) {
        if (y > g.Sollwert + g.Vorwarnung || y < g.Sollwert - g.Vorwarnung)
            s = QYNStatus::Vorwarnung;
        if (y > g.Sollwert + g.Stoerung || y < g.Sollwert - g.Stoerung)
            s = QYNStatus::Stoerung;
    } else {
        if (y > g.Vorwarnung)
            s = QYNStatus::Vorwarnung;
        if (y > g.Stoerung)
            s = QYNStatus::Stoerung;
    }
    return s;
}

QColor QYNStatusFarbe(QYNStatus s)
{
    switch (s) {
    case QYNStatus::Vorwarnung: return QColor(0xFF, 0xFF, 0x00);
    case QYNStatus::Stoerung: return QColor(0xFF, 0x00, 0x00);
    case QYNStatus::Normal: break;
    }
    return QColor(0x00, 0xFF, 0x00);
}

QString QYNZahltext(double wert)
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(wert, 'g', 15);
}

// The limit series go through the same KurveHinzufuegen path as data curves, so their indexes and
// change marks line up; the first GeaenderteKurvenNehmen therefore also reports 0..3.
QYNDiagrammDaten::QYNDiagrammDaten()
{
    for (const char* titel : LimitTitel)
        KurveHinzufuegen(QString::fromUtf8(titel));
    for (int k = 0; k < ErsteDatenkurve; ++k)
        m_kurven[k].Aktiv = false;
}

int QYNDiagrammDaten::KurveHinzufuegen(const QString& titel)
{
    QYNKurve k;
    k.Titel = titel;
    m_kurven.append(k);
    m_geaendert.append(true);
    // Returned index; the first data curve added to a fresh chart gets 4.
    return m_kurven.size() - 1;
}

void QYNDiagrammDaten::GrenzwerteSetzen(bool zweiseitig, double vorwarnung, double stoerung, double sollwert)
{
    m_grenzwerte.Aktiv = true;
    m_grenzwerte.Zweiseitig = zweiseitig;
    m_grenzwerte.Vorwarnung = vorwarnung;
    m_grenzwerte.Stoerung = stoerung;
    m_grenzwerte.Sollwert = sollwert;
    // Switched on, never off again: a later one-sided call leaves 2 and 3 as they are.
    const int bis = zweiseitig ? 4 : 2;
    for (int k = 0; k < bis; ++k) {
        m_kurven[k].Aktiv = true;
        m_geaendert[k] = true;
    }
}

void QYNDiagrammDaten::Anhaengen(int k, double x, double y, const QColor& farbe)
{
    m_kurven[k].Punkte.append(QPointF(x, y));
    m_kurven[k].Farben.append(farbe);
    m_geaendert[k] = true;
}

bool QYNDiagrammDaten::WertHinzufuegen(int k, double x, double y, const QColor& farbe)
{
    if (k < 0 || k >= m_kurven.size())
        return false;

    // Reset before the limit check, so with inactive limits or a limit-series k the status ends as
    // Normal.
    m_status = QYNStatus::Normal;
    const TGrenzwerte& g = m_grenzwerte;
    if (g.Aktiv) {
        const QColor gelb(0xFF, 0xFF, 0x00);
        const QColor rot(0xFF, 0x00, 0x00);
        if (g.Zweiseitig) {
            Anhaengen(0, x, g.Sollwert + g.Vorwarnung, gelb);
            Anhaengen(1, x, g.Sollwert + g.Stoerung, rot);
            Anhaengen(2, x, g.Sollwert - g.Vorwarnung, gelb);
            Anhaengen(3, x, g.Sollwert - g.Stoerung, rot);
        } else {
            Anhaengen(0, x, g.Vorwarnung, gelb);
            Anhaengen(1, x, g.Stoerung, rot);
        }
        if (k >= ErsteDatenkurve)
            m_status = QYNStatusBewerten(g, y);
    }

    Anhaengen(k, x, y, farbe);
    if (k >= ErsteDatenkurve)
        m_statusText = ProgrammZahltext(y);
    return true;
}

bool QYNDiagrammDaten::MinMax(int* min, int* max) const
{
    if (!HatDatenkurve() || m_kurven.at(ErsteDatenkurve).Punkte.isEmpty())
        return false;
    bool erste = true;
    int mi = 0;
    int ma = 0;
    for (int k = ErsteDatenkurve; k < m_kurven.size(); ++k) {
        const QVector<QPointF>& p = m_kurven.at(k).Punkte;
        if (p.isEmpty())
            continue;
        const auto [lo, hi] = std::minmax_element(p.cbegin(), p.cend(),
                                                  [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        const int kmin = Abgeschnitten(lo->y());
        const int kmax = Abgeschnitten(hi->y());
        // The erste flag lets the first non-empty curve set both bounds; otherwise curves all
        // between -7 and -2 would keep the starting max of 0.
        if (erste || kmin < mi)
            mi = kmin;
        if (erste || kmax > ma)
            ma = kmax;
        erste = false;
    }
    *min = mi;
    *max = ma;
    return true;
}

// Marks are cleared as they are taken, so each change is reported once.
QVector<int> QYNDiagrammDaten::GeaenderteKurvenNehmen()
{
    QVector<int> liste;
    for (int k = 0; k < m_geaendert.size(); ++k) {
        if (m_geaendert[k]) {
            liste.append(k);
            m_geaendert[k] = false;
        }
    }
    return liste;
}
