#include "zav/steuerung/ZAVSchrittwerte.h"

#include "app/Hauptfenster.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZAVTeil.h"
#include "zav/link/ZAVAntwortParser.h"
#include "zav/link/ZAVBefehlstabelle.h"

namespace {

// The known values belong to the link they were reported on: every connect and disconnect
// counts the link number up.
void BekanntMerken(TZAVTeil* f, const ZAVWertschluessel& schluessel)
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

// Tells the holds of one setting apart: a write whose hold ended early must not count down the
// hold of a later tap.
quint64 HalteNummer = 0;

} // namespace

bool TZAVTeil::ZAVWertBekannt(const ZAVWertschluessel& schluessel) const
{
    return ZAVBekanntVerbindung == ZAVAnfragen->verbindungsNummer() && ZAVBekannt.contains(schluessel);
}

namespace ZAVSchrittwerte {

void Setzen(TZAVTeil* f, const QString& zeile, const std::function<void()>& schreiben)
{
    const ZAVWertschluessel schluessel = ZAVWertschluessel::aus(zeile);
    // Without a link the write goes nowhere, and the record keeps the last regulator's value.
    if (f->ZAVVerbindungsart == 0 || !schluessel.gueltig()) {
        schreiben();
        return;
    }
    ZAVSchrittwertUnterwegs& w = f->ZAVSchrittwerteUnterwegs[schluessel];
    if (w.offen == 0)
        w.nummer = ++HalteNummer;
    ++w.offen;
    w.zeile = zeile;
    const quint64 nummer = w.nummer;
    schreiben();
    BekanntMerken(f, schluessel);
    const ZAVAntwortErgebnis r = Uebernehmen(f, zeile);
    for (const ZAVSeitenaufruf& a : r.aufrufe)
        f->ZAVSeitenaufrufAusfuehren(a);
    // Runs after the write and whatever it queued (a version query, the access level around it);
    // steps run also when the link ends, so the count always comes down.
    f->ZAVDanach([f, schluessel, nummer] {
        auto it = f->ZAVSchrittwerteUnterwegs.find(schluessel);
        if (it != f->ZAVSchrittwerteUnterwegs.end() && it->nummer == nummer && --it->offen <= 0)
            f->ZAVSchrittwerteUnterwegs.erase(it);
    });
}

void Setzen(TZAVTeil* f, ZAVWort wort, const QString& werte, const std::function<void()>& schreiben)
{
    Setzen(f, QLatin1String(ZAVBefehlZeile(wort).text) + QLatin1Char(' ') + werte, schreiben);
}

void Schreiben(TZAVTeil* f, ZAVWort wort, qint32 wert, void (*schreiben)(int))
{
    Setzen(f, wort, QString::number(wert), [schreiben, wert] { schreiben(int(wert)); });
}

void Halten(TZAVTeil* f, const QString& zeile, ZAVAntwortErgebnis& r, const QString& beantwortet)
{
    if (!r.erkannt || r.fehlerAntwort)
        return;
    const ZAVWertschluessel schluessel = ZAVWertschluessel::aus(zeile);
    if (!schluessel.gueltig())
        return;
    BekanntMerken(f, schluessel);
    if (!ZAVBefehlZeile(schluessel.wort).einstellung)
        return;
    const auto it = f->ZAVSchrittwerteUnterwegs.find(schluessel);
    if (it == f->ZAVSchrittwerteUnterwegs.end())
        return;
    if (!beantwortet.isEmpty() && ZAVIstSchreiben(beantwortet) && ZAVWertschluessel::aus(beantwortet) == schluessel
        && !ZAVWerteGleich(beantwortet, zeile)) {
        // The regulator answered the write with another value (it limits it, or refuses it in
        // its own way): its value rules at once, and the taps after it step from there.
        f->ZAVSchrittwerteUnterwegs.erase(it);
        return;
    }
    r.aufrufe = Uebernehmen(f, it->zeile).aufrufe;
}

} // namespace ZAVSchrittwerte
