#include <QChart>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QValueAxis>
#include <QtTest>

#include <QPixmapCache>
#include <malloc.h>

#include "DiagrammZahlen.h"
#include "programm/Main.h"
#include "app/Texte.h"
#include "qyn/Qyn_home.h"
#include "qyn/Qyn_monitoring.h"
#include "PanelTestMain.h"
#include "Sanitizer.h"

#include <unistd.h>

namespace {

qint64 ResidentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

// The QYN monitoring page on the real main form at 800 x 480: layout by chart count, colours by
// background, the operations' chart-number checks, the repaint tick, the page switcher's test
// data (and its stop when the page is left), the cursor, the export button and a screenshot.
class TestQYNMonitoring : public QObject
{
    Q_OBJECT

private:
    TMainForm* form = nullptr;
    QString screens;
    QTemporaryDir ordner;

    void ruhe()
    {
        form->TimerMenu.stop();
        form->TimerDoppelklick.stop();
        form->PanelHinweis->hide();
        form->Hinweisfrage = 0;
    }

    // A page of its own, outside the switcher, shown in the monitoring panel.
    TFrameQYNMonitoring* seite(const QColor& farbe, int anzahl)
    {
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FrameQYNMonitoring = new TFrameQYNMonitoring(form, farbe, ordner.path() + QLatin1Char('/'), anzahl);
        FrameQYNMonitoring->setParent(form->PanelMonitoring);
        FrameQYNMonitoring->setGeometry(form->PanelMonitoring->rect());
        FrameQYNMonitoring->show();
        form->PanelMonitoring->show();
        return FrameQYNMonitoring.data();
    }

    // Page 14 through the switcher, entered from the QYN home page; its test data still coming.
    void seite14Bauen()
    {
        ruhe();
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktivesGeraet = 1;
        form->Navigationsverlauf[0] = 5;
        form->VerlaufTiefe = 1;
        form->AktuelleSeite = 14;
        form->FrameAnzeigen(14);
    }

    void seite14()
    {
        seite14Bauen();
        // The test data are added from a timer; done once they are all in or the page was left.
        QTRY_VERIFY_WITH_TIMEOUT(!FrameQYNMonitoring || !FrameQYNMonitoring->TestdatenLaufen(), 30000);
    }

    // Pixel column of the x value in chart n.
    int spalte(TFrameQYNMonitoring* s, int n, double x)
    {
        QChart* c = s->Diagramme[n]->chart();
        const QPointF p = c->mapToPosition(QPointF(x, 0), s->Serie(n, 4));
        return s->Diagramme[n]->mapFromScene(c->mapToScene(p)).x();
    }

    void bewegen(QWidget* view, int x, int y)
    {
        QWidget* ziel = static_cast<QAbstractScrollArea*>(view)->viewport();
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), ziel->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel, &e);
    }

    void speichern(const QString& name)
    {
        QVERIFY(form->grab().save(screens + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(ordner.isValid());
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        screens = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                  + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(screens));
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->resize(800, 480);
        form->MonitoringPfad = ordner.path();
    }

    void cleanupTestCase() { delete form; }

    void init() { ruhe(); }

    void aufbau_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("diagramme");
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("7 gibt 5") << 7 << 5;
        QTest::newRow("1") << 1 << 1;
    }

    void aufbau()
    {
        QFETCH(int, anzahl);
        QFETCH(int, diagramme);
        TFrameQYNMonitoring* s = seite(Qt::white, anzahl);
        QCOMPARE(s->DiagrammAnzahl, diagramme);
        const int H = 480 / diagramme;
        for (int i = 0; i < 5; ++i)
            QCOMPARE(s->Diagramme[i] != nullptr, i < diagramme);
        for (int i = 0; i < diagramme; ++i) {
            const int T = i * H;
            QCOMPARE(s->Diagramme[i]->geometry(), QRect(130, T, 540, H));
            QCOMPARE(s->LabelGraph[i]->text(), QStringLiteral("Graph%1").arg(i));
            QCOMPARE(s->LabelName[i]->text(), QStringLiteral("Graph%1").arg(i));
            QCOMPARE(s->LabelMinText[i]->text(), Texte("LabelMinWert"));
            QCOMPARE(s->LabelMinText[i]->pos(), QPoint(673, T));
            QCOMPARE(s->LabelMaxText[i]->pos(), QPoint(673, T + 15));
            QCOMPARE(s->LabelMinimum[i]->x(), s->LabelMinText[i]->geometry().right() + 1 + 5);
            QCOMPARE(s->PanelStatus[i]->geometry(), QRect(673, T + 45, 124, 13));
            QCOMPARE(s->PanelStatus[i]->palette().color(QPalette::Window), QColor(0x00, 0xFF, 0x00));
            QVERIFY(s->LabelCursor[i]->isHidden());
            QVERIFY(s->LabelCursorWert[i]->isHidden());
            for (int k = 0; k < 4; ++k)
                QVERIFY(!s->Serie(i, k)->isVisible());
            QCOMPARE(s->Serie(i, 4), nullptr);
        }
        // Finger-sized buttons at the foot of the left column; the file list makes room for them.
        QCOMPARE(s->ButtonZurueck->geometry(), QRect(3, 438, 124, 40));
        QCOMPARE(s->Button1->geometry(), QRect(3, 394, 124, 40));
        QCOMPARE(s->Button1->text(), QStringLiteral("Exportieren"));
        QCOMPARE(s->ListBoxLogfiles->geometry(), QRect(3, 3, 124, 165));
        QCOMPARE(s->GroupBoxMonitoring->geometry(), QRect(3, 287, 124, 105));
    }

    void farben_data()
    {
        QTest::addColumn<QColor>("hintergrund");
        QTest::addColumn<QColor>("seite");
        QTest::addColumn<QColor>("schrift");
        QTest::newRow("weiss") << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("grau") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << QColor(Qt::black);
        QTest::newRow("schwarz") << QColor(Qt::black) << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("blau wird schwarz") << QColor(Qt::blue) << QColor(Qt::black) << QColor(Qt::white);
    }

    void farben()
    {
        QFETCH(QColor, hintergrund);
        QFETCH(QColor, seite);
        QFETCH(QColor, schrift);
        TFrameQYNMonitoring* s = this->seite(hintergrund, 2);
        QCOMPARE(s->palette().color(QPalette::Window), seite);
        QCOMPARE(s->Schriftfarbe(), schrift);
        QCOMPARE(s->LabelName[1]->palette().color(QPalette::WindowText), schrift);
        QCOMPARE(s->AchseX(0)->labelsColor(), schrift);
        QCOMPARE(s->AchseY(1)->labelsColor(), schrift);
        QCOMPARE(s->Diagramme[0]->chart()->backgroundBrush().color(), seite);
        QVERIFY(!s->AchseX(0)->isGridLineVisible());
        QVERIFY(s->AchseY(0)->isGridLineVisible());
        // The pre-warning lines stay visible: pure yellow only on a dark page, amber on a light one.
        for (int k : {0, 2}) {
            const QPen stift = s->Serie(1, k)->pen();
            QCOMPARE(stift.color() == QColor(0xFF, 0xFF, 0x00), schrift == QColor(Qt::white));
            QVERIFY(stift.width() >= 2);
        }
    }

    void achsenSetzer_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("wirkt");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("gleich Anzahl") << 2 << false;
        QTest::newRow("darueber") << 4 << false;
        QTest::newRow("negativ") << -1 << false;
    }

    void achsenSetzer()
    {
        QFETCH(int, n);
        QFETCH(bool, wirkt);
        TFrameQYNMonitoring* s = seite(Qt::white, 2);
        for (int i = 0; i < 2; ++i) {
            s->XAchseSetzen(i, 0, 10);
            s->YAchseSetzen(i, 0, 10);
        }
        s->XAchseSetzen(n, -5, 600);
        s->YAchseSetzen(n, 20, 100);
        s->KurveHinzufuegen(n, QStringLiteral("Kurve"));
        s->GrenzwerteSetzen(n, true, 1, 2, 3);
        for (int i = 0; i < 2; ++i) {
            const bool diese = wirkt && i == n;
            QCOMPARE(s->AchseX(i)->min(), diese ? -5.0 : 0.0);
            QCOMPARE(s->AchseX(i)->max(), diese ? 600.0 : 10.0);
            QCOMPARE(s->AchseY(i)->min(), diese ? 20.0 : 0.0);
            QCOMPARE(s->AchseY(i)->max(), diese ? 100.0 : 10.0);
            QCOMPARE(s->Daten(i).KurvenAnzahl(), diese ? 5 : 4);
            QCOMPARE(s->Daten(i).Grenzwerte().Aktiv, diese);
            QCOMPARE(s->Serie(i, 3)->isVisible(), diese);
        }
    }

    // The axes' numbers in the program language, whatever the system's locale: its decimal
    // separator and no grouping, as the status and cursor values beside them. Bottom axis 0 .. 2,
    // left axis 0 .. 1234.5, each in four steps.
    void achsenZahlenInProgrammsprache_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QStringList>("zahlen");
        QTest::addColumn<QString>("status");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("de, system en_US") << LocaleDeutsch << us << ","
                                          << QStringList{"0,5", "1,5", "308,625", "617,25", "1234,5"} << "1234,5";
        QTest::newRow("en, system de_DE") << LocaleEnglisch << de << "."
                                          << QStringList{"0.5", "1.5", "308.625", "617.25", "1234.5"} << "1234.5";
        QTest::newRow("it, system en_US") << LocaleItalienisch << us << ","
                                          << QStringList{"0,5", "1,5", "308,625", "617,25", "1234,5"} << "1234,5";
    }

    void achsenZahlenInProgrammsprache()
    {
        QFETCH(int, sprache);
        QFETCH(QLocale, system);
        QFETCH(QString, trenner);
        QFETCH(QStringList, zahlen);
        const SpracheFuerTest programmsprache(sprache, system);
        QVERIFY(programmsprache.Geladen());
        TFrameQYNMonitoring* s = seite(Qt::white, 2);
        s->KurveHinzufuegen(0, QStringLiteral("Motorstrom"));
        s->XAchseSetzen(0, 0, 2);
        s->YAchseSetzen(0, 0, 1234.5);
        s->WerteHinzufuegen(0, 4, 0, 617.25, QColor(0x00, 0x80, 0x00));
        s->WerteHinzufuegen(0, 4, 1, 1234.5, QColor(0x00, 0x80, 0x00));
        QTRY_COMPARE(s->Serie(0, 4)->count(), 2);
        QTEST(s->PanelStatus[0]->text(), "status");
        s->Diagramme[0]->grab();
        const QStringList gezeigt = SzenenZahlen(s->Diagramme[0]->scene());
        const QStringList anders = AndersGeschrieben(gezeigt, trenner);
        QVERIFY2(anders.isEmpty(), qPrintable(anders.join(' ')));
        for (const QString& z : zahlen)
            QVERIFY2(gezeigt.contains(z), qPrintable(gezeigt.join(' ')));
        speichern(QStringLiteral("qyn_monitoring_zahlen_%1").arg(SprachKuerzel(sprache)));
    }

    void werteUndTakt()
    {
        TFrameQYNMonitoring* s = seite(Qt::white, 2);
        s->KurveHinzufuegen(0, QStringLiteral("Motorstrom"));
        s->GrenzwerteSetzen(0, false, 40, 60, 0);
        QVERIFY(s->ZeichenTaktLaeuft());

        s->WerteHinzufuegen(0, 4, 0, 40.5, QColor(0x00, 0x80, 0x00));
        s->WerteHinzufuegen(0, 4, 1, 117.6, QColor(0x00, 0x80, 0x00));
        // Chart number or series number outside the chart: nothing, not even the panel colour.
        s->WerteHinzufuegen(2, 4, 2, 0, Qt::green);
        s->WerteHinzufuegen(0, 5, 2, 0, Qt::green);
        QCOMPARE(s->Daten(0).Kurve(4).Punkte.size(), 2);
        QCOMPARE(s->Daten(0).Kurve(0).Punkte.size(), 2);

        // Drawn on the tick: one replace per series.
        QTRY_COMPARE(s->Serie(0, 4)->count(), 2);
        QCOMPARE(s->Serie(0, 0)->count(), 2);
        QCOMPARE(s->PanelStatus[0]->palette().color(QPalette::Window), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(s->PanelStatus[0]->text(), QStringLiteral("117,6"));
        QCOMPARE(s->LabelMinimum[0]->text(), QStringLiteral("40"));
        QCOMPARE(s->LabelMaximum[0]->text(), QStringLiteral("117"));
        QCOMPARE(s->Serie(0, 4)->pen().color(), QColor(0x00, 0x80, 0x00));

        // Hidden: the tick stops and nothing is drawn; shown again, the charts catch up at once.
        form->PanelMonitoring->hide();
        QVERIFY(!s->ZeichenTaktLaeuft());
        s->WerteHinzufuegen(0, 4, 2, 10, Qt::green);
        QTest::qWait(3 * TFrameQYNMonitoring::ZeichenTaktMs);
        QCOMPARE(s->Serie(0, 4)->count(), 2);
        QCOMPARE(s->PanelStatus[0]->text(), QStringLiteral("117,6"));
        form->PanelMonitoring->show();
        QCOMPARE(s->Serie(0, 4)->count(), 3);
        QCOMPARE(s->PanelStatus[0]->text(), QStringLiteral("10"));
        QCOMPARE(s->PanelStatus[0]->palette().color(QPalette::Window), QColor(0x00, 0xFF, 0x00));
        QVERIFY(s->ZeichenTaktLaeuft());
    }

    void testdaten()
    {
        seite14();
        TFrameQYNMonitoring* s = FrameQYNMonitoring.data();
        QVERIFY(s);
        QCOMPARE(s->parentWidget(), form->PanelMonitoring);
        QVERIFY(form->PanelMonitoring->isVisible());
        QVERIFY(form->PanelMain->isHidden());
        QCOMPARE(form->LabelMenu->text(), QString());
        QCOMPARE(form->GraphHintergrund, 0xFFFFFF);
        QCOMPARE(s->DiagrammAnzahl, 2);
        QCOMPARE(s->Ordner, ordner.path() + QLatin1Char('/'));
        QCOMPARE(s->Serie(0, 4)->name(), QStringLiteral("Motorstrom"));
        QCOMPARE(s->Serie(1, 4)->name(), QStringLiteral("Testkurve"));
        for (int n = 0; n < 2; ++n) {
            QCOMPARE(s->AchseX(n)->min(), 0.0);
            QCOMPARE(s->AchseX(n)->max(), 600.0);
            QCOMPARE(s->AchseY(n)->max(), 100.0);
        }
        const QVector<QPointF>& a = s->Daten(0).Kurve(4).Punkte;
        const QVector<QPointF>& b = s->Daten(1).Kurve(4).Punkte;
        QCOMPARE(a.size(), 600);
        QCOMPARE(b.size(), 600);
        for (int i = 0; i < 600; ++i) {
            const int q = i / 10;
            QCOMPARE(a.at(i).x(), double(i));
            QVERIFY2(a.at(i).y() >= q && a.at(i).y() <= std::max(q, 2 * q - 1), qPrintable(QString::number(i)));
            QCOMPARE(b.at(i).y(), i / 5.0);
        }
        QCOMPARE(s->Daten(0).Kurve(0).Punkte.size(), 600);
        QCOMPARE(s->Daten(0).Kurve(2).Punkte.size(), 0);
        QCOMPARE(s->Daten(1).Kurve(3).Punkte.value(599), QPointF(599, 30));
        QCOMPARE(s->Daten(1).Status(), QYNStatus::Stoerung); // 119.8 lies above 70
        QTRY_COMPARE(s->Serie(1, 4)->count(), 600);
        QCOMPARE(s->PanelStatus[1]->text(), QStringLiteral("119,8"));
        QCOMPARE(s->LabelMaximum[1]->text(), QStringLiteral("119"));
        QVERIFY(s->Serie(1, 2)->isVisible());
        QVERIFY(!s->Serie(0, 2)->isVisible());
        QTest::qWait(2 * TFrameQYNMonitoring::ZeichenTaktMs);
        speichern(QStringLiteral("qyn_monitoring_seite14"));
    }

    void cursor()
    {
        seite14();
        TFrameQYNMonitoring* s = FrameQYNMonitoring.data();
        QVERIFY(s);
        QTRY_COMPARE(s->Serie(0, 4)->count(), 600);
        const int px = spalte(s, 1, 300.4);
        bewegen(s->Diagramme[1], px, 50);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(s->LabelCursor[i]->isVisible());
            QVERIFY(s->LabelCursorWert[i]->isVisible());
            QVERIFY(s->Diagramme[i]->CursorSpalte() >= 0);
        }
        QVERIFY(qAbs(s->Diagramme[0]->CursorSpalte() - px) <= 1);
        QCOMPARE(s->LabelCursorWert[1]->text(), QStringLiteral("60"));
        QCOMPARE(s->LabelCursorWert[0]->text(), QYNZahltext(s->Daten(0).Kurve(4).Punkte.at(300).y()));
        QTest::qWait(2 * TFrameQYNMonitoring::ZeichenTaktMs);
        speichern(QStringLiteral("qyn_monitoring_cursor"));

        // Inside the axis but past the last point (599): the cursor stands, no value is read.
        s->XAchseSetzen(0, 0, 700);
        bewegen(s->Diagramme[0], spalte(s, 0, 650), 50);
        QVERIFY(s->LabelCursor[0]->isVisible());
        QCOMPARE(s->LabelCursorWert[0]->text(), QStringLiteral("-"));
        QCOMPARE(s->LabelCursorWert[1]->text(), QStringLiteral("-"));
        s->XAchseSetzen(0, 0, 600);

        // Beyond the axis maximum every cursor label goes; back inside they come on every chart.
        bewegen(s->Diagramme[0], s->Diagramme[0]->width() - 1, 50);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(s->LabelCursor[i]->isHidden());
            QCOMPARE(s->Diagramme[i]->CursorSpalte(), -1);
        }
        bewegen(s->Diagramme[0], px, 50);
        QVERIFY(s->LabelCursor[1]->isVisible());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(s->Diagramme[0], &leave);
        QVERIFY(s->LabelCursorWert[1]->isHidden());
        QCOMPARE(s->Diagramme[1]->CursorSpalte(), -1);

        // Resizing moves charts and right-hand labels, not the cursor labels.
        const QPoint cursorVorher = s->LabelCursor[1]->pos();
        form->resize(1000, 600);
        QTRY_COMPARE(s->Diagramme[1]->geometry(), QRect(130, 300, 740, 300));
        QCOMPARE(s->PanelStatus[1]->pos(), QPoint(873, 345));
        QCOMPARE(s->LabelMaxText[1]->pos(), QPoint(873, 315));
        QCOMPARE(s->LabelCursor[1]->pos(), cursorVorher);
        form->resize(800, 480);
        QTRY_COMPARE(s->Diagramme[1]->geometry(), QRect(130, 240, 540, 240));
    }

    // The fill does not hold the window: the page switcher returns with the page built and the
    // points still to come; events run between the points until all 600 are in.
    void fuellungImTakt()
    {
        seite14Bauen();
        QPointer<TFrameQYNMonitoring> s = FrameQYNMonitoring.data();
        QVERIFY(s);
        QVERIFY(s->TestdatenLaufen());
        QVERIFY(s->Daten(0).Kurve(4).Punkte.size() < 600);
        int ereignisse = 0;
        QTimer zaehler;
        connect(&zaehler, &QTimer::timeout, this, [&] { ++ereignisse; });
        zaehler.start(0);
        QTRY_VERIFY_WITH_TIMEOUT(!s->TestdatenLaufen(), 30000);
        zaehler.stop();
        QCOMPARE(s->Daten(0).Kurve(4).Punkte.size(), 600);
        QCOMPARE(s->Daten(1).Kurve(4).Punkte.size(), 600);
        QVERIFY2(ereignisse >= 100, qPrintable(QString::number(ereignisse)));
    }

    void fuellungStopptBeimVerlassen_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("Zurueck-Knopf") << 254;
        QTest::newRow("Escape wie Home") << 255;
    }

    void fuellungStopptBeimVerlassen()
    {
        QFETCH(int, code);
        // After 100 points the user leaves the page while the fill still runs.
        QPointer<TFrameQYNMonitoring> gefuellt;
        int punkteBeimVerlassen = -1;
        QTimer beobachter;
        beobachter.setInterval(0);
        connect(&beobachter, &QTimer::timeout, this, [&] {
            TFrameQYNMonitoring* s = FrameQYNMonitoring.data();
            if (!s || s->Daten(0).KurvenAnzahl() < 5 || s->Daten(0).Kurve(4).Punkte.size() < 100)
                return;
            beobachter.stop();
            gefuellt = s;
            punkteBeimVerlassen = s->Daten(0).Kurve(4).Punkte.size();
            form->TimerDoppelklick.stop();
            if (code == 254)
                s->ButtonZurueck->click();
            else
                form->FormKeyPress(27);
        });
        beobachter.start();
        seite14();
        beobachter.stop();

        QVERIFY(punkteBeimVerlassen >= 100);
        QVERIFY(punkteBeimVerlassen < 600);
        if (gefuellt) // freed later; until then it must not have grown
            QCOMPARE(gefuellt->Daten(0).Kurve(4).Punkte.size(), punkteBeimVerlassen);
        QCOMPARE(form->AktuelleSeite, 5);
        // The page asked for is built, and the monitoring page is gone with its panel.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QTRY_VERIFY(gefuellt.isNull());
        QVERIFY(FrameQYNMonitoring.isNull());
        QVERIFY(form->PanelMonitoring->isHidden());
        QVERIFY(form->PanelMain->isVisible());
    }

    // Each visit used to leave the chart views' default charts behind (about 36 kB a chart). The
    // heap in use after 100 visits with test data stays where it was after the first ten. The
    // style's pixmap cache is emptied before each reading: it fills with every new palette up to its
    // own limit, which is no leak.
    void hundertBesucheOhneWachstum()
    {
        auto besuch = [this] {
            TFrameQYNMonitoring* s = seite(QColor(Qt::white), 5);
            int punkte = 0;
            int schritte = -1;
            QYNMonitoringTestdatenFuellen(s, [&punkte] { return ++punkte <= 5; }, [&schritte](int n) { schritte = n; });
            // Back as soon as the fill is over: QTRY's 50 ms steps add up over the visits.
            QVERIFY(QTest::qWaitFor([&schritte] { return schritte >= 0; }, 10000));
            QCOMPARE(schritte, 5);
            form->AlleSeitenFreigeben({});
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        for (int i = 0; i < 10; ++i)
            besuch();
        QVERIFY(FrameQYNMonitoring.isNull());
        QPixmapCache::clear();
        const size_t vorher = mallinfo2().uordblks;
        for (int i = 0; i < 100; ++i)
            besuch();
        QVERIFY(FrameQYNMonitoring.isNull());
        QPixmapCache::clear();
        const qint64 zuwachs = qint64(mallinfo2().uordblks) - qint64(vorher);
        // The leak grew the heap by 18 MB in 100 visits of five charts; what is left is noise.
        QVERIFY2(zuwachs < 512 * 1024, qPrintable(QString::number(zuwachs)));
    }

    // Page 14 visited as the user does, through the page switcher with its test data coming: the
    // resident memory the first visits add (caches of the style, fonts and pixmaps filling up to
    // their limits) levels off instead of growing with every visit.
    void tausendBesucheBeschraenkt()
    {
        if (KTS_MIT_SANITIZER)
            QSKIP("AddressSanitizer keeps freed memory in quarantine: resident memory says nothing here");
        auto besuch = [this] {
            seite14Bauen();
            // Back as soon as the points are in (not in QTRY's 50 ms steps: a minute of waiting here).
            QVERIFY(QTest::qWaitFor(
                [] { return FrameQYNMonitoring && FrameQYNMonitoring->Daten(1).Kurve(4).Punkte.size() >= 5; }, 30000));
            form->AlleSeitenFreigeben({});
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        const auto besuche = [&](int n) {
            for (int i = 0; i < n && !QTest::currentTestFailed(); ++i)
                besuch();
        };
        besuche(200);
        QVERIFY(FrameQYNMonitoring.isNull());
        const qint64 nach200 = ResidentBytes();
        QVERIFY(nach200 > 0);
        besuche(400);
        const qint64 nach600 = ResidentBytes();
        besuche(400);
        QVERIFY(FrameQYNMonitoring.isNull());
        const qint64 nach1000 = ResidentBytes();
        const auto mb = [](qint64 b) { return QString::number(double(b) / 1048576.0, 'f', 1); };
        const QString verlauf = QStringLiteral("resident after 200/600/1000 visits: %1/%2/%3 MB")
                                    .arg(mb(nach200), mb(nach600), mb(nach1000));
        qInfo("%s", qPrintable(verlauf));
        // 59 kB a visit would be 47 MB over the 800 visits and 23 MB over the last 400. The caches
        // fill up to their limits (the pixmap cache alone holds 10 MB) and then stay where they are.
        QVERIFY2(nach1000 - nach200 < 16 * 1024 * 1024, qPrintable(verlauf));
        QVERIFY2(nach1000 - nach600 < 4 * 1024 * 1024, qPrintable(verlauf));
    }

    void ueberMonitoringKachel()
    {
        // Code 24 of the QYN home page opens page 14 with the deferred page change; its Back
        // button returns to a new home page.
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktuelleSeite = 5;
        form->VerlaufTiefe = 0;
        form->FrameAnzeigen(5);
        QVERIFY(FrameQYNHome);
        form->BefehlAusfuehren(24);
        QTRY_VERIFY(FrameQYNMonitoring && !form->TimerMenu.isActive());
        QVERIFY(FrameQYNHome.isNull());
        QCOMPARE(form->AktuelleSeite, 14);
        QTRY_COMPARE_WITH_TIMEOUT(FrameQYNMonitoring->Daten(1).Kurve(4).Punkte.size(), 600, 30000);
        form->TimerDoppelklick.stop();
        FrameQYNMonitoring->ButtonZurueck->click();
        QTRY_VERIFY(FrameQYNHome && !form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 5);
        QVERIFY(FrameQYNMonitoring.isNull());
        QVERIFY(form->PanelMonitoring->isHidden());
        QVERIFY(form->PanelMain->isVisible());
    }

    void export_()
    {
        const QString ziel = ordner.path() + QStringLiteral("/vorhanden.txt");
        QFile vorhanden(ziel);
        QVERIFY(vorhanden.open(QIODevice::WriteOnly));
        vorhanden.close();

        seite14();
        TFrameQYNMonitoring* s = FrameQYNMonitoring.data();
        QVERIFY(s);
        QCOMPARE(s->ListBoxLogfiles->count(), 1);
        const QDateTime vorher = QDateTime::currentDateTime();
        s->Button1->click();
        const QDateTime nachher = QDateTime::currentDateTime();
        QString pfad = s->ExportPfad(vorher);
        if (!QFileInfo::exists(pfad))
            pfad = s->ExportPfad(nachher);
        QFile f(pfad);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(pfad));
        const QByteArray text = f.readAll();
        QCOMPARE(text.count("\r\n"), 609);
        const QList<QByteArray> zeilen = text.split('\n');
        QCOMPARE(zeilen.at(7), QByteArray("DATA|CH1|CH2||||||||||||\r"));
        QCOMPARE(zeilen.at(8), QByteArray("TimeStamp|Graph0|Graph1||||||||||||\r"));
        QCOMPARE(zeilen.at(9), QByteArray("0|0|0||||||||||||\r"));
        QCOMPARE(zeilen.at(10), QByteArray("1|0|0,2||||||||||||\r"));
        QCOMPARE(s->ListBoxLogfiles->count(), 2);
        QCOMPARE(s->ListBoxLogfiles->item(0)->text(), QFileInfo(pfad).fileName());
        QCOMPARE(s->ListBoxLogfiles->item(1)->text(), QStringLiteral("vorhanden.txt"));
        QVERIFY(form->PanelHinweis->isHidden());
        // One file, one row: the long export name stays on one line like the short one, with
        // nothing to scroll sideways; what it gives up is its start, and its date and time fit
        // whole, also once a full folder brings the scroll bar.
        for (int i = 0; i < 30; ++i) {
            QFile f(ordner.path() + QStringLiteral("/x%1.txt").arg(i, 2, 10, QLatin1Char('0')));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        seite14();
        s = FrameQYNMonitoring.data();
        QVERIFY(s);
        QCoreApplication::processEvents();
        QListWidget* liste = s->ListBoxLogfiles;
        QCOMPARE(liste->count(), 32);
        QCOMPARE(liste->item(0)->text(), QFileInfo(pfad).fileName());
        QVERIFY(liste->verticalScrollBar()->isVisible());
        const QFontMetrics fm(liste->font());
        QVERIFY(fm.horizontalAdvance(liste->item(0)->text()) > liste->viewport()->width());
        QVERIFY(!liste->wordWrap());
        QCOMPARE(liste->textElideMode(), Qt::ElideLeft);
        QCOMPARE(liste->horizontalScrollBar()->maximum(), 0);
        const QRect lang = liste->visualItemRect(liste->item(0));
        const QRect kurz = liste->visualItemRect(liste->item(1));
        QVERIFY2(lang.height() < 2 * fm.lineSpacing(), qPrintable(QString::number(lang.height())));
        QCOMPARE(lang.height(), kurz.height());
        QCOMPARE(kurz.top(), lang.bottom() + 1);
        QVERIFY(lang.right() <= liste->viewport()->width());
        const QString stempel = QFileInfo(pfad).fileName().mid(QStringLiteral("LogFile").size());
        QCOMPARE(stempel.size(), QStringLiteral("_yyyyMMdd_HHmmss.csv").size());
        // The ellipsis and the stamp inside the row, less the delegate's text margins.
        QVERIFY2(fm.horizontalAdvance(QChar(0x2026) + stempel) + 8 <= lang.width(),
                 qPrintable(QStringLiteral("%1 px in a row of %2 px")
                                .arg(fm.horizontalAdvance(QChar(0x2026) + stempel))
                                .arg(lang.width())));
        QVERIFY(fm.height() >= 9);
        speichern(QStringLiteral("qyn_monitoring_dateiliste"));
        for (int i = 0; i < 30; ++i)
            QFile::remove(ordner.path() + QStringLiteral("/x%1.txt").arg(i, 2, 10, QLatin1Char('0')));

        // A folder that is gone: nothing written, the list stays, the reason is shown.
        s->Ordner = ordner.path() + QStringLiteral("/fehlt/");
        QVERIFY(!s->CSVExportieren());
        QCOMPARE(s->ListBoxLogfiles->count(), 32);
        QVERIFY(!QDir(s->Ordner).exists());
        QVERIFY(form->PanelHinweis->isVisible());
        QCOMPARE(form->Hinweisfrage, 0);
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(253);
        QVERIFY(form->PanelHinweis->isHidden());
        QVERIFY(form->PanelMonitoring->isVisible());
        QFile::remove(pfad);
    }
};

KTS_PANEL_TEST_MAIN(TestQYNMonitoring)

#include "tst_qynmonitoring.moc"
