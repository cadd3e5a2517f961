/*
 * Builds the page for one gas-type slot: name and factor tiles with value labels, tiles for the
 * visible and editable flags, and two fillers, all two columns wide. GemeldeteWerteAnzeigen reads
 * the slot's entries from ZAVTeil, scales the factor and passes everything to WerteAnzeigen.
 * WerteAnzeigen shows each value only once its reply for m_slot has arrived, and locks name and
 * factor unless the slot is reported editable. InnenAnordnen sets m_schrift, which later fitting
 * uses.
 */
#include "zav/pages/ZAV_GasartKonfigurierenWerte.h"

#include <QLabel>
#include <QLocale>

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"
#include "app/Zahlformat.h"

QPointer<TFrameZAVGasartKonfigurierenWerte> FrameZAVGasartKonfigurierenWerte;

const QString TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentJa = QStringLiteral(":/icons/ja.svg");
const QString TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentNein = QStringLiteral(":/icons/nein.svg");

namespace {

// The replies behind the page's values; each carries the slot.
struct WerteSchluessel
{
    ZAVWort name;
    ZAVWort faktor;
    ZAVWort sichtbar;
    ZAVWort aenderbar;
};
constexpr WerteSchluessel Schluessel{ZAVWort::Gn, ZAVWort::Gf, ZAVWort::Gs, ZAVWort::Gb};

// Makes a centred value label inside a tile; taps pass through the label to the tile.
QLabel* Wertlabel(QWidget* kachel, const QString& name)
{
    auto* l = new QLabel(kachel);
    l->setObjectName(name);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(ArialSchrift());
    // Black in every colour group: a locked tile keeps its value readable.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

} // namespace

TFrameZAVGasartKonfigurierenWerte::TFrameZAVGasartKonfigurierenWerte(THauptfenster* owner, int slot)
    : TZAVSeite(owner, QStringLiteral("ZAVGasartKonfigurierenWerte"))
    , m_slot(slot)
{
    setObjectName(QStringLiteral("FrameZAVGasartKonfigurierenWerte"));
    // The last argument spans two grid columns. Name and factor fill row 0, the two flags row 1,
    // and the fillers row 2.
    PanelGasname = SymbolKachel(QStringLiteral("Gasname"), tr("Gasname"), QString(), 2, 209, 0, 0, 2);
    PanelFaktor = SymbolKachel(QStringLiteral("Faktor"), tr("Faktor"), QString(), 3, 210, 2, 0, 2);
    PanelSichtbar = SymbolKachel(QStringLiteral("Sichtbar"), tr("Sichtbar"), QString(), 4, 211, 0, 1, 2);
    PanelAenderbar = SymbolKachel(QStringLiteral("Aenderbar"), tr("Änderbar"), QString(), 5, 212, 2, 1, 2);
    LabelGasnameText = Wertlabel(PanelGasname, QStringLiteral("LabelGasnameText"));
    LabelGasnameText->setWordWrap(true);
    LabelFaktorWert = Wertlabel(PanelFaktor, QStringLiteral("LabelFaktorWert"));
    Panel1 = Fueller(QStringLiteral("Panel1"), 0, 2, 2);
    Panel6 = Fueller(QStringLiteral("Panel6"), 2, 2, 2);

    // Changing whether a type may be changed is the manufacturer's: below level 3 the tile is an
    // empty cell.
    VerborgenGaten(PanelAenderbar, ZAVTeil && Hauptfenster->Benutzerlevel == 3);
    GemeldeteWerteAnzeigen();
    KachelnFertig();
}

QString TFrameZAVGasartKonfigurierenWerte::FaktorText(double faktor)
{
    return ProgrammZahltext(faktor);
}

void TFrameZAVGasartKonfigurierenWerte::WerteAnzeigen(const QString& name, double faktor, bool sichtbar,
                                                      bool aenderbar)
{
    auto gemeldet = [this](ZAVWort wort) { return ZAVGemeldet({wort, m_slot}); };
    // "Nein" is a state as well: no icon until the flag is reported.
    auto flagge = [](bool bekannt, bool wert) {
        // Each flag has three states: not reported gives no icon, true the yes icon, false the no
        // icon.
        return !bekannt ? QString() : wert ? RSSVGDocumentJa : RSSVGDocumentNein;
    };
    const bool aenderbarGemeldet = gemeldet(Schluessel.aenderbar);
    PanelSichtbar->SymbolSetzen(flagge(gemeldet(Schluessel.sichtbar), sichtbar));
    PanelAenderbar->SymbolSetzen(flagge(aenderbarGemeldet, aenderbar));
    const QString nameText = gemeldet(Schluessel.name) ? name : QString();
    // The new name is compared with the full name the label holds, so an unchanged name is not
    // fitted again.
    if (ZAVGanzerGasname(LabelGasnameText) != nameText)
        ZAVGasnameEinpassen(LabelGasnameText, nameText, m_schrift);
    const QString faktorText = gemeldet(Schluessel.faktor) ? FaktorText(faktor) : QString();
    if (LabelFaktorWert->text() != faktorText)
        ZAVTextEinpassen(LabelFaktorWert, faktorText, m_schrift);
    // Only a type the regulator reported as editable can be changed.
    const bool offen = aenderbarGemeldet && aenderbar;
    PanelGasname->PanelSperren(!offen);
    PanelFaktor->PanelSperren(!offen);
}

void TFrameZAVGasartKonfigurierenWerte::GemeldeteWerteAnzeigen()
{
    // A slot outside 0..9 would index past the record's arrays, so nothing is shown then.
    if (!ZAVTeil || m_slot < 0 || m_slot >= ZAVGasartenAnzahl)
        return;
    const TZAVTeil* f = ZAVTeil;
    // The record keeps the factor in thousandths: a stored 1250 shows as 1.25.
    WerteAnzeigen(f->ZAVGasname[m_slot], f->ZAVGasfaktor[m_slot] / 1000.0, f->ZAVGasSichtbar[m_slot],
                  f->ZAVGasAenderbar[m_slot]);
}

void TFrameZAVGasartKonfigurierenWerte::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    m_schrift = r.Schrifthoehe(ZAVSchriftWert.a, ZAVSchriftWert.b);
    const int fh = m_schrift;
    // The width spans two tile columns. With Breite 100 it is 2*100 + 6 - 18 = 188, which at x 9
    // leaves 9 pixels on each side.
    const int breite = qMax(0, 2 * r.Breite + 6 - 18);
    // Centred at a quarter of the tile height.
    const int top = r.Hoehe / 4 - fh / 2;
    for (QLabel* l : {LabelGasnameText, LabelFaktorWert})
        l->setGeometry(9, top, breite, fh);
    // Both texts are fitted again because the font height may have changed.
    ZAVGasnameEinpassen(LabelGasnameText, ZAVGanzerGasname(LabelGasnameText), fh);
    ZAVTextEinpassen(LabelFaktorWert, LabelFaktorWert->text(), fh);
}
