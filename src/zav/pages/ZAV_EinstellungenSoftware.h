#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;

// Page 44: the program-side settings of the regulator family: program language, PC-side
// connection, currency symbol and unit system. Works without a link and sends nothing.
class TFrameZAVEinstellungenSoftware : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVEinstellungenSoftware(THauptfenster* owner);

    // "metrisch" visible exactly while Metrisch is set, "imperial" otherwise.
    void EinheitAnzeigen();

    TZAVKachel* PanelSprache = nullptr;
    TZAVKachel* PanelVerbindung = nullptr;
    TZAVKachel* PanelWaehrung = nullptr;
    TZAVKachel* PanelEinheit = nullptr;
    QLabel* LabelWaehrungssymbol = nullptr;
    QLabel* LabelEinheitMetrisch = nullptr;
    QLabel* LabelEinheitImperial = nullptr;

protected:
    void InnenAnordnen() override;
};

// Set and cleared by the page switcher; null while page 44 does not exist.
extern QPointer<TFrameZAVEinstellungenSoftware> FrameZAVEinstellungenSoftware;
