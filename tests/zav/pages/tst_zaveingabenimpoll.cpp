#include <QLineEdit>
#include <QtTest>

#include "PanelTestMain.h"
#include "app/SeiteSprache.h"
#include "app/Sprache.h"
#include "app/Texteingabe.h"
#include "link/Anfragesteuerung.h"
#include "zav/pages/ZAVSpaeteAntworten.h"

using namespace SpaeteAntworten;

// What a technician types and taps while the regulator is linked and polled, with its replies
// late: every key reaches the prompt in order, the value on the wire is the one typed, and a tap
// acts at once and once, also while a request of the poll is open.
class TestZAVEingabenImPoll : public QObject
{
    Q_OBJECT

private:
    ZAVPruefstand p;

    void aufbauen(bool seriell)
    {
        p.anfragen.clear();
        p.starten(seriell, 3);
        SA_WEITER;
        p.verbindenBisHome();
    }

private slots:
    void initTestCase()
    {
        SprachdateienDesBuildsSetzen();
    }

    void cleanup() { p.beenden(); }

    // A prompt opened on a polled page, the value typed key by key at 10 and 30 keys a second
    // while the poll's replies come 20 or 120 ms late, then Return.
    void tippenImPoll_data()
    {
        QTest::addColumn<bool>("seriell");
        QTest::addColumn<int>("verzoegerung");
        QTest::addColumn<int>("tastenabstand");
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zeile");
        for (bool seriell : {false, true})
            for (int v : {20, 120})
                for (int abstand : {100, 33}) {
                    const char* t = seriell ? "pty" : "tcp";
                    QTest::addRow("%s %d ms, %d ms/key, address", t, v, abstand)
                        << seriell << v << abstand << 58 << 216 << "10.28.79.190" << "ip 10 28 79 190";
                    QTest::addRow("%s %d ms, %d ms/key, value", t, v, abstand)
                        << seriell << v << abstand << 57 << 191 << "1.6" << "outp 16";
                }
    }

    void tippenImPoll()
    {
        QFETCH(bool, seriell);
        QFETCH(int, verzoegerung);
        QFETCH(int, tastenabstand);
        QFETCH(int, seite);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, zeile);

        aufbauen(seriell);
        SA_WEITER;
        p.oeffnen(seite);
        SA_WEITER;
        p.sim->setVerzoegerungMs(verzoegerung);
        p.ticks(1);
        SA_WEITER;
        // The prompt opens on the value the regulator reported: the poll brings it first.
        const QString wort = zeile.section(QLatin1Char(' '), 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(p.f()->ZAVWertBekannt(ZAVWertschluessel::aus(wort)), Frist);

        p.tippenCode(code);
        SA_WEITER;
        TMainForm* f = p.f();
        QTRY_VERIFY_WITH_TIMEOUT(!f->PanelTexteingabe->isHidden(), Frist);
        QLineEdit* edit = f->FrameTexteingabe->EditText;
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(edit), Frist);
        edit->selectAll();

        // Keys go where a keyboard's go: to the widget with the focus, through the application.
        for (const QChar c : text) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QTest::qWait(tastenabstand);
        }
        QCOMPARE(edit->text(), text);
        // The poll goes on with the prompt open and leaves what was typed alone.
        p.ticks(1);
        SA_WEITER;
        QCOMPARE(edit->text(), text);

        const int vorher = int(p.mit(wort).size());
        // Return is a command like a tap: the double-tap lock of the tile that opened the prompt
        // would take it.
        p.sperreAbwarten();
        SA_WEITER;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(p.mit(wort).contains(zeile), Frist);
        QTRY_VERIFY_WITH_TIMEOUT(f->ZAVAnfragen->ruhig() || f->ZAVAnfragen->durchgangLaeuft(), Frist);
        // One write, the one typed; besides it only the poll's plain reads.
        const QStringList gesendet = p.mit(wort).mid(vorher);
        QVERIFY2(gesendet.count(zeile) == 1, qPrintable(gesendet.join(QStringLiteral(", "))));
        for (const QString& z : gesendet)
            QVERIFY2(z == zeile || z == wort, qPrintable(gesendet.join(QStringLiteral(", "))));
    }

    // A tap while a request of the poll is open: a step on "+" counts at once and writes once;
    // a page change that needs no reply comes before that reply.
    void tippenBeiOffenerAnfrage_data()
    {
        QTest::addColumn<bool>("seriell");
        QTest::newRow("tcp") << false;
        QTest::newRow("pty") << true;
    }

    void tippenBeiOffenerAnfrage()
    {
        QFETCH(bool, seriell);
        aufbauen(seriell);
        SA_WEITER;
        p.oeffnen(35);
        SA_WEITER;
        TMainForm* f = p.f();
        QTRY_VERIFY_WITH_TIMEOUT(f->ZAVBasisfluss >= 3 && f->ZAVBasisfluss <= 20, Frist);

        // The regulator stops answering; a long time-out keeps the poll's request open meanwhile.
        f->ZAVAnfragen->setZeitlimitMs(30000);
        p.sim->setStumm(true);
        QTRY_VERIFY_WITH_TIMEOUT(p.offen(), Frist);
        const int wert = f->ZAVBasisfluss;
        const int vorher = int(p.mit(QStringLiteral("fmax")).size());

        p.tippenCode(103);
        SA_WEITER;
        QCOMPARE(f->ZAVBasisfluss, wert + 1);
        QVERIFY(p.offen());

        // Home needs no reply: the page changes while the request is still open.
        p.sperreAbwarten();
        SA_WEITER;
        TippenAn(f, Mitte(f->FrameNavigation->PanelHome));
        QTRY_VERIFY_WITH_TIMEOUT(f->AktuelleSeite == ZAVHome && FrameZAVHome && !FrameZAVHome->isHidden(), Frist);
        QVERIFY(p.offen());
        QCOMPARE(p.mit(QStringLiteral("fmax")).size(), vorher);

        // Once the regulator answers again, the step's write goes out, once, with the new value.
        p.sim->setStumm(false);
        f->ZAVAnfragen->setZeitlimitMs(500);
        QTRY_VERIFY_WITH_TIMEOUT(p.mit(QStringLiteral("fmax %1").arg(wert + 1)).size() == 1, Frist);
        QTRY_VERIFY_WITH_TIMEOUT(f->ZAVAnfragen->ruhig() || f->ZAVAnfragen->durchgangLaeuft(), Frist);
        QCOMPARE(p.mit(QStringLiteral("fmax %1").arg(wert + 1)).size(), 1);
    }
};

KTS_PANEL_TEST_MAIN(TestZAVEingabenImPoll)
#include "tst_zaveingabenimpoll.moc"
