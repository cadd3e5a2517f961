#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include "DiagrammZahlen.h"
#include "app/Hinweis.h"
#include "app/Sprache.h"
#include "programm/Main.h"
#include "app/Texte.h"
#include "zav/BerichtPdf.h"
#include "zav/PdfWoerter.h"
#include "zav/service/ZAVKalibrierprotokoll.h"
#include "zav/service/ZAV_Kalibrierung.h"

// The calibration protocol: its model (what stands where), the PDF it becomes, its file name, and
// the page's save and open operations with their failure and double-tap rules. No regulator: the
// run's data are set as step 14 leaves them.
class TestZAVKalibrierprotokoll : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> form;
    QTemporaryDir ablage;
    QStringList geoeffnet;

    static ZAVKalibrierprotokollInhalt Beispiel()
    {
        ZAVKalibrierprotokollInhalt d;
        d.KundenName = QStringLiteral("Schweißtechnik Nord GmbH");
        d.KundenStrasse = QStringLiteral("Hafenstraße 12");
        d.KundenPLZOrt = QStringLiteral("24103 Kiel");
        d.KundenBemerkung = QStringLiteral("Roboterzelle 3, Regler am Drahtvorschub");
        d.Geraetetyp = QStringLiteral("ZAV 2 Net");
        d.Seriennummer = QStringLiteral("34567");
        d.Firmware = QStringLiteral("A.1.9.0");
        d.Druck = QStringLiteral("4,0");
        const char* werte[5] = {"2,0", "5,1", "9,9", "20,0", "29,0"};
        for (int i = 0; i < 5; ++i)
            d.Messwerte[i] = QLatin1String(werte[i]);
        d.Ergebnis = QStringLiteral("Ok");
        d.Datum = QStringLiteral("31.01.2024 14:25");
        d.Dateiname = ZAVKalibrierprotokollDateiname(QStringLiteral("ZAV_2_Net"), d.Seriennummer,
                                                     QStringLiteral("20240131_142530"));
        d.Anwender = QStringLiteral("M. Berger");
        d.ServiceName = QStringLiteral("Kelmor Service Ost");
        d.ServiceStrasse = QStringLiteral("Ringweg 4");
        d.ServiceOrt = QStringLiteral("01067 Dresden");
        return d;
    }

    TFrameZAVKalibrierung* seiteMitLauf()
    {
        form->AktuelleSeite = 43;
        form->SeiteWechseln(61);
        if (!QTest::qWaitFor([] { return !FrameZAVKalibrierung.isNull(); }, 5000))
            return nullptr;
        if (!QTest::qWaitFor([this] { return !form->TimerMenu.isActive(); }, 5000))
            return nullptr;
        TZAVKalibrierablauf* a = FrameZAVKalibrierung->Ablauf();
        form->ZAVNetVariante = false;
        form->ZAVSeriennummer = 4711;
        form->ZAVFirmwareText = QStringLiteral("A.1.9.0");
        form->ZAVWertGemeldet(ZAVWort::Ksn);
        form->ZAVWertGemeldet(ZAVWort::V);
        const double werte[5] = {2.0, 5.0, 10.0, 20.0, 30.0};
        for (int i = 0; i < 5; ++i)
            a->Kalibriermesswerte[i] = werte[i];
        a->KalibrierwertePruefen();
        a->ProtokolldatenErmitteln();
        return FrameZAVKalibrierung.data();
    }

    // pdftotext of a PDF file, or a null string when poppler-utils are missing.
    static QString PdfText(const QString& datei)
    {
        const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (programm.isEmpty())
            return QString();
        QProcess p;
        p.start(programm, {QStringLiteral("-layout"), datei, QStringLiteral("-")});
        if (!p.waitForFinished(30000))
            return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // A copy of the row's PDF for a person to look at (pdftoppm -png), where KTS_BERICHT_ORDNER says.
    static void Ablegen(const QString& datei)
    {
        const QString ordner = qEnvironmentVariable("KTS_BERICHT_ORDNER");
        if (ordner.isEmpty())
            return;
        const QString kopie = ordner + QLatin1Char('/')
                              + QString::fromUtf8(QTest::currentTestFunction()) + QLatin1Char('_')
                              + QString::fromUtf8(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[ ,']+")), QStringLiteral("_"))
                              + QStringLiteral(".pdf");
        QFile::remove(kopie);
        QFile::copy(datei, kopie);
    }

    static QString OhneLeerraum(QString text)
    {
        text.removeIf([](QChar c) { return c.isSpace(); });
        return text;
    }

    // The words of the PDF whose middle lies in the area, line by line from the top, each line
    // from the left.
    static QList<PdfWort> WoerterIn(const QList<PdfWort>& alle, const QRectF& bereich)
    {
        QList<PdfWort> w;
        for (const PdfWort& x : alle)
            if (bereich.contains(QPointF((x.XMin + x.XMax) / 2, (x.YMin + x.YMax) / 2)))
                w.append(x);
        std::sort(w.begin(), w.end(), [](const PdfWort& a, const PdfWort& b) {
            return std::abs(a.YMin - b.YMin) > 1 ? a.YMin < b.YMin : a.XMin < b.XMin;
        });
        return w;
    }

    static QString WoerterText(const QList<PdfWort>& w)
    {
        QStringList l;
        for (const PdfWort& x : w)
            l << QStringLiteral("'%1' (%2, %3)..(%4, %5)")
                     .arg(x.Text)
                     .arg(x.XMin, 0, 'f', 1)
                     .arg(x.YMin, 0, 'f', 1)
                     .arg(x.XMax, 0, 'f', 1)
                     .arg(x.YMax, 0, 'f', 1);
        return l.join(QStringLiteral(", "));
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ZAVKalibrierZeitenAktuell() = ZAVKalibrierZeiten().Skaliert(0.1);
        TMainForm::SplashDauerMs = 0;
        form = std::make_unique<TMainForm>();
        form->resize(800, 480);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(!form->TimerMenu.isActive());
        QVERIFY(ablage.isValid());
        form->KalibrierprotokollOeffner = [this](const QString& datei) {
            geoeffnet.append(datei);
            return true;
        };
    }

    void cleanupTestCase()
    {
        form.reset();
        ZAVKalibrierZeitenAktuell() = ZAVKalibrierZeiten();
    }

    void cleanup()
    {
        form->AlleSeitenFreigeben({});
        form->PanelHinweis->hide();
        QTRY_VERIFY(!FrameZAVKalibrierung);
        geoeffnet.clear();
    }

    void dateiname()
    {
        QCOMPARE(ZAVKalibrierprotokollDateiname(QStringLiteral("ZAV_2_Net"), QStringLiteral("12345"),
                                                QStringLiteral("20240131_142530")),
                 QStringLiteral("Recalibration_ZAV_2_Net_12345_20240131_142530.pdf"));
        QCOMPARE(ZAVKalibrierprotokollDateiname(QStringLiteral("ZAV_2"), QStringLiteral("7"),
                                                QStringLiteral("20231201_080000")),
                 QStringLiteral("Recalibration_ZAV_2_7_20231201_080000.pdf"));
    }

    // The background is a JPEG of 772 x 1100 covering the page at (10, 7).
    void hintergrund()
    {
        QImageReader leser(QString::fromLatin1(ZAVKalibrierprotokollHintergrund));
        QCOMPARE(leser.format(), QByteArray("jpeg"));
        QCOMPARE(leser.size(), QSize(772, 1100));
        const ZAVProtokollModell m = ZAVKalibrierprotokollBilden(Beispiel());
        const ZAVProtokollElement* bild = m.Element(QStringLiteral("PRJpegImage2"));
        QVERIFY(bild);
        QCOMPARE(bild->Rechteck, QRectF(10, 7, 772, 1100));
        QCOMPARE(m.Seite, QSizeF(792, 1120));
    }

    // Each block's heading in the page picture (an accent bar beside bold text) stands above the
    // block at its left edge: customer, device and result table, service. Nothing of it stands
    // beside a block, and no text of the protocol falls on the picture's print.
    void ueberschriften()
    {
        const ZAVProtokollModell m = ZAVKalibrierprotokollBilden(Beispiel());
        const ZAVProtokollElement* bildElement = m.Element(QStringLiteral("PRJpegImage2"));
        QVERIFY(bildElement);
        const QImage bild = QImage(bildElement->Text).convertToFormat(QImage::Format_RGB32);
        const QPointF ursprung = bildElement->Rechteck.topLeft();
        auto akzent = [&](int x, int y) {
            const QColor c = bild.pixelColor(x, y);
            return c.red() > 150 && c.green() < 80 && c.blue() > 50;
        };
        // Vertical accent bars below the title band, as page rectangles.
        QList<QRectF> balken;
        for (int y = 200; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                if (!akzent(x, y) || (y > 0 && akzent(x, y - 1)))
                    continue;
                int unten = y;
                while (unten + 1 < bild.height() && akzent(x, unten + 1))
                    ++unten;
                if (unten - y < 12)
                    continue; // a stray pixel of the compression, not a bar
                const QRectF r(ursprung + QPointF(x, y), QSizeF(1, unten - y + 1));
                if (std::none_of(balken.begin(), balken.end(), [&](const QRectF& b) {
                        return qAbs(b.top() - r.top()) < 3 && qAbs(b.left() - r.left()) < 6;
                    }))
                    balken.append(r);
            }
        QCOMPARE(balken.size(), 3);
        const struct
        {
            const char* ersterRahmen;
        } bloecke[3] = {{"PRRahmenKunde1"}, {"PRRahmen_PRLabelZAVVariante"}, {"PRRahmenService1"}};
        double vorherUnten = 0;
        for (int i = 0; i < 3; ++i) {
            const ZAVProtokollElement* rahmen = m.Element(QLatin1String(bloecke[i].ersterRahmen));
            QVERIFY2(rahmen, bloecke[i].ersterRahmen);
            const QRectF& b = balken.at(i);
            QVERIFY2(b.bottom() <= rahmen->Rechteck.top() && b.bottom() >= rahmen->Rechteck.top() - 30,
                     qPrintable(QStringLiteral("%1: bar %2..%3, block at %4")
                                    .arg(QLatin1String(bloecke[i].ersterRahmen))
                                    .arg(b.top())
                                    .arg(b.bottom())
                                    .arg(rahmen->Rechteck.top())));
            QVERIFY2(qAbs(b.left() - rahmen->Rechteck.left()) <= 10,
                     qPrintable(QStringLiteral("%1: bar at x %2, block at x %3")
                                    .arg(QLatin1String(bloecke[i].ersterRahmen))
                                    .arg(b.left())
                                    .arg(rahmen->Rechteck.left())));
            // The heading comes after everything of the block before it.
            QVERIFY(b.top() >= vorherUnten);
            vorherUnten = rahmen->Rechteck.top();
        }
        for (const ZAVProtokollElement& e : m.Elemente) {
            if (e.art != ZAVProtokollElement::Art::Text && e.art != ZAVProtokollElement::Art::Fliesstext
                && e.art != ZAVProtokollElement::Art::Rahmen)
                continue;
            // Frames by their inside: a heading may sit right on the line of the block before it.
            const QRectF r = e.art == ZAVProtokollElement::Art::Rahmen ? e.Rechteck.adjusted(3, 3, -3, -3) : e.Rechteck;
            const QRect imBild = r.translated(-ursprung).toAlignedRect() & bild.rect();
            QVERIFY2(!imBild.isEmpty(), qPrintable(e.Name));
            for (int y = imBild.top(); y <= imBild.bottom(); ++y)
                for (int x = imBild.left(); x <= imBild.right(); ++x)
                    QVERIFY2(qGray(bild.pixel(x, y)) >= 245,
                             qPrintable(QStringLiteral("%1 over the picture's print at %2, %3")
                                            .arg(e.Name)
                                            .arg(x + ursprung.x())
                                            .arg(y + ursprung.y())));
        }
    }

    void elemente_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("rechteck");
        QTest::newRow("customer") << "PRLabelKundenname" << "Schweißtechnik Nord GmbH" << QRectF(110, 329, 360, 18);
        QTest::newRow("town") << "PRLabelKundenOrt" << "24103 Kiel" << QRectF(110, 389, 360, 18);
        QTest::newRow("comment") << "PRTextKundenBemerkung" << "Roboterzelle 3, Regler am Drahtvorschub"
                                 << QRectF(110, 419, 381, 62);
        QTest::newRow("device") << "PRLabelZAVTyp" << "ZAV 2 Net" << QRectF(330, 531, 394, 18);
        QTest::newRow("medium") << "PRLabel3" << "compressed air" << QRectF(330, 671, 394, 18);
        QTest::newRow("30 l/min") << "PRLabel30lminErgebnis" << "29,0" << QRectF(650, 741, 40, 18);
        QTest::newRow("result") << "PRLabelKalibrierung" << "Ok" << QRectF(320, 771, 60, 18);
        QTest::newRow("file") << "PRLabelPDFDokument" << "Recalibration_ZAV_2_Net_34567_20240131_142530.pdf"
                              << QRectF(270, 845, 450, 18);
        QTest::newRow("operator") << "PRLabelMitarbeiter" << "M. Berger" << QRectF(270, 875, 450, 18);
        QTest::newRow("service") << "PRLabelServiceName" << "Kelmor Service Ost" << QRectF(110, 992, 360, 18);
        QTest::newRow("recommendation") << "PRLabel5" << "Recalibration recommended every 12 months."
                                        << QRectF(110, 1081, 400, 18);
    }

    void elemente()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRectF, rechteck);
        const ZAVProtokollModell m = ZAVKalibrierprotokollBilden(Beispiel());
        const ZAVProtokollElement* e = m.Element(name);
        QVERIFY2(e, qPrintable(name));
        QCOMPARE(e->Text, text);
        QCOMPARE(e->Rechteck, rechteck);
    }

    // Customer lines and the operator are shortened to their boxes; the comment wraps inside its own.
    void abschneidenUndUmbrechen()
    {
        const ZAVProtokollModell m = ZAVKalibrierprotokollBilden(Beispiel());
        QVERIFY(m.Element(QStringLiteral("PRLabelKundenname"))->Abschneiden);
        QVERIFY(m.Element(QStringLiteral("PRLabelMitarbeiter"))->Abschneiden);
        QCOMPARE(m.Element(QStringLiteral("PRTextKundenBemerkung"))->art, ZAVProtokollElement::Art::Fliesstext);
    }

    void pdfTexte()
    {
        const QString datei = ablage.filePath(QStringLiteral("protokoll.pdf"));
        QString fehler;
        QVERIFY2(ZAVKalibrierprotokollSchreiben(ZAVKalibrierprotokollBilden(Beispiel()), datei, &fehler),
                 qPrintable(fehler));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        // A copy beside the screen pictures, for a person to look at.
        const QString ordner = qEnvironmentVariable("KTS_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screens");
        QDir().mkpath(ordner);
        QFile::remove(ordner + QStringLiteral("/kalibrierprotokoll.pdf"));
        QFile::copy(datei, ordner + QStringLiteral("/kalibrierprotokoll.pdf"));
        const QString text = PdfText(datei);
        if (text.isNull())
            QSKIP("pdftotext (poppler-utils) is not installed");
        for (const char* t : {"Recalibration Result", "Ok", "Serial Number", "34567", "compressed air",
                              "Calibration Pressure [bar]", "Schweißtechnik Nord GmbH", "29,0", "Signature"})
            QVERIFY2(text.contains(QString::fromUtf8(t)), t);
    }

    // The customer's remark takes what its prompt takes, 180 characters, and prints whole inside its
    // box: at 16 pt while that fits, else in the largest smaller type down to 10 pt, its lines a
    // font's line distance apart so no letter touches the next line. Ordinary remarks in every
    // program language and the widest letters, in words or as one long word.
    void bemerkungGanz_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("bemerkung");
        QTest::addColumn<bool>("kurz"); // fits at 16 pt
        const struct
        {
            int sprache;
            const char* text;
        } saetze[] = {
            {LocaleDeutsch, "Regler an Roboterzelle 3 nach Austausch des Druckminderers neu kalibriert. Kunde wünscht "
                            "Rückruf wegen Gasverbrauch über 18 l/min bei Nachtschicht; Schlauchpaket prüfen, "
                            "Flüssigkeit im Filter."},
            {LocaleEnglisch, "Regulator on robot cell 3 recalibrated after the pressure reducer was replaced. Customer "
                             "asks for a call back about gas consumption above 18 l/min on the night shift; check the "
                             "hose package."},
            {LocaleFranzoesisch, "Régulateur de la cellule robotisée 3 recalibré après le remplacement du détendeur. Le "
                                 "client souhaite être rappelé au sujet de la consommation de gaz supérieure à 18 l/min "
                                 "en équipe de nuit."},
            {LocaleItalienisch, "Regolatore della cella robot 3 ricalibrato dopo la sostituzione del riduttore di "
                                "pressione. Il cliente chiede di essere richiamato per il consumo di gas superiore a "
                                "18 l/min nel turno di notte."},
            {LocaleSpanisch, "Regulador de la célula robótica 3 recalibrado tras cambiar el reductor de presión. El "
                             "cliente pide que le llamen por el consumo de gas superior a 18 l/min en el turno de "
                             "noche; revisar la manguera."},
            {LocalePolnisch, "Regulator w celi zrobotyzowanej 3 skalibrowany ponownie po wymianie reduktora ciśnienia. "
                             "Klient prosi o kontakt w sprawie zużycia gazu powyżej 18 l/min na nocnej zmianie; "
                             "sprawdzić wąż i łączniki."},
        };
        for (const auto& z : saetze) {
            const QString k = SprachKuerzel(z.sprache);
            QTest::addRow("%s, 180 characters", qPrintable(k)) << z.sprache << QString::fromUtf8(z.text).left(180) << false;
            QTest::addRow("%s, short", qPrintable(k)) << z.sprache << QString::fromUtf8(z.text).section(QLatin1Char('.'), 0, 0)
                                                      << true;
        }
        auto wiederholt = [](const QString& teil) {
            QString t;
            while (t.size() < 180)
                t += teil;
            return t.left(180);
        };
        QTest::newRow("180 W, one word") << int(LocaleDeutsch) << QString(180, QLatin1Char('W')) << false;
        QTest::newRow("180 W, words of 9") << int(LocaleDeutsch) << wiederholt(QStringLiteral("WWWWWWWWW ")) << false;
        // Two such words are a little too wide for one line even at 10 pt: whole words would need
        // nine lines.
        QTest::newRow("180 W, words of 21") << int(LocaleDeutsch) << wiederholt(QString(21, QLatin1Char('W')) + QLatin1Char(' '))
                                            << false;
        QTest::newRow("180 Œ") << int(LocaleFranzoesisch) << QString(180, QChar(0x0152)) << false;
        QTest::newRow("three lines at 16 pt") << int(LocaleDeutsch)
                                              << wiederholt(QStringLiteral("Regler ")).left(7 * 15 - 1) << true;
    }

    void bemerkungGanz()
    {
        QFETCH(int, sprache);
        QFETCH(QString, bemerkung);
        QFETCH(bool, kurz);
        const SpracheFuerTest programmsprache(sprache, QLocale(SprachKuerzel(sprache)));
        QVERIFY(programmsprache.Geladen());
        ZAVKalibrierprotokollInhalt d = Beispiel();
        d.KundenBemerkung = bemerkung;
        const ZAVProtokollModell m = ZAVKalibrierprotokollBilden(d);
        const ZAVProtokollElement* e = m.Element(QStringLiteral("PRTextKundenBemerkung"));
        QVERIFY(e);
        const QRectF kasten(110, 419, 381, 62);
        QCOMPARE(e->Rechteck, kasten);

        // The model: its lines hold every letter in order, each as wide as the box at most.
        QVERIFY2(e->Schriftgroesse >= 10 && e->Schriftgroesse <= 16, qPrintable(QString::number(e->Schriftgroesse)));
        if (kurz)
            QCOMPARE(e->Schriftgroesse, 16.0);
        else
            QVERIFY(e->Schriftgroesse < 16);
        QCOMPARE(OhneLeerraum(e->Zeilen.join(QString())), OhneLeerraum(bemerkung));
        for (const QString& zeile : e->Zeilen)
            QVERIFY2(BerichtTextBreite(zeile, e->Schriftgroesse, true) <= kasten.width(), qPrintable(zeile));

        // The page: every word inside the box, all of the remark in order, lines clear of each other.
        if (PdftotextProgramm().isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString datei = ablage.filePath(QStringLiteral("bemerkung.pdf"));
        QVERIFY(ZAVKalibrierprotokollSchreiben(m, datei));
        QList<PdfWort> alle;
        QString fehler;
        QVERIFY2(PdfWoerterLesen(datei, &alle, &fehler), qPrintable(fehler));
        // Everything in the remark's frame, and below it down to the device table.
        const QList<PdfWort> w = WoerterIn(alle, QRectF(90, 412, 436, 92));
        QVERIFY(!w.isEmpty());
        QString gedruckt;
        for (const PdfWort& x : w) {
            QVERIFY2(kasten.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QRectF(QPointF(x.XMin, x.YMin), QPointF(x.XMax, x.YMax))),
                     qPrintable(QStringLiteral("outside the box: ") + WoerterText({x})));
            gedruckt += x.Text;
        }
        QCOMPARE(gedruckt, OhneLeerraum(bemerkung));
        for (int i = 1; i < w.size(); ++i)
            if (w.at(i).YMin > w.at(i - 1).YMin + 1)
                QVERIFY2(w.at(i).YMin >= w.at(i - 1).YMax - 0.01, qPrintable(WoerterText({w.at(i - 1), w.at(i)})));
        // The type as printed, against the customer's name in 16 pt on the same page.
        const QList<PdfWort> name = WoerterIn(alle, QRectF(110, 329, 360, 18));
        QVERIFY(!name.isEmpty());
        const double punkte = 16 * (w.first().YMax - w.first().YMin) / (name.first().YMax - name.first().YMin);
        QVERIFY2(punkte >= 10 - 0.05 && std::abs(punkte - e->Schriftgroesse) < 0.3,
                 qPrintable(QStringLiteral("%1 pt printed, %2 pt in the model").arg(punkte).arg(e->Schriftgroesse)));
        Ablegen(datei);
    }

    // More than the prompt takes (a remark from elsewhere): as many lines of the smallest type as the
    // box holds, the last one ending in an ellipsis.
    void bemerkungZuLang()
    {
        ZAVKalibrierprotokollInhalt d = Beispiel();
        d.KundenBemerkung = QString(400, QLatin1Char('W'));
        const ZAVProtokollModell m = ZAVKalibrierprotokollBilden(d);
        const ZAVProtokollElement* e = m.Element(QStringLiteral("PRTextKundenBemerkung"));
        QVERIFY(e);
        QCOMPARE(e->Schriftgroesse, 10.0);
        QCOMPARE(e->Zeilen.size(), 5);
        QVERIFY2(e->Zeilen.last().endsWith(QChar(0x2026)), qPrintable(e->Zeilen.last()));
        QVERIFY(d.KundenBemerkung.startsWith(e->Zeilen.join(QString()).chopped(1)));
        for (const QString& zeile : e->Zeilen)
            QVERIFY2(BerichtTextBreite(zeile, 10, true) <= e->Rechteck.width(), qPrintable(zeile));
    }

    // What the user typed into a prompt, at the prompt's limit in the widest letters: whole, or
    // ending in an ellipsis, inside its box on the page; never cut through a letter.
    void eingabenAnIhrerGrenze_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("grenze"); // of the prompt
        QTest::addColumn<QString>("zeichen");
        const struct
        {
            const char* name;
            int grenze;
        } felder[] = {{"PRLabelKundenname", 40},    {"PRLabelKundenStrasse", 40},  {"PRLabelKundenOrt", 40},
                      {"PRLabelMitarbeiter", 22},   {"PRLabelServiceName", 26},    {"PRLabelServiceStrasse", 26},
                      {"PRLabelServiceOrt", 26}};
        for (const auto& f : felder)
            for (const char* zeichen : {"W", "Œ", "WW W"})
                QTest::addRow("%s, %d x '%s'", f.name, f.grenze, zeichen)
                    << QString::fromLatin1(f.name) << f.grenze << QString::fromUtf8(zeichen);
    }

    void eingabenAnIhrerGrenze()
    {
        QFETCH(QString, name);
        QFETCH(int, grenze);
        QFETCH(QString, zeichen);
        QString text;
        while (text.size() < grenze)
            text += zeichen;
        text.truncate(grenze);
        ZAVKalibrierprotokollInhalt d = Beispiel();
        QString* felder[] = {&d.KundenName, &d.KundenStrasse, &d.KundenPLZOrt, &d.Anwender,
                             &d.ServiceName, &d.ServiceStrasse, &d.ServiceOrt};
        const QStringList namen = {"PRLabelKundenname", "PRLabelKundenStrasse", "PRLabelKundenOrt",
                                   "PRLabelMitarbeiter", "PRLabelServiceName", "PRLabelServiceStrasse",
                                   "PRLabelServiceOrt"};
        QVERIFY(namen.contains(name));
        *felder[namen.indexOf(name)] = text;
        const ZAVProtokollModell m = ZAVKalibrierprotokollBilden(d);
        const ZAVProtokollElement* e = m.Element(name);
        QVERIFY(e);
        const QString ellipse(QChar(0x2026));
        QVERIFY2(e->Text == text || (e->Text.endsWith(ellipse) && text.startsWith(e->Text.chopped(1))),
                 qPrintable(e->Text));
        QVERIFY2(e->Text.size() > 1, qPrintable(e->Text));
        // The operator's line has the room of its frame: a name the prompt takes is never shortened.
        if (name == QLatin1String("PRLabelMitarbeiter"))
            QCOMPARE(e->Text, text);
        QVERIFY2(BerichtTextBreite(e->Text, e->Schriftgroesse, true) <= e->Rechteck.width(), qPrintable(e->Text));

        if (PdftotextProgramm().isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString datei = ablage.filePath(QStringLiteral("eingaben.pdf"));
        QVERIFY(ZAVKalibrierprotokollSchreiben(m, datei));
        QList<PdfWort> alle;
        QString fehler;
        QVERIFY2(PdfWoerterLesen(datei, &alle, &fehler), qPrintable(fehler));
        // The words of its line that start in its box, however far they reach.
        QList<PdfWort> w;
        for (const PdfWort& x : alle)
            if (std::abs((x.YMin + x.YMax) / 2 - e->Rechteck.center().y()) < 6 && x.XMin >= e->Rechteck.left() - 1
                && x.XMin < e->Rechteck.right())
                w.append(x);
        QVERIFY(!w.isEmpty());
        QString gedruckt;
        for (const PdfWort& x : w) {
            QVERIFY2(x.XMax <= e->Rechteck.right() + 0.5,
                     qPrintable(QStringLiteral("beyond %1: ").arg(e->Rechteck.right()) + WoerterText(w)));
            gedruckt += x.Text;
        }
        QCOMPARE(gedruckt, OhneLeerraum(e->Text));
        Ablegen(datei);
    }

    // A folder that does not exist: no file, and no stray temporary file either.
    void schreibfehlerOhneTeildatei()
    {
        const QString ordner = ablage.filePath(QStringLiteral("fehlt"));
        QVERIFY(!ZAVKalibrierprotokollSchreiben(ZAVKalibrierprotokollBilden(Beispiel()), ordner + "/x.pdf"));
        QVERIFY(!QFileInfo::exists(ordner));
    }

    // On the page: a protocol that cannot be written says "Fehler Dokumentausgabe" and leaves
    // nothing on disk; question 15 is not asked.
    void seiteSchreibfehler()
    {
        form->KalibrierPfad = ablage.filePath(QStringLiteral("gibtsnicht")) + QLatin1Char('/');
        TFrameZAVKalibrierung* s = seiteMitLauf();
        QVERIFY(s);
        QVERIFY(!s->ProtokollErstellen());
        QCOMPARE(form->Hinweisfrage, 0);
        QCOMPARE(form->FrameHinweis->LabelHinweis->text(), Texte("LabelFehlerDokumentausgabe"));
        QVERIFY(form->FrameHinweis->OKSichtbar());
        QCOMPARE(s->LabelStatusmeldung->text(), Texte("LabelFehlerDokumentausgabe"));
        QVERIFY(!QFileInfo::exists(ablage.filePath(QStringLiteral("gibtsnicht"))));
        QVERIFY(!form->ZAVKalibrierprotokollOeffnen());
        QVERIFY(geoeffnet.isEmpty());
    }

    // Two taps within the lock write once; after it the tile is back and saving again overwrites the
    // same file (same time stamp).
    void doppelterTipp()
    {
        form->KalibrierPfad = ablage.path() + QLatin1Char('/');
        TFrameZAVKalibrierung* s = seiteMitLauf();
        QVERIFY(s);
        QTRY_VERIFY(s->PanelSpeichern->Freigegeben());
        const QString pfad = s->ProtokollPfad();
        QVERIFY(QRegularExpression(QStringLiteral("/Recalibration_ZAV_2_4711_\\d{8}_\\d{6}\\.pdf$"))
                    .match(pfad)
                    .hasMatch());

        QTest::mouseClick(s->PanelSpeichern, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(pfad));
        QCOMPARE(form->Hinweisfrage, 15);
        QVERIFY(QFile::remove(pfad));
        QVERIFY(!s->PanelSpeichern->Freigegeben());
        s->ProtokollErstellen(); // the second tap, within the lock
        QVERIFY(!QFileInfo::exists(pfad));

        QTRY_VERIFY(s->PanelSpeichern->Freigegeben());
        QVERIFY(s->ProtokollErstellen());
        QVERIFY(QFileInfo::exists(pfad));

        // Question 15, Ja: the viewer gets the file.
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(250);
        QCOMPARE(geoeffnet, QStringList{QFileInfo(pfad).absoluteFilePath()});
        QVERIFY(form->PanelHinweis->isHidden());
    }

    // Question 15, Ja, on a machine without a program for PDF files: the user is told so and
    // where the protocol was saved; with a program nothing more is said.
    void oeffnenOhneProgramm_data()
    {
        QTest::addColumn<bool>("programm");
        QTest::newRow("a program opens it") << true;
        QTest::newRow("no program for it") << false;
    }

    void oeffnenOhneProgramm()
    {
        QFETCH(bool, programm);
        form->KalibrierPfad = ablage.path() + QLatin1Char('/');
        TFrameZAVKalibrierung* s = seiteMitLauf();
        QVERIFY(s);
        QTRY_VERIFY(s->PanelSpeichern->Freigegeben());
        QVERIFY(s->ProtokollErstellen());
        QCOMPARE(form->Hinweisfrage, 15);
        const QString pfad = QFileInfo(s->ProtokollPfad()).absoluteFilePath();
        QVERIFY(QFileInfo::exists(pfad));

        const auto vorher = form->KalibrierprotokollOeffner;
        form->KalibrierprotokollOeffner = [this, programm](const QString& datei) {
            geoeffnet.append(datei);
            return programm;
        };
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(250);
        form->KalibrierprotokollOeffner = vorher;
        QCOMPARE(geoeffnet, QStringList{pfad});
        if (programm) {
            QVERIFY(form->PanelHinweis->isHidden());
            return;
        }
        QVERIFY(!form->PanelHinweis->isHidden());
        QCOMPARE(form->Hinweisfrage, 0);
        QCOMPARE(form->FrameHinweis->LabelHinweis->text(),
                 Texte("LabelKeinProgrammZumOeffnen") + QLatin1Char('\n')
                     + QDir::toNativeSeparators(QFileInfo(pfad).absolutePath()));
        QVERIFY(form->FrameHinweis->OKSichtbar());
        // OK closes it like any notice.
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(252);
        QVERIFY(form->PanelHinweis->isHidden());
    }

    // The data tiles open the first prompt of their chains.
    void datenkacheln_data()
    {
        QTest::addColumn<QString>("kachel");
        QTest::addColumn<int>("kontext");
        QTest::newRow("Kundendaten") << "KundenDaten" << 26;
        QTest::newRow("Anwender") << "Anwender" << 30;
        QTest::newRow("Kundendienst") << "Kundendienst" << 31;
    }

    void datenkacheln()
    {
        QFETCH(QString, kachel);
        QFETCH(int, kontext);
        TFrameZAVKalibrierung* s = seiteMitLauf();
        QVERIFY(s);
        form->Eingabekontext = 0;
        form->TimerDoppelklick.stop();
        QTest::mouseClick(s->Kachel(kachel), Qt::LeftButton);
        QCOMPARE(form->Eingabekontext, kontext);
        QVERIFY(!form->PanelTexteingabe->isHidden());
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(249);
        QVERIFY(form->PanelTexteingabe->isHidden());
    }

    // Tiles light by their hover index; the status tile, the value tile and the fillers clear every
    // highlight.
    void hover_data()
    {
        QTest::addColumn<QString>("kachel");
        QTest::addColumn<QString>("leer");
        QTest::newRow("Kalibrieren, status") << "StartKalibrierung" << "PanelKalibrierablauf";
        QTest::newRow("Speichern, values") << "Speichern" << "PanelKalibrierWerte";
        QTest::newRow("Justage, filler") << "Justage" << "Panel51";
        QTest::newRow("Kundendienst, status") << "Kundendienst" << "PanelKalibrierablauf";
    }

    void hover()
    {
        QFETCH(QString, kachel);
        QFETCH(QString, leer);
        TFrameZAVKalibrierung* s = seiteMitLauf();
        QVERIFY(s);
        s->TimerKalibrierungAnzeigeTimer();
        auto bewegen = [](QWidget* w) {
            const QPoint mitte(w->width() / 2, w->height() / 2);
            QMouseEvent e(QEvent::MouseMove, QPointF(mitte), QPointF(w->mapToGlobal(mitte)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        };
        bewegen(s->Kachel(kachel));
        QCOMPARE(s->BeleuchteteKachel(), s->Kachel(kachel));
        QWidget* w = s->findChild<QWidget*>(leer);
        QVERIFY(w);
        bewegen(w);
        QCOMPARE(s->BeleuchteteKachel(), nullptr);
    }

    // The folder a first start gives (none chosen yet): the protocol lands there, never in the
    // folder the program was started from.
    void ordnerDesErstenStarts()
    {
        form->KalibrierPfad = Programmeinstellungen().KalibrierPfad;
        TFrameZAVKalibrierung* s = seiteMitLauf();
        QVERIFY(s);
        const QString pfad = s->ProtokollPfad();
        QVERIFY2(QDir::isAbsolutePath(pfad), qPrintable(pfad));
        QCOMPARE(QFileInfo(pfad).absoluteDir(), QDir(QDir::homePath()));
        QVERIFY(QDir::current() != QDir(QDir::homePath()));
        QVERIFY(s->ProtokollErstellen());
        QVERIFY(QFileInfo::exists(pfad));
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QFileInfo(pfad).fileName())));
        QVERIFY(QFile::remove(pfad));
    }

    // Question 15 when the file has gone meanwhile: nothing is opened, nothing is said.
    void oeffnenOhneDatei()
    {
        form->KalibrierPfad = ablage.path() + QLatin1Char('/');
        TFrameZAVKalibrierung* s = seiteMitLauf();
        QVERIFY(s);
        QVERIFY(s->ProtokollErstellen());
        QVERIFY(QFile::remove(s->ProtokollPfad()));
        form->TimerDoppelklick.stop();
        form->BefehlAusfuehren(250);
        QVERIFY(geoeffnet.isEmpty());
        QVERIFY(form->PanelHinweis->isHidden());
    }
};

QTEST_MAIN(TestZAVKalibrierprotokoll)
#include "tst_zavkalibrierprotokoll.moc"
