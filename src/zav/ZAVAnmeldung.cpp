#include "zav/Zav_funktionen.h"

#include "zav/ZAVTeil.h"

void ZAVAnmelden(int Stufe)
{
    if (TZAVTeil* f = ZAVTeil)
        f->ZAVAnmelden(Stufe);
}

void ZAVBenutzerlevelAnmelden(int Benutzerlevel)
{
    // Access level and user level share their numbers.
    if (Benutzerlevel >= 0 && Benutzerlevel <= 3)
        ZAVAnmelden(Benutzerlevel);
}
