#include "zav/ZAVTeil.h"

#include <QLabel>

#include "app/Hauptfenster.h"
#include "app/Navigation.h"
#include "app/Seitenaufbau.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/link/ZAVAnbindung.h"
#include "zav/monitoring/ZAV_EinstellungenMonitoring.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/pages/ZAV_Amortisationsrechner.h"
#include "zav/pages/ZAV_Ausgangsstaudruck.h"
#include "zav/pages/ZAV_Betriebsdaten.h"
#include "zav/pages/ZAV_Durchfluss.h"
#include "zav/pages/ZAV_Einstellungen.h"
#include "zav/pages/ZAV_EinstellungenSoftware.h"
#include "zav/pages/ZAV_EinstellungenZAV.h"
#include "zav/pages/ZAV_Fehler.h"
#include "zav/pages/ZAV_Fehlerspeicher.h"
#include "zav/pages/ZAV_FlussOffset.h"
#include "zav/pages/ZAV_Gasart.h"
#include "zav/pages/ZAV_GasartKonfigurieren.h"
#include "zav/pages/ZAV_GasartKonfigurierenWerte.h"
#include "zav/pages/ZAV_GasflussDR.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_Relaisbox.h"
#include "zav/pages/ZAV_RelaisboxFehlerkonfiguration.h"
#include "zav/pages/ZAV_Shunttyp.h"
#include "zav/pages/ZAV_SpracheGeraet.h"
#include "zav/pages/ZAV_Status.h"
#include "zav/pages/ZAV_SystemInfo.h"
#include "zav/pages/ZAV_Typ.h"
#include "zav/pages/ZAV_Ventilfrequenz.h"
#include "zav/pages/ZAV_Verbindung.h"
#include "zav/pages/ZAV_Verbindungseinstellung.h"
#include "zav/service/ZAV_Kalibrierung.h"
#include "zav/service/ZAV_Update.h"

TZAVTeil* ZAVTeil = nullptr;

TZAVTeil::TZAVTeil(THauptfenster* fenster)
    : ZAVRegler(fenster->ComPort, *fenster, fenster)
{
    ZAVTeil = this;
    fenster->SeitenRegistrieren({
        SEITE(FrameZAVHome, "ZAVHome"),
        SEITE(FrameZAVEinstellungen, "ZAVEinstellungen"),
        SEITE(FrameZAVVerbindung, "ZAVVerbindung"),
        SEITE(FrameZAVDurchfluss, "ZAVDurchfluss"),
        SEITE(FrameZAVStatus, "ZAVStatus"),
        SEITE(FrameZAVGasart, "ZAVGasart"),
        SEITE(FrameZAVGasartKonfigurieren, "ZAVGasartKonfigurieren"),
        SEITE(FrameZAVGasartKonfigurierenWerte, "ZAVGasartKonfigurierenWerte"),
        SEITE(FrameZAVFehler, "ZAVFehler"),
        SEITE(FrameZAVFehlerspeicher, ""), // no hover procedure
        SEITE(FrameZAVSpracheGeraet, "ZAVSprache"),
        SEITE(FrameZAVSystemInfo, "ZAVSystemInfo"),
        SEITE(FrameZAVBetriebsdaten, "ZAVBetriebsdaten"),
        SEITE(FrameZAVVentilfrequenz, "ZAVVentilfrequenz"),
        SEITE(FrameZAVVerbindungseinstellung, "ZAVVerbindungseinstellung"),
        SEITE(FrameZAVEinstellungenZAV, "ZAVEinstellungenZAV"),
        SEITE(FrameZAVGasFlussDR, "ZAVGasFlussDR"),
        SEITE(FrameZAVEinstellungenSoftware, "ZAVEinstellungenSoftware"),
        SEITE(FrameZAVEinstellungenMonitoring, "ZAVEinstellungenMonitoring"),
        SEITE(FrameZAVShunttyp, "ZAVShunttyp"),
        SEITE(FrameZAVAmortisationsrechner, "ZAVAmortisationsrechner"),
        SEITE(FrameZAVRelaisbox, "ZAVRelaisbox"),
        SEITE(FrameZAVRelaisboxFehlerkonfiguration, "ZAVRelaisboxFehlerkonfiguration"),
        SEITE(FrameZAVTyp, "ZAVTyp"),
        SEITE(FrameZAVUpdate, "ZAVUpdate"),
        // Also cleared by the others, so a lit tile never stays lit when the pointer leaves.
        SEITE(FrameZAVAusgangsstaudruck, "ZAVAusgangsstaudruck"),
        SEITE(FrameZAVFlussOffset, "ZAVFlussOffset"),
        SEITE(FrameZAVKalibrierung, "ZAVKalibrierung"),
        // Only the monitoring page clears its own highlight; freeing it ends a recording first.
        TSeitenEintrag{QStringLiteral("FrameZAVMonitoring"), QString(),
                       []() -> TSeitenFrame* { return FrameZAVMonitoring.data(); },
                       [] {
                           if (FrameZAVMonitoring && ZAVTeil)
                               ZAVTeil->ZAVMonitoringAufzeichnungBeenden();
                           FrameFreigeben(FrameZAVMonitoring);
                       }},
    });
    ZAVAbfrage->setSeitenquelle([] { return Hauptfenster->AktuelleSeite; });
    ZAVAbfrage->setFrei([] { return !Hauptfenster->ComPortBeimFlashtool; });
}

TZAVTeil::~TZAVTeil()
{
    // The link object outlives this part until the window deletes its children: nothing it
    // reports may reach the part any more.
    QObject::disconnect(ZAVReglerAnbindung, nullptr, nullptr, nullptr);
    if (ZAVTeil == this)
        ZAVTeil = nullptr;
}

void TZAVTeil::Gestartet()
{
    ZAVAktiveGasart = -1;
    ZAVGasflussDR = 0;
}

void TZAVTeil::BeiErsterAktivierung()
{
    ZAVVerbinden(0);
    ZAVAenderungenOffen = false;
    ZAVNeustart = ZAVNeustartZustand::Keiner;
}

void TZAVTeil::GeraeteauswahlBetreten()
{
    ZAVVerbinden(0);
    m_homeAngezeigt = false;
}

bool TZAVTeil::ZAVSpeichernBeimTrennen() const
{
    return m_homeAngezeigt && ZAVSpeichernFaellig();
}

void TZAVTeil::SpracheWechselt()
{
    if (ZAVVerbindungsart != 0) {
        ZAVVerbinden(0);
        // The program may end right after (a restart in the new language) and waits for nothing:
        // the log-out goes out now, not behind the reply of a request still open.
        ZAVAnfragen->verwerfen();
    }
}

void TZAVTeil::BeendenBestaetigt()
{
    ZAVAnfragen->verwerfen();
}

bool TZAVTeil::VerbindungEndetNoch(const std::function<void()>& danach)
{
    // The regulator stores its settings after "on 0" and takes the log-out only once that is
    // done; an open change the home page would store is stored first. The link ends with the
    // log-out, and the program waits for it.
    if (ZAVVerbindungsart != 0 && (ZAVSendesperreAktiv() || ZAVSpeichernBeimTrennen()))
        ZAVVerbinden(0);
    if (!ZAVTrennungWartet())
        return false;
    ZAVNachTrennung(danach);
    return true;
}

void TZAVTeil::ProgrammEnde(bool aktiv)
{
    ZAVMonitoringAufzeichnungBeenden();
    // Nothing may wait at the end: the log-out goes out without its reply.
    if (aktiv)
        ZAVTrennen(true);
}

void TZAVTeil::VorSeitenwechsel(int seite)
{
    // The page left needs no more of its values: its pass ends with the request on the wire, and
    // the new page's first query goes out next.
    ZAVAbfrage->seiteWechselt(seite);
    // The device selection ends the link with the home page still counted as shown.
    if (seite != 0)
        m_homeAngezeigt = seite == 34;
    // Page 40 is left only for page 45, Back or Home; whichever comes, the page goes.
    if (seite != 40)
        Freigeben({"FrameZAVMonitoring"});
}

void TZAVTeil::SeiteVorbereiten(int seite, std::function<void()> fertig)
{
    switch (seite) {
    case 41:
    case 43:
    case 47:
    case 48:
        // Their layout depends on the firmware.
        FirmwareVorAufbauLesen(std::move(fertig));
        return;
    case 50:
        // From firmware 1.5.0 on, the pressure-mode gas flow the page's tile depends on.
        FirmwareVorAufbauLesen(
            [this, fertig = std::move(fertig)] {
                ZAVGasflussDRNachVersionLesen();
                ZAVDanach(fertig);
            });
        return;
    default:
        fertig();
        return;
    }
}

// The version is asked once: only a "v" reply ends its request, so a late reply to an earlier
// request cannot leave the page built on an old version.
void TZAVTeil::FirmwareVorAufbauLesen(std::function<void()> fertig)
{
    if (ZAVVerbindungsart == 0) {
        fertig();
        return;
    }
    ZAVFirmwareLesen();
    ZAVDanach(std::move(fertig));
}

bool TZAVTeil::SeiteAnzeigen(int seite)
{
    THauptfenster* const f = Hauptfenster;
    auto titel = [f](const char* label) { f->LabelMenu->setText(Texte(label)); };

    switch (seite) {
    case 33: {
        Freigeben({"FrameGeraeteauswahl"});
        TFrameZAVTyp* frame = FrameZAVTyp.data();
        if (frame)
            FrameZeigen(frame, f->PanelMain);
        else
            FrameErstellen(FrameZAVTyp, f->PanelMain);
        f->AktivesGeraet = 0;
        titel("LabelTyp");
        break;
    }
    case 34: {
        Freigeben({"FrameZAVTyp", "FrameZAVGasart", "FrameZAVShunttyp"});
        TFrameZAVHome* frame = FrameZAVHome.data();
        if (frame)
            FrameZeigen(frame, f->PanelMain);
        else
            FrameErstellen(FrameZAVHome, f->PanelMain);
        f->AktivesGeraet = 2;
        titel("LabelHomeZAV2");
        f->FrameNavigation->LabelShunttyp->setText(Texte("LabelShunttyp") + QStringLiteral(": ")
                                                + QString::number(ShuntNennwert(*f)) + QStringLiteral(" A"));
        f->FrameNavigation->LabelShunttyp->show();
        f->FrameNavigation->LabelRegelungsart->show();
        break;
    }
    case 35:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVHome", "FrameZAVDurchfluss"});
        FrameErstellen(FrameZAVDurchfluss, f->PanelMain);
        titel("LabelSollflussGrundkennlinie");
        break;
    case 36:
        Freigeben({"FrameZAVHome", "FrameZAVGasart"});
        FrameErstellen(FrameZAVGasart, f->PanelMain)->SichtbarkeitAnzeigen();
        titel("LabelGasartAuswaehlen");
        break;
    case 37:
        Freigeben({"FrameZAVHome", "FrameZAVStatus"});
        FrameErstellen(FrameZAVStatus, f->PanelMain);
        titel("LabelStatus");
        break;
    case 38:
        Freigeben({"FrameZAVHome", "FrameZAVSystemInfo"});
        FrameErstellen(FrameZAVSystemInfo, f->PanelMain);
        titel("LabelSystemInfo");
        break;
    case 39:
        Freigeben({"FrameZAVSystemInfo", "FrameZAVBetriebsdaten"});
        FrameErstellen(FrameZAVBetriebsdaten, f->PanelMain);
        titel("LabelBetriebsdaten");
        break;
    case 41:
        Freigeben({"FrameZAVStatus", "FrameZAVFehler"});
        FrameErstellen(FrameZAVFehler, f->PanelMain);
        titel("LabelFehler");
        break;
    case 42:
        Freigeben({"FrameZAVStatus", "FrameZAVFehlerspeicher"});
        FrameErstellen(FrameZAVFehlerspeicher, f->PanelMain);
        titel("LabelFehlerspeicher");
        break;
    case 43:
        Freigeben({"FrameZAVHome", "FrameSprache", "FrameZAVEinstellungen"});
        FrameErstellen(FrameZAVEinstellungen, f->PanelMain);
        titel("LabelEinstellungen");
        break;
    case 44:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVEinstellungenSoftware"});
        FrameErstellen(FrameZAVEinstellungenSoftware, f->PanelMain);
        titel("LabelEinstellungenSoftware");
        break;
    case 45:
        // The monitoring page (40) goes as well once it exists; no other page frees this one.
        Freigeben({"FrameZAVEinstellungen", "FrameZAVMonitoring", "FrameZAVEinstellungenMonitoring"});
        FrameErstellen(FrameZAVEinstellungenMonitoring, f->PanelMain);
        titel("LabelEinstellungenMonitoring");
        break;
    case 46:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVAmortisationsrechner"});
        FrameErstellen(FrameZAVAmortisationsrechner, f->PanelMain);
        titel("LabelAmortisationsrechner");
        break;
    case 47:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVRelaisbox"});
        FrameErstellen(FrameZAVRelaisbox, f->PanelMain);
        titel("LabelEinstellungenRelaisbox");
        break;
    case 48:
        // Built here like every page; no instance exists before the page is first requested.
        Freigeben({"FrameZAVRelaisbox", "FrameZAVRelaisboxFehlerkonfiguration"});
        FrameErstellen(FrameZAVRelaisboxFehlerkonfiguration, f->PanelMain);
        titel("LabelEinstellungenRelaisboxFehlerkonfiguration");
        break;
    case 49:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVUpdate"});
        FrameErstellen(FrameZAVUpdate, f->PanelMain);
        titel("LabelFirmwareupdate");
        break;
    case 50:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVEinstellungenZAV"});
        FrameErstellen(FrameZAVEinstellungenZAV, f->PanelMain);
        titel("LabelEinstellungenZAV");
        break;
    case 51:
        Freigeben({"FrameZAVEinstellungenSoftware", "FrameZAVVerbindung"});
        // The port scan paints "scan..." while it runs: the host is on screen before the page.
        f->PanelMain->show();
        FrameErstellen(FrameZAVVerbindung, f->PanelMain, true);
        titel("LabelVerbindung");
        break;
    case 52:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVGasartKonfigurieren"});
        FrameErstellen(FrameZAVGasartKonfigurieren, f->PanelMain);
        titel("LabelGasartenKonfigurieren");
        break;
    case 53: {
        Freigeben({"FrameZAVGasartKonfigurieren", "FrameZAVGasartKonfigurierenWerte"});
        // Only the gas tiles of page 52 set the slot; anything else is no slot of the table.
        const int s = qBound(0, ZAVGasartAuswahl, ZAVGasartenAnzahl - 1);
        FrameErstellen(FrameZAVGasartKonfigurierenWerte, f->PanelMain, s);
        f->LabelMenu->setText(Texte("LabelGasartenKonfigurieren") + QStringLiteral(": ") + Texte("LabelGas")
                           + QLatin1Char(' ') + QString::number(s + 1));
        break;
    }
    case 54:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVSpracheGeraet"});
        FrameErstellen(FrameZAVSpracheGeraet, f->PanelMain);
        titel("LabelGeraeteSprache");
        break;
    case 55:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVVentilfrequenz"});
        FrameErstellen(FrameZAVVentilfrequenz, f->PanelMain);
        titel("LabelVentilfrequenz");
        break;
    case 56:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVFlussOffset"});
        FrameErstellen(FrameZAVFlussOffset, f->PanelMain);
        titel("LabelFlussOffset");
        break;
    case 57:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVAusgangsstaudruck"});
        FrameErstellen(FrameZAVAusgangsstaudruck, f->PanelMain);
        titel("LabelAusgangsstaudruck");
        break;
    case 58:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVVerbindungseinstellung"});
        FrameErstellen(FrameZAVVerbindungseinstellung, f->PanelMain);
        titel("LabelVerbindungseinstellungZAV");
        break;
    case 59:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVHome", "FrameZAVShunttyp"});
        FrameErstellen(FrameZAVShunttyp, f->PanelMain);
        titel("LabelShunttyp");
        break;
    case 60:
        Freigeben({"FrameZAVEinstellungenZAV", "FrameZAVGasFlussDR"});
        FrameErstellen(FrameZAVGasFlussDR, f->PanelMain);
        titel("LabelGasFlussDR");
        break;
    case 61:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVKalibrierung"});
        FrameErstellen(FrameZAVKalibrierung, f->PanelMain);
        titel("LabelKalibrierung");
        break;
    case 40:
        Freigeben({"FrameZAVHome", "FrameZAVShunttyp", "FrameZAVMonitoring"});
        FrameErstellen(FrameZAVMonitoring, f->PanelMonitoring);
        f->PanelMonitoring->show();
        f->LabelMenu->setText(QString());
        break;
    default:
        return false;
    }
    return true;
}
