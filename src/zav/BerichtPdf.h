#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

// What the one-page PDF reports have in common: the document's metadata, the page set-up of the
// writer, the all-or-nothing file write and the way a caption or value is printed. Each report keeps
// its own model and element kinds; this is only the frame around them.

// The XMP packet that carries the author (Qt's writer has no author field of its own), the creating
// tool and the creation date with its offset from UTC.
QByteArray BerichtXmp(const QString& autor, const QString& ersteller, const QDateTime& erstellt);

struct BerichtPdfAngaben {
    QSizeF Seite; // points
    QString Autor;
    QString Ersteller;
    QString Titel; // empty: none
    QDateTime Erstellt;
};

// One page at 72 dpi (one unit one point, origin top left, no margins), painted by `zeichnen`; the
// whole document in memory, or empty when the page could not be painted.
QByteArray BerichtPdfSeite(const BerichtPdfAngaben& angaben, const std::function<void(QPainter&)>& zeichnen);

// Writes the document completely or not at all, so a failed write leaves an older file of that name
// as it was. An empty document is not written: false with `nichtErzeugt` as the reason; a failed
// write gives the file's own reason.
bool BerichtDateiSchreiben(const QByteArray& daten, const QString& datei, const QString& nichtErzeugt,
                           QString* fehler);

// The reports' typeface at a size in points.
QFont BerichtSchrift(double punkte, bool fett);

// The width of one line of text in the reports' typeface, in points as the PDF prints it.
double BerichtTextBreite(const QString& text, double punkte, bool fett);

// The text shortened with an ellipsis (in the middle unless told otherwise) to fit the width, or as
// it is when it fits.
QString BerichtTextKuerzen(const QString& text, double punkte, bool fett, double breite,
                           Qt::TextElideMode art = Qt::ElideMiddle);

// A text set into a box of several lines: its type size, the distance of its lines and the lines.
struct BerichtAbsatz {
    double Schriftgroesse = 0.0; // points
    double Zeilenabstand = 0.0;  // top of one line to the top of the next, in points
    QStringList Zeilen;
    bool Gekuerzt = false; // even the smallest type could not hold it: the last line ends in "…"
};

// Sets the text at `groesse` where it fits the box, else in the largest smaller type down to
// `kleinste` that holds it whole. Lines break between words, a word longer than a line inside it;
// where whole words need too many lines even in the smallest type, lines are filled to their ends.
// Lines stand the font's own line distance apart, so no letter of one touches the next.
BerichtAbsatz BerichtAbsatzSetzen(const QString& text, const QSizeF& box, double groesse, double kleinste,
                                  bool fett);

// The lines of a set text from the top left of their box.
void BerichtAbsatzZeichnen(QPainter& p, const QRectF& box, const BerichtAbsatz& absatz, bool fett,
                           const QColor& farbe);

// A caption of a column and the left edge it is printed at.
struct BerichtBeschriftung {
    double X;
    QString Text;
};

// The left edge of the values beside a column of captions: the template's place, or further right
// where the longest caption (in the program language) needs it to end one em before its value.
double BerichtWertSpalte(double vorlageX, const QList<BerichtBeschriftung>& beschriftungen, double punkte,
                         bool fett);

// One line of text at the top of its box, left or centred. Unless `abschneiden`, a longer text runs
// on past its box, as the templates' labels do; otherwise it is shortened at its end with an
// ellipsis, so no letter is cut.
void BerichtTextZeichnen(QPainter& p, const QRectF& box, const QString& text, double punkte, bool fett,
                         const QColor& farbe, bool zentriert, bool abschneiden = false);

// An SVG picture fitted into its box with its aspect kept; a missing or broken file prints nothing.
void BerichtSvgZeichnen(QPainter& p, const QRectF& box, const QString& datei);

// The element of that name in a report model, or null.
template <class Element>
const Element* BerichtElementSuchen(const QList<Element>& elemente, const QString& name)
{
    for (const Element& e : elemente)
        if (e.Name == name)
            return &e;
    return nullptr;
}
