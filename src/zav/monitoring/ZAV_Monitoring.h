#pragma once

#include <QChartView>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <memory>

#include "app/Seite.h"
#include "zav/monitoring/ZAVMonitoringDiagrammRegeln.h"
#include "zav/monitoring/ZAVMonitoringLog.h"

class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QValueAxis;
class TZAVTeil;
struct ZAVLogErgebnis;

// A chart of the monitoring page: drag a rectangle to zoom, drag from right to left or click the
// right button to undo the zoom, the wheel scrolls the time axis. The page couples the time axes of its two charts.
class TZAVMonitoringDiagramm : public QChartView
{
    Q_OBJECT

public:
    // Takes `chart` from the start: a view built without one makes a default chart, which setChart
    // would only let go of, never delete.
    TZAVMonitoringDiagramm(QChart* chart, QWidget* parent);

    // Times the chart was painted on screen (tests and the benchmarks: what the user sees).
    quint64 Gemalt() const { return m_gemalt; }

signals:
    void Gezoomt();
    void ZoomZurueckgesetzt();
    void Gescrollt();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void ZoomZuruecksetzen();

    bool m_ziehen = false;
    QPointF m_ziehenAb;
    quint64 m_gemalt = 0;
};

// The log name on the "Dateiname" tile. text() stays the whole name (the log start compares it);
// what is drawn never cuts through letters: it wraps at blanks, inside a word too long for a line,
// and a name too long for the label's lines at its font is shortened in the middle with "…", so
// its beginning and its end, by which logs are told apart, both show.
class TDateinameLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
    // The text as drawn, lines broken by '\n' (a line broken at a blank keeps it at its end);
    // text() itself while the label draws it as any label would.
    QString AngezeigterText() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Page 40: the regulator's monitoring page. It fills the whole window (the monitoring panel), so
// it carries its own Home tile. A recording writes every sample the poll hands over into the CSV
// log and charts current, flow and inlet pressure in a sliding 30 s window.
class TFrameZAVMonitoring : public TSeitenFrame
{
    Q_OBJECT

public:
    // Time axes of the charts.
    enum class Zeitachse { Fest, Automatisch, Gezoomt };

    static constexpr int ZeichenTaktMs = 40; // at most 25 repaints a second
    static constexpr int LinienBreite = 2;   // pen of the live traces, pixels
    static constexpr int KachelOben = 6;
    static constexpr int KachelGroesse = 100;
    static constexpr int DateinameBreite = 206;
    static constexpr int Abstand = 6;
    static constexpr int WerteHoehe = 20;

    explicit TFrameZAVMonitoring(THauptfenster* owner);
    ~TFrameZAVMonitoring() override;

    void DateinameAnzeigen();
    // 0 idle, 1 recording, 3 stopped.
    void LogKachelnSetzen(int Modus);

    // ---- charts ----
    void DiagrammeInitialisieren();
    // One sample of the poll (metric values): converted into the unit system, charted and logged.
    void MesswertHinzufuegen(double MesswertZeit, quint64 DauerMs, double Strom, double Durchfluss,
                             double Eingangsdruck, double Ausgangsdruck, double Versorgungsspannung,
                             double Temperatur);
    void DurchflussAchseAnpassen();
    void BasisFlussAnzeigen(double Wert, int Maximum);
    // Whole series at once (a loaded log, X in seconds since its start, values in display units):
    // the charts stop showing live values. startZeit: wall-clock time of X = 0 for clock labels.
    void DiagrammeSetzen(const QList<QPointF>& Strom, const QList<QPointF>& Durchfluss,
                         const QList<QPointF>& Eingangsdruck, const QDateTime& startZeit = QDateTime());
    // A stored log (viewer and report): every row stays with the page and the charts draw the rows
    // of the range shown, decimated to the plot width, so a zoom shows every row of its range. The
    // averages and left-axis maxima are those of all rows. DiagrammeInitialisieren drops it.
    void LogAnzeigen(std::shared_ptr<const ZAVLogErgebnis> log);
    // The first drawing of a log, decimated where the log was read: the whole time span at the
    // columns the plot had then (LogAnsichtBreite). LogZeichnen takes it when range and columns
    // still match.
    struct LogAnsicht
    {
        double Von = 0.0, Bis = 0.0;
        int Breite = 0;
        QList<QPointF> Strom, Fluss, Druck;
    };
    int LogAnsichtBreite() const;
    static LogAnsicht LogAnsichtBilden(const ZAVLogErgebnis& log, int breite);
    void LogAnzeigen(std::shared_ptr<const ZAVLogErgebnis> log, LogAnsicht ansicht);
    bool LogAngezeigt() const { return m_log != nullptr; }
    // Drops the rows of a shown log, series and all, and gives their memory back to the system.
    void LogVerwerfen();
    // Brings the charts up to the data; the repaint tick calls it.
    void DiagrammeZeichnen();

    // ---- the log ----
    // mitGasflussDR: the regulator's firmware has the pressure-mode gas flow (asked just before).
    bool LogdateiAnlegen(bool mitGasflussDR);
    void LogTextSchreiben(const QString& text);
    bool LogdateiSchliessen();
    bool LogOffen() const { return Logdatei.Offen(); }
    const ZAVMonitoringLog& Log() const { return Logdatei; }

    // Title of the page's report by the connected variant.
    QString Berichtstitel() const { return m_berichtstitel; }

    TKachel* PanelDateiname = nullptr;
    QLabel* LabelDateiname = nullptr;
    TDateinameLabel* LabelDateinameWert = nullptr;
    TKachel* PanelLogStart = nullptr;
    TKachel* PanelLogStop = nullptr;
    TKachel* PanelLogSpeichern = nullptr;
    TKachel* PanelLogLaden = nullptr;
    TKachel* PanelErhoehen = nullptr;
    TKachel* PanelVerringern = nullptr;
    TKachel* PanelDurchfluss = nullptr;
    QLabel* LabelSollDurchfluss = nullptr;
    TGauge* GaugeDurchfluss = nullptr;
    QLabel* LabelDurchflussWert = nullptr;
    QLabel* LabelDurchflussEinheit = nullptr;
    TKachel* PanelEinstellungen = nullptr;
    TKachel* PanelZurueck = nullptr;
    TKachel* PanelHome = nullptr;
    QFrame* PanelWerte = nullptr;
    QLabel* LabelWerte = nullptr;

    TZAVMonitoringDiagramm* ChartStrom = nullptr;
    TZAVMonitoringDiagramm* ChartGas = nullptr;
    QLineSeries* LineSeries1 = nullptr; // current
    QLineSeries* Series1 = nullptr;     // flow
    QLineSeries* Series2 = nullptr;     // inlet pressure
    QLineSeries* Series5 = nullptr;     // average flow
    QLineSeries* Series6 = nullptr;     // average inlet pressure

    QValueAxis* AchseStromLinks = nullptr;
    QValueAxis* AchseStromRechts = nullptr;
    QValueAxis* AchseStromUnten = nullptr;
    QDateTimeAxis* AchseStromUhrzeit = nullptr;
    QValueAxis* AchseGasLinks = nullptr;
    QValueAxis* AchseGasRechts = nullptr;
    QValueAxis* AchseGasUnten = nullptr;
    QDateTimeAxis* AchseGasUhrzeit = nullptr;

    bool LiveAnzeige = false;
    QString Dezimaltrennzeichen;
    bool DateiImperial = false;
    int Schreiblaenge = 0;

    const ZAVMonitoringFenster& Fenster() const { return m_fenster; }
    Zeitachse ZeitachseZustand() const { return m_zeitachse; }
    bool Uhrzeitmodus() const { return m_uhrzeit; }
    // Range of the time axes in seconds since the start (in both time modes).
    double ZeitMinimum() const { return m_zeitMin; }
    double ZeitMaximum() const { return m_zeitMax; }
    // Repaints done (tests and the benchmark: bounded by the repaint tick).
    quint64 Zeichnungen() const { return m_zeichnungen; }
    // Both charts were painted on screen since the last repaint brought them new data.
    bool ZeichnungGemalt() const;

    // The coupling of the time axes, as the charts' gestures call it.
    void ChartZoom(TZAVMonitoringDiagramm* quelle);
    void ChartUndoZoom();

protected:
    void FrameResize() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    TKachel* Kachel(const QString& name, const QString& text, const QString& symbol, int hover, int code);
    void ZeitachsenSetzen(double minimum, double maximum);
    // A vertical axis from 0 to maximum, its label step fitted to its chart's height.
    void WertachseSetzen(QValueAxis* a, double maximum, double minimum = 0.0);
    void SenkrechteAchsenTeilen();
    // The axis' title in full; the page sets it as its axis' length allows.
    void AchsentitelSetzen(QValueAxis* a, const QString& titel);
    void AchsentitelEinpassen();
    void UhrzeitmodusSetzen(bool an);
    void Geaendert();
    void MesswertGeaendert();
    void LogZeichnen();
    static void Zustand(TKachel* k, int zustand); // 0 active, 1 greyed, 2 hidden

    TZAVTeil* m_form;
    ZAVMonitoringLog Logdatei;
    ZAVMonitoringFenster m_fenster;
    Zeitachse m_zeitachse = Zeitachse::Fest;
    double m_zeitMin = 0.0;
    double m_zeitMax = 30.0;
    bool m_uhrzeit = false;
    qint64 m_startEpochMs = 0;
    bool m_datenGeaendert = false;
    quint64 m_zeichnungen = 0;
    quint64 m_gemaltStrom = 0;
    quint64 m_gemaltGas = 0;
    QString m_berichtstitel;
    struct Achsentitel
    {
        QString Titel;
        double Laenge = -1.0; // the length it was set for
    };
    QHash<QValueAxis*, Achsentitel> m_achsentitel;
    std::shared_ptr<const ZAVLogErgebnis> m_log;
    std::unique_ptr<LogAnsicht> m_vorab;
    QTimer m_zeichenTakt;
    QElapsedTimer m_seitZeichnung; // since the last repaint
    QTimer m_flushTakt;
};

// Set and cleared by the page switcher; null while page 40 does not exist.
extern QPointer<TFrameZAVMonitoring> FrameZAVMonitoring;

// Log Laden (109) or Log Speichern (108) is under way: its file dialog is open or its log is read.
bool ZAVMonitoringAuswertungLaeuft();
