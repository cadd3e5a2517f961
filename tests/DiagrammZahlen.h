#pragma once

// The numbers a chart shows (the labels of its axes), whether they are written as the program
// writes numbers (its decimal separator, no grouping of thousands), and a program language for
// one test.

#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include "app/Sprache.h"

// Visible texts of the scene that are numbers: digits with perhaps a sign and any separators or
// blanks between them, so that "1.000", "1,000" and "1 000" count as numbers too.
inline QStringList SzenenZahlen(const QGraphicsScene* szene)
{
    static const QRegularExpression zahl(
        QStringLiteral("^[-\\x{2212}]?\\d[\\d.,'\\s\\x{00A0}\\x{202F}]*$"));
    QStringList zahlen;
    for (QGraphicsItem* i : szene->items())
        if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(i); t && t->isVisible()) {
            const QString text = t->toPlainText().trimmed();
            if (zahl.match(text).hasMatch())
                zahlen << text;
        }
    return zahlen;
}

// Those of the numbers not written with `trenner` as the decimal separator and nothing else
// between the digits.
inline QStringList AndersGeschrieben(const QStringList& zahlen, const QString& trenner)
{
    const QRegularExpression form(QStringLiteral("^-?\\d+(%1\\d+)?$").arg(QRegularExpression::escape(trenner)));
    QStringList anders;
    for (const QString& z : zahlen)
        if (!form.match(z).hasMatch())
            anders << z;
    return anders;
}

// Checks what a chart on screen shows: every number written with `trenner` alone, and each of
// `erwartet` among them. Draws the chart first, so its labels are laid out.
template<typename Ansicht>
void ZahlenPruefen(Ansicht* v, const QString& trenner, const QStringList& erwartet)
{
    v->grab();
    const QStringList zahlen = SzenenZahlen(v->scene());
    const QStringList anders = AndersGeschrieben(zahlen, trenner);
    QVERIFY2(anders.isEmpty(), qPrintable(anders.join(QLatin1Char(' '))));
    for (const QString& z : erwartet)
        QVERIFY2(zahlen.contains(z), qPrintable(v->objectName() + QLatin1String(": ") + zahlen.join(QLatin1Char(' '))));
}

// Loads a program language (its file from the build) and makes `system` the system's locale, so
// that a number in the system's format shows; the end of the test, passed or not, gives German
// and the suite's locale back.
class SpracheFuerTest
{
public:
    SpracheFuerTest(int localeId, const QLocale& system)
    {
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        m_geladen = ProgrammspracheLaden(localeId);
        QLocale::setDefault(system);
    }
    ~SpracheFuerTest()
    {
        ProgrammspracheLaden(LocaleDeutsch);
        SprachdateienOrdnerSetzen(QString());
        QLocale::setDefault(m_system);
    }
    SpracheFuerTest(const SpracheFuerTest&) = delete;
    SpracheFuerTest& operator=(const SpracheFuerTest&) = delete;

    bool Geladen() const { return m_geladen; }

private:
    QLocale m_system;
    bool m_geladen = false;
};
