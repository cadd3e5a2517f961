/*
 * Builds the login page on the shared tile-page base: six tiles that send codes 16 to 21 and four
 * blank placeholders, all placed on a grid. The level-3 tile is always built, and it is disabled
 * and hidden when there is no main window or its KelmorAnzeigen flag is off. The page is held in
 * the global guarded pointer FrameBenutzerlogin and released through FrameFreigeben.
 */
#include "app/Benutzerlogin.h"

#include "app/Hauptfenster.h"
#include "app/Seitenaufbau.h"

// A QPointer, so a freed page leaves null here instead of a dangling address; BenutzerlevelSetzen
// tests it before going back to the previous page.
QPointer<TFrameBenutzerlogin> FrameBenutzerlogin;

const QString TFrameBenutzerlogin::RSSVGDocumentBenutzer0 = QStringLiteral(":/icons/benutzer0.svg");
const QString TFrameBenutzerlogin::RSSVGDocumentBenutzer1 = QStringLiteral(":/icons/benutzer1.svg");
const QString TFrameBenutzerlogin::RSSVGDocumentBenutzer2 = QStringLiteral(":/icons/benutzer2.svg");
const QString TFrameBenutzerlogin::RSSVGDocumentBenutzer3 = QStringLiteral(":/icons/benutzer3.svg");
const QString TFrameBenutzerlogin::RSSVGDocumentPasswortBenutzer1 = QStringLiteral(":/icons/passwort.svg");
const QString TFrameBenutzerlogin::RSSVGDocumentSprache = QStringLiteral(":/icons/signalflagge.svg");

namespace {

// An empty translation (a damaged language file) must not blank a caption.
QString Beschriftung(const char* deutsch)
{
    // E.g. a language file that translates "Service" to an empty text gives the German "Service"
    // again; QT_TR_NOOP at the call sites only marks the texts for extraction.
    const QString t = TFrameBenutzerlogin::tr(deutsch);
    return t.isEmpty() ? QString::fromUtf8(deutsch) : t;
}

bool KelmorAnzeigen()
{
    // Without a main window the level-3 tile is hidden too.
    return Hauptfenster && Hauptfenster->KelmorAnzeigen;
}

} // namespace

TFrameBenutzerlogin::TFrameBenutzerlogin(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("Benutzerlogin"))
{
    // The last argument is the code the tile sends: 16 to 21, in the order the tiles are built.
    PanelBenutzer0 = KachelHinzufuegen(QStringLiteral("Benutzer0"), Beschriftung(QT_TR_NOOP("Bediener")),
                                       RSSVGDocumentBenutzer0, 2, 16);
    PanelBenutzer1 = KachelHinzufuegen(QStringLiteral("Benutzer1"), Beschriftung(QT_TR_NOOP("Einrichter")),
                                       RSSVGDocumentBenutzer1, 3, 17);
    PanelBenutzer2 = KachelHinzufuegen(QStringLiteral("Benutzer2"), Beschriftung(QT_TR_NOOP("Service")),
                                       RSSVGDocumentBenutzer2, 4, 18);
    PanelBenutzer3 = KachelHinzufuegen(QStringLiteral("Benutzer3"), Beschriftung(QT_TR_NOOP("Kelmor")),
                                       RSSVGDocumentBenutzer3, 5, 19);
    PanelPasswortAendern = KachelHinzufuegen(QStringLiteral("PasswortAendern"),
                                             Beschriftung(QT_TR_NOOP("Einrichter Passwort ändern")),
                                             RSSVGDocumentPasswortBenutzer1, 6, 20);
    PanelSprache = KachelHinzufuegen(QStringLiteral("Sprache"), Beschriftung(QT_TR_NOOP("Sprache")),
                                     RSSVGDocumentSprache, 7, 21);

    // The first coordinate runs 0..3 and the second 0..2; the password tile and Panel6 start at 0
    // and 2 and both pass a further 2, so the middle row holds two items where the other rows hold
    // four.
    RasterZelleSetzen(PanelBenutzer0, 0, 0);
    RasterZelleSetzen(PanelBenutzer1, 1, 0);
    RasterZelleSetzen(PanelBenutzer2, 2, 0);
    RasterZelleSetzen(PanelBenutzer3, 3, 0);
    RasterZelleSetzen(PanelPasswortAendern, 0, 1, 2);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel6")), 2, 1, 2);
    RasterZelleSetzen(PanelSprache, 0, 2);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel11")), 1, 2);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel16")), 2, 2);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel1")), 3, 2);

    // Without the setting the maker's tile is a blank that takes neither hover nor taps, so code 19
    // cannot be sent.
    if (!KelmorAnzeigen()) {
        PanelBenutzer3->Freigeben(false);
        PanelBenutzer3->Verbergen(true);
    }
    KachelnFertig();
}

void FrameBenutzerloginFreigeben()
{
    FrameFreigeben(FrameBenutzerlogin);
}
