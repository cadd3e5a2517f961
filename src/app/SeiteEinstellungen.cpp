/*
 * Builds the settings page: the Sprache tile (hover 2, command 5) and the Module tile (hover 3,
 * command 6) in the first two cells of row 0, with placeholders in the ten remaining cells.
 */
#include "app/SeiteEinstellungen.h"

QPointer<TFrameEinstellungen> FrameEinstellungen;

const QString TFrameEinstellungen::RSSVGDocumentSprache = QStringLiteral(":/icons/sprache.svg");
const QString TFrameEinstellungen::RSSVGDocumentModule = QStringLiteral(":/icons/module.svg");

TFrameEinstellungen::TFrameEinstellungen(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("Einstellungen"))
{
    PanelSprache = KachelHinzufuegen(QStringLiteral("Sprache"), tr("Sprache"), RSSVGDocumentSprache, 2, 5);
    PanelModule = KachelHinzufuegen(QStringLiteral("Module"), tr("Module"), RSSVGDocumentModule, 3, 6);
    RasterZelleSetzen(PanelSprache, 0, 0);
    RasterZelleSetzen(PanelModule, 1, 0);

    // Row 0 from column 2 on, then rows 1 and 2.
    int nummer = 1;
    // Cell n goes to column n % 4 and row n / 4: cell 5 is column 1, row 1, named "Panel16"; the
    // names run Panel1, Panel6 … Panel46.
    for (int zelle = 2; zelle < 12; ++zelle, nummer += 5)
        RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel%1").arg(nummer)), zelle % 4, zelle / 4);

    KachelnFertig();
}
