#include "app/Einstellungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <variant>

#include "app/IniDatei.h"

namespace {

QString DateiPfad(const QString& ordner, const QString& datei)
{
    return QDir(ordner).filePath(datei);
}

bool OrdnerSicherstellen(const QString& ordner, QString* fehler)
{
    if (QDir(ordner).exists() || QDir().mkpath(ordner))
        return true;
    if (fehler)
        *fehler = QCoreApplication::translate("TIniDatei", "Der Einstellungsordner \"%1\" kann nicht angelegt werden.")
                      .arg(QDir::toNativeSeparators(ordner));
    return false;
}

using P = Programmeinstellungen;

// A level password: stored hashed; clear text put into the file by hand is hashed at the next start.
struct Passwortfeld
{
    QString P::*feld;
    QString (*standard)();
};

// One of the eight shunt rating slots.
struct Shuntslot
{
    int stelle;
};

// The member a key is read into and written from; its type gives the key's form in the file.
using Feld = std::variant<bool P::*, int P::*, double P::*, QString P::*, Passwortfeld, Shuntslot>;

enum Regel : unsigned {
    Gespeichert = 1,        // written at close
    ImErstenStart = 2,      // written into the file a first start creates
    NurNichtMaximiert = 4,  // read only when the window was not stored maximised
    NegativIstStandard = 8, // a negative value reads as the default
    LeerIstStandard = 16,   // an empty value reads as the default (a folder: empty would be the working folder)
};

struct Schluessel
{
    const char* abschnitt;
    const char* name;
    Feld feld;
    unsigned regeln;
};

// Every key of the settings. The order is the order of writing, which gives a new file its
// sections and keys, and of reading, where Windowstate must come before the size.
const QList<Schluessel>& Tabelle()
{
    static const QList<Schluessel> tabelle = {
        {"Form", "Windowstate", &P::FormWindowstate, Gespeichert},
        {"Form", "Top", &P::FormTop, Gespeichert},
        {"Form", "Left", &P::FormLeft, Gespeichert},
        {"Form", "Width", &P::FormWidth, Gespeichert | NurNichtMaximiert},
        {"Form", "Height", &P::FormHeight, Gespeichert | NurNichtMaximiert},

        {"Daten", "PWB1", Passwortfeld{&P::PasswortBenutzer1, &P::PasswortStandard}, Gespeichert | ImErstenStart},
        {"Daten", "PWB1Master", Passwortfeld{&P::PasswortBenutzer1Master, &P::PasswortBenutzer1MasterStandard},
         ImErstenStart},
        {"Daten", "PWB2", Passwortfeld{&P::PasswortBenutzer2, &P::PasswortBenutzer2Standard}, ImErstenStart},
        {"Daten", "PWB3", Passwortfeld{&P::PasswortBenutzer3, &P::PasswortBenutzer3Standard}, ImErstenStart},
        {"Daten", "Sprache", &P::SprachIndex, Gespeichert},

        {"Einstellungen", "KelmorAnzeigen", &P::KelmorAnzeigen, 0},
        {"Einstellungen", "GraphHintergrund", &P::GraphHintergrund, Gespeichert},

        {"Module", "LetzteAusführung", &P::LetzteAusfuehrung, Gespeichert | ImErstenStart},
        {"Module", "Auswahlanzeige", &P::Auswahlanzeige, 0},
        {"Module", "QYN", &P::QYNModulAktiv, Gespeichert | ImErstenStart},
        {"Module", "ZAV", &P::ZAVModulAktiv, Gespeichert | ImErstenStart},
        {"Module", "DWU", &P::DWUModulAktiv, Gespeichert | ImErstenStart},

        {"Waehrung", "Symbol", &P::Waehrungssymbol, Gespeichert},
        {"Einheiten", "metrisch", &P::Metrisch, Gespeichert},

        {"ZAV", "ZAV2Net", &P::ZAV2Net, Gespeichert | ImErstenStart},
        {"ZAV", "COM", &P::ZAVComPort, Gespeichert | ImErstenStart},
        {"ZAV", "IPAdresse", &P::ZAVIPAdresse, Gespeichert | ImErstenStart},
        {"ZAV", "Shunttyp", &P::Shunttyp, Gespeichert | ImErstenStart},
        {"ZAV", "Shunttypen0", Shuntslot{0}, ImErstenStart},
        {"ZAV", "Shunttypen1", Shuntslot{1}, ImErstenStart},
        {"ZAV", "Shunttypen2", Shuntslot{2}, ImErstenStart},
        {"ZAV", "Shunttypen3", Shuntslot{3}, 0},
        {"ZAV", "Shunttypen4", Shuntslot{4}, 0},
        {"ZAV", "Shunttypen5", Shuntslot{5}, 0},
        {"ZAV", "Shunttypen6", Shuntslot{6}, 0},
        {"ZAV", "Shunttypen7", Shuntslot{7}, 0},
        {"ZAV", "MonitoringPfad", &P::MonitoringPfad, Gespeichert | LeerIstStandard},
        {"ZAV", "MonitoringZeitstempelRelativ", &P::MonitoringZeitstempelRelativ, Gespeichert},
        {"ZAV", "ZugangscodeAbmelden", &P::ZAVZugangscodeAbmelden, NegativIstStandard},
        {"ZAV", "ZugangscodeService", &P::ZAVZugangscodeService, NegativIstStandard},
        {"ZAV", "ZugangscodeHersteller", &P::ZAVZugangscodeHersteller, NegativIstStandard},
        {"ZAV", "GeraetepasswortStandard", &P::ZAVGeraetepasswortStandard, NegativIstStandard},
        {"ZAV", "Flashtool", &P::ZAVFlashtool, 0},

        {"ZAV_Amortisation", "StundenProSchicht", &P::StundenProSchicht, Gespeichert},
        {"ZAV_Amortisation", "ArbeitstageProJahr", &P::ArbeitstageProJahr, Gespeichert},
        {"ZAV_Amortisation", "LiterGasProMinute", &P::LiterGasProMinute, Gespeichert},
        {"ZAV_Amortisation", "GasPreisPro10Liter", &P::GasPreisPro10Liter, Gespeichert},
        {"ZAV_Amortisation", "AnzahlRoboter1Schicht", &P::AnzahlRoboter1Schicht, Gespeichert},
        {"ZAV_Amortisation", "AnzahlRoboter2Schicht", &P::AnzahlRoboter2Schicht, Gespeichert},
        {"ZAV_Amortisation", "AnzahlRoboter3Schicht", &P::AnzahlRoboter3Schicht, Gespeichert},
        {"ZAV_Amortisation", "Investment", &P::Investment, Gespeichert},
        {"ZAV_Amortisation", "Einsparung", &P::Einsparung, Gespeichert},
        {"ZAV_Amortisation", "AnteilCO2", &P::AnteilCO2, Gespeichert},

        {"ZAV_Kalibrierung", "Anwender", &P::Anwender, Gespeichert},
        {"ZAV_Kalibrierung", "ServiceName", &P::ServiceName, Gespeichert},
        {"ZAV_Kalibrierung", "ServiceStrasse", &P::ServiceStrasse, Gespeichert},
        {"ZAV_Kalibrierung", "ServiceOrt", &P::ServiceOrt, Gespeichert},
        {"ZAV_Kalibrierung", "Pfad", &P::KalibrierPfad, Gespeichert | LeerIstStandard},

        {"DWU", "COM", &P::DWUComPort, Gespeichert | ImErstenStart},
    };
    return tabelle;
}

// Reads every key into the record; a missing or unreadable key takes the record's default.
// Returns true when an old clear-text password was found; it is then replaced by its hash in `ini`.
bool WerteLesen(TIniDatei& ini, P& e)
{
    const P standard;
    bool passwortUmgestellt = false;
    for (const Schluessel& s : Tabelle()) {
        if ((s.regeln & NurNichtMaximiert) && e.FormWindowstate == 2)
            continue;
        const QString abschnitt = QString::fromUtf8(s.abschnitt);
        const QString name = QString::fromUtf8(s.name);
        if (const auto f = std::get_if<bool P::*>(&s.feld)) {
            e.**f = ini.ReadBool(abschnitt, name, standard.**f);
        } else if (const auto f = std::get_if<int P::*>(&s.feld)) {
            const int wert = ini.ReadInteger(abschnitt, name, standard.**f);
            e.**f = (s.regeln & NegativIstStandard) && wert < 0 ? standard.**f : wert;
        } else if (const auto f = std::get_if<double P::*>(&s.feld)) {
            e.**f = ini.ReadFloat(abschnitt, name, standard.**f);
        } else if (const auto f = std::get_if<QString P::*>(&s.feld)) {
            const QString wert = ini.ReadString(abschnitt, name, standard.**f);
            e.**f = (s.regeln & LeerIstStandard) && wert.trimmed().isEmpty() ? standard.**f : wert;
        } else if (const auto p = std::get_if<Passwortfeld>(&s.feld)) {
            const QString wert = ini.ReadString(abschnitt, name, QString());
            if (wert.isEmpty() || PasswortBeschaedigt(wert)) {
                // Missing, emptied by hand or damaged: a saved password takes its built-in value,
                // never an empty one; a file-only one stays empty, which checks against the
                // built-in value.
                e.*p->feld = (s.regeln & Gespeichert) ? PasswortHashBilden(p->standard()) : QString();
            } else if (PasswortIstHash(wert)) {
                e.*p->feld = wert;
            } else {
                e.*p->feld = PasswortHashBilden(wert);
                ini.WriteString(abschnitt, name, e.*p->feld);
                passwortUmgestellt = true;
            }
        } else if (const auto slot = std::get_if<Shuntslot>(&s.feld)) {
            // A missing slot is empty; the built-in ratings come only as a whole set (below).
            e.Shunttypen[slot->stelle] = ini.ReadInteger(abschnitt, name, 0);
        }
    }

    e.SpracheGewaehlt = e.SprachIndex != 0;
    if (e.Shunttypen[0] == 0) {
        for (int i = 0; i < 8; ++i) {
            if (standard.Shunttypen[i] != 0)
                e.Shunttypen[i] = standard.Shunttypen[i];
        }
    }
    // 100 and above: saved while the shunt page was open for a monitoring start.
    if (e.Shunttyp >= 100)
        e.Shunttyp %= 100;
    return passwortUmgestellt;
}

void WertSchreiben(TIniDatei& ini, const Schluessel& s, const P& w)
{
    const QString abschnitt = QString::fromUtf8(s.abschnitt);
    const QString name = QString::fromUtf8(s.name);
    if (const auto f = std::get_if<bool P::*>(&s.feld)) {
        ini.WriteBool(abschnitt, name, w.**f);
    } else if (const auto f = std::get_if<int P::*>(&s.feld)) {
        ini.WriteInteger(abschnitt, name, w.**f);
    } else if (const auto f = std::get_if<double P::*>(&s.feld)) {
        ini.WriteFloat(abschnitt, name, w.**f);
    } else if (const auto f = std::get_if<QString P::*>(&s.feld)) {
        ini.WriteString(abschnitt, name, w.**f);
    } else if (const auto p = std::get_if<Passwortfeld>(&s.feld)) {
        const QString& wert = w.*p->feld;
        ini.WriteString(abschnitt, name,
                        PasswortIstHash(wert) ? wert : PasswortHashBilden(wert.isEmpty() ? p->standard() : wert));
    } else if (const auto slot = std::get_if<Shuntslot>(&s.feld)) {
        ini.WriteInteger(abschnitt, name, w.Shunttypen[slot->stelle]);
    }
}

// Writes the keys carrying `auswahl`. At close, a file-only password still in the old form in the
// file is replaced once a login has turned it into the slow form.
void WerteSchreiben(TIniDatei& ini, const P& w, Regel auswahl)
{
    for (const Schluessel& s : Tabelle()) {
        if (s.regeln & auswahl) {
            WertSchreiben(ini, s, w);
            continue;
        }
        const auto p = std::get_if<Passwortfeld>(&s.feld);
        if (auswahl != Gespeichert || !p)
            continue;
        const QString abschnitt = QString::fromUtf8(s.abschnitt);
        const QString name = QString::fromUtf8(s.name);
        const QString& wert = w.*p->feld;
        if (PasswortIstHash(wert) && !PasswortIstAlteForm(wert)
            && PasswortIstAlteForm(ini.ReadString(abschnitt, name, QString())))
            ini.WriteString(abschnitt, name, wert);
    }
}

} // namespace

QString EinstellungenStandardOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Kelmor Tuvask Service Software/");
}

QString EinstellungenStandardDatei()
{
    return QStringLiteral("Einstellungen.ini");
}

bool EinstellungenDateiStandardSchreiben(const QString& ordner, const QString& datei,
                                         Programmeinstellungen& e, int aktivesGeraet, QString* fehler)
{
    const QString pfad = DateiPfad(ordner, datei);
    TIniDatei ini;
    QString grund;
    bool ok = OrdnerSicherstellen(ordner, &grund) && ini.Laden(pfad, &grund);
    ini.SetzeNurEigentuemer(true); // it holds the password hashes

    // The module key holds the family in use, whatever record it is written from.
    P werte = P::ErsterStartWerte();
    werte.LetzteAusfuehrung = aktivesGeraet;
    WerteSchreiben(ini, werte, ImErstenStart);

    ok = ok && ini.Speichern(&grund);
    if (!ok) {
        // The program still starts with the values a new file would have held.
        WerteLesen(ini, e);
        if (fehler)
            *fehler = grund;
        return false;
    }
    return EinstellungenDateiLaden(ordner, datei, e, fehler);
}

bool EinstellungenDateiLaden(const QString& ordner, const QString& datei, Programmeinstellungen& e,
                             QString* fehler)
{
    TIniDatei ini;
    QString grund;
    const bool gelesen = ini.Laden(DateiPfad(ordner, datei), &grund);
    ini.SetzeNurEigentuemer(true);

    // The old per-family files hand over their switch once; 99 (also the value of a missing key)
    // and above means "no statement".
    QStringList uebernommen;
    for (const QString& familie : {QStringLiteral("QYN"), QStringLiteral("ZAV"), QStringLiteral("DWU")}) {
        const QString alt = DateiPfad(ordner, QStringLiteral("Modul %1.ini").arg(familie));
        if (!QFileInfo(alt).isFile())
            continue;
        TIniDatei altIni;
        altIni.Laden(alt);
        const int wert = altIni.ReadInteger(QStringLiteral("Module"), familie, 99);
        if (wert <= 98)
            ini.WriteBool(QStringLiteral("Module"), familie, wert != 0);
        uebernommen.append(alt);
    }

    WerteLesen(ini, e);

    // A file that could not be read is never overwritten, and the old files are deleted only once
    // their switch is safely in the new file; otherwise they are imported again at the next start.
    if (!gelesen || !ini.Speichern(&grund)) {
        if (fehler)
            *fehler = grund;
        return false;
    }
    for (const QString& alt : uebernommen)
        QFile::remove(alt); // a failed deletion only repeats the import next time
    return true;
}

bool EinstellungenDateiSpeichern(const QString& ordner, const QString& datei,
                                 const Programmeinstellungen& e, int aktivesGeraet, QString* fehler)
{
    TIniDatei ini;
    QString grund;
    // Whatever the file holds beyond the saved keys must survive, so a file that cannot be read is
    // left alone rather than replaced.
    if (!ini.Laden(DateiPfad(ordner, datei), &grund) || !OrdnerSicherstellen(ordner, &grund)) {
        if (fehler)
            *fehler = grund;
        return false;
    }
    ini.SetzeKodierung(TIniDatei::Kodierung::Utf16LE);
    ini.SetzeNurEigentuemer(true);

    // The module key holds the family in use, not the one read at start.
    P werte = e;
    werte.LetzteAusfuehrung = aktivesGeraet;
    WerteSchreiben(ini, werte, Gespeichert);

    if (!ini.Speichern(&grund)) {
        if (fehler)
            *fehler = grund;
        return false;
    }
    return true;
}

namespace {

// The stored size and place, made usable on this screen: a size that is no size at all takes the
// default, a larger one the available area, a smaller one the program's minimum; the place keeps
// the window on the available area. Without any screen only sizes no screen has are replaced.
QRect Eingepasst(int links, int oben, int breite, int hoehe, const QRect& verfuegbar)
{
    constexpr int MinBreite = 800, MinHoehe = 480;
    if (breite <= 0)
        breite = MinBreite;
    if (hoehe <= 0)
        hoehe = MinHoehe;
    if (!verfuegbar.isValid()) {
        // Nothing to fit into: beyond any screen the size is no size the program can use.
        constexpr int Groesstes = 16384;
        return QRect(links, oben, breite > Groesstes ? MinBreite : qMax(breite, MinBreite),
                     hoehe > Groesstes ? MinHoehe : qMax(hoehe, MinHoehe));
    }
    breite = qMax(qMin(breite, verfuegbar.width()), MinBreite);
    hoehe = qMax(qMin(hoehe, verfuegbar.height()), MinHoehe);
    // Right/bottom edge first, then left/top: a window wider than the area starts at its left.
    links = qMax(qMin<qint64>(links, qint64(verfuegbar.x()) + verfuegbar.width() - breite), qint64(verfuegbar.x()));
    oben = qMax(qMin<qint64>(oben, qint64(verfuegbar.y()) + verfuegbar.height() - hoehe), qint64(verfuegbar.y()));
    return QRect(links, oben, breite, hoehe);
}

QRect Bereich(const QSize& bildschirm, const QRect& verfuegbar)
{
    return verfuegbar.isValid() ? verfuegbar : QRect(QPoint(0, 0), bildschirm);
}

} // namespace

Fensterlage FensterlageNachLaden(const Programmeinstellungen& e, const QSize& bildschirm, const QRect& verfuegbar)
{
    Fensterlage lage;
    lage.rechteck = Eingepasst(e.FormLeft, e.FormTop, e.FormWidth, e.FormHeight, Bereich(bildschirm, verfuegbar));
    if (e.FormWindowstate == 2) {
        lage.maximiert = true;
        lage.rahmenlos = bildschirm == QSize(800, 480);
    }
    return lage;
}

Fensterlage FensterlageErsterStart(Programmeinstellungen& e, const QSize& bildschirm, const QRect& verfuegbar)
{
    const bool touchpanel = bildschirm == QSize(800, 480);
    e.FormWindowstate = touchpanel ? 2 : 0;
    e.FormWidth = 800;
    e.FormHeight = 480;
    Fensterlage lage;
    lage.maximiert = touchpanel;
    lage.rahmenlos = touchpanel;
    lage.rechteck = Eingepasst(e.FormLeft, e.FormTop, 800, 480, Bereich(bildschirm, verfuegbar));
    return lage;
}
