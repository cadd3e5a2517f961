#include "zav/ZAVTeil.h"
#include "app/Hauptfenster.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QValueAxis>

#include <memory>

#include "app/Dateidialog.h"
#include "app/Texte.h"
#include "zav/ZAVDialogWache.h"
#include "zav/monitoring/ZAVLogLeser.h"
#include "zav/monitoring/ZAVMonitoringBericht.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "app/Zahlformat.h"

// The main form's side of the log viewer (code 109) and the monitoring report (code 108). The log
// is read on a worker thread while the wait banner shows; the rest runs once it is read, when the
// page may be gone. A failure says why on the notice panel.

namespace {

class Dialog {
    Q_DECLARE_TR_FUNCTIONS(TMainForm)
};

QString LogdateiWaehlen(TZAVTeil* f, const QString& ordner)
{
    if (f->LogdateiDialog)
        return f->LogdateiDialog(ordner);
    TDateidialog d(Hauptfenster, Dialog::tr("Logdatei laden"), ordner, Dialog::tr("Logdateien") + QStringLiteral(" (*.csv)"));
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setDefaultSuffix(QStringLiteral("csv"));
    d.setLabelText(QFileDialog::Accept, Dialog::tr("Laden"));
    return DateidialogAusfuehren(d, Hauptfenster);
}

// Shows the log's statistics under the charts and the log in them.
void Zeigen(TFrameZAVMonitoring* seite, std::shared_ptr<const ZAVLogErgebnis> log,
            TFrameZAVMonitoring::LogAnsicht ansicht, bool metrisch)
{
    seite->LabelWerte->setText(ZAVLabelWerteText(ZAVStatistikTexteBilden(log->Statistik, metrisch, ProgrammZahlformat())));
    seite->LogAnzeigen(std::move(log), std::move(ansicht));
}

// Hides the panel and shows the wait banner; it is painted once the command has returned.
void WartenZeigen()
{
    Hauptfenster->PanelMonitoring->hide();
    Hauptfenster->HinweisAnzeigen(Texte("LabelBitteWarten"), false, false, false, false);
}

// One load or report at a time: a command that comes in while the log is read is dropped (the
// wait banner stands meanwhile).
bool g_auswertungLaeuft = false;

// Runs `arbeit` on a worker thread and hands its result to `weiter` on this thread once done.
// Nothing waits meanwhile. Until then the evaluation counts as running; it ends when `weiter`
// has run, or without it when the main form goes first.
template <typename F, typename W>
void ImHintergrund(F arbeit, W weiter)
{
    using Ergebnis = decltype(arbeit());
    g_auswertungLaeuft = true;
    auto* w = new QFutureWatcher<Ergebnis>(Hauptfenster);
    auto fertig = std::make_shared<bool>(false);
    QObject::connect(w, &QObject::destroyed, [fertig] {
        if (!*fertig)
            g_auswertungLaeuft = false;
    });
    QObject::connect(w, &QFutureWatcherBase::finished, w, [w, fertig, weiter = std::move(weiter)]() mutable {
        *fertig = true;
        Ergebnis e = w->future().takeResult();
        w->deleteLater();
        weiter(std::move(e));
        g_auswertungLaeuft = false;
    });
    w->setFuture(QtConcurrent::run(std::move(arbeit)));
}

// Holds the flag while the dialog is open (it runs its own event loop).
struct DialogOffen
{
    DialogOffen() { g_auswertungLaeuft = true; }
    ~DialogOffen() { g_auswertungLaeuft = false; }
};

} // namespace

void TZAVTeil::ZAVLogdateiLadenBefehl()
{
    if (!FrameZAVMonitoring || g_auswertungLaeuft)
        return;
    // The dialog runs its own event loop: a lost link may free the page meanwhile (or one be built
    // anew), and its notice stands.
    const ZAVDialogWache wache(FrameZAVMonitoring);
    QString datei;
    {
        const DialogOffen offen;
        datei = LogdateiWaehlen(this, Hauptfenster->MonitoringPfad);
    }
    if (wache.Ueberholt() || datei.isEmpty())
        return;
    const QPointer<TFrameZAVMonitoring> seite = FrameZAVMonitoring.data();
    WartenZeigen();

    // A refused file changes nothing on the page: what it showed (a log and its name, or none)
    // stays until a file is read whole, and a stopped recording's report stays within reach.
    const bool berichtOffen = seite->PanelLogSpeichern->Freigegeben();
    ZAVLogOptionen o;
    o.Metrisch = Hauptfenster->Metrisch;
    o.ZeitstempelRelativ = Hauptfenster->MonitoringZeitstempelRelativ;
    // The charts' first view is decimated where the log is read, not after on this thread.
    const int breite = seite->LogAnsichtBreite();
    struct Gelesen
    {
        std::shared_ptr<ZAVLogErgebnis> Log;
        TFrameZAVMonitoring::LogAnsicht Ansicht;
    };
    ImHintergrund(
        [datei, o, breite, vorher = LogLesenVorher] {
            if (vorher)
                vorher();
            Gelesen g{std::make_shared<ZAVLogErgebnis>(ZAVLogLesen(datei, o)), {}};
            if (g.Log->Ok)
                g.Ansicht = TFrameZAVMonitoring::LogAnsichtBilden(*g.Log, breite);
            return g;
        },
        [seite, berichtOffen, datei](Gelesen g) {
            std::shared_ptr<ZAVLogErgebnis> log = std::move(g.Log);
            Hauptfenster->PanelHinweis->hide();
            // The page may have been freed (or built anew) while the log was read.
            if (!seite || seite.data() != FrameZAVMonitoring.data())
                return;
            if (!log->Ok) {
                seite->LogKachelnSetzen(berichtOffen ? 3 : 0);
                Hauptfenster->MonitoringPanelVerdeckt = true;
                Hauptfenster->Hinweisfrage = 0;
                // Named: the file may be gone, or not the one the user thinks of.
                Hauptfenster->HinweisAnzeigen(Texte("LabelLogdateiLadenFehler") + QLatin1Char('\n')
                                                  + QFileInfo(datei).fileName() + QLatin1Char('\n')
                                                  + ZAVLogFehlerText(*log),
                                              false, true, false, false);
                return;
            }
            // The log shown before goes first, its memory with it.
            seite->DiagrammeInitialisieren();
            seite->LabelDateiname->setStyleSheet(QStringLiteral("color: black;"));
            seite->LabelDateinameWert->setText(QFileInfo(datei).completeBaseName());
            seite->DateiImperial = log->DateiImperial;
            seite->LogKachelnSetzen(0);
            Zeigen(seite, std::move(log), std::move(g.Ansicht), Hauptfenster->Metrisch);
            Hauptfenster->MonitoringPanelZeigen();
        });
}

void TZAVTeil::ZAVMonitoringBerichtBefehl()
{
    if (!FrameZAVMonitoring || g_auswertungLaeuft)
        return;
    QPointer<TFrameZAVMonitoring> seite = FrameZAVMonitoring.data();
    WartenZeigen();

    ZAVBerichtAuftrag a;
    a.Ordner = Hauptfenster->MonitoringPfad;
    a.Logname = LogDateiname;
    a.Metrisch = Hauptfenster->Metrisch;
    a.ZeitstempelRelativ = Hauptfenster->MonitoringZeitstempelRelativ;
    a.NetVariante = seite->Berichtstitel().endsWith(QLatin1String("Net"));
    // The report names the regulator of this link only: an earlier one's number stays off it.
    if (ZAVWertBekannt(ZAVWort::Ksn))
        a.Seriennummer = ZAVSeriennummer;
    if (ZAVWertBekannt(ZAVWort::Kdt))
        a.Justagedatum = ZAVJustagedatum;
    a.Zeit = QDateTime::currentDateTime();
    a.DruckAchseMaximum = seite->AchseGasRechts->max();
    seite->LiveAnzeige = false;
    // The log shown goes before the report reads its own: never two logs in memory at once.
    seite->LogVerwerfen();
    // Read, and everything drawn from the rows decimated, on the worker: the report's pictures
    // and the screen's first view.
    const int breite = seite->LogAnsichtBreite();
    struct Gelesen
    {
        ZAVBerichtGelesen Bericht;
        TFrameZAVMonitoring::LogAnsicht Ansicht;
    };
    ImHintergrund(
        [a, breite, vorher = LogLesenVorher] {
            if (vorher)
                vorher();
            Gelesen g{ZAVMonitoringBerichtLesen(a), {}};
            if (g.Bericht.Log.Ok)
                g.Ansicht = TFrameZAVMonitoring::LogAnsichtBilden(g.Bericht.Log, breite);
            return g;
        },
        [seite, a](Gelesen g) {
            // The page may have been freed (or built anew) while the log was read: no report then.
            if (!seite || seite.data() != FrameZAVMonitoring.data()) {
                Hauptfenster->PanelHinweis->hide();
                return;
            }
            ZAVBerichtErgebnis r = ZAVMonitoringBerichtErstellen(a, std::move(g.Bericht));
            Hauptfenster->PanelHinweis->hide();
            if (!r.Ok) {
                // Log Speichern stays active for another try.
                seite->DiagrammeInitialisieren();
                seite->LogKachelnSetzen(3);
                Hauptfenster->MonitoringPanelVerdeckt = true;
                Hauptfenster->Hinweisfrage = 0;
                Hauptfenster->HinweisAnzeigen(r.Fehler, false, true, false, false);
                return;
            }
            Zeigen(seite, std::make_shared<ZAVLogErgebnis>(std::move(r.Log)), std::move(g.Ansicht),
                   Hauptfenster->Metrisch);
            seite->LogKachelnSetzen(0);
            Hauptfenster->MonitoringPanelZeigen();
        });
}

bool ZAVMonitoringAuswertungLaeuft()
{
    return g_auswertungLaeuft;
}
