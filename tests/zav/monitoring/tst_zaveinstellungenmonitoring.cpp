/*
 * Drives the settings page built as page 45 inside one real main window through QtTest, clicking
 * its tiles and reading back the form's fields and the page's widgets. The single TMainForm made
 * in initTestCase is shared by every case; init quiets it, sets relative time stamps and rebuilds
 * page 45, so each case starts from the same page. Tile taps go through the form's dispatcher,
 * whose TimerDoppelklick drops a second tap while it runs. Cases that tap twice stop that timer in
 * between. Settings are written into a temporary directory, and the folder dialog is replaced by a
 * lambda.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "programm/Main.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "zav/monitoring/ZAV_EinstellungenMonitoring.h"

#include "../pages/ZAVSeitenHilfe.h"
#include "PanelTestMain.h"

// Page 45: grid and label geometry, the time-stamp toggle (and the dispatcher's lock against a
// double tap), the folder choice, and the ways onto the page.

class TestZAVEinstellungenMonitoring : public QObject
{
    Q_OBJECT

private:
    TMainForm* form = nullptr;
    QTemporaryDir einstellungen;
    TFrameZAVEinstellungenMonitoring* seite() const { return FrameZAVEinstellungenMonitoring.data(); }

private slots:
    void initTestCase()
    {
        // The fixed geometry expectations below only hold on an 800 x 480 primary screen, so the
        // run stops here on any other size.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        // Translations come from KTS_BINARY_DIR when it is set, otherwise from the current
        // directory, e.g. an unset variable gives "<cwd>/translations".
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Pages are built only after the menu timer has stopped, so the first case does not race
        // the window's own start-up.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->resize(800, 480);
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
        // Folder paths are kept with a final separator, the form that ordner also expects for
        // MonitoringPfad.
        form->EinstellungenOrdner = einstellungen.path() + QLatin1Char('/');
    }

    void cleanupTestCase()
    {
        delete form;
        // Clears the translations folder again so nothing later in the process inherits it.
        SprachdateienOrdnerSetzen(QString());
    }

    void init()
    {
        ZAVSeitenHilfe::Ruhe(form);
        // Set before the build because the page reads the mode when it is made; zeitstempel relies
        // on starting in relative mode.
        form->MonitoringZeitstempelRelativ = true;
        ZAVSeitenHilfe::SeiteBauen(form, 45);
        QVERIFY(seite());
    }

    // The 4 x 3 grid at 800 x 400 and the label sizes of the time-stamp tile. The grid is the one
    // of every page: 6-px gaps, the spare pixels at the left edge.
    void geometrie()
    {
        seite()->resize(800, 400);
        QCoreApplication::processEvents();
        // At 800 x 400 with 6-px gaps: four columns of 195 take 780 + 18 = 798 px, the 2 spare px
        // go left, giving x = 2, 203, 404, 605; three rows of 129 take 387 + 12 = 399 px, giving y
        // = 0, 135, 270.
        const struct { const char* name; QRect r; } zellen[] = {
            {"PanelAblageordner", QRect(2, 0, 195, 129)}, {"PanelZeitstempel", QRect(203, 0, 195, 129)},
            {"Panel6", QRect(404, 0, 195, 129)},          {"Panel11", QRect(605, 0, 195, 129)},
            {"Panel16", QRect(2, 135, 195, 129)},         {"Panel31", QRect(605, 135, 195, 129)},
            {"Panel36", QRect(2, 270, 195, 129)},         {"Panel51", QRect(605, 270, 195, 129)},
        };
        for (const auto& z : zellen) {
            const QWidget* w = seite()->findChild<QWidget*>(QLatin1String(z.name));
            QVERIFY2(w, z.name);
            QCOMPARE(w->geometry(), z.r);
        }
        // Both time-stamp labels share one rectangle; only one of them is visible at a time, as
        // zeitstempel checks.
        QCOMPARE(seite()->LabelZeitstempelRelativ->geometry(), QRect(0, 9, 195, 25));
        QCOMPARE(seite()->LabelZeitstempelAbsolut->geometry(), QRect(0, 9, 195, 25));
        QCOMPARE(seite()->LabelZeitstempelBeispiel->geometry(), QRect(0, 40, 195, 21));
        // Ten fillers, two tiles that send 157 and 158.
        QCOMPARE(seite()->PanelAblageordner->Befehlscode(), 157);
        QCOMPARE(seite()->PanelZeitstempel->Befehlscode(), 158);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelEinstellungenMonitoring"));
    }

    // In the program's window the first column lines up with that of the other pages (the
    // regulator's home page, page 34), for any window width.
    void gleichesRasterWieAndereSeiten_data()
    {
        QTest::addColumn<int>("breite");
        QTest::newRow("800 x 480") << 800;
        QTest::newRow("903 x 480") << 903;
        QTest::newRow("1027 x 600") << 1027;
    }

    void gleichesRasterWieAndereSeiten()
    {
        QFETCH(int, breite);
        // The widest row also gets a taller window, 600 instead of 480.
        form->resize(breite, breite == 1027 ? 600 : 480);
        QCoreApplication::processEvents();
        // Rebuilt after the resize so the page lays itself out for the new window size.
        ZAVSeitenHilfe::SeiteBauen(form, 45);
        QVERIFY(seite());
        const int W = seite()->width();
        const TKachelRaster r = TSeitenFrame::Raster(W, seite()->height());
        // Guards the data rows: each width must leave pixels that four equal columns cannot use,
        // otherwise the alignment check proves nothing.
        QVERIFY((W - 18) % 4 != 0); // spare pixels that the first column must leave at the edge
        QList<QRect> spalteEins;
        for (const char* name : {"PanelAblageordner", "Panel16", "Panel36"})
            spalteEins.append(seite()->findChild<QWidget*>(QLatin1String(name))->geometry());
        QCOMPARE(spalteEins, (QList<QRect>{r.Zelle(0, 0), r.Zelle(0, 1), r.Zelle(0, 2)}));
        // Taken in window coordinates so it can be compared with page 34's tile, which has a
        // different parent.
        const int links45 = seite()->PanelAblageordner->mapTo(form, QPoint(0, 0)).x();
        const int luecke45 = seite()->PanelZeitstempel->x() - seite()->PanelAblageordner->geometry().right() - 1;

        ZAVSeitenHilfe::SeiteBauen(form, 34);
        const TSeitenFrame* home = qobject_cast<TSeitenFrame*>(form->PanelMain->findChildren<TSeitenFrame*>().value(0));
        QVERIFY(home);
        const TKachel* erste = nullptr;
        // Picks the visible tile furthest left, and the topmost of those on a tie, as page 34's
        // first column.
        for (TKachel* k : home->Kacheln())
            if (k->isVisible() && (!erste || k->x() < erste->x() || (k->x() == erste->x() && k->y() < erste->y())))
                erste = k;
        QVERIFY(erste);
        QCOMPARE(links45, erste->mapTo(form, QPoint(0, 0)).x());
        QCOMPARE(luecke45, 6);
        // Restores the standard window size for the cases that follow.
        form->resize(800, 480);
        QCoreApplication::processEvents();
    }

    // A tap toggles at once; a second tap within the lock is dropped; the next one toggles back.
    void zeitstempel()
    {
        QVERIFY(seite()->LabelZeitstempelRelativ->isVisibleTo(seite()));
        QVERIFY(!seite()->LabelZeitstempelAbsolut->isVisibleTo(seite()));
        QCOMPARE(seite()->LabelZeitstempelBeispiel->text(), QStringLiteral("0..30 sek."));

        // The first tap switches to absolute mode at once; the sample label then shows a clock
        // time as hh:mm:ss.zzz.
        QTest::mouseClick(seite()->PanelZeitstempel, Qt::LeftButton);
        QVERIFY(!form->MonitoringZeitstempelRelativ);
        QVERIFY(seite()->LabelZeitstempelAbsolut->isVisibleTo(seite()));
        QVERIFY(!seite()->LabelZeitstempelRelativ->isVisibleTo(seite()));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d$"))
                    .match(seite()->LabelZeitstempelBeispiel->text())
                    .hasMatch());

        // TimerDoppelklick is still running, so this tap is dropped whatever the button, and the
        // flag stays false.
        QTest::mouseClick(seite()->PanelZeitstempel, Qt::RightButton); // within the 300 ms lock
        QVERIFY(!form->MonitoringZeitstempelRelativ);
        // Stopping the timer ends the lock, so the next tap counts.
        form->TimerDoppelklick.stop();
        QTest::mouseClick(seite()->PanelZeitstempel, Qt::RightButton);
        QVERIFY(form->MonitoringZeitstempelRelativ);
        QCOMPARE(seite()->LabelZeitstempelBeispiel->text(), QStringLiteral("0..30 sek."));

        // Built in absolute mode: "Zeit" from the start.
        form->MonitoringZeitstempelRelativ = false;
        // The page is built anew with the flag false, so it starts in absolute mode.
        ZAVSeitenHilfe::SeiteBauen(form, 45);
        QVERIFY(seite()->LabelZeitstempelAbsolut->isVisibleTo(seite()));
        QCOMPARE(seite()->LabelZeitstempelAbsolut->text(), QStringLiteral("Zeit"));
    }

    // The folder: chosen folder with a separator; a cancelled dialog changes nothing.
    void ordner()
    {
        QString angeboten;
        QString antwort = QDir::tempPath();
        // Records the folder offered to the dialog and returns antwort; an empty antwort stands
        // for a cancelled dialog.
        form->OrdnerDialog = [&](const QString& start) {
            angeboten = start;
            return antwort;
        };
        form->MonitoringPfad = QStringLiteral("/srv/logs/");
        QTest::mouseClick(seite()->PanelAblageordner, Qt::LeftButton);
        QCOMPARE(angeboten, QStringLiteral("/srv/logs/"));
        QCOMPARE(form->MonitoringPfad, QDir::tempPath() + QLatin1Char('/'));

        // Emptied so the next dialog is cancelled; MonitoringPfad must keep its previous value.
        antwort.clear();
        form->TimerDoppelklick.stop();
        QTest::mouseClick(seite()->PanelAblageordner, Qt::LeftButton);
        QCOMPARE(form->MonitoringPfad, QDir::tempPath() + QLatin1Char('/'));

        // An empty folder opens the dialog somewhere that exists.
        form->MonitoringPfad.clear();
        form->TimerDoppelklick.stop();
        QTest::mouseClick(seite()->PanelAblageordner, Qt::LeftButton);
        QVERIFY(QDir(angeboten).exists());
        QVERIFY(form->MonitoringPfad.isEmpty());
        // Cleared because the lambda holds references to this function's locals, which end here.
        form->OrdnerDialog = nullptr;
    }

    // Reached from the settings menu (121) and the monitoring page (112); Back returns.
    void wege_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("code");
        QTest::newRow("settings menu") << 43 << 121;
        QTest::newRow("monitoring page") << 40 << 112;
    }

    void wege()
    {
        QFETCH(int, von);
        QFETCH(int, code);
        // Page 43 is built first, then the current page is set to von with an empty history, so
        // Navigationsverlauf[0] must record von after the command.
        ZAVSeitenHilfe::SeiteBauen(form, 43);
        form->AktuelleSeite = von;
        form->VerlaufTiefe = 0;
        form->BefehlAusfuehren(code);
        // Navigation is finished once the menu timer has stopped.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 45);
        QVERIFY(seite());
        QCOMPARE(form->Navigationsverlauf[0], von);
        QVERIFY(!form->PanelMain->isHidden());
    }

    void bild()
    {
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        const QString ordner
            = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(ordner));
        // Writes one screenshot of each time-stamp mode into <build>/screens.
        form->MonitoringZeitstempelRelativ = false;
        ZAVSeitenHilfe::SeiteBauen(form, 45);
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(ordner + QStringLiteral("/zav45-absolut.png")));
        form->MonitoringZeitstempelRelativ = true;
        ZAVSeitenHilfe::SeiteBauen(form, 45);
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(ordner + QStringLiteral("/zav45-relativ.png")));
    }
};

KTS_PANEL_TEST_MAIN(TestZAVEinstellungenMonitoring)

#include "tst_zaveinstellungenmonitoring.moc"
