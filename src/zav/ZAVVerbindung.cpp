/*
 * Links the regulator to the main window. It shows the link state in the navigation frame and
 * raises notices for connect errors and link loss. It also reads window state, such as the user
 * level and whether the flash tool holds the serial port. A connect error first shows its notice,
 * then resets the navigation to disconnected through ZAVVerbindungsstatusZeigen; every serial
 * connect ends in the firmware update follow-up.
 */
#include "zav/ZAVTeil.h"
#include "app/Hauptfenster.h"

#include <QCoreApplication>
#include <QLabel>

#include "app/Navigation.h"
#include "app/Texte.h"
#include "link/SeriellePorts.h"
#include "zav/ZAVFirmware.h"

namespace {

// Caption of the home page's serial tile (the page need not exist).
QString SeriellBeschriftung()
{
    return QCoreApplication::translate("TFrameZAVHome", "Seriell");
}

} // namespace

void TZAVTeil::ZAVVerbindungsstatusZeigen(Status status, const QString& wohin)
{
    TFrameNavigation* navigation = Hauptfenster->FrameNavigation;
    // Without a navigation frame no state is shown at all, not even for a disconnect.
    if (!navigation)
        return;
    switch (status) {
    case Status::Getrennt:
        navigation->VerbindungsstatusSetzen(Geraetenummer(), Texte("LabelNichtVerbunden"), QString());
        // The control-mode label is optional in the frame; when present it is emptied, since a
        // disconnected regulator has no mode to show.
        if (navigation->LabelRegelungsart)
            navigation->LabelRegelungsart->setText(QString());
        break;
    case Status::Seriell:
        // For a serial link wohin carries the port number as text; toInt turns text that is no
        // number into 0.
        navigation->VerbindungsstatusSetzen(Geraetenummer(),
                                            Texte("LabelVerbunden") + QStringLiteral(" (") + SeriellBeschriftung()
                                                + QLatin1Char(' ') + SeriellePorts::Kurzname(SeriellePorts::Anzeigename(wohin.toInt()))
                                                + QLatin1Char(')'),
                                            TFrameNavigation::RSSVGDocumentSeriell);
        break;
    case Status::Tcp:
        // For TCP wohin is the address text and is shown as it stands.
        navigation->VerbindungsstatusSetzen(Geraetenummer(), Texte("LabelVerbunden") + QStringLiteral(" (IP:") + wohin + QLatin1Char(')'),
                                            TFrameNavigation::RSSVGDocumentEthernet);
        break;
    }
}

void TZAVTeil::ZAVVerbindungsfehler(const QString& grund)
{
    Hauptfenster->Hinweisfrage = 0;
    // The reason follows on its own line; ok is false and abbrechen true, in the parameter order
    // ZAVHinweisZeigen uses.
    Hauptfenster->HinweisAnzeigen(Texte("LabelVerbindungsfehler") + QLatin1Char('\n') + grund, false, true, false, false);
    // The empty wohin is never read for Getrennt.
    ZAVVerbindungsstatusZeigen(Status::Getrennt, QString());
}

void TZAVTeil::ZAVVerlustBeginnt()
{
    Hauptfenster->EingabeDerFamilieSchliessen(2);
}

void TZAVTeil::ZAVVerlustMelden(const char* grundLabel)
{
    // Not a tap: the double-tap lock of a tap just before must not keep the dead device's page.
    Hauptfenster->BefehlIntern(255);
    Hauptfenster->HinweisNachSeitenwechsel(Texte("LabelKommunikationsfehler") + QLatin1Char('\n') + Texte(grundLabel));
}

void TZAVTeil::ZAVHinweisZeigen(const QString& text, bool ok, bool abbrechen)
{
    Hauptfenster->Hinweisfrage = 0;
    Hauptfenster->HinweisAnzeigen(text, ok, abbrechen, false, false);
}

void TZAVTeil::ZAVHinweisSchliessen()
{
    Hauptfenster->PanelHinweis->hide();
}

void TZAVTeil::ZAVWartehinweisBeenden()
{
    Hauptfenster->WartehinweisBeenden();
}

int TZAVTeil::ZAVBenutzerlevel() const
{
    return Hauptfenster->Benutzerlevel;
}

bool TZAVTeil::ZAVSeriellGesperrt(QString* grund) const
{
    // grund is written only when the port is locked, so it must be non-null then; on false it is
    // left as it was.
    if (!Hauptfenster->ComPortBeimFlashtool)
        return false;
    *grund = Texte("LabelPortBeimFlashtool");
    return true;
}

void TZAVTeil::ZAVSeriellVerbunden()
{
    // Version, serial number and variant, and the follow-up of a firmware update: every serial connect.
    ZAVUpdateNacharbeiten();
}
