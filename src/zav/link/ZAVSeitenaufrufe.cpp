#include "app/Main.h"

#include <QLabel>

#include "app/Navigation.h"
#include "zav/pages/ZAV_EinstellungenZAV.h"
#include "zav/pages/ZAV_Home.h"

// The page operations the reply parser asks for. A page is refreshed only while it exists (its
// global frame pointer is set). The ZAV pages and the monitoring page come with their own work;
// until then each hook below is where that page's operation is called and does nothing yet.
namespace {

using A = ZAVSeitenaufruf;

void HomeLEDSetzen(const A& a)
{
    if (FrameZAVHome)
        FrameZAVHome->LEDSetzen(a.ganzzahl);
}
void HomeGasartTyp(const A& a)
{
    if (FrameZAVHome && !a.texte.isEmpty())
        FrameZAVHome->LabelGasartTyp->setText(a.texte.first());
}
void HomeDurchflussAnzeigen(const A& a)
{
    if (FrameZAVHome)
        FrameZAVHome->DurchflussAnzeigen(a.wert, a.grenze1, int(a.grenze2));
}
// Waiting for the ZAV pages: FrameZAVStatus->VersorgungsspannungAnzeigen(a.wert, a.grenze1, a.grenze2).
void StatusVersorgungsspannungAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVStatus->StromAnzeigen(a.wert, a.grenze1).
void StatusStromAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVStatus->EingangsdruckAnzeigen(a.wert, a.grenze1).
void StatusEingangsdruckAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVStatus->AusgangsdruckAnzeigen(a.wert, a.grenze1).
void StatusAusgangsdruckAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVStatus->MedienTemperaturAnzeigen(a.wert, a.grenze1, a.grenze2).
void StatusMedienTemperaturAnzeigen(const A&) {}
void EinstellungenZAVVerbindungFreigeben(const A&)
{
    if (FrameZAVEinstellungenZAV)
        FrameZAVEinstellungenZAV->VerbindungFreigeben();
}
void EinstellungenZAVBeleuchtungAnzeigen(const A&)
{
    if (FrameZAVEinstellungenZAV)
        FrameZAVEinstellungenZAV->BeleuchtungAnzeigen();
}
// Waiting for the ZAV pages: FrameZAVGasart->SichtbarkeitAnzeigen().
void GasartSichtbarkeitAnzeigen(const A&) {}
// Waiting for the ZAV pages: LabelGasart1Typ..LabelGasart10Typ of FrameZAVGasart and of
// FrameZAVGasartKonfigurieren := a.texte[0..9].
void GasnamenAnzeigen(const A&) {}
// Waiting for the ZAV pages: LabelGasart1Faktor..LabelGasart10Faktor of FrameZAVGasartKonfigurieren
// := a.texte[0..9].
void GasfaktorenAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVGasartKonfigurierenWerte->WerteAnzeigen(ZAVGasname[k],
// ZAVGasfaktor[k] / 1000, ZAVGasSichtbar[k], ZAVGasAenderbar[k]) with k = a.ganzzahl.
void GasartWerteAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVDurchfluss->DurchflussAnzeigen(a.wert, a.grenze1).
void DurchflussAnzeigen(const A&) {}
// Waiting for the monitoring work: FrameZAVMonitoring->BasisFlussAnzeigen(a.wert, a.grenze1).
void MonitoringBasisFlussAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVGasFlussDR->GasflussAnzeigen(a.wert, a.grenze1, a.grenze2).
void GasFlussDRAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVVentilfrequenz->VentilfrequenzAnzeigen(a.wert, a.grenze1, a.grenze2).
void VentilfrequenzAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVSystemInfo->LabelFirmwareWert->setText(a.texte[0]).
void SystemInfoFirmware(const A&) {}
// Waiting for the ZAV pages: FrameZAVSystemInfo->LabelSeriennummerWert->setText(a.texte[0]).
void SystemInfoSeriennummer(const A&) {}
// Waiting for the ZAV pages: FrameZAVBetriebsdaten->PanelMessung enabled (never disabled here).
void BetriebsdatenMessungFreigeben(const A&) {}
// Waiting for the ZAV pages: FrameZAVSystemInfo->LabelJustageWert->setText(a.texte[0]).
void SystemInfoJustagedatum(const A&) {}
// Waiting for the ZAV pages: LabelJahrWert, LabelKWWert, LabelNummerWert of FrameZAVSystemInfo
// := a.texte[0..2].
void SystemInfoGeraeteseriennummer(const A&) {}
// Waiting for the ZAV pages: LabelPowerCyclesWert, LabelUnterspannungWert, LabelNormalspannungWert,
// LabelUeberspannungWert, LabelFlussregelungWert, LabelDruckregelungWert, LabelGasverbrauchWert of
// FrameZAVBetriebsdaten := a.texte[0..6].
void BetriebsdatenAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVFlussOffset->FlussOffsetAnzeigen(a.wert, a.grenze1, a.grenze2).
void FlussOffsetAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVAusgangsstaudruck->DruckAnzeigen(a.wert, a.grenze1).
void AusgangsstaudruckAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVVerbindungseinstellung->EinstellungenAnzeigen().
void VerbindungseinstellungAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVRelaisboxFehlerkonfiguration->FehlerklassenAnzeigen().
void RelaisboxFehlerklassenAnzeigen(const A&) {}
// Waiting for the ZAV pages: FrameZAVRelaisbox->SchaltmodusAnzeigen().
void RelaisboxSchaltmodusAnzeigen(const A&) {}

} // namespace

void TMainForm::ZAVAntwortAuswerten(const QString& zeile)
{
    const ZAVAntwortErgebnis r = ::ZAVAntwortAuswerten(*this, *this, zeile);
    if (r.quittiert)
        TimerZAVSendetimeout.stop();
    for (const ZAVSeitenaufruf& a : r.aufrufe)
        ZAVSeitenaufrufAusfuehren(a);
    if (r.hatHinweis()) {
        Hinweisfrage = 0;
        HinweisAnzeigen(r.hinweisText, r.hinweisOk, r.hinweisAbbrechen, false, false);
    }
}

void TMainForm::ZAVSeitenaufrufAusfuehren(const ZAVSeitenaufruf& a)
{
    using Art = ZAVSeitenaufrufArt;
    switch (a.art) {
    case Art::NavigationRegelungsart:
        // The navigation bar lives as long as the program; the caption changes only on a change.
        if (FrameNavigation && FrameNavigation->LabelRegelungsart && !a.texte.isEmpty()
            && FrameNavigation->LabelRegelungsart->text() != a.texte.first())
            FrameNavigation->LabelRegelungsart->setText(a.texte.first());
        break;
    case Art::HomeLEDSetzen: HomeLEDSetzen(a); break;
    case Art::HomeGasartTyp: HomeGasartTyp(a); break;
    case Art::HomeDurchflussAnzeigen: HomeDurchflussAnzeigen(a); break;
    case Art::StatusVersorgungsspannungAnzeigen: StatusVersorgungsspannungAnzeigen(a); break;
    case Art::StatusStromAnzeigen: StatusStromAnzeigen(a); break;
    case Art::StatusEingangsdruckAnzeigen: StatusEingangsdruckAnzeigen(a); break;
    case Art::StatusAusgangsdruckAnzeigen: StatusAusgangsdruckAnzeigen(a); break;
    case Art::StatusMedienTemperaturAnzeigen: StatusMedienTemperaturAnzeigen(a); break;
    case Art::EinstellungenZAVVerbindungFreigeben: EinstellungenZAVVerbindungFreigeben(a); break;
    case Art::EinstellungenZAVBeleuchtungAnzeigen: EinstellungenZAVBeleuchtungAnzeigen(a); break;
    case Art::GasartSichtbarkeitAnzeigen: GasartSichtbarkeitAnzeigen(a); break;
    case Art::GasnamenAnzeigen: GasnamenAnzeigen(a); break;
    case Art::GasfaktorenAnzeigen: GasfaktorenAnzeigen(a); break;
    case Art::GasartWerteAnzeigen: GasartWerteAnzeigen(a); break;
    case Art::DurchflussAnzeigen: DurchflussAnzeigen(a); break;
    case Art::MonitoringBasisFlussAnzeigen: MonitoringBasisFlussAnzeigen(a); break;
    case Art::GasFlussDRAnzeigen: GasFlussDRAnzeigen(a); break;
    case Art::VentilfrequenzAnzeigen: VentilfrequenzAnzeigen(a); break;
    case Art::SystemInfoFirmware: SystemInfoFirmware(a); break;
    case Art::SystemInfoSeriennummer: SystemInfoSeriennummer(a); break;
    case Art::BetriebsdatenMessungFreigeben: BetriebsdatenMessungFreigeben(a); break;
    case Art::SystemInfoJustagedatum: SystemInfoJustagedatum(a); break;
    case Art::SystemInfoGeraeteseriennummer: SystemInfoGeraeteseriennummer(a); break;
    case Art::BetriebsdatenAnzeigen: BetriebsdatenAnzeigen(a); break;
    case Art::FlussOffsetAnzeigen: FlussOffsetAnzeigen(a); break;
    case Art::AusgangsstaudruckAnzeigen: AusgangsstaudruckAnzeigen(a); break;
    case Art::VerbindungseinstellungAnzeigen: VerbindungseinstellungAnzeigen(a); break;
    case Art::RelaisboxFehlerklassenAnzeigen: RelaisboxFehlerklassenAnzeigen(a); break;
    case Art::RelaisboxSchaltmodusAnzeigen: RelaisboxSchaltmodusAnzeigen(a); break;
    }
}
