#pragma once

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <utility>

#include "app/Geraetefamilie.h"
#include "app/Hauptfenster.h"

// What the page switcher and the families' page builders share.

// Frees a page: the global is cleared at once, the frame itself is deleted once the event loop
// has unwound, because the call may come from one of its own handlers (a tap that leaves the
// page, a reply step that refreshes it).
template <class T>
void FrameFreigeben(QPointer<T>& global)
{
    T* frame = global.data();
    if (!frame)
        return;
    global = nullptr;
    frame->hide();
    frame->setEnabled(false);
    frame->deleteLater();
}

template <class T, class... Args>
T* FrameErstellen(QPointer<T>& global, QWidget* host, Args&&... args)
{
    global = new T(Hauptfenster, std::forward<Args>(args)...);
    T* frame = global.data();
    frame->setParent(host);
    frame->setGeometry(host->rect());
    frame->show();
    return frame;
}

template <class T>
void FrameZeigen(T* frame, QWidget* host)
{
    if (frame->parentWidget() != host)
        frame->setParent(host);
    frame->setGeometry(host->rect());
    frame->show();
}

// A registry entry for the page frame held in the global G.
#define SEITE(G, HOVER)                                                                                       \
    TSeitenEintrag                                                                                            \
    {                                                                                                         \
        QStringLiteral(#G), QStringLiteral(HOVER), []() -> TSeitenFrame* { return G.data(); },                \
            [] { FrameFreigeben(G); }                                                                         \
    }

// The registry entry of a frame global, or null.
const TSeitenEintrag* SeiteneintragZu(const QString& global);
// Frees the named frames in the given order; frames not built (yet) are skipped. An unknown name is
// a fault (see THauptfenster::SeiteFreigeben).
void Freigeben(std::initializer_list<const char*> globals);
