#include "zav/Zav_funktionen.h"

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"

// The regulator keeps the access level of the last "pw" it got; the program keeps none of its own
// and simply sends the level again where it needs it (connect, every poll tick, raised-level
// setters, disconnect). The codes are settings: they go to the regulator and are never shown.

void ZAVAnmelden(int Stufe)
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    if (Stufe == 1) {
        // The device password may still be on its way (a "cspw" queued just before): it is taken
        // when the log-in is due, and the log-in keeps its place on the wire.
        f->ZAVDanach([f] {
            f->ZAVAntwortErwartet = true;
            f->ZAVBefehlSenden(QStringLiteral("pw ") + QString::number(f->ZAVGeraetepasswort), false);
        });
        return;
    }
    int code = 0;
    switch (Stufe) {
    case 0: code = Hauptfenster->ZAVZugangscodeAbmelden; break;
    case 2: code = Hauptfenster->ZAVZugangscodeService; break;
    case 3: code = Hauptfenster->ZAVZugangscodeHersteller; break;
    default: return;
    }
    f->ZAVAntwortErwartet = true;
    f->ZAVBefehlSenden(QStringLiteral("pw ") + QString::number(code), false);
}

void ZAVBenutzerlevelAnmelden(int Benutzerlevel)
{
    // Access level and user level share their numbers.
    if (Benutzerlevel >= 0 && Benutzerlevel <= 3)
        ZAVAnmelden(Benutzerlevel);
}
