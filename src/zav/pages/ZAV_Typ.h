#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Seitenmuster.h"

// Page 33: the entry into the regulator family, the choice between the serial-only model "ZAV2"
// (code 80) and the network model "ZAV2Net" (code 81). It shows no current choice.
class TFrameZAVTyp : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVTyp(THauptfenster* owner);

    static const QString RSSVGDocumentZAV2;
    static const QString RSSVGDocumentZAV2Net;

    TZAVKachel* PanelZAV2 = nullptr;
    TZAVKachel* PanelZAV2Net = nullptr;
};

// Set and cleared by the page switcher; null while page 33 does not exist.
extern QPointer<TFrameZAVTyp> FrameZAVTyp;
