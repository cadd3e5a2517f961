#pragma once

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "app/Bildschirmtastatur.h"

// Taps as a finger gives them on the touch panel: press and release through the window, so they
// meet what a real tap meets on its way (a popup's grab, a modal dialog's block, the focus a tap
// gives) instead of landing on the widget directly. No key event anywhere.
namespace Fingertipp {

inline void Tippen(QWidget* w, QPoint wo)
{
    QWidget* fenster = w->window();
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(fenster, wo));
}

inline void Tippen(QWidget* w)
{
    Tippen(w, w->rect().center());
}

// The key that shows `zeichen` now, as a user looks for it; nullptr when none does.
inline QPushButton* TasteMit(TBildschirmtastatur* tastatur, const QString& zeichen)
{
    for (QPushButton* k : tastatur->findChildren<QPushButton*>()) {
        QString text = k->text();
        text.replace(QStringLiteral("&&"), QStringLiteral("&"));
        if (k->isVisible() && k->isEnabled() && text == zeichen)
            return k;
    }
    return nullptr;
}

// Types `text` on the on-screen keyboard, switching to the shift level where a character is there
// (the level holds for one character). False when a character is on no key of the two levels.
inline bool Eintippen(TBildschirmtastatur* tastatur, const QString& text)
{
    QPushButton* umschalt = tastatur->Taste(QStringLiteral("Standard"), QStringLiteral("Shift"));
    for (const QChar c : text) {
        const QString zeichen(c);
        QPushButton* taste = c == QLatin1Char(' ') ? tastatur->Taste(QStringLiteral("Standard"), QStringLiteral("Leer"))
                                                   : TasteMit(tastatur, zeichen);
        if (!taste) {
            Tippen(umschalt);
            taste = TasteMit(tastatur, zeichen);
            if (!taste) {
                Tippen(umschalt);
                return false;
            }
        }
        Tippen(taste);
    }
    return true;
}

} // namespace Fingertipp
