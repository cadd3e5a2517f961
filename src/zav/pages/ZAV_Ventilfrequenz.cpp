/*
 * The valve-frequency set-point page, built from an Aufbau record: value tile code 180, "+1 Hz"
 * and "-1 Hz" with codes 181 and 182, unit Hz, reply key Fv and no metric note. The constructor
 * keeps pointers to the parts of the family's value tile, then shows any value already reported,
 * with the limits 40 to 60 Hz.
 */
#include "zav/pages/ZAV_Ventilfrequenz.h"

#include "zav/ZAVTeil.h"

QPointer<TFrameZAVVentilfrequenz> FrameZAVVentilfrequenz;

namespace {

TZAVSollwertSeite::Aufbau VentilfrequenzAufbau()
{
    TZAVSollwertSeite::Aufbau a;
    a.wertName = QStringLiteral("Ventilfrequenz");
    a.wertBeschriftung = TFrameZAVVentilfrequenz::tr("Ventilfrequenz");
    a.einheit = QStringLiteral("Hz");
    a.schluessel = ZAVWort::Fv;
    a.codeWert = 180;
    a.codeErhoehen = 181;
    a.codeVerringern = 182;
    a.erhoehenBeschriftung = TFrameZAVVentilfrequenz::tr("+1 Hz");
    a.verringernBeschriftung = TFrameZAVVentilfrequenz::tr("-1 Hz");
    return a;
}

} // namespace

TFrameZAVVentilfrequenz::TFrameZAVVentilfrequenz(THauptfenster* owner)
    : TZAVSollwertSeite(owner, QStringLiteral("ZAVVentilfrequenz"), VentilfrequenzAufbau())
{
    setObjectName(QStringLiteral("FrameZAVVentilfrequenz"));
    // These pointers are taken from the family's value tile, which the base constructor already
    // built.
    PanelVentilfrequenz = PanelWert();
    LabelVentilfrequenz = PanelVentilfrequenz->LabelBeschriftung();
    GaugeVentilfrequenz = PanelVentilfrequenz->Gauge();
    LabelVentilfrequenzWert = PanelVentilfrequenz->WertLabel();
    LabelVentilfrequenzEinheit = PanelVentilfrequenz->EinheitLabel();
    KachelnFertig();
    // A value reported on this link shows at once, not only with the next reply.
    GemeldeteWerteAnzeigen();
}

void TFrameZAVVentilfrequenz::GemeldetenWertAnzeigen()
{
    // Without ZAVTeil nothing is drawn, and the tile keeps its last text.
    if (ZAVTeil)
        VentilfrequenzAnzeigen(ZAVTeil->ZAVVentilfrequenz, 40, 60);
}

void TFrameZAVVentilfrequenz::VentilfrequenzAnzeigen(int wert, int minimum, int maximum)
{
    // The int becomes a double for the family display; mitMinimum is true, so the lower limit
    // applies as well as the upper one.
    SollwertAnzeigen(wert, true, minimum, maximum);
}
