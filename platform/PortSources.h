// Where the serial ports of the computer come from. The kernel lists every terminal device under the tty
// class of sysfs; the ports a HART modem can sit behind are the built-in UARTs (ttyS*), the USB serial
// adapters (ttyUSB*), the USB modems of the communication class (ttyACM*) and the classic Bluetooth serial
// ports (rfcomm*). For a USB port the USB device node above it tells the vendor and product ID, the serial
// number, the product string and the device release (bcdDevice, from which the FTDI chip type follows).
//
// Besides those, the paths named in the environment variable TAROX_EXTRA_PORTS (separated by ':') are
// offered as ports; this is how simulated devices on pseudo-terminals reach the program. A simulator started
// after the program cannot be in its environment: it registers its pseudo-terminal in the port registry, a
// folder of the user's runtime folder, while it runs, and every reading of the ports lists the registered
// ones too (see PortRegistryFolder).
//
// Port names are device base names ("ttyUSB0"), opened as /dev/<name>; an extra port is named by its
// absolute path and opened as it stands.
#pragma once

#include "platform/Types.h"

#include <QList>
#include <QString>
#include <QStringList>

enum TPortKind {
    pkSerial,    // a built-in UART (ttyS*)
    pkUsbSerial, // a USB serial adapter (ttyUSB*)
    pkUsbAcm,    // a USB modem of the communication class (ttyACM*)
    pkBluetooth, // a classic Bluetooth serial port (rfcomm*)
    pkExtra,     // a path named in TAROX_EXTRA_PORTS or registered in the port registry
};

// One port as the system sees it. Values that could not be read stay empty or 0.
struct TPortInfo
{
    // "ttyUSB0", or the absolute path of an extra port.
    QString Name;
    // The path the port opens: /dev/<Name>, or the extra port's path.
    QString DevicePath;
    TPortKind Kind = pkSerial;
    // The kernel driver of the port's device ("ftdi_sio", "cdc_acm", "serial"); empty when unknown.
    QString Driver;

    // A USB device node was found above the port (also when its attributes could not be read).
    bool HasUsbDevice = false;
    // The USB device's location: the name of its sysfs node, bus and port chain ("1-1.2").
    QString UsbLocation;
    // The USB interface the port belongs to; -1 when unknown.
    Integer UsbInterface = -1;
    Word VendorID = 0;
    Word ProductID = 0;
    // The device release number, as the USB descriptor gives it (0x0600 for release 6.00).
    Word BcdDevice = 0;
    QString SerialNumber;
    // The USB product string.
    QString Description;
    QString Manufacturer;

    // For a Bluetooth serial port: the remote device's address ("00:1A:7D:DA:71:13") and channel (0 when
    // unknown).
    QString BluetoothAddress;
    Integer BluetoothChannel = 0;
    // The remote device's name where the port itself tells it (a simulator's Bluetooth port); else empty.
    QString BluetoothName;
};

// A source of the current ports; the port list, the FTDI device list and the hot-plug rescan read it.
class IPortSource
{
public:
    virtual ~IPortSource() = default;
    // The ports present now: the system's ports sorted by name, then the extra ports in the order named.
    virtual QList<TPortInfo> Ports() const = 0;
    // The version a kernel driver of the ports ("ftdi_sio", "usbserial") gives of itself; empty when the
    // driver is not present or the source does not know. The default knows none.
    virtual QString DriverVersion(const QString& Driver) const
    {
        Q_UNUSED(Driver);
        return {};
    }
};

// The ports of sysfs and of TAROX_EXTRA_PORTS. The root of the sysfs tree is a parameter so that tests
// run on a fake tree; an empty root lists only the extra ports.
//
// What is listed:
// - ttyS*: only with a device behind it and a UART type other than 0 (the kernel keeps placeholders for
//   legacy ports that have no hardware; their type is 0, "unknown"); a missing or unreadable type counts
//   as a placeholder.
// - ttyUSB*, ttyACM*: with a device behind it.
// - rfcomm*: always (a bound Bluetooth port need not have a device behind it).
// - extra ports: absolute paths that exist now, each once, and not when the path is the device path of a
//   port listed already. Other entries (empty, relative) are ignored.
// A damaged entry (a missing link or attribute) never stops the scan: the port is skipped, or listed
// without the values that could not be read.
// - registered ports: those of RegisteredPorts(PortRegistry), after the extra ports and on the same terms;
//   none with an empty PortRegistry (the default: the program passes PortRegistryFolder()). A registered
//   port that is also named in the environment is listed once, where the environment puts it, with the USB
//   device its registration says it simulates.
class TSysfsPortSource : public IPortSource
{
public:
    explicit TSysfsPortSource(QString SysRoot = QStringLiteral("/sys"),
                              QString ExtraPorts = ExtraPortsFromEnvironment(), QString PortRegistry = QString());

    QList<TPortInfo> Ports() const override;
    // The text of module/<Driver>/version under the root; for a driver present there without one (it
    // ships with the kernel and takes the kernel's release as its version), the running kernel's release.
    QString DriverVersion(const QString& Driver) const override;

    const QString& SysRoot() const { return FSysRoot; }
    const QString& ExtraPorts() const { return FExtraPorts; }
    const QString& PortRegistry() const { return FPortRegistry; }

    // The value of TAROX_EXTRA_PORTS, empty when unset.
    static QString ExtraPortsFromEnvironment();

private:
    QString FSysRoot;
    QString FExtraPorts;
    QString FPortRegistry;
};

// The port registry: a folder in which each running simulator keeps one small file per pseudo-terminal it
// offers ("<process id>-<n>.port", holding the terminal's path), written when the terminal opens and removed
// when the simulator ends. A simulator of a USB device says which one after the path, one "key=value" line
// each ("usb-id=0403:6001", "usb-release=0600", "usb-product=...", "usb-serial=...", "usb-maker=..."), so that
// the port is offered as that device; without them, or with a damaged id or release, the port is a plain one.
// A simulator of a Bluetooth serial port gives the remote device instead ("bluetooth-address=00:1A:7D:DA:71:13",
// "bluetooth-name=..."); with a damaged address the port is a plain one. The folder is the one named by the environment variable TAROX_PORT_REGISTRY when
// it is set (set and empty: no registry, as the tests run), else "tarox-ports" in $XDG_RUNTIME_DIR, else
// "tarox-ports-<user id>" in the temporary folder.
QString PortRegistryFolder();

// Registers Path in Folder (made, private to the user, when missing); answers the registration file, empty
// when Folder or Path is empty, the folder is not the user's own, or the file cannot be written. With
// Simulated.HasUsbDevice the registration carries its vendor and product ID, device release, product string,
// serial number and maker; with Simulated.Kind pkBluetooth and an address, it carries the remote device's
// address and name.
QString RegisterPort(const QString& Folder, const QString& Path, const TPortInfo& Simulated = TPortInfo());
// Removes a registration that RegisterPort made; nothing for an empty name.
void UnregisterPort(const QString& RegistrationFile);

// The paths registered in Folder, in the order of the registrations' names. A registration counts while its
// process runs and its path is a character device (a terminal); one whose process has ended or whose path is
// gone is removed. A folder that is not the user's own or that others may write is not read, and a
// damaged registration is passed over.
QStringList RegisteredPorts(const QString& Folder);
// The same registrations as extra ports (Kind pkExtra), each with the USB device it says it simulates
// (HasUsbDevice set) or none; one that simulates a Bluetooth serial port has Kind pkBluetooth.
QList<TPortInfo> RegisteredPortInfos(const QString& Folder);

// True for the names of the kinds of ports the system lists (ttyS*, ttyUSB*, ttyACM*, rfcomm* followed by a
// number).
bool IsSystemPortName(const QString& Name);

// Reads one port of the tty class under SysRoot as the scan does. False when the port does not exist or is
// not listed (see TSysfsPortSource).
bool ReadSysfsPort(const QString& SysRoot, const QString& Name, TPortInfo& Port);

// The FTDI chip type as the vendor's device-type number, from the USB device release (bcdDevice):
// 0 232BM, 1 232AM, 2 100AX, 3 unknown, 4 2232C, 5 232R, 6 2232H, 7 4232H, 8 232H, 9 X series.
// Release 2.00 is a 232BM whose serial number is not programmed, and a 232AM otherwise.
Integer FtdiDeviceTypeFromBcdDevice(Word BcdDevice, bool HasSerialNumber);
