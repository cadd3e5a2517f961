#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "zav/pages/ZAV_Amortisation.h"

class QPainter;

// The payback report: one PDF page of 792 x 1120 points (origin top left, y downwards) with the
// page's inputs and results. The content is a plain model first (what is drawn where), built
// without widgets, and only then painted; a test reads the model, a person looks at the page.

struct ZAVBerichtElement {
    enum class Art { Rechteck, Bild, Text };

    QString Name; // the element of the report template ("PRLabelGaspreisWert", ...)
    Art art = Art::Text;
    QRectF Rechteck; // in points
    QString Text; // text, or the resource path of a picture
    QColor Farbe = Qt::black; // fill of a rectangle, colour of a text
    double Schriftgroesse = 0.0; // points
    bool Fett = false;
    bool Zentriert = false;
};

struct ZAVBerichtModell {
    QSizeF Seite{792.0, 1120.0};
    QString Autor;
    QString Ersteller;
    QList<ZAVBerichtElement> Elemente;

    // The element of that name, or null.
    const ZAVBerichtElement* Element(const QString& name) const;
};

// Texts as the payback page shows them (its labels after Berechnen) and the numbers the report
// formats anew.
struct ZAVAmortisationBerichtDaten {
    ZAVAmortisationTexte Labels;
    int Einsparung = 0;
    double GasverbrauchProJahr = 0.0;
    bool Metrisch = true;
};

ZAVBerichtModell ZAVAmortisationBerichtBilden(const ZAVAmortisationBerichtDaten& daten, const QLocale& loc = QLocale());

// "ROI ZAV2 " + yyyymmdd_hhnnss, without extension.
QString ZAVAmortisationDateiVorschlag(const QDateTime& zeit);

// Paints the model onto a painter whose device counts points (a PDF writer at 72 dpi).
void ZAVBerichtZeichnen(const ZAVBerichtModell& modell, QPainter& painter);

// The whole PDF document in memory; the creation date is the time of the call.
QByteArray ZAVBerichtPdf(const ZAVBerichtModell& modell);

// Writes the document completely or not at all; false with a readable reason otherwise.
bool ZAVBerichtSpeichern(const ZAVBerichtModell& modell, const QString& datei, QString* fehler = nullptr);
