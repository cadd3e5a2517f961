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
    a.anfangswert = QString(); // no number before the regulator reports one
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
    PanelDurchfluss = PanelWert();
    LabelSollDurchfluss = PanelDurchfluss->LabelBeschriftung();
    GaugeDurchfluss = PanelDurchfluss->Gauge();
    LabelDurchflussWert = PanelDurchfluss->WertLabel();
    LabelDurchflussEinheit = PanelDurchfluss->EinheitLabel();
    KachelnFertig();
    // A value the regulator reported on this link shows at once, not only with the next reply.
    if (ZAVTeil && ZAVTeil->ZAVWertBekannt(QStringLiteral("fmax")))
        DurchflussAnzeigen(ZAVTeil->ZAVBasisfluss, 23);
}

void TFrameZAVDurchfluss::DurchflussAnzeigen(double wert, int maximum)
{
    SollwertAnzeigen(wert, false, 0, maximum);
}
