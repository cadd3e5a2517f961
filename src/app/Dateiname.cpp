#include "app/Dateiname.h"

const QString DateinameSonderzeichen = QStringLiteral("\"*/:<>?\\|");

bool DateinameSicher(const QString& name)
{
    if (name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        // Cc covers C0, DEL and C1: a line break or a NUL has no place in a file name.
        if (c.category() == QChar::Other_Control || DateinameSonderzeichen.contains(c))
            return false;
    }
    return true;
}

QString DateiImOrdner(const QString& ordner, const QString& name, const QString& endung)
{
    if (name.isEmpty() || !DateinameSicher(name) || !DateinameSicher(endung))
        return QString();
    return ordner + name + endung;
}
