/*
 * Builds the shared layout of the set-point pages from an Aufbau record: a value tile with gauge,
 * a "+" and a "-" symbol tile, fillers and, if asked for, the metric note in the note cell. A
 * subclass supplies GemeldetenWertAnzeigen, which GemeldeteWerteAnzeigen calls only when the
 * page's reply key was reported on the link and otherwise replaces with a blank value tile.
 * InnenAnordnen sets the value font and shrinks the note's font until its wrapped text fits. The
 * event filter turns a release on a HinweisMitWert note into the value tile's command.
 */
#include "zav/pages/ZAV_Sollwertseite.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"

const QString TZAVSollwertSeite::RSSVGDocumentErhoehen = QStringLiteral(":/icons/zav/sollwert_plus.svg");
const QString TZAVSollwertSeite::RSSVGDocumentVerringern = QStringLiteral(":/icons/zav/sollwert_minus.svg");

QString ZAVSollwertText(double wert)
{
    // Only the trailing blank is added here; the decimal and the separator come from ZAVZahlText1.
    return ZAVZahlText1(wert) + QLatin1Char(' ');
}

namespace {

// Works on a copy of the palette; without autoFillBackground the frame paints no background of its
// own, so the colour would not show.
void Flaechenfarbe(QWidget* w, const QColor& farbe)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, farbe);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

TZAVSollwertSeite::TZAVSollwertSeite(THauptfenster* owner, const QString& hoverName, const Aufbau& a)
    : TZAVSeite(owner, hoverName)
    , m_schluessel(a.schluessel)
{
    // The value tile sits in column 0, row 0 with hover index 2; the "+" and "-" tiles get 3 and
    // 4.
    m_wert = WertKachel(a.wertName, a.wertBeschriftung, a.einheit, 2, a.codeWert, 0, 0);
    // Caption, value and unit answer like the tile itself.
    m_wert->WertteileBinden(true);
    // The gauge starts at 0..30 with no progress, until SollwertAnzeigen passes the page's own
    // limits.
    m_wert->Gauge()->MaximumSetzen(30);
    m_wert->Gauge()->MinimumSetzen(0);
    m_wert->Gauge()->ProgressSetzen(0);

    PanelErhoehen = SymbolKachel(QStringLiteral("Erhoehen"), a.erhoehenBeschriftung, RSSVGDocumentErhoehen, 3,
                                 a.codeErhoehen, 2, 0);
    PanelVerringern = SymbolKachel(QStringLiteral("Verringern"), a.verringernBeschriftung, RSSVGDocumentVerringern,
                                   4, a.codeVerringern, 2, 1);

    // With spalte4Fuellen false, the cells in column index 3 of rows 1 and 2 stay free for the
    // subclass.
    if (a.spalte4Fuellen) {
        Fueller(QStringLiteral("Panel1"), 3, 0);
        Fueller(QStringLiteral("Panel11"), 3, 1);
    }
    Fueller(QStringLiteral("Panel16"), 0, 2, 2);
    Fueller(QStringLiteral("Panel21"), 2, 2);
    Fueller(QStringLiteral("Panel26"), 3, 2);

    // The note cell is always built as a filler, so the grid has no gap; with Keiner only the
    // pointer is dropped, LabelHinweisMetrisch stays null and InnenAnordnen returns early.
    PanelHinweis = Fueller(a.hinweisPanel, 0, 1, 2);
    if (a.hinweis == Hinweisart::Keiner) {
        PanelHinweis = nullptr;
    } else {
        LabelHinweisMetrisch = new QLabel(PanelHinweis);
        LabelHinweisMetrisch->setObjectName(QStringLiteral("LabelHinweisMetrisch"));
        LabelHinweisMetrisch->setFont(ArialSchrift());
        LabelHinweisMetrisch->setAlignment(Qt::AlignCenter);
        LabelHinweisMetrisch->setWordWrap(true);
        LabelHinweisMetrisch->setText(
            tr("Diese Einstellungen sind metrisch, da das ZAV intern mit metrischen Einheiten arbeitet."));
        if (a.hinweis == Hinweisart::HinweisMitWert) {
            // Storing the value code lets eventFilter handle the label; hover index 2 is the value
            // tile's, so hovering the note lights the value tile.
            m_hinweisCode = a.codeWert;
            HoverFlaecheAnmelden(LabelHinweisMetrisch, 2);
        } else {
            // A plain note passes presses to the cell beneath it, and m_hinweisCode stays
            // KeinBefehl, so eventFilter ignores it.
            LabelHinweisMetrisch->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        // The note only matters while imperial units are chosen: the values here stay metric.
        const bool metrisch = !ZAVTeil || Hauptfenster->Metrisch;
        Flaechenfarbe(PanelHinweis, metrisch ? TKachel::FarbeFueller : TKachel::FarbeRuhe);
        LabelHinweisMetrisch->setVisible(!metrisch);
    }
}

bool TZAVSollwertSeite::SollwertAnzeigen(double wert, bool mitMinimum, int minimum, int maximum)
{
    const QString text = ZAVSollwertText(wert);
    // Without mitMinimum, minimum is ignored and only the maximum reaches the tile.
    return mitMinimum ? m_wert->WertMitGaugeAnzeigen(text, wert, minimum, maximum)
                      : m_wert->WertMitGaugeAnzeigen(text, wert, maximum);
}

void TZAVSollwertSeite::GemeldeteWerteAnzeigen()
{
    if (ZAVGemeldet(m_schluessel))
        GemeldetenWertAnzeigen();
    else
        ZAVWertLeeren(m_wert);
}

void TZAVSollwertSeite::InnenAnordnen()
{
    m_wert->WertSchriftSetzen(Schrifthoehe(ZAVSchriftWert));
    if (!LabelHinweisMetrisch)
        return;
    // Margins of 6 px left and right and 4 px top and bottom inside the note cell.
    const QRect flaeche = PanelHinweis->rect().adjusted(6, 4, -6, -4);
    LabelHinweisMetrisch->setGeometry(flaeche);
    SchriftZellhoeheSetzen(LabelHinweisMetrisch, Schrifthoehe(ZAVSchriftText));
    // A small tile would cut the wrapped note off: smaller type until all of it fits.
    QFont f = LabelHinweisMetrisch->font();
    const QString text = LabelHinweisMetrisch->text();
    // The 10000 px tall box leaves only the width to limit the wrapping. For example, if the text
    // wraps to 60 px at 14 px type in a 52 px cell, the loop tries 13, 12 and so on, stopping at 6
    // px even if the text is still too tall.
    while (f.pixelSize() > 6
           && QFontMetrics(f).boundingRect(QRect(0, 0, flaeche.width(), 10000), Qt::TextWordWrap, text).height()
                  > flaeche.height())
        f.setPixelSize(f.pixelSize() - 1);
    LabelHinweisMetrisch->setFont(f);
}

bool TZAVSollwertSeite::eventFilter(QObject* watched, QEvent* e)
{
    // Only a HinweisMitWert note acts; other objects and events go to the base filter.
    if (watched == LabelHinweisMetrisch && m_hinweisCode != TKachel::KeinBefehl) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            return true; // taken, so the release comes back here
        if (e->type() == QEvent::MouseButtonRelease) {
            // Nothing of this page is touched after the call: the code may lead elsewhere.
            if (ZAVTeil)
                Hauptfenster->BefehlAusfuehren(m_hinweisCode);
            // The release is swallowed even when ZAVTeil is null and no command is sent.
            return true;
        }
    }
    return TZAVSeite::eventFilter(watched, e);
}
