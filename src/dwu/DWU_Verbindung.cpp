/*
 * Builds page 66's port picker. A shared port-list panel reports each selected row's number into
 * DWUComPort, the two arrow tiles move the current row up or down, and four filler tiles complete
 * the grid. A scan refills the list and then reselects the stored port. The resize lays the list
 * out across two tile widths.
 */
#include "dwu/DWU_Verbindung.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "app/Hauptfenster.h"
#include "app/Portliste.h"
#include "app/Texte.h"
#include "dwu/DWUTeil.h"

QPointer<TFrameDWUVerbindung> FrameDWUVerbindung;

std::function<QList<int>()> TFrameDWUVerbindung::PortsSuchen = PortsVerfuegbar;

TFrameDWUVerbindung::TFrameDWUVerbindung(THauptfenster* owner, bool scan)
    : TSeitenFrame(owner, QStringLiteral("DWUVerbindung"))
{
    setObjectName(QStringLiteral("FrameDWUVerbindung"));

    const TPortAnschluss anschluss = PortAnschlussErstellen(
        this, tr("serielle Schnittstelle (COM-Port)"), tr("scan..."), [this](int nummer) { StringGridCOMPortsSelectCell(nummer); });
    PanelAnschluss = anschluss.Panel;
    LabelAnschluss = anschluss.LabelAnschluss;
    LabelScan = anschluss.LabelScan;
    StringGridCOMPorts = anschluss.Liste;

    PanelCOMHoch = KachelHinzufuegen(QStringLiteral("COMHoch"), tr("COM-Port"), QStringLiteral(":/icons/dwu/pfeil_hoch.svg"),
                                     3);
    PanelCOMRunter = KachelHinzufuegen(QStringLiteral("COMRunter"), tr("COM-Port"),
                                       QStringLiteral(":/icons/dwu/pfeil_runter.svg"), 4);
    // They act at once, outside the dispatcher and its double-tap lock.
    PanelCOMHoch->AktionSetzen([this] { PanelCOMHochMouseUp(); });
    PanelCOMRunter->AktionSetzen([this] { PanelCOMRunterMouseUp(); });
    RasterZelleSetzen(PanelCOMHoch, 0, 1);
    RasterZelleSetzen(PanelCOMRunter, 1, 1);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel1")), 2, 0, 2);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel6")), 2, 1, 2);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel11")), 0, 2, 2);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel16")), 2, 2, 2);

    // After the scan the stored port is overwritten with whatever row is current then. A stored
    // port the scan no longer finds is therefore replaced by the row the list settled on.
    if (scan) {
        DWUSchnittstellenSuchen();
        if (Hauptfenster)
            Hauptfenster->DWUComPort = StringGridCOMPorts->Zeilennummer(StringGridCOMPorts->AktuelleZeile());
    }
    KachelnFertig();
}

void TFrameDWUVerbindung::DWUSchnittstellenSuchen()
{
    PortlisteScannen(StringGridCOMPorts, LabelScan, PortsSuchen);
    // Reselection needs the main window. Without one, the list keeps the row the scan left
    // current.
    if (Hauptfenster)
        DWUSchnittstelleAuswaehlen(Hauptfenster->DWUComPort);
}

bool TFrameDWUVerbindung::DWUSchnittstelleAuswaehlen(int port)
{
    // Returns false when no row carries that number.
    return StringGridCOMPorts->NummerWaehlen(port);
}

void TFrameDWUVerbindung::StringGridCOMPortsSelectCell(int nummer)
{
    // Runs on every selection change, arrows included, so the stored port always follows the list.
    if (Hauptfenster)
        Hauptfenster->DWUComPort = nummer;
}

void TFrameDWUVerbindung::PanelCOMHochMouseUp()
{
    StringGridCOMPorts->ZeileHoch();
}

void TFrameDWUVerbindung::PanelCOMRunterMouseUp()
{
    StringGridCOMPorts->ZeileRunter();
}

void TFrameDWUVerbindung::FrameResize()
{
    TSeitenFrame::FrameResize();
    const TKachelRaster r = Raster(width(), height());
    // Two tile widths plus 6; tiles 100 wide give a list 206 wide.
    const int breite = 2 * r.Breite + 6;
    const int hoehe = r.Hoehe;
    const int s = r.Schrifthoehe(6.25, 13.5);

    PortAnschlussAnordnen({PanelAnschluss, LabelAnschluss, LabelScan, StringGridCOMPorts}, breite, hoehe, s);
}
