#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>

#include "zav/ZavZeilenpuffer.h"

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

struct ZavSimGasart
{
    QByteArray name;      // may hold blanks; sent as it stands
    int faktor = 1000;    // thousandths
    bool sichtbar = true;
    bool aenderbar = true; // name and factor may be written below access level 3
};

struct ZavSimFehlereintrag
{
    int code = 0;             // 0 = empty entry, 1..12 = error
    qint64 alterSekunden = 0;
};

// Raw values in the regulator's own units, as "iv" reports them.
struct ZavSimMesswerte
{
    int spannungZehntelV = 240;     // iv 0: supply voltage, 0.1 V
    int stromPromille = 500;        // iv 1: welding current, thousandths of the shunt rating
    int eingangsdruckMbar = 4000;   // iv 2: inlet pressure, mbar
    int ausgangsdruckMbar = 1200;   // iv 3: outlet pressure, mbar
    int durchflussZehntel = 120;    // iv 4: gas flow, 0.1 l/min (0 while switched off)
    int temperaturZehntel = 235;    // iv 5: medium temperature, 0.1 degrees C
};

// What the regulator keeps in its flash: "ky"/"kx" store it, "reset" falls back to the stored copy.
struct ZavSimEinstellungen
{
    std::array<ZavSimGasart, 10> gasarten;
    int aktiveGasart = 0;
    int regelungsart = 1;            // bm: 0 pressure control, 1 flow control
    bool beleuchtung = true;         // bl
    int basisfluss = 15;             // fmax, l/min, 2..23
    int flussOffset = 2;             // foffs, l/min, 0..7
    int ventilfrequenz = 50;         // fv, Hz, 40..60
    int ausgangsstaudruckZehntel = 15; // outp, 0.1 bar, 2..20
    int gasflussDR = 10;             // fpr, l/min, 0..31
    int geraetesprache = 1;          // lang: 0 English, 1 German, 2 Spanish
    int justagedatum = 20230915;     // kdt, yyyymmdd
    int geraetepasswort = 7302;      // cspw: code of access level 1
    std::array<int, 4> ip { 192, 168, 0, 10 };
    std::array<int, 4> netzmaske { 255, 255, 255, 0 };
    std::array<int, 4> gateway { 192, 168, 0, 1 };
    bool dhcp = false;
    int canNodeId = 1;               // copid, 0..255
    int canBaudrate = 2;             // copbd, 0..4
    int relaisFehlermaske = 6207;    // rmerr, 0..8191
    bool relaisModus = false;        // nrly: relay switches on OK (1) or on error (0)

    ZavSimEinstellungen();
};

struct ZavSimZustand
{
    // Identity ("v", "variante", "kpn", "ksn", "gsn")
    char firmwareBuchstabe = 'A';
    int firmwareMajor = 1;
    int firmwareMinor = 9;
    int firmwarePatch = 0;
    bool netVariante = true;
    int teilenummer = 12754;
    int seriennummer = 34567;
    qint64 geraeteseriennummer = 1723004567;

    ZavSimEinstellungen einstellungen;
    bool aenderungenUngespeichert = false; // a setter ran since the last "ky"/"kx"

    bool eingeschaltet = true;
    int statuswort = 0;
    ZavSimMesswerte messwerte;
    std::array<quint32, 7> betriebszaehler { 412, 0, 1836000, 0, 1512000, 324000, 803500 };
    std::array<ZavSimFehlereintrag, 10> fehlerspeicher;

    // Access: "pw" + code sets the level; an unknown code falls back to level 0.
    int zugriffsstufe = 0;
    int zugangscodeAbmelden = 7777;
    int zugangscodeService = 2759;
    int zugangscodeHersteller = 6093;
    bool kenntGeraetepasswortAbfrage = true; // false: "cspw" is unknown (old firmware), " err 1"
    bool zugriffsantwortKurz = false;        // login reply "pw N" instead of "Access Level N"

    bool relaisGesperrt = false;             // rlyoff

    // Answer forms the command set allows besides the echo.
    // Setters with a value outside the range store the nearest limit and answer with it, instead
    // of " err 3"; obergrenzen narrows a setting's range ("outp" -> 12: at most 1.2 bar).
    bool begrenzen = false;
    QMap<QByteArray, int> obergrenzen;
    bool rlyoffNurWort = false;              // "rlyoff N" is acknowledged by the bare keyword
    bool gasnamenGross = false;              // names are stored (and answered) in capitals
    bool einschaltenGesperrt = false;        // in error: "on 1" stays off and is answered "on 0"
    int kalibriersollwert = 0;               // sf, 0.01 l/min
    int feinflussAbweichung = 0;             // ii 1 = set point + this while a set point is given

    // Adjustment ("akalib"/"fkalib")
    int justageErgebnis = 200;               // code of the end reply; 202..207 mean failure
    int justageStartVerzoegerungMs = 500;    // until "Start ... Kalibrierung"
    int justageDauerMs = 5000;               // until "Autokalibrierung ... erfolgreich beendet"

    // Calibration check and adjustment, for the calibration page's scripted runs
    // Fine flow ("ii 1", 0.01 l/min) per set point: the n-th "sf 0 N" of a set point serves the n-th
    // value of its list (the last one repeats). A set point without a list serves itself plus
    // feinflussAbweichung.
    QMap<int, QList<int>> kalibrierFeinfluss;
    bool sollwertUebernehmen = true;   // false: refuses new set points and echoes the one it keeps
    QByteArray justageStartZeile;      // replaces the start line; "-" sends none
    bool justageEndeMelden = true;     // false: the adjustment never reports its end

    ZavSimZustand();
    bool firmwareMindestens(int major, int minor, int patch) const;
    QByteArray firmwareText() const;
};

// A gas-flow regulator on the text protocol: requests end in CR, replies in CR LF. It answers the
// whole command set from its own state, so a test can watch what the program asks and how it
// copes with a slow, silent, noisy or failing device. It shares no code with the program.
class ZavSimulator : public QObject
{
    Q_OBJECT

public:
    enum class Quelle { Keine, Pty, Tcp };

    explicit ZavSimulator(QObject* parent = nullptr);
    ~ZavSimulator() override;

    ZavSimZustand& zustand() { return m_zustand; }
    const ZavSimZustand& zustand() const { return m_zustand; }

    // Answers one request line (without terminator) and applies its effect on the state.
    // Empty = no reply ("on 0", "reset", empty line). The behaviour switches are not applied here.
    QByteArray antwort(const QByteArray& requestLine);

    // One received line through the switches, the log and the reply queue. Lines that come from
    // no transport leave only through zeileGesendet.
    void zeileEmpfangen(const QByteArray& zeile, Quelle quelle = Quelle::Keine);

    // Transports. The pty is raw 115200 8N1; the simulator keeps its own handle on the slave so
    // the pair survives the program closing and reopening the port.
    bool startePty(QString* slavePath);
    bool starteTcp(quint16 port); // 127.0.0.1; 0 picks a free port
    quint16 tcpPort() const;
    QString ptyPfad() const { return m_ptyPfad; }
    bool tcpClientVerbunden() const;
    // Nothing the program wrote waits unread (in the kernel or in the socket's buffer): together
    // with a quiet program, every request it wrote has been logged.
    bool eingangGelesen() const;

    // Behaviour switches
    void setStumm(bool stumm) { m_stumm = stumm; }
    // Requests whose first word is one of these get no reply (a value the regulator never reports).
    void setStummFuer(const QList<QByteArray>& woerter) { m_stummFuer = woerter; }
    void setVerzoegerungMs(int ms) { m_verzoegerungMs = qMax(0, ms); }
    void setAntwortNachWiederholungen(int n);
    void setMuell(bool muell, bool stattAntwort = false);
    void setFehlerAntwort(int code); // 1..3: every request gets "<keyword> err N"; 0 = off
    // A test's own answer form: gets the request and the reply the state gave (after its effect)
    // and returns the line to send instead (empty: none). Null: the state's reply.
    using AntwortForm = std::function<QByteArray(const QByteArray& anfrage, const QByteArray& antwort)>;
    void setAntwortForm(AntwortForm form) { m_antwortForm = std::move(form); }
    void setNeustartDauerMs(int ms) { m_neustartDauerMs = qMax(0, ms); }
    void setTcpNurCr(bool nurCr) { m_tcpZeilenende = nurCr ? QByteArray("\r") : QByteArray("\r\n"); }
    // true: the TCP client stays connected through a "reset" (by default the restart drops it).
    void setTcpBeiNeustartHalten(bool halten) { m_tcpBeiNeustartHalten = halten; }
    void verbindungTrennen(); // closes the TCP client and the pty; queued replies are dropped
    // A line no request of this moment asked for (line noise, an odd regulator, an answer owed from
    // before), written at once on the transport of the last request, ahead of the replies still due.
    void zeileEinschieben(const QByteArray& zeile);

    // Plausible values for tests and the live pages
    void setMesswerte(const ZavSimMesswerte& werte);
    void setStatuswort(int wort) { m_zustand.statuswort = wort; }
    void setFirmware(int major, int minor, int patch);
    void setDrift(bool an);
    void driftSchritt(); // one second of operation: values wander, counters and error ages grow
    // Takes the current settings and counters as the stored ones (what "ky" and "wbsz" do), for a
    // test that edits zustand() directly and then restarts the regulator.
    void alsGespeichertUebernehmen();

    // The fine flow "ii 1" serves now (0.01 l/min), from the calibration set point table.
    int feinfluss() const { return kalibrierFeinflussAktuell(); }

    QStringList protokoll() const { return m_protokoll; } // the last MaxProtokoll requests
    static constexpr int MaxProtokoll = 100000;
    void protokollLeeren() { m_protokoll.clear(); }

    // The line with the argument of "pw" and "cspw" replaced by "***"; everything the simulator
    // logs or prints goes through this.
    static QByteArray maskiert(const QByteArray& zeile);

signals:
    void anfrageEmpfangen(const QString& zeile); // masked
    void zeileGesendet(const QByteArray& zeile); // every line written, without terminator
    void tcpClientGeaendert(bool verbunden);
    void ptyGeschlossen();

private:
    struct Ausgabe
    {
        qint64 faelligMs;
        Quelle quelle;
        QByteArray zeile;
    };

    QByteArray antwortIntern(const QList<QByteArray>& teile, const QByteArray& zeile);
    AntwortForm m_antwortForm;
    void ausgabePlanen(Quelle quelle, const QByteArray& zeile, int verzoegerungMs);
    void faelligeAusgaben();
    void senden(Quelle quelle, const QByteArray& zeile);
    void ptyLesen();
    void ptySchreiben();
    void ptySchliessen(bool melden = true);
    void tcpNeuerClient();
    void tcpLesen();
    void neustartAusfuehren();
    void justageStarten(bool schnell);
    // Calibration check: a set point command (true: taken), the fine flow it serves.
    bool kalibrierSollwertBefehl(int sollwert);
    int kalibrierFeinflussAktuell() const;
    QByteArray justageStartZeile() const;
    QByteArray muellZeile();

    ZavSimZustand m_zustand;
    ZavSimEinstellungen m_gespeicherteEinstellungen;
    std::array<quint32, 7> m_gespeicherteZaehler {};
    ZavSimMesswerte m_driftZiel;
    double m_literRest = 0.0;
    QRandomGenerator m_zufall { 20240229u };

    bool m_stumm = false;
    QList<QByteArray> m_stummFuer;
    int m_verzoegerungMs = 0;
    int m_wiederholungen = 0;
    QByteArray m_letzteAnfrage;
    int m_kopien = 0;
    bool m_muell = false;
    bool m_muellStatt = false;
    int m_muellZaehler = 0;
    int m_fehlerAntwort = 0;
    int m_neustartDauerMs = 2000;
    bool m_neustartAngefordert = false;
    qint64 m_neustartBisMs = -1;
    QByteArray m_tcpZeilenende = "\r\n";
    bool m_tcpBeiNeustartHalten = false;

    QElapsedTimer m_uhr;
    QList<Ausgabe> m_warteschlange;
    QTimer m_ausgabeTimer;
    QTimer m_driftTimer;
    QStringList m_protokoll;

    // Adjustment in progress
    QTimer m_justageStartTimer;
    QTimer m_justageEndeTimer;
    Quelle m_aktuelleQuelle = Quelle::Keine;
    Quelle m_letzteQuelle = Quelle::Keine;
    Quelle m_justageQuelle = Quelle::Keine;
    bool m_justageLaeuft = false;
    bool m_justageFertig = false;
    bool m_justageSchnell = false;
    QMap<int, int> m_sollwertBefehle; // commands per set point since the simulator started

    // pty
    int m_ptyMaster = -1;
    int m_ptySlaveHalter = -1;
    QString m_ptyPfad;
    QSocketNotifier* m_ptyLeser = nullptr;
    QSocketNotifier* m_ptySchreiber = nullptr;
    QByteArray m_ptyAusgang;
    ZavZeilenpuffer m_ptyPuffer;

    // TCP
    QTcpServer* m_tcpServer = nullptr;
    QPointer<QTcpSocket> m_tcpClient;
    ZavZeilenpuffer m_tcpPuffer;
};
