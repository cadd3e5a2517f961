#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "link/Abfragezyklus.h"
#include "zav/link/ZAVBefehlstabelle.h"
#include "zav/link/ZAVDaten.h"

class GemeinsamerPort;
class QTcpSocket;
class QTimer;
class Abfragezyklus;
class Anfragesteuerung;
class ZAVAnbindung;
struct Programmeinstellungen;
struct ZAVAntwortErgebnis;
struct ZAVSeitenaufruf;

// A setting changed by a tile or a prompt: its writes on their way and the value the user chose,
// as the regulator's reply to it reads.
struct ZAVSchrittwertUnterwegs
{
    int offen = 0;
    QString zeile;
    quint64 nummer = 0; // of this hold; a new one begins when the last ended
};

// The program's own restart of the regulator ("reset").
enum class ZAVNeustartZustand {
    Keiner,   // none under way
    Gesendet, // sent, nobody waits for it: the next disconnect does not log out
    Abwarten, // sent, and its end is waited for (the calibration)
    Getrennt, // waited for, and the regulator closed its TCP link meanwhile: the end connects again
};

// The gas-flow regulator without any window: its record, its link (ZAVAnbindung on the shared
// serial port or a TCP socket), the log-in, the firmware query, what a reply means (which request
// it ends, the hold of values the user set, which values are known on the link) and the restart.
// What the user should see is reported through the virtual functions below; the main form's part
// (TZAVTeil) puts it on pages and notices, a test records it.
class ZAVRegler : public ZAVDaten
{
public:
    // eltern owns the link object; without one the regulator does.
    ZAVRegler(GemeinsamerPort* port, const Programmeinstellungen& einstellungen, QObject* eltern = nullptr);
    virtual ~ZAVRegler();
    ZAVRegler(const ZAVRegler&) = delete;
    ZAVRegler& operator=(const ZAVRegler&) = delete;

    ZAVAnbindung* ZAVReglerAnbindung;      // the regulator's link on the shared port or a TCP socket
    Anfragesteuerung* ZAVAnfragen;         // its request engine
    QTcpSocket* ClientSocketZAV;           // its socket
    Abfragezyklus* ZAVAbfrage;             // its poll

    // ---- link ----
    // 0 disconnects, 1 connects the serial port of the settings, 2 the settings' TCP address.
    void ZAVVerbinden(int modus);
    // sofort: the program ends, nothing may wait (the log-out is written without its reply, and
    // not at all during the send block). Otherwise a link where a log-in went out logs out before
    // it ends, during the send block once the block is over.
    void ZAVTrennen(bool sofort = false);
    void ZAVVerbindenSeriell();
    // nachNeustart: the link the regulator closed at its restart comes back; a failed connect is
    // a link loss then.
    void ZAVVerbindenTCP(bool nachNeustart = false);
    // The link is failing: it ends without a log-out, and the user is told why.
    void ZAVVerbindungVerloren(const char* grundLabel);
    bool ZAVOhneAbmeldung = false; // the next disconnect skips the log-out (link failing)

    // Queues one request (without CR) and returns at once; its reply is parsed when it comes.
    // ohneWarten: a copy written at once without queueing or opening (the engine resends by itself).
    void ZAVBefehlSenden(const QString& text, bool ohneWarten);
    // Runs tun once every request queued before it has ended (its replies are in the record).
    void ZAVDanach(std::function<void()> tun);
    // Runs tun after ms milliseconds from the event loop; the window goes on meanwhile.
    void ZAVNachPause(int ms, std::function<void()> tun);
    // The request open on the wire, without its CR; empty when none is open.
    QString ZAVOffeneAnfrage() const;
    static QString ZAVAnfrageText(const QByteArray& anfrage); // a request as written, without its CR

    // One received line without its line end: the record, the request it ends, the hold, the
    // known values; then the page operations and the notice are reported.
    void ZAVAntwortAuswerten(const QString& zeile);

    // ---- the send block after "on 0" ----
    // The regulator stores its settings after "on 0" and takes nothing for this long: what is
    // queued meanwhile waits behind the block.
    static constexpr int ZAVSendesperreMs = 4000;
    // Queued right after "on 0": the block begins once "on 0" has gone out, and ends with its
    // notice closed (and over serial the poll started again, which the request stopped).
    void ZAVSendesperreEinreihen();
    bool ZAVSendesperreAktiv() const;
    // When it ends (expired when none stands).
    QDeadlineTimer ZAVSendesperreEnde() const { return ZAVSendesperreAktiv() ? m_sperreEnde : QDeadlineTimer(); }
    // A disconnect waits for the block's end to log out: true until the link has ended.
    bool ZAVTrennungNachSperre() const { return m_trennungNachSperre; }
    // A disconnect still has the regulator's work to send (the block's log-out, or the store of an
    // open change): true until the link has ended.
    bool ZAVTrennungWartet() const { return m_trennungNachSperre || m_trennungSpeichert; }
    // A disconnect is still ending the link on the shared serial port.
    bool ZAVTrennungAmPort() const;
    // Runs tun once the disconnect under way has ended the link (at once when none is under way).
    void ZAVNachTrennung(std::function<void()> tun);

    // ---- log-in and firmware ----
    // "pw" with the code of access level 0..3 (1: the device password, taken when the log-in is
    // due); any other level sends nothing.
    void ZAVAnmelden(int stufe);
    // Asks "v" every time (the regulator on the link may have changed) and tells weiter whether
    // its firmware is at least x.y.z.
    void ZAVFirmwareMindestens(int x, int y, int z, std::function<void(bool)> weiter);
    bool ZAVFirmwareStand(int x, int y, int z) const;

    // ---- the open change ----
    // The home page's store decision: a change is open on this link, and in pressure control (or
    // with the measuring shunt failing) the regulator would run on it unstored. The mode and the
    // error flags count once this link reported them.
    bool ZAVSpeichernFaellig() const;
    // The success notice of the next "ky"/"kx"/"wbsz" reply, set once the request goes out and only
    // on the link it was asked on.
    void ZAVSpeichernMeldenSetzen(bool melden);

    // ---- values the user sets, and values known on the link ----
    // zeile is the reply the regulator gives for the new value ("outp 16", "gs 3 1"): the record
    // and the page take it at once, and it is held against poll replies until the write has
    // ended. schreiben queues the write; it runs before the record takes the value. Without a
    // link only schreiben runs.
    void ZAVWertSetzen(const QString& zeile, const std::function<void()>& schreiben);
    // The regulator reported the value (its reply's keyword, with the channel, slot or counter
    // number where it has one) or the user set it on the current link; pages show no value before.
    bool ZAVWertBekannt(const ZAVWertschluessel& schluessel) const;
    // As if the regulator had reported it on the current link; and all forgotten.
    void ZAVWertGemeldet(const ZAVWertschluessel& schluessel);
    void ZAVBekanntVergessen() { m_bekannt.clear(); }
    QHash<ZAVWertschluessel, ZAVSchrittwertUnterwegs> ZAVSchrittwerteUnterwegs;

    // ---- the program's own restart ----
    ZAVNeustartZustand ZAVNeustart = ZAVNeustartZustand::Keiner;
    void ZAVNeustartGesendet(); // "reset" went out
    // The program restarts the regulator itself and waits for it: a regulator that closes its TCP
    // link when it restarts does what is expected, and the end of the wait connects again.
    void ZAVNeustartWartenBeginnt();
    // The wait is over. A link the regulator closed meanwhile is connected again; what follows
    // queues behind this call and finds the new link, or none when the connect failed (the link
    // loss is reported then).
    void ZAVNachNeustartVerbinden();
    // The wait ends without anyone to connect again (its page is gone): a link closed meanwhile
    // is lost.
    void ZAVNeustartWartenAufgeben();

    // ---- what the user should see ----
    // A page operation a reply or a set value asks for.
    virtual void ZAVSeitenaufrufAusfuehren(const ZAVSeitenaufruf&) {}
    // A notice (a reply's, or the command set's "Bitte warten"), and its end.
    virtual void ZAVHinweisZeigen(const QString& /*text*/, bool /*ok*/, bool /*abbrechen*/) {}
    virtual void ZAVHinweisSchliessen() {}
    // The link ends (a disconnect or a loss): a notice that waits for the regulator ends with it.
    virtual void ZAVWartehinweisBeenden() {}
    enum class Status { Getrennt, Seriell, Tcp };
    virtual void ZAVVerbindungsstatusZeigen(Status, const QString& /*wohin*/) {}
    // A connect that failed before any link was made.
    virtual void ZAVVerbindungsfehler(const QString& /*grund*/) {}
    // Around the end of a failing link: before it ends, and after, with the label of its reason.
    virtual void ZAVVerlustBeginnt() {}
    virtual void ZAVVerlustMelden(const char* /*grundLabel*/) {}
    // The poll is due now: a pass, unless the regulator is busy or the poll is paused.
    void TimerZAVDatenabfrageTimer();
    // The reads of a page, queued as one poll pass (the work on their values with
    // ZAVAbfrage->nachDurchgang).
    virtual void ZAVSeiteAbfragen(int /*seite*/) {}
    // Holds the poll while a procedure has the regulator to itself; released with the last copy.
    std::shared_ptr<Abfragezyklus::Pause> ZAVAbfragePausieren();

    // The user level the program runs at: the access level the regulator gets back after a raised one.
    virtual int ZAVBenutzerlevel() const { return 0; }
    // Asked when the program ends a link it could still talk to: the open change is stored on that
    // link before its log-out (the home page is on screen and would store it).
    virtual bool ZAVSpeichernBeimTrennen() const { return false; }

protected:
    // Asked of the program around it.
    virtual bool ZAVSeriellGesperrt(QString* /*grund*/) const { return false; }
    // After a serial connect, before the log-in.
    virtual void ZAVSeriellVerbunden() {}

    const Programmeinstellungen& m_einstellungen;

private:
    void Anmeldefolge();
    QString Abmeldung() const; // the log-out as written: "pw" with the code of access level 0
    // The line as a reply, acknowledging nothing.
    ZAVAntwortErgebnis Uebernehmen(const QString& zeile);
    void Halten(const QString& zeile, ZAVAntwortErgebnis& r, const QString& beantwortet);

    void SendesperreEndet(quint32 verbindung);
    void TrennungBeendet();
    // A new link begins: a disconnect still under way sends what it owes the old link now and
    // closes its transports.
    void FruehereTrennungBeenden();
    // What a link started ends with it.
    void LinkArbeitVergessen();

    // A request without reply over serial ("on 0", "reset") holds the poll until the send block
    // or the restart's wait is over, or the link ends.
    void AbfrageNachAnfrageOhneAntwortHalten();
    void AbfrageNachAnfrageOhneAntwortFreigeben();

    std::unique_ptr<ZAVAnbindung> m_eigeneAnbindung;
    Abfragezyklus::Pause m_abfragePauseOhneAntwort;
    bool m_sperre = false;
    QDeadlineTimer m_sperreEnde;
    quint32 m_sperreVerbindung = 0;
    bool m_trennungNachSperre = false;
    bool m_trennungSpeichert = false;      // the disconnect under way stores before its log-out
    bool m_trennungAbmeldungEingereiht = false;
    QStringList m_trennungAnfragen;        // the store and log-out a disconnect sent, as written
    QList<std::function<void()>> m_nachTrennung;
    QSet<ZAVWertschluessel> m_bekannt;
    quint32 m_bekanntVerbindung = 0;
    quint64 m_halteNummer = 0;
};

// The regulator the command set (Zav_funktionen.h) talks to: the last one made.
extern ZAVRegler* ZAVReglerAktiv;

// True when the version text Version is strictly below Vergleich (the letter is ignored); false
// when either text does not have four parts.
bool ZAVVersionKleiner(const QString& Version, const QString& Vergleich);
