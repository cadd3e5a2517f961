#pragma once

#include <QPointer>

#include "app/Seite.h"

// Page 67: the station's device settings: cleaning cycles per start, timing, and for the service
// levels (2 and 3) maintenance and the limit-switch options.
class TFrameDWUEinstellungenDWU : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameDWUEinstellungenDWU(THauptfenster* owner);

    TKachel* PanelReinigungen = nullptr;
    TKachel* PanelTiming = nullptr;
    TKachel* PanelWartung = nullptr;
    TKachel* PanelEndschalter = nullptr;
};

// Set and cleared by the page switcher; null while page 67 does not exist.
extern QPointer<TFrameDWUEinstellungenDWU> FrameDWUEinstellungenDWU;
