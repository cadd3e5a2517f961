/*
 * Draws the relay box's error-class page. The shared error-class base builds the tiles with
 * command codes starting at 140. This file only picks each tile's icon from the relay mask and the
 * current error flags, once at construction and again on each tick of the base's timer.
 */
#include "zav/pages/ZAV_RelaisboxFehlerkonfiguration.h"

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVRelaisboxFehlerkonfiguration> FrameZAVRelaisboxFehlerkonfiguration;

TFrameZAVRelaisboxFehlerkonfiguration::TFrameZAVRelaisboxFehlerkonfiguration(THauptfenster* owner)
    : TZAVFehlerklassenSeite(owner, QStringLiteral("ZAVRelaisboxFehlerkonfiguration"),
                             QStringLiteral("FrameZAVRelaisboxFehlerkonfiguration"), 140)
{
    FehlerklassenAnzeigen();
    KachelnFertig();
}

void TFrameZAVRelaisboxFehlerkonfiguration::FehlerklassenAnzeigen()
{
    // The page may be built or ticked while no regulator part exists; the icons then stay as they
    // are.
    if (!ZAVTeil)
        return;
    // Grey would claim "not in the mask", green "not active": dark until the replies say.
    const bool maske = ZAVRelaismaskeGemeldet();
    const bool status = ZAVFehlerStatusGemeldet();
    for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i) {
        // The order matters. An unknown mask blanks every class. A class outside the mask is grey
        // even while the status is unknown. Only a masked class needs the status to choose red or
        // green.
        const QString bild = !maske                             ? QString()
                             : !ZAVTeil->ZAVRelaisFehlermaske[i] ? RSSVGDocumentGrau
                             : !status                           ? QString()
                             : ZAVTeil->ZAVFehlerflags[i]        ? RSSVGDocumentRot
                                                                 : RSSVGDocumentGruen;
        PanelKlasse[i]->SymbolSetzen(bild);
    }
}
