// What a user gets while the regulator is linked and polled: taps and keys from outside (mouse and
// key events through the application, as a touch panel's), at real reply delays, end to end.
//
//   bench_zaveingaben [taps per figure] [tries per prompt]     (defaults 10 and 3)
//
// For each transport (TCP, pty) and reply delay (0, 20, 60, 120, 450 ms) it prints, for the home
// page (34), the gas list (52, 42 requests a pass) and the monitoring page while it records (40):
// the share of taps that act on the first tap and the time from tap to effect (a page change that
// needs no reply; Log Stop on page 40), and the time from a tap on "+" (page 35) to "fmax" on the
// wire. Then keys typed at 10 and 30 keys/s into the log-name prompt (page 40), the set-pressure
// prompt (57) and the address prompt (58): the tries whose keys all arrived in order, and those
// whose line on the wire (or log name) is the one typed.
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>

#include "PanelTestMain.h"
#include "app/SeiteSprache.h"
#include "app/Sprache.h"
#include "app/Texteingabe.h"
#include "link/Anfragesteuerung.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/pages/ZAVSpaeteAntworten.h"

using namespace SpaeteAntworten;

namespace {

int g_taps = 10;
int g_versuche = 3;

struct Zeiten
{
    QList<qint64> ms;
    int ersterTipp = 0;
    int anzahl = 0;

    QString text() const
    {
        if (ms.isEmpty())
            return QStringLiteral("-");
        QList<qint64> s = ms;
        std::sort(s.begin(), s.end());
        return QStringLiteral("%1/%2 first tap, median %3 ms, max %4 ms")
            .arg(ersterTipp)
            .arg(anzahl)
            .arg(s[s.size() / 2])
            .arg(s.last());
    }
};

// Runs the event loop until the effect shows, at most grenzeMs; the time taken or -1.
qint64 Warten(const std::function<bool()>& wirkung, int grenzeMs)
{
    QElapsedTimer t;
    t.start();
    while (!wirkung()) {
        if (t.elapsed() > grenzeMs)
            return -1;
        QTest::qWait(1);
    }
    return t.elapsed();
}

} // namespace

class BenchZAVEingaben : public QObject
{
    Q_OBJECT

private:
    ZAVPruefstand p;
    QTemporaryDir ordner;

    TMainForm* f() const { return p.f(); }

    bool seiteDa(int seite) const
    {
        return f()->AktuelleSeite == seite && !f()->TimerMenu.isActive() && SeitenFrame(seite)
               && SeitenFrame(seite)->isVisible();
    }

    QWidget* kachel(int code) const { return KachelMitCode(SeitenFrame(f()->AktuelleSeite), code); }

    // One tap on the tile; the time until wirkung holds, or -1 when one tap did not do it (it is
    // then tapped again until it does).
    qint64 tippen(int code, const std::function<bool()>& wirkung, Zeiten& z)
    {
        SperreAbwarten(f());
        if (QTest::currentTestFailed())
            return -1;
        Warten([this, code] { return kachel(code) != nullptr; }, Frist);
        QWidget* k = kachel(code);
        if (!k)
            return -1;
        ++z.anzahl;
        QElapsedTimer t;
        t.start();
        TippenAn(f(), Mitte(k));
        const qint64 ms = Warten(wirkung, 3000);
        if (ms >= 0) {
            ++z.ersterTipp;
            z.ms.append(ms);
            return ms;
        }
        for (int i = 0; i < 20 && !wirkung(); ++i) {
            SperreAbwarten(f());
            if (QWidget* k2 = kachel(code))
                TippenAn(f(), Mitte(k2));
            Warten(wirkung, 3000);
        }
        z.ms.append(t.elapsed());
        return -1;
    }

    void oeffnen(int seite)
    {
        home();
        p.oeffnen(seite);
    }

    void home()
    {
        if (f()->AktuelleSeite == ZAVHome)
            return;
        SperreAbwarten(f());
        TippenAn(f(), Mitte(f()->FrameNavigation->PanelHome));
        p.seiteErreicht(ZAVHome);
    }

    // Setup, not measured: home -> monitoring start -> folder confirmed -> shunt -> page 40.
    void monitoringSeite()
    {
        home();
        f()->MonitoringPfad = ordner.path() + QLatin1Char('/');
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(87);
        QTRY_COMPARE_WITH_TIMEOUT(f()->Hinweisfrage, 7, Frist);
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(250);
        QTRY_VERIFY_WITH_TIMEOUT(FrameZAVShunttyp && !f()->TimerMenu.isActive(), Frist);
        f()->TimerDoppelklick.stop();
        f()->BefehlAusfuehren(175);
        QTRY_VERIFY_WITH_TIMEOUT(seiteDa(40), Frist);
    }

    // Keys typed at the given spacing into the prompt the tile opens, then Return: whether all
    // arrived in order, and whether the result is the one typed.
    void prompt(int code, const QString& text, int abstand, const std::function<bool()>& ergebnis, int& inOrdnung,
                int& richtig)
    {
        SperreAbwarten(f());
        Warten([this, code] { return kachel(code) != nullptr; }, Frist);
        if (!kachel(code))
            return;
        TippenAn(f(), Mitte(kachel(code)));
        if (Warten([this] { return !f()->PanelTexteingabe->isHidden(); }, Frist) < 0)
            return;
        QLineEdit* edit = f()->FrameTexteingabe->EditText;
        Warten([edit] { return QApplication::focusWidget() == edit; }, Frist);
        edit->selectAll();
        for (const QChar c : text) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QTest::qWait(abstand);
        }
        if (edit->text() == text)
            ++inOrdnung;
        SperreAbwarten(f());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (Warten(ergebnis, 5000) >= 0)
            ++richtig;
        Warten([this] { return f()->PanelTexteingabe->isHidden() && f()->PanelHinweis->isHidden(); }, 2000);
        // The address prompt asks about a restart: not now.
        if (!f()->PanelHinweis->isHidden() && f()->Hinweisfrage == 12) {
            f()->TimerDoppelklick.stop();
            f()->BefehlAusfuehren(251);
        }
    }

    void zeile(const char* transport, int verzoegerung, const char* was, const QString& ergebnis)
    {
        std::printf("%-4s %4d ms  %-28s %s\n", transport, verzoegerung, was, qPrintable(ergebnis));
        std::fflush(stdout);
    }

private slots:
    void initTestCase()
    {
        SprachdateienDesBuildsSetzen();
        QVERIFY(ordner.isValid());
    }

    void messen()
    {
        std::printf("transport, reply delay, figure, result (taps %d per figure, %d tries per prompt)\n", g_taps,
                    g_versuche);
        for (bool seriell : {false, true}) {
            const char* t = seriell ? "pty" : "tcp";
            for (int v : {0, 20, 60, 120, 450}) {
                p.anfragen.clear();
                p.starten(seriell, 3);
                p.verbinden();
                p.seiteErreicht(ZAVHome);
                p.sim->setVerzoegerungMs(v);
                p.ticks(1);

                // Home: Status and back, no reply needed either way.
                Zeiten status;
                for (int i = 0; i < g_taps; ++i) {
                    tippen(83, [this] { return seiteDa(37); }, status);
                    SperreAbwarten(f());
                    TippenAn(f(), Mitte(f()->FrameNavigation->PanelZurueck));
                    Warten([this] { return seiteDa(ZAVHome); }, Frist);
                    QTest::qWait(37 * (i % 5)); // spread over the poll cycle
                }
                zeile(t, v, "home 34 -> 37", status.text());

                // "+" on the base flow page: the write on the wire.
                oeffnen(35);
                Zeiten plus;
                for (int i = 0; i < g_taps && f()->ZAVBasisfluss <= 22; ++i) {
                    const int soll = f()->ZAVBasisfluss + 1;
                    const QString erwartet = QStringLiteral("fmax %1").arg(soll);
                    const int vorher = int(p.anfragen.count(erwartet));
                    tippen(103, [this, erwartet, vorher] { return int(p.anfragen.count(erwartet)) > vorher; }, plus);
                    QTest::qWait(41 * (i % 5));
                }
                zeile(t, v, "page 35 + -> fmax on wire", plus.text());
                home();

                // The gas list (42 requests a pass): a slot and back.
                oeffnen(52);
                Zeiten gase;
                for (int i = 0; i < g_taps; ++i) {
                    tippen(197, [this] { return seiteDa(53); }, gase);
                    SperreAbwarten(f());
                    TippenAn(f(), Mitte(f()->FrameNavigation->PanelZurueck));
                    Warten([this] { return seiteDa(52); }, Frist);
                    QTest::qWait(43 * (i % 5));
                }
                zeile(t, v, "page 52 -> 53", gase.text());

                // Prompts at 10 and 30 keys a second, the poll running.
                oeffnen(57);
                for (int abstand : {100, 33}) {
                    int ordnung = 0, richtig = 0;
                    for (int i = 0; i < g_versuche; ++i) {
                        const QString wert = QStringLiteral("1.%1").arg(2 + i % 7);
                        const QString erwartet = QStringLiteral("outp 1%1").arg(2 + i % 7);
                        const int vorher = int(p.anfragen.count(erwartet));
                        prompt(191, wert, abstand,
                               [this, erwartet, vorher] { return int(p.anfragen.count(erwartet)) > vorher; }, ordnung,
                               richtig);
                    }
                    zeile(t, v, qPrintable(QStringLiteral("value prompt %1 keys/s").arg(1000 / abstand)),
                          QStringLiteral("keys in order %1/%3, wire as typed %2/%3").arg(ordnung).arg(richtig).arg(g_versuche));
                }
                home();
                oeffnen(58);
                for (int abstand : {100, 33}) {
                    int ordnung = 0, richtig = 0;
                    for (int i = 0; i < g_versuche; ++i) {
                        const QString adresse = QStringLiteral("10.%1.47.190").arg(20 + i);
                        const QString erwartet = QStringLiteral("ip 10 %1 47 190").arg(20 + i);
                        const int vorher = int(p.anfragen.count(erwartet));
                        prompt(216, adresse, abstand,
                               [this, erwartet, vorher] { return int(p.anfragen.count(erwartet)) > vorher; }, ordnung,
                               richtig);
                        if (!seiteDa(58))
                            oeffnen(58);
                    }
                    zeile(t, v, qPrintable(QStringLiteral("address prompt %1 keys/s").arg(1000 / abstand)),
                          QStringLiteral("keys in order %1/%3, wire as typed %2/%3").arg(ordnung).arg(richtig).arg(g_versuche));
                }

                // Monitoring: the log name typed, then Log Stop while it records.
                monitoringSeite();
                for (int abstand : {100, 33}) {
                    int ordnung = 0, richtig = 0;
                    for (int i = 0; i < g_versuche; ++i) {
                        const QString name = QStringLiteral("round_%1_of_ten").arg(i);
                        prompt(105, name, abstand, [this, name] { return f()->LogDateiname == name; }, ordnung, richtig);
                    }
                    zeile(t, v, qPrintable(QStringLiteral("log name prompt %1 keys/s").arg(1000 / abstand)),
                          QStringLiteral("keys in order %1/%3, name as typed %2/%3").arg(ordnung).arg(richtig).arg(g_versuche));
                }
                Zeiten stop;
                for (int i = 0; i < g_taps; ++i) {
                    // A new name each time: the same one would ask before overwriting.
                    f()->LogDateiname = QStringLiteral("stop_%1_%2_%3").arg(t).arg(v).arg(i);
                    f()->ZAVMonitoringDateinameAnzeigen();
                    f()->TimerDoppelklick.stop();
                    f()->BefehlAusfuehren(106);
                    if (Warten([this] { return f()->AufzeichnungLaeuft; }, Frist) < 0)
                        break;
                    QTest::qWait(300 + 29 * (i % 5));
                    tippen(107, [this] { return !f()->AufzeichnungLaeuft; }, stop);
                }
                zeile(t, v, "page 40 recording, Log Stop", stop.text());
                p.beenden();
            }
        }
    }
};

int main(int argc, char** argv)
{
    if (argc > 1)
        g_taps = qMax(1, atoi(argv[1]));
    if (argc > 2)
        g_versuche = qMax(1, atoi(argv[2]));
    QTemporaryDir bildschirm;
    if (!PanelBildschirmEinrichten(bildschirm))
        return 1;
    int qtArgc = 1;
    // One test function measures everything: far longer than QtTest's default limit.
    qputenv("QTEST_FUNCTION_TIMEOUT", "7200000");
    QApplication app(qtArgc, argv);
    BenchZAVEingaben bench;
    return QTest::qExec(&bench, qtArgc, argv);
}

#include "bench_zaveingaben.moc"
