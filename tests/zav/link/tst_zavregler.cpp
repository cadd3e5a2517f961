#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "app/Programmeinstellungen.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "link/FakeGeraet.h"
#include "link/GemeinsamerPort.h"
#include "zav/link/ZAVAnbindung.h"
#include "zav/link/ZAVAntwortParser.h"
#include "zav/link/ZAVPruefregler.h"
#include "zav/link/ZAVRegler.h"
#include "zav/link/Zav_funktionen.h"

// The regulator without a window: what a reply ends, what the record and the pages get, which
// values are known, the log-in, the log-out, the firmware query and the restart, on an in-memory
// device, a loopback socket or the simulator. Only the log-out behind a late log-in waits for a
// time-out.
namespace {

QString zeilen(const QList<QByteArray>& geschrieben)
{
    QStringList z;
    for (const QByteArray& d : geschrieben)
        z.append(QString::fromLatin1(d).trimmed());
    return z.join(QLatin1Char('|'));
}

// The regulator linked to an in-memory device (as over TCP), with a reply already seen.
struct Aufbau
{
    Programmeinstellungen e;
    GemeinsamerPort port;
    Pruefregler r{&port, e};
    FakeGeraet g;

    Aufbau()
    {
        r.ZAVVerbindungsart = 2;
        r.ZAVAntwortErhalten = true;
        r.ZAVAnfragen->verbindungBeginnt(&g);
    }
    void antworten(const char* zeile) { g.liefern(QByteArray(zeile) + "\r\n"); }
    void anfragen(const QString& text)
    {
        r.ZAVAntwortErwartet = true;
        r.ZAVBefehlSenden(text, false);
    }
};

} // namespace

class TestZAVRegler : public QObject
{
    Q_OBJECT

private slots:
    // Which line ends the open request: its keyword (and number), whatever value it carries, or
    // an error; a line naming something else is stored and ends nothing.
    void antwortZuordnung_data()
    {
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("beendet");
        QTest::addColumn<double>("staudruck");
        QTest::addColumn<bool>("hinweis");

        QTest::newRow("own value") << "outp 12" << "outp 12" << true << 1.2 << false;
        QTest::newRow("limited value") << "outp 12" << "outp 11" << true << 1.1 << false;
        QTest::newRow("error") << "outp 99" << "outp 99 err 3" << true << 1.0 << true;
        QTest::newRow("another keyword") << "v" << "outp 11" << false << 1.1 << false;
        QTest::newRow("wrong shape") << "outp 12" << "outp" << false << 1.0 << false;
        QTest::newRow("bare rlyoff") << "rlyoff 1" << "rlyoff" << true << 1.0 << false;
        QTest::newRow("log-in by level") << "pw 2759" << "Access Level 2" << true << 1.0 << false;
    }
    void antwortZuordnung()
    {
        QFETCH(QString, anfrage);
        QFETCH(QString, antwort);
        QFETCH(bool, beendet);
        QFETCH(double, staudruck);
        QFETCH(bool, hinweis);
        Aufbau a;
        a.r.ZAVAusgangsstaudruck = 1.0;
        a.anfragen(anfrage);
        QCOMPARE(a.r.ZAVOffeneAnfrage(), anfrage);
        a.antworten(antwort.toLatin1().constData());
        QCOMPARE(a.r.ZAVAnfragen->offen(), !beendet);
        QCOMPARE(a.r.ZAVAusgangsstaudruck, staudruck);
        QCOMPARE(!a.r.berichteMit(QStringLiteral("hinweis:")).isEmpty(), hinweis);
        QCOMPARE(a.g.geschrieben.size(), 1);
    }

    // A value the user set is held against replies until its write has ended; a write answered
    // with another value ends the hold at once.
    void halten_data()
    {
        QTest::addColumn<QString>("schreibAntwort");
        QTest::addColumn<double>("nachSchreiben");
        QTest::addColumn<double>("nachAbfrage");

        QTest::newRow("write answered with its value") << "outp 12" << 1.2 << 1.0;
        QTest::newRow("write answered limited") << "outp 11" << 1.1 << 1.0;
    }
    void halten()
    {
        QFETCH(QString, schreibAntwort);
        QFETCH(double, nachSchreiben);
        QFETCH(double, nachAbfrage);
        Aufbau a;
        a.antworten("outp 10");
        QCOMPARE(a.r.ZAVAusgangsstaudruck, 1.0);
        a.r.berichte.clear();
        // A query open on the wire: the write waits behind it.
        a.anfragen(QStringLiteral("v"));
        a.r.ZAVWertSetzen(QStringLiteral("outp 12"), [&] { a.anfragen(QStringLiteral("outp 12")); });
        QCOMPARE(a.r.ZAVAusgangsstaudruck, 1.2);
        QVERIFY(a.r.berichte.contains(QStringLiteral("seite:%1:1.2").arg(int(ZAVSeitenaufrufArt::AusgangsstaudruckAnzeigen))));
        // A poll value read before the write reached the regulator.
        a.antworten("outp 10");
        QCOMPARE(a.r.ZAVAusgangsstaudruck, 1.2);
        QVERIFY(!a.r.berichte.contains(QStringLiteral("seite:%1:1").arg(int(ZAVSeitenaufrufArt::AusgangsstaudruckAnzeigen))));
        a.antworten("v A.1.9.0");
        QCOMPARE(zeilen(a.g.geschrieben), QStringLiteral("v|outp 12"));
        a.antworten(schreibAntwort.toLatin1().constData());
        QCOMPARE(a.r.ZAVAusgangsstaudruck, nachSchreiben);
        QTRY_VERIFY_WITH_TIMEOUT(a.r.ZAVAnfragen->ruhig() && a.r.ZAVSchrittwerteUnterwegs.isEmpty(), 10000);
        // The hold has ended: the regulator's next reply rules.
        a.antworten("outp 10");
        QCOMPARE(a.r.ZAVAusgangsstaudruck, nachAbfrage);
    }

    // Known values belong to the link they were reported or set on; an error reply makes nothing
    // known.
    void bekannt()
    {
        Aufbau a;
        const ZAVWertschluessel outp{ZAVWort::Outp, -1};
        const ZAVWertschluessel gs3{ZAVWort::Gs, 3};
        const ZAVWertschluessel gs4{ZAVWort::Gs, 4};
        QVERIFY(!a.r.ZAVWertBekannt(outp));
        a.antworten("outp 99 err 3");
        QVERIFY(!a.r.ZAVWertBekannt(outp));
        a.antworten("outp 10");
        a.antworten("gs 3 1");
        QVERIFY(a.r.ZAVWertBekannt(outp));
        QVERIFY(a.r.ZAVWertBekannt(gs3));
        QVERIFY(!a.r.ZAVWertBekannt(gs4));
        a.r.ZAVWertSetzen(QStringLiteral("gs 4 0"), [&] { a.anfragen(QStringLiteral("gs 4 0")); });
        QVERIFY(a.r.ZAVWertBekannt(gs4));

        // A new link knows nothing yet.
        a.r.ZAVAnfragen->verbindungEndet();
        a.r.ZAVAnfragen->verbindungBeginnt(&a.g);
        QVERIFY(!a.r.ZAVWertBekannt(outp));
        QVERIFY(!a.r.ZAVWertBekannt(gs3));
        a.antworten("outp 10");
        QVERIFY(a.r.ZAVWertBekannt(outp));
    }

    // The log-in levels and the firmware gate.
    void anmeldenUndFirmware_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("mindestens");

        QTest::newRow("below") << "v A.1.6.9" << false;
        QTest::newRow("equal") << "v A.1.7.0" << true;
        QTest::newRow("above, letter ignored") << "v B.2.0.0" << true;
        QTest::newRow("no version") << "v A.1" << false;
    }
    void anmeldenUndFirmware()
    {
        QFETCH(QString, version);
        QFETCH(bool, mindestens);
        Aufbau a;
        a.e.ZAVZugangscodeService = 1234;
        a.g.beimSchreiben = [&](int) {
            const QString z = QString::fromLatin1(a.g.geschrieben.last()).trimmed();
            QMetaObject::invokeMethod(&a.g, [&a, z, version] {
                if (z.startsWith(QLatin1String("pw")))
                    a.antworten("Access Level 2");
                else if (z == QLatin1String("cspw"))
                    a.antworten("cspw 4711");
                else if (z == QLatin1String("v"))
                    a.antworten(version.toLatin1().constData());
            }, Qt::QueuedConnection);
        };
        int ergebnis = -1;
        a.r.ZAVAnmelden(2);
        a.r.ZAVAntwortErwartet = true;
        a.r.ZAVBefehlSenden(QStringLiteral("cspw"), false);
        a.r.ZAVAnmelden(1);
        a.r.ZAVAnmelden(4); // no such level: nothing
        a.r.ZAVFirmwareMindestens(1, 7, 0, [&](bool ja) { ergebnis = ja; });
        QTRY_VERIFY_WITH_TIMEOUT(ergebnis >= 0, 10000);
        QCOMPARE(bool(ergebnis), mindestens);
        // Level 1 takes the device password the regulator reported just before.
        QCOMPARE(zeilen(a.g.geschrieben), QStringLiteral("pw 1234|cspw|pw 4711|v"));
    }

    // A link on which the log-in went out logs out before it ends, also when the disconnect comes
    // before the regulator's first reply: the disconnect waits for the open log-in at most its
    // time-out (no copy of it goes out), then the log-out goes out and the link ends. The window
    // shows the link gone at once.
    void abmeldenVorErsterAntwort_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<int>("verzoegerung");
        // The log-in answered at once, after the disconnect has begun, or 700 ms late: well past
        // its time-out, which comes first whatever the load.
        for (const char* t : {"tcp", "pty"}) {
            QTest::addRow("%s, answered in time", t) << QString::fromLatin1(t) << 0;
            QTest::addRow("%s, answered after its time-out", t) << QString::fromLatin1(t) << 700;
        }
    }
    void abmeldenVorErsterAntwort()
    {
        QFETCH(QString, transport);
        QFETCH(int, verzoegerung);
        ZAVPruefaufbau a;
        a.sim.setVerzoegerungMs(verzoegerung);
        // Each log-in request as the regulator took it: the access level it left the regulator at.
        QStringList stufen;
        connect(&a.sim, &ZavSimulator::anfrageEmpfangen, &a.sim, [&](const QString& z) {
            if (z.startsWith(QLatin1String("pw ")))
                QMetaObject::invokeMethod(&a.sim, [&] {
                    stufen.append(QStringLiteral("pw:%1").arg(a.sim.zustand().zugriffsstufe));
                }, Qt::QueuedConnection);
        });
        // The second tap on the link's tile comes as the regulator takes the log-in, before it
        // answers: decided by the request, not by the clock.
        bool getrennt = false;
        bool ohneAntwort = false;
        connect(&a.sim, &ZavSimulator::anfrageEmpfangen, &a.sim, [&](const QString& z) {
            if (!z.startsWith(QLatin1String("pw ")) || getrennt)
                return;
            ohneAntwort = !a.r.ZAVAntwortErhalten;
            a.r.ZAVVerbinden(0);
            getrennt = true;
            QCOMPARE(a.r.ZAVVerbindungsart, 0);
            QCOMPARE(a.r.berichte.last(), QStringLiteral("status:0"));
        });
        a.r.ZAVVerbinden(ZAVPruefaufbau::Modus(transport));
        QTRY_VERIFY_WITH_TIMEOUT(getrennt, 20000);
        QVERIFY(ohneAntwort);
        QTRY_VERIFY_WITH_TIMEOUT(!a.r.ZAVAnfragen->verbunden() && a.ruhig(), 20000);
        // The log-in at the service level, then the log-out; nothing else of the link went out.
        QTRY_COMPARE_WITH_TIMEOUT(stufen, (QStringList{QStringLiteral("pw:2"), QStringLiteral("pw:0")}), 20000);
        QCOMPARE(a.anfragen, (QStringList{QStringLiteral("pw ***"), QStringLiteral("pw ***")}));
        QCOMPARE(a.sim.zustand().zugriffsstufe, 0);
        QCOMPARE(a.r.ZAVVerbindungsart, 0);
        QVERIFY(a.r.berichteMit(QStringLiteral("verlust:")).isEmpty());
    }

    // Once the user has ended the link, what it still brings changes no value and shows nothing:
    // the answer of the read open at the unlink, in its time or after its time-out (the log-out
    // already on the wire). It still ends its request, so the log-out follows, and its reply ends
    // the link.
    void nachTrennenNichtsUebernommen_data()
    {
        QTest::addColumn<QString>("lesen");
        QTest::addColumn<bool>("nachZeitlimit");
        for (const char* l : {"bm", "sys", "ga", "iv 4"})
            for (bool z : {false, true})
                QTest::addRow("%s, %s", l, z ? "after its time-out" : "in its time") << QString::fromLatin1(l) << z;
    }
    void nachTrennenNichtsUebernommen()
    {
        QFETCH(QString, lesen);
        QFETCH(bool, nachZeitlimit);
        Aufbau a;
        a.r.ZAVAnfragen->setZeitlimitMs(nachZeitlimit ? 50 : 60000);
        a.r.ZAVRegelungsart = 0;
        a.r.ZAVDurchfluss = 5.0;
        // What the regulator reports by the time it answers differs from what this link showed.
        ZavSimulator sim;
        sim.zustand().einstellungen.regelungsart = 1;
        sim.zustand().einstellungen.aktiveGasart = 3;
        sim.setStatuswort(0x10);
        const QByteArray antwort = sim.antwort(lesen.toLatin1());
        QVERIFY(!antwort.isEmpty());

        a.anfragen(lesen);
        QCOMPARE(a.r.ZAVOffeneAnfrage(), lesen);
        bool spaet = false;
        if (nachZeitlimit)
            a.g.beimSchreiben = [&](int nummer) {
                // The read was given up and the log-out is written: now its answer comes.
                if (nummer != 2 || spaet)
                    return;
                spaet = true;
                a.r.ZAVAnfragen->setZeitlimitMs(60000);
                a.g.liefern(antwort + "\r\n");
            };
        a.r.ZAVVerbinden(0);
        QCOMPARE(a.r.ZAVVerbindungsart, 0);
        a.r.berichte.clear();
        const QByteArray ende = "pw " + QByteArray::number(a.e.ZAVZugangscodeAbmelden) + "\r";
        if (nachZeitlimit) {
            QTRY_VERIFY_WITH_TIMEOUT(spaet, 10000);
        } else {
            a.g.liefern(antwort + "\r\n");
            QCOMPARE(a.g.geschrieben.size(), 2);
        }
        QCOMPARE(a.g.geschrieben.value(1), ende);

        QCOMPARE(a.r.ZAVRegelungsart, quint8(0));
        QCOMPARE(a.r.ZAVAktiveGasart, -1);
        QCOMPARE(a.r.ZAVDurchfluss, 5.0);
        for (int k = 0; k < ZAVFehlerklassenAnzahl; ++k)
            QVERIFY(!a.r.ZAVFehlerflags[k]);
        QCOMPARE(a.r.berichte, QStringList());

        a.antworten("Access Level 0");
        QTRY_VERIFY_WITH_TIMEOUT(!a.r.ZAVAnfragen->verbunden() && !a.r.ZAVReglerAnbindung->trennungLaeuft(), 10000);
        QCOMPARE(a.g.geschrieben.size(), 2);
        QCOMPARE(a.r.berichte, QStringList());
    }

    // While the link ends, the log-out ends only on its own reply (the regulator granting access
    // level 0) or its time-out: a line that answers another request (an error line of another
    // keyword, line noise or an odd regulator; a log-in reply granting a level above 0) ends nothing
    // and shows nothing. The read open at the unlink is answered in its time (400 ms) or after a
    // copy of it went out (700 ms, its copy's answer still owed); the line comes while the log-out
    // is open, and the link ends only after the log-out's own reply. The time-out is out of reach
    // from the unlink on.
    void abmeldungNurMitEigenerAntwort_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<int>("verzoegerung");
        QTest::addColumn<QString>("fremd");
        for (const char* t : {"tcp", "pty"})
            for (int ms : {400, 700})
                for (const char* z : {"bm err 3", "Access Level 2", "pw 3"})
                    QTest::addRow("%s, %d ms, %s", t, ms, z) << QString::fromLatin1(t) << ms << QString::fromLatin1(z);
    }
    void abmeldungNurMitEigenerAntwort()
    {
        QFETCH(QString, transport);
        QFETCH(int, verzoegerung);
        QFETCH(QString, fremd);
        ZAVPruefaufbau a;
        a.r.level = 2;
        QVERIFY(a.verbinden(ZAVPruefaufbau::Modus(transport)));
        QCOMPARE(a.sim.zustand().zugriffsstufe, 2);
        a.sim.setVerzoegerungMs(verzoegerung);
        const int kopien = verzoegerung > a.r.ZAVAnfragen->zeitlimitMs() ? 2 : 1;

        // What the link reads, and where it ends.
        QStringList gelesen;
        QObject beobachter;
        connect(a.r.ZAVReglerAnbindung, &ZAVAnbindung::antwort, &beobachter,
                [&](const QByteArray& z) { gelesen.append(QString::fromLatin1(z)); });
        connect(a.r.ZAVReglerAnbindung, &ZAVAnbindung::trennungBeendet, &beobachter,
                [&] { gelesen.append(QStringLiteral("ende")); });
        int gaGehoert = 0;
        int gelesenBeimEinschieben = -1;
        QString offenBeimEinschieben;
        connect(&a.sim, &ZavSimulator::anfrageEmpfangen, &beobachter, [&](const QString& z) {
            if (z == QLatin1String("ga") && ++gaGehoert == kopien) {
                a.r.ZAVAnfragen->setZeitlimitMs(60000);
                a.r.ZAVVerbinden(0);
            } else if (z == QLatin1String("pw ***") && gelesenBeimEinschieben < 0) {
                offenBeimEinschieben = a.r.ZAVOffeneAnfrage();
                gelesenBeimEinschieben = int(gelesen.size());
                a.sim.zeileEinschieben(fremd.toLatin1());
            }
        });
        a.r.ZAVAntwortErwartet = true;
        a.r.ZAVBefehlSenden(QStringLiteral("ga"), false);
        QTRY_VERIFY_WITH_TIMEOUT(gelesen.contains(QStringLiteral("ende")), 20000);
        QVERIFY(!a.r.ZAVAnfragen->verbunden());

        // The log-out was open when the line came, and the line ended nothing.
        QCOMPARE(offenBeimEinschieben, "pw " + QString::number(a.e.ZAVZugangscodeAbmelden));
        const QStringList danach = gelesen.mid(gelesenBeimEinschieben);
        QCOMPARE(danach.value(0), fremd);
        QCOMPARE(danach.mid(danach.size() - 2), (QStringList{QStringLiteral("Access Level 0"), QStringLiteral("ende")}));
        QStringList gehoert(kopien, QStringLiteral("ga"));
        gehoert.append(QStringLiteral("pw ***"));
        QCOMPARE(a.anfragen, gehoert);
        QCOMPARE(a.r.berichte, QStringList{QStringLiteral("status:0")});
        QCOMPARE(a.sim.zustand().zugriffsstufe, 0);
    }

    // An unlink with a change open, the home page on screen and replies 700 ms late: the poll's
    // log-in is open with a copy of it on the wire. The ending's store goes out after the log-in's
    // answer and is dropped at its time-out; then the log-out goes out. A line that answers another
    // request (a log-in answer the regulator still owed, an error line of another keyword) comes
    // while the store or the log-out is open: it ends nothing, the store's late "ky done" is taken
    // and its success notice shows, and the link ends with the log-out's own reply. The time-out is
    // out of reach from the moment the line comes.
    void speichernBeimTrennenTrotzFremderZeile_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QString>("fremd");
        QTest::addColumn<QString>("bei"); // the request open when the line comes
        for (const char* t : {"tcp", "pty"}) {
            for (const char* z : {"Access Level 2", "pw 3", "bm err 3"})
                QTest::addRow("%s, %s, log-out open", t, z) << QString::fromLatin1(t) << QString::fromLatin1(z) << "pw ***";
            QTest::addRow("%s, bm err 3, store open", t) << QString::fromLatin1(t) << "bm err 3" << "ky";
        }
    }
    void speichernBeimTrennenTrotzFremderZeile()
    {
        QFETCH(QString, transport);
        QFETCH(QString, fremd);
        QFETCH(QString, bei);
        ZAVPruefaufbau a;
        a.r.level = 2;
        a.r.speichernBeimTrennen = true;
        a.sim.zustand().einstellungen.regelungsart = 0;
        QVERIFY(a.verbinden(ZAVPruefaufbau::Modus(transport)));
        a.r.ZAVAntwortErwartet = true;
        a.r.ZAVBefehlSenden(QStringLiteral("fmax 16"), false);
        a.r.ZAVAenderungenOffen = true;
        QCOMPARE(a.nehmen(), QStringList{QStringLiteral("fmax 16")});
        QVERIFY(a.sim.zustand().aenderungenUngespeichert);
        a.r.berichte.clear();
        a.sim.setVerzoegerungMs(700);

        QStringList gelesen;
        QObject beobachter;
        connect(a.r.ZAVReglerAnbindung, &ZAVAnbindung::antwort, &beobachter,
                [&](const QByteArray& z) { gelesen.append(QString::fromLatin1(z)); });
        connect(a.r.ZAVReglerAnbindung, &ZAVAnbindung::trennungBeendet, &beobachter,
                [&] { gelesen.append(QStringLiteral("ende")); });
        // The access level the regulator stored at; the unlink once the log-in's copy went out.
        QList<int> stufeBeiKy;
        int pwGehoert = 0;
        bool eingeschoben = false;
        connect(&a.sim, &ZavSimulator::anfrageEmpfangen, &beobachter, [&](const QString& z) {
            if (z == QLatin1String("ky"))
                stufeBeiKy.append(a.sim.zustand().zugriffsstufe);
            if (z == QLatin1String("pw ***") && ++pwGehoert == 2)
                a.r.ZAVVerbinden(0);
            // Past the log-in's two copies: the store or the log-out of the ending.
            if (z == bei && pwGehoert >= 2 && !eingeschoben && (z != QLatin1String("pw ***") || pwGehoert == 3)) {
                eingeschoben = true;
                a.r.ZAVAnfragen->setZeitlimitMs(60000);
                a.sim.zeileEinschieben(fremd.toLatin1());
            }
        });
        a.r.ZAVAnmelden(2);
        QTRY_VERIFY_WITH_TIMEOUT(gelesen.contains(QStringLiteral("ende")), 20000);
        QVERIFY(eingeschoben);
        QVERIFY(!a.r.ZAVAnfragen->verbunden());

        QCOMPARE(a.anfragen, (QStringList{"pw ***", "pw ***", "ky", "pw ***"}));
        QCOMPARE(stufeBeiKy, QList<int>{2});
        QVERIFY(!a.sim.zustand().aenderungenUngespeichert);
        QCOMPARE(a.sim.zustand().zugriffsstufe, 0);
        QCOMPARE(a.r.berichte, (QStringList{QStringLiteral("status:0"), "hinweis:" + Texte("LabelParameterGespeichert")}));
        QVERIFY(a.r.hinweisOk);
        // The store's reply before the log-out's, and the link ended after the log-out's.
        QVERIFY2(gelesen.indexOf(QStringLiteral("ky done")) >= 0 && gelesen.indexOf(QStringLiteral("ky done")) < gelesen.indexOf(QStringLiteral("Access Level 0")),
                 qPrintable(gelesen.join(QLatin1String(" | "))));
        QCOMPARE(gelesen.mid(gelesen.size() - 2), (QStringList{QStringLiteral("Access Level 0"), QStringLiteral("ende")}));
    }

    // A user's ending logs out whatever copy of the open request is on the wire: a regulator that
    // is only slow (replies 1.7 s late) is unlinked after the request's fourth copy, answers it,
    // and hears the log-out. Only a link given up as failing ends without one.
    void abmeldungNachLetzterKopie_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<bool>("stumm");
        for (const char* t : {"tcp", "pty"}) {
            QTest::addRow("%s, unlinked after the fourth copy", t) << QString::fromLatin1(t) << false;
            QTest::addRow("%s, given up", t) << QString::fromLatin1(t) << true;
        }
    }
    void abmeldungNachLetzterKopie()
    {
        QFETCH(QString, transport);
        QFETCH(bool, stumm);
        ZAVPruefaufbau a;
        a.r.level = 2;
        QVERIFY(a.verbinden(ZAVPruefaufbau::Modus(transport)));
        QCOMPARE(a.sim.zustand().zugriffsstufe, 2);
        a.sim.setVerzoegerungMs(1700);
        a.sim.setStumm(stumm);
        int kopien = 0;
        QObject beobachter;
        connect(&a.sim, &ZavSimulator::anfrageEmpfangen, &beobachter, [&](const QString& z) {
            if (z == QLatin1String("ga") && ++kopien == 4 && !stumm)
                a.r.ZAVVerbinden(0);
        });
        a.r.ZAVAntwortErwartet = true;
        a.r.ZAVBefehlSenden(QStringLiteral("ga"), false);
        QTRY_VERIFY_WITH_TIMEOUT(a.r.ZAVVerbindungsart == 0 && !a.r.ZAVAnfragen->verbunden()
                                     && !a.r.ZAVReglerAnbindung->trennungLaeuft(), 20000);
        QVERIFY(a.ruhigAbwarten());
        QStringList gehoert(4, QStringLiteral("ga"));
        if (stumm) {
            QCOMPARE(a.anfragen, gehoert);
            QCOMPARE(a.sim.zustand().zugriffsstufe, 2);
            QCOMPARE(a.r.berichteMit(QStringLiteral("verlust:")), QStringList{QStringLiteral("verlust:LabelKeineAntwort")});
        } else {
            gehoert.append(QStringLiteral("pw ***"));
            QTRY_COMPARE_WITH_TIMEOUT(a.anfragen, gehoert, 20000);
            QTRY_COMPARE_WITH_TIMEOUT(a.sim.zustand().zugriffsstufe, 0, 20000);
            QVERIFY(a.r.berichteMit(QStringLiteral("verlust:")).isEmpty());
        }
    }

    // The send block after "on 0" (the regulator stores and takes nothing): a disconnect 1 s into
    // it shows the link gone at once and the notice that it closes, waits for the block's end,
    // then logs out as always and ends the link; the notice goes with it. A link that goes away
    // during the wait has nobody to log out, and nothing waits any longer.
    void trennenInSendesperre_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<bool>("verloren");
        for (const char* t : {"tcp", "pty"}) {
            QTest::addRow("%s", t) << QString::fromLatin1(t) << false;
            QTest::addRow("%s, link gone during the wait", t) << QString::fromLatin1(t) << true;
        }
    }
    void trennenInSendesperre()
    {
        QFETCH(QString, transport);
        QFETCH(bool, verloren);
        ZAVPruefaufbau a;
        a.r.level = 2;
        QVERIFY(a.verbinden(ZAVPruefaufbau::Modus(transport)));
        QCOMPARE(a.sim.zustand().zugriffsstufe, 2);

        // Whether the block was over when the regulator took the log-out, and the level it left.
        QDeadlineTimer sperreEnde;
        QList<bool> abmeldungNachSperre;
        QList<int> stufen;
        connect(&a.sim, &ZavSimulator::anfrageEmpfangen, &a.sim, [&](const QString& z) {
            if (!z.startsWith(QLatin1String("pw ")))
                return;
            abmeldungNachSperre.append(sperreEnde.hasExpired());
            QMetaObject::invokeMethod(&a.sim, [&] { stufen.append(a.sim.zustand().zugriffsstufe); },
                                      Qt::QueuedConnection);
        });

        ZAVEinAusSchalten(false);
        const QString speichern = "hinweis:" + Texte("LabelBitteWarten") + "\n" + Texte("LabelParameterWerdenGespeichert");
        QCOMPARE(a.r.hinweisSteht(), speichern);
        QTRY_VERIFY_WITH_TIMEOUT(a.r.ZAVSendesperreAktiv(), 10000);
        sperreEnde = a.r.ZAVSendesperreEnde();
        QVERIFY(!sperreEnde.hasExpired());
        QTRY_COMPARE_WITH_TIMEOUT(a.anfragen, QStringList{QStringLiteral("on 0")}, 10000);

        QTest::qWait(1000);
        QVERIFY2(a.r.ZAVSendesperreAktiv(), "the block was over before the disconnect (a very slow machine)");
        bool beendet = false;
        bool endeVorSperre = false;
        a.r.ZAVVerbinden(0);
        a.r.ZAVNachTrennung([&] {
            beendet = true;
            endeVorSperre = !sperreEnde.hasExpired();
        });
        // The window shows the link gone at once, and why it waits.
        QCOMPARE(a.r.ZAVVerbindungsart, 0);
        QVERIFY(a.r.berichte.contains(QStringLiteral("status:0")));
        QCOMPARE(a.r.hinweisSteht(), "hinweis:" + Texte("LabelBitteWarten") + "\n" + Texte("LabelVerbindungWirdGetrennt"));
        QVERIFY(!a.r.hinweisOk && !a.r.hinweisAbbrechen);
        QVERIFY(!beendet);

        if (verloren) {
            a.sim.verbindungTrennen();
            QTRY_VERIFY_WITH_TIMEOUT(beendet, 10000);
            QVERIFY2(endeVorSperre, "the wait outlasted the link");
            QCOMPARE(a.anfragen, QStringList{QStringLiteral("on 0")});
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(beendet, 10000);
            QCOMPARE(a.anfragen, (QStringList{QStringLiteral("on 0"), QStringLiteral("pw ***")}));
            QCOMPARE(abmeldungNachSperre, QList<bool>{true});
            QTRY_COMPARE_WITH_TIMEOUT(stufen, QList<int>{0}, 10000);
            QCOMPARE(a.sim.zustand().zugriffsstufe, 0);
        }
        QVERIFY(!a.r.ZAVAnfragen->verbunden());
        QCOMPARE(a.r.hinweisSteht(), QString());
        QVERIFY(a.r.berichteMit(QStringLiteral("verlust:")).isEmpty());
        QVERIFY(!a.r.ZAVSendesperreAktiv());
        QVERIFY(!a.r.ZAVTrennungNachSperre());
    }

    // A link the regulator closed itself has nobody to log out: nothing more goes out, neither at
    // the loss nor at a disconnect after it.
    void geschlossenOhneAbmeldung()
    {
        ZAVPruefaufbau a;
        QVERIFY(a.verbinden(2));
        a.sim.verbindungTrennen();
        QTRY_COMPARE_WITH_TIMEOUT(a.r.ZAVVerbindungsart, 0, 20000);
        a.r.ZAVVerbinden(0);
        QVERIFY(a.ruhigAbwarten());
        QTest::qWait(200);
        QCOMPARE(a.anfragen, QStringList());
        QCOMPARE(a.r.berichteMit(QStringLiteral("verlust:")), QStringList{QStringLiteral("verlust:LabelKeineVerbindung")});
    }

    // The program's own restart: one state from "reset" to the link back. Over TCP a regulator
    // that closes its link while the restart is awaited does what is expected, and the end of the
    // wait connects again; anywhere else a closed link is a lost one.
    void neustart_data()
    {
        QTest::addColumn<bool>("abwarten");
        QTest::addColumn<bool>("schliesst");
        QTest::addColumn<bool>("aufgeben");
        QTest::addColumn<QString>("berichteNachSchliessen");
        QTest::addColumn<QString>("berichteAmEnde");
        QTest::addColumn<bool>("wiederVerbunden");

        QTest::newRow("awaited, link kept") << true << false << false << "" << "" << false;
        QTest::newRow("awaited, link closed") << true << true << false << "" << "status:2" << true;
        QTest::newRow("awaited, link closed, wait given up")
            << true << true << true << "" << "status:0|verlust:LabelKeineVerbindung" << false;
        QTest::newRow("not awaited, link closed") << false << true << false << "status:0|verlust:LabelKeineVerbindung"
                                                  << "status:0|verlust:LabelKeineVerbindung" << false;
    }
    void neustart()
    {
        QFETCH(bool, abwarten);
        QFETCH(bool, schliesst);
        QFETCH(bool, aufgeben);
        QFETCH(QString, berichteNachSchliessen);
        QFETCH(QString, berichteAmEnde);
        QFETCH(bool, wiederVerbunden);

        // The regulator on loopback: it answers every log-in.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(server.serverPort()));
        QList<QTcpSocket*> verbindungen;
        QStringList gehoert;
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* s = server.nextPendingConnection();
            verbindungen.append(s);
            // Requests end with CR alone.
            connect(s, &QTcpSocket::readyRead, s, [s, &gehoert, puffer = QByteArray()]() mutable {
                puffer += s->readAll();
                int ende;
                while ((ende = int(puffer.indexOf('\r'))) >= 0) {
                    const QString z = QString::fromLatin1(puffer.left(ende));
                    puffer.remove(0, ende + 1);
                    gehoert.append(z);
                    if (z.startsWith(QLatin1String("pw")))
                        s->write("Access Level 2\r\n");
                    else if (z == QLatin1String("cspw"))
                        s->write("cspw 4711\r\n");
                }
            });
        });

        Programmeinstellungen e;
        e.ZAVIPAdresse = QStringLiteral("127.0.0.1");
        GemeinsamerPort port;
        Pruefregler r(&port, e);
        r.ZAVVerbinden(2);
        QTRY_VERIFY_WITH_TIMEOUT(r.berichte.contains(QStringLiteral("status:2")) && r.ZAVAnfragen->ruhig(), 20000);
        QCOMPARE(verbindungen.size(), 1);
        QCOMPARE(gehoert, (QStringList{QStringLiteral("pw 2759"), QStringLiteral("cspw"), QStringLiteral("pw 7777")}));
        Abfragezyklus::Pause ohnePoll = r.ZAVAbfrage->pausieren(); // no poll in this test: nothing answers it
        r.berichte.clear();
        gehoert.clear();

        if (abwarten)
            r.ZAVNeustartWartenBeginnt();
        r.ZAVBefehlSenden(QStringLiteral("reset"), false);
        r.ZAVNeustartGesendet();
        QCOMPARE(r.ZAVNeustart, abwarten ? ZAVNeustartZustand::Abwarten : ZAVNeustartZustand::Gesendet);
        QTRY_COMPARE_WITH_TIMEOUT(gehoert, QStringList{QStringLiteral("reset")}, 10000);

        if (schliesst) {
            verbindungen.first()->disconnectFromHost();
            QTRY_VERIFY_WITH_TIMEOUT(!r.ZAVAnfragen->verbunden(), 10000);
            QCoreApplication::processEvents();
        }
        QCOMPARE(r.berichte.join(QLatin1Char('|')), berichteNachSchliessen);
        if (abwarten)
            QCOMPARE(r.ZAVNeustart, schliesst ? ZAVNeustartZustand::Getrennt : ZAVNeustartZustand::Abwarten);
        else
            QCOMPARE(r.ZAVNeustart, ZAVNeustartZustand::Keiner);
        QVERIFY(!r.ZAVAbfrage->laeuft() || r.ZAVAbfrage->pausiert()); // no pass comes

        if (abwarten) {
            if (aufgeben)
                r.ZAVNeustartWartenAufgeben();
            else
                r.ZAVNachNeustartVerbinden();
            QCOMPARE(r.ZAVNeustart, ZAVNeustartZustand::Keiner);
        }
        if (wiederVerbunden) {
            QTRY_VERIFY_WITH_TIMEOUT(verbindungen.size() == 2 && r.ZAVAnfragen->ruhig() && r.ZAVAnfragen->verbunden(), 20000);
            // A new link with its log-in, and the poll again.
            QCOMPARE(gehoert, (QStringList{QStringLiteral("reset"), QStringLiteral("pw 2759"), QStringLiteral("cspw"), QStringLiteral("pw 7777")}));
            QVERIFY(r.ZAVAbfrage->laeuft());
            QCOMPARE(r.ZAVVerbindungsart, 2);
        } else if (aufgeben) {
            QTRY_VERIFY_WITH_TIMEOUT(r.berichte.join(QLatin1Char('|')) == berichteAmEnde, 10000);
            QCOMPARE(r.ZAVVerbindungsart, 0);
        }
        QCOMPARE(r.berichte.join(QLatin1Char('|')), berichteAmEnde);
        // A regulator restarted but not awaited is not logged out on the disconnect; one back
        // from its restart is.
        gehoert.clear();
        const bool verbunden = r.ZAVVerbindungsart == 2;
        r.ZAVVerbinden(0);
        if (verbunden)
            QTRY_VERIFY_WITH_TIMEOUT(!r.ZAVAnfragen->verbunden(), 10000);
        QCOMPARE(gehoert.contains(QStringLiteral("pw 7777")), verbunden && (wiederVerbunden || !schliesst));
        qunsetenv("KTS_ZAV_TCP_PORT");
    }
};

QTEST_GUILESS_MAIN(TestZAVRegler)
#include "tst_zavregler.moc"
