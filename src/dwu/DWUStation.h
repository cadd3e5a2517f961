#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

#include "dwu/DWUAntwortDecoder.h"
#include "dwu/DWUDaten.h"
#include "link/Anfragesteuerung.h"

class GemeinsamerPort;
class QObject;
class Abfragezyklus;
class DWUAnbindung;

// The cleaning station without any window: its record, its link (DWUAnbindung on the shared serial
// port), its poll table, what a reply means (whether a new link takes it, the hold of a written value
// against older reads, the values known on the link) and the action sent once with its outcome.
// What the user should see is reported through the virtual functions below; the main form's part
// (TDWUTeil) puts it on pages and notices, a test records it.
class DWUStation : public DWUDaten
{
public:
    // eltern owns the link object; without one the station does.
    explicit DWUStation(GemeinsamerPort* port, QObject* eltern = nullptr);
    virtual ~DWUStation();
    DWUStation(const DWUStation&) = delete;
    DWUStation& operator=(const DWUStation&) = delete;

    DWUAnbindung* DWUStationsAnbindung; // the station's link on the shared port
    Anfragesteuerung* DWUAnfragen;      // its request engine
    Abfragezyklus* DWUAbfrage;          // its poll

    // ---- link ----
    // Ends the old link and opens the port of the number for the station; on failure nothing is
    // linked and grund says why, as the user should read it.
    bool DWUVerbindungOeffnen(int nummer, QString* grund);
    // Closes the station's port and ends the link.
    void DWUVerbindungSchliessen();

    // ---- requests ----
    // Builds one request frame and queues it on the engine; a frame that opens a transaction
    // (DWUAntwortErwartet) holds the line until its reply or give-up. Returns at once: true when
    // queued, false while the link is down or the payload fits no frame. wiederholung: a copy
    // written without opening or queueing.
    bool DWUBlockSenden(const quint8* nutzdaten, int anzahl, bool wiederholung);
    bool DWUTextSenden(const QString& text, bool wiederholung);
    // An action that moves the station (Start, DAVSt): written once, never resent. Unanswered in
    // its time, the station's step and counters are read instead, and a notice says so when it
    // did not carry the action out. True when queued.
    bool DWUAktionSenden(const QString& text);
    // The action sent once whose outcome is still to be judged.
    DWUAktionPruefung DWUAktion;
    // Status reads after an unanswered action, while they come without the values that decide.
    static constexpr int DWUAktionLeseversuche = 3;

    // Station requests the shell's answers call by name; true when queued.
    bool DWUFraeszeitSchreiben(int ms);
    bool DWUPausenzeitSchreiben(int ms);
    bool DWUStartverzoegerungSchreiben(int ms);
    bool DWUHubtimeoutSchreiben(int ms);
    bool DWUReinigungszyklenSchreiben(quint8 anzahl);
    bool DWUZyklusStarten();
    bool DWUDrahtSchneiden();

    // A setting written: read replies of it asked before the write are not stored, from the write
    // until a read sent after the acknowledged write answers.
    struct DWUHalt
    {
        int schreibend = 0;     // writes queued or open
        bool quittiert = false; // one of them was acknowledged
    };
    QHash<int, DWUHalt> DWUHalte; // by DWUWert

    // ---- replies ----
    // Received bytes, each through the receive assembler; every good frame is evaluated.
    void DataPacketDWUStringPacket(const QByteArray& daten);
    QList<QByteArray> DWURahmenEmpfangen(const QByteArray& daten); // bytes into the assembler, good frames out
    // One reply frame with a correct checksum: ends the transaction, stores, reports what it refreshed.
    void DWUAntwortAuswerten(const QByteArray& rahmen);

    // ---- values known on the link ----
    // The station reported the value on the current link; pages show no value before.
    bool DWUBekannt(DWUWert w) const;
    // As if the station had reported it on the current link; and all forgotten.
    void DWUWertGemeldet(DWUWert w);
    void DWUBekanntVergessen() { DWUGemeldet = 0; }

    // ---- poll ----
    void TimerDWUDatenabfrageTimer(); // the poll of the page shown, now
    void DWUSeiteAbfragen(int seite); // the reads of a page, queued as one pass

    // ---- what the user should see ----
    // A notice the user reads when the screen is free (the action's outcome).
    virtual void DWUHinweisZeigen(const QString& /*text*/) {}
    // What a reply stored, for the pages that show it.
    virtual void DWUAntwortAnzeigen(const DWUAuswertung& /*a*/) {}
    // The action began or its outcome is known: the Start and DAV tiles follow it.
    virtual void DWUAktionAnzeigen() {}
    // A link began or ended: values the station reported before are no readings of it.
    virtual void DWUWerteVergessen() {}
    // The regulator's connect took the port: the link has ended quietly, its status text stays.
    virtual void DWUPortAbgegeben() {}
    // The link failed (no answer, or the device went away); grundLabel names the reason's text.
    // Without a window the link just ends.
    virtual void DWUVerbindungVerloren(const char* grundLabel);
    // The page whose reads the poll asks, and whether it may poll now.
    virtual int DWUAbfrageSeite() const { return 0; }
    virtual bool DWUAbfrageFrei() const { return true; }

private:
    // What the old link started ends with it: holds, the action waiting for its outcome.
    void LinkArbeitVergessen();
    void AktionStatusLesen(quint32 verbindung, quint64 nummer, int versuch);
    void AktionBeenden(quint64 nummer);
    // The reported marks are this link's: those of an earlier link are dropped first.
    void GemeldetFuerDieseVerbindung();
    // Whether a read reply is to be dropped as older than a write of its setting; offen: the
    // payload of the request that was open when it came.
    bool Gehalten(const QByteArray& rahmen, Anfragesteuerung::Zuordnung zuordnung, const QByteArray& offen);

    std::unique_ptr<DWUAnbindung> m_eigeneAnbindung;
    quint32 m_bekanntVerbindung = 0; // the link DWUGemeldet belongs to
};

// The station the command set (Dwu_funktionen.h) talks to: the last one made.
extern DWUStation* DWUStationAktiv;
