/*
 * Turns the update rules into concrete flash-tool arguments and judges the tool's output. Both
 * argument lists start from Grundargumente, the serial settings that every run shares.
 * FlashArgumente then appends the variant's chip, the sector erase list, and the download and run
 * steps. Befehlszeile only renders a list as one line for the log, quoting through Zitieren, and
 * the two verdict functions scan the tool's output lines.
 */
#include "zav/service/ZAVUpdateRegeln.h"

#include <QDir>

namespace ZAVUpdateRegeln {

namespace {

// Net erases sectors 0..7 and may run for 270 s; Basis erases sectors 0..123 within 150 s.
const Variante Net{"12754_Tuvask_Net_A", "STM32F4_05_07_15_17_1024K", 8, 270};
const Variante Basis{"12754_Tuvask_Basic_A", "STM32F0_9x_256K", 124, 150};

QStringList Grundargumente(const QString& geraet)
{
    return {QStringLiteral("-c"),   QStringLiteral("--pn"), geraet,
            QStringLiteral("--br"), QStringLiteral("115200"),
            QStringLiteral("--db"), QStringLiteral("8"),
            QStringLiteral("--pr"), QStringLiteral("EVEN"),
            QStringLiteral("--sb"), QStringLiteral("1"),
            QStringLiteral("--ec"), QStringLiteral("OFF"),
            QStringLiteral("--co"), QStringLiteral("OFF"),
            QStringLiteral("--to"), QStringLiteral("10000")};
}

// True when a shell would need quotes: an empty argument, or any character other than letters,
// digits and the listed punctuation. For example "C:/fw/a.hex" stays bare, while "my fw.hex" is
// quoted because of its space.
bool Zitieren(const QString& a)
{
    if (a.isEmpty())
        return true;
    for (const QChar c : a)
        if (!(c.isLetterOrNumber() || QStringLiteral("-_./:=+,@%").contains(c)))
            return true;
    return false;
}

} // namespace

const Variante& VarianteFuer(bool netVariante)
{
    return netVariante ? Net : Basis;
}

bool DateiPasst(const QString& pfad, bool netVariante)
{
    return pfad.contains(QLatin1String(VarianteFuer(netVariante).Kennung), Qt::CaseSensitive);
}

QString Flashtool(const QString& programmordner, const QString& eingestellt)
{
    if (!eingestellt.trimmed().isEmpty())
        return eingestellt;
    return QDir(programmordner).filePath(QStringLiteral("STMFlashLoader/STMFlashLoader"));
}

QStringList PorttestArgumente(const QString& geraet)
{
    return Grundargumente(geraet);
}

QStringList FlashArgumente(const QString& geraet, bool netVariante, const QString& datei)
{
    const Variante& v = VarianteFuer(netVariante);
    QStringList a = Grundargumente(geraet);
    a << QStringLiteral("-i") << QLatin1String(v.Chip) << QStringLiteral("-e") << QStringLiteral("--sec")
      << QString::number(v.Sektoren);
    // Every sector number is listed one by one: for Basis that is "--sec 124" followed by 0
    // through 123.
    for (int s = 0; s < v.Sektoren; ++s)
        a << QString::number(s);
    a << QStringLiteral("-d") << QStringLiteral("--a") << QStringLiteral("0x08000000") << QStringLiteral("--v")
      << QStringLiteral("--fn") << datei << QStringLiteral("-r") << QStringLiteral("--a")
      << QStringLiteral("0x08000000");
    return a;
}

QString Befehlszeile(const QString& programm, const QStringList& argumente)
{
    QStringList teile;
    // The program itself is quoted by the same rule as its arguments.
    for (const QString& a : QStringList(programm) + argumente) {
        if (!Zitieren(a)) {
            teile.append(a);
            continue;
        }
        QString z = a;
        // An embedded single quote closes the quoting, adds an escaped quote and reopens it, so
        // a'b becomes 'a'\''b'. An empty argument becomes ''.
        z.replace(QLatin1Char('\''), QLatin1String("'\\''"));
        teile.append(QLatin1Char('\'') + z + QLatin1Char('\''));
    }
    return teile.join(QLatin1Char(' '));
}

bool PorttestBestanden(const QStringList& ausgabe)
{
    // Both markers must be on the same line; an "[OK]" on another line does not count.
    for (const QString& z : ausgabe)
        if (z.contains(QLatin1String("Opening Port")) && z.contains(QLatin1String("[OK]")))
            return true;
    return false;
}

bool FlashErfolgreich(const QStringList& ausgabe)
{
    bool laeuft = false;
    for (const QString& z : ausgabe) {
        // A "[KO]" line fails the run at once, even if "Your code is running" was already seen.
        if (z.contains(QLatin1String("[KO]")))
            return false;
        if (z.contains(QLatin1String("Your code is running")))
            laeuft = true;
    }
    return laeuft;
}

} // namespace ZAVUpdateRegeln
