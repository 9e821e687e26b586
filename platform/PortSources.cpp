#include "platform/PortSources.h"

#include "platform/ComPort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>

#include <algorithm>

namespace {

// The first line of a sysfs attribute without surrounding blanks; empty when it cannot be read.
QString ReadAttribute(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Attributes are short; the limit keeps a damaged or odd file from being read whole.
    const QByteArray data = file.read(4096);
    const qsizetype end = data.indexOf('\n');
    return QString::fromUtf8(end >= 0 ? data.left(end) : data).trimmed();
}

// A hexadecimal attribute ("0403"), 0 when missing or not a 16-bit number.
Word ReadHexWord(const QString& Path, bool* Ok = nullptr)
{
    bool ok = false;
    const uint value = ReadAttribute(Path).toUInt(&ok, 16);
    ok = ok && value <= 0xFFFF;
    if (Ok)
        *Ok = ok;
    return ok ? static_cast<Word>(value) : 0;
}

Integer ReadDecimal(const QString& Path, Integer Default)
{
    bool ok = false;
    const int value = ReadAttribute(Path).toInt(&ok, 10);
    return ok ? value : Default;
}

bool NameHasPrefixAndNumber(const QString& Name, QLatin1String Prefix)
{
    if (!Name.startsWith(Prefix) || Name.size() == Prefix.size())
        return false;
    for (qsizetype i = Prefix.size(); i < Name.size(); ++i)
        if (!Name.at(i).isDigit())
            return false;
    return true;
}

// The name of a USB device node: bus, '-', and the port chain ("1-1.2"); root hubs are "usbN".
bool IsUsbDeviceNodeName(const QString& Name)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+-[0-9]+(\\.[0-9]+)*$"));
    return pattern.match(Name).hasMatch();
}

// The name of a USB interface node: device node name, ':', configuration '.' interface ("1-1.2:1.0").
bool IsUsbInterfaceNodeName(const QString& Name)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+-[0-9]+(\\.[0-9]+)*:[0-9]+\\.[0-9]+$"));
    return pattern.match(Name).hasMatch();
}

// Walks up from the port's device node to the nearest USB device node (the one that holds idVendor) and
// reads what the port list needs from it and from the interface node on the way. A node named like a USB
// device whose attributes are missing still gives the location.
void ReadUsbDevice(const QString& DevicesRoot, const QString& DeviceDir, TPortInfo& Port)
{
    QDir dir(DeviceDir);
    QString interfaceDir;
    // Deep enough for any hub chain; a damaged tree whose links loop never gets further.
    for (int depth = 0; depth < 32; ++depth) {
        const QString path = dir.absolutePath();
        if (path == DevicesRoot || path.size() <= DevicesRoot.size() || !path.startsWith(DevicesRoot))
            return;
        const QString name = dir.dirName();
        if (interfaceDir.isEmpty() && IsUsbInterfaceNodeName(name))
            interfaceDir = path;
        if (QFileInfo::exists(path + QStringLiteral("/idVendor")) || IsUsbDeviceNodeName(name)) {
            Port.HasUsbDevice = true;
            Port.UsbLocation = name;
            Port.VendorID = ReadHexWord(path + QStringLiteral("/idVendor"));
            Port.ProductID = ReadHexWord(path + QStringLiteral("/idProduct"));
            Port.BcdDevice = ReadHexWord(path + QStringLiteral("/bcdDevice"));
            Port.SerialNumber = ReadAttribute(path + QStringLiteral("/serial"));
            Port.Description = ReadAttribute(path + QStringLiteral("/product"));
            Port.Manufacturer = ReadAttribute(path + QStringLiteral("/manufacturer"));
            if (!interfaceDir.isEmpty()) {
                bool ok = false;
                const Word number = ReadHexWord(interfaceDir + QStringLiteral("/bInterfaceNumber"), &ok);
                Port.UsbInterface = ok ? number : -1;
            }
            return;
        }
        if (!dir.cdUp())
            return;
    }
}

QString DriverName(const QString& DeviceDir)
{
    const QFileInfo link(DeviceDir + QStringLiteral("/driver"));
    if (!link.isSymLink())
        return {};
    return QFileInfo(link.symLinkTarget()).fileName();
}

} // namespace

bool IsSystemPortName(const QString& Name)
{
    return NameHasPrefixAndNumber(Name, QLatin1String("ttyS")) || NameHasPrefixAndNumber(Name, QLatin1String("ttyUSB"))
           || NameHasPrefixAndNumber(Name, QLatin1String("ttyACM"))
           || NameHasPrefixAndNumber(Name, QLatin1String("rfcomm"));
}

bool ReadSysfsPort(const QString& SysRoot, const QString& Name, TPortInfo& Port)
{
    if (SysRoot.isEmpty() || !IsSystemPortName(Name))
        return false;
    const QString classDir = SysRoot + QStringLiteral("/class/tty/") + Name;
    if (!QFileInfo::exists(classDir))
        return false;

    TPortInfo port;
    port.Name = Name;
    port.DevicePath = TCustomComPort::DevicePathFor(Name);
    if (Name.startsWith(QLatin1String("ttyS")))
        port.Kind = pkSerial;
    else if (Name.startsWith(QLatin1String("ttyUSB")))
        port.Kind = pkUsbSerial;
    else if (Name.startsWith(QLatin1String("ttyACM")))
        port.Kind = pkUsbAcm;
    else
        port.Kind = pkBluetooth;

    const QFileInfo deviceLink(classDir + QStringLiteral("/device"));
    const QString deviceDir = deviceLink.exists() ? deviceLink.canonicalFilePath() : QString();
    if (port.Kind == pkBluetooth) {
        port.BluetoothAddress = ReadAttribute(classDir + QStringLiteral("/address")).toUpper();
        port.BluetoothChannel = ReadDecimal(classDir + QStringLiteral("/channel"), 0);
    } else if (deviceDir.isEmpty()) {
        // Virtual terminals and damaged entries have no device behind them.
        return false;
    }
    if (port.Kind == pkSerial && ReadDecimal(classDir + QStringLiteral("/type"), 0) == 0)
        return false;

    if (!deviceDir.isEmpty()) {
        port.Driver = DriverName(deviceDir);
        if (port.Kind == pkUsbSerial || port.Kind == pkUsbAcm) {
            const QString devicesRoot = QDir(SysRoot + QStringLiteral("/devices")).canonicalPath();
            if (!devicesRoot.isEmpty())
                ReadUsbDevice(devicesRoot, deviceDir, port);
        }
    }
    Port = port;
    return true;
}

Integer FtdiDeviceTypeFromBcdDevice(Word BcdDevice, bool HasSerialNumber)
{
    switch (BcdDevice & 0xFF00) {
    case 0x0200: return HasSerialNumber ? 1 : 0;
    case 0x0400: return 0;
    case 0x0500: return 4;
    case 0x0600: return 5;
    case 0x0700: return 6;
    case 0x0800: return 7;
    case 0x0900: return 8;
    case 0x1000: return 9;
    default: return 3;
    }
}

// ---------------------------------------------------------------------------------------------------------
TSysfsPortSource::TSysfsPortSource(QString SysRoot, QString ExtraPorts)
    : FSysRoot(std::move(SysRoot)), FExtraPorts(std::move(ExtraPorts))
{
}

QString TSysfsPortSource::ExtraPortsFromEnvironment()
{
    return qEnvironmentVariable("TAROX_EXTRA_PORTS");
}

QList<TPortInfo> TSysfsPortSource::Ports() const
{
    QList<TPortInfo> ports;
    if (!FSysRoot.isEmpty()) {
        QStringList names = QDir(FSysRoot + QStringLiteral("/class/tty"))
                                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
        std::sort(names.begin(), names.end());
        for (const QString& name : names) {
            TPortInfo port;
            if (ReadSysfsPort(FSysRoot, name, port))
                ports.append(port);
        }
    }

    QSet<QString> taken;
    for (const TPortInfo& port : ports)
        taken.insert(port.DevicePath);
    for (const QString& entry : FExtraPorts.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString path = entry.trimmed();
        if (!path.startsWith(QLatin1Char('/')))
            continue;
        const QString cleaned = QDir::cleanPath(path);
        if (taken.contains(cleaned) || !QFileInfo::exists(cleaned))
            continue;
        taken.insert(cleaned);
        TPortInfo port;
        port.Name = cleaned;
        port.DevicePath = cleaned;
        port.Kind = pkExtra;
        ports.append(port);
    }
    return ports;
}

QString TSysfsPortSource::DriverVersion(const QString& Driver) const
{
    if (FSysRoot.isEmpty() || Driver.isEmpty() || Driver.contains(QLatin1Char('/')))
        return {};
    const QString module = FSysRoot + QStringLiteral("/module/") + Driver;
    if (!QFileInfo(module).isDir())
        return {};
    const QString version = ReadAttribute(module + QStringLiteral("/version"));
    return version.isEmpty() ? QSysInfo::kernelVersion() : version;
}
