#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

#include "zav/link/ZAVBefehlstabelle.h"

class TZAVTeil;
struct ZAVAntwortErgebnis;

// Settings the user changes with a tile or a prompt (set points, CAN and network values, relay
// error mask, gas table flags, ...). A change is the record's and the page's value at once: it is
// taken as if the regulator had reported it, and its write is queued. A poll reply read before
// the write reached the regulator carries the old value: while a write of the setting is on its
// way, replies keep the record (and the page) at the value the user chose, so no step or toggle
// is lost; once the write has ended, the regulator's next reply rules.
// A value counts as known (TZAVTeil::ZAVWertBekannt) once the regulator has reported it on the
// current link; tiles that step or toggle it from its value wait for that.
namespace ZAVSchrittwerte {

// zeile is the reply the regulator gives for the new value ("outp 16", "gs 3 1"): the record
// and the page take it at once, and it is held until the write has ended. schreiben queues the
// write; it runs before the record takes the value. Without a link only schreiben runs.
void Setzen(TZAVTeil* f, const QString& zeile, const std::function<void()>& schreiben);

// Setzen with the line made of the keyword and its values ("3 1" for "gs 3 1").
void Setzen(TZAVTeil* f, ZAVWort wort, const QString& werte, const std::function<void()>& schreiben);

// Setzen for a whole-number setting: "wort wert", written by schreiben(wert).
void Schreiben(TZAVTeil* f, ZAVWort wort, qint32 wert, void (*schreiben)(int));

// After the parser: marks the value known, and a reply of a setting whose write is on its way
// is held at the user's value, in the record and in the page operations it asks for.
// beantwortet is the request the line answers (empty for a poll value or a late copy's answer):
// a write answered with another value than it wrote ends the hold, and the regulator's value
// stands.
void Halten(TZAVTeil* f, const QString& zeile, ZAVAntwortErgebnis& r, const QString& beantwortet);

} // namespace ZAVSchrittwerte
