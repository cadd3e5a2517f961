#include "zav/ZAVTeil.h"
#include "zav/service/ZAV_Update.h"

// Operations of the firmware-update page that the shell's answers call. The page comes with the
// service-function work, which fills these in; until then there is no page, nothing is started and
// false says so. The calibration page's operations live in ZAV_Kalibrierung.cpp.

bool TZAVTeil::ZAVUpdateSeiteVorhanden()
{
    return !FrameZAVUpdate.isNull();
}

TZAVTeil::Dateiwahl TZAVTeil::ZAVUpdateFirmwaredateiWaehlen()
{
    return FrameZAVUpdate ? FrameZAVUpdate->FirmwaredateiWaehlen() : Dateiwahl::Abgebrochen;
}

bool TZAVTeil::ZAVUpdateStartFreigeben(bool frei)
{
    if (!FrameZAVUpdate)
        return false;
    FrameZAVUpdate->StartFreigeben(frei);
    return true;
}

bool TZAVTeil::ZAVUpdatePorttestStarten()
{
    if (!FrameZAVUpdate)
        return false;
    FrameZAVUpdate->PorttestStarten();
    return true;
}
