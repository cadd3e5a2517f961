/*
 * Turns received bytes into complete request lines, keeping an unterminated tail in m_rest between
 * calls; leeren drops that tail and clears the overflow state.
 */
#include "zav/ZavZeilenpuffer.h"

QList<QByteArray> ZavZeilenpuffer::hinzufuegen(const QByteArray& daten)
{
    QList<QByteArray> zeilen;
    for (char c : daten) {
        if (c == '\r' || c == '\n') {
            if (!m_rest.isEmpty() && !m_ueberlauf)
                zeilen.append(m_rest);
            m_rest.clear();
            m_ueberlauf = false;
        } else if (m_ueberlauf) {
            continue;
        } else if (m_rest.size() < MaxZeilenlaenge) {
            m_rest.append(c);
        } else {
            // With 4096 bytes already held, the next byte discards the partial line, and further
            // bytes are skipped until CR or LF.
            m_rest.clear();
            m_ueberlauf = true;
        }
    }
    return zeilen;
}

void ZavZeilenpuffer::leeren()
{
    m_rest.clear();
    m_ueberlauf = false;
}
