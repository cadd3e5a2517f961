#include "dwu/DWUAnbindung.h"

#include <QSerialPort>

#include "link/GemeinsamerPort.h"

DWUAnbindung::DWUAnbindung(GemeinsamerPort* port, QObject* parent)
    : QObject(parent)
    , m_port(port)
    , m_anfragen(new Anfragesteuerung(this))
    , m_abfrage(new Abfragezyklus(m_anfragen, this))
{
    connect(m_port, &GemeinsamerPort::abgegeben, this, [this](GemeinsamerPort::Halter vorher) {
        if (vorher == GemeinsamerPort::Halter::Station && m_verbunden) {
            // The regulator's connect took the port; its status text stays.
            linkBeenden();
            emit portAbgegeben();
        }
    });

    // The station unplugged: the link ends at once and is reported lost, rather than its requests
    // running into their time-outs on a closed port.
    connect(m_port, &GemeinsamerPort::verloren, this, [this](GemeinsamerPort::Halter wer) {
        if (wer != GemeinsamerPort::Halter::Station || !m_verbunden)
            return;
        m_abfrage->stoppen();
        m_verbunden = false;
        m_anfragen->geraetVerloren();
    });

    m_anfragen->setRahmung([this](const QByteArray& daten) { return rahmenEmpfangen(daten); },
                           [this] { m_empfang.Zuruecksetzen(); });
    // A stale half frame from before the request would swallow the start of its reply.
    m_anfragen->setLeerenVorJederAnfrage(true);
    // Unlinked and linked again in a moment, the station still answers what it got before.
    m_anfragen->setSchuldUeberdauertVerbindung(true);
    connect(m_anfragen, &Anfragesteuerung::antwort, this, &DWUAnbindung::antwort);
    connect(m_anfragen, &Anfragesteuerung::verbindungVerloren, this, &DWUAnbindung::verbindungVerloren);

    // Until a station page sets its own.
    m_abfrage->setIntervall(200);
}

bool DWUAnbindung::verbinden(int nummer, QString* grund)
{
    // A reconnect ends what the old link left open.
    m_anfragen->verbindungEndet();
    m_geantwortet = false;
    if (!m_port->oeffnen(GemeinsamerPort::Halter::Station, nummer, Baudrate, grund)) {
        m_verbunden = false;
        return false;
    }
    // What the station sent while the port was closed answers nothing of this link.
    m_port->port()->clear(QSerialPort::Input);
    m_empfang.Zuruecksetzen();
    m_anfragen->verbindungBeginnt(m_port->port());
    m_verbunden = true;
    m_abfrage->starten();
    return true;
}

void DWUAnbindung::trennen()
{
    // Only the station's own port is closed: a regulator holding it is not cut off.
    m_port->schliessen(GemeinsamerPort::Halter::Station);
    linkBeenden();
}

void DWUAnbindung::linkBeenden()
{
    m_abfrage->stoppen();
    m_verbunden = false;
    m_geantwortet = false;
    // Nothing can answer an open request any more: its wait ends with the link.
    m_anfragen->verbindungEndet();
}

QList<QByteArray> DWUAnbindung::rahmenEmpfangen(const QByteArray& daten)
{
    QList<QByteArray> fertig;
    for (char c : daten)
        m_empfang.ByteEmpfangen(quint8(c), &fertig);
    return fertig;
}
