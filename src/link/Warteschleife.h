#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// The program's nested waits: a request waiting for its reply, a fixed pause, a connect. While one
// runs, the event loop runs below the code that waits, so a page built, freed or switched there, or
// a second command sent there, would pull the ground from under it. Whatever must not run inside a
// wait asks aktiv() and, if so, leaves itself for danach().
namespace Warteschleife {

// Held for the length of one nested wait; waits nest.
class Sperre
{
public:
    Sperre();
    ~Sperre();
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
};

bool aktiv();
int tiefe();

// Runs tun once no wait runs any more, from the event loop (never inside the code that waited,
// which goes on after its wait); in the order given. With no wait running it is still posted, so
// it never runs inside its caller. Dropped when kontext is gone by then.
void danach(QObject* kontext, std::function<void()> tun);

} // namespace Warteschleife
