#include "dwu/DWUTeil.h"
#include "app/Hauptfenster.h"

#include <QCoreApplication>

#include "app/Texte.h"
#include "dwu/Dwu_funktionen.h"

// Command codes 222..247 of the cleaning station's pages. Questions and prompts store their id
// and return; the shell's answers finish them.
void TDWUTeil::BefehlDWU(int code)
{
    THauptfenster& fenster = *Hauptfenster;
    if (code < 222 || code > 247)
        return;

    auto frage = [this, &fenster](int id, const char* label) {
        fenster.Hinweisfrage = id;
        fenster.HinweisAnzeigen(Texte(label) + QLatin1Char('\n') + Texte("LabelFortfahren"), false, false, true, true);
    };
    // A prompt is preset with the value: one the station has not reported on this link opens none.
    auto zahl = [this, &fenster](int kontext, int* wert, DWUWert gemeldet, const QString& text, int min, int max) {
        if (!DWUBekannt(gemeldet))
            return;
        fenster.Eingabekontext = kontext;
        fenster.ZahlEingeben(wert, text, min, max);
    };

    switch (code) {
    case 222: frage(22, "LabelHinweisGefahrenbereich"); break;
    case 223: fenster.SeiteWechseln(63); break;
    case 224: frage(23, "LabelHinweisGefahrenbereich"); break;
    case 225: fenster.SeiteWechseln(4); break;
    case 226: fenster.SeiteWechseln(64); break;
    case 227: DWUVerbinden(DWUVerbindung == 0 ? 1 : 0); break;
    case 228: zahl(34, &DWUFraeszeit, DWUWert::Fraeszeit, Texte("LabelFraeszeitEingeben"), 0, 4000); break;
    case 229: zahl(35, &DWUPausenzeit, DWUWert::Pausenzeit, Texte("LabelPausenzeitEingeben"), 0, 4000); break;
    case 230:
        zahl(36, &DWUStartverzoegerung, DWUWert::Startverzoegerung, Texte("LabelDAVStartdelayEingeben"), 0, 5000);
        break;
    case 231:
        // No tile sends this (the lift time-out tile is locked); kept so the prompt is complete.
        zahl(37, &DWUHubtimeout, DWUWert::Hubtimeout,
             QCoreApplication::translate("BefehlDWU", "Bitte das Hub-Timeout in ms eingeben:"), 0, 4000);
        break;
    case 232: fenster.SeiteWechseln(65); break;
    case 233: fenster.SeiteWechseln(67); break;
    case 234:
        zahl(38, &DWUReinigungszyklen, DWUWert::Reinigungszyklen, Texte("LabelAnzahlReinigungszyklenEingeben"), 1, 2);
        break;
    case 235: fenster.SeiteWechseln(69); break;
    case 236: fenster.SeiteWechseln(68); break;
    case 237: fenster.SeiteWechseln(63); break;
    case 238: case 239: case 240: case 241: case 242: case 243: case 244: case 245: {
        // Only the station changes here; the option page's poll brings the new state back. The
        // inverse of a value this link has not reported would be a guess (an earlier link's value).
        const int option = code - 237;
        if (DWUBekannt(DWUOptionWert(option)))
            DWUOptionSchreiben(option, DWUOption(option) ? 0 : 1);
        break;
    }
    case 246: fenster.SeiteWechseln(1); break;
    case 247:
        if (DWUVerbindung == 0)
            fenster.SeiteWechseln(66);
        else
            frage(21, "LabelVerbindungWirdGetrennt");
        break;
    default:
        break;
    }
}
