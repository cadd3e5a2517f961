#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

#include "link/Abfragezyklus.h"
#include "zav/service/ZAVKalibrierZeiten.h"

class TZAVTeil;

// Tolerance bands of the five set points 2, 5, 10, 20 and 30 l/min, bounds included.
struct ZAVKalibrierband
{
    double Sollwert;
    double Unten;
    double Oben;
};
extern const ZAVKalibrierband ZAVKalibrierbaender[5];
// The regulator's set points in 1/100 l/min, in the order of the bands.
extern const int ZAVKalibriersollwerte[5];

// True when every value lies within its band (a value that is not a number fails).
bool ZAVKalibrierwerteImBand(const double werte[5]);
// Result codes of an adjustment that count as failure: "202".."207" and "Fehler".
bool ZAVJustageFehlgeschlagen(const QString& ergebnis);

// What the protocol needs of a run, taken at its step 14.
struct ZAVKalibrierprotokollKopf
{
    QString Geraetetyp;   // "ZAV 2" or "ZAV 2 Net"
    QString Dateityp;     // "ZAV_2" or "ZAV_2_Net"
    QString Seriennummer;
    QString Firmware;
    QString Datum;        // date and time for the reader, minutes
    QString Zeitstempel;  // yyyyMMdd_HHmmss, part of the file name
};

// The calibration and the adjustment of the calibration page: two state machines on one step
// timer and one time-out timer. They talk to the regulator through the command set and to the
// user through the signals; they own no widget, so the page only mirrors their state.
//
// Nothing waits: a step queues its requests and, behind them in the regulator's request queue, the
// rest of its work; the step timer starts again once that has run, so every interval counts from
// the end of a step as before. Until the rest runs the page may be freed (link lost: the home page
// replaces it) or the link may change; the rest checks both and stops the run when anything moved.
// A tick that comes while a step's requests are still queued is left out (the next one comes);
// a time-out then runs once they are done, unless the step set a new one.
class TZAVKalibrierablauf : public QObject
{
    Q_OBJECT

public:
    explicit TZAVKalibrierablauf(const ZAVKalibrierZeiten& zeiten, QObject* parent = nullptr);
    ~TZAVKalibrierablauf() override;

    // The page reports whether it is still the page 61 on screen (set by the page).
    std::function<bool()> SeiteVorhanden;

    // ---- operations ----
    void KalibrierungStarten();
    void JustageStarten();
    void KalibrierSchritt();
    void JustageSchritt();
    bool KalibrierwertePruefen();
    bool ProtokolldatenErmitteln();

    // ---- timer events ----
    void TimerKalibrierungTimer();
    void TimerKalibrierungTimeOutTimer();
    void TimerResetWartenTimer();

    // ---- state ----
    bool KalibrierungAktiv = false;
    bool ProtokollBereit = false;
    bool KalibrierungOk = false;
    bool JustageAktiv = false;
    bool JustageAnzeigeAktiv = false;
    bool JustageSchnell = false;
    int Kalibrierschritt = 0;
    int Justageschritt = 0;
    int JustageTakte = 0;
    bool GasfaktorGesendet = false;
    bool GasartGesendet = false;
    int PlausibilitaetsVersuche = 0;
    QString Kalibrierstatus;
    double Kalibriermesswerte[5] = {};
    QString Wertetexte[5];       // the value labels of the page
    double Kalibrierdruck = 0.0;
    QString Kalibrierergebnis;   // "Ok" or "Error"
    ZAVKalibrierprotokollKopf Protokoll;
    int Gaugeposition = 0;

    QTimer TimerKalibrierung;
    QTimer TimerKalibrierungTimeOut;
    QTimer TimerResetWarten;

    const ZAVKalibrierZeiten& Zeiten() const { return m_zeiten; }
    // A procedure runs, or the regulator restarts after a failed calibration: the page keeps its
    // tiles and the navigation locked.
    bool Laeuft() const { return KalibrierungAktiv || JustageAktiv || m_neustartPause; }
    // The restart after a failed calibration: requests are held until the regulator is back.
    bool NeustartPause() const { return m_neustartPause; }
    // A tick's or a time-out's requests, or the work behind them, are still queued.
    bool SchrittLaeuft() const { return m_ausstehend > 0; }

signals:
    // A notice with its question id; the page shows it on the main form's notice panel.
    void hinweis(const QString& text, int frage, bool ok, bool ja, bool nein);
    // Home, back and quit: true frees them, false locks them.
    void navigationFreigeben(bool frei);
    void beendenSperren();
    void anzeigeGeaendert();

private:
    void Timeout(int ms);
    void TimeoutStoppen();
    void Takt(int ms);
    // A calibration step's hand-over: the next step's time-out, its tick, then the step.
    void NaechsterSchritt(int schritt, int timeout, int takt);
    void GaugeSetzen(int position);
    void WertZeigen(int index, double wert);
    // Behind a step's requests: the page, the link and the step are the ones the step began with.
    bool KalibrierungWeiter(int schritt, quint32 verbindung);
    // Between ticks: a run whose link ended (or was replaced) since its step 1 stops there.
    bool LaufVerbindungWeg();
    bool JustageWeiter(int schritt, quint32 verbindung);
    // True (and the run stopped) unless the link is still the given one.
    bool VerbindungWeg(quint32 verbindung);
    bool SeiteDa() const;
    // True (and every timer stopped) once the page is no longer page 61 on screen.
    bool TimerOhneSeite();
    // A run whose link changed under it ends here, with the navigation free.
    void Abbrechen();
    // "reset" with the wait for the regulator's restart.
    void NeustartSenden();
    // The end of that wait: weiter(true) on the link the run goes on with (a new one when the
    // regulator closed its TCP link as it restarted); weiter(false) when it did not come back,
    // the run stopped and the link loss reported.
    void NachNeustartWeiter(std::function<void(bool)> weiter);
    void NeustartWartenAufgeben();
    void JustagefortschrittAnzeigen(int schritt);
    void JustageBeenden();
    void JustageTimeout();

    ZAVKalibrierZeiten m_zeiten;
    quint32 m_laufVerbindung = 0; // the link a run started on
    int m_ausstehend = 0;         // sequences of ticks and time-outs not yet through
    bool m_neustartPause = false;
    Abfragezyklus::Pause m_abfragePause; // the run has the regulator to itself
    void AbfragePausieren(TZAVTeil* f);
    bool m_neustartWarten = false; // this run waits for the regulator's restart
    // Queues tun in the regulator's request queue behind what is queued before it (it runs at once
    // when nothing is); dropped when this object is gone by then.
    void Danach(std::function<void()> tun);
    void FolgeBeginnt() { ++m_ausstehend; }
    // Ends a sequence; once none is left, a time-out that came due meanwhile runs.
    void FolgeEndet();
    // Counts every start and stop of the time-out: one that came due during a step and was set
    // anew or stopped by that step is void.
    int m_timeoutStand = 0;
    bool m_timeoutNachholen = false;
    int m_timeoutFaellig = 0;
    void KalibrierTimeout(std::function<void()> weiter);
};
