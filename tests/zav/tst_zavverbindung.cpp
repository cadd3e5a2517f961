#include <QtTest>

#include <memory>

#include "app/Texte.h"
#include "zav/ZAVTestRegler.h"

// The main form's serial connect: the firmware follow-up asks the regulator's identity before the
// regulator's own log-in (the log-in alone: tests/zav/link/tst_zavbefehle.cpp). And the notice
// panel as the regulator's notices use it (src/zav/ZAVVerbindung.cpp).
class TestZAVVerbindung : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<ZAVTest::Regler> regler;

private slots:
    void initTestCase()
    {
        form = ZAVTest::FormErstellen();
        QVERIFY(form);
    }

    void cleanupTestCase() { form.reset(); }

    void init()
    {
        regler = std::make_unique<ZAVTest::Regler>();
        regler->form = form.get();
        form->Benutzerlevel = 0;
        form->AktuelleSeite = 34;
        const Programmeinstellungen standard;
        form->ZAVZugangscodeAbmelden = standard.ZAVZugangscodeAbmelden;
        form->ZAVZugangscodeService = standard.ZAVZugangscodeService;
        form->ZAVZugangscodeHersteller = standard.ZAVZugangscodeHersteller;
        form->ZAVGeraetepasswortStandard = standard.ZAVGeraetepasswortStandard;
    }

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

        form->ZAVVerbinden(1);

        QCOMPARE(form->ZAVVerbindungsart, 1);
        // The connect starts the poll; held here, so that a pass cannot start between the connect's
        // last reply and the comparison on a slow machine.
        QVERIFY(form->TimerZAVDatenabfrage.isActive());
        form->TimerZAVDatenabfrage.stop();
        QCOMPARE(regler->nehmen(), zeilen);
        QCOMPARE(stufen, QList<int>{2}); // the password is read at the service level
        QCOMPARE(z.zugriffsstufe, benutzerlevel);
        QVERIFY(form->ZAVGeraetepasswort == passwort); // no value printed on failure
        QVERIFY(!form->ZAVAbfragePause);
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get())); // an unknown "cspw" is no error to report
        form->TimerZAVDatenabfrage.stop();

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
};

QTEST_MAIN(TestZAVVerbindung)
#include "tst_zavverbindung.moc"
