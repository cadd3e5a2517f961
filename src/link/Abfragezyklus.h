#pragma once

#include <QSet>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class Anfragesteuerung;

// The poll of one device link, the same for the regulator and the cleaning station. While a link
// lasts it asks the device for the values of the page shown: a pass queues the page's reads (the
// family's table) on the request engine as one Durchgang, and the next pass comes one interval
// after the end of the last. It runs only for the link it was started on: a pass that ends after
// its link has ended starts nothing, and the work on its values does not run.
//   - A change to another page drops the pass of the page left (its reads not written yet).
//   - Pauses are held by whoever pauses (a procedure that has the device to itself); the poll runs
//     when none is held, so one procedure cannot end another's pause.
//   - A tapped request still on its way defers the pass by one interval.
// Knows no widgets; the family supplies the table and which page is shown.
class Abfragezyklus : public QObject
{
    Q_OBJECT

public:
    // Queues the reads of the page (and the work on their values with nachDurchgang) and may set
    // the interval; runs inside the pass.
    using Tabelle = std::function<void(int seite)>;

    explicit Abfragezyklus(Anfragesteuerung* anfragen, QObject* parent = nullptr);

    void setTabelle(Tabelle tabelle) { m_tabelle = std::move(tabelle); }
    // The page shown now.
    void setSeitenquelle(std::function<int()> seite) { m_seitenquelle = std::move(seite); }
    // Besides the pauses: whether the device may be asked at all (false: the port is lent out).
    void setFrei(std::function<bool()> frei) { m_frei = std::move(frei); }

    void setIntervall(int ms) { m_timer.setInterval(ms); }
    int intervall() const { return m_timer.interval(); }
    // Precise: a pass never comes before its interval is over.
    Qt::TimerType zeitgeberArt() const { return m_timer.timerType(); }

    // Passes for the link that runs now, the first one interval from now.
    void starten();
    // No more passes; the work on the values of a pass under way does not run.
    void stoppen();
    // A pass is due or under way for the current link (due also while paused: it is deferred).
    bool laeuft() const;
    // A pass of this run is under way: its end schedules the next one.
    bool durchgangLaeuft() const { return m_durchgangLaeuft; }
    // The link that starten() began with is the current one.
    bool gebunden() const;

    // The page about to be shown: the pass of another page is dropped.
    void seiteWechselt(int seite);
    // The page the last pass asked for (-1 before the first).
    int seite() const { return m_seite; }

    // A pause held as long as the handle lives (or until freigeben()). It outlasts a reconnect: a
    // procedure that waits for its device's restart keeps the poll off the new link as well.
    class Pause
    {
    public:
        Pause() = default;
        ~Pause() { freigeben(); }
        Pause(Pause&& o) noexcept;
        Pause& operator=(Pause&& o) noexcept;
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
        void freigeben();
        bool haelt() const;

    private:
        friend class Abfragezyklus;
        QPointer<Abfragezyklus> m_zyklus;
        quint64 m_id = 0;
    };
    Pause pausieren();
    bool pausiert() const;
    int pausen() const { return int(m_pausen.size()); }

    // Inside the table: tun runs once the pass's reads have ended, only when the pass was whole
    // (not dropped by a page change) and its link still runs.
    void nachDurchgang(std::function<void()> tun);

    // What the timer runs: one pass, or one interval later when the device is busy or paused.
    void faellig();

signals:
    // A pass begins for the page (after its queries are queued nothing more is said).
    void durchgangBegonnen(int seite);

private:
    void freigeben(quint64 id);

    Anfragesteuerung* m_anfragen;
    QTimer m_timer;
    Tabelle m_tabelle;
    std::function<int()> m_seitenquelle;
    std::function<bool()> m_frei;
    bool m_aktiv = false;
    quint32 m_verbindung = 0;
    quint64 m_lauf = 0; // counts starten() and stoppen(): a pass of an earlier run restarts nothing
    bool m_durchgangLaeuft = false;
    int m_seite = -1;
    quint64 m_naechstePause = 0;
    QSet<quint64> m_pausen;
};
