/*
 * Builds the language page of the regulator's own display: three flag tiles sending codes 194, 195
 * and 196, and a display tile with the flag of the reported language. SpracheAnzeigen is called by
 * the 100 ms timer, by GemeldeteWerteAnzeigen and once at construction, so the shown flag follows
 * ZAVGeraetesprache without waiting for a particular reply.
 */
#include "zav/pages/ZAV_SpracheGeraet.h"

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVSpracheGeraet> FrameZAVSpracheGeraet;

const QString TFrameZAVSpracheGeraet::RSSVGDocumentDeutsch = QStringLiteral(":/icons/flagge_de.svg");
const QString TFrameZAVSpracheGeraet::RSSVGDocumentEnglisch = QStringLiteral(":/icons/flagge_gb.svg");
const QString TFrameZAVSpracheGeraet::RSSVGDocumentSpanisch = QStringLiteral(":/icons/flagge_es.svg");

namespace {

// The reply behind the display tile's flag.
constexpr ZAVWertschluessel SchluesselSprache{ZAVWort::Lang};

} // namespace

TFrameZAVSpracheGeraet::TFrameZAVSpracheGeraet(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVSprache"))
{
    setObjectName(QStringLiteral("FrameZAVSpracheGeraet"));
    PanelDeutsch = SymbolKachel(QStringLiteral("Deutsch"), tr("Deutsch"), RSSVGDocumentDeutsch, 2, 194, 0, 0);
    PanelEnglisch = SymbolKachel(QStringLiteral("Englisch"), tr("Englisch"), RSSVGDocumentEnglisch, 3, 195, 1, 0);
    PanelSpanisch = SymbolKachel(QStringLiteral("Spanisch"), tr("Spanisch"), RSSVGDocumentSpanisch, 4, 196, 2, 0);
    Panel1 = Fueller(QStringLiteral("Panel1"), 3, 0);
    // A display, not a button: moves over it clear the highlight, a tap does nothing.
    PanelAktuelleSprache = SymbolKachel(QStringLiteral("AktuelleSprache"), tr("Aktuelle Sprache"), QString(), 0,
                                        TKachel::KeinBefehl, 0, 1, 2);
    Panel6 = Fueller(QStringLiteral("Panel6"), 2, 1, 2);
    Panel11 = Fueller(QStringLiteral("Panel11"), 0, 2, 2);
    Panel16 = Fueller(QStringLiteral("Panel16"), 2, 2, 2);

    // QTimer is a member, so it stops with the page; the precise timer keeps the 100 ms steps
    // even.
    Timer1.setInterval(100);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1.start();

    // Shows the flag before the first timer tick.
    SpracheAnzeigen();
    KachelnFertig();
}

void TFrameZAVSpracheGeraet::SpracheAnzeigen()
{
    // Until the Lang reply is reported on this link the value counts as 0, which falls to the
    // default branch and shows no flag.
    const int sprache = ZAVGemeldet(SchluesselSprache) ? ZAVTeil->ZAVGeraetesprache : 0;
    switch (sprache) {
    case 1: PanelAktuelleSprache->SymbolSetzen(RSSVGDocumentDeutsch); break;
    case 2: PanelAktuelleSprache->SymbolSetzen(RSSVGDocumentEnglisch); break;
    case 5: PanelAktuelleSprache->SymbolSetzen(RSSVGDocumentSpanisch); break;
    // Any other code, such as 3 or 4, clears the symbol.
    default: PanelAktuelleSprache->SymbolSetzen(QString()); break;
    }
}
