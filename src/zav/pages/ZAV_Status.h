#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;
class TGauge;

// Page 37: the regulator's live measurements (inlet and outlet pressure, welding current, supply
// voltage, medium temperature), each with gauge, and the ways to the error page and the error
// memory. The page asks nothing itself: the poll reads the values and the reply parser shows them.
class TFrameZAVStatus : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVStatus(THauptfenster* owner);

    // Values in metric units, limits in whole metric units; the texts follow the unit system,
    // the range tests and gauges always the metric value.
    void EingangsdruckAnzeigen(double bar, int maxBar);
    void AusgangsdruckAnzeigen(double bar, int maxBar);
    void StromAnzeigen(double ampere, int maxAmpere);
    void VersorgungsspannungAnzeigen(double volt, int minVolt, int maxVolt);
    void MedienTemperaturAnzeigen(double celsius, int minCelsius, int maxCelsius);

    static const QString RSSVGDocumentFehler;
    static const QString RSSVGDocumentFehlerspeicher;

    TZAVKachel* PanelEingangsdruck = nullptr;
    TZAVKachel* PanelAusgangsdruck = nullptr;
    TZAVKachel* PanelStrom = nullptr;
    TZAVKachel* PanelFehler = nullptr;
    TZAVKachel* PanelFehlerspeicher = nullptr;
    TZAVKachel* PanelVersorgungsspannung = nullptr;
    TZAVKachel* PanelMedienTemperatur = nullptr;

protected:
    void InnenAnordnen() override;
    void GemeldeteWerteAnzeigen() override;

private:
    bool Metrisch() const;
};

// Set and cleared by the page switcher; null while page 37 does not exist.
extern QPointer<TFrameZAVStatus> FrameZAVStatus;
