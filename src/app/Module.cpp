/*
 * Builds the module page as a grid of tiles: ZAV and DWU (codes 8 and 9), a hidden QYN tile, then
 * placeholders filling the remaining cells. ModuleAnzeigen sets the Ja or Nein icon on ZAV and DWU
 * from the main window's flags, and the constructor calls it before KachelnFertig.
 */
#include "app/Module.h"

#include "app/Hauptfenster.h"

QPointer<TFrameModule> FrameModule;

const QString TFrameModule::RSSVGDocumentJa = QStringLiteral(":/icons/ja.svg");
const QString TFrameModule::RSSVGDocumentNein = QStringLiteral(":/icons/nein.svg");

TFrameModule::TFrameModule(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("Module"))
{
    PanelZAV = KachelHinzufuegen(QStringLiteral("ZAV"), tr("ZAV"), QString(), 3, 8);
    PanelDWU = KachelHinzufuegen(QStringLiteral("DWU"), tr("DWU"), QString(), 4, 9);
    PanelQYN = KachelHinzufuegen(QStringLiteral("QYN"), tr("QYN"), QString(), 0);
    RasterZelleSetzen(PanelZAV, 0, 0);
    RasterZelleSetzen(PanelDWU, 1, 0);
    RasterZelleSetzen(PanelQYN, 2, 0);

    // Stays enabled, but shows nothing and sends nothing.
    PanelQYN->Verbergen(true);

    // Cells 3 to 11 fill the rest of a four-column, three-row grid: cell 3 goes to column 3, row
    // 0, and cell 11 to column 3, row 2. Their names run Panel1, Panel6, and so on up to Panel41.
    int nummer = 1;
    for (int zelle = 3; zelle < 12; ++zelle, nummer += 5)
        RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel%1").arg(nummer)), zelle % 4, zelle / 4);

    ModuleAnzeigen();
    KachelnFertig();
}

void TFrameModule::ModuleAnzeigen()
{
    // Without a main window, the icons keep whatever they showed before.
    if (!Hauptfenster)
        return;
    PanelZAV->SymbolSetzen(Hauptfenster->ZAVModulAktiv ? RSSVGDocumentJa : RSSVGDocumentNein);
    PanelDWU->SymbolSetzen(Hauptfenster->DWUModulAktiv ? RSSVGDocumentJa : RSSVGDocumentNein);
}
