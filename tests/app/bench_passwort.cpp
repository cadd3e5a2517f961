// Cost of one stored level password with the program's iteration count: forming a hash (a
// password change or the first start) and checking an entry against it (every login prompt).
// The count is meant to take about 50-100 ms on the service PCs.

#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/Programmeinstellungen.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int Runden = 10;
    QElapsedTimer uhr;
    uhr.start();
    QString hash;
    for (int i = 0; i < Runden; ++i)
        hash = PasswortHashBilden(QStringLiteral("PILOTX"));
    const double bilden = uhr.nsecsElapsed() / 1e6 / Runden;
    uhr.restart();
    int treffer = 0;
    for (int i = 0; i < Runden; ++i)
        treffer += PasswortPruefen(hash, i % 2 ? QStringLiteral("PILOTX") : QStringLiteral("PILOTY"));
    const double pruefen = uhr.nsecsElapsed() / 1e6 / Runden;
    std::printf("PBKDF2-HMAC-SHA256, %d iterations: hash %.1f ms, check %.1f ms%s\n", PasswortIterationen(),
                bilden, pruefen, treffer == Runden / 2 ? "" : "  MISMATCH");
    return 0;
}
