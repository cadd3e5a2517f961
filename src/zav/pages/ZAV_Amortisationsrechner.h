#pragma once

#include <QPointer>

#include <functional>

#include "zav/pages/ZAV_Amortisation.h"
#include "zav/pages/ZAV_AmortisationBericht.h"
#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;

// Page 46: the payback calculator. Eight input tiles open prompts for the payback inputs held by
// the main form; the page shows the yearly gas use and cost, the saving, the payback time and the
// CO2 saved, and its Speichern icon writes the one-page PDF report. It never talks to the device.
class TFrameZAVAmortisationsrechner : public TZAVSeite {
    Q_OBJECT

public:
    explicit TFrameZAVAmortisationsrechner(THauptfenster* owner);

    // Fills every label from the inputs and keeps the two yearly results.
    void Berechnen();
    // The Speichern icon's release: takes the report and a proposed file name from the page now;
    // right after the tap the save dialog asks where, and the report is written there.
    void RSSVGImageSpeichernMouseUp();
    // What the report shows: the labels' texts as they stand.
    ZAVAmortisationBerichtDaten BerichtDaten() const;

    // The save dialog ("Amortisation speichern"): the chosen file, or empty when cancelled. Tests
    // replace it.
    static std::function<QString(QWidget* eltern, const QString& vorschlag)> SpeichernDialog;

    double GasverbrauchProJahr = 0.0;
    double GaskostenProJahr = 0.0;

    TZAVKachel* PanelStundenProSchicht = nullptr;
    TZAVKachel* PanelArbeitstageProJahr = nullptr;
    TZAVKachel* PanelLiterGasProMinute = nullptr;
    TZAVKachel* PanelGaspreis10Liter = nullptr;
    TZAVKachel* PanelAnzahlRoboterSchicht = nullptr;
    TZAVKachel* PanelInvestment = nullptr;
    TZAVKachel* PanelGasverbrauchProJahr = nullptr;
    TZAVKachel* PanelGaskostenProJahr = nullptr;
    TZAVKachel* PanelEinsparung = nullptr;
    TZAVKachel* PanelAnteilCO2 = nullptr;
    TZAVKachel* PanelSpeichern = nullptr;

    QLabel* LabelGaspreis10Liter = nullptr; // the tile caption, set by the unit system
    QLabel* LabelStundenProSchichtWert = nullptr;
    QLabel* LabelArbeitstageProJahrWert = nullptr;
    QLabel* LabelLiterGasProMinuteWert = nullptr;
    QLabel* LabelLiterGasProMinuteEinheit = nullptr;
    QLabel* LabelGaspreis10LiterWert = nullptr;
    QLabel* LabelGaspreis10LiterEinheit = nullptr;
    QLabel* Label1Schicht = nullptr;
    QLabel* Label2Schicht = nullptr;
    QLabel* Label3Schicht = nullptr;
    QLabel* LabelAnzahlRoboter1SchichtWert = nullptr;
    QLabel* LabelAnzahlRoboter2SchichtWert = nullptr;
    QLabel* LabelAnzahlRoboter3SchichtWert = nullptr;
    QLabel* LabelInvestmentWert = nullptr;
    QLabel* LabelInvestmentEinheit = nullptr;
    QLabel* LabelGasverbrauchProJahrWert = nullptr;
    QLabel* LabelGasverbrauchProJahrEinheit = nullptr;
    QLabel* LabelGaskostenProJahrWert = nullptr;
    QLabel* LabelGaskostenProJahrEinheit = nullptr;
    QLabel* LabelEinsparung = nullptr;
    QLabel* LabelEinsparungEuroProJahr = nullptr;
    QLabel* LabelAmortisation = nullptr;
    QLabel* LabelGaseinsparung = nullptr;
    QLabel* LabelEinsparung1ProzentWert = nullptr;
    QLabel* LabelEinsparungEuroProJahr1Wert = nullptr;
    QLabel* LabelAmortisation1Wert = nullptr;
    QLabel* LabelGaseinsparung1Wert = nullptr;
    QLabel* LabelAnteilCO2Wert = nullptr;
    QLabel* LabelCO2EinsparungWert = nullptr;
    QLabel* LabelCO2EinsparungEinheit = nullptr;

protected:
    void InnenAnordnen() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLabel* TextLabel(QWidget* kachel, const QString& name, const QString& text,
                      Qt::Alignment ausrichtung = Qt::AlignCenter);
};

// Set and cleared by the page switcher; null while page 46 does not exist.
extern QPointer<TFrameZAVAmortisationsrechner> FrameZAVAmortisationsrechner;
