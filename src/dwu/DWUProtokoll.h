#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The cleaning station's binary frames: start byte, length byte L = payload + 1, payload, checksum.
// The checksum makes the sum of all bytes of a frame 0 modulo 256. Requests start with '<' (0x3C),
// replies with '>' (0x3E). No widgets here, so every rule is testable on its own.
namespace DWUProtokoll {

constexpr quint8 StartAnfrage = 0x3C;
constexpr quint8 StartAntwort = 0x3E;
constexpr int MaxRahmen = 50;                // send buffer
constexpr int MaxNutzdaten = MaxRahmen - 3;  // 47 bytes of request payload
constexpr int MaxTextzeichen = 50;           // text conversion buffer
constexpr int EmpfangspufferGroesse = 35;    // a reply frame with L up to 33
constexpr int MaxAntwortLaenge = EmpfangspufferGroesse - 2; // largest L a reply may carry

// Two's complement of the byte sum modulo 256.
quint8 Pruefsumme(const quint8* daten, int anzahl);

// A request frame for the payload; empty when the payload is empty or longer than MaxNutzdaten.
QByteArray AnfrageBauen(const quint8* nutzdaten, int anzahl);
QByteArray AnfrageBauen(const QByteArray& nutzdaten);

// A reply frame for the payload (the station's side; the simulator has its own). Empty when the
// payload does not fit the receive buffer.
QByteArray AntwortBauen(const QByteArray& nutzdaten);

// A text request as payload: the low 8 bits of each character. False (and nothing written) for
// an empty text or more than MaxTextzeichen characters.
bool TextNachNutzdaten(const QString& text, QByteArray* nutzdaten);

} // namespace DWUProtokoll

// Receive assembler for reply frames, fed one byte at a time. A frame whose length byte cannot be
// right (0, or longer than the receive buffer) or whose checksum is wrong is dropped, and the
// assembler looks for the next start byte from the byte after the dropped start byte on, so a
// start byte hidden in noise or in a broken frame cannot hide the good frame behind it.
class DWUEmpfaenger
{
public:
    // Feeds one byte; every frame completed with a correct checksum is appended to fertig
    // (start byte to checksum). Constant work per byte, amortised; nothing grows without bound.
    void ByteEmpfangen(quint8 b, QList<QByteArray>* fertig);
    QList<QByteArray> Hinzufuegen(const QByteArray& bytes);
    void Zuruecksetzen();

    // Fields as the main form's receive state: buffer, next position (0 = no frame open) and the
    // position of the checksum (0 while no length has been read).
    quint8 DWUEmpfangspuffer[DWUProtokoll::EmpfangspufferGroesse] = {};
    int DWUEmpfangsIndex = 0;
    int DWUEmpfangsEnde = 0;
    quint32 Verworfen = 0; // frames dropped (bad length or checksum), for tests

private:
    void Schritt(quint8 b, QList<QByteArray>* fertig, QByteArray* nochmal);
};
