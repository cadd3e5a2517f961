/*
 * Opens each file and folder dialog reached from the regulator pages and checks that it works by
 * touch. Because the dialog's modal loop blocks the command that opened it, a 20 ms timer drives
 * it instead. Each case queues named steps in schritte; treiberSchritt runs the first step each
 * tick and drops it once it returns true, adding its name to erledigt. Broken rules are collected
 * in fehler through fehlt. The case then issues the command, waits until no step and no modal
 * widget remain, and compares fehler and erledigt. fensterPruefen, zeilenPruefen and
 * spaltenPruefen hold the size rules, and the tapped cases type through Fingertipp on the dialog's
 * own keyboard.
 */
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

#include "Fingertipp.h"
#include "PanelTestMain.h"
#include "app/Bildschirmtastatur.h"
#include "app/IniDatei.h"
#include "app/Kachel.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "zav/ZAVTestRegler.h"
#include "zav/monitoring/ZAV_EinstellungenMonitoring.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/pages/ZAVSeitenHilfe.h"
#include "zav/pages/ZAV_Amortisationsrechner.h"
#include "zav/pages/ZAV_EinstellungenZAV.h"
#include "zav/pages/ZAV_GasartKonfigurieren.h"
#include "zav/service/ZAV_Kalibrierung.h"
#include "zav/service/ZAV_Update.h"

// Every file and folder dialog of the regulator's pages, opened through its tile or answer on the
// 800 x 480 touch panel, the way a technician meets it: every button, tool button, entry field,
// list row (both views, the drop-down lists, the name completion, the context menu) and the
// question before overwriting is a fingertip high, its text readable, the details view's columns
// wide enough for their texts, the dialog on the window. A backup, a gas-type table and a new
// monitoring folder are named with taps on the dialog's own keyboard alone. Each dialog is saved
// as a picture under <build>/screens to look at.
class TestZAVDateidialoge : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and reset in cleanupTestCase before the regulator.
    std::unique_ptr<TMainForm> form;
    // A fresh regulator is made in each init and destroyed in cleanup, after the form has been
    // disconnected from it.
    std::unique_ptr<ZAVTest::Regler> regler;
    // Lives for the whole run. Its subfolder auswahl (see ordner()) holds the entries that the
    // dialogs list.
    QTemporaryDir dir;
    QString bilder;

    // The driver works through the steps inside the dialog's own event loop, one tick at a time;
    // a step returns false while what it waits for has not come yet.
    QTimer treiber;
    // Restarted whenever a sequence starts; treiberSchritt gives up once it passes 60 s.
    QElapsedTimer uhr;
    // Runs first to last. A running step may insert another right after itself (popupSchritte) or
    // cut the queue to itself.
    QList<std::pair<QString, std::function<bool()>>> schritte;
    QStringList erledigt; // steps done, by name
    QStringList fehler;   // rules broken, with where
    // A QPointer becomes null once the dialog is deleted, which the refused steps test to tell
    // whether the dialog closed.
    QPointer<QFileDialog> offen;
    // Part of each picture's file name, set per case.
    QString bildname;

    QString ordner() const { return dir.filePath(QStringLiteral("auswahl")); }

    void fehlt(const QString& wo, const QString& was) { fehler.append(wo + QStringLiteral(": ") + was); }

    // Builds a label for messages from the class name, the object name and any button text in
    // quotes. For example, a tool button named listModeButton with no text gives QToolButton
    // listModeButton.
    static QString name(const QWidget* w)
    {
        const QString text = qobject_cast<const QAbstractButton*>(w)
                                 ? static_cast<const QAbstractButton*>(w)->text()
                                 : QString();
        return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName()
               + (text.isEmpty() ? QString() : QStringLiteral(" \"") + text + QLatin1Char('"'));
    }

    // Rows shown in the view's viewport, each a fingertip high; false when none shows.
    bool zeilenPruefen(const QString& wo, QAbstractItemView* v)
    {
        // With no model, nothing is recorded and the caller is told no row showed.
        const QAbstractItemModel* m = v->model();
        if (!m)
            return false;
        int gezeigt = 0;
        // Only rows directly under the root index, in column 0. Rows scrolled out of the viewport
        // give a rect that does not meet it and are skipped, so only rows a finger can reach are
        // measured.
        for (int i = 0; i < m->rowCount(v->rootIndex()); ++i) {
            const QRect r = v->visualRect(m->index(i, 0, v->rootIndex()));
            if (!r.isValid() || !r.intersects(v->viewport()->rect()))
                continue;
            ++gezeigt;
            if (r.height() < KachelFingerbreite)
                fehlt(wo, name(v) + QStringLiteral(" row %1 is %2 px high").arg(i).arg(r.height()));
        }
        if (gezeigt == 0)
            fehlt(wo, name(v) + QStringLiteral(" shows no row"));
        return gezeigt > 0;
    }

    // Each column as wide as the texts it shows (what the delegate needs to draw them whole).
    void spaltenPruefen(const QString& wo, QTreeView* t)
    {
        // Hidden columns are skipped, since nobody sees them.
        for (int c = 0; c < t->header()->count(); ++c) {
            if (t->isColumnHidden(c))
                continue;
            // QTreeView declares sizeHintForColumn protected; calling it through the public base
            // still dispatches to the tree's override.
            const int inhalt = static_cast<QAbstractItemView*>(t)->sizeHintForColumn(c);
            if (inhalt > t->columnWidth(c))
                fehlt(wo, name(t) + QStringLiteral(" column \"%1\" is %2 px, its texts need %3")
                                        .arg(t->model()->headerData(c, Qt::Horizontal).toString())
                                        .arg(t->columnWidth(c))
                                        .arg(inhalt));
        }
    }

    // Everything visible in the window `oben`.
    void fensterPruefen(const QString& wo, QWidget* oben)
    {
        // The window itself plus its visible descendants. Widgets inside a separate popup window
        // are left out here; they are checked when that popup is passed as oben.
        QList<QWidget*> alle{oben};
        for (QWidget* w : oben->findChildren<QWidget*>())
            if (w->isVisible() && w->window() == oben)
                alle.append(w);
        for (QWidget* w : alle) {
            // QFontInfo gives the pixel size the font actually resolved to, which holds even when
            // the font was set in points.
            const int schrift = QFontInfo(w->font()).pixelSize();
            if (schrift < KachelSchriftMinimum)
                fehlt(wo, name(w) + QStringLiteral(" text %1 px").arg(schrift));
            // Buttons need both sides a fingertip long. Combo boxes and entry fields need only the
            // height.
            if (qobject_cast<QAbstractButton*>(w)
                && (w->width() < KachelFingerbreite || w->height() < KachelFingerbreite))
                fehlt(wo, name(w) + QStringLiteral(" is %1 x %2 px").arg(w->width()).arg(w->height()));
            if ((qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w)) && w->height() < KachelFingerbreite)
                fehlt(wo, name(w) + QStringLiteral(" is %1 px high").arg(w->height()));
            if (auto* s = qobject_cast<QScrollBar*>(w)) {
                // A scroll bar's thickness is its width when vertical and its height when
                // horizontal.
                const int dicke = s->orientation() == Qt::Vertical ? s->width() : s->height();
                if (dicke < KachelFingerbreite)
                    fehlt(wo, name(w) + QStringLiteral(" is %1 px thick").arg(dicke));
            }
            // A header view is itself an item view, so it is handled first; the else keeps its
            // sections from being checked as rows.
            if (auto* h = qobject_cast<QHeaderView*>(w)) {
                if (h->orientation() == Qt::Horizontal && h->height() < KachelFingerbreite)
                    fehlt(wo, name(w) + QStringLiteral(" is %1 px high").arg(h->height()));
            } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
                zeilenPruefen(wo, v);
                // Columns are checked only where a header shows them.
                if (auto* t = qobject_cast<QTreeView*>(v); t && !t->isHeaderHidden())
                    spaltenPruefen(wo, t);
            }
        }
    }

    // The view of the dialog's current mode once it shows the chosen folder's entries.
    QAbstractItemView* ansicht(QFileDialog::ViewMode modus) const
    {
        // treeView and listView are the object names of QFileDialog's two views.
        QAbstractItemView* v = modus == QFileDialog::Detail
                                   ? static_cast<QAbstractItemView*>(offen->findChild<QTreeView*>(QStringLiteral("treeView")))
                                   : offen->findChild<QListView*>(QStringLiteral("listView"));
        // At least two rows are required because the directory model fills in asynchronously. A
        // view with fewer rows is treated as not loaded yet, and the step tries again on the next
        // tick.
        if (!v || !v->isVisible() || !v->model() || v->model()->rowCount(v->rootIndex()) < 2)
            return nullptr;
        return v;
    }

    void schritt(const QString& n, std::function<bool()> f) { schritte.append({n, std::move(f)}); }

    // Queues one step that opens the drop-down. That step inserts its check at index 1, right
    // behind itself, since it stays at index 0 until it returns true. A missing combo box is
    // recorded and then skipped, so no list step is added for it.
    void popupSchritte(const QString& objekt)
    {
        schritt(objekt, [this, objekt] {
            auto* c = offen->findChild<QComboBox*>(objekt);
            if (!c || !c->isVisible()) {
                fehlt(objekt, QStringLiteral("not shown"));
                return true;
            }
            c->showPopup();
            schritte.insert(1, {objekt + QStringLiteral(" list"), [this, c, objekt] {
                                    // The popup shows a tick or more later; until then the step
                                    // waits.
                                    if (!c->view()->isVisible())
                                        return false;
                                    fensterPruefen(objekt + QStringLiteral(" list"), c->view()->window());
                                    c->hidePopup();
                                    return true;
                                }});
            return true;
        });
    }

    // Builds the full sequence for one dialog and starts the timer. The save steps are added only
    // for save dialogs, and the file named for the overwrite question is Log_1. plus endung.
    void schritteAufstellen(bool speichern, const QString& endung)
    {
        schritte.clear();
        erledigt.clear();
        fehler.clear();
        // Waits until the command has opened a file dialog as the active modal widget.
        schritt(QStringLiteral("dialog"), [this] {
            offen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!offen)
                return false;
            // A folder with entries to see the rows by.
            offen->setViewMode(QFileDialog::Detail);
            offen->setDirectory(ordner());
            return true;
        });
        schritt(QStringLiteral("details"), [this] {
            if (!ansicht(QFileDialog::Detail))
                return false;
            // Both the client area and the frame must lie inside the form's matching geometry.
            if (!form->geometry().contains(offen->geometry()) || !form->frameGeometry().contains(offen->frameGeometry()))
                fehlt(QStringLiteral("dialog"), QStringLiteral("%1 outside the window %2")
                                                    .arg(QDebug::toString(offen->frameGeometry()),
                                                         QDebug::toString(form->frameGeometry())));
            fensterPruefen(QStringLiteral("details"), offen);
            if (!offen->grab().save(bilder + QStringLiteral("/dateidialog_%1.png").arg(bildname)))
                fehlt(QStringLiteral("details"), QStringLiteral("picture not saved"));
            // As a finger would: the tool button that switches to the list.
            QTest::mouseClick(offen->findChild<QToolButton*>(QStringLiteral("listModeButton")), Qt::LeftButton);
            return true;
        });
        // Waits for the list view to be filled before checking it.
        schritt(QStringLiteral("list"), [this] {
            if (!ansicht(QFileDialog::List))
                return false;
            fensterPruefen(QStringLiteral("list"), offen);
            if (!offen->grab().save(bilder + QStringLiteral("/dateidialog_%1_liste.png").arg(bildname)))
                fehlt(QStringLiteral("list"), QStringLiteral("picture not saved"));
            // Back to details, which the menu step uses.
            offen->setViewMode(QFileDialog::Detail);
            return true;
        });
        popupSchritte(QStringLiteral("lookInCombo"));
        popupSchritte(QStringLiteral("fileTypeCombo"));
        schritt(QStringLiteral("name"), [this] {
            auto* e = offen->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            e->clear();
            // The typed prefix matches every entry made in initTestCase (Logs_a, Logs_b and each
            // Log_1 file), so the completion list has rows to measure.
            QTest::keyClicks(e, QStringLiteral("Lo"));
            return true;
        });
        schritt(QStringLiteral("completion"), [this] {
            auto* e = offen->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QAbstractItemView* p = e->completer() ? e->completer()->popup() : nullptr;
            if (!p || !p->isVisible())
                return false;
            fensterPruefen(QStringLiteral("completion"), p);
            // The popup is closed and the field emptied, so the later steps start from an empty
            // name.
            p->hide();
            e->clear();
            return true;
        });
        if (speichern) {
            // Enters the full path of a file made in initTestCase, so saving asks before
            // overwriting. The Return arrives only after this step has returned, which leaves the
            // next step free to look for the question.
            schritt(QStringLiteral("overwrite"), [this, endung] {
                auto* e = offen->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                e->setText(QDir(ordner()).filePath(QStringLiteral("Log_1.") + endung));
                // The question runs its own event loop: not inside this tick.
                QTimer::singleShot(0, e, [e] { QTest::keyClick(e, Qt::Key_Return); });
                return true;
            });
            schritt(QStringLiteral("question"), [this] {
                auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!frage)
                    return false;
                fensterPruefen(QStringLiteral("question"), frage);
                if (!frage->grab().save(bilder + QStringLiteral("/dateidialog_%1_frage.png").arg(bildname)))
                    fehlt(QStringLiteral("question"), QStringLiteral("picture not saved"));
                // No keeps the file, and the file dialog stays open for the remaining steps.
                frage->button(QMessageBox::No)->click();
                return true;
            });
        }
        // Waits until the question has gone and the file dialog is the top modal widget again.
        schritt(QStringLiteral("menu"), [this] {
            if (QApplication::activeModalWidget() != offen)
                return false;
            QAbstractItemView* v = ansicht(QFileDialog::Detail);
            if (!v)
                return false;
            // The context menu is aimed at the centre of the first row of the details view.
            const QPoint punkt = v->visualRect(v->model()->index(0, 0, v->rootIndex())).center();
            // The menu runs its own event loop as well.
            QTimer::singleShot(0, v, [v, punkt] {
                // A mouse-reason context menu event is sent to the viewport, with the global
                // position mapped from the row's centre.
                QContextMenuEvent e(QContextMenuEvent::Mouse, punkt, v->viewport()->mapToGlobal(punkt));
                QCoreApplication::sendEvent(v->viewport(), &e);
            });
            return true;
        });
        // The menu has to be the active popup. Visible non-separator entries are counted, and each
        // must be a fingertip high.
        schritt(QStringLiteral("menu rows"), [this] {
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!m)
                return false;
            fensterPruefen(QStringLiteral("menu"), m);
            int zeilen = 0;
            for (QAction* a : m->actions()) {
                if (!a->isVisible() || a->isSeparator())
                    continue;
                ++zeilen;
                if (m->actionGeometry(a).height() < KachelFingerbreite)
                    fehlt(QStringLiteral("menu"), QStringLiteral("\"%1\" is %2 px high").arg(a->text()).arg(m->actionGeometry(a).height()));
            }
            if (zeilen == 0)
                fehlt(QStringLiteral("menu"), QStringLiteral("no entry"));
            m->close();
            return true;
        });
        // Ends the dialog only once no popup remains and the dialog is on top. reject returns
        // control to the command that opened it.
        schritt(QStringLiteral("cancel"), [this] {
            if (QApplication::activePopupWidget() || QApplication::activeModalWidget() != offen)
                return false;
            offen->reject();
            return true;
        });
        // The clock starts before the timer, so the 60 s bound counts from the first tick.
        uhr.start();
        treiber.start();
    }

    // Runs once per timer tick, including the ticks inside the dialog's and the menu's own event
    // loops. An empty queue stops the timer.
    void treiberSchritt()
    {
        if (schritte.isEmpty()) {
            treiber.stop();
            return;
        }
        // The bound only ends a broken run: a dialog left open would hold the test for ever.
        if (uhr.elapsed() > 60000) {
            // The step that never finished is named in the error.
            fehlt(schritte.first().first, QStringLiteral("never came"));
            schritte.clear();
            treiber.stop();
            if (QWidget* p = QApplication::activePopupWidget())
                p->close();
            // Rejecting one dialog can leave another on top, so the loop runs until no modal
            // dialog remains.
            while (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
            return;
        }
        const QString n = schritte.first().first;
        // The callable is copied before it is called, because a step may reassign schritte (as in
        // the keyboard check) or insert into it while it runs.
        const auto f = schritte.first().second;
        if (f()) {
            erledigt.append(n);
            // Only a step that returned true is recorded and removed. If a step cut the queue to
            // itself, this empties it.
            schritte.removeFirst();
        }
    }

    // TimerDoppelklick is stopped before each command, as firmwareOrdner also does.
    void befehl(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    // Empty while no notice frame exists.
    QString hinweis() const { return form->FrameHinweis ? form->FrameHinweis->LabelHinweis->text() : QString(); }

    // The keyboard is looked up inside the open dialog, so a keyboard elsewhere in the form does
    // not count.
    TBildschirmtastatur* tastatur() const { return offen ? offen->findChild<TBildschirmtastatur*>() : nullptr; }

    // A run by taps alone: the name field (or, for a new folder, the dialog's new-folder button)
    // brings the keyboard out, `text` is typed on it, a new folder's name confirmed with its Enter
    // key, and the dialog's accept button ends it. The dialog starts in `start`.
    void getipptAufstellen(const QString& start, bool neuerOrdner, const QString& text, const QString& bild)
    {
        // Queues four steps: dialog, tap, typed and confirmed. nurGetippt expects all four in
        // erledigt.
        schritte.clear();
        erledigt.clear();
        fehler.clear();
        schritt(QStringLiteral("dialog"), [this, start] {
            offen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!offen || !offen->isVisible())
                return false;
            offen->setDirectory(start);
            return true;
        });
        schritt(neuerOrdner ? QStringLiteral("new folder") : QStringLiteral("name field"), [this, neuerOrdner, bild] {
            // The new-folder button waits for the folder's listing.
            auto* knopf = offen->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
            // Only the new-folder case waits, for an enabled button and an existing directory.
            if (neuerOrdner && !(knopf && knopf->isEnabled() && offen->directory().exists()))
                return false;
            // The keyboard must appear only because of the tap, not when the dialog opens.
            if (tastatur() && tastatur()->isVisible())
                fehlt(QStringLiteral("opened"), QStringLiteral("the keyboard is out before a tap"));
            Fingertipp::Tippen(neuerOrdner ? static_cast<QWidget*>(knopf)
                                           : offen->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")));
            if (!tastatur() || !tastatur()->isVisible()) {
                fehlt(QStringLiteral("tap"), QStringLiteral("no keyboard"));
                // Without a keyboard the queue is cut to this step and the dialog rejected, so the
                // run ends after two steps with the failure recorded.
                schritte = {schritte.first()};
                offen->reject();
                return true;
            }
            fensterPruefen(QStringLiteral("keyboard"), offen);
            if (!offen->grab().save(bilder + QStringLiteral("/dateidialog_%1_tastatur.png").arg(bild)))
                fehlt(QStringLiteral("keyboard"), QStringLiteral("picture not saved"));
            return true;
        });
        schritt(QStringLiteral("typed"), [this, neuerOrdner, text] {
            // Eintippen reports false when a character of text has no key on the keyboard.
            if (!Fingertipp::Eintippen(tastatur(), text))
                fehlt(QStringLiteral("typed"), QStringLiteral("a character of \"%1\" on no key").arg(text));
            // The new folder stays chosen in the list once its name is confirmed.
            if (neuerOrdner) {
                Fingertipp::Tippen(tastatur()->Taste(QStringLiteral("Standard"), QStringLiteral("Enter")));
                return true;
            }
            // For a file name, the field must hold exactly the typed text, umlauts included.
            const QString feld = offen->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            if (feld != text)
                fehlt(QStringLiteral("typed"), QStringLiteral("the name field holds \"%1\"").arg(feld));
            return true;
        });
        schritt(QStringLiteral("confirmed"), [this] {
            auto* knoepfe = offen->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            // Save in save mode, otherwise Open, which folder dialogs use as well.
            QPushButton* annahme = knoepfe->button(
                offen->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
            if (!annahme->isEnabled())
                fehlt(QStringLiteral("confirmed"), annahme->text() + QStringLiteral(" stays grey"));
            // A question the dialog may ask runs its own event loop: not inside this tick.
            QTimer::singleShot(0, annahme, [annahme] { Fingertipp::Tippen(annahme); });
            return true;
        });
        uhr.start();
        treiber.start();
    }

    // True only when the file opens and its one byte is written.
    bool dateiAnlegen(const QString& name)
    {
        QFile f(QDir(ordner()).filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        QVERIFY(dir.isValid());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        bilder = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(bilder));
        // A tick every 20 ms, connected once for the whole run.
        treiber.setInterval(20);
        connect(&treiber, &QTimer::timeout, this, [this] { treiberSchritt(); });
        form = ZAVTest::FormErstellen();
        QVERIFY(form);
        ProgrammspracheLaden(LocaleDeutsch);

        // Two folders and a file of each kind, all starting alike for the name completion.
        for (const char* n : {"Logs_a", "Logs_b"})
            QVERIFY(QDir().mkpath(QDir(ordner()).filePath(QLatin1String(n))));
        // Five files named Log_1 with different endings, one for each save dialog's overwrite
        // question and for the filters.
        for (const char* endung : {"csv", "gas", "zav", "pdf", "bin"})
            QVERIFY(dateiAnlegen(QStringLiteral("Log_1.") + QLatin1String(endung)));
    }

    void cleanupTestCase()
    {
        form.reset();
        regler.reset();
    }

    // Paths end in a slash. Every case starts at level 2 with the form enabled.
    void init()
    {
        regler = std::make_unique<ZAVTest::Regler>();
        regler->sim.setFirmware(1, 9, 0);
        form->Benutzerlevel = 2;
        ZAVTest::PollPause.freigeben();
        form->setEnabled(true);
        form->KalibrierPfad = ordner() + QLatin1Char('/');
        form->MonitoringPfad = ordner() + QLatin1Char('/');
    }

    // Rejects any dialog a failed case left open before disconnecting, then destroys the regulator
    // last, after the link to it is gone.
    void cleanup()
    {
        treiber.stop();
        schritte.clear();
        while (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
        ZAVTest::Trennen(form.get());
        ZAVSeitenHilfe::Ruhe(form.get());
        ZAVTest::PollPause.freigeben();
        form->setEnabled(true);
        regler.reset();
    }

    void fingergross_data()
    {
        QTest::addColumn<int>("seite");
        // Only speichern adds the overwrite steps; laden and ordner run the same steps.
        QTest::addColumn<QString>("art");    // "laden", "speichern" (asks before overwriting) or "ordner"
        QTest::addColumn<QString>("endung"); // of the file the overwrite question is asked for
        const struct
        {
            const char* name;
            int seite;
            const char* art;
            const char* endung;
        } dialoge[] = {
            {"firmware", 49, "laden", ""},
            {"backup save", 50, "speichern", "zav"},
            {"restore", 50, "laden", ""},
            {"gas types export", 52, "speichern", "gas"},
            {"gas types import", 52, "laden", ""},
            {"payback PDF", 46, "speichern", "pdf"},
            {"Log Laden", 40, "laden", ""},
            {"calibration folder", 61, "ordner", ""},
            {"monitoring folder", 45, "ordner", ""},
            {"monitoring start folder", 34, "ordner", ""},
        };
        for (const auto& d : dialoge)
            QTest::newRow(d.name) << d.seite << QString::fromLatin1(d.art) << QString::fromLatin1(d.endung);
    }

    void fingergross()
    {
        QFETCH(int, seite);
        QFETCH(QString, art);
        QFETCH(QString, endung);
        // Decides whether the overwrite question is part of the expected sequence.
        const bool speichern = art == QLatin1String("speichern");
        const QString fall = QString::fromLatin1(QTest::currentDataTag());
        // Spaces become underscores in picture names, for example dateidialog_backup_save.png.
        bildname = QString(fall).replace(QLatin1Char(' '), QLatin1Char('_'));

        // Each case connects, builds its page, checks that the page became current and waits until
        // the link is quiet before the dialog opens.
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        ZAVSeitenHilfe::SeiteBauen(form.get(), seite);
        QCOMPARE(form->AktuelleSeite, seite);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        ZAVSeitenHilfe::Ruhe(form.get());

        // The steps are queued and the timer started before the command, because the command
        // returns only after the dialog closes.
        schritteAufstellen(speichern, endung);
        if (fall == QLatin1String("firmware")) {
            befehl(152);
            QCOMPARE(form->Hinweisfrage, 17);
            befehl(250); // the dialog opens once version, serial number and variant are in
        } else if (fall == QLatin1String("backup save")) {
            form->BefehlZAV(169);
        } else if (fall == QLatin1String("restore")) {
            form->BefehlZAV(170);
        } else if (fall == QLatin1String("gas types export")) {
            form->BefehlZAV(208);
        } else if (fall == QLatin1String("gas types import")) {
            form->BefehlZAV(207);
        } else if (fall == QLatin1String("payback PDF")) {
            QVERIFY(FrameZAVAmortisationsrechner);
            FrameZAVAmortisationsrechner->RSSVGImageSpeichernMouseUp(); // the dialog opens right after
        } else if (fall == QLatin1String("Log Laden")) {
            QVERIFY(FrameZAVMonitoring);
            form->BefehlZAV(109);
        } else if (fall == QLatin1String("calibration folder")) {
            QVERIFY(FrameZAVKalibrierung);
            form->BefehlZAV(126);
        } else if (fall == QLatin1String("monitoring folder")) {
            QVERIFY(FrameZAVEinstellungenMonitoring);
            form->BefehlZAV(157);
        } else if (fall == QLatin1String("monitoring start folder")) {
            // "Another folder?" answered Nein: the folder choice.
            form->Hinweisfrage = 7;
            befehl(251);
        } else {
            QFAIL("unknown dialog");
        }
        // The wait is longer than the driver's 60 s bound, so a stuck dialog is ended by the
        // driver and reported by step name.
        QTRY_VERIFY_WITH_TIMEOUT(schritte.isEmpty() && !QApplication::activeModalWidget(), 90000);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
        // Every part was seen.
        QStringList erwartet{QStringLiteral("dialog"),           QStringLiteral("details"),
                             QStringLiteral("list"),             QStringLiteral("lookInCombo"),
                             QStringLiteral("lookInCombo list"), QStringLiteral("fileTypeCombo"),
                             QStringLiteral("fileTypeCombo list"), QStringLiteral("name"),
                             QStringLiteral("completion")};
        if (speichern)
            erwartet << QStringLiteral("overwrite") << QStringLiteral("question");
        erwartet << QStringLiteral("menu") << QStringLiteral("menu rows") << QStringLiteral("cancel");
        // The exact order is compared. A combo box that was not shown leaves out its list step,
        // and the comparison fails.
        QCOMPARE(erledigt, erwartet);
    }

    // A technician without a physical keyboard saves a new backup and a new gas-type table under
    // a name typed on the screen, and makes a new folder for the monitoring; what the dialog was
    // for then happens as after any other choice.
    void nurGetippt_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("text");
        // The trailing slash marks a folder, and the value is joined to the start folder to give
        // the path checked at the end.
        QTest::addColumn<QString>("datei");   // made below the start folder; a folder's name ends in "/"
        QTest::addColumn<QString>("meldung"); // the notice's text id, if the case ends in one
        QTest::newRow("backup save") << 50 << "Sicherung Halle 3" << "Sicherung Halle 3.zav"
                                     << "LabelBackupZAVGespeichert";
        QTest::newRow("backup save, umlauts") << 50 << QString::fromUtf8("Anlage Süd Größe 2")
                                              << QString::fromUtf8("Anlage Süd Größe 2.zav")
                                              << "LabelBackupZAVGespeichert";
        QTest::newRow("gas types export") << 52 << QString::fromUtf8("Gasarten Schweißen")
                                          << QString::fromUtf8("Gasarten Schweißen.gas")
                                          << "LabelKonfigurationGasartenGespeichert";
        QTest::newRow("monitoring folder") << 45 << QString::fromUtf8("Messungen März")
                                           << QString::fromUtf8("Messungen März/") << "";
        QTest::newRow("monitoring start folder") << 34 << "Nachtschicht_2" << "Nachtschicht_2/" << "";
    }

    void nurGetippt()
    {
        QFETCH(int, seite);
        QFETCH(QString, text);
        QFETCH(QString, datei);
        QFETCH(QString, meldung);
        const QString fall = QString::fromLatin1(QTest::currentDataTag());
        // This local bool hides the member function ordner() for the rest of this case.
        const bool ordner = datei.endsWith(QLatin1Char('/'));
        // A fresh start folder per case. It holds a folder and two empty files, so the dialog
        // lists entries beside the new one.
        QTemporaryDir start;
        QVERIFY(start.isValid());
        const QString ziel = QDir(start.path()).filePath(datei);
        // What a technician's folder holds already: an earlier file of each kind and a folder.
        QVERIFY(QDir(start.path()).mkdir(QStringLiteral("Archiv")));
        for (const char* alt : {"Alt.zav", "Alt.gas"}) {
            QFile f(QDir(start.path()).filePath(QLatin1String(alt)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        ZAVSeitenHilfe::SeiteBauen(form.get(), seite);
        QCOMPARE(form->AktuelleSeite, seite);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        ZAVSeitenHilfe::Ruhe(form.get());

        getipptAufstellen(start.path(), ordner, text, QString(fall).replace(QLatin1Char(' '), QLatin1Char('_')));
        if (fall.startsWith(QLatin1String("backup save"))) {
            form->BefehlZAV(169);
        } else if (fall == QLatin1String("gas types export")) {
            form->BefehlZAV(208);
        } else if (fall == QLatin1String("monitoring folder")) {
            QVERIFY(FrameZAVEinstellungenMonitoring);
            form->BefehlZAV(157);
        } else {
            form->Hinweisfrage = 7;
            befehl(251);
        }
        QTRY_VERIFY_WITH_TIMEOUT(schritte.isEmpty() && !QApplication::activeModalWidget(), 90000);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
        // All four tapped steps must have run.
        QCOMPARE(erledigt.size(), 4);

        if (ordner) {
            QVERIFY(QFileInfo(ziel).isDir());
            // ziel keeps the data column's trailing slash, so MonitoringPfad is expected in native
            // separators with a separator at the end.
            QCOMPARE(form->MonitoringPfad, QDir::toNativeSeparators(ziel));
            if (fall == QLatin1String("monitoring start folder"))
                QCOMPARE(form->AktuelleSeite, 59); // the shunt type comes next, as after any folder
            return;
        }
        // The backup asks the regulator first; the notice comes once the file is written.
        QTRY_COMPARE_WITH_TIMEOUT(hinweis(), Texte(meldung.toLatin1().constData()), 20000);
        QCOMPARE(form->Hinweisfrage, 0);
        // The written file is read back as an INI file, and its section Gasart1 must have a
        // non-empty Name, both for backups and for gas-type exports.
        TIniDatei ini;
        QVERIFY(ini.Laden(ziel));
        QVERIFY(!ini.ReadString(QStringLiteral("Gasart1"), QStringLiteral("Name"), QString()).isEmpty());
    }

    // The firmware dialog opens at the home folder until a firmware file was chosen, then at the
    // folder it was chosen from (a wrong file too: the folder was the user's choice), never at the
    // folder the program was started from.
    void firmwareOrdner()
    {
        // The home folder must exist and differ from the working directory, otherwise opening at
        // either would look the same.
        QVERIFY(QDir().mkpath(QDir::homePath()));
        QVERIFY(QDir::homePath() != QDir::currentPath());
        QTemporaryDir ablage;
        QVERIFY(ablage.isValid());
        const QString datei = QDir(ablage.path()).filePath(QStringLiteral("Firmware_alt.bin"));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        ZAVSeitenHilfe::SeiteBauen(form.get(), 49);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        ZAVSeitenHilfe::Ruhe(form.get());

        // Two passes: the first expects the home folder, the second the folder of the file chosen
        // in the first pass. Each pass enters the full path and confirms it with Return.
        for (const QString& erwartet : {QDir::homePath(), ablage.path()}) {
            schritte.clear();
            erledigt.clear();
            fehler.clear();
            schritt(QStringLiteral("dialog"), [this, erwartet, datei] {
                offen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!offen || !offen->isVisible())
                    return false;
                if (QFileInfo(offen->directory().absolutePath()) != QFileInfo(erwartet))
                    fehlt(QStringLiteral("dialog"), QStringLiteral("opens at %1").arg(offen->directory().absolutePath()));
                auto* feld = offen->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                feld->setText(datei);
                QTest::keyClick(feld, Qt::Key_Return);
                return true;
            });
            uhr.start();
            treiber.start();
            // Reset so that command 152 leads to question 17 again on the second pass.
            form->Hinweisfrage = 0;
            befehl(152);
            QCOMPARE(form->Hinweisfrage, 17);
            befehl(250);
            QTRY_VERIFY_WITH_TIMEOUT(schritte.isEmpty() && !QApplication::activeModalWidget(), 90000);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
            QCOMPARE(erledigt.size(), 1);
            // Not this regulator's firmware: refused, the link stays.
            QTRY_COMPARE_WITH_TIMEOUT(hinweis(), Texte("LabelFalscheDatei"), 20000);
            form->TimerDoppelklick.stop();
            form->BefehlAusfuehren(253);
        }
    }

    // A monitoring folder whose name holds a line break cannot be kept in the settings file as it
    // is: the dialog refuses it with a notice and the folder set before stays.
    void monitoringOrdnerAbgelehnt()
    {
        QTemporaryDir ablage;
        QVERIFY(ablage.isValid());
        // A folder name with a line break, made on disk so the dialog can open it.
        const QString falsch = QDir(ablage.path()).filePath(QStringLiteral("Mess\nung"));
        QVERIFY(QDir().mkpath(falsch));
        // Kept so the end of the case can check that the refusal changed nothing.
        const QString vorher = form->MonitoringPfad;
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        ZAVSeitenHilfe::SeiteBauen(form.get(), 45);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        ZAVSeitenHilfe::Ruhe(form.get());

        schritte.clear();
        erledigt.clear();
        fehler.clear();
        schritt(QStringLiteral("dialog"), [this, falsch] {
            offen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!offen || !offen->isVisible())
                return false;
            offen->setDirectory(falsch);
            return true;
        });
        // Waits until the folder's Open button is enabled, then taps it.
        schritt(QStringLiteral("chosen"), [this] {
            auto* knopf = offen->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open);
            if (!knopf->isEnabled())
                return false;
            Fingertipp::Tippen(knopf);
            return true;
        });
        schritt(QStringLiteral("refused"), [this] {
            // A null dialog means it closed and so accepted the name.
            if (!offen) {
                fehlt(QStringLiteral("refused"), QStringLiteral("the dialog took the name"));
                return true;
            }
            // The refusal box is found by its object name among the dialog's children.
            auto* box = offen->findChild<QMessageBox*>(QStringLiteral("NameAbgelehnt"));
            if (!box || !box->isVisible())
                return false;
            if (box->text() != Texte("LabelNameSteuerzeichen"))
                fehlt(QStringLiteral("refused"), box->text());
            Fingertipp::Tippen(box->button(QMessageBox::Ok));
            offen->reject();
            return true;
        });
        uhr.start();
        treiber.start();
        form->BefehlZAV(157);
        QTRY_VERIFY_WITH_TIMEOUT(schritte.isEmpty() && !QApplication::activeModalWidget(), 90000);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
        QCOMPARE(erledigt.size(), 3);
        QCOMPARE(form->MonitoringPfad, vorher);
    }

    // A backup or a payback report named with a line break (of any kind), a tab or a right-to-left override
    // from a physical keyboard (the override typed, the other two pasted with Ctrl+V: their own
    // keys move on or confirm), with quotes (which Qt's dialog would read as a list of names and
    // save under a piece of the name) or with blanks of another kind alone, and confirmed with
    // Return: the dialog refuses it with a notice that says why, and nothing is written.
    void backupNameAbgelehnt_data()
    {
        // Eight rows for each of the two targets, plus one tab row and one quoted-letter row: 18
        // in all.
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("grund");
        const QByteArray steuer("LabelNameSteuerzeichen");
        const QByteArray sonder("LabelNameSonderzeichen");
        const QByteArray leer("LabelNameNurPunkte");
        const struct
        {
            const char* was;
            int seite;
        } ziele[] = {{"backup", 50}, {"payback report", 46}};
        for (const auto& z : ziele) {
            QTest::addRow("%s, line break", z.was) << z.seite << "Sicherung\nHalle" << steuer;
            QTest::addRow("%s, line separator", z.was) << z.seite << QStringLiteral("Sicherung\u20281") << steuer;
            QTest::addRow("%s, paragraph separator", z.was) << z.seite << QStringLiteral("Sicherung\u20291") << steuer;
            QTest::addRow("%s, right-to-left override", z.was) << z.seite << QStringLiteral("abc\u202Egpj") << steuer;
            QTest::addRow("%s, quoted word", z.was) << z.seite << "Anlage \"Nord\"" << sonder;
            QTest::addRow("%s, quote inside", z.was) << z.seite << "Halle\"3" << sonder;
            QTest::addRow("%s, two no-break blanks", z.was) << z.seite << QStringLiteral("\u00A0\u00A0") << leer;
            // The type matches the page: .zav for the backup, .pdf for the payback report.
            QTest::addRow("%s, em blank and type", z.was)
                << z.seite << QStringLiteral("\u2003.") + QLatin1String(z.seite == 50 ? "zav" : "pdf") << leer;
        }
        QTest::newRow("backup, tab") << 50 << "Sicherung\tHalle" << steuer;
        QTest::newRow("payback report, quoted letter") << 46 << "Bericht Halle \"A\"" << sonder;
    }

    void backupNameAbgelehnt()
    {
        QFETCH(int, seite);
        QFETCH(QString, name);
        QFETCH(QByteArray, grund);
        QString erwartet = Texte(grund.constData());
        // The special-characters text takes the forbidden characters as its argument, with the
        // spaces between them replaced by no-break spaces.
        if (grund == "LabelNameSonderzeichen")
            erwartet = erwartet.arg(QStringLiteral("\" * / : < > ? \\ |").replace(QLatin1Char(' '), QChar(0x00A0)));
        QTemporaryDir start;
        QVERIFY(start.isValid());
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        ZAVSeitenHilfe::SeiteBauen(form.get(), seite);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        ZAVSeitenHilfe::Ruhe(form.get());

        schritte.clear();
        erledigt.clear();
        fehler.clear();
        // start is captured by reference; it lives until the case returns, which is after the wait
        // below.
        schritt(QStringLiteral("dialog"), [this, &start] {
            offen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!offen || !offen->isVisible())
                return false;
            offen->setDirectory(start.path());
            return true;
        });
        schritt(QStringLiteral("typed"), [this, name] {
            auto* feld = offen->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            feld->setFocus();
            for (const QChar c : name) {
                // Characters in the control category, the line break and the tab here, are pasted
                // from the clipboard with Ctrl+V. Every other character, the separators and the
                // override included, arrives as a key press carrying only its text.
                if (c.category() == QChar::Other_Control) {
                    QGuiApplication::clipboard()->setText(QString(c));
                    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
                } else {
                    QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(feld, &druck);
                }
            }
            // The field must hold the whole name before Return, otherwise the refusal would be
            // judged on a different text.
            if (feld->text() != name)
                fehlt(QStringLiteral("typed"), QStringLiteral("the name field holds \"%1\"").arg(feld->text()));
            QTest::keyClick(feld, Qt::Key_Return);
            return true;
        });
        schritt(QStringLiteral("refused"), [this, erwartet] {
            if (!offen) {
                fehlt(QStringLiteral("refused"), QStringLiteral("the dialog took the name"));
                return true;
            }
            auto* box = offen->findChild<QMessageBox*>(QStringLiteral("NameAbgelehnt"));
            if (!box || !box->isVisible())
                return false;
            if (box->text() != erwartet)
                fehlt(QStringLiteral("refused"), box->text());
            Fingertipp::Tippen(box->button(QMessageBox::Ok));
            // After OK the dialog must still be open, so the user can correct the name.
            if (!offen->isVisible())
                fehlt(QStringLiteral("refused"), QStringLiteral("the dialog closed"));
            offen->reject();
            return true;
        });
        uhr.start();
        treiber.start();
        if (seite == 50) {
            form->BefehlZAV(169);
        } else {
            QVERIFY(FrameZAVAmortisationsrechner);
            FrameZAVAmortisationsrechner->RSSVGImageSpeichernMouseUp(); // the dialog opens right after
        }
        QTRY_VERIFY_WITH_TIMEOUT(schritte.isEmpty() && !QApplication::activeModalWidget(), 90000);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
        QCOMPARE(erledigt.size(), 3);
        // Nothing may have been written into the start folder, hidden entries included.
        QCOMPARE(QDir(start.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        // No notice may appear on the form, since the refusal stays inside the dialog.
        QVERIFY(form->PanelHinweis->isHidden());
    }
};

KTS_PANEL_TEST_MAIN(TestZAVDateidialoge)

#include "tst_zavdateidialoge.moc"
