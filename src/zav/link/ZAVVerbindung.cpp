#include "app/Main.h"

#include <memory>

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QLabel>

#include "app/Navigation.h"
#include "link/Anfragesteuerung.h"
#include "link/GemeinsamerPort.h"
#include "app/Texte.h"
#include "link/SeriellePorts.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/pages/ZAV_Home.h"

int TMainForm::ZAVTcpVerbindungsTimeoutMs = 5000;

namespace {

quint16 ZAVTcpPort()
{
    bool ok = false;
    const uint port = qEnvironmentVariable("KTS_ZAV_TCP_PORT").toUInt(&ok);
    return ok && port >= 1 && port <= 65535 ? quint16(port) : TMainForm::ZAVTcpPortStandard;
}

// Caption of the home page's serial tile (the page need not exist).
QString SeriellBeschriftung()
{
    return QCoreApplication::translate("TFrameZAVHome", "Seriell");
}

void ZAVHomeLEDGrau()
{
    if (FrameZAVHome)
        FrameZAVHome->LEDSetzen(0);
}

void ZAVHomeFreigabenAktualisieren()
{
    if (FrameZAVHome)
        FrameZAVHome->FreigabenAktualisieren();
}

// Version, serial number and variant, and the follow-up of a firmware update: every serial connect.
void ZAVUpdateNacharbeitenAufrufen()
{
    ZAVUpdateNacharbeiten();
}

} // namespace

void TMainForm::ZAVKomponentenErstellen()
{
    if (ZAVKomponentenBereit)
        return;
    ZAVKomponentenBereit = true;

    if (!ComPort)
        ComPort = new GemeinsamerPort(this);
    // The cleaning station's connect took the port: the regulator's serial link ends without a
    // log-out (the port no longer reaches the regulator).
    connect(ComPort, &GemeinsamerPort::abgegeben, this, [this](GemeinsamerPort::Halter vorher) {
        if (vorher == GemeinsamerPort::Halter::Regler && ZAVVerbindungsart == 1) {
            ZAVOhneAbmeldung = true;
            ZAVVerbinden(0);
        }
    });

    ClientSocketZAV = new QTcpSocket(this);

    ZAVAnfragen = new Anfragesteuerung(this);
    ZAVAnfragen->felderBinden({&ZAVWarteAufAntwort, &ZAVWiederholungen, &ZAVUnbeantwortet, &ZAVVerbindungsNummer});
    ZAVAnfragen->setRahmung([this](const QByteArray& daten) { return DataPacketZAV.hinzufuegen(daten); },
                            [this] { DataPacketZAV.leeren(); });
    ZAVAnfragen->setSperre([this] { return ZAVSendenGesperrt; });
    connect(ZAVAnfragen, &Anfragesteuerung::antwort, this, [this](const QByteArray& zeile) {
        DataPacketZAVStringPacket(zeile);
    });
    connect(ZAVAnfragen, &Anfragesteuerung::verbindungVerloren, this, [this](Anfragesteuerung::Verlust grund) {
        if (grund == Anfragesteuerung::Verlust::KeineVerbindung) {
            ZAVVerbindungVerloren("LabelKeineVerbindung");
            return;
        }
        ZAVAenderungenOffen = false;
        // A disconnect waiting for this request ends the link itself, without the home page.
        if (!ZAVTrennungLaeuft)
            ZAVVerbindungVerloren("LabelKeineAntwort");
    });

    // Precise: a coarse timer may end the 4 s send block up to 5 % early.
    TimerZAVWartenNachAusschalten.setTimerType(Qt::PreciseTimer);
    // Precise as well: a coarse timer may shift each poll by up to 5 % of its interval, 50 ms on
    // the error memory and 150 ms after a store.
    TimerZAVDatenabfrage.setTimerType(Qt::PreciseTimer);
    TimerZAVDatenabfrage.setInterval(200);
    connect(&TimerZAVDatenabfrage, &QTimer::timeout, this, [this] { TimerZAVDatenabfrageTimer(); });
    TimerZAVWartenNachAusschalten.setInterval(4000);
    connect(&TimerZAVWartenNachAusschalten, &QTimer::timeout, this,
            [this] { TimerZAVWartenNachAusschaltenTimer(); });
}

void TMainForm::ZAVVerbinden(int modus)
{
    ZAVKomponentenErstellen();
    switch (modus) {
    case 0: ZAVTrennen(); break;
    case 1: ZAVVerbindenSeriell(); break;
    case 2: ZAVVerbindenTCP(); break;
    default: break;
    }
    ZAVAbfragePause = false;
    ZAVHomeFreigabenAktualisieren();
}

void TMainForm::ZAVVerbindungsstatusZeigen(const QString& text, const QString& symbol)
{
    if (FrameNavigation)
        FrameNavigation->VerbindungAnzeigen(text, symbol);
}

void TMainForm::ZAVTrennen()
{
    TimerZAVDatenabfrage.stop();
    const bool gesund = ZAVVerbindungsart != 0 && ZAVAntwortErhalten && ZAVWiederholungen <= 2
                        && !ZAVNeustartLaeuft && !ZAVOhneAbmeldung;
    ZAVOhneAbmeldung = false;
    // An open request that the log-out waits for keeps its send time-out as it runs: restarting
    // it would move that request's resends.
    const bool wartet = gesund && ZAVWarteAufAntwort;
    if (!wartet)
        ZAVAnfragen->zeitlimit().stop();
    ZAVVerbindungsstatusZeigen(Texte("LabelNichtVerbunden"), QString());

    if (gesund) {
        if (wartet) {
            // This wait ends with the request's reply or with its give-up (the engine starts the
            // time-out only when it is not running); a give-up here leaves the rest of the
            // disconnect to this call.
            ZAVTrennungLaeuft = true;
            ZAVAnfragen->warten();
            ZAVTrennungLaeuft = false;
            ZAVAnfragen->zeitlimit().stop();
        }
        // A request given up during the wait leaves the link unfit for the log-out.
        if (ZAVVerbindungsart != 0 && ZAVWiederholungen <= 2)
            ZAVAnmelden(0);
    }

    // The serial port is closed only when the regulator holds it: the cleaning station may be
    // using it, and disconnecting the regulator must not cut the station off. Requests without a
    // reply ("reset", "on 0") may still sit in the write buffer: they go out before the link does.
    ComPort->schliessen(GemeinsamerPort::Halter::Regler);
    if (ClientSocketZAV->state() != QAbstractSocket::UnconnectedState) {
        ClientSocketZAV->flush();
        ClientSocketZAV->abort();
    }

    ZAVVerbindungsart = 0;
    ZAVAktiveGasart = -1;
    // Ends the wait for an open request and clears the line framing.
    ZAVAnfragen->verbindungEndet();
    ZAVHomeLEDGrau();
    if (FrameNavigation && FrameNavigation->LabelRegelungsart)
        FrameNavigation->LabelRegelungsart->setText(QString());
}

void TMainForm::ZAVVerbindungsfehler(const QString& grund)
{
    Hinweisfrage = 0;
    HinweisAnzeigen(Texte("LabelVerbindungsfehler") + QLatin1Char('\n') + grund, false, true, false, false);
    ZAVVerbindungsstatusZeigen(Texte("LabelNichtVerbunden"), QString());
}

void TMainForm::ZAVVerbindenSeriell()
{
    if (ZAVComPort == 0) {
        ZAVVerbindungsfehler(Texte("LabelKeinCOMPortAusgewaehlt"));
        return;
    }
    if (ComPortBeimFlashtool) {
        ZAVVerbindungsfehler(Texte("LabelPortBeimFlashtool"));
        return;
    }

    QString grund;
    if (!ComPort->oeffnen(GemeinsamerPort::Halter::Regler, ZAVComPort, 115200, &grund)) {
        ZAVVerbindungsfehler(grund);
        return;
    }

    ZAVAntwortErhalten = false;
    ZAVAnfragen->verbindungBeginnt(ComPort->port());
    ZAVVerbindungsstatusZeigen(Texte("LabelVerbunden") + QStringLiteral(" (") + SeriellBeschriftung()
                                   + QLatin1Char(' ') + SeriellePorts::Kurzname(SeriellePorts::Anzeigename(ZAVComPort))
                                   + QLatin1Char(')'),
                               TFrameNavigation::RSSVGDocumentSeriell);
    ZAVVerbindungsart = 1;

    ZAVUpdateNacharbeitenAufrufen();
    ZAVBenutzerlevelAnmelden(2);
    ZAVGeraetepasswortLesen();
    ZAVBenutzerlevelAnmelden(Benutzerlevel);

    TimerZAVDatenabfrage.start();
    ZAVNeustartLaeuft = false;
}

void TMainForm::ZAVVerbindenTCP()
{
    if (ZAVIPAdresse == QLatin1String("0.0.0.0")) {
        ZAVVerbindungsfehler(Texte("LabelKeineIPAdresseAngegeben"));
        return;
    }

    if (ClientSocketZAV->state() != QAbstractSocket::UnconnectedState)
        ClientSocketZAV->abort();

    // An address only, no name lookup.
    QHostAddress adresse;
    if (!adresse.setAddress(ZAVIPAdresse) || adresse.protocol() != QAbstractSocket::IPv4Protocol) {
        ZAVVerbindungsfehler(QCoreApplication::translate("ZAVVerbindung", "%1 ist keine IPv4-Adresse")
                                 .arg(ZAVIPAdresse));
        return;
    }

    // The link counts only once the socket is connected: a refused or unreachable regulator is
    // reported now with the socket's reason, not two seconds later as a silent one.
    QEventLoop warten;
    QTimer frist;
    frist.setSingleShot(true);
    bool abgelaufen = false;
    const auto c1 = connect(ClientSocketZAV, &QTcpSocket::connected, &warten, &QEventLoop::quit);
    const auto c2 = connect(ClientSocketZAV, &QTcpSocket::errorOccurred, &warten, &QEventLoop::quit);
    connect(&frist, &QTimer::timeout, &warten, [&] {
        abgelaufen = true;
        warten.quit();
    });
    ClientSocketZAV->connectToHost(adresse, ZAVTcpPort());
    if (ClientSocketZAV->state() != QAbstractSocket::ConnectedState
        && ClientSocketZAV->state() != QAbstractSocket::UnconnectedState) {
        frist.start(ZAVTcpVerbindungsTimeoutMs);
        warten.exec();
    }
    disconnect(c1);
    disconnect(c2);

    if (ClientSocketZAV->state() != QAbstractSocket::ConnectedState) {
        const QString grund = abgelaufen ? QCoreApplication::translate("ZAVVerbindung",
                                                                       "Zeitüberschreitung beim Verbinden mit %1")
                                               .arg(ZAVIPAdresse)
                                         : ClientSocketZAV->errorString();
        ClientSocketZAV->abort();
        ZAVVerbindungsfehler(grund);
        return;
    }

    ZAVAntwortErhalten = false;
    ZAVAnfragen->verbindungBeginnt(ClientSocketZAV);
    ZAVVerbindungsstatusZeigen(Texte("LabelVerbunden") + QStringLiteral(" (IP:") + ZAVIPAdresse + QLatin1Char(')'),
                               TFrameNavigation::RSSVGDocumentEthernet);
    ZAVVerbindungsart = 2;

    ZAVBenutzerlevelAnmelden(2);
    ZAVGeraetepasswortLesen();
    ZAVBenutzerlevelAnmelden(Benutzerlevel);

    ZAVNeustartLaeuft = false;
    TimerZAVDatenabfrage.start();
}

void TMainForm::ZAVVerbindungVerloren(const char* grundLabel)
{
    EingabeDerFamilieSchliessen(2);
    // The link is failing: a log-out would be one more request nobody answers.
    ZAVOhneAbmeldung = true;
    ZAVVerbinden(0);
    BefehlAusfuehren(255);
    ZAVHinweisNachSeitenwechsel(Texte("LabelKommunikationsfehler") + QLatin1Char('\n') + Texte(grundLabel));
}

void TMainForm::ZAVHinweisNachSeitenwechsel(const QString& text)
{
    auto zeigen = [this, text] {
        Hinweisfrage = 0;
        HinweisAnzeigen(text, false, true, false, false);
    };
    if (!TimerMenu.isActive()) {
        zeigen();
        return;
    }
    // The page change closes every notice; this one is raised once the home page is built. The
    // page switcher's own connection was made first, so it runs before this one.
    auto verbindung = std::make_shared<QMetaObject::Connection>();
    *verbindung = connect(&TimerMenu, &QTimer::timeout, this, [verbindung, zeigen] {
        QObject::disconnect(*verbindung);
        zeigen();
    });
}
