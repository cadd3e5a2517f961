#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

#include "app/Geraetefamilie.h"
#include "dwu/DWUAntwortDecoder.h"
#include "dwu/DWUDaten.h"

class QTimer;
class THauptfenster;
class Anfragesteuerung;
class DWUAnbindung;

// The cleaning station's part of the main form: its values, its link (DWUAnbindung on the shared
// serial port), its commands, answers and pages.
class TDWUTeil : public DWUDaten, public TGeraetefamilie
{
public:
    explicit TDWUTeil(THauptfenster* fenster);
    ~TDWUTeil() override;

    void DWUVerbinden(int modus);
    void BefehlDWU(int code);

    // Station requests, queued on the link's engine; true when queued (the reply is evaluated
    // when it comes).
    bool DWUFraeszeitSchreiben(int ms);
    bool DWUPausenzeitSchreiben(int ms);
    bool DWUStartverzoegerungSchreiben(int ms);
    bool DWUHubtimeoutSchreiben(int ms);
    bool DWUReinigungszyklenSchreiben(quint8 anzahl);
    bool DWUZyklusStarten();
    bool DWUDrahtSchneiden();

    // Connects the station's link object to the pages and panels; runs once (later calls do nothing).
    void DWUKomponentenErstellen();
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
    void DWUAktionStatusLesen(quint32 verbindung, quint64 nummer, int versuch);
    void DWUAktionBeenden(quint64 nummer);
    void DWUAktionAnzeigen(); // the Start and DAV tiles by the action's state
    // A setting written: read replies of it asked before the write are not stored, from the write
    // until a read sent after the acknowledged write answers.
    struct DWUHalt
    {
        int schreibend = 0;     // writes queued or open
        bool quittiert = false; // one of them was acknowledged
    };
    QHash<int, DWUHalt> DWUHalte; // by DWUWert
    // Whether a read reply is to be dropped as older than a write of its setting; offen: the
    // payload of the request that was open when it came.
    bool DWUGehalten(const QByteArray& rahmen, Anfragesteuerung::Zuordnung zuordnung, const QByteArray& offen);
    // Received bytes, each through the receive assembler; every good frame is evaluated.
    void DataPacketDWUStringPacket(const QByteArray& daten);
    QList<QByteArray> DWURahmenEmpfangen(const QByteArray& daten); // bytes into the assembler, good frames out
    // One reply frame with a correct checksum: ends the transaction, stores, refreshes the pages.
    void DWUAntwortAuswerten(const QByteArray& rahmen);
    void TimerDWUDatenabfrageTimer(); // the poll of the page shown, now
    void DWUSeiteAbfragen(int seite); // the reads of a page, queued as one pass
    DWUAnbindung* DWUStationsAnbindung;      // the station's link on the shared port
    Anfragesteuerung* DWUAnfragen;           // its request engine
    QTimer& TimerDWUDatenabfrage;            // its poll: 200 ms until a station page sets its own interval
    bool DWUKomponentenBereit = false;
    void DWUPortAbgegeben();          // the regulator took the port: the station's link ends quietly
    // A link begins or ends: nothing the station reported so far is a reading of the new one.
    void DWUMeldungenVergessen();
    void DWUVerbindungVerloren(const char* grundLabel);
    // A regulator on the shared port is logged out and lets go of it; the composition sets it.
    // True while its link still ends on the port: weiter runs once it has.
    std::function<bool(std::function<void()> weiter)> ReglerTrennen;

    int Geraetenummer() const override { return 3; }
    int Homeseite() const override { return 62; }
    void BeiErsterAktivierung() override;
    void GeraeteauswahlBetreten() override;
    void ProgrammEnde(bool aktiv) override;
    void Befehl(int code) override { BefehlDWU(code); }
    bool Frage(int frage, int code) override;
    // Start (22) and DAVSt (23) move the machine.
    bool FrageSchreibtGeraet(int frage) const override { return frage == 22 || frage == 23; }
    bool Eingabe(int kontext, int code) override;
    bool IstStartseite(int seite) const override { return seite == 62; }
    void VorSeitenwechsel(int seite) override;
    void SeiteVorbereiten(int seite, std::function<void()> fertig) override;
    bool SeiteAnzeigen(int seite) override;
};

extern TDWUTeil* DWUTeil;

// Whether the station reported the value on the current link: the pages show nothing else.
inline bool DWUWertBekannt(DWUWert w)
{
    return DWUTeil && DWUTeil->DWUBekannt(w);
}
