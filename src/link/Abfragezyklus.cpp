#include "link/Abfragezyklus.h"

#include "link/Anfragesteuerung.h"

Abfragezyklus::Abfragezyklus(Anfragesteuerung* anfragen, QObject* parent)
    : QObject(parent)
    , m_anfragen(anfragen)
{
    // Precise: a coarse timer starts a pass up to 5 % of its interval early.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(300);
    connect(&m_timer, &QTimer::timeout, this, &Abfragezyklus::faellig);
}

bool Abfragezyklus::gebunden() const
{
    return m_aktiv && m_anfragen->verbindungsNummer() == m_verbindung;
}

bool Abfragezyklus::laeuft() const
{
    return gebunden() && (m_timer.isActive() || m_durchgangLaeuft);
}

void Abfragezyklus::starten()
{
    ++m_lauf;
    m_aktiv = true;
    m_verbindung = m_anfragen->verbindungsNummer();
    m_durchgangLaeuft = false;
    m_timer.start();
}

void Abfragezyklus::stoppen()
{
    ++m_lauf;
    m_aktiv = false;
    m_durchgangLaeuft = false;
    m_timer.stop();
}

void Abfragezyklus::seiteWechselt(int seite)
{
    if (seite != m_seite && m_anfragen->durchgangLaeuft())
        m_anfragen->durchgangAbbrechen();
}

Abfragezyklus::Pause::Pause(Pause&& o) noexcept
    : m_zyklus(o.m_zyklus)
    , m_id(o.m_id)
{
    o.m_zyklus.clear();
    o.m_id = 0;
}

Abfragezyklus::Pause& Abfragezyklus::Pause::operator=(Pause&& o) noexcept
{
    if (this != &o) {
        freigeben();
        m_zyklus = o.m_zyklus;
        m_id = o.m_id;
        o.m_zyklus.clear();
        o.m_id = 0;
    }
    return *this;
}

void Abfragezyklus::Pause::freigeben()
{
    if (m_zyklus && m_id != 0)
        m_zyklus->freigeben(m_id);
    m_zyklus.clear();
    m_id = 0;
}

bool Abfragezyklus::Pause::haelt() const
{
    return m_zyklus && m_id != 0 && m_zyklus->m_pausen.contains(m_id);
}

Abfragezyklus::Pause Abfragezyklus::pausieren()
{
    Pause p;
    p.m_zyklus = this;
    p.m_id = ++m_naechstePause;
    m_pausen.insert(p.m_id);
    return p;
}

void Abfragezyklus::freigeben(quint64 id)
{
    m_pausen.remove(id);
}

bool Abfragezyklus::pausiert() const
{
    return !m_pausen.isEmpty();
}

void Abfragezyklus::nachDurchgang(std::function<void()> tun)
{
    const quint64 lauf = m_lauf;
    m_anfragen->schritt([this, lauf, tun = std::move(tun)] {
        if (lauf == m_lauf && gebunden() && !m_anfragen->durchgangAbgebrochen())
            tun();
    }, this);
}

void Abfragezyklus::faellig()
{
    m_timer.stop();
    if (!gebunden())
        return;
    // A tapped request is still on its way, or a procedure has the device to itself: the pass
    // comes one interval later.
    if (m_durchgangLaeuft || !m_anfragen->ruhig() || pausiert() || (m_frei && !m_frei())) {
        m_timer.start();
        return;
    }

    const quint64 lauf = m_lauf;
    m_durchgangLaeuft = true;
    {
        const Anfragesteuerung::Durchgang durchgang(m_anfragen);
        m_seite = m_seitenquelle ? m_seitenquelle() : -1;
        emit durchgangBegonnen(m_seite);
        if (m_tabelle)
            m_tabelle(m_seite);
        // The next pass one interval after the end of this one (after the request on the wire
        // when a page change dropped it), while its link lasts.
        m_anfragen->schritt([this, lauf] {
            if (lauf != m_lauf)
                return;
            m_durchgangLaeuft = false;
            if (gebunden())
                m_timer.start();
        }, this);
    }
}
