#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QYNDiagrammDaten;

// CSV export of the QYN monitoring charts, without widgets: a table of 14 cells per row, every
// cell followed by "|", CR LF line ends, 8-bit text.
namespace QYNMonitoringExport {

constexpr int Spalten = 14;

// The table: 9 header rows, then one row per point of chart 0's first data curve (x, then per
// chart the y of the same point; with several data curves the last one's value stands). A chart
// without that point, or without a data curve, leaves its cell empty.
QList<QStringList> Tabelle(const QList<const QYNDiagrammDaten*>& diagramme, const QStringList& graphNamen);

// The table as file bytes: each cell + "|", CR LF after every line, Latin-1.
QByteArray Text(const QList<QStringList>& tabelle);

// "LogFile_" + yyyyMMdd_HHmmss + ".csv": an explicit pattern, so no locale puts "/" into the name.
QString Dateiname(const QDateTime& zeit);

// Writes the whole file or nothing (QSaveFile); false with the reason in *fehler.
bool Schreiben(const QString& pfad, const QByteArray& text, QString* fehler);

// Names (without path) of the files directly in the folder, sorted by name; empty for a missing
// folder.
QStringList Dateien(const QString& ordner);

} // namespace QYNMonitoringExport
