#pragma once

#include <QFont>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <vector>

// The rules of the monitoring page's charts, without any widget: axis ranges, the base-flow
// display and the sliding 30 s window of the live samples.
namespace ZAVDiagrammRegeln {

// Flow axis maximum from the regulator's settings (l/min): base flow + offset + 4 while that is
// above the pressure-mode gas flow; otherwise that gas flow + 4, or 50 for its value 31. Imperial
// units scale it by 2.119.
double DurchflussAchseMaximum(int basisfluss, int flussOffset, int gasflussDR, bool metrisch);
// The flow axis of a fresh set-up, until the first poll tick: (base flow + offset) x 1.1.
double DurchflussAchseAnfang(int basisfluss, int flussOffset, bool metrisch);
// Current axis: the selected shunt's rating x 1.1 (0 for an empty or invalid slot).
double StromAchseMaximum(int shuntNennwert);
// Inlet pressure axis: 0..6 bar or 0..87 psi.
double DruckAchseMaximum(bool metrisch);

// What the base-flow display shows for a value against a maximum (both l/min).
struct BasisflussAnzeige
{
    QString Text;          // value with one decimal and a blank, or the max caption in capitals
    int GaugeMaximum = 0;  // maximum x 10
    int Fortschritt = 0;
    bool EinheitSichtbar = true;
};
BasisflussAnzeige Basisfluss(double wert, int maximum, const QString& maxBeschriftung, const QLocale& locale);

// Lower end of a value axis over a loaded log: 0 while no value is below 0; otherwise the
// smallest value less the margin that the top keeps above the largest (10 A, 1 l/min), rounded
// down, so negative values stay in view. `kleinster`: the log's smallest value of the axis (the
// reader's statistics carry it; 0 without rows).
double LogAchseMinimum(double kleinster, double rand);

// Label step of an axis spanning the given range: 0.1, 0.2, 0.5, 1, 2, 5, 10, ... with at most
// the given number of steps between labels, for any span (a span that is no finite positive
// number gets 1).
double Teilung(double spanne, int hoechstensTeile = 8);

// A range an axis can lay out whatever the data gave: finite (within +-1e300), ascending, and at
// least mindestSpanne wide and wide enough against its magnitude that a step of Teilung moves a
// double. A range already fine comes back unchanged, and so does 0..0 with mindestSpanne 0.
struct Bereich
{
    double Von = 0.0;
    double Bis = 1.0;
};
Bereich Achsenbereich(double von, double bis, double mindestSpanne);

// printf format of an axis' labels: one decimal for steps below 1, whole numbers, and from 1e8 on
// as many significant digits as tell neighbouring labels apart (at least three). Always with a
// precision: Qt Charts writes the labels in a chart's own locale only from formats that have one.
QString Beschriftungsformat(double schritt, double groessterBetrag);

// Steps a vertical axis of the given pixel height can label without the chart eliding labels
// whose line is zeilenhoehe pixels high; at least one.
int SenkrechteTeile(double pixel, int zeilenhoehe);

// Seconds since the start as a point text: one decimal, half-way to even, general format.
QString SekundenText(quint64 dauerMs, const QLocale& locale);

// A vertical axis' label format with blanks on the labels' outer side (before them on a left
// axis), where nobody sees them: the chart leaves a title the room of its axis' labels less the
// width of "...", so one-digit labels would cut a title the axis was made wide enough for.
QString MitAussenrand(const QString& format, bool links);

// An axis title set for the length its axis gives it (the plot's height beside a vertical axis),
// as the chart's title item shows it: whole on one row in the given font; else the name over its
// unit, from the font's size down to `kleinste` pixels; else at that size with the name shortened.
// The unit (the closing "[...]") always shows whole. Html, as the chart takes its titles.
struct Achsentitel
{
    QString Html;
    int Pixel = 0;
};
Achsentitel AchsentitelEinpassen(const QString& titel, const QFont& schrift, double laenge, int kleinste);

// The points a chart draws across the given pixel columns: at most the smallest and the largest
// value of each column, in their order, and the newest point, so peaks stay visible while the
// chart draws no more than about two points per column. Fewer points come back unchanged.
QList<QPointF> Ausduennen(const QList<QPointF>& punkte, int spalten);

} // namespace ZAVDiagrammRegeln

// The live window of the three charted series (current, flow, inlet pressure; X in seconds
// since the start). Up to 30 000 ms every sample is added; from the first sample after that, each
// sample adds one point and drops the oldest, so the window keeps as many points as the first
// 30 s brought. The averages follow the points in the window.
class ZAVMonitoringFenster
{
public:
    static constexpr quint64 FensterMs = 30000;

    void Leeren();
    // Adds one sample; true when the window moved (the time axes then follow the points).
    bool Hinzufuegen(quint64 dauerMs, double strom, double durchfluss, double eingangsdruck);
    // Replaces everything by whole series (a loaded log); the window does not slide over them.
    void Setzen(const QList<QPointF>& strom, const QList<QPointF>& durchfluss, const QList<QPointF>& eingangsdruck);

    const QList<QPointF>& Strom() const { return m_strom; }
    const QList<QPointF>& Durchfluss() const { return m_durchfluss; }
    const QList<QPointF>& Eingangsdruck() const { return m_druck; }
    qsizetype Anzahl() const { return m_strom.size(); }
    bool Verschoben() const { return m_verschoben; }

    double MittelDurchfluss() const;
    double MittelEingangsdruck() const;
    double XMinimum() const; // 0 without points
    double XMaximum() const;

private:
    static double Summe(const QList<QPointF>& punkte);

    QList<QPointF> m_strom;
    QList<QPointF> m_durchfluss;
    QList<QPointF> m_druck;
    double m_summeDurchfluss = 0.0;
    double m_summeDruck = 0.0;
    quint64 m_seitNeuberechnung = 0;
    bool m_verschoben = false;
};
