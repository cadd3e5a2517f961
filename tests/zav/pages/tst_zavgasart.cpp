/*
 * Tests the regulator's gas-type pages: page 36 picks the active gas, page 52 lists the ten gas
 * types, and page 53 edits one type's name, factor and flags. One shared 800 x 480 main form is
 * built once. init refills the form's gas table and marks it reported, so every case starts from
 * the same ten names, factors and flags. Cases either build a page directly and feed replies to
 * the form's parser, or connect a simulated regulator over TCP and tap tiles. Taps go through
 * tippen and eingeben, which wait on the form's double-click and menu timers to keep taps and page
 * changes in order. Other checks cover layout, readable captions in every language, how long names
 * are cut or wrapped, and screenshots.
 */
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "programm/Main.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_Gasart.h"
#include "zav/pages/ZAV_GasartKonfigurieren.h"
#include "zav/pages/ZAV_GasartKonfigurierenWerte.h"
#include "zav/pages/ZAV_Home.h"

#include "ZAVGeraeteseitenHilfe.h"
#include "ZAVSeitenHilfe.h"

using namespace ZAVGeraeteseitenHilfe;

// The gas-type pages: the choice of the active gas (36), the list of the ten gas types (52) and one
// gas type's values (53). Looks by visibility, level and editability, layout, the refreshes the
// reply parser asks for, the codes with what they send to a simulated regulator, live values
// arriving through the poll, and the pages on the 800 x 480 panel.
class TestZAVGasart : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and shared by every case until cleanupTestCase deletes it.
    TMainForm* form = nullptr;
    // Set only by live cases; cleanup uses a non-null value to log out and delete it.
    ZavSimulator* sim = nullptr;

    static const QStringList& Namen()
    {
        // Built once as a function-local static; index i is the name that init gives slot i.
        static const QStringList n = {"Argon", "CO2", "Mix 82/18", "Helium", "Gas5", "Gas6", "Gas7", "Gas8", "Gas9",
                                      "Formier"};
        return n;
    }

    // The table as the regulator reported it.
    void tabelleFuellen()
    {
        // Forgets what was reported earlier, so only the 40 replies listed below count as
        // reported.
        form->ZAVBekanntVergessen();
        QStringList gemeldet;
        for (int i = 0; i < ZAVGasartenAnzahl; ++i) {
            form->ZAVGasname[i] = Namen()[i];
            // The factor is in thousandths: slot 4 holds 1200 and shows "1,2", and slot 9 holds
            // 1450 and shows "1,45".
            form->ZAVGasfaktor[i] = 1000 + 50 * i;
            form->ZAVGasSichtbar[i] = true;
            // Slots 0..3 are fixed and slots 4..9 are editable.
            form->ZAVGasAenderbar[i] = i >= 4;
            for (const char* wort : {"gn", "gf", "gs", "gb"})
                gemeldet << QStringLiteral("%1 %2").arg(QLatin1String(wort)).arg(i);
        }
        ZAVSeitenHilfe::Gemeldet(form, gemeldet);
    }

    // A tap once the command lock is free, then the page change it may start.
    void tippen(QWidget* kachel)
    {
        QVERIFY(kachel);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), Frist);
        QTest::mouseClick(kachel, Qt::LeftButton);
        // Waits until the menu timer is idle, so a page change started by the tap has finished
        // before the caller looks at the pages.
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerMenu.isActive(), Frist);
    }

    // Requires an open prompt. It writes the text straight into the editor, waits for the command
    // lock, and confirms. It does not wait for the prompt to close, so each caller checks whether
    // it closed or stayed.
    void eingeben(const QString& text)
    {
        QVERIFY(!form->PanelTexteingabe->isHidden());
        form->FrameTexteingabe->EditText->setText(text);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), Frist);
        form->FrameTexteingabe->Bestaetigen();
    }

    // Reads the caption's text colour, which is black on usable tiles and FarbeGesperrt on greyed
    // ones.
    static QColor Beschriftungsfarbe(const TKachel* k)
    {
        return k->LabelBeschriftung()->palette().color(QPalette::WindowText);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void cleanupTestCase()
    {
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
    }

    void init()
    {
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        form->Benutzerlevel = 1;
        // An empty history, so cases that check the way back start from a known depth.
        form->VerlaufTiefe = 0;
        form->ZAVGasartAuswahl = 0;
        tabelleFuellen();
    }

    void cleanup()
    {
        if (sim) {
            form->ZAVVerbinden(0);
            // The log-out goes out before the simulator goes.
            static_cast<void>(ZAVTest::RuhigAbwarten(form));
            delete sim;
            sim = nullptr;
            qunsetenv("KTS_ZAV_TCP_PORT");
        }
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
    }

    // ---- page 36 ----

    void gasartSichtbarkeit_data()
    {
        QTest::addColumn<QString>("sichtbar"); // slots 0..9, '1' visible
        QTest::newRow("all visible") << "1111111111";
        QTest::newRow("none visible") << "0000000000";
        QTest::newRow("mixed") << "1010000011";
    }

    void gasartSichtbarkeit()
    {
        QFETCH(QString, sichtbar);
        for (int i = 0; i < ZAVGasartenAnzahl; ++i)
            form->ZAVGasSichtbar[i] = sichtbar.at(i) == QLatin1Char('1');
        ZAVSeitenHilfe::SeiteBauen(form, 36);
        TFrameZAVGasart* s = FrameZAVGasart.data();
        QVERIFY(s);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelGasartAuswaehlen"));
        for (int i = 0; i < ZAVGasartenAnzahl; ++i) {
            const bool an = sichtbar.at(i) == QLatin1Char('1');
            TZAVKachel* k = s->PanelGasart[i];
            QCOMPARE(k->Beschriftung(), QStringLiteral("Gas %1").arg(i + 1));
            QCOMPARE(k->Bedienbar(), an);
            QCOMPARE(s->LabelGasartTyp[i]->isVisible(), an);
            QCOMPARE(s->LabelGasartTyp[i]->text(), Namen()[i]);
            // An invisible slot has its tile locked, its type label hidden and its caption greyed.
            QCOMPARE(Beschriftungsfarbe(k), an ? QColor(Qt::black) : TKachel::FarbeGesperrt);
            // A greyed tile is never lit.
            s->Markieren(k->HoverIndex());
            QCOMPARE(k->Beleuchtet(), an);
        }
        // The page shows no active gas; a "gs" reply shows a change at once.
        form->ZAVAntwortAuswerten(QStringLiteral("gs 1 %1").arg(sichtbar.at(1) == QLatin1Char('1') ? 0 : 1));
        QCOMPARE(s->PanelGasart[1]->Bedienbar(), sichtbar.at(1) != QLatin1Char('1'));
    }

    void gasartAufbau()
    {
        ZAVSeitenHilfe::SeiteBauen(form, 36);
        TFrameZAVGasart* s = FrameZAVGasart.data();
        QVERIFY(s);
        const TKachelRaster r = TSeitenFrame::Raster(s->width(), s->height());
        const int fh = r.Schrifthoehe(5, 10);
        for (int i = 0; i < ZAVGasartenAnzahl; ++i) {
            // The choice tiles carry the commands 92 to 101.
            QCOMPARE(s->PanelGasart[i]->Befehlscode(), 92 + i);
            QCOMPARE(s->PanelGasart[i]->geometry(), r.Zelle(i % 4, i / 4));
            QVERIFY(!s->PanelGasart[i]->SymbolSichtbar());
            // A name takes the whole width inside the lit border.
            QCOMPARE(s->LabelGasartTyp[i]->geometry(),
                     QRect(KachelInnenrand, r.Hoehe / 2 - fh / 2, r.Breite - 2 * KachelInnenrand, fh));
        }
        QCOMPARE(s->Panel1->geometry(), r.Zelle(2, 2));
        QCOMPARE(s->Panel6->geometry(), r.Zelle(3, 2));
        QCOMPARE(s->Panel1->palette().color(QPalette::Window), TKachel::FarbeFueller);
        // The switcher frees the page when the home page is built.
        form->FrameAnzeigen(34);
        // The page's QPointer turns null once the home page replaces it.
        QVERIFY(!FrameZAVGasart);
    }

    void gasartWaehlen_data()
    {
        QTest::addColumn<int>("kachel");
        QTest::newRow("Gas 1") << 0;
        QTest::newRow("Gas 10") << 9;
    }

    // Without a link nothing is sent; the choice and the way home stay.
    void gasartWaehlen()
    {
        QFETCH(int, kachel);
        form->AktuelleSeite = 34;
        form->VerlaufTiefe = 0;
        form->ZAVAktiveGasart = -1;
        // Command 85 opens page 36 from the home page, as the frame check below shows.
        form->BefehlAusfuehren(85);
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QVERIFY(FrameZAVGasart);
        tippen(FrameZAVGasart->PanelGasart[kachel]);
        // The tap stores the chosen slot in the form even without a link.
        QCOMPARE(form->ZAVAktiveGasart, kachel);
        QCOMPARE(form->AktuelleSeite, 34);
        // After the tap the history holds two entries, with page 36 at index 1.
        QCOMPARE(int(form->VerlaufTiefe), 2);
        QCOMPARE(form->Navigationsverlauf[1], 36);
        QTRY_VERIFY(!FrameZAVGasart);
    }

    // ---- page 52 ----

    void konfigurieren_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 0") << 0;
        QTest::newRow("level 3") << 3;
    }

    void konfigurieren()
    {
        QFETCH(int, level);
        // Levels 0 and 3 must give the same list: the user level changes nothing on page 52.
        form->Benutzerlevel = level;
        ZAVSeitenHilfe::SeiteBauen(form, 52);
        TFrameZAVGasartKonfigurieren* s = FrameZAVGasartKonfigurieren.data();
        QVERIFY(s);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelGasartenKonfigurieren"));
        const TKachelRaster r = TSeitenFrame::Raster(s->width(), s->height());
        const int fh = r.Schrifthoehe(5, 10);
        for (int i = 0; i < ZAVGasartenAnzahl; ++i) {
            // List tiles carry the commands 197 to 206; Load and Save follow with 207 and 208.
            QCOMPARE(s->PanelGasart[i]->Befehlscode(), 197 + i);
            QCOMPARE(s->LabelGasartTyp[i]->text(), Namen()[i]);
            // The factors the regulator reported show at once.
            QCOMPARE(s->LabelGasartFaktor[i]->text(),
                     TFrameZAVGasartKonfigurierenWerte::FaktorText(form->ZAVGasfaktor[i] / 1000.0));
            QCOMPARE(s->LabelGasartTyp[i]->geometry(),
                     QRect(KachelInnenrand, r.Hoehe / 4 - fh / 2, r.Breite - 2 * KachelInnenrand, fh));
            // The factor's centre sits at 2.2 quarter-heights. With Hoehe 140 that is int(2.2 *
            // 35) = 77, less fh / 2. The label is inset by 9 px on each side.
            QCOMPARE(s->LabelGasartFaktor[i]->geometry(),
                     QRect(9, int(2.2 * (r.Hoehe / 4)) - fh / 2, r.Breite - 18, fh));
        }
        QCOMPARE(s->PanelLaden->Befehlscode(), 207);
        QCOMPARE(s->PanelSpeichern->Befehlscode(), 208);
        QCOMPARE(s->PanelLaden->geometry(), r.Zelle(2, 2));
        QCOMPARE(s->PanelSpeichern->geometry(), r.Zelle(3, 2));
        QVERIFY(QFile::exists(TFrameZAVGasartKonfigurieren::RSSVGDocumentLaden));
        QVERIFY(QFile::exists(TFrameZAVGasartKonfigurieren::RSSVGDocumentSpeichern));
        QVERIFY(s->PanelLaden->Bedienbar() && s->PanelLaden->SymbolSichtbar());
        QVERIFY(s->PanelSpeichern->Bedienbar() && s->PanelSpeichern->SymbolSichtbar());
        // An invisible gas type can still be opened here.
        form->ZAVAntwortAuswerten(QStringLiteral("gs 6 0"));
        // Unlike on page 36, the hidden slot's tile stays usable, so it can be configured.
        QVERIFY(s->PanelGasart[6]->Bedienbar());
    }

    void konfigurierenOeffnen()
    {
        form->AktuelleSeite = 52;
        ZAVSeitenHilfe::SeiteBauen(form, 52);
        QVERIFY(FrameZAVGasartKonfigurieren);
        tippen(FrameZAVGasartKonfigurieren->PanelGasart[9]);
        // Tapping list tile 9 stores the selection, switches to page 53 and frees page 52.
        QCOMPARE(form->ZAVGasartAuswahl, 9);
        QCOMPARE(form->AktuelleSeite, 53);
        QVERIFY(!FrameZAVGasartKonfigurieren);
        QVERIFY(FrameZAVGasartKonfigurierenWerte);
        // The title shows the 1-based slot, so slot 9 reads "Gas 10".
        QCOMPARE(form->LabelMenu->text(), Texte("LabelGasartenKonfigurieren") + QStringLiteral(": ")
                                              + Texte("LabelGas") + QStringLiteral(" 10"));
        QCOMPARE(FrameZAVGasartKonfigurierenWerte->LabelGasnameText->text(), Namen()[9]);
        // 1450 / 1000 shows as "1,45".
        QCOMPARE(FrameZAVGasartKonfigurierenWerte->LabelFaktorWert->text(), QStringLiteral("1,45"));
    }

    // ---- the reply parser's refreshes of pages 36, 52 and 53 ----

    void antworten_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");   // expected name of the slot on 36 and 52
        QTest::addColumn<QString>("faktor"); // expected factor text of the slot on 52 and 53
        // Everything after the slot number becomes the name, blanks included. "gn 10 X" is out of
        // range, so slot 9 keeps "Formier". A factor of 0 or a non-number leaves 1200 ("1,2"),
        // while 1250 shows "1,25".
        QTest::newRow("name of three words") << "gn 2 Ar CO2 18" << 2 << "Ar CO2 18" << "1,1";
        QTest::newRow("slot 9 of the table") << "gn 9 He" << 9 << "He" << "1,45";
        QTest::newRow("slot out of range") << "gn 10 X" << 9 << "Formier" << "1,45";
        QTest::newRow("factor 1250") << "gf 4 1250" << 4 << "Gas5" << "1,25";
        QTest::newRow("factor 0 keeps the old") << "gf 4 0" << 4 << "Gas5" << "1,2";
        QTest::newRow("factor not a number") << "gf 4 x" << 4 << "Gas5" << "1,2";
    }

    void antworten()
    {
        QFETCH(QString, zeile);
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(QString, faktor);
        // The selection is set to the row's slot so page 53 shows that same slot.
        form->ZAVGasartAuswahl = slot;
        // All three pages at once: each of 53 and 52 frees only the other one of them.
        ZAVSeitenHilfe::SeiteBauen(form, 36);
        form->FrameAnzeigen(53);
        form->FrameAnzeigen(52);
        TFrameZAVGasart* gasart = FrameZAVGasart.data();
        TFrameZAVGasartKonfigurieren* liste = FrameZAVGasartKonfigurieren.data();
        TFrameZAVGasartKonfigurierenWerte* werte = FrameZAVGasartKonfigurierenWerte.data();
        QVERIFY(gasart && liste && werte);

        form->ZAVAntwortAuswerten(zeile);
        QCOMPARE(gasart->LabelGasartTyp[slot]->text(), name);
        QCOMPARE(liste->LabelGasartTyp[slot]->text(), name);
        QCOMPARE(werte->LabelGasnameText->text(), name);
        // Name rows change no factor, so the factor is compared only for "gf" rows.
        if (zeile.startsWith(QLatin1String("gf"))) {
            QCOMPARE(liste->LabelGasartFaktor[slot]->text(), faktor);
            QCOMPARE(werte->LabelFaktorWert->text(), faktor);
        }
    }

    // ---- page 53 ----

    void werte_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("aenderbar");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("level 1, fixed type") << 1 << false << true;
        QTest::newRow("level 2, editable type") << 2 << true << false;
        QTest::newRow("level 3, fixed type") << 3 << false << false;
        QTest::newRow("level 3, editable type") << 3 << true << true;
    }

    void werte()
    {
        QFETCH(int, level);
        QFETCH(bool, aenderbar);
        QFETCH(bool, sichtbar);
        form->Benutzerlevel = level;
        // Slot 4 starts as "Gas5" with factor 1200, which the checks below expect as "1,2".
        form->ZAVGasartAuswahl = 4;
        form->ZAVGasAenderbar[4] = aenderbar;
        form->ZAVGasSichtbar[4] = sichtbar;
        ZAVSeitenHilfe::SeiteBauen(form, 53);
        TFrameZAVGasartKonfigurierenWerte* s = FrameZAVGasartKonfigurierenWerte.data();
        QVERIFY(s);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelGasartenKonfigurieren") + QStringLiteral(": ")
                                              + Texte("LabelGas") + QStringLiteral(" 5"));
        QCOMPARE(s->LabelGasnameText->text(), QStringLiteral("Gas5"));
        QCOMPARE(s->LabelFaktorWert->text(), QStringLiteral("1,2"));
        QCOMPARE(s->PanelSichtbar->Symbol(), sichtbar ? TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentJa
                                                      : TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentNein);
        QCOMPARE(s->PanelAenderbar->Symbol(), aenderbar ? TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentJa
                                                        : TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentNein);
        // Name and factor take taps only while the type is editable, their captions stay black.
        QCOMPARE(s->PanelGasname->Bedienbar(), aenderbar);
        QCOMPARE(s->PanelFaktor->Bedienbar(), aenderbar);
        QCOMPARE(Beschriftungsfarbe(s->PanelGasname), QColor(Qt::black));
        QCOMPARE(Beschriftungsfarbe(s->PanelFaktor), QColor(Qt::black));
        QVERIFY(s->PanelSichtbar->Bedienbar());
        // The editable flag is the manufacturer's: below level 3 the tile is an empty cell.
        const bool hersteller = level == 3;
        QCOMPARE(s->PanelAenderbar->Bedienbar(), hersteller);
        QCOMPARE(s->PanelAenderbar->Verborgen(), !hersteller);
        QCOMPARE(s->PanelAenderbar->LabelBeschriftung()->isVisible(), hersteller);
        QCOMPARE(s->PanelAenderbar->SymbolSichtbar(), hersteller);
        s->Markieren(s->PanelAenderbar->HoverIndex());
        QCOMPARE(s->PanelAenderbar->Beleuchtet(), hersteller);
        // Clears the highlight before the background is read, so a lit tile does not hide
        // FarbeRuhe.
        s->Markieren(0);
        QCOMPARE(s->PanelAenderbar->Hintergrund(), hersteller ? TKachel::FarbeRuhe : TKachel::FarbeFueller);
        // A tap on the empty cell sends nothing.
        if (!hersteller) {
            QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), Frist);
            QTest::mouseClick(s->PanelAenderbar, Qt::LeftButton);
            QVERIFY(!form->TimerDoppelklick.isActive());
        }

        const TKachelRaster r = TSeitenFrame::Raster(s->width(), s->height());
        const int fh = r.Schrifthoehe(3.5, 7);
        // Page 53 uses two-column-wide cells: two rows of settings, then Panel1 and Panel6 in row
        // 2.
        QCOMPARE(s->PanelGasname->geometry(), r.Zelle(0, 0, 2));
        QCOMPARE(s->PanelFaktor->geometry(), r.Zelle(2, 0, 2));
        QCOMPARE(s->PanelSichtbar->geometry(), r.Zelle(0, 1, 2));
        QCOMPARE(s->PanelAenderbar->geometry(), r.Zelle(2, 1, 2));
        QCOMPARE(s->Panel1->geometry(), r.Zelle(0, 2, 2));
        QCOMPARE(s->Panel6->geometry(), r.Zelle(2, 2, 2));
        // The value label spans 2 * Breite + 6 with 9 px taken off each side. With Breite 190 it
        // is 368 px wide.
        QCOMPARE(s->LabelFaktorWert->geometry(), QRect(9, r.Hoehe / 4 - fh / 2, 2 * r.Breite + 6 - 18, fh));
        QCOMPARE(s->LabelGasnameText->geometry(), s->LabelFaktorWert->geometry());
    }

    // Replies for the slot shown refresh the page; replies for other slots leave it.
    void werteAntworten()
    {
        form->ZAVGasartAuswahl = 4;
        form->ZAVGasAenderbar[4] = false;
        ZAVSeitenHilfe::SeiteBauen(form, 53);
        TFrameZAVGasartKonfigurierenWerte* s = FrameZAVGasartKonfigurierenWerte.data();
        QVERIFY(s);
        // "gb 4 1" makes the shown slot editable: the name tile unlocks at once and the flag shows
        // Ja.
        form->ZAVAntwortAuswerten(QStringLiteral("gb 4 1"));
        QVERIFY(s->PanelGasname->Bedienbar());
        QCOMPARE(s->PanelAenderbar->Symbol(), TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentJa);
        form->ZAVAntwortAuswerten(QStringLiteral("gs 4 0"));
        QCOMPARE(s->PanelSichtbar->Symbol(), TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentNein);
        form->ZAVAntwortAuswerten(QStringLiteral("gf 4 2000"));
        // 2000 thousandths show as "2", without trailing decimals.
        QCOMPARE(s->LabelFaktorWert->text(), QStringLiteral("2"));
        // These replies are for slot 3, so the page for slot 4 keeps its name and its unlocked
        // name tile.
        form->ZAVAntwortAuswerten(QStringLiteral("gn 3 Anders"));
        QCOMPARE(s->LabelGasnameText->text(), QStringLiteral("Gas5"));
        form->ZAVAntwortAuswerten(QStringLiteral("gb 3 0"));
        QVERIFY(s->PanelGasname->Bedienbar());
    }

    // Without a link a prompt still opens, and its answer sends nothing.
    void promptsOhneVerbindung()
    {
        form->ZAVGasartAuswahl = 5;
        ZAVSeitenHilfe::SeiteBauen(form, 53);
        QVERIFY(FrameZAVGasartKonfigurierenWerte);
        tippen(FrameZAVGasartKonfigurierenWerte->PanelFaktor);
        // Context 9 is the factor prompt. It opens with slot 5's 1250 as 1.25.
        QCOMPARE(form->Eingabekontext, 9);
        QCOMPARE(form->ZAVGasfaktorEingabe, 1.25);
        // Outside 0.5..3.0 the entry is refused and the prompt stays.
        eingeben(QStringLiteral("3,1"));
        QVERIFY(!form->PanelTexteingabe->isHidden());
        QCOMPARE(form->ZAVGasfaktor[5], 1250);
        eingeben(QStringLiteral("1,1875"));
        QTRY_VERIFY(form->PanelTexteingabe->isHidden());
        // 1187.5 thousandths are stored as 1188. Together with 1062.5 sent as 1062 in codesSenden,
        // both halves land on the even value.
        QCOMPARE(form->ZAVGasfaktor[5], 1188);
    }

    // ---- what the codes send, against a simulated regulator ----

    void codesSenden()
    {
        sim = new ZavSimulator;
        sim->setDrift(false);
        QVERIFY(sim->starteTcp(0));
        form->Benutzerlevel = 3;
        // Every simulated slot is made editable and slot 9 visible, so the name, factor and both
        // flags of slot 9 can be tapped at level 3.
        for (auto& g : sim->zustand().einstellungen.gasarten)
            g.aenderbar = true;
        sim->zustand().einstellungen.gasarten[9].sichtbar = true;
        QVERIFY(SimVerbinden(form, sim));
        // Each flag's tap is counted on the wire.
        const OhneKopien ohneKopien(form);
        form->AktuelleSeite = 52;
        ZAVSeitenHilfe::SeiteBauen(form, 52);
        tippen(FrameZAVGasartKonfigurieren->PanelGasart[9]);
        TFrameZAVGasartKonfigurierenWerte* s = FrameZAVGasartKonfigurierenWerte.data();
        QVERIFY(s);
        // The poll fills the page from the regulator.
        QTRY_COMPARE_WITH_TIMEOUT(s->LabelFaktorWert->text(), QStringLiteral("1"), Frist);

        // Pausing the poll leaves only the tap's own requests in the simulator's log, so the
        // Anfragen comparisons below see nothing else.
        PollAnhalten(form, sim);
        tippen(s->PanelGasname);
        // Context 8 is the name prompt.
        QCOMPARE(form->Eingabekontext, 8);
        // A name the regulator could not hand back is refused with its reason; nothing goes out.
        eingeben(QStringLiteral("Ar err"));
        QVERIFY(!form->PanelHinweis->isHidden());
        QCOMPARE(form->FrameHinweis->LabelHinweis->text(), Texte("LabelGasnameWortErr"));
        tippen(form->FrameHinweis->PanelOK);
        QVERIFY(form->PanelHinweis->isHidden());
        // The hint closes with OK, but the name prompt stays open for another try.
        QVERIFY(!form->PanelTexteingabe->isHidden());
        QCOMPARE(Anfragen(sim), QStringList());
        // Blanks and the characters file names may not hold are refused by the entry itself.
        eingeben(QStringLiteral("Helium"));
        QTRY_VERIFY(form->PanelTexteingabe->isHidden());
        QVERIFY(Anfragen(sim).contains(QStringLiteral("gn 9 Helium")));
        QCOMPARE(sim->zustand().einstellungen.gasarten[9].name, QByteArray("Helium"));
        QTRY_COMPARE_WITH_TIMEOUT(s->LabelGasnameText->text(), QStringLiteral("Helium"), Frist);

        PollAnhalten(form, sim);
        tippen(s->PanelFaktor);
        eingeben(QStringLiteral("1,0625"));
        QTRY_VERIFY(form->PanelTexteingabe->isHidden());
        // 1,0625 goes out as 1062 thousandths, and the page then shows "1,062".
        QVERIFY(Anfragen(sim).contains(QStringLiteral("gf 9 1062")));
        QTRY_COMPARE_WITH_TIMEOUT(s->LabelFaktorWert->text(), QStringLiteral("1,062"), Frist);

        // The flags are sent inverted; the page shows them when the regulator's reply comes back.
        PollAnhalten(form, sim);
        // Slot 9 is visible, so the tap sends "gs 9 0".
        tippen(s->PanelSichtbar);
        QCOMPARE(Anfragen(sim), QStringList{QStringLiteral("gs 9 0")});
        QCOMPARE(s->PanelSichtbar->Symbol(), TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentNein);
        // Clears the simulator's log so the next comparison sees only the "gb" request.
        sim->protokollLeeren();
        tippen(s->PanelAenderbar);
        QCOMPARE(Anfragen(sim), QStringList{QStringLiteral("gb 9 0")});
        QCOMPARE(s->PanelAenderbar->Symbol(), TFrameZAVGasartKonfigurierenWerte::RSSVGDocumentNein);
        // Once the editable flag is cleared, the name tile locks.
        QVERIFY(!s->PanelGasname->Bedienbar());
        QVERIFY(form->ZAVAenderungenOffen);
        // Releases the pause taken by PollAnhalten so the poll runs again.
        ZAVTest::PollPause.freigeben();
    }

    // The choice page follows the regulator through the poll, and a tap sets the active gas.
    void liveAufDerGasartSeite()
    {
        sim = new ZavSimulator;
        sim->setDrift(false);
        QVERIFY(sim->starteTcp(0));
        QVERIFY(SimVerbinden(form, sim));
        form->AktuelleSeite = 34;
        ZAVSeitenHilfe::SeiteBauen(form, 34);
        tippen(FrameZAVHome->PanelGasart);
        TFrameZAVGasart* s = FrameZAVGasart.data();
        QVERIFY(s);
        QCOMPARE(form->AktuelleSeite, 36);

        // The simulator's slots are changed behind the page's back; only the poll can bring the
        // changes onto page 36.
        sim->zustand().einstellungen.gasarten[3].name = "Helium";
        sim->zustand().einstellungen.gasarten[5].sichtbar = false;
        // A pass of this page reads twenty values.
        QTRY_COMPARE_WITH_TIMEOUT(s->LabelGasartTyp[3]->text(), QStringLiteral("Helium"), Frist);
        QTRY_VERIFY_WITH_TIMEOUT(!s->PanelGasart[5]->Bedienbar(), Frist);
        QVERIFY(!s->LabelGasartTyp[5]->isVisible());
        QVERIFY(s->PanelGasart[3]->Bedienbar());

        PollAnhalten(form, sim);
        tippen(s->PanelGasart[3]);
        // The first request after the pause is the choice; the simulator takes slot 3 as active
        // and the form returns to the home page.
        QCOMPARE(Anfragen(sim).value(0), QStringLiteral("ga 3"));
        QCOMPARE(sim->zustand().einstellungen.aktiveGasart, 3);
        QCOMPARE(form->AktuelleSeite, 34);
        ZAVTest::PollPause.freigeben();
        // The home page shows the new name only after the released poll has read it back.
        QTRY_COMPARE_WITH_TIMEOUT(FrameZAVHome->LabelGasartTyp->text(), QStringLiteral("Helium"), Frist);
    }

    // A name wider than a tile even at the tile's smallest font (one from a file may have 44
    // characters): on every tile that shows it at that font and cut at its end, whole in the prompt
    // that changes it.
    void langerGasname_data()
    {
        // The name has 44 characters, which the case comment gives as the longest possible.
        const QString lang = QStringLiteral("Schutzgas Argon-Kohlendioxid für Schweißnaht");
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("name");
        QTest::newRow("zav34-home") << 34 << lang;
        QTest::newRow("zav36-gas-choice") << 36 << lang;
        QTest::newRow("zav52-gas-list") << 52 << lang;
        QTest::newRow("zav53-gas-values") << 53 << lang;
    }

    void langerGasname()
    {
        QFETCH(int, seite);
        QFETCH(QString, name);
        form->ZAVGasname[4] = name;
        form->ZAVAktiveGasart = 4;
        form->ZAVGasartAuswahl = 4;
        // The home page draws the gas only on a link.
        ZAVSeitenHilfe::Verbindung(form, seite == 34 ? 1 : 0);
        ZAVSeitenHilfe::Gemeldet(form, {"ga"});
        ZAVSeitenHilfe::SeiteBauen(form, seite);
        QLabel* l = seite == 34   ? FrameZAVHome->LabelGasartTyp
                    : seite == 36 ? FrameZAVGasart->LabelGasartTyp[4]
                    : seite == 52 ? FrameZAVGasartKonfigurieren->LabelGasartTyp[4]
                                  : FrameZAVGasartKonfigurierenWerte->LabelGasnameText;
        QVERIFY(l->isVisible());
        QVERIFY(BildSpeichern(form, QStringLiteral("%1-long-gas-name").arg(QLatin1String(QTest::currentDataTag()))));

        QVERIFY2(l->font().pixelSize() >= KachelSchriftMinimum, qPrintable(QString::number(l->font().pixelSize())));
        const QString gezeigt = l->text();
        // The shown text must end with the ellipsis U+2026 and be a non-empty prefix of the name,
        // so the cut happens only at the end.
        QVERIFY2(gezeigt.endsWith(QChar(0x2026)) && gezeigt.size() > 1
                     && name.startsWith(gezeigt.chopped(1)),
                 qPrintable(gezeigt));
        // The cut text must also fit the label's content width at the label's own font.
        const int breite = QFontMetrics(l->font()).horizontalAdvance(gezeigt);
        QVERIFY2(breite <= l->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 px in %2 px").arg(breite).arg(l->contentsRect().width())));

        if (seite == 53) {
            tippen(FrameZAVGasartKonfigurierenWerte->PanelGasname);
            QCOMPARE(form->Eingabekontext, 8);
            // The prompt opens with the whole name. Confirming it unchanged must keep all 44
            // characters in the form.
            QCOMPARE(form->FrameTexteingabe->EditText->text(), name);
            QVERIFY(BildSpeichern(form, QStringLiteral("zav53-long-gas-name-prompt")));
            eingeben(form->FrameTexteingabe->EditText->text());
            QTRY_VERIFY(form->PanelTexteingabe->isHidden());
            QCOMPARE(form->ZAVGasname[4], name);
        }
    }

    // The longest names the prompt takes, in its widest letters, stay whole on every single-width
    // tile, in every language: inside the tile's lit border, clear of the caption and of the factor,
    // not below the tiles' smallest type. Ordinary names keep one line at the tile's full size.
    void gasnameGanz_data()
    {
        const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
        // Language files are loaded from "translations" under KTS_BINARY_DIR, or under the working
        // directory when that variable is empty.
        SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                                  + QStringLiteral("/translations"));
        QTest::addColumn<int>("locale");
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("volleGroesse"); // one line at the font of the tile's cell height
        const std::pair<const char*, const char*> namen[] = {{"W", "WWWWWWWWW"},
                                                            {"at", "@@@@@@@@@"},
                                                            {"AE", "\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6"},
                                                            {"M-blank", "MMMM MMMM"},
                                                            {"mix", "Ar/CO2 18"},
                                                            {"argon", "Argon"}};
        // 6 languages times 3 pages times 6 names gives 108 rows. volleGroesse holds only for
        // names under nine characters, so "Argon" is true and "Ar/CO2 18" is false.
        for (int sprache : {LocaleDeutsch, LocaleEnglisch, LocaleFranzoesisch, LocaleItalienisch, LocaleSpanisch,
                            LocalePolnisch})
            for (int seite : {34, 36, 52})
                for (const auto& [kurz, name] : namen) {
                    const QString n = QString::fromUtf8(name);
                    QTest::addRow("zav%d-gas-name-%s-%s", seite, qPrintable(SprachKuerzel(sprache)), kurz)
                        << sprache << seite << n << (n.size() < 9);
                }
    }

    void gasnameGanz()
    {
        QFETCH(int, locale);
        QFETCH(int, seite);
        QFETCH(QString, name);
        QFETCH(bool, volleGroesse);
        QVERIFY(ProgrammspracheLaden(locale));
        form->ZAVGasname[4] = name;
        form->ZAVAktiveGasart = 4;
        ZAVSeitenHilfe::Verbindung(form, seite == 34 ? 1 : 0);
        ZAVSeitenHilfe::Gemeldet(form, {"ga"});
        ZAVSeitenHilfe::SeiteBauen(form, seite);
        const QLabel* l = seite == 34   ? FrameZAVHome->LabelGasartTyp
                          : seite == 36 ? FrameZAVGasart->LabelGasartTyp[4]
                                        : FrameZAVGasartKonfigurieren->LabelGasartTyp[4];
        const QWidget* kachel = l->parentWidget();
        QVERIFY(l->isVisibleTo(form));
        QVERIFY(BildSpeichern(form, QLatin1String(QTest::currentDataTag())));

        // Whole: the lines, joined again where they were broken, are the name.
        const QStringList zeilen = l->text().split(QLatin1Char('\n'));
        // At most two lines are allowed, joined with nothing (a break inside a word) or with a
        // blank (a break at a blank, as in "MMMM MMMM").
        QVERIFY2(zeilen.size() <= 2 && (zeilen.join(QString()) == name || zeilen.join(QLatin1Char(' ')) == name),
                 qPrintable(l->text()));
        const QFont schrift = l->font();
        QVERIFY2(schrift.pixelSize() >= KachelSchriftMinimum, qPrintable(QString::number(schrift.pixelSize())));
        const QFontMetrics fm(schrift);
        // The text's box is computed in label coordinates and moved by the label's position into
        // tile coordinates, so it can be compared with the tile's inner rectangle.
        QRect text = fm.boundingRect(l->contentsRect(), int(l->alignment()), l->text());
        text.translate(l->pos());
        const QRect innen = kachel->rect().marginsRemoved(
            QMargins(KachelInnenrand, KachelInnenrand, KachelInnenrand, KachelInnenrand));
        // The line boxes may reach a row past the label's own box (as every name always did); they
        // stay inside its width and inside the tile.
        QVERIFY2(innen.contains(text) && text.left() >= l->x() && text.right() <= l->geometry().right(),
                 qPrintable(QStringLiteral("text %1..%2 x %3..%4, label %5..%6 x %7..%8, tile inside %9..%10")
                                .arg(text.left()).arg(text.right()).arg(text.top()).arg(text.bottom())
                                .arg(l->geometry().left()).arg(l->geometry().right())
                                .arg(l->geometry().top()).arg(l->geometry().bottom())
                                .arg(innen.left()).arg(innen.right())));
        // Clear of the caption and, on the gas list, of the factor below the name.
        for (const QLabel* anderes : kachel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (anderes != l && anderes->isVisibleTo(kachel) && !anderes->text().isEmpty())
                QVERIFY2(!anderes->geometry().intersects(l->geometry()) && !anderes->geometry().intersects(text),
                         qPrintable(anderes->objectName()));
        if (volleGroesse) {
            QCOMPARE(l->text(), name);
            const QWidget* seiteW = kachel->parentWidget();
            // The expected full size comes from a probe label given the same cell-height font that
            // the tile uses, computed from the page's own size.
            const TKachelRaster r = TKachelRaster::Berechnen(seiteW->width(), seiteW->height());
            QLabel probe;
            probe.setFont(ArialSchrift());
            SchriftZellhoeheSetzen(&probe, r.Schrifthoehe(5.0, 10.0));
            QCOMPARE(schrift.pixelSize(), probe.font().pixelSize());
        }
        // German is restored because later cases compare against German texts.
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // Every language's captions fit the tiles.
    void sprachen_data() { SprachenTabelle(); }

    void sprachen()
    {
        QFETCH(int, locale);
        QVERIFY(ProgrammspracheLaden(locale));
        // Level 3 shows page 53's editable tile, so its caption is checked too.
        form->Benutzerlevel = 3;
        for (int seite : {36, 52, 53}) {
            ZAVSeitenHilfe::SeiteBauen(form, seite);
            QWidget* s = seite == 36 ? static_cast<QWidget*>(FrameZAVGasart.data()) : seite == 52 ? static_cast<QWidget*>(FrameZAVGasartKonfigurieren.data()) : static_cast<QWidget*>(FrameZAVGasartKonfigurierenWerte.data());
            QVERIFY(s);
            QString fehler;
            QVERIFY2(SeiteLesbar(s, &fehler), qPrintable(QString::number(seite) + QStringLiteral(": ") + fehler));
            if (seite == 52)
                QCOMPARE(FrameZAVGasartKonfigurieren->PanelLaden->Beschriftung() == QStringLiteral("Laden"),
                         locale == LocaleDeutsch);
        }
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // ---- the pages on the 800 x 480 panel ----

    void bilder_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("aenderbar");
        QTest::newRow("zav36-gas-choice") << 36 << 1 << true;
        QTest::newRow("zav52-gas-list") << 52 << 1 << true;
        QTest::newRow("zav53-gas-values-level1-fixed") << 53 << 1 << false;
        QTest::newRow("zav53-gas-values-level3-editable") << 53 << 3 << true;
    }

    void bilder()
    {
        QFETCH(int, seite);
        QFETCH(int, level);
        QFETCH(bool, aenderbar);
        form->Benutzerlevel = level;
        // Two hidden slots and a longer name for slot 9 show greyed tiles and long text in the
        // pictures.
        form->ZAVGasSichtbar[2] = false;
        form->ZAVGasSichtbar[7] = false;
        form->ZAVGasname[9] = QStringLiteral("Formiergas");
        form->ZAVGasartAuswahl = 9;
        form->ZAVGasAenderbar[9] = aenderbar;
        ZAVSeitenHilfe::SeiteBauen(form, seite);
        QWidget* s = seite == 36 ? static_cast<QWidget*>(FrameZAVGasart.data())
                     : seite == 52 ? static_cast<QWidget*>(FrameZAVGasartKonfigurieren.data())
                                   : static_cast<QWidget*>(FrameZAVGasartKonfigurierenWerte.data());
        QVERIFY(s);
        if (seite == 52) {
            QStringList faktoren;
            for (int i = 0; i < ZAVGasartenAnzahl; ++i)
                faktoren.append(TFrameZAVGasartKonfigurierenWerte::FaktorText(form->ZAVGasfaktor[i] / 1000.0));
            // Pushes the factor texts and lights the Save tile, so page 52's picture also shows
            // factors and a highlight.
            FrameZAVGasartKonfigurieren->FaktorenAnzeigen(faktoren);
            FrameZAVGasartKonfigurieren->Markieren(FrameZAVGasartKonfigurieren->PanelSpeichern->HoverIndex());
        }
        // The page must cover the main panel exactly.
        QCOMPARE(s->geometry(), form->PanelMain->rect());
        QString fehler;
        QVERIFY2(SeiteLesbar(s, &fehler), qPrintable(fehler));
        QVERIFY(BildSpeichern(form, QLatin1String(QTest::currentDataTag())));
    }
};

int main(int argc, char* argv[])
{
    return ZAVGeraeteseitenHilfe::AufPanelAusfuehren<TestZAVGasart>(argc, argv);
}

#include "tst_zavgasart.moc"
