#include "zav/pages/ZAV_Durchfluss.h"

#include <QLocale>

QPointer<TFrameZAVDurchfluss> FrameZAVDurchfluss;

namespace {

TZAVSollwertSeite::Aufbau DurchflussAufbau()
{
    TZAVSollwertSeite::Aufbau a;
    a.wertName = QStringLiteral("Durchfluss");
    a.wertBeschriftung = TFrameZAVDurchfluss::tr("Basis-Fluss");
    a.einheit = QStringLiteral("l/min");
    a.anfangswert = QLocale().toString(0.0, 'f', 1) + QLatin1Char(' '); // the separator of the values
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
}

void TFrameZAVDurchfluss::DurchflussAnzeigen(double wert, int maximum)
{
    SollwertAnzeigen(wert, false, 0, maximum);
}
