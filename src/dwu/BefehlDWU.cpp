#include "app/Main.h"

#include <QCoreApplication>

#include "app/Texte.h"
#include "dwu/Dwu_funktionen.h"

// Command codes 222..247 of the cleaning station's pages. Questions and prompts store their id
// and return; the shell's answers finish them.
void TMainForm::BefehlDWU(int code)
{
    if (code < 222 || code > 247)
        return;

    auto frage = [this](int id, const char* label) {
        Hinweisfrage = id;
        HinweisAnzeigen(Texte(label) + QLatin1Char('\n') + Texte("LabelFortfahren"), false, false, true, true);
    };

    switch (code) {
    case 222: frage(22, "LabelHinweisGefahrenbereich"); break;
    case 223: SeiteWechseln(63); break;
    case 224: frage(23, "LabelHinweisGefahrenbereich"); break;
    case 225: SeiteWechseln(4); break;
    case 226: SeiteWechseln(64); break;
    case 227: DWUVerbinden(DWUVerbindung == 0 ? 1 : 0); break;
    case 228:
        Eingabekontext = 34;
        ZahlEingeben(&DWUFraeszeit, Texte("LabelFraeszeitEingeben"), 0, 4000);
        break;
    case 229:
        Eingabekontext = 35;
        ZahlEingeben(&DWUPausenzeit, Texte("LabelPausenzeitEingeben"), 0, 4000);
        break;
    case 230:
        Eingabekontext = 36;
        ZahlEingeben(&DWUStartverzoegerung, Texte("LabelDAVStartdelayEingeben"), 0, 5000);
        break;
    case 231:
        // No tile sends this (the lift time-out tile is locked); kept so the prompt is complete.
        Eingabekontext = 37;
        ZahlEingeben(&DWUHubtimeout, QCoreApplication::translate("BefehlDWU", "Bitte das Hub-Timeout in ms eingeben:"),
                     0, 4000);
        break;
    case 232: SeiteWechseln(65); break;
    case 233: SeiteWechseln(67); break;
    case 234:
        Eingabekontext = 38;
        ZahlEingeben(&DWUReinigungszyklen, Texte("LabelAnzahlReinigungszyklenEingeben"), 1, 2);
        break;
    case 235: SeiteWechseln(69); break;
    case 236: SeiteWechseln(68); break;
    case 237: SeiteWechseln(63); break;
    case 238: case 239: case 240: case 241: case 242: case 243: case 244: case 245: {
        // Only the station changes here; the option page's poll brings the new state back.
        const int option = code - 237;
        DWUOptionSchreiben(option, DWUOption(option) ? 0 : 1);
        break;
    }
    case 246: SeiteWechseln(1); break;
    case 247:
        if (DWUVerbindung == 0)
            SeiteWechseln(66);
        else
            frage(21, "LabelVerbindungWirdGetrennt");
        break;
    default:
        break;
    }
}
