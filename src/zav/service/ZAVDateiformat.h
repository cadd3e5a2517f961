#pragma once

#include <QList>
#include <QString>

#include <array>

#include "zav/link/ZAVDaten.h"
#include "zav/link/ZAVZeilenpuffer.h"

class TIniDatei;

// The regulator's two file formats, without any window or device: the gas-type file (".gas") and
// the settings backup (".zav"). Both are UTF-16LE INI documents of TIniDatei with the sections
// "Gasart1".."Gasart10" (slot 0..9); the backup adds "Verbindung", "Gaseinstellungen" and
// "Einstellungen". Files come from outside: every value that would go to the regulator is checked
// here against the limits the program's own prompts use.

constexpr int ZAVDateiSlots = 10;

struct ZAVDateiGasart
{
    QString name;
    int faktor = 1000; // thousandths
    bool sichtbar = false;
};

struct ZAVBackupWerte
{
    std::array<ZAVDateiGasart, ZAVDateiSlots> gasarten;
    int canBaudrate = 0;
    int canNodeId = 0;
    bool dhcp = false;
    QString ip;
    QString subnetzmaske;
    QString gateway;
    int basisfluss = 0;
    double ausgangsstaudruck = 0.0; // bar
    int aktiveGasart = 0;
    int geraetesprache = 0;
    int geraetepasswort = 0;
    bool beleuchtung = false;
};

// Limits of the values sent from a file (those of the program's own prompts unless said).
namespace ZAVDateiGrenzen {
// Thousandths. Wider than the factor prompt (500..3000): the regulator's own table holds more
// (helium 3200), and a backup must restore what it reported; 0 or below is no factor at all.
constexpr int FaktorMin = 1, FaktorMax = 10000;
constexpr int BasisflussMin = 2, BasisflussMax = 23;   // l/min
constexpr double StaudruckMin = 0.2, StaudruckMax = 2.0; // bar
constexpr int NodeIdMin = 0, NodeIdMax = 255;
constexpr int CanBaudrateMin = 0, CanBaudrateMax = 4; // the baud-rate setter's indices
constexpr int PasswortMin = 0, PasswortMax = 9999;
// The languages the language setter sends: 1 Deutsch, 2 Englisch, 5 Spanisch.
constexpr bool SpracheBekannt(int sprache) { return sprache == 1 || sprache == 2 || sprache == 5; }
constexpr int GasnameMaxLaenge = ZAVGasnameEingabeMaxLaenge;
// A file holds what the regulator reported, which may be longer than the prompt allows: the
// limit is what the link carries, the reply "gn 9 " + name in one line.
constexpr int GasnameMaxLaengeDatei = ZAVZeilenpuffer::StandardMaxZeilenlaenge - 5;
} // namespace ZAVDateiGrenzen

QString ZAVGasartAbschnitt(int slot); // "Gasart" + (slot + 1)

// ---- gas-type file ----
// Writes the ten slots' Name, Faktor, Sichtbar; other sections and keys of the document stay.
void ZAVGasartenSchreiben(TIniDatei& ini, const std::array<ZAVDateiGasart, ZAVDateiSlots>& tabelle);
// One slot as imported: Name "" , Faktor 1000, Sichtbar false when missing or not a number.
ZAVDateiGasart ZAVGasartLesen(const TIniDatei& ini, int slot);

// ---- backup file ----
// Blanks of the gas names become "_"; "EPW" holds the password x 7.
void ZAVBackupSchreiben(TIniDatei& ini, const ZAVBackupWerte& werte);
// Reads the backup over `aktuell` (the defaults of the connection and device keys). Gas defaults:
// name "GAS_" + slot, factor 1000, visible.
ZAVBackupWerte ZAVBackupLesen(const TIniDatei& ini, const ZAVBackupWerte& aktuell);

// ---- checks of untrusted values; each returns an empty text or the reason, naming the value ----
// A name the regulator can store and the poll can read back: 1..maxLaenge characters, not only
// blanks, Latin-1 without control characters, and no word "err" (the reply "gn 1 x err 1" would
// read as an error reply). Blanks are allowed: device names have them. The name prompt uses it
// with its own limit.
QString ZAVGasnamePruefen(const QString& name, int maxLaenge = ZAVDateiGrenzen::GasnameMaxLaengeDatei);
// The same rule as the one it breaks first, for a reason in other words (the name prompt's);
// with AusserhalbLatin1, `zeichen` gets each character beyond Latin-1 once, in order.
enum class ZAVGasnameVerstoss { Keiner, ZuLang, Leer, Steuerzeichen, AusserhalbLatin1, WortErr };
ZAVGasnameVerstoss ZAVGasnameRegel(const QString& name, int maxLaenge = ZAVDateiGrenzen::GasnameMaxLaengeDatei,
                                   QList<char32_t>* zeichen = nullptr);
QString ZAVGasfaktorPruefen(int faktor);
// Empty: nothing would be sent (fine); anything else must be four parts of 0..255 each.
QString ZAVAdressePruefen(const QString& adresse);
QString ZAVBackupPruefen(const ZAVBackupWerte& werte);

// A file that lacks a section or key its writer always puts in, holds a number that does not
// read as one or a flag other than 0 and 1, is no gas table or backup: restoring it would
// overwrite the regulator with defaults or guesses. The reason names the first such key.
QString ZAVGasdateiVollstaendig(const TIniDatei& ini);
QString ZAVBackupVollstaendig(const TIniDatei& ini);
