// Load and save times of the settings reader for files of growing size: many small sections (the
// shape that once took quadratic time), and one section with many keys. Each size is built in
// memory as the program writes it (UTF-16LE, BOM, CR LF), then read (AusBytes), looked up, changed
// and written back (AlsBytes). Linear code shows the time per section staying flat as the count
// grows tenfold. Optional argument: the largest section count (default 1 000 000).

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringEncoder>

#include "app/IniDatei.h"

namespace {

QByteArray VieleAbschnitte(int anzahl)
{
    QString text;
    text.reserve(qsizetype(anzahl) * 32);
    for (int i = 0; i < anzahl; ++i)
        text += QStringLiteral("[Abschnitt%1]\r\nWert=%1\r\n\r\n").arg(i);
    QStringEncoder enc(QStringConverter::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(enc(text));
}

QByteArray VieleSchluessel(int anzahl)
{
    QString text = QStringLiteral("[Daten]\r\n");
    text.reserve(qsizetype(anzahl) * 24);
    for (int i = 0; i < anzahl; ++i)
        text += QStringLiteral("Schluessel%1=%1\r\n").arg(i);
    QStringEncoder enc(QStringConverter::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(enc(text));
}

void Messen(const char* art, int anzahl, const QByteArray& daten, bool abschnitte)
{
    QElapsedTimer uhr;
    uhr.start();
    TIniDatei ini;
    ini.AusBytes(daten);
    const double laden = uhr.nsecsElapsed() / 1e9;

    uhr.restart();
    // Look up every tenth entry and change it, as the program's own reads and writes do.
    int gefunden = 0;
    for (int i = 0; i < anzahl; i += 10) {
        const QString nr = QString::number(i);
        if (abschnitte) {
            gefunden += ini.ReadInteger(QStringLiteral("abschnitt") + nr, QStringLiteral("WERT"), -1) == i;
            ini.WriteInteger(QStringLiteral("Abschnitt") + nr, QStringLiteral("Wert"), i + 1);
        } else {
            gefunden += ini.ReadInteger(QStringLiteral("daten"), QStringLiteral("schluessel") + nr, -1) == i;
            ini.WriteInteger(QStringLiteral("Daten"), QStringLiteral("Schluessel") + nr, i + 1);
        }
    }
    const double zugriff = uhr.nsecsElapsed() / 1e9;

    uhr.restart();
    const QByteArray geschrieben = ini.AlsBytes();
    const double speichern = uhr.nsecsElapsed() / 1e9;

    std::printf("%-16s %9d  %7.1f MB  load %7.3f s  lookups %7.3f s  save %7.3f s  %6.2f us/entry%s\n", art,
                anzahl, daten.size() / 1e6, laden, zugriff, speichern,
                (laden + zugriff + speichern) * 1e6 / anzahl,
                gefunden == (anzahl + 9) / 10 && geschrieben.size() >= daten.size() ? "" : "  MISMATCH");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int groesste = argc > 1 ? std::atoi(argv[1]) : 1000000;
    for (int anzahl = 1000; anzahl <= groesste; anzahl *= 10)
        Messen("sections", anzahl, VieleAbschnitte(anzahl), true);
    // A file of the size that once showed no window after 300 s: 1.8 M sections.
    if (groesste >= 1000000)
        Messen("sections", 1800000, VieleAbschnitte(1800000), true);
    for (int anzahl = 1000; anzahl <= groesste; anzahl *= 10)
        Messen("keys in one", anzahl, VieleSchluessel(anzahl), false);
    return 0;
}
