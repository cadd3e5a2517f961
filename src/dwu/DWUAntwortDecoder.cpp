#include "dwu/DWUAntwortDecoder.h"

#include <cstring>
#include <iterator>

namespace {

bool hatTag(const QByteArray& nutz, const char* tag)
{
    const int n = int(std::strlen(tag));
    return nutz.size() >= n && std::memcmp(nutz.constData(), tag, size_t(n)) == 0;
}

quint32 lesen(const QByteArray& nutz, int ab, int bytes)
{
    quint32 wert = 0;
    for (int i = 0; i < bytes; ++i)
        wert = (wert << 8) | quint8(nutz.at(ab + i));
    return wert;
}

void schrittBereich(DWUAuswertung& a, quint8 schritt)
{
    a.art = DWUAuswertung::Schritt;
    // Steps 50..97 are the wire cutter's sequence, everything else the cleaning sequence.
    if (schritt >= 50 && schritt <= 97) {
        a.anzeigeMaximum = 6;
        a.anzeigeOffset = 50;
    } else {
        a.anzeigeMaximum = 23;
        a.anzeigeOffset = 0;
    }
}

// The read replies the decoder knows, with the payload length of their complete layout.
struct Lesetag
{
    const char* tag;
    int laenge;
};
constexpr Lesetag Lesetags[] = {
    {"RINI", 6}, {"RFRZ", 6}, {"CNT", 11}, {"RPAZ", 6}, {"RDSP", 6},
    {"RHBP", 6}, {"RARZ", 5}, {"STATUS", 7}, {"STAMA", 6},
};

// Index in Lesetags of the read tag the payload starts with; -1 for none.
int LesetagIndex(const QByteArray& nutz)
{
    for (int i = 0; i < int(std::size(Lesetags)); ++i)
        if (hatTag(nutz, Lesetags[i].tag))
            return i;
    return -1;
}

bool IstTag(int index, const char* tag)
{
    return index >= 0 && std::strcmp(Lesetags[index].tag, tag) == 0;
}

// Writes and actions the program sends; their echoes name them.
bool IstAnfrageEcho(const QByteArray& nutz)
{
    static const char* const tags[] = {"DAVSt", "MAINT", "Start", "INI", "ARZ", "FRZ", "PAZ", "DSP", "HBP", "OUT"};
    for (const char* t : tags)
        if (hatTag(nutz, t))
            return true;
    return false;
}

// A complete read reply that reports what the write or action set.
bool TraegtGeschriebenenWert(const QByteArray& anfrage, const QByteArray& nutz, int lesetag)
{
    auto byte = [](const QByteArray& b, int i) { return i < b.size() ? int(quint8(b.at(i))) : -1; };
    if (hatTag(anfrage, "INI"))
        return IstTag(lesetag, "RINI") && byte(nutz, 4) == byte(anfrage, 3)
               && (byte(nutz, 5) != 0) == (byte(anfrage, 4) != 0);
    if (hatTag(anfrage, "ARZ"))
        return IstTag(lesetag, "RARZ") && byte(nutz, 4) == byte(anfrage, 3);
    static const char* const zeiten[][2] = {{"FRZ", "RFRZ"}, {"PAZ", "RPAZ"}, {"DSP", "RDSP"}, {"HBP", "RHBP"}};
    for (const auto& z : zeiten)
        if (hatTag(anfrage, z[0]))
            return IstTag(lesetag, z[1]) && byte(nutz, 4) == byte(anfrage, 3) && byte(nutz, 5) == byte(anfrage, 4);
    if (!IstTag(lesetag, "STAMA"))
        return false;
    const int schritt = byte(nutz, 5);
    if (hatTag(anfrage, "MAINT"))
        return byte(anfrage, 5) != 0 ? schritt == 98 : schritt != 98;
    // A started cycle leaves the idle steps: the cleaning sequence, or the wire cutter's.
    if (hatTag(anfrage, "Start"))
        return schritt >= 1 && schritt <= 49;
    if (hatTag(anfrage, "DAVSt"))
        return schritt >= 50 && schritt <= 97;
    return false;
}

} // namespace

bool DWUAntwortBeendet(const QByteArray& anfrage, const QByteArray& rahmen)
{
    if (rahmen.size() < 3)
        return false;
    const QByteArray nutz = rahmen.mid(2, rahmen.size() - 3);
    const int lesetag = LesetagIndex(nutz);
    const bool vollstaendig = lesetag >= 0 && nutz.size() >= Lesetags[lesetag].laenge;

    const int eigenerLesetag = LesetagIndex(anfrage);
    if (eigenerLesetag >= 0) {
        if (lesetag != eigenerLesetag || !vollstaendig)
            return false;
        return !IstTag(lesetag, "RINI") || (anfrage.size() >= 5 && nutz.at(4) == anfrage.at(4));
    }
    if (lesetag >= 0)
        return vollstaendig && TraegtGeschriebenenWert(anfrage, nutz, lesetag);
    if (hatTag(anfrage, "VER"))
        return true;
    // Another request's echo is not this one's answer; a frame that names nothing may be.
    return nutz == anfrage || !IstAnfrageEcho(nutz);
}

DWUAuswertung DWUAntwortDekodieren(const QByteArray& rahmen, DWUGeraetewerte& werte)
{
    DWUAuswertung a;
    if (rahmen.size() < 3)
        return a;
    // The payload lies between the length byte and the checksum.
    const QByteArray nutz = rahmen.mid(2, rahmen.size() - 3);
    const int n = int(nutz.size());

    if (hatTag(nutz, "RINI")) {
        if (n < 6)
            return a;
        a.art = DWUAuswertung::Option;
        a.option = quint8(nutz.at(4));
        a.optionWert = nutz.at(5) != 0;
        const int i = DWUGeraetewerte::DWUOptionIndex(a.option);
        if (i >= 0)
            werte.DWUOptionen[i] = a.optionWert;
        return a;
    }
    struct Zeit { const char* tag; int DWUGeraetewerte::*feld; };
    static const Zeit zeiten[] = {
        {"RFRZ", &DWUGeraetewerte::DWUFraeszeit},
        {"RPAZ", &DWUGeraetewerte::DWUPausenzeit},
        {"RDSP", &DWUGeraetewerte::DWUStartverzoegerung},
        {"RHBP", &DWUGeraetewerte::DWUHubtimeout},
    };
    for (const Zeit& z : zeiten) {
        if (!hatTag(nutz, z.tag))
            continue;
        if (n < 6)
            return a;
        werte.*(z.feld) = int(lesen(nutz, 4, 2));
        a.art = DWUAuswertung::Zeiten;
        return a;
    }
    if (hatTag(nutz, "CNT")) {
        if (n < 11)
            return a;
        werte.DWUZyklenGut = lesen(nutz, 3, 4);
        werte.DWUZyklenSchlecht = lesen(nutz, 7, 4);
        a.art = DWUAuswertung::Zaehler;
        return a;
    }
    if (hatTag(nutz, "RARZ")) {
        if (n < 5)
            return a;
        werte.DWUReinigungszyklen = quint8(nutz.at(4));
        schrittBereich(a, werte.DWUSchritt);
        return a;
    }
    if (hatTag(nutz, "STATUS")) {
        if (n < 7)
            return a;
        werte.DWUStatus = quint8(nutz.at(6));
        schrittBereich(a, werte.DWUSchritt);
        return a;
    }
    if (hatTag(nutz, "STAMA")) {
        if (n < 6)
            return a;
        werte.DWUSchritt = quint8(nutz.at(5));
        schrittBereich(a, werte.DWUSchritt);
        a.startMeldung = true;
        a.startFrei = werte.DWUSchritt == 0 || werte.DWUSchritt >= 99;
        return a;
    }
    return a;
}
