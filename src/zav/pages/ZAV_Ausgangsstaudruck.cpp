/*
 * Builds the set pressure page on TZAVSollwertSeite: the Aufbau names the value tile, the unit
 * bar, the reply key Outp, the command codes 191, 192 and 193 for value, increase and decrease,
 * and step captions of 0.1 bar. The constructor keeps the parts of the value tile under the page's
 * own names and shows a pressure already reported.
 */
#include "zav/pages/ZAV_Ausgangsstaudruck.h"

#include <QLocale>

#include "zav/ZAVTeil.h"
#include "app/Zahlformat.h"

QPointer<TFrameZAVAusgangsstaudruck> FrameZAVAusgangsstaudruck;

namespace {

TZAVSollwertSeite::Aufbau AusgangsstaudruckAufbau()
{
    TZAVSollwertSeite::Aufbau a;
    a.wertName = QStringLiteral("Ausgangsstaudruck");
    a.wertBeschriftung = TFrameZAVAusgangsstaudruck::tr("Solldruck");
    a.einheit = QStringLiteral("bar");
    a.schluessel = ZAVWort::Outp;
    a.codeWert = 191;
    a.codeErhoehen = 192;
    a.codeVerringern = 193;
    // The step is formatted in the program's number format, so its decimal separator matches the
    // other numbers, as in "+0,1 bar" with a German format.
    a.erhoehenBeschriftung = QLatin1Char('+') + ProgrammZahlformat().toString(0.1, 'f', 1) + QStringLiteral(" bar");
    a.verringernBeschriftung = QLatin1Char('-') + ProgrammZahlformat().toString(0.1, 'f', 1) + QStringLiteral(" bar");
    a.hinweis = TZAVSollwertSeite::Hinweisart::Hinweis;
    return a;
}

} // namespace

TFrameZAVAusgangsstaudruck::TFrameZAVAusgangsstaudruck(THauptfenster* owner)
    : TZAVSollwertSeite(owner, QStringLiteral("ZAVAusgangsstaudruck"), AusgangsstaudruckAufbau())
{
    setObjectName(QStringLiteral("FrameZAVAusgangsstaudruck"));
    PanelAusgangsstaudruck = PanelWert();
    LabelAusgangsstaudruck = PanelAusgangsstaudruck->LabelBeschriftung();
    GaugeAusgangsstaudruck = PanelAusgangsstaudruck->Gauge();
    LabelAusgangsstaudruckWert = PanelAusgangsstaudruck->WertLabel();
    LabelAusgangsstaudruckEinheit = PanelAusgangsstaudruck->EinheitLabel();
    KachelnFertig();
    // A value reported on this link shows at once, not only with the next reply.
    GemeldeteWerteAnzeigen();
}

void TFrameZAVAusgangsstaudruck::GemeldetenWertAnzeigen()
{
    // Without ZAVTeil nothing is shown; the reported pressure is shown against a maximum of 2 bar.
    if (ZAVTeil)
        DruckAnzeigen(ZAVTeil->ZAVAusgangsstaudruck, 2);
}

void TFrameZAVAusgangsstaudruck::DruckAnzeigen(double wert, int maximum)
{
    SollwertAnzeigen(wert, false, 0, maximum);
}
