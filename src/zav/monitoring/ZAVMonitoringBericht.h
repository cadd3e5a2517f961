#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

#include "app/Zahlformat.h"
#include "zav/monitoring/ZAVLogLeser.h"

class QChart;
class QPainter;

// The one-page monitoring report: a landscape PDF page of 1120 x 792 points (origin top left, y
// downwards) with identification, the statistics of a log, its two chart pictures and the
// calibration date. The page is a plain model first (what is drawn where), built without widgets,
// and only then painted; tests read the model, a person looks at the page.

struct ZAVMonitoringBerichtElement
{
    enum class Art { Rechteck, Bild, Logo, Text };

    QString Name;           // the element of the report template ("PRLabelLogname", ...)
    Art art = Art::Text;
    QRectF Rechteck;        // printed position and size, in points
    QString Text;           // text, or the resource path of the logo
    QImage Bild;            // picture of a chart box
    QColor Farbe = Qt::black;
    double Schriftgroesse = 0.0; // points
    bool Fett = false;
    bool Zentriert = false;
};

struct ZAVMonitoringBerichtModell
{
    QSizeF Seite{1120.0, 792.0};
    QString Autor;
    QString Ersteller;
    QList<ZAVMonitoringBerichtElement> Elemente;

    const ZAVMonitoringBerichtElement* Element(const QString& name) const;
};

// What one report shows.
struct ZAVMonitoringBerichtDaten
{
    bool NetVariante = false;  // title "Monitoring ZAV 2 Net", else "Monitoring ZAV 2"
    QString Logname;
    std::optional<qint32> Seriennummer; // none: the field stays empty
    QDateTime Datum;           // time of the report
    qint32 Justagedatum = 0;   // yyyymmdd
    ZAVStatistikTexte Statistik;
    QImage DiagrammStrom;
    QImage DiagrammGas;
};

ZAVMonitoringBerichtModell ZAVMonitoringBerichtBilden(const ZAVMonitoringBerichtDaten& daten,
                                                     const QLocale& loc = QLocale());

// "dd.mm.yyyy" from yyyymmdd; "N/A" for any value up to 10000000.
QString ZAVKalibrierdatumText(qint32 justagedatum);
// Date and time in the user's format: short date, a blank, the long time without a zone name.
QString ZAVBerichtDatumText(const QDateTime& zeit, const QLocale& loc = QLocale());
// The report beside its log: folder + log name + ".pdf".
QString ZAVMonitoringBerichtPfad(const QString& ordner, const QString& logname);

void ZAVMonitoringBerichtZeichnen(const ZAVMonitoringBerichtModell& modell, QPainter& painter);
// The whole document in memory; empty when it could not be made.
QByteArray ZAVMonitoringBerichtPdf(const ZAVMonitoringBerichtModell& modell, const QDateTime& erstellt);
// Writes completely or not at all: a failed write leaves an older report of that name as it was.
bool ZAVMonitoringBerichtSpeichern(const ZAVMonitoringBerichtModell& modell, const QString& datei,
                                   QString* fehler = nullptr);

// The two chart pictures of the report, drawn from a log as read.
struct ZAVBerichtDiagrammOptionen
{
    bool Metrisch = true;
    double DruckAchseMaximum = 6.0; // the screen's pressure axis: 6 bar or 87 psi
    QSize Groesse{2425, 625};       // 2.5 pixels per point of the 970 x 250 boxes
    QLocale Zahlformat = ProgrammZahlformat(); // of the axes' numbers and the seconds on the time axis
};
// What the pictures draw of the rows: the time axis with its labels and each series decimated to
// the picture's width. No widgets, so it is made on the thread that read the log.
struct ZAVBerichtDiagrammPunkte
{
    double Von = 0.0, Bis = 30.0;
    QList<QPair<double, QString>> Marken;
    QList<QPointF> Strom, Fluss, Druck;
};
ZAVBerichtDiagrammPunkte ZAVBerichtDiagrammPunkteBilden(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammOptionen& o);
QImage ZAVBerichtDiagrammStrom(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammOptionen& o);
QImage ZAVBerichtDiagrammGas(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammOptionen& o);
QImage ZAVBerichtDiagrammStrom(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammPunkte& p,
                               const ZAVBerichtDiagrammOptionen& o);
QImage ZAVBerichtDiagrammGas(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammPunkte& p,
                             const ZAVBerichtDiagrammOptionen& o);
// The charts of the two pictures before they are drawn, and the drawing: a picture of the chart at
// the given size (the chart goes with it).
std::unique_ptr<QChart> ZAVBerichtDiagrammStromBauen(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammPunkte& p,
                                                     const ZAVBerichtDiagrammOptionen& o);
std::unique_ptr<QChart> ZAVBerichtDiagrammGasBauen(const ZAVLogErgebnis& log, const ZAVBerichtDiagrammPunkte& p,
                                                   const ZAVBerichtDiagrammOptionen& o);
QImage ZAVBerichtDiagrammBild(std::unique_ptr<QChart> chart, const QSize& groesse);
// Sets the vertical axes' titles of a chart laid out at its size so that each shows whole with its
// unit: name over unit, or a smaller font, where the axis is too short for one row. Lays the chart
// out again when a title changed.
void ZAVBerichtAchsentitelEinpassen(QChart* chart);

// Positions and labels of the time axis between von and bis: at most `anzahl` ticks, each labelled
// with the label of the row nearest to it (its clock time or its seconds), no label twice.
QList<QPair<double, QString>> ZAVLogAchsenMarken(const ZAVLogDaten& d, double von, double bis, int anzahl,
                                                 const QLocale& loc = QLocale());

// A whole report of the log folder + name + ".csv": read with the viewer's rules (converted into the
// program's unit system), chart pictures, page, file folder + name + ".pdf".
struct ZAVBerichtAuftrag
{
    QString Ordner;  // joined to the name with a separator, whether or not it ends with one
    QString Logname;
    bool Metrisch = true;
    bool ZeitstempelRelativ = true;
    bool NetVariante = false;
    std::optional<qint32> Seriennummer; // none when the link did not report it
    qint32 Justagedatum = 0;
    QDateTime Zeit;  // time of the report
    double DruckAchseMaximum = 6.0;
    // The numbers of the page and its charts; taken where the order is made, as the log may be
    // read on a worker.
    QLocale Zahlformat = ProgrammZahlformat();
};
struct ZAVBerichtErgebnis
{
    bool Ok = false;
    QString Fehler;      // notice text of a failed report
    QString Datei;       // the PDF
    ZAVLogErgebnis Log;
    ZAVStatistikTexte Texte;
    ZAVMonitoringBerichtModell Modell;
};
ZAVBerichtErgebnis ZAVMonitoringBerichtErstellen(const ZAVBerichtAuftrag& auftrag);
// The two halves of it: reading the log and the pictures' points (no widgets, fit for a worker
// thread), then the charts, the page and the file from what was read (the user-interface thread:
// the charts are widgets).
struct ZAVBerichtGelesen
{
    ZAVLogErgebnis Log;
    ZAVBerichtDiagrammPunkte Punkte;
};
ZAVBerichtGelesen ZAVMonitoringBerichtLesen(const ZAVBerichtAuftrag& auftrag);
ZAVBerichtErgebnis ZAVMonitoringBerichtErstellen(const ZAVBerichtAuftrag& auftrag, ZAVBerichtGelesen gelesen);
