#pragma once

#include <QString>

#include <functional>

#include "zav/link/ZAVRegler.h"

// The regulator's command set: free functions, one per device request. Each marks whether a reply
// is expected, queues its line with ZAVReglerAktiv->ZAVBefehlSenden and returns at once. Nothing is
// returned: the reply lands in the regulator's record, and a caller that needs it reads the field
// in a step queued after the request (ZAVReglerAktiv->ZAVDanach).
//
// Queries only ask. Setters (the functions that write a setting) mark ZAVAenderungenOffen after
// their request, whatever became of it; the home page's poll stores open changes with "ky".
// A refused argument (gas slot outside 0..9, unknown language or baud-rate index, address that is
// not four dotted parts, a text with a line break) sends nothing and changes nothing.
// Gated functions first ask the firmware version ("v") and send nothing more below their version.

// ---- device login ----
// The codes come from the settings (ZAVZugangscode...) and ZAVGeraetepasswort; they go to the
// regulator and nowhere else.

// Login at access level 0..3 with "pw " + code (0 logs out); any other level sends nothing.
void ZAVAnmelden(int Stufe);
// Login at the access level of a user level 0..3; any other value sends nothing.
void ZAVBenutzerlevelAnmelden(int Benutzerlevel);

// ---- link, status, identity and measured values ----
void ZAVEinschaltzustandLesen();           // "on"
// true: "on 1". false: "on 0" without reply, then a 4 s pause while the "Bitte warten" notice
// stands: what is asked meanwhile is held in the queue and goes out after it.
void ZAVEinAusSchalten(bool ein);
void ZAVRegelungsartLesen();               // "bm"
void ZAVStatusLesen();                     // "sys"
void ZAVVersorgungsspannungLesen();        // "iv 0"
void ZAVStromLesen();                      // "iv 1"
void ZAVEingangsdruckLesen();              // "iv 2"
void ZAVAusgangsdruckLesen();              // "iv 3"
void ZAVDurchflussLesen();                 // "iv 4"
void ZAVMedientemperaturLesen();           // "iv 5"
void ZAVIstflussLesen();                   // "ii 1"
void ZAVVarianteLesen();                   // "variante"
void ZAVFirmwareLesen();                   // "v"
void ZAVSeriennummerLesen();               // "ksn"
void ZAVGeraeteseriennummerLesen();        // "gsn"
void ZAVJustagedatumLesen();               // "kdt"
void ZAVNeustarten();                      // "reset" without reply; the next disconnect skips the log-out
// "ky" under the notice "Bitte warten" / "Parameter werden gespeichert"; with melden the reply
// "ky done" replaces it by the success notice, otherwise the caller hides or replaces it.
void ZAVParameterSpeichern(bool melden);

// ---- gas table (slots 0..9) ----
void ZAVGasartLesen();                     // "ga"
void ZAVGasartSetzen();                    // "ga " + ZAVAktiveGasart (nothing while it is unknown)
void ZAVGasnameLesen(int slot);            // "gn " + slot
void ZAVAlleGasnamenLesen();               // slots 0..9 in turn
void ZAVGasnameSchreiben(int slot, const QString& name);
void ZAVGasfaktorLesen(int slot);          // "gf " + slot
void ZAVAlleGasfaktorenLesen();
void ZAVGasfaktorSchreiben(int slot, int faktor); // thousandths
void ZAVGasSichtbarLesen(int slot);        // "gs " + slot
void ZAVAlleGasSichtbarLesen();
void ZAVGasSichtbarSchreiben(int slot, bool sichtbar);
void ZAVGasAenderbarLesen(int slot);       // "gb " + slot
void ZAVAlleGasAenderbarLesen();
void ZAVGasAenderbarSchreiben(int slot, bool aenderbar);

// ---- set points and device settings (values are the callers' to limit) ----
void ZAVBasisflussLesen();                 // "fmax"
void ZAVBasisflussSchreiben(int wert);     // l/min
void ZAVFlussOffsetLesen();                // "foffs"
void ZAVFlussOffsetSchreiben(int wert);    // l/min
void ZAVVentilfrequenzLesen();             // "fv"
void ZAVVentilfrequenzSchreiben(int wert); // Hz
void ZAVAusgangsstaudruckLesen();          // "outp"
// "outp " + bar x 10 rounded half to even in extended precision (0.35 bar -> 3); a value that is not
// finite or does not fit sends nothing.
void ZAVAusgangsstaudruckSchreiben(double bar);
void ZAVGasflussDRLesen();                 // "fpr" from firmware 1.5.0
void ZAVGasflussDRSchreiben(int wert);     // from 1.5.0, at the service access level
void ZAVGeraetespracheLesen();             // "lang"
// Program-language index: 1 Deutsch -> "lang 1", 2 Englisch -> "lang 0", 5 Spanisch -> "lang 2".
void ZAVGeraetespracheSchreiben(int sprache);
void ZAVBeleuchtungLesen();                // "bl" from firmware 1.3.0
void ZAVBeleuchtungSchreiben(bool an);     // from 1.3.0; no open change
void ZAVBeleuchtungUmschalten();           // from 1.3.0: the negation of ZAVBeleuchtung
void ZAVGeraetepasswortLesen();            // "cspw" (an error 1 reply gives the default)
void ZAVGeraetepasswortSchreiben(int wert);

// ---- operating counters and error memory ----
// "bsz " + nummer for the counters 0..6; another number sends nothing.
void ZAVBetriebszaehlerLesen(int nummer);
// Code and age of the ten entries: "bsz 10", "bsz 20", "bsz 11", "bsz 21", ... "bsz 19", "bsz 29".
void ZAVFehlerspeicherLesen();
void ZAVBetriebszaehlerLoeschen();         // "cbsz"
void ZAVBetriebszaehlerSichern();          // "wbsz" with the success notice on "ky"/"kx done"

// ---- network and CAN settings ----
void ZAVGeraetIPLesen();                   // "ip"
// "ip" and the four dotted parts separated by blanks, exactly as they stand; nothing unless the text
// has exactly four parts.
void ZAVGeraetIPSchreiben(const QString& adresse);
void ZAVSubnetzmaskeLesen();               // "nmask"
void ZAVSubnetzmaskeSchreiben(const QString& maske);
void ZAVGatewayLesen();                    // "gateway"
void ZAVGatewaySchreiben(const QString& adresse);
void ZAVDhcpLesen();                       // "dhcpip"
void ZAVDhcpSchreiben(bool an);
void ZAVCANNodeIDLesen();                  // "copid"
void ZAVCANNodeIDSchreiben(int wert);
void ZAVCANBaudrateLesen();                // "copbd"
void ZAVCANBaudrateSchreiben(int index);   // 0..4 only

// ---- relay box ----
void ZAVRelaisFehlermaskeLesen();          // "rmerr"
void ZAVRelaisFehlermaskeSchreiben();      // "rmerr " + the bit sum of ZAVRelaisFehlermaske
void ZAVRelaisFehlermaskeWertSchreiben(int wert);
void ZAVRelaisFreigeben(bool frei);        // from 1.4.0: "rlyoff 0" (released) or "rlyoff 1"
void ZAVRelaisModusLesen();                // "nrly" from 1.7.0
void ZAVRelaisModusSchreiben(bool beiOK);  // from 1.7.0, at the service access level
void ZAVRelaisModusUmschalten();           // from 1.7.0: the negation of ZAVRelaisModus

// ---- adjustment and calibration ----
void ZAVAutoJustageStarten();              // "akalib 0 1"
void ZAVAutoJustageBeenden();              // "akalib 0"
void ZAVSchnellJustageStarten();           // "fkalib 0 1"
void ZAVSchnellJustageBeenden();           // "fkalib 0"
void ZAVKalibriersollwertSetzen(int wert); // "sf 0 " + hundredths of l/min
// From 1.3.0: "kdt " + today's date as yyyymmdd, then "kx" (stores without the success notice).
void ZAVJustagedatumSchreiben();

// ---- texts ----
// A flag as the regulator writes it: "1" or "0".
QString ZAVFlagText(bool wert);
// Text of an error-memory code 1..12 in the current program language; empty for any other code.
QString ZAVFehlertext(int code);

// ---- firmware version check (ZAVVersionKleiner: ZAVRegler.h) ----
// Asks the regulator for its version ("v") on every call and, once the reply is in, tells weiter
// whether it runs at least Hauptversion.Nebenversion.Revision. Without a link the last reported
// version is used; a version text that is not "letter.x.y.z" gives false.
void ZAVFirmwareMindestens(int Hauptversion, int Nebenversion, int Revision, std::function<void(bool)> weiter);
// The same answer for the version last reported, without asking (the page switcher asked it
// before the page was built).
bool ZAVFirmwareStand(int Hauptversion, int Nebenversion, int Revision);
// "fpr" when the version last received allows it; asks no version.
void ZAVGasflussDRNachVersionLesen();
