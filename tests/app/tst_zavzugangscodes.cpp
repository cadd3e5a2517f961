#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/Einstellungen.h"
#include "app/IniDatei.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/ZAVTestRegler.h"

// The regulator's access codes are settings of the shell: read from its settings file, never
// written back, and the codes the main form's regulator sends.
class TestZAVZugangscodes : public QObject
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

    void init() { regler = ZAVTest::Grundzustand(form.get()); }

    void cleanup()
    {
        ZAVTest::Trennen(form.get());
        regler.reset();
    }

    void zugangscodesAusEinstellungen()
    {
        // The codes the program sends are its settings: a regulator with other codes is reached
        // with the codes of the settings file, and no longer with the old ones.
        form->Benutzerlevel = 0;
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 1));
        ZavSimZustand& z = regler->sim.zustand();
        z.zugangscodeService = 4321;
        z.zugangscodeHersteller = 8765;
        z.zugangscodeAbmelden = 1111;

        ZAVAnmelden(2);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        QCOMPARE(z.zugriffsstufe, 0); // the default service code is unknown to this regulator

        form->ZAVZugangscodeService = 4321;
        form->ZAVZugangscodeHersteller = 8765;
        form->ZAVZugangscodeAbmelden = 1111;
        ZAVAnmelden(2);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        QCOMPARE(z.zugriffsstufe, 2);
        ZAVAnmelden(3);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        QCOMPARE(z.zugriffsstufe, 3);
        ZAVAnmelden(0);
        QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim));
        QCOMPARE(z.zugriffsstufe, 0);
        QCOMPARE(regler->nehmen(), (QStringList{"pw ***", "pw ***", "pw ***", "pw ***"}));
    }

    void zugangscodesLesen_data()
    {
        QTest::addColumn<QString>("zav"); // lines of section [ZAV]
        QTest::addColumn<bool>("standard");
        QTest::newRow("keys missing") << "COM=0" << true;
        QTest::newRow("keys set") << "ZugangscodeAbmelden=11\nZugangscodeService=22\nZugangscodeHersteller=33\n"
                                     "GeraetepasswortStandard=44"
                                  << false;
        QTest::newRow("not numbers or negative") << "ZugangscodeAbmelden=abc\nZugangscodeService=-5\n"
                                                    "ZugangscodeHersteller=\nGeraetepasswortStandard=1.5"
                                                 << true;
    }

    void zugangscodesLesen()
    {
        QFETCH(QString, zav);
        QFETCH(bool, standard);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        TIniDatei ini;
        ini.AusBytes(("[ZAV]\n" + zav + "\n").toUtf8());
        QVERIFY(ini.SpeichernUnter(ordner.filePath("Einstellungen.ini")));

        Programmeinstellungen e;
        e.ZAVZugangscodeService = -1; // proves the read
        QVERIFY(EinstellungenDateiLaden(ordner.path() + "/", "Einstellungen.ini", e));

        // Compared without printing: a failure must not put a code into the test log.
        const Programmeinstellungen s;
        QVERIFY(e.ZAVZugangscodeAbmelden == (standard ? s.ZAVZugangscodeAbmelden : 11));
        QVERIFY(e.ZAVZugangscodeService == (standard ? s.ZAVZugangscodeService : 22));
        QVERIFY(e.ZAVZugangscodeHersteller == (standard ? s.ZAVZugangscodeHersteller : 33));
        QVERIFY(e.ZAVGeraetepasswortStandard == (standard ? s.ZAVGeraetepasswortStandard : 44));

        // Never written back: the file keeps what it held, and a missing key stays missing.
        TIniDatei danach;
        QVERIFY(danach.Laden(ordner.filePath("Einstellungen.ini")));
        QCOMPARE(danach.ValueExists("ZAV", "ZugangscodeService"), !zav.startsWith("COM"));
    }
};

QTEST_MAIN(TestZAVZugangscodes)
#include "tst_zavzugangscodes.moc"
