#pragma once

#include <QString>
#include <QtGlobal>

// Everything the program knows about the connected gas-flow regulator. The regulator's part of the
// main form (TZAVTeil) inherits this record, so every field is a main-form field that the link, the
// command set, the answer handlers and the ZAV pages read and write directly. The fields the settings file keeps (ZAV2Net,
// ZAVComPort, ZAVIPAdresse, Shunttyp, Shunttypen, the monitoring folder and time-stamp mode, the
// payback inputs, the calibration service data) live in Programmeinstellungen.
//
// Device values stay in the regulator's own metric units and are never cleared when the link
// drops: they describe the last regulator until the next one's replies overwrite them.
// Date-time fields are day counts (days since 30 December 1899, time as the fraction), because
// the monitoring adds milliseconds to them as fractions of a day.

// The twelve error classes in the order of ZAVFehlerflags and ZAVRelaisFehlermaske.
enum ZAVFehlerklasse : int {
    ZAVFehlerMinEingangsdruck = 0,
    ZAVFehlerMaxEingangsdruck,
    ZAVFehlerGegendruck,
    ZAVFehlerLeckage,
    ZAVFehlerSensorik,
    ZAVFehlerUnterspannung,
    ZAVFehlerUeberspannung,
    ZAVFehlerParameter,
    ZAVFehlerKalibrierung,
    ZAVFehlerTemperatur,
    ZAVFehlerFlussLimit,
    ZAVFehlerMessshunt,
    ZAVFehlerklassenAnzahl
};

// Bits of each class in the status word ("sys") and the value sent for it in a relay mask ("rmerr").
constexpr quint32 ZAVFehlerklasseBits[ZAVFehlerklassenAnzahl] = {
    0x10, 0x20, 0x40, 0x80, 0x08, 0x100, 0x200, 0x04, 0x03, 0x400, 0x1000, 0x800};

// Class names as the tiles of the relay-box error page are named (Panel + name).
constexpr const char* ZAVFehlerklassenNamen[ZAVFehlerklassenAnzahl] = {
    "MinEingangsdruck", "MaxEingangsdruck", "Gegendruck", "Leckage", "Sensorik", "Unterspannung",
    "Ueberspannung", "Parameter", "Kalibrierung", "Temperatur", "FlussLimit", "Messshunt"};

constexpr int ZAVGasartenAnzahl = 10;
constexpr int ZAVGasnameEingabeMaxLaenge = 9; // what the name prompt allows
constexpr int ZAVBetriebszaehlerAnzahl = 7;
constexpr int ZAVFehlerspeicherAnzahl = 10;
constexpr int ZAVIstflussRingGroesse = 15;

struct ZAVFehlerspeicherEintrag
{
    qint32 Fehlercode = 0;  // 0 = empty entry, 1..12 name an error
    qint64 Fehleralter = 0; // seconds
};

struct ZAVDaten
{
    // ---- device identity and network settings ----
    qint32 ZAVGeraetepasswort = 0;     // level-1 password as the device reports it ("cspw")
    bool ZAVNetVariante = false;       // the device reports the Net variant ("variante 1")
    quint8 ZAVRegelungsart = 0;        // 0 pressure control, 1 flow control ("bm")
    QString ZAVGeraetIP;               // dotted, parts as the device sent them ("ip")
    QString ZAVSubnetzmaske;           // "nmask"
    QString ZAVGateway;                // "gateway"
    bool ZAVDhcp = false;              // "dhcpip"
    QString ZAVFirmwareText;           // as sent after "v", e.g. "A.1.9.0"
    qint32 ZAVSeriennummer = 0;        // "ksn" modulo 100000
    qint32 ZAVJustagedatum = 0;        // yyyymmdd of the last adjustment ("kdt"), 0 = not reported
    qint32 ZAVGeraeteseriennummer = 0; // "gsn"

    // ---- link state (the open request, its resends and the link number are the request engine's) ----
    qint32 ZAVVerbindungsart = 0;      // 0 none, 1 serial, 2 TCP
    bool ZAVAntwortErwartet = false;   // set by the caller: the next request expects a reply
    bool ZAVSpeichernMelden = false;   // show the success notice on "ky done" / "kx done"
    bool ZAVAntwortErhalten = false;   // a reply acknowledged something since connecting

    // ---- gas-type table: slots 0..9 here and on the wire, 1..10 in files and on screen ----
    QString ZAVGasname[ZAVGasartenAnzahl];
    qint32 ZAVGasfaktor[ZAVGasartenAnzahl] = {}; // thousandths (1000 = 1.000)
    bool ZAVGasSichtbar[ZAVGasartenAnzahl] = {};
    bool ZAVGasAenderbar[ZAVGasartenAnzahl] = {};
    qint32 ZAVAktiveGasart = -1;       // -1 = not reported since the last disconnect
    qint32 ZAVGasartAuswahl = 0;       // slot shown on the gas-values page
    double ZAVGasfaktorEingabe = 0.0;  // entry buffer of the factor prompt (factor / 1000)

    // ---- switch state and error classes ----
    bool ZAVEingeschaltet = false;
    bool ZAVFehlerflags[ZAVFehlerklassenAnzahl] = {};
    bool ZAVFehlerfrei = false;
    bool ZAVRelaisFehlermaske[ZAVFehlerklassenAnzahl] = {};

    // ---- device settings and counters ----
    qint32 ZAVBasisfluss = 0;          // l/min ("fmax")
    qint32 ZAVGeraetesprache = 0;      // program-language number: 1 Deutsch, 2 Englisch, 5 Spanisch; 0 unknown
    qint32 ZAVVentilfrequenz = 0;      // Hz ("fv")
    qint32 ZAVBetriebszaehler[ZAVBetriebszaehlerAnzahl] = {}; // unsigned in use; [6] litres, others s or count
    double GasverbrauchStart = 0.0;    // day count
    qint32 LiterBeiStart = 0;          // -1 = not yet read from the settings file
    qint32 ZAVFlussOffset = 0;         // l/min ("foffs")
    double ZAVAusgangsstaudruck = 0.0; // bar, one decimal ("outp")
    qint32 ZAVCANBaudrate = 0;         // device index 0..4 ("copbd")
    qint32 ZAVCANNodeID = 0;           // "copid"

    // ---- monitoring (the folder and time-stamp mode are settings) ----
    QString LogDateiname;
    bool AufzeichnungLaeuft = false;
    quint64 AufzeichnungStartTicks = 0; // ms tick count at the start
    double AufzeichnungStart = 0.0;     // day count
    quint64 AufzeichnungDauerMs = 0;
    double MesswertZeit = 0.0;          // day count

    // ---- measured values ("iv"), metric ----
    double ZAVVersorgungsspannung = 0.0; // V
    double ZAVStrom = 0.0;               // A
    double ZAVDurchfluss = 0.0;          // l/min
    double ZAVEingangsdruck = 0.0;       // bar
    double ZAVAusgangsdruck = 0.0;       // bar
    double ZAVMedientemperatur = 0.0;    // degrees C

    // ---- error memory ----
    ZAVFehlerspeicherEintrag ZAVFehlerspeicher[ZAVFehlerspeicherAnzahl];

    // ---- flags shared by the link and the pages ----
    bool ZAVAenderungenOffen = false;  // changed in the device, not yet stored with "ky"

    // ---- lighting ----
    bool ZAVBeleuchtung = false;       // "bl"

    // ---- calibration protocol data (the service company's lines are settings) ----
    QString KundenName;
    QString KundenStrasse;
    QString KundenPLZOrt;
    QString KundenBemerkung;
    QString ZAVKalibriersollwert;      // echo of the set point: "0", "200", ... "3000"
    double ZAVIstflussRing[ZAVIstflussRingGroesse] = {}; // l/min
    qint32 ZAVIstflussIndex = 0;       // next ring slot
    double ZAVIstfluss = 0.0;          // mean of the ring, l/min
    QString ZAVJustageErgebnis;
    QString ZAVJustageStatus;

    // ---- last device values ----
    qint32 ZAVGasflussDR = 0;          // "fpr"
    bool ZAVRelaisModus = false;       // relay switches on OK (true) or on error ("nrly")
    quint32 ZAVFirmwareVersion = 0;    // x << 16 | y << 8 | z, 0 until the first "v"
};

// ---- derived values; every writer derives them through these ----

// Packs the numbers of a firmware text "L.x.y.z" as x << 16 | y << 8 | z. The leading letter is not
// examined; a piece that is not a number counts as 0; a text without four pieces gives 0 (unknown).
quint32 ZAVFirmwareVersionPacken(const QString& firmwareText);

// Status mask for a packed version: from 1.9.0 on the back-pressure bit is ignored.
constexpr quint32 ZAVStatusmaske(quint32 firmwareVersion)
{
    return firmwareVersion > 0x108FFu ? 0x1FBFu : 0x1FFFu;
}

// Decodes a status word or relay mask into the twelve class flags.
void ZAVFehlerklassenDekodieren(qint32 statuswort, quint32 maske, bool (&flags)[ZAVFehlerklassenAnzahl]);

// True when the status word shows no error under the mask.
constexpr bool ZAVStatusFehlerfrei(qint32 statuswort, quint32 maske)
{
    return (quint32(statuswort) & maske) == 0;
}

// Relay mask to send: the sum of the bit values of the set flags (0..0x1FFF).
qint32 ZAVRelaisFehlermaskeWert(const bool (&flags)[ZAVFehlerklassenAnzahl]);

// Stores one fine-flow value in the ring and recomputes the mean over all fifteen slots.
void ZAVIstflussHinzufuegen(ZAVDaten& d, double literProMinute);
