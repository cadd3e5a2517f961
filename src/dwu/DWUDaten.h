#pragma once

#include <QtGlobal>

#include "dwu/DWUProtokoll.h"

// The cleaning station's record in the main form: link state, receive assembler and the station's
// values. Everything starts at zero; nothing but the port number (Programmeinstellungen) is saved.
struct DWUVerbindungsdaten
{
    int DWUVerbindung = 0;                 // 0 not connected, 1 connected; written only by DWUVerbinden
    bool DWUAntwortErwartet = false;       // set by a request builder: the next frame opens a transaction
    quint8 DWULetzteAnfrage[DWUProtokoll::MaxNutzdaten] = {}; // payload of the last request queued expecting a reply
    quint8 DWULetzteAnfrageLaenge = 0;
};

// A value the station reports; the eight options follow Option1 in their wire order (1..8).
enum class DWUWert { Schritt, Status, Reinigungszyklen, Zaehler, Fraeszeit, Pausenzeit, Startverzoegerung,
                     Hubtimeout, Option1 };
inline DWUWert DWUOptionWert(int option) { return DWUWert(int(DWUWert::Option1) + option - 1); }

// Values the station's replies fill (and the prompts of the timing and cycle settings write).
struct DWUGeraetewerte
{
    quint8 DWUSchritt = 0;                 // step of the station's state machine
    // Order: SpannenOffen (option 2), SpannenZu (3), HubUnten (1), HubOben (4), Drehkontrolle (5),
    // DAVStart (6), DAVZu (7), DAVOffen (8); DWUOptionIndex maps an option number to its slot.
    bool DWUOptionen[8] = {};
    int DWUReinigungszyklen = 0;           // cleaning cycles per start, 1 or 2
    quint8 DWUStatus = 0;                  // the home page's LED
    int DWUFraeszeit = 0;                  // ms
    int DWUPausenzeit = 0;                 // ms
    int DWUStartverzoegerung = 0;          // DAV start delay, ms
    int DWUHubtimeout = 0;                 // ms
    quint32 DWUZyklenGut = 0;
    quint32 DWUZyklenSchlecht = 0;
    // One bit per DWUWert the station reported on the current link (cleared at every connect and
    // disconnect): a value the fields hold from before is no reading, and the pages show none.
    quint32 DWUGemeldet = 0;

    bool DWUBekannt(DWUWert w) const { return (DWUGemeldet >> int(w)) & 1u; }
    void DWUMelden(DWUWert w) { DWUGemeldet |= 1u << int(w); }
    // Slot in DWUOptionen of option number 1..8; -1 for any other number.
    static int DWUOptionIndex(int option)
    {
        static const int slot[9] = {-1, 2, 0, 1, 3, 4, 5, 6, 7};
        return option >= 1 && option <= 8 ? slot[option] : -1;
    }
    bool DWUOption(int option) const
    {
        const int i = DWUOptionIndex(option);
        return i >= 0 && DWUOptionen[i];
    }
};

struct DWUDaten : DWUVerbindungsdaten, DWUGeraetewerte
{
};
