#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// The request engine of a device link, the same for the regulator and the cleaning station:
//   - one request on the wire at a time: a second sender waits (nested event loop) until the open
//     one is answered, given up, or its link ends;
//   - an open request is sent again when the time-out expires (3 times, 500 ms apart), then given up;
//   - after 20 writes without any sign of life the link counts as lost;
//   - a device that went away (closed by its far end, unplugged) ends the link at once;
//   - every connect and disconnect counts the link number up, which ends the waits of the old link.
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
        Verworfen,         // not written: no link
        Abgebrochen,       // the wait ended without a reply (link ended or the request was dropped)
    };
    Q_ENUM(Ergebnis)
    // Getrennt: the device itself went away (geraetVerloren).
    enum class Verlust { KeineAntwort, KeineVerbindung, Getrennt };
    Q_ENUM(Verlust)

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
    // While it returns true nothing is written, resends included (the regulator's block after "on 0").
    void setSperre(std::function<bool()> gesperrt) { m_sperre = std::move(gesperrt); }

    // A link begins on the device (already open) / ends. Both count the link number up and drop
    // the open request; ending does not close the device (its owner does).
    void verbindungBeginnt(QIODevice* geraet);
    void verbindungEndet();
    bool verbunden() const { return !m_geraet.isNull(); }
    QIODevice* geraet() const { return m_geraet; }
    quint32 verbindungsNummer() const { return *m_f.verbindungsNummer; }

    // Writes one request. With antwortErwartet it opens the request and returns once it was
    // answered, given up, or its link ended; otherwise it returns after the write.
    Ergebnis senden(const QByteArray& daten, bool antwortErwartet);
    // Writes a copy of the open request (or any line) without opening or waiting: the send limit
    // and the block apply, the open request stays as it is.
    void nachsenden(const QByteArray& daten);
    // Waits for the open request of the current link (no-op when none is open). A running
    // time-out runs on as it is, so the resends keep their schedule.
    void warten();
    // The family's evaluation found the reply of the open request.
    void beantwortet();
    // Something arrived from the device: it is alive.
    void lebenszeichen() { *m_f.unbeantwortet = 0; }
    // Drops the open request without a reply (no resend follows).
    void verwerfen();
    // The device went away under the link (the far end closed it, it was unplugged): the link
    // ends here, a wait for the open request with it, and verbindungVerloren(Getrennt) follows.
    // Nothing when no link runs.
    void geraetVerloren();

    bool offen() const { return *m_f.offen; }
    int wiederholungen() const { return *m_f.wiederholungen; }
    int unbeantwortet() const { return *m_f.unbeantwortet; }
    const QTimer& zeitlimit() const { return m_zeitlimit; }

signals:
    // One framed reply (the framing's unit: a line, a frame).
    void antwort(const QByteArray& einheit);
    // The link is unfit: the open request was given up, too many writes went unanswered, or the
    // device went away.
    void verbindungVerloren(Anfragesteuerung::Verlust grund);

private:
    void zeitlimitAbgelaufen();
    void schreiben(const QByteArray& daten);
    void lesen();
    void wartenAuf(quint32 verbindung);
    bool grenzeErreicht();

    struct EigeneFelder
    {
        bool offen = false;
        int wiederholungen = 0;
        int unbeantwortet = 0;
        quint32 verbindungsNummer = 0;
    } m_eigene;
    // Always the fields above; the function bodies reach them through these.
    struct Felder
    {
        bool* offen;
        int* wiederholungen;
        int* unbeantwortet;
        quint32* verbindungsNummer;
    } m_f{&m_eigene.offen, &m_eigene.wiederholungen, &m_eigene.unbeantwortet, &m_eigene.verbindungsNummer};

    QPointer<QIODevice> m_geraet;
    QMetaObject::Connection m_leseVerbindung;
    QTimer m_zeitlimit;
    QByteArray m_letzteAnfrage;
    int m_maxWiederholungen = 3;
    int m_grenze = 20;
    quint64 m_antworten = 0;
    quint64 m_aufgaben = 0;
    bool m_leerenVorAnfrage = false;
    std::function<QList<QByteArray>(const QByteArray&)> m_hinzufuegen;
    std::function<void()> m_leeren;
    std::function<bool()> m_sperre;
};
