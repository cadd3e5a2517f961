/*
 * Drives the shell pages of one main form and checks the results. Pages are built directly or
 * through the page switcher; tiles are clicked and codes are sent to BefehlSeiten or
 * BefehlAusfuehren. The checks cover the current page, the navigation history (Navigationsverlauf
 * up to VerlaufTiefe), the module switches and TimerMenu and TimerDoppelklick, which start
 * together when a code is dispatched. init stops both timers, hides the hint panel and empties the
 * history before each case, so no state carries over. Two cases check page names against the
 * source tree: one scans it for names, the other re-runs this program as a child to check that an
 * unknown name stops it.
 */
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

#include "app/Geraeteauswahl.h"
#include "programm/Main.h"
#include "app/Module.h"
#include "app/Navigation.h"
#include "app/SeiteEinstellungen.h"
#include "app/Texte.h"

// The device-selection, settings and module pages: gating by user level and family switches, the
// codes their tiles send and what BefehlSeiten makes of them; the navigation bar's tiles and locks;
// the hover highlight across page and navigation bar.
class TestShellSeiten : public QObject
{
    Q_OBJECT

private:
    // The main form shared by every case, made in initTestCase and deleted in cleanupTestCase.
    TMainForm* form = nullptr;

    TFrameNavigation* nav() const { return form->FrameNavigation; }

    // A running TimerDoppelklick is the lock that swallows a second tap (see modulZweimalTippen);
    // stopping both timers lets the next click or code act at once.
    void ruhe()
    {
        form->TimerMenu.stop();
        form->TimerDoppelklick.stop();
        form->PanelHinweis->hide();
    }

    // With depth 0 the next push lands in slot 0, which is the slot kachelTippen and befehlSeiten
    // read.
    void leererVerlauf()
    {
        form->VerlaufTiefe = 0;
        form->Navigationsverlauf[0] = 0;
    }

    // Frees every page frame and builds the given page anew through the page switcher.
    TSeitenFrame* seiteBauen(int seite)
    {
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktuelleSeite = seite;
        form->FrameAnzeigen(seite);
        // The returned frame is the page's global pointer; pages other than 0, 2 and 3 give
        // nullptr.
        switch (seite) {
        case 0: return FrameGeraeteauswahl.data();
        case 2: return FrameEinstellungen.data();
        case 3: return FrameModule.data();
        default: return nullptr;
        }
    }

    static QColor textfarbe(const TKachel* k)
    {
        // The caption's text colour: black on a usable tile, TKachel::FarbeGesperrt on a locked
        // one.
        return k->LabelBeschriftung()->palette().color(QPalette::WindowText);
    }

    void wartenBisSperreFrei()
    {
        // Waits up to 5 s for the lock to run out by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 5000);
    }

    // Due and built: a page whose family asks a device first is built once the reply is in.
    void wartenBisSeiteGebaut()
    {
        // Waits up to 5 s until SeitenwechselAnstehend reports no page switch pending.
        QTRY_VERIFY_WITH_TIMEOUT(!form->SeitenwechselAnstehend(), 5000);
    }

private slots:
    void initTestCase()
    {
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        // Sized before showing, so the first page is laid out at 800 x 480.
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The start page may need a device reply first, so the wait lasts until no page switch is
        // pending.
        wartenBisSeiteGebaut();
        QVERIFY(nav());
    }

    void cleanupTestCase()
    {
        delete form;
    }

    void init()
    {
        ruhe();
        leererVerlauf();
    }

    void geraeteauswahlFreigabe_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("zav");
        QTest::addColumn<bool>("dwu");
        QTest::addColumn<bool>("qyn");
        QTest::addColumn<bool>("einstellungen");
        // Columns: level, the three family switches, then whether the settings tile should be
        // usable.
        QTest::newRow("level 0, nothing offered") << 0 << false << false << false << false;
        QTest::newRow("level 1, ZAV only") << 1 << true << false << false << true;
        QTest::newRow("level 3, DWU and QYN") << 3 << false << true << true << true;
        QTest::newRow("level 2, all families") << 2 << true << true << true << true;
        // Level 7 matches no rule, so the settings tile keeps the enabled state it was built with.
        QTest::newRow("unknown level leaves the tile as built") << 7 << true << false << false << true;
    }

    void geraeteauswahlFreigabe()
    {
        QFETCH(int, level);
        QFETCH(bool, zav);
        QFETCH(bool, dwu);
        QFETCH(bool, qyn);
        QFETCH(bool, einstellungen);
        form->Benutzerlevel = level;
        form->ZAVModulAktiv = zav;
        form->DWUModulAktiv = dwu;
        form->QYNModulAktiv = qyn;
        // Built straight from the constructor, not through the page switcher; the unique_ptr
        // deletes it when the case ends.
        std::unique_ptr<TFrameGeraeteauswahl> seite(new TFrameGeraeteauswahl(form));
        QVERIFY(seite->KachelnErstellt());

        // The login tile is expected usable whatever the level or switches are.
        const struct { TKachel* kachel; bool frei; } erwartet[] = {
            {seite->PanelZAV, zav},
            {seite->PanelDWU, dwu},
            {seite->PanelEinstellungen, einstellungen},
            {seite->PanelBenutzerlogin, true},
        };
        for (const auto& e : erwartet) {
            QCOMPARE(e.kachel->isEnabled(), e.frei);
            QCOMPARE(e.kachel->SymbolSichtbar(), e.frei);
            // A locked tile also hides its icon and greys its caption, but still shows the
            // caption.
            QCOMPARE(textfarbe(e.kachel), e.frei ? QColor(Qt::black) : TKachel::FarbeGesperrt);
            QVERIFY(!e.kachel->LabelBeschriftung()->isHidden());
        }
        // QYN is never offered on this page.
        QVERIFY(!seite->PanelQYN->isEnabled());
        QVERIFY(seite->PanelQYN->LabelBeschriftung()->isHidden());
        QVERIFY(!seite->PanelQYN->SymbolSichtbar());
        // The QYN tile is left as a blank filler: no caption, no icon, filler background.
        QCOMPARE(seite->PanelQYN->Hintergrund(), TKachel::FarbeFueller);

        // These seven placeholders must carry the filler colour.
        for (const char* name : {"Panel6", "Panel11", "Panel16", "Panel21", "Panel26", "Panel41", "Panel46"}) {
            auto* p = seite->findChild<QFrame*>(QLatin1String(name));
            QVERIFY2(p, name);
            QCOMPARE(p->palette().color(QPalette::Window), TKachel::FarbeFueller);
        }
    }

    // Every page name the code frees by a literal is registered: a misspelt one would fail only
    // when its path runs (fatal in the tests), so all of them are checked here.
    void seitennamenImCodeBekannt()
    {
        // KTS_SOURCE_DIR must point at the source tree, whose src folder is scanned for .cpp
        // files.
        const QString quelle = qEnvironmentVariable("KTS_SOURCE_DIR");
        QVERIFY(!quelle.isEmpty());
        // Captures the name in SeiteFreigeben(QStringLiteral("Name")) or the same call with
        // QLatin1String.
        const QRegularExpression aufruf(QStringLiteral(R"re(SeiteFreigeben\((?:QStringLiteral|QLatin1String)\("(\w+)"\))re"));
        // The \b makes only a call spelt exactly Freigeben({...}) count, so
        // AlleSeitenFreigeben({...}) does not match; the text between the braces is captured.
        const QRegularExpression liste(QStringLiteral(R"re(\bFreigeben\(\{([^}]*)\}\))re"));
        // Picks each quoted word out of that brace list.
        const QRegularExpression name(QStringLiteral(R"re("(\w+)")re"));
        QStringList namen;
        QDirIterator it(quelle + "/src", {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile datei(it.next());
            QVERIFY(datei.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(datei.readAll());
            for (auto m = aufruf.globalMatch(text); m.hasNext();)
                namen.append(m.next().captured(1));
            for (auto m = liste.globalMatch(text); m.hasNext();)
                for (auto n = name.globalMatch(m.next().captured(1)); n.hasNext();)
                    namen.append(n.next().captured(1));
        }
        // More than 40 names guards against a pattern or folder that matches nothing and would
        // pass vacuously.
        QVERIFY2(namen.size() > 40, qPrintable(QString::number(namen.size())));
        for (const QString& n : std::as_const(namen))
            QVERIFY2(TMainForm::SeitennameBekannt(n), qPrintable(n));
        // A misspelt name must be unknown, which shows that SeitennameBekannt does not accept
        // everything.
        QVERIFY(!TMainForm::SeitennameBekannt(QStringLiteral("FrameZAVHomee")));
    }

    // A name no frame is registered under stops the run (checked in a child process of this test).
    void falscherSeitennameIstFatal()
    {
        // In the child process this branch frees an unknown name; QFAIL is reached only if that
        // call returns.
        if (qEnvironmentVariableIsSet("KTS_FALSCHER_SEITENNAME")) {
            form->SeiteFreigeben(QStringLiteral("FrameZAVHomee"));
            QFAIL("not stopped");
        }
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("KTS_FALSCHER_SEITENNAME"), QStringLiteral("1"));
        // Sets KTS_STRENG for the child, next to the variable that selects the branch above.
        umgebung.insert(QStringLiteral("KTS_STRENG"), QStringLiteral("1"));
        // Its fatal end is expected: no debugger for a stack dump (minutes on a loaded machine).
        umgebung.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
        kind.setProcessEnvironment(umgebung);
        // Re-runs this test program with only this function selected.
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("falscherSeitennameIstFatal")});
        // Allows up to 60 s for the child to end.
        QVERIFY(kind.waitForFinished(60000));
        const QByteArray ausgabe = kind.readAllStandardOutput() + kind.readAllStandardError();
        // A crash exit, the output naming the page and no "not stopped" together show that the
        // child ended inside SeiteFreigeben.
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
        QVERIFY2(ausgabe.contains("FrameZAVHomee"), ausgabe.constData());
        QVERIFY(!ausgabe.contains("not stopped"));
    }

    void seitenRaster()
    {
        form->Benutzerlevel = 1;
        TSeitenFrame* seite = seiteBauen(0);
        QVERIFY(seite);
        QCOMPARE(seite->parentWidget(), form->PanelMain);
        QCOMPARE(seite->size(), form->PanelMain->size());
        // The page grid is computed from the page's size, and each tile must sit exactly in its
        // cell.
        const TKachelRaster r = TKachelRaster::Berechnen(seite->width(), seite->height());
        QCOMPARE(FrameGeraeteauswahl->PanelZAV->geometry(), r.Zelle(0, 0));
        QCOMPARE(FrameGeraeteauswahl->PanelBenutzerlogin->geometry(), r.Zelle(1, 2));
        QCOMPARE(seite->findChild<QFrame*>(QStringLiteral("Panel46"))->geometry(), r.Zelle(3, 2));
        // Building page 0 through the page switcher also sets the menu title.
        QCOMPARE(form->LabelMenu->text(), Texte("LabelGeraeteauswahl"));
    }

    void modulseite_data()
    {
        // Only ZAV and DWU vary here; QYN's tile is checked the same way in every row.
        QTest::addColumn<bool>("zav");
        QTest::addColumn<bool>("dwu");
        QTest::newRow("both on") << true << true;
        QTest::newRow("ZAV off") << false << true;
        QTest::newRow("both off") << false << false;
    }

    void modulseite()
    {
        QFETCH(bool, zav);
        QFETCH(bool, dwu);
        form->ZAVModulAktiv = zav;
        form->DWUModulAktiv = dwu;
        std::unique_ptr<TFrameModule> seite(new TFrameModule(form));
        // The icon shows each switch's state, with separate yes and no pictures.
        QCOMPARE(seite->PanelZAV->Symbol(), zav ? TFrameModule::RSSVGDocumentJa : TFrameModule::RSSVGDocumentNein);
        QCOMPARE(seite->PanelDWU->Symbol(), dwu ? TFrameModule::RSSVGDocumentJa : TFrameModule::RSSVGDocumentNein);
        QVERIFY(seite->PanelZAV->SymbolSichtbar());
        QVERIFY(seite->PanelQYN->isEnabled());
        QVERIFY(seite->PanelQYN->LabelBeschriftung()->isHidden());
        QCOMPARE(seite->PanelQYN->Hintergrund(), TKachel::FarbeFueller);
        // n runs 1, 6, ..., 41, so the nine placeholders Panel1 to Panel41 must exist.
        for (int n = 1; n <= 41; n += 5)
            QVERIFY(seite->findChild<QFrame*>(QStringLiteral("Panel%1").arg(n)));

        // Flips the switch and calls ModuleAnzeigen on the existing page, so its icon updates
        // without a rebuild.
        form->ZAVModulAktiv = !zav;
        seite->ModuleAnzeigen();
        QCOMPARE(seite->PanelZAV->Symbol(), !zav ? TFrameModule::RSSVGDocumentJa : TFrameModule::RSSVGDocumentNein);
    }

    // A left click on each tile, with the page built by the page switcher.
    void kachelTippen_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("kachel");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("zav");
        QTest::addColumn<int>("ziel");
        // Columns after zav: the page reached, history depth, whether a code was dispatched, and
        // both switches afterwards.
        QTest::addColumn<int>("tiefe");  // history count afterwards (0 before)
        QTest::addColumn<bool>("sperre"); // a code went to the dispatcher
        QTest::addColumn<bool>("zavNachher");
        QTest::addColumn<bool>("dwuNachher");
        QTest::newRow("0 ZAV -> model choice") << 0 << "ZAV" << 0 << true << 33 << 1 << true << true << true;
        QTest::newRow("0 DWU -> DWU home") << 0 << "DWU" << 0 << true << 62 << 1 << true << true << true;
        QTest::newRow("0 settings, level 1") << 0 << "Einstellungen" << 1 << true << 2 << 1 << true << true << true;
        // Level 0 locks the settings tile, so the click does nothing: no page change, no push, no
        // timer.
        QTest::newRow("0 settings, level 0: no reaction") << 0 << "Einstellungen" << 0 << true << 0 << 0 << false
                                                          << true << true;
        QTest::newRow("0 login, level 0") << 0 << "Benutzerlogin" << 0 << true << 4 << 1 << true << true << true;
        QTest::newRow("0 ZAV off: no reaction") << 0 << "ZAV" << 0 << false << 0 << 0 << false << false << true;
        QTest::newRow("0 QYN: no reaction") << 0 << "QYN" << 0 << true << 0 << 0 << false << true << true;
        QTest::newRow("2 language") << 2 << "Sprache" << 1 << true << 1 << 1 << true << true << true;
        QTest::newRow("2 modules") << 2 << "Module" << 1 << true << 3 << 1 << true << true << true;
        // On page 3 the ZAV and DWU tiles flip their switch and stay on page 3 without pushing
        // history.
        QTest::newRow("3 ZAV toggles, no push") << 3 << "ZAV" << 1 << true << 3 << 0 << true << false << true;
        QTest::newRow("3 DWU toggles, no push") << 3 << "DWU" << 1 << true << 3 << 0 << true << true << false;
        QTest::newRow("3 QYN: no reaction") << 3 << "QYN" << 1 << true << 3 << 0 << false << true << true;
    }

    void kachelTippen()
    {
        QFETCH(int, seite);
        QFETCH(QString, kachel);
        QFETCH(int, level);
        QFETCH(bool, zav);
        QFETCH(int, ziel);
        QFETCH(int, tiefe);
        QFETCH(bool, sperre);
        QFETCH(bool, zavNachher);
        QFETCH(bool, dwuNachher);
        form->Benutzerlevel = level;
        form->ZAVModulAktiv = zav;
        form->DWUModulAktiv = true;
        TSeitenFrame* frame = seiteBauen(seite);
        QVERIFY(frame);
        // The build can start timers and show the hint, so both are cleared again before clicking.
        ruhe();
        leererVerlauf();
        TKachel* k = frame->Kachel(kachel);
        QVERIFY(k);

        // Clicks in the tile's centre, as a finger tap would.
        QTest::mouseClick(k, Qt::LeftButton, {}, k->rect().center());
        QCOMPARE(form->AktuelleSeite, ziel);
        QCOMPARE(int(form->VerlaufTiefe), tiefe);
        if (tiefe == 1)
            QCOMPARE(form->Navigationsverlauf[0], seite);
        // Both timers start together exactly when a code went to the dispatcher.
        QCOMPARE(form->TimerDoppelklick.isActive(), sperre);
        QCOMPARE(form->TimerMenu.isActive(), sperre);
        QCOMPARE(form->ZAVModulAktiv, zavNachher);
        QCOMPARE(form->DWUModulAktiv, dwuNachher);
        ruhe();
    }

    void befehlSeiten_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("ziel");
        QTest::addColumn<bool>("push");
        QTest::addColumn<int>("umgeschaltet"); // 0 none, 1 QYN, 2 ZAV, 3 DWU
        // Columns: code, page reached, whether the start page is pushed, and which switch flips.
        QTest::newRow("0 settings") << 0 << 2 << true << 0;
        QTest::newRow("1 login") << 1 << 4 << true << 0;
        QTest::newRow("2 QYN home") << 2 << 5 << true << 0;
        QTest::newRow("3 DWU home") << 3 << 62 << true << 0;
        QTest::newRow("4 ZAV model") << 4 << 33 << true << 0;
        QTest::newRow("5 language") << 5 << 1 << true << 0;
        QTest::newRow("6 modules") << 6 << 3 << true << 0;
        QTest::newRow("7 QYN switch") << 7 << 3 << false << 1;
        QTest::newRow("8 ZAV switch") << 8 << 3 << false << 2;
        QTest::newRow("9 DWU switch") << 9 << 3 << false << 3;
        // Codes 10 to 16 are not handled here: the page stays 44, nothing is pushed and TimerMenu
        // stays off.
        QTest::newRow("10 language codes: not here") << 10 << 44 << false << 0;
        QTest::newRow("15") << 15 << 44 << false << 0;
        QTest::newRow("16 is outside") << 16 << 44 << false << 0;
    }

    void befehlSeiten()
    {
        QFETCH(int, code);
        QFETCH(int, ziel);
        QFETCH(bool, push);
        QFETCH(int, umgeschaltet);
        // All switches start off, so a single switch turned on shows exactly which code flipped
        // it.
        form->QYNModulAktiv = false;
        form->ZAVModulAktiv = false;
        form->DWUModulAktiv = false;
        // Page 44 appears among none of the targets, so staying there means the code was not
        // handled.
        form->AktuelleSeite = 44;
        form->BefehlSeiten(code);
        QCOMPARE(form->AktuelleSeite, ziel);
        QCOMPARE(int(form->VerlaufTiefe), push ? 1 : 0);
        if (push)
            QCOMPARE(form->Navigationsverlauf[0], 44);
        // TimerMenu runs exactly when the code moved to another page.
        QCOMPARE(form->TimerMenu.isActive(), ziel != 44);
        QCOMPARE(form->QYNModulAktiv, umgeschaltet == 1);
        QCOMPARE(form->ZAVModulAktiv, umgeschaltet == 2);
        QCOMPARE(form->DWUModulAktiv, umgeschaltet == 3);
        ruhe();
    }

    // Two taps inside the lock invert the switch once; a tap after the lock inverts it back. The
    // icon follows through the page switcher's refresh of the existing frame.
    void modulZweimalTippen()
    {
        form->ZAVModulAktiv = true;
        seiteBauen(3);
        QPointer<TFrameModule> seite = FrameModule;
        QVERIFY(seite);
        const QString titel = form->LabelMenu->text();
        ruhe();

        QTest::mouseClick(seite->PanelZAV, Qt::LeftButton, {}, seite->PanelZAV->rect().center());
        // The second click lands while the lock from the first is still running, so the switch
        // flips only once.
        QTest::mouseClick(seite->PanelZAV, Qt::LeftButton, {}, seite->PanelZAV->rect().center());
        QCOMPARE(form->ZAVModulAktiv, false);
        wartenBisSeiteGebaut();
        // The QPointer still holds the first frame, so an equal pointer means the page was
        // refreshed, not rebuilt.
        QCOMPARE(FrameModule.data(), seite.data()); // refreshed, not rebuilt
        QCOMPARE(seite->PanelZAV->Symbol(), TFrameModule::RSSVGDocumentNein);

        wartenBisSperreFrei();
        // A marker title; if it is still there after the next click, the refresh wrote no title.
        form->LabelMenu->setText(QStringLiteral("x"));
        QTest::mouseClick(seite->PanelZAV, Qt::LeftButton, {}, seite->PanelZAV->rect().center());
        QCOMPARE(form->ZAVModulAktiv, true);
        wartenBisSeiteGebaut();
        QCOMPARE(seite->PanelZAV->Symbol(), TFrameModule::RSSVGDocumentJa);
        QCOMPARE(form->LabelMenu->text(), QStringLiteral("x")); // the refresh writes no title
        // Puts back the title saved before the clicks.
        form->LabelMenu->setText(titel);
    }

    // Settings -> modules -> ZAV off -> back twice: page 0 is built anew with the ZAV tile grey.
    void modulAusUndZurueck()
    {
        form->Benutzerlevel = 1;
        form->ZAVModulAktiv = true;
        seiteBauen(0);
        leererVerlauf();
        ruhe();
        QVERIFY(FrameGeraeteauswahl->PanelZAV->isEnabled());

        // Each code waits for the lock from the previous one to run out, then for the page it
        // starts to be built.
        const auto tippen = [this](int code) {
            wartenBisSperreFrei();
            form->BefehlAusfuehren(code);
            wartenBisSeiteGebaut();
        };
        tippen(0);
        QVERIFY(FrameEinstellungen);
        // Moving to settings freed the device-selection frame.
        QVERIFY(!FrameGeraeteauswahl);
        tippen(6);
        QVERIFY(FrameModule);
        // Code 8 flips the ZAV switch on the module page, so it is now off.
        tippen(8);
        QVERIFY(!form->ZAVModulAktiv);
        // Code 254 steps back: first from modules to settings (2), then from settings to device
        // selection (0).
        tippen(254);
        QCOMPARE(form->AktuelleSeite, 2);
        tippen(254);
        QCOMPARE(form->AktuelleSeite, 0);
        QVERIFY(FrameGeraeteauswahl);
        // The rebuilt page 0 reads the switch that is now off and greys the ZAV tile.
        QVERIFY(!FrameGeraeteauswahl->PanelZAV->isEnabled());
        QVERIFY(!FrameGeraeteauswahl->PanelZAV->SymbolSichtbar());
        // Turns the switch back on for the cases that follow.
        form->ZAVModulAktiv = true;
    }

    void hoverUeberFrames()
    {
        form->Benutzerlevel = 1;
        TSeitenFrame* seite = seiteBauen(0);
        TKachel* einstellungen = FrameGeraeteauswahl->PanelEinstellungen;

        // Index 2 on page 0 is the settings tile.
        seite->Markieren(2);
        QCOMPARE(seite->BeleuchteteKachel(), einstellungen);
        // Page tile -> navigation tile: only the navigation tile stays lit.
        nav()->Markieren(5);
        QVERIFY(!seite->BeleuchteteKachel());
        QCOMPARE(nav()->BeleuchteteKachel(), nav()->PanelMinimieren);
        // Index 1 clears only its own frame.
        seite->Markieren(2);
        nav()->Markieren(1);
        QCOMPARE(seite->BeleuchteteKachel(), einstellungen);
        // The info panel (index 2) lights nothing and clears the rest.
        nav()->Markieren(6);
        nav()->Markieren(2);
        QVERIFY(!nav()->BeleuchteteKachel());
        QVERIFY(!seite->BeleuchteteKachel());
        // The page background clears every frame.
        nav()->Markieren(6);
        seite->Markieren(0);
        QVERIFY(!nav()->BeleuchteteKachel());
        // Home is locked on page 0: never lit.
        nav()->Markieren(3);
        QVERIFY(!nav()->BeleuchteteKachel());
        // "-" (pointer parking) and an empty name clear everything.
        for (const QString& name : {QStringLiteral("-"), QString(), QStringLiteral("KeinFrame")}) {
            seite->Markieren(2);
            form->HoverAufheben(name);
            QVERIFY(!seite->BeleuchteteKachel());
        }
    }

    // The same with the pointer in the main window: page tile, navigation tile, the bare form
    // between the two columns, a placeholder and a locked tile.
    void hoverMitMaus()
    {
        form->Benutzerlevel = 1;
        TSeitenFrame* seite = seiteBauen(0);
        QVERIFY(seite);
        // A widget's centre in form coordinates, because the pointer moves are sent to the form.
        const auto mitte = [this](const QWidget* w) { return w->mapTo(form, w->rect().center()); };
        TKachel* einstellungen = FrameGeraeteauswahl->PanelEinstellungen;

        QTest::mouseMove(form, mitte(einstellungen));
        QTRY_COMPARE(seite->BeleuchteteKachel(), einstellungen);
        QTest::mouseMove(form, mitte(nav()->PanelMinimieren));
        QTRY_COMPARE(nav()->BeleuchteteKachel(), nav()->PanelMinimieren);
        QVERIFY(!seite->BeleuchteteKachel());

        // Halfway between the main panel's right edge and the navigation panel's left edge, at
        // height 200: bare form belonging to neither column.
        const QPoint luecke((form->PanelMain->geometry().right() + form->PanelNavigation->x()) / 2, 200);
        QTest::mouseMove(form, luecke);
        QTRY_VERIFY(!nav()->BeleuchteteKachel());

        QTest::mouseMove(form, mitte(einstellungen));
        QTRY_COMPARE(seite->BeleuchteteKachel(), einstellungen);
        // A placeholder is no tile, so moving onto it leaves nothing lit.
        QTest::mouseMove(form, mitte(seite->findChild<QFrame*>(QStringLiteral("Panel21"))));
        QTRY_VERIFY(!seite->BeleuchteteKachel());

        // Passing over Home, which is locked on page 0, must not light it, even briefly.
        QTest::mouseMove(form, mitte(nav()->PanelHome)); // locked on page 0
        QTest::mouseMove(form, mitte(nav()->PanelInfo));
        QTRY_VERIFY(!nav()->BeleuchteteKachel());
        QVERIFY(!nav()->PanelHome->Beleuchtet());
    }

    void navigationSperren()
    {
        // Locked in the other mode, the back tile shows the device-selection icon hidden and takes
        // its caption.
        nav()->ZurueckFreigeben(false);
        nav()->ZurueckModusSetzen(true);
        QVERIFY(!nav()->PanelZurueck->isEnabled());
        QCOMPARE(nav()->PanelZurueck->Symbol(), TFrameNavigation::RSSVGDocumentGeraeteauswahl);
        QCOMPARE(nav()->PanelZurueck->Beschriftung(), Texte("LabelGeraeteauswahl"));
        QVERIFY(!nav()->PanelZurueck->SymbolSichtbar());
        nav()->ZurueckFreigeben(true);
        nav()->ZurueckModusSetzen(false);
        QCOMPARE(nav()->PanelZurueck->Symbol(), TFrameNavigation::RSSVGDocumentZurueck);
        QCOMPARE(nav()->PanelZurueck->Beschriftung(), Texte("LabelZurueck"));
        QVERIFY(nav()->PanelZurueck->SymbolSichtbar());

        nav()->BeendenFreigeben(false);
        QVERIFY(!nav()->BeendenFreigegeben());
        QCOMPARE(textfarbe(nav()->PanelBeenden), TKachel::FarbeGesperrt);
        QVERIFY(!nav()->PanelBeenden->SymbolSichtbar());
        // A click on the locked quit tile dispatches nothing, so no lock timer starts, and the
        // form refuses to close.
        QTest::mouseClick(nav()->PanelBeenden, Qt::LeftButton, {}, nav()->PanelBeenden->rect().center());
        QVERIFY(!form->TimerDoppelklick.isActive());
        QVERIFY(!form->FormCloseQuery());
        nav()->BeendenFreigeben(true);
        QVERIFY(nav()->BeendenFreigegeben());
        // Unlocking quit lets FormCloseQuery agree to close again.
        QVERIFY(form->FormCloseQuery());
        ruhe();
    }

    void navigationCodes_data()
    {
        QTest::addColumn<QString>("kachel");
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("tiefe");
        QTest::addColumn<int>("frage");
        // Columns: tile clicked, page afterwards, history depth, and the question the hint shows.
        QTest::newRow("back pops") << "Zurueck" << 11 << 0 << 0;
        QTest::newRow("home resets the history") << "Home" << 0 << 1 << 0;
        QTest::newRow("quit asks") << "Beenden" << 44 << 1 << 1;
    }

    void navigationCodes()
    {
        QFETCH(QString, kachel);
        QFETCH(int, seite);
        QFETCH(int, tiefe);
        QFETCH(int, frage);
        // One history entry (page 11) while on page 44, with home and back usable, so each tile's
        // effect on the history shows in the depth.
        form->AktivesGeraet = 0;
        form->Hinweisfrage = 0;
        form->Navigationsverlauf[0] = 11;
        form->VerlaufTiefe = 1;
        form->AktuelleSeite = 44;
        nav()->HomeFreigeben(true);
        nav()->ZurueckFreigeben(true);
        TKachel* k = nav()->Kachel(kachel);
        QVERIFY(k);
        // A right click triggers the navigation tiles too.
        QTest::mouseClick(k, Qt::RightButton, {}, k->rect().center());
        QCOMPARE(form->AktuelleSeite, seite);
        QCOMPARE(int(form->VerlaufTiefe), tiefe);
        QCOMPARE(form->Hinweisfrage, frage);
        ruhe();
        // Clears the question the quit tile raised, so it does not reach the next row.
        form->Hinweisfrage = 0;
    }
};

QTEST_MAIN(TestShellSeiten)
#include "tst_shellseiten.moc"
