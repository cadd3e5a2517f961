#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "dwu/DWUAntwortDecoder.h"
#include "dwu/DWUProtokoll.h"

// One fuzz input through the receive assembler and the reply decoder, checking what must hold
// for any bytes: the assembler's positions stay inside its buffer, and every frame it hands on
// has a possible length and a correct checksum. Returns false on a broken rule; a crash or an
// out-of-bounds access is caught by the sanitizers. Shaped for a libFuzzer entry point too.
inline bool DWUFuzzEinmal(const uint8_t* daten, size_t groesse, int* rahmenGefunden = nullptr)
{
    DWUEmpfaenger e;
    DWUGeraetewerte w;
    int gefunden = 0;
    for (size_t i = 0; i < groesse; ++i) {
        QList<QByteArray> fertig;
        e.ByteEmpfangen(daten[i], &fertig);
        if (e.DWUEmpfangsIndex < 0 || e.DWUEmpfangsIndex >= DWUProtokoll::EmpfangspufferGroesse
            || e.DWUEmpfangsEnde < 0 || e.DWUEmpfangsEnde >= DWUProtokoll::EmpfangspufferGroesse)
            return false;
        for (const QByteArray& r : fertig) {
            if (r.size() < 3 || r.size() > DWUProtokoll::EmpfangspufferGroesse)
                return false;
            if (quint8(r.at(0)) != DWUProtokoll::StartAntwort || quint8(r.at(1)) + 2 != r.size())
                return false;
            unsigned summe = 0;
            for (char c : r)
                summe += quint8(c);
            if (summe % 256 != 0)
                return false;
            DWUAntwortDekodieren(r, w);
            ++gefunden;
        }
    }
    if (rahmenGefunden)
        *rahmenGefunden = gefunden;
    return true;
}
