#pragma once

#include <QPointer>

#include "app/Seite.h"

class QLabel;
class TSperrKachel;

// Page 63: the station's milling, pause and wire-cutter start-delay times; each tile opens the
// number prompt of its value (the command handler writes it to the station). The poll asks for
// the times and option 6 every 300 ms; the reply decoder calls the display operations below.
class TFrameDWUTiming : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameDWUTiming(THauptfenster* owner);

    // The first three values as "<n> ms", blank while the link has not reported them; a label is
    // rewritten only when its number changed. The lift time-out is accepted and not shown.
    void DWUZeitenAnzeigen(int fraeszeit, int pausenzeit, int startverzoegerung, int hubtimeout);
    // Option 6 on: the start-delay tile shows its caption and value (usable from level 1);
    // off: a disabled tile in the filler look.
    void DWUStartverzoegerungVerfuegbar(bool davStart);

    // Index 1 unlights the three tiles; any other clears the other pages and lights the usable
    // tile of that index.
    void Markieren(int index) override;

    // The last option-6 value handed to DWUStartverzoegerungVerfuegbar.
    bool StartverzoegerungAktiv = false;

    TSperrKachel* PanelFraeszeit = nullptr;
    TSperrKachel* PanelPausenzeit = nullptr;
    TSperrKachel* PanelDAVStartdelay = nullptr;
    TSperrKachel* KachelHubtimeout = nullptr;
    QLabel* LabelFraeszeitWert = nullptr;
    QLabel* LabelPausenzeitWert = nullptr;
    QLabel* LabelDAVStartdelayWert = nullptr;
    QFrame* Panel11 = nullptr;
    QFrame* Panel16 = nullptr;

protected:
    void FrameResize() override;
};

// Set and cleared by the page switcher; null while page 63 does not exist.
extern QPointer<TFrameDWUTiming> FrameDWUTiming;
