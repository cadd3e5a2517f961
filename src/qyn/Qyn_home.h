#pragma once

#include <QPointer>

#include "qyn/QYN_Seitenmuster.h"

// Page 5: the wire-feed family's home menu. Five tiles need the connected flag (Diagnose also a
// user level of 1 or more); Einstellungen needs level 1 or more.
class TFrameQYNHome : public TQYNSeite
{
    Q_OBJECT

public:
    explicit TFrameQYNHome(THauptfenster* owner);

    // Gating from Benutzerlevel and QYNVerbunden; by the constructor and QYNVerbindungSetzen.
    void FreigabenAktualisieren();

    TKachel* PanelSystemInfo = nullptr;
    TKachel* PanelLogdateien = nullptr;
    TKachel* PanelMonitoring = nullptr;
    TKachel* PanelDiagnose = nullptr;
    TKachel* PanelSignalstatus = nullptr;
    TKachel* PanelJobfenster = nullptr;
    TKachel* PanelEinstellungen = nullptr;
    TKachel* PanelBenutzerLogin = nullptr;
    TKachel* PanelVerbinden = nullptr;
};

// Set and cleared by the page switcher; null while page 5 does not exist.
extern QPointer<TFrameQYNHome> FrameQYNHome;
