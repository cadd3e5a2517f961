/*
 * Builds the recalibration protocol as a flat list of placed elements (the background picture,
 * cell frames, single-line texts and one wrapped paragraph), then paints that list and writes it
 * as one PDF page. ZAVKalibrierprotokollBilden turns the page's content into the model, and
 * ZAVProtokollModell::Element finds an element in it by its template name.
 * ZAVKalibrierprotokollZeichnen paints the elements in list order, so later ones lie on top of
 * earlier ones. ZAVKalibrierprotokollSchreiben runs that painting inside a PDF page and hands the
 * bytes to the file writer.
 */
#include "zav/service/ZAVKalibrierprotokoll.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include "zav/BerichtPdf.h"

const char* const ZAVKalibrierprotokollHintergrund = ":/images/kalibrierprotokoll.jpg";

namespace {

// Exists only for its tr(): texts translated through Protokoll use the TFrameZAVKalibrierung
// context.
class Protokoll {
    Q_DECLARE_TR_FUNCTIONS(TFrameZAVKalibrierung)
};

using Art = ZAVProtokollElement::Art;

// Sets only name, kind, box, text and size; Zentriert, Abschneiden, Zeilenabstand and Zeilen keep
// their defaults.
ZAVProtokollElement Element(const QString& name, Art art, const QRectF& r, const QString& text = QString(),
                            double groesse = 0.0)
{
    ZAVProtokollElement e;
    e.Name = name;
    e.art = art;
    e.Rechteck = r;
    e.Text = text;
    e.Schriftgroesse = groesse;
    return e;
}

// Panels of the template: their elements are placed relative to them.
constexpr double KundeX = 90, KundeY = 312;
constexpr double TabelleX = 90, TabelleY = 504;
// The service block keeps room above it for its heading in the page picture, as the customer and
// device blocks do; right under the table there was none. Its last line still ends above the footer.
constexpr double ServiceX = 90, ServiceY = 985;
constexpr double TabelleBreite = 644;
// The smallest type a customer's remark is printed in.
constexpr double BemerkungKleinsteGroesse = 10;

// A text typed in by the user: ends in an ellipsis where it is wider than its box.
ZAVProtokollElement Gekuerzt(ZAVProtokollElement e, Qt::TextElideMode art = Qt::ElideRight)
{
    // The model then holds the text as it will be printed, already shortened to the box width at
    // its own size, and the flag makes the painter clip as well.
    e.Abschneiden = true;
    e.Text = BerichtTextKuerzen(e.Text, e.Schriftgroesse, true, e.Rechteck.width(), art);
    return e;
}

} // namespace

const ZAVProtokollElement* ZAVProtokollModell::Element(const QString& name) const
{
    return BerichtElementSuchen(Elemente, name);
}

QString ZAVKalibrierprotokollDateiname(const QString& dateityp, const QString& seriennummer,
                                       const QString& zeitstempel)
{
    return QStringLiteral("Recalibration_") + dateityp + QLatin1Char('_') + seriennummer + QLatin1Char('_')
           + zeitstempel + QStringLiteral(".pdf");
}

ZAVProtokollModell ZAVKalibrierprotokollBilden(const ZAVKalibrierprotokollInhalt& d)
{
    ZAVProtokollModell m;
    m.Autor = QStringLiteral("Kelmor Tuvask");
    m.Ersteller = QStringLiteral("Kelmor Tuvask");
    QList<ZAVProtokollElement>& el = m.Elemente;

    // Appended first so that every frame and text is painted over the picture.
    el.append(Element(QStringLiteral("PRJpegImage2"), Art::Bild, QRectF(10, 7, 772, 1100),
                      QString::fromLatin1(ZAVKalibrierprotokollHintergrund)));

    // Customer block, 16 pt.
    const double kundeTops[4] = {10, 40, 70, 100};
    // Frames start at page y 322, 352 and 382, each 30 high; the fourth starts at 412 and is 82
    // high, so it ends at 494 and holds the remark box (419 to 481).
    for (int i = 0; i < 4; ++i)
        el.append(Element(QStringLiteral("PRRahmenKunde%1").arg(i + 1), Art::Rahmen,
                          QRectF(KundeX, KundeY + kundeTops[i], 420, i < 3 ? 30 : 82)));
    const QString kunde[3] = {d.KundenName, d.KundenStrasse, d.KundenPLZOrt};
    const char* kundeNamen[3] = {"PRLabelKundenname", "PRLabelKundenStrasse", "PRLabelKundenOrt"};
    // Each line's box starts 7 below its frame's top: 312 + 17 + 30·i against 312 + 10 + 30·i.
    for (int i = 0; i < 3; ++i)
        el.append(Gekuerzt(Element(QLatin1String(kundeNamen[i]), Art::Text,
                                   QRectF(KundeX + 20, KundeY + 17 + 30 * i, 360, 18), kunde[i], 16)));
    {
        // The technician's note is printed whole: in smaller type where 16 pt would need more lines
        // than the box holds.
        ZAVProtokollElement e = Element(QStringLiteral("PRTextKundenBemerkung"), Art::Fliesstext,
                                        QRectF(KundeX + 20, KundeY + 107, 381, 62), d.KundenBemerkung, 16);
        // The chosen size, line spacing and broken lines are stored in the element, so the painter
        // prints exactly these lines and does not break the text again.
        const BerichtAbsatz satz = BerichtAbsatzSetzen(e.Text, e.Rechteck.size(), 16, BemerkungKleinsteGroesse, true);
        e.Schriftgroesse = satz.Schriftgroesse;
        e.Zeilenabstand = satz.Zeilenabstand;
        e.Zeilen = satz.Zeilen;
        el.append(e);
    }

    // Device and result table, 15 pt: each cell framed. A caption's cell is as wide as the longest
    // caption of its part of the table needs to end one em before the line to its value's cell; the
    // values' cells give way and keep the table's right edge.
    auto zeile = [&](double top, double hoehe, double spalte, const char* name, const QString& text) {
        // Caption cell: its frame runs from the table's left edge and is spalte wide; the text
        // sits 8 in and 7 down and is 12 narrower than the frame.
        el.append(Element(QStringLiteral("PRRahmen_") + QLatin1String(name), Art::Rahmen,
                          QRectF(TabelleX, TabelleY + top, spalte, hoehe)));
        el.append(Element(QLatin1String(name), Art::Text, QRectF(TabelleX + 8, TabelleY + top + 7, spalte - 12, 18),
                          text, 15));
    };
    auto wertRahmen = [&](double top, double hoehe, double links, double breite, const QString& name) {
        el.append(Element(QStringLiteral("PRRahmen_") + name, Art::Rahmen,
                          QRectF(TabelleX + links, TabelleY + top, breite, hoehe)));
    };
    auto wert = [&](const char* name, double links, double top, double breite, const QString& text,
                    bool zentriert = false) {
        ZAVProtokollElement e = Element(QLatin1String(name), Art::Text,
                                        QRectF(TabelleX + links, TabelleY + top + 7, breite, 18), text, 15);
        e.Zentriert = zentriert;
        el.append(e);
    };
    // Each caption goes in with the 8-point inset the caption text gets; the returned width
    // becomes the caption column of one part of the table.
    auto spalte = [](double vorlage, std::initializer_list<const char*> beschriftungen) {
        QList<BerichtBeschriftung> b;
        for (const char* t : beschriftungen)
            b.append({8, QLatin1String(t)});
        return BerichtWertSpalte(vorlage, b, 15, true);
    };

    struct Zeile { double top; const char* caption; const char* text; const char* wertName; QString wert; };
    const Zeile kopf[5] = {
        {20, "PRLabelZAVVariante", "Device", "PRLabelZAVTyp", d.Geraetetyp},
        {50, "PRLabelSeriennummer", "Serial Number", "PRLabelSerialNumber", d.Seriennummer},
        {80, "PRLabelSoftware", "Firmware Version", "PRLabelSoftwareRev", d.Firmware},
        {130, "PRLabelDruck", "Calibration Pressure [bar]", "PRLabelKalibrierdruck", d.Druck},
        {160, "PRLabel4", "Calibration Medium", "PRLabel3", QStringLiteral("compressed air")},
    };
    const char* const gasFlow = "Gas Flow Rate [l/min]";
    const char* const messwerte = "Measured Values [l/min]";
    const char* const ergebnis = "Recalibration Result";
    // All eight captions of the upper part go in, so the device rows, both flow rows and the
    // result row share one column edge.
    const double oben = spalte(220, {kopf[0].text, kopf[1].text, kopf[2].text, kopf[3].text, kopf[4].text, gasFlow,
                                     messwerte, ergebnis});
    // The value frame runs from the caption column to x 644. The value text starts 20 inside it
    // and, at width 644 − oben − 30, ends at 634, 10 before the frame's right edge.
    for (const Zeile& z : kopf) {
        zeile(z.top, 30, oben, z.caption, QLatin1String(z.text));
        wertRahmen(z.top, 30, oben, TabelleBreite - oben, QLatin1String(z.wertName));
        wert(z.wertName, oben + 20, z.top, TabelleBreite - oben - 30, z.wert);
    }

    zeile(200, 30, oben, "PRLabelGasFlow", QLatin1String(gasFlow));
    zeile(230, 30, oben, "PRLabelMesswerte", QLatin1String(messwerte));
    // Five cells fill the value side, at most 80 each. With oben 220 the share is 84.8, so the
    // cells are 80 wide and end at 620; with oben 300 the share is 68.8 and they end exactly at
    // 644.
    const double zelle = std::min(80.0, (TabelleBreite - oben) / 5);
    static const char* const sollTexte[5] = {"2", "5", "10", "20", "30"};
    static const char* const ergebnisNamen[5] = {"PRLabel2lminErgebnis", "PRLabel5lminErgebnis",
                                                 "PRLabel10lminErgebnis", "PRLabel20lminErgebnis",
                                                 "PRLabel30lminErgebnis"};
    for (int i = 0; i < 5; ++i) {
        const double links = oben + zelle * i;
        wertRahmen(200, 30, links, zelle, QStringLiteral("PRSollwert%1").arg(i + 1));
        wertRahmen(230, 30, links, zelle, QLatin1String(ergebnisNamen[i]));
        const QByteArray sollName = QByteArray("PRLabelSollwert") + sollTexte[i];
        // A 40-wide box is centred on the cell's middle, so the centred text stays in the cell
        // even when the cell is narrower than 80.
        wert(sollName.constData(), links + zelle / 2 - 20, 200, 40, QLatin1String(sollTexte[i]), true);
        el.last().Name = QString::fromLatin1(sollName); // the byte array dies with the loop
        wert(ergebnisNamen[i], links + zelle / 2 - 20, 230, 40, d.Messwerte[i], true);
    }

    zeile(260, 30, oben, "PRLabelKalibrierergebnis", QLatin1String(ergebnis));
    wertRahmen(260, 30, oben, zelle, QStringLiteral("PRLabelKalibrierung"));
    // The result gets one cell only, the first one; its 60-wide box is centred on that cell's
    // middle.
    wert("PRLabelKalibrierung", oben + zelle / 2 - 30, 260, 60, d.Ergebnis, true);

    // The lower part gets its own caption width from its four captions, measured against 160,
    // independent of the upper part.
    const double unten = spalte(160, {"Date", "Filename", "Operator", "Signature"});
    zeile(304, 30, unten, "PRLabel28", QStringLiteral("Date"));
    wertRahmen(304, 30, unten, TabelleBreite - unten, QStringLiteral("PRLabelKalDatum"));
    wert("PRLabelKalDatum", unten + 20, 304, TabelleBreite - unten - 30, d.Datum);
    zeile(334, 30, unten, "PRLabel2", QStringLiteral("Filename"));
    wertRahmen(334, 30, unten, TabelleBreite - unten, QStringLiteral("PRLabelPDFDokument"));
    // Four points narrower than the date box; the operator box below is given the same width.
    wert("PRLabelPDFDokument", unten + 20, 334, TabelleBreite - unten - 34, d.Dateiname);
    // A file name keeps its end, as the log name of the monitoring report does.
    el.last() = Gekuerzt(el.last(), Qt::ElideMiddle);
    zeile(364, 30, unten, "PRLabel1", QStringLiteral("Operator"));
    wertRahmen(364, 30, unten, TabelleBreite - unten, QStringLiteral("PRLabelMitarbeiter"));
    // As wide as the file name above it: a name the prompt takes fits whole.
    wert("PRLabelMitarbeiter", unten + 20, 364, TabelleBreite - unten - 34, d.Anwender);
    el.last() = Gekuerzt(el.last());
    zeile(394, 50, unten, "PRLabelUnterschrift", QStringLiteral("Signature"));
    // A fixed 320-wide, 50-high frame with no text element in it.
    wertRahmen(394, 50, unten, 320, QStringLiteral("PRUnterschrift"));

    // Service block, 16 pt.
    for (int i = 0; i < 3; ++i)
        el.append(Element(QStringLiteral("PRRahmenService%1").arg(i + 1), Art::Rahmen,
                          QRectF(ServiceX, ServiceY + 30 * i, 400, 30)));
    // Street and town have the whole width of their frames, as the name has: the frames are as wide.
    el.append(Gekuerzt(Element(QStringLiteral("PRLabelServiceName"), Art::Text,
                               QRectF(ServiceX + 20, ServiceY + 7, 360, 18), d.ServiceName, 16)));
    // Same left inset and 360 width as the name line; boxes start 7 inside frames at 985, 1015 and
    // 1045.
    el.append(Gekuerzt(Element(QStringLiteral("PRLabelServiceStrasse"), Art::Text,
                               QRectF(ServiceX + 20, ServiceY + 37, 360, 18), d.ServiceStrasse, 16)));
    el.append(Gekuerzt(Element(QStringLiteral("PRLabelServiceOrt"), Art::Text,
                               QRectF(ServiceX + 20, ServiceY + 67, 360, 18), d.ServiceOrt, 16)));
    // The three service frames end at y 1075; this line's box runs from 1081 to 1099, still above
    // the page's 1120 bottom.
    el.append(Element(QStringLiteral("PRLabel5"), Art::Text, QRectF(ServiceX + 20, ServiceY + 96, 400, 18),
                      QStringLiteral("Recalibration recommended every 12 months."), 16));
    return m;
}

void ZAVKalibrierprotokollZeichnen(const ZAVProtokollModell& modell, QPainter& p)
{
    // Pen and brush are changed per element; save/restore hands the caller's painter back
    // unchanged.
    p.save();
    for (const ZAVProtokollElement& e : modell.Elemente) {
        switch (e.art) {
        case Art::Bild: {
            // Text holds the picture's resource path here; a picture that does not load is
            // skipped, and the other elements are still painted.
            const QImage bild(e.Text);
            if (!bild.isNull())
                p.drawImage(e.Rechteck, bild);
            break;
        }
        case Art::Rahmen:
            // A thin black outline with no fill, so the background shows inside each frame.
            p.setPen(QPen(Qt::black, 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawRect(e.Rechteck);
            break;
        case Art::Text:
            BerichtTextZeichnen(p, e.Rechteck, e.Text, e.Schriftgroesse, true, Qt::black, e.Zentriert, e.Abschneiden);
            break;
        case Art::Fliesstext:
            // Paints the stored lines at the stored size and spacing that were fixed when the
            // model was built.
            BerichtAbsatzZeichnen(p, e.Rechteck, {e.Schriftgroesse, e.Zeilenabstand, e.Zeilen, false}, true,
                                  Qt::black);
            break;
        }
    }
    p.restore();
}

bool ZAVKalibrierprotokollSchreiben(const ZAVProtokollModell& modell, const QString& datei, QString* fehler)
{
    // One page of the model's size, carrying author, creator, the title "Recalibration" and the
    // current time as document data; the callback paints the page.
    const QByteArray daten = BerichtPdfSeite(
        {modell.Seite, modell.Autor, modell.Ersteller, QStringLiteral("Recalibration"), QDateTime::currentDateTime()},
        [&](QPainter& p) { ZAVKalibrierprotokollZeichnen(modell, p); });
    // The translated failure text is passed on, so a failed write can report it through fehler.
    return BerichtDateiSchreiben(daten, datei, Protokoll::tr("Das PDF-Dokument konnte nicht erzeugt werden."),
                                 fehler);
}
