/*
 * Builds the gas-type choice page: ten symbol tiles in a four-column grid, each with a centred
 * name label, plus two fillers. GemeldeteWerteAnzeigen reads names and visibility from ZAVTeil and
 * hands them to NamenAnzeigen and SichtbarkeitAnzeigen. InnenAnordnen sets the font height kept in
 * m_namenSchrift, which later name fitting uses.
 */
#include "zav/pages/ZAV_Gasart.h"

#include <QLabel>

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVGasart> FrameZAVGasart;

namespace {

// The replies behind each tile, with its slot: the type's visibility and its name.
struct GasartSchluessel
{
    ZAVWort sichtbar;
    ZAVWort name;
};
constexpr GasartSchluessel Schluessel{ZAVWort::Gs, ZAVWort::Gn};

} // namespace

TFrameZAVGasart::TFrameZAVGasart(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVGasart"))
{
    setObjectName(QStringLiteral("FrameZAVGasart"));
    // Slot i goes to column i % 4 and row i / 4, so slot 9 lands at column 1, row 2. The fillers
    // below take the last two cells of that row.
    for (int i = 0; i < ZAVGasartenAnzahl; ++i) {
        const int n = i + 1;
        PanelGasart[i] = SymbolKachel(QStringLiteral("Gasart%1").arg(n), tr("Gas %1").arg(n), QString(), i + 2,
                                      92 + i, i % 4, i / 4);
        auto* l = new QLabel(PanelGasart[i]);
        l->setObjectName(QStringLiteral("LabelGasart%1Typ").arg(n));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(ArialSchrift());
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        LabelGasartTyp[i] = l;
    }
    Panel1 = Fueller(QStringLiteral("Panel1"), 2, 2);
    Panel6 = Fueller(QStringLiteral("Panel6"), 3, 2);

    GemeldeteWerteAnzeigen();
    KachelnFertig();
}

void TFrameZAVGasart::SichtbarkeitAnzeigen()
{
    if (!ZAVTeil)
        return;
    for (int i = 0; i < ZAVGasartenAnzahl; ++i) {
        // There are three cases. Not reported leaves the tile ungreyed but locked. Reported
        // visible enables the tile and shows the name. Reported invisible greys the tile but
        // leaves it unlocked, with the name hidden.
        const bool gemeldet = ZAVGemeldet({Schluessel.sichtbar, i});
        const bool sichtbar = gemeldet && ZAVTeil->ZAVGasSichtbar[i];
        // Not reported: neither greyed as invisible nor to be chosen.
        GrauGaten(PanelGasart[i], sichtbar || !gemeldet);
        PanelGasart[i]->PanelSperren(!gemeldet);
        LabelGasartTyp[i]->setVisible(sichtbar);
    }
}

void TFrameZAVGasart::NamenAnzeigen(const QStringList& namen)
{
    for (int i = 0; i < ZAVGasartenAnzahl && i < namen.size(); ++i) {
        const QString name = ZAVGemeldet({Schluessel.name, i}) ? namen[i] : QString();
        // The label is refitted only when its full name differs from the new one, so an unchanged
        // name is not laid out again.
        if (ZAVGanzerGasname(LabelGasartTyp[i]) != name)
            ZAVGasnameEinpassen(LabelGasartTyp[i], name, m_namenSchrift);
    }
}

void TFrameZAVGasart::GemeldeteWerteAnzeigen()
{
    if (!ZAVTeil)
        return;
    QStringList namen;
    for (const QString& n : ZAVTeil->ZAVGasname)
        namen.append(n);
    NamenAnzeigen(namen);
    SichtbarkeitAnzeigen();
}

void TFrameZAVGasart::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    m_namenSchrift = r.Schrifthoehe(ZAVSchriftText.a, ZAVSchriftText.b);
    const int fh = m_namenSchrift;
    // The whole width inside the lit border: the prompt's widest names need it.
    const QRect zeile(KachelInnenrand, r.Hoehe / 2 - fh / 2, qMax(0, r.Breite - 2 * KachelInnenrand), fh);
    for (QLabel* l : LabelGasartTyp)
        ZAVGasnamePlatzSetzen(l, zeile, fh);
}
