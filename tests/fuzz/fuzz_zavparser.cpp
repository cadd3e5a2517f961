/*
 * libFuzzer entry for the reply parser: any non-empty text from ZAVParserFuzzEingabe is printed to
 * stderr and the run aborts.
 */
#include <cstdio>
#include <cstdlib>

#include "ZAVParserFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QString fehler = ZAVParserFuzzEingabe(daten, groesse);
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        std::abort();
    }
    return 0;
}
