#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

#include "app/Kachel.h"
#include "app/Seite.h"
#include "zav/link/ZAVBefehlstabelle.h"

class QLabel;
class TZAVTeil;

// What the regulator's pages have in common beyond the shell's page frame: the unit system, the
// number texts, the font pairs of the grid, the looks of gated tiles, a tile whose panel alone can
// be locked, and the firmware snapshot that keeps device requests out of the layout pass.

// Quantities the status and home pages convert when imperial units are chosen.
enum class ZAVGroesse { Fluss, Druck, Temperatur, Sonstige };

// Value in display units: metric stays; imperial flow x 2.119 (cfh), pressure x 14.5 (psi),
// temperature x 1.8 + 32 (degrees F).
double ZAVAnzeigewert(double metrisch, ZAVGroesse groesse, bool metrischAnzeigen);

// Fixed-point text with one decimal and the user's decimal separator, no grouping ("12,3").
QString ZAVZahlText1(double wert);

// Caption of the unit as the pages show it ("l/min" or "cf/h", "bar" or "psi", ...).
QString ZAVEinheitText(ZAVGroesse groesse, bool metrischAnzeigen);

// Value-with-gauge rule on a value tile: the text is the value in display units with one decimal
// (and the page's appendix, a blank on some pages), the range test runs on the metric value
// against whole metric limits; above the maximum "MAX ", below the minimum "MIN " with the unit
// hidden. Returns false when the text did not change (nothing redrawn).
bool ZAVWertAnzeigen(TKachel* k, double metrisch, ZAVGroesse groesse, bool metrischAnzeigen, int maximum,
                     const QString& anhang = QString());
bool ZAVWertAnzeigenMinMax(TKachel* k, double metrisch, ZAVGroesse groesse, bool metrischAnzeigen,
                           int minimum, int maximum, const QString& anhang = QString());

// Firmware gate of the pages' constructors: true when the regulator runs at least x.y.z, by the
// version the page switcher asked for just before the page was built (a constructor never waits
// on the wire).
bool ZAVSeiteFirmwareMindestens(int x, int y, int z);
// Replaces the version check of ZAVSeiteFirmwareMindestens when set (tests).
extern std::function<bool(int x, int y, int z)> ZAVSeiteFirmwarePruefung;

// Device values. A page draws a value of the regulator only once the regulator has reported it on
// the current link (or the user set it there): until then a number or text is blank and a lamp or
// toggle is neutral, in neither state, so nothing unknown looks like a reading. A value's key is the
// keyword of its reply, with the channel, slot or counter number the reply carries ("outp",
// "gs 3", "iv 4"); each page keeps the keys of what it draws in one table.
bool ZAVGemeldet(const ZAVWertschluessel& schluessel);
// A value tile with nothing reported: no number and an empty gauge; the unit stays.
void ZAVWertLeeren(TKachel* k);

// The font pairs of the pages.
struct ZAVSchriftpaar
{
    double a; // divisor of the tile height
    double b; // divisor of the double-tile width
};
constexpr ZAVSchriftpaar ZAVSchriftWert{3.5, 7.0};       // large value displays
constexpr ZAVSchriftpaar ZAVSchriftText{5.0, 10.0};      // secondary texts
constexpr ZAVSchriftpaar ZAVSchriftInfo{6.25, 13.5};     // values of the information pages

// The regulator pages' tile is the shell's lockable tile.
using TZAVKachel = TSperrKachel;

// Base of every regulator page. A derived constructor adds its tiles through the helpers below,
// applies its gates and refreshes, and calls KachelnFertig() last, as on every page.
class TZAVSeite : public TSeitenFrame
{
    Q_OBJECT

public:
    TZAVSeite(THauptfenster* owner, const QString& hoverName);

    // Hover rule of the pattern; tiles locked as panels are never lit.
    void Markieren(int index) override;

    // Tiles of the pattern, created as TZAVKachel and placed in the grid.
    TZAVKachel* SymbolKachel(const QString& name, const QString& beschriftung, const QString& symbol,
                             int hoverIndex, int befehlscode, int spalte, int zeile, int spalten = 1);
    TZAVKachel* WertKachel(const QString& name, const QString& beschriftung, const QString& einheit,
                           int hoverIndex, int befehlscode, int spalte, int zeile, int spalten = 2);
    // Filler cell in the filler colour.
    QFrame* Fueller(const QString& name, int spalte, int zeile, int spalten = 1);

    // The two gate looks. Greyed: disabled, icon hidden, caption silver. Hidden: disabled and
    // coloured like a filler, caption and icon invisible. Allowed: enabled, normal look.
    static void GrauGaten(TKachel* k, bool erlaubt);
    static void VerborgenGaten(TKachel* k, bool erlaubt);

    // Firmware-dependent layout. The version is asked before the page is built; the layout only
    // compares with the snapshot taken then and never asks the device. FirmwareMerken stores what the link holds now (packed x << 16 | y << 8 | z).
    void FirmwareMerken();
    quint32 GemerkteFirmware() const { return m_firmware; }
    bool LayoutFirmwareMindestens(int x, int y, int z) const;

    // Grid of the current frame size.
    TKachelRaster AktuellesRaster() const { return Raster(width(), height()); }
    int Schrifthoehe(const ZAVSchriftpaar& paar) const
    {
        return AktuellesRaster().Schrifthoehe(paar.a, paar.b);
    }
    // A label gets fh as its height and as its font's cell height.
    static void LabelSchriftSetzen(QLabel* l, int fh);

protected:
    void FrameResize() override;
    // Called by FrameResize after the grid cells are placed: font pairs and inner positions.
    virtual void InnenAnordnen() {}
    // Draws the page's device values from the record: what was reported on the current link as a
    // reading, the rest blank or neutral. A page calls it when it is built; every connect and
    // disconnect calls it again, since a new link knows nothing yet.
    virtual void GemeldeteWerteAnzeigen() {}

private:
    quint32 m_firmware = 0;
};

// Packs a version as the link does (x << 16 | y << 8 | z).
constexpr quint32 ZAVVersionPacken(int x, int y, int z)
{
    return (quint32(x) << 16) | (quint32(y) << 8) | quint32(z);
}

// A label's text at the font of cell height fh, made smaller only when it would not fit the label's
// width.
void ZAVTextEinpassen(QLabel* label, const QString& text, int fh);

// A gas name on a tile: as ZAVTextEinpassen, but a name longer than the prompt allows never
// below the tile's smallest font; one still too wide there (one from a file may be far longer than the nine characters the prompt
// allows) ends in "…". The label keeps the whole name for the next layout.
void ZAVGasnameEinpassen(QLabel* label, const QString& name, int fh);
// A gas name's place on its tile: zeile is its one-line box. A name the prompt takes that one line
// at the tiles' smallest type does not hold takes two lines, centred on the same line, inside the
// lit border and above the caption and above row untenFrei (the next value on the tile; -1: none).
// Sets the name again.
void ZAVGasnamePlatzSetzen(QLabel* label, const QRect& zeile, int fh, int untenFrei = -1);
// The whole name last given to ZAVGasnameEinpassen.
QString ZAVGanzerGasname(const QLabel* label);
