#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "FlashStandin.h"
#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "link/Anfragesteuerung.h"
#include "link/GemeinsamerPort.h"
#include "app/Kachel.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "zav/ZAVTestRegler.h"
#include "zav/pages/ZAVSeitenHilfe.h"
#include "zav/pages/ZAV_Verbindung.h"
#include "zav/service/ZAV_Update.h"
#include "zav/service/ZAVUpdateRegeln.h"

// The firmware update end to end: the main form linked to the regulator simulator on a
// pseudo-terminal, page 49, the questions 17 to 20 through the dispatcher, and the stand-in flash
// tool in each of its modes in place of the real one.
class TestZAVUpdate : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<ZAVTest::Regler> regler;
    QTemporaryDir dir;
    QString argvDatei;
    QString datei;      // the firmware file the dialog returns
    QString dialogWahl; // what the dialog returns this time
    int dialogAufrufe = 0;

    void befehl(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
    }

    QString hinweis() const { return ZAVTest::HinweisText(form.get()); }
    QString zeilen(std::initializer_list<const char*> labels) const
    {
        QStringList t;
        for (const char* l : labels)
            t.append(Texte(l));
        return t.join(QLatin1Char('\n'));
    }

    QString eintrag() const
    {
        TIniDatei ini;
        ini.Laden(form->EinstellungenPfad());
        const QString schluessel = (regler->sim.zustand().netVariante ? QStringLiteral("ZAV2Net_") : QStringLiteral("ZAV2_"))
                                   + QString::number(regler->sim.zustand().seriennummer);
        return ini.ValueExists(QStringLiteral("ZAV_Update"), schluessel)
                   ? ini.ReadString(QStringLiteral("ZAV_Update"), schluessel, QString())
                   : QString();
    }

    bool startFrei() const { return FrameZAVUpdate && FrameZAVUpdate->PanelStart->Freigegeben(); }
    bool navigationFrei() const
    {
        const TFrameNavigation* n = form->FrameNavigation;
        return n->PanelHome->Freigegeben() && n->PanelZurueck->Freigegeben() && n->BeendenFreigegeben();
    }

    // Ja on question 17: the regulator is asked for its version, serial number and variant under
    // the wait banner; the file choice and what follows come once the replies are in.
    void jaAufFrage17()
    {
        befehl(250);
        QTRY_VERIFY_WITH_TIMEOUT(!ZAVTest::HinweisSichtbar(form.get()) || hinweis() != BitteWartenText(), 10000);
    }

    // Start, Ja on 17 (file chosen), OK on 18: the port test is running or already done.
    void bisZumPorttest()
    {
        befehl(152);
        QCOMPARE(form->Hinweisfrage, 17);
        QCOMPARE(hinweis(), zeilen({"LabelUpdateWirdGestartet", "LabelFortfahren"}));
        jaAufFrage17();
        QCOMPARE(form->Hinweisfrage, 18);
        QCOMPARE(hinweis(), zeilen({"LabelZAVBootloaderforbereitung", "LabelDanachOK"}));
        QVERIFY(form->FrameHinweis->OKSichtbar() && form->FrameHinweis->AbbrechenSichtbar());
        QVERIFY(!startFrei());
        QCOMPARE(form->ZAVVerbindungsart, 0);
        befehl(252);
    }

    // The flash run's limits pass at ms a "second"; the port test before it keeps real seconds
    // (30 s) until it has printed, since a child process on a loaded machine may take longer
    // than a shortened limit just to start.
    QMetaObject::Connection flashlaufKuerzen(int ms)
    {
        return QObject::connect(&FrameZAVUpdate->DosCommandPorttest, &TZAVFlashlauf::ZeileErhalten, FrameZAVUpdate,
                         [ms] { TZAVFlashlauf::SekundeMs = ms; });
    }

    // Waits for question 19 or 20; the stand-in ends quickly, the bound only stops a broken run.
    bool frageAbwarten()
    {
        return QTest::qWaitFor([&] { return form->Hinweisfrage == 19 || form->Hinweisfrage == 20; }, 60000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(QFileInfo(FlashStandin::Pfad()).isExecutable());
        argvDatei = dir.filePath(QStringLiteral("argv.jsonl"));
        TFrameZAVUpdate::DateiDialog = [this] {
            ++dialogAufrufe;
            return dialogWahl;
        };
        regler = std::make_unique<ZAVTest::Regler>();
        form = ZAVTest::FormErstellen();
        QVERIFY(form);
        // A folder with blanks and shell characters: the path reaches the tool as one argument.
        const QString ordner = dir.filePath(QStringLiteral("USB Stick/it's $(id) \"neu\"; rm -rf x"));
        QVERIFY(QDir().mkpath(ordner));
        datei = ordner + QStringLiteral("/12754_Tuvask_Basic_A_1_9_0.bin");
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1024, '\xA5'));
    }

    void cleanupTestCase()
    {
        TFrameZAVUpdate::DateiDialog = nullptr;
        form.reset();
        regler.reset();
    }

    void init()
    {
        TZAVFlashlauf::SekundeMs = 1000;
        FlashStandin::ProtokollSetzen(argvDatei);
        FlashStandin::Modi(QStringLiteral("ok"), QStringLiteral("ok"));
        regler->sim.zustand().netVariante = false;
        regler->sim.setFirmware(1, 2, 0);
        dialogWahl = datei;
        dialogAufrufe = 0;
        form->ZAVFlashtool = FlashStandin::Pfad();
        form->Benutzerlevel = 2;
        // No record from an earlier case.
        TIniDatei ini;
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        ini.EraseSection(QStringLiteral("ZAV_Update"));
        QVERIFY(ini.Speichern());
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        // The connect's own follow-up (version, serial number, variant; no record) is over.
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVAnfragen->ruhig(), 10000);
        regler->leeren();
        ZAVSeitenHilfe::SeiteBauen(form.get(), 49);
        QVERIFY(FrameZAVUpdate);
        QVERIFY(startFrei());
        ZAVSeitenHilfe::Ruhe(form.get());
    }

    void cleanup()
    {
        ZAVTest::Trennen(form.get());
        QVERIFY(!form->ComPortBeimFlashtool);
    }

    void ablauf_data()
    {
        QTest::addColumn<QString>("porttest");
        QTest::addColumn<QString>("flash");
        QTest::addColumn<bool>("werkzeugDa");
        QTest::addColumn<int>("laeufe");  // runs of the tool
        QTest::addColumn<int>("frage");   // 19 or 20
        QTest::addColumn<bool>("startFreiDanach");
        QTest::newRow("success") << "ok" << "ok" << true << 2 << 20 << true;
        QTest::newRow("port refused") << "ko" << "ok" << true << 1 << 19 << false;
        QTest::newRow("port markers on separate lines") << "getrennt" << "ok" << true << 1 << 19 << false;
        QTest::newRow("port test silent") << "stumm" << "ok" << true << 1 << 19 << false;
        QTest::newRow("port test overruns") << "haengt" << "ok" << true << 1 << 19 << false;
        QTest::newRow("flash [KO] with success line") << "ok" << "ko" << true << 2 << 19 << true;
        QTest::newRow("flash silent") << "ok" << "stumm" << true << 2 << 19 << true;
        QTest::newRow("flash overruns") << "ok" << "haengt" << true << 2 << 19 << true;
        QTest::newRow("tool missing") << "ok" << "ok" << false << 0 << 19 << false;
    }

    void ablauf()
    {
        QFETCH(QString, porttest);
        QFETCH(QString, flash);
        QFETCH(bool, werkzeugDa);
        QFETCH(int, laeufe);
        QFETCH(int, frage);
        QFETCH(bool, startFreiDanach);
        FlashStandin::Modi(porttest, flash);
        if (porttest == QLatin1String("haengt"))
            // The port test's 30 "seconds" pass in 6 s: its limit runs from the start, and the tool
            // has to start, record its call and print its markers within it also on a loaded machine.
            TZAVFlashlauf::SekundeMs = 200;
        else if (flash == QLatin1String("haengt"))
            flashlaufKuerzen(20); // the flash run's 150 "seconds" pass in 3 s
        if (!werkzeugDa)
            form->ZAVFlashtool = dir.filePath(QStringLiteral("fehlt/STMFlashLoader"));

        bisZumPorttest();
        QCOMPARE(eintrag(), QStringLiteral("A.1.2.0")); // written before the disconnect
        QVERIFY(frageAbwarten());
        QCOMPARE(form->Hinweisfrage, frage);
        QCOMPARE(startFrei(), startFreiDanach);
        QVERIFY(navigationFrei());
        QVERIFY(!form->ComPortBeimFlashtool);

        const QList<QStringList> aufrufe = FlashStandin::Aufrufe(argvDatei);
        QCOMPARE(aufrufe.size(), laeufe);
        const QString pty = regler->ptyPfad;
        if (laeufe >= 1)
            QCOMPARE(aufrufe.at(0).join(QLatin1Char(' ')),
                     QStringLiteral("-c --pn ") + pty
                         + QStringLiteral(" --br 115200 --db 8 --pr EVEN --sb 1 --ec OFF --co OFF --to 10000"));
        if (laeufe >= 2) {
            const QStringList& a = aufrufe.at(1);
            QCOMPARE(a.mid(0, 17), aufrufe.at(0));
            const int sec = a.indexOf(QStringLiteral("--sec"));
            QCOMPARE(a.mid(17, 3), (QStringList{"-i", "STM32F0_9x_256K", "-e"}));
            QCOMPARE(a.at(sec + 1), QStringLiteral("124"));
            for (int s = 0; s < 124; ++s)
                QCOMPARE(a.at(sec + 2 + s), QString::number(s));
            QCOMPARE(a.mid(sec + 126), (QStringList{"-d", "--a", "0x08000000", "--v", "--fn", datei, "-r", "--a",
                                                     "0x08000000"}));
            QCOMPARE(FrameZAVUpdate->Protokoll().first(), ZAVUpdateRegeln::Befehlszeile(FlashStandin::Pfad(), a));
            QCOMPARE(FrameZAVUpdate->GaugeUpdate->Maximum(), 150);
            QVERIFY(FrameZAVUpdate->GaugeUpdate->Progress() <= 150);
            // A run held up to its limit has moved the gauge (one step per "second" of it).
            if (flash == QLatin1String("haengt"))
                QVERIFY(FrameZAVUpdate->GaugeUpdate->Progress() > 0);
        }

        if (frage == 19) {
            if (werkzeugDa) {
                QCOMPARE(hinweis(), zeilen({"LabelFirmwareupdateFehlerhaft", "LabelErneutesUpdateFrage"}));
            } else {
                QCOMPARE(hinweis(), Texte("LabelFlashtoolNichtGestartet") + QLatin1Char(' ') + form->ZAVFlashtool
                                        + QLatin1Char('\n') + Texte("LabelErneutesUpdateFrage"));
                QCoreApplication::processEvents();
                form->grab().save(qEnvironmentVariable("KTS_BINARY_DIR") + QStringLiteral("/screens/zavupdate_werkzeug_fehlt.png"));
            }
            QVERIFY(form->FrameHinweis->JaSichtbar() && form->FrameHinweis->NeinSichtbar());
            // Nein: the regulator's home page, still disconnected, the record kept.
            befehl(251);
            QTRY_COMPARE(form->AktuelleSeite, 34);
            QCOMPARE(form->ZAVVerbindungsart, 0);
            QCOMPARE(eintrag(), QStringLiteral("A.1.2.0"));
            return;
        }

        QCOMPARE(hinweis(), zeilen({"LabelFirmwareupdateErfolgreich", "LabelWiederverbindenNachUpdate", "LabelDanachOK"}));
        QVERIFY(form->FrameHinweis->OKSichtbar() && !form->FrameHinweis->AbbrechenSichtbar());
        // The new firmware: OK reconnects after 4 s and the follow-up consumes the record. The
        // window goes on meanwhile: the home page with the notice is there at once.
        regler->sim.setFirmware(1, 9, 0);
        regler->leeren();
        befehl(252);
        QCOMPARE(form->AktuelleSeite, 34);
        QVERIFY(ZAVTest::HinweisSichtbar(form.get()));
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVVerbindungsart, 1, 20000);
        QVERIFY(form->ComPort->port()->isOpen());
        // The follow-up is a queued sequence; it is over once the record is gone.
        QTRY_VERIFY_WITH_TIMEOUT(eintrag().isEmpty(), 30000);
        QVERIFY2(!ZAVTest::HinweisSichtbar(form.get()), qPrintable(hinweis()));
        const QList<qint64> zeiten = regler->zeiten;
        const QStringList anfragen = regler->nehmen();
        const QString gehoert = anfragen.join(QLatin1String(" | "));
        for (const char* erwartet : {"bl 0", "rmerr 6207", "fpr 0", "nrly 0", "kx", "ky"})
            QVERIFY2(anfragen.contains(QLatin1String(erwartet)), qPrintable(gehoert));
        // The settings new to the firmware, then "kx", the regulator's 2 s to store, then "ky".
        const int kx = int(anfragen.indexOf(QStringLiteral("kx")));
        const int ky = int(anfragen.indexOf(QStringLiteral("ky")));
        for (const char* vorher : {"bl 0", "rmerr 6207", "fpr 0", "nrly 0"})
            QVERIFY2(anfragen.indexOf(QLatin1String(vorher)) < kx, qPrintable(gehoert));
        QVERIFY2(kx < ky, qPrintable(gehoert));
        QVERIFY2(zeiten.at(ky) - zeiten.at(kx) >= 1950, qPrintable(QString::number(zeiten.at(ky) - zeiten.at(kx))));
    }

    void falscheDatei_data()
    {
        QTest::addColumn<QString>("wahl");
        QTest::newRow("other variant's mark") << dir.filePath(QStringLiteral("12754_Tuvask_Net_A.bin"));
        QTest::newRow("other letter case") << dir.filePath(QStringLiteral("12754_tuvask_basic_a.bin"));
        // The right mark, but no regular file: the flash tool would wait on a FIFO for ever.
        const QString fifo = dir.filePath(QStringLiteral("12754_Tuvask_Basic_A_fifo.bin"));
        QVERIFY(QFileInfo::exists(fifo) || ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QTest::newRow("FIFO with the mark") << fifo;
        const QString ordner = dir.filePath(QStringLiteral("12754_Tuvask_Basic_A.bin"));
        QVERIFY(QDir().mkpath(ordner));
        QTest::newRow("folder with the mark") << ordner;
        QTest::newRow("missing file with the mark") << dir.filePath(QStringLiteral("12754_Tuvask_Basic_A_fehlt.bin"));
    }

    void falscheDatei()
    {
        QFETCH(QString, wahl);
        dialogWahl = wahl;
        befehl(152);
        jaAufFrage17();
        QCOMPARE(dialogAufrufe, 1);
        QCOMPARE(form->Hinweisfrage, 0);
        QCOMPARE(hinweis(), Texte("LabelFalscheDatei"));
        QVERIFY(form->FrameHinweis->AbbrechenSichtbar() && !form->FrameHinweis->OKSichtbar()
                && !form->FrameHinweis->JaSichtbar());
        QCOMPARE(form->ZAVVerbindungsart, 1);
        QCOMPARE(eintrag(), QString());
        QVERIFY(startFrei());
        QVERIFY(FlashStandin::Aufrufe(argvDatei).isEmpty());
    }

    // Cancelling the file choice ends the update quietly: no notice, the regulator stays linked,
    // no record, the Start tile stays usable.
    void dateiwahlAbgebrochen()
    {
        dialogWahl = QString();
        befehl(152);
        jaAufFrage17();
        QTRY_COMPARE(dialogAufrufe, 1);
        QCOMPARE(form->Hinweisfrage, 0);
        QVERIFY2(form->PanelHinweis->isHidden(), qPrintable(hinweis()));
        QCOMPARE(form->ZAVVerbindungsart, 1);
        QCOMPARE(eintrag(), QString());
        QVERIFY(startFrei());
        QVERIFY(FlashStandin::Aufrufe(argvDatei).isEmpty());
    }

    void netVarianteMitOrdnerkennung()
    {
        regler->sim.zustand().netVariante = true;
        const QString ordner = dir.filePath(QStringLiteral("12754_Tuvask_Net_A"));
        QVERIFY(QDir().mkpath(ordner));
        dialogWahl = ordner + QStringLiteral("/firmware.bin");
        QFile f(dialogWahl);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        bisZumPorttest();
        QVERIFY(frageAbwarten());
        QCOMPARE(form->Hinweisfrage, 20);
        const QStringList a = FlashStandin::Aufrufe(argvDatei).value(1);
        QCOMPARE(a.mid(17).join(QLatin1Char(' ')),
                 QStringLiteral("-i STM32F4_05_07_15_17_1024K -e --sec 8 0 1 2 3 4 5 6 7 -d --a 0x08000000 --v --fn ")
                     + dialogWahl + QStringLiteral(" -r --a 0x08000000"));
        QCOMPARE(FrameZAVUpdate->GaugeUpdate->Maximum(), 270);
        TIniDatei ini;
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        QCOMPARE(ini.ReadString(QStringLiteral("ZAV_Update"),
                                QStringLiteral("ZAV2Net_%1").arg(regler->sim.zustand().seriennummer), QString()),
                 QStringLiteral("A.1.2.0"));
    }

    void abbrechenBeiFrage18()
    {
        befehl(152);
        jaAufFrage17();
        QCOMPARE(form->Hinweisfrage, 18);
        befehl(253);
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
        QVERIFY(startFrei());
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QCOMPARE(eintrag(), QStringLiteral("A.1.2.0"));
        QVERIFY(FlashStandin::Aufrufe(argvDatei).isEmpty());

        // Start again while disconnected: nothing is asked, the remembered values decide. The
        // disconnect's log-out is out first.
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVAnfragen->ruhig(), 10000);
        regler->leeren();
        regler->sim.setFirmware(1, 5, 0);
        befehl(152);
        jaAufFrage17();
        QCOMPARE(form->Hinweisfrage, 18);
        const QStringList gefragt = regler->nehmen();
        QVERIFY2(gefragt.isEmpty(), qPrintable(gefragt.join(QLatin1String(" | "))));
        QCOMPARE(eintrag(), QStringLiteral("A.1.2.0"));
    }

    void wiederholungAbFrage19()
    {
        FlashStandin::Modi(QStringLiteral("ko"), QStringLiteral("ok"));
        bisZumPorttest();
        QVERIFY(frageAbwarten());
        QCOMPARE(form->Hinweisfrage, 19);
        regler->sim.setFirmware(1, 9, 0);
        FlashStandin::Modi(QStringLiteral("ok"), QStringLiteral("ok"));
        befehl(250); // Ja: empty notice, 250 ms, then question 18 again
        QCOMPARE(form->Hinweisfrage, 0);
        QTRY_COMPARE_WITH_TIMEOUT(form->Hinweisfrage, 18, 30000);
        QCOMPARE(hinweis(), zeilen({"LabelZAVBootloaderforbereitung", "LabelDanachOK"}));
        befehl(252);
        QVERIFY(frageAbwarten());
        QCOMPARE(form->Hinweisfrage, 20);
        QCOMPARE(dialogAufrufe, 1); // the file is not chosen again
        const QList<QStringList> aufrufe = FlashStandin::Aufrufe(argvDatei);
        QCOMPARE(aufrufe.size(), 3);
        QCOMPARE(aufrufe.at(0), aufrufe.at(1));
        QVERIFY(aufrufe.at(2).contains(datei));
        QCOMPARE(eintrag(), QStringLiteral("A.1.2.0")); // not written again
    }

    void waehrendDesLaufsGesperrt()
    {
        // The tool hangs in the port test; meanwhile nothing else may take the port or the page.
        FlashStandin::Modi(QStringLiteral("haengt"), QStringLiteral("ok"));
        TZAVFlashlauf::SekundeMs = 300; // 9 s of port test for checks that take milliseconds
        int scans = 0;
        const auto scanVorher = TFrameZAVVerbindung::PortsSuchen;
        TFrameZAVVerbindung::PortsSuchen = [&scans] {
            ++scans;
            return QList<int>{1};
        };
        bisZumPorttest();
        QVERIFY(FrameZAVUpdate->Laeuft());
        QVERIFY(form->ComPortBeimFlashtool);
        QVERIFY(!navigationFrei());
        QVERIFY(!form->ComPort->port()->isOpen());

        befehl(255);
        befehl(254);
        QVERIFY(!form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 49);
        QVERIFY(!form->close()); // quit refused while the tool runs
        ZAVSeitenHilfe::Ruhe(form.get());

        form->ZAVVerbinden(1);
        QCOMPARE(form->ZAVVerbindungsart, 0);
        QVERIFY(hinweis().contains(Texte("LabelPortBeimFlashtool")));
        form->DWUComPort = ZAVTest::PortNummer;
        form->DWUVerbinden(1);
        QCOMPARE(form->DWUVerbindung, 0);
        QVERIFY(!form->ComPort->port()->isOpen());
        ZAVSeitenHilfe::Ruhe(form.get());
        TPortliste liste(nullptr);
        QLabel scanLabel;
        PortlisteScannen(&liste, &scanLabel, TFrameZAVVerbindung::PortsSuchen);
        QCOMPARE(scans, 0);
        // A poll tick sends nothing and opens nothing.
        regler->leeren();
        ZAVTest::Durchgang(form);
        // Nothing queued, nothing received. (The flash tool is talking on the simulator's line,
        // so waiting for the simulator to have read everything would wait for the tool.)
        QVERIFY(form->ZAVAnfragen->ruhig());
        QVERIFY(regler->anfragen.isEmpty());
        QVERIFY(!form->ComPort->port()->isOpen());

        QVERIFY(frageAbwarten());
        QCOMPARE(form->Hinweisfrage, 19);
        QVERIFY(navigationFrei());
        PortlisteScannen(&liste, &scanLabel, TFrameZAVVerbindung::PortsSuchen);
        QCOMPARE(scans, 1);
        TFrameZAVVerbindung::PortsSuchen = scanVorher;
    }

    void layoutUndHover()
    {
        TFrameZAVUpdate* seite = FrameZAVUpdate.data();
        const TKachelRaster r = TSeitenFrame::Raster(seite->width(), seite->height());
        QCOMPARE(seite->PanelStart->geometry(), r.Zelle(0, 0));
        QCOMPARE(seite->PanelUpdate->geometry(), r.Zelle(2, 0, 2));
        QCOMPARE(seite->PanelUpdate->Beschriftung(), QStringLiteral("Update Status"));
        const QStringList fueller{"Panel1", "Panel6", "Panel11", "Panel16", "Panel21", "Panel26", "Panel31", "Panel36",
                                  "Panel41"};
        const QList<QRect> zellen{r.Zelle(1, 0), r.Zelle(0, 1), r.Zelle(1, 1), r.Zelle(2, 1), r.Zelle(3, 1),
                                  r.Zelle(0, 2), r.Zelle(1, 2), r.Zelle(2, 2), r.Zelle(3, 2)};
        for (int i = 0; i < fueller.size(); ++i) {
            const QFrame* p = seite->findChild<QFrame*>(fueller.at(i));
            QVERIFY2(p, qPrintable(fueller.at(i)));
            QCOMPARE(p->geometry(), zellen.at(i));
        }
        const int breite = 2 * r.Breite + 6;
        QCOMPARE(seite->GaugeUpdate->geometry(), QRect(9, 10, breite - 18, r.Hoehe / 5));
        const int f = qMin(int(r.Hoehe / 3.5), breite / 7);
        QCOMPARE(seite->LabelUpdateMeldung->geometry(),
                 QRect(0, 10 + r.Hoehe / 5 + f / 3, breite, f));
        QCOMPARE(seite->LabelUpdateMeldung->text(), QStringLiteral(" "));

        seite->Markieren(2);
        QVERIFY(seite->PanelStart->Beleuchtet());
        seite->Markieren(0);
        QVERIFY(!seite->PanelStart->Beleuchtet());
        seite->Markieren(2);
        form->HoverAufheben(QStringLiteral("ZAVHome"));
        QVERIFY(!seite->PanelStart->Beleuchtet());
        // A tap on Start asks question 17.
        form->TimerDoppelklick.stop();
        QTest::mouseClick(seite->PanelStart, Qt::LeftButton);
        QCOMPARE(form->Hinweisfrage, 17);
        QVERIFY(form->FrameHinweis->JaSichtbar() && form->FrameHinweis->NeinSichtbar());
        befehl(251);
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
        QCOMPARE(form->ZAVVerbindungsart, 1);
    }

    void gaugeBleibtAmMaximum()
    {
        // One step per whole second of the run: a coarse timer may take a step up to 5 % early.
        QCOMPARE(FrameZAVUpdate->TimerZAVUpdate.timerType(), Qt::PreciseTimer);
        TGauge* g = FrameZAVUpdate->GaugeUpdate;
        QVERIFY(g->MaximumSetzen(150));
        g->ProgressSetzen(149);
        FrameZAVUpdate->TimerZAVUpdateTimer();
        QCOMPARE(g->Progress(), 150);
        FrameZAVUpdate->TimerZAVUpdateTimer();
        QCOMPARE(g->Progress(), 150);
    }

    void bilder()
    {
        const QString ordner = qEnvironmentVariable("KTS_BINARY_DIR") + QStringLiteral("/screens");
        QDir().mkpath(ordner);
        auto speichern = [&](const QString& name) {
            QCoreApplication::processEvents();
            QVERIFY(form->grab().save(ordner + QStringLiteral("/zavupdate_") + name + QStringLiteral(".png")));
        };
        speichern(QStringLiteral("vorher"));
        FlashStandin::Modi(QStringLiteral("ok"), QStringLiteral("haengt"));
        const QMetaObject::Connection kuerzen = flashlaufKuerzen(50);
        bisZumPorttest();
        QVERIFY(QTest::qWaitFor([&] { return FrameZAVUpdate->DosCommandZAVUpdate.Laeuft(); }, 60000));
        // The gauge held at 60 of 150 for the picture, whatever the clock did meanwhile.
        FrameZAVUpdate->TimerZAVUpdate.stop();
        FrameZAVUpdate->GaugeUpdate->ProgressSetzen(60);
        speichern(QStringLiteral("waehrend"));
        FrameZAVUpdate->TimerZAVUpdate.start();
        QVERIFY(frageAbwarten());
        speichern(QStringLiteral("fehler"));
        befehl(250);
        QTRY_COMPARE_WITH_TIMEOUT(form->Hinweisfrage, 18, 30000);
        FlashStandin::Modi(QStringLiteral("ok"), QStringLiteral("ok"));
        QObject::disconnect(kuerzen);
        TZAVFlashlauf::SekundeMs = 1000;
        befehl(252);
        QVERIFY(frageAbwarten());
        QCOMPARE(form->Hinweisfrage, 20);
        speichern(QStringLiteral("erfolg"));
        ZAVSeitenHilfe::Ruhe(form.get());
        speichern(QStringLiteral("nachher"));
    }
};

QTEST_MAIN(TestZAVUpdate)
#include "tst_zavupdate.moc"
