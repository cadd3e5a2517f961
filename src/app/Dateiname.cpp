#include "app/Dateiname.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/Texte.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

const QString DateinameSonderzeichen = QStringLiteral("\"*/:<>?\\|");

namespace {

// Cc covers C0, DEL and C1 (NEL among them): a line break or a NUL has no place in a file name;
// the line and paragraph separators break a line as well. Cf holds the invisible ones and the
// bidirectional controls that reverse what a name shows. By code point, so characters beyond the
// first plane are judged whole.
bool Unsichtbar(const QString& name)
{
    for (const char32_t c : name.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            break;
        }
    }
    return false;
}

bool MitSonderzeichen(const QString& name)
{
    for (const QChar c : DateinameSonderzeichen)
        if (name.contains(c))
            return true;
    return false;
}

} // namespace

bool DateinameSicher(const QString& name)
{
    // Without a separator only these two name a folder instead of a file in it; dots elsewhere
    // ("ab..cd") keep the file where it belongs.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !Unsichtbar(name) && !MitSonderzeichen(name);
}

QString DateinameGrund(const QString& name, const QString& endung)
{
    if (Unsichtbar(name))
        return Texte("LabelNameSteuerzeichen");
    if (MitSonderzeichen(name)) {
        QList<char32_t> zeichen;
        for (const QChar z : DateinameSonderzeichen)
            zeichen.append(z.unicode());
        return Texte("LabelNameSonderzeichen").arg(Zeichenliste(zeichen));
    }
    QString kern = name;
    const QString typ = QLatin1Char('.') + endung;
    // "   .csv.csv" shows no more of a name than "   .csv".
    while (!endung.isEmpty() && kern.endsWith(typ, Qt::CaseInsensitive))
        kern.chop(typ.size());
    // Any blank counts: a name of no-break or ideographic spaces shows as nothing, too, and so
    // does one of Hangul fillers or braille blanks.
    bool nurPunkte = true;
    for (const char32_t c : kern.toUcs4())
        if (!QChar::isSpace(c) && !ZeichnetNichts(c) && c != U'.')
            nurPunkte = false;
    if (nurPunkte)
        return Texte("LabelNameNurPunkte");
    // Linux takes 255 bytes a name, counted in the file system's encoding.
    if (QFile::encodeName(name).size() > 255)
        return Texte("LabelNameZuLang");
    return QString();
}

QString DateipfadGrund(const QString& pfad, const QString& endung)
{
    const QStringList teile = QDir::fromNativeSeparators(pfad).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& t : teile)
        if (Unsichtbar(t))
            return Texte("LabelNameSteuerzeichen");
    // The root itself has no name to judge.
    return teile.isEmpty() ? QString() : DateinameGrund(teile.constLast(), endung);
}

QString DateiImOrdner(const QString& ordner, const QString& name, const QString& endung)
{
    if (ordner.isEmpty() || name.isEmpty() || !DateinameSicher(name) || !DateinameSicher(endung))
        return QString();
    const bool trenner = ordner.endsWith(QLatin1Char('/')) || ordner.endsWith(QDir::separator());
    return trenner ? ordner + name + endung : ordner + QDir::separator() + name + endung;
}

bool RegulaereDateiOeffnen(QFile& datei, const QString& pfad)
{
    // Looked at before anything is opened: opening some devices alone has effects.
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return false;
#ifdef Q_OS_UNIX
    // The name may be swapped for a FIFO meanwhile: opened without waiting and checked again.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    datei.setFileName(pfad);
    return datei.open(QIODevice::ReadOnly);
#endif
}
