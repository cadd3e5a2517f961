/*
 * Holds one row per keyword giving its text, how many blank-separated parts a reply line has
 * (exactly, at least, or any), an optional fixed second word and per-keyword flags. Rows are found
 * by keyword through their position, or by text through a linear search. The other functions use
 * the table to decide whether a received line answers the open request, to read an access level,
 * and to tell a write request from a read and compare it with the regulator's echo. Value parts
 * are compared in a normalised form, so "07" and "7" count as the same value. Nothing keeps state
 * between calls.
 */
#include "zav/link/ZAVBefehlstabelle.h"

#include <iterator>

namespace {

using T = ZAVBefehl::Teile;
using W = ZAVWort;

// clang-format off
const ZAVBefehl Tabelle[] = {
    //  wort           text                 regel        teile zweites  quitt. nummer einst. lesen schreiben
    {W::Ky,               "ky",               T::Genau,      2, "done",  true,  false, false, 0, 0},
    {W::Kx,               "kx",               T::Genau,      2, "done",  true,  false, false, 0, 0},
    {W::Access,           "Access",           T::Genau,      3, "Level", true,  false, false, 0, 0},
    {W::Pw,               "pw",               T::Genau,      2, nullptr, true,  false, false, 0, 0},
    {W::Cspw,             "cspw",             T::Genau,      2, nullptr, true,  false, false, 0, 0},
    {W::On,               "on",               T::Genau,      2, nullptr, true,  false, false, 0, 0},
    {W::Variante,         "variante",         T::Genau,      2, nullptr, true,  false, false, 0, 0},
    {W::Bm,               "bm",               T::Genau,      2, nullptr, true,  false, false, 0, 0},
    {W::Bl,               "bl",               T::Genau,      2, nullptr, true,  false, true,  3, 3},
    {W::Iv,               "iv",               T::Genau,      3, nullptr, true,  true,  false, 0, 0},
    {W::Ii,               "ii",               T::Genau,      3, nullptr, true,  true,  false, 0, 0},
    {W::Sf,               "sf",               T::Genau,      3, nullptr, true,  true,  false, 0, 0},
    {W::Akalib,           "akalib",           T::Genau,      3, nullptr, true,  true,  false, 0, 0},
    {W::Fkalib,           "fkalib",           T::Genau,      3, nullptr, true,  true,  false, 0, 0},
    // The progress lines of an adjustment come unasked.
    {W::Start,            "Start",            T::Genau,      3, nullptr, false, false, false, 0, 0},
    {W::Autokalibrierung, "Autokalibrierung", T::Genau,      6, nullptr, false, false, false, 0, 0},
    {W::Sys,              "sys",              T::Genau,      2, nullptr, true,  false, false, 0, 0},
    {W::Ga,               "ga",               T::Genau,      2, nullptr, true,  false, true,  0, 0},
    {W::Gs,               "gs",               T::Genau,      3, nullptr, true,  true,  true,  0, 0},
    {W::Gb,               "gb",               T::Genau,      3, nullptr, true,  true,  true,  0, 0},
    {W::Gn,               "gn",               T::Mindestens, 3, nullptr, true,  true,  true,  0, 0},
    {W::Gf,               "gf",               T::Genau,      3, nullptr, true,  true,  true,  0, 0},
    {W::Fmax,             "fmax",             T::Genau,      2, nullptr, true,  false, true,  0, 0},
    {W::Fpr,              "fpr",              T::Genau,      2, nullptr, true,  false, true,  5, 5},
    {W::Lang,             "lang",             T::Genau,      2, nullptr, true,  false, true,  0, 0},
    {W::Fv,               "fv",               T::Genau,      2, nullptr, true,  false, true,  0, 0},
    {W::V,                "v",                T::Genau,      2, nullptr, true,  false, false, 0, 0},
    {W::Kpn,              "kpn",              T::Genau,      2, nullptr, true,  false, false, 0, 0},
    {W::Ksn,              "ksn",              T::Genau,      2, nullptr, true,  false, false, 0, 0},
    {W::Kdt,              "kdt",              T::Genau,      2, nullptr, true,  false, false, 0, 3},
    {W::Gsn,              "gsn",              T::Genau,      2, nullptr, true,  false, false, 0, 0},
    {W::Bsz,              "bsz",              T::Genau,      3, nullptr, true,  true,  false, 0, 0},
    {W::Foffs,            "foffs",            T::Genau,      2, nullptr, true,  false, true,  0, 0},
    {W::Outp,             "outp",             T::Genau,      2, nullptr, true,  false, true,  0, 0},
    {W::Copid,            "copid",            T::Genau,      2, nullptr, true,  false, true,  0, 0},
    {W::Copbd,            "copbd",            T::Genau,      2, nullptr, true,  false, true,  0, 0},
    {W::Ip,               "ip",               T::Genau,      5, nullptr, true,  false, true,  0, 0},
    {W::Nmask,            "nmask",            T::Genau,      5, nullptr, true,  false, true,  0, 0},
    {W::Gateway,          "gateway",          T::Genau,      5, nullptr, true,  false, true,  0, 0},
    {W::Dhcpip,           "dhcpip",           T::Genau,      2, nullptr, true,  false, true,  0, 0},
    {W::Rmerr,            "rmerr",            T::Genau,      2, nullptr, true,  false, true,  0, 0},
    {W::Rlyoff,           "rlyoff",           T::Beliebig,   0, nullptr, true,  false, false, 0, 4},
    {W::Nrly,             "nrly",             T::Genau,      2, nullptr, true,  false, true,  7, 7},
    // Clearing and storing the counters have no reply of their own; the regulator echoes them.
    {W::Cbsz,             "cbsz",             T::Genau,      1, nullptr, true,  false, false, 0, 0},
    {W::Wbsz,             "wbsz",             T::Genau,      1, nullptr, true,  false, false, 0, 0},
};
// clang-format on

static_assert(std::size(Tabelle) == size_t(ZAVWort::Anzahl), "one row per keyword");

// Strict decimal integer: optional sign, digits only.
bool Ganzzahl(const QString& p, qint64& wert)
{
    // Rejecting more than 18 digits keeps toLongLong from overflowing qint64, since 18 digits
    // always fit. Whitespace and signs without digits fail here before toLongLong sees them. For
    // example, "+07" gives 7, while "-", "" and "1.5" give false.
    int i = 0;
    const int n = int(p.size());
    if (i < n && (p[i] == QLatin1Char('-') || p[i] == QLatin1Char('+')))
        ++i;
    if (i >= n || n - i > 18)
        return false;
    for (int j = i; j < n; ++j)
        if (p[j] < QLatin1Char('0') || p[j] > QLatin1Char('9'))
            return false;
    bool ok = false;
    wert = p.toLongLong(&ok);
    return ok;
}

// One value part as the regulator may write it back: an integer by its number (a leading zero or a
// plus sign is the same value), a flag word by its digit, anything else by its text.
QString Wertform(const QString& teil)
{
    // For example, "007" and "+7" both become "7", "TRUE" becomes "1", and "Luft" stays as it is.
    qint64 v = 0;
    if (Ganzzahl(teil, v))
        return QString::number(v);
    if (teil.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1");
    if (teil.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    return teil;
}

// Splitting on single blanks with empty parts kept means a double blank adds an empty part, which
// changes the count that passt checks. An empty line still gives one empty part, so first() is
// always valid on the result.
QStringList Woerter(const QString& zeile)
{
    return zeile.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

// Compares the slot number in its normalised form, so "gs 2" and "gs 02" match. It is false when
// either line has no second part.
bool GleicheNummer(const QStringList& a, const QStringList& z)
{
    return a.size() >= 2 && z.size() >= 2 && Wertform(a.at(1)) == Wertform(z.at(1));
}

} // namespace

// For example, the ky row is exact 2 with second word "done": "ky done" passes, while "ky 1" and
// "ky done x" fail. The gn row is at least 3, so a name containing blanks still passes, and rlyoff
// accepts any part count.
bool ZAVBefehl::passt(const QStringList& p) const
{
    const int n = int(p.size());
    switch (regel) {
    case Teile::Genau:
        if (n != teile)
            return false;
        break;
    case Teile::Mindestens:
        if (n < teile)
            return false;
        break;
    case Teile::Beliebig:
        break;
    }
    // A null zweites means no fixed second word. Otherwise the second part must equal it exactly,
    // including case.
    return !zweites || (n >= 2 && p.at(1) == QLatin1String(zweites));
}

// Indexing by the enum value assumes the rows are listed in ZAVWort order. The static_assert
// checks only the row count, not the order.
const ZAVBefehl& ZAVBefehlZeile(ZAVWort wort)
{
    return Tabelle[int(wort)];
}

// The comparison is case-sensitive and the first row that matches wins. Any word not in the table
// gives nullptr.
const ZAVBefehl* ZAVBefehlSuchen(QStringView text)
{
    for (const ZAVBefehl& b : Tabelle)
        if (text == QLatin1String(b.text))
            return &b;
    return nullptr;
}

int ZAVBefehlAnzahl()
{
    return int(std::size(Tabelle));
}

// For a numbered keyword the second part must be an integer from 0 to 65535, otherwise a default
// key comes back. For example, "gn 3 Luft" gives {Gn, 3}, "gn x" gives the default, and "fv 5"
// gives {Fv}.
ZAVWertschluessel ZAVWertschluessel::aus(const QString& zeile)
{
    const QStringList p = Woerter(zeile);
    const ZAVBefehl* b = ZAVBefehlSuchen(p.first());
    if (!b)
        return {};
    if (!b->mitNummer)
        return {b->wort};
    qint64 n = -1;
    if (p.size() < 2 || !Ganzzahl(p.at(1), n) || n < 0 || n > 0xFFFF)
        return {};
    return {b->wort, int(n)};
}

bool ZAVAntwortBenennt(const QString& anfrage, const QString& zeile, bool fehler, bool offen)
{
    const QStringList a = Woerter(anfrage);
    const QStringList z = Woerter(zeile);
    const ZAVBefehl* frage = ZAVBefehlSuchen(a.first());
    const ZAVBefehl* antwort = ZAVBefehlSuchen(z.first());
    // An error reply belongs to the open request when one is open, and otherwise only when it
    // starts with the same word.
    if (fehler)
        return offen || z.first() == a.first();
    // Unknown requests and the counter commands cbsz and wbsz have no reply word of their own in
    // the table, so they are matched more loosely below.
    const bool eigenesWort = frage && frage->wort != ZAVWort::Cbsz && frage->wort != ZAVWort::Wbsz;
    if (!eigenesWort) {
        if (offen)
            return true;
        // Without an open request, such a line counts only if it repeats the request word or is a
        // ky or kx reply.
        return z.first() == a.first()
               || (antwort && (antwort->wort == ZAVWort::Ky || antwort->wort == ZAVWort::Kx));
    }
    if (!antwort)
        return false;
    // A password request may be answered by either a pw line or an Access line.
    if (frage->wort == ZAVWort::Pw)
        return antwort->wort == ZAVWort::Pw || antwort->wort == ZAVWort::Access;
    if (antwort->wort != frage->wort)
        return false;
    // For numbered keywords the slot must also match, so "gs 2 1" is answered by "gs 02 1" but not
    // by "gs 3 1".
    return !frage->mitNummer || GleicheNummer(a, z);
}

// Returns the last part as the level, or -1. For example, "Access Level 3" gives 3 and "pw 2"
// gives 2, while "Access Rights 3" fails the fixed second word "Level".
int ZAVZugriffsstufe(const QString& zeile)
{
    const QStringList z = Woerter(zeile);
    const ZAVBefehl* b = ZAVBefehlSuchen(z.first());
    if (!b || (b->wort != ZAVWort::Pw && b->wort != ZAVWort::Access) || !b->passt(z))
        return -1;
    qint64 stufe = -1;
    if (!Ganzzahl(z.last(), stufe) || stufe < 0 || stufe > 0xFFFF)
        return -1;
    return int(stufe);
}

// A request is a write when a settings keyword carries a value after its fixed parts. For example,
// "fpr" is a read and "fpr 5" a write, and "gs 2" is a read and "gs 2 1" a write.
bool ZAVIstSchreiben(const QString& anfrage)
{
    const QStringList a = Woerter(anfrage);
    const ZAVBefehl* b = ZAVBefehlSuchen(a.first());
    return b && b->einstellung && a.size() > (b->mitNummer ? 2 : 1);
}

// Compares only the parts after the keyword and, for numbered keywords, the slot. For example, "fv
// 010" equals "fv 10" and "bl true" equals "bl 1". An unknown keyword is treated as having one
// fixed part.
bool ZAVWerteGleich(const QString& anfrage, const QString& zeile)
{
    const QStringList a = Woerter(anfrage);
    const QStringList z = Woerter(zeile);
    const ZAVBefehl* b = ZAVBefehlSuchen(a.first());
    const int fest = b && b->mitNummer ? 2 : 1;
    // A name is the rest of the line, blanks and all.
    if (b && b->wort == ZAVWort::Gn)
        return z.mid(fest).join(QLatin1Char(' ')) == a.mid(fest).join(QLatin1Char(' '));
    // A differing part count is unequal before any values are compared, so "ip 1 2 3 4" never
    // equals a three-part echo.
    if (a.size() != z.size())
        return false;
    for (int i = fest; i < a.size(); ++i)
        if (Wertform(a.at(i)) != Wertform(z.at(i)))
            return false;
    return true;
}
