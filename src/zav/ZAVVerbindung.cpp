#include "zav/ZAVTeil.h"
#include "app/Hauptfenster.h"

#include <QCoreApplication>
#include <QLabel>

#include "app/Navigation.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "link/SeriellePorts.h"
#include "zav/Zav_funktionen.h"
#include "zav/link/ZAVAnbindung.h"

namespace {

// Caption of the home page's serial tile (the page need not exist).
QString SeriellBeschriftung()
{
    return QCoreApplication::translate("TFrameZAVHome", "Seriell");
}

// Version, serial number and variant, and the follow-up of a firmware update: every serial connect.
void ZAVUpdateNacharbeitenAufrufen()
{
    ZAVUpdateNacharbeiten();
}

} // namespace

void TZAVTeil::ZAVKomponentenErstellen()
{
    if (ZAVKomponentenBereit)
        return;
    ZAVKomponentenBereit = true;
    // The part is no QObject: the link object is the context of its own reports.
    ZAVAnbindung* const a = ZAVReglerAnbindung;

    // The cleaning station's connect took the port: the regulator's serial link ends without a
    // log-out (the port no longer reaches the regulator).
    QObject::connect(a, &ZAVAnbindung::portAbgegeben, a, [this] {
        if (ZAVVerbindungsart == 1) {
            ZAVOhneAbmeldung = true;
            ZAVVerbinden(0);
        }
    });

    QObject::connect(a, &ZAVAnbindung::antwort, a, [this](const QByteArray& zeile) {
        DataPacketZAVStringPacket(zeile);
    });
    QObject::connect(a, &ZAVAnbindung::anfrageAufgegeben, a, [this] { ZAVAenderungenOffen = false; });
    QObject::connect(a, &ZAVAnbindung::verbindungVerloren, a, [this](Anfragesteuerung::Verlust grund) {
        // The regulator closed its socket on the program's own "reset": the end of the wait
        // connects again.
        if (grund == Anfragesteuerung::Verlust::Getrennt && ZAVNeustartAbwarten && ZAVVerbindungsart == 2) {
            ZAVNeustartGetrennt = true;
            TimerZAVDatenabfrage.stop();
            return;
        }
        ZAVVerbindungVerloren(grund == Anfragesteuerung::Verlust::KeineAntwort ? "LabelKeineAntwort"
                                                                                : "LabelKeineVerbindung");
    });
    QObject::connect(a, &ZAVAnbindung::abfrageFaellig, a, [this] { TimerZAVDatenabfrageTimer(); });
    QObject::connect(a, &ZAVAnbindung::sperreAbgelaufen, a, [this] { TimerZAVWartenNachAusschaltenTimer(); });
}

void TZAVTeil::ZAVVerbinden(int modus)
{
    ZAVKomponentenErstellen();
    switch (modus) {
    case 0: ZAVTrennen(); break;
    case 1: ZAVVerbindenSeriell(); break;
    case 2: ZAVVerbindenTCP(); break;
    default: break;
    }
    ZAVAbfragePause = false;
    emit ZAVReglerAnbindung->ZAVVerbindungGeaendert(modus == 0);
}

void TZAVTeil::ZAVVerbindungsstatusZeigen(const QString& text, const QString& symbol)
{
    if (Hauptfenster->FrameNavigation)
        Hauptfenster->FrameNavigation->VerbindungsstatusSetzen(Geraetenummer(), text, symbol);
}

void TZAVTeil::ZAVTrennen(bool sofort)
{
    TimerZAVDatenabfrage.stop();
    ZAVVerbindungsstatusZeigen(Texte("LabelNichtVerbunden"), QString());
    ZAVNeustartAbwarten = false;
    ZAVNeustartGetrennt = false;

    // During the send block after "on 0" the regulator takes nothing, the log-out neither.
    const bool gesund = ZAVVerbindungsart != 0 && ZAVAntwortErhalten && ZAVAnfragen->wiederholungen() <= 2
                        && !ZAVNeustartLaeuft && !ZAVOhneAbmeldung && !ZAVSendenGesperrt;
    ZAVOhneAbmeldung = false;
    ZAVSendenGesperrt = false;
    TimerZAVWartenNachAusschalten.stop();

    // The serial port is closed only when the regulator holds it: the cleaning station may be
    // using it, and disconnecting the regulator must not cut the station off.
    ZAVVerbindungsart = 0;
    ZAVAktiveGasart = -1;
    if (Hauptfenster->FrameNavigation && Hauptfenster->FrameNavigation->LabelRegelungsart)
        Hauptfenster->FrameNavigation->LabelRegelungsart->setText(QString());

    if (gesund && sofort) {
        // The program ends: the log-out is written, its reply is not awaited.
        ZAVAnfragen->warteschlangeLeeren();
        ZAVBefehlSenden(QStringLiteral("pw ") + QString::number(Hauptfenster->ZAVZugangscodeAbmelden), true);
    }
    if (!gesund || sofort) {
        ZAVReglerAnbindung->trennen();
        return;
    }
    // The open request ends first; one given up leaves the link unfit for the log-out.
    ZAVReglerAnbindung->abmeldenUndTrennen([this] {
        if (ZAVAnfragen->wiederholungen() <= 2)
            ZAVAnmelden(0);
    });
}

void TZAVTeil::ZAVVerbindungsfehler(const QString& grund)
{
    Hauptfenster->Hinweisfrage = 0;
    Hauptfenster->HinweisAnzeigen(Texte("LabelVerbindungsfehler") + QLatin1Char('\n') + grund, false, true, false, false);
    ZAVVerbindungsstatusZeigen(Texte("LabelNichtVerbunden"), QString());
}

void TZAVTeil::ZAVVerbindenSeriell()
{
    if (Hauptfenster->ZAVComPort == 0) {
        ZAVVerbindungsfehler(Texte("LabelKeinCOMPortAusgewaehlt"));
        return;
    }
    if (Hauptfenster->ComPortBeimFlashtool) {
        ZAVVerbindungsfehler(Texte("LabelPortBeimFlashtool"));
        return;
    }

    QString grund;
    if (!ZAVReglerAnbindung->seriellVerbinden(Hauptfenster->ZAVComPort, &grund)) {
        ZAVVerbindungsfehler(grund);
        return;
    }
    ZAVAntwortErhalten = false;
    ZAVVerbindungsstatusZeigen(Texte("LabelVerbunden") + QStringLiteral(" (") + SeriellBeschriftung()
                                   + QLatin1Char(' ') + SeriellePorts::Kurzname(SeriellePorts::Anzeigename(Hauptfenster->ZAVComPort))
                                   + QLatin1Char(')'),
                               TFrameNavigation::RSSVGDocumentSeriell);
    ZAVVerbindungsart = 1;

    ZAVUpdateNacharbeitenAufrufen();
    ZAVBenutzerlevelAnmelden(2);
    ZAVGeraetepasswortLesen();
    ZAVBenutzerlevelAnmelden(Hauptfenster->Benutzerlevel);

    TimerZAVDatenabfrage.start();
    ZAVNeustartLaeuft = false;
}

void TZAVTeil::ZAVVerbindenTCP(bool nachNeustart)
{
    // The regulator was linked before its restart: not coming back is a lost link.
    auto fehlgeschlagen = [this, nachNeustart](const QString& grund) {
        if (nachNeustart)
            ZAVVerbindungVerloren("LabelKeineVerbindung");
        else
            ZAVVerbindungsfehler(grund);
    };
    if (Hauptfenster->ZAVIPAdresse == QLatin1String("0.0.0.0")) {
        fehlgeschlagen(Texte("LabelKeineIPAdresseAngegeben"));
        return;
    }

    const QString adresse = Hauptfenster->ZAVIPAdresse;
    QString grund;
    const bool unterwegs = ZAVReglerAnbindung->tcpVerbinden(adresse, &grund, [this, adresse, fehlgeschlagen](bool ok, const QString& grund) {
        if (!ok) {
            TimerZAVDatenabfrage.stop();
            ZAVVerbindungsart = 0;
            fehlgeschlagen(grund);
        } else {
            ZAVVerbindungsstatusZeigen(Texte("LabelVerbunden") + QStringLiteral(" (IP:") + adresse + QLatin1Char(')'),
                                       TFrameNavigation::RSSVGDocumentEthernet);
        }
        emit ZAVReglerAnbindung->ZAVVerbindungGeaendert(!ok);
    });
    if (!unterwegs) {
        fehlgeschlagen(grund);
        return;
    }
    // Queued now, written once the socket is connected (dropped if it fails).
    ZAVAntwortErhalten = false;
    ZAVVerbindungsart = 2;

    ZAVBenutzerlevelAnmelden(2);
    ZAVGeraetepasswortLesen();
    ZAVBenutzerlevelAnmelden(Hauptfenster->Benutzerlevel);

    ZAVNeustartLaeuft = false;
    TimerZAVDatenabfrage.start();
}

void TZAVTeil::ZAVVerbindungVerloren(const char* grundLabel)
{
    Hauptfenster->EingabeDerFamilieSchliessen(2);
    // The link is failing: a log-out would be one more request nobody answers.
    ZAVOhneAbmeldung = true;
    ZAVVerbinden(0);
    // Not a tap: the double-tap lock of a tap just before must not keep the dead device's page.
    Hauptfenster->BefehlIntern(255);
    Hauptfenster->HinweisNachSeitenwechsel(Texte("LabelKommunikationsfehler") + QLatin1Char('\n') + Texte(grundLabel));
}

void TZAVTeil::ZAVNeustartWartenBeginnt()
{
    // A wait under way goes on, with what it saw so far.
    if (!ZAVNeustartAbwarten)
        ZAVNeustartGetrennt = false;
    ZAVNeustartAbwarten = true;
}

void TZAVTeil::ZAVNachNeustartVerbinden()
{
    const bool getrennt = ZAVNeustartGetrennt && ZAVVerbindungsart == 2;
    ZAVNeustartAbwarten = false;
    ZAVNeustartGetrennt = false;
    if (getrennt) {
        // As after the restart at the end of an update: a new connect with its log-in.
        ZAVVerbindenTCP(true);
        emit ZAVReglerAnbindung->ZAVVerbindungGeaendert(false);
        return;
    }
    // Over serial "reset", a request without reply, stopped the poll.
    if (ZAVVerbindungsart != 0 && !TimerZAVDatenabfrage.isActive())
        TimerZAVDatenabfrage.start();
}

void TZAVTeil::ZAVNeustartWartenAufgeben()
{
    const bool getrennt = ZAVNeustartGetrennt && ZAVVerbindungsart == 2;
    ZAVNeustartAbwarten = false;
    ZAVNeustartGetrennt = false;
    if (!getrennt) {
        if (ZAVVerbindungsart != 0 && !TimerZAVDatenabfrage.isActive())
            TimerZAVDatenabfrage.start();
        return;
    }
    // From the event loop: the page giving up the wait may be inside its destructor.
    const quint32 verbindung = ZAVAnfragen->verbindungsNummer();
    QMetaObject::invokeMethod(
        ZAVReglerAnbindung,
        [this, verbindung] {
            if (ZAVVerbindungsart == 2 && !ZAVAnfragen->verbunden() && ZAVAnfragen->verbindungsNummer() == verbindung)
                ZAVVerbindungVerloren("LabelKeineVerbindung");
        },
        Qt::QueuedConnection);
}
