#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <memory>

#include "app/Hinweis.h"
#include "link/Abfragezyklus.h"
#include "link/Anfragesteuerung.h"
#include "programm/Main.h"
#include "zav/ZavSimulator.h"

// The command set, login, poll and firmware tests: the real main form linked to the simulator over
// a pseudo-terminal (port number 7 through KTS_PORT_7) or loopback TCP. The requests are collected
// as the simulator logs them, with the login codes and device passwords masked ("pw ***"), so no
// code ever reaches a test log.
namespace ZAVTest {

// The test's own hold of the regulator's poll (between ticks, so that only the code under test
// talks to the simulator).
inline Abfragezyklus::Pause PollPause;

// No procedure holds a pause of the poll any more (the test's own may still hold).
template <typename Form>
bool KeinePauseAusserDerEigenen(const Form& form)
{
    return form->ZAVAbfrage->pausen() == (PollPause.haelt() ? 1 : 0);
}

// One pass now, as the poll's timer would begin it; the test's own hold, if it has one, keeps the
// passes after it away (the pass itself runs to its end).
template <typename Form>
void Durchgang(const Form& form)
{
    const bool gehalten = PollPause.haelt();
    PollPause.freigeben();
    form->TimerZAVDatenabfrageTimer();
    if (gehalten)
        PollPause = form->ZAVAbfrage->pausieren();
}

// While it lives a reply late on a loaded machine brings no resent copy: for a case that counts
// the requests on the wire, where the request time-out is not what it checks.
class OhneKopien
{
public:
    explicit OhneKopien(TMainForm* f)
        : m_form(f)
        , m_vorher(f->ZAVAnfragen->zeitlimitMs())
    {
        f->ZAVAnfragen->setZeitlimitMs(60000);
    }
    ~OhneKopien()
    {
        if (m_form)
            m_form->ZAVAnfragen->setZeitlimitMs(m_vorher);
    }
    OhneKopien(const OhneKopien&) = delete;
    OhneKopien& operator=(const OhneKopien&) = delete;

private:
    QPointer<TMainForm> m_form;
    int m_vorher;
};

constexpr int PortNummer = 7;

inline int Modus(const QString& transport)
{
    return transport == QLatin1String("pty") ? 1 : 2;
}

// A main form with nothing pending: no splash, no page change, no notice.
inline std::unique_ptr<TMainForm> FormErstellen()
{
    TMainForm::SplashDauerMs = 0;
    auto form = std::make_unique<TMainForm>();
    form->resize(800, 480);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    if (!QTest::qWaitFor([&] { return !form->TimerMenu.isActive(); }, 5000))
        return nullptr;
    // The splash timer keeps repeating after the splash (at 0 ms in tests).
    form->TimerSplash.stop();
    form->AktivesGeraet = 2; // the regulator's family: Home leads to its home page
    return form;
}

// Nothing of the program's traffic is under way any more: the request engine is quiet (nothing
// open, queued or paused, no connect pending), its device has written everything, and the
// simulator (when given) has read it.
inline bool Ruhig(TMainForm* form, const ZavSimulator* sim = nullptr)
{
    QIODevice* geraet = form->ZAVAnfragen->geraet();
    return form->ZAVAnfragen->ruhig() && (!geraet || geraet->bytesToWrite() == 0) && (!sim || sim->eingangGelesen());
}

// Waits with the event loop until the traffic queued so far has run out.
[[nodiscard]] inline bool RuhigAbwarten(TMainForm* form, const ZavSimulator* sim = nullptr, int ms = 20000)
{
    return QTest::qWaitFor([&] { return Ruhig(form, sim); }, ms);
}

class Regler
{
public:
    ZavSimulator sim;
    QString ptyPfad;
    QStringList anfragen;  // as the simulator logged them
    QList<qint64> zeiten;  // ms since the last leeren() per request
    QElapsedTimer uhr;
    // The form linked by Verbinden: nehmen() waits until its traffic has run out.
    QPointer<TMainForm> form;

    Regler()
    {
        sim.startePty(&ptyPfad);
        sim.starteTcp(0);
        m_tcpPort = QByteArray::number(sim.tcpPort());
        qputenv("KTS_PORT_7", ptyPfad.toLocal8Bit());
        qputenv("KTS_ZAV_TCP_PORT", m_tcpPort);
        QObject::connect(&sim, &ZavSimulator::anfrageEmpfangen, &sim, [this](const QString& z) {
            anfragen.append(z);
            zeiten.append(uhr.elapsed());
        });
        uhr.start();
    }

    ~Regler()
    {
        // Only what still names this simulator: a suite's init() makes the next case's Regler
        // before a Regler left over by a failed cleanup() is gone.
        if (qgetenv("KTS_PORT_7") == ptyPfad.toLocal8Bit())
            qunsetenv("KTS_PORT_7");
        const QByteArray tcp = qgetenv("KTS_ZAV_TCP_PORT");
        if (tcp == m_tcpPort || tcp == QByteArray::number(sim.tcpPort()))
            qunsetenv("KTS_ZAV_TCP_PORT");
    }

    void leeren()
    {
        anfragen.clear();
        zeiten.clear();
        uhr.restart();
    }

    // What the regulator heard since the last leeren(), once everything queued so far is done.
    QStringList nehmen()
    {
        if (form)
            static_cast<void>(RuhigAbwarten(form, &sim));
        const QStringList a = anfragen;
        leeren();
        return a;
    }

private:
    QByteArray m_tcpPort; // as set for the program
};

// A connection that ends with its scope, so a listener on the simulator never outlives the locals
// it writes to (the disconnect in cleanup() still sends a log-out).
class Beobachter
{
public:
    template <typename Signal, typename Funktor>
    Beobachter(ZavSimulator& sim, Signal signal, Funktor f)
        : m_verbindung(QObject::connect(&sim, signal, &sim, f))
    {
    }
    ~Beobachter() { QObject::disconnect(m_verbindung); }
    Beobachter(const Beobachter&) = delete;
    Beobachter& operator=(const Beobachter&) = delete;

private:
    QMetaObject::Connection m_verbindung;
};

// Connects and holds the poll (PollPause), so that what follows is the test's own traffic only.
// The connect's own requests (over TCP once the socket is connected) are done before it returns;
// no pass joins them.
inline bool Verbinden(TMainForm* form, Regler& regler, int modus)
{
    regler.form = form;
    form->ZAVComPort = PortNummer;
    form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
    form->ZAVVerbinden(modus);
    PollPause = form->ZAVAbfrage->pausieren();
    static_cast<void>(QTest::qWaitFor([&] { return Ruhig(form, &regler.sim); }, 20000));
    regler.leeren();
    if (form->ZAVVerbindungsart == modus)
        return true;
    // Why, for the log of the failed case: the notice of the refused connect or of the lost link.
    qWarning("connect %d failed (simulator's pty %s, KTS_PORT_7 %s, KTS_ZAV_TCP_PORT %s): %s", modus,
             qPrintable(regler.ptyPfad.isEmpty() ? QStringLiteral("not opened") : regler.ptyPfad),
             qgetenv("KTS_PORT_7").constData(), qgetenv("KTS_ZAV_TCP_PORT").constData(),
             qPrintable(form->PanelHinweis->isHidden() ? QStringLiteral("no notice")
                                                       : form->FrameHinweis->LabelHinweis->text()));
    return false;
}

// Disconnects (with the log-out) and waits until the link has ended; the test's hold of the poll
// ends with it.
inline void Trennen(TMainForm* form)
{
    PollPause.freigeben();
    form->ZAVVerbinden(0);
    static_cast<void>(RuhigAbwarten(form));
    form->TimerMenu.stop();
    form->TimerDoppelklick.stop();
    form->PanelHinweis->hide();
    form->Hinweisfrage = 0;
}

// What a suite's init() starts each case from: a fresh simulator linked to nothing yet, user level
// 0 on the home page, and the access codes as the settings give them by default.
inline std::unique_ptr<Regler> Grundzustand(TMainForm* form)
{
    auto regler = std::make_unique<Regler>();
    regler->form = form;
    form->Benutzerlevel = 0;
    form->AktuelleSeite = 34;
    const Programmeinstellungen standard;
    form->ZAVZugangscodeAbmelden = standard.ZAVZugangscodeAbmelden;
    form->ZAVZugangscodeService = standard.ZAVZugangscodeService;
    form->ZAVZugangscodeHersteller = standard.ZAVZugangscodeHersteller;
    form->ZAVGeraetepasswortStandard = standard.ZAVGeraetepasswortStandard;
    return regler;
}

inline bool HinweisSichtbar(const TMainForm* form)
{
    return !form->PanelHinweis->isHidden();
}

inline QString HinweisText(const TMainForm* form)
{
    return form->FrameHinweis->LabelHinweis->text();
}

} // namespace ZAVTest
