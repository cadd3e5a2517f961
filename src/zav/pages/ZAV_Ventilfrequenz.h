#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Sollwertseite.h"

// Page 55: the valve frequency in Hz. No tile of the program leads here; the page is reached only
// by its command code.
class TFrameZAVVentilfrequenz : public TZAVSollwertSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVVentilfrequenz(THauptfenster* owner);

    // Frequency between minimum and maximum in Hz; outside "MAX " or "MIN " without unit.
    void VentilfrequenzAnzeigen(int wert, int minimum, int maximum);

    TZAVKachel* PanelVentilfrequenz = nullptr;
    QLabel* LabelVentilfrequenz = nullptr;
    TGauge* GaugeVentilfrequenz = nullptr;
    QLabel* LabelVentilfrequenzWert = nullptr;
    QLabel* LabelVentilfrequenzEinheit = nullptr;

protected:
    void GemeldetenWertAnzeigen() override;
};

// Set and cleared by the page switcher; null while page 55 does not exist.
extern QPointer<TFrameZAVVentilfrequenz> FrameZAVVentilfrequenz;
