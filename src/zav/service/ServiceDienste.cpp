#include "app/Main.h"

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
