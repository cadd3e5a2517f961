/*
 * Page 43 has seven icon tiles and five fillers on a 4 × 3 grid. The constructor gates the tiles
 * once, by user level and link type. Afterwards only the relay-box tile is gated again, through
 * RelaisboxGaten, because its gate depends on the firmware version.
 */
#include "zav/pages/ZAV_Einstellungen.h"

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVEinstellungen> FrameZAVEinstellungen;

TFrameZAVEinstellungen::TFrameZAVEinstellungen(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVEinstellungen"))
{
    setObjectName(QStringLiteral("FrameZAVEinstellungen"));
    // The numbers after the icon are the hover index, the command code, the column and the row.
    PanelSoftware = SymbolKachel(QStringLiteral("Software"), tr("Software"), QStringLiteral(":/icons/zav/software.svg"),
                                 2, 119, 0, 0);
    PanelZAV = SymbolKachel(QStringLiteral("ZAV"), tr("ZAV"), QStringLiteral(":/icons/zav.svg"), 3, 120, 1, 0);
    PanelMonitoring = SymbolKachel(QStringLiteral("Monitoring"), tr("Monitoring"),
                                   QStringLiteral(":/icons/zav/monitoring.svg"), 4, 121, 2, 0);
    PanelRelaisbox = SymbolKachel(QStringLiteral("Relaisbox"), tr("Relaisbox"),
                                  QStringLiteral(":/icons/zav/relaisbox.svg"), 7, 124, 3, 0);
    PanelAmortisation = SymbolKachel(QStringLiteral("Amortisation"), tr("Amortisation"),
                                     QStringLiteral(":/icons/zav/amortisation.svg"), 5, 122, 0, 1);
    PanelUpdate = SymbolKachel(QStringLiteral("Update"), tr("Firmwareupdate"), QStringLiteral(":/icons/zav/update.svg"),
                               8, 125, 2, 2);
    PanelKalibrierung = SymbolKachel(QStringLiteral("Kalibrierung"), tr("Kalibrierung"),
                                     QStringLiteral(":/icons/zav/kalibrierung.svg"), 6, 123, 3, 2);
    // The fillers take the only cells no tile uses: (1,1), (2,1), (3,1), (0,2) and (1,2).
    Fueller(QStringLiteral("Panel16"), 1, 1);
    Fueller(QStringLiteral("Panel21"), 2, 1);
    Fueller(QStringLiteral("Panel26"), 3, 1);
    Fueller(QStringLiteral("Panel31"), 0, 2);
    Fueller(QStringLiteral("Panel36"), 1, 2);

    // Without ZAVTeil, both the level and the link type count as 0, which means the offline branch
    // with calibration and update hidden.
    const int level = ZAVTeil ? Hauptfenster->Benutzerlevel : 0;
    const int verbindung = ZAVTeil ? ZAVTeil->ZAVVerbindungsart : 0;
    const bool service = level == 2 || level == 3;
    // With a link, levels 0 and 1 hide calibration and update. At the service levels calibration
    // is enabled, and update is enabled only for link type 1. Any other level leaves both ungated.
    if (verbindung != 0) {
        GrauGaten(PanelZAV, true);
        if (level == 0 || level == 1) {
            VerborgenGaten(PanelKalibrierung, false);
            VerborgenGaten(PanelUpdate, false);
        } else if (service) {
            GrauGaten(PanelKalibrierung, true);
            // The firmware update runs over the serial boot loader only.
            GrauGaten(PanelUpdate, verbindung == 1);
        }
        RelaisboxGaten();
    } else {
        GrauGaten(PanelZAV, false);
        if (service) {
            GrauGaten(PanelKalibrierung, false);
            GrauGaten(PanelUpdate, false);
        } else if (level == 0 || level == 1) {
            VerborgenGaten(PanelKalibrierung, false);
            VerborgenGaten(PanelUpdate, false);
        }
        GrauGaten(PanelRelaisbox, false);
    }
    KachelnFertig();
}

// The relay-box tile is enabled from firmware 1.4.0 on. Offline the call does nothing, so the grey
// set by the constructor stays.
void TFrameZAVEinstellungen::RelaisboxGaten()
{
    if (ZAVTeil && ZAVTeil->ZAVVerbindungsart != 0)
        GrauGaten(PanelRelaisbox, ZAVSeiteFirmwareMindestens(1, 4, 0));
}
