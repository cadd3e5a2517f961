/*
 * Shared helpers of the regulator pages: unit conversion and number texts for the value tiles, the
 * check whether a device value was reported, the firmware gates, and the TZAVSeite base. The base
 * builds grid tiles, redraws reported values on each link change and runs InnenAnordnen after
 * every resize. Gas-name fitting keeps the whole name in a label property, beside the one-line box
 * and free area stored by ZAVGasnamePlatzSetzen. Each later layout pass then refits from the full
 * text rather than from a cut one.
 */
#include "zav/pages/ZAV_Seitenmuster.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/link/ZAVAnbindung.h"
#include "app/Zahlformat.h"

// Example: 10 l/min shown imperial gives 21.19, and 20 °C gives 68 °F. Sonstige passes through
// unchanged.
double ZAVAnzeigewert(double metrisch, ZAVGroesse groesse, bool metrischAnzeigen)
{
    if (metrischAnzeigen)
        return metrisch;
    switch (groesse) {
    case ZAVGroesse::Fluss: return metrisch * 2.119;
    case ZAVGroesse::Druck: return metrisch * 14.5;
    case ZAVGroesse::Temperatur: return metrisch * 1.8 + 32.0;
    case ZAVGroesse::Sonstige: break;
    }
    return metrisch;
}

QString ZAVZahlText1(double wert)
{
    return ProgrammZahlformat().toString(wert, 'f', 1);
}

QString ZAVEinheitText(ZAVGroesse groesse, bool metrischAnzeigen)
{
    switch (groesse) {
    case ZAVGroesse::Fluss:
        // Flow units come from the translated texts; the pressure and temperature captions are
        // fixed strings.
        return Texte(metrischAnzeigen ? "LabelLiterProMinute" : "LabelKubikfussProStunde");
    case ZAVGroesse::Druck:
        return metrischAnzeigen ? QStringLiteral("bar") : QStringLiteral("psi");
    case ZAVGroesse::Temperatur:
        return metrischAnzeigen ? QStringLiteral("\u00B0C") : QStringLiteral("\u00B0F");
    case ZAVGroesse::Sonstige:
        break;
    }
    return QString();
}

bool ZAVWertAnzeigen(TKachel* k, double metrisch, ZAVGroesse groesse, bool metrischAnzeigen, int maximum,
                     const QString& anhang)
{
    if (!k)
        return false;
    // Only the text is converted; the gauge and its range test get the metric value, so switching
    // units never moves the needle. Example: 10 l/min imperial shows "21.2" while the gauge still
    // takes 10.
    const QString text = ZAVZahlText1(ZAVAnzeigewert(metrisch, groesse, metrischAnzeigen)) + anhang;
    return k->WertMitGaugeAnzeigen(text, metrisch, maximum);
}

bool ZAVWertAnzeigenMinMax(TKachel* k, double metrisch, ZAVGroesse groesse, bool metrischAnzeigen,
                           int minimum, int maximum, const QString& anhang)
{
    if (!k)
        return false;
    const QString text = ZAVZahlText1(ZAVAnzeigewert(metrisch, groesse, metrischAnzeigen)) + anhang;
    return k->WertMitGaugeAnzeigen(text, metrisch, minimum, maximum);
}

bool ZAVGemeldet(const ZAVWertschluessel& schluessel)
{
    // Also false when there is no regulator part, so a page built without one draws every value
    // blank.
    return ZAVTeil && ZAVTeil->ZAVWertBekannt(schluessel);
}

void ZAVWertLeeren(TKachel* k)
{
    if (!k || !k->WertLabel())
        return;
    // The gauge falls back to its own minimum, not to zero, so ranges that start elsewhere show
    // empty too.
    k->WertLabel()->clear();
    k->Gauge()->ProgressSetzen(k->Gauge()->Minimum());
}

std::function<bool(int x, int y, int z)> ZAVSeiteFirmwarePruefung;

bool ZAVSeiteFirmwareMindestens(int x, int y, int z)
{
    // A set test hook takes over entirely; otherwise ZAVFirmwareStand decides.
    if (ZAVSeiteFirmwarePruefung)
        return ZAVSeiteFirmwarePruefung(x, y, z);
    return ZAVFirmwareStand(x, y, z);
}

// ---- TZAVKachel ----

// ---- TZAVSeite ----

TZAVSeite::TZAVSeite(THauptfenster* owner, const QString& hoverName)
    : TSeitenFrame(owner, hoverName)
{
    // Connected only if the regulator part exists at construction; a page built without it never
    // redraws on link changes. The lambda uses this page as context, so Qt drops the connection
    // when the page is destroyed.
    if (ZAVTeil)
        connect(ZAVTeil->ZAVReglerAnbindung, &ZAVAnbindung::ZAVVerbindungGeaendert, this,
                [this] { GemeldeteWerteAnzeigen(); });
}

void TZAVSeite::Markieren(int index)
{
    if (index != 1 && ZAVTeil)
        Hauptfenster->HoverAufheben(HoverName());
    for (TKachel* k : Kacheln()) {
        auto* z = qobject_cast<TZAVKachel*>(k);
        // Only lockable tiles are asked for Bedienbar; a plain tile counts as operable when it is
        // enabled. A tile lights only for an index of 2 or more that equals its hover index.
        const bool bedienbar = z ? z->Bedienbar() : k->Freigegeben();
        k->Beleuchten(index >= 2 && k->HoverIndex() == index && bedienbar);
    }
}

TZAVKachel* TZAVSeite::SymbolKachel(const QString& name, const QString& beschriftung, const QString& symbol,
                                    int hoverIndex, int befehlscode, int spalte, int zeile, int spalten)
{
    auto* k = new TZAVKachel(name, TKachel::Art::Symbol, this);
    k->BeschriftungSetzen(beschriftung);
    k->SymbolSetzen(symbol);
    KachelRegistrieren(k, hoverIndex, befehlscode);
    RasterZelleSetzen(k, spalte, zeile, spalten);
    return k;
}

TZAVKachel* TZAVSeite::WertKachel(const QString& name, const QString& beschriftung, const QString& einheit,
                                  int hoverIndex, int befehlscode, int spalte, int zeile, int spalten)
{
    auto* k = new TZAVKachel(name, TKachel::Art::Wert, this);
    k->BeschriftungSetzen(beschriftung);
    k->EinheitLabel()->setText(einheit);
    KachelRegistrieren(k, hoverIndex, befehlscode);
    RasterZelleSetzen(k, spalte, zeile, spalten);
    return k;
}

QFrame* TZAVSeite::Fueller(const QString& name, int spalte, int zeile, int spalten)
{
    QFrame* p = PlatzhalterHinzufuegen(name);
    RasterZelleSetzen(p, spalte, zeile, spalten);
    return p;
}

void TZAVSeite::GrauGaten(TKachel* k, bool erlaubt)
{
    if (!k)
        return;
    // Unhidden first, so a tile hidden earlier by VerborgenGaten comes back greyed instead of
    // staying invisible.
    k->Verbergen(false);
    k->Freigeben(erlaubt);
}

void TZAVSeite::VerborgenGaten(TKachel* k, bool erlaubt)
{
    if (!k)
        return;
    k->Freigeben(erlaubt);
    k->Verbergen(!erlaubt);
}

void TZAVSeite::FirmwareMerken()
{
    // Zero without a regulator part; LayoutFirmwareMindestens treats zero as unknown.
    m_firmware = ZAVTeil ? ZAVTeil->ZAVFirmwareVersion : 0;
}

bool TZAVSeite::LayoutFirmwareMindestens(int x, int y, int z) const
{
    // Example: a snapshot of 1.7.2 packs to 0x010702 and passes a check for 1.7.0 (0x010700). A
    // snapshot of 0 fails every check, even 0.0.0.
    return m_firmware != 0 && m_firmware >= ZAVVersionPacken(x, y, z);
}

void TZAVSeite::LabelSchriftSetzen(QLabel* l, int fh)
{
    if (!l)
        return;
    // Keeps the width and makes the label exactly one cell of text tall.
    l->resize(l->width(), fh);
    SchriftZellhoeheSetzen(l, fh);
}

void TZAVSeite::FrameResize()
{
    // The base goes first, so the grid cells have their new geometry before the page places
    // anything inside them.
    TSeitenFrame::FrameResize();
    InnenAnordnen();
}

void ZAVTextEinpassen(QLabel* label, const QString& text, int fh)
{
    if (!label)
        return;
    label->setText(text);
    // Without a valid height only the text changes; the font stays as it was.
    if (fh <= 0)
        return;
    SchriftZellhoeheSetzen(label, fh);
    // The fit measures against the label's current width, so the label must already have its size.
    label->setFont(EingepassteSchrift(label->font(), text, label->width()));
}

namespace {
const char* const GanzerGasname = "ganzerGasname";
const char* const GasnameZeile = "gasnameZeile";
const char* const GasnameRaum = "gasnameRaum";

// The name in two lines at font f, broken where the wider line is narrowest: at a blank if it has
// one, else inside the word. Empty if no break lets both lines fit breite.
QString ZweiZeilen(const QString& name, const QFont& f, int breite)
{
    const QFontMetrics fm(f);
    // A name with an inner blank breaks only at blanks, and the blank is dropped. A name without
    // one may break between any two characters.
    const bool hatLuecke = name.trimmed().contains(QLatin1Char(' '));
    QString beste;
    // Starts one past the limit so that any fitting break wins. If none fits, besteBreite stays
    // above breite and the result is empty. Example: "Argon Mix" splits into "Argon" and "Mix".
    int besteBreite = breite + 1;
    for (int i = 1; i < name.size(); ++i) {
        if (hatLuecke && name.at(i) != QLatin1Char(' '))
            continue;
        // Never splits between the two halves of a surrogate pair.
        if (name.at(i - 1).isHighSurrogate())
            continue;
        const QString vorn = name.left(i);
        const QString hinten = hatLuecke ? name.mid(i + 1) : name.mid(i);
        const int b = qMax(Satzbreite(fm, vorn), Satzbreite(fm, hinten));
        if (b < besteBreite) {
            besteBreite = b;
            beste = vorn + QLatin1Char('\n') + hinten;
        }
    }
    return besteBreite <= breite ? beste : QString();
}

// A name the prompt takes in its place: one line, a pixel or two smaller if need be, but not below
// the tiles' smallest type; then two lines. False: not even two lines hold it there.
bool GasnameImPlatz(QLabel* label, const QString& name, int fh)
{
    const QRect zeile = label->property(GasnameZeile).toRect();
    const QRect raum = label->property(GasnameRaum).toRect();
    label->setGeometry(zeile);
    SchriftZellhoeheSetzen(label, fh);
    const QFont basis = label->font();
    // The floor is the smaller of the base size and the tiles' minimum, so a base font already
    // below that minimum is never enlarged.
    const int minimum = qMin(basis.pixelSize(), KachelSchriftMinimum);
    const int breite = label->contentsRect().width();
    QFont f = SatzEingepassteSchrift(basis, name, breite, minimum);
    // Measured with the same Satzbreite the fitting used, so a name reported as fitting stays on
    // one line.
    if (Satzbreite(QFontMetrics(f), name) <= breite) {
        label->setFont(f);
        label->setText(name);
        return true;
    }
    // Tries sizes from the base down to the floor. It takes the largest size at which some split
    // fits the width and its height, accents included, fits the free area.
    for (int groesse = basis.pixelSize(); groesse >= minimum; --groesse) {
        f.setPixelSize(groesse);
        const QString zwei = ZweiZeilen(name, f, breite);
        if (zwei.isEmpty())
            continue;
        const QMargins akzente = Akzentraum(f);
        const int hoehe = QFontMetrics(f).boundingRect(QRect(0, 0, breite, 100000), Qt::AlignCenter, zwei).height()
                          + akzente.top() + akzente.bottom();
        if (hoehe > raum.height())
            continue;
        // Centred on the one-line box, then clamped into the free area. Example: raum rows 10..89,
        // box centre 30, hoehe 50: the bound is qBound(10, 5, 40), so the top becomes 10.
        const int oben = qBound(raum.top(), zeile.center().y() - hoehe / 2, raum.bottom() + 1 - hoehe);
        label->setGeometry(zeile.x(), oben, zeile.width(), hoehe);
        label->setFont(f);
        AkzentraumLassen(label);
        label->setText(zwei);
        return true;
    }
    // On false the label sits at the one-line box with the font of cell height fh; the caller then
    // fits the name on one line.
    return false;
}
} // namespace

void ZAVGasnameEinpassen(QLabel* label, const QString& name, int fh)
{
    if (!label)
        return;
    // Stored before any early return, so a later ZAVGasnamePlatzSetzen can refit the whole name
    // even while the label shows it cut.
    label->setProperty(GanzerGasname, name);
    if (fh <= 0) {
        label->setText(name);
        return;
    }
    // Two lines are tried only once ZAVGasnamePlatzSetzen has stored a free area, and only for
    // names the prompt accepts; longer names go straight to the one-line fit.
    const bool platz = label->property(GasnameRaum).isValid();
    if (platz && name.size() <= ZAVGasnameEingabeMaxLaenge && GasnameImPlatz(label, name, fh))
        return;
    // Undoes any two-line geometry from an earlier fit before the one-line width is measured.
    if (platz)
        label->setGeometry(label->property(GasnameZeile).toRect());
    SchriftZellhoeheSetzen(label, fh);
    const int breite = label->contentsRect().width();
    const QFont basis = label->font();
    // Below the tile's smallest font a long name is no longer read: it is cut instead. A name the
    // prompt accepts stays whole, a pixel or two smaller if its letters are wide.
    const QFont f = name.size() <= ZAVGasnameEingabeMaxLaenge
                        ? EingepassteSchrift(basis, name, breite)
                        : EingepassteSchrift(basis, name, breite, qMin(basis.pixelSize(), KachelSchriftMinimum));
    label->setFont(f);
    // Measured as the fitting measures, so every name that fits keeps its text.
    const QFontMetrics fm(f);
    // A name wider than breite even at the chosen font is cut with an ellipsis at exactly that
    // width; any name that fits is shown whole.
    label->setText(fm.horizontalAdvance(name) <= breite ? name : fm.elidedText(name, Qt::ElideRight, breite));
}

void ZAVGasnamePlatzSetzen(QLabel* label, const QRect& zeile, int fh, int untenFrei)
{
    if (!label)
        return;
    QRect raum = zeile;
    // On a tile, the free area is the tile's inside within the inner border, ending above the
    // caption and above row untenFrei if one is given. On any other parent it is just the one-line
    // box.
    if (const auto* kachel = qobject_cast<const TKachel*>(label->parentWidget())) {
        const int b = kachel->width();
        const int h = kachel->height();
        // The caption as the tile sets it; it may not have been laid out at this size yet.
        const QLabel* beschriftung = kachel->LabelBeschriftung();
        const QRect unter = TKachel::BeschriftungsRechteck(
            b, h, BeschriftungsSatz(beschriftung->font(), beschriftung->text(), b - 2 * KachelInnenrand));
        // Example: tile 100 high, caption starting at row 70, untenFrei 60. unten = min(100 minus
        // the border, 70, 60) = 60, so raum ends at row 59.
        int unten = qMin(h - KachelInnenrand, unter.top());
        if (untenFrei >= 0)
            unten = qMin(unten, untenFrei);
        raum = QRect(QPoint(KachelInnenrand, KachelInnenrand), QPoint(b - 1 - KachelInnenrand, unten - 1));
    }
    label->setProperty(GasnameZeile, zeile);
    label->setProperty(GasnameRaum, raum);
    label->setGeometry(zeile);
    // Refits from the stored whole name, not from the label's text, which may be cut or broken in
    // two.
    ZAVGasnameEinpassen(label, ZAVGanzerGasname(label), fh);
}

QString ZAVGanzerGasname(const QLabel* label)
{
    // Empty for a null label or for one never given a name.
    return label ? label->property(GanzerGasname).toString() : QString();
}
