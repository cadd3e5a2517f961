/*
 * Builds the maintenance page and sends the station its mode and output requests. The mode tile
 * toggles maintenance, and six output tiles toggle outputs 1..6. Their states live only in
 * Wartungsmodus and Ausgaenge, and DWUWartungAktualisieren draws the icons from them. Every
 * request may leave the page destroyed, so each method holds a QPointer to itself and checks it
 * after each send. Uebernehmen, called once the page exists, adopts a station already in step 98.
 */
#include "dwu/DWU_EinstellungenWartung.h"

#include "app/Hauptfenster.h"
#include "dwu/DWUTeil.h"
#include "dwu/Dwu_funktionen.h"

QPointer<TFrameDWUEinstellungenWartung> FrameDWUEinstellungenWartung;

const QString TFrameDWUEinstellungenWartung::RSSVGDocumentJa = QStringLiteral(":/icons/ja.svg");
const QString TFrameDWUEinstellungenWartung::RSSVGDocumentNein = QStringLiteral(":/icons/nein.svg");

TFrameDWUEinstellungenWartung::TFrameDWUEinstellungenWartung(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("DWUEinstellungenWartung"))
{
    setObjectName(QStringLiteral("FrameDWUEinstellungenWartung"));
    PanelWartung = KachelHinzufuegen(QStringLiteral("Wartung"), tr("Wartung"), RSSVGDocumentNein, 2);
    PanelSpannen = KachelHinzufuegen(QStringLiteral("Spannen"), tr("Spannen"), RSSVGDocumentNein, 3);
    PanelHub = KachelHinzufuegen(QStringLiteral("Hub"), tr("Hub"), RSSVGDocumentNein, 4);
    PanelReady = KachelHinzufuegen(QStringLiteral("Ready"), tr("Ready"), RSSVGDocumentNein, 5);
    PanelMotor = KachelHinzufuegen(QStringLiteral("Motor"), tr("Motor"), RSSVGDocumentNein, 6);
    PanelDAV = KachelHinzufuegen(QStringLiteral("DAV"), tr("DAV"), RSSVGDocumentNein, 7);
    PanelFehler = KachelHinzufuegen(QStringLiteral("Fehler"), tr("Fehler"), RSSVGDocumentNein, 8);

    // Direct tiles: they send the station's requests themselves, outside the dispatcher.
    PanelWartung->AktionSetzen([this] { PanelWartungMouseUp(); });
    // n is captured by value, so each output tile calls AusgangMouseUp with its own number 1..6.
    for (int n = 1; n <= 6; ++n)
        Ausgang(n)->AktionSetzen([this, n] { AusgangMouseUp(n); });

    // Column, row: the mode tile sits alone in row 0 beside three placeholders, and the six
    // outputs fill rows 1 and 2 in wire order.
    RasterZelleSetzen(PanelWartung, 0, 0);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel1")), 1, 0);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel6")), 2, 0);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel11")), 3, 0);
    RasterZelleSetzen(PanelSpannen, 0, 1);
    RasterZelleSetzen(PanelHub, 1, 1);
    RasterZelleSetzen(PanelReady, 2, 1);
    RasterZelleSetzen(PanelMotor, 3, 1);
    RasterZelleSetzen(PanelDAV, 0, 2);
    RasterZelleSetzen(PanelFehler, 1, 2);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel16")), 2, 2);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel21")), 3, 2);

    // Draws the defaults: mode off, every output crossed and disabled.
    DWUWartungAktualisieren();
    KachelnFertig();
}

void TFrameDWUEinstellungenWartung::Uebernehmen()
{
    // The step was asked just before the page was built (nothing is sent while the link is down,
    // the step last received decides then). A step the link did not report sends nothing.
    if (!DWUTeil || DWUTeil->DWUSchritt != 98
        || (DWUTeil->DWUVerbindung != 0 && !DWUTeil->DWUBekannt(DWUWert::Schritt)))
        return;
    // Order: members first, then MAINT 1, then every output off, then the redraw. If the page goes
    // away during a request, the rest is skipped.
    QPointer<TFrameDWUEinstellungenWartung> selbst(this);
    Wartungsmodus = true;
    for (bool& a : Ausgaenge)
        a = false;
    DWUWartungSetzen(1);
    if (!selbst || !AlleAusgaengeAus())
        return;
    DWUWartungAktualisieren();
}

// Maps wire number 1..6 to its tile. Any other number gives null, and DWUWartungAktualisieren
// dereferences the result unchecked, so its loop must stay within 1..6.
TKachel* TFrameDWUEinstellungenWartung::Ausgang(int nummer) const
{
    switch (nummer) {
    case 1: return PanelSpannen;
    case 2: return PanelHub;
    case 3: return PanelReady;
    case 4: return PanelMotor;
    case 5: return PanelDAV;
    case 6: return PanelFehler;
    default: return nullptr;
    }
}

// Sends OUT n 0 for n = 1..6. If the page vanishes during output 2, outputs 3..6 are not sent.
bool TFrameDWUEinstellungenWartung::AlleAusgaengeAus()
{
    QPointer<TFrameDWUEinstellungenWartung> selbst(this);
    for (int n = 1; n <= 6; ++n) {
        DWUAusgangSetzen(n, 0);
        if (!selbst)
            return false;
    }
    return true;
}

void TFrameDWUEinstellungenWartung::DWUWartungAktualisieren()
{
    // Outputs can be used only in maintenance mode. Index n-1 because wires count from 1.
    PanelWartung->SymbolSetzen(Wartungsmodus ? RSSVGDocumentJa : RSSVGDocumentNein);
    for (int n = 1; n <= 6; ++n) {
        TKachel* k = Ausgang(n);
        k->Freigeben(Wartungsmodus);
        k->SymbolSetzen(Ausgaenge[n - 1] ? RSSVGDocumentJa : RSSVGDocumentNein);
    }
}

void TFrameDWUEinstellungenWartung::PanelWartungMouseUp()
{
    // The mode shown comes from the station's step: while this link has not reported it, the
    // toggle would switch from a guess.
    if (DWUTeil && DWUTeil->DWUVerbindung != 0 && !DWUTeil->DWUBekannt(DWUWert::Schritt))
        return;
    QPointer<TFrameDWUEinstellungenWartung> selbst(this);
    // Entering sends MAINT 1 before switching the outputs off. Leaving switches the six outputs
    // off first and only then sends MAINT 0, so the outputs are off before maintenance ends.
    // Example, on to off: the members are cleared, OUT 1..6 0, MAINT 0, redraw.
    Wartungsmodus = !Wartungsmodus;
    for (bool& a : Ausgaenge)
        a = false;
    // The members and icons change even while the link is down: the requests then send nothing.
    if (Wartungsmodus) {
        DWUWartungSetzen(1);
        if (!selbst)
            return;
    }
    if (!AlleAusgaengeAus())
        return;
    if (!Wartungsmodus) {
        DWUWartungSetzen(0);
        if (!selbst)
            return;
    }
    DWUWartungAktualisieren();
}

void TFrameDWUEinstellungenWartung::AusgangMouseUp(int ausgang)
{
    // Out-of-range numbers are ignored.
    if (ausgang < 1 || ausgang > 6)
        return;
    QPointer<TFrameDWUEinstellungenWartung> selbst(this);
    bool& zustand = Ausgaenge[ausgang - 1];
    // The member flips before the send, so the value sent is the new state. For example, output 3
    // when off becomes true and sends DWUAusgangSetzen(3, 1).
    zustand = !zustand;
    DWUAusgangSetzen(ausgang, zustand ? 1 : 0);
    if (!selbst)
        return;
    DWUWartungAktualisieren();
}
