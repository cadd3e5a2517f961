#include "app/Hauptfenster.h"

#include <QFrame>

#include "app/Hinweis.h"
#include "app/Texte.h"

void THauptfenster::BefehlAusfuehren(int code)
{
    // Double-click lock: a code within 300 ms of the last accepted one is dropped, not queued.
    if (TimerDoppelklick.isActive())
        return;
    TimerDoppelklick.start();
    BefehlVerteilen(code);
}

void THauptfenster::BefehlIntern(int code)
{
    // A tap right after still counts as a double tap.
    TimerDoppelklick.start();
    BefehlVerteilen(code);
}

void THauptfenster::BefehlVerteilen(int code)
{
    BefehlNavigation(code);
    BefehlSeiten(code);
    BefehlAntworten(code);
    for (TGeraetefamilie* familie : m_familien)
        familie->Befehl(code);
}

void THauptfenster::SeiteWechseln(int ziel)
{
    Navigationsverlauf[VerlaufTiefe] = AktuelleSeite;
    if (VerlaufTiefe <= 19)
        ++VerlaufTiefe;
    AktuelleSeite = ziel;
    // A pending change keeps its period; only the target moves.
    if (!TimerMenu.isActive())
        TimerMenu.start();
}

void THauptfenster::BefehlNavigation(int code)
{
    // The flash tool is writing the regulator: no page change, no quit (the key Esc too).
    if (ComPortBeimFlashtool && (code == 254 || code == 255 || code == 257))
        return;
    switch (code) {
    case 254: {
        // Freed once the page gone back to is built: one that waits for a device's answer first
        // leaves the page on screen usable meanwhile, as a change forward does.
        SeitenFreigebenVorAufbau({QStringLiteral("FrameGeraeteauswahl"),
                             QStringLiteral("FrameQYNJobFensterFoerderbetrieb"),
                             QStringLiteral("FrameQYNJobFensterHeissdraht"),
                             QStringLiteral("FrameQYNJobFensterRueckzug"),
                             QStringLiteral("FrameQYNJobFensterStickout"),
                             QStringLiteral("FrameQYNJobFensterToleranzen"),
                             QStringLiteral("FrameQYNJobFensterWarnungen")});
        bool homeseite = AktuelleSeite == 1 && !SpracheGewaehlt;
        for (const TGeraetefamilie* familie : m_familien)
            homeseite = homeseite || AktuelleSeite == familie->Homeseite();
        if (homeseite) {
            AktuelleSeite = 0;
        } else {
            if (VerlaufTiefe > 0)
                --VerlaufTiefe;
            AktuelleSeite = Navigationsverlauf[VerlaufTiefe];
        }
        if (!TimerMenu.isActive())
            TimerMenu.start();
        break;
    }
    case 255:
        VerlaufTiefe = 0;
        Navigationsverlauf[0] = AktuelleSeite;
        VerlaufTiefe = 1;
        AktuelleSeite = 0;
        for (const TGeraetefamilie* familie : m_familien)
            if (familie->Geraetenummer() == AktivesGeraet)
                AktuelleSeite = familie->Homeseite();
        AlleSeitenFreigeben({QStringLiteral("FrameGeraeteauswahl"), QStringLiteral("FrameQYNHome"),
                             QStringLiteral("FrameZAVHome"), QStringLiteral("FrameDWUHome"),
                             QStringLiteral("FrameQYNMonitoring")});
        if (!TimerMenu.isActive())
            TimerMenu.start();
        break;
    case 256:
        showMinimized();
        break;
    case 257:
        Hinweisfrage = 1;
        HinweisAnzeigen(Texte("LabelBeendenFrage"), false, false, true, true);
        break;
    default:
        break;
    }
}

void THauptfenster::FormKeyPress(int key)
{
    // isHidden, not isVisible: the panel counts as shown even while the window is minimised.
    const bool hinweisSichtbar = !PanelHinweis->isHidden();
    // A question that guards a device action takes no key in its first moments either.
    if (hinweisSichtbar && FrameHinweis->AntwortGesperrt() && (key == 13 || key == 27))
        return;
    if (key == 13) {
        if (!hinweisSichtbar)
            return;
        if (FrameHinweis->JaSichtbar())
            BefehlAusfuehren(250);
        else if (FrameHinweis->OKSichtbar())
            BefehlAusfuehren(252);
    } else if (key == 27) {
        if (!hinweisSichtbar) {
            // The Home tile is locked while a calibration runs; its key must not get round that.
            for (const TGeraetefamilie* familie : m_familien)
                if (familie->NavigationGesperrt())
                    return;
            BefehlAusfuehren(255);
            return;
        }
        if (FrameHinweis->NeinSichtbar())
            BefehlAusfuehren(251);
        else if (FrameHinweis->AbbrechenSichtbar())
            BefehlAusfuehren(253);
    }
}
