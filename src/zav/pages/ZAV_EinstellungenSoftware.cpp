/*
 * Page 44 puts four tiles in the top row and fillers in the two rows below. The currency tile
 * shows the symbol as a text label where other tiles have an icon. The unit tile holds two text
 * labels, and only one of them is visible. InnenAnordnen places these labels from the current grid
 * and the measured caption height.
 */
#include "zav/pages/ZAV_EinstellungenSoftware.h"

#include <QLabel>

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"
#include "zav/pages/ZAV_SystemInfo.h"

QPointer<TFrameZAVEinstellungenSoftware> FrameZAVEinstellungenSoftware;


TFrameZAVEinstellungenSoftware::TFrameZAVEinstellungenSoftware(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVEinstellungenSoftware"))
{
    setObjectName(QStringLiteral("FrameZAVEinstellungenSoftware"));
    PanelSprache = SymbolKachel(QStringLiteral("Sprache"), tr("Sprache"), QStringLiteral(":/icons/sprache.svg"),
                                2, 153, 0, 0);
    PanelVerbindung = SymbolKachel(QStringLiteral("Verbindung"), tr("Verbindung"),
                                   QStringLiteral(":/icons/zav/verbindung.svg"), 3, 154, 1, 0);
    PanelWaehrung = SymbolKachel(QStringLiteral("Waehrung"), tr("Währung"), QString(), 4, 155, 2, 0);
    PanelEinheit = SymbolKachel(QStringLiteral("Einheit"), tr("Einheit"), QString(), 5, 156, 3, 0);
    // Filler i goes to column i % 4, row 1 + i / 4. For example, i = 5 lands at (1,2).
    const char* fueller[8] = {"Panel11", "Panel16", "Panel21", "Panel26", "Panel31", "Panel36", "Panel41", "Panel46"};
    for (int i = 0; i < 8; ++i)
        Fueller(QLatin1String(fueller[i]), i % 4, 1 + i / 4);

    // Five wide letters ("WWWWW") are wider than the tile at the value size: drawn smaller, not cut.
    LabelWaehrungssymbol = ZAVWertLabel(PanelWaehrung, QStringLiteral("LabelWaehrungssymbol"),
                                        ZAVTeil ? Hauptfenster->Waehrungssymbol : QString());
    LabelEinheitMetrisch = KachelTextLabel(PanelEinheit, QStringLiteral("LabelEinheitMetrisch"), tr("metrisch"));
    LabelEinheitImperial = KachelTextLabel(PanelEinheit, QStringLiteral("LabelEinheitImperial"), tr("imperial"));
    // Visibility is set before KachelnFertig, so the tile never shows both words.
    EinheitAnzeigen();
    KachelnFertig();
}

void TFrameZAVEinstellungenSoftware::EinheitAnzeigen()
{
    // Without ZAVTeil the page shows metric.
    const bool metrisch = !ZAVTeil || Hauptfenster->Metrisch;
    LabelEinheitMetrisch->setVisible(metrisch);
    LabelEinheitImperial->setVisible(!metrisch);
}

void TFrameZAVEinstellungenSoftware::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    // In place of an icon: centred in the tile's space above its caption (which a translation may
    // have wrapped onto two lines), clear of the border panels that show while the tile is lit.
    const QLabel* beschriftung = PanelWaehrung->LabelBeschriftung();
    // frei is the top edge of the caption rectangle. It is computed for the current tile size and
    // for the caption wrapped to the tile width minus both inner margins. It is therefore the
    // height free above the caption.
    const int frei = TKachel::BeschriftungsRechteck(
                         r.Breite, r.Hoehe,
                         BeschriftungsSatz(beschriftung->font(), beschriftung->text(), r.Breite - 2 * KachelInnenrand))
                         .top();
    const int gross = r.Schrifthoehe(ZAVSchriftWert.a, ZAVSchriftWert.b);
    // The symbol is centred in that free height. For example, frei 60 and gross 24 give y 18. If
    // gross exceeds frei, y is clamped to 0.
    LabelWaehrungssymbol->setGeometry(0, qMax(0, (frei - gross) / 2), r.Breite, gross);
    LabelWaehrungssymbol->setContentsMargins(KachelInnenrand, 0, KachelInnenrand, 0);
    SchriftZellhoeheSetzen(LabelWaehrungssymbol, gross);
    const int klein = r.Schrifthoehe(ZAVSchriftText.a, ZAVSchriftText.b);
    // Both unit words share one place at the smaller text size, centred the same way, since only
    // one of them is ever visible.
    for (QLabel* l : {LabelEinheitMetrisch, LabelEinheitImperial}) {
        l->setGeometry(0, qMax(0, (frei - klein) / 2), r.Breite, klein);
        SchriftZellhoeheSetzen(l, klein);
    }
}
