#include "app/Main.h"

#include <QCoreApplication>

void TMainForm::ZAVAufAntwortWarten(quint32 verbindung)
{
    // Ends with the reply, the give-up of the send time-out, or the end of the link the request
    // went out on. The time-out runs while the request is open, so the wait always has an end.
    while (ZAVWarteAufAntwort && ZAVVerbindungsart != 0 && ZAVVerbindungsNummer == verbindung) {
        if (!TimerZAVSendetimeout.isActive())
            TimerZAVSendetimeout.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void TMainForm::ZAVBefehlSenden(const QString& text, bool ohneWarten)
{
    ZAVKomponentenErstellen();
    if (ZAVSendenGesperrt)
        return;

    auto verwerfen = [this] {
        ZAVAntwortErwartet = false;
        ZAVWarteAufAntwort = false;
        ZAVWiederholungen = 0;
        TimerZAVSendetimeout.stop();
    };

    int art = ZAVVerbindungsart;
    if (art == 0) {
        verwerfen();
        return;
    }

    // One request on the wire at a time: a new one waits for the open one.
    if (!ohneWarten && ZAVWarteAufAntwort) {
        ZAVAufAntwortWarten(ZAVVerbindungsNummer);
        // The open request may have been given up and the link dropped meanwhile.
        art = ZAVVerbindungsart;
        if (art == 0) {
            verwerfen();
            return;
        }
    }

    if (ZAVUnbeantwortet++ >= 20) {
        ZAVVerbindungVerloren("LabelKeineVerbindung");
        return;
    }

    if (!ohneWarten) {
        if (ZAVAntwortErwartet) {
            ZAVAntwortErwartet = false;
            ZAVWarteAufAntwort = true;
            ZAVWiederholungen = 0;
            ZAVLetzterBefehl = text;
            if (!TimerZAVSendetimeout.isActive())
                TimerZAVSendetimeout.start();
        } else if (art == 1) {
            // A request without reply ("on 0", "reset"): nothing stays open, and polling stops.
            ZAVWarteAufAntwort = false;
            TimerZAVSendetimeout.stop();
            TimerZAVDatenabfrage.stop();
        }
    }

    // The regulator reads 8-bit characters.
    // A port or socket that went away takes the request like a line nobody listens on.
    const QByteArray zeile = text.toLatin1() + '\r';
    if (art == 1) {
        if (ComPort->isOpen())
            ComPort->write(zeile);
    } else if (ClientSocketZAV->state() == QAbstractSocket::ConnectedState) {
        ClientSocketZAV->write(zeile);
    }

    // A resend runs inside the time-out's own event and returns at once, so that the time-out can
    // expire again; the first sending of the request is the one that waits.
    if (!ohneWarten)
        ZAVAufAntwortWarten(ZAVVerbindungsNummer);
}

void TMainForm::ComPortZAVLesen()
{
    const QList<QByteArray> zeilen = DataPacketZAV.hinzufuegen(ComPort->readAll());
    for (const QByteArray& zeile : zeilen) {
        // A line handler may drop the link and hand the port over; the rest then belongs to nobody.
        if (!DataPacketZAVAktiv)
            break;
        DataPacketZAVStringPacket(zeile);
    }
}

void TMainForm::DataPacketZAVStringPacket(const QByteArray& zeile)
{
    ZAVAntwortAuswerten(QString::fromLatin1(zeile));
}

void TMainForm::ClientSocketZAVRead()
{
    const QList<QByteArray> zeilen = ClientSocketZAVPuffer.hinzufuegen(ClientSocketZAV->readAll());
    for (const QByteArray& zeile : zeilen)
        ZAVAntwortAuswerten(QString::fromLatin1(zeile));
}

void TMainForm::TimerZAVSendetimeoutTimer()
{
    if (ZAVVerbindungsart == 0)
        return;
    if (ZAVWiederholungen++ < 3) {
        ZAVBefehlSenden(ZAVLetzterBefehl, true);
        return;
    }
    TimerZAVSendetimeout.stop();
    ZAVWarteAufAntwort = false;
    ZAVAenderungenOffen = false;
    // A disconnect waiting for this request ends the link itself, without the home page.
    if (ZAVTrennungLaeuft)
        return;
    ZAVVerbindungVerloren("LabelKeineAntwort");
}

void TMainForm::TimerZAVWartenNachAusschaltenTimer()
{
    TimerZAVWartenNachAusschalten.stop();
    ZAVSendenGesperrt = false;
    // Over serial the switch-off stopped polling; without this the page would freeze until the
    // next connect.
    if (ZAVVerbindungsart == 1 && !TimerZAVDatenabfrage.isActive())
        TimerZAVDatenabfrage.start();
}
