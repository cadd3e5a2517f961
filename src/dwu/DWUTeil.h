#pragma once

#include <QString>

#include <functional>

#include "app/Geraetefamilie.h"
#include "dwu/DWUStation.h"

class THauptfenster;

// The cleaning station's part of the main form (a DWUStation): puts what the station reports on its
// pages, notices and the navigation bar, and runs its commands, questions and prompts.
class TDWUTeil : public DWUStation, public TGeraetefamilie
{
public:
    explicit TDWUTeil(THauptfenster* fenster);
    ~TDWUTeil() override;

    // 0 disconnects, 1 connects the station's port of the settings (a regulator on the port is
    // let go first).
    void DWUVerbinden(int modus);
    void BefehlDWU(int code);

    // A regulator on the shared port is logged out and lets go of it; the composition sets it.
    // True while its link still ends on the port: weiter runs once it has.
    std::function<bool(std::function<void()> weiter)> ReglerTrennen;

    // ---- what the station reports ----
    void DWUHinweisZeigen(const QString& text) override;
    void DWUAntwortAnzeigen(const DWUAuswertung& a) override;
    void DWUAktionAnzeigen() override; // the Start and DAV tiles by the action's state
    void DWUWerteVergessen() override;
    void DWUPortAbgegeben() override;
    void DWUVerbindungVerloren(const char* grundLabel) override;
    int DWUAbfrageSeite() const override;
    bool DWUAbfrageFrei() const override;

    int Geraetenummer() const override { return 3; }
    int Homeseite() const override { return 62; }
    void BeiErsterAktivierung() override;
    void GeraeteauswahlBetreten() override;
    void ProgrammEnde(bool aktiv) override;
    void Befehl(int code) override { BefehlDWU(code); }
    bool Frage(int frage, int code) override;
    // Start (22) and DAVSt (23) move the machine.
    bool FrageSchreibtGeraet(int frage) const override { return frage == 22 || frage == 23; }
    bool Eingabe(int kontext, int code) override;
    bool IstStartseite(int seite) const override { return seite == 62; }
    void VorSeitenwechsel(int seite) override;
    void SeiteVorbereiten(int seite, std::function<void()> fertig) override;
    bool SeiteAnzeigen(int seite) override;
};

extern TDWUTeil* DWUTeil;

// Whether the station reported the value on the current link: the pages show nothing else.
inline bool DWUWertBekannt(DWUWert w)
{
    return DWUTeil && DWUTeil->DWUBekannt(w);
}
