#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Sollwertseite.h"

// Page 60: the gas flow in pressure-control mode (pre- and post-flow) in l/min. Below the lowest
// flow it is off, above the highest it runs at the maximum; the tiles "Aus" (service levels only)
// and "Max" set those two directly.
class TFrameZAVGasFlussDR : public TZAVSollwertSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVGasFlussDR(THauptfenster* owner);

    // Every call redraws: within the limits the value, above "MAX " with a full gauge, below
    // "AUS " with an empty one; the unit only within. The gauge's minimum stays 0.
    void GasflussAnzeigen(double wert, int minimum, int maximum);

    static const QString RSSVGDocumentAus;
    static const QString RSSVGDocumentMax;

    TZAVKachel* PanelGasFlussDR = nullptr;
    QLabel* LabelSollGasFlussDR = nullptr;
    TGauge* GaugeGasFlussDR = nullptr;
    QLabel* LabelGasFlussDRWert = nullptr;
    QLabel* LabelGasFlussDREinheit = nullptr;
    TZAVKachel* PanelMax = nullptr;
    TZAVKachel* PanelAus = nullptr;

protected:
    void GemeldetenWertAnzeigen() override;
};

// Set and cleared by the page switcher; null while page 60 does not exist.
extern QPointer<TFrameZAVGasFlussDR> FrameZAVGasFlussDR;
