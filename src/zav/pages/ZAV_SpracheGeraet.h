#pragma once

#include <QPointer>
#include <QTimer>

#include "zav/pages/ZAV_Seitenmuster.h"

// Page 54: the language of the regulator's own display (German, English, Spanish), independent of
// the program's language. The display tile shows the flag of the language the regulator last
// reported; a 100 ms timer follows ZAVGeraetesprache.
class TFrameZAVSpracheGeraet : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVSpracheGeraet(THauptfenster* owner);

    // Flag of ZAVGeraetesprache (1 German, 2 English, 5 Spanish) on the display tile; none for any
    // other value or before the regulator reported its language on this link.
    void SpracheAnzeigen();
    void Timer1Timer() { SpracheAnzeigen(); }

    TZAVKachel* PanelDeutsch = nullptr;
    TZAVKachel* PanelEnglisch = nullptr;
    TZAVKachel* PanelSpanisch = nullptr;
    TZAVKachel* PanelAktuelleSprache = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel6 = nullptr;
    QFrame* Panel11 = nullptr;
    QFrame* Panel16 = nullptr;
    QTimer Timer1;

    static const QString RSSVGDocumentDeutsch;
    static const QString RSSVGDocumentEnglisch;
    static const QString RSSVGDocumentSpanisch;

protected:
    void GemeldeteWerteAnzeigen() override { SpracheAnzeigen(); }
};

// Set and cleared by the page switcher; null while page 54 does not exist.
extern QPointer<TFrameZAVSpracheGeraet> FrameZAVSpracheGeraet;
