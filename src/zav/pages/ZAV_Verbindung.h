#pragma once

#include <QFont>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "app/Portliste.h"
#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;

class TSeitenFrame;

// Page 51: the PC side of the link: the serial port, chosen from the ports that can be opened
// now, and the regulator's IP address for the TCP link. Talks to no device.
class TFrameZAVVerbindung : public TZAVSeite
{
    Q_OBJECT

public:
    // scan: build the port list (the page switcher always scans); otherwise the list keeps one
    // empty row and ZAVComPort is left alone.
    TFrameZAVVerbindung(THauptfenster* owner, bool scan);

    // Fills the list with the ports that can be opened now, ascending, then selects the stored one.
    void SchnittstellenSuchen();
    // Makes the row of that port current; false when the list has no such row.
    bool SchnittstelleAuswaehlen(int port);
    void PanelCOMHochMouseUp();
    void PanelCOMRunterMouseUp();

    // The port scan: numbers of the ports that can be opened now. Tests replace it.
    static std::function<QList<int>()> PortsSuchen;

    QFrame* PanelAnschluss = nullptr;
    QLabel* LabelAnschluss = nullptr;
    QLabel* LabelScan = nullptr;
    TPortliste* StringGridCOMPorts = nullptr;
    TZAVKachel* PanelIPAdresse = nullptr;
    QLabel* LabelIPAdresseWert = nullptr;
    TZAVKachel* PanelCOMHoch = nullptr;
    TZAVKachel* PanelCOMRunter = nullptr;

protected:
    void InnenAnordnen() override;

private:
    void StringGridCOMPortsSelectCell(int nummer);
};

// Set and cleared by the page switcher; null while page 51 does not exist.
extern QPointer<TFrameZAVVerbindung> FrameZAVVerbindung;
