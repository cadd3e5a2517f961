#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <functional>

#include "DialogSchritte.h"
#include "Fingertipp.h"
#include "PanelTestMain.h"
#include "app/Bildschirmtastatur.h"
#include "app/Dateidialog.h"
#include "app/Kachel.h"
#include "app/Sprache.h"
#include "app/Texte.h"

using Fingertipp::Tippen;

// Characters that show as nothing though they are letters or symbols, not blanks.
static const struct
{
    const char* was;
    QChar zeichen;
} LeereZeichen[] = {
    {"Hangul filler", QChar(0x3164)},
    {"braille blank", QChar(0x2800)},
    {"halfwidth Hangul filler", QChar(0xFFA0)},
};

// The file and folder dialogs of the touch panel on their own: they lie on the window whatever the
// window's frame and give the file or folder chosen or nothing; names are typed on the screen's
// keyboard with taps alone, and the details view shows its columns in full. Pictures of the
// dialog with the keyboard go to <build>/screens.
class TestDateidialog : public QObject, private DialogSchritte
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QTemporaryDir konfig;
    QString bilder;

    // The steps set up so far run on an empty save dialog over fenster, which they cancel in the
    // end; each of the anzahl steps (the wait for the dialog included) must have been done.
    void leerenSpeicherdialogAblaufen(QWidget& fenster, int anzahl)
    {
        ablaufStarten();
        TDateidialog dialog(nullptr, QStringLiteral("Backup"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDirectory(dir.path());
        QCOMPARE(DateidialogAusfuehren(dialog, &fenster), QString());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        QCOMPARE(erledigt.size(), anzahl);
    }

    TBildschirmtastatur* tastatur() const { return offen->findChild<TBildschirmtastatur*>(); }
    QLineEdit* nameFeld() const { return offen->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
    QPushButton* annahme() const
    {
        auto* knoepfe = offen->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        return knoepfe->button(offen->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                              : QDialogButtonBox::Open);
    }
    QPushButton* taste(const char* id) const
    {
        return tastatur()->Taste(QStringLiteral("Standard"), QString::fromUtf8(id));
    }
    QRect imDialog(const QWidget* w) const { return QRect(w->mapTo(offen, QPoint(0, 0)), w->size()); }

    // With the keyboard out: it, the name field, the list and the dialog's buttons lie side by side
    // inside the dialog, each key and button a fingertip, and the dialog still on the window.
    void lagePruefen(const QWidget* fenster, const QString& bild)
    {
        const QRect dialog = offen->rect();
        const QRect tasten = imDialog(tastatur());
        pruefen(tastatur()->isVisible(), QStringLiteral("keyboard hidden"));
        pruefen(dialog.contains(tasten), QStringLiteral("keyboard %1 outside the dialog %2")
                                             .arg(QDebug::toString(tasten), QDebug::toString(dialog)));
        pruefen(fenster->frameGeometry().contains(offen->frameGeometry()),
                QStringLiteral("dialog %1 past the window %2")
                    .arg(QDebug::toString(offen->frameGeometry()), QDebug::toString(fenster->frameGeometry())));
        const auto neben = [&](const QWidget* w, const QString& name) {
            const QRect r = imDialog(w);
            pruefen(w->isVisible(), name + QStringLiteral(" hidden"));
            pruefen(dialog.contains(r), name + QStringLiteral(" outside the dialog"));
            pruefen(!r.intersects(tasten), name + QStringLiteral(" under the keyboard"));
        };
        neben(nameFeld(), QStringLiteral("name field"));
        const auto* liste = offen->findChild<QWidget*>(QStringLiteral("splitter"));
        neben(liste, QStringLiteral("list"));
        pruefen(liste->height() >= 2 * KachelFingerbreite,
                QStringLiteral("list only %1 px high").arg(liste->height()));
        for (QAbstractButton* k : offen->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->buttons()) {
            neben(k, k->text());
            pruefen(k->width() >= KachelFingerbreite && k->height() >= KachelFingerbreite,
                    k->text() + QStringLiteral(" smaller than a fingertip"));
        }
        int tastenzahl = 0;
        for (QPushButton* k : tastatur()->findChildren<QPushButton*>()) {
            if (!k->isVisible())
                continue;
            ++tastenzahl;
            pruefen(tasten.contains(imDialog(k)), k->objectName() + QStringLiteral(" outside the keyboard"));
            pruefen(k->width() >= KachelFingerbreite && k->height() >= KachelFingerbreite,
                    k->objectName() + QStringLiteral(" is %1 x %2 px").arg(k->width()).arg(k->height()));
        }
        pruefen(tastenzahl > 40, QStringLiteral("%1 keys shown").arg(tastenzahl));
        // The keys' text as on the main window's text-entry panel, not the dialog's smaller one.
        TBildschirmtastatur frei;
        for (const char* id : {"q", "1", "Shift", "Enter"}) {
            const int hier = QFontInfo(taste(id)->font()).pixelSize();
            const QPushButton* dortige = frei.Taste(QStringLiteral("Standard"), QString::fromLatin1(id));
            const int dort = QFontInfo(dortige->font()).pixelSize();
            pruefen(hier == dort, QStringLiteral("key %1: text %2 px, %3 px on the panel")
                                      .arg(QLatin1String(id))
                                      .arg(hier)
                                      .arg(dort));
        }
        pruefen(offen->grab().save(bilder + QStringLiteral("/dateidialog_tastatur_%1.png").arg(bild)),
                QStringLiteral("picture not saved"));
    }

    // Runs `schritt` once the folder dialog is the modal window, from a timer inside the dialog's
    // own event loop. The bound only ends a broken run.
    void amDialog(std::function<void(QFileDialog*)> schritt)
    {
        auto* treiber = new QTimer(this);
        auto* uhr = new QElapsedTimer;
        uhr->start();
        treiber->setInterval(20);
        connect(treiber, &QTimer::timeout, this, [treiber, uhr, schritt] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d && uhr->elapsed() < 30000)
                return;
            treiber->stop();
            treiber->deleteLater();
            delete uhr;
            if (d)
                schritt(d);
        });
        treiber->start();
    }

    // Puts `text` into a field as a physical keyboard does: printable characters and format
    // characters as key presses, control characters (a line break, a tab: keys that would move on
    // or confirm) by pasting with Ctrl+V.
    static void perTasten(QWidget* feld, const QString& text)
    {
        for (const QChar c : text) {
            if (c.category() == QChar::Other_Control) {
                QGuiApplication::clipboard()->setText(QString(c));
                QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
                continue;
            }
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(feld, &druck);
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(feld, &los);
        }
    }

    // The editor of a new folder's name once it has the keys: the keyboard types where the
    // focus is, and the dialog may get the focus only after the tap (a loaded machine).
    QLineEdit* ordnerEditor() const
    {
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor || editor == nameFeld() || !editor->parentWidget()
            || !qobject_cast<QAbstractItemView*>(editor->parentWidget()->parentWidget()))
            return nullptr;
        return editor;
    }

    QMessageBox* abgelehnt() const { return offen->findChild<QMessageBox*>(QStringLiteral("NameAbgelehnt")); }

    // The notice of a refused name shows on the dialog, which stays open; its OK closes it.
    bool ablehnungPruefen(const QString& grund)
    {
        QMessageBox* hinweis = abgelehnt();
        if (!hinweis || !hinweis->isVisible())
            return false;
        pruefen(hinweis->text() == grund, QStringLiteral("notice \"%1\"").arg(hinweis->text()));
        pruefen(offen->isVisible(), QStringLiteral("the dialog closed"));
        QAbstractButton* ok = hinweis->button(QMessageBox::Ok);
        pruefen(ok->height() >= KachelFingerbreite, QStringLiteral("OK is %1 px high").arg(ok->height()));
        QString bild = QLatin1String(QTest::currentTestFunction()) + QLatin1Char('_') + QLatin1String(QTest::currentDataTag());
        bild.replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_"));
        pruefen(hinweis->grab().save(bilder + QStringLiteral("/dateidialog_abgelehnt_%1.png").arg(bild)),
                QStringLiteral("picture not saved"));
        Tippen(ok);
        pruefen(!abgelehnt() || !abgelehnt()->isVisible(), QStringLiteral("the notice stays"));
        return true;
    }

    static QStringList inhalt(const QString& ordner)
    {
        return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // The text of `spalte` in the list's row of `name`; empty until the model has looked at it.
    QString zelle(const QString& name, int spalte) const
    {
        const auto* baum = offen->findChild<QTreeView*>(QStringLiteral("treeView"));
        const QAbstractItemModel* m = baum ? baum->model() : nullptr;
        if (!m)
            return QString();
        for (int r = 0; r < m->rowCount(baum->rootIndex()); ++r)
            if (m->index(r, 0, baum->rootIndex()).data().toString() == name)
                return m->index(r, spalte, baum->rootIndex()).data().toString();
        return QString();
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Logs")));
        // Qt's file dialog keeps its columns and view from run to run in the user's settings: each
        // run starts from Qt's own, as on a panel that never had a dialog open.
        QVERIFY(konfig.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(konfig.path()));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        bilder = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(bilder));
    }

    void cleanup()
    {
        ablaufBeenden();
        while (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    }

    void aufDemFenster_data()
    {
        QTest::addColumn<bool>("rahmenlos");
        QTest::addColumn<QRect>("lage");
        // The touch panel's window covers the screen without a frame; a dialog with a frame must
        // shrink into it. A framed window's dialog takes the window's place as it is.
        QTest::newRow("frameless, whole screen") << true << QRect(0, 0, 800, 480);
        QTest::newRow("framed") << false << QRect(2, 2, 700, 400);
    }

    void aufDemFenster()
    {
        QFETCH(bool, rahmenlos);
        QFETCH(QRect, lage);
        QWidget fenster(nullptr, rahmenlos ? Qt::FramelessWindowHint : Qt::WindowFlags());
        fenster.setGeometry(lage);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(fenster.geometry(), lage);

        QRect rahmen;
        QRect innen;
        bool gesehen = false;
        amDialog([&](QFileDialog* d) {
            gesehen = true;
            rahmen = d->frameGeometry();
            innen = d->geometry();
            d->reject();
        });
        QCOMPARE(OrdnerdialogAusfuehren(&fenster, dir.path()), QString());
        QVERIFY(gesehen);
        QCOMPARE(rahmen, fenster.frameGeometry());
        QVERIFY2(rahmen != innen, "the dialog has a frame of its own");
    }

    void auswahl_data()
    {
        QTest::addColumn<bool>("waehlen");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void auswahl()
    {
        QFETCH(bool, waehlen);
        QWidget fenster;
        fenster.setGeometry(0, 0, 800, 480);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QString ordner = QDir(dir.path()).filePath(QStringLiteral("Logs"));
        amDialog([&](QFileDialog* d) {
            if (!waehlen) {
                d->reject();
                return;
            }
            // As a user would: the folder's name typed into the dialog's name box, then Enter.
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                d->reject();
                return;
            }
            name->setText(QStringLiteral("Logs"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QCOMPARE(OrdnerdialogAusfuehren(&fenster, dir.path()), waehlen ? ordner : QString());
    }

    // No physical keyboard: a new file's name, a path, a new folder's name are typed with taps
    // on the dialog's own keyboard, which comes out only for them.
    void nurGetippt_data()
    {
        QTest::addColumn<bool>("ordnerwahl");  // folder choice, else a save dialog
        QTest::addColumn<bool>("neuerOrdner"); // the name goes to a new folder's editor
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mitEnter"); // confirmed on the keyboard, else with the dialog's button
        QTest::addColumn<QString>("erwartet"); // below the start folder

        QTest::newRow("new file, Save button") << false << false << "Sicherung 1" << false << "Sicherung 1.zav";
        QTest::newRow("new file, Enter key") << false << false << "Gasarten_Juni" << true << "Gasarten_Juni.zav";
        QTest::newRow("path in the name field") << false << false << "Logs/Nacht" << false << "Logs/Nacht.zav";
        QTest::newRow("folder typed in the folder choice") << true << false << "Logs" << true << "Logs";
        QTest::newRow("new folder, folder choice") << true << true << "Messung A" << false << "Messung A";
        QTest::newRow("new folder, save dialog") << false << true << "Ablage" << false << "";
    }

    void nurGetippt()
    {
        QFETCH(bool, ordnerwahl);
        QFETCH(bool, neuerOrdner);
        QFETCH(QString, text);
        QFETCH(bool, mitEnter);
        QFETCH(QString, erwartet);
        QTemporaryDir start;
        QVERIFY(start.isValid());
        QVERIFY(QDir(start.path()).mkdir(QStringLiteral("Logs")));
        QWidget fenster(nullptr, Qt::FramelessWindowHint);
        fenster.setGeometry(0, 0, 800, 480);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QString bild = QString::fromLatin1(QTest::currentDataTag())
                                 .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_"));

        schritt(QStringLiteral("opened"), [this] {
            if (!tastatur())
                return abbrechen(QStringLiteral("no keyboard"));
            // Nobody types yet: the list has the room.
            pruefen(!tastatur()->isVisible(), QStringLiteral("keyboard out at the start"));
            pruefen(nameFeld()->text().isEmpty(), QStringLiteral("name proposed"));
            return true;
        });
        QPointer<QLineEdit> editor;
        if (neuerOrdner) {
            schritt(QStringLiteral("new folder"), [&, this] {
                // The button waits for the folder's listing.
                auto* knopf = offen->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
                if (!knopf || !knopf->isEnabled())
                    return false;
                Tippen(knopf);
                return true;
            });
            schritt(QStringLiteral("editor"), [&, this] {
                editor = ordnerEditor();
                if (!editor)
                    return false;
                auto* ansicht = qobject_cast<QAbstractItemView*>(editor->parentWidget()->parentWidget());
                pruefen(ansicht && ansicht->viewport()->rect().contains(editor->geometry()),
                        QStringLiteral("editor out of sight"));
                lagePruefen(&fenster, bild);
                return true;
            });
        } else {
            schritt(QStringLiteral("name field"), [&, this] {
                Tippen(nameFeld());
                lagePruefen(&fenster, bild);
                return true;
            });
        }
        schritt(QStringLiteral("typed"), [&, this] {
            pruefen(Fingertipp::Eintippen(tastatur(), text), QStringLiteral("a character on no key"));
            pruefen((neuerOrdner ? editor.data() : nameFeld())->text() == text,
                    QStringLiteral("the field holds \"%1\"").arg((neuerOrdner ? editor.data() : nameFeld())->text()));
            pruefen(annahme()->isEnabled(), QStringLiteral("%1 stays grey").arg(annahme()->text()));
            if (neuerOrdner) {
                Tippen(taste("Enter"));
                pruefen(QFileInfo(QDir(start.path()).filePath(text)).isDir(), QStringLiteral("no folder made"));
                pruefen(!editor || !editor->isVisible(), QStringLiteral("editor still open"));
                // Back to the list: the keyboard makes room again.
                pruefen(!tastatur()->isVisible(), QStringLiteral("keyboard stays out"));
            }
            return true;
        });
        schritt(QStringLiteral("confirmed"), [&, this] {
            if (neuerOrdner && !ordnerwahl) {
                offen->reject();
                return true;
            }
            // A question the dialog may ask runs its own event loop: not inside this tick.
            QWidget* knopf = mitEnter ? static_cast<QWidget*>(taste("Enter")) : annahme();
            QTimer::singleShot(0, knopf, [knopf] { Tippen(knopf); });
            return true;
        });
        ablaufStarten();

        QString gewaehlt;
        if (ordnerwahl) {
            gewaehlt = OrdnerdialogAusfuehren(&fenster, start.path());
        } else {
            TDateidialog dialog(nullptr, QStringLiteral("Backup"));
            dialog.setNameFilter(QStringLiteral("ZAV Backup (*.zav)"));
            dialog.setDefaultSuffix(QStringLiteral("zav"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setDirectory(start.path());
            dialog.selectFile(QString());
            gewaehlt = DateidialogAusfuehren(dialog, &fenster);
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        QCOMPARE(erledigt.size(), neuerOrdner ? 6 : 5);
        QCOMPARE(gewaehlt, erwartet.isEmpty() ? QString() : QDir(start.path()).filePath(erwartet));
        if (neuerOrdner)
            QVERIFY(QFileInfo(QDir(start.path()).filePath(text)).isDir());
    }

    // The keyboard goes when the finger goes back to the list or the places beside it, and stays
    // while it types or taps the field again.
    void tastaturWeicht_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("list") << "treeView" << false;
        QTest::newRow("places") << "sidebar" << false;
        QTest::newRow("name field again") << "fileNameEdit" << true;
        QTest::newRow("a key") << "TasteStandarda" << true;
    }

    void tastaturWeicht()
    {
        QFETCH(QString, ziel);
        QFETCH(bool, bleibt);
        QWidget fenster(nullptr, Qt::FramelessWindowHint);
        fenster.setGeometry(0, 0, 800, 480);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QRect feldVorher;
        schritt(QStringLiteral("name field"), [&, this] {
            if (!tastatur())
                return abbrechen(QStringLiteral("no keyboard"));
            feldVorher = imDialog(nameFeld());
            Tippen(nameFeld());
            pruefen(tastatur()->isVisible(), QStringLiteral("no keyboard"));
            pruefen(!offen->findChild<QWidget*>(QStringLiteral("fileTypeCombo"))->isVisible(),
                    QStringLiteral("file types beside the keyboard"));
            return true;
        });
        schritt(QStringLiteral("tap"), [&, this] {
            QWidget* w = offen->findChild<QWidget*>(ziel);
            if (auto* a = qobject_cast<QAbstractItemView*>(w))
                w = a->viewport();
            pruefen(w && w->isVisible(), ziel + QStringLiteral(" not shown"));
            if (w)
                Tippen(w);
            pruefen(tastatur()->isVisible() == bleibt,
                    QStringLiteral("keyboard shown: %1").arg(tastatur()->isVisible()));
            if (!bleibt) {
                pruefen(offen->findChild<QWidget*>(QStringLiteral("fileTypeCombo"))->isVisible(),
                        QStringLiteral("file types still away"));
                pruefen(imDialog(nameFeld()) == feldVorher, QStringLiteral("the name field moved"));
                // A physical keyboard, where there is one, gets the name completion back.
                pruefen(nameFeld()->completer(), QStringLiteral("no name completion"));
            }
            offen->reject();
            return true;
        });
        leerenSpeicherdialogAblaufen(fenster, 3);
    }

    // A window smaller than the panel (a desktop's, framed): the keys give way, the dialog stays on
    // the window with its name field and buttons beside the keyboard.
    void kleinesFenster()
    {
        QWidget fenster;
        fenster.setGeometry(2, 2, 700, 400);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        schritt(QStringLiteral("name field"), [&, this] {
            if (!tastatur())
                return abbrechen(QStringLiteral("no keyboard"));
            Tippen(nameFeld());
            const QRect tasten = imDialog(tastatur());
            pruefen(tastatur()->isVisible() && tasten.height() >= KachelFingerbreite * 3,
                    QStringLiteral("keyboard %1").arg(QDebug::toString(tasten)));
            pruefen(fenster.frameGeometry().contains(offen->frameGeometry()),
                    QStringLiteral("dialog %1 past the window %2")
                        .arg(QDebug::toString(offen->frameGeometry()), QDebug::toString(fenster.frameGeometry())));
            pruefen(offen->rect().contains(tasten), QStringLiteral("keyboard outside the dialog"));
            for (QWidget* w : {static_cast<QWidget*>(nameFeld()), static_cast<QWidget*>(annahme())})
                pruefen(w->isVisible() && !imDialog(w).intersects(tasten) && offen->rect().contains(imDialog(w)),
                        w->objectName() + QStringLiteral(" not beside the keyboard"));
            pruefen(offen->grab().save(bilder + QStringLiteral("/dateidialog_tastatur_klein.png")),
                    QStringLiteral("picture not saved"));
            offen->reject();
            return true;
        });
        leerenSpeicherdialogAblaufen(fenster, 2);
    }

    // The details view at 800 x 480 shows size, type and date in full, and the name in the room
    // left, without a strip to scroll sideways.
    void detailsSpalten_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("save") << int(QFileDialog::AcceptSave) << 3;
        QTest::newRow("open") << int(QFileDialog::AcceptOpen) << 3;
        QTest::newRow("folder choice") << -1 << 1;
    }

    void detailsSpalten()
    {
        QFETCH(int, art);
        QFETCH(int, zeilen);
        QTemporaryDir start;
        QVERIFY(start.isValid());
        QVERIFY(QDir(start.path()).mkdir(QStringLiteral("Logs")));
        for (const auto& [name, groesse] : {std::pair{"Protokoll_Juni.csv", 8500}, std::pair{"Sicherung.zav", 300}}) {
            QFile f(QDir(start.path()).filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(QByteArray(groesse, 'x')), qint64(groesse));
        }
        QWidget fenster(nullptr, Qt::FramelessWindowHint);
        fenster.setGeometry(0, 0, 800, 480);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        QPointer<QTreeView> baum;
        // Sizes, types and dates come from a thread of the model's: every row has them first.
        schritt(QStringLiteral("rows"), [&, this] {
            baum = offen->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (!baum || !baum->isVisible() || !baum->model())
                return false;
            const QAbstractItemModel* m = baum->model();
            if (m->rowCount(baum->rootIndex()) != zeilen)
                return false;
            for (int r = 0; r < zeilen; ++r) {
                const QModelIndex name = m->index(r, 0, baum->rootIndex());
                const bool ordner = QFileInfo(name.data(QFileSystemModel::FilePathRole).toString()).isDir();
                for (int c = ordner ? 2 : 1; c < m->columnCount(baum->rootIndex()); ++c)
                    if (m->index(r, c, baum->rootIndex()).data().toString().isEmpty())
                        return false;
            }
            return true;
        });
        schritt(QStringLiteral("columns"), [&, this] {
            QHeaderView* kopf = baum->header();
            const QAbstractItemModel* m = baum->model();
            const int rand = 2 * baum->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
            for (int c = 0; c < kopf->count(); ++c) {
                if (kopf->isSectionHidden(c))
                    continue;
                const int breite = kopf->sectionSize(c);
                const QString titel = m->headerData(c, Qt::Horizontal).toString();
                // Cells: what the delegate needs to draw each shown text unshortened.
                const int inhalt = static_cast<QAbstractItemView*>(baum)->sizeHintForColumn(c);
                pruefen(inhalt <= breite,
                        QStringLiteral("%1: %2 px wide, its texts need %3").arg(titel).arg(breite).arg(inhalt));
                if (c > 0)
                    pruefen(kopf->fontMetrics().horizontalAdvance(titel) + rand <= breite,
                            QStringLiteral("heading %1 cut at %2 px").arg(titel).arg(breite));
            }
            pruefen(kopf->length() <= baum->viewport()->width(),
                    QStringLiteral("columns %1 px in a view %2 px wide")
                        .arg(kopf->length())
                        .arg(baum->viewport()->width()));
            pruefen(kopf->sectionSize(0) >= 3 * KachelFingerbreite,
                    QStringLiteral("name column %1 px").arg(kopf->sectionSize(0)));
            const QString bild =
                QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
            pruefen(offen->grab().save(bilder + QStringLiteral("/dateidialog_details_%1.png").arg(bild)),
                    QStringLiteral("picture not saved"));
            offen->reject();
            return true;
        });
        ablaufStarten();
        if (art < 0) {
            QCOMPARE(OrdnerdialogAusfuehren(&fenster, start.path()), QString());
        } else {
            TDateidialog dialog(nullptr, QStringLiteral("Datei"));
            dialog.setAcceptMode(QFileDialog::AcceptMode(art));
            dialog.setDirectory(start.path());
            dialog.setViewMode(QFileDialog::Detail);
            QCOMPARE(DateidialogAusfuehren(dialog, &fenster), QString());
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        QCOMPARE(erledigt.size(), 3);
    }

    // The list and the buttons speak the program language, not the system's: sizes with its
    // decimal separator, its names of types, its dates; Save, Open, Choose and Cancel in its words
    // (Qt's Polish says "Zachowaj" where the program says "Zapisz").
    void programmsprache_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("groesse");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QStringList>("knoepfe"); // save, open, folder choice, cancel
        QTest::newRow("de") << LocaleDeutsch << "8,07 KiB" << "CSV-Datei" << "Ordner" << "15.12.2026 14:03"
                            << QStringList{"Speichern", QString::fromUtf8("Öffnen"), QString::fromUtf8("Auswählen"),
                                           "Abbrechen"};
        QTest::newRow("pl") << LocalePolnisch << "8,07 KiB" << "Plik CSV" << "Folder" << "15.12.2026 14:03"
                            << QStringList{"Zapisz", QString::fromUtf8("Otwórz"), "Wybierz", "Anuluj"};
        QTest::newRow("en") << LocaleEnglisch << "8.07 KiB" << "CSV file" << "Folder" << "15/12/2026 14:03"
                            << QStringList{"Save", "Open", "Choose", "Cancel"};
    }

    void programmsprache()
    {
        QFETCH(int, sprache);
        QFETCH(QString, groesse);
        QFETCH(QString, typ);
        QFETCH(QString, ordner);
        QFETCH(QString, datum);
        QFETCH(QStringList, knoepfe);
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        SprachdateienOrdnerSetzen(QDir(binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                      .filePath(QStringLiteral("translations")));
        QVERIFY(ProgrammspracheLaden(sprache));
        const auto zurueck = qScopeGuard([] {
            ProgrammspracheLaden(LocaleDeutsch);
            SprachdateienOrdnerSetzen(QString());
        });
        QTemporaryDir start;
        QVERIFY(start.isValid());
        QVERIFY(QDir(start.path()).mkdir(QStringLiteral("Logs")));
        QFile f(QDir(start.path()).filePath(QStringLiteral("Protokoll.csv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(QByteArray(8264, 'x')), qint64(8264));
        f.close();
        // A size in bytes is written with the symbol, which reads right after any number.
        for (const auto& [name, groesse] : {std::pair{"Eins.csv", 1}, std::pair{"Drei.csv", 3}}) {
            QFile klein(QDir(start.path()).filePath(QLatin1String(name)));
            QVERIFY(klein.open(QIODevice::WriteOnly));
            QCOMPARE(klein.write(QByteArray(groesse, 'x')), qint64(groesse));
        }
        // Once written: closing would stamp the time again.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(14, 3)), QFileDevice::FileModificationTime));
        f.close();
        QWidget fenster(nullptr, Qt::FramelessWindowHint);
        fenster.setGeometry(0, 0, 800, 480);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        const auto knopfText = [this](QDialogButtonBox::StandardButton b) {
            QPushButton* k = offen->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(b);
            return k ? k->text() : QStringLiteral("(none)");
        };
        // Save: the list and both buttons.
        schritt(QStringLiteral("rows"), [&, this] {
            return !zelle(QStringLiteral("Protokoll.csv"), 3).isEmpty() && !zelle(QStringLiteral("Logs"), 2).isEmpty()
                   && !zelle(QStringLiteral("Eins.csv"), 1).isEmpty() && !zelle(QStringLiteral("Drei.csv"), 1).isEmpty();
        });
        schritt(QStringLiteral("texts"), [&, this] {
            pruefen(zelle(QStringLiteral("Protokoll.csv"), 1) == groesse,
                    QStringLiteral("size %1").arg(zelle(QStringLiteral("Protokoll.csv"), 1)));
            for (const auto& [klein, erwartet] : {std::pair{"Eins.csv", "1 B"}, std::pair{"Drei.csv", "3 B"}}) {
                pruefen(zelle(QLatin1String(klein), 1) == QLatin1String(erwartet),
                        QStringLiteral("size %1").arg(zelle(QLatin1String(klein), 1)));
            }
            pruefen(zelle(QStringLiteral("Protokoll.csv"), 2) == typ,
                    QStringLiteral("type %1").arg(zelle(QStringLiteral("Protokoll.csv"), 2)));
            pruefen(zelle(QStringLiteral("Protokoll.csv"), 3) == datum,
                    QStringLiteral("date %1").arg(zelle(QStringLiteral("Protokoll.csv"), 3)));
            pruefen(zelle(QStringLiteral("Logs"), 2) == ordner,
                    QStringLiteral("folder %1").arg(zelle(QStringLiteral("Logs"), 2)));
            pruefen(knopfText(QDialogButtonBox::Save) == knoepfe.at(0),
                    QStringLiteral("save button %1").arg(knopfText(QDialogButtonBox::Save)));
            pruefen(knopfText(QDialogButtonBox::Cancel) == knoepfe.at(3),
                    QStringLiteral("cancel button %1").arg(knopfText(QDialogButtonBox::Cancel)));
            pruefen(offen->grab().save(bilder + QStringLiteral("/dateidialog_sprache_%1.png")
                                                    .arg(QLatin1String(QTest::currentDataTag()))),
                    QStringLiteral("picture not saved"));
            offen->reject();
            return true;
        });
        ablaufStarten();
        {
            TDateidialog dialog(nullptr, QStringLiteral("Backup"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDirectory(start.path());
            QCOMPARE(DateidialogAusfuehren(dialog, &fenster), QString());
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        QCOMPARE(erledigt.size(), 3);

        // Open, and the folder choice.
        for (const bool ordnerwahl : {false, true}) {
            schritt(QStringLiteral("button"), [&, this] {
                const QString text = knopfText(QDialogButtonBox::Open);
                pruefen(text == knoepfe.at(ordnerwahl ? 2 : 1), QStringLiteral("accept button %1").arg(text));
                offen->reject();
                return true;
            });
            ablaufStarten();
            if (ordnerwahl) {
                QCOMPARE(OrdnerdialogAusfuehren(&fenster, start.path()), QString());
            } else {
                TDateidialog dialog(nullptr, QStringLiteral("Laden"));
                dialog.setAcceptMode(QFileDialog::AcceptOpen);
                dialog.setDirectory(start.path());
                QCOMPARE(DateidialogAusfuehren(dialog, &fenster), QString());
            }
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
            QCOMPARE(erledigt.size(), 2);
        }
    }

    // A name the program's own prompts would not take is refused by the dialog too, typed on a
    // physical keyboard and confirmed with its Return key: a notice says why, the dialog stays
    // for another name, and nothing is written.
    void nameAbgelehnt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("grund");
        QTest::newRow("line break") << "Sicherung\n1" << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("tab") << "Sicherung\t1" << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("line separator") << QStringLiteral("Sicherung\u20281") << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("paragraph separator") << QStringLiteral("Sicherung\u20291") << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("next line") << QStringLiteral("Sicherung\u00851") << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("right-to-left override")
            << QStringLiteral("abc\u202Egpj.zav") << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("blanks") << "   " << QByteArray("LabelNameNurPunkte");
        QTest::newRow("blanks and type") << "   .zav" << QByteArray("LabelNameNurPunkte");
        QTest::newRow("type alone") << ".zav" << QByteArray("LabelNameNurPunkte");
        QTest::newRow("a character of the nine") << "Halle:3" << QByteArray("LabelNameSonderzeichen");
        // Qt would read these as its list of several names and take a piece of the name.
        QTest::newRow("quoted word") << "Anlage \"Nord\"" << QByteArray("LabelNameSonderzeichen");
        QTest::newRow("quote inside") << "Halle\"3" << QByteArray("LabelNameSonderzeichen");
        QTest::newRow("no-break blanks") << QStringLiteral("\u00A0\u00A0") << QByteArray("LabelNameNurPunkte");
        QTest::newRow("em blank and type") << QStringLiteral("\u2003.zav") << QByteArray("LabelNameNurPunkte");
        QTest::newRow("ideographic blank and dots") << QStringLiteral("\u3000..") << QByteArray("LabelNameNurPunkte");
        // Characters that draw nothing count as blanks.
        for (const auto& [was, zeichen] : LeereZeichen) {
            QTest::addRow("%s", was) << QString(zeichen) << QByteArray("LabelNameNurPunkte");
            QTest::addRow("%s and type", was) << QString(zeichen) + QStringLiteral(".zav") << QByteArray("LabelNameNurPunkte");
        }
    }

    void nameAbgelehnt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, grund);
        QTemporaryDir start;
        QVERIFY(start.isValid());
        QWidget fenster(nullptr, Qt::FramelessWindowHint);
        fenster.setGeometry(0, 0, 800, 480);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QString erwartet = Texte(grund.constData());
        if (grund == "LabelNameSonderzeichen")
            erwartet = erwartet.arg(QStringLiteral("\" * / : < > ? \\ |").replace(QLatin1Char(' '), QChar(0x00A0)));

        schritt(QStringLiteral("typed"), [&, this] {
            Tippen(nameFeld());
            perTasten(nameFeld(), name);
            pruefen(nameFeld()->text() == name, QStringLiteral("the field holds \"%1\"").arg(nameFeld()->text()));
            QTest::keyClick(nameFeld(), Qt::Key_Return);
            return true;
        });
        schritt(QStringLiteral("refused"), [&, this] { return ablehnungPruefen(erwartet); });
        schritt(QStringLiteral("cancelled"), [this] {
            offen->reject();
            return true;
        });
        ablaufStarten();
        TDateidialog dialog(nullptr, QStringLiteral("Backup"));
        dialog.setNameFilter(QStringLiteral("ZAV Backup (*.zav)"));
        dialog.setDefaultSuffix(QStringLiteral("zav"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDirectory(start.path());
        QCOMPARE(DateidialogAusfuehren(dialog, &fenster), QString());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        QCOMPARE(erledigt.size(), 4);
        QCOMPARE(inhalt(start.path()), QStringList());
    }

    // A folder is taken as it is or not at all: one whose name holds a line break (the settings
    // file would keep a blank there), a quote, or only blanks of another kind is refused with a
    // notice, chosen or typed.
    void ordnerAbgelehnt_data()
    {
        QTest::addColumn<bool>("getippt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("grund");
        const struct
        {
            const char* was;
            QString name;
            QByteArray grund;
        } ordner[] = {
            {"line break", QStringLiteral("Mess\nung"), "LabelNameSteuerzeichen"},
            {"paragraph separator", QStringLiteral("Mess\u2029ung"), "LabelNameSteuerzeichen"},
            {"quote", QStringLiteral("Halle\"3"), "LabelNameSonderzeichen"},
            {"no-break blank", QStringLiteral("\u00A0"), "LabelNameNurPunkte"},
        };
        for (const auto& o : ordner) {
            QTest::addRow("%s, the folder the dialog shows", o.was) << false << o.name << o.grund;
            QTest::addRow("%s, typed in the name field", o.was) << true << o.name << o.grund;
        }
    }

    void ordnerAbgelehnt()
    {
        QFETCH(bool, getippt);
        QFETCH(QString, name);
        QFETCH(QByteArray, grund);
        QString erwartet = Texte(grund.constData());
        if (grund == "LabelNameSonderzeichen")
            erwartet = erwartet.arg(QStringLiteral("\" * / : < > ? \\ |").replace(QLatin1Char(' '), QChar(0x00A0)));
        QTemporaryDir start;
        QVERIFY(start.isValid());
        QVERIFY(QDir(start.path()).mkdir(name));
        QWidget fenster(nullptr, Qt::FramelessWindowHint);
        fenster.setGeometry(0, 0, 800, 480);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        schritt(QStringLiteral("chosen"), [&, this] {
            if (getippt) {
                Tippen(nameFeld());
                perTasten(nameFeld(), name);
                QTest::keyClick(nameFeld(), Qt::Key_Return);
            } else {
                Tippen(annahme());
            }
            return true;
        });
        schritt(QStringLiteral("refused"), [this, erwartet] { return ablehnungPruefen(erwartet); });
        schritt(QStringLiteral("cancelled"), [this] {
            offen->reject();
            return true;
        });
        ablaufStarten();
        QCOMPARE(OrdnerdialogAusfuehren(&fenster, getippt ? start.path() : QDir(start.path()).filePath(name)),
                 QString());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        QCOMPARE(erledigt.size(), 4);
    }

    // A log chosen in the list that leaves the folder before Load (removed, or renamed by
    // another program): its neighbour in the list is not taken instead. Load greys; a tap on it
    // names the file that went, and the dialog stays for another choice.
    void gewaehlteDateiVerschwunden_data()
    {
        QTest::addColumn<bool>("umbenannt");
        QTest::newRow("removed") << false;
        QTest::newRow("renamed") << true;
    }

    void gewaehlteDateiVerschwunden()
    {
        QFETCH(bool, umbenannt);
        QTemporaryDir start;
        QVERIFY(start.isValid());
        for (const char* n : {"a.csv", "log.csv", "z.csv"}) {
            QFile f(QDir(start.path()).filePath(QLatin1String(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QWidget fenster(nullptr, Qt::FramelessWindowHint);
        fenster.setGeometry(0, 0, 800, 480);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // The list as it shows: Qt's details view or its plain list.
        const auto ansicht = [this]() -> QAbstractItemView* {
            auto* baum = offen->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (baum && baum->isVisible())
                return baum;
            return offen->findChild<QListView*>(QStringLiteral("listView"));
        };
        const auto zeile = [ansicht](const QString& name) {
            QAbstractItemView* liste = ansicht();
            for (int r = 0; liste && r < liste->model()->rowCount(liste->rootIndex()); ++r) {
                const QModelIndex i = liste->model()->index(r, 0, liste->rootIndex());
                if (i.data().toString() == name)
                    return i;
            }
            return QModelIndex();
        };
        schritt(QStringLiteral("chosen"), [&, this] {
            QAbstractItemView* liste = ansicht();
            const QModelIndex log = zeile(QStringLiteral("log.csv"));
            if (!liste || !liste->isVisible() || !log.isValid() || !zeile(QStringLiteral("z.csv")).isValid())
                return false;
            // Tapped where the list shows it, once the list has laid out the sorted rows.
            liste->doItemsLayout();
            const QPoint wo = liste->visualRect(log).center();
            if (liste->indexAt(wo) != log || !liste->viewport()->rect().contains(wo))
                return false;
            Tippen(liste->viewport(), wo);
            pruefen(offen->selectedFiles() == QStringList{QDir(start.path()).filePath(QStringLiteral("log.csv"))},
                    QStringLiteral("chosen: %1").arg(offen->selectedFiles().join(", ")));
            const QString alt = QDir(start.path()).filePath(QStringLiteral("log.csv"));
            pruefen(umbenannt ? QFile::rename(alt, QDir(start.path()).filePath(QStringLiteral("log-alt.csv")))
                              : QFile::remove(alt),
                    QStringLiteral("log.csv not moved away"));
            return true;
        });
        // The list follows the folder once its watcher has seen the change.
        schritt(QStringLiteral("gone from the list"), [&, this] {
            if (zeile(QStringLiteral("log.csv")).isValid())
                return false;
            return true;
        });
        schritt(QStringLiteral("load tapped"), [&, this] {
            // The neighbour may be chosen for a moment, until the removal is done with.
            if (annahme()->isEnabled())
                return false;
            pruefen(!offen->selectedFiles().contains(QDir(start.path()).filePath(QStringLiteral("z.csv"))),
                    QStringLiteral("the neighbour is chosen"));
            Tippen(annahme());
            return true;
        });
        schritt(QStringLiteral("refused"), [this] {
            return ablehnungPruefen(QStringLiteral("log.csv\n") + Texte("LabelLogdateiNichtLesbar"));
        });
        schritt(QStringLiteral("cancelled"), [this] {
            offen->reject();
            return true;
        });
        ablaufStarten();
        TDateidialog dialog(nullptr, QStringLiteral("Logdatei laden"), start.path(), QStringLiteral("Logs (*.csv)"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        QCOMPARE(DateidialogAusfuehren(dialog, &fenster), QString());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        QCOMPARE(erledigt.size(), 6);
    }

    // The new-folder editor takes only what the rule takes; a name refused there says why and
    // leaves no folder of Qt's name ("Neues Verzeichnis") behind.
    void neuerOrdnerAbgelehnt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("grund");
        QTest::newRow("..") << ".." << QByteArray("LabelNameNurPunkte");
        QTest::newRow("an existing name") << "Logs" << QByteArray("LabelNameVorhanden");
        QTest::newRow("300 characters") << QString(300, QLatin1Char('x')) << QByteArray("LabelNameZuLang");
        QTest::newRow("line break") << "Mess\nung" << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("line separator") << QStringLiteral("Mess\u2028ung") << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("right-to-left override") << QStringLiteral("abc\u202Efed") << QByteArray("LabelNameSteuerzeichen");
        QTest::newRow("a no-break blank") << QStringLiteral("\u00A0") << QByteArray("LabelNameNurPunkte");
        QTest::newRow("ideographic blanks") << QStringLiteral("\u3000\u3000") << QByteArray("LabelNameNurPunkte");
        for (const auto& [was, zeichen] : LeereZeichen)
            QTest::addRow("%s", was) << QString(zeichen) << QByteArray("LabelNameNurPunkte");
        QTest::newRow("fillers, a blank and a dot") << QStringLiteral("\uFFA0 .\u3164") << QByteArray("LabelNameNurPunkte");
    }

    void neuerOrdnerAbgelehnt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, grund);
        QTemporaryDir start;
        QVERIFY(start.isValid());
        QVERIFY(QDir(start.path()).mkdir(QStringLiteral("Logs")));
        QWidget fenster(nullptr, Qt::FramelessWindowHint);
        fenster.setGeometry(0, 0, 800, 480);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QPointer<QLineEdit> editor;
        schritt(QStringLiteral("new folder"), [&, this] {
            auto* knopf = offen->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
            if (!knopf || !knopf->isEnabled())
                return false;
            Tippen(knopf);
            return true;
        });
        schritt(QStringLiteral("editor"), [&, this] {
            editor = ordnerEditor();
            if (!editor)
                return false;
            pruefen(inhalt(start.path()).size() == 2, QStringLiteral("no new folder: %1").arg(inhalt(start.path()).join(", ")));
            editor->selectAll();
            perTasten(editor, name);
            pruefen(editor->text() == name, QStringLiteral("the editor holds \"%1\"").arg(editor->text()));
            QTest::keyClick(editor, Qt::Key_Return);
            return true;
        });
        schritt(QStringLiteral("refused"), [&, this] {
            if (!ablehnungPruefen(Texte(grund.constData())))
                return false;
            pruefen(inhalt(start.path()) == QStringList{QStringLiteral("Logs")},
                    QStringLiteral("left behind: %1").arg(inhalt(start.path()).join(QStringLiteral(", "))));
            return true;
        });
        schritt(QStringLiteral("cancelled"), [this] {
            offen->reject();
            return true;
        });
        ablaufStarten();
        QCOMPARE(OrdnerdialogAusfuehren(&fenster, start.path()), QString());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        QCOMPARE(erledigt.size(), 5);
        QCOMPARE(inhalt(start.path()), QStringList{QStringLiteral("Logs")});
    }
};

KTS_PANEL_TEST_MAIN(TestDateidialog)

#include "tst_dateidialog.moc"
