#pragma once

#include <QString>
#include <QStringList>

// Loading the program language. The texts are Qt translations (kts_<xx>.qm, built from
// resources/translations/kts_<xx>.ts); German is the source language and needs no file.
// The language page and the restart into a new language build on these functions.

// Locale ids of the program languages, as the settings' language index maps them.
constexpr int LocaleDeutsch = 0x407;
constexpr int LocaleEnglisch = 0x409;
constexpr int LocaleFranzoesisch = 0x40C;
constexpr int LocaleItalienisch = 0x410;
constexpr int LocaleSpanisch = 0x40A;
constexpr int LocalePolnisch = 0x415;

// Locale id of a language index ("Daten" "Sprache": 0 none chosen yet, 1 Deutsch, 2 Englisch,
// 3 Franzoesisch, 4 Italienisch, 5 Spanisch, 6 Polnisch). Index 0 runs in English until a
// language is chosen. Any other index gives -1: no language file is loaded for it.
int SprachLocaleId(int sprachIndex);

// "de", "en", "fr", "it", "es" or "pl" for a locale id; 0 (none chosen yet) counts as English.
// Empty for any other id.
QString SprachKuerzel(int localeId);

// Makes the language of localeId the program language for every text read from now on.
// German removes the program's translator; 0 loads English (see SprachLocaleId). Qt's own
// texts (qtbase_<xx>.qm) follow when Qt ships them. Returns false, and changes nothing, for an
// unknown id, a missing or unreadable file, or when no application object exists; without any
// earlier load the texts then stay German.
bool ProgrammspracheLaden(int localeId);

// Short name ("de", "en", ...) of the language last loaded by ProgrammspracheLaden; "de" before any.
QString ProgrammspracheKuerzel();

// Folders searched for kts_<xx>.qm, in order: "translations" beside the executable (the build
// tree), then the installed share/kelmor-tuvask-service/translations relative to the executable.
QStringList SprachdateienOrdner();

// Replaces the search folders by one folder (tests); an empty text restores the default.
void SprachdateienOrdnerSetzen(const QString& ordner);
