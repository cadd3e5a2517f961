#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Seitenmuster.h"

// Page 47: the relay box. The way to the error classes that switch the relay (page 48) and the
// switching mode: on a fault, or inverted while there is none (from firmware 1.7.0).
class TFrameZAVRelaisbox : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVRelaisbox(THauptfenster* owner);

    // Picture and caption of the switching-mode tile by ZAVRelaisModus; neither before the
    // regulator reported the mode.
    void SchaltmodusAnzeigen();

    TZAVKachel* PanelFehlerkonfiguration = nullptr;
    TZAVKachel* PanelInvertieren = nullptr;
    QFrame* Panel11 = nullptr;
    QFrame* Panel16 = nullptr;
    QFrame* Panel21 = nullptr;
    QFrame* Panel26 = nullptr;
    QFrame* Panel31 = nullptr;
    QFrame* Panel36 = nullptr;
    QFrame* Panel41 = nullptr;
    QFrame* Panel46 = nullptr;
    QFrame* Panel51 = nullptr;

    static const QString RSSVGDocumentKonfiguration;
    static const QString RSSVGDocumentFehler;
    static const QString RSSVGDocumentOK;

protected:
    void GemeldeteWerteAnzeigen() override;
};

// Set and cleared by the page switcher; null while page 47 does not exist.
extern QPointer<TFrameZAVRelaisbox> FrameZAVRelaisbox;
