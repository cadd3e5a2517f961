#pragma once

#include <QList>
#include <QSerialPort>
#include <QString>

// The settings keep a serial port as a number (as the Windows program kept "COMn"). This is the one
// place that turns a number into a Linux device, for every link and every port scan:
//
//   1. The environment variable KTS_PORT_<n> (for example KTS_PORT_3=/dev/pts/7 or a udev symlink
//      such as KTS_PORT_3=/dev/regler) names the device of number n; it wins over everything below.
//      A name without a leading "/" is taken relative to /dev.
//   2. Fixed blocks of kernel names:   1..32  /dev/ttyS0..ttyS31     (built-in UARTs)
//                                     33..48  /dev/ttyAMA0..ttyAMA15 (board UARTs)
//                                     49..72  /dev/ttyUSB0..ttyUSB23
//                                     73..99  /dev/ttyACM0..ttyACM26
//   3. 100..255: adapters listed in /dev/serial/by-id. Their number is derived from the by-id name
//      (which holds maker, model and serial number of the adapter): 100 + FNV-1a(name) mod 156. It
//      does not depend on the plug order or on the kernel name the adapter gets, so it survives
//      restarts and replugging. Should two adapters present at once meet on one number, the one
//      whose name sorts first keeps it and the other takes the next free number upwards.
//
// Scans list an adapter once, by its by-id number; its kernel-name number keeps working when the
// settings already hold it. The name shown wherever the Windows program showed "COMn" is the
// Linux device name (ttyUSB0, ttyS0, or the override's path below /dev, such as pts/7).
struct SeriellerPort
{
    int nummer = 0;
    QString geraet;      // device path as opened
    QString anzeigename; // name shown to the user
};

namespace SeriellePorts {

constexpr int HoechsteNummer = 255;
constexpr int ErsteByIdNummer = 100;

// Device path of a port number; empty when the number names no device (0, out of range, or a
// by-id number whose adapter is not plugged in).
QString Geraet(int nummer);

// Name shown for a port number: the Linux device name, or "Nr. <n>" when the number names no device.
QString Anzeigename(int nummer);

// The last part of a shown name, as port rows and link captions name a port: "usb-FTDI_..." for
// "serial/by-id/usb-FTDI_...", but "pts/7" for a numbered node, whose folder tells it apart.
QString Kurzname(const QString& anzeigename);

// Every number that names a device node present now, ascending, each device once.
QList<SeriellerPort> Zuordnung();

// Port scan: the numbers whose device can be opened now (each is opened and closed at once; a port
// held by another program counts as absent). eigenesGeraet is the node the program itself holds
// open (a link still ending on it): it counts as present without being opened, which would fail.
QList<int> VerfuegbareNummern(const QString& eigenesGeraet = {});

// Opens the port of a number read/write at the baud rate with 8 data bits, no parity, 1 stop bit
// and no flow control. On failure returns false and the reason as the user should read it.
bool Oeffnen(QSerialPort& port, int nummer, qint32 baudrate, QString* grund);

// The reason text for a failed open: a missing device, a port held by another program, or missing
// permission together with the group that grants access.
QString Fehlergrund(int nummer, const QString& geraet, QSerialPort::SerialPortError fehler,
                    const QString& systemtext);

// Number of a by-id name in the 100..255 block before collisions are resolved.
int ByIdNummer(const QString& byIdName);

// The by-id block for the names in a folder (tests use a folder of their own): number -> link path.
QList<SeriellerPort> ByIdZuordnung(const QString& byIdOrdner);

} // namespace SeriellePorts
