/*
 * Builds the page tiles and the text-fitting helpers they share. The free functions measure text
 * with QFontMetrics and shrink fonts one pixel at a time: BeschriftungsSatz chooses one or two
 * caption lines, and Akzentraum caches per font the extra rows that accents need, which
 * SchriftZellhoeheSetzen counts when it fits a font into a cell. TKachel creates its children in
 * the constructor, places them in Anordnen on every resize, and recomputes enabled state, colours
 * and visibility in AussehenAktualisieren after each state change. Mouse moves and releases are
 * handled by the tile frame itself, because its children either let them through or have them
 * swallowed by the tile's event filter. TSperrKachel adds a panel lock that disables the tile
 * again each time it becomes enabled.
 */
#include "app/Kachel.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QSvgWidget>

#include <cmath>

#include "app/Hauptfenster.h"
#include "app/Seite.h"
#include "app/Texte.h"

const QColor TGauge::Hintergrundfarbe(230, 234, 238);
const QColor TGauge::Balkenfarbe(204, 0, 102);

const QColor TKachel::FarbeBeleuchtet(218, 224, 229);
const QColor TKachel::FarbeRuhe(255, 255, 255);
const QColor TKachel::FarbeFueller(158, 169, 180);
const QColor TKachel::FarbeRahmen(204, 0, 102);
const QColor TKachel::FarbeGesperrt(192, 192, 192);

namespace {

// Returns early when the active and disabled window colours already match and auto-fill is on.
// AussehenAktualisieren calls this on every state change, so an unchanged palette is not set again
// each time.
void Hintergrundfarbe(QWidget* w, const QColor& farbe)
{
    QPalette pal = w->palette();
    if (pal.color(QPalette::Active, QPalette::Window) == farbe
        && pal.color(QPalette::Disabled, QPalette::Window) == farbe && w->autoFillBackground())
        return;
    pal.setColor(QPalette::Window, farbe);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The same early exit for the text colour, so an unchanged caption colour does not reset the
// label's palette.
void Textfarbe(QWidget* w, const QColor& farbe)
{
    QPalette pal = w->palette();
    if (pal.color(QPalette::Active, QPalette::WindowText) == farbe
        && pal.color(QPalette::Disabled, QPalette::WindowText) == farbe)
        return;
    // All colour groups: a disabled tile would otherwise draw its caption in the style's grey.
    pal.setColor(QPalette::WindowText, farbe);
    w->setPalette(pal);
}

// The label ignores the mouse, so moves and taps over it land on the tile underneath.
QLabel* DurchlaessigesLabel(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

QLabel* KachelTextLabel(QWidget* kachel, const QString& name, const QString& text)
{
    auto* l = DurchlaessigesLabel(name, kachel);
    l->setText(text);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(ArialSchrift());
    return l;
}

QFont ArialSchrift(int pixelGroesse)
{
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(pixelGroesse);
    return f;
}

// Tries pixel sizes from the base size down to min(base, KachelSchriftMinimum), and the first size
// at which the text takes one or two lines wins. Example: a 13-px base tries 13, 12 and 11. A base
// font without a pixel size (pixelSize() <= 0), or an empty text, comes back unchanged with one
// line.
TBeschriftungsSatz BeschriftungsSatz(const QFont& basis, const QString& text, int breite)
{
    TBeschriftungsSatz satz;
    satz.Schrift = basis;
    const int start = basis.pixelSize();
    if (start <= 0 || text.isEmpty())
        return satz;
    const int minimum = qMin(start, KachelSchriftMinimum);
    // Returns the number of lines the text takes at font f: 1 or 2, or 0 when it does not fit.
    auto zeilen = [&](const QFont& f) {
        const QFontMetrics fm(f);
        // Measured as the label lays the line out, which can be a pixel wider than the advance.
        if (!text.contains(QLatin1Char('\n')) && fm.boundingRect(QRect(0, 0, breite, 10000), 0, text).width() <= breite)
            return 1;
        // Word-wrapped into the tile width with effectively unlimited height; the height then
        // tells how many lines the wrap produced.
        const QRect r = fm.boundingRect(QRect(0, 0, breite, 10000), Qt::TextWordWrap, text);
        if (r.width() > breite)
            return 0; // a word alone is wider than the tile
        // Rounds the height to the nearest whole number of lines. Example: lineSpacing 15 and
        // height 31 give (31 + 7) / 15 = 2.
        const int n = (r.height() + fm.lineSpacing() / 2) / fm.lineSpacing();
        // Three or more lines count as not fitting. A rounded count of 0 still means one line.
        return n <= 2 ? qMax(n, 1) : 0;
    };
    QFont f = basis;
    for (int groesse = start; groesse >= minimum; --groesse) {
        f.setPixelSize(groesse);
        if (const int n = zeilen(f)) {
            satz.Schrift = f;
            satz.Zeilen = n;
            return satz;
        }
    }
    // Does not fit even at the minimum: the translation has to become shorter.
    satz.Schrift = f;
    // f still holds the minimum size from the last pass of the loop, so the caption is set in two
    // lines at that size and may be cut.
    satz.Zeilen = 2;
    satz.Passt = false;
    return satz;
}

namespace {

// Shrinks while the measured width exceeds breite and the size is above minimum. At minimum it
// stops even if the text is still too wide. A font without a pixel size is returned unchanged.
template <typename Messen>
QFont Einpassen(const QFont& schrift, int breite, int minimum, Messen breiteBei)
{
    QFont f = schrift;
    int groesse = f.pixelSize();
    if (groesse <= 0)
        return f;
    while (groesse > minimum && breiteBei(QFontMetrics(f)) > breite) {
        --groesse;
        f.setPixelSize(groesse);
    }
    return f;
}

} // namespace

QFont EingepassteSchrift(const QFont& schrift, const QString& text, int breite, int minimum)
{
    return Einpassen(schrift, breite, minimum, [&text](const QFontMetrics& fm) { return fm.horizontalAdvance(text); });
}

int Satzbreite(const QFontMetrics& fm, const QString& text)
{
    // The rectangle is far larger than any line, so the result is the laid-out width of the text,
    // including ink that reaches past the last advance.
    return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).width();
}

QFont SatzEingepassteSchrift(const QFont& schrift, const QString& text, int breite, int minimum)
{
    return Einpassen(schrift, breite, minimum, [&text](const QFontMetrics& fm) { return Satzbreite(fm, text); });
}

QMargins Akzentraum(const QFont& schrift)
{
    // Results are cached by QFont::key(), so each distinct font is measured only once; the cache
    // grows by one entry per new font.
    static QHash<QString, QMargins> bekannt;
    const QString schluessel = schrift.key();
    const auto it = bekannt.constFind(schluessel);
    if (it != bekannt.constEnd())
        return *it;
    const QFontMetrics fm(schrift);
    const QRect oben = fm.tightBoundingRect(QStringLiteral("ÀÁÂÄÅÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜĆŃŚŹŻ"));
    const QRect unten = fm.tightBoundingRect(QStringLiteral("ĄĘÇąęçgjpqy"));
    // The ink top of the tight box is negative above the baseline. Example: ascent 12 and ink top
    // -14 give 2 rows on top; ink bottom 4 and descent 3 give 4 + 1 - 3 = 2 rows below. Negative
    // results clamp to 0.
    const QMargins raum(0, qMax(0, -oben.top() - fm.ascent()), 0, qMax(0, unten.bottom() + 1 - fm.descent()));
    bekannt.insert(schluessel, raum);
    return raum;
}

void AkzentraumLassen(QLabel* l)
{
    const QMargins raum = Akzentraum(l->font());
    const QMargins alt = l->contentsMargins();
    // Sets the margins only when top or bottom differ, so repeated calls cause no relayout.
    if (alt.top() != raum.top() || alt.bottom() != raum.bottom())
        l->setContentsMargins(alt.left(), raum.top(), alt.right(), raum.bottom());
}

// Starts at the cell height and steps down while font height plus accent room exceed the cell.
// Example: in a 20-px cell, a size whose height is 23 with 2 rows of accent room is too tall, so
// 19, 18 and so on are tried. The size never goes below 1.
void SchriftZellhoeheSetzen(QWidget* w, int zellhoehe)
{
    QFont f = w->font();
    int groesse = qMax(1, zellhoehe);
    f.setPixelSize(groesse);
    auto hoehe = [&f] {
        const QMargins raum = Akzentraum(f);
        return QFontMetrics(f).height() + raum.top() + raum.bottom();
    };
    while (groesse > 1 && hoehe() > zellhoehe) {
        --groesse;
        f.setPixelSize(groesse);
    }
    w->setFont(f);
    if (auto* l = qobject_cast<QLabel*>(w))
        AkzentraumLassen(l);
}

// ---- TGauge ----

TGauge::TGauge(QWidget* parent)
    : QWidget(parent)
{
}

bool TGauge::MaximumSetzen(int maximum)
{
    // A refused maximum changes nothing. An accepted one clamps the progress into the new range
    // and always repaints.
    if (maximum < m_minimum)
        return false;
    m_maximum = maximum;
    m_progress = qBound(m_minimum, m_progress, m_maximum);
    update();
    return true;
}

bool TGauge::MinimumSetzen(int minimum)
{
    if (minimum > m_maximum)
        return false;
    m_minimum = minimum;
    m_progress = qBound(m_minimum, m_progress, m_maximum);
    update();
    return true;
}

void TGauge::ProgressSetzen(int progress)
{
    const int neu = qBound(m_minimum, progress, m_maximum);
    // Skips the repaint when clamping leaves the progress unchanged.
    if (neu == m_progress)
        return;
    m_progress = neu;
    update();
}

int TGauge::Fuellbreite(int breite) const
{
    if (m_maximum <= m_minimum || breite <= 0)
        return 0;
    // Proportional fill, computed in 64 bits so progress times width cannot overflow. Example:
    // range 0..1000, progress 250, width 200 gives 50. An empty range gives 0.
    return int(qint64(m_progress - m_minimum) * breite / (m_maximum - m_minimum));
}

void TGauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Paints the background first, then the bar from the left edge over it.
    p.fillRect(rect(), Hintergrundfarbe);
    p.fillRect(QRect(0, 0, Fuellbreite(width()), height()), Balkenfarbe);
}

// ---- TKachel ----

TKachel::TKachel(const QString& name, Art art, QWidget* parent)
    : QFrame(parent)
    , m_name(name)
    , m_art(art)
    , m_ruhefarbe(FarbeRuhe)
{
    setObjectName(QStringLiteral("Panel") + name);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);

    m_label = DurchlaessigesLabel(QStringLiteral("Label") + name, this);
    m_label->setFont(ArialSchrift(13));
    m_label->setAlignment(Qt::AlignCenter);
    // The caption is set into the tile's inside, clear of the 3-px border panels; a caption as
    // wide as the tile wraps there instead of running from edge to edge.
    m_label->setContentsMargins(KachelInnenrand, 0, KachelInnenrand, 0);

    // Symbol tiles get only the icon. Value tiles get a gauge, a value label and a unit label, and
    // their m_symbol stays null.
    if (art == Art::Symbol) {
        m_symbol = new QSvgWidget(this);
        m_symbol->setObjectName(QStringLiteral("RSSVGImage") + name);
        m_symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_symbol->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    } else {
        m_gauge = new TGauge(this);
        m_gauge->setObjectName(QStringLiteral("Gauge") + name);
        m_wert = DurchlaessigesLabel(QStringLiteral("Label") + name + QStringLiteral("Wert"), this);
        QFont digit;
        digit.setFamilies({QStringLiteral("Digit"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        m_wert->setFont(digit);
        m_wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_einheit = DurchlaessigesLabel(QStringLiteral("Label") + name + QStringLiteral("Einheit"), this);
        m_einheit->setFont(ArialSchrift());
        m_einheit->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        Textfarbe(m_wert, Qt::black);
        Textfarbe(m_einheit, Qt::black);
        // The filter on each value part lets eventFilter swallow that part's mouse events while
        // the parts are unbound.
        for (QWidget* w : {static_cast<QWidget*>(m_gauge), static_cast<QWidget*>(m_wert),
                           static_cast<QWidget*>(m_einheit)})
            w->installEventFilter(this);
        // Value parts start unbound: they take mouse events themselves and the filter discards
        // them.
        WertteileBinden(false);
    }

    // Index order top, bottom, left, right matches the RahmenOben..RahmenRechts accessors and the
    // geometry set in Anordnen. The panels stay hidden until the tile is lit.
    static const char* const endungen[4] = {"RahmenOben", "RahmenUnten", "RahmenLinks", "RahmenRechts"};
    for (int i = 0; i < 4; ++i) {
        m_rahmen[i] = new QFrame(this);
        m_rahmen[i]->setObjectName(objectName() + QLatin1String(endungen[i]));
        m_rahmen[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        Hintergrundfarbe(m_rahmen[i], FarbeRahmen);
        m_rahmen[i]->hide();
    }

    // Sets colours and visibility first, then the geometry; the tile may still have its default
    // size here.
    AussehenAktualisieren();
    Anordnen();
}

QRect TKachel::BeschriftungsRechteck(int breite, int hoehe)
{
    // 16 px high, its top 25 px above the bottom, across the whole tile.
    return QRect(0, hoehe - 25, breite, 16);
}

QRect TKachel::BeschriftungsRechteck(int breite, int hoehe, const TBeschriftungsSatz& satz)
{
    const QRect eine = BeschriftungsRechteck(breite, hoehe);
    const int zeilenhoehe = QFontMetrics(satz.Schrift).lineSpacing();
    if (satz.Zeilen <= 1 && zeilenhoehe <= eine.height())
        return eine;
    // Grows upwards from the one-line caption's bottom edge.
    const int h = qMax(eine.height(), satz.Zeilen * zeilenhoehe + 1);
    // Example for a 100-px-high tile: the one-line rectangle is (0, 75, w, 16) with bottom 90.
    // With two lines at lineSpacing 15, h = max(16, 31) = 31, so the new top is 91 - 31 = 60.
    return QRect(0, eine.bottom() + 1 - h, breite, h);
}

QRect TKachel::SymbolRechteck(int breite, int hoehe)
{
    // 60 x 60 at (20, 10) in a 100 x 100 tile, anchored to all four edges.
    return QRect(20, 10, qMax(0, breite - 40), qMax(0, hoehe - 40));
}

// Example with breite 200, hoehe 100, fh 21: the gauge is (9, 9, 182, 20) and wertBreite is 133 -
// 20 = 113. Wert starts at y 9 + 7 + 20 = 36. Einheit starts at x 129 with width 71, so it ends at
// the tile's right edge.
TWertGeometrie TKachel::WertGeometrie(int breite, int hoehe, int fh)
{
    TWertGeometrie g;
    g.Gauge = QRect(9, 9, breite - 18, hoehe / 5);
    const int wertBreite = 2 * breite / 3 - 20;
    g.Wert = QRect(0, g.Gauge.top() + fh / 3 + g.Gauge.height(), wertBreite, fh);
    g.Einheit = QRect(g.Wert.left() + wertBreite + 16, g.Wert.top(), breite - 16 - wertBreite, fh);
    return g;
}

void TKachel::Anordnen()
{
    const int b = width();
    const int h = height();
    // The caption first gets its one-line rectangle and the icon its full rectangle.
    // BeschriftungEinpassen then grows the caption and trims the icon, so this order must stay.
    m_label->setGeometry(BeschriftungsRechteck(b, h));
    if (m_symbol)
        m_symbol->setGeometry(SymbolRechteck(b, h));
    BeschriftungEinpassen();
    if (m_gauge) {
        const TWertGeometrie g = WertGeometrie(b, h, m_wertFh);
        m_gauge->setGeometry(g.Gauge);
        m_wert->setGeometry(g.Wert);
        m_einheit->setGeometry(g.Einheit);
    }
    m_rahmen[0]->setGeometry(0, 0, b, 3);
    m_rahmen[1]->setGeometry(0, h - 3, b, 3);
    m_rahmen[2]->setGeometry(0, 0, 3, h);
    m_rahmen[3]->setGeometry(b - 3, 0, 3, h);
}

void TKachel::AussehenAktualisieren()
{
    // Re-enables the tile on every call whenever it is freigegeben; TSperrKachel::changeEvent
    // undoes this for a locked panel.
    setEnabled(m_freigegeben);
    Hintergrundfarbe(this, Hintergrund());
    for (QFrame* r : m_rahmen)
        r->setVisible(m_beleuchtet);
    Textfarbe(m_label, m_freigegeben ? QColor(Qt::black) : FarbeGesperrt);
    m_label->setVisible(!m_verborgen && !m_ohneBeschriftung);
    if (m_symbol)
        m_symbol->setVisible(m_freigegeben && !m_verborgen && !m_symbolPfad.isEmpty());
    if (m_gauge) {
        m_gauge->setVisible(!m_verborgen);
        m_wert->setVisible(!m_verborgen);
        m_einheit->setVisible(!m_verborgen && !m_einheitVerdeckt);
    }
}

QColor TKachel::Hintergrund() const
{
    // Lit wins over hidden, and hidden wins over the rest colour.
    if (m_beleuchtet)
        return FarbeBeleuchtet;
    return m_verborgen ? FarbeFueller : m_ruhefarbe;
}

void TKachel::Freigeben(bool an)
{
    m_freigegeben = an;
    // A disabled tile is also unlit, so its border panels disappear.
    if (!an)
        m_beleuchtet = false;
    AussehenAktualisieren();
}

void TKachel::Verbergen(bool an)
{
    m_verborgen = an;
    AussehenAktualisieren();
}

void TKachel::Beleuchten(bool an)
{
    if (an == m_beleuchtet)
        return;
    m_beleuchtet = an;
    AussehenAktualisieren();
}

void TKachel::RuhefarbeSetzen(const QColor& farbe)
{
    m_ruhefarbe = farbe;
    AussehenAktualisieren();
}

void TKachel::BeschriftungSetzen(const QString& text)
{
    m_label->setText(text);
    BeschriftungEinpassen();
}

// A long translated caption first wraps onto a second line, and only then is drawn smaller, never
// below the readable minimum; a font a page set on the label becomes the new base.
void TKachel::BeschriftungEinpassen()
{
    const QString text = m_label->text();
    const int breite = width() - 2 * KachelInnenrand;
    // A tile still too narrow (for example before its first layout) keeps its current caption
    // font.
    if (breite <= 2)
        return;
    // Only a font that differs from the last fitted one becomes the new base. A shrunk font
    // therefore never becomes the base and makes later fits smaller still.
    if (m_label->font() != m_beschriftungEingepasst)
        m_beschriftungBasis = m_label->font();
    const TBeschriftungsSatz satz = BeschriftungsSatz(m_beschriftungBasis, text, breite);
    m_beschriftungEingepasst = satz.Schrift;
    m_label->setFont(satz.Schrift);
    m_label->setWordWrap(satz.Zeilen > 1);
    m_label->setGeometry(BeschriftungsRechteck(width(), height(), satz));
    if (m_symbol) {
        // A two-line caption takes its room from the icon, which keeps its aspect ratio.
        QRect r = SymbolRechteck(width(), height());
        // Keeps the icon's bottom edge at least 3 px above the caption's top edge.
        r.setBottom(qMin(r.bottom(), m_label->geometry().top() - 3));
        m_symbol->setGeometry(r);
    }
}

void TKachel::BeschriftungWeglassen()
{
    m_label->clear();
    m_ohneBeschriftung = true;
    AussehenAktualisieren();
}

QString TKachel::Beschriftung() const
{
    return m_label->text();
}

void TKachel::SymbolSetzen(const QString& pfad)
{
    // Value tiles have no icon, and an unchanged path does nothing.
    if (!m_symbol || pfad == m_symbolPfad)
        return;
    m_symbolPfad = pfad;
    if (pfad.isEmpty())
        m_symbol->load(QByteArray());
    else
        m_symbol->load(pfad);
    // The aspect ratio mode is set again after every load, as in the constructor.
    m_symbol->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    AussehenAktualisieren();
}

bool TKachel::SymbolSichtbar() const
{
    // isHidden reports the icon's own flag, even while the tile itself is not shown.
    return m_symbol && !m_symbol->isHidden();
}

void TKachel::WertteileBinden(bool an)
{
    if (!m_gauge)
        return;
    m_wertteileGebunden = an;
    for (QWidget* w : {static_cast<QWidget*>(m_gauge), static_cast<QWidget*>(m_wert),
                       static_cast<QWidget*>(m_einheit)}) {
        // Bound parts are transparent, so their events fall through to the tile. Unbound parts
        // receive the events, and the filter discards them.
        w->setAttribute(Qt::WA_TransparentForMouseEvents, an);
        // Tracking on, so an unbound part's moves reach the filter that swallows them.
        w->setMouseTracking(!an);
    }
}

bool TKachel::eventFilter(QObject* watched, QEvent* e)
{
    if (!m_wertteileGebunden && (watched == m_gauge || watched == m_wert || watched == m_einheit)) {
        switch (e->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // A swallowed event reaches neither the part nor the tile, so moving over an unbound
            // part does not light the tile, and a release on it does nothing.
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, e);
}

void TKachel::WertSchriftSetzen(int fh)
{
    if (!m_gauge)
        return;
    // Stored for Anordnen, which places the value parts by this height on every resize.
    m_wertFh = fh;
    SchriftZellhoeheSetzen(m_wert, fh);
    SchriftZellhoeheSetzen(m_einheit, fh);
    Anordnen();
}

bool TKachel::WertMitGaugeAnzeigen(const QString& text, double metrisch, int maximum)
{
    return WertSetzen(text, metrisch, false, 0, maximum);
}

bool TKachel::WertMitGaugeAnzeigen(const QString& text, double metrisch, int minimum, int maximum)
{
    return WertSetzen(text, metrisch, true, minimum, maximum);
}

bool TKachel::WertSetzen(const QString& text, double metrisch, bool mitMinimum, int minimum, int maximum)
{
    // An unchanged display text returns before the gauge is touched, even if metrisch differs.
    if (!m_gauge || text == m_wert->text())
        return false;
    // The maximum first: the gauge refuses a maximum below its current minimum.
    m_gauge->MaximumSetzen(maximum * 10);
    if (mitMinimum)
        m_gauge->MinimumSetzen(minimum * 10);
    if (metrisch > maximum) {
        m_gauge->ProgressSetzen(m_gauge->Maximum());
        m_wert->setText(Texte("LabelMax").toUpper() + QLatin1Char(' '));
        m_einheitVerdeckt = true;
    } else if (mitMinimum && metrisch < minimum) {
        m_gauge->ProgressSetzen(m_gauge->Minimum());
        m_wert->setText(Texte("LabelMin").toUpper() + QLatin1Char(' '));
        m_einheitVerdeckt = true;
    } else {
        // Example: maximum 50 and metrisch 12.37 give a gauge maximum of 500 and progress
        // trunc(123.7) = 123. A metrisch of 51 fills the bar and shows "MAX ".
        m_gauge->ProgressSetzen(int(std::trunc(metrisch * 10.0)));
        m_wert->setText(text);
        m_einheitVerdeckt = false;
    }
    AussehenAktualisieren();
    return true;
}

void TKachel::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    Anordnen();
}

void TKachel::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    // A hover action takes precedence over the frame's Markieren. With neither set, a move does
    // nothing beyond being accepted.
    if (m_hoverAktion)
        m_hoverAktion(m_hoverIndex);
    else if (m_seite)
        m_seite->Markieren(m_hoverIndex);
}

void TKachel::mousePressEvent(QMouseEvent* e)
{
    // Accepted, so the release comes back to this tile.
    e->accept();
}

void TKachel::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    // A disabled tile accepts the release but acts on nothing.
    if (!m_freigegeben)
        return;
    // Nothing of this tile is touched after the call: the handler may free its frame.
    if (m_aktion) {
        // The local copy keeps the callable and its captures alive while it runs, even if the
        // handler replaces m_aktion or deletes the tile.
        const std::function<void()> aktion = m_aktion;
        aktion();
    }
    else if (m_befehlscode != KeinBefehl && Hauptfenster)
        Hauptfenster->BefehlAusfuehren(m_befehlscode);
}

TSperrKachel::TSperrKachel(const QString& name, Art art, QWidget* parent)
    : TKachel(name, art, parent)
{
}

void TSperrKachel::PanelSperren(bool an)
{
    m_panelGesperrt = an;
    // A locked panel is unlit first. Unlocking enables the tile again only if it is freigegeben.
    if (an)
        Beleuchten(false);
    setEnabled(Freigegeben() && !an);
}

void TSperrKachel::changeEvent(QEvent* e)
{
    // The base class runs first. Calling setEnabled(false) here sends one more EnabledChange, but
    // isEnabled() is then false, so the handler does not loop.
    TKachel::changeEvent(e);
    // The tile re-enables itself whenever its look changes; a panel lock outlives that.
    if (e->type() == QEvent::EnabledChange && m_panelGesperrt && isEnabled())
        setEnabled(false);
}
