/*
 * Tests how port numbers become serial device paths: fixed numbered blocks of ttyS, ttyAMA, ttyUSB
 * and ttyACM devices, KTS_PORT_n environment overrides, scans for usable numbers, opening at 8N1
 * with German error texts, and by-id numbers taken from adapter names. Pseudo-terminals from
 * PtyPaar.h act as real devices, so overrides point at their paths. The environment is
 * process-wide, so each test sets the variables it needs and cleanup removes them afterwards.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include "PtyPaar.h"
#include "link/GemeinsamerPort.h"
#include "link/SeriellePorts.h"

class TestSeriellePorts : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test function, so an override set by one test does not change
    // the results of the next.
    void cleanup()
    {
        for (int n : {3, 5, 200})
            qunsetenv(QByteArray("KTS_PORT_") + QByteArray::number(n));
    }

    // The rows sit on the block edges: 1..32 map to ttyS0..31, 33 starts ttyAMA, 49 starts ttyUSB,
    // and 73 starts ttyACM. For example, 72 gives ttyUSB(72-49) = ttyUSB23. Zero, negative numbers
    // and 256 have no device.
    void festeBloecke_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("geraet");
        QTest::newRow("1") << 1 << "/dev/ttyS0";
        QTest::newRow("32") << 32 << "/dev/ttyS31";
        QTest::newRow("33") << 33 << "/dev/ttyAMA0";
        QTest::newRow("49") << 49 << "/dev/ttyUSB0";
        QTest::newRow("72") << 72 << "/dev/ttyUSB23";
        QTest::newRow("73") << 73 << "/dev/ttyACM0";
        QTest::newRow("99") << 99 << "/dev/ttyACM26";
        QTest::newRow("0 is none") << 0 << "";
        QTest::newRow("negative") << -4 << "";
        QTest::newRow("256") << 256 << "";
    }

    void festeBloecke()
    {
        QFETCH(int, nummer);
        QFETCH(QString, geraet);
        QCOMPARE(SeriellePorts::Geraet(nummer), geraet);
        // The display name is the path without its first five characters, the "/dev/" prefix.
        if (!geraet.isEmpty())
            QCOMPARE(SeriellePorts::Anzeigename(nummer), geraet.mid(5));
    }

    void umgebungUeberschreibt()
    {
        Pty pty;
        QVERIFY(!pty.pfad.isEmpty());
        qputenv("KTS_PORT_3", pty.pfad.toLocal8Bit());
        // A value without a leading slash is taken relative to /dev, so "regler" resolves to
        // /dev/regler.
        qputenv("KTS_PORT_200", "regler"); // relative to /dev, like a udev symlink
        QCOMPARE(SeriellePorts::Geraet(3), pty.pfad);
        QCOMPARE(SeriellePorts::Anzeigename(3), pty.pfad.mid(5)); // pts/N
        QCOMPARE(SeriellePorts::Geraet(200), QString("/dev/regler"));
        QCOMPARE(SeriellePorts::Anzeigename(200), QString("regler"));

        // Scans list the overridden number with its device; the missing one is not listed.
        bool gefunden = false;
        // Number 200 points at a path that does not exist, so the scan must leave it out. Number 3
        // must appear with the pty path.
        for (const SeriellerPort& p : SeriellePorts::Zuordnung()) {
            QVERIFY(p.nummer != 200);
            if (p.nummer == 3) {
                QCOMPARE(p.geraet, pty.pfad);
                gefunden = true;
            }
        }
        QVERIFY(gefunden);
        QVERIFY(SeriellePorts::VerfuegbareNummern().contains(3));
    }

    // The scan lists the port the program itself still holds (a link ending on it), which it
    // cannot open a second time; a port another holder has open stays absent.
    void eigenerPortImScan()
    {
        Pty eigen;
        Pty fremdPty;
        qputenv("KTS_PORT_3", eigen.pfad.toLocal8Bit());
        qputenv("KTS_PORT_4", fremdPty.pfad.toLocal8Bit());
        // A port that has not been opened reports an empty device.
        GemeinsamerPort port;
        QCOMPARE(port.geraet(), QString());
        QString grund;
        QVERIFY2(port.oeffnen(GemeinsamerPort::Halter::Regler, 3, 115200, &grund), qPrintable(grund));
        QCOMPARE(port.geraet(), eigen.pfad);
        QSerialPort fremd;
        fremd.setPortName(fremdPty.pfad);
        // A second QSerialPort holds the other pty, so that device is busy for any later open.
        QVERIFY(fremd.open(QIODevice::ReadWrite));

        // A plain scan skips number 3 because the program's own open port cannot be opened twice.
        // Passing the held device back counts it as available, while the port held by the other
        // QSerialPort still stays out.
        QVERIFY(!SeriellePorts::VerfuegbareNummern().contains(3));
        const QList<int> mitEigenem = SeriellePorts::VerfuegbareNummern(port.geraet());
        QVERIFY(mitEigenem.contains(3));
        QVERIFY(!mitEigenem.contains(4));
        port.schliessen(GemeinsamerPort::Halter::Regler);
        QCOMPARE(port.geraet(), QString());
        QVERIFY(SeriellePorts::VerfuegbareNummern().contains(3));
    }

    void oeffnen_data()
    {
        QTest::addColumn<QString>("ziel"); // "pty", "belegt" or a path
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("grund");
        QTest::newRow("pty opens") << "pty" << true << "";
        QTest::newRow("held by another program") << "belegt" << false << "wird bereits von einem anderen Programm benutzt";
        QTest::newRow("missing device") << "/dev/ttyKTS-fehlt" << false << "ttyKTS-fehlt ist nicht vorhanden";
    }

    void oeffnen()
    {
        QFETCH(QString, ziel);
        QFETCH(bool, ok);
        QFETCH(QString, grund);
        Pty pty;
        QSerialPort fremd;
        // "belegt" uses the pty path but holds it open first, so Oeffnen meets a busy device.
        const QString pfad = ziel == "pty" || ziel == "belegt" ? pty.pfad : ziel;
        if (ziel == "belegt") {
            fremd.setPortName(pty.pfad);
            QVERIFY(fremd.open(QIODevice::ReadWrite));
        }
        qputenv("KTS_PORT_5", pfad.toLocal8Bit());

        QSerialPort port;
        QString text;
        QCOMPARE(SeriellePorts::Oeffnen(port, 5, 115200, &text), ok);
        if (ok) {
            QVERIFY(port.isOpen());
            QCOMPARE(port.baudRate(), 115200);
            QCOMPARE(port.dataBits(), QSerialPort::Data8);
            QCOMPARE(port.parity(), QSerialPort::NoParity);
            QCOMPARE(port.stopBits(), QSerialPort::OneStop);
        } else {
            // The message carries a leading part, so only its ending is compared.
            QVERIFY2(text.endsWith(grund), qPrintable(text));
        }
    }

    void keinGeraet()
    {
        QSerialPort port;
        QString text;
        QVERIFY(!SeriellePorts::Oeffnen(port, 0, 115200, &text));
        // Number 0 maps to no device, and the message names the number that was asked for.
        QVERIFY2(text.contains("Nr. 0"), qPrintable(text));
    }

    void byIdNummernStabil()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Pty a, b;
        const QString nameA = "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
        const QString nameB = "usb-Prolific_PL2303-if00-port0";
        QVERIFY(QFile::link(a.pfad, dir.filePath(nameA)));

        const QList<SeriellerPort> allein = SeriellePorts::ByIdZuordnung(dir.path());
        QCOMPARE(allein.size(), 1);
        // The number comes from the name alone and falls between 100 and 255.
        const int nummerA = SeriellePorts::ByIdNummer(nameA);
        QVERIFY(nummerA >= 100 && nummerA <= 255);
        QCOMPARE(allein[0].nummer, nummerA);
        QCOMPARE(allein[0].anzeigename, a.pfad.mid(5));

        // Another adapter plugged in beside it does not move the first one's number.
        QVERIFY(QFile::link(b.pfad, dir.filePath(nameB)));
        const QList<SeriellerPort> beide = SeriellePorts::ByIdZuordnung(dir.path());
        QCOMPARE(beide.size(), 2);
        for (const SeriellerPort& p : beide)
            QCOMPARE(p.nummer, SeriellePorts::ByIdNummer(QFileInfo(p.geraet).fileName()));
    }

    void byIdZusammenstoss()
    {
        // Two names on the same number: the first in name order keeps it, the other takes the next.
        QStringList namen;
        QHash<int, QString> gesehen;
        // With numbers limited to 100..255, there are 156 possible values, so a repeated number
        // shows up within the first 157 names. The loop stops once a pair is found.
        for (int i = 0; namen.isEmpty() && i < 100000; ++i) {
            const QString name = QStringLiteral("usb-Adapter_%1-if00-port0").arg(i);
            const int n = SeriellePorts::ByIdNummer(name);
            if (gesehen.contains(n))
                namen = {gesehen.value(n), name};
            gesehen.insert(n, name);
        }
        QCOMPARE(namen.size(), 2);
        // After sorting, namen[0] comes first in name order and keeps the shared number.
        std::sort(namen.begin(), namen.end());
        QTemporaryDir dir;
        for (const QString& name : namen) {
            // Empty files are enough here, because the mapping goes by entry name and geraet ends
            // in that name.
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const int n = SeriellePorts::ByIdNummer(namen[0]);
        // The next number wraps from 255 back to 100.
        const int weiter = n == 255 ? 100 : n + 1;
        QMap<int, QString> erhalten;
        for (const SeriellerPort& p : SeriellePorts::ByIdZuordnung(dir.path()))
            erhalten.insert(p.nummer, QFileInfo(p.geraet).fileName());
        QCOMPARE(erhalten.value(n), namen[0]);
        QCOMPARE(erhalten.value(weiter), namen[1]);
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestSeriellePorts)
#include "tst_serielleports.moc"
