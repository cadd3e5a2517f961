/*
 * Builds the home page: a flow tile with a gauge, the status lamp, a gas tile with the active
 * gas's name, and tiles for on/off, monitoring, settings, login and the serial and Ethernet links.
 * FreigabenAktualisieren greys and locks tiles by user level and link type, and runs again
 * whenever the regulator link reports a change. GemeldeteWerteAnzeigen fills flow, gas name and
 * lamp from ZAVTeil, but only while a link exists. LEDSetzen drives the lamp, using TimerLED and
 * TimerLEDTimer for the blinking states, and FrameResize sets the font heights that later text
 * fitting uses.
 */
#include "zav/pages/ZAV_Home.h"

#include <QLabel>

#include <cmath>

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"
#include "zav/link/ZAVAnbindung.h"

QPointer<TFrameZAVHome> FrameZAVHome;

const QString TFrameZAVHome::RSSVGDocumentGrau = QStringLiteral(":/icons/zav/led_grau.svg");
const QString TFrameZAVHome::RSSVGDocumentRot = QStringLiteral(":/icons/zav/led_rot.svg");
const QString TFrameZAVHome::RSSVGDocumentGelb = QStringLiteral(":/icons/zav/led_gelb.svg");
const QString TFrameZAVHome::RSSVGDocumentGruen = QStringLiteral(":/icons/zav/led_gruen.svg");

namespace {

// The replies behind what the page draws: the flow, the lamp (switched on and the status word)
// and the active gas with its name (the name's reply carries the slot).
struct HomeSchluessel
{
    ZAVWertschluessel fluss;
    ZAVWertschluessel eingeschaltet;
    ZAVWertschluessel status;
    ZAVWertschluessel gasart;
    ZAVWort gasname;
};
constexpr HomeSchluessel Schluessel{{ZAVWort::Iv, 4}, {ZAVWort::On}, {ZAVWort::Sys}, {ZAVWort::Ga}, ZAVWort::Gn};

bool LampeGemeldet()
{
    return ZAVGemeldet(Schluessel.eingeschaltet) && ZAVGemeldet(Schluessel.status);
}

void Textfarbe(QLabel* l, const QColor& farbe)
{
    QPalette pal = l->palette();
    // Every colour group: a disabled tile would otherwise draw its texts in the style's grey.
    pal.setColor(QPalette::WindowText, farbe);
    l->setPalette(pal);
}

} // namespace

TFrameZAVHome::TFrameZAVHome(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVHome"))
{
    setObjectName(QStringLiteral("FrameZAVHome"));
    const bool net = ZAVTeil && Hauptfenster->ZAV2Net;

    PanelDurchfluss = WertKachel(QStringLiteral("Durchfluss"), tr("Durchfluss"),
                                 Texte("LabelLiterProMinute"), 2, 82, 0, 0, 2);
    PanelStatus = SymbolKachel(QStringLiteral("Status"), tr("Status"), RSSVGDocumentGrau, 3, 83, 2, 0);
    PanelSystemInfo = SymbolKachel(QStringLiteral("SystemInfo"), tr("System-Info"),
                                   QStringLiteral(":/icons/zav/info.svg"), 4, 84, 3, 0);
    PanelEinAus = SymbolKachel(QStringLiteral("EinAus"), tr("Ein / Aus"), QStringLiteral(":/icons/zav/standby.svg"),
                               6, 86, 0, 1);
    PanelGasart = SymbolKachel(QStringLiteral("Gasart"), tr("Gasart"), QString(), 5, 85, 1, 1);
    PanelMonitoring = SymbolKachel(QStringLiteral("Monitoring"), tr("Monitoring"),
                                   QStringLiteral(":/icons/zav/monitoring.svg"), 7, 87, 2, 1, 2);
    PanelEinstellungen = SymbolKachel(QStringLiteral("Einstellungen"), tr("Einstellungen"),
                                      QStringLiteral(":/icons/einstellungen.svg"), 9, 89, 0, 2);
    PanelBenutzerLogin = SymbolKachel(QStringLiteral("BenutzerLogin"), tr("Benutzerlogin"),
                                      QStringLiteral(":/icons/benutzerlogin.svg"), 8, 88, 1, 2);
    // The serial tile spans one cell when the Ethernet tile also exists and two cells otherwise;
    // FrameResize keeps that span.
    PanelVerbindenSeriell = SymbolKachel(QStringLiteral("VerbindenSeriell"), tr("Seriell"),
                                         QStringLiteral(":/icons/seriell.svg"), 10, 90, 2, 2, net ? 1 : 2);
    PanelVerbindenEthernet = SymbolKachel(QStringLiteral("VerbindenEthernet"), tr("Ethernet"),
                                          QStringLiteral(":/icons/ethernet.svg"), 11, 91, 3, 2);

    // The whole flow tile answers a tap, not only its caption.
    PanelDurchfluss->WertteileBinden(true);
    LabelDurchfluss = PanelDurchfluss->LabelBeschriftung();
    LabelDurchflussWert = PanelDurchfluss->WertLabel();
    LabelDurchflussEinheit = PanelDurchfluss->EinheitLabel();
    GaugeDurchfluss = PanelDurchfluss->Gauge();
    // 300 is the gauge's range until the first flow display sets it from the reported maximum.
    GaugeDurchfluss->MaximumSetzen(300);
    LabelDurchflussWert->setText(ZAVZahlText1(0.0));
    LabelGasart = PanelGasart->LabelBeschriftung();
    LabelGasartTyp = KachelTextLabel(PanelGasart, QStringLiteral("LabelGasartTyp"));

    // TimerLED fires a blink step every 500 ms, and TimerLEDTimer alternates yellow with the
    // state's colour.
    TimerLED.setInterval(500);
    TimerLED.setTimerType(Qt::PreciseTimer);
    connect(&TimerLED, &QTimer::timeout, this, [this] { TimerLEDTimer(); });

    TimerLED.stop();
    LampeZeigen(Lampe::Grau);
    m_ledZustand = 0;
    FreigabenAktualisieren();
    if (ZAVTeil)
        connect(ZAVTeil->ZAVReglerAnbindung, &ZAVAnbindung::ZAVVerbindungGeaendert, this, [this](bool getrennt) {
            if (getrennt)
                LEDSetzen(0);
            FreigabenAktualisieren();
        });
    GemeldeteWerteAnzeigen();
    // Without a ZAVTeil the unit is metric.
    LabelDurchflussEinheit->setText(ZAVEinheitText(ZAVGroesse::Fluss, !ZAVTeil || Hauptfenster->Metrisch));

    KachelnFertig();
}

void TFrameZAVHome::DurchflussAnzeigen(double wert, double schwelle, int maximum)
{
    // Values at or below the threshold count as zero: with the threshold 0.2, a reported 0.15
    // shows 0.
    const double v = wert > schwelle ? wert : 0.0;
    const bool metrisch = !ZAVTeil || Hauptfenster->Metrisch;
    const QString text = ZAVZahlText1(ZAVAnzeigewert(v, ZAVGroesse::Fluss, metrisch));
    // The method returns when the formatted text is unchanged, so the gauge and its maximum are
    // touched only when the shown text changes.
    if (text == LabelDurchflussWert->text())
        return;
    GaugeDurchfluss->MaximumSetzen(maximum * 10);
    // The gauge counts tenths of the unconverted value. Maximum 30 gives 300 steps, 12.34 gives
    // 123, and anything above 30 fills the gauge.
    GaugeDurchfluss->ProgressSetzen(v <= maximum ? int(std::trunc(v * 10.0)) : GaugeDurchfluss->Maximum());
    LabelDurchflussWert->setText(text);
}

void TFrameZAVHome::LampeZeigen(Lampe lampe)
{
    m_lampe = lampe;
    switch (lampe) {
    case Lampe::Grau: PanelStatus->SymbolSetzen(RSSVGDocumentGrau); break;
    case Lampe::Rot: PanelStatus->SymbolSetzen(RSSVGDocumentRot); break;
    case Lampe::Gelb: PanelStatus->SymbolSetzen(RSSVGDocumentGelb); break;
    case Lampe::Gruen: PanelStatus->SymbolSetzen(RSSVGDocumentGruen); break;
    }
}

void TFrameZAVHome::LEDSetzen(int zustand)
{
    // One reply alone says nothing about the other half of the state: grey until both are in.
    if (!LampeGemeldet())
        zustand = 0;
    // States 0 to 3 stop any blinking and show grey, red, yellow or green. States 4 and 5 blink
    // green or red with yellow. Any other value leaves lamp and timer as they are but is still
    // stored.
    switch (zustand) {
    case 0: TimerLED.stop(); LampeZeigen(Lampe::Grau); break;
    case 1: TimerLED.stop(); LampeZeigen(Lampe::Rot); break;
    case 2: TimerLED.stop(); LampeZeigen(Lampe::Gelb); break;
    case 3: TimerLED.stop(); LampeZeigen(Lampe::Gruen); break;
    case 4:
    case 5:
        // A running blink keeps its phase; the next step picks the colour of the new state.
        if (!TimerLED.isActive()) {
            LampeZeigen(zustand == 4 ? Lampe::Gruen : Lampe::Rot);
            TimerLED.start();
        }
        break;
    default:
        break;
    }
    m_ledZustand = zustand;
}

void TFrameZAVHome::TimerLEDTimer()
{
    // Each tick alternates: any colour other than yellow turns yellow, and yellow turns red in
    // state 5 and green otherwise.
    if (m_lampe != Lampe::Gelb)
        LampeZeigen(Lampe::Gelb);
    else
        LampeZeigen(m_ledZustand == 5 ? Lampe::Rot : Lampe::Gruen);
}

void TFrameZAVHome::FlussTexteFaerben(const QColor& farbe)
{
    for (QLabel* l : {LabelDurchflussWert, LabelDurchflussEinheit, LabelGasartTyp})
        Textfarbe(l, farbe);
}

void TFrameZAVHome::FreigabenAktualisieren()
{
    if (!ZAVTeil)
        return;
    // Levels 1 to 3 enable settings and monitoring, and unlock the flow and gas tiles only while a
    // link exists. Level 0 greys settings and monitoring and locks flow and gas. Other levels
    // change none of these.
    const int level = Hauptfenster->Benutzerlevel;
    const int verbindung = ZAVTeil->ZAVVerbindungsart;

    if (level >= 1 && level <= 3) {
        GrauGaten(PanelEinstellungen, true);
        GrauGaten(PanelMonitoring, true);
        if (verbindung != 0) {
            PanelDurchfluss->PanelSperren(false);
            PanelGasart->PanelSperren(false);
        }
    } else if (level == 0) {
        GrauGaten(PanelEinstellungen, false);
        GrauGaten(PanelMonitoring, false);
        // Not clickable, but the flow and the gas stay readable.
        PanelDurchfluss->PanelSperren(true);
        PanelGasart->PanelSperren(true);
    }

    // Link type 0 is handled as no link: both connect tiles are offered, and the link-bound tiles
    // are greyed and emptied.
    if (verbindung == 0) {
        GrauGaten(PanelVerbindenSeriell, true);
        GrauGaten(PanelVerbindenEthernet, true);
        GrauGaten(PanelEinAus, false);
        GrauGaten(PanelStatus, false); // also hides the lamp
        GrauGaten(PanelSystemInfo, false);
        // No regulator reported a flow: no value, not a greyed zero.
        ZAVWertLeeren(PanelDurchfluss);
        ZAVGasnameEinpassen(LabelGasartTyp, QString(), m_gasnameSchrift);
        GrauGaten(PanelDurchfluss, false);
        GrauGaten(PanelGasart, false);
        FlussTexteFaerben(TKachel::FarbeGesperrt);
    } else {
        // With a link, the serial tile is enabled only for type 1 and the Ethernet tile only for
        // type 2, and the flow and gas texts turn black.
        GrauGaten(PanelVerbindenSeriell, verbindung == 1);
        GrauGaten(PanelVerbindenEthernet, verbindung == 2);
        GrauGaten(PanelEinAus, true);
        GrauGaten(PanelStatus, true);
        GrauGaten(PanelSystemInfo, true);
        GrauGaten(PanelDurchfluss, true);
        GrauGaten(PanelGasart, true);
        FlussTexteFaerben(Qt::black);
    }

    // The serial-only model has no Ethernet tile: the serial tile spans its cell.
    const bool net = Hauptfenster->ZAV2Net;
    if (!net)
        VerborgenGaten(PanelVerbindenEthernet, false);
    PanelVerbindenEthernet->setVisible(net);
}

void TFrameZAVHome::FrameResize()
{
    // The base resize runs first. The serial tile's geometry is then set again because its span
    // depends on the model.
    TZAVSeite::FrameResize();
    const TKachelRaster r = AktuellesRaster();
    const bool net = ZAVTeil && Hauptfenster->ZAV2Net;
    PanelVerbindenSeriell->setGeometry(r.Zelle(2, 2, net ? 1 : 2));

    PanelDurchfluss->WertSchriftSetzen(r.Schrifthoehe(ZAVSchriftWert.a, ZAVSchriftWert.b));

    const int g = r.Schrifthoehe(ZAVSchriftText.a, ZAVSchriftText.b);
    const int b = r.Breite;
    // The font height is kept for FreigabenAktualisieren and GasnameAnzeigen, which fit the gas
    // name with it.
    m_gasnameSchrift = g;
    // The whole width inside the lit border: the prompt's widest names need it.
    ZAVGasnamePlatzSetzen(LabelGasartTyp, QRect(KachelInnenrand, r.Hoehe / 2 - g / 2, qMax(0, b - 2 * KachelInnenrand), g),
                          g);
}

void TFrameZAVHome::GasnameAnzeigen(const QString& name)
{
    const int g = ZAVTeil ? ZAVTeil->ZAVAktiveGasart : -1;
    // The name shows only when the active gas is reported, lies in 0..9 and its slot's name reply
    // has arrived. For example, active gas 3 needs the name reply for slot 3.
    const bool gemeldet = ZAVGemeldet(Schluessel.gasart) && g >= 0 && g < ZAVGasartenAnzahl
                          && ZAVGemeldet({Schluessel.gasname, g});
    ZAVGasnameEinpassen(LabelGasartTyp, gemeldet ? name : QString(), m_gasnameSchrift);
}

void TFrameZAVHome::GemeldeteWerteAnzeigen()
{
    // Without a link the tiles are grey and FreigabenAktualisieren resets their texts.
    if (!ZAVTeil || ZAVTeil->ZAVVerbindungsart == 0)
        return;
    const TZAVTeil* f = ZAVTeil;
    if (ZAVGemeldet(Schluessel.fluss))
        DurchflussAnzeigen(f->ZAVDurchfluss, 0.2, int(qint64(f->ZAVBasisfluss) + f->ZAVFlussOffset));
    else
        ZAVWertLeeren(PanelDurchfluss);
    const int g = f->ZAVAktiveGasart;
    // An active gas outside 0..9 passes an empty name.
    GasnameAnzeigen(g >= 0 && g < ZAVGasartenAnzahl ? f->ZAVGasname[g] : QString());
    // The lamp is forced grey only while its replies are incomplete; otherwise its state stays as
    // last set.
    if (!LampeGemeldet())
        LEDSetzen(0);
}
