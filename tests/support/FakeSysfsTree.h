// A small sysfs tree in an ordinary folder, shaped as the kernel lays out the tty class and the USB devices
// above the ports, so that the port sources, the FTDI device list and the Bluetooth port scan can be tested
// without hardware. Links are relative, as in the real tree.
#pragma once

#include "platform/Types.h"

#include <QString>

class TFakeSysfsTree
{
public:
    // The tree is built under Root, which must exist.
    explicit TFakeSysfsTree(QString Root);

    const QString& Root() const { return FRoot; }

    // What a USB device above a port holds. Attributes with an empty text are not written; WithIds false
    // leaves out idVendor, idProduct and bcdDevice (a damaged node).
    struct TUsbDevice
    {
        QString Location = QStringLiteral("1-1");
        Word VendorID = 0x0403;
        Word ProductID = 0x6001;
        Word BcdDevice = 0x0600;
        QString Product;
        QString SerialNumber;
        QString Manufacturer;
        QString Driver = QStringLiteral("ftdi_sio");
        Integer Interface = 0;
        bool WithIds = true;
    };

    // A built-in UART with its UART type (0 for a placeholder); WithType false leaves the type out.
    void AddSerialPort(const QString& Name, Integer UartType, bool WithType = true);
    // A USB serial adapter port (ttyUSB*): tty class entry, the usb-serial port node under the interface,
    // the interface and the device node with its hub above it.
    void AddUsbSerialPort(const QString& Name, const TUsbDevice& Device);
    // A USB modem of the communication class (ttyACM*): the tty hangs directly under the interface.
    void AddUsbAcmPort(const QString& Name, const TUsbDevice& Device);
    // A bound Bluetooth serial port, without a device behind it.
    void AddRfcommPort(const QString& Name, const QString& Address, Integer Channel);
    // A terminal without a device (tty1, ptmx).
    void AddVirtualTty(const QString& Name);
    // Removes the port's tty class entry (its device nodes stay, as after an unbind).
    void RemovePort(const QString& Name);

    // Writes one attribute file, making its folders.
    void WriteFile(const QString& RelativePath, const QString& Text);
    // A relative symbolic link at RelativeLink to RelativeTarget (both relative to Root).
    void Link(const QString& RelativeLink, const QString& RelativeTarget);

private:
    QString UsbDeviceDir(const TUsbDevice& Device);

    QString FRoot;
};
