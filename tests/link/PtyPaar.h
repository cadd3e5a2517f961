#pragma once

#include <QString>

#include <pty.h>
#include <unistd.h>

// A pseudo-terminal pair that lives as long as the object; `pfad` is the slave's device, empty when
// none could be opened.
struct Pty
{
    int master = -1;
    int slave = -1;
    QString pfad;

    Pty()
    {
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) == 0)
            pfad = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        if (master >= 0)
            ::close(master);
        if (slave >= 0)
            ::close(slave);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
};
