/*
 * Runs the main window's page switch. Each page is a registry entry in m_seiten with a name, a
 * hover name, a getter and a freer; name lookups go through SeiteneintragZu, and freeing by name
 * rejects unknown names. FrameAnzeigen raises a build counter and lets the device families prepare
 * the page one after another, each possibly asynchronously. Only when the last family has answered
 * and no newer switch has started does it apply the queued frees, build the page with
 * FrameAufbauen and run the callbacks queued through NachSeitenwechsel.
 */
#include "app/Hauptfenster.h"

#include <QLabel>

#include <functional>
#include <utility>
#include <memory>

#include "app/Benutzerlogin.h"
#include "app/Geraeteauswahl.h"
#include "app/Module.h"
#include "app/Navigation.h"
#include "app/Seite.h"
#include "app/SeiteEinstellungen.h"
#include "app/SeiteSprache.h"
#include "app/Seitenaufbau.h"
#include "app/Texte.h"

const TSeitenEintrag* SeiteneintragZu(const QString& global)
{
    // Without a main window there is no registry to search.
    if (!Hauptfenster)
        return nullptr;
    // The first entry with the name wins; a later duplicate is never found.
    for (const TSeitenEintrag& e : Hauptfenster->m_seiten)
        if (e.global == global)
            return &e;
    return nullptr;
}

namespace {

// A name the registry does not know is a fault in the code that would leave a stale page
// behind unnoticed: it stops a debug build and every test run (KTS_STRENG, set by ctest).
const TSeitenEintrag* BekannterEintrag(const QString& global)
{
    const TSeitenEintrag* e = SeiteneintragZu(global);
    if (!e) {
        // In a release build without KTS_STRENG the fault is only logged and null is returned, so
        // callers free nothing.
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

} // namespace

void Freigeben(std::initializer_list<const char*> globals)
{
    for (const char* g : globals)
        if (const TSeitenEintrag* e = BekannterEintrag(QString::fromLatin1(g)); e && e->freigeben)
            e->freigeben();
}

void THauptfenster::ShellSeitenRegistrieren()
{
    // FrameNavigation has no freer: it takes part in hover clearing, but no free call ever
    // releases it.
    SeitenRegistrieren({
        SEITE(FrameBenutzerlogin, "Benutzerlogin"),
        TSeitenEintrag{QStringLiteral("FrameNavigation"), QStringLiteral("Navigation"),
                       []() -> TSeitenFrame* { return Hauptfenster ? Hauptfenster->FrameNavigation : nullptr; },
                       nullptr},
        SEITE(FrameSprache, "Sprache"),
        SEITE(FrameGeraeteauswahl, "Geraeteauswahl"),
        SEITE(FrameEinstellungen, "Einstellungen"),
        SEITE(FrameModule, "Module"),
    });
}

void THauptfenster::SeitenRegistrieren(const QList<TSeitenEintrag>& seiten)
{
    // Appended, so lookups and the free-all pass follow registration order.
    m_seiten.append(seiten);
}

void THauptfenster::SeiteFreigeben(const QString& global)
{
    if (const TSeitenEintrag* e = BekannterEintrag(global); e && e->freigeben)
        e->freigeben();
}

bool THauptfenster::SeitennameBekannt(const QString& global)
{
    return SeiteneintragZu(global) != nullptr;
}

void THauptfenster::AlleSeitenFreigeben(const QStringList& ausser)
{
    // Frees every entry that has a freer and is not named in ausser, in registration order.
    for (const TSeitenEintrag& e : m_seiten)
        if (e.freigeben && !ausser.contains(e.global))
            e.freigeben();
}

void THauptfenster::SeitenFreigebenVorAufbau(const QStringList& ausser)
{
    // Each queued list is applied by its own AlleSeitenFreigeben call, so a frame survives only if
    // every queued list names it.
    m_freigabenVorAufbau.append(ausser);
}

// The monitoring panel covers the whole window: it is shown again only when it holds a live page
// (a freed frame is hidden at once and deleted later).
void THauptfenster::MonitoringPanelZeigen()
{
    const auto kinder = PanelMonitoring->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* w : kinder)
        if (!w->isHidden()) {
            PanelMonitoring->show();
            return;
        }
}

void THauptfenster::HoverAufheben(const QString& name)
{
    for (const TSeitenEintrag& e : m_seiten) {
        // Entries without a hover name and the calling page itself are skipped.
        if (e.hover.isEmpty() || e.hover == name)
            continue;
        TSeitenFrame* frame = e.frame();
        // Markieren(1) unlights a page without calling back here; frames not finished building are
        // left out.
        if (frame && frame->KachelnErstellt())
            frame->Markieren(1);
    }
}

void THauptfenster::NachSeitenwechsel(const std::function<void()>& tun)
{
    // With no switch pending the work runs at once; otherwise it runs right after the page is
    // built.
    if (!SeitenwechselAnstehend()) {
        tun();
        return;
    }
    m_nachSeitenwechsel.append(tun);
}

void THauptfenster::SeitenwechselFaellig()
{
    FrameAnzeigen(AktuelleSeite);
}

void THauptfenster::SeitenwechselJetzt()
{
    // Only a running menu timer means a switch is pending; stopping it first keeps the timer from
    // running the same switch again.
    if (!TimerMenu.isActive())
        return;
    TimerMenu.stop();
    SeitenwechselFaellig();
}

void THauptfenster::HinweisNachSeitenwechsel(const QString& text)
{
    NachSeitenwechsel([this, text] {
        // Hinweisfrage 0 keeps this notice from counting as an open question in FrameAnzeigen.
        Hinweisfrage = 0;
        HinweisAnzeigen(text, false, true, false, false);
    });
}

bool THauptfenster::FrameAnzeigen(int Seitennummer)
{
    // What the page's layout needs from a device is asked with the old page still on screen,
    // which keeps taking taps meanwhile.
    const quint64 aufbau = ++m_seitenaufbau;
    // If the menu timer was idle at the start but runs when preparation ends, a new switch was
    // scheduled in the meantime.
    const bool menuVorher = TimerMenu.isActive();
    const bool hinweisVorher = !PanelHinweis->isHidden();
    // The result is true only when every family answered at once and the page was built before
    // returning; otherwise it is false and the page comes later.
    const auto gebaut = std::make_shared<bool>(false);
    m_seiteImAufbau = true;
    SeiteVorbereitenAb(0, Seitennummer, [this, aufbau, menuVorher, hinweisVorher, Seitennummer, gebaut] {
        // A newer change came in meanwhile: that one builds its page.
        if (aufbau != m_seitenaufbau || (!menuVorher && TimerMenu.isActive()))
            return;
        m_seiteImAufbau = false;
        // A question the user opened while the page was prepared (quit, say) stays over the new
        // page until it is answered.
        const bool frage = !hinweisVorher && !PanelHinweis->isHidden() && Hinweisfrage != 0;
        // Emptied before use, so lists queued from inside the build wait for a later switch.
        for (const QStringList& ausser : std::exchange(m_freigabenVorAufbau, {}))
            AlleSeitenFreigeben(ausser);
        FrameAufbauen(Seitennummer);
        if (frage) {
            PanelHinweis->show();
            PanelHinweis->raise();
        }
        *gebaut = true;
        // Taken out before running, so the list is not changed while it is iterated.
        const QList<std::function<void()>> nach = std::exchange(m_nachSeitenwechsel, {});
        for (const std::function<void()>& tun : nach)
            tun();
    });
    return *gebaut;
}

void THauptfenster::SeiteVorbereitenAb(int familie, int seite, std::function<void()> fertig)
{
    // Past the last family the chain ends; with no families at all, fertig runs at once.
    if (familie >= m_familien.size()) {
        fertig();
        return;
    }
    const quint64 aufbau = m_seitenaufbau;
    m_familien[familie]->SeiteVorbereiten(seite, [this, familie, seite, aufbau, fertig = std::move(fertig)] {
        // A newer switch stops the chain, and fertig never runs for the old switch.
        if (aufbau == m_seitenaufbau)
            SeiteVorbereitenAb(familie + 1, seite, fertig);
    });
}

void THauptfenster::FrameAufbauen(int Seitennummer)
{
    // PanelMain comes back at the end only if the build shows none of the other panels.
    PanelMain->hide();
    PanelJobfenster->hide();
    PanelHinweis->hide();
    PanelMonitoring->hide();
    for (TGeraetefamilie* familie : m_familien)
        familie->VorSeitenwechsel(Seitennummer);

    // Defaults: Home on, Back in its normal mode and on; family start pages and page 0 change them
    // below.
    FrameNavigation->HomeFreigeben(true);
    FrameNavigation->ZurueckModusSetzen(false);
    FrameNavigation->ZurueckFreigeben(true);

    bool startseite = false;
    for (const TGeraetefamilie* familie : m_familien)
        startseite = startseite || familie->IstStartseite(Seitennummer);
    // On a family start page Home is off, and Back takes its other mode when device selection is
    // shown; otherwise Back is off as well.
    if (startseite) {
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
        // The device-selection frame is reused when it still exists.
        if (!frame)
            frame = FrameErstellen(FrameGeraeteauswahl, PanelMain);
        Freigeben({"FrameQYNHome", "FrameZAVHome", "FrameDWUHome"});
        // No device is active while the device selection is shown.
        AktivesGeraet = 0;
        FrameZeigen(frame, PanelMain);
        titel("LabelGeraeteauswahl");
        for (TGeraetefamilie* familie : m_familien)
            familie->GeraeteauswahlBetreten();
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
        // Counts the active modules, 0..3; QYN and DWU on gives 2.
        ModulAnzahl = int(QYNModulAktiv) + int(ZAVModulAktiv) + int(DWUModulAktiv);
        // An existing module page is refreshed in place, and its title stays as it is.
        if (FrameModule) {
            FrameModule->ModuleAnzeigen();
        } else {
            FrameErstellen(FrameModule, PanelMain);
            titel("LabelModule");
        }
        break;
    default:
        // An id no family builds: the frames stay as they are and the title is not changed.
        for (TGeraetefamilie* familie : m_familien)
            if (familie->SeiteAnzeigen(Seitennummer)) {
                m_seitenFamilie = familie->Geraetenummer();
                break;
            }
        break;
    }
    // Pages 0..4 belong to no family.
    if (Seitennummer >= 0 && Seitennummer <= 4) // the shell's own pages
        m_seitenFamilie = 0;
    // Each family keeps its own link line; the one whose pages came up shows it.
    FrameNavigation->VerbindungsstatusZeigen();

    // Shown again only if the build brought up none of the covering panels.
    if (PanelJobfenster->isHidden() && PanelMonitoring->isHidden() && PanelHinweis->isHidden())
        PanelMain->show();
}
