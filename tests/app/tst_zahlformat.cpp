/*
 * Checks that numbers follow the program's language rather than the system's default locale. The
 * plain formatting and parsing functions are tested first: each row sets a language with
 * ProgrammZahlformatSetzen and then switches back to "de". The later slots build a full main form
 * from a freshly written settings file. They then check rendered pages and the typed decimal
 * prompt. cleanup puts the default locale back to German after every test function.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include "app/Einstellungen.h"
#include "app/IniDatei.h"
#include "app/Kachel.h"
#include "app/Sprache.h"
#include "app/Texteingabe.h"
#include "app/Zahlformat.h"
#include "programm/Main.h"
#include "qyn/Qyn_jobeditoren.h"
#include "qyn/Qyn_serviceintervalle.h"
#include "zav/pages/ZAV_Status.h"
#include "PanelTestMain.h"

// Numbers on the pages follow the program language, whatever the system's locale says, and are
// never written in exponent form; a decimal prompt takes no more decimals than its value shows.
class TestZahlformat : public QObject
{
    Q_OBJECT

private:
    QList<TMainForm*> formen; // kept until the process ends

    // Writes the language index and turns on the QYN, ZAV and DWU modules in the default settings
    // file, then builds and shows a form. Returns nullptr if saving fails, the window is never
    // exposed, or TimerMenu is still running after 10 seconds.
    TMainForm* formInSprache(int sprachIndex)
    {
        // The settings folder must exist before Speichern can write into it.
        QDir().mkpath(EinstellungenStandardOrdner());
        TIniDatei ini;
        // Laden's result is not checked, so only the keys written below are sure to be set.
        ini.Laden(EinstellungenStandardOrdner() + EinstellungenStandardDatei());
        ini.WriteInteger(QStringLiteral("Daten"), QStringLiteral("Sprache"), sprachIndex);
        for (const char* modul : {"QYN", "ZAV", "DWU"})
            ini.WriteBool(QStringLiteral("Module"), QString::fromLatin1(modul), true);
        if (!ini.Speichern())
            return nullptr;
        auto* form = new TMainForm;
        formen.append(form);
        form->show();
        if (!QTest::qWaitForWindowExposed(form) || !QTest::qWaitFor([form] { return !form->TimerMenu.isActive(); }, 10000))
            return nullptr;
        // Hides the hint panel, stops the double-click timer and sets user level 3 directly, so
        // the test can drive the form with nothing pending.
        form->PanelHinweis->hide();
        form->TimerDoppelklick.stop();
        form->Benutzerlevel = 3;
        return form;
    }

    static void seiteBauen(TMainForm* form, int seite)
    {
        form->PanelTexteingabe->hide();
        form->PanelHinweis->hide();
        form->AlleSeitenFreigeben({});
        // Runs pending deferred deletions now, so nothing queued for deletion is still alive while
        // the new page is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktuelleSeite = seite;
        form->FrameAnzeigen(seite);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // The page layouts are checked at an 800x480 primary screen; any other size fails the
        // whole case.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        // Keeps the application running when the tests hide their forms.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        // Translations are looked up under KTS_BINARY_DIR if it is set, otherwise under the
        // current directory.
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        TMainForm::SplashDauerMs = 0;
    }

    void cleanup() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void zahltext_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("dezimalen");
        QTest::addColumn<QString>("text");
        // A dezimalen of -1 means no fixed count of decimals.
        QTest::newRow("de") << "de" << 1.275 << -1 << "1,275";
        QTest::newRow("en") << "en" << 1.275 << -1 << "1.275";
        QTest::newRow("fr") << "fr" << 2.5 << -1 << "2,5";
        QTest::newRow("pl, whole") << "pl" << 10.0 << -1 << "10";
        QTest::newRow("de, tiny") << "de" << 0.00001 << -1 << "0,00001";
        QTest::newRow("en, tiny") << "en" << 0.00001 << -1 << "0.00001";
        // 0.1 + 0.2 is 0.30000000000000004 as a double, yet the expected text is "0,3".
        QTest::newRow("de, 15 digits") << "de" << 0.1 + 0.2 << -1 << "0,3";
        QTest::newRow("de, two decimals") << "de" << 19.87654321 << 2 << "19,88";
        // Two decimals are a maximum, not a padding: 10.0 gives "10", not "10,00".
        QTest::newRow("it, two decimals, whole") << "it" << 10.0 << 2 << "10";
        QTest::newRow("es, tiny at two decimals") << "es" << 0.00001 << 2 << "0";
        // -0.001 rounded to two decimals must read "0", not "-0".
        QTest::newRow("de, small negative") << "de" << -0.001 << 2 << "0";
        QTest::newRow("en, three decimals") << "en" << 1.2754 << 3 << "1.275";
    }

    void zahltext()
    {
        QFETCH(QString, sprache);
        QFETCH(double, wert);
        QFETCH(int, dezimalen);
        QFETCH(QString, text);
        // The system's locale says the opposite of the language.
        QLocale::setDefault(sprache == QLatin1String("en") ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        ProgrammZahlformatSetzen(sprache);
        QCOMPARE(ProgrammZahltext(wert, dezimalen), text);
        // Resets the format, so the next row starts from German.
        ProgrammZahlformatSetzen(QStringLiteral("de"));
    }

    // Typing takes either separator in every language.
    void lesen_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("wert");
        for (const char* s : {"de", "en", "pl"}) {
            QTest::addRow("%s comma", s) << s << "1,5" << true << 1.5;
            QTest::addRow("%s point", s) << s << "1.5" << true << 1.5;
            QTest::addRow("%s blanks", s) << s << " 2 " << true << 2.0;
            QTest::addRow("%s text", s) << s << "abc" << false << 0.0;
            // "inf" must be refused even though it names a double.
            QTest::addRow("%s inf", s) << s << "inf" << false << 0.0;
        }
    }

    void lesen()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, wert);
        ProgrammZahlformatSetzen(sprache);
        double v = 0;
        QCOMPARE(ProgrammZahlLesen(text, &v), ok);
        // The value is only checked for accepted text.
        if (ok)
            QCOMPARE(v, wert);
        ProgrammZahlformatSetzen(QStringLiteral("de"));
    }

    // German under a C locale and English under a German one, on a wire-feed page and on the
    // regulator's home page.
    void seiten_data()
    {
        QTest::addColumn<int>("sprachIndex");
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("menge");
        QTest::addColumn<QString>("komma"); // of a regulator's reading
        // Index 1 is the German row and 2 the English one; each runs under the opposite system
        // locale.
        QTest::newRow("de under C") << 1 << QLocale::c() << "1,275" << ",";
        QTest::newRow("en under de_DE") << 2 << QLocale(QLocale::German, QLocale::Germany) << "1.275" << ".";
    }

    void seiten()
    {
        QFETCH(int, sprachIndex);
        QFETCH(QLocale, system);
        QFETCH(QString, menge);
        QFETCH(QString, komma);
        QLocale::setDefault(system);
        TMainForm* form = formInSprache(sprachIndex);
        QVERIFY(form);
        form->FoerdermengeVorgabe = 1.275;
        seiteBauen(form, 22);
        QVERIFY(FrameQYNServiceIntervalle);
        // Interval 3 of the service-interval page shows FoerdermengeVorgabe, so 1.275 must appear
        // with the language's separator.
        QCOMPARE(FrameQYNServiceIntervalle->Intervalle[3].vorgabeWert->text(), menge);
        // A regulator's reading, in the regulator's own format.
        seiteBauen(form, 37);
        QVERIFY(FrameZAVStatus);
        // Feeds a regulator reply straight into the form, so no device is needed.
        form->ZAVAntwortAuswerten(QStringLiteral("iv 2 15"));
        const QString druck = FrameZAVStatus->PanelEingangsdruck->WertLabel()->text();
        // The pressure text must contain the expected separator and not the other one; on failure
        // the text is printed.
        QVERIFY2(druck.contains(komma) && !druck.contains(komma == QLatin1String(",") ? '.' : ','), qPrintable(druck));
        form->hide();
    }

    // The wire-speed prompt (two decimals on the page) drops a third decimal as it is typed, and a
    // text that has one all the same is refused; a prompt without a limit shows a tiny value
    // written out.
    void dezimalen()
    {
        QLocale::setDefault(QLocale::c());
        TMainForm* form = formInSprache(1);
        QVERIFY(form);
        TFrameTexteingabe* t = form->FrameTexteingabe;
        form->DrahtgeschwindigkeitSoll = 0;
        form->TimerDoppelklick.stop();
        // Command 38 opens the wire-speed prompt; it shows "0" because the set value was zeroed
        // just above.
        form->BefehlAusfuehren(38);
        QVERIFY(form->PanelTexteingabe->isVisible());
        QCOMPARE(t->EditText->text(), QStringLiteral("0"));
        t->EditText->selectAll();
        // A typed point is accepted as the separator, and every digit after the second decimal is
        // dropped, so "1,23" remains.
        QTest::keyClicks(t->EditText, QStringLiteral("1.23456789"));
        QCOMPARE(t->EditText->text(), QStringLiteral("1,23"));
        QTest::keyClick(t->EditText, Qt::Key_Return);
        QCOMPARE(form->DrahtgeschwindigkeitSoll, 1.23);

        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(38);
        // setText bypasses the typing filter, so a third decimal reaches the check on Return. The
        // check refuses it, leaves the prompt open and keeps 1.23.
        t->EditText->setText(QStringLiteral("1,234"));
        QTest::keyClick(t->EditText, Qt::Key_Return);
        QVERIFY(t->SignalLaeuft());
        QCOMPARE(form->DrahtgeschwindigkeitSoll, 1.23);
        QTest::keyClick(t->EditText, Qt::Key_Escape);
        QTRY_VERIFY(!form->TimerMenu.isActive());

        double wert = 0.00001;
        // Limits 0 and 0.0001 with no decimal limit: 0.00001 is written out, and the heading shows
        // the range in German format.
        form->KommazahlEingeben(&wert, QStringLiteral("Wert"), 0, 0.0001);
        QCOMPARE(t->EditText->text(), QStringLiteral("0,00001"));
        QCOMPARE(t->LabelUeberschrift->text(), QStringLiteral("Wert\n[0..0,0001]"));
        // Cancelling leaves wert unchanged.
        t->Abbrechen();
        form->PanelTexteingabe->hide();
        form->hide();
    }
};

KTS_PANEL_TEST_MAIN(TestZahlformat)

#include "tst_zahlformat.moc"
