#include "dwu/DWUAntwortDecoder.h"

#include <QPair>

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
    auto nutzVon = [](const QByteArray& anfrage) { return anfrage.mid(2, anfrage.size() - 3); };
    const QByteArray offen = nutzVon(anfragen.offeneAnfrage());
    const bool schrittOffen = IstTag(LesetagIndex(offen), "STAMA");
    const Anfragesteuerung::Zuordnung z = anfragen.zuordnen([&](const QByteArray& anfrage, bool istOffen) {
        if (anfrage.size() < 3)
            return false;
        const QByteArray nutz = nutzVon(anfrage);
        // The open step read takes it; the engine forgets the owed copy with it.
        if (!istOffen && schrittOffen && (hatTag(nutz, "Start") || hatTag(nutz, "DAVSt"))
            && IstTag(LesetagIndex(nutzVon(rahmen)), "STAMA"))
            return false;
        return DWUAntwortBeendet(nutz, rahmen, istOffen);
    });
    if (z == Anfragesteuerung::Zuordnung::Offen)
        anfragen.beantwortet();
    return z;
}

bool DWUGeschriebenerWert(const QByteArray& anfrage, DWUWert* wert)
{
    const Auftrag* auftrag = AuftragVon(anfrage);
    if (!auftrag || auftrag->aktion)
        return false;
    if (hatTag(anfrage, "INI")) {
        if (anfrage.size() < 5 || DWUGeraetewerte::DWUOptionIndex(quint8(anfrage.at(3))) < 0)
            return false;
        *wert = DWUOptionWert(quint8(anfrage.at(3)));
        return true;
    }
    static const QPair<const char*, DWUWert> werte[] = {
        {"ARZ", DWUWert::Reinigungszyklen}, {"FRZ", DWUWert::Fraeszeit}, {"PAZ", DWUWert::Pausenzeit},
        {"DSP", DWUWert::Startverzoegerung}, {"HBP", DWUWert::Hubtimeout},
    };
    for (const auto& [tag, w] : werte)
        if (hatTag(anfrage, tag)) {
            *wert = w;
            return true;
        }
    return false;
}

bool DWUGemeldeterWert(const QByteArray& rahmen, DWUWert* wert)
{
    if (rahmen.size() < 3)
        return false;
    const QByteArray nutz = rahmen.mid(2, rahmen.size() - 3);
    const int i = LesetagIndex(nutz);
    if (i < 0 || nutz.size() < Lesetags[i].laenge)
        return false;
    if (IstTag(i, "RINI")) {
        if (DWUGeraetewerte::DWUOptionIndex(quint8(nutz.at(4))) < 0)
            return false;
        *wert = DWUOptionWert(quint8(nutz.at(4)));
        return true;
    }
    static const QPair<const char*, DWUWert> werte[] = {
        {"RARZ", DWUWert::Reinigungszyklen}, {"RFRZ", DWUWert::Fraeszeit}, {"RPAZ", DWUWert::Pausenzeit},
        {"RDSP", DWUWert::Startverzoegerung}, {"RHBP", DWUWert::Hubtimeout},
    };
    for (const auto& [tag, w] : werte)
        if (IstTag(i, tag)) {
            *wert = w;
            return true;
        }
    return false;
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

DWUAktionUrteil DWUAktionBeurteilen(bool drahtSchneiden, const DWUVorAktion& vorher, const DWUNachAktion& nachher,
                                    bool quittiert)
{
    using U = DWUAktionUrteil;
    if (!nachher.schrittGelesen)
        return U::Unbekannt;
    const quint8 s = nachher.schritt;
    const bool eigenerAblauf = drahtSchneiden ? s >= 50 && s <= 56 : s >= 1 && s <= 23;
    // A step read older than the fault's status is no longer the station's step: it stood in the
    // fault when the action went out. A status newer than the step that is no fault tells nothing.
    const bool stoerung = (vorher.schrittBekannt && vorher.schritt >= 99)
                          || (vorher.statusBekannt && vorher.statusNachSchritt && vorher.status == DWUStatusStoerung);
    if (!vorher.schrittBekannt && !stoerung)
        return eigenerAblauf ? U::Ausgefuehrt : U::Unbekannt;
    const bool zaehlerVergleichbar = vorher.zaehlerBekannt && nachher.zaehlerGelesen;
    // The counters are 32 bits wide and wrap: a step forward modulo 2^32 (less than half the
    // range) is a cycle more, so 4294967295 -> 0 counts and a counter that went back does not.
    const auto mehr = [](quint32 vorher, quint32 nachher) {
        const quint32 schritt = nachher - vorher;
        return schritt != 0 && schritt < 0x80000000u;
    };
    const bool gutMehr = zaehlerVergleichbar && mehr(vorher.gut, nachher.gut);
    const bool schlechtMehr = zaehlerVergleichbar && mehr(vorher.schlecht, nachher.schlecht);
    if (stoerung)
        return s >= 99 && !gutMehr && !schlechtMehr ? U::NichtAusgefuehrt : U::Ausgefuehrt;
    // It ran and faulted (a jammed switch): the fault shows on the home page as any other.
    if (eigenerAblauf || s >= 99 || schlechtMehr)
        return U::Ausgefuehrt;
    if (drahtSchneiden) {
        if (quittiert)
            return U::Ausgefuehrt;
        // Refused or cut and over already: the same step, the same counters.
        return s == 0 ? U::NichtErkennbar : U::NichtAusgefuehrt;
    }
    // A cycle may have run to its end before the step was read: the good-cycle counter tells.
    if (!zaehlerVergleichbar)
        return U::Unbekannt;
    return gutMehr ? U::Ausgefuehrt : U::NichtAusgefuehrt;
}

void DWUAktionPruefung::antwort(const QByteArray& rahmen, Anfragesteuerung::Zuordnung zuordnung,
                                const QByteArray& offen, const DWUAuswertung& a, const DWUGeraetewerte& werte)
{
    if (!aktiv() || rahmen.size() < 3)
        return;
    const QByteArray nutz = rahmen.mid(2, rahmen.size() - 3);
    if (zuordnung == Anfragesteuerung::Zuordnung::Spaet && (nutz == tag || nutz.isEmpty())) {
        quittiert = true;
        return;
    }
    // Only the status read's own answers, with their values.
    if (phase != Phase::Lesen || zuordnung != Anfragesteuerung::Zuordnung::Offen)
        return;
    if (a.startMeldung && hatTag(offen, "STAMA")) {
        nachher.schrittGelesen = true;
        nachher.schritt = werte.DWUSchritt;
    } else if (a.art == DWUAuswertung::Zaehler && hatTag(offen, "CNT")) {
        nachher.zaehlerGelesen = true;
        nachher.gut = werte.DWUZyklenGut;
        nachher.schlecht = werte.DWUZyklenSchlecht;
    }
}
