#pragma once

#include <QPointer>

#include "app/Seite.h"

class THauptfenster;

// Page 1: the program language. Deutsch (code 10) and Englisch (11) can be chosen; the tiles of
// the other languages are blanks. The current-language tile shows the flag of SprachIndex.
class TFrameSprache : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameSprache(THauptfenster* owner);

    // Flag of SprachIndex in the current-language tile: none for 0, the language's flag for 1..6;
    // any other index leaves the tile as it is.
    void SpracheAnzeigen();

    // Flag document of a language index 1..6; empty for any other index.
    static QString FlaggeZuIndex(int sprachIndex);

    static const QString RSSVGDocumentDeutsch;
    static const QString RSSVGDocumentEnglisch;
    static const QString RSSVGDocumentItalienisch;
    static const QString RSSVGDocumentFranzoesisch;
    static const QString RSSVGDocumentSpanisch;
    static const QString RSSVGDocumentPolnisch;

    TKachel* PanelDeutsch = nullptr;
    TKachel* PanelEnglisch = nullptr;
    TKachel* PanelItalienisch = nullptr;
    TKachel* PanelFranzoesisch = nullptr;
    TKachel* PanelSpanisch = nullptr;
    TKachel* PanelPolnisch = nullptr;
    TKachel* PanelAktuelleSprache = nullptr;
};

// Set and cleared by the page switcher and the language answer; null while page 1 does not exist.
extern QPointer<TFrameSprache> FrameSprache;

// Frees the language page (deleted once the event loop unwinds).
void FrameSpracheFreigeben();
