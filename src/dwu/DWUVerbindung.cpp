#include "dwu/DWUTeil.h"
#include "app/Hauptfenster.h"

#include <QCoreApplication>
#include <QLabel>

#include "app/Navigation.h"
#include "app/Texte.h"
#include "dwu/DWU_EinstellungenEndschalter.h"
#include "dwu/DWU_Home.h"
#include "dwu/DWU_Timing.h"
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
    if (DWUTeil && Hauptfenster->FrameNavigation)
        Hauptfenster->FrameNavigation->VerbindungsstatusSetzen(DWUTeil->Geraetenummer(), text, symbol);
}

} // namespace

void DWUVerbindungsstatusZeigen()
{
    if (!DWUTeil)
        return;
    // Also when down: a link ended quietly (the regulator took the port) left its old line.
    if (DWUTeil->DWUVerbindung != 1) {
        StatusZeigen(Texte("LabelNichtVerbunden"), QString());
        return;
    }
    StatusZeigen(Texte("LabelVerbunden") + QStringLiteral(" (") + USBBeschriftung() + QLatin1Char(' ')
                     + SeriellePorts::Kurzname(SeriellePorts::Anzeigename(Hauptfenster->DWUComPort))
                     + QLatin1Char(')'),
                 TFrameNavigation::RSSVGDocumentUSB);
}

int TDWUTeil::DWUAbfrageSeite() const
{
    return Hauptfenster->AktuelleSeite;
}

bool TDWUTeil::DWUAbfrageFrei() const
{
    return !Hauptfenster->ComPortBeimFlashtool;
}

void TDWUTeil::DWUHinweisZeigen(const QString& text)
{
    Hauptfenster->HinweisWennFrei(text);
}

void TDWUTeil::DWUVerbinden(int modus)
{
    THauptfenster& fenster = *Hauptfenster;
    const auto verbindungsfehler = [&fenster](const QString& grund) {
        fenster.Hinweisfrage = 0;
        fenster.HinweisAnzeigen(Texte("LabelVerbindungsfehler") + QLatin1Char('\n') + grund, false, true, false, false);
    };
    if (modus == 1) {
        if (fenster.DWUComPort == 0) {
            verbindungsfehler(Texte("LabelKeinCOMPortAusgewaehlt"));
            StatusZeigen(Texte("LabelNichtVerbunden"), QString());
        } else if (fenster.ComPortBeimFlashtool) {
            verbindungsfehler(Texte("LabelPortBeimFlashtool"));
        } else {
            // One family at a time on the port: a regulator on it is logged out and let go first;
            // the connect comes once it has.
            if (ReglerTrennen && ReglerTrennen([this] { DWUVerbinden(1); }))
                return;
            QString grund;
            if (!DWUVerbindungOeffnen(fenster.DWUComPort, &grund)) {
                verbindungsfehler(grund);
                StatusZeigen(Texte("LabelNichtVerbunden"), QString());
            } else {
                DWUVerbindungsstatusZeigen();
            }
        }
    } else if (modus == 0) {
        StatusZeigen(Texte("LabelNichtVerbunden"), QString());
        DWUVerbindungSchliessen();
        if (FrameDWUHome)
            FrameDWUHome->DWULedSetzen(0);
        // Another family's pages keep their control-mode line.
        const int gezeigt = fenster.AngezeigteFamilie();
        if (fenster.FrameNavigation && fenster.FrameNavigation->LabelRegelungsart
            && (gezeigt == 0 || gezeigt == Geraetenummer()))
            fenster.FrameNavigation->LabelRegelungsart->clear();
    }
    if (FrameDWUHome)
        FrameDWUHome->DWUHomeAktualisieren();
}

void TDWUTeil::DWUPortAbgegeben()
{
    // Its status text stays.
    if (FrameDWUHome)
        FrameDWUHome->DWUHomeAktualisieren();
}

void TDWUTeil::DWUWerteVergessen()
{
    // Pages kept across the change (the home page refreshes with the link) show blanks again.
    if (FrameDWUTiming)
        FrameDWUTiming->DWUZeitenAnzeigen(DWUFraeszeit, DWUPausenzeit, DWUStartverzoegerung, DWUHubtimeout);
    if (FrameDWUEinstellungenEndschalter)
        FrameDWUEinstellungenEndschalter->DWUOptionenAnzeigen();
}

void TDWUTeil::DWUAktionAnzeigen()
{
    if (FrameDWUHome)
        FrameDWUHome->DWUStartFreigeben(FrameDWUHome->StartFrei);
}

void TDWUTeil::DWUVerbindungVerloren(const char* grundLabel)
{
    THauptfenster& fenster = *Hauptfenster;
    // Asked before the link goes: the station's pages are what the user is working with.
    const bool eigeneSeiten = fenster.AngezeigteFamilie() == Geraetenummer();
    fenster.EingabeDerFamilieSchliessen(3);
    DWUVerbinden(0);
    if (eigeneSeiten) {
        // The family's home page is the promised result, so the command lock must not drop it.
        fenster.HomeOhneSperre();
        fenster.HinweisNachSeitenwechsel(Texte("LabelKommunikationsfehler") + QLatin1Char('\n') + Texte(grundLabel));
        return;
    }
    // Lost behind another family's pages (or the device selection): those pages, their prompt or
    // question stay; the notice says which device it was and waits for a free panel.
    fenster.HinweisWennFrei(Texte("LabelKommunikationsfehlerReinigungsstation") + QLatin1Char('\n') + Texte(grundLabel));
}
