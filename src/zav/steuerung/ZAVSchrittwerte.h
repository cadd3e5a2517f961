#pragma once

#include <QString>
#include <QtGlobal>

class TZAVTeil;
struct ZAVAntwortErgebnis;

// Settings the user steps with the + and - tiles (base flow, valve frequency, flow offset,
// pressure-mode gas flow). A tap takes the new value into the record at once and queues its
// write; the next tap counts from the record. A poll reply read before the write reached the
// regulator carries the old value: while a write of the setting is on its way, replies keep the
// record (and the page) at the value the user chose, so no step is lost.
namespace ZAVSchrittwerte {

// Takes neu into feld (the record's field of the setting wort: "fmax", "fv", "foffs", "fpr") and
// queues its write with schreiben; the value counts as on its way until that write has ended.
void Schreiben(TZAVTeil* f, const char* wort, qint32& feld, qint32 neu, void (*schreiben)(int));

// After the parser: a reply of a setting whose write is on its way is held at the user's value,
// in the record and in the page operations it asks for.
void Halten(TZAVTeil* f, const QString& zeile, ZAVAntwortErgebnis& r);

} // namespace ZAVSchrittwerte
