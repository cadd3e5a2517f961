#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <cmath>

#include "DiagrammZahlen.h"
#include "Sanitizer.h"
#include "app/Hinweis.h"
#include "app/Kachel.h"
#include "programm/Main.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "qyn/Qyn_monitoringExport.h"
#include "zav/ZAVTestRegler.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/monitoring/ZAVDiagrammBild.h"

#include "zav/monitoring/Adressraumgrenze.h"

// Page 40 with a stored log: Log Laden (109) and Log Speichern (108) through the dispatcher, the
// statistics line, the decimated view and its zoom, failures with their notice and the page freed
// while the dialog is open.

namespace {

QByteArray Log(int zeilen, int abstandMs, const QByteArray& zusatz = QByteArray())
{
    QByteArray d = "Software;1.0.0\r\nFirmware;A.1.9.0\r\nmetric\r\n"
                   "Timestamp [ms];Current [A];Gas flow [l/min];Incoming pressure [bar];x;x;x;x;x\r\n";
    for (int i = 1; i <= zeilen; ++i)
        d += QByteArray::number(qint64(i) * abstandMs) + ";" + QByteArray::number(140 + i % 20) + ".000;"
            + (i % 2 ? "11.500;2.500" : "12.500;3.500") + ";2.000;24.000;20.000;2026.12.01;10:00:00.0\r\n";
    return d + zusatz;
}

bool Schreiben(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

// A log of the given rows "time;current;flow;pressure", each completed to nine fields.
QByteArray Zeilen(const QList<QByteArray>& zeilen)
{
    QByteArray d = "Software;1.0.0\r\nmetric\r\n"
                   "Timestamp [ms];Current [A];Gas flow [l/min];Incoming pressure [bar];x;x;x;x;x\r\n";
    for (const QByteArray& z : zeilen)
        d += z + ";2.000;24.000;20.000;2026.12.01;10:00:00.0\r\n";
    return d;
}

// Resident memory of this process now.
qint64 ResidentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// Ticks an axis asks Qt Charts for over its range.
double Ticks(const QValueAxis* a)
{
    if (a->tickType() != QValueAxis::TicksDynamic)
        return a->tickCount();
    return (a->max() - a->min()) / a->tickInterval() + 1.0;
}

} // namespace

class TestZAVLogAnsicht : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    QPointer<TFrameZAVMonitoring> seite;
    QTemporaryDir ordner;
    int dialoge = 0;

    TFrameZAVMonitoring* neueSeite()
    {
        delete seite.data();
        seite = new TFrameZAVMonitoring(form.get());
        FrameZAVMonitoring = seite;
        seite->setParent(form->PanelMonitoring);
        seite->setGeometry(0, 0, 800, 480);
        form->PanelMonitoring->show();
        seite->show();
        return seite.data();
    }

    // The command and, for Log Laden and Log Speichern, the read on the worker and what follows it.
    void befehl(int code)
    {
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
        QTRY_VERIFY_WITH_TIMEOUT(!ZAVMonitoringAuswertungLaeuft(), 30000);
    }

    void dialogLiefert(const QString& datei)
    {
        form->LogdateiDialog = [this, datei](const QString& start) {
            ++dialoge;
            [&] { QCOMPARE(start, form->MonitoringPfad); }();
            return datei;
        };
    }

private slots:
    void initTestCase()
    {
        // A log written with decimal points read under the C locale, its values shown in German.
        QLocale::setDefault(QLocale::c());
        form = ZAVTest::FormErstellen();
        QVERIFY(form);
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
        form->MonitoringPfad = ordner.path() + QLatin1Char('/');
        form->LogDateiname = QStringLiteral("Lauf");
    }

    void init()
    {
        form->Metrisch = true;
        form->MonitoringZeitstempelRelativ = true;
        neueSeite();
        dialoge = 0;
    }

    void cleanup()
    {
        form->LogdateiDialog = nullptr;
        form->PanelHinweis->hide();
        form->MonitoringPanelVerdeckt = false;
        delete seite.data();
    }

    void cleanupTestCase() { form.reset(); }

    // Log Laden: the chosen file's statistics, its name on the tile, the tiles of mode 0.
    void laden_data()
    {
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<QString>("werte");
        QTest::newRow("metric") << true
                                << "Verbrauchte Gasmenge: 120 l  -  Eingangsdruck: 3 bar  -  Durchschnittlicher "
                                   "Gasfluss: 12 l/min";
        QTest::newRow("imperial") << false
                                  << "Verbrauchte Gasmenge: 4,24 cf  -  Eingangsdruck: 43,5 psi  -  Durchschnittlicher "
                                     "Gasfluss: 25,43 cf/h";
    }

    void laden()
    {
        QFETCH(bool, metrisch);
        form->Metrisch = metrisch;
        const QString datei = ordner.filePath(QStringLiteral("Lauf 7.v2.csv"));
        QVERIFY(Schreiben(datei, Log(60, 10000)));
        dialogLiefert(datei);
        befehl(109);
        QCOMPARE(dialoge, 1);
        QTEST(seite->LabelWerte->text(), "werte");
        QCOMPARE(seite->LabelDateinameWert->text(), QStringLiteral("Lauf 7.v2"));
        QVERIFY(!seite->LiveAnzeige);
        QVERIFY(!seite->DateiImperial);
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(form->PanelMonitoring->isVisible());
        QVERIFY(seite->PanelLogLaden->isEnabled());
        QVERIFY(!seite->PanelLogSpeichern->isEnabled());
        QCOMPARE(seite->AchseStromLinks->max(), 169.0); // largest current 159 + 10
        seite->DiagrammeZeichnen();
        QCOMPARE(seite->Series1->count(), 60);
        QCOMPARE(seite->Series5->at(0).y(), metrisch ? 12.0 : 12 * 2.119);
    }

    // A bad line: a notice says why; the fresh page stays as it was, empty, live and without a
    // name; OK brings the page back. The report of a stopped recording stays within reach.
    void ladenFehler_data()
    {
        QTest::addColumn<int>("modusVorher");
        QTest::addColumn<bool>("speichern");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("zeile");
        const QByteArray kaputt = Log(5, 1000, "6000;1;2\r\n");
        QTest::newRow("recording stopped, report pending") << 3 << true << kaputt << 10;
        QTest::newRow("no report pending") << 0 << false << kaputt << 10;
        // The wire-feed page's chart export lies in the same folder under the same name pattern.
        const QByteArray export_ = QYNMonitoringExport::Text(QYNMonitoringExport::Tabelle({}, {}));
        QTest::newRow("wire-feed chart export") << 0 << false << export_ << 1;
    }

    void ladenFehler()
    {
        QFETCH(int, modusVorher);
        QFETCH(QByteArray, inhalt);
        QFETCH(int, zeile);
        seite->LogKachelnSetzen(modusVorher);
        const QString datei = ordner.filePath(QStringLiteral("kaputt.csv"));
        QVERIFY(Schreiben(datei, inhalt));
        dialogLiefert(datei);
        befehl(109);
        QVERIFY(form->PanelHinweis->isVisible());
        QCOMPARE(form->Hinweisfrage, 0);
        const QString text = Texte("LabelLogdateiLadenFehler") + QLatin1Char('\n') + QStringLiteral("kaputt.csv\n")
            + Texte("LabelLogdateiZeileFehlerhaft") + QLatin1Char(' ') + QString::number(zeile);
        QCOMPARE(form->FrameHinweis->LabelHinweis->text(), text);
        QVERIFY(seite->LiveAnzeige);
        QVERIFY(seite->LabelWerte->text().isEmpty());
        QCOMPARE(seite->LabelDateinameWert->text(), QString());
        QTEST(seite->PanelLogSpeichern->Freigegeben(), "speichern");
        QVERIFY(seite->PanelLogLaden->Freigegeben());
        befehl(253);
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(form->PanelMonitoring->isVisible());
    }

    // A cancelled dialog changes nothing; a page freed while the dialog is open is not touched.
    void abbruchUndFreigabe()
    {
        seite->LabelWerte->setText(QStringLiteral("vorher"));
        dialogLiefert(QString());
        befehl(109);
        QCOMPARE(seite->LabelWerte->text(), QStringLiteral("vorher"));
        QVERIFY(form->PanelHinweis->isHidden());

        const QString datei = ordner.filePath(QStringLiteral("frei.csv"));
        QVERIFY(Schreiben(datei, Log(5, 1000)));
        form->LogdateiDialog = [this, datei](const QString&) {
            form->SeiteFreigeben(QStringLiteral("FrameZAVMonitoring"));
            return datei;
        };
        befehl(109);
        QVERIFY(!FrameZAVMonitoring);
        QVERIFY(form->PanelHinweis->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!seite);
    }

    // The page freed, or freed and built anew, while the dialog is open: the command ends there,
    // before the wait banner and the load.
    void seiteImDialogErsetzt_data()
    {
        QTest::addColumn<bool>("neu");
        QTest::newRow("freed") << false;
        QTest::newRow("built anew") << true;
    }

    void seiteImDialogErsetzt()
    {
        QFETCH(bool, neu);
        const QString datei = ordner.filePath(QStringLiteral("ersetzt.csv"));
        QVERIFY(Schreiben(datei, Log(5, 1000)));
        const QPointer<TFrameZAVMonitoring> alt = seite;
        form->LogdateiDialog = [this, datei, neu](const QString&) {
            form->SeiteFreigeben(QStringLiteral("FrameZAVMonitoring"));
            if (neu) {
                seite.clear(); // the freed page waits for its deletion
                neueSeite();
            }
            return datei;
        };
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(109);
        QVERIFY(alt);
        QVERIFY(!ZAVMonitoringAuswertungLaeuft());
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(form->PanelMonitoring->isVisible());
        QCOMPARE(FrameZAVMonitoring.data(), neu ? seite.data() : nullptr);
    }

    // The page freed while the wait notice is painted: the handler lets it be and writes nothing.
    void freigabeWaehrendWarten_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("Log Laden") << 109;
        QTest::newRow("Log Speichern") << 108;
    }

    void freigabeWaehrendWarten()
    {
        QFETCH(int, code);
        form->LogDateiname = QStringLiteral("Frei");
        QVERIFY(Schreiben(form->MonitoringPfad + QStringLiteral("Frei.csv"), Log(5, 1000)));
        dialogLiefert(form->MonitoringPfad + QStringLiteral("Frei.csv"));
        seite->LogKachelnSetzen(3);
        QString textBeimFreigeben;
        QMetaObject::invokeMethod(
            form.get(),
            [this, &textBeimFreigeben] {
                textBeimFreigeben = form->PanelHinweis->isVisible() ? form->FrameHinweis->LabelHinweis->text() : QString();
                form->SeiteFreigeben(QStringLiteral("FrameZAVMonitoring"));
            },
            Qt::QueuedConnection);
        befehl(code);
        QCOMPARE(textBeimFreigeben, Texte("LabelBitteWarten"));
        QVERIFY(!FrameZAVMonitoring);
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(!QFile::exists(form->MonitoringPfad + QStringLiteral("Frei.pdf")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!seite);
    }

    // A log's memory goes back when the next log replaces it and when the page closes: loads of a
    // long log with a header-only log in between leave the process near the fresh page with an
    // empty log, however many rounds.
    void speicherZurueck()
    {
        if (KTS_MIT_SANITIZER)
            QSKIP("AddressSanitizer keeps freed memory in quarantine: resident memory says nothing here");
        const QString lang = ordner.filePath(QStringLiteral("speicher.csv"));
        const QString leer = ordner.filePath(QStringLiteral("leer.csv"));
        {
            QFile f(lang);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(Log(0, 25)) > 0);
            // 1.2 million rows, written in blocks.
            QByteArray block;
            for (int i = 1; i <= 1200000; ++i) {
                block += QByteArray::number(qint64(i) * 25) + (i % 2 ? ";150.000;11.500;2.500" : ";150.000;12.500;3.500")
                    + ";2.000;24.000;20.000;2026.12.01;10:00:00.0\r\n";
                if (i % 10000 == 0) {
                    QVERIFY(f.write(block) == block.size());
                    block.clear();
                }
            }
        }
        QVERIFY(Schreiben(leer, Log(0, 25)));
        auto laden = [this](const QString& datei) {
            dialogLiefert(datei);
            befehl(109);
            seite->DiagrammeZeichnen();
            QCoreApplication::processEvents();
        };
        laden(leer);
        const qint64 frisch = ResidentBytes();
        QVERIFY(frisch > 0);
        // The rows alone are 24 MB (time as double, three values as float).
        const qint64 schranke = 16 * 1024 * 1024;
        auto behalten = [&frisch] {
            return QStringLiteral("%1 MB kept").arg(double(ResidentBytes() - frisch) / 1048576.0, 0, 'f', 1);
        };
        for (int runde = 0; runde < 3; ++runde) {
            laden(lang);
            QVERIFY(seite->LabelWerte->text().contains(QStringLiteral("12 l/min")));
            QVERIFY2(ResidentBytes() - frisch > 20 * 1024 * 1024, qPrintable(behalten()));
            laden(leer);
            QVERIFY(seite->LabelWerte->text().contains(QStringLiteral(": 0 l/min")));
            QVERIFY2(ResidentBytes() - frisch < schranke, qPrintable(behalten()));
        }
        laden(lang);
        form->SeiteFreigeben(QStringLiteral("FrameZAVMonitoring"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!seite);
        QVERIFY2(ResidentBytes() - frisch < schranke, qPrintable(behalten()));
        QFile::remove(lang);
    }

    // The first view of a load and of a report is decimated where the log is read; it is the very
    // view the page draws itself when it draws the whole log again.
    void ersteAnsichtWieNeuGezeichnet_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("relativ");
        QTest::newRow("Log Laden, seconds") << 109 << true;
        QTest::newRow("Log Laden, clock") << 109 << false;
        QTest::newRow("Log Speichern, seconds") << 108 << true;
    }

    void ersteAnsichtWieNeuGezeichnet()
    {
        QFETCH(int, code);
        QFETCH(bool, relativ);
        form->MonitoringZeitstempelRelativ = relativ;
        form->LogDateiname = QStringLiteral("Ansicht");
        const QString datei = form->MonitoringPfad + QStringLiteral("Ansicht.csv");
        QVERIFY(Schreiben(datei, Log(30000, 25)));
        dialogLiefert(datei);
        seite->LogKachelnSetzen(3);
        befehl(code);
        QVERIFY(form->PanelHinweis->isHidden());
        QTRY_VERIFY(seite->Zeichnungen() > 0 && seite->ZeichnungGemalt());
        const QList<QPointF> strom = seite->LineSeries1->points();
        const QList<QPointF> fluss = seite->Series1->points();
        const QList<QPointF> druck = seite->Series2->points();
        QVERIFY(strom.size() > 100);
        QVERIFY(strom.size() < 30000);
        const quint64 vorher = seite->Zeichnungen();
        seite->ChartUndoZoom();
        QTRY_VERIFY(seite->Zeichnungen() > vorher);
        QCOMPARE(seite->LineSeries1->points(), strom);
        QCOMPARE(seite->Series1->points(), fluss);
        QCOMPARE(seite->Series2->points(), druck);
    }

    // The full view is decimated; a zoom to 10 s shows every row of the range.
    void zoom()
    {
        const QString datei = ordner.filePath(QStringLiteral("lang.csv"));
        QVERIFY(Schreiben(datei, Log(24000, 25)));
        dialogLiefert(datei);
        befehl(109);
        QVERIFY(seite->LabelWerte->text().contains(QStringLiteral("12 l/min")));
        seite->DiagrammeZeichnen();
        QVERIFY(seite->Series1->count() < 4 * 800 + 4);
        QVERIFY(seite->Series1->count() > 100);
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        const QString bilder
            = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(bilder));
        QTest::qWait(300); // the charts lay their axes out on the next passes
        QVERIFY(form->grab().save(bilder + QStringLiteral("/zav40-log-geladen.png")));
        // On the small chart every axis label shows whole, and the dense pressure trace (2.5 and
        // 3.5 bar in turn) draws nothing above 3.5 bar.
        for (QChartView* v : {static_cast<QChartView*>(seite->ChartStrom), static_cast<QChartView*>(seite->ChartGas)}) {
            QVERIFY(DiagrammTexte(v).contains(QStringLiteral("100")) || DiagrammTexte(v).contains(QStringLiteral("10")));
            QVERIFY2(GekuerzteTexte(v).isEmpty(), qPrintable(GekuerzteTexte(v).join(QLatin1Char(' '))));
        }
        QCOMPARE(ZeilenUeber(seite->ChartGas, seite->Series2, 3.5), 0);
        seite->AchseGasUnten->setRange(100.0, 110.0);
        seite->ChartZoom(seite->ChartGas);
        seite->DiagrammeZeichnen();
        QCOMPARE(seite->Series1->count(), 401 + 2);
        QCOMPARE(seite->AchseStromUnten->min(), 100.0);
    }

    // Whatever a log holds, the page's axes stay finite with a screenful of ticks: no freeze while
    // Qt Charts lays out millions of ticks, no crash. The load and the report end with a picture or
    // a notice, in both time modes, and a zoom into the middle draws as well.
    void feindlicheLogs_data()
    {
        QTest::addColumn<QByteArray>("daten");
        const QByteArray normal = ";150.000;12.000;3.000";
        QTest::newRow("0 and 86 400 000 ms") << Zeilen({"0" + normal, "86400000" + normal});
        QTest::newRow("flow 65535") << Zeilen({"0;150;65535;3", "25;150;65535;3", "50;150;65535;3"});
        QTest::newRow("one row at 4 294 967 295 ms") << Zeilen({"4294967295" + normal});
        QTest::newRow("1e9 A") << Zeilen({"0;1000000000;12;3", "25;1e9;12;3"});
        QTest::newRow("1e308 values") << Zeilen({"0;1e308;1e308;1e308", "25;1e308;1e308;1e308", "50;-1e308;-1e308;-1e308"});
        QTest::newRow("+-1.7e308 time stamps") << Zeilen({"-1.7e308" + normal, "1.7e308" + normal});
        QTest::newRow("1.7e308 ms alone") << Zeilen({"1.7e308" + normal});
        QTest::newRow("negative time stamps") << Zeilen({"-5000" + normal, "-2500" + normal, "0" + normal, "2500" + normal});
        QTest::newRow("fractional time stamps") << Zeilen({"0.5" + normal, "12.25" + normal, "1000.75" + normal});
        QTest::newRow("time stamps out of order") << Zeilen({"5000" + normal, "0" + normal, "86400000" + normal});
    }

    void feindlicheLogs()
    {
        QFETCH(QByteArray, daten);
        form->LogDateiname = QStringLiteral("feindlich");
        const QString datei = form->MonitoringPfad + QStringLiteral("feindlich.csv");
        QVERIFY(Schreiben(datei, daten));
        dialogLiefert(datei);
        const QList<QValueAxis*> achsen = {seite->AchseStromLinks, seite->AchseStromRechts, seite->AchseStromUnten,
                                          seite->AchseGasLinks,   seite->AchseGasRechts,   seite->AchseGasUnten};
        auto pruefen = [&](const char* schritt) {
            const QByteArray wo = QByteArray(schritt) + (form->MonitoringZeitstempelRelativ ? ", seconds" : ", clock");
            QVERIFY2(form->PanelHinweis->isVisible() || !seite->LabelWerte->text().isEmpty(), wo.constData());
            for (QValueAxis* a : achsen) {
                QVERIFY2(std::isfinite(a->min()) && std::isfinite(a->max()) && a->min() <= a->max(), wo.constData());
                QVERIFY2(Ticks(a) <= 40, qPrintable(QString::fromLatin1(wo) + QStringLiteral(": %1 ticks over %2..%3")
                                                        .arg(Ticks(a)).arg(a->min()).arg(a->max())));
            }
            QVERIFY2(std::isfinite(seite->ZeitMinimum()) && std::isfinite(seite->ZeitMaximum()), wo.constData());
            for (QChartView* v :
                 {static_cast<QChartView*>(seite->ChartStrom), static_cast<QChartView*>(seite->ChartGas)}) {
                QVERIFY(!v->grab().isNull());
                QVERIFY2(DiagrammTexte(v).size() <= 100, wo.constData());
            }
        };
        for (bool relativ : {true, false}) {
            form->MonitoringZeitstempelRelativ = relativ;
            befehl(109);
            seite->DiagrammeZeichnen();
            pruefen("load");
            if (!seite->LiveAnzeige) {
                const double mitte = (seite->ZeitMinimum() + seite->ZeitMaximum()) / 2;
                const double zehntel = (seite->ZeitMaximum() - seite->ZeitMinimum()) / 20;
                seite->AchseGasUnten->setRange(mitte - zehntel, mitte + zehntel);
                seite->ChartZoom(seite->ChartGas);
                seite->DiagrammeZeichnen();
                pruefen("zoom");
                seite->ChartUndoZoom();
                seite->DiagrammeZeichnen();
                pruefen("undo zoom");
            }
            befehl(253);
            seite->LogKachelnSetzen(3);
            QFile::remove(form->MonitoringPfad + QStringLiteral("feindlich.pdf"));
            befehl(108);
            seite->DiagrammeZeichnen();
            pruefen("report");
            QCOMPARE(QFile::exists(form->MonitoringPfad + QStringLiteral("feindlich.pdf")),
                     form->PanelHinweis->isHidden());
            befehl(253);
        }
    }

    // The log is read off the user-interface thread: events run while it is read (the read is
    // held on the worker until an event lets it go), the wait banner shows, and a page freed
    // meanwhile is not touched when the rows arrive.
    void ladenImHintergrund_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("freigeben");
        QTest::newRow("Log Laden") << 109 << false;
        QTest::newRow("Log Laden, page freed") << 109 << true;
        QTest::newRow("Log Speichern") << 108 << false;
        QTest::newRow("Log Speichern, page freed") << 108 << true;
    }

    void ladenImHintergrund()
    {
        QFETCH(int, code);
        QFETCH(bool, freigeben);
        form->LogDateiname = QStringLiteral("Rohr");
        const QString rohr = form->MonitoringPfad + QStringLiteral("Rohr.csv");
        QFile::remove(form->MonitoringPfad + QStringLiteral("Rohr.pdf"));
        QVERIFY(Schreiben(rohr, Log(60, 10000)));
        dialogLiefert(rohr);
        seite->LogKachelnSetzen(3);
        QString textWaehrendDesLesens;
        bool losgelassen = false;
        QSemaphore begonnen;
        QSemaphore weiter;
        form->LogLesenVorher = [&] {
            begonnen.release();
            weiter.acquire();
        };
        // Tries again until the worker waits at the start of the read, then frees the page if
        // asked and lets the read go on.
        std::function<void()> loslassen = [&] {
            if (!begonnen.tryAcquire()) {
                QTimer::singleShot(5, form.get(), loslassen);
                return;
            }
            textWaehrendDesLesens
                = form->PanelHinweis->isVisible() ? form->FrameHinweis->LabelHinweis->text() : QString();
            if (freigeben)
                form->SeiteFreigeben(QStringLiteral("FrameZAVMonitoring"));
            losgelassen = true;
            weiter.release();
        };
        QTimer::singleShot(0, form.get(), loslassen);
        // The command returns at once, no event loop of its own: the read goes on afterwards.
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(code);
        const bool sofortZurueck = !losgelassen && ZAVMonitoringAuswertungLaeuft();
        QTRY_VERIFY_WITH_TIMEOUT(!ZAVMonitoringAuswertungLaeuft(), 30000);
        form->LogLesenVorher = nullptr;
        QVERIFY(sofortZurueck);
        QVERIFY(losgelassen);
        QCOMPARE(textWaehrendDesLesens, Texte("LabelBitteWarten"));
        QFile::remove(rohr);
        if (freigeben) {
            QVERIFY(!FrameZAVMonitoring);
            QVERIFY(form->PanelHinweis->isHidden());
            QVERIFY(!QFile::exists(form->MonitoringPfad + QStringLiteral("Rohr.pdf")));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!seite);
            return;
        }
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(seite->LabelWerte->text().contains(QStringLiteral("12 l/min")));
        QVERIFY(!seite->LiveAnzeige);
        QCOMPARE(QFile::exists(form->MonitoringPfad + QStringLiteral("Rohr.pdf")), code == 108);
    }

    // A name that is no regular file (a FIFO typed into the dialog, or standing where the report
    // looks for the log) is refused at once with the notice why; the wait banner does not stay
    // up. Should the read still wait in the FIFO, a writer lets it go after 20 s, so the case
    // fails rather than hangs.
    void keineRegulaereDatei_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("Log Laden") << 109;
        QTest::newRow("Log Speichern") << 108;
    }

    void keineRegulaereDatei()
    {
        QFETCH(int, code);
        form->LogDateiname = QStringLiteral("Fifo");
        const QString rohr = form->MonitoringPfad + QStringLiteral("Fifo.csv");
        QFile::remove(rohr);
        QCOMPARE(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
        dialogLiefert(rohr);
        seite->LogKachelnSetzen(3);
        QTimer notnagel;
        notnagel.setSingleShot(true);
        connect(&notnagel, &QTimer::timeout, [rohr] {
            const int fd = ::open(QFile::encodeName(rohr).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
        notnagel.start(20000);
        befehl(code);
        const bool inZeit = notnagel.isActive();
        notnagel.stop();
        QFile::remove(rohr);
        QVERIFY(inZeit);
        QVERIFY(form->PanelHinweis->isVisible());
        QVERIFY(form->FrameHinweis->LabelHinweis->text() != Texte("LabelBitteWarten"));
        QVERIFY2(form->FrameHinweis->LabelHinweis->text().contains(Texte("LabelLogdateiNichtLesbar")),
                 qPrintable(form->FrameHinweis->LabelHinweis->text()));
        QVERIFY(seite->LiveAnzeige);
        QVERIFY(!QFile::exists(form->MonitoringPfad + QStringLiteral("Fifo.pdf")));
        befehl(253);
        QVERIFY(form->PanelHinweis->isHidden());
    }

    // A log file of many gigabytes (a header, then a hole): refused with a notice, whatever memory
    // is left; nothing about a file's size ends the program. The process may map only 1 GiB more
    // than it does, as on a small machine.
    void riesigeDatei()
    {
        const QString datei = ordner.filePath(QStringLiteral("riesig.csv"));
        {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray kopf = Log(0, 1000);
            QVERIFY(f.write(kopf) == kopf.size());
            QVERIFY(f.resize(qint64(64) << 30));
        }
        dialogLiefert(datei);
        {
            Adressraumgrenze grenze(qint64(1) << 30);
            QVERIFY(grenze.Gesetzt());
            befehl(109);
        }
        QFile::remove(datei);
        QCOMPARE(dialoge, 1);
        QVERIFY(form->PanelHinweis->isVisible());
        QVERIFY(form->FrameHinweis->LabelHinweis->text().startsWith(Texte("LabelLogdateiLadenFehler") + QLatin1Char('\n')));
        QVERIFY(seite->LiveAnzeige);
        QVERIFY(seite->LabelWerte->text().isEmpty());
        befehl(253);
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(form->PanelMonitoring->isVisible());
    }

    // Negative values in a log: every value axis reaches below the smallest one, so the data
    // are in view; a log without negative values keeps its axes from 0.
    void negativeWerte_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<bool>("negativ");
        QTest::newRow("all negative") << Zeilen({"0;-50;-5;-2", "1000;-45;-4;-1.5", "2000;-55;-6;-2.5"}) << true;
        QTest::newRow("across zero") << Zeilen({"0;-20;-3;-1", "1000;150;12;3", "2000;0;0;0"}) << true;
        QTest::newRow("far below zero") << Zeilen({"0;-5000;-700;-400", "1000;-4000;-600;-300"}) << true;
        QTest::newRow("none negative") << Zeilen({"0;150;12;3", "1000;140;11;2.5"}) << false;
    }

    void negativeWerte()
    {
        QFETCH(QByteArray, daten);
        QFETCH(bool, negativ);
        const QString datei = ordner.filePath(QStringLiteral("negativ.csv"));
        QVERIFY(Schreiben(datei, daten));
        dialogLiefert(datei);
        befehl(109);
        QVERIFY(form->PanelHinweis->isHidden());
        seite->DiagrammeZeichnen();
        const struct { QLineSeries* serie; QValueAxis* achse; const char* name; } paare[] = {
            {seite->LineSeries1, seite->AchseStromLinks, "current"},
            {seite->Series1, seite->AchseGasLinks, "flow"},
            {seite->Series2, seite->AchseGasRechts, "inlet pressure"},
        };
        for (const auto& p : paare) {
            QVERIFY2(p.serie->count() > 0, p.name);
            for (const QPointF& q : p.serie->points())
                QVERIFY2(q.y() >= p.achse->min() && q.y() <= p.achse->max(),
                         qPrintable(QStringLiteral("%1: %2 outside %3..%4")
                                        .arg(QLatin1String(p.name)).arg(q.y()).arg(p.achse->min()).arg(p.achse->max())));
            if (!negativ)
                QCOMPARE(p.achse->min(), 0.0);
        }
        QVERIFY(std::isfinite(seite->AchseStromLinks->min()));
        // A new recording's axes start from 0 again.
        seite->DiagrammeInitialisieren();
        for (const auto& p : paare)
            QCOMPARE(p.achse->min(), 0.0);
    }

    // The folder as the settings file may hold it, without a final separator: the report reads the
    // log in that folder and writes beside it, not beside the folder.
    void ordnerOhneTrenner()
    {
        QTemporaryDir eigen;
        const QString mon = eigen.filePath(QStringLiteral("mon"));
        QVERIFY(QDir().mkpath(mon));
        const QString vorher = form->MonitoringPfad;
        form->MonitoringPfad = mon;
        form->LogDateiname = QStringLiteral("Lauf");
        QVERIFY(Schreiben(mon + QStringLiteral("/Lauf.csv"), Log(60, 10000)));
        seite->LogKachelnSetzen(3);
        befehl(108);
        form->MonitoringPfad = vorher;
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(QFile::exists(mon + QStringLiteral("/Lauf.pdf")));
        QVERIFY(!QFile::exists(mon + QStringLiteral("Lauf.pdf")));
        QVERIFY(seite->LabelWerte->text().contains(QStringLiteral("12 l/min")));
    }

    // The value line shows the statistics of what the charts show: nothing after a failed report
    // or the start of a recording (a refused load keeps the log shown, see abgelehnteDatei).
    void werteZeileGeleert_data()
    {
        QTest::addColumn<int>("danach");
        QTest::newRow("failed report") << 1;
        QTest::newRow("recording started") << 2;
    }

    void werteZeileGeleert()
    {
        QFETCH(int, danach);
        const QString gut = ordner.filePath(QStringLiteral("gut.csv"));
        QVERIFY(Schreiben(gut, Log(60, 10000)));
        dialogLiefert(gut);
        befehl(109);
        QVERIFY(!seite->LabelWerte->text().isEmpty());
        switch (danach) {
        case 1:
            form->LogDateiname = QStringLiteral("gibtsnicht");
            seite->LogKachelnSetzen(3);
            befehl(108);
            QVERIFY(form->PanelHinweis->isVisible());
            break;
        default:
            form->LogDateiname = QStringLiteral("Aufnahme");
            form->AufzeichnungStarten();
            QVERIFY(form->AufzeichnungLaeuft);
            form->AufzeichnungLaeuft = false;
            QVERIFY(seite->LogdateiSchliessen());
            break;
        }
        QCOMPARE(seite->LabelWerte->text(), QString());
        QVERIFY(seite->LiveAnzeige);
    }

    // A refused file changes nothing in the viewer: a log shown before keeps its name, its value
    // line, its charts and axes; without one the page stays empty, live and without a name. The
    // notice names the file and says why; after OK the page shows what it showed before. A file
    // removed after it was chosen, while the viewer starts to read it, is refused the same way.
    void abgelehnteDatei_data()
    {
        QTest::addColumn<bool>("logVorher");
        QTest::addColumn<QByteArray>("inhalt"); // empty: no such file
        QTest::addColumn<bool>("entfernt");      // written, and removed once chosen
        const QByteArray kaputt = Log(5, 1000, "6000;1;2\r\n");
        const QByteArray gut = Log(60, 10000);
        QTest::newRow("good log, then a bad line") << true << kaputt << false;
        QTest::newRow("good log, then a missing file") << true << QByteArray() << false;
        QTest::newRow("good log, then one removed after it was chosen") << true << gut << true;
        QTest::newRow("nothing before, a bad line") << false << kaputt << false;
        QTest::newRow("nothing before, a missing file") << false << QByteArray() << false;
        QTest::newRow("nothing before, one removed after it was chosen") << false << gut << true;
    }

    void abgelehnteDatei()
    {
        QFETCH(bool, logVorher);
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, entfernt);
        form->Metrisch = false;
        if (logVorher) {
            const QString gut = ordner.filePath(QStringLiteral("Gut 1.csv"));
            QVERIFY(Schreiben(gut, Log(60, 10000)));
            dialogLiefert(gut);
            befehl(109);
            QVERIFY(form->PanelHinweis->isHidden());
        }
        QTRY_VERIFY(seite->Zeichnungen() > 0 && seite->ZeichnungGemalt());
        struct Stand
        {
            QString name, werte;
            bool live = false, imperial = false;
            QList<QPointF> strom, fluss, druck, mittel;
            QList<double> achsen;
        };
        const auto stand = [this] {
            Stand s{seite->LabelDateinameWert->text(), seite->LabelWerte->text(), seite->LiveAnzeige, seite->DateiImperial,
                    seite->LineSeries1->points(), seite->Series1->points(), seite->Series2->points(),
                    seite->Series5->points(), {}};
            for (QValueAxis* a : {seite->AchseStromLinks, seite->AchseGasLinks, seite->AchseGasRechts, seite->AchseGasUnten})
                s.achsen << a->min() << a->max();
            return s;
        };
        const Stand vorher = stand();
        if (logVorher) {
            QCOMPARE(vorher.name, QStringLiteral("Gut 1"));
            QVERIFY(!vorher.werte.isEmpty());
            QVERIFY(vorher.fluss.size() > 10);
        } else {
            QCOMPARE(vorher.name, QString());
            QVERIFY(vorher.fluss.isEmpty());
        }

        const QString schlecht = ordner.filePath(QStringLiteral("Abgelehnt.csv"));
        QFile::remove(schlecht);
        if (!inhalt.isEmpty())
            QVERIFY(Schreiben(schlecht, inhalt));
        dialogLiefert(schlecht);
        // Gone between the dialog and the read, on the reading thread.
        if (entfernt)
            form->LogLesenVorher = [schlecht] { QFile::remove(schlecht); };
        befehl(109);
        form->LogLesenVorher = nullptr;
        QVERIFY(form->PanelHinweis->isVisible());
        const QStringList zeilen = form->FrameHinweis->LabelHinweis->text().split(QLatin1Char('\n'));
        QCOMPARE(zeilen.size(), 3);
        QCOMPARE(zeilen.at(0), Texte("LabelLogdateiLadenFehler"));
        QCOMPARE(zeilen.at(1), QStringLiteral("Abgelehnt.csv"));
        if (inhalt.isEmpty() || entfernt)
            QCOMPARE(zeilen.at(2), Texte("LabelLogdateiNichtLesbar"));
        befehl(253);
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(seite->isVisible());
        // Whatever a repaint would draw now.
        seite->DiagrammeZeichnen();
        QCoreApplication::processEvents();
        const Stand nachher = stand();
        QCOMPARE(nachher.name, vorher.name);
        QCOMPARE(nachher.werte, vorher.werte);
        QCOMPARE(nachher.live, vorher.live);
        QCOMPARE(nachher.imperial, vorher.imperial);
        QCOMPARE(nachher.strom, vorher.strom);
        QCOMPARE(nachher.fluss, vorher.fluss);
        QCOMPARE(nachher.druck, vorher.druck);
        QCOMPARE(nachher.mittel, vorher.mittel);
        QCOMPARE(nachher.achsen, vorher.achsen);
        QVERIFY(!seite->LabelDateinameWert->text().contains(QLatin1String("Abgelehnt")));
        QFile::remove(schlecht);
    }

    // In the viewer, too, every vertical axis title shows whole with its unit in every language
    // on the panel. The pictures of French and Polish go to <build>/screens.
    void achsentitelMitEinheit_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<bool>("metrisch");
        for (int sprache : {LocaleDeutsch, LocaleEnglisch, LocaleFranzoesisch, LocaleItalienisch, LocaleSpanisch,
                            LocalePolnisch})
            for (bool metrisch : {true, false})
                QTest::addRow("%s, %s", qPrintable(SprachKuerzel(sprache)), metrisch ? "metric" : "imperial")
                    << sprache << metrisch;
    }

    void achsentitelMitEinheit()
    {
        QFETCH(int, sprache);
        QFETCH(bool, metrisch);
        const SpracheFuerTest programmsprache(sprache, QLocale::c());
        QVERIFY(programmsprache.Geladen());
        neueSeite();
        form->Metrisch = metrisch;
        const QString datei = ordner.filePath(QStringLiteral("titel.csv"));
        QVERIFY(Schreiben(datei, Log(60, 10000)));
        dialogLiefert(datei);
        befehl(109);
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(!seite->LiveAnzeige);
        const QString strom = Texte("LabelStromEinheit");
        const QString fluss
            = Texte(metrisch ? "LabelDurchflussEinheitLiterProMinute" : "LabelDurchflussEinheitKubikfussProStunde");
        const QString druck = Texte(metrisch ? "LabelEingangsdruckEinheitBar" : "LabelEingangsdruckEinheitPsi");
        // The charts lay their titles and labels out over a few passes of the event loop.
        const auto fehler = [&] {
            return AchsentitelFehler(seite->ChartStrom, {strom}, KachelSchriftMinimum)
                + AchsentitelFehler(seite->ChartGas, {fluss, druck}, KachelSchriftMinimum);
        };
        const auto gekuerzt = [&] { return GekuerzteTexte(seite->ChartStrom) + GekuerzteTexte(seite->ChartGas); };
        (void)QTest::qWaitFor([&] { return fehler().isEmpty() && gekuerzt().isEmpty(); }, 10000);
        QVERIFY2(fehler().isEmpty(), qPrintable(fehler().join(QLatin1Char('\n'))));
        QVERIFY2(gekuerzt().isEmpty(), qPrintable(gekuerzt().join(QLatin1Char(' '))));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        const QString bilder
            = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(bilder));
        QVERIFY(seite->grab().save(bilder + QStringLiteral("/zav40-log-achsentitel-%1-%2.png")
                                                .arg(SprachKuerzel(sprache), metrisch ? "bar" : "psi")));
    }

    // A log shown in the program language, whatever the system's locale: the axes' numbers with
    // its decimal separator and no grouping, as the value line under them. Rows every 0.5 s up to
    // 3 s, currents up to 1234.5 A (axis 0 .. 1245), flows 0.4 and 0.6 l/min (axis 0 .. 2).
    void achsenZahlenInProgrammsprache_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QStringList>("zeit");
        QTest::addColumn<QString>("mittel");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("de, system en_US") << LocaleDeutsch << us << ","
                                          << QStringList{"0,5", "1,0", "1,5", "2,0", "2,5", "3,0"} << "0,5";
        QTest::newRow("en, system de_DE") << LocaleEnglisch << de << "."
                                          << QStringList{"0.5", "1.0", "1.5", "2.0", "2.5", "3.0"} << "0.5";
        QTest::newRow("fr, system en_US") << LocaleFranzoesisch << us << ","
                                          << QStringList{"0,5", "1,0", "1,5", "2,0", "2,5", "3,0"} << "0,5";
    }

    void achsenZahlenInProgrammsprache()
    {
        QFETCH(int, sprache);
        QFETCH(QLocale, system);
        QFETCH(QString, trenner);
        QFETCH(QStringList, zeit);
        QFETCH(QString, mittel);
        const SpracheFuerTest programmsprache(sprache, system);
        QVERIFY(programmsprache.Geladen());
        neueSeite();
        const QString datei = ordner.filePath(QStringLiteral("zahlen.csv"));
        QVERIFY(Schreiben(datei, Zeilen({"500;1234.5;0.4;2.5", "1000;1200;0.6;3", "1500;1234.5;0.4;2.5",
                                         "2000;1200;0.6;3", "2500;1234.5;0.4;2.5", "3000;1200;0.6;3"})));
        dialogLiefert(datei);
        befehl(109);
        QVERIFY(!seite->LiveAnzeige);
        QVERIFY2(seite->LabelWerte->text().contains(mittel + QLatin1Char(' ') + Texte("LabelLiterProMinute")),
                 qPrintable(seite->LabelWerte->text()));
        QTRY_VERIFY(seite->Zeichnungen() > 0);
        QTest::qWait(2 * TFrameZAVMonitoring::ZeichenTaktMs);
        for (TZAVMonitoringDiagramm* v : {seite->ChartStrom, seite->ChartGas}) {
            ZahlenPruefen(v, trenner, zeit);
            if (QTest::currentTestFailed())
                return;
        }
        const QStringList gas = SzenenZahlen(seite->ChartGas->scene());
        QVERIFY2(gas.contains(QStringLiteral("0") + trenner + QStringLiteral("5")), qPrintable(gas.join(' ')));
        // Thousands without a separator.
        const QStringList strom = SzenenZahlen(seite->ChartStrom->scene());
        QVERIFY2(strom.contains(QStringLiteral("1000")), qPrintable(strom.join(' ')));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        const QString bilder
            = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(bilder));
        QVERIFY(form->grab().save(bilder + QStringLiteral("/zav40-log-zahlen-%1.png").arg(SprachKuerzel(sprache))));
    }

    // Log Speichern: the report of LogDateiname beside it, converted into the program's units.
    void bericht()
    {
        form->Metrisch = false;
        form->LogDateiname = QStringLiteral("Lauf");
        QVERIFY(Schreiben(form->MonitoringPfad + QStringLiteral("Lauf.csv"), Log(60, 10000)));
        seite->LogKachelnSetzen(3);
        befehl(108);
        QVERIFY(QFile::exists(form->MonitoringPfad + QStringLiteral("Lauf.pdf")));
        QCOMPARE(seite->LabelWerte->text(),
                 QStringLiteral("Verbrauchte Gasmenge: 4,24 cf  -  Eingangsdruck: 43,5 psi  -  Durchschnittlicher "
                                "Gasfluss: 25,43 cf/h"));
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(!seite->PanelLogSpeichern->isEnabled());
        QVERIFY(!seite->LiveAnzeige);
    }

    // A report that fails: a notice, Log Speichern usable again, an older report left as it was.
    void berichtFehler()
    {
        form->LogDateiname = QStringLiteral("weg");
        QVERIFY(Schreiben(form->MonitoringPfad + QStringLiteral("weg.pdf"), "%PDF older"));
        seite->LogKachelnSetzen(3);
        befehl(108);
        QVERIFY(form->PanelHinweis->isVisible());
        QVERIFY(form->FrameHinweis->LabelHinweis->text().startsWith(Texte("LabelMonitoringberichtFehler")));
        QVERIFY(seite->PanelLogSpeichern->isEnabled());
        QVERIFY(seite->LiveAnzeige);
        QFile f(form->MonitoringPfad + QStringLiteral("weg.pdf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("%PDF older"));
    }
};

QTEST_MAIN(TestZAVLogAnsicht)
#include "tst_zavlogansicht.moc"
