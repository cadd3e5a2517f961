#pragma once

#include <QString>

// Everything "Einstellungen.ini" keeps for the main form. The main form inherits this record, so the
// fields are main-form fields; between start and close the settings live here only, the file is read
// at start (EinstellungenLaden) and written at close (EinstellungenSpeichern). Initial values are the
// defaults a missing or unreadable key reads as.
struct Programmeinstellungen
{
    // [Einstellungen]
    bool KelmorAnzeigen = false; // edited in the file only, never saved
    int GraphHintergrund = 0;

    // [Form]: the main form copies these to and from its geometry.
    int FormTop = 0;
    int FormLeft = 0;
    int FormWindowstate = 0; // 0 normal, 1 minimised, 2 maximised
    int FormWidth = 800;
    int FormHeight = 480;

    // [Daten]
    // Level-1 password as "pbkdf2-sha256$<iterations>$<salt hex>$<key hex>", never the clear text;
    // use the two functions below to change and check it.
    QString PasswortBenutzer1;
    // The level-1 master password and the level-2 and level-3 passwords, in the same hashed form
    // ("PWB1Master", "PWB2", "PWB3"). They have built-in defaults and change only by editing the
    // file (clear text there is hashed at the next start); empty means the default.
    QString PasswortBenutzer1Master;
    QString PasswortBenutzer2;
    QString PasswortBenutzer3;
    int SprachIndex = 0;
    bool SpracheGewaehlt = false; // "Sprache" read as other than 0, or a language chosen since

    // [Module]
    int LetzteAusfuehrung = 0; // saved from the main form's AktivesGeraet
    bool Auswahlanzeige = true; // edited in the file only, never saved
    bool QYNModulAktiv = false;
    bool ZAVModulAktiv = false;
    bool DWUModulAktiv = false;

    // [Waehrung], [Einheiten]
    QString Waehrungssymbol = QStringLiteral("\u20AC");
    bool Metrisch = true;

    // [ZAV]
    bool ZAV2Net = false;
    int ZAVComPort = 0;
    QString ZAVIPAdresse = QStringLiteral("0.0.0.0"); // "0.0.0.0" = no address
    int Shunttypen[8] = {150, 300, 500, 0, 0, 0, 0, 0}; // ratings in A, 0 = empty; file-only
    int Shunttyp = 0; // slot 0..7; +100 while the shunt page is open for a monitoring start
    QString MonitoringPfad = MonitoringPfadStandard();
    bool MonitoringZeitstempelRelativ = true;
    // Regulator access codes ("pw") of access levels 0, 2 and 3, and the level-1 password a
    // regulator uses when it does not know the password query. They go to the regulator in the
    // clear, as its protocol demands, and are never shown or logged. Keys of the file only (never
    // written): a missing or unreadable key reads as the default here.
    int ZAVZugangscodeAbmelden = 7777;
    int ZAVZugangscodeService = 2759;
    int ZAVZugangscodeHersteller = 6093;
    int ZAVGeraetepasswortStandard = 7302;
    // Path of the external flash tool of the firmware update; empty: the program folder's
    // STMFlashLoader/STMFlashLoader. File-only, never written.
    QString ZAVFlashtool;

    // [ZAV_Amortisation]
    double StundenProSchicht = 7.0;
    int ArbeitstageProJahr = 220;
    int LiterGasProMinute = 14;
    double GasPreisPro10Liter = 0.02;
    int AnzahlRoboter1Schicht = 1;
    int AnzahlRoboter2Schicht = 0;
    int AnzahlRoboter3Schicht = 0;
    double Investment = 1000.0;
    int Einsparung = 50;
    int AnteilCO2 = 18;

    // [ZAV_Kalibrierung]
    QString Anwender;
    QString ServiceName;
    QString ServiceStrasse;
    QString ServiceOrt;
    QString KalibrierPfad = KalibrierPfadStandard();

    // [DWU]
    int DWUComPort = 0;

    // Stores a new level-1 password (key derivation with a fresh salt).
    void PasswortBenutzer1Setzen(const QString& klartext);
    // True when the entry matches the level-1 password.
    bool PasswortBenutzer1Pruefen(const QString& eingabe);

    // Exact, case-sensitive checks against the hashed passwords of the levels. A password still in
    // the old one-round form is replaced by the slow form once it matched (saved at close).
    bool PasswortBenutzer1MasterPruefen(const QString& eingabe);
    bool PasswortBenutzer2Pruefen(const QString& eingabe);
    bool PasswortBenutzer3Pruefen(const QString& eingabe);

    static QString PasswortStandard() { return QStringLiteral("Torelgo"); }
    static QString PasswortBenutzer1MasterStandard() { return QStringLiteral("VornekHalbig"); }
    static QString PasswortBenutzer2Standard() { return QStringLiteral("PILOTX"); }
    static QString PasswortBenutzer3Standard() { return QStringLiteral("Qet#70926"); }
    // The folder the monitoring logs go to when the file names none (ends with a separator).
    static QString MonitoringPfadStandard();
    // The folder of the calibration protocols until one is chosen: the same place, so a first
    // protocol never lands in whatever folder the program was started from.
    static QString KalibrierPfadStandard();
    // The values a first start writes into the new file: both device families on and the
    // regulator's usual address and shunt; everything else as above.
    static Programmeinstellungen ErsterStartWerte();
};

// Stored form of a password: PBKDF2-HMAC-SHA256 with a random salt, "pbkdf2-sha256$<iterations>$
// <salt hex>$<key hex>". The iteration count is stored with it, so a count raised later still
// checks the older values.
QString PasswortHashBilden(const QString& klartext);
// True when a stored value is a hash (the current form or the old "sha256$<salt>$<hash>" form of
// one salted round); anything else is an old clear-text value.
bool PasswortIstHash(const QString& gespeichert);
// True for the old one-round form, which is accepted once and then replaced.
bool PasswortIstAlteForm(const QString& gespeichert);
// True for a value that begins like a stored hash but does not parse (a file cut off in the middle
// of it) or names an iteration count outside 1..100000: it is unreadable, never a clear-text
// password to be hashed.
bool PasswortBeschaedigt(const QString& gespeichert);
// Checks an entry against a stored hash of either form (false for anything else).
bool PasswortPruefen(const QString& gespeichert, const QString& eingabe);
// Iterations of new hashes; about 50-100 ms on the service PCs. Tests lower it to stay fast.
int PasswortIterationen();
void PasswortIterationenSetzen(int anzahl);
// The highest count a stored hash may carry; one above never matches, so a hand-edited count
// cannot stall a login.
int PasswortHoechsteIterationen();
// Checks an entry against a stored value; an empty value (settings not read yet, or the built-in
// default) checks against the default. A match against the old form rewrites `gespeichert`.
bool PasswortOderStandardPruefen(QString& gespeichert, const QString& standard, const QString& eingabe);

inline bool Programmeinstellungen::PasswortBenutzer1MasterPruefen(const QString& eingabe)
{
    return PasswortOderStandardPruefen(PasswortBenutzer1Master, PasswortBenutzer1MasterStandard(), eingabe);
}

inline bool Programmeinstellungen::PasswortBenutzer2Pruefen(const QString& eingabe)
{
    return PasswortOderStandardPruefen(PasswortBenutzer2, PasswortBenutzer2Standard(), eingabe);
}

inline bool Programmeinstellungen::PasswortBenutzer3Pruefen(const QString& eingabe)
{
    return PasswortOderStandardPruefen(PasswortBenutzer3, PasswortBenutzer3Standard(), eingabe);
}

// The slot a stored Shunttyp points at, or -1 when it names none (Shunttyp may carry the +100
// offset of the monitoring start, and a hand-edited file can hold anything).
int ShuntSlot(int shunttyp);
// Rating in A of the selected shunt; 0 for an empty or out-of-range slot. Every reader of the
// shunt rating goes through this so a stray Shunttyp never indexes past the eight slots.
int ShuntNennwert(const Programmeinstellungen& e);
