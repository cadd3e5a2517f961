#include "app/Main.h"

#include "app/Navigation.h"
#include "app/Texte.h"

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
    // The QYN home page refreshes its tiles here once it exists.
    Q_UNUSED(aktualisieren);
}
