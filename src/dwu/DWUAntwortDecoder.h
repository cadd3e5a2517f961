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
// request's answer ends it. A STAMA while a Start or DAVSt still owes its answer and a STAMA is
// open answers both: either way it is the station's present state, and the read is not sent again.
Anfragesteuerung::Zuordnung DWUAntwortZuordnen(Anfragesteuerung& anfragen, const QByteArray& rahmen);

// Which setting a write sets (INI k, ARZ, FRZ, PAZ, DSP, HBP), by its payload; false for any other.
bool DWUGeschriebenerWert(const QByteArray& anfrageNutzdaten, DWUWert* wert);
// Which setting a read reply frame (start byte to checksum) reports with its complete layout;
// false for a reply without values or of no setting.
bool DWUGemeldeterWert(const QByteArray& rahmen, DWUWert* wert);

// What the station showed right before an action that moves it (Start, DAVSt) was written.
struct DWUVorAktion
{
    bool schrittBekannt = false;
    quint8 schritt = 0;
    bool zaehlerBekannt = false;
    quint32 gut = 0;
    quint32 schlecht = 0;
    bool statusBekannt = false;
    quint8 status = 0;
    bool statusNachSchritt = false; // the status was read after the last step read
};

// What the status read after such an action brought itself: a reply without values brings nothing.
struct DWUNachAktion
{
    bool schrittGelesen = false;
    quint8 schritt = 0;
    bool zaehlerGelesen = false;
    quint32 gut = 0;
    quint32 schlecht = 0;
};

// Unbekannt: the read lacked the values it needs and is worth asking again; NichtErkennbar: the
// read is complete, but nothing the station reports can tell.
enum class DWUAktionUrteil { Ausgefuehrt, NichtAusgefuehrt, Unbekannt, NichtErkennbar };

// Whether the station carried out an action whose answer did not come in time, by what it showed
// before and what its status read brought; counters count only where both are this link's own
// reads. At a fault (99 and up, or the fault's status read after the last step read: the fault
// came after that step) a step still at 99 or above with neither counter grown means not
// carried out, whatever echo came; any other step, the fault was left. From idle Start runs a
// cleaning cycle (steps 1..23, or a good cycle more once it has finished) and DAVSt the wire
// cutter (50..56); either may run into a fault before the read (99 and up, or a bad cycle more).
// The cutter leaves no count and may be over before the read, so it alone may rest on its late
// echo (quittiert), and without one a station back at 0 tells nothing. A read without the values
// it needs decides nothing.
DWUAktionUrteil DWUAktionBeurteilen(bool drahtSchneiden, const DWUVorAktion& vorher, const DWUNachAktion& nachher,
                                    bool quittiert);

// An action written once (Start, DAVSt) from its queueing until its outcome is known. The Start
// and DAV tiles stay greyed meanwhile.
struct DWUAktionPruefung
{
    enum class Phase { Keine, Gesendet, Lesen };
    Phase phase = Phase::Keine;
    quint64 nummer = 0;          // tells the callbacks of one action from those of a later one
    bool drahtSchneiden = false;
    QByteArray tag;
    DWUVorAktion vorher;
    DWUNachAktion nachher;
    bool quittiert = false;      // its late echo or empty acknowledgement came

    bool aktiv() const { return phase != Phase::Keine; }
    void beginnen(const QByteArray& aktion)
    {
        const quint64 n = nummer + 1;
        *this = DWUAktionPruefung();
        nummer = n;
        phase = Phase::Gesendet;
        tag = aktion;
        drahtSchneiden = aktion == "DAVSt";
    }
    // The status read goes out (again): only what it brings counts.
    void lesenBeginnt()
    {
        phase = Phase::Lesen;
        nachher = DWUNachAktion();
    }
    void beenden() { phase = Phase::Keine; }
    // One reply frame after its evaluation into werte. zuordnung: whose answer it is; offen: the
    // payload of the request that was open when it came.
    void antwort(const QByteArray& rahmen, Anfragesteuerung::Zuordnung zuordnung, const QByteArray& offen,
                 const DWUAuswertung& a, const DWUGeraetewerte& werte);
    DWUAktionUrteil urteil() const { return DWUAktionBeurteilen(drahtSchneiden, vorher, nachher, quittiert); }
};
