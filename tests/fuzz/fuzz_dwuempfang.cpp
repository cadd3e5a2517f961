/*
 * libFuzzer entry that runs each input once through DWUFuzzEinmal, printing a message and aborting
 * when it returns false.
 */
#include <cstdio>
#include <cstdlib>

#include "dwu/DWUEmpfangFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    if (!DWUFuzzEinmal(daten, groesse)) {
        std::fprintf(stderr, "receive assembler broke a frame rule\n");
        std::abort();
    }
    return 0;
}
