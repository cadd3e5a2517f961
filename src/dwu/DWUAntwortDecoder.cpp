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

// What the program writes besides reads: its tag, the read reply that reports what it set (none
// for OUT) and whether it moves the machine.
struct Auftrag
{
    const char* tag;
    const char* rueckmeldung;
    bool aktion;
};
constexpr Auftrag Auftraege[] = {
    {"INI", "RINI", false},    {"ARZ", "RARZ", false},    {"FRZ", "RFRZ", false},   {"PAZ", "RPAZ", false},
    {"DSP", "RDSP", false},    {"HBP", "RHBP", false},    {"Start", "STAMA", true}, {"DAVSt", "STAMA", true},
    {"MAINT", "STAMA", true},  {"OUT", nullptr, true},
};

const Auftrag* AuftragVon(const QByteArray& nutz)
{
    for (const Auftrag& a : Auftraege)
        if (hatTag(nutz, a.tag))
            return &a;
    return nullptr;
}

bool IstKennung(const QByteArray& nutz)
{
    return nutz.startsWith("Kelmor T");
}

// A complete read reply that reports what the write or action set.
bool TraegtGeschriebenenWert(const QByteArray& anfrage, const Auftrag& auftrag, const QByteArray& nutz, int lesetag)
{
    if (!auftrag.rueckmeldung || !IstTag(lesetag, auftrag.rueckmeldung))
        return false;
    auto byte = [](const QByteArray& b, int i) { return i < b.size() ? int(quint8(b.at(i))) : -1; };
    if (hatTag(anfrage, "INI"))
        return byte(nutz, 4) == byte(anfrage, 3) && (byte(nutz, 5) != 0) == (byte(anfrage, 4) != 0);
    if (hatTag(anfrage, "ARZ"))
        return byte(nutz, 4) == byte(anfrage, 3);
    if (hatTag(anfrage, "MAINT"))
        return byte(anfrage, 5) != 0 ? byte(nutz, 5) == 98 : byte(nutz, 5) != 98;
    // Start and DAVSt may lead anywhere: a cycle, the fault's acknowledgement, or no step at all.
    if (auftrag.aktion)
        return true;
    return byte(nutz, 4) == byte(anfrage, 3) && byte(nutz, 5) == byte(anfrage, 4);
}

} // namespace

bool DWUAntwortBeendet(const QByteArray& anfrage, const QByteArray& rahmen, bool offen)
{
    if (rahmen.size() < 3)
        return false;
    const QByteArray nutz = rahmen.mid(2, rahmen.size() - 3);
    const int lesetag = LesetagIndex(nutz);

    const int eigenerLesetag = LesetagIndex(anfrage);
    if (eigenerLesetag >= 0) {
        // The tag names the read even when the values are missing: that is the station's answer.
        if (lesetag != eigenerLesetag)
            return false;
        return !IstTag(lesetag, "RINI") || nutz.size() < 5 || (anfrage.size() >= 5 && nutz.at(4) == anfrage.at(4));
    }
    if (hatTag(anfrage, "VER"))
        return offen ? lesetag < 0 : IstKennung(nutz);
    const Auftrag* auftrag = AuftragVon(anfrage);
    if (offen && auftrag && auftrag->aktion)
        return true;
    if (nutz == anfrage)
        return true;
    if (lesetag >= 0)
        return auftrag && nutz.size() >= Lesetags[lesetag].laenge
               && TraegtGeschriebenenWert(anfrage, *auftrag, nutz, lesetag);
    // An owed copy takes no identification (VER's), the open request no frame naming another one.
    if (!offen)
        return nutz.isEmpty();
    return !AuftragVon(nutz);
}

Anfragesteuerung::Zuordnung DWUAntwortZuordnen(Anfragesteuerung& anfragen, const QByteArray& rahmen)
{
    const Anfragesteuerung::Zuordnung z = anfragen.zuordnen([&](const QByteArray& anfrage, bool offen) {
        return anfrage.size() >= 3 && DWUAntwortBeendet(anfrage.mid(2, anfrage.size() - 3), rahmen, offen);
    });
    if (z == Anfragesteuerung::Zuordnung::Offen)
        anfragen.beantwortet();
    return z;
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
        if (i >= 0) {
            werte.DWUOptionen[i] = a.optionWert;
            werte.DWUMelden(DWUOptionWert(a.option));
        }
        return a;
    }
    struct Zeit { const char* tag; int DWUGeraetewerte::*feld; DWUWert wert; };
    static const Zeit zeiten[] = {
        {"RFRZ", &DWUGeraetewerte::DWUFraeszeit, DWUWert::Fraeszeit},
        {"RPAZ", &DWUGeraetewerte::DWUPausenzeit, DWUWert::Pausenzeit},
        {"RDSP", &DWUGeraetewerte::DWUStartverzoegerung, DWUWert::Startverzoegerung},
        {"RHBP", &DWUGeraetewerte::DWUHubtimeout, DWUWert::Hubtimeout},
    };
    for (const Zeit& z : zeiten) {
        if (!hatTag(nutz, z.tag))
            continue;
        if (n < 6)
            return a;
        werte.*(z.feld) = int(lesen(nutz, 4, 2));
        werte.DWUMelden(z.wert);
        a.art = DWUAuswertung::Zeiten;
        return a;
    }
    if (hatTag(nutz, "CNT")) {
        if (n < 11)
            return a;
        werte.DWUZyklenGut = lesen(nutz, 3, 4);
        werte.DWUZyklenSchlecht = lesen(nutz, 7, 4);
        werte.DWUMelden(DWUWert::Zaehler);
        a.art = DWUAuswertung::Zaehler;
        return a;
    }
    if (hatTag(nutz, "RARZ")) {
        if (n < 5)
            return a;
        werte.DWUReinigungszyklen = quint8(nutz.at(4));
        werte.DWUMelden(DWUWert::Reinigungszyklen);
        schrittBereich(a, werte.DWUSchritt);
        return a;
    }
    if (hatTag(nutz, "STATUS")) {
        if (n < 7)
            return a;
        werte.DWUStatus = quint8(nutz.at(6));
        werte.DWUMelden(DWUWert::Status);
        schrittBereich(a, werte.DWUSchritt);
        return a;
    }
    if (hatTag(nutz, "STAMA")) {
        if (n < 6)
            return a;
        werte.DWUSchritt = quint8(nutz.at(5));
        werte.DWUMelden(DWUWert::Schritt);
        schrittBereich(a, werte.DWUSchritt);
        a.startMeldung = true;
        a.startFrei = werte.DWUSchritt == 0 || werte.DWUSchritt >= 99;
        return a;
    }
    return a;
}

bool DWUAktionAusgefuehrt(bool drahtSchneiden, const DWUVorAktion& vorher, quint8 schrittNachher,
                          bool zaehlerNachher, quint32 gutNachher)
{
    const bool zyklus = schrittNachher >= 1 && schrittNachher <= 23;
    const bool draht = schrittNachher >= 50 && schrittNachher <= 56;
    const bool eigenerAblauf = drahtSchneiden ? draht : zyklus;
    if (vorher.schrittBekannt && vorher.schritt >= 99)
        return schrittNachher == 0 || eigenerAblauf;
    if (eigenerAblauf)
        return true;
    // A cycle may have run to its end before the step was read.
    return !drahtSchneiden && vorher.zaehlerBekannt && zaehlerNachher && gutNachher > vorher.gut;
}

void DWUAktionPruefung::antwort(const QByteArray& rahmen, bool spaet, const DWUAuswertung& a,
                                const DWUGeraetewerte& werte)
{
    if (!aktiv || rahmen.size() < 3)
        return;
    const QByteArray nutz = rahmen.mid(2, rahmen.size() - 3);
    if (spaet && (nutz == tag || nutz.isEmpty()))
        gesehen = true;
    else if (a.startMeldung)
        gesehen = gesehen || DWUAktionAusgefuehrt(drahtSchneiden, vorher, werte.DWUSchritt, false, 0);
    else if (a.art == DWUAuswertung::Zaehler && !drahtSchneiden && vorher.zaehlerBekannt)
        gesehen = gesehen || werte.DWUZyklenGut > vorher.gut;
}

bool DWUAktionPruefung::urteilen(quint8 schrittNachher, bool zaehlerNachher, quint32 gutNachher)
{
    aktiv = false;
    return gesehen || DWUAktionAusgefuehrt(drahtSchneiden, vorher, schrittNachher, zaehlerNachher, gutNachher);
}
