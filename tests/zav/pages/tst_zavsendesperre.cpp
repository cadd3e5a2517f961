#include <QDeadlineTimer>
#include <QtTest>

#include "PanelTestMain.h"
#include "app/Hinweis.h"
#include "app/Texte.h"
#include "link/GemeinsamerPort.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/pages/ZAVSpaeteAntworten.h"

using namespace SpaeteAntworten;

// The whole program ending its regulator link 1 s into the send block after "on 0", with the
// regulator at the service level: unlinked, the device selection opened, the window closed, the
// program language restarted, the station connected on the shared port. The regulator takes the
// log-out only after the block: the program waits for it with the notice that the link closes,
// logs out, and only then goes on (closes, starts the new instance, gives the port to the
// station).
class TestZAVSendesperre : public QObject
{
    Q_OBJECT

private:
    ZAVPruefstand p;
    QStringList starts;

private slots:
    void initTestCase() { SprachdateienDesBuildsSetzen(); }

    void cleanup()
    {
        if (p.f())
            p.f()->DWUVerbinden(0);
        p.beenden();
    }

    void endeInSendesperre_data()
    {
        QTest::addColumn<bool>("seriell");
        QTest::addColumn<QString>("ende");
        for (bool seriell : {false, true}) {
            const char* t = seriell ? "pty" : "tcp";
            QTest::addRow("%s, unlinked", t) << seriell << "trennen";
            QTest::addRow("%s, device selection", t) << seriell << "auswahl";
            QTest::addRow("%s, window closed", t) << seriell << "schliessen";
            QTest::addRow("%s, language restart", t) << seriell << "sprache";
        }
        QTest::addRow("pty, station connected") << true << "station";
    }

    void endeInSendesperre()
    {
        QFETCH(bool, seriell);
        QFETCH(QString, ende);
        p.starten(seriell, 2);
        SA_WEITER;
        starts.clear();
        TMainForm* f = p.f();
        // Whether the regulator had taken the log-out when the new instance was started.
        QList<int> stufeBeimStart;
        f->ProgrammStarter = [&](const QString& programm, const QStringList& argumente) {
            starts.append(QStringList{programm} + argumente);
            stufeBeimStart.append(p.sim->zustand().zugriffsstufe);
            return true;
        };
        p.verbindenBisHome();
        SA_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(p.sim->zustand().zugriffsstufe, 2, Frist);
        p.sperreAbwarten();
        SA_WEITER;

        // When the regulator took the log-out: the block over, the window still there, the port
        // still the regulator's.
        QDeadlineTimer sperreEnde;
        QList<bool> nachSperre;
        QList<bool> fensterDa;
        QList<bool> portBeimRegler;
        QObject::connect(p.sim.get(), &ZavSimulator::anfrageEmpfangen, p.sim.get(), [&](const QString& z) {
            // Only the log-out: the link is shown gone before it goes out.
            if (z != QLatin1String("pw ***") || f->ZAVVerbindungsart != 0)
                return;
            nachSperre.append(sperreEnde.hasExpired());
            fensterDa.append(f->isVisible());
            portBeimRegler.append(!f->ComPort->haelt(GemeinsamerPort::Halter::Station));
        });

        p.anfragen.clear();
        ZAVEinAusSchalten(false);
        QTRY_VERIFY_WITH_TIMEOUT(f->ZAVSendesperreAktiv() && p.anfragen.contains(QStringLiteral("on 0")), Frist);
        sperreEnde = f->ZAVSendesperreEnde();
        QCOMPARE(p.anfragen.last(), QStringLiteral("on 0"));
        p.anfragen.clear();
        QTest::qWait(1000);
        QVERIFY2(f->ZAVSendesperreAktiv(), "the block was over before the end (a very slow machine)");

        if (ende == QLatin1String("trennen")) {
            f->ZAVVerbinden(0);
        } else if (ende == QLatin1String("auswahl")) {
            // Zurück on the home page.
            f->BefehlIntern(254);
            QTRY_VERIFY_WITH_TIMEOUT(f->AktuelleSeite == 0 && !f->SeitenwechselAnstehend(), Frist);
        } else if (ende == QLatin1String("schliessen")) {
            QVERIFY(!f->close());
        } else if (ende == QLatin1String("sprache")) {
            f->SprachIndexVorher = f->SprachIndex;
            f->SprachIndex = f->SprachIndex == 2 ? 1 : 2;
            f->Hinweisfrage = 2;
            f->BefehlIntern(250);
        } else {
            f->DWUComPort = ZAVPortNummer;
            f->DWUVerbinden(1);
            QCOMPARE(f->DWUVerbindung, 0);
        }
        // The link is shown gone at once; the notice says why the program waits.
        QCOMPARE(f->ZAVVerbindungsart, 0);
        QCOMPARE(f->FrameNavigation->LabelVerbindungsstatus->text(), Texte("LabelNichtVerbunden"));
        QVERIFY(!f->PanelHinweis->isHidden());
        QCOMPARE(f->FrameHinweis->LabelHinweis->text(),
                 Texte("LabelBitteWarten") + "\n" + Texte("LabelVerbindungWirdGetrennt"));
        QVERIFY(f->isVisible());
        QVERIFY(starts.isEmpty());

        QTRY_COMPARE_WITH_TIMEOUT(nachSperre, QList<bool>{true}, Frist);
        QCOMPARE(fensterDa, QList<bool>{true});
        QCOMPARE(portBeimRegler, QList<bool>{true});
        QTRY_COMPARE_WITH_TIMEOUT(p.sim->zustand().zugriffsstufe, 0, Frist);
        if (ende == QLatin1String("schliessen") || ende == QLatin1String("sprache")) {
            QTRY_VERIFY_WITH_TIMEOUT(!f->isVisible(), Frist);
        } else {
            if (ende == QLatin1String("station")) {
                QTRY_COMPARE_WITH_TIMEOUT(f->DWUVerbindung, 1, Frist);
                QVERIFY(f->ComPort->haelt(GemeinsamerPort::Halter::Station));
            }
            QTRY_VERIFY_WITH_TIMEOUT(!f->ZAVAnfragen->verbunden(), Frist);
            QVERIFY(f->isVisible());
            QVERIFY(!f->EingabenGesperrt());
            // The waiting notice went with the link (the station may report its own by now).
            QTRY_VERIFY_WITH_TIMEOUT(f->PanelHinweis->isHidden()
                                         || f->FrameHinweis->LabelHinweis->text()
                                                != Texte("LabelBitteWarten") + "\n" + Texte("LabelVerbindungWirdGetrennt"),
                                     Frist);
            QCOMPARE(f->AktuelleSeite, ende == QLatin1String("auswahl") ? 0 : ZAVHome);
        }
        QCOMPARE(p.anfragen.mid(0, 1), QStringList{QStringLiteral("pw ***")});
        QCOMPARE(starts.size(), ende == QLatin1String("sprache") ? 1 : 0);
        QCOMPARE(stufeBeimStart, ende == QLatin1String("sprache") ? QList<int>{0} : QList<int>{});
    }
};

KTS_PANEL_TEST_MAIN(TestZAVSendesperre)
#include "tst_zavsendesperre.moc"
