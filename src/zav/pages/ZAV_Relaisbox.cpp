/*
 * Builds the relay box page as a 4-column, 3-row grid: the configuration tile, the switching-mode
 * tile and nine fillers. It also keeps the switching-mode tile in step with what the regulator
 * reported. The constructor places the tiles, gates the mode tile by firmware, draws the mode once
 * and then calls KachelnFertig. GemeldeteWerteAnzeigen, which the base page runs on every connect
 * and disconnect, redraws the same tile.
 */
#include "zav/pages/ZAV_Relaisbox.h"

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVRelaisbox> FrameZAVRelaisbox;

const QString TFrameZAVRelaisbox::RSSVGDocumentKonfiguration = QStringLiteral(":/icons/zav/relais_konfiguration.svg");
const QString TFrameZAVRelaisbox::RSSVGDocumentFehler = QStringLiteral(":/icons/zav/relais_schalten_fehler.svg");
const QString TFrameZAVRelaisbox::RSSVGDocumentOK = QStringLiteral(":/icons/zav/relais_schalten_ok.svg");

namespace {

// The reply behind the switching-mode tile.
constexpr ZAVWertschluessel SchluesselSchaltmodus{ZAVWort::Nrly};

} // namespace

TFrameZAVRelaisbox::TFrameZAVRelaisbox(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVRelaisbox"))
{
    setObjectName(QStringLiteral("FrameZAVRelaisbox"));
    PanelFehlerkonfiguration = SymbolKachel(QStringLiteral("Fehlerkonfiguration"), tr("Konfiguration"),
                                            RSSVGDocumentKonfiguration, 2, 138, 0, 0);
    // Spans columns 1 and 2 and starts with no caption or picture; SchaltmodusAnzeigen fills both
    // once the mode is known.
    PanelInvertieren = SymbolKachel(QStringLiteral("Invertieren"), QString(), QString(), 3, 139, 1, 0, 2);
    Panel11 = Fueller(QStringLiteral("Panel11"), 3, 0);
    Panel16 = Fueller(QStringLiteral("Panel16"), 0, 1);
    Panel21 = Fueller(QStringLiteral("Panel21"), 1, 1);
    Panel26 = Fueller(QStringLiteral("Panel26"), 2, 1);
    Panel31 = Fueller(QStringLiteral("Panel31"), 3, 1);
    Panel36 = Fueller(QStringLiteral("Panel36"), 0, 2);
    Panel41 = Fueller(QStringLiteral("Panel41"), 1, 2);
    Panel46 = Fueller(QStringLiteral("Panel46"), 2, 2);
    Panel51 = Fueller(QStringLiteral("Panel51"), 3, 2);

    // The inverted mode came with firmware 1.7.0.
    GrauGaten(PanelInvertieren, ZAVSeiteFirmwareMindestens(1, 7, 0));
    // Runs before KachelnFertig, so the mode tile is already blank or set when the page first
    // shows.
    SchaltmodusAnzeigen();
    KachelnFertig();
}

void TFrameZAVRelaisbox::SchaltmodusAnzeigen()
{
    // Either caption names a mode: a mode not reported shows neither.
    if (!ZAVGemeldet(SchluesselSchaltmodus)) {
        PanelInvertieren->SymbolSetzen(QString());
        PanelInvertieren->BeschriftungSetzen(QString());
        return;
    }
    // True picks the OK picture and the "switch at OK" text; false picks the fault pair. Picture
    // and caption therefore never disagree.
    const bool beiOK = ZAVTeil->ZAVRelaisModus;
    PanelInvertieren->SymbolSetzen(beiOK ? RSSVGDocumentOK : RSSVGDocumentFehler);
    PanelInvertieren->BeschriftungSetzen(Texte(beiOK ? "LabelSchaltenBeiOK" : "LabelSchaltenBeiFehler"));
}

void TFrameZAVRelaisbox::GemeldeteWerteAnzeigen()
{
    SchaltmodusAnzeigen();
}
