#include "app/Main.h"

// Operations of the firmware-update page that the shell's answers call. The page comes with the
// service-function work, which fills these in; until then there is no page, nothing is started and
// false says so. The calibration page's operations live in ZAV_Kalibrierung.cpp.

bool TMainForm::ZAVUpdateSeiteVorhanden()
{
    // Completed with the firmware-update page: true while it exists.
    return false;
}

bool TMainForm::ZAVUpdateFirmwaredateiWaehlen()
{
    // Completed with the firmware-update page: its file dialog; true only for a firmware file of
    // the connected variant.
    return false;
}

bool TMainForm::ZAVUpdateStartFreigeben(bool frei)
{
    // Completed with the firmware-update page: enables or disables its Start tile.
    Q_UNUSED(frei);
    return false;
}

bool TMainForm::ZAVUpdatePorttestStarten()
{
    // Completed with the firmware-update page: runs the flash tool's port test, then the update.
    return false;
}
