#pragma once

#include <QString>

#include "app/Kachel.h"
#include "app/Seite.h"

class QLabel;
class TQYNTeil;

// What the wire-feed pages share beyond the shell's page frame: symbol tiles, tiles that carry
// their own text labels, fillers, the greyed gate and the font rule of the value texts.

// General number text of the pages: up to 15 significant digits, no trailing zeros, the user's
// decimal separator, no grouping ("2,5" in German, "10", "0").
QString QYNZahlText(double wert);

class TQYNSeite : public TSeitenFrame
{
    Q_OBJECT

public:
    TQYNSeite(THauptfenster* owner, const QString& hoverName);

    TKachel* SymbolKachel(const QString& name, const QString& beschriftung, const QString& symbol,
                          int hoverIndex, int befehlscode, int spalte, int zeile, int spalten = 1);
    // A tile without icon whose texts the page adds with TextLabel.
    TKachel* TextKachel(const QString& name, const QString& beschriftung, int hoverIndex, int befehlscode,
                        int spalte, int zeile, int spalten = 2);
    QFrame* Fueller(const QString& name, int spalte, int zeile, int spalten = 1);

    // Greyed gate: disabled, icon hidden, caption silver; allowed: enabled, normal look.
    static void Gaten(TKachel* k, bool erlaubt);

    // A black Arial label inside a tile that lets mouse events through to the tile.
    static QLabel* TextLabel(QWidget* kachel, const QString& name, const QString& text = QString());
    // Border panels over the labels a page added later.
    static void RahmenNachVorn(TKachel* k);

    // Font height of the value texts: min(trunc(h / 6.25), trunc((2w + 6) / 13.5)).
    int Schrifthoehe() const { return Raster(width(), height()).Schrifthoehe(6.25, 13.5); }
    // The label takes the font of cell height fh and the size of its text.
    static void LabelSchrift(QLabel* l, int fh);
};
