#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/Einstellungen.h"
#include "app/IniDatei.h"
#include "app/Navigation.h"
#include "app/Seite.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "dwu/DWU_Home.h"
#include "dwu/DWU_Verbindung.h"
#include "programm/Main.h"
#include "zav/pages/ZAV_Verbindung.h"
#include "PanelTestMain.h"

// One function, one word: a German text reads the same wherever it stands in a language, the
// user levels keep names no other function shares, so "Service" the level is never "Wartung", and
// no page shows two functions in one word.
class TestUebersetzungsWoerter : public QObject
{
    Q_OBJECT

private:
    struct Eintrag
    {
        QString quelle;
        QString kommentar;
        QString uebersetzung;
        QString kontext;
    };

    static QList<Eintrag> Lesen(const QString& pfad)
    {
        QList<Eintrag> eintraege;
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            return eintraege;
        QXmlStreamReader xml(&f);
        QString kontext;
        Eintrag e;
        bool gilt = true;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) {
                if (xml.isEndElement() && xml.name() == QLatin1String("message") && gilt)
                    eintraege.append(e);
                continue;
            }
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                kontext = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                e = Eintrag();
                e.kontext = kontext;
                gilt = true;
            } else if (name == QLatin1String("source")) {
                e.quelle = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                e.kommentar = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const QString art = xml.attributes().value(QLatin1String("type")).toString();
                gilt = art != QLatin1String("obsolete") && art != QLatin1String("vanished");
                e.uebersetzung = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        }
        return xml.hasError() ? QList<Eintrag>() : eintraege;
    }

    static QString Datei(const QString& sprache)
    {
        return QDir(qEnvironmentVariable("KTS_SOURCE_DIR"))
            .filePath(QStringLiteral("resources/translations/kts_%1.ts").arg(sprache));
    }

    QList<TMainForm*> formen; // kept until the process ends
    // What the German program shows: view (a page, or a page in one state) -> place -> text.
    QMap<QString, QMap<QString, QString>> deutscheAnsichten;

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
        // Level 3 enables the most tiles.
        form->Benutzerlevel = 3;
        return form;
    }

    // Builds the page through the switcher; false when the id names no page.
    static bool seiteBauen(TMainForm* form, int seite)
    {
        form->PanelTexteingabe->hide();
        form->PanelHinweis->hide();
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktuelleSeite = seite;
        form->FrameAnzeigen(seite);
        QCoreApplication::processEvents();
        for (const TSeitenFrame* f : form->findChildren<TSeitenFrame*>())
            if (f->isVisibleTo(form) && f != static_cast<TSeitenFrame*>(form->FrameNavigation))
                return true;
        return false;
    }

    // Where a widget sits in the form: its ancestors' names (a nameless one by its class) and its
    // place among siblings of that name, so that the texts of two builds of a page pair up.
    static QString Ort(const QObject* o, const QObject* form)
    {
        QStringList teile;
        for (; o && o != form; o = o->parent()) {
            const auto name = [](const QObject* x) {
                return x->objectName().isEmpty() ? QString::fromLatin1(x->metaObject()->className()) : x->objectName();
            };
            const QString n = name(o);
            int stelle = 0;
            if (o->parent())
                for (const QObject* g : o->parent()->children()) {
                    if (g == o)
                        break;
                    if (name(g) == n)
                        ++stelle;
                }
            teile.prepend(stelle ? n + QLatin1Char('#') + QString::number(stelle) : n);
        }
        return teile.join(QLatin1Char('/'));
    }

    // Every text the window shows with the page: the title, the navigation, captions, labels,
    // buttons, group titles and list rows.
    static QMap<QString, QString> TexteDerSeite(QWidget* form)
    {
        QMap<QString, QString> texte;
        const auto merken = [&](const QWidget* w, const QString& text, const QString& teil = QString()) {
            const QString t = text.simplified();
            if (!t.isEmpty())
                texte.insert(Ort(w, form) + teil, t);
        };
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(form))
                continue;
            if (const auto* l = qobject_cast<const QLabel*>(w))
                merken(l, l->text());
            else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                merken(b, b->text());
            else if (const auto* g = qobject_cast<const QGroupBox*>(w))
                merken(g, g->title());
            else if (const auto* liste = qobject_cast<const QListWidget*>(w))
                for (int i = 0; i < liste->count(); ++i)
                    merken(liste, liste->item(i)->text(), QLatin1Char('[') + QString::number(i) + QLatin1Char(']'));
        }
        return texte;
    }

    // Every page the switcher builds, and the station's home page linked in each step it names
    // (its one page whose words change with the device): view -> place -> text.
    static QMap<QString, QMap<QString, QString>> Ansichten(TMainForm* form)
    {
        QMap<QString, QMap<QString, QString>> ansichten;
        for (int seite = 0; seite <= HoechsteSeitennummer; ++seite)
            if (seiteBauen(form, seite))
                ansichten.insert(QStringLiteral("page %1").arg(seite, 2, 10, QLatin1Char('0')), TexteDerSeite(form));

        form->DWUVerbindung = 1;
        for (int w = 0; w <= int(DWUOptionWert(8)); ++w)
            form->DWUWertGemeldet(DWUWert(w));
        if (seiteBauen(form, 62) && FrameDWUHome) {
            for (int schritt : {0, 1, 3, 5, 7, 8, 10, 16, 18, 20, 21, 50, 51, 53, 54, 98}) {
                const bool dav = schritt >= 50 && schritt <= 97;
                FrameDWUHome->DWUSchrittAnzeigen(quint8(schritt), dav ? 6 : 23, dav ? 50 : 0, quint8(1 + schritt % 2), 0);
                ansichten.insert(QStringLiteral("page 62 linked, step %1").arg(schritt), TexteDerSeite(form));
            }
            FrameDWUHome->TimerLED.stop();
        }
        form->DWUVerbindung = 0;
        form->DWUBekanntVergessen();
        return ansichten;
    }

private slots:
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        const QString build = binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer);
        SprachdateienOrdnerSetzen(build + QStringLiteral("/translations"));
        TMainForm::SplashDauerMs = 0;
        TFrameZAVVerbindung::PortsSuchen = [] { return QList<int>(); };
        TFrameDWUVerbindung::PortsSuchen = [] { return QList<int>(); };

        TMainForm* form = formInSprache(1);
        QVERIFY(form);
        QCOMPARE(ProgrammspracheKuerzel(), QStringLiteral("de"));
        deutscheAnsichten = Ansichten(form);
        form->hide();
        // The switcher builds the shell, wire-feed, regulator and station pages.
        QVERIFY2(deutscheAnsichten.size() >= 40 + 16, qPrintable(QString::number(deutscheAnsichten.size())));
        // A linked step shows its own word beside the tiles.
        QVERIFY(deutscheAnsichten.value(QStringLiteral("page 62 linked, step 7")).values().contains(TexteDeutsch("LabelFraesen")));
    }

    void sprachen_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* s : {"en", "fr", "it", "es", "pl"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }

    void sprachen()
    {
        QFETCH(QString, sprache);
        const QList<Eintrag> eintraege = Lesen(Datei(sprache));
        QVERIFY2(eintraege.size() > 100, qPrintable(Datei(sprache)));

        QMap<QString, QMap<QString, QStringList>> woerter; // German text -> translation -> where
        // A unit word's form after one, a few or a fraction (<label>Eins, ...) may differ from the
        // same German word elsewhere: "Liter" after 1 is "liter", after 2 "liters".
        static const QRegularExpression form(QStringLiteral("^(Label\\w+)(Eins|Einige|Bruch)$"));
        for (const Eintrag& e : eintraege) {
            const QRegularExpressionMatch m = form.match(e.kommentar);
            const bool istForm = m.hasMatch() && TexteEnthaelt(m.captured(1).toLatin1().constData());
            woerter[istForm ? e.quelle + QLatin1Char('#') + m.captured(2) : e.quelle][e.uebersetzung].append(e.kontext);
        }
        QStringList doppelt;
        for (auto it = woerter.cbegin(); it != woerter.cend(); ++it) {
            if (it.value().size() < 2)
                continue;
            QStringList varianten;
            for (auto v = it.value().cbegin(); v != it.value().cend(); ++v)
                varianten.append(QStringLiteral("\"%1\" (%2)").arg(v.key(), v.value().join(QLatin1Char(','))));
            doppelt.append(QStringLiteral("\"%1\": %2").arg(it.key(), varianten.join(QStringLiteral(" / "))));
        }
        QVERIFY2(doppelt.isEmpty(), qPrintable(doppelt.join(QLatin1Char('\n'))));
    }

    // The level names (the text store's LabelBediener .. LabelKelmor) tell the four levels apart,
    // and no other German text reads like one of them.
    void levelnamen_data() { sprachen_data(); }

    void levelnamen()
    {
        QFETCH(QString, sprache);
        const QList<Eintrag> eintraege = Lesen(Datei(sprache));
        const QStringList levels{QStringLiteral("LabelBediener"), QStringLiteral("LabelEinrichter"),
                                 QStringLiteral("LabelService"), QStringLiteral("LabelKelmor")};
        QMap<QString, QString> namen; // translation -> German text of the level
        for (const Eintrag& e : eintraege)
            if (levels.contains(e.kommentar))
                namen.insert(e.uebersetzung, e.quelle);
        QCOMPARE(namen.size(), levels.size());
        for (const Eintrag& e : eintraege) {
            const auto it = namen.constFind(e.uebersetzung);
            if (it != namen.cend() && it.value() != e.quelle)
                QFAIL(qPrintable(QStringLiteral("\"%1\" (%2) reads like the level \"%3\": %4")
                                     .arg(e.quelle, e.kontext, it.value(), e.uebersetzung)));
        }
    }

    // Functions on different pages that a technician meets in one job keep their own words too:
    // settings and parameters, baud rate and gas flow or wire speed, writing to the device and
    // saving a file, settings and configuration, the user's log-in and the port connection.
    void verschiedeneFunktionen_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        const QList<QPair<QString, QString>> paare{
            {QStringLiteral("Einstellungen"), QStringLiteral("Parameter")},
            {QStringLiteral("Einstellungen"), QStringLiteral("Konfiguration")},
            {QStringLiteral("Baudrate"), QStringLiteral("Durchfluss")},
            {QStringLiteral("Baudrate"), QStringLiteral("Geschwindigkeit")},
            {QStringLiteral("Schreiben"), QStringLiteral("Speichern")},
            {QStringLiteral("Benutzerlogin"), QStringLiteral("Verbindung")},
            // The lift's limit switches and the moves of its outputs.
            {QStringLiteral("Hub Oben"), QStringLiteral("Hub Rauf")},
            {QStringLiteral("Hub Unten"), QStringLiteral("Hub Runter")},
        };
        for (const char* sprache : {"en", "fr", "it", "es", "pl"})
            for (const auto& [a, b] : paare)
                QTest::addRow("%s %s/%s", sprache, qPrintable(a), qPrintable(b)) << QString::fromLatin1(sprache) << a << b;
    }

    void verschiedeneFunktionen()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QMap<QString, QString> woerterA;         // translation -> where
        QList<QPair<QString, QString>> woerterB; // translation, where
        for (const Eintrag& e : Lesen(Datei(sprache))) {
            if (e.quelle == a)
                woerterA.insert(e.uebersetzung.toCaseFolded(), e.kontext);
            else if (e.quelle == b)
                woerterB.append({e.uebersetzung.toCaseFolded(), e.kontext});
        }
        QVERIFY2(!woerterA.isEmpty() && !woerterB.isEmpty(), qPrintable(a + QLatin1Char('/') + b));
        for (const auto& [wort, wo] : std::as_const(woerterB))
            QVERIFY2(!woerterA.contains(wort), qPrintable(QStringLiteral("\"%1\" (%2) and \"%3\" (%4) both read \"%5\"")
                                                              .arg(a, woerterA.value(wort), b, wo, wort)));
    }

    // The entries of a language; German ("de") as the sources read them.
    static QList<Eintrag> Eintraege(const QString& sprache)
    {
        if (sprache != QLatin1String("de"))
            return Lesen(Datei(sprache));
        QList<Eintrag> deutsch = Lesen(Datei(QStringLiteral("en")));
        for (Eintrag& e : deutsch)
            e.uebersetzung = e.quelle;
        return deutsch;
    }

    static QStringList Woerter(const QString& text)
    {
        static const QRegularExpression trenner(QStringLiteral("[\\s/:]+"));
        return text.toCaseFolded().split(trenner, Qt::SkipEmptyParts);
    }

    // The lift's limit switches (where it stands) and the moves of its outputs (where it goes) read
    // clearly apart in every language: they share at most the lift's noun, and each has a word of
    // its own ("Lift at top" / "Lift up", not "Corsa su" / "Corsa in su").
    void endschalterUndBewegung_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("endschalter");
        QTest::addColumn<QString>("bewegung");
        for (const char* sprache : {"de", "en", "fr", "it", "es", "pl"})
            for (const auto& [endschalter, bewegung] : {std::pair{"Hub Oben", "Hub Rauf"}, {"Hub Unten", "Hub Runter"}})
                QTest::addRow("%s %s/%s", sprache, endschalter, bewegung)
                    << QString::fromLatin1(sprache) << QString::fromUtf8(endschalter) << QString::fromUtf8(bewegung);
    }

    void endschalterUndBewegung()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, endschalter);
        QFETCH(QString, bewegung);
        QString a;
        QString b;
        for (const Eintrag& e : Eintraege(sprache)) {
            if (e.quelle == endschalter)
                a = e.uebersetzung;
            else if (e.quelle == bewegung)
                b = e.uebersetzung;
        }
        QVERIFY2(!a.isEmpty() && !b.isEmpty(), qPrintable(endschalter + QLatin1Char('/') + bewegung));
        const QStringList wa = Woerter(a);
        const QStringList wb = Woerter(b);
        int gemeinsam = 0;
        for (const QString& w : wa)
            if (wb.contains(w))
                ++gemeinsam;
        const auto eigenes = [](const QStringList& von, const QStringList& gegen) {
            return std::any_of(von.cbegin(), von.cend(), [&](const QString& w) { return !gegen.contains(w); });
        };
        QVERIFY2(gemeinsam <= 1 && eigenes(wa, wb) && eigenes(wb, wa),
                 qPrintable(QStringLiteral("\"%1\" and \"%2\" read alike").arg(a, b)));
    }

    // One quantity, one phrasing: every text naming the inlet or the outlet pressure uses the
    // words the statistics line and the status page use (Italian once had "Pressione in
    // ingresso" on the chart axis beside "Pressione d'ingresso" under it). Polish declines its
    // adjective: its stem stands for it.
    void einePhrase_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QString>("phrase");
        const struct { const char* sprache; const char* eingang; const char* ausgang; } zeilen[] = {
            {"en", "inlet pressure", "outlet pressure"},
            {"fr", "pression d'entrée", "pression de sortie"},
            {"it", "pressione d'ingresso", "pressione d'uscita"},
            {"es", "presión de entrada", "presión de salida"},
            {"pl", "wejściow", "wyjściow"},
        };
        for (const auto& z : zeilen) {
            QTest::addRow("%s Eingangsdruck", z.sprache)
                << QString::fromLatin1(z.sprache) << "Eingangsdruck" << QString::fromUtf8(z.eingang);
            QTest::addRow("%s Ausgangsdruck", z.sprache)
                << QString::fromLatin1(z.sprache) << "Ausgangsdruck" << QString::fromUtf8(z.ausgang);
        }
    }

    void einePhrase()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, wort);
        QFETCH(QString, phrase);
        int gefunden = 0;
        for (const Eintrag& e : Eintraege(sprache)) {
            if (!e.quelle.contains(wort, Qt::CaseInsensitive))
                continue;
            ++gefunden;
            QVERIFY2(e.uebersetzung.toCaseFolded().contains(phrase.toCaseFolded()),
                     qPrintable(QStringLiteral("\"%1\" (%2): \"%3\"").arg(e.quelle, e.kontext, e.uebersetzung)));
        }
        QVERIFY2(gefunden >= 2, qPrintable(wort));
    }

    // One noun for the lift wherever the program names it: French once had "Levée" on the limit
    // switches and the maintenance page beside "vérin" on the moves.
    void einNomenFuerDenHub_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("nomen");
        QTest::newRow("en") << "en" << "lift";
        QTest::newRow("fr") << "fr" << QString::fromUtf8("vérin");
    }

    void einNomenFuerDenHub()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, nomen);
        static const QRegularExpression hub(QStringLiteral("\\bHub\\b"));
        int gefunden = 0;
        for (const Eintrag& e : Eintraege(sprache)) {
            if (!hub.match(e.quelle).hasMatch())
                continue;
            ++gefunden;
            QVERIFY2(e.uebersetzung.toCaseFolded().contains(nomen.toCaseFolded()),
                     qPrintable(QStringLiteral("\"%1\" (%2): \"%3\"").arg(e.quelle, e.kontext, e.uebersetzung)));
        }
        QVERIFY2(gefunden >= 4, qPrintable(QString::number(gefunden)));
    }

    // A term abbreviated on one page reads the same in every tile: the wire-feed settings page's
    // two signal descriptions name the inputs and outputs alike.
    void eineAbkuerzung_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("abkuerzung");
        for (const auto& [sprache, abkuerzung] : {std::pair{"en", "IO"}, {"fr", "E/S"}, {"it", "IO"}, {"es", "E/S"}, {"pl", "IO"}})
            QTest::newRow(sprache) << QString::fromLatin1(sprache) << QString::fromLatin1(abkuerzung);
    }
    void eineAbkuerzung()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, abkuerzung);
        int gefunden = 0;
        for (const Eintrag& e : Lesen(Datei(sprache)))
            if (e.quelle == QLatin1String("Signalbeschreibung IO") || e.quelle == QLatin1String("Signalbeschreibung Dig IO")) {
                ++gefunden;
                QVERIFY2(e.uebersetzung.split(QLatin1Char(' ')).contains(abkuerzung), qPrintable(e.uebersetzung));
            }
        QCOMPARE(gefunden, 2);
    }

    // One page never shows two German texts in one word: a technician could not tell the tiles
    // apart ("Einstellungen" and "Konfiguration" on the station's home page). The page's texts are
    // what the program builds, German and translated paired by the widget that shows them.
    void seitenWoerter_data()
    {
        QTest::addColumn<int>("sprachIndex");
        QTest::addColumn<QString>("kuerzel");
        QTest::newRow("en") << 2 << "en";
        QTest::newRow("fr") << 3 << "fr";
        QTest::newRow("it") << 4 << "it";
        QTest::newRow("es") << 5 << "es";
        QTest::newRow("pl") << 6 << "pl";
    }

    void seitenWoerter()
    {
        QFETCH(int, sprachIndex);
        QFETCH(QString, kuerzel);
        TMainForm* form = formInSprache(sprachIndex);
        QVERIFY(form);
        QCOMPARE(ProgrammspracheKuerzel(), kuerzel);
        const QMap<QString, QMap<QString, QString>> ansichten = Ansichten(form);
        QCOMPARE(ansichten.keys(), deutscheAnsichten.keys());
        QStringList doppelt;
        for (auto ansicht = ansichten.cbegin(); ansicht != ansichten.cend(); ++ansicht) {
            const QMap<QString, QString>& texte = ansicht.value();
            const QMap<QString, QString> deutsch = deutscheAnsichten.value(ansicht.key());
            QCOMPARE(texte.keys(), deutsch.keys());
            // translation -> German text -> where
            QMap<QString, QMap<QString, QString>> quellen;
            for (auto t = texte.cbegin(); t != texte.cend(); ++t)
                quellen[t.value().toCaseFolded()].insert(deutsch.value(t.key()).toCaseFolded(), t.key());
            for (auto q = quellen.cbegin(); q != quellen.cend(); ++q) {
                if (q.value().size() < 2)
                    continue;
                QStringList woher;
                for (const QString& wo : q.value())
                    woher.append(QStringLiteral("\"%1\" (%2)").arg(deutsch.value(wo), wo));
                doppelt.append(QStringLiteral("%1: \"%2\" for %3")
                                   .arg(ansicht.key(), texte.value(q.value().first()), woher.join(QStringLiteral(", "))));
            }
        }
        form->hide();
        QVERIFY2(doppelt.isEmpty(), qPrintable(doppelt.join(QLatin1Char('\n'))));
    }
};

KTS_PANEL_TEST_MAIN(TestUebersetzungsWoerter)

#include "tst_uebersetzungswoerter.moc"
