#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/IniDatei.h"
#include "zav/ZAVFirmware.h"
#include "zav/ZAVTestRegler.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/pages/ZAVSeitenHilfe.h"
#include "zav/service/ZAVKalibrierZeiten.h"
#include "zav/service/ZAVKalibrierablauf.h"

// What the reports and the settings file take from the regulator: before this link reported the
// serial number and the version, the form still holds an earlier regulator's (4711, A.0.7.0), and
// none of it may reach a protocol, a log header or the firmware-update follow-up; once reported, the
// regulator's own values do. The simulator (serial number 34567, A.1.9.0, not the Net variant) on
// loopback TCP, whose connect asks nothing of its own.
class TestZAVGemeldeteDateiwerte : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<ZAVTest::Regler> regler;
    QTemporaryDir dir;

    TIniDatei einstellungen() const
    {
        TIniDatei ini;
        ini.Laden(form->EinstellungenPfad());
        return ini;
    }

    enum class Verweigerung { Keine, Fehler };
    // The regulator answers its version, serial number and variant with an error: none is reported.
    void verweigern(Verweigerung art)
    {
        if (art == Verweigerung::Keine) {
            regler->sim.setAntwortForm({});
            return;
        }
        regler->sim.setAntwortForm([](const QByteArray& anfrage, const QByteArray& antwort) -> QByteArray {
            const QByteArray wort = anfrage.trimmed().split(' ').value(0);
            if (wort == "v" || wort == "ksn" || wort == "variante")
                return wort + " err 1";
            return antwort;
        });
    }

    void ruhig() { QVERIFY(ZAVTest::RuhigAbwarten(form.get(), &regler->sim)); }

    QString erste(const QString& pfad, const QByteArray& anfang) const
    {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<no file>");
        for (const QByteArray& z : f.readAll().split('\n'))
            if (z.startsWith(anfang))
                return QString::fromLatin1(z.mid(anfang.size()).trimmed());
        return QStringLiteral("<no line>");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        regler = std::make_unique<ZAVTest::Regler>();
        form = ZAVTest::FormErstellen();
        QVERIFY(form);
        form->MonitoringPfad = dir.path() + QLatin1Char('/');
    }

    void cleanupTestCase()
    {
        form.reset();
        regler.reset();
    }

    void init()
    {
        regler->sim.zustand().netVariante = false;
        verweigern(Verweigerung::Keine);
        form->Benutzerlevel = 2;
        TIniDatei ini;
        QVERIFY(ini.Laden(form->EinstellungenPfad()));
        ini.EraseSection(QStringLiteral("ZAV_Update"));
        QVERIFY(ini.Speichern());
        QVERIFY(ZAVTest::Verbinden(form.get(), *regler, 2));
        // An earlier regulator's values, which this link has not reported.
        form->ZAVSeriennummer = 4711;
        form->ZAVFirmwareText = QStringLiteral("A.0.7.0");
        form->ZAVNetVariante = false;
        QVERIFY(!form->ZAVWertBekannt(ZAVWort::Ksn) && !form->ZAVWertBekannt(ZAVWort::V));
    }

    void cleanup()
    {
        verweigern(Verweigerung::Keine);
        ZAVTest::Trennen(form.get());
        form->PanelHinweis->hide();
    }

    void dateiwerte_data()
    {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<bool>("gemeldet");
        for (const char* ort : {"calibration protocol", "monitoring log header", "update follow-up"}) {
            QTest::newRow(qPrintable(QString::fromLatin1(ort) + QStringLiteral(", before the report")))
                << QString::fromLatin1(ort) << false;
            QTest::newRow(qPrintable(QString::fromLatin1(ort) + QStringLiteral(", after the report")))
                << QString::fromLatin1(ort) << true;
        }
    }

    void dateiwerte()
    {
        QFETCH(QString, ort);
        QFETCH(bool, gemeldet);
        // Before the report the follow-up's own reads of them bring no value; the other places ask nothing.
        if (gemeldet) {
            ZAVFirmwareLesen();
            ZAVSeriennummerLesen();
            ZAVVarianteLesen();
            ruhig();
            QCOMPARE(form->ZAVSeriennummer, 34567);
        } else {
            verweigern(Verweigerung::Fehler);
        }
        const QString seriennummer = gemeldet ? QStringLiteral("34567") : QString();
        const QString firmware = gemeldet ? QStringLiteral("A.1.9.0") : QString();

        if (ort == QLatin1String("calibration protocol")) {
            TZAVKalibrierablauf ablauf(ZAVKalibrierZeiten{});
            QVERIFY(ablauf.ProtokolldatenErmitteln());
            QCOMPARE(ablauf.Protokoll.Seriennummer, seriennummer);
            QCOMPARE(ablauf.Protokoll.Firmware, firmware);
        } else if (ort == QLatin1String("monitoring log header")) {
            ZAVSeitenHilfe::SeiteBauen(form.get(), 40);
            QVERIFY(FrameZAVMonitoring);
            form->LogDateiname = QStringLiteral("Kopf_%1").arg(gemeldet);
            QVERIFY(FrameZAVMonitoring->LogdateiAnlegen(false));
            QVERIFY(FrameZAVMonitoring->LogdateiSchliessen());
            QCOMPARE(erste(form->MonitoringPfad + form->LogDateiname + QStringLiteral(".csv"), "Firmware;"), firmware);
        } else {
            // A record under the earlier regulator's number: only that regulator's follow-up may take it.
            TIniDatei ini = einstellungen();
            ini.WriteString(QStringLiteral("ZAV_Update"), QStringLiteral("ZAV2_4711"), QStringLiteral("A.1.0.0"));
            ini.WriteString(QStringLiteral("ZAV_Update"), QStringLiteral("ZAV2_34567"), QStringLiteral("A.1.0.0"));
            QVERIFY(ini.Speichern());
            if (!gemeldet)
                form->ZAVSeriennummer = 34567; // the stale number happens to match a record
            regler->leeren();
            ZAVUpdateNacharbeiten();
            const QStringList anfragen = regler->nehmen();
            QCOMPARE(anfragen.contains(QStringLiteral("kx")), gemeldet);
            QCOMPARE(einstellungen().ValueExists(QStringLiteral("ZAV_Update"), QStringLiteral("ZAV2_34567")), !gemeldet);
            QVERIFY(einstellungen().ValueExists(QStringLiteral("ZAV_Update"), QStringLiteral("ZAV2_4711")));
        }
    }
};

QTEST_MAIN(TestZAVGemeldeteDateiwerte)
#include "tst_zavgemeldetedateiwerte.moc"
