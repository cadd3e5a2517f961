/*
 * Shows the shell pages in the main form at a chosen user level, set of module switches, lit tile
 * and link state, then checks the geometry. Captions must fit their tiles, sibling widgets must
 * not overlap, and the info lines must stay in their panel and clear of the link icon. Each case
 * saves a picture under KTS_BINARY_DIR (or the current directory) in screens. All cases share one
 * form, so cases that change the language, the window size or the link state put them back before
 * returning. infoZeileUmbrechen and levelNummerUndName check how a long user-level line wraps;
 * infoUeberschriftWaechst checks the heading size.
 */
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Geraeteauswahl.h"
#include "programm/Main.h"
#include "app/Module.h"
#include "app/Navigation.h"
#include "app/SeiteEinstellungen.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "PanelTestMain.h"

// The shell pages in the main window on an 800 x 480 screen: captions fit their tiles, tiles and
// icons do not overlap, the information lines stay inside their panel. Each case also saves its
// picture under <build>/screens for a look by eye.
class TestShellBilder : public QObject
{
    Q_OBJECT

private:
    // One main form for all cases, made in initTestCase and deleted in cleanupTestCase.
    TMainForm* form = nullptr;
    // Folder the pictures are saved to, set once in initTestCase.
    QString ordner;

    static void captionPasst(const TKachel* k)
    {
        const QLabel* l = k->LabelBeschriftung();
        // A hidden or empty caption has nothing to clip, so it is skipped.
        if (l->isHidden() || l->text().isEmpty())
            return;
        const int breite = QFontMetrics(l->font()).horizontalAdvance(l->text());
        // Leaves a 6 px margin: a caption 120 px wide needs a label at least 126 px wide.
        QVERIFY2(breite + 6 <= l->width(), qPrintable(k->objectName() + QStringLiteral(": caption clipped")));
        // The label's geometry is compared with the tile's own rectangle, so the label must sit
        // inside the tile's area.
        QVERIFY2(k->rect().contains(l->geometry()), qPrintable(k->objectName()));
        // The icon is checked only while it is shown; a hidden icon may lie anywhere.
        if (k->SymbolSichtbar())
            QVERIFY2(!k->SymbolWidget()->geometry().intersects(l->geometry()),
                     qPrintable(k->objectName() + QStringLiteral(": icon over caption")));
    }

    static void keineUeberlappung(const QWidget* frame)
    {
        QList<const QWidget*> kinder;
        // isHidden, not isVisible: a child that was never hidden still counts even when its frame
        // is not shown yet.
        for (const QObject* o : frame->children())
            if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isHidden())
                kinder.append(static_cast<const QWidget*>(o));
        for (int i = 0; i < kinder.size(); ++i) {
            QVERIFY2(frame->rect().contains(kinder[i]->geometry()), qPrintable(kinder[i]->objectName()));
            // Starting at i + 1 checks each pair of siblings once; every child must also lie fully
            // inside the frame.
            for (int j = i + 1; j < kinder.size(); ++j)
                QVERIFY2(!kinder[i]->geometry().intersects(kinder[j]->geometry()),
                         qPrintable(kinder[i]->objectName() + QStringLiteral(" / ") + kinder[j]->objectName()));
        }
    }

    void infoZeilenPassen()
    {
        TFrameNavigation* nav = form->FrameNavigation;
        // With the icon hidden the rectangle is empty, so the overlap computed below is empty and
        // the check passes.
        const QRect symbol = nav->RSSVGImageVerbunden->isHidden() ? QRect() : nav->RSSVGImageVerbunden->geometry();
        for (QLabel* l : {nav->LabelInformation, nav->LabelBenutzerLevel, nav->LabelVerbindungsstatus,
                          nav->LabelShunttyp, nav->LabelRegelungsart}) {
            if (l->isHidden() || l->text().isEmpty())
                continue;
            QVERIFY2(nav->PanelInfo->rect().contains(l->geometry()), qPrintable(l->objectName() + QStringLiteral(" outside")));
            // Beside the icon, or grazing its box by less than half a line.
            const QRect ueberdeckt = l->geometry() & symbol;
            // At most half the label's height may lie under the icon: a 20 px label may share up
            // to 10 px of rows with it.
            QVERIFY2(2 * ueberdeckt.height() <= l->height(),
                     qPrintable(l->objectName() + QStringLiteral(" under the icon")));
            // A long line wraps (or, where no row is left, gives up a middle part), at its size.
            for (const QString& zeile : TFrameNavigation::Zeilen(l))
                QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(zeile) <= l->width(), qPrintable(l->objectName()));
        }
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        // The folder comes from KTS_BINARY_DIR when it is set, otherwise from the current
        // directory.
        ordner = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        // mkpath also succeeds when the folder already exists from an earlier run.
        QVERIFY(QDir().mkpath(ordner));

        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
        // Sized after showing, so every case starts from the 800 x 480 layout.
        form->resize(800, 480);
    }

    void cleanupTestCase()
    {
        delete form;
    }

    void seite_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("zav");
        QTest::addColumn<bool>("dwu");
        QTest::addColumn<int>("hover"); // index lit on the page, 0: none
        QTest::addColumn<bool>("verbunden");
        // Columns in order: page, user level, ZAV, DWU, lit index, linked.
        QTest::newRow("seite0-level0") << 0 << 0 << true << false << 0 << false;
        QTest::newRow("seite0-level1-hover") << 0 << 1 << true << true << 6 << false;
        QTest::newRow("seite2") << 2 << 1 << true << true << 0 << false;
        QTest::newRow("seite3-verbunden") << 3 << 1 << true << false << 3 << true;
    }

    void seite()
    {
        QFETCH(int, seite);
        QFETCH(int, level);
        QFETCH(bool, zav);
        QFETCH(bool, dwu);
        QFETCH(int, hover);
        QFETCH(bool, verbunden);
        form->Benutzerlevel = level;
        form->ZAVModulAktiv = zav;
        form->DWUModulAktiv = dwu;
        // Frees every page and runs the deferred deletions, so the page is built anew with this
        // row's level and switches.
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktuelleSeite = seite;
        form->FrameAnzeigen(seite);
        TFrameNavigation* nav = form->FrameNavigation;
        // Linked fills the user-level, status and shunt lines with long texts plus the link icon;
        // unlinked clears the icon and hides the shunt line.
        if (verbunden) {
            nav->LabelBenutzerLevel->setText(Texte("LabelBenutzerlevel") + QStringLiteral(": 1 - ")
                                             + Texte("LabelEinrichter"));
            nav->VerbindungAnzeigen(Texte("LabelVerbunden") + QStringLiteral(" (IP:192.168.100.200)"),
                                    TFrameNavigation::RSSVGDocumentEthernet);
            nav->LabelShunttyp->setText(Texte("LabelShunttyp") + QStringLiteral(": 300 A"));
            nav->LabelShunttyp->show();
        } else {
            nav->VerbindungAnzeigen(Texte("LabelNichtVerbunden"), QString());
            nav->LabelShunttyp->hide();
        }

        // Page 0 and page 2 have their own frames; any other page, here only 3, is the module
        // page.
        TSeitenFrame* frame = seite == 0 ? static_cast<TSeitenFrame*>(FrameGeraeteauswahl.data())
                              : seite == 2 ? static_cast<TSeitenFrame*>(FrameEinstellungen.data())
                                           : static_cast<TSeitenFrame*>(FrameModule.data());
        QVERIFY(frame);
        // Lights the tile at the row's index (0 lights none) so that the lit look is also checked
        // and saved.
        frame->Markieren(hover);
        QCoreApplication::processEvents();

        // The page must fill the main panel exactly.
        QCOMPARE(frame->geometry(), form->PanelMain->rect());
        keineUeberlappung(frame);
        keineUeberlappung(nav);
        for (TKachel* k : frame->Kacheln())
            captionPasst(k);
        for (TKachel* k : nav->Kacheln())
            captionPasst(k);
        infoZeilenPassen();

        // The file is named after the data tag, for example "seite2.png".
        const QString datei = ordner + QLatin1Char('/') + QLatin1String(QTest::currentDataTag()) + QStringLiteral(".png");
        QVERIFY(form->grab().save(datei));
    }

    // A line too long beside the link icon takes a second row and pushes the lines below it down;
    // no line gets smaller, and a short text takes its one row back.
    void infoZeileUmbrechen()
    {
        TFrameNavigation* nav = form->FrameNavigation;
        nav->LabelBenutzerLevel->setText(Texte("LabelBenutzerlevel") + QStringLiteral(": 0"));
        QCoreApplication::processEvents();
        // Baseline with a short one-row text: font size, row height and the status line placed 3
        // px below it.
        const int groesse = nav->LabelShunttyp->font().pixelSize();
        const int h = nav->LabelBenutzerLevel->height();
        const int statusOben = nav->LabelVerbindungsstatus->y();
        QCOMPARE(statusOben, nav->LabelBenutzerLevel->y() + h + 3);
        // This text is too long for one row beside the link icon, so it has to wrap.
        const QString lang = QStringLiteral("Poziom użytkownika: 2 - Serwis techniczny");
        nav->LabelBenutzerLevel->setText(lang);
        nav->VerbindungAnzeigen(Texte("LabelVerbunden"), TFrameNavigation::RSSVGDocumentEthernet);
        nav->LabelShunttyp->setText(QStringLiteral("Shunt: 300 A"));
        nav->LabelShunttyp->show();
        QCoreApplication::processEvents();
        QCOMPARE(TFrameNavigation::Zeilen(nav->LabelBenutzerLevel).size(), 2);
        // Joining the two rows with a space gives back the whole text, so wrapping drops nothing.
        QCOMPARE(TFrameNavigation::Zeilen(nav->LabelBenutzerLevel).join(QLatin1Char(' ')), lang);
        // Exactly two rows of the baseline height: no row is squeezed.
        QCOMPARE(nav->LabelBenutzerLevel->height(), 2 * h);
        QCOMPARE(nav->LabelVerbindungsstatus->y(), statusOben + h);
        // geometry().bottom() is y + height - 1, so the shunt line starts 4 px below the status
        // line's last pixel.
        QCOMPARE(nav->LabelShunttyp->y(), nav->LabelVerbindungsstatus->geometry().bottom() + 4);
        // Wrapping must not be bought by shrinking the font of any line.
        for (QLabel* l : {nav->LabelBenutzerLevel, nav->LabelVerbindungsstatus, nav->LabelShunttyp})
            QCOMPARE(l->font().pixelSize(), groesse);
        infoZeilenPassen();
        QVERIFY(form->grab().save(ordner + QStringLiteral("/info-umbruch.png")));

        // Set behind the frame's back and drawn before any event ran: laid out all the same.
        nav->LabelBenutzerLevel->setText(Texte("LabelBenutzerlevel") + QStringLiteral(": 0"));
        // grab paints with no event loop in between; rows, height and the status line's position
        // must already be back to one row.
        nav->grab();
        QCOMPARE(TFrameNavigation::Zeilen(nav->LabelBenutzerLevel), QStringList{nav->LabelBenutzerLevel->text()});
        QCOMPARE(nav->LabelBenutzerLevel->height(), h);
        QCOMPARE(nav->LabelVerbindungsstatus->y(), statusOben);
        // Puts the link state back for the cases after this one.
        nav->LabelShunttyp->hide();
        nav->VerbindungAnzeigen(Texte("LabelNichtVerbunden"), QString());
    }

    // The user level's number and its name stand on one row in every language, at every window
    // size, linked or not (in Spanish the service level's name has two words).
    void levelNummerUndName_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<bool>("verbunden");
        // 6 languages times 4 sizes times linked or not gives 48 rows.
        for (int sprache : {LocaleDeutsch, LocaleEnglisch, LocaleFranzoesisch, LocaleItalienisch, LocaleSpanisch,
                            LocalePolnisch})
            for (const QSize& g : {QSize(800, 480), QSize(1024, 600), QSize(1280, 800), QSize(1920, 1080)})
                for (bool verbunden : {false, true})
                    QTest::addRow("%s, %dx%d, %s", qPrintable(SprachKuerzel(sprache)), g.width(), g.height(),
                                  verbunden ? "linked" : "unlinked")
                        << sprache << g << verbunden;
    }

    void levelNummerUndName()
    {
        QFETCH(int, sprache);
        QFETCH(QSize, groesse);
        QFETCH(bool, verbunden);
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        // The translations are loaded from the build folder, the same way initTestCase finds the
        // pictures folder.
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        QVERIFY(ProgrammspracheLaden(sprache));
        const int levelVorher = form->Benutzerlevel;
        // The guard puts the language, the level, the link state and the size back even when a
        // check below returns early.
        const auto zurueck = qScopeGuard([&] {
            ProgrammspracheLaden(LocaleDeutsch);
            SprachdateienOrdnerSetzen(QString());
            form->BenutzerlevelSetzen(levelVorher);
            form->PanelHinweis->hide();
            form->FrameNavigation->VerbindungAnzeigen(Texte("LabelNichtVerbunden"), QString());
            form->resize(800, 480);
            QCoreApplication::processEvents();
        });
        form->resize(groesse);
        TFrameNavigation* nav = form->FrameNavigation;
        if (verbunden)
            nav->VerbindungAnzeigen(Texte("LabelVerbunden") + QStringLiteral(" (IP:192.168.100.200)"),
                                    TFrameNavigation::RSSVGDocumentEthernet);
        else
            nav->VerbindungAnzeigen(Texte("LabelNichtVerbunden"), QString());
        // Indexed by level, 0 to 3.
        const char* namen[] = {"LabelBediener", "LabelEinrichter", "LabelService", "LabelKelmor"};
        for (int level = 0; level <= 3; ++level) {
            form->BenutzerlevelSetzen(level);
            form->PanelHinweis->hide();
            QCoreApplication::processEvents();
            // For example, for level 2 the text is "2 - " plus the translated name; it has to be
            // contained in one row, so the number and the name are never split.
            const QString levelText = QString::number(level) + QStringLiteral(" - ") + Texte(namen[level]);
            const QStringList reihen = TFrameNavigation::Zeilen(nav->LabelBenutzerLevel);
            QVERIFY2(std::any_of(reihen.cbegin(), reihen.cend(), [&](const QString& r) { return r.contains(levelText); }),
                     qPrintable(reihen.join(QLatin1Char('|'))));
            infoZeilenPassen();
            // Stops at the first failing level so that later levels do not add more failures from
            // the same cause.
            if (QTest::currentTestFailed())
                return;
            // Saves only one combination per window size, the Spanish service level unlinked.
            if (level == 2 && sprache == LocaleSpanisch && !verbunden)
                QVERIFY(form->grab().save(
                    ordner + QStringLiteral("/info-es-%1x%2.png").arg(groesse.width()).arg(groesse.height())));
        }
    }

    // The bold heading of the info panel grows with the lines under it (desktop window), and
    // keeps 15 px over 13 px lines on the panel.
    void infoUeberschriftWaechst()
    {
        TFrameNavigation* nav = form->FrameNavigation;
        form->resize(1280, 800);
        QCoreApplication::processEvents();
        const int kopf = nav->LabelInformation->font().pixelSize();
        const int zeile = nav->LabelBenutzerLevel->font().pixelSize();
        // At 1280 x 800 the info lines must be larger than their 13 px size on the panel, and the
        // heading larger still.
        QVERIFY2(zeile > 13, qPrintable(QString::number(zeile)));
        QVERIFY2(kopf > zeile, qPrintable(QStringLiteral("%1 / %2").arg(kopf).arg(zeile)));
        QVERIFY(nav->LabelInformation->geometry().bottom() < nav->LabelBenutzerLevel->geometry().top());
        // The heading label is at least one font line tall, so the heading is not cut off
        // vertically.
        QVERIFY(QFontMetrics(nav->LabelInformation->font()).height() <= nav->LabelInformation->height());
        QVERIFY(form->grab().save(ordner + QStringLiteral("/info-1280x800.png")));
        form->resize(800, 480);
        QCoreApplication::processEvents();
        // Back on the 800 x 480 layout the heading returns to 15 px.
        QCOMPARE(nav->LabelInformation->font().pixelSize(), 15);
        QVERIFY(nav->LabelInformation->geometry().bottom() < nav->LabelBenutzerLevel->geometry().top());
    }
};

KTS_PANEL_TEST_MAIN(TestShellBilder)

#include "tst_shellbilder.moc"
