#include "zav/ZAVTeil.h"
#include "app/Hauptfenster.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>

#include "app/Dateiname.h"
#include "app/IniDatei.h"
#include "app/Texte.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/monitoring/ZAVGasverbrauch.h"
#include "zav/monitoring/ZAV_Monitoring.h"

// The main form's side of the monitoring page (page 40): the way in, the recording commands and
// the end of a recording whenever the page goes.

bool TZAVTeil::ZAVMonitoringDateinameAnzeigen()
{
    if (!FrameZAVMonitoring)
        return false;
    FrameZAVMonitoring->DateinameAnzeigen();
    return true;
}

bool TZAVTeil::ZAVMonitoringLogdateiAnlegen(bool mitGasflussDR)
{
    return FrameZAVMonitoring && FrameZAVMonitoring->LogdateiAnlegen(mitGasflussDR);
}

bool TZAVTeil::ZAVMonitoringDiagrammeInitialisieren()
{
    if (!FrameZAVMonitoring)
        return false;
    FrameZAVMonitoring->DiagrammeInitialisieren();
    return true;
}

bool TZAVTeil::ZAVMonitoringLogKachelnSetzen(int modus)
{
    if (!FrameZAVMonitoring)
        return false;
    FrameZAVMonitoring->LogKachelnSetzen(modus);
    return true;
}

bool TZAVTeil::ZAVMonitoringStarten()
{
    ZAVBasisflussLesen();
    ZAVFlussOffsetLesen();
    ZAVJustagedatumLesen();
    ZAVSeriennummerLesen();
    LogdateinameNeu();
    AufzeichnungLaeuft = false;
    Hauptfenster->SeiteWechseln(40);
    return true;
}

void TZAVTeil::ZAVMonitoringLogStart()
{
    if (!FrameZAVMonitoring || AufzeichnungLaeuft)
        return;
    // Fresh slow values for the first line: queued ahead of the firmware question the start goes
    // on from, so their replies are in before the recording runs.
    ZAVAusgangsdruckLesen();
    ZAVVersorgungsspannungLesen();
    ZAVMedientemperaturLesen();
    TFrameZAVMonitoring* seite = FrameZAVMonitoring.data();
    if (!seite || AufzeichnungLaeuft)
        return;

    if (seite->LabelDateinameWert->text() != LogDateiname) {
        Hauptfenster->PanelMonitoring->hide();
        Hauptfenster->Hinweisfrage = 10;
        Hauptfenster->HinweisAnzeigen(Texte("LabelDateiGeaendertDurchLogfile") + QLatin1Char('\n')
                                      + Texte("LabelDateiEinstellenAufzeichnungStarten") + QLatin1Char('\n')
                            + Texte("LabelDateinameAutomatischEintragen"),
                        false, false, true, true);
        return;
    }
    if (QFileInfo::exists(DateiImOrdner(Hauptfenster->MonitoringPfad, LogDateiname, QStringLiteral(".csv")))) {
        Hauptfenster->PanelMonitoring->hide();
        Hauptfenster->Hinweisfrage = 9;
        Hauptfenster->HinweisAnzeigen(Texte("LabelDateiExistiert") + QLatin1Char('\n') + Texte("LabelDateiWirdUeberschrieben")
                                      + QLatin1Char('\n') + Texte("LabelFortfahren"),
                        false, false, true, true);
        return;
    }
    AufzeichnungStarten();
}

void TZAVTeil::ZAVMonitoringLogStop()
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

void TZAVTeil::ZAVMonitoringAufzeichnungBeenden()
{
    AufzeichnungLaeuft = false;
    TFrameZAVMonitoring* seite = FrameZAVMonitoring.data();
    if (!seite || !seite->LogOffen())
        return;
    if (!seite->LogdateiSchliessen())
        Hauptfenster->HinweisNachSeitenwechsel(Texte("LabelFehlerSpeichernLogdatei"));
}

void TZAVTeil::ZAVMonitoringSpeicherfehlerZeigen()
{
    // The monitoring panel covers the notice panel: it steps aside until the notice is answered.
    if (FrameZAVMonitoring && Hauptfenster->PanelMonitoring->isVisible()) {
        Hauptfenster->PanelMonitoring->hide();
        Hauptfenster->MonitoringPanelVerdeckt = true;
    }
    Hauptfenster->Hinweisfrage = 0;
    Hauptfenster->HinweisAnzeigen(Texte("LabelFehlerSpeichernLogdatei"), false, true, false, false);
}

bool TZAVTeil::ZAVGasverbrauchBekannt() const
{
    return ZAVWertBekannt(ZAVWort::Ksn) && ZAVSeriennummer >= 1 && ZAVWertBekannt({ZAVWort::Bsz, 6});
}

// The start of a gas-consumption measurement lives in the settings file, per regulator serial number.
bool TZAVTeil::ZAVGasverbrauchStartSpeichern(QString* fehler)
{
    return ZAVGasverbrauch::StartSpeichern(Hauptfenster->EinstellungenPfad(), ZAVSeriennummer, ZAVBetriebszaehler[6],
                                           QDateTime::currentDateTime(), fehler);
}
