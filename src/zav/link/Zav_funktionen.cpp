#include "zav/link/Zav_funktionen.h"

#include "app/Main.h"

void ZAVAnmelden(int Stufe)
{
    TMainForm* f = MainForm;
    if (!f)
        return;
    int code = 0;
    switch (Stufe) {
    case 0: code = ZAVZugangscodeAbmelden; break;
    case 1: code = f->ZAVGeraetepasswort; break;
    case 2: code = ZAVZugangscodeService; break;
    case 3: code = ZAVZugangscodeHersteller; break;
    default: return;
    }
    f->ZAVAntwortErwartet = true;
    f->ZAVBefehlSenden(QStringLiteral("pw ") + QString::number(code), false);
}

void ZAVBenutzerlevelAnmelden(int Benutzerlevel)
{
    if (Benutzerlevel >= 0 && Benutzerlevel <= 3)
        ZAVAnmelden(Benutzerlevel);
}

void ZAVGeraetepasswortLesen()
{
    TMainForm* f = MainForm;
    if (!f)
        return;
    f->ZAVAntwortErwartet = true;
    f->ZAVBefehlSenden(QStringLiteral("cspw"), false);
}
