#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;

// The CANopen bit-rate list of the network-settings page: one column of rows that only the page
// moves (it takes no taps). The current row is drawn in the accent colour with white text, the
// others light grey with black text, the rest stays white. A row number outside the list leaves
// no row current.
class TBaudratenliste : public QWidget {
    Q_OBJECT

public:
    explicit TBaudratenliste(QWidget* parent = nullptr);

    void ZeilenSetzen(const QStringList& texte);
    int Zeilenanzahl() const { return int(m_texte.size()); }
    QString Zeilentext(int zeile) const { return m_texte.value(zeile); }

    int AktuelleZeile() const { return m_aktuell; } // -1: none
    void AktuelleZeileSetzen(int zeile);

    void ZeilenhoeheSetzen(int hoehe);
    int Zeilenhoehe() const { return m_zeilenhoehe; }
    void SpaltenbreiteSetzen(int breite);
    int Spaltenbreite() const { return m_spaltenbreite; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QStringList m_texte;
    int m_aktuell = -1;
    int m_zeilenhoehe = 24;
    int m_spaltenbreite = 64;
};

// Page 58: the settings the network model keeps in the device: CANopen bit rate and node id,
// DHCP, and the device's own IP address, subnet mask and gateway. The poll reads them; the tiles
// change them through the command set; an address change asks for the device's restart.
class TFrameZAVVerbindungseinstellung : public TZAVSeite {
    Q_OBJECT

public:
    explicit TFrameZAVVerbindungseinstellung(THauptfenster* owner);

    // Shows the six values as the main form holds them.
    void EinstellungenAnzeigen();

    // Texts of the list rows, in index order; index 4 has no row.
    static QStringList Baudratentexte();

    static const QString RSSVGDocumentJa;
    static const QString RSSVGDocumentNein;

    QFrame* PanelBaudrate = nullptr;
    QLabel* LabelBaudrate = nullptr;
    TBaudratenliste* StringGridBaudrate = nullptr;
    TZAVKachel* PanelIPAdresse = nullptr;
    TZAVKachel* PanelBaudrateHoch = nullptr;
    TZAVKachel* PanelBaudrateRunter = nullptr;
    TZAVKachel* PanelSubnetzmaske = nullptr;
    TZAVKachel* PanelCanOpenID = nullptr;
    TZAVKachel* PanelDHCP = nullptr;
    TZAVKachel* PanelGateway = nullptr;
    QLabel* LabelIPAdresseWert = nullptr;
    QLabel* LabelSubnetzmaskeWert = nullptr;
    QLabel* LabelGatewayWert = nullptr;
    QLabel* LabelCanOpenIDWert = nullptr;

protected:
    void InnenAnordnen() override;
    void GemeldeteWerteAnzeigen() override { EinstellungenAnzeigen(); }
};

// Set and cleared by the page switcher; null while page 58 does not exist.
extern QPointer<TFrameZAVVerbindungseinstellung> FrameZAVVerbindungseinstellung;
