/*
 * Ties the station's pages into the main window. The constructor registers the eight DWU frames
 * and sets the global DWUTeil; the window then calls in by page, question or input number.
 * SeiteAnzeigen builds or shows pages 62 to 69, calling Freigeben with the frames named for each
 * and setting the menu title. Frage and Eingabe act on the shell's answer codes: 250 and 251 for
 * yes and no, 248 for OK. Each hook returns false for numbers it does not handle.
 */
#include "dwu/DWUTeil.h"

#include <QLabel>

#include "app/Hauptfenster.h"
#include "app/Seitenaufbau.h"
#include "app/Texte.h"
#include "dwu/DWUAnbindung.h"
#include "dwu/Dwu_funktionen.h"
#include "dwu/DWU_Einstellungen.h"
#include "dwu/DWU_EinstellungenDWU.h"
#include "dwu/DWU_EinstellungenEndschalter.h"
#include "dwu/DWU_EinstellungenSoftware.h"
#include "dwu/DWU_EinstellungenWartung.h"
#include "dwu/DWU_Home.h"
#include "dwu/DWU_Timing.h"
#include "dwu/DWU_Verbindung.h"
#include "link/Anfragesteuerung.h"

// Set by the constructor; the destructor clears it only while it still points to that object.
TDWUTeil* DWUTeil = nullptr;

TDWUTeil::TDWUTeil(THauptfenster* fenster)
    : DWUStation(fenster->ComPort, fenster)
{
    DWUTeil = this;
    fenster->SeitenRegistrieren({
        SEITE(FrameDWUHome, "DWUHome"),
        SEITE(FrameDWUEinstellungen, "DWUEinstellungen"),
        SEITE(FrameDWUEinstellungenDWU, "DWUEinstellungenDWU"),
        SEITE(FrameDWUEinstellungenSoftware, "DWUEinstellungenSoftware"),
        SEITE(FrameDWUEinstellungenWartung, "DWUEinstellungenWartung"),
        SEITE(FrameDWUTiming, "DWUTiming"),
        SEITE(FrameDWUVerbindung, "DWUVerbindung"),
        SEITE(FrameDWUEinstellungenEndschalter, "DWUEinstellungenEndschalter"),
    });
}

TDWUTeil::~TDWUTeil()
{
    // The link object outlives this part until the window deletes its children: nothing it
    // reports may reach the part any more (the station lets go of it in its own destructor).
    QObject::disconnect(DWUStationsAnbindung, nullptr, nullptr, nullptr);
    DWUAbfrage->stoppen();
    if (DWUTeil == this)
        DWUTeil = nullptr;
}

void TDWUTeil::BeiErsterAktivierung()
{
    DWUVerbinden(0);
}

void TDWUTeil::GeraeteauswahlBetreten()
{
    DWUVerbindungsstatusZeigen(); // the station stays connected here
}

void TDWUTeil::ProgrammEnde(bool aktiv)
{
    // DWUVerbinden(0) runs only when the part is active at program end.
    if (aktiv)
        DWUVerbinden(0);
}

void TDWUTeil::VorSeitenwechsel(int seite)
{
    // The page left needs no more of its values: its pass ends with the request on the wire.
    DWUStationsAnbindung->abfrage()->seiteWechselt(seite);
}

void TDWUTeil::SeiteVorbereiten(int seite, std::function<void()> fertig)
{
    // Only page 68 needs preparing; every other page goes on at once through fertig.
    if (seite != 68) {
        fertig();
        return;
    }
    // The step read is queued before fertig is handed to DWUAnfragen->schritt, so the switch to
    // this page continues from the request queue and not from here.
    DWUSchrittLesen();
    DWUAnfragen->schritt(std::move(fertig));
}

bool TDWUTeil::SeiteAnzeigen(int seite)
{
    THauptfenster* const f = Hauptfenster;
    auto titel = [f](const char* label) { f->LabelMenu->setText(Texte(label)); };

    switch (seite) {
    case 62: {
        Freigeben({"FrameGeraeteauswahl"});
        TFrameDWUHome* frame = FrameDWUHome.data();
        // The home frame is reused when it exists and built only when it does not; every other
        // page is built with FrameErstellen.
        if (frame)
            FrameZeigen(frame, f->PanelMain);
        else
            FrameErstellen(FrameDWUHome, f->PanelMain);
        f->AktivesGeraet = 3;
        DWUVerbindungsstatusZeigen();
        titel("LabelHomeDWU");
        break;
    }
    case 63:
        Freigeben({"FrameDWUHome", "FrameDWUEinstellungenDWU", "FrameDWUTiming"});
        FrameErstellen(FrameDWUTiming, f->PanelMain);
        titel("LabelTiming");
        break;
    case 64:
        Freigeben({"FrameDWUHome", "FrameSprache", "FrameDWUEinstellungen"});
        FrameErstellen(FrameDWUEinstellungen, f->PanelMain);
        titel("LabelEinstellungen");
        break;
    case 65:
        Freigeben({"FrameDWUEinstellungen", "FrameDWUEinstellungenSoftware"});
        FrameErstellen(FrameDWUEinstellungenSoftware, f->PanelMain);
        titel("LabelEinstellungenSoftware");
        break;
    case 66:
        Freigeben({"FrameDWUEinstellungenSoftware", "FrameDWUVerbindung"});
        // The port scan paints "scan..." while it runs: the host is on screen before the page.
        f->PanelMain->show();
        FrameErstellen(FrameDWUVerbindung, f->PanelMain, true);
        titel("LabelVerbindung");
        break;
    case 67:
        Freigeben({"FrameDWUEinstellungen", "FrameDWUEinstellungenWartung", "FrameDWUEinstellungenDWU"});
        FrameErstellen(FrameDWUEinstellungenDWU, f->PanelMain);
        titel("LabelEinstellungenDWU");
        break;
    case 68:
        Freigeben({"FrameDWUEinstellungenDWU", "FrameDWUEinstellungenWartung"});
        FrameErstellen(FrameDWUEinstellungenWartung, f->PanelMain);
        titel("LabelEinstellungenDWUWartung");
        // Run from the event loop, once the page switch is over.
        if (QPointer<TFrameDWUEinstellungenWartung> seite = FrameDWUEinstellungenWartung.data())
            QMetaObject::invokeMethod(
                seite,
                [seite] {
                    // The queued call may run after the page is gone; the QPointer is then null
                    // and Uebernehmen is skipped.
                    if (seite)
                        seite->Uebernehmen();
                },
                Qt::QueuedConnection);
        break;
    case 69:
        Freigeben({"FrameDWUEinstellungenDWU", "FrameDWUEinstellungenEndschalter"});
        FrameErstellen(FrameDWUEinstellungenEndschalter, f->PanelMain);
        titel("LabelEinstellungenDWUEndschalter");
        break;

    default:
        // Page numbers outside 62 to 69 are not this part's, and false tells the caller it showed
        // nothing.
        return false;
    }
    return true;
}

bool TDWUTeil::Frage(int frage, int code)
{
    // Any code other than 250 or 251 leaves the hint panel up and does nothing.
    const bool ja = code == 250;
    const bool nein = code == 251;
    auto verbergen = [] { Hauptfenster->PanelHinweis->hide(); };

    switch (frage) {
    case 21:
        if (ja) {
            verbergen();
            // Yes to question 21 calls DWUVerbinden(0) before switching to page 66.
            DWUVerbinden(0);
            Hauptfenster->SeiteWechseln(66);
        } else if (nein) {
            verbergen();
        }
        break;
    case 22:
    case 23:
        if (ja || nein)
            verbergen();
        // Only yes acts: 22 starts a cleaning cycle and 23 the wire cutter; the result of the call
        // is not looked at.
        if (ja) {
            if (frage == 22)
                DWUZyklusStarten();
            else
                DWUDrahtSchneiden();
        }
        break;

    default:
        return false;
    }
    return true;
}

bool TDWUTeil::Eingabe(int kontext, int code)
{
    // Only 248 writes the value; any other code just closes the prompt.
    const bool ok = code == 248;
    switch (kontext) {
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
        if (ok) {
            switch (kontext) {
            case 34: DWUFraeszeitSchreiben(DWUFraeszeit); break;
            case 35: DWUPausenzeitSchreiben(DWUPausenzeit); break;
            case 36: DWUStartverzoegerungSchreiben(DWUStartverzoegerung); break;
            case 37: DWUHubtimeoutSchreiben(DWUHubtimeout); break;
            // Context 38 writes the cycle count as its low byte: 2 stays 2, while 258 would also
            // become 2.
            default: DWUReinigungszyklenSchreiben(quint8(DWUReinigungszyklen & 0xFF)); break;
            }
            // The value written is shown at once and held against older reads of it.
            if (FrameDWUTiming)
                FrameDWUTiming->DWUZeitenAnzeigen(DWUFraeszeit, DWUPausenzeit, DWUStartverzoegerung, DWUHubtimeout);
        }
        // The text-input panel is disabled and hidden for every code, whether OK or not.
        Hauptfenster->PanelTexteingabe->setEnabled(false);
        Hauptfenster->PanelTexteingabe->hide();
        break;

    default:
        return false;
    }
    return true;
}
