#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

#include "zav/link/ZAVBefehlstabelle.h"
#include "zav/link/ZAVRegler.h"

// Settings the user changes with a tile or a prompt (set points, CAN and network values, relay
// error mask, gas table flags, ...): the regulator takes the new value as if it had reported it,
// queues the write and holds the value against poll replies until the write has ended
// (ZAVRegler::ZAVWertSetzen). Tiles that step or toggle a value wait until it is known
// (ZAVRegler::ZAVWertBekannt).
namespace ZAVSchrittwerte {

inline void Setzen(ZAVRegler* f, const QString& zeile, const std::function<void()>& schreiben)
{
    f->ZAVWertSetzen(zeile, schreiben);
}

// Setzen with the line made of the keyword and its values ("3 1" for "gs 3 1").
inline void Setzen(ZAVRegler* f, ZAVWort wort, const QString& werte, const std::function<void()>& schreiben)
{
    f->ZAVWertSetzen(QLatin1String(ZAVBefehlZeile(wort).text) + QLatin1Char(' ') + werte, schreiben);
}

// Setzen for a whole-number setting: "wort wert", written by schreiben(wert).
inline void Schreiben(ZAVRegler* f, ZAVWort wort, qint32 wert, void (*schreiben)(int))
{
    Setzen(f, wort, QString::number(wert), [schreiben, wert] { schreiben(int(wert)); });
}

} // namespace ZAVSchrittwerte
