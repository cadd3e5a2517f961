#include "zav/steuerung/ZAVSchrittwerte.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include "link/Anfragesteuerung.h"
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

// Lives with the request engine: what a link's queue still holds dies with it.
class Unterwegs : public QObject
{
public:
    struct Wert
    {
        int offen = 0;
        qint32 wert = 0;
    };
    QHash<QString, Wert> werte;

    explicit Unterwegs(QObject* parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("ZAVSchrittwerteUnterwegs"));
    }

    static Unterwegs* von(TZAVTeil* f, bool anlegen)
    {
        QObject* a = f->ZAVAnfragen;
        if (!a)
            return nullptr;
        auto* u = static_cast<Unterwegs*>(a->findChild<QObject*>(QStringLiteral("ZAVSchrittwerteUnterwegs"),
                                                                 Qt::FindDirectChildrenOnly));
        if (!u && anlegen)
            u = new Unterwegs(a);
        return u;
    }
};

} // namespace

namespace ZAVSchrittwerte {

void Schreiben(TZAVTeil* f, const char* wort, qint32& feld, qint32 neu, void (*schreiben)(int))
{
    feld = neu;
    f->ZAVKomponentenErstellen();
    Unterwegs* u = Unterwegs::von(f, true);
    const QString schluessel = QLatin1String(wort);
    Unterwegs::Wert& w = u->werte[schluessel];
    ++w.offen;
    w.wert = neu;
    schreiben(int(neu));
    // Runs after the write and whatever it queued (a version query, the access level around it).
    const QPointer<Unterwegs> p(u);
    f->ZAVDanach([p, schluessel] {
        if (!p)
            return;
        auto it = p->werte.find(schluessel);
        if (it != p->werte.end() && --it->offen <= 0)
            p->werte.erase(it);
    });
}

void Halten(TZAVTeil* f, const QString& zeile, ZAVAntwortErgebnis& r)
{
    Unterwegs* u = Unterwegs::von(f, false);
    if (!u || u->werte.isEmpty())
        return;
    const QString wort = zeile.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const auto it = u->werte.constFind(wort);
    if (it == u->werte.constEnd())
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
