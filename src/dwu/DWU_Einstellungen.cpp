/*
 * Builds page 64 as a four-column, three-row grid: both tiles in row 0, ten fillers elsewhere,
 * then the station tile's enable.
 */
#include "dwu/DWU_Einstellungen.h"

#include "app/Hauptfenster.h"
#include "dwu/DWUTeil.h"

QPointer<TFrameDWUEinstellungen> FrameDWUEinstellungen;

TFrameDWUEinstellungen::TFrameDWUEinstellungen(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("DWUEinstellungen"))
{
    setObjectName(QStringLiteral("FrameDWUEinstellungen"));
    PanelSoftware = KachelHinzufuegen(QStringLiteral("Software"), tr("Software"),
                                      QStringLiteral(":/icons/dwu/software.svg"), 2, 232);
    PanelDWU = KachelHinzufuegen(QStringLiteral("DWU"), tr("DWU"), QStringLiteral(":/icons/dwu/reinigungen.svg"), 3, 233);
    RasterZelleSetzen(PanelSoftware, 0, 0);
    RasterZelleSetzen(PanelDWU, 1, 0);
    const char* const fueller[] = {"Panel1", "Panel6", "Panel11", "Panel16", "Panel21",
                                   "Panel26", "Panel31", "Panel36", "Panel41", "Panel46"};
    // The offset of 2 skips the two tiles' cells: i=0 lands at column 2 row 0, i=2 wraps to column
    // 0 row 1, and i=9 ends at column 3 row 2.
    for (int i = 0; i < 10; ++i)
        RasterZelleSetzen(PlatzhalterHinzufuegen(QLatin1String(fueller[i])), (i + 2) % 4, (i + 2) / 4);

    // Any link state other than 0 enables it; without a station part it stays disabled.
    PanelDWU->Freigeben(DWUTeil && DWUTeil->DWUVerbindung != 0);
    KachelnFertig();
}
