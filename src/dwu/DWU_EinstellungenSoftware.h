#pragma once

#include <QPointer>

#include "app/Seite.h"

// Page 65: the program language and the station's serial port. Leaving a connected link for the
// port page asks first (the command handler's question).
class TFrameDWUEinstellungenSoftware : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameDWUEinstellungenSoftware(THauptfenster* owner);

    TKachel* PanelSprache = nullptr;
    TKachel* PanelVerbindung = nullptr;
};

// Set and cleared by the page switcher; null while page 65 does not exist.
extern QPointer<TFrameDWUEinstellungenSoftware> FrameDWUEinstellungenSoftware;
