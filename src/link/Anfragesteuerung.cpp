#include "link/Anfragesteuerung.h"

#include "link/Warteschleife.h"

#include <QCoreApplication>
#include <QIODevice>

Anfragesteuerung::Anfragesteuerung(QObject* parent)
    : QObject(parent)
{
    // Precise: a coarse timer may end the 500 ms up to 5 % early.
    m_zeitlimit.setTimerType(Qt::PreciseTimer);
    m_zeitlimit.setInterval(500);
    connect(&m_zeitlimit, &QTimer::timeout, this, [this] { zeitlimitAbgelaufen(); });
}

Anfragesteuerung::~Anfragesteuerung()
{
    // Waits of an engine going away must end; nothing else may run on it.
    m_zeitlimit.stop();
    disconnect(m_leseVerbindung);
}

void Anfragesteuerung::setRahmung(std::function<QList<QByteArray>(const QByteArray&)> hinzufuegen,
                                  std::function<void()> leeren)
{
    m_hinzufuegen = std::move(hinzufuegen);
    m_leeren = std::move(leeren);
}

void Anfragesteuerung::verbindungBeginnt(QIODevice* geraet)
{
    verbindungEndet();
    m_geraet = geraet;
    if (geraet)
        m_leseVerbindung = connect(geraet, &QIODevice::readyRead, this, [this] { lesen(); });
    *m_f.unbeantwortet = 0;
}

void Anfragesteuerung::verbindungEndet()
{
    disconnect(m_leseVerbindung);
    m_geraet = nullptr;
    m_zeitlimit.stop();
    // Nothing can answer an open request any more; a wait for it ends with the link.
    *m_f.offen = false;
    if (m_leeren)
        m_leeren();
    ++*m_f.verbindungsNummer;
}

void Anfragesteuerung::verwerfen()
{
    *m_f.offen = false;
    *m_f.wiederholungen = 0;
    m_zeitlimit.stop();
}

void Anfragesteuerung::geraetVerloren()
{
    if (!verbunden())
        return;
    // Ended before the report, so that nothing the report's handlers send reaches the dead device.
    verbindungEndet();
    emit verbindungVerloren(Verlust::Getrennt);
}

void Anfragesteuerung::beantwortet()
{
    *m_f.unbeantwortet = 0;
    m_zeitlimit.stop();
    *m_f.offen = false;
    ++m_antworten;
}

bool Anfragesteuerung::grenzeErreicht()
{
    if ((*m_f.unbeantwortet)++ < m_grenze)
        return false;
    emit verbindungVerloren(Verlust::KeineVerbindung);
    return true;
}

void Anfragesteuerung::wartenAuf(quint32 verbindung)
{
    // The time-out runs while the request is open, so the wait always has an end.
    const Warteschleife::Sperre sperre;
    while (*m_f.offen && verbunden() && *m_f.verbindungsNummer == verbindung) {
        if (!m_zeitlimit.isActive())
            m_zeitlimit.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void Anfragesteuerung::warten()
{
    wartenAuf(*m_f.verbindungsNummer);
}

Anfragesteuerung::Ergebnis Anfragesteuerung::senden(const QByteArray& daten, bool antwortErwartet)
{
    if (m_sperre && m_sperre())
        return Ergebnis::Verworfen;
    if (!verbunden()) {
        verwerfen();
        return Ergebnis::Verworfen;
    }

    const quint32 verbindung = *m_f.verbindungsNummer;
    if (*m_f.offen) {
        wartenAuf(verbindung);
        // The open request may have been given up and its link dropped meanwhile; a request is
        // never carried over to another link.
        if (!verbunden()) {
            verwerfen();
            return Ergebnis::Verworfen;
        }
        if (*m_f.verbindungsNummer != verbindung)
            return Ergebnis::Abgebrochen;
    }

    if (grenzeErreicht())
        return Ergebnis::Grenze;

    if (antwortErwartet) {
        *m_f.offen = true;
        *m_f.wiederholungen = 0;
        m_letzteAnfrage = daten;
        if (!m_zeitlimit.isActive())
            m_zeitlimit.start();
    } else {
        *m_f.offen = false;
        m_zeitlimit.stop();
    }
    // The reply may come while the write is still running (a device that answers at once).
    const quint64 antwortenVorher = m_antworten;
    const quint64 aufgabenVorher = m_aufgaben;
    schreiben(daten);
    if (!antwortErwartet)
        return Ergebnis::OhneAntwort;

    // A resend runs inside the time-out's own event and returns at once, so that the time-out
    // can expire again; the first sending is the one that waits.
    wartenAuf(verbindung);
    if (m_antworten != antwortenVorher && verbunden() && *m_f.verbindungsNummer == verbindung)
        return Ergebnis::Beantwortet;
    if (m_aufgaben != aufgabenVorher)
        return Ergebnis::Aufgegeben;
    return Ergebnis::Abgebrochen;
}

void Anfragesteuerung::nachsenden(const QByteArray& daten)
{
    if (m_sperre && m_sperre())
        return;
    if (!verbunden()) {
        verwerfen();
        return;
    }
    if (grenzeErreicht())
        return;
    schreiben(daten);
}

void Anfragesteuerung::schreiben(const QByteArray& daten)
{
    if (m_leerenVorAnfrage && m_leeren)
        m_leeren();
    // A device that closed before anyone reported it gone takes the request like a line nobody
    // listens on; the time-out then ends the link as for a silent device.
    if (m_geraet && m_geraet->isOpen() && m_geraet->isWritable())
        m_geraet->write(daten);
}

void Anfragesteuerung::zeitlimitAbgelaufen()
{
    if (!verbunden())
        return;
    if (!*m_f.offen) {
        // Nothing open: there is no request to send again.
        m_zeitlimit.stop();
        return;
    }
    if ((*m_f.wiederholungen)++ < m_maxWiederholungen) {
        nachsenden(m_letzteAnfrage);
        return;
    }
    m_zeitlimit.stop();
    *m_f.offen = false;
    ++m_aufgaben;
    emit verbindungVerloren(Verlust::KeineAntwort);
}

void Anfragesteuerung::lesen()
{
    QIODevice* geraet = m_geraet;
    if (!geraet)
        return;
    const quint32 verbindung = *m_f.verbindungsNummer;
    const QByteArray daten = geraet->readAll();
    const QList<QByteArray> einheiten = m_hinzufuegen ? m_hinzufuegen(daten) : QList<QByteArray>{daten};
    for (const QByteArray& einheit : einheiten) {
        // A reply handler may end the link (and hand the port over); the rest belongs to nobody.
        if (*m_f.verbindungsNummer != verbindung)
            return;
        emit antwort(einheit);
    }
}
