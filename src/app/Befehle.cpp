#include "app/Main.h"

#include <QFrame>

#include "app/Hinweis.h"
#include "app/Texte.h"

void TMainForm::BefehlAusfuehren(int code)
{
    // Double-click lock: a code within 300 ms of the last accepted one is dropped, not queued.
    if (TimerDoppelklick.isActive())
        return;
    TimerDoppelklick.start();

    BefehlNavigation(code);
    BefehlSeiten(code);
    BefehlAntworten(code);
    BefehlZAV(code);
    BefehlDWU(code);
    BefehlAllgemein(code);
}

void TMainForm::SeiteWechseln(int ziel)
{
    Navigationsverlauf[VerlaufTiefe] = AktuelleSeite;
    if (VerlaufTiefe <= 19)
        ++VerlaufTiefe;
    AktuelleSeite = ziel;
    // A pending change keeps its period; only the target moves.
    if (!TimerMenu.isActive())
        TimerMenu.start();
}

void TMainForm::BefehlNavigation(int code)
{
    // The flash tool is writing the regulator: no page change, no quit (the key Esc too).
    if (ComPortBeimFlashtool && (code == 254 || code == 255 || code == 257))
        return;
    switch (code) {
    case 254: {
        AlleSeitenFreigeben({QStringLiteral("FrameGeraeteauswahl"),
                             QStringLiteral("FrameQYNJobFensterFoerderbetrieb"),
                             QStringLiteral("FrameQYNJobFensterHeissdraht"),
                             QStringLiteral("FrameQYNJobFensterRueckzug"),
                             QStringLiteral("FrameQYNJobFensterStickout"),
                             QStringLiteral("FrameQYNJobFensterToleranzen"),
                             QStringLiteral("FrameQYNJobFensterWarnungen")});
        if (AktuelleSeite == 5 || AktuelleSeite == 34 || AktuelleSeite == 62
            || (AktuelleSeite == 1 && !SpracheGewaehlt)) {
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
        switch (AktivesGeraet) {
        case 1: AktuelleSeite = 5; break;
        case 2: AktuelleSeite = 34; break;
        case 3: AktuelleSeite = 62; break;
        default: AktuelleSeite = 0; break;
        }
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

void TMainForm::FormKeyPress(int key)
{
    // isHidden, not isVisible: the panel counts as shown even while the window is minimised.
    const bool hinweisSichtbar = !PanelHinweis->isHidden();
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
            if (KalibrierungSperrtNavigation())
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
