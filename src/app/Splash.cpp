/*
 * Shows a fixed 600×350 frameless black splash window with the resource SVG centred in it, moved
 * to the middle of the primary screen.
 */
#include "app/Splash.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSvgWidget>
#include <QVBoxLayout>

TFormSplash::TFormSplash(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(600, 350);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // Without auto fill, the palette's black would not be painted behind the child widget.
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    auto* bild = new QSvgWidget(QStringLiteral(":/images/splash.svg"), this);
    bild->setFixedSize(383, 155);
    layout->addWidget(bild, 0, Qt::AlignCenter);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
