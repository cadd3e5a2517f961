// Cost of one stored level password with the program's iteration count: forming a hash (a
// password change or the first start) and checking an entry against it (every login prompt).
// The count is meant to take about 50-100 ms on the service PCs. The last line is the worst a
// hand-edited count can do: one check at the highest count a stored hash may carry (a wrong
// level-1 entry is checked against two hashes).

#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/Programmeinstellungen.h"

namespace {

struct Messung
{
    double bilden = 0;
    double pruefen = 0;
    bool stimmt = false;
};

Messung Messen(int runden)
{
    QElapsedTimer uhr;
    uhr.start();
    QString hash;
    for (int i = 0; i < runden; ++i)
        hash = PasswortHashBilden(QStringLiteral("PILOTX"));
    Messung m;
    m.bilden = uhr.nsecsElapsed() / 1e6 / runden;
    uhr.restart();
    int treffer = 0;
    for (int i = 0; i < runden; ++i)
        treffer += PasswortPruefen(hash, i % 2 ? QStringLiteral("PILOTX") : QStringLiteral("PILOTY"));
    m.pruefen = uhr.nsecsElapsed() / 1e6 / runden;
    m.stimmt = treffer == runden / 2;
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Messung normal = Messen(10);
    std::printf("PBKDF2-HMAC-SHA256, %d iterations: hash %.1f ms, check %.1f ms%s\n", PasswortIterationen(),
                normal.bilden, normal.pruefen, normal.stimmt ? "" : "  MISMATCH");
    PasswortIterationenSetzen(PasswortHoechsteIterationen());
    const Messung hoechst = Messen(4);
    std::printf("highest stored count, %d iterations: check %.1f ms, wrong level-1 entry (two checks) %.1f ms%s\n",
                PasswortIterationen(), hoechst.pruefen, 2 * hoechst.pruefen, hoechst.stimmt ? "" : "  MISMATCH");
    return 0;
}
