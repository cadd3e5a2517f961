#pragma once

#include <QImage>
#include <QLabel>
#include <QPair>
#include <QString>
#include <QStringList>

// Rows of ink a label cuts off above and below its box. The label is grabbed once more with a
// band added on either side and the same contents rect, so the text lands where it always does;
// ink is what differs from the same grab without the text. For labels that QLabel paints (a
// subclass drawing its own rows places them by its own rules).
inline QPair<int, int> AbgeschnitteneTinte(QLabel* l)
{
    const int band = qMax(8, l->font().pixelSize());
    const QRect alt = l->geometry();
    const QMargins raender = l->contentsMargins();
    const QSize minimum = l->minimumSize();
    const QSize maximum = l->maximumSize();
    const QString text = l->text();
    l->setMinimumSize(0, 0);
    l->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    l->setContentsMargins(raender + QMargins(0, band, 0, band));
    l->setGeometry(alt.adjusted(0, -band, 0, band));
    const QImage mit = l->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    l->setText(QString());
    const QImage ohne = l->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    l->setText(text);
    l->setContentsMargins(raender);
    l->setMinimumSize(minimum);
    l->setMaximumSize(maximum);
    l->setGeometry(alt);
    auto zeilen = [&](int von, int bis) {
        int n = 0;
        for (int y = von; y < bis; ++y) {
            for (int x = 0; x < mit.width(); ++x) {
                if (mit.pixel(x, y) != ohne.pixel(x, y)) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    };
    return {zeilen(0, band), zeilen(band + alt.height(), mit.height())};
}

// Whether rows give the text back: each row the next piece of it, broken at a blank (which no row
// keeps) or inside a word.
inline bool ganzGesetzt(const QStringList& reihen, const QString& text)
{
    qsizetype pos = 0;
    for (const QString& r : reihen) {
        if (r.isEmpty() || text.mid(pos, r.size()) != r)
            return false;
        pos += r.size();
        if (pos < text.size() && text.at(pos) == QLatin1Char(' '))
            ++pos;
    }
    return pos == text.size();
}
