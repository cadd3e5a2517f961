#pragma once

#include <QByteArray>

#include "dwu/DWUDaten.h"
#include "link/Anfragesteuerung.h"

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

// Reads one reply frame (start byte to checksum, checksum already checked) into the values and
// marks what it reported. A reply shorter than its tag's layout changes nothing: its fields were
// never received.
DWUAuswertung DWUAntwortDekodieren(const QByteArray& rahmen, DWUGeraetewerte& werte);

// Whether a reply frame (start byte to checksum) names the request of this payload, as far as the
// frame tells; offen: the request is the open one, else an earlier copy still owed an answer.
// A read is named by its tag, however few values follow (RINI: not by another option number).
// An open action (Start, DAVSt, MAINT, OUT) by any frame: the station has answered it, and an
// action that moves the machine is never sent twice. An open write by its echo, by a frame that is
// no read reply and no other request's echo (an empty frame, the identification), or by the read
// reply of its own setting carrying the value written; never by another setting's reply nor by
// one with the old value. An open VER by anything but a read reply. An owed copy of a write or an
// action by fewer forms: its echo, an empty frame or the setting's read-back (Start and DAVSt:
// STAMA of any step); an owed VER by the identification.
bool DWUAntwortBeendet(const QByteArray& anfrageNutzdaten, const QByteArray& rahmen, bool offen);

// Which written copy the reply answers, by the engine's accounting and the rule above; the open
// request's answer ends it.
Anfragesteuerung::Zuordnung DWUAntwortZuordnen(Anfragesteuerung& anfragen, const QByteArray& rahmen);

// What the station showed right before an action that moves it (Start, DAVSt) was written.
struct DWUVorAktion
{
    bool schrittBekannt = false;
    quint8 schritt = 0;
    bool zaehlerBekannt = false;
    quint32 gut = 0;
};

// Whether the station carried out such an action whose answer did not come in time, by what it
// showed before and the step (and the good-cycle counter, where both are known) read after it:
// at a fault (99 and up) either acknowledges it (step 0); otherwise Start runs a cleaning cycle
// (steps 1..23, or a good cycle more once it has finished) and DAVSt the wire cutter (50..56).
bool DWUAktionAusgefuehrt(bool drahtSchneiden, const DWUVorAktion& vorher, quint8 schrittNachher,
                          bool zaehlerNachher, quint32 gutNachher);

// An action written once (Start, DAVSt) from its write until its outcome is judged. A reply that
// comes meanwhile can show the action taken before the status read does: its late echo or empty
// acknowledgement, or a step or count of its own sequence. The wire cutter leaves no count, and
// its sequence may be over before the status read is answered.
struct DWUAktionPruefung
{
    bool aktiv = false;
    bool drahtSchneiden = false;
    QByteArray tag;
    DWUVorAktion vorher;
    bool gesehen = false;

    void beginnen(const QByteArray& aktion, const DWUVorAktion& davor)
    {
        *this = DWUAktionPruefung();
        aktiv = true;
        tag = aktion;
        drahtSchneiden = aktion == "DAVSt";
        vorher = davor;
    }
    // One reply frame after its evaluation into werte; spaet: it is an owed copy's late answer.
    void antwort(const QByteArray& rahmen, bool spaet, const DWUAuswertung& a, const DWUGeraetewerte& werte);
    // Whether it was carried out, by what was seen and the step its status read brought (and the
    // good-cycle counter where known); ends it.
    bool urteilen(quint8 schrittNachher, bool zaehlerNachher, quint32 gutNachher);
};
