/*
 * Registers the wire-feed pages with the shell and builds them on request. SeiteAnzeigen maps each
 * page number to the frames it frees, the frame it creates or reuses, and the caption it sets. The
 * lifecycle hooks clear the connection flag without asking home to refresh. The global QYNTeil
 * points at the live part and is cleared only by that same part's destructor.
 */
#include "qyn/QYNTeil.h"

#include <QColor>
#include <QLabel>

#include "app/Navigation.h"
#include "app/Seitenaufbau.h"
#include "app/Texte.h"
#include "qyn/Qyn_datumuhrzeit.h"
#include "qyn/Qyn_home.h"
#include "qyn/Qyn_jobeditoren.h"
#include "qyn/Qyn_jobfenster.h"
#include "qyn/Qyn_menues.h"
#include "qyn/Qyn_monitoring.h"
#include "qyn/Qyn_serviceintervalle.h"

TQYNTeil* QYNTeil = nullptr;

TQYNTeil::TQYNTeil(THauptfenster* fenster)
{
    QYNTeil = this;
    // Each entry pairs a frame global with its hover name; the monitoring page is given an empty
    // one.
    fenster->SeitenRegistrieren({
        SEITE(FrameQYNEinstellungen, "QYNEinstellungen"),
        SEITE(FrameQYNHome, "Home"),
        SEITE(FrameQYNSystem, "System"),
        SEITE(FrameQYNDatumUhrzeit, "DatumUhrzeit"),
        SEITE(FrameQYNSystemInfo, "SystemInfo"),
        SEITE(FrameQYNJobFenster, "JobFenster"),
        SEITE(FrameQYNJobFensterFoerderbetrieb, "JobFensterFoerderbetrieb"),
        SEITE(FrameQYNJobFensterHeissdraht, "JobFensterHeissdraht"),
        SEITE(FrameQYNJobFensterStickout, "JobFensterStickout"),
        SEITE(FrameQYNJobFensterRueckzug, "JobFensterRueckzug"),
        SEITE(FrameQYNJobFensterToleranzen, "JobFensterToleranzen"),
        SEITE(FrameQYNJobFensterWarnungen, "JobFensterWarnungen"),
        SEITE(FrameQYNServiceIntervalle, "ServiceIntervalle"),
        SEITE(FrameQYNServiceIntervalleWerte, "ServiceIntervalleWerte"),
        SEITE(FrameQYNMonitoring, ""), // no hover procedure
    });
}

TQYNTeil::~TQYNTeil()
{
    // Clears the global only if it still points here, so another part's pointer is never wiped.
    if (QYNTeil == this)
        QYNTeil = nullptr;
}

void TQYNTeil::BeiErsterAktivierung()
{
    // Passing false for aktualisieren skips home's gating refresh; the other hooks pass false as
    // well.
    QYNVerbindungSetzen(false, false);
}

void TQYNTeil::GeraeteauswahlBetreten()
{
    QYNVerbindungSetzen(false, false);
}

void TQYNTeil::ProgrammEnde(bool aktiv)
{
    // Only an active part clears its flag at program end.
    if (aktiv)
        QYNVerbindungSetzen(false, false);
}

void TQYNTeil::VorSeitenwechsel(int seite)
{
    // Home leaves the monitoring page behind its hidden panel; it goes when another page comes.
    if (seite != 14)
        Freigeben({"FrameQYNMonitoring"});
}

// Returns false for page numbers this part does not build, and true once a page is shown.
bool TQYNTeil::SeiteAnzeigen(int seite)
{
    THauptfenster* const f = Hauptfenster;
    auto titel = [f](const char* label) { f->LabelMenu->setText(Texte(label)); };

    switch (seite) {
    case 5: {
        Freigeben({"FrameGeraeteauswahl"});
        // Home is reused while it still exists, since it can stay behind the monitoring panel, and
        // is created otherwise. AktivesGeraet 1 matches Geraetenummer.
        TFrameQYNHome* frame = FrameQYNHome.data();
        if (frame)
            FrameZeigen(frame, f->PanelMain);
        else
            FrameErstellen(FrameQYNHome, f->PanelMain);
        f->AktivesGeraet = 1;
        titel("LabelHomeQYN");
        break;
    }
    case 6:
        Freigeben({"FrameQYNHome", "FrameSprache"});
        FrameErstellen(FrameQYNEinstellungen, f->PanelMain);
        titel("LabelEinstellungen");
        break;
    case 7: {
        // From the home page in view mode, back from an editor page in edit mode.
        if (FrameQYNHome) {
            // Coming from home, the job window is built in view mode (false).
            Freigeben({"FrameQYNHome"});
            Freigeben({"FrameQYNJobFenster"});
            FrameErstellen(FrameQYNJobFenster, f->PanelMain, false);
        }
        // Each editor still open is freed and the window rebuilt in edit mode. With several open,
        // the window is freed and rebuilt once per editor, and the last build stays.
        for (const char* editor : {"FrameQYNJobFensterFoerderbetrieb", "FrameQYNJobFensterHeissdraht",
                                   "FrameQYNJobFensterRueckzug", "FrameQYNJobFensterStickout",
                                   "FrameQYNJobFensterToleranzen", "FrameQYNJobFensterWarnungen"}) {
            const TSeitenEintrag* e = SeiteneintragZu(QLatin1String(editor));
            if (e && e->frame()) {
                e->freigeben();
                Freigeben({"FrameQYNJobFenster"});
                FrameErstellen(FrameQYNJobFenster, f->PanelMain, true);
            }
        }
        // Back while a value prompt was open: the prompt had already freed the editor page, and
        // the user was editing, so the window opens in edit mode.
        if (!FrameQYNJobFenster)
            FrameErstellen(FrameQYNJobFenster, f->PanelMain, true);
        // Shown in every case, whether it was just built or already existed.
        FrameZeigen(FrameQYNJobFenster.data(), f->PanelMain);
        titel("LabelJobfenster");
        break;
    }
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13: {
        Freigeben({"FrameQYNJobFenster"});
        // An editor that already exists only refreshes its values and keeps the caption. A new one
        // is created and gets the job-window caption.
        auto editor = [&](auto& global) {
            if (global) {
                global->WerteAnzeigen();
                return;
            }
            FrameErstellen(global, f->PanelMain);
            titel("LabelJobfenster");
        };
        switch (seite) {
        // Pages 8..13 map to the six editors, with 13 reached through default.
        case 8: editor(FrameQYNJobFensterFoerderbetrieb); break;
        case 9: editor(FrameQYNJobFensterHeissdraht); break;
        case 10: editor(FrameQYNJobFensterRueckzug); break;
        case 11: editor(FrameQYNJobFensterStickout); break;
        case 12: editor(FrameQYNJobFensterToleranzen); break;
        default: editor(FrameQYNJobFensterWarnungen); break;
        }
        break;
    }
    case 15:
        Freigeben({"FrameQYNHome"});
        FrameErstellen(FrameQYNSystemInfo, f->PanelMain);
        titel("LabelSystemInfo");
        break;
    case 20:
        Freigeben({"FrameQYNEinstellungen"});
        FrameErstellen(FrameQYNSystem, f->PanelMain);
        titel("LabelSystem");
        break;
    case 22:
        Freigeben({"FrameQYNEinstellungen"});
        FrameErstellen(FrameQYNServiceIntervalle, f->PanelMain);
        titel("LabelServiceintervalle");
        break;
    case 23: {
        // Clamps an out-of-range selection to 0 before it is used as an index below.
        if (ServiceintervallAuswahl < 0 || ServiceintervallAuswahl > 3)
            ServiceintervallAuswahl = 0;
        Freigeben({"FrameQYNServiceIntervalle"});
        const QYNServiceintervalle& s = *this;
        // All four arrays follow the selection order. ZyklenVorgabe is an integer and is widened
        // to double for the shared values frame.
        const bool aktiv[4] = {s.BetriebsstundenAktiv, s.FoerderzeitAktiv, s.ZyklenAktiv, s.FoerdermengeAktiv};
        const double vorgabe[4] = {s.BetriebsstundenVorgabe, s.FoerderzeitVorgabe, double(s.ZyklenVorgabe),
                                   s.FoerdermengeVorgabe};
        const QString meldung[4] = {s.BetriebsstundenMeldung, s.FoerderzeitMeldung, s.ZyklenMeldung,
                                    s.FoerdermengeMeldung};
        const char* name[4] = {"LabelBetriebsstunden", "LabelFoerderzeit", "LabelZyklen", "LabelFoerdermenge"};
        const int i = ServiceintervallAuswahl;
        // A frame that still exists only refreshes its values; otherwise one is built with them.
        if (FrameQYNServiceIntervalleWerte)
            FrameQYNServiceIntervalleWerte->WerteAnzeigen(vorgabe[i], aktiv[i], meldung[i]);
        else
            FrameErstellen(FrameQYNServiceIntervalleWerte, f->PanelMain, aktiv[i], vorgabe[i], meldung[i]);
        // The caption joins the service-interval heading and the selected interval's name, for
        // example with selection 2 the Zyklen label.
        f->LabelMenu->setText(Texte("LabelServiceintervalle") + QStringLiteral(": ") + Texte(name[i]));
        break;
    }
    case 29:
        Freigeben({"FrameQYNSystem"});
        FrameErstellen(FrameQYNDatumUhrzeit, f->PanelMain);
        titel("LabelDatumUhrzeit");
        break;
    case 14: {
        Freigeben({"FrameQYNHome", "FrameQYNMonitoring"});
        // The graph background is set to white, matching the QColor handed to the frame below.
        f->GraphHintergrund = 0xFFFFFF;
        // Built in the monitoring panel rather than PanelMain, and that panel is shown with an
        // empty caption.
        TFrameQYNMonitoring* frame = FrameErstellen(FrameQYNMonitoring, f->PanelMonitoring, QColor(Qt::white),
                                                    QYNMonitoringOrdner(f->MonitoringPfad), 2);
        f->PanelMonitoring->show();
        f->LabelMenu->setText(QString());
        // Test data, no device: stops once the page is left (freed, or another page requested).
        QYNMonitoringTestdatenFuellen(frame, [f, frame] {
            // The test data keeps coming only while the global still holds this very frame and no
            // page change is pending.
            return FrameQYNMonitoring.data() == frame && !f->SeitenwechselAnstehend();
        });
        break;
    }
    default:
        return false;
    }
    return true;
}
