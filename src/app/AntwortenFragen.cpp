#include "app/Main.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QThread>

#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "app/SeiteSprache.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/monitoring/ZAV_Monitoring.h"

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
void ShuntseiteFuerMonitoring(TMainForm* f)
{
    f->Navigationsverlauf[f->VerlaufTiefe] = 34;
    if (f->VerlaufTiefe <= 19)
        ++f->VerlaufTiefe;
    f->AktuelleSeite = 59;
    if (!f->TimerMenu.isActive())
        f->TimerMenu.start();
    f->Shunttyp += 100;
}

} // namespace

void TMainForm::OrdnerWaehlenFuerMonitoring()
{
    const QString start = MonitoringPfad.isEmpty() ? Programmeinstellungen::MonitoringPfadStandard() : MonitoringPfad;
    const QString ordner = OrdnerDialog ? OrdnerDialog(start)
                                        : QFileDialog::getExistingDirectory(this, QString(), start);
    if (ordner.isEmpty()) {
        HomeOhneSperre();
        return;
    }
    MonitoringPfad = QDir::toNativeSeparators(QDir::cleanPath(ordner));
    if (!MonitoringPfad.endsWith(QDir::separator()))
        MonitoringPfad += QDir::separator();
    ShuntseiteFuerMonitoring(this);
}

void TMainForm::AufzeichnungStarten()
{
    if (!FrameZAVMonitoring || AufzeichnungLaeuft)
        return;
    // Without its log file a recording would collect nothing: the save error instead.
    if (!ZAVMonitoringLogdateiAnlegen()) {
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

void TMainForm::AntwortFrage(int code)
{
    const bool ja = code == 250;
    const bool nein = code == 251;
    const bool okTaste = code == 252;
    const bool abbrechen = code == 253;
    auto verbergen = [this] { PanelHinweis->hide(); };

    switch (Hinweisfrage) {
    case 0:
    case 4:
        if (okTaste || abbrechen) {
            verbergen();
            if (MonitoringPanelVerdeckt) {
                MonitoringPanelVerdeckt = false;
                MonitoringPanelZeigen();
            }
        }
        break;

    case 1:
        if (ja) {
            ZAVSendenGesperrt = false;
            ZAVAnfragen->verwerfen();
            verbergen();
            close();
        } else if (nein) {
            verbergen();
        }
        break;

    case 2:
        if (ja) {
            // The notice stays until the window closes.
            PanelMain->hide();
            PanelNavigation->hide();
            SpracheAnwenden(true);
            SpracheGewaehlt = true;
        } else if (nein) {
            SprachIndex = SprachIndexVorher;
            FrameSpracheFreigeben();
            FrameSprache = new TFrameSprache(this);
            FrameSprache->setParent(PanelMain);
            FrameSprache->setGeometry(PanelMain->rect());
            FrameSprache->show();
            LabelMenu->setText(Texte("LabelSprache"));
            verbergen();
        }
        break;

    case 5:
        if (ja) {
            verbergen();
            ZAVVerbinden(0);
            SeiteWechseln(51);
        } else if (nein) {
            verbergen();
        }
        break;

    case 7:
        if (ja)
            ShuntseiteFuerMonitoring(this);
        else if (nein)
            OrdnerWaehlenFuerMonitoring();
        break;
    case 8:
        if (okTaste) {
            OrdnerWaehlenFuerMonitoring();
        } else if (abbrechen) {
            verbergen();
            HomeOhneSperre();
        }
        break;

    case 9:
        if (ja) {
            MonitoringPanelZeigen();
            verbergen();
            AufzeichnungStarten();
        } else if (nein) {
            LogdateinameNeu();
            ZAVMonitoringDateinameAnzeigen();
            MonitoringPanelZeigen();
            verbergen();
        }
        break;
    case 10:
        if (ja) {
            LogdateinameNeu();
            ZAVMonitoringDateinameAnzeigen();
        }
        if (ja || nein) {
            MonitoringPanelZeigen();
            verbergen();
        }
        break;

    case 11:
        if (okTaste) {
            // Another regulator linked meanwhile: its measurement was not the one asked about.
            if (ZAVSeriennummer != GasverbrauchFrageSeriennummer) {
                LiterBeiStart = -1;
                verbergen();
                break;
            }
            QString fehler;
            const bool gespeichert = ZAVGasverbrauchStartSpeichern(&fehler);
            LiterBeiStart = -1;
            if (!gespeichert) {
                Hinweisfrage = 0;
                HinweisAnzeigen(fehler, false, true, false, false);
                break;
            }
            verbergen();
        } else if (abbrechen) {
            verbergen();
        }
        break;

    case 12:
        if (ja) {
            ZAVAbfragePause = true;
            BitteWartenAnzeigen();
            ZAVParameterSpeichern(false);
            // The regulator needs the time to store its parameters before the restart; this pause
            // deliberately takes no taps.
            QThread::msleep(2000);
            ZAVNeustarten();
            ZAVVerbinden(0);
            verbergen();
            HomeOhneSperre();
        } else if (nein) {
            verbergen();
            if (!TimerMenu.isActive())
                TimerMenu.start();
        }
        break;

    case 13:
    case 14:
    case 15:
    case 16:
        if (ja || nein)
            verbergen();
        if (ja) {
            switch (Hinweisfrage) {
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
            if (!ZAVUpdateFirmwaredateiWaehlen()) {
                Hinweisfrage = 0;
                HinweisAnzeigen(Texte("LabelFalscheDatei"), false, true, false, false);
                break;
            }
            ZAVUpdateStartFreigeben(false);
            // The note tells the follow-up after the next connection that the firmware changed;
            // without it the update must not start.
            TIniDatei ini;
            QString fehler;
            const QString schluessel = (ZAVNetVariante ? QStringLiteral("ZAV2Net_") : QStringLiteral("ZAV2_"))
                                       + QString::number(ZAVSeriennummer);
            bool gespeichert = ini.Laden(EinstellungenPfad(), &fehler);
            if (gespeichert) {
                ini.WriteString(QStringLiteral("ZAV_Update"), schluessel, ZAVFirmwareText);
                gespeichert = ini.Speichern(&fehler);
            }
            if (!gespeichert) {
                ZAVUpdateStartFreigeben(true);
                Hinweisfrage = 0;
                HinweisAnzeigen(fehler, false, true, false, false);
                break;
            }
            ZAVVerbinden(0);
            Hinweisfrage = 18;
            HinweisAnzeigen(TexteZeilen({"LabelZAVBootloaderforbereitung", "LabelDanachOK"}), true, true, false, false);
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
            Hinweisfrage = 0;
            HinweisAnzeigen(QString(), false, false, false, false);
            Warten(250);
            Hinweisfrage = 18;
            HinweisAnzeigen(TexteZeilen({"LabelZAVBootloaderforbereitung", "LabelDanachOK"}), true, true, false, false);
        } else if (nein) {
            verbergen();
            HomeOhneSperre();
        }
        break;
    case 20:
        if (okTaste) {
            HomeOhneSperre();
            NachSeitenwechsel([] { BitteWartenAnzeigen(); });
            Warten(4000);
            verbergen();
            ZAVVerbinden(1);
        }
        break;

    case 21:
        if (ja) {
            verbergen();
            DWUVerbinden(0);
            SeiteWechseln(66);
        } else if (nein) {
            verbergen();
        }
        break;
    case 22:
    case 23:
        if (ja || nein)
            verbergen();
        if (ja) {
            if (Hinweisfrage == 22)
                DWUZyklusStarten();
            else
                DWUDrahtSchneiden();
        }
        break;

    default:
        break;
    }
}
