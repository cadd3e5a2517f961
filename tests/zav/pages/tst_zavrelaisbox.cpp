#include <QtTest>

#include "programm/Main.h"
#include "app/Texte.h"
#include "zav/ZavSimulator.h"
#include "zav/pages/ZAV_Fehler.h"
#include "zav/pages/ZAV_Relaisbox.h"
#include "zav/pages/ZAV_RelaisboxFehlerkonfiguration.h"

#include "ZAVGeraeteseitenHilfe.h"
#include "ZAVSeitenHilfe.h"

using namespace ZAVGeraeteseitenHilfe;

// The relay-box pages: the switching mode (47) and the error classes that switch the relay (48).
// Gates by firmware, the icons by mask and status, layout, the codes with what they send to a
// simulated regulator, the mode and mask arriving through the poll, and both pages on the panel.
class TestZAVRelaisbox : public QObject
{
    Q_OBJECT

private:
    TMainForm* form = nullptr;
    ZavSimulator* sim = nullptr;
    quint32 firmware = 0x010900; // what the replaced version check answers

    void tippen(QWidget* kachel)
    {
        QVERIFY(kachel);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerDoppelklick.isActive(), Frist);
        QTest::mouseClick(kachel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!form->TimerMenu.isActive(), Frist);
    }

    void simStarten(int minor)
    {
        sim = new ZavSimulator;
        sim->setDrift(false);
        sim->setFirmware(1, minor, 0);
        QVERIFY(sim->starteTcp(0));
        // The real version check: it asks the simulator.
        ZAVSeiteFirmwarePruefung = nullptr;
        QVERIFY(SimVerbinden(form, sim));
    }

    static void maskeSetzen(TMainForm* f, const QString& maske, const QString& aktiv)
    {
        for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i) {
            f->ZAVRelaisFehlermaske[i] = maske.at(i) == QLatin1Char('1');
            f->ZAVFehlerflags[i] = aktiv.at(i) == QLatin1Char('1');
        }
    }

    // One letter per class in class order: '-' grey, 'g' green, 'r' red, '.' dark.
    static QString Lampen(const TFrameZAVRelaisboxFehlerkonfiguration* s)
    {
        QString t;
        for (const TZAVKachel* k : s->PanelKlasse)
            t += k->Symbol() == TFrameZAVRelaisboxFehlerkonfiguration::RSSVGDocumentGrau    ? QLatin1Char('-')
                 : k->Symbol() == TFrameZAVRelaisboxFehlerkonfiguration::RSSVGDocumentGruen ? QLatin1Char('g')
                 : k->Symbol() == TFrameZAVRelaisboxFehlerkonfiguration::RSSVGDocumentRot   ? QLatin1Char('r')
                 : k->Symbol().isEmpty()                                                     ? QLatin1Char('.')
                                                                                             : QLatin1Char('?');
        return t;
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
        form->Benutzerlevel = 2;
        form->ZAVRelaisModus = false;
        firmware = 0x010900;
        ZAVSeiteFirmwarePruefung = [this](int x, int y, int z) { return firmware >= ZAVVersionPacken(x, y, z); };
        maskeSetzen(form, QStringLiteral("000000000000"), QStringLiteral("000000000000"));
        // Each case begins with nothing reported.
        form->ZAVBekanntVergessen();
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

    // ---- page 47 ----

    void relaisbox_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("modus");
        QTest::addColumn<bool>("invertierbar");
        QTest::newRow("1.6.9") << 0x010609 << false << false;
        QTest::newRow("1.7.0") << 0x010700 << false << true;
        QTest::newRow("1.9.0, switching on OK") << 0x010900 << true << true;
    }

    void relaisbox()
    {
        QFETCH(int, firmware);
        QFETCH(bool, modus);
        QFETCH(bool, invertierbar);
        this->firmware = quint32(firmware);
        form->ZAVRelaisModus = modus;
        ZAVSeitenHilfe::SeiteBauen(form, 47);
        TFrameZAVRelaisbox* s = FrameZAVRelaisbox.data();
        QVERIFY(s);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelEinstellungenRelaisbox"));
        QVERIFY(s->PanelFehlerkonfiguration->Bedienbar());
        QCOMPARE(s->PanelFehlerkonfiguration->Befehlscode(), 138);
        QCOMPARE(s->PanelInvertieren->Befehlscode(), 139);
        QCOMPARE(s->PanelInvertieren->Bedienbar(), invertierbar);
        QCOMPARE(s->PanelInvertieren->LabelBeschriftung()->palette().color(QPalette::WindowText),
                 invertierbar ? QColor(Qt::black) : TKachel::FarbeGesperrt);
        // Until the regulator reports its mode the tile names neither mode.
        QCOMPARE(s->PanelInvertieren->Beschriftung(), QString());
        QCOMPARE(s->PanelInvertieren->Symbol(), QString());
        form->ZAVAntwortAuswerten(modus ? QStringLiteral("nrly 1") : QStringLiteral("nrly 0"));
        QCOMPARE(s->PanelInvertieren->SymbolSichtbar(), invertierbar);
        QCOMPARE(s->PanelInvertieren->Beschriftung(), Texte(modus ? "LabelSchaltenBeiOK" : "LabelSchaltenBeiFehler"));
        QCOMPARE(s->PanelInvertieren->Symbol(),
                 modus ? TFrameZAVRelaisbox::RSSVGDocumentOK : TFrameZAVRelaisbox::RSSVGDocumentFehler);
        // A value that is no mode keeps it.
        form->ZAVAntwortAuswerten(QStringLiteral("nrly 2"));
        QCOMPARE(form->ZAVRelaisModus, modus);
        QCOMPARE(s->PanelInvertieren->Beschriftung(), Texte(modus ? "LabelSchaltenBeiOK" : "LabelSchaltenBeiFehler"));
    }

    void relaisboxAufbau()
    {
        ZAVSeitenHilfe::SeiteBauen(form, 47);
        TFrameZAVRelaisbox* s = FrameZAVRelaisbox.data();
        QVERIFY(s);
        const TKachelRaster r = TSeitenFrame::Raster(s->width(), s->height());
        for (const QString& bild : {TFrameZAVRelaisbox::RSSVGDocumentKonfiguration, TFrameZAVRelaisbox::RSSVGDocumentFehler,
                                    TFrameZAVRelaisbox::RSSVGDocumentOK})
            QVERIFY2(QFile::exists(bild), qPrintable(bild));
        QCOMPARE(s->PanelFehlerkonfiguration->geometry(), r.Zelle(0, 0));
        QCOMPARE(s->PanelInvertieren->geometry(), r.Zelle(1, 0, 2));
        QCOMPARE(s->Panel11->geometry(), r.Zelle(3, 0));
        QCOMPARE(s->Panel21->geometry(), r.Zelle(1, 1));
        QCOMPARE(s->Panel51->geometry(), r.Zelle(3, 2));
        // The lower fillers of the first column stand in that column, flush with the tile above.
        QCOMPARE(s->Panel16->geometry(), r.Zelle(0, 1));
        QCOMPARE(s->Panel36->geometry(), r.Zelle(0, 2));
        QCOMPARE(s->Panel16->x(), s->PanelFehlerkonfiguration->x());
        // As painted on the 800 x 480 panel: the spare 2 px left of the first column stay black
        // in every row, and the fillers begin where the tile above begins.
        QCOMPARE(form->size(), QSize(800, 480));
        QCOMPARE(r.Spalte[0], 2);
        const QImage bild = s->grab().toImage();
        for (int zeile = 0; zeile < 3; ++zeile) {
            const int y = r.Zeile[zeile] + r.Hoehe / 2;
            QCOMPARE(bild.pixelColor(0, y), QColor(Qt::black));
            QCOMPARE(bild.pixelColor(1, y), QColor(Qt::black));
            QCOMPARE(bild.pixelColor(2, y), zeile == 0 ? QColor(Qt::white) : TKachel::FarbeFueller);
        }
        for (QFrame* p : {s->Panel11, s->Panel16, s->Panel21, s->Panel26, s->Panel31, s->Panel36, s->Panel41,
                          s->Panel46, s->Panel51})
            QCOMPARE(p->palette().color(QPalette::Window), TKachel::FarbeFueller);
        // Code 138 leads to page 48 and frees this page there.
        form->AktuelleSeite = 47;
        tippen(s->PanelFehlerkonfiguration);
        QCOMPARE(form->AktuelleSeite, 48);
        QVERIFY(!FrameZAVRelaisbox);
        QVERIFY(FrameZAVRelaisboxFehlerkonfiguration);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelEinstellungenRelaisboxFehlerkonfiguration"));
    }

    // ---- page 48 ----

    void fehlerklassen_data()
    {
        QTest::addColumn<QString>("maske");
        QTest::addColumn<QString>("aktiv");
        QTest::addColumn<QString>("lampen");
        QTest::newRow("empty mask") << "000000000000" << "111111111111" << "------------";
        QTest::newRow("full mask, no error") << "111111111111" << "000000000000" << "gggggggggggg";
        QTest::newRow("mixed") << "110011000011" << "100001000001" << "rg--gr----gr";
    }

    void fehlerklassen()
    {
        QFETCH(QString, maske);
        QFETCH(QString, aktiv);
        QFETCH(QString, lampen);
        maskeSetzen(form, maske, aktiv);
        ZAVSeitenHilfe::Gemeldet(form, {"rmerr", "sys"});
        ZAVSeitenHilfe::SeiteBauen(form, 48);
        TFrameZAVRelaisboxFehlerkonfiguration* s = FrameZAVRelaisboxFehlerkonfiguration.data();
        QVERIFY(s);
        QCOMPARE(Lampen(s), lampen);
    }

    void fehlerklassenAufbau_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("gegendruck");
        QTest::newRow("1.8.5") << 0x010805 << true;
        QTest::newRow("1.9.0") << 0x010900 << false;
    }

    void fehlerklassenAufbau()
    {
        QFETCH(int, firmware);
        QFETCH(bool, gegendruck);
        this->firmware = quint32(firmware);
        ZAVSeitenHilfe::SeiteBauen(form, 48);
        TFrameZAVRelaisboxFehlerkonfiguration* s = FrameZAVRelaisboxFehlerkonfiguration.data();
        QVERIFY(s);
        const TKachelRaster r = TSeitenFrame::Raster(s->width(), s->height());
        static const char* const beschriftungen[] = {"Min. Eing.druck", "Max. Eing.druck", "Gegendruck", "Leckage",
                                                     "Sensorik", "Unterspannung", "Überspannung", "Parameter",
                                                     "Kalibrierung", "Temperatur", "Flusslimit", "Messshunt"};
        for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i) {
            TZAVKachel* k = s->PanelKlasse[i];
            QCOMPARE(k->objectName(), QStringLiteral("Panel") + QLatin1String(ZAVFehlerklassenNamen[i]));
            QCOMPARE(k->Beschriftung(), QString::fromUtf8(beschriftungen[i]));
            QCOMPARE(k->Befehlscode(), 140 + i);
            QCOMPARE(k->geometry(), r.Zelle(i % 4, i / 4));
        }
        QCOMPARE(s->PanelGegendruck->isVisible(), gegendruck);
        // Hidden, its cell is a grey filler like every empty cell, not a black hole in the grid.
        const int spalte = ZAVFehlerklassenSpalte(ZAVFehlerGegendruck);
        const int zeile = ZAVFehlerklassenZeile(ZAVFehlerGegendruck);
        const QList<QColor> farben = ZAVSeitenHilfe::Zellfarben(s, r.Zelle(spalte, zeile));
        if (gegendruck)
            QCOMPARE(farben.first(), QColor(Qt::white));
        else
            QCOMPARE(farben, QList<QColor>(3, TKachel::FarbeFueller));
        // A later layout keeps the choice.
        s->resize(s->width() - 40, s->height());
        QCOMPARE(s->PanelGegendruck->isVisible(), gegendruck);
        const TKachelRaster r2 = TSeitenFrame::Raster(s->width(), s->height());
        if (!gegendruck)
            QCOMPARE(ZAVSeitenHilfe::Zellfarben(s, r2.Zelle(spalte, zeile)), QList<QColor>(3, TKachel::FarbeFueller));
    }

    // Without a link no regulator has reported its mask: the lamps are dark, a tap has nothing to
    // toggle and changes nothing.
    void tippenOhneVerbindung()
    {
        maskeSetzen(form, QStringLiteral("000000000000"), QStringLiteral("000000001000"));
        ZAVSeitenHilfe::SeiteBauen(form, 48);
        TFrameZAVRelaisboxFehlerkonfiguration* s = FrameZAVRelaisboxFehlerkonfiguration.data();
        QVERIFY(s);
        QCOMPARE(Lampen(s), QStringLiteral("............"));
        tippen(s->PanelKlasse[ZAVFehlerKalibrierung]);
        QVERIFY(!form->ZAVRelaisFehlermaske[ZAVFehlerKalibrierung]);
        QCOMPARE(Lampen(s), QStringLiteral("............"));
        QVERIFY(form->ZAVSchrittwerteUnterwegs.isEmpty());
    }

    // ---- against a simulated regulator ----

    void maskeSenden_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("geraetemaske");
        QTest::addColumn<int>("klasse");
        QTest::addColumn<QString>("lampenVorher");
        QTest::addColumn<QString>("gesendet");
        // Every class but Leckage (0x80); a tap on Leckage completes the mask.
        QTest::newRow("1.8.0: all twelve") << 8 << 8063 << int(ZAVFehlerLeckage) << "ggg-gggggggg" << "rmerr 8191";
        // From 1.9.0 the regulator's Gegendruck is no class any more: the read drops it.
        QTest::newRow("1.9.0: no Gegendruck") << 9 << 8063 << int(ZAVFehlerLeckage) << "gg--gggggggg"
                                              << "rmerr 8127";
        QTest::newRow("only Kalibrierung") << 9 << 0 << int(ZAVFehlerKalibrierung) << "------------" << "rmerr 3";
        QTest::newRow("empty mask") << 9 << 3 << int(ZAVFehlerKalibrierung) << "--------g---" << "rmerr 0";
    }

    void maskeSenden()
    {
        QFETCH(int, minor);
        QFETCH(int, geraetemaske);
        QFETCH(int, klasse);
        QFETCH(QString, lampenVorher);
        QFETCH(QString, gesendet);
        simStarten(minor);
        // The tap's write is counted on the wire.
        const OhneKopien ohneKopien(form);
        sim->zustand().einstellungen.relaisFehlermaske = geraetemaske;
        // The page is reached from the relay-box page, as the settings menu's tile leads there.
        form->AktuelleSeite = 48;
        ZAVSeitenHilfe::SeiteBauen(form, 48);
        TFrameZAVRelaisboxFehlerkonfiguration* s = FrameZAVRelaisboxFehlerkonfiguration.data();
        QVERIFY(s);
        QCOMPARE(s->PanelGegendruck->isVisible(), minor < 9);
        QTRY_COMPARE_WITH_TIMEOUT(Lampen(s), lampenVorher, Frist);
        // The tile toggles the mask the poll read.
        QTRY_VERIFY_WITH_TIMEOUT(Anfragen(sim).contains(QStringLiteral("rmerr")), Frist);
        PollAnhalten(form, sim);
        tippen(s->PanelKlasse[klasse]);
        QCOMPARE(Anfragen(sim), QStringList{gesendet});
        QCOMPARE(sim->zustand().einstellungen.relaisFehlermaske, gesendet.mid(6).toInt());
        QVERIFY(form->ZAVAenderungenOffen);
        ZAVTest::PollPause.freigeben();
    }

    // The status word reaches the icons through the poll ("rmerr", then "sys").
    void liveStatus()
    {
        simStarten(9);
        sim->zustand().einstellungen.relaisFehlermaske = 0x10 | 0x800;
        form->AktuelleSeite = 48;
        ZAVSeitenHilfe::SeiteBauen(form, 48);
        TFrameZAVRelaisboxFehlerkonfiguration* s = FrameZAVRelaisboxFehlerkonfiguration.data();
        QVERIFY(s);
        QTRY_COMPARE_WITH_TIMEOUT(Lampen(s), QStringLiteral("g----------g"), Frist);
        sim->setStatuswort(0x10 | 0x80);
        QTRY_COMPARE_WITH_TIMEOUT(Lampen(s), QStringLiteral("r----------g"), Frist);
        sim->zustand().einstellungen.relaisFehlermaske = 0x80;
        QTRY_COMPARE_WITH_TIMEOUT(Lampen(s), QStringLiteral("---r--------"), Frist);
    }

    void modusUmschalten()
    {
        simStarten(9);
        // The tap's requests are counted on the wire.
        const OhneKopien ohneKopien(form);
        form->AktuelleSeite = 47;
        ZAVSeitenHilfe::SeiteBauen(form, 47);
        TFrameZAVRelaisbox* s = FrameZAVRelaisbox.data();
        QVERIFY(s);
        QVERIFY(s->PanelInvertieren->Bedienbar());
        // The poll brings the regulator's mode.
        sim->zustand().einstellungen.relaisModus = true;
        QTRY_COMPARE_WITH_TIMEOUT(s->PanelInvertieren->Beschriftung(), Texte("LabelSchaltenBeiOK"), Frist);
        QCOMPARE(s->PanelInvertieren->Symbol(), TFrameZAVRelaisbox::RSSVGDocumentOK);

        // A tap writes the inverse at the service access level and logs in again at the user's.
        PollAnhalten(form, sim);
        tippen(s->PanelInvertieren);
        QCOMPARE(Gehoert(sim), (QStringList{QStringLiteral("v"), QStringLiteral("v"), QStringLiteral("pw ***"),
                                                QStringLiteral("nrly 0"), QStringLiteral("pw ***")}));
        QVERIFY(!sim->zustand().einstellungen.relaisModus);
        QCOMPARE(s->PanelInvertieren->Beschriftung(), Texte("LabelSchaltenBeiFehler"));
        ZAVTest::PollPause.freigeben();
    }

    // Below 1.7.0 the poll of page 47 asks only for the version, and the tile stays locked.
    void altesGeraet()
    {
        simStarten(6);
        form->AktuelleSeite = 47;
        ZAVSeitenHilfe::SeiteBauen(form, 47);
        TFrameZAVRelaisbox* s = FrameZAVRelaisbox.data();
        QVERIFY(s);
        QVERIFY(!s->PanelInvertieren->Bedienbar());
        sim->protokollLeeren();
        // Two passes of the page's poll, three round trips each.
        QTRY_VERIFY_WITH_TIMEOUT(Anfragen(sim).count(QStringLiteral("v")) >= 2, Frist);
        QVERIFY(!Gehoert(sim).join(QLatin1Char('|')).contains(QLatin1String("nrly")));
    }

    // Every language's captions fit the tiles.
    void sprachen_data() { SprachenTabelle(); }

    void sprachen()
    {
        QFETCH(int, locale);
        QVERIFY(ProgrammspracheLaden(locale));
        firmware = 0x010800;
        for (int seite : {47, 48}) {
            ZAVSeitenHilfe::SeiteBauen(form, seite);
            QWidget* s = seite == 47 ? static_cast<QWidget*>(FrameZAVRelaisbox.data()) : static_cast<QWidget*>(FrameZAVRelaisboxFehlerkonfiguration.data());
            QVERIFY(s);
            QString fehler;
            QVERIFY2(SeiteLesbar(s, &fehler), qPrintable(QString::number(seite) + QStringLiteral(": ") + fehler));
        }
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // ---- the pages on the 800 x 480 panel ----

    void bilder_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("firmware");
        QTest::newRow("zav47-relay-box-1.9.0") << 47 << 0x010900;
        QTest::newRow("zav47-relay-box-1.6.0") << 47 << 0x010600;
        QTest::newRow("zav48-relay-classes-1.8.0") << 48 << 0x010800;
        QTest::newRow("zav48-relay-classes-1.9.0") << 48 << 0x010900;
    }

    void bilder()
    {
        QFETCH(int, seite);
        QFETCH(int, firmware);
        this->firmware = quint32(firmware);
        maskeSetzen(form, QStringLiteral("111101001011"), QStringLiteral("100000001000"));
        form->ZAVRelaisModus = true;
        // A regulator before 1.7.0 has no mode to report.
        ZAVSeitenHilfe::Gemeldet(form, firmware >= 0x010700 ? QStringList{"rmerr", "sys", "nrly"}
                                                            : QStringList{"rmerr", "sys"});
        ZAVSeitenHilfe::SeiteBauen(form, seite);
        QWidget* s = seite == 47 ? static_cast<QWidget*>(FrameZAVRelaisbox.data())
                                 : static_cast<QWidget*>(FrameZAVRelaisboxFehlerkonfiguration.data());
        QVERIFY(s);
        if (seite == 47 && firmware >= 0x010700)
            FrameZAVRelaisbox->SchaltmodusAnzeigen();
        QCOMPARE(s->geometry(), form->PanelMain->rect());
        QString fehler;
        QVERIFY2(SeiteLesbar(s, &fehler), qPrintable(fehler));
        QVERIFY(BildSpeichern(form, QLatin1String(QTest::currentDataTag())));
    }
};

int main(int argc, char* argv[])
{
    return ZAVGeraeteseitenHilfe::AufPanelAusfuehren<TestZAVRelaisbox>(argc, argv);
}

#include "tst_zavrelaisbox.moc"
