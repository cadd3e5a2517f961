#include "zav/ZAVTeil.h"

#include "link/Anfragesteuerung.h"

void TZAVTeil::ZAVBefehlSenden(const QString& text, bool ohneWarten)
{
    ZAVKomponentenErstellen();
    if (ZAVSendenGesperrt)
        return;

    // The regulator reads 8-bit characters.
    const QByteArray zeile = text.toLatin1() + '\r';
    if (ohneWarten) {
        ZAVAnfragen->nachsenden(zeile);
        return;
    }

    const bool erwartet = ZAVAntwortErwartet;
    ZAVAntwortErwartet = false;
    if (erwartet)
        ZAVLetzterBefehl = text;
    else if (ZAVVerbindungsart == 1)
        // A request without reply ("on 0", "reset") over serial: polling stops.
        TimerZAVDatenabfrage.stop();
    ZAVAnfragen->senden(zeile, erwartet);
}

void TZAVTeil::DataPacketZAVStringPacket(const QByteArray& zeile)
{
    ZAVAntwortAuswerten(QString::fromLatin1(zeile));
}

void TZAVTeil::TimerZAVWartenNachAusschaltenTimer()
{
    TimerZAVWartenNachAusschalten.stop();
    ZAVSendenGesperrt = false;
    // Over serial the switch-off stopped polling; without this the page would freeze until the
    // next connect.
    if (ZAVVerbindungsart == 1 && !TimerZAVDatenabfrage.isActive())
        TimerZAVDatenabfrage.start();
}
