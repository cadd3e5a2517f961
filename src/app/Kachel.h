#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QSvgWidget;
class TSeitenFrame;

// Horizontal bar gauge without border and text: minimum, maximum and progress are integers
// (tenths of the metric unit on the device pages). Progress stays within the limits; a maximum
// below the minimum (or a minimum above the maximum) is refused.
class TGauge : public QWidget
{
    Q_OBJECT

public:
    explicit TGauge(QWidget* parent = nullptr);

    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    int Progress() const { return m_progress; }
    bool MaximumSetzen(int maximum); // false: refused, nothing changed
    bool MinimumSetzen(int minimum); // false: refused, nothing changed
    void ProgressSetzen(int progress);

    // Part of the bar in pixels that the fore colour fills for the given width.
    int Fuellbreite(int breite) const;

    static const QColor Hintergrundfarbe; // RGB(230, 234, 238)
    static const QColor Balkenfarbe;      // accent RGB(204, 0, 102)

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_minimum = 0;
    int m_maximum = 100;
    int m_progress = 0;
};

// Geometry of the value parts of a value tile (a double-width tile with gauge) for a tile of
// breite x hoehe and the font height fh of the page's (3.5, 7) pair.
struct TWertGeometrie
{
    QRect Gauge;
    QRect Wert;
    QRect Einheit;
};

// Room a caption keeps from either side edge of its tile (the width of the border panels).
constexpr int KachelInnenrand = 3;

// Readable minimum of a tile caption (pixels): a caption wraps and shrinks down to this size.
constexpr int KachelSchriftMinimum = 11;
// The smallest a touch target may be, high and wide: a fingertip, not a mouse pointer.
constexpr int KachelFingerbreite = 40;

// How a caption is set into a tile width: one font for all its lines, one or two lines.
struct TBeschriftungsSatz
{
    QFont Schrift;
    int Zeilen = 1;
    bool Passt = true; // false: not even two lines at the minimum size hold the text
};

// One line at the base size if it fits, else two lines at that size, else the same one size
// smaller, down to KachelSchriftMinimum (or the base size, when that is already below it).
TBeschriftungsSatz BeschriftungsSatz(const QFont& basis, const QString& text, int breite);

// A tile: a panel with a caption at the bottom, an SVG icon (or value label, unit label and gauge)
// and four 3-px border panels that show while the tile is lit. The caption, the icon and the value
// parts let mouse events through to the panel, so the panel alone handles moves and releases.
class TKachel : public QFrame
{
    Q_OBJECT

public:
    enum class Art { Symbol, Wert };
    static constexpr int KeinBefehl = -1;

    // name: the tile name without "Panel"; the children are named after it (LabelX, RSSVGImageX,
    // PanelXRahmenOben, ..., GaugeX, LabelXWert, LabelXEinheit).
    TKachel(const QString& name, Art art, QWidget* parent = nullptr);

    QString Name() const { return m_name; }
    Art KachelArt() const { return m_art; }

    // Hover index passed to the frame on every move (0 and 1 never light a tile) and the command
    // code a release sends (KeinBefehl: the release does nothing).
    int HoverIndex() const { return m_hoverIndex; }
    void HoverIndexSetzen(int index) { m_hoverIndex = index; }
    int Befehlscode() const { return m_befehlscode; }
    void BefehlscodeSetzen(int code) { m_befehlscode = code; }
    // A tile that acts directly: the release runs this instead of sending a code.
    void AktionSetzen(std::function<void()> aktion) { m_aktion = std::move(aktion); }
    // The frame whose Markieren a move calls (set by TSeitenFrame::KachelRegistrieren).
    void SeiteSetzen(TSeitenFrame* seite) { m_seite = seite; }
    // Replaces the frame's Markieren for moves, for tiles outside page frames (notice buttons).
    void HoverAktionSetzen(std::function<void(int)> aktion) { m_hoverAktion = std::move(aktion); }

    // Greyed look: disabled (no mouse events), icon hidden, caption silver; on: enabled, icon
    // shown, caption black.
    void Freigeben(bool an);
    bool Freigegeben() const { return m_freigegeben; }
    // Placeholder look: caption, icon and value parts invisible, rest colour the filler colour.
    // Leaves the enabled state alone (a page may keep a hidden tile enabled).
    void Verbergen(bool an);
    bool Verborgen() const { return m_verborgen; }

    void Beleuchten(bool an);
    bool Beleuchtet() const { return m_beleuchtet; }
    // Colour of the unlit tile (white unless a page keeps a chosen tile marked).
    void RuhefarbeSetzen(const QColor& farbe);
    QColor Hintergrund() const;

    void BeschriftungSetzen(const QString& text);
    QString Beschriftung() const;
    // A tile that never has a caption: its caption label stays hidden, so the tile's inside is
    // free down to the bottom border.
    void BeschriftungWeglassen();
    // Icon from a resource path (":/icons/x.svg"); an empty path clears it.
    void SymbolSetzen(const QString& pfad);
    QString Symbol() const { return m_symbolPfad; }
    bool SymbolSichtbar() const;

    // Value parts (Art::Wert only; null otherwise).
    TGauge* Gauge() const { return m_gauge; }
    QLabel* WertLabel() const { return m_wert; }
    QLabel* EinheitLabel() const { return m_einheit; }
    // Value parts that the page binds pass their mouse events to the tile (move lights it, release
    // acts); unbound ones (the default) react to nothing.
    void WertteileBinden(bool an);
    // Font height (cell height) of value and unit; the tile re-lays its value parts out.
    void WertSchriftSetzen(int fh);
    // Value-with-gauge rule: text is the display text (one decimal, display units), metrisch the
    // value in metric units, limits in whole metric units. Returns false when the text equals the
    // label's current text (nothing redrawn). Above the maximum "MAX ", below the minimum "MIN ".
    bool WertMitGaugeAnzeigen(const QString& text, double metrisch, int maximum);
    bool WertMitGaugeAnzeigen(const QString& text, double metrisch, int minimum, int maximum);

    QLabel* LabelBeschriftung() const { return m_label; }
    QSvgWidget* SymbolWidget() const { return m_symbol; }
    QFrame* RahmenOben() const { return m_rahmen[0]; }
    QFrame* RahmenUnten() const { return m_rahmen[1]; }
    QFrame* RahmenLinks() const { return m_rahmen[2]; }
    QFrame* RahmenRechts() const { return m_rahmen[3]; }

    static QRect BeschriftungsRechteck(int breite, int hoehe);
    // The caption rectangle for a set caption: two lines grow upwards over the icon's lower edge.
    static QRect BeschriftungsRechteck(int breite, int hoehe, const TBeschriftungsSatz& satz);
    static QRect SymbolRechteck(int breite, int hoehe);
    static TWertGeometrie WertGeometrie(int breite, int hoehe, int fh);

    static const QColor FarbeBeleuchtet; // RGB(218, 224, 229)
    static const QColor FarbeRuhe;       // white
    static const QColor FarbeFueller;    // RGB(158, 169, 180)
    static const QColor FarbeRahmen;     // RGB(204, 0, 102)
    static const QColor FarbeGesperrt;   // silver RGB(192, 192, 192)

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Anordnen();
    void BeschriftungEinpassen();
    void AussehenAktualisieren();
    bool WertSetzen(const QString& text, double metrisch, bool mitMinimum, int minimum, int maximum);

    QString m_name;
    Art m_art;
    int m_hoverIndex = 0;
    int m_befehlscode = KeinBefehl;
    std::function<void()> m_aktion;
    std::function<void(int)> m_hoverAktion;
    TSeitenFrame* m_seite = nullptr;

    bool m_freigegeben = true;
    bool m_verborgen = false;
    bool m_beleuchtet = false;
    QColor m_ruhefarbe;
    QString m_symbolPfad;
    int m_wertFh = 0;
    bool m_einheitVerdeckt = false; // unit hidden while MAX/MIN is shown
    bool m_wertteileGebunden = false;
    bool m_ohneBeschriftung = false;

    QLabel* m_label = nullptr;
    QFont m_beschriftungBasis;       // the caption font as set; shrunk only where a text overflows
    QFont m_beschriftungEingepasst;  // the font last fitted
    QSvgWidget* m_symbol = nullptr;
    QFrame* m_rahmen[4] = {};
    TGauge* m_gauge = nullptr;
    QLabel* m_wert = nullptr;
    QLabel* m_einheit = nullptr;
};

// A tile that can also be locked as a panel only: not clickable and never lit, while caption,
// icon and value parts keep their enabled look (the home page's flow and gas tiles at level 0).
class TSperrKachel : public TKachel
{
    Q_OBJECT

public:
    TSperrKachel(const QString& name, Art art, QWidget* parent = nullptr);

    void PanelSperren(bool an);
    bool PanelGesperrt() const { return m_panelGesperrt; }
    // Takes taps and lights: enabled in the full sense and not locked as a panel.
    bool Bedienbar() const { return Freigegeben() && !m_panelGesperrt; }

protected:
    void changeEvent(QEvent* e) override;

private:
    bool m_panelGesperrt = false;
};

// Arial as the pages are designed with; Liberation Sans has its metrics where Arial is missing
// (the offscreen platform does no font-config substitution).
QFont ArialSchrift(int pixelGroesse = 13);
// A centred text label inside a tile that lets moves and taps through to the tile.
QLabel* KachelTextLabel(QWidget* kachel, const QString& name, const QString& text = QString());

// The font, made smaller in pixel steps (down to minimum) until the text fits into breite.
QFont EingepassteSchrift(const QFont& schrift, const QString& text, int breite, int minimum = 6);
// The width a line of text takes as it is laid out: the ink of a last 'W' or '@' reaches past
// its advance.
int Satzbreite(const QFontMetrics& fm, const QString& text);
// As EingepassteSchrift, measured by the laid-out width, so that a centred text is not cut at its sides.
QFont SatzEingepassteSchrift(const QFont& schrift, const QString& text, int breite, int minimum = 6);

// Rows of ink a font puts above its ascent (the accents of capitals: Ś, É, À, Ñ) and below its
// descent (Ą, ç), where it has no internal leading for them as the platform's fonts had.
QMargins Akzentraum(const QFont& schrift);
// Gives a label that room as its top and bottom contents margins (left and right stay), so its
// box holds the accents wherever the text is aligned; call again after a change of font.
void AkzentraumLassen(QLabel* l);

// Largest pixel size whose line height (ascent + descent) together with its Akzentraum fits into
// zellhoehe: the platform's font height that counts the internal leading. A label also gets the
// room (AkzentraumLassen).
void SchriftZellhoeheSetzen(QWidget* w, int zellhoehe);
