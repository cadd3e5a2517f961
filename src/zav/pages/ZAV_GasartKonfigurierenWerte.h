#pragma once

#include <QPointer>
#include <QString>

#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;

// Page 53: one gas type (ZAVGasartAuswahl): name and factor (changeable while the type is
// editable), and its visible and editable flags (the editable flag at user level 3 only).
class TFrameZAVGasartKonfigurierenWerte : public TZAVSeite
{
    Q_OBJECT

public:
    // The page of one slot (0..9); it shows the slot's values from the record.
    TFrameZAVGasartKonfigurierenWerte(THauptfenster* owner, int slot);

    // Icons by the flags, name and factor texts (factor in whole units), each only once the
    // regulator reported it for the slot: before, no text and no icon. Name and factor tiles take
    // taps only while the type is reported editable; their captions stay black either way.
    void WerteAnzeigen(const QString& name, double faktor, bool sichtbar, bool aenderbar);
    int Slot() const { return m_slot; }

    // Factor as a plain decimal number: up to 15 significant digits, the user's separator.
    static QString FaktorText(double faktor);

    TZAVKachel* PanelGasname = nullptr;
    TZAVKachel* PanelFaktor = nullptr;
    TZAVKachel* PanelSichtbar = nullptr;
    TZAVKachel* PanelAenderbar = nullptr;
    QLabel* LabelGasnameText = nullptr;
    QLabel* LabelFaktorWert = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel6 = nullptr;

    static const QString RSSVGDocumentJa;
    static const QString RSSVGDocumentNein;

protected:
    void InnenAnordnen() override;
    void GemeldeteWerteAnzeigen() override;

private:
    int m_slot = 0;
    int m_schrift = 0; // (3.5, 7) of the grid
};

// Set and cleared by the page switcher; null while page 53 does not exist.
extern QPointer<TFrameZAVGasartKonfigurierenWerte> FrameZAVGasartKonfigurierenWerte;
