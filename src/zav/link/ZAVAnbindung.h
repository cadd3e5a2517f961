#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

#include "link/Abfragezyklus.h"
#include "link/Anfragesteuerung.h"
#include "zav/link/ZAVZeilenpuffer.h"

class GemeinsamerPort;
class QTcpSocket;

// The regulator's link, without any window: its request engine and line reader on the shared
// serial port or on a TCP socket, and its poll (Abfragezyklus). It opens and closes the port or
// the socket, waits for the TCP connect, lets a disconnect wait for the open request (and for a
// time the regulator takes nothing), notices a port or socket that goes away under it, and reports
// replies, link loss, a port taken by the station and the end of a disconnect by signals; the
// log-in, the record and the pages are the main form's business.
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
    Abfragezyklus* abfrage() const { return m_abfrage; }
    // True while a disconnect waits for the open request and the log-out.
    bool trennungLaeuft() const { return m_trennungLaeuft; }
    // ... and still holds the shared serial port.
    bool trennungAmPort() const;

    // Opens the port of the number for the regulator and begins the link on it. On failure
    // nothing is linked and grund says why, as the user should read it.
    bool seriellVerbinden(int nummer, QString* grund);
    // Connects to the IPv4 address (no name lookup) without waiting: false with grund when the
    // address is no IPv4 address; otherwise the engine holds what is queued until the socket is
    // connected, and fertig reports the outcome (at most TcpVerbindungsTimeoutMs later) with the
    // socket's reason for a refused or unreachable regulator.
    bool tcpVerbinden(const QString& ipAdresse, QString* grund, std::function<void(bool, const QString&)> fertig);
    // A disconnect with a log-out: what is queued is dropped, abmelden runs once the open request
    // has ended and abmeldenAb has expired (what it queues still goes out), then the link ends.
    // No link loss is reported meanwhile; a link that ends otherwise (the port or the socket gone,
    // the port taken by the station, a new connect) ends the wait at once, without the log-out.
    void abmeldenUndTrennen(std::function<void()> abmelden, QDeadlineTimer abmeldenAb = {});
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
    // The send block after "on 0" is over (reported by the regulator).
    void sperreAbgelaufen();
    // A disconnect of abmeldenUndTrennen is over: the link has ended.
    void trennungBeendet();
    // End of every connect or disconnect of the main form: the pages that show the link refresh
    // (getrennt: it was a disconnect).
    void ZAVVerbindungGeaendert(bool getrennt);

private:
    GemeinsamerPort* m_port;
    QTcpSocket* m_socket;
    Anfragesteuerung* m_anfragen;
    ZAVZeilenpuffer m_zeilen;
    Abfragezyklus* m_abfrage;
    bool m_trennungLaeuft = false;
    quint32 m_verbindungsversuch = 0;
    QTimer m_frist;
};
