#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <new>
#include <stdexcept>

#include "programm/Main.h"

// The program entry: a start that fails is shown and ends with a failure code, whatever it threw;
// a start that succeeds runs the event loop and returns what it returned.
class TestProgrammstart : public QObject
{
    Q_OBJECT

private:
    // Closes the failure message as soon as it shows and remembers its text.
    QString meldungSchliessen(const std::function<int()>& start, int* ergebnis)
    {
        QString text;
        QTimer suchen;
        suchen.setInterval(10);
        connect(&suchen, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                suchen.stop();
                box->reject();
            }
        });
        suchen.start();
        *ergebnis = start();
        return text;
    }

private slots:
    void startFehler_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("standard exception") << 0 << "Einstellungen nicht schreibbar";
        QTest::newRow("out of memory") << 1 << "std::bad_alloc";
        QTest::newRow("anything else") << 2 << "";
    }

    void startFehler()
    {
        QFETCH(int, art);
        int ergebnis = -1;
        const QString text = meldungSchliessen(
            [art] {
                return ProgrammAusfuehren([art]() -> QWidget* {
                    if (art == 0)
                        throw std::runtime_error("Einstellungen nicht schreibbar");
                    if (art == 1)
                        throw std::bad_alloc();
                    throw 42;
                });
            },
            &ergebnis);
        QCOMPARE(ergebnis, 1);
        QTEST(text, "meldung");
    }

    void startGelingt()
    {
        QPointer<QWidget> fenster;
        QTimer::singleShot(0, qApp, [&] {
            QVERIFY(fenster && fenster->isVisible());
            fenster->close(); // deletes it: the entry sets delete-on-close
            QApplication::exit(0);
        });
        const int ergebnis = ProgrammAusfuehren([&] {
            fenster = new QWidget;
            return fenster.data();
        });
        QCOMPARE(ergebnis, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fenster);
    }
};

QTEST_MAIN(TestProgrammstart)
#include "tst_programmstart.moc"
