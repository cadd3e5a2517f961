#include "dwu/DWUTeil.h"
#include "link/Anfragesteuerung.h"

#include "dwu/DWUAnbindung.h"
#include "dwu/DWUAntwortDecoder.h"
#include "dwu/DWU_EinstellungenEndschalter.h"
#include "dwu/DWU_Home.h"
#include "dwu/DWU_Timing.h"

void TDWUTeil::DWUAntwortAuswerten(const QByteArray& rahmen)
{
    // Every valid reply shows the station is alive, but it ends the open transaction only when
    // it is that request's answer: the late answer of an earlier copy still owed one ends nothing,
    // its values are stored and shown all the same.
    DWUKomponentenErstellen();
    const QByteArray offeneAnfrage = DWUAnfragen->offeneAnfrage();
    const QByteArray offen = offeneAnfrage.mid(2, offeneAnfrage.size() - 3);
    const Anfragesteuerung::Zuordnung zuordnung = DWUAntwortZuordnen(*DWUAnfragen, rahmen);
    if (zuordnung != Anfragesteuerung::Zuordnung::Keine) {
        DWUStationsAnbindung->antwortGekommen();
    } else if (!DWUStationsAnbindung->geantwortet()) {
        // The station answers in order: before its first answer on this link, a frame that
        // answers nothing is from before the link (the port's old input, a late copy owed to the
        // previous link) and stores nothing.
        return;
    }
    DWUAnfragen->lebenszeichen();
    // An older read than the write of its setting: the written value stays.
    if (DWUGehalten(rahmen, zuordnung, offen))
        return;

    const DWUAuswertung a = DWUAntwortDekodieren(rahmen, *this);
    DWUAktion.antwort(rahmen, zuordnung, offen, a, *this);
    switch (a.art) {
    case DWUAuswertung::Option:
        if (a.option == 6) {
            if (FrameDWUHome)
                FrameDWUHome->DWUDrahtschneidenVerfuegbar(a.optionWert);
            if (FrameDWUTiming)
                FrameDWUTiming->DWUStartverzoegerungVerfuegbar(DWUOption(6));
        }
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
        if (a.startMeldung && FrameDWUHome)
            FrameDWUHome->DWUStartFreigeben(a.startFrei);
        break;
    case DWUAuswertung::Keine:
        break;
    }
}
