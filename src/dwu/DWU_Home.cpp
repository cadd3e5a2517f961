/*
 * Builds the home page: four white display frames (step, lamp, counters, configuration) and six
 * command tiles on a grid of four columns and three rows. The reply decoder pushes values into the
 * display methods. Each value is shown only once DWUWertBekannt says this link reported it; until
 * then it stays blank or grey. The Start and DAV tiles are always recomputed from stored values
 * through StartErlaubt and DrahtschneidenGaten, whichever reply arrives. The lamp is one SVG
 * widget reloaded per colour, with a 500 ms timer for the red-green blink. FrameResize places the
 * labels from the cell size, and WerteEinpassen shrinks their fonts to fit.
 */
#include "dwu/DWU_Home.h"

#include <QLabel>
#include <QSvgRenderer>
#include <QSvgWidget>

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "dwu/DWUTeil.h"

QPointer<TFrameDWUHome> FrameDWUHome;

const QString TFrameDWUHome::RSSVGDocumentGrau = QStringLiteral(":/icons/dwu/led_grau.svg");
const QString TFrameDWUHome::RSSVGDocumentRot = QStringLiteral(":/icons/dwu/led_rot.svg");
const QString TFrameDWUHome::RSSVGDocumentGelb = QStringLiteral(":/icons/dwu/led_gelb.svg");
const QString TFrameDWUHome::RSSVGDocumentGruen = QStringLiteral(":/icons/dwu/led_gruen.svg");

namespace {

void Textfarbe(QLabel* l, const QColor& farbe)
{
    QPalette pal = l->palette();
    // Every colour group: a disabled tile would otherwise draw its texts in the style's grey.
    pal.setColor(QPalette::WindowText, farbe);
    l->setPalette(pal);
}

// Black for an enabled display, the disabled tile colour otherwise.
QColor Schwarz(bool an)
{
    return an ? QColor(Qt::black) : TKachel::FarbeGesperrt;
}

QLabel* TileLabel(const QString& name, const QString& text, QWidget* parent, Qt::Alignment ausrichtung)
{
    // Labels ignore the mouse, so clicks and hover go to the frame beneath. Every label starts in
    // Arial and black.
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setAlignment(ausrichtung);
    l->setFont(ArialSchrift());
    Textfarbe(l, Qt::black);
    return l;
}

// A value in the cell height of its tile, smaller where a translation is wider than the tile.
void WertEinpassen(QLabel* l, int zellhoehe)
{
    // The height comes first. The width fit is applied only once the label has been laid out;
    // before that its width is 0 and only the height is set.
    SchriftZellhoeheSetzen(l, zellhoehe);
    if (l->width() > 0)
        l->setFont(EingepassteSchrift(l->font(), l->text(), l->width(), KachelSchriftMinimum));
}

QFont DigitSchrift()
{
    // Falls back to Arial, then Liberation Sans, where no font named Digit is installed.
    QFont f;
    f.setFamilies({QStringLiteral("Digit"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    return f;
}

// Text-store label of a step; null where the text stays as it was.
const char* SchrittLabel(quint8 schritt)
{
    switch (schritt) {
    case 0: return "LabelGrundstellung";
    case 1: case 2: return "LabelSpannerSchiessen";
    case 3: case 4: return "LabelFraeserEinschalten";
    case 5: case 6: case 11: case 12: return "LabelHubRauf";
    case 7: case 13: return "LabelFraesen";
    case 8: case 9: case 14: case 15: return "LabelHubRunter";
    case 10: return "LabelPause";
    case 16: case 17: return "LabelFraeserAusschalten";
    case 18: case 19: return "LabelSpannerOeffnen";
    case 20: return "LabelPauseZyklusende";
    case 21: case 56: return "LabelWartenKeinStart";
    case 50: return "LabelDAVStartverzoegerung";
    case 51: case 52: return "LabelDAVSchliessen";
    case 53: return "LabelDAVGeschlossen";
    case 54: case 55: return "LabelDAVOeffnen";
    case 98: return "LabelWartung";
    default: return nullptr;
    }
}

} // namespace

TFrameDWUHome::TFrameDWUHome(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("DWUHome"))
{
    setObjectName(QStringLiteral("FrameDWUHome"));

    // White, self-filled frames for the tiles that only display values.
    auto anzeige = [this](const QString& name) {
        auto* p = new QFrame(this);
        p->setObjectName(name);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, Qt::white);
        p->setPalette(pal);
        p->setAutoFillBackground(true);
        // Moves over a display tile clear every highlight, as over the background.
        HoverFlaecheAnmelden(p, 0);
        return p;
    };

    PanelStatemachine = anzeige(QStringLiteral("PanelStatemachine"));
    LabelStatemachine = TileLabel(QStringLiteral("LabelStatemachine"), tr("Statemachine"), PanelStatemachine,
                                  Qt::AlignCenter);
    GaugeStatemachine = new TGauge(PanelStatemachine);
    GaugeStatemachine->setObjectName(QStringLiteral("GaugeStatemachine"));
    GaugeStatemachine->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A placeholder range; each step report replaces it with the station's maximum.
    GaugeStatemachine->MaximumSetzen(30);
    LabelStatemachineWert = TileLabel(QStringLiteral("LabelStatemachineWert"), QString(), PanelStatemachine,
                                      Qt::AlignCenter);
    LabelStatemachineWert->setFont(DigitSchrift());

    PanelStatus = anzeige(QStringLiteral("PanelStatus"));
    LabelStatus = TileLabel(QStringLiteral("LabelStatus"), tr("Status"), PanelStatus, Qt::AlignCenter);
    RSSVGImageLED = new QSvgWidget(PanelStatus);
    RSSVGImageLED->setObjectName(QStringLiteral("RSSVGImageLED"));
    RSSVGImageLED->setAttribute(Qt::WA_TransparentForMouseEvents);

    PanelZaehler = anzeige(QStringLiteral("PanelZaehler"));
    LabelGut = TileLabel(QStringLiteral("LabelGut"), tr("Zyklen i.O."), PanelZaehler, Qt::AlignLeft | Qt::AlignVCenter);
    LabelGutWert = TileLabel(QStringLiteral("LabelGutWert"), QStringLiteral("0"), PanelZaehler,
                             Qt::AlignRight | Qt::AlignVCenter);
    LabelSchlecht = TileLabel(QStringLiteral("LabelSchlecht"), tr("Zyklen n.i.O."), PanelZaehler,
                              Qt::AlignLeft | Qt::AlignVCenter);
    LabelSchlechtWert = TileLabel(QStringLiteral("LabelSchlechtWert"), QStringLiteral("0"), PanelZaehler,
                                  Qt::AlignRight | Qt::AlignVCenter);

    PanelStart = KachelHinzufuegen(QStringLiteral("Start"), tr("Start"), QStringLiteral(":/icons/dwu/start.svg"), 4, 222);
    PanelTiming = KachelHinzufuegen(QStringLiteral("Timing"), tr("Timing"), QStringLiteral(":/icons/dwu/timing.svg"), 5,
                                    223);

    PanelKonfiguration = anzeige(QStringLiteral("PanelKonfiguration"));
    LabelKonfiguration = TileLabel(QStringLiteral("LabelKonfiguration"), tr("Konfiguration"), PanelKonfiguration,
                                   Qt::AlignCenter);
    LabelKonfiguration1 = TileLabel(QStringLiteral("LabelKonfiguration1"), QString(), PanelKonfiguration,
                                    Qt::AlignCenter);
    LabelKonfiguration1->setFont(DigitSchrift());
    LabelKonfiguration2 = TileLabel(QStringLiteral("LabelKonfiguration2"), QString(), PanelKonfiguration,
                                    Qt::AlignCenter);
    LabelKonfiguration2->setFont(DigitSchrift());

    PanelDAV = KachelHinzufuegen(QStringLiteral("DAV"), tr("Draht schneiden"), QStringLiteral(":/icons/dwu/dav.svg"), 7,
                                 224);
    PanelEinstellungen = KachelHinzufuegen(QStringLiteral("Einstellungen"), tr("Einstellungen"),
                                           QStringLiteral(":/icons/einstellungen.svg"), 9, 226);
    PanelBenutzerLogin = KachelHinzufuegen(QStringLiteral("BenutzerLogin"), tr("Benutzerlogin"),
                                           QStringLiteral(":/icons/benutzerlogin.svg"), 8, 225);
    PanelVerbindenUSB = KachelHinzufuegen(QStringLiteral("VerbindenUSB"), tr("USB"), QStringLiteral(":/icons/usb.svg"),
                                          10, 227);
    LabelVerbindenUSB = PanelVerbindenUSB->LabelBeschriftung();

    // Column, row, span: the step tile covers columns 0-1 of row 0 and the USB tile columns 2-3 of
    // row 2.
    RasterZelleSetzen(PanelStatemachine, 0, 0, 2);
    RasterZelleSetzen(PanelStatus, 2, 0);
    RasterZelleSetzen(PanelZaehler, 3, 0);
    RasterZelleSetzen(PanelStart, 0, 1);
    RasterZelleSetzen(PanelTiming, 1, 1);
    RasterZelleSetzen(PanelKonfiguration, 2, 1);
    RasterZelleSetzen(PanelDAV, 3, 1);
    RasterZelleSetzen(PanelEinstellungen, 0, 2);
    RasterZelleSetzen(PanelBenutzerLogin, 1, 2);
    RasterZelleSetzen(PanelVerbindenUSB, 2, 2, 2);

    // Each timeout flips red and green, so one colour lasts 500 ms.
    TimerLED.setInterval(500);
    TimerLED.setTimerType(Qt::PreciseTimer);
    connect(&TimerLED, &QTimer::timeout, this, [this] { TimerLEDTimer(); });
    TimerLED.stop();
    // The lamp is set grey before the first update. If DWUTeil is null, DWUHomeAktualisieren
    // returns at once and the tiles stay as created.
    LampeZeigen(Lampe::Grau);
    DWUHomeAktualisieren();
    KachelnFertig();
}

void TFrameDWUHome::DWUHomeAktualisieren()
{
    if (!DWUTeil)
        return;
    // Levels 1..3 enable the settings and level 0 disables them. Any other level leaves the
    // settings tile and the step frame as they were.
    const int level = Hauptfenster->Benutzerlevel;
    const bool verbunden = DWUTeil->DWUVerbindung != 0;

    if (level >= 1 && level <= 3) {
        PanelEinstellungen->Freigeben(true);
        if (verbunden)
            PanelStatemachine->setEnabled(true);
    } else if (level == 0) {
        PanelEinstellungen->Freigeben(false);
        PanelStatemachine->setEnabled(false);
    }

    // Disconnected: only USB and login stay usable. All texts are greyed, the lamp is hidden, the
    // step text and configuration lines are emptied, and the counters are hidden.
    if (!verbunden) {
        PanelVerbindenUSB->Freigeben(true);
        PanelStart->Freigeben(false);
        PanelTiming->Freigeben(false);
        PanelDAV->Freigeben(false);
        PanelKonfiguration->setEnabled(false);
        for (QLabel* l : {LabelKonfiguration, LabelKonfiguration1, LabelKonfiguration2})
            Textfarbe(l, TKachel::FarbeGesperrt);
        PanelStatus->setEnabled(false);
        RSSVGImageLED->hide();
        Textfarbe(LabelStatus, TKachel::FarbeGesperrt);
        PanelStatemachine->setEnabled(false);
        Textfarbe(LabelStatemachine, TKachel::FarbeGesperrt);
        Textfarbe(LabelStatemachineWert, TKachel::FarbeGesperrt);
        LabelStatemachineWert->clear();
        // The last step's fill would read as a station still running.
        GaugeStatemachine->ProgressSetzen(0);
        LabelKonfiguration1->clear();
        LabelKonfiguration2->clear();
        for (QLabel* l : {LabelGut, LabelGutWert, LabelSchlecht, LabelSchlechtWert})
            l->hide();
    } else {
        PanelVerbindenUSB->Freigeben(true);
        // Connected: Start follows StartErlaubt, DAV its own rule, and the configuration is
        // disabled only at level 0.
        PanelStart->Freigeben(StartErlaubt());
        PanelTiming->Freigeben(true);
        DrahtschneidenGaten();
        PanelKonfiguration->setEnabled(level != 0);
        for (QLabel* l : {LabelKonfiguration, LabelKonfiguration1, LabelKonfiguration2})
            Textfarbe(l, Qt::black);
        PanelStatus->setEnabled(true);
        // With no status reported on this link yet, the lamp turns grey instead of keeping the
        // previous link's colour.
        if (!DWUWertBekannt(DWUWert::Status))
            DWULedSetzen(0);
        RSSVGImageLED->show();
        Textfarbe(LabelStatus, Qt::black);
        Textfarbe(LabelStatemachine, Qt::black);
        Textfarbe(LabelStatemachineWert, Qt::black);
        // Counters this link has not reported stay blank: a zero would read as a count.
        if (DWUWertBekannt(DWUWert::Zaehler)) {
            LabelGutWert->setText(QString::number(DWUTeil->DWUZyklenGut));
            LabelSchlechtWert->setText(QString::number(DWUTeil->DWUZyklenSchlecht));
        } else {
            LabelGutWert->clear();
            LabelSchlechtWert->clear();
        }
        // Counter texts may have changed, so the fonts are fitted again.
        WerteEinpassen();
        for (QLabel* l : {LabelGut, LabelGutWert, LabelSchlecht, LabelSchlechtWert})
            l->show();
    }
    PanelBenutzerLogin->Freigeben(true);
}

void TFrameDWUHome::LampeZeigen(Lampe lampe)
{
    // m_lampe is what TimerLEDTimer flips from and what LampeAngezeigt returns.
    m_lampe = lampe;
    switch (lampe) {
    case Lampe::Grau: RSSVGImageLED->load(RSSVGDocumentGrau); break;
    case Lampe::Rot: RSSVGImageLED->load(RSSVGDocumentRot); break;
    case Lampe::Gelb: RSSVGImageLED->load(RSSVGDocumentGelb); break;
    case Lampe::Gruen: RSSVGImageLED->load(RSSVGDocumentGruen); break;
    }
    // The mode is set after each load, so every colour's icon keeps its proportions inside the
    // widget.
    RSSVGImageLED->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
}

void TFrameDWUHome::DWULedSetzen(int modus)
{
    // Modes 0..3 stop any blink before showing the steady colour.
    switch (modus) {
    case 0: TimerLED.stop(); LampeZeigen(Lampe::Grau); break;
    case 1: TimerLED.stop(); LampeZeigen(Lampe::Rot); break;
    case 2: TimerLED.stop(); LampeZeigen(Lampe::Gelb); break;
    case 3: TimerLED.stop(); LampeZeigen(Lampe::Gruen); break;
    case 4:
        // A running blink keeps its phase: the status arrives every 300 ms.
        if (!TimerLED.isActive()) {
            LampeZeigen(Lampe::Gruen);
            TimerLED.start();
        }
        break;
    // Values above 4 change neither the lamp nor the timer.
    default:
        break;
    }
}

void TFrameDWUHome::TimerLEDTimer()
{
    // Red turns green and any other colour turns red. A blink started at green shows red after 500
    // ms and green again after 1000 ms.
    LampeZeigen(m_lampe == Lampe::Rot ? Lampe::Gruen : Lampe::Rot);
}

void TFrameDWUHome::DWUSchrittAnzeigen(quint8 schritt, quint8 maximum, quint8 versatz, quint8 zyklen, quint8 status)
{
    // The three values come together; each is shown once this link has reported it (a cycle count
    // or a status may come before the first step).
    const bool schrittBekannt = DWUWertBekannt(DWUWert::Schritt);
    // Step text and first configuration line before this reply, compared below to decide on
    // refitting.
    const QString texteVorher = LabelStatemachineWert->text() + QLatin1Char('\n') + LabelKonfiguration1->text();
    if (schrittBekannt) {
        GaugeStatemachine->MaximumSetzen(maximum);
        // Ints keep the difference signed. For example, step 13, offset 10, maximum 2 gives
        // position 3, which is clipped to 2; step 5 with offset 10 gives -5.
        const int position = int(schritt) - int(versatz);
        GaugeStatemachine->ProgressSetzen(position > maximum ? int(maximum) : position);
        if (const char* label = SchrittLabel(schritt))
            LabelStatemachineWert->setText(Texte(label));
    }

    if (DWUWertBekannt(DWUWert::Status)) {
        // Status 0 steady green, 1 blinking red and green, 2 yellow, 3 red, anything else grey.
        switch (status) {
        case 0: DWULedSetzen(3); break;
        case 1: DWULedSetzen(4); break;
        case 2: DWULedSetzen(2); break;
        case 3: DWULedSetzen(1); break;
        default: DWULedSetzen(0); break;
        }
    }

    if (DWUWertBekannt(DWUWert::Reinigungszyklen)) {
        // Only 1 or 2 cycles set a text; any other count leaves the line as it was.
        if (zyklen == 1)
            LabelKonfiguration1->setText(Texte("Label1Reinigen"));
        else if (zyklen == 2)
            LabelKonfiguration1->setText(Texte("Label2Reinigen"));
    }
    // Fitted when a text changes, not on every poll reply.
    if (LabelStatemachineWert->text() + QLatin1Char('\n') + LabelKonfiguration1->text() != texteVorher)
        WerteEinpassen();

    // Maintenance counts only when step 98 was reported on this link. It disables Start and Timing
    // and greys the configuration; any other step restores them. The DAV tile is not touched here.
    const bool wartung = schrittBekannt && schritt == 98;
    if (wartung) {
        PanelStart->Freigeben(false);
        PanelTiming->Freigeben(false);
    } else {
        PanelStart->Freigeben(StartErlaubt());
        PanelTiming->Freigeben(true);
    }
    PanelKonfiguration->setEnabled(!wartung);
    for (QLabel* l : {LabelKonfiguration, LabelKonfiguration1, LabelKonfiguration2})
        Textfarbe(l, Schwarz(!wartung));
}

void TFrameDWUHome::DWUStartFreigeben(bool frei)
{
    // Stored first, since StartErlaubt and the DAV rule both read StartFrei.
    StartFrei = frei;
    PanelStart->Freigeben(StartErlaubt());
    DrahtschneidenGaten();
}

void TFrameDWUHome::DWUDrahtschneidenVerfuegbar(bool davStart)
{
    // The decoder has stored the option before it calls; the one rule reads it from there.
    Q_UNUSED(davStart);
    DrahtschneidenGaten();
}

void TFrameDWUHome::DrahtschneidenGaten()
{
    // One rule from the stored values, whichever reply came last: the STAMA and the RINI 6 replies
    // of one poll pass would otherwise each set the tile their own way and make it flicker.
    const bool verbunden = DWUTeil && DWUTeil->DWUVerbindung != 0;
    // The && order keeps DWUTeil from being read when it is null, since verbunden is false then.
    // Example: linked, StartFrei true, step reported, option 6 reported and on gives enabled; any
    // one false gives disabled.
    PanelDAV->Freigeben(verbunden && StartErlaubt() && DWUWertBekannt(DWUOptionWert(6)) && DWUTeil->DWUOption(6));
}

bool TFrameDWUHome::StartErlaubt() const
{
    // A permission from an earlier link says nothing about this one; an action on its way is
    // waited for, whatever the steps in between show.
    return StartFrei && DWUWertBekannt(DWUWert::Schritt) && !(DWUTeil && DWUTeil->DWUAktion.aktiv());
}

void TFrameDWUHome::DWUZaehlerAnzeigen(quint32 gut, quint32 schlecht)
{
    // An unchanged pair returns before touching the labels, so a steady count causes no refit on
    // each poll.
    const QString gutText = QString::number(gut);
    const QString schlechtText = QString::number(schlecht);
    if (gutText == LabelGutWert->text() && schlechtText == LabelSchlechtWert->text())
        return;
    LabelGutWert->setText(gutText);
    LabelSchlechtWert->setText(schlechtText);
    WerteEinpassen();
}

void TFrameDWUHome::FrameResize()
{
    TSeitenFrame::FrameResize();
    const TKachelRaster r = Raster(width(), height());
    const int w = r.Breite;
    const int h = r.Hoehe;
    // A tile spanning two columns: two cell widths plus the 6 px gap between them.
    const int breit = 2 * w + 6;
    const int f1 = r.Schrifthoehe(5.5, 11.0);
    const int f2 = r.Schrifthoehe(6.25, 13.5);

    LabelStatemachine->setGeometry(TKachel::BeschriftungsRechteck(breit, h));
    // The gauge is inset 9 px on each side and is a fifth of the cell high. The step text sits
    // below it, a third of its font height lower.
    GaugeStatemachine->setGeometry(9, 9, qMax(0, breit - 18), h / 5);
    LabelStatemachineWert->setGeometry(9, 9 + h / 5 + f1 / 3, qMax(0, breit - 18), f1);

    LabelStatus->setGeometry(TKachel::BeschriftungsRechteck(w, h));
    RSSVGImageLED->setGeometry(TKachel::SymbolRechteck(w, h));

    int oben = 9;
    // Stacked at f2 per label, with 10 px more after the good count to separate the pairs. For f2
    // = 20 the tops are 9, 29, 59 and 79.
    for (QLabel* l : {LabelGut, LabelGutWert, LabelSchlecht, LabelSchlechtWert}) {
        l->setGeometry(9, oben, qMax(0, w - 18), f2);
        oben += f2 + (l == LabelGutWert ? 10 : 0);
    }

    LabelKonfiguration->setGeometry(TKachel::BeschriftungsRechteck(w, h));
    LabelKonfiguration1->setGeometry(9, 9, qMax(0, w - 18), f2);
    // The second configuration line sits one label height plus 6 px below the first.
    LabelKonfiguration2->setGeometry(9, 9 + f2 + 6, qMax(0, w - 18), f2);
    WerteEinpassen();
}

void TFrameDWUHome::WerteEinpassen()
{
    // Same font heights as FrameResize: the step text in one size, counters and configuration
    // lines in the other.
    const TKachelRaster r = Raster(width(), height());
    WertEinpassen(LabelStatemachineWert, r.Schrifthoehe(5.5, 11.0));
    for (QLabel* l : {LabelGut, LabelGutWert, LabelSchlecht, LabelSchlechtWert, LabelKonfiguration1, LabelKonfiguration2})
        WertEinpassen(l, r.Schrifthoehe(6.25, 13.5));
}
