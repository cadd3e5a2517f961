#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

#include "app/Geraetefamilie.h"
#include "zav/link/ZAVRegler.h"

class THauptfenster;

// The gas-flow regulator's part of the main form: the regulator (its record, link, log-in and reply
// rules, window-free) with its commands, answers and pages, the monitoring, calibration and
// firmware update.
class TZAVTeil : public ZAVRegler, public TGeraetefamilie
{
public:
    explicit TZAVTeil(THauptfenster* fenster);
    ~TZAVTeil() override;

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
    // The serial number and the gas counter ("bsz 6") a measurement start is stored from, both
    // reported on this link.
    bool ZAVGasverbrauchBekannt() const;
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
    enum class Dateiwahl { Abgebrochen, Falsch, Gewaehlt };
    Dateiwahl ZAVUpdateFirmwaredateiWaehlen();
    bool ZAVUpdateStartFreigeben(bool frei);
    bool ZAVUpdatePorttestStarten();
    // Takes the shared port for the flash tool (whoever holds it lets go first) or gives it back.
    void FlashtoolPortUebernehmen(bool an);
    // The station lets go of the shared port; the composition sets it.
    std::function<void()> StationTrennen;

    // The device-password prompt (context 15): opens empty, never showing the current password.
    void ZAVGeraetepasswortEingeben();

    // ---- what the regulator reports, onto pages, notices and the navigation bar ----
    void ZAVSeitenaufrufAusfuehren(const ZAVSeitenaufruf& aufruf) override;
    void ZAVHinweisZeigen(const QString& text, bool ok, bool abbrechen) override;
    void ZAVHinweisSchliessen() override;
    void ZAVWartehinweisBeenden() override;
    void ZAVVerbindungsstatusZeigen(Status status, const QString& wohin) override;
    void ZAVVerbindungsfehler(const QString& grund) override;
    void ZAVVerlustBeginnt() override;
    void ZAVVerlustMelden(const char* grundLabel) override;
    // The poll (src/zav/steuerung/ZAVPolling.cpp): login, control mode and the queries of the page shown.
    void ZAVSeiteAbfragen(int seite) override;
    int MonitoringAbfrageIndex = 0; // slow channel of the next serial monitoring tick, 0..2; never reset

    // ---- what the shell asks of the family (src/zav/steuerung) ----
    int Geraetenummer() const override { return 2; }
    int Homeseite() const override { return 34; }
    void Gestartet() override;
    void BeiErsterAktivierung() override;
    void GeraeteauswahlBetreten() override;
    void SpracheWechselt() override;
    void BeendenBestaetigt() override;
    bool VerbindungEndetNoch(const std::function<void()>& danach) override;
    void ProgrammEnde(bool aktiv) override;
    void Befehl(int code) override { BefehlZAV(code); }
    bool Frage(int frage, int code) override;
    // Store and restart (12), calibration (13), adjustment (16), the firmware update's start (17).
    bool FrageSchreibtGeraet(int frage) const override
    {
        return frage == 12 || frage == 13 || frage == 16 || frage == 17;
    }
    bool Eingabe(int kontext, int code) override;
    void VorSeitenwechsel(int seite) override;
    bool IstStartseite(int seite) const override { return seite == 33 || seite == 34; }
    void SeiteVorbereiten(int seite, std::function<void()> fertig) override;
    void FirmwareVorAufbauLesen(std::function<void()> fertig);
    bool SeiteAnzeigen(int seite) override;
    bool NavigationGesperrt() const override { return KalibrierungSperrtNavigation(); }

    int ZAVBenutzerlevel() const override;
    bool ZAVSpeichernBeimTrennen() const override;

protected:
    bool ZAVSeriellGesperrt(QString* grund) const override;
    void ZAVSeriellVerbunden() override;

private:
    bool m_homeAngezeigt = false; // the regulator's home page is on screen
};

extern TZAVTeil* ZAVTeil;
