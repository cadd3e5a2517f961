/*
 * Passes a decoded reply on to the pages that show it, by the kind that DWUAntwortDekodieren
 * marked; each frame is updated only if it exists, and Keine changes nothing.
 */
#include "dwu/DWUTeil.h"

#include "dwu/DWU_EinstellungenEndschalter.h"
#include "dwu/DWU_Home.h"
#include "dwu/DWU_Timing.h"

void TDWUTeil::DWUAntwortAnzeigen(const DWUAuswertung& a)
{
    switch (a.art) {
    case DWUAuswertung::Option:
        // The home page takes option 6 as received, while the timing page takes the stored value
        // through DWUOption(6).
        if (a.option == 6) {
            if (FrameDWUHome)
                FrameDWUHome->DWUDrahtschneidenVerfuegbar(a.optionWert);
            if (FrameDWUTiming)
                FrameDWUTiming->DWUStartverzoegerungVerfuegbar(DWUOption(6));
        }
        // The limit-switch page redraws its options on every option reply, even for numbers
        // outside 1 to 8.
        if (FrameDWUEinstellungenEndschalter)
            FrameDWUEinstellungenEndschalter->DWUOptionenAnzeigen();
        break;
    case DWUAuswertung::Zeiten:
        if (FrameDWUTiming)
            FrameDWUTiming->DWUZeitenAnzeigen(DWUFraeszeit, DWUPausenzeit, DWUStartverzoegerung, DWUHubtimeout);
        break;
    case DWUAuswertung::Zaehler:
        if (FrameDWUHome)
            FrameDWUHome->DWUZaehlerAnzeigen(DWUZyklenGut, DWUZyklenSchlecht);
        break;
    case DWUAuswertung::Schritt:
        if (FrameDWUHome)
            FrameDWUHome->DWUSchrittAnzeigen(DWUSchritt, quint8(a.anzeigeMaximum), quint8(a.anzeigeOffset),
                                             quint8(DWUReinigungszyklen & 0xFF), DWUStatus);
        // The Start tile changes only for a STAMA reply, and after the gauge has been drawn.
        if (a.startMeldung && FrameDWUHome)
            FrameDWUHome->DWUStartFreigeben(a.startFrei);
        break;
    case DWUAuswertung::Keine:
        break;
    }
}
