#pragma once

#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "app/Geraetefamilie.h"
#include "app/Programmeinstellungen.h"

class QLabel;
class QFrame;
class QSvgWidget;
class TFrameNavigation;
class TFrameHinweis;
class TFrameTexteingabe;
class TFormSplash;
class GemeinsamerPort;

// The shell of the one main window: the settings record, the panels that host the pages, the
// dispatcher, the page switcher, notices, prompts and user levels. It knows no device family: the
// families (TGeraetefamilie) register their pages, commands and answers, and the program's
// composition (TMainForm) joins them into the main form.
class THauptfenster : public QWidget, public Programmeinstellungen
{
    Q_OBJECT

public:
    explicit THauptfenster(QWidget* parent = nullptr);
    ~THauptfenster() override;

    // ---- shell: start-up, layout, timers (src/app/Main.cpp) ----
    void FormCreate();
    void FormActivate();
    void FormResize();
    void TouchpanelCursorParken();
    bool FormCloseQuery();
    void FormClose();
    // Every family's link that must still end before the program closes or restarts (a device
    // that takes its log-out only after a while) begins to end: true when one has not ended yet,
    // and weiter runs from the event loop once all have; false when none waits (weiter not run).
    bool VerbindungenEnden(std::function<void()> weiter);

    static int ErsteSeiteWaehlen(bool spracheGewaehlt, int modulAnzahl, bool qyn, bool zav, bool dwu,
                                 int letzteAusfuehrung);
    static QString VersionsText(int major, int minor, int patch, const QDateTime& dateiZeit);

    // ---- shell: dispatcher and history (src/app/Befehle.cpp) ----
    // A tapped command: dropped within 300 ms of the last one (double-tap lock).
    void BefehlAusfuehren(int code);
    // The program's own navigation (a link lost, a run ended): not subject to the tap lock.
    void BefehlIntern(int code);
    void BefehlNavigation(int code);
    void BefehlSeiten(int code);
    void BefehlAntworten(int code);
    void SeiteWechseln(int ziel); // page change with push
    void FormKeyPress(int key);

    // ---- shell: page switcher and hover (src/app/Seitenwechsel.cpp) ----
    // Builds the page once the families have what its layout needs (at once when they need
    // nothing), then runs what waits for the page change. True when it was built right away;
    // a newer change that comes in while a device is asked drops it.
    bool FrameAnzeigen(int Seitennummer);
    void HoverAufheben(const QString& name);
    void AlleSeitenFreigeben(const QStringList& ausser);
    // AlleSeitenFreigeben(ausser) just before the next page is built, not now.
    void SeitenFreigebenVorAufbau(const QStringList& ausser);
    void MonitoringPanelZeigen();
    bool MonitoringPanelVerdeckt = false; // a notice hides the monitoring panel until its answer
    // Frees one page frame by the name of its global ("FrameQYNJobFensterStickout"); frames not
    // built (yet) are skipped. A name no frame is registered under is a fault: fatal in a debug
    // build and in the tests.
    void SeiteFreigeben(const QString& global);
    static bool SeitennameBekannt(const QString& global);
    // Runs tun once the pending page change has built its page (the change closes every notice);
    // at once when no change is pending.
    void NachSeitenwechsel(const std::function<void()>& tun);
    // A page change is requested and its page not built yet.
    // A page change is due, or its page waits for what a device must tell before it is built.
    bool SeitenwechselAnstehend() const { return TimerMenu.isActive() || m_seiteImAufbau; }
    // Builds the requested page now instead of at the next turn of the event loop, for a step that
    // is to wait on the new page.
    void SeitenwechselJetzt();
    // From now on the window takes no more taps or keys (the program is closing or restarting).
    void EingabenSperren() { m_eingabenGesperrt = true; }
    bool EingabenGesperrt() const { return m_eingabenGesperrt; }
    // A notice (OK only) shown once the pending page change is done.
    void HinweisNachSeitenwechsel(const QString& text);
    // The family whose pages are on screen (AktivesGeraet numbering): the one that built the page
    // shown, on the shell's own pages the active one (0 on the device selection).
    int AngezeigteFamilie() const;

    // ---- shell: notice panel and text entry (src/app/Hinweis.cpp, src/app/Texteingabe.cpp) ----
    void HinweisAnzeigen(const QString& text, bool ok, bool abbrechen, bool ja, bool nein);
    // A notice without buttons waits for a device; it ends here when that device's link ends,
    // so the page is usable again (a notice the user answers stays).
    void WartehinweisBeenden();
    // A notice (Abbrechen only) for something behind the page: shown once no notice, prompt, wait
    // or page change is in its way, so it never covers or replaces another family's question.
    void HinweisWennFrei(const QString& text);

    // ---- shell: value prompts (src/app/Texteingabe.cpp) ----
    // The target is a main-form field; it is written only when the entry is accepted.
    void ZahlEingeben(int* ziel, const QString& caption, int min, int max);
    // dezimalen: the decimals the value is shown with, the most the prompt takes (-1: any).
    void KommazahlEingeben(double* ziel, const QString& caption, double min, double max, int dezimalen = -1);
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

    // ---- settings file (src/app/Einstellungen*.cpp) ----
    void EinstellungenLaden();
    void EinstellungenStandardSchreiben();
    void EinstellungenSpeichern();
    QString EinstellungenPfad() const { return EinstellungenOrdner + EinstellungenDatei; }

    // ---- the serial port both device families share ----
    GemeinsamerPort* ComPort;
    // True while the external flash tool owns the serial port: the poll, the station link and the
    // port scans leave the port alone, and Home, Back and Quit are locked (leaving the page would
    // kill the tool in the middle of writing the flash).
    bool ComPortBeimFlashtool = false;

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

    // ---- device families ----
    // The families in the order their hooks, commands, answers and pages are asked; the program's
    // composition registers them once.
    void FamilieRegistrieren(TGeraetefamilie* familie);
    const QList<TGeraetefamilie*>& Familien() const { return m_familien; }
    // Registers the page frames of a family for freeing by name and for the hover reset.
    void SeitenRegistrieren(const QList<TSeitenEintrag>& seiten);
    // Runs what the constructor leaves for the moment all parts of the main form exist: the
    // settings, the persistent frames, the splash wait.
    void Starten();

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
    void ShellSeitenRegistrieren();
    void SpracheBeimStartLaden();
    void SpracheUebernehmen(bool neustart, const QString& version);
    void BefehlVerteilen(int code);
    void SeitenwechselFaellig();
    bool m_seiteImAufbau = false;   // a page waits for its families' preparation
    quint64 m_seitenaufbau = 0;     // counts the page builds begun; a newer one drops an older one
    void SeiteVorbereitenAb(int familie, int seite, std::function<void()> fertig);
    void FrameAufbauen(int Seitennummer);
    int m_seitenFamilie = 0; // the family that built the page on screen, 0 for the shell's own
    QList<std::function<void()>> m_nachSeitenwechsel;
    QList<QStringList> m_freigabenVorAufbau; // what SeitenFreigebenVorAufbau keeps for the next build
    bool m_eingabenGesperrt = false;
    bool Geschlossen = false; // the close handshake ran; a second close event only confirms it
    bool m_schliessenWartet = false; // the close waits for such a link
    QList<TGeraetefamilie*> m_familien;
    QList<TSeitenEintrag> m_seiten;
    friend const TSeitenEintrag* SeiteneintragZu(const QString& global);
};

// The shell of the main form, as every page and handler reaches it.
extern THauptfenster* Hauptfenster;
