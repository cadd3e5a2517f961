#include "zav/pages/ZAV_RelaisboxFehlerkonfiguration.h"

#include "app/Main.h"
#include "zav/pages/ZAV_Fehler.h"

QPointer<TFrameZAVRelaisboxFehlerkonfiguration> FrameZAVRelaisboxFehlerkonfiguration;

const QString TFrameZAVRelaisboxFehlerkonfiguration::RSSVGDocumentGrau = QStringLiteral(":/icons/zav/led_grau.svg");
const QString TFrameZAVRelaisboxFehlerkonfiguration::RSSVGDocumentGruen = QStringLiteral(":/icons/zav/led_gruen.svg");
const QString TFrameZAVRelaisboxFehlerkonfiguration::RSSVGDocumentRot = QStringLiteral(":/icons/zav/led_rot.svg");

TFrameZAVRelaisboxFehlerkonfiguration::TFrameZAVRelaisboxFehlerkonfiguration(TMainForm* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVRelaisboxFehlerkonfiguration"))
{
    setObjectName(QStringLiteral("FrameZAVRelaisboxFehlerkonfiguration"));
    for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i)
        PanelKlasse[i] = SymbolKachel(QString::fromLatin1(ZAVFehlerklassenNamen[i]), ZAVFehlerklassenBeschriftung(i),
                                      RSSVGDocumentGrau, i + 2, 140 + i, ZAVFehlerklassenSpalte(i),
                                      ZAVFehlerklassenZeile(i));
    PanelGegendruck = PanelKlasse[ZAVFehlerGegendruck];

    Timer1.setInterval(50);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1.start();

    // Asked once here: the layout never talks to the regulator.
    m_ohneGegendruck = ZAVSeiteFirmwareMindestens(1, 9, 0);
    // The cell of the class this firmware no longer has is an empty cell like any other, not a gap.
    if (m_ohneGegendruck)
        PanelGegendruckLeer = Fueller(QStringLiteral("PanelGegendruckLeer"),
                                      ZAVFehlerklassenSpalte(ZAVFehlerGegendruck),
                                      ZAVFehlerklassenZeile(ZAVFehlerGegendruck));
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

void TFrameZAVRelaisboxFehlerkonfiguration::InnenAnordnen()
{
    if (m_ohneGegendruck)
        PanelGegendruck->hide();
}
