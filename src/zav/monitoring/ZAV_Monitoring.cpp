#include "zav/monitoring/ZAV_Monitoring.h"

#include <QApplication>
#include <QChart>
#include <QDateTimeAxis>
#include <QFontMetrics>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRubberBand>
#include <QStyle>
#include <QTextLayout>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/Dateiname.h"
#include "app/Hauptfenster.h"
#include "app/Kachel.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/monitoring/ZAVLogLeser.h"
#include "app/Zahlformat.h"

QPointer<TFrameZAVMonitoring> FrameZAVMonitoring;

namespace {

const QColor FarbeStrom(255, 0, 0);
const QColor FarbeDurchfluss(0, 128, 0);
const QColor FarbeDruck(0, 0, 255);

QDateTime AusTageszahl(double zeit)
{
    const qint64 ms = ZAVMonitoringLog::TageszahlMs(zeit);
    const qint64 tage = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    return QDateTime(QDate(1899, 12, 30).addDays(tage), QTime::fromMSecsSinceStartOfDay(int(ms - tage * 86400000)));
}

QLineSeries* Serie(const QColor& farbe, bool gestrichelt, const QString& name)
{
    auto* s = new QLineSeries;
    s->setName(name);
    QPen stift(farbe);
    stift.setWidth(gestrichelt ? 1 : TFrameZAVMonitoring::LinienBreite);
    stift.setCosmetic(true);
    stift.setCapStyle(Qt::FlatCap);
    if (gestrichelt)
        stift.setStyle(Qt::DashLine);
    s->setPen(stift);
    return s;
}

// The chart draws each segment of a solid line on its own: square caps would poke a pixel past
// every turn of a dense trace, a dotted line beside it. Flat caps stay inside and go straight to the
// rasteriser, which suits the live traces repainted many times a second. Round caps also close the
// notches a flat end leaves where a trace turns: a stored log, drawn once per load or zoom, has them,
// though each is stroked with curves first.
void LinienEnden(std::initializer_list<QLineSeries*> serien, Qt::PenCapStyle enden)
{
    for (QLineSeries* s : serien) {
        QPen stift = s->pen();
        if (stift.capStyle() == enden)
            continue;
        stift.setCapStyle(enden);
        s->setPen(stift);
    }
}

constexpr int TitelPixel = 13;

QValueAxis* Achse(const QColor& farbe, bool sichtbar = true)
{
    auto* a = new QValueAxis;
    a->setTitleFont(ArialSchrift(TitelPixel));
    a->setTitleBrush(farbe);
    a->setLabelsFont(ArialSchrift(11));
    a->setGridLineVisible(false);
    a->setMinorTickCount(0);
    if (!sichtbar) {
        // Keeps the plot areas of both charts the same width without showing anything.
        a->setTitleBrush(Qt::white);
        a->setLabelsColor(Qt::white);
        a->setLinePenColor(Qt::white);
    }
    return a;
}

// Qt Charts lays out one tick per interval the moment the range or the interval of an axis
// changes. The two change in the order that never asks for more ticks than the old or the new
// axis holds: a growing step before the range, a shrinking one after it.
void AchseEinstellen(QValueAxis* a, const ZAVDiagrammRegeln::Bereich& b, double schritt, const QString& format)
{
    if (!(schritt < a->tickInterval()) && a->tickInterval() != schritt)
        a->setTickInterval(schritt);
    if (a->tickType() != QValueAxis::TicksDynamic)
        a->setTickType(QValueAxis::TicksDynamic);
    if (a->tickAnchor() != 0.0)
        a->setTickAnchor(0.0);
    if (a->min() != b.Von || a->max() != b.Bis)
        a->setRange(b.Von, b.Bis);
    if (a->tickInterval() != schritt)
        a->setTickInterval(schritt);
    if (a->labelFormat() != format)
        a->setLabelFormat(format);
}

// A vertical axis over the given range with labels at a round step, as many as its pixel height
// shows without eliding one.
void WertachseEinstellen(QValueAxis* a, bool links, double minimum, double maximum, double pixel)
{
    const ZAVDiagrammRegeln::Bereich b = ZAVDiagrammRegeln::Achsenbereich(minimum, maximum, 0.0);
    const int teile = ZAVDiagrammRegeln::SenkrechteTeile(pixel, QFontMetrics(a->labelsFont()).height());
    const double schritt = ZAVDiagrammRegeln::Teilung(b.Bis - b.Von, teile);
    const QString format = ZAVDiagrammRegeln::Beschriftungsformat(schritt, qMax(std::fabs(b.Von), std::fabs(b.Bis)));
    AchseEinstellen(a, b, schritt, ZAVDiagrammRegeln::MitAussenrand(format, links));
}

// Milliseconds since the epoch for a clock axis: any double, clamped to what a date can hold.
qint64 EpochMs(double ms)
{
    if (std::isnan(ms))
        return 0;
    return qint64(std::llround(qBound(-8.64e15, ms, 8.64e15)));
}

// A log's rows are freed in the heaps of the threads that read them, where glibc keeps free pages
// for later: each load would leave its rows resident beside the next one's. Blocks of megabytes
// (the rows of a long log, the read buffer, the report's pictures) are therefore mapped on their
// own and go back whole when freed; trimming returns the free pages left between smaller ones.
void SpeicherRegelnSetzen()
{
#ifdef __GLIBC__
    static const bool gesetzt = mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024) != 0;
    Q_UNUSED(gesetzt);
#endif
}

void SpeicherZurueckgeben()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

QChart* Diagramm()
{
    auto* c = new QChart;
    c->legend()->hide();
    c->setBackgroundBrush(Qt::white);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 4, 2));
    c->setAnimationOptions(QChart::NoAnimation);
    // The axes' numbers read like the value line under them. The page is built anew for every
    // visit, so the language it was built in is the one in use.
    c->setLocalizeNumbers(true);
    c->setLocale(ProgrammZahlformat());
    return c;
}

} // namespace

// ---- the chart widget ----

TZAVMonitoringDiagramm::TZAVMonitoringDiagramm(QChart* chart, QWidget* parent)
    : QChartView(chart, parent)
{
    setRubberBand(QChartView::RectangleRubberBand);
    setRenderHint(QPainter::Antialiasing, false);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
    viewport()->setMouseTracking(true);
}

void TZAVMonitoringDiagramm::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        e->accept();
        return;
    }
    m_ziehen = e->button() == Qt::LeftButton;
    m_ziehenAb = e->position();
    QChartView::mousePressEvent(e);
}

void TZAVMonitoringDiagramm::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        e->accept();
        ZoomZuruecksetzen();
        return;
    }
    const bool zoom = m_ziehen && e->button() == Qt::LeftButton;
    m_ziehen = false;
    // A drag from right to left is the way back on a touch panel, which has no right button; it
    // never zooms in, however short it is.
    const double nachLinks = zoom ? m_ziehenAb.x() - e->position().x() : 0.0;
    if (nachLinks > 0) {
        // The view would zoom into its rubber band on this release.
        if (auto* band = findChild<QRubberBand*>())
            band->hide();
        e->accept();
        if (nachLinks >= QApplication::startDragDistance())
            ZoomZuruecksetzen();
        return;
    }
    QChartView::mouseReleaseEvent(e);
    if (zoom && chart()->isZoomed())
        emit Gezoomt();
}

void TZAVMonitoringDiagramm::ZoomZuruecksetzen()
{
    chart()->zoomReset();
    emit ZoomZurueckgesetzt();
}

void TZAVMonitoringDiagramm::wheelEvent(QWheelEvent* e)
{
    const int schritte = e->angleDelta().y() / 120;
    if (schritte == 0) {
        e->ignore();
        return;
    }
    chart()->scroll(-schritte * chart()->plotArea().width() / 10.0, 0);
    e->accept();
    emit Gescrollt();
}

void TZAVMonitoringDiagramm::paintEvent(QPaintEvent* e)
{
    QChartView::paintEvent(e);
    ++m_gemalt;
}

// ---- the page ----

TKachel* TFrameZAVMonitoring::Kachel(const QString& name, const QString& text, const QString& symbol, int hover,
                                     int code)
{
    TKachel* k = KachelHinzufuegen(name, text, symbol, hover, code);
    k->resize(KachelGroesse, KachelGroesse);
    return k;
}

namespace {

// The text in lines of at most breite, broken at blanks and, where a word is longer than a line,
// inside it. Each line keeps the blank it was broken at.
QStringList UmbrocheneZeilen(const QString& text, const QFont& schrift, int breite)
{
    QTextLayout satz(text, schrift);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    satz.setTextOption(option);
    QStringList zeilen;
    satz.beginLayout();
    for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
        z.setLineWidth(breite);
        zeilen.append(text.mid(z.textStart(), z.textLength()));
    }
    satz.endLayout();
    return zeilen;
}

} // namespace

QString TDateinameLabel::AngezeigterText() const
{
    const QString name = text();
    const QRect innen = contentsRect();
    const QFontMetrics fm(font());
    const int flags = int(alignment());
    auto passt = [&](const QString& t, int weitere) {
        const QRect r = fm.boundingRect(innen, flags | weitere, t);
        return r.width() <= innen.width() && r.height() <= innen.height();
    };
    // A name the ordinary word wrap holds is drawn as before.
    if (name.isEmpty() || passt(name, Qt::TextWordWrap))
        return name;
    auto gesetzt = [&](const QString& t) { return UmbrocheneZeilen(t, font(), innen.width()).join(QLatin1Char('\n')); };
    const QString ganz = gesetzt(name);
    if (passt(ganz, 0))
        return ganz;
    // As many of the name's characters as the lines hold, half from its beginning, half from its end.
    auto gekuerzt = [&](int behalten) {
        int vorn = (behalten + 1) / 2;
        int hinten = behalten - vorn;
        if (vorn > 0 && name.at(vorn - 1).isHighSurrogate())
            --vorn;
        if (hinten > 0 && name.at(name.size() - hinten).isLowSurrogate())
            --hinten;
        return gesetzt(name.left(vorn) + QChar(0x2026) + name.right(hinten));
    };
    int gut = 0;
    int schlecht = int(name.size());
    while (schlecht - gut > 1) {
        const int mitte = (gut + schlecht) / 2;
        if (passt(gekuerzt(mitte), 0))
            gut = mitte;
        else
            schlecht = mitte;
    }
    return gekuerzt(gut);
}

void TDateinameLabel::paintEvent(QPaintEvent* e)
{
    const QString gezeigt = AngezeigterText();
    if (gezeigt == text()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), int(alignment()), palette(), isEnabled(), gezeigt, foregroundRole());
}

TFrameZAVMonitoring::TFrameZAVMonitoring(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("ZAVMonitoring"))
    , m_form(ZAVTeil)
{
    setObjectName(QStringLiteral("FrameZAVMonitoring"));
    SpeicherRegelnSetzen();

    PanelDateiname = Kachel(QStringLiteral("Dateiname"), tr("Dateiname"), QString(), 2, 105);
    PanelDateiname->resize(DateinameBreite, KachelGroesse);
    LabelDateiname = PanelDateiname->LabelBeschriftung();
    LabelDateinameWert = new TDateinameLabel(PanelDateiname);
    LabelDateinameWert->setObjectName(QStringLiteral("LabelDateinameWert"));
    LabelDateinameWert->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelDateinameWert->setWordWrap(true);
    LabelDateinameWert->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelDateinameWert->setFont(ArialSchrift(13));
    LabelDateinameWert->setGeometry(4, 9, DateinameBreite - 8, 62);

    PanelLogStart = Kachel(QStringLiteral("LogStart"), tr("Log Start"), QStringLiteral(":/icons/zav/log_start.svg"), 3, 106);
    PanelLogStop = Kachel(QStringLiteral("LogStop"), tr("Log Stop"), QStringLiteral(":/icons/zav/log_stop.svg"), 4, 107);
    PanelLogSpeichern = Kachel(QStringLiteral("LogSpeichern"), tr("Log Speichern"),
                               QStringLiteral(":/icons/zav/speichern.svg"), 5, 108);
    PanelLogLaden = Kachel(QStringLiteral("LogLaden"), tr("Log Laden"), QStringLiteral(":/icons/zav/log_laden.svg"), 6, 109);
    PanelErhoehen = Kachel(QStringLiteral("Erhoehen"), tr("+1 l/min"), QStringLiteral(":/icons/zav/sollwert_plus.svg"), 7, 110);
    PanelVerringern = Kachel(QStringLiteral("Verringern"), tr("-1 l/min"), QStringLiteral(":/icons/zav/sollwert_minus.svg"),
                             8, 111);
    PanelDurchfluss = WertKachelHinzufuegen(QStringLiteral("Durchfluss"), tr("Basis-Fluss"), QStringLiteral("l/min"), 0);
    PanelDurchfluss->resize(KachelGroesse, KachelGroesse);
    PanelDurchfluss->WertSchriftSetzen(18);
    LabelSollDurchfluss = PanelDurchfluss->LabelBeschriftung();
    GaugeDurchfluss = PanelDurchfluss->Gauge();
    LabelDurchflussWert = PanelDurchfluss->WertLabel();
    LabelDurchflussEinheit = PanelDurchfluss->EinheitLabel();
    PanelEinstellungen = Kachel(QStringLiteral("Einstellungen"), tr("Einstellungen"),
                                QStringLiteral(":/icons/qyn/werkzeug.svg"), 9, 112);
    PanelZurueck = Kachel(QStringLiteral("Zurueck"), tr("Zurück"), QStringLiteral(":/icons/zurueck.svg"), 10, 254);
    PanelZurueck->hide();
    PanelHome = Kachel(QStringLiteral("Home"), tr("Home"), QStringLiteral(":/icons/home.svg"), 11, 255);

    PanelWerte = new QFrame(this);
    PanelWerte->setObjectName(QStringLiteral("PanelWerte"));
    PanelWerte->setAutoFillBackground(true);
    QPalette weiss = PanelWerte->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    PanelWerte->setPalette(weiss);
    LabelWerte = new QLabel(PanelWerte);
    LabelWerte->setObjectName(QStringLiteral("LabelWerte"));
    LabelWerte->setFont(ArialSchrift(13));
    LabelWerte->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The value line opens the file-name prompt like the Dateiname tile, and is never disabled.
    HoverFlaecheAnmelden(PanelWerte, 2);

    QChart* strom = Diagramm();
    QChart* gas = Diagramm();
    ChartStrom = new TZAVMonitoringDiagramm(strom, this);
    ChartStrom->setObjectName(QStringLiteral("ChartStrom"));
    ChartGas = new TZAVMonitoringDiagramm(gas, this);
    ChartGas->setObjectName(QStringLiteral("ChartGas"));

    LineSeries1 = Serie(FarbeStrom, false, QString());
    Series1 = Serie(FarbeDurchfluss, false, QStringLiteral("Durchfluss"));
    Series2 = Serie(FarbeDruck, false, QStringLiteral("Eingangsdruck"));
    Series5 = Serie(FarbeDurchfluss, true, QStringLiteral("DurchschnittDurchfluss"));
    Series6 = Serie(FarbeDruck, true, QStringLiteral("DurchschnittEingangsdruck"));
    strom->addSeries(LineSeries1);
    for (QLineSeries* s : {Series1, Series2, Series5, Series6})
        gas->addSeries(s);

    AchseStromLinks = Achse(FarbeStrom);
    AchseStromRechts = Achse(Qt::white, false);
    WertachseSetzen(AchseStromRechts, 6);
    AchseStromUnten = Achse(Qt::black);
    AchseStromUnten->setLabelFormat(QStringLiteral("%.0f"));
    AchseStromUhrzeit = new QDateTimeAxis(this);
    AchseGasLinks = Achse(FarbeDurchfluss);
    AchseGasRechts = Achse(FarbeDruck);
    AchseGasUnten = Achse(Qt::black);
    AchseGasUnten->setLabelFormat(QStringLiteral("%.0f"));
    AchseGasUhrzeit = new QDateTimeAxis(this);
    for (QDateTimeAxis* a : {AchseStromUhrzeit, AchseGasUhrzeit}) {
        a->setFormat(QStringLiteral("hh:mm:ss"));
        a->setLabelsFont(ArialSchrift(11));
        a->setGridLineVisible(false);
    }
    strom->addAxis(AchseStromLinks, Qt::AlignLeft);
    strom->addAxis(AchseStromRechts, Qt::AlignRight);
    strom->addAxis(AchseStromUnten, Qt::AlignBottom);
    LineSeries1->attachAxis(AchseStromLinks);
    LineSeries1->attachAxis(AchseStromUnten);
    gas->addAxis(AchseGasLinks, Qt::AlignLeft);
    gas->addAxis(AchseGasRechts, Qt::AlignRight);
    gas->addAxis(AchseGasUnten, Qt::AlignBottom);
    for (QLineSeries* s : {Series1, Series5}) {
        s->attachAxis(AchseGasLinks);
        s->attachAxis(AchseGasUnten);
    }
    for (QLineSeries* s : {Series2, Series6}) {
        s->attachAxis(AchseGasRechts);
        s->attachAxis(AchseGasUnten);
    }

    // The label step of the vertical axes and the form of their titles depend on the height the
    // chart gives them, which is known only after each layout. A title changed within the layout
    // would wait for the next one: it is set after it.
    for (QChart* c : {strom, gas}) {
        connect(c, &QChart::plotAreaChanged, this, &TFrameZAVMonitoring::SenkrechteAchsenTeilen);
        connect(c, &QChart::plotAreaChanged, this, &TFrameZAVMonitoring::AchsentitelEinpassen, Qt::QueuedConnection);
    }
    AchsentitelSetzen(AchseStromLinks, Texte("LabelStromEinheit"));
    for (QValueAxis* a : {AchseStromLinks, AchseStromRechts, AchseGasLinks, AchseGasRechts})
        connect(a, &QValueAxis::rangeChanged, this, &TFrameZAVMonitoring::SenkrechteAchsenTeilen);
    SenkrechteAchsenTeilen();

    connect(ChartStrom, &TZAVMonitoringDiagramm::Gezoomt, this, [this] { ChartZoom(ChartStrom); });
    connect(ChartStrom, &TZAVMonitoringDiagramm::Gescrollt, this, [this] { ChartZoom(ChartStrom); });
    connect(ChartGas, &TZAVMonitoringDiagramm::Gezoomt, this, [this] { ChartZoom(ChartGas); });
    connect(ChartGas, &TZAVMonitoringDiagramm::Gescrollt, this, [this] { ChartZoom(ChartGas); });
    connect(ChartStrom, &TZAVMonitoringDiagramm::ZoomZurueckgesetzt, this, &TFrameZAVMonitoring::ChartUndoZoom);
    connect(ChartGas, &TZAVMonitoringDiagramm::ZoomZurueckgesetzt, this, &TFrameZAVMonitoring::ChartUndoZoom);
    for (QWidget* w : {ChartStrom->viewport(), ChartGas->viewport()})
        w->installEventFilter(this);

    m_zeichenTakt.setInterval(ZeichenTaktMs);
    m_zeichenTakt.setSingleShot(true);
    connect(&m_zeichenTakt, &QTimer::timeout, this, &TFrameZAVMonitoring::DiagrammeZeichnen);
    // The log reaches the disk at least once a second even while no sample comes.
    m_flushTakt.setInterval(1000);
    connect(&m_flushTakt, &QTimer::timeout, this, [this] {
        if (Logdatei.Offen())
            Logdatei.Flush();
    });
    m_flushTakt.start();

    Dezimaltrennzeichen.clear();
    LabelDateinameWert->setText(m_form->LogDateiname);
    if (m_form->ZAVVerbindungsart == 0) {
        PanelDateiname->Freigeben(false);
        LabelDateinameWert->clear();
    }
    LogKachelnSetzen(0);
    DiagrammeInitialisieren();
    m_berichtstitel = m_form->ZAVNetVariante ? QStringLiteral("Monitoring ZAV 2 Net") : QStringLiteral("Monitoring ZAV 2");

    bool ok = false;
    const QLocale locale;
    if (locale.toDouble(QStringLiteral("1,5"), &ok) == 1.5 && ok)
        Dezimaltrennzeichen = QStringLiteral(",");
    else if (locale.toDouble(QStringLiteral("1.5"), &ok) == 1.5 && ok)
        Dezimaltrennzeichen = QStringLiteral(".");

    KachelnFertig();
}

TFrameZAVMonitoring::~TFrameZAVMonitoring()
{
    // The main form ends a recording before it frees the page; this only keeps the bytes when the
    // page goes some other way.
    if (Logdatei.Offen())
        Logdatei.Schliessen();
    LogVerwerfen();
}

void TFrameZAVMonitoring::DateinameAnzeigen()
{
    LabelDateinameWert->setText(m_form->LogDateiname);
}

void TFrameZAVMonitoring::Zustand(TKachel* k, int zustand)
{
    k->Freigeben(zustand == 0);
    k->setVisible(zustand != 2);
}

void TFrameZAVMonitoring::LogKachelnSetzen(int Modus)
{
    const bool verbunden = m_form->ZAVVerbindungsart != 0;
    if (!verbunden) {
        PanelErhoehen->Freigeben(false);
        PanelVerringern->Freigeben(false);
        PanelDurchfluss->Freigeben(false);
        GaugeDurchfluss->hide();
        LabelDurchflussWert->hide();
        LabelDurchflussEinheit->hide();
    }
    const int start = verbunden ? 0 : 1;
    switch (Modus) {
    case 1:
        Zustand(PanelLogStart, 2);
        Zustand(PanelLogStop, 0);
        Zustand(PanelLogSpeichern, 1);
        Zustand(PanelLogLaden, 1);
        break;
    case 3:
        Zustand(PanelLogStart, start);
        Zustand(PanelLogStop, 2);
        Zustand(PanelLogSpeichern, 0);
        Zustand(PanelLogLaden, 0);
        break;
    default:
        Zustand(PanelLogStart, start);
        Zustand(PanelLogStop, 2);
        Zustand(PanelLogSpeichern, 1);
        Zustand(PanelLogLaden, 0);
        break;
    }
    // The log keeps the name it was started with: no renaming while it records.
    if (verbunden)
        PanelDateiname->Freigeben(Modus != 1);
}

void TFrameZAVMonitoring::FrameResize()
{
    const int W = width();
    const int H = height();
    const bool breit = W >= 1080;
    QList<QWidget*> reihe;
    int links;
    if (breit) {
        links = (W - 42 - DateinameBreite - 8 * KachelGroesse) / 2;
        reihe = {PanelDateiname, PanelLogStart, PanelLogSpeichern, PanelLogLaden, PanelVerringern,
                 PanelDurchfluss, PanelErhoehen, PanelEinstellungen, PanelZurueck};
    } else {
        links = (W - 30 - DateinameBreite - 5 * KachelGroesse) / 2;
        reihe = {PanelDateiname, PanelLogStart, PanelLogSpeichern, PanelLogLaden, PanelEinstellungen, PanelZurueck};
    }
    for (QWidget* w : {static_cast<QWidget*>(PanelVerringern), static_cast<QWidget*>(PanelDurchfluss),
                       static_cast<QWidget*>(PanelErhoehen)})
        w->setVisible(breit);
    int x = links;
    for (QWidget* w : reihe) {
        w->move(x, KachelOben);
        if (w == PanelLogStart)
            PanelLogStop->move(x, KachelOben);
        if (w == PanelZurueck)
            PanelHome->move(x, KachelOben);
        x += w->width() + Abstand;
    }
    const int werteOben = KachelOben + KachelGroesse + Abstand;
    PanelWerte->setGeometry(0, werteOben, W, WerteHoehe);
    LabelWerte->setGeometry(6, 0, qMax(0, W - 12), WerteHoehe);
    const int diagrammOben = werteOben + WerteHoehe;
    const int hoehe = qMax(0, (H - diagrammOben) / 2);
    ChartStrom->setGeometry(0, diagrammOben, W, hoehe);
    ChartGas->setGeometry(0, diagrammOben + hoehe, W, hoehe);
}

bool TFrameZAVMonitoring::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == PanelWerte && e->type() == QEvent::MouseButtonRelease) {
        Hauptfenster->BefehlAusfuehren(105);
        return true;
    }
    if (e->type() == QEvent::MouseMove && ChartStrom && ChartGas
        && (watched == ChartStrom->viewport() || watched == ChartGas->viewport()))
        Markieren(0); // and the chart still gets the move for its zoom rectangle
    return TSeitenFrame::eventFilter(watched, e);
}

void TFrameZAVMonitoring::showEvent(QShowEvent* e)
{
    TSeitenFrame::showEvent(e);
    if (m_datenGeaendert)
        Geaendert();
}

// ---- charts ----

void TFrameZAVMonitoring::UhrzeitmodusSetzen(bool an)
{
    m_uhrzeit = an;
    struct Paar { QChart* chart; QValueAxis* sekunden; QDateTimeAxis* uhr; QList<QLineSeries*> serien; };
    const Paar paare[] = {{ChartStrom->chart(), AchseStromUnten, AchseStromUhrzeit, {LineSeries1}},
                          {ChartGas->chart(), AchseGasUnten, AchseGasUhrzeit, {Series1, Series2, Series5, Series6}}};
    for (const Paar& p : paare) {
        QAbstractAxis* weg = an ? static_cast<QAbstractAxis*>(p.sekunden) : static_cast<QAbstractAxis*>(p.uhr);
        QAbstractAxis* hin = an ? static_cast<QAbstractAxis*>(p.uhr) : static_cast<QAbstractAxis*>(p.sekunden);
        if (p.chart->axes(Qt::Horizontal).contains(hin))
            continue;
        for (QLineSeries* s : p.serien)
            s->detachAxis(weg);
        if (p.chart->axes(Qt::Horizontal).contains(weg)) {
            // The chart gives a removed axis back without an owner; the page keeps it.
            p.chart->removeAxis(weg);
            weg->setParent(this);
        }
        p.chart->addAxis(hin, Qt::AlignBottom);
        for (QLineSeries* s : p.serien)
            s->attachAxis(hin);
    }
}

void TFrameZAVMonitoring::DiagrammeInitialisieren()
{
    LabelWerte->clear();
    LogVerwerfen();
    LinienEnden({LineSeries1, Series1, Series2}, Qt::FlatCap);
    LiveAnzeige = true;
    m_fenster.Leeren();
    ChartStrom->chart()->zoomReset();
    ChartGas->chart()->zoomReset();
    const bool metrisch = Hauptfenster->Metrisch;
    WertachseSetzen(AchseStromLinks, ZAVDiagrammRegeln::StromAchseMaximum(ShuntNennwert(*Hauptfenster)));
    AchsentitelSetzen(AchseGasLinks, Texte(metrisch ? "LabelDurchflussEinheitLiterProMinute"
                                                    : "LabelDurchflussEinheitKubikfussProStunde"));
    WertachseSetzen(AchseGasLinks, ZAVDiagrammRegeln::DurchflussAchseAnfang(m_form->ZAVBasisfluss,
                                                                            m_form->ZAVFlussOffset, metrisch));
    const QString druck = Texte(metrisch ? "LabelEingangsdruckEinheitBar" : "LabelEingangsdruckEinheitPsi");
    AchsentitelSetzen(AchseGasRechts, druck);
    WertachseSetzen(AchseGasRechts, ZAVDiagrammRegeln::DruckAchseMaximum(metrisch));
    // The blank axis of the current chart takes the pressure axis' room, so both plots line up.
    AchsentitelSetzen(AchseStromRechts, druck);
    WertachseSetzen(AchseStromRechts, ZAVDiagrammRegeln::DruckAchseMaximum(metrisch));
    UhrzeitmodusSetzen(!Hauptfenster->MonitoringZeitstempelRelativ);
    m_startEpochMs = QDateTime::currentMSecsSinceEpoch();
    m_zeitachse = Zeitachse::Fest;
    ZeitachsenSetzen(0.0, double(ZAVMonitoringFenster::FensterMs) / 1000.0);
    Geaendert();
}

void TFrameZAVMonitoring::ZeitachsenSetzen(double minimum, double maximum)
{
    const ZAVDiagrammRegeln::Bereich b = ZAVDiagrammRegeln::Achsenbereich(minimum, maximum, 0.001);
    m_zeitMin = b.Von;
    m_zeitMax = b.Bis;
    // Labels at a round step that leaves room between them.
    const double schritt = ZAVDiagrammRegeln::Teilung(b.Bis - b.Von);
    const QString format
        = ZAVDiagrammRegeln::Beschriftungsformat(schritt, qMax(std::fabs(b.Von), std::fabs(b.Bis)));
    for (QValueAxis* a : {AchseStromUnten, AchseGasUnten})
        AchseEinstellen(a, b, schritt, format);
    const QDateTime von = QDateTime::fromMSecsSinceEpoch(EpochMs(double(m_startEpochMs) + b.Von * 1000.0));
    const QDateTime bis = QDateTime::fromMSecsSinceEpoch(EpochMs(double(m_startEpochMs) + b.Bis * 1000.0));
    AchseStromUhrzeit->setRange(von, bis);
    AchseGasUhrzeit->setRange(von, bis);
}

void TFrameZAVMonitoring::WertachseSetzen(QValueAxis* a, double maximum, double minimum)
{
    const bool strom = a == AchseStromLinks || a == AchseStromRechts;
    WertachseEinstellen(a, a == AchseStromLinks || a == AchseGasLinks, minimum, maximum,
                        (strom ? ChartStrom : ChartGas)->chart()->plotArea().height());
}

void TFrameZAVMonitoring::SenkrechteAchsenTeilen()
{
    const double strom = ChartStrom->chart()->plotArea().height();
    const double gas = ChartGas->chart()->plotArea().height();
    for (QValueAxis* a : {AchseStromLinks, AchseStromRechts})
        WertachseEinstellen(a, a == AchseStromLinks, a->min(), a->max(), strom);
    for (QValueAxis* a : {AchseGasLinks, AchseGasRechts})
        WertachseEinstellen(a, a == AchseGasLinks, a->min(), a->max(), gas);
}

void TFrameZAVMonitoring::AchsentitelSetzen(QValueAxis* a, const QString& titel)
{
    m_achsentitel.insert(a, {titel, -1.0});
    AchsentitelEinpassen();
}

// A title too long for its axis keeps its unit: name over unit, a smaller font, at last a
// shorter name.
void TFrameZAVMonitoring::AchsentitelEinpassen()
{
    for (auto it = m_achsentitel.begin(); it != m_achsentitel.end(); ++it) {
        QValueAxis* a = it.key();
        const bool strom = a == AchseStromLinks || a == AchseStromRechts;
        const double laenge = (strom ? ChartStrom : ChartGas)->chart()->plotArea().height();
        // Most layouts (a new time axis label) leave the height as it was.
        if (laenge == it->Laenge)
            continue;
        it->Laenge = laenge;
        const ZAVDiagrammRegeln::Achsentitel t
            = ZAVDiagrammRegeln::AchsentitelEinpassen(it->Titel, ArialSchrift(TitelPixel), laenge, KachelSchriftMinimum);
        if (a->titleFont().pixelSize() != t.Pixel)
            a->setTitleFont(ArialSchrift(t.Pixel));
        if (a->titleText() != t.Html)
            a->setTitleText(t.Html);
    }
}

// A change of the page's own (the set-up, a log shown, a zoom) is drawn as soon as the bound of one
// repaint per ZeichenTaktMs allows.
void TFrameZAVMonitoring::Geaendert()
{
    m_datenGeaendert = true;
    if (m_zeichenTakt.isActive())
        return;
    const qint64 seit = m_seitZeichnung.isValid() ? m_seitZeichnung.elapsed() : qint64(ZeichenTaktMs);
    m_zeichenTakt.start(seit >= ZeichenTaktMs ? 0 : int(ZeichenTaktMs - seit));
}

// A live sample is drawn right after the poll tick that brought it, in the pause before the next
// tick, rather than at a moment of its own that the next tick would have to wait behind. Still at
// most one repaint per ZeichenTaktMs: a sample that comes sooner is left to a later one.
void TFrameZAVMonitoring::MesswertGeaendert()
{
    m_datenGeaendert = true;
    const qint64 seit = m_seitZeichnung.isValid() ? m_seitZeichnung.elapsed() : qint64(ZeichenTaktMs);
    if (seit >= ZeichenTaktMs)
        m_zeichenTakt.start(0);
    else
        // Drawn by the timer only when no further sample comes meanwhile.
        m_zeichenTakt.start(int(ZeichenTaktMs - seit) + ZeichenTaktMs);
}

void TFrameZAVMonitoring::MesswertHinzufuegen(double MesswertZeit, quint64 DauerMs, double Strom, double Durchfluss,
                                              double Eingangsdruck, double Ausgangsdruck,
                                              double Versorgungsspannung, double Temperatur)
{
    ZAVLogWerte metrisch;
    metrisch.Strom = Strom;
    metrisch.Durchfluss = Durchfluss;
    metrisch.Eingangsdruck = Eingangsdruck;
    metrisch.Ausgangsdruck = Ausgangsdruck;
    metrisch.Versorgungsspannung = Versorgungsspannung;
    metrisch.Temperatur = Temperatur;
    const ZAVLogWerte w = ZAVMonitoringLog::Umrechnen(metrisch, Hauptfenster->Metrisch);

    if (m_fenster.Anzahl() == 0) {
        // Clock labels count from the recording's own start, not from the set-up.
        m_startEpochMs = AusTageszahl(MesswertZeit).toMSecsSinceEpoch() - qint64(DauerMs);
    }
    if (m_fenster.Hinzufuegen(DauerMs, w.Strom, w.Durchfluss, w.Eingangsdruck))
        m_zeitachse = Zeitachse::Automatisch;
    Logdatei.DatenzeileSchreiben(DauerMs, MesswertZeit, w);
    MesswertGeaendert();
}

void TFrameZAVMonitoring::DiagrammeSetzen(const QList<QPointF>& Strom, const QList<QPointF>& Durchfluss,
                                          const QList<QPointF>& Eingangsdruck, const QDateTime& startZeit)
{
    LiveAnzeige = false;
    ChartStrom->chart()->zoomReset();
    ChartGas->chart()->zoomReset();
    m_fenster.Setzen(Strom, Durchfluss, Eingangsdruck);
    m_startEpochMs = startZeit.isValid() ? startZeit.toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
    m_zeitachse = Zeitachse::Automatisch;
    Geaendert();
}

void TFrameZAVMonitoring::DiagrammeZeichnen()
{
    if (!m_datenGeaendert)
        return;
    // Nothing is drawn for a hidden page; the next show draws the latest state.
    if (!isVisible())
        return;
    m_datenGeaendert = false;
    ++m_zeichnungen;
    m_gemaltStrom = ChartStrom->Gemalt();
    m_gemaltGas = ChartGas->Gemalt();
    m_seitZeichnung.start();
    if (m_log) {
        LogZeichnen();
        return;
    }

    // The chart strokes a solid line segment by segment, so the drawing costs by the points and a
    // full window at 40 samples/s would cost twice its first 30 s. The smallest and largest value
    // of every two pixel columns, the width of the pen, show the same trace with at most about one
    // point per column, whatever the sampling rate.
    const int spalten = qMax(1, int(ChartGas->chart()->plotArea().width()) / LinienBreite);
    auto punkte = [this, spalten](const QList<QPointF>& p) {
        QList<QPointF> u = ZAVDiagrammRegeln::Ausduennen(p, spalten);
        if (m_uhrzeit)
            for (QPointF& q : u)
                q.setX(double(m_startEpochMs) + q.x() * 1000.0);
        return u;
    };
    LineSeries1->replace(punkte(m_fenster.Strom()));
    Series1->replace(punkte(m_fenster.Durchfluss()));
    Series2->replace(punkte(m_fenster.Eingangsdruck()));
    if (m_fenster.Anzahl() > 0) {
        const double von = m_fenster.XMinimum();
        const double bis = m_fenster.XMaximum();
        Series5->replace(punkte({QPointF(von, m_fenster.MittelDurchfluss()), QPointF(bis, m_fenster.MittelDurchfluss())}));
        Series6->replace(punkte({QPointF(von, m_fenster.MittelEingangsdruck()),
                                 QPointF(bis, m_fenster.MittelEingangsdruck())}));
    } else {
        Series5->clear();
        Series6->clear();
    }
    switch (m_zeitachse) {
    case Zeitachse::Fest:
        ZeitachsenSetzen(0.0, double(ZAVMonitoringFenster::FensterMs) / 1000.0);
        break;
    case Zeitachse::Automatisch:
        ZeitachsenSetzen(m_fenster.XMinimum(), m_fenster.XMaximum());
        break;
    case Zeitachse::Gezoomt:
        break;
    }
}

void TFrameZAVMonitoring::LogVerwerfen()
{
    m_vorab.reset();
    if (!m_log)
        return;
    m_log.reset();
    for (QLineSeries* s : {LineSeries1, Series1, Series2, Series5, Series6})
        s->clear();
    SpeicherZurueckgeben();
}

bool TFrameZAVMonitoring::ZeichnungGemalt() const
{
    return ChartStrom->Gemalt() > m_gemaltStrom && ChartGas->Gemalt() > m_gemaltGas;
}

// Columns of a stored log's view: the plot's width, rounded up to a step that the few pixels the
// axes' labels take or give between the reading and the drawing seldom cross.
int TFrameZAVMonitoring::LogAnsichtBreite() const
{
    const int breite = qMax(100, int(ChartGas->chart()->plotArea().width()));
    return (breite + 31) / 32 * 32;
}

TFrameZAVMonitoring::LogAnsicht TFrameZAVMonitoring::LogAnsichtBilden(const ZAVLogErgebnis& log, int breite)
{
    const ZAVLogDaten& d = log.Daten;
    const ZAVDiagrammRegeln::Bereich b = ZAVDiagrammRegeln::Achsenbereich(d.X.empty() ? 0.0 : d.X.front(),
                                                                          d.X.empty() ? 30.0 : d.X.back(), 0.001);
    LogAnsicht a;
    a.Von = b.Von;
    a.Bis = b.Bis;
    a.Breite = breite;
    a.Strom = ZAVLogDezimieren(d.X, d.Strom, b.Von, b.Bis, breite);
    a.Fluss = ZAVLogDezimieren(d.X, d.Fluss, b.Von, b.Bis, breite);
    a.Druck = ZAVLogDezimieren(d.X, d.Druck, b.Von, b.Bis, breite);
    return a;
}

void TFrameZAVMonitoring::LogAnzeigen(std::shared_ptr<const ZAVLogErgebnis> log, LogAnsicht ansicht)
{
    LogAnzeigen(std::move(log));
    if (m_log)
        m_vorab = std::make_unique<LogAnsicht>(std::move(ansicht));
}

void TFrameZAVMonitoring::LogAnzeigen(std::shared_ptr<const ZAVLogErgebnis> log)
{
    if (!log)
        return;
    m_vorab.reset();
    LiveAnzeige = false;
    ChartStrom->chart()->zoomReset();
    ChartGas->chart()->zoomReset();
    m_fenster.Leeren();
    m_log = std::move(log);
    LinienEnden({LineSeries1, Series1, Series2}, Qt::RoundCap);
    const ZAVLogDaten& d = m_log->Daten;
    WertachseSetzen(AchseStromLinks, m_log->Statistik.StromAchseMaximum(), ZAVDiagrammRegeln::LogAchseMinimum(m_log->Statistik.MinStrom, 10.0));
    WertachseSetzen(AchseGasLinks, m_log->Statistik.FlussAchseMaximum(), ZAVDiagrammRegeln::LogAchseMinimum(m_log->Statistik.MinFluss, 1.0));
    // The pressure axis keeps its top; negative pressures move its bottom only.
    WertachseSetzen(AchseGasRechts, AchseGasRechts->max(), ZAVDiagrammRegeln::LogAchseMinimum(m_log->Statistik.MinDruck, 1.0));
    UhrzeitmodusSetzen(m_log->Uhrzeitachse);
    // Clock labels: the time of day of the first row that carries one, minus its seconds.
    m_startEpochMs = QDateTime(QDate::currentDate(), QTime(0, 0)).toMSecsSinceEpoch();
    for (std::size_t i = 0; i < d.UhrzeitIndex.size(); ++i) {
        if (d.UhrzeitIndex[i] == ZAVLogDaten::KeineUhrzeit)
            continue;
        const QStringList teile = d.Label(i).split(QLatin1Char('.'));
        const QTime t = QTime::fromString(teile.value(0), QStringLiteral("HH:mm:ss"));
        if (t.isValid())
            m_startEpochMs = QDateTime(QDate::currentDate(), t).toMSecsSinceEpoch() + teile.value(1).toInt()
                - EpochMs(d.X[i] * 1000.0);
        break;
    }
    m_zeitachse = Zeitachse::Automatisch;
    Geaendert();
}

void TFrameZAVMonitoring::LogZeichnen()
{
    const ZAVLogDaten& d = m_log->Daten;
    const ZAVLogStatistik& s = m_log->Statistik;
    if (m_zeitachse != Zeitachse::Gezoomt)
        ZeitachsenSetzen(d.X.empty() ? 0.0 : d.X.front(), d.X.empty() ? 30.0 : d.X.back());
    const int breite = LogAnsichtBreite();
    auto punkte = [this](QList<QPointF> p) {
        if (m_uhrzeit)
            for (QPointF& q : p)
                q.setX(double(EpochMs(double(m_startEpochMs) + q.x() * 1000.0)));
        return p;
    };
    const std::unique_ptr<LogAnsicht> vorab = std::move(m_vorab);
    if (vorab && vorab->Breite == breite && vorab->Von == m_zeitMin && vorab->Bis == m_zeitMax) {
        LineSeries1->replace(punkte(std::move(vorab->Strom)));
        Series1->replace(punkte(std::move(vorab->Fluss)));
        Series2->replace(punkte(std::move(vorab->Druck)));
    } else {
        LineSeries1->replace(punkte(ZAVLogDezimieren(d.X, d.Strom, m_zeitMin, m_zeitMax, breite)));
        Series1->replace(punkte(ZAVLogDezimieren(d.X, d.Fluss, m_zeitMin, m_zeitMax, breite)));
        Series2->replace(punkte(ZAVLogDezimieren(d.X, d.Druck, m_zeitMin, m_zeitMax, breite)));
    }
    if (s.Zeilen > 0) {
        Series5->replace(punkte({QPointF(s.MinX, s.Fluss), QPointF(s.Dauer, s.Fluss)}));
        Series6->replace(punkte({QPointF(s.MinX, s.Druck), QPointF(s.Dauer, s.Druck)}));
    } else {
        Series5->clear();
        Series6->clear();
    }
}

void TFrameZAVMonitoring::DurchflussAchseAnpassen()
{
    if (!LiveAnzeige)
        return;
    const double m = ZAVDiagrammRegeln::DurchflussAchseMaximum(m_form->ZAVBasisfluss, m_form->ZAVFlussOffset,
                                                               m_form->ZAVGasflussDR, Hauptfenster->Metrisch);
    if (AchseGasLinks->max() != m)
        WertachseSetzen(AchseGasLinks, m);
}

void TFrameZAVMonitoring::BasisFlussAnzeigen(double Wert, int Maximum)
{
    const ZAVDiagrammRegeln::BasisflussAnzeige a =
        ZAVDiagrammRegeln::Basisfluss(Wert, Maximum, Texte("LabelMax"), ProgrammZahlformat());
    // The same text again changes nothing.
    if (a.Text == LabelDurchflussWert->text())
        return;
    GaugeDurchfluss->MaximumSetzen(a.GaugeMaximum);
    GaugeDurchfluss->ProgressSetzen(a.Fortschritt);
    LabelDurchflussWert->setText(a.Text);
    LabelDurchflussEinheit->setVisible(a.EinheitSichtbar && PanelDurchfluss->isEnabled());
}

void TFrameZAVMonitoring::ChartZoom(TZAVMonitoringDiagramm* quelle)
{
    double von;
    double bis;
    if (m_uhrzeit) {
        QDateTimeAxis* a = quelle == ChartStrom ? AchseStromUhrzeit : AchseGasUhrzeit;
        von = double(a->min().toMSecsSinceEpoch() - m_startEpochMs) / 1000.0;
        bis = double(a->max().toMSecsSinceEpoch() - m_startEpochMs) / 1000.0;
    } else {
        QValueAxis* a = quelle == ChartStrom ? AchseStromUnten : AchseGasUnten;
        von = a->min();
        bis = a->max();
    }
    m_zeitachse = Zeitachse::Gezoomt;
    ZeitachsenSetzen(von, bis);
    // A stored log draws the rows of the new range.
    if (m_log)
        Geaendert();
}

void TFrameZAVMonitoring::ChartUndoZoom()
{
    // Both charts, whichever was touched: the rectangle also zoomed the value axes of its own.
    ChartStrom->chart()->zoomReset();
    ChartGas->chart()->zoomReset();
    // With nothing to fit, the page's own axes come back, not a range of no width.
    m_zeitachse = m_log || m_fenster.Anzahl() > 0 ? Zeitachse::Automatisch : Zeitachse::Fest;
    Geaendert();
}

// ---- the log ----

bool TFrameZAVMonitoring::LogdateiAnlegen(bool mitGasflussDR)
{
    ZAVLogKopf kopf;
    kopf.MitGasflussDR = mitGasflussDR;
    kopf.Software = Hauptfenster->LabelVersion ? Hauptfenster->LabelVersion->text() : QString();
    // An earlier regulator's version would be recorded as this one's.
    if (m_form->ZAVWertBekannt(ZAVWort::V))
        kopf.Firmware = m_form->ZAVFirmwareText;
    kopf.Shunt = ShuntNennwert(*Hauptfenster);
    kopf.Gasart = m_form->ZAVAktiveGasart;
    const int g = m_form->ZAVAktiveGasart;
    kopf.Gasfaktor = g >= 0 && g < ZAVGasartenAnzahl ? m_form->ZAVGasfaktor[g] : 0;
    kopf.GasflussDR = m_form->ZAVGasflussDR;
    kopf.Verbindungsart = m_form->ZAVVerbindungsart;
    kopf.Metrisch = Hauptfenster->Metrisch;
    return Logdatei.Anlegen(DateiImOrdner(Hauptfenster->MonitoringPfad, m_form->LogDateiname, QStringLiteral(".csv")), kopf);
}

void TFrameZAVMonitoring::LogTextSchreiben(const QString& text)
{
    Schreiblaenge = int(text.size());
    Logdatei.TextSchreiben(text);
}

bool TFrameZAVMonitoring::LogdateiSchliessen()
{
    return Logdatei.Schliessen();
}
