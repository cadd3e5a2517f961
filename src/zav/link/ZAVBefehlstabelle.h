#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <QStringView>

// The regulator's command set in one table: per reply keyword what its line looks like, whether it
// acknowledges the open request, whether it repeats the request's channel, slot or counter number,
// whether it is a setting the user changes (held while its write is on its way) and the firmware
// its requests need. The reply parser, the matching of replies to requests, the hold of tapped
// values, the known values of a link, the command functions and the pages all read it.
enum class ZAVWort : quint8 {
    Ky, Kx, Access, Pw, Cspw, On, Variante, Bm, Bl, Iv, Ii, Sf, Akalib, Fkalib, Start,
    Autokalibrierung, Sys, Ga, Gs, Gb, Gn, Gf, Fmax, Fpr, Lang, Fv, V, Kpn, Ksn, Kdt, Gsn, Bsz,
    Foffs, Outp, Copid, Copbd, Ip, Nmask, Gateway, Dhcpip, Rmerr, Rlyoff, Nrly, Cbsz, Wbsz,
    Anzahl
};

struct ZAVBefehl
{
    enum class Teile { Genau, Mindestens, Beliebig };

    ZAVWort wort;
    const char* text;     // the keyword on the wire
    Teile regel;
    int teile;            // words of the reply line, the keyword included
    const char* zweites;  // the word the reply's second word must be ("done", "Level"), or null
    bool quittiert;       // the reply acknowledges the open request
    bool mitNummer;       // the reply's second word repeats the request's number
    bool einstellung;     // a setting a tile or a prompt changes
    int gateLesen;        // firmware 1.N.0 its query needs (0: any)
    int gateSchreiben;    // firmware 1.N.0 its write needs (0: any)

    // Whether a line of n words (p the words) is this keyword's reply.
    bool passt(const QStringList& p) const;
};

// In the order the parser compares them; the row of a keyword is at index int(wort).
const ZAVBefehl& ZAVBefehlZeile(ZAVWort wort);
// The row of a keyword on the wire; null for a word the command set does not know.
const ZAVBefehl* ZAVBefehlSuchen(QStringView text);
int ZAVBefehlAnzahl();

// A value the regulator reports: its keyword and, for keywords that carry one, the channel, slot
// or counter number ("gs 3", "iv 4", "bsz 12"). The known values of a link and the held values
// are kept under it.
struct ZAVWertschluessel
{
    ZAVWort wort = ZAVWort::Anzahl;
    int nummer = -1;

    ZAVWertschluessel() = default;
    constexpr ZAVWertschluessel(ZAVWort w, int n = -1) : wort(w), nummer(n) {}
    bool gueltig() const { return wort != ZAVWort::Anzahl; }
    bool operator==(const ZAVWertschluessel& o) const { return wort == o.wort && nummer == o.nummer; }
    bool operator!=(const ZAVWertschluessel& o) const { return !(*this == o); }
    // Of a request or reply line; invalid for a line of no known keyword.
    static ZAVWertschluessel aus(const QString& zeile);
};
inline size_t qHash(const ZAVWertschluessel& s, size_t seed = 0)
{
    return qHashMulti(seed, int(s.wort), s.nummer);
}

// Whether a reply line names a request (without its CR): it carries the keyword of the request's
// reply (a log-in is answered by "pw" or "Access Level") and, where the request names one, its
// number. Whatever value it carries, it is the request's answer. fehler: the line is an error
// reply ("<keyword> err N"), which names the open request whatever its word, and an earlier one by
// its keyword. Requests without a reply keyword of their own ("cbsz", "wbsz", words the table does
// not know) take any acknowledging line while open; an earlier copy of them only its echo or a
// "ky"/"kx done".
bool ZAVAntwortBenennt(const QString& anfrage, const QString& zeile, bool fehler, bool offen);

// The access level a log-in reply grants ("pw 2", "Access Level 2"); -1 for any other line.
int ZAVZugriffsstufe(const QString& zeile);

// A write of a setting (its keyword, the number where it has one, and a value).
bool ZAVIstSchreiben(const QString& anfrage);
// Whether the reply carries the values a write wrote (numbers by value, "true"/"false" as 1/0, a
// gas name as the rest of the line).
bool ZAVWerteGleich(const QString& anfrage, const QString& zeile);
