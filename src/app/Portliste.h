#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class TSeitenFrame;

// The white port cell of a connection page (regulator or cleaning station): its caption, the
// "scan..." note and the port list, placed in the grid's first two columns of the top row.
struct TPortAnschluss
{
    QFrame* Panel = nullptr;
    QLabel* LabelAnschluss = nullptr;
    QLabel* LabelScan = nullptr;
    class TPortliste* Liste = nullptr;
};
TPortAnschluss PortAnschlussErstellen(TSeitenFrame* seite, const QString& beschriftung,
                                      const QString& scanText, std::function<void(int nummer)> gewaehlt);
// Lays the cell out in the page's double top tile (breite x hoehe) with text of height schrift.
void PortAnschlussAnordnen(const TPortAnschluss& a, int breite, int hoehe, int schrift);
// The connection pages' port scan: the ports that can be opened now, and the port the program
// itself still holds (a link that is ending waits on it for its last reply), which it would free.
QList<int> PortsVerfuegbar();
// Fills the list with the ports the search finds (Linux names, "Keiner" when there is none),
// showing "scan..." while it runs.
void PortlisteScannen(TPortliste* liste, QLabel* labelScan, const std::function<QList<int>()>& suchen);

// Where a line of a port name ends within breite: the whole text when it fits, else after the last
// "_" or "-" that still fits; 0 when none does. The port lists and the information panel break
// names by it.
qsizetype PortnameTrennstelle(const QFontMetrics& fm, const QString& text, int breite);

// The port list of the connection page: one column of port names that only the page's own
// code and its up and down tiles move (it takes no clicks). The current row is drawn in the
// accent colour with white text, the others light grey with black text, the rest stays white.
class TPortliste : public QWidget
{
    Q_OBJECT

public:
    explicit TPortliste(QWidget* parent = nullptr);

    // Rows as shown and the port number behind each (0 for a row that names no port).
    void ZeilenSetzen(const QStringList& texte, const QList<int>& nummern);
    int Zeilenanzahl() const { return int(m_texte.size()); }
    QString Zeilentext(int zeile) const { return m_texte.value(zeile); }
    // What a row shows of a device path: the link's or device's own name ("ttyUSB0", "pts/7").
    static QString Kurzname(const QString& text);
    // The names the rows show: each Kurzname, but links that share a folder (adapters in
    // serial/by-id) show only the part of their adapter's name, cut at a "_" or "-", that tells
    // that adapter from the others, wherever it stands: two adapters that differ only in their
    // serial number show just that, as do two that differ in the model in the middle, beside a
    // third of another kind. Every port of an adapter with more than one (more than one listed,
    // or one past its first interface) has its interface after it, behind the last word of that
    // part where no other adapter has that word: "FT4A1B2C-if02".
    static QStringList Zeilennamen(const QStringList& texte);
    int Zeilennummer(int zeile) const { return m_nummern.value(zeile); }

    int AktuelleZeile() const { return m_aktuell; }
    // Makes the row current (raises ZeileGewaehlt) and scrolls it into view.
    void AktuelleZeileSetzen(int zeile);
    int ObersteZeile() const { return m_oben; }
    // The up and down tiles of both connection pages: one row at a time, nothing past the ends
    // and nothing on the "Keiner" row.
    void ZeileHoch();
    void ZeileRunter();
    // Makes the row of a port number current; false when no row holds it (or the number is 0).
    bool NummerWaehlen(int nummer);

    // What a row shows of its port's name: the whole name, in the lines of Zeilenumbruch.
    QString Zeilenanzeige(int zeile) const;
    // The lines a row's name is drawn in: broken only after a "_" or "-", each within the column.
    QStringList Zeilenumbruch(int zeile) const { return m_umbruch.value(zeile); }
    // The one size every row is drawn in: the list's own, or smaller where a piece of a name
    // between two separators would not fit the column.
    QFont Listenschrift() const { return m_schrift; }

    void ZeilenhoeheSetzen(int hoehe);
    // Height of a row holding one line; a row whose name takes more lines grows by a line each.
    int Zeilenhoehe() const { return m_zeilenhoehe; }
    int Zeilenhoehe(int zeile) const;
    void SpaltenbreiteSetzen(int breite);
    int Spaltenbreite() const { return m_spaltenbreite; }

    // A name in lines no wider than breite, broken only after a "_" or "-" (so a serial number or
    // a model stays in one piece); empty when a piece between them is wider than breite.
    static QStringList AnTrennernUmbrechen(const QFontMetrics& fm, const QString& name, int breite);
    // Width a line takes when drawn, its last letter's overhang included.
    static int Zeilenbreite(const QFontMetrics& fm, const QString& zeile);

    // The select event: the number behind the new current row.
    std::function<void(int nummer)> ZeileGewaehlt;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void InSichtBringen();
    // Chooses the list's size and breaks every row's name for the column.
    void Setzen();

    QStringList m_texte{QString()};
    QStringList m_namen{QString()};
    QList<QStringList> m_umbruch{QStringList{QString()}};
    QList<int> m_nummern{0};
    QFont m_schrift;
    int m_aktuell = 0;
    int m_oben = 0;
    int m_zeilenhoehe = 24;
    int m_spaltenbreite = 64;
};
