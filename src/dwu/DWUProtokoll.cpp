/*
 * Builds and checks the station's frames and reassembles replies from the byte stream. The
 * checksum makes a frame's bytes sum to 0 modulo 256, and the builders wrap a payload in start
 * byte, length byte and checksum. On the receive side every byte passes through Schritt, which
 * waits for a start byte, then a length byte, then the body. ByteEmpfangen feeds the bytes of a
 * dropped frame back through Schritt, so a start byte among them can still open a frame.
 */
#include "dwu/DWUProtokoll.h"

namespace DWUProtokoll {

quint8 Pruefsumme(const quint8* daten, int anzahl)
{
    quint32 summe = 0;
    for (int i = 0; i < anzahl; ++i)
        summe += daten[i];
    // Example: bytes 0x3C, 0x02, 0x41 sum to 0x7F, so 256 - 0x7F gives 0x81, and the frame then
    // totals 0x100, which is 0 modulo 256; a low byte of 0 gives 256, which the mask turns back
    // into 0.
    return quint8((256 - (summe & 0xFF)) & 0xFF);
}

QByteArray AnfrageBauen(const quint8* nutzdaten, int anzahl)
{
    if (!nutzdaten || anzahl < 1 || anzahl > MaxNutzdaten)
        return {};
    QByteArray rahmen(anzahl + 3, '\0');
    auto* r = reinterpret_cast<quint8*>(rahmen.data());
    r[0] = StartAnfrage;
    // The length byte counts the payload plus the checksum, so a one-byte payload gives L = 2 and
    // a four-byte frame.
    r[1] = quint8(anzahl + 1);
    for (int i = 0; i < anzahl; ++i)
        r[2 + i] = nutzdaten[i];
    r[anzahl + 2] = Pruefsumme(r, anzahl + 2);
    return rahmen;
}

QByteArray AnfrageBauen(const QByteArray& nutzdaten)
{
    return AnfrageBauen(reinterpret_cast<const quint8*>(nutzdaten.constData()), int(nutzdaten.size()));
}

QByteArray AntwortBauen(const QByteArray& nutzdaten)
{
    const int n = int(nutzdaten.size());
    // L = n + 1 may be at most MaxAntwortLaenge (33), so payloads of 0 to 32 bytes fit the
    // receiver's 35-byte buffer.
    if (n + 1 > MaxAntwortLaenge)
        return {};
    QByteArray rahmen;
    rahmen.append(char(StartAntwort));
    rahmen.append(char(n + 1));
    rahmen.append(nutzdaten);
    rahmen.append(char(Pruefsumme(reinterpret_cast<const quint8*>(rahmen.constData()), int(rahmen.size()))));
    return rahmen;
}

bool TextNachNutzdaten(const QString& text, QByteArray* nutzdaten)
{
    if (text.isEmpty() || text.size() > MaxTextzeichen || !nutzdaten)
        return false;
    QByteArray bytes(int(text.size()), '\0');
    // Characters above 0xFF lose their high byte, so U+0141 is sent as 0x41.
    for (int i = 0; i < text.size(); ++i)
        bytes[i] = char(text.at(i).unicode() & 0xFF);
    *nutzdaten = bytes;
    return true;
}

} // namespace DWUProtokoll

void DWUEmpfaenger::Zuruecksetzen()
{
    DWUEmpfangsIndex = 0;
    DWUEmpfangsEnde = 0;
}

QList<QByteArray> DWUEmpfaenger::Hinzufuegen(const QByteArray& bytes)
{
    QList<QByteArray> fertig;
    for (char c : bytes)
        ByteEmpfangen(quint8(c), &fertig);
    return fertig;
}

void DWUEmpfaenger::ByteEmpfangen(quint8 b, QList<QByteArray>* fertig)
{
    // Bytes of a dropped frame are looked at again, from the byte after its start byte on. Each
    // drop removes at least that start byte, so the rescan always ends.
    QByteArray nochmal;
    Schritt(b, fertig, &nochmal);
    while (!nochmal.isEmpty()) {
        const QByteArray rest = nochmal;
        nochmal.clear();
        for (int i = 0; i < rest.size(); ++i) {
            Schritt(quint8(rest.at(i)), fertig, &nochmal);
            if (!nochmal.isEmpty()) {
                // The bytes after the one that caused the drop go behind the bytes being
                // rescanned, so the next pass keeps the stream's order.
                nochmal.append(rest.mid(i + 1));
                break;
            }
        }
    }
}

void DWUEmpfaenger::Schritt(quint8 b, QList<QByteArray>* fertig, QByteArray* nochmal)
{
    using namespace DWUProtokoll;
    if (DWUEmpfangsIndex <= 0) {
        Zuruecksetzen();
        if (b == StartAntwort) {
            DWUEmpfangspuffer[0] = b;
            DWUEmpfangsIndex = 1;
        }
        return;
    }
    if (DWUEmpfangsIndex == 1) {
        if (b < 1 || b > MaxAntwortLaenge) {
            // No frame of this length fits; the length byte may itself start the next frame.
            ++Verworfen;
            Zuruecksetzen();
            nochmal->append(char(b));
            return;
        }
        DWUEmpfangspuffer[1] = b;
        // Ende is the checksum's index: start byte at 0, length at 1, L - 1 payload bytes,
        // checksum at L + 1; with L = 33 it is 34, the buffer's last slot.
        DWUEmpfangsEnde = b + 1;
        DWUEmpfangsIndex = 2;
        return;
    }
    // 2 <= index <= end < buffer size, guaranteed by the length check above.
    DWUEmpfangspuffer[DWUEmpfangsIndex] = b;
    if (DWUEmpfangsIndex < DWUEmpfangsEnde) {
        ++DWUEmpfangsIndex;
        return;
    }
    const int ende = DWUEmpfangsEnde;
    Zuruecksetzen();
    if (Pruefsumme(DWUEmpfangspuffer, ende) == b) {
        if (fertig)
            fertig->append(QByteArray(reinterpret_cast<const char*>(DWUEmpfangspuffer), ende + 1));
        return;
    }
    ++Verworfen;
    // The dropped frame minus its start byte (indices 1 to ende, checksum included) is rescanned.
    nochmal->append(reinterpret_cast<const char*>(DWUEmpfangspuffer + 1), ende);
}
