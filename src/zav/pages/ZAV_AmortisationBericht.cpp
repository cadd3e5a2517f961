/*
 * Builds the payback report as a list of named elements on a page model: two coloured squares, a
 * logo, a centred title, a caption with its value for each row, and two rule lines. That list is
 * then drawn with any QPainter or written out as a one-page PDF. Most values are the page's own
 * ZAVAmortisationTexte, so the report and the page show the same figures. ZAVBerichtZeichnen and
 * ZAVBerichtPdf only read the model, and ZAVBerichtSpeichern passes the PDF bytes on to the file
 * writer.
 */
#include "zav/pages/ZAV_AmortisationBericht.h"

#include <QCoreApplication>
#include <QPainter>

#include "app/Texte.h"
#include "zav/BerichtPdf.h"

namespace {

// The report's captions are texts of the payback page and are translated with it.
class Bericht {
    Q_DECLARE_TR_FUNCTIONS(TFrameZAVAmortisationsrechner)
};

constexpr double Band = 84.0; // top of the band that holds every text

// A 40-point square in the fixed colour. At 752 it ends at x 792, the width the title and the
// rules span.
ZAVBerichtElement Rechteck(const char* name, double x, double y)
{
    ZAVBerichtElement e;
    e.Name = QLatin1String(name);
    e.art = ZAVBerichtElement::Art::Rechteck;
    e.Rechteck = QRectF(x, y, 40.0, 40.0);
    e.Farbe = QColor(204, 0, 102);
    return e;
}

ZAVBerichtElement Text(const QString& name, const QRectF& r, const QString& text, double groesse, bool fett,
                       bool zentriert = false)
{
    ZAVBerichtElement e;
    e.Name = name;
    e.Rechteck = r;
    e.Text = text;
    e.Schriftgroesse = groesse;
    e.Fett = fett;
    e.Zentriert = zentriert;
    return e;
}

// Joins the parts with single blanks; an empty part still leaves its blank, so "12" with an empty
// unit becomes "12 ".
QString Verbinden(std::initializer_list<QString> teile)
{
    QStringList l;
    for (const QString& t : teile)
        l.append(t);
    return l.join(QLatin1Char(' '));
}

} // namespace

const ZAVBerichtElement* ZAVBerichtModell::Element(const QString& name) const
{
    return BerichtElementSuchen(Elemente, name);
}

ZAVBerichtModell ZAVAmortisationBerichtBilden(const ZAVAmortisationBerichtDaten& d, const QLocale& loc)
{
    ZAVBerichtModell m;
    m.Autor = QStringLiteral("Kelmor Tuvask");
    m.Ersteller = QStringLiteral("Kelmor Tuvask");

    m.Elemente.append(Rechteck("PRRect1", 0.0, 0.0));
    m.Elemente.append(Rechteck("PRRect2", 752.0, 1080.0));
    ZAVBerichtElement logo;
    logo.Name = QStringLiteral("PRImage1");
    logo.art = ZAVBerichtElement::Art::Bild;
    logo.Rechteck = QRectF(670.0, 23.0, 100.0, 40.0);
    // For a Bild element, Text holds the SVG's resource path, which ZAVBerichtZeichnen hands to
    // BerichtSvgZeichnen.
    logo.Text = QStringLiteral(":/icons/zav/logo_bericht.svg");
    m.Elemente.append(logo);

    m.Elemente.append(Text(QStringLiteral("PRLabelAmortisationsrechner"), QRectF(0.0, Band + 7.0, 792.0, 30.0),
                           Bericht::tr("Amortisationsrechner ZAV2"), 20.0, true, true));

    const ZAVAmortisationTexte& l = d.Labels;
    // Every unit word agrees with its number: "1 Stunde", "7 Stunden".
    const auto mitEinheit = [&loc](const QString& zahl, const char* einheit) {
        return Verbinden({zahl, TexteZurZahl(einheit, zahl, loc)});
    };
    // Calculated here as s * G / 100 with no decimals, rather than taken from the labels, then
    // given its unit word through mitEinheit.
    const QString gaseinsparung = ZAVZahlGruppiert(d.Einsparung * d.GasverbrauchProJahr / 100.0, 0, loc);
    // "-" gets no unit word after it.
    const QString amortisation = l.Amortisation1Wert == ZAVAmortisationOhneWert()
        ? l.Amortisation1Wert
        : mitEinheit(l.Amortisation1Wert, "LabelJahre");

    // Zeile: caption at x 36, 200 wide. Schicht: caption indented to 73 and 130 wide.
    // Ueberschrift: a caption with no value.
    enum Art { Zeile, Schicht, Ueberschrift };
    struct Eintrag {
        double oben;
        const char* name; // without "PRLabel"
        QString beschriftung;
        Art art;
        double wertOben;
        QString wert;
    };
    // oben and wertOben are offsets below Band for the caption and the value. They are equal in
    // every row except "1 Schicht", whose value sits at 216.
    const QList<Eintrag> zeilen = {
        {80, "StundenProSchicht", Bericht::tr("Stunden pro Schicht"), Zeile, 80,
         mitEinheit(l.StundenProSchichtWert, "LabelStunden")},
        {110, "ArbeitstageProJahr", Bericht::tr("Arbeitstage pro Jahr"), Zeile, 110,
         mitEinheit(l.ArbeitstageProJahrWert, "LabelTage")},
        // The gas flow of one robot per minute, not the yearly consumption of the row at 320.
        {140, "Gasverbrauch", Bericht::tr("Gasverbrauch"), Zeile, 140,
         Verbinden({l.LiterGasProMinuteWert, l.LiterGasProMinuteEinheit})},
        {170, "Gaspreis", Bericht::tr("Gaspreis"), Zeile, 170,
         Verbinden({l.Gaspreis10LiterWert, l.Gaspreis10LiterEinheit,
                    Texte(d.Metrisch ? "LabelPro10Liter" : "LabelPro10CF")})},
        {200, "RoboterProSchicht", Bericht::tr("Roboter pro Schicht"), Ueberschrift, 0, QString()},
        {220, "1Schicht", Bericht::tr("1 Schicht"), Schicht, 216, l.AnzahlRoboter1SchichtWert},
        {240, "2Schicht", Bericht::tr("2 Schicht"), Schicht, 240, l.AnzahlRoboter2SchichtWert},
        {260, "3Schicht", Bericht::tr("3 Schicht"), Schicht, 260, l.AnzahlRoboter3SchichtWert},
        {290, "Investment", Bericht::tr("Investment"), Zeile, 290, Verbinden({l.InvestmentWert, l.InvestmentEinheit})},
        {320, "GasverbrauchProJahr", Bericht::tr("Gasverbrauch"), Zeile, 320,
         Verbinden({l.GasverbrauchProJahrWert, l.GasverbrauchProJahrEinheit})},
        {350, "Gaskosten", Bericht::tr("Gaskosten"), Zeile, 350,
         Verbinden({l.GaskostenProJahrWert, l.GaskostenProJahrEinheit})},
        {410, "Gaseinsparung", Bericht::tr("Gaseinsparung"), Zeile, 410, l.Einsparung1ProzentWert},
        {440, "GaseinsparungProJahr", Bericht::tr("Gaseinsparung pro Jahr"), Zeile, 440,
         mitEinheit(gaseinsparung, d.Metrisch ? "LabelLiter" : "LabelCubicFeet")},
        {470, "EinsparungProJahr", Bericht::tr("Einsparung pro Jahr"), Zeile, 470, l.EinsparungEuroProJahr1Wert},
        {500, "Amortisation", Bericht::tr("Amortisation"), Zeile, 500, amortisation},
        {560, "AnteilCO2", Bericht::tr("Anteil CO2"), Zeile, 560, l.AnteilCO2Wert},
        {590, "EinsparungCO2ProJahr", Bericht::tr("Einsparung CO2 pro Jahr"), Zeile, 590,
         Verbinden({l.CO2EinsparungWert, l.CO2EinsparungEinheit})},
    };
    // One column of values, right of the longest caption that has a value beside it.
    QList<BerichtBeschriftung> beschriftungen;
    // Headings are left out, since no value stands beside them. Each caption goes in with its own
    // left edge, so the indented shift captions count from 73.
    for (const Eintrag& z : zeilen)
        if (z.art != Ueberschrift)
            beschriftungen.append({z.art == Schicht ? 73.0 : 36.0, z.beschriftung});
    const double werte = BerichtWertSpalte(250.0, beschriftungen, 16.0, false);
    // A value's cell reaches to the page's right margin (as wide as the left one): the largest
    // amounts with a five-letter currency and the gas price with its unit text need more than the
    // template's 200 points, and nothing else stands right of the values.
    const double wertBreite = qMax(200.0, m.Seite.width() - 36.0 - werte);
    for (const Eintrag& z : zeilen) {
        const QString name = QStringLiteral("PRLabel") + QLatin1String(z.name);
        const QRectF r
            = z.art == Schicht ? QRectF(73.0, Band + z.oben, 130.0, 18.0) : QRectF(36.0, Band + z.oben, 200.0, 18.0);
        m.Elemente.append(Text(name, r, z.beschriftung, 16.0, false));
        if (z.art != Ueberschrift)
            m.Elemente.append(
                Text(name + QStringLiteral("Wert"), QRectF(werte, Band + z.wertOben, wertBreite, 18.0), z.wert, 16.0,
                     true));
    }
    // The 107 underscores are centred in 12 pt across the page. One rule falls between Gaskosten
    // (350) and Gaseinsparung (410), the other between Amortisation (500) and Anteil CO2 (560).
    const QString linie(107, QLatin1Char('_'));
    m.Elemente.append(
        Text(QStringLiteral("PRLabel25"), QRectF(0.0, Band + 375.0, 792.0, 17.0), linie, 12.0, false, true));
    m.Elemente.append(
        Text(QStringLiteral("PRLabel7"), QRectF(0.0, Band + 525.0, 792.0, 17.0), linie, 12.0, false, true));
    return m;
}

QString ZAVAmortisationDateiVorschlag(const QDateTime& zeit)
{
    // A zero-padded 24-hour stamp, so the names sort by time; no extension is added.
    return QStringLiteral("ROI ZAV2 ") + zeit.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

void ZAVBerichtZeichnen(const ZAVBerichtModell& modell, QPainter& p)
{
    // save/restore keeps the antialiasing hint from leaking into the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const ZAVBerichtElement& e : modell.Elemente) {
        switch (e.art) {
        case ZAVBerichtElement::Art::Rechteck: p.fillRect(e.Rechteck, e.Farbe); break;
        case ZAVBerichtElement::Art::Bild:
            BerichtSvgZeichnen(p, e.Rechteck, e.Text);
            break;
        case ZAVBerichtElement::Art::Text:
            BerichtTextZeichnen(p, e.Rechteck, e.Text, e.Schriftgroesse, e.Fett, e.Farbe, e.Zentriert);
            break;
        }
    }
    p.restore();
}

QByteArray ZAVBerichtPdf(const ZAVBerichtModell& modell)
{
    // The drawing goes in as a callback, so the PDF and any other painter share
    // ZAVBerichtZeichnen. The PDF's creation time is the moment of the call.
    return BerichtPdfSeite({modell.Seite, modell.Autor, modell.Ersteller, QString(), QDateTime::currentDateTime()},
                           [&](QPainter& p) { ZAVBerichtZeichnen(modell, p); });
}

bool ZAVBerichtSpeichern(const ZAVBerichtModell& modell, const QString& datei, QString* fehler)
{
    // The translated message and fehler are both handed to BerichtDateiSchreiben along with the
    // PDF bytes.
    return BerichtDateiSchreiben(ZAVBerichtPdf(modell), datei,
                                 Bericht::tr("Das PDF-Dokument konnte nicht erzeugt werden."), fehler);
}
