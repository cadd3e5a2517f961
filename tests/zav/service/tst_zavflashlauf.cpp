#include <csignal>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "FlashStandin.h"
#include "zav/ZavSimulator.h"
#include "zav/service/ZAVFlashlauf.h"
#include "zav/service/ZAVUpdateRegeln.h"

// The runner of the external flash tool against the stand-in tool: the argument list reaches the
// tool unchanged, both output channels arrive line by line, and every run ends exactly once, also
// when the tool cannot be started or has to be killed.
class TestZAVFlashlauf : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString argvDatei;

    // Waits for the end of the run; the bound is generous, the run ends long before.
    static bool Ende(QSignalSpy& spy) { return spy.count() > 0 || spy.wait(30000); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(QFileInfo(FlashStandin::Pfad()).isExecutable(), qPrintable(FlashStandin::Pfad()));
        argvDatei = dir.filePath(QStringLiteral("argv.jsonl"));
    }

    void init()
    {
        TZAVFlashlauf::SekundeMs = 1000;
        FlashStandin::ProtokollSetzen(argvDatei);
        FlashStandin::Modi(QStringLiteral("ok"), QStringLiteral("ok"));
    }

    void porttestAufDemPty()
    {
        ZavSimulator sim;
        QString pty;
        QVERIFY(sim.startePty(&pty));
        TZAVFlashlauf lauf;
        QSignalSpy ende(&lauf, &TZAVFlashlauf::Beendet);
        QSignalSpy zeilen(&lauf, &TZAVFlashlauf::ZeileErhalten);
        const QStringList argumente = ZAVUpdateRegeln::PorttestArgumente(pty);
        QVERIFY(lauf.Starten(FlashStandin::Pfad(), argumente, 30));
        QVERIFY(lauf.Laeuft());
        QVERIFY(!lauf.Starten(FlashStandin::Pfad(), argumente, 30)); // one run at a time
        QVERIFY(Ende(ende));
        QCOMPARE(ende.count(), 1);
        QVERIFY(!lauf.Laeuft());
        QCOMPARE(lauf.LetztesEnde(), TZAVFlashlauf::Ende::Beendet);
        // The marker line comes on stderr: it counts only because the channels are merged.
        QVERIFY(ZAVUpdateRegeln::PorttestBestanden(lauf.Ausgabe()));
        QCOMPARE(zeilen.count(), lauf.Ausgabe().size());
        QCOMPARE(lauf.Protokoll().first(), ZAVUpdateRegeln::Befehlszeile(FlashStandin::Pfad(), argumente));
        QCOMPARE(lauf.Protokoll().mid(1), lauf.Ausgabe());
        for (const QString& z : lauf.Ausgabe())
            QVERIFY2(!z.endsWith(QLatin1Char('\r')) && !z.contains(QLatin1Char('\n')), qPrintable(z));
        QCOMPARE(FlashStandin::Aufrufe(argvDatei), QList<QStringList>{argumente});
    }

    void dateipfadMitShellzeichen_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::newRow("blanks") << "Firmware neu/12754_Tuvask_Net_A v2";
        QTest::newRow("quotes") << "it's \"neu\"";
        QTest::newRow("shell characters") << "$(touch pwned); `id` | & > x * ? [a] ~ #";
        QTest::newRow("newline and tab") << "a\nb\tc";
        QTest::newRow("leading dash") << "-r --a 0";
    }

    void dateipfadMitShellzeichen()
    {
        QFETCH(QString, ordner);
        QVERIFY(QDir(dir.path()).mkpath(ordner));
        const QString datei = dir.path() + QLatin1Char('/') + ordner + QStringLiteral("/12754_Tuvask_Net_A.bin");
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("firmware");
        f.close();

        TZAVFlashlauf lauf;
        QSignalSpy ende(&lauf, &TZAVFlashlauf::Beendet);
        const QStringList argumente = ZAVUpdateRegeln::FlashArgumente(QStringLiteral("/dev/null"), true, datei);
        QVERIFY(lauf.Starten(FlashStandin::Pfad(), argumente, 30));
        QVERIFY(Ende(ende));
        // The tool read the file by the path it got: one argument, unchanged.
        QVERIFY2(ZAVUpdateRegeln::FlashErfolgreich(lauf.Ausgabe()), qPrintable(lauf.Protokoll().join('\n')));
        const QList<QStringList> aufrufe = FlashStandin::Aufrufe(argvDatei);
        QCOMPARE(aufrufe.size(), 1);
        QCOMPARE(aufrufe.first(), argumente);
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
    }

    void werkzeugFehlt_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("missing") << false;
        QTest::newRow("not executable") << true;
    }

    void werkzeugFehlt()
    {
        QFETCH(bool, vorhanden);
        const QString pfad = dir.filePath(QStringLiteral("STMFlashLoader/STMFlashLoader"));
        QDir(dir.path()).mkpath(QStringLiteral("STMFlashLoader"));
        QFile::remove(pfad);
        if (vorhanden) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\necho 'Opening Port [OK]'\n");
            f.close();
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        }
        TZAVFlashlauf lauf;
        QSignalSpy ende(&lauf, &TZAVFlashlauf::Beendet);
        QVERIFY(lauf.Starten(pfad, ZAVUpdateRegeln::PorttestArgumente(QStringLiteral("/dev/null")), 30));
        QVERIFY(Ende(ende));
        QTest::qWait(50); // no second end follows
        QCOMPARE(ende.count(), 1);
        QCOMPARE(lauf.LetztesEnde(), TZAVFlashlauf::Ende::NichtGestartet);
        QVERIFY(lauf.Ausgabe().isEmpty());
        QVERIFY(!lauf.Laeuft());
        // The runner can be used again.
        QVERIFY(lauf.Starten(FlashStandin::Pfad(), ZAVUpdateRegeln::PorttestArgumente(QStringLiteral("/dev/null")), 30));
        QVERIFY(ende.wait(30000));
        QCOMPARE(lauf.LetztesEnde(), TZAVFlashlauf::Ende::Beendet);
    }

    void ueberlaufWirdBeendet()
    {
        // Shortened seconds: limit 3 "s", then terminate (ignored by the stand-in), then kill. A "second" of
        // 400 ms leaves a slow start of the stand-in on a loaded machine time to print before the limit.
        TZAVFlashlauf::SekundeMs = 400;
        FlashStandin::Modi(QStringLiteral("ok"), QStringLiteral("haengt"));
        // The stand-in ignores SIGTERM only once it runs; on a loaded machine its start can take longer than
        // the shortened limit, so the child inherits the ignored signal from the start.
        const auto vorher = std::signal(SIGTERM, SIG_IGN);
        const auto zurueck = qScopeGuard([vorher] { std::signal(SIGTERM, vorher); });
        TZAVFlashlauf lauf;
        QSignalSpy ende(&lauf, &TZAVFlashlauf::Beendet);
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(lauf.Starten(FlashStandin::Pfad(), ZAVUpdateRegeln::FlashArgumente(QStringLiteral("/dev/null"), false,
                                                                                    QStringLiteral("/x.bin")),
                             3));
        QVERIFY(Ende(ende));
        QCOMPARE(ende.count(), 1);
        QCOMPARE(lauf.LetztesEnde(), TZAVFlashlauf::Ende::Zeitueberschreitung);
        // It ran at least its limit and the grace, and the success line it printed is in the log.
        QVERIFY(uhr.elapsed() >= (3 + TZAVFlashlauf::GnadenfristSekunden) * TZAVFlashlauf::SekundeMs - 20);
        QVERIFY(lauf.Ausgabe().contains(QStringLiteral("Your code is running!")));
        QVERIFY(lauf.Protokoll().last().contains(QLatin1String("killed")));
    }

    void ohneWerkzeug()
    {
        TZAVFlashlauf lauf;
        QSignalSpy ende(&lauf, &TZAVFlashlauf::Beendet);
        lauf.OhneToolBeenden(QStringLiteral("no device"));
        QVERIFY(Ende(ende));
        QCOMPARE(lauf.LetztesEnde(), TZAVFlashlauf::Ende::NichtGestartet);
        QVERIFY(FlashStandin::Aufrufe(argvDatei).isEmpty());
    }

    void freigebenBeendetDasWerkzeug()
    {
        FlashStandin::Modi(QStringLiteral("haengt"), QStringLiteral("ok"));
        qint64 pid = 0;
        {
            TZAVFlashlauf lauf;
            QSignalSpy zeilen(&lauf, &TZAVFlashlauf::ZeileErhalten);
            QVERIFY(lauf.Starten(FlashStandin::Pfad(), ZAVUpdateRegeln::PorttestArgumente(QStringLiteral("/dev/null")), 30));
            QTRY_VERIFY_WITH_TIMEOUT(zeilen.count() >= 2, 30000);
            pid = lauf.findChild<QProcess*>()->processId();
            QVERIFY(pid > 0);
        }
        // Gone (or a zombie reaped by nobody else): no live process of that id keeps the port.
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (status.open(QIODevice::ReadOnly))
            QVERIFY(!status.readAll().contains("State:\tS"));
    }
};

QTEST_GUILESS_MAIN(TestZAVFlashlauf)
#include "tst_zavflashlauf.moc"
