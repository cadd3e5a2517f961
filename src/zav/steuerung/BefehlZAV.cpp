#include "zav/ZAVTeil.h"
#include "app/Hauptfenster.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "app/Dateidialog.h"
#include "app/IniDatei.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "zav/ZAVDialogWache.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/monitoring/ZAVGasverbrauch.h"
#include "zav/monitoring/ZAV_EinstellungenMonitoring.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/pages/ZAV_Amortisation.h"
#include "zav/pages/ZAV_EinstellungenSoftware.h"
#include "zav/pages/ZAV_Shunttyp.h"
#include "zav/service/ZAVDateiformat.h"
#include "zav/service/ZAVServiceDateien.h"
#include "zav/steuerung/ZAVSchrittwerte.h"

// Codes of the regulator's pages: 21 and 80..220. A case changes the page through the history and
// the deferred page change, opens a prompt or a question, steps a device value, or sends requests
// through the command set. Cases whose page or service comes with later work say so where they
// stop; until then they send nothing and show nothing.
//
// Requests are queued and their replies come later, when a page may be gone: a case (and a step
// queued by it) reaches pages only through their global pointers, tested before each use.
//
// A tile that steps or toggles a setting counts from the value the regulator reported on this
// link and does nothing before (ZAVWertBekannt), and a prompt for a device value opens only on a
// reported value, never on a preset the regulator did not give; the value a tile sets is the
// page's at once and is held against poll replies until its write has ended (ZAVSchrittwerte).

namespace {

QString Zeilen(std::initializer_list<QString> teile)
{
    QStringList l;
    for (const QString& t : teile)
        l.append(t);
    return l.join(QLatin1Char('\n'));
}

// Why the regulator cannot take a typed gas name, said to the one who typed it: by the rule
// that guards every name sent to it. Empty when it can.
QString GasnameGrund(const QString& name)
{
    QList<char32_t> zeichen;
    switch (ZAVGasnameRegel(name, ZAVDateiGrenzen::GasnameMaxLaengeDatei, &zeichen)) {
    case ZAVGasnameVerstoss::Keiner:
        break;
    case ZAVGasnameVerstoss::ZuLang:
        return Texte("LabelGasnameZuLang").arg(ZAVDateiGrenzen::GasnameMaxLaengeDatei);
    case ZAVGasnameVerstoss::Leer:
        return Texte("LabelGasnameLeer");
    case ZAVGasnameVerstoss::Steuerzeichen:
        return Texte("LabelNameSteuerzeichen");
    case ZAVGasnameVerstoss::AusserhalbLatin1:
        return Texte("LabelGasnameZeichen").arg(Zeichenliste(zeichen));
    case ZAVGasnameVerstoss::WortErr:
        return Texte("LabelGasnameWortErr");
    }
    return QString();
}

// Folder choice of the monitoring-settings and calibration pages: the folder (with a trailing
// separator) or empty when the dialog was cancelled, or when the link was lost while it was open
// (its page is gone then, and its notice stands).
QString OrdnerWaehlen(TZAVTeil* f, const QString& ordner)
{
    const QString start = ordner.isEmpty() ? QDir::homePath() : ordner;
    const ZAVDialogWache wache;
    const QString gewaehlt = f->OrdnerDialog ? f->OrdnerDialog(start) : OrdnerdialogAusfuehren(Hauptfenster, start);
    if (gewaehlt.isEmpty() || wache.Ueberholt())
        return QString();
    QString pfad = QDir::toNativeSeparators(QDir::cleanPath(gewaehlt));
    if (!pfad.endsWith(QDir::separator()))
        pfad += QDir::separator();
    return pfad;
}

bool OrdnerExistiert(const QString& pfad)
{
    // An empty path would name the working folder.
    return !pfad.isEmpty() && QFileInfo(pfad).isDir();
}

} // namespace

void TZAVTeil::BefehlZAV(int code)
{
    THauptfenster& fenster = *Hauptfenster;
    if (unsigned(code - 21) > 199u)
        return;
    const int s = ZAVGasartAuswahl;
    const bool slotGueltig = s >= 0 && s < ZAVGasartenAnzahl;

    switch (code) {
    case 21: // login page: program language
        fenster.SeiteWechseln(1);
        break;

    // ---- model page (33) ----
    case 80:
    case 81:
        fenster.ZAV2Net = code == 81;
        fenster.SeiteWechseln(34);
        break;

    // ---- home page (34) ----
    case 82: fenster.SeiteWechseln(35); break;
    case 83: fenster.SeiteWechseln(37); break;
    case 84: fenster.SeiteWechseln(38); break;
    case 85: fenster.SeiteWechseln(36); break;
    case 86:
        // Switching counts from the state this link reported: an assumed one would lose the tap
        // or switch a running regulator off.
        if (ZAVWertBekannt(ZAVWort::On))
            ZAVEinAusSchalten(!ZAVEingeschaltet);
        break;
    case 87:
        if (ZAVVerbindungsart == 0) {
            // Without a regulator the page only shows stored logs: no folder question, no shunt.
            ZAVMonitoringStarten();
            break;
        }
        ZAVGasartLesen();
        // The slot is the one the reply names.
        ZAVDanach([this] {
            ZAVGasnameLesen(ZAVAktiveGasart);
            ZAVGasfaktorLesen(ZAVAktiveGasart);
        });
        if (OrdnerExistiert(fenster.MonitoringPfad)) {
            fenster.Hinweisfrage = 7;
            fenster.HinweisAnzeigen(Zeilen({Texte("LabelAblageordnerLogfilesAktuell"), fenster.MonitoringPfad,
                                            Texte("LabelIstDiesKorrekt")}),
                                    false, false, true, true);
        } else {
            fenster.Hinweisfrage = 8;
            fenster.HinweisAnzeigen(Zeilen({Texte("LabelEingestellterAblageordnerLogfiles"), fenster.MonitoringPfad,
                                           Texte("LabelExistiertNichtMussKorrigiertWerden")}),
                            true, true, false, false);
        }
        break;
    case 88: fenster.SeiteWechseln(4); break;
    case 89: fenster.SeiteWechseln(43); break;
    case 90:
    case 91:
        // The tile of the link in use disconnects; the other one is disabled while linked.
        if (ZAVVerbindungsart != 0) {
            ZAVVerbinden(0);
        } else {
            ZAVVerbinden(code == 90 ? 1 : 2);
            // The reply sets the lamp.
            ZAVEinschaltzustandLesen();
        }
        break;

    // ---- gas-type choice (36) ----
    case 92: case 93: case 94: case 95: case 96:
    case 97: case 98: case 99: case 100: case 101:
        // The write sends the record's slot.
        ZAVAktiveGasart = code - 92;
        ZAVSchrittwerte::Setzen(this, ZAVWort::Ga, QString::number(code - 92), ZAVGasartSetzen);
        fenster.SeiteWechseln(34);
        break;

    // ---- base flow (35) and the monitoring page's steps (40) ----
    case 102:
        if (!ZAVWertBekannt(ZAVWort::Fmax))
            break;
        fenster.Eingabekontext = 13;
        fenster.ZahlEingeben(&ZAVBasisfluss, Texte("LabelDurchflussEingeben"), 2, 23);
        break;
    case 103:
    case 110:
        if (ZAVWertBekannt(ZAVWort::Fmax) && ZAVBasisfluss <= 22)
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Fmax, ZAVBasisfluss + 1, ZAVBasisflussSchreiben);
        break;
    case 104:
    case 111:
        if (ZAVWertBekannt(ZAVWort::Fmax) && ZAVBasisfluss >= 3)
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Fmax, ZAVBasisfluss - 1, ZAVBasisflussSchreiben);
        break;

    // ---- monitoring page (40) ----
    case 105:
        // The log keeps the name it was started with.
        if (AufzeichnungLaeuft && FrameZAVMonitoring && FrameZAVMonitoring->LogOffen())
            break;
        fenster.PanelMonitoring->hide();
        fenster.Eingabekontext = 20;
        fenster.TextEingeben(&LogDateiname, Texte("LabelDateinameMonitoring"), LogDateiname, false, 0, true, false);
        // The name becomes the log and its report: a name the prompt takes, Log Start can write.
        fenster.FrameTexteingabe->AngehaengteEndungen = {QStringLiteral("csv"), QStringLiteral("pdf")};
        break;
    case 106:
        ZAVMonitoringLogStart();
        break;
    case 107:
        ZAVMonitoringLogStop();
        break;
    case 108:
        ZAVMonitoringBerichtBefehl();
        break;
    case 109:
        ZAVLogdateiLadenBefehl();
        break;
    case 112:
        // The settings page takes the monitoring page's place: a recording ends here, whole.
        if (AufzeichnungLaeuft)
            ZAVMonitoringLogStop();
        fenster.SeiteWechseln(45);
        break;

    // ---- status, system info and operating data (37, 38, 39) ----
    case 113: fenster.SeiteWechseln(41); break;
    case 114: fenster.SeiteWechseln(42); break;
    case 115: fenster.SeiteWechseln(39); break;
    case 116:
        ZAVBetriebszaehlerLoeschen();
        break;
    case 117:
        ZAVBetriebszaehlerSichern();
        break;
    case 118: {
        // The measurement's start lives in the settings file, per serial number; the tile is
        // greyed until both are reported on this link.
        if (!ZAVGasverbrauchBekannt())
            break;
        TIniDatei ini;
        QString fehler;
        if (!ini.Laden(fenster.EinstellungenPfad(), &fehler)) {
            fenster.Hinweisfrage = 0;
            fenster.HinweisAnzeigen(fehler, false, true, false, false);
            break;
        }
        if (ZAVGasverbrauch::Vorhanden(ini, ZAVSeriennummer)) {
            // The answer stores for this regulator only, whatever is linked by then.
            GasverbrauchFrageSeriennummer = ZAVSeriennummer;
            fenster.Hinweisfrage = 11;
            fenster.HinweisAnzeigen(Zeilen({Texte("LabelMessdatenExistieren"), Texte("LabelDatenWerdenUeberschrieben")}),
                                    true, true, false, false);
        } else if (!ZAVGasverbrauchStartSpeichern(&fehler)) {
            fenster.Hinweisfrage = 0;
            fenster.HinweisAnzeigen(fehler, false, true, false, false);
        }
        LiterBeiStart = -1;
        break;
    }

    // ---- settings menu (43) ----
    case 119: fenster.SeiteWechseln(44); break;
    case 120: fenster.SeiteWechseln(50); break;
    case 121: fenster.SeiteWechseln(45); break;
    case 122: fenster.SeiteWechseln(46); break;
    case 123: fenster.SeiteWechseln(61); break;
    case 124: fenster.SeiteWechseln(47); break;
    case 125: fenster.SeiteWechseln(49); break;

    // ---- calibration page (61) ----
    case 126: {
        const QString ordner = OrdnerWaehlen(this, fenster.KalibrierPfad);
        if (!ordner.isEmpty())
            fenster.KalibrierPfad = ordner;
        break;
    }
    case 127:
        fenster.Eingabekontext = 26;
        fenster.TextEingeben(&KundenName, Texte("LabelKundenName"), KundenName, false, 40, true, true);
        break;
    case 128:
        fenster.Eingabekontext = 30;
        fenster.TextEingeben(&fenster.Anwender, Texte("LabelAnwenderName"), fenster.Anwender, false, 22, true, true);
        break;
    case 129:
        fenster.Eingabekontext = 31;
        fenster.TextEingeben(&fenster.ServiceName, Texte("LabelAnwenderName"), fenster.ServiceName, false, 26, true, true);
        break;

    // ---- payback calculator (46): the page is built anew after the answer ----
    case 130:
        fenster.SeiteFreigeben(QStringLiteral("FrameZAVAmortisationsrechner"));
        fenster.Eingabekontext = 7;
        fenster.KommazahlEingeben(&fenster.StundenProSchicht, Texte("LabelStundenProSchicht"), 1, 24,
                                  ZAVDezimalenStunden);
        break;
    case 131:
        fenster.SeiteFreigeben(QStringLiteral("FrameZAVAmortisationsrechner"));
        fenster.Eingabekontext = 7;
        fenster.ZahlEingeben(&fenster.ArbeitstageProJahr, Texte("LabelArbeitstageProJahr"), 1, 365);
        break;
    case 132:
        fenster.SeiteFreigeben(QStringLiteral("FrameZAVAmortisationsrechner"));
        fenster.Eingabekontext = 7;
        fenster.ZahlEingeben(&fenster.LiterGasProMinute, Texte(fenster.Metrisch ? "LabelLiterGasProMinute" : "LabelCFGasProMinute"), 1, 99);
        break;
    case 133:
        fenster.SeiteFreigeben(QStringLiteral("FrameZAVAmortisationsrechner"));
        fenster.Eingabekontext = 7;
        fenster.KommazahlEingeben(&fenster.GasPreisPro10Liter, Texte(fenster.Metrisch ? "LabelGaspreis10Liter" : "LabelGaspreis10CF"), 0.01, 999,
                                  ZAVDezimalenGaspreis);
        break;
    case 134:
        fenster.Eingabekontext = 21;
        fenster.ZahlEingeben(&fenster.AnzahlRoboter1Schicht, Texte("LabelAnzahlRoboter1Schicht"), 0, 99);
        break;
    case 135:
        fenster.SeiteFreigeben(QStringLiteral("FrameZAVAmortisationsrechner"));
        fenster.Eingabekontext = 7;
        fenster.KommazahlEingeben(&fenster.Investment, Texte("LabelInvestment"), 1, 9999,
                                  ZAVDezimalenInvestment);
        break;
    case 136:
        fenster.Eingabekontext = 24;
        fenster.ZahlEingeben(&fenster.Einsparung, Texte("LabelEinsparung"), 1, 100);
        break;
    case 137:
        fenster.Eingabekontext = 25;
        fenster.ZahlEingeben(&fenster.AnteilCO2, Texte("LabelAnteilCO2"), 0, 100);
        break;

    // ---- relay box (47, 48) ----
    case 138: fenster.SeiteWechseln(48); break;
    case 139:
        if (ZAVWertBekannt(ZAVWort::Nrly))
            ZAVSchrittwerte::Setzen(this, ZAVWort::Nrly, ZAVFlagText(!ZAVRelaisModus), ZAVRelaisModusUmschalten);
        break;
    case 140: case 141: case 142: case 143: case 144: case 145:
    case 146: case 147: case 148: case 149: case 150: case 151:
        if (ZAVWertBekannt(ZAVWort::Rmerr)) {
            bool maske[ZAVFehlerklassenAnzahl];
            std::copy(std::begin(ZAVRelaisFehlermaske), std::end(ZAVRelaisFehlermaske), std::begin(maske));
            maske[code - 140] = !maske[code - 140];
            const int wert = ZAVRelaisFehlermaskeWert(maske);
            ZAVSchrittwerte::Setzen(this, ZAVWort::Rmerr, QString::number(wert),
                                    [wert] { ZAVRelaisFehlermaskeWertSchreiben(wert); });
        }
        break;

    // ---- firmware update (49) ----
    case 152:
        fenster.Hinweisfrage = 17;
        fenster.HinweisAnzeigen(Zeilen({Texte("LabelUpdateWirdGestartet"), Texte("LabelFortfahren")}), false, false, true, true);
        break;

    // ---- software settings (44) ----
    case 153: fenster.SeiteWechseln(1); break;
    case 154:
        if (ZAVVerbindungsart == 0) {
            fenster.SeiteWechseln(51);
        } else {
            fenster.Hinweisfrage = 5;
            fenster.HinweisAnzeigen(Zeilen({Texte("LabelVerbindungWirdGetrennt"), Texte("LabelFortfahren")}),
                                    false, false, true, true);
        }
        break;
    case 155:
        // The page is built anew with the new symbol once the prompt is answered.
        fenster.SeiteFreigeben(QStringLiteral("FrameZAVEinstellungenSoftware"));
        fenster.Eingabekontext = 7;
        fenster.TextEingeben(&fenster.Waehrungssymbol, Texte("LabelWaehrungssymbolEingeben"), fenster.Waehrungssymbol, false, 5, false, true);
        break;
    case 156:
        fenster.Metrisch = !fenster.Metrisch;
        if (FrameZAVEinstellungenSoftware)
            FrameZAVEinstellungenSoftware->EinheitAnzeigen();
        break;

    // ---- monitoring settings (45) ----
    case 157: {
        const QString ordner = OrdnerWaehlen(this, fenster.MonitoringPfad);
        if (!ordner.isEmpty())
            fenster.MonitoringPfad = ordner;
        break;
    }
    case 158:
        fenster.MonitoringZeitstempelRelativ = !fenster.MonitoringZeitstempelRelativ;
        if (FrameZAVEinstellungenMonitoring)
            FrameZAVEinstellungenMonitoring->ZeitstempelAnzeigen();
        break;

    // ---- regulator settings (50) ----
    case 159: fenster.SeiteWechseln(35); break;
    case 160: fenster.SeiteWechseln(52); break;
    case 161: fenster.SeiteWechseln(54); break;
    case 162: fenster.SeiteWechseln(55); break;
    case 163: fenster.SeiteWechseln(56); break;
    case 164: fenster.SeiteWechseln(57); break;
    case 165:
        fenster.SeiteWechseln(60);
        ZAVGasflussDRLesen();
        break;
    case 166: fenster.SeiteWechseln(58); break;
    case 167:
        // Sent only from page 50: Back from the shunt page returns there.
        fenster.Navigationsverlauf[fenster.VerlaufTiefe] = 50;
        if (fenster.VerlaufTiefe <= 19)
            ++fenster.VerlaufTiefe;
        fenster.AktuelleSeite = 59;
        if (!fenster.TimerMenu.isActive())
            fenster.TimerMenu.start();
        break;
    case 168:
        if (ZAVWertBekannt(ZAVWort::Bl))
            ZAVSchrittwerte::Setzen(this, ZAVWort::Bl, ZAVFlagText(!ZAVBeleuchtung), ZAVBeleuchtungUmschalten);
        break;
    case 169:
    case 170:
        ZAVBackupBefehl(code);
        break;
    case 171:
        ZAVGeraetepasswortEingeben();
        break;

    // ---- shunt type (59) ----
    case 172: case 173: case 174: case 175:
    case 176: case 177: case 178: case 179: {
        // Choosing a slot also ends a pending monitoring start's choice (its offset of 100).
        fenster.Shunttyp = code - 172;
        if (FrameZAVShunttyp)
            FrameZAVShunttyp->ShunttypenAnzeigen();
        if (fenster.FrameNavigation && fenster.FrameNavigation->LabelShunttyp)
            fenster.FrameNavigation->LabelShunttyp->setText(Texte("LabelShunttyp") + QStringLiteral(": ")
                                                            + QString::number(ShuntNennwert(fenster))
                                                            + QStringLiteral(" A"));
        const int j = fenster.VerlaufTiefe > 0 ? fenster.VerlaufTiefe - 1 : 0;
        // Opened over the home page: the shunt was the first step of a monitoring start.
        if (fenster.Navigationsverlauf[j] == 34)
            ZAVMonitoringStarten();
        break;
    }

    // ---- valve frequency (55), flow offset (56), pressure-mode gas flow (60), set pressure (57) ----
    case 180:
        if (!ZAVWertBekannt(ZAVWort::Fv))
            break;
        fenster.Eingabekontext = 10;
        fenster.ZahlEingeben(&ZAVVentilfrequenz, Texte("LabelVentilfrequenzEingeben"), 40, 60);
        break;
    case 181:
        if (ZAVWertBekannt(ZAVWort::Fv) && ZAVVentilfrequenz <= 59)
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Fv, ZAVVentilfrequenz + 1, ZAVVentilfrequenzSchreiben);
        break;
    case 182:
        if (ZAVWertBekannt(ZAVWort::Fv) && ZAVVentilfrequenz >= 41)
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Fv, ZAVVentilfrequenz - 1, ZAVVentilfrequenzSchreiben);
        break;
    case 183:
        if (!ZAVWertBekannt(ZAVWort::Foffs))
            break;
        fenster.Eingabekontext = 12;
        fenster.ZahlEingeben(&ZAVFlussOffset, Texte("LabelFlussOffsetEingeben"), 0, 7);
        break;
    case 184:
        if (ZAVWertBekannt(ZAVWort::Foffs) && ZAVFlussOffset <= 6)
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Foffs, ZAVFlussOffset + 1, ZAVFlussOffsetSchreiben);
        break;
    case 185:
        if (ZAVWertBekannt(ZAVWort::Foffs) && ZAVFlussOffset >= 1)
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Foffs, ZAVFlussOffset - 1, ZAVFlussOffsetSchreiben);
        break;
    case 186:
        if (!ZAVWertBekannt(ZAVWort::Fpr))
            break;
        fenster.Eingabekontext = 14;
        fenster.ZahlEingeben(&ZAVGasflussDR, Texte("LabelGasflussDREingeben"), 5, 30);
        break;
    case 187:
        // From off straight to the lowest flow, from 30 to the maximum 31.
        if (ZAVWertBekannt(ZAVWort::Fpr) && ZAVGasflussDR <= 30)
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Fpr, ZAVGasflussDR <= 4 ? 5 : ZAVGasflussDR + 1, ZAVGasflussDRSchreiben);
        break;
    case 188:
        if (ZAVWertBekannt(ZAVWort::Fpr) && ZAVGasflussDR >= 6)
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Fpr, ZAVGasflussDR - 1, ZAVGasflussDRSchreiben);
        break;
    case 189:
    case 190:
        // A regulator that never reports the value (before 1.5.0) has no such setting to switch.
        if (ZAVWertBekannt(ZAVWort::Fpr))
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Fpr, code == 189 ? 0 : 31, ZAVGasflussDRSchreiben);
        break;
    case 191:
        if (!ZAVWertBekannt(ZAVWort::Outp))
            break;
        fenster.Eingabekontext = 11;
        fenster.KommazahlEingeben(&ZAVAusgangsstaudruck, Texte("LabelAusgangsstaudruckEingeben"), 0.2, 2.0);
        break;
    case 192:
    case 193:
        // Stepped in whole tenths and kept in 0.2..2.0 bar: repeated binary +0.1 would drift, and
        // a prompt's 1.95 or 0.25 stepped by a plain tenth would leave the range.
        if (ZAVWertBekannt(ZAVWort::Outp)
            && (code == 192 ? ZAVAusgangsstaudruck < 2.0 : ZAVAusgangsstaudruck > 0.2)) {
            const double zehntel = std::nearbyint(ZAVAusgangsstaudruck * 10.0) + (code == 192 ? 1.0 : -1.0);
            const int neu = int(qBound(2.0, zehntel, 20.0));
            ZAVSchrittwerte::Setzen(this, ZAVWort::Outp, QString::number(neu),
                                    [neu] { ZAVAusgangsstaudruckSchreiben(neu / 10.0); });
        }
        break;

    // ---- device language (54): program-language numbers 1, 2, 5 ----
    case 194:
    case 195:
    case 196: {
        // Program-language number and the regulator's digit for it.
        static const struct { int sprache; const char* ziffer; } sprachen[] = {{1, "1"}, {2, "0"}, {5, "2"}};
        const auto& eintrag = sprachen[code - 194];
        const int sprache = eintrag.sprache;
        ZAVSchrittwerte::Setzen(this, ZAVWort::Lang, QLatin1String(eintrag.ziffer),
                                [sprache] { ZAVGeraetespracheSchreiben(sprache); });
        break;
    }

    // ---- gas-type configuration (52, 53) ----
    case 197: case 198: case 199: case 200: case 201:
    case 202: case 203: case 204: case 205: case 206:
        // The list page is freed by the page switcher when it builds page 53.
        ZAVGasartAuswahl = code - 197;
        fenster.SeiteWechseln(53);
        break;
    case 207:
    case 208:
        ZAVGasartenDateiBefehl(code);
        break;
    case 209:
        if (!slotGueltig || !ZAVWertBekannt({ZAVWort::Gn, s}))
            break;
        fenster.Eingabekontext = 8;
        // A longer name the regulator got from a file stays whole; a new one keeps the prompt's limit.
        fenster.TextEingeben(&ZAVGasname[s], Texte("LabelGasartnameEingeben"), ZAVGasname[s], false,
                             qMax(ZAVDateiGrenzen::GasnameMaxLaenge, int(ZAVGasname[s].size())), false, false);
        // An empty name or one the poll would read as an error reply never reaches the regulator.
        fenster.FrameTexteingabe->TextPruefung = GasnameGrund;
        break;
    case 210:
        if (!slotGueltig || !ZAVWertBekannt({ZAVWort::Gf, s}))
            break;
        fenster.Eingabekontext = 9;
        ZAVGasfaktorEingabe = ZAVGasfaktor[s] / 1000.0;
        fenster.KommazahlEingeben(&ZAVGasfaktorEingabe, Texte("LabelGasartfaktorEingeben"), 0.5, 3.0);
        break;
    case 211:
        if (slotGueltig && ZAVWertBekannt({ZAVWort::Gs, s})) {
            const bool neu = !ZAVGasSichtbar[s];
            ZAVSchrittwerte::Setzen(this, ZAVWort::Gs, QString::number(s) + QLatin1Char(' ') + ZAVFlagText(neu),
                                    [s, neu] { ZAVGasSichtbarSchreiben(s, neu); });
        }
        break;
    case 212:
        if (slotGueltig && ZAVWertBekannt({ZAVWort::Gb, s})) {
            const bool neu = !ZAVGasAenderbar[s];
            ZAVSchrittwerte::Setzen(this, ZAVWort::Gb, QString::number(s) + QLatin1Char(' ') + ZAVFlagText(neu),
                                    [s, neu] { ZAVGasAenderbarSchreiben(s, neu); });
        }
        break;

    // ---- connection page (51) ----
    case 213:
        // The page is built anew (with a new port scan) after the answer.
        fenster.SeiteFreigeben(QStringLiteral("FrameZAVVerbindung"));
        fenster.Eingabekontext = 7;
        fenster.IPAdresseEingeben(&fenster.ZAVIPAdresse, Texte("LabelIPAdresseEingeben"), fenster.ZAVIPAdresse);
        break;

    // ---- network settings (58) ----
    case 214:
    case 215:
        if (ZAVWertBekannt(ZAVWort::Copbd) && ZAVCANBaudrate >= 0 && ZAVCANBaudrate <= 4
            && (code == 215 || ZAVCANBaudrate > 0)) {
            const int index = code == 214 ? ZAVCANBaudrate - 1 : qMin(ZAVCANBaudrate + 1, 4);
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Copbd, index, ZAVCANBaudrateSchreiben);
        }
        break;
    case 216:
        if (!ZAVWertBekannt(ZAVWort::Ip))
            break;
        fenster.SeiteFreigeben(QStringLiteral("FrameZAVVerbindungseinstellung"));
        fenster.Eingabekontext = 16;
        fenster.IPAdresseEingeben(&ZAVGeraetIP, Texte("LabelIPAdresseEingeben"), ZAVGeraetIP);
        break;
    case 217:
        if (!ZAVWertBekannt(ZAVWort::Copid))
            break;
        fenster.SeiteFreigeben(QStringLiteral("FrameZAVVerbindungseinstellung"));
        fenster.Eingabekontext = 19;
        fenster.ZahlEingeben(&ZAVCANNodeID, Texte("LabelCanOpenIDEingeben"), 0, 255);
        break;
    case 218:
        if (ZAVWertBekannt(ZAVWort::Dhcpip)) {
            const bool neu = !ZAVDhcp;
            ZAVSchrittwerte::Setzen(this, ZAVWort::Dhcpip, ZAVFlagText(neu), [neu] { ZAVDhcpSchreiben(neu); });
        }
        break;
    case 219:
        if (!ZAVWertBekannt(ZAVWort::Nmask))
            break;
        fenster.SeiteFreigeben(QStringLiteral("FrameZAVVerbindungseinstellung"));
        fenster.Eingabekontext = 17;
        fenster.SubnetzmaskeEingeben(&ZAVSubnetzmaske, Texte("LabelSubnetzmaskeEingeben"), ZAVSubnetzmaske);
        break;
    case 220:
        if (!ZAVWertBekannt(ZAVWort::Gateway))
            break;
        fenster.SeiteFreigeben(QStringLiteral("FrameZAVVerbindungseinstellung"));
        fenster.Eingabekontext = 18;
        fenster.IPAdresseEingeben(&ZAVGateway, Texte("LabelGatewayEingeben"), ZAVGateway);
        break;

    default:
        // 22..79 belong to the shell and QYN pages (and 73..79 to nobody).
        break;
    }
}
