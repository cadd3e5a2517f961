#include "zav/pages/ZAV_RelaisboxFehlerkonfiguration.h"

#include "app/Main.h"

QPointer<TFrameZAVRelaisboxFehlerkonfiguration> FrameZAVRelaisboxFehlerkonfiguration;

TFrameZAVRelaisboxFehlerkonfiguration::TFrameZAVRelaisboxFehlerkonfiguration(TMainForm* owner)
    : TZAVFehlerklassenSeite(owner, QStringLiteral("ZAVRelaisboxFehlerkonfiguration"),
                             QStringLiteral("FrameZAVRelaisboxFehlerkonfiguration"), 140)
{
    FehlerklassenAnzeigen();
    KachelnFertig();
}

void TFrameZAVRelaisboxFehlerkonfiguration::FehlerklassenAnzeigen()
{
    if (!MainForm)
        return;
    for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i) {
        const QString& bild = !MainForm->ZAVRelaisFehlermaske[i] ? RSSVGDocumentGrau
                              : MainForm->ZAVFehlerflags[i]      ? RSSVGDocumentRot
                                                                 : RSSVGDocumentGruen;
        PanelKlasse[i]->SymbolSetzen(bild);
    }
}
