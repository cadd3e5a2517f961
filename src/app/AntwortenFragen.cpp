#include "app/Hauptfenster.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QThread>

#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "app/SeiteSprache.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"


void THauptfenster::AntwortFrage(int code)
{
    const bool ja = code == 250;
    const bool nein = code == 251;
    const bool okTaste = code == 252;
    const bool abbrechen = code == 253;
    auto verbergen = [this] { PanelHinweis->hide(); };

    switch (Hinweisfrage) {
    case 0:
    case 4:
        if (okTaste || abbrechen) {
            verbergen();
            if (MonitoringPanelVerdeckt) {
                MonitoringPanelVerdeckt = false;
                MonitoringPanelZeigen();
            }
        }
        break;

    case 1:
        if (ja) {
            // A second tap would land on the page under the closing window (its on/off tile).
            EingabenSperren();
            for (TGeraetefamilie* familie : m_familien)
                familie->BeendenBestaetigt();
            verbergen();
            // Refused, unless it waits for a link to end first.
            if (!close() && !m_schliessenWartet)
                m_eingabenGesperrt = false;
        } else if (nein) {
            verbergen();
        }
        break;

    case 2:
        if (ja) {
            // The notice stays until the window closes.
            PanelMain->hide();
            PanelNavigation->hide();
            // One restart: a second answer on the notice still standing changes nothing.
            EingabenSperren();
            SpracheAnwenden(true);
            SpracheGewaehlt = true;
        } else if (nein) {
            SprachIndex = SprachIndexVorher;
            FrameSpracheFreigeben();
            FrameSprache = new TFrameSprache(this);
            FrameSprache->setParent(PanelMain);
            FrameSprache->setGeometry(PanelMain->rect());
            FrameSprache->show();
            LabelMenu->setText(Texte("LabelSprache"));
            verbergen();
        }
        break;

    default:
        for (TGeraetefamilie* familie : m_familien)
            if (familie->Frage(Hinweisfrage, code))
                break;
        break;
    }
}
