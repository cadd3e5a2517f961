#pragma once

#include <QPointer>

#include "qyn/QYN_Seitenmuster.h"

class QLabel;

// Page 7: the job's set points, limits and tolerances as a picture of the wire path. In view mode
// the group tiles take no taps; Editieren (levels 2 and 3) switches to edit mode in place, and
// each group tile then opens its editor page.
class TFrameQYNJobFenster : public TQYNSeite
{
    Q_OBJECT

public:
    TFrameQYNJobFenster(THauptfenster* owner, bool Bearbeiten);

    void WerteAnzeigen();
    void PanelEditierenMouseUp();
    bool Bearbeitungsmodus() const;

    TKachel* PanelFoerderbetrieb = nullptr;
    TKachel* PanelRueckzug = nullptr;
    TKachel* PanelStickout = nullptr;
    TKachel* PanelHeissdraht = nullptr;
    TKachel* PanelMotorstroeme = nullptr;
    TKachel* PanelJobNummer = nullptr;
    TKachel* PanelToleranzen = nullptr;
    TKachel* PanelWarnungen = nullptr;
    TKachel* PanelSpeichern = nullptr;
    TKachel* PanelEditieren = nullptr;

    QLabel* LabelSollwertFoerderbetriebText = nullptr;
    QLabel* LabelSollwertFoerderbetriebWert = nullptr;
    QLabel* LabelIstwertFoerderbetriebText = nullptr;
    QLabel* LabelIstwertFoerderbetriebWert = nullptr;
    QLabel* LabelDrahtgeschwindigkeitBus = nullptr;
    QLabel* LabelRueckzugGeschwindigkeit = nullptr;
    QLabel* LabelRueckzugLaenge = nullptr;
    QLabel* LabelStickoutGeschwindigkeit = nullptr;
    QLabel* LabelStickoutLaenge = nullptr;
    QLabel* LabelPauseText = nullptr;
    QLabel* LabelPauseWert = nullptr;
    QLabel* LabelHeissdraht = nullptr;
    QLabel* LabelHeissdrahtVomBus = nullptr;
    QLabel* LabelHeissdrahtSoll = nullptr;
    QLabel* LabelHeissdrahtSollStrom = nullptr;
    QLabel* LabelHeissdrahtIst = nullptr;
    QLabel* LabelHeissdrahtIstStrom = nullptr;
    QLabel* LabelHeissdrahtIstSpannung = nullptr;
    QLabel* LabelMotorstroeme = nullptr;
    QLabel* LabelMotor1Text = nullptr;
    QLabel* LabelMotor1Strom = nullptr;
    QLabel* LabelMotor2Text = nullptr;
    QLabel* LabelMotor2Strom = nullptr;
    QLabel* LabelJobNummerText = nullptr;
    QLabel* LabelJobNummer = nullptr;
    QLabel* LabelToleranzen = nullptr;
    QLabel* LabelToleranz1Text = nullptr;
    QLabel* LabelToleranz1Wert = nullptr;
    QLabel* LabelToleranz2Text = nullptr;
    QLabel* LabelToleranz2Wert = nullptr;
    QLabel* LabelToleranzZeitText = nullptr;
    QLabel* LabelToleranzZeitWert = nullptr;
    QLabel* LabelWarnungFront = nullptr;
    QLabel* LabelWarnungRear = nullptr;
    QLabel* LabelVorwarnung = nullptr;
    QLabel* LabelVorwarnungFront = nullptr;
    QLabel* LabelVorwarnungRear = nullptr;
    QLabel* LabelStoerung = nullptr;
    QLabel* LabelStoerungFront = nullptr;
    QLabel* LabelStoerungRear = nullptr;
    QLabel* LabelMittelwert = nullptr;
    QLabel* LabelMittelwertWert = nullptr;

protected:
    void FrameResize() override;

private:
    QList<TKachel*> Gruppenkacheln() const;
    QFrame* Balken(TKachel* k, const QString& name, const QColor& farbe);
    QFrame* Panel1 = nullptr; // wire path and grey middle bar of the three wire tiles
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel5 = nullptr;
    QFrame* Panel6 = nullptr;
    QFrame* Panel7 = nullptr;
    QFrame* Panel8 = nullptr;
    QFrame* Panel9 = nullptr;
    QFrame* Panel10 = nullptr;
    QFrame* Panel11 = nullptr;
    QFrame* Panel12 = nullptr;
};

// Set and cleared by the page switcher; null while page 7 does not exist.
extern QPointer<TFrameQYNJobFenster> FrameQYNJobFenster;
