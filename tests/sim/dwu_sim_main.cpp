// dwu_sim: a torch-cleaning station on a pseudo-terminal, for trying the program without a
// device. See tests/sim/README.md.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTime>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "dwu/DwuSimulator.h"

namespace {

// Flushed after each line so that a process reading through a pipe sees it at once.
void ausgeben(FILE* ziel, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), ziel);
    std::fputc('\n', ziel);
    std::fflush(ziel);
}

// Everything except the PTY line goes to stderr.
void melden(const QString& text) { ausgeben(stderr, text); }

const char* const Hilfe =
    "commands (one per line on stdin):\n"
    "  silent on|off     answer nothing (requests are still logged)\n"
    "  delay MS          answer MS milliseconds late\n"
    "  resends N         ignore the first N copies of a request, answer the next\n"
    "  badsum on|off     send replies with a wrong checksum\n"
    "  garbage on|off    send noise bytes (with stray start bytes) before every reply\n"
    "  ack MODE          how writes and actions are acknowledged: echo, readback (the setting's\n"
    "                    read reply, STAMA of the step an action led to), empty, none, or\n"
    "                    unchanged (actions refused, answered with the step as it is)\n"
    "  short on|off      answer reads with their tag alone, without the values\n"
    "  step N            state-machine step (0 ready, 1..23 cleaning, 50..56 wire cutter, 98 maintenance,\n"
    "                    99.. fault: Start or DAVSt acknowledges it and goes to 0)\n"
    "  status N          status byte (the program's lamp: 0 green, 1 red/green, 2 yellow,\n"
    "                    3 red = a fault, others grey)\n"
    "  option K 0|1      option K (1..8)\n"
    "  counters G B      good and bad cycle counters\n"
    "  jam on|off        Start and DAVSt from step 0 fault at once (step 99, a bad cycle more)\n"
    "  quick on|off      Start and DAVSt from step 0 are over at once (back at 0, no step shown)\n"
    "  show              print the state\n"
    "  help              this text";

// Parses a decimal number and checks it against min..max; on failure *wert is left unchanged, so
// "70000" for a delay is rejected and the previous value stays.
bool zahl(const QString& text, int* wert, int min, int max)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < min || v > max)
        return false;
    *wert = v;
    return true;
}

// Maps a mode name to Quittung; an unknown name returns false and leaves *q untouched.
bool quittung(const QString& text, DwuSimulator::Quittung* q)
{
    using Q = DwuSimulator::Quittung;
    static const QList<QPair<QString, Q>> arten{{QStringLiteral("echo"), Q::Echo},
                                                {QStringLiteral("readback"), Q::Rueckmeldung},
                                                {QStringLiteral("empty"), Q::Leer},
                                                {QStringLiteral("none"), Q::Keine},
                                                {QStringLiteral("unchanged"), Q::Unveraendert}};
    for (const auto& [name, art] : arten)
        if (text == name) {
            *q = art;
            return true;
        }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Ignoring SIGTTIN keeps the process from being stopped when it reads stdin from a background
    // job; ignoring SIGPIPE makes writes to a closed pipe fail instead of ending the process.
    std::signal(SIGTTIN, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dwu_sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated DWU torch-cleaning station on a pseudo-terminal (38400 baud, 8N1, binary frames).\n"
        "Prints \"PTY <path>\" on stdout, logs every request on stderr and runs until killed.\n"
        "Reads behaviour commands from stdin (type \"help\")."));
    parser.addHelpOption();
    const QCommandLineOption optSilent(QStringLiteral("silent"), QStringLiteral("Answer nothing."));
    const QCommandLineOption optDelay(QStringLiteral("delay"), QStringLiteral("Answer MS milliseconds late."),
                                      QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption optResends(QStringLiteral("resends"),
                                        QStringLiteral("Answer only the (N+1)-th copy of a request."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption optBadsum(QStringLiteral("badsum"), QStringLiteral("Replies with a wrong checksum."));
    const QCommandLineOption optGarbage(QStringLiteral("garbage"), QStringLiteral("Noise bytes before every reply."));
    const QCommandLineOption optLog(QStringLiteral("log"), QStringLiteral("Also log the replies (hex)."));
    const QCommandLineOption optAck(QStringLiteral("ack"),
                                    QStringLiteral("Acknowledge writes and actions: echo, readback, empty, none, unchanged."),
                                    QStringLiteral("MODE"), QStringLiteral("echo"));
    const QCommandLineOption optShort(QStringLiteral("short"), QStringLiteral("Answer reads with their tag alone."));
    parser.addOptions({optSilent, optDelay, optResends, optBadsum, optGarbage, optLog, optAck, optShort});
    // Ends the process for --help or an unknown option.
    parser.process(app);

    DwuSimulator sim;
    int v = 0;
    // The defaults "0" and "echo" always parse. Bad values exit with 2, and a pty failure exits
    // with 1.
    if (!zahl(parser.value(optDelay), &v, 0, 60000)) {
        melden(QStringLiteral("dwu_sim: bad --delay"));
        return 2;
    }
    sim.setVerzoegerungMs(v);
    if (!zahl(parser.value(optResends), &v, 0, 100)) {
        melden(QStringLiteral("dwu_sim: bad --resends"));
        return 2;
    }
    sim.setAntwortNachWiederholungen(v);
    sim.setStumm(parser.isSet(optSilent));
    sim.setFalschePruefsumme(parser.isSet(optBadsum));
    sim.setMuell(parser.isSet(optGarbage));
    DwuSimulator::Quittung q = DwuSimulator::Quittung::Echo;
    if (!quittung(parser.value(optAck), &q)) {
        melden(QStringLiteral("dwu_sim: bad --ack"));
        return 2;
    }
    sim.setQuittung(q);
    sim.setKurzeLeseantworten(parser.isSet(optShort));
    // Not const: the "log" command switches it while the program runs, through the lambda's
    // reference capture.
    bool antwortenLoggen = parser.isSet(optLog);

    QString pfad;
    if (!sim.startePty(&pfad)) {
        melden(QStringLiteral("dwu_sim: cannot open a pseudo-terminal"));
        return 1;
    }
    // The only line written to stdout, so a caller can read the path from there alone.
    ausgeben(stdout, QStringLiteral("PTY ") + pfad);

    auto zeit = [] { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")); };
    // Using the simulator as the context object ties these connections to its lifetime.
    QObject::connect(&sim, &DwuSimulator::anfrageEmpfangen, &sim,
                     [&](const QString& text) { melden(zeit() + QStringLiteral(" > ") + text); });
    QObject::connect(&sim, &DwuSimulator::rahmenGesendet, &sim, [&](const QByteArray& r) {
        if (antwortenLoggen)
            melden(zeit() + QStringLiteral(" < ") + QString::fromLatin1(r.toHex(' ')));
    });

    QByteArray eingabe;
    QSocketNotifier stdinLeser(STDIN_FILENO, QSocketNotifier::Read);
    // Splits a command line on spaces; a missing second word gives an empty string, so on/off
    // tests fail and the command is reported as unknown.
    auto befehl = [&](const QString& zeile) {
        const QStringList w = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.isEmpty())
            return;
        const QString k = w.at(0);
        const QString a = w.value(1);
        const bool an = a == QLatin1String("on");
        const bool anAus = an || a == QLatin1String("off");
        // State changes made here act directly on the simulator's live state and are seen by the
        // next request.
        DwuSimZustand& z = sim.zustand();
        int x = 0, y = 0;
        if (k == QLatin1String("help")) {
            melden(QString::fromLatin1(Hilfe));
        } else if (k == QLatin1String("silent") && anAus) {
            sim.setStumm(an);
        } else if (k == QLatin1String("delay") && zahl(a, &x, 0, 60000)) {
            sim.setVerzoegerungMs(x);
        } else if (k == QLatin1String("resends") && zahl(a, &x, 0, 100)) {
            sim.setAntwortNachWiederholungen(x);
        } else if (k == QLatin1String("badsum") && anAus) {
            sim.setFalschePruefsumme(an);
        } else if (k == QLatin1String("garbage") && anAus) {
            sim.setMuell(an);
        } else if (k == QLatin1String("ack") && quittung(a, &q)) {
            sim.setQuittung(q);
        } else if (k == QLatin1String("short") && anAus) {
            sim.setKurzeLeseantworten(an);
        } else if (k == QLatin1String("step") && zahl(a, &x, 0, 255)) {
            // Writing the step does not touch a running sequence timer; the next tick continues
            // counting from the new value.
            z.schritt = quint8(x);
        } else if (k == QLatin1String("status") && zahl(a, &x, 0, 255)) {
            z.status = quint8(x);
        } else if (k == QLatin1String("option") && zahl(a, &x, 1, 8) && zahl(w.value(2), &y, 0, 1)) {
            z.optionen[size_t(x)] = y != 0;
        } else if (k == QLatin1String("counters") && w.size() == 3) {
            bool ok1 = false, ok2 = false;
            const quint32 g = w.at(1).toUInt(&ok1);
            const quint32 b = w.at(2).toUInt(&ok2);
            if (!ok1 || !ok2) {
                melden(QStringLiteral("? counters G B"));
                return;
            }
            z.zyklenGut = g;
            z.zyklenSchlecht = b;
        } else if (k == QLatin1String("jam") && anAus) {
            sim.setKlemmt(an);
        } else if (k == QLatin1String("quick") && anAus) {
            sim.setAblaufSofort(an);
        } else if (k == QLatin1String("log") && anAus) {
            antwortenLoggen = an;
        } else if (k == QLatin1String("show")) {
            QString optionen;
            for (int i = 1; i <= 8; ++i)
                optionen += z.optionen[size_t(i)] ? QLatin1Char('1') : QLatin1Char('0');
            melden(QStringLiteral("step %1, status %2, cycles %3, options 1..8 %4, counters %5/%6")
                       .arg(z.schritt).arg(z.status).arg(z.reinigungszyklen).arg(optionen)
                       .arg(z.zyklenGut).arg(z.zyklenSchlecht));
            melden(QStringLiteral("times FRZ %1 PAZ %2 DSP %3 HBP %4 ms")
                       .arg(z.fraeszeit).arg(z.pausenzeit).arg(z.startverzoegerung).arg(z.hubtimeout));
            melden(QStringLiteral("PTY ") + sim.ptyPfad());
        } else {
            melden(QStringLiteral("? unknown command, type \"help\""));
            return;
        }
        // Printed only after a command was accepted; rejected lines return earlier.
        melden(QStringLiteral("ok"));
    };
    // Fires whenever stdin has data; one read may hold several lines or part of one line.
    QObject::connect(&stdinLeser, &QSocketNotifier::activated, &sim, [&] {
        char puffer[1024];
        const ssize_t n = ::read(STDIN_FILENO, puffer, sizeof puffer);
        // An interrupted read is retried on the next notification.
        if (n < 0 && errno == EINTR)
            return;
        // At end of input or on an error, stdin is no longer watched, and the simulator keeps
        // running without commands.
        if (n <= 0) {
            stdinLeser.setEnabled(false);
            return;
        }
        eingabe.append(puffer, int(n));
        // Once more than 4096 bytes are buffered, the whole buffer is dropped, any complete lines
        // in it included.
        if (eingabe.size() > 4096)
            eingabe.clear();
        int nl;
        while ((nl = eingabe.indexOf('\n')) >= 0) {
            // Trimming also removes a trailing carriage return, so lines ending in CRLF are
            // accepted.
            const QByteArray zeile = eingabe.left(nl).trimmed();
            eingabe.remove(0, nl + 1);
            befehl(QString::fromLocal8Bit(zeile));
        }
    });

    // Runs until the process is killed; no command ends the event loop.
    return app.exec();
}
