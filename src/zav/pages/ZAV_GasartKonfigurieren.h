#pragma once

#include <QPointer>
#include <QStringList>

#include "zav/link/ZAVDaten.h"
#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;

// Page 52: the ten gas types with name and factor, the way to one gas type's values (page 53), and
// the loading and saving of a gas-type file. The reply parser keeps names and factors current.
class TFrameZAVGasartKonfigurieren : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVGasartKonfigurieren(THauptfenster* owner);

    // Name and factor labels of the slots 0..9, empty for a value not reported; fewer texts leave
    // the remaining labels as they are.
    void NamenAnzeigen(const QStringList& namen);
    void FaktorenAnzeigen(const QStringList& faktoren);

    TZAVKachel* PanelGasart[ZAVGasartenAnzahl] = {};
    QLabel* LabelGasartTyp[ZAVGasartenAnzahl] = {};
    QLabel* LabelGasartFaktor[ZAVGasartenAnzahl] = {};
    TZAVKachel* PanelLaden = nullptr;
    TZAVKachel* PanelSpeichern = nullptr;

    static const QString RSSVGDocumentLaden;
    static const QString RSSVGDocumentSpeichern;

protected:
    void InnenAnordnen() override;
    void GemeldeteWerteAnzeigen() override;

private:
    int m_schrift = 0; // font height of name and factor labels, (5, 10) of the grid
};

// Set and cleared by the page switcher; null while page 52 does not exist.
extern QPointer<TFrameZAVGasartKonfigurieren> FrameZAVGasartKonfigurieren;
