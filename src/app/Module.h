#pragma once

#include <QPointer>

#include "app/Seite.h"

class THauptfenster;

// Page 3: the software modules. The ZAV and DWU tiles toggle their family switch (codes 8, 9) and
// show Ja or Nein; the QYN tile looks like a placeholder and does nothing.
class TFrameModule : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameModule(THauptfenster* owner);

    // Ja/Nein icons from ZAVModulAktiv and DWUModulAktiv; the page switcher calls it when page 3
    // is requested while this frame exists.
    void ModuleAnzeigen();

    static const QString RSSVGDocumentJa;
    static const QString RSSVGDocumentNein;

    TKachel* PanelZAV = nullptr;
    TKachel* PanelDWU = nullptr;
    TKachel* PanelQYN = nullptr;
};

// Set and cleared by the page switcher; null while page 3 does not exist.
extern QPointer<TFrameModule> FrameModule;
