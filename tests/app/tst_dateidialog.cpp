#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "PanelTestMain.h"
#include "app/Dateidialog.h"

// The folder dialog of the touch panel on its own: it lies on the window whatever the window's
// frame, and it gives the folder chosen or nothing.
class TestDateidialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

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

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Logs")));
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
};

KTS_PANEL_TEST_MAIN(TestDateidialog)

#include "tst_dateidialog.moc"
