#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// A benchmark's surroundings before its application object exists: headless unless the caller chose a
// platform, and settings kept in `konfiguration`, never in the user's own.
inline void BenchUmgebungEinrichten(const QTemporaryDir& konfiguration)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit());
}
