// zav_sim: a gas-flow regulator on a pseudo-terminal and/or loopback TCP, for trying the program
// without a device. See tests/sim/README.md.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTime>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "zav/ZavSimulator.h"
#include "zav/ZavZeilenpuffer.h"

namespace {

// Writes one line and flushes it at once, so a script reading stdout gets the PTY and TCP lines
// while the simulator keeps running.
void ausgeben(FILE* ziel, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), ziel);
    std::fputc('\n', ziel);
    std::fflush(ziel);
}

// Request logs, diagnostics and the answers to stdin commands all go to stderr, which leaves
// stdout for the PTY and TCP address lines.
void melden(const QString& text) { ausgeben(stderr, text); }

// Local wall-clock time with milliseconds, put in front of every logged request, reply and TCP
// client change.
QString zeitstempel() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")); }

// "1.9.0" or "A.1.9.0"
bool firmwareLesen(const QString& text, char* buchstabe, int* major, int* minor, int* patch)
{
    static const QRegularExpression muster(QStringLiteral("^(?:([A-Za-z])\\.)?(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = muster.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    // Without a letter the caller's value is left alone; both callers preset it to the current
    // letter, so "2.0.1" keeps the letter already set.
    if (!m.captured(1).isEmpty())
        *buchstabe = m.captured(1).at(0).toLatin1();
    *major = m.captured(2).toInt();
    *minor = m.captured(3).toInt();
    *patch = m.captured(4).toInt();
    return true;
}

bool ganzzahl(const QString& text, int* wert)
{
    bool ok = false;
    // Only a lowercase "0x" prefix selects hexadecimal: "0x1F" gives 31, "0X1F" fails. A leading
    // minus is accepted in decimal, so "-5" parses and callers that need a non-negative value
    // check it themselves.
    const int v = text.startsWith(QLatin1String("0x")) ? text.mid(2).toInt(&ok, 16) : text.toInt(&ok, 10);
    // The target is written only on success, so a failed parse leaves the caller's value
    // untouched.
    if (ok)
        *wert = v;
    return ok;
}

// Text printed by the "help" command; each keyword listed here has its own branch in the command
// handler in main.
const char* const Hilfe =
    "commands (one per line on stdin):\n"
    "  silent on|off        answer nothing (requests are still logged)\n"
    "  delay MS             answer MS milliseconds late\n"
    "  resends N            ignore the first N copies of a request, answer the next\n"
    "  garbage on|off|only  send a garbage line before (or instead of) every answer\n"
    "  error N              answer every request with \"<keyword> err N\" (0 = off)\n"
    "  drop                 close the TCP client and the pty (the pty reopens under a new path)\n"
    "  power on|off         switch the regulator on or off\n"
    "  status WORD          status word of \"sys\" (decimal or 0x...)\n"
    "  flow L               gas flow in l/min (the drift wanders around it)\n"
    "  value CH RAW         raw value of \"iv CH\" (0 V/10, 1 current permille, 2 and 3 mbar, 4 l/min/10, 5 degC/10)\n"
    "  firmware X.Y.Z       firmware version\n"
    "  variant net|basic    reported variant\n"
    "  drift on|off         let the values move every second\n"
    "  log on|off           also log the replies\n"
    "  calflow SP V[,V...]  fine flow \"ii 1\" (0.01 l/min) at calibration set point SP: the n-th\n"
    "                       \"sf 0 SP\" serves the n-th value, the last repeats\n"
    "  setpoint take|keep   take calibration set points, or keep (and echo) the old one\n"
    "  adjust CODE [MS]     result code of the adjustment's end command, and its duration\n"
    "  adjustline TEXT|-|default  start line of the adjustment (\"-\": none)\n"
    "  adjustend on|off     report the adjustment's end\n"
    "  clamp on|off         setters store the nearest limit of a value out of range and answer it\n"
    "                       (instead of \"<keyword> err 3\")\n"
    "  max KEYWORD N|off    narrow a setting's upper limit (\"max outp 12\": at most 1.2 bar)\n"
    "  barerlyoff on|off    acknowledge \"rlyoff N\" with the bare keyword\n"
    "  uppernames on|off    store and answer gas names in capitals\n"
    "  refuseon on|off      answer \"on 1\" with \"on 0\" and stay off (a regulator in error)\n"
    "  show                 print the main state\n"
    "  help                 this text";

} // namespace

int main(int argc, char** argv)
{
    // Started in the background of a shell, a read of the terminal must fail instead of stopping
    // the simulator; a reader that went away must not kill it either.
    std::signal(SIGTTIN, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zav_sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated ZAV gas-flow regulator. Prints \"PTY <path>\" and/or \"TCP 127.0.0.1:<port>\" on stdout,\n"
        "logs every request on stderr and runs until killed. Reads behaviour commands from stdin\n"
        "(type \"help\")."));
    parser.addHelpOption();
    const QCommandLineOption optPty(QStringLiteral("pty"), QStringLiteral("Serve on a pseudo-terminal."));
    const QCommandLineOption optTcp(QStringLiteral("tcp"), QStringLiteral("Serve on 127.0.0.1 TCP."));
    // Parsed and range-checked only when TCP is served; with --pty alone its value is never read.
    const QCommandLineOption optPort(QStringLiteral("port"),
                                     QStringLiteral("TCP port; 0 picks a free one (default 2222)."),
                                     QStringLiteral("N"), QStringLiteral("2222"));
    const QCommandLineOption optFirmware(QStringLiteral("firmware"),
                                         QStringLiteral("Firmware version X.Y.Z (default 1.9.0)."),
                                         QStringLiteral("X.Y.Z"), QStringLiteral("1.9.0"));
    const QCommandLineOption optNet(QStringLiteral("net"), QStringLiteral("Report the Net variant (default)."));
    const QCommandLineOption optBasic(QStringLiteral("basic"), QStringLiteral("Report the basic variant."));
    const QCommandLineOption optSilent(QStringLiteral("silent"), QStringLiteral("Answer nothing."));
    const QCommandLineOption optDelay(QStringLiteral("delay"), QStringLiteral("Answer MS milliseconds late."),
                                      QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption optResends(QStringLiteral("resends"),
                                        QStringLiteral("Answer only the (N+1)-th copy of a request."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption optLog(QStringLiteral("log"), QStringLiteral("Also log the replies."));
    const QCommandLineOption optTcpCr(QStringLiteral("tcp-cr"),
                                      QStringLiteral("End TCP replies with CR only instead of CR LF."));
    const QCommandLineOption optSteady(QStringLiteral("steady"), QStringLiteral("Keep the values still."));
    const QCommandLineOption optRestart(QStringLiteral("restart-ms"),
                                        QStringLiteral("Deafness after \"reset\" (default 2000)."),
                                        QStringLiteral("MS"), QStringLiteral("2000"));
    const QCommandLineOption optResetKeep(QStringLiteral("reset-keeps-tcp"),
                                          QStringLiteral("Keep the TCP client connected through \"reset\"."));
    // process() exits the program by itself on --help or an unknown option, so everything below
    // runs with a well-formed command line.
    parser.addOptions({ optPty, optTcp, optPort, optFirmware, optNet, optBasic, optSilent, optDelay, optResends,
                        optLog, optTcpCr, optSteady, optRestart, optResetKeep });
    parser.process(app);

    // z refers to the simulator's own state, so writes through it, here and in the stdin commands,
    // change what the regulator answers from then on.
    ZavSimulator sim;
    ZavSimZustand& z = sim.zustand();

    // Preset to the current letter so that a --firmware without one keeps it.
    char buchstabe = z.firmwareBuchstabe;
    int major = 0, minor = 0, patch = 0;
    if (!firmwareLesen(parser.value(optFirmware), &buchstabe, &major, &minor, &patch)) {
        melden(QStringLiteral("zav_sim: bad --firmware, expected X.Y.Z"));
        return 2;
    }
    z.firmwareBuchstabe = buchstabe;
    // setFirmware takes only the three numbers, which is why the letter is written into the state
    // directly just before.
    sim.setFirmware(major, minor, patch);
    // --net only names the default; it is rejected together with --basic, and otherwise the
    // variant is Net unless --basic is given.
    if (parser.isSet(optNet) && parser.isSet(optBasic)) {
        melden(QStringLiteral("zav_sim: --net and --basic exclude each other"));
        return 2;
    }
    z.netVariante = !parser.isSet(optBasic);

    // zahlWert is reused for each integer option in turn; each must parse and be non-negative. Bad
    // options end with exit code 2, while code 1 is kept for a transport that cannot be opened.
    int zahlWert = 0;
    if (!ganzzahl(parser.value(optDelay), &zahlWert) || zahlWert < 0) {
        melden(QStringLiteral("zav_sim: bad --delay"));
        return 2;
    }
    sim.setVerzoegerungMs(zahlWert);
    if (!ganzzahl(parser.value(optResends), &zahlWert) || zahlWert < 0) {
        melden(QStringLiteral("zav_sim: bad --resends"));
        return 2;
    }
    sim.setAntwortNachWiederholungen(zahlWert);
    if (!ganzzahl(parser.value(optRestart), &zahlWert) || zahlWert < 0) {
        melden(QStringLiteral("zav_sim: bad --restart-ms"));
        return 2;
    }
    sim.setNeustartDauerMs(zahlWert);
    sim.setStumm(parser.isSet(optSilent));
    sim.setTcpNurCr(parser.isSet(optTcpCr));
    sim.setTcpBeiNeustartHalten(parser.isSet(optResetKeep));
    // Drift runs unless --steady is given.
    sim.setDrift(!parser.isSet(optSteady));

    // Lives on main's stack and is captured by reference below, so the stdin "log" command
    // switches reply logging while the simulator runs.
    bool antwortenLoggen = parser.isSet(optLog);
    // The request signal already carries the masked line, so it is printed as it stands; replies
    // go through maskiert before printing.
    QObject::connect(&sim, &ZavSimulator::anfrageEmpfangen, &sim,
                     [](const QString& zeile) { melden(zeitstempel() + QStringLiteral(" > ") + zeile); });
    QObject::connect(&sim, &ZavSimulator::zeileGesendet, &sim, [&antwortenLoggen](const QByteArray& zeile) {
        if (antwortenLoggen)
            melden(zeitstempel() + QStringLiteral(" < ") + QString::fromLatin1(ZavSimulator::maskiert(zeile)));
    });
    QObject::connect(&sim, &ZavSimulator::tcpClientGeaendert, &sim, [](bool verbunden) {
        melden(zeitstempel() + (verbunden ? QStringLiteral(" TCP client connected")
                                          : QStringLiteral(" TCP client gone")));
    });

    // With neither --pty nor --tcp given, both transports are served.
    bool mitPty = parser.isSet(optPty);
    bool mitTcp = parser.isSet(optTcp);
    if (!mitPty && !mitTcp)
        mitPty = mitTcp = true;

    // Shared with the "drop" command: it opens a new pty, whose path can differ, and prints the
    // new PTY line on stdout for the script watching it.
    auto ptyOeffnen = [&sim]() {
        QString pfad;
        if (!sim.startePty(&pfad)) {
            melden(QStringLiteral("zav_sim: cannot open a pseudo-terminal"));
            return false;
        }
        ausgeben(stdout, QStringLiteral("PTY ") + pfad);
        return true;
    };
    // The pty is opened first; if that fails, the program ends with code 1 before TCP is tried.
    if (mitPty && !ptyOeffnen())
        return 1;
    if (mitTcp) {
        // Accepts 0..65535; with 0 starteTcp picks a free port, and the line printed below reports
        // tcpPort(), the port actually bound, not the 0 that was asked for.
        if (!ganzzahl(parser.value(optPort), &zahlWert) || zahlWert < 0 || zahlWert > 65535) {
            melden(QStringLiteral("zav_sim: bad --port"));
            return 2;
        }
        if (!sim.starteTcp(quint16(zahlWert))) {
            melden(QStringLiteral("zav_sim: cannot listen on 127.0.0.1:%1").arg(zahlWert));
            return 1;
        }
        ausgeben(stdout, QStringLiteral("TCP 127.0.0.1:%1").arg(sim.tcpPort()));
    }

    // Behaviour commands on stdin; at its end (for example </dev/null) the simulator keeps running.
    ZavZeilenpuffer eingabe;
    // Watches standard input through the event loop, so waiting for a command never blocks serving
    // requests.
    QSocketNotifier stdinLeser(STDIN_FILENO, QSocketNotifier::Read);
    // Handles one stdin command: the line is split on blanks, k is the keyword and a its first
    // argument, empty if absent. A branch whose guard fails falls through to "unknown command",
    // e.g. "delay -5" or "silent yes"; a taken branch ends with "ok".
    auto befehl = [&](const QString& zeile) {
        const QStringList w = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.isEmpty())
            return;
        const QString k = w.at(0);
        const QString a = w.value(1);
        // Computed once for all the on|off switches; any other argument makes anAus false and the
        // switch's guard fails.
        const bool an = a == QLatin1String("on");
        const bool anAus = an || a == QLatin1String("off");
        int v = 0;
        if (k == QLatin1String("help")) {
            melden(QString::fromLatin1(Hilfe));
        } else if (k == QLatin1String("silent") && anAus) {
            sim.setStumm(an);
        } else if (k == QLatin1String("delay") && ganzzahl(a, &v) && v >= 0) {
            sim.setVerzoegerungMs(v);
        } else if (k == QLatin1String("resends") && ganzzahl(a, &v) && v >= 0) {
            sim.setAntwortNachWiederholungen(v);
        } else if (k == QLatin1String("garbage") && (anAus || a == QLatin1String("only"))) {
            // "on" sends garbage before each reply, "only" sends it instead of the reply, "off"
            // stops it.
            sim.setMuell(a != QLatin1String("off"), a == QLatin1String("only"));
        } else if (k == QLatin1String("error") && ganzzahl(a, &v) && v >= 0 && v <= 3) {
            sim.setFehlerAntwort(v);
        } else if (k == QLatin1String("drop")) {
            // Both transports are closed; only the pty is reopened here, the TCP side is not
            // restarted by this command.
            sim.verbindungTrennen();
            if (mitPty)
                ptyOeffnen();
        } else if (k == QLatin1String("power") && anAus) {
            // Written straight into the state, unlike the values that go through setter calls on
            // the simulator.
            z.eingeschaltet = an;
        } else if (k == QLatin1String("status") && ganzzahl(a, &v)) {
            sim.setStatuswort(v);
        } else if (k == QLatin1String("flow") && !a.isEmpty()) {
            // Takes 0..100 l/min and stores tenths, rounded: "12.34" gives 123 in
            // durchflussZehntel. The other values are copied from the current state, so only the
            // flow changes.
            bool ok = false;
            const double l = a.toDouble(&ok);
            if (!ok || l < 0 || l > 100) {
                melden(QStringLiteral("? flow in l/min, 0..100"));
                return;
            }
            ZavSimMesswerte m = z.messwerte;
            m.durchflussZehntel = qRound(l * 10);
            sim.setMesswerte(m);
        } else if (k == QLatin1String("value") && w.size() == 3 && ganzzahl(a, &v) && v >= 0 && v <= 5) {
            int roh = 0;
            if (!ganzzahl(w.at(2), &roh)) {
                melden(QStringLiteral("? value CH RAW"));
                return;
            }
            ZavSimMesswerte m = z.messwerte;
            // The order follows the iv channel numbers 0..5 listed in the help text, so v indexes
            // the array directly.
            int* kanal[6] = { &m.spannungZehntelV, &m.stromPromille, &m.eingangsdruckMbar,
                              &m.ausgangsdruckMbar, &m.durchflussZehntel, &m.temperaturZehntel };
            *kanal[v] = roh;
            sim.setMesswerte(m);
        } else if (k == QLatin1String("firmware")) {
            char b = z.firmwareBuchstabe;
            int ma = 0, mi = 0, pa = 0;
            if (!firmwareLesen(a, &b, &ma, &mi, &pa)) {
                melden(QStringLiteral("? firmware X.Y.Z"));
                return;
            }
            z.firmwareBuchstabe = b;
            sim.setFirmware(ma, mi, pa);
        } else if (k == QLatin1String("variant") && (a == QLatin1String("net") || a == QLatin1String("basic"))) {
            z.netVariante = a == QLatin1String("net");
        } else if (k == QLatin1String("drift") && anAus) {
            sim.setDrift(an);
        } else if (k == QLatin1String("log") && anAus) {
            antwortenLoggen = an;
        } else if (k == QLatin1String("calflow") && w.size() == 3 && ganzzahl(a, &v)) {
            QList<int> werte;
            for (const QString& t : w.at(2).split(QLatin1Char(','))) {
                int f = 0;
                if (!ganzzahl(t, &f) || f < 0) {
                    melden(QStringLiteral("? calflow SP V[,V...]"));
                    return;
                }
                werte.append(f);
            }
            z.kalibrierFeinfluss[v] = werte;
        } else if (k == QLatin1String("setpoint") && (a == QLatin1String("take") || a == QLatin1String("keep"))) {
            z.sollwertUebernehmen = a == QLatin1String("take");
        } else if (k == QLatin1String("adjust") && ganzzahl(a, &v)) {
            z.justageErgebnis = v;
            int ms = 0;
            if (w.size() > 2 && ganzzahl(w.at(2), &ms) && ms >= 0)
                z.justageDauerMs = ms;
        } else if (k == QLatin1String("adjustline") && w.size() >= 2) {
            // Uses the rest of the original line rather than the second word, so a start line of
            // several words is kept; "default" stores an empty value, and "-" is stored as it
            // stands.
            const QString text = zeile.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty);
            z.justageStartZeile = text == QLatin1String("default") ? QByteArray() : text.toLatin1();
        } else if (k == QLatin1String("adjustend") && anAus) {
            z.justageEndeMelden = an;
        } else if (k == QLatin1String("clamp") && anAus) {
            z.begrenzen = an;
        } else if (k == QLatin1String("max") && w.size() == 3) {
            if (w.at(2) == QLatin1String("off"))
                z.obergrenzen.remove(a.toLatin1());
            else if (ganzzahl(w.at(2), &v))
                z.obergrenzen[a.toLatin1()] = v;
            else
                melden(QStringLiteral("? max KEYWORD N|off"));
        } else if (k == QLatin1String("barerlyoff") && anAus) {
            z.rlyoffNurWort = an;
        } else if (k == QLatin1String("uppernames") && anAus) {
            z.gasnamenGross = an;
        } else if (k == QLatin1String("refuseon") && anAus) {
            z.einschaltenGesperrt = an;
        } else if (k == QLatin1String("show")) {
            // Prints three state lines and then one line per open transport. The gas index is
            // bounded to 0..9 before indexing the ten-entry array, so an out-of-range aktiveGasart
            // still prints.
            const ZavSimEinstellungen& e = z.einstellungen;
            const ZavSimMesswerte& m = z.messwerte;
            melden(QStringLiteral("firmware %1, %2, power %3, access level %4, status word %5, control mode %6")
                       .arg(QString::fromLatin1(z.firmwareText()),
                            z.netVariante ? QStringLiteral("Net") : QStringLiteral("basic"),
                            z.eingeschaltet ? QStringLiteral("on") : QStringLiteral("off"))
                       .arg(z.zugriffsstufe)
                       .arg(z.statuswort)
                       .arg(e.regelungsart));
            melden(QStringLiteral("gas %1 \"%2\", fmax %3, foffs %4, fv %5, outp %6, fpr %7, unsaved changes %8")
                       .arg(e.aktiveGasart)
                       .arg(QString::fromLatin1(e.gasarten[size_t(qBound(0, e.aktiveGasart, 9))].name))
                       .arg(e.basisfluss)
                       .arg(e.flussOffset)
                       .arg(e.ventilfrequenz)
                       .arg(e.ausgangsstaudruckZehntel)
                       .arg(e.gasflussDR)
                       .arg(z.aenderungenUngespeichert ? QStringLiteral("yes") : QStringLiteral("no")));
            melden(QStringLiteral("iv 0..5: %1 %2 %3 %4 %5 %6")
                       .arg(m.spannungZehntelV)
                       .arg(m.stromPromille)
                       .arg(m.eingangsdruckMbar)
                       .arg(m.ausgangsdruckMbar)
                       .arg(m.durchflussZehntel)
                       .arg(m.temperaturZehntel));
            if (!sim.ptyPfad().isEmpty())
                melden(QStringLiteral("PTY ") + sim.ptyPfad());
            // A zero port counts as no TCP server, so no TCP line is printed then.
            if (sim.tcpPort())
                melden(QStringLiteral("TCP 127.0.0.1:%1, client %2")
                           .arg(sim.tcpPort())
                           .arg(sim.tcpClientVerbunden() ? QStringLiteral("connected") : QStringLiteral("none")));
        } else {
            // Returns early so that an unrecognised line gets no "ok" after the "?".
            melden(QStringLiteral("? unknown command, type \"help\""));
            return;
        }
        melden(QStringLiteral("ok"));
    };
    // Reads up to 1024 bytes per notification. EINTR just waits for the next one. End of input (n
    // == 0, e.g. </dev/null) or another read error, such as a background read refused because
    // SIGTTIN is ignored, disables the notifier so it stops firing, and the simulator keeps
    // serving.
    QObject::connect(&stdinLeser, &QSocketNotifier::activated, &sim, [&] {
        char puffer[1024];
        const ssize_t n = ::read(STDIN_FILENO, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            return;
        if (n <= 0) {
            stdinLeser.setEnabled(false);
            return;
        }
        // Commands pass through the same line buffer as the transports, so they may end in CR, LF
        // or CR LF, and a command split over two reads is completed by the next one.
        for (const QByteArray& zeile : eingabe.hinzufuegen(QByteArray(puffer, int(n))))
            befehl(QString::fromLocal8Bit(zeile));
    });

    // No code here quits the event loop, so the process runs until it is killed.
    return app.exec();
}
