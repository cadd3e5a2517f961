#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

#include "app/Geraetefamilie.h"
#include "zav/link/ZAVBefehlstabelle.h"
#include "zav/link/ZAVDaten.h"

class QTcpSocket;
class QTimer;
class THauptfenster;
class Anfragesteuerung;
class ZAVAnbindung;
struct ZAVSeitenaufruf;

// A setting changed by a tile or a prompt: its writes on their way and the value the user chose,
// as the regulator's reply to it reads.
struct ZAVSchrittwertUnterwegs
{
    int offen = 0;
    QString zeile;
    quint64 nummer = 0; // of this hold; a new one begins when the last ended
};

// The gas-flow regulator's part of the main form: its values, its link (ZAVAnbindung on the shared
// serial port or a TCP socket), its commands, answers and pages, the monitoring, calibration and
// firmware update.
class TZAVTeil : public ZAVDaten, public TGeraetefamilie
{
public:
    explicit TZAVTeil(THauptfenster* fenster);
    ~TZAVTeil() override;

    void ZAVVerbinden(int modus);
    void BefehlZAV(int code);

    // ---- operations of device work, called by the answers; each returns true when it did its work ----
    bool ZAVAmortisationBerechnen();                 // payback page recalculation
    // ---- monitoring, page 40 (src/zav/monitoring/MonitoringDienste.cpp) ----
    bool ZAVMonitoringDateinameAnzeigen();           // file name on the page
    bool ZAVMonitoringLogdateiAnlegen(bool mitGasflussDR);             // creates the log file with its header
    bool ZAVMonitoringDiagrammeInitialisieren();
    bool ZAVMonitoringLogKachelnSetzen(int modus);
    // Start of a monitoring run (shunt choice over the home page, or code 87 without a link):
    // device queries, new log name, page 40.
    bool ZAVMonitoringStarten();
    void ZAVMonitoringLogStart(); // code 106: warm-up queries, questions 9 and 10, or the start
    void ZAVMonitoringLogStop();  // code 107
    // Every way off page 40 (Back, Home, link loss, page 45, program close): a running recording
    // ends like Log Stop, with the log flushed and closed.
    void ZAVMonitoringAufzeichnungBeenden();
    // The save-error notice; over page 40 the monitoring panel steps aside until it is answered.
    void ZAVMonitoringSpeicherfehlerZeigen();
    bool ZAVGasverbrauchStartSpeichern(QString* fehler = nullptr); // consumption start into the settings
    void LogdateinameNeu();             // "LogFile_" + date and time
    void OrdnerWaehlenFuerMonitoring(); // folder choice of questions 7 and 8
    void AufzeichnungStarten();         // answer Ja to question 9
    bool AufzeichnungStartet = false;   // the version asked for the log's header is on its way
    void AufzeichnungMitKopfStarten(bool mitGasflussDR);
    // Monotonic millisecond tick count (AufzeichnungStartTicks) and a date-time as day count since
    // 30 December 1899 (AufzeichnungStart, MesswertZeit).
    static quint64 Millisekundenzaehler();
    static double Tageszahl(const QDateTime& zeit);
    // Folder dialog of the monitoring start; returns the chosen folder or an empty text. Tests
    // replace it.
    std::function<QString(const QString& startordner)> OrdnerDialog;
    // ---- log viewer, report, settings page 45, gas consumption (src/zav/monitoring) ----
    qint32 GasverbrauchSeriennummer = 0;      // serial number LiterBeiStart and GasverbrauchStart belong to
    qint32 GasverbrauchFrageSeriennummer = 0; // serial number question 11 was asked for
    // File dialog of Log Laden in the monitoring folder: the chosen file or an empty text. Tests
    // replace it.
    std::function<QString(const QString& ordner)> LogdateiDialog;
    // Runs on the worker thread just before a log is read (Log Laden and the report). Tests hold
    // the read there to see what happens meanwhile.
    std::function<void()> LogLesenVorher;
    void ZAVLogdateiLadenBefehl();    // code 109: choose, wait banner, load, restore
    void ZAVMonitoringBerichtBefehl(); // code 108: wait banner, report, restore

    // ---- calibration page (src/zav/service/ZAV_Kalibrierung.cpp) ----
    bool ZAVKalibrierungStarten();
    bool ZAVKalibrierprotokollErstellen();
    bool ZAVKalibrierprotokollOeffnen();
    bool ZAVJustageStarten();
    // Opens a written protocol (absolute path) with the desktop's PDF viewer; tests replace it.
    std::function<bool(const QString& datei)> KalibrierprotokollOeffner;
    // A calibration or adjustment runs on a linked regulator: Escape does not act as Home then.
    bool KalibrierungSperrtNavigation() const;

    // ---- firmware update (src/zav/service) ----
    bool ZAVUpdateSeiteVorhanden();
    bool ZAVUpdateFirmwaredateiWaehlen();
    bool ZAVUpdateStartFreigeben(bool frei);
    bool ZAVUpdatePorttestStarten();
    // Takes the shared port for the flash tool (whoever holds it lets go first) or gives it back.
    void FlashtoolPortUebernehmen(bool an);
    // The station lets go of the shared port; the composition sets it.
    std::function<void()> StationTrennen;

    // The device-password prompt (context 15): opens empty, never showing the current password.
    void ZAVGeraetepasswortEingeben();

    // ---- link (the link object is ZAVAnbindung, the serial port is in src/link) ----
    // Connects the regulator's link object to the pages and panels; runs once (later calls do nothing).
    void ZAVKomponentenErstellen();
    // Queues one request (without CR) and returns at once; its reply is parsed when it comes.
    // ohneWarten: a copy written at once without queueing or opening (the engine resends by itself).
    void ZAVBefehlSenden(const QString& text, bool ohneWarten);
    // Runs tun once every request queued before it has ended (its replies are in the record).
    void ZAVDanach(std::function<void()> tun);
    // Runs tun after ms milliseconds from the event loop; the window goes on meanwhile.
    void ZAVNachPause(int ms, std::function<void()> tun);
    // One received line without its line end: record, acknowledgement, notice, page refreshes.
    void ZAVAntwortAuswerten(const QString& zeile);
    // The request open on the wire, without its CR; empty when none is open.
    QString ZAVOffeneAnfrage() const;
    static QString ZAVAnfrageText(const QByteArray& anfrage); // a request as written, without its CR
    void DataPacketZAVStringPacket(const QByteArray& zeile); // one line (serial or TCP), line end removed
    void TimerZAVWartenNachAusschaltenTimer();
    // The poll (src/zav/steuerung/ZAVPolling.cpp): login, control mode and the queries of the page shown.
    void TimerZAVDatenabfrageTimer();
    int MonitoringAbfrageIndex = 0; // slow channel of the next serial monitoring tick, 0..2; never reset

    ZAVAnbindung* ZAVReglerAnbindung;          // the regulator's link on the shared port or a TCP socket
    Anfragesteuerung* ZAVAnfragen;             // its request engine
    QTcpSocket* ClientSocketZAV;               // its socket
    QTimer& TimerZAVDatenabfrage;              // its poll; TimerZAVDatenabfrageTimer in ZAVPolling.cpp
    QTimer& TimerZAVWartenNachAusschalten;     // its 4000 ms send block after "on 0"

    bool ZAVKomponentenBereit = false;
    bool ZAVOhneAbmeldung = false;        // the next disconnect skips the log-out (link failing)
    // Settings whose write is still on its way, by key (ZAVSchrittwerte).
    QHash<ZAVWertschluessel, ZAVSchrittwertUnterwegs> ZAVSchrittwerteUnterwegs;
    // Values the regulator has reported on the link numbered ZAVBekanntVerbindung.
    QSet<ZAVWertschluessel> ZAVBekannt;
    quint32 ZAVBekanntVerbindung = 0;
    // The regulator reported the value (its reply's keyword, with the channel, slot or counter
    // number where it has one) or the user set it on the current link; pages show no value
    // before (ZAVSchrittwerte.cpp).
    bool ZAVWertBekannt(const ZAVWertschluessel& schluessel) const;
    // sofort: the program ends, nothing may wait (the log-out is written without its reply).
    void ZAVTrennen(bool sofort = false);
    void ZAVVerbindenSeriell();
    // nachNeustart: the link the regulator closed at its restart comes back; a failed connect is
    // a link loss then.
    void ZAVVerbindenTCP(bool nachNeustart = false);
    void ZAVVerbindungVerloren(const char* grundLabel);
    // The program restarts the regulator itself and waits for it: a regulator that closes its TCP
    // link when it restarts does what is expected, and the end of the wait connects again.
    bool ZAVNeustartAbwarten = false;
    bool ZAVNeustartGetrennt = false; // it closed the link during the wait
    void ZAVNeustartWartenBeginnt();
    // The wait is over. A link the regulator closed meanwhile is connected again; what follows
    // queues behind this call and finds the new link, or none when the connect failed (the link
    // loss is reported then).
    void ZAVNachNeustartVerbinden();
    // The wait ends without anyone to connect again (its page is gone): a link closed meanwhile
    // is lost.
    void ZAVNeustartWartenAufgeben();
    void ZAVVerbindungsfehler(const QString& grund);
    void ZAVVerbindungsstatusZeigen(const QString& text, const QString& symbol);
    void ZAVSeitenaufrufAusfuehren(const ZAVSeitenaufruf& aufruf);

    // ---- what the shell asks of the family (src/zav/steuerung) ----
    int Geraetenummer() const override { return 2; }
    int Homeseite() const override { return 34; }
    void Gestartet() override;
    void BeiErsterAktivierung() override;
    void GeraeteauswahlBetreten() override;
    void SpracheWechselt() override;
    void BeendenBestaetigt() override;
    void ProgrammEnde(bool aktiv) override;
    void Befehl(int code) override { BefehlZAV(code); }
    bool Frage(int frage, int code) override;
    bool Eingabe(int kontext, int code) override;
    void VorSeitenwechsel(int seite) override;
    bool IstStartseite(int seite) const override { return seite == 33 || seite == 34; }
    void SeiteVorbereiten(int seite, std::function<void()> fertig) override;
    void FirmwareVorAufbauLesen(std::function<void()> fertig);
    bool SeiteAnzeigen(int seite) override;
    bool NavigationGesperrt() const override { return KalibrierungSperrtNavigation(); }
};

extern TZAVTeil* ZAVTeil;
