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
    if (!ZAVTeil)
        return;
    for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i) {
        const QString& bild = !ZAVTeil->ZAVRelaisFehlermaske[i] ? RSSVGDocumentGrau
                              : ZAVTeil->ZAVFehlerflags[i]      ? RSSVGDocumentRot
                                                                 : RSSVGDocumentGruen;
        PanelKlasse[i]->SymbolSetzen(bild);
    }
}
