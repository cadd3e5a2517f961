#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/ZAVTestRegler.h"
#include "zav/monitoring/ZAV_EinstellungenMonitoring.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/pages/ZAVSeitenHilfe.h"
#include "zav/pages/ZAV_Amortisationsrechner.h"
#include "zav/pages/ZAV_EinstellungenZAV.h"
#include "zav/pages/ZAV_GasartKonfigurieren.h"
#include "zav/service/ZAVDateiformat.h"
#include "zav/service/ZAV_Kalibrierung.h"
#include "zav/service/ZAV_Update.h"

// Every file and folder dialog of the regulator's pages, real and open, while the regulator is
// lost: it falls silent on the serial line (the engine gives the link up) or closes its TCP
// connection. The link's handling frees the pages and shows its notice while the dialog's own
// event loop runs; the dialog is then cancelled or a file is chosen. Nothing may crash, and the
// notice stands: nothing the dialog was opened for goes on.
class TestZAVDialogVerbindungsverlust : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<ZAVTest::Regler> regler;
    QTemporaryDir dir;

    // The dialog's driver, run by a timer inside the dialog's event loop.
    enum class Phase { DialogAbwarten, VerlustAbwarten, Schliessen, Fertig };
    QTimer treiber;
    QElapsedTimer uhr;
    Phase phase = Phase::Fertig;
    bool dialogGesehen = false;
    bool verlustGesehen = false;
    int modus = 1;
    QString auswahl; // empty: cancel
    QStringList nochOffen; // modal windows left after the dialog was answered

    QString hinweis() const { return ZAVTest::HinweisText(form.get()); }

    bool verlustGemeldet() const
    {
        return form->ZAVVerbindungsart == 0 && ZAVTest::HinweisSichtbar(form.get())
               && hinweis().startsWith(Texte("LabelKommunikationsfehler")) && !form->SeitenwechselAnstehend();
    }

    void treiberSchritt()
    {
        QWidget* modal = QApplication::activeModalWidget();
        auto* d = qobject_cast<QFileDialog*>(modal);
        // The bound only ends a broken run (the checks after it then fail): a dialog left open
        // would hold the test function in its event loop for ever.
        const bool zuLange = uhr.elapsed() > 60000;
        switch (phase) {
        case Phase::DialogAbwarten:
            if (!d) {
                if (zuLange)
                    phase = Phase::Schliessen;
                return;
            }
            dialogGesehen = true;
            if (modus == 1) {
                // Silent from now on: the next request is resent and given up.
                regler->sim.setStumm(true);
                ZAVFirmwareLesen();
            } else {
                regler->sim.verbindungTrennen();
            }
            phase = Phase::VerlustAbwarten;
            return;
        case Phase::VerlustAbwarten:
            verlustGesehen = verlustGemeldet();
            if (!verlustGesehen && !zuLange)
                return;
            if (d) {
                if (auswahl.isEmpty()) {
                    d->reject();
                } else if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                    // As a user would: the name typed into the dialog's name box, then Enter.
                    name->setText(auswahl);
                    QTest::keyClick(name, Qt::Key_Return);
                }
            }
            phase = Phase::Schliessen;
            return;
        case Phase::Schliessen:
            // Whatever is still open now (the dialog refusing the choice, a message of its own).
            if (modal) {
                nochOffen.append(QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ')
                                 + modal->windowTitle());
                if (auto* dlg = qobject_cast<QDialog*>(modal))
                    dlg->reject();
                else
                    modal->close();
                return;
            }
            phase = Phase::Fertig;
            treiber.stop();
            return;
        case Phase::Fertig:
            return;
        }
    }

    void dialogTreiben()
    {
        dialogGesehen = false;
        verlustGesehen = false;
        nochOffen.clear();
        phase = Phase::DialogAbwarten;
        uhr.start();
        treiber.start();
    }

    void befehl(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    QString pfad(const QString& name) const { return dir.filePath(name); }

    static bool Utf16Schreiben(const QString& datei, const QString& text)
    {
        QFile d(datei);
        if (!d.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QStringEncoder enc(QStringConverter::Utf16LE);
        d.write(QByteArray("\xFF\xFE", 2) + QByteArray(enc(text)));
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        treiber.setInterval(50);
        connect(&treiber, &QTimer::timeout, this, [this] { treiberSchritt(); });
        form = ZAVTest::FormErstellen();
        QVERIFY(form);

        // What a user would choose: files the commands could act on.
        QVERIFY(QDir().mkpath(pfad(QStringLiteral("ordner"))));
        QFile bin(pfad(QStringLiteral("12754_Tuvask_Basic_A_1_9_0.bin")));
        QVERIFY(bin.open(QIODevice::WriteOnly));
        bin.write(QByteArray(1024, '\xA5'));
        bin.close();
        ZAVBackupWerte w;
        for (int i = 0; i < ZAVDateiSlots; ++i)
            w.gasarten[i] = {QStringLiteral("Datei%1").arg(i), 1000, true};
        w.canBaudrate = 2;
        w.canNodeId = 9;
        w.ip = QStringLiteral("10.1.2.3");
        w.subnetzmaske = QStringLiteral("255.255.0.0");
        w.gateway = QStringLiteral("10.1.2.1");
        w.basisfluss = 20;
        w.ausgangsstaudruck = 1.4;
        w.aktiveGasart = 5;
        w.geraetesprache = 1;
        w.geraetepasswort = 100;
        TIniDatei backup;
        ZAVBackupSchreiben(backup, w);
        QVERIFY(backup.SpeichernUnter(pfad(QStringLiteral("da.zav"))));
        TIniDatei gas;
        ZAVGasartenSchreiben(gas, w.gasarten);
        QVERIFY(gas.SpeichernUnter(pfad(QStringLiteral("da.gas"))));
        QFile log(pfad(QStringLiteral("da.csv")));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("Zeit;Fluss\r\n");
    }

    void cleanupTestCase()
    {
        form.reset();
        regler.reset();
    }

    void init()
    {
        regler = std::make_unique<ZAVTest::Regler>();
        regler->sim.setFirmware(1, 9, 0);
        form->Benutzerlevel = 2;
        ZAVTest::PollPause.freigeben();
        form->setEnabled(true);
        form->KalibrierPfad = pfad(QStringLiteral("vorher")) + QLatin1Char('/');
        form->MonitoringPfad = pfad(QStringLiteral("vorher")) + QLatin1Char('/');
        for (int i = 0; i < 10; ++i)
            form->ZAVGasname[i] = QStringLiteral("Vorher%1").arg(i);
        // Nothing left by an earlier row: no file a save would write, no update record.
        for (const char* name : {"neu.zav", "neu.gas", "roi.pdf"})
            QFile::remove(pfad(QLatin1String(name)));
        TIniDatei ini;
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        ini.EraseSection(QStringLiteral("ZAV_Update"));
        QVERIFY(ini.Speichern());
    }

    void cleanup()
    {
        treiber.stop();
        phase = Phase::Fertig;
        while (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
        regler->sim.setStumm(false);
        ZAVTest::Trennen(form.get());
        ZAVSeitenHilfe::Ruhe(form.get());
        ZAVTest::PollPause.freigeben();
        form->setEnabled(true);
        regler.reset();
    }

    void verlustImDialog_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("datei"); // chosen after the loss; empty: cancelled
        QTest::addColumn<int>("modus");     // 1 serial, falls silent; 2 TCP, closes
        const struct
        {
            const char* name;
            int seite;
            const char* datei;
        } dialoge[] = {
            {"firmware", 49, "12754_Tuvask_Basic_A_1_9_0.bin"},
            {"backup save", 50, "neu.zav"},
            {"restore", 50, "da.zav"},
            {"gas types export", 52, "neu.gas"},
            {"gas types import", 52, "da.gas"},
            {"payback PDF", 46, "roi.pdf"},
            {"Log Laden", 40, "da.csv"},
            {"calibration folder", 61, "ordner"},
            {"monitoring folder", 45, "ordner"},
            {"monitoring start folder", 34, "ordner"},
        };
        for (const auto& d : dialoge) {
            const QString n = QLatin1String(d.name);
            QTest::newRow(qPrintable(n + " cancelled, serial")) << n << d.seite << QString() << 1;
            QTest::newRow(qPrintable(n + " chosen, serial")) << n << d.seite << QString::fromLatin1(d.datei) << 1;
            QTest::newRow(qPrintable(n + " chosen, TCP")) << n << d.seite << QString::fromLatin1(d.datei) << 2;
        }
        // Its failure's notice would cover the link's.
        QTest::newRow("payback PDF unwritable, serial") << QStringLiteral("payback PDF") << 46
                                                        << QStringLiteral("fehlt/roi.pdf") << 1;
    }

    void verlustImDialog()
    {
        QFETCH(QString, dialog);
        QFETCH(int, seite);
        QFETCH(QString, datei);
        QFETCH(int, modus);
        this->modus = modus;
        auswahl = datei.isEmpty() ? QString() : pfad(datei);
        const bool vorhanden = !auswahl.isEmpty() && QFileInfo::exists(auswahl);

        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, modus));
        ZAVSeitenHilfe::SeiteBauen(form.get(), seite);
        QCOMPARE(form->AktuelleSeite, seite);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        ZAVSeitenHilfe::Ruhe(form.get());
        const int shunttyp = form->Shunttyp;

        dialogTreiben();
        if (dialog == QLatin1String("firmware")) {
            QVERIFY(FrameZAVUpdate);
            befehl(152);
            QCOMPARE(form->Hinweisfrage, 17);
            befehl(250); // the dialog opens once version, serial number and variant are in
        } else if (dialog == QLatin1String("backup save")) {
            QVERIFY(FrameZAVEinstellungenZAV);
            form->BefehlZAV(169);
        } else if (dialog == QLatin1String("restore")) {
            QVERIFY(FrameZAVEinstellungenZAV);
            form->BefehlZAV(170);
        } else if (dialog == QLatin1String("gas types export")) {
            QVERIFY(FrameZAVGasartKonfigurieren);
            form->BefehlZAV(208);
        } else if (dialog == QLatin1String("gas types import")) {
            QVERIFY(FrameZAVGasartKonfigurieren);
            form->BefehlZAV(207);
        } else if (dialog == QLatin1String("payback PDF")) {
            QVERIFY(FrameZAVAmortisationsrechner);
            FrameZAVAmortisationsrechner->RSSVGImageSpeichernMouseUp(); // the dialog opens right after
        } else if (dialog == QLatin1String("Log Laden")) {
            QVERIFY(FrameZAVMonitoring);
            form->BefehlZAV(109);
        } else if (dialog == QLatin1String("calibration folder")) {
            QVERIFY(FrameZAVKalibrierung);
            form->BefehlZAV(126);
        } else if (dialog == QLatin1String("monitoring folder")) {
            QVERIFY(FrameZAVEinstellungenMonitoring);
            form->BefehlZAV(157);
        } else if (dialog == QLatin1String("monitoring start folder")) {
            // Question 8 ("another folder?") answered OK opens the folder choice.
            form->Hinweisfrage = 8;
            befehl(252);
        } else {
            QFAIL("unknown dialog");
        }
        QTRY_VERIFY_WITH_TIMEOUT(phase == Phase::Fertig && !QApplication::activeModalWidget(), 90000);
        QVERIFY(dialogGesehen);
        QVERIFY(verlustGesehen);
        QVERIFY2(nochOffen.isEmpty(), qPrintable(nochOffen.join(QStringLiteral("; "))));
        // Whatever was queued after the dialog has run.
        QVERIFY(ZAVTest::RuhigAbwarten(form.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!form->SeitenwechselAnstehend(), 10000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();

        // The link's notice stands; the regulator's pages are gone, its home page is shown.
        QVERIFY2(verlustGemeldet(), qPrintable(hinweis()));
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QVERIFY(!FrameZAVUpdate && !FrameZAVEinstellungenZAV && !FrameZAVGasartKonfigurieren
                && !FrameZAVAmortisationsrechner && !FrameZAVMonitoring && !FrameZAVKalibrierung
                && !FrameZAVEinstellungenMonitoring);
        QVERIFY(form->isEnabled());
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
        QCOMPARE(form->Hinweisfrage, 0);

        // Nothing the dialog was opened for went on.
        QCOMPARE(form->KalibrierPfad, pfad(QStringLiteral("vorher")) + QLatin1Char('/'));
        QCOMPARE(form->MonitoringPfad, pfad(QStringLiteral("vorher")) + QLatin1Char('/'));
        QCOMPARE(form->Shunttyp, shunttyp);
        QCOMPARE(form->ZAVGasname[0], QStringLiteral("Vorher0"));
        TIniDatei ini;
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        QVERIFY(!ini.SectionExists(QStringLiteral("ZAV_Update")));
        if (dialog == QLatin1String("payback PDF")) {
            // The report was taken at the tap and needs no page: a chosen file is written where it can be.
            QCOMPARE(QFileInfo::exists(auswahl), !auswahl.isEmpty() && QFileInfo(auswahl).dir().exists());
        } else if (!auswahl.isEmpty() && !vorhanden) {
            QVERIFY2(!QFileInfo::exists(auswahl), qPrintable(auswahl));
        }
    }
};

QTEST_MAIN(TestZAVDialogVerbindungsverlust)
#include "tst_zavdialogverbindungsverlust.moc"
