#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "Fingertipp.h"
#include "programm/Main.h"
#include "app/Hinweis.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZAVTestRegler.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_Shunttyp.h"

// A technician's road against the regulator simulator, over a pseudo-terminal and over TCP: home
// page -> Monitoring -> folder question -> shunt choice -> page 40 -> Log Start -> samples from the
// real poll -> Log Stop -> the CSV file line by line; then leaving the page mid-recording, the
// save-error notice over the full-window page and the base-flow steps.
class TestZAVMonitoringEnde2Ende : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<ZAVTest::Regler> regler;
    QTemporaryDir ordner;

    // A command as a tile sends it, once the double-click lock is free; then the page change, and
    // a recording's start once the version for its header is in.
    void befehl(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerMenu.isActive() && !form->AufzeichnungStartet, 10000);
    }

    QString logPfad() const { return form->MonitoringPfad + form->LogDateiname + QStringLiteral(".csv"); }

    static QList<QByteArray> zeilen(const QString& pfad)
    {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray b = f.readAll();
        if (!b.endsWith("\r\n"))
            return {"<no CR LF at the end>"};
        QList<QByteArray> z = b.left(b.size() - 1).split('\n');
        for (QByteArray& zeile : z) {
            if (!zeile.endsWith('\r'))
                return {"<LF without CR>"};
            zeile.chop(1);
        }
        return z;
    }

    // Header of a recording made with the simulator's firmware 1.9.0 and shunt slot 3 (200 A).
    void kopfPruefen(const QList<QByteArray>& z, bool seriell)
    {
        QVERIFY(z.size() >= 9);
        QCOMPARE(z[0], "Software;" + form->LabelVersion->text().toLatin1());
        QCOMPARE(z[1], "Firmware;" + form->ZAVFirmwareText.toLatin1());
        QCOMPARE(z[2], QByteArray("Shunt [A];200"));
        QCOMPARE(z[3], QByteArray("Gas type;0"));
        QCOMPARE(z[4], QByteArray("Gas factor;1000"));
        QCOMPARE(z[5], QByteArray("Gas flow PR;10"));
        QCOMPARE(z[6], QByteArray(seriell ? "serial interface" : "Ethernet"));
        QCOMPARE(z[7], QByteArray("metric"));
        QVERIFY(z[8].startsWith("Timestamp [ms];Current [A];Gas flow [l/min];"));
    }

    // Every data line: nine fields, rising ms, the simulator's values (current 500/1000 x 200 A).
    void datenPruefen(const QList<QByteArray>& z, int anzahl)
    {
        QCOMPARE(z.size() - 9, anzahl);
        qint64 vorher = -1;
        for (int i = 9; i < z.size(); ++i) {
            const QList<QByteArray> f = z[i].split(';');
            QCOMPARE(f.size(), 9);
            bool ok = false;
            const qint64 ms = f[0].toLongLong(&ok);
            QVERIFY(ok);
            QVERIFY2(ms > vorher, z[i].constData());
            vorher = ms;
            QCOMPARE(f[1], QByteArray("100.000"));
            QCOMPARE(f[2], QByteArray("12.000"));
            QCOMPARE(f[3], QByteArray("4.000"));
            QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}$")).match(QString::fromLatin1(f[7])).hasMatch());
            QVERIFY(QRegularExpression(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}\\.\\d{1,3}$"))
                        .match(QString::fromLatin1(f[8])).hasMatch());
        }
    }

    // Home page -> 87 -> question 7 -> shunt page -> slot 4 (code 175) -> page 40.
    void zurMonitoringSeite()
    {
        form->AlleSeitenFreigeben({});
        form->VerlaufTiefe = 0;
        form->AktuelleSeite = 34;
        form->FrameAnzeigen(34);
        befehl(87);
        QCOMPARE(form->Hinweisfrage, 7);
        QVERIFY(ZAVTest::HinweisSichtbar(form.get()));
        befehl(250);
        QVERIFY(FrameZAVShunttyp);
        QCOMPARE(form->Shunttyp, 100 + 0);
        befehl(175);
        QVERIFY(FrameZAVMonitoring);
        QCOMPARE(form->Shunttyp, 3);
        QCOMPARE(form->AktuelleSeite, 40);
        QVERIFY(form->PanelMonitoring->isVisible());
        QVERIFY(FrameZAVMonitoring->isVisible());
        QVERIFY(form->LogDateiname.startsWith(QStringLiteral("LogFile_")));
        QCOMPARE(FrameZAVMonitoring->LabelDateinameWert->text(), form->LogDateiname);
        QVERIFY(FrameZAVMonitoring->PanelLogStart->isEnabled());
    }

    static int Datenzeilen(const QString& pfad) { return int(zeilen(pfad).size()) - 9; }

    void aufzeichnen(int mindestens)
    {
        QTRY_VERIFY_WITH_TIMEOUT(FrameZAVMonitoring && FrameZAVMonitoring->Log().Datenzeilen() >= quint64(mindestens),
                                 20000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        form = ZAVTest::FormErstellen();
        QVERIFY(form);
    }

    void init()
    {
        regler = std::make_unique<ZAVTest::Regler>();
        regler->sim.setDrift(false);
        form->Shunttyp = 0;
        form->Shunttypen[3] = 200;
        form->Metrisch = true;
        form->MonitoringZeitstempelRelativ = true;
        // A folder per case: automatic names of one second would otherwise meet.
        static int fall = 0;
        const QString unterordner = ordner.filePath(QString::number(++fall));
        QVERIFY(QDir().mkpath(unterordner));
        form->MonitoringPfad = unterordner + QLatin1Char('/');
        form->Benutzerlevel = 1;
    }

    void cleanup()
    {
        if (FrameZAVMonitoring)
            befehl(255);
        ZAVTest::Trennen(form.get());
        regler.reset();
    }

    void cleanupTestCase() { form.reset(); }

    void weg_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::newRow("pty") << "pty";
        QTest::newRow("tcp") << "tcp";
    }

    void weg()
    {
        QFETCH(QString, transport);
        const bool seriell = transport == QLatin1String("pty");
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, ZAVTest::Modus(transport)));
        zurMonitoringSeite();
        ZAVTest::PollPause.freigeben();
        // An idle tick reads the pressure-mode gas flow that the header carries.
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVGasflussDR, 10, 30000);

        // No request of the start, the poll's included, ever meets a recording without its log.
        int ohneLog = 0;
        ZAVTest::Beobachter waechter(regler->sim, &ZavSimulator::anfrageEmpfangen, [this, &ohneLog](const QString&) {
            if (form->AufzeichnungLaeuft && !(FrameZAVMonitoring && FrameZAVMonitoring->LogOffen()))
                ++ohneLog;
        });
        befehl(106);
        QVERIFY(form->AufzeichnungLaeuft);
        QVERIFY(FrameZAVMonitoring->LogOffen());
        QVERIFY(FrameZAVMonitoring->PanelLogStart->isHidden());
        QVERIFY(FrameZAVMonitoring->PanelLogStop->isVisible());
        aufzeichnen(12);
        QCOMPARE(form->ZAVAbfrage->intervall(), seriell ? 25 : 95);

        // The value line does not rename the log while it records.
        const QString name = form->LogDateiname;
        befehl(105);
        QVERIFY(form->PanelTexteingabe->isHidden());
        QVERIFY(form->PanelMonitoring->isVisible());
        QCOMPARE(form->LogDateiname, name);

        befehl(107);
        QVERIFY(!form->AufzeichnungLaeuft);
        QVERIFY(!FrameZAVMonitoring->LogOffen());
        QVERIFY(FrameZAVMonitoring->PanelLogSpeichern->isEnabled());
        QVERIFY(FrameZAVMonitoring->PanelLogStop->isHidden());
        const int n = int(FrameZAVMonitoring->Log().Datenzeilen());
        QVERIFY(n >= 12);
        // A tick that was waiting for its replies at the stop still charts its sample.
        QVERIFY(FrameZAVMonitoring->Fenster().Anzahl() >= qsizetype(n));

        const QList<QByteArray> z = zeilen(logPfad());
        kopfPruefen(z, seriell);
        datenPruefen(z, n);
        QCOMPARE(ohneLog, 0);

        // Nothing is appended after the stop, however long the poll runs.
        QTest::qWait(300);
        QCOMPARE(zeilen(logPfad()).size(), z.size());
    }

    // Home in the middle of a recording ends it like Log Stop: a closed, complete file.
    void verlassenWaehrendAufzeichnung_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<int>("weg");
        QTest::newRow("pty, Home") << "pty" << 255;
        QTest::newRow("tcp, Home") << "tcp" << 255;
        QTest::newRow("pty, settings page") << "pty" << 112;
        QTest::newRow("pty, link loss") << "pty" << 0;
        QTest::newRow("tcp, program close") << "tcp" << -1;
    }

    void verlassenWaehrendAufzeichnung()
    {
        QFETCH(QString, transport);
        QFETCH(int, weg);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, ZAVTest::Modus(transport)));
        zurMonitoringSeite();
        ZAVTest::PollPause.freigeben();
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVGasflussDR, 10, 30000);
        befehl(106);
        QVERIFY(form->AufzeichnungLaeuft);
        aufzeichnen(8);
        const QString pfad = logPfad();
        QPointer<TFrameZAVMonitoring> seite = FrameZAVMonitoring;
        const ZAVMonitoringLog* log = &seite->Log();
        form->TimerDoppelklick.stop();
        int n = 0;
        if (weg == 0) {
            // The regulator falls silent: the resends give up, the link drops and Home frees the page.
            regler->sim.setStumm(true);
            QTRY_VERIFY_WITH_TIMEOUT(form->ZAVVerbindungsart == 0, 20000);
            QTRY_VERIFY(!form->AufzeichnungLaeuft);
            QTRY_VERIFY_WITH_TIMEOUT(!seite, 30000);
            n = Datenzeilen(pfad);
            QVERIFY(n >= 8);
        } else if (weg == -1) {
            form->FormClose();
            QVERIFY(!form->AufzeichnungLaeuft);
            QVERIFY(!log->Offen());
            n = int(log->Datenzeilen());
        } else {
            form->BefehlAusfuehren(weg);
            // The recording is over before the page change is even built.
            QVERIFY(!form->AufzeichnungLaeuft);
            QVERIFY(seite);
            QVERIFY(!log->Offen());
            n = int(log->Datenzeilen());
            QTRY_VERIFY_WITH_TIMEOUT(!form->TimerMenu.isActive(), 30000);
            QVERIFY(!FrameZAVMonitoring);
            QTRY_VERIFY(!seite);
        }
        const QList<QByteArray> z = zeilen(pfad);
        kopfPruefen(z, transport == QLatin1String("pty"));
        datenPruefen(z, n);
        QTest::qWait(200);
        QCOMPARE(zeilen(pfad).size(), z.size());
        if (weg > 0)
            QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
    }

    // Question 9 before an existing file is overwritten; Nein renames, Ja overwrites. The
    // save-error notice shows over the full-window page and gives the page back afterwards.
    void eingefuegterName()
    {
        // The name prompt (105) with a name pasted from the clipboard: the key filter never saw
        // its "/", the confirmed text is refused all the same and nothing leaves the folder. A
        // name of blanks alone, plain or no-break or characters that draw nothing, is refused too,
        // and so are the names whose log would be such a name or too long a one (the ".csv"
        // added): each with the file dialogs' reason in a notice over the prompt, which stays open
        // for another name.
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        zurMonitoringSeite();
        const QString name = form->LogDateiname;
        const QString eltern = QDir::cleanPath(form->MonitoringPfad + QStringLiteral(".."));
        befehl(105);
        TFrameTexteingabe* t = form->FrameTexteingabe;
        QVERIFY(form->PanelTexteingabe->isVisible());
        QCOMPARE(form->Eingabekontext, 20);
        const QString sonder = Texte("LabelNameSonderzeichen").arg(QStringLiteral("\" * / : < > ? \\ |").replace(QLatin1Char(' '), QChar(0x00A0)));
        QList<QPair<QString, QString>> abgelehnt = {
            {QStringLiteral("../escaped_by_paste"), sonder},
            {QStringLiteral("   "), Texte("LabelNameNurPunkte")},
            {QStringLiteral("\u00A0\u00A0"), Texte("LabelNameNurPunkte")},
            {QStringLiteral("\u00A0.csv"), Texte("LabelNameNurPunkte")},
            {QString(252, QLatin1Char('x')), Texte("LabelNameZuLang")},
        };
        // Hangul fillers and the braille blank, alone and before the type.
        for (const QChar leer : {QChar(0x3164), QChar(0x2800), QChar(0xFFA0)}) {
            abgelehnt.append({QString(leer), Texte("LabelNameNurPunkte")});
            abgelehnt.append({QString(leer) + QStringLiteral(".csv"), Texte("LabelNameNurPunkte")});
        }
        for (const auto& [text, grund] : abgelehnt) {
            QGuiApplication::clipboard()->setText(text);
            t->EditText->selectAll();
            QTest::keySequence(t->EditText, QKeySequence::Paste);
            QCOMPARE(t->EditText->text(), text);
            form->TimerDoppelklick.stop();
            QTest::keyClick(t->EditText, Qt::Key_Return);
            QVERIFY(t->SignalLaeuft());
            QVERIFY(form->PanelTexteingabe->isVisible());
            QCOMPARE(form->LogDateiname, name);
            QVERIFY(ZAVTest::HinweisSichtbar(form.get()));
            QCOMPARE(ZAVTest::HinweisText(form.get()), grund);
            QVERIFY(form->FrameHinweis->OKSichtbar());
            form->TimerDoppelklick.stop();
            Fingertipp::Tippen(form->FrameHinweis->PanelOK);
            QTRY_VERIFY(!ZAVTest::HinweisSichtbar(form.get()));
            QVERIFY(form->PanelTexteingabe->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!t->SignalLaeuft(), 10000);
        }
        form->TimerDoppelklick.stop();
        QTest::keyClick(t->EditText, Qt::Key_Escape);
        QTRY_VERIFY(form->PanelTexteingabe->isHidden());
        QVERIFY(form->PanelMonitoring->isVisible());
        QCOMPARE(form->LogDateiname, name);
        QCOMPARE(QDir(form->MonitoringPfad).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

        befehl(106);
        QVERIFY(form->AufzeichnungLaeuft);
        befehl(107);
        QVERIFY(QFileInfo::exists(logPfad()));
        QVERIFY(!QFileInfo::exists(QDir(eltern).filePath(QStringLiteral("escaped_by_paste.csv"))));

        // A name that got past every prompt still names no file outside the folder: Log Start
        // finds no file to create and says so.
        form->LogDateiname = QStringLiteral("../escaped_direct");
        FrameZAVMonitoring->DateinameAnzeigen();
        befehl(106);
        QVERIFY(!form->AufzeichnungLaeuft);
        QVERIFY(ZAVTest::HinweisSichtbar(form.get()));
        QCOMPARE(ZAVTest::HinweisText(form.get()), Texte("LabelFehlerSpeichernLogdatei"));
        QVERIFY(!QFileInfo::exists(QDir(eltern).filePath(QStringLiteral("escaped_direct.csv"))));
        befehl(253);
        form->LogDateiname = name;
        FrameZAVMonitoring->DateinameAnzeigen();
    }

    // Names the prompt takes are names Log Start can write, up to the longest (251 bytes and
    // ".csv"); the report of the same name beside the log.
    void genommenerName_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::newRow("ordinary") << QStringLiteral("Probe Linie 2");
        QTest::newRow("the type typed") << QStringLiteral("Probe.csv");
        QTest::newRow("a Hangul filler between letters") << QStringLiteral("a\u3164b");
        QTest::newRow("251 bytes") << QString(251, QLatin1Char('x'));
        QTest::newRow("125 umlauts and a letter, 251 bytes") << QString(125, QChar(0xe4)) + QLatin1Char('x');
    }

    void genommenerName()
    {
        QFETCH(QString, eingabe);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        zurMonitoringSeite();
        befehl(105);
        TFrameTexteingabe* t = form->FrameTexteingabe;
        QVERIFY(form->PanelTexteingabe->isVisible());
        QGuiApplication::clipboard()->setText(eingabe);
        t->EditText->selectAll();
        QTest::keySequence(t->EditText, QKeySequence::Paste);
        QCOMPARE(t->EditText->text(), eingabe);
        form->TimerDoppelklick.stop();
        QTest::keyClick(t->EditText, Qt::Key_Return);
        QTRY_VERIFY(form->PanelTexteingabe->isHidden());
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
        QCOMPARE(form->LogDateiname, eingabe);
        QCOMPARE(FrameZAVMonitoring->LabelDateinameWert->text(), eingabe);

        befehl(106);
        QVERIFY(form->AufzeichnungLaeuft);
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
        befehl(107);
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
        const QList<QByteArray> z = zeilen(form->MonitoringPfad + eingabe + QStringLiteral(".csv"));
        QVERIFY(z.size() >= 9);
        QVERIFY(z[8].startsWith("Timestamp [ms];"));
        befehl(108);
        QTRY_VERIFY_WITH_TIMEOUT(!ZAVTest::HinweisSichtbar(form.get())
                                     || ZAVTest::HinweisText(form.get()) != Texte("LabelBitteWarten"),
                                 30000);
        QVERIFY2(!ZAVTest::HinweisSichtbar(form.get()), qPrintable(ZAVTest::HinweisText(form.get())));
        QCOMPARE(QDir(form->MonitoringPfad).entryList(QDir::Files),
                 QStringList({eingabe + QStringLiteral(".csv"), eingabe + QStringLiteral(".pdf")}));
    }

    // Renamed on the Dateiname tile after the recording, Log Speichern looks for a log of the new
    // name: the notice names the file it could not read.
    void berichtNachUmbenennen()
    {
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        zurMonitoringSeite();
        befehl(106);
        QVERIFY(form->AufzeichnungLaeuft);
        befehl(107);
        const QString aufgezeichnet = form->LogDateiname + QStringLiteral(".csv");
        QVERIFY(FrameZAVMonitoring->PanelLogSpeichern->isEnabled());

        befehl(105);
        TFrameTexteingabe* t = form->FrameTexteingabe;
        QVERIFY(form->PanelTexteingabe->isVisible());
        t->EditText->selectAll();
        QTest::keyClicks(t->EditText, QStringLiteral("Halle 3"));
        form->TimerDoppelklick.stop();
        QTest::keyClick(t->EditText, Qt::Key_Return);
        QTRY_VERIFY(form->PanelTexteingabe->isHidden());
        QCOMPARE(form->LogDateiname, QStringLiteral("Halle 3"));

        befehl(108);
        QTRY_VERIFY_WITH_TIMEOUT(ZAVTest::HinweisSichtbar(form.get())
                                     && ZAVTest::HinweisText(form.get()) != Texte("LabelBitteWarten"),
                                 30000);
        QCOMPARE(ZAVTest::HinweisText(form.get()).split(QLatin1Char('\n')),
                 QStringList({Texte("LabelMonitoringberichtFehler"), QStringLiteral("Halle 3.csv"),
                              Texte("LabelLogdateiNichtLesbar")}));
        QCOMPARE(QDir(form->MonitoringPfad).entryList(QDir::Files), QStringList{aufgezeichnet});
        befehl(253);
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
        QVERIFY(form->PanelMonitoring->isVisible());
        // Log Speichern stays for another try.
        QVERIFY(FrameZAVMonitoring->PanelLogSpeichern->isEnabled());
    }

    void fragenUndFehler()
    {
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        zurMonitoringSeite();
        QFile alt(logPfad());
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt\r\n");
        alt.close();

        befehl(106);
        QCOMPARE(form->Hinweisfrage, 9);
        QVERIFY(form->PanelMonitoring->isHidden());
        QVERIFY(ZAVTest::HinweisSichtbar(form.get()));
        QVERIFY(!form->AufzeichnungLaeuft);
        const QString altName = form->LogDateiname;
        form->LogDateiname = QStringLiteral("x");
        befehl(251); // Nein: a fresh automatic name, nothing overwritten
        QVERIFY(form->LogDateiname.startsWith(QStringLiteral("LogFile_")));
        QCOMPARE(FrameZAVMonitoring->LabelDateinameWert->text(), form->LogDateiname);
        QVERIFY(form->PanelMonitoring->isVisible());
        QVERIFY(!form->AufzeichnungLaeuft);
        form->LogDateiname = altName;
        FrameZAVMonitoring->DateinameAnzeigen();

        befehl(106);
        QCOMPARE(form->Hinweisfrage, 9);
        befehl(250); // Ja: overwritten, recording
        QVERIFY(form->AufzeichnungLaeuft);
        QVERIFY(form->PanelMonitoring->isVisible());
        befehl(107);
        QVERIFY(!zeilen(logPfad()).contains("alt"));

        // A loaded log's name on the tile: question 10, Ja proposes a new name and starts nothing.
        FrameZAVMonitoring->LabelDateinameWert->setText(QStringLiteral("other.csv"));
        befehl(106);
        QCOMPARE(form->Hinweisfrage, 10);
        befehl(250);
        QVERIFY(!form->AufzeichnungLaeuft);
        QCOMPARE(FrameZAVMonitoring->LabelDateinameWert->text(), form->LogDateiname);

        // The folder vanished: the notice is visible over page 40 and gives it back.
        form->MonitoringPfad = ordner.filePath(QStringLiteral("fehlt/"));
        befehl(106);
        QVERIFY(!form->AufzeichnungLaeuft);
        QCOMPARE(form->Hinweisfrage, 0);
        QVERIFY(ZAVTest::HinweisSichtbar(form.get()));
        QVERIFY(form->PanelMonitoring->isHidden());
        QCOMPARE(ZAVTest::HinweisText(form.get()), Texte("LabelFehlerSpeichernLogdatei"));
        QVERIFY(!FrameZAVMonitoring->PanelLogStart->isHidden());
        befehl(253);
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
        QVERIFY(form->PanelMonitoring->isVisible());
    }

    void basisflussSchritte_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("nachher");
        QTest::addColumn<QString>("anfrage");
        QTest::newRow("+ at 23") << 23 << 110 << 23 << "";
        QTest::newRow("- at 2") << 2 << 111 << 2 << "";
        QTest::newRow("+ at 10") << 10 << 110 << 11 << "fmax 11";
        QTest::newRow("- at 10") << 10 << 111 << 9 << "fmax 9";
    }

    void basisflussSchritte()
    {
        QFETCH(int, vorher);
        QFETCH(int, code);
        QFETCH(int, nachher);
        QFETCH(QString, anfrage);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        zurMonitoringSeite();
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        QTRY_VERIFY(!form->ZAVAnfragen->offen());
        regler->leeren();
        form->ZAVBasisfluss = vorher;
        befehl(code);
        QCOMPARE(form->ZAVBasisfluss, nachher);
        // The write is queued; the poll is stopped, so the engine runs empty once it is out.
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVAnfragen->ruhig(), 10000);
        const QStringList gesendet = regler->nehmen();
        if (anfrage.isEmpty()) {
            QVERIFY2(gesendet.filter(QStringLiteral("fmax")).isEmpty(), qPrintable(gesendet.join(',')));
        } else {
            QVERIFY2(gesendet.contains(anfrage), qPrintable(gesendet.join(',')));
            // The reply refreshes the base-flow display.
            QTRY_COMPARE(FrameZAVMonitoring->LabelDurchflussWert->text(), QString::number(nachher) + QStringLiteral(",0 "));
        }
    }

    // Questions 7 and 8 of the way in: a chosen folder leads on to the shunt choice and page 40,
    // a cancelled dialog or Abbrechen back to the regulator's home page.
    void ordnerFragen_data()
    {
        QTest::addColumn<bool>("ordnerDa");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("waehlen");
        QTest::addColumn<bool>("seite40");
        QTest::newRow("7 Nein, folder chosen") << true << 251 << true << true;
        QTest::newRow("7 Nein, dialog cancelled") << true << 251 << false << false;
        QTest::newRow("8 OK, folder chosen") << false << 252 << true << true;
        QTest::newRow("8 OK, dialog cancelled") << false << 252 << false << false;
        QTest::newRow("8 Abbrechen") << false << 253 << false << false;
    }

    void ordnerFragen()
    {
        QFETCH(bool, ordnerDa);
        QFETCH(int, antwort);
        QFETCH(bool, waehlen);
        QFETCH(bool, seite40);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        const QString gewaehlt = form->MonitoringPfad + QStringLiteral("gewaehlt");
        QVERIFY(QDir().mkpath(gewaehlt));
        if (!ordnerDa)
            form->MonitoringPfad = ordner.filePath(QStringLiteral("fehlt/"));
        const QString vorher = form->MonitoringPfad;
        form->OrdnerDialog = [&](const QString&) { return waehlen ? gewaehlt : QString(); };
        form->AlleSeitenFreigeben({});
        form->VerlaufTiefe = 0;
        form->AktuelleSeite = 34;
        form->FrameAnzeigen(34);
        befehl(87);
        QCOMPARE(form->Hinweisfrage, ordnerDa ? 7 : 8);
        befehl(antwort);
        form->OrdnerDialog = nullptr;
        if (!seite40) {
            QCOMPARE(form->AktuelleSeite, 34);
            QVERIFY(FrameZAVHome);
            QCOMPARE(form->MonitoringPfad, vorher);
            QVERIFY(!FrameZAVShunttyp);
            return;
        }
        QCOMPARE(form->MonitoringPfad, gewaehlt + QLatin1Char('/'));
        QVERIFY(FrameZAVShunttyp);
        befehl(173);
        QVERIFY(FrameZAVMonitoring);
        QCOMPARE(form->Shunttyp, 1);
        QVERIFY(form->PanelMonitoring->isVisible());
    }

    // Without a link code 87 opens the page at once as a viewer of stored logs.
    void ohneVerbindung()
    {
        form->AlleSeitenFreigeben({});
        form->AktuelleSeite = 34;
        form->FrameAnzeigen(34);
        befehl(87);
        QVERIFY(FrameZAVMonitoring);
        QVERIFY(!FrameZAVMonitoring->PanelLogStart->isEnabled());
        QVERIFY(FrameZAVMonitoring->PanelLogLaden->isEnabled());
        befehl(106); // greyed tile, but a code from elsewhere still starts nothing without a log
        QVERIFY(!form->AufzeichnungLaeuft);
    }
};

QTEST_MAIN(TestZAVMonitoringEnde2Ende)
#include "tst_zavmonitoringende2ende.moc"
