/*
 * Builds each regulator page in the main window on the 800 x 480 screen and checks its layout.
 * bauen frees every page and shows the one asked for by number. pruefen then requires that the
 * page fills PanelMain exactly, that the visible children of the page and of each visible tile
 * stay inside and do not overlap, and that single-line labels hold their text. speichern grabs the
 * window into a PNG named after the case. init puts link, level, variant, units and the status
 * text back before every case. Each case then sets form fields and reported values before bauen,
 * so the page is built with them.
 */
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "zav/pages/ZAV_Einstellungen.h"
#include "zav/pages/ZAV_EinstellungenSoftware.h"
#include "zav/pages/ZAV_EinstellungenZAV.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_SystemInfo.h"
#include "zav/pages/ZAV_Typ.h"
#include "zav/pages/ZAV_Verbindung.h"

#include "ZAVSeitenHilfe.h"
#include "PanelTestMain.h"

// The regulator's first pages in the main window on the 800 x 480 touch panel: captions and values
// fit their tiles, nothing overlaps. Each case saves its picture under <build>/screens.
class TestZAVBilder : public QObject
{
    Q_OBJECT

private:
    TMainForm* form = nullptr;
    QString ordner;

    // Only direct widget children without their own hidden flag take part. Each must lie inside
    // the frame, whose rect starts at 0,0 in the same coordinates as the children's geometry.
    // Every pair is compared once, so 4 tiles give 6 checks. A failing QVERIFY2 returns from this
    // helper only, and the failure is still recorded for the case.
    static void keineUeberlappung(const QWidget* frame)
    {
        QList<const QWidget*> kinder;
        for (const QObject* o : frame->children())
            if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isHidden())
                kinder.append(static_cast<const QWidget*>(o));
        for (int i = 0; i < kinder.size(); ++i) {
            QVERIFY2(frame->rect().contains(kinder[i]->geometry()), qPrintable(kinder[i]->objectName()));
            for (int j = i + 1; j < kinder.size(); ++j)
                QVERIFY2(!kinder[i]->geometry().intersects(kinder[j]->geometry()),
                         qPrintable(kinder[i]->objectName() + QStringLiteral(" / ") + kinder[j]->objectName()));
        }
    }

    // Every visible text of the page's tiles fits its label.
    static void textePassen(const QWidget* frame)
    {
        // findChildren searches the whole tree, so labels inside tiles are checked too. Wrapped
        // labels are skipped because their single-line advance may rightly exceed their width.
        for (const QLabel* l : frame->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(frame) || l->text().isEmpty() || l->wordWrap())
                continue;
            // The advance of the whole text in the label's own font must fit the label's width; a
            // text 120 px wide in a 100 px label fails.
            const int breite = QFontMetrics(l->font()).horizontalAdvance(l->text());
            QVERIFY2(breite <= l->width(), qPrintable(l->objectName() + QStringLiteral(": text clipped ") + l->text()));
            // The floor of 16 lets a label shorter than its font pass as long as the font is at
            // most 16 px tall.
            QVERIFY2(QFontMetrics(l->font()).height() <= qMax(l->height(), 16),
                     qPrintable(l->objectName() + QStringLiteral(": too tall")));
            // The label is checked against its own parent, which may be a tile rather than the
            // page.
            QVERIFY2(l->parentWidget()->rect().contains(l->geometry()), qPrintable(l->objectName()));
        }
    }

    // The navigation bar's caption is written as well, so the grab shows the level the case set.
    void levelSetzen(int level)
    {
        form->Benutzerlevel = level;
        form->FrameNavigation->LabelBenutzerLevel->setText(Texte("LabelBenutzerlevel") + QStringLiteral(": %1").arg(level));
    }

    void speichern(const QString& name)
    {
        // Pending layout and paint events run first, so the grab shows the finished page; a failed
        // save fails the case.
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    TZAVSeite* bauen(int seite)
    {
        // Posted deletions are flushed before the new page is shown, so the frame pointers
        // returned below refer to the page FrameAnzeigen just built.
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktuelleSeite = seite;
        form->FrameAnzeigen(seite);
        QCoreApplication::processEvents();
        // Page numbers map to their frame pointer. Any other number returns nullptr, which
        // pruefen's first check rejects.
        switch (seite) {
        case 33: return FrameZAVTyp.data();
        case 34: return FrameZAVHome.data();
        case 43: return FrameZAVEinstellungen.data();
        case 44: return FrameZAVEinstellungenSoftware.data();
        case 50: return FrameZAVEinstellungenZAV.data();
        case 51: return FrameZAVVerbindung.data();
        default: return nullptr;
        }
    }

    void pruefen(TZAVSeite* seite)
    {
        QVERIFY(seite);
        // The page must take exactly the main panel's rect, with no offset or size difference.
        QCOMPARE(seite->geometry(), form->PanelMain->rect());
        keineUeberlappung(seite);
        for (TKachel* k : seite->Kacheln())
            if (k->isVisible())
                keineUeberlappung(k);
        textePassen(seite);
    }

private slots:
    void initTestCase()
    {
        // Every size check assumes the panel resolution. On another screen this fails, and no case
        // runs.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        // The German default gives decimal commas in the pages' numbers.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        // KTS_BINARY_DIR, or the current folder when it is unset, is the base for both the screens
        // folder and the translations.
        ordner = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(ordner));
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        // The port scan and the firmware check are replaced by fixed answers, so the pages build
        // without hardware. 49 is one of the scanned numbers that menues later sets as the port.
        TFrameZAVVerbindung::PortsSuchen = [] { return QList<int>{1, 49, 50}; };
        ZAVSeiteFirmwarePruefung = [](int, int, int) { return true; };

        // No splash. The wait on TimerMenu below lets the first page change finish before the
        // window is resized.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->resize(800, 480);
    }

    void cleanupTestCase()
    {
        // The record is set unlinked before the form is deleted; afterwards German and an empty
        // translation folder are set again.
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
        ProgrammspracheLaden(LocaleDeutsch);
        SprachdateienOrdnerSetzen(QString());
    }

    void init()
    {
        // Every case starts unlinked at level 0, with the Net variant, metric units and the "not
        // connected" status, whatever the previous case left.
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        levelSetzen(0);
        form->ZAV2Net = true;
        form->Metrisch = true;
        form->FrameNavigation->VerbindungsstatusSetzen(2, Texte("LabelNichtVerbunden"), QString());
    }


    void typ()
    {
        TZAVSeite* seite = bauen(33);
        pruefen(seite);
        // Marking happens after pruefen, so the geometry is checked unmarked while the grab shows
        // the marked tile.
        FrameZAVTyp->Markieren(3);
        speichern(QStringLiteral("zav33-typ"));
    }

    void homeOhneVerbindung_data()
    {
        QTest::addColumn<bool>("net");
        QTest::addColumn<int>("level");
        QTest::newRow("zav34-unlinked-net-level0") << true << 0;
        QTest::newRow("zav34-unlinked-basic-level1") << false << 1;
    }

    void homeOhneVerbindung()
    {
        QFETCH(bool, net);
        QFETCH(int, level);
        form->ZAV2Net = net;
        levelSetzen(level);
        TZAVSeite* seite = bauen(34);
        pruefen(seite);
        // The data tag is also the file name, e.g. zav34-unlinked-net-level0.png.
        speichern(QLatin1String(QTest::currentDataTag()));
    }

    // Linked looks with the lamp in each state; the link is only the record's, nothing is sent.
    void homeVerbunden_data()
    {
        QTest::addColumn<int>("zustand");
        QTest::addColumn<int>("takte");
        QTest::addColumn<int>("lampe");
        QTest::addColumn<double>("fluss");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<int>("level");
        const int grau = int(TFrameZAVHome::Lampe::Grau);
        const int rot = int(TFrameZAVHome::Lampe::Rot);
        const int gelb = int(TFrameZAVHome::Lampe::Gelb);
        const int gruen = int(TFrameZAVHome::Lampe::Gruen);
        // zustand goes to LEDSetzen and takte counts blink steps run by hand. State 4 shows green
        // after 0 steps and yellow after 1, and state 5 shows red and then yellow.
        QTest::newRow("zav34-linked-led0-grey-before-first-reply") << 0 << 0 << grau << 0.0 << true << 1;
        QTest::newRow("zav34-linked-led1-red-off") << 1 << 0 << rot << 0.0 << true << 1;
        QTest::newRow("zav34-linked-led2-yellow") << 2 << 0 << gelb << 3.5 << true << 1;
        QTest::newRow("zav34-linked-led3-green-on") << 3 << 0 << gruen << 12.34 << true << 1;
        QTest::newRow("zav34-linked-led3-level0") << 3 << 0 << gruen << 12.34 << true << 0;
        QTest::newRow("zav34-linked-led4-blink-green") << 4 << 0 << gruen << 17.9 << true << 1;
        QTest::newRow("zav34-linked-led4-blink-yellow") << 4 << 1 << gelb << 17.9 << true << 1;
        QTest::newRow("zav34-linked-led5-blink-red") << 5 << 0 << rot << 0.0 << false << 1;
        QTest::newRow("zav34-linked-led5-blink-yellow") << 5 << 1 << gelb << 0.0 << false << 1;
    }

    void homeVerbunden()
    {
        QFETCH(int, zustand);
        QFETCH(int, takte);
        QFETCH(int, lampe);
        QFETCH(double, fluss);
        QFETCH(bool, metrisch);
        QFETCH(int, level);
        form->Metrisch = metrisch;
        levelSetzen(level);
        ZAVSeitenHilfe::Verbindung(form, 2);
        form->ZAVAktiveGasart = 1;
        form->ZAVGasname[1] = QStringLiteral("Argon");
        ZAVSeitenHilfe::Gemeldet(form, {"on", "sys", "ga", "gn 1"});
        form->FrameNavigation->VerbindungsstatusSetzen(2,
                                                       Texte("LabelVerbunden") + QStringLiteral(" (IP:192.168.0.10)"),
                                                       TFrameNavigation::RSSVGDocumentEthernet);
        TZAVSeite* seite = bauen(34);
        QVERIFY(FrameZAVHome);
        FrameZAVHome->DurchflussAnzeigen(fluss, 0.2, 17);
        FrameZAVHome->LEDSetzen(zustand);
        // Each call is one blink step, taken directly instead of waiting for the timer.
        for (int i = 0; i < takte; ++i)
            FrameZAVHome->TimerLEDTimer();
        // The lamp shown is compared as int against the row's expected colour.
        QCOMPARE(int(FrameZAVHome->LampeAngezeigt()), lampe);
        QVERIFY(FrameZAVHome->PanelStatus->SymbolSichtbar());
        FrameZAVHome->TimerLED.stop(); // the picture stays as it is for the grab
        pruefen(seite);
        speichern(QLatin1String(QTest::currentDataTag()));
        ZAVSeitenHilfe::Verbindung(form, 0);
    }

    void menues_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("verbindung");
        QTest::newRow("zav43-settings-level1-unlinked") << 43 << 1 << 0;
        QTest::newRow("zav43-settings-level2-tcp") << 43 << 2 << 2;
        QTest::newRow("zav44-software") << 44 << 0 << 0;
        QTest::newRow("zav50-regulator-level1") << 50 << 1 << 1;
        QTest::newRow("zav51-connection") << 51 << 0 << 0;
    }

    void menues()
    {
        QFETCH(int, seite);
        QFETCH(int, level);
        QFETCH(int, verbindung);
        levelSetzen(level);
        // For rows with a link the status bar shows the connected text with the Ethernet symbol;
        // rows with 0 keep the status from init.
        if (verbindung != 0)
            form->FrameNavigation->VerbindungsstatusSetzen(2,
                                                           Texte("LabelVerbunden") + QStringLiteral(" (IP:192.168.0.10)"),
                                                           TFrameNavigation::RSSVGDocumentEthernet);
        ZAVSeitenHilfe::Verbindung(form, verbindung);
        form->ZAVNetVariante = true;
        form->ZAVGasflussDR = 10;
        form->ZAVBeleuchtung = true;
        ZAVSeitenHilfe::Gemeldet(form, {"variante", "fpr", "bl"});
        form->ZAVComPort = 49;
        form->ZAVIPAdresse = QStringLiteral("192.168.100.200");
        TZAVSeite* s = bauen(seite);
        // Only page 50 gets this call, made after bauen and before the checks and the grab.
        if (seite == 50)
            FrameZAVEinstellungenZAV->BeleuchtungAnzeigen();
        pruefen(s);
        speichern(QLatin1String(QTest::currentDataTag()));
        ZAVSeitenHilfe::Verbindung(form, 0);
    }

    // The longest currency symbols the prompt takes, in its widest letters, stay whole in their tile
    // in every language: not cut, not under the lit border, not on the caption, not below the
    // tiles' smallest type.
    void waehrungssymbolGanz_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("symbol");
        const std::pair<const char*, const char*> symbole[] = {
            {"W", "WWWWW"}, {"M", "MMMMM"}, {"OE", "\u0152\u0152\u0152\u0152\u0152"}, {"at", "@@@@@"}, {"euro", "\u20AC"}};
        // Five symbols in six languages give 30 rows, tagged for example zav44-currency-<language
        // code>-W.
        for (int sprache : {LocaleDeutsch, LocaleEnglisch, LocaleFranzoesisch, LocaleItalienisch, LocaleSpanisch,
                            LocalePolnisch})
            for (const auto& [kurz, symbol] : symbole)
                QTest::addRow("zav44-currency-%s-%s", qPrintable(SprachKuerzel(sprache)), kurz)
                    << sprache << QString::fromUtf8(symbol);
    }

    void waehrungssymbolGanz()
    {
        QFETCH(int, locale);
        QFETCH(QString, symbol);
        // The row's language is loaded before the page is built. If a check fails before the last
        // line, the language stays loaded until the next case loads its own.
        QVERIFY(ProgrammspracheLaden(locale));
        form->Waehrungssymbol = symbol;
        bauen(44);
        TFrameZAVEinstellungenSoftware* s = FrameZAVEinstellungenSoftware.data();
        QVERIFY(s);
        // The tile is marked so its lit border is drawn; the inner margin below keeps the text
        // clear of that border.
        s->Markieren(s->PanelWaehrung->HoverIndex());
        const TKachel* kachel = s->PanelWaehrung;
        const QLabel* l = s->LabelWaehrungssymbol;
        QCOMPARE(l->text(), symbol);
        QVERIFY(l->isVisibleTo(form));
        // The font the label draws in: its own, or the one it shrinks to.
        const auto* wert = qobject_cast<const TZAVWertLabel*>(l);
        // A value label may draw in a smaller font than its own, and that font must not go below
        // the tiles' minimum size.
        const QFont schrift = wert ? wert->AngezeigteSchrift() : l->font();
        QVERIFY2(schrift.pixelSize() >= KachelSchriftMinimum, qPrintable(QString::number(schrift.pixelSize())));
        // Where the label lays the text out, in tile coordinates.
        const QFontMetrics fm(schrift);
        // The box comes from the label's contents rect and alignment in label coordinates; moving
        // it by the label's position turns it into coordinates of the label's parent, the tile.
        QRect text = fm.boundingRect(l->contentsRect(), int(l->alignment()), symbol);
        text.translate(l->pos());
        // The tile's rect is shrunk by KachelInnenrand on each side; a 200 x 100 tile with a
        // margin of 4 leaves x 4..195 and y 4..95.
        const QRect innen = kachel->rect().marginsRemoved(
            QMargins(KachelInnenrand, KachelInnenrand, KachelInnenrand, KachelInnenrand));
        // The text must lie both inside the tile's inner area and inside the label. The message
        // gives the edges when it does not.
        QVERIFY2(innen.contains(text) && l->geometry().contains(text),
                 qPrintable(QStringLiteral("text %1..%2 x %3..%4, label %5..%6, tile inside %7..%8")
                                .arg(text.left()).arg(text.right()).arg(text.top()).arg(text.bottom())
                                .arg(l->geometry().left()).arg(l->geometry().right())
                                .arg(innen.left()).arg(innen.right())));
        QVERIFY(kachel->rect().contains(l->geometry()));
        // The value label must not touch the tile's caption label.
        QVERIFY(!kachel->LabelBeschriftung()->geometry().intersects(l->geometry()));
        speichern(QLatin1String(QTest::currentDataTag()));
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }
};

KTS_PANEL_TEST_MAIN(TestZAVBilder)

#include "tst_zavbilder.moc"
