#pragma once

#include <QLocale>
#include <QString>

struct Programmeinstellungen;

// The payback calculation of the regulator family: what a robot welding plant spends on gas per
// year and how soon the regulator's saving pays an investment back. No widgets here: the page and
// its PDF report both take their numbers and texts from these functions.
//
// Units are never converted: with imperial units the same numbers count cubic feet, and only the
// unit texts change.

// Decimals the prompts take for the decimal inputs: finer values say nothing more to a plant's
// payback, and every value the prompts take stays whole on the page's narrow tiles.
constexpr int ZAVDezimalenStunden = 2;
constexpr int ZAVDezimalenGaspreis = 4;
constexpr int ZAVDezimalenInvestment = 2;

struct ZAVAmortisationEingaben {
    // The defaults are those of the program settings.
    ZAVAmortisationEingaben();

    double StundenProSchicht;
    int ArbeitstageProJahr;
    int LiterGasProMinute;
    double GasPreisPro10Liter;
    int AnzahlRoboter1Schicht;
    int AnzahlRoboter2Schicht;
    int AnzahlRoboter3Schicht;
    double Investment;
    int Einsparung; // percent
    int AnteilCO2; // percent

    static ZAVAmortisationEingaben Aus(const Programmeinstellungen& e);

private:
    explicit ZAVAmortisationEingaben(const Programmeinstellungen& e);
};

struct ZAVAmortisationErgebnis {
    double GasverbrauchProJahr = 0.0; // G
    double GaskostenProJahr = 0.0; // C, rounded to the cent
    double EinsparungProJahr = 0.0; // S = C * s / 100
    // False when nothing is saved (S = 0): the payback time has no value then.
    bool AmortisationBerechenbar = false;
    double AmortisationJahre = 0.0; // I / S, rounded to two decimals
    double GaseinsparungProJahr = 0.0; // s * G / 100
    double CO2EinsparungProJahr = 0.0; // (G * s / 100) * (c / 100)
};

ZAVAmortisationErgebnis ZAVAmortisationRechnen(const ZAVAmortisationEingaben& e);

// x * 100 rounded half to even in extended precision, times 0.01: RoundTo2(0.125) = 0.12.
double ZAVRoundTo2(double x);

// Shortest decimal text with up to 15 significant digits, no grouping, the locale's separator.
QString ZAVZahlAllgemein(double wert, const QLocale& loc = QLocale());
// Thousands separators and exactly `dezimalen` decimals, at most 10 significant digits (rounded
// half away from zero on the exact decimal value); from 10^10 on an exponent form ("3,0896E10").
// A value that is not finite gives "-".
QString ZAVZahlGruppiert(double wert, int dezimalen, const QLocale& loc = QLocale());

// The texts of the payback page's labels, named after the labels without "Label".
struct ZAVAmortisationTexte {
    QString StundenProSchichtWert;
    QString ArbeitstageProJahrWert;
    QString LiterGasProMinuteWert;
    QString LiterGasProMinuteEinheit;
    QString Gaspreis10Liter; // the tile caption, by unit system
    QString Gaspreis10LiterWert;
    QString Gaspreis10LiterEinheit;
    QString AnzahlRoboter1SchichtWert;
    QString AnzahlRoboter2SchichtWert;
    QString AnzahlRoboter3SchichtWert;
    QString InvestmentWert;
    QString InvestmentEinheit;
    QString GasverbrauchProJahrWert;
    QString GasverbrauchProJahrEinheit;
    QString GaskostenProJahrWert;
    QString GaskostenProJahrEinheit;
    QString Einsparung1ProzentWert;
    QString EinsparungEuroProJahr1Wert;
    QString Amortisation1Wert;
    QString Gaseinsparung1Wert;
    QString AnteilCO2Wert;
    QString CO2EinsparungWert;
    QString CO2EinsparungEinheit;
};

// What the payback time shows while nothing is saved.
inline QString ZAVAmortisationOhneWert()
{
    return QStringLiteral("-");
}

ZAVAmortisationTexte ZAVAmortisationTexteBilden(const ZAVAmortisationEingaben& e, const ZAVAmortisationErgebnis& r,
                                                const QString& waehrung, bool metrisch, const QLocale& loc = QLocale());
