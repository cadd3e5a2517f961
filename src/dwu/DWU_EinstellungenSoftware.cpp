/*
 * Builds the settings page with two command tiles, language and serial port, on a grid of four
 * columns and three rows. Ten placeholders fill every other cell.
 */
#include "dwu/DWU_EinstellungenSoftware.h"

#include "app/Hauptfenster.h"
#include "dwu/DWUTeil.h"

QPointer<TFrameDWUEinstellungenSoftware> FrameDWUEinstellungenSoftware;

TFrameDWUEinstellungenSoftware::TFrameDWUEinstellungenSoftware(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("DWUEinstellungenSoftware"))
{
    setObjectName(QStringLiteral("FrameDWUEinstellungenSoftware"));
    PanelSprache = KachelHinzufuegen(QStringLiteral("Sprache"), tr("Sprache"), QStringLiteral(":/icons/signalflagge.svg"),
                                     2, 246);
    PanelVerbindung = KachelHinzufuegen(QStringLiteral("Verbindung"), tr("Verbindung"),
                                        QStringLiteral(":/icons/dwu/verbindung.svg"), 3, 247);
    RasterZelleSetzen(PanelSprache, 0, 0);
    RasterZelleSetzen(PanelVerbindung, 1, 0);
    // Placeholders take the cells from grid index 2 onward. The column is (i+2)%4 and the row is
    // (i+2)/4, so i=0 lands in column 2, row 0 and i=9 in column 3, row 2. With the two tiles at
    // 0,0 and 1,0, this fills all twelve cells.
    const char* const fueller[] = {"Panel1", "Panel6", "Panel11", "Panel16", "Panel21",
                                   "Panel26", "Panel31", "Panel36", "Panel41", "Panel46"};
    for (int i = 0; i < 10; ++i)
        RasterZelleSetzen(PlatzhalterHinzufuegen(QLatin1String(fueller[i])), (i + 2) % 4, (i + 2) / 4);
    KachelnFertig();
}
