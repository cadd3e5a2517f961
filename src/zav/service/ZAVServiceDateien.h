#pragma once

#include <QString>

#include <functional>

// The regulator's gas-type file and settings backup on a connected regulator, acting on the main
// form through ZAVTeil. The file format itself is in ZAVDateiformat.h.

// Writes the main form's gas table; false on any file error.
bool GasartenKonfigurationSpeichern(const QString& Dateiname);
// Queues the file's gas table slot by slot (editable slots, or all with AlleAenderbar) and shows
// its own result notice once the last write has ended. A file that cannot be read, lacks a slot or
// key, or holds a value the regulator must not get sends nothing; the notice names the reason.
void GasartenKonfigurationLaden(const QString& Dateiname, bool AlleAenderbar);
// Queues the queries and, once their replies are in, writes the backup and tells fertig: false
// when the link went down meanwhile (no file is touched) or on any file error.
void ZAVBackupSpeichern(const QString& Dateiname, std::function<void(bool)> fertig);
// Reads the backup and queues it. fertig(false, reason) at once when the file cannot be read,
// lacks a section or key, or holds a value out of range (nothing sent, main form unchanged);
// otherwise after the last request, whether the link stayed up (reason empty).
void ZAVBackupLaden(const QString& Dateiname, std::function<void(bool, const QString&)> fertig);

// ---- command codes 169, 170, 207, 208 ----
enum class ZAVDateiDialogArt { GasartenLaden, GasartenSpeichern, BackupLaden, BackupSpeichern };
// The file dialog step: the chosen file or an empty text when cancelled. Tests set
// ZAVDateiDialogErsatz to choose without a dialog.
extern std::function<QString(ZAVDateiDialogArt)> ZAVDateiDialogErsatz;
QString ZAVDateiWaehlen(ZAVDateiDialogArt art);

void ZAVGasartenDateiBefehl(int code); // 207 load, 208 save
void ZAVBackupBefehl(int code);        // 169 save, 170 restore
