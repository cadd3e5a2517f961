#pragma once

#include <QDateTime>
#include <QString>

class TIniDatei;

// The gas-consumption measurement's start per regulator serial number, section "ZAV_Gasverbrauch"
// of the settings file: "<serial>_LiterBeiStart" (the gas counter at the start) and
// "<serial>_Start" (the start time, ISO 8601). No widgets: the operating-data page shows what this
// gives and the command handlers store through it.
namespace ZAVGasverbrauch {

inline constexpr char Abschnitt[] = "ZAV_Gasverbrauch";

QString SchluesselLiter(qint32 seriennummer);
QString SchluesselStart(qint32 seriennummer);

// Only the litre key counts as a stored measurement.
bool Vorhanden(const TIniDatei& ini, qint32 seriennummer);

struct Messung
{
    qint32 LiterBeiStart = -1; // -1: none stored (also a value that is no integer)
    double Start = 0.0;        // day count since 30.12.1899; 0 when missing or unreadable
};
Messung Lesen(const TIniDatei& ini, qint32 seriennummer);
void Schreiben(TIniDatei& ini, qint32 seriennummer, qint32 literZaehler, const QDateTime& start);

// Start time as stored: ISO 8601 first, then the older regional forms; invalid when none fits.
QDateTime StartLesen(const QString& text);
QString StartText(const QDateTime& start);

// Opens the settings file afresh, writes the start and writes the file back whole (other sections,
// other serial numbers and the file's encoding with its BOM stay). False with a reason otherwise.
bool StartSpeichern(const QString& einstellungsdatei, qint32 seriennummer, qint32 literZaehler,
                    const QDateTime& start, QString* fehler = nullptr);

// Litres since the start: counter minus start value modulo 2^32, as the unsigned counter runs.
quint32 Verbrauch(qint32 literBeiStart, qint32 literZaehler);

} // namespace ZAVGasverbrauch
