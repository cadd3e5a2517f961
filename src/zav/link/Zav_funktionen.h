#pragma once

// The regulator's command set: free functions, one per device request, each marks whether a reply
// is expected and hands its line to MainForm->ZAVBefehlSenden. So far the device login and the
// password query that the connect needs; the rest of the command set joins them with its own work.

// Login at access level 0..3 with "pw " + code (0 logs out); any other level sends nothing.
void ZAVAnmelden(int Stufe);
// Login at the access level of a user level 0..3; any other value sends nothing.
void ZAVBenutzerlevelAnmelden(int Benutzerlevel);
// "cspw": the device password of access level 1 (an error 1 reply gives the default 7302).
void ZAVGeraetepasswortLesen();

// Codes of the fixed access levels.
constexpr int ZAVZugangscodeAbmelden = 7777;
constexpr int ZAVZugangscodeService = 2759;
constexpr int ZAVZugangscodeHersteller = 6093;
