#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "link/Anfragesteuerung.h"
#include "zav/pages/ZAV_EinstellungenSoftware.h"
#include "zav/pages/ZAV_Verbindung.h"

#include "ZAVSeitenHilfe.h"

// The command handler of the regulator pages: which codes it acts on, its page changes through the
// history, its prompts, steps, toggles and questions. Requests that the command set does not offer
// yet are not looked at here; the end-to-end test covers connecting.
class TestBefehlZAV : public QObject
{
    Q_OBJECT

private:
    TMainForm* form = nullptr;

    struct Zustand
    {
        int seite;
        int tiefe;
        int kontext;
        int frage;
        bool menuTimer;
        bool hinweis;
        bool eingabe;
        bool net;
        bool metrisch;
        int shunttyp;
        int basisfluss;
        QString waehrung;
    };

    Zustand zustand() const
    {
        return {form->AktuelleSeite, form->VerlaufTiefe, form->Eingabekontext, form->Hinweisfrage,
                form->TimerMenu.isActive(), !form->PanelHinweis->isHidden(), !form->PanelTexteingabe->isHidden(),
                form->ZAV2Net, form->Metrisch, form->Shunttyp, form->ZAVBasisfluss, form->Waehrungssymbol};
    }

    QString ueberschrift() const { return form->FrameTexteingabe->LabelUeberschrift->text(); }
    QString hinweis() const { return form->FrameHinweis->LabelHinweis->text(); }

    void verlaufLeeren(int seite)
    {
        form->AktuelleSeite = seite;
        form->VerlaufTiefe = 0;
        form->Navigationsverlauf[0] = 0;
    }

    // Runs the code as on a link where the regulator has reported the setting: tiles that step or
    // toggle it count from its value only then.
    void mitBekanntem(const QString& schluessel, int code)
    {
        form->ZAVVerbindungsart = 2;
        ZAVSeitenHilfe::Gemeldet(form, {schluessel});
        form->BefehlZAV(code);
        form->ZAVVerbindungsart = 0;
    }

    static QString Schluessel(int code)
    {
        switch (code) {
        case 103: case 104: case 110: case 111: return QStringLiteral("fmax");
        case 181: case 182: return QStringLiteral("fv");
        case 184: case 185: return QStringLiteral("foffs");
        case 187: case 188: case 189: case 190: return QStringLiteral("fpr");
        case 192: case 193: return QStringLiteral("outp");
        case 214: case 215: return QStringLiteral("copbd");
        default: return QString();
        }
    }

    // The value a prompt opens on; the gas prompts' slot is 3.
    static QString EingabeSchluessel(int code)
    {
        switch (code) {
        case 102: return QStringLiteral("fmax");
        case 180: return QStringLiteral("fv");
        case 183: return QStringLiteral("foffs");
        case 186: return QStringLiteral("fpr");
        case 191: return QStringLiteral("outp");
        case 209: return QStringLiteral("gn 3");
        case 210: return QStringLiteral("gf 3");
        case 216: return QStringLiteral("ip");
        case 217: return QStringLiteral("copid");
        case 219: return QStringLiteral("nmask");
        case 220: return QStringLiteral("gateway");
        default: return QString();
        }
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMainForm::SplashDauerMs = 0;
        TFrameZAVVerbindung::PortsSuchen = [] { return QList<int>(); };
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
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        form->Benutzerlevel = 1;
        form->ZAVBekanntVergessen();
        form->Metrisch = true;
    }

    void cleanup()
    {
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
    }

    // Every code outside 21 and 80..220 passes through without a trace.
    void fremdeCodes()
    {
        verlaufLeeren(34);
        const Zustand vorher = zustand();
        for (int code = -5; code <= 260; ++code) {
            if (code == 21 || (code >= 80 && code <= 220))
                continue;
            form->BefehlZAV(code);
            const Zustand z = zustand();
            QVERIFY2(z.seite == vorher.seite && z.tiefe == vorher.tiefe && z.kontext == vorher.kontext
                         && z.frage == vorher.frage && z.menuTimer == vorher.menuTimer && !z.hinweis && !z.eingabe
                         && z.net == vorher.net && z.metrisch == vorher.metrisch && z.shunttyp == vorher.shunttyp
                         && z.basisfluss == vorher.basisfluss && z.waehrung == vorher.waehrung,
                     qPrintable(QString::number(code)));
        }
    }

    void seitenwechsel_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("ziel");
        QTest::addColumn<int>("historie"); // the id pushed on the history
        const struct { int code; int von; int ziel; } faelle[] = {
            {21, 4, 1}, {80, 33, 34}, {81, 33, 34}, {82, 34, 35}, {83, 34, 37}, {84, 34, 38}, {85, 34, 36},
            {88, 34, 4}, {89, 34, 43}, {92, 36, 34}, {101, 36, 34}, {112, 40, 45}, {113, 37, 41},
            {114, 37, 42}, {115, 38, 39}, {119, 43, 44}, {120, 43, 50}, {121, 43, 45}, {122, 43, 46},
            {123, 43, 61}, {124, 43, 47}, {125, 43, 49}, {138, 47, 48}, {153, 44, 1}, {154, 44, 51},
            {159, 50, 35}, {160, 50, 52}, {161, 50, 54}, {162, 50, 55}, {163, 50, 56}, {164, 50, 57},
            {165, 50, 60}, {166, 50, 58}, {197, 52, 53}, {206, 52, 53},
        };
        for (const auto& f : faelle)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2 -> %3").arg(f.code).arg(f.von).arg(f.ziel)))
                << f.code << f.von << f.ziel << f.von;
        // The shunt page's history entry is 50 whatever page is current.
        QTest::newRow("167: entry 50") << 167 << 17 << 59 << 50;
    }

    void seitenwechsel()
    {
        QFETCH(int, code);
        QFETCH(int, von);
        QFETCH(int, ziel);
        QFETCH(int, historie);
        verlaufLeeren(von);
        form->VerlaufTiefe = 3;
        form->BefehlZAV(code);
        QCOMPARE(form->AktuelleSeite, ziel);
        QCOMPARE(form->VerlaufTiefe, quint8(4));
        QCOMPARE(form->Navigationsverlauf[3], historie);
        QVERIFY(form->TimerMenu.isActive());
        QVERIFY(form->PanelHinweis->isHidden());
    }

    void nebenwirkungen()
    {
        form->BefehlZAV(81);
        QVERIFY(form->ZAV2Net);
        form->BefehlZAV(80);
        QVERIFY(!form->ZAV2Net);
        form->BefehlZAV(99);
        QCOMPARE(form->ZAVAktiveGasart, 7);
        form->BefehlZAV(205);
        QCOMPARE(form->ZAVGasartAuswahl, 8);
    }

    void verlaufVoll()
    {
        verlaufLeeren(44);
        form->VerlaufTiefe = 20;
        form->Navigationsverlauf[20] = 5;
        form->BefehlZAV(154);
        QCOMPARE(form->VerlaufTiefe, quint8(20));
        QCOMPARE(form->Navigationsverlauf[20], 44);
        QCOMPARE(form->AktuelleSeite, 51);
    }

    // Two changes before the page timer runs: both pages go on the history, the last is built.
    void zweiWechsel()
    {
        verlaufLeeren(34);
        form->BefehlZAV(89);
        form->BefehlZAV(119);
        QCOMPARE(form->VerlaufTiefe, quint8(2));
        QCOMPARE(form->Navigationsverlauf[0], 34);
        QCOMPARE(form->Navigationsverlauf[1], 43);
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QVERIFY(FrameZAVEinstellungenSoftware);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelEinstellungenSoftware"));
    }

    void eingaben_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kontext");
        QTest::addColumn<QString>("kopf");
        QTest::newRow("102 base flow") << 102 << 13 << Texte("LabelDurchflussEingeben") + "\n[2..23]";
        QTest::newRow("180 valve frequency") << 180 << 10 << Texte("LabelVentilfrequenzEingeben") + "\n[40..60]";
        QTest::newRow("183 flow offset") << 183 << 12 << Texte("LabelFlussOffsetEingeben") + "\n[0..7]";
        QTest::newRow("186 pressure-mode flow") << 186 << 14 << Texte("LabelGasflussDREingeben") + "\n[5..30]";
        QTest::newRow("191 set pressure") << 191 << 11 << Texte("LabelAusgangsstaudruckEingeben") + "\n[0,2..2]";
        QTest::newRow("209 gas name") << 209 << 8 << Texte("LabelGasartnameEingeben");
        QTest::newRow("210 gas factor") << 210 << 9 << Texte("LabelGasartfaktorEingeben") + "\n[0,5..3]";
        QTest::newRow("213 IP address") << 213 << 7 << Texte("LabelIPAdresseEingeben");
        QTest::newRow("216 device IP") << 216 << 16 << Texte("LabelIPAdresseEingeben");
        QTest::newRow("217 node id") << 217 << 19 << Texte("LabelCanOpenIDEingeben") + "\n[0..255]";
        QTest::newRow("219 subnet mask") << 219 << 17 << Texte("LabelSubnetzmaskeEingeben");
        QTest::newRow("220 gateway") << 220 << 18 << Texte("LabelGatewayEingeben");
        QTest::newRow("155 currency") << 155 << 7 << Texte("LabelWaehrungssymbolEingeben");
        QTest::newRow("171 device password") << 171 << 15 << Texte("LabelPasswortEinrichterGeraetEingeben") + "\n[0..9999]";
        QTest::newRow("127 customer") << 127 << 26 << Texte("LabelKundenName");
        QTest::newRow("128 user") << 128 << 30 << Texte("LabelAnwenderName");
        QTest::newRow("129 service") << 129 << 31 << Texte("LabelAnwenderName");
        QTest::newRow("130 hours") << 130 << 7 << Texte("LabelStundenProSchicht") + "\n[1..24]";
        QTest::newRow("131 days") << 131 << 7 << Texte("LabelArbeitstageProJahr") + "\n[1..365]";
        QTest::newRow("132 litres") << 132 << 7 << Texte("LabelLiterGasProMinute") + "\n[1..99]";
        QTest::newRow("133 price") << 133 << 7 << Texte("LabelGaspreis10Liter") + "\n[0,01..999]";
        QTest::newRow("134 robots") << 134 << 21 << Texte("LabelAnzahlRoboter1Schicht") + "\n[0..99]";
        QTest::newRow("135 investment") << 135 << 7 << Texte("LabelInvestment") + "\n[1..9999]";
        QTest::newRow("136 saving") << 136 << 24 << Texte("LabelEinsparung") + "\n[1..100]";
        QTest::newRow("137 CO2") << 137 << 25 << Texte("LabelAnteilCO2") + "\n[0..100]";
        QTest::newRow("105 log name") << 105 << 20 << Texte("LabelDateinameMonitoring");
    }

    void eingaben()
    {
        QFETCH(int, code);
        QFETCH(int, kontext);
        QFETCH(QString, kopf);
        form->ZAVGasartAuswahl = 3;
        form->ZAVGasfaktor[3] = 1250;
        // A device value's prompt opens once the regulator has reported the value.
        if (!EingabeSchluessel(code).isEmpty())
            ZAVSeitenHilfe::Gemeldet(form, {EingabeSchluessel(code)});
        form->BefehlZAV(code);
        QCOMPARE(form->Eingabekontext, kontext);
        QVERIFY(!form->PanelTexteingabe->isHidden());
        QCOMPARE(ueberschrift(), kopf);
        QVERIFY(!form->TimerMenu.isActive());
        if (code == 210)
            QCOMPARE(form->ZAVGasfaktorEingabe, 1.25);
        form->BefehlAusfuehren(249);
        QVERIFY(form->PanelTexteingabe->isHidden());
    }

    void gasnamePrompt_data()
    {
        const QString wortErr = QStringLiteral(
            "Der Name darf \"err\" nicht als eigenes Wort enthalten: Der ZAV kennzeichnet damit seine Fehlermeldungen.");
        const QString zeichen = QStringLiteral("Diese Zeichen kann der ZAV nicht speichern: ");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("grund"); // empty: taken
        QTest::newRow("Name") << "Ar" << QString();
        QTest::newRow("neun Zeichen") << "ArCO2Mix8" << QString();
        QTest::newRow("Latin-1") << QStringLiteral("Grün") << QString();
        QTest::newRow("err inside a word") << "Aerr" << QString();
        QTest::newRow("leer") << "" << "Der Name der Gasart darf nicht leer sein.";
        // Typed on a physical keyboard: the on-screen one has no blank for this prompt.
        QTest::newRow("nur Leerzeichen") << "  " << "Der Name besteht nur aus Leerzeichen oder Punkten.";
        QTest::newRow("Fehlerwort") << "err" << wortErr;
        QTest::newRow("Fehlerwort mit Nummer") << "x err 1" << wortErr;
        QTest::newRow("Fehlerwort nach Leerzeichen") << "Ar err" << wortErr;
        QTest::newRow("kein Latin-1") << QStringLiteral("Gas€") << zeichen + QStringLiteral("€");
        // A blank that shows as nothing is named by its code.
        QTest::newRow("ideographic blank") << QStringLiteral("Ar\u3000CO2") << zeichen + QStringLiteral("U+3000");
        QTest::newRow("each character once")
            << QStringLiteral("Ω€Ω\u3000") << zeichen + QStringLiteral("Ω\u00A0€\u00A0U+3000");
        QTest::newRow("tab") << "Ar\tCO2" << Texte("LabelNameSteuerzeichen");
    }

    // The gas-name prompt refuses what the regulator could not hand back to the poll and says why:
    // the name stays, the panel stays open with its out-of-range signal under the reason.
    void gasnamePrompt()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, grund);
        const bool angenommen = grund.isEmpty();
        form->ZAVGasartAuswahl = 3;
        form->ZAVGasname[3] = QStringLiteral("Alt");
        ZAVSeitenHilfe::Gemeldet(form, {EingabeSchluessel(209)});
        form->BefehlZAV(209);
        QCOMPARE(form->FrameTexteingabe->MaxLaenge, 9);
        form->FrameTexteingabe->EditText->setText(eingabe);
        form->TimerDoppelklick.stop();
        form->FrameTexteingabe->Bestaetigen();
        QCOMPARE(form->ZAVGasname[3], angenommen ? eingabe : QStringLiteral("Alt"));
        QCOMPARE(form->PanelTexteingabe->isHidden(), angenommen);
        QCOMPARE(form->FrameTexteingabe->SignalLaeuft(), !angenommen);
        QCOMPARE(form->PanelHinweis->isHidden(), angenommen);
        if (!angenommen) {
            QCOMPARE(hinweis(), grund);
            QVERIFY(form->FrameHinweis->OKSichtbar());
            QCOMPARE(form->Eingabekontext, 8);
            form->TimerDoppelklick.stop();
            form->BefehlAusfuehren(252);
            QVERIFY(form->PanelHinweis->isHidden());
            QVERIFY(!form->PanelTexteingabe->isHidden());
            form->TimerDoppelklick.stop();
            form->BefehlAusfuehren(249);
        }
        // The check belongs to that prompt only: the next text prompt takes an empty text.
        form->BefehlZAV(105);
        form->FrameTexteingabe->EditText->setText(QString());
        form->TimerDoppelklick.stop();
        form->FrameTexteingabe->Bestaetigen();
        QVERIFY(!form->FrameTexteingabe->SignalLaeuft());
        QVERIFY(form->PanelTexteingabe->isHidden());
    }

    // Imperial units ask for cubic feet.
    void eingabenImperial()
    {
        form->Metrisch = false;
        form->BefehlZAV(132);
        QCOMPARE(ueberschrift(), Texte("LabelCFGasProMinute") + "\n[1..99]");
        form->BefehlZAV(133);
        QCOMPARE(ueberschrift(), Texte("LabelGaspreis10CF") + "\n[0,01..999]");
    }

    // Codes 155 and 213 free their own page for the prompt; the answer builds it again.
    void eingabeBautNeu_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("code");
        QTest::newRow("155 currency") << 44 << 155;
        QTest::newRow("213 IP address") << 51 << 213;
    }

    void eingabeBautNeu()
    {
        QFETCH(int, seite);
        QFETCH(int, code);
        form->ZAV2Net = true;
        form->Waehrungssymbol = QStringLiteral("EUR");
        form->ZAVIPAdresse = QStringLiteral("10.0.0.1");
        ZAVSeitenHilfe::SeiteBauen(form, seite);
        QVERIFY(seite == 44 ? bool(FrameZAVEinstellungenSoftware) : bool(FrameZAVVerbindung));
        form->BefehlAusfuehren(code);
        QVERIFY(seite == 44 ? !FrameZAVEinstellungenSoftware : !FrameZAVVerbindung);
        form->FrameTexteingabe->EditText->setText(seite == 44 ? QStringLiteral("CHF/:") : QStringLiteral("192.168.1.20"));
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        form->FrameTexteingabe->Bestaetigen();
        QVERIFY(form->PanelTexteingabe->isHidden());
        QCOMPARE(form->AktuelleSeite, seite);
        QTRY_VERIFY(seite == 44 ? bool(FrameZAVEinstellungenSoftware) : bool(FrameZAVVerbindung));
        if (seite == 44) {
            QCOMPARE(form->Waehrungssymbol, QStringLiteral("CHF/:"));
            QCOMPARE(FrameZAVEinstellungenSoftware->LabelWaehrungssymbol->text(), QStringLiteral("CHF/:"));
        } else {
            QCOMPARE(form->ZAVIPAdresse, QStringLiteral("192.168.1.20"));
            QCOMPARE(FrameZAVVerbindung->LabelIPAdresseWert->text(), QStringLiteral("192.168.1.20"));
        }
    }

    // Bounded steps: within the limits one step, at the limit nothing.
    void schritte_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("vorher");
        QTest::addColumn<double>("nachher");
        QTest::newRow("103 base flow +") << 103 << 22.0 << 23.0;
        QTest::newRow("103 at 23") << 103 << 23.0 << 23.0;
        QTest::newRow("104 base flow -") << 104 << 3.0 << 2.0;
        QTest::newRow("104 at 2") << 104 << 2.0 << 2.0;
        QTest::newRow("110 monitoring +") << 110 << 10.0 << 11.0;
        QTest::newRow("111 at 2") << 111 << 2.0 << 2.0;
        QTest::newRow("181 valve +") << 181 << 59.0 << 60.0;
        QTest::newRow("181 at 60") << 181 << 60.0 << 60.0;
        QTest::newRow("182 valve -") << 182 << 41.0 << 40.0;
        QTest::newRow("182 at 40") << 182 << 40.0 << 40.0;
        QTest::newRow("184 offset +") << 184 << 6.0 << 7.0;
        QTest::newRow("184 at 7") << 184 << 7.0 << 7.0;
        QTest::newRow("185 offset -") << 185 << 1.0 << 0.0;
        QTest::newRow("185 at 0") << 185 << 0.0 << 0.0;
        QTest::newRow("187 off -> 5") << 187 << 0.0 << 5.0;
        QTest::newRow("187 4 -> 5") << 187 << 4.0 << 5.0;
        QTest::newRow("187 5 -> 6") << 187 << 5.0 << 6.0;
        QTest::newRow("187 30 -> max 31") << 187 << 30.0 << 31.0;
        QTest::newRow("187 at 31") << 187 << 31.0 << 31.0;
        QTest::newRow("188 31 -> 30") << 188 << 31.0 << 30.0;
        QTest::newRow("188 never off") << 188 << 5.0 << 5.0;
        QTest::newRow("192 pressure +") << 192 << 1.9 << 2.0;
        QTest::newRow("192 at 2.0") << 192 << 2.0 << 2.0;
        QTest::newRow("193 pressure -") << 193 << 0.3 << 0.2;
        QTest::newRow("193 at 0.2") << 193 << 0.2 << 0.2;
        QTest::newRow("214 up the list") << 214 << 3.0 << 2.0;
        QTest::newRow("214 at 0") << 214 << 0.0 << 0.0;
        QTest::newRow("214 unknown index stays") << 214 << 7.0 << 7.0;
        QTest::newRow("215 down the list") << 215 << 0.0 << 1.0;
        QTest::newRow("215 at 4") << 215 << 4.0 << 4.0;
        QTest::newRow("215 unknown index stays") << 215 << 5.0 << 5.0;
    }

    void schritte()
    {
        QFETCH(int, code);
        QFETCH(double, vorher);
        QFETCH(double, nachher);
        auto feld = [this, code]() -> double {
            switch (code) {
            case 103: case 104: case 110: case 111: return form->ZAVBasisfluss;
            case 181: case 182: return form->ZAVVentilfrequenz;
            case 184: case 185: return form->ZAVFlussOffset;
            case 187: case 188: return form->ZAVGasflussDR;
            case 192: case 193: return form->ZAVAusgangsstaudruck;
            default: return form->ZAVCANBaudrate;
            }
        };
        switch (code) {
        case 103: case 104: case 110: case 111: form->ZAVBasisfluss = int(vorher); break;
        case 181: case 182: form->ZAVVentilfrequenz = int(vorher); break;
        case 184: case 185: form->ZAVFlussOffset = int(vorher); break;
        case 187: case 188: form->ZAVGasflussDR = int(vorher); break;
        case 192: case 193: form->ZAVAusgangsstaudruck = vorher; break;
        default: form->ZAVCANBaudrate = int(vorher); break;
        }
        mitBekanntem(Schluessel(code), code);
        QVERIFY2(qAbs(feld() - nachher) < 1e-9, qPrintable(QString::number(feld())));
        QVERIFY(!form->TimerMenu.isActive());
    }

    // Before the regulator reported a setting, its step and toggle tiles change nothing and
    // queue nothing: there is no value to count from.
    void unbekannt_data()
    {
        QTest::addColumn<int>("code");
        for (int code : {103, 104, 110, 111, 181, 182, 184, 185, 187, 188, 189, 190, 192, 193, 214, 215, 218, 139,
                         140, 151, 168, 211, 212})
            QTest::addRow("%d", code) << code;
    }

    void unbekannt()
    {
        QFETCH(int, code);
        form->ZAVBasisfluss = 10;
        form->ZAVVentilfrequenz = 50;
        form->ZAVFlussOffset = 3;
        form->ZAVGasflussDR = 10;
        form->ZAVAusgangsstaudruck = 1.0;
        form->ZAVCANBaudrate = 2;
        form->ZAVDhcp = false;
        form->ZAVRelaisModus = false;
        form->ZAVBeleuchtung = false;
        form->ZAVGasartAuswahl = 0;
        form->ZAVGasSichtbar[0] = false;
        form->ZAVGasAenderbar[0] = false;
        for (bool& b : form->ZAVRelaisFehlermaske)
            b = false;
        // Linked, but nothing reported yet.
        form->ZAVVerbindungsart = 2;
        form->ZAVBekanntVergessen();
        form->BefehlZAV(code);
        form->ZAVVerbindungsart = 0;
        QCOMPARE(form->ZAVBasisfluss, 10);
        QCOMPARE(form->ZAVVentilfrequenz, 50);
        QCOMPARE(form->ZAVFlussOffset, 3);
        QCOMPARE(form->ZAVGasflussDR, 10);
        QCOMPARE(form->ZAVAusgangsstaudruck, 1.0);
        QCOMPARE(form->ZAVCANBaudrate, 2);
        QVERIFY(!form->ZAVDhcp && !form->ZAVRelaisModus && !form->ZAVBeleuchtung);
        QVERIFY(!form->ZAVGasSichtbar[0] && !form->ZAVGasAenderbar[0]);
        for (bool b : form->ZAVRelaisFehlermaske)
            QVERIFY(!b);
        QVERIFY(form->ZAVSchrittwerteUnterwegs.isEmpty());
        QVERIFY(form->ZAVAnfragen->ruhig());
    }

    // Steps of the set pressure stay on whole tenths: eighteen steps up from 0.2 bar end at
    // exactly 2.0 bar, and a further step does nothing.
    void druckSchritteOhneDrift()
    {
        form->ZAVAusgangsstaudruck = 0.2;
        for (int i = 0; i < 25; ++i)
            mitBekanntem(QStringLiteral("outp"), 192);
        QCOMPARE(form->ZAVAusgangsstaudruck, 2.0);
        for (int i = 0; i < 25; ++i)
            mitBekanntem(QStringLiteral("outp"), 193);
        QCOMPARE(form->ZAVAusgangsstaudruck, 0.2);
    }

    void umschalten()
    {
        ZAVSeitenHilfe::SeiteBauen(form, 44);
        QVERIFY(FrameZAVEinstellungenSoftware);
        QVERIFY(FrameZAVEinstellungenSoftware->LabelEinheitMetrisch->isVisible());
        form->BefehlZAV(156);
        QVERIFY(!form->Metrisch);
        QVERIFY(!FrameZAVEinstellungenSoftware->LabelEinheitMetrisch->isVisible());
        QVERIFY(FrameZAVEinstellungenSoftware->LabelEinheitImperial->isVisible());
        form->BefehlZAV(156);
        QVERIFY(form->Metrisch);
        QVERIFY(FrameZAVEinstellungenSoftware->LabelEinheitMetrisch->isVisible());

        for (bool& b : form->ZAVRelaisFehlermaske)
            b = false;
        mitBekanntem(QStringLiteral("rmerr"), 148);
        QVERIFY(form->ZAVRelaisFehlermaske[ZAVFehlerKalibrierung]);
        mitBekanntem(QStringLiteral("rmerr"), 148);
        QVERIFY(!form->ZAVRelaisFehlermaske[ZAVFehlerKalibrierung]);

        const bool relativ = form->MonitoringZeitstempelRelativ;
        form->BefehlZAV(158);
        QCOMPARE(form->MonitoringZeitstempelRelativ, !relativ);
    }

    void shuntwahl_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("anzeige");
        QTest::newRow("172 slot 0") << 172 << 1 << 0 << "150 A";
        QTest::newRow("174 slot 2, ends a monitoring start's choice") << 174 << 101 << 2 << "500 A";
        QTest::newRow("179 empty slot 7") << 179 << 0 << 7 << "0 A";
    }

    void shuntwahl()
    {
        QFETCH(int, code);
        QFETCH(int, vorher);
        QFETCH(int, slot);
        QFETCH(QString, anzeige);
        const int typen[8] = {150, 300, 500, 0, 0, 0, 0, 0};
        std::copy(std::begin(typen), std::end(typen), form->Shunttypen);
        form->Shunttyp = vorher;
        verlaufLeeren(59);
        form->BefehlZAV(code);
        QCOMPARE(form->Shunttyp, slot);
        QCOMPARE(form->FrameNavigation->LabelShunttyp->text(), Texte("LabelShunttyp") + ": " + anzeige);
        QCOMPARE(form->AktuelleSeite, 59);
    }

    void fragen_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("verbindung");
        QTest::addColumn<bool>("ordnerDa");
        QTest::addColumn<int>("frage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("knoepfe"); // O OK, A Abbrechen, J Ja, N Nein
        QTest::newRow("154 linked") << 154 << 2 << true << 5
                                    << Texte("LabelVerbindungWirdGetrennt") + "\n" + Texte("LabelFortfahren") << "JN";
        QTest::newRow("152 update") << 152 << 1 << true << 17
                                    << Texte("LabelUpdateWirdGestartet") + "\n" + Texte("LabelFortfahren") << "JN";
        QTest::newRow("87 folder exists") << 87 << 1 << true << 7
                                          << Texte("LabelAblageordnerLogfilesAktuell") + "\n%1\n" + Texte("LabelIstDiesKorrekt")
                                          << "JN";
        QTest::newRow("87 folder missing") << 87 << 2 << false << 8
                                           << Texte("LabelEingestellterAblageordnerLogfiles") + "\n%1\n"
                                                  + Texte("LabelExistiertNichtMussKorrigiertWerden")
                                           << "OA";
    }

    void fragen()
    {
        QFETCH(int, code);
        QFETCH(int, verbindung);
        QFETCH(bool, ordnerDa);
        QFETCH(int, frage);
        QFETCH(QString, text);
        QFETCH(QString, knoepfe);
        QTemporaryDir dir;
        form->MonitoringPfad = ordnerDa ? dir.path() + QLatin1Char('/') : dir.path() + QStringLiteral("/fehlt/");
        ZAVSeitenHilfe::Verbindung(form, verbindung);
        verlaufLeeren(34);
        form->BefehlZAV(code);
        QCOMPARE(form->Hinweisfrage, frage);
        QVERIFY(!form->PanelHinweis->isHidden());
        QCOMPARE(hinweis(), text.contains(QLatin1String("%1")) ? text.arg(form->MonitoringPfad) : text);
        QCOMPARE(form->FrameHinweis->OKSichtbar(), knoepfe.contains(QLatin1Char('O')));
        QCOMPARE(form->FrameHinweis->AbbrechenSichtbar(), knoepfe.contains(QLatin1Char('A')));
        QCOMPARE(form->FrameHinweis->JaSichtbar(), knoepfe.contains(QLatin1Char('J')));
        QCOMPARE(form->FrameHinweis->NeinSichtbar(), knoepfe.contains(QLatin1Char('N')));
        QCOMPARE(form->AktuelleSeite, 34);
        QVERIFY(!form->TimerMenu.isActive());
        ZAVSeitenHilfe::Verbindung(form, 0);
    }

    // Code 154 while linked, answered Nein: link and page stay.
    void verbindungFrageNein()
    {
        ZAVSeitenHilfe::Verbindung(form, 2);
        verlaufLeeren(44);
        form->BefehlAusfuehren(154);
        QCOMPARE(form->Hinweisfrage, 5);
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        form->BefehlAusfuehren(251);
        QVERIFY(form->PanelHinweis->isHidden());
        QCOMPARE(form->ZAVVerbindungsart, 2);
        QCOMPARE(form->AktuelleSeite, 44);
    }

    // Code 118 writes the start of a gas-consumption measurement, or asks before replacing one.
    void gasverbrauchMessung()
    {
        form->ZAVSeriennummer = 4711;
        form->ZAVBetriebszaehler[6] = 1234;
        form->ZAVWertGemeldet(ZAVWort::Ksn);
        form->ZAVWertGemeldet({ZAVWort::Bsz, 6});
        TIniDatei ini;
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        ini.EraseSection(QStringLiteral("ZAV_Gasverbrauch"));
        QVERIFY(ini.Speichern());

        form->LiterBeiStart = 5;
        form->BefehlZAV(118);
        QVERIFY(form->PanelHinweis->isHidden());
        QCOMPARE(form->LiterBeiStart, -1);
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        QCOMPARE(ini.ReadInteger(QStringLiteral("ZAV_Gasverbrauch"), QStringLiteral("4711_LiterBeiStart"), -1), 1234);

        form->ZAVBetriebszaehler[6] = 2000;
        form->BefehlZAV(118);
        QCOMPARE(form->Hinweisfrage, 11);
        QCOMPARE(hinweis(), Texte("LabelMessdatenExistieren") + "\n" + Texte("LabelDatenWerdenUeberschrieben"));
        QVERIFY(form->FrameHinweis->OKSichtbar() && form->FrameHinweis->AbbrechenSichtbar());
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        QCOMPARE(ini.ReadInteger(QStringLiteral("ZAV_Gasverbrauch"), QStringLiteral("4711_LiterBeiStart"), -1), 1234);
    }

    void ordnerwahl_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("gewaehlt");
        QTest::newRow("157 monitoring folder") << 157 << true;
        QTest::newRow("157 cancelled") << 157 << false;
        QTest::newRow("126 protocol folder") << 126 << true;
        QTest::newRow("126 cancelled") << 126 << false;
    }

    void ordnerwahl()
    {
        QFETCH(int, code);
        QFETCH(bool, gewaehlt);
        QTemporaryDir dir;
        QString start;
        form->OrdnerDialog = [&](const QString& s) {
            start = s;
            return gewaehlt ? dir.path() : QString();
        };
        form->MonitoringPfad = QStringLiteral("/alt/monitoring/");
        form->KalibrierPfad = QString();
        form->BefehlZAV(code);
        form->OrdnerDialog = nullptr;
        const QString feld = code == 157 ? form->MonitoringPfad : form->KalibrierPfad;
        if (gewaehlt)
            QCOMPARE(feld, QDir::toNativeSeparators(dir.path()) + QDir::separator());
        else
            QCOMPARE(feld, code == 157 ? QStringLiteral("/alt/monitoring/") : QString());
        // An empty folder opens the dialog in the home folder.
        QCOMPARE(start, code == 157 ? QStringLiteral("/alt/monitoring/") : QDir::homePath());
    }

    // Unlinked, the connect tiles try to connect; without a port or address the link says why.
    void verbindenOhneZiel_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("grund");
        QTest::newRow("90 no port") << 90 << Texte("LabelKeinCOMPortAusgewaehlt");
        QTest::newRow("91 no address") << 91 << Texte("LabelKeineIPAdresseAngegeben");
    }

    void verbindenOhneZiel()
    {
        QFETCH(int, code);
        QFETCH(QString, grund);
        form->ZAVComPort = 0;
        form->ZAVIPAdresse = QStringLiteral("0.0.0.0");
        form->BefehlZAV(code);
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QVERIFY(!form->PanelHinweis->isHidden());
        QVERIFY2(hinweis().endsWith(grund), qPrintable(hinweis()));
        QVERIFY(form->FrameHinweis->AbbrechenSichtbar());
    }
};

QTEST_MAIN(TestBefehlZAV)
#include "tst_befehlzav.moc"
