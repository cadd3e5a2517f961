#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

#include "zav/ZAVTeil.h"
#include "zav/pages/ZAV_Seitenmuster.h"
#include "zav/service/ZAVFlashlauf.h"

class QLabel;
class TGauge;

// Page 49: the firmware update. One Start tile and a status tile whose gauge counts the seconds
// of the flash run against its limit. The questions 17 and 18 are the shell's; the page runs the
// external flash tool twice (port test, then the flash run), judges its output and asks 19
// (failed, again?) or 20 (done, reconnect).
class TFrameZAVUpdate : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVUpdate(THauptfenster* owner);
    ~TFrameZAVUpdate() override;

    void StartFreigeben(bool frei);
    // The file dialog: Gewaehlt when a file was chosen whose path carries the mark of the
    // regulator's variant, Falsch for any other choice. The chosen file is kept for the flash run
    // and its retries.
    TZAVTeil::Dateiwahl FirmwaredateiWaehlen();
    // Runs the port test; the flash run and the questions follow from its end.
    void PorttestStarten();

    // A run of the tool is under way (port test or flash run).
    bool Laeuft() const { return DosCommandPorttest.Laeuft() || DosCommandZAVUpdate.Laeuft(); }
    // The log of the current or last run: the command line, then the tool's lines.
    QStringList Protokoll() const { return m_protokoll; }
    QString Firmwaredatei() const { return m_datei; }
    // One gauge step (a second of the flash run), never beyond the maximum.
    void TimerZAVUpdateTimer();

    TZAVKachel* PanelStart = nullptr;
    TZAVKachel* PanelUpdate = nullptr;
    TGauge* GaugeUpdate = nullptr;
    QLabel* LabelUpdateMeldung = nullptr;

    TZAVFlashlauf DosCommandPorttest;
    TZAVFlashlauf DosCommandZAVUpdate;
    QTimer TimerZAVUpdate; // one gauge step per second of the flash run

    // Replaces the file dialog (tests); returns the chosen path or an empty text.
    static std::function<QString()> DateiDialog;

protected:
    void InnenAnordnen() override;

private:
    void DosCommandPorttestTerminated();
    void DosCommandZAVUpdateTerminated();
    void Fehlgeschlagen(const TZAVFlashlauf& lauf);
    QString Werkzeug() const;

    QString m_datei;
    QString m_geraet; // serial device of the port test, used again by the flash run
    QStringList m_protokoll;
};

// Set and cleared by the page switcher; null while page 49 does not exist.
extern QPointer<TFrameZAVUpdate> FrameZAVUpdate;
