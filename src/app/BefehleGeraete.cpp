#include "app/Main.h"

// Range handlers of the device pages. Each family's work fills its handler; until then the codes
// of these ranges only start the command lock, as codes without a case do.
void TMainForm::BefehlDWU(int code)
{
    if (code < 222 || code > 247)
        return;
}
