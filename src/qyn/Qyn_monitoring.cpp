/*
 * Shows up to MaxDiagramme stacked charts, each a TQYNDiagramm view over a QYNDiagrammDaten model.
 * Values go into the models through WerteHinzufuegen, which only marks them changed. A timer that
 * runs only while the page is visible copies the changed curves into the Qt series, auto-scales
 * the axes and refreshes the status and min/max labels. A mouse move over any chart draws a cursor
 * at the same x value in every chart and shows each chart's value there. The export button writes
 * all models to a file in Ordner and reloads the file list. A timer-driven test filler feeds 600
 * points into two charts.
 */
#include "qyn/Qyn_monitoring.h"

#include <QChart>
#include <QCoreApplication>
#include <QDir>
#include <QGraphicsLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QValueAxis>

#include <cmath>

#include "app/Dateiname.h"
#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "qyn/QYNTeil.h"
#include "qyn/Qyn_monitoringExport.h"
#include "app/Zahlformat.h"

QPointer<TFrameQYNMonitoring> FrameQYNMonitoring;

namespace {

// Form design height; the static controls keep their distance to the bottom edge.
constexpr int DesignHoehe = 304;
// Pixel size of the page font; the file list uses two pixels less.
constexpr int Schriftpixel = 12;

QFont Seitenschrift()
{
    QFont f;
    f.setPixelSize(Schriftpixel);
    return f;
}

// Sets only the Window and WindowText roles. A label paints the Window colour only with
// autoFillBackground set, as seitenLabel and PanelStatus do.
void Farben(QWidget* w, const QColor& hintergrund, const QColor& schrift)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, hintergrund);
    pal.setColor(QPalette::WindowText, schrift);
    w->setPalette(pal);
}

// One file, one row: a name broken over two lines reads as two files. A narrow face holds the
// export's whole date and time in the 124-px list; a longer name gives up its start ("LogFile"),
// never the stamp or the extension that tell the files apart.
QFont DateilistenSchrift()
{
    QFont f = Seitenschrift();
    f.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"), f.family()});
    f.setPixelSize(Schriftpixel - 2);
    return f;
}

// Right edge in parent coordinates; value labels are placed 5 px past their caption's edge.
int RechterRand(const QLabel* l)
{
    return l->x() + l->width();
}

} // namespace

TQYNDiagramm::TQYNDiagramm(TFrameQYNMonitoring* seite, int index, QChart* chart, QWidget* parent)
    : QChartView(chart, parent)
    , m_seite(seite)
    , m_index(index)
{
    // Tracking makes moves without a pressed button reach mouseMoveEvent, so the cursor follows
    // the plain pointer.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TQYNDiagramm::CursorSetzen(int px, int hoehe, const QColor& farbe)
{
    // A negative px hides the cursor, since drawForeground then draws nothing.
    m_cursorX = px;
    m_cursorHoehe = hoehe;
    m_cursorFarbe = farbe;
    viewport()->update();
}

void TQYNDiagramm::mouseMoveEvent(QMouseEvent* e)
{
    QChartView::mouseMoveEvent(e);
    // Passes the x position in this view's coordinates; the page converts it to a chart value.
    m_seite->CursorAnzeigen(m_index, int(e->position().x()));
}

void TQYNDiagramm::leaveEvent(QEvent* e)
{
    QChartView::leaveEvent(e);
    // Leaving any one chart hides the cursor in all charts.
    m_seite->CursorVerbergen();
}

void TQYNDiagramm::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    if (m_cursorX < 0)
        return;
    painter->save();
    painter->setPen(QPen(m_cursorFarbe, 1));
    // The line spans from 10 px below the top to 10 px above the given height, in view coordinates
    // mapped to the scene.
    painter->drawLine(mapToScene(QPoint(m_cursorX, 10)), mapToScene(QPoint(m_cursorX, m_cursorHoehe - 10)));
    painter->restore();
}

TFrameQYNMonitoring::TFrameQYNMonitoring(THauptfenster* owner, const QColor& Hintergrund, const QString& ordner,
                                         int Anzahl)
    : TSeitenFrame(owner, QStringLiteral("QYNMonitoring"))
{
    // No tiles and no highlight: moves over the page clear nothing.
    FrameMouseMoveSetzen(false);
    setFont(Seitenschrift());

    QColor seitenfarbe = Hintergrund;
    // White or 0x808080 grey pages get black text and black pages get white text. Any other colour
    // is replaced by a black page with white text, so dark blue, for example, is drawn as black.
    if (Hintergrund == QColor(Qt::white) || Hintergrund == QColor(0x80, 0x80, 0x80)) {
        m_schriftfarbe = Qt::black;
    } else if (Hintergrund == QColor(Qt::black)) {
        m_schriftfarbe = Qt::white;
    } else {
        seitenfarbe = Qt::black;
        m_schriftfarbe = Qt::white;
    }
    Farben(this, seitenfarbe, m_schriftfarbe);

    ButtonZurueck = new QPushButton(tr("Zurück"), this);
    ButtonZurueck->setObjectName(QStringLiteral("ButtonZurueck"));
    ListBoxLogfiles = new QListWidget(this);
    ListBoxLogfiles->setObjectName(QStringLiteral("ListBoxLogfiles"));
    ListBoxErrorlog = new QListWidget(this);
    ListBoxErrorlog->setObjectName(QStringLiteral("ListBoxErrorlog"));
    GroupBoxMonitoring = new QGroupBox(tr("Monitoring"), this);
    GroupBoxMonitoring->setObjectName(QStringLiteral("GroupBoxMonitoring"));
    // The export button keeps the designer's name, but says what it does.
    Button1 = new QPushButton(tr("Exportieren"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    ListBoxLogfiles->setFont(DateilistenSchrift());
    ListBoxLogfiles->setWordWrap(false);
    ListBoxLogfiles->setTextElideMode(Qt::ElideLeft);
    ListBoxLogfiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxLogfiles->setUniformItemSizes(true);
    // Both lists keep white ground and black text whatever the page colour.
    for (QWidget* w : {static_cast<QWidget*>(ListBoxLogfiles), static_cast<QWidget*>(ListBoxErrorlog)}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        w->setPalette(pal);
    }
    Farben(GroupBoxMonitoring, seitenfarbe, m_schriftfarbe);
    setTabOrder(ButtonZurueck, ListBoxLogfiles);
    setTabOrder(ListBoxLogfiles, ListBoxErrorlog);
    setTabOrder(ListBoxErrorlog, GroupBoxMonitoring);
    setTabOrder(GroupBoxMonitoring, Button1);
    connect(ButtonZurueck, &QPushButton::released, this, &TFrameQYNMonitoring::ButtonZurueckMouseUp);
    connect(Button1, &QPushButton::clicked, this, &TFrameQYNMonitoring::Button1Click);

    // Clamped to MaxDiagramme. Zero or a negative count builds no charts, and H then falls back to
    // the whole height.
    DiagrammAnzahl = std::min(Anzahl, int(MaxDiagramme));
    const int CW = owner->width();
    const int CH = owner->height();
    // Charts share the height evenly: a 600 px window with 3 charts gives H = 200 at T = 0, 200,
    // 400. The width leaves 130 px on each side, for the left column and the right label column at
    // CW - 127.
    const int H = DiagrammAnzahl > 0 ? CH / DiagrammAnzahl : CH;
    const int W = CW - 260;

    auto seitenLabel = [this, seitenfarbe](const QString& text, int links, int oben) {
        auto* l = new QLabel(text, this);
        Farben(l, seitenfarbe, m_schriftfarbe);
        l->setAutoFillBackground(true);
        l->move(links, oben);
        l->adjustSize();
        return l;
    };

    for (int i = 0; i < DiagrammAnzahl; ++i) {
        const int T = i * H;
        auto* chart = new QChart;
        chart->legend()->hide();
        chart->setBackgroundBrush(seitenfarbe);
        chart->setBackgroundRoundness(0);
        // Room above the plot for the chart's name label in its top left corner.
        chart->setMargins(QMargins(4, 14, 4, 4));
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        // Axis numbers like the cursor and status values beside them; every visit builds the page
        // anew, in the language then in use.
        chart->setLocalizeNumbers(true);
        chart->setLocale(ProgrammZahlformat());
        auto* view = new TQYNDiagramm(this, i, chart, this);
        view->setBackgroundBrush(seitenfarbe);
        view->setGeometry(130, T, W, H);
        Diagramme[i] = view;

        // Axes are children of the chart and go with it.
        m_achseX[i] = new QValueAxis(chart);
        m_achseY[i] = new QValueAxis(chart);
        for (QValueAxis* a : {m_achseX[i], m_achseY[i]}) {
            a->setLabelsColor(m_schriftfarbe);
            a->setLabelsFont(Seitenschrift());
            // %g, with the precision Qt Charts needs to write the number in the chart's locale.
            a->setLabelFormat(QStringLiteral("%.6g"));
        }
        m_achseX[i]->setGridLineVisible(false);
        chart->addAxis(m_achseX[i], Qt::AlignBottom);
        chart->addAxis(m_achseY[i], Qt::AlignLeft);
        // Both axes scale to the data until XAchseSetzen or YAchseSetzen fixes them.
        m_xAutomatisch[i] = true;
        m_yAutomatisch[i] = true;

        // Sits in the chart's top left margin; its text also names the chart's column in the
        // export.
        LabelGraph[i] = new QLabel(QStringLiteral("Graph%1").arg(i), view);
        Farben(LabelGraph[i], seitenfarbe, m_schriftfarbe);
        LabelGraph[i]->adjustSize();

        // The right column stacks, from T down in 15 px steps: Min, Max, name, status strip and
        // cursor.
        LabelMinText[i] = seitenLabel(Texte("LabelMinWert"), CW - 127, T);
        LabelMaxText[i] = seitenLabel(Texte("LabelMaxWert"), CW - 127, T + 15);
        LabelMinimum[i] = seitenLabel(QStringLiteral("0"), RechterRand(LabelMinText[i]) + 5, T);
        LabelMaximum[i] = seitenLabel(QStringLiteral("0"), RechterRand(LabelMaxText[i]) + 5, T + 15);
        LabelName[i] = seitenLabel(QStringLiteral("Graph%1").arg(i), CW - 127, T + 30);

        PanelStatus[i] = new QLabel(QStringLiteral("0"), this);
        PanelStatus[i]->setAlignment(Qt::AlignCenter);
        PanelStatus[i]->setAutoFillBackground(true);
        // Every status strip starts in the Normal colour until the first values arrive.
        Farben(PanelStatus[i], QYNStatusFarbe(QYNStatus::Normal), Qt::black);
        PanelStatus[i]->setGeometry(CW - 127, T + 45, 124, 13);

        LabelCursor[i] = seitenLabel(tr("Cursor:"), CW - 127, T + 60);
        LabelCursorWert[i] = seitenLabel(QStringLiteral("0"), RechterRand(LabelCursor[i]) + 5, T + 60);
        // Hidden until CursorAnzeigen shows them.
        LabelCursor[i]->hide();
        LabelCursorWert[i]->hide();

        // The model made its four limit series; the chart gets their drawn twins.
        for (int k = 0; k < QYNDiagrammDaten::ErsteDatenkurve; ++k) {
            auto* s = new QLineSeries(chart);
            s->setName(m_daten[i].Kurve(k).Titel);
            // Pure yellow vanishes on a light page: a darker amber there, 2 px like the curves.
            const QColor gelb = m_schriftfarbe == QColor(Qt::black) ? QColor(0xE0, 0xA8, 0x00) : QColor(0xFF, 0xFF, 0x00);
            s->setPen(QPen(k % 2 == 0 ? gelb : QColor(0xFF, 0x00, 0x00), 2));
            chart->addSeries(s);
            s->attachAxis(m_achseX[i]);
            s->attachAxis(m_achseY[i]);
            s->setVisible(false);
            m_serien[i].append(s);
        }
        // Fetches and drops the model's changed-curve list, so the first timer tick does not copy
        // these limit curves again.
        m_daten[i].GeaenderteKurvenNehmen();
    }

    Ordner = ordner;
    // The file list is filled once here and again after each successful export.
    DateilisteFuellen();

    // Only configured here; showEvent starts the timer and hideEvent stops it.
    m_zeichenTakt.setInterval(ZeichenTaktMs);
    connect(&m_zeichenTakt, &QTimer::timeout, this, &TFrameQYNMonitoring::AnzeigeAktualisieren);

    // Places the left column; the charts were already placed in the loop above.
    FrameResize();
    KachelnFertig();
}

TFrameQYNMonitoring::~TFrameQYNMonitoring()
{
    // Stops redraws before the models and series are destroyed.
    m_zeichenTakt.stop();
}

QLineSeries* TFrameQYNMonitoring::Serie(int n, int k) const
{
    // Null for an invalid chart or an out-of-range curve index.
    if (!Gueltig(n) || k < 0 || k >= m_serien[n].size())
        return nullptr;
    return m_serien[n].at(k);
}

// Model curves and series are appended in lockstep, so curve k in the model is always
// m_serien[n].at(k). The first added curve gets index ErsteDatenkurve.
void TFrameQYNMonitoring::KurveHinzufuegen(int n, const QString& titel)
{
    if (!Gueltig(n))
        return;
    m_daten[n].KurveHinzufuegen(titel);
    QChart* chart = Diagramme[n]->chart();
    auto* s = new QLineSeries(chart);
    s->setName(titel);
    chart->addSeries(s);
    s->attachAxis(m_achseX[n]);
    s->attachAxis(m_achseY[n]);
    m_serien[n].append(s);
}

void TFrameQYNMonitoring::GrenzwerteSetzen(int n, bool zweiseitig, double vorwarnung, double stoerung,
                                           double sollwert)
{
    if (!Gueltig(n))
        return;
    m_daten[n].GrenzwerteSetzen(zweiseitig, vorwarnung, stoerung, sollwert);
    // A limit series is shown only while the model marks that limit curve active.
    for (int k = 0; k < QYNDiagrammDaten::ErsteDatenkurve; ++k)
        m_serien[n].at(k)->setVisible(m_daten[n].Kurve(k).Aktiv);
}

void TFrameQYNMonitoring::WerteHinzufuegen(int n, int k, double x, double y, const QColor& farbe)
{
    if (!Gueltig(n))
        return;
    // If the model rejects the value, neither the colour nor the label flag changes.
    if (!m_daten[n].WertHinzufuegen(k, x, y, farbe))
        return;
    // The first point of a data curve gives its line colour.
    if (k >= QYNDiagrammDaten::ErsteDatenkurve && m_daten[n].Kurve(k).Punkte.size() == 1)
        m_serien[n].at(k)->setPen(QPen(farbe, 2));
    // Min/max and status are redrawn on the next tick only after this flag is set.
    m_labelsGeaendert[n] = true;
}

void TFrameQYNMonitoring::AchseSetzen(QValueAxis* achse, bool* automatisch, double minimum, double maximum)
{
    *automatisch = false;
    // A range upside down is drawn as it is given: Qt orders min and max itself.
    achse->setRange(minimum, maximum);
}

void TFrameQYNMonitoring::YAchseSetzen(int n, double minimum, double maximum)
{
    if (!Gueltig(n))
        return;
    AchseSetzen(m_achseY[n], &m_yAutomatisch[n], minimum, maximum);
}

void TFrameQYNMonitoring::XAchseSetzen(int n, double minimum, double maximum)
{
    if (!Gueltig(n))
        return;
    AchseSetzen(m_achseX[n], &m_xAutomatisch[n], minimum, maximum);
}

// Runs on each timer tick and on show. Each changed curve's series gets all its points copied at
// once through replace.
void TFrameQYNMonitoring::AnzeigeAktualisieren()
{
    for (int n = 0; n < DiagrammAnzahl; ++n) {
        const QYNDiagrammDaten& d = m_daten[n];
        const QVector<int> geaendert = m_daten[n].GeaenderteKurvenNehmen();
        for (int k : geaendert)
            m_serien[n].at(k)->replace(d.Kurve(k).Punkte);

        // Auto-scaling runs only when some curve changed. It spans all active curves, limit curves
        // included, so a shown limit line stays in view.
        if (!geaendert.isEmpty() && (m_xAutomatisch[n] || m_yAutomatisch[n])) {
            bool leer = true;
            double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
            for (int k = 0; k < d.KurvenAnzahl(); ++k) {
                if (!d.Kurve(k).Aktiv)
                    continue;
                for (const QPointF& p : d.Kurve(k).Punkte) {
                    if (leer) {
                        x0 = x1 = p.x();
                        y0 = y1 = p.y();
                        leer = false;
                    }
                    x0 = std::min(x0, p.x());
                    x1 = std::max(x1, p.x());
                    y0 = std::min(y0, p.y());
                    y1 = std::max(y1, p.y());
                }
            }
            if (!leer) {
                if (m_xAutomatisch[n])
                    m_achseX[n]->setRange(x0, x1 > x0 ? x1 : x0 + 1);
                if (m_yAutomatisch[n])
                    m_achseY[n]->setRange(y0, y1 > y0 ? y1 : y0 + 1);
            }
        }

        // Status and min/max are refreshed only when values were added since the last tick.
        if (!m_labelsGeaendert[n])
            continue;
        m_labelsGeaendert[n] = false;
        Farben(PanelStatus[n], QYNStatusFarbe(d.Status()), Qt::black);
        PanelStatus[n]->setText(d.StatusText());
        int mi = 0;
        int ma = 0;
        // When MinMax reports nothing, the labels keep their previous text.
        if (d.MinMax(&mi, &ma)) {
            LabelMinimum[n]->setText(QString::number(mi));
            LabelMaximum[n]->setText(QString::number(ma));
            LabelMinimum[n]->adjustSize();
            LabelMaximum[n]->adjustSize();
        }
    }
}

// Maps the pointer x to a value on the sending chart's first data curve, then marks that same
// value in every chart.
void TFrameQYNMonitoring::CursorAnzeigen(int n, int x)
{
    // The first data series must exist, because its index is used to map positions below.
    if (!Gueltig(n) || !m_daten[n].HatDatenkurve())
        return;
    TQYNDiagramm* sender = Diagramme[n];
    QChart* chart = sender->chart();
    const QPointF szene = sender->mapToScene(QPoint(x, 0));
    QLineSeries* basis = m_serien[n].at(QYNDiagrammDaten::ErsteDatenkurve);
    const double xv = chart->mapToValue(chart->mapFromScene(szene), basis).x();
    // A pointer outside the x axis range hides the cursor in all charts.
    if (xv < m_achseX[n]->min() || xv > m_achseX[n]->max()) {
        CursorVerbergen();
        return;
    }
    // Truncated for the point lookup: 12.7 reads point 12, and -0.3 truncates to 0 and reads point
    // 0.
    const double xi = std::trunc(xv);
    for (int i = 0; i < DiagrammAnzahl; ++i) {
        TQYNDiagramm* d = Diagramme[i];
        LabelCursor[i]->show();
        LabelCursorWert[i]->show();
        // Charts without a data curve keep their cursor line hidden and show "-".
        if (!m_daten[i].HatDatenkurve()) {
            d->CursorSetzen(-1, 0, m_schriftfarbe);
            LabelCursorWert[i]->setText(QStringLiteral("-"));
            LabelCursorWert[i]->adjustSize();
            continue;
        }
        QLineSeries* s = m_serien[i].at(QYNDiagrammDaten::ErsteDatenkurve);
        const QPointF pos = d->chart()->mapToPosition(QPointF(xv, 0), s);
        const int px = d->mapFromScene(d->chart()->mapToScene(pos)).x();
        // The sender's height is used for every chart; all views share the height H.
        d->CursorSetzen(px, sender->height(), m_schriftfarbe);
        // Point number = truncated x, as for points fed with x = 0, 1, 2, ...; none there: "-".
        const QVector<QPointF>& punkte = m_daten[i].Kurve(QYNDiagrammDaten::ErsteDatenkurve).Punkte;
        const bool vorhanden = xi >= 0 && xi < double(punkte.size());
        LabelCursorWert[i]->setText(vorhanden ? ProgrammZahltext(punkte.at(int(xi)).y()) : QStringLiteral("-"));
        LabelCursorWert[i]->adjustSize();
    }
}

void TFrameQYNMonitoring::CursorVerbergen()
{
    for (int i = 0; i < DiagrammAnzahl; ++i) {
        LabelCursor[i]->hide();
        LabelCursorWert[i]->hide();
        Diagramme[i]->CursorSetzen(-1, 0, m_schriftfarbe);
    }
}

QString TFrameQYNMonitoring::ExportPfad(const QDateTime& zeit) const
{
    return DateiImOrdner(Ordner, QYNMonitoringExport::Dateiname(zeit));
}

bool TFrameQYNMonitoring::CSVExportieren()
{
    // The file name is built from the current date and time.
    const QString pfad = ExportPfad(QDateTime::currentDateTime());
    QList<const QYNDiagrammDaten*> diagramme;
    QStringList namen;
    // Every chart goes into the table, paired with its graph label as the column name.
    for (int n = 0; n < DiagrammAnzahl; ++n) {
        diagramme.append(&m_daten[n]);
        namen.append(LabelGraph[n]->text());
    }
    const QByteArray text = QYNMonitoringExport::Text(QYNMonitoringExport::Tabelle(diagramme, namen));
    QString fehler;
    if (!QYNMonitoringExport::Schreiben(pfad, text, &fehler)) {
        // Above the monitoring panel, which covers the whole window.
        if (QYNTeil) {
            Hauptfenster->Hinweisfrage = 0;
            Hauptfenster->HinweisAnzeigen(Texte("LabelFehlerSpeichernLogdatei") + QLatin1Char('\n')
                                          + QDir::toNativeSeparators(pfad) + QLatin1Char('\n') + fehler,
                                      false, true, false, false);
            // Raised so the notice shows above this page.
            Hauptfenster->PanelHinweis->raise();
        }
        return false;
    }
    // Reloaded so the new file appears in the list.
    DateilisteFuellen();
    return true;
}

void TFrameQYNMonitoring::DateilisteFuellen()
{
    ListBoxLogfiles->clear();
    ListBoxLogfiles->addItems(QYNMonitoringExport::Dateien(Ordner));
}

void TFrameQYNMonitoring::ButtonZurueckMouseUp()
{
    if (QYNTeil)
        Hauptfenster->BefehlAusfuehren(254);
}

void TFrameQYNMonitoring::Button1Click()
{
    CSVExportieren();
}

void TFrameQYNMonitoring::FrameResize()
{
    const int h = height();
    // The two buttons, finger-sized, close the left column: in the right one the labels of the
    // lowest chart would run under them. The file list gives up the room.
    const int knopf = KachelFingerbreite;
    const int platz = 2 * (knopf + 4);
    // Everything is anchored to the bottom edge. At h = 600 the file list is 373 - platz high, and
    // the error log starts at 381 - platz. The group box ends at h - platz, 2 px above Button1 at
    // h - 2·knopf - 6. ButtonZurueck ends 2 px above the bottom.
    ListBoxLogfiles->setGeometry(3, 3, 124, h - DesignHoehe + 77 - platz);
    ListBoxErrorlog->setGeometry(3, h - DesignHoehe + 85 - platz, 124, 114);
    GroupBoxMonitoring->setGeometry(3, h - DesignHoehe + 199 - platz, 124, 105);
    Button1->setGeometry(3, h - 2 * knopf - 6, 124, knopf);
    ButtonZurueck->setGeometry(3, h - knopf - 2, 124, knopf);

    // Chart layout needs Hauptfenster, so without QYNTeil or charts only the left column moves.
    if (DiagrammAnzahl <= 0 || !QYNTeil)
        return;
    const int CW = Hauptfenster->width();
    const int CH = Hauptfenster->height();
    const int H = CH / DiagrammAnzahl;
    const int W = CW - 260;
    for (int i = 0; i < DiagrammAnzahl; ++i) {
        const int T = i * H;
        Diagramme[i]->setGeometry(130, T, W, H);
        LabelMinText[i]->move(CW - 127, T);
        LabelMaxText[i]->move(CW - 127, T + 15);
        LabelMinimum[i]->move(RechterRand(LabelMinText[i]) + 5, T);
        LabelMaximum[i]->move(RechterRand(LabelMaxText[i]) + 5, T + 15);
        LabelName[i]->move(CW - 127, T + 30);
        PanelStatus[i]->move(CW - 127, T + 45);
    }
}

void TFrameQYNMonitoring::showEvent(QShowEvent* e)
{
    TSeitenFrame::showEvent(e);
    // Brings the page up to date at once, without waiting for the first tick.
    AnzeigeAktualisieren();
    if (!m_zeichenTakt.isActive())
        m_zeichenTakt.start();
}

void TFrameQYNMonitoring::hideEvent(QHideEvent* e)
{
    TSeitenFrame::hideEvent(e);
    // While hidden no redraw work runs; values still collect in the models.
    m_zeichenTakt.stop();
}

namespace {
// Object name by which TestdatenLaufen finds a running test timer.
const char TestdatenTaktName[] = "QYNTestdatenTakt";
}

bool TFrameQYNMonitoring::TestdatenLaufen() const
{
    // Searches direct children only, which is where QYNMonitoringTestdatenFuellen parents the
    // timer.
    const QTimer* takt = findChild<QTimer*>(QLatin1String(TestdatenTaktName), Qt::FindDirectChildrenOnly);
    return takt && takt->isActive();
}

void QYNMonitoringTestdatenFuellen(TFrameQYNMonitoring* seite, std::function<bool()> weiter,
                                   std::function<void(int)> fertig)
{
    // weiter is asked once before starting; a false answer, like a null page, reports 0 points to
    // fertig.
    if (!seite || !weiter()) {
        if (fertig)
            fertig(0);
        return;
    }
    // Each of the two new curves is the first data curve of its chart, index 4 after the four
    // limit curves, which the ticks below feed.
    seite->KurveHinzufuegen(0, QStringLiteral("Motorstrom"));
    seite->YAchseSetzen(0, 0.0, 100.0);
    seite->XAchseSetzen(0, 0.0, 600.0);
    seite->KurveHinzufuegen(1, QStringLiteral("Testkurve"));
    seite->YAchseSetzen(1, 0.0, 100.0);
    seite->XAchseSetzen(1, 0.0, 600.0);
    seite->GrenzwerteSetzen(0, false, 40.0, 60.0, 0.0);
    seite->GrenzwerteSetzen(1, true, 10.0, 20.0, 50.0);

    // Owned by the page: it goes with it.
    auto* takt = new QTimer(seite);
    takt->setObjectName(QLatin1String(TestdatenTaktName));
    takt->setTimerType(Qt::PreciseTimer);
    takt->setInterval(1);
    // Shared so the copied lambda and its later calls all count the same steps.
    auto schritte = std::make_shared<int>(0);
    QObject::connect(takt, &QTimer::timeout, seite,
                     [seite, takt, schritte, weiter = std::move(weiter), fertig = std::move(fertig)] {
                         // Asked after each point, once the events since have run.
                         const bool verlassen = *schritte > 0 && !weiter();
                         if (!verlassen) {
                             const int i = (*schritte)++;
                             const double x = i;
                             const int q = i / 10;
                             // Chart 0 gets q plus a random value below q: at i = 57, q = 5 and y
                             // lies in 5 to 9. Chart 1 gets x / 5, so i = 250 gives 50.
                             const int r = q > 0 ? int(QRandomGenerator::global()->bounded(q)) : 0;
                             const QColor gruen(0x00, 0x80, 0x00);
                             seite->WerteHinzufuegen(0, 4, x, double(q + r), gruen);
                             seite->WerteHinzufuegen(1, 4, x, x / 5.0, gruen);
                         }
                         // Stops after 600 points or when weiter turns false; fertig receives the
                         // number of points fed.
                         if (verlassen || *schritte == 600) {
                             takt->stop();
                             // The name is cleared so TestdatenLaufen reports false at once, while
                             // the timer still waits for deleteLater.
                             takt->setObjectName(QString());
                             takt->deleteLater();
                             if (fertig)
                                 fertig(*schritte);
                         }
                     });
    takt->start();
}

QString QYNMonitoringOrdner(const QString& monitoringPfad)
{
    // An empty path falls back to the temp location, and a missing trailing slash is added: "mon"
    // becomes "mon/".
    QString ordner = monitoringPfad.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                                              : monitoringPfad;
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    return ordner;
}
