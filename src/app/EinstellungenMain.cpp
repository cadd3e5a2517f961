#include <QGuiApplication>
#include <QScreen>

#include "app/Einstellungen.h"
#include "app/Hauptfenster.h"

namespace {

QSize Bildschirmgroesse()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

// Without task bars and docks: the stored geometry is fitted into this.
QRect VerfuegbarerBereich()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void FensterlageAnwenden(QWidget* fenster, const Fensterlage& lage)
{
    // Called before the window is shown: flags and state take effect with the first show.
    if (lage.rahmenlos)
        fenster->setWindowFlag(Qt::FramelessWindowHint, true);
    fenster->move(lage.rechteck.topLeft());
    if (lage.maximiert) {
        fenster->setWindowState(Qt::WindowMaximized);
    } else {
        fenster->setWindowState(Qt::WindowNoState);
        fenster->resize(lage.rechteck.size());
    }
}

} // namespace

void THauptfenster::EinstellungenLaden()
{
    QString fehler;
    if (!EinstellungenDateiLaden(EinstellungenOrdner, EinstellungenDatei, *this, &fehler))
        EinstellungenFehler = fehler;
    FensterlageAnwenden(this, FensterlageNachLaden(*this, Bildschirmgroesse(), VerfuegbarerBereich()));
}

void THauptfenster::EinstellungenStandardSchreiben()
{
    QString fehler;
    if (!EinstellungenDateiStandardSchreiben(EinstellungenOrdner, EinstellungenDatei, *this, AktivesGeraet,
                                             &fehler))
        EinstellungenFehler = fehler;
    FensterlageAnwenden(this, FensterlageErsterStart(*this, Bildschirmgroesse(), VerfuegbarerBereich()));
}

void THauptfenster::EinstellungenSpeichern()
{
    FormWindowstate = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    FormTop = y();
    FormLeft = x();
    FormWidth = width();
    FormHeight = height();
    QString fehler;
    EinstellungenFehler.clear(); // a start-up notice already shown is not this save's failure
    if (!EinstellungenDateiSpeichern(EinstellungenOrdner, EinstellungenDatei, *this, AktivesGeraet, &fehler))
        EinstellungenFehler = fehler;
}
