#pragma once

#include <QPointer>

#include "qyn/QYN_Seitenmuster.h"

// Page 6: the wire-feed settings menu. Service Intervalle and Jobliste eBox need the connected
// flag, read once by the constructor.
class TFrameQYNEinstellungen : public TQYNSeite
{
    Q_OBJECT

public:
    explicit TFrameQYNEinstellungen(THauptfenster* owner);

    TKachel* PanelSystem = nullptr;
    TKachel* PanelMonitoring = nullptr;
    TKachel* PanelProzessdatenanzeige = nullptr;
    TKachel* PanelServiceintervalle = nullptr;
    TKachel* PanelSignalbeschreibungIO = nullptr;
    TKachel* PanelJoblisteEbox = nullptr;
    TKachel* PanelJobdateiEditor = nullptr;
    TKachel* PanelSignalbeschreibungDigIO = nullptr;
};

// Page 20: the wire-feed system menu; no gating.
class TFrameQYNSystem : public TQYNSeite
{
    Q_OBJECT

public:
    explicit TFrameQYNSystem(THauptfenster* owner);

    TKachel* PanelSprache = nullptr;
    TKachel* PanelDatumUhrzeit = nullptr;
    TKachel* PanelIPAdresse = nullptr;
    TKachel* PanelGeraeteTyp = nullptr;
    TKachel* PanelVerbindungstyp = nullptr;
};

// Page 15: the wire-feed system-information menu. Fehlerspeicher needs level 2 or 3.
class TFrameQYNSystemInfo : public TQYNSeite
{
    Q_OBJECT

public:
    explicit TFrameQYNSystemInfo(THauptfenster* owner);

    void FreigabenAktualisieren();

    TKachel* PanelSystemInfo = nullptr;
    TKachel* PanelFehlerspeicher = nullptr;
    TKachel* PanelErrorLog = nullptr;
};

// Set and cleared by the page switcher; null while the page does not exist.
extern QPointer<TFrameQYNEinstellungen> FrameQYNEinstellungen;
extern QPointer<TFrameQYNSystem> FrameQYNSystem;
extern QPointer<TFrameQYNSystemInfo> FrameQYNSystemInfo;
