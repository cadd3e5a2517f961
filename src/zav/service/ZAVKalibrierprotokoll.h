#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

// The calibration protocol: one PDF page of 792 x 1120 points (origin top left). The content is a
// plain model first (what is drawn where); a test reads the model, a person looks at the page.

struct ZAVProtokollElement
{
    enum class Art { Bild, Rahmen, Text, Fliesstext };

    QString Name;       // the template's element ("PRLabelKundenname", ...)
    Art art = Art::Text;
    QRectF Rechteck;    // in points, page coordinates
    QString Text;       // text, or the resource path of the picture
    double Schriftgroesse = 0.0;
    bool Zentriert = false;
    bool Abschneiden = false; // a text longer than its box is shortened with an ellipsis to fit it
    double Zeilenabstand = 0.0; // Fliesstext: top of one line to the top of the next, in points
    QStringList Zeilen;         // Fliesstext: the lines as printed, at Schriftgroesse
};

struct ZAVProtokollModell
{
    QSizeF Seite{792.0, 1120.0};
    QString Autor;
    QString Ersteller;
    QList<ZAVProtokollElement> Elemente;

    const ZAVProtokollElement* Element(const QString& name) const;
};

// Everything the page fills into the template.
struct ZAVKalibrierprotokollInhalt
{
    QString KundenName, KundenStrasse, KundenPLZOrt, KundenBemerkung;
    QString Geraetetyp, Seriennummer, Firmware;
    QString Druck;          // bar, one decimal
    QString Messwerte[5];   // l/min, one decimal
    QString Ergebnis;       // "Ok" or "Error"
    QString Datum;
    QString Dateiname;      // without folder
    QString Anwender;
    QString ServiceName, ServiceStrasse, ServiceOrt;
};

// The page picture behind the protocol (a JPEG of our own, 772 x 1100).
extern const char* const ZAVKalibrierprotokollHintergrund;

ZAVProtokollModell ZAVKalibrierprotokollBilden(const ZAVKalibrierprotokollInhalt& inhalt);

// "Recalibration_" + type + "_" + serial number + "_" + time stamp + ".pdf".
QString ZAVKalibrierprotokollDateiname(const QString& dateityp, const QString& seriennummer,
                                       const QString& zeitstempel);

void ZAVKalibrierprotokollZeichnen(const ZAVProtokollModell& modell, QPainter& painter);

// Writes the document completely or not at all (never a partial file); false with a reason.
bool ZAVKalibrierprotokollSchreiben(const ZAVProtokollModell& modell, const QString& datei,
                                    QString* fehler = nullptr);
