/*
 * Builds the gas-type configuration page: ten tiles, each with a name label and a factor label,
 * plus load and save tiles in the last row. GemeldeteWerteAnzeigen turns the record's names and
 * factors into two ten-entry lists for NamenAnzeigen and FaktorenAnzeigen. Those two blank any
 * value whose reply for that slot has not arrived. InnenAnordnen sets m_schrift, the font height
 * both of them fit texts with.
 */
#include "zav/pages/ZAV_GasartKonfigurieren.h"

#include <QLabel>

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"
#include "zav/link/ZAVAntwortParser.h"
#include "zav/pages/ZAV_Gasart.h"

QPointer<TFrameZAVGasartKonfigurieren> FrameZAVGasartKonfigurieren;

const QString TFrameZAVGasartKonfigurieren::RSSVGDocumentLaden = QStringLiteral(":/icons/zav/gasarten_laden.svg");
const QString TFrameZAVGasartKonfigurieren::RSSVGDocumentSpeichern = QStringLiteral(":/icons/zav/gasarten_speichern.svg");

namespace {

// The replies behind each tile, with its slot: the type's name and its factor.
struct KonfigurierenSchluessel
{
    ZAVWort name;
    ZAVWort faktor;
};
constexpr KonfigurierenSchluessel Schluessel{ZAVWort::Gn, ZAVWort::Gf};

} // namespace

TFrameZAVGasartKonfigurieren::TFrameZAVGasartKonfigurieren(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVGasartKonfigurieren"))
{
    setObjectName(QStringLiteral("FrameZAVGasartKonfigurieren"));
    for (int i = 0; i < ZAVGasartenAnzahl; ++i) {
        const int n = i + 1;
        PanelGasart[i] = SymbolKachel(QStringLiteral("Gasart%1").arg(n), tr("Gas %1").arg(n), QString(), i + 2,
                                      197 + i, i % 4, i / 4);
        LabelGasartTyp[i] = KachelTextLabel(PanelGasart[i], QStringLiteral("LabelGasart%1Typ").arg(n));
        LabelGasartFaktor[i] = KachelTextLabel(PanelGasart[i], QStringLiteral("LabelGasart%1Faktor").arg(n));
    }
    // Slots 0 to 9 fill column i % 4 of row i / 4, so the last row has columns 2 and 3 free for
    // these two tiles.
    PanelLaden = SymbolKachel(QStringLiteral("Laden"), tr("Laden"), RSSVGDocumentLaden, 12, 207, 2, 2);
    PanelSpeichern = SymbolKachel(QStringLiteral("Speichern"), tr("Speichern"), RSSVGDocumentSpeichern, 13, 208, 3, 2);

    GemeldeteWerteAnzeigen();
    KachelnFertig();
}

void TFrameZAVGasartKonfigurieren::NamenAnzeigen(const QStringList& namen)
{
    for (int i = 0; i < ZAVGasartenAnzahl && i < namen.size(); ++i) {
        const QString name = ZAVGemeldet({Schluessel.name, i}) ? namen[i] : QString();
        if (ZAVGanzerGasname(LabelGasartTyp[i]) != name)
            ZAVGasnameEinpassen(LabelGasartTyp[i], name, m_schrift);
    }
}

void TFrameZAVGasartKonfigurieren::FaktorenAnzeigen(const QStringList& faktoren)
{
    for (int i = 0; i < ZAVGasartenAnzahl && i < faktoren.size(); ++i) {
        const QString faktor = ZAVGemeldet({Schluessel.faktor, i}) ? faktoren[i] : QString();
        // The factor is compared with the label's current text, so an unchanged factor is not
        // fitted again.
        if (LabelGasartFaktor[i]->text() != faktor)
            ZAVTextEinpassen(LabelGasartFaktor[i], faktor, m_schrift);
    }
}

void TFrameZAVGasartKonfigurieren::GemeldeteWerteAnzeigen()
{
    if (!ZAVTeil)
        return;
    QStringList namen;
    QStringList faktoren;
    for (int i = 0; i < ZAVGasartenAnzahl; ++i) {
        namen.append(ZAVTeil->ZAVGasname[i]);
        // The factor is formatted here, so FaktorenAnzeigen only compares and fits ready texts.
        faktoren.append(ZAVGasfaktorText(ZAVTeil->ZAVGasfaktor[i]));
    }
    NamenAnzeigen(namen);
    FaktorenAnzeigen(faktoren);
}

void TFrameZAVGasartKonfigurieren::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    m_schrift = r.Schrifthoehe(ZAVSchriftText.a, ZAVSchriftText.b);
    const int fh = m_schrift;
    const int breite = qMax(0, r.Breite - 18);
    // Name centred at a quarter of the tile height, factor at 2.2 quarters.
    const int viertel = r.Hoehe / 4;
    // Example: tile height 120 gives viertel 30 and faktorMitte 66. With font height 14 the name
    // row starts at 23 and the factor row at 59.
    const int faktorMitte = int(2.2 * viertel);
    for (int i = 0; i < ZAVGasartenAnzahl; ++i) {
        // The factor label is placed first because its new y() is passed to ZAVGasnamePlatzSetzen
        // as the limit for the name's second line. x 9 and width Breite - 18 leave 9 pixels on
        // each side.
        LabelGasartFaktor[i]->setGeometry(9, faktorMitte - fh / 2, breite, fh);
        // The name takes the whole width inside the lit border, and two lines only above the factor.
        ZAVGasnamePlatzSetzen(LabelGasartTyp[i],
                              QRect(KachelInnenrand, viertel - fh / 2, qMax(0, r.Breite - 2 * KachelInnenrand), fh),
                              fh, LabelGasartFaktor[i]->y());
        // The factor is refitted with its current text because the font height may have changed.
        ZAVTextEinpassen(LabelGasartFaktor[i], LabelGasartFaktor[i]->text(), fh);
    }
}
