#pragma once

#include <QPointer>
#include <QTimer>

#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;
class TGauge;

// Page 34: the regulator family's home page. Shows the actual flow with its gauge, the active gas
// type and the status lamp, leads to the other pages and connects and disconnects the regulator.
class TFrameZAVHome : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVHome(THauptfenster* owner);

    // Flow in l/min; values up to the threshold show 0; the gauge range is maximum l/min. The
    // text follows the unit system, the gauge always counts tenths of l/min. Nothing is redrawn
    // while the text stays the same.
    void DurchflussAnzeigen(double wert, double schwelle, int maximum);
    // Lamp: 0 grey (no link, or not both halves of the state reported), 1 red (off), 2 yellow,
    // 3 green (on), 4 blinking yellow/green (on, error), 5 blinking yellow/red (off, error).
    void LEDSetzen(int zustand);
    // Enabled state and look of every tile but the login, from the user level, the link and the
    // model; without a link it also resets the flow and gas displays.
    void FreigabenAktualisieren();
    void TimerLEDTimer();
    // Name of the active gas type in the gas tile, fitted to the tile's width; nothing while the
    // active gas or its name is not reported.
    void GasnameAnzeigen(const QString& name);

    enum class Lampe { Grau, Rot, Gelb, Gruen };
    Lampe LampeAngezeigt() const { return m_lampe; }
    int LEDZustand() const { return m_ledZustand; }

    static const QString RSSVGDocumentGrau;
    static const QString RSSVGDocumentRot;
    static const QString RSSVGDocumentGelb;
    static const QString RSSVGDocumentGruen;

    TZAVKachel* PanelDurchfluss = nullptr;
    TZAVKachel* PanelStatus = nullptr;
    TZAVKachel* PanelSystemInfo = nullptr;
    TZAVKachel* PanelEinAus = nullptr;
    TZAVKachel* PanelGasart = nullptr;
    TZAVKachel* PanelMonitoring = nullptr;
    TZAVKachel* PanelEinstellungen = nullptr;
    TZAVKachel* PanelBenutzerLogin = nullptr;
    TZAVKachel* PanelVerbindenSeriell = nullptr;
    TZAVKachel* PanelVerbindenEthernet = nullptr;
    QLabel* LabelDurchfluss = nullptr;
    QLabel* LabelDurchflussWert = nullptr;
    QLabel* LabelDurchflussEinheit = nullptr;
    QLabel* LabelGasart = nullptr;
    QLabel* LabelGasartTyp = nullptr;
    TGauge* GaugeDurchfluss = nullptr;
    QTimer TimerLED;

protected:
    void FrameResize() override;
    void GemeldeteWerteAnzeigen() override;

private:
    void LampeZeigen(Lampe lampe);
    void FlussTexteFaerben(const QColor& farbe);

    Lampe m_lampe = Lampe::Grau;
    int m_ledZustand = 0;
    int m_gasnameSchrift = 0; // cell height of the gas name, set by the layout
};

// Set and cleared by the page switcher; null while page 34 does not exist.
extern QPointer<TFrameZAVHome> FrameZAVHome;
