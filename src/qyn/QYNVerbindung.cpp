#include "app/Main.h"

#include "app/Navigation.h"
#include "app/Texte.h"
#include "qyn/Qyn_home.h"

// No QYN device is ever contacted: the flag only gates the wire-feed pages.
void TMainForm::QYNVerbindungSetzen(bool verbunden, bool aktualisieren)
{
    if (FrameNavigation) {
        if (verbunden)
            FrameNavigation->VerbindungAnzeigen(Texte("LabelVerbunden"), TFrameNavigation::RSSVGDocumentStecker);
        else
            FrameNavigation->VerbindungAnzeigen(Texte("LabelNichtVerbunden"), QString());
    }
    QYNVerbunden = verbunden;
    if (FrameQYNHome && aktualisieren)
        FrameQYNHome->FreigabenAktualisieren();
}
