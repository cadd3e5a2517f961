#include "dwu/DWUAntwortDecoder.h"

#include <cstring>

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

} // namespace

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
