#pragma once

#include <QPointer>

#include "app/Seite.h"

class THauptfenster;

// Page 2: the shell settings, with the program language and the software modules.
// Both tiles are always enabled: the page is reached only from user level 1 on.
class TFrameEinstellungen : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameEinstellungen(THauptfenster* owner);

    static const QString RSSVGDocumentSprache;
    static const QString RSSVGDocumentModule;

    TKachel* PanelSprache = nullptr;
    TKachel* PanelModule = nullptr;
};

// Set and cleared by the page switcher; null while page 2 does not exist.
extern QPointer<TFrameEinstellungen> FrameEinstellungen;
