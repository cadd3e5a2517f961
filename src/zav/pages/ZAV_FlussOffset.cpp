/*
 * Builds the flow-offset page on the shared set-value page. An Aufbau record names the value, its
 * unit, its reply key and the three command codes, and the base class makes the tiles from it. The
 * constructor copies the value tile's parts into the page's own fields and calls KachelnFertig
 * before the first display.
 */
#include "zav/pages/ZAV_FlussOffset.h"

#include "zav/ZAVTeil.h"

QPointer<TFrameZAVFlussOffset> FrameZAVFlussOffset;

namespace {

TZAVSollwertSeite::Aufbau FlussOffsetAufbau()
{
    TZAVSollwertSeite::Aufbau a;
    a.wertName = QStringLiteral("FlussOffset");
    a.wertBeschriftung = TFrameZAVFlussOffset::tr("Fluss Offset bei Maximum");
    a.einheit = QStringLiteral("L/min");
    a.schluessel = ZAVWort::Foffs;
    a.codeWert = 183;
    a.codeErhoehen = 184;
    a.codeVerringern = 185;
    a.erhoehenBeschriftung = TFrameZAVFlussOffset::tr("+1 l/min");
    a.verringernBeschriftung = TFrameZAVFlussOffset::tr("-1 l/min");
    return a;
}

} // namespace

TFrameZAVFlussOffset::TFrameZAVFlussOffset(THauptfenster* owner)
    : TZAVSollwertSeite(owner, QStringLiteral("ZAVFlussOffset"), FlussOffsetAufbau())
{
    setObjectName(QStringLiteral("FrameZAVFlussOffset"));
    PanelFlussOffset = PanelWert();
    LabelFlussOffset = PanelFlussOffset->LabelBeschriftung();
    GaugeFlussOffset = PanelFlussOffset->Gauge();
    LabelFlussOffsetWert = PanelFlussOffset->WertLabel();
    LabelFlussOffsetEinheit = PanelFlussOffset->EinheitLabel();
    KachelnFertig();
    // A value reported on this link shows at once, not only with the next reply.
    GemeldeteWerteAnzeigen();
}

// Shows the record's offset against the fixed range 0 to 7. Without a ZAVTeil nothing is redrawn.
void TFrameZAVFlussOffset::GemeldetenWertAnzeigen()
{
    if (ZAVTeil)
        FlussOffsetAnzeigen(ZAVTeil->ZAVFlussOffset, 0, 7);
}

void TFrameZAVFlussOffset::FlussOffsetAnzeigen(int wert, int minimum, int maximum)
{
    SollwertAnzeigen(wert, true, minimum, maximum);
}
