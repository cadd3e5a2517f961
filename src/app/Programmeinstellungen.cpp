/*
 * Gives the default folders for monitoring and calibration, the values of a first start, and the
 * slot and rated value behind a shunt type.
 */
#include "app/Programmeinstellungen.h"

#include <QDir>

QString Programmeinstellungen::MonitoringPfadStandard()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    // No drive C: here; the home folder is the place every user can write to.
    return QDir::homePath() + QLatin1Char('/');
#endif
}

QString Programmeinstellungen::KalibrierPfadStandard()
{
    return MonitoringPfadStandard();
}

Programmeinstellungen Programmeinstellungen::ErsterStartWerte()
{
    Programmeinstellungen e;
    e.ZAVModulAktiv = true;
    e.DWUModulAktiv = true;
    e.ZAVIPAdresse = QStringLiteral("192.168.178.1");
    e.Shunttyp = 1;
    return e;
}

int ShuntSlot(int shunttyp)
{
    // A type of 100 or more keeps its last two digits: 103 gives slot 3, while 150 gives 50 and so
    // -1.
    const int slot = shunttyp >= 100 ? shunttyp % 100 : shunttyp;
    return (slot >= 0 && slot < 8) ? slot : -1;
}

int ShuntNennwert(const Programmeinstellungen& e)
{
    const int slot = ShuntSlot(e.Shunttyp);
    // Without a valid slot the rated value is 0, so Shunttypen is read only at 0 to 7.
    return slot < 0 ? 0 : e.Shunttypen[slot];
}
