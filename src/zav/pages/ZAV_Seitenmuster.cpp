#include "zav/pages/ZAV_Seitenmuster.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/link/ZAVAnbindung.h"
#include "app/Zahlformat.h"

double ZAVAnzeigewert(double metrisch, ZAVGroesse groesse, bool metrischAnzeigen)
{
    if (metrischAnzeigen)
        return metrisch;
    switch (groesse) {
    case ZAVGroesse::Fluss: return metrisch * 2.119;
    case ZAVGroesse::Druck: return metrisch * 14.5;
    case ZAVGroesse::Temperatur: return metrisch * 1.8 + 32.0;
    case ZAVGroesse::Sonstige: break;
    }
    return metrisch;
}

QString ZAVZahlText1(double wert)
{
    return ProgrammZahlformat().toString(wert, 'f', 1);
}

QString ZAVEinheitText(ZAVGroesse groesse, bool metrischAnzeigen)
{
    switch (groesse) {
    case ZAVGroesse::Fluss:
        return Texte(metrischAnzeigen ? "LabelLiterProMinute" : "LabelKubikfussProStunde");
    case ZAVGroesse::Druck:
        return metrischAnzeigen ? QStringLiteral("bar") : QStringLiteral("psi");
    case ZAVGroesse::Temperatur:
        return metrischAnzeigen ? QStringLiteral("\u00B0C") : QStringLiteral("\u00B0F");
    case ZAVGroesse::Sonstige:
        break;
    }
    return QString();
}

bool ZAVWertAnzeigen(TKachel* k, double metrisch, ZAVGroesse groesse, bool metrischAnzeigen, int maximum,
                     const QString& anhang)
{
    if (!k)
        return false;
    const QString text = ZAVZahlText1(ZAVAnzeigewert(metrisch, groesse, metrischAnzeigen)) + anhang;
    return k->WertMitGaugeAnzeigen(text, metrisch, maximum);
}

bool ZAVWertAnzeigenMinMax(TKachel* k, double metrisch, ZAVGroesse groesse, bool metrischAnzeigen,
                           int minimum, int maximum, const QString& anhang)
{
    if (!k)
        return false;
    const QString text = ZAVZahlText1(ZAVAnzeigewert(metrisch, groesse, metrischAnzeigen)) + anhang;
    return k->WertMitGaugeAnzeigen(text, metrisch, minimum, maximum);
}

bool ZAVGemeldet(const ZAVWertschluessel& schluessel)
{
    return ZAVTeil && ZAVTeil->ZAVWertBekannt(schluessel);
}

void ZAVWertLeeren(TKachel* k)
{
    if (!k || !k->WertLabel())
        return;
    k->WertLabel()->clear();
    k->Gauge()->ProgressSetzen(k->Gauge()->Minimum());
}

std::function<bool(int x, int y, int z)> ZAVSeiteFirmwarePruefung;

bool ZAVSeiteFirmwareMindestens(int x, int y, int z)
{
    if (ZAVSeiteFirmwarePruefung)
        return ZAVSeiteFirmwarePruefung(x, y, z);
    return ZAVFirmwareStand(x, y, z);
}

// ---- TZAVKachel ----

// ---- TZAVSeite ----

TZAVSeite::TZAVSeite(THauptfenster* owner, const QString& hoverName)
    : TSeitenFrame(owner, hoverName)
{
    if (ZAVTeil)
        connect(ZAVTeil->ZAVReglerAnbindung, &ZAVAnbindung::ZAVVerbindungGeaendert, this,
                [this] { GemeldeteWerteAnzeigen(); });
}

void TZAVSeite::Markieren(int index)
{
    if (index != 1 && ZAVTeil)
        Hauptfenster->HoverAufheben(HoverName());
    for (TKachel* k : Kacheln()) {
        auto* z = qobject_cast<TZAVKachel*>(k);
        const bool bedienbar = z ? z->Bedienbar() : k->Freigegeben();
        k->Beleuchten(index >= 2 && k->HoverIndex() == index && bedienbar);
    }
}

TZAVKachel* TZAVSeite::SymbolKachel(const QString& name, const QString& beschriftung, const QString& symbol,
                                    int hoverIndex, int befehlscode, int spalte, int zeile, int spalten)
{
    auto* k = new TZAVKachel(name, TKachel::Art::Symbol, this);
    k->BeschriftungSetzen(beschriftung);
    k->SymbolSetzen(symbol);
    KachelRegistrieren(k, hoverIndex, befehlscode);
    RasterZelleSetzen(k, spalte, zeile, spalten);
    return k;
}

TZAVKachel* TZAVSeite::WertKachel(const QString& name, const QString& beschriftung, const QString& einheit,
                                  int hoverIndex, int befehlscode, int spalte, int zeile, int spalten)
{
    auto* k = new TZAVKachel(name, TKachel::Art::Wert, this);
    k->BeschriftungSetzen(beschriftung);
    k->EinheitLabel()->setText(einheit);
    KachelRegistrieren(k, hoverIndex, befehlscode);
    RasterZelleSetzen(k, spalte, zeile, spalten);
    return k;
}

QFrame* TZAVSeite::Fueller(const QString& name, int spalte, int zeile, int spalten)
{
    QFrame* p = PlatzhalterHinzufuegen(name);
    RasterZelleSetzen(p, spalte, zeile, spalten);
    return p;
}

void TZAVSeite::GrauGaten(TKachel* k, bool erlaubt)
{
    if (!k)
        return;
    k->Verbergen(false);
    k->Freigeben(erlaubt);
}

void TZAVSeite::VerborgenGaten(TKachel* k, bool erlaubt)
{
    if (!k)
        return;
    k->Freigeben(erlaubt);
    k->Verbergen(!erlaubt);
}

void TZAVSeite::FirmwareMerken()
{
    m_firmware = ZAVTeil ? ZAVTeil->ZAVFirmwareVersion : 0;
}

bool TZAVSeite::LayoutFirmwareMindestens(int x, int y, int z) const
{
    return m_firmware != 0 && m_firmware >= ZAVVersionPacken(x, y, z);
}

void TZAVSeite::LabelSchriftSetzen(QLabel* l, int fh)
{
    if (!l)
        return;
    l->resize(l->width(), fh);
    SchriftZellhoeheSetzen(l, fh);
}

void TZAVSeite::FrameResize()
{
    TSeitenFrame::FrameResize();
    InnenAnordnen();
}

void ZAVTextEinpassen(QLabel* label, const QString& text, int fh)
{
    if (!label)
        return;
    label->setText(text);
    if (fh <= 0)
        return;
    SchriftZellhoeheSetzen(label, fh);
    label->setFont(EingepassteSchrift(label->font(), text, label->width()));
}

namespace {
const char* const GanzerGasname = "ganzerGasname";
}

void ZAVGasnameEinpassen(QLabel* label, const QString& name, int fh)
{
    if (!label)
        return;
    label->setProperty(GanzerGasname, name);
    if (fh <= 0) {
        label->setText(name);
        return;
    }
    SchriftZellhoeheSetzen(label, fh);
    const int breite = label->contentsRect().width();
    const QFont basis = label->font();
    // Below the tile's smallest font a long name is no longer read: it is cut instead. A name the
    // prompt accepts stays whole, a pixel or two smaller if its letters are wide.
    const QFont f = name.size() <= ZAVGasnameEingabeMaxLaenge
                        ? EingepassteSchrift(basis, name, breite)
                        : EingepassteSchrift(basis, name, breite, qMin(basis.pixelSize(), KachelSchriftMinimum));
    label->setFont(f);
    // Measured as the fitting measures, so every name that fits keeps its text.
    const QFontMetrics fm(f);
    label->setText(fm.horizontalAdvance(name) <= breite ? name : fm.elidedText(name, Qt::ElideRight, breite));
}

QString ZAVGanzerGasname(const QLabel* label)
{
    return label ? label->property(GanzerGasname).toString() : QString();
}
