/*
 * Builds the pressure-control gas-flow page on the shared set-value page and adds Max and Aus
 * tiles in column 3. The Aufbau names the value, unit, reply key and command codes, adds a hint
 * with the value tied to PanelMetrisch, and sets spalte4Fuellen to false. GasflussAnzeigen draws
 * the gauge, the value text and the unit from one value checked against a minimum and a maximum.
 */
#include "zav/pages/ZAV_GasflussDR.h"

#include <QLabel>

#include <cmath>

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVGasFlussDR> FrameZAVGasFlussDR;

const QString TFrameZAVGasFlussDR::RSSVGDocumentAus = QStringLiteral(":/icons/zav/gasfluss_aus.svg");
const QString TFrameZAVGasFlussDR::RSSVGDocumentMax = QStringLiteral(":/icons/zav/gasfluss_max.svg");

namespace {

const QString EinheitLiterProMinute = QStringLiteral("l/min");

TZAVSollwertSeite::Aufbau GasflussDRAufbau()
{
    TZAVSollwertSeite::Aufbau a;
    a.wertName = QStringLiteral("GasFlussDR");
    a.wertBeschriftung = TFrameZAVGasFlussDR::tr("Gas-Fluss in Druckregelung");
    a.einheit = EinheitLiterProMinute;
    a.schluessel = ZAVWort::Fpr;
    a.codeWert = 186;
    a.codeErhoehen = 187;
    a.codeVerringern = 188;
    a.erhoehenBeschriftung = TFrameZAVGasFlussDR::tr("+1 l/min");
    a.verringernBeschriftung = TFrameZAVGasFlussDR::tr("-1 l/min");
    a.hinweis = TZAVSollwertSeite::Hinweisart::HinweisMitWert;
    a.hinweisPanel = QStringLiteral("PanelMetrisch");
    a.spalte4Fuellen = false;
    return a;
}

} // namespace

TFrameZAVGasFlussDR::TFrameZAVGasFlussDR(THauptfenster* owner)
    : TZAVSollwertSeite(owner, QStringLiteral("ZAVGasFlussDR"), GasflussDRAufbau())
{
    setObjectName(QStringLiteral("FrameZAVGasFlussDR"));
    PanelGasFlussDR = PanelWert();
    LabelSollGasFlussDR = PanelGasFlussDR->LabelBeschriftung();
    GaugeGasFlussDR = PanelGasFlussDR->Gauge();
    LabelGasFlussDRWert = PanelGasFlussDR->WertLabel();
    LabelGasFlussDREinheit = PanelGasFlussDR->EinheitLabel();

    PanelMax = SymbolKachel(QStringLiteral("Max"), tr("Max"), RSSVGDocumentMax, 5, 190, 3, 0);
    PanelAus = SymbolKachel(QStringLiteral("Aus"), tr("Aus"), RSSVGDocumentAus, 6, 189, 3, 1);

    // Switching the pre- and post-flow off is for the service levels; below, the cell is a filler.
    const int level = ZAVTeil ? Hauptfenster->Benutzerlevel : 0;
    if (level == 2 || level == 3)
        VerborgenGaten(PanelAus, true);
    else if (level == 0 || level == 1)
        VerborgenGaten(PanelAus, false);

    KachelnFertig();
    // A value reported on this link shows at once, not only with the next reply.
    GemeldeteWerteAnzeigen();
}

void TFrameZAVGasFlussDR::GemeldetenWertAnzeigen()
{
    if (ZAVTeil)
        GasflussAnzeigen(ZAVTeil->ZAVGasflussDR, 5, 30);
}

void TFrameZAVGasFlussDR::GasflussAnzeigen(double wert, int minimum, int maximum)
{
    // The gauge counts tenths: maximum 30 gives 300 steps, and a value of 12.37 sets progress to
    // trunc(123.7) = 123.
    GaugeGasFlussDR->MaximumSetzen(maximum * 10);
    const bool innerhalb = wert >= minimum && wert <= maximum;
    if (innerhalb) {
        GaugeGasFlussDR->ProgressSetzen(int(std::trunc(wert * 10.0)));
        LabelGasFlussDRWert->setText(ZAVSollwertText(wert));
    } else if (wert > maximum) {
        GaugeGasFlussDR->ProgressSetzen(GaugeGasFlussDR->Maximum());
        LabelGasFlussDRWert->setText(Texte("LabelMax").toUpper() + QLatin1Char(' '));
    } else {
        GaugeGasFlussDR->ProgressSetzen(0);
        LabelGasFlussDRWert->setText(Texte("LabelAus").toUpper() + QLatin1Char(' '));
    }
    // The tile redraws its parts on every hover; an empty unit stays invisible through that.
    LabelGasFlussDREinheit->setText(innerhalb ? EinheitLiterProMinute : QString());
    LabelGasFlussDREinheit->setVisible(innerhalb);
}
