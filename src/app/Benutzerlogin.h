#pragma once

#include <QPointer>

#include "app/Seite.h"

class THauptfenster;

// Page 4: the user login. Four level tiles (codes 16..19; the level-3 tile only when the settings
// say "KelmorAnzeigen"), the change of the level-1 password (20) and the language tile (21).
// No tile depends on the current level: everybody may open every prompt.
class TFrameBenutzerlogin : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameBenutzerlogin(THauptfenster* owner);

    static const QString RSSVGDocumentBenutzer0;
    static const QString RSSVGDocumentBenutzer1;
    static const QString RSSVGDocumentBenutzer2;
    static const QString RSSVGDocumentBenutzer3;
    static const QString RSSVGDocumentPasswortBenutzer1;
    static const QString RSSVGDocumentSprache;

    TKachel* PanelBenutzer0 = nullptr;
    TKachel* PanelBenutzer1 = nullptr;
    TKachel* PanelBenutzer2 = nullptr;
    TKachel* PanelBenutzer3 = nullptr;
    TKachel* PanelPasswortAendern = nullptr;
    TKachel* PanelSprache = nullptr;
};

// Set and cleared by the page switcher and by BenutzerlevelSetzen; null while page 4 does not exist.
extern QPointer<TFrameBenutzerlogin> FrameBenutzerlogin;

// Frees the login page (deleted once the event loop unwinds: a tile of it may be on the stack).
void FrameBenutzerloginFreigeben();
