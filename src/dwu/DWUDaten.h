#pragma once

#include <QtGlobal>

#include "dwu/DWUProtokoll.h"

// The cleaning station's record (DWUStation): link state, the last request and the station's
// values. Everything starts at zero; nothing but the port number (Programmeinstellungen) is saved.
struct DWUVerbindungsdaten
{
    int DWUVerbindung = 0;                 // 0 not connected, 1 connected; written only by the station's link
    bool DWUAntwortErwartet = false;       // set by a request builder: the next frame opens a transaction
    quint8 DWULetzteAnfrage[DWUProtokoll::MaxNutzdaten] = {}; // payload of the last request queued expecting a reply
    quint8 DWULetzteAnfrageLaenge = 0;
};

// The status byte of a station in a fault (the red lamp). The other values only light the lamp.
constexpr quint8 DWUStatusStoerung = 3;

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
    // One bit per DWUWert a reply reported into the record; the station keys them to its link
    // (DWUStation::DWUBekannt): a value the fields hold from an earlier link is no reading.
    quint32 DWUGemeldet = 0;
    // The status was reported after the step: a fault the status shows may be newer than the
    // step the record holds.
    bool DWUStatusNachSchritt = false;

    void DWUMelden(DWUWert w)
    {
        DWUGemeldet |= 1u << int(w);
        if (w == DWUWert::Status || w == DWUWert::Schritt)
            DWUStatusNachSchritt = w == DWUWert::Status;
    }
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
