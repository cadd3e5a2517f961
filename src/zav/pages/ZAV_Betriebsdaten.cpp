/*
 * Builds the operating data page: seven counter tiles, Reset and Flash tiles gated on user level
 * 3, a Messung tile greyed until the gas use is known, and a two-column tile with start, litres at
 * start and use since start. A counter label shows text only when its counter was reported on the
 * current link, checked with ZAVGemeldet on key Bsz and the label's index; ZaehlerAnzeigen fills
 * labels from a reply, GemeldeteWerteAnzeigen blanks the unreported ones, and both gate Messung
 * again. Zaehlerlabels fixes the order that ties a label to its counter number.
 */
#include "zav/pages/ZAV_Betriebsdaten.h"

#include <QDateTime>
#include <QLabel>

#include "app/Hauptfenster.h"
#include "app/IniDatei.h"
#include "zav/ZAVTeil.h"
#include "zav/pages/ZAV_SystemInfo.h"

QPointer<TFrameZAVBetriebsdaten> FrameZAVBetriebsdaten;

namespace {

// The reply behind the counter labels; it carries the counter's number (0..6, label order).
constexpr ZAVWort SchluesselZaehler = ZAVWort::Bsz;

} // namespace

TFrameZAVBetriebsdaten::TFrameZAVBetriebsdaten(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVBetriebsdaten"))
{
    setObjectName(QStringLiteral("FrameZAVBetriebsdaten"));

    // Info tiles have no icon, hover 0 and no command: they only display.
    auto info = [this](const char* name, const QString& beschriftung, int spalte, int zeile, int spalten = 1) {
        return SymbolKachel(QLatin1String(name), beschriftung, QString(), 0, TKachel::KeinBefehl, spalte, zeile,
                            spalten);
    };
    PanelPowerCycles = info("PowerCycles", tr("PowerCycles"), 0, 0);
    PanelUnterspannung = info("Unterspannung", tr("Unterspannung"), 1, 0);
    PanelNormalspannung = info("Normalspannung", tr("Normalspannung"), 2, 0);
    PanelUeberspannung = info("Ueberspannung", tr("Überspannung"), 3, 0);
    PanelFlussregelung = info("Flussregelung", tr("Flussregelung"), 0, 1);
    PanelDruckregelung = info("Druckregelung", tr("Druckregelung"), 1, 1);
    // Reset, Flash and Messung send the commands 116, 117 and 118 and light with hover 2, 3 and 5.
    PanelReset = SymbolKachel(QStringLiteral("Reset"), tr("Löschen"), QStringLiteral(":/icons/zav/loeschen.svg"), 2,
                              116, 2, 1);
    PanelFlash = SymbolKachel(QStringLiteral("Flash"), tr("Schreiben"), QStringLiteral(":/icons/zav/schreiben.svg"), 3,
                              117, 3, 1);
    PanelGasverbrauch = info("Gasverbrauch", tr("Gasverbrauch"), 0, 2);
    PanelMessung = SymbolKachel(QStringLiteral("Messung"), tr("Messung"), QStringLiteral(":/icons/zav/messung.svg"), 5,
                                118, 1, 2);
    // The measurement tile spans two columns, which InnenAnordnen measures as block.
    PanelMesswerte = info("Messwerte", tr("Gasverbrauchsmessung"), 2, 2, 2);

    LabelPowerCyclesWert = ZAVWertLabel(PanelPowerCycles, QStringLiteral("LabelPowerCyclesWert"));
    LabelUnterspannungWert = ZAVWertLabel(PanelUnterspannung, QStringLiteral("LabelUnterspannungWert"));
    LabelNormalspannungWert = ZAVWertLabel(PanelNormalspannung, QStringLiteral("LabelNormalspannungWert"));
    LabelUeberspannungWert = ZAVWertLabel(PanelUeberspannung, QStringLiteral("LabelUeberspannungWert"));
    LabelFlussregelungWert = ZAVWertLabel(PanelFlussregelung, QStringLiteral("LabelFlussregelungWert"));
    LabelDruckregelungWert = ZAVWertLabel(PanelDruckregelung, QStringLiteral("LabelDruckregelungWert"));
    LabelGasverbrauchWert = ZAVWertLabel(PanelGasverbrauch, QStringLiteral("LabelGasverbrauchWert"));
    const Qt::Alignment links = Qt::AlignLeft | Qt::AlignVCenter;
    LabelStart = ZAVWertLabel(PanelMesswerte, QStringLiteral("LabelStart"), tr("Start:"), links);
    LabelLiterBeiStart
        = ZAVWertLabel(PanelMesswerte, QStringLiteral("LabelLiterBeiStart"), tr("Liter bei Start:"), links);
    LabelVerbrauchAbStart
        = ZAVWertLabel(PanelMesswerte, QStringLiteral("LabelVerbrauchAbStart"), tr("Verbrauch ab Start [l]:"), links);
    // "-" stands until a measurement writes the values.
    const QString keinWert = QStringLiteral("-");
    LabelStartWert = ZAVWertLabel(PanelMesswerte, QStringLiteral("LabelStartWert"), keinWert, links);
    LabelLiterBeiStartWert = ZAVWertLabel(PanelMesswerte, QStringLiteral("LabelLiterBeiStartWert"), keinWert, links);
    LabelVerbrauchAbStartWert
        = ZAVWertLabel(PanelMesswerte, QStringLiteral("LabelVerbrauchAbStartWert"), keinWert, links);

    // Without ZAVTeil the Reset and Flash tiles are gated as for any user below level 3.
    const bool hersteller = ZAVTeil && Hauptfenster->Benutzerlevel == 3;
    VerborgenGaten(PanelReset, hersteller);
    VerborgenGaten(PanelFlash, hersteller);
    MessungGaten();
    if (ZAVTeil)
        ZAVTeil->LiterBeiStart = -1; // the next display reads the stored start again
    // Counters not reported on this link are blanked before the tiles are finished.
    GemeldeteWerteAnzeigen();
    KachelnFertig();
}

void TFrameZAVBetriebsdaten::ZaehlerAnzeigen(const QStringList& texte)
{
    const QList<QLabel*> labels = Zaehlerlabels();
    // Runs over the shorter of both lists: extra texts are dropped and labels beyond the texts
    // keep their text; an unreported counter is written empty even when a text is there.
    for (int i = 0; i < labels.size() && i < texte.size(); ++i)
        labels.at(i)->setText(ZAVGemeldet({SchluesselZaehler, i}) ? texte.at(i) : QString());
    MessungGaten();
}

void TFrameZAVBetriebsdaten::MessungGaten()
{
    // A start stored from a serial number or a gas counter not reported on this link would be
    // another regulator's, or a default.
    GrauGaten(PanelMessung, ZAVTeil && ZAVTeil->ZAVGasverbrauchBekannt());
}

void TFrameZAVBetriebsdaten::GemeldeteWerteAnzeigen()
{
    // A label keeps what a reply of this link wrote; one not reported on it goes blank.
    const QList<QLabel*> labels = Zaehlerlabels();
    // Reported labels are left untouched.
    for (int i = 0; i < labels.size(); ++i)
        if (!ZAVGemeldet({SchluesselZaehler, i}))
            labels.at(i)->clear();
    MessungGaten();
}

QList<QLabel*> TFrameZAVBetriebsdaten::Zaehlerlabels() const
{
    // Order is the counter number 0 to 6 carried by Bsz replies; reordering would put values into
    // the wrong labels.
    return {LabelPowerCyclesWert,   LabelUnterspannungWert, LabelNormalspannungWert, LabelUeberspannungWert,
            LabelFlussregelungWert, LabelDruckregelungWert, LabelGasverbrauchWert};
}

void TFrameZAVBetriebsdaten::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    const int fh = r.Schrifthoehe(ZAVSchriftInfo.a, ZAVSchriftInfo.b);
    for (QLabel* l : Zaehlerlabels()) {
        // Each counter value stands at top 9 across its tile.
        l->setGeometry(0, 9, r.Breite, fh);
        SchriftZellhoeheSetzen(l, fh);
    }
    // Value columns at about 47 % and 69 % of the double width; with Breite 200, block is 406,
    // giving x 191 for start and litres, and x 279 for the use since start.
    const int block = 2 * r.Breite + 6;
    const int links1 = int(block * 0.4708738);
    const int links2 = int(block * 0.6893204);
    QLabel* beschriftungen[3] = {LabelStart, LabelLiterBeiStart, LabelVerbrauchAbStart};
    QLabel* werte[3] = {LabelStartWert, LabelLiterBeiStartWert, LabelVerbrauchAbStartWert};
    for (int i = 0; i < 3; ++i) {
        // Lines at a pitch of fh + 6, the first at 9.
        const int oben = 9 + i * (fh + 6);
        const int wertLinks = i < 2 ? links1 : links2;
        QLabel* b = beschriftungen[i];
        // The caption ends 3 px before its value column; the value ends 6 px before the tile's
        // right edge.
        b->setGeometry(9, oben, wertLinks - 9 - 3, fh);
        SchriftZellhoeheSetzen(b, fh);
        werte[i]->setGeometry(wertLinks, oben, block - wertLinks - 6, fh);
        SchriftZellhoeheSetzen(werte[i], fh);
    }
}

// ZAVGasverbrauchTexteBilden and ZAVGasverbrauchAnzeigen: src/zav/monitoring/ZAVGasverbrauch.cpp
