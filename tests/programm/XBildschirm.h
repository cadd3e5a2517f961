#pragma once

#include <poll.h>

#include <chrono>
#include <functional>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// Xlib's macros (None, Bool, Status, ...) clash with Qt's headers: include this header last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

// The X server as the program's user sees it: taps and keys through XTest, the screen through
// XGetImage, and every change of the screen through Damage, with the moment it was read.
class XBildschirm
{
public:
    using Uhr = std::chrono::steady_clock;

    struct Schaden
    {
        QRect Bereich; // screen coordinates
        Uhr::time_point Zeit;
    };

    struct Fenster
    {
        Window Id = 0;
        QRect Bereich; // screen coordinates
    };

    ~XBildschirm() { Trennen(); }

    void Trennen()
    {
        if (m_d) {
            if (m_schaden)
                XDamageDestroy(m_d, m_schaden);
            XCloseDisplay(m_d);
        }
        m_d = nullptr;
        m_schaden = 0;
    }

    // Connects and checks that the server has XTest and Damage.
    bool Verbinden(const QByteArray& name, QString* fehler)
    {
        m_d = XOpenDisplay(name.constData());
        if (!m_d) {
            *fehler = QStringLiteral("cannot open display %1").arg(QString::fromLatin1(name));
            return false;
        }
        int e1, e2, major, minor;
        if (!XTestQueryExtension(m_d, &e1, &e2, &major, &minor)) {
            *fehler = QStringLiteral("the X server has no XTest");
            return false;
        }
        if (!XDamageQueryExtension(m_d, &m_damageEreignis, &e2) || !XDamageQueryVersion(m_d, &major, &minor)) {
            *fehler = QStringLiteral("the X server has no Damage");
            return false;
        }
        m_root = DefaultRootWindow(m_d);
        // Each drawing of the screen as its own rectangle, uncombined: the time of each counts.
        m_schaden = XDamageCreate(m_d, m_root, XDamageReportRawRectangles);
        m_pid = XInternAtom(m_d, "_NET_WM_PID", False);
        XSync(m_d, False);
        return true;
    }

    int Breite() const { return DisplayWidth(m_d, DefaultScreen(m_d)); }
    int Hoehe() const { return DisplayHeight(m_d, DefaultScreen(m_d)); }

    QImage Bild() const
    {
        XImage* x = XGetImage(m_d, m_root, 0, 0, unsigned(Breite()), unsigned(Hoehe()), AllPlanes, ZPixmap);
        if (!x)
            return {};
        QImage bild(x->width, x->height, QImage::Format_RGB32);
        for (int y = 0; y < x->height; ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
            for (int xx = 0; xx < x->width; ++xx) {
                const unsigned long p = XGetPixel(x, xx, y);
                zeile[xx] = qRgb(int((p & x->red_mask) >> 16), int((p & x->green_mask) >> 8), int(p & x->blue_mask));
            }
        }
        XDestroyImage(x);
        return bild;
    }

    // The mapped top-level windows of a process (Qt names its pid on each), in stacking order.
    QList<Fenster> FensterVon(qint64 pid) const
    {
        QList<Fenster> liste;
        Window wurzel, eltern, *kinder = nullptr;
        unsigned int anzahl = 0;
        // A window can go between the list and the questions about it (a dialog closed, a program
        // ended); Xlib's default handler would end the benchmark over it.
        static XErrorHandler vorher = nullptr;
        vorher = XSetErrorHandler([](Display* d, XErrorEvent* e) { return e->error_code == BadWindow ? 0 : vorher(d, e); });
        struct Zurueck
        {
            ~Zurueck() { XSetErrorHandler(vorher); }
        } zurueck;
        if (!XQueryTree(m_d, m_root, &wurzel, &eltern, &kinder, &anzahl))
            return liste;
        for (unsigned int i = 0; i < anzahl; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(m_d, kinder[i], &a) || a.map_state != IsViewable)
                continue;
            Atom typ;
            int format;
            unsigned long n, rest;
            unsigned char* daten = nullptr;
            if (XGetWindowProperty(m_d, kinder[i], m_pid, 0, 1, False, XA_CARDINAL, &typ, &format, &n, &rest, &daten)
                    == Success
                && daten && n == 1 && format == 32 && qint64(*reinterpret_cast<unsigned long*>(daten)) == pid)
                liste.append({kinder[i], QRect(a.x, a.y, a.width, a.height)});
            if (daten)
                XFree(daten);
        }
        if (kinder)
            XFree(kinder);
        return liste;
    }

    QString Titel(Window w) const
    {
        char* name = nullptr;
        QString t;
        if (XFetchName(m_d, w, &name) && name) {
            t = QString::fromLocal8Bit(name);
            XFree(name);
        }
        return t;
    }

    void Zeiger(QPoint p)
    {
        XTestFakeMotionEvent(m_d, -1, p.x(), p.y(), CurrentTime);
        XFlush(m_d);
    }

    // Press and release at one point, as a finger on the panel. `vorDemDruck` runs just before
    // the press goes out (where a measurement starts).
    void Tippen(QPoint p, const std::function<void()>& vorDemDruck = {})
    {
        Sperrzeit();
        XTestFakeMotionEvent(m_d, -1, p.x(), p.y(), CurrentTime);
        XSync(m_d, False);
        if (vorDemDruck)
            vorDemDruck();
        XTestFakeButtonEvent(m_d, 1, True, CurrentTime);
        XFlush(m_d);
        XTestFakeButtonEvent(m_d, 1, False, CurrentTime);
        XFlush(m_d);
    }

    // One key as typed on a US keyboard (Shift where the symbol needs it).
    bool Taste(KeySym sym, const std::function<void()>& vorDemDruck = {})
    {
        const KeyCode code = XKeysymToKeycode(m_d, sym);
        if (!code)
            return false;
        const bool umschalten = XkbKeycodeToKeysymSicher(code, 0) != sym && XkbKeycodeToKeysymSicher(code, 1) == sym;
        const KeyCode shift = XKeysymToKeycode(m_d, XK_Shift_L);
        if (sym == XK_Return || sym == XK_Escape)
            Sperrzeit();
        if (umschalten)
            XTestFakeKeyEvent(m_d, shift, True, CurrentTime);
        XSync(m_d, False);
        if (vorDemDruck)
            vorDemDruck();
        XTestFakeKeyEvent(m_d, code, True, CurrentTime);
        XFlush(m_d);
        XTestFakeKeyEvent(m_d, code, False, CurrentTime);
        if (umschalten)
            XTestFakeKeyEvent(m_d, shift, False, CurrentTime);
        XFlush(m_d);
        return true;
    }

    bool Schreiben(const QString& text)
    {
        for (QChar c : text) {
            if (!Taste(KeySym(c.unicode())))
                return false;
        }
        XSync(m_d, False);
        return true;
    }

    // Reads the damage the server reported until `bis` (or until `fertig` says so, asked after
    // every batch); each rectangle goes to `melden` with the time it was read.
    void SchadenLesen(Uhr::time_point bis, const std::function<void(const Schaden&)>& melden,
                      const std::function<bool()>& fertig = {})
    {
        pollfd p{ConnectionNumber(m_d), POLLIN, 0};
        for (;;) {
            while (XPending(m_d)) {
                XEvent e;
                XNextEvent(m_d, &e);
                if (e.type != m_damageEreignis + XDamageNotify)
                    continue;
                const auto* d = reinterpret_cast<const XDamageNotifyEvent*>(&e);
                const Uhr::time_point jetzt = Uhr::now();
                XDamageSubtract(m_d, m_schaden, None, None);
                if (melden)
                    melden({QRect(d->area.x, d->area.y, d->area.width, d->area.height), jetzt});
            }
            if (fertig && fertig())
                return;
            const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now()).count();
            if (rest <= 0)
                return;
            ::poll(&p, 1, int(qMin<long long>(rest, 20)));
        }
    }

    // Drops the damage reported so far.
    void SchadenVerwerfen() { SchadenLesen(Uhr::now(), {}); }

private:
    // The program drops a command that comes within 300 ms of the one before (its double-tap
    // lock); no user is that fast. Waits until 400 ms after the last tap or Return, reading the
    // damage meanwhile, and starts that time anew.
    void Sperrzeit()
    {
        SchadenLesen(m_letzterBefehl + std::chrono::milliseconds(400), {});
        m_letzterBefehl = Uhr::now();
    }

    KeySym XkbKeycodeToKeysymSicher(KeyCode code, int stufe) const
    {
        int n = 0;
        KeySym* syms = XGetKeyboardMapping(m_d, code, 1, &n);
        const KeySym s = syms && stufe < n ? syms[stufe] : NoSymbol;
        if (syms)
            XFree(syms);
        return s;
    }

    Display* m_d = nullptr;
    Window m_root = 0;
    Damage m_schaden = 0;
    int m_damageEreignis = 0;
    Atom m_pid = 0;
    Uhr::time_point m_letzterBefehl;
};
