/*
 * Builds page 67 as a four-column, three-row grid: four tiles placed by hand, eight fillers in the
 * remaining cells, and the maintenance and limit-switch tiles gated by the user level read while
 * the page is built.
 */
#include "dwu/DWU_EinstellungenDWU.h"

#include "app/Hauptfenster.h"
#include "dwu/DWUTeil.h"

QPointer<TFrameDWUEinstellungenDWU> FrameDWUEinstellungenDWU;

TFrameDWUEinstellungenDWU::TFrameDWUEinstellungenDWU(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("DWUEinstellungenDWU"))
{
    setObjectName(QStringLiteral("FrameDWUEinstellungenDWU"));
    PanelReinigungen = KachelHinzufuegen(QStringLiteral("Reinigungen"), tr("Reinigungen"),
                                         QStringLiteral(":/icons/dwu/reinigungen.svg"), 3, 234);
    PanelTiming = KachelHinzufuegen(QStringLiteral("Timing"), tr("Timing"), QStringLiteral(":/icons/dwu/timing.svg"), 4,
                                    237);
    PanelWartung = KachelHinzufuegen(QStringLiteral("Wartung"), tr("Wartung"), QStringLiteral(":/icons/dwu/wartung.svg"),
                                     2, 236);
    PanelEndschalter = KachelHinzufuegen(QStringLiteral("Endschalter"), tr("Endschalter"),
                                         QStringLiteral(":/icons/dwu/endschalter.svg"), 5, 235);
    RasterZelleSetzen(PanelReinigungen, 0, 0);
    RasterZelleSetzen(PanelTiming, 1, 0);
    RasterZelleSetzen(PanelWartung, 2, 0);
    RasterZelleSetzen(PanelEndschalter, 0, 1);
    const char* const fueller[] = {"Panel1", "Panel6", "Panel11", "Panel16", "Panel21", "Panel26", "Panel31", "Panel36"};
    // Row 1 column 4, row 2 columns 2 to 4, row 3.
    const int zelle[8][2] = {{3, 0}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}};
    // Each filler takes the column and row pair at the same index of zelle, so fueller and zelle
    // must keep the same length.
    for (int i = 0; i < 8; ++i)
        RasterZelleSetzen(PlatzhalterHinzufuegen(QLatin1String(fueller[i])), zelle[i][0], zelle[i][1]);

    // Without a station part the level counts as 0, which keeps both service tiles disabled.
    const int level = DWUTeil ? Hauptfenster->Benutzerlevel : 0;
    const bool service = level == 2 || level == 3;
    // Maintenance is only disabled, so unlike the limit-switch tile it stays visible below the
    // service levels.
    PanelWartung->Freigeben(service);
    // Below the service levels the limit-switch cell is a filler that reacts to nothing.
    PanelEndschalter->Freigeben(service);
    PanelEndschalter->Verbergen(!service);
    KachelnFertig();
}
