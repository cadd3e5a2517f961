/*
 * Tests the regulator's device-language page, number 54, inside one main form that all cases
 * share, shown at 800 x 480. Each case starts in init from no link, level 1 and no language
 * reported, then builds the page and checks it: the flag for a reported language, the tile grid
 * and command codes, how the reply parser maps "lang" lines, taps sent to a live simulator,
 * captions in every program language, and saved pictures. Only the live case creates a simulator,
 * and cleanup disconnects and waits before deleting it.
 */
#include <QtTest>

#include "programm/Main.h"
#include "app/Texte.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_SpracheGeraet.h"

#include "ZAVGeraeteseitenHilfe.h"
#include "ZAVSeitenHilfe.h"

using namespace ZAVGeraeteseitenHilfe;

// The device-language page (54): the flag of the language the regulator reports, the three
// language tiles and what they send, the language arriving through the poll, and the page on the
// 800 x 480 panel.
class TestZAVSpracheGeraet : public QObject
{
    Q_OBJECT

private:
    TMainForm* form = nullptr;
    ZavSimulator* sim = nullptr;

    // Waits for the double-click timer to stop before clicking and for the menu timer to stop
    // after it, so each tap lands on a settled form and the caller sees the state after any page
    // change the tap started.
    void tippen(QWidget* kachel)
    {
        QVERIFY(kachel);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), Frist);
        QTest::mouseClick(kachel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerMenu.isActive(), Frist);
    }

private slots:
    // With the splash duration at zero the form goes straight to its menu; the case waits until
    // the window is exposed and the menu timer has stopped.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void cleanupTestCase()
    {
        // Drops any link before the shared form is deleted.
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
    }

    void init()
    {
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        form->Benutzerlevel = 1;
        // Language 0 is the form's "none reported" value, so a case that sets nothing expects no
        // flag.
        form->ZAVGeraetesprache = 0;
        // Each case begins with nothing reported.
        form->ZAVBekanntVergessen();
    }

    void cleanup()
    {
        // The simulator exists only after the live case, so the other cases skip this teardown.
        if (sim) {
            form->ZAVVerbinden(0);
            // The log-out goes out before the simulator goes.
            static_cast<void>(ZAVTest::RuhigAbwarten(form));
            delete sim;
            sim = nullptr;
            // Removes the port variable so no later case starts with it set.
            qunsetenv("KTS_ZAV_TCP_PORT");
        }
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
    }

    void flagge_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("flagge");
        // Only codes 1, 2 and 5 have a flag; 0, 3 and 7 all give an empty symbol, and the rows
        // check that the symbol is hidden for them.
        QTest::newRow("none reported yet") << 0 << QString();
        QTest::newRow("Deutsch") << 1 << TFrameZAVSpracheGeraet::RSSVGDocumentDeutsch;
        QTest::newRow("Englisch") << 2 << TFrameZAVSpracheGeraet::RSSVGDocumentEnglisch;
        QTest::newRow("Französisch: no regulator language") << 3 << QString();
        QTest::newRow("Spanisch") << 5 << TFrameZAVSpracheGeraet::RSSVGDocumentSpanisch;
        QTest::newRow("from a backup file") << 7 << QString();
    }

    void flagge()
    {
        QFETCH(int, sprache);
        QFETCH(QString, flagge);
        form->ZAVGeraetesprache = sprache;
        // Marks "lang" as reported; without that the page shows no flag even for a known code, as
        // the unreported row in antworten shows.
        ZAVSeitenHilfe::Gemeldet(form, {"lang"});
        ZAVSeitenHilfe::SeiteBauen(form, 54);
        TFrameZAVSpracheGeraet* s = FrameZAVSpracheGeraet.data();
        QVERIFY(s);
        QCOMPARE(s->PanelAktuelleSprache->Symbol(), flagge);
        QCOMPARE(s->PanelAktuelleSprache->SymbolSichtbar(), !flagge.isEmpty());
        // The page follows the field on its own timer, whatever set it.
        form->ZAVGeraetesprache = 1;
        // QTRY is needed because the flag changes only on the page's next timer tick, not at the
        // assignment.
        QTRY_COMPARE(s->PanelAktuelleSprache->Symbol(), TFrameZAVSpracheGeraet::RSSVGDocumentDeutsch);
    }

    void aufbau()
    {
        ZAVSeitenHilfe::SeiteBauen(form, 54);
        TFrameZAVSpracheGeraet* s = FrameZAVSpracheGeraet.data();
        QVERIFY(s);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelGeraeteSprache"));
        // The 100 ms precise timer is the tick that the flag checks in flagge and antworten wait
        // for.
        QCOMPARE(s->Timer1.interval(), 100);
        QCOMPARE(s->Timer1.timerType(), Qt::PreciseTimer);
        // Row 0 holds the three language tiles and a filler; rows 1 and 2 hold double-wide tiles,
        // of which Panel1, Panel6, Panel11 and Panel16 are fillers in the filler colour.
        const TKachelRaster r = TSeitenFrame::Raster(s->width(), s->height());
        QCOMPARE(s->PanelDeutsch->geometry(), r.Zelle(0, 0));
        QCOMPARE(s->PanelEnglisch->geometry(), r.Zelle(1, 0));
        QCOMPARE(s->PanelSpanisch->geometry(), r.Zelle(2, 0));
        QCOMPARE(s->Panel1->geometry(), r.Zelle(3, 0));
        QCOMPARE(s->PanelAktuelleSprache->geometry(), r.Zelle(0, 1, 2));
        QCOMPARE(s->Panel6->geometry(), r.Zelle(2, 1, 2));
        QCOMPARE(s->Panel11->geometry(), r.Zelle(0, 2, 2));
        QCOMPARE(s->Panel16->geometry(), r.Zelle(2, 2, 2));
        for (QFrame* p : {s->Panel1, s->Panel6, s->Panel11, s->Panel16})
            QCOMPARE(p->palette().color(QPalette::Window), TKachel::FarbeFueller);
        // The three tiles send consecutive command codes 194, 195 and 196.
        QCOMPARE(s->PanelDeutsch->Befehlscode(), 194);
        QCOMPARE(s->PanelEnglisch->Befehlscode(), 195);
        QCOMPARE(s->PanelSpanisch->Befehlscode(), 196);
        QCOMPARE(s->PanelDeutsch->Symbol(), TFrameZAVSpracheGeraet::RSSVGDocumentDeutsch);
        QCOMPARE(s->PanelEnglisch->Symbol(), TFrameZAVSpracheGeraet::RSSVGDocumentEnglisch);
        QCOMPARE(s->PanelSpanisch->Symbol(), TFrameZAVSpracheGeraet::RSSVGDocumentSpanisch);
        QCOMPARE(s->PanelAktuelleSprache->Beschriftung(), QStringLiteral("Aktuelle Sprache"));
        // The tiles are open at every level and without a link; the display tile never lights.
        for (TZAVKachel* k : {s->PanelDeutsch, s->PanelEnglisch, s->PanelSpanisch})
            QVERIFY(k->Bedienbar());
        s->Markieren(s->PanelEnglisch->HoverIndex());
        QVERIFY(s->PanelEnglisch->Beleuchtet());
        // Marking the display tile's index must leave no tile lit at all.
        s->Markieren(s->PanelAktuelleSprache->HoverIndex());
        QVERIFY(!s->BeleuchteteKachel());
        // Without a link a tap sends nothing and changes nothing.
        tippen(s->PanelSpanisch);
        QCOMPARE(form->ZAVGeraetesprache, 0);
        QVERIFY(!s->PanelAktuelleSprache->SymbolSichtbar());
    }

    // The replies as the parser takes them: 0 English, 1 German, 2 Spanish, others keep the value.
    void antworten_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("sprache");
        QTest::addColumn<bool>("gemeldet"); // the line is a reply: the page shows a flag
        // The field is preset to 5, so "lang 0" gives 2 (English), "lang 1" gives 1, and "lang 2"
        // and "lang 7" both end at 5; "lang 0 1" keeps 5 but is not a reply, so the expected flag
        // is empty.
        QTest::newRow("lang 0") << "lang 0" << 2 << true;
        QTest::newRow("lang 1") << "lang 1" << 1 << true;
        QTest::newRow("lang 2") << "lang 2" << 5 << true;
        QTest::newRow("lang 7") << "lang 7" << 5 << true;
        QTest::newRow("three words") << "lang 0 1" << 5 << false;
    }

    void antworten()
    {
        QFETCH(QString, zeile);
        QFETCH(int, sprache);
        QFETCH(bool, gemeldet);
        // A preset of 5 makes a kept value indistinguishable from Spanish, which is why the
        // gemeldet column decides whether a flag is expected.
        form->ZAVGeraetesprache = 5;
        ZAVSeitenHilfe::SeiteBauen(form, 54);
        TFrameZAVSpracheGeraet* s = FrameZAVSpracheGeraet.data();
        QVERIFY(s);
        form->ZAVAntwortAuswerten(zeile);
        QCOMPARE(form->ZAVGeraetesprache, sprache);
        // Derives the expected flag: empty when not reported, otherwise 1 is German, 2 English,
        // and any other value Spanish.
        const QString flagge = !gemeldet      ? QString()
                               : sprache == 1 ? TFrameZAVSpracheGeraet::RSSVGDocumentDeutsch
                               : sprache == 2 ? TFrameZAVSpracheGeraet::RSSVGDocumentEnglisch
                                              : TFrameZAVSpracheGeraet::RSSVGDocumentSpanisch;
        QTRY_COMPARE(s->PanelAktuelleSprache->Symbol(), flagge);
    }

    // Each tile sends the regulator's own code; the reply and the timer show the new flag.
    void live()
    {
        sim = new ZavSimulator;
        // With drift off the simulator's values stay fixed between polls.
        sim->setDrift(false);
        QVERIFY(sim->starteTcp(0));
        QVERIFY(SimVerbinden(form, sim));
        // Each tap's write is counted on the wire.
        const OhneKopien ohneKopien(form);
        form->AktuelleSeite = 54;
        ZAVSeitenHilfe::SeiteBauen(form, 54);
        TFrameZAVSpracheGeraet* s = FrameZAVSpracheGeraet.data();
        QVERIFY(s);
        // The simulator starts in German; the poll brings it.
        QTRY_COMPARE_WITH_TIMEOUT(s->PanelAktuelleSprache->Symbol(), TFrameZAVSpracheGeraet::RSSVGDocumentDeutsch,
                                  Frist);

        // Each case gives the tile to tap, the single line expected on the wire, the simulator's
        // stored code and the flag; the regulator codes 0, 2 and 1 differ from the form's codes 2,
        // 5 and 1.
        const struct { TZAVKachel* kachel; const char* zeile; int geraet; const QString& flagge; } faelle[] = {
            {s->PanelEnglisch, "lang 0", 0, TFrameZAVSpracheGeraet::RSSVGDocumentEnglisch},
            {s->PanelSpanisch, "lang 2", 2, TFrameZAVSpracheGeraet::RSSVGDocumentSpanisch},
            {s->PanelDeutsch, "lang 1", 1, TFrameZAVSpracheGeraet::RSSVGDocumentDeutsch},
        };
        for (const auto& f : faelle) {
            // Holding the poll keeps its queries off the wire, so the tap's write is the only
            // request seen; the poll is released again once the flag has changed.
            PollAnhalten(form, sim);
            tippen(f.kachel);
            QCOMPARE(Anfragen(sim), QStringList{QString::fromLatin1(f.zeile)});
            QCOMPARE(sim->zustand().einstellungen.geraetesprache, f.geraet);
            // A tap leaves the form with pending changes marked.
            QVERIFY(form->ZAVAenderungenOffen);
            QTRY_COMPARE_WITH_TIMEOUT(s->PanelAktuelleSprache->Symbol(), f.flagge, Frist);
            ZAVTest::PollPause.freigeben();
        }

        // A language changed at the regulator itself shows after the next poll tick.
        sim->zustand().einstellungen.geraetesprache = 0;
        QTRY_COMPARE_WITH_TIMEOUT(s->PanelAktuelleSprache->Symbol(), TFrameZAVSpracheGeraet::RSSVGDocumentEnglisch,
                                  Frist);
    }

    // Every language's captions fit the tiles.
    void sprachen_data() { SprachenTabelle(); }

    void sprachen()
    {
        QFETCH(int, locale);
        // The program language is switched back to German at the end so later cases compare German
        // texts.
        QVERIFY(ProgrammspracheLaden(locale));
        ZAVSeitenHilfe::SeiteBauen(form, 54);
        QVERIFY(FrameZAVSpracheGeraet);
        QString fehler;
        // On failure SeiteLesbar fills fehler, which becomes the failure message.
        QVERIFY2(SeiteLesbar(FrameZAVSpracheGeraet.data(), &fehler), qPrintable(fehler));
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    void bilder_data()
    {
        QTest::addColumn<int>("sprache");
        // The data tags double as the names of the saved pictures.
        QTest::newRow("zav54-device-language-spanish") << 5;
        QTest::newRow("zav54-device-language-unknown") << 0;
    }

    void bilder()
    {
        QFETCH(int, sprache);
        form->ZAVGeraetesprache = sprache;
        ZAVSeitenHilfe::Gemeldet(form, {"lang"});
        ZAVSeitenHilfe::SeiteBauen(form, 54);
        TFrameZAVSpracheGeraet* s = FrameZAVSpracheGeraet.data();
        QVERIFY(s);
        // The English tile is highlighted so the picture shows a lit tile.
        s->Markieren(s->PanelEnglisch->HoverIndex());
        // The page frame must cover the form's main panel exactly.
        QCOMPARE(s->geometry(), form->PanelMain->rect());
        QString fehler;
        QVERIFY2(SeiteLesbar(s, &fehler), qPrintable(fehler));
        QVERIFY(BildSpeichern(form, QLatin1String(QTest::currentDataTag())));
    }
};

int main(int argc, char* argv[])
{
    // The test object runs through the panel helper rather than QTEST_MAIN.
    return ZAVGeraeteseitenHilfe::AufPanelAusfuehren<TestZAVSpracheGeraet>(argc, argv);
}

#include "tst_zavsprachegeraet.moc"
