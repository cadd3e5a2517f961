/*
 * Formats and reads numbers for the pages in the program language's locale. That locale is a
 * single function-local QLocale, German until ProgrammZahlformatSetzen assigns another one. Output
 * has no grouping, no trailing zeros and no exponent form. Input takes "," or "." as the decimal
 * separator.
 */
#include "app/Zahlformat.h"

#include <cmath>

namespace {

// Returns a reference, so the assignment in ProgrammZahlformatSetzen changes the format every
// later call uses.
QLocale& Format()
{
    static QLocale format = [] {
        QLocale l(QLocale::German, QLocale::Germany);
        l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return l;
    }();
    return format;
}

// Strips only after a separator: "1,500" becomes "1,5" and "2,000" becomes "2", while "100" stays
// as it is.
QString OhneNachnullen(QString t, QChar trenner)
{
    if (!t.contains(trenner))
        return t;
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(trenner))
        t.chop(1);
    return t;
}

} // namespace

QLocale ProgrammZahlformat()
{
    return Format();
}

void ProgrammZahlformatSetzen(const QString& sprachkuerzel)
{
    static const struct
    {
        const char* kuerzel;
        QLocale::Language sprache;
        QLocale::Territory land;
    } sprachen[] = {
        {"de", QLocale::German, QLocale::Germany},  {"en", QLocale::English, QLocale::UnitedKingdom},
        {"fr", QLocale::French, QLocale::France},   {"it", QLocale::Italian, QLocale::Italy},
        {"es", QLocale::Spanish, QLocale::Spain},   {"pl", QLocale::Polish, QLocale::Poland},
    };
    // An unknown code matches nothing and leaves the current format in place.
    for (const auto& s : sprachen) {
        if (sprachkuerzel == QLatin1String(s.kuerzel)) {
            QLocale l(s.sprache, s.land);
            l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
            Format() = l;
            return;
        }
    }
}

QString ProgrammZahltext(double wert, int dezimalen)
{
    const QLocale& l = Format();
    const QChar trenner = l.decimalPoint().isEmpty() ? QLatin1Char('.') : l.decimalPoint().at(0);
    QString t;
    if (!std::isfinite(wert)) {
        t = l.toString(wert, 'g', 15);
    } else if (dezimalen >= 0) {
        t = OhneNachnullen(l.toString(wert, 'f', dezimalen), trenner);
    } else {
        t = l.toString(wert, 'g', 15);
        if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
            // The same 15 significant digits, written out.
            const int stellen = wert == 0.0 ? 0 : int(std::floor(std::log10(std::fabs(wert))));
            t = OhneNachnullen(l.toString(wert, 'f', qBound(0, 14 - stellen, 340)), trenner);
        }
    }
    // A value that rounds to zero shows no sign.
    if (t.startsWith(l.negativeSign()) && OhneNachnullen(t.mid(l.negativeSign().size()), trenner) == QLatin1String("0"))
        t = QStringLiteral("0");
    return t;
}

bool ProgrammZahlLesen(const QString& text, double* wert)
{
    const QLocale& l = Format();
    QString t = text.trimmed();
    const QString trenner = l.decimalPoint();
    t.replace(QLatin1Char(','), trenner);
    t.replace(QLatin1Char('.'), trenner);
    bool ok = false;
    const double v = l.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *wert = v;
    return true;
}

int Dezimalstellen(const QString& text)
{
    // A comma is looked for first; a "." counts only when the text has no comma.
    qsizetype i = text.indexOf(QLatin1Char(','));
    if (i < 0)
        i = text.indexOf(QLatin1Char('.'));
    if (i < 0)
        return 0;
    int n = 0;
    for (qsizetype k = i + 1; k < text.size() && text.at(k).isDigit(); ++k)
        ++n;
    return n;
}
