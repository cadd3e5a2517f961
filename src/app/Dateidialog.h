#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The program's file and folder dialogs are Qt's own, never the desktop's, made for a fingertip on
// the 800 x 480 touch panel: buttons, tool buttons, entry fields and list rows at least
// KachelFingerbreite high (also in its drop-down lists, its name completion, its context menu and
// the questions it asks, such as before overwriting), text at 15 px, the details view's columns
// as wide as their texts, the dialog lying on the window instead of running past the screen's
// edge, and the program's own keyboard in the dialog for names typed there (DateidialogTastatur.h).

// Sets the dialog up as above (the caller has set title, mode, filters and folder) and runs it
// modally: the chosen file or folder, or empty when the user cancelled. `fenster` is the window it
// covers (the main window), also for a dialog without parent.
QString DateidialogAusfuehren(QFileDialog& dialog, const QWidget* fenster);
// Folder choice in such a dialog, modal, with no title of ours (Qt's own stands): the chosen
// folder, or empty when the user cancelled.
QString OrdnerdialogAusfuehren(QWidget* fenster, const QString& start);
