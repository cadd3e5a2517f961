#pragma once

#include <QPointer>

#include "qyn/QYN_Seitenmuster.h"

class QLabel;
class QSvgWidget;

// Page 22: the four service intervals with their switch, set point and current value.
class TFrameQYNServiceIntervalle : public TQYNSeite
{
    Q_OBJECT

public:
    explicit TFrameQYNServiceIntervalle(THauptfenster* owner);

    void WerteAnzeigen();

    struct Intervall
    {
        TKachel* panel = nullptr;
        QSvgWidget* symbol = nullptr;
        QLabel* titel = nullptr;
        QLabel* vorgabe = nullptr;
        QLabel* vorgabeWert = nullptr;
        QLabel* aktuell = nullptr;
        QLabel* aktuellWert = nullptr;
    };
    // 0 Betriebsstunden, 1 Foerderzeit, 2 Zyklen, 3 Foerdermenge.
    Intervall Intervalle[4];

protected:
    void FrameResize() override;
};

// Page 23: set point, switch and message of the interval chosen on page 22.
class TFrameQYNServiceIntervalleWerte : public TQYNSeite
{
    Q_OBJECT

public:
    TFrameQYNServiceIntervalleWerte(THauptfenster* owner, bool Aktiv, double Vorgabe, const QString& Meldung);

    void WerteAnzeigen(double Vorgabe, bool Aktiv, const QString& Meldung);

    TKachel* PanelVorgabe = nullptr;
    TKachel* PanelReset = nullptr;
    TKachel* PanelEinAus = nullptr;
    TKachel* PanelMeldung = nullptr;
    QLabel* LabelVorgabeWert = nullptr;
    QLabel* LabelMeldungText = nullptr;

protected:
    void FrameResize() override;
};

extern QPointer<TFrameQYNServiceIntervalle> FrameQYNServiceIntervalle;
extern QPointer<TFrameQYNServiceIntervalleWerte> FrameQYNServiceIntervalleWerte;
