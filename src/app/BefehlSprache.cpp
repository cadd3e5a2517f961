#include "app/Hauptfenster.h"

#include "app/Texte.h"

// Codes 10..15: a language is chosen. The index changes at once, the restart question decides
// whether it is kept. Only 10 and 11 have tiles; the choice is not compared with the language in
// use, so choosing it again asks and restarts as well.
void THauptfenster::BefehlSprache(int code)
{
    int index = 0;
    switch (code) {
    case 10: index = 1; break;
    case 11: index = 2; break;
    case 12: index = 4; break;
    case 13: index = 5; break;
    case 14: index = 3; break;
    case 15: index = 6; break;
    default: return;
    }
    SprachIndexVorher = SprachIndex;
    SprachIndex = index;
    Hinweisfrage = 2;
    HinweisAnzeigen(Texte("LabelFuerEinstellungenNeustart") + QLatin1Char('\n') + Texte("LabelFortfahren"),
                    false, false, true, true);
}
