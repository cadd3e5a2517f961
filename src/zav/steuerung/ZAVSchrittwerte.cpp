#include "zav/steuerung/ZAVSchrittwerte.h"

#include "zav/ZAVTeil.h"
#include "zav/link/ZAVAntwortParser.h"

namespace {

struct Einstellung
{
    const char* wort;
    qint32 ZAVDaten::*feld;
    ZAVSeitenaufrufArt anzeige1;
    ZAVSeitenaufrufArt anzeige2;
};

const Einstellung Einstellungen[] = {
    {"fmax", &ZAVDaten::ZAVBasisfluss, ZAVSeitenaufrufArt::DurchflussAnzeigen,
     ZAVSeitenaufrufArt::MonitoringBasisFlussAnzeigen},
    {"fv", &ZAVDaten::ZAVVentilfrequenz, ZAVSeitenaufrufArt::VentilfrequenzAnzeigen,
     ZAVSeitenaufrufArt::VentilfrequenzAnzeigen},
    {"foffs", &ZAVDaten::ZAVFlussOffset, ZAVSeitenaufrufArt::FlussOffsetAnzeigen,
     ZAVSeitenaufrufArt::FlussOffsetAnzeigen},
    {"fpr", &ZAVDaten::ZAVGasflussDR, ZAVSeitenaufrufArt::GasFlussDRAnzeigen,
     ZAVSeitenaufrufArt::GasFlussDRAnzeigen},
};

} // namespace

namespace ZAVSchrittwerte {

void Schreiben(TZAVTeil* f, const char* wort, qint32& feld, qint32 neu, void (*schreiben)(int))
{
    feld = neu;
    const QString schluessel = QLatin1String(wort);
    ZAVSchrittwertUnterwegs& w = f->ZAVSchrittwerteUnterwegs[schluessel];
    ++w.offen;
    w.wert = neu;
    schreiben(int(neu));
    // Runs after the write and whatever it queued (a version query, the access level around it);
    // steps run also when the link ends, so the count always comes down.
    f->ZAVDanach([f, schluessel] {
        auto it = f->ZAVSchrittwerteUnterwegs.find(schluessel);
        if (it != f->ZAVSchrittwerteUnterwegs.end() && --it->offen <= 0)
            f->ZAVSchrittwerteUnterwegs.erase(it);
    });
}

void Halten(TZAVTeil* f, const QString& zeile, ZAVAntwortErgebnis& r)
{
    const auto& unterwegs = f->ZAVSchrittwerteUnterwegs;
    if (unterwegs.isEmpty())
        return;
    const QString wort = zeile.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const auto it = unterwegs.constFind(wort);
    if (it == unterwegs.constEnd())
        return;
    for (const Einstellung& e : Einstellungen) {
        if (wort != QLatin1String(e.wort))
            continue;
        f->*(e.feld) = it->wert;
        for (ZAVSeitenaufruf& a : r.aufrufe)
            if (a.art == e.anzeige1 || a.art == e.anzeige2)
                a.wert = it->wert;
        return;
    }
}

} // namespace ZAVSchrittwerte
