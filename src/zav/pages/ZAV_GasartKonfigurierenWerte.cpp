#include "zav/pages/ZAV_GasartKonfigurierenWerte.h"

#include <QLabel>
#include <QLocale>

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVGasartKonfigurierenWerte> FrameZAVGasartKonfigurierenWerte;

const QString TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentJa = QStringLiteral(":/icons/ja.svg");
const QString TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentNein = QStringLiteral(":/icons/nein.svg");

namespace {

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

TFrameZAVGasartKonfigurierenWerte::TFrameZAVGasartKonfigurierenWerte(THauptfenster* owner, const QString& name,
                                                                     double faktor, bool sichtbar, bool aenderbar)
    : TZAVSeite(owner, QStringLiteral("ZAVGasartKonfigurierenWerte"))
{
    setObjectName(QStringLiteral("FrameZAVGasartKonfigurierenWerte"));
    PanelGasname = SymbolKachel(QStringLiteral("Gasname"), tr("Gasname"), QString(), 2, 209, 0, 0, 2);
    PanelFaktor = SymbolKachel(QStringLiteral("Faktor"), tr("Faktor"), QString(), 3, 210, 2, 0, 2);
    PanelSichtbar = SymbolKachel(QStringLiteral("Sichtbar"), tr("Sichtbar"), RSSVGDocumentNein, 4, 211, 0, 1, 2);
    PanelAenderbar = SymbolKachel(QStringLiteral("Aenderbar"), tr("Änderbar"), RSSVGDocumentNein, 5, 212, 2, 1, 2);
    LabelGasnameText = Wertlabel(PanelGasname, QStringLiteral("LabelGasnameText"));
    LabelGasnameText->setWordWrap(true);
    LabelFaktorWert = Wertlabel(PanelFaktor, QStringLiteral("LabelFaktorWert"));
    Panel1 = Fueller(QStringLiteral("Panel1"), 0, 2, 2);
    Panel6 = Fueller(QStringLiteral("Panel6"), 2, 2, 2);

    // Changing whether a type may be changed is the manufacturer's: below level 3 the tile is an
    // empty cell.
    VerborgenGaten(PanelAenderbar, ZAVTeil && Hauptfenster->Benutzerlevel == 3);
    WerteAnzeigen(name, faktor, sichtbar, aenderbar);
    KachelnFertig();
}

QString TFrameZAVGasartKonfigurierenWerte::FaktorText(double faktor)
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(faktor, 'g', 15);
}

void TFrameZAVGasartKonfigurierenWerte::WerteAnzeigen(const QString& name, double faktor, bool sichtbar,
                                                      bool aenderbar)
{
    PanelSichtbar->SymbolSetzen(sichtbar ? RSSVGDocumentJa : RSSVGDocumentNein);
    PanelAenderbar->SymbolSetzen(aenderbar ? RSSVGDocumentJa : RSSVGDocumentNein);
    if (LabelGasnameText->text() != name)
        ZAVTextEinpassen(LabelGasnameText, name, m_schrift);
    const QString faktorText = FaktorText(faktor);
    if (LabelFaktorWert->text() != faktorText)
        ZAVTextEinpassen(LabelFaktorWert, faktorText, m_schrift);
    PanelGasname->PanelSperren(!aenderbar);
    PanelFaktor->PanelSperren(!aenderbar);
}

void TFrameZAVGasartKonfigurierenWerte::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    m_schrift = r.Schrifthoehe(ZAVSchriftWert.a, ZAVSchriftWert.b);
    const int fh = m_schrift;
    const int breite = qMax(0, 2 * r.Breite + 6 - 18);
    // Centred at a quarter of the tile height.
    const int top = r.Hoehe / 4 - fh / 2;
    for (QLabel* l : {LabelGasnameText, LabelFaktorWert}) {
        l->setGeometry(9, top, breite, fh);
        ZAVTextEinpassen(l, l->text(), fh);
    }
}
