#include "app/Hauptfenster.h"

// Codes 0..9 of the shell pages: device selection, settings and software modules.
// Codes 10..15 belong to the program-language page and are handled with it (no case here yet).
void THauptfenster::BefehlSeiten(int code)
{
    if (code < 0 || code > 15)
        return;

    // The family switches rebuild page 3 without a push; the switcher only refreshes its icons.
    auto modulseiteNeu = [this] {
        AktuelleSeite = 3;
        if (!TimerMenu.isActive())
            TimerMenu.start();
    };

    switch (code) {
    case 0: SeiteWechseln(2); break;
    case 1: SeiteWechseln(4); break;
    case 2: SeiteWechseln(5); break;
    case 3: SeiteWechseln(62); break;
    case 4: SeiteWechseln(33); break;
    case 5: SeiteWechseln(1); break;
    case 6: SeiteWechseln(3); break;
    case 7:
        QYNModulAktiv = !QYNModulAktiv;
        modulseiteNeu();
        break;
    case 8:
        ZAVModulAktiv = !ZAVModulAktiv;
        modulseiteNeu();
        break;
    case 9:
        DWUModulAktiv = !DWUModulAktiv;
        modulseiteNeu();
        break;
    default:
        break;
    }
    BefehlSprache(code); // codes 10..15, the language tiles
}
