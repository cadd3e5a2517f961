#include "zav/ZAVTeil.h"

#include "link/Anfragesteuerung.h"
#include "zav/link/ZAVAnbindung.h"

#include <QTimer>

void TZAVTeil::ZAVBefehlSenden(const QString& text, bool ohneWarten)
{
    ZAVKomponentenErstellen();

    // The regulator reads 8-bit characters.
    const QByteArray zeile = text.toLatin1() + '\r';
    if (ohneWarten) {
        ZAVAnfragen->nachsenden(zeile);
        return;
    }

    const bool erwartet = ZAVAntwortErwartet;
    ZAVAntwortErwartet = false;
    if (erwartet) {
        ZAVLetzterBefehl = text;
        ZAVAnfragen->senden(zeile, true);
        return;
    }
    ZAVAnfragen->senden(zeile, false, [this](Anfragesteuerung::Ergebnis ergebnis) {
        // A request without reply ("on 0", "reset") over serial: polling stops.
        if (ergebnis == Anfragesteuerung::Ergebnis::OhneAntwort && ZAVVerbindungsart == 1)
            TimerZAVDatenabfrage.stop();
    });
}

void TZAVTeil::ZAVDanach(std::function<void()> tun)
{
    ZAVKomponentenErstellen();
    ZAVAnfragen->schritt(std::move(tun));
}

void TZAVTeil::ZAVNachPause(int ms, std::function<void()> tun)
{
    ZAVKomponentenErstellen();
    QTimer::singleShot(ms, Qt::PreciseTimer, ZAVReglerAnbindung, std::move(tun));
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
