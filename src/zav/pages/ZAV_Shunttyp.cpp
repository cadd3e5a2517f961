/*
 * Shows the shunt-type page: selectable shunt tiles laid out four per row above a filler row, each
 * with its nominal current, with the chosen one marked. Tiles, captions and value labels are kept
 * in parallel arrays by slot index. ShunttypenAnzeigen draws them from the main window's shunt
 * list and choice, and InnenAnordnen places the value labels after each resize.
 */
#include "zav/pages/ZAV_Shunttyp.h"

#include <QLabel>

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVShunttyp> FrameZAVShunttyp;

namespace {
constexpr int SeiteHome = 34;
}

TFrameZAVShunttyp::TFrameZAVShunttyp(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVShunttyp"))
{
    setObjectName(QStringLiteral("FrameZAVShunttyp"));
    for (int i = 0; i < Anzahl; ++i) {
        const int n = i + 1;
        // Slot i sits at column i % 4, row i / 4, with hover index i + 2 and command code 171 + i
        // + 1. Example: i = 4 gives column 0, row 1, hover 6, code 176.
        TZAVKachel* k = SymbolKachel(QStringLiteral("Shunttyp%1").arg(n), QString(), QString(), n + 1, 171 + n,
                                     i % 4, i / 4);
        PanelShunttyp[i] = k;
        LabelShunttyp[i] = k->LabelBeschriftung();
        auto* wert = KachelTextLabel(k, QStringLiteral("LabelShunttyp%1Wert").arg(n));
        LabelShunttypWert[i] = wert;
    }
    Fueller(QStringLiteral("Panel1"), 0, 2);
    Fueller(QStringLiteral("Panel2"), 1, 2);
    Fueller(QStringLiteral("Panel3"), 2, 2);
    Fueller(QStringLiteral("Panel8"), 3, 2);

    ShunttypenAnzeigen();
    KachelnFertig();
}

bool TFrameZAVShunttyp::ShuntwahlMonitoring(const TZAVTeil& f)
{
    if (Hauptfenster->Shunttyp < 100)
        return false;
    // Reads the newest navigation-history entry, using index 0 when the history is empty. Only a
    // Shunttyp of 100 or more reached from the home page counts.
    const int j = Hauptfenster->VerlaufTiefe > 0 ? Hauptfenster->VerlaufTiefe - 1 : 0;
    return Hauptfenster->Navigationsverlauf[j] == SeiteHome;
}

int TFrameZAVShunttyp::GewaehlterSlot(const TZAVTeil& f)
{
    // -1 matches no slot index, so in that case no tile is marked as chosen.
    return ShuntwahlMonitoring(f) ? -1 : ShuntSlot(Hauptfenster->Shunttyp);
}

void TFrameZAVShunttyp::ShunttypenAnzeigen()
{
    if (!ZAVTeil)
        return;
    const int gewaehlt = GewaehlterSlot(*ZAVTeil);
    for (int i = 0; i < Anzahl; ++i) {
        const int nennwert = Hauptfenster->Shunttypen[i];
        const bool belegt = nennwert != 0;
        TZAVKachel* k = PanelShunttyp[i];
        // Empty slots get "0 A" as well, but their labels are hidden further down.
        LabelShunttypWert[i]->setText(QString::number(nennwert) + QStringLiteral(" A"));
        k->Freigeben(belegt);
        // The chosen tile keeps the hover colour, an empty one the filler colour; the hover
        // procedure returns every unlit tile to this colour.
        k->RuhefarbeSetzen(i == gewaehlt ? TKachel::FarbeBeleuchtet
                                         : (belegt ? TKachel::FarbeRuhe : TKachel::FarbeFueller));
        // An empty slot has no caption: the text goes too, so no later redraw can show it.
        k->BeschriftungSetzen(belegt ? tr("Shunttyp %1").arg(i + 1) : QString());
        LabelShunttyp[i]->setVisible(belegt);
        LabelShunttypWert[i]->setVisible(belegt);
    }
}

void TFrameZAVShunttyp::InnenAnordnen()
{
    const int f = Schrifthoehe(ZAVSchriftInfo);
    for (int i = 0; i < Anzahl; ++i) {
        QLabel* l = LabelShunttypWert[i];
        // The value label spans the tile's full width, 9 px from the top, one info-font cell high.
        l->setGeometry(0, 9, PanelShunttyp[i]->width(), f);
        SchriftZellhoeheSetzen(l, f);
    }
}
