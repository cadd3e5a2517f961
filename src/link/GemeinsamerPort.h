#pragma once

#include <QObject>
#include <QString>

class QSerialPort;

// The one serial port of the program. The regulator and the cleaning station both use it, one at a
// time: whoever opens it holds it, and the family that held it before learns that it lost it
// (abgegeben) and ends its link quietly. A device that goes away under its holder (adapter
// unplugged) is closed, and the holder learns that as well (verloren).
class GemeinsamerPort : public QObject
{
    Q_OBJECT

public:
    enum class Halter { Keiner, Regler, Station };
    Q_ENUM(Halter)

    explicit GemeinsamerPort(QObject* parent = nullptr);

    QSerialPort* port() const { return m_port; }
    Halter halter() const { return m_halter; }
    bool haelt(Halter wer) const { return m_halter == wer; }
    // The device node the program has open now (a link, or one that is ending and still waits
    // for its last reply); empty when the port is closed.
    QString geraet() const;

    // Opens the port of a number (SeriellePorts) for wer, taking it from any other holder. On
    // failure nobody holds the port and grund says why, as the user should read it.
    bool oeffnen(Halter wer, int nummer, qint32 baudrate, QString* grund);
    // Closes the port if wer holds it, sending what is still in the write buffer first.
    void schliessen(Halter wer);

signals:
    // The port was taken from vorher (by another family's connect or a failed open).
    void abgegeben(GemeinsamerPort::Halter vorher);
    // The device went away under wer, who held it; the port is closed and held by nobody. Comes
    // from the event loop, never from inside a call of the holder.
    void verloren(GemeinsamerPort::Halter wer);

private:
    QSerialPort* m_port = nullptr;
    Halter m_halter = Halter::Keiner;
    QString m_geraet; // the node of the last successful open
    quint32 m_oeffnungen = 0; // a report of a loss is stale once the port was opened again
};
