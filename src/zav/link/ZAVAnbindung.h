#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include "link/Anfragesteuerung.h"
#include "zav/link/ZAVZeilenpuffer.h"

class GemeinsamerPort;
class QTcpSocket;

// The regulator's link, without any window: its request engine and line reader on the shared
// serial port or on a TCP socket, the poll timer and the send block after "on 0". It opens and
// closes the port or the socket, waits for the TCP connect, lets a disconnect wait for the open
// request, notices a port or socket that goes away under it, and reports replies, link loss, a
// port taken by the station, poll ticks and the end of the send block by signals; the log-in, the record and the pages are the main form's business.
class ZAVAnbindung : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 Baudrate = 115200;
    static constexpr quint16 TcpPortStandard = 2222; // KTS_ZAV_TCP_PORT overrides it
    static int TcpVerbindungsTimeoutMs;              // bound of the TCP connect

    explicit ZAVAnbindung(GemeinsamerPort* port, QObject* parent = nullptr);

    Anfragesteuerung* anfragen() const { return m_anfragen; }
    QTcpSocket* socket() const { return m_socket; }
    QTimer& abfrageTimer() { return m_abfrage; }
    QTimer& sperrTimer() { return m_sperre; }
    // True while a disconnect waits for the open request.
    bool trennungLaeuft() const { return m_trennungLaeuft; }

    // Opens the port of the number for the regulator and begins the link on it. On failure
    // nothing is linked and grund says why, as the user should read it.
    bool seriellVerbinden(int nummer, QString* grund);
    // Connects to the IPv4 address (no name lookup), waiting at most TcpVerbindungsTimeoutMs, and
    // begins the link on the socket. A refused or unreachable regulator is reported with the
    // socket's reason.
    bool tcpVerbinden(const QString& ipAdresse, QString* grund);
    // The open request goes on under its send time-out as it runs (a restart would move its
    // resends), so this wait ends with its reply or with its give-up; a give-up meanwhile is no
    // link loss (the disconnect ends the link itself).
    void offeneAnfrageAbwarten();
    // Closes the port if the regulator holds it (the station may be using it) and the socket,
    // sending what is still in their write buffers first, and ends the link.
    void trennen();

signals:
    // One line without its line end.
    void antwort(const QByteArray& zeile);
    // The open request was given up (before a link loss, if one follows).
    void anfrageAufgegeben();
    // The link is lost; Getrennt: the port or the socket went away under it, and the link has
    // already ended. Not reported while a disconnect waits for the open request.
    void verbindungVerloren(Anfragesteuerung::Verlust grund);
    // The station's connect took the port from the regulator.
    void portAbgegeben();
    void abfrageFaellig();
    void sperreAbgelaufen();
    // End of every connect or disconnect of the main form: the pages that show the link refresh
    // (getrennt: it was a disconnect).
    void ZAVVerbindungGeaendert(bool getrennt);

private:
    GemeinsamerPort* m_port;
    QTcpSocket* m_socket;
    Anfragesteuerung* m_anfragen;
    ZAVZeilenpuffer m_zeilen;
    QTimer m_abfrage;
    QTimer m_sperre;
    bool m_trennungLaeuft = false;
};
