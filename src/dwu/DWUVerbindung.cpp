#include "app/Main.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSerialPort>

#include "app/Navigation.h"
#include "app/Texte.h"
#include "dwu/DWU_Home.h"
#include "dwu/Dwu_funktionen.h"
#include "link/GemeinsamerPort.h"
#include "link/SeriellePorts.h"

namespace {

// Caption of the home page's USB tile, the word in brackets of the link text.
QString USBBeschriftung()
{
    if (FrameDWUHome && FrameDWUHome->LabelVerbindenUSB)
        return FrameDWUHome->LabelVerbindenUSB->text();
    return QCoreApplication::translate("TFrameDWUHome", "USB");
}

void StatusZeigen(const QString& text, const QString& symbol)
{
    if (MainForm && MainForm->FrameNavigation)
        MainForm->FrameNavigation->VerbindungAnzeigen(text, symbol);
}

} // namespace

void TMainForm::DWUKomponentenErstellen()
{
    if (DWUKomponentenBereit)
        return;
    DWUKomponentenBereit = true;

    // The port is the regulator's component too; it creates it.
    ZAVKomponentenErstellen();
    connect(ComPort->port(), &QSerialPort::readyRead, this, [this] {
        if (DWUHaeltPort())
            DataPacketDWUStringPacket(ComPort->port()->readAll());
    });
    connect(ComPort, &GemeinsamerPort::abgegeben, this, [this](GemeinsamerPort::Halter vorher) {
        if (vorher == GemeinsamerPort::Halter::Station && DWUVerbindung != 0)
            DWUPortAbgegeben();
    });

    TimerDWUSendetimeout.setTimerType(Qt::PreciseTimer);
    TimerDWUSendetimeout.setInterval(500);
    connect(&TimerDWUSendetimeout, &QTimer::timeout, this, [this] { TimerDWUSendetimeoutTimer(); });
    TimerDWUDatenabfrage.setInterval(200);
    connect(&TimerDWUDatenabfrage, &QTimer::timeout, this, [this] { TimerDWUDatenabfrageTimer(); });
}

bool TMainForm::DWUHaeltPort() const
{
    return ComPort && ComPort->haelt(GemeinsamerPort::Halter::Station);
}

void TMainForm::DWUVerbinden(int modus)
{
    DWUKomponentenErstellen();
    if (modus == 1) {
        if (DWUComPort == 0) {
            Hinweisfrage = 0;
            HinweisAnzeigen(Texte("LabelVerbindungsfehler") + QLatin1Char('\n') + Texte("LabelKeinCOMPortAusgewaehlt"),
                            false, true, false, false);
            StatusZeigen(Texte("LabelNichtVerbunden"), QString());
        } else {
            // One family at a time on the port: a regulator on it is logged out and let go first.
            if (ZAVVerbindungsart == 1)
                ZAVVerbinden(0);
            // A reconnect ends what the old link left open.
            TimerDWUSendetimeout.stop();
            DWUAntwortAusstehend = false;
            DWUAntwortErwartet = false;
            ++DWUVerbindungsNummer;
            DWUEmpfang.Zuruecksetzen();
            QString grund;
            if (!ComPort->oeffnen(GemeinsamerPort::Halter::Station, DWUComPort, 38400, &grund)) {
                DWUVerbindung = 0;
                Hinweisfrage = 0;
                HinweisAnzeigen(Texte("LabelVerbindungsfehler") + QLatin1Char('\n') + grund, false, true, false, false);
                StatusZeigen(Texte("LabelNichtVerbunden"), QString());
            } else {
                DWUOhneAntwort = 0;
                StatusZeigen(Texte("LabelVerbunden") + QStringLiteral(" (") + USBBeschriftung() + QLatin1Char(' ')
                                 + SeriellePorts::Anzeigename(DWUComPort) + QLatin1Char(')'),
                             TFrameNavigation::RSSVGDocumentUSB);
                DWUVerbindung = 1;
                TimerDWUDatenabfrage.start();
            }
        }
    } else if (modus == 0) {
        TimerDWUDatenabfrage.stop();
        StatusZeigen(Texte("LabelNichtVerbunden"), QString());
        // Only the station's own port is closed: a regulator holding it is not cut off.
        ComPort->schliessen(GemeinsamerPort::Halter::Station);
        DWUEmpfang.Zuruecksetzen();
        DWUVerbindung = 0;
        // Nothing can answer an open request any more: its wait ends with the link.
        TimerDWUSendetimeout.stop();
        DWUAntwortAusstehend = false;
        DWUAntwortErwartet = false;
        ++DWUVerbindungsNummer;
        if (FrameDWUHome)
            FrameDWUHome->DWULedSetzen(0);
        if (FrameNavigation && FrameNavigation->LabelRegelungsart)
            FrameNavigation->LabelRegelungsart->clear();
    }
    if (FrameDWUHome)
        FrameDWUHome->DWUHomeAktualisieren();
}

void TMainForm::DWUPortAbgegeben()
{
    // The regulator's connect took the port; its status text stays.
    TimerDWUDatenabfrage.stop();
    TimerDWUSendetimeout.stop();
    DWUVerbindung = 0;
    DWUAntwortAusstehend = false;
    DWUAntwortErwartet = false;
    ++DWUVerbindungsNummer;
}

void TMainForm::DWUAufAntwortWarten(quint32 verbindung)
{
    // Ends with the reply, the give-up of the time-out, or the end of the link.
    while (DWUAntwortAusstehend && DWUVerbindung != 0 && DWUVerbindungsNummer == verbindung) {
        if (!TimerDWUSendetimeout.isActive())
            TimerDWUSendetimeout.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

bool TMainForm::DWUTextSenden(const QString& text, bool wiederholung)
{
    QByteArray nutz;
    if (!DWUProtokoll::TextNachNutzdaten(text, &nutz)) {
        DWUAntwortErwartet = false;
        return false;
    }
    return DWUBlockSenden(reinterpret_cast<const quint8*>(nutz.constData()), int(nutz.size()), wiederholung);
}

bool TMainForm::DWUBlockSenden(const quint8* nutzdaten, int anzahl, bool wiederholung)
{
    DWUKomponentenErstellen();
    const QByteArray rahmen = DWUProtokoll::AnfrageBauen(nutzdaten, anzahl);

    if (DWUVerbindung != 0 && !DWUHaeltPort())
        DWUPortAbgegeben();
    if (DWUVerbindung == 0) {
        DWUEmpfang.Zuruecksetzen();
        DWUAntwortErwartet = false;
        DWUAntwortAusstehend = false;
        DWUWiederholungen = 0;
        TimerDWUSendetimeout.stop();
        return false;
    }
    if (rahmen.isEmpty()) {
        // A payload that fits no frame is refused; an open transaction stays untouched.
        if (!wiederholung)
            DWUAntwortErwartet = false;
        return false;
    }

    quint32 verbindung = DWUVerbindungsNummer;
    if (!wiederholung && DWUAntwortAusstehend) {
        // One transaction at a time: a second sender waits for the open one.
        const bool erwartet = DWUAntwortErwartet;
        DWUAufAntwortWarten(verbindung);
        if (DWUVerbindung == 0 || DWUVerbindungsNummer != verbindung) {
            DWUAntwortErwartet = false;
            return false;
        }
        DWUAntwortErwartet = erwartet;
    }

    if (DWUOhneAntwort++ >= 20) {
        DWUVerbindungVerloren("LabelKeineVerbindung");
        return false;
    }

    bool offen = false;
    if (!wiederholung) {
        if (DWUAntwortErwartet) {
            DWUAntwortErwartet = false;
            DWUAntwortAusstehend = true;
            DWUWiederholungen = 0;
            std::copy(nutzdaten, nutzdaten + anzahl, DWULetzteAnfrage);
            DWULetzteAnfrageLaenge = quint8(anzahl);
            if (!TimerDWUSendetimeout.isActive())
                TimerDWUSendetimeout.start();
            offen = true;
        } else {
            DWUAntwortAusstehend = false;
        }
    }

    // Every request starts with an empty assembler. Not before the wait above: the open
    // transaction's reply may be arriving, and cutting it would cost a resend.
    DWUEmpfang.Zuruecksetzen();
    const quint32 antwortenVorher = DWUAntwortenGezaehlt;
    if (ComPort->port()->isOpen())
        ComPort->port()->write(rahmen);

    // A resend runs inside the time-out's own event and returns at once, so that the time-out
    // can expire again; the first sending is the one that waits.
    if (wiederholung || !offen)
        return false;
    DWUAufAntwortWarten(verbindung);
    return DWUAntwortenGezaehlt != antwortenVorher && DWUVerbindung != 0 && DWUVerbindungsNummer == verbindung;
}

void TMainForm::DataPacketDWUStringPacket(const QByteArray& daten)
{
    const quint32 verbindung = DWUVerbindungsNummer;
    for (char c : daten) {
        QList<QByteArray> fertig;
        DWUEmpfang.ByteEmpfangen(quint8(c), &fertig);
        for (const QByteArray& rahmen : fertig) {
            // A page refresh may have ended the link; the rest belongs to nobody.
            if (DWUVerbindungsNummer != verbindung)
                return;
            DWUAntwortAuswerten(rahmen);
        }
    }
}

void TMainForm::TimerDWUSendetimeoutTimer()
{
    if (DWUVerbindung == 0)
        return;
    if (!DWUAntwortAusstehend) {
        // Nothing open: there is no request to send again.
        TimerDWUSendetimeout.stop();
        return;
    }
    if (DWUWiederholungen++ < 3) {
        DWUBlockSenden(DWULetzteAnfrage, DWULetzteAnfrageLaenge, true);
        return;
    }
    TimerDWUSendetimeout.stop();
    DWUAntwortAusstehend = false;
    DWUVerbindungVerloren("LabelKeineAntwort");
}

void TMainForm::DWUVerbindungVerloren(const char* grundLabel)
{
    DWUVerbinden(0);
    // The family's home page is the promised result, so the command lock must not drop it.
    HomeOhneSperre();
    ZAVHinweisNachSeitenwechsel(Texte("LabelKommunikationsfehler") + QLatin1Char('\n') + Texte(grundLabel));
}

void TMainForm::TimerDWUDatenabfrageTimer()
{
    TimerDWUDatenabfrage.stop();
    if (DWUVerbindung == 0)
        return;
    if (!DWUHaeltPort()) {
        DWUPortAbgegeben();
        return;
    }
    if (DWUAntwortAusstehend || DWUAbfragePause) {
        TimerDWUDatenabfrage.start();
        return;
    }

    const quint32 verbindung = DWUVerbindungsNummer;
    auto weiter = [&] { return DWUVerbindung != 0 && DWUVerbindungsNummer == verbindung; };
    switch (AktuelleSeite) {
    case 62:
        TimerDWUDatenabfrage.setInterval(300);
        for (auto anfrage : {+[] { return DWUOptionLesen(6); }, +[] { return DWUReinigungszyklenLesen(); },
                             +[] { return DWUStatusLesen(); }, +[] { return DWUSchrittLesen(); },
                             +[] { return DWUZaehlerLesen(); }, +[] { return DWUVersionLesen(); }}) {
            if (!weiter())
                return;
            anfrage();
        }
        break;
    case 63:
        TimerDWUDatenabfrage.setInterval(300);
        for (auto anfrage : {+[] { return DWUFraeszeitLesen(); }, +[] { return DWUPausenzeitLesen(); },
                             +[] { return DWUOptionLesen(6); }, +[] { return DWUStartverzoegerungLesen(); }}) {
            if (!weiter())
                return;
            anfrage();
        }
        break;
    case 69:
        TimerDWUDatenabfrage.setInterval(100);
        for (int option = 1; option <= 8; ++option) {
            if (!weiter())
                return;
            DWUOptionLesen(option);
        }
        break;
    default:
        break;
    }
    if (weiter())
        TimerDWUDatenabfrage.start();
}
