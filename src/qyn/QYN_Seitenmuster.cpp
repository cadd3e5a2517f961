/*
 * Helpers for the wire-feed page frames: number text, the decimals of a service interval, and
 * builders for tiles, fillers and labels. Each builder registers its widget, places it in the grid
 * and styles it.
 */
#include "qyn/QYN_Seitenmuster.h"

#include <QLabel>

#include "app/Hauptfenster.h"
#include "app/Zahlformat.h"
#include "qyn/QYNTeil.h"

QString QYNZahlText(double wert, int dezimalen)
{
    return ProgrammZahltext(wert, dezimalen);
}

// Selection 2 (Zyklen) is an integer count, so it and any unknown selection get 0 decimals.
int QYNServiceintervallDezimalen(int auswahl)
{
    switch (auswahl) {
    case 0:
    case 1: return QYNDezimalenStunden;
    case 3: return QYNDezimalenFoerdermenge;
    default: return 0;
    }
}

TQYNSeite::TQYNSeite(THauptfenster* owner, const QString& hoverName)
    : TSeitenFrame(owner, hoverName)
{
}

TKachel* TQYNSeite::SymbolKachel(const QString& name, const QString& beschriftung, const QString& symbol,
                                 int hoverIndex, int befehlscode, int spalte, int zeile, int spalten)
{
    // The tile is parented to the page, registered for hover and command, then placed at
    // spalte/zeile across spalten columns.
    auto* k = new TKachel(name, TKachel::Art::Symbol, this);
    k->BeschriftungSetzen(beschriftung);
    k->SymbolSetzen(symbol);
    KachelRegistrieren(k, hoverIndex, befehlscode);
    RasterZelleSetzen(k, spalte, zeile, spalten);
    return k;
}

TKachel* TQYNSeite::TextKachel(const QString& name, const QString& beschriftung, int hoverIndex, int befehlscode,
                               int spalte, int zeile, int spalten)
{
    // A text tile is a symbol tile with an empty symbol.
    return SymbolKachel(name, beschriftung, QString(), hoverIndex, befehlscode, spalte, zeile, spalten);
}

QFrame* TQYNSeite::Fueller(const QString& name, int spalte, int zeile, int spalten)
{
    QFrame* p = PlatzhalterHinzufuegen(name);
    RasterZelleSetzen(p, spalte, zeile, spalten);
    return p;
}

void TQYNSeite::Gaten(TKachel* k, bool erlaubt)
{
    // A null tile is ignored, so callers may pass tiles a page did not build.
    if (k)
        k->Freigeben(erlaubt);
}

QLabel* TQYNSeite::TextLabel(QWidget* kachel, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, kachel);
    l->setObjectName(name);
    l->setFont(ArialSchrift());
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    // Mouse events pass through the label to the tile beneath, so clicks on the text still reach
    // the tile.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->adjustSize();
    return l;
}

void TQYNSeite::RahmenNachVorn(TKachel* k)
{
    // Raising the four borders puts them above siblings added after them, such as labels.
    for (QFrame* r : {k->RahmenOben(), k->RahmenUnten(), k->RahmenLinks(), k->RahmenRechts()})
        r->raise();
}

void TQYNSeite::LabelSchrift(QLabel* l, int fh)
{
    // A height of 0 or less keeps the current font; the size is adjusted either way.
    if (fh > 0)
        SchriftZellhoeheSetzen(l, fh);
    l->adjustSize();
}
