#include <QDate>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

#include "app/Einstellungen.h"
#include "app/IniDatei.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/ZAVTestRegler.h"

using Aktion = std::function<void(TMainForm*)>;
Q_DECLARE_METATYPE(Aktion)

// The command set and the device login against the simulator: which lines each function puts on
// the wire in which state, and what it leaves behind.
class TestZAVBefehle : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<ZAVTest::Regler> regler;

    bool verbinden(int modus = 1) { return ZAVTest::Verbinden(form.get(), *regler, modus); }
    // The requests queued so far have ended and the simulator has read them.
    bool fertig() { return ZAVTest::RuhigAbwarten(form.get(), &regler->sim); }

    static void firmware(ZavSimulator& sim, const QString& text)
    {
        const QStringList t = text.split('.');
        sim.setFirmware(t[0].toInt(), t[1].toInt(), t[2].toInt());
    }

    static QStringList gasZeilen(const char* schluessel)
    {
        QStringList z;
        for (int i = 0; i < 10; ++i)
            z.append(QString("%1 %2").arg(schluessel).arg(i));
        return z;
    }

private slots:
    void initTestCase()
    {
        form = ZAVTest::FormErstellen();
        QVERIFY(form);
    }

    void cleanupTestCase() { form.reset(); }

    void init()
    {
        regler = std::make_unique<ZAVTest::Regler>();
        regler->form = form.get();
        form->Benutzerlevel = 0;
        form->AktuelleSeite = 34;
        form->ZAVAenderungenOffen = false;
        form->ZAVSendenGesperrt = false;
        form->ZAVNeustart = ZAVNeustartZustand::Keiner;
        form->ZAVAktiveGasart = -1;
        for (bool& b : form->ZAVRelaisFehlermaske)
            b = false;
        const Programmeinstellungen standard;
        form->ZAVZugangscodeAbmelden = standard.ZAVZugangscodeAbmelden;
        form->ZAVZugangscodeService = standard.ZAVZugangscodeService;
        form->ZAVZugangscodeHersteller = standard.ZAVZugangscodeHersteller;
        form->ZAVGeraetepasswortStandard = standard.ZAVGeraetepasswortStandard;
    }

    void cleanup()
    {
        ZAVTest::Trennen(form.get());
        regler.reset();
    }

    // ---- the table: function + state -> exact request lines ----

    void anfragezeilen_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("benutzerlevel");
        QTest::addColumn<Aktion>("aktion");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<bool>("offen"); // ZAVAenderungenOffen afterwards

        auto zeile = [](const char* name, const QString& fw, int level, Aktion a, const QStringList& z, bool offen) {
            QTest::newRow(name) << fw << level << a << z << offen;
        };
        const QString fw = "1.9.0";

        zeile("queries without gate", fw, 0,
              [](TMainForm*) {
                  ZAVEinschaltzustandLesen();
                  ZAVRegelungsartLesen();
                  ZAVStatusLesen();
                  ZAVVersorgungsspannungLesen();
                  ZAVStromLesen();
                  ZAVEingangsdruckLesen();
                  ZAVAusgangsdruckLesen();
                  ZAVDurchflussLesen();
                  ZAVMedientemperaturLesen();
                  ZAVIstflussLesen();
                  ZAVVarianteLesen();
                  ZAVFirmwareLesen();
                  ZAVSeriennummerLesen();
                  ZAVGeraeteseriennummerLesen();
                  ZAVJustagedatumLesen();
                  ZAVGasartLesen();
                  ZAVBasisflussLesen();
                  ZAVFlussOffsetLesen();
                  ZAVVentilfrequenzLesen();
                  ZAVAusgangsstaudruckLesen();
                  ZAVGeraetespracheLesen();
                  ZAVGeraetepasswortLesen();
                  ZAVGeraetIPLesen();
                  ZAVSubnetzmaskeLesen();
                  ZAVGatewayLesen();
                  ZAVDhcpLesen();
                  ZAVCANNodeIDLesen();
                  ZAVCANBaudrateLesen();
                  ZAVRelaisFehlermaskeLesen();
              },
              {"on", "bm", "sys", "iv 0", "iv 1", "iv 2", "iv 3", "iv 4", "iv 5", "ii 1", "variante", "v", "ksn",
               "gsn", "kdt", "ga", "fmax", "foffs", "fv", "outp", "lang", "cspw", "ip", "nmask", "gateway",
               "dhcpip", "copid", "copbd", "rmerr"},
              false);
        zeile("switch on", fw, 0, [](TMainForm*) { ZAVEinAusSchalten(true); }, {"on 1"}, false);

        // Gas table
        zeile("gn slot 10 and -1 send nothing", fw, 0,
              [](TMainForm*) {
                  ZAVGasnameLesen(10);
                  ZAVGasnameLesen(-1);
                  ZAVGasfaktorLesen(-1);
                  ZAVGasSichtbarLesen(10);
                  ZAVGasAenderbarLesen(-1);
                  ZAVGasnameSchreiben(-1, "X");
                  ZAVGasfaktorSchreiben(10, 1000);
                  ZAVGasSichtbarSchreiben(-1, true);
                  ZAVGasAenderbarSchreiben(10, true);
              },
              {}, false);
        zeile("gas name with blanks", fw, 0, [](TMainForm*) { ZAVGasnameSchreiben(5, "Ar 82  CO2"); },
              {"gn 5 Ar 82  CO2"}, true);
        zeile("gas name with a line break sends nothing", fw, 0,
              [](TMainForm*) { ZAVGasnameSchreiben(5, "Ar\rky"); }, {}, false);
        zeile("gas factor", fw, 3, [](TMainForm*) { ZAVGasfaktorSchreiben(0, 1000); }, {"gf 0 1000"}, true);
        zeile("gas visible", fw, 0, [](TMainForm*) { ZAVGasSichtbarSchreiben(9, false); }, {"gs 9 0"}, true);
        zeile("gas changeable", fw, 3, [](TMainForm*) { ZAVGasAenderbarSchreiben(4, true); }, {"gb 4 1"}, true);
        zeile("gas loops", fw, 0,
              [](TMainForm*) {
                  ZAVAlleGasnamenLesen();
                  ZAVAlleGasfaktorenLesen();
                  ZAVAlleGasSichtbarLesen();
                  ZAVAlleGasAenderbarLesen();
              },
              gasZeilen("gn") + gasZeilen("gf") + gasZeilen("gs") + gasZeilen("gb"), false);
        zeile("active gas 4", fw, 0,
              [](TMainForm* f) {
                  f->ZAVAktiveGasart = 4;
                  ZAVGasartSetzen();
              },
              {"ga 4"}, true);
        zeile("active gas unknown sends nothing", fw, 0,
              [](TMainForm* f) {
                  f->ZAVAktiveGasart = -1;
                  ZAVGasartSetzen();
              },
              {}, false);

        // Set points
        zeile("base flow without range test", fw, 0, [](TMainForm*) { ZAVBasisflussSchreiben(-5); }, {"fmax -5"}, true);
        zeile("flow offset", fw, 0, [](TMainForm*) { ZAVFlussOffsetSchreiben(3); }, {"foffs 3"}, true);
        zeile("valve frequency", fw, 0, [](TMainForm*) { ZAVVentilfrequenzSchreiben(55); }, {"fv 55"}, true);
        zeile("outp 0.35 bar", fw, 0, [](TMainForm*) { ZAVAusgangsstaudruckSchreiben(0.35); }, {"outp 3"}, true);
        zeile("outp 2.5 bar", fw, 0, [](TMainForm*) { ZAVAusgangsstaudruckSchreiben(2.5); }, {"outp 25"}, true);
        zeile("outp 0.25 bar, half to even", fw, 0, [](TMainForm*) { ZAVAusgangsstaudruckSchreiben(0.25); },
              {"outp 2"}, true);
        zeile("outp 0.75 bar, half to even", fw, 0, [](TMainForm*) { ZAVAusgangsstaudruckSchreiben(0.75); },
              {"outp 8"}, true);
        zeile("outp not a number sends nothing", fw, 0,
              [](TMainForm*) {
                  ZAVAusgangsstaudruckSchreiben(std::numeric_limits<double>::quiet_NaN());
                  ZAVAusgangsstaudruckSchreiben(1e300);
              },
              {}, false);
        zeile("language Deutsch, Englisch, Spanisch", fw, 0,
              [](TMainForm*) {
                  ZAVGeraetespracheSchreiben(1);
                  ZAVGeraetespracheSchreiben(2);
                  ZAVGeraetespracheSchreiben(5);
              },
              {"lang 1", "lang 0", "lang 2"}, true);
        zeile("language Francais sends nothing", fw, 0, [](TMainForm*) { ZAVGeraetespracheSchreiben(3); }, {}, false);
        zeile("device password", fw, 1, [](TMainForm* f) { ZAVGeraetepasswortSchreiben(f->ZAVGeraetepasswort); },
              {"cspw ***"}, true);

        // Counters and error memory
        zeile("counters 0..6, 7 sends nothing", fw, 0,
              [](TMainForm*) {
                  for (int i = 0; i <= 7; ++i)
                      ZAVBetriebszaehlerLesen(i);
                  ZAVBetriebszaehlerLesen(-1);
              },
              {"bsz 0", "bsz 1", "bsz 2", "bsz 3", "bsz 4", "bsz 5", "bsz 6"}, false);
        QStringList fehlerspeicher;
        for (int i = 0; i < 10; ++i)
            fehlerspeicher << QString("bsz %1").arg(10 + i) << QString("bsz %1").arg(20 + i);
        zeile("error memory", fw, 0, [](TMainForm*) { ZAVFehlerspeicherLesen(); }, fehlerspeicher, false);
        zeile("counters clear and store", fw, 0,
              [](TMainForm*) {
                  ZAVBetriebszaehlerLoeschen();
                  ZAVBetriebszaehlerSichern();
              },
              {"cbsz", "wbsz"}, false);

        // Network and CAN
        zeile("ip 192.168.0.10", fw, 0, [](TMainForm*) { ZAVGeraetIPSchreiben("192.168.0.10"); },
              {"ip 192 168 0 10"}, true);
        zeile("ip keeps leading zeros", fw, 0, [](TMainForm*) { ZAVGeraetIPSchreiben("192.168.000.010"); },
              {"ip 192 168 000 010"}, true);
        zeile("ip of three dots", fw, 0, [](TMainForm*) { ZAVGeraetIPSchreiben("..."); }, {"ip    "}, true);
        zeile("ip 192.168.0 sends nothing", fw, 0, [](TMainForm*) { ZAVGeraetIPSchreiben("192.168.0"); }, {}, false);
        zeile("ip of five parts or empty sends nothing", fw, 0,
              [](TMainForm*) {
                  ZAVGeraetIPSchreiben("192.168.0.10.");
                  ZAVGeraetIPSchreiben("");
                  ZAVSubnetzmaskeSchreiben("255.255.0");
                  ZAVGatewaySchreiben("1.2.3.4\r");
              },
              {}, false);
        zeile("mask and gateway", fw, 0,
              [](TMainForm*) {
                  ZAVSubnetzmaskeSchreiben("255.255.255.0");
                  ZAVGatewaySchreiben("192.168.0.1");
              },
              {"nmask 255 255 255 0", "gateway 192 168 0 1"}, true);
        zeile("dhcp and node id", fw, 0,
              [](TMainForm*) {
                  ZAVDhcpSchreiben(true);
                  ZAVCANNodeIDSchreiben(7);
              },
              {"dhcpip 1", "copid 7"}, true);
        zeile("baud rate 4", fw, 0, [](TMainForm*) { ZAVCANBaudrateSchreiben(4); }, {"copbd 4"}, true);
        zeile("baud rate 5 and -1 send nothing", fw, 0,
              [](TMainForm*) {
                  ZAVCANBaudrateSchreiben(5);
                  ZAVCANBaudrateSchreiben(-1);
              },
              {}, false);

        // Relay box
        zeile("relay mask 1152", fw, 0,
              [](TMainForm* f) {
                  f->ZAVRelaisFehlermaske[ZAVFehlerLeckage] = true;
                  f->ZAVRelaisFehlermaske[ZAVFehlerTemperatur] = true;
                  ZAVRelaisFehlermaskeSchreiben();
              },
              {"rmerr 1152"}, true);
        zeile("relay mask 8191", fw, 0,
              [](TMainForm* f) {
                  for (bool& b : f->ZAVRelaisFehlermaske)
                      b = true;
                  ZAVRelaisFehlermaskeSchreiben();
              },
              {"rmerr 8191"}, true);
        zeile("relay mask 0", fw, 0, [](TMainForm*) { ZAVRelaisFehlermaskeSchreiben(); }, {"rmerr 0"}, true);
        zeile("relay mask value", fw, 0, [](TMainForm*) { ZAVRelaisFehlermaskeWertSchreiben(6207); },
              {"rmerr 6207"}, true);
        zeile("relay release from 1.4.0", "1.4.0", 0,
              [](TMainForm*) {
                  ZAVRelaisFreigeben(true);
                  ZAVRelaisFreigeben(false);
              },
              {"v", "rlyoff 0", "v", "rlyoff 1"}, false);
        zeile("relay release below 1.4.0", "1.3.9", 0, [](TMainForm*) { ZAVRelaisFreigeben(true); }, {"v"}, false);
        zeile("relay mode read from 1.7.0", "1.7.0", 0, [](TMainForm*) { ZAVRelaisModusLesen(); }, {"v", "nrly"}, false);
        zeile("relay mode read below 1.7.0", "1.6.9", 0, [](TMainForm*) { ZAVRelaisModusLesen(); }, {"v"}, false);
        zeile("relay mode toggle below 1.7.0", "1.6.3", 0, [](TMainForm*) { ZAVRelaisModusUmschalten(); }, {"v"}, false);
        zeile("relay mode toggle at 1.7.0, level 0", "1.7.0", 0,
              [](TMainForm* f) {
                  f->ZAVRelaisModus = false;
                  ZAVRelaisModusUmschalten();
              },
              {"v", "v", "pw ***", "nrly 1", "pw ***"}, true);
        zeile("relay mode toggle at 1.9.0, level 1", fw, 1,
              [](TMainForm* f) {
                  f->ZAVRelaisModus = true;
                  ZAVRelaisModusUmschalten();
              },
              {"v", "v", "pw ***", "nrly 0", "pw ***"}, true);

        // Gas flow in pressure control and lighting
        zeile("fpr read from 1.5.0", "1.5.0", 0, [](TMainForm*) { ZAVGasflussDRLesen(); }, {"v", "fpr"}, false);
        zeile("fpr write at 1.4.0", "1.4.0", 0, [](TMainForm*) { ZAVGasflussDRSchreiben(12); }, {"v"}, false);
        zeile("fpr write from 1.5.0, level 2", "1.5.0", 2, [](TMainForm*) { ZAVGasflussDRSchreiben(12); },
              {"v", "pw ***", "fpr 12", "pw ***"}, true);
        zeile("lighting read below 1.3.0", "1.2.9", 0, [](TMainForm*) { ZAVBeleuchtungLesen(); }, {"v"}, false);
        zeile("lighting toggle below 1.3.0", "1.2.0", 0, [](TMainForm*) { ZAVBeleuchtungUmschalten(); }, {"v"}, false);
        zeile("lighting toggle while on", "1.3.0", 0,
              [](TMainForm* f) {
                  f->ZAVBeleuchtung = true;
                  ZAVBeleuchtungUmschalten();
              },
              {"v", "bl 0"}, true);
        zeile("lighting write leaves no open change", "1.3.0", 0,
              [](TMainForm*) {
                  ZAVBeleuchtungLesen();
                  ZAVBeleuchtungSchreiben(true);
              },
              {"v", "bl", "v", "bl 1"}, false);

        // Adjustment
        zeile("adjustments and set point", fw, 0,
              [](TMainForm*) {
                  ZAVAutoJustageStarten();
                  ZAVAutoJustageBeenden();
                  ZAVSchnellJustageStarten();
                  ZAVSchnellJustageBeenden();
                  ZAVKalibriersollwertSetzen(500);
              },
              {"akalib 0 1", "akalib 0", "fkalib 0 1", "fkalib 0", "sf 0 500"}, false);
        zeile("adjustment date below 1.3.0", "1.2.5", 0, [](TMainForm*) { ZAVJustagedatumSchreiben(); }, {"v"}, false);

        // Without a link nothing goes out, and a setter still marks its change.
        zeile("without a link", fw, 0,
              [](TMainForm* f) {
                  ZAVTest::Trennen(f);
                  ZAVBasisflussSchreiben(10);
                  ZAVStatusLesen();
              },
              {"pw ***"}, true);
    }

    void anfragezeilen()
    {
        QFETCH(QString, firmware);
        QFETCH(int, benutzerlevel);
        QFETCH(Aktion, aktion);
        QFETCH(QStringList, zeilen);
        QFETCH(bool, offen);

        this->firmware(regler->sim, firmware);
        form->Benutzerlevel = benutzerlevel;
        QVERIFY(verbinden());
        QCOMPARE(regler->sim.zustand().zugriffsstufe, benutzerlevel);

        aktion(form.get());

        QCOMPARE(regler->nehmen(), zeilen);
        QCOMPARE(form->ZAVAenderungenOffen, offen);
        QVERIFY(!form->ZAVAnfragen->offen());
        // Whatever a function raised, the regulator is back at the user's level.
        if (form->ZAVVerbindungsart != 0)
            QCOMPARE(regler->sim.zustand().zugriffsstufe, benutzerlevel);
    }

    // ---- raised access level: the service code opens the setting, the user's level follows ----

    void erhoehteZugriffsstufe_data()
    {
        QTest::addColumn<int>("benutzerlevel");
        QTest::newRow("level 0") << 0;
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
        QTest::newRow("level 3") << 3;
    }

    void erhoehteZugriffsstufe()
    {
        QFETCH(int, benutzerlevel);
        form->Benutzerlevel = benutzerlevel;
        QVERIFY(verbinden());
        regler->sim.zustand().einstellungen.relaisModus = false;
        regler->sim.zustand().einstellungen.gasflussDR = 10;
        int stufeBeimSchreiben = -1;
        ZAVTest::Beobachter beobachter(regler->sim, &ZavSimulator::anfrageEmpfangen, [&](const QString& z) {
            if (z.startsWith("nrly ") || z.startsWith("fpr "))
                stufeBeimSchreiben = regler->sim.zustand().zugriffsstufe;
        });

        form->ZAVRelaisModus = false;
        ZAVRelaisModusUmschalten();
        QVERIFY(fertig());
        QCOMPARE(stufeBeimSchreiben, 2);
        ZAVGasflussDRSchreiben(0);
        QVERIFY(fertig());
        QCOMPARE(stufeBeimSchreiben, 2);

        // Both settings were taken (the regulator refuses them below level 2), and the level is back.
        QVERIFY(regler->sim.zustand().einstellungen.relaisModus);
        QCOMPARE(regler->sim.zustand().einstellungen.gasflussDR, 0);
        QVERIFY(form->ZAVRelaisModus);
        QCOMPARE(form->ZAVGasflussDR, 0);
        QCOMPARE(regler->sim.zustand().zugriffsstufe, benutzerlevel);
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
    }

    // ---- login ----

    void anmelden_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("stufeDanach");
        QTest::newRow("0 logs out") << 0 << QStringList{"pw ***"} << 0;
        QTest::newRow("1 device password") << 1 << QStringList{"pw ***"} << 1;
        QTest::newRow("2 service") << 2 << QStringList{"pw ***"} << 2;
        QTest::newRow("3 maker") << 3 << QStringList{"pw ***"} << 3;
        QTest::newRow("4 sends nothing") << 4 << QStringList{} << 3;
        QTest::newRow("-1 sends nothing") << -1 << QStringList{} << 3;
    }

    void anmelden()
    {
        QFETCH(int, stufe);
        QFETCH(QStringList, zeilen);
        QFETCH(int, stufeDanach);
        form->Benutzerlevel = 3;
        QVERIFY(verbinden());

        ZAVAnmelden(stufe);
        QCOMPARE(regler->nehmen(), zeilen);
        QCOMPARE(regler->sim.zustand().zugriffsstufe, stufeDanach);

        form->Benutzerlevel = 3;
        ZAVBenutzerlevelAnmelden(stufe);
        QCOMPARE(regler->nehmen(), zeilen);
        QCOMPARE(regler->sim.zustand().zugriffsstufe, stufeDanach);
    }

    void zugangscodesAusEinstellungen()
    {
        // The codes the program sends are its settings: a regulator with other codes is reached
        // with the codes of the settings file, and no longer with the old ones.
        form->Benutzerlevel = 0;
        QVERIFY(verbinden());
        ZavSimZustand& z = regler->sim.zustand();
        z.zugangscodeService = 4321;
        z.zugangscodeHersteller = 8765;
        z.zugangscodeAbmelden = 1111;

        ZAVAnmelden(2);
        QVERIFY(fertig());
        QCOMPARE(z.zugriffsstufe, 0); // the default service code is unknown to this regulator

        form->ZAVZugangscodeService = 4321;
        form->ZAVZugangscodeHersteller = 8765;
        form->ZAVZugangscodeAbmelden = 1111;
        ZAVAnmelden(2);
        QVERIFY(fertig());
        QCOMPARE(z.zugriffsstufe, 2);
        ZAVAnmelden(3);
        QVERIFY(fertig());
        QCOMPARE(z.zugriffsstufe, 3);
        ZAVAnmelden(0);
        QVERIFY(fertig());
        QCOMPARE(z.zugriffsstufe, 0);
        QCOMPARE(regler->nehmen(), (QStringList{"pw ***", "pw ***", "pw ***", "pw ***"}));
    }

    void zugangscodesLesen_data()
    {
        QTest::addColumn<QString>("zav"); // lines of section [ZAV]
        QTest::addColumn<bool>("standard");
        QTest::newRow("keys missing") << "COM=0" << true;
        QTest::newRow("keys set") << "ZugangscodeAbmelden=11\nZugangscodeService=22\nZugangscodeHersteller=33\n"
                                     "GeraetepasswortStandard=44"
                                  << false;
        QTest::newRow("not numbers or negative") << "ZugangscodeAbmelden=abc\nZugangscodeService=-5\n"
                                                    "ZugangscodeHersteller=\nGeraetepasswortStandard=1.5"
                                                 << true;
    }

    void zugangscodesLesen()
    {
        QFETCH(QString, zav);
        QFETCH(bool, standard);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        TIniDatei ini;
        ini.AusBytes(("[ZAV]\n" + zav + "\n").toUtf8());
        QVERIFY(ini.SpeichernUnter(ordner.filePath("Einstellungen.ini")));

        Programmeinstellungen e;
        e.ZAVZugangscodeService = -1; // proves the read
        QVERIFY(EinstellungenDateiLaden(ordner.path() + "/", "Einstellungen.ini", e));

        // Compared without printing: a failure must not put a code into the test log.
        const Programmeinstellungen s;
        QVERIFY(e.ZAVZugangscodeAbmelden == (standard ? s.ZAVZugangscodeAbmelden : 11));
        QVERIFY(e.ZAVZugangscodeService == (standard ? s.ZAVZugangscodeService : 22));
        QVERIFY(e.ZAVZugangscodeHersteller == (standard ? s.ZAVZugangscodeHersteller : 33));
        QVERIFY(e.ZAVGeraetepasswortStandard == (standard ? s.ZAVGeraetepasswortStandard : 44));

        // Never written back: the file keeps what it held, and a missing key stays missing.
        TIniDatei danach;
        QVERIFY(danach.Laden(ordner.filePath("Einstellungen.ini")));
        QCOMPARE(danach.ValueExists("ZAV", "ZugangscodeService"), !zav.startsWith("COM"));
    }

    // ---- connect sequences ----

    void verbindungsablauf_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<int>("benutzerlevel");
        QTest::addColumn<bool>("kenntPasswortAbfrage");
        QTest::addColumn<int>("passwort");  // the regulator's level-1 password
        QTest::addColumn<int>("standard");  // the program's default for a regulator without "cspw"
        QTest::addColumn<QStringList>("zeilen");
        const QStringList anmeldung{"pw ***", "cspw", "pw ***"};
        const QStringList nachUpdate = QStringList{"v", "ksn", "variante"} + anmeldung;
        QTest::newRow("serial, level 0") << "pty" << 0 << true << 5555 << 7302 << nachUpdate;
        QTest::newRow("serial, level 1") << "pty" << 1 << true << 5555 << 7302 << nachUpdate;
        QTest::newRow("serial, level 1, cspw unknown") << "pty" << 1 << false << 7302 << 7302 << nachUpdate;
        QTest::newRow("tcp, level 0") << "tcp" << 0 << true << 5555 << 7302 << anmeldung;
        QTest::newRow("tcp, level 3") << "tcp" << 3 << true << 5555 << 7302 << anmeldung;
        QTest::newRow("tcp, level 1, cspw unknown, default from the settings")
            << "tcp" << 1 << false << 4242 << 4242 << anmeldung;
    }

    void verbindungsablauf()
    {
        QFETCH(QString, transport);
        QFETCH(int, benutzerlevel);
        QFETCH(bool, kenntPasswortAbfrage);
        QFETCH(int, passwort);
        QFETCH(int, standard);
        QFETCH(QStringList, zeilen);
        ZavSimZustand& z = regler->sim.zustand();
        z.kenntGeraetepasswortAbfrage = kenntPasswortAbfrage;
        z.einstellungen.geraetepasswort = passwort;
        form->ZAVGeraetepasswortStandard = standard;
        QList<int> stufen;
        ZAVTest::Beobachter beobachter(regler->sim, &ZavSimulator::anfrageEmpfangen, [&](const QString& zeile) {
            if (zeile == QLatin1String("cspw"))
                stufen.append(z.zugriffsstufe);
        });
        form->ZAVGeraetepasswort = 0;
        form->Benutzerlevel = benutzerlevel;
        form->ZAVComPort = ZAVTest::PortNummer;
        form->ZAVIPAdresse = "127.0.0.1";

        form->ZAVVerbinden(ZAVTest::Modus(transport));

        QCOMPARE(form->ZAVVerbindungsart, ZAVTest::Modus(transport));
        // The connect starts the poll; held here, so that a pass cannot start between the connect's
        // last reply and the comparison on a slow machine.
        QVERIFY(form->TimerZAVDatenabfrage.isActive());
        form->TimerZAVDatenabfrage.stop();
        QCOMPARE(regler->nehmen(), zeilen);
        QCOMPARE(stufen, QList<int>{2}); // the password is read at the service level
        QCOMPARE(z.zugriffsstufe, benutzerlevel);
        QVERIFY(form->ZAVGeraetepasswort == passwort); // no value printed on failure
        QVERIFY(!form->ZAVAbfragePause);
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get())); // an unknown "cspw" is no error to report
        form->TimerZAVDatenabfrage.stop();

        form->ZAVVerbinden(0);
        QCOMPARE(regler->nehmen(), QStringList{"pw ***"});
        QCOMPARE(z.zugriffsstufe, 0);
    }

    // ---- procedures ----

    void ausschalten()
    {
        QVERIFY(verbinden());
        QElapsedTimer dauer;
        dauer.start();
        QStringList hinweise;
        int tipps = 0;
        QTimer tippen;
        tippen.setInterval(200);
        connect(&tippen, &QTimer::timeout, this, [&] {
            // Taps while the regulator stores: the notice stands, their requests wait behind the
            // block and go out after it, each once. Only taps inside the block count.
            if (!form->ZAVSendenGesperrt)
                return;
            hinweise.append(ZAVTest::HinweisSichtbar(form.get()) ? ZAVTest::HinweisText(form.get()) : "-");
            ++tipps;
            ZAVStatusLesen();
        });
        tippen.start();

        ZAVEinAusSchalten(false);
        // The block ends with the notice hidden; the taps' requests follow.
        QTRY_VERIFY_WITH_TIMEOUT(!form->ZAVSendenGesperrt, 20000);
        const qint64 ms = dauer.elapsed();
        tippen.stop();
        // The serial request without reply stopped polling; the end of the block resumes it. Its
        // passes are not this row's.
        const bool pollWieder = form->TimerZAVDatenabfrage.isActive();
        form->TimerZAVDatenabfrage.stop();

        QCOMPARE(regler->nehmen(), QStringList{"on 0"} + QStringList(tipps, "sys"));
        QVERIFY2(ms >= 3900, qPrintable(QString::number(ms)));
        // The tap timer is due long before the end of the block, so at least one tap falls into it
        // however loaded the machine is.
        QVERIFY(tipps >= 1);
        QCOMPARE(hinweise, QStringList(tipps, Texte("LabelBitteWarten") + "\n" + Texte("LabelParameterWerdenGespeichert")));
        QVERIFY(!form->FrameHinweis->OKSichtbar());
        QVERIFY(!form->FrameHinweis->AbbrechenSichtbar());
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
        QVERIFY(!form->ZAVSendenGesperrt);
        QVERIFY(!regler->sim.zustand().eingeschaltet);
        QCOMPARE(form->ZAVVerbindungsart, 1);
        QVERIFY(pollWieder);

        // Afterwards requests go out again.
        ZAVEinschaltzustandLesen();
        QCOMPARE(regler->nehmen(), QStringList{"on"});
        QVERIFY(!form->ZAVEingeschaltet);
    }

    void parameterSpeichern_data()
    {
        QTest::addColumn<bool>("melden");
        QTest::newRow("with success notice") << true;
        QTest::newRow("without") << false;
    }

    void parameterSpeichern()
    {
        QFETCH(bool, melden);
        QVERIFY(verbinden());
        ZAVBasisflussSchreiben(20);
        QVERIFY(fertig());
        QVERIFY(form->ZAVAenderungenOffen);
        QVERIFY(regler->sim.zustand().aenderungenUngespeichert);
        regler->leeren();

        ZAVParameterSpeichern(melden);

        QCOMPARE(regler->nehmen(), QStringList{"ky"});
        QVERIFY(!form->ZAVAenderungenOffen);
        QVERIFY(!regler->sim.zustand().aenderungenUngespeichert);
        QVERIFY(!form->ZAVSpeichernMelden);
        QVERIFY(ZAVTest::HinweisSichtbar(form.get()));
        QCOMPARE(form->Hinweisfrage, 0);
        if (melden) {
            QCOMPARE(ZAVTest::HinweisText(form.get()), Texte("LabelParameterGespeichert"));
            QVERIFY(form->FrameHinweis->OKSichtbar());
        } else {
            // The caller replaces or hides it.
            QCOMPARE(ZAVTest::HinweisText(form.get()),
                     Texte("LabelBitteWarten") + "\n" + Texte("LabelParameterWerdenGespeichert"));
            QVERIFY(!form->FrameHinweis->OKSichtbar());
        }
    }

    void neustarten()
    {
        QVERIFY(verbinden());
        ZAVNeustarten();
        // Sent without a reply: the call returns before the regulator has read it.
        QTRY_COMPARE(regler->anfragen, QStringList{"reset"});
        regler->leeren();
        QCOMPARE(form->ZAVNeustart, ZAVNeustartZustand::Gesendet);
        // The restarting regulator hears nothing: the disconnect does not log out.
        form->ZAVVerbinden(0);
        QTest::qWait(50);
        QVERIFY(regler->nehmen().isEmpty());
    }

    void justagedatumSchreiben()
    {
        regler->sim.setFirmware(1, 3, 0);
        QVERIFY(verbinden());
        const QString vorher = QDate::currentDate().toString("yyyyMMdd");
        form->ZAVSpeichernMelden = true;
        ZAVJustagedatumSchreiben();
        const QString nachher = QDate::currentDate().toString("yyyyMMdd");

        const QStringList zeilen = regler->nehmen();
        QCOMPARE(zeilen.size(), 3);
        QCOMPARE(zeilen[0], QString("v"));
        QVERIFY2(zeilen[1] == "kdt " + vorher || zeilen[1] == "kdt " + nachher, qPrintable(zeilen[1]));
        QCOMPARE(zeilen[2], QString("kx"));
        QCOMPARE(QString::number(regler->sim.zustand().einstellungen.justagedatum), zeilen[1].mid(4));
        QVERIFY(!form->ZAVAenderungenOffen);
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get())); // stored without the success notice
    }

    void fehlerspeicherWerte()
    {
        QVERIFY(verbinden());
        // Values no reply carries, so every entry checked below was written by this read.
        for (ZAVFehlerspeicherEintrag& e : form->ZAVFehlerspeicher)
            e = {-1, -1};
        ZAVFehlerspeicherLesen();
        QStringList zeilen;
        for (int i = 0; i < ZAVFehlerspeicherAnzahl; ++i)
            zeilen << QString("bsz %1").arg(10 + i) << QString("bsz %1").arg(20 + i);
        // nehmen() waits until the replies have come in.
        QCOMPARE(regler->nehmen(), zeilen);
        // The simulator's memory: code 6 (7200 s), 1 (93600 s), 12 (360000 s), then empty entries.
        const ZAVFehlerspeicherEintrag erwartet[3] = {{6, 7200}, {1, 93600}, {12, 360000}};
        for (int i = 0; i < ZAVFehlerspeicherAnzahl; ++i) {
            const ZAVFehlerspeicherEintrag soll = i < 3 ? erwartet[i] : ZAVFehlerspeicherEintrag{};
            QCOMPARE(form->ZAVFehlerspeicher[i].Fehlercode, soll.Fehlercode);
            QCOMPARE(form->ZAVFehlerspeicher[i].Fehleralter, soll.Fehleralter);
        }
        QCOMPARE(ZAVFehlertext(form->ZAVFehlerspeicher[2].Fehlercode), QString("Ventil-Dichtheit"));
    }

    // ---- texts ----

    void fehlertext_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const char* const texte[] = {"Min. Eing.druck", "Max. Eing.druck", "Gegendruck", "Leckage",
                                     "Sensorik", "Unterspannung", "Überspannung", "Parameter",
                                     "Kalibrierung", "Temperatur", "Fluss-Limit", "Ventil-Dichtheit"};
        for (int code = 1; code <= 12; ++code)
            QTest::addRow("%d", code) << code << QString::fromUtf8(texte[code - 1]);
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("13") << 13 << QString();
        QTest::newRow("-1") << -1 << QString();
    }

    void fehlertext()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(ZAVFehlertext(code), text);
    }
};

QTEST_MAIN(TestZAVBefehle)
#include "tst_zavbefehle.moc"
