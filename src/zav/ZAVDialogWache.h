#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "link/Anfragesteuerung.h"
#include "zav/ZAVTeil.h"

// A file or folder dialog runs its own event loop. Meanwhile the regulator's link may be lost,
// which frees the regulator's pages and puts up the link's notice. Taken before the dialog (with
// the page that opened it, if any), Ueberholt() tells afterwards that this happened: the caller
// then does nothing further, so the notice stands and no freed page is touched.
class ZAVDialogWache
{
public:
    explicit ZAVDialogWache(QWidget* seite = nullptr)
        : m_seite(seite)
        , m_mitSeite(seite != nullptr)
    {
        if (const TZAVTeil* f = ZAVTeil) {
            m_verbindungsart = f->ZAVVerbindungsart;
            m_verbindung = f->ZAVAnfragen ? f->ZAVAnfragen->verbindungsNummer() : 0;
        }
    }

    // With the page's global: overtaken also once the global names another page or none. A freed
    // page is only deleted later, and one may be built anew meanwhile.
    template <class T>
    explicit ZAVDialogWache(const QPointer<T>& global)
        : ZAVDialogWache(global.data())
    {
        m_global = [&global]() -> QWidget* { return global.data(); };
    }
    template <class T>
    explicit ZAVDialogWache(const QPointer<T>&&) = delete; // a global outlives the dialog, a temporary not

    bool Ueberholt() const
    {
        const TZAVTeil* f = ZAVTeil;
        if (!f || (m_mitSeite && !m_seite))
            return true;
        if (m_global && m_global() != m_seite.data())
            return true;
        return f->ZAVVerbindungsart != m_verbindungsart
               || (f->ZAVAnfragen && f->ZAVAnfragen->verbindungsNummer() != m_verbindung);
    }

private:
    QPointer<QWidget> m_seite;
    bool m_mitSeite = false;
    int m_verbindungsart = 0;
    quint32 m_verbindung = 0;
    std::function<QWidget*()> m_global;
};
