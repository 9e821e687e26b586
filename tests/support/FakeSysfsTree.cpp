/*
 * Builds folders, attribute files and symbolic links under one root folder, so that code reading
 * sysfs can be pointed there instead of at /sys. The methods that add a port write its nodes under
 * devices and end by linking class/tty/<name> to the tty node, so a port turns up in the class
 * folder only after its attributes are in place. USB ports first get their hub and device nodes,
 * and hang their interface below the folder that step returns. The root path is the only state
 * kept: paths passed between the methods are relative to it, and adding a name again overwrites
 * its files and replaces its links.
 */
#include "support/FakeSysfsTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

QString Hex4(Word Value)
{
    // Padded with zeros to four lowercase digits, as sysfs writes IDs: 0x403 becomes "0403".
    return QStringLiteral("%1").arg(Value, 4, 16, QLatin1Char('0'));
}

} // namespace

TFakeSysfsTree::TFakeSysfsTree(QString Root) : FRoot(std::move(Root))
{
    // Both folders exist before a port is added, so a scan of a new tree finds an empty class
    // folder and not a missing one.
    QDir().mkpath(FRoot + QStringLiteral("/class/tty"));
    QDir().mkpath(FRoot + QStringLiteral("/devices"));
}

void TFakeSysfsTree::WriteFile(const QString& RelativePath, const QString& Text)
{
    const QString path = FRoot + QLatin1Char('/') + RelativePath;
    // mkpath also succeeds on a folder that is already there, so attributes can be written in any
    // order and more than once.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(Text.toUtf8() + '\n');
}

void TFakeSysfsTree::Link(const QString& RelativeLink, const QString& RelativeTarget)
{
    const QString link = FRoot + QLatin1Char('/') + RelativeLink;
    const QString target = FRoot + QLatin1Char('/') + RelativeTarget;
    const QString linkDir = QFileInfo(link).absolutePath();
    QDir().mkpath(linkDir);
    // symlink() fails on a name that exists. Removing an old link first lets a port be added
    // again; only the link goes, not the node it points to.
    QFile::remove(link);
    // Worked out from the link's own folder: class/tty/ttyS0 gets
    // ../../devices/platform/serial8250/tty/ttyS0. The tree stays valid if the root folder is
    // moved as a whole.
    const QByteArray relative = QDir(linkDir).relativeFilePath(target).toLocal8Bit();
    if (::symlink(relative.constData(), QFile::encodeName(link).constData()) != 0)
        qWarning("TFakeSysfsTree: cannot link %s", qPrintable(link));
}

void TFakeSysfsTree::AddSerialPort(const QString& Name, Integer UartType, bool WithType)
{
    const QString device = QStringLiteral("devices/platform/serial8250");
    const QString tty = device + QStringLiteral("/tty/") + Name;
    WriteFile(tty + QStringLiteral("/dev"), QStringLiteral("4:64"));
    if (WithType)
        WriteFile(tty + QStringLiteral("/type"), QString::number(UartType));
    // All built-in ports share one platform device, so this leads from each tty up to the same
    // node, and the driver link below is written again with the same target for each port.
    Link(tty + QStringLiteral("/device"), device);
    Link(device + QStringLiteral("/driver"), QStringLiteral("bus/platform/drivers/serial8250"));
    QDir().mkpath(FRoot + QStringLiteral("/bus/platform/drivers/serial8250"));
    Link(QStringLiteral("class/tty/") + Name, tty);
}

// Writes the nodes from the root hub down to the device and returns the device's folder relative
// to the root. Location "1-1" gives .../usb1/1-9/1-1.
QString TFakeSysfsTree::UsbDeviceDir(const TUsbDevice& Device)
{
    // A hub between the root hub and the device, as on most machines: the walk up must stop at the nearest
    // node with a vendor ID, not at the hub.
    const QString root = QStringLiteral("devices/pci0000:00/0000:00:14.0/usb1");
    WriteFile(root + QStringLiteral("/idVendor"), QStringLiteral("1d6b"));
    // The part before the first dash is the bus number; the hub sits on the same bus, at port 9.
    const QString bus = Device.Location.section(QLatin1Char('-'), 0, 0);
    const QString hub = root + QLatin1Char('/') + bus + QStringLiteral("-9");
    WriteFile(hub + QStringLiteral("/idVendor"), QStringLiteral("05e3"));
    const QString dir = hub + QLatin1Char('/') + Device.Location;
    // Made on its own, because a device without IDs and strings would otherwise have no folder.
    QDir().mkpath(FRoot + QLatin1Char('/') + dir);
    if (Device.WithIds) {
        WriteFile(dir + QStringLiteral("/idVendor"), Hex4(Device.VendorID));
        WriteFile(dir + QStringLiteral("/idProduct"), Hex4(Device.ProductID));
        WriteFile(dir + QStringLiteral("/bcdDevice"), Hex4(Device.BcdDevice));
    }
    // Another device plugged into the same socket leaves none of the last one's strings behind.
    const auto text = [&](const char* Attribute, const QString& Value) {
        const QString file = dir + QLatin1Char('/') + QLatin1String(Attribute);
        if (Value.isEmpty())
            QFile::remove(FRoot + QLatin1Char('/') + file);
        else
            WriteFile(file, Value);
    };
    text("product", Device.Product);
    text("serial", Device.SerialNumber);
    text("manufacturer", Device.Manufacturer);
    return dir;
}

void TFakeSysfsTree::AddUsbSerialPort(const QString& Name, const TUsbDevice& Device)
{
    // An interface folder repeats the device's location: for "1-1" and interface 0 it is
    // 1-1/1-1:1.0.
    const QString interface =
        UsbDeviceDir(Device) + QLatin1Char('/') + Device.Location + QStringLiteral(":1.%1").arg(Device.Interface);
    WriteFile(interface + QStringLiteral("/bInterfaceNumber"),
              QStringLiteral("%1").arg(Device.Interface, 2, 10, QLatin1Char('0')));
    const QString portDir = interface + QLatin1Char('/') + Name;
    const QString tty = portDir + QStringLiteral("/tty/") + Name;
    WriteFile(tty + QStringLiteral("/dev"), QStringLiteral("188:0"));
    // The link goes to the port node and not to the interface, so a walk up passes the port node,
    // then the interface, then the device with the IDs.
    Link(tty + QStringLiteral("/device"), portDir);
    // An empty driver name leaves the link out, so that the port looks unbound.
    if (!Device.Driver.isEmpty()) {
        const QString driver = QStringLiteral("bus/usb-serial/drivers/") + Device.Driver;
        QDir().mkpath(FRoot + QLatin1Char('/') + driver);
        Link(portDir + QStringLiteral("/driver"), driver);
    }
    Link(QStringLiteral("class/tty/") + Name, tty);
}

void TFakeSysfsTree::AddUsbAcmPort(const QString& Name, const TUsbDevice& Device)
{
    const QString interface =
        UsbDeviceDir(Device) + QLatin1Char('/') + Device.Location + QStringLiteral(":1.%1").arg(Device.Interface);
    WriteFile(interface + QStringLiteral("/bInterfaceNumber"),
              QStringLiteral("%1").arg(Device.Interface, 2, 10, QLatin1Char('0')));
    const QString tty = interface + QStringLiteral("/tty/") + Name;
    WriteFile(tty + QStringLiteral("/dev"), QStringLiteral("166:0"));
    // There is no port node here: the device link and the driver link both belong to the interface
    // itself.
    Link(tty + QStringLiteral("/device"), interface);
    if (!Device.Driver.isEmpty()) {
        const QString driver = QStringLiteral("bus/usb/drivers/") + Device.Driver;
        QDir().mkpath(FRoot + QLatin1Char('/') + driver);
        Link(interface + QStringLiteral("/driver"), driver);
    }
    Link(QStringLiteral("class/tty/") + Name, tty);
}

void TFakeSysfsTree::AddRfcommPort(const QString& Name, const QString& Address, Integer Channel)
{
    // No device link is written, so a reader that follows one finds nothing above this port.
    const QString tty = QStringLiteral("devices/virtual/tty/") + Name;
    WriteFile(tty + QStringLiteral("/dev"), QStringLiteral("216:0"));
    WriteFile(tty + QStringLiteral("/address"), Address);
    WriteFile(tty + QStringLiteral("/channel"), QString::number(Channel));
    Link(QStringLiteral("class/tty/") + Name, tty);
}

void TFakeSysfsTree::AddVirtualTty(const QString& Name)
{
    const QString tty = QStringLiteral("devices/virtual/tty/") + Name;
    WriteFile(tty + QStringLiteral("/dev"), QStringLiteral("4:1"));
    Link(QStringLiteral("class/tty/") + Name, tty);
}

void TFakeSysfsTree::RemovePort(const QString& Name)
{
    QFile::remove(FRoot + QStringLiteral("/class/tty/") + Name);
}
