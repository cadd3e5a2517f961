/*
 * Builds the live-measurement page: five value tiles with gauges, and the Fehler and
 * Fehlerspeicher symbol tiles with codes 113 and 114. The unit labels of the pressure and
 * temperature tiles are set once in the constructor, according to Metrisch. GemeldeteWerteAnzeigen
 * runs at construction and on later calls; for each channel of "iv" reported on the link it passes
 * the metric value with fixed limits to one of the *Anzeigen methods, and otherwise it blanks that
 * tile. The *Anzeigen methods hand the value to ZAVWertAnzeigen or ZAVWertAnzeigenMinMax with the
 * current unit system.
 */
#include "zav/pages/ZAV_Status.h"

#include <QLabel>

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVStatus> FrameZAVStatus;

namespace {

// The measured values the page draws and the replies that report them (the channel of "iv").
enum Messwert { Versorgungsspannung, Strom, Eingangsdruck, Ausgangsdruck, MedienTemperatur };
// Indexed by Messwert, so this order must match the enum; the temperature reads channel 5, and
// channel 4 is not used.
constexpr ZAVWertschluessel Schluessel[] = {{ZAVWort::Iv, 0}, {ZAVWort::Iv, 1}, {ZAVWort::Iv, 2},
                                            {ZAVWort::Iv, 3}, {ZAVWort::Iv, 5}};

} // namespace

const QString TFrameZAVStatus::RSSVGDocumentFehler = QStringLiteral(":/icons/zav/status_fehler.svg");
const QString TFrameZAVStatus::RSSVGDocumentFehlerspeicher = QStringLiteral(":/icons/zav/status_fehlerspeicher.svg");

TFrameZAVStatus::TFrameZAVStatus(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVStatus"))
{
    setObjectName(QStringLiteral("FrameZAVStatus"));

    // The value tiles light no tile when hovered (index 0): only the two ways onward do.
    PanelEingangsdruck = WertKachel(QStringLiteral("Eingangsdruck"), tr("Eingangsdruck"), QString(), 0,
                                    TKachel::KeinBefehl, 0, 0);
    PanelAusgangsdruck = WertKachel(QStringLiteral("Ausgangsdruck"), tr("Ausgangsdruck"), QString(), 0,
                                    TKachel::KeinBefehl, 2, 0);
    PanelStrom = WertKachel(QStringLiteral("Strom"), tr("Schweißstrom"), QStringLiteral("A"), 0,
                            TKachel::KeinBefehl, 0, 1);
    PanelFehler = SymbolKachel(QStringLiteral("Fehler"), tr("Fehler"), RSSVGDocumentFehler, 5, 113, 2, 1);
    PanelFehlerspeicher = SymbolKachel(QStringLiteral("Fehlerspeicher"), tr("Fehlerspeicher"),
                                       RSSVGDocumentFehlerspeicher, 6, 114, 3, 1);
    PanelVersorgungsspannung = WertKachel(QStringLiteral("Versorgungsspannung"), tr("Versorgungsspannung"),
                                          QStringLiteral("V"), 0, TKachel::KeinBefehl, 0, 2);
    PanelMedienTemperatur = WertKachel(QStringLiteral("MedienTemperatur"), tr("Temperatur"), QString(), 0,
                                       TKachel::KeinBefehl, 2, 2);

    for (TKachel* k : {PanelEingangsdruck, PanelAusgangsdruck, PanelStrom, PanelVersorgungsspannung,
                       PanelMedienTemperatur}) {
        // Each gauge starts at 0..30 with no progress, until a reported value sets its limits.
        k->Gauge()->MaximumSetzen(30);
        k->Gauge()->ProgressSetzen(0);
    }

    // Levels 1 to 3 gate the error-memory tile with true and level 0 with false; any other level
    // leaves the tile as built. Without ZAVTeil the level counts as 0.
    const int level = ZAVTeil ? Hauptfenster->Benutzerlevel : 0;
    if (level >= 1 && level <= 3)
        GrauGaten(PanelFehlerspeicher, true);
    else if (level == 0)
        GrauGaten(PanelFehlerspeicher, false);

    // The unit texts are set only here in this file; the displayed numbers follow Metrisch on each
    // call.
    const bool metrisch = Metrisch();
    const QString druck = Texte(metrisch ? "LabelBar" : "LabelPsi");
    PanelEingangsdruck->EinheitLabel()->setText(druck);
    PanelAusgangsdruck->EinheitLabel()->setText(druck);
    PanelMedienTemperatur->EinheitLabel()->setText(Texte(metrisch ? "LabelGradC" : "LabelGradF"));

    GemeldeteWerteAnzeigen();
    KachelnFertig();
}

void TFrameZAVStatus::GemeldeteWerteAnzeigen()
{
    if (!ZAVTeil)
        return;
    const TZAVTeil* f = ZAVTeil;
    // A generic lambda takes the display step as a callable, so the reported test and the blanking
    // are shared; the step runs only for a reported channel.
    auto zeigen = [](Messwert m, TKachel* k, const auto& anzeigen) {
        if (ZAVGemeldet(Schluessel[m]))
            anzeigen();
        else
            ZAVWertLeeren(k);
    };
    // The limits the replies show them with.
    zeigen(Versorgungsspannung, PanelVersorgungsspannung,
           [&] { VersorgungsspannungAnzeigen(f->ZAVVersorgungsspannung, 18, 30); });
    // The current's maximum is ShuntNennwert of the main form rather than a fixed number.
    zeigen(Strom, PanelStrom, [&] { StromAnzeigen(f->ZAVStrom, ShuntNennwert(*Hauptfenster)); });
    zeigen(Eingangsdruck, PanelEingangsdruck, [&] { EingangsdruckAnzeigen(f->ZAVEingangsdruck, 6); });
    zeigen(Ausgangsdruck, PanelAusgangsdruck, [&] { AusgangsdruckAnzeigen(f->ZAVAusgangsdruck, 6); });
    // Fixed ranges: supply 18–30 V, pressures up to 6 bar, temperature 10–80 °C.
    zeigen(MedienTemperatur, PanelMedienTemperatur, [&] { MedienTemperaturAnzeigen(f->ZAVMedientemperatur, 10, 80); });
}

bool TFrameZAVStatus::Metrisch() const
{
    // Without ZAVTeil the page counts as metric.
    return !ZAVTeil || Hauptfenster->Metrisch;
}

void TFrameZAVStatus::EingangsdruckAnzeigen(double bar, int maxBar)
{
    ZAVWertAnzeigen(PanelEingangsdruck, bar, ZAVGroesse::Druck, Metrisch(), maxBar);
}

void TFrameZAVStatus::AusgangsdruckAnzeigen(double bar, int maxBar)
{
    ZAVWertAnzeigen(PanelAusgangsdruck, bar, ZAVGroesse::Druck, Metrisch(), maxBar);
}

void TFrameZAVStatus::StromAnzeigen(double ampere, int maxAmpere)
{
    ZAVWertAnzeigen(PanelStrom, ampere, ZAVGroesse::Sonstige, Metrisch(), maxAmpere, QStringLiteral(" "));
}

void TFrameZAVStatus::VersorgungsspannungAnzeigen(double volt, int minVolt, int maxVolt)
{
    // Voltage and temperature are checked against both limits; pressures and current only against
    // a maximum.
    ZAVWertAnzeigenMinMax(PanelVersorgungsspannung, volt, ZAVGroesse::Sonstige, Metrisch(), minVolt, maxVolt);
}

void TFrameZAVStatus::MedienTemperaturAnzeigen(double celsius, int minCelsius, int maxCelsius)
{
    ZAVWertAnzeigenMinMax(PanelMedienTemperatur, celsius, ZAVGroesse::Temperatur, Metrisch(), minCelsius,
                          maxCelsius);
}

void TFrameZAVStatus::InnenAnordnen()
{
    // All five value tiles share one font height.
    const int fh = Schrifthoehe(ZAVSchriftWert);
    for (TKachel* k : {PanelEingangsdruck, PanelAusgangsdruck, PanelStrom, PanelVersorgungsspannung,
                       PanelMedienTemperatur})
        k->WertSchriftSetzen(fh);
}
