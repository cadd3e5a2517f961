#pragma once

#include <QStringList>
#include <QtTest>

#include <functional>

#include "app/Programmeinstellungen.h"
#include "link/Abfragezyklus.h"
#include "link/Anfragesteuerung.h"
#include "link/GemeinsamerPort.h"
#include "zav/ZavSimulator.h"
#include "zav/link/ZAVAntwortParser.h"
#include "zav/link/ZAVRegler.h"

// The regulator without a window for the link suites: what it would show is recorded as text.
class Pruefregler : public ZAVRegler
{
public:
    explicit Pruefregler(GemeinsamerPort* port, const Programmeinstellungen& e)
        : ZAVRegler(port, e)
    {
    }

    // In order: "seite:<art>:<wert>", "hinweis:<text>", "hinweisEnde", "status:<0 none, 1 serial,
    // 2 TCP>", "fehler:<reason>", "verlust:<label>".
    QStringList berichte;
    int level = 0;
    bool seriellGesperrt = false;
    // The home page is on screen and would store the open change: an ending stores it first.
    bool speichernBeimTrennen = false;

    QStringList berichteMit(const QString& anfang) const
    {
        QStringList z;
        for (const QString& b : berichte)
            if (b.startsWith(anfang))
                z.append(b);
        return z;
    }

    // The notice the reports leave standing, as its report ("hinweis:", "fehler:" or "verlust:"):
    // the last one no "hinweisEnde" followed; empty when none stands.
    QString hinweisSteht() const
    {
        QString steht;
        for (const QString& b : berichte) {
            if (b == QLatin1String("hinweisEnde"))
                steht.clear();
            else if (b.startsWith(QLatin1String("hinweis:")) || b.startsWith(QLatin1String("fehler:"))
                     || b.startsWith(QLatin1String("verlust:")))
                steht = b;
        }
        return steht;
    }
    // The buttons of the last "hinweis:" report.
    bool hinweisOk = false;
    bool hinweisAbbrechen = false;

    void ZAVSeitenaufrufAusfuehren(const ZAVSeitenaufruf& a) override
    {
        berichte.append(QStringLiteral("seite:%1:%2").arg(int(a.art)).arg(a.wert));
    }
    void ZAVHinweisZeigen(const QString& text, bool ok, bool abbrechen) override
    {
        berichte.append(QStringLiteral("hinweis:") + text);
        hinweisOk = ok;
        hinweisAbbrechen = abbrechen;
    }
    void ZAVHinweisSchliessen() override { berichte.append(QStringLiteral("hinweisEnde")); }
    void ZAVVerbindungsstatusZeigen(Status s, const QString&) override { berichte.append(QStringLiteral("status:%1").arg(int(s))); }
    void ZAVVerbindungsfehler(const QString& grund) override { berichte.append(QStringLiteral("fehler:") + grund); }
    void ZAVVerlustMelden(const char* grund) override { berichte.append(QStringLiteral("verlust:") + QLatin1String(grund)); }
    int ZAVBenutzerlevel() const override { return level; }
    bool ZAVSpeichernBeimTrennen() const override { return speichernBeimTrennen && ZAVAenderungenOffen; }

    // The reads of a poll pass (none unless a test gives them).
    std::function<void(int)> seiteAbfragen;
    void ZAVSeiteAbfragen(int seite) override
    {
        if (seiteAbfragen)
            seiteAbfragen(seite);
    }

protected:
    bool ZAVSeriellGesperrt(QString* grund) const override
    {
        if (seriellGesperrt)
            *grund = QStringLiteral("gesperrt");
        return seriellGesperrt;
    }
};

// A regulator linked to the simulator over a pseudo-terminal (serial port number 7, pointed at
// the pty through KTS_PORT_7) or loopback TCP. The requests are collected as the simulator logs
// them (log-in codes masked).
struct ZAVPruefaufbau
{
    static constexpr int PortNummer = 7;

    ZavSimulator sim;
    QString ptyPfad;
    Programmeinstellungen e;
    GemeinsamerPort port;
    Pruefregler r{&port, e};
    QStringList anfragen;
    // The test's own hold of the poll (verbinden() takes it).
    Abfragezyklus::Pause pollPause;

    ZAVPruefaufbau()
    {
        sim.startePty(&ptyPfad);
        sim.starteTcp(0);
        qputenv("KTS_PORT_7", ptyPfad.toLocal8Bit());
        qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(sim.tcpPort()));
        e.ZAVComPort = PortNummer;
        e.ZAVIPAdresse = QStringLiteral("127.0.0.1");
        QObject::connect(&sim, &ZavSimulator::anfrageEmpfangen, &sim, [this](const QString& z) { anfragen.append(z); });
    }
    ~ZAVPruefaufbau()
    {
        qunsetenv("KTS_PORT_7");
        qunsetenv("KTS_ZAV_TCP_PORT");
    }

    static int Modus(const QString& transport) { return transport == QLatin1String("pty") ? 1 : 2; }

    // Nothing is under way: the engine is quiet, the device has written everything and the
    // simulator has read it.
    bool ruhig() const
    {
        QIODevice* geraet = r.ZAVAnfragen->geraet();
        return r.ZAVAnfragen->ruhig() && (!geraet || geraet->bytesToWrite() == 0) && sim.eingangGelesen();
    }
    [[nodiscard]] bool ruhigAbwarten(int ms = 20000)
    {
        return QTest::qWaitFor([this] { return ruhig(); }, ms);
    }

    // Connects, waits for the connect's own requests with the poll held (pollPause), and forgets
    // them.
    [[nodiscard]] bool verbinden(int modus)
    {
        r.ZAVVerbinden(modus);
        pollPause = r.ZAVAbfrage->pausieren();
        const bool fertig = QTest::qWaitFor([this] { return ruhig(); }, 20000);
        anfragen.clear();
        r.berichte.clear();
        return fertig && r.ZAVVerbindungsart == modus;
    }

    // No pause of the poll is held but the test's own.
    bool keinePauseAusserDerEigenen() const { return r.ZAVAbfrage->pausen() == (pollPause.haelt() ? 1 : 0); }

    // What the regulator heard since the last call, once everything queued so far is done.
    QStringList nehmen()
    {
        static_cast<void>(ruhigAbwarten());
        const QStringList a = anfragen;
        anfragen.clear();
        return a;
    }
};
