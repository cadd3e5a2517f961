#include "app/Main.h"

#include <QDateTime>

#include "zav/monitoring/ZAVGasverbrauch.h"

// Operations of the monitoring page that the shell's answers call. The page comes with the
// monitoring work, which fills these in; until then they do nothing and report that nothing was
// done, so no recording is ever started without its log file.

bool TMainForm::ZAVMonitoringDateinameAnzeigen()
{
    // Completed with the monitoring page: shows LogDateiname in its file-name label.
    return false;
}

bool TMainForm::ZAVMonitoringLogdateiAnlegen()
{
    // Completed with the monitoring page: creates MonitoringPfad + LogDateiname + ".csv" with its
    // header lines and reports whether that worked.
    return false;
}

bool TMainForm::ZAVMonitoringDiagrammeInitialisieren()
{
    // Completed with the monitoring page: clears the values and sets the charts to live mode.
    return false;
}

bool TMainForm::ZAVMonitoringLogKachelnSetzen(int modus)
{
    // Completed with the monitoring page: sets its log tiles for the mode (1 = recording).
    Q_UNUSED(modus);
    return false;
}

bool TMainForm::ZAVMonitoringStarten()
{
    // Completed with the monitoring page: asks "fmax", "foffs", "kdt" and "ksn", sets a new
    // LogDateiname, AufzeichnungLaeuft := false, and opens page 40 with the current page on the
    // history. Until the page exists no run is started.
    return false;
}

// The start of a gas-consumption measurement lives in the settings file, per regulator serial number.
bool TMainForm::ZAVGasverbrauchStartSpeichern(QString* fehler)
{
    return ZAVGasverbrauch::StartSpeichern(EinstellungenPfad(), ZAVSeriennummer, ZAVBetriebszaehler[6],
                                           QDateTime::currentDateTime(), fehler);
}
