#include "zav/link/ZAVZeilenpuffer.h"

ZAVZeilenpuffer::ZAVZeilenpuffer(int maxZeilenlaenge)
    : m_max(maxZeilenlaenge > 0 ? maxZeilenlaenge : StandardMaxZeilenlaenge)
{
    m_zeile.reserve(m_max);
}

QList<QByteArray> ZAVZeilenpuffer::hinzufuegen(const QByteArray& daten)
{
    QList<QByteArray> zeilen;
    for (const char c : daten) {
        if (c == '\r' || c == '\n') {
            // CR LF gives an empty line after the CR; empty lines carry nothing and are not passed on.
            if (!m_ueberlang && !m_zeile.isEmpty())
                zeilen.append(m_zeile);
            m_zeile.clear();
            m_ueberlang = false;
            continue;
        }
        if (m_ueberlang)
            continue;
        if (m_zeile.size() >= m_max) {
            m_zeile.clear();
            m_ueberlang = true;
            ++m_verworfen;
            continue;
        }
        m_zeile.append(c);
    }
    return zeilen;
}

void ZAVZeilenpuffer::leeren()
{
    m_zeile.clear();
    m_ueberlang = false;
}
