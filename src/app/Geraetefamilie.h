#pragma once

#include <QString>

#include <functional>

class TSeitenFrame;

// One page frame the shell can free by the name of its global and reset on hover.
struct TSeitenEintrag
{
    QString global;
    QString hover; // empty: the frame has no hover procedure
    std::function<TSeitenFrame*()> frame;
    std::function<void()> freigeben;
};

// What the shell asks of a device family (regulator, station, wire feed). The shell knows no family;
// each one answers for its own command codes, questions, prompts and pages and leaves the rest.
class TGeraetefamilie
{
public:
    virtual ~TGeraetefamilie() = default;

    // The AktivesGeraet number of the family's pages (1 wire feed, 2 regulator, 3 station).
    virtual int Geraetenummer() const = 0;
    // The family's home page: Home leads there while the family is active, Back leaves it for the
    // device selection.
    virtual int Homeseite() const = 0;

    // Once the settings are read at program start.
    virtual void Gestartet() {}
    // First activation of the window: the family's link is off, its flags are reset.
    virtual void BeiErsterAktivierung() {}
    // The device selection page (0) comes up.
    virtual void GeraeteauswahlBetreten() {}
    // The program language changes.
    virtual void SpracheWechselt() {}
    // The user confirmed quitting, before the window closes.
    virtual void BeendenBestaetigt() {}
    // Before the program closes or restarts: a link whose device must still be waited for before
    // it takes the log-out ends now. True when it has not ended yet; danach runs once it has.
    virtual bool VerbindungEndetNoch(const std::function<void()>& danach)
    {
        Q_UNUSED(danach)
        return false;
    }
    // The program closes: end running work, then (for the family shown) the link.
    virtual void ProgrammEnde(bool aktiv) { Q_UNUSED(aktiv) }

    // Every command code, after the shell's own.
    virtual void Befehl(int code) { Q_UNUSED(code) }
    // Answer 250..253 to notice question `frage`; false when the question is not the family's.
    virtual bool Frage(int frage, int code)
    {
        Q_UNUSED(frage) Q_UNUSED(code)
        return false;
    }
    // A question of the family whose Ja writes to a device: the panel takes no tap in its first
    // moments, so a quick second tap on the tile that asked it does not answer it.
    virtual bool FrageSchreibtGeraet(int frage) const
    {
        Q_UNUSED(frage)
        return false;
    }
    // Answer 248/249 of prompt context `kontext`; false when the context is not the family's.
    virtual bool Eingabe(int kontext, int code)
    {
        Q_UNUSED(kontext) Q_UNUSED(code)
        return false;
    }
    // Before every page change, whatever the page.
    virtual void VorSeitenwechsel(int seite) { Q_UNUSED(seite) }
    // A start page of the family: no Home there, Back only in the selection mode.
    virtual bool IstStartseite(int seite) const
    {
        Q_UNUSED(seite)
        return false;
    }
    // Before the page is built, with the old page still on screen: asks the device for what the
    // page's layout needs and calls fertig once it is in (at once when nothing is needed), so the
    // page's constructor never waits on the wire.
    virtual void SeiteVorbereiten(int seite, std::function<void()> fertig)
    {
        Q_UNUSED(seite)
        fertig();
    }
    // Builds or shows the page; false when the number is not the family's.
    virtual bool SeiteAnzeigen(int seite)
    {
        Q_UNUSED(seite)
        return false;
    }
    // Escape does not act as Home while this is true.
    virtual bool NavigationGesperrt() const { return false; }
};
