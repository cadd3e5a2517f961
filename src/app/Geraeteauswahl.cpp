/*
 * Builds device-selection page 0 as a 4 × 3 grid (column, row): the ZAV, DWU and QYN tiles on row
 * 0, settings and user login at (0,2) and (1,2), and seven named placeholders filling the other
 * cells, so all twelve cells are taken. The family tiles are enabled from the main window's module
 * switches when the page is built. The settings tile is gated by Benutzerlevel through
 * EinstellungenKachelFreigeben, which can be called again later.
 */
#include "app/Geraeteauswahl.h"

#include "app/Hauptfenster.h"

QPointer<TFrameGeraeteauswahl> FrameGeraeteauswahl;

const QString TFrameGeraeteauswahl::RSSVGDocumentZAV = QStringLiteral(":/icons/zav.svg");
const QString TFrameGeraeteauswahl::RSSVGDocumentDWU = QStringLiteral(":/icons/dwu.svg");
const QString TFrameGeraeteauswahl::RSSVGDocumentQYN = QStringLiteral(":/icons/qyn.svg");
const QString TFrameGeraeteauswahl::RSSVGDocumentEinstellungen = QStringLiteral(":/icons/einstellungen.svg");
const QString TFrameGeraeteauswahl::RSSVGDocumentBenutzerlogin = QStringLiteral(":/icons/benutzerlogin.svg");

TFrameGeraeteauswahl::TFrameGeraeteauswahl(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("Geraeteauswahl"))
{
    PanelZAV = KachelHinzufuegen(QStringLiteral("ZAV"), tr("ZAV"), RSSVGDocumentZAV, 6, 4);
    PanelDWU = KachelHinzufuegen(QStringLiteral("DWU"), tr("DWU"), RSSVGDocumentDWU, 5, 3);
    PanelQYN = KachelHinzufuegen(QStringLiteral("QYN"), tr("QYN"), RSSVGDocumentQYN, 0);
    PanelEinstellungen = KachelHinzufuegen(QStringLiteral("Einstellungen"), tr("Einstellungen"),
                                           RSSVGDocumentEinstellungen, 2, 0);
    PanelBenutzerlogin = KachelHinzufuegen(QStringLiteral("Benutzerlogin"), tr("Benutzerlogin"),
                                           RSSVGDocumentBenutzerlogin, 3, 1);
    RasterZelleSetzen(PanelZAV, 0, 0);
    RasterZelleSetzen(PanelDWU, 1, 0);
    // QYN keeps its cell (2,0) although it is hidden below, so no placeholder is placed there.
    RasterZelleSetzen(PanelQYN, 2, 0);
    RasterZelleSetzen(PanelEinstellungen, 0, 2);
    RasterZelleSetzen(PanelBenutzerlogin, 1, 2);

    // The QYN family is never offered here, whatever its switch says.
    PanelQYN->Freigeben(false);
    PanelQYN->Verbergen(true);

    // The owner passed in comes first and the global main window is the fallback; with neither,
    // both family tiles stay greyed.
    const THauptfenster* form = owner ? owner : Hauptfenster;
    PanelZAV->Freigeben(form && form->ZAVModulAktiv);
    PanelDWU->Freigeben(form && form->DWUModulAktiv);

    // Placeholders cover exactly the seven cells the five tiles leave free, e.g. (3,0) beside the
    // QYN tile and (2,2), (3,2) after the login tile.
    const struct { const char* name; int spalte; int zeile; } platzhalter[] = {
        {"Panel6", 3, 0}, {"Panel11", 0, 1}, {"Panel16", 1, 1}, {"Panel21", 2, 1},
        {"Panel26", 3, 1}, {"Panel41", 2, 2}, {"Panel46", 3, 2},
    };
    for (const auto& p : platzhalter)
        RasterZelleSetzen(PlatzhalterHinzufuegen(QLatin1String(p.name)), p.spalte, p.zeile);

    EinstellungenKachelFreigeben();
    KachelnFertig();
}

void TFrameGeraeteauswahl::EinstellungenKachelFreigeben()
{
    // Unlike the constructor, this reads only the global main window, so with it unset the tile
    // keeps whatever state it had.
    if (!Hauptfenster)
        return;
    const int level = Hauptfenster->Benutzerlevel;
    if (level >= 1 && level <= 3)
        PanelEinstellungen->Freigeben(true);
    else if (level == 0)
        PanelEinstellungen->Freigeben(false);
}
