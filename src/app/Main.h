#pragma once

#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "app/Programmeinstellungen.h"
#include "dwu/DWUDaten.h"
#include "qyn/QYNDaten.h"
#include "zav/link/ZAVDaten.h"

class QLabel;
class QFrame;
class QSvgWidget;
class QTcpSocket;
class TFrameNavigation;
class TFrameHinweis;
class TFrameTexteingabe;
class TFormSplash;
class GemeinsamerPort;
class Anfragesteuerung;
class DWUAnbindung;
class ZAVAnbindung;
struct ZAVSeitenaufruf;

// The one main window. It owns all program state as plain records (settings, device values) and
// the panels that host the pages; every tile reports a command code to BefehlAusfuehren.
// Methods of a subsystem live in that subsystem's folder (the ZAV link's in src/zav/link, ...).
class TMainForm : public QWidget,
                  public Programmeinstellungen,
                  public ZAVDaten,
                  public DWUDaten,
                  public QYNDaten
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // ---- shell: start-up, layout, timers (src/app/Main.cpp) ----
    void FormCreate();
    void FormActivate();
    void FormResize();
    void TouchpanelCursorParken();
    bool FormCloseQuery();
    void FormClose();

    static int ErsteSeiteWaehlen(bool spracheGewaehlt, int modulAnzahl, bool qyn, bool zav, bool dwu,
                                 int letzteAusfuehrung);
    static QString VersionsText(int major, int minor, int patch, const QDateTime& dateiZeit);

    // ---- shell: dispatcher and history (src/app/Befehle.cpp) ----
    void BefehlAusfuehren(int code);
    void BefehlNavigation(int code);
    void BefehlSeiten(int code);
    void BefehlAntworten(int code);
    void BefehlZAV(int code);
    void BefehlDWU(int code);
    void BefehlAllgemein(int code);
    void SeiteWechseln(int ziel); // page change with push
    void FormKeyPress(int key);

    // ---- shell: page switcher and hover (src/app/Seitenwechsel.cpp) ----
    void FrameAnzeigen(int Seitennummer);
    void HoverAufheben(const QString& name);
    void AlleSeitenFreigeben(const QStringList& ausser);
    void MonitoringPanelZeigen();
    // Frees one page frame by the name of its global ("FrameQYNJobFensterStickout"); frames not
    // built (yet) are skipped. A name no frame is registered under is a fault: fatal in a debug
    // build and in the tests.
    void SeiteFreigeben(const QString& global);
    static bool SeitennameBekannt(const QString& global);
    // Runs tun once the pending page change has built its page (the change closes every notice);
    // at once when no change is pending.
    void NachSeitenwechsel(const std::function<void()>& tun);

    // ---- shell: notice panel and text entry (src/app/Hinweis.cpp, src/app/Texteingabe.cpp) ----
    void HinweisAnzeigen(const QString& text, bool ok, bool abbrechen, bool ja, bool nein);
    void Warten(int ms);

    // ---- shell: value prompts (src/app/Texteingabe.cpp) ----
    // The target is a main-form field; it is written only when the entry is accepted.
    void ZahlEingeben(int* ziel, const QString& caption, int min, int max);
    void KommazahlEingeben(double* ziel, const QString& caption, double min, double max);
    void TextEingeben(QString* ziel, const QString& caption, const QString& anfangstext, bool passwort,
                      int maxLaenge, bool leerzeichen, bool sonderzeichen);
    void IPAdresseEingeben(QString* ziel, const QString& caption, const QString& anfangstext);
    void SubnetzmaskeEingeben(QString* ziel, const QString& caption, const QString& anfangstext);

    // ---- shell: user levels (src/app/Benutzerlevel.cpp) ----
    void BenutzerlevelSetzen(int level);
    void BenutzerloginBefehl(int code); // codes 16..20 of the login page, from BefehlAllgemein
    // Answer 248 of the password prompts (contexts 0..5): checks, the level-1 password change.
    void PasswortAntwort(int kontext);
    // Overwrites and empties the typed passwords (fields and the entry box) once they are used.
    void PasswoerterVergessen();
    QString PasswortEingabe;         // target of every password prompt
    QString PasswortNeu;             // new level-1 password, first entry
    QString PasswortNeuWiederholung; // new level-1 password, repeated

    // ---- shell: program language (src/app/SpracheStart.cpp, src/app/BefehlSprache.cpp) ----
    // Loads the language of SprachIndex; with neustart the settings are saved, a new instance is
    // started through ProgrammStarter and this one closes.
    void SpracheAnwenden(bool neustart);
    void BefehlSprache(int code); // codes 10..15, called by BefehlSeiten
    int SprachIndexVorher = 0;
    // Starts the program file with the arguments, detached; tests replace it.
    std::function<bool(const QString& programm, const QStringList& argumente)> ProgrammStarter;

    // ---- shell: answers of the text-entry and notice panels (src/app/Antworten*.cpp) ----
    void AntwortEingabe(int code); // 248, 249 by Eingabekontext
    void AntwortFrage(int code);   // 250..253 by Hinweisfrage
    void HomeOhneSperre();         // command 255 with the double-click lock switched off
    // A lost link of the family (AktivesGeraet numbering: 2 regulator, 3 station) closes an open
    // value prompt of its pages: nothing could take the value any more.
    void EingabeDerFamilieSchliessen(int geraet);
    void LogdateinameNeu();        // "LogFile_" + date and time
    void OrdnerWaehlenFuerMonitoring(); // folder choice of questions 7 and 8
    void AufzeichnungStarten();         // answer Ja to question 9
    // Monotonic millisecond tick count (AufzeichnungStartTicks) and a date-time as day count since
    // 30 December 1899 (AufzeichnungStart, MesswertZeit).
    static quint64 Millisekundenzaehler();
    static double Tageszahl(const QDateTime& zeit);
    // The device-password prompt (context 15): opens empty, never showing the current password.
    void ZAVGeraetepasswortEingeben();
    // Folder dialog of the monitoring start; returns the chosen folder or an empty text. Tests
    // replace it.
    std::function<QString(const QString& startordner)> OrdnerDialog;

    // ---- device families: connect/disconnect ----
    void ZAVVerbinden(int modus);                       // src/zav/link
    void DWUVerbinden(int modus);                       // src/dwu
    void QYNVerbindungSetzen(bool verbunden, bool aktualisieren); // src/qyn

    // ---- operations of device work, called by the answers ----
    // Each returns true when it did its work. Those of the regulator's monitoring, calibration and
    // firmware-update pages do nothing visible and return false until those pages exist (no
    // success is ever claimed for work not done).
    bool ZAVAmortisationBerechnen();                 // src/zav/pages: payback page recalculation
    // ---- ZAV monitoring, page 40 (src/zav/monitoring/MonitoringDienste.cpp) ----
    bool ZAVMonitoringDateinameAnzeigen();           // file name on the page
    bool ZAVMonitoringLogdateiAnlegen();             // creates the log file with its header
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
    bool MonitoringPanelVerdeckt = false; // a notice hides the monitoring panel until its answer
    bool ZAVGasverbrauchStartSpeichern(QString* fehler = nullptr); // consumption start into the settings
    bool ZAVKalibrierungStarten();                   // src/zav/service: calibration page
    bool ZAVKalibrierprotokollErstellen();
    bool ZAVKalibrierprotokollOeffnen();
    bool ZAVJustageStarten();
    // ---- calibration page (src/zav/service/ZAV_Kalibrierung.cpp) ----
    // Opens a written protocol (absolute path) with the desktop's PDF viewer; tests replace it.
    std::function<bool(const QString& datei)> KalibrierprotokollOeffner;
    // A calibration or adjustment runs on a linked regulator: Escape does not act as Home then.
    bool KalibrierungSperrtNavigation() const;
    bool ZAVUpdateSeiteVorhanden();                  // firmware-update page
    bool ZAVUpdateFirmwaredateiWaehlen();
    bool ZAVUpdateStartFreigeben(bool frei);
    bool ZAVUpdatePorttestStarten();
    bool DWUFraeszeitSchreiben(int ms);              // src/dwu: station requests, true when answered
    bool DWUPausenzeitSchreiben(int ms);
    bool DWUStartverzoegerungSchreiben(int ms);
    bool DWUHubtimeoutSchreiben(int ms);
    bool DWUReinigungszyklenSchreiben(quint8 anzahl);
    bool DWUZyklusStarten();
    bool DWUDrahtSchneiden();

    // ---- ZAV monitoring: log viewer, report, settings page 45, gas consumption (src/zav/monitoring) ----
    qint32 GasverbrauchSeriennummer = 0;      // serial number LiterBeiStart and GasverbrauchStart belong to
    qint32 GasverbrauchFrageSeriennummer = 0; // serial number question 11 was asked for
    // File dialog of Log Laden in the monitoring folder: the chosen file or an empty text. Tests
    // replace it.
    std::function<QString(const QString& ordner)> LogdateiDialog;
    void ZAVLogdateiLadenBefehl();    // code 109: choose, wait banner, load, restore
    void ZAVMonitoringBerichtBefehl(); // code 108: wait banner, report, restore

    // ---- settings file (src/app/Einstellungen*.cpp) ----
    void EinstellungenLaden();
    void EinstellungenStandardSchreiben();
    void EinstellungenSpeichern();
    QString EinstellungenPfad() const { return EinstellungenOrdner + EinstellungenDatei; }

    // ---- firmware update (src/zav/service/ZAV_Update.cpp) ----
    // True while the external flash tool owns the serial port: the poll, the station link and the
    // port scans leave the port alone, and Home, Back and Quit are locked (leaving the page would
    // kill the tool in the middle of writing the flash).
    bool ComPortBeimFlashtool = false;
    // Takes the port for the tool (whoever holds it lets go first) or gives it back.
    void FlashtoolPortUebernehmen(bool an);

    // ---- shell state ----
    bool ErsteAktivierung = true;
    bool SplashAbgelaufen = false;
    QString EinstellungenOrdner;
    QString EinstellungenDatei;
    QString EinstellungenFehler; // why the settings file could not be read or written; shown as a notice
    int Benutzerlevel = 0;
    int ModulAnzahl = 0;
    int AktivesGeraet = 0;
    int AktuelleSeite = 0;
    int Navigationsverlauf[21] = {};
    quint8 VerlaufTiefe = 0;
    int Hinweisfrage = 0;
    int Eingabekontext = 0;

    // ---- components ----
    QFrame* PanelBanner = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QSvgWidget* ImageLogo = nullptr;
    QLabel* LabelMenu = nullptr;
    QLabel* LabelVersion = nullptr;
    QLabel* LabelURL = nullptr;
    QFrame* PanelNavigation = nullptr;
    QFrame* PanelMain = nullptr;
    QFrame* PanelHinweis = nullptr;
    QFrame* PanelTexteingabe = nullptr;
    QFrame* PanelJobfenster = nullptr;
    QFrame* PanelMonitoring = nullptr;

    QTimer TimerSplash;
    QTimer TimerDoppelklick;
    QTimer TimerMenu;

    QSvgWidget* RSSVGImageTechnologie = nullptr;
    QSvgWidget* RSSVGImageWelding = nullptr;
    TFormSplash* FormSplash = nullptr;

    static const QColor Akzentfarbe;          // tile borders and accent squares
    static int SplashDauerMs;                 // tests shorten the splash
    static constexpr int LabelMenuTop = 67;
    static constexpr int LabelMenuHoehe = 25;
    static constexpr int LabelURLHoehe = 14;

    // Persistent frames; created by the program entry and the constructor.
    TFrameNavigation* FrameNavigation = nullptr;
    TFrameHinweis* FrameHinweis = nullptr;
    TFrameTexteingabe* FrameTexteingabe = nullptr;

    // ---- ZAV link (src/zav/link); the link object is ZAVAnbindung, the serial port is in src/link ----
    // Connects the regulator's link object to the pages and panels; runs once (later calls do nothing).
    void ZAVKomponentenErstellen();
    // Sends one request (without CR) and returns when its reply was parsed, it was given up or
    // dropped, or at once when no reply is awaited. ohneWarten: a copy written without opening or
    // waiting (the engine resends by itself).
    void ZAVBefehlSenden(const QString& text, bool ohneWarten);
    // One received line without its line end: record, acknowledgement, notice, page refreshes.
    void ZAVAntwortAuswerten(const QString& zeile);
    void DataPacketZAVStringPacket(const QByteArray& zeile); // one line (serial or TCP), line end removed
    void TimerZAVWartenNachAusschaltenTimer();
    // The poll (src/zav/pages/ZAVPolling.cpp): login, control mode and the queries of the page shown.
    void TimerZAVDatenabfrageTimer();
    int MonitoringAbfrageIndex = 0; // slow channel of the next serial monitoring tick, 0..2; never reset

    GemeinsamerPort* ComPort;                  // the one serial port, shared with the cleaning station
    ZAVAnbindung* ZAVReglerAnbindung;          // the regulator's link on ComPort or a TCP socket
    Anfragesteuerung* ZAVAnfragen;             // its request engine
    QTcpSocket* ClientSocketZAV;               // its socket
    QTimer& TimerZAVDatenabfrage;              // its poll; TimerZAVDatenabfrageTimer in ZAVPolling.cpp
    QTimer& TimerZAVWartenNachAusschalten;     // its 4000 ms send block after "on 0"

    bool ZAVKomponentenBereit = false;
    bool ZAVOhneAbmeldung = false;        // the next disconnect skips the log-out (link failing)
    void ZAVTrennen();
    void ZAVVerbindenSeriell();
    void ZAVVerbindenTCP();
    void ZAVVerbindungVerloren(const char* grundLabel);
    void ZAVVerbindungsfehler(const QString& grund);
    void ZAVVerbindungsstatusZeigen(const QString& text, const QString& symbol);
    void ZAVHinweisNachSeitenwechsel(const QString& text);
    void ZAVSeitenaufrufAusfuehren(const ZAVSeitenaufruf& aufruf);

    // ---- DWU link (src/dwu); the link object is DWUAnbindung, the serial port is in src/link ----
    // Connects the station's link object to the pages and panels; runs once (later calls do nothing).
    void DWUKomponentenErstellen();
    // Builds one request frame and writes it. A frame that opens a transaction (DWUAntwortErwartet)
    // returns after the reply was evaluated or the request given up; true when the station
    // answered. wiederholung: a copy written without opening or waiting.
    bool DWUBlockSenden(const quint8* nutzdaten, int anzahl, bool wiederholung);
    bool DWUTextSenden(const QString& text, bool wiederholung);
    // Received bytes, each through the receive assembler; every good frame is evaluated.
    void DataPacketDWUStringPacket(const QByteArray& daten);
    QList<QByteArray> DWURahmenEmpfangen(const QByteArray& daten); // bytes into the assembler, good frames out
    // One reply frame with a correct checksum: ends the transaction, stores, refreshes the pages.
    void DWUAntwortAuswerten(const QByteArray& rahmen);
    void TimerDWUDatenabfrageTimer(); // the poll of the page shown
    DWUAnbindung* DWUStationsAnbindung;      // the station's link on ComPort
    Anfragesteuerung* DWUAnfragen;           // its request engine
    QTimer& TimerDWUDatenabfrage;            // its poll: 200 ms until a station page sets its own interval
    bool DWUKomponentenBereit = false;
    void DWUPortAbgegeben();          // the regulator took the port: the station's link ends quietly
    void DWUVerbindungVerloren(const char* grundLabel);

signals:
    // End of every ZAVVerbinden: the pages that show the link refresh (getrennt: it was a disconnect).
    void ZAVVerbindungGeaendert(bool getrennt);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void KomponentenErstellen();
    void SpracheBeimStartLaden();
    bool Geschlossen = false; // the close handshake ran; a second close event only confirms it
};

// The main form, as every page and handler reaches it.
extern TMainForm* MainForm;
