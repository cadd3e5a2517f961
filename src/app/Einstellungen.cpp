#include "app/Einstellungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "app/IniDatei.h"

namespace {

const QString Modulschluessel = QStringLiteral("LetzteAusführung");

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

struct WeiteresPasswort
{
    const char* schluessel;
    QString Programmeinstellungen::*feld;
    QString (*standard)();
};

// The level passwords besides PWB1, in the order of the file.
const QList<WeiteresPasswort>& WeiterePasswoerter()
{
    static const QList<WeiteresPasswort> liste = {
        {"PWB1Master", &Programmeinstellungen::PasswortBenutzer1Master,
         &Programmeinstellungen::PasswortBenutzer1MasterStandard},
        {"PWB2", &Programmeinstellungen::PasswortBenutzer2, &Programmeinstellungen::PasswortBenutzer2Standard},
        {"PWB3", &Programmeinstellungen::PasswortBenutzer3, &Programmeinstellungen::PasswortBenutzer3Standard},
    };
    return liste;
}

// Reads every key of the settings into the record, in the order the file has always been read.
// Returns true when an old clear-text password was found; it is then replaced by its hash in `ini`.
bool WerteLesen(TIniDatei& ini, Programmeinstellungen& e)
{
    e.KelmorAnzeigen = ini.ReadBool(QStringLiteral("Einstellungen"), QStringLiteral("KelmorAnzeigen"), false);

    const QString form = QStringLiteral("Form");
    e.FormTop = ini.ReadInteger(form, QStringLiteral("Top"), 0);
    e.FormLeft = ini.ReadInteger(form, QStringLiteral("Left"), 0);
    e.FormWindowstate = ini.ReadInteger(form, QStringLiteral("Windowstate"), 0);
    if (e.FormWindowstate != 2) {
        e.FormWidth = ini.ReadInteger(form, QStringLiteral("Width"), 800);
        e.FormHeight = ini.ReadInteger(form, QStringLiteral("Height"), 480);
    }

    const QString daten = QStringLiteral("Daten");
    bool passwortUmgestellt = false;
    const QString pw = ini.ReadString(daten, QStringLiteral("PWB1"), QString());
    if (pw.isEmpty()) {
        // Missing or emptied by hand: the built-in default, never an empty password.
        e.PasswortBenutzer1Setzen(Programmeinstellungen::PasswortStandard());
    } else if (PasswortIstHash(pw)) {
        e.PasswortBenutzer1 = pw;
    } else {
        e.PasswortBenutzer1Setzen(pw);
        ini.WriteString(daten, QStringLiteral("PWB1"), e.PasswortBenutzer1);
        passwortUmgestellt = true;
    }
    // The other level passwords: missing or emptied means the built-in value (the check falls back
    // to it), clear text put in by hand is hashed like PWB1.
    for (const WeiteresPasswort& p : WeiterePasswoerter()) {
        const QString wert = ini.ReadString(daten, QLatin1String(p.schluessel), QString());
        if (wert.isEmpty()) {
            e.*p.feld = QString();
        } else if (PasswortIstHash(wert)) {
            e.*p.feld = wert;
        } else {
            e.*p.feld = PasswortHashBilden(wert);
            ini.WriteString(daten, QLatin1String(p.schluessel), e.*p.feld);
            passwortUmgestellt = true;
        }
    }
    e.SprachIndex = ini.ReadInteger(daten, QStringLiteral("Sprache"), 0);
    e.SpracheGewaehlt = e.SprachIndex != 0;

    e.GraphHintergrund = ini.ReadInteger(QStringLiteral("Einstellungen"), QStringLiteral("GraphHintergrund"), 0);

    const QString module = QStringLiteral("Module");
    e.LetzteAusfuehrung = ini.ReadInteger(module, Modulschluessel, 0);
    e.Auswahlanzeige = ini.ReadBool(module, QStringLiteral("Auswahlanzeige"), true);
    e.QYNModulAktiv = ini.ReadBool(module, QStringLiteral("QYN"), false);
    e.ZAVModulAktiv = ini.ReadBool(module, QStringLiteral("ZAV"), false);
    e.DWUModulAktiv = ini.ReadBool(module, QStringLiteral("DWU"), false);

    e.Waehrungssymbol = ini.ReadString(QStringLiteral("Waehrung"), QStringLiteral("Symbol"), QStringLiteral("\u20AC"));
    e.Metrisch = ini.ReadBool(QStringLiteral("Einheiten"), QStringLiteral("metrisch"), true);

    const QString zav = QStringLiteral("ZAV");
    e.ZAV2Net = ini.ReadBool(zav, QStringLiteral("ZAV2Net"), false);
    e.ZAVComPort = ini.ReadInteger(zav, QStringLiteral("COM"), 0);
    e.ZAVIPAdresse = ini.ReadString(zav, QStringLiteral("IPAdresse"), QStringLiteral("0.0.0.0"));
    for (int i = 0; i < 8; ++i)
        e.Shunttypen[i] = ini.ReadInteger(zav, QStringLiteral("Shunttypen%1").arg(i), 0);
    if (e.Shunttypen[0] == 0) {
        e.Shunttypen[0] = 150;
        e.Shunttypen[1] = 300;
        e.Shunttypen[2] = 500;
    }
    // 100 and above: saved while the shunt page was open for a monitoring start.
    e.Shunttyp = ini.ReadInteger(zav, QStringLiteral("Shunttyp"), 0);
    if (e.Shunttyp >= 100)
        e.Shunttyp %= 100;
    e.MonitoringPfad = ini.ReadString(zav, QStringLiteral("MonitoringPfad"),
                                      Programmeinstellungen::MonitoringPfadStandard());
    e.MonitoringZeitstempelRelativ = ini.ReadBool(zav, QStringLiteral("MonitoringZeitstempelRelativ"), true);
    // Regulator access codes: file-only, never written; a negative value is no code.
    const Programmeinstellungen standard;
    const struct { const char* schluessel; int Programmeinstellungen::*feld; } codes[] = {
        {"ZugangscodeAbmelden", &Programmeinstellungen::ZAVZugangscodeAbmelden},
        {"ZugangscodeService", &Programmeinstellungen::ZAVZugangscodeService},
        {"ZugangscodeHersteller", &Programmeinstellungen::ZAVZugangscodeHersteller},
        {"GeraetepasswortStandard", &Programmeinstellungen::ZAVGeraetepasswortStandard},
    };
    for (const auto& c : codes) {
        const int wert = ini.ReadInteger(zav, QLatin1String(c.schluessel), standard.*c.feld);
        e.*c.feld = wert >= 0 ? wert : standard.*c.feld;
    }
    e.ZAVFlashtool = ini.ReadString(zav, QStringLiteral("Flashtool"), QString());

    const QString amo = QStringLiteral("ZAV_Amortisation");
    e.StundenProSchicht = ini.ReadFloat(amo, QStringLiteral("StundenProSchicht"), 7.0);
    e.ArbeitstageProJahr = ini.ReadInteger(amo, QStringLiteral("ArbeitstageProJahr"), 220);
    e.LiterGasProMinute = ini.ReadInteger(amo, QStringLiteral("LiterGasProMinute"), 14);
    e.GasPreisPro10Liter = ini.ReadFloat(amo, QStringLiteral("GasPreisPro10Liter"), 0.02);
    e.AnzahlRoboter1Schicht = ini.ReadInteger(amo, QStringLiteral("AnzahlRoboter1Schicht"), 1);
    e.AnzahlRoboter2Schicht = ini.ReadInteger(amo, QStringLiteral("AnzahlRoboter2Schicht"), 0);
    e.AnzahlRoboter3Schicht = ini.ReadInteger(amo, QStringLiteral("AnzahlRoboter3Schicht"), 0);
    e.Investment = ini.ReadFloat(amo, QStringLiteral("Investment"), 1000.0);
    e.Einsparung = ini.ReadInteger(amo, QStringLiteral("Einsparung"), 50);
    e.AnteilCO2 = ini.ReadInteger(amo, QStringLiteral("AnteilCO2"), 18);

    const QString kal = QStringLiteral("ZAV_Kalibrierung");
    e.Anwender = ini.ReadString(kal, QStringLiteral("Anwender"), QString());
    e.ServiceName = ini.ReadString(kal, QStringLiteral("ServiceName"), QString());
    e.ServiceStrasse = ini.ReadString(kal, QStringLiteral("ServiceStrasse"), QString());
    e.ServiceOrt = ini.ReadString(kal, QStringLiteral("ServiceOrt"), QString());
    e.KalibrierPfad = ini.ReadString(kal, QStringLiteral("Pfad"), QString());

    e.DWUComPort = ini.ReadInteger(QStringLiteral("DWU"), QStringLiteral("COM"), 0);
    return passwortUmgestellt;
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

    const QString zav = QStringLiteral("ZAV");
    ini.WriteString(QStringLiteral("Daten"), QStringLiteral("PWB1"),
                    PasswortHashBilden(Programmeinstellungen::PasswortStandard()));
    for (const WeiteresPasswort& p : WeiterePasswoerter())
        ini.WriteString(QStringLiteral("Daten"), QLatin1String(p.schluessel), PasswortHashBilden(p.standard()));
    ini.WriteInteger(QStringLiteral("Module"), Modulschluessel, aktivesGeraet);
    ini.WriteBool(QStringLiteral("Module"), QStringLiteral("QYN"), false);
    ini.WriteBool(QStringLiteral("Module"), QStringLiteral("ZAV"), true);
    ini.WriteBool(QStringLiteral("Module"), QStringLiteral("DWU"), true);
    ini.WriteBool(zav, QStringLiteral("ZAV2Net"), false);
    ini.WriteInteger(zav, QStringLiteral("COM"), 0);
    ini.WriteString(zav, QStringLiteral("IPAdresse"), QStringLiteral("192.168.178.1"));
    ini.WriteInteger(zav, QStringLiteral("Shunttyp"), 1);
    ini.WriteInteger(zav, QStringLiteral("Shunttypen0"), 150);
    ini.WriteInteger(zav, QStringLiteral("Shunttypen1"), 300);
    ini.WriteInteger(zav, QStringLiteral("Shunttypen2"), 500);
    ini.WriteInteger(QStringLiteral("DWU"), QStringLiteral("COM"), 0);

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

    const QString form = QStringLiteral("Form");
    ini.WriteInteger(form, QStringLiteral("Windowstate"), e.FormWindowstate);
    ini.WriteInteger(form, QStringLiteral("Top"), e.FormTop);
    ini.WriteInteger(form, QStringLiteral("Left"), e.FormLeft);
    ini.WriteInteger(form, QStringLiteral("Width"), e.FormWidth);
    ini.WriteInteger(form, QStringLiteral("Height"), e.FormHeight);

    const QString daten = QStringLiteral("Daten");
    ini.WriteString(daten, QStringLiteral("PWB1"),
                    PasswortIstHash(e.PasswortBenutzer1)
                        ? e.PasswortBenutzer1
                        : PasswortHashBilden(e.PasswortBenutzer1.isEmpty()
                                                 ? Programmeinstellungen::PasswortStandard()
                                                 : e.PasswortBenutzer1));
    // The other level passwords are file-only; one still in the old form in the file is replaced
    // once a login has turned it into the slow form.
    for (const WeiteresPasswort& p : WeiterePasswoerter()) {
        const QString& wert = e.*p.feld;
        if (PasswortIstHash(wert) && !PasswortIstAlteForm(wert)
            && PasswortIstAlteForm(ini.ReadString(daten, QLatin1String(p.schluessel), QString())))
            ini.WriteString(daten, QLatin1String(p.schluessel), wert);
    }
    ini.WriteInteger(daten, QStringLiteral("Sprache"), e.SprachIndex);
    ini.WriteInteger(QStringLiteral("Einstellungen"), QStringLiteral("GraphHintergrund"), e.GraphHintergrund);

    const QString module = QStringLiteral("Module");
    ini.WriteInteger(module, Modulschluessel, aktivesGeraet);
    ini.WriteBool(module, QStringLiteral("QYN"), e.QYNModulAktiv);
    ini.WriteBool(module, QStringLiteral("ZAV"), e.ZAVModulAktiv);
    ini.WriteBool(module, QStringLiteral("DWU"), e.DWUModulAktiv);

    ini.WriteString(QStringLiteral("Waehrung"), QStringLiteral("Symbol"), e.Waehrungssymbol);
    ini.WriteBool(QStringLiteral("Einheiten"), QStringLiteral("metrisch"), e.Metrisch);

    const QString zav = QStringLiteral("ZAV");
    ini.WriteBool(zav, QStringLiteral("ZAV2Net"), e.ZAV2Net);
    ini.WriteInteger(zav, QStringLiteral("COM"), e.ZAVComPort);
    ini.WriteString(zav, QStringLiteral("IPAdresse"), e.ZAVIPAdresse);
    ini.WriteInteger(zav, QStringLiteral("Shunttyp"), e.Shunttyp);
    ini.WriteString(zav, QStringLiteral("MonitoringPfad"), e.MonitoringPfad);
    ini.WriteBool(zav, QStringLiteral("MonitoringZeitstempelRelativ"), e.MonitoringZeitstempelRelativ);

    const QString amo = QStringLiteral("ZAV_Amortisation");
    ini.WriteFloat(amo, QStringLiteral("StundenProSchicht"), e.StundenProSchicht);
    ini.WriteInteger(amo, QStringLiteral("ArbeitstageProJahr"), e.ArbeitstageProJahr);
    ini.WriteInteger(amo, QStringLiteral("LiterGasProMinute"), e.LiterGasProMinute);
    ini.WriteFloat(amo, QStringLiteral("GasPreisPro10Liter"), e.GasPreisPro10Liter);
    ini.WriteInteger(amo, QStringLiteral("AnzahlRoboter1Schicht"), e.AnzahlRoboter1Schicht);
    ini.WriteInteger(amo, QStringLiteral("AnzahlRoboter2Schicht"), e.AnzahlRoboter2Schicht);
    ini.WriteInteger(amo, QStringLiteral("AnzahlRoboter3Schicht"), e.AnzahlRoboter3Schicht);
    ini.WriteFloat(amo, QStringLiteral("Investment"), e.Investment);
    ini.WriteInteger(amo, QStringLiteral("Einsparung"), e.Einsparung);
    ini.WriteInteger(amo, QStringLiteral("AnteilCO2"), e.AnteilCO2);

    const QString kal = QStringLiteral("ZAV_Kalibrierung");
    ini.WriteString(kal, QStringLiteral("Anwender"), e.Anwender);
    ini.WriteString(kal, QStringLiteral("ServiceName"), e.ServiceName);
    ini.WriteString(kal, QStringLiteral("ServiceStrasse"), e.ServiceStrasse);
    ini.WriteString(kal, QStringLiteral("ServiceOrt"), e.ServiceOrt);
    ini.WriteString(kal, QStringLiteral("Pfad"), e.KalibrierPfad);

    ini.WriteInteger(QStringLiteral("DWU"), QStringLiteral("COM"), e.DWUComPort);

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
