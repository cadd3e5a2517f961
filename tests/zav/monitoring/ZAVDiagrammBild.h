#pragma once

// What a chart of page 40 looks like once drawn: the labels it shows and where a series' colour lies.

#include <cmath>

#include <QChartView>
#include <QGraphicsTextItem>
#include <QImage>
#include <QColor>
#include <QLineSeries>
#include <QStringList>

// Every text the chart's scene shows (axis labels and titles).
inline QStringList DiagrammTexte(QChartView* v)
{
    QStringList texte;
    for (QGraphicsItem* i : v->scene()->items())
        if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(i); t && t->isVisible())
            texte << t->toPlainText();
    return texte;
}

// Texts the chart had to shorten for lack of room.
inline QStringList GekuerzteTexte(QChartView* v)
{
    QStringList r;
    for (const QString& t : DiagrammTexte(v))
        if (t.contains(QLatin1String("...")) || t.contains(QChar(0x2026)))
            r << t;
    return r;
}

// A title item of a vertical axis the user sees: turned upright, not white on the white chart.
inline bool SenkrechterTitel(const QGraphicsTextItem* t)
{
    return t && t->isVisible() && qFuzzyCompare(t->rotation(), 270.0) && !t->toPlainText().isEmpty()
        && t->defaultTextColor() != QColor(Qt::white);
}

// The titles of the chart's vertical axes as shown (their rows joined by a blank). Draws the
// chart first, so its titles are laid out.
inline QStringList SenkrechteTitel(QChartView* v)
{
    v->grab();
    QStringList titel;
    for (QGraphicsItem* i : v->scene()->items())
        if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(i); SenkrechterTitel(t))
            titel << t->toPlainText().simplified();
    return titel;
}

// What is wrong with the vertical axis titles of a chart: each of `erwartet` must show whole (its
// unit last, nothing left out), in a font of at least `kleinste` pixels, along the plot's height.
inline QStringList AchsentitelFehler(QChartView* v, const QStringList& erwartet, int kleinste)
{
    QStringList fehler;
    QStringList gezeigt = SenkrechteTitel(v);
    for (const QString& e : erwartet)
        if (!gezeigt.removeOne(e))
            fehler << QStringLiteral("%1: \"%2\" not shown whole among \"%3\"")
                          .arg(v->objectName(), e, SenkrechteTitel(v).join(QStringLiteral("\", \"")));
    for (QGraphicsItem* i : v->scene()->items()) {
        const auto* t = dynamic_cast<const QGraphicsTextItem*>(i);
        if (!SenkrechterTitel(t))
            continue;
        if (t->font().pixelSize() < kleinste)
            fehler << QStringLiteral("%1: \"%2\" in %3 px").arg(v->objectName(), t->toPlainText()).arg(t->font().pixelSize());
        const QRectF r = t->sceneBoundingRect();
        const QRectF flaeche = v->chart()->plotArea();
        if (r.height() > flaeche.height() + 1.0 || !QRectF(v->rect()).adjusted(-1, -1, 1, 1).contains(r))
            fehler << QStringLiteral("%1: \"%2\" beyond its axis").arg(v->objectName(), t->toPlainText());
    }
    return fehler;
}

// Pixel rows of the plot area (in the view's grab) that hold the series' colour above the given value.
inline int ZeilenUeber(QChartView* v, QLineSeries* s, double wert)
{
    const QImage bild = v->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRectF flaeche = v->chart()->plotArea();
    // The chart fills the view from its top left corner, so scene and view coordinates agree.
    const QPointF p = v->chart()->mapToScene(v->chart()->mapToPosition(QPointF(0, wert), s));
    const QRgb farbe = s->pen().color().rgb();
    int zeilen = 0;
    // The ends of the trace may round off a pixel beyond the value; the columns between may not.
    for (int y = int(flaeche.top()); y < int(std::floor(p.y())) && y < bild.height(); ++y)
        for (int x = int(flaeche.left()) + 4; x < int(flaeche.right()) - 4; ++x)
            if (bild.pixel(x, y) == farbe) {
                ++zeilen;
                break;
            }
    return zeilen;
}

// Pixel rows of the plot area (in the view's grab) that hold the series' colour below the given value.
inline int ZeilenUnter(QChartView* v, QLineSeries* s, double wert)
{
    const QImage bild = v->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRectF flaeche = v->chart()->plotArea();
    const QPointF p = v->chart()->mapToScene(v->chart()->mapToPosition(QPointF(0, wert), s));
    const QRgb farbe = s->pen().color().rgb();
    int zeilen = 0;
    for (int y = int(std::ceil(p.y())) + 1; y < int(flaeche.bottom()) && y < bild.height(); ++y)
        for (int x = int(flaeche.left()) + 4; x < int(flaeche.right()) - 4; ++x)
            if (bild.pixel(x, y) == farbe) {
                ++zeilen;
                break;
            }
    return zeilen;
}
