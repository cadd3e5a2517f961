/*
 * Builds the type choice page: the ZAV2 and ZAV2Net symbol tiles with codes 80 and 81 in the first
 * two cells of row 0, and fillers in the other ten cells.
 */
#include "zav/pages/ZAV_Typ.h"

QPointer<TFrameZAVTyp> FrameZAVTyp;

const QString TFrameZAVTyp::RSSVGDocumentZAV2 = QStringLiteral(":/icons/zav/zav2.svg");
const QString TFrameZAVTyp::RSSVGDocumentZAV2Net = QStringLiteral(":/icons/zav/zav2net.svg");

TFrameZAVTyp::TFrameZAVTyp(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVTyp"))
{
    setObjectName(QStringLiteral("FrameZAVTyp"));
    PanelZAV2 = SymbolKachel(QStringLiteral("ZAV2"), tr("ZAV2"), RSSVGDocumentZAV2, 2, 80, 0, 0);
    PanelZAV2Net = SymbolKachel(QStringLiteral("ZAV2Net"), tr("ZAV2Net"), RSSVGDocumentZAV2Net, 3, 81, 1, 0);
    // Panel1, Panel6, ... Panel46: the ten cells without a tile.
    int nummer = 1;
    // Walks the grid row by row and skips the two tile cells; the names step by 5, so the tenth
    // filler is Panel46 (1 + 9·5).
    for (int zeile = 0; zeile < 3; ++zeile)
        for (int spalte = 0; spalte < 4; ++spalte) {
            if (zeile == 0 && spalte < 2)
                continue;
            Fueller(QStringLiteral("Panel%1").arg(nummer), spalte, zeile);
            nummer += 5;
        }
    KachelnFertig();
}
