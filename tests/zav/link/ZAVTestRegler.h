#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QtTest>

#include <memory>

#include "app/Hinweis.h"
#include "programm/Main.h"
#include "zav/ZavSimulator.h"

// The command set, login, poll and firmware tests: the real main form linked to the simulator over
// a pseudo-terminal (port number 7 through KTS_PORT_7) or loopback TCP. The requests are collected
// as the simulator logs them, with the login codes and device passwords masked ("pw ***"), so no
// code ever reaches a test log.
namespace ZAVTest {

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

class Regler
{
public:
    ZavSimulator sim;
    QString ptyPfad;
    QStringList anfragen;  // as the simulator logged them
    QList<qint64> zeiten;  // ms since the last leeren() per request
    QElapsedTimer uhr;

    Regler()
    {
        sim.startePty(&ptyPfad);
        sim.starteTcp(0);
        qputenv("KTS_PORT_7", ptyPfad.toLocal8Bit());
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(sim.tcpPort()));
        QObject::connect(&sim, &ZavSimulator::anfrageEmpfangen, &sim, [this](const QString& z) {
            anfragen.append(z);
            zeiten.append(uhr.elapsed());
        });
        uhr.start();
    }

    ~Regler()
    {
        qunsetenv("KTS_PORT_7");
        qunsetenv("KTS_ZAV_TCP_PORT");
    }

    void leeren()
    {
        anfragen.clear();
        zeiten.clear();
        uhr.restart();
    }

    QStringList nehmen()
    {
        const QStringList a = anfragen;
        leeren();
        return a;
    }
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

// Connects and stops the polling, so that what follows is the test's own traffic only.
inline bool Verbinden(TMainForm* form, Regler& regler, int modus)
{
    form->ZAVComPort = PortNummer;
    form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
    form->ZAVVerbinden(modus);
    form->TimerZAVDatenabfrage.stop();
    regler.leeren();
    return form->ZAVVerbindungsart == modus;
}

inline void Trennen(TMainForm* form)
{
    form->ZAVVerbinden(0);
    form->TimerMenu.stop();
    form->TimerDoppelklick.stop();
    form->PanelHinweis->hide();
    form->Hinweisfrage = 0;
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
