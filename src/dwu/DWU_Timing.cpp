/*
 * Builds the timing page: lockable tiles for milling time, pause time and DAV start delay, each
 * with a centred value label, a hidden tile with no command, and two placeholders, all two columns
 * wide. DWUZeitenAnzeigen fills the values, leaving any time this link has not reported blank. The
 * start-delay tile starts hidden and locked, and DWUStartverzoegerungVerfuegbar shows or hides it.
 * The user level and DWUTeil decide whether the tiles can be tapped, and Markieren lights only
 * tiles that can.
 */
#include "dwu/DWU_Timing.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "dwu/DWUTeil.h"

QPointer<TFrameDWUTiming> FrameDWUTiming;

namespace {

QLabel* WertLabel(const QString& name, QWidget* parent)
{
    // The same font fallback as the home page's values; black, centred and transparent to the
    // mouse.
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setAlignment(Qt::AlignCenter);
    QFont f;
    f.setFamilies({QStringLiteral("Digit"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

// Rewrites the label only when its number changed: the values arrive every 300 ms.
void ZeitAnzeigen(QLabel* l, int wert)
{
    // The trailing space keeps 25 from matching a label showing 250. A label showing 250 followed
    // by the unit is left alone for 250 and rewritten for 2500.
    if (l->text().startsWith(QString::number(wert) + QLatin1Char(' ')))
        return;
    l->setText(QString::number(wert) + QLatin1Char(' ') + Texte("LabelMillisekunde"));
}

} // namespace

TFrameDWUTiming::TFrameDWUTiming(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("DWUTiming"))
{
    setObjectName(QStringLiteral("FrameDWUTiming"));

    // A symbol tile that can be locked, captioned and registered with its hover index and command
    // code.
    auto kachel = [this](const QString& name, const QString& text, int index, int code) {
        auto* k = new TSperrKachel(name, TKachel::Art::Symbol, this);
        k->BeschriftungSetzen(text);
        KachelRegistrieren(k, index, code);
        return k;
    };
    PanelFraeszeit = kachel(QStringLiteral("Fraeszeit"), tr("Fräszeit"), 3, 228);
    PanelPausenzeit = kachel(QStringLiteral("Pausenzeit"), tr("Pausenzeit"), 2, 229);
    PanelDAVStartdelay = kachel(QStringLiteral("DAVStartdelay"), tr("DAV Startdelay"), 4, 230);
    // The lift time-out is neither shown nor editable: an empty tile without events, drawn as a
    // filler so that nobody takes it for a tile to tap.
    KachelHubtimeout = kachel(QStringLiteral("Hubtimeout"), QString(), 0, TKachel::KeinBefehl);
    KachelHubtimeout->setObjectName(QStringLiteral("KachelHubtimeout"));
    KachelHubtimeout->Freigeben(false);
    KachelHubtimeout->Verbergen(true);
    LabelFraeszeitWert = WertLabel(QStringLiteral("LabelFraeszeitWert"), PanelFraeszeit);
    LabelPausenzeitWert = WertLabel(QStringLiteral("LabelPausenzeitWert"), PanelPausenzeit);
    LabelDAVStartdelayWert = WertLabel(QStringLiteral("LabelDAVStartdelayWert"), PanelDAVStartdelay);

    Panel11 = PlatzhalterHinzufuegen(QStringLiteral("Panel11"));
    Panel16 = PlatzhalterHinzufuegen(QStringLiteral("Panel16"));

    // Column, row, span: two tiles per row, each covering two columns.
    RasterZelleSetzen(PanelFraeszeit, 0, 0, 2);
    RasterZelleSetzen(PanelPausenzeit, 2, 0, 2);
    RasterZelleSetzen(PanelDAVStartdelay, 0, 1, 2);
    RasterZelleSetzen(KachelHubtimeout, 2, 1, 2);
    RasterZelleSetzen(Panel11, 0, 2, 2);
    RasterZelleSetzen(Panel16, 2, 2, 2);

    // Hidden and locked until the station reports option 6 through DWUStartverzoegerungVerfuegbar.
    PanelDAVStartdelay->PanelSperren(true);
    PanelDAVStartdelay->Verbergen(true);
    LabelDAVStartdelayWert->hide();

    // What this link reported already; the rest stays blank until its reply.
    if (DWUTeil)
        DWUZeitenAnzeigen(DWUTeil->DWUFraeszeit, DWUTeil->DWUPausenzeit, DWUTeil->DWUStartverzoegerung,
                          DWUTeil->DWUHubtimeout);

    // Without DWUTeil the page counts as level 0. Levels outside 0..3 keep the locks as they
    // stand.
    const int level = DWUTeil ? Hauptfenster->Benutzerlevel : 0;
    if (level >= 1 && level <= 3) {
        PanelFraeszeit->PanelSperren(false);
        PanelPausenzeit->PanelSperren(false);
        PanelDAVStartdelay->PanelSperren(false);
    } else if (level == 0) {
        // Values stay readable in black; only the taps are gone.
        PanelFraeszeit->PanelSperren(true);
        PanelPausenzeit->PanelSperren(true);
        PanelDAVStartdelay->PanelSperren(true);
    }
    KachelnFertig();
}

void TFrameDWUTiming::DWUZeitenAnzeigen(int fraeszeit, int pausenzeit, int startverzoegerung, int hubtimeout)
{
    Q_UNUSED(hubtimeout);
    // Each label is paired with its value and the DWUWert that says whether this link reported it;
    // the lift time-out is ignored.
    const struct
    {
        QLabel* label;
        int wert;
        DWUWert gemeldet;
    } zeiten[] = {
        {LabelFraeszeitWert, fraeszeit, DWUWert::Fraeszeit},
        {LabelPausenzeitWert, pausenzeit, DWUWert::Pausenzeit},
        {LabelDAVStartdelayWert, startverzoegerung, DWUWert::Startverzoegerung},
    };
    // A time the station has not reported on this link is no reading: blank.
    for (const auto& z : zeiten) {
        if (DWUWertBekannt(z.gemeldet))
            ZeitAnzeigen(z.label, z.wert);
        else
            z.label->clear();
    }
}

void TFrameDWUTiming::DWUStartverzoegerungVerfuegbar(bool davStart)
{
    StartverzoegerungAktiv = davStart;
    if (davStart) {
        // Unlocked at any level above 0 while DWUTeil exists. Hiding it also relocks it and hides
        // its value.
        const bool bedienbar = DWUTeil && Hauptfenster->Benutzerlevel > 0;
        PanelDAVStartdelay->PanelSperren(!bedienbar);
        PanelDAVStartdelay->Verbergen(false);
        LabelDAVStartdelayWert->show();
    } else {
        PanelDAVStartdelay->PanelSperren(true);
        PanelDAVStartdelay->Verbergen(true);
        LabelDAVStartdelayWert->hide();
    }
}

void TFrameDWUTiming::Markieren(int index)
{
    // Any index other than 1 clears this page's hover in the main window while DWUTeil exists.
    if (index != 1 && DWUTeil)
        Hauptfenster->HoverAufheben(HoverName());
    for (TSperrKachel* k : {PanelFraeszeit, PanelPausenzeit, PanelDAVStartdelay})
        k->Beleuchten(index >= 2 && k->HoverIndex() == index && k->Bedienbar());
}

void TFrameDWUTiming::FrameResize()
{
    TSeitenFrame::FrameResize();
    const TKachelRaster r = Raster(width(), height());
    const int breit = 2 * r.Breite + 6;
    const int h = r.Hoehe;
    // The font is the smaller of a 3.5th of the cell height and a seventh of the tile width. For h
    // = 140 and width 406 that is min(40, 58) = 40, and the label top is 140/4 - 20 = 15.
    const int f = std::min(int(std::trunc(h / 3.5)), breit / 7);
    for (QLabel* l : {LabelFraeszeitWert, LabelPausenzeitWert, LabelDAVStartdelayWert}) {
        l->setGeometry(9, h / 4 - f / 2, qMax(0, breit - 18), f);
        SchriftZellhoeheSetzen(l, f);
    }
}
