#pragma once

#include <QLocale>
#include <QString>

// Numbers as the pages show them follow the program language, not the system's locale: a German
// reader takes "1.275" for a thousand and more. Files keep the formats they are specified with.

// The program language's number format: its decimal separator, no thousands grouping.
QLocale ProgrammZahlformat();

// Sets the language the number format follows ("de", "en", "fr", "it", "es", "pl"); the language
// loader calls it. German until then.
void ProgrammZahlformatSetzen(const QString& sprachkuerzel);

// A value as a page shows it: at most `dezimalen` decimals (-1: up to 15 significant digits),
// without trailing zeros and never in exponent form (0.00001, not 1e-05).
QString ProgrammZahltext(double wert, int dezimalen = -1);

// Reads a typed number in the program language's format; "," and "." both count as the decimal
// separator, and neither groups thousands. False for anything else and for infinity or NaN.
bool ProgrammZahlLesen(const QString& text, double* wert);

// Decimals of a typed number text (the digits after "," or "."); 0 without a separator.
int Dezimalstellen(const QString& text);
