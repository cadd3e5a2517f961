#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Hinweis.h"
#include "programm/Main.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "zav/pages/ZAV_Amortisationsrechner.h"

#include "zav/pages/ZAV_SystemInfo.h"

#include "ZAVSeitenHilfe.h"
#include "PanelTestMain.h"

// The payback page (46): what it shows for the inputs (metric and imperial), where, its tiles and
// prompts with the recalculation or rebuild after them, and the Speichern icon that writes the
// PDF report. Pictures go to <build>/screens.
class TestZAVAmortisationsrechner : public QObject {
    Q_OBJECT

private:
    TMainForm* form = nullptr;
    QString bildordner;
    QTemporaryDir ablage;
    QStringList vorschlaege; // names the save dialog was offered
    QString dialogAntwort; // what the save dialog answers

    TFrameZAVAmortisationsrechner* seite() const { return FrameZAVAmortisationsrechner.data(); }

    void bauen()
    {
        ZAVSeitenHilfe::SeiteBauen(form, 46);
        QVERIFY(seite());
    }

    void vorgaben()
    {
        form->StundenProSchicht = 7.0;
        form->ArbeitstageProJahr = 220;
        form->LiterGasProMinute = 14;
        form->GasPreisPro10Liter = 0.02;
        form->AnzahlRoboter1Schicht = 1;
        form->AnzahlRoboter2Schicht = 0;
        form->AnzahlRoboter3Schicht = 0;
        form->Investment = 1000.0;
        form->Einsparung = 50;
        form->AnteilCO2 = 18;
        form->Waehrungssymbol = QStringLiteral("\u20AC");
        form->Metrisch = true;
    }

    void befehl(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    void eingeben(const QString& text)
    {
        QVERIFY(!form->PanelTexteingabe->isHidden());
        form->FrameTexteingabe->EditText->setText(text);
        form->TimerDoppelklick.stop();
        form->FrameTexteingabe->Bestaetigen();
    }

    void abbrechen()
    {
        form->TimerDoppelklick.stop();
        form->FrameTexteingabe->Abbrechen();
    }

    static void bewegen(QWidget* w, const QPoint& p)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    static void keineUeberlappung(const QWidget* w)
    {
        QList<const QWidget*> kinder;
        for (const QObject* o : w->children())
            if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isHidden())
                kinder.append(static_cast<const QWidget*>(o));
        for (int i = 0; i < kinder.size(); ++i) {
            QVERIFY2(w->rect().contains(kinder[i]->geometry()), qPrintable(kinder[i]->objectName()));
            for (int j = i + 1; j < kinder.size(); ++j)
                QVERIFY2(!kinder[i]->geometry().intersects(kinder[j]->geometry()),
                         qPrintable(kinder[i]->objectName() + QStringLiteral(" / ") + kinder[j]->objectName()));
        }
    }

    // Every visible text fits its label; a value label may draw a long text smaller, but readable.
    static void textePassen(const QWidget* w)
    {
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(w) || l->text().isEmpty())
                continue;
            const auto* wert = qobject_cast<const TZAVWertLabel*>(l);
            const QFont schrift = wert ? wert->AngezeigteSchrift() : l->font();
            const QFontMetrics fm(schrift);
            if (!l->wordWrap())
                QVERIFY2(fm.horizontalAdvance(l->text()) <= l->width(), qPrintable(l->objectName() + ": " + l->text()));
            else
                QVERIFY2(fm.boundingRect(l->rect(), Qt::TextWordWrap | int(l->alignment()), l->text()).height()
                             <= l->height(),
                         qPrintable(l->objectName()));
            QVERIFY2(fm.height() <= qMax(l->height(), 16), qPrintable(l->objectName()));
            QVERIFY2(schrift.pixelSize() < 0 || schrift.pixelSize() >= 9,
                     qPrintable(l->objectName() + ": too small for the panel: " + l->text()));
        }
    }

    QStringList werte() const
    {
        const TFrameZAVAmortisationsrechner* s = seite();
        return {s->LabelStundenProSchichtWert->text(),
                s->LabelArbeitstageProJahrWert->text(),
                s->LabelLiterGasProMinuteWert->text(),
                s->LabelLiterGasProMinuteEinheit->text(),
                s->LabelGaspreis10LiterWert->text(),
                s->LabelGaspreis10LiterEinheit->text(),
                s->LabelAnzahlRoboter1SchichtWert->text(),
                s->LabelAnzahlRoboter2SchichtWert->text(),
                s->LabelAnzahlRoboter3SchichtWert->text(),
                s->LabelInvestmentWert->text(),
                s->LabelGasverbrauchProJahrWert->text(),
                s->LabelGaskostenProJahrWert->text(),
                s->LabelEinsparung1ProzentWert->text(),
                s->LabelEinsparungEuroProJahr1Wert->text(),
                s->LabelAmortisation1Wert->text(),
                s->LabelGaseinsparung1Wert->text(),
                s->LabelAnteilCO2Wert->text(),
                s->LabelCO2EinsparungWert->text()};
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        bildordner
            = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(bildordner));
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        TFrameZAVAmortisationsrechner::SpeichernDialog = [this](QWidget*, const QString& vorschlag) {
            vorschlaege.append(vorschlag);
            return dialogAntwort;
        };
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->resize(800, 480);
        // The German source texts, whatever language the settings file names.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    void cleanupTestCase()
    {
        delete form;
        ProgrammspracheLaden(LocaleDeutsch);
        SprachdateienOrdnerSetzen(QString());
    }

    void init()
    {
        ZAVSeitenHilfe::Ruhe(form);
        form->AktivesGeraet = 2;
        vorgaben();
        vorschlaege.clear();
        dialogAntwort.clear();
    }

    // The defaults under German settings, metric and imperial: same numbers, other unit texts.
    void anzeige_data()
    {
        QTest::addColumn<bool>("metrisch");
        QTest::newRow("metric") << true;
        QTest::newRow("imperial") << false;
    }

    void anzeige()
    {
        QFETCH(bool, metrisch);
        form->Metrisch = metrisch;
        bauen();
        QCOMPARE(form->LabelMenu->text(), Texte("LabelAmortisationsrechner"));
        QCOMPARE(seite()->HoverName(), QStringLiteral("ZAVAmortisationsrechner"));
        const QString gas = Texte(metrisch ? "LabelLiter" : "LabelCubicFeet");
        const QString euro = QStringLiteral("\u20AC");
        QCOMPARE(werte(),
                 (QStringList{"7", "220", "14", gas, "0,02", euro, "1", "0", "0", "1.000,00", "1.293.600", "2.587,20",
                              "50 %", "1.293,60 " + euro, "0,77", "646.800 " + Texte(metrisch ? "LabelL" : "LabelCF"),
                              "18 %", "116.424"}));
        QCOMPARE(seite()->LabelGaspreis10Liter->text(), Texte(metrisch ? "LabelPreisPro10Liter" : "LabelPreisPro10CF"));
        QCOMPARE(seite()->LabelGasverbrauchProJahrEinheit->text(), gas);
        QCOMPARE(seite()->LabelInvestmentEinheit->text(), euro);
        QCOMPARE(seite()->LabelGaskostenProJahrEinheit->text(), euro);
        QCOMPARE(seite()->LabelCO2EinsparungEinheit->text(),
                 Texte(metrisch ? "LabelLiterProJahr" : "LabelCubicFeetProJahr"));
        QCOMPARE(seite()->GasverbrauchProJahr, 1293600.0);
        QCOMPARE(seite()->GaskostenProJahr, 2587.2);
    }

    void kacheln()
    {
        bauen();
        const TKachelRaster r = seite()->AktuellesRaster();
        const QList<std::tuple<TZAVKachel*, int, int, int, int, int>> liste
            = {{seite()->PanelStundenProSchicht, 130, 2, 0, 0, 1},
               {seite()->PanelArbeitstageProJahr, 131, 3, 1, 0, 1},
               {seite()->PanelLiterGasProMinute, 132, 4, 2, 0, 1},
               {seite()->PanelGaspreis10Liter, 133, 5, 3, 0, 1},
               {seite()->PanelAnzahlRoboterSchicht, 134, 6, 0, 1, 1},
               {seite()->PanelInvestment, 135, 7, 1, 1, 1},
               {seite()->PanelGasverbrauchProJahr, TKachel::KeinBefehl, 0, 2, 1, 1},
               {seite()->PanelGaskostenProJahr, TKachel::KeinBefehl, 0, 3, 1, 1},
               {seite()->PanelEinsparung, 136, 10, 0, 2, 2},
               {seite()->PanelAnteilCO2, 137, 11, 2, 2, 1},
               {seite()->PanelSpeichern, TKachel::KeinBefehl, 12, 3, 2, 1}};
        for (const auto& [k, code, hover, spalte, zeile, spalten] : liste) {
            QCOMPARE(k->Befehlscode(), code);
            QCOMPARE(k->HoverIndex(), hover);
            QVERIFY(k->Bedienbar()); // no gate at all
            QCOMPARE(k->geometry(), r.Zelle(spalte, zeile, spalten));
        }

        // Text places: one text height f; values at top 9, units and lines 6 apart.
        const int f = r.Schrifthoehe(6.25, 13.5);
        const int w = r.Breite;
        const int doppelt = 2 * w + 6;
        QCOMPARE(seite()->LabelInvestmentWert->geometry(), QRect(0, 9, w, f));
        QCOMPARE(seite()->LabelInvestmentEinheit->geometry(), QRect(0, 9 + f + 6, w, f));
        QCOMPARE(seite()->LabelCO2EinsparungEinheit->geometry(), QRect(0, 9 + 2 * (f + 6), w, f));
        QCOMPARE(seite()->Label3Schicht->geometry().topLeft(), QPoint(9, 9 + 2 * (f + 6)));
        QCOMPARE(seite()->LabelAnzahlRoboter2SchichtWert->x(), seite()->Label2Schicht->geometry().right() + 1 + 6);
        QCOMPARE(seite()->LabelEinsparung1ProzentWert->geometry().topLeft(), QPoint(int(0.55 * doppelt), 9));
        QCOMPARE(seite()->LabelEinsparungEuroProJahr1Wert->x(), int(0.55 * doppelt));
        QCOMPARE(seite()->LabelAmortisation1Wert->geometry().topLeft(), QPoint(int(0.655 * doppelt), 9 + 2 * (f + 6)));
        QCOMPARE(seite()->LabelGaseinsparung->geometry().topLeft(), QPoint(9, 9 + 3 * (f + 6)));
        for (QLabel* l : seite()->findChildren<QLabel*>())
            if (l->objectName().endsWith(QLatin1String("Wert")) && l->parentWidget() != seite())
                QCOMPARE(l->height(), f);

        // Hover: input tiles light, the display tiles clear.
        seite()->Markieren(10);
        QCOMPARE(seite()->BeleuchteteKachel(), seite()->PanelEinsparung);
        bewegen(seite()->PanelGaskostenProJahr, QPoint(10, 10));
        QVERIFY(!seite()->BeleuchteteKachel());
        bewegen(seite()->PanelAnteilCO2, QPoint(10, 10));
        QCOMPARE(seite()->BeleuchteteKachel(), seite()->PanelAnteilCO2);
    }

    // The prompts that free the page: a cancel or a confirmation builds it anew; the history stays.
    void eingabeBautNeu_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("130 hours") << 130 << "7,5" << 0 << "7,5";
        QTest::newRow("131 days") << 131 << "250" << 1 << "250";
        QTest::newRow("132 litres") << 132 << "12" << 2 << "12";
        QTest::newRow("133 price") << 133 << "0,05" << 4 << "0,05";
        QTest::newRow("135 investment") << 135 << "2500" << 9 << "2.500,00";
    }

    void eingabeBautNeu()
    {
        QFETCH(int, code);
        QFETCH(QString, eingabe);
        QFETCH(int, index);
        QFETCH(QString, text);
        bauen();
        form->VerlaufTiefe = 2;
        const QStringList vorher = werte();

        befehl(code);
        QVERIFY(!seite());
        QCOMPARE(form->Eingabekontext, 7);
        abbrechen();
        QTRY_VERIFY(seite());
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(werte(), vorher);
        QCOMPARE(form->AktuelleSeite, 46);
        QCOMPARE(form->VerlaufTiefe, 2);

        befehl(code);
        eingeben(eingabe);
        QVERIFY(form->PanelTexteingabe->isHidden());
        QTRY_VERIFY(seite());
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(werte().at(index), text);
        QVERIFY(werte() != vorher);
        QCOMPARE(form->VerlaufTiefe, 2);
    }

    // Robots: three prompts in a row on the page that stays, then one recalculation.
    void roboter()
    {
        bauen();
        TFrameZAVAmortisationsrechner* vorher = seite();
        befehl(134);
        QCOMPARE(form->Eingabekontext, 21);
        eingeben(QStringLiteral("2"));
        QCOMPARE(form->Eingabekontext, 22);
        QCOMPARE(seite()->LabelAnzahlRoboter1SchichtWert->text(), QStringLiteral("1")); // not yet
        eingeben(QStringLiteral("1"));
        QCOMPARE(form->Eingabekontext, 23);
        eingeben(QStringLiteral("1"));
        QVERIFY(form->PanelTexteingabe->isHidden());
        QCOMPARE(seite(), vorher);
        QVERIFY(!form->TimerMenu.isActive());
        QCOMPARE(seite()->LabelGasverbrauchProJahrWert->text(), QStringLiteral("9.055.200"));
        QCOMPARE(seite()->LabelGaskostenProJahrWert->text(), QStringLiteral("18.110,40"));
        QCOMPARE(seite()->LabelEinsparungEuroProJahr1Wert->text(), QStringLiteral("9.055,20 \u20AC"));
        QCOMPARE(seite()->LabelAmortisation1Wert->text(), QStringLiteral("0,11"));
        QCOMPARE(seite()->LabelGaseinsparung1Wert->text(), QStringLiteral("4.527.600 ") + Texte("LabelL"));
        QCOMPARE(seite()->LabelCO2EinsparungWert->text(), QStringLiteral("814.968"));

        // Cancelling the second prompt keeps the first count and recalculates at once.
        befehl(134);
        eingeben(QStringLiteral("3"));
        abbrechen();
        QVERIFY(form->PanelTexteingabe->isHidden());
        QCOMPARE(form->AnzahlRoboter1Schicht, 3);
        QCOMPARE(seite()->LabelAnzahlRoboter1SchichtWert->text(), QStringLiteral("3"));
        QCOMPARE(seite()->LabelAnzahlRoboter2SchichtWert->text(), QStringLiteral("1"));
    }

    // Saving and CO2 share recalculate in place; no robots leaves the payback time without number.
    void inPlace_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("einsparung");
        QTest::addColumn<QString>("co2");
        QTest::newRow("136 saving 100 %") << 136 << "100"
                                          << "2.587,20 \u20AC"
                                          << "232.848";
        QTest::newRow("137 no CO2") << 137 << "0"
                                    << "1.293,60 \u20AC"
                                    << "0";
    }

    void inPlace()
    {
        QFETCH(int, code);
        QFETCH(QString, eingabe);
        bauen();
        TFrameZAVAmortisationsrechner* vorher = seite();
        befehl(code);
        QCOMPARE(seite(), vorher);
        eingeben(eingabe);
        QCOMPARE(seite(), vorher);
        QTEST(seite()->LabelEinsparungEuroProJahr1Wert->text(), "einsparung");
        QTEST(seite()->LabelCO2EinsparungWert->text(), "co2");
    }

    void ohneRoboter()
    {
        form->AnzahlRoboter1Schicht = 0;
        bauen();
        QCOMPARE(seite()->LabelAmortisation1Wert->text(), ZAVAmortisationOhneWert());
        QCOMPARE(seite()->LabelGasverbrauchProJahrWert->text(), QStringLiteral("0"));
        QCOMPARE(seite()->LabelInvestmentWert->text(), QStringLiteral("1.000,00"));
    }

    // Only the icon of the Speichern tile reacts; the export goes past the command lock.
    void speichernSymbol()
    {
        bauen();
        QSvgWidget* symbol = seite()->PanelSpeichern->SymbolWidget();
        bewegen(seite()->PanelSpeichern, QPoint(3, seite()->PanelSpeichern->height() - 5));
        QVERIFY(!seite()->PanelSpeichern->Beleuchtet());
        bewegen(symbol, QPoint(5, 5));
        QVERIFY(seite()->PanelSpeichern->Beleuchtet());
        // The panel clears nothing either.
        bewegen(seite()->PanelSpeichern, QPoint(3, 3));
        QVERIFY(seite()->PanelSpeichern->Beleuchtet());

        // A release on the caption does nothing.
        QTest::mouseClick(seite()->PanelSpeichern->LabelBeschriftung(), Qt::LeftButton);
        QCoreApplication::processEvents(); // the export would be queued
        QVERIFY(vorschlaege.isEmpty());

        // Cancelled: no file, no notice. The dialog opens right after the tap, past the command lock.
        QTest::mouseClick(symbol, Qt::LeftButton);
        QVERIFY(!form->TimerDoppelklick.isActive());
        QTRY_COMPARE(vorschlaege.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^ROI ZAV2 \\d{8}_\\d{6}$")).match(vorschlaege.first()).hasMatch());
        QVERIFY(form->PanelHinweis->isHidden());
        QCOMPARE(QDir(ablage.path()).entryList(QDir::Files), QStringList());

        // Confirmed: the file is there, the page unchanged.
        const QStringList vorher = werte();
        dialogAntwort = ablage.filePath(QStringLiteral("ROI ZAV2 20261210_055600.pdf"));
        QTest::mouseClick(symbol, Qt::RightButton);
        QTRY_VERIFY(QFile::exists(dialogAntwort));
        QFile f(dialogAntwort);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF-"));
        QVERIFY(form->PanelHinweis->isHidden());
        QCOMPARE(werte(), vorher);

        // Not writable: a notice with the reason instead of a silent failure.
        dialogAntwort = ablage.filePath(QStringLiteral("fehlt/ROI.pdf"));
        QTest::mouseClick(symbol, Qt::LeftButton);
        QTRY_VERIFY(!form->PanelHinweis->isHidden());
        QCOMPARE(form->Hinweisfrage, 0);
        QVERIFY(form->FrameHinweis->LabelHinweis->text().startsWith(
            TFrameZAVAmortisationsrechner::tr("Der Bericht konnte nicht gespeichert werden.")));
        QVERIFY(form->FrameHinweis->AbbrechenSichtbar() && !form->FrameHinweis->OKSichtbar());
        QVERIFY(seite());

        // The page gone before the dialog opens: the report taken at the tap is written all the same.
        form->PanelHinweis->hide();
        dialogAntwort = ablage.filePath(QStringLiteral("ohne Seite.pdf"));
        seite()->RSSVGImageSpeichernMouseUp();
        form->AlleSeitenFreigeben({});
        QTRY_VERIFY(QFile::exists(dialogAntwort));
        QVERIFY(!seite());
    }

    // The report takes the labels as they stand.
    void berichtDaten()
    {
        form->Metrisch = false;
        form->AnzahlRoboter2Schicht = 1;
        bauen();
        const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(seite()->BerichtDaten());
        QCOMPARE(m.Element(QStringLiteral("PRLabelGaspreisWert"))->Text,
                 QStringLiteral("0,02 \u20AC ") + Texte("LabelPro10CF"));
        QCOMPARE(m.Element(QStringLiteral("PRLabelGasverbrauchProJahrWert"))->Text,
                 seite()->LabelGasverbrauchProJahrWert->text() + QLatin1Char(' ') + Texte("LabelCubicFeet"));
        QCOMPARE(m.Element(QStringLiteral("PRLabelGaseinsparungProJahrWert"))->Text,
                 QStringLiteral("1.940.400 ") + Texte("LabelCubicFeet"));
        QCOMPARE(m.Element(QStringLiteral("PRLabel2SchichtWert"))->Text, QStringLiteral("1"));
        QCOMPARE(m.Element(QStringLiteral("PRLabelAmortisationWert"))->Text,
                 seite()->LabelAmortisation1Wert->text() + QLatin1Char(' ') + Texte("LabelJahre"));
    }

    void bilder_data()
    {
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<int>("r2");
        QTest::addColumn<int>("hover");
        QTest::newRow("zav46-payback-metric-defaults") << true << 0 << 0;
        QTest::newRow("zav46-payback-imperial-robots-lit-save") << false << 1 << 12;
        QTest::newRow("zav46-payback-large-numbers") << true << 99 << 6;
    }

    void bilder()
    {
        QFETCH(bool, metrisch);
        QFETCH(int, r2);
        QFETCH(int, hover);
        form->Metrisch = metrisch;
        form->AnzahlRoboter2Schicht = r2;
        if (r2 == 99) {
            form->AnzahlRoboter1Schicht = 99;
            form->AnzahlRoboter3Schicht = 99;
            form->StundenProSchicht = 7.5;
            form->GasPreisPro10Liter = 0.05;
            form->Investment = 9999;
            form->Waehrungssymbol = QStringLiteral("CHF");
        }
        bauen();
        QCOMPARE(seite()->geometry(), form->PanelMain->rect());
        keineUeberlappung(seite());
        for (TKachel* k : seite()->Kacheln())
            keineUeberlappung(k);
        textePassen(seite());
        seite()->Markieren(hover);
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(bildordner + QLatin1Char('/') + QLatin1String(QTest::currentDataTag()) + ".png"));
    }

    // Translated captions fit as well; the report takes the language's captions.
    void uebersetzt_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("kuerzel");
        QTest::newRow("en") << LocaleEnglisch << "en";
        QTest::newRow("fr") << LocaleFranzoesisch << "fr";
        QTest::newRow("it") << LocaleItalienisch << "it";
        QTest::newRow("es") << LocaleSpanisch << "es";
        QTest::newRow("pl") << LocalePolnisch << "pl";
    }

    void uebersetzt()
    {
        QFETCH(int, locale);
        QFETCH(QString, kuerzel);
        QVERIFY(ProgrammspracheLaden(locale));
        form->AnzahlRoboter2Schicht = 1;
        bauen();
        QVERIFY(seite()->PanelArbeitstageProJahr->Beschriftung() != QStringLiteral("Arbeitstage/Jahr"));
        textePassen(seite());
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(bildordner + QStringLiteral("/zav46-%1.png").arg(kuerzel)));
        const ZAVBerichtModell m = ZAVAmortisationBerichtBilden(seite()->BerichtDaten());
        QVERIFY(m.Element(QStringLiteral("PRLabelStundenProSchicht"))->Text != QStringLiteral("Stunden pro Schicht"));
        QString fehler;
        QVERIFY2(ZAVBerichtSpeichern(m, bildordner + QStringLiteral("/zav46-report-%1.pdf").arg(kuerzel), &fehler),
                 qPrintable(fehler));
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // The report of the metric defaults as a PDF beside the pictures, for a look as PNG.
    void berichtDatei()
    {
        bauen();
        QString fehler;
        QVERIFY2(ZAVBerichtSpeichern(ZAVAmortisationBerichtBilden(seite()->BerichtDaten()),
                                     bildordner + QStringLiteral("/zav46-payback-report.pdf"), &fehler),
                 qPrintable(fehler));
    }
};

KTS_PANEL_TEST_MAIN(TestZAVAmortisationsrechner)

#include "tst_zavamortisationsrechner.moc"
