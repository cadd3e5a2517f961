/*
 * Tests the service commands that save and restore a regulator backup and that export and import
 * the gas-type table, driving one shared main form against a ZavSimulator reached over TCP. Each
 * case picks the file the replaced dialog returns in `gewaehlt`, runs the command through befehl,
 * which waits until the request engine is quiet, and then compares the simulator's recorded
 * requests (Anfragen), the notice text and the form's record. verbinden starts a simulator and
 * leaves the poll paused in ZAVTest::PollPause. Cases release or retake that pause, and cleanup
 * disconnects and deletes the simulator. Two cases clear the dialog hook and drive the real
 * QFileDialog through DialogSchritte steps.
 */
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "DialogSchritte.h"
#include "FifoHilfe.h"

#include "app/IniDatei.h"
#include "programm/Main.h"
#include "app/Hinweis.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_GasartKonfigurieren.h"
#include "zav/service/ZAVDateiformat.h"
#include "zav/service/ZAVServiceDateien.h"

#include "../pages/ZAVGeraeteseitenHilfe.h"
#include "../pages/ZAVSeitenHilfe.h"

using namespace ZAVGeraeteseitenHilfe;

// The gas-type file and the settings backup through their command codes 169, 170, 207 and 208
// against a simulated regulator: what is queried and written, what is sent back, refused files,
// a lost or missing link and cancelled dialogs. The file dialog is replaced by a chosen name.
class TestZAVServiceDateien : public QObject, private DialogSchritte
{
    Q_OBJECT

private:
    // Created once in initTestCase and deleted in cleanupTestCase, so every case works on the same
    // form; init and cleanup reset the parts a case may have changed.
    TMainForm* form = nullptr;
    // Set only by verbinden and deleted in cleanup. It stays null in cases that run without a
    // link, and cleanup checks exactly that before it disconnects.
    ZavSimulator* sim = nullptr;
    // One temporary folder for the whole run. File names repeat across cases and rows, so cases
    // that need an absent file remove it first.
    QTemporaryDir ordner;
    QString gewaehlt; // the dialog's answer; empty = cancelled
    // The dialog kinds the hook was asked for, in call order. init clears the list, so each case
    // sees only its own requests.
    QList<ZAVDateiDialogArt> dialoge;

    QString Pfad(const QString& name) const { return ordner.filePath(name); }

    // Firmware 1.minor.0, 1.9.0 by default. A failing QVERIFY here returns only from this helper;
    // the case is marked failed but carries on to its own checks.
    void verbinden(int minor = 9)
    {
        sim = new ZavSimulator;
        sim->setDrift(false);
        sim->setFirmware(1, minor, 0);
        QVERIFY(sim->starteTcp(0));
        QVERIFY(SimVerbinden(form, sim));
        // The connect's own requests (the TCP handshake runs first) are out before the case's.
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        // Frist bounds the wait, so a connect that never settles fails here instead of leaving its
        // requests to mix with the case's recorded lines.
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVAnfragen->ruhig(), Frist);
        PollAnhalten(form, sim);
    }

    // The command and everything it queued: the wire, the record and the notice are complete
    // once the engine is quiet.
    void befehl(int code)
    {
        ZAVSeitenHilfe::Ruhe(form);
        form->BefehlZAV(code);
        // Because the wait comes after BefehlZAV, callers read the notice, the record and Anfragen
        // directly, without their own QTRY.
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVAnfragen->ruhig(), Frist);
    }

    // Truncates any earlier content, then writes the bytes FF FE followed by the text encoded as
    // UTF-16LE. backupSpeichern checks that the program's own file starts with the same two bytes.
    // A failed open ends only this helper.
    static void DateiSchreiben(const QString& pfad, const QString& text)
    {
        QFile d(pfad);
        QVERIFY(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QStringEncoder enc(QStringConverter::Utf16LE);
        d.write(QByteArray("\xFF\xFE", 2) + QByteArray(enc(text)));
    }

    // Slots 3..10 with valid values, behind a fixture's own lines (the first value of a key wins).
    static QString GueltigeRestslots()
    {
        // Slot i gets Name=Gi, Faktor=1000 and Sichtbar=0. For i = 3 that is [Gasart3] with
        // Name=G3, which gasartenImport expects on the wire as "gn 2 G3", because file sections
        // count from 1 and wire slots from 0.
        QString text;
        for (int i = 3; i <= 10; ++i)
            text += QStringLiteral("[Gasart%1]\r\nName=G%1\r\nFaktor=1000\r\nSichtbar=0\r\n").arg(i);
        return text;
    }

    // Gives an empty string while no notice frame exists, so a compare fails with a readable value
    // instead of dereferencing null.
    QString hinweis() const { return form->FrameHinweis ? form->FrameHinweis->LabelHinweis->text() : QString(); }

    // The notice as it stands once the engine next runs empty, that is right after a sequence's
    // last step: a lost link's page change replaces it a moment later.
    QString beiRuhe;
    // Kept so that the lambda can remove its own connection.
    QMetaObject::Connection ruheVerbindung;
    // Must be armed before befehl. The placeholder stays visible in a failed compare when
    // ruhigGeworden never fired. The lambda disconnects at its first emission, so only the first
    // quiet moment after arming is captured.
    void hinweisBeiRuheMerken()
    {
        beiRuhe = QStringLiteral("<engine not quiet yet>");
        ruheVerbindung = connect(form->ZAVAnfragen, &Anfragesteuerung::ruhigGeworden, this, [this] {
            beiRuhe = hinweis();
            disconnect(ruheVerbindung);
        });
    }

    // A complete backup with valid values, as the program writes one.
    static TIniDatei GueltigesBackup()
    {
        // All ten slots are named Gn with factor 1000. `i % 2 == 0` makes indices 0, 2, 4…
        // visible, that is sections Gasart1, Gasart3 and so on.
        ZAVBackupWerte w;
        for (int i = 0; i < ZAVDateiSlots; ++i)
            w.gasarten[i] = {QStringLiteral("G%1").arg(i + 1), 1000, i % 2 == 0};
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
        TIniDatei ini;
        // Written by the program's own writer, so the refusal cases start from a file in exactly
        // the format the backup command produces and change one key of it.
        ZAVBackupSchreiben(ini, w);
        return ini;
    }

    // Every value of the record that a restore would set.
    QStringList Datensatz() const
    {
        // Ten slots times three values give 30 entries, followed by twelve settings, 42 in all.
        // restoreAbgelehnt compares the whole list before and after a refused restore.
        QStringList d;
        for (int i = 0; i < 10; ++i)
            d << form->ZAVGasname[i] << QString::number(form->ZAVGasfaktor[i]) << QString::number(form->ZAVGasSichtbar[i]);
        d << QString::number(form->ZAVCANBaudrate) << QString::number(form->ZAVCANNodeID)
          << QString::number(form->ZAVDhcp) << form->ZAVGeraetIP << form->ZAVSubnetzmaske << form->ZAVGateway
          << QString::number(form->ZAVBasisfluss) << QString::number(form->ZAVAusgangsstaudruck)
          << QString::number(form->ZAVAktiveGasart) << QString::number(form->ZAVGeraetesprache)
          << QString::number(form->ZAVGeraetepasswort) << QString::number(form->ZAVBeleuchtung);
        return d;
    }

    // Valid current values in the main form, as an earlier backup in the session leaves them.
    void gueltigeWerteImFormular()
    {
        // ZAVGasAenderbar is also set here although Datensatz does not include it. The "Vorher"
        // names let keineTabelle see that slot 0 still holds "Vorher0".
        form->ZAVBasisfluss = 15;
        form->ZAVAusgangsstaudruck = 1.5;
        form->ZAVAktiveGasart = 0;
        form->ZAVCANNodeID = 1;
        form->ZAVGeraetepasswort = 7302;
        for (int i = 0; i < 10; ++i) {
            form->ZAVGasname[i] = QStringLiteral("Vorher%1").arg(i);
            form->ZAVGasfaktor[i] = 1100;
            form->ZAVGasAenderbar[i] = true;
        }
    }

    // What a file in place of the chosen one holds: no backup or gas table at all.
    void KeineTabelleAnlegen(const QString& art, const QString& datei, std::unique_ptr<FifoWaechter>& fifo)
    {
        // The "fehlt" kind has no branch: the file simply stays absent, because keineTabelle
        // removed it just before. The caller owns the FIFO guard, so the FIFO exists for the whole
        // command.
        if (art == QLatin1String("fifo")) {
            fifo = std::make_unique<FifoWaechter>(datei);
            QVERIFY(fifo->Angelegt());
        } else if (art == QLatin1String("gross")) {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One byte over TIniDatei::HoechsteDateigroesse, the smallest size the reader must
            // refuse as too large.
            QVERIFY(f.resize(TIniDatei::HoechsteDateigroesse + 1));
        } else if (art == QLatin1String("leer")) {
            QFile f(datei);
            // Opened for writing and closed at once, leaving a file of zero bytes.
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (art == QLatin1String("text")) {
            DateiSchreiben(datei, QStringLiteral("Einkaufsliste\r\nBrot\r\n"));
        } else if (art == QLatin1String("fremd")) {
            DateiSchreiben(datei, QStringLiteral("[Fremd]\r\nName=x\r\n"));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        // The German locale gives decimal commas: the backup writes Staudruck as "1,7", and the
        // restore case reads "1,4".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Cases start only once the menu timer has stopped, so a case's first command does not
        // meet a form still busy with start-up.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        // Replaces the file dialog for every case. It records the requested kind and returns
        // `gewaehlt`, and an empty string stands for a cancelled dialog.
        ZAVDateiDialogErsatz = [this](ZAVDateiDialogArt art) {
            dialoge.append(art);
            return gewaehlt;
        };
    }

    void cleanupTestCase()
    {
        // The hook captures this object, so it is cleared before the form and the test object go
        // away.
        ZAVDateiDialogErsatz = nullptr;
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
    }

    void init()
    {
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        // Reset for every case, because gasartenImport lowers the level to 1.
        form->Benutzerlevel = 3;
        // Releases any poll pause a previous case kept, so each case starts with polling running
        // until its own verbinden pauses it again.
        ZAVTest::PollPause.freigeben();
        dialoge.clear();
        // Empty means cancelled, so a case that never sets a file gets the cancel path.
        gewaehlt.clear();
    }

    void cleanup()
    {
        // Ends any DialogSchritte run a failed dialog case left going.
        ablaufBeenden();
        if (sim) {
            // The form disconnects before the simulator it talks to is deleted.
            form->ZAVVerbinden(0);
            delete sim;
            sim = nullptr;
            // Cleared together with the simulator, so the next case does not inherit its port.
            qunsetenv("KTS_ZAV_TCP_PORT");
        }
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        ZAVTest::PollPause.freigeben();
        // A failed case may leave the form disabled, and later mouse clicks would then reach
        // nothing.
        form->setEnabled(true);
    }

    // ---- backup (169) ----

    void backupSpeichern_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("mitBl");
        QTest::newRow("firmware 1.9.0") << 9 << true;
        // Firmware 1.2 gets no bl query, yet the file still has a Backlight key, taken from the
        // form.
        QTest::newRow("firmware 1.2.0: no bl, Backlight still written") << 2 << false;
    }

    void backupSpeichern()
    {
        QFETCH(int, minor);
        QFETCH(bool, mitBl);
        verbinden(minor);
        // The backup's queries are counted on the wire.
        const OhneKopien ohneKopien(form);
        // Changes on the simulator side only. Each one must come back through the queries into the
        // file.
        ZavSimEinstellungen& e = sim->zustand().einstellungen;
        e.gasarten[2].name = "Ar CO2";
        e.gasarten[2].faktor = 1250;
        e.gasarten[4].sichtbar = false;
        e.aktiveGasart = 2;
        e.basisfluss = 12;
        e.ausgangsstaudruckZehntel = 17;
        e.canNodeId = 42;
        e.geraetesprache = 2; // program language 5
        form->ZAVBeleuchtung = true;
        const QString datei = Pfad(QStringLiteral("sicherung%1.zav").arg(minor));
        // A foreign file already sits at the chosen path, readable by group and others. Its
        // [Fremd] section must survive, and its permissions must narrow.
        DateiSchreiben(datei, QStringLiteral("[Fremd]\r\nX=1\r\n"));
        QVERIFY(QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                 | QFileDevice::ReadOther));
        gewaehlt = datei;
        // Drops the connect's lines, so Anfragen holds only the backup's queries.
        sim->protokollLeeren();

        befehl(169);
        QCOMPARE(dialoge, QList<ZAVDateiDialogArt>{ZAVDateiDialogArt::BackupSpeichern});
        QStringList erwartet;
        // Expected order: gn 0..9, then gf 0..9, then gs 0..9, thirty queries, then twelve
        // settings, and bl last only on 1.9. That makes 43 lines on 1.9 and 42 on 1.2.
        for (const char* kw : {"gn", "gf", "gs"})
            for (int i = 0; i < 10; ++i)
                erwartet << QStringLiteral("%1 %2").arg(QLatin1String(kw)).arg(i);
        erwartet << "ga" << "lang" << "copbd" << "copid" << "dhcpip" << "ip" << "nmask" << "gateway" << "fmax"
                 << "outp" << "cspw" << "v";
        if (mitBl)
            erwartet << "bl";
        QCOMPARE(Anfragen(sim), erwartet);
        QCOMPARE(form->Hinweisfrage, 0);
        QCOMPARE(hinweis(), Texte("LabelBackupZAVGespeichert"));

        QFile roh(datei);
        QVERIFY(roh.open(QIODevice::ReadOnly));
        QVERIFY(roh.readAll().startsWith(QByteArray("\xFF\xFE", 2)));
        // It holds the device password: owner-only, although it replaced a world-readable file.
        const auto andere = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(roh.permissions() & andere, QFileDevice::Permissions());
        QVERIFY(roh.permissions() & QFileDevice::ReadOwner);
        TIniDatei ini;
        QVERIFY(ini.Laden(datei));
        QCOMPARE(ini.ReadString("Fremd", "X", QString()), QStringLiteral("1"));
        // "Ar CO2" from the regulator is stored with an underscore. The restore case sends
        // "Ar_CO2" back in that form.
        QCOMPARE(ini.ReadString("Gasart3", "Name", QString()), QStringLiteral("Ar_CO2"));
        QCOMPARE(ini.ReadInteger("Gasart3", "Faktor", 0), 1250);
        // Slot index 4 is section Gasart5, because sections count from 1.
        QCOMPARE(ini.ReadString("Gasart5", "Sichtbar", QString()), QStringLiteral("0"));
        // 17 tenths become 1.7, written with the German decimal comma.
        QCOMPARE(ini.ReadString("Gaseinstellungen", "Staudruck", QString()), QStringLiteral("1,7"));
        QCOMPARE(ini.ReadInteger("Gaseinstellungen", "Gasart", -1), 2);
        QCOMPARE(ini.ReadInteger("Gaseinstellungen", "Basisfluss", -1), 12);
        QCOMPARE(ini.ReadInteger("Verbindung", "CAN_NodeID", -1), 42);
        // Not set by the case, so the simulator's own address arrives in the file.
        QCOMPARE(ini.ReadString("Verbindung", "IP-Adresse", QString()), QStringLiteral("192.168.0.10"));
        QCOMPARE(ini.ReadInteger("Einstellungen", "Sprache", -1), 5);
        // The file holds the form's password times seven: 7302 gives 51114.
        QCOMPARE(ini.ReadInteger("Einstellungen", "EPW", -1), 7302 * 7);
        QCOMPARE(ini.ReadString("Einstellungen", "Backlight", QString()), QStringLiteral("1"));
    }

    void backupOhneVerbindung()
    {
        // No verbinden: init left the form without a link, and the file must not appear.
        const QString datei = Pfad(QStringLiteral("nie.zav"));
        gewaehlt = datei;
        befehl(169);
        QVERIFY(!QFile::exists(datei));
        QCOMPARE(hinweis(), Texte("LabelFehlerSpeichernZAVBackup"));
    }

    void abgebrocheneDialoge_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("169") << 169;
        QTest::newRow("170") << 170;
        QTest::newRow("207") << 207;
        QTest::newRow("208") << 208;
    }

    void abgebrocheneDialoge()
    {
        QFETCH(int, code);
        verbinden();
        // The poll runs during this case, so the check below also proves that a cancelled dialog
        // leaves no extra pause behind.
        ZAVTest::PollPause.freigeben();
        befehl(code);
        // Only the dialog was asked for. Nothing after it ran, and no notice was shown.
        QCOMPARE(dialoge.size(), 1);
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(form->isEnabled());
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
        // The pause is taken again before the recorded requests are read and before cleanup.
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        // At most the poll ran meanwhile: no gas-table write, no backup query.
        for (const QString& a : Anfragen(sim))
            QVERIFY2(!a.startsWith(QLatin1String("gn ")) && !a.startsWith(QLatin1String("gs ")) && a != "copid",
                     qPrintable(a));
    }

    // ---- restore (170) ----

    void restore()
    {
        verbinden();
        // The restore's writes are counted on the wire.
        const OhneKopien ohneKopien(form);
        const QString datei = Pfad(QStringLiteral("laden.zav"));
        // Every value the setters take: each one goes out.
        QString text;
        // Section i has name Gi (Ar_CO2 for section 1), factor 1000 + i and flag i % 2. Section 1
        // therefore goes out as "gn 0 Ar_CO2", "gf 0 1001", "gs 0 1".
        for (int i = 1; i <= 10; ++i)
            text += QStringLiteral("[Gasart%1]\r\nName=%2\r\nFaktor=%3\r\nSichtbar=%4\r\n")
                        .arg(i)
                        .arg(i == 1 ? QStringLiteral("Ar_CO2") : QStringLiteral("G%1").arg(i))
                        .arg(1000 + i)
                        .arg(i % 2);
        text += QStringLiteral("[Verbindung]\r\nCAN_Baudrate=3\r\nCAN_NodeID=9\r\nDHCP=0\r\nIP-Adresse=10.1.2.3\r\n"
                               "Subnetzmaske=255.255.0.0\r\nGateway=10.1.2.1\r\n"
                               "[Gaseinstellungen]\r\nBasisfluss=20\r\nStaudruck=1,4\r\nGasart=5\r\n"
                               "[Einstellungen]\r\nSprache=5\r\nEPW=706\r\nBacklight=0\r\n");
        DateiSchreiben(datei, text);
        gewaehlt = datei;
        sim->protokollLeeren();

        befehl(170);
        QStringList erwartet;
        for (int i = 0; i < 10; ++i) {
            const QString name = i == 0 ? QStringLiteral("Ar_CO2") : QStringLiteral("G%1").arg(i + 1);
            erwartet << QStringLiteral("gn %1 %2").arg(i).arg(name) << QStringLiteral("gf %1 %2").arg(i).arg(1001 + i)
                     << QStringLiteral("gs %1 %2").arg(i).arg((i + 1) % 2);
        }
        // The file's Sprache 5 goes out as lang 2. Staudruck 1,4 becomes outp 14 in tenths, dotted
        // addresses go out with spaces, and Backlight 0 becomes bl 0.
        erwartet << "ga 5" << "lang 2" << "copbd 3" << "copid 9" << "dhcpip 0" << "ip 10 1 2 3" << "nmask 255 255 0 0"
                 << "gateway 10 1 2 1" << "fmax 20" << "outp 14" << "cspw ***" << "v"
                 << "bl 0"; // the simulator masks the password
        QCOMPARE(Anfragen(sim), erwartet);
        // The notice joins three texts with newlines.
        QCOMPARE(form->Hinweisfrage, 12);
        QCOMPARE(hinweis(), Texte("LabelBackupZAVGeladen") + "\n" + Texte("LabelResetFuerRestore") + "\n"
                                + Texte("LabelFrageResetDurchfueheren"));
        // Only the test's own pause may remain, so a restore that kept the poll paused fails here.
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
        QCOMPARE(form->ZAVGasname[2], QStringLiteral("G3"));
        // EPW 706 arrives as 100 in both the form and the simulator, which matches 706 divided by
        // 7 with the remainder dropped.
        QCOMPARE(form->ZAVGeraetepasswort, 100);
        QCOMPARE(sim->zustand().einstellungen.gasarten[0].name, QByteArray("Ar_CO2"));
        QCOMPARE(sim->zustand().einstellungen.basisfluss, 20);
        QCOMPARE(sim->zustand().einstellungen.geraetepasswort, 100);
        // Taken again after the check above, which required it to be free.
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
    }

    // A file that lacks a key or holds a value the regulator must not get, or one a setter would
    // leave out or change: nothing sent, the main form unchanged, and the notice names the key.
    // One row at least for every key of the file.
    void restoreAbgelehnt_data()
    {
        QTest::addColumn<QString>("schluessel"); // "Abschnitt/Schluessel"; "Abschnitt/" drops the section
        QTest::addColumn<QString>("wert");       // empty with a key: the key is dropped
        QTest::newRow("baud index 99") << "Verbindung/CAN_Baudrate" << "99";
        QTest::newRow("baud index -1") << "Verbindung/CAN_Baudrate" << "-1";
        QTest::newRow("language 7") << "Einstellungen/Sprache" << "7";
        QTest::newRow("language 0") << "Einstellungen/Sprache" << "0";
        QTest::newRow("visible flag 2") << "Gasart5/Sichtbar" << "2";
        QTest::newRow("DHCP 2") << "Verbindung/DHCP" << "2";
        QTest::newRow("backlight -1") << "Einstellungen/Backlight" << "-1";
        QTest::newRow("address of three parts") << "Verbindung/IP-Adresse" << "10.1.2";
        QTest::newRow("mask of five parts") << "Verbindung/Subnetzmaske" << "255.255.0.0.0";
        QTest::newRow("base flow 99") << "Gaseinstellungen/Basisfluss" << "99";
        QTest::newRow("pressure finer than tenths") << "Gaseinstellungen/Staudruck" << "1,25";
        QTest::newRow("password of five digits") << "Einstellungen/EPW" << "70000";
        QTest::newRow("factor 0") << "Gasart4/Faktor" << "0";
        QTest::newRow("node id 999") << "Verbindung/CAN_NodeID" << "999";
        QTest::newRow("address part 256") << "Verbindung/Gateway" << "1.2.3.256";
        QTest::newRow("gas slot 12") << "Gaseinstellungen/Gasart" << "12";
        QTest::newRow("pressure 9") << "Gaseinstellungen/Staudruck" << "9";
        QTest::newRow("name longer than a line") << "Gasart2/Name" << QString(600, QLatin1Char('N'));
        QTest::newRow("name reads as error reply") << "Gasart2/Name" << "x err 1";
        QTest::newRow("name not Latin-1") << "Gasart2/Name" << QStringLiteral("Gas€中");
        // An empty key name erases the whole section. The notice must then name the section.
        QTest::newRow("section Gasart3 missing") << "Gasart3/" << "";
        QTest::newRow("section Einstellungen missing") << "Einstellungen/" << "";
        // An empty value with a key deletes just that key.
        QTest::newRow("factor missing") << "Gasart7/Faktor" << "";
        QTest::newRow("visible flag not a number") << "Gasart1/Sichtbar" << "ja";
        QTest::newRow("EPW missing") << "Einstellungen/EPW" << "";
        QTest::newRow("pressure not a number") << "Gaseinstellungen/Staudruck" << "1x5";
        QTest::newRow("address missing") << "Verbindung/IP-Adresse" << "";
    }

    void restoreAbgelehnt()
    {
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        verbinden();
        // Waits until no request is open, so the protocol cleared below cannot pick up a late
        // reply.
        QTRY_VERIFY(!form->ZAVAnfragen->offen());
        // Valid current values so that only the file can be refused.
        gueltigeWerteImFormular();
        const QStringList vorher = Datensatz();
        TIniDatei ini = GueltigesBackup();
        // section(…, 1) keeps everything after the first slash. For example, "Gasart3/" gives
        // section "Gasart3" and an empty key.
        const QString abschnitt = schluessel.section(QLatin1Char('/'), 0, 0);
        const QString key = schluessel.section(QLatin1Char('/'), 1);
        if (key.isEmpty())
            ini.EraseSection(abschnitt);
        else if (wert.isEmpty())
            ini.DeleteKey(abschnitt, key);
        else
            ini.WriteString(abschnitt, key, wert);
        const QString datei = Pfad(QStringLiteral("boese.zav"));
        QVERIFY(ini.SpeichernUnter(datei));
        gewaehlt = datei;
        sim->protokollLeeren();
        befehl(170);
        // Refusal happens before any send: the protocol, cleared just before, stays empty.
        QCOMPARE(Anfragen(sim), QStringList());
        const QString text = hinweis();
        QVERIFY2(text.startsWith(Texte("LabelFehlerLadenZAVBackup") + QLatin1Char('\n')), qPrintable(text));
        // When a key is named, the notice must contain "Section/Key: ". For an erased section, the
        // section name alone.
        QVERIFY2(text.contains(key.isEmpty() ? abschnitt : schluessel + QStringLiteral(": ")), qPrintable(text));
        // All 42 values are unchanged, so a refused file leaves no part of itself in the form.
        QCOMPARE(Datensatz(), vorher);
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
    }

    // No backup or gas table at all, after a backup in the same session left valid values in the
    // main form: refused at once with a reason, nothing sent, nothing changed.
    void keineTabelle_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("art");
        // Six file kinds for both loaders, twelve rows in all. The code prefixes each row name so
        // that the names stay unique.
        for (const int code : {170, 207}) {
            const QString c = QString::number(code) + QLatin1Char(' ');
            QTest::newRow(qPrintable(c + "empty file")) << code << "leer";
            QTest::newRow(qPrintable(c + "text without sections")) << code << "text";
            QTest::newRow(qPrintable(c + "other sections only")) << code << "fremd";
            QTest::newRow(qPrintable(c + "missing file")) << code << "fehlt";
            QTest::newRow(qPrintable(c + "FIFO")) << code << "fifo";
            QTest::newRow(qPrintable(c + "far too large")) << code << "gross";
        }
    }

    void keineTabelle()
    {
        QFETCH(int, code);
        QFETCH(QString, art);
        verbinden();
        QTRY_VERIFY(!form->ZAVAnfragen->offen());
        gueltigeWerteImFormular();
        const ZavSimGasart vorher = sim->zustand().einstellungen.gasarten[0];
        // .zav for the backup restore, .gas for the gas-type import.
        const QString datei = Pfad(QStringLiteral("keine.") + (code == 170 ? "zav" : "gas"));
        // Removes what an earlier row left, so "fehlt" finds nothing and the other kinds start
        // from a fresh path.
        QFile::remove(datei);
        std::unique_ptr<FifoWaechter> fifo;
        KeineTabelleAnlegen(art, datei, fifo);
        gewaehlt = datei;
        sim->protokollLeeren();
        // Opening a FIFO for reading blocks until a writer appears. This limit turns a reader that
        // waited into a readable failure instead of a hung run.
        QElapsedTimer uhr;
        uhr.start();
        befehl(code);
        QVERIFY2(uhr.elapsed() < 5000, "the reader waited for the FIFO");
        QCOMPARE(Anfragen(sim), QStringList());
        const QString fehler = Texte(code == 170 ? "LabelFehlerLadenZAVBackup" : "LabelFehlerLadenKonfiguration");
        const QString text = hinweis();
        // Requires the error text, a newline and more than two further characters, that is a
        // reason after the heading.
        QVERIFY2(text.startsWith(fehler + QLatin1Char('\n')) && text.size() > fehler.size() + 3, qPrintable(text));
        QCOMPARE(form->ZAVGasname[0], QStringLiteral("Vorher0"));
        QCOMPARE(form->ZAVGasfaktor[0], 1100);
        // The simulator's slot 0 keeps the name and factor it had before the command.
        QCOMPARE(sim->zustand().einstellungen.gasarten[0].name, vorher.name);
        QCOMPARE(sim->zustand().einstellungen.gasarten[0].faktor, vorher.faktor);
        QVERIFY(form->isEnabled());
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        if (fifo)
            QVERIFY(!QFileInfo(datei).isFile());
        QFile::remove(datei);
    }

    // What the program writes it reads back: a name the regulator reported that is longer than the
    // name prompt allows goes back to the regulator as it came.
    void backupMitLangemNamenZurueck()
    {
        verbinden();
        // Twelve characters, more than the name prompt accepts, as the case's comment says.
        sim->zustand().einstellungen.gasarten[9].name = "Kalibriergas";
        sim->zustand().einstellungen.basisfluss = 12;
        const QString datei = Pfad(QStringLiteral("lang.zav"));
        QFile::remove(datei);
        gewaehlt = datei;
        befehl(169);
        QCOMPARE(hinweis(), Texte("LabelBackupZAVGespeichert"));
        // Both sides are changed after the backup, so only the restore can bring the long name
        // back.
        sim->zustand().einstellungen.gasarten[9].name = "Anders";
        form->ZAVGasname[9] = QStringLiteral("Anders");
        sim->protokollLeeren();
        befehl(170);
        QCOMPARE(form->Hinweisfrage, 12);
        QVERIFY(Anfragen(sim).contains(QStringLiteral("gn 9 Kalibriergas")));
        QCOMPARE(sim->zustand().einstellungen.gasarten[9].name, QByteArray("Kalibriergas"));
        QCOMPARE(form->ZAVGasname[9], QStringLiteral("Kalibriergas"));
        // Taken again before the gas-type half, whose commands need a quiet engine.
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();

        // The gas-type file likewise.
        const QString gas = Pfad(QStringLiteral("lang.gas"));
        QFile::remove(gas);
        gewaehlt = gas;
        befehl(208);
        QCOMPARE(hinweis(), Texte("LabelKonfigurationGasartenGespeichert"));
        sim->zustand().einstellungen.gasarten[9].name = "Anders";
        sim->protokollLeeren();
        befehl(207);
        QCOMPARE(hinweis(), Texte("LabelKonfigurationGasartenGeladenUndUebertragen"));
        QVERIFY(Anfragen(sim).contains(QStringLiteral("gn 9 Kalibriergas")));
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
    }

    // Link lost during the sends: failure notice, the main form already holds the file's values.
    void restoreVerbindungVerloren()
    {
        verbinden();
        const QString datei = Pfad(QStringLiteral("abbruch.zav"));
        TIniDatei ini = GueltigesBackup();
        // Changes at the first and last slot and to Basisfluss. The value 9 lets the checks tell
        // the file's values from earlier ones.
        ini.WriteString(QStringLiteral("Gasart1"), QStringLiteral("Name"), QStringLiteral("Erst"));
        ini.WriteString(QStringLiteral("Gasart10"), QStringLiteral("Name"), QStringLiteral("Letzt"));
        ini.WriteInteger(QStringLiteral("Gaseinstellungen"), QStringLiteral("Basisfluss"), 9);
        QVERIFY(ini.SpeichernUnter(datei));
        gewaehlt = datei;
        // Reacts to the simulator's line for "gs 1". With indices 0..9, no other gs line starts
        // that way. Queued, so the link drops after the current line has been handled.
        const auto verbindung = connect(sim, &ZavSimulator::zeileGesendet, this, [this](const QByteArray& z) {
            if (z.startsWith("gs 1"))
                QMetaObject::invokeMethod(sim, [s = sim] { s->verbindungTrennen(); }, Qt::QueuedConnection);
        });
        hinweisBeiRuheMerken();
        befehl(170);
        // Removed right after the command, so later lines from the simulator trigger nothing.
        disconnect(verbindung);
        QCOMPARE(form->ZAVVerbindungsart, 0);
        // The settings follow the gas table, so Basisfluss never reached the wire.
        QVERIFY(!Anfragen(sim).contains(QStringLiteral("fmax 9")));
        QCOMPARE(beiRuhe, Texte("LabelFehlerLadenZAVBackup"));
        // The form already holds the file's values, from the last slot to Basisfluss, although the
        // sends broke off.
        QCOMPARE(form->ZAVGasname[9], QStringLiteral("Letzt"));
        QCOMPARE(form->ZAVBasisfluss, 9);
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
    }

    // ---- gas-type file (207, 208) ----

    void gasartenExport()
    {
        // No link is needed: the export reads the form's record. Slots 0..4 are marked visible.
        for (int i = 0; i < 10; ++i) {
            form->ZAVGasname[i] = QStringLiteral("Gas %1").arg(i);
            form->ZAVGasfaktor[i] = 900 + i;
            form->ZAVGasSichtbar[i] = i < 5;
        }
        const QString datei = Pfad(QStringLiteral("export.gas"));
        gewaehlt = datei;
        befehl(208);
        QCOMPARE(dialoge, QList<ZAVDateiDialogArt>{ZAVDateiDialogArt::GasartenSpeichern});
        QCOMPARE(hinweis(), Texte("LabelKonfigurationGasartenGespeichert"));
        TIniDatei ini;
        QVERIFY(ini.Laden(datei));
        // Slot index 9 lands in section Gasart10.
        QCOMPARE(ini.ReadString("Gasart10", "Name", QString()), QStringLiteral("Gas 9"));
        QCOMPARE(ini.ReadInteger("Gasart10", "Faktor", 0), 909);

        // The folder path as chosen file cannot be opened for writing, so the error notice
        // follows.
        gewaehlt = ordner.path(); // a folder cannot be written
        befehl(208);
        QCOMPARE(hinweis(), Texte("LabelFehlerSpeichernKonfiguration"));
    }

    void gasartenImport_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("slot1Name"); // slot 1 is not editable in the regulator
        QTest::addColumn<bool>("refusal");
        QTest::newRow("level 3 writes all") << 3 << "Neu" << false;
        QTest::newRow("level 1, locked slot equal") << 1 << "Fest" << false;
        QTest::newRow("level 1, locked slot differs") << 1 << "Neu" << true;
    }

    void gasartenImport()
    {
        QFETCH(int, level);
        QFETCH(QString, slot1Name);
        QFETCH(bool, refusal);
        form->Benutzerlevel = level;
        verbinden();
        // The table's writes are counted on the wire.
        const OhneKopien ohneKopien(form);
        // Every slot is editable except index 1, on both the simulator and the form side, so only
        // level and name decide what is sent for it.
        for (auto& g : sim->zustand().einstellungen.gasarten)
            g.aenderbar = true;
        sim->zustand().einstellungen.gasarten[1].aenderbar = false;
        sim->zustand().einstellungen.gasarten[1].name = "Fest";
        sim->zustand().einstellungen.gasarten[1].faktor = 1000;
        // The main form's copy as the gas-type pages' queries leave it.
        for (int i = 0; i < 10; ++i)
            form->ZAVGasAenderbar[i] = i != 1;
        form->ZAVGasname[1] = QStringLiteral("Fest");
        form->ZAVGasfaktor[1] = 1000;
        sim->protokollLeeren();

        // The data tag without spaces names the file, for example "importlevel3writesall.gas".
        const QString datei = Pfad(QStringLiteral("import%1.gas").arg(QTest::currentDataTag()).remove(' '));
        QString text = QStringLiteral("[Gasart1]\r\nName=Ar CO2\r\nFaktor=1100\r\nSichtbar=1\r\n"
                                      "[Gasart2]\r\nName=%1\r\nFaktor=1000\r\nSichtbar=1\r\n").arg(slot1Name)
                       + GueltigeRestslots();
        DateiSchreiben(datei, text);
        gewaehlt = datei;
        befehl(207);
        // At level 3 the locked slot's name and factor go out too. At level 1 only its flag, "gs 1
        // 1", is sent, since the visible flag goes out for every slot.
        QStringList erwartet {"gn 0 Ar CO2", "gf 0 1100", "gs 0 1"};
        if (level == 3)
            erwartet << "gn 1 " + slot1Name << "gf 1 1000";
        erwartet << "gs 1 1";
        for (int i = 2; i < 10; ++i)
            erwartet << QStringLiteral("gn %1 G%2").arg(i).arg(i + 1) << QStringLiteral("gf %1 1000").arg(i)
                     << QStringLiteral("gs %1 0").arg(i);
        QCOMPARE(Anfragen(sim), erwartet);
        QString meldung = Texte("LabelKonfigurationGasartenGeladenUndUebertragen");
        // Only the third row adds the refusal line: level 1, with a name that differs from the
        // locked "Fest".
        if (refusal)
            meldung += "\n" + Texte("LabelGasartNichtAenderbar");
        QCOMPARE(hinweis(), meldung);
        // After an import the form records that changes are pending.
        QVERIFY(form->ZAVAenderungenOffen);
        QVERIFY(form->isEnabled());
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
    }

    void gasartenImportAbgelehnt_data()
    {
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QString>("ort"); // what the reason names
        QTest::newRow("factor 0") << "[Gasart3]\r\nFaktor=0\r\n" << "Gasart3/Faktor: ";
        QTest::newRow("factor 99999") << "[Gasart10]\r\nFaktor=99999\r\n" << "Gasart10/Faktor: ";
        // The literal is split after \x01 so that the escape does not take the following B as a
        // further hex digit.
        QTest::newRow("control character") << QStringLiteral("[Gasart1]\r\nName=A\x01" "B\r\n") << "Gasart1/Name: ";
        QTest::newRow("name longer than a line")
            << "[Gasart1]\r\nName=" + QString(600, QLatin1Char('N')) + "\r\n" << "Gasart1/Name: ";
        QTest::newRow("name not Latin-1") << QStringLiteral("[Gasart1]\r\nName=Gas€中\r\n") << "Gasart1/Name: ";
        QTest::newRow("name reads as error reply") << "[Gasart1]\r\nName=x err 1\r\n" << "Gasart1/Name: ";
        QTest::newRow("name empty") << "[Gasart1]\r\nName=\r\n" << "Gasart1/Name: ";
        // Not sent at level 1, still a bad file.
        QTest::newRow("name of a locked slot") << "[Gasart2]\r\nName=x err 2\r\n" << "Gasart2/Name: ";
        QTest::newRow("visible flag not a number") << "[Gasart5]\r\nSichtbar=ja\r\n" << "Gasart5/Sichtbar: ";
        // Sent for every slot, locked or not: any number but 0 and 1 would go out as 1.
        QTest::newRow("visible flag 2") << "[Gasart5]\r\nSichtbar=2\r\n" << "Gasart5/Sichtbar: ";
        QTest::newRow("visible flag -1 of a locked slot") << "[Gasart2]\r\nSichtbar=-1\r\n" << "Gasart2/Sichtbar: ";
        // This row's content serves as a marker: the test leaves section Gasart10 out of the rest
        // instead of prepending anything.
        QTest::newRow("section missing") << "[Gasart10]\r\n" << "Gasart10";
    }

    void gasartenImportAbgelehnt()
    {
        QFETCH(QString, inhalt);
        QFETCH(QString, ort);
        verbinden();
        for (int i = 0; i < 10; ++i)
            form->ZAVGasAenderbar[i] = true;
        // Index 1 is locked on the form side only. The test reaches no send, so the simulator's
        // copy does not matter.
        form->ZAVGasAenderbar[1] = false;
        const QString datei = Pfad(QStringLiteral("boese.gas"));
        // Valid everywhere else, so that only the fixture's value can be refused.
        const QString rest = QStringLiteral("[Gasart1]\r\nName=A\r\nFaktor=1000\r\nSichtbar=1\r\n"
                                            "[Gasart2]\r\nName=B\r\nFaktor=1000\r\nSichtbar=1\r\n")
                             + GueltigeRestslots();
        // "section missing": that section is left out of the rest.
        DateiSchreiben(datei, inhalt == QLatin1String("[Gasart10]\r\n")
                                  ? rest.left(rest.indexOf(QLatin1String("[Gasart10]")))
                                  : inhalt + rest);
        gewaehlt = datei;
        sim->protokollLeeren();
        befehl(207);
        // Nothing went out, not even for the valid slots in front of the bad one.
        QCOMPARE(Anfragen(sim), QStringList());
        const QString text = hinweis();
        QVERIFY2(text.startsWith(Texte("LabelFehlerLadenKonfiguration") + QLatin1Char('\n')), qPrintable(text));
        QVERIFY2(text.contains(ort), qPrintable(text));
        QVERIFY(form->isEnabled());
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
    }

    // Link lost while slot 3 is sent: slots 0..3 reached the regulator, then the failure notice.
    void gasartenImportVerbindungVerloren()
    {
        verbinden();
        for (int i = 0; i < 10; ++i)
            form->ZAVGasAenderbar[i] = true;
        const QString datei = Pfad(QStringLiteral("abbruch.gas"));
        QString text;
        for (int i = 1; i <= 10; ++i)
            text += QStringLiteral("[Gasart%1]\r\nName=N%1\r\nFaktor=1200\r\nSichtbar=1\r\n").arg(i);
        DateiSchreiben(datei, text);
        gewaehlt = datei;
        // Reacts to the simulator's line for "gs 3". The queued drop lets slot 3's writes finish
        // before the link is cut.
        const auto verbindung = connect(sim, &ZavSimulator::zeileGesendet, this, [this](const QByteArray& z) {
            if (z.startsWith("gs 3"))
                QMetaObject::invokeMethod(sim, [s = sim] { s->verbindungTrennen(); }, Qt::QueuedConnection);
        });
        hinweisBeiRuheMerken();
        befehl(207);
        disconnect(verbindung);
        QCOMPARE(form->ZAVVerbindungsart, 0);
        const QStringList gehoert = Anfragen(sim);
        QVERIFY2(!gehoert.contains(QStringLiteral("gn 4 N5")), qPrintable(gehoert.join('|')));
        // Slot 3 received its file name N4. Slot 4 received none of its new values.
        QCOMPARE(sim->zustand().einstellungen.gasarten[3].name, QByteArray("N4"));
        QCOMPARE(sim->zustand().einstellungen.gasarten[4].name == QByteArray("N5"), false);
        // The notice right at the quiet moment, before the link loss replaces it.
        QCOMPARE(beiRuhe, Texte("LabelFehlerLadenKonfiguration"));
        QVERIFY(form->isEnabled());
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
        // The lost link's page change and notice follow.
        QTRY_VERIFY(hinweis().startsWith(Texte("LabelKommunikationsfehler")));
        QVERIFY(!form->SeitenwechselAnstehend());
    }

    // The tiles of the gas-type list reach the codes through the dispatcher.
    void kachelSpeichern()
    {
        for (int i = 0; i < 10; ++i)
            form->ZAVGasname[i] = QStringLiteral("K%1").arg(i);
        // Page 52 is built directly and made current, so the click reaches that page's save panel.
        form->AktuelleSeite = 52;
        ZAVSeitenHilfe::SeiteBauen(form, 52);
        QVERIFY(FrameZAVGasartKonfigurieren);
        const QString datei = Pfad(QStringLiteral("kachel.gas"));
        gewaehlt = datei;
        // The click waits until TimerDoppelklick has stopped.
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), Frist);
        QTest::mouseClick(FrameZAVGasartKonfigurieren->PanelSpeichern, Qt::LeftButton);
        QCOMPARE(dialoge, QList<ZAVDateiDialogArt>{ZAVDateiDialogArt::GasartenSpeichern});
        TIniDatei ini;
        QVERIFY(ini.Laden(datei));
        // The file's section Gasart1 holds ZAVGasname[0].
        QCOMPARE(ini.ReadString("Gasart1", "Name", QString()), QStringLiteral("K0"));
        QCOMPARE(hinweis(), Texte("LabelKonfigurationGasartenGespeichert"));
    }

    // The real dialogs: title, file type, default extension, mode, size; cancelling gives no file.
    void echterDialog_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("laden");
        QTest::newRow("gas load") << int(ZAVDateiDialogArt::GasartenLaden) << "Konfiguration der Gasarten laden"
                                  << "Gasarten (*.gas)" << true;
        QTest::newRow("gas save") << int(ZAVDateiDialogArt::GasartenSpeichern)
                                  << "Konfiguration der Gasarten speichern" << "Gasarten (*.gas)" << false;
        QTest::newRow("backup load") << int(ZAVDateiDialogArt::BackupLaden) << "ZAV-Konfiguration laden"
                                     << "ZAV Backup (*.zav)" << true;
        QTest::newRow("backup save") << int(ZAVDateiDialogArt::BackupSpeichern)
                                     << "Backup der ZAV-Konfiguration speichern" << "ZAV Backup (*.zav)" << false;
    }

    void echterDialog()
    {
        QFETCH(int, art);
        QFETCH(QString, titel);
        QFETCH(QString, filter);
        QFETCH(bool, laden);
        // The hook is saved and cleared, so ZAVDateiWaehlen opens the real dialog.
        const auto ersatz = ZAVDateiDialogErsatz;
        ZAVDateiDialogErsatz = nullptr;
        bool gesehen = false;
        schritt(QStringLiteral("seen"), [&, this] {
            // One expression checks the title, the single filter, the default extension matching
            // the filter, the accept mode, and a size that fits the 800 by 480 form.
            gesehen = offen->windowTitle() == titel && offen->nameFilters() == QStringList{filter}
                && offen->defaultSuffix() == (filter.contains("gas") ? "gas" : "zav")
                && offen->acceptMode() == (laden ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave)
                && offen->size().width() <= 800 && offen->size().height() <= 480;
            BildSpeichern(offen, QStringLiteral("dialog_%1").arg(art));
            // Rejecting is the cancel. The expected empty result below shows that a cancelled
            // dialog gives no file.
            offen->reject();
            return true;
        });
        ablaufStarten();
        const QString datei = ZAVDateiWaehlen(ZAVDateiDialogArt(art));
        // Restored before the checks, because a failing check returns early and later cases need
        // the hook.
        ZAVDateiDialogErsatz = ersatz;
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        // The run must have finished two steps; fewer means the dialog never reached the check
        // above.
        QCOMPARE(erledigt.size(), 2);
        QVERIFY(gesehen);
        QCOMPARE(datei, QString());
    }

    // The dialog opens in the home folder, never the working directory, and next time in the
    // folder last chosen.
    void dialogOrdner()
    {
        const auto ersatz = ZAVDateiDialogErsatz;
        ZAVDateiDialogErsatz = nullptr;
        const QString gewaehlteDatei = Pfad(QStringLiteral("backup.zav"));
        QStringList startordner;
        QStringList ablaeufe;
        // Each call opens the backup-save dialog once. It either types the file name and presses
        // Enter, or cancels, and gathers the run's errors in ablaeufe.
        auto oeffnen = [&](bool waehlen) {
            schritt(QStringLiteral("folder"), [&, waehlen, this] {
                startordner.append(offen->directory().absolutePath());
                if (!waehlen) {
                    offen->reject();
                    return true;
                }
                // As a user would: the name typed into the dialog's name box, then Enter.
                auto* name = offen->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                // Looks up the name box by that object name and stops the run with a reason if it
                // is absent.
                if (!name)
                    return abbrechen(QStringLiteral("no name box"));
                name->setText(gewaehlteDatei);
                QTest::keyClick(name, Qt::Key_Return);
                return true;
            });
            ablaufStarten();
            const QString datei = ZAVDateiWaehlen(ZAVDateiDialogArt::BackupSpeichern);
            ablaeufe += fehler;
            if (erledigt.size() != 2)
                ablaeufe.append(QStringLiteral("steps done: ") + erledigt.join(QLatin1String(", ")));
            return datei;
        };
        // The working directory is moved away from home, so a dialog starting there would show a
        // different first folder.
        QDir::setCurrent(QDir::tempPath());
        const QString erste = oeffnen(true);
        const QString zweite = oeffnen(false);
        ZAVDateiDialogErsatz = ersatz;
        QVERIFY2(ablaeufe.isEmpty(), qPrintable(ablaeufe.join(QLatin1Char('\n'))));
        QCOMPARE(startordner.size(), 2);
        // The first open starts in the home folder. The second starts in the folder of the file
        // chosen the first time.
        QCOMPARE(startordner.at(0), QDir::homePath());
        QCOMPARE(QFileInfo(erste).absoluteFilePath(), QFileInfo(gewaehlteDatei).absoluteFilePath());
        QCOMPARE(startordner.at(1), QFileInfo(gewaehlteDatei).absolutePath());
        // The second run cancelled, so it returns an empty name.
        QCOMPARE(zweite, QString());
    }

    void gasartenImportOhneVerbindung()
    {
        const QString datei = Pfad(QStringLiteral("ohne.gas"));
        // A valid file with all ten sections. Without a link, only the missing connection can
        // produce the load error.
        DateiSchreiben(datei, QStringLiteral("[Gasart1]\r\nName=G1\r\nFaktor=1000\r\nSichtbar=0\r\n"
                                             "[Gasart2]\r\nName=G2\r\nFaktor=1000\r\nSichtbar=0\r\n")
                                  + GueltigeRestslots());
        gewaehlt = datei;
        form->Benutzerlevel = 3;
        befehl(207);
        QCOMPARE(hinweis(), Texte("LabelFehlerLadenKonfiguration"));
    }
};

// QTEST_MAIN creates the application and runs the private slots in order. Because Q_OBJECT is used
// in this source file, the moc output is included below it.
QTEST_MAIN(TestZAVServiceDateien)
#include "tst_zavservicedateien.moc"
