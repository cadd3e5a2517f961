#pragma once

#include <QPointer>
#include <QTimer>

#include "zav/link/ZAVDaten.h"
#include "zav/pages/ZAV_Seitenmuster.h"

// Page 48: the error classes that switch the relay box. A tap adds the class to the relay mask or
// takes it out. Grey: not in the mask; green: in the mask and not active; red: in the mask and
// active now. The icons follow the main form's flags on a 50 ms timer, so a tap shows at once.
class TFrameZAVRelaisboxFehlerkonfiguration : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVRelaisboxFehlerkonfiguration(TMainForm* owner);

    void FehlerklassenAnzeigen();
    void Timer1Timer() { FehlerklassenAnzeigen(); }

    TZAVKachel* PanelKlasse[ZAVFehlerklassenAnzahl] = {}; // class order, codes 140..151
    TZAVKachel* PanelGegendruck = nullptr;
    QFrame* PanelGegendruckLeer = nullptr; // filler in its cell while the tile is hidden
    QTimer Timer1;

    static const QString RSSVGDocumentGrau;
    static const QString RSSVGDocumentGruen;
    static const QString RSSVGDocumentRot;

protected:
    void InnenAnordnen() override;

private:
    bool m_ohneGegendruck = false; // firmware 1.9.0 or later
};

// Set and cleared by the page switcher; null while page 48 does not exist.
extern QPointer<TFrameZAVRelaisboxFehlerkonfiguration> FrameZAVRelaisboxFehlerkonfiguration;
