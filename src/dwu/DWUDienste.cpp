#include "app/Main.h"

// Requests to the cleaning station that the shell's answers send. They come with the station's
// link work; until then no station can be connected, nothing is sent and false says so.

bool TMainForm::DWUFraeszeitSchreiben(int ms)
{
    // Completed with the station's request builders: milling time, 16 bit big-endian.
    Q_UNUSED(ms);
    return false;
}

bool TMainForm::DWUPausenzeitSchreiben(int ms)
{
    // Completed with the station's request builders: pause time, 16 bit big-endian.
    Q_UNUSED(ms);
    return false;
}

bool TMainForm::DWUStartverzoegerungSchreiben(int ms)
{
    // Completed with the station's request builders: wire-cutter start delay, 16 bit big-endian.
    Q_UNUSED(ms);
    return false;
}

bool TMainForm::DWUHubtimeoutSchreiben(int ms)
{
    // Completed with the station's request builders: lift time-out, 16 bit big-endian.
    Q_UNUSED(ms);
    return false;
}

bool TMainForm::DWUReinigungszyklenSchreiben(quint8 anzahl)
{
    // Completed with the station's request builders: number of cleaning cycles (1 or 2).
    Q_UNUSED(anzahl);
    return false;
}

bool TMainForm::DWUZyklusStarten()
{
    // Completed with the station's request builders: starts a cleaning cycle.
    return false;
}

bool TMainForm::DWUDrahtSchneiden()
{
    // Completed with the station's request builders: starts the wire cutter.
    return false;
}
