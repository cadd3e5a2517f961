#include "app/Main.h"

#include <QLabel>

#include <functional>
#include <memory>

#include "app/Benutzerlogin.h"
#include "app/Geraeteauswahl.h"
#include "app/Module.h"
#include "app/Navigation.h"
#include "app/Seite.h"
#include "app/SeiteEinstellungen.h"
#include "app/SeiteSprache.h"
#include "app/Texte.h"
#include "qyn/Qyn_datumuhrzeit.h"
#include "qyn/Qyn_home.h"
#include "qyn/Qyn_jobeditoren.h"
#include "qyn/Qyn_jobfenster.h"
#include "qyn/Qyn_menues.h"
#include "qyn/Qyn_serviceintervalle.h"
#include "dwu/DWU_Einstellungen.h"
#include "dwu/DWU_EinstellungenDWU.h"
#include "dwu/DWU_EinstellungenEndschalter.h"
#include "dwu/DWU_EinstellungenSoftware.h"
#include "dwu/DWU_EinstellungenWartung.h"
#include "dwu/DWU_Home.h"
#include "dwu/DWU_Timing.h"
#include "dwu/DWU_Verbindung.h"
#include "qyn/Qyn_monitoring.h"
#include "zav/monitoring/ZAV_EinstellungenMonitoring.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/pages/ZAV_Einstellungen.h"
#include "zav/pages/ZAV_EinstellungenSoftware.h"
#include "zav/pages/ZAV_Amortisationsrechner.h"
#include "zav/pages/ZAV_Ausgangsstaudruck.h"
#include "zav/pages/ZAV_Betriebsdaten.h"
#include "zav/pages/ZAV_Durchfluss.h"
#include "zav/pages/ZAV_EinstellungenZAV.h"
#include "zav/pages/ZAV_Fehler.h"
#include "zav/pages/ZAV_Fehlerspeicher.h"
#include "zav/pages/ZAV_FlussOffset.h"
#include "zav/pages/ZAV_Gasart.h"
#include "zav/pages/ZAV_GasartKonfigurieren.h"
#include "zav/pages/ZAV_GasartKonfigurierenWerte.h"
#include "zav/pages/ZAV_GasflussDR.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_Relaisbox.h"
#include "zav/pages/ZAV_RelaisboxFehlerkonfiguration.h"
#include "zav/pages/ZAV_Shunttyp.h"
#include "zav/pages/ZAV_SpracheGeraet.h"
#include "zav/pages/ZAV_Status.h"
#include "zav/pages/ZAV_SystemInfo.h"
#include "zav/pages/ZAV_Typ.h"
#include "zav/pages/ZAV_Ventilfrequenz.h"
#include "zav/pages/ZAV_Verbindung.h"
#include "zav/pages/ZAV_Verbindungseinstellung.h"
#include "zav/service/ZAV_Kalibrierung.h"
#include "zav/service/ZAV_Update.h"

namespace {

// Frees a page: the global is cleared at once, the frame itself is deleted once the event loop
// has unwound, because one of its own handlers may still be on the stack (nested waits).
template <class T>
void FrameFreigeben(QPointer<T>& global)
{
    T* frame = global.data();
    if (!frame)
        return;
    global = nullptr;
    frame->hide();
    frame->setEnabled(false);
    frame->deleteLater();
}

template <class T, class... Args>
T* FrameErstellen(QPointer<T>& global, QWidget* host, Args&&... args)
{
    global = new T(MainForm, std::forward<Args>(args)...);
    T* frame = global.data();
    frame->setParent(host);
    frame->setGeometry(host->rect());
    frame->show();
    return frame;
}

template <class T>
void FrameZeigen(T* frame, QWidget* host)
{
    if (frame->parentWidget() != host)
        frame->setParent(host);
    frame->setGeometry(host->rect());
    frame->show();
}

struct FrameEintrag
{
    QString global;
    QString hover; // empty: the frame has no hover procedure
    std::function<TSeitenFrame*()> frame;
    std::function<void()> freigeben;
};

#define SEITE(G, HOVER)                                                                           \
    FrameEintrag { QStringLiteral(#G), QStringLiteral(HOVER), []() -> TSeitenFrame* { return G.data(); }, \
                   [] { FrameFreigeben(G); } }

// Every page frame class that exists, in the order of the hover list. Pages of later device
// work join this list when they are built.
const QList<FrameEintrag>& FrameListe()
{
    static const QList<FrameEintrag> liste = {
        SEITE(FrameBenutzerlogin, "Benutzerlogin"),
        SEITE(FrameQYNEinstellungen, "QYNEinstellungen"),
        SEITE(FrameQYNHome, "Home"),
        FrameEintrag{QStringLiteral("FrameNavigation"), QStringLiteral("Navigation"),
                     []() -> TSeitenFrame* { return MainForm ? MainForm->FrameNavigation : nullptr; },
                     nullptr},
        SEITE(FrameQYNSystem, "System"),
        SEITE(FrameSprache, "Sprache"),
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
        SEITE(FrameGeraeteauswahl, "Geraeteauswahl"),
        SEITE(FrameEinstellungen, "Einstellungen"),
        SEITE(FrameModule, "Module"),
        SEITE(FrameZAVHome, "ZAVHome"),
        SEITE(FrameZAVEinstellungen, "ZAVEinstellungen"),
        SEITE(FrameZAVVerbindung, "ZAVVerbindung"),
        SEITE(FrameZAVDurchfluss, "ZAVDurchfluss"),
        SEITE(FrameZAVStatus, "ZAVStatus"),
        SEITE(FrameZAVGasart, "ZAVGasart"),
        SEITE(FrameZAVGasartKonfigurieren, "ZAVGasartKonfigurieren"),
        SEITE(FrameZAVGasartKonfigurierenWerte, "ZAVGasartKonfigurierenWerte"),
        SEITE(FrameZAVFehler, "ZAVFehler"),
        SEITE(FrameZAVFehlerspeicher, ""), // no hover procedure
        SEITE(FrameZAVSpracheGeraet, "ZAVSprache"),
        SEITE(FrameZAVSystemInfo, "ZAVSystemInfo"),
        SEITE(FrameZAVBetriebsdaten, "ZAVBetriebsdaten"),
        SEITE(FrameZAVVentilfrequenz, "ZAVVentilfrequenz"),
        SEITE(FrameZAVVerbindungseinstellung, "ZAVVerbindungseinstellung"),
        SEITE(FrameZAVEinstellungenZAV, "ZAVEinstellungenZAV"),
        SEITE(FrameZAVGasFlussDR, "ZAVGasFlussDR"),
        SEITE(FrameZAVEinstellungenSoftware, "ZAVEinstellungenSoftware"),
        SEITE(FrameZAVEinstellungenMonitoring, "ZAVEinstellungenMonitoring"),
        SEITE(FrameZAVShunttyp, "ZAVShunttyp"),
        SEITE(FrameZAVAmortisationsrechner, "ZAVAmortisationsrechner"),
        SEITE(FrameZAVRelaisbox, "ZAVRelaisbox"),
        SEITE(FrameZAVRelaisboxFehlerkonfiguration, "ZAVRelaisboxFehlerkonfiguration"),
        SEITE(FrameZAVTyp, "ZAVTyp"),
        SEITE(FrameZAVUpdate, "ZAVUpdate"),
        // Also cleared by the others, so a lit tile never stays lit when the pointer leaves.
        SEITE(FrameZAVAusgangsstaudruck, "ZAVAusgangsstaudruck"),
        SEITE(FrameZAVFlussOffset, "ZAVFlussOffset"),
        SEITE(FrameZAVKalibrierung, "ZAVKalibrierung"),
        SEITE(FrameQYNMonitoring, ""), // no hover procedure
        // Only the monitoring page clears its own highlight; freeing it ends a recording first.
        FrameEintrag{QStringLiteral("FrameZAVMonitoring"), QString(),
                     []() -> TSeitenFrame* { return FrameZAVMonitoring.data(); },
                     [] {
                         if (FrameZAVMonitoring && MainForm)
                             MainForm->ZAVMonitoringAufzeichnungBeenden();
                         FrameFreigeben(FrameZAVMonitoring);
                     }},
        SEITE(FrameDWUHome, "DWUHome"),
        SEITE(FrameDWUEinstellungen, "DWUEinstellungen"),
        SEITE(FrameDWUEinstellungenDWU, "DWUEinstellungenDWU"),
        SEITE(FrameDWUEinstellungenSoftware, "DWUEinstellungenSoftware"),
        SEITE(FrameDWUEinstellungenWartung, "DWUEinstellungenWartung"),
        SEITE(FrameDWUTiming, "DWUTiming"),
        SEITE(FrameDWUVerbindung, "DWUVerbindung"),
        SEITE(FrameDWUEinstellungenEndschalter, "DWUEinstellungenEndschalter"),
    };
    return liste;
}

const FrameEintrag* EintragZu(const QString& global)
{
    for (const FrameEintrag& e : FrameListe())
        if (e.global == global)
            return &e;
    return nullptr;
}

// A name the registry does not know is a fault in the code that would leave a stale page
// behind unnoticed: it stops a debug build and every test run (KTS_STRENG, set by ctest).
const FrameEintrag* BekannterEintrag(const QString& global)
{
    const FrameEintrag* e = EintragZu(global);
    if (!e) {
        qCritical("No page frame is registered as \"%s\"", qPrintable(global));
#ifndef QT_NO_DEBUG
        qFatal("Unknown page frame name \"%s\"", qPrintable(global));
#else
        if (qEnvironmentVariableIsSet("KTS_STRENG"))
            qFatal("Unknown page frame name \"%s\"", qPrintable(global));
#endif
    }
    return e;
}

// Frees the named frames in the given order; frames not built (yet) are skipped.
void Freigeben(std::initializer_list<const char*> globals)
{
    for (const char* g : globals)
        if (const FrameEintrag* e = BekannterEintrag(QString::fromLatin1(g)); e && e->freigeben)
            e->freigeben();
}

} // namespace

void TMainForm::SeiteFreigeben(const QString& global)
{
    if (const FrameEintrag* e = BekannterEintrag(global); e && e->freigeben)
        e->freigeben();
}

bool TMainForm::SeitennameBekannt(const QString& global)
{
    return EintragZu(global) != nullptr;
}

void TMainForm::AlleSeitenFreigeben(const QStringList& ausser)
{
    for (const FrameEintrag& e : FrameListe())
        if (e.freigeben && !ausser.contains(e.global))
            e.freigeben();
}

// The monitoring panel covers the whole window: it is shown again only when it holds a live page
// (a freed frame is hidden at once and deleted later).
void TMainForm::MonitoringPanelZeigen()
{
    const auto kinder = PanelMonitoring->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* w : kinder)
        if (!w->isHidden()) {
            PanelMonitoring->show();
            return;
        }
}

void TMainForm::HoverAufheben(const QString& name)
{
    for (const FrameEintrag& e : FrameListe()) {
        if (e.hover.isEmpty() || e.hover == name)
            continue;
        TSeitenFrame* frame = e.frame();
        if (frame && frame->KachelnErstellt())
            frame->Markieren(1);
    }
}

void TMainForm::NachSeitenwechsel(const std::function<void()>& tun)
{
    if (!TimerMenu.isActive()) {
        tun();
        return;
    }
    // The page switcher's own connection to the timer was made first, so the page is built
    // before this runs.
    auto verbindung = std::make_shared<QMetaObject::Connection>();
    *verbindung = connect(&TimerMenu, &QTimer::timeout, this, [verbindung, tun] {
        QObject::disconnect(*verbindung);
        tun();
    });
}

void TMainForm::FrameAnzeigen(int Seitennummer)
{
    PanelMain->hide();
    PanelJobfenster->hide();
    PanelHinweis->hide();
    PanelMonitoring->hide();
    // Home leaves the QYN monitoring page behind its hidden panel; it goes when another page comes.
    if (Seitennummer != 14)
        Freigeben({"FrameQYNMonitoring"});
    // Page 40 is left only for page 45, Back or Home; whichever comes, the page goes.
    if (Seitennummer != 40)
        Freigeben({"FrameZAVMonitoring"});

    FrameNavigation->HomeFreigeben(true);
    FrameNavigation->ZurueckModusSetzen(false);
    FrameNavigation->ZurueckFreigeben(true);

    if (Seitennummer == 5 || Seitennummer == 33 || Seitennummer == 34 || Seitennummer == 62) {
        FrameNavigation->HomeFreigeben(false);
        if (Auswahlanzeige)
            FrameNavigation->ZurueckModusSetzen(true);
        else
            FrameNavigation->ZurueckFreigeben(false);
    } else if (Seitennummer == 0) {
        FrameNavigation->HomeFreigeben(false);
        FrameNavigation->ZurueckFreigeben(false);
    }

    auto titel = [this](const char* label) { LabelMenu->setText(Texte(label)); };

    switch (Seitennummer) {
    case 0: {
        TFrameGeraeteauswahl* frame = FrameGeraeteauswahl.data();
        if (!frame)
            frame = FrameErstellen(FrameGeraeteauswahl, PanelMain);
        Freigeben({"FrameQYNHome", "FrameZAVHome", "FrameDWUHome"});
        AktivesGeraet = 0;
        FrameZeigen(frame, PanelMain);
        titel("LabelGeraeteauswahl");
        QYNVerbindungSetzen(false, false);
        ZAVVerbinden(0);
        DWUVerbindungsstatusZeigen(); // the station stays connected here
        FrameNavigation->LabelShunttyp->hide();
        FrameNavigation->LabelRegelungsart->hide();
        break;
    }
    case 1:
        Freigeben({"FrameQYNSystem", "FrameZAVEinstellungenSoftware", "FrameDWUEinstellungenSoftware",
                   "FrameEinstellungen", "FrameBenutzerlogin"});
        FrameSpracheFreigeben(); // the answer Nein may have built one outside the switcher
        FrameErstellen(FrameSprache, PanelMain);
        titel("LabelSprache");
        break;
    case 4:
        Freigeben({"FrameQYNHome", "FrameZAVHome", "FrameDWUHome", "FrameGeraeteauswahl"});
        FrameBenutzerloginFreigeben();
        FrameErstellen(FrameBenutzerlogin, PanelMain);
        titel("LabelBenutzerlogin");
        break;
    case 2:
        Freigeben({"FrameGeraeteauswahl"});
        FrameErstellen(FrameEinstellungen, PanelMain);
        titel("LabelEinstellungen");
        break;
    case 3:
        Freigeben({"FrameEinstellungen"});
        ModulAnzahl = int(QYNModulAktiv) + int(ZAVModulAktiv) + int(DWUModulAktiv);
        if (FrameModule) {
            FrameModule->ModuleAnzeigen();
        } else {
            FrameErstellen(FrameModule, PanelMain);
            titel("LabelModule");
        }
        break;
    case 5: {
        Freigeben({"FrameGeraeteauswahl"});
        TFrameQYNHome* frame = FrameQYNHome.data();
        if (frame)
            FrameZeigen(frame, PanelMain);
        else
            FrameErstellen(FrameQYNHome, PanelMain);
        AktivesGeraet = 1;
        titel("LabelHomeQYN");
        break;
    }
    case 6:
        Freigeben({"FrameQYNHome", "FrameSprache"});
        FrameErstellen(FrameQYNEinstellungen, PanelMain);
        titel("LabelEinstellungen");
        break;
    case 7: {
        // From the home page in view mode, back from an editor page in edit mode.
        if (FrameQYNHome) {
            Freigeben({"FrameQYNHome"});
            Freigeben({"FrameQYNJobFenster"});
            FrameErstellen(FrameQYNJobFenster, PanelMain, false);
        }
        for (const char* editor : {"FrameQYNJobFensterFoerderbetrieb", "FrameQYNJobFensterHeissdraht",
                                   "FrameQYNJobFensterRueckzug", "FrameQYNJobFensterStickout",
                                   "FrameQYNJobFensterToleranzen", "FrameQYNJobFensterWarnungen"}) {
            const FrameEintrag* e = EintragZu(QLatin1String(editor));
            if (e && e->frame()) {
                e->freigeben();
                Freigeben({"FrameQYNJobFenster"});
                FrameErstellen(FrameQYNJobFenster, PanelMain, true);
            }
        }
        // Back while a value prompt was open: the prompt had already freed the editor page, and
        // the user was editing, so the window opens in edit mode.
        if (!FrameQYNJobFenster)
            FrameErstellen(FrameQYNJobFenster, PanelMain, true);
        FrameZeigen(FrameQYNJobFenster.data(), PanelMain);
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
        auto editor = [&](auto& global) {
            if (global) {
                global->WerteAnzeigen();
                return;
            }
            FrameErstellen(global, PanelMain);
            titel("LabelJobfenster");
        };
        switch (Seitennummer) {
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
        FrameErstellen(FrameQYNSystemInfo, PanelMain);
        titel("LabelSystemInfo");
        break;
    case 20:
        Freigeben({"FrameQYNEinstellungen"});
        FrameErstellen(FrameQYNSystem, PanelMain);
        titel("LabelSystem");
        break;
    case 22:
        Freigeben({"FrameQYNEinstellungen"});
        FrameErstellen(FrameQYNServiceIntervalle, PanelMain);
        titel("LabelServiceintervalle");
        break;
    case 23: {
        if (ServiceintervallAuswahl < 0 || ServiceintervallAuswahl > 3)
            ServiceintervallAuswahl = 0;
        Freigeben({"FrameQYNServiceIntervalle"});
        const QYNServiceintervalle& s = *this;
        const bool aktiv[4] = {s.BetriebsstundenAktiv, s.FoerderzeitAktiv, s.ZyklenAktiv, s.FoerdermengeAktiv};
        const double vorgabe[4] = {s.BetriebsstundenVorgabe, s.FoerderzeitVorgabe, double(s.ZyklenVorgabe),
                                   s.FoerdermengeVorgabe};
        const QString meldung[4] = {s.BetriebsstundenMeldung, s.FoerderzeitMeldung, s.ZyklenMeldung,
                                    s.FoerdermengeMeldung};
        const char* name[4] = {"LabelBetriebsstunden", "LabelFoerderzeit", "LabelZyklen", "LabelFoerdermenge"};
        const int i = ServiceintervallAuswahl;
        if (FrameQYNServiceIntervalleWerte)
            FrameQYNServiceIntervalleWerte->WerteAnzeigen(vorgabe[i], aktiv[i], meldung[i]);
        else
            FrameErstellen(FrameQYNServiceIntervalleWerte, PanelMain, aktiv[i], vorgabe[i], meldung[i]);
        LabelMenu->setText(Texte("LabelServiceintervalle") + QStringLiteral(": ") + Texte(name[i]));
        break;
    }
    case 29:
        Freigeben({"FrameQYNSystem"});
        FrameErstellen(FrameQYNDatumUhrzeit, PanelMain);
        titel("LabelDatumUhrzeit");
        break;
    case 33: {
        Freigeben({"FrameGeraeteauswahl"});
        TFrameZAVTyp* frame = FrameZAVTyp.data();
        if (frame)
            FrameZeigen(frame, PanelMain);
        else
            FrameErstellen(FrameZAVTyp, PanelMain);
        AktivesGeraet = 0;
        titel("LabelTyp");
        break;
    }
    case 34: {
        Freigeben({"FrameZAVTyp", "FrameZAVGasart", "FrameZAVShunttyp"});
        TFrameZAVHome* frame = FrameZAVHome.data();
        if (frame)
            FrameZeigen(frame, PanelMain);
        else
            FrameErstellen(FrameZAVHome, PanelMain);
        AktivesGeraet = 2;
        titel("LabelHomeZAV2");
        FrameNavigation->LabelShunttyp->setText(Texte("LabelShunttyp") + QStringLiteral(": ")
                                                + QString::number(ShuntNennwert(*this)) + QStringLiteral(" A"));
        FrameNavigation->LabelShunttyp->show();
        FrameNavigation->LabelRegelungsart->show();
        break;
    }
    case 35:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVHome", "FrameZAVDurchfluss"});
        FrameErstellen(FrameZAVDurchfluss, PanelMain);
        titel("LabelSollflussGrundkennlinie");
        break;
    case 36:
        Freigeben({"FrameZAVHome", "FrameZAVGasart"});
        FrameErstellen(FrameZAVGasart, PanelMain)->SichtbarkeitAnzeigen();
        titel("LabelGasartAuswaehlen");
        break;
    case 37:
        Freigeben({"FrameZAVHome", "FrameZAVStatus"});
        FrameErstellen(FrameZAVStatus, PanelMain);
        titel("LabelStatus");
        break;
    case 38:
        Freigeben({"FrameZAVHome", "FrameZAVSystemInfo"});
        FrameErstellen(FrameZAVSystemInfo, PanelMain);
        titel("LabelSystemInfo");
        break;
    case 39:
        Freigeben({"FrameZAVSystemInfo", "FrameZAVBetriebsdaten"});
        FrameErstellen(FrameZAVBetriebsdaten, PanelMain);
        titel("LabelBetriebsdaten");
        break;
    case 41:
        Freigeben({"FrameZAVStatus", "FrameZAVFehler"});
        FrameErstellen(FrameZAVFehler, PanelMain);
        titel("LabelFehler");
        break;
    case 42:
        Freigeben({"FrameZAVStatus", "FrameZAVFehlerspeicher"});
        FrameErstellen(FrameZAVFehlerspeicher, PanelMain);
        titel("LabelFehlerspeicher");
        break;
    case 43:
        Freigeben({"FrameZAVHome", "FrameSprache", "FrameZAVEinstellungen"});
        FrameErstellen(FrameZAVEinstellungen, PanelMain);
        titel("LabelEinstellungen");
        break;
    case 44:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVEinstellungenSoftware"});
        FrameErstellen(FrameZAVEinstellungenSoftware, PanelMain);
        titel("LabelEinstellungenSoftware");
        break;
    case 45:
        // The monitoring page (40) goes as well once it exists; no other page frees this one.
        Freigeben({"FrameZAVEinstellungen", "FrameZAVMonitoring", "FrameZAVEinstellungenMonitoring"});
        FrameErstellen(FrameZAVEinstellungenMonitoring, PanelMain);
        titel("LabelEinstellungenMonitoring");
        break;
    case 46:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVAmortisationsrechner"});
        FrameErstellen(FrameZAVAmortisationsrechner, PanelMain);
        titel("LabelAmortisationsrechner");
        break;
    case 47:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVRelaisbox"});
        FrameErstellen(FrameZAVRelaisbox, PanelMain);
        titel("LabelEinstellungenRelaisbox");
        break;
    case 48:
        // Built here like every page; no instance exists before the page is first requested.
        Freigeben({"FrameZAVRelaisbox", "FrameZAVRelaisboxFehlerkonfiguration"});
        FrameErstellen(FrameZAVRelaisboxFehlerkonfiguration, PanelMain);
        titel("LabelEinstellungenRelaisboxFehlerkonfiguration");
        break;
    case 49:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVUpdate"});
        FrameErstellen(FrameZAVUpdate, PanelMain);
        titel("LabelFirmwareupdate");
        break;
    case 50:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVEinstellungenZAV"});
        FrameErstellen(FrameZAVEinstellungenZAV, PanelMain);
        titel("LabelEinstellungenZAV");
        break;
    case 51:
        Freigeben({"FrameZAVEinstellungenSoftware", "FrameZAVVerbindung"});
        // The port scan paints "scan..." while it runs: the host is on screen before the page.
        PanelMain->show();
        FrameErstellen(FrameZAVVerbindung, PanelMain, true);
        titel("LabelVerbindung");
        break;
    case 52:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVGasartKonfigurieren"});
        FrameErstellen(FrameZAVGasartKonfigurieren, PanelMain);
        titel("LabelGasartenKonfigurieren");
        break;
    case 53: {
        Freigeben({"FrameZAVGasartKonfigurieren", "FrameZAVGasartKonfigurierenWerte"});
        // Only the gas tiles of page 52 set the slot; anything else is no slot of the table.
        const int s = qBound(0, ZAVGasartAuswahl, ZAVGasartenAnzahl - 1);
        FrameErstellen(FrameZAVGasartKonfigurierenWerte, PanelMain, ZAVGasname[s], ZAVGasfaktor[s] / 1000.0,
                       ZAVGasSichtbar[s], ZAVGasAenderbar[s]);
        LabelMenu->setText(Texte("LabelGasartenKonfigurieren") + QStringLiteral(": ") + Texte("LabelGas")
                           + QLatin1Char(' ') + QString::number(s + 1));
        break;
    }
    case 54:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVSpracheGeraet"});
        FrameErstellen(FrameZAVSpracheGeraet, PanelMain);
        titel("LabelGeraeteSprache");
        break;
    case 55:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVVentilfrequenz"});
        FrameErstellen(FrameZAVVentilfrequenz, PanelMain);
        titel("LabelVentilfrequenz");
        break;
    case 56:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVFlussOffset"});
        FrameErstellen(FrameZAVFlussOffset, PanelMain);
        titel("LabelFlussOffset");
        break;
    case 57:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVAusgangsstaudruck"});
        FrameErstellen(FrameZAVAusgangsstaudruck, PanelMain);
        titel("LabelAusgangsstaudruck");
        break;
    case 58:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVVerbindungseinstellung"});
        FrameErstellen(FrameZAVVerbindungseinstellung, PanelMain);
        titel("LabelVerbindungseinstellungZAV");
        break;
    case 59:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVHome", "FrameZAVShunttyp"});
        FrameErstellen(FrameZAVShunttyp, PanelMain);
        titel("LabelShunttyp");
        break;
    case 60:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVGasFlussDR"});
        FrameErstellen(FrameZAVGasFlussDR, PanelMain);
        titel("LabelGasFlussDR");
        break;
    case 61:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVKalibrierung"});
        FrameErstellen(FrameZAVKalibrierung, PanelMain);
        titel("LabelKalibrierung");
        break;
    case 40:
        Freigeben({"FrameZAVHome", "FrameZAVShunttyp", "FrameZAVMonitoring"});
        FrameErstellen(FrameZAVMonitoring, PanelMonitoring);
        PanelMonitoring->show();
        LabelMenu->setText(QString());
        break;
    case 14: {
        Freigeben({"FrameQYNHome", "FrameQYNMonitoring"});
        GraphHintergrund = 0xFFFFFF;
        TFrameQYNMonitoring* frame = FrameErstellen(FrameQYNMonitoring, PanelMonitoring, QColor(Qt::white),
                                                    QYNMonitoringOrdner(MonitoringPfad), 2);
        PanelMonitoring->show();
        LabelMenu->setText(QString());
        // Test data, no device: stops once the page is left (freed, or another page requested).
        QYNMonitoringTestdatenFuellen(frame, [this, frame] {
            return FrameQYNMonitoring.data() == frame && !TimerMenu.isActive();
        });
        break;
    }
    case 62: {
        Freigeben({"FrameGeraeteauswahl"});
        TFrameDWUHome* frame = FrameDWUHome.data();
        if (frame)
            FrameZeigen(frame, PanelMain);
        else
            FrameErstellen(FrameDWUHome, PanelMain);
        AktivesGeraet = 3;
        DWUVerbindungsstatusZeigen();
        titel("LabelHomeDWU");
        break;
    }
    case 63:
        Freigeben({"FrameDWUHome", "FrameDWUEinstellungenDWU", "FrameDWUTiming"});
        FrameErstellen(FrameDWUTiming, PanelMain);
        titel("LabelTiming");
        break;
    case 64:
        Freigeben({"FrameDWUHome", "FrameSprache", "FrameDWUEinstellungen"});
        FrameErstellen(FrameDWUEinstellungen, PanelMain);
        titel("LabelEinstellungen");
        break;
    case 65:
        Freigeben({"FrameDWUEinstellungen", "FrameDWUEinstellungenSoftware"});
        FrameErstellen(FrameDWUEinstellungenSoftware, PanelMain);
        titel("LabelEinstellungenSoftware");
        break;
    case 66:
        Freigeben({"FrameDWUEinstellungenSoftware", "FrameDWUVerbindung"});
        // The port scan paints "scan..." while it runs: the host is on screen before the page.
        PanelMain->show();
        FrameErstellen(FrameDWUVerbindung, PanelMain, true);
        titel("LabelVerbindung");
        break;
    case 67:
        Freigeben({"FrameDWUEinstellungen", "FrameDWUEinstellungenWartung", "FrameDWUEinstellungenDWU"});
        FrameErstellen(FrameDWUEinstellungenDWU, PanelMain);
        titel("LabelEinstellungenDWU");
        break;
    case 68:
        Freigeben({"FrameDWUEinstellungenDWU", "FrameDWUEinstellungenWartung"});
        FrameErstellen(FrameDWUEinstellungenWartung, PanelMain);
        titel("LabelEinstellungenDWUWartung");
        break;
    case 69:
        Freigeben({"FrameDWUEinstellungenDWU", "FrameDWUEinstellungenEndschalter"});
        FrameErstellen(FrameDWUEinstellungenEndschalter, PanelMain);
        titel("LabelEinstellungenDWUEndschalter");
        break;
    default:
        // An id without a page (yet): the frames stay as they are and the title is not changed.
        break;
    }

    if (PanelJobfenster->isHidden() && PanelMonitoring->isHidden() && PanelHinweis->isHidden())
        PanelMain->show();
}
