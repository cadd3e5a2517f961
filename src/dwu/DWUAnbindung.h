#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include "dwu/DWUProtokoll.h"
#include "link/Abfragezyklus.h"
#include "link/Anfragesteuerung.h"

class GemeinsamerPort;

// The cleaning station's link, without any window: its request engine and receive assembler on the
// shared serial port, and its poll. It opens and closes the port for the station, ends its link
// when the regulator takes the port or the device goes away, and reports replies and link loss by
// signals; what a reply means and what a page asks for is the main form's business.
class DWUAnbindung : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 Baudrate = 38400;

    explicit DWUAnbindung(GemeinsamerPort* port, QObject* parent = nullptr);

    Anfragesteuerung* anfragen() const { return m_anfragen; }
    Abfragezyklus* abfrage() const { return m_abfrage; }
    DWUEmpfaenger& empfang() { return m_empfang; }
    bool verbunden() const { return m_verbunden; }

    // Ends what an old link left open, then opens the port of the number for the station and
    // starts polling. On failure nothing is linked and grund says why, as the user should read it.
    bool verbinden(int nummer, QString* grund);
    // Stops polling, closes the port if the station holds it and ends the link; a wait for an
    // open request ends with it.
    void trennen();
    // Whether a request of this link has been answered: until then a frame that answers nothing
    // of this link is from before it (sent while the port was closed, owed to the old link).
    bool geantwortet() const { return m_geantwortet; }
    void antwortGekommen() { m_geantwortet = true; }
    // Received bytes through the receive assembler; the good frames come out.
    QList<QByteArray> rahmenEmpfangen(const QByteArray& daten);

signals:
    // One reply frame with a correct checksum.
    void antwort(const QByteArray& rahmen);
    // The link is lost; Getrennt: the device went away and the link has already ended.
    void verbindungVerloren(Anfragesteuerung::Verlust grund);
    // The regulator's connect took the port: the link has ended quietly.
    void portAbgegeben();

private:
    void linkBeenden();

    GemeinsamerPort* m_port;
    Anfragesteuerung* m_anfragen;
    DWUEmpfaenger m_empfang;
    Abfragezyklus* m_abfrage;
    bool m_verbunden = false;
    bool m_geantwortet = false;
};
