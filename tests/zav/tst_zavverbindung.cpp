#include <QScopeGuard>
#include <QSvgWidget>
#include <QTcpServer>
#include <QtTest>

#include <memory>

#include "app/Navigation.h"
#include "app/Texte.h"
#include "zav/ZAVTestRegler.h"

// The main form's serial connect: the firmware follow-up asks the regulator's identity before the
// regulator's own log-in (the log-in alone: tests/zav/link/tst_zavbefehle.cpp). And what the
// window makes of the regulator's reports (src/zav/ZAVVerbindung.cpp): the notice panel as its
// notices use it, the status label and symbol, the notice of a failed connect, the home page and
// notice of a lost link.
class TestZAVVerbindung : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<ZAVTest::Regler> regler;

    QString status() const { return form->FrameNavigation->LabelVerbindungsstatus->text(); }
    bool symbolSichtbar() const { return !form->FrameNavigation->RSSVGImageVerbunden->isHidden(); }

private slots:
    void initTestCase()
    {
        form = ZAVTest::FormErstellen();
        QVERIFY(form);
    }

    void cleanupTestCase() { form.reset(); }

    void init() { regler = ZAVTest::Grundzustand(form.get()); }

    void cleanup()
    {
        ZAVTest::Trennen(form.get());
        regler.reset();
    }

    void verbindungsablauf_data()
    {
        QTest::addColumn<int>("benutzerlevel");
        QTest::addColumn<bool>("kenntPasswortAbfrage");
        QTest::addColumn<int>("passwort");  // the regulator's level-1 password
        QTest::addColumn<int>("standard");  // the program's default for a regulator without "cspw"
        QTest::addColumn<QStringList>("zeilen");
        const QStringList anmeldung{"pw ***", "cspw", "pw ***"};
        const QStringList nachUpdate = QStringList{"v", "ksn", "variante"} + anmeldung;
        QTest::newRow("serial, level 0") << 0 << true << 5555 << 7302 << nachUpdate;
        QTest::newRow("serial, level 1") << 1 << true << 5555 << 7302 << nachUpdate;
        QTest::newRow("serial, level 1, cspw unknown") << 1 << false << 7302 << 7302 << nachUpdate;
    }

    void verbindungsablauf()
    {
        QFETCH(int, benutzerlevel);
        QFETCH(bool, kenntPasswortAbfrage);
        QFETCH(int, passwort);
        QFETCH(int, standard);
        QFETCH(QStringList, zeilen);
        ZavSimZustand& z = regler->sim.zustand();
        z.kenntGeraetepasswortAbfrage = kenntPasswortAbfrage;
        z.einstellungen.geraetepasswort = passwort;
        form->ZAVGeraetepasswortStandard = standard;
        QList<int> stufen;
        ZAVTest::Beobachter beobachter(regler->sim, &ZavSimulator::anfrageEmpfangen, [&](const QString& zeile) {
            if (zeile == QLatin1String("cspw"))
                stufen.append(z.zugriffsstufe);
        });
        form->ZAVGeraetepasswort = 0;
        form->Benutzerlevel = benutzerlevel;
        form->ZAVComPort = ZAVTest::PortNummer;
        // The lines are counted: a reply late on a loaded machine must bring no resent copy.
        const ZAVTest::OhneKopien ohneKopien(form.get());

        form->ZAVVerbinden(1);

        QCOMPARE(form->ZAVVerbindungsart, 1);
        // The connect starts the poll; held here, so that a pass cannot start between the connect's
        // last reply and the comparison on a slow machine.
        QVERIFY(form->ZAVAbfrage->laeuft());
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        QCOMPARE(regler->nehmen(), zeilen);
        QCOMPARE(stufen, QList<int>{2}); // the password is read at the service level
        QCOMPARE(z.zugriffsstufe, benutzerlevel);
        QVERIFY(form->ZAVGeraetepasswort == passwort); // no value printed on failure
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get())); // an unknown "cspw" is no error to report

        form->ZAVVerbinden(0);
        QCOMPARE(regler->nehmen(), QStringList{"pw ***"});
        QCOMPARE(z.zugriffsstufe, 0);
    }

    // The regulator's notice (the command set's "Bitte warten", a reply's) on the notice panel:
    // never a question, with the buttons it asks for; its end hides it.
    void hinweis()
    {
        const QString warten = Texte("LabelBitteWarten") + "\n" + Texte("LabelParameterWerdenGespeichert");
        form->Hinweisfrage = 7;
        form->ZAVHinweisZeigen(warten, false, false);
        QVERIFY(ZAVTest::HinweisSichtbar(form.get()));
        QCOMPARE(ZAVTest::HinweisText(form.get()), warten);
        QVERIFY(!form->FrameHinweis->OKSichtbar());
        QVERIFY(!form->FrameHinweis->AbbrechenSichtbar());
        QCOMPARE(form->Hinweisfrage, 0);

        form->ZAVHinweisZeigen(Texte("LabelParameterGespeichert"), true, false);
        QCOMPARE(ZAVTest::HinweisText(form.get()), Texte("LabelParameterGespeichert"));
        QVERIFY(form->FrameHinweis->OKSichtbar());
        QVERIFY(!form->FrameHinweis->AbbrechenSichtbar());

        form->ZAVHinweisSchliessen();
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
    }

    // ---- what the window makes of the link's reports (the link's rules: tests/zav/link/tst_zavsender.cpp) ----

    void verbunden_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::newRow("pty") << "pty";
        QTest::newRow("tcp") << "tcp";
    }

    void verbunden()
    {
        QFETCH(QString, transport);
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, ZAVTest::Modus(transport)));

        const QString erwartet = transport == "pty"
                                     ? Texte("LabelVerbunden") + " (Seriell " + regler->ptyPfad.mid(5) + ")"
                                     : Texte("LabelVerbunden") + " (IP:127.0.0.1)";
        QCOMPARE(status(), erwartet);
        QVERIFY(symbolSichtbar());
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));

        form->ZAVVerbinden(0);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbolSichtbar());
    }

    void verbindungsfehler_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("grund"); // the notice's second line contains this
        // Refused before any link, and by the socket once the connect is under way.
        QTest::newRow("serial without port") << 1 << Texte("LabelKeinCOMPortAusgewaehlt");
        QTest::newRow("tcp refused") << 2 << "Connection refused";
    }

    void verbindungsfehler()
    {
        QFETCH(int, art);
        QFETCH(QString, grund);
        form->ZAVComPort = 0;
        form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
        if (art == 2) {
            // A port nobody listens on.
            QTcpServer frei;
            QVERIFY(frei.listen(QHostAddress::LocalHost));
            qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(frei.serverPort()));
        }

        form->ZAVVerbinden(art);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));

        QCOMPARE(form->ZAVVerbindungsart, 0);
        QVERIFY(ZAVTest::HinweisSichtbar(form.get()));
        const QStringList zeilen = ZAVTest::HinweisText(form.get()).split('\n');
        QCOMPARE(zeilen.size(), 2);
        QCOMPARE(zeilen[0], Texte("LabelVerbindungsfehler"));
        QVERIFY2(zeilen[1].contains(grund), qPrintable(zeilen[1]));
        QVERIFY(form->FrameHinweis->AbbrechenSichtbar());
        QVERIFY(!form->FrameHinweis->OKSichtbar());
        QCOMPARE(form->Hinweisfrage, 0);
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbolSichtbar());
    }

    void verbindungVerloren_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<bool>("stummBeimVerbinden"); // else the regulator goes once linked
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("grund");
        // The give-up ends the link from inside the connect: the follow-up's version query is
        // resent, all queued after it dropped.
        QTest::newRow("pty, silent at connect") << "pty" << true << QStringList{"v", "v", "v", "v"}
                                                << "LabelKeineAntwort";
        QTest::newRow("pty, regulator gone") << "pty" << false << QStringList() << "LabelKeineVerbindung";
        QTest::newRow("tcp, regulator gone") << "tcp" << false << QStringList() << "LabelKeineVerbindung";
    }

    void verbindungVerloren()
    {
        QFETCH(QString, transport);
        QFETCH(bool, stummBeimVerbinden);
        QFETCH(QStringList, zeilen);
        QFETCH(QString, grund);
        form->AktuelleSeite = 37;
        const int doppelklick = form->TimerDoppelklick.interval();
        const auto zurueck = qScopeGuard([&] {
            form->TimerDoppelklick.stop();
            form->TimerDoppelklick.setInterval(doppelklick);
        });

        if (stummBeimVerbinden) {
            regler->sim.setStumm(true);
            form->ZAVComPort = ZAVTest::PortNummer;
            form->TimerDoppelklick.start(60000); // a tap just before: its lock must not keep the page
            form->ZAVVerbinden(ZAVTest::Modus(transport));
            QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        } else {
            QVERIFY(ZAVTest::Verbinden(form.get(), *regler, ZAVTest::Modus(transport)));
            form->TimerDoppelklick.start(60000);
            regler->sim.verbindungTrennen();
        }

        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVVerbindungsart, 0, 10000);
        QCOMPARE(regler->anfragen, zeilen);
        QCOMPARE(status(), Texte("LabelNichtVerbunden"));
        QVERIFY(!symbolSichtbar());
        // The home page, then the notice over it.
        QTRY_COMPARE(form->AktuelleSeite, 34);
        QTRY_VERIFY(!form->SeitenwechselAnstehend());
        QVERIFY(ZAVTest::HinweisSichtbar(form.get()));
        QCOMPARE(ZAVTest::HinweisText(form.get()),
                 Texte("LabelKommunikationsfehler") + "\n" + Texte(grund.toLatin1().constData()));
        QVERIFY(form->FrameHinweis->AbbrechenSichtbar());
        QVERIFY(!form->FrameHinweis->OKSichtbar());
        QCOMPARE(form->Hinweisfrage, 0);
    }
};

QTEST_MAIN(TestZAVVerbindung)
#include "tst_zavverbindung.moc"
