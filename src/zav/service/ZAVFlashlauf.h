#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

// One run of the external flash tool: started with a program path and an argument list (no
// shell), standard output and error merged and read line by line as they come, bounded by a run
// limit after which the tool is terminated and, if it does not go, killed. Every started run ends
// with exactly one Beendet(), also when the tool cannot be started at all, so a caller never waits
// for an end that does not come.
class TZAVFlashlauf : public QObject
{
    Q_OBJECT

public:
    enum class Ende { Keins, Beendet, NichtGestartet, Zeitueberschreitung };

    explicit TZAVFlashlauf(QObject* parent = nullptr);
    // A tool still running is killed: it must not outlive its page and keep the port.
    ~TZAVFlashlauf() override;

    // Starts the run; false while one runs. The log starts with the command line.
    bool Starten(const QString& programm, const QStringList& argumente, int grenzeSekunden);
    // A run ended early without the tool (no device to hand it): logged and ended like a run.
    void OhneToolBeenden(const QString& grund);
    bool Laeuft() const { return m_laeuft; }

    QStringList Protokoll() const { return m_protokoll; } // command line, then every line
    QStringList Ausgabe() const { return m_ausgabe; } // the tool's lines only
    Ende LetztesEnde() const { return m_ende; }

    // Length of a second of the run limit and the kill grace in ms; tests shorten it.
    static int SekundeMs;
    // Grace after terminate() before kill().
    static constexpr int GnadenfristSekunden = 3;

signals:
    void ZeileErhalten(const QString& zeile);
    void Beendet();

private:
    void Lesen(bool auchRest);
    void Abschliessen(Ende ende);

    QProcess* m_prozess = nullptr;
    QTimer m_grenze;
    QTimer m_gnadenfrist;
    QStringList m_protokoll;
    QStringList m_ausgabe;
    QByteArray m_rest;
    Ende m_ende = Ende::Keins;
    bool m_laeuft = false;
    bool m_zeitUeberschritten = false;
};
