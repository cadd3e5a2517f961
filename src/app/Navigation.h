#pragma once

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include "app/Seite.h"

class QFontMetrics;
class QLabel;
class QSvgWidget;
class THauptfenster;

// An information line set into at most `zeilen` rows of `breite` pixels: wrapped at blanks, and a
// word wider than a row (a by-id port name) broken after a "_" or "-" (or anywhere); when the rows
// cannot hold it whole, it loses the middle of its longest word (a port name keeps its start and
// its end), and only as a last resort the end of the row.
QStringList InfoZeileSetzen(const QFontMetrics& fm, const QString& text, int breite, int zeilen);

// Layout of the navigation bar for a host of W x H.
struct TNavigationGeometrie
{
    QRect Info;
    QRect Zurueck;
    QRect Home;
    QRect Minimieren;
    QRect Beenden;
    int SymbolSeite = 0; // side of the link icon
    int SymbolLinks = 0; // its left edge inside PanelInfo
    int Schrift = 0;     // cell height of the four information lines
};

// The persistent navigation bar in the right-hand column: an information panel (user level,
// link state, shunt, control mode) and the back, home, minimise and quit tiles (codes 254..257).
class TFrameNavigation : public TSeitenFrame
{
    Q_OBJECT

public:
    explicit TFrameNavigation(THauptfenster* owner);

    // Lock or free a tile: greyed (disabled, icon hidden, caption silver) or normal.
    void HomeFreigeben(bool an);
    void ZurueckFreigeben(bool an);
    void BeendenFreigeben(bool an);
    // true: the back tile shows the device-selection icon and caption; false: the back look.
    // Only the look changes; the enabled state and the code 254 stay.
    void ZurueckModusSetzen(bool geraeteauswahl);
    bool BeendenFreigegeben() const;

    // Link line and icon: one of the RSSVGDocument link icons, or an empty path to hide the icon
    // (disconnected).
    void VerbindungAnzeigen(const QString& text, const QString& symbol);
    // The link of one device family (AktivesGeraet numbering), kept per family. The line shows the
    // family whose pages are on screen; on the shell's own pages the family that reported last.
    void VerbindungsstatusSetzen(int geraet, const QString& text, const QString& symbol);
    // Shows the kept link of the family on screen; the page switcher calls it on every page.
    void VerbindungsstatusZeigen();

    static TNavigationGeometrie GeometrieBerechnen(int W, int H);

    // The rows an information line is drawn with (its whole text when it fits).
    static QStringList Zeilen(const QLabel* zeile);

    // Icon documents (resource paths).
    static const QString RSSVGDocumentZurueck;
    static const QString RSSVGDocumentHome;
    static const QString RSSVGDocumentMinimieren;
    static const QString RSSVGDocumentBeenden;
    static const QString RSSVGDocumentGeraeteauswahl;
    static const QString RSSVGDocumentStecker;  // QYN
    static const QString RSSVGDocumentSeriell;  // ZAV over the serial port
    static const QString RSSVGDocumentEthernet; // ZAV over TCP
    static const QString RSSVGDocumentUSB;      // DWU

    QFrame* PanelInfo = nullptr;
    QLabel* LabelInformation = nullptr;
    QLabel* LabelBenutzerLevel = nullptr;
    QLabel* LabelVerbindungsstatus = nullptr;
    QSvgWidget* RSSVGImageVerbunden = nullptr;
    QLabel* LabelShunttyp = nullptr;
    QLabel* LabelRegelungsart = nullptr;

    TKachel* PanelZurueck = nullptr;
    TKachel* PanelHome = nullptr;
    TKachel* PanelMinimieren = nullptr;
    TKachel* PanelBeenden = nullptr;

protected:
    void FrameResize() override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ZeilenAnordnen();

    struct Verbindungsstatus
    {
        QString text;
        QString symbol;
    };
    QHash<int, Verbindungsstatus> m_verbindungen;
    int m_zuletztGemeldet = 0;
    QString m_symbol; // the icon shown, empty while hidden

    int m_zeilenhoehe = 15;
    int m_ersteZeileOben = 27;
};
