#include "link/GemeinsamerPort.h"

#include <QSerialPort>

#include "link/SeriellePorts.h"

GemeinsamerPort::GemeinsamerPort(QObject* parent)
    : QObject(parent)
    , m_port(new QSerialPort(this))
{
    // A device that went away (adapter unplugged, peer closed) reports its read error again on
    // every pass of the event loop; closing the port ends that. Its holder hears of it once the
    // port's own notification has returned.
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError fehler) {
        if (!m_port->isOpen() || (fehler != QSerialPort::ReadError && fehler != QSerialPort::ResourceError))
            return;
        m_port->close();
        const Halter wer = m_halter;
        m_halter = Halter::Keiner;
        if (wer == Halter::Keiner)
            return;
        const quint32 oeffnung = m_oeffnungen;
        QMetaObject::invokeMethod(
            this,
            [this, wer, oeffnung] {
                if (m_oeffnungen == oeffnung)
                    emit verloren(wer);
            },
            Qt::QueuedConnection);
    });
}

bool GemeinsamerPort::oeffnen(Halter wer, int nummer, qint32 baudrate, QString* grund)
{
    if (m_port->isOpen())
        m_port->close();
    ++m_oeffnungen;
    const Halter vorher = m_halter;
    m_halter = Halter::Keiner;
    // The family that reconnects handles its own old link.
    if (vorher != Halter::Keiner && vorher != wer)
        emit abgegeben(vorher);
    if (!SeriellePorts::Oeffnen(*m_port, nummer, baudrate, grund))
        return false;
    m_geraet = SeriellePorts::Geraet(nummer);
    m_halter = wer;
    return true;
}

QString GemeinsamerPort::geraet() const
{
    return m_port->isOpen() ? m_geraet : QString();
}

void GemeinsamerPort::schliessen(Halter wer)
{
    if (m_halter != wer)
        return;
    m_halter = Halter::Keiner;
    // Requests without a reply ("reset", "on 0") may still sit in the write buffer.
    if (m_port->isOpen()) {
        m_port->flush();
        m_port->close();
    }
}
