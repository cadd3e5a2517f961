#pragma once

#include <QString>

#include "app/Kachel.h"
#include "app/Seite.h"

class QLabel;
class TQYNTeil;

// What the wire-feed pages share beyond the shell's page frame: symbol tiles, tiles that carry
// their own text labels, fillers, the greyed gate and the font rule of the value texts.

// Decimals the pages show each kind of value with; its prompt takes no more, so what is typed is
// what the narrow tiles show.
constexpr int QYNDezimalenGeschwindigkeit = 2; // m/min
constexpr int QYNDezimalenLaenge = 2;          // mm
constexpr int QYNDezimalenStrom = 2;           // A, V
constexpr int QYNDezimalenToleranz = 2;        // %
constexpr int QYNDezimalenStunden = 2;         // h
constexpr int QYNDezimalenFoerdermenge = 3;    // m
// Decimals of the service interval chosen (0 hours, 1 feed time, 2 cycles, 3 feed quantity).
int QYNServiceintervallDezimalen(int auswahl);

// Number text of the pages: at most `dezimalen` decimals, no trailing zeros, the program
// language's decimal separator, no grouping, never an exponent ("2,5" in German, "10", "0").
QString QYNZahlText(double wert, int dezimalen);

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
