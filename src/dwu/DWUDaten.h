#pragma once
// Values of the cleaning station held by the main form. The station's link and pages come with
// their own work; these are the fields the shell's prompts and answers already write.
struct DWUDaten
{
    bool DWUAbfragePause = false;
    int DWUVerbindung = 0;
    int DWUFraeszeit = 0;
    int DWUPausenzeit = 0;
    int DWUStartverzoegerung = 0;
    int DWUHubtimeout = 0;
    int DWUReinigungszyklen = 1;
};
