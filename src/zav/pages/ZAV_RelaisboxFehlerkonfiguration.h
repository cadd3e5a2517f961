#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Fehler.h"

// Page 48: the error classes that switch the relay box. A tap adds the class to the relay mask or
// takes it out (codes 140..151 in class order). Grey: not in the mask; green: in the mask and not
// active; red: in the mask and active now. The icons follow the main form's flags on the page's
// 50 ms timer, so a tap shows at once.
class TFrameZAVRelaisboxFehlerkonfiguration : public TZAVFehlerklassenSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVRelaisboxFehlerkonfiguration(THauptfenster* owner);

    void FehlerklassenAnzeigen();
    void Timer1Timer() override { FehlerklassenAnzeigen(); }
};

// Set and cleared by the page switcher; null while page 48 does not exist.
extern QPointer<TFrameZAVRelaisboxFehlerkonfiguration> FrameZAVRelaisboxFehlerkonfiguration;
