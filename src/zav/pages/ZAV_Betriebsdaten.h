#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;

// Page 39: the regulator's operating counters and a gas-consumption measurement whose start the
// program keeps in the settings file per device serial number. At the maker's level the counters
// can be cleared and written. The poll asks the counters and the reply parser writes the labels.
class TFrameZAVBetriebsdaten : public TZAVSeite {
    Q_OBJECT

public:
    explicit TFrameZAVBetriebsdaten(THauptfenster* owner);

    // The seven counter labels in counter order (power cycles .. gas quantity).
    QList<QLabel*> Zaehlerlabels() const;
    // The counter texts in counter order; a counter not reported on this link stays blank.
    void ZaehlerAnzeigen(const QStringList& texte);
    // Messung: greyed until this link reported the serial number and the gas counter.
    void MessungGaten();

    TZAVKachel* PanelPowerCycles = nullptr;
    TZAVKachel* PanelUnterspannung = nullptr;
    TZAVKachel* PanelNormalspannung = nullptr;
    TZAVKachel* PanelUeberspannung = nullptr;
    TZAVKachel* PanelFlussregelung = nullptr;
    TZAVKachel* PanelDruckregelung = nullptr;
    TZAVKachel* PanelReset = nullptr;
    TZAVKachel* PanelFlash = nullptr;
    TZAVKachel* PanelGasverbrauch = nullptr;
    TZAVKachel* PanelMessung = nullptr;
    TZAVKachel* PanelMesswerte = nullptr;
    QLabel* LabelPowerCyclesWert = nullptr;
    QLabel* LabelUnterspannungWert = nullptr;
    QLabel* LabelNormalspannungWert = nullptr;
    QLabel* LabelUeberspannungWert = nullptr;
    QLabel* LabelFlussregelungWert = nullptr;
    QLabel* LabelDruckregelungWert = nullptr;
    QLabel* LabelGasverbrauchWert = nullptr;
    QLabel* LabelStart = nullptr;
    QLabel* LabelLiterBeiStart = nullptr;
    QLabel* LabelVerbrauchAbStart = nullptr;
    QLabel* LabelStartWert = nullptr;
    QLabel* LabelLiterBeiStartWert = nullptr;
    QLabel* LabelVerbrauchAbStartWert = nullptr;

protected:
    void InnenAnordnen() override;
    void GemeldeteWerteAnzeigen() override;
};

// Set and cleared by the page switcher; null while page 39 does not exist.
extern QPointer<TFrameZAVBetriebsdaten> FrameZAVBetriebsdaten;

// The three texts of the measurement block. start is a day count (days since 30 December 1899);
// the consumption is the counter minus the start value modulo 2^32, as the device's counter runs.
struct ZAVGasverbrauchTexte {
    QString Start;
    QString LiterBeiStart;
    QString VerbrauchAbStart;
};
ZAVGasverbrauchTexte ZAVGasverbrauchTexteBilden(double start, qint32 literBeiStart, qint32 literZaehler);

// Called by the poll on page 39. While the start is unknown (LiterBeiStart -1) it reads the stored
// measurement of the device's serial number from the settings file and shows nothing; otherwise
// it shows start, litres at the start and the consumption since. Values loaded for another serial
// number are dropped and read again. Does nothing without the page.
void ZAVGasverbrauchAnzeigen(TZAVTeil* mainform);
