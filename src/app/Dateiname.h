#pragma once

#include <QString>

class QFile;

// Names that end up in a file name inside a folder the user chose (a log name typed or pasted,
// a device's serial number, a time stamp): no such name may reach another folder. Knows no widgets.

// The nine characters a Windows file name must not contain; the text prompts drop them as typed.
extern const QString DateinameSonderzeichen;

// True when the text can stand in a file name as it is: none of the nine characters (so no path
// separator), not "." or "..", no control character and no format character (the bidirectional
// overrides among them would show the name other than it is). An empty text passes; what it
// stands for is the caller's business.
bool DateinameSicher(const QString& name);

// The name checked as above, joined to the folder with one separator whether or not the folder
// ends with one. A name that fails, or none, or no folder gives an empty path, which no file
// operation accepts: a file never lands in the working folder by accident.
QString DateiImOrdner(const QString& ordner, const QString& name, const QString& endung = QString());

// Opens a regular file for reading. Anything else (a FIFO, a device, a folder) is refused at
// once: opening a FIFO would wait for a writer, reading a device may never end.
bool RegulaereDateiOeffnen(QFile& datei, const QString& pfad);
