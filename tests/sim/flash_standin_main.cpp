// flash_standin: a stand-in for the external STM32 flash tool of the firmware update, for tests and
// for trying the update by hand. It is no flash tool and writes nothing into any device: it prints
// what the real tool prints in the case chosen, and records how it was called. Never installed.
//
// Environment:
//   KTS_FLASH_STANDIN_PORTTEST  ok | ko | getrennt | stumm | haengt   (connect-only runs, "-c" without "-i")
//   KTS_FLASH_STANDIN_FLASH     ok | ko | stumm | haengt               (runs with "-i")
//   KTS_FLASH_STANDIN_ARGV      file; every run appends its arguments as one JSON array per line
//
//   ok        port test: opens the device after "--pn" and reports "Opening Port ... [OK]" (on
//             stderr, as a check of merged output); flash: reads the file after "--fn" and prints
//             the full transcript ending in "Your code is running!"
//   ko        port test: "Opening Port ... [KO]"; flash: a verify step "[KO]" besides the success line
//   getrennt  port test: "Opening Port" and "[OK]" on separate lines
//   stumm     no output at all
//   haengt    prints the success markers, then never ends and ignores SIGTERM (only SIGKILL stops it)

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

void zeile(FILE* ziel, const char* text)
{
    std::fputs(text, ziel);
    std::fputs("\r\n", ziel);
    std::fflush(ziel);
}

QString wert(int argc, char** argv, const char* option)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return QString();
}

bool hat(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

[[noreturn]] void haengen()
{
    std::signal(SIGTERM, SIG_IGN);
    for (;;)
        pause();
}

} // namespace

int main(int argc, char** argv)
{
    const QString protokoll = qEnvironmentVariable("KTS_FLASH_STANDIN_ARGV");
    if (!protokoll.isEmpty()) {
        QJsonArray a;
        for (int i = 1; i < argc; ++i)
            a.append(QString::fromLocal8Bit(argv[i]));
        QFile f(protokoll);
        if (f.open(QIODevice::Append)) {
            f.write(QJsonDocument(a).toJson(QJsonDocument::Compact));
            f.write("\n");
        }
    }

    const bool flash = hat(argc, argv, "-i");
    const QString modus = qEnvironmentVariable(flash ? "KTS_FLASH_STANDIN_FLASH" : "KTS_FLASH_STANDIN_PORTTEST",
                                               QStringLiteral("ok"));
    if (modus == QLatin1String("stumm"))
        return 0;
    zeile(stdout, "STMicroelectronics UART Flash Loader command line (stand-in)");

    if (!flash) {
        if (modus == QLatin1String("ko")) {
            zeile(stdout, "Opening Port                             [KO]");
            return 1;
        }
        if (modus == QLatin1String("getrennt")) {
            zeile(stdout, "Opening Port");
            zeile(stdout, "                                         [OK]");
            return 0;
        }
        if (modus == QLatin1String("haengt")) {
            zeile(stdout, "Opening Port                             [OK]");
            haengen();
        }
        const int fd = ::open(wert(argc, argv, "--pn").toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            zeile(stdout, "Opening Port                             [KO]");
            return 1;
        }
        ::close(fd);
        zeile(stderr, "Opening Port                             [OK]");
        return 0;
    }

    zeile(stdout, "Opening Port                             [OK]");
    zeile(stdout, "Activating device                        [OK]");
    if (modus == QLatin1String("haengt")) {
        zeile(stdout, "Your code is running!");
        haengen();
    }
    zeile(stdout, "ERASING ...                              [OK]");
    QFile datei(wert(argc, argv, "--fn"));
    if (!datei.open(QIODevice::ReadOnly)) {
        zeile(stdout, "DOWNLOADING ...                          [KO]");
        zeile(stdout, "Cannot open file!");
        return 1;
    }
    zeile(stdout, "DOWNLOADING ...                          [OK]");
    zeile(stdout, modus == QLatin1String("ko") ? "VERIFYING ...                            [KO]"
                                                : "VERIFYING ...                            [OK]");
    zeile(stdout, "RUNNING Code at 0x08000000...            [OK]");
    zeile(stdout, "Your code is running!");
    return modus == QLatin1String("ko") ? 1 : 0;
}
