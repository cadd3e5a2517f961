#pragma once

#include <QPointer>

#include "zav/pages/ZAV_Seitenmuster.h"

// Page 50: the way into the regulator's own parameter pages, plus its display lighting, the
// settings backup and restore and the device password of the user level Einrichter. Reached only
// while a regulator is linked.
class TFrameZAVEinstellungenZAV : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVEinstellungenZAV(THauptfenster* owner);

    // Connection tile enabled exactly while the regulator reports the network variant.
    void VerbindungFreigeben();
    // Lighting icon on or off as the regulator reported it on this link; none before.
    void BeleuchtungAnzeigen();

    static const QString RSSVGDocumentBeleuchtungAn;
    static const QString RSSVGDocumentBeleuchtungAus;

    TZAVKachel* PanelSpracheGeraet = nullptr;
    TZAVKachel* PanelVerbindungZAV = nullptr;
    TZAVKachel* PanelEinrichterpasswort = nullptr;
    TZAVKachel* PanelDurchfluss = nullptr;
    TZAVKachel* PanelAusgangsstaudruck = nullptr;
    TZAVKachel* PanelGasarten = nullptr;
    TZAVKachel* PanelShunttyp = nullptr;
    TZAVKachel* PanelBeleuchtung = nullptr;
    TZAVKachel* PanelGasFlussDR = nullptr;
    TZAVKachel* PanelRestore = nullptr;
    TZAVKachel* PanelBackup = nullptr;

protected:
    void GemeldeteWerteAnzeigen() override;
};

// Set and cleared by the page switcher; null while page 50 does not exist.
extern QPointer<TFrameZAVEinstellungenZAV> FrameZAVEinstellungenZAV;
