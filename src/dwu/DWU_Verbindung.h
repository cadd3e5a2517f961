#pragma once

#include <QList>
#include <QPointer>

#include <functional>

#include "app/Seite.h"

class QLabel;
class TPortliste;

// Page 66: the serial port of the cleaning station, chosen from the ports that can be opened now.
// Every change of the selection writes the port's number to DWUComPort at once; the page itself
// connects nothing (the home page's USB tile does).
class TFrameDWUVerbindung : public TSeitenFrame
{
    Q_OBJECT

public:
    // scan: build the port list and take the selected row's port (the page switcher always scans).
    TFrameDWUVerbindung(THauptfenster* owner, bool scan);

    // Fills the list with the ports that can be opened now, ascending, then selects the stored one.
    void DWUSchnittstellenSuchen();
    // Makes the row of that port current; false when the list has no such row.
    bool DWUSchnittstelleAuswaehlen(int port);
    void PanelCOMHochMouseUp();
    void PanelCOMRunterMouseUp();

    // The port scan: numbers of the ports that can be opened now. Tests replace it.
    static std::function<QList<int>()> PortsSuchen;

    QFrame* PanelAnschluss = nullptr;
    QLabel* LabelAnschluss = nullptr;
    QLabel* LabelScan = nullptr;
    TPortliste* StringGridCOMPorts = nullptr;
    TKachel* PanelCOMHoch = nullptr;
    TKachel* PanelCOMRunter = nullptr;

protected:
    void FrameResize() override;

private:
    void StringGridCOMPortsSelectCell(int nummer);
};

// Set and cleared by the page switcher; null while page 66 does not exist.
extern QPointer<TFrameDWUVerbindung> FrameDWUVerbindung;
