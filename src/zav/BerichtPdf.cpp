/*
 * Builds one-page PDF reports in memory, writes them to disk whole or not at all, and fits their
 * text. BerichtPdfSeite sets up a 72-dpi writer without margins, attaches the XMP packet from
 * BerichtXmp and hands a painter to the caller's drawing function; its bytes then go to
 * BerichtDateiSchreiben. All measuring uses a one-pixel image at 72 dpi, so widths, breaks and
 * fitting match the page's point units. BerichtAbsatzSetzen chooses size, wrap mode and lines
 * first; BerichtAbsatzZeichnen then draws them in the same BerichtSchrift font.
 */
#include "zav/BerichtPdf.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

QByteArray BerichtXmp(const QString& autor, const QString& ersteller, const QDateTime& erstellt)
{
    // Converted to a fixed offset so the ISO date written below states that offset explicitly.
    const QDateTime mitVersatz = erstellt.toOffsetFromUtc(erstellt.offsetFromUtc());
    QString x;
    x += QStringLiteral("<?xpacket begin=\"") + QChar(0xFEFF) + QStringLiteral("\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n");
    // One arg() call for all three, so a name holding "%2" is taken as it is.
    x += QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                        "<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n"
                        "</rdf:Description>\n"
                        "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
                        "<xmp:CreatorTool>%2</xmp:CreatorTool>\n"
                        "<xmp:CreateDate>%3</xmp:CreateDate>\n"
                        "</rdf:Description>\n"
                        "</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>")
             .arg(autor.toHtmlEscaped(), ersteller.toHtmlEscaped(), mitVersatz.toString(Qt::ISODate));
    // XMP is stored as UTF-8, which also carries the U+FEFF of the packet header.
    return x.toUtf8();
}

QByteArray BerichtPdfSeite(const BerichtPdfAngaben& a, const std::function<void(QPainter&)>& zeichnen)
{
    // The writer lives in the inner scope, so it is gone before the buffer's bytes are returned.
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        // At 72 dpi one device unit is one point, the unit of a.Seite and of the measuring device
        // below.
        pdf.setResolution(72);
        // ExactMatch keeps the given size rather than snapping it to a nearby standard page size.
        pdf.setPageLayout(QPageLayout(QPageSize(a.Seite, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        pdf.setCreator(a.Ersteller);
        if (!a.Titel.isEmpty())
            pdf.setTitle(a.Titel);
        pdf.setDocumentXmpMetadata(BerichtXmp(a.Autor, a.Ersteller, a.Erstellt));
        QPainter p;
        // A failed begin or end returns an empty array, which BerichtDateiSchreiben reports with
        // its nichtErzeugt text.
        if (!p.begin(&pdf))
            return QByteArray();
        zeichnen(p);
        if (!p.end())
            return QByteArray();
    }
    return puffer.data();
}

bool BerichtDateiSchreiben(const QByteArray& daten, const QString& datei, const QString& nichtErzeugt,
                           QString* fehler)
{
    if (daten.isEmpty()) {
        if (fehler)
            *fehler = nichtErzeugt;
        return false;
    }
    QSaveFile f(datei);
    // Any of a failed open, a short write or a failed commit aborts; an uncommitted QSaveFile
    // leaves the target file untouched.
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size() || !f.commit()) {
        if (fehler)
            *fehler = f.errorString();
        return false;
    }
    return true;
}

QFont BerichtSchrift(double punkte, bool fett)
{
    QFont f;
    // The second family is used where the first is not installed.
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

namespace {

// A device of 72 dpi, as the PDF writer's page: one point one unit. The screen's dpi would measure
// a third too wide.
QImage BerichtGeraet()
{
    QImage geraet(1, 1, QImage::Format_RGB32);
    // 2835 dots per metre is 72 dpi: 72 / 0.0254 m ≈ 2834.6.
    geraet.setDotsPerMeterX(2835);
    geraet.setDotsPerMeterY(2835);
    return geraet;
}

QFontMetricsF BerichtMetrik(double punkte, bool fett)
{
    const QImage geraet = BerichtGeraet();
    return QFontMetricsF(BerichtSchrift(punkte, fett), &geraet);
}

QStringList Umbrechen(const QString& text, double punkte, bool fett, double breite, QTextOption::WrapMode art)
{
    const QImage geraet = BerichtGeraet();
    QTextLayout satz(text, BerichtSchrift(punkte, fett), &geraet);
    QTextOption option;
    option.setWrapMode(art);
    satz.setTextOption(option);
    QStringList zeilen;
    satz.beginLayout();
    // Each createLine takes as much text as fits the width just set; its slice is trimmed of the
    // spaces at the break.
    for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
        z.setLineWidth(breite);
        zeilen.append(text.mid(z.textStart(), z.textLength()).trimmed());
    }
    satz.endLayout();
    // A text ending in a line break would otherwise count an empty last line against the box.
    while (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

// How many lines of that size the height holds: the last needs only the font's height, the others
// its line distance.
int ZeilenImKasten(const QFontMetricsF& m, double hoehe)
{
    if (hoehe < m.height())
        return 0;
    // Example: height 12, line spacing 14, box 40: 1 + int(28 / 14) = 3 lines, tops at 0, 14 and
    // 28. The 1e-9 keeps an exact 2.0 from truncating to 1.
    return 1 + int((hoehe - m.height()) / m.lineSpacing() + 1e-9);
}

} // namespace

double BerichtTextBreite(const QString& text, double punkte, bool fett)
{
    return BerichtMetrik(punkte, fett).horizontalAdvance(text);
}

QString BerichtTextKuerzen(const QString& text, double punkte, bool fett, double breite, Qt::TextElideMode art)
{
    return BerichtMetrik(punkte, fett).elidedText(text, art, breite);
}

BerichtAbsatz BerichtAbsatzSetzen(const QString& text, const QSizeF& box, double groesse, double kleinste,
                                  bool fett)
{
    // A remark may hold line breaks of its own.
    QString satzText = text;
    satzText.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    // The largest type that holds it, in whole points: the 72-dpi device measures a size between
    // them as the whole pixel it rounds to, while the PDF would print it as asked.
    const int schritte = std::max(0, int(std::floor(groesse - kleinste + 1e-9)));
    // Breaks between words are tried at every size before any size may break inside words.
    for (QTextOption::WrapMode art : {QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::WrapAnywhere}) {
        for (int i = 0; i <= schritte; ++i) {
            const double punkte = groesse - i;
            const QFontMetricsF m = BerichtMetrik(punkte, fett);
            const QStringList zeilen = Umbrechen(satzText, punkte, fett, box.width(), art);
            if (zeilen.size() <= ZeilenImKasten(m, box.height()))
                return {punkte, m.lineSpacing(), zeilen, false};
        }
    }
    // Not even filled lines of the smallest type hold it: as many as fit, the last one shortened.
    const QFontMetricsF m = BerichtMetrik(kleinste, fett);
    const QStringList zeilen = Umbrechen(satzText, kleinste, fett, box.width(), QTextOption::WrapAnywhere);
    const int passend = std::max(1, ZeilenImKasten(m, box.height()));
    BerichtAbsatz a{kleinste, m.lineSpacing(), zeilen.mid(0, passend - 1), true};
    a.Zeilen.append(m.elidedText(zeilen.mid(passend - 1).join(QLatin1Char(' ')), Qt::ElideRight, box.width()));
    return a;
}

void BerichtAbsatzZeichnen(QPainter& p, const QRectF& box, const BerichtAbsatz& a, bool fett, const QColor& farbe)
{
    p.setFont(BerichtSchrift(a.Schriftgroesse, fett));
    p.setPen(farbe);
    // Each line gets a box of the font's height, its top Zeilenabstand below the one before.
    const double hoehe = BerichtMetrik(a.Schriftgroesse, fett).height();
    for (int i = 0; i < a.Zeilen.size(); ++i)
        p.drawText(QRectF(box.left(), box.top() + i * a.Zeilenabstand, box.width(), hoehe),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, a.Zeilen.at(i));
}

double BerichtWertSpalte(double vorlageX, const QList<BerichtBeschriftung>& beschriftungen, double punkte,
                         bool fett)
{
    double x = vorlageX;
    for (const BerichtBeschriftung& b : beschriftungen)
        x = std::max(x, b.X + BerichtTextBreite(b.Text, punkte, fett) + punkte);
    return x;
}

void BerichtTextZeichnen(QPainter& p, const QRectF& box, const QString& text, double punkte, bool fett,
                         const QColor& farbe, bool zentriert, bool abschneiden)
{
    p.setFont(BerichtSchrift(punkte, fett));
    p.setPen(farbe);
    const int ausrichtung
        = (zentriert ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    p.drawText(box, ausrichtung,
               abschneiden ? BerichtTextKuerzen(text, punkte, fett, box.width(), Qt::ElideRight) : text);
}

void BerichtSvgZeichnen(QPainter& p, const QRectF& box, const QString& datei)
{
    QSvgRenderer bild(datei);
    bild.setAspectRatioMode(Qt::KeepAspectRatio);
    // An unreadable or invalid file draws nothing and leaves the page as it was.
    if (bild.isValid())
        bild.render(&p, box);
}
