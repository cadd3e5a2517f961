/*
 * Tests the regulator reply parser with Qt Test. Each test passes a reply line or a request to
 * ZAVAntwortAuswerten, ZAVAntwortBenennt, ZAVWerteGleich or the command-table lookups, then checks
 * what they return. The data-driven rows each carry five things: a preparation callback that seeds
 * a fresh ZAVDaten and Programmeinstellungen, the expected acknowledgement, the expected ordered
 * list of page-call kinds, and a check callback that inspects the record and the result
 * afterwards. The number format is English for the whole run. The tests that expect a decimal
 * comma switch it to German only around their own call and restore English before they compare.
 * The command-table test checks every table row against a written list, then feeds the parser
 * lines built from that row's shape.
 */
#include <functional>

#include <QLocale>
#include <QtTest>

#include "app/Programmeinstellungen.h"
#include "app/Texte.h"
#include "app/Zahlformat.h"
#include "zav/link/ZAVAntwortParser.h"
#include "zav/link/ZAVBefehlstabelle.h"

using Vorbereitung = std::function<void(ZAVDaten&, Programmeinstellungen&)>;
using Pruefung = std::function<void(const ZAVDaten&, const ZAVAntwortErgebnis&)>;
using Art = ZAVSeitenaufrufArt;
// Qt Test can store a column type only if it is a registered metatype, so the two callback types
// and the list of enum values must be declared here.
Q_DECLARE_METATYPE(Vorbereitung)
Q_DECLARE_METATYPE(Pruefung)
Q_DECLARE_METATYPE(QList<ZAVSeitenaufrufArt>)

namespace {

// Returns the first page call of the given kind in the result, or nullptr if the parser produced
// none. Tests use it when they cannot rely on the call's position in the list.
const ZAVSeitenaufruf* Aufruf(const ZAVAntwortErgebnis& r, Art art)
{
    // Returns the address of an element inside r.aufrufe, so the pointer is valid only while the
    // result it came from is alive.
    for (const ZAVSeitenaufruf& a : r.aufrufe)
        if (a.art == art)
            return &a;
    return nullptr;
}

// Builds the notice text that error replies are expected to produce: the communication-error
// label, the label for the reason, and the raw reply line, one per line.
QString Fehlerhinweis(const char* grund, const QString& zeile)
{
    return Texte("LabelKommunikationsfehler") + "\n" + Texte(grund) + "\n" + zeile;
}

} // namespace

// Holds every parser test as a private slot so that Qt Test runs each one, and runs each
// data-driven slot once per row of its _data companion.
class TestZAVAntwortParser : public QObject
{
    Q_OBJECT

private slots:
    // Values shown with a decimal point: the program language is English (the C locale would say the same).
    void initTestCase()
    {
        // Fixes the default QLocale to C so that any formatting which falls back to the default
        // locale does not depend on the machine.
        QLocale::setDefault(QLocale::c());
        // The program's own number format decides the decimal separator in the shown texts, so
        // expectations such as "1.2" and "12.3" hold only while it is English.
        ProgrammZahlformatSetzen(QStringLiteral("en"));
    }
    // Leaves the program number format at German once every test has run.
    void cleanupTestCase() { ProgrammZahlformatSetzen(QStringLiteral("de")); }

    void zeile_data();
    void zeile();
    void gasfaktorMitDezimalkomma();
    void betriebszaehlerTexte();
    void betriebsstundenRunden_data();
    void betriebsstundenRunden();
    void antwortBenennt_data();
    void antwortBenennt();
    void werteGleich_data();
    void werteGleich();
    void befehlstabelle_data();
    void befehlstabelle();
};

// Supplies one row per reply line. Each row gives the raw line, how to prepare the record, whether
// the line counts as an acknowledgement, which page calls must come out in order, and a check run
// on the record and result afterwards.
void TestZAVAntwortParser::zeile_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<Vorbereitung>("vorbereitung");
    QTest::addColumn<bool>("quittiert");
    QTest::addColumn<QList<Art>>("aufrufe");
    QTest::addColumn<Pruefung>("pruefung");

    // A no-op preparation and a no-op check, for rows where the generic assertions in zeile() are
    // enough.
    const Vorbereitung nichts = [](ZAVDaten&, Programmeinstellungen&) {};
    const Pruefung keine = [](const ZAVDaten&, const ZAVAntwortErgebnis&) {};

    // Base flow: exact part count, unusable value acknowledges and keeps the old value.
    QTest::newRow("fmax 20") << "fmax 20" << nichts << true
                             << QList<Art>{Art::DurchflussAnzeigen, Art::MonitoringBasisFlussAnzeigen}
                             << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                    // Only a line of exactly two parts with a usable integer is
                                    // stored. The value is also passed on as the first page call's
                                    // value.
                                    QCOMPARE(d.ZAVBasisfluss, 20);
                                    QCOMPARE(r.aufrufe[0].wert, 20.0);
                                    // The first call also carries 23.0 as its first limit for a
                                    // base flow of 20.
                                    QCOMPARE(r.aufrufe[0].grenze1, 23.0);
                                });
    // Seeds a base flow of 7 so the rows below can show that a rejected value leaves the old value
    // in place.
    const Vorbereitung basis7 = [](ZAVDaten& d, Programmeinstellungen&) { d.ZAVBasisfluss = 7; };
    const Pruefung basisBleibt7 = [](const ZAVDaten& d, const ZAVAntwortErgebnis&) { QCOMPARE(d.ZAVBasisfluss, 7); };
    // With only one part the line does not match the command's exact shape, so it is not
    // recognised at all: no acknowledgement and no page call.
    QTest::newRow("fmax alone") << "fmax" << basis7 << false << QList<Art>{} << basisBleibt7;
    // Three parts are one too many for fmax, so this line is also unrecognised rather than read as
    // 20.
    QTest::newRow("fmax two values") << "fmax 20 5" << basis7 << false << QList<Art>{} << basisBleibt7;
    // The right shape with an unparsable value still counts as an acknowledgement and still
    // refreshes both pages, but the stored base flow stays 7.
    QTest::newRow("fmax not a number")
        << "fmax zwanzig" << basis7 << true
        << QList<Art>{Art::DurchflussAnzeigen, Art::MonitoringBasisFlussAnzeigen} << basisBleibt7;
    // 2147483648 is one past the largest 32-bit signed int, so it is treated like text that is not
    // a number: acknowledged, pages refreshed, old value kept.
    QTest::newRow("fmax out of int32") << "fmax 2147483648" << basis7 << true
                                       << QList<Art>{Art::DurchflussAnzeigen, Art::MonitoringBasisFlussAnzeigen}
                                       << basisBleibt7;

    // Storing: the success notice once, only while asked for.
    QTest::newRow("ky done, notice asked")
        << "ky done"
        << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) {
               // The success notice appears only while ZAVSpeichernMelden is set, and the parser
               // clears that flag so the notice is shown once.
               d.ZAVSpeichernMelden = true;
               d.ZAVAenderungenOffen = true;
           })
        << true << QList<Art>{} << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
               // A store notice is an OK-style notice, not one that offers to cancel.
               QCOMPARE(r.hinweisText, Texte("LabelParameterGespeichert"));
               QVERIFY(r.hinweisOk);
               QVERIFY(!r.hinweisAbbrechen);
               // Both the notice request and the pending-changes flag must be cleared by the done
               // reply.
               QVERIFY(!d.ZAVSpeichernMelden);
               QVERIFY(!d.ZAVAenderungenOffen);
           });
    // kx done clears pending changes like ky done, but with no notice requested nothing is shown.
    QTest::newRow("kx done, no notice asked")
        << "kx done" << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) { d.ZAVAenderungenOffen = true; })
        << true << QList<Art>{} << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
               QVERIFY(!r.hatHinweis());
               QVERIFY(!d.ZAVAenderungenOffen);
           });
    // Any second word other than "done" makes the line unrecognised, so pending changes stay open.
    QTest::newRow("ky without done")
        << "ky busy" << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) { d.ZAVAenderungenOffen = true; })
        << false << QList<Art>{} << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
               QVERIFY(!r.hatHinweis());
               // The pending-changes flag survives an unrecognised store reply.
               QVERIFY(d.ZAVAenderungenOffen);
           });

    // Error replies acknowledge; only "cspw" with error 1 is silent.
    QTest::newRow("cspw err 1") << "cspw err 1" << nichts << true << QList<Art>{}
                                << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                       // An error 1 on cspw is marked as an error reply but raises
                                       // no notice, and the test expects 7302 as the stored device
                                       // password afterwards.
                                       QCOMPARE(d.ZAVGeraetepasswort, 7302);
                                       QVERIFY(!r.hatHinweis());
                                       QVERIFY(r.fehlerAntwort);
                                   });
    QTest::newRow("fpr err 1") << "fpr err 1" << nichts << true << QList<Art>{}
                               << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                      // Error 1 on any other keyword gives the unknown-command
                                      // notice with the raw line appended. The notice offers
                                      // cancel instead of OK, and the password stays 0.
                                      QCOMPARE(r.hinweisText, Fehlerhinweis("LabelUnbekannterBefehl", "fpr err 1"));
                                      QVERIFY(!r.hinweisOk);
                                      QVERIFY(r.hinweisAbbrechen);
                                      QCOMPARE(d.ZAVGeraetepasswort, 0);
                                  });
    // Error 2 is reported as a wrong argument count even when other words come before "err", as
    // with "gf 1".
    QTest::newRow("err 2") << "gf 1 err 2" << nichts << true << QList<Art>{}
                           << Pruefung([](const ZAVDaten&, const ZAVAntwortErgebnis& r) {
                                  QCOMPARE(r.hinweisText, Fehlerhinweis("LabelAnzahlArgumenteNichtKorrekt", "gf 1 err 2"));
                              });
    // Error 3 on cspw gets the range-violation notice, so the silent case is limited to error code
    // 1. The password is not set.
    QTest::newRow("cspw err 3") << "cspw err 3" << nichts << true << QList<Art>{}
                                << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                       QCOMPARE(r.hinweisText,
                                                Fehlerhinweis("LabelWertebereichArgumenteVerletzt", "cspw err 3"));
                                       QCOMPARE(d.ZAVGeraetepasswort, 0);
                                   });
    // The err marker wins over the gas-name reading: the line counts as an error reply, and slot 3
    // keeps its empty name.
    QTest::newRow("err inside a gas name") << "gn 3 Mix err 1" << nichts << true << QList<Art>{}
                                           << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                                  QVERIFY(r.fehlerAntwort);
                                                  QVERIFY(d.ZAVGasname[3].isEmpty());
                                              });
    // Without a blank before "err" the line is one unknown word followed by "1", so it is neither
    // an error reply nor an acknowledgement.
    QTest::newRow("err without blank") << "fpr:err 1" << nichts << false << QList<Art>{} << keine;

    // Gas table: slots out of range write nothing but still refresh the captions.
    QTest::newRow("gn two blanks kept")
        << "gn 3 Ar  Mix" << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) { d.ZAVGasartAuswahl = 3; })
        << true << QList<Art>{Art::GasnamenAnzeigen, Art::GasartWerteAnzeigen}
        << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
               // The name is taken as the rest of the line after the slot number, so the double
               // blank inside it is kept.
               QCOMPARE(d.ZAVGasname[3], QString("Ar  Mix"));
               // The gas-name page always receives all ten slot names, not just the one that
               // changed.
               QCOMPARE(r.aufrufe[0].texte.size(), 10);
               QCOMPARE(r.aufrufe[0].texte[3], QString("Ar  Mix"));
               QCOMPARE(r.aufrufe[1].ganzzahl, 3);
           });
    // Slot 12 is outside the ten slots, so no name is written. The name page is still refreshed,
    // but the values page is not, because no selection was prepared.
    QTest::newRow("gn slot 12") << "gn 12 Argon" << nichts << true << QList<Art>{Art::GasnamenAnzeigen}
                                << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                       for (const QString& name : d.ZAVGasname)
                                           QVERIFY(name.isEmpty());
                                   });
    // An empty name after the slot number is still a recognised three-part line and refreshes the
    // name page.
    QTest::newRow("gn empty name") << "gn 2 " << nichts << true << QList<Art>{Art::GasnamenAnzeigen} << keine;
    // Seeds a factor of 1000 in slot 2 and selects slot 5, so the factor rows show both the kept
    // value and that the values page is not called for a different selection.
    const Vorbereitung faktor1000 = [](ZAVDaten& d, Programmeinstellungen&) {
        d.ZAVGasfaktor[2] = 1000;
        d.ZAVGasartAuswahl = 5;
    };
    // A factor of 0 is rejected, and the stored 1000 stays.
    QTest::newRow("gf factor 0 kept") << "gf 2 0" << faktor1000 << true << QList<Art>{Art::GasfaktorenAnzeigen}
                                      << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                             QCOMPARE(d.ZAVGasfaktor[2], 1000);
                                             // Stored factors are shown divided by 1000, so 1000
                                             // is shown as "1".
                                             QCOMPARE(r.aufrufe[0].texte[2], QString("1"));
                                         });
    // A non-zero factor replaces the stored one: 1200 is stored and shown as 1200 / 1000 = "1.2".
    QTest::newRow("gf factor 1200") << "gf 2 1200" << faktor1000 << true << QList<Art>{Art::GasfaktorenAnzeigen}
                                    << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                           QCOMPARE(d.ZAVGasfaktor[2], 1200);
                                           QCOMPARE(r.aufrufe[0].texte[2], QString("1.2"));
                                       });
    // A negative slot writes nothing, but the factor page is still refreshed.
    QTest::newRow("gf slot -1") << "gf -1 1200" << nichts << true << QList<Art>{Art::GasfaktorenAnzeigen} << keine;
    // A slot beyond the table leaves the active gas unknown (-1) and produces no page call.
    QTest::newRow("ga slot 12 while unknown") << "ga 12" << nichts << true << QList<Art>{}
                                              << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                                     QCOMPARE(d.ZAVAktiveGasart, -1);
                                                 });
    // A valid active slot shows that slot's name on the home page, here the prepared "Argon".
    QTest::newRow("ga 4") << "ga 4"
                          << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) { d.ZAVGasname[4] = "Argon"; })
                          << true << QList<Art>{Art::HomeGasartTyp}
                          << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                 QCOMPARE(d.ZAVAktiveGasart, 4);
                                 QCOMPARE(r.aufrufe[0].texte, QStringList{"Argon"});
                             });
    // Visibility accepts both "1" and "True" as set.
    QTest::newRow("gs 3 1") << "gs 3 1" << nichts << true << QList<Art>{Art::GasartSichtbarkeitAnzeigen}
                            << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) { QVERIFY(d.ZAVGasSichtbar[3]); });
    QTest::newRow("gs 3 True") << "gs 3 True" << nichts << true << QList<Art>{Art::GasartSichtbarkeitAnzeigen}
                               << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) { QVERIFY(d.ZAVGasSichtbar[3]); });
    // A word that is neither a number nor a boolean keeps the prepared visibility but still
    // refreshes the visibility page.
    QTest::newRow("gs no flag keeps")
        << "gs 3 vielleicht" << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) { d.ZAVGasSichtbar[3] = true; })
        << true << QList<Art>{Art::GasartSichtbarkeitAnzeigen}
        << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) { QVERIFY(d.ZAVGasSichtbar[3]); });
    // Clearing the changeable flag of the slot the values page has selected (slot 0 here)
    // refreshes that page.
    QTest::newRow("gb 0 0 on values page")
        << "gb 0 0"
        << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) {
               d.ZAVGasAenderbar[0] = true;
               d.ZAVGasartAuswahl = 0;
           })
        << true << QList<Art>{Art::GasartWerteAnzeigen}
        << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) { QVERIFY(!d.ZAVGasAenderbar[0]); });

    // Status word and firmware: the back-pressure bit counts only below 1.9.0.
    QTest::newRow("sys 64 below 1.9.0, on")
        << "sys 64" << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) { d.ZAVEingeschaltet = true; }) << true
        << QList<Art>{Art::HomeLEDSetzen} << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
               // The fresh record's firmware version counts as below 1.9.0, so status bit 64 sets
               // the back-pressure error flag and the regulator is no longer error-free.
               QVERIFY(d.ZAVFehlerflags[ZAVFehlerGegendruck]);
               QVERIFY(!d.ZAVFehlerfrei);
               // In the rows shown, the home LED value is 4 for on with an error, 5 for off with
               // an error, 3 for on and error-free, and 1 for off and error-free.
               QCOMPARE(r.aufrufe[0].ganzzahl, 4);
           });
    // From version 0x10900 the status mask drops bit 64 (0x1FFF versus 0x1FBF below), so the same
    // word sets no error flag at all.
    QTest::newRow("sys 64 from 1.9.0, off")
        << "sys 64" << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) { d.ZAVFirmwareVersion = 0x10900; })
        << true << QList<Art>{Art::HomeLEDSetzen} << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
               for (bool f : d.ZAVFehlerflags)
                   QVERIFY(!f);
               QVERIFY(d.ZAVFehlerfrei);
               QCOMPARE(r.aufrufe[0].ganzzahl, 1);
           });
    // Status bit 2 sets the calibration error, and with the regulator off the LED value is 5.
    QTest::newRow("sys 2 calibration, off") << "sys 2" << nichts << true << QList<Art>{Art::HomeLEDSetzen}
                                            << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                                   QVERIFY(d.ZAVFehlerflags[ZAVFehlerKalibrierung]);
                                                   QCOMPARE(r.aufrufe[0].ganzzahl, 5);
                                               });
    // 8192 is bit 13, outside both status masks (at most bits 0 to 12), so the regulator stays
    // error-free.
    QTest::newRow("sys bit 13 is no error")
        << "sys 8192" << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) { d.ZAVEingeschaltet = true; }) << true
        << QList<Art>{Art::HomeLEDSetzen} << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
               QVERIFY(d.ZAVFehlerfrei);
               QCOMPARE(r.aufrufe[0].ganzzahl, 3);
           });
    // 1152 is 1024 + 128, two set bits, and exactly two classes must come out set: leakage and
    // temperature.
    QTest::newRow("rmerr 1152") << "rmerr 1152" << nichts << true << QList<Art>{Art::RelaisboxFehlerklassenAnzeigen}
                                << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                       // Every class other than those two must be cleared, so
                                       // stale bits in the relay mask do not carry over.
                                       for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i)
                                           QCOMPARE(d.ZAVRelaisFehlermaske[i],
                                                    i == ZAVFehlerLeckage || i == ZAVFehlerTemperatur);
                                       QVERIFY(!d.ZAVFehlerfrei); // the relay mask is not the status
                                   });
    // Switching on while error-free gives LED value 3, the same value an error-free status word
    // gives while on.
    QTest::newRow("on 1 without error") << "on 1"
                                        << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) { d.ZAVFehlerfrei = true; })
                                        << true << QList<Art>{Art::HomeLEDSetzen}
                                        << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                               QVERIFY(d.ZAVEingeschaltet);
                                               QCOMPARE(r.aufrufe[0].ganzzahl, 3);
                                           });
    // Only 0 and 1 are accepted as switch states: 2 is acknowledged but changes nothing and
    // refreshes no page.
    QTest::newRow("on 2") << "on 2" << nichts << true << QList<Art>{} << keine;
    // The version text after the first dot is split into one byte per component, so A.1.9.0
    // becomes (1 << 16) | (9 << 8) | 0 = 0x10900.
    QTest::newRow("v 1.9.0") << "v A.1.9.0" << nichts << true << QList<Art>{Art::SystemInfoFirmware}
                             << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                    QCOMPARE(d.ZAVFirmwareVersion, 0x10900u);
                                    // From 1.9.0 the status mask lacks bit 64, the back-pressure
                                    // bit.
                                    QCOMPARE(ZAVStatusmaske(d.ZAVFirmwareVersion), 0x1FBFu);
                                    QCOMPARE(r.aufrufe[0].texte, QStringList{"A.1.9.0"});
                                });
    // The last component of 1.8.12 is 12 = 0x0C, which gives 0x1080C, below 1.9.0, so the full
    // mask 0x1FFF applies.
    QTest::newRow("v 1.8.12") << "v A.1.8.12" << nichts << true << QList<Art>{Art::SystemInfoFirmware}
                              << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                     QCOMPARE(d.ZAVFirmwareVersion, 0x1080Cu);
                                     QCOMPARE(ZAVStatusmaske(d.ZAVFirmwareVersion), 0x1FFFu);
                                 });
    // A version text without the expected number of components is still stored as text, but the
    // numeric version is reset to 0, not kept at the prepared 1.9.0.
    QTest::newRow("v malformed") << "v 1.9" << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) {
        d.ZAVFirmwareVersion = 0x10900;
    }) << true << QList<Art>{Art::SystemInfoFirmware}
                                 << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                        QCOMPARE(d.ZAVFirmwareText, QString("1.9"));
                                        QCOMPARE(d.ZAVFirmwareVersion, 0u);
                                    });
    // Mode 1 names volume-flow control, and mode 0 names output-pressure control, on the
    // navigation page.
    QTest::newRow("bm 1") << "bm 1" << nichts << true << QList<Art>{Art::NavigationRegelungsart}
                          << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                 QCOMPARE(int(d.ZAVRegelungsart), 1);
                                 QCOMPARE(r.aufrufe[0].texte, QStringList{Texte("LabelVolumenstromregelung")});
                             });
    QTest::newRow("bm 0") << "bm 0" << nichts << true << QList<Art>{Art::NavigationRegelungsart}
                          << Pruefung([](const ZAVDaten&, const ZAVAntwortErgebnis& r) {
                                 QCOMPARE(r.aufrufe[0].texte, QStringList{Texte("LabelAusgangsdruckregelung")});
                             });

    // Measured values and the shunt rating.
    const Vorbereitung shunt = [](ZAVDaten& d, Programmeinstellungen& e) {
        // Selects shunt slot 1 rated 300 A and seeds a current of 42 so the out-of-range rows can
        // show that the old reading is kept.
        e.Shunttypen[1] = 300;
        e.Shunttyp = 1;
        d.ZAVStrom = 42.0;
    };
    // Channel 0 is the supply voltage in tenths: 240 / 10 = 24.0 V, shown with limits 18 and 30.
    QTest::newRow("iv 0 240") << "iv 0 240" << nichts << true << QList<Art>{Art::StatusVersorgungsspannungAnzeigen}
                              << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                     // The raw value is divided by ten before it is stored.
                                     QCOMPARE(d.ZAVVersorgungsspannung, 24.0);
                                     QCOMPARE(r.aufrufe[0].grenze1, 18.0);
                                     QCOMPARE(r.aufrufe[0].grenze2, 30.0);
                                 });
    // Channel 1 is the current, scaled by the selected shunt's rating per thousand: 500 * 300 /
    // 1000 = 150 A. The rating is passed as the limit.
    QTest::newRow("iv 1 500 at 300 A") << "iv 1 500" << shunt << true << QList<Art>{Art::StatusStromAnzeigen}
                                       << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                              QCOMPARE(d.ZAVStrom, 150.0);
                                              QCOMPARE(r.aufrufe[0].grenze1, 300.0);
                                          });
    // A shunt selection of 101 is expected to resolve to the same slot 1, so the current is again
    // 150 A.
    QTest::newRow("iv 1 with monitoring offset")
        << "iv 1 500"
        << Vorbereitung([shunt](ZAVDaten& d, Programmeinstellungen& e) {
               shunt(d, e);
               e.Shunttyp = 101;
           })
        << true << QList<Art>{Art::StatusStromAnzeigen}
        << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) { QCOMPARE(d.ZAVStrom, 150.0); });
    // A shunt selection past the table keeps the old 42 A and passes 0 as the rating, yet the page
    // is still refreshed.
    QTest::newRow("iv 1 slot out of range")
        << "iv 1 500"
        << Vorbereitung([shunt](ZAVDaten& d, Programmeinstellungen& e) {
               shunt(d, e);
               e.Shunttyp = 9;
           })
        << true << QList<Art>{Art::StatusStromAnzeigen}
        << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
               QCOMPARE(d.ZAVStrom, 42.0);
               QCOMPARE(r.aufrufe[0].grenze1, 0.0);
           });
    // A negative selection is rejected the same way as one past the table.
    QTest::newRow("iv 1 negative slot")
        << "iv 1 500"
        << Vorbereitung([shunt](ZAVDaten& d, Programmeinstellungen& e) {
               shunt(d, e);
               e.Shunttyp = -3;
           })
        << true << QList<Art>{Art::StatusStromAnzeigen}
        << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) { QCOMPARE(d.ZAVStrom, 42.0); });
    // Channel 4 is flow in tenths, 123 / 10 = 12.3. The upper limit 23.0 equals the prepared base
    // flow 20 plus offset 3.
    QTest::newRow("iv 4 flow")
        << "iv 4 123"
        << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) {
               d.ZAVBasisfluss = 20;
               d.ZAVFlussOffset = 3;
           })
        << true << QList<Art>{Art::HomeDurchflussAnzeigen}
        << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
               // The lower limit on the flow display is 0.2.
               QCOMPARE(d.ZAVDurchfluss, 12.3);
               QCOMPARE(r.aufrufe[0].grenze1, 0.2);
               QCOMPARE(r.aufrufe[0].grenze2, 23.0);
           });
    // Channel 2 with a value that is not a number leaves the input pressure at 0.0 but refreshes
    // its page.
    QTest::newRow("iv 2 not a number") << "iv 2 viel" << nichts << true << QList<Art>{Art::StatusEingangsdruckAnzeigen}
                                       << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                              QCOMPARE(d.ZAVEingangsdruck, 0.0);
                                          });
    // Channel 6 is outside the handled channels: acknowledged, with no page call.
    QTest::newRow("iv 6 changes nothing") << "iv 6 5" << nichts << true << QList<Art>{} << keine;
    // Splitting on single blanks leaves an empty part here, so the line has the wrong shape and is
    // not recognised.
    QTest::newRow("iv double blank") << "iv  1 500" << nichts << false << QList<Art>{} << keine;
    // The fine-flow reply stores 1500 as 1.0 together with its index, and refreshes no page.
    QTest::newRow("ii fine flow") << "ii 1 1500" << nichts << true << QList<Art>{}
                                  << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                         QCOMPARE(d.ZAVIstfluss, 1.0);
                                         QCOMPARE(d.ZAVIstflussIndex, 1);
                                     });
    // The output back-pressure is stored in tenths: 25 / 10 = 2.5.
    QTest::newRow("outp 25") << "outp 25" << nichts << true << QList<Art>{Art::AusgangsstaudruckAnzeigen}
                             << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                    QCOMPARE(d.ZAVAusgangsstaudruck, 2.5);
                                });

    // Identity and dates.
    QTest::newRow("ksn 1234567") << "ksn 1234567" << nichts << true
                                 << QList<Art>{Art::SystemInfoSeriennummer, Art::BetriebsdatenMessungFreigeben}
                                 << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                        // Only the last five digits are kept: 1234567 % 100000 =
                                        // 34567, which is shown as text and also enables the
                                        // operating-data measurement.
                                        QCOMPARE(d.ZAVSeriennummer, 34567);
                                        QCOMPARE(r.aufrufe[0].texte, QStringList{"34567"});
                                    });
    // The sign survives the reduction, -1234567 gives -34567, and a negative serial does not
    // enable the measurement.
    QTest::newRow("ksn negative") << "ksn -1234567" << nichts << true << QList<Art>{Art::SystemInfoSeriennummer}
                                  << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                         QCOMPARE(d.ZAVSeriennummer, -34567);
                                     });
    // An eight-digit yyyymmdd date is shown as dd.mm.yyyy.
    QTest::newRow("kdt 20230915") << "kdt 20230915" << nichts << true << QList<Art>{Art::SystemInfoJustagedatum}
                                  << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                         QCOMPARE(d.ZAVJustagedatum, 20230915);
                                         QCOMPARE(r.aufrufe[0].texte, QStringList{"15.09.2023"});
                                     });
    // A seven-digit value is stored as is but not shown, so no page call is expected.
    QTest::newRow("kdt 9999999") << "kdt 9999999" << nichts << true << QList<Art>{}
                                 << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                        QCOMPARE(d.ZAVJustagedatum, 9999999);
                                    });
    const Vorbereitung gsnAlt = [](ZAVDaten& d, Programmeinstellungen&) { d.ZAVGeraeteseriennummer = 55; };
    // 2312000123 does not fit a 32-bit int, so the prepared 55 is kept and nothing is shown.
    QTest::newRow("gsn beyond int32") << "gsn 2312000123" << gsnAlt << true << QList<Art>{}
                                      << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                             QCOMPARE(d.ZAVGeraeteseriennummer, 55);
                                         });
    // The ten digits split into year 17, calendar week 23 and number 004567, each shown with its
    // label; the six-digit number keeps its leading zeros.
    QTest::newRow("gsn 1723004567") << "gsn 1723004567" << gsnAlt << true
                                    << QList<Art>{Art::SystemInfoGeraeteseriennummer}
                                    << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                           QCOMPARE(d.ZAVGeraeteseriennummer, 1723004567);
                                           QCOMPARE(r.aufrufe[0].texte,
                                                    (QStringList{Texte("LabelJahr") + ": 17", Texte("LabelKW") + ": 23",
                                                                 Texte("LabelNummer") + ": 004567"}));
                                       });

    // Adjustment results and the device's own progress lines.
    const Vorbereitung ergebnisAlt = [](ZAVDaten& d, Programmeinstellungen&) { d.ZAVJustageErgebnis = "alt"; };
    // A result code of 200 is turned into the text "Erfolgreich".
    QTest::newRow("akalib 200") << "akalib 0 200" << ergebnisAlt << true << QList<Art>{}
                                << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                       QCOMPARE(d.ZAVJustageErgebnis, QString("Erfolgreich"));
                                   });
    // A result code of 0 leaves the previous result text in place.
    QTest::newRow("fkalib 0") << "fkalib 0 0" << ergebnisAlt << true << QList<Art>{}
                              << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                     QCOMPARE(d.ZAVJustageErgebnis, QString("alt"));
                                 });
    // A result of 20 characters is replaced by "ErrorLength".
    QTest::newRow("akalib 20 characters") << "akalib 0 " + QString(20, 'x') << ergebnisAlt << true << QList<Art>{}
                                          << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                                 QCOMPARE(d.ZAVJustageErgebnis, QString("ErrorLength"));
                                             });
    // Nineteen characters still fit and are stored verbatim, so 20 is the first rejected length.
    QTest::newRow("akalib 19 characters") << "akalib 0 " + QString(19, 'x') << ergebnisAlt << true << QList<Art>{}
                                          << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                                 QCOMPARE(d.ZAVJustageErgebnis, QString(19, 'x'));
                                             });
    // The device's progress line is stored whole as the adjustment status but is not an
    // acknowledgement.
    QTest::newRow("Start Auto Kalibrierung") << "Start Auto Kalibrierung" << nichts << false << QList<Art>{}
                                             << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                                    QCOMPARE(d.ZAVJustageStatus, QString("Start Auto Kalibrierung"));
                                                });
    // The final progress line is recognised only with six parts; with three it is ignored and the
    // status stays empty.
    QTest::newRow("Autokalibrierung three parts") << "Autokalibrierung erfolgreich beendet" << nichts << false
                                                  << QList<Art>{}
                                                  << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                                         QVERIFY(d.ZAVJustageStatus.isEmpty());
                                                     });
    // With six parts the status keeps only the last two words.
    QTest::newRow("Autokalibrierung six parts") << "Autokalibrierung wurde mit erfolgreich erfolgreich beendet"
                                                << nichts << false << QList<Art>{}
                                                << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                                       QCOMPARE(d.ZAVJustageStatus, QString("erfolgreich beendet"));
                                                   });
    // The set point is stored as text only when it is written without a leading zero: "500" is
    // kept and "0500" leaves it empty.
    QTest::newRow("sf 500") << "sf 0 500" << nichts << true << QList<Art>{}
                            << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                   QCOMPARE(d.ZAVKalibriersollwert, QString("500"));
                               });
    QTest::newRow("sf 0500") << "sf 0 0500" << nichts << true << QList<Art>{}
                             << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                    QVERIFY(d.ZAVKalibriersollwert.isEmpty());
                                });

    // Counters and error memory.
    QTest::newRow("bsz 15 7") << "bsz 15 7" << nichts << true << QList<Art>{Art::BetriebsdatenAnzeigen}
                              << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                     // Numbers 10 to 19 address the error memory's codes, so 15
                                     // writes entry 15 - 10 = 5.
                                     QCOMPARE(d.ZAVFehlerspeicher[5].Fehlercode, 7);
                                 });
    // Numbers 20 to 29 address the same entries' ages, and the age must hold 2^33, so it is stored
    // as 64 bits.
    QTest::newRow("bsz 25 age 64 bit") << "bsz 25 8589934592" << nichts << true << QList<Art>{Art::BetriebsdatenAnzeigen}
                                       << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                              QCOMPARE(d.ZAVFehlerspeicher[5].Fehleralter, Q_INT64_C(8589934592));
                                          });
    // Number 30 is past both ranges, so no error-memory entry changes, yet the operating-data page
    // is refreshed.
    QTest::newRow("bsz 30 7") << "bsz 30 7" << nichts << true << QList<Art>{Art::BetriebsdatenAnzeigen}
                              << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                     for (const ZAVFehlerspeicherEintrag& e : d.ZAVFehlerspeicher)
                                         QCOMPARE(e.Fehlercode, 0);
                                 });
    // Counter 6 is shown in litres with the raw count, unlike the hour counters.
    QTest::newRow("bsz 6 litres") << "bsz 6 4711" << nichts << true << QList<Art>{Art::BetriebsdatenAnzeigen}
                                  << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis& r) {
                                         QCOMPARE(d.ZAVBetriebszaehler[6], 4711);
                                         QCOMPARE(r.aufrufe[0].texte[6], "4711 " + Texte("LabelLiterEinheit"));
                                     });
    // A counter number with a leading zero is not taken as counter 6.
    QTest::newRow("bsz 06 is no counter") << "bsz 06 4711" << nichts << true << QList<Art>{Art::BetriebsdatenAnzeigen}
                                          << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                                 QCOMPARE(d.ZAVBetriebszaehler[6], 0);
                                             });

    // Settings pages.
    QTest::newRow("ip") << "ip 192 168 0 10" << nichts << true << QList<Art>{Art::VerbindungseinstellungAnzeigen}
                        << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                               // The four parts after the keyword are joined with dots into the
                               // stored address.
                               QCOMPARE(d.ZAVGeraetIP, QString("192.168.0.10"));
                           });
    // An address with three parts does not match the five-part shape and is not recognised.
    QTest::newRow("ip three parts") << "ip 192 168 0" << nichts << false << QList<Art>{} << keine;
    // Baud-rate code 5 is not accepted, so the prepared 2 stays, while the connection page is
    // refreshed anyway.
    QTest::newRow("copbd 5 keeps") << "copbd 5"
                                   << Vorbereitung([](ZAVDaten& d, Programmeinstellungen&) { d.ZAVCANBaudrate = 2; })
                                   << true << QList<Art>{Art::VerbindungseinstellungAnzeigen}
                                   << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                          QCOMPARE(d.ZAVCANBaudrate, 2);
                                      });
    // The test expects 5 stored after "lang 2", so the reply's code is not stored unchanged.
    QTest::newRow("lang 2") << "lang 2" << nichts << true << QList<Art>{}
                            << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) { QCOMPARE(d.ZAVGeraetesprache, 5); });
    // A frequency that is not a number still refreshes the valve-frequency page, and 50 is
    // expected afterwards.
    QTest::newRow("fv not a number") << "fv hoch" << nichts << true << QList<Art>{Art::VentilfrequenzAnzeigen}
                                     << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                            QCOMPARE(d.ZAVVentilfrequenz, 50);
                                        });
    // Relay mode 1 sets the relay-mode flag.
    QTest::newRow("nrly 1") << "nrly 1" << nichts << true << QList<Art>{Art::RelaisboxSchaltmodusAnzeigen}
                            << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) { QVERIFY(d.ZAVRelaisModus); });
    // The relay-off reply accepts any number of parts.
    QTest::newRow("rlyoff any parts") << "rlyoff 1 2 3" << nichts << true << QList<Art>{} << keine;

    // Logins and the counters' clear and store, whose echo is their acknowledgement.
    QTest::newRow("Access Level") << "Access Level 2" << nichts << true << QList<Art>{} << keine;
    // "Access" is recognised only when its second word is "Level".
    QTest::newRow("Access without Level") << "Access Stufe 2" << nichts << false << QList<Art>{} << keine;
    // Logins and password replies acknowledge without a page call.
    QTest::newRow("pw") << "pw 2" << nichts << true << QList<Art>{} << keine;
    // A plain cspw reply stores its number as the device password.
    QTest::newRow("cspw 1234") << "cspw 1234" << nichts << true << QList<Art>{}
                               << Pruefung([](const ZAVDaten& d, const ZAVAntwortErgebnis&) {
                                      QCOMPARE(d.ZAVGeraetepasswort, 1234);
                                  });
    // The counter clear and store commands are answered by their bare echo, which counts as
    // acknowledgement.
    QTest::newRow("cbsz echo") << "cbsz" << nichts << true << QList<Art>{} << keine;
    QTest::newRow("wbsz echo") << "wbsz" << nichts << true << QList<Art>{} << keine;
    // With a value attached the one-part shape no longer matches, so the echo is not recognised.
    QTest::newRow("cbsz with a value") << "cbsz 1" << nichts << false << QList<Art>{} << keine;

    // Lines that are not recognised only show that the regulator is alive.
    QTest::newRow("empty line") << "" << nichts << false << QList<Art>{} << keine;
    // Unknown keywords and an empty line do not acknowledge anything.
    QTest::newRow("unknown keyword") << "hallo 1" << nichts << false << QList<Art>{} << keine;
    // Keyword matching is case-sensitive: "FMAX" is not fmax.
    QTest::newRow("keyword case") << "FMAX 20" << nichts << false << QList<Art>{} << keine;
}

// Runs one row: prepares a fresh record and settings, parses the line once, checks the generic
// outcome, and then runs the row's own check.
void TestZAVAntwortParser::zeile()
{
    QFETCH(QString, zeile);
    QFETCH(Vorbereitung, vorbereitung);
    QFETCH(bool, quittiert);
    QFETCH(QList<Art>, aufrufe);
    QFETCH(Pruefung, pruefung);

    ZAVDaten d;
    Programmeinstellungen e;
    // The preparation has to run before parsing because several rows show that a rejected value
    // keeps what was there before.
    vorbereitung(d, e);

    // The parser writes into d and returns the acknowledgement, the page calls and any notice as a
    // separate result.
    const ZAVAntwortErgebnis r = ZAVAntwortAuswerten(d, e, zeile);

    QCOMPARE(r.quittiert, quittiert);
    // The record's reply-received flag must match the result's acknowledgement exactly, for both
    // true and false rows.
    QCOMPARE(d.ZAVAntwortErhalten, quittiert);
    // Only the kinds are compared here, in order. Values and texts of the calls are left to the
    // row checks.
    QList<Art> arten;
    for (const ZAVSeitenaufruf& a : r.aufrufe)
        arten.append(a.art);
    QCOMPARE(arten, aufrufe);
    // Error replies and store replies are the only lines allowed to raise a notice. Every other
    // row must leave the result without one, and a failure prints the unexpected text.
    if (!r.fehlerAntwort && !zeile.contains("ky") && !zeile.contains("kx"))
        QVERIFY2(!r.hatHinweis(), qPrintable(r.hinweisText));
    pruefung(d, r);
}

// Checks that the decimal separator of the shown gas factors follows the program number format.
void TestZAVAntwortParser::gasfaktorMitDezimalkomma()
{
    // German must be active during the parse because the texts are formatted at that moment.
    ProgrammZahlformatSetzen(QStringLiteral("de"));
    ZAVDaten d;
    Programmeinstellungen e;
    const ZAVAntwortErgebnis r = ZAVAntwortAuswerten(d, e, "gf 2 1500");
    // English is restored before any check, because a failing QCOMPARE returns at once and would
    // otherwise leave German for later tests.
    ProgrammZahlformatSetzen(QStringLiteral("en"));
    const ZAVSeitenaufruf* a = Aufruf(r, Art::GasfaktorenAnzeigen);
    QVERIFY(a);
    QCOMPARE(a->texte[2], QString("1,5"));
    // An untouched slot shows "0"; only a parsed factor is scaled, here 1500 / 1000 = 1.5 with a
    // comma.
    QCOMPARE(a->texte[0], QString("0"));
}

// Shows all seven counter texts at once, with the hour counters converted from seconds.
void TestZAVAntwortParser::betriebszaehlerTexte()
{
    // Counters are unsigned on the device; hours carry two decimals at most.
    ZAVDaten d;
    Programmeinstellungen e;
    d.ZAVBetriebszaehler[2] = 4500;  // 1.25 h
    d.ZAVBetriebszaehler[3] = 10000; // 2.777.. h
    // The reply rewrites counter 0 with -1, which is shown as its unsigned 32-bit value
    // 4294967295. The prepared counters 2 and 3 are converted to 4500 / 3600 = 1.25 h and 10000 /
    // 3600 = 2.777..., rounded to 2.78 h.
    const ZAVAntwortErgebnis r = ZAVAntwortAuswerten(d, e, "bsz 0 -1");
    const QString h = " " + Texte("LabelStundenEinheit");
    // Index 0 is a raw count, indices 1 to 5 are hours with the unit, and index 6 is litres.
    QCOMPARE(r.aufrufe[0].texte,
             (QStringList{"4294967295", "0" + h, "1.25" + h, "2.78" + h, "0" + h, "0" + h, "0 " + Texte("LabelLiterEinheit")}));
}

void TestZAVAntwortParser::betriebsstundenRunden_data()
{
    // Seconds as the device counts them (unsigned) and the hours shown. A hundredth of an hour is
    // 36 s, so 36 q + 18 s is exactly half-way: it goes to the even hundredth.
    QTest::addColumn<quint32>("sekunden");
    // The expected hours text without the unit, with a dot as separator.
    QTest::addColumn<QString>("stunden");
    QTest::newRow("0") << 0u << "0";
    QTest::newRow("17 below the first tie") << 17u << "0";
    // 18 / 3600 = 0.005 exactly, and round-half-to-even gives 0.00, so "0".
    QTest::newRow("18 = 0.005 to even 0") << 18u << "0";
    QTest::newRow("19 above it") << 19u << "0.01";
    QTest::newRow("36") << 36u << "0.01";
    QTest::newRow("53") << 53u << "0.01";
    QTest::newRow("54 = 0.015 to even 0.02") << 54u << "0.02";
    QTest::newRow("55") << 55u << "0.02";
    QTest::newRow("89") << 89u << "0.02";
    QTest::newRow("90 = 0.025 to even 0.02") << 90u << "0.02";
    QTest::newRow("91") << 91u << "0.03";
    QTest::newRow("126 = 0.035 to even 0.04") << 126u << "0.04";
    QTest::newRow("162 = 0.045 to even 0.04") << 162u << "0.04";
    QTest::newRow("1818 = 0.505 to even 0.5") << 1818u << "0.5";
    QTest::newRow("3582 = 0.995 to even 1") << 3582u << "1";
    QTest::newRow("3600") << 3600u << "1";
    QTest::newRow("3618 = 1.005 to even 1") << 3618u << "1";
    QTest::newRow("3654 = 1.015 to even 1.02") << 3654u << "1.02";
    QTest::newRow("5400") << 5400u << "1.5";
    QTest::newRow("4500 (1.25 exactly)") << 4500u << "1.25";
    QTest::newRow("10000 (2.777...)") << 10000u << "2.78";
    // Large counts: the last ties below 2^31 and 2^32, and the ends of both ranges.
    QTest::newRow("2147483574 = 596523.215 to even 596523.22") << 2147483574u << "596523.22";
    // 2147483610 - 596523 * 3600 = 810 s = 0.225 h, a tie that rounds to the even 0.22.
    QTest::newRow("2147483610 = 596523.225 to even 596523.22") << 2147483610u << "596523.22";
    // The largest signed count leaves 847 s = 0.2353 h, not a tie, so it rounds up to .24.
    QTest::newRow("2147483647") << 2147483647u << "596523.24";
    // 2^31 turns negative when the row sends it as qint32, yet it must still show as the unsigned
    // 596523.24 hours.
    QTest::newRow("2147483648") << 2147483648u << "596523.24";
    // 4294967238 leaves 1638 s = 0.455 h over 1193046 h, a tie that rounds to the even .46.
    QTest::newRow("4294967238 = 1193046.455 to even 1193046.46") << 4294967238u << "1193046.46";
    QTest::newRow("4294967274 = 1193046.465 to even 1193046.46") << 4294967274u << "1193046.46";
    // One second past the tie the fraction exceeds .465, so it rounds up to .47.
    QTest::newRow("4294967275") << 4294967275u << "1193046.47";
    QTest::newRow("4294967295") << 4294967295u << "1193046.47";
}

// Feeds each row through all five hour counters as a reply line and then checks the German
// formatting directly.
void TestZAVAntwortParser::betriebsstundenRunden()
{
    QFETCH(quint32, sekunden);
    QFETCH(QString, stunden);
    // The hour unit label, with a leading blank, is appended to every expected hour text.
    const QString h = " " + Texte("LabelStundenEinheit");
    // Each of the five hour counters, through the reply as the device sends it (the record holds
    // the 32 bits as a signed number).
    for (int i = 1; i <= 5; ++i) {
        // A fresh record per counter, so one counter's reply cannot leak into the next check.
        ZAVDaten d;
        Programmeinstellungen e;
        // The count is sent as a signed 32-bit number because the reply carries it that way;
        // values of 2^31 and above arrive as negatives.
        const ZAVAntwortErgebnis r
            = ZAVAntwortAuswerten(d, e, QString("bsz %1 %2").arg(i).arg(qint32(sekunden)));
        const ZAVSeitenaufruf* a = Aufruf(r, Art::BetriebsdatenAnzeigen);
        QVERIFY(a);
        // value(i) yields an empty string instead of failing if the call has fewer texts, so a
        // short list shows up as a compare failure.
        QCOMPARE(a->texte.value(i), stunden + h);
    }
    // The program language's decimal separator.
    ProgrammZahlformatSetzen(QStringLiteral("de"));
    // Calls the text helper directly on a counter array, without a reply, while German is active.
    ZAVDaten d;
    d.ZAVBetriebszaehler[4] = qint32(sekunden);
    const QString komma = ZAVBetriebszaehlerTexte(d.ZAVBetriebszaehler).value(4);
    // English is restored before the compare so that a failure cannot leave the German format set.
    ProgrammZahlformatSetzen(QStringLiteral("en"));
    // The German text must equal the English one with its dot swapped for a comma.
    QCOMPARE(komma, QString(stunden).replace('.', ',') + h);
}

// Which line names a request: the keyword of its reply and its number, whatever value it carries.
// An earlier copy still owed an answer (offen false) is named the same way, but requests without
// a reply keyword of their own take only their echo or a stored-parameters line then.
void TestZAVAntwortParser::antwortBenennt_data()
{
    // The request as it was sent, with the command word and any number or value.
    QTest::addColumn<QString>("anfrage");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<bool>("offen");
    QTest::addColumn<bool>("benennt");
    // Adds an ordinary row: a non-error line answering a request that is still open.
    auto zeile = [](const char* name, const char* anfrage, const char* z, bool benennt) {
        QTest::newRow(name) << anfrage << z << false << true << benennt;
    };
    // A query is named by a reply with the same keyword whatever the value, and not by another
    // keyword.
    zeile("fmax <- fmax 15", "fmax", "fmax 15", true);
    zeile("fmax <- foffs 2", "fmax", "foffs 2", false);
    zeile("v <- bsz 3 7", "v", "bsz 3 7", false);
    zeile("v <- v A.1.7.0", "v", "v A.1.7.0", true);
    zeile("fmax 20 <- fmax 20 (echo)", "fmax 20", "fmax 20", true);
    // A write is named by its keyword even when the value differs, as when the device clamps it.
    zeile("fmax 20 <- fmax 15 (another value)", "fmax 20", "fmax 15", true);
    zeile("outp 13 <- outp 12 (limited)", "outp 13", "outp 12", true);
    zeile("copid 300 <- copid 127", "copid 300", "copid 127", true);
    zeile("ga 4 <- ga 0", "ga 4", "ga 0", true);
    zeile("on 1 <- on 0 (regulator in error)", "on 1", "on 0", true);
    // A gas-name write is named even when the name comes back in different case.
    zeile("gn 3 argon <- gn 3 ARGON", "gn 3 argon", "gn 3 ARGON", true);
    zeile("iv 3 <- iv 3 1500", "iv 3", "iv 3 1500", true);
    // Commands that carry a number are named only by a reply with the same channel, counter or
    // slot.
    zeile("iv 3 <- iv 2 4000 (another channel)", "iv 3", "iv 2 4000", false);
    zeile("bsz 20 <- bsz 10 4 (another counter)", "bsz 20", "bsz 10 4", false);
    // Numbers are compared by value, so 020 names counter 20 although the text differs.
    zeile("bsz 20 <- bsz 020 4", "bsz 20", "bsz 020 4", true);
    zeile("gs 3 1 <- gs 3 0", "gs 3 1", "gs 3 0", true);
    zeile("gs 3 1 <- gs 4 1 (another slot)", "gs 3 1", "gs 4 1", false);
    // Relay-off is named by its keyword with any parts after it.
    zeile("rlyoff 1 <- rlyoff", "rlyoff 1", "rlyoff", true);
    zeile("rlyoff 1 <- rlyoff 1", "rlyoff 1", "rlyoff 1", true);
    zeile("rlyoff 1 <- rlyoff ok 1 2", "rlyoff 1", "rlyoff ok 1 2", true);
    zeile("ky <- ky done", "ky", "ky done", true);
    zeile("ky <- on 1", "ky", "on 1", false);
    zeile("kx <- ky done", "kx", "ky done", false);
    zeile("sf 0 500 <- sf 0 200", "sf 0 500", "sf 0 200", true);
    zeile("akalib 0 <- fkalib 0 0", "akalib 0", "fkalib 0 0", false);
    // A password login is named by the Access Level line or by a pw reply, and by nothing else.
    zeile("pw code <- Access Level 2", "pw 1234", "Access Level 2", true);
    zeile("pw code <- pw 2", "pw 1234", "pw 2", true);
    zeile("pw code <- on 1", "pw 1234", "on 1", false);
    zeile("cbsz <- cbsz", "cbsz", "cbsz", true);
    // A request with no reply keyword of its own is named by any recognised line while it is still
    // open.
    zeile("cbsz <- on 1 (no keyword of its own)", "cbsz", "on 1", true);
    // Earlier copies: by their own keyword only.
    QTest::newRow("owed cbsz <- on 1") << "cbsz" << "on 1" << false << false << false;
    // An owed request of that kind is named only by its own echo or, as the next row shows, by a
    // stored-parameters line.
    QTest::newRow("owed wbsz <- wbsz") << "wbsz" << "wbsz" << false << false << true;
    QTest::newRow("owed wbsz <- kx done") << "wbsz" << "kx done" << false << false << true;
    // An owed request with a reply keyword is still named by that keyword.
    QTest::newRow("owed outp <- outp 12") << "outp" << "outp 12" << false << false << true;
    // Error replies end the open request; an earlier copy only by its keyword.
    QTest::newRow("open fmax 40 <- fmax err 3") << "fmax 40" << "fmax err 3" << true << true << true;
    // While the request is open, an error reply names it whatever keyword the error line carries.
    QTest::newRow("open fmax 40 <- xyz err 1") << "fmax 40" << "xyz err 1" << true << true << true;
    // An owed request is named by an error reply only when the error line carries its keyword.
    QTest::newRow("owed fmax <- fmax err 3") << "fmax" << "fmax err 3" << true << false << true;
    QTest::newRow("owed fmax <- foffs err 3") << "fmax" << "foffs err 3" << true << false << false;
}

// Runs one row: the naming decision must match the expectation for the given error and open flags.
void TestZAVAntwortParser::antwortBenennt()
{
    QFETCH(QString, anfrage);
    QFETCH(QString, zeile);
    QFETCH(bool, fehler);
    QFETCH(bool, offen);
    QFETCH(bool, benennt);
    // fehler marks the line as an error reply, and offen marks whether the request is still open
    // or only an earlier copy owed an answer.
    QCOMPARE(ZAVAntwortBenennt(anfrage, zeile, fehler, offen), benennt);
}

// Whether a write's answer carries the value it wrote (then the user's value is held on).
void TestZAVAntwortParser::werteGleich_data()
{
    // The write as it was sent, with the value it carried.
    QTest::addColumn<QString>("anfrage");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("gleich");
    // Numbers are compared by value, so 11 and 011 match.
    QTest::newRow("outp 11 <- outp 011") << "outp 11" << "outp 011" << true;
    QTest::newRow("outp 13 <- outp 12") << "outp 13" << "outp 12" << false;
    // Booleans accept 1/0 and True/false in any case as the same value.
    QTest::newRow("gs 3 1 <- gs 3 True") << "gs 3 1" << "gs 3 True" << true;
    QTest::newRow("gs 3 0 <- gs 3 false") << "gs 3 0" << "gs 3 false" << true;
    QTest::newRow("gn 2 Ar CO2 <- gn 2 Ar CO2") << "gn 2 Ar CO2" << "gn 2 Ar CO2" << true;
    QTest::newRow("gn 2 Ar CO2 <- gn 2 Ar") << "gn 2 Ar CO2" << "gn 2 Ar" << false;
    // Names, unlike booleans, are compared with case, and all their words must match.
    QTest::newRow("gn 3 argon <- gn 3 ARGON") << "gn 3 argon" << "gn 3 ARGON" << false;
    // Address parts are compared number by number, so zero-padded parts match the plain form.
    QTest::newRow("ip 192 168 000 010 <- ip 192 168 0 10") << "ip 192 168 000 010" << "ip 192 168 0 10" << true;
    QTest::newRow("ip 10 0 0 1 <- ip 10 0 0 2") << "ip 10 0 0 1" << "ip 10 0 0 2" << false;
}

// Runs one row: ZAVWerteGleich must report whether the reply's values match the write's values.
void TestZAVAntwortParser::werteGleich()
{
    QFETCH(QString, anfrage);
    QFETCH(QString, zeile);
    QFETCH(bool, gleich);
    // Equality is about the values only, because naming is tested separately.
    QCOMPARE(ZAVWerteGleich(anfrage, zeile), gleich);
}

// The command table against the command set as documented for the regulator, row by row: the
// reply's words, whether it acknowledges, whether it repeats the request's number, and the
// firmware its query and its write need.
void TestZAVAntwortParser::befehlstabelle_data()
{
    // The command keyword to look up, which is also the row name.
    QTest::addColumn<QString>("wort");
    // "3+" means at least three parts (Mindestens), "*" any count (Beliebig), a bare number
    // exactly that count (Genau).
    QTest::addColumn<QString>("teile"); // "2", "3+", "*"
    QTest::addColumn<QString>("zweites");
    QTest::addColumn<bool>("quittiert");
    QTest::addColumn<bool>("nummer");
    // The firmware gate values for query and write, compared as plain ints.
    QTest::addColumn<int>("gateLesen");
    QTest::addColumn<int>("gateSchreiben");
    // One expected table row, listed in the same layout as the table so that differences show row
    // by row.
    struct Z
    {
        const char* wort;
        const char* teile;
        const char* zweites;
        bool quittiert, nummer;
        int lesen, schreiben;
    };
    // clang-format off
    const Z zeilen[] = {
        {"ky", "2", "done", true, false, 0, 0},   {"kx", "2", "done", true, false, 0, 0},
        {"Access", "3", "Level", true, false, 0, 0}, {"pw", "2", "", true, false, 0, 0},
        {"cspw", "2", "", true, false, 0, 0},     {"on", "2", "", true, false, 0, 0},
        {"variante", "2", "", true, false, 0, 0}, {"bm", "2", "", true, false, 0, 0},
        {"bl", "2", "", true, false, 3, 3},       {"iv", "3", "", true, true, 0, 0},
        {"ii", "3", "", true, true, 0, 0},        {"sf", "3", "", true, true, 0, 0},
        {"akalib", "3", "", true, true, 0, 0},    {"fkalib", "3", "", true, true, 0, 0},
        {"Start", "3", "", false, false, 0, 0},   {"Autokalibrierung", "6", "", false, false, 0, 0},
        {"sys", "2", "", true, false, 0, 0},      {"ga", "2", "", true, false, 0, 0},
        {"gs", "3", "", true, true, 0, 0},        {"gb", "3", "", true, true, 0, 0},
        {"gn", "3+", "", true, true, 0, 0},       {"gf", "3", "", true, true, 0, 0},
        {"fmax", "2", "", true, false, 0, 0},     {"fpr", "2", "", true, false, 5, 5},
        {"lang", "2", "", true, false, 0, 0},     {"fv", "2", "", true, false, 0, 0},
        {"v", "2", "", true, false, 0, 0},        {"kpn", "2", "", true, false, 0, 0},
        {"ksn", "2", "", true, false, 0, 0},      {"kdt", "2", "", true, false, 0, 3},
        {"gsn", "2", "", true, false, 0, 0},      {"bsz", "3", "", true, true, 0, 0},
        {"foffs", "2", "", true, false, 0, 0},    {"outp", "2", "", true, false, 0, 0},
        {"copid", "2", "", true, false, 0, 0},    {"copbd", "2", "", true, false, 0, 0},
        {"ip", "5", "", true, false, 0, 0},       {"nmask", "5", "", true, false, 0, 0},
        {"gateway", "5", "", true, false, 0, 0},  {"dhcpip", "2", "", true, false, 0, 0},
        {"rmerr", "2", "", true, false, 0, 0},    {"rlyoff", "*", "", true, false, 0, 4},
        {"nrly", "2", "", true, false, 7, 7},
        // The counters' clear and store: answered by their echo.
        {"cbsz", "1", "", true, false, 0, 0},     {"wbsz", "1", "", true, false, 0, 0},
    };
    // clang-format on
    QCOMPARE(int(std::size(zeilen)), ZAVBefehlAnzahl());
    // The count check just before this loop makes sure the list covers every table entry, so no
    // command goes untested.
    for (const Z& z : zeilen)
        QTest::newRow(z.wort) << z.wort << z.teile << z.zweites << z.quittiert << z.nummer << z.lesen << z.schreiben;
}

// Checks one table row's fields, then that the parser treats lines of exactly that shape as
// recognised and lines one word off as not.
void TestZAVAntwortParser::befehlstabelle()
{
    QFETCH(QString, wort);
    QFETCH(QString, teile);
    QFETCH(QString, zweites);
    QFETCH(bool, quittiert);
    QFETCH(bool, nummer);
    QFETCH(int, gateLesen);
    QFETCH(int, gateSchreiben);
    // Looking up the keyword must find its row; a null result fails at once.
    const ZAVBefehl* b = ZAVBefehlSuchen(wort);
    QVERIFY(b);
    // Looking up a row by its own word must return the very same table entry, not a copy.
    QCOMPARE(&ZAVBefehlZeile(b->wort), b);
    // Renders the row's part rule in the same "2", "3+" or "*" notation as the list.
    QString regel = QString::number(b->teile);
    if (b->regel == ZAVBefehl::Teile::Mindestens)
        regel += '+';
    else if (b->regel == ZAVBefehl::Teile::Beliebig)
        regel = "*";
    QCOMPARE(regel, teile);
    // A row without a fixed second word has a null pointer, and that is compared as an empty
    // string.
    QCOMPARE(QString::fromLatin1(b->zweites ? b->zweites : ""), zweites);
    QCOMPARE(b->quittiert, quittiert);
    QCOMPARE(b->mitNummer, nummer);
    QCOMPARE(b->gateLesen, gateLesen);
    QCOMPARE(b->gateSchreiben, gateSchreiben);

    // The parser applies the row: a line of the row's shape is recognised (and acknowledges as
    // the row says), one word more or less is not.
    QStringList woerter{wort};
    // A line of any length suits an any-count row, so one word is enough. Other rows are built to
    // their part count; for example ip gives "ip 1 1 1 1".
    const int n = b->regel == ZAVBefehl::Teile::Beliebig ? 1 : b->teile;
    // The second word is the row's fixed word if it has one, as in "ky done" or "Access Level 1",
    // and "1" otherwise.
    for (int i = 1; i < n; ++i)
        woerter << (i == 1 && b->zweites ? QString::fromLatin1(b->zweites) : QStringLiteral("1"));
    ZAVDaten d;
    Programmeinstellungen e;
    // A new record per parse, because recognised lines write into it.
    const ZAVAntwortErgebnis r = ZAVAntwortAuswerten(d, e, woerter.join(' '));
    QVERIFY(r.erkannt);
    QCOMPARE(r.quittiert, quittiert);
    // An any-count row has no shorter or longer shape to reject, so the negative checks are
    // skipped.
    if (b->regel != ZAVBefehl::Teile::Beliebig) {
        ZAVDaten d2;
        // Dropping the last word must make the line unrecognised. For a one-word row this leaves
        // an empty line, which the n == 1 term lets pass.
        QVERIFY(!ZAVAntwortAuswerten(d2, e, (woerter.mid(0, n - 1)).join(' ')).erkannt || n == 1);
        // Only exact-count rows must reject one extra word; at-least rows accept it.
        if (b->regel == ZAVBefehl::Teile::Genau)
            QVERIFY(!ZAVAntwortAuswerten(d2, e, (woerter + QStringList{"1"}).join(' ')).erkannt);
    }
}

// Runs the test object without creating a GUI application, since the parser needs no window
// system.
QTEST_GUILESS_MAIN(TestZAVAntwortParser)
#include "tst_zavantwortparser.moc"
