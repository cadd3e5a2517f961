#include "zav/service/ZAV_Update.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QSerialPort>

#include "app/Dateidialog.h"
#include "app/Dateiname.h"
#include "app/Hauptfenster.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "link/GemeinsamerPort.h"
#include "link/SeriellePorts.h"
#include "zav/ZAVDialogWache.h"
#include "zav/ZAVTeil.h"
#include "zav/service/ZAVUpdateRegeln.h"

QPointer<TFrameZAVUpdate> FrameZAVUpdate;
std::function<QString()> TFrameZAVUpdate::DateiDialog;

namespace {

// As the other dialogs: the folder a firmware file was chosen from last, else the home folder,
// never the folder the program was started from.
QString LetzterFirmwareOrdner;

QString FirmwaredialogAusfuehren()
{
    const QString start = LetzterFirmwareOrdner.isEmpty() ? QDir::homePath() : LetzterFirmwareOrdner;
    TDateidialog dialog(Hauptfenster, QString(), start, TFrameZAVUpdate::tr("ZAV-Firmware") + QStringLiteral(" (*.bin)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString datei = DateidialogAusfuehren(dialog, Hauptfenster);
    if (!datei.isEmpty())
        LetzterFirmwareOrdner = QFileInfo(datei).absolutePath();
    return datei;
}

} // namespace

TFrameZAVUpdate::TFrameZAVUpdate(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVUpdate"))
{
    setObjectName(QStringLiteral("FrameZAVUpdate"));
    PanelStart = SymbolKachel(QStringLiteral("Start"), tr("Start"), QStringLiteral(":/icons/zav/update.svg"), 2, 152,
                              0, 0);
    PanelUpdate = SymbolKachel(QStringLiteral("Update"), tr("Update Status"), QString(), 0, TKachel::KeinBefehl, 2, 0, 2);
    GaugeUpdate = new TGauge(PanelUpdate);
    GaugeUpdate->setObjectName(QStringLiteral("GaugeUpdate"));
    GaugeUpdate->setAttribute(Qt::WA_TransparentForMouseEvents);
    GaugeUpdate->MinimumSetzen(0);
    GaugeUpdate->ProgressSetzen(0);
    LabelUpdateMeldung = KachelTextLabel(PanelUpdate, QStringLiteral("LabelUpdateMeldung"), QStringLiteral(" "));

    Fueller(QStringLiteral("Panel1"), 1, 0);
    const char* fueller[] = {"Panel6", "Panel11", "Panel16", "Panel21", "Panel26", "Panel31", "Panel36", "Panel41"};
    for (int i = 0; i < 8; ++i)
        Fueller(QLatin1String(fueller[i]), i % 4, 1 + i / 4);

    TimerZAVUpdate.setInterval(TZAVFlashlauf::SekundeMs);
    TimerZAVUpdate.setTimerType(Qt::PreciseTimer);
    connect(&TimerZAVUpdate, &QTimer::timeout, this, [this] { TimerZAVUpdateTimer(); });
    connect(&DosCommandPorttest, &TZAVFlashlauf::Beendet, this, [this] { DosCommandPorttestTerminated(); });
    connect(&DosCommandZAVUpdate, &TZAVFlashlauf::Beendet, this, [this] { DosCommandZAVUpdateTerminated(); });

    StartFreigeben(true);
    KachelnFertig();
}

TFrameZAVUpdate::~TFrameZAVUpdate()
{
    // The runners kill a tool still running; the port and the navigation are free again.
    if (Laeuft() && ZAVTeil)
        ZAVTeil->FlashtoolPortUebernehmen(false);
}

void TFrameZAVUpdate::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    const int breite = 2 * r.Breite + 6;
    GaugeUpdate->setGeometry(9, 10, breite - 18, r.Hoehe / 5);
    const int f = r.Schrifthoehe(ZAVSchriftWert.a, ZAVSchriftWert.b);
    LabelUpdateMeldung->setGeometry(0, GaugeUpdate->geometry().bottom() + 1 + f / 3, breite, f);
    LabelSchriftSetzen(LabelUpdateMeldung, f);
}

void TFrameZAVUpdate::StartFreigeben(bool frei)
{
    GrauGaten(PanelStart, frei);
}

TZAVTeil::Dateiwahl TFrameZAVUpdate::FirmwaredateiWaehlen()
{
    using Wahl = TZAVTeil::Dateiwahl;
    // The dialog's own event loop may see the link lost, which frees this page: the dialog hangs
    // on the main form, and nothing of the page is touched once it is gone.
    const ZAVDialogWache wache(this);
    const QString datei = DateiDialog ? DateiDialog() : FirmwaredialogAusfuehren();
    if (wache.Ueberholt() || datei.isEmpty())
        return Wahl::Abgebrochen;
    if (!ZAVUpdateRegeln::DateiPasst(datei, ZAVTeil->ZAVNetVariante))
        return Wahl::Falsch;
    // The flash tool would wait for ever on a FIFO and read a device without end.
    QFile pruefen;
    if (!RegulaereDateiOeffnen(pruefen, datei))
        return Wahl::Falsch;
    m_datei = datei;
    return Wahl::Gewaehlt;
}

QString TFrameZAVUpdate::Werkzeug() const
{
    return ZAVUpdateRegeln::Flashtool(QCoreApplication::applicationDirPath(), Hauptfenster->ZAVFlashtool);
}

void TFrameZAVUpdate::PorttestStarten()
{
    if (!ZAVTeil || Laeuft())
        return;
    ZAVTeil->FlashtoolPortUebernehmen(true);
    m_geraet = SeriellePorts::Geraet(Hauptfenster->ZAVComPort);
    if (m_geraet.isEmpty()) {
        DosCommandPorttest.OhneToolBeenden(QStringLiteral("no serial device for port number %1").arg(Hauptfenster->ZAVComPort));
    } else {
        DosCommandPorttest.Starten(Werkzeug(), ZAVUpdateRegeln::PorttestArgumente(m_geraet),
                                   ZAVUpdateRegeln::PorttestLaufzeitSekunden);
    }
    m_protokoll = DosCommandPorttest.Protokoll();
}

void TFrameZAVUpdate::DosCommandPorttestTerminated()
{
    m_protokoll = DosCommandPorttest.Protokoll();
    if (!ZAVTeil)
        return;
    // A tool that was killed at its limit has not finished, whatever it printed before.
    const bool beendet = DosCommandPorttest.LetztesEnde() == TZAVFlashlauf::Ende::Beendet;
    if (!beendet || !ZAVUpdateRegeln::PorttestBestanden(DosCommandPorttest.Ausgabe())) {
        // The Start tile stays disabled until question 18 is cancelled or the page is left.
        Fehlgeschlagen(DosCommandPorttest);
        return;
    }
    const ZAVUpdateRegeln::Variante& v = ZAVUpdateRegeln::VarianteFuer(ZAVTeil->ZAVNetVariante);
    GaugeUpdate->MaximumSetzen(v.LaufzeitSekunden);
    GaugeUpdate->ProgressSetzen(0);
    DosCommandZAVUpdate.Starten(Werkzeug(), ZAVUpdateRegeln::FlashArgumente(m_geraet, ZAVTeil->ZAVNetVariante, m_datei),
                                v.LaufzeitSekunden);
    m_protokoll = DosCommandZAVUpdate.Protokoll();
    TimerZAVUpdate.setInterval(TZAVFlashlauf::SekundeMs);
    TimerZAVUpdate.start();
}

void TFrameZAVUpdate::TimerZAVUpdateTimer()
{
    // Elapsed time against the limit, not the tool's progress; it stops at the maximum.
    if (GaugeUpdate->Progress() < GaugeUpdate->Maximum())
        GaugeUpdate->ProgressSetzen(GaugeUpdate->Progress() + 1);
}

void TFrameZAVUpdate::DosCommandZAVUpdateTerminated()
{
    TimerZAVUpdate.stop();
    m_protokoll = DosCommandZAVUpdate.Protokoll();
    if (!ZAVTeil)
        return;
    if (DosCommandZAVUpdate.LetztesEnde() == TZAVFlashlauf::Ende::Beendet
        && ZAVUpdateRegeln::FlashErfolgreich(DosCommandZAVUpdate.Ausgabe())) {
        ZAVTeil->FlashtoolPortUebernehmen(false);
        Hauptfenster->Hinweisfrage = 20;
        Hauptfenster->HinweisAnzeigen(Texte("LabelFirmwareupdateErfolgreich") + QLatin1Char('\n')
                                      + Texte("LabelWiederverbindenNachUpdate") + QLatin1Char('\n')
                                      + Texte("LabelDanachOK"),
                                  true, false, false, false);
    } else {
        Fehlgeschlagen(DosCommandZAVUpdate);
    }
    StartFreigeben(true);
}

void TFrameZAVUpdate::Fehlgeschlagen(const TZAVFlashlauf& lauf)
{
    ZAVTeil->FlashtoolPortUebernehmen(false);
    // A tool that never ran is worth naming, retrying cannot help until it is in place; the
    // notice has room for three lines, so this line takes the place of the general one.
    QString text = Texte("LabelFirmwareupdateFehlerhaft");
    if (lauf.LetztesEnde() == TZAVFlashlauf::Ende::NichtGestartet)
        text = Texte("LabelFlashtoolNichtGestartet") + QLatin1Char(' ')
               + (m_geraet.isEmpty() ? SeriellePorts::Anzeigename(Hauptfenster->ZAVComPort) : Werkzeug());
    text += QLatin1Char('\n') + Texte("LabelErneutesUpdateFrage");
    Hauptfenster->Hinweisfrage = 19;
    Hauptfenster->HinweisAnzeigen(text, false, false, true, true);
}

void TZAVTeil::FlashtoolPortUebernehmen(bool an)
{
    if (an) {
        // Whoever holds the port lets it go before the tool opens it.
        if (Hauptfenster->ComPort->haelt(GemeinsamerPort::Halter::Station))
            if (StationTrennen)
                StationTrennen();
        if (ZAVVerbindungsart == 1 || Hauptfenster->ComPort->haelt(GemeinsamerPort::Halter::Regler))
            ZAVVerbinden(0);
        Hauptfenster->ComPort->schliessen(Hauptfenster->ComPort->halter());
    }
    Hauptfenster->ComPortBeimFlashtool = an;
    // Leaving the page would kill the tool in the middle of writing the flash.
    if (Hauptfenster->FrameNavigation) {
        Hauptfenster->FrameNavigation->HomeFreigeben(!an);
        Hauptfenster->FrameNavigation->ZurueckFreigeben(!an);
        Hauptfenster->FrameNavigation->BeendenFreigeben(!an);
    }
}
