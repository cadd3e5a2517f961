#include "zav/ZAVTeil.h"
#include "app/Hauptfenster.h"
#include "link/Abfragezyklus.h"
#include "link/Anfragesteuerung.h"

#include "zav/link/Zav_funktionen.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/pages/ZAV_Betriebsdaten.h"
#include "zav/pages/ZAV_Fehlerspeicher.h"
#include "zav/service/ZAV_Kalibrierung.h"

// The regulator's page-to-reads table for its poll (the link's Abfragezyklus): the queries of the
// page on screen, with the work on their values after them. The reply parser refreshes the pages.

namespace {

constexpr int SeiteHome = 34;
constexpr int SeiteMonitoring = 40;
constexpr int SeiteFehlerspeicher = 42;
constexpr int SeiteKalibrierung = 61;

// The work on a pass's values: not for a pass dropped by a page change (it has only some of them)
// nor after its link has ended.
void NachDurchgang(TZAVTeil* f, std::function<void()> tun)
{
    f->ZAVAbfrage->nachDurchgang(std::move(tun));
}

// ---- operations of pages that come with later work ----
// Each hook is where that page's operation is called once the page exists; until then there is
// no page, and the tick's queries alone keep the record current.

bool KalibrierungJustageAnzeigeAktiv()
{
    return FrameZAVKalibrierung && FrameZAVKalibrierung->JustageAnzeigeAktiv();
}

void FehlerspeicherAnzeigen()
{
    if (FrameZAVFehlerspeicher)
        FrameZAVFehlerspeicher->FehlerspeicherAnzeigen();
}

// The operating-data page's gas-consumption measurement (it does nothing without the page).
void GasverbrauchAnzeigen(TZAVTeil* f)
{
    ZAVGasverbrauchAnzeigen(f);
}

void MonitoringDurchflussAchseAnpassen()
{
    if (FrameZAVMonitoring)
        FrameZAVMonitoring->DurchflussAchseAnpassen();
}

// The tick's sample, when the page is still there at the end of the pass and a link is open. A
// recording started anew during the pass is not this tick's: its log gets no stale line.
void MonitoringMesswertHinzufuegen(TZAVTeil* f, quint64 startTicks)
{
    if (FrameZAVMonitoring && f->ZAVVerbindungsart != 0 && f->AufzeichnungStartTicks == startTicks)
        FrameZAVMonitoring->MesswertHinzufuegen(f->MesswertZeit, f->AufzeichnungDauerMs, f->ZAVStrom, f->ZAVDurchfluss,
                                                f->ZAVEingangsdruck, f->ZAVAusgangsdruck,
                                                f->ZAVVersorgungsspannung, f->ZAVMedientemperatur);
    MonitoringDurchflussAchseAnpassen();
}

void Home(TZAVTeil* f)
{
    f->ZAVAbfrage->setIntervall(300);
    ZAVEinschaltzustandLesen();
    ZAVStatusLesen();
    ZAVFlussOffsetLesen();
    ZAVBasisflussLesen();
    ZAVDurchflussLesen();
    ZAVAlleGasnamenLesen();
    ZAVVarianteLesen();
    ZAVGasartLesen();
    // In flow control the regulator runs on its stored values, so open changes wait there unless
    // the measuring shunt fails; the mode and the error flags count once this link reported them.
    NachDurchgang(f, [f] {
        if (f->ZAVSpeichernFaellig()) {
            f->ZAVAbfrage->setIntervall(3000);
            ZAVParameterSpeichern(true);
        }
    });
}

void Monitoring(TZAVTeil* f)
{
    const bool tcp = f->ZAVVerbindungsart == 2;
    f->ZAVAbfrage->setIntervall(tcp ? 95 : (f->AufzeichnungLaeuft ? 25 : 300));

    if (!f->AufzeichnungLaeuft) {
        ZAVFirmwareLesen();
        ZAVBasisflussLesen();
        ZAVFlussOffsetLesen();
        ZAVGasflussDRLesen();
        NachDurchgang(f, [] { MonitoringDurchflussAchseAnpassen(); });
        return;
    }

    // The sample time is the tick count at the start of the tick, not the timer's idea of it.
    const quint64 startTicks = f->AufzeichnungStartTicks;
    f->AufzeichnungDauerMs = TZAVTeil::Millisekundenzaehler() - f->AufzeichnungStartTicks;
    f->MesswertZeit = f->AufzeichnungStart + double(f->AufzeichnungDauerMs) / 86400000.0;

    ZAVStromLesen();
    ZAVDurchflussLesen();
    ZAVEingangsdruckLesen();
    if (tcp) {
        ZAVAusgangsdruckLesen();
        ZAVVersorgungsspannungLesen();
        ZAVMedientemperaturLesen();
    } else {
        // The serial line is slower: one of the three slow channels per tick, in turn.
        switch (f->MonitoringAbfrageIndex) {
        case 0: ZAVAusgangsdruckLesen(); break;
        case 1: ZAVVersorgungsspannungLesen(); break;
        default: ZAVMedientemperaturLesen(); break;
        }
        f->MonitoringAbfrageIndex = (f->MonitoringAbfrageIndex + 1) % 3;
    }
    NachDurchgang(f, [f, startTicks] { MonitoringMesswertHinzufuegen(f, startTicks); });
}

void Kalibrierung(TZAVTeil* f)
{
    f->ZAVAbfrage->setIntervall(ZAVKalibrierZeitenAktuell().Abfrage);
    // An adjustment in progress talks to the regulator itself.
    if (KalibrierungJustageAnzeigeAktiv())
        return;
    ZAVBenutzerlevelAnmelden(Hauptfenster->Benutzerlevel);
    ZAVGasartLesen();
    ZAVGasfaktorLesen(9);
    ZAVFirmwareLesen();
    ZAVSeriennummerLesen();
    ZAVJustagedatumLesen();
    ZAVGeraeteseriennummerLesen();
    ZAVIstflussLesen();
    ZAVEingangsdruckLesen();
}

// The page's queries; a page without an entry asks nothing more and keeps the interval.
void SeiteAbfragen(TZAVTeil* f, int seite)
{
    Abfragezyklus& t = *f->ZAVAbfrage;
    switch (seite) {
    case SeiteHome: Home(f); return;
    case 35:
        t.setIntervall(300);
        ZAVBasisflussLesen();
        return;
    case 36:
        t.setIntervall(300);
        ZAVAlleGasSichtbarLesen();
        ZAVAlleGasnamenLesen();
        return;
    case 37:
        t.setIntervall(300);
        ZAVVersorgungsspannungLesen();
        ZAVEingangsdruckLesen();
        ZAVAusgangsdruckLesen();
        ZAVMedientemperaturLesen();
        ZAVStromLesen();
        return;
    case 38:
        t.setIntervall(300);
        ZAVFirmwareLesen();
        ZAVSeriennummerLesen();
        ZAVJustagedatumLesen();
        ZAVGeraeteseriennummerLesen();
        return;
    case 39:
        t.setIntervall(300);
        ZAVSeriennummerLesen();
        for (int i = 0; i < ZAVBetriebszaehlerAnzahl; ++i)
            ZAVBetriebszaehlerLesen(i);
        NachDurchgang(f, [f] { GasverbrauchAnzeigen(f); });
        return;
    case SeiteMonitoring: Monitoring(f); return;
    case 41:
        t.setIntervall(300);
        ZAVStatusLesen();
        return;
    case SeiteFehlerspeicher:
        t.setIntervall(1000);
        ZAVFehlerspeicherLesen();
        NachDurchgang(f, [] { FehlerspeicherAnzeigen(); });
        return;
    case 43:
    case 47:
        t.setIntervall(300);
        ZAVRelaisModusLesen();
        return;
    case 48:
        t.setIntervall(300);
        ZAVRelaisFehlermaskeLesen();
        ZAVStatusLesen();
        return;
    case 50:
        t.setIntervall(300);
        ZAVVarianteLesen();
        ZAVBeleuchtungLesen();
        return;
    case 52:
        t.setIntervall(300);
        ZAVAlleGasnamenLesen();
        ZAVAlleGasfaktorenLesen();
        ZAVAlleGasSichtbarLesen();
        ZAVAlleGasAenderbarLesen();
        return;
    case 53: {
        t.setIntervall(300);
        const int n = f->ZAVGasartAuswahl;
        ZAVGasnameLesen(n);
        ZAVGasfaktorLesen(n);
        ZAVGasSichtbarLesen(n);
        ZAVGasAenderbarLesen(n);
        return;
    }
    case 54:
        t.setIntervall(300);
        ZAVGeraetespracheLesen();
        return;
    case 55:
        t.setIntervall(300);
        ZAVVentilfrequenzLesen();
        return;
    case 56:
        t.setIntervall(300);
        ZAVFlussOffsetLesen();
        return;
    case 57:
        t.setIntervall(300);
        ZAVAusgangsstaudruckLesen();
        return;
    case 58:
        t.setIntervall(300);
        ZAVCANBaudrateLesen();
        ZAVGeraetIPLesen();
        ZAVSubnetzmaskeLesen();
        ZAVGatewayLesen();
        ZAVCANNodeIDLesen();
        ZAVDhcpLesen();
        return;
    case 60:
        t.setIntervall(300);
        ZAVGasflussDRLesen();
        return;
    case SeiteKalibrierung: Kalibrierung(f); return;
    default: return; // 33, 44, 45, 46, 49, 51, 59 and the pages of the other families
    }
}

} // namespace

void TZAVTeil::ZAVSeiteAbfragen(int seite)
{
    // The user level may have changed since the last pass; the regulator learns it here.
    if (seite != SeiteMonitoring && seite != SeiteKalibrierung) {
        ZAVBenutzerlevelAnmelden(Hauptfenster->Benutzerlevel);
        ZAVRegelungsartLesen();
    }
    SeiteAbfragen(this, seite);
}
