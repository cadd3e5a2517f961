#pragma once

#include <QPointer>

#include "app/Seite.h"

// Page 64: the station family's settings menu: software settings, and the station's own
// settings while it is connected (the gate is decided once, when the menu is built).
class TFrameDWUEinstellungen : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameDWUEinstellungen(THauptfenster* owner);

    TKachel* PanelSoftware = nullptr;
    TKachel* PanelDWU = nullptr;
};

// Set and cleared by the page switcher; null while page 64 does not exist.
extern QPointer<TFrameDWUEinstellungen> FrameDWUEinstellungen;
