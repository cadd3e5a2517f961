#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

#include "app/IniDatei.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZAVTestRegler.h"

// The follow-up of a firmware update after a serial connect: the settings file's record and the
// notices, against the simulator.
class TestZAVUpdateNacharbeiten : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<ZAVTest::Regler> regler;

    static const QStringList& anmeldung()
    {
        static const QStringList a{"pw ***", "cspw", "pw ***"};
        return a;
    }

    static const QStringList& kennung()
    {
        static const QStringList k{"v", "ksn", "variante"};
        return k;
    }

    QString pfad() const { return form->EinstellungenPfad(); }

    void eintragSchreiben(const QString& schluessel, const QString& wert)
    {
        TIniDatei ini;
        QVERIFY(ini.Laden(pfad()));
        ini.WriteString("ZAV_Update", schluessel, wert);
        QVERIFY(ini.Speichern());
    }

    bool eintragVorhanden(const QString& schluessel) const
    {
        TIniDatei ini;
        return ini.Laden(pfad()) && ini.ValueExists("ZAV_Update", schluessel);
    }

    QByteArray dateiInhalt() const
    {
        QFile f(pfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void seriellVerbinden()
    {
        form->ZAVComPort = ZAVTest::PortNummer;
        form->ZAVVerbinden(1);
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
    }

    // The connect's or the follow-up's traffic has ended.
    bool ruhigAbwarten() const
    {
        return QTest::qWaitFor([this] { return form->ZAVAnfragen->ruhig(); }, 30000);
    }

private slots:
    void initTestCase()
    {
        form = ZAVTest::FormErstellen();
        QVERIFY(form);
        QVERIFY(QFile::exists(pfad()));
    }

    void cleanupTestCase() { form.reset(); }

    void init()
    {
        regler = std::make_unique<ZAVTest::Regler>();
        form->Benutzerlevel = 0;
        form->AktuelleSeite = 34;
        form->ZAVFirmwareText.clear();
        TIniDatei ini;
        QVERIFY(ini.Laden(pfad()));
        ini.EraseSection("ZAV_Update");
        QVERIFY(ini.Speichern());
    }

    void cleanup()
    {
        ZAVTest::Trennen(form.get());
        // The log-out goes out after the open request; the simulator stays until it is done.
        const bool ruhig = ruhigAbwarten();
        // A record a case leaves behind would start the follow-up on the next serial connect of
        // whatever runs next on this settings file, a failed case's too.
        TIniDatei ini;
        QVERIFY(ini.Laden(pfad()));
        ini.EraseSection("ZAV_Update");
        QVERIFY(ini.Speichern());
        QVERIFY(ruhig);
        QVERIFY(!form->ZAVAnfragen->verbunden());
        regler.reset();
    }

    void updateNacharbeiten_data()
    {
        QTest::addColumn<QString>("eintrag");  // version before the update; empty: no record
        QTest::addColumn<QString>("firmware"); // version now
        QTest::addColumn<bool>("net");
        QTest::addColumn<QStringList>("nacharbeit"); // between the identity queries and the login

        const QStringList speichern{"kx", "ky", "pw ***"};
        QTest::newRow("A.1.2.0, now 1.7.0")
            << "A.1.2.0" << "1.7.0" << true
            << QStringList{"pw ***", "v", "bl 0", "rmerr 6207", "v", "pw ***", "fpr 0", "pw ***",
                           "v", "pw ***", "nrly 0", "pw ***"} + speichern;
        QTest::newRow("A.1.4.0, now 1.5.0, basic")
            << "A.1.4.0" << "1.5.0" << false
            << QStringList{"pw ***", "v", "pw ***", "fpr 0", "pw ***", "v"} + speichern;
        QTest::newRow("A.1.7.0, now 1.9.0") << "A.1.7.0" << "1.9.0" << true << QStringList{"pw ***"} + speichern;
        QTest::newRow("malformed record") << "1.2" << "1.9.0" << true << QStringList{"pw ***"} + speichern;
        QTest::newRow("no record") << "" << "1.9.0" << true << QStringList{};
    }

    void updateNacharbeiten()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, firmware);
        QFETCH(bool, net);
        QFETCH(QStringList, nacharbeit);
        ZavSimZustand& z = regler->sim.zustand();
        const QStringList fw = firmware.split('.');
        regler->sim.setFirmware(fw[0].toInt(), fw[1].toInt(), fw[2].toInt());
        z.netVariante = net;
        z.seriennummer = 1234567; // the key uses the number modulo 100000
        z.einstellungen.beleuchtung = true;
        z.einstellungen.relaisFehlermaske = 0;
        z.einstellungen.gasflussDR = 10;
        z.einstellungen.relaisModus = true;
        regler->sim.alsGespeichertUebernehmen();
        const QString schluessel = net ? "ZAV2Net_34567" : "ZAV2_34567";
        if (!eintrag.isEmpty())
            eintragSchreiben(schluessel, eintrag);
        eintragSchreiben("ZAV2_11111", "A.1.0.0"); // another regulator's record stays
        const QByteArray vorher = dateiInhalt();
        // The lines are counted and the silences measured: a reply late on a loaded machine must
        // bring no resent copy.
        const ZAVTest::OhneKopien ohneKopien(form.get());
        // The poll runs from the connect on: it waits until the follow-up and the login are out.
        form->ZAVComPort = ZAVTest::PortNummer;
        form->ZAVVerbinden(1);
        QCOMPARE(form->ZAVVerbindungsart, 1);
        const QStringList erwartet = kennung() + nacharbeit + anmeldung();
        // The poll's own requests follow.
        QTRY_VERIFY_WITH_TIMEOUT(regler->anfragen.size() > erwartet.size(), 30000);
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        QVERIFY(ruhigAbwarten());
        QCOMPARE(regler->anfragen.mid(0, erwartet.size()), erwartet);
        // The regulator gets its time to store: 2 s of silence after "kx" is answered and after
        // "ky", without a nested wait.
        const QList<qint64> zeiten = regler->zeiten;
        regler->leeren();
        for (const char* speichernd : {"kx", "ky"}) {
            const int i = int(erwartet.indexOf(QLatin1String(speichernd)));
            if (i < 0)
                continue;
            QVERIFY(i + 1 < zeiten.size());
            QVERIFY2(zeiten[i + 1] - zeiten[i] >= 1950,
                     qPrintable(QStringLiteral("%1 ms after %2").arg(zeiten[i + 1] - zeiten[i]).arg(speichernd)));
        }
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
        QVERIFY(!eintragVorhanden(schluessel));
        QVERIFY(eintragVorhanden("ZAV2_11111"));
        QVERIFY(!ZAVTest::HinweisSichtbar(form.get()));
        QCOMPARE(z.zugriffsstufe, 0);
        if (eintrag.isEmpty()) {
            QCOMPARE(dateiInhalt(), vorher);
            return;
        }
        // What reached the regulator, and that it was stored.
        QCOMPARE(z.einstellungen.beleuchtung, !nacharbeit.contains("bl 0"));
        QCOMPARE(z.einstellungen.relaisFehlermaske, nacharbeit.contains("rmerr 6207") ? 6207 : 0);
        QCOMPARE(z.einstellungen.gasflussDR, nacharbeit.contains("fpr 0") ? 0 : 10);
        QCOMPARE(z.einstellungen.relaisModus, !nacharbeit.contains("nrly 0"));
        QVERIFY(!z.aenderungenUngespeichert);
        QVERIFY(!form->ZAVAenderungenOffen);
    }

    // The last record of the section goes with its section: the file holds no empty
    // [ZAV_Update] afterwards, and what else it holds stays as it was.
    void updateAbschnittEntfernt()
    {
        regler->sim.setFirmware(1, 9, 0);
        const QByteArray vorher = dateiInhalt();
        eintragSchreiben("ZAV2Net_34567", "A.1.7.0");
        QVERIFY(dateiInhalt() != vorher);

        seriellVerbinden();
        QVERIFY(ruhigAbwarten());

        QCOMPARE(form->ZAVVerbindungsart, 1);
        QVERIFY(!eintragVorhanden("ZAV2Net_34567"));
        TIniDatei ini;
        QVERIFY(ini.Laden(pfad()));
        QVERIFY(!ini.SectionExists("ZAV_Update"));
        QCOMPARE(dateiInhalt(), vorher);
    }

    void updateNachTcp()
    {
        // A TCP connect never runs the follow-up: the record waits for the next serial connect.
        eintragSchreiben("ZAV2Net_34567", "A.1.2.0");
        form->ZAVIPAdresse = "127.0.0.1";
        form->ZAVVerbinden(2);
        ZAVTest::PollPause = form->ZAVAbfrage->pausieren();
        QVERIFY(ruhigAbwarten());
        QCOMPARE(form->ZAVVerbindungsart, 2);
        QTRY_COMPARE_WITH_TIMEOUT(regler->anfragen, anmeldung(), 10000);
        QVERIFY(eintragVorhanden("ZAV2Net_34567"));
    }

    void updateVerbindungVerloren_data()
    {
        QTest::addColumn<QString>("stummAb"); // the regulator falls silent at this request
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("during the identity queries") << "v" << QStringList{"v", "v", "v", "v"};
        QTest::newRow("during the follow-up")
            << "rmerr 6207"
            << QStringList{"v", "ksn", "variante", "pw ***", "v", "bl 0", "rmerr 6207", "rmerr 6207", "rmerr 6207",
                           "rmerr 6207"};
    }

    void updateVerbindungVerloren()
    {
        // A follow-up that did not reach the regulator keeps its record for the next connect.
        QFETCH(QString, stummAb);
        QFETCH(QStringList, zeilen);
        regler->sim.setFirmware(1, 7, 0);
        eintragSchreiben("ZAV2Net_34567", "A.1.2.0");
        // The lines are counted: until the regulator falls silent a reply late on a loaded machine
        // must bring no resent copy; from then on the copies and the give-up are the case.
        const int zeitlimit = form->ZAVAnfragen->zeitlimitMs();
        form->ZAVAnfragen->setZeitlimitMs(60000);
        const auto zurueck = qScopeGuard([&] { form->ZAVAnfragen->setZeitlimitMs(zeitlimit); });
        ZAVTest::Beobachter b(regler->sim, &ZavSimulator::anfrageEmpfangen, [&](const QString& zeile) {
            if (zeile != stummAb)
                return;
            regler->sim.setStumm(true);
            // Its own time-out from the first copy on (the change restarts the running wait).
            if (form->ZAVAnfragen->zeitlimitMs() != zeitlimit)
                form->ZAVAnfragen->setZeitlimitMs(zeitlimit);
        });

        seriellVerbinden();
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVVerbindungsart, 0, 30000);
        QVERIFY(ruhigAbwarten());

        QCOMPARE(regler->nehmen(), zeilen);
        QVERIFY(eintragVorhanden("ZAV2Net_34567"));
        QVERIFY(ZAVTest::KeinePauseAusserDerEigenen(form));
        // The link loss is reported over the home page, and the follow-up leaves that notice up.
        QTRY_COMPARE(ZAVTest::HinweisText(form.get()), Texte("LabelKommunikationsfehler") + "\n" + Texte("LabelKeineAntwort"));
        QVERIFY(!form->SeitenwechselAnstehend());
        QCOMPARE(form->AktuelleSeite, 34);
        QVERIFY(ZAVTest::HinweisSichtbar(form.get()));
    }
};

QTEST_MAIN(TestZAVUpdateNacharbeiten)
#include "tst_zavupdatenacharbeiten.moc"
