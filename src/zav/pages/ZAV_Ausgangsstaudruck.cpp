#include "zav/pages/ZAV_Ausgangsstaudruck.h"

QPointer<TFrameZAVAusgangsstaudruck> FrameZAVAusgangsstaudruck;

namespace {

TZAVSollwertSeite::Aufbau AusgangsstaudruckAufbau()
{
    TZAVSollwertSeite::Aufbau a;
    a.wertName = QStringLiteral("Ausgangsstaudruck");
    a.wertBeschriftung = TFrameZAVAusgangsstaudruck::tr("Solldruck");
    a.einheit = QStringLiteral("bar");
    a.anfangswert = QStringLiteral("0,0 ");
    a.codeWert = 191;
    a.codeErhoehen = 192;
    a.codeVerringern = 193;
    a.erhoehenBeschriftung = TFrameZAVAusgangsstaudruck::tr("+0,1 bar");
    a.verringernBeschriftung = TFrameZAVAusgangsstaudruck::tr("-0,1 bar");
    a.hinweis = TZAVSollwertSeite::Hinweisart::Hinweis;
    return a;
}

} // namespace

TFrameZAVAusgangsstaudruck::TFrameZAVAusgangsstaudruck(TMainForm* owner)
    : TZAVSollwertSeite(owner, QStringLiteral("ZAVAusgangsstaudruck"), AusgangsstaudruckAufbau())
{
    setObjectName(QStringLiteral("FrameZAVAusgangsstaudruck"));
    PanelAusgangsstaudruck = PanelWert();
    LabelAusgangsstaudruck = PanelAusgangsstaudruck->LabelBeschriftung();
    GaugeAusgangsstaudruck = PanelAusgangsstaudruck->Gauge();
    LabelAusgangsstaudruckWert = PanelAusgangsstaudruck->WertLabel();
    LabelAusgangsstaudruckEinheit = PanelAusgangsstaudruck->EinheitLabel();
    KachelnFertig();
}

void TFrameZAVAusgangsstaudruck::DruckAnzeigen(double wert, int maximum)
{
    SollwertAnzeigen(wert, false, 0, maximum);
}
