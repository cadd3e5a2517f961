#pragma once

#include <QPointer>

#include "app/Seite.h"

class THauptfenster;

// Page 0: the device selection. Offers the ZAV and DWU families (as their switches say), the
// settings (user level 1 or higher) and the user login. The gating is read once, at construction.
class TFrameGeraeteauswahl : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameGeraeteauswahl(THauptfenster* owner);

    // Settings tile by user level: 1..3 on, 0 greyed, any other value leaves it as it is.
    void EinstellungenKachelFreigeben();

    static const QString RSSVGDocumentZAV;
    static const QString RSSVGDocumentDWU;
    static const QString RSSVGDocumentQYN;
    static const QString RSSVGDocumentEinstellungen;
    static const QString RSSVGDocumentBenutzerlogin;

    TKachel* PanelZAV = nullptr;
    TKachel* PanelDWU = nullptr;
    TKachel* PanelQYN = nullptr;
    TKachel* PanelEinstellungen = nullptr;
    TKachel* PanelBenutzerlogin = nullptr;
};

// Set and cleared by the page switcher; null while page 0 does not exist.
extern QPointer<TFrameGeraeteauswahl> FrameGeraeteauswahl;
