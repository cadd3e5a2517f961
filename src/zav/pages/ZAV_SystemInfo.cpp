/*
 * Provides TZAVWertLabel, which paints its text in a font fitted to its contents rectangle, and
 * the page of regulator identity values. The constructor builds the information tiles, the
 * Betriebsdaten tile (code 115) and value labels on them; the device serial tile holds three lines
 * captioned Jahr, KW and Nummer. GemeldeteWerteAnzeigen writes no reported value: it only resets
 * labels whose reply was not reported on the link. InnenAnordnen places the labels below the top
 * margin at a font height taken from the grid.
 */
#include "zav/pages/ZAV_SystemInfo.h"

#include <QPainter>
#include <QStyle>

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVSystemInfo> FrameZAVSystemInfo;

namespace {

// The replies behind the page's values; the replies write the labels.
struct SystemInfoSchluessel
{
    ZAVWertschluessel firmware;
    ZAVWertschluessel seriennummer;
    ZAVWertschluessel justage;
    ZAVWertschluessel geraeteseriennummer;
};
constexpr SystemInfoSchluessel Schluessel{{ZAVWort::V}, {ZAVWort::Ksn}, {ZAVWort::Kdt}, {ZAVWort::Gsn}};

} // namespace

QFont TZAVWertLabel::AngezeigteSchrift() const
{
    // contentsRect leaves out frame and margins, so the fit uses only the area the text is drawn
    // in.
    const QRect innen = contentsRect();
    QFont f = font();
    // Measured as the line is laid out, not by its advance: a centred text is not cut at its sides.
    if (!wordWrap())
        return SatzEingepassteSchrift(f, text(), innen.width());
    // Counts down from the set size and stops at the first size whose wrapped box fits both width
    // and height. For example, 16 px down to 12 px if the text fits at 12. If nothing fits, the
    // last size tried, 7 px, is kept; at 6 px or below the font stays as set.
    for (int groesse = f.pixelSize(); groesse > 6; --groesse) {
        f.setPixelSize(groesse);
        const QFontMetrics fm(f);
        const QRect r = fm.boundingRect(innen, int(alignment()) | Qt::TextWordWrap, text());
        if (r.width() <= innen.width() && r.height() <= innen.height())
            break;
    }
    return f;
}

void TZAVWertLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The fitted font is used only for painting; font() keeps the starting size, so a shorter text
    // set later is drawn large again.
    p.setFont(AngezeigteSchrift());
    // The same alignment and wrap flags as in the measurement, so what is drawn matches what was
    // fitted.
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    // drawItemText uses the palette's disabled colours when the label is disabled.
    style()->drawItemText(&p, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

TZAVWertLabel* ZAVWertLabel(QWidget* kachel, const QString& name, const QString& text, Qt::Alignment ausrichtung)
{
    auto* l = new TZAVWertLabel(text, kachel);
    l->setObjectName(name);
    l->setAlignment(ausrichtung);
    l->setFont(ArialSchrift());
    // Moves and taps pass through the label to the tile underneath.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

TFrameZAVSystemInfo::TFrameZAVSystemInfo(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVSystemInfo"))
{
    setObjectName(QStringLiteral("FrameZAVSystemInfo"));

    // Information tiles light nothing; their moves clear the highlight.
    PanelFirmware = SymbolKachel(QStringLiteral("Firmware"), tr("Firmware"), QString(), 0, TKachel::KeinBefehl, 0, 0);
    PanelSeriennummer
        = SymbolKachel(QStringLiteral("Seriennummer"), tr("Seriennummer"), QString(), 0, TKachel::KeinBefehl, 1, 0);
    PanelJustage = SymbolKachel(QStringLiteral("Justage"), tr("Kalibrierung"), QString(), 0, TKachel::KeinBefehl, 2, 0);
    Fueller(QStringLiteral("Panel1"), 3, 0);
    PanelGeraeteseriennummer = SymbolKachel(QStringLiteral("Geraeteseriennummer"), tr("Geräteseriennummer"), QString(),
                                            0, TKachel::KeinBefehl, 0, 1, 2);
    PanelBetriebsdaten = SymbolKachel(QStringLiteral("Betriebsdaten"), tr("Betriebsdaten"),
                                      QStringLiteral(":/icons/zav/betriebsdaten.svg"), 6, 115, 2, 1, 2);
    Fueller(QStringLiteral("Panel6"), 0, 2);
    Fueller(QStringLiteral("Panel11"), 1, 2);
    Fueller(QStringLiteral("Panel16"), 2, 2);
    Fueller(QStringLiteral("Panel21"), 3, 2);

    LabelFirmwareWert = ZAVWertLabel(PanelFirmware, QStringLiteral("LabelFirmwareWert"));
    LabelSeriennummerWert = ZAVWertLabel(PanelSeriennummer, QStringLiteral("LabelSeriennummerWert"));
    LabelJustageWert = ZAVWertLabel(PanelJustage, QStringLiteral("LabelJustageWert"));
    const QString trenner = QStringLiteral(": ");
    // Each of the three lines starts with its caption followed by ": ".
    LabelJahrWert
        = ZAVWertLabel(PanelGeraeteseriennummer, QStringLiteral("LabelJahrWert"), Texte("LabelJahr") + trenner);
    LabelKWWert = ZAVWertLabel(PanelGeraeteseriennummer, QStringLiteral("LabelKWWert"), Texte("LabelKW") + trenner);
    LabelNummerWert
        = ZAVWertLabel(PanelGeraeteseriennummer, QStringLiteral("LabelNummerWert"), Texte("LabelNummer") + trenner);

    const int level = ZAVTeil ? Hauptfenster->Benutzerlevel : 0;
    // Only levels 1 to 3 gate with true; every other level, including 0, gates with false.
    GrauGaten(PanelBetriebsdaten, level >= 1 && level <= 3);
    GemeldeteWerteAnzeigen();
    KachelnFertig();
}

void TFrameZAVSystemInfo::GemeldeteWerteAnzeigen()
{
    // A label keeps what a reply of this link wrote; one not reported on it goes blank.
    const QString trenner = QStringLiteral(": ");
    // A reported label is left as it is; only an unreported one is reset.
    if (!ZAVGemeldet(Schluessel.firmware))
        LabelFirmwareWert->clear();
    if (!ZAVGemeldet(Schluessel.seriennummer))
        LabelSeriennummerWert->clear();
    if (!ZAVGemeldet(Schluessel.justage))
        LabelJustageWert->clear();
    // The three lines go back to their bare captions.
    if (!ZAVGemeldet(Schluessel.geraeteseriennummer)) {
        LabelJahrWert->setText(Texte("LabelJahr") + trenner);
        LabelKWWert->setText(Texte("LabelKW") + trenner);
        LabelNummerWert->setText(Texte("LabelNummer") + trenner);
    }
}

void TFrameZAVSystemInfo::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    const int fh = r.Schrifthoehe(ZAVSchriftInfo.a, ZAVSchriftInfo.b);
    for (QLabel* l : {LabelFirmwareWert, LabelSeriennummerWert, LabelJustageWert}) {
        // Each single-tile label starts 9 px down, spans the tile width and is fh high.
        l->setGeometry(0, 9, r.Breite, fh);
        SchriftZellhoeheSetzen(l, fh);
    }
    // A double tile spans two columns plus the 6 px gap; for example, a width of 150 gives 306.
    const int doppelt = 2 * r.Breite + 6;
    QLabel* zeilen[3] = {LabelJahrWert, LabelKWWert, LabelNummerWert};
    for (int i = 0; i < 3; ++i) {
        // Line i sits at 9 + i·(fh + 5); with fh = 20 that gives 9, 34 and 59.
        zeilen[i]->setGeometry(0, 9 + i * (fh + 5), doppelt, fh);
        SchriftZellhoeheSetzen(zeilen[i], fh);
    }
}
