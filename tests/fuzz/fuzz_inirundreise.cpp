/*
 * libFuzzer entry that passes each input to IniRundreiseEinmal; a false result prints the
 * stability message and aborts, so the fuzzer keeps that input.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz/IniRundreiseFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    if (!IniRundreiseEinmal(daten, groesse)) {
        std::fprintf(stderr, "settings file not stable after read -> write -> read -> write\n");
        std::abort();
    }
    return 0;
}
