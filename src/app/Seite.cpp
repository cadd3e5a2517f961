/*
 * Lays page frames out on a four-by-three tile grid and keeps track of which tile is lit.
 * TKachelRaster turns a frame size into column and row offsets. TSeitenFrame records each widget's
 * cell and applies it again on every resize through FrameResize. Tiles are held through QPointer,
 * so a deleted tile drops out of every lookup. Mouse moves over the frame, over placeholders and
 * over registered hover areas all end in Markieren, which first asks the main window to unlight
 * the other pages.
 */
#include "app/Seite.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVariant>

#include <algorithm>
#include <cmath>

#include "app/Hauptfenster.h"

namespace {
// Dynamic property holding a widget's hover index; its presence also shows that this frame's event
// filter is already installed on that widget.
const char* const HoverIndexEigenschaft = "ktsHoverIndex";
}

TKachelRaster TKachelRaster::Berechnen(int W, int H)
{
    TKachelRaster r;
    // 18 is the three 6-px column gaps. Example: W = 821 gives Breite 803 / 4 = 200 and rest 3, so
    // the columns start at 3, 209, 415 and 621, and the last one ends at 821.
    r.Breite = (W - 18) / 4;
    // 12 is the two row gaps; H = 492 gives Hoehe 160 and rows at 0, 166 and 332.
    r.Hoehe = (H - 12) / 3;
    const int rest = (W - 18) % 4;
    for (int i = 0; i < 4; ++i)
        r.Spalte[i] = rest + i * (r.Breite + 6);
    for (int i = 0; i < 3; ++i)
        r.Zeile[i] = i * (r.Hoehe + 6);
    return r;
}

QRect TKachelRaster::Zelle(int spalte, int zeile, int spalten) const
{
    // Clamping keeps the index inside Spalte[4] and Zeile[3] for any caller.
    spalte = qBound(0, spalte, 3);
    zeile = qBound(0, zeile, 2);
    // With Breite 200, spalten 2 gives 2 * 200 + 6 = 406, which spans the gap between the two
    // cells.
    const int breite = spalten * Breite + (spalten - 1) * 6;
    return QRect(Spalte[spalte], Zeile[zeile], breite, Hoehe);
}

int TKachelRaster::Schrifthoehe(double a, double b) const
{
    // Example: Hoehe 160, Breite 200, a = 4, b = 20 gives min(40, trunc(406 / 20) = 20) = 20.
    return std::min(int(std::trunc(Hoehe / a)), int(std::trunc((2 * Breite + 6) / b)));
}

TSeitenFrame::TSeitenFrame(THauptfenster* owner, const QString& hoverName)
    : QFrame(owner)
    , m_hoverName(hoverName)
{
    setObjectName(QStringLiteral("Frame") + hoverName);
    // Hidden until the page switcher places it into its host panel.
    hide();
    setFrameShape(QFrame::NoFrame);
    // Without tracking, moves with no button held would never reach mouseMoveEvent.
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // The black Window colour is painted only with autofill on.
    setAutoFillBackground(true);
}

TSeitenFrame::~TSeitenFrame()
{
    // HoverAufheben skips frames whose flag is cleared, so a frame being torn down is no longer
    // reached through Markieren.
    m_kachelnErstellt = false;
}

void TSeitenFrame::Markieren(int index)
{
    // Index 1 is what HoverAufheben sends, so skipping the call there keeps pages from calling
    // each other back.
    if (index != 1 && Hauptfenster)
        Hauptfenster->HoverAufheben(m_hoverName);
    // Indexes 0 and 1 light no tile, because only indexes from 2 up match.
    for (const QPointer<TKachel>& k : std::as_const(m_kacheln))
        if (k)
            k->Beleuchten(index >= 2 && k->HoverIndex() == index && k->Freigegeben());
}

TKachel* TSeitenFrame::KachelRegistrieren(TKachel* kachel, int hoverIndex, int befehlscode)
{
    // A tile that already has a parent keeps it; only an orphan is handed to the frame.
    if (kachel->parent() == nullptr)
        kachel->setParent(this);
    kachel->HoverIndexSetzen(hoverIndex);
    kachel->BefehlscodeSetzen(befehlscode);
    kachel->SeiteSetzen(this);
    m_kacheln.append(kachel);
    return kachel;
}

TKachel* TSeitenFrame::KachelHinzufuegen(const QString& name, const QString& beschriftung,
                                         const QString& symbol, int hoverIndex, int befehlscode)
{
    auto* k = new TKachel(name, TKachel::Art::Symbol, this);
    k->BeschriftungSetzen(beschriftung);
    k->SymbolSetzen(symbol);
    return KachelRegistrieren(k, hoverIndex, befehlscode);
}

TKachel* TSeitenFrame::WertKachelHinzufuegen(const QString& name, const QString& beschriftung,
                                             const QString& einheit, int hoverIndex, int befehlscode)
{
    auto* k = new TKachel(name, TKachel::Art::Wert, this);
    k->BeschriftungSetzen(beschriftung);
    k->EinheitLabel()->setText(einheit);
    return KachelRegistrieren(k, hoverIndex, befehlscode);
}

QFrame* TSeitenFrame::PlatzhalterHinzufuegen(const QString& name)
{
    auto* p = new QFrame(this);
    p->setObjectName(name);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, TKachel::FarbeFueller);
    p->setPalette(pal);
    p->setAutoFillBackground(true);
    // Tracking on, so its moves are not swallowed but passed on to the frame.
    p->setMouseTracking(true);
    return p;
}

void TSeitenFrame::HoverFlaecheAnmelden(QWidget* w, int index)
{
    w->setMouseTracking(true);
    // Kept on the widget itself, so nothing here outlives it or it outlives the frame.
    if (!w->property(HoverIndexEigenschaft).isValid())
        w->installEventFilter(this);
    w->setProperty(HoverIndexEigenschaft, index);
}

void TSeitenFrame::RasterZelleSetzen(QWidget* w, int spalte, int zeile, int spalten)
{
    // Registering one widget twice leaves two entries; FrameResize applies them in order, so the
    // later cell wins.
    m_zellen.append({w, spalte, zeile, spalten});
    w->setGeometry(Raster(width(), height()).Zelle(spalte, zeile, spalten));
}

QList<TKachel*> TSeitenFrame::Kacheln() const
{
    QList<TKachel*> liste;
    for (const QPointer<TKachel>& k : m_kacheln)
        if (k)
            liste.append(k.data());
    return liste;
}

TKachel* TSeitenFrame::Kachel(const QString& name) const
{
    for (const QPointer<TKachel>& k : m_kacheln)
        if (k && k->Name() == name)
            return k.data();
    return nullptr;
}

TKachel* TSeitenFrame::BeleuchteteKachel() const
{
    for (const QPointer<TKachel>& k : m_kacheln)
        if (k && k->Beleuchtet())
            return k.data();
    return nullptr;
}

void TSeitenFrame::FrameResize()
{
    const TKachelRaster r = Raster(width(), height());
    for (const Zelle& z : std::as_const(m_zellen))
        if (z.widget)
            z.widget->setGeometry(r.Zelle(z.spalte, z.zeile, z.spalten));
}

void TSeitenFrame::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    FrameResize();
}

void TSeitenFrame::mouseMoveEvent(QMouseEvent* e)
{
    // When switched off, the base handler gets the move as usual.
    if (!m_frameMouseMove) {
        QFrame::mouseMoveEvent(e);
        return;
    }
    e->accept();
    // Index 0 unlights every tile here and, since it is not 1, clears the other pages too.
    Markieren(0);
}

bool TSeitenFrame::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseMove) {
        const QVariant index = watched->property(HoverIndexEigenschaft);
        if (index.isValid()) {
            Markieren(index.toInt());
            // Consumed, so the registered widget does not handle the move itself.
            return true;
        }
    }
    return QFrame::eventFilter(watched, e);
}
