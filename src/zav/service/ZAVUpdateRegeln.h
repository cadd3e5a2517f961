#pragma once

#include <QString>
#include <QStringList>

// The rules of a firmware update that need no window: which file fits the regulator, what the
// external flash tool is told, and how its output is judged. The tool is run with a program path
// and an argument list, never through a shell, so a file path goes to it as one argument whatever
// characters it holds.
namespace ZAVUpdateRegeln {

// Variant of the regulator's firmware, as the regulator reports it ("variante").
struct Variante
{
    const char* Kennung;     // part of the firmware file's path
    const char* Chip;        // the tool's chip option
    int Sektoren;            // sectors 0..Sektoren-1 are erased
    int LaufzeitSekunden;    // limit of the flash run, also the gauge's maximum
};

const Variante& VarianteFuer(bool netVariante);

// Whether the file fits the variant: case-sensitive search for the variant's mark in the whole
// path, folders included; neither extension nor content count.
bool DateiPasst(const QString& pfad, bool netVariante);

// The tool's path: the one the settings name, else <program folder>/STMFlashLoader/STMFlashLoader.
QString Flashtool(const QString& programmordner, const QString& eingestellt);

// Connect-only run on the serial device.
QStringList PorttestArgumente(const QString& geraet);
// Erase the variant's sectors, download the file to 0x08000000 with verification, run it.
QStringList FlashArgumente(const QString& geraet, bool netVariante, const QString& datei);

// The command as it ran, for the first line of the log: arguments that a shell would split or
// interpret are quoted so the line can be read (and pasted) unambiguously.
QString Befehlszeile(const QString& programm, const QStringList& argumente);

// Verdicts over the tool's output lines only (the command line of the log is not output: a file
// path could hold a marker). No lines: failed.
// Port test: one line holds both "Opening Port" and "[OK]".
bool PorttestBestanden(const QStringList& ausgabe);
// Flash run: one line holds "Your code is running" and no line holds "[KO]".
bool FlashErfolgreich(const QStringList& ausgabe);

// The port test carries its own tool time-out (10 s); the run is bounded at three times that so
// a tool that never ends cannot hold the update.
constexpr int PorttestLaufzeitSekunden = 30;

} // namespace ZAVUpdateRegeln
