/*
 * Builds the connection page: a port list panel from PortAnschlussErstellen, an IP-address tile
 * (code 213) and up and down tiles that move the list selection directly. The chosen port number
 * reaches Hauptfenster->ZAVComPort through the list's selection callback, and after a scan in the
 * constructor. Scans use the replaceable PortsSuchen, which defaults to PortsVerfuegbar.
 */
#include "zav/pages/ZAV_Verbindung.h"

#include <QLabel>
#include <QPainter>

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVVerbindung> FrameZAVVerbindung;

// A static std::function, so another source of port numbers can be set before a page scans.
std::function<QList<int>()> TFrameZAVVerbindung::PortsSuchen = PortsVerfuegbar;

TFrameZAVVerbindung::TFrameZAVVerbindung(THauptfenster* owner, bool scan)
    : TZAVSeite(owner, QStringLiteral("ZAVVerbindung"))
{
    setObjectName(QStringLiteral("FrameZAVVerbindung"));

    const TPortAnschluss anschluss = PortAnschlussErstellen(
        this, tr("Serielle Schnittstelle (COM-Port)"), tr("scan..."), [this](int nummer) { StringGridCOMPortsSelectCell(nummer); });
    PanelAnschluss = anschluss.Panel;
    LabelAnschluss = anschluss.LabelAnschluss;
    LabelScan = anschluss.LabelScan;
    StringGridCOMPorts = anschluss.Liste;

    PanelIPAdresse = SymbolKachel(QStringLiteral("IPAdresse"), tr("IP-Adresse"), QString(), 5, 213, 2, 0, 2);
    LabelIPAdresseWert = new QLabel(QStringLiteral("0.0.0.0"), PanelIPAdresse);
    LabelIPAdresseWert->setObjectName(QStringLiteral("LabelIPAdresseWert"));
    LabelIPAdresseWert->setAlignment(Qt::AlignCenter);
    LabelIPAdresseWert->setFont(ArialSchrift());
    LabelIPAdresseWert->setAttribute(Qt::WA_TransparentForMouseEvents);

    PanelCOMHoch = SymbolKachel(QStringLiteral("COMHoch"), tr("COM-Port"), QStringLiteral(":/icons/zav/pfeil_hoch.svg"),
                                3, TKachel::KeinBefehl, 0, 1);
    PanelCOMRunter = SymbolKachel(QStringLiteral("COMRunter"), tr("COM-Port"),
                                  QStringLiteral(":/icons/zav/pfeil_runter.svg"), 4, TKachel::KeinBefehl, 1, 1);
    // They act at once, outside the dispatcher and its double-tap lock.
    PanelCOMHoch->AktionSetzen([this] { PanelCOMHochMouseUp(); });
    PanelCOMRunter->AktionSetzen([this] { PanelCOMRunterMouseUp(); });
    Fueller(QStringLiteral("Panel6"), 2, 1, 2);
    Fueller(QStringLiteral("Panel11"), 0, 2, 2);
    Fueller(QStringLiteral("Panel16"), 2, 2, 2);

    // After the scan the stored port is selected again if possible; ZAVComPort then takes the
    // number of whatever row is current.
    if (scan) {
        SchnittstellenSuchen();
        if (Hauptfenster)
            Hauptfenster->ZAVComPort = StringGridCOMPorts->Zeilennummer(StringGridCOMPorts->AktuelleZeile());
    }
    if (Hauptfenster)
        LabelIPAdresseWert->setText(Hauptfenster->ZAVIPAdresse);
    // Hidden only when a main form exists and reports the serial-only model.
    if (Hauptfenster && !Hauptfenster->ZAV2Net) {
        // The serial-only model has no address: tile and texts vanish into the filler colour.
        VerborgenGaten(PanelIPAdresse, false);
        LabelIPAdresseWert->hide();
    }
    KachelnFertig();
}

void TFrameZAVVerbindung::SchnittstellenSuchen()
{
    PortlisteScannen(StringGridCOMPorts, LabelScan, PortsSuchen);
    if (Hauptfenster)
        SchnittstelleAuswaehlen(Hauptfenster->ZAVComPort);
}

bool TFrameZAVVerbindung::SchnittstelleAuswaehlen(int port)
{
    // Passes on the result of NummerWaehlen unchanged.
    return StringGridCOMPorts->NummerWaehlen(port);
}

void TFrameZAVVerbindung::StringGridCOMPortsSelectCell(int nummer)
{
    if (Hauptfenster)
        Hauptfenster->ZAVComPort = nummer;
}

void TFrameZAVVerbindung::PanelCOMHochMouseUp()
{
    StringGridCOMPorts->ZeileHoch();
}

void TFrameZAVVerbindung::PanelCOMRunterMouseUp()
{
    StringGridCOMPorts->ZeileRunter();
}

void TFrameZAVVerbindung::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    const int f = r.Schrifthoehe(ZAVSchriftInfo.a, ZAVSchriftInfo.b);
    // Width 2·Breite + 6; for example, a width of 150 gives 306.
    const int breite = 2 * r.Breite + 6; // both tiles of the top row are double
    const int hoehe = r.Hoehe;

    PortAnschlussAnordnen({PanelAnschluss, LabelAnschluss, LabelScan, StringGridCOMPorts}, breite, hoehe, f);

    // The address line starts 9 px down and is 3 px taller than the info font height.
    LabelIPAdresseWert->setGeometry(0, 9, breite, f + 3);
    SchriftZellhoeheSetzen(LabelIPAdresseWert, f + 3);
}
