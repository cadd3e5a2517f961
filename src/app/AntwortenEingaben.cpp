#include "app/Hauptfenster.h"

#include <QFrame>
#include <QLineEdit>

#include "app/Texte.h"
#include "app/Texteingabe.h"

void THauptfenster::EingabeDerFamilieSchliessen(int geraet)
{
    if (!PanelTexteingabe || PanelTexteingabe->isHidden())
        return;
    // Context 7 serves the pages of several families; the one shown when the link was lost owns it.
    const int k = Eingabekontext;
    const bool regler = (k >= 8 && k <= 33) || (k == 7 && AktivesGeraet == 2);
    const bool station = k >= 34 && k <= 38;
    if ((geraet == 2 && !regler) || (geraet == 3 && !station))
        return;
    // Closed, not cancelled: a cancel would show the monitoring panel or rebuild a page that the
    // link loss is leaving.
    PanelTexteingabe->setEnabled(false);
    PanelTexteingabe->hide();
}

void THauptfenster::AntwortEingabe(int code)
{
    const bool ok = code == 248;
    auto schliessen = [this] {
        PanelTexteingabe->setEnabled(false);
        PanelTexteingabe->hide();
    };
    auto neuAufbauen = [this] {
        if (!TimerMenu.isActive())
            TimerMenu.start();
    };

    switch (Eingabekontext) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        schliessen();
        if (ok)
            PasswortAntwort(Eingabekontext);
        else
            PasswoerterVergessen(); // a cancelled change is abandoned
        break;

    case 7:
        // The value prompts of several families' pages.
        for (TGeraetefamilie* familie : m_familien)
            familie->Eingabe(7, code);
        schliessen();
        neuAufbauen();
        break;

    default:
        for (TGeraetefamilie* familie : m_familien)
            if (familie->Eingabe(Eingabekontext, code))
                return;
        // A context no family takes at least closes the panel.
        schliessen();
        break;
    }
}
