/*
 * Builds the list of serial ports from two kinds of source: the tty class of a sysfs tree, and
 * extra paths named in a string or in the registry folder. For a sysfs port the name is checked
 * first, then its device link is resolved and the tree is climbed to the USB node that describes
 * it. RegisterPort writes the small files that RegisteredPortInfos reads back, so writer and
 * reader must agree on file name, line order and keys. Nothing is cached: each reading goes to the
 * disk again. Reading the registry also deletes stale registrations, so it is not a pure query.
 */
#include "platform/PortSources.h"

#include "platform/ComPort.h"
#include "platform/FileUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first line of a sysfs attribute without surrounding blanks; empty when it cannot be read.
QString ReadAttribute(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Attributes are short; the limit keeps a damaged or odd file from being read whole.
    const QByteArray data = file.read(4096);
    // Without a newline indexOf gives -1 and the whole text is taken; "0403\n" gives "0403".
    const qsizetype end = data.indexOf('\n');
    return QString::fromUtf8(end >= 0 ? data.left(end) : data).trimmed();
}

// A hexadecimal attribute ("0403"), 0 when missing or not a 16-bit number.
Word ReadHexWord(const QString& Path, bool* Ok = nullptr)
{
    // Parsed into a wider type first, so that "10403" is refused as 0x10403 instead of being cut
    // to 0x0403 by the cast. Ok lets a caller tell a real 0 from a missing value.
    bool ok = false;
    const uint value = ReadAttribute(Path).toUInt(&ok, 16);
    ok = ok && value <= 0xFFFF;
    if (Ok)
        *Ok = ok;
    return ok ? static_cast<Word>(value) : 0;
}

// An empty text fails the conversion too, so a missing file, an empty one and a non-number all
// give Default.
Integer ReadDecimal(const QString& Path, Integer Default)
{
    bool ok = false;
    const int value = ReadAttribute(Path).toInt(&ok, 10);
    return ok ? value : Default;
}

// At least one digit must follow and nothing else may: "ttyS0" passes with the prefix "ttyS",
// while "ttyS", "ttyS0a" and "ttySAC0" do not.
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
    // Anchored at both ends, so the interface node "1-1.2:1.0" is not taken for a device node
    // because of its colon.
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
    // The first interface node passed on the way up, kept because the interface number is read
    // only once the device node above it is found.
    QString interfaceDir;
    // Deep enough for any hub chain; a damaged tree whose links loop never gets further.
    for (int depth = 0; depth < 32; ++depth) {
        const QString path = dir.absolutePath();
        // The climb ends at the devices root, and a port without a USB node above it leaves Port
        // untouched. Comparing the texts works because the caller passes both paths in canonical
        // form.
        if (path == DevicesRoot || path.size() <= DevicesRoot.size() || !path.startsWith(DevicesRoot))
            return;
        const QString name = dir.dirName();
        if (interfaceDir.isEmpty() && IsUsbInterfaceNodeName(name))
            interfaceDir = path;
        // Either test is enough: the attribute finds a node whatever its name, and the name finds
        // a node whose attributes are missing. In the second case the IDs read as 0 and the texts
        // as empty.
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
                // Interface 0 is a valid number, so a failed read must give -1 and not the 0 that
                // ReadHexWord returns.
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
    // The driver entry is a link to the driver's own folder, so the last part of its target is the
    // driver's name. A device with no driver bound has no link and gives an empty name.
    const QFileInfo link(DeviceDir + QStringLiteral("/driver"));
    if (!link.isSymLink())
        return {};
    return QFileInfo(link.symLinkTarget()).fileName();
}

} // namespace

// A name that passes is a fixed prefix and digits, without any '/', so ReadSysfsPort can append it
// to a path as a single component.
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

    // Filled apart from the caller's Port, which is assigned only at the end; a false result
    // leaves it unchanged.
    TPortInfo port;
    port.Name = Name;
    port.DevicePath = TCustomComPort::DevicePathFor(Name);
    // The name has passed IsSystemPortName, so the last branch can only be rfcomm.
    if (Name.startsWith(QLatin1String("ttyS")))
        port.Kind = pkSerial;
    else if (Name.startsWith(QLatin1String("ttyUSB")))
        port.Kind = pkUsbSerial;
    else if (Name.startsWith(QLatin1String("ttyACM")))
        port.Kind = pkUsbAcm;
    else
        port.Kind = pkBluetooth;

    const QFileInfo deviceLink(classDir + QStringLiteral("/device"));
    // The resolved path is needed because ReadUsbDevice climbs parent folders, and those of the
    // class entry do not lead to the USB node. A dangling link counts as no device.
    const QString deviceDir = deviceLink.exists() ? deviceLink.canonicalFilePath() : QString();
    if (port.Kind == pkBluetooth) {
        port.BluetoothAddress = ReadAttribute(classDir + QStringLiteral("/address")).toUpper();
        port.BluetoothChannel = ReadDecimal(classDir + QStringLiteral("/channel"), 0);
    } else if (deviceDir.isEmpty()) {
        // Virtual terminals and damaged entries have no device behind them.
        return false;
    }
    // The default 0 equals the placeholder type, so one test covers both an unreadable type and an
    // unused UART.
    if (port.Kind == pkSerial && ReadDecimal(classDir + QStringLiteral("/type"), 0) == 0)
        return false;

    if (!deviceDir.isEmpty()) {
        port.Driver = DriverName(deviceDir);
        if (port.Kind == pkUsbSerial || port.Kind == pkUsbAcm) {
            // canonicalPath is empty when the folder does not exist. An empty root would be a
            // prefix of every path, and the climb would then not stop at the tree's edge, so the
            // walk is skipped.
            const QString devicesRoot = QDir(SysRoot + QStringLiteral("/devices")).canonicalPath();
            if (!devicesRoot.isEmpty())
                ReadUsbDevice(devicesRoot, deviceDir, port);
        }
    }
    Port = port;
    return true;
}

// Only the high byte of the release chooses the type: 0x0600 and 0x0601 both give 5. The serial
// number matters for 0x02xx alone, and a release not listed, such as 0x0300, gives 3.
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
TSysfsPortSource::TSysfsPortSource(QString SysRoot, QString ExtraPorts, QString PortRegistry)
    : FSysRoot(std::move(SysRoot)), FExtraPorts(std::move(ExtraPorts)), FPortRegistry(std::move(PortRegistry))
{
}

QString TSysfsPortSource::ExtraPortsFromEnvironment()
{
    // As a default argument of the constructor this is evaluated when a source is made; a source
    // that exists already keeps the text it was given.
    return qEnvironmentVariable("TAROX_EXTRA_PORTS");
}

QList<TPortInfo> TSysfsPortSource::Ports() const
{
    QList<TPortInfo> ports;
    if (!FSysRoot.isEmpty()) {
        QStringList names = QDir(FSysRoot + QStringLiteral("/class/tty"))
                                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
        // Plain text order, the same in every locale: "ttyUSB10" comes before "ttyUSB2".
        std::sort(names.begin(), names.end());
        for (const QString& name : names) {
            TPortInfo port;
            if (ReadSysfsPort(FSysRoot, name, port))
                ports.append(port);
        }
    }

    // Device paths listed so far. The loop below adds to it, so an extra path is checked against
    // the system's ports and against earlier extras alike.
    QSet<QString> taken;
    for (const TPortInfo& port : ports)
        taken.insert(port.DevicePath);
    // Environment entries go in before registered ones. A path named in both places therefore
    // meets its registration second, which the merge below relies on.
    QList<TPortInfo> extras;
    for (const QString& entry : FExtraPorts.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        TPortInfo port;
        port.Name = entry.trimmed();
        extras.append(port);
    }
    if (!FPortRegistry.isEmpty())
        extras += RegisteredPortInfos(FPortRegistry);
    for (TPortInfo& port : extras) {
        if (!port.Name.startsWith(QLatin1Char('/')))
            continue;
        // Cleaning works on the text only: "/dev//pts/3" and "/dev/pts/3" become one port, but two
        // links to the same terminal stay two.
        const QString cleaned = QDir::cleanPath(port.Name);
        if (taken.contains(cleaned)) {
            // Named in the environment and registered too: the registration tells what the port stands for.
            if (port.HasUsbDevice)
                for (TPortInfo& listed : ports)
                    if (listed.Kind == pkExtra && listed.DevicePath == cleaned && !listed.HasUsbDevice) {
                        // The whole entry is overwritten by the registration, so name, path and
                        // kind are taken over from the listing first and the port keeps its place.
                        // A system port is not pkExtra and is left alone; once an entry has a USB
                        // device, later registrations do not replace it.
                        port.Name = listed.Name;
                        port.DevicePath = listed.DevicePath;
                        port.Kind = pkExtra;
                        listed = port;
                    }
            continue;
        }
        if (!QFileInfo::exists(cleaned))
            continue;
        taken.insert(cleaned);
        port.Name = cleaned;
        port.DevicePath = cleaned;
        // Environment entries still carry the default kind pkSerial here; only a registration can
        // have set pkBluetooth, which must survive.
        if (port.Kind != pkBluetooth)
            port.Kind = pkExtra;
        ports.append(port);
    }
    return ports;
}

QString TSysfsPortSource::DriverVersion(const QString& Driver) const
{
    // With a '/' in it the name would no longer stand for one folder directly under module.
    if (FSysRoot.isEmpty() || Driver.isEmpty() || Driver.contains(QLatin1Char('/')))
        return {};
    const QString module = FSysRoot + QStringLiteral("/module/") + Driver;
    if (!QFileInfo(module).isDir())
        return {};
    const QString version = ReadAttribute(module + QStringLiteral("/version"));
    // The release is that of the running kernel, also when the root points to another tree.
    return version.isEmpty() ? QSysInfo::kernelVersion() : version;
}

// ---------------------------------------------------------------------------------------------------------
// The port registry

namespace {

// Shared by the writer, the folder filter and RegistrationPid; the three must keep the same
// ending.
const QString RegistrationSuffix = QStringLiteral(".port");

// A folder that only this user can change: another user's files there could offer any device as a port.
bool IsOwnPrivateFolder(const QString& Folder)
{
    struct stat info {};
    // lstat judges the entry itself, so a symbolic link fails the directory test even when it
    // leads to a folder of this user.
    if (lstat(QFile::encodeName(Folder).constData(), &info) != 0)
        return false;
    // Only write access by others is refused: modes 0700 and 0755 pass, 0775 does not.
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool IsCharacterDevice(const QString& Path)
{
    struct stat info {};
    // Unlike the folder test this follows links, so a link to a terminal counts as one.
    return stat(QFile::encodeName(Path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

bool ProcessRuns(qint64 Pid)
{
    // Zero and negative numbers address process groups in kill, and a number beyond pid_t would
    // turn into another one in the cast.
    if (Pid <= 0 || Pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 delivers nothing and only checks the target. EPERM means that the process exists
    // but belongs to someone else.
    return kill(static_cast<pid_t>(Pid), 0) == 0 || errno == EPERM;
}

// The process id at the front of a registration's name ("1234-1.port"); 0 when the name is not one.
qint64 RegistrationPid(const QString& FileName)
{
    if (!FileName.endsWith(RegistrationSuffix))
        return 0;
    const qsizetype dash = FileName.indexOf(QLatin1Char('-'));
    // The first dash must have text before it, so "-5-1.port" gives 0 and a negative id cannot
    // come out.
    if (dash <= 0)
        return 0;
    bool ok = false;
    const qint64 pid = FileName.left(dash).toLongLong(&ok);
    return ok ? pid : 0;
}

// What a registration may say of the USB device its port simulates.
const QLatin1String UsbIdKey("usb-id=");
// Each key includes its '=', so cutting off the key's length leaves exactly the value.
// RegistrationText and ReadSimulatedUsbDevice share these keys.
const QLatin1String UsbReleaseKey("usb-release=");
const QLatin1String UsbProductKey("usb-product=");
const QLatin1String UsbSerialKey("usb-serial=");
const QLatin1String UsbMakerKey("usb-maker=");
const QLatin1String BluetoothAddressKey("bluetooth-address=");
const QLatin1String BluetoothNameKey("bluetooth-name=");

bool IsBluetoothAddress(const QString& Text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    return pattern.match(Text).hasMatch();
}
// Texts of a USB descriptor are short; a longer value is cut.
constexpr qsizetype MaxUsbTextLength = 126;

QString OneLine(const QString& Text)
{
    QString line = Text;
    // A line break inside a value would start a new line in the registration, and its rest could
    // be read as another key.
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line.trimmed().left(MaxUsbTextLength);
}

QByteArray RegistrationText(const QString& Path, const TPortInfo& Simulated)
{
    QByteArray text = QFile::encodeName(Path) + '\n';
    // Bluetooth and USB data exclude each other in a file. With an invalid address the code goes
    // on to the USB fields, or writes the path alone.
    if (Simulated.Kind == pkBluetooth && IsBluetoothAddress(Simulated.BluetoothAddress)) {
        QStringList lines{QString(BluetoothAddressKey) + Simulated.BluetoothAddress.toUpper()};
        if (!Simulated.BluetoothName.isEmpty())
            lines << QString(BluetoothNameKey) + OneLine(Simulated.BluetoothName);
        return text + lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    }
    if (!Simulated.HasUsbDevice)
        return text;
    // Padded to four digits because ReadHex16 accepts no other length: 0x403 is written as "0403".
    const auto hex = [](Word Value) { return QStringLiteral("%1").arg(Value, 4, 16, QLatin1Char('0')); };
    QStringList lines;
    lines << QString(UsbIdKey) + hex(Simulated.VendorID) + QLatin1Char(':') + hex(Simulated.ProductID);
    lines << QString(UsbReleaseKey) + hex(Simulated.BcdDevice);
    if (!Simulated.Description.isEmpty())
        lines << QString(UsbProductKey) + OneLine(Simulated.Description);
    if (!Simulated.SerialNumber.isEmpty())
        lines << QString(UsbSerialKey) + OneLine(Simulated.SerialNumber);
    if (!Simulated.Manufacturer.isEmpty())
        lines << QString(UsbMakerKey) + OneLine(Simulated.Manufacturer);
    return text + lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

// The lines of a registration; a registration is a few short lines, so the limit keeps a damaged or odd file
// from being read whole.
QStringList ReadRegistration(const QString& File)
{
    QFile file(File);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The text ends with a newline, so the last element is usually empty; it matches no key and
    // does no harm.
    QStringList lines;
    for (const QByteArray& line : file.read(4096).split('\n'))
        lines.append(QString::fromUtf8(line).trimmed());
    return lines;
}

// Value is written even when the text is refused, so callers should pass a field they can throw
// away.
bool ReadHex16(const QString& Text, Word& Value)
{
    if (Text.size() != 4)
        return false;
    bool ok = false;
    const uint value = Text.toUInt(&ok, 16);
    Value = static_cast<Word>(value);
    return ok && value <= 0xFFFF;
}

// The simulated USB device of a registration's lines after the path; Port stays a plain port when the id or
// the release is missing or damaged.
void ReadSimulatedUsbDevice(const QStringList& Lines, TPortInfo& Port)
{
    // A first pass looks for an address alone, so it wins over USB keys wherever it stands. A
    // damaged address returns before Port is touched, and the name is searched separately because
    // it may come before or after.
    for (const QString& line : Lines)
        if (line.startsWith(BluetoothAddressKey)) {
            const QString address = line.mid(BluetoothAddressKey.size());
            if (!IsBluetoothAddress(address))
                return;
            Port.Kind = pkBluetooth;
            Port.BluetoothAddress = address.toUpper();
            for (const QString& other : Lines)
                if (other.startsWith(BluetoothNameKey))
                    Port.BluetoothName = other.mid(BluetoothNameKey.size()).left(MaxUsbTextLength);
            return;
        }
    // Work goes on in a copy, since a bad second half of the id leaves the vendor already written.
    // Returning early drops the copy and Port stays plain.
    TPortInfo usb = Port;
    bool hasId = false;
    bool hasRelease = false;
    for (const QString& line : Lines) {
        if (line.startsWith(UsbIdKey)) {
            const QStringList ids = line.mid(UsbIdKey.size()).split(QLatin1Char(':'));
            // "0403:6001" splits into two parts and passes; "0403" alone or a part such as "403"
            // fails.
            hasId = ids.size() == 2 && ReadHex16(ids[0], usb.VendorID) && ReadHex16(ids[1], usb.ProductID);
            if (!hasId)
                return;
        } else if (line.startsWith(UsbReleaseKey)) {
            hasRelease = ReadHex16(line.mid(UsbReleaseKey.size()), usb.BcdDevice);
            if (!hasRelease)
                return;
        } else if (line.startsWith(UsbProductKey)) {
            usb.Description = line.mid(UsbProductKey.size()).left(MaxUsbTextLength);
        } else if (line.startsWith(UsbSerialKey)) {
            usb.SerialNumber = line.mid(UsbSerialKey.size()).left(MaxUsbTextLength);
        } else if (line.startsWith(UsbMakerKey)) {
            usb.Manufacturer = line.mid(UsbMakerKey.size()).left(MaxUsbTextLength);
        }
    }
    if (!hasId || !hasRelease)
        return;
    usb.HasUsbDevice = true;
    Port = usb;
}

} // namespace

QString PortRegistryFolder()
{
    // Being set is tested apart from the value: an empty text is returned as it is, and the
    // registry functions treat an empty folder as no registry.
    if (qEnvironmentVariableIsSet("TAROX_PORT_REGISTRY"))
        return qEnvironmentVariable("TAROX_PORT_REGISTRY");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith(QLatin1Char('/')) && IsOwnPrivateFolder(runtime))
        return runtime + QStringLiteral("/tarox-ports");
    // The temporary folder is shared between users, so the user id keeps their registries apart.
    // The folder is not made here but in RegisterPort.
    return QDir::tempPath() + QStringLiteral("/tarox-ports-") + QString::number(getuid());
}

QString RegisterPort(const QString& Folder, const QString& Path, const TPortInfo& Simulated)
{
    if (Folder.isEmpty() || Path.isEmpty())
        return {};
    const QByteArray folder = QFile::encodeName(Folder);
    // An existing folder is no failure here; the ownership check after it decides whether the
    // folder may be used, whoever made it. Only the last level is created, so a missing parent
    // makes the call fail.
    if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    if (!IsOwnPrivateFolder(Folder))
        return {};
    const QString prefix = Folder + QLatin1Char('/') + QString::number(getpid()) + QLatin1Char('-');
    // The process id keeps running processes apart and n separates the terminals of one process:
    // the first free number from 1 to 999 is taken. A failed save ends the search instead of
    // trying the next number.
    for (int n = 1; n < 1000; ++n) {
        const QString file = prefix + QString::number(n) + RegistrationSuffix;
        if (QFileInfo::exists(file))
            continue;
        return AtomicSaveFile(file, RegistrationText(Path, Simulated)) ? file : QString();
    }
    return {};
}

void UnregisterPort(const QString& RegistrationFile)
{
    if (!RegistrationFile.isEmpty())
        QFile::remove(RegistrationFile);
}

QStringList RegisteredPorts(const QString& Folder)
{
    QStringList paths;
    // Goes through the full reading, so this call also removes stale registrations.
    for (const TPortInfo& port : RegisteredPortInfos(Folder))
        paths.append(port.DevicePath);
    return paths;
}

QList<TPortInfo> RegisteredPortInfos(const QString& Folder)
{
    QList<TPortInfo> ports;
    // A folder that does not exist fails the ownership check as well, so having no registry yet
    // simply gives an empty list.
    if (Folder.isEmpty() || !IsOwnPrivateFolder(Folder))
        return ports;
    const QStringList names =
        QDir(Folder).entryList({QStringLiteral("*") + RegistrationSuffix}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString file = Folder + QLatin1Char('/') + name;
        const qint64 pid = RegistrationPid(name);
        // A file whose name holds no process id is neither read nor deleted.
        if (pid == 0)
            continue;
        const QStringList lines = ReadRegistration(file);
        // Cleaned in the same way as in TSysfsPortSource::Ports, so the same terminal compares
        // equal there.
        const QString path = lines.isEmpty() ? QString() : QDir::cleanPath(lines.first());
        // The simulator ended without removing its registration (it was killed): the terminal is gone, or
        // its number now belongs to another terminal.
        if (!ProcessRuns(pid) || (path.startsWith(QLatin1Char('/')) && !QFileInfo::exists(path))) {
            QFile::remove(file);
            continue;
        }
        // Here the process still runs, so a registration with an empty or relative path, or one
        // that names something other than a terminal, is passed over but its file stays.
        if (!path.startsWith(QLatin1Char('/')) || !IsCharacterDevice(path))
            continue;
        TPortInfo port;
        port.Name = path;
        port.DevicePath = path;
        port.Kind = pkExtra;
        // The first line is the path, so only the lines after it are searched for keys. This may
        // change the kind set above to pkBluetooth.
        ReadSimulatedUsbDevice(lines.mid(1), port);
        ports.append(port);
    }
    return ports;
}
