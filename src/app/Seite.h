#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

#include "app/Kachel.h"

class THauptfenster;

// The menu grid of the pages: four columns and three rows of tiles with 6-px gaps. The spare
// pixels of the width stay at the left edge (the last column ends at the frame's right edge),
// those of the height at the bottom.
struct TKachelRaster
{
    int Breite = 0; // tile width w = (W - 18) / 4
    int Hoehe = 0;  // tile height h = (H - 12) / 3
    int Spalte[4] = {};
    int Zeile[3] = {};

    static TKachelRaster Berechnen(int W, int H);
    // Cell at column 0..3 and row 0..2; spalten 2 gives a double tile of 2w + 6.
    QRect Zelle(int spalte, int zeile, int spalten = 1) const;
    // Font height of a pair (a, b): min(trunc(h / a), trunc((2w + 6) / b)).
    int Schrifthoehe(double a, double b) const;
};

// Base of every page frame: black, fills its host, keeps its tiles and lights at most one of them.
// A derived constructor creates its tiles with KachelHinzufuegen and friends, gates them, and
// calls KachelnFertig() as its last step; from then on HoverAufheben may clear the frame.
class TSeitenFrame : public QFrame
{
    Q_OBJECT

public:
    TSeitenFrame(THauptfenster* owner, const QString& hoverName);
    ~TSeitenFrame() override;

    // Index 1: all tiles unlit, nothing else. Any other index: HoverAufheben(HoverName()) first,
    // then the enabled tile with that hover index (2 or more) is lit and every other one unlit.
    virtual void Markieren(int index);

    QString HoverName() const { return m_hoverName; }
    // True from the end of the derived constructor until destruction starts.
    bool KachelnErstellt() const { return m_kachelnErstellt; }

    // A tile with caption and icon (resource path); KeinBefehl: the release does nothing.
    TKachel* KachelHinzufuegen(const QString& name, const QString& beschriftung, const QString& symbol,
                               int hoverIndex, int befehlscode = TKachel::KeinBefehl);
    // A value tile: caption, gauge, value label and unit label.
    TKachel* WertKachelHinzufuegen(const QString& name, const QString& beschriftung,
                                   const QString& einheit, int hoverIndex,
                                   int befehlscode = TKachel::KeinBefehl);
    // Adopts a tile made elsewhere (a subclass of TKachel) as a tile of this frame.
    TKachel* KachelRegistrieren(TKachel* kachel, int hoverIndex, int befehlscode = TKachel::KeinBefehl);
    // A grid cell without a tile: filler colour, mouse moves reach the frame (index 0).
    QFrame* PlatzhalterHinzufuegen(const QString& name);
    // Any widget whose mouse moves call Markieren(index) (an information panel, for example).
    void HoverFlaecheAnmelden(QWidget* w, int index);

    // Places the widget in the menu grid on every resize (the default FrameResize).
    void RasterZelleSetzen(QWidget* w, int spalte, int zeile, int spalten = 1);

    QList<TKachel*> Kacheln() const;
    TKachel* Kachel(const QString& name) const; // by tile name, without "Panel"
    TKachel* BeleuchteteKachel() const;         // null when none is lit

    static TKachelRaster Raster(int W, int H) { return TKachelRaster::Berechnen(W, H); }

protected:
    void KachelnFertig() { m_kachelnErstellt = true; }
    // Pages without a background mouse-move handler switch it off.
    void FrameMouseMoveSetzen(bool an) { m_frameMouseMove = an; }

    // Layout on every resize; the default places the widgets given to RasterZelleSetzen.
    virtual void FrameResize();

    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Zelle
    {
        QPointer<QWidget> widget;
        int spalte;
        int zeile;
        int spalten;
    };

    QString m_hoverName;
    bool m_kachelnErstellt = false;
    bool m_frameMouseMove = true;
    QList<QPointer<TKachel>> m_kacheln;
    QList<Zelle> m_zellen;
};
