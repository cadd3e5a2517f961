#pragma once

#include <QtTest>

#include "SpaeteAntwortenHilfe.h"
#include "zav/ZavSimulator.h"

// The regulator side of the late-reply suites: a fresh main form and regulator simulator per
// case, linked over TCP or the pseudo-terminal by the home page's tile.
namespace SpaeteAntworten {

struct Schritt
{
    int code;
    int ziel;
    bool ohneKachel = false; // a code of the command set no tile sends
};

// The way a user opens each regulator page from the home page, tile by tile (level 3). The
// monitoring page (a folder question first) and the connection page (a disconnect question while
// linked) are left out. The valve frequency and flow offset pages have no tile: their codes.
inline QList<Schritt> ZAVWeg(int seite)
{
    const QList<Schritt> einstellungen{{89, 43}};
    const QList<Schritt> regler{{89, 43}, {120, 50}};
    switch (seite) {
    case 35: return {{82, 35}};
    case 36: return {{85, 36}};
    case 37: return {{83, 37}};
    case 38: return {{84, 38}};
    case 39: return {{84, 38}, {115, 39}};
    case 41: return {{83, 37}, {113, 41}};
    case 42: return {{83, 37}, {114, 42}};
    case 43: return einstellungen;
    case 44: return einstellungen + QList<Schritt>{{119, 44}};
    case 45: return einstellungen + QList<Schritt>{{121, 45}};
    case 46: return einstellungen + QList<Schritt>{{122, 46}};
    case 47: return einstellungen + QList<Schritt>{{124, 47}};
    case 48: return einstellungen + QList<Schritt>{{124, 47}, {138, 48}};
    case 49: return einstellungen + QList<Schritt>{{125, 49}};
    case 50: return regler;
    case 52: return regler + QList<Schritt>{{160, 52}};
    case 53: return regler + QList<Schritt>{{160, 52}, {197, 53}};
    case 54: return regler + QList<Schritt>{{161, 54}};
    case 55: return regler + QList<Schritt>{{162, 55, true}};
    case 56: return regler + QList<Schritt>{{163, 56, true}};
    case 57: return regler + QList<Schritt>{{164, 57}};
    case 58: return regler + QList<Schritt>{{166, 58}};
    case 59: return regler + QList<Schritt>{{167, 59}};
    case 60: return regler + QList<Schritt>{{165, 60}};
    case 61: return einstellungen + QList<Schritt>{{123, 61}};
    default: return {};
    }
}

// The firmware update (49) is offered over the serial link only.
inline QList<int> ZAVSeiten(bool seriell)
{
    QList<int> l{35, 36, 37, 38, 39, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};
    if (!seriell)
        l.removeAll(49);
    return l;
}

// Pages whose build waits on the wire today (firmware version in the constructor) and the pages
// on their way.
inline QList<int> ZAVWartendeSeiten() { return {41, 43, 47, 48, 50}; }

class ZAVPruefstand
{
public:
    std::unique_ptr<ZavSimulator> sim;
    std::unique_ptr<TMainForm> form;
    bool seriell = false;
    QStringList anfragen; // every request the regulator received, masked

    TMainForm* f() const { return form.get(); }

    void starten(bool ueberPty, int level)
    {
        seriell = ueberPty;
        sim = std::make_unique<ZavSimulator>();
        sim->setDrift(false);
        sim->zustand().einstellungen.gasarten[0].name = "Argon";
        QString pty;
        QVERIFY(sim->startePty(&pty));
        QVERIFY(sim->starteTcp(0));
        qputenv("KTS_PORT_7", pty.toLocal8Bit());
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(sim->tcpPort()));
        QObject::connect(sim.get(), &ZavSimulator::anfrageEmpfangen, sim.get(),
                         [this](const QString& z) { anfragen.append(z); });
        form = FormErstellen();
        QVERIFY(form);
        form->ZAVModulAktiv = true;
        form->ZAV2Net = true;
        form->Benutzerlevel = level;
        form->ZAVComPort = ZAVPortNummer;
        form->ZAVIPAdresse = QStringLiteral("127.0.0.1");
        HomeZeigen(f(), 2, ZAVHome);
        QVERIFY(FrameZAVHome);
    }

    void beenden()
    {
        if (form) {
            if (form->ZAVVerbindungsart != 0) {
                sim->setVerzoegerungMs(0);
                form->ZAVVerbinden(0);
            }
            // The log-out goes out before the form goes; a case that failed may leave more behind.
            static_cast<void>(QTest::qWaitFor([this] { return form->ZAVAnfragen->ruhig(); }, Frist));
            form->hide();
            form.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        sim.reset();
        qunsetenv("KTS_PORT_7");
        qunsetenv("KTS_ZAV_TCP_PORT");
    }

    void sperreAbwarten() { SperreAbwarten(f()); }
    void tippen(QWidget* kachel) { KachelTippen(f(), kachel); }

    // A tap on the tile of the page on screen that sends the code, once the tile is usable (some
    // wait for a value of the poll, as the user waits for them to light up).
    void tippenCode(int code)
    {
        sperreAbwarten();
        SA_WEITER;
        QTRY_VERIFY2_WITH_TIMEOUT(KachelMitCode(SeitenFrame(form->AktuelleSeite), code),
                                  qPrintable(QStringLiteral("no usable tile with code %1 on page %2")
                                                 .arg(code)
                                                 .arg(form->AktuelleSeite)),
                                  Frist);
        TippenAn(f(), Mitte(KachelMitCode(SeitenFrame(form->AktuelleSeite), code)));
    }

    // The page opened from the page on screen by its tiles, each page reached before the next tap.
    // One step of a page's way: its tile, or for a code no tile sends (pages 55 and 56) the
    // command as the command set gets it.
    void schrittGehen(const Schritt& s)
    {
        if (s.ohneKachel) {
            sperreAbwarten();
            SA_WEITER;
            f()->BefehlAusfuehren(s.code);
        } else {
            tippenCode(s.code);
        }
        SA_WEITER;
        seiteErreicht(s.ziel);
    }

    void oeffnen(int seite)
    {
        for (const Schritt& s : ZAVWeg(seite)) {
            schrittGehen(s);
            SA_WEITER;
        }
    }

    void verbinden()
    {
        QVERIFY(FrameZAVHome);
        tippen(seriell ? static_cast<QWidget*>(FrameZAVHome->PanelVerbindenSeriell)
                       : static_cast<QWidget*>(FrameZAVHome->PanelVerbindenEthernet));
        SA_WEITER;
        QTRY_COMPARE_WITH_TIMEOUT(form->ZAVVerbindungsart, seriell ? 1 : 2, Frist);
        // A TCP connect is under way until the socket is connected.
        QTRY_VERIFY_WITH_TIMEOUT(form->ZAVAnfragen->verbunden(), Frist);
        QCOMPARE(form->ZAVVerbindungsart, seriell ? 1 : 2);
    }

    // Linked, and the home page it leads to is built.
    void verbindenBisHome()
    {
        verbinden();
        SA_WEITER;
        seiteErreicht(ZAVHome);
    }

    // The page is built and on screen, no change is pending, nothing is open on the wire.
    void seiteErreicht(int seite)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(form->AktuelleSeite == seite && !form->TimerMenu.isActive() && SeitenFrame(seite)
                                      && !SeitenFrame(seite)->isHidden() && !form->ZAVAnfragen->offen(),
                                  qPrintable(QStringLiteral("page %1 not reached, on %2")
                                                 .arg(seite)
                                                 .arg(form->AktuelleSeite)),
                                  Frist);
    }

    void stimmig()
    {
        QString fehler;
        QVERIFY2(SeiteStimmig(f(), ZAVHome, &fehler), qPrintable(fehler));
    }

    // n more poll ticks have begun since the call (each begins with the log-in "pw").
    void ticks(int n)
    {
        const int vorher = int(anfragen.count(QStringLiteral("pw ***")));
        QTRY_VERIFY_WITH_TIMEOUT(int(anfragen.count(QStringLiteral("pw ***"))) >= vorher + n, Frist);
    }

    bool offen() const { return form && form->ZAVAnfragen->offen(); }

    // Every line of the list that starts with the word (and a blank) or is the word.
    QStringList mit(const QString& wort) const
    {
        QStringList l;
        for (const QString& z : anfragen)
            if (z == wort || z.startsWith(wort + QLatin1Char(' ')))
                l.append(z);
        return l;
    }
};

// One page, opened by its tiles, a few ticks of its poll, Zurück, Home, and a tick of the home
// page's poll (left out where a home tick takes many seconds).
inline void ZAVSeiteDurchlaufen(ZAVPruefstand& p, int seite, bool homeTick)
{
    const QList<Schritt> weg = ZAVWeg(seite);
    QVERIFY(!weg.isEmpty());
    int vorige = ZAVHome;
    for (const Schritt& s : weg) {
        p.schrittGehen(s);
        SA_WEITER;
        p.stimmig();
        SA_WEITER;
        if (s.ziel != seite)
            vorige = s.ziel;
    }
    p.ticks(2);
    SA_WEITER;
    p.seiteErreicht(seite);
    SA_WEITER;
    p.stimmig();
    SA_WEITER;

    p.tippen(p.f()->FrameNavigation->PanelZurueck);
    SA_WEITER;
    p.seiteErreicht(vorige);
    SA_WEITER;
    p.stimmig();
    SA_WEITER;
    if (vorige != ZAVHome) {
        p.tippen(p.f()->FrameNavigation->PanelHome);
        SA_WEITER;
        p.seiteErreicht(ZAVHome);
        SA_WEITER;
        p.stimmig();
        SA_WEITER;
    }
    if (homeTick) {
        p.ticks(1);
        SA_WEITER;
        p.seiteErreicht(ZAVHome);
        SA_WEITER;
        p.stimmig();
        SA_WEITER;
    }
    QCOMPARE(p.f()->ZAVVerbindungsart, p.seriell ? 1 : 2);
}

// Rows page x delay for one transport.
inline void ZAVSeitenTabelle(const QList<int>& seiten, const QList<int>& verzoegerungen)
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("verzoegerung");
    for (int v : verzoegerungen)
        for (int s : seiten)
            QTest::addRow("Seite %d, %d ms", s, v) << s << v;
}

// The rows of a page suite: one transport, its pages, each at every delay.
inline void ZAVSeitenZeilen(bool seriell, const QList<int>& verzoegerungen, const QList<int>& seiten)
{
    QTest::addColumn<bool>("seriell");
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("verzoegerung");
    for (int v : verzoegerungen)
        for (int s : seiten)
            QTest::addRow("%s, Seite %d, %d ms", seriell ? "pty" : "tcp", s, v) << seriell << s << v;
}

// One row: the program linked with the regulator at the row's delay, then the page's round.
inline void ZAVSeitenZeileTesten(ZAVPruefstand& p)
{
    QFETCH(bool, seriell);
    QFETCH(int, seite);
    QFETCH(int, verzoegerung);
    p.starten(seriell, 3);
    SA_WEITER;
    p.sim->setVerzoegerungMs(verzoegerung);
    p.verbindenBisHome();
    SA_WEITER;
    ZAVSeiteDurchlaufen(p, seite, verzoegerung <= 120);
}

// Zurück to a page that asks the firmware version before it is built: rows from and to, at each
// delay.
inline void ZAVZurueckZeilen(bool seriell, const QList<int>& verzoegerungen)
{
    QTest::addColumn<bool>("seriell");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("ziel");
    QTest::addColumn<int>("verzoegerung");
    const char* t = seriell ? "pty" : "tcp";
    for (int v : verzoegerungen) {
        QTest::addRow("%s, 50 to 43, %d ms", t, v) << seriell << 50 << 43 << v;
        QTest::addRow("%s, 47 to 43, %d ms", t, v) << seriell << 47 << 43 << v;
        QTest::addRow("%s, 48 to 47, %d ms", t, v) << seriell << 48 << 47 << v;
    }
}

// Until the page gone back to is built, the page left stays on screen: every tile of it that was
// usable before Zurück is still visible and usable, and a tap at its middle reaches it. Then the
// page gone back to is shown and the page left is gone.
inline void ZAVZurueckZeileTesten(ZAVPruefstand& p)
{
    QFETCH(bool, seriell);
    QFETCH(int, von);
    QFETCH(int, ziel);
    QFETCH(int, verzoegerung);
    p.starten(seriell, 3);
    SA_WEITER;
    p.sim->setVerzoegerungMs(verzoegerung);
    p.verbindenBisHome();
    SA_WEITER;
    p.oeffnen(von);
    SA_WEITER;

    const QPointer<TSeitenFrame> alt = SeitenFrame(von);
    QVERIFY(alt);
    QList<QPointer<TKachel>> kacheln;
    for (TKachel* k : alt->findChildren<TKachel*>())
        if (k->isVisible() && k->Freigegeben())
            kacheln.append(k);
    QVERIFY(!kacheln.isEmpty());

    int proben = 0;
    QStringList befunde;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, p.f(), [&] {
        TMainForm* f = p.f();
        const TSeitenFrame* neu = SeitenFrame(ziel);
        // Sampled only while the program is on its way to the page and has not built it.
        if (f->AktuelleSeite != ziel || (neu && !neu->isHidden()))
            return;
        ++proben;
        if (!alt || alt->isHidden() || !alt->isVisible()) {
            befunde << QStringLiteral("the page left is gone");
            return;
        }
        for (const QPointer<TKachel>& k : kacheln) {
            if (!k || !k->isVisible() || !k->Freigegeben()) {
                befunde << QStringLiteral("a tile is gone");
                continue;
            }
            // What a tap at the tile's middle reaches (the panel behind it when the page is blank).
            QWidget* unter = f->childAt(Mitte(k));
            if (unter != k && !k->isAncestorOf(unter))
                befunde << QStringLiteral("a tap at tile %1 reaches nothing").arg(k->Befehlscode());
        }
    });
    p.tippen(p.f()->FrameNavigation->PanelZurueck);
    SA_WEITER;
    probe.start();
    p.seiteErreicht(ziel);
    probe.stop();
    SA_WEITER;
    befunde.removeDuplicates();
    QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QStringLiteral("; "))));
    // The wait was seen: the page is built only once the version is in.
    QVERIFY2(proben >= 1, qPrintable(QString::number(proben)));
    QVERIFY(!alt || alt->isHidden());
    p.stimmig();
    SA_WEITER;
}

} // namespace SpaeteAntworten
