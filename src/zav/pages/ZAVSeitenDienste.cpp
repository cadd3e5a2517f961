#include "zav/ZAVTeil.h"

#include "zav/pages/ZAV_Amortisationsrechner.h"

// Operations of the regulator pages that the shell's answers call.

bool TZAVTeil::ZAVAmortisationBerechnen()
{
    // Only while the payback page exists; its next build calculates anyway.
    if (!FrameZAVAmortisationsrechner)
        return false;
    FrameZAVAmortisationsrechner->Berechnen();
    return true;
}
