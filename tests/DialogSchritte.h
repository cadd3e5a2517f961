#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

// The steps of one run through a file dialog, each on a tick of the driver inside the dialog's own
// event loop; a step returns false while what it waits for has not come yet. The first step waits
// for the dialog and holds it: every later step acts on that dialog alone, and the run ends with
// it, so nothing of one run reaches the dialog of the next.
class DialogSchritte
{
public:
    DialogSchritte()
    {
        treiber.setInterval(20);
        QObject::connect(&treiber, &QTimer::timeout, &treiber, [this] { treiberSchritt(); });
    }
    DialogSchritte(const DialogSchritte&) = delete;
    DialogSchritte& operator=(const DialogSchritte&) = delete;

protected:
    QTimer treiber;
    QElapsedTimer uhr;
    QList<std::pair<QString, std::function<bool()>>> schritte;
    QStringList erledigt;
    QStringList fehler;
    QPointer<QFileDialog> offen;

    void schritt(const QString& name, std::function<bool()> f) { schritte.append({name, std::move(f)}); }

    void pruefen(bool ok, const QString& was)
    {
        if (!ok)
            fehler.append((schritte.isEmpty() ? QString() : schritte.first().first + QStringLiteral(": ")) + was);
    }

    // The steps set up so far, after one that waits for the dialog.
    void ablaufStarten()
    {
        erledigt.clear();
        fehler.clear();
        offen = nullptr;
        schritte.prepend({QStringLiteral("dialog"), [this] {
                              offen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                              return offen && offen->isVisible();
                          }});
        uhr.start();
        treiber.start();
    }

    // A case that ended early leaves nothing running for the next.
    void ablaufBeenden()
    {
        treiber.stop();
        schritte.clear();
        offen = nullptr;
    }

    // Ends the run where it stands: what follows could only fail on what is missing.
    bool abbrechen(const QString& was)
    {
        pruefen(false, was);
        schritte = {schritte.first()};
        offen->reject();
        return true;
    }

private:
    void treiberSchritt()
    {
        if (schritte.isEmpty() && (!offen || !offen->isVisible())) {
            treiber.stop();
            return;
        }
        // The bound only ends a broken run: a dialog left open would hold the test for ever.
        if (uhr.elapsed() > 60000) {
            fehler.append(schritte.isEmpty() ? QStringLiteral("the dialog stays open")
                                             : schritte.first().first + QStringLiteral(": never came"));
            schritte.clear();
            treiber.stop();
            if (QWidget* p = QApplication::activePopupWidget())
                p->close();
            while (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
            if (offen)
                offen->reject();
            return;
        }
        if (schritte.isEmpty())
            return;
        const auto [name, f] = schritte.first();
        if (!f())
            return;
        erledigt.append(name);
        if (!schritte.isEmpty())
            schritte.removeFirst();
    }
};
