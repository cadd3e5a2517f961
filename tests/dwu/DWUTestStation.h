#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QSvgWidget>
#include <QtTest>

#include <memory>

#include "app/Hinweis.h"
#include "programm/Main.h"
#include "app/Navigation.h"
#include "dwu/DwuSimulator.h"
#include "link/Anfragesteuerung.h"

// The station link tests: the real main form linked to the simulated station over a
// pseudo-terminal, reached as port number 8 through KTS_PORT_8.
namespace DWUTest {

constexpr int PortNummer = 8;

// A main form with nothing pending (no splash, no page change, no notice), in the DWU family.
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
    form->TimerSplash.stop();
    form->AktivesGeraet = 3;
    form->DWUComPort = PortNummer;
    return form;
}

class Station
{
public:
    DwuSimulator sim;
    QString ptyPfad;
    QStringList anfragen;
    QList<qint64> zeiten; // ms since the last leeren() per request
    QElapsedTimer uhr;

    Station()
    {
        sim.startePty(&ptyPfad);
        qputenv("KTS_PORT_8", ptyPfad.toLocal8Bit());
        QObject::connect(&sim, &DwuSimulator::anfrageEmpfangen, &sim, [this](const QString& z) {
            anfragen.append(z);
            zeiten.append(uhr.elapsed());
        });
        uhr.start();
    }
    ~Station() { qunsetenv("KTS_PORT_8"); }

    void leeren()
    {
        anfragen.clear();
        zeiten.clear();
        uhr.restart();
    }
};

inline bool HinweisSichtbar(TMainForm* f) { return !f->PanelHinweis->isHidden(); }
inline QString HinweisText(TMainForm* f) { return f->FrameHinweis->LabelHinweis->text(); }
inline QString Status(TMainForm* f) { return f->FrameNavigation->LabelVerbindungsstatus->text(); }
inline bool SymbolSichtbar(TMainForm* f) { return !f->FrameNavigation->RSSVGImageVerbunden->isHidden(); }

// The station's requests go into a queue and the call returns at once: the wire, the stored
// values and the link's state are complete once the engine is quiet (nothing open, queued or
// paused). The bound only ends a failing test.
inline bool Ruhig(TMainForm* f, int ms = 20000)
{
    return QTest::qWaitFor([f] { return f->DWUAnfragen->ruhig(); }, ms);
}

// The page change is over, the page's preparation with the station included, and what the new
// page queued (posted from its build) has gone out and come back.
inline bool SeiteFertig(TMainForm* f, int ms = 20000)
{
    return QTest::qWaitFor(
        [f] {
            QCoreApplication::sendPostedEvents();
            return !f->SeitenwechselAnstehend() && f->DWUAnfragen->ruhig();
        },
        ms);
}

// Connects and stops the poll, so each test sees its own requests only.
inline bool Verbinden(TMainForm* f, Station& s)
{
    f->DWUVerbinden(1);
    f->DWUAbfrage->stoppen();
    s.leeren();
    return f->DWUVerbindung == 1;
}

} // namespace DWUTest
