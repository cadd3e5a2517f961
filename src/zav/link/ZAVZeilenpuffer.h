#pragma once

#include <QByteArray>
#include <QList>

// Line framing of the regulator's replies for both links. Bytes arrive in pieces of any size (a
// serial read or a TCP segment is not a line); a line ends at LF, CR or CR LF, and only non-empty
// lines are handed on. The buffer is bounded: a line longer than the cap is dropped whole, up to
// its line end, so a peer that never sends a line end cannot make the buffer grow.
class ZAVZeilenpuffer
{
public:
    // Longest line kept. The regulator's longest reply (a gas name) is far shorter.
    static constexpr int StandardMaxZeilenlaenge = 512;

    explicit ZAVZeilenpuffer(int maxZeilenlaenge = StandardMaxZeilenlaenge);

    // Appends received bytes and returns the lines they complete, without their line ends.
    QList<QByteArray> hinzufuegen(const QByteArray& daten);

    // Forgets a partial line (at connect and disconnect).
    void leeren();

    int maxZeilenlaenge() const { return m_max; }
    // Bytes of the line not yet ended.
    int offeneBytes() const { return int(m_zeile.size()); }
    // Over-long lines dropped since construction.
    int verworfeneZeilen() const { return m_verworfen; }

private:
    QByteArray m_zeile;
    int m_max;
    bool m_ueberlang = false; // dropping the rest of an over-long line
    int m_verworfen = 0;
};
