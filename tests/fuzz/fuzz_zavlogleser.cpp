/*
 * libFuzzer entry for the log reader: any non-empty text from ZAVLogLeserFuzzEingabe is printed to
 * stderr and the run aborts.
 */
#include <cstdio>
#include <cstdlib>

#include "ZAVLogLeserFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QString fehler = ZAVLogLeserFuzzEingabe(daten, groesse);
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        std::abort();
    }
    return 0;
}
