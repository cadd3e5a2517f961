#include "zav/steuerung/ZAVSchrittwerte.h"

#include "app/Hauptfenster.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZAVTeil.h"
#include "zav/link/ZAVAntwortParser.h"

namespace {

// The words of the settings a tile or a prompt changes; the gas table's carry their slot.
const char* const Einstellungen[] = {"fmax", "fv",    "foffs",   "fpr",   "outp", "copbd", "copid",
                                     "dhcpip", "ip",  "nmask",   "gateway", "rmerr", "nrly", "bl",
                                     "lang", "ga",    "gs",      "gb",    "gn",   "gf"};
const char* const MitSlot[] = {"gs", "gb", "gn", "gf"};

bool Enthalten(const QString& wort, const char* const* anfang, const char* const* ende)
{
    for (const char* const* w = anfang; w != ende; ++w)
        if (wort == QLatin1String(*w))
            return true;
    return false;
}

QString Wort(const QString& zeile)
{
    return zeile.section(QLatin1Char(' '), 0, 0);
}

bool IstEinstellung(const QString& zeile)
{
    return Enthalten(Wort(zeile), std::begin(Einstellungen), std::end(Einstellungen));
}

// The known settings belong to the link they were reported on: every connect and disconnect
// counts the link number up.
void BekanntMerken(TZAVTeil* f, const QString& schluessel)
{
    const quint32 verbindung = f->ZAVAnfragen->verbindungsNummer();
    if (f->ZAVBekanntVerbindung != verbindung) {
        f->ZAVBekannt.clear();
        f->ZAVBekanntVerbindung = verbindung;
    }
    f->ZAVBekannt.insert(schluessel);
}

// The line as a reply: into the record, and the page operations it asks for. It acknowledges
// nothing: the record's flag of an acknowledgement stays as it was.
ZAVAntwortErgebnis Uebernehmen(TZAVTeil* f, const QString& zeile)
{
    const bool erhalten = f->ZAVAntwortErhalten;
    ZAVAntwortErgebnis r = ::ZAVAntwortAuswerten(*f, *Hauptfenster, zeile);
    f->ZAVAntwortErhalten = erhalten;
    return r;
}

} // namespace

bool TZAVTeil::ZAVWertBekannt(const QString& schluessel) const
{
    return ZAVBekanntVerbindung == ZAVAnfragen->verbindungsNummer() && ZAVBekannt.contains(schluessel);
}

namespace ZAVSchrittwerte {

QString Schluessel(const QString& zeile)
{
    const QString wort = Wort(zeile);
    if (Enthalten(wort, std::begin(MitSlot), std::end(MitSlot)))
        return wort + QLatin1Char(' ') + zeile.section(QLatin1Char(' '), 1, 1);
    return wort;
}

void Setzen(TZAVTeil* f, const QString& zeile, const std::function<void()>& schreiben)
{
    // Without a link the write goes nowhere, and the record keeps the last regulator's value.
    if (f->ZAVVerbindungsart == 0) {
        schreiben();
        return;
    }
    const QString schluessel = Schluessel(zeile);
    ZAVSchrittwertUnterwegs& w = f->ZAVSchrittwerteUnterwegs[schluessel];
    ++w.offen;
    w.zeile = zeile;
    schreiben();
    BekanntMerken(f, schluessel);
    const ZAVAntwortErgebnis r = Uebernehmen(f, zeile);
    for (const ZAVSeitenaufruf& a : r.aufrufe)
        f->ZAVSeitenaufrufAusfuehren(a);
    // Runs after the write and whatever it queued (a version query, the access level around it);
    // steps run also when the link ends, so the count always comes down.
    f->ZAVDanach([f, schluessel] {
        auto it = f->ZAVSchrittwerteUnterwegs.find(schluessel);
        if (it != f->ZAVSchrittwerteUnterwegs.end() && --it->offen <= 0)
            f->ZAVSchrittwerteUnterwegs.erase(it);
    });
}

void Schreiben(TZAVTeil* f, const char* wort, qint32 wert, void (*schreiben)(int))
{
    Setzen(f, QLatin1String(wort) + QLatin1Char(' ') + QString::number(wert), [schreiben, wert] { schreiben(int(wert)); });
}

void Halten(TZAVTeil* f, const QString& zeile, ZAVAntwortErgebnis& r)
{
    if (!r.erkannt || r.fehlerAntwort || !IstEinstellung(zeile))
        return;
    const QString schluessel = Schluessel(zeile);
    BekanntMerken(f, schluessel);
    const auto it = f->ZAVSchrittwerteUnterwegs.constFind(schluessel);
    if (it == f->ZAVSchrittwerteUnterwegs.constEnd())
        return;
    r.aufrufe = Uebernehmen(f, it->zeile).aufrufe;
}

} // namespace ZAVSchrittwerte
