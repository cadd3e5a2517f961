#include "app/Main.h"

#include <QFrame>
#include <QLineEdit>

#include <cmath>

#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "zav/link/Zav_funktionen.h"

namespace {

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

} // namespace

void TMainForm::ZAVGeraetepasswortEingeben()
{
    Eingabekontext = 15;
    ZahlEingeben(&ZAVGeraetepasswort, Texte("LabelPasswortEinrichterGeraetEingeben"), 0, 9999);
    // The current password is not shown: the entry starts empty, and the digits typed show as dots.
    FrameTexteingabe->EditText->setText(QString()); // unlike clear(), drops the undo history too
    FrameTexteingabe->EditText->setEchoMode(QLineEdit::Password);
}

void TMainForm::EingabeDerFamilieSchliessen(int geraet)
{
    if (!PanelTexteingabe || PanelTexteingabe->isHidden())
        return;
    // Context 7 serves the pages of several families; the one shown when the link was lost owns it.
    const int k = Eingabekontext;
    const bool regler = (k >= 8 && k <= 33) || (k == 7 && AktivesGeraet == 2);
    const bool station = k >= 34 && k <= 38;
    if ((geraet == 2 && !regler) || (geraet == 3 && !station))
        return;
    // Closed, not cancelled: a cancel would show the monitoring panel or rebuild a page that the
    // link loss is leaving.
    PanelTexteingabe->setEnabled(false);
    PanelTexteingabe->hide();
}

void TMainForm::AntwortEingabe(int code)
{
    const bool ok = code == 248;
    auto schliessen = [this] {
        PanelTexteingabe->setEnabled(false);
        PanelTexteingabe->hide();
    };
    auto neuAufbauen = [this] {
        if (!TimerMenu.isActive())
            TimerMenu.start();
    };
    auto netzwerkNeustartFragen = [this] {
        Hinweisfrage = 12;
        HinweisAnzeigen(Texte("LabelResetFuerNetzwerkeinstellungsuebernahme") + QLatin1Char('\n')
                            + Texte("LabelFrageResetDurchfueheren"),
                        false, false, true, true);
    };
    auto amortisationAbbrechen = [this, &schliessen] {
        ZAVAmortisationBerechnen();
        schliessen();
    };

    switch (Eingabekontext) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        schliessen();
        if (ok)
            PasswortAntwort(Eingabekontext);
        else
            PasswoerterVergessen(); // a cancelled change is abandoned
        break;

    case 7:
        if (!ok)
            ZAVAbfragePause = false;
        schliessen();
        neuAufbauen();
        break;

    case 8:
        if (ok && GasSlotGueltig(ZAVGasartAuswahl))
            ZAVGasnameSchreiben(ZAVGasartAuswahl, ZAVGasname[ZAVGasartAuswahl]);
        schliessen();
        if (ok)
            ZAVAbfragePause = false;
        break;
    case 9:
        if (ok && GasSlotGueltig(ZAVGasartAuswahl)) {
            ZAVGasfaktor[ZAVGasartAuswahl] = GasfaktorTausendstel(ZAVGasfaktorEingabe);
            ZAVGasfaktorSchreiben(ZAVGasartAuswahl, ZAVGasfaktor[ZAVGasartAuswahl]);
        }
        schliessen();
        if (ok)
            ZAVAbfragePause = false;
        break;
    case 10:
        if (ok)
            ZAVVentilfrequenzSchreiben(ZAVVentilfrequenz);
        schliessen();
        break;
    case 11:
        if (ok)
            ZAVAusgangsstaudruckSchreiben(ZAVAusgangsstaudruck);
        schliessen();
        break;
    case 12:
        if (ok)
            ZAVFlussOffsetSchreiben(ZAVFlussOffset);
        schliessen();
        break;
    case 13:
        if (ok)
            ZAVBasisflussSchreiben(ZAVBasisfluss);
        schliessen();
        break;
    case 14:
        if (ok)
            ZAVGasflussDRSchreiben(ZAVGasflussDR);
        schliessen();
        break;
    case 15:
        if (ok)
            ZAVGeraetepasswortSchreiben(ZAVGeraetepasswort);
        schliessen();
        FrameTexteingabe->EditText->setText(QString()); // unlike clear(), drops the undo history too
        break;

    case 16:
    case 17:
    case 18:
    case 19:
        if (!ok) {
            ZAVAbfragePause = false;
            schliessen();
            neuAufbauen();
            break;
        }
        if (Eingabekontext == 16)
            ZAVGeraetIPSchreiben(ZAVGeraetIP);
        else if (Eingabekontext == 17)
            ZAVSubnetzmaskeSchreiben(ZAVSubnetzmaske);
        else if (Eingabekontext == 18)
            ZAVGatewaySchreiben(ZAVGateway);
        else
            ZAVCANNodeIDSchreiben(ZAVCANNodeID);
        schliessen();
        if (Eingabekontext == 19)
            neuAufbauen();
        else
            netzwerkNeustartFragen();
        break;

    case 20:
        MonitoringPanelZeigen();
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
        Eingabekontext = 22;
        ZahlEingeben(&AnzahlRoboter2Schicht, Texte("LabelAnzahlRoboter2Schicht"), 0, 99);
        break;
    case 22:
        if (!ok) {
            amortisationAbbrechen();
            break;
        }
        Eingabekontext = 23;
        ZahlEingeben(&AnzahlRoboter3Schicht, Texte("LabelAnzahlRoboter3Schicht"), 0, 99);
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
            Eingabekontext = 27;
            TextEingeben(&KundenStrasse, Texte("LabelStrasse"), KundenStrasse, false, 40, true, true);
        }
        break;
    case 27:
        schliessen();
        if (ok) {
            Eingabekontext = 28;
            TextEingeben(&KundenPLZOrt, Texte("LabelPLZundOrt"), KundenPLZOrt, false, 40, true, true);
        }
        break;
    case 28:
        schliessen();
        if (ok) {
            Eingabekontext = 29;
            TextEingeben(&KundenBemerkung, Texte("LabelKundenBemerkung"), KundenBemerkung, false, 180, true, true);
        }
        break;
    case 31:
        schliessen();
        if (ok) {
            Eingabekontext = 32;
            TextEingeben(&ServiceStrasse, Texte("LabelStrasse"), ServiceStrasse, false, 26, true, true);
        }
        break;
    case 32:
        schliessen();
        if (ok) {
            Eingabekontext = 33;
            TextEingeben(&ServiceOrt, Texte("LabelPLZundOrt"), ServiceOrt, false, 26, true, true);
        }
        break;

    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
        if (ok) {
            switch (Eingabekontext) {
            case 34: DWUFraeszeitSchreiben(DWUFraeszeit); break;
            case 35: DWUPausenzeitSchreiben(DWUPausenzeit); break;
            case 36: DWUStartverzoegerungSchreiben(DWUStartverzoegerung); break;
            case 37: DWUHubtimeoutSchreiben(DWUHubtimeout); break;
            default: DWUReinigungszyklenSchreiben(quint8(DWUReinigungszyklen & 0xFF)); break;
            }
        }
        schliessen();
        if (ok)
            DWUAbfragePause = false;
        break;

    default:
        // 29, 30, 33 end their entry here; an unknown context at least closes the panel.
        schliessen();
        break;
    }
}
