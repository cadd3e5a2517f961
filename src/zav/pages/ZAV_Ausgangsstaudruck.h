#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Sollwertseite.h"

// Page 57: the set pressure in bar (always metric), stepped in tenths.
class TFrameZAVAusgangsstaudruck : public TZAVSollwertSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVAusgangsstaudruck(THauptfenster* owner);

    // Set pressure against a maximum in bar; above it "MAX " without unit.
    void DruckAnzeigen(double wert, int maximum);

    TZAVKachel* PanelAusgangsstaudruck = nullptr;
    QLabel* LabelAusgangsstaudruck = nullptr;
    TGauge* GaugeAusgangsstaudruck = nullptr;
    QLabel* LabelAusgangsstaudruckWert = nullptr;
    QLabel* LabelAusgangsstaudruckEinheit = nullptr;

protected:
    void GemeldetenWertAnzeigen() override;
};

// Set and cleared by the page switcher; null while page 57 does not exist.
extern QPointer<TFrameZAVAusgangsstaudruck> FrameZAVAusgangsstaudruck;
