/*
 * Tests the regulator's two error pages: page 41, which shows the twelve error-class lamps, and
 * page 42, which shows the error memory. Each case builds a page on one shared, visible 800 x 480
 * main form. It then feeds replies through the form's reply parser, or lets a simulated regulator
 * answer the poll over TCP, and checks the tiles, labels, colours and geometry that result.
 * initTestCase creates the form once. init resets the level, the firmware check, the error flags,
 * the memory and the record of what was reported, because that state outlives each case. cleanup
 * logs out and deletes any simulator before the next case runs.
 */
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_Fehler.h"
#include "zav/pages/ZAV_Fehlerspeicher.h"

#include "ZAVGeraeteseitenHilfe.h"
#include "ZAVSeitenHilfe.h"

using namespace ZAVGeraeteseitenHilfe;

// The error pages: the lamps of the twelve error classes (41) and the error memory (42). Lamps by
// status word and firmware, the rows by code and age, layout, hover, the status arriving from a
// simulated regulator through the poll, and both pages on the 800 x 480 panel.
class TestZAVFehler : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and deleted in cleanupTestCase; every case works on this same
    // form.
    TMainForm* form = nullptr;
    // Non-null only during a live case; cleanup takes a non-null value as the sign that a link and
    // a simulator must be torn down.
    ZavSimulator* sim = nullptr;
    // The version that the check installed in init compares against; the data rows name 0x010900
    // as 1.9.0.
    quint32 firmware = 0x010900;

    // One letter per class in class order: 'r' red, 'g' green.
    static QString Lampen(const TFrameZAVFehler* s)
    {
        QString t;
        // A tile with no symbol reads '-' and any unknown symbol reads '?', so a page that has
        // received no status yet gives twelve dashes rather than a false colour.
        for (const TZAVKachel* k : s->PanelKlasse)
            t += k->Symbol() == TFrameZAVFehler::RSSVGDocumentRot     ? QLatin1Char('r')
                 : k->Symbol() == TFrameZAVFehler::RSSVGDocumentGruen ? QLatin1Char('g')
                 : k->Symbol().isEmpty()                              ? QLatin1Char('-')
                                                                      : QLatin1Char('?');
        return t;
    }

    // Finds a row label by object name plus the 1-based row number, so "LabelFehlerName" and 4
    // look up "LabelFehlerName4"; it returns nullptr if no such child exists, and the callers use
    // the result directly.
    static QLabel* Zeilenlabel(const TFrameZAVFehlerspeicher* s, const char* name, int n)
    {
        return s->findChild<QLabel*>(QString::fromLatin1(name) + QString::number(n));
    }

    // Sends a button-less move to the widget's centre, with matching local and global positions;
    // sendEvent delivers it synchronously, so the hover handling has finished when this returns.
    static void bewegen(QWidget* w)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(w->width() / 2, w->height() / 2),
                      QPointF(w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2))), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

private slots:
    void initTestCase()
    {
        // The German locale makes the expected texts use decimal commas, as in "0,2 [h]".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The menu timer going idle marks the end of the form's start-up page change, so the first
        // case begins on a settled form.
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void cleanupTestCase()
    {
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
    }

    void init()
    {
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        form->Benutzerlevel = 1;
        firmware = 0x010900;
        // The lambda reads the member when it is called, not when it is installed, so a case that
        // assigns firmware before building a page changes what the page's version checks return.
        ZAVSeiteFirmwarePruefung = [this](int x, int y, int z) { return firmware >= ZAVVersionPacken(x, y, z); };
        // Flags and memory entries are cleared because the form is shared, and a red lamp or a
        // filled row left by the previous case would otherwise show up.
        for (bool& b : form->ZAVFehlerflags)
            b = false;
        for (ZAVFehlerspeicherEintrag& e : form->ZAVFehlerspeicher)
            e = ZAVFehlerspeicherEintrag{};
        // Each case begins with nothing reported.
        form->ZAVBekanntVergessen();
    }

    void cleanup()
    {
        if (sim) {
            form->ZAVVerbinden(0);
            // The log-out goes out before the simulator goes.
            static_cast<void>(ZAVTest::RuhigAbwarten(form));
            delete sim;
            sim = nullptr;
            // The port variable is removed only after the simulator is deleted, so each live case
            // starts without it.
            qunsetenv("KTS_ZAV_TCP_PORT");
        }
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
    }

    // ---- page 41 ----

    void lampen_data()
    {
        // Each row gives a status word and the twelve lamps expected in class order. For example,
        // "inlet and voltage" (0x130 on 1.8.5) lights classes 0, 1 and 5. fehlerfrei is false
        // exactly when some lamp is red: 0x2000, and 0x40 from 1.9.0 on, raise no class, so the
        // regulator still counts as error-free.
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("statuswort");
        QTest::addColumn<QString>("lampen");
        QTest::addColumn<bool>("fehlerfrei");
        QTest::newRow("no error") << 0x010900 << 0 << "gggggggggggg" << true;
        QTest::newRow("Gegendruck 1.8.5") << 0x010805 << 0x40 << "ggrggggggggg" << false;
        QTest::newRow("Gegendruck 1.9.0: no class") << 0x010900 << 0x40 << "gggggggggggg" << true;
        QTest::newRow("0x02: Kalibrierung only") << 0x010900 << 0x02 << "ggggggggrggg" << false;
        QTest::newRow("0x2000: nothing") << 0x010900 << 0x2000 << "gggggggggggg" << true;
        QTest::newRow("0x1000: Flusslimit") << 0x010900 << 0x1000 << "ggggggggggrg" << false;
        QTest::newRow("0x800: Messshunt") << 0x010900 << 0x800 << "gggggggggggr" << false;
        QTest::newRow("inlet and voltage") << 0x010805 << 0x130 << "rrgggrgggggg" << false;
    }

    void lampen()
    {
        QFETCH(int, firmware);
        QFETCH(int, statuswort);
        QFETCH(QString, lampen);
        QFETCH(bool, fehlerfrei);
        // Two values are set: the member feeds the page's version check through the lambda from
        // init, and ZAVFirmwareVersion is the form's own record of the firmware.
        this->firmware = quint32(firmware);
        form->ZAVFirmwareVersion = quint32(firmware);
        ZAVSeitenHilfe::SeiteBauen(form, 41);
        TFrameZAVFehler* s = FrameZAVFehler.data();
        QVERIFY(s);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelFehler"));
        // Dark until the regulator reports its status.
        QCOMPARE(Lampen(s), QStringLiteral("------------"));
        // The status goes in as a decimal reply: 0x130 becomes "sys 304". The parser sets
        // ZAVFehlerfrei at once, but the lamps wait for the page's timer.
        form->ZAVAntwortAuswerten(QStringLiteral("sys %1").arg(statuswort));
        QCOMPARE(form->ZAVFehlerfrei, fehlerfrei);
        // The page picks the flags up with its next timer tick.
        QTRY_COMPARE(Lampen(s), lampen);
        // The Gegendruck tile is shown only below the row's 1.9.0 value (0x010900).
        QCOMPARE(s->PanelGegendruck->isVisible(), firmware < 0x010900);
        // The hidden lamp leaves a grey filler cell as painted, not the black page behind it.
        const TKachelRaster r = TSeitenFrame::Raster(s->width(), s->height());
        // Samples the grid cell of the Gegendruck class: below 1.9.0 the lamp's first colour is
        // white, and from 1.9.0 all three sampled colours are the filler colour.
        const QList<QColor> farben = ZAVSeitenHilfe::Zellfarben(
            s, r.Zelle(ZAVFehlerklassenSpalte(ZAVFehlerGegendruck), ZAVFehlerklassenZeile(ZAVFehlerGegendruck)));
        if (firmware < 0x010900)
            QCOMPARE(farben.first(), QColor(Qt::white));
        else
            QCOMPARE(farben, QList<QColor>(3, TKachel::FarbeFueller));
    }

    void lampenAufbau()
    {
        ZAVSeitenHilfe::SeiteBauen(form, 41);
        TFrameZAVFehler* s = FrameZAVFehler.data();
        QVERIFY(s);
        const TKachelRaster r = TSeitenFrame::Raster(s->width(), s->height());
        for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i) {
            // The lamps fill a four-column grid in class order, so class 9 sits in column 1 of row
            // 2.
            QCOMPARE(s->PanelKlasse[i]->geometry(), r.Zelle(i % 4, i / 4));
            QCOMPARE(s->PanelKlasse[i]->Beschriftung(), ZAVFehlerklassenBeschriftung(i));
            // Lamps carry no command code, which is why the tap below must leave the command lock
            // idle.
            QCOMPARE(s->PanelKlasse[i]->Befehlscode(), int(TKachel::KeinBefehl));
        }
        QCOMPARE(s->PanelKlasse[ZAVFehlerUeberspannung]->Beschriftung(), QStringLiteral("Überspannung"));
        QCOMPARE(s->PanelKlasse[ZAVFehlerFlussLimit]->Beschriftung(), QStringLiteral("Flusslimit"));

        // A move over a lamp clears the highlight of the other pages and lights nothing here.
        TKachel* zurueck = form->FrameNavigation->PanelZurueck;
        // Lights the navigation's Back tile first so there is a highlight for the move to clear.
        form->FrameNavigation->Markieren(zurueck->HoverIndex());
        QVERIFY(zurueck->Beleuchtet());
        bewegen(s->PanelKlasse[ZAVFehlerLeckage]);
        QVERIFY(!zurueck->Beleuchtet());
        QVERIFY(!s->BeleuchteteKachel());
        // A tap on a lamp does nothing.
        QTest::mouseClick(s->PanelKlasse[ZAVFehlerLeckage], Qt::LeftButton);
        // An idle double-click timer shows that the tap started no command lock.
        QVERIFY(!form->TimerDoppelklick.isActive());
    }

    // ---- page 42 ----

    void fehlerspeicher_data()
    {
        // Ages are given in seconds and shown in hours with at most one decimal place. 2700 s is
        // 0.75 h and shows "0,8"; 900 s is 0.25 h and, per its row name, shows "0,2"; 93600 s is
        // exactly 26 h and shows no decimal; 123456789 s is 34293.55 h and shows "34293,6". A code
        // of 0 or below empties the row and hides "vor"; code 13 has no name but still shows its
        // age.
        QTest::addColumn<int>("code");
        QTest::addColumn<qint64>("alter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("vor");
        QTest::addColumn<QString>("zeit");
        QTest::newRow("Ventil-Dichtheit 900 s: tie to even") << 12 << qint64(900) << "Ventil-Dichtheit" << true
                                                            << "0,2 [h]";
        QTest::newRow("2700 s") << 1 << qint64(2700) << "Min. Eing.druck" << true << "0,8 [h]";
        QTest::newRow("whole hours") << 6 << qint64(93600) << "Unterspannung" << true << "26 [h]";
        QTest::newRow("empty entry") << 0 << qint64(5000) << "" << false << "";
        QTest::newRow("negative code") << -3 << qint64(5000) << "" << false << "";
        QTest::newRow("unknown code") << 13 << qint64(3600) << "" << true << "1 [h]";
        QTest::newRow("Fluss-Limit, long ago") << 11 << qint64(123456789) << "Fluss-Limit" << true << "34293,6 [h]";
    }

    void fehlerspeicher()
    {
        QFETCH(int, code);
        QFETCH(qint64, alter);
        QFETCH(QString, name);
        QFETCH(bool, vor);
        QFETCH(QString, zeit);
        // Row 4 from the start, row 8 refreshed while the page is shown; both reported.
        ZAVSeitenHilfe::Gemeldet(form, {"bsz 13", "bsz 23", "bsz 17", "bsz 27"});
        // Index 3 is row 4 and is set before the page is built. Index 7 (row 8) is set afterwards,
        // so only the explicit FehlerspeicherAnzeigen call brings it onto the page.
        form->ZAVFehlerspeicher[3] = {code, alter};
        ZAVSeitenHilfe::SeiteBauen(form, 42);
        TFrameZAVFehlerspeicher* s = FrameZAVFehlerspeicher.data();
        QVERIFY(s);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelFehlerspeicher"));
        form->ZAVFehlerspeicher[7] = {code, alter};
        s->FehlerspeicherAnzeigen();
        for (int n : {4, 8}) {
            QCOMPARE(Zeilenlabel(s, "LabelFehlerName", n)->text(), name);
            QCOMPARE(Zeilenlabel(s, "LabelVor", n)->isVisible(), vor);
            QCOMPARE(Zeilenlabel(s, "LabelFehlerZeit", n)->text(), zeit);
        }
        // The other rows are empty.
        QCOMPARE(Zeilenlabel(s, "LabelFehlerName", 1)->text(), QString());
        QVERIFY(!Zeilenlabel(s, "LabelVor", 1)->isVisible());
    }

    // "bsz 10".."bsz 19" carry the codes, "bsz 20".."bsz 29" the ages; other numbers leave the memory.
    void fehlerspeicherAntworten()
    {
        ZAVSeitenHilfe::SeiteBauen(form, 42);
        TFrameZAVFehlerspeicher* s = FrameZAVFehlerspeicher.data();
        QVERIFY(s);
        // "bsz 15 7" stores code 7 at index 5 (row 6), and "bsz 25 3600" stores 3600 s, shown as
        // "1 [h]". "bsz 9 4" falls outside both ranges, which the loop below confirms by finding
        // every other code still 0.
        form->ZAVAntwortAuswerten(QStringLiteral("bsz 15 7"));
        form->ZAVAntwortAuswerten(QStringLiteral("bsz 25 3600"));
        form->ZAVAntwortAuswerten(QStringLiteral("bsz 9 4"));
        s->FehlerspeicherAnzeigen();
        QCOMPARE(Zeilenlabel(s, "LabelFehlerName", 6)->text(), QStringLiteral("Überspannung"));
        QCOMPARE(Zeilenlabel(s, "LabelFehlerZeit", 6)->text(), QStringLiteral("1 [h]"));
        for (int i = 0; i < ZAVFehlerspeicherAnzahl; ++i)
            if (i != 5)
                QCOMPARE(form->ZAVFehlerspeicher[i].Fehlercode, 0);
    }

    void fehlerspeicherAufbau()
    {
        ZAVSeitenHilfe::SeiteBauen(form, 42);
        TFrameZAVFehlerspeicher* s = FrameZAVFehlerspeicher.data();
        QVERIFY(s);
        const TKachelRaster r = TSeitenFrame::Raster(s->width(), s->height());
        // Each row stacks three labels across the full tile width: the first starts at y 9, and
        // each next one is fh + 6 lower. With fh = 20 the tops are 9, 35 and 61.
        const int fh = r.Schrifthoehe(6.25, 13.5);
        for (int i = 0; i < ZAVFehlerspeicherAnzahl; ++i) {
            const int n = i + 1;
            QCOMPARE(s->PanelFehler[i]->geometry(), r.Zelle(i % 4, i / 4));
            QCOMPARE(s->PanelFehler[i]->Beschriftung(), QStringLiteral("Fehler %1").arg(n));
            QCOMPARE(Zeilenlabel(s, "LabelFehlerName", n)->geometry(), QRect(0, 9, r.Breite, fh));
            QCOMPARE(Zeilenlabel(s, "LabelVor", n)->geometry(), QRect(0, 9 + fh + 6, r.Breite, fh));
            QCOMPARE(Zeilenlabel(s, "LabelFehlerZeit", n)->geometry(), QRect(0, 9 + 2 * (fh + 6), r.Breite, fh));
            QCOMPARE(Zeilenlabel(s, "LabelVor", n)->text(), QStringLiteral("vor"));
        }
        // Panel1 and Panel6 take cells (2,2) and (3,2); only Panel6 is checked for the filler
        // colour.
        QCOMPARE(s->Panel1->geometry(), r.Zelle(2, 2));
        QCOMPARE(s->Panel6->geometry(), r.Zelle(3, 2));
        QCOMPARE(s->Panel6->palette().color(QPalette::Window), TKachel::FarbeFueller);
        // Without a hover procedure the page stays out of the highlight clearing.
        QVERIFY(s->Kacheln().isEmpty());
    }

    // ---- against a simulated regulator ----

    // A fault of the regulator lights its lamp through the poll; from 1.9.0 Gegendruck is no lamp.
    void liveLampen()
    {
        sim = new ZavSimulator;
        // Port 0 lets the simulator pick a free port, and drift is off so the simulated values
        // stay fixed while the test waits.
        sim->setDrift(false);
        QVERIFY(sim->starteTcp(0));
        // Clearing the version check leaves the page's version decisions to the form itself during
        // the live cases.
        ZAVSeiteFirmwarePruefung = nullptr;
        QVERIFY(SimVerbinden(form, sim));
        // Marks page 41 as the current page before the poll starts refreshing the page on screen.
        form->AktuelleSeite = 41;
        ZAVSeitenHilfe::SeiteBauen(form, 41);
        TFrameZAVFehler* s = FrameZAVFehler.data();
        QVERIFY(s);
        QVERIFY(!s->PanelGegendruck->isVisible());
        // 0x80 together with 0x40 lights only class 3, because 0x40 is Gegendruck, which has no
        // lamp here, as the hidden tile above shows.
        sim->setStatuswort(0x80 | 0x40);
        QTRY_COMPARE_WITH_TIMEOUT(Lampen(s), QStringLiteral("gggrgggggggg"), Frist);
        sim->setStatuswort(0x100);
        QTRY_COMPARE_WITH_TIMEOUT(Lampen(s), QStringLiteral("gggggrgggggg"), Frist);
    }

    // The poll reads the error memory every second; the page shows the record it keeps.
    void liveFehlerspeicher()
    {
        sim = new ZavSimulator;
        sim->setDrift(false);
        QVERIFY(sim->starteTcp(0));
        ZAVSeiteFirmwarePruefung = nullptr;
        QVERIFY(SimVerbinden(form, sim));
        form->AktuelleSeite = 42;
        ZAVSeitenHilfe::SeiteBauen(form, 42);
        const QPointer<TFrameZAVFehlerspeicher> s = FrameZAVFehlerspeicher;
        QVERIFY(s);
        // The simulator's memory: Unterspannung 2 h, Min. Eing.druck 26 h, Ventil-Dichtheit 100 h.
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVFehlerspeicher[2].Fehlercode, 12, 20000);
        // 360000 s is the 100 h named in the comment above.
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVFehlerspeicher[2].Fehleralter, qint64(360000), 20000);
        const QList<int> anfragen = {10, 20, 11, 21};
        QStringList erwartet;
        for (int n : anfragen)
            erwartet.append(QStringLiteral("bsz %1").arg(n));
        const QStringList gehoert = Anfragen(sim);
        // Joining both lists with '|' and searching for a substring requires the four requests to
        // appear in this exact order with nothing between them: code 10, age 10, code 11, age 11.
        QVERIFY(gehoert.join(QLatin1Char('|')).contains(erwartet.join(QLatin1Char('|'))));
        // The poll's pass refreshes the page on screen once the replies are in.
        const auto name3 = [&] { return s ? Zeilenlabel(s, "LabelFehlerName", 3)->text() : QStringLiteral("(page gone)"); };
        QTRY_COMPARE_WITH_TIMEOUT(name3(), QStringLiteral("Ventil-Dichtheit"), 20000);
        // Row 3 shows memory index 2, and 360000 s shows as "100 [h]".
        QCOMPARE(Zeilenlabel(s, "LabelFehlerZeit", 3)->text(), QStringLiteral("100 [h]"));
        QCOMPARE(Zeilenlabel(s, "LabelFehlerName", 1)->text(), QStringLiteral("Unterspannung"));
        QCOMPARE(Zeilenlabel(s, "LabelFehlerZeit", 1)->text(), QStringLiteral("2 [h]"));
    }

    // Every language's captions fit the tiles.
    void sprachen_data() { SprachenTabelle(); }

    void sprachen()
    {
        QFETCH(int, locale);
        QVERIFY(ProgrammspracheLaden(locale));
        // 0x010800 is below 0x010900, so the Gegendruck lamp is laid out as well. The 123456789 s
        // age gives the widest time text, "34293,6 [h]".
        firmware = 0x010800;
        form->ZAVFehlerspeicher[0] = {7, 123456789};
        for (int seite : {41, 42}) {
            ZAVSeitenHilfe::SeiteBauen(form, seite);
            QWidget* s = seite == 41 ? static_cast<QWidget*>(FrameZAVFehler.data()) : static_cast<QWidget*>(FrameZAVFehlerspeicher.data());
            QVERIFY(s);
            QString fehler;
            QVERIFY2(SeiteLesbar(s, &fehler), qPrintable(QString::number(seite) + QStringLiteral(": ") + fehler));
            if (seite == 41)
                QCOMPARE(FrameZAVFehler->PanelKlasse[ZAVFehlerLeckage]->Beschriftung() == QStringLiteral("Leckage"),
                         locale == LocaleDeutsch);
        }
        // German is restored because later cases compare against German texts.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // ---- the pages on the 800 x 480 panel ----

    void bilder_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("firmware");
        QTest::newRow("zav41-error-lamps-1.8.0") << 41 << 0x010800;
        QTest::newRow("zav41-error-lamps-1.9.0") << 41 << 0x010900;
        QTest::newRow("zav42-error-memory") << 42 << 0x010900;
    }

    void bilder()
    {
        QFETCH(int, seite);
        QFETCH(int, firmware);
        this->firmware = quint32(firmware);
        // Two red lamps and five filled memory rows give the screenshots some content; the ages
        // 7200, 93600 and 360000 s show as 2, 26 and 100 h.
        form->ZAVFehlerflags[ZAVFehlerMinEingangsdruck] = true;
        form->ZAVFehlerflags[ZAVFehlerMessshunt] = true;
        form->ZAVFehlerspeicher[0] = {6, 7200};
        form->ZAVFehlerspeicher[1] = {1, 93600};
        form->ZAVFehlerspeicher[2] = {12, 360000};
        form->ZAVFehlerspeicher[3] = {2, 123456789};
        form->ZAVFehlerspeicher[4] = {7, 900};
        ZAVSeitenHilfe::SeiteBauen(form, seite);
        QWidget* s = seite == 41 ? static_cast<QWidget*>(FrameZAVFehler.data())
                                 : static_cast<QWidget*>(FrameZAVFehlerspeicher.data());
        QVERIFY(s);
        // The page must cover the main panel exactly.
        QCOMPARE(s->geometry(), form->PanelMain->rect());
        QString fehler;
        QVERIFY2(SeiteLesbar(s, &fehler), qPrintable(fehler));
        // The data tag becomes the file name of the saved picture.
        QVERIFY(BildSpeichern(form, QLatin1String(QTest::currentDataTag())));
    }
};

int main(int argc, char* argv[])
{
    return ZAVGeraeteseitenHilfe::AufPanelAusfuehren<TestZAVFehler>(argc, argv);
}

#include "tst_zavfehler.moc"
