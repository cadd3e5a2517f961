#include "zav/ZAVTeil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QLineEdit>

#include <cmath>

#include "app/Dateidialog.h"
#include "app/Hauptfenster.h"
#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZAVDialogWache.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/monitoring/ZAV_Monitoring.h"
#include "zav/steuerung/ZAVSchrittwerte.h"

namespace {

QString TexteZeilen(std::initializer_list<const char*> labels)
{
    QStringList teile;
    for (const char* l : labels)
        teile.append(Texte(l));
    return teile.join(QLatin1Char('\n'));
}

// Opens the shunt page for a monitoring start: the regulator's home page goes on the history
// whatever page asked, and the shunt type carries the offset of the monitoring start.
void ShuntseiteFuerMonitoring(THauptfenster* f)
{
    f->Navigationsverlauf[f->VerlaufTiefe] = 34;
    if (f->VerlaufTiefe <= 19)
        ++f->VerlaufTiefe;
    f->AktuelleSeite = 59;
    if (!f->TimerMenu.isActive())
        f->TimerMenu.start();
    f->Shunttyp += 100;
}

bool GasSlotGueltig(int slot)
{
    return slot >= 0 && slot < ZAVGasartenAnzahl;
}

// Factor in thousandths: the entry times 1000, rounded half to even in extended precision, so
// 1.0625 gives 1062 and 1.2346 gives 1235.
int GasfaktorTausendstel(double faktor)
{
    return int(std::nearbyint(static_cast<long double>(faktor) * 1000.0L));
}

// Question 17 answered Ja, once this regulator's version, serial number and variant are in: the
// file check, the record for the follow-up, the disconnect and question 18.
void UpdateStartNachAbfrage(TZAVTeil* f)
{
    THauptfenster& fenster = *Hauptfenster;
    if (!f->ZAVUpdateSeiteVorhanden()) {
        fenster.PanelHinweis->hide();
        return;
    }
    // On a link the note names the regulator by what that link reported: without those replies
    // there is no note, and without the note no update. Unlinked, the last link's values decide.
    if (f->ZAVVerbindungsart != 0
        && (!f->ZAVWertBekannt(ZAVWort::Ksn) || !f->ZAVWertBekannt(ZAVWort::V)
            || !f->ZAVWertBekannt(ZAVWort::Variante))) {
        fenster.Hinweisfrage = 0;
        fenster.HinweisAnzeigen(Texte("LabelKeineAntwort"), false, true, false, false);
        return;
    }
    const ZAVDialogWache wache;
    const TZAVTeil::Dateiwahl wahl = f->ZAVUpdateFirmwaredateiWaehlen();
    // A link lost while the dialog was open has freed the page and shows its own notice.
    if (wache.Ueberholt() || !f->ZAVUpdateSeiteVorhanden())
        return;
    // The user chose nothing: nothing to tell, as after any cancelled dialog.
    if (wahl == TZAVTeil::Dateiwahl::Abgebrochen) {
        fenster.Hinweisfrage = 0;
        fenster.PanelHinweis->hide();
        return;
    }
    if (wahl == TZAVTeil::Dateiwahl::Falsch) {
        fenster.Hinweisfrage = 0;
        fenster.HinweisAnzeigen(Texte("LabelFalscheDatei"), false, true, false, false);
        return;
    }
    f->ZAVUpdateStartFreigeben(false);
    // The note tells the follow-up after the next connection that the firmware changed;
    // without it the update must not start.
    TIniDatei ini;
    QString fehler;
    const QString schluessel = (f->ZAVNetVariante ? QStringLiteral("ZAV2Net_") : QStringLiteral("ZAV2_"))
                               + QString::number(f->ZAVSeriennummer);
    bool gespeichert = ini.Laden(fenster.EinstellungenPfad(), &fehler);
    if (gespeichert) {
        ini.WriteString(QStringLiteral("ZAV_Update"), schluessel, f->ZAVFirmwareText);
        gespeichert = ini.Speichern(&fehler);
    }
    if (!gespeichert) {
        f->ZAVUpdateStartFreigeben(true);
        fenster.Hinweisfrage = 0;
        fenster.HinweisAnzeigen(fehler, false, true, false, false);
        return;
    }
    f->ZAVVerbinden(0);
    fenster.Hinweisfrage = 18;
    fenster.HinweisAnzeigen(TexteZeilen({"LabelZAVBootloaderforbereitung", "LabelDanachOK"}), true, true, false, false);
}

// An address prompt's value: held like a stepped value when it is one the writer sends (four
// dotted parts), otherwise left to the writer, which refuses it.
void AdresseSetzen(TZAVTeil* f, ZAVWort wort, const QString& adresse, void (*schreiben)(const QString&))
{
    const QStringList teile = adresse.split(QLatin1Char('.'));
    if (teile.size() != 4 || adresse.contains(QLatin1Char('\r')) || adresse.contains(QLatin1Char('\n'))) {
        schreiben(adresse);
        return;
    }
    ZAVSchrittwerte::Setzen(f, wort, teile.join(QLatin1Char(' ')), [schreiben, adresse] { schreiben(adresse); });
}

} // namespace

void TZAVTeil::LogdateinameNeu()
{
    LogDateiname = QStringLiteral("LogFile_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

quint64 TZAVTeil::Millisekundenzaehler()
{
    QElapsedTimer t;
    t.start();
    return quint64(t.msecsSinceReference());
}

double TZAVTeil::Tageszahl(const QDateTime& zeit)
{
    const QDateTime lokal = zeit.toLocalTime();
    return double(QDate(1899, 12, 30).daysTo(lokal.date())) + lokal.time().msecsSinceStartOfDay() / 86400000.0;
}

void TZAVTeil::OrdnerWaehlenFuerMonitoring()
{
    THauptfenster& fenster = *Hauptfenster;
    const QString start = fenster.MonitoringPfad.isEmpty() ? Programmeinstellungen::MonitoringPfadStandard() : fenster.MonitoringPfad;
    const ZAVDialogWache wache;
    const QString ordner = OrdnerDialog ? OrdnerDialog(start) : OrdnerdialogAusfuehren(Hauptfenster, start);
    // A link lost meanwhile has gone home and shows its notice: no recording is started.
    if (wache.Ueberholt())
        return;
    if (ordner.isEmpty()) {
        fenster.HomeOhneSperre();
        return;
    }
    fenster.MonitoringPfad = QDir::toNativeSeparators(QDir::cleanPath(ordner));
    if (!fenster.MonitoringPfad.endsWith(QDir::separator()))
        fenster.MonitoringPfad += QDir::separator();
    ShuntseiteFuerMonitoring(Hauptfenster);
}

void TZAVTeil::AufzeichnungStarten()
{
    if (!FrameZAVMonitoring || AufzeichnungLaeuft || AufzeichnungStartet)
        return;
    if (ZAVVerbindungsart == 0) {
        AufzeichnungMitKopfStarten(false);
        return;
    }
    // The header says whether the regulator has the pressure-mode gas flow: asked fresh.
    AufzeichnungStartet = true;
    ZAVFirmwareMindestens(1, 5, 0, [this](bool mitGasflussDR) {
        AufzeichnungStartet = false;
        if (FrameZAVMonitoring && !AufzeichnungLaeuft)
            AufzeichnungMitKopfStarten(mitGasflussDR);
    });
}

void TZAVTeil::AufzeichnungMitKopfStarten(bool mitGasflussDR)
{
    // Without its log file a recording would collect nothing: the save error instead.
    if (!ZAVMonitoringLogdateiAnlegen(mitGasflussDR)) {
        ZAVMonitoringSpeicherfehlerZeigen();
        return;
    }
    ZAVMonitoringDiagrammeInitialisieren();
    ZAVMonitoringLogKachelnSetzen(1);
    AufzeichnungDauerMs = 0;
    AufzeichnungStartTicks = Millisekundenzaehler();
    AufzeichnungStart = Tageszahl(QDateTime::currentDateTime());
    AufzeichnungLaeuft = true;
}

bool TZAVTeil::Frage(int frage, int code)
{
    THauptfenster& fenster = *Hauptfenster;
    const bool ja = code == 250;
    const bool nein = code == 251;
    const bool okTaste = code == 252;
    const bool abbrechen = code == 253;
    auto verbergen = [&fenster] { fenster.PanelHinweis->hide(); };

    switch (frage) {
    case 5:
        if (ja) {
            verbergen();
            ZAVVerbinden(0);
            fenster.SeiteWechseln(51);
        } else if (nein) {
            verbergen();
        }
        break;

    case 7:
        if (ja)
            ShuntseiteFuerMonitoring(Hauptfenster);
        else if (nein)
            OrdnerWaehlenFuerMonitoring();
        break;
    case 8:
        if (okTaste) {
            OrdnerWaehlenFuerMonitoring();
        } else if (abbrechen) {
            verbergen();
            fenster.HomeOhneSperre();
        }
        break;

    case 9:
        if (ja) {
            fenster.MonitoringPanelZeigen();
            verbergen();
            AufzeichnungStarten();
        } else if (nein) {
            LogdateinameNeu();
            ZAVMonitoringDateinameAnzeigen();
            fenster.MonitoringPanelZeigen();
            verbergen();
        }
        break;
    case 10:
        if (ja) {
            LogdateinameNeu();
            ZAVMonitoringDateinameAnzeigen();
        }
        if (ja || nein) {
            fenster.MonitoringPanelZeigen();
            verbergen();
        }
        break;

    case 11:
        if (okTaste) {
            // Another regulator linked meanwhile: its measurement was not the one asked about. A
            // new link that has not reported its count yet has none to store.
            if (ZAVSeriennummer != GasverbrauchFrageSeriennummer || !ZAVGasverbrauchBekannt()) {
                LiterBeiStart = -1;
                verbergen();
                break;
            }
            QString fehler;
            const bool gespeichert = ZAVGasverbrauchStartSpeichern(&fehler);
            LiterBeiStart = -1;
            if (!gespeichert) {
                fenster.Hinweisfrage = 0;
                fenster.HinweisAnzeigen(fehler, false, true, false, false);
                break;
            }
            verbergen();
        } else if (abbrechen) {
            verbergen();
        }
        break;

    case 12:
        if (ja) {
            auto pause = ZAVAbfragePausieren();
            BitteWartenAnzeigen();
            ZAVParameterSpeichern(false);
            // The regulator needs the time to store its parameters before the restart; the notice
            // stays meanwhile, and what is asked waits behind the pause.
            ZAVAnfragen->pause(2000);
            const quint32 verbindung = ZAVAnfragen->verbindungsNummer();
            // A link that ended meanwhile took the notice with it and put up its own; a new link
            // is not the one to restart.
            const auto linkDa = [this, verbindung] {
                return ZAVAnfragen->verbindungsNummer() == verbindung && ZAVVerbindungsart != 0;
            };
            ZAVDanach([this, pause, linkDa] {
                if (!linkDa())
                    return;
                ZAVNeustarten();
                ZAVDanach([this, pause, linkDa] {
                    pause->freigeben();
                    if (!linkDa())
                        return;
                    ZAVVerbinden(0);
                    Hauptfenster->PanelHinweis->hide();
                    Hauptfenster->HomeOhneSperre();
                });
            });
        } else if (nein) {
            verbergen();
            if (!fenster.TimerMenu.isActive())
                fenster.TimerMenu.start();
        }
        break;

    case 13:
    case 14:
    case 15:
    case 16:
        if (ja || nein)
            verbergen();
        if (ja) {
            switch (frage) {
            case 13: ZAVKalibrierungStarten(); break;
            case 14: ZAVKalibrierprotokollErstellen(); break;
            case 15: ZAVKalibrierprotokollOeffnen(); break;
            default: ZAVJustageStarten(); break;
            }
        }
        break;

    case 17:
        if (ja) {
            if (!ZAVUpdateSeiteVorhanden()) {
                verbergen();
                break;
            }
            ZAVFirmwareLesen();
            ZAVSeriennummerLesen();
            ZAVVarianteLesen();
            // The file check and the record need this regulator's replies: the rest runs once
            // they are in (at once without a link, on the values known).
            fenster.Hinweisfrage = 0;
            BitteWartenAnzeigen();
            // Out of the engine's step: the file dialog runs its own event loop.
            ZAVDanach([this] { ZAVNachPause(0, [this] { UpdateStartNachAbfrage(this); }); });
        } else if (nein) {
            verbergen();
        }
        break;
    case 18:
        if (okTaste) {
            verbergen();
            if (ZAVUpdateSeiteVorhanden()) {
                ZAVUpdateStartFreigeben(false);
                ZAVUpdatePorttestStarten();
            }
        } else if (abbrechen) {
            verbergen();
            ZAVUpdateStartFreigeben(true);
        }
        break;
    case 19:
        if (ja) {
            fenster.Hinweisfrage = 0;
            fenster.HinweisAnzeigen(QString(), false, false, false, false);
            // A short blank before the question comes back, so the user sees it is a new one.
            ZAVNachPause(250, [] {
                Hauptfenster->Hinweisfrage = 18;
                Hauptfenster->HinweisAnzeigen(TexteZeilen({"LabelZAVBootloaderforbereitung", "LabelDanachOK"}), true,
                                              true, false, false);
            });
        } else if (nein) {
            verbergen();
            fenster.HomeOhneSperre();
        }
        break;
    case 20:
        if (okTaste) {
            fenster.HomeOhneSperre();
            fenster.NachSeitenwechsel([&fenster] { BitteWartenAnzeigen(); });
            // The home page waits with the notice, so it is built before the pause.
            fenster.SeitenwechselJetzt();
            // The regulator restarts after the update; the notice says so until it is back.
            ZAVNachPause(4000, [this] {
                Hauptfenster->PanelHinweis->hide();
                ZAVVerbinden(1);
            });
        }
        break;

    default:
        return false;
    }
    return true;
}

void TZAVTeil::ZAVGeraetepasswortEingeben()
{
    Hauptfenster->Eingabekontext = 15;
    Hauptfenster->ZahlEingeben(&ZAVGeraetepasswort, Texte("LabelPasswortEinrichterGeraetEingeben"), 0, 9999);
    // The current password is not shown: the entry starts empty, and the digits typed show as dots.
    Hauptfenster->FrameTexteingabe->EditText->setText(QString()); // unlike clear(), drops the undo history too
    Hauptfenster->FrameTexteingabe->EditText->setEchoMode(QLineEdit::Password);
}

bool TZAVTeil::Eingabe(int kontext, int code)
{
    THauptfenster& fenster = *Hauptfenster;
        const bool ok = code == 248;
    auto schliessen = [&fenster] {
        fenster.PanelTexteingabe->setEnabled(false);
        fenster.PanelTexteingabe->hide();
    };
    auto neuAufbauen = [&fenster] {
        if (!fenster.TimerMenu.isActive())
            fenster.TimerMenu.start();
    };
    auto netzwerkNeustartFragen = [&fenster] {
        fenster.Hinweisfrage = 12;
        fenster.HinweisAnzeigen(Texte("LabelResetFuerNetzwerkeinstellungsuebernahme") + QLatin1Char('\n')
                                + Texte("LabelFrageResetDurchfueheren"),
                        false, false, true, true);
    };
    auto amortisationAbbrechen = [this, &schliessen] {
        ZAVAmortisationBerechnen();
        schliessen();
    };


    switch (kontext) {
    case 7:
        // A prompt of any family's page: the shell closes it.
        return false;

    case 8:
        if (ok && GasSlotGueltig(ZAVGasartAuswahl)) {
            const int slot = ZAVGasartAuswahl;
            const QString name = ZAVGasname[slot];
            ZAVSchrittwerte::Setzen(this, ZAVWort::Gn, QString::number(slot) + QLatin1Char(' ') + name,
                                    [slot, name] { ZAVGasnameSchreiben(slot, name); });
        }
        schliessen();
        break;
    case 9:
        if (ok && GasSlotGueltig(ZAVGasartAuswahl)) {
            const int slot = ZAVGasartAuswahl;
            const int faktor = GasfaktorTausendstel(ZAVGasfaktorEingabe);
            ZAVGasfaktor[slot] = faktor;
            ZAVSchrittwerte::Setzen(this, ZAVWort::Gf, QStringLiteral("%1 %2").arg(slot).arg(faktor),
                                    [slot, faktor] { ZAVGasfaktorSchreiben(slot, faktor); });
        }
        schliessen();
        break;
    case 10:
        if (ok)
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Fv, ZAVVentilfrequenz, ZAVVentilfrequenzSchreiben);
        schliessen();
        break;
    case 11:
        if (ok) {
            // The tenths the write sends (halves to even, as the writer rounds).
            const double bar = ZAVAusgangsstaudruck;
            const long double zehntel = std::nearbyint(static_cast<long double>(bar) * 10.0L);
            ZAVSchrittwerte::Setzen(this, ZAVWort::Outp, QString::number(qint64(zehntel)),
                                    [bar] { ZAVAusgangsstaudruckSchreiben(bar); });
        }
        schliessen();
        break;
    case 12:
        if (ok)
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Foffs, ZAVFlussOffset, ZAVFlussOffsetSchreiben);
        schliessen();
        break;
    case 13:
        if (ok)
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Fmax, ZAVBasisfluss, ZAVBasisflussSchreiben);
        schliessen();
        break;
    case 14:
        if (ok)
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Fpr, ZAVGasflussDR, ZAVGasflussDRSchreiben);
        schliessen();
        break;
    case 15:
        if (ok)
            ZAVGeraetepasswortSchreiben(ZAVGeraetepasswort);
        schliessen();
        fenster.FrameTexteingabe->EditText->setText(QString()); // unlike clear(), drops the undo history too
        break;

    case 16:
    case 17:
    case 18:
    case 19:
        if (!ok) {
            schliessen();
            neuAufbauen();
            break;
        }
        if (kontext == 16)
            AdresseSetzen(this, ZAVWort::Ip, ZAVGeraetIP, ZAVGeraetIPSchreiben);
        else if (kontext == 17)
            AdresseSetzen(this, ZAVWort::Nmask, ZAVSubnetzmaske, ZAVSubnetzmaskeSchreiben);
        else if (kontext == 18)
            AdresseSetzen(this, ZAVWort::Gateway, ZAVGateway, ZAVGatewaySchreiben);
        else
            ZAVSchrittwerte::Schreiben(this, ZAVWort::Copid, ZAVCANNodeID, ZAVCANNodeIDSchreiben);
        schliessen();
        if (kontext == 19)
            neuAufbauen();
        else
            netzwerkNeustartFragen();
        break;

    case 20:
        fenster.MonitoringPanelZeigen();
        schliessen();
        if (ok && LogDateiname.isEmpty())
            LogdateinameNeu();
        ZAVMonitoringDateinameAnzeigen();
        break;

    case 21:
        if (!ok) {
            amortisationAbbrechen();
            break;
        }
        fenster.Eingabekontext = 22;
        fenster.ZahlEingeben(&fenster.AnzahlRoboter2Schicht, Texte("LabelAnzahlRoboter2Schicht"), 0, 99);
        break;
    case 22:
        if (!ok) {
            amortisationAbbrechen();
            break;
        }
        fenster.Eingabekontext = 23;
        fenster.ZahlEingeben(&fenster.AnzahlRoboter3Schicht, Texte("LabelAnzahlRoboter3Schicht"), 0, 99);
        break;
    case 23:
    case 24:
    case 25:
        // OK and Cancel alike: the values typed so far are stored, the page shows them.
        amortisationAbbrechen();
        break;

    case 26:
        schliessen();
        if (ok) {
            fenster.Eingabekontext = 27;
            fenster.TextEingeben(&KundenStrasse, Texte("LabelStrasse"), KundenStrasse, false, 40, true, true);
        }
        break;
    case 27:
        schliessen();
        if (ok) {
            fenster.Eingabekontext = 28;
            fenster.TextEingeben(&KundenPLZOrt, Texte("LabelPLZundOrt"), KundenPLZOrt, false, 40, true, true);
        }
        break;
    case 28:
        schliessen();
        if (ok) {
            fenster.Eingabekontext = 29;
            fenster.TextEingeben(&KundenBemerkung, Texte("LabelKundenBemerkung"), KundenBemerkung, false, 180, true, true);
        }
        break;
    case 31:
        schliessen();
        if (ok) {
            fenster.Eingabekontext = 32;
            fenster.TextEingeben(&fenster.ServiceStrasse, Texte("LabelStrasse"), fenster.ServiceStrasse, false, 26, true, true);
        }
        break;
    case 32:
        schliessen();
        if (ok) {
            fenster.Eingabekontext = 33;
            fenster.TextEingeben(&fenster.ServiceOrt, Texte("LabelPLZundOrt"), fenster.ServiceOrt, false, 26, true, true);
        }
        break;

    case 29:
    case 30:
    case 33:
        // These end their entry here.
        schliessen();
        break;
    default:
        return false;
    }
    return true;
}
