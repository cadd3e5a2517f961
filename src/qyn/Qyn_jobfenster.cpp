/*
 * Builds the job window summary page. Its group tiles show the current job values, with purple and
 * grey bars drawn over them as a wire path, next to Speichern and Editieren tiles. The
 * constructor's Bearbeiten argument decides whether the group tiles start enabled. Editieren,
 * allowed only at user level 2 or 3, hides itself and enables them. WerteAnzeigen writes the
 * values of QYNTeil into the labels. FrameResize places the bars and labels tile by tile, using a
 * fitting routine that lowers the font step by step, and may wrap text, until every visible label
 * fits and clears the bars.
 */
#include "qyn/Qyn_jobfenster.h"

#include <QLabel>
#include <QRegularExpression>

#include <array>
#include <functional>

#include "app/Hauptfenster.h"
#include "qyn/QYNTeil.h"

QPointer<TFrameQYNJobFenster> FrameQYNJobFenster;

namespace {

const QColor BalkenGrau(194, 203, 211); // 0xD3CBC2
const QColor BalkenLila(204, 0, 102);   // 0x6600CC

// Rows of caption and value: captions at x, values 'abstand' px right of the widest caption, or,
// stacked, each value under its caption. Returns the y below the last row.
int Zeilen(const QList<QPair<QLabel*, QLabel*>>& zeilen, int x, int y, int zeilenabstand, int abstand = 6,
           bool untereinander = false)
{
    // The first pass finds the widest caption so that all values share one left edge. With
    // captions 60 and 48 px wide, x = 20 and abstand 6, every value starts at 86.
    int breite = 0;
    for (const auto& z : zeilen)
        if (z.first)
            breite = qMax(breite, z.first->width());
    for (const auto& z : zeilen) {
        int hoehe = 0;
        if (z.first) {
            z.first->move(x, y);
            hoehe = z.first->height();
        }
        if (z.second) {
            // Stacked: the value goes under its caption, and the row height is both heights plus
            // the row gap.
            if (z.first && untereinander) {
                z.second->move(x, y + hoehe + zeilenabstand);
                hoehe += zeilenabstand + z.second->height();
            } else {
                z.second->move(z.first ? x + breite + abstand : x, y);
                hoehe = qMax(hoehe, z.second->height());
            }
        }
        // Rows step by their tallest part plus zeilenabstand. The returned y already includes the
        // gap after the last row.
        y += hoehe + zeilenabstand;
    }
    return y;
}

void Schriftgroesse(QLabel* l, int pixel)
{
    QFont f = l->font();
    // The font is set only on a real change, which avoids needless font changes across many size
    // steps. adjustSize still runs every time, so the label size always matches.
    if (f.pixelSize() != pixel) {
        f.setPixelSize(pixel);
        l->setFont(f);
        AkzentraumLassen(l);
    }
    l->adjustSize();
}

// Width a word-wrapped label needs so that none of its words is broken, measured as the label
// lays a line out (which can be a pixel wider than the advance).
int LaengstesWort(const QLabel* l)
{
    const QFontMetrics fm(l->font());
    int breite = 0;
    for (const QString& wort : l->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        breite = qMax(breite, fm.boundingRect(QRect(0, 0, 10000, 1000), 0, wort).width());
    const QMargins rand = l->contentsMargins();
    return breite + rand.left() + rand.right();
}

} // namespace

TFrameQYNJobFenster::TFrameQYNJobFenster(THauptfenster* owner, bool Bearbeiten)
    : TQYNSeite(owner, QStringLiteral("JobFenster"))
{
    setObjectName(QStringLiteral("FrameQYNJobFenster"));
    // TextKachel spans two columns by default; Rueckzug, Stickout, Motorstroeme, JobNummer and
    // Toleranzen pass 1 for single cells.
    PanelFoerderbetrieb = TextKachel(QStringLiteral("Foerderbetrieb"), QString(), 2, 31, 0, 0);
    PanelRueckzug = TextKachel(QStringLiteral("Rueckzug"), QString(), 3, 32, 2, 0, 1);
    PanelStickout = TextKachel(QStringLiteral("Stickout"), QString(), 4, 33, 3, 0, 1);
    PanelHeissdraht = TextKachel(QStringLiteral("Heissdraht"), QString(), 5, 34, 0, 1);
    // Motorstroeme and JobNummer have hover index 0 and no command, so they only display.
    PanelMotorstroeme = TextKachel(QStringLiteral("Motorstroeme"), QString(), 0, TKachel::KeinBefehl, 2, 1, 1);
    PanelJobNummer = TextKachel(QStringLiteral("JobNummer"), QString(), 0, TKachel::KeinBefehl, 3, 1, 1);
    PanelToleranzen = TextKachel(QStringLiteral("Toleranzen"), QString(), 7, 35, 0, 2, 1);
    PanelWarnungen = TextKachel(QStringLiteral("Warnungen"), QString(), 8, 36, 1, 2);
    PanelSpeichern = SymbolKachel(QStringLiteral("Speichern"), tr("Speichern"),
                                  QStringLiteral(":/icons/qyn/speichern.svg"), 10, 37, 3, 2);
    // Editieren lies in the same cell as Speichern (3,2). The raise below keeps it on top while it
    // is shown.
    PanelEditieren = SymbolKachel(QStringLiteral("Editieren"), tr("Editieren"),
                                  QStringLiteral(":/icons/qyn/editieren.svg"), 9, TKachel::KeinBefehl, 3, 2);
    // KeinBefehl means no command goes out; a click runs PanelEditierenMouseUp on the page itself.
    PanelEditieren->AktionSetzen([this] { PanelEditierenMouseUp(); });

    // Bars are children of their tile, so their geometry in FrameResize is relative to that tile.
    Panel1 = Balken(PanelFoerderbetrieb, QStringLiteral("Panel1"), BalkenLila);
    Panel2 = Balken(PanelFoerderbetrieb, QStringLiteral("Panel2"), BalkenLila);
    Panel3 = Balken(PanelFoerderbetrieb, QStringLiteral("Panel3"), BalkenGrau);
    Panel4 = Balken(PanelRueckzug, QStringLiteral("Panel4"), BalkenGrau);
    Panel6 = Balken(PanelRueckzug, QStringLiteral("Panel6"), BalkenLila);
    Panel7 = Balken(PanelRueckzug, QStringLiteral("Panel7"), BalkenLila);
    Panel8 = Balken(PanelRueckzug, QStringLiteral("Panel8"), BalkenLila);
    Panel5 = Balken(PanelStickout, QStringLiteral("Panel5"), BalkenGrau);
    Panel9 = Balken(PanelStickout, QStringLiteral("Panel9"), BalkenLila);
    Panel10 = Balken(PanelStickout, QStringLiteral("Panel10"), BalkenLila);
    Panel11 = Balken(PanelStickout, QStringLiteral("Panel11"), BalkenLila);
    Panel12 = Balken(PanelStickout, QStringLiteral("Panel12"), BalkenLila);

    auto L = [](TKachel* k, const char* name, const QString& text = QString()) {
        return TextLabel(k, QLatin1String(name), text);
    };
    LabelSollwertFoerderbetriebText = L(PanelFoerderbetrieb, "LabelSollwertFoerderbetriebText", tr("Sollwert: "));
    LabelSollwertFoerderbetriebWert = L(PanelFoerderbetrieb, "LabelSollwertFoerderbetriebWert");
    LabelIstwertFoerderbetriebText = L(PanelFoerderbetrieb, "LabelIstwertFoerderbetriebText", tr("Istwert:"));
    LabelIstwertFoerderbetriebWert = L(PanelFoerderbetrieb, "LabelIstwertFoerderbetriebWert");
    LabelDrahtgeschwindigkeitBus = L(PanelFoerderbetrieb, "LabelDrahtgeschwindigkeitBus",
                                     tr("Drahtgeschwindigkeit vom Bus"));
    LabelRueckzugGeschwindigkeit = L(PanelRueckzug, "LabelRueckzugGeschwindigkeit");
    LabelRueckzugLaenge = L(PanelRueckzug, "LabelRueckzugLaenge");
    LabelStickoutGeschwindigkeit = L(PanelStickout, "LabelStickoutGeschwindigkeit");
    LabelStickoutLaenge = L(PanelStickout, "LabelStickoutLaenge");
    LabelPauseText = L(PanelStickout, "LabelPauseText", tr("Pause:"));
    LabelPauseWert = L(PanelStickout, "LabelPauseWert");
    LabelHeissdraht = L(PanelHeissdraht, "LabelHeissdraht", tr("Heißdraht"));
    LabelHeissdrahtVomBus = L(PanelHeissdraht, "LabelHeissdrahtVomBus", tr("vom Bus"));
    LabelHeissdrahtSoll = L(PanelHeissdraht, "LabelHeissdrahtSoll", tr("Soll"));
    LabelHeissdrahtSollStrom = L(PanelHeissdraht, "LabelHeissdrahtSollStrom");
    LabelHeissdrahtIst = L(PanelHeissdraht, "LabelHeissdrahtIst", tr("Ist"));
    LabelHeissdrahtIstStrom = L(PanelHeissdraht, "LabelHeissdrahtIstStrom");
    LabelHeissdrahtIstSpannung = L(PanelHeissdraht, "LabelHeissdrahtIstSpannung");
    LabelMotorstroeme = L(PanelMotorstroeme, "LabelMotorstroeme", tr("Motorströme"));
    LabelMotor1Text = L(PanelMotorstroeme, "LabelMotor1Text", tr("M1:"));
    LabelMotor1Strom = L(PanelMotorstroeme, "LabelMotor1Strom", QStringLiteral("0 A"));
    LabelMotor2Text = L(PanelMotorstroeme, "LabelMotor2Text", tr("M2:"));
    LabelMotor2Strom = L(PanelMotorstroeme, "LabelMotor2Strom", QStringLiteral("0 A"));
    LabelJobNummerText = L(PanelJobNummer, "LabelJobNummerText", tr("Job Nr."));
    LabelJobNummer = L(PanelJobNummer, "LabelJobNummer");
    LabelToleranzen = L(PanelToleranzen, "LabelToleranzen", tr("Toleranzen"));
    LabelToleranz1Text = L(PanelToleranzen, "LabelToleranz1Text", tr("1:"));
    LabelToleranz1Wert = L(PanelToleranzen, "LabelToleranz1Wert");
    LabelToleranz2Text = L(PanelToleranzen, "LabelToleranz2Text", tr("2:"));
    LabelToleranz2Wert = L(PanelToleranzen, "LabelToleranz2Wert");
    LabelToleranzZeitText = L(PanelToleranzen, "LabelToleranzZeitText", tr("Zeit:"));
    LabelToleranzZeitWert = L(PanelToleranzen, "LabelToleranzZeitWert");
    LabelWarnungFront = L(PanelWarnungen, "LabelWarnungFront", tr("Frontdrive"));
    LabelWarnungRear = L(PanelWarnungen, "LabelWarnungRear", tr("Reardrive"));
    LabelVorwarnung = L(PanelWarnungen, "LabelVorwarnung", tr("Vorwarnung"));
    LabelVorwarnungFront = L(PanelWarnungen, "LabelVorwarnungFront");
    LabelVorwarnungRear = L(PanelWarnungen, "LabelVorwarnungRear");
    LabelStoerung = L(PanelWarnungen, "LabelStoerung", tr("Störung"));
    LabelStoerungFront = L(PanelWarnungen, "LabelStoerungFront");
    LabelStoerungRear = L(PanelWarnungen, "LabelStoerungRear");
    LabelMittelwert = L(PanelWarnungen, "LabelMittelwert", tr("Mittelwert"));
    LabelMittelwertWert = L(PanelWarnungen, "LabelMittelwertWert");
    // Runs after every label is created, so the border panels lie above them all.
    for (TKachel* k : Kacheln())
        RahmenNachVorn(k);

    // Fills the texts before any layout, so FrameResize measures the real label sizes.
    WerteAnzeigen();

    // The motor currents have no source; the tile is never a target.
    Gaten(PanelMotorstroeme, false);
    // Without QYNTeil the level is 0, and Editieren stays greyed.
    const int level = QYNTeil ? Hauptfenster->Benutzerlevel : 0;
    Gaten(PanelEditieren, level == 2 || level == 3);
    // In edit mode the Editieren tile is hidden and Speichern shows in its place.
    PanelEditieren->setVisible(!Bearbeiten);
    PanelEditieren->raise();
    // Group tiles are targets only in edit mode; outside it they are greyed.
    for (TKachel* k : Gruppenkacheln())
        Gaten(k, Bearbeiten);
    KachelnFertig();
}

QFrame* TFrameQYNJobFenster::Balken(TKachel* k, const QString& name, const QColor& farbe)
{
    auto* p = new QFrame(k);
    p->setObjectName(name);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, farbe);
    p->setPalette(pal);
    p->setAutoFillBackground(true);
    // Clicks on a bar reach the tile beneath it, as if the bar were not there.
    p->setAttribute(Qt::WA_TransparentForMouseEvents);
    return p;
}

QList<TKachel*> TFrameQYNJobFenster::Gruppenkacheln() const
{
    return {PanelFoerderbetrieb, PanelRueckzug, PanelStickout, PanelHeissdraht, PanelToleranzen, PanelWarnungen};
}

bool TFrameQYNJobFenster::Bearbeitungsmodus() const
{
    // All group tiles are gated together, so the state of one stands for all of them.
    return PanelFoerderbetrieb->Freigegeben();
}

void TFrameQYNJobFenster::PanelEditierenMouseUp()
{
    // Switches to edit mode on the page alone. Bearbeitungsmodus reads true from then on.
    PanelEditieren->hide();
    for (TKachel* k : Gruppenkacheln())
        Gaten(k, true);
}

void TFrameQYNJobFenster::WerteAnzeigen()
{
    // Needs QYNTeil to exist.
    const QYNJobparameter& j = *QYNTeil;
    const QString mmin = QStringLiteral(" m/min");
    const QString mm = QStringLiteral(" mm");
    const QString ms = QStringLiteral(" ms");
    const QString a = QStringLiteral(" A");
    const QString prozent = QStringLiteral(" %");
    LabelSollwertFoerderbetriebWert->setText(QYNZahlText(j.DrahtgeschwindigkeitSoll, QYNDezimalenGeschwindigkeit) + mmin);
    LabelIstwertFoerderbetriebWert->setText(QYNZahlText(j.DrahtgeschwindigkeitIst, QYNDezimalenGeschwindigkeit) + mmin);
    // These two labels show only while their bus flag is set. FrameResize skips hidden labels when
    // it checks the fit.
    LabelDrahtgeschwindigkeitBus->setVisible(j.DrahtgeschwindigkeitVomBus);
    LabelRueckzugGeschwindigkeit->setText(QYNZahlText(j.RueckzugGeschwindigkeit, QYNDezimalenGeschwindigkeit) + mmin);
    LabelRueckzugLaenge->setText(QYNZahlText(j.RueckzugLaenge, QYNDezimalenLaenge) + mm);
    LabelStickoutGeschwindigkeit->setText(QYNZahlText(j.StickoutGeschwindigkeit, QYNDezimalenGeschwindigkeit) + mmin);
    LabelStickoutLaenge->setText(QYNZahlText(j.StickoutLaenge, QYNDezimalenLaenge) + mm);
    // Integer fields are written with QString::number; the doubles go through QYNZahlText with
    // their decimals.
    LabelPauseWert->setText(QString::number(j.StickoutPause) + ms);
    LabelHeissdrahtVomBus->setVisible(j.HeissdrahtVomBus);
    LabelHeissdrahtSollStrom->setText(QYNZahlText(j.HeissdrahtStromSoll, QYNDezimalenStrom) + a);
    LabelHeissdrahtIstStrom->setText(QYNZahlText(j.HeissdrahtStromIst, QYNDezimalenStrom) + a);
    LabelHeissdrahtIstSpannung->setText(QYNZahlText(j.HeissdrahtSpannung, QYNDezimalenStrom) + QStringLiteral(" V"));
    LabelJobNummer->setText(QString::number(j.Jobnummer));
    LabelToleranz1Wert->setText(QYNZahlText(j.Toleranz1, QYNDezimalenToleranz) + prozent);
    LabelToleranz2Wert->setText(QYNZahlText(j.Toleranz2, QYNDezimalenToleranz) + prozent);
    LabelToleranzZeitWert->setText(QString::number(j.Ausblendezeit) + ms);
    LabelVorwarnungFront->setText(QYNZahlText(j.VorwarnungFrontdrive, QYNDezimalenStrom) + a);
    LabelVorwarnungRear->setText(QYNZahlText(j.VorwarnungReardrive, QYNDezimalenStrom) + a);
    LabelStoerungFront->setText(QYNZahlText(j.StoerungFrontdrive, QYNDezimalenStrom) + a);
    LabelStoerungRear->setText(QYNZahlText(j.StoerungReardrive, QYNDezimalenStrom) + a);
    LabelMittelwertWert->setText(QString::number(j.Mittelwertbildung));
    // Every label of the page is sized to its new text except the two named LabelSpeichern and
    // LabelEditieren.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName() != QLatin1String("LabelSpeichern") && l->objectName() != QLatin1String("LabelEditieren"))
            l->adjustSize();
}

void TFrameQYNJobFenster::FrameResize()
{
    TQYNSeite::FrameResize();
    // Page font height. Every tile starts from it before einpassen shrinks it.
    const int fh = Schrifthoehe();
    // The texts of a tile take the page's font height, made smaller only where a narrow tile
    // (the single columns on the panel) cannot hold them, and never below the tiles' smallest
    // font. A tile with a stacked arrangement (a value under its caption, a column head on two
    // lines) takes it before its font gets smaller, as the tile captions wrap before they shrink.
    auto einpassen = [fh](TKachel* k, const std::function<void(bool)>& anordnen, bool umbrechbar = false) {
        // Direct child labels of the tile only, without its caption. Labels created by the page
        // are the ones measured.
        QList<QLabel*> labels = k->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        labels.removeOne(k->LabelBeschriftung());
        // Bars are recognised by name, "Panel" and digits, among the tile's direct children.
        // Page-level fillers are not children of a tile and are not matched.
        const QList<QFrame*> balken =
            k->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^Panel\\d+$")), Qt::FindDirectChildrenOnly);
        // A tile with no labels of its own is left as it is.
        if (labels.isEmpty())
            return;
        for (QLabel* l : std::as_const(labels))
            LabelSchrift(l, fh);
        // The first label's size after LabelSchrift is the starting size for all of them.
        const int start = labels.first()->font().pixelSize();
        // If the page font is already below KachelSchriftMinimum, only that one size is tried.
        const int minimum = qMin(start, KachelSchriftMinimum);
        // One size less per step. With start 14 and a minimum of 10, the sizes 14 to 10 are tried,
        // and a wrappable tile tries two arrangements at each.
        for (int groesse = start; groesse >= minimum; --groesse) {
            for (QLabel* l : std::as_const(labels))
                Schriftgroesse(l, groesse);
            // Each size tries the plain arrangement first; the stacked or wrapped one only for
            // tiles passed with umbrechbar.
            for (const bool umbrechen : {false, true}) {
                if (umbrechen && !umbrechbar)
                    break;
                anordnen(umbrechen);
                bool passt = true;
                for (const QLabel* l : std::as_const(labels)) {
                    if (l->isHidden())
                        continue;
                    // A label fits if its right edge keeps 4 px and its bottom 2 px from the tile
                    // edge, and if it overlaps no bar.
                    if (l->geometry().right() > k->width() - 4 || l->geometry().bottom() > k->height() - 2)
                        passt = false;
                    for (const QFrame* b : balken)
                        if (l->geometry().intersects(b->geometry()))
                            passt = false;
                }
                // Stops at the first arrangement that fits. If none fits, the last one tried, at
                // the minimum size and wrapped where allowed, stays.
                if (passt)
                    return;
            }
        }
    };

    // Wire tiles: the path enters at the top left, the grey bar splits the tile at half height.
    const int innen = 20;
    einpassen(PanelFoerderbetrieb, [&](bool) {
        const int b = PanelFoerderbetrieb->width(), h = PanelFoerderbetrieb->height();
        // The purple path runs down from (8,8) to half height, and along the top from x 8 to the
        // right edge. The grey bar, 6 px high, is centred on h / 2; for h = 120 it covers y 57 to
        // 62.
        Panel1->setGeometry(8, 8, 6, h / 2 - 8);
        Panel2->setGeometry(8, 8, b - 8, 6);
        Panel3->setGeometry(0, h / 2 - 3, b, 6);
        // Labels start at x 20 and y 16, just clear of the purple bars, which end at 14.
        Zeilen({{LabelSollwertFoerderbetriebText, LabelSollwertFoerderbetriebWert},
                {LabelIstwertFoerderbetriebText, LabelIstwertFoerderbetriebWert}},
               innen, 16, 1);
        // The bus text starts right under the grey bar, in the lower half.
        LabelDrahtgeschwindigkeitBus->move(innen, h / 2 + 3);
    });
    einpassen(PanelRueckzug, [&](bool) {
        const int b = PanelRueckzug->width(), h = PanelRueckzug->height();
        // The purple path goes right from the left edge, down the tile, then along the bottom. The
        // length goes above the grey bar and the speed below it.
        Panel4->setGeometry(0, h / 2 - 3, b, 6);
        Panel6->setGeometry(0, 8, 8, 6);
        Panel7->setGeometry(8, 8, 6, h - 16);
        Panel8->setGeometry(8, h - 14, b - 8, 6);
        LabelRueckzugLaenge->move(innen, 16);
        LabelRueckzugGeschwindigkeit->move(innen, h / 2 + 3);
    });
    // A long pause value goes under its caption ("Przerwa:" with "1275 ms" is wider than the tile).
    einpassen(PanelStickout, [&](bool untereinander) {
        const int b = PanelStickout->width(), h = PanelStickout->height();
        // The purple path runs from the bottom left up the tile, across the top, and down the
        // right side to the grey bar.
        Panel5->setGeometry(0, h / 2 - 3, b, 6);
        Panel9->setGeometry(0, h - 14, 8, 6);
        Panel10->setGeometry(8, 8, 6, h - 16);
        Panel11->setGeometry(8, 8, b - 16, 6);
        Panel12->setGeometry(b - 14, 8, 6, h / 2 - 8);
        Zeilen({{nullptr, LabelStickoutGeschwindigkeit}, {nullptr, LabelStickoutLaenge}}, innen, 16, 1);
        // The pause row is the only one that may stack, when its caption and value together are
        // wider than the tile.
        Zeilen({{LabelPauseText, LabelPauseWert}}, innen, h / 2 + 3, 1, 6, untereinander);
    }, true);
    einpassen(PanelHeissdraht, [&](bool) {
        const int y = 8;
        LabelHeissdraht->move(9, y);
        // The "vom Bus" text sits 15 px right of the title, on the same line.
        LabelHeissdrahtVomBus->move(LabelHeissdraht->x() + LabelHeissdraht->width() + 15, y);
        const int y2 = y + LabelHeissdraht->height() + 5;
        // Soll and Ist values share one left edge. With captions 30 and 22 px wide it is 9 + 30 +
        // 15 = 54; the voltage goes under the Ist current.
        const int wertLinks = 9 + qMax(LabelHeissdrahtSoll->width(), LabelHeissdrahtIst->width()) + 15;
        LabelHeissdrahtSoll->move(9, y2);
        LabelHeissdrahtSollStrom->move(wertLinks, y2);
        const int y3 = y2 + LabelHeissdrahtSoll->height() + 5;
        LabelHeissdrahtIst->move(9, y3);
        LabelHeissdrahtIstStrom->move(wertLinks, y3);
        LabelHeissdrahtIstSpannung->move(wertLinks, y3 + LabelHeissdrahtIstStrom->height() + 5);
    });
    einpassen(PanelMotorstroeme, [&](bool) {
        LabelMotorstroeme->move(9, 8);
        // The rows start 6 px below the title.
        Zeilen({{LabelMotor1Text, LabelMotor1Strom}, {LabelMotor2Text, LabelMotor2Strom}}, 9,
               8 + LabelMotorstroeme->height() + 6, 6);
    });
    einpassen(PanelJobNummer, [&](bool) { Zeilen({{LabelJobNummerText, LabelJobNummer}}, 9, 8, 6); });
    einpassen(PanelToleranzen, [&](bool) {
        LabelToleranzen->move(9, 8);
        Zeilen({{LabelToleranz1Text, LabelToleranz1Wert},
                {LabelToleranz2Text, LabelToleranz2Wert},
                {LabelToleranzZeitText, LabelToleranzZeitWert}},
               9, 8 + LabelToleranzen->height() + 6, 6);
    });
    // The column heads go onto two lines where the three columns are wider than the tile (the
    // Polish "Napęd przedni" and "Napęd tylny").
    einpassen(PanelWarnungen, [&](bool kopfUmbrechen) {
        const int x = 9;
        // The value columns start 6 px right of the widest row caption. With captions 70, 55 and
        // 60 px wide, kopfLinks = 85.
        const int kopfLinks =
            x + qMax(LabelVorwarnung->width(), qMax(LabelStoerung->width(), LabelMittelwert->width())) + 6;
        // A head is as wide as its column's values, or, on two lines, as its longest word.
        auto kopfSetzen = [kopfUmbrechen](QLabel* kopf, int werte) {
            kopf->setWordWrap(kopfUmbrechen);
            if (!kopfUmbrechen) {
                kopf->adjustSize();
                return qMax(werte, kopf->width());
            }
            // When wrapped, the head is as wide as its values or as its longest word, whichever is
            // more, and as tall as that width needs.
            const int breite = qMax(werte, LaengstesWort(kopf));
            kopf->resize(breite, kopf->heightForWidth(breite));
            return breite;
        };
        const int frontBreite =
            kopfSetzen(LabelWarnungFront, qMax(qMax(LabelVorwarnungFront->width(), LabelStoerungFront->width()),
                                               LabelMittelwertWert->width()));
        kopfSetzen(LabelWarnungRear, qMax(LabelVorwarnungRear->width(), LabelStoerungRear->width()));
        // The rear column starts 15 px after the front column. A front width of 80 with kopfLinks
        // 85 gives 180.
        const int rearLinks = kopfLinks + frontBreite + 15;
        LabelWarnungFront->move(kopfLinks, 8);
        LabelWarnungRear->move(rearLinks, 8);
        // The rows start under the taller of the two heads, so a head on two lines pushes every
        // row down.
        int y = 8 + qMax(LabelWarnungFront->height(), LabelWarnungRear->height()) + 6;
        for (const auto& zeile : {std::array<QLabel*, 3>{LabelVorwarnung, LabelVorwarnungFront, LabelVorwarnungRear},
                                  std::array<QLabel*, 3>{LabelStoerung, LabelStoerungFront, LabelStoerungRear},
                                  std::array<QLabel*, 3>{LabelMittelwert, LabelMittelwertWert, nullptr}}) {
            zeile[0]->move(x, y);
            zeile[1]->move(kopfLinks, y);
            if (zeile[2])
                zeile[2]->move(rearLinks, y);
            // Rows step by the caption height; the Mittelwert row has no rear value.
            y += zeile[0]->height() + 6;
        }
    }, true);
}
