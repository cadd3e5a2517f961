/*
 * Page 35 is built entirely from the shared set-value page template. A description tells the
 * template the value's name, caption and unit, the reply word Fmax, and the command codes for the
 * value tile and the up and down buttons. The constructor then copies the template's tiles into
 * the page's named fields.
 */
#include "zav/pages/ZAV_Durchfluss.h"

#include "zav/ZAVTeil.h"

QPointer<TFrameZAVDurchfluss> FrameZAVDurchfluss;

namespace {

TZAVSollwertSeite::Aufbau DurchflussAufbau()
{
    TZAVSollwertSeite::Aufbau a;
    a.wertName = QStringLiteral("Durchfluss");
    a.wertBeschriftung = TFrameZAVDurchfluss::tr("Basis-Fluss");
    a.einheit = QStringLiteral("l/min");
    a.schluessel = ZAVWort::Fmax;
    a.codeWert = 102;
    a.codeErhoehen = 103;
    a.codeVerringern = 104;
    a.erhoehenBeschriftung = TFrameZAVDurchfluss::tr("+1 l/min");
    a.verringernBeschriftung = TFrameZAVDurchfluss::tr("-1 l/min");
    a.hinweis = TZAVSollwertSeite::Hinweisart::HinweisMitWert;
    return a;
}

} // namespace

TFrameZAVDurchfluss::TFrameZAVDurchfluss(THauptfenster* owner)
    : TZAVSollwertSeite(owner, QStringLiteral("ZAVDurchfluss"), DurchflussAufbau())
{
    setObjectName(QStringLiteral("FrameZAVDurchfluss"));
    // These point at the template's own tiles, so other code can reach them under names specific
    // to this page.
    PanelDurchfluss = PanelWert();
    LabelSollDurchfluss = PanelDurchfluss->LabelBeschriftung();
    GaugeDurchfluss = PanelDurchfluss->Gauge();
    LabelDurchflussWert = PanelDurchfluss->WertLabel();
    LabelDurchflussEinheit = PanelDurchfluss->EinheitLabel();
    KachelnFertig();
    // A value reported on this link shows at once, not only with the next reply.
    GemeldeteWerteAnzeigen();
}

// The reported base flow is always shown against a fixed maximum of 23 l/min. Without ZAVTeil the
// display stays as it is.
void TFrameZAVDurchfluss::GemeldetenWertAnzeigen()
{
    if (ZAVTeil)
        DurchflussAnzeigen(ZAVTeil->ZAVBasisfluss, 23);
}

void TFrameZAVDurchfluss::DurchflussAnzeigen(double wert, int maximum)
{
    SollwertAnzeigen(wert, false, 0, maximum);
}
