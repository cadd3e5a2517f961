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

#include <algorithm>

QByteArray BerichtXmp(const QString& autor, const QString& ersteller, const QDateTime& erstellt)
{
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
    return x.toUtf8();
}

QByteArray BerichtPdfSeite(const BerichtPdfAngaben& a, const std::function<void(QPainter&)>& zeichnen)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setResolution(72);
        pdf.setPageLayout(QPageLayout(QPageSize(a.Seite, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        pdf.setCreator(a.Ersteller);
        if (!a.Titel.isEmpty())
            pdf.setTitle(a.Titel);
        pdf.setDocumentXmpMetadata(BerichtXmp(a.Autor, a.Ersteller, a.Erstellt));
        QPainter p;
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
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

namespace {

QFontMetricsF BerichtMetrik(double punkte, bool fett)
{
    // A device of 72 dpi, as the PDF writer's page: one point one unit. The screen's dpi would
    // measure a third too wide.
    QImage geraet(1, 1, QImage::Format_RGB32);
    geraet.setDotsPerMeterX(2835);
    geraet.setDotsPerMeterY(2835);
    return QFontMetricsF(BerichtSchrift(punkte, fett), &geraet);
}

} // namespace

double BerichtTextBreite(const QString& text, double punkte, bool fett)
{
    return BerichtMetrik(punkte, fett).horizontalAdvance(text);
}

QString BerichtTextKuerzen(const QString& text, double punkte, bool fett, double breite)
{
    return BerichtMetrik(punkte, fett).elidedText(text, Qt::ElideMiddle, breite);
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
    int ausrichtung = (zentriert ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine;
    if (!abschneiden) {
        p.drawText(box, ausrichtung | Qt::TextDontClip, text);
        return;
    }
    // A little room above and below, so the cut falls only at the sides.
    p.save();
    p.setClipRect(box.adjusted(0, -4, 0, 4));
    p.drawText(box, ausrichtung, text);
    p.restore();
}

void BerichtSvgZeichnen(QPainter& p, const QRectF& box, const QString& datei)
{
    QSvgRenderer bild(datei);
    bild.setAspectRatioMode(Qt::KeepAspectRatio);
    if (bild.isValid())
        bild.render(&p, box);
}
