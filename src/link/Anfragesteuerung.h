#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// The request engine of a device link, the same for the regulator and the cleaning station. Nothing
// here waits: requests go into a queue, each with what to do once it has ended, and the engine
// writes the next one when the open one is answered, given up, or expects no reply.
//   - one request on the wire at a time;
//   - an open request is sent again when the time-out expires (3 times, 500 ms apart), then given up
//     (one sent once, sendenEinmal, just ends);
//   - after 20 writes without any sign of life the link counts as lost;
//   - a device that went away (closed by its far end, unplugged, its write failed) ends the link
//     at once;
//   - every connect and disconnect counts the link number up; a request queued on one link is
//     never written on another.
// Besides requests the queue holds steps (code that runs once everything before it has ended) and
// pauses (nothing is written for a while). What a step or a reply handler queues comes right after
// it, so a sequence keeps its order on the wire. Queued from elsewhere (a tap, a reply of the
// parser), a request goes ahead of the poll pass's requests not yet written; a poll pass
// (Durchgang) appends to the end.
// It writes to whatever QIODevice the link runs on (serial port, socket, a fake device in tests)
// and splits what arrives into replies with the family's framing; the family decides which reply
// answers the open request (beantwortet()). Knows no widgets.
class Anfragesteuerung : public QObject
{
    Q_OBJECT

public:
    enum class Ergebnis {
        Beantwortet,       // the open request was answered
        OhneAntwort,       // written; none was expected
        Aufgegeben,        // no reply after the resends
        Grenze,            // not written: too many writes without a sign of life
        Verworfen,         // not written: no link, or the queue was emptied
        Abgebrochen,       // ended without a reply (its link ended while it was open or queued)
        Unbeantwortet,     // sent once without resends (sendenEinmal), no reply in its time; the link stays
    };
    Q_ENUM(Ergebnis)
    // Getrennt: the device itself went away (geraetVerloren, or a write on it failed).
    enum class Verlust { KeineAntwort, KeineVerbindung, Getrennt };
    Q_ENUM(Verlust)

    using Fertig = std::function<void(Ergebnis)>;

    explicit Anfragesteuerung(QObject* parent = nullptr);
    ~Anfragesteuerung() override;

    void setZeitlimitMs(int ms) { m_zeitlimit.setInterval(ms); }
    int zeitlimitMs() const { return m_zeitlimit.interval(); }
    void setMaxWiederholungen(int n) { m_maxWiederholungen = n; }
    void setUnbeantwortetGrenze(int n) { m_grenze = n; }
    // Splits received bytes into replies; leeren drops a half-received one.
    void setRahmung(std::function<QList<QByteArray>(const QByteArray&)> hinzufuegen, std::function<void()> leeren);
    // The station wants an empty receiver before every request (a stale half frame would swallow the reply).
    void setLeerenVorJederAnfrage(bool ja) { m_leerenVorAnfrage = ja; }
    // The device may answer on a new link what reached it on the one before (a station on its serial
    // line answers what it got before the port closed): the copies a link still owed when it ended
    // are kept, and replies naming them come as Vorher.
    void setSchuldUeberdauertVerbindung(bool ja) { m_schuldUeberdauert = ja; }

    // A link begins on the device (already open) / ends. Both count the link number up; what is
    // open or queued for the old link ends (Abgebrochen), its steps run. Ending does not close the
    // device (its owner does).
    void verbindungBeginnt(QIODevice* geraet);
    void verbindungEndet();
    // A connect is under way (a TCP handshake): the old link ends here, and what is queued from
    // now on waits for verbindungBeginnt, which then counts no new link. A failed connect ends
    // with verbindungEndet.
    void verbindungKommt();
    bool verbunden() const { return !m_geraet.isNull(); }
    QIODevice* geraet() const { return m_geraet; }
    quint32 verbindungsNummer() const { return m_verbindungsNummer; }

    // Queues one request for the current link. fertig runs once it has ended (answered, written
    // without reply, given up, dropped); whatever fertig queues comes next. Without a link it ends
    // at once (Verworfen), still in queue order.
    void senden(const QByteArray& daten, bool antwortErwartet, Fertig fertig = {});
    // As senden with a reply expected, but written once: its time-out sends no copy and gives up no
    // link, it ends the request (Unbeantwortet). For an action that must not happen twice; its copy
    // stays owed, so a late answer is recognised as late.
    void sendenEinmal(const QByteArray& daten, Fertig fertig = {});
    // Queues code that runs once everything queued before it has ended; nothing when kontext is
    // gone by then.
    void schritt(std::function<void()> tun, QObject* kontext = nullptr);
    // Queues a pause: nothing after it is written for ms milliseconds. It belongs to the link it
    // was queued on: a new link (verbindungBeginnt, verbindungKommt) ends it, running or queued.
    void pause(int ms);
    // Writes a copy of the open request (or any line) at once, without queueing or opening: the
    // send limit applies, the open request stays as it is. False when nothing was written.
    bool nachsenden(const QByteArray& daten);
    // The family's evaluation found the reply of the open request.
    void beantwortet();
    // Something arrived from the device: it is alive.
    void lebenszeichen() { m_unbeantwortet = 0; }
    // Drops the open request without a reply (Verworfen; no resend follows); the queue goes on.
    void verwerfen();

    // Which written copy a reply answers. Every copy of a request (the first and each resend)
    // is owed one answer; the device answers them in the order written. A request that ended on
    // its first answer still owes the answers of its resends: a reply that names such an earlier
    // request (the oldest first) is that copy's late answer (Spaet), ends nothing and forgets the
    // copies written before it, which the device skipped. Otherwise a reply that names the open
    // request is its answer (Offen; the family ends it with beantwortet()); an owed copy of the
    // very request that is open again does not come first, so a copy the device dropped cannot
    // keep taking the answers of that request. benennt(anfrage, offen)
    // is the family's test whether the reply names a request, given its bytes as written; offen
    // says whether it is the open one.
    // With setSchuldUeberdauertVerbindung, the copies an earlier link still owed come first (they
    // were written before anything of this link): a reply naming one is that link's late answer
    // (Vorher), whose values are from before this link. When it names the open request as well,
    // the two cannot be told apart: the open request ends with it (as answered), so that a copy
    // the device never answered cannot cost this link its answers; its value comes with the next.
    enum class Zuordnung { Offen, Spaet, Keine, Vorher };
    Q_ENUM(Zuordnung)
    using Benennt = std::function<bool(const QByteArray& anfrage, bool offen)>;
    Zuordnung zuordnen(const Benennt& benennt);
    // Copies of ended requests that still owe an answer.
    int geschuldet() const;
    // Copies earlier links still owed when they ended, not answered since.
    int vorherGeschuldet() const;
    // Ends every queued request that is not written yet (Verworfen); steps still run, in order.
    void warteschlangeLeeren();
    // A disconnect: a running pause ends, every queued request not written yet is dropped
    // (Verworfen), and so is every request queued from now on; queued pauses are dropped as
    // well; steps still run in order. Once the open request has ended, letzter runs, and what it
    // queues (a pause, a log-out, the step that ends the link) goes out; such a pause ends early
    // when the link ends. Meanwhile a time-out sends no copy again: it ends the open request
    // (Verworfen) without a link loss. The next verbindungBeginnt/verbindungEndet ends this state.
    void abschliessen(std::function<void()> letzter);
    bool schliesst() const { return m_abschliessend; }
    // The device went away under the link (the far end closed it, it was unplugged): the link
    // ends here and verbindungVerloren(Getrennt) follows. Nothing when no link runs.
    void geraetVerloren();

    bool offen() const { return m_offen; }
    // The bytes of the open request (empty when none is open): the family matches replies to it.
    QByteArray offeneAnfrage() const { return m_offen ? m_offenerEintrag.daten : QByteArray(); }
    // Nothing open, queued or paused.
    bool ruhig() const { return !m_offen && m_schlange.isEmpty() && !m_pause.isActive() && !m_kommt; }
    int wartend() const { return int(m_schlange.size()); }
    // A poll pass has entries in the queue (or open).
    bool durchgangLaeuft() const;
    // Drops the poll pass under way (the page it asks for is gone): its requests not written yet
    // end (Verworfen), and so does every request its steps and callbacks queue from now on; its
    // pauses are dropped. Its open request ends as usual, its steps still run in order and see
    // durchgangAbgebrochen(). Requests queued outside the pass (a tap's) stay.
    void durchgangAbbrechen();
    // Inside a step or callback of a dropped pass: its values are not those of a whole pass.
    bool durchgangAbgebrochen() const { return m_einfuegenAbgebrochen; }
    int wiederholungen() const { return m_wiederholungen; }
    int unbeantwortet() const { return m_unbeantwortet; }
    const QTimer& zeitlimit() const { return m_zeitlimit; }

    // While one lives, what is queued belongs to a poll pass and goes to the end of the queue.
    class Durchgang
    {
    public:
        explicit Durchgang(Anfragesteuerung* a);
        ~Durchgang();
        Durchgang(const Durchgang&) = delete;
        Durchgang& operator=(const Durchgang&) = delete;

    private:
        Anfragesteuerung* m_a;
        bool m_vorher;
    };

signals:
    // One framed reply (the framing's unit: a line, a frame).
    void antwort(const QByteArray& einheit);
    // The link is unfit: the open request was given up, too many writes went unanswered, or the
    // device went away.
    void verbindungVerloren(Anfragesteuerung::Verlust grund);
    // The queue ran empty: nothing open, queued or paused. Once each time, not again for what
    // arrives while it stays quiet.
    void ruhigGeworden();

private:
    enum class Art { Anfrage, Schritt, Pause };
    struct Eintrag
    {
        Art art = Art::Anfrage;
        QByteArray daten;
        bool antwortErwartet = false;
        Fertig fertig;
        std::function<void()> tun;
        QPointer<QObject> kontext;
        bool mitKontext = false;
        int ms = 0;
        quint32 verbindung = 0;
        bool durchgang = false;
        bool abgebrochen = false; // of a dropped poll pass
        bool verworfen = false;
        bool ausnahme = false;
        bool einmal = false;
    };

    void einreihen(Eintrag e);
    void weiter();
    void eintragAusfuehren(Eintrag& e);
    void beenden(Eintrag& e, Ergebnis ergebnis);
    void offenenBeenden(Ergebnis ergebnis);
    void verlustMelden(Verlust grund);
    void zeitlimitAbgelaufen();
    // The time-out of a request sent once; false for any other.
    bool einmaligeAbgelaufen();
    // False when the device is gone (closed, or its write failed): the link has ended then.
    bool schreiben(const QByteArray& daten);
    void schreibenFehlgeschlagen();
    void lesen();
    bool grenzeErreicht();

    // Copies of ended requests still owed an answer, oldest first.
    struct Geschuldet
    {
        QByteArray daten;
        int anzahl = 0;
    };
    void schuldMerken(const QByteArray& daten, int anzahl);
    static void schuldAnhaengen(QList<Geschuldet>& liste, const QByteArray& daten, int anzahl);
    // Consumes the first copy in liste that benennt names; the ones before it were skipped.
    static bool schuldTilgen(QList<Geschuldet>& liste, const std::function<bool(const QByteArray&)>& benennt);

    QList<Eintrag> m_schlange;
    Eintrag m_offenerEintrag;
    int m_kopien = 0; // copies of the open request written
    QList<Geschuldet> m_geschuldet;
    QList<Geschuldet> m_vorherGeschuldet; // owed by earlier links, oldest first
    bool m_schuldUeberdauert = false;
    // Ended, their fertig not run yet (it runs from weiter(), never inside a reply handler).
    QList<QPair<Eintrag, Ergebnis>> m_fertige;
    bool m_offen = false;
    int m_wiederholungen = 0;
    int m_unbeantwortet = 0;
    quint32 m_verbindungsNummer = 0;
    // Where a running step, callback or reply handler queues (-1: no such place).
    int m_einfuegen = -1;
    bool m_einfuegenDurchgang = false;
    bool m_einfuegenAbgebrochen = false;
    bool m_imDurchgang = false;
    bool m_laeuft = false;
    bool m_abschliessend = false;
    bool m_kommt = false;
    bool m_inAusnahme = false;
    bool m_nochmal = false;
    bool m_ruhigGemeldet = true; // ruhigGeworden was emitted since the last entry was queued

    QPointer<QIODevice> m_geraet;
    QMetaObject::Connection m_leseVerbindung;
    QTimer m_zeitlimit;
    QTimer m_pause;
    int m_maxWiederholungen = 3;
    int m_grenze = 20;
    bool m_leerenVorAnfrage = false;
    std::function<QList<QByteArray>(const QByteArray&)> m_hinzufuegen;
    std::function<void()> m_leeren;
};
