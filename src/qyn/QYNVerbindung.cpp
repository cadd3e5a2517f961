/*
 * Sets the local wire-feed connection flag and mirrors it in the navigation status, showing the
 * plug symbol only when connected.
 */
#include "qyn/QYNTeil.h"
#include "app/Hauptfenster.h"

#include "app/Navigation.h"
#include "app/Texte.h"
#include "qyn/Qyn_home.h"

// No QYN device is ever contacted: the flag only gates the wire-feed pages.
void TQYNTeil::QYNVerbindungSetzen(bool verbunden, bool aktualisieren)
{
    if (Hauptfenster->FrameNavigation) {
        if (verbunden)
            Hauptfenster->FrameNavigation->VerbindungsstatusSetzen(Geraetenummer(), Texte("LabelVerbunden"),
                                                                   TFrameNavigation::RSSVGDocumentStecker);
        else
            Hauptfenster->FrameNavigation->VerbindungsstatusSetzen(Geraetenummer(), Texte("LabelNichtVerbunden"), QString());
    }
    QYNVerbunden = verbunden;
    // Home's gating is refreshed only when asked and when the home frame exists.
    if (FrameQYNHome && aktualisieren)
        FrameQYNHome->FreigabenAktualisieren();
}
