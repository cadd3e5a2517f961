#pragma once

#include <QString>

class QFile;

// Names that end up in a file name inside a folder the user chose (a log name typed or pasted,
// a device's serial number, a time stamp): no such name may reach another folder. Knows no widgets.

// The nine characters a Windows file name must not contain; the text prompts drop them as typed.
extern const QString DateinameSonderzeichen;

// True when the text can stand in a file name as it is: none of the nine characters (so no path
// separator), not "." or "..", no control character, no line or paragraph separator and no format
// character (the bidirectional overrides among them would show the name other than it is). An
// empty text passes; what it stands for is the caller's business.
bool DateinameSicher(const QString& name);

// Why a name the user chose or typed for a file or folder cannot be taken, as a text of the store;
// empty when it can. Beyond DateinameSicher: a name of blanks (of any kind: no-break, em or
// ideographic spaces too, and the characters that draw nothing, ZeichnetNichts) and dots alone
// (also before the file type's `endung`, once or more, as "   .zav", ".zav" or "   .zav.zav")
// and one longer than a file system takes.
QString DateinameGrund(const QString& name, const QString& endung = QString());

// As DateinameGrund for the last name of a whole path; the folders above it may hold no control
// or format character either (the settings file could not keep such a path as it is).
QString DateipfadGrund(const QString& pfad, const QString& endung = QString());

// The name checked as above, joined to the folder with one separator whether or not the folder
// ends with one. A name that fails, or none, or no folder gives an empty path, which no file
// operation accepts: a file never lands in the working folder by accident.
QString DateiImOrdner(const QString& ordner, const QString& name, const QString& endung = QString());

// Opens a regular file for reading. Anything else (a FIFO, a device, a folder) is refused at
// once: opening a FIFO would wait for a writer, reading a device may never end.
bool RegulaereDateiOeffnen(QFile& datei, const QString& pfad);
