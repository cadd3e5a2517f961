#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/Hinweis.h"
#include "app/Kachel.h"
#include "app/Navigation.h"
#include "app/Seite.h"
#include "app/Sprache.h"
#include "app/Texteingabe.h"
#include "dwu/DWU_Einstellungen.h"
#include "dwu/DWU_EinstellungenDWU.h"
#include "dwu/DWU_EinstellungenEndschalter.h"
#include "dwu/DWU_EinstellungenSoftware.h"
#include "dwu/DWU_EinstellungenWartung.h"
#include "dwu/DWU_Home.h"
#include "dwu/DWU_Timing.h"
#include "dwu/DWU_Verbindung.h"
#include "link/Anfragesteuerung.h"
#include "programm/Main.h"
#include "zav/monitoring/ZAV_EinstellungenMonitoring.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/pages/ZAV_Amortisationsrechner.h"
#include "zav/pages/ZAV_Ausgangsstaudruck.h"
#include "zav/pages/ZAV_Betriebsdaten.h"
#include "zav/pages/ZAV_Durchfluss.h"
#include "zav/pages/ZAV_Einstellungen.h"
#include "zav/pages/ZAV_EinstellungenSoftware.h"
#include "zav/pages/ZAV_EinstellungenZAV.h"
#include "zav/pages/ZAV_Fehler.h"
#include "zav/pages/ZAV_Fehlerspeicher.h"
#include "zav/pages/ZAV_FlussOffset.h"
#include "zav/pages/ZAV_Gasart.h"
#include "zav/pages/ZAV_GasartKonfigurieren.h"
#include "zav/pages/ZAV_GasartKonfigurierenWerte.h"
#include "zav/pages/ZAV_GasflussDR.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_Relaisbox.h"
#include "zav/pages/ZAV_RelaisboxFehlerkonfiguration.h"
#include "zav/pages/ZAV_Shunttyp.h"
#include "zav/pages/ZAV_SpracheGeraet.h"
#include "zav/pages/ZAV_Status.h"
#include "zav/pages/ZAV_SystemInfo.h"
#include "zav/pages/ZAV_Typ.h"
#include "zav/service/ZAV_Update.h"
#include "zav/pages/ZAV_Ventilfrequenz.h"
#include "zav/pages/ZAV_Verbindung.h"
#include "zav/pages/ZAV_Verbindungseinstellung.h"
#include "zav/service/ZAV_Kalibrierung.h"

// Ends the calling step after a failed check inside a helper, which returns on its own.
#define SA_WEITER                                                                                                      \
    do {                                                                                                               \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

// Late replies and taps while the program waits: the real main form against the simulators,
// taps delivered as window input (through QApplication's dispatch, to whatever widget lies under
// the point), at points of the program's waits chosen from the simulator's request signal.
namespace SpaeteAntworten {

constexpr int ZAVPortNummer = 7;
constexpr int DWUPortNummer = 8;
constexpr int ZAVHome = 34;
constexpr int DWUHome = 62;

// A page, a tick or a whole wait at 700 ms per reply takes seconds (a home tick of the regulator
// asks 17 values: 12 s); a failing check waits this long and twice again for its report.
constexpr int Frist = 25000;

// The frame of a page, by page number; null when it is not built.
inline TSeitenFrame* SeitenFrame(int seite)
{
    switch (seite) {
    case 33: return FrameZAVTyp.data();
    case 34: return FrameZAVHome.data();
    case 35: return FrameZAVDurchfluss.data();
    case 36: return FrameZAVGasart.data();
    case 37: return FrameZAVStatus.data();
    case 38: return FrameZAVSystemInfo.data();
    case 39: return FrameZAVBetriebsdaten.data();
    case 40: return FrameZAVMonitoring.data();
    case 41: return FrameZAVFehler.data();
    case 42: return FrameZAVFehlerspeicher.data();
    case 43: return FrameZAVEinstellungen.data();
    case 44: return FrameZAVEinstellungenSoftware.data();
    case 45: return FrameZAVEinstellungenMonitoring.data();
    case 46: return FrameZAVAmortisationsrechner.data();
    case 47: return FrameZAVRelaisbox.data();
    case 48: return FrameZAVRelaisboxFehlerkonfiguration.data();
    case 49: return FrameZAVUpdate.data();
    case 50: return FrameZAVEinstellungenZAV.data();
    case 51: return FrameZAVVerbindung.data();
    case 52: return FrameZAVGasartKonfigurieren.data();
    case 53: return FrameZAVGasartKonfigurierenWerte.data();
    case 54: return FrameZAVSpracheGeraet.data();
    case 55: return FrameZAVVentilfrequenz.data();
    case 56: return FrameZAVFlussOffset.data();
    case 57: return FrameZAVAusgangsstaudruck.data();
    case 58: return FrameZAVVerbindungseinstellung.data();
    case 59: return FrameZAVShunttyp.data();
    case 60: return FrameZAVGasFlussDR.data();
    case 61: return FrameZAVKalibrierung.data();
    case 62: return FrameDWUHome.data();
    case 63: return FrameDWUTiming.data();
    case 64: return FrameDWUEinstellungen.data();
    case 65: return FrameDWUEinstellungenSoftware.data();
    case 66: return FrameDWUVerbindung.data();
    case 67: return FrameDWUEinstellungenDWU.data();
    case 68: return FrameDWUEinstellungenWartung.data();
    case 69: return FrameDWUEinstellungenEndschalter.data();
    default: return nullptr;
    }
}

// Every device page frame the program can reach through its globals.
inline QList<TSeitenFrame*> BekannteFrames()
{
    QList<TSeitenFrame*> l;
    for (int s = 33; s <= 69; ++s)
        if (TSeitenFrame* f = SeitenFrame(s))
            l.append(f);
    return l;
}

// ---- taps and keys as input ----

// The centre of a widget in its window's coordinates.
inline QPoint Mitte(const QWidget* w) { return w->mapTo(w->window(), w->rect().center()); }

// A tap at a point of the window: press and release go through the window system interface and
// QApplication to the widget under the point, as a finger's would.
inline void TippenAn(QWidget* fenster, const QPoint& punkt)
{
    QWindow* w = fenster->window()->windowHandle();
    QTest::mousePress(w, Qt::LeftButton, {}, punkt);
    QTest::mouseRelease(w, Qt::LeftButton, {}, punkt);
}

// A tap whose press and release are handled here and now, within this turn of the event loop:
// no timer runs before or between them (TippenAn, as QTest, lets the event loop run after each).
// For a tap that must land while something timed is still on.
inline void TippenJetzt(QWidget* fenster, const QPoint& punkt)
{
    QWindow* w = fenster->window()->windowHandle();
    const QPointF global = w->mapToGlobal(punkt);
    ++QTest::lastMouseTimestamp;
    qt_handleMouseEvent(w, punkt, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
    qt_handleMouseEvent(w, punkt, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
    // As QTest does: the next tap makes no double click with this one.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// The visible, usable tile of a page that sends the code.
// Waits until the last accepted tap's double-tap lock is over; reads the lock, never stops it.
inline void SperreAbwarten(TMainForm* f) { QTRY_VERIFY_WITH_TIMEOUT(!f->TimerDoppelklick.isActive(), Frist); }

// A tap in the tile's middle once the lock is over. The wait for the lock runs the event loop:
// the tile may be freed meanwhile.
inline void KachelTippen(TMainForm* f, QWidget* kachel)
{
    const QPointer<QWidget> k(kachel);
    QVERIFY(k);
    SperreAbwarten(f);
    SA_WEITER;
    QVERIFY2(k, "the tile went away before the tap");
    TippenAn(f, Mitte(k));
}

inline TKachel* KachelMitCode(QWidget* seite, int code)
{
    if (!seite)
        return nullptr;
    for (TKachel* k : seite->findChildren<TKachel*>())
        if (k->Befehlscode() == code && k->isVisible() && k->isEnabled() && k->Freigegeben())
            return k;
    return nullptr;
}

// ---- taps at a point of a wait ----

// Once the simulator receives a request that fits, a tap (or key) follows `nachMs` later, still
// inside the program's wait for that reply when nachMs is below the reply delay: the reply is due
// later on the same clock, and the program reads it only in a later pass of the event loop.
struct Ausloeser
{
    bool ausgeloest = false;
    bool imWarten = false;   // a request of the program was open when the tap came
    QString anfrage;         // the request the tap was timed from
};

template <class Sim>
std::shared_ptr<Ausloeser> BeiAnfrage(Sim* sim, std::function<bool(const QString&)> passt, int nachMs,
                                      std::function<bool()> offen, std::function<void()> tun)
{
    auto a = std::make_shared<Ausloeser>();
    auto verbindung = std::make_shared<QMetaObject::Connection>();
    *verbindung = QObject::connect(sim, &Sim::anfrageEmpfangen, sim, [=](const QString& zeile) {
        if (!passt(zeile))
            return;
        QObject::disconnect(*verbindung);
        a->anfrage = zeile;
        QTimer::singleShot(nachMs, Qt::PreciseTimer, sim, [=] {
            a->ausgeloest = true;
            a->imWarten = offen();
            tun();
        });
    });
    return a;
}

inline std::function<bool(const QString&)> Jede()
{
    return [](const QString&) { return true; };
}

inline std::function<bool(const QString&)> Genau(const QString& text)
{
    return [text](const QString& z) { return z == text; };
}

// ---- the page on screen and the program's page ----

// The page the program names (AktuelleSeite) is the one on screen: its frame is the one visible
// frame of the main panel, the panel shows unless a notice or an entry covers it, the navigation
// column is that of the page, no page frame exists twice and none is left unreferenced.
inline bool SeiteStimmig(TMainForm* f, int homeseite, QString* fehler)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int seite = f->AktuelleSeite;
    TSeitenFrame* erwartet = SeitenFrame(seite);
    if (!erwartet) {
        *fehler = QStringLiteral("page %1 has no frame").arg(seite);
        return false;
    }
    const QList<TSeitenFrame*> bekannt = BekannteFrames();
    QStringList klassen;
    int sichtbar = 0;
    for (QWidget* host : {f->PanelMain, f->PanelMonitoring}) {
        for (TSeitenFrame* fr : host->findChildren<TSeitenFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString klasse = QString::fromLatin1(fr->metaObject()->className());
            if (klassen.contains(klasse)) {
                *fehler = klasse + QStringLiteral(" exists twice");
                return false;
            }
            klassen.append(klasse);
            if (!bekannt.contains(fr)) {
                *fehler = klasse + QStringLiteral(" is left unreferenced");
                return false;
            }
            if (!fr->isHidden()) {
                ++sichtbar;
                if (fr != erwartet) {
                    *fehler = klasse + QStringLiteral(" is shown, the program is on page %1").arg(seite);
                    return false;
                }
            }
        }
    }
    if (sichtbar != 1 || erwartet->isHidden()) {
        *fehler = QStringLiteral("page %1: %2 frames shown").arg(seite).arg(sichtbar);
        return false;
    }
    const bool verdeckt = !f->PanelHinweis->isHidden() || !f->PanelTexteingabe->isHidden();
    QWidget* host = erwartet->parentWidget();
    if (!verdeckt && host->isHidden()) {
        *fehler = QStringLiteral("page %1 is built but its panel is not shown (black)").arg(seite);
        return false;
    }
    if (f->FrameNavigation->PanelHome->Freigegeben() != (seite != homeseite)) {
        *fehler = QStringLiteral("page %1 shown with the navigation column of %2")
                      .arg(seite)
                      .arg(seite == homeseite ? QStringLiteral("another page") : QStringLiteral("the home page"));
        return false;
    }
    return true;
}

// ---- a main form per case ----

// The translations this build made, for suites that switch the program's language.
inline void SprachdateienDesBuildsSetzen()
{
    const QByteArray build = qgetenv("KTS_BINARY_DIR");
    SprachdateienOrdnerSetzen(QDir(build.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(build))
                                  .filePath(QStringLiteral("translations")));
}


inline std::unique_ptr<TMainForm> FormErstellen()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    TMainForm::SplashDauerMs = 0;
    auto f = std::make_unique<TMainForm>();
    f->resize(800, 480);
    f->show();
    if (!QTest::qWaitForWindowExposed(f.get()))
        return nullptr;
    if (!QTest::qWaitFor([&] { return !f->TimerMenu.isActive(); }, 5000))
        return nullptr;
    f->TimerSplash.stop();
    f->PanelHinweis->hide();
    f->SpracheGewaehlt = true;
    f->Metrisch = true;
    return f;
}

// Shows a family's home page as the device choice would.
inline void HomeZeigen(TMainForm* f, int geraet, int homeseite)
{
    f->PanelHinweis->hide();
    f->AlleSeitenFreigeben({});
    f->VerlaufTiefe = 0;
    f->AktivesGeraet = geraet;
    f->AktuelleSeite = homeseite;
    f->FrameAnzeigen(homeseite);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace SpaeteAntworten
