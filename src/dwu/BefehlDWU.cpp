#include "dwu/DWUTeil.h"
#include "app/Hauptfenster.h"

#include <QCoreApplication>

#include "app/Texte.h"
#include "dwu/Dwu_funktionen.h"

// Command codes 222..247 of the cleaning station's pages. Questions and prompts store their id
// and return; the shell's answers finish them.
void TDWUTeil::BefehlDWU(int code)
{
    if (code < 222 || code > 247)
        return;

    auto frage = [this](int id, const char* label) {
        Hauptfenster->Hinweisfrage = id;
        Hauptfenster->HinweisAnzeigen(Texte(label) + QLatin1Char('\n') + Texte("LabelFortfahren"), false, false, true, true);
    };

    switch (code) {
    case 222: frage(22, "LabelHinweisGefahrenbereich"); break;
    case 223: Hauptfenster->SeiteWechseln(63); break;
    case 224: frage(23, "LabelHinweisGefahrenbereich"); break;
    case 225: Hauptfenster->SeiteWechseln(4); break;
    case 226: Hauptfenster->SeiteWechseln(64); break;
    case 227: DWUVerbinden(DWUVerbindung == 0 ? 1 : 0); break;
    case 228:
        Hauptfenster->Eingabekontext = 34;
        Hauptfenster->ZahlEingeben(&DWUFraeszeit, Texte("LabelFraeszeitEingeben"), 0, 4000);
        break;
    case 229:
        Hauptfenster->Eingabekontext = 35;
        Hauptfenster->ZahlEingeben(&DWUPausenzeit, Texte("LabelPausenzeitEingeben"), 0, 4000);
        break;
    case 230:
        Hauptfenster->Eingabekontext = 36;
        Hauptfenster->ZahlEingeben(&DWUStartverzoegerung, Texte("LabelDAVStartdelayEingeben"), 0, 5000);
        break;
    case 231:
        // No tile sends this (the lift time-out tile is locked); kept so the prompt is complete.
        Hauptfenster->Eingabekontext = 37;
        Hauptfenster->ZahlEingeben(&DWUHubtimeout, QCoreApplication::translate("BefehlDWU", "Bitte das Hub-Timeout in ms eingeben:"),
                     0, 4000);
        break;
    case 232: Hauptfenster->SeiteWechseln(65); break;
    case 233: Hauptfenster->SeiteWechseln(67); break;
    case 234:
        Hauptfenster->Eingabekontext = 38;
        Hauptfenster->ZahlEingeben(&DWUReinigungszyklen, Texte("LabelAnzahlReinigungszyklenEingeben"), 1, 2);
        break;
    case 235: Hauptfenster->SeiteWechseln(69); break;
    case 236: Hauptfenster->SeiteWechseln(68); break;
    case 237: Hauptfenster->SeiteWechseln(63); break;
    case 238: case 239: case 240: case 241: case 242: case 243: case 244: case 245: {
        // Only the station changes here; the option page's poll brings the new state back.
        const int option = code - 237;
        DWUOptionSchreiben(option, DWUOption(option) ? 0 : 1);
        break;
    }
    case 246: Hauptfenster->SeiteWechseln(1); break;
    case 247:
        if (DWUVerbindung == 0)
            Hauptfenster->SeiteWechseln(66);
        else
            frage(21, "LabelVerbindungWirdGetrennt");
        break;
    default:
        break;
    }
}
