#pragma once

#include <QByteArray>
#include <QList>

// Collects received bytes into request lines. The regulator ends requests with CR; a terminal or
// netcat sends LF or CR LF, so any of CR and LF ends a line and the empty line between CR and LF
// is dropped.
class ZavZeilenpuffer
{
public:
    QList<QByteArray> hinzufuegen(const QByteArray& daten);
    void leeren();
    const QByteArray& rest() const { return m_rest; }

    // A line longer than this is noise: it is dropped up to its terminator, so that a stream of
    // garbage cannot grow the buffer without bound.
    static constexpr int MaxZeilenlaenge = 4096;

private:
    QByteArray m_rest;
    bool m_ueberlauf = false;
};
