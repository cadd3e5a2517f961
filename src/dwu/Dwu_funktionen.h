#pragma once

#include <QtGlobal>

// The cleaning station's request set: one function per request, on the station made last
// (DWUStationAktiv). Each marks that a reply is expected and queues the request on the link's
// engine; it returns at once, and the reply is evaluated (values stored and shown) when it comes.
// What must wait for it is queued behind it (DWUAnfragen->schritt). The result says whether it
// was queued: false while the link is down (nothing is written then).
bool DWUZaehlerLesen();                        // "CNT"
bool DWUVersionLesen();                        // "VER"
bool DWUOptionLesen(int option);               // "RINI" k
bool DWUOptionSchreiben(int option, int wert); // "INI" k v
bool DWUReinigungszyklenLesen();               // "RARZ"
bool DWUReinigungszyklenSchreiben(int anzahl); // "ARZ" n
bool DWUZyklusStarten();                       // "Start"
bool DWUDrahtSchneiden();                      // "DAVSt"
bool DWUStatusLesen();                         // "STATUS"
bool DWUSchrittLesen();                        // "STAMA"
bool DWUFraeszeitLesen();                      // "RFRZ"
bool DWUPausenzeitLesen();                     // "RPAZ"
bool DWUStartverzoegerungLesen();              // "RDSP"
bool DWUFraeszeitSchreiben(int ms);            // "FRZ" hi lo
bool DWUPausenzeitSchreiben(int ms);           // "PAZ" hi lo
bool DWUStartverzoegerungSchreiben(int ms);    // "DSP" hi lo
bool DWUHubtimeoutSchreiben(int ms);           // "HBP" hi lo
bool DWUWartungSetzen(int an);                 // "MAINT" b
// "OUT" k b for output 1..6, and one function per output: 1 Spannen, 2 Hub, 3 Ready, 4 Motor, 5 DAV, 6 Fehler.
bool DWUAusgangSetzen(int ausgang, int an);
bool DWUAusgangSpannenSetzen(int an);
bool DWUAusgangHubSetzen(int an);
bool DWUAusgangReadySetzen(int an);
bool DWUAusgangMotorSetzen(int an);
bool DWUAusgangDAVSetzen(int an);
bool DWUAusgangFehlerSetzen(int an);
