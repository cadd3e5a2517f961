#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;

// Page 45: the monitoring folder and the time-stamp mode of the monitoring charts. Both tiles only
// send their codes (157 folder, 158 mode); the main form does the work. Works without a link and
// at every user level; shows the mode in force, never the folder.
class TFrameZAVEinstellungenMonitoring : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVEinstellungenMonitoring(THauptfenster* owner);

    // "Sekunden" over "0..30 sek." in relative mode, "Zeit" over the clock time of this call in
    // absolute mode.
    void ZeitstempelAnzeigen();

    TZAVKachel* PanelAblageordner = nullptr;
    TZAVKachel* PanelZeitstempel = nullptr;
    QLabel* LabelZeitstempelRelativ = nullptr;
    QLabel* LabelZeitstempelAbsolut = nullptr;
    QLabel* LabelZeitstempelBeispiel = nullptr;

protected:
    void InnenAnordnen() override;
};

// Set and cleared by the page switcher; null while page 45 does not exist.
extern QPointer<TFrameZAVEinstellungenMonitoring> FrameZAVEinstellungenMonitoring;
