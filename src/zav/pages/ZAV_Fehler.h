#pragma once

#include <QPointer>
#include <QTimer>

#include "zav/link/ZAVDaten.h"
#include "zav/pages/ZAV_Seitenmuster.h"

// Pages 41 and 48: one tile per error class, four per row in class order, on a 50 ms refresh.
// From firmware 1.9.0 on the Gegendruck class no longer exists: its tile is hidden and a filler
// takes its cell. The pages differ in what a tap does and in what an icon means.
class TZAVFehlerklassenSeite : public TZAVSeite
{
    Q_OBJECT

public:
    virtual void Timer1Timer() = 0;

    TZAVKachel* PanelKlasse[ZAVFehlerklassenAnzahl] = {}; // class order
    TZAVKachel* PanelGegendruck = nullptr;
    QFrame* PanelGegendruckLeer = nullptr; // filler in its cell while the tile is hidden
    QTimer Timer1;

    static const QString RSSVGDocumentRot;
    static const QString RSSVGDocumentGruen;
    static const QString RSSVGDocumentGrau;

protected:
    // befehlBasis < 0: lamps only, no tile acts or lights; else class i sends befehlBasis + i.
    TZAVFehlerklassenSeite(THauptfenster* owner, const QString& hoverName, const QString& name, int befehlBasis);
    void InnenAnordnen() override;
    void GemeldeteWerteAnzeigen() override { Timer1Timer(); }

private:
    bool m_ohneGegendruck = false; // firmware 1.9.0 or later
};

// Page 41: one lamp per error class of the regulator, red while the class is active, green
// otherwise, dark before the regulator reported its status. No tile acts; the lamps follow
// ZAVFehlerflags.
class TFrameZAVFehler : public TZAVFehlerklassenSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVFehler(THauptfenster* owner);

    void FehlerAnzeigen();
    void Timer1Timer() override { FehlerAnzeigen(); }
};

// Set and cleared by the page switcher; null while page 41 does not exist.
extern QPointer<TFrameZAVFehler> FrameZAVFehler;

// The regulator reported its status word ("sys") or its relay mask ("rmerr") on the current link.
bool ZAVFehlerStatusGemeldet();
bool ZAVRelaismaskeGemeldet();

// Caption of an error class (ZAVFehlerklasse) on the lamp page and the relay-box page.
QString ZAVFehlerklassenBeschriftung(int klasse);
// Tile position of a class on both pages: four per row in class order.
inline int ZAVFehlerklassenSpalte(int klasse) { return klasse % 4; }
inline int ZAVFehlerklassenZeile(int klasse) { return klasse / 4; }
