#include "app/Main.h"

#include <QLabel>

#include "app/Navigation.h"
#include "app/Texte.h"

// Disconnecting the cleaning station. Connecting (mode 1) comes with the station's link work:
// until then it leaves the station unlinked and claims nothing.
void TMainForm::DWUVerbinden(int modus)
{
    if (modus != 0)
        return;
    if (FrameNavigation) {
        FrameNavigation->VerbindungAnzeigen(Texte("LabelNichtVerbunden"), QString());
        FrameNavigation->LabelRegelungsart->clear();
    }
    DWUVerbindung = 0;
}
