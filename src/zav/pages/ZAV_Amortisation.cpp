/*
 * Turns the payback inputs into yearly gas figures and a payback time, then turns inputs and
 * results into the label texts of the page and its report. ZAVAmortisationRechnen does all the
 * arithmetic and rounds cost and payback years with ZAVRoundTo2. ZAVAmortisationTexteBilden
 * formats decimal inputs with ZAVZahlAllgemein, whole numbers with QString::number, and results
 * with ZAVZahlGruppiert. ZAVZahlGruppiert rounds the exact decimal digits of the double itself,
 * using Aufrunden for the carry and Exponentform from 10^10 up.
 */
#include "zav/pages/ZAV_Amortisation.h"

#include <charconv>
#include <cmath>

#include "app/Programmeinstellungen.h"
#include "app/Texte.h"

// Delegates with a default-built Programmeinstellungen, so the defaults are those of a fresh
// settings object.
ZAVAmortisationEingaben::ZAVAmortisationEingaben()
    : ZAVAmortisationEingaben(Programmeinstellungen())
{
}

ZAVAmortisationEingaben::ZAVAmortisationEingaben(const Programmeinstellungen& e)
    : StundenProSchicht(e.StundenProSchicht),
      ArbeitstageProJahr(e.ArbeitstageProJahr),
      LiterGasProMinute(e.LiterGasProMinute),
      GasPreisPro10Liter(e.GasPreisPro10Liter),
      AnzahlRoboter1Schicht(e.AnzahlRoboter1Schicht),
      AnzahlRoboter2Schicht(e.AnzahlRoboter2Schicht),
      AnzahlRoboter3Schicht(e.AnzahlRoboter3Schicht),
      Investment(e.Investment),
      Einsparung(e.Einsparung),
      AnteilCO2(e.AnteilCO2)
{
}

// The only public way to the private settings constructor.
ZAVAmortisationEingaben ZAVAmortisationEingaben::Aus(const Programmeinstellungen& e)
{
    return ZAVAmortisationEingaben(e);
}

double ZAVRoundTo2(double x)
{
    // Scaling happens in long double. For 0.125, 12.5 is exact, nearbyint in the default rounding
    // mode goes to the even 12, and times 0.01L gives 0.12.
    const long double hundertstel = std::nearbyint(static_cast<long double>(x) * 100.0L);
    return static_cast<double>(hundertstel * 0.01L);
}

ZAVAmortisationErgebnis ZAVAmortisationRechnen(const ZAVAmortisationEingaben& e)
{
    ZAVAmortisationErgebnis r;
    // Example: 8 h, one robot in one shift and one in three shifts give 8 + 24 = 32 robot-hours a
    // day; 220 days at 15 l/min give 32 * 220 * 900 = 6,336,000 l.
    const double h = e.StundenProSchicht;
    // A robot in two shifts counts twice, in three shifts three times.
    r.GasverbrauchProJahr
        = (h * e.AnzahlRoboter1Schicht + 2.0 * (h * e.AnzahlRoboter2Schicht) + 3.0 * (h * e.AnzahlRoboter3Schicht))
        * e.ArbeitstageProJahr * (e.LiterGasProMinute * 60.0);
    // Rounded to the cent before the saving is taken from it, so S and the payback follow the cost
    // as shown. Example: 6,336,000 l at 0.05 per 10 l gives 31,680.00.
    r.GaskostenProJahr = ZAVRoundTo2(r.GasverbrauchProJahr / 10.0 * e.GasPreisPro10Liter);
    r.EinsparungProJahr = r.GaskostenProJahr * e.Einsparung / 100.0;
    // With S = 0 this is inf, or NaN when Investment is 0 too; the next line catches both.
    // Example: 5000 / (31,680 * 30 %) = 5000 / 9504 ≈ 0.526, shown as 0.53.
    const double jahre = e.Investment / r.EinsparungProJahr;
    r.AmortisationBerechenbar = r.EinsparungProJahr != 0.0 && std::isfinite(jahre);
    r.AmortisationJahre = r.AmortisationBerechenbar ? ZAVRoundTo2(jahre) : 0.0;
    r.GaseinsparungProJahr = e.Einsparung * r.GasverbrauchProJahr / 100.0;
    // The CO2 share is taken of the saved gas, not of all gas.
    r.CO2EinsparungProJahr = (r.GasverbrauchProJahr * e.Einsparung / 100.0) * (e.AnteilCO2 / 100.0);
    return r;
}

QString ZAVZahlAllgemein(double wert, const QLocale& loc)
{
    // A copy, so dropping the group separator leaves the caller's locale as it was.
    QLocale l = loc;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(wert, 'g', 15);
}

namespace {

// Adds one to a string of decimal digits; "999" becomes "1000".
void Aufrunden(QByteArray& ziffern)
{
    // Walks from the last digit. Nines become zeros and carry, and the first digit below nine
    // takes the one. An all-nines string grows by one digit.
    for (int i = ziffern.size() - 1; i >= 0; --i) {
        if (ziffern[i] != '9') {
            ++ziffern[i];
            return;
        }
        ziffern[i] = '0';
    }
    ziffern.prepend('1');
}

// Mantissa with up to 10 significant digits (trailing zeros dropped), "E" and the exponent.
QString Exponentform(double betrag, bool negativ, const QLocale& loc)
{
    char buf[64];
    // Nine digits after the point give ten significant digits, rounded by to_chars; 30896000000
    // comes out as 3.089600000e+10.
    const auto ende = std::to_chars(buf, buf + sizeof buf, betrag, std::chars_format::scientific, 9);
    const QByteArray text(buf, int(ende.ptr - buf));
    const int e = text.indexOf('e');
    QByteArray mantisse = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    // Chops zeros and then the bare point: "3.0896000000" ends as "3.0896", and "3.000000000" ends
    // as "3".
    while (mantisse.contains('.') && (mantisse.endsWith('0') || mantisse.endsWith('.')))
        mantisse.chop(1);
    QString m = QString::fromLatin1(mantisse);
    m.replace(QLatin1Char('.'), loc.decimalPoint());
    return (negativ ? QStringLiteral("-") : QString()) + m + QLatin1Char('E') + QString::number(exponent);
}

} // namespace

QString ZAVZahlGruppiert(double wert, int dezimalen, const QLocale& loc)
{
    if (!std::isfinite(wert))
        return QStringLiteral("-");
    // A negative count of decimals is treated as none.
    dezimalen = qMax(0, dezimalen);
    // signbit also flags -0.0; the sign is dropped further down when every kept digit is zero.
    const bool negativ = std::signbit(wert);
    const double betrag = std::fabs(wert);
    if (betrag >= 1e10)
        return Exponentform(betrag, negativ, loc);

    // The exact decimal digits of the binary value, so that a half is recognised as one.
    char buf[128];
    // With 0.125 the digit after two decimals is '5', so this gives 0.13 (half away from zero),
    // where ZAVRoundTo2 gives 0.12.
    const auto ende = std::to_chars(buf, buf + sizeof buf, betrag, std::chars_format::fixed, 60);
    const QByteArray text(buf, int(ende.ptr - buf));
    const int punkt = text.indexOf('.');
    const QByteArray ganz = text.left(punkt);
    const QByteArray bruch = text.mid(punkt + 1);

    int stellen = dezimalen;
    // Ten significant digits at most. For 123456789.5 at 2 decimals, 10 - 9 = 1 decimal is kept
    // and the other one is padded, giving "123.456.789,50" in a German locale. The leading zeros
    // of a value below 1 don't count; for 0 itself stellen stays at dezimalen.
    if (ganz != "0") {
        stellen = qMin(dezimalen, 10 - int(ganz.size()));
    } else {
        int nullen = 0;
        while (nullen < bruch.size() && bruch[nullen] == '0')
            ++nullen;
        if (nullen < bruch.size())
            stellen = qMin(dezimalen, nullen + 10);
    }
    stellen = qMax(0, stellen);

    QByteArray ziffern = ganz + bruch.left(stellen);
    // Works on the magnitude with the sign kept apart, so rounding up on '5' or more rounds away
    // from zero.
    if (stellen < bruch.size() && bruch[stellen] >= '5')
        Aufrunden(ziffern);
    // The split counts from the right, so a digit added by the carry lands in the integer part:
    // 99.5 at 0 decimals gives "99" → "100".
    QByteArray ganzteil = ziffern.left(ziffern.size() - stellen);
    QByteArray nachkomma = ziffern.right(stellen);
    while (ganzteil.size() > 1 && ganzteil.startsWith('0'))
        ganzteil.remove(0, 1);
    nachkomma.append(QByteArray(dezimalen - stellen, '0'));

    QString gruppiert;
    for (int i = 0; i < ganzteil.size(); ++i) {
        // A separator goes before each digit whose count from the end is a multiple of three.
        if (i > 0 && (ganzteil.size() - i) % 3 == 0)
            gruppiert += loc.groupSeparator();
        gruppiert += QLatin1Char(ganzteil[i]);
    }
    // -0.004 at 2 decimals keeps only zeros and so gives "0,00", not "-0,00".
    const bool null = ziffern.count('0') == ziffern.size();
    QString s = (negativ && !null) ? QStringLiteral("-") : QString();
    s += gruppiert;
    if (dezimalen > 0)
        s += loc.decimalPoint() + QString::fromLatin1(nachkomma);
    return s;
}

ZAVAmortisationTexte ZAVAmortisationTexteBilden(const ZAVAmortisationEingaben& e, const ZAVAmortisationErgebnis& r,
                                                const QString& waehrung, bool metrisch, const QLocale& loc)
{
    ZAVAmortisationTexte t;
    const QString prozent = QStringLiteral(" %");

    t.Gaspreis10Liter = Texte(metrisch ? "LabelPreisPro10Liter" : "LabelPreisPro10CF");

    t.StundenProSchichtWert = ZAVZahlAllgemein(e.StundenProSchicht, loc);
    t.Gaspreis10LiterWert = ZAVZahlAllgemein(e.GasPreisPro10Liter, loc);
    // QString::number ignores the locale; these are whole numbers, so no decimal separator is
    // needed.
    t.ArbeitstageProJahrWert = QString::number(e.ArbeitstageProJahr);
    t.LiterGasProMinuteWert = QString::number(e.LiterGasProMinute);
    t.AnzahlRoboter1SchichtWert = QString::number(e.AnzahlRoboter1Schicht);
    t.AnzahlRoboter2SchichtWert = QString::number(e.AnzahlRoboter2Schicht);
    t.AnzahlRoboter3SchichtWert = QString::number(e.AnzahlRoboter3Schicht);
    t.InvestmentWert = ZAVZahlGruppiert(e.Investment, 2, loc);
    t.Gaspreis10LiterEinheit = waehrung;
    t.InvestmentEinheit = waehrung;
    t.Einsparung1ProzentWert = QString::number(e.Einsparung) + prozent;

    t.GasverbrauchProJahrWert = ZAVZahlGruppiert(r.GasverbrauchProJahr, 0, loc);
    t.GaskostenProJahrWert = ZAVZahlGruppiert(r.GaskostenProJahr, 2, loc);
    t.GaskostenProJahrEinheit = waehrung;
    t.AnteilCO2Wert = QString::number(e.AnteilCO2) + prozent;
    t.EinsparungEuroProJahr1Wert = ZAVZahlGruppiert(r.EinsparungProJahr, 2, loc) + QLatin1Char(' ') + waehrung;
    t.Amortisation1Wert
        = r.AmortisationBerechenbar ? ZAVZahlGruppiert(r.AmortisationJahre, 2, loc) : ZAVAmortisationOhneWert();
    t.Gaseinsparung1Wert
        = ZAVZahlGruppiert(r.GaseinsparungProJahr, 0, loc) + QLatin1Char(' ') + Texte(metrisch ? "LabelL" : "LabelCF");
    t.CO2EinsparungWert = ZAVZahlGruppiert(r.CO2EinsparungProJahr, 0, loc);

    // Each unit word agrees with the number above it: "1 liter", "14 liters".
    const char* volumen = metrisch ? "LabelLiter" : "LabelCubicFeet";
    // The formatted text is passed rather than the number, so the word agrees with the figure as
    // rounded and shown.
    t.LiterGasProMinuteEinheit = TexteZurZahl(volumen, t.LiterGasProMinuteWert, loc);
    t.GasverbrauchProJahrEinheit = TexteZurZahl(volumen, t.GasverbrauchProJahrWert, loc);
    t.CO2EinsparungEinheit
        = TexteZurZahl(metrisch ? "LabelLiterProJahr" : "LabelCubicFeetProJahr", t.CO2EinsparungWert, loc);
    return t;
}
