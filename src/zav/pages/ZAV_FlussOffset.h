#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Sollwertseite.h"

// Page 56: the flow offset at maximum in l/min. No tile of the program leads here; the page is
// reached only by its command code.
class TFrameZAVFlussOffset : public TZAVSollwertSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVFlussOffset(THauptfenster* owner);

    // Offset between minimum and maximum in l/min; outside "MAX " or "MIN " without unit.
    void FlussOffsetAnzeigen(int wert, int minimum, int maximum);

    TZAVKachel* PanelFlussOffset = nullptr;
    QLabel* LabelFlussOffset = nullptr;
    TGauge* GaugeFlussOffset = nullptr;
    QLabel* LabelFlussOffsetWert = nullptr;
    QLabel* LabelFlussOffsetEinheit = nullptr;

protected:
    void GemeldetenWertAnzeigen() override;
};

// Set and cleared by the page switcher; null while page 56 does not exist.
extern QPointer<TFrameZAVFlussOffset> FrameZAVFlussOffset;
