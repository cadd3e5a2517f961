/*
 * Runs Qt Test cases against one real TMainForm, shown at 800 x 480. Each case builds pages 33,
 * 43, 44, 50 or 51 through ZAVSeitenHilfe and checks their captions, tile looks, command codes and
 * port list. initTestCase replaces two global hooks. The port scan answers with the `ports`
 * member. The firmware check records each queried version and compares the packed `firmware`
 * member against it. init and cleanup reset the link, but fields set on the form, such as
 * Benutzerlevel, ZAVComPort or ZAV2Net, carry over into later cases unless a case sets them
 * itself.
 */
#include <QLabel>
#include <QtTest>

#include "programm/Main.h"
#include "app/Texte.h"
#include "link/SeriellePorts.h"
#include "zav/pages/ZAV_Einstellungen.h"
#include "zav/pages/ZAV_EinstellungenSoftware.h"
#include "zav/pages/ZAV_EinstellungenZAV.h"
#include "zav/pages/ZAV_Typ.h"
#include "zav/pages/ZAV_Verbindung.h"

#include "ZAVSeitenHilfe.h"

// The model page (33), the settings menus (43, 44, 50) and the connection page (51): tiles and
// codes, gates by level, link and firmware, the refreshes the reply parser calls, the port list.
class TestZAVMenues : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase, shared by every case and deleted in cleanupTestCase.
    TMainForm* form = nullptr;
    // Read by the replaced port scan when page 51 is built, so each port case assigns it before
    // SeiteBauen.
    QList<int> ports;
    // One entry per firmware query, holding the three numbers in call order; init clears it so
    // einstellungen can count the queries made by a single page build.
    QList<QList<int>> versionsAnfragen;
    int firmware = 0; // packed version the fake check answers with

    // '1' usable, '0' greyed, '-' hidden (filler look).
    static QChar Aussehen(const TKachel* k)
    {
        // Hidden is tested first, so a hidden tile reads '-' whatever its enabled state.
        if (k->Verborgen())
            return QLatin1Char('-');
        // '1' needs both the tile's own release and the widget being enabled; either one false
        // gives '0'.
        return k->Freigegeben() && k->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    }

    // One character per tile in the order passed, so the expected strings in the data tables
    // follow the caller's list order.
    static QString Aussehen(const QList<TZAVKachel*>& kacheln)
    {
        QString s;
        for (const TKachel* k : kacheln)
            s += Aussehen(k);
        return s;
    }

private slots:
    void initTestCase()
    {
        // Set before the form is constructed, so everything the form builds sees the German
        // default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The lambda captures this, so later assignments to `ports` change what the next build of
        // page 51 finds.
        TFrameZAVVerbindung::PortsSuchen = [this] { return ports; };
        // Every query is logged before it is answered; the answer is true when the packed
        // `firmware` is at least the packed requested version.
        ZAVSeiteFirmwarePruefung = [this](int x, int y, int z) {
            versionsAnfragen.append({x, y, z});
            return quint32(firmware) >= ZAVVersionPacken(x, y, z);
        };
        // Set before the form is created.
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->resize(800, 480);
        form->show();
        // Waits for exposure, then for TimerMenu to stop, so the first case does not start during
        // a pending menu transition.
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
    }

    void cleanupTestCase()
    {
        // Drops the link before the form is deleted.
        ZAVSeitenHilfe::Verbindung(form, 0);
        delete form;
    }

    void init()
    {
        // Every case starts idle and unlinked; user level, stored port and the other form fields
        // are not reset here.
        ZAVSeitenHilfe::Ruhe(form);
        ZAVSeitenHilfe::Verbindung(form, 0);
        versionsAnfragen.clear();
    }

    // Drops the link even when a case ended linked.
    void cleanup() { ZAVSeitenHilfe::Verbindung(form, 0); }

    void typ()
    {
        // A fresh model page; the later QTRY_VERIFY waits for this instance to be freed.
        ZAVSeitenHilfe::SeiteBauen(form, 33);
        QVERIFY(FrameZAVTyp);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelTyp"));
        QCOMPARE(form->AktivesGeraet, 0);
        QCOMPARE(FrameZAVTyp->PanelZAV2->Befehlscode(), 80);
        QCOMPARE(FrameZAVTyp->PanelZAV2Net->Befehlscode(), 81);
        QCOMPARE(FrameZAVTyp->PanelZAV2->Beschriftung(), QStringLiteral("ZAV2"));
        QCOMPARE(FrameZAVTyp->PanelZAV2Net->Beschriftung(), QStringLiteral("ZAV2Net"));
        QVERIFY(!FrameZAVTyp->BeleuchteteKachel());
        int fueller = 0;
        // n runs 1, 6, 11 … 46, which gives ten filler names; all ten must exist.
        for (int n = 1; n <= 46; n += 5)
            fueller += FrameZAVTyp->findChild<QFrame*>(QStringLiteral("Panel%1").arg(n)) ? 1 : 0;
        QCOMPARE(fueller, 10);
        // Tapping a model leads to the home page and frees the model page there.
        QTest::mouseClick(FrameZAVTyp->PanelZAV2Net, Qt::LeftButton);
        // The tap on the net model sets ZAV2Net before the page changes.
        QVERIFY(form->ZAV2Net);
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QCOMPARE(form->AktuelleSeite, 34);
        // QTRY because the page is freed after the switch, not during the click; the guarded
        // pointer reads null once that happens.
        QTRY_VERIFY(!FrameZAVTyp);
    }

    void einstellungen_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("verbindung");
        QTest::addColumn<int>("firmware");
        // Software ZAV Monitoring Relaisbox Amortisation Update Kalibrierung
        QTest::addColumn<QString>("aussehen");
        QTest::addColumn<int>("versionsfragen");
        // Link 0 means unlinked, 1 serial and 2 TCP. The look string has four tiles, a space, then
        // three tiles. The last column counts the firmware queries; unlinked rows make none.
        QTest::newRow("level 0, unlinked") << 0 << 0 << 0x010900 << "1010 1--" << 0;
        QTest::newRow("level 1, unlinked") << 1 << 0 << 0x010900 << "1010 1--" << 0;
        QTest::newRow("level 2, unlinked") << 2 << 0 << 0x010900 << "1010 100" << 0;
        // With 0x010305 the Relaisbox tile stays '0' and with 0x010400 it becomes '1'; in both
        // rows the query is for 1, 4, 0.
        QTest::newRow("level 1, serial, 1.3.5") << 1 << 1 << 0x010305 << "1110 1--" << 1;
        QTest::newRow("level 1, TCP, 1.4.0") << 1 << 2 << 0x010400 << "1111 1--" << 1;
        QTest::newRow("level 2, serial") << 2 << 1 << 0x010900 << "1111 111" << 1;
        QTest::newRow("level 3, TCP: no update over TCP") << 3 << 2 << 0x010900 << "1111 101" << 1;
    }

    void einstellungen()
    {
        QFETCH(int, level);
        QFETCH(int, verbindung);
        QFETCH(int, firmware);
        QFETCH(QString, aussehen);
        QFETCH(int, versionsfragen);
        // The local from QFETCH shadows the member, and the hook reads the member, so the member
        // is written explicitly.
        this->firmware = firmware;
        form->Benutzerlevel = level;
        ZAVSeitenHilfe::Verbindung(form, verbindung);
        ZAVSeitenHilfe::SeiteBauen(form, 43);
        TFrameZAVEinstellungen* s = FrameZAVEinstellungen.data();
        QVERIFY(s);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelEinstellungen"));
        // Index 4 is the space, so aussehen.at(7) below is Kalibrierung, the last tile.
        const QString ist = Aussehen({s->PanelSoftware, s->PanelZAV, s->PanelMonitoring, s->PanelRelaisbox}) + " "
                            + Aussehen({s->PanelAmortisation, s->PanelUpdate, s->PanelKalibrierung});
        QCOMPARE(ist, aussehen);
        QCOMPARE(versionsAnfragen.size(), versionsfragen);
        if (versionsfragen)
            QCOMPARE(versionsAnfragen.first(), (QList<int>{1, 4, 0}));
        // A hidden tile is never lit and gets its filler colour back when the pointer leaves.
        s->Markieren(s->PanelKalibrierung->HoverIndex());
        QCOMPARE(s->PanelKalibrierung->Beleuchtet(), aussehen.at(7) == QLatin1Char('1'));
        // Index 0 clears the mark; the background then shows whether the tile went back to filler
        // or resting colour.
        s->Markieren(0);
        QCOMPARE(s->PanelKalibrierung->Hintergrund(),
                 aussehen.at(7) == QLatin1Char('-') ? TKachel::FarbeFueller : TKachel::FarbeRuhe);
    }

    void einstellungenCodes()
    {
        // Builds the page unlinked after init; only the codes are compared, not the tile looks.
        ZAVSeitenHilfe::SeiteBauen(form, 43);
        TFrameZAVEinstellungen* s = FrameZAVEinstellungen.data();
        QCOMPARE(s->PanelSoftware->Befehlscode(), 119);
        QCOMPARE(s->PanelZAV->Befehlscode(), 120);
        QCOMPARE(s->PanelMonitoring->Befehlscode(), 121);
        QCOMPARE(s->PanelAmortisation->Befehlscode(), 122);
        QCOMPARE(s->PanelKalibrierung->Befehlscode(), 123);
        QCOMPARE(s->PanelRelaisbox->Befehlscode(), 124);
        QCOMPARE(s->PanelUpdate->Befehlscode(), 125);
    }

    void software()
    {
        form->Waehrungssymbol = QStringLiteral("$");
        // Imperial units must hide the metric label and show the imperial one.
        form->Metrisch = false;
        ZAVSeitenHilfe::SeiteBauen(form, 44);
        TFrameZAVEinstellungenSoftware* s = FrameZAVEinstellungenSoftware.data();
        QVERIFY(s);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelEinstellungenSoftware"));
        QCOMPARE(s->LabelWaehrungssymbol->text(), QStringLiteral("$"));
        QVERIFY(!s->LabelEinheitMetrisch->isVisible());
        QVERIFY(s->LabelEinheitImperial->isVisible());
        QCOMPARE(s->PanelSprache->Befehlscode(), 153);
        QCOMPARE(s->PanelVerbindung->Befehlscode(), 154);
        QCOMPARE(s->PanelWaehrung->Befehlscode(), 155);
        QCOMPARE(s->PanelEinheit->Befehlscode(), 156);
        for (TKachel* k : s->Kacheln())
            QVERIFY(k->Freigegeben());
        // The value labels pass taps to their tile.
        QVERIFY(s->LabelWaehrungssymbol->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Restored for later cases, which share the form.
        form->Metrisch = true;
    }

    void einstellungenZAV_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("gasflussDR");
        QTest::addColumn<bool>("net");
        // Restore Backup VerbindungZAV Beleuchtung GasFlussDR
        QTest::addColumn<QString>("aussehen");
        // The columns are level, firmware, GasflussDR, net variant, and the looks of Restore,
        // Backup, VerbindungZAV, Beleuchtung and GasFlussDR.
        QTest::newRow("level 0, 1.2.0") << 0 << 0x010200 << 10 << false << "00000";
        QTest::newRow("level 1, 1.3.0, Net") << 1 << 0x010300 << 10 << true << "11110";
        QTest::newRow("level 1, 1.5.0, flow off") << 1 << 0x010500 << 0 << true << "11110";
        QTest::newRow("level 1, 1.5.0, flow 5") << 1 << 0x010500 << 5 << false << "11011";
        QTest::newRow("level 2, 1.5.0, flow off") << 2 << 0x010500 << 0 << true << "11111";
        QTest::newRow("level 3, 1.4.9") << 3 << 0x010409 << 20 << true << "11110";
    }

    void einstellungenZAV()
    {
        QFETCH(int, level);
        QFETCH(int, firmware);
        QFETCH(int, gasflussDR);
        QFETCH(bool, net);
        QFETCH(QString, aussehen);
        this->firmware = firmware;
        form->Benutzerlevel = level;
        // Always a TCP link here, so the link type plays no part in the rows.
        ZAVSeitenHilfe::Verbindung(form, 2);
        form->ZAVGasflussDR = gasflussDR;
        form->ZAVNetVariante = net;
        form->ZAVBeleuchtung = true;
        // Forgets all reported values, then marks only "fpr" and "variante" as reported, so
        // lighting stays unreported for the empty-icon check.
        form->ZAVBekanntVergessen();
        ZAVSeitenHilfe::Gemeldet(form, {"fpr", "variante"});
        ZAVSeitenHilfe::SeiteBauen(form, 50);
        TFrameZAVEinstellungenZAV* s = FrameZAVEinstellungenZAV.data();
        QVERIFY(s);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelEinstellungenZAV"));
        QCOMPARE(Aussehen({s->PanelRestore, s->PanelBackup, s->PanelVerbindungZAV, s->PanelBeleuchtung,
                           s->PanelGasFlussDR}),
                 aussehen);
        // No icon until the first lighting reply: "off" would be a reading.
        QVERIFY(s->PanelBeleuchtung->Symbol().isEmpty());
        for (TZAVKachel* k : {s->PanelSpracheGeraet, s->PanelDurchfluss, s->PanelAusgangsstaudruck,
                              s->PanelGasarten, s->PanelShunttyp, s->PanelEinrichterpasswort})
            QVERIFY(k->Freigegeben());
        // The password tile spans two raster columns plus the 6 px gap between them; a cell width
        // of w gives 2w + 6.
        QCOMPARE(s->PanelEinrichterpasswort->width(), 2 * TKachelRaster::Berechnen(s->width(), s->height()).Breite + 6);
    }

    // The reply parser keeps page 50 current: "variante" and "bl" replies refresh it.
    void einstellungenZAVAntworten()
    {
        firmware = 0x010900;
        form->Benutzerlevel = 1;
        ZAVSeitenHilfe::Verbindung(form, 2);
        // Starts on the plain variant, so VerbindungZAV is locked until "variante 1" arrives.
        form->ZAVNetVariante = false;
        ZAVSeitenHilfe::SeiteBauen(form, 50);
        TFrameZAVEinstellungenZAV* s = FrameZAVEinstellungenZAV.data();
        QVERIFY(!s->PanelVerbindungZAV->Freigegeben());
        // The reply goes through the form's parser; the page already built must update in place
        // without a rebuild.
        form->ZAVAntwortAuswerten(QStringLiteral("variante 1"));
        QVERIFY(s->PanelVerbindungZAV->Freigegeben());
        form->ZAVAntwortAuswerten(QStringLiteral("variante 0"));
        QVERIFY(!s->PanelVerbindungZAV->Freigegeben());
        // The first "bl" reply sets the icon, and "bl 0" swaps it for the off icon.
        form->ZAVAntwortAuswerten(QStringLiteral("bl 1"));
        QCOMPARE(s->PanelBeleuchtung->Symbol(), TFrameZAVEinstellungenZAV::RSSVGDocumentBeleuchtungAn);
        form->ZAVAntwortAuswerten(QStringLiteral("bl 0"));
        QCOMPARE(s->PanelBeleuchtung->Symbol(), TFrameZAVEinstellungenZAV::RSSVGDocumentBeleuchtungAus);
    }

    void einstellungenZAVCodes()
    {
        firmware = 0x010900;
        ZAVSeitenHilfe::Verbindung(form, 1);
        ZAVSeitenHilfe::SeiteBauen(form, 50);
        TFrameZAVEinstellungenZAV* s = FrameZAVEinstellungenZAV.data();
        // The codes are not contiguous: 162 and 163 belong to no tile on this page.
        const QList<QPair<TZAVKachel*, int>> codes = {
            {s->PanelDurchfluss, 159}, {s->PanelGasarten, 160}, {s->PanelSpracheGeraet, 161},
            {s->PanelAusgangsstaudruck, 164}, {s->PanelGasFlussDR, 165}, {s->PanelVerbindungZAV, 166},
            {s->PanelShunttyp, 167}, {s->PanelBeleuchtung, 168}, {s->PanelBackup, 169},
            {s->PanelRestore, 170}, {s->PanelEinrichterpasswort, 171}};
        for (const auto& c : codes)
            QCOMPARE(c.first->Befehlscode(), c.second);
    }

    void portliste_data()
    {
        QTest::addColumn<QList<int>>("gefunden");
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("aktuell");
        QTest::addColumn<int>("danach");
        // A stored port that was found becomes the current row; otherwise the first found port is
        // taken and stored. In this row 7 is at index 1, so the current row is 1.
        QTest::newRow("3 and 7, stored 7") << QList<int>{3, 7} << 7 << 2 << 1 << 7;
        QTest::newRow("3 and 7, stored 5 gone") << QList<int>{3, 7} << 5 << 2 << 0 << 3;
        QTest::newRow("3 and 7, none stored") << QList<int>{3, 7} << 0 << 2 << 0 << 3;
        // With no port there is one "none" row, and ZAVComPort becomes 0 although 4 was stored.
        QTest::newRow("no port") << QList<int>{} << 4 << 1 << 0 << 0;
        // Four scan results give three rows, because the second 100 is dropped; 49 sits at index
        // 2.
        QTest::newRow("scan order kept, duplicates dropped") << QList<int>{2, 100, 100, 49} << 49 << 3 << 2 << 49;
    }

    void portliste()
    {
        QFETCH(QList<int>, gefunden);
        QFETCH(int, gespeichert);
        QFETCH(int, zeilen);
        QFETCH(int, aktuell);
        QFETCH(int, danach);
        ports = gefunden;
        form->ZAVComPort = gespeichert;
        // Set so page 51 is built as for the net model.
        form->ZAV2Net = true;
        ZAVSeitenHilfe::SeiteBauen(form, 51);
        TFrameZAVVerbindung* s = FrameZAVVerbindung.data();
        QVERIFY(s);
        QCOMPARE(form->LabelMenu->text(), Texte("LabelVerbindung"));
        TPortliste* liste = s->StringGridCOMPorts;
        QCOMPARE(liste->Zeilenanzahl(), zeilen);
        QCOMPARE(liste->AktuelleZeile(), aktuell);
        QCOMPARE(form->ZAVComPort, danach);
        QVERIFY(liste->isVisible());
        QVERIFY(!s->LabelScan->isVisible());
        if (gefunden.isEmpty())
            QCOMPARE(liste->Zeilentext(0), Texte("LabelKeiner"));
        else
            QCOMPARE(liste->Zeilentext(0), SeriellePorts::Anzeigename(gefunden.first()));

        // Up and down move one row within the list, each step takes its port at once.
        for (int i = 0; i < zeilen + 1; ++i)
            QTest::mouseClick(s->PanelCOMRunter, Qt::LeftButton);
        QCOMPARE(liste->AktuelleZeile(), zeilen - 1);
        QCOMPARE(form->ZAVComPort, liste->Zeilennummer(zeilen - 1));
        for (int i = 0; i < zeilen + 1; ++i)
            QTest::mouseClick(s->PanelCOMHoch, Qt::LeftButton);
        QCOMPARE(liste->AktuelleZeile(), 0);
        QCOMPARE(form->ZAVComPort, liste->Zeilennummer(0));
        // The port tiles act outside the dispatcher and its lock.
        QVERIFY(!form->TimerDoppelklick.isActive());
        QVERIFY(!form->TimerMenu.isActive());
    }

    // A row shows the device's own short name, so two long mapped paths stay apart.
    void portKurzname_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kurz");
        QTest::newRow("device") << "ttyUSB0" << "ttyUSB0";
        QTest::newRow("numbered node") << "pts/7" << "pts/7";
        QTest::newRow("udev link") << "serial/by-id/usb-FTDI_FT232R_A12345-if00-port0" << "usb-FTDI_FT232R_A12345-if00-port0";
        QTest::newRow("path outside /dev") << "/tmp/kts/regler_links" << "regler_links";
        QTest::newRow("no device") << "Nr. 5" << "Nr. 5";
    }

    void portKurzname()
    {
        QFETCH(QString, text);
        QFETCH(QString, kurz);
        QCOMPARE(TPortliste::Kurzname(text), kurz);
    }

    // Current row in the accent colour with white text, the other rows light grey, the rest white.
    void portlisteZeichnen()
    {
        ports = {3, 7};
        form->ZAVComPort = 7;
        ZAVSeitenHilfe::SeiteBauen(form, 51);
        TPortliste* liste = FrameZAVVerbindung->StringGridCOMPorts;
        // Probes near the right edge of the column, in the middle of the first and second rows,
        // then below both rows and right of the column, where only the white background remains.
        const QImage bild = liste->grab().toImage();
        const int zh = liste->Zeilenhoehe();
        QCOMPARE(QColor(bild.pixel(liste->Spaltenbreite() - 2, zh / 2)), TKachel::FarbeBeleuchtet);
        QCOMPARE(QColor(bild.pixel(liste->Spaltenbreite() - 2, zh + zh / 2)), TKachel::FarbeRahmen);
        QCOMPARE(QColor(bild.pixel(2, 2 * zh + 2)), QColor(Qt::white));
        QCOMPARE(QColor(bild.pixel(liste->Spaltenbreite() + 2, 2)), QColor(Qt::white));
    }

    void portlisteRollt()
    {
        ports.clear();
        for (int n = 1; n <= 20; ++n)
            ports.append(n);
        form->ZAVComPort = 20;
        ZAVSeitenHilfe::SeiteBauen(form, 51);
        TPortliste* liste = FrameZAVVerbindung->StringGridCOMPorts;
        QCOMPARE(liste->AktuelleZeile(), 19);
        // The number of whole rows that fit. With the 112 px list and 25 px rows of
        // verbindungLayout, this would be 4, and the top row would be 16.
        const int sichtbar = liste->height() / liste->Zeilenhoehe();
        QCOMPARE(liste->ObersteZeile(), 20 - sichtbar);
        // One row up from 19 is still on screen, so the list does not scroll.
        FrameZAVVerbindung->PanelCOMHochMouseUp();
        QCOMPARE(liste->ObersteZeile(), 20 - sichtbar);
        // Jumping to row 0 must scroll back to the top.
        liste->AktuelleZeileSetzen(0);
        QCOMPARE(liste->ObersteZeile(), 0);
    }

    // Two udev links whose differing parts are still too long for the column: each row wraps its
    // name at a readable size instead of cutting it, so the rows look different; the paging keeps
    // a grown row whole on screen.
    void portlisteLangeNamen()
    {
        ports = {3};
        ZAVSeitenHilfe::SeiteBauen(form, 51);
        TPortliste* liste = FrameZAVVerbindung->StringGridCOMPorts;
        const QString a = QStringLiteral("serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
        const QString b = QStringLiteral("serial/by-id/usb-Prolific_Technology_Inc._USB-Serial_Controller_D-if00-port0");
        // Heights are summed row by row from the top row, because grown rows are taller than the
        // default row height.
        const auto zeileBild = [liste](int zeile) {
            int y = 0;
            for (int z = liste->ObersteZeile(); z < zeile; ++z)
                y += liste->Zeilenhoehe(z);
            return liste->grab(QRect(0, y, liste->Spaltenbreite(), liste->Zeilenhoehe(zeile))).toImage();
        };

        // Two long names and a short one, with port numbers 60, 61 and 49; only the long names may
        // grow their row.
        liste->ZeilenSetzen({a, b, QStringLiteral("ttyUSB0")}, {60, 61, 49});
        QVERIFY(liste->Zeilenhoehe(0) > liste->Zeilenhoehe());
        QCOMPARE(liste->Zeilenhoehe(2), liste->Zeilenhoehe());
        // Saves a screenshot only when the variable is set; otherwise nothing is written.
        const QByteArray bilder = qgetenv("KTS_SHOT_DIR");
        if (!bilder.isEmpty())
            QVERIFY(form->grab().save(QString::fromLocal8Bit(bilder) + QStringLiteral("/zav_verbindung_lange_namen.png")));
        // Same colours (neither row current), so only the drawn names can differ.
        liste->resize(liste->width(), 10 * liste->Zeilenhoehe());
        liste->AktuelleZeileSetzen(2);
        QCOMPARE(liste->ObersteZeile(), 0);
        QVERIFY(zeileBild(0) != zeileBild(1));

        // A list as high as one grown row: the current row is always the one shown whole.
        liste->resize(liste->width(), liste->Zeilenhoehe(0));
        liste->AktuelleZeileSetzen(0);
        liste->ZeileRunter();
        QCOMPARE(liste->AktuelleZeile(), 1);
        QCOMPARE(liste->ObersteZeile(), 1);
        liste->ZeileRunter();
        QCOMPARE(liste->ObersteZeile(), 2);
        liste->ZeileHoch();
        QCOMPARE(liste->ObersteZeile(), 1);
        QVERIFY(liste->Zeilenhoehe(1) <= liste->height());
    }

    // Without a scan the list keeps one empty row and the stored port is left alone.
    void ohneScan()
    {
        form->ZAVComPort = 9;
        // false skips the scan, so the list keeps a single empty row.
        TFrameZAVVerbindung s(form, false);
        QCOMPARE(s.StringGridCOMPorts->Zeilenanzahl(), 1);
        QCOMPARE(s.StringGridCOMPorts->Zeilentext(0), QString());
        // Selecting port 9 fails on the empty list, and the down action then has no row to take.
        QVERIFY(!s.SchnittstelleAuswaehlen(9));
        s.PanelCOMRunterMouseUp();
        QCOMPARE(form->ZAVComPort, 9);
    }

    void ipKachel_data()
    {
        QTest::addColumn<bool>("net");
        QTest::newRow("ZAV2Net") << true;
        QTest::newRow("ZAV2") << false;
    }

    void ipKachel()
    {
        QFETCH(bool, net);
        ports = {1};
        form->ZAV2Net = net;
        form->ZAVIPAdresse = QStringLiteral("172.16.4.2");
        ZAVSeitenHilfe::SeiteBauen(form, 51);
        TFrameZAVVerbindung* s = FrameZAVVerbindung.data();
        QCOMPARE(s->LabelIPAdresseWert->text(), QStringLiteral("172.16.4.2"));
        QCOMPARE(s->PanelIPAdresse->Befehlscode(), 213);
        // The IP tile is usable only on the net model; without it, the tile looks like a filler
        // and its labels are hidden.
        QCOMPARE(s->PanelIPAdresse->Freigegeben(), net);
        QCOMPARE(s->LabelIPAdresseWert->isVisible(), net);
        QCOMPARE(s->PanelIPAdresse->LabelBeschriftung()->isVisible(), net);
        s->Markieren(s->PanelIPAdresse->HoverIndex());
        QCOMPARE(s->PanelIPAdresse->Beleuchtet(), net);
        s->Markieren(0);
        // After un-marking, a locked tile returns to the filler colour instead of the resting
        // colour.
        QCOMPARE(s->PanelIPAdresse->Hintergrund(), net ? TKachel::FarbeRuhe : TKachel::FarbeFueller);
    }

    // The inner layout of page 51 for a frame of 800 x 380.
    void verbindungLayout()
    {
        ports = {1, 2};
        form->ZAV2Net = true;
        // true runs the replaced scan, which returns ports 1 and 2.
        TFrameZAVVerbindung s(form, true);
        s.setGeometry(0, 0, 800, 380);
        s.show();
        // Processes pending events so the layout has run before the geometry checks.
        QCoreApplication::processEvents();
        // The panel is 122 px high. The list is inset 5 px, which gives 188 x 112, and its column
        // is 10 px narrower, at 178 px.
        QCOMPARE(s.PanelAnschluss->geometry(), QRect(2, 0, 396, 122));
        QCOMPARE(s.StringGridCOMPorts->geometry(), QRect(5, 5, 188, 112));
        QCOMPARE(s.StringGridCOMPorts->Spaltenbreite(), 178);
        QCOMPARE(s.StringGridCOMPorts->Zeilenhoehe(), 25);
        QVERIFY(QFontMetrics(s.StringGridCOMPorts->font()).height() <= 22);
        QVERIFY(QFontMetrics(s.StringGridCOMPorts->font()).height() >= 19);
        // 5 + 188 + 10 gives 203 for the label's x.
        QCOMPARE(s.LabelAnschluss->x(), 203);
        QCOMPARE(s.LabelAnschluss->width(), 187);
        QCOMPARE(s.LabelIPAdresseWert->geometry(), QRect(0, 9, 396, 22));
        // The arrow tiles start at y = 122 + 6 = 128. They are 195 px wide with a 6 px gap, so the
        // second one starts at 2 + 195 + 6 = 203.
        QCOMPARE(s.PanelCOMHoch->geometry(), QRect(2, 128, 195, 122));
        QCOMPARE(s.PanelCOMRunter->geometry(), QRect(203, 128, 195, 122));
    }
};

// Creates the application object and runs every private slot of TestZAVMenues in declaration
// order.
QTEST_MAIN(TestZAVMenues)
#include "tst_zavmenues.moc"
