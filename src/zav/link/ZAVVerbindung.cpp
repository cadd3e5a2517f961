#include "app/Main.h"

#include <QCoreApplication>
#include <QLabel>

#include "app/Navigation.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "link/SeriellePorts.h"
#include "zav/link/ZAVAnbindung.h"
#include "zav/link/Zav_funktionen.h"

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

void TMainForm::ZAVKomponentenErstellen()
{
    if (ZAVKomponentenBereit)
        return;
    ZAVKomponentenBereit = true;

    // The cleaning station's connect took the port: the regulator's serial link ends without a
    // log-out (the port no longer reaches the regulator).
    connect(ZAVReglerAnbindung, &ZAVAnbindung::portAbgegeben, this, [this] {
        if (ZAVVerbindungsart == 1) {
            ZAVOhneAbmeldung = true;
            ZAVVerbinden(0);
        }
    });

    ZAVAnfragen->setSperre([this] { return ZAVSendenGesperrt; });
    connect(ZAVReglerAnbindung, &ZAVAnbindung::antwort, this, [this](const QByteArray& zeile) {
        DataPacketZAVStringPacket(zeile);
    });
    connect(ZAVReglerAnbindung, &ZAVAnbindung::anfrageAufgegeben, this, [this] { ZAVAenderungenOffen = false; });
    connect(ZAVReglerAnbindung, &ZAVAnbindung::verbindungVerloren, this, [this](Anfragesteuerung::Verlust grund) {
        ZAVVerbindungVerloren(grund == Anfragesteuerung::Verlust::KeineVerbindung ? "LabelKeineVerbindung"
                                                                                   : "LabelKeineAntwort");
    });
    connect(ZAVReglerAnbindung, &ZAVAnbindung::abfrageFaellig, this, [this] { TimerZAVDatenabfrageTimer(); });
    connect(ZAVReglerAnbindung, &ZAVAnbindung::sperreAbgelaufen, this, [this] { TimerZAVWartenNachAusschaltenTimer(); });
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
    emit ZAVVerbindungGeaendert(modus == 0);
}

void TMainForm::ZAVVerbindungsstatusZeigen(const QString& text, const QString& symbol)
{
    if (FrameNavigation)
        FrameNavigation->VerbindungAnzeigen(text, symbol);
}

void TMainForm::ZAVTrennen()
{
    TimerZAVDatenabfrage.stop();
    ZAVVerbindungsstatusZeigen(Texte("LabelNichtVerbunden"), QString());

    const bool gesund = ZAVVerbindungsart != 0 && ZAVAntwortErhalten && ZAVAnfragen->wiederholungen() <= 2
                        && !ZAVNeustartLaeuft && !ZAVOhneAbmeldung;
    ZAVOhneAbmeldung = false;
    if (gesund) {
        // A give-up during this wait leaves the rest of the disconnect to this call.
        ZAVReglerAnbindung->offeneAnfrageAbwarten();
        // A request given up during the wait leaves the link unfit for the log-out.
        if (ZAVVerbindungsart != 0 && ZAVAnfragen->wiederholungen() <= 2)
            ZAVAnmelden(0);
    }

    // The serial port is closed only when the regulator holds it: the cleaning station may be
    // using it, and disconnecting the regulator must not cut the station off.
    ZAVVerbindungsart = 0;
    ZAVAktiveGasart = -1;
    ZAVReglerAnbindung->trennen();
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
    if (!ZAVReglerAnbindung->seriellVerbinden(ZAVComPort, &grund)) {
        ZAVVerbindungsfehler(grund);
        return;
    }
    ZAVAntwortErhalten = false;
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

    QString grund;
    if (!ZAVReglerAnbindung->tcpVerbinden(ZAVIPAdresse, &grund)) {
        ZAVVerbindungsfehler(grund);
        return;
    }
    ZAVAntwortErhalten = false;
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
    NachSeitenwechsel([this, text] {
        Hinweisfrage = 0;
        HinweisAnzeigen(text, false, true, false, false);
    });
}
