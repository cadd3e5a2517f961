#include "app/Main.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>

#include "zav/monitoring/ZAVGasverbrauch.h"
#include "app/Dateiname.h"
#include "app/IniDatei.h"
#include "app/Texte.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/monitoring/ZAV_Monitoring.h"

// The main form's side of the monitoring page (page 40): the way in, the recording commands and
// the end of a recording whenever the page goes. Every wait processes messages, so the page is
// looked up again after each request.

bool TMainForm::ZAVMonitoringDateinameAnzeigen()
{
    if (!FrameZAVMonitoring)
        return false;
    FrameZAVMonitoring->DateinameAnzeigen();
    return true;
}

bool TMainForm::ZAVMonitoringLogdateiAnlegen()
{
    return FrameZAVMonitoring && FrameZAVMonitoring->LogdateiAnlegen();
}

bool TMainForm::ZAVMonitoringDiagrammeInitialisieren()
{
    if (!FrameZAVMonitoring)
        return false;
    FrameZAVMonitoring->DiagrammeInitialisieren();
    return true;
}

bool TMainForm::ZAVMonitoringLogKachelnSetzen(int modus)
{
    if (!FrameZAVMonitoring)
        return false;
    FrameZAVMonitoring->LogKachelnSetzen(modus);
    return true;
}

bool TMainForm::ZAVMonitoringStarten()
{
    ZAVBasisflussLesen();
    ZAVFlussOffsetLesen();
    ZAVJustagedatumLesen();
    ZAVSeriennummerLesen();
    LogdateinameNeu();
    AufzeichnungLaeuft = false;
    SeiteWechseln(40);
    return true;
}

void TMainForm::ZAVMonitoringLogStart()
{
    if (!FrameZAVMonitoring || AufzeichnungLaeuft)
        return;
    // Fresh slow values for the first line. The recording is not marked running here: a poll tick
    // inside these waits must not take a sample for a log that is not open yet.
    ZAVAusgangsdruckLesen();
    ZAVVersorgungsspannungLesen();
    ZAVMedientemperaturLesen();
    TFrameZAVMonitoring* seite = FrameZAVMonitoring.data();
    if (!seite || AufzeichnungLaeuft)
        return;

    if (seite->LabelDateinameWert->text() != LogDateiname) {
        PanelMonitoring->hide();
        Hinweisfrage = 10;
        HinweisAnzeigen(Texte("LabelDateiGeaendertDurchLogfile") + QLatin1Char('\n')
                            + Texte("LabelDateiEinstellenAufzeichnungStarten") + QLatin1Char('\n')
                            + Texte("LabelDateinameAutomatischEintragen"),
                        false, false, true, true);
        return;
    }
    if (QFileInfo::exists(DateiImOrdner(MonitoringPfad, LogDateiname, QStringLiteral(".csv")))) {
        PanelMonitoring->hide();
        Hinweisfrage = 9;
        HinweisAnzeigen(Texte("LabelDateiExistiert") + QLatin1Char('\n') + Texte("LabelDateiWirdUeberschrieben")
                            + QLatin1Char('\n') + Texte("LabelFortfahren"),
                        false, false, true, true);
        return;
    }
    AufzeichnungStarten();
}

void TMainForm::ZAVMonitoringLogStop()
{
    AufzeichnungLaeuft = false;
    TFrameZAVMonitoring* seite = FrameZAVMonitoring.data();
    if (!seite)
        return;
    const bool offen = seite->LogOffen();
    if (offen && !seite->LogdateiSchliessen())
        ZAVMonitoringSpeicherfehlerZeigen();
    seite->LogKachelnSetzen(3);
}

void TMainForm::ZAVMonitoringAufzeichnungBeenden()
{
    AufzeichnungLaeuft = false;
    TFrameZAVMonitoring* seite = FrameZAVMonitoring.data();
    if (!seite || !seite->LogOffen())
        return;
    if (!seite->LogdateiSchliessen())
        ZAVHinweisNachSeitenwechsel(Texte("LabelFehlerSpeichernLogdatei"));
}

void TMainForm::ZAVMonitoringSpeicherfehlerZeigen()
{
    // The monitoring panel covers the notice panel: it steps aside until the notice is answered.
    if (FrameZAVMonitoring && PanelMonitoring->isVisible()) {
        PanelMonitoring->hide();
        MonitoringPanelVerdeckt = true;
    }
    Hinweisfrage = 0;
    HinweisAnzeigen(Texte("LabelFehlerSpeichernLogdatei"), false, true, false, false);
}

// The start of a gas-consumption measurement lives in the settings file, per regulator serial number.
bool TMainForm::ZAVGasverbrauchStartSpeichern(QString* fehler)
{
    return ZAVGasverbrauch::StartSpeichern(EinstellungenPfad(), ZAVSeriennummer, ZAVBetriebszaehler[6],
                                           QDateTime::currentDateTime(), fehler);
}
