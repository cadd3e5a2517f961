#include "app/Main.h"

// Operations of the regulator pages that the shell's answers call. The pages come with their own
// work, which fills these in; until then there is no page to act on and nothing is claimed.

bool TMainForm::ZAVAmortisationBerechnen()
{
    // Completed with the payback page: recalculates and shows its results.
    return false;
}
