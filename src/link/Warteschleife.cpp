#include "link/Warteschleife.h"

#include <QCoreApplication>
#include <QList>

namespace {

struct Auftrag
{
    QPointer<QObject> kontext;
    std::function<void()> tun;
};

int g_tiefe = 0;
QList<Auftrag> g_auftraege;
bool g_gepostet = false;

void abarbeiten();

void posten()
{
    if (g_gepostet || g_auftraege.isEmpty() || !QCoreApplication::instance())
        return;
    g_gepostet = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &abarbeiten, Qt::QueuedConnection);
}

void abarbeiten()
{
    g_gepostet = false;
    // A wait began since this was posted: its end posts again.
    if (g_tiefe > 0)
        return;
    // One at a time: a job may begin a wait of its own, and the rest must wait for its end.
    while (!g_auftraege.isEmpty() && g_tiefe == 0) {
        const Auftrag a = g_auftraege.takeFirst();
        if (a.kontext)
            a.tun();
    }
    if (g_tiefe == 0)
        posten();
}

} // namespace

namespace Warteschleife {

Sperre::Sperre()
{
    ++g_tiefe;
}

Sperre::~Sperre()
{
    if (--g_tiefe == 0)
        posten();
}

bool aktiv()
{
    return g_tiefe > 0;
}

int tiefe()
{
    return g_tiefe;
}

void danach(QObject* kontext, std::function<void()> tun)
{
    g_auftraege.append(Auftrag{kontext, std::move(tun)});
    if (g_tiefe == 0)
        posten();
}

} // namespace Warteschleife
