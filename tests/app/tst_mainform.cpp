#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "programm/Main.h"

// Start-up choices, layout, the command lock, the page history and the keyboard route.
class TestMainForm : public QObject
{
    Q_OBJECT

private:
    TMainForm* form = nullptr;

    void leeresVerlauf()
    {
        form->VerlaufTiefe = 0;
        form->Navigationsverlauf[0] = 0;
    }

    // The program has one main form at a time: its pages and parts reach it through global
    // pointers, which the newest form takes and its end clears. A function that needs a form of
    // its own puts the suite's form away and gets a new one afterwards (ready by the next init()).
    void neueForm()
    {
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
    }

    [[nodiscard]] auto eigeneFormZeit()
    {
        delete form;
        form = nullptr;
        return qScopeGuard([this] { neueForm(); });
    }

private slots:
    void initTestCase() { neueForm(); }

    void init()
    {
        QVERIFY(form);
        QCOMPARE(MainForm, form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void cleanupTestCase()
    {
        delete form;
    }

    // The splash stays its whole time (its wait ends on this timer): a coarse timer may end it up
    // to 5 % early.
    void splashTimerGenau()
    {
        QCOMPARE(form->TimerSplash.timerType(), Qt::PreciseTimer);
        QVERIFY(form->TimerSplash.isSingleShot());
    }

    // Settings that cannot be written at close: the message comes as the notice's own window,
    // with a finger-sized OK tile, not as a desktop message box. It stands where every notice
    // stands, below the banner, also when the full-window monitoring panel was up.
    void speicherfehlerBeimSchliessen_data()
    {
        QTest::addColumn<bool>("monitoring");
        QTest::newRow("page") << false;
        QTest::newRow("monitoring panel") << true;
    }

    void speicherfehlerBeimSchliessen()
    {
        QFETCH(bool, monitoring);
        QCOMPARE(form->size(), QSize(800, 480));
        form->PanelMonitoring->setVisible(monitoring);
        QTemporaryFile datei;
        QVERIFY(datei.open());
        const QString ordner = form->EinstellungenOrdner;
        form->EinstellungenOrdner = datei.fileName() + QStringLiteral("/kein Ordner/");
        bool gesehen = false;
        QRect lage;
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            auto* rahmen = d->findChild<TFrameHinweis*>();
            QVERIFY(rahmen);
            gesehen = rahmen->PanelOK->isVisible() && rahmen->PanelOK->height() >= 80
                      && !rahmen->LabelHinweis->text().isEmpty();
            lage = QRect(form->mapFromGlobal(d->geometry().topLeft()), d->size());
            QVERIFY(form->isVisible());
            QVERIFY(form->PanelBanner->isVisible());
            QVERIFY(form->PanelMonitoring->isHidden());
            // What the user sees: the window with the notice's window over it.
            const QImage fenster = form->grab().toImage();
            QImage bild = fenster;
            {
                QPainter p(&bild);
                p.drawPixmap(lage.topLeft(), d->grab());
            }
            // The accent strip under the banner and the corner square stay in view.
            QVERIFY(fenster.pixelColor(400, 62) != QColor(Qt::black));
            for (const QPoint& punkt : {QPoint(400, 62), QPoint(797, 2), QPoint(3, 30)})
                QCOMPARE(bild.pixelColor(punkt), fenster.pixelColor(punkt));
            const QString bilder = qEnvironmentVariable("KTS_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screens");
            QDir().mkpath(bilder);
            bild.save(bilder + QStringLiteral("/schliessen_speicherfehler_") + QString::fromLatin1(QTest::currentDataTag())
                          .replace(QLatin1Char(' '), QLatin1Char('_'))
                      + QStringLiteral(".png"));
            QTest::mouseClick(rahmen->PanelOK, Qt::LeftButton, {}, QPoint(10, 10));
        });
        QTimer::singleShot(10000, this, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        form->FormClose();
        form->EinstellungenOrdner = ordner;
        QVERIFY(!form->EinstellungenFehler.isEmpty());
        QVERIFY(gesehen);
        // Below the banner's accent strip, over the rest of the window, as the notice panel.
        const int oben = form->Panel2->y() + form->Panel2->height() + 5;
        QCOMPARE(oben, 65 + 5);
        QCOMPARE(lage, QRect(0, oben, 800, 480 - oben));
        form->PanelMonitoring->hide();
    }

    void ersteSeite_data()
    {
        QTest::addColumn<bool>("sprache");
        QTest::addColumn<bool>("qyn");
        QTest::addColumn<bool>("zav");
        QTest::addColumn<bool>("dwu");
        QTest::addColumn<int>("letzte");
        QTest::addColumn<int>("seite");
        QTest::newRow("no language, one family") << false << false << true << false << 2 << 1;
        QTest::newRow("only ZAV -> model choice") << true << false << true << false << 3 << 33;
        QTest::newRow("only QYN") << true << true << false << false << 2 << 5;
        QTest::newRow("only DWU") << true << false << false << true << 0 << 62;
        QTest::newRow("two, last ZAV") << true << true << true << false << 2 << 33;
        QTest::newRow("three, last 0") << true << true << true << true << 0 << 0;
        QTest::newRow("three, last 7") << true << true << true << true << 7 << 0;
        QTest::newRow("none, last DWU") << true << false << false << false << 3 << 62;
        QTest::newRow("none, last QYN") << true << false << false << false << 1 << 5;
    }

    void ersteSeite()
    {
        QFETCH(bool, sprache);
        QFETCH(bool, qyn);
        QFETCH(bool, zav);
        QFETCH(bool, dwu);
        QFETCH(int, letzte);
        QFETCH(int, seite);
        const int anzahl = int(qyn) + int(zav) + int(dwu);
        QCOMPARE(TMainForm::ErsteSeiteWaehlen(sprache, anzahl, qyn, zav, dwu, letzte), seite);
    }

    void versionsText()
    {
        const QDateTime zeit(QDate(2023, 3, 7), QTime(23, 30), Qt::UTC);
        QCOMPARE(TMainForm::VersionsText(1, 4, 2, zeit), QStringLiteral("v1.4.2 - 7.3.2023"));
        QCOMPARE(TMainForm::VersionsText(1, 4, 2, QDateTime()), QStringLiteral("v1.4.2"));
    }

    void layout800x480()
    {
        form->resize(800, 480);
        QCOMPARE(form->PanelMain->geometry().left(), 77);
        QCOMPARE(form->PanelMain->width(), 428);
        QCOMPARE(form->PanelNavigation->geometry().left(), 511);
        QCOMPARE(form->PanelNavigation->width(), 211);
        QCOMPARE(form->PanelMain->y(), 67 + 25 + 3);
        QCOMPARE(form->PanelNavigation->height(), form->PanelMain->height());
        QCOMPARE(form->PanelHinweis->width(), 800);
        QCOMPARE(form->PanelMonitoring->geometry(), QRect(0, 0, 800, 480));
    }

    void befehlssperre()
    {
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        QCOMPARE(form->TimerDoppelklick.interval(), 300);
        form->AktivesGeraet = 0;
        form->AktuelleSeite = 2;
        leeresVerlauf();
        // A code without a case still starts the lock.
        form->BefehlAusfuehren(73);
        QVERIFY(form->TimerDoppelklick.isActive());
        form->BefehlAusfuehren(255);
        QCOMPARE(form->VerlaufTiefe, quint8(0)); // dropped
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 5000);
        form->BefehlAusfuehren(255);
        QCOMPARE(form->VerlaufTiefe, quint8(1)); // accepted once the lock ran out
        QCOMPARE(form->AktuelleSeite, 0);
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void zurueck_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<bool>("sprache");
        QTest::addColumn<int>("tiefeVorher");
        QTest::addColumn<int>("ziel");
        QTest::addColumn<int>("tiefeNachher");
        QTest::newRow("QYN home -> 0") << 5 << true << 2 << 0 << 2;
        QTest::newRow("ZAV home -> 0") << 34 << true << 2 << 0 << 2;
        QTest::newRow("DWU home -> 0") << 62 << true << 2 << 0 << 2;
        QTest::newRow("model page pops") << 33 << true << 2 << 11 << 1;
        QTest::newRow("language, none chosen -> 0") << 1 << false << 2 << 0 << 2;
        QTest::newRow("language, chosen pops") << 1 << true << 2 << 11 << 1;
        QTest::newRow("empty history -> slot 0") << 40 << true << 0 << 0 << 0;
    }

    void zurueck()
    {
        QFETCH(int, seite);
        QFETCH(bool, sprache);
        QFETCH(int, tiefeVorher);
        QFETCH(int, ziel);
        QFETCH(int, tiefeNachher);
        const bool spracheVorher = form->SpracheGewaehlt;
        form->SpracheGewaehlt = sprache;
        form->Navigationsverlauf[0] = 0;
        form->Navigationsverlauf[1] = 11;
        form->VerlaufTiefe = quint8(tiefeVorher);
        form->AktuelleSeite = seite;
        form->BefehlNavigation(254);
        QCOMPARE(form->AktuelleSeite, ziel);
        QCOMPARE(int(form->VerlaufTiefe), tiefeNachher);
        QVERIFY(form->TimerMenu.isActive());
        form->TimerMenu.stop();
        form->SpracheGewaehlt = spracheVorher;
    }

    void verlaufTiefe20()
    {
        leeresVerlauf();
        form->AktuelleSeite = 100;
        for (int i = 1; i <= 21; ++i)
            form->SeiteWechseln(100 + i);
        form->TimerMenu.stop();
        QCOMPARE(int(form->VerlaufTiefe), 20);
        QCOMPARE(form->AktuelleSeite, 121);
        form->BefehlNavigation(254);
        form->TimerMenu.stop();
        QCOMPARE(int(form->VerlaufTiefe), 19);
        // Slot 20 was overwritten by the 21st push and is never read; back returns to slot 19.
        QCOMPARE(form->AktuelleSeite, 119);
    }

    void home_data()
    {
        QTest::addColumn<int>("geraet");
        QTest::addColumn<int>("ziel");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("QYN") << 1 << 5;
        QTest::newRow("ZAV") << 2 << 34;
        QTest::newRow("DWU") << 3 << 62;
    }

    void home()
    {
        QFETCH(int, geraet);
        QFETCH(int, ziel);
        const int aktivVorher = form->AktivesGeraet;
        form->AktivesGeraet = geraet;
        form->VerlaufTiefe = 7;
        form->AktuelleSeite = 44;
        form->BefehlNavigation(255);
        form->TimerMenu.stop();
        QCOMPARE(form->AktuelleSeite, ziel);
        QCOMPARE(int(form->VerlaufTiefe), 1);
        QCOMPARE(form->Navigationsverlauf[0], 44);
        form->AktivesGeraet = aktivVorher;
    }

    void tastenOhneHinweis()
    {
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        form->PanelHinweis->hide();
        form->AktivesGeraet = 2;
        form->AktuelleSeite = 37;
        form->FormKeyPress(13); // Enter without a notice: nothing
        QCOMPARE(form->AktuelleSeite, 37);
        QVERIFY(!form->TimerDoppelklick.isActive());
        form->FormKeyPress(27); // Escape without a notice: home
        QCOMPARE(form->AktuelleSeite, 34);
        form->AktivesGeraet = 0;
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void tastenMitHinweis()
    {
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        form->Hinweisfrage = 0;
        form->HinweisAnzeigen(QStringLiteral("nur OK"), true, false, false, false);
        form->AktuelleSeite = 37;
        form->FormKeyPress(27); // no Nein, no Abbrechen: nothing, no lock
        QVERIFY(!form->TimerDoppelklick.isActive());
        QVERIFY(!form->PanelHinweis->isHidden());
        form->FormKeyPress(13); // OK closes the information
        QVERIFY(form->PanelHinweis->isHidden());

        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        form->HinweisAnzeigen(QStringLiteral("mit Abbrechen"), false, true, false, false);
        form->FormKeyPress(27);
        QVERIFY(form->PanelHinweis->isHidden());
        QCOMPARE(form->AktuelleSeite, 37);
    }

    void beendenFrage()
    {
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        form->BefehlAusfuehren(257);
        QCOMPARE(form->Hinweisfrage, 1);
        QVERIFY(!form->PanelHinweis->isHidden());
        QVERIFY(form->FrameHinweis->JaSichtbar());
        QVERIFY(form->FrameHinweis->NeinSichtbar());
        QVERIFY(!form->FrameHinweis->OKSichtbar());
        QVERIFY(!form->FrameHinweis->AbbrechenSichtbar());
        // Nein closes the question and keeps the program running.
        QTRY_VERIFY(!form->TimerDoppelklick.isActive());
        form->FormKeyPress(27);
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(form->isVisible());
    }

    // A settings file with a window far larger than any screen and far outside it: the window
    // starts fitted to the screen's available area (it used to spin, growing towards 4 GB).
    void riesigesFensterAusDatei()
    {
        const auto danach = eigeneFormZeit();
        const QString pfad = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             + QStringLiteral("/Kelmor Tuvask Service Software/Einstellungen.ini");
        QVERIFY(QDir().mkpath(QFileInfo(pfad).path()));
        TIniDatei ini;
        QVERIFY(ini.Laden(pfad));
        ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Windowstate"), 0);
        ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Top"), -2147483647);
        ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Left"), 2147483647);
        ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Width"), 100000);
        ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Height"), 2147483647);
        QVERIFY(ini.Speichern());

        auto zweite = std::make_unique<TMainForm>();
        const QRect verfuegbar = QGuiApplication::primaryScreen()->availableGeometry();
        // pos() is the frame's place: the window border adds its margins inside the area.
        QCOMPARE(zweite->pos(), verfuegbar.topLeft());
        QCOMPARE(zweite->size(), verfuegbar.size());
        zweite.reset();
        QVERIFY(QFile::remove(pfad));
    }

    // Beenden, Ja (the Return key) with settings that cannot be written: the window takes no
    // more input, but the message of the failed write, a window of its own, takes its OK tap.
    // A main form of its own: the suite's form is put away meanwhile.
    void beendenMitSpeicherfehler()
    {
        const auto danach = eigeneFormZeit();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        auto eigene = std::make_unique<TMainForm>();
        eigene->resize(800, 480);
        eigene->show();
        QVERIFY(QTest::qWaitForWindowExposed(eigene.get()));
        QTRY_VERIFY(!eigene->TimerMenu.isActive());
        QTemporaryFile datei;
        QVERIFY(datei.open());
        eigene->EinstellungenOrdner = datei.fileName() + QStringLiteral("/kein Ordner/");
        eigene->TimerDoppelklick.stop();
        eigene->BefehlAusfuehren(257);
        QCOMPARE(eigene->Hinweisfrage, 1);
        QTRY_VERIFY(!eigene->TimerDoppelklick.isActive());

        bool meldung = false;
        bool okGewirkt = false;
        // Runs inside the message's own loop.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            auto* rahmen = d->findChild<TFrameHinweis*>();
            QVERIFY(rahmen);
            meldung = rahmen->PanelOK->isVisible();
            QTest::mouseClick(rahmen->PanelOK, Qt::LeftButton, {}, QPoint(10, 10));
            okGewirkt = !d->isVisible();
        });
        QTimer::singleShot(10000, this, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        QTest::keyClick(eigene.get(), Qt::Key_Return);
        QVERIFY(meldung);
        QVERIFY(okGewirkt);
        QVERIFY(!eigene->isVisible());
        QVERIFY(eigene->EingabenGesperrt());
        QVERIFY(!eigene->EinstellungenFehler.isEmpty());
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
