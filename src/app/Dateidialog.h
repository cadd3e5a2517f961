#pragma once

#include <QFileDialog>
#include <QString>

class QWidget;

// The program's file and folder dialogs are Qt's own, never the desktop's, made for a fingertip on
// the 800 x 480 touch panel: buttons, tool buttons, entry fields and list rows at least
// KachelFingerbreite high (also in its drop-down lists, its name completion, its context menu and
// the questions it asks, such as before overwriting), text at 15 px, the details view's columns
// as wide as their texts, the dialog lying on the window instead of running past the screen's
// edge, and the program's own keyboard in the dialog for names typed there (DateidialogTastatur.h).
// They speak the program language, not the system's: the buttons with the program's words, the
// list's sizes, types and dates in its number and date format.
//
// A name the dialog would take follows the program's file-name rule (DateipfadGrund): a file or
// folder chosen or typed, and a new folder's name or a rename in the list. A name refused keeps
// the dialog open and says why in a notice on it; a new folder whose name is refused is removed.
// A chosen file that leaves the folder while the dialog is open is no longer chosen; a tap on the
// greyed button then says so, naming it.
class TDateidialog : public QFileDialog
{
    Q_OBJECT

public:
    using QFileDialog::QFileDialog;

    void accept() override;

    // Shows why a name was refused, on the dialog, without waiting for the answer.
    void NameAbgelehnt(const QString& grund);

    // The file the user chose that has left the folder since (removed or renamed), until another
    // is chosen: Qt would choose its neighbour in the list instead, which the user never chose.
    QString Verschwunden;
};

// Sets the dialog up as above (the caller has set title, mode, filters and folder) and runs it
// modally: the chosen file or folder, or empty when the user cancelled. `fenster` is the window it
// covers (the main window), also for a dialog without parent.
QString DateidialogAusfuehren(TDateidialog& dialog, const QWidget* fenster);
// Folder choice in such a dialog, modal, with no title of ours (Qt's own stands): the chosen
// folder, or empty when the user cancelled.
QString OrdnerdialogAusfuehren(QWidget* fenster, const QString& start);
