/*
 * Turns the button codes of the login page and the wire-feed pages into actions on the main form.
 * Login codes go to the shell. Value-prompt codes are looked up in a table that names the page to
 * free, the heading, the bounds and the member to edit. The remaining codes switch pages, toggle
 * flags or open the service-interval prompts. Edits write straight into this part's own fields
 * through member pointers, and no device is contacted. A page frame is freed before its prompt
 * opens, so the rebuild after the answer shows the new value.
 */
#include "qyn/QYNTeil.h"
#include "app/Hauptfenster.h"

#include "app/Texte.h"
#include "qyn/QYN_Seitenmuster.h"

namespace {

// A value prompt of the job pages: the frame of the page that asks is freed first, so the answer's
// rebuild shows the new value (context 7).
struct JobPrompt
{
    int code;
    const char* frame;
    const char* ueberschrift;
    // Each row sets exactly one of kommazahl and zahl; BefehlAllgemein tests kommazahl first and
    // otherwise uses zahl.
    double QYNJobparameter::*kommazahl; // decimal entry, or
    qint32 QYNJobparameter::*zahl;      // integer entry
    // Bounds handed to the prompt; integer rows get them cast to int, so 0..1275 for StickoutPause
    // stays 0..1275.
    double min;
    double max;
    // Only read for decimal rows; integer rows leave it at 0.
    int dezimalen = 0; // decimal entry: as many as the value is shown with
};

// Searched linearly by code. Several codes share one frame and one heading and differ only in the
// member they write: 47 and 48 both free the tolerance page but edit Toleranz1 and Toleranz2.
// Example: code 44 frees FrameQYNJobFensterStickout and opens an integer prompt for StickoutPause
// from 0 to 1275.
const JobPrompt JobPrompts[] = {
    {38, "FrameQYNJobFensterFoerderbetrieb", "LabelDrahtgeschwindigkeitEingeben",
     &QYNJobparameter::DrahtgeschwindigkeitSoll, nullptr, 0, 10, QYNDezimalenGeschwindigkeit},
    {40, "FrameQYNJobFensterHeissdraht", "LabelStromHeissdrahtEingeben", &QYNJobparameter::HeissdrahtStromSoll,
     nullptr, 0, 500, QYNDezimalenStrom},
    {42, "FrameQYNJobFensterRueckzug", "LabelDrahtgeschwindigkeitEingeben",
     &QYNJobparameter::RueckzugGeschwindigkeit, nullptr, 0, 10, QYNDezimalenGeschwindigkeit},
    {43, "FrameQYNJobFensterRueckzug", "LabelLaengeEingeben", &QYNJobparameter::RueckzugLaenge, nullptr, 0, 20, QYNDezimalenLaenge},
    {44, "FrameQYNJobFensterStickout", "LabelPauseEingabe", nullptr, &QYNJobparameter::StickoutPause, 0, 1275},
    {45, "FrameQYNJobFensterStickout", "LabelDrahtgeschwindigkeitEingeben",
     &QYNJobparameter::StickoutGeschwindigkeit, nullptr, 0, 10, QYNDezimalenGeschwindigkeit},
    {46, "FrameQYNJobFensterStickout", "LabelLaengeEingeben", &QYNJobparameter::StickoutLaenge, nullptr, 0, 20, QYNDezimalenLaenge},
    {47, "FrameQYNJobFensterToleranzen", "LabelToleranzeingeben", &QYNJobparameter::Toleranz1, nullptr, 0, 100, QYNDezimalenToleranz},
    {48, "FrameQYNJobFensterToleranzen", "LabelToleranzeingeben", &QYNJobparameter::Toleranz2, nullptr, 0, 100, QYNDezimalenToleranz},
    {49, "FrameQYNJobFensterToleranzen", "LabelAusblendezeitEingeben", nullptr, &QYNJobparameter::Ausblendezeit,
     0, 1275},
    {50, "FrameQYNJobFensterWarnungen", "LabelMotorstromEingeben", &QYNJobparameter::VorwarnungFrontdrive,
     nullptr, 0, 500, QYNDezimalenStrom},
    {51, "FrameQYNJobFensterWarnungen", "LabelMotorstromEingeben", &QYNJobparameter::StoerungFrontdrive, nullptr,
     0, 500, QYNDezimalenStrom},
    {52, "FrameQYNJobFensterWarnungen", "LabelMotorstromEingeben", &QYNJobparameter::VorwarnungReardrive,
     nullptr, 0, 500, QYNDezimalenStrom},
    {53, "FrameQYNJobFensterWarnungen", "LabelMotorstromEingeben", &QYNJobparameter::StoerungReardrive, nullptr,
     0, 500, QYNDezimalenStrom},
    {54, "FrameQYNJobFensterWarnungen", "LabelMittelwertEingeben", nullptr, &QYNJobparameter::Mittelwertbildung,
     2, 16},
};

// Freed before either service-interval prompt (codes 67 and 70), so the values page is rebuilt
// with the answer.
const char* const FrameServiceintervallWerte = "FrameQYNServiceIntervalleWerte";

} // namespace

// Codes 16..72: the login page (16..20) and the wire-feed pages (22..72). Nothing here contacts a
// device; the values live in the main form. Codes without a case do nothing.
void TQYNTeil::BefehlAllgemein(int code)
{
    THauptfenster& fenster = *Hauptfenster;
    // Codes outside 16..72 return without any effect.
    if (code < 16 || code > 72)
        return;

    // 16..20 belong to the login page; 21 falls through to the table and the switch, finds no case
    // and does nothing.
    if (code <= 20) {
        fenster.BenutzerloginBefehl(code);
        return;
    }

    // The table is searched before the switch, and a match returns, so a prompt code never reaches
    // the switch below.
    for (const JobPrompt& p : JobPrompts) {
        if (p.code != code)
            continue;
        // Freed first so the page is rebuilt after the answer; context 7 is set for every prompt
        // in this file.
        fenster.SeiteFreigeben(QLatin1String(p.frame));
        fenster.Eingabekontext = 7;
        // The member pointers resolve on this because TQYNTeil derives from QYNDaten, which
        // derives from QYNJobparameter.
        if (p.kommazahl)
            fenster.KommazahlEingeben(&(this->*p.kommazahl), Texte(p.ueberschrift), p.min, p.max, p.dezimalen);
        else
            fenster.ZahlEingeben(&(this->*p.zahl), Texte(p.ueberschrift), int(p.min), int(p.max));
        return;
    }

    // Refresh of a page that stays in place: no history entry.
    auto seiteAuffrischen = [this, &fenster](int seite) {
        fenster.AktuelleSeite = seite;
        if (!fenster.TimerMenu.isActive())
            fenster.TimerMenu.start();
    };

    switch (code) {
    case 22: fenster.SeiteWechseln(6); break;
    case 23: fenster.SeiteWechseln(7); break;
    case 24: fenster.SeiteWechseln(14); break;
    case 25: fenster.SeiteWechseln(15); break;
    case 27: fenster.SeiteWechseln(4); break;
    // Toggles the local flag and asks for home's gating to be refreshed.
    case 30: QYNVerbindungSetzen(!QYNVerbunden, true); break;
    case 31: fenster.SeiteWechseln(8); break;
    case 32: fenster.SeiteWechseln(10); break;
    case 33: fenster.SeiteWechseln(11); break;
    case 34: fenster.SeiteWechseln(9); break;
    case 35: fenster.SeiteWechseln(12); break;
    case 36: fenster.SeiteWechseln(13); break;
    case 39:
        // Toggles the flag, then redraws page 8, the conveying editor, in place; code 41 does the
        // same for page 9, the hot-wire editor.
        DrahtgeschwindigkeitVomBus = !DrahtgeschwindigkeitVomBus;
        seiteAuffrischen(8);
        break;
    case 41:
        HeissdrahtVomBus = !HeissdrahtVomBus;
        seiteAuffrischen(9);
        break;
    case 55: fenster.SeiteWechseln(20); break;
    case 57: fenster.SeiteWechseln(22); break;
    case 63:
    case 64:
    case 65:
    case 66:
        // Maps 63..66 to selections 0..3; for example, 65 selects 2 (Zyklen) before page 23 opens.
        ServiceintervallAuswahl = code - 63;
        fenster.SeiteWechseln(23);
        break;
    case 67:
        fenster.SeiteFreigeben(QLatin1String(FrameServiceintervallWerte));
        fenster.Eingabekontext = 7;
        // The selection picks both the member and the kind of entry. Zyklen is an integer from 1
        // to 1000, while the others are decimals from 0 to 1000. An out-of-range selection opens
        // no prompt, yet the page has already been freed and the context set.
        switch (ServiceintervallAuswahl) {
        case 0:
            fenster.KommazahlEingeben(&BetriebsstundenVorgabe, Texte("LabelBetriebsstundenEingeben"), 0, 1000,
                                      QYNDezimalenStunden);
            break;
        case 1:
            fenster.KommazahlEingeben(&FoerderzeitVorgabe, Texte("LabelFoerderzeitEingeben"), 0, 1000, QYNDezimalenStunden);
            break;
        case 2:
            fenster.ZahlEingeben(&ZyklenVorgabe, Texte("LabelZyklenEingeben"), 1, 1000);
            break;
        case 3:
            fenster.KommazahlEingeben(&FoerdermengeVorgabe, Texte("LabelFoerdermengeEingeben"), 0, 1000,
                                      QYNDezimalenFoerdermenge);
            break;
        default:
            break;
        }
        break;
    case 68:
        // Redraws whichever page is current, again without a history entry.
        seiteAuffrischen(fenster.AktuelleSeite);
        break;
    case 69: {
        // The array order must match the selection numbering 0..3.
        bool* aktiv[] = {&BetriebsstundenAktiv, &FoerderzeitAktiv, &ZyklenAktiv, &FoerdermengeAktiv};
        // An out-of-range selection changes no flag, but the page is still refreshed.
        if (ServiceintervallAuswahl >= 0 && ServiceintervallAuswahl <= 3)
            *aktiv[ServiceintervallAuswahl] = !*aktiv[ServiceintervallAuswahl];
        seiteAuffrischen(fenster.AktuelleSeite);
        break;
    }
    case 70: {
        QString* meldung[] = {&BetriebsstundenMeldung, &FoerderzeitMeldung, &ZyklenMeldung, &FoerdermengeMeldung};
        // An out-of-range selection does nothing at all, not even freeing the page.
        if (ServiceintervallAuswahl < 0 || ServiceintervallAuswahl > 3)
            break;
        fenster.SeiteFreigeben(QLatin1String(FrameServiceintervallWerte));
        fenster.Eingabekontext = 7;
        QString* ziel = meldung[ServiceintervallAuswahl];
        // The prompt starts from the current message text, so an edit begins from what is stored.
        fenster.TextEingeben(ziel, Texte("LabelMeldungEingeben"), *ziel, false, 0, true, true);
        break;
    }
    case 71: fenster.SeiteWechseln(1); break;
    case 72: fenster.SeiteWechseln(29); break;
    default:
        break;
    }
}
