#include <QDateTimeAxis>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>
#include <QPixmapCache>
#include <QRubberBand>
#include <QtTest>

#include <malloc.h>

#include <cmath>

#include "DiagrammZahlen.h"
#include "programm/Main.h"
#include "app/Kachel.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "zav/ZAVTestRegler.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/monitoring/ZAVDiagrammBild.h"
#include "zav/monitoring/ZAVLogLeser.h"

// Page 40 in a main window without a regulator: layout by width, tile states by link and
// recording mode, hover, the value line, the charts' rules as the page applies them, and the
// repaint bound.
class TestZAVMonitoringSeite : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    QPointer<TFrameZAVMonitoring> seite;

    // A page of its own (not through the page switcher), so the link state can be set first.
    TFrameZAVMonitoring* neueSeite(int verbindungsart, int breite = 800, int hoehe = 480)
    {
        delete seite.data();
        form->ZAVVerbindungsart = verbindungsart;
        seite = new TFrameZAVMonitoring(form.get());
        FrameZAVMonitoring = seite;
        seite->setParent(form->PanelMonitoring);
        seite->setGeometry(0, 0, breite, hoehe);
        form->PanelMonitoring->show();
        seite->show();
        return seite.data();
    }

    enum Zustand { Aktiv, Grau, Versteckt };
    static Zustand zustand(const TKachel* k)
    {
        if (k->isHidden())
            return Versteckt;
        return k->isEnabled() ? Aktiv : Grau;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        form = ZAVTest::FormErstellen();
        QVERIFY(form);
        form->LogDateiname = QStringLiteral("LogFile_20240131_142530");
    }

    void cleanup()
    {
        delete seite.data();
        form->ZAVVerbindungsart = 0;
        form->Metrisch = true;
        form->Shunttyp = 0;
        form->PanelHinweis->hide();
        form->PanelTexteingabe->hide();
        form->TimerDoppelklick.stop();
    }

    void cleanupTestCase()
    {
        form->ZAVVerbindungsart = 0;
        form.reset();
    }

    // The log name on its tile is never cut through its letters: a long word breaks inside, and a
    // name longer than the label's lines at its font is shortened in the middle, its beginning and
    // its end showing. A name that fits looks as it always did. text() stays the whole name.
    void dateinameNieZerschnitten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ganz");
        QTest::addColumn<bool>("wieBisher"); // drawn as the label always drew it, on the name's own lines
        QString woerter = QStringLiteral("Anfang Messreihe Linie 3");
        const QString ende = QStringLiteral("Lauf_Ende_20240131");
        int i = 0;
        while (woerter.size() + ende.size() + 1 < 251)
            woerter += QStringLiteral(" Probe%1").arg(i++);
        woerter = woerter.left(250 - ende.size()) + QLatin1Char(' ') + ende;
        QCOMPARE(woerter.toUtf8().size(), 251);
        QTest::newRow("251 W") << QString(251, QLatin1Char('W')) << false << false;
        QTest::newRow("251 bytes of words") << woerter << false << false;
        QTest::newRow("long word, two lines") << QString(24, QLatin1Char('W')) << true << false;
        QTest::newRow("short") << QStringLiteral("LogFile_20240131_142530") << true << true;
    }

    void dateinameNieZerschnitten()
    {
        QFETCH(QString, name);
        QFETCH(bool, ganz);
        QFETCH(bool, wieBisher);
        form->LogDateiname = name;
        TFrameZAVMonitoring* s = neueSeite(1);
        const TDateinameLabel* l = s->LabelDateinameWert;
        QCOMPARE(l->text(), name);
        const QString gezeigt = l->AngezeigterText();
        const QRect innen = l->contentsRect();
        const QRect text = QFontMetrics(l->font()).boundingRect(innen, int(l->alignment()), gezeigt);
        QVERIFY2(innen.contains(text), qPrintable(QStringLiteral("%1 x %2 in %3 x %4: %5")
                                                       .arg(text.width()).arg(text.height())
                                                       .arg(innen.width()).arg(innen.height()).arg(gezeigt)));
        QVERIFY(s->PanelDateiname->rect().contains(l->geometry()));
        const QString ohneUmbruch = QString(gezeigt).remove(QLatin1Char('\n'));
        if (ganz) {
            QCOMPARE(ohneUmbruch, name);
        } else {
            const QStringList teile = ohneUmbruch.split(QChar(0x2026));
            QCOMPARE(teile.size(), 2);
            QVERIFY2(teile[0].size() >= 10 && name.startsWith(teile[0]), qPrintable(gezeigt));
            QVERIFY2(teile[1].size() >= 10 && name.endsWith(teile[1]), qPrintable(gezeigt));
            // The label's lines are used, not one line cut.
            QVERIFY2(gezeigt.count(QLatin1Char('\n')) >= 2, qPrintable(gezeigt));
        }
        if (wieBisher)
            QCOMPARE(gezeigt, name);
        const QString ordner = qEnvironmentVariable("KTS_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(form->grab().save(ordner + QStringLiteral("/zav40-log-name-%1.png")
                                               .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'))));
        form->LogDateiname = QStringLiteral("LogFile_20240131_142530");
    }

    void layout_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("links");
        QTest::addColumn<bool>("breit");
        QTest::newRow("800") << 800 << 32 << false;
        QTest::newRow("1079") << 1079 << 171 << false;
        QTest::newRow("1080") << 1080 << 16 << true;
        QTest::newRow("1280") << 1280 << 116 << true;
    }

    void layout()
    {
        QFETCH(int, breite);
        QFETCH(int, links);
        QFETCH(bool, breit);
        TFrameZAVMonitoring* s = neueSeite(1, breite, 481);
        QCOMPARE(s->PanelDateiname->geometry(), QRect(links, 6, 206, 100));
        QCOMPARE(s->PanelLogStart->x(), links + 212);
        QCOMPARE(s->PanelLogStop->x(), links + 212);
        QCOMPARE(s->PanelLogSpeichern->x(), links + 318);
        QCOMPARE(s->PanelLogLaden->x(), links + 424);
        QCOMPARE(s->PanelVerringern->isVisible(), breit);
        QCOMPARE(s->PanelDurchfluss->isVisible(), breit);
        QCOMPARE(s->PanelErhoehen->isVisible(), breit);
        if (breit) {
            QCOMPARE(s->PanelVerringern->x(), links + 530);
            QCOMPARE(s->PanelDurchfluss->x(), links + 636);
            QCOMPARE(s->PanelErhoehen->x(), links + 742);
            QCOMPARE(s->PanelEinstellungen->x(), links + 848);
            QCOMPARE(s->PanelHome->x(), links + 954);
        } else {
            QCOMPARE(s->PanelEinstellungen->x(), links + 530);
            QCOMPARE(s->PanelHome->x(), links + 636);
        }
        QCOMPARE(s->PanelHome->x(), s->PanelZurueck->x());
        QVERIFY(s->PanelZurueck->isHidden());
        QCOMPARE(s->PanelWerte->geometry(), QRect(0, 112, breite, 20));
        // Half of what is left below the value line each; the odd pixel is lost.
        QCOMPARE(s->ChartStrom->geometry(), QRect(0, 132, breite, 174));
        QCOMPARE(s->ChartGas->geometry(), QRect(0, 306, breite, 174));
    }

    void ohneVerbindung()
    {
        TFrameZAVMonitoring* s = neueSeite(0);
        QVERIFY(!s->PanelDateiname->isEnabled());
        QCOMPARE(s->LabelDateinameWert->text(), QString());
        QCOMPARE(zustand(s->PanelLogStart), Grau);
        QCOMPARE(zustand(s->PanelLogStop), Versteckt);
        QCOMPARE(zustand(s->PanelLogSpeichern), Grau);
        QCOMPARE(zustand(s->PanelLogLaden), Aktiv);
        QVERIFY(!s->PanelErhoehen->isEnabled());
        QVERIFY(!s->PanelVerringern->isEnabled());
        QVERIFY(!s->PanelDurchfluss->isEnabled());
        QVERIFY(s->LabelDurchflussWert->isHidden());
        QVERIFY(!s->LogOffen());
        QCOMPARE(s->Berichtstitel(), QStringLiteral("Monitoring ZAV 2"));

        // The value line is never disabled: it opens the file-name prompt.
        QTest::mouseClick(s->PanelWerte, Qt::LeftButton);
        QCOMPARE(form->Eingabekontext, 20);
        QVERIFY(form->PanelMonitoring->isHidden());
        QVERIFY(!form->PanelTexteingabe->isHidden());
    }

    // The name prompt (context 20): a typed name is shown on the tile; an empty one becomes the
    // automatic name; cancel keeps the old one. The page comes back each time.
    void namensEingabe_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("bestaetigen");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("typed") << "Messung Halle 2" << true << "Messung Halle 2";
        QTest::newRow("empty") << "" << true << "LogFile_";
        QTest::newRow("cancelled") << "anders" << false << "LogFile_20240131_142530";
    }

    void namensEingabe()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, bestaetigen);
        QFETCH(QString, erwartet);
        form->LogDateiname = QStringLiteral("LogFile_20240131_142530");
        TFrameZAVMonitoring* s = neueSeite(1);
        form->TimerDoppelklick.stop();
        QTest::mouseClick(s->PanelDateiname, Qt::LeftButton);
        QCOMPARE(form->Eingabekontext, 20);
        QVERIFY(form->PanelMonitoring->isHidden());
        form->FrameTexteingabe->EditText->setText(eingabe);
        form->TimerDoppelklick.stop();
        if (bestaetigen)
            form->FrameTexteingabe->Bestaetigen();
        else
            form->FrameTexteingabe->Abbrechen();
        QVERIFY(form->PanelTexteingabe->isHidden());
        QVERIFY(!form->PanelMonitoring->isHidden());
        QVERIFY(form->LogDateiname.startsWith(erwartet));
        QCOMPARE(s->LabelDateinameWert->text(), form->LogDateiname);
        form->LogDateiname = QStringLiteral("LogFile_20240131_142530");
    }

    void kachelnNachModus_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("speichern");
        QTest::addColumn<int>("laden");
        QTest::addColumn<bool>("dateiname");
        QTest::newRow("idle") << 0 << int(Aktiv) << int(Versteckt) << int(Grau) << int(Aktiv) << true;
        QTest::newRow("recording") << 1 << int(Versteckt) << int(Aktiv) << int(Grau) << int(Grau) << false;
        QTest::newRow("stopped") << 3 << int(Aktiv) << int(Versteckt) << int(Aktiv) << int(Aktiv) << true;
    }

    void kachelnNachModus()
    {
        QFETCH(int, modus);
        QFETCH(int, start);
        QFETCH(int, stop);
        QFETCH(int, speichern);
        QFETCH(int, laden);
        QFETCH(bool, dateiname);
        form->ZAVNetVariante = true;
        TFrameZAVMonitoring* s = neueSeite(1);
        form->ZAVNetVariante = false;
        QCOMPARE(s->Berichtstitel(), QStringLiteral("Monitoring ZAV 2 Net"));
        QCOMPARE(s->LabelDateinameWert->text(), form->LogDateiname);
        s->LogKachelnSetzen(modus);
        QCOMPARE(int(zustand(s->PanelLogStart)), start);
        QCOMPARE(int(zustand(s->PanelLogStop)), stop);
        QCOMPARE(int(zustand(s->PanelLogSpeichern)), speichern);
        QCOMPARE(int(zustand(s->PanelLogLaden)), laden);
        QCOMPARE(s->PanelDateiname->isEnabled(), dateiname);
        QVERIFY(s->PanelEinstellungen->isEnabled());
        QVERIFY(s->PanelErhoehen->isEnabled());
    }

    void markieren()
    {
        TFrameZAVMonitoring* s = neueSeite(1);
        s->LogKachelnSetzen(3);
        s->Markieren(5);
        QCOMPARE(s->BeleuchteteKachel(), s->PanelLogSpeichern);
        QVERIFY(s->PanelLogSpeichern->RahmenOben()->isVisible());
        s->Markieren(11);
        QCOMPARE(s->BeleuchteteKachel(), s->PanelHome);
        QVERIFY(!s->PanelLogSpeichern->RahmenOben()->isVisible());
        s->Markieren(0);
        QCOMPARE(s->BeleuchteteKachel(), nullptr);
        s->Markieren(9);
        s->Markieren(1);
        QCOMPARE(s->BeleuchteteKachel(), nullptr);
    }

    void achsenBeimAufbau_data()
    {
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<int>("shunttyp");
        QTest::addColumn<double>("strom");
        QTest::addColumn<double>("fluss");
        QTest::addColumn<double>("druck");
        QTest::addColumn<QString>("flussTitel");
        QTest::newRow("metric, 150 A") << true << 0 << 165.0 << 22.0 << 6.0 << Texte("LabelDurchflussEinheitLiterProMinute");
        QTest::newRow("imperial, 300 A") << false << 1 << 330.0 << 46.618 << 87.0
                                         << Texte("LabelDurchflussEinheitKubikfussProStunde");
        QTest::newRow("empty slot") << true << 3 << 0.0 << 22.0 << 6.0 << Texte("LabelDurchflussEinheitLiterProMinute");
        // The mark of a pending choice keeps the slot chosen before, as the current reading does.
        QTest::newRow("pending shunt choice") << true << 101 << 330.0 << 22.0 << 6.0
                                              << Texte("LabelDurchflussEinheitLiterProMinute");
        QTest::newRow("slot out of range") << true << 12 << 0.0 << 22.0 << 6.0
                                           << Texte("LabelDurchflussEinheitLiterProMinute");
        QTest::newRow("negative slot") << true << -1 << 0.0 << 22.0 << 6.0
                                       << Texte("LabelDurchflussEinheitLiterProMinute");
    }

    void achsenBeimAufbau()
    {
        QFETCH(bool, metrisch);
        QFETCH(int, shunttyp);
        QFETCH(double, strom);
        QFETCH(double, fluss);
        QFETCH(double, druck);
        QFETCH(QString, flussTitel);
        form->Metrisch = metrisch;
        form->Shunttyp = shunttyp;
        form->ZAVBasisfluss = 20;
        form->ZAVFlussOffset = 0;
        TFrameZAVMonitoring* s = neueSeite(1);
        QVERIFY(s->LiveAnzeige);
        QCOMPARE(s->AchseStromLinks->max(), strom);
        QVERIFY(qAbs(s->AchseGasLinks->max() - fluss) < 1e-9);
        QCOMPARE(s->AchseGasRechts->max(), druck);
        QCOMPARE(s->AchseGasLinks->titleText(), flussTitel);
        QCOMPARE(s->ZeitMinimum(), 0.0);
        QCOMPARE(s->ZeitMaximum(), 30.0);

        // The next poll tick applies the flow-axis rule; a loaded log keeps its axis.
        form->ZAVGasflussDR = 31;
        s->DurchflussAchseAnpassen();
        QVERIFY(qAbs(s->AchseGasLinks->max() - (metrisch ? 50.0 : 50 * 2.119)) < 1e-9);
        s->DiagrammeSetzen({QPointF(0, 1)}, {QPointF(0, 1)}, {QPointF(0, 1)});
        QVERIFY(!s->LiveAnzeige);
        form->ZAVGasflussDR = 0;
        s->DurchflussAchseAnpassen();
        QVERIFY(qAbs(s->AchseGasLinks->max() - (metrisch ? 50.0 : 50 * 2.119)) < 1e-9);
        form->ZAVGasflussDR = 0;
    }

    // Imperial samples are charted in cf/h and psi, current unchanged; the window and its time axis.
    void messwerte()
    {
        form->Metrisch = false;
        TFrameZAVMonitoring* s = neueSeite(1);
        const double start = TMainForm::Tageszahl(QDateTime(QDate(2024, 1, 31), QTime(14, 25, 30)));
        for (quint64 ms = 0; ms <= 30000; ms += 100)
            s->MesswertHinzufuegen(start + ms / 86400000.0, ms, 150, 10, 2, 1.5, 24, 20);
        QTRY_VERIFY(s->Zeichnungen() > 0);
        QCOMPARE(s->LineSeries1->count(), 301);
        QCOMPARE(s->LineSeries1->at(0).y(), 150.0);
        QVERIFY(qAbs(s->Series1->at(0).y() - 21.19) < 1e-9);
        QCOMPARE(s->Series2->at(0).y(), 29.0);
        QCOMPARE(s->ZeitachseZustand(), TFrameZAVMonitoring::Zeitachse::Fest);
        QCOMPARE(s->AchseGasUnten->max(), 30.0);
        QCOMPARE(s->Series5->count(), 2);
        QVERIFY(qAbs(s->Series5->at(0).y() - 21.19) < 1e-9);

        s->MesswertHinzufuegen(start + 30001 / 86400000.0, 30001, 150, 10, 2, 1.5, 24, 20);
        QCOMPARE(s->ZeitachseZustand(), TFrameZAVMonitoring::Zeitachse::Automatisch);
        const quint64 vorher = s->Zeichnungen();
        QTRY_VERIFY(s->Zeichnungen() > vorher);
        QCOMPARE(s->LineSeries1->count(), 301);
        QCOMPARE(s->ZeitMinimum(), 0.1);
        QCOMPARE(s->ZeitMaximum(), 30.001);
        QCOMPARE(s->AchseStromUnten->min(), 0.1);
        // No log is open: nothing is written, nothing breaks.
        QCOMPARE(s->Log().Datenzeilen(), quint64(0));
    }

    // However fast samples come, one repaint takes them all in one replace per series.
    void zeichenTakt()
    {
        TFrameZAVMonitoring* s = neueSeite(1);
        QTRY_VERIFY(s->Zeichnungen() > 0); // the set-up's own repaint
        const quint64 vorher = s->Zeichnungen();
        int hinzugefuegt = 0;
        QSignalSpy ersetzt(s->LineSeries1, &QXYSeries::pointsReplaced);
        for (quint64 ms = 0; ms < 20000; ms += 10, ++hinzugefuegt)
            s->MesswertHinzufuegen(0, ms, 1, 1, 1, 1, 1, 1);
        QCOMPARE(s->Zeichnungen(), vorher);
        QTRY_COMPARE(s->Zeichnungen(), vorher + 1);
        QCOMPARE(ersetzt.count(), 1);
        QCOMPARE(s->Fenster().Anzahl(), qsizetype(hinzugefuegt));
        // The chart draws the extremes of every pen width of its plot area: about one point per
        // pixel column, however many samples the window holds.
        const int spalten = int(s->ChartGas->chart()->plotArea().width());
        QVERIFY(s->LineSeries1->count() <= 2 * (spalten / TFrameZAVMonitoring::LinienBreite) + 1);
        QVERIFY(s->LineSeries1->count() >= spalten / 4);

        // A hidden page draws nothing; showing it draws the latest state.
        form->PanelMonitoring->hide();
        s->MesswertHinzufuegen(0, 20000, 1, 1, 1, 1, 1, 1);
        QTest::qWait(3 * TFrameZAVMonitoring::ZeichenTaktMs);
        QCOMPARE(s->Zeichnungen(), vorher + 1);
        form->PanelMonitoring->show();
        QTRY_COMPARE(s->Zeichnungen(), vorher + 2);
        QCOMPARE(s->Fenster().Anzahl(), qsizetype(hinzugefuegt + 1));
        QCOMPARE(s->LineSeries1->at(s->LineSeries1->count() - 1).x(), 20.0);
    }

    // A live sample that comes a repaint interval after the last repaint is drawn in the pause
    // right after its poll tick, not at a timer's moment of its own that the next tick would have
    // to wait behind: a few passes of the event loop that never wait bring the repaint.
    void zeichnungGleichNachMesswert()
    {
        TFrameZAVMonitoring* s = neueSeite(1);
        QTRY_VERIFY(s->Zeichnungen() > 0);
        quint64 ms = 0;
        for (; ms <= 31000; ms += 25)
            s->MesswertHinzufuegen(0, ms, 1, 1, 1, 1, 1, 1);
        QTRY_COMPARE(s->ZeitMaximum(), 31.0);
        for (int runde = 0; runde < 3; ++runde) {
            QTest::qWait(2 * TFrameZAVMonitoring::ZeichenTaktMs);
            const quint64 vorher = s->Zeichnungen();
            s->MesswertHinzufuegen(0, ms, 1, 1, 1, 1, 1, 1);
            QCOMPARE(s->Zeichnungen(), vorher); // not inside the tick
            for (int i = 0; i < 10 && s->Zeichnungen() == vorher; ++i)
                QCoreApplication::processEvents();
            QCOMPARE(s->Zeichnungen(), vorher + 1);
            QCOMPARE(s->ZeitMaximum(), double(ms) / 1000.0);
            ms += 25;
        }
    }

    void uhrzeitmodus()
    {
        form->MonitoringZeitstempelRelativ = false;
        TFrameZAVMonitoring* s = neueSeite(1);
        form->MonitoringZeitstempelRelativ = true;
        QVERIFY(s->Uhrzeitmodus());
        QVERIFY(s->ChartGas->chart()->axes(Qt::Horizontal).contains(s->AchseGasUhrzeit));
        const QDateTime t0(QDate(2024, 1, 31), QTime(14, 3, 27, 125));
        const double start = TMainForm::Tageszahl(t0);
        s->MesswertHinzufuegen(start, 0, 1, 1, 1, 1, 1, 1);
        s->MesswertHinzufuegen(start + 1500 / 86400000.0, 1500, 1, 1, 1, 1, 1, 1);
        QTRY_VERIFY(s->Zeichnungen() > 0);
        QTRY_COMPARE(s->LineSeries1->count(), 2);
        QCOMPARE(qint64(s->LineSeries1->at(1).x()), t0.toMSecsSinceEpoch() + 1500);
        QCOMPARE(s->AchseStromUhrzeit->min(), t0);
        QCOMPARE(s->AchseStromUhrzeit->format(), QStringLiteral("hh:mm:ss"));
    }

    // A zoom on one chart gives the other the same time range; undo makes both automatic.
    void zoomKopplung()
    {
        TFrameZAVMonitoring* s = neueSeite(1);
        for (quint64 ms = 0; ms <= 20000; ms += 100)
            s->MesswertHinzufuegen(0, ms, 1, 1, 1, 1, 1, 1);
        s->AchseStromUnten->setRange(5, 8);
        s->ChartZoom(s->ChartStrom);
        QCOMPARE(s->ZeitachseZustand(), TFrameZAVMonitoring::Zeitachse::Gezoomt);
        QCOMPARE(s->AchseGasUnten->min(), 5.0);
        QCOMPARE(s->AchseGasUnten->max(), 8.0);
        // Within the first 30 s the zoomed range stays while samples arrive.
        s->MesswertHinzufuegen(0, 20100, 1, 1, 1, 1, 1, 1);
        QTRY_VERIFY(s->Zeichnungen() > 0);
        QTest::qWait(2 * TFrameZAVMonitoring::ZeichenTaktMs);
        QCOMPARE(s->AchseGasUnten->max(), 8.0);
        s->AchseGasUnten->setRange(2, 3);
        s->ChartZoom(s->ChartGas);
        QCOMPARE(s->AchseStromUnten->min(), 2.0);
        s->ChartUndoZoom();
        QCOMPARE(s->ZeitachseZustand(), TFrameZAVMonitoring::Zeitachse::Automatisch);
        QTRY_COMPARE(s->AchseGasUnten->max(), 20.1);
        QCOMPARE(s->AchseStromUnten->min(), 0.0);

        // The right button of the chart is the undo gesture.
        s->AchseStromUnten->setRange(5, 8);
        s->ChartZoom(s->ChartStrom);
        QTest::mouseClick(s->ChartGas->viewport(), Qt::RightButton);
        QCOMPARE(s->ZeitachseZustand(), TFrameZAVMonitoring::Zeitachse::Automatisch);
    }

    // The panel has no right button: a drag from right to left undoes the zoom of both charts,
    // as the press, moves and release of a finger on it arrive.
    void zoomZurueckDurchZiehen_data()
    {
        QTest::addColumn<QPointF>("von");
        QTest::addColumn<QPointF>("bis");
        QTest::newRow("nach links oben") << QPointF(0.8, 0.8) << QPointF(0.2, 0.1);
        QTest::newRow("nach links unten") << QPointF(0.7, 0.2) << QPointF(0.3, 0.9);
        QTest::newRow("waagrecht nach links") << QPointF(0.9, 0.5) << QPointF(0.1, 0.5);
    }

    void zoomZurueckDurchZiehen()
    {
        QFETCH(QPointF, von);
        QFETCH(QPointF, bis);
        TFrameZAVMonitoring* s = neueSeite(1);
        for (quint64 ms = 0; ms <= 20000; ms += 100)
            s->MesswertHinzufuegen(0, ms, 1, 1, 1, 1, 1, 1);
        QTRY_VERIFY(s->Zeichnungen() > 0);
        const double breite = s->AchseStromUnten->max() - s->AchseStromUnten->min();
        QVERIFY(breite >= 20.0);
        const auto ziehen = [](TZAVMonitoringDiagramm* c, QPointF a, QPointF b) {
            const QRectF flaeche = c->chart()->plotArea();
            const auto punkt = [&](QPointF anteil) {
                return c->mapFromScene(flaeche.topLeft()
                                       + QPointF(anteil.x() * flaeche.width(), anteil.y() * flaeche.height()));
            };
            QTest::mousePress(c->viewport(), Qt::LeftButton, {}, punkt(a));
            for (int i = 1; i <= 4; ++i)
                QTest::mouseMove(c->viewport(), punkt(a + (b - a) * i / 4.0));
            QTest::mouseRelease(c->viewport(), Qt::LeftButton, {}, punkt(b));
        };

        // A drag toward the right zooms, both time axes follow.
        ziehen(s->ChartStrom, QPointF(0.25, 0.1), QPointF(0.5, 0.9));
        QCOMPARE(s->ZeitachseZustand(), TFrameZAVMonitoring::Zeitachse::Gezoomt);
        QVERIFY(s->ChartStrom->chart()->isZoomed());
        const double zoomVon = s->AchseStromUnten->min();
        const double zoomBis = s->AchseStromUnten->max();
        QVERIFY2(zoomVon > 0 && zoomBis - zoomVon < breite / 2,
                 qPrintable(QStringLiteral("%1..%2").arg(zoomVon).arg(zoomBis)));
        QCOMPARE(s->AchseGasUnten->min(), zoomVon);
        QCOMPARE(s->AchseGasUnten->max(), zoomBis);

        // Back on the other chart: both charts are whole again (the time axes fit the samples),
        // value axes included.
        ziehen(s->ChartGas, von, bis);
        QCOMPARE(s->ZeitachseZustand(), TFrameZAVMonitoring::Zeitachse::Automatisch);
        QVERIFY(!s->ChartStrom->chart()->isZoomed());
        QVERIFY(!s->ChartGas->chart()->isZoomed());
        QTRY_COMPARE(s->AchseStromUnten->max(), 20.0);
        QCOMPARE(s->AchseStromUnten->min(), 0.0);
        QTRY_COMPARE(s->AchseGasUnten->max(), 20.0);

        // The reverse drag never zooms in, not even on a chart that is not zoomed.
        ziehen(s->ChartStrom, von, bis);
        QCOMPARE(s->ZeitachseZustand(), TFrameZAVMonitoring::Zeitachse::Automatisch);
        QVERIFY(!s->ChartStrom->chart()->isZoomed());
        QCOMPARE(s->AchseStromUnten->min(), 0.0);
        QCOMPARE(s->AchseStromUnten->max(), 20.0);
        for (auto* band : s->ChartStrom->findChildren<QRubberBand*>())
            QVERIFY(!band->isVisible());

        // The right button still undoes it.
        ziehen(s->ChartGas, QPointF(0.25, 0.1), QPointF(0.5, 0.9));
        QCOMPARE(s->ZeitachseZustand(), TFrameZAVMonitoring::Zeitachse::Gezoomt);
        QVERIFY(s->ChartGas->chart()->isZoomed());
        QTest::mouseClick(s->ChartStrom->viewport(), Qt::RightButton);
        QCOMPARE(s->ZeitachseZustand(), TFrameZAVMonitoring::Zeitachse::Automatisch);
        QVERIFY(!s->ChartGas->chart()->isZoomed());
    }

    // Nothing recorded and no log: undoing, by the right button, a drag to the left or after a
    // zoom, gives the page's own time axes back (0 to 30 s), never a range of no width.
    void zoomZurueckOhneDaten_data()
    {
        QTest::addColumn<int>("weg"); // 0 right button, 1 drag to the left, 2 zoom then right button
        QTest::newRow("right button") << 0;
        QTest::newRow("drag to the left") << 1;
        QTest::newRow("zoom, then undo") << 2;
    }
    void zoomZurueckOhneDaten()
    {
        QFETCH(int, weg);
        TFrameZAVMonitoring* s = neueSeite(0);
        QTRY_COMPARE(s->AchseGasUnten->max(), 30.0);
        TZAVMonitoringDiagramm* c = s->ChartGas;
        const QRectF flaeche = c->chart()->plotArea();
        const auto punkt = [&](double x, double y) {
            return c->mapFromScene(flaeche.topLeft() + QPointF(x * flaeche.width(), y * flaeche.height()));
        };
        // From top to bottom, so the rubber band has a height.
        const auto ziehen = [&](double von, double bis) {
            QTest::mousePress(c->viewport(), Qt::LeftButton, {}, punkt(von, 0.1));
            for (int i = 1; i <= 4; ++i)
                QTest::mouseMove(c->viewport(), punkt(von + (bis - von) * i / 4.0, 0.1 + 0.8 * i / 4.0));
            QTest::mouseRelease(c->viewport(), Qt::LeftButton, {}, punkt(bis, 0.9));
        };
        if (weg == 2) {
            ziehen(0.25, 0.5);
            QCOMPARE(s->ZeitachseZustand(), TFrameZAVMonitoring::Zeitachse::Gezoomt);
        }
        if (weg == 1)
            ziehen(0.9, 0.1);
        else
            QTest::mouseClick(c->viewport(), Qt::RightButton);
        QTest::qWait(2 * TFrameZAVMonitoring::ZeichenTaktMs);
        for (QValueAxis* a : {s->AchseGasUnten, s->AchseStromUnten}) {
            QCOMPARE(a->min(), 0.0);
            QCOMPARE(a->max(), 30.0);
        }
        QVERIFY(!c->chart()->isZoomed());
    }

    void basisflussAnzeige()
    {
        TFrameZAVMonitoring* s = neueSeite(1);
        s->BasisFlussAnzeigen(23, 23);
        QCOMPARE(s->LabelDurchflussWert->text(), QStringLiteral("23,0 "));
        QCOMPARE(s->GaugeDurchfluss->Maximum(), 230);
        QCOMPARE(s->GaugeDurchfluss->Progress(), 230);
        QVERIFY(!s->LabelDurchflussEinheit->isHidden());
        s->BasisFlussAnzeigen(23.1, 23);
        QCOMPARE(s->LabelDurchflussWert->text(), Texte("LabelMax").toUpper() + QLatin1Char(' '));
        QCOMPARE(s->GaugeDurchfluss->Progress(), 230);
        QVERIFY(s->LabelDurchflussEinheit->isHidden());
        s->BasisFlussAnzeigen(11, 23);
        QCOMPARE(s->LabelDurchflussWert->text(), QStringLiteral("11,0 "));
        QCOMPARE(s->GaugeDurchfluss->Progress(), 110);
    }

    // The charts' numbers in the program language, whatever the system's locale: its decimal
    // separator and no grouping, on a page built after the language was loaded, as the one value
    // beside them. Time axis zoomed to 0.5 .. 3 s, flow axis of a base flow of 1 l/min (0 .. 1.1),
    // current axis of a 1500 A shunt (0 .. 1650).
    void achsenZahlenInProgrammsprache_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QStringList>("zeit");
        QTest::addColumn<QStringList>("fluss");
        QTest::addColumn<QString>("basisfluss");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("de, system en_US") << LocaleDeutsch << us << ","
                                          << QStringList{"0,5", "1,0", "1,5", "2,0", "2,5", "3,0"}
                                          << QStringList{"0,0", "1,0"} << "1,0 ";
        QTest::newRow("en, system de_DE") << LocaleEnglisch << de << "."
                                          << QStringList{"0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}
                                          << QStringList{"0.0", "1.0"} << "1.0 ";
        QTest::newRow("fr, system en_US") << LocaleFranzoesisch << us << ","
                                          << QStringList{"0,5", "1,0", "1,5", "2,0", "2,5", "3,0"}
                                          << QStringList{"0,0", "1,0"} << "1,0 ";
    }

    void achsenZahlenInProgrammsprache()
    {
        QFETCH(int, sprache);
        QFETCH(QLocale, system);
        QFETCH(QString, trenner);
        QFETCH(QStringList, zeit);
        QFETCH(QStringList, fluss);
        const SpracheFuerTest programmsprache(sprache, system);
        QVERIFY(programmsprache.Geladen());
        const int nennwert = form->Shunttypen[0];
        const auto zurueck = qScopeGuard([&] {
            form->Shunttypen[0] = nennwert;
            form->ZAVBasisfluss = 20;
        });
        form->Shunttypen[0] = 1500;
        form->ZAVBasisfluss = 1;
        form->ZAVFlussOffset = 0;
        TFrameZAVMonitoring* s = neueSeite(1);
        for (quint64 ms = 0; ms <= 3000; ms += 100)
            s->MesswertHinzufuegen(ms / 86400000.0, ms, 1400, 0.8, 2.5, 1.5, 24, 20);
        s->AchseStromUnten->setRange(0.5, 3.0);
        s->ChartZoom(s->ChartStrom);
        s->BasisFlussAnzeigen(1, 23);
        QTRY_VERIFY(s->Zeichnungen() > 0);
        QTest::qWait(2 * TFrameZAVMonitoring::ZeichenTaktMs);
        QTEST(s->LabelDurchflussWert->text(), "basisfluss");
        for (TZAVMonitoringDiagramm* v : {s->ChartStrom, s->ChartGas}) {
            ZahlenPruefen(v, trenner, zeit);
            if (QTest::currentTestFailed())
                return;
        }
        const QStringList gas = SzenenZahlen(s->ChartGas->scene());
        for (const QString& z : fluss)
            QVERIFY2(gas.contains(z), qPrintable(gas.join(' ')));
        // Thousands without a separator.
        const QStringList strom = SzenenZahlen(s->ChartStrom->scene());
        QVERIFY2(strom.contains(QStringLiteral("1000")) || strom.contains(QStringLiteral("1500")),
                 qPrintable(strom.join(' ')));
        const QString ordner = qEnvironmentVariable("KTS_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(form->grab().save(ordner + QStringLiteral("/zav40-zahlen-%1.png").arg(SprachKuerzel(sprache))));
    }

    // Page 40 as the technician sees it on the 800 x 480 panel; each picture is saved under
    // <build>/screens. Captions fit their tiles in every state.
    void bilder_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("relativ");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<int>("sekunden");
        QTest::newRow("zav40-idle") << 0 << true << true << 0;
        QTest::newRow("zav40-recording-seconds") << 1 << true << true << 45;
        QTest::newRow("zav40-recording-clock") << 1 << false << true << 20;
        QTest::newRow("zav40-stopped-imperial") << 3 << true << false << 25;
    }

    void bilder()
    {
        QFETCH(int, modus);
        QFETCH(bool, relativ);
        QFETCH(bool, metrisch);
        QFETCH(int, sekunden);
        form->MonitoringZeitstempelRelativ = relativ;
        form->Metrisch = metrisch;
        form->Shunttyp = 0;
        form->ZAVBasisfluss = 15;
        form->ZAVFlussOffset = 2;
        form->ZAVGasflussDR = 10;
        TFrameZAVMonitoring* s = neueSeite(1);
        s->LogKachelnSetzen(modus);
        s->BasisFlussAnzeigen(15, 23);
        s->DurchflussAchseAnpassen();
        const double start = TMainForm::Tageszahl(QDateTime(QDate(2024, 1, 31), QTime(14, 3, 27)));
        for (quint64 ms = 0; ms < quint64(sekunden) * 1000; ms += 25) {
            const double t = double(ms) / 1000.0;
            const bool schweissen = std::fmod(t, 12.0) > 3.0;
            const double strom = schweissen ? 120 + 8 * std::sin(t * 7) : 0;
            const double fluss = schweissen ? 14 + 0.6 * std::sin(t * 3) : 1.0;
            s->MesswertHinzufuegen(start + double(ms) / 86400000.0, ms, strom, fluss,
                                   4.0 - (schweissen ? 0.4 : 0) + 0.05 * std::sin(t), 1.2, 24.1, 23.5);
        }
        QTRY_VERIFY(s->Zeichnungen() > 0);
        QTest::qWait(3 * TFrameZAVMonitoring::ZeichenTaktMs);
        for (TKachel* k : s->Kacheln()) {
            if (k->isHidden())
                continue;
            const QLabel* l = k->LabelBeschriftung();
            QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
        }
        for (QChartView* v : {static_cast<QChartView*>(s->ChartStrom), static_cast<QChartView*>(s->ChartGas)})
            QVERIFY2(GekuerzteTexte(v).isEmpty(), qPrintable(GekuerzteTexte(v).join(QLatin1Char(' '))));
        const QString ordner = qEnvironmentVariable("KTS_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(form->grab().save(ordner + QLatin1Char('/') + QLatin1String(QTest::currentDataTag()) + ".png"));
        form->MonitoringZeitstempelRelativ = true;
    }

    // A chart view built without a chart makes a default one, which setChart only lets go of: two
    // charts lost per visit. The heap in use after 100 visits with samples stays where it was after
    // the first ten (the style's pixmap cache, which fills up to its own limit, emptied first).
    void hundertBesucheOhneWachstum()
    {
        auto besuch = [this] {
            TFrameZAVMonitoring* s = neueSeite(1);
            for (quint64 ms = 0; ms < 2000; ms += 100)
                s->MesswertHinzufuegen(ms / 86400000.0, ms, 150, 10, 2, 1.5, 24, 20);
            delete s;
        };
        for (int i = 0; i < 10; ++i)
            besuch();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPixmapCache::clear();
        const size_t vorher = mallinfo2().uordblks;
        for (int i = 0; i < 100; ++i)
            besuch();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPixmapCache::clear();
        const qint64 zuwachs = qint64(mallinfo2().uordblks) - qint64(vorher);
        QVERIFY2(zuwachs < 512 * 1024, qPrintable(QString::number(zuwachs)));
    }

    // Every object a page visit makes goes with the page, the axis of the time mode not shown
    // included: counted one by one, so even one small axis left behind shows.
    void besuchLaesstNichtsZurueck_data()
    {
        QTest::addColumn<bool>("relativ");
        QTest::addColumn<bool>("uhrzeitLog");
        QTest::newRow("seconds") << true << false;
        QTest::newRow("clock") << false << true;
        QTest::newRow("seconds, clock log shown") << true << true;
        QTest::newRow("clock, seconds log shown") << false << false;
    }

    void besuchLaesstNichtsZurueck()
    {
        QFETCH(bool, relativ);
        QFETCH(bool, uhrzeitLog);
        form->MonitoringZeitstempelRelativ = relativ;
        TFrameZAVMonitoring* s = neueSeite(1);
        auto log = std::make_shared<ZAVLogErgebnis>();
        log->Ok = true;
        log->Uhrzeitachse = uhrzeitLog;
        s->LogAnzeigen(log);
        s->DiagrammeZeichnen();
        s->DiagrammeInitialisieren();
        int lebend = 0;
        const QList<QObject*> objekte = {s->AchseStromLinks, s->AchseStromRechts, s->AchseStromUnten,
                                         s->AchseStromUhrzeit, s->AchseGasLinks, s->AchseGasRechts,
                                         s->AchseGasUnten, s->AchseGasUhrzeit, s->LineSeries1, s->Series1,
                                         s->Series2, s->Series5, s->Series6, s->ChartStrom->chart(),
                                         s->ChartGas->chart()};
        for (QObject* o : objekte) {
            ++lebend;
            connect(o, &QObject::destroyed, this, [&lebend] { --lebend; });
        }
        delete s;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->MonitoringZeitstempelRelativ = true;
        QCOMPARE(lebend, 0);
    }

    // The vertical axes label a round step that fits at every window size: no label elided, and
    // more than one on each axis.
    void senkrechteBeschriftung_data()
    {
        QTest::addColumn<QSize>("groesse");
        for (const QSize& g : {QSize(800, 480), QSize(1079, 480), QSize(1080, 480), QSize(1024, 600), QSize(1280, 600),
                               QSize(1280, 720), QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080),
                               QSize(800, 1280)})
            QTest::newRow(qPrintable(QStringLiteral("%1 x %2").arg(g.width()).arg(g.height()))) << g;
    }

    void senkrechteBeschriftung()
    {
        QFETCH(QSize, groesse);
        form->ZAVFlussOffset = 2;
        form->ZAVGasflussDR = 10;
        for (bool metrisch : {true, false}) {
            form->Metrisch = metrisch;
            for (int shunt : {0, 1}) {
                form->Shunttyp = shunt;
                TFrameZAVMonitoring* s = neueSeite(1, groesse.width(), groesse.height());
                // Flow axes 0..14, 0..18, 0..22, 0..26, 0..36, 0..52 and 0..102 l/min.
                for (int basis : {5, 12, 16, 20, 30, 46, 96}) {
                    form->ZAVBasisfluss = basis;
                    s->DurchflussAchseAnpassen();
                    for (int i = 0; i < 4; ++i)
                        QCoreApplication::sendPostedEvents();
                    const QString fall = QStringLiteral("%1, shunt %2, flow 0..%3")
                                             .arg(metrisch ? "metric" : "imperial")
                                             .arg(shunt)
                                             .arg(s->AchseGasLinks->max());
                    for (QChartView* v :
                         {static_cast<QChartView*>(s->ChartStrom), static_cast<QChartView*>(s->ChartGas)}) {
                        v->grab();
                        QVERIFY2(GekuerzteTexte(v).isEmpty(),
                                 qPrintable(fall + QStringLiteral(": ") + GekuerzteTexte(v).join(QLatin1Char(' '))));
                    }
                    for (QValueAxis* a : {s->AchseStromLinks, s->AchseGasLinks, s->AchseGasRechts})
                        QVERIFY2(a->tickInterval() < a->max() - a->min(), qPrintable(fall));
                }
            }
        }
        form->ZAVBasisfluss = 20;
        form->ZAVFlussOffset = 0;
        form->ZAVGasflussDR = 0;
    }

    // Every vertical axis title shows whole in every language, its unit last: a title too long
    // for its axis goes onto two rows or into a smaller font, never below the program's smallest.
    // The pictures of the panel's size go to <build>/screens.
    void achsentitelMitEinheit_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<QSize>("groesse");
        for (int sprache : {LocaleDeutsch, LocaleEnglisch, LocaleFranzoesisch, LocaleItalienisch, LocaleSpanisch,
                            LocalePolnisch})
            for (bool metrisch : {true, false})
                for (const QSize& g : {QSize(800, 480), QSize(1280, 800)})
                    QTest::addRow("%s, %s, %dx%d", qPrintable(SprachKuerzel(sprache)), metrisch ? "metric" : "imperial",
                                  g.width(), g.height())
                        << sprache << metrisch << g;
    }

    void achsentitelMitEinheit()
    {
        QFETCH(int, sprache);
        QFETCH(bool, metrisch);
        QFETCH(QSize, groesse);
        const SpracheFuerTest programmsprache(sprache, QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(programmsprache.Geladen());
        form->Metrisch = metrisch;
        form->ZAVBasisfluss = 20;
        TFrameZAVMonitoring* s = neueSeite(1, groesse.width(), groesse.height());
        const QString strom = Texte("LabelStromEinheit");
        const QString fluss
            = Texte(metrisch ? "LabelDurchflussEinheitLiterProMinute" : "LabelDurchflussEinheitKubikfussProStunde");
        const QString druck = Texte(metrisch ? "LabelEingangsdruckEinheitBar" : "LabelEingangsdruckEinheitPsi");
        QVERIFY2(strom.endsWith(QLatin1String("[A]")), qPrintable(strom));
        QVERIFY2(fluss.endsWith(metrisch ? QLatin1String("[l/min]") : QLatin1String("[cf/h]")), qPrintable(fluss));
        QVERIFY2(druck.endsWith(metrisch ? QLatin1String("[bar]") : QLatin1String("[psi]")), qPrintable(druck));
        // The charts lay their titles and labels out over a few passes of the event loop.
        const auto fehler = [&] {
            return AchsentitelFehler(s->ChartStrom, {strom}, KachelSchriftMinimum)
                + AchsentitelFehler(s->ChartGas, {fluss, druck}, KachelSchriftMinimum);
        };
        const auto gekuerzt = [&] { return GekuerzteTexte(s->ChartStrom) + GekuerzteTexte(s->ChartGas); };
        (void)QTest::qWaitFor([&] { return fehler().isEmpty() && gekuerzt().isEmpty(); }, 10000);
        QVERIFY2(fehler().isEmpty(), qPrintable(fehler().join(QLatin1Char('\n'))));
        QVERIFY2(gekuerzt().isEmpty(), qPrintable(gekuerzt().join(QLatin1Char(' '))));
        // The blank right axis of the current chart holds the pressure title's room: the plots end
        // alike.
        QCOMPARE(s->ChartStrom->chart()->plotArea().right(), s->ChartGas->chart()->plotArea().right());
        if (groesse == QSize(800, 480)) {
            const QString ordner = qEnvironmentVariable("KTS_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screens");
            QVERIFY(QDir().mkpath(ordner));
            QVERIFY(s->grab().save(ordner + QStringLiteral("/zav40-achsentitel-%1-%2.png")
                                               .arg(SprachKuerzel(sprache), metrisch ? "bar" : "psi")));
        }
    }

    // The live traces are drawn with flat line ends: a dense trace (2.5 and 3.5 bar in turn, every
    // sample, past the first 30 s) draws nothing above 3.5 bar and nothing below 2.5 bar.
    void dichteLiveSpur()
    {
        TFrameZAVMonitoring* s = neueSeite(1);
        s->DiagrammeInitialisieren();
        for (quint64 ms = 0; ms <= 40000; ms += 25)
            s->MesswertHinzufuegen(ms / 86400000.0, ms, 150, 10, (ms / 25) % 2 ? 3.5 : 2.5, 1.5, 24, 20);
        s->DiagrammeZeichnen();
        QCOMPARE(s->Series2->pen().capStyle(), Qt::FlatCap);
        QTRY_VERIFY_WITH_TIMEOUT(s->ZeichnungGemalt(), 10000);
        QVERIFY(s->Series2->count() > 100);
        QCOMPARE(ZeilenUeber(s->ChartGas, s->Series2, 3.5), 0);
        QCOMPARE(ZeilenUnter(s->ChartGas, s->Series2, 2.5), 0);
    }

    void dezimaltrennzeichen()
    {
        QCOMPARE(neueSeite(0)->Dezimaltrennzeichen, QStringLiteral(","));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(neueSeite(0)->Dezimaltrennzeichen, QStringLiteral("."));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
};

QTEST_MAIN(TestZAVMonitoringSeite)
#include "tst_zavmonitoringseite.moc"
