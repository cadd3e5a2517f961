/*
 * Checks, with Qt Test, how tiles, the tile grid, the navigation bar, information lines and the
 * value gauge are laid out and how they behave. Each slot ending in _data fills a table. Qt Test
 * then runs the slot of the same name once per row, and QFETCH reads that row's columns. The
 * Testseite fixture builds one frame with lit, disabled and hidden tiles plus a placeholder, which
 * markieren and maus share. The two border helpers check all four border frames of a tile at once.
 */
#include <QLabel>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QtTest>

#include "app/Kachel.h"
#include "app/Navigation.h"
#include "app/Seite.h"
#include "app/Texte.h"
#include "LabelTinte.h"

// Tiles, the menu grid, the navigation-bar layout and the lighting of a frame's tiles.
// No main form exists here, so Markieren does not reach HoverAufheben.
namespace {

// Frame fixture: tiles A and B, a disabled tile and a hidden tile fill columns 0 to 3 of row 0,
// and a placeholder named Panel11 covers two cells from column 0 of row 1, matching the column,
// row, span order that raster checks for Zelle.
class Testseite : public TSeitenFrame
{
public:
    Testseite()
        : TSeitenFrame(nullptr, QStringLiteral("Test"))
    {
        // The fourth argument is the index that Markieren uses for the tile: markieren_data lights
        // A with 2, B with 3 and finds the disabled tile at 4.
        KachelHinzufuegen(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral(":/icons/home.svg"), 2, 10);
        KachelHinzufuegen(QStringLiteral("B"), QStringLiteral("B"), QStringLiteral(":/icons/home.svg"), 3, 11);
        KachelHinzufuegen(QStringLiteral("Gesperrt"), QStringLiteral("C"), QStringLiteral(":/icons/home.svg"), 4, 12)
            ->Freigeben(false);
        // The hidden tile has no icon path and index 0, the same index markieren_data sends as the
        // background, which lights nothing.
        KachelHinzufuegen(QStringLiteral("Verborgen"), QStringLiteral("D"), QString(), 0)->Verbergen(true);
        RasterZelleSetzen(Kachel(QStringLiteral("A")), 0, 0);
        RasterZelleSetzen(Kachel(QStringLiteral("B")), 1, 0);
        RasterZelleSetzen(Kachel(QStringLiteral("Gesperrt")), 2, 0);
        RasterZelleSetzen(Kachel(QStringLiteral("Verborgen")), 3, 0);
        RasterZelleSetzen(PlatzhalterHinzufuegen(QStringLiteral("Panel11")), 0, 1, 2);
        KachelnFertig();
    }
};

// True only if none of the four borders is hidden. isHidden reads each frame's own hidden flag, so
// this works in markieren, where the frame is never shown.
bool RahmenSichtbar(const TKachel* k)
{
    return !k->RahmenOben()->isHidden() && !k->RahmenUnten()->isHidden() && !k->RahmenLinks()->isHidden()
           && !k->RahmenRechts()->isHidden();
}

// The opposite check, not the negation: a tile with only some borders shown fails both helpers, so
// a half-drawn border is caught either way.
bool RahmenVerborgen(const TKachel* k)
{
    return k->RahmenOben()->isHidden() && k->RahmenUnten()->isHidden() && k->RahmenLinks()->isHidden()
           && k->RahmenRechts()->isHidden();
}

} // namespace

// Each private slot is one test case, run in order by QTEST_MAIN.
class TestKachel : public QObject
{
    Q_OBJECT

private slots:
    // A host is split into 4 columns and 3 rows with 6 px gaps. For 418 wide: (418 - 3·6) / 4 =
    // 100, and columns start at 0, 106, 212, 318. For 421 wide the cell width is still 100, and
    // the 3 px left over go on the left. For 424x318: 406 / 4 = 101 rest 2, so columns start at 2.
    // Rows are 306 / 3 = 102 high and start at 0, 108, 216.
    void raster_data()
    {
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QList<int>>("links");
        QTest::addColumn<QList<int>>("oben");
        QTest::newRow("418x312") << 418 << 312 << 100 << 100 << QList<int>{0, 106, 212, 318}
                                 << QList<int>{0, 106, 212};
        QTest::newRow("421 wide: 3 px more on the left") << 421 << 312 << 100 << 100
                                                         << QList<int>{3, 109, 215, 321}
                                                         << QList<int>{0, 106, 212};
        QTest::newRow("424x318") << 424 << 318 << 101 << 102 << QList<int>{2, 109, 216, 323}
                                 << QList<int>{0, 108, 216};
        // 800x380: columns (800 - 18) / 4 = 195 rest 2, rows (380 - 12) / 3 = 122. The last row
        // ends at 378, and the 2 px of rest stay below it.
        QTest::newRow("800x380") << 800 << 380 << 195 << 122 << QList<int>{2, 203, 404, 605}
                                 << QList<int>{0, 128, 256};
        // 314 high still gives 100 px rows at the same places: unlike the width, the height's rest
        // is left at the bottom and never shifts the rows.
        QTest::newRow("height remainder at the bottom") << 418 << 314 << 100 << 100
                                                        << QList<int>{0, 106, 212, 318}
                                                        << QList<int>{0, 106, 212};
    }

    void raster()
    {
        QFETCH(int, W);
        QFETCH(int, H);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QList<int>, links);
        QFETCH(QList<int>, oben);
        const TKachelRaster r = TKachelRaster::Berechnen(W, H);
        QCOMPARE(r.Breite, w);
        QCOMPARE(r.Hoehe, h);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(r.Spalte[i], links[i]);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(r.Zeile[i], oben[i]);
        // The width's rest goes on the left, so the rightmost column ends exactly at the host's
        // right edge: 318 + 100 = 418.
        QCOMPARE(r.Zelle(3, 0).right() + 1, W);
        // A cell spanning two columns is two cell widths plus the one gap between them. In the
        // 418x312 row that is QRect(106, 212, 206, 100).
        QCOMPARE(r.Zelle(1, 2, 2), QRect(links[1], oben[2], 2 * w + 6, h));
    }

    // The row names state which side limits the font. At 800x380 the cells are 195x122. At 400x380
    // they shrink to 95x122, so the width takes over and every size drops.
    void schrifthoehe_data()
    {
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::addColumn<int>("gross");
        QTest::addColumn<int>("mittel");
        QTest::addColumn<int>("klein");
        QTest::newRow("800x380: height decides") << 800 << 380 << 34 << 24 << 19;
        QTest::newRow("400x380: width decides") << 400 << 380 << 28 << 19 << 14;
    }

    void schrifthoehe()
    {
        QFETCH(int, W);
        QFETCH(int, H);
        QFETCH(int, gross);
        QFETCH(int, mittel);
        QFETCH(int, klein);
        const TKachelRaster r = TKachelRaster::Berechnen(W, H);
        // Three size classes from the same grid. The two arguments differ per class, and the
        // expected pixel heights are fixed per row.
        QCOMPARE(r.Schrifthoehe(3.5, 7), gross);
        QCOMPARE(r.Schrifthoehe(5, 10), mittel);
        QCOMPARE(r.Schrifthoehe(6.25, 13.5), klein);
    }

    // A label set to a cell height keeps the accents above capitals and the hooks below the line
    // inside its box, wherever its text stands; also when it takes the height its text asks for.
    void akzentraum_data()
    {
        QTest::addColumn<int>("zelle");
        QTest::addColumn<int>("ausrichtung");
        QTest::addColumn<bool>("eigeneHoehe");
        // Cell heights from 11 to 31, each with the label taking its own size hint height, aligned
        // top and centred.
        for (int zelle : {11, 17, 22, 31}) {
            QTest::addRow("cell %d, own height, top", zelle) << zelle << int(Qt::AlignTop) << true;
            QTest::addRow("cell %d, own height, centre", zelle) << zelle << int(Qt::AlignVCenter) << true;
        }
        // Filling its cell: the font gives the accents their rows.
        QTest::newRow("cell 17, top") << 17 << int(Qt::AlignTop) << false;
        QTest::newRow("cell 17, centre") << 17 << int(Qt::AlignVCenter) << false;
        QTest::newRow("cell 17, bottom") << 17 << int(Qt::AlignBottom) << false;
    }

    void akzentraum()
    {
        QFETCH(int, zelle);
        QFETCH(int, ausrichtung);
        QFETCH(bool, eigeneHoehe);
        // Capitals with accents above them and letters with hooks below the baseline, so both the
        // top and the bottom of the ink are tested.
        QLabel l(QStringLiteral("ŚÉÀÑ Ąç"));
        l.setFont(ArialSchrift());
        l.setAlignment(Qt::AlignLeft | Qt::Alignment(ausrichtung));
        // Sets the font from the cell height before any geometry is applied. adjustSize then uses
        // the font chosen here.
        SchriftZellhoeheSetzen(&l, zelle);
        // Own height: the label takes its size hint. Otherwise it is held to exactly the cell
        // height, 300 px wide, with the text aligned as in the row.
        if (eigeneHoehe)
            l.adjustSize();
        else
            l.setGeometry(0, 0, 300, zelle);
        // Rows of cut-off ink above and below the label's box, as a top/bottom pair. Both must be
        // zero for every alignment.
        const auto [oben, unten] = AbgeschnitteneTinte(&l);
        QCOMPARE(oben, 0);
        QCOMPARE(unten, 0);
        // The text still fills its cell: at most a few pixels of it go to the accents.
        QVERIFY2(QFontMetrics(l.font()).height() >= zelle - 3, qPrintable(QString::number(l.font().pixelSize())));
    }

    void wertGeometrie()
    {
        // A 396x122 value tile with a 34 px value font. The gauge is inset 9 px on each side (396
        // - 18 = 378) and is 24 high. The value and unit boxes sit at y = 44, are as high as the
        // font, and are 16 px apart. wertMitGauge expects the same gauge rectangle from a live
        // tile of this size.
        const TWertGeometrie g = TKachel::WertGeometrie(396, 122, 34);
        QCOMPARE(g.Gauge, QRect(9, 9, 378, 24));
        QCOMPARE(g.Wert, QRect(0, 44, 244, 34));
        QCOMPARE(g.Einheit, QRect(260, 44, 136, 34));
    }

    // The navigation host is split into 2 columns and 3 rows with 6 px gaps. For 211x376: (211 -
    // 6) / 2 = 102 and (376 - 12) / 3 = 121. The info panel spans both columns, 2·102 + 6 = 210,
    // which is one pixel short of the host.
    void navigationGeometrie_data()
    {
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("infoBreite");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<int>("symbolLinks");
        QTest::addColumn<int>("schrift");
        QTest::newRow("211x376") << 211 << 376 << 102 << 121 << 210 << 45 << 159 << 15;
        // 212 wide gives 103 px columns and an info panel of 2·103 + 6 = 212, the full host. At
        // 213 the column stays 103, so the info panel is one pixel narrower than the host.
        QTest::newRow("212 wide: info fills the host") << 212 << 376 << 103 << 121 << 212 << 46 << 160 << 15;
        QTest::newRow("213 wide: info one px narrower") << 213 << 376 << 103 << 121 << 212 << 46 << 160 << 15;
        // A low host: rows are (120 - 12) / 3 = 36 high, and the icon and font shrink with them.
        // In every row the icon's left edge is the info width minus the icon size minus 6, for
        // example 210 - 45 - 6 = 159.
        QTest::newRow("low host: height decides") << 400 << 120 << 197 << 36 << 400 << 16 << 378 << 5;
    }

    void navigationGeometrie()
    {
        QFETCH(int, W);
        QFETCH(int, H);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, infoBreite);
        QFETCH(int, symbol);
        QFETCH(int, symbolLinks);
        QFETCH(int, schrift);
        const TNavigationGeometrie g = TFrameNavigation::GeometrieBerechnen(W, H);
        QCOMPARE(g.Info, QRect(0, 0, infoBreite, h));
        // Back and Home fill the second row, and Minimise and Exit the third. Each row starts one
        // row height plus one 6 px gap below the one above.
        QCOMPARE(g.Zurueck, QRect(0, h + 6, w, h));
        QCOMPARE(g.Home, QRect(w + 6, h + 6, w, h));
        QCOMPARE(g.Minimieren, QRect(0, 2 * h + 12, w, h));
        QCOMPARE(g.Beenden, QRect(w + 6, 2 * h + 12, w, h));
        QCOMPARE(g.SymbolSeite, symbol);
        QCOMPARE(g.SymbolLinks, symbolLinks);
        QCOMPARE(g.Schrift, schrift);
    }

    void navigationZeilen()
    {
        TFrameNavigation nav(nullptr);
        // The size from the first navigationGeometrie row, so the live widgets must match its 210
        // px panel and 45 px icon at x 159.
        nav.resize(211, 376);
        nav.show(); // a hidden widget gets its resize event only when shown
        QCOMPARE(nav.PanelInfo->geometry(), QRect(0, 0, 210, 121));
        QCOMPARE(nav.RSSVGImageVerbunden->geometry().size(), QSize(45, 45));
        QCOMPARE(nav.RSSVGImageVerbunden->x(), 159);
        // The first information line starts at y 27, and each later line is 15 px high.
        QCOMPARE(nav.LabelBenutzerLevel->y(), 27);
        // Each line sits 3 px under the previous one, hidden or not.
        QCOMPARE(nav.LabelVerbindungsstatus->y(), 27 + 15 + 3);
        // Shunttyp and Regelungsart are hidden at this point (checked below), but they still keep
        // their slots at 18 px steps.
        QCOMPARE(nav.LabelShunttyp->y(), 27 + 2 * 18);
        QCOMPARE(nav.LabelRegelungsart->y(), 27 + 3 * 18);
        QVERIFY(QFontMetrics(nav.LabelBenutzerLevel->font()).height() <= 15);
        QVERIFY(nav.LabelShunttyp->isHidden());
        QVERIFY(nav.LabelRegelungsart->isHidden());
        // The connection line is empty until VerbindungAnzeigen sets it.
        QVERIFY(nav.LabelVerbindungsstatus->text().isEmpty());
    }

    // The regulator's four lines with a long port name in the link line, at the panel's size: the
    // link line takes the rows it needs, the lines close up and, for a name longer still, all of
    // them get smaller together, never below the readable minimum; every line stays whole and in
    // the panel, one under the other.
    void navigationLangerPort_data()
    {
        QTest::addColumn<QString>("status");
        // The panel's own line size here is 13 px. Row 0 checks that a longer line shrinks all
        // lines, but not below KachelSchriftMinimum.
        QTest::addColumn<int>("groesse"); // 0: smaller than the panel's size, not below the minimum
        QTest::newRow("short") << "Verbunden (Seriell ttyUSB0)" << 13;
        QTest::newRow("by-id") << "Verbunden (Seriell usb-Acme_Model_1234_Cable_XY99-if00-port0)" << 13;
        QTest::newRow("long by-id")
            << "Połączono (Szeregowy usb-Silicon_Labs_CP2102_USB_to_UART_Bridge_Controller_0001-if00-port0)" << 0;
    }

    void navigationLangerPort()
    {
        QFETCH(QString, status);
        QFETCH(int, groesse);
        TFrameNavigation nav(nullptr);
        nav.resize(211, 376);
        nav.show();
        // All four lines get text, and the two that start hidden are shown, so the long link line
        // has to share the panel with three others.
        nav.LabelBenutzerLevel->setText(QStringLiteral("Benutzerlevel: 3 - Kelmor"));
        nav.LabelShunttyp->setText(QStringLiteral("Shunt: 60 A"));
        nav.LabelRegelungsart->setText(QStringLiteral("Ausgangsdruckregelung"));
        nav.LabelShunttyp->show();
        nav.LabelRegelungsart->show();
        nav.VerbindungAnzeigen(status, TFrameNavigation::RSSVGDocumentSeriell);
        // Handles the events posted by the calls above before any geometry or font is read.
        QCoreApplication::processEvents();

        // The first line's size is the reference. Every line must match it, because the lines
        // shrink together.
        const int px = nav.LabelBenutzerLevel->font().pixelSize();
        if (groesse)
            QCOMPARE(px, groesse);
        else
            QVERIFY2(px < 13 && px >= KachelSchriftMinimum, qPrintable(QString::number(px)));
        // Starts below the information label. Each line must begin below the bottom of the one
        // before, which proves the order and that no lines overlap.
        int unten = nav.LabelInformation->geometry().bottom();
        for (const QLabel* l : {nav.LabelBenutzerLevel, nav.LabelVerbindungsstatus, nav.LabelShunttyp,
                                nav.LabelRegelungsart}) {
            // The rows the label shows its text in. ganzGesetzt must find the whole text in them,
            // with nothing dropped.
            const QStringList reihen = TFrameNavigation::Zeilen(l);
            const QString name = l->objectName() + QStringLiteral(": ") + reihen.join(QLatin1Char('|'));
            QCOMPARE(l->font().pixelSize(), px);
            QVERIFY2(ganzGesetzt(reihen, l->text()), qPrintable(name));
            QVERIFY2(nav.PanelInfo->rect().contains(l->geometry()), qPrintable(name));
            QVERIFY2(l->y() > unten, qPrintable(name));
            unten = l->geometry().bottom();
            const QFontMetrics fm(l->font());
            // The height each row gets, by integer division of the label's height. It must be at
            // least the font's line height, or a row would be clipped.
            const int reihe = l->height() / int(reihen.size());
            QVERIFY2(reihe >= fm.height(), qPrintable(name));
            for (int i = 0; i < reihen.size(); ++i) {
                QVERIFY2(fm.horizontalAdvance(reihen.at(i)) <= l->width(), qPrintable(name));
                // Its letters beside the link icon, or grazing its box by less than half a row.
                const QRect r(l->x(), l->y() + i * reihe, fm.horizontalAdvance(reihen.at(i)), reihe);
                // Overlap with the link icon is allowed only up to half a row. With 15 px rows, 7
                // px of overlap passes (14 ≤ 15) and 8 px fails.
                QVERIFY2(2 * (r & nav.RSSVGImageVerbunden->geometry()).height() <= reihe, qPrintable(name));
            }
        }
    }

    void markieren_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("beleuchtet"); // tile name, empty: none
        QTest::newRow("tile A") << 2 << QStringLiteral("A");
        QTest::newRow("tile B") << 3 << QStringLiteral("B");
        QTest::newRow("disabled tile never lit") << 4 << QString();
        // Index 9 belongs to no tile. Index 0 is the background and index 1 clears. Neither leaves
        // a tile lit.
        QTest::newRow("index without a tile") << 9 << QString();
        QTest::newRow("background") << 0 << QString();
        QTest::newRow("clear") << 1 << QString();
    }

    void markieren()
    {
        QFETCH(int, index);
        QFETCH(QString, beleuchtet);
        Testseite seite;
        seite.resize(418, 312);
        // Lights A first, so every row also checks that the previous light is taken away, not just
        // that a new one is set.
        seite.Markieren(2); // something lit before
        seite.Markieren(index);

        int anzahl = 0;
        for (TKachel* k : seite.Kacheln()) {
            if (k->Name() == beleuchtet) {
                ++anzahl;
                QVERIFY(k->Beleuchtet());
                QCOMPARE(k->Hintergrund(), TKachel::FarbeBeleuchtet);
                QVERIFY(RahmenSichtbar(k));
            } else {
                QVERIFY(!k->Beleuchtet());
                QVERIFY(RahmenVerborgen(k));
                // An unlit tile falls back to its resting colour. A hidden tile keeps the filler
                // colour instead.
                QCOMPARE(k->Hintergrund(), k->Verborgen() ? TKachel::FarbeFueller : TKachel::FarbeRuhe);
            }
        }
        // At most one tile is lit at any time.
        QCOMPARE(anzahl, beleuchtet.isEmpty() ? 0 : 1);
        // The frame's record of the lit tile must agree with the tiles' own state. A null tile
        // maps to the empty name, which means none.
        QCOMPARE(seite.BeleuchteteKachel() ? seite.BeleuchteteKachel()->Name() : QString(), beleuchtet);
    }

    void aussehen_data()
    {
        QTest::addColumn<bool>("frei");
        QTest::addColumn<bool>("verborgen");
        QTest::addColumn<bool>("beschriftungSichtbar");
        QTest::addColumn<bool>("symbolSichtbar");
        QTest::addColumn<QColor>("textfarbe");
        QTest::addColumn<QColor>("hintergrund");
        // A disabled tile keeps its caption, but hides its icon and greys its text. A hidden tile
        // drops both caption and icon and takes the filler background, whether it is enabled or
        // not.
        QTest::newRow("enabled") << true << false << true << true << QColor(Qt::black) << TKachel::FarbeRuhe;
        QTest::newRow("greyed") << false << false << true << false << TKachel::FarbeGesperrt << TKachel::FarbeRuhe;
        QTest::newRow("placeholder look, enabled") << true << true << false << false << QColor(Qt::black)
                                                   << TKachel::FarbeFueller;
        QTest::newRow("hidden by a gate") << false << true << false << false << TKachel::FarbeGesperrt
                                          << TKachel::FarbeFueller;
    }

    void aussehen()
    {
        QFETCH(bool, frei);
        QFETCH(bool, verborgen);
        QFETCH(bool, beschriftungSichtbar);
        QFETCH(bool, symbolSichtbar);
        QFETCH(QColor, textfarbe);
        QFETCH(QColor, hintergrund);
        TKachel k(QStringLiteral("Einstellungen"), TKachel::Art::Symbol);
        k.SymbolSetzen(QStringLiteral(":/icons/einstellungen.svg"));
        k.Freigeben(frei);
        k.Verbergen(verborgen);
        // Child object names are built from the tile's name: Panel, Label and RSSVGImage come
        // before it, and the border frames add RahmenRechts and the like to the panel name.
        QCOMPARE(k.objectName(), QStringLiteral("PanelEinstellungen"));
        QVERIFY(k.findChild<QLabel*>(QStringLiteral("LabelEinstellungen")));
        QVERIFY(k.findChild<QSvgWidget*>(QStringLiteral("RSSVGImageEinstellungen")));
        QVERIFY(k.findChild<QFrame*>(QStringLiteral("PanelEinstellungenRahmenRechts")));
        QCOMPARE(k.isEnabled(), frei);
        QCOMPARE(!k.LabelBeschriftung()->isHidden(), beschriftungSichtbar);
        QCOMPARE(k.SymbolSichtbar(), symbolSichtbar);
        // The caption's text colour is checked in both the Disabled and the Active palette groups,
        // and both must carry the row's colour.
        QCOMPARE(k.LabelBeschriftung()->palette().color(QPalette::Disabled, QPalette::WindowText), textfarbe);
        QCOMPARE(k.LabelBeschriftung()->palette().color(QPalette::Active, QPalette::WindowText), textfarbe);
        QCOMPARE(k.palette().color(QPalette::Window), hintergrund);
        // The icon is loaded from the resource even when the tile is disabled or hidden.
        QVERIFY(k.SymbolWidget()->renderer()->isValid());
    }

    void kachelGeometrie()
    {
        TKachel k(QStringLiteral("X"), TKachel::Art::Symbol);
        k.resize(100, 100);
        k.show();
        // At 100x100 the icon sits at (20, 10) and is 60x60, and the caption is 16 px high,
        // starting 25 px above the bottom.
        QCOMPARE(k.SymbolWidget()->geometry(), QRect(20, 10, 60, 60));
        QCOMPARE(k.LabelBeschriftung()->geometry(), QRect(0, 75, 100, 16));
        k.resize(102, 117);
        // At 102x117 the icon grows to 102 - 40 = 62 by 117 - 40 = 77, and the caption moves to
        // 117 - 25 = 92. The icon tracks both sides of the tile, not just one.
        QCOMPARE(k.SymbolWidget()->geometry(), QRect(20, 10, 62, 77));
        QCOMPARE(k.LabelBeschriftung()->geometry(), QRect(0, 92, 102, 16));
        // The borders are 3 px strips on the inside edges: x 102 - 3 = 99 and y 117 - 3 = 114.
        QCOMPARE(k.RahmenRechts()->geometry(), QRect(99, 0, 3, 117));
        QCOMPARE(k.RahmenUnten()->geometry(), QRect(0, 114, 102, 3));
    }

    // Captions about as wide as the tile: wrapped inside the tile's 3-px inner margin, their last
    // line on the baseline of a one-line neighbour (where Qt draws them in the label's contents).
    void beschriftungInnenrandUndGrundlinie_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("de") << "Service Intervalle";
        QTest::newRow("pl") << "Lista zadań eBox";
        QTest::newRow("fr") << "Intervalles de maintenance";
        QTest::newRow("short") << "Zyklen";
    }

    void beschriftungInnenrandUndGrundlinie()
    {
        QFETCH(QString, text);
        QWidget reihe;
        // Two 102 px tiles with a 6 px gap fill the 210 px row, as in the navigation and tile
        // grids.
        reihe.resize(210, 117);
        TKachel nachbar(QStringLiteral("Nachbar"), TKachel::Art::Symbol, &reihe);
        TKachel k(QStringLiteral("X"), TKachel::Art::Symbol, &reihe);
        nachbar.setGeometry(0, 0, 102, 117);
        k.setGeometry(108, 0, 102, 117);
        nachbar.BeschriftungSetzen(QStringLiteral("Home"));
        k.BeschriftungSetzen(text);
        // Where Qt draws the caption: the font's bounding box inside the label's contents
        // rectangle, with its alignment and word wrap, moved into the tile's coordinates by the
        // label's position.
        auto gezeichnet = [](const QLabel* l) {
            const QRect r = QFontMetrics(l->font()).boundingRect(
                l->contentsRect(), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
            return r.translated(l->pos());
        };
        const QRect r = gezeichnet(k.LabelBeschriftung());
        QVERIFY2(r.left() >= KachelInnenrand && r.right() < k.width() - KachelInnenrand,
                 qPrintable(QStringLiteral("%1..%2").arg(r.left()).arg(r.right())));
        QVERIFY(!k.SymbolWidget()->geometry().intersects(k.LabelBeschriftung()->geometry()));
        const int descent = QFontMetrics(k.LabelBeschriftung()->font()).descent();
        // The last line's baseline: one past the bottom of the drawn text, minus the font's
        // descent.
        const int grundlinie = r.bottom() + 1 - descent;
        const int nachbarGrundlinie = gezeichnet(nachbar.LabelBeschriftung()).bottom() + 1
                                      - QFontMetrics(nachbar.LabelBeschriftung()->font()).descent();
        // A wrapped caption and the one-line "Home" caption must share a baseline to within one
        // pixel.
        QVERIFY2(qAbs(grundlinie - nachbarGrundlinie) <= 1,
                 qPrintable(QStringLiteral("%1 / %2").arg(grundlinie).arg(nachbarGrundlinie)));
    }

    // An information line set into its rows: whole where it fits, wrapped at blanks, a word too
    // long for a row (a by-id port name) broken inside while rows remain; only when they do not
    // does it lose its middle, keeping its start and end.
    void infoZeileSetzen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("reihen");
        QTest::addColumn<bool>("ganz");
        QTest::addColumn<QString>("ende");
        // A port name whose long by-id word has only "_" and "-" inside it to break at.
        const QString port = QStringLiteral("connecté (Série usb-Kelmor_Tuvask_ZAV_Regler_A5043K7Q-if00-port0)");
        // Columns: the text, the row width in pixels, the rows allowed, the rows expected, whether
        // the text comes out whole, and how the joined rows must end.
        QTest::newRow("fits") << "Benutzerlevel: 0 - Bediener" << 400 << 2 << 1 << true << "Bediener";
        QTest::newRow("wraps") << "Niveau utilisateur: 0 - Opérateur" << 150 << 2 << 2 << true << "0 - Opérateur";
        // The text needs two rows but gets only one, so it loses its middle and ends with the
        // ellipsis.
        QTest::newRow("no row left") << "Niveau utilisateur: 0 - Opérateur" << 150 << 1 << 1 << false << "…";
        QTest::newRow("port, one row") << port << 200 << 1 << 1 << false << "port0)";
        QTest::newRow("port, two rows") << port << 200 << 2 << 2 << false << "port0)";
        // Two rows are not enough for the unbroken word, so it is shortened into one row rather
        // than split across two.
        QTest::newRow("one long word") << "abcdefghijklmnopqrstuvwxyz0123456789" << 90 << 2 << 1 << false << "789";
        // With rows enough a port name is broken after its "_" and "-", and kept whole.
        QTest::newRow("port, three rows") << port << 200 << 3 << 3 << true << "port0)";
        // Five rows allowed, but the port line needs only three. Unused rows are not filled.
        QTest::newRow("port, rows to spare") << port << 200 << 5 << 3 << true << "port0)";
        QTest::newRow("station's link line")
            << "Verbunden (USB usb-Acme_Model_1234_Cable_XY99-if00-port0)" << 200 << 4 << 3 << true << "port0)";
        QTest::newRow("long word, no separator") << "abcdefghijklmnopqrstuvwxyz0123456789" << 90 << 3 << 3 << true << "789";
        // A level's number stays with its name.
        QTest::newRow("level, wraps before the number") << "Benutzerlevel: 0 - Bediener" << 110 << 2 << 2 << true
                                                        << "0 - Bediener";
    }

    void infoZeileSetzen()
    {
        QFETCH(QString, text);
        QFETCH(int, breite);
        QFETCH(int, zeilen);
        QFETCH(int, reihen);
        QFETCH(bool, ganz);
        QFETCH(QString, ende);
        const QFontMetrics fm(ArialSchrift(13));
        const QStringList gesetzt = InfoZeileSetzen(fm, text, breite, zeilen);
        QCOMPARE(gesetzt.size(), reihen);
        for (const QString& r : gesetzt)
            QVERIFY2(fm.horizontalAdvance(r) <= breite, qPrintable(r));
        const QString zusammen = gesetzt.join(QLatin1Char(' '));
        QVERIFY2(ganzGesetzt(gesetzt, text) == ganz, qPrintable(gesetzt.join(QLatin1Char('|'))));
        QVERIFY2(zusammen.endsWith(ende), qPrintable(zusammen));
        // Shortening keeps the first four characters and the end, so only the middle can be lost.
        QVERIFY2(zusammen.startsWith(text.left(4)), qPrintable(zusammen));
        if (ende.contains(QLatin1String(" - ")))
            QCOMPARE(gesetzt.last(), ende);
    }

    // A level's number stays with its whole name, however many words it has; only a name too
    // wide for a row of its own gives up its further words, and the number keeps the first.
    void levelZeile_data()
    {
        QTest::addColumn<QString>("text");
        // The width is the pixel advance of breiteWie plus two, with six rows allowed, so each
        // row's break is fixed by the text that just fits.
        QTest::addColumn<QString>("breiteWie"); // a row holds this text and two pixels more
        QTest::addColumn<QStringList>("reihen");
        const QString es = QStringLiteral("Nivel de usuario: 2 - Servicio técnico");
        QTest::newRow("two-word name on a row of its own") << es << "2 - Servicio técnico"
                                                           << QStringList{"Nivel de usuario:", "2 - Servicio técnico"};
        // The row would hold the number with the name's first word beside the heading.
        QTest::newRow("two-word name, room for its first word") << es << "Nivel de usuario: 2 - Servicio"
                                                                << QStringList{"Nivel de usuario:", "2 - Servicio técnico"};
        // The row fits only "2 - Servicio", so even the heading wraps, and the name's second word
        // goes to a row of its own.
        QTest::newRow("two-word name wider than a row") << es << "2 - Servicio"
                                                        << QStringList{"Nivel de", "usuario:", "2 - Servicio", "técnico"};
        QTest::newRow("one-word name") << "Poziom użytkownika: 2 - Serwis" << "Poziom użytkownika:"
                                       << QStringList{"Poziom użytkownika:", "2 - Serwis"};
        QTest::newRow("whole on one row") << es << es << QStringList{es};
    }

    void levelZeile()
    {
        QFETCH(QString, text);
        QFETCH(QString, breiteWie);
        const QFontMetrics fm(ArialSchrift(13));
        // QTEST compares the setting with the row's "reihen" column.
        QTEST(InfoZeileSetzen(fm, text, fm.horizontalAdvance(breiteWie) + 2, 6), "reihen");
    }

    // Moves call the frame's Markieren with the tile's index; a release with any button acts;
    // a disabled tile neither lights nor acts; the placeholder passes its moves to the frame.
    void maus()
    {
        Testseite seite;
        seite.resize(418, 312);
        seite.show();
        // Mouse events only reach the tiles once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&seite));

        TKachel* a = seite.Kachel(QStringLiteral("A"));
        TKachel* gesperrt = seite.Kachel(QStringLiteral("Gesperrt"));
        QList<Qt::MouseButton> ausgeloest;
        // The action only records that it ran. The list's size counts the calls, whatever the
        // button.
        a->AktionSetzen([&] { ausgeloest.append(Qt::LeftButton); });
        int gesperrtAusgeloest = 0;
        gesperrt->AktionSetzen([&] { ++gesperrtAusgeloest; });

        // Moves are sent to the frame at the tile's centre. QTRY_VERIFY polls until the lighting
        // follows.
        QTest::mouseMove(&seite, a->geometry().center());
        QTRY_VERIFY(a->Beleuchtet());
        // Moving onto the disabled tile takes the light from A and lights nothing in its place.
        QTest::mouseMove(&seite, gesperrt->geometry().center());
        QTRY_VERIFY(!a->Beleuchtet());
        QVERIFY(!gesperrt->Beleuchtet());

        QTest::mouseMove(&seite, a->geometry().center());
        QTRY_VERIFY(a->Beleuchtet());
        // Moving over the placeholder also takes the light from A, because the placeholder passes
        // its moves to the frame.
        QTest::mouseMove(&seite, seite.findChild<QFrame*>(QStringLiteral("Panel11"))->geometry().center());
        QTRY_VERIFY(!a->Beleuchtet());

        QTest::mouseClick(a, Qt::LeftButton);
        QTest::mouseClick(a, Qt::RightButton);
        // A left click and a right click each ran A's action once.
        QCOMPARE(ausgeloest.size(), 2);
        QTest::mouseClick(gesperrt, Qt::LeftButton);
        QCOMPARE(gesperrtAusgeloest, 0);
        // After the clicks, A may still be lit or may be lit no longer; any other lit tile fails.
        QVERIFY(seite.BeleuchteteKachel() == nullptr || seite.BeleuchteteKachel() == a);
    }

    // Unbound value parts react to nothing; bound ones act for the tile.
    void wertteile()
    {
        TKachel k(QStringLiteral("Durchfluss"), TKachel::Art::Wert);
        int ausgeloest = 0;
        k.AktionSetzen([&] { ++ausgeloest; });
        k.resize(396, 122);
        k.WertSchriftSetzen(34);
        // Sets a value on a 30 maximum before the tile is shown, so the gauge and both labels have
        // content to be clicked.
        k.WertMitGaugeAnzeigen(QStringLiteral("12,5"), 12.5, 30);
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        // Press and release go to the widget named, as the window would deliver them there.
        const auto klick = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };

        klick(k.WertLabel());
        klick(k.Gauge());
        klick(k.EinheitLabel());
        // Unbound, the value, gauge and unit parts ignore clicks, while the caption still runs the
        // tile's action.
        QCOMPARE(ausgeloest, 0);
        klick(k.LabelBeschriftung());
        QCOMPARE(ausgeloest, 1);

        k.WertteileBinden(true);
        klick(k.WertLabel());
        klick(k.Gauge());
        // After binding, the value label and the gauge each act once more: 1 + 2 = 3.
        QCOMPARE(ausgeloest, 3);
    }

    void gauge()
    {
        TGauge g;
        QVERIFY(g.MaximumSetzen(300));
        // Progress above the maximum is clamped: 500 becomes 300.
        g.ProgressSetzen(500);
        QCOMPARE(g.Progress(), 300);
        QVERIFY(g.MinimumSetzen(100));
        // A maximum below the current minimum is refused and leaves the old maximum in place. A
        // minimum above the maximum is refused in the same way.
        QVERIFY(!g.MaximumSetzen(50)); // below the minimum: refused
        QCOMPARE(g.Maximum(), 300);
        g.ProgressSetzen(0);
        QCOMPARE(g.Progress(), 100);
        g.ProgressSetzen(200);
        // The fill width scales progress between minimum and maximum: (200 - 100) / (300 - 100) ·
        // 100 = 50.
        QCOMPARE(g.Fuellbreite(100), 50);
        QVERIFY(!g.MinimumSetzen(400));
    }

    void wertMitGauge_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minimum"); // -1: no minimum
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<bool>("einheit");
        QTest::addColumn<int>("progress");
        // The limit texts are the translated labels, upper-cased, with a trailing space.
        const QString max = Texte("LabelMax").toUpper() + QLatin1Char(' ');
        const QString min = Texte("LabelMin").toUpper() + QLatin1Char(' ');
        // Progress counts in tenths. 12.37 gives 123, not 124, so anything below a tenth is
        // dropped.
        QTest::newRow("within") << 12.37 << QStringLiteral("12,4") << -1 << 30 << QStringLiteral("12,4") << true
                                << 123;
        QTest::newRow("exactly max shows the number") << 6.0 << QStringLiteral("6,0") << -1 << 6
                                                      << QStringLiteral("6,0") << true << 60;
        // Above the maximum, the passed text is replaced by the MAX label, the unit is hidden and
        // the gauge stops at 60. Below the minimum, the MIN label shows and the gauge sits at 180.
        QTest::newRow("above max") << 6.2 << QStringLiteral("89,9") << -1 << 6 << max << false << 60;
        QTest::newRow("below min") << 10.0 << QStringLiteral("10,0") << 18 << 30 << min << false << 180;
    }

    void wertMitGauge()
    {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, erwartet);
        QFETCH(bool, einheit);
        QFETCH(int, progress);
        TKachel k(QStringLiteral("Durchfluss"), TKachel::Art::Wert);
        k.EinheitLabel()->setText(QStringLiteral("l/min"));
        k.resize(396, 122);
        k.WertSchriftSetzen(34);
        QCOMPARE(k.Gauge()->objectName(), QStringLiteral("GaugeDurchfluss"));
        QCOMPARE(k.WertLabel()->objectName(), QStringLiteral("LabelDurchflussWert"));
        QCOMPARE(k.EinheitLabel()->objectName(), QStringLiteral("LabelDurchflussEinheit"));
        QCOMPARE(k.Gauge()->geometry(), QRect(9, 9, 378, 24));

        // With no minimum the three-argument form is used. Otherwise the form with both limits is
        // used.
        const bool neu = minimum < 0 ? k.WertMitGaugeAnzeigen(text, wert, maximum)
                                     : k.WertMitGaugeAnzeigen(text, wert, minimum, maximum);
        // The first display on a fresh tile always reports a change.
        QVERIFY(neu);
        QCOMPARE(k.WertLabel()->text(), erwartet);
        QCOMPARE(!k.EinheitLabel()->isHidden(), einheit);
        QCOMPARE(k.Gauge()->Progress(), progress);
        if (erwartet == text) // same text again: nothing redrawn
            QVERIFY(!k.WertMitGaugeAnzeigen(text, wert + 100, maximum));
    }
};

// Creates the application and runs every slot of TestKachel.
QTEST_MAIN(TestKachel)
#include "tst_kachel.moc"
