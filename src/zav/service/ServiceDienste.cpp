#include "app/Main.h"
#include "zav/service/ZAV_Update.h"

// Operations of the calibration and firmware-update pages that the shell's answers call. The pages
// come with the service-function work, which fills these in; until then there is no page, nothing
// is started and false says so.

bool TMainForm::ZAVKalibrierungStarten()
{
    // Completed with the calibration page: starts the calibration when none runs.
    return false;
}

bool TMainForm::ZAVKalibrierprotokollErstellen()
{
    // Completed with the calibration page: writes the protocol, then asks question 15.
    return false;
}

bool TMainForm::ZAVKalibrierprotokollOeffnen()
{
    // Completed with the calibration page: opens the protocol file when it exists.
    return false;
}

bool TMainForm::ZAVJustageStarten()
{
    // Completed with the calibration page: starts the adjustment when none runs.
    return false;
}

bool TMainForm::ZAVUpdateSeiteVorhanden()
{
    return !FrameZAVUpdate.isNull();
}

bool TMainForm::ZAVUpdateFirmwaredateiWaehlen()
{
    return FrameZAVUpdate && FrameZAVUpdate->FirmwaredateiWaehlen();
}

bool TMainForm::ZAVUpdateStartFreigeben(bool frei)
{
    if (!FrameZAVUpdate)
        return false;
    FrameZAVUpdate->StartFreigeben(frei);
    return true;
}

bool TMainForm::ZAVUpdatePorttestStarten()
{
    if (!FrameZAVUpdate)
        return false;
    FrameZAVUpdate->PorttestStarten();
    return true;
}
