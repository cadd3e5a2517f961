/*
 * Shows the status, set-point and shunt-type pages in the main window on an 800 x 480 screen,
 * fills them with values and checks their layout. initTestCase builds one form that every case
 * shares, and init puts it back to a connected state at level 1 before each case. Each case sets
 * units and level, builds a page through bauen, feeds it display values and hands it to
 * pruefenUndSpeichern. That helper checks geometry, overlap and text fit, then grabs the whole
 * form as a PNG named after the case. uebersetzt repeats this for all seven pages in each loaded
 * language and switches back to German at its end.
 */
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "zav/pages/ZAV_Ausgangsstaudruck.h"
#include "zav/pages/ZAV_Durchfluss.h"
#include "zav/pages/ZAV_FlussOffset.h"
#include "zav/pages/ZAV_GasflussDR.h"
#include "zav/pages/ZAV_Shunttyp.h"
#include "zav/pages/ZAV_Status.h"
#include "zav/pages/ZAV_Ventilfrequenz.h"

#include "ZAVSeitenHilfe.h"
#include "PanelTestMain.h"

// The status, set-point and shunt pages in the main window on the 800 x 480 touch panel: texts
// fit their labels, the wrapped note fits its cell, nothing overlaps. Each case saves its picture
// under <build>/screens.
class TestZAVWertbilder : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and deleted in cleanupTestCase; every case works on this one form,
    // so whatever a case changes carries over unless init sets it again.
    TMainForm* form = nullptr;
    // The picture folder, built once from the build directory and created with mkpath.
    QString ordner;

    // Only direct children count, and isHidden skips only widgets hidden explicitly, so the check
    // does not depend on whether the window itself is shown yet.
    static void keineUeberlappung(const QWidget* w)
    {
        QList<const QWidget*> kinder;
        for (const QObject* o : w->children())
            if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isHidden())
                kinder.append(static_cast<const QWidget*>(o));
        // Each unordered pair is compared once, because j starts after i.
        for (int i = 0; i < kinder.size(); ++i) {
            // Child geometry is in the parent's coordinates and rect() starts at 0,0; a child at x
            // = -1 or reaching one pixel past the width fails.
            QVERIFY2(w->rect().contains(kinder[i]->geometry()), qPrintable(kinder[i]->objectName()));
            for (int j = i + 1; j < kinder.size(); ++j) {
                // The border panels lie on the tile's edge by design.
                if (kinder[i]->objectName().contains(QLatin1String("Rahmen"))
                    || kinder[j]->objectName().contains(QLatin1String("Rahmen")))
                    continue;
                QVERIFY2(!kinder[i]->geometry().intersects(kinder[j]->geometry()),
                         qPrintable(kinder[i]->objectName() + QStringLiteral(" / ") + kinder[j]->objectName()));
            }
        }
    }

    // Checks every label below the page that is visible relative to it and has text. Wrapped
    // labels are measured at their own width with an open height of 10000, so only the height they
    // need is compared. Unwrapped labels must fit their width, and their font may be as tall as
    // the label or up to 16 px. For example, a 12 px label with a 15 px font passes.
    static void textePassen(const QWidget* seite)
    {
        for (const QLabel* l : seite->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(seite) || l->text().isEmpty())
                continue;
            const QFontMetrics fm(l->font());
            if (l->wordWrap()) {
                const QRect noetig = fm.boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text());
                QVERIFY2(noetig.height() <= l->height(), qPrintable(l->objectName() + QStringLiteral(": note cut")));
            } else {
                QVERIFY2(fm.horizontalAdvance(l->text()) <= l->width(),
                         qPrintable(l->objectName() + QStringLiteral(": text clipped ") + l->text()));
                QVERIFY2(fm.height() <= qMax(l->height(), 16), qPrintable(l->objectName() + QStringLiteral(": too tall")));
            }
            // Each label must also lie inside its own parent, which may be a tile rather than the
            // page.
            QVERIFY2(l->parentWidget()->rect().contains(l->geometry()), qPrintable(l->objectName()));
        }
    }

    // Sets the level and also the navigation label's text, so the saved picture shows the level
    // that is in force.
    void levelSetzen(int level)
    {
        form->Benutzerlevel = level;
        form->FrameNavigation->LabelBenutzerLevel->setText(Texte("LabelBenutzerlevel") + QStringLiteral(": %1").arg(level));
    }

    // The page number picks the frame pointer that the helper just filled. Any number outside the
    // switch gives nullptr, which pruefenUndSpeichern rejects at its first check.
    TZAVSeite* bauen(int seite)
    {
        ZAVSeitenHilfe::SeiteBauen(form, seite);
        switch (seite) {
        case 35: return FrameZAVDurchfluss.data();
        case 37: return FrameZAVStatus.data();
        case 55: return FrameZAVVentilfrequenz.data();
        case 56: return FrameZAVFlussOffset.data();
        case 57: return FrameZAVAusgangsstaudruck.data();
        case 59: return FrameZAVShunttyp.data();
        case 60: return FrameZAVGasFlussDR.data();
        default: return nullptr;
        }
    }

    // The page must cover PanelMain exactly. Its own children are checked first, then the children
    // of each visible tile, then the label texts. processEvents lets pending layout and paint
    // events run before the grab.
    void pruefenUndSpeichern(TZAVSeite* seite, const QString& name)
    {
        QVERIFY(seite);
        QCOMPARE(seite->geometry(), form->PanelMain->rect());
        keineUeberlappung(seite);
        for (TKachel* k : seite->Kacheln())
            if (k->isVisible())
                keineUeberlappung(k);
        textePassen(seite);
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

private slots:
    void initTestCase()
    {
        // Every size rule assumes this screen; any other size fails the whole run at once.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        // Fixes the default locale, so formatting through QLocale does not depend on the machine's
        // setting.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        // KTS_BINARY_DIR wins; without it the pictures and translations are looked up below the
        // current directory.
        const QString build = binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer);
        ordner = build + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(ordner));
        SprachdateienOrdnerSetzen(build + QStringLiteral("/translations"));
        // Set before the form is constructed.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // QTRY polls until the menu timer has stopped, or fails after its default timeout.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->resize(800, 480);
    }

    // Disconnects before the form is deleted, then restores German and clears the translations
    // folder, so later code in the process starts without it.
    void cleanupTestCase()
    {
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
        ProgrammspracheLaden(LocaleDeutsch);
        SprachdateienOrdnerSetzen(QString());
    }

    // Resets what the cases change: connection, level, units, active device and the navigation
    // bar's labels.
    void init()
    {
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        levelSetzen(1);
        form->Metrisch = true;
        form->AktivesGeraet = 2;
        form->FrameNavigation->LabelShunttyp->setText(Texte("LabelShunttyp") + QStringLiteral(": 300 A"));
        form->FrameNavigation->LabelShunttyp->show();
        // The navigation bar shows a connection over Ethernet, so every picture carries the same
        // bar.
        form->FrameNavigation->VerbindungsstatusSetzen(2,
                                                       Texte("LabelVerbunden") + QStringLiteral(" (IP:192.168.0.10)"),
                                                       TFrameNavigation::RSSVGDocumentEthernet);
    }

    // Three rows: metric at level 1, imperial at level 0, and metric with values past their
    // limits.
    void status_data()
    {
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("grenzen");
        QTest::newRow("zav37-status-metric-level1") << true << 1 << false;
        QTest::newRow("zav37-status-imperial-level0") << false << 0 << false;
        QTest::newRow("zav37-status-out-of-range") << true << 1 << true;
    }

    void status()
    {
        QFETCH(bool, metrisch);
        QFETCH(int, level);
        QFETCH(bool, grenzen);
        form->Metrisch = metrisch;
        levelSetzen(level);
        TZAVSeite* s = bauen(37);
        QVERIFY(FrameZAVStatus);
        // The out-of-range values reach or pass the other arguments: 6.4 above 6, 512 above 500,
        // 17.2 below 18 and 80.0 equal to 80.
        if (grenzen) {
            FrameZAVStatus->EingangsdruckAnzeigen(6.4, 6);
            FrameZAVStatus->AusgangsdruckAnzeigen(1.25, 6);
            FrameZAVStatus->StromAnzeigen(512.0, 500);
            FrameZAVStatus->VersorgungsspannungAnzeigen(17.2, 18, 30);
            FrameZAVStatus->MedienTemperaturAnzeigen(80.0, 10, 80);
        } else {
            FrameZAVStatus->EingangsdruckAnzeigen(4.012, 6);
            FrameZAVStatus->AusgangsdruckAnzeigen(1.187, 6);
            FrameZAVStatus->StromAnzeigen(287.5, 500);
            FrameZAVStatus->VersorgungsspannungAnzeigen(24.1, 18, 30);
            FrameZAVStatus->MedienTemperaturAnzeigen(23.5, 10, 80);
        }
        FrameZAVStatus->Markieren(5);
        // The data tag becomes the picture's file name, for example zav37-status-out-of-range.png.
        pruefenUndSpeichern(s, QLatin1String(QTest::currentDataTag()));
    }

    void sollwerte_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<bool>("metrisch");
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("wert");
        QTest::newRow("zav35-baseflow-metric") << 35 << true << 1 << 15.0;
        QTest::newRow("zav35-baseflow-imperial-note") << 35 << false << 1 << 23.0;
        QTest::newRow("zav55-valvefrequency") << 55 << true << 1 << 50.0;
        QTest::newRow("zav56-flowoffset-min") << 56 << true << 1 << -1.0;
        QTest::newRow("zav57-setpressure-imperial-note") << 57 << false << 1 << 1.5;
        QTest::newRow("zav60-pressureflow-level1") << 60 << true << 1 << 10.0;
        QTest::newRow("zav60-pressureflow-level2-off") << 60 << false << 2 << 0.0;
        QTest::newRow("zav60-pressureflow-level3-max") << 60 << true << 3 << 31.0;
    }

    void sollwerte()
    {
        QFETCH(int, seite);
        QFETCH(bool, metrisch);
        QFETCH(int, level);
        QFETCH(double, wert);
        form->Metrisch = metrisch;
        levelSetzen(level);
        TZAVSeite* s = bauen(seite);
        // The double from the table is cast to int for pages 55 and 56, so -1.0 becomes -1. A page
        // without a case here is shown without a value.
        switch (seite) {
        case 35: FrameZAVDurchfluss->DurchflussAnzeigen(wert, 23); break;
        case 55: FrameZAVVentilfrequenz->VentilfrequenzAnzeigen(int(wert), 40, 60); break;
        case 56: FrameZAVFlussOffset->FlussOffsetAnzeigen(int(wert), 0, 7); break;
        case 57: FrameZAVAusgangsstaudruck->DruckAnzeigen(wert, 2); break;
        case 60: FrameZAVGasFlussDR->GasflussAnzeigen(wert, 5, 30); break;
        }
        s->Markieren(3);
        pruefenUndSpeichern(s, QLatin1String(QTest::currentDataTag()));
    }

    void shunttyp_data()
    {
        QTest::addColumn<bool>("monitoring");
        QTest::addColumn<QList<int>>("werte");
        QTest::newRow("zav59-shunt-from-settings") << false << QList<int>{150, 300, 500};
        QTest::newRow("zav59-shunt-monitoring-start") << true << QList<int>{150, 200, 300, 400, 500, 600, 0, 1000};
    }

    void shunttyp()
    {
        QFETCH(bool, monitoring);
        QFETCH(QList<int>, werte);
        // The whole array is zeroed first, then the list is copied from its start. std::copy does
        // no bounds check, so no list may be longer than Shunttypen.
        std::fill(std::begin(form->Shunttypen), std::end(form->Shunttypen), 0);
        std::copy(werte.begin(), werte.end(), form->Shunttypen);
        form->Shunttyp = monitoring ? 102 : 1;
        form->VerlaufTiefe = 1;
        // One history entry, whose page depends on the row.
        form->Navigationsverlauf[0] = monitoring ? 34 : 50;
        TZAVSeite* s = bauen(59);
        s->Markieren(monitoring ? 9 : 4);
        pruefenUndSpeichern(s, QLatin1String(QTest::currentDataTag()));
        // init does not reset Shunttyp, so it is put back here for the cases that follow.
        form->Shunttyp = 1;
    }

    // The translated captions and the note fit as well; every page in every language.
    void uebersetzt_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<QString>("eingangsdruck");
        QTest::newRow("en") << LocaleEnglisch << "en" << "Inlet pressure";
        QTest::newRow("fr") << LocaleFranzoesisch << "fr" << "Pression d'entrée";
        QTest::newRow("it") << LocaleItalienisch << "it" << "Pressione d'ingresso";
        QTest::newRow("es") << LocaleSpanisch << "es" << "Presión de entrada";
        QTest::newRow("pl") << LocalePolnisch << "pl" << "Ciśnienie wejściowe";
    }

    void uebersetzt()
    {
        QFETCH(int, locale);
        QFETCH(QString, kuerzel);
        QFETCH(QString, eingangsdruck);
        // Loading needs the translations folder that initTestCase set.
        QVERIFY(ProgrammspracheLaden(locale));
        form->Metrisch = false;
        levelSetzen(2);
        form->VerlaufTiefe = 1;
        form->Navigationsverlauf[0] = 50;
        // Status page first, with its inlet-pressure caption compared against the table's text for
        // the language.
        for (int seite : {37, 35, 55, 56, 57, 59, 60}) {
            TZAVSeite* s = bauen(seite);
            if (seite == 37)
                QCOMPARE(FrameZAVStatus->PanelEingangsdruck->Beschriftung(), eingangsdruck);
            // Pictures are named by page and language code, for example zav55-fr.png.
            pruefenUndSpeichern(s, QStringLiteral("zav%1-%2").arg(seite).arg(kuerzel));
        }
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }
};

KTS_PANEL_TEST_MAIN(TestZAVWertbilder)

#include "tst_zavwertbilder.moc"
