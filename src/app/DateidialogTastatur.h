#pragma once

class QFileDialog;

// The on-screen keyboard of a file or folder dialog (layout "Standard", letters of the program
// language). The dialog is modal, so the main window's text-entry panel is out of reach: the
// keyboard lies in the dialog, below its name field. It shows when a text field is tapped or an
// item editor opens (a new folder's name, a rename) and hides again when the focus goes to the
// list or another widget that takes no text. It takes the file-type row's place at the bottom:
// the list gets shorter, and the name field and the dialog's buttons move up above it.
// Call once the dialog's own widgets exist (after DontUseNativeDialog).
void DateidialogTastaturEinrichten(QFileDialog& dialog);
