#pragma once

#include <QString>

#include <functional>

// The regulator's gas-type file and settings backup on a connected regulator, acting on the main
// form through ZAVTeil. The file format itself is in ZAVDateiformat.h.

// Writes the main form's gas table; false on any file error.
bool GasartenKonfigurationSpeichern(const QString& Dateiname);
// Sends the file's gas table slot by slot (editable slots, or all with AlleAenderbar) and shows
// its own result notice. A file that cannot be read, lacks a slot or key, or holds a value the
// regulator must not get sends nothing; the notice names the reason.
void GasartenKonfigurationLaden(const QString& Dateiname, bool AlleAenderbar);
// Queries the regulator and writes the backup; false when the link is down afterwards (no file is
// touched) or on any file error.
bool ZAVBackupSpeichern(const QString& Dateiname);
// Reads the backup and sends it; false when the file cannot be read, lacks a section or key, or
// holds a value out of range (nothing sent, main form unchanged, the reason in *grund), or when
// the link is down after the last request (*grund stays empty).
bool ZAVBackupLaden(const QString& Dateiname, QString* grund = nullptr);

// ---- command codes 169, 170, 207, 208 ----
enum class ZAVDateiDialogArt { GasartenLaden, GasartenSpeichern, BackupLaden, BackupSpeichern };
// The file dialog step: the chosen file or an empty text when cancelled. Tests set
// ZAVDateiDialogErsatz to choose without a dialog.
extern std::function<QString(ZAVDateiDialogArt)> ZAVDateiDialogErsatz;
QString ZAVDateiWaehlen(ZAVDateiDialogArt art);

void ZAVGasartenDateiBefehl(int code); // 207 load, 208 save
void ZAVBackupBefehl(int code);        // 169 save, 170 restore
