#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "zav/link/ZAVDaten.h"

struct Programmeinstellungen;

// The page operations a reply asks for. Each is carried out by the main form only while its page
// exists; the parser itself knows no widgets.
enum class ZAVSeitenaufrufArt {
    HomeLEDSetzen,                   // ganzzahl = LED state 1, 3, 4 or 5
    HomeGasartTyp,                   // texte[0] = name of the active gas
    HomeDurchflussAnzeigen,          // wert, grenze1 = zero threshold, grenze2 = gauge maximum
    StatusVersorgungsspannungAnzeigen, // wert, grenze1 = minimum, grenze2 = maximum
    StatusStromAnzeigen,             // wert, grenze1 = shunt rating (maximum)
    StatusEingangsdruckAnzeigen,     // wert, grenze1 = maximum
    StatusAusgangsdruckAnzeigen,     // wert, grenze1 = maximum
    StatusMedienTemperaturAnzeigen,  // wert, grenze1 = minimum, grenze2 = maximum
    EinstellungenZAVVerbindungFreigeben,
    EinstellungenZAVBeleuchtungAnzeigen,
    NavigationRegelungsart,          // texte[0] = caption (written only when it differs)
    GasartSichtbarkeitAnzeigen,
    GasnamenAnzeigen,                // texte = the ten names (gas page and gas-configuration page)
    GasfaktorenAnzeigen,             // texte = the ten factors as shown
    GasartWerteAnzeigen,             // ganzzahl = slot (equals ZAVGasartAuswahl)
    DurchflussAnzeigen,              // base-flow page: wert, grenze1 = maximum
    MonitoringBasisFlussAnzeigen,    // monitoring page: wert, grenze1 = maximum
    GasFlussDRAnzeigen,              // wert, grenze1 = minimum, grenze2 = maximum
    VentilfrequenzAnzeigen,          // wert, grenze1 = minimum, grenze2 = maximum
    SystemInfoFirmware,              // texte[0] = LabelFirmwareWert
    SystemInfoSeriennummer,          // texte[0] = LabelSeriennummerWert
    BetriebsdatenMessungFreigeben,   // enables PanelMessung (never disables it)
    SystemInfoJustagedatum,          // texte[0] = LabelJustageWert
    SystemInfoGeraeteseriennummer,   // texte = LabelJahrWert, LabelKWWert, LabelNummerWert
    BetriebsdatenAnzeigen,           // texte = the seven counter labels in counter order
    FlussOffsetAnzeigen,             // wert, grenze1 = minimum, grenze2 = maximum
    AusgangsstaudruckAnzeigen,       // wert, grenze1 = maximum
    VerbindungseinstellungAnzeigen,
    RelaisboxFehlerklassenAnzeigen,
    RelaisboxSchaltmodusAnzeigen,
};

struct ZAVSeitenaufruf
{
    ZAVSeitenaufrufArt art;
    double wert = 0.0;
    double grenze1 = 0.0;
    double grenze2 = 0.0;
    int ganzzahl = 0;
    QStringList texte;
};

// What one line did beyond the record: the wrapper in the main form stops the send time-out on an
// acknowledgement, shows the notice and calls the page operations.
struct ZAVAntwortErgebnis
{
    bool erkannt = false;    // an error reply or a keyword entry applied
    bool quittiert = false;  // acknowledged the open request
    bool fehlerAntwort = false;
    QString hinweisText;     // empty: no notice
    bool hinweisOk = false;
    bool hinweisAbbrechen = false;
    QList<ZAVSeitenaufruf> aufrufe;

    bool hatHinweis() const { return !hinweisText.isEmpty(); }
};

// Handles one received line without its line end: writes the record (ZAVAntwortErhalten on an
// acknowledgement) and reports the rest, the acknowledgement of the open request included. Reads
// the shunt selection from the settings. Keeps no state of its own between lines.
ZAVAntwortErgebnis ZAVAntwortAuswerten(ZAVDaten& d, const Programmeinstellungen& e, const QString& zeile);

// Texts the reply table defines; the pages use the same when they fill their labels themselves.
QString ZAVGasfaktorText(qint32 tausendstel);           // 1500 -> "1.5" or "1,5" (user's separator)
QString ZAVJustagedatumText(qint32 yyyymmdd);          // 20230915 -> "15.09.2023"
QStringList ZAVGeraeteseriennummerTexte(qint32 nummer); // Jahr, KW, Nummer labels
QStringList ZAVBetriebszaehlerTexte(const qint32 (&zaehler)[ZAVBetriebszaehlerAnzahl]);
