/*
 * Checks, against the simulated regulator, which request lines each command function sends for a
 * given firmware and user level, and what state it leaves behind. A fresh ZAVPruefaufbau fixture
 * is built for every test and data row. It holds the regulator (r), the simulator (sim), the
 * settings (e) and the captured lines. The command functions take no regulator argument, yet their
 * effects show in a->r and a->sim, so they act on the regulator the fixture sets up. Each test
 * follows the same pattern: connect, act, then take the captured lines with nehmen() and compare
 * them with flags in r and the simulator's state. cleanup disconnects and waits until things are
 * quiet before the fixture is destroyed.
 */
#include <QDate>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

#include "app/Programmeinstellungen.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/link/ZAVPruefregler.h"
#include "zav/link/Zav_funktionen.h"

using Aktion = std::function<void(ZAVPruefaufbau&)>;
// Registers the action type with Qt's meta-type system, so QTest data columns can hold a
// std::function; QTest::addColumn<Aktion> needs this.
Q_DECLARE_METATYPE(Aktion)

// The command set and the device login against the simulator, on the regulator without a window:
// which lines each function puts on the wire in which state, and what it leaves behind.
class TestZAVBefehle : public QObject
{
    Q_OBJECT

private:
    // Built anew in init and destroyed in cleanup, so simulator state, captured lines and
    // regulator fields never carry over from one case to the next.
    std::unique_ptr<ZAVPruefaufbau> a;

    // Sets the simulator's firmware from a "major.minor.patch" string such as "1.9.0"; the text
    // needs exactly three dot-separated parts, as every firmware string in these tables has.
    static void firmware(ZavSimulator& sim, const QString& text)
    {
        const QStringList t = text.split('.');
        sim.setFirmware(t[0].toInt(), t[1].toInt(), t[2].toInt());
    }

    // Builds the ten lines that a whole-table gas loop sends for one key, slots 0 to 9:
    // gasZeilen("gn") gives "gn 0" through "gn 9". That range is also why slots 10 and -1 send
    // nothing in the gas rows.
    static QStringList gasZeilen(const char* schluessel)
    {
        QStringList z;
        for (int i = 0; i < 10; ++i)
            z.append(QString("%1 %2").arg(schluessel).arg(i));
        return z;
    }

private slots:
    // Runs before each test function and before each of its data rows, so every row starts without
    // a link and with a simulator in its initial state.
    void init()
    {
        a = std::make_unique<ZAVPruefaufbau>();
        // The cases count the lines on the wire, none is about resends: a reply late on a loaded
        // machine must bring no resent copy.
        a->r.ZAVAnfragen->setZeitlimitMs(60000);
    }

    // Ends the link and waits until the fixture is quiet before destroying it, so no test leaves a
    // request in flight; a failed wait fails the test that just ran.
    void cleanup()
    {
        a->r.ZAVVerbinden(0);
        QVERIFY(a->ruhigAbwarten());
        a.reset();
    }

    // ---- the table: function + state -> exact request lines ----

    void anfragezeilen_data()
    {
        // The firmware the simulator reports, the user level the regulator connects with, the
        // action, and the exact lines expected on the wire in call order.
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("benutzerlevel");
        QTest::addColumn<Aktion>("aktion");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<bool>("offen"); // ZAVAenderungenOffen afterwards

        // Adds one data row; the name is the row's tag in QtTest output.
        auto zeile = [](const char* name, const QString& fw, int level, Aktion aktion, const QStringList& z, bool offen) {
            QTest::newRow(name) << fw << level << aktion << z << offen;
        };
        // The default firmware lies above every firmware boundary the rows below probe: 1.3.0,
        // 1.4.0, 1.5.0 and 1.7.0.
        const QString fw = "1.9.0";

        // Read-only queries: each call sends exactly one line, in call order, and none leaves an
        // open change. The six "iv" lines come from the six readings from supply voltage to media
        // temperature.
        zeile("queries without gate", fw, 0,
              [](ZAVPruefaufbau&) {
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
        // Switching on sends "on 1" but does not count as an open change to store.
        zeile("switch on", fw, 0, [](ZAVPruefaufbau&) { ZAVEinAusSchalten(true); }, {"on 1"}, false);

        // Gas table
        zeile("gn slot 10 and -1 send nothing", fw, 0,
              [](ZAVPruefaufbau&) {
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
        // Inner blanks, including the double blank, go onto the line exactly as given.
        zeile("gas name with blanks", fw, 0, [](ZAVPruefaufbau&) { ZAVGasnameSchreiben(5, "Ar 82  CO2"); },
              {"gn 5 Ar 82  CO2"}, true);
        // A name containing a carriage return is refused as a whole: no line is sent and no change
        // is left open.
        zeile("gas name with a line break sends nothing", fw, 0,
              [](ZAVPruefaufbau&) { ZAVGasnameSchreiben(5, "Ar\rky"); }, {}, false);
        // This row and the "gas changeable" row connect at user level 3 instead of 0, yet the
        // expected lines carry no "pw" around the write.
        zeile("gas factor", fw, 3, [](ZAVPruefaufbau&) { ZAVGasfaktorSchreiben(0, 1000); }, {"gf 0 1000"}, true);
        zeile("gas visible", fw, 0, [](ZAVPruefaufbau&) { ZAVGasSichtbarSchreiben(9, false); }, {"gs 9 0"}, true);
        zeile("gas changeable", fw, 3, [](ZAVPruefaufbau&) { ZAVGasAenderbarSchreiben(4, true); }, {"gb 4 1"}, true);
        // Each loop walks slots 0 to 9 for one key, and the four loops run one after another,
        // giving forty lines in key order.
        zeile("gas loops", fw, 0,
              [](ZAVPruefaufbau&) {
                  ZAVAlleGasnamenLesen();
                  ZAVAlleGasfaktorenLesen();
                  ZAVAlleGasSichtbarLesen();
                  ZAVAlleGasAenderbarLesen();
              },
              gasZeilen("gn") + gasZeilen("gf") + gasZeilen("gs") + gasZeilen("gb"), false);
        // ZAVGasartSetzen sends the regulator's ZAVAktiveGasart field, so the row sets the field
        // first; the next row shows that -1 is refused.
        zeile("active gas 4", fw, 0,
              [](ZAVPruefaufbau& p) {
                  p.r.ZAVAktiveGasart = 4;
                  ZAVGasartSetzen();
              },
              {"ga 4"}, true);
        zeile("active gas unknown sends nothing", fw, 0,
              [](ZAVPruefaufbau& p) {
                  p.r.ZAVAktiveGasart = -1;
                  ZAVGasartSetzen();
              },
              {}, false);

        // Set points
        zeile("base flow without range test", fw, 0, [](ZAVPruefaufbau&) { ZAVBasisflussSchreiben(-5); }, {"fmax -5"}, true);
        zeile("flow offset", fw, 0, [](ZAVPruefaufbau&) { ZAVFlussOffsetSchreiben(3); }, {"foffs 3"}, true);
        zeile("valve frequency", fw, 0, [](ZAVPruefaufbau&) { ZAVVentilfrequenzSchreiben(55); }, {"fv 55"}, true);
        // Pressure goes out as an integer number of tenths of a bar, so 2.5 becomes 25. 0.25 and
        // 0.75 sit exactly halfway, at 2.5 and 7.5 tenths, and go to the even neighbours 2 and 8.
        zeile("outp 0.35 bar", fw, 0, [](ZAVPruefaufbau&) { ZAVAusgangsstaudruckSchreiben(0.35); }, {"outp 3"}, true);
        zeile("outp 2.5 bar", fw, 0, [](ZAVPruefaufbau&) { ZAVAusgangsstaudruckSchreiben(2.5); }, {"outp 25"}, true);
        zeile("outp 0.25 bar, half to even", fw, 0, [](ZAVPruefaufbau&) { ZAVAusgangsstaudruckSchreiben(0.25); },
              {"outp 2"}, true);
        zeile("outp 0.75 bar, half to even", fw, 0, [](ZAVPruefaufbau&) { ZAVAusgangsstaudruckSchreiben(0.75); },
              {"outp 8"}, true);
        // NaN and a value far beyond any int range are both refused without a line, so the call
        // sequence leaves no open change.
        zeile("outp not a number sends nothing", fw, 0,
              [](ZAVPruefaufbau&) {
                  ZAVAusgangsstaudruckSchreiben(std::numeric_limits<double>::quiet_NaN());
                  ZAVAusgangsstaudruckSchreiben(1e300);
              },
              {}, false);
        // The program's language index is mapped to the device's code, not sent as it is: 1 goes
        // out as 1, 2 as 0 and 5 as 2.
        zeile("language Deutsch, Englisch, Spanisch", fw, 0,
              [](ZAVPruefaufbau&) {
                  ZAVGeraetespracheSchreiben(1);
                  ZAVGeraetespracheSchreiben(2);
                  ZAVGeraetespracheSchreiben(5);
              },
              {"lang 1", "lang 0", "lang 2"}, true);
        // Index 3 has no device code, so nothing is sent.
        zeile("language Francais sends nothing", fw, 0, [](ZAVPruefaufbau&) { ZAVGeraetespracheSchreiben(3); }, {}, false);
        // Connects at user level 1 and writes the regulator's own current password; the expected
        // line carries *** for the value, so the row holds whatever that password is.
        zeile("device password", fw, 1, [](ZAVPruefaufbau& p) { ZAVGeraetepasswortSchreiben(p.r.ZAVGeraetepasswort); },
              {"cspw ***"}, true);

        // Counters and error memory
        zeile("counters 0..6, 7 sends nothing", fw, 0,
              [](ZAVPruefaufbau&) {
                  // Counter indexes 0 to 6 each send one "bsz" line; 7, reached by the loop's last
                  // step, and -1 are refused.
                  for (int i = 0; i <= 7; ++i)
                      ZAVBetriebszaehlerLesen(i);
                  ZAVBetriebszaehlerLesen(-1);
              },
              {"bsz 0", "bsz 1", "bsz 2", "bsz 3", "bsz 4", "bsz 5", "bsz 6"}, false);
        // The expected error-memory lines are two per entry for ten entries, interleaved: bsz 10,
        // bsz 20, bsz 11, bsz 21, and so on up to bsz 19, bsz 29.
        QStringList fehlerspeicher;
        for (int i = 0; i < 10; ++i)
            fehlerspeicher << QString("bsz %1").arg(10 + i) << QString("bsz %1").arg(20 + i);
        zeile("error memory", fw, 0, [](ZAVPruefaufbau&) { ZAVFehlerspeicherLesen(); }, fehlerspeicher, false);
        // Clearing and storing the counters send one line each and leave no open change.
        zeile("counters clear and store", fw, 0,
              [](ZAVPruefaufbau&) {
                  ZAVBetriebszaehlerLoeschen();
                  ZAVBetriebszaehlerSichern();
              },
              {"cbsz", "wbsz"}, false);

        // Network and CAN
        zeile("ip 192.168.0.10", fw, 0, [](ZAVPruefaufbau&) { ZAVGeraetIPSchreiben("192.168.0.10"); },
              {"ip 192 168 0 10"}, true);
        // The address is split on dots and its parts are joined with blanks exactly as written,
        // without numeric parsing, so leading zeros survive.
        zeile("ip keeps leading zeros", fw, 0, [](ZAVPruefaufbau&) { ZAVGeraetIPSchreiben("192.168.000.010"); },
              {"ip 192 168 000 010"}, true);
        // Three dots give four empty parts, which are joined by three blanks after "ip " and
        // accepted like any four-part address.
        zeile("ip of three dots", fw, 0, [](ZAVPruefaufbau&) { ZAVGeraetIPSchreiben("..."); }, {"ip    "}, true);
        // Exactly four parts are required; three parts send nothing.
        zeile("ip 192.168.0 sends nothing", fw, 0, [](ZAVPruefaufbau&) { ZAVGeraetIPSchreiben("192.168.0"); }, {}, false);
        zeile("ip of five parts or empty sends nothing", fw, 0,
              [](ZAVPruefaufbau&) {
                  // A trailing dot adds an empty fifth part, so this is refused. The empty string,
                  // a three-part mask and a gateway ending in a carriage return are refused as
                  // well.
                  ZAVGeraetIPSchreiben("192.168.0.10.");
                  ZAVGeraetIPSchreiben("");
                  ZAVSubnetzmaskeSchreiben("255.255.0");
                  ZAVGatewaySchreiben("1.2.3.4\r");
              },
              {}, false);
        zeile("mask and gateway", fw, 0,
              [](ZAVPruefaufbau&) {
                  ZAVSubnetzmaskeSchreiben("255.255.255.0");
                  ZAVGatewaySchreiben("192.168.0.1");
              },
              {"nmask 255 255 255 0", "gateway 192 168 0 1"}, true);
        // Booleans go out as 1 or 0 after the key.
        zeile("dhcp and node id", fw, 0,
              [](ZAVPruefaufbau&) {
                  ZAVDhcpSchreiben(true);
                  ZAVCANNodeIDSchreiben(7);
              },
              {"dhcpip 1", "copid 7"}, true);
        zeile("baud rate 4", fw, 0, [](ZAVPruefaufbau&) { ZAVCANBaudrateSchreiben(4); }, {"copbd 4"}, true);
        // Baud-rate index 4 is accepted while 5 and -1 are refused.
        zeile("baud rate 5 and -1 send nothing", fw, 0,
              [](ZAVPruefaufbau&) {
                  ZAVCANBaudrateSchreiben(5);
                  ZAVCANBaudrateSchreiben(-1);
              },
              {}, false);

        // Relay box
        zeile("relay mask 1152", fw, 0,
              [](ZAVPruefaufbau& p) {
                  // Each true entry of ZAVRelaisFehlermaske sets one bit of the number sent; these
                  // two entries together give 1152.
                  p.r.ZAVRelaisFehlermaske[ZAVFehlerLeckage] = true;
                  p.r.ZAVRelaisFehlermaske[ZAVFehlerTemperatur] = true;
                  ZAVRelaisFehlermaskeSchreiben();
              },
              {"rmerr 1152"}, true);
        // With every entry true the number is 8191, that is 2^13 − 1, thirteen set bits.
        zeile("relay mask 8191", fw, 0,
              [](ZAVPruefaufbau& p) {
                  for (bool& b : p.r.ZAVRelaisFehlermaske)
                      b = true;
                  ZAVRelaisFehlermaskeSchreiben();
              },
              {"rmerr 8191"}, true);
        // A fresh fixture has every mask entry false, so the value sent is 0, and this write still
        // counts as an open change.
        zeile("relay mask 0", fw, 0, [](ZAVPruefaufbau&) { ZAVRelaisFehlermaskeSchreiben(); }, {"rmerr 0"}, true);
        // Sends the given number as it is, without going through the mask array.
        zeile("relay mask value", fw, 0, [](ZAVPruefaufbau&) { ZAVRelaisFehlermaskeWertSchreiben(6207); },
              {"rmerr 6207"}, true);
        // Each firmware-gated call reads the version ("v") first. From 1.4.0 the release follows,
        // with true sent as "rlyoff 0" and false as "rlyoff 1", and it leaves no open change.
        zeile("relay release from 1.4.0", "1.4.0", 0,
              [](ZAVPruefaufbau&) {
                  ZAVRelaisFreigeben(true);
                  ZAVRelaisFreigeben(false);
              },
              {"v", "rlyoff 0", "v", "rlyoff 1"}, false);
        // Below the boundary only the version query goes out.
        zeile("relay release below 1.4.0", "1.3.9", 0, [](ZAVPruefaufbau&) { ZAVRelaisFreigeben(true); }, {"v"}, false);
        zeile("relay mode read from 1.7.0", "1.7.0", 0, [](ZAVPruefaufbau&) { ZAVRelaisModusLesen(); }, {"v", "nrly"}, false);
        zeile("relay mode read below 1.7.0", "1.6.9", 0, [](ZAVPruefaufbau&) { ZAVRelaisModusLesen(); }, {"v"}, false);
        zeile("relay mode toggle below 1.7.0", "1.6.3", 0, [](ZAVPruefaufbau&) { ZAVRelaisModusUmschalten(); }, {"v"}, false);
        // Toggling the relay mode at 1.7.0 sends two version reads, a "pw" that raises the access
        // level, the inverted mode and a "pw" back to the user's level. This write counts as an
        // open change.
        zeile("relay mode toggle at 1.7.0, level 0", "1.7.0", 0,
              [](ZAVPruefaufbau& p) {
                  p.r.ZAVRelaisModus = false;
                  ZAVRelaisModusUmschalten();
              },
              {"v", "v", "pw ***", "nrly 1", "pw ***"}, true);
        // The same sequence from the other side: the field is true, so "nrly 0" goes out. At user
        // level 1 the raise still happens.
        zeile("relay mode toggle at 1.9.0, level 1", fw, 1,
              [](ZAVPruefaufbau& p) {
                  p.r.ZAVRelaisModus = true;
                  ZAVRelaisModusUmschalten();
              },
              {"v", "v", "pw ***", "nrly 0", "pw ***"}, true);

        // Gas flow in pressure control and lighting
        zeile("fpr read from 1.5.0", "1.5.0", 0, [](ZAVPruefaufbau&) { ZAVGasflussDRLesen(); }, {"v", "fpr"}, false);
        // At 1.4.0 the gas flow write stops after the version read. From 1.5.0 it is wrapped in
        // the same raise and return as the relay mode.
        zeile("fpr write at 1.4.0", "1.4.0", 0, [](ZAVPruefaufbau&) { ZAVGasflussDRSchreiben(12); }, {"v"}, false);
        zeile("fpr write from 1.5.0, level 2", "1.5.0", 2, [](ZAVPruefaufbau&) { ZAVGasflussDRSchreiben(12); },
              {"v", "pw ***", "fpr 12", "pw ***"}, true);
        zeile("lighting read below 1.3.0", "1.2.9", 0, [](ZAVPruefaufbau&) { ZAVBeleuchtungLesen(); }, {"v"}, false);
        zeile("lighting toggle below 1.3.0", "1.2.0", 0, [](ZAVPruefaufbau&) { ZAVBeleuchtungUmschalten(); }, {"v"}, false);
        // The toggle sends the inverse of ZAVBeleuchtung, so a field of true gives "bl 0".
        zeile("lighting toggle while on", "1.3.0", 0,
              [](ZAVPruefaufbau& p) {
                  p.r.ZAVBeleuchtung = true;
                  ZAVBeleuchtungUmschalten();
              },
              {"v", "bl 0"}, true);
        // The read and the write each re-read the version first. Unlike the other writes in this
        // table, "bl 1" leaves no open change.
        zeile("lighting write leaves no open change", "1.3.0", 0,
              [](ZAVPruefaufbau&) {
                  ZAVBeleuchtungLesen();
                  ZAVBeleuchtungSchreiben(true);
              },
              {"v", "bl", "v", "bl 1"}, false);

        // Adjustment
        zeile("adjustments and set point", fw, 0,
              [](ZAVPruefaufbau&) {
                  // The starts and ends of both adjustments and the calibration set point send
                  // their lines in call order and leave no open change.
                  ZAVAutoJustageStarten();
                  ZAVAutoJustageBeenden();
                  ZAVSchnellJustageStarten();
                  ZAVSchnellJustageBeenden();
                  ZAVKalibriersollwertSetzen(500);
              },
              {"akalib 0 1", "akalib 0", "fkalib 0 1", "fkalib 0", "sf 0 500"}, false);
        // At 1.2.5 the date write sends only the version read; justagedatumSchreiben covers 1.3.0.
        zeile("adjustment date below 1.3.0", "1.2.5", 0, [](ZAVPruefaufbau&) { ZAVJustagedatumSchreiben(); }, {"v"}, false);

        // Without a link nothing goes out, and nothing changed: the next link has nothing to store.
        zeile("without a link", fw, 0,
              [](ZAVPruefaufbau& p) {
                  // The only expected line is the logout "pw" of this disconnect. The write and
                  // the read after it put nothing on the wire, and ZAVAenderungenOffen stays
                  // false.
                  p.r.ZAVVerbinden(0);
                  QVERIFY(p.ruhigAbwarten());
                  ZAVBasisflussSchreiben(10);
                  ZAVStatusLesen();
              },
              {"pw ***"}, false);
    }

    // For each row: set the firmware and user level, connect with type 1, check the simulator took
    // the user's level, run the action, then compare the lines, the open-changes flag and that no
    // request is left pending.
    void anfragezeilen()
    {
        QFETCH(QString, firmware);
        QFETCH(int, benutzerlevel);
        QFETCH(Aktion, aktion);
        QFETCH(QStringList, zeilen);
        QFETCH(bool, offen);

        // this-> names the static helper, which the local QString of the same name hides.
        this->firmware(a->sim, firmware);
        a->r.level = benutzerlevel;
        QVERIFY(a->verbinden(1));
        QCOMPARE(a->sim.zustand().zugriffsstufe, benutzerlevel);

        aktion(*a);

        // nehmen() waits until the replies are in, then hands over the captured lines and empties
        // the capture; anmelden depends on this when it compares twice.
        QCOMPARE(a->nehmen(), zeilen);
        QCOMPARE(a->r.ZAVAenderungenOffen, offen);
        // A request still pending here would mean a reply was lost or a later line would be sent
        // after the comparison.
        QVERIFY(!a->r.ZAVAnfragen->offen());
        // Whatever a function raised, the regulator is back at the user's level.
        if (a->r.ZAVVerbindungsart != 0)
            QCOMPARE(a->sim.zustand().zugriffsstufe, benutzerlevel);
    }

    // ---- raised access level: the service code opens the setting, the user's level follows ----

    void erhoehteZugriffsstufe_data()
    {
        // Every user level from 0 to 3 is run, so the raise to level 2 is checked from below it,
        // at it and above it.
        QTest::addColumn<int>("benutzerlevel");
        QTest::newRow("level 0") << 0;
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
        QTest::newRow("level 3") << 3;
    }

    void erhoehteZugriffsstufe()
    {
        QFETCH(int, benutzerlevel);
        a->r.level = benutzerlevel;
        QVERIFY(a->verbinden(1));
        // The simulator's settings start opposite to what the writes produce: relay mode false, so
        // the toggle turns it on, and gas flow 10, so writing 0 is a visible change.
        a->sim.zustand().einstellungen.relaisModus = false;
        a->sim.zustand().einstellungen.gasflussDR = 10;
        // -1 stands for "no write line seen yet"; each matching line overwrites it.
        int stufeBeimSchreiben = -1;
        // Its context ends the connection with this scope, before the local it writes to.
        QObject beobachter;
        // Records the simulator's access level at the moment it receives a relay-mode or gas-flow
        // write.
        connect(&a->sim, &ZavSimulator::anfrageEmpfangen, &beobachter, [&](const QString& z) {
            if (z.startsWith("nrly ") || z.startsWith("fpr "))
                stufeBeimSchreiben = a->sim.zustand().zugriffsstufe;
        });

        a->r.ZAVRelaisModus = false;
        ZAVRelaisModusUmschalten();
        QVERIFY(a->ruhigAbwarten());
        // The level is 2 even for a user at level 3: the write is done at service level, not at
        // the higher of the two levels.
        QCOMPARE(stufeBeimSchreiben, 2);
        ZAVGasflussDRSchreiben(0);
        QVERIFY(a->ruhigAbwarten());
        QCOMPARE(stufeBeimSchreiben, 2);

        // Both settings were taken (the regulator refuses them below level 2), and the level is back.
        QVERIFY(a->sim.zustand().einstellungen.relaisModus);
        QCOMPARE(a->sim.zustand().einstellungen.gasflussDR, 0);
        QVERIFY(a->r.ZAVRelaisModus);
        QCOMPARE(a->r.ZAVGasflussDR, 0);
        // After both writes the simulator is back at the user's level, and no notice was raised.
        QCOMPARE(a->sim.zustand().zugriffsstufe, benutzerlevel);
        QCOMPARE(a->r.hinweisSteht(), QString());
    }

    // ---- login ----

    void anmelden_data()
    {
        // The level asked for, the expected lines, and the simulator's level afterwards.
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("stufeDanach");
        // Each valid level sends a single masked "pw" line; 0 logs out.
        QTest::newRow("0 logs out") << 0 << QStringList{"pw ***"} << 0;
        QTest::newRow("1 device password") << 1 << QStringList{"pw ***"} << 1;
        QTest::newRow("2 service") << 2 << QStringList{"pw ***"} << 2;
        QTest::newRow("3 maker") << 3 << QStringList{"pw ***"} << 3;
        // 4 and -1 lie outside 0..3: nothing is sent, and the simulator stays at level 3 from the
        // connect.
        QTest::newRow("4 sends nothing") << 4 << QStringList{} << 3;
        QTest::newRow("-1 sends nothing") << -1 << QStringList{} << 3;
    }

    void anmelden()
    {
        QFETCH(int, stufe);
        QFETCH(QStringList, zeilen);
        QFETCH(int, stufeDanach);
        // Connecting at level 3 makes the unchanged level visible in the refused rows.
        a->r.level = 3;
        QVERIFY(a->verbinden(1));

        ZAVAnmelden(stufe);
        QCOMPARE(a->nehmen(), zeilen);
        QCOMPARE(a->sim.zustand().zugriffsstufe, stufeDanach);

        // The second login function runs on the same link with the same expectations. Even though
        // the first call already set this level, it sends its line again.
        ZAVBenutzerlevelAnmelden(stufe);
        QCOMPARE(a->nehmen(), zeilen);
        QCOMPARE(a->sim.zustand().zugriffsstufe, stufeDanach);
    }

    // ---- connect sequences (a serial connect of the main form adds the firmware follow-up's
    // queries: tests/zav/tst_zavverbindung.cpp) ----

    void verbindungsablauf_data()
    {
        // User level, whether the simulator answers "cspw", the regulator's level-1 password, the
        // program's default password, and the expected connect lines.
        QTest::addColumn<int>("benutzerlevel");
        QTest::addColumn<bool>("kenntPasswortAbfrage");
        QTest::addColumn<int>("passwort");  // the regulator's level-1 password
        QTest::addColumn<int>("standard");  // the program's default for a regulator without "cspw"
        QTest::addColumn<QStringList>("zeilen");
        // The connect's login: raise to service level, read the device password, then return to
        // the user's level.
        const QStringList anmeldung{"pw ***", "cspw", "pw ***"};
        QTest::newRow("tcp, level 0") << 0 << true << 5555 << 7302 << anmeldung;
        QTest::newRow("tcp, level 3") << 3 << true << 5555 << 7302 << anmeldung;
        // The simulator does not know "cspw" here. The value read can then only be the settings'
        // default, which is why passwort and standard are both 4242.
        QTest::newRow("tcp, level 1, cspw unknown, default from the settings") << 1 << false << 4242 << 4242 << anmeldung;
    }

    void verbindungsablauf()
    {
        QFETCH(int, benutzerlevel);
        QFETCH(bool, kenntPasswortAbfrage);
        QFETCH(int, passwort);
        QFETCH(int, standard);
        QFETCH(QStringList, zeilen);
        // A reference into the simulator's state, so later reads see the live access level.
        ZavSimZustand& z = a->sim.zustand();
        z.kenntGeraetepasswortAbfrage = kenntPasswortAbfrage;
        z.einstellungen.geraetepasswort = passwort;
        a->e.ZAVGeraetepasswortStandard = standard;
        QList<int> stufen;
        QObject beobachter; // ends the connection before the locals it writes to
        connect(&a->sim, &ZavSimulator::anfrageEmpfangen, &beobachter, [&](const QString& zeile) {
            if (zeile == QLatin1String("cspw"))
                stufen.append(z.zugriffsstufe);
        });
        // Zeroed, so a match afterwards must have been written by the connect.
        a->r.ZAVGeraetepasswort = 0;
        a->r.level = benutzerlevel;

        // Connection type 2, the TCP case named in the rows.
        a->r.ZAVVerbinden(2);

        QCOMPARE(a->r.ZAVVerbindungsart, 2);
        // The connect starts the poll; held here, so that a pass cannot start between the connect's
        // last reply and the comparison on a slow machine.
        QVERIFY(a->r.ZAVAbfrage->laeuft());
        // The pause handle is stored in the fixture rather than in a local, so polling stays held
        // beyond this scope.
        a->pollPause = a->r.ZAVAbfrage->pausieren();
        QCOMPARE(a->nehmen(), zeilen);
        QCOMPARE(stufen, QList<int>{2}); // the password is read at the service level
        QCOMPARE(z.zugriffsstufe, benutzerlevel);
        QVERIFY(a->r.ZAVGeraetepasswort == passwort); // no value printed on failure
        QCOMPARE(a->r.hinweisSteht(), QString()); // an unknown "cspw" is no error to report

        // The disconnect logs out with one "pw" line and the simulator drops to level 0.
        a->r.ZAVVerbinden(0);
        QCOMPARE(a->nehmen(), QStringList{"pw ***"});
        QCOMPARE(z.zugriffsstufe, 0);
    }

    // ---- procedures ----

    void ausschalten()
    {
        QVERIFY(a->verbinden(1));
        // The notice as the regulator reports it: a "hinweis:" prefix, then two texts joined by a
        // newline.
        const QString bitteWarten = "hinweis:" + Texte("LabelBitteWarten") + "\n" + Texte("LabelParameterWerdenGespeichert");
        QElapsedTimer dauer;
        dauer.start();
        QStringList hinweise;
        int tipps = 0;
        // Taps every 200 ms while the block lasts.
        QTimer tippen;
        tippen.setInterval(200);
        connect(&tippen, &QTimer::timeout, this, [&] {
            // Taps while the regulator stores: the notice stands, their requests wait behind the
            // block and go out after it, each once. Only taps inside the block count.
            if (!a->r.ZAVSendesperreAktiv())
                return;
            hinweise.append(a->r.hinweisSteht());
            ++tipps;
            ZAVStatusLesen();
        });
        tippen.start();

        // Switching off starts the send block and the notice; the taps come in while the call is
        // still in progress.
        ZAVEinAusSchalten(false);
        // The block ends with the notice closed; the taps' requests follow.
        QTRY_VERIFY_WITH_TIMEOUT(!a->r.ZAVSendesperreAktiv(), 20000);
        // Measured from before the switch-off to the end of the block.
        const qint64 ms = dauer.elapsed();
        tippen.stop();
        // The serial request without reply stopped polling; the end of the block resumes it.
        const bool pollWieder = a->keinePauseAusserDerEigenen();

        // "on 0" comes first, then one "sys" line per counted tap, all sent after the block.
        QCOMPARE(a->nehmen(), QStringList{"on 0"} + QStringList(tipps, "sys"));
        // The block lasts at least 3900 ms; the message shows the measured time on failure.
        QVERIFY2(ms >= 3900, qPrintable(QString::number(ms)));
        // The tap timer is due long before the end of the block, so at least one tap falls into it
        // however loaded the machine is.
        QVERIFY(tipps >= 1);
        // Every tap saw the same notice.
        QCOMPARE(hinweise, QStringList(tipps, bitteWarten));
        // The notice offered neither OK nor cancel and is closed once the block ends.
        QVERIFY(!a->r.hinweisOk);
        QVERIFY(!a->r.hinweisAbbrechen);
        QCOMPARE(a->r.hinweisSteht(), QString());
        QVERIFY(!a->r.ZAVSendesperreAktiv());
        QVERIFY(!a->sim.zustand().eingeschaltet);
        // The link survives the switch-off; the connection type is still serial.
        QCOMPARE(a->r.ZAVVerbindungsart, 1);
        QVERIFY(pollWieder);

        // Afterwards requests go out again.
        ZAVEinschaltzustandLesen();
        QCOMPARE(a->nehmen(), QStringList{"on"});
        QVERIFY(!a->r.ZAVEingeschaltet);
    }

    void parameterSpeichern_data()
    {
        // Whether the save is asked to report success.
        QTest::addColumn<bool>("melden");
        QTest::newRow("with success notice") << true;
        QTest::newRow("without") << false;
    }

    void parameterSpeichern()
    {
        QFETCH(bool, melden);
        QVERIFY(a->verbinden(1));
        // Writing the base flow creates an unsaved change in both the regulator and the simulator,
        // so the save has something to store.
        ZAVBasisflussSchreiben(20);
        QVERIFY(a->ruhigAbwarten());
        QVERIFY(a->r.ZAVAenderungenOffen);
        QVERIFY(a->sim.zustand().aenderungenUngespeichert);
        // Clears the capture, so only the save's own line is compared.
        a->anfragen.clear();

        ZAVParameterSpeichern(melden);

        // A single "ky" line clears the open-change flags on both sides and resets
        // ZAVSpeichernMelden.
        QCOMPARE(a->nehmen(), QStringList{"ky"});
        QVERIFY(!a->r.ZAVAenderungenOffen);
        QVERIFY(!a->sim.zustand().aenderungenUngespeichert);
        QVERIFY(!a->r.ZAVSpeichernMelden);
        // How the panel shows it, never as a question: tests/zav/tst_zavverbindung.cpp.
        if (melden) {
            QCOMPARE(a->r.hinweisSteht(), "hinweis:" + Texte("LabelParameterGespeichert"));
            QVERIFY(a->r.hinweisOk);
        } else {
            // The caller replaces or closes it.
            QCOMPARE(a->r.hinweisSteht(),
                     "hinweis:" + Texte("LabelBitteWarten") + "\n" + Texte("LabelParameterWerdenGespeichert"));
            QVERIFY(!a->r.hinweisOk);
        }
    }

    void neustarten()
    {
        // A plain serial connect.
        QVERIFY(a->verbinden(1));
        ZAVNeustarten();
        // Sent without a reply: the call returns before the regulator has read it.
        QTRY_COMPARE(a->anfragen, QStringList{"reset"});
        // Clears the capture, so the check after the disconnect sees only new lines.
        a->anfragen.clear();
        // The restart is marked as sent, with no reply expected.
        QCOMPARE(a->r.ZAVNeustart, ZAVNeustartZustand::Gesendet);
        // The restarting regulator hears nothing: the disconnect does not log out.
        a->r.ZAVVerbinden(0);
        // 50 ms for any late line to arrive; none must.
        QTest::qWait(50);
        QVERIFY(a->nehmen().isEmpty());
    }

    void justagedatumSchreiben()
    {
        // 1.3.0 is the lowest firmware at which the date write goes beyond the version read.
        a->sim.setFirmware(1, 3, 0);
        QVERIFY(a->verbinden(1));
        // The date is taken before and after the call, so the check still holds if the call
        // crosses midnight.
        const QString vorher = QDate::currentDate().toString("yyyyMMdd");
        // Set to true, yet no notice stands afterwards.
        a->r.ZAVSpeichernMelden = true;
        ZAVJustagedatumSchreiben();
        const QString nachher = QDate::currentDate().toString("yyyyMMdd");

        const QStringList zeilen = a->nehmen();
        // The three lines are the version read, the date and a closing "kx".
        QCOMPARE(zeilen.size(), 3);
        QCOMPARE(zeilen[0], QString("v"));
        QVERIFY2(zeilen[1] == "kdt " + vorher || zeilen[1] == "kdt " + nachher, qPrintable(zeilen[1]));
        QCOMPARE(zeilen[2], QString("kx"));
        // mid(4) drops "kdt ", and the simulator's stored number must equal the remaining digits.
        QCOMPARE(QString::number(a->sim.zustand().einstellungen.justagedatum), zeilen[1].mid(4));
        QVERIFY(!a->r.ZAVAenderungenOffen);
        QCOMPARE(a->r.hinweisSteht(), QString()); // stored without the success notice
    }

    void fehlerspeicherWerte()
    {
        QVERIFY(a->verbinden(1));
        // Values no reply carries, so every entry checked below was written by this read.
        for (ZAVFehlerspeicherEintrag& e : a->r.ZAVFehlerspeicher)
            e = {-1, -1};
        // Reads every entry; the expected lines are built from ZAVFehlerspeicherAnzahl instead of
        // a fixed ten.
        ZAVFehlerspeicherLesen();
        QStringList zeilen;
        for (int i = 0; i < ZAVFehlerspeicherAnzahl; ++i)
            zeilen << QString("bsz %1").arg(10 + i) << QString("bsz %1").arg(20 + i);
        // nehmen() waits until the replies have come in.
        QCOMPARE(a->nehmen(), zeilen);
        // The simulator's memory: code 6 (7200 s), 1 (93600 s), 12 (360000 s), then empty entries.
        const ZAVFehlerspeicherEintrag erwartet[3] = {{6, 7200}, {1, 93600}, {12, 360000}};
        for (int i = 0; i < ZAVFehlerspeicherAnzahl; ++i) {
            // Entries after the third must equal a default-constructed entry.
            const ZAVFehlerspeicherEintrag soll = i < 3 ? erwartet[i] : ZAVFehlerspeicherEintrag{};
            QCOMPARE(a->r.ZAVFehlerspeicher[i].Fehlercode, soll.Fehlercode);
            QCOMPARE(a->r.ZAVFehlerspeicher[i].Fehleralter, soll.Fehleralter);
        }
        // Looks up the third entry's code, 12, through the same table fehlertext checks.
        QCOMPARE(ZAVFehlertext(a->r.ZAVFehlerspeicher[2].Fehlercode), QString("Ventil-Dichtheit"));
    }

    // ---- texts ----

    void fehlertext_data()
    {
        // Code and expected text; codes outside the table expect an empty string.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const char* const texte[] = {"Min. Eing.druck", "Max. Eing.druck", "Gegendruck", "Leckage",
                                     "Sensorik", "Unterspannung", "Überspannung", "Parameter",
                                     "Kalibrierung", "Temperatur", "Fluss-Limit", "Ventil-Dichtheit"};
        // Codes 1 to 12 map to the texts in order, through texte[code - 1]; the UTF-8 decoding
        // keeps "Überspannung" intact.
        for (int code = 1; code <= 12; ++code)
            QTest::addRow("%d", code) << code << QString::fromUtf8(texte[code - 1]);
        // 0, 13 and -1 lie outside 1..12 and give an empty string.
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("13") << 13 << QString();
        QTest::newRow("-1") << -1 << QString();
    }

    void fehlertext()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        // A pure lookup; it needs no link and no simulator.
        QCOMPARE(ZAVFehlertext(code), text);
    }
};

// Builds a main function around a QCoreApplication, with no GUI, that runs every private slot as a
// test. The moc include is needed because this Q_OBJECT class is declared in the .cpp file.
QTEST_GUILESS_MAIN(TestZAVBefehle)
#include "tst_zavbefehle.moc"
