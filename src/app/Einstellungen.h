#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include "app/Programmeinstellungen.h"

// "Einstellungen.ini" as a whole: created at the first start, read at every start, written at close.
// No widgets here: the main form's wrappers (EinstellungenMain.cpp) copy the window geometry to and
// from the record. Each function returns false with a readable reason in *fehler when the file
// cannot be read or written; the record is filled all the same (defaults for what was not read), so
// the program can go on and show the reason as a notice.

// "<user config folder>/Kelmor Tuvask Service Software/", ending with a separator.
QString EinstellungenStandardOrdner();
QString EinstellungenStandardDatei(); // "Einstellungen.ini"

// Creates the file with its defaults (and the folder with its parents when missing), then reads it
// with EinstellungenDateiLaden. LetzteAusführung is written from aktivesGeraet.
bool EinstellungenDateiStandardSchreiben(const QString& ordner, const QString& datei,
                                         Programmeinstellungen& e, int aktivesGeraet,
                                         QString* fehler = nullptr);

// Imports and deletes the old "Modul QYN/ZAV/DWU.ini" files, reads every key into the record and
// writes the file back in the encoding it was found in. An old clear-text level-1 password is
// replaced by its hash in that write-back.
bool EinstellungenDateiLaden(const QString& ordner, const QString& datei, Programmeinstellungen& e,
                             QString* fehler = nullptr);

// Writes the record's saved keys into the file (UTF-16LE with BOM); keys and sections it does not
// write stay as they are. LetzteAusführung is written from aktivesGeraet.
bool EinstellungenDateiSpeichern(const QString& ordner, const QString& datei,
                                 const Programmeinstellungen& e, int aktivesGeraet,
                                 QString* fehler = nullptr);

// Where and how the main window is placed after the settings were read.
struct Fensterlage
{
    bool maximiert = false;
    bool rahmenlos = false; // only on the 800 x 480 touch panel
    QRect rechteck;         // left, top, width, height of the normal window
};

// After loading: Windowstate 2 maximises (without border on an 800 x 480 screen); any other state
// gives a normal window of the stored size. Size and place are fitted to the available area of the
// screen (`verfuegbar`, the whole screen when not given) and the program's minimum of 800 x 480;
// a size of 0 or less takes the default.
Fensterlage FensterlageNachLaden(const Programmeinstellungen& e, const QSize& bildschirm,
                                 const QRect& verfuegbar = QRect());
// After the first start: maximised without border on an 800 x 480 screen, else normal 800 x 480 at
// the loaded position (fitted as above). Sets the record's Form fields to match.
Fensterlage FensterlageErsterStart(Programmeinstellungen& e, const QSize& bildschirm,
                                   const QRect& verfuegbar = QRect());
