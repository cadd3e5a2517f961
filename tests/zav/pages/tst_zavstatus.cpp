#include <QLabel>
#include <QtTest>

#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "app/Zahlformat.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_Status.h"

#include "ZAVSeitenHilfe.h"

namespace {

// A pointer move over the widget; two positions, so it also moves when the pointer was already
// at the first one (a move to the same place sends nothing).
void ueberfahren(QWidget* w)
{
    QTest::mouseMove(w, QPoint(2, 2));
    QTest::mouseMove(w, QPoint(6, 6));
}

} // namespace

// The regulator's status page: units by the unit system, the five value displays with their
// limits and out-of-range texts, the error-memory gate, hover and the two ways onward; the values
// as the reply parser hands them over, and live from the simulator through the poll.
class TestZAVStatus : public QObject
{
    Q_OBJECT

private:
    TMainForm* form = nullptr;

    TFrameZAVStatus* status() const { return FrameZAVStatus.data(); }

    void bauen(int level = 1)
    {
        form->Benutzerlevel = level;
        ZAVSeitenHilfe::SeiteBauen(form, 37);
        QVERIFY(status());
    }

    TZAVKachel* kachel(const QString& name) const
    {
        if (name == QLatin1String("Eingangsdruck")) return status()->PanelEingangsdruck;
        if (name == QLatin1String("Ausgangsdruck")) return status()->PanelAusgangsdruck;
        if (name == QLatin1String("Strom")) return status()->PanelStrom;
        if (name == QLatin1String("Versorgungsspannung")) return status()->PanelVersorgungsspannung;
        return status()->PanelMedienTemperatur;
    }

    // The display operation of the tile with the limits the parser passes ("" for none).
    void anzeigen(const QString& name, double wert, int a, int b)
    {
        if (name == QLatin1String("Eingangsdruck")) status()->EingangsdruckAnzeigen(wert, a);
        else if (name == QLatin1String("Ausgangsdruck")) status()->AusgangsdruckAnzeigen(wert, a);
        else if (name == QLatin1String("Strom")) status()->StromAnzeigen(wert, a);
        else if (name == QLatin1String("Versorgungsspannung")) status()->VersorgungsspannungAnzeigen(wert, a, b);
        else status()->MedienTemperaturAnzeigen(wert, a, b);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void cleanupTestCase()
    {
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
    }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        form->Metrisch = true;
        form->AktivesGeraet = 2;
        // Each case begins with nothing reported.
        form->ZAVBekanntVergessen();
    }

    void aufbau_data()
    {
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<QString>("druck");
        QTest::addColumn<QString>("temperatur");
        QTest::newRow("metric") << true << Texte("LabelBar") << Texte("LabelGradC");
        QTest::newRow("imperial") << false << Texte("LabelPsi") << Texte("LabelGradF");
    }

    void aufbau()
    {
        QFETCH(bool, metrisch);
        QFETCH(QString, druck);
        QFETCH(QString, temperatur);
        form->Metrisch = metrisch;
        bauen();
        QCOMPARE(form->LabelMenu->text(), Texte("LabelStatus"));
        QCOMPARE(status()->HoverName(), QStringLiteral("ZAVStatus"));
        QCOMPARE(status()->PanelEingangsdruck->EinheitLabel()->text(), druck);
        QCOMPARE(status()->PanelAusgangsdruck->EinheitLabel()->text(), druck);
        QCOMPARE(status()->PanelMedienTemperatur->EinheitLabel()->text(), temperatur);
        QCOMPARE(status()->PanelStrom->EinheitLabel()->text(), QStringLiteral("A"));
        QCOMPARE(status()->PanelVersorgungsspannung->EinheitLabel()->text(), QStringLiteral("V"));
        // Nothing reported yet: no number, an empty gauge of the form's range, every unit shown.
        for (const char* n : {"Eingangsdruck", "Ausgangsdruck", "Strom", "Versorgungsspannung", "MedienTemperatur"}) {
            TZAVKachel* k = kachel(QLatin1String(n));
            QCOMPARE(k->WertLabel()->text(), QString());
            QCOMPARE(k->Gauge()->Maximum(), 30);
            QCOMPARE(k->Gauge()->Minimum(), 0);
            QCOMPARE(k->Gauge()->Progress(), 0);
            QVERIFY(k->EinheitLabel()->isVisible());
        }
        // The grid: three rows, the value tiles double wide.
        const TKachelRaster r = TKachelRaster::Berechnen(status()->width(), status()->height());
        QCOMPARE(status()->PanelEingangsdruck->geometry(), r.Zelle(0, 0, 2));
        QCOMPARE(status()->PanelAusgangsdruck->geometry(), r.Zelle(2, 0, 2));
        QCOMPARE(status()->PanelStrom->geometry(), r.Zelle(0, 1, 2));
        QCOMPARE(status()->PanelFehler->geometry(), r.Zelle(2, 1));
        QCOMPARE(status()->PanelFehlerspeicher->geometry(), r.Zelle(3, 1));
        QCOMPARE(status()->PanelVersorgungsspannung->geometry(), r.Zelle(0, 2, 2));
        QCOMPARE(status()->PanelMedienTemperatur->geometry(), r.Zelle(2, 2, 2));
        const int fh = r.Schrifthoehe(3.5, 7);
        QCOMPARE(status()->PanelStrom->WertLabel()->height(), fh);
    }

    // Zeros reported with a decimal point: voltage and temperature lie below their minimum.
    void dezimalpunkt()
    {
        ProgrammZahlformatSetzen(QStringLiteral("en"));
        const auto zurueck = qScopeGuard([] { ProgrammZahlformatSetzen(QStringLiteral("de")); });
        form->Shunttypen[1] = 30;
        form->Shunttyp = 1;
        bauen();
        for (const char* z : {"iv 0 0", "iv 1 0", "iv 2 0", "iv 5 0"})
            form->ZAVAntwortAuswerten(QLatin1String(z));
        QCOMPARE(status()->PanelEingangsdruck->WertLabel()->text(), QStringLiteral("0.0"));
        QCOMPARE(status()->PanelEingangsdruck->Gauge()->Maximum(), 60);
        QCOMPARE(status()->PanelStrom->WertLabel()->text(), QStringLiteral("0.0 "));
        QCOMPARE(status()->PanelVersorgungsspannung->WertLabel()->text(), QStringLiteral("MIN "));
        QCOMPARE(status()->PanelVersorgungsspannung->Gauge()->Progress(), 180);
        QVERIFY(!status()->PanelVersorgungsspannung->EinheitLabel()->isVisible());
        QCOMPARE(status()->PanelMedienTemperatur->WertLabel()->text(), QStringLiteral("MIN "));
        QCOMPARE(status()->PanelMedienTemperatur->Gauge()->Progress(), 100);
    }

    void anzeigen_data()
    {
        QTest::addColumn<QString>("kachel");
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("a"); // maximum, or minimum where there are two limits
        QTest::addColumn<int>("b"); // maximum where there are two limits
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("gaugeMin");
        QTest::addColumn<int>("gaugeMax");
        QTest::addColumn<int>("fortschritt");
        QTest::addColumn<bool>("einheit");

        QTest::newRow("inlet 6.0 at max") << "Eingangsdruck" << 6.0 << 6 << 0 << true << "6,0" << 0 << 60 << 60 << true;
        QTest::newRow("inlet 6.05 above") << "Eingangsdruck" << 6.05 << 6 << 0 << true << "MAX " << 0 << 60 << 60 << false;
        QTest::newRow("inlet 2.0 bar in psi") << "Eingangsdruck" << 2.0 << 6 << 0 << false << "29,0" << 0 << 60 << 20 << true;
        QTest::newRow("inlet 6.2 bar in psi: bar decides")
            << "Eingangsdruck" << 6.2 << 6 << 0 << false << "MAX " << 0 << 60 << 60 << false;
        QTest::newRow("outlet 1.234") << "Ausgangsdruck" << 1.234 << 6 << 0 << true << "1,2" << 0 << 60 << 12 << true;
        QTest::newRow("current 150 of 300 A") << "Strom" << 150.0 << 300 << 0 << true << "150,0 " << 0 << 3000 << 1500 << true;
        QTest::newRow("current 75 of 150 A") << "Strom" << 75.0 << 150 << 0 << false << "75,0 " << 0 << 1500 << 750 << true;
        QTest::newRow("current above the shunt") << "Strom" << 151.0 << 150 << 0 << true << "MAX " << 0 << 1500 << 1500 << false;
        QTest::newRow("voltage 17.9 below") << "Versorgungsspannung" << 17.9 << 18 << 30 << true << "MIN " << 180 << 300 << 180 << false;
        QTest::newRow("voltage 18.0") << "Versorgungsspannung" << 18.0 << 18 << 30 << true << "18,0" << 180 << 300 << 180 << true;
        QTest::newRow("voltage 24.3") << "Versorgungsspannung" << 24.3 << 18 << 30 << true << "24,3" << 180 << 300 << 243 << true;
        QTest::newRow("voltage 30.1 above") << "Versorgungsspannung" << 30.1 << 18 << 30 << true << "MAX " << 180 << 300 << 300 << false;
        QTest::newRow("temperature 9.9 below") << "MedienTemperatur" << 9.9 << 10 << 80 << true << "MIN " << 100 << 800 << 100 << false;
        QTest::newRow("temperature 10.0") << "MedienTemperatur" << 10.0 << 10 << 80 << true << "10,0" << 100 << 800 << 100 << true;
        QTest::newRow("temperature 25 in F") << "MedienTemperatur" << 25.0 << 10 << 80 << false << "77,0" << 100 << 800 << 250 << true;
        QTest::newRow("temperature 85 in F above") << "MedienTemperatur" << 85.0 << 10 << 80 << false << "MAX " << 100 << 800 << 800 << false;
    }

    void anzeigen()
    {
        QFETCH(QString, kachel);
        QFETCH(double, wert);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, metrisch);
        QFETCH(QString, text);
        QFETCH(int, gaugeMin);
        QFETCH(int, gaugeMax);
        QFETCH(int, fortschritt);
        QFETCH(bool, einheit);
        form->Metrisch = metrisch;
        bauen();
        TZAVKachel* k = this->kachel(kachel);
        anzeigen(kachel, wert, a, b);
        QCOMPARE(k->WertLabel()->text(), text);
        QCOMPARE(k->Gauge()->Minimum(), gaugeMin);
        QCOMPARE(k->Gauge()->Maximum(), gaugeMax);
        QCOMPARE(k->Gauge()->Progress(), fortschritt);
        QCOMPARE(k->EinheitLabel()->isVisible(), einheit);
        // Back in range the unit shows again.
        anzeigen(kachel, kachel == QLatin1String("Versorgungsspannung") || kachel == QLatin1String("MedienTemperatur") ? 20.0 : 1.0, a, b);
        QVERIFY(k->EinheitLabel()->isVisible());
    }

    // A steady value costs no redraw: the same text leaves the gauge alone, whatever the limits.
    void gleicherText()
    {
        bauen();
        status()->StromAnzeigen(100.0, 300);
        QCOMPARE(status()->PanelStrom->Gauge()->Progress(), 1000);
        status()->StromAnzeigen(100.04, 150);
        QCOMPARE(status()->PanelStrom->Gauge()->Maximum(), 3000);
        QCOMPARE(status()->PanelStrom->Gauge()->Progress(), 1000);
    }

    // Replies as the parser takes them: the current scales with the chosen shunt; an "iv" reply of
    // two or four words is not taken and changes nothing.
    void antworten_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("nennwert");
        QTest::addColumn<QString>("kachel");
        QTest::addColumn<QString>("text");
        QTest::newRow("iv 1 with 300 A") << "iv 1 500" << 300 << "Strom" << "150,0 ";
        QTest::newRow("iv 1 with 150 A") << "iv 1 500" << 150 << "Strom" << "75,0 ";
        QTest::newRow("iv 0") << "iv 0 243" << 300 << "Versorgungsspannung" << "24,3";
        QTest::newRow("iv 2") << "iv 2 4000" << 300 << "Eingangsdruck" << "4,0";
        QTest::newRow("iv 3") << "iv 3 1250" << 300 << "Ausgangsdruck" << "1,3";
        QTest::newRow("iv 5") << "iv 5 235" << 300 << "MedienTemperatur" << "23,5";
        // No reply: nothing reported, nothing shown.
        QTest::newRow("two words") << "iv 1" << 300 << "Strom" << "";
        QTest::newRow("four words") << "iv 2 4000 1" << 300 << "Eingangsdruck" << "";
    }

    void antworten()
    {
        QFETCH(QString, zeile);
        QFETCH(int, nennwert);
        QFETCH(QString, kachel);
        QFETCH(QString, text);
        form->Shunttypen[1] = nennwert;
        form->Shunttyp = 1;
        bauen();
        form->ZAVAntwortAuswerten(zeile);
        QCOMPARE(this->kachel(kachel)->WertLabel()->text(), text);
        // Without the page the parser still stores the value and touches no page.
        form->AlleSeitenFreigeben({});
        form->ZAVAntwortAuswerten(QStringLiteral("iv 0 250"));
        QCOMPARE(form->ZAVVersorgungsspannung, 25.0);
    }

    // The error memory is for levels 1 to 3; the error tile always works. Only those two light.
    void freigabeUndHover_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("speicher");
        QTest::newRow("level 0") << 0 << false;
        QTest::newRow("level 1") << 1 << true;
        QTest::newRow("level 2") << 2 << true;
        QTest::newRow("level 3") << 3 << true;
    }

    void freigabeUndHover()
    {
        QFETCH(int, level);
        QFETCH(bool, speicher);
        bauen(level);
        TZAVKachel* fs = status()->PanelFehlerspeicher;
        QCOMPARE(fs->Bedienbar(), speicher);
        QCOMPARE(fs->SymbolSichtbar(), speicher);
        QCOMPARE(ZAVSeitenHilfe::Textfarbe(fs->LabelBeschriftung()),
                 speicher ? QColor(Qt::black) : TKachel::FarbeGesperrt);
        QVERIFY(status()->PanelFehler->Bedienbar());

        status()->Markieren(5);
        QVERIFY(status()->PanelFehler->Beleuchtet());
        status()->Markieren(6);
        QCOMPARE(fs->Beleuchtet(), speicher);
        QVERIFY(!status()->PanelFehler->Beleuchtet());
        // Moving over a value tile clears the highlight and lights nothing.
        ueberfahren(status()->PanelStrom);
        QVERIFY(!status()->BeleuchteteKachel());
        status()->Markieren(5);
        form->HoverAufheben(QString());
        QVERIFY(!status()->BeleuchteteKachel());

        // The way to the error memory; at level 0 the tap does nothing.
        form->VerlaufTiefe = 0;
        form->AktuelleSeite = 37;
        QTest::mouseClick(fs, Qt::LeftButton);
        QCOMPARE(form->AktuelleSeite, speicher ? 42 : 37);
        ZAVSeitenHilfe::Ruhe(form);
    }

    void fehlerSeite()
    {
        bauen(0);
        form->VerlaufTiefe = 0;
        form->AktuelleSeite = 37;
        QTest::mouseClick(status()->PanelFehler, Qt::RightButton);
        QCOMPARE(form->AktuelleSeite, 41);
        QCOMPARE(form->VerlaufTiefe, quint8(1));
        QCOMPARE(form->Navigationsverlauf[0], 37);
        ZAVSeitenHilfe::Ruhe(form);
    }

    // Live from the regulator: the home page's status tile opens the page, the poll asks the five
    // values and the replies land on it; a changed value follows.
    void liveVomRegler()
    {
        ZavSimulator sim;
        sim.setDrift(false);
        QString pty;
        QVERIFY(sim.startePty(&pty));
        qputenv("KTS_PORT_7", pty.toLocal8Bit());
        form->Benutzerlevel = 1;
        form->ZAV2Net = false;
        form->ZAVComPort = 7;
        form->Shunttypen[1] = 300;
        form->Shunttyp = 1;
        form->VerlaufTiefe = 0;
        ZAVSeitenHilfe::SeiteBauen(form, 34);
        QVERIFY(FrameZAVHome);
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        QTest::mouseClick(FrameZAVHome->PanelVerbindenSeriell, Qt::LeftButton);
        QCOMPARE(form->ZAVVerbindungsart, 1);
        QTRY_VERIFY_WITH_TIMEOUT(FrameZAVHome->PanelStatus->Bedienbar(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 30000);
        QTest::mouseClick(FrameZAVHome->PanelStatus, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(status(), 30000);
        QCOMPARE(form->AktuelleSeite, 37);

        // The simulator's start values: 24.0 V, 500 per mille of 300 A, 4.0 and 1.2 bar, 23.5 degrees.
        QTRY_COMPARE_WITH_TIMEOUT(status()->PanelVersorgungsspannung->WertLabel()->text(), QStringLiteral("24,0"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(status()->PanelStrom->WertLabel()->text(), QStringLiteral("150,0 "), 30000);
        QCOMPARE(status()->PanelStrom->Gauge()->Maximum(), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(status()->PanelEingangsdruck->WertLabel()->text(), QStringLiteral("4,0"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(status()->PanelAusgangsdruck->WertLabel()->text(), QStringLiteral("1,2"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(status()->PanelMedienTemperatur->WertLabel()->text(), QStringLiteral("23,5"), 30000);

        sim.zustand().messwerte.eingangsdruckMbar = 6500;
        sim.zustand().messwerte.spannungZehntelV = 175;
        QTRY_COMPARE_WITH_TIMEOUT(status()->PanelEingangsdruck->WertLabel()->text(), QStringLiteral("MAX "), 30000);
        QVERIFY(!status()->PanelEingangsdruck->EinheitLabel()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(status()->PanelVersorgungsspannung->WertLabel()->text(), QStringLiteral("MIN "), 30000);
        // The page's queries in the poll's order after log-in and control mode.
        const QStringList anfragen = sim.protokoll();
        QString folge;
        for (const QString& a : anfragen)
            folge += a.section(QLatin1Char(' '), 1) + QLatin1Char('|');
        QVERIFY2(folge.contains(QStringLiteral("bm|iv 0|iv 2|iv 3|iv 5|iv 1|")), qPrintable(folge.right(200)));

        form->ZAVVerbinden(0);
        ZAVSeitenHilfe::Ruhe(form);
        qunsetenv("KTS_PORT_7");
    }
};

QTEST_MAIN(TestZAVStatus)
#include "tst_zavstatus.moc"
