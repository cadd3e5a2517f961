#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>

class QSocketNotifier;

// What the station keeps.
struct DwuSimZustand
{
    quint8 schritt = 0;                 // state machine: 0 ready, 1..23 cleaning, 50..56 wire cutter, 98 maintenance, 99.. fault
    std::array<bool, 9> optionen {};    // options 1..8 (index 0 unused)
    quint8 reinigungszyklen = 1;
    quint8 status = 3;                  // lamp: 0 green, 1 red/green, 2 yellow, 3 red (a fault), others grey
    quint16 fraeszeit = 1500;           // ms
    quint16 pausenzeit = 500;
    quint16 startverzoegerung = 200;
    quint16 hubtimeout = 2000;
    quint32 zyklenGut = 1234;
    quint32 zyklenSchlecht = 5;
    quint32 schnitte = 0;               // wire cuts carried out: the station reports none
    std::array<bool, 7> ausgaenge {};   // outputs 1..6
    QByteArray kennung = "Kelmor T DWU 2 V1.04";

    DwuSimZustand();
};

// A torch-cleaning station on the binary frame protocol: requests "<" L payload checksum, replies
// ">" L payload checksum, 38400 baud 8N1 on a pseudo-terminal. It shares no code with the program.
class DwuSimulator : public QObject
{
    Q_OBJECT

public:
    explicit DwuSimulator(QObject* parent = nullptr);
    ~DwuSimulator() override;

    DwuSimZustand& zustand() { return m_zustand; }

    // The reply payload for one request payload and its effect on the state; empty = no reply.
    QByteArray antwort(const QByteArray& nutzdaten);
    // Frames in both directions, built here on their own.
    static QByteArray rahmen(quint8 start, const QByteArray& nutzdaten);

    bool startePty(QString* slavePath);
    QString ptyPfad() const { return m_ptyPfad; }
    void schliessen();

    // Behaviour switches
    void setStumm(bool stumm) { m_stumm = stumm; }
    void setVerzoegerungMs(int ms) { m_verzoegerungMs = qMax(0, ms); }
    void setAntwortNachWiederholungen(int n) { m_wiederholungen = qMax(0, n); m_kopien = 0; m_letzte.clear(); }
    void setFalschePruefsumme(bool an) { m_falschePruefsumme = an; }
    // Only the replies to requests with this tag ("Start") get a bad checksum; empty: none.
    void setFalschePruefsummeFuer(const QByteArray& tag) { m_falschePruefsummeFuer = tag; }
    void setMuell(bool an) { m_muell = an; }
    // Replies leave in two parts: the first three bytes at once, the rest MS milliseconds later.
    void setGeteiltMs(int ms) { m_geteiltMs = qMax(0, ms); }     // noise bytes (with stray start bytes) before every reply
    void setAblauf(bool an) { m_ablauf = an; }   // "Start"/"DAVSt" step through their sequences
    // Start and DAVSt from step 0 run into a fault at once (a jammed clamp switch): step 99 and a
    // bad cycle more, before any read can see a step of their sequence.
    void setKlemmt(bool an) { m_klemmt = an; }
    // Start and DAVSt from step 0 are over at once: back at 0 with a good cycle more (Start) or a
    // cut done (DAVSt), before any read can see a step of their sequence.
    void setAblaufSofort(bool an) { m_ablaufSofort = an; }
    // How a write or an action is acknowledged: its echo, the read reply of the same setting
    // (INI k: RINI k v, ARZ: RARZ, FRZ/PAZ/DSP/HBP: their R-reply, MAINT/Start/DAVSt: STAMA of the
    // step it led to; OUT, which has none, is echoed), an empty frame, or not at all. Unveraendert:
    // every action (Start, DAVSt, MAINT, OUT) is refused and answered with the step as it is;
    // writes are echoed.
    enum class Quittung { Echo, Rueckmeldung, Leer, Keine, Unveraendert };
    void setQuittung(Quittung q) { m_quittung = q; }
    // Start and DAVSt are not carried out (the step and the counters stay), but acknowledged as
    // setQuittung says: a station that echoes what it refuses.
    void setAktionenIgnorieren(bool an) { m_aktionenIgnorieren = an; }
    // Reads are answered with their tag alone, without the values ("RINI" for "RINI 06").
    void setKurzeLeseantworten(bool an) { m_kurz = an; }

    // Writes one reply frame of this payload now, asked or not (what a station sends while the
    // program's port is closed waits in the pseudo-terminal).
    void ungefragtSenden(const QByteArray& nutzdaten) { schreiben(rahmen(0x3E, nutzdaten)); }
    // Writes these bytes as they are, now: a part of a reply frame, sent when a test decides.
    void rohSenden(const QByteArray& bytes) { schreiben(bytes); }

    // Requests as text: the tag, then the value bytes in hex ("RINI 06", "FRZ 01 F4").
    QStringList protokoll() const { return m_protokoll; }
    void protokollLeeren() { m_protokoll.clear(); }
    static QString alsText(const QByteArray& nutzdaten);

signals:
    void anfrageEmpfangen(const QString& text);
    void rahmenGesendet(const QByteArray& rahmen);

private:
    void ptyLesen();
    void schreiben(const QByteArray& bytes);
    void byteEmpfangen(quint8 b);
    void anfrageBearbeiten(const QByteArray& nutzdaten);
    void schritt();
    QByteArray rueckmeldung(const QByteArray& anfrage);

    DwuSimZustand m_zustand;
    int m_master = -1;
    int m_slaveHalter = -1;
    QString m_ptyPfad;
    QSocketNotifier* m_leser = nullptr;
    QByteArray m_rahmen;     // request being received
    QStringList m_protokoll;
    QTimer m_ablaufTimer;

    bool m_stumm = false;
    int m_verzoegerungMs = 0;
    int m_wiederholungen = 0;
    int m_kopien = 0;
    QByteArray m_letzte;
    bool m_falschePruefsumme = false;
    QByteArray m_falschePruefsummeFuer;
    bool m_muell = false;
    int m_geteiltMs = 0;
    bool m_ablauf = true;
    bool m_klemmt = false;
    bool m_ablaufSofort = false;
    quint8 m_ablaufEnde = 0;
    Quittung m_quittung = Quittung::Echo;
    bool m_kurz = false;
    bool m_aktionenIgnorieren = false;
};
