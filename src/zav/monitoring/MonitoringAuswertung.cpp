#include "app/Main.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QValueAxis>

#include <memory>

#include "app/Texte.h"
#include "zav/monitoring/ZAVLogLeser.h"
#include "zav/monitoring/ZAVMonitoringBericht.h"
#include "zav/monitoring/ZAV_Monitoring.h"

// The main form's side of the log viewer (code 109) and the monitoring report (code 108). The
// dialog and the painted wait banner let other events run, so the page is looked up again after
// each; a failure says why on the notice panel.

namespace {

class Dialog {
    Q_DECLARE_TR_FUNCTIONS(TMainForm)
};

QString LogdateiWaehlen(TMainForm* f, const QString& ordner)
{
    if (f->LogdateiDialog)
        return f->LogdateiDialog(ordner);
    QFileDialog d(f, Dialog::tr("Logdatei laden"), ordner, Dialog::tr("Logdateien") + QStringLiteral(" (*.csv)"));
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setDefaultSuffix(QStringLiteral("csv"));
    d.setLabelText(QFileDialog::Accept, Dialog::tr("Laden"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return d.selectedFiles().first();
}

// Shows the log's statistics under the charts and the log in them.
void Zeigen(TFrameZAVMonitoring* seite, std::shared_ptr<const ZAVLogErgebnis> log, bool metrisch)
{
    seite->LabelWerte->setText(ZAVLabelWerteText(ZAVStatistikTexteBilden(log->Statistik, metrisch)));
    seite->LogAnzeigen(std::move(log));
}

// Hides the panel and paints the wait banner; the page, or null (banner gone) when it was freed
// while the banner was painted.
QPointer<TFrameZAVMonitoring> WartenZeigen(TMainForm* f)
{
    f->PanelMonitoring->hide();
    f->HinweisAnzeigen(Texte("LabelBitteWarten"), false, false, false, false);
    QCoreApplication::processEvents();
    QPointer<TFrameZAVMonitoring> seite = FrameZAVMonitoring.data();
    if (!seite)
        f->PanelHinweis->hide();
    return seite;
}

} // namespace

void TMainForm::ZAVLogdateiLadenBefehl()
{
    if (!FrameZAVMonitoring)
        return;
    const QString datei = LogdateiWaehlen(this, MonitoringPfad);
    if (datei.isEmpty() || !FrameZAVMonitoring)
        return;
    QPointer<TFrameZAVMonitoring> seite = WartenZeigen(this);
    if (!seite)
        return;

    // A failed load keeps a stopped recording's report within reach.
    const bool berichtOffen = seite->PanelLogSpeichern->Freigegeben();
    seite->DiagrammeInitialisieren();
    seite->LabelDateiname->setStyleSheet(QStringLiteral("color: black;"));
    seite->LabelDateinameWert->setText(QFileInfo(datei).completeBaseName());
    seite->LiveAnzeige = false;
    ZAVLogOptionen o;
    o.Metrisch = Metrisch;
    o.ZeitstempelRelativ = MonitoringZeitstempelRelativ;
    auto log = std::make_shared<ZAVLogErgebnis>(ZAVLogLesen(datei, o));
    seite->DateiImperial = log->DateiImperial;
    PanelHinweis->hide();
    if (!log->Ok) {
        seite->LogKachelnSetzen(berichtOffen ? 3 : 0);
        seite->DiagrammeInitialisieren();
        MonitoringPanelVerdeckt = true;
        Hinweisfrage = 0;
        HinweisAnzeigen(Texte("LabelLogdateiLadenFehler") + QLatin1Char('\n') + ZAVLogFehlerText(*log), false, true,
                        false, false);
        return;
    }
    seite->LogKachelnSetzen(0);
    Zeigen(seite, std::move(log), Metrisch);
    MonitoringPanelZeigen();
}

void TMainForm::ZAVMonitoringBerichtBefehl()
{
    if (!FrameZAVMonitoring)
        return;
    QPointer<TFrameZAVMonitoring> seite = WartenZeigen(this);
    if (!seite)
        return;

    ZAVBerichtAuftrag a;
    a.Ordner = MonitoringPfad;
    a.Logname = LogDateiname;
    a.Metrisch = Metrisch;
    a.ZeitstempelRelativ = MonitoringZeitstempelRelativ;
    a.NetVariante = seite->Berichtstitel().endsWith(QLatin1String("Net"));
    a.Seriennummer = ZAVSeriennummer;
    a.Justagedatum = ZAVJustagedatum;
    a.Zeit = QDateTime::currentDateTime();
    a.DruckAchseMaximum = seite->AchseGasRechts->max();
    seite->LiveAnzeige = false;
    ZAVBerichtErgebnis r = ZAVMonitoringBerichtErstellen(a);
    PanelHinweis->hide();
    if (!r.Ok) {
        // Log Speichern stays active for another try.
        seite->DiagrammeInitialisieren();
        seite->LogKachelnSetzen(3);
        MonitoringPanelVerdeckt = true;
        Hinweisfrage = 0;
        HinweisAnzeigen(r.Fehler, false, true, false, false);
        return;
    }
    Zeigen(seite, std::make_shared<ZAVLogErgebnis>(std::move(r.Log)), Metrisch);
    seite->LogKachelnSetzen(0);
    MonitoringPanelZeigen();
}
