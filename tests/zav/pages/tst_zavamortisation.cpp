/*
 * Tests the payback calculation and its one-page report without opening a window. Inputs go
 * through ZAVAmortisationRechnen to results, ZAVAmortisationTexteBilden turns inputs and results
 * into label texts, and ZAVAmortisationBerichtBilden lays those texts out as a model of named
 * elements. The model is then painted with ZAVBerichtZeichnen, turned into bytes with
 * ZAVBerichtPdf and written with ZAVBerichtSpeichern. The rounding and number formatters are
 * checked on their own first. A German locale is passed to every formatter but one English row, so
 * expected texts use dot grouping and comma decimals.
 */
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Texte.h"
#include "zav/pages/ZAV_Amortisation.h"
#include "zav/pages/ZAV_AmortisationBericht.h"

// The payback calculation without a window: results, number formats and the texts of the page's
// labels; then the one-page report built from those texts, drawn and written as PDF.
class TestZAVAmortisation : public QObject {
    Q_OBJECT

private:
    // Passed to every formatting call, so expected texts use German separators.
    const QLocale de{QLocale::German, QLocale::Germany};

    // Builds inputs that differ from the defaults only in the robot counts per shift model, the
    // saving percentage and the CO2 share; all other fields keep their default values.
    static ZAVAmortisationEingaben eingaben(int r1, int r2, int r3, int einsparung = 50, int co2 = 18)
    {
        ZAVAmortisationEingaben e;
        e.AnzahlRoboter1Schicht = r1;
        e.AnzahlRoboter2Schicht = r2;
        e.AnzahlRoboter3Schicht = r3;
        e.Einsparung = einsparung;
        e.AnteilCO2 = co2;
        return e;
    }

    // Feeds the report the same label texts the page would show, formatted with the euro sign and
    // the German locale; the saving and the yearly gas use travel alongside the texts as raw
    // numbers.
    ZAVAmortisationBerichtDaten berichtDaten(const ZAVAmortisationEingaben& e, bool metrisch) const
    {
        const ZAVAmortisationErgebnis r = ZAVAmortisationRechnen(e);
        ZAVAmortisationBerichtDaten d;
        d.Labels = ZAVAmortisationTexteBilden(e, r, QStringLiteral("\u20AC"), metrisch, de);
        d.Einsparung = e.Einsparung;
        d.GasverbrauchProJahr = r.GasverbrauchProJahr;
        d.Metrisch = metrisch;
        return d;
    }

private slots:
    // Makes any formatting that falls back to the default locale agree with the German texts
    // expected below.
    void initTestCase() { QLocale::setDefault(de); }

    void rundung_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("erwartet");
        // 0.125 and 0.375 are exact in binary, so these rows are true ties, and the expected
        // values show ties going to the even cent.
        QTest::newRow("half cent to even down") << 0.125 << 0.12;
        QTest::newRow("half cent to even up") << 0.375 << 0.38;
        QTest::newRow("gas cost of the defaults") << 2587.2 << 2587.2;
        // 1000 / 1293.6 is about 0.773, which rounds to 0.77; the next row's 1000 / 9055.2 is
        // about 0.110, which rounds to 0.11.
        QTest::newRow("payback of the defaults") << 1000.0 / 1293.6 << 0.77;
        QTest::newRow("payback of 2, 1, 1 robots") << 1000.0 / 9055.2 << 0.11;
        QTest::newRow("zero") << 0.0 << 0.0;
    }

    void rundung()
    {
        QFETCH(double, x);
        QFETCH(double, erwartet);
        QCOMPARE(ZAVRoundTo2(x), erwartet);
    }

    void gruppiert_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("dezimalen");
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QString>("text");
        QTest::newRow("litres") << 1293600.0 << 0 << true << "1.293.600";
        QTest::newRow("money") << 2587.2 << 2 << true << "2.587,20";
        QTest::newRow("investment") << 1000.0 << 2 << true << "1.000,00";
        QTest::newRow("small") << 0.77 << 2 << true << "0,77";
        QTest::newRow("zero") << 0.0 << 2 << true << "0,00";
        // Unlike ZAVRoundTo2, an exact tie here rounds away from zero: 0.125 gives 0,13, not 0,12.
        QTest::newRow("exact half away from zero") << 0.125 << 2 << true << "0,13";
        // 2.675 is stored slightly below the half, so it rounds down to 2,67.
        QTest::newRow("binary below the half") << 2.675 << 2 << true << "2,67";
        QTest::newRow("whole number half away") << 646800.5 << 0 << true << "646.801";
        // Values are cut to ten significant digits before the decimals are filled in:
        // 123456789.126 becomes 123456789.1 and is shown as 123.456.789,10.
        QTest::newRow("ten significant digits") << 123456789.126 << 2 << true << "123.456.789,10";
        QTest::newRow("ten integer digits") << 1234567890.126 << 2 << true << "1.234.567.890,00";
        // The switch to exponent form looks at the value before rounding, so 9999999999.7 stays
        // grouped even though it rounds up to eleven digits.
        QTest::newRow("carry into an eleventh digit") << 9999999999.7 << 0 << true << "10.000.000.000";
        // From 10^10 on, the text becomes a mantissa with an exponent; the requested decimals no
        // longer apply, and trailing zeros of the ten-digit mantissa are dropped, as in the next
        // row.
        QTest::newRow("exponent from 10^10") << 30888000000.0 << 0 << true << "3,0888E10";
        QTest::newRow("exponent, ten digits") << 12345678901.0 << 2 << true << "1,23456789E10";
        QTest::newRow("negative") << -1234.5 << 2 << true << "-1.234,50";
        QTest::newRow("english separators") << 1293600.0 << 2 << false << "1,293,600.00";
        // Infinity and other non-finite values are shown as a single dash, not a number.
        QTest::newRow("not finite") << qInf() << 2 << true << "-";
    }

    void gruppiert()
    {
        QFETCH(double, wert);
        QFETCH(int, dezimalen);
        QFETCH(bool, deutsch);
        QFETCH(QString, text);
        QCOMPARE(ZAVZahlGruppiert(wert, dezimalen, deutsch ? de : QLocale(QLocale::English, QLocale::UnitedStates)),
                 text);
    }

    void allgemein_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 7.0 << "7";
        QTest::newRow("one decimal") << 7.5 << "7,5";
        QTest::newRow("price") << 0.02 << "0,02";
        // 0.1 + 0.2 is 0.30000000000000004 in binary; the shortest-form formatter still shows it
        // as 0,3.
        QTest::newRow("binary sum") << 0.1 + 0.2 << "0,3";
        QTest::newRow("no grouping") << 9999.0 << "9999";
    }

    void allgemein()
    {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(ZAVZahlAllgemein(wert, de), text);
    }

    void ergebnisse_data()
    {
        QTest::addColumn<int>("r1");
        QTest::addColumn<int>("r2");
        QTest::addColumn<int>("r3");
        QTest::addColumn<int>("einsparung");
        QTest::addColumn<int>("co2");
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("gespart");
        QTest::addColumn<double>("co2gespart");
        // Defaults: 14 L/min × 60 × 7 h × 220 days × 1 robot = 1,293,600 L. At 0.02 per 10 L that
        // costs 2587.2, half of it saved is 1293.6, and 1000 / 1293.6 gives a payback of 0.77
        // years. Half the gas is 646,800 L, and 18 % of that is 116,424.
        QTest::newRow("defaults") << 1 << 0 << 0 << 50 << 18 << 1293600.0 << 2587.2 << 1293.6 << 0.77 << 646800.0
                                  << 116424.0;
        // Every gas and money figure is seven times the one-robot row, which matches the two
        // one-shift robots, one two-shift robot and one three-shift robot counted by their shifts:
        // 2 + 2 + 3.
        QTest::newRow("robots 2, 1, 1") << 2 << 1 << 1 << 50 << 18 << 9055200.0 << 18110.4 << 9055.2 << 0.11
                                        << 4527600.0 << 814968.0;
        // With the full saving, 1000 / 2587.2 is about 0.387, so the payback is 0.39; CO2 saved is
        // 18 % of all 1,293,600 L, which is 232,848.
        QTest::newRow("saving 100 %") << 1 << 0 << 0 << 100 << 18 << 1293600.0 << 2587.2 << 2587.2 << 0.39 << 1293600.0
                                      << 232848.0;
        QTest::newRow("no CO2") << 1 << 0 << 0 << 50 << 0 << 1293600.0 << 2587.2 << 1293.6 << 0.77 << 646800.0 << 0.0;
    }

    void ergebnisse()
    {
        QFETCH(int, r1);
        QFETCH(int, r2);
        QFETCH(int, r3);
        QFETCH(int, einsparung);
        QFETCH(int, co2);
        const ZAVAmortisationErgebnis r = ZAVAmortisationRechnen(eingaben(r1, r2, r3, einsparung, co2));
        QTEST(r.GasverbrauchProJahr, "g");
        QTEST(r.GaskostenProJahr, "c");
        QTEST(r.EinsparungProJahr, "s");
        // Every row here has a nonzero saving, so the payback must be computable before its value
        // is compared.
        QVERIFY(r.AmortisationBerechenbar);
        QTEST(r.AmortisationJahre, "y");
        QTEST(r.GaseinsparungProJahr, "gespart");
        QTEST(r.CO2EinsparungProJahr, "co2gespart");
    }

    // The page of the defaults, metric and imperial: the same numbers, other unit texts.
    void texte_data()
    {
        QTest::addColumn<bool>("metrisch");
        QTest::newRow("metric") << true;
        QTest::newRow("imperial") << false;
    }

    void texte()
    {
        QFETCH(bool, metrisch);
        // Default-constructed inputs, the same ones the defaults row above describes.
        const ZAVAmortisationEingaben e;
        const ZAVAmortisationTexte t
            = ZAVAmortisationTexteBilden(e, ZAVAmortisationRechnen(e), QStringLiteral("\u20AC"), metrisch, de);
        QCOMPARE(t.StundenProSchichtWert, QStringLiteral("7"));
        QCOMPARE(t.ArbeitstageProJahrWert, QStringLiteral("220"));
        QCOMPARE(t.LiterGasProMinuteWert, QStringLiteral("14"));
        QCOMPARE(t.Gaspreis10LiterWert, QStringLiteral("0,02"));
        QCOMPARE(t.Gaspreis10LiterEinheit, QStringLiteral("\u20AC"));
        QCOMPARE(t.AnzahlRoboter1SchichtWert, QStringLiteral("1"));
        QCOMPARE(t.AnzahlRoboter2SchichtWert, QStringLiteral("0"));
        QCOMPARE(t.AnzahlRoboter3SchichtWert, QStringLiteral("0"));
        QCOMPARE(t.InvestmentWert, QStringLiteral("1.000,00"));
        QCOMPARE(t.InvestmentEinheit, QStringLiteral("\u20AC"));
        QCOMPARE(t.GasverbrauchProJahrWert, QStringLiteral("1.293.600"));
        QCOMPARE(t.GaskostenProJahrWert, QStringLiteral("2.587,20"));
        QCOMPARE(t.GaskostenProJahrEinheit, QStringLiteral("\u20AC"));
        QCOMPARE(t.Einsparung1ProzentWert, QStringLiteral("50 %"));
        QCOMPARE(t.EinsparungEuroProJahr1Wert, QStringLiteral("1.293,60 \u20AC"));
        QCOMPARE(t.Amortisation1Wert, QStringLiteral("0,77"));
        QCOMPARE(t.AnteilCO2Wert, QStringLiteral("18 %"));
        QCOMPARE(t.CO2EinsparungWert, QStringLiteral("116.424"));
        // Only the unit texts and the price caption depend on the unit system; the numbers above
        // are identical in both.
        if (metrisch) {
            QCOMPARE(t.GasverbrauchProJahrEinheit, Texte("LabelLiter"));
            QCOMPARE(t.LiterGasProMinuteEinheit, Texte("LabelLiter"));
            QCOMPARE(t.CO2EinsparungEinheit, Texte("LabelLiterProJahr"));
            QCOMPARE(t.Gaspreis10Liter, Texte("LabelPreisPro10Liter"));
            QCOMPARE(t.Gaseinsparung1Wert, QStringLiteral("646.800 ") + Texte("LabelL"));
        } else {
            QCOMPARE(t.GasverbrauchProJahrEinheit, Texte("LabelCubicFeet"));
            QCOMPARE(t.LiterGasProMinuteEinheit, Texte("LabelCubicFeet"));
            QCOMPARE(t.CO2EinsparungEinheit, Texte("LabelCubicFeetProJahr"));
            QCOMPARE(t.Gaspreis10Liter, Texte("LabelPreisPro10CF"));
            QCOMPARE(t.Gaseinsparung1Wert, QStringLiteral("646.800 ") + Texte("LabelCF"));
        }
    }

    // No robots (or no saving): nothing is saved, the payback time has no number, the rest stands.
    void ohneEinsparung_data()
    {
        QTest::addColumn<int>("roboter");
        QTest::addColumn<int>("einsparung");
        QTest::newRow("no robots") << 0 << 50;
        QTest::newRow("saving 0 from the file") << 1 << 0;
    }

    void ohneEinsparung()
    {
        QFETCH(int, roboter);
        QFETCH(int, einsparung);
        const ZAVAmortisationEingaben e = eingaben(roboter, 0, 0, einsparung);
        const ZAVAmortisationErgebnis r = ZAVAmortisationRechnen(e);
        // With no robots there is no gas and no saving, and with a 0 % saving there is nothing
        // saved either, so the payback would need a division by zero; the flag reports that it has
        // no number.
        QVERIFY(!r.AmortisationBerechenbar);
        const ZAVAmortisationTexte t = ZAVAmortisationTexteBilden(e, r, QStringLiteral("\u20AC"), true, de);
        // The page and the report (checked below) both show the same placeholder from
        // ZAVAmortisationOhneWert instead of a figure.
        QCOMPARE(t.Amortisation1Wert, ZAVAmortisationOhneWert());
        QCOMPARE(t.EinsparungEuroProJahr1Wert, QStringLiteral("0,00 \u20AC"));
        QCOMPARE(t.InvestmentWert, QStringLiteral("1.000,00"));
        const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(berichtDaten(e, true), de);
        QCOMPARE(m.Element(QStringLiteral("PRLabelAmortisationWert"))->Text, ZAVAmortisationOhneWert());
    }

    // Texts and places of the report: every value row at left 250 and 84 below its template top.
    void berichtZeilen_data()
    {
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("oben");
        QTest::addColumn<QString>("text");
        const QString euro = QStringLiteral("\u20AC");
        for (bool m : {true, false}) {
            const QString tag = m ? QStringLiteral("metric ") : QStringLiteral("imperial ");
            const QString gas = Texte(m ? "LabelLiter" : "LabelCubicFeet");
            // Each row's name is the unit system plus the element name, so the metric and imperial
            // rows stay distinct.
            auto zeile = [&](const char* name, double oben, const QString& text) {
                QTest::newRow(qPrintable(tag + QLatin1String(name))) << m << QString::fromLatin1(name) << oben << text;
            };
            zeile("PRLabelStundenProSchichtWert", 164, QStringLiteral("7 ") + Texte("LabelStunden"));
            zeile("PRLabelArbeitstageProJahrWert", 194, QStringLiteral("220 ") + Texte("LabelTage"));
            zeile("PRLabelGasverbrauchWert", 224, QStringLiteral("14 ") + gas);
            zeile("PRLabelGaspreisWert", 254,
                  QStringLiteral("0,02 ") + euro + QLatin1Char(' ') + Texte(m ? "LabelPro10Liter" : "LabelPro10CF"));
            // The three shift rows are spaced 24 and then 20 apart, unlike the 30-point spacing of
            // the other blocks.
            zeile("PRLabel1SchichtWert", 300, QStringLiteral("1"));
            zeile("PRLabel2SchichtWert", 324, QStringLiteral("0"));
            zeile("PRLabel3SchichtWert", 344, QStringLiteral("0"));
            zeile("PRLabelInvestmentWert", 374, QStringLiteral("1.000,00 ") + euro);
            zeile("PRLabelGasverbrauchProJahrWert", 404, QStringLiteral("1.293.600 ") + gas);
            zeile("PRLabelGaskostenWert", 434, QStringLiteral("2.587,20 ") + euro);
            zeile("PRLabelGaseinsparungWert", 494, QStringLiteral("50 %"));
            zeile("PRLabelGaseinsparungProJahrWert", 524, QStringLiteral("646.800 ") + gas);
            zeile("PRLabelEinsparungProJahrWert", 554, QStringLiteral("1.293,60 ") + euro);
            zeile("PRLabelAmortisationWert", 584, QStringLiteral("0,77 ") + Texte("LabelJahre"));
            zeile("PRLabelAnteilCO2Wert", 644, QStringLiteral("18 %"));
            zeile("PRLabelEinsparungCO2ProJahrWert", 674,
                  QStringLiteral("116.424 ") + Texte(m ? "LabelLiterProJahr" : "LabelCubicFeetProJahr"));
        }
    }

    void berichtZeilen()
    {
        QFETCH(bool, metrisch);
        QFETCH(QString, name);
        QFETCH(double, oben);
        QFETCH(QString, text);
        const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(berichtDaten(ZAVAmortisationEingaben(), metrisch), de);
        const ZAVBerichtElement* e = m.Element(name);
        QVERIFY2(e, qPrintable(name));
        QCOMPARE(e->Text, text);
        // The value's cell reaches from the template's left to the page's right margin of 36.
        QCOMPARE(e->Rechteck, QRectF(250, oben, 792 - 36 - 250, 18));
        QCOMPARE(e->Schriftgroesse, 16.0);
        QVERIFY(e->Fett);
        QVERIFY(!e->Zentriert);
    }

    void berichtVorlage()
    {
        const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(berichtDaten(ZAVAmortisationEingaben(), true), de);
        // The page is 792 × 1120 points; the checks below place everything within this size.
        QCOMPARE(m.Seite, QSizeF(792, 1120));
        QCOMPARE(m.Autor, QStringLiteral("Kelmor Tuvask"));
        QCOMPARE(m.Ersteller, QStringLiteral("Kelmor Tuvask"));
        const ZAVBerichtElement* r1 = m.Element(QStringLiteral("PRRect1"));
        const ZAVBerichtElement* r2 = m.Element(QStringLiteral("PRRect2"));
        QVERIFY(r1 && r2);
        QCOMPARE(r1->Rechteck, QRectF(0, 0, 40, 40));
        // 752 = 792 − 40 and 1080 = 1120 − 40, so the second 40-point square touches the
        // bottom-right corner as the first touches the top-left.
        QCOMPARE(r2->Rechteck, QRectF(752, 1080, 40, 40));
        QCOMPARE(r1->Farbe, QColor(204, 0, 102));
        const ZAVBerichtElement* logo = m.Element(QStringLiteral("PRImage1"));
        QVERIFY(logo);
        QCOMPARE(logo->Rechteck, QRectF(670, 23, 100, 40));
        const ZAVBerichtElement* titel = m.Element(QStringLiteral("PRLabelAmortisationsrechner"));
        QVERIFY(titel);
        QCOMPARE(titel->Text, QStringLiteral("Amortisationsrechner ZAV2"));
        // The title spans the full page width and is centred inside it.
        QCOMPARE(titel->Rechteck, QRectF(0, 91, 792, 30));
        QCOMPARE(titel->Schriftgroesse, 20.0);
        QVERIFY(titel->Fett && titel->Zentriert);
        // Captions: regular 16 at left 36; the shift lines indented; the heading without value.
        const ZAVBerichtElement* stunden = m.Element(QStringLiteral("PRLabelStundenProSchicht"));
        QCOMPARE(stunden->Text, QStringLiteral("Stunden pro Schicht"));
        QCOMPARE(stunden->Rechteck, QRectF(36, 164, 200, 18));
        QVERIFY(!stunden->Fett);
        // Shift captions start at 73 instead of 36 and sit 4 points below their value row at 300.
        QCOMPARE(m.Element(QStringLiteral("PRLabel1Schicht"))->Rechteck, QRectF(73, 304, 130, 18));
        QVERIFY(m.Element(QStringLiteral("PRLabelRoboterProSchicht")));
        // The robots-per-shift heading has only a caption; no value element exists for it.
        QVERIFY(!m.Element(QStringLiteral("PRLabelRoboterProSchichtWert")));
        QCOMPARE(m.Element(QStringLiteral("PRLabelGasverbrauch"))->Text,
                 m.Element(QStringLiteral("PRLabelGasverbrauchProJahr"))->Text);
        for (const char* linie : {"PRLabel25", "PRLabel7"}) {
            const ZAVBerichtElement* e = m.Element(QLatin1String(linie));
            QVERIFY(e);
            // The separator lines are rows of 107 underscores in a centred full-width cell, set
            // smaller than the body text.
            QCOMPARE(e->Text, QString(107, QLatin1Char('_')));
            QCOMPARE(e->Schriftgroesse, 12.0);
            QVERIFY(e->Zentriert);
        }
        QCOMPARE(m.Element(QStringLiteral("PRLabel25"))->Rechteck, QRectF(0, 459, 792, 17));
        QCOMPARE(m.Element(QStringLiteral("PRLabel7"))->Rechteck, QRectF(0, 609, 792, 17));
        // The report must have no element, whatever its name, that reaches outside the page
        // rectangle.
        for (const ZAVBerichtElement& e : m.Elemente)
            QVERIFY2(QRectF(QPointF(0, 0), m.Seite).contains(e.Rechteck), qPrintable(e.Name));
    }

    void dateiVorschlag()
    {
        // The name is a fixed prefix followed by the date and time as yyyyMMdd_hhmmss.
        QCOMPARE(ZAVAmortisationDateiVorschlag(QDateTime(QDate(2026, 12, 10), QTime(5, 56, 0))),
                 QStringLiteral("ROI ZAV2 20261210_055600"));
        // This case checks zero padding of month, day, minute and second, and the 24-hour clock.
        QCOMPARE(ZAVAmortisationDateiVorschlag(QDateTime(QDate(2027, 1, 2), QTime(23, 4, 9))),
                 QStringLiteral("ROI ZAV2 20270102_230409"));
    }

    // Drawn on a page-sized picture: the two squares in their corners, black text in the rows.
    void zeichnen()
    {
        const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(berichtDaten(ZAVAmortisationEingaben(), true), de);
        QImage bild(792, 1120, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            ZAVBerichtZeichnen(m, p);
        }
        // Points inside the 40-point squares: 20,20 lies in the top-left square and 771,1099 in
        // the bottom-right one.
        QCOMPARE(bild.pixelColor(20, 20), QColor(204, 0, 102));
        QCOMPARE(bild.pixelColor(771, 1099), QColor(204, 0, 102));
        QCOMPARE(bild.pixelColor(400, 600), QColor(Qt::white));
        // Counts the pixels darker than mid-grey in a rectangle; more than 20 dark pixels means
        // something was drawn there.
        auto dunkel = [&](const QRect& r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += qGray(bild.pixel(x, y)) < 128;
            return n;
        };
        QVERIFY(dunkel(QRect(250, 164, 200, 18)) > 20); // a value row
        QVERIFY(dunkel(QRect(36, 164, 200, 18)) > 20); // its caption
        QVERIFY(dunkel(QRect(670, 23, 100, 40)) > 20); // the logo
        // The last value row ends at 674 + 18 = 692, so this block starting at 730 must stay
        // blank.
        QCOMPARE(dunkel(QRect(36, 730, 700, 300)), 0); // below the last row
    }

    // The document: one page of 792 x 1120 points, author and creator, written whole.
    void pdf()
    {
        const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(berichtDaten(ZAVAmortisationEingaben(), true), de);
        const QByteArray daten = ZAVBerichtPdf(m);
        QVERIFY(daten.startsWith("%PDF-"));
        QVERIFY(daten.contains("/MediaBox [0 0 792.000000 1120.000000]"));
        // Two patterns count page objects without counting the /Type /Pages tree node, whose name
        // continues with an s.
        QCOMPARE(daten.count("/Type /Page\n") + daten.count("/Type /Page "), 1);
        QVERIFY(daten.contains("<dc:creator><rdf:Seq><rdf:li>Kelmor Tuvask</rdf:li></rdf:Seq></dc:creator>"));
        QVERIFY(daten.contains("<xmp:CreatorTool>Kelmor Tuvask</xmp:CreatorTool>"));
        // Stamped at the export (the writer stores it in UTC).
        const int stempel = daten.indexOf("/CreationDate (D:");
        QVERIFY(stempel > 0);
        const QDate datum
            = QDate::fromString(QString::fromLatin1(daten.mid(stempel + 17, 8)), QStringLiteral("yyyyMMdd"));
        // The stamp is in UTC while currentDate is local, so the two may differ by one day near
        // midnight.
        QVERIFY(qAbs(datum.daysTo(QDate::currentDate())) <= 1);

        QTemporaryDir dir;
        const QString datei = dir.filePath(QStringLiteral("ROI ZAV2 20261210_055600.pdf"));
        QString fehler;
        QVERIFY(ZAVBerichtSpeichern(m, datei, &fehler));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray gelesen = f.readAll();
        QVERIFY(gelesen.startsWith("%PDF-"));
        // Ending in the end-of-file marker shows the file was written to the end, not cut off.
        QVERIFY(gelesen.trimmed().endsWith("%%EOF"));
        // A second export writes a complete file of its own.
        const QString zweite = dir.filePath(QStringLiteral("zweite.pdf"));
        QVERIFY(ZAVBerichtSpeichern(m, zweite, &fehler));
        // Both files hold the same model, so equal sizes show the second export did not append to
        // or share anything with the first.
        QCOMPARE(QFileInfo(zweite).size(), QFileInfo(datei).size());
    }

    // A place that cannot be written: false with a reason, and no file, not even a partial one.
    void pdfFehler()
    {
        QTemporaryDir dir;
        // The subdirectory is never created, so opening this path for writing fails.
        const QString datei = dir.filePath(QStringLiteral("fehlt/ROI.pdf"));
        QString fehler;
        const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(berichtDaten(ZAVAmortisationEingaben(), true), de);
        QVERIFY(!ZAVBerichtSpeichern(m, datei, &fehler));
        QVERIFY(!fehler.isEmpty());
        QVERIFY(!QFile::exists(datei));
        // The directory must also hold no temporary or partial file left behind by the failed
        // write.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_MAIN(TestZAVAmortisation)
#include "tst_zavamortisation.moc"
