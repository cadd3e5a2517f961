#pragma once

#include "app/Geraetefamilie.h"
#include "qyn/QYNDaten.h"

class THauptfenster;

// The wire-feed pages' part of the main form: their values (local only, no device link), their
// commands and pages.
class TQYNTeil : public QYNDaten, public TGeraetefamilie
{
public:
    explicit TQYNTeil(THauptfenster* fenster);
    ~TQYNTeil() override;

    void QYNVerbindungSetzen(bool verbunden, bool aktualisieren);
    // Codes 16..72: the login page (16..20) and the wire-feed pages (22..72).
    void BefehlAllgemein(int code);

    int Geraetenummer() const override { return 1; }
    int Homeseite() const override { return 5; }
    void BeiErsterAktivierung() override;
    void GeraeteauswahlBetreten() override;
    void ProgrammEnde(bool aktiv) override;
    void Befehl(int code) override { BefehlAllgemein(code); }
    void VorSeitenwechsel(int seite) override;
    bool IstStartseite(int seite) const override { return seite == 5; }
    bool SeiteAnzeigen(int seite) override;
};

extern TQYNTeil* QYNTeil;
