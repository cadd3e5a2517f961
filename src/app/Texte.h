#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The text store: every run-time text of the program, looked up by the name of its label
// (for example Texte("LabelVerbunden") gives "verbunden" in German). German is the source
// language; the text comes back translated into the program language when a translation is loaded.
// A missing translation gives the German text, never an empty one. An unknown name gives the
// name itself (and one warning per name), so a typo shows on screen instead of an empty caption.
QString Texte(const char* labelName);

// True when the store knows the label (tests and debug checks use it).
bool TexteEnthaelt(const char* labelName);

// All label names of the store, in the order of the table.
QStringList TexteNamen();

// The German source text of a label, whatever language is loaded; empty for an unknown name.
QString TexteDeutsch(const char* labelName);

// True for a character that draws nothing though it is no blank: the Hangul fillers, the braille
// blank, the variation selectors and the rest of what Unicode calls default-ignorable. By code
// point, so the ones beyond the first plane are judged whole.
bool ZeichnetNichts(char32_t zeichen);

// Characters named in a notice: each as itself, one that shows as nothing (a blank of any kind,
// a control or format character, one that draws nothing) as its code "U+3000". Joined by no-break
// spaces, so that word wrap keeps the list whole on one line and can only break before it.
QString Zeichenliste(const QList<char32_t>& zeichen);

// How a number, as the program writes it in loc's format ("1", "1.293.600", "0,77", "3,09E10"),
// asks a word after it to agree, by the grammar of loc's language: after exactly one (French: also
// after 0); after 2 to 4, but not 12 to 14 (Polish only); after any other whole number; after a
// number written with decimals, whatever their value (Polish then takes its own form, French the
// singular below 2, the others the plural).
enum class Zahlform { Eins, Einige, Viele, Bruch };
Zahlform ZahlformVon(const QString& zahl, const QLocale& loc);

// The form of a unit word that agrees with `zahl` (see ZahlformVon). The word's label holds its
// form after most numbers; <label>Eins, <label>Einige and <label>Bruch hold the others.
QString TexteZurZahl(const char* labelName, const QString& zahl, const QLocale& loc);
