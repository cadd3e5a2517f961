#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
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

// The regulator simulator as a process of its own, so that its CPU is not the program's: the one
// KTS_ZAV_SIM names, or sim/zav_sim beside the benchmark.
inline QString ZavSimPfad()
{
    return qEnvironmentVariableIsSet("KTS_ZAV_SIM") ? qEnvironmentVariable("KTS_ZAV_SIM")
                                                    : QCoreApplication::applicationDirPath() + QStringLiteral("/sim/zav_sim");
}

// Starts it with argumente and returns the first line it prints (where it listens: "PTY <path>" or
// "TCP <address>:<port>"), empty when none came within 10 s.
inline QByteArray ZavSimStarten(QProcess& prozess, const QString& pfad, const QStringList& argumente)
{
    prozess.setStandardErrorFile(QProcess::nullDevice());
    prozess.start(pfad, argumente);
    QElapsedTimer frist;
    frist.start();
    QByteArray ausgabe;
    while (!ausgabe.contains('\n') && frist.elapsed() < 10000 && prozess.state() != QProcess::NotRunning) {
        prozess.waitForReadyRead(100);
        ausgabe += prozess.readAllStandardOutput();
    }
    const qsizetype ende = ausgabe.indexOf('\n');
    return ende < 0 ? QByteArray() : ausgabe.left(ende).trimmed();
}
