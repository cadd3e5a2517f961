#pragma once

#include <QPointer>
#include <QStringList>

#include "zav/link/ZAVDaten.h"
#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;

// Page 36: choosing the active gas type. Ten tiles "Gas 1".."Gas 10" with the name of the slot;
// a gas type the regulator keeps invisible has a greyed tile without its name.
class TFrameZAVGasart : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVGasart(THauptfenster* owner);

    // Tile i enabled and its name shown exactly while slot i is visible; caption black or silver.
    // A slot whose visibility is not reported yet takes no tap and shows no name, caption black.
    void SichtbarkeitAnzeigen();
    // The ten name labels (slots 0..9), empty for a name not reported; fewer texts leave the
    // remaining labels as they are.
    void NamenAnzeigen(const QStringList& namen);

    TZAVKachel* PanelGasart[ZAVGasartenAnzahl] = {};
    QLabel* LabelGasartTyp[ZAVGasartenAnzahl] = {};
    QFrame* Panel1 = nullptr;
    QFrame* Panel6 = nullptr;

protected:
    void InnenAnordnen() override;
    void GemeldeteWerteAnzeigen() override;

private:
    int m_namenSchrift = 0; // font height of the name labels, (5, 10) of the grid
};

// Set and cleared by the page switcher; null while page 36 does not exist.
extern QPointer<TFrameZAVGasart> FrameZAVGasart;

