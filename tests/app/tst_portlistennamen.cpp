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
    TMainForm* form = nullptr;

    static QString byId(const char* name) { return QStringLiteral("serial/by-id/") + QLatin1String(name); }

private slots:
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

    void cleanupTestCase()
    {
        qunsetenv("KTS_PORT_3");
        qunsetenv("KTS_PORT_4");
        delete form;
    }

    void zeilennamen_data()
    {
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QStringList>("gezeigt");
        QTest::newRow("serial numbers")
            << QStringList{byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"),
                           byId("usb-FTDI_FT232R_USB_UART_B7719XZC-if00-port0")}
            << QStringList{"A5043K7Q", "B7719XZC"};
        QTest::newRow("serial numbers with one start")
            << QStringList{byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"),
                           byId("usb-FTDI_FT232R_USB_UART_A5043K9Z-if00-port0")}
            << QStringList{"A5043K7Q", "A5043K9Z"};
        QTest::newRow("two ports of one adapter")
            << QStringList{byId("usb-FTDI_Dual_RS232-HS-if00-port0"), byId("usb-FTDI_Dual_RS232-HS-if01-port0")}
            << QStringList{"if00", "if01"};
        QTest::newRow("two makers")
            << QStringList{byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"),
                           byId("usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0")}
            << QStringList{"FTDI_FT232R_USB_UART_A5043K7Q", "Prolific_Technology_Inc._USB-Serial_Controller"};
        QTest::newRow("beside kernel names")
            << QStringList{"ttyS0", byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"), "ttyUSB1",
                           byId("usb-FTDI_FT232R_USB_UART_B7719XZC-if00-port0")}
            << QStringList{"ttyS0", "A5043K7Q", "ttyUSB1", "B7719XZC"};
        // Nothing to tell apart: the whole name, as the information panel names it.
        QTest::newRow("one adapter")
            << QStringList{byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"), "ttyUSB0"}
            << QStringList{"usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0", "ttyUSB0"};
        QTest::newRow("one link twice")
            << QStringList{byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"),
                           byId("usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0")}
            << QStringList{"usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0",
                           "usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0"};
        QTest::newRow("numbered nodes") << QStringList{"pts/7", "pts/8"} << QStringList{"pts/7", "pts/8"};
    }

    void zeilennamen()
    {
        QFETCH(QStringList, texte);
        QFETCH(QStringList, gezeigt);
        TPortliste liste;
        liste.resize(600, 200);
        liste.SpaltenbreiteSetzen(580);
        QList<int> nummern;
        for (int i = 0; i < texte.size(); ++i)
            nummern.append(100 + i);
        liste.ZeilenSetzen(texte, nummern);
        QStringList zeilen;
        for (int i = 0; i < liste.Zeilenanzahl(); ++i)
            zeilen.append(liste.Zeilenanzeige(i));
        QCOMPARE(zeilen, gezeigt);
    }

    // Both connection pages on the panel: the two adapters' rows show their serial numbers whole,
    // each on one line.
    void verbindungsseiten_data()
    {
        QTest::addColumn<int>("seite");
        QTest::newRow("regulator") << 51;
        QTest::newRow("station") << 66;
    }

    void verbindungsseiten()
    {
        QFETCH(int, seite);
        qputenv("KTS_PORT_3", "serial/by-id/usb-FTDI_FT232R_USB_UART_A5043K7Q-if00-port0");
        qputenv("KTS_PORT_4", "serial/by-id/usb-FTDI_FT232R_USB_UART_B7719XZC-if00-port0");
        TFrameZAVVerbindung::PortsSuchen = [] { return QList<int>{3, 4}; };
        TFrameDWUVerbindung::PortsSuchen = [] { return QList<int>{3, 4}; };
        form->AlleSeitenFreigeben({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form->AktuelleSeite = seite;
        form->FrameAnzeigen(seite);
        QCoreApplication::processEvents();
        TPortliste* liste = seite == 51 ? FrameZAVVerbindung->StringGridCOMPorts : FrameDWUVerbindung->StringGridCOMPorts;
        QVERIFY(liste->isVisible());
        QCOMPARE(liste->Zeilenanzahl(), 2);
        const QStringList serien{QStringLiteral("A5043K7Q"), QStringLiteral("B7719XZC")};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(liste->Zeilenanzeige(i), serien.at(i));
            QCOMPARE(liste->Zeilenhoehe(i), liste->Zeilenhoehe());
            QVERIFY(QFontMetrics(liste->font()).horizontalAdvance(serien.at(i)) <= liste->Spaltenbreite());
        }
    }
};

KTS_PANEL_TEST_MAIN(TestPortlistenNamen)

#include "tst_portlistennamen.moc"
