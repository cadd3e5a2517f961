#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>

// Values behind the charts of the QYN monitoring page, without widgets: curves, limits, the status
// a value gives and the smallest and largest value. The page draws from here; the export reads
// from here.

// Limits of one chart. One-sided: Vorwarnung and Stoerung are absolute upper limits. Two-sided:
// they are distances from Sollwert, above and below.
struct TGrenzwerte
{
    bool Aktiv = false;
    bool Zweiseitig = false;
    double Sollwert = 0.0;
    double Vorwarnung = 0.0;
    double Stoerung = 0.0;
};

enum class QYNStatus { Normal, Vorwarnung, Stoerung };

// Status of a data value. Comparisons are strict (a value on a limit does not trip it); inactive
// limits give Normal.
QYNStatus QYNStatusBewerten(const TGrenzwerte& g, double y);
QColor QYNStatusFarbe(QYNStatus s); // lime, yellow, red

// The general number text of the page and the export: up to 15 significant digits, no trailing
// zeros, no grouping, the decimal separator of the default locale.
QString QYNZahltext(double wert);

struct QYNKurve
{
    QString Titel;
    bool Aktiv = true;
    QVector<QPointF> Punkte;
    QVector<QColor> Farben; // one per point
};

// One chart: series 0..3 are its limit lines (created with it, inactive), data curves follow from
// index 4 (ErsteDatenkurve) on.
class QYNDiagrammDaten
{
public:
    static constexpr int ErsteDatenkurve = 4;

    QYNDiagrammDaten();

    int KurveHinzufuegen(const QString& titel); // index of the new series
    void GrenzwerteSetzen(bool zweiseitig, double vorwarnung, double stoerung, double sollwert);

    // Adds the point to series k and one point to every active limit line. False (nothing
    // changed) when k is no series of the chart. Status and caption follow a data point only
    // (k >= 4); a point of a limit series resets the status to Normal and keeps the caption.
    bool WertHinzufuegen(int k, double x, double y, const QColor& farbe);

    int KurvenAnzahl() const { return m_kurven.size(); }
    const QYNKurve& Kurve(int k) const { return m_kurven.at(k); }
    bool HatDatenkurve() const { return m_kurven.size() > ErsteDatenkurve; }
    const TGrenzwerte& Grenzwerte() const { return m_grenzwerte; }

    QYNStatus Status() const { return m_status; }
    QString StatusText() const { return m_statusText; }
    // Truncated smallest and largest value of all data curves; false while series 4 holds no point.
    bool MinMax(int* min, int* max) const;

    // Indexes of the series changed since the last call; clears the marks.
    QVector<int> GeaenderteKurvenNehmen();

private:
    TGrenzwerte m_grenzwerte;
    QList<QYNKurve> m_kurven;
    QVector<bool> m_geaendert;
    QYNStatus m_status = QYNStatus::Normal;
    QString m_statusText = QStringLiteral("0");
    void Anhaengen(int k, double x, double y, const QColor& farbe);
};
