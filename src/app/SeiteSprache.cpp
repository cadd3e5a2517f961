/*
 * Builds the language page and keeps its current-language tile in step with the main window's
 * SprachIndex. The Deutsch and Englisch tiles carry actions that run the main window's commands 10
 * and 11 and then refresh the flag; the other four language tiles are hidden blanks with hover
 * index 0. The page is freed through FrameFreigeben, the same routine the page switcher uses.
 */
#include "app/SeiteSprache.h"

#include "app/Hauptfenster.h"
#include "app/Seitenaufbau.h"

QPointer<TFrameSprache> FrameSprache;

const QString TFrameSprache::RSSVGDocumentDeutsch = QStringLiteral(":/icons/flagge_de.svg");
const QString TFrameSprache::RSSVGDocumentEnglisch = QStringLiteral(":/icons/flagge_gb.svg");
const QString TFrameSprache::RSSVGDocumentItalienisch = QStringLiteral(":/icons/flagge_it.svg");
const QString TFrameSprache::RSSVGDocumentFranzoesisch = QStringLiteral(":/icons/flagge_fr.svg");
const QString TFrameSprache::RSSVGDocumentSpanisch = QStringLiteral(":/icons/flagge_es.svg");
const QString TFrameSprache::RSSVGDocumentPolnisch = QStringLiteral(":/icons/flagge_pl.svg");

namespace {

// An empty translation (a damaged language file) must not blank a caption.
QString Beschriftung(const char* deutsch)
{
    // Translated in the TFrameSprache context, the same context QT_TR_NOOP marks the strings with
    // inside this class; the German source is the fallback.
    const QString t = TFrameSprache::tr(deutsch);
    return t.isEmpty() ? QString::fromUtf8(deutsch) : t;
}

} // namespace

TFrameSprache::TFrameSprache(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("Sprache"))
{
    // Hover indexes 2 and 3 light only these two tiles; index 0 never lights, since Markieren
    // lights only indexes from 2 up. No command code is given, so the release itself does nothing
    // and the action set below does the work.
    PanelDeutsch = KachelHinzufuegen(QStringLiteral("Deutsch"), Beschriftung(QT_TR_NOOP("Deutsch")),
                                     RSSVGDocumentDeutsch, 2);
    PanelEnglisch = KachelHinzufuegen(QStringLiteral("Englisch"), Beschriftung(QT_TR_NOOP("Englisch")),
                                      RSSVGDocumentEnglisch, 3);
    PanelItalienisch = KachelHinzufuegen(QStringLiteral("Italienisch"), Beschriftung(QT_TR_NOOP("Italienisch")),
                                         RSSVGDocumentItalienisch, 0);
    PanelFranzoesisch = KachelHinzufuegen(QStringLiteral("Franzoesisch"),
                                          Beschriftung(QT_TR_NOOP("Französisch")), RSSVGDocumentFranzoesisch, 0);
    PanelSpanisch = KachelHinzufuegen(QStringLiteral("Spanisch"), Beschriftung(QT_TR_NOOP("Spanisch")),
                                      RSSVGDocumentSpanisch, 0);
    PanelPolnisch = KachelHinzufuegen(QStringLiteral("Polnisch"), Beschriftung(QT_TR_NOOP("Polnisch")),
                                      RSSVGDocumentPolnisch, 0);
    // Starts without an icon; SpracheAnzeigen sets the flag before the constructor ends.
    PanelAktuelleSprache = KachelHinzufuegen(QStringLiteral("AktuelleSprache"),
                                             Beschriftung(QT_TR_NOOP("Aktuelle Sprache")), QString(), 0);

    // The flag shows the choice at once; the question then decides whether it stays.
    const QPointer<TFrameSprache> selbst(this);
    PanelDeutsch->AktionSetzen([selbst] {
        // Hauptfenster is a global pointer and may be null here.
        if (Hauptfenster)
            Hauptfenster->BefehlAusfuehren(10);
        if (selbst)
            selbst->SpracheAnzeigen();
    });
    PanelEnglisch->AktionSetzen([selbst] {
        if (Hauptfenster)
            Hauptfenster->BefehlAusfuehren(11);
        if (selbst)
            selbst->SpracheAnzeigen();
    });

    RasterZelleSetzen(PanelDeutsch, 0, 0);
    RasterZelleSetzen(PanelEnglisch, 1, 0);
    RasterZelleSetzen(PanelItalienisch, 2, 0);
    RasterZelleSetzen(PanelFranzoesisch, 3, 0);
    RasterZelleSetzen(PanelSpanisch, 0, 1);
    RasterZelleSetzen(PanelPolnisch, 1, 1);
    // Spans columns 2 and 3 of row 1.
    RasterZelleSetzen(PanelAktuelleSprache, 2, 1, 2);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel1")), 0, 2);
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel6")), 1, 2);
    // Spans columns 2 and 3 of row 2, under the current-language tile.
    RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel11")), 2, 2, 2);

    // Only Deutsch and Englisch can be chosen here; the others are blanks that do nothing.
    for (TKachel* k : {PanelItalienisch, PanelFranzoesisch, PanelSpanisch, PanelPolnisch})
        k->Verbergen(true);

    // Shows the flag of the language already set when the page is built.
    SpracheAnzeigen();
    // Last step, as the base class requires; from here HoverAufheben may reach this frame.
    KachelnFertig();
}

QString TFrameSprache::FlaggeZuIndex(int sprachIndex)
{
    // The index order differs from the tile order: 3 is French and 4 is Italian.
    switch (sprachIndex) {
    case 1: return RSSVGDocumentDeutsch;
    case 2: return RSSVGDocumentEnglisch;
    case 3: return RSSVGDocumentFranzoesisch;
    case 4: return RSSVGDocumentItalienisch;
    case 5: return RSSVGDocumentSpanisch;
    case 6: return RSSVGDocumentPolnisch;
    default: return QString();
    }
}

void TFrameSprache::SpracheAnzeigen()
{
    if (!Hauptfenster)
        return;
    const int index = Hauptfenster->SprachIndex;
    // An index outside 0..6 leaves the current icon; 0 passes an empty path.
    if (index < 0 || index > 6)
        return;
    PanelAktuelleSprache->SymbolSetzen(FlaggeZuIndex(index));
}

void FrameSpracheFreigeben()
{
    // Clears FrameSprache at once; the frame itself is deleted later.
    FrameFreigeben(FrameSprache);
}
