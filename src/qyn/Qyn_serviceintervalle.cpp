/*
 * Shows QYN service intervals on two pages. TFrameQYNServiceIntervalle builds four tiles for
 * operating hours, delivery time, cycles and delivery amount, each with a yes/no symbol plus
 * configured and current values read from QYNTeil. TFrameQYNServiceIntervalleWerte shows one
 * interval's configured value, a reset tile, an on/off tile and a message. Both constructors build
 * their tiles, fill them through WerteAnzeigen and then call KachelnFertig. FrameResize first runs
 * the base class resize and then places labels from the current tile sizes.
 */
#include "qyn/Qyn_serviceintervalle.h"

#include <QLabel>
#include <QSvgRenderer>
#include <QSvgWidget>

#include "app/Hauptfenster.h"
#include "qyn/QYNTeil.h"
#include "qyn/Qyn_jobeditoren.h"

// QPointer resets these to null when the page object is destroyed.
QPointer<TFrameQYNServiceIntervalle> FrameQYNServiceIntervalle;
QPointer<TFrameQYNServiceIntervalleWerte> FrameQYNServiceIntervalleWerte;

TFrameQYNServiceIntervalle::TFrameQYNServiceIntervalle(THauptfenster* owner)
    : TQYNSeite(owner, QStringLiteral("ServiceIntervalle"))
{
    setObjectName(QStringLiteral("FrameQYNServiceIntervalle"));
    // namen gives umlaut-free object names, while titel gives the translated captions; both arrays
    // share index i.
    const QString namen[4] = {QStringLiteral("Betriebsstunden"), QStringLiteral("Foerderzeit"),
                              QStringLiteral("Zyklen"), QStringLiteral("Foerdermenge")};
    const QString titel[4] = {tr("Betriebsstunden [h]"), tr("Förderzeit [h]"), tr("Zyklen"), tr("Fördermenge [m]")};
    for (int i = 0; i < 4; ++i) {
        Intervall& iv = Intervalle[i];
        const QString& n = namen[i];
        // For i = 0..3 the two position arguments come out as (0,0), (2,0), (0,1), (2,1).
        iv.panel = TextKachel(n, QString(), 2 + i, 63 + i, (i % 2) * 2, i / 2, 2);
        iv.symbol = new QSvgWidget(iv.panel);
        iv.symbol->setObjectName(QStringLiteral("RSSVGImage") + n);
        // Clicks on the symbol pass through to the tile beneath it.
        iv.symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Keeps the icon unstretched when FrameResize gives it a square that may not match the
        // image.
        iv.symbol->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
        iv.titel = TextLabel(iv.panel, QStringLiteral("Label") + n, titel[i]);
        iv.vorgabe = TextLabel(iv.panel, QStringLiteral("Label") + n + QStringLiteral("Vorgabe"), tr("Vorgabe:"));
        iv.vorgabeWert = TextLabel(iv.panel, QStringLiteral("Label") + n + QStringLiteral("VorgabeWert"),
                                   QStringLiteral("0"));
        iv.aktuell = TextLabel(iv.panel, QStringLiteral("Label") + n + QStringLiteral("Aktuell"), tr("Aktuell:"));
        iv.aktuellWert = TextLabel(iv.panel, QStringLiteral("Label") + n + QStringLiteral("AktuellWert"),
                                   QStringLiteral("0"));
        RahmenNachVorn(iv.panel);
    }
    Fueller(QStringLiteral("Panel1"), 0, 2, 2);
    Fueller(QStringLiteral("Panel6"), 2, 2, 2);
    WerteAnzeigen();
    KachelnFertig();
}

void TFrameQYNServiceIntervalle::WerteAnzeigen()
{
    // QYNTeil must be set here; it is dereferenced directly.
    const QYNServiceintervalle& s = *QYNTeil;
    const bool aktiv[4] = {s.BetriebsstundenAktiv, s.FoerderzeitAktiv, s.ZyklenAktiv, s.FoerdermengeAktiv};
    // Cycle counts are plain integers, while hours and amount use their fixed decimal counts.
    const QString vorgabe[4] = {QYNZahlText(s.BetriebsstundenVorgabe, QYNDezimalenStunden),
                                QYNZahlText(s.FoerderzeitVorgabe, QYNDezimalenStunden), QString::number(s.ZyklenVorgabe),
                                QYNZahlText(s.FoerdermengeVorgabe, QYNDezimalenFoerdermenge)};
    const QString aktuell[4] = {QYNZahlText(s.BetriebsstundenAktuell, QYNDezimalenStunden),
                                QYNZahlText(s.FoerderzeitAktuell, QYNDezimalenStunden), QString::number(s.ZyklenAktuell),
                                QYNZahlText(s.FoerdermengeAktuell, QYNDezimalenFoerdermenge)};
    for (int i = 0; i < 4; ++i) {
        Intervall& iv = Intervalle[i];
        iv.symbol->load(aktiv[i] ? TQYNJobEditor::SymbolJa : TQYNJobEditor::SymbolNein);
        // Records which symbol is shown, since QSvgWidget offers no getter for the loaded file.
        iv.symbol->setProperty("symbol", aktiv[i] ? TQYNJobEditor::SymbolJa : TQYNJobEditor::SymbolNein);
        iv.vorgabeWert->setText(vorgabe[i]);
        iv.aktuellWert->setText(aktuell[i]);
        // Labels are resized to their new text because FrameResize positions use their widths.
        iv.vorgabeWert->adjustSize();
        iv.aktuellWert->adjustSize();
    }
}

void TFrameQYNServiceIntervalle::FrameResize()
{
    TQYNSeite::FrameResize();
    const int fh = Schrifthoehe();
    for (Intervall& iv : Intervalle) {
        // Fonts are set before any position is computed, since those positions depend on label
        // heights and widths.
        for (QLabel* l : {iv.titel, iv.vorgabe, iv.vorgabeWert, iv.aktuell, iv.aktuellWert})
            LabelSchrift(l, fh);
        const int hoehe = iv.panel->height();
        const int breite = iv.panel->width();
        // Example: a 300 by 200 panel gives min(160, 154) / 1.7, so s is 90 and y0 is (200 - 90) /
        // 2 - 15 = 40; panels that are too small give s 0 rather than a negative size.
        const int s = qMax(0, int(qMin(hoehe - 40, breite - 146) / 1.7));
        const int y0 = (hoehe - s) / 2 - 15;
        iv.symbol->setGeometry(10, y0, s, s);
        iv.titel->move(s + 15, y0);
        iv.vorgabe->move(iv.titel->x(), y0 + iv.titel->height() + 5);
        // Values start right of the wider of the two captions, so both value columns line up.
        const int wertLinks = iv.vorgabe->x() + qMax(iv.vorgabe->width(), iv.aktuell->width()) + 5;
        iv.vorgabeWert->move(wertLinks, iv.vorgabe->y());
        iv.aktuell->move(iv.titel->x(), iv.vorgabe->y() + iv.vorgabe->height() + 5);
        iv.aktuellWert->move(wertLinks, iv.aktuell->y());
    }
}

TFrameQYNServiceIntervalleWerte::TFrameQYNServiceIntervalleWerte(THauptfenster* owner, bool Aktiv, double Vorgabe,
                                                                 const QString& Meldung)
    : TQYNSeite(owner, QStringLiteral("ServiceIntervalleWerte"))
{
    setObjectName(QStringLiteral("FrameQYNServiceIntervalleWerte"));
    PanelVorgabe = TextKachel(QStringLiteral("Vorgabe"), tr("Vorgabe"), 2, 67, 0, 0);
    LabelVorgabeWert = TextLabel(PanelVorgabe, QStringLiteral("LabelVorgabeWert"));
    LabelVorgabeWert->move(9, 9);
    RahmenNachVorn(PanelVorgabe);
    PanelReset = SymbolKachel(QStringLiteral("Reset"), tr("Reset"), QStringLiteral(":/icons/qyn/muelleimer.svg"), 3, 68,
                              2, 0, 2);
    // Starts with the "no" symbol; WerteAnzeigen sets the real state right after.
    PanelEinAus = SymbolKachel(QStringLiteral("EinAus"), tr("Ein/Aus"), TQYNJobEditor::SymbolNein, 4, 69, 0, 1, 2);
    PanelMeldung = TextKachel(QStringLiteral("Meldung"), tr("Meldung"), 5, 70, 2, 1);
    LabelMeldungText = TextLabel(PanelMeldung, QStringLiteral("LabelMeldungText"), tr("Meldungstext"));
    LabelMeldungText->setWordWrap(true);
    LabelMeldungText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RahmenNachVorn(PanelMeldung);
    Fueller(QStringLiteral("Panel1"), 0, 2, 2);
    Fueller(QStringLiteral("Panel6"), 2, 2, 2);
    WerteAnzeigen(Vorgabe, Aktiv, Meldung);
    KachelnFertig();
}

void TFrameQYNServiceIntervalleWerte::WerteAnzeigen(double Vorgabe, bool Aktiv, const QString& Meldung)
{
    PanelEinAus->SymbolSetzen(Aktiv ? TQYNJobEditor::SymbolJa : TQYNJobEditor::SymbolNein);
    // Without QYNTeil, 2 is passed as the selection for the decimal lookup.
    LabelVorgabeWert->setText(QYNZahlText(Vorgabe, QYNServiceintervallDezimalen(QYNTeil ? QYNTeil->ServiceintervallAuswahl : 2)));
    LabelVorgabeWert->adjustSize();
    LabelMeldungText->setText(Meldung);
}

void TFrameQYNServiceIntervalleWerte::FrameResize()
{
    TQYNSeite::FrameResize();
    const int fh = Schrifthoehe();
    LabelSchrift(LabelVorgabeWert, fh);
    // A font height of 0 leaves the message label's line height as it was.
    if (fh > 0)
        SchriftZellhoeheSetzen(LabelMeldungText, fh);
    // The message wraps inside the tile, above its caption.
    const QRect b = TKachel::BeschriftungsRechteck(PanelMeldung->width(), PanelMeldung->height());
    // Example: a 200-wide tile gives a 182-wide label; its height ends 12 pixels above the
    // caption, and qMax keeps both sizes non-negative on tiny tiles.
    LabelMeldungText->setGeometry(9, 9, qMax(0, PanelMeldung->width() - 18), qMax(0, b.top() - 12));
}
