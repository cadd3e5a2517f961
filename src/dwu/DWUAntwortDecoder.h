#pragma once

#include <QByteArray>

#include "dwu/DWUDaten.h"

// What a reply changed, so the link can refresh the pages that show it. No widgets here.
struct DWUAuswertung
{
    enum Art { Keine, Option, Zeiten, Zaehler, Schritt };
    Art art = Keine;
    int option = 0;              // "RINI": the option number received (also outside 1..8)
    bool optionWert = false;     // "RINI": the value as received
    int anzeigeMaximum = 23;     // "RARZ", "STATUS", "STAMA": gauge range of the step
    int anzeigeOffset = 0;
    bool startMeldung = false;   // "STAMA": the Start tile is to be set
    bool startFrei = false;      // ... free when the step is 0 or 99 and more
};

// Reads one reply frame (start byte to checksum, checksum already checked) into the values.
// A reply shorter than its tag's layout changes nothing: its fields were never received.
DWUAuswertung DWUAntwortDekodieren(const QByteArray& rahmen, DWUGeraetewerte& werte);

// Whether a reply frame (start byte to checksum) ends the open request of this payload, as far as
// the frame tells. A read ends only on its own complete reply (RINI with its option). A write or
// an action ends on its echo, on a frame that is no read reply and no other request's echo (an
// empty frame, the identification), or on the read reply of its own setting carrying the value
// written; never on another setting's reply nor on a late reply with the old value. VER ends on
// anything but a read reply.
bool DWUAntwortBeendet(const QByteArray& anfrageNutzdaten, const QByteArray& rahmen);
