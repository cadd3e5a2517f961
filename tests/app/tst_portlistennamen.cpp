/*
 * Checks that TPortliste shows, for each port path, only the part of a by-id name that sets it
 * apart from the other listed ports. It checks this both on a bare list and on the two connection
 * pages of a running main form. zeilennamen feeds paths straight into ZeilenSetzen and reads back
 * Zeilenanzeige. The page cases instead write each name into a KTS_PORT_n environment variable,
 * make both frames' PortsSuchen return those numbers, and rebuild the page through FrameAnzeigen.
 * initTestCase needs an 800 x 480 primary screen, and cleanup clears the variables after each
 * case.
 */
#include <QScreen>
#include <QtTest>

#include "app/Portliste.h"
#include "dwu/DWU_Verbindung.h"
#include "programm/Main.h"
#include "zav/pages/ZAV_Verbindung.h"
#include "PanelTestMain.h"

// What the narrow port list of the connection pages shows of each port: adapters whose by-id
// names differ only in their serial number (or interface) show the part that differs.
class TestPortlistenNamen : public QObject
{
    Q_OBJECT

private:
    // The one main form all page cases share: built in initTestCase, deleted in cleanupTestCase.
    TMainForm* form = nullptr;

    // Paths reach the list with this prefix, but the expected shown texts never contain it, so the
    // prefix is always dropped from the display.
    static QString byId(const char* name) { return QStringLiteral("serial/by-id/") + QLatin1String(name); }
    static QString quad(const char* serie, int schnittstelle)
    {
        // The literal 0 before %2 turns interface 2 into "if02", so quad("FT4A1B2C", 2) ends in
        // "_FT4A1B2C-if02-port0".
        return QStringLiteral("serial/by-id/usb-FTDI_Quad_RS232-HS_%1-if0%2-port0")
            .arg(QLatin1String(serie))
            .arg(schnittstelle);
    }

private slots:
    // Builds the form once with no splash delay and waits until TimerMenu has stopped, so the
    // start-up step is over before any page is switched.
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 480));
        TMainForm::SplashDauerMs = 0;
        form = new TMainForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(!form->TimerMenu.isActive());
        form->PanelHinweis->hide();
    }

    void cleanup()
    {
        // seiteMitAdaptern numbers its ports from 3, and the longest case uses three names, so
        // clearing 3 to 6 keeps one case's adapters out of the next.
        for (int n = 3; n <= 6; ++n)
            qunsetenv(QByteArray("KTS_PORT_") + QByteArray::number(n));
    }

    void cleanupTestCase() { delete form; }

    // Each row pairs a list of paths with the texts expected for the rows, in the same order.
    void zeilennamen_data()
    {
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QStringList>("gezeigt");
        QTest::newRow("serial numbers")
            << QStringList{byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"),
                           byId("usb-FTDI_FT232R_USB_UART_B7719XZC-if00-port0")}
            << QStringList{"A5043K7Q", "B7719XZC"};
        // The serials share their first six characters, yet each row still shows its whole serial
        // rather than only the differing tail.
        QTest::newRow("serial numbers with one start")
            << QStringList{byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"),
                           byId("usb-FTDI_FT232R_USB_UART_A5043K9Z-if00-port0")}
            << QStringList{"A5043K7Q", "A5043K9Z"};
        // A port of an adapter with more than one keeps its adapter, whatever else is listed.
        QTest::newRow("two ports of one adapter")
            << QStringList{byId("usb-FTDI_Dual_RS232-HS-if00-port0"), byId("usb-FTDI_Dual_RS232-HS-if01-port0")}
            << QStringList{"usb-FTDI_Dual_RS232-HS-if00", "usb-FTDI_Dual_RS232-HS-if01"};
        // The one-port adapter shows its name from the model on, while each port of the four-port
        // adapter also keeps its interface.
        QTest::newRow("one-port and four-port adapter")
            << QStringList{byId("usb-FTDI_FT232R_USB_UART_TAFGB1234567-if00-port0"), quad("FT4A1B2C", 0),
                           quad("FT4A1B2C", 1), quad("FT4A1B2C", 2), quad("FT4A1B2C", 3)}
            << QStringList{"FT232R_USB_UART_TAFGB1234567", "FT4A1B2C-if00", "FT4A1B2C-if01", "FT4A1B2C-if02",
                           "FT4A1B2C-if03"};
        QTest::newRow("two-port and four-port adapter")
            << QStringList{byId("usb-FTDI_Dual_RS232-HS_FT2D4E5F-if00-port0"),
                           byId("usb-FTDI_Dual_RS232-HS_FT2D4E5F-if01-port0"), quad("FT4A1B2C", 0), quad("FT4A1B2C", 1),
                           quad("FT4A1B2C", 2), quad("FT4A1B2C", 3)}
            << QStringList{"FT2D4E5F-if00", "FT2D4E5F-if01", "FT4A1B2C-if00", "FT4A1B2C-if01", "FT4A1B2C-if02",
                           "FT4A1B2C-if03"};
        QTest::newRow("two four-port adapters, one port held")
            << QStringList{quad("FT4A1B2C", 0), quad("FT4A1B2C", 1), quad("FT4A1B2C", 2), quad("FT4A1B2C", 3),
                           quad("FT4A1B3C", 0), quad("FT4A1B3C", 1), quad("FT4A1B3C", 3)}
            << QStringList{"FT4A1B2C-if00", "FT4A1B2C-if01", "FT4A1B2C-if02", "FT4A1B2C-if03",
                           "FT4A1B3C-if00", "FT4A1B3C-if01", "FT4A1B3C-if03"};
        // Its other ports held: the interface still says that the adapter has more.
        QTest::newRow("one free port past the first")
            << QStringList{byId("usb-FTDI_FT232R_USB_UART_TAFGB1234567-if00-port0"), quad("FT4A1B3C", 2)}
            << QStringList{"FT232R_USB_UART_TAFGB1234567", "FT4A1B3C-if02"};
        // The last word alone would not tell the adapter from the other one.
        QTest::newRow("last word shared")
            << QStringList{byId("usb-Acme_Hub_X1_Q-if00"), byId("usb-Acme_Hub_X1_Q-if01"), byId("usb-Acme_Q_X2-if00")}
            << QStringList{"Hub_X1_Q-if00", "Hub_X1_Q-if01", "Q_X2"};
        // Both X1 entries share if00, so only the port suffix tells them apart; the lone X2 entry
        // keeps its whole tail.
        QTest::newRow("ports of one interface")
            << QStringList{byId("usb-Acme_Hub4_X1-if00-port0"), byId("usb-Acme_Hub4_X1-if00-port1"),
                           byId("usb-Acme_Hub4_X2-if00-port1")}
            << QStringList{"X1-port0", "X1-port1", "X2-if00-port1"};
        // The adapter with a single interface drops "-if00", while 77, having two interfaces,
        // keeps them.
        QTest::newRow("interfaces without port")
            << QStringList{byId("usb-Acme_CDC_77-if00"), byId("usb-Acme_CDC_77-if02"), byId("usb-Acme_CDC_78-if00")}
            << QStringList{"77-if00", "77-if02", "78"};
        // The names already differ in the first word after "usb-", so everything after that prefix
        // is shown.
        QTest::newRow("two makers")
            << QStringList{byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"),
                           byId("usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0")}
            << QStringList{"FTDI_FT232R_USB_UART_A5043K7Q", "Prolific_Technology_Inc._USB-Serial_Controller"};
        // Paths without the by-id prefix are shown as given, and they do not change how the by-id
        // rows are cut.
        QTest::newRow("beside kernel names")
            << QStringList{"ttyS0", byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"), "ttyUSB1",
                           byId("usb-FTDI_FT232R_USB_UART_B7719XZC-if00-port0")}
            << QStringList{"ttyS0", "A5043K7Q", "ttyUSB1", "B7719XZC"};
        // Nothing to tell apart: the whole name, as the information panel names it.
        QTest::newRow("one adapter")
            << QStringList{byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"), "ttyUSB0"}
            << QStringList{"usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0", "ttyUSB0"};
        // Duplicate paths have nothing to tell them apart, so both rows show the full name.
        QTest::newRow("one link twice")
            << QStringList{byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"),
                           byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0")}
            << QStringList{"usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0",
                           "usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"};
        // Device nodes that differ only by number pass through unchanged.
        QTest::newRow("numbered nodes") << QStringList{"pts/7", "pts/8"} << QStringList{"pts/7", "pts/8"};
    }

    // Checks the shortening alone, on a list built outside any page.
    void zeilennamen()
    {
        QFETCH(QStringList, texte);
        QFETCH(QStringList, gezeigt);
        TPortliste liste;
        liste.resize(600, 200);
        // The column is set wide enough for the full names, so only the shortening rule decides
        // what is shown.
        liste.SpaltenbreiteSetzen(580);
        // The port numbers 100, 101, ... only give every row a number; they are never compared.
        QList<int> nummern;
        for (int i = 0; i < texte.size(); ++i)
            nummern.append(100 + i);
        liste.ZeilenSetzen(texte, nummern);
        QStringList zeilen;
        // Every row the list reports is read, so a row that is missing or extra also fails the
        // comparison.
        for (int i = 0; i < liste.Zeilenanzahl(); ++i)
            zeilen.append(liste.Zeilenanzeige(i));
        QCOMPARE(zeilen, gezeigt);
    }

    // Both connection pages on the panel: the two adapters' rows show their serial numbers whole,
    // each on one line.
    void verbindungsseiten_data()
    {
        QTest::addColumn<int>("seite");
        // 51 selects the frame behind FrameZAVVerbindung and 66 the one behind FrameDWUVerbindung,
        // as seiteMitAdaptern returns them.
        QTest::newRow("regulator") << 51;
        QTest::newRow("station") << 66;
    }

    // The connection page (51 the regulator's, 66 the station's) after a scan that finds the
    // adapters of the names, in serial/by-id, on the port numbers 3, 4, ...
    TPortliste* seiteMitAdaptern(int seite, const QStringList& namen)
    {
        QList<int> nummern;
        for (int i = 0; i < namen.size(); ++i) {
            // For example, the second name becomes KTS_PORT_4 = "serial/by-id/<name>", and 4 joins
            // the numbers the scan returns.
            qputenv(QByteArray("KTS_PORT_") + QByteArray::number(3 + i), ("serial/by-id/" + namen.at(i)).toLocal8Bit());
            nummern.append(3 + i);
        }
        // Both frames' scans are replaced, so whichever page is built finds exactly these port
        // numbers.
        TFrameZAVVerbindung::PortsSuchen = [nummern] { return nummern; };
        TFrameDWUVerbindung::PortsSuchen = [nummern] { return nummern; };
        // All frames are freed and their deferred deletions run at once, so FrameAnzeigen builds a
        // new frame that runs the replaced scan.
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktuelleSeite = seite;
        form->FrameAnzeigen(seite);
        // Lets the new page lay out its list before rows and sizes are read.
        QCoreApplication::processEvents();
        return seite == 51 ? FrameZAVVerbindung->StringGridCOMPorts : FrameDWUVerbindung->StringGridCOMPorts;
    }

    void verbindungsseiten()
    {
        QFETCH(int, seite);
        TPortliste* liste = seiteMitAdaptern(seite, {QStringLiteral("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"),
                                                     QStringLiteral("usb-FTDI_FT232R_USB_UART_B7719XZC-if00-port0")});
        QVERIFY(liste->isVisible());
        QCOMPARE(liste->Zeilenanzahl(), 2);
        const QStringList serien{QStringLiteral("A5043K7Q"), QStringLiteral("B7719XZC")};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(liste->Zeilenanzeige(i), serien.at(i));
            // A row as tall as the list's standard row height has not wrapped onto a second line.
            QCOMPARE(liste->Zeilenhoehe(i), liste->Zeilenhoehe());
            // The serial, measured in the list's own font, must fit within the column width.
            QVERIFY(TPortliste::Zeilenbreite(QFontMetrics(liste->Listenschrift()), serien.at(i)) <= liste->Spaltenbreite());
        }
    }

    // Adapters whose names differ at the start, in the middle or at the end, two of a kind alone
    // or beside another adapter: on both pages every row shows the part that tells it from the
    // others, whole, on one line within the column.
    void stelleDesUnterschieds_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("gezeigt");
        // a1234 and a5678 differ only in the model number; cord comes from another maker.
        const QString a1234 = QStringLiteral("usb-Acme_Model_1234_Cable_XY99-if00-port0");
        const QString a5678 = QStringLiteral("usb-Acme_Model_5678_Cable_XY99-if00-port0");
        const QString cord = QStringLiteral("usb-Cord_7-if00-port0");
        const struct
        {
            const char* fall;
            QStringList namen;
            QStringList gezeigt;
        } faelle[] = {
            {"start", {a1234, QStringLiteral("usb-Bolt_Model_1234_Cable_XY99-if00-port0"), cord}, {"Acme", "Bolt", "Cord_7"}},
            {"middle", {a1234, a5678}, {"1234", "5678"}},
            {"middle, beside another", {a1234, a5678, cord}, {"1234", "5678", "Cord_7"}},
            {"middle, beside one of the maker", {a1234, a5678, QStringLiteral("usb-Acme_Hub_7-if00-port0")},
             {"1234", "5678", "Hub_7"}},
            {"end", {a1234, QStringLiteral("usb-Acme_Model_1234_Cable_XY98-if00-port0"), cord}, {"XY99", "XY98", "Cord_7"}},
        };
        // Every case runs on both pages, which makes ten rows tagged like "regulator, start".
        for (int seite : {51, 66})
            for (const auto& f : faelle)
                QTest::addRow("%s, %s", seite == 51 ? "regulator" : "station", f.fall) << seite << f.namen << f.gezeigt;
    }

    void stelleDesUnterschieds()
    {
        QFETCH(int, seite);
        QFETCH(QStringList, namen);
        QFETCH(QStringList, gezeigt);
        TPortliste* liste = seiteMitAdaptern(seite, namen);
        QVERIFY(liste->isVisible());
        QCOMPARE(liste->Zeilenanzahl(), namen.size());
        for (int i = 0; i < namen.size(); ++i) {
            // Zeilentext keeps the full path from the environment, while Zeilenanzeige holds the
            // shortened text.
            QCOMPARE(liste->Zeilentext(i), QStringLiteral("serial/by-id/") + namen.at(i));
            QCOMPARE(liste->Zeilenanzeige(i), gezeigt.at(i));
            QCOMPARE(liste->Zeilenhoehe(i), liste->Zeilenhoehe());
            // The shown text, in the list font, must fit the column, so no row is clipped.
            QVERIFY(TPortliste::Zeilenbreite(QFontMetrics(liste->Listenschrift()), liste->Zeilenanzeige(i)) <= liste->Spaltenbreite());
        }
    }
};

KTS_PANEL_TEST_MAIN(TestPortlistenNamen)

#include "tst_portlistennamen.moc"
