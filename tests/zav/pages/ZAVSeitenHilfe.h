#pragma once

#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QtTest>

#include "programm/Main.h"
#include "app/Seite.h"
#include "link/Anfragesteuerung.h"
#include "zav/link/ZAVBefehlstabelle.h"

// Small helpers of the regulator page tests: a quiet main form and page builds through the switcher.
namespace ZAVSeitenHilfe {

// No pending page change, no lock, no notice or prompt.
inline void Ruhe(TMainForm* f)
{
    f->TimerMenu.stop();
    f->TimerDoppelklick.stop();
    f->PanelHinweis->hide();
    f->PanelTexteingabe->hide();
    f->PanelTexteingabe->setEnabled(false);
    f->Hinweisfrage = 0;
    f->Eingabekontext = 0;
}

// Frees every page and builds the page anew, as TimerMenu would; a page whose layout asks the
// regulator first is built once the reply is in.
inline void SeiteBauen(TMainForm* f, int seite)
{
    f->AlleSeitenFreigeben({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f->AktuelleSeite = seite;
    if (!f->FrameAnzeigen(seite))
        static_cast<void>(QTest::qWaitFor([f] { return !f->SeitenwechselAnstehend(); }, 20000));
    QCoreApplication::processEvents();
}

// A link only in the record (0 none, 1 serial, 2 TCP): pages and cases see it; the request
// engine has no device, so what they ask is dropped at once and nothing waits for a reply.
inline void Verbindung(TMainForm* f, int art)
{
    f->ZAVVerbindungsart = art;
    f->ZAVAntwortErwartet = false;
}

// As if the regulator had reported these values on the current link (the keys of their replies:
// "sys", "gs 3"): pages draw them from the record and prompts open on them. The record keeps what
// the test put there.
inline void Gemeldet(TMainForm* f, const QStringList& schluessel)
{
    for (const QString& s : schluessel)
        f->ZAVWertGemeldet(ZAVWertschluessel::aus(s));
}

inline QColor Textfarbe(const QLabel* l)
{
    return l->palette().color(QPalette::WindowText);
}

// The page as painted, sampled inside a cell: near its top-left corner, at its centre and near its
// bottom-right corner.
inline QList<QColor> Zellfarben(QWidget* seite, const QRect& zelle)
{
    const QImage bild = seite->grab().toImage();
    const QRect innen = zelle.adjusted(4, 4, -4, -4);
    return {bild.pixelColor(innen.topLeft()), bild.pixelColor(zelle.center()), bild.pixelColor(innen.bottomRight())};
}

} // namespace ZAVSeitenHilfe
