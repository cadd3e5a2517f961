#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "zav/pages/ZAV_Seitenmuster.h"
#include "zav/service/ZAVKalibrierablauf.h"

class TGauge;

// Page 61: customer, operator and service data for the protocol, the five-point calibration check
// and the regulator's own adjustment with their progress, and the protocol PDF. The procedures
// live in TZAVKalibrierablauf; the page shows their state, gates its tiles and the navigation, and
// writes and opens the protocol.
class TFrameZAVKalibrierung : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVKalibrierung(THauptfenster* owner);
    ~TFrameZAVKalibrierung() override;

    // ---- operations (tiles and the answers to questions 13 to 16) ----
    void KalibrierungStarten();
    void JustageStarten();
    // false when the protocol could not be written (the notice says so as well).
    bool ProtokollErstellen();
    // Opens the last protocol with the desktop's viewer; false when there is none on disk.
    bool ProtokollOeffnen();

    // The full path of the protocol of the last run; empty before any run got to step 14.
    QString ProtokollPfad() const;

    void TimerKalibrierungAnzeigeTimer();
    void TimerSpeichernTimer();

    TZAVKalibrierablauf* Ablauf() const { return m_ablauf; }
    bool JustageAnzeigeAktiv() const { return m_ablauf->JustageAnzeigeAktiv; }
    // A procedure runs on a linked regulator: home, back and quit stay locked.
    bool NavigationGesperrt() const;

    TZAVKachel* PanelKundenDaten = nullptr;
    TZAVKachel* PanelStartKalibrierung = nullptr;
    TZAVKachel* PanelKalibrierablauf = nullptr;
    TZAVKachel* PanelAnwender = nullptr;
    TZAVKachel* PanelAblageordner = nullptr;
    TZAVKachel* PanelKalibrierWerte = nullptr;
    TZAVKachel* PanelJustage = nullptr;
    TZAVKachel* PanelKundendienst = nullptr;
    TZAVKachel* PanelSpeichern = nullptr;

    TGauge* GaugeKalibrierung = nullptr;
    QLabel* LabelEingangsdruckWert = nullptr;
    QLabel* LabelEingangsDruckEinheit = nullptr;
    QLabel* LabelStatusmeldung = nullptr;
    QLabel* LabelWertCaption[5] = {};
    QLabel* LabelWert[5] = {}; // LabelKal2LiterGasProMinuteWert .. LabelKal30LiterGasProMinuteWert

    QTimer TimerKalibrierungAnzeige;
    QTimer TimerSpeichern;

protected:
    void InnenAnordnen() override;

private:
    void AblaufAnzeigen();

    TZAVKalibrierablauf* m_ablauf = nullptr;
};

// Set and cleared by the page switcher; null while page 61 does not exist.
extern QPointer<TFrameZAVKalibrierung> FrameZAVKalibrierung;
