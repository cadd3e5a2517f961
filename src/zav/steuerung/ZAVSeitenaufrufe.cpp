/*
 * Carries out the page operations that reply parsing returns, such as the list each
 * ZAVSchrittwerte::Setzen call runs after its write. ZAVSeitenaufrufAusfuehren switches on the
 * operation's kind and hands it to one helper per kind. Each helper reads only the fields its page
 * needs (wert, grenze1, grenze2, ganzzahl or texte) and passes them to that page's display method.
 * The helpers share no state of their own beyond the global frame pointers and, for the gas table,
 * the arrays of the part reached through ZAVTeil.
 */
#include "zav/ZAVTeil.h"
#include "app/Hauptfenster.h"
#include "zav/link/ZAVAntwortParser.h"

#include <QLabel>

#include "app/Navigation.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/pages/ZAV_Ausgangsstaudruck.h"
#include "zav/pages/ZAV_Betriebsdaten.h"
#include "zav/pages/ZAV_Durchfluss.h"
#include "zav/pages/ZAV_Einstellungen.h"
#include "zav/pages/ZAV_EinstellungenZAV.h"
#include "zav/pages/ZAV_FlussOffset.h"
#include "zav/pages/ZAV_Gasart.h"
#include "zav/pages/ZAV_GasartKonfigurieren.h"
#include "zav/pages/ZAV_GasartKonfigurierenWerte.h"
#include "zav/pages/ZAV_GasflussDR.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_Relaisbox.h"
#include "zav/pages/ZAV_RelaisboxFehlerkonfiguration.h"
#include "zav/pages/ZAV_Status.h"
#include "zav/pages/ZAV_SystemInfo.h"
#include "zav/pages/ZAV_Ventilfrequenz.h"
#include "zav/pages/ZAV_Verbindungseinstellung.h"

// The page operations the reply parser asks for. A page is refreshed only while it exists (its
// global frame pointer is set).
namespace {

using A = ZAVSeitenaufruf;

// The LED state travels in the operation's whole-number field; the home page decides what it
// means.
void HomeLEDSetzen(const A& a)
{
    if (FrameZAVHome)
        FrameZAVHome->LEDSetzen(a.ganzzahl);
}
void HomeGasartTyp(const A& a)
{
    // An empty text list leaves the gas name already shown in place, and first() is never reached
    // on an empty list.
    if (FrameZAVHome && !a.texte.isEmpty())
        FrameZAVHome->GasnameAnzeigen(a.texte.first());
}
void HomeDurchflussAnzeigen(const A& a)
{
    // The value and the first limit go through unchanged; only the second limit is cut to an int
    // for the frame.
    if (FrameZAVHome)
        FrameZAVHome->DurchflussAnzeigen(a.wert, a.grenze1, int(a.grenze2));
}
void StatusVersorgungsspannungAnzeigen(const A& a)
{
    // Supply voltage comes with two limits, and current and the pressures further down come with
    // one; the frame gets each limit as an int.
    if (FrameZAVStatus)
        FrameZAVStatus->VersorgungsspannungAnzeigen(a.wert, int(a.grenze1), int(a.grenze2));
}
void StatusStromAnzeigen(const A& a)
{
    if (FrameZAVStatus)
        FrameZAVStatus->StromAnzeigen(a.wert, int(a.grenze1));
}
void StatusEingangsdruckAnzeigen(const A& a)
{
    if (FrameZAVStatus)
        FrameZAVStatus->EingangsdruckAnzeigen(a.wert, int(a.grenze1));
}
void StatusAusgangsdruckAnzeigen(const A& a)
{
    if (FrameZAVStatus)
        FrameZAVStatus->AusgangsdruckAnzeigen(a.wert, int(a.grenze1));
}
void StatusMedienTemperaturAnzeigen(const A& a)
{
    if (FrameZAVStatus)
        FrameZAVStatus->MedienTemperaturAnzeigen(a.wert, int(a.grenze1), int(a.grenze2));
}
// Carries no data: the operation only tells the frame to look again at state it reads itself.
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
// Visibility flags live in the part, not in the operation, so the page re-reads them.
void GasartSichtbarkeitAnzeigen(const A&)
{
    if (FrameZAVGasart)
        FrameZAVGasart->SichtbarkeitAnzeigen();
}
// Both pages that list gas names get the same list, so whichever of them is open is refreshed.
void GasnamenAnzeigen(const A& a)
{
    if (FrameZAVGasart)
        FrameZAVGasart->NamenAnzeigen(a.texte);
    // Checked separately from the page above: either page, both or neither may exist.
    if (FrameZAVGasartKonfigurieren)
        FrameZAVGasartKonfigurieren->NamenAnzeigen(a.texte);
}
void GasfaktorenAnzeigen(const A& a)
{
    // The factors arrive as texts and are handed to the frame unchanged.
    if (FrameZAVGasartKonfigurieren)
        FrameZAVGasartKonfigurieren->FaktorenAnzeigen(a.texte);
}
void GasartWerteAnzeigen(const A& a)
{
    // The operation names the gas slot; the slot's values are taken from the part's tables, not
    // from the operation.
    const int k = a.ganzzahl;
    // The slot must index the tables, and ZAVTeil must still be set, since the part's destructor
    // clears it. The factor is kept in thousandths, so a stored 1250 shows as 1.25.
    if (FrameZAVGasartKonfigurierenWerte && ZAVTeil && k >= 0 && k < ZAVGasartenAnzahl)
        FrameZAVGasartKonfigurierenWerte->WerteAnzeigen(ZAVTeil->ZAVGasname[k], ZAVTeil->ZAVGasfaktor[k] / 1000.0,
                                                        ZAVTeil->ZAVGasSichtbar[k], ZAVTeil->ZAVGasAenderbar[k]);
}
void DurchflussAnzeigen(const A& a)
{
    if (FrameZAVDurchfluss)
        FrameZAVDurchfluss->DurchflussAnzeigen(a.wert, int(a.grenze1));
}
void MonitoringBasisFlussAnzeigen(const A& a)
{
    // The monitoring page is the only one built on PanelMonitoring, and it may not exist while a
    // reply still asks for it.
    if (FrameZAVMonitoring)
        FrameZAVMonitoring->BasisFlussAnzeigen(a.wert, int(a.grenze1));
}
void GasFlussDRAnzeigen(const A& a)
{
    if (FrameZAVGasFlussDR)
        FrameZAVGasFlussDR->GasflussAnzeigen(a.wert, int(a.grenze1), int(a.grenze2));
}
void VentilfrequenzAnzeigen(const A& a)
{
    if (FrameZAVVentilfrequenz)
        FrameZAVVentilfrequenz->VentilfrequenzAnzeigen(int(a.wert), int(a.grenze1), int(a.grenze2));
}
// The system-info and operating-data pages have no refresh operations: the replies write their labels.
void SystemInfoFirmware(const A& a)
{
    // The label needs the page and a text; the relay box check below runs on its own, even with
    // neither present.
    if (FrameZAVSystemInfo && !a.texte.isEmpty())
        FrameZAVSystemInfo->LabelFirmwareWert->setText(a.texte.first());
    // A version that came late (after the page was laid out) still unlocks the relay box.
    if (FrameZAVEinstellungen)
        FrameZAVEinstellungen->RelaisboxGaten();
}
void SystemInfoSeriennummer(const A& a)
{
    if (FrameZAVSystemInfo && !a.texte.isEmpty())
        FrameZAVSystemInfo->LabelSeriennummerWert->setText(a.texte.first());
}
void BetriebsdatenMessungFreigeben(const A&)
{
    // Lets the operating-data page decide again whether its measurement may run.
    if (FrameZAVBetriebsdaten)
        FrameZAVBetriebsdaten->MessungGaten();
}
void SystemInfoJustagedatum(const A& a)
{
    if (FrameZAVSystemInfo && !a.texte.isEmpty())
        FrameZAVSystemInfo->LabelJustageWert->setText(a.texte.first());
}
void SystemInfoGeraeteseriennummer(const A& a)
{
    // The first three texts fill the three labels in order; with fewer than three, none of the
    // labels change, so a short reply never leaves them half updated.
    if (!FrameZAVSystemInfo || a.texte.size() < 3)
        return;
    FrameZAVSystemInfo->LabelJahrWert->setText(a.texte.at(0));
    FrameZAVSystemInfo->LabelKWWert->setText(a.texte.at(1));
    FrameZAVSystemInfo->LabelNummerWert->setText(a.texte.at(2));
}
void BetriebsdatenAnzeigen(const A& a)
{
    if (FrameZAVBetriebsdaten)
        FrameZAVBetriebsdaten->ZaehlerAnzeigen(a.texte);
}
void FlussOffsetAnzeigen(const A& a)
{
    // Value and both limits are cut to whole numbers for this page.
    if (FrameZAVFlussOffset)
        FrameZAVFlussOffset->FlussOffsetAnzeigen(int(a.wert), int(a.grenze1), int(a.grenze2));
}
void AusgangsstaudruckAnzeigen(const A& a)
{
    if (FrameZAVAusgangsstaudruck)
        FrameZAVAusgangsstaudruck->DruckAnzeigen(a.wert, int(a.grenze1));
}
void VerbindungseinstellungAnzeigen(const A&)
{
    // Like the other operations without data, this one only makes the page show the settings it
    // reads itself.
    if (FrameZAVVerbindungseinstellung)
        FrameZAVVerbindungseinstellung->EinstellungenAnzeigen();
}
void RelaisboxFehlerklassenAnzeigen(const A&)
{
    if (FrameZAVRelaisboxFehlerkonfiguration)
        FrameZAVRelaisboxFehlerkonfiguration->FehlerklassenAnzeigen();
}
void RelaisboxSchaltmodusAnzeigen(const A&)
{
    if (FrameZAVRelaisbox)
        FrameZAVRelaisbox->SchaltmodusAnzeigen();
}

} // namespace

// Runs one operation. The reply result can carry several, and the caller runs them in the order
// given.
void TZAVTeil::ZAVSeitenaufrufAusfuehren(const ZAVSeitenaufruf& a)
{
    using Art = ZAVSeitenaufrufArt;
    // A kind without a case here passes through the switch and changes nothing on screen.
    switch (a.art) {
    // Handled inline because it changes the navigation bar, not one of the pages.
    case Art::NavigationRegelungsart:
        // The navigation bar lives as long as the program; the caption changes only on a change.
        if (Hauptfenster->FrameNavigation && Hauptfenster->FrameNavigation->LabelRegelungsart && !a.texte.isEmpty()
            && Hauptfenster->FrameNavigation->LabelRegelungsart->text() != a.texte.first())
            Hauptfenster->FrameNavigation->LabelRegelungsart->setText(a.texte.first());
        break;
    // Each case below forwards to its helper, which does nothing while its page is not built.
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
    // Besides the system-info label, this also re-checks the relay box on the settings page.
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
    // Ends the list; a new kind needs both a helper above and a case here.
    case Art::RelaisboxSchaltmodusAnzeigen: RelaisboxSchaltmodusAnzeigen(a); break;
    }
}
