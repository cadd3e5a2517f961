#pragma once

#include <QPointer>

#include "app/Seite.h"

// Page 68: the station's maintenance mode and, while it is on, its six outputs. The tiles act
// directly: they send "MAINT" and "OUT" themselves and keep the states they sent (the station's
// outputs are never read back). The station's step is read just before the page is built; once it
// is built, a station found in maintenance (step 98) is taken over with every output switched off.
class TFrameDWUEinstellungenWartung : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameDWUEinstellungenWartung(THauptfenster* owner);

    // Tiles from the members: outputs usable only in maintenance mode; tick for on, cross for off.
    void DWUWartungAktualisieren();

    void PanelWartungMouseUp();
    // Output 1..6: Spannen, Hub, Ready, Motor, DAV, Fehler.
    void AusgangMouseUp(int ausgang);

    static const QString RSSVGDocumentJa;
    static const QString RSSVGDocumentNein;

    bool Wartungsmodus = false;
    bool Ausgaenge[6] = {};

    TKachel* PanelWartung = nullptr;
    TKachel* PanelSpannen = nullptr;
    TKachel* PanelHub = nullptr;
    TKachel* PanelReady = nullptr;
    TKachel* PanelMotor = nullptr;
    TKachel* PanelDAV = nullptr;
    TKachel* PanelFehler = nullptr;

    TKachel* Ausgang(int nummer) const;

    // The take-over of a station in maintenance; runs after the page is built, never inside it.
    void Uebernehmen();

private:
    // Every output off, in wire order; false when the page went away during a request.
    bool AlleAusgaengeAus();
};

// Set and cleared by the page switcher; null while page 68 does not exist.
extern QPointer<TFrameDWUEinstellungenWartung> FrameDWUEinstellungenWartung;
