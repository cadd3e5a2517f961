#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Sollwertseite.h"

// Page 35: the base flow, the set flow of the base characteristic (l/min, always metric).
class TFrameZAVDurchfluss : public TZAVSollwertSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVDurchfluss(THauptfenster* owner);

    // Base flow against a maximum in l/min; above it "MAX " without unit.
    void DurchflussAnzeigen(double wert, int maximum);

    TZAVKachel* PanelDurchfluss = nullptr;
    QLabel* LabelSollDurchfluss = nullptr;
    TGauge* GaugeDurchfluss = nullptr;
    QLabel* LabelDurchflussWert = nullptr;
    QLabel* LabelDurchflussEinheit = nullptr;

protected:
    void GemeldetenWertAnzeigen() override;
};

// Set and cleared by the page switcher; null while page 35 does not exist.
extern QPointer<TFrameZAVDurchfluss> FrameZAVDurchfluss;
