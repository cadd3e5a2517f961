#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The stand-in flash tool (tests/sim/flash_standin_main.cpp): its path in the build, the modes of
// its two kinds of run and the arguments it recorded.
namespace FlashStandin {

inline QString Pfad()
{
    return qEnvironmentVariable("KTS_BINARY_DIR") + QStringLiteral("/tests/sim/flash_standin");
}

inline void Modi(const QString& porttest, const QString& flash)
{
    qputenv("KTS_FLASH_STANDIN_PORTTEST", porttest.toLocal8Bit());
    qputenv("KTS_FLASH_STANDIN_FLASH", flash.toLocal8Bit());
}

inline void ProtokollSetzen(const QString& datei)
{
    QFile::remove(datei);
    qputenv("KTS_FLASH_STANDIN_ARGV", datei.toLocal8Bit());
}

// One argument list per run, in the order of the runs.
inline QList<QStringList> Aufrufe(const QString& datei)
{
    QList<QStringList> aufrufe;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return aufrufe;
    while (!f.atEnd()) {
        const QByteArray zeile = f.readLine().trimmed();
        if (zeile.isEmpty())
            continue;
        QStringList a;
        for (const auto& w : QJsonDocument::fromJson(zeile).array())
            a.append(w.toString());
        aufrufe.append(a);
    }
    return aufrufe;
}

} // namespace FlashStandin
