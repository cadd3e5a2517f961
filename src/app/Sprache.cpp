/*
 * Switches the running program's language by swapping two Qt translators: one for the program's
 * own kts_<xx>.qm texts and one for Qt's qtbase_<xx>.qm texts. Each is held in a function-local
 * static QPointer, next to the current short name and an optional folder override.
 * ProgrammspracheLaden maps a locale id to a short name and loads the program file before touching
 * anything. Only then does it remove both old translators, install the new one, record the name
 * and pass it to ProgrammZahlformatSetzen. German loads no program file, and Qt's file is looked
 * up afterwards; if Qt's file is missing, the call still succeeds.
 */
#include "app/Sprache.h"
#include "app/Zahlformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

// Set by the build from the install layout (bin -> share/<program>/translations).
#ifndef KTS_TRANSLATIONS_INSTALL_RELPATH
#define KTS_TRANSLATIONS_INSTALL_RELPATH "../share/kelmor-tuvask-service/translations"
#endif

namespace {

QString& OrdnerVorgabe()
{
    static QString ordner;
    return ordner;
}

// QPointer: the translators are children of the application object and die with it.
QPointer<QTranslator>& ProgrammUebersetzer()
{
    static QPointer<QTranslator> t;
    return t;
}

QString& GeladenesKuerzel()
{
    static QString kuerzel = QStringLiteral("de");
    return kuerzel;
}

QPointer<QTranslator>& QtUebersetzer()
{
    static QPointer<QTranslator> t;
    return t;
}

// Removing before deleting keeps the application from holding a dangling translator. If the
// application has already deleted it, the QPointer is null and only the reset runs.
void Entfernen(QPointer<QTranslator>& t)
{
    if (t) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    t = nullptr;
}

void Installieren(QPointer<QTranslator>& platz, std::unique_ptr<QTranslator> t)
{
    // Parenting to the application ties the translator's lifetime to it. Release then gives up the
    // unique_ptr's ownership, so no second delete follows.
    t->setParent(QCoreApplication::instance());
    platz = t.release();
    QCoreApplication::installTranslator(platz);
}

// The first folder holding a usable file wins; a damaged copy does not hide a good one further on.
// Qt's own files are optional (and qtbase_en.qm is empty by design), so they fail quietly.
std::unique_ptr<QTranslator> Laden(const QString& dateiname, const QStringList& ordner, bool eigeneTexte)
{
    for (const QString& o : ordner) {
        const QString pfad = QDir(o).filePath(dateiname);
        if (!QFileInfo(pfad).isFile())
            continue;
        auto t = std::make_unique<QTranslator>();
        // isEmpty also rejects a file that loads but carries no messages, and the next folder is
        // tried.
        if (t->load(pfad) && !t->isEmpty())
            return t;
        if (eigeneTexte)
            qWarning("Sprache: cannot use %s", qPrintable(QDir::toNativeSeparators(pfad)));
    }
    return nullptr;
}

} // namespace

int SprachLocaleId(int sprachIndex)
{
    switch (sprachIndex) {
    case 0: return LocaleEnglisch;
    case 1: return LocaleDeutsch;
    case 2: return LocaleEnglisch;
    case 3: return LocaleFranzoesisch;
    case 4: return LocaleItalienisch;
    case 5: return LocaleSpanisch;
    case 6: return LocalePolnisch;
    default: return -1;
    }
}

QString SprachKuerzel(int localeId)
{
    switch (localeId) {
    case LocaleDeutsch: return QStringLiteral("de");
    case 0:
    case LocaleEnglisch: return QStringLiteral("en");
    case LocaleFranzoesisch: return QStringLiteral("fr");
    case LocaleItalienisch: return QStringLiteral("it");
    case LocaleSpanisch: return QStringLiteral("es");
    case LocalePolnisch: return QStringLiteral("pl");
    default: return QString();
    }
}

bool ProgrammspracheLaden(int localeId)
{
    if (!QCoreApplication::instance()) {
        qWarning("Sprache: no application object, language not loaded");
        return false;
    }
    const QString kuerzel = SprachKuerzel(localeId);
    if (kuerzel.isEmpty()) {
        qWarning("Sprache: unknown locale id 0x%x", unsigned(localeId));
        return false;
    }

    const QStringList ordner = SprachdateienOrdner();
    std::unique_ptr<QTranslator> programm;
    // Loading first means a failed load returns before the installed translators are touched.
    if (kuerzel != QLatin1String("de")) {
        programm = Laden(QStringLiteral("kts_%1.qm").arg(kuerzel), ordner, true);
        if (!programm)
            return false;
    }

    Entfernen(ProgrammUebersetzer());
    // Qt's translator is removed even when no new one is found later, so Qt's texts then show
    // their built-in untranslated source.
    Entfernen(QtUebersetzer());
    if (programm)
        Installieren(ProgrammUebersetzer(), std::move(programm));
    GeladenesKuerzel() = kuerzel;
    ProgrammZahlformatSetzen(kuerzel);

    // Qt's own texts (standard buttons, file dialogs) in the same language, German included.
    QStringList qtOrdner = ordner;
    // Qt's own translations folder comes last, so a copy beside the program is preferred.
    qtOrdner.append(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (auto qt = Laden(QStringLiteral("qtbase_%1.qm").arg(kuerzel), qtOrdner, false))
        Installieren(QtUebersetzer(), std::move(qt));
    return true;
}

QString ProgrammspracheKuerzel()
{
    return GeladenesKuerzel();
}

QStringList SprachdateienOrdner()
{
    if (!OrdnerVorgabe().isEmpty())
        return {OrdnerVorgabe()};
    const QDir programmOrdner(QCoreApplication::applicationDirPath());
    // cleanPath resolves the ".." parts of the relative install path, so bin/../share/... becomes
    // share/....
    return {programmOrdner.filePath(QStringLiteral("translations")),
            QDir::cleanPath(programmOrdner.filePath(QStringLiteral(KTS_TRANSLATIONS_INSTALL_RELPATH)))};
}

void SprachdateienOrdnerSetzen(const QString& ordner)
{
    OrdnerVorgabe() = ordner;
}
