#include <QLabel>
#include <QtTest>

#include <algorithm>

#include "programm/Main.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_Shunttyp.h"

#include "ZAVSeitenHilfe.h"

namespace {

// A pointer move over the widget; two positions, so it also moves when the pointer was already
// at the first one (a move to the same place sends nothing).
void ueberfahren(QWidget* w)
{
    QTest::mouseMove(w, QPoint(2, 2));
    QTest::mouseMove(w, QPoint(6, 6));
}

} // namespace

// The shunt-type page: the tiles from the ratings of the settings, the chosen tile, hover that
// restores exactly those colours, the choice from the device-settings menu, and the page as the
// first step of a monitoring start (pending choice, Back, the chosen slot afterwards).
class TestZAVShunttyp : public QObject
{
    Q_OBJECT

private:
    TMainForm* form = nullptr;

    TFrameZAVShunttyp* seite() const { return FrameZAVShunttyp.data(); }

    void ratings(std::initializer_list<int> werte)
    {
        std::fill(std::begin(form->Shunttypen), std::end(form->Shunttypen), 0);
        std::copy(werte.begin(), werte.end(), form->Shunttypen);
    }

    // Page 59 opened from the device-settings menu (50 beneath).
    void ausMenue()
    {
        form->VerlaufTiefe = 1;
        form->Navigationsverlauf[0] = 50;
        ZAVSeitenHilfe::SeiteBauen(form, 59);
        QVERIFY(seite());
    }

    // The page as the monitoring start opens it: question 7 answered Ja on the home page.
    void fuerMonitoring()
    {
        form->VerlaufTiefe = 1;
        form->Navigationsverlauf[0] = 0;
        ZAVSeitenHilfe::SeiteBauen(form, 34);
        form->Hinweisfrage = 7;
        form->BefehlAusfuehren(250);
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 59);
        QVERIFY(seite());
        form->TimerDoppelklick.stop();
    }

    void tippen(QWidget* w)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), 30000);
        QTest::mouseClick(w, Qt::LeftButton);
    }

    QString navigation() const { return form->FrameNavigation->LabelShunttyp->text(); }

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

    void cleanupTestCase() { delete form; }

    void init()
    {
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        form->AktivesGeraet = 2;
        form->Benutzerlevel = 1;
        ratings({150, 300, 500});
        form->Shunttyp = 1;
    }

    // Per tile: "F" filler (empty, disabled, no texts), "W" white, "C" chosen.
    void tiles_data()
    {
        QTest::addColumn<QList<int>>("werte");
        QTest::addColumn<int>("shunttyp");
        QTest::addColumn<QString>("aussehen");
        QTest::newRow("defaults, slot 1") << QList<int>{150, 300, 500} << 1 << "WCWFFFFF";
        QTest::newRow("eight ratings, slot 7") << QList<int>{150, 200, 250, 300, 350, 400, 500, 600} << 7
                                               << "WWWWWWWC";
        QTest::newRow("gap in the middle") << QList<int>{150, 0, 500, 0, 800} << 4 << "WFWFCFFF";
        // A chosen empty slot (only through the settings file) keeps the chosen colour, disabled.
        QTest::newRow("chosen empty slot") << QList<int>{150, 300, 500} << 5 << "WWWFFcFF";
        QTest::newRow("stray slot: nothing chosen") << QList<int>{150, 300, 500} << -3 << "WWWFFFFF";
    }

    void tiles()
    {
        QFETCH(QList<int>, werte);
        QFETCH(int, shunttyp);
        QFETCH(QString, aussehen);
        std::fill(std::begin(form->Shunttypen), std::end(form->Shunttypen), 0);
        std::copy(werte.begin(), werte.end(), form->Shunttypen);
        form->Shunttyp = shunttyp;
        ausMenue();
        QCOMPARE(form->LabelMenu->text(), Texte("LabelShunttyp"));
        QCOMPARE(seite()->HoverName(), QStringLiteral("ZAVShunttyp"));
        auto pruefen = [&] {
            for (int i = 0; i < TFrameZAVShunttyp::Anzahl; ++i) {
                const QChar a = aussehen.at(i);
                TZAVKachel* k = seite()->PanelShunttyp[i];
                const bool belegt = a == QLatin1Char('W') || a == QLatin1Char('C');
                const QString n = k->objectName();
                QVERIFY2(k->Bedienbar() == belegt, qPrintable(n));
                QVERIFY2(seite()->LabelShunttyp[i]->isVisible() == belegt, qPrintable(n));
                QVERIFY2(seite()->LabelShunttypWert[i]->isVisible() == belegt, qPrintable(n));
                const QColor farbe = a == QLatin1Char('W') ? TKachel::FarbeRuhe
                                   : a == QLatin1Char('F') ? TKachel::FarbeFueller
                                                           : TKachel::FarbeBeleuchtet;
                QVERIFY2(k->Hintergrund() == farbe, qPrintable(n));
                QVERIFY2(k->RahmenOben()->isHidden(), qPrintable(n));
                QCOMPARE(seite()->LabelShunttypWert[i]->text(), QString::number(form->Shunttypen[i]) + " A");
                if (belegt)
                    QCOMPARE(k->Beschriftung(), QStringLiteral("Shunttyp %1").arg(i + 1));
                QCOMPARE(k->Befehlscode(), 172 + i);
                QCOMPARE(k->HoverIndex(), i + 2);
            }
        };
        pruefen();
        // Every hover leaves the colours as they were: lit tile only while the pointer is on it.
        for (int index = 0; index <= 9; ++index)
            seite()->Markieren(index);
        seite()->Markieren(0);
        pruefen();
    }

    void hover()
    {
        ratings({150, 200, 250, 300, 350, 400, 500, 600});
        form->Shunttyp = 6;
        ausMenue();
        TZAVKachel* k7 = seite()->PanelShunttyp[6];
        seite()->Markieren(8);
        QVERIFY(k7->Beleuchtet());
        QVERIFY(k7->RahmenOben()->isVisible());
        QCOMPARE(k7->Hintergrund(), TKachel::FarbeBeleuchtet);
        seite()->Markieren(4);
        QVERIFY(!k7->Beleuchtet());
        QVERIFY(!k7->RahmenOben()->isVisible());
        QCOMPARE(k7->Hintergrund(), TKachel::FarbeBeleuchtet); // the chosen tile
        QVERIFY(seite()->PanelShunttyp[2]->Beleuchtet());
        form->Shunttyp = 0;
        seite()->ShunttypenAnzeigen();
        seite()->Markieren(0);
        QCOMPARE(k7->Hintergrund(), TKachel::FarbeRuhe);
        // A move over a tile's label lights that tile; the navigation bar clears the page.
        ueberfahren(seite()->LabelShunttypWert[1]);
        QVERIFY(seite()->PanelShunttyp[1]->Beleuchtet());
        form->HoverAufheben(QStringLiteral("Navigation"));
        QVERIFY(!seite()->BeleuchteteKachel());
    }

    void layout()
    {
        ausMenue();
        const TKachelRaster r = TKachelRaster::Berechnen(seite()->width(), seite()->height());
        const int f = r.Schrifthoehe(6.25, 13.5);
        for (int i = 0; i < TFrameZAVShunttyp::Anzahl; ++i) {
            QCOMPARE(seite()->PanelShunttyp[i]->geometry(), r.Zelle(i % 4, i / 4));
            QCOMPARE(seite()->LabelShunttypWert[i]->geometry(), QRect(0, 9, r.Breite, f));
            QVERIFY(QFontMetrics(seite()->LabelShunttypWert[i]->font()).height() <= f);
        }
        const QStringList fueller{"Panel1", "Panel2", "Panel3", "Panel8"};
        for (int i = 0; i < fueller.size(); ++i) {
            auto* p = seite()->findChild<QFrame*>(fueller[i]);
            QVERIFY(p);
            QCOMPARE(p->geometry(), r.Zelle(i, 2));
            QCOMPARE(p->palette().color(QPalette::Window), TKachel::FarbeFueller);
        }
    }

    // Opened from the settings menu: a choice moves the mark, sets the caption, stays on the page
    // and sends nothing.
    void wahlAusMenue()
    {
        ausMenue();
        form->AktuelleSeite = 59;
        tippen(seite()->PanelShunttyp[2]);
        QCOMPARE(form->Shunttyp, 2);
        QCOMPARE(seite()->PanelShunttyp[2]->Hintergrund(), TKachel::FarbeBeleuchtet);
        QCOMPARE(seite()->PanelShunttyp[1]->Hintergrund(), TKachel::FarbeRuhe);
        QCOMPARE(navigation(), Texte("LabelShunttyp") + QStringLiteral(": 500 A"));
        QCOMPARE(form->AktuelleSeite, 59);
        QVERIFY(!form->TimerMenu.isActive());
        QVERIFY(!form->ZAVAenderungenOffen);
        // An empty slot takes no tap.
        tippen(seite()->PanelShunttyp[5]);
        QCOMPARE(form->Shunttyp, 2);
    }

    // The monitoring start: no tile chosen while the choice is pending; Back returns home with the
    // old slot; the settings menu shows that slot again.
    void monitoringStartZurueck()
    {
        form->Shunttyp = 1;
        fuerMonitoring();
        QVERIFY(TFrameZAVShunttyp::ShuntwahlMonitoring(*form));
        QCOMPARE(form->Navigationsverlauf[form->VerlaufTiefe - 1], 34);
        for (int i = 0; i < TFrameZAVShunttyp::Anzahl; ++i)
            QVERIFY(seite()->PanelShunttyp[i]->Hintergrund() != TKachel::FarbeBeleuchtet);
        // The link, the parser and the caption keep using the old slot meanwhile.
        QCOMPARE(ShuntNennwert(*form), 300);

        tippen(form->FrameNavigation->PanelZurueck);
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 34);
        QVERIFY(!seite());
        QCOMPARE(ShuntSlot(form->Shunttyp), 1);
        QCOMPARE(navigation(), Texte("LabelShunttyp") + QStringLiteral(": 300 A"));

        // Settings menu -> shunt page: slot 1 is the chosen tile again.
        form->TimerDoppelklick.stop();
        form->AktuelleSeite = 50;
        form->BefehlZAV(167);
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QVERIFY(seite());
        QVERIFY(!TFrameZAVShunttyp::ShuntwahlMonitoring(*form));
        QCOMPARE(seite()->PanelShunttyp[1]->Hintergrund(), TKachel::FarbeBeleuchtet);
    }

    // Home from the pending choice: the same as Back.
    void monitoringStartHome()
    {
        form->Shunttyp = 2;
        fuerMonitoring();
        tippen(form->FrameNavigation->PanelHome);
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 34);
        QCOMPARE(ShuntSlot(form->Shunttyp), 2);
        QCOMPARE(navigation(), Texte("LabelShunttyp") + QStringLiteral(": 500 A"));
    }

    // A choice in the pending state stores the slot, clears the pending state and marks the tile.
    void monitoringStartWahl()
    {
        form->Shunttyp = 1;
        fuerMonitoring();
        tippen(seite()->PanelShunttyp[0]);
        QCOMPARE(form->Shunttyp, 0);
        QVERIFY(!TFrameZAVShunttyp::ShuntwahlMonitoring(*form));
        QCOMPARE(navigation(), Texte("LabelShunttyp") + QStringLiteral(": 150 A"));
        if (seite())
            QCOMPARE(seite()->PanelShunttyp[0]->Hintergrund(), TKachel::FarbeBeleuchtet);
        QTRY_VERIFY(!form->TimerMenu.isActive());
        ZAVSeitenHilfe::Ruhe(form);
    }

    // The page rebuilt over the home page after a run (Back from the monitoring page) shows the
    // slot of the run as chosen.
    void nachLauf()
    {
        form->Shunttyp = 2;
        form->VerlaufTiefe = 2;
        form->Navigationsverlauf[0] = 0;
        form->Navigationsverlauf[1] = 34;
        ZAVSeitenHilfe::SeiteBauen(form, 59);
        QVERIFY(!TFrameZAVShunttyp::ShuntwahlMonitoring(*form));
        QCOMPARE(seite()->PanelShunttyp[2]->Hintergrund(), TKachel::FarbeBeleuchtet);
    }
};

QTEST_MAIN(TestZAVShunttyp)
#include "tst_zavshunttyp.moc"
