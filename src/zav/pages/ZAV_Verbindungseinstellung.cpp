/*
 * Builds and fills the network-settings page: a bit-rate list drawn by TBaudratenliste inside a
 * white panel, plus symbol tiles for the IP address, subnet mask, gateway, node id, DHCP and the
 * two bit-rate arrows. The constructor creates the widgets and gives the value labels placeholder
 * texts. It then calls EinstellungenAnzeigen, so the page starts with the values ZAVTeil holds.
 * GemeldeteWerteAnzeigen runs the same method again later, and each value appears only when
 * ZAVGemeldet confirms it was reported. InnenAnordnen sizes the list rows and the labels from the
 * current tile grid and its font height.
 */
#include "zav/pages/ZAV_Verbindungseinstellung.h"

#include <QLabel>
#include <QPainter>

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"
#include "zav/pages/ZAV_SystemInfo.h"

// A QPointer becomes null by itself when the page is destroyed, so every reader must test it
// before use.
QPointer<TFrameZAVVerbindungseinstellung> FrameZAVVerbindungseinstellung;

const QString TFrameZAVVerbindungseinstellung::RSSVGDocumentJa = QStringLiteral(":/icons/ja.svg");
const QString TFrameZAVVerbindungseinstellung::RSSVGDocumentNein = QStringLiteral(":/icons/nein.svg");

namespace {

// The replies behind the page's six values.
struct NetzSchluessel
{
    ZAVWertschluessel ip;
    ZAVWertschluessel subnetzmaske;
    ZAVWertschluessel gateway;
    ZAVWertschluessel baudrate;
    ZAVWertschluessel nodeID;
    ZAVWertschluessel dhcp;
};
// The brace entries fill the members in declaration order: ip, subnet mask, gateway, bit rate,
// node id, DHCP. Swapping two entries would show one value under another value's reported flag.
constexpr NetzSchluessel Schluessel{{ZAVWort::Ip},    {ZAVWort::Nmask}, {ZAVWort::Gateway},
                                    {ZAVWort::Copbd}, {ZAVWort::Copid}, {ZAVWort::Dhcpip}};

} // namespace

// ---- TBaudratenliste ----

TBaudratenliste::TBaudratenliste(QWidget* parent)
    : QWidget(parent)
{
    // Only the page moves the current row; moves and taps belong to the panel beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(ArialSchrift());
}

void TBaudratenliste::ZeilenSetzen(const QStringList& texte)
{
    m_texte = texte;
    update();
}

void TBaudratenliste::AktuelleZeileSetzen(int zeile)
{
    // Any row outside 0..size-1 becomes -1. With the four rows from Baudratentexte, an index of 4
    // or -1 leaves no row in the accent colour.
    m_aktuell = zeile >= 0 && zeile < m_texte.size() ? zeile : -1;
    update();
}

void TBaudratenliste::ZeilenhoeheSetzen(int hoehe)
{
    // At least 1 px, so the row rectangles in paintEvent never collapse. A column width of 0 is
    // allowed and simply leaves the rows without visible area.
    m_zeilenhoehe = qMax(1, hoehe);
    update();
}

void TBaudratenliste::SpaltenbreiteSetzen(int breite)
{
    m_spaltenbreite = qMax(0, breite);
    update();
}

void TBaudratenliste::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(font());
    for (int zeile = 0; zeile < m_texte.size(); ++zeile) {
        // Row n starts at n times the row height. With the default 24, row 3 spans y 72..95.
        const QRect r(0, zeile * m_zeilenhoehe, m_spaltenbreite, m_zeilenhoehe);
        // Rows starting below the widget are skipped. A partly visible last row is drawn and cut
        // off by the widget edge.
        if (r.top() >= height())
            break;
        const bool aktuell = zeile == m_aktuell;
        p.fillRect(r, aktuell ? TKachel::FarbeRahmen : TKachel::FarbeBeleuchtet);
        p.setPen(aktuell ? QColor(Qt::white) : QColor(Qt::black));
        p.save();
        // The clip keeps a long text inside its own row and column width. save/restore removes the
        // clip again before the next row.
        p.setClipRect(r);
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop, m_texte.at(zeile));
        p.restore();
    }
}

// ---- TFrameZAVVerbindungseinstellung ----

QStringList TFrameZAVVerbindungseinstellung::Baudratentexte()
{
    // Row i is highlighted for reported index i, so the order of these strings must follow the
    // regulator's index order.
    return {QStringLiteral("100 kBits/s"), QStringLiteral("125 kBits/s"), QStringLiteral("250 kBits/s"),
            QStringLiteral("500 kBits/s")};
}

TFrameZAVVerbindungseinstellung::TFrameZAVVerbindungseinstellung(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVVerbindungseinstellung"))
{
    setObjectName(QStringLiteral("FrameZAVVerbindungseinstellung"));

    PanelBaudrate = new QFrame(this);
    PanelBaudrate->setObjectName(QStringLiteral("PanelBaudrate"));
    QPalette pal = PanelBaudrate->palette();
    pal.setColor(QPalette::Window, Qt::white);
    PanelBaudrate->setPalette(pal);
    PanelBaudrate->setAutoFillBackground(true);
    HoverFlaecheAnmelden(PanelBaudrate, 0);
    RasterZelleSetzen(PanelBaudrate, 0, 0, 2);
    StringGridBaudrate = new TBaudratenliste(PanelBaudrate);
    StringGridBaudrate->setObjectName(QStringLiteral("StringGridBaudrate"));
    StringGridBaudrate->ZeilenSetzen(Baudratentexte());
    LabelBaudrate = new QLabel(tr("Can Open Baudrate"), PanelBaudrate);
    LabelBaudrate->setObjectName(QStringLiteral("LabelBaudrate"));
    LabelBaudrate->setAlignment(Qt::AlignCenter);
    LabelBaudrate->setWordWrap(true);
    LabelBaudrate->setFont(ArialSchrift());
    // The label ignores the mouse so that taps fall through to the panel registered with
    // HoverFlaecheAnmelden.
    LabelBaudrate->setAttribute(Qt::WA_TransparentForMouseEvents);

    PanelIPAdresse = SymbolKachel(QStringLiteral("IPAdresse"), tr("IP-Adresse"), QString(), 6, 216, 2, 0, 2);
    PanelBaudrateHoch = SymbolKachel(QStringLiteral("BaudrateHoch"), tr("Baudrate"),
                                     QStringLiteral(":/icons/zav/pfeil_hoch.svg"), 3, 214, 0, 1);
    PanelBaudrateRunter = SymbolKachel(QStringLiteral("BaudrateRunter"), tr("Baudrate"),
                                       QStringLiteral(":/icons/zav/pfeil_runter.svg"), 4, 215, 1, 1);
    PanelSubnetzmaske = SymbolKachel(QStringLiteral("Subnetzmaske"), tr("Subnetzmaske"), QString(), 8, 219, 2, 1, 2);
    PanelCanOpenID = SymbolKachel(QStringLiteral("CanOpenID"), tr("Can Node ID"), QString(), 5, 217, 0, 2);
    PanelDHCP = SymbolKachel(QStringLiteral("DHCP"), tr("DHCP"), QString(), 7, 218, 1, 2);
    PanelGateway = SymbolKachel(QStringLiteral("Gateway"), tr("Gateway"), QString(), 9, 220, 2, 2, 2);

    // These placeholders stay visible when ZAVTeil is null, because EinstellungenAnzeigen then
    // returns without touching any label.
    const QString adresse = QStringLiteral("0.0.0.0");
    LabelIPAdresseWert = ZAVWertLabel(PanelIPAdresse, QStringLiteral("LabelIPAdresseWert"), adresse);
    LabelSubnetzmaskeWert = ZAVWertLabel(PanelSubnetzmaske, QStringLiteral("LabelSubnetzmaskeWert"), adresse);
    LabelGatewayWert = ZAVWertLabel(PanelGateway, QStringLiteral("LabelGatewayWert"), adresse);
    LabelCanOpenIDWert = ZAVWertLabel(PanelCanOpenID, QStringLiteral("LabelCanOpenIDWert"), QStringLiteral("0"));

    EinstellungenAnzeigen();
    KachelnFertig();
}

void TFrameZAVVerbindungseinstellung::EinstellungenAnzeigen()
{
    // Without the device part nothing is changed, so every label keeps whatever text it last had.
    if (!ZAVTeil)
        return;
    // What the regulator has not reported on this link shows nothing.
    const TZAVTeil* f = ZAVTeil;
    const NetzSchluessel& k = Schluessel;
    LabelIPAdresseWert->setText(ZAVGemeldet(k.ip) ? f->ZAVGeraetIP : QString());
    LabelSubnetzmaskeWert->setText(ZAVGemeldet(k.subnetzmaske) ? f->ZAVSubnetzmaske : QString());
    LabelGatewayWert->setText(ZAVGemeldet(k.gateway) ? f->ZAVGateway : QString());
    // Index 4 is a rate the list has no row for: then no row is current.
    StringGridBaudrate->AktuelleZeileSetzen(ZAVGemeldet(k.baudrate) ? f->ZAVCANBaudrate : -1);
    LabelCanOpenIDWert->setText(ZAVGemeldet(k.nodeID) ? QString::number(f->ZAVCANNodeID) : QString());
    // Three states: not reported gives no symbol; otherwise ZAVDhcp picks the yes or the no icon.
    PanelDHCP->SymbolSetzen(!ZAVGemeldet(k.dhcp) ? QString() : f->ZAVDhcp ? RSSVGDocumentJa : RSSVGDocumentNein);
}

void TFrameZAVVerbindungseinstellung::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    const int f = r.Schrifthoehe(ZAVSchriftInfo.a, ZAVSchriftInfo.b);
    // Two tile widths plus the 6 px gap between them. With Breite 100, doppelt is 206: the list
    // sits at x 5, is 103 wide and has a column of 83; the label starts at x 108 and is 206-6-108
    // = 92 wide.
    const int doppelt = 2 * r.Breite + 6;
    const int hoehe = r.Hoehe;

    const QRect liste(5, 5, doppelt / 2, hoehe - 10);
    StringGridBaudrate->setGeometry(liste);
    StringGridBaudrate->SpaltenbreiteSetzen(doppelt / 2 - 20);
    // Rows are 6 px taller than the font height and 3 px taller than the font cell passed below,
    // which leaves space under each top-aligned text.
    StringGridBaudrate->ZeilenhoeheSetzen(f + 6);
    SchriftZellhoeheSetzen(StringGridBaudrate, f + 3);

    const int links = liste.left() + liste.width();
    LabelBaudrate->setGeometry(links, 5, qMax(0, doppelt - 6 - links), hoehe - 10);
    SchriftZellhoeheSetzen(LabelBaudrate, f + 3);

    // The three address labels span the double width. The node id label below gets only one tile
    // width.
    for (QLabel* l : {LabelIPAdresseWert, LabelSubnetzmaskeWert, LabelGatewayWert}) {
        l->setGeometry(0, 9, doppelt, f + 3);
        SchriftZellhoeheSetzen(l, f + 3);
    }
    LabelCanOpenIDWert->setGeometry(0, 9, r.Breite, f + 3);
    SchriftZellhoeheSetzen(LabelCanOpenIDWert, f + 3);
}
