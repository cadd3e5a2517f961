#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <typeinfo>

#include "app/Bildschirmtastatur.h"
#include "app/Einstellungen.h"
#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Portliste.h"
#include "app/Seite.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "dwu/DWU_Home.h"
#include "dwu/DWU_Verbindung.h"
#include "qyn/Qyn_jobfenster.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_Verbindung.h"
#include "LabelTinte.h"
#include "PanelTestMain.h"

// Every tile caption of every page the page switcher builds, in every program language, on the
// 800 x 480 panel: it fits its tile (one or two lines, one font) at or above the readable minimum.
// The pages are found by asking the switcher for every page id, so new pages are covered as soon
// as the switcher builds them.
class TestKachelSprachen : public QObject
{
    Q_OBJECT

private:
    QString ordner;
    QList<TMainForm*> formen; // kept until the process ends

    static constexpr int HoechsteSeitennummer = 99;

    TMainForm* formInSprache(int sprachIndex)
    {
        QDir().mkpath(EinstellungenStandardOrdner());
        TIniDatei ini;
        ini.Laden(EinstellungenStandardOrdner() + EinstellungenStandardDatei());
        ini.WriteInteger(QStringLiteral("Daten"), QStringLiteral("Sprache"), sprachIndex);
        ini.WriteBool(QStringLiteral("Einstellungen"), QStringLiteral("KelmorAnzeigen"), true);
        for (const char* modul : {"QYN", "ZAV", "DWU"})
            ini.WriteBool(QStringLiteral("Module"), QString::fromLatin1(modul), true);
        if (!ini.Speichern())
            return nullptr;
        auto* form = new TMainForm;
        formen.append(form);
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            return nullptr;
        if (!QTest::qWaitFor([form] { return !form->TimerMenu.isActive(); }, 10000))
            return nullptr;
        form->PanelHinweis->hide();
        form->TimerDoppelklick.stop();
        // Level 3 enables the most tiles; greyed tiles are checked all the same.
        form->Benutzerlevel = 3;
        return form;
    }

    void seiteBauen(TMainForm* form, int seite)
    {
        form->PanelTexteingabe->hide();
        form->PanelHinweis->hide();
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktuelleSeite = seite;
        form->FrameAnzeigen(seite);
        QCoreApplication::processEvents();
    }

    // The caption of one tile: readable size, inside the tile's inner margin, at most two lines,
    // off the icon. Returns the baseline of its last line in tile coordinates (-1: no caption).
    static int beschriftungPruefen(const QWidget* kachel, const QLabel* l, const QWidget* symbol,
                                   const QString& wo)
    {
        if (!l || !l->isVisibleTo(kachel) || l->text().isEmpty())
            return -1;
        const QString name = wo + QLatin1Char(' ') + kachel->objectName() + QStringLiteral(" \"") + l->text()
                             + QLatin1Char('"');
        const QFont f = l->font();
        [&] {
            QVERIFY2(f.pixelSize() >= KachelSchriftMinimum, qPrintable(name + QStringLiteral(": below the minimum size")));
            QVERIFY2(kachel->rect().contains(l->geometry()), qPrintable(name + QStringLiteral(": outside its tile")));
        }();
        if (QTest::currentTestFailed())
            return -1;
        // Where the label draws the text: Qt's own layout of it in the label's contents rect.
        const QFontMetrics fm(f);
        const QRect innen = l->contentsRect();
        const QRect noetig = fm.boundingRect(innen, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
        const QRect randlos = QRect(l->geometry().topLeft() + noetig.topLeft(), noetig.size());
        [&] {
            QVERIFY2(randlos.left() >= 3 && randlos.right() <= kachel->width() - 4,
                     qPrintable(name + QStringLiteral(": into the tile's margin, text %1..%2 of %3")
                                           .arg(randlos.left()).arg(randlos.right()).arg(kachel->width())));
            QVERIFY2(noetig.width() <= innen.width(), qPrintable(name + QStringLiteral(": too wide")));
            QVERIFY2(noetig.height() <= l->height() + 1, qPrintable(name + QStringLiteral(": cut at the bottom")));
            QVERIFY2(noetig.height() <= 2 * fm.lineSpacing() + 1, qPrintable(name + QStringLiteral(": more than two lines")));
            if (symbol && symbol->isVisibleTo(kachel))
                QVERIFY2(!symbol->geometry().intersects(l->geometry()), qPrintable(name + QStringLiteral(": on the icon")));
        }();
        return randlos.bottom() + 1 - fm.descent();
    }

    // Every label the program draws with QLabel keeps the ink of its accents above capitals
    // (Ś, É, À, Ñ) and below the line (Ą, ç) inside its box.
    static void akzentePruefen(const QWidget* form, const QString& wo)
    {
        for (QLabel* l : form->findChildren<QLabel*>()) {
            if (typeid(*l) != typeid(QLabel) || !l->isVisibleTo(form) || l->text().isEmpty() || l->width() <= 0)
                continue;
            const auto [oben, unten] = AbgeschnitteneTinte(l);
            QVERIFY2(oben == 0 && unten == 0,
                     qPrintable(QStringLiteral("%1 %2 \"%3\" (%4 px in %5 px): %6 rows cut above, %7 below")
                                    .arg(wo, l->objectName(), l->text())
                                    .arg(l->font().pixelSize())
                                    .arg(l->height())
                                    .arg(oben)
                                    .arg(unten)));
        }
    }

    // No two tiles the user sees at once share a caption, the navigation's included; an up and
    // down pair (told apart by its arrows) shares one by design.
    static void gleicheBeschriftungenPruefen(QWidget* form, const QString& wo)
    {
        QMap<QString, QString> gesehen; // caption -> tile
        for (const TKachel* k : form->findChildren<TKachel*>()) {
            const QLabel* l = k->LabelBeschriftung();
            if (!k->isVisibleTo(form) || !l->isVisibleTo(k) || l->text().isEmpty())
                continue;
            // A tile under a panel that covers the window (the monitoring page) is not seen.
            const QWidget* oben = form->childAt(k->mapTo(form, k->rect().center()));
            if (oben != k && !k->isAncestorOf(oben))
                continue;
            QString name = k->objectName();
            for (const char* richtung : {"Hoch", "Runter"})
                if (name.endsWith(QLatin1String(richtung)))
                    name.chop(int(qstrlen(richtung)));
            const QString text = l->text().simplified();
            QVERIFY2(!gesehen.contains(text) || gesehen.value(text) == name,
                     qPrintable(QStringLiteral("%1: %2 and %3 both read \"%4\"").arg(wo, gesehen.value(text), name, text)));
            gesehen.insert(text, name);
        }
    }

    static void kachelnPruefen(const QWidget* form, const QString& wo)
    {
        // Tiles of one row of one frame: their captions stand on one baseline.
        QMap<std::tuple<const QObject*, int, int>, QList<QPair<int, QString>>> reihen;
        for (const TKachel* k : form->findChildren<TKachel*>()) {
            if (!k->isVisibleTo(form) || k->width() <= 0)
                continue;
            const int grundlinie = beschriftungPruefen(k, k->LabelBeschriftung(), k->SymbolWidget(), wo);
            if (QTest::currentTestFailed())
                return;
            if (grundlinie >= 0)
                reihen[{k->parent(), k->y(), k->height()}].append({grundlinie, k->objectName()});
            // A caption on two lines stays clear of a value tile's value and unit.
            const QLabel* l = k->LabelBeschriftung();
            for (const QLabel* wert : {k->WertLabel(), k->EinheitLabel()})
                if (wert && wert->isVisibleTo(k) && !wert->text().isEmpty() && l->isVisibleTo(k))
                    QVERIFY2(!wert->geometry().intersects(l->geometry()),
                             qPrintable(wo + QLatin1Char(' ') + k->objectName() + QStringLiteral(": caption on the value")));
        }
        for (const auto& reihe : std::as_const(reihen)) {
            for (const auto& [grundlinie, name] : reihe)
                QVERIFY2(qAbs(grundlinie - reihe.first().first) <= 1,
                         qPrintable(QStringLiteral("%1 %2: baseline %3, %4 has %5")
                                        .arg(wo, name).arg(grundlinie).arg(reihe.first().second).arg(reihe.first().first)));
        }
    }

    // The information lines: inside the panel, one under the other, clear of the link icon, every
    // line whole and every row within its line's width, all in the panel's one size.
    static void infoZeilenPruefen(const TFrameNavigation* nav, const QString& wo)
    {
        const QRect symbol = nav->RSSVGImageVerbunden->isHidden() ? QRect() : nav->RSSVGImageVerbunden->geometry();
        const int groesse = nav->LabelBenutzerLevel->font().pixelSize();
        int unten = nav->LabelInformation->geometry().bottom();
        for (const QLabel* l : {nav->LabelBenutzerLevel, nav->LabelVerbindungsstatus, nav->LabelShunttyp,
                                nav->LabelRegelungsart}) {
            if (l->isHidden() || l->text().isEmpty())
                continue;
            const QString name = wo + QLatin1Char(' ') + l->objectName() + QStringLiteral(" \"") + l->text()
                                 + QLatin1Char('"');
            QVERIFY2(nav->PanelInfo->rect().contains(l->geometry()), qPrintable(name + QStringLiteral(": outside")));
            QVERIFY2(l->y() > unten, qPrintable(name + QStringLiteral(": on the line above")));
            unten = l->geometry().bottom();
            QVERIFY2(l->font().pixelSize() == groesse, qPrintable(name + QStringLiteral(": own size")));
            const QStringList zeilen = TFrameNavigation::Zeilen(l);
            const QFontMetrics fm(l->font());
            QVERIFY2(ganzGesetzt(zeilen, l->text()), qPrintable(name + QStringLiteral(": not whole: ") + zeilen.join(QLatin1Char('|'))));
            const int reihe = l->height() / int(zeilen.size());
            QVERIFY2(reihe >= fm.height(), qPrintable(name + QStringLiteral(": rows cut")));
            for (int i = 0; i < zeilen.size(); ++i) {
                QVERIFY2(fm.horizontalAdvance(zeilen.at(i)) <= l->contentsRect().width(),
                         qPrintable(name + QStringLiteral(": row cut: ") + zeilen.at(i)));
                // Beside the icon, or grazing its box by less than half a row.
                const QRect r(l->x(), l->y() + i * reihe, fm.horizontalAdvance(zeilen.at(i)), reihe);
                QVERIFY2(2 * (r & symbol).height() <= reihe, qPrintable(name + QStringLiteral(": under the icon")));
            }
        }
    }

    // Every user level and a regulator on an adapter with a long by-id name, then the station on
    // it: the level line is shown whole and makes no other line smaller, the link line names the
    // port by its own name, whole and wrapped inside it.
    void navigationPruefen(TMainForm* form, const QString& kuerzel)
    {
        TFrameNavigation* nav = form->FrameNavigation;
        const int groesse = nav->LabelBenutzerLevel->font().pixelSize();
        ZavSimulator sim;
        QString pty;
        QVERIFY(sim.startePty(&pty));
        QTemporaryDir tmp;
        const QString kurz = QStringLiteral("usb-Kelmor_Tuvask_ZAV_Regler_A5043K7Q-if00-port0");
        const QString link = tmp.path() + QStringLiteral("/dev/serial/by-id/") + kurz;
        QVERIFY(QDir().mkpath(QFileInfo(link).path()));
        QVERIFY(QFile::link(pty, link));
        qputenv("KTS_PORT_7", link.toLocal8Bit());
        form->ZAVComPort = 7;
        form->AktivesGeraet = 2;
        seiteBauen(form, 37); // the regulator's home page shows the shunt and control-mode lines
        nav->LabelRegelungsart->setText(Texte("LabelAusgangsdruckregelung"));
        // Not linked yet: however long the level's name, the lines keep the panel's size.
        for (int level = 0; level <= 3; ++level) {
            form->BenutzerlevelSetzen(level);
            form->PanelHinweis->hide();
            QCoreApplication::processEvents();
            const QString wo = QStringLiteral("%1 level %2").arg(kuerzel).arg(level);
            infoZeilenPruefen(nav, wo);
            if (QTest::currentTestFailed())
                return speichern(form, QStringLiteral("fehler_%1_navigation").arg(kuerzel));
            QCOMPARE(nav->LabelBenutzerLevel->font().pixelSize(), groesse);
            QCOMPARE(TFrameNavigation::Zeilen(nav->LabelBenutzerLevel).join(QLatin1Char(' ')),
                     nav->LabelBenutzerLevel->text());
        }
        form->ZAVVerbinden(1);
        const Abfragezyklus::Pause ohnePoll = form->ZAVAbfrage->pausieren();
        QCOMPARE(form->ZAVVerbindungsart, 1);
        nav->LabelRegelungsart->setText(Texte("LabelAusgangsdruckregelung"));
        const QString status = nav->LabelVerbindungsstatus->text();
        QVERIFY2(status.endsWith(QLatin1Char(' ') + kurz + QLatin1Char(')')), qPrintable(status));
        QVERIFY2(!status.contains(QStringLiteral("by-id")), qPrintable(status));

        // Linked on the long port name: it is shown whole, wrapped inside it, all four lines
        // getting smaller together where the panel has too few rows, but not below the minimum.
        for (int level = 0; level <= 3; ++level) {
            form->BenutzerlevelSetzen(level);
            form->PanelHinweis->hide();
            QCoreApplication::processEvents();
            const QString wo = QStringLiteral("%1 level %2, linked").arg(kuerzel).arg(level);
            infoZeilenPruefen(nav, wo);
            if (QTest::currentTestFailed())
                return speichern(form, QStringLiteral("fehler_%1_navigation").arg(kuerzel));
            const int px = nav->LabelBenutzerLevel->font().pixelSize();
            QVERIFY2(px <= groesse && px >= KachelSchriftMinimum, qPrintable(wo + QStringLiteral(": %1 px").arg(px)));
            QCOMPARE(TFrameNavigation::Zeilen(nav->LabelBenutzerLevel).join(QLatin1Char(' ')),
                     nav->LabelBenutzerLevel->text());
            const QStringList gezeigt = TFrameNavigation::Zeilen(nav->LabelVerbindungsstatus);
            QVERIFY2(gezeigt.size() > 1 && ganzGesetzt(gezeigt, status),
                     qPrintable(wo + QStringLiteral(": ") + gezeigt.join(QLatin1Char('|'))));
        }
        speichern(form, kuerzel + QStringLiteral("_navigation_langer_port"));
        form->ZAVVerbinden(0);

        // The station on the same adapter, "(USB <port>)", reached through the device selection,
        // which hides the regulator's lines: the link line has rows to wrap onto.
        seiteBauen(form, 0);
        QVERIFY(nav->LabelShunttyp->isHidden() && nav->LabelRegelungsart->isHidden());
        qputenv("KTS_PORT_9", link.toLocal8Bit());
        form->DWUComPort = 9;
        form->DWUVerbindung = 1;
        DWUVerbindungsstatusZeigen();
        QCoreApplication::processEvents();
        QVERIFY2(nav->LabelVerbindungsstatus->text().endsWith(QLatin1Char(' ') + kurz + QLatin1Char(')')),
                 qPrintable(nav->LabelVerbindungsstatus->text()));
        infoZeilenPruefen(nav, kuerzel + QStringLiteral(" station"));
        const QStringList gezeigt = TFrameNavigation::Zeilen(nav->LabelVerbindungsstatus);
        QVERIFY2(gezeigt.size() > 1 && ganzGesetzt(gezeigt, nav->LabelVerbindungsstatus->text()),
                 qPrintable(gezeigt.join(QLatin1Char('|'))));
        QCOMPARE(nav->LabelBenutzerLevel->font().pixelSize(), groesse);
        speichern(form, kuerzel + QStringLiteral("_navigation_station"));
        form->DWUVerbindung = 0;
        nav->VerbindungAnzeigen(Texte("LabelNichtVerbunden"), QString());
        qunsetenv("KTS_PORT_7");
        qunsetenv("KTS_PORT_9");
    }

    // Builds every page the switcher knows, one after the other, and runs pruefen on each (with
    // the language and page for its messages); a failure leaves a picture of the page. Returns
    // how many pages were built.
    int seitenDurchgehen(TMainForm* form, const QString& kuerzel,
                         const std::function<void(QWidget*, const QString&)>& pruefen)
    {
        int gebaut = 0;
        for (int seite = 0; seite <= HoechsteSeitennummer; ++seite) {
            seiteBauen(form, seite);
            bool neu = false;
            for (const TSeitenFrame* f : form->findChildren<TSeitenFrame*>())
                if (f->isVisibleTo(form) && f != static_cast<TSeitenFrame*>(form->FrameNavigation))
                    neu = true;
            if (!neu)
                continue;
            ++gebaut;
            pruefen(form, kuerzel + QStringLiteral(" page ") + QString::number(seite));
            if (QTest::currentTestFailed()) {
                speichern(form, QStringLiteral("fehler_%1_%2").arg(kuerzel).arg(seite));
                break;
            }
        }
        return gebaut;
    }

    // Every text inside the tiles of a page (values, row captions, column heads and tile
    // captions): at or above the tiles' smallest font, whole in its label, inside the tile's
    // margin, and clear of the other texts, the tile's bars and its icon.
    static void kachelTextePruefen(const QWidget* seite, const QString& wo)
    {
        for (const TKachel* k : seite->findChildren<TKachel*>()) {
            if (!k->isVisibleTo(seite) || k->width() <= 0)
                continue;
            QList<const QLabel*> texte;
            QList<const QWidget*> hindernisse;
            for (const QWidget* w : k->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!w->isVisibleTo(k) || w == k->RahmenOben() || w == k->RahmenUnten() || w == k->RahmenLinks()
                    || w == k->RahmenRechts())
                    continue;
                if (const auto* l = qobject_cast<const QLabel*>(w)) {
                    if (!l->text().isEmpty())
                        texte.append(l);
                } else {
                    hindernisse.append(w);
                }
            }
            for (int i = 0; i < texte.size(); ++i) {
                const QLabel* l = texte.at(i);
                const QString name = wo + QLatin1Char(' ') + k->objectName() + QLatin1Char(' ') + l->objectName()
                                     + QStringLiteral(" \"") + l->text() + QStringLiteral("\" at ")
                                     + QString::number(l->font().pixelSize()) + QStringLiteral(" px");
                QVERIFY2(l->font().pixelSize() >= KachelSchriftMinimum, qPrintable(name + QStringLiteral(": below the minimum size")));
                QVERIFY2(k->rect().contains(l->geometry()), qPrintable(name + QStringLiteral(": outside its tile")));
                const QFontMetrics fm(l->font());
                const QRect innen = l->contentsRect();
                const QRect noetig = fm.boundingRect(innen, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
                QVERIFY2(noetig.width() <= innen.width(), qPrintable(name + QStringLiteral(": too wide for its label")));
                QVERIFY2(noetig.height() <= l->height() + 1, qPrintable(name + QStringLiteral(": cut at the bottom")));
                const QRect randlos(l->geometry().topLeft() + noetig.topLeft(), noetig.size());
                QVERIFY2(randlos.left() >= KachelInnenrand && randlos.right() < k->width() - KachelInnenrand,
                         qPrintable(name + QStringLiteral(": into the tile's margin, text %1..%2 of %3")
                                               .arg(randlos.left()).arg(randlos.right()).arg(k->width())));
                for (int j = i + 1; j < texte.size(); ++j)
                    QVERIFY2(!l->geometry().intersects(texte.at(j)->geometry()),
                             qPrintable(name + QStringLiteral(": on ") + texte.at(j)->objectName()));
                for (const QWidget* h : std::as_const(hindernisse))
                    QVERIFY2(!l->geometry().intersects(h->geometry()), qPrintable(name + QStringLiteral(": on ") + h->objectName()));
            }
        }
    }

    static void sprachen()
    {
        QTest::addColumn<int>("sprachIndex");
        QTest::addColumn<QString>("kuerzel");
        QTest::newRow("de") << 1 << "de";
        QTest::newRow("en") << 2 << "en";
        QTest::newRow("fr") << 3 << "fr";
        QTest::newRow("it") << 4 << "it";
        QTest::newRow("es") << 5 << "es";
        QTest::newRow("pl") << 6 << "pl";
    }

    void speichern(TMainForm* form, const QString& name)
    {
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        QGuiApplication::setQuitOnLastWindowClosed(false);
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        const QString build = binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer);
        const QByteArray bilder = qgetenv("KTS_SHOT_DIR");
        ordner = bilder.isEmpty() ? build + QStringLiteral("/screens") : QString::fromLocal8Bit(bilder);
        QVERIFY(QDir().mkpath(ordner));
        SprachdateienOrdnerSetzen(build + QStringLiteral("/translations"));
        TMainForm::SplashDauerMs = 0;
        // No real ports: the connection pages list what the scan gives them.
        TFrameZAVVerbindung::PortsSuchen = [] { return QList<int>(); };
        TFrameDWUVerbindung::PortsSuchen = [] { return QList<int>(); };
    }

    void alleSeiten_data() { sprachen(); }

    void alleSeiten()
    {
        QFETCH(int, sprachIndex);
        QFETCH(QString, kuerzel);
        TMainForm* form = formInSprache(sprachIndex);
        QVERIFY(form);
        QCOMPARE(form->size(), QSize(800, 480));
        QCOMPARE(ProgrammspracheKuerzel(), kuerzel);

        const int gebaut = seitenDurchgehen(form, kuerzel, &kachelnPruefen);
        if (QTest::currentTestFailed())
            return;
        // The switcher builds the shell, wire-feed, regulator and station pages.
        QVERIFY2(gebaut >= 40, qPrintable(QString::number(gebaut)));

        // The notice's buttons are tiles too.
        form->Hinweisfrage = 0;
        form->HinweisAnzeigen(QStringLiteral("?"), true, true, false, false);
        for (const char* name : {"OK", "Abbrechen"}) {
            const QWidget* panel = form->FrameHinweis->findChild<QWidget*>(QStringLiteral("Panel") + QLatin1String(name));
            QVERIFY(panel);
            beschriftungPruefen(panel, panel->findChild<QLabel*>(QStringLiteral("Label") + QLatin1String(name)), nullptr,
                                kuerzel + QStringLiteral(" notice"));
        }
        form->HinweisAnzeigen(QStringLiteral("?"), false, false, true, true);
        for (const char* name : {"Ja", "Nein"}) {
            const QWidget* panel = form->FrameHinweis->findChild<QWidget*>(QStringLiteral("Panel") + QLatin1String(name));
            beschriftungPruefen(panel, panel->findChild<QLabel*>(QStringLiteral("Label") + QLatin1String(name)), nullptr,
                                kuerzel + QStringLiteral(" notice"));
        }
        form->PanelHinweis->hide();

        navigationPruefen(form, kuerzel);
        if (QTest::currentTestFailed())
            return;

        // Pictures to look at: login, device selection, the regulator's settings menu, the wire-feed
        // settings menu and service intervals, and a text prompt with the keyboard of the language.
        seiteBauen(form, 0);
        speichern(form, kuerzel + QStringLiteral("_geraeteauswahl"));
        seiteBauen(form, 4);
        speichern(form, kuerzel + QStringLiteral("_login"));
        seiteBauen(form, 43);
        speichern(form, kuerzel + QStringLiteral("_zav_einstellungen"));
        seiteBauen(form, 6);
        speichern(form, kuerzel + QStringLiteral("_qyn_einstellungen"));
        seiteBauen(form, 22);
        speichern(form, kuerzel + QStringLiteral("_qyn_serviceintervalle"));
        QString text;
        form->TextEingeben(&text, QStringLiteral("Name"), QString(), false, 0, true, true);
        QCoreApplication::processEvents();
        QCOMPARE(form->FrameTexteingabe->TouchKeyboard1->Sprache(), kuerzel);
        speichern(form, kuerzel + QStringLiteral("_tastatur"));
        form->FrameTexteingabe->Abbrechen();
        form->PanelTexteingabe->hide();
        form->hide();
    }

    // Every touch target of every page, of the notice and of both keyboards is at least a finger
    // wide and high on the panel: tiles and buttons alike (the wire-feed monitoring page's Export
    // and Back were 75 x 25 and 109 x 27).
    static void tippflaechenPruefen(const QWidget* form, const QString& wo)
    {
        QList<const QWidget*> ziele;
        for (const TKachel* k : form->findChildren<TKachel*>())
            ziele.append(k);
        for (const QAbstractButton* b : form->findChildren<QAbstractButton*>())
            ziele.append(b);
        for (const QWidget* w : std::as_const(ziele)) {
            if (!w->isVisibleTo(form) || !w->isEnabled() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            QVERIFY2(w->width() >= KachelFingerbreite && w->height() >= KachelFingerbreite,
                     qPrintable(QStringLiteral("%1: %2 %3 x %4").arg(wo, w->objectName()).arg(w->width()).arg(w->height())));
        }
    }

    void tippflaechen()
    {
        TMainForm* form = formInSprache(1);
        QVERIFY(form);
        const int gebaut = seitenDurchgehen(form, QStringLiteral("de"), &tippflaechenPruefen);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(gebaut >= 40, qPrintable(QString::number(gebaut)));
        form->Hinweisfrage = 0;
        form->HinweisAnzeigen(QStringLiteral("?"), true, true, true, true);
        QCoreApplication::processEvents();
        tippflaechenPruefen(form, QStringLiteral("notice"));
        form->PanelHinweis->hide();
        QString text;
        form->TextEingeben(&text, QStringLiteral("Name"), QString(), false, 0, true, true);
        QCoreApplication::processEvents();
        tippflaechenPruefen(form, QStringLiteral("keyboard"));
        double zahl = 0;
        form->KommazahlEingeben(&zahl, QStringLiteral("Zahl"), 0, 10);
        QCoreApplication::processEvents();
        tippflaechenPruefen(form, QStringLiteral("number pad"));
        form->FrameTexteingabe->Abbrechen();
        form->PanelTexteingabe->hide();
        form->hide();
    }

    // Both connection pages draw their port rows one way: adapters whose names differ only inside
    // (two serial numbers, two 4-port adapters) show the part that tells each from the others,
    // and every port of a multi-port adapter its interface after it, beside whatever adapters;
    // whole, broken only after a "_" or "-", in one size, on the panel and on a desktop screen.
    void portzeilen_data()
    {
        QTest::addColumn<int>("sprachIndex");
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<QSize>("fenster");
        const char* kuerzel[] = {"de", "en", "fr", "it", "es", "pl"};
        for (int i = 0; i < 6; ++i)
            for (const QSize& f : {QSize(800, 480), QSize(1280, 800)})
                QTest::addRow("%s %dx%d", kuerzel[i], f.width(), f.height())
                    << i + 1 << QString::fromLatin1(kuerzel[i]) << f;
    }

    void portzeilen()
    {
        QFETCH(int, sprachIndex);
        QFETCH(QString, kuerzel);
        QFETCH(QSize, fenster);
        TMainForm* form = formInSprache(sprachIndex);
        QVERIFY(form);
        form->resize(fenster);
        QCoreApplication::processEvents();
        QCOMPARE(form->size(), fenster);

        // A port set: the by-id names, what each row shows, and for a port of an adapter with more
        // than one its adapter's serial and interface, which its row must hold whole.
        struct Satz
        {
            const char* name;
            QStringList namen;
            QStringList gezeigt;
            QList<QStringList> kennung;
            void einzeln(const QString& serie, const QString& zeile)
            {
                namen.append(QStringLiteral("usb-FTDI_FT232R_USB_UART_%1-if00-port0").arg(serie));
                gezeigt.append(zeile);
                kennung.append(QStringList());
            }
            void mehrfach(const char* modell, const QString& serie, int schnittstelle)
            {
                const QString s = QStringLiteral("if0%1").arg(schnittstelle);
                namen.append(QStringLiteral("usb-FTDI_%1_RS232-HS_%2-%3-port0").arg(QLatin1String(modell), serie, s));
                gezeigt.append(serie + QLatin1Char('-') + s);
                kennung.append({serie, s});
            }
        };
        QList<Satz> saetze;
        Satz serien{"serien", {}, {}, {}};
        serien.einzeln(QStringLiteral("TAFGB1234567"), QStringLiteral("TAFGB1234567"));
        serien.einzeln(QStringLiteral("TAFGC1234567"), QStringLiteral("TAFGC1234567"));
        saetze.append(serien);
        Satz vierfach{"vierfach", {}, {}, {}};
        for (const QString& serie : {QStringLiteral("FT4A1B2C"), QStringLiteral("FT4A1B3C")})
            for (int n = 0; n < 4; ++n)
                vierfach.mehrfach("Quad", serie, n);
        saetze.append(vierfach);
        // The three sets in which a row of a multi-port adapter read "if02" alone.
        Satz einUndVier{"ein_und_vierfach", {}, {}, {}};
        einUndVier.einzeln(QStringLiteral("TAFGB1234567"), QStringLiteral("FT232R_USB_UART_TAFGB1234567"));
        for (int n = 0; n < 4; ++n)
            einUndVier.mehrfach("Quad", QStringLiteral("FT4A1B2C"), n);
        saetze.append(einUndVier);
        Satz zweiUndVier{"zwei_und_vierfach", {}, {}, {}};
        for (int n = 0; n < 2; ++n)
            zweiUndVier.mehrfach("Dual", QStringLiteral("FT2D4E5F"), n);
        for (int n = 0; n < 4; ++n)
            zweiUndVier.mehrfach("Quad", QStringLiteral("FT4A1B2C"), n);
        saetze.append(zweiUndVier);
        Satz belegt{"vierfach_einer_belegt", {}, {}, {}}; // another program holds FT4A1B3C-if02
        for (int n = 0; n < 4; ++n)
            belegt.mehrfach("Quad", QStringLiteral("FT4A1B2C"), n);
        for (int n : {0, 1, 3})
            belegt.mehrfach("Quad", QStringLiteral("FT4A1B3C"), n);
        saetze.append(belegt);
        const auto aufraeumen = qScopeGuard([] {
            for (int n = 3; n < 3 + 8; ++n)
                qunsetenv(QByteArray("KTS_PORT_") + QByteArray::number(n));
            TFrameZAVVerbindung::PortsSuchen = [] { return QList<int>(); };
            TFrameDWUVerbindung::PortsSuchen = [] { return QList<int>(); };
        });
        for (const Satz& paar : std::as_const(saetze)) {
            QList<int> nummern;
            for (int i = 0; i < paar.namen.size(); ++i) {
                qputenv(QByteArray("KTS_PORT_") + QByteArray::number(3 + i),
                        ("serial/by-id/" + paar.namen.at(i)).toLocal8Bit());
                nummern.append(3 + i);
            }
            TFrameZAVVerbindung::PortsSuchen = [nummern] { return nummern; };
            TFrameDWUVerbindung::PortsSuchen = [nummern] { return nummern; };
            for (int seite : {51, 66}) {
                const QString wo = QStringLiteral("%1 %2x%3 page %4 %5")
                                       .arg(kuerzel)
                                       .arg(fenster.width())
                                       .arg(fenster.height())
                                       .arg(seite)
                                       .arg(QLatin1String(paar.name));
                form->ZAV2Net = true;
                seiteBauen(form, seite);
                TPortliste* liste = seite == 51 ? (FrameZAVVerbindung ? FrameZAVVerbindung->StringGridCOMPorts : nullptr)
                                                : (FrameDWUVerbindung ? FrameDWUVerbindung->StringGridCOMPorts : nullptr);
                QVERIFY2(liste && liste->isVisible(), qPrintable(wo));
                QCOMPARE(liste->Zeilenanzahl(), paar.namen.size());
                const QFont schrift = liste->Listenschrift();
                const QFontMetrics fm(schrift);
                QVERIFY2(schrift.pixelSize() >= KachelSchriftMinimum, qPrintable(wo));
                for (int i = 0; i < paar.namen.size(); ++i) {
                    QCOMPARE(liste->Zeilenanzeige(i), paar.gezeigt.at(i));
                    const QStringList zeilen = liste->Zeilenumbruch(i);
                    QCOMPARE(zeilen.join(QString()), paar.gezeigt.at(i));
                    for (int z = 0; z < zeilen.size(); ++z) {
                        QVERIFY2(TPortliste::Zeilenbreite(fm, zeilen.at(z)) <= liste->Spaltenbreite(),
                                 qPrintable(wo + QStringLiteral(": ") + zeilen.at(z)));
                        if (z + 1 < zeilen.size())
                            QVERIFY2(zeilen.at(z).endsWith(QLatin1Char('_')) || zeilen.at(z).endsWith(QLatin1Char('-')),
                                     qPrintable(wo + QStringLiteral(": broken inside ") + zeilen.at(z)));
                    }
                    // A row is as high as its lines, no empty line below them.
                    QCOMPARE(liste->Zeilenhoehe(i), liste->Zeilenhoehe() + int(zeilen.size() - 1) * fm.lineSpacing());
                    // A port of a multi-port adapter names the adapter's serial, then its interface,
                    // each within one line.
                    const QStringList kennung = paar.kennung.at(i);
                    if (kennung.isEmpty())
                        continue;
                    const QString gezeigt = liste->Zeilenanzeige(i);
                    QVERIFY2(gezeigt.indexOf(kennung.at(0)) >= 0 && gezeigt.endsWith(QLatin1Char('-') + kennung.at(1)),
                             qPrintable(wo + QStringLiteral(": ") + gezeigt));
                    for (const QString& teil : kennung) {
                        const bool ganz = std::any_of(zeilen.cbegin(), zeilen.cend(),
                                                      [&](const QString& z) { return z.contains(teil); });
                        QVERIFY2(ganz, qPrintable(wo + QStringLiteral(": ") + teil + QStringLiteral(" cut in ")
                                                  + zeilen.join(QLatin1Char('|'))));
                    }
                }
                // Drawn apart: no two rows (none of them current) look the same.
                int alle = 0;
                for (int i = 0; i < paar.namen.size(); ++i)
                    alle += liste->Zeilenhoehe(i);
                liste->resize(liste->width(), alle);
                liste->AktuelleZeileSetzen(int(paar.namen.size()) - 1);
                QList<QImage> bilder;
                int y = 0;
                for (int i = 0; i + 1 < paar.namen.size(); ++i) {
                    bilder.append(liste->grab(QRect(0, y, liste->Spaltenbreite(), liste->Zeilenhoehe(i))).toImage());
                    y += liste->Zeilenhoehe(i);
                }
                for (int i = 0; i < bilder.size(); ++i)
                    for (int j = i + 1; j < bilder.size(); ++j)
                        QVERIFY2(bilder.at(i) != bilder.at(j), qPrintable(wo + QStringLiteral(": rows %1 and %2").arg(i).arg(j)));
                const QString bild = QStringLiteral("%1_portzeilen_%2_%3_%4x%5")
                                         .arg(kuerzel, QLatin1String(paar.name))
                                         .arg(seite)
                                         .arg(fenster.width())
                                         .arg(fenster.height());
                // Every row at once, as the page shows only those that fit.
                QVERIFY(liste->grab().save(ordner + QLatin1Char('/') + bild + QStringLiteral("_alle.png")));
                seiteBauen(form, seite);
                speichern(form, bild);
            }
        }
        form->hide();
    }

    // Every label of every page keeps the accents of its language inside its box ("Średnia" in
    // the wire-feed job window lost the one above its capital).
    void akzenteImLabel_data() { sprachen(); }

    void akzenteImLabel()
    {
        QFETCH(int, sprachIndex);
        QFETCH(QString, kuerzel);
        TMainForm* form = formInSprache(sprachIndex);
        QVERIFY(form);
        QCOMPARE(ProgrammspracheKuerzel(), kuerzel);
        const int gebaut = seitenDurchgehen(form, kuerzel, &akzentePruefen);
        form->hide();
        if (!QTest::currentTestFailed())
            QVERIFY2(gebaut >= 40, qPrintable(QString::number(gebaut)));
    }

    // The wire-feed job window and its editors with the widest values their prompts accept (the
    // upper limits, and two decimals just below them) and both bus captions shown: every text
    // keeps the tiles' smallest font and its whole text ("1275 ms" under "Przerwa:", the Polish
    // motor-current table).
    void jobfensterWerte_data()
    {
        QTest::addColumn<int>("sprachIndex");
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<double>("geschwindigkeit"); // m/min, 0..10
        QTest::addColumn<double>("laenge");          // mm, 0..20
        QTest::addColumn<double>("toleranz");        // %, 0..100
        QTest::addColumn<double>("strom");           // A, 0..500
        const QList<QPair<int, QString>> liste = {{1, "de"}, {2, "en"}, {3, "fr"}, {4, "it"}, {5, "es"}, {6, "pl"}};
        for (const auto& [index, kuerzel] : liste) {
            QTest::addRow("%s obere Grenzen", qPrintable(kuerzel)) << index << kuerzel << 10.0 << 20.0 << 100.0 << 500.0;
            QTest::addRow("%s Nachkommastellen", qPrintable(kuerzel)) << index << kuerzel << 9.99 << 19.99 << 99.99 << 499.99;
        }
    }

    void jobfensterWerte()
    {
        QFETCH(int, sprachIndex);
        QFETCH(QString, kuerzel);
        QFETCH(double, geschwindigkeit);
        QFETCH(double, laenge);
        QFETCH(double, toleranz);
        QFETCH(double, strom);
        TMainForm* form = formInSprache(sprachIndex);
        QVERIFY(form);
        QCOMPARE(ProgrammspracheKuerzel(), kuerzel);
        form->DrahtgeschwindigkeitVomBus = true;
        form->HeissdrahtVomBus = true;
        for (double* v : {&form->DrahtgeschwindigkeitSoll, &form->RueckzugGeschwindigkeit, &form->StickoutGeschwindigkeit})
            *v = geschwindigkeit;
        form->RueckzugLaenge = laenge;
        form->StickoutLaenge = laenge;
        form->Toleranz1 = toleranz;
        form->Toleranz2 = toleranz;
        for (double* v : {&form->HeissdrahtStromSoll, &form->VorwarnungFrontdrive, &form->StoerungFrontdrive,
                          &form->VorwarnungReardrive, &form->StoerungReardrive})
            *v = strom;
        form->StickoutPause = 1275;
        form->Ausblendezeit = 1275;
        form->Mittelwertbildung = 16;

        const QString satz = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 1).replace(QLatin1Char(' '), QLatin1Char('_'));
        seiteBauen(form, 7);
        QVERIFY(FrameQYNJobFenster && FrameQYNJobFenster->isVisibleTo(form));
        // The values are those set above, whole, in the program language's number format.
        const QLocale locale(kuerzel);
        auto zahl = [&locale](double v) { return locale.toString(v, 'g', 15); };
        QCOMPARE(FrameQYNJobFenster->LabelSollwertFoerderbetriebWert->text(), zahl(geschwindigkeit) + QStringLiteral(" m/min"));
        QCOMPARE(FrameQYNJobFenster->LabelStickoutLaenge->text(), zahl(laenge) + QStringLiteral(" mm"));
        QCOMPARE(FrameQYNJobFenster->LabelPauseWert->text(), QStringLiteral("1275 ms"));
        QCOMPARE(FrameQYNJobFenster->LabelToleranzZeitWert->text(), QStringLiteral("1275 ms"));
        QCOMPARE(FrameQYNJobFenster->LabelToleranz1Wert->text(), zahl(toleranz) + QStringLiteral(" %"));
        QCOMPARE(FrameQYNJobFenster->LabelStoerungRear->text(), zahl(strom) + QStringLiteral(" A"));
        QCOMPARE(FrameQYNJobFenster->LabelMittelwertWert->text(), QStringLiteral("16"));
        QVERIFY(FrameQYNJobFenster->LabelDrahtgeschwindigkeitBus->isVisibleTo(form));
        QVERIFY(FrameQYNJobFenster->LabelHeissdrahtVomBus->isVisibleTo(form));
        speichern(form, QStringLiteral("%1_qyn_jobfenster_%2").arg(kuerzel, satz));
        for (int seite = 7; seite <= 13; ++seite) {
            if (seite > 7)
                seiteBauen(form, seite);
            const QString wo = kuerzel + QStringLiteral(" page ") + QString::number(seite);
            const TSeitenFrame* frame = nullptr;
            for (const TSeitenFrame* f : form->findChildren<TSeitenFrame*>())
                if (f->isVisibleTo(form) && f != static_cast<TSeitenFrame*>(form->FrameNavigation))
                    frame = f;
            QVERIFY2(frame, qPrintable(wo));
            kachelTextePruefen(frame, wo);
            if (!QTest::currentTestFailed())
                akzentePruefen(frame, wo);
            if (QTest::currentTestFailed())
                return speichern(form, QStringLiteral("fehler_%1_%2_%3").arg(kuerzel, satz).arg(seite));
        }
        form->hide();
    }

    // No page shows two tiles with one word ("Start" for Home beside the station's Start).
    void eineKachelEinWort_data() { sprachen(); }

    void eineKachelEinWort()
    {
        QFETCH(int, sprachIndex);
        QFETCH(QString, kuerzel);
        TMainForm* form = formInSprache(sprachIndex);
        QVERIFY(form);
        QCOMPARE(ProgrammspracheKuerzel(), kuerzel);
        const int gebaut = seitenDurchgehen(form, kuerzel, &gleicheBeschriftungenPruefen);
        form->hide();
        if (!QTest::currentTestFailed())
            QVERIFY2(gebaut >= 40, qPrintable(QString::number(gebaut)));
    }

    // Each family's home page is titled with the word of the Home tiles that lead there (the
    // navigation's, and the regulator's monitoring page's own): one word for one thing.
    void homeTitelWieHomeKachel_data() { sprachen(); }

    void homeTitelWieHomeKachel()
    {
        QFETCH(int, sprachIndex);
        QFETCH(QString, kuerzel);
        TMainForm* form = formInSprache(sprachIndex);
        QVERIFY(form);
        QCOMPARE(ProgrammspracheKuerzel(), kuerzel);
        QStringList kacheln{form->FrameNavigation->PanelHome->Beschriftung()};
        seiteBauen(form, 40);
        for (const TKachel* k : form->findChildren<TKachel*>(QStringLiteral("PanelHome")))
            if (k->isVisibleTo(form) && k != form->FrameNavigation->PanelHome)
                kacheln.append(k->Beschriftung());
        QCOMPARE(kacheln.size(), 2);
        const struct
        {
            int seite;
            const char* familie;
        } homeSeiten[] = {{5, "QYN"}, {34, "ZAV 2"}, {62, "DWU"}};
        for (const auto& h : homeSeiten) {
            seiteBauen(form, h.seite);
            const QString titel = form->LabelMenu->text();
            QVERIFY2(titel.contains(QLatin1String(h.familie)), qPrintable(kuerzel + QStringLiteral(": ") + titel));
            // The word may stand anywhere in the title, but whole.
            const QString woerter = QLatin1Char(' ') + titel + QLatin1Char(' ');
            for (const QString& kachel : std::as_const(kacheln))
                QVERIFY2(!kachel.isEmpty() && woerter.contains(QLatin1Char(' ') + kachel + QLatin1Char(' ')),
                         qPrintable(QStringLiteral("%1 page %2: title \"%3\", Home tile \"%4\"")
                                        .arg(kuerzel)
                                        .arg(h.seite)
                                        .arg(titel, kachel)));
        }
        form->hide();
    }

    // A caption too long for one line goes onto two before it gets smaller, and never below the
    // minimum; a short one keeps the base size on one line.
    void umbruchVorVerkleinern_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("groesse");
        QTest::newRow("short") << "Home" << 1 << 13;
        QTest::newRow("two words") << "Connexion utilisateur" << 2 << 13;
        QTest::newRow("three words") << "Selezione del dispositivo" << 2 << 13;
    }

    void umbruchVorVerkleinern()
    {
        QFETCH(QString, text);
        QFETCH(int, zeilen);
        QFETCH(int, groesse);
        TKachel k(QStringLiteral("Test"), TKachel::Art::Symbol);
        k.resize(112, 110);
        k.BeschriftungSetzen(text);
        QCOMPARE(k.LabelBeschriftung()->font().pixelSize(), groesse);
        QCOMPARE(k.LabelBeschriftung()->wordWrap(), zeilen > 1);
        const TBeschriftungsSatz satz = BeschriftungsSatz(ArialSchrift(13), text, 112 - 6);
        QCOMPARE(satz.Zeilen, zeilen);
        QVERIFY(satz.Passt);
        // Narrower: the same text shrinks, but not below the minimum; one that cannot fit says so.
        const TBeschriftungsSatz eng = BeschriftungsSatz(ArialSchrift(13), QStringLiteral("Unterbrechungsfreiheitsprüfung"), 60);
        QCOMPARE(eng.Schrift.pixelSize(), KachelSchriftMinimum);
        QVERIFY(!eng.Passt);
    }
};

KTS_PANEL_TEST_MAIN(TestKachelSprachen)

#include "tst_kachelsprachen.moc"
