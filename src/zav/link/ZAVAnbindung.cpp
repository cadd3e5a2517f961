#include "zav/link/ZAVAnbindung.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSerialPort>
#include <QTcpSocket>

#include <memory>

#include "link/GemeinsamerPort.h"

int ZAVAnbindung::TcpVerbindungsTimeoutMs = 5000;

namespace {

quint16 ZAVTcpPort()
{
    bool ok = false;
    const uint port = qEnvironmentVariable("KTS_ZAV_TCP_PORT").toUInt(&ok);
    return ok && port >= 1 && port <= 65535 ? quint16(port) : ZAVAnbindung::TcpPortStandard;
}

} // namespace

ZAVAnbindung::ZAVAnbindung(GemeinsamerPort* port, QObject* parent)
    : QObject(parent)
    , m_port(port)
    , m_socket(new QTcpSocket(this))
    , m_anfragen(new Anfragesteuerung(this))
    , m_abfrage(new Abfragezyklus(m_anfragen, this))
{
    connect(m_port, &GemeinsamerPort::abgegeben, this, [this](GemeinsamerPort::Halter vorher) {
        if (vorher != GemeinsamerPort::Halter::Regler)
            return;
        // A disconnect still under way on the port: the port no longer reaches the regulator, and
        // its log-out must not reach the station.
        if (m_trennungLaeuft && m_anfragen->geraet() == m_port->port())
            m_anfragen->verbindungEndet();
        emit portAbgegeben();
    });

    // The regulator gone from under its link (adapter unplugged, socket closed by the regulator or
    // the network) ends the link at once; its requests would only run into their time-outs.
    connect(m_port, &GemeinsamerPort::verloren, this, [this](GemeinsamerPort::Halter wer) {
        if (wer == GemeinsamerPort::Halter::Regler && m_anfragen->geraet() == m_port->port())
            m_anfragen->geraetVerloren();
    });
    const auto socketWeg = [this] {
        if (m_anfragen->geraet() != m_socket)
            return;
        // Reported from the event loop (the socket is still inside its own notification), and
        // only to the link it was seen on: the disconnect of trennen() or a new connect of the
        // same socket ends that link first.
        const quint32 verbindung = m_anfragen->verbindungsNummer();
        QMetaObject::invokeMethod(
            this,
            [this, verbindung] {
                if (m_anfragen->verbindungsNummer() == verbindung && m_anfragen->geraet() == m_socket)
                    m_anfragen->geraetVerloren();
            },
            Qt::QueuedConnection);
    };
    connect(m_socket, &QTcpSocket::disconnected, this, socketWeg);
    connect(m_socket, &QTcpSocket::errorOccurred, this, socketWeg);

    m_anfragen->setRahmung([this](const QByteArray& daten) { return m_zeilen.hinzufuegen(daten); },
                           [this] { m_zeilen.leeren(); });
    connect(m_anfragen, &Anfragesteuerung::antwort, this, &ZAVAnbindung::antwort);
    connect(m_anfragen, &Anfragesteuerung::verbindungVerloren, this, [this](Anfragesteuerung::Verlust grund) {
        if (grund == Anfragesteuerung::Verlust::KeineVerbindung) {
            emit verbindungVerloren(grund);
            return;
        }
        if (grund == Anfragesteuerung::Verlust::KeineAntwort)
            emit anfrageAufgegeben();
        // A disconnect waiting for the open request ends the link itself, without the home page.
        if (!m_trennungLaeuft)
            emit verbindungVerloren(grund);
    });

    m_abfrage->setIntervall(200);
}

bool ZAVAnbindung::seriellVerbinden(int nummer, QString* grund)
{
    // An earlier link's socket is not left open beside the new link.
    m_frist.stop();
    ++m_verbindungsversuch;
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    if (!m_port->oeffnen(GemeinsamerPort::Halter::Regler, nummer, Baudrate, grund))
        return false;
    m_anfragen->verbindungBeginnt(m_port->port());
    return true;
}

bool ZAVAnbindung::tcpVerbinden(const QString& ipAdresse, QString* grund, std::function<void(bool, const QString&)> fertig)
{
    m_frist.stop();
    ++m_verbindungsversuch;
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    // Nor an earlier link's serial port (the station's stays its own).
    m_port->schliessen(GemeinsamerPort::Halter::Regler);

    // An address only, no name lookup.
    QHostAddress adresse;
    if (!adresse.setAddress(ipAdresse) || adresse.protocol() != QAbstractSocket::IPv4Protocol) {
        *grund = QCoreApplication::translate("ZAVVerbindung", "%1 ist keine IPv4-Adresse").arg(ipAdresse);
        return false;
    }

    // The link counts only once the socket is connected: a refused or unreachable regulator is
    // reported with the socket's reason, not two seconds later as a silent one.
    m_anfragen->verbindungKommt();
    const quint32 versuch = m_verbindungsversuch;
    auto ende = std::make_shared<std::function<void(bool, const QString&)>>(std::move(fertig));
    auto abschluss = [this, versuch, ende, ipAdresse](bool abgelaufen) {
        if (versuch != m_verbindungsversuch)
            return;
        ++m_verbindungsversuch; // later signals of this attempt are stale
        m_frist.stop();
        if (m_socket->state() == QAbstractSocket::ConnectedState) {
            m_anfragen->verbindungBeginnt(m_socket);
            (*ende)(true, QString());
            return;
        }
        const QString grund = abgelaufen
                                  ? QCoreApplication::translate("ZAVVerbindung", "Zeitüberschreitung beim Verbinden mit %1").arg(ipAdresse)
                                  : m_socket->errorString();
        m_socket->abort();
        m_anfragen->verbindungEndet();
        (*ende)(false, grund);
    };
    auto verbindungen = std::make_shared<QList<QMetaObject::Connection>>();
    auto einmal = [verbindungen, abschluss](bool abgelaufen) {
        for (const QMetaObject::Connection& c : *verbindungen)
            QObject::disconnect(c);
        abschluss(abgelaufen);
    };
    // Queued: the outcome never reaches the caller before it has queued the link's first requests.
    verbindungen->append(connect(m_socket, &QTcpSocket::connected, this, [einmal] { einmal(false); }, Qt::QueuedConnection));
    verbindungen->append(connect(m_socket, &QTcpSocket::errorOccurred, this, [einmal] { einmal(false); }, Qt::QueuedConnection));
    verbindungen->append(connect(&m_frist, &QTimer::timeout, this, [einmal] { einmal(true); }, Qt::QueuedConnection));
    m_frist.setSingleShot(true);
    m_frist.start(TcpVerbindungsTimeoutMs);
    m_socket->connectToHost(adresse, ZAVTcpPort());
    // Settled at once (connected or failed before any event): reported from the event loop, like
    // every other outcome.
    if (m_socket->state() == QAbstractSocket::ConnectedState || m_socket->state() == QAbstractSocket::UnconnectedState)
        QMetaObject::invokeMethod(this, [einmal] { einmal(false); }, Qt::QueuedConnection);
    return true;
}

void ZAVAnbindung::abmeldenUndTrennen(std::function<void()> abmelden, QDeadlineTimer abmeldenAb)
{
    m_trennungLaeuft = true;
    const quint32 verbindung = m_anfragen->verbindungsNummer();
    auto ende = [this] {
        m_trennungLaeuft = false;
        emit trennungBeendet();
    };
    m_anfragen->abschliessen([this, verbindung, ende, abmeldenAb, abmelden = std::move(abmelden)] {
        if (m_anfragen->verbindungsNummer() != verbindung) {
            ende();
            return;
        }
        // The regulator takes nothing before then: the log-out waits in the queue, and a link
        // that ends meanwhile ends the wait.
        const qint64 warten = abmeldenAb.remainingTime();
        if (warten > 0)
            m_anfragen->pause(int(warten));
        abmelden();
        m_anfragen->schritt([this, verbindung, ende] {
            // A new link meanwhile is not this disconnect's.
            if (m_anfragen->verbindungsNummer() == verbindung)
                trennen();
            ende();
        });
    });
}

bool ZAVAnbindung::trennungAmPort() const
{
    return m_trennungLaeuft && m_anfragen->geraet() && m_anfragen->geraet() == m_port->port();
}

void ZAVAnbindung::trennen()
{
    // A connect still under way is given up.
    m_frist.stop();
    ++m_verbindungsversuch;
    // Requests without a reply ("reset", "on 0") may still sit in the write buffer: they go out
    // before the link does.
    m_port->schliessen(GemeinsamerPort::Halter::Regler);
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        m_socket->flush();
        m_socket->abort();
    }
    // Ends the wait for an open request and clears the line reader.
    m_anfragen->verbindungEndet();
}
