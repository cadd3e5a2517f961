#pragma once

#include <QPointer>

#include "app/Seite.h"

// Page 69: the station's eight yes/no options (limit switches and wire cutter). A release
// sends the inverted option to the station; the icons follow the station's next answers, which
// the poll asks for every 100 ms on this page.
class TFrameDWUEinstellungenEndschalter : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameDWUEinstellungenEndschalter(THauptfenster* owner);

    // Every icon from the options held by the main form: tick for on, cross for off, none for an
    // option the station has not reported on this link.
    void DWUOptionenAnzeigen();

    static const QString RSSVGDocumentJa;
    static const QString RSSVGDocumentNein;

    // Tiles in option order 1..8 (wire numbers).
    TKachel* Option(int nummer) const;

    TKachel* PanelHubUnten = nullptr;
    TKachel* PanelSpannenOffen = nullptr;
    TKachel* PanelSpannenZu = nullptr;
    TKachel* PanelHubOben = nullptr;
    TKachel* PanelDrehkontrolle = nullptr;
    TKachel* PanelDAVStart = nullptr;
    TKachel* PanelDAVZu = nullptr;
    TKachel* PanelDAVOffen = nullptr;
};

// Set and cleared by the page switcher; null while page 69 does not exist.
extern QPointer<TFrameDWUEinstellungenEndschalter> FrameDWUEinstellungenEndschalter;
