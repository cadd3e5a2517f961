#pragma once

#include <QChartView>
#include <QColor>
#include <QPointer>
#include <QTimer>

#include <functional>

#include "app/Seite.h"
#include "qyn/Qyn_monitoringDaten.h"

class QGroupBox;
class QLabel;
class QLineSeries;
class QListWidget;
class QPushButton;
class QValueAxis;
class TFrameQYNMonitoring;

// One chart of the page; it reports the pointer to the page and draws the cursor line over the
// finished picture.
class TQYNDiagramm : public QChartView
{
    Q_OBJECT

public:
    // Takes `chart` from the start: the view then never makes (and leaks) a default chart of its own.
    TQYNDiagramm(TFrameQYNMonitoring* seite, int index, QChart* chart, QWidget* parent);

    // Pixel column of the cursor line, -1: none. The line runs from y = 10 to hoehe - 10.
    void CursorSetzen(int px, int hoehe, const QColor& farbe);
    int CursorSpalte() const { return m_cursorX; }

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    TFrameQYNMonitoring* m_seite;
    int m_index;
    int m_cursorX = -1;
    int m_cursorHoehe = 0;
    QColor m_cursorFarbe;
};

// The QYN monitoring page (page 14): up to five stacked charts with limit lines, a status panel,
// the smallest and largest value and a cursor through all charts. It has no data of its own: its
// creator adds curves, axis ranges, limits and points. Points go into the model at once; the charts
// draw them on a repaint tick (at most 25 a second, none while the page is hidden).
class TFrameQYNMonitoring : public TSeitenFrame
{
    Q_OBJECT

public:
    static constexpr int MaxDiagramme = 5;
    static constexpr int ZeichenTaktMs = 40;

    TFrameQYNMonitoring(THauptfenster* owner, const QColor& Hintergrund, const QString& Ordner, int Anzahl);
    ~TFrameQYNMonitoring() override;

    // Chart numbers at or above DiagrammAnzahl (or below 0) are ignored by every operation.
    void KurveHinzufuegen(int n, const QString& titel);
    void GrenzwerteSetzen(int n, bool zweiseitig, double vorwarnung, double stoerung, double sollwert);
    void WerteHinzufuegen(int n, int k, double x, double y, const QColor& farbe);
    void YAchseSetzen(int n, double minimum, double maximum);
    void XAchseSetzen(int n, double minimum, double maximum);

    // Writes all charts into "LogFile_<stamp>.csv" in Ordner and lists the folder again; a file
    // that cannot be written is reported on the notice panel and leaves the list as it was.
    bool CSVExportieren();

    // Mouse column x over chart n; outside the bottom axis's range the cursor is hidden.
    void CursorAnzeigen(int n, int x);
    void CursorVerbergen();

    // Brings the charts and labels up to the model; the repaint tick calls it.
    void AnzeigeAktualisieren();

    const QYNDiagrammDaten& Daten(int n) const { return m_daten[n]; }
    QLineSeries* Serie(int n, int k) const;
    QValueAxis* AchseX(int n) const { return m_achseX[n]; }
    QValueAxis* AchseY(int n) const { return m_achseY[n]; }
    QColor Schriftfarbe() const { return m_schriftfarbe; }
    bool ZeichenTaktLaeuft() const { return m_zeichenTakt.isActive(); }
    // The test data of page 14 are still being added.
    bool TestdatenLaufen() const;

    QPushButton* ButtonZurueck = nullptr;
    QListWidget* ListBoxLogfiles = nullptr;
    QListWidget* ListBoxErrorlog = nullptr;
    QGroupBox* GroupBoxMonitoring = nullptr;
    QPushButton* Button1 = nullptr;

    TQYNDiagramm* Diagramme[MaxDiagramme] = {};
    QLabel* LabelGraph[MaxDiagramme] = {};
    QLabel* LabelMinText[MaxDiagramme] = {};
    QLabel* LabelMaxText[MaxDiagramme] = {};
    QLabel* LabelMinimum[MaxDiagramme] = {};
    QLabel* LabelMaximum[MaxDiagramme] = {};
    QLabel* LabelName[MaxDiagramme] = {};
    QLabel* PanelStatus[MaxDiagramme] = {};
    QLabel* LabelCursor[MaxDiagramme] = {};
    QLabel* LabelCursorWert[MaxDiagramme] = {};

    int DiagrammAnzahl = 0;
    QString Ordner;

    // The file name an export at this moment writes to.
    QString ExportPfad(const QDateTime& zeit) const;

protected:
    void FrameResize() override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void ButtonZurueckMouseUp();
    void Button1Click();
    void DateilisteFuellen();
    bool Gueltig(int n) const { return n >= 0 && n < DiagrammAnzahl; }
    void AchseSetzen(QValueAxis* achse, bool* automatisch, double minimum, double maximum);

    QColor m_schriftfarbe;
    QYNDiagrammDaten m_daten[MaxDiagramme];
    QList<QLineSeries*> m_serien[MaxDiagramme];
    QValueAxis* m_achseX[MaxDiagramme] = {};
    QValueAxis* m_achseY[MaxDiagramme] = {};
    bool m_xAutomatisch[MaxDiagramme] = {};
    bool m_yAutomatisch[MaxDiagramme] = {};
    bool m_labelsGeaendert[MaxDiagramme] = {};
    QTimer m_zeichenTakt;
};

extern QPointer<TFrameQYNMonitoring> FrameQYNMonitoring;

// The page switcher's test data: 600 points per chart for the two charts of page 14, one point of
// each chart per millisecond from a timer of the page, so that the curves grow visibly while the
// window goes on. Returns at once. Stops as soon as weiter() is false (the page was left) and then
// tells fertig the number of steps done; nothing more happens once the page is gone.
void QYNMonitoringTestdatenFuellen(TFrameQYNMonitoring* seite, std::function<bool()> weiter,
                                   std::function<void(int)> fertig = {});

// Folder of the page's file list and export: the monitoring folder of the settings (ending in a
// separator), the temporary folder while none is set.
QString QYNMonitoringOrdner(const QString& monitoringPfad);
