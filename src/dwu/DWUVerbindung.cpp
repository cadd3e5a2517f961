#include "app/Main.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSerialPort>

#include "app/Navigation.h"
#include "app/Texte.h"
#include "dwu/DWU_Home.h"
#include "dwu/Dwu_funktionen.h"
#include "link/Anfragesteuerung.h"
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

void DWUVerbindungsstatusZeigen()
{
    if (!MainForm || MainForm->DWUVerbindung != 1)
        return;
    StatusZeigen(Texte("LabelVerbunden") + QStringLiteral(" (") + USBBeschriftung() + QLatin1Char(' ')
                     + SeriellePorts::Kurzname(SeriellePorts::Anzeigename(MainForm->DWUComPort))
                     + QLatin1Char(')'),
                 TFrameNavigation::RSSVGDocumentUSB);
}

void TMainForm::DWUKomponentenErstellen()
{
    if (DWUKomponentenBereit)
        return;
    DWUKomponentenBereit = true;

    // The port is the regulator's component too; it creates it.
    ZAVKomponentenErstellen();
    connect(ComPort, &GemeinsamerPort::abgegeben, this, [this](GemeinsamerPort::Halter vorher) {
        if (vorher == GemeinsamerPort::Halter::Station && DWUVerbindung != 0)
            DWUPortAbgegeben();
    });

    DWUAnfragen = new Anfragesteuerung(this);
    DWUAnfragen->felderBinden({&DWUAntwortAusstehend, &DWUWiederholungen, &DWUOhneAntwort, &DWUVerbindungsNummer});
    DWUAnfragen->setRahmung([this](const QByteArray& daten) { return DWURahmenEmpfangen(daten); },
                            [this] { DWUEmpfang.Zuruecksetzen(); });
    // A stale half frame from before the request would swallow the start of its reply.
    DWUAnfragen->setLeerenVorJederAnfrage(true);
    connect(DWUAnfragen, &Anfragesteuerung::antwort, this, [this](const QByteArray& rahmen) { DWUAntwortAuswerten(rahmen); });
    connect(DWUAnfragen, &Anfragesteuerung::verbindungVerloren, this, [this](Anfragesteuerung::Verlust grund) {
        DWUVerbindungVerloren(grund == Anfragesteuerung::Verlust::KeineAntwort ? "LabelKeineAntwort"
                                                                                : "LabelKeineVerbindung");
    });

    TimerDWUDatenabfrage.setInterval(200);
    connect(&TimerDWUDatenabfrage, &QTimer::timeout, this, [this] { TimerDWUDatenabfrageTimer(); });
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
        } else if (ComPortBeimFlashtool) {
            Hinweisfrage = 0;
            HinweisAnzeigen(Texte("LabelVerbindungsfehler") + QLatin1Char('\n') + Texte("LabelPortBeimFlashtool"),
                            false, true, false, false);
        } else {
            // One family at a time on the port: a regulator on it is logged out and let go first.
            if (ZAVVerbindungsart == 1)
                ZAVVerbinden(0);
            // A reconnect ends what the old link left open.
            DWUAnfragen->verbindungEndet();
            DWUAntwortErwartet = false;
            QString grund;
            if (!ComPort->oeffnen(GemeinsamerPort::Halter::Station, DWUComPort, 38400, &grund)) {
                DWUVerbindung = 0;
                Hinweisfrage = 0;
                HinweisAnzeigen(Texte("LabelVerbindungsfehler") + QLatin1Char('\n') + grund, false, true, false, false);
                StatusZeigen(Texte("LabelNichtVerbunden"), QString());
            } else {
                DWUAnfragen->verbindungBeginnt(ComPort->port());
                DWUVerbindung = 1;
                DWUVerbindungsstatusZeigen();
                TimerDWUDatenabfrage.start();
            }
        }
    } else if (modus == 0) {
        TimerDWUDatenabfrage.stop();
        StatusZeigen(Texte("LabelNichtVerbunden"), QString());
        // Only the station's own port is closed: a regulator holding it is not cut off.
        ComPort->schliessen(GemeinsamerPort::Halter::Station);
        DWUVerbindung = 0;
        // Nothing can answer an open request any more: its wait ends with the link.
        DWUAnfragen->verbindungEndet();
        DWUAntwortErwartet = false;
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
    DWUVerbindung = 0;
    DWUAnfragen->verbindungEndet();
    DWUAntwortErwartet = false;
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

    if (DWUVerbindung == 0) {
        DWUAntwortErwartet = false;
        DWUAnfragen->verwerfen();
        return false;
    }
    if (rahmen.isEmpty()) {
        // A payload that fits no frame is refused; an open transaction stays untouched.
        if (!wiederholung)
            DWUAntwortErwartet = false;
        return false;
    }
    if (wiederholung) {
        DWUAnfragen->nachsenden(rahmen);
        return false;
    }

    const bool erwartet = DWUAntwortErwartet;
    DWUAntwortErwartet = false;
    if (erwartet) {
        std::copy(nutzdaten, nutzdaten + anzahl, DWULetzteAnfrage);
        DWULetzteAnfrageLaenge = quint8(anzahl);
    }
    return DWUAnfragen->senden(rahmen, erwartet) == Anfragesteuerung::Ergebnis::Beantwortet;
}

QList<QByteArray> TMainForm::DWURahmenEmpfangen(const QByteArray& daten)
{
    QList<QByteArray> fertig;
    for (char c : daten)
        DWUEmpfang.ByteEmpfangen(quint8(c), &fertig);
    return fertig;
}

void TMainForm::DataPacketDWUStringPacket(const QByteArray& daten)
{
    const quint32 verbindung = DWUVerbindungsNummer;
    for (const QByteArray& rahmen : DWURahmenEmpfangen(daten)) {
        // A page refresh may have ended the link; the rest belongs to nobody.
        if (DWUVerbindungsNummer != verbindung)
            return;
        DWUAntwortAuswerten(rahmen);
    }
}

void TMainForm::DWUVerbindungVerloren(const char* grundLabel)
{
    EingabeDerFamilieSchliessen(3);
    DWUVerbinden(0);
    // The family's home page is the promised result, so the command lock must not drop it.
    HomeOhneSperre();
    ZAVHinweisNachSeitenwechsel(Texte("LabelKommunikationsfehler") + QLatin1Char('\n') + Texte(grundLabel));
}

void TMainForm::TimerDWUDatenabfrageTimer()
{
    TimerDWUDatenabfrage.stop();
    if (DWUVerbindung == 0 || ComPortBeimFlashtool)
        return;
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
