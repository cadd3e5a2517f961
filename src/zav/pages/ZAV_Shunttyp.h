#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;

// Page 59: the measuring shunt fitted to the regulator, one tile per rating of the settings file.
// The choice is the program's setting (it scales the welding current); nothing goes to the
// regulator. Opened for a monitoring start, no tile shows as chosen and a choice starts the run.
class TFrameZAVShunttyp : public TZAVSeite
{
    Q_OBJECT

public:
    static constexpr int Anzahl = 8;

    explicit TFrameZAVShunttyp(THauptfenster* owner);

    // Ratings, enabled state and colours of the eight tiles from the main form: an empty slot
    // (rating 0) is a disabled filler-coloured tile without texts, the chosen slot is marked.
    void ShunttypenAnzeigen();

    // True while the page is open for a monitoring start and no slot has been chosen on it.
    // The shell marks that state with an offset of 100 on Shunttyp; an offset that Back or Home
    // left behind counts only while the regulator's home page lies beneath this page.
    static bool ShuntwahlMonitoring(const TZAVTeil& f);
    // The slot shown as chosen, or -1 (monitoring start pending, or no valid slot).
    static int GewaehlterSlot(const TZAVTeil& f);

    TZAVKachel* PanelShunttyp[Anzahl] = {};
    QLabel* LabelShunttyp[Anzahl] = {};
    QLabel* LabelShunttypWert[Anzahl] = {};

protected:
    void InnenAnordnen() override;
};

// Set and cleared by the page switcher; null while page 59 does not exist.
extern QPointer<TFrameZAVShunttyp> FrameZAVShunttyp;
