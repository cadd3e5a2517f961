#pragma once

#include <QPointer>
#include <QTimer>

#include "app/Seite.h"

class QLabel;
class QSvgWidget;
class TGauge;

// Page 62: the cleaning station's home page. Shows the state-machine step with gauge and text,
// the status lamp, the cleaning cycles per start and the cycle counters; the tiles start a
// cycle, cut the wire, open the timing page, the login and the settings, and connect the station.
// The page asks the station nothing itself: the poll asks, the reply decoder calls the display
// operations below while the page exists.
class TFrameDWUHome : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameDWUHome(THauptfenster* owner);

    // Tiles by user level and link state; run by the constructor and after every connect or
    // disconnect attempt.
    void DWUHomeAktualisieren();
    // Lamp: 0 grey, 1 red, 2 yellow, 3 green (steady), 4 red and green alternating; above 4 nothing.
    void DWULedSetzen(int modus);
    // Step text and gauge, lamp by status, cleaning cycles, and the maintenance lock at step 98.
    void DWUSchrittAnzeigen(quint8 schritt, quint8 maximum, quint8 versatz, quint8 zyklen, quint8 status);
    // Start permission of the last STAMA reply: the Start tile, and the DAV tile by its rule.
    void DWUStartFreigeben(bool frei);
    // After an RINI 6 reply: the DAV tile by its rule.
    void DWUDrahtschneidenVerfuegbar(bool davStart);
    // The DAV tile's one rule: enabled only while linked, the start is allowed (StartErlaubt) and
    // option 6 (DAVStart), as this link reported it, is on.
    void DrahtschneidenGaten();
    // The Start tile's: StartFrei, given by a step this link reported, and no Start or DAVSt on
    // its way or with its outcome open.
    bool StartErlaubt() const;
    void DWUZaehlerAnzeigen(quint32 gut, quint32 schlecht);
    void TimerLEDTimer();

    enum class Lampe { Grau, Rot, Gelb, Gruen };
    Lampe LampeAngezeigt() const { return m_lampe; }

    static const QString RSSVGDocumentGrau;
    static const QString RSSVGDocumentRot;
    static const QString RSSVGDocumentGelb;
    static const QString RSSVGDocumentGruen;

    // The last start permission handed to DWUStartFreigeben.
    bool StartFrei = false;

    // Display tiles: no clicks, never lit.
    QFrame* PanelStatemachine = nullptr;
    QLabel* LabelStatemachine = nullptr;
    TGauge* GaugeStatemachine = nullptr;
    QLabel* LabelStatemachineWert = nullptr;
    QFrame* PanelStatus = nullptr;
    QLabel* LabelStatus = nullptr;
    QSvgWidget* RSSVGImageLED = nullptr;
    QFrame* PanelZaehler = nullptr;
    QLabel* LabelGut = nullptr;
    QLabel* LabelGutWert = nullptr;
    QLabel* LabelSchlecht = nullptr;
    QLabel* LabelSchlechtWert = nullptr;
    QFrame* PanelKonfiguration = nullptr;
    QLabel* LabelKonfiguration = nullptr;
    QLabel* LabelKonfiguration1 = nullptr;
    QLabel* LabelKonfiguration2 = nullptr;

    // Command tiles.
    TKachel* PanelStart = nullptr;
    TKachel* PanelTiming = nullptr;
    TKachel* PanelDAV = nullptr;
    TKachel* PanelEinstellungen = nullptr;
    TKachel* PanelBenutzerLogin = nullptr;
    TKachel* PanelVerbindenUSB = nullptr;
    // Its caption is also the word in brackets of the navigation bar's link text.
    QLabel* LabelVerbindenUSB = nullptr;

    QTimer TimerLED;

protected:
    void FrameResize() override;

private:
    void LampeZeigen(Lampe lampe);
    void WerteEinpassen();

    Lampe m_lampe = Lampe::Grau;
};

// Set and cleared by the page switcher; null while page 62 does not exist.
extern QPointer<TFrameDWUHome> FrameDWUHome;

// Reports the station's link to the navigation bar as it is now, up or down; the bar shows it
// where the station's pages are on screen, and on the device selection.
void DWUVerbindungsstatusZeigen();
