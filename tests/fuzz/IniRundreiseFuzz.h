#pragma once

#include <QByteArray>

#include "app/IniDatei.h"

// The settings reader's round trip: whatever a file holds, what the program writes after reading
// it must read back to the same content, so read -> write -> read -> write gives the same bytes
// twice. Returns false when the second write differs from the first.
inline bool IniRundreiseEinmal(const uint8_t* daten, size_t groesse)
{
    TIniDatei erste;
    erste.AusBytes(QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    const QByteArray geschrieben = erste.AlsBytes();
    TIniDatei zweite;
    zweite.AusBytes(geschrieben);
    return zweite.AlsBytes() == geschrieben && zweite.ReadSections() == erste.ReadSections();
}
