/*
 * Opens a new main window for each data row, with the language written into the settings file
 * before the form is built, then switches it to the login or language page. Once the menu timer is
 * idle, the visible frame's tile layout and captions are checked. Only then is one tile lit and
 * the whole window grabbed into the screens folder, named after the data tag. Forms are hidden,
 * never deleted, so each row works on its own window.
 */
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Benutzerlogin.h"
#include "app/Einstellungen.h"
#include "app/IniDatei.h"
#include "programm/Main.h"
#include "app/SeiteSprache.h"
#include "app/Sprache.h"
#include "PanelTestMain.h"

// The login and language pages in the main window on the 800 x 480 panel, in German and English:
// every caption fits its tile, nothing overlaps. The pictures go to <build>/screens for a look.
class TestSprachBilder : public QObject
{
    Q_OBJECT

private:
    // Absolute screenshot folder, set in initTestCase from KTS_BINARY_DIR or, if that is unset,
    // the working directory.
    QString ordner;
    QList<TMainForm*> formen; // kept until the process ends

    // A hidden caption is skipped. Otherwise the text must not be empty, and its rendered width
    // plus a 6 pixel margin must fit the label: a 190 px text needs a label at least 196 px wide.
    // When the tile shows a symbol, the symbol's rectangle must not touch the caption's.
    static void captionPasst(const TKachel* k)
    {
        const QLabel* l = k->LabelBeschriftung();
        if (l->isHidden())
            return;
        QVERIFY2(!l->text().isEmpty(), qPrintable(k->objectName()));
        const int breite = QFontMetrics(l->font()).horizontalAdvance(l->text());
        QVERIFY2(breite + 6 <= l->width(), qPrintable(k->objectName() + QStringLiteral(": caption clipped")));
        if (k->SymbolSichtbar())
            QVERIFY2(!k->SymbolWidget()->geometry().intersects(l->geometry()), qPrintable(k->objectName()));
    }

    // Only direct, non-hidden widget children count. Each must lie wholly inside the frame's own
    // rect. Each pair is compared once (j > i), and a failure names both objects.
    static void keineUeberlappung(const QWidget* frame)
    {
        QList<const QWidget*> kinder;
        for (const QObject* o : frame->children())
            if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isHidden())
                kinder.append(static_cast<const QWidget*>(o));
        for (int i = 0; i < kinder.size(); ++i) {
            QVERIFY(frame->rect().contains(kinder[i]->geometry()));
            for (int j = i + 1; j < kinder.size(); ++j)
                QVERIFY2(!kinder[i]->geometry().intersects(kinder[j]->geometry()),
                         qPrintable(kinder[i]->objectName() + QStringLiteral(" / ") + kinder[j]->objectName()));
        }
    }

private slots:
    void initTestCase()
    {
        // The layout checks only mean something at the panel's resolution, so any other screen
        // stops the run here.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        // Later rows build new forms after earlier ones have been hidden.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        const QString build = binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer);
        ordner = build + QStringLiteral("/screens");
        QVERIFY(QDir().mkpath(ordner));
        SprachdateienOrdnerSetzen(build + QStringLiteral("/translations"));
        TMainForm::SplashDauerMs = 0;
    }

    void seiten_data()
    {
        // seite is the number passed to SeiteWechseln (4 login, 1 language), and titel is the menu
        // label that page must show.
        QTest::addColumn<int>("locale");
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("titel");
        QTest::newRow("login_de") << LocaleDeutsch << 4 << "Benutzerlogin";
        QTest::newRow("login_en") << LocaleEnglisch << 4 << "User login";
        QTest::newRow("sprache_de") << LocaleDeutsch << 1 << "Sprache";
        QTest::newRow("sprache_en") << LocaleEnglisch << 1 << "Language";
    }

    void seiten()
    {
        QFETCH(int, locale);
        QFETCH(int, seite);
        QFETCH(QString, titel);
        // The language comes from the settings, as at every start.
        QDir().mkpath(EinstellungenStandardOrdner());
        TIniDatei ini;
        ini.Laden(EinstellungenStandardOrdner() + EinstellungenStandardDatei());
        // German is stored as 1, and the other locale used here as 2.
        ini.WriteInteger(QStringLiteral("Daten"), QStringLiteral("Sprache"), locale == LocaleDeutsch ? 1 : 2);
        ini.WriteBool(QStringLiteral("Einstellungen"), QStringLiteral("KelmorAnzeigen"), true); // all login tiles
        QVERIFY(ini.Speichern());
        auto* form = new TMainForm;
        formen.append(form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The page is only changed once the start-up page switch has settled.
        QTRY_VERIFY(!form->TimerMenu.isActive());
        // The notice panel is hidden so it neither covers the frame under test nor shows in the
        // picture.
        form->PanelHinweis->hide();
        form->TimerDoppelklick.stop();
        form->SeiteWechseln(seite);
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(form->LabelMenu->text(), titel);

        // .data() is null if the page built no frame, and the next check catches that.
        TSeitenFrame* frame = seite == 4 ? static_cast<TSeitenFrame*>(FrameBenutzerlogin.data())
                                         : static_cast<TSeitenFrame*>(FrameSprache.data());
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        keineUeberlappung(frame);
        for (TKachel* k : frame->Kacheln())
            captionPasst(k);
        // The tile is lit only after all geometry checks, so it affects the picture alone.
        frame->Markieren(3); // one lit tile on the picture
        // For example, row login_en saves screens/login_en.png.
        QVERIFY(form->grab().save(ordner + QLatin1Char('/') + QLatin1String(QTest::currentDataTag())
                                  + QStringLiteral(".png")));
        form->hide();
    }
};

KTS_PANEL_TEST_MAIN(TestSprachBilder)

#include "tst_sprachbilder.moc"
