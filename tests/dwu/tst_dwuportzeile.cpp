#include <QtTest>

#include "app/Portliste.h"
#include "dwu/DWU_Verbindung.h"
#include "programm/Main.h"

// The station's connection page with a port whose device name is far too long for its row: the row
// stays one line high in the list's own size and shows both ends of the name.
class TestDWUPortzeile : public QObject
{
    Q_OBJECT

    TMainForm* form = nullptr;

    // Vertical extent of the pixels in the band [oben, oben + hoehe) of the first `breite` columns
    // that pass `tinte`; {-1, -1} when none does.
    static QPair<int, int> Tinte(const QImage& bild, int oben, int hoehe, int breite,
                                 const std::function<bool(QColor)>& tinte)
    {
        int erste = -1, letzte = -1;
        for (int y = oben; y < oben + hoehe && y < bild.height(); ++y)
            for (int x = 0; x < breite && x < bild.width(); ++x)
                if (tinte(bild.pixelColor(x, y))) {
                    if (erste < 0)
                        erste = y;
                    letzte = y;
                    break;
                }
        return {erste, letzte};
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
        form->TimerSplash.stop();
        form->AktivesGeraet = 3;
    }

    void cleanupTestCase()
    {
        qunsetenv("KTS_PORT_3");
        delete form;
    }

    void langerNameEinzeilig()
    {
        const QString lang = QStringLiteral("usb-Kelmor_Tuvask_DWU_Reinigungsstation_A5043K7Q-if00-port0");
        qputenv("KTS_PORT_3", QByteArray("serial/by-id/") + lang.toLatin1());
        TFrameDWUVerbindung::PortsSuchen = [] { return QList<int>{3, 49}; };
        form->DWUComPort = 49;
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktuelleSeite = 66;
        form->FrameAnzeigen(66);
        QVERIFY(FrameDWUVerbindung);
        TPortliste* liste = FrameDWUVerbindung->StringGridCOMPorts;
        QCOMPARE(liste->Zeilenanzahl(), 2);
        QCOMPARE(liste->Zeilentext(0), QStringLiteral("serial/by-id/") + lang);
        QCOMPARE(liste->AktuelleZeile(), 1);

        const int zh = liste->Zeilenhoehe();
        QCOMPARE(liste->Zeilenhoehe(0), zh);
        // Its start and its end, the middle given up.
        const QString gezeigt = liste->Zeilenanzeige(0);
        const int mitte = int(gezeigt.indexOf(QChar(0x2026)));
        QVERIFY2(mitte >= 3 && gezeigt.size() - mitte - 1 >= 3, qPrintable(gezeigt));
        QVERIFY2(lang.startsWith(gezeigt.left(mitte)) && lang.endsWith(gezeigt.mid(mitte + 1)), qPrintable(gezeigt));
        QVERIFY(QFontMetrics(liste->font()).horizontalAdvance(gezeigt) <= liste->Spaltenbreite());
        QCOMPARE(liste->Zeilenanzeige(1), QStringLiteral("ttyUSB0"));

        // Drawn: the long name (black on grey) as tall as the short one (white on the accent colour)
        // below it, and nothing of it below its row.
        liste->resize(liste->width(), qMax(liste->height(), 3 * zh));
        const QImage bild = liste->grab().toImage();
        const int breite = liste->Spaltenbreite();
        const auto dunkel = [](QColor c) { return qGray(c.rgb()) < 90; };
        const auto hell = [](QColor c) { return qGray(c.rgb()) > 230; };
        const auto lange = Tinte(bild, 0, zh, breite, dunkel);
        const auto kurze = Tinte(bild, zh, zh, breite, hell);
        QVERIFY(lange.first >= 0 && kurze.first >= 0);
        const int hoeheLang = lange.second - lange.first + 1;
        const int hoeheKurz = kurze.second - kurze.first + 1;
        QVERIFY2(qAbs(hoeheLang - hoeheKurz) <= 4,
                 qPrintable(QStringLiteral("%1 px against %2 px").arg(hoeheLang).arg(hoeheKurz)));
        QCOMPARE(Tinte(bild, 2 * zh, bild.height() - 2 * zh, breite, dunkel).first, -1);
        // It fills its row's width rather than a narrow column of small letters.
        int rechts = -1;
        for (int y = 0; y < zh; ++y)
            for (int x = breite - 1; x > rechts; --x)
                if (dunkel(bild.pixelColor(x, y)))
                    rechts = x;
        QVERIFY2(rechts >= breite * 3 / 4, qPrintable(QString::number(rechts)));
        qunsetenv("KTS_PORT_3");
    }
};

QTEST_MAIN(TestDWUPortzeile)
#include "tst_dwuportzeile.moc"
