#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Seitenmuster.h"

// Page 43: the regulator family's settings menu (software, regulator, monitoring, relay box,
// payback, firmware update, calibration). Gated by its constructor; the relay-box tile again
// whenever the page's poll brings the firmware version.
class TFrameZAVEinstellungen : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVEinstellungen(THauptfenster* owner);
    void RelaisboxGaten();

    TZAVKachel* PanelSoftware = nullptr;
    TZAVKachel* PanelZAV = nullptr;
    TZAVKachel* PanelMonitoring = nullptr;
    TZAVKachel* PanelRelaisbox = nullptr;
    TZAVKachel* PanelAmortisation = nullptr;
    TZAVKachel* PanelUpdate = nullptr;
    TZAVKachel* PanelKalibrierung = nullptr;
};

// Set and cleared by the page switcher; null while page 43 does not exist.
extern QPointer<TFrameZAVEinstellungen> FrameZAVEinstellungen;
