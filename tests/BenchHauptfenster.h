#pragma once

#include <QCoreApplication>
#include <QEventLoop>

#include "programm/Main.h"

// The real main form as a user sees it: 800 x 480 on screen, no page change pending, the regulator
// active. TMainForm::SplashDauerMs is set to 0 before the form is built.
inline void BenchHauptfensterBereit(TMainForm& form)
{
    form.resize(800, 480);
    form.show();
    while (form.TimerMenu.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form.TimerSplash.stop();
    form.AktivesGeraet = 2;
}
