#include "zav/service/ZAVServiceDateien.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>

#include "app/Dateidialog.h"
#include "app/Hauptfenster.h"
#include "app/Hinweis.h"
#include "app/IniDatei.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZAVDialogWache.h"
#include "zav/ZAVTeil.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/pages/ZAV_EinstellungenZAV.h"
#include "zav/pages/ZAV_GasartKonfigurieren.h"
#include "zav/service/ZAVDateiformat.h"

std::function<QString(ZAVDateiDialogArt)> ZAVDateiDialogErsatz;

namespace {

// Linked, and still on the link a sequence was queued on.
bool NochVerbunden(quint32 verbindung)
{
    return ZAVTeil && ZAVTeil->ZAVVerbindungsart != 0 && ZAVTeil->ZAVAnfragen
           && ZAVTeil->ZAVAnfragen->verbindungsNummer() == verbindung;
}

// Opens the document for writing: an existing file is loaded so that its other keys stay; the
// result is always written as UTF-16LE with BOM.
bool ZumSchreibenOeffnen(TIniDatei& ini, const QString& datei)
{
    if (datei.isEmpty() || !ini.Laden(datei))
        return false;
    ini.SetzeKodierung(TIniDatei::Kodierung::Utf16LE);
    return true;
}

ZAVBackupWerte AusMainForm()
{
    TZAVTeil* f = ZAVTeil;
    ZAVBackupWerte w;
    for (int i = 0; i < ZAVDateiSlots; ++i)
        w.gasarten[i] = {f->ZAVGasname[i], f->ZAVGasfaktor[i], f->ZAVGasSichtbar[i]};
    w.canBaudrate = f->ZAVCANBaudrate;
    w.canNodeId = f->ZAVCANNodeID;
    w.dhcp = f->ZAVDhcp;
    w.ip = f->ZAVGeraetIP;
    w.subnetzmaske = f->ZAVSubnetzmaske;
    w.gateway = f->ZAVGateway;
    w.basisfluss = f->ZAVBasisfluss;
    w.ausgangsstaudruck = f->ZAVAusgangsstaudruck;
    w.aktiveGasart = f->ZAVAktiveGasart;
    w.geraetesprache = f->ZAVGeraetesprache;
    w.geraetepasswort = f->ZAVGeraetepasswort;
    w.beleuchtung = f->ZAVBeleuchtung;
    return w;
}

void InMainForm(const ZAVBackupWerte& w)
{
    TZAVTeil* f = ZAVTeil;
    for (int i = 0; i < ZAVDateiSlots; ++i) {
        f->ZAVGasname[i] = w.gasarten[i].name;
        f->ZAVGasfaktor[i] = w.gasarten[i].faktor;
        f->ZAVGasSichtbar[i] = w.gasarten[i].sichtbar;
    }
    f->ZAVCANBaudrate = w.canBaudrate;
    f->ZAVCANNodeID = w.canNodeId;
    f->ZAVDhcp = w.dhcp;
    f->ZAVGeraetIP = w.ip;
    f->ZAVSubnetzmaske = w.subnetzmaske;
    f->ZAVGateway = w.gateway;
    f->ZAVBasisfluss = w.basisfluss;
    f->ZAVAusgangsstaudruck = w.ausgangsstaudruck;
    f->ZAVAktiveGasart = w.aktiveGasart;
    f->ZAVGeraetesprache = w.geraetesprache;
    f->ZAVGeraetepasswort = w.geraetepasswort;
    f->ZAVBeleuchtung = w.beleuchtung;
}

void Melden(const QString& text, bool ok)
{
    Hauptfenster->Hinweisfrage = 0;
    Hauptfenster->HinweisAnzeigen(text, ok, !ok, false, false);
}

// Callers mark their texts with QT_TRANSLATE_NOOP("ZAVServiceDateien", ...), so lupdate finds them.
QString Tr(const char* text) { return QCoreApplication::translate("ZAVServiceDateien", text); }

} // namespace

bool GasartenKonfigurationSpeichern(const QString& Dateiname)
{
    if (!ZAVTeil)
        return false;
    TIniDatei ini;
    if (!ZumSchreibenOeffnen(ini, Dateiname))
        return false;
    std::array<ZAVDateiGasart, ZAVDateiSlots> tabelle;
    for (int i = 0; i < ZAVDateiSlots; ++i)
        tabelle[i] = {ZAVTeil->ZAVGasname[i], ZAVTeil->ZAVGasfaktor[i], ZAVTeil->ZAVGasSichtbar[i]};
    ZAVGasartenSchreiben(ini, tabelle);
    return ini.Speichern();
}

void GasartenKonfigurationLaden(const QString& Dateiname, bool AlleAenderbar)
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    const QString fehlertext = Texte("LabelFehlerLadenKonfiguration");
    const auto abweisen = [&](const QString& grund) {
        Melden(grund.isEmpty() ? fehlertext : fehlertext + QLatin1Char('\n') + grund, false);
    };
    TIniDatei ini;
    QString grund;
    if (Dateiname.isEmpty() || !ini.Laden(Dateiname, &grund))
        return abweisen(grund);
    // A missing file, an empty one or one without the table would make every slot the default.
    grund = ZAVGasdateiVollstaendig(ini);
    if (!grund.isEmpty())
        return abweisen(grund);

    // The whole file is read and checked first: a value the regulator must not get stops the
    // import before the first request, so no half-loaded table is left behind. A name the
    // regulator could not hold refuses the file even in a slot that is not sent: the file is bad.
    std::array<ZAVDateiGasart, ZAVDateiSlots> datei;
    std::array<bool, ZAVDateiSlots> schreiben {};
    for (int slot = 0; slot < ZAVDateiSlots; ++slot) {
        datei[slot] = ZAVGasartLesen(ini, slot);
        schreiben[slot] = f->ZAVGasAenderbar[slot] || AlleAenderbar;
        const QString ort = ZAVGasartAbschnitt(slot) + QLatin1Char('/');
        grund = ZAVGasnamePruefen(datei[slot].name);
        if (!grund.isEmpty())
            return abweisen(ort + QStringLiteral("Name: ") + grund);
        grund = schreiben[slot] ? ZAVGasfaktorPruefen(datei[slot].faktor) : QString();
        if (!grund.isEmpty())
            return abweisen(ort + QStringLiteral("Faktor: ") + grund);
    }

    // The writes go out in turn; a lost link ends the rest unwritten, and the step after the
    // last one reports either way.
    const quint32 verbindung = f->ZAVAnfragen ? f->ZAVAnfragen->verbindungsNummer() : 0;
    bool abgelehnt = false;
    for (int slot = 0; slot < ZAVDateiSlots; ++slot) {
        if (schreiben[slot]) {
            ZAVGasnameSchreiben(slot, datei[slot].name);
            ZAVGasfaktorSchreiben(slot, datei[slot].faktor);
        } else if (datei[slot].name != f->ZAVGasname[slot] || datei[slot].faktor != f->ZAVGasfaktor[slot]) {
            abgelehnt = true;
        }
        ZAVGasSichtbarSchreiben(slot, datei[slot].sichtbar);
    }
    f->ZAVDanach([f, verbindung, abgelehnt, fehlertext] {
        if (!NochVerbunden(verbindung))
            return Melden(fehlertext, false);
        QString text = Texte("LabelKonfigurationGasartenGeladenUndUebertragen");
        if (abgelehnt)
            text += QLatin1Char('\n') + Texte("LabelGasartNichtAenderbar");
        Melden(text, true);
        f->ZAVAenderungenOffen = true;
    });
}

void ZAVBackupSpeichern(const QString& Dateiname, std::function<void(bool)> fertig)
{
    TZAVTeil* f = ZAVTeil;
    if (!f) {
        fertig(false);
        return;
    }
    const quint32 verbindung = f->ZAVAnfragen ? f->ZAVAnfragen->verbindungsNummer() : 0;
    for (int slot = 0; slot < ZAVDateiSlots; ++slot)
        ZAVGasnameLesen(slot);
    for (int slot = 0; slot < ZAVDateiSlots; ++slot)
        ZAVGasfaktorLesen(slot);
    for (int slot = 0; slot < ZAVDateiSlots; ++slot)
        ZAVGasSichtbarLesen(slot);
    ZAVGasartLesen();
    ZAVGeraetespracheLesen();
    ZAVCANBaudrateLesen();
    ZAVCANNodeIDLesen();
    ZAVDhcpLesen();
    ZAVGeraetIPLesen();
    ZAVSubnetzmaskeLesen();
    ZAVGatewayLesen();
    ZAVBasisflussLesen();
    ZAVAusgangsstaudruckLesen();
    ZAVGeraetepasswortLesen();
    ZAVBeleuchtungLesen(); // "v", then "bl" from firmware 1.3.0

    // The file is written from the replies, so only once the last one is in.
    f->ZAVDanach([Dateiname, verbindung, fertig = std::move(fertig)] {
        if (!NochVerbunden(verbindung))
            return fertig(false);
        TIniDatei ini;
        if (!ZumSchreibenOeffnen(ini, Dateiname))
            return fertig(false);
        // The backup holds the device password in a recoverable form: owner-only.
        ini.SetzeNurEigentuemer(true);
        ZAVBackupSchreiben(ini, AusMainForm());
        fertig(ini.Speichern());
    });
}

void ZAVBackupLaden(const QString& Dateiname, std::function<void(bool, const QString&)> fertig)
{
    TZAVTeil* f = ZAVTeil;
    if (!f || Dateiname.isEmpty())
        return fertig(false, QString());
    QString g;
    TIniDatei ini;
    if (!ini.Laden(Dateiname, &g))
        return fertig(false, g);
    // Checked before the main form takes the values and before the first request: a file without
    // every key, or with a value the regulator must not get, changes nothing.
    g = ZAVBackupVollstaendig(ini);
    if (!g.isEmpty())
        return fertig(false, g);
    const ZAVBackupWerte w = ZAVBackupLesen(ini, AusMainForm());
    g = ZAVBackupPruefen(w);
    if (!g.isEmpty())
        return fertig(false, g);
    InMainForm(w);
    const quint32 verbindung = f->ZAVAnfragen ? f->ZAVAnfragen->verbindungsNummer() : 0;

    for (int slot = 0; slot < ZAVDateiSlots; ++slot) {
        ZAVGasnameSchreiben(slot, w.gasarten[slot].name);
        ZAVGasfaktorSchreiben(slot, w.gasarten[slot].faktor);
        ZAVGasSichtbarSchreiben(slot, w.gasarten[slot].sichtbar);
    }
    ZAVGasartSetzen();
    ZAVGeraetespracheSchreiben(w.geraetesprache);
    ZAVCANBaudrateSchreiben(w.canBaudrate);
    ZAVCANNodeIDSchreiben(w.canNodeId);
    ZAVDhcpSchreiben(w.dhcp);
    ZAVGeraetIPSchreiben(w.ip);
    ZAVSubnetzmaskeSchreiben(w.subnetzmaske);
    ZAVGatewaySchreiben(w.gateway);
    ZAVBasisflussSchreiben(w.basisfluss);
    ZAVAusgangsstaudruckSchreiben(w.ausgangsstaudruck);
    ZAVGeraetepasswortSchreiben(w.geraetepasswort);
    ZAVBeleuchtungSchreiben(w.beleuchtung); // "v", then "bl" from firmware 1.3.0
    f->ZAVDanach([verbindung, fertig = std::move(fertig)] { fertig(NochVerbunden(verbindung), QString()); });
}

QString ZAVDateiWaehlen(ZAVDateiDialogArt art)
{
    if (ZAVDateiDialogErsatz)
        return ZAVDateiDialogErsatz(art);
    const bool gas = art == ZAVDateiDialogArt::GasartenLaden || art == ZAVDateiDialogArt::GasartenSpeichern;
    const bool laden = art == ZAVDateiDialogArt::GasartenLaden || art == ZAVDateiDialogArt::BackupLaden;
    QString titel;
    switch (art) {
    case ZAVDateiDialogArt::GasartenLaden:
        titel = Tr(QT_TRANSLATE_NOOP("ZAVServiceDateien", "Konfiguration der Gasarten laden"));
        break;
    case ZAVDateiDialogArt::GasartenSpeichern:
        titel = Tr(QT_TRANSLATE_NOOP("ZAVServiceDateien", "Konfiguration der Gasarten speichern"));
        break;
    case ZAVDateiDialogArt::BackupLaden:
        titel = Tr(QT_TRANSLATE_NOOP("ZAVServiceDateien", "ZAV-Konfiguration laden"));
        break;
    case ZAVDateiDialogArt::BackupSpeichern:
        titel = Tr(QT_TRANSLATE_NOOP("ZAVServiceDateien", "Backup der ZAV-Konfiguration speichern"));
        break;
    }
    // No parent: the gas-type load disables the main form while the dialog is open.
    TDateidialog dialog(nullptr, titel);
    dialog.setNameFilter(gas ? Tr(QT_TRANSLATE_NOOP("ZAVServiceDateien", "Gasarten (*.gas)"))
                             : Tr(QT_TRANSLATE_NOOP("ZAVServiceDateien", "ZAV Backup (*.zav)")));
    dialog.setDefaultSuffix(gas ? QStringLiteral("gas") : QStringLiteral("zav"));
    dialog.setAcceptMode(laden ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(laden ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (laden)
        dialog.setLabelText(QFileDialog::Accept, Tr(QT_TRANSLATE_NOOP("ZAVServiceDateien", "Laden")));
    // Like the report dialogs: the folder used last, or the home folder, never the working directory.
    static QString letzterOrdner;
    dialog.setDirectory(letzterOrdner.isEmpty() ? QDir::homePath() : letzterOrdner);
    dialog.selectFile(QString());
    dialog.setWindowModality(Qt::ApplicationModal);
    const QString datei = DateidialogAusfuehren(dialog, Hauptfenster);
    if (!datei.isEmpty())
        letzterOrdner = QFileInfo(datei).absolutePath();
    return datei;
}

void ZAVGasartenDateiBefehl(int code)
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    // The dialog runs its own event loop: a link lost meanwhile frees the page and shows its
    // notice, and then nothing more is done.
    const ZAVDialogWache wache(FrameZAVGasartKonfigurieren.data());
    if (code == 208) {
        const QString datei = ZAVDateiWaehlen(ZAVDateiDialogArt::GasartenSpeichern);
        if (datei.isEmpty() || wache.Ueberholt())
            return;
        const bool ok = GasartenKonfigurationSpeichern(datei);
        Melden(Texte(ok ? "LabelKonfigurationGasartenGespeichert" : "LabelFehlerSpeichernKonfiguration"), ok);
    } else if (code == 207) {
        auto pause = f->ZAVAbfragePausieren();
        Hauptfenster->setEnabled(false);
        const QString datei = ZAVDateiWaehlen(ZAVDateiDialogArt::GasartenLaden);
        const auto ende = [pause] {
            Hauptfenster->setEnabled(true);
            pause->freigeben();
        };
        if (datei.isEmpty() || wache.Ueberholt())
            return ende();
        GasartenKonfigurationLaden(datei, Hauptfenster->Benutzerlevel == 3);
        // The whole load, writes included, runs without the poll and without input.
        f->ZAVDanach(ende);
    }
}

void ZAVBackupBefehl(int code)
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    // As for the gas types; the wait banner then holds the link's notice and stays.
    const ZAVDialogWache wache(FrameZAVEinstellungenZAV.data());
    if (code == 169) {
        BitteWartenAnzeigen();
        Hauptfenster->PanelHinweis->repaint();
        const QString datei = ZAVDateiWaehlen(ZAVDateiDialogArt::BackupSpeichern);
        if (wache.Ueberholt())
            return;
        if (datei.isEmpty()) {
            Hauptfenster->PanelHinweis->hide();
            return;
        }
        ZAVBackupSpeichern(datei, [](bool ok) {
            Melden(Texte(ok ? "LabelBackupZAVGespeichert" : "LabelFehlerSpeichernZAVBackup"), ok);
        });
    } else if (code == 170) {
        auto pause = f->ZAVAbfragePausieren();
        BitteWartenAnzeigen();
        Hauptfenster->PanelHinweis->repaint();
        const QString datei = ZAVDateiWaehlen(ZAVDateiDialogArt::BackupLaden);
        if (wache.Ueberholt())
            return;
        if (datei.isEmpty()) {
            Hauptfenster->PanelHinweis->hide();
            return;
        }
        ZAVBackupLaden(datei, [pause](bool ok, const QString& grund) {
            if (!ok) {
                Melden(grund.isEmpty() ? Texte("LabelFehlerLadenZAVBackup")
                                       : Texte("LabelFehlerLadenZAVBackup") + QLatin1Char('\n') + grund,
                       false);
            } else {
                Hauptfenster->SeiteFreigeben(QStringLiteral("FrameZAVEinstellungenZAV"));
                Hauptfenster->Hinweisfrage = 12;
                Hauptfenster->HinweisAnzeigen(Texte("LabelBackupZAVGeladen") + QLatin1Char('\n')
                                                  + Texte("LabelResetFuerRestore") + QLatin1Char('\n')
                                                  + Texte("LabelFrageResetDurchfueheren"),
                                              false, false, true, true);
            }
            pause->freigeben();
        });
    }
}
