/*
 * Builds a snapshot of the device behind a port name and compares two such snapshots to tell
 * whether the name still leads to the same device. A reading by name first looks up the USB data
 * in sysfs, then passes through the same routine that serves ports already listed by a source,
 * which adds the device file, by-id link and pseudo-terminal details. The comparisons work on the
 * stored snapshots alone and touch no files. The sysfs root is one process-wide setting, but a
 * reading uses the root passed to it.
 */
#include "platform/PortIdentity.h"

#include "platform/PortHolders.h"
#include "platform/PortSources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <utility>

namespace {

QString& SysfsRootSetting()
{
    static QString root;
    return root;
}

} // namespace

QString SysfsRoot()
{
    const QString& root = SysfsRootSetting();
    return root.isEmpty() ? QStringLiteral("/sys") : root;
}

QString SetSysfsRoot(const QString& Root)
{
    // Hands back the raw setting, empty while the default is in force, so that giving it back
    // later restores exactly the earlier state and nested scopes unwind in order.
    return std::exchange(SysfsRootSetting(), Root);
}

TPortIdentity PortIdentityOf(const TPortInfo& Port, const QString& DevRoot)
{
    TPortIdentity identity;
    const QString path = Port.DevicePath.isEmpty() ? PortDevicePath(Port.Name, DevRoot) : Port.DevicePath;
    const QFileInfo file(path);
    identity.Exists = !path.isEmpty() && file.exists();
    // The existence check follows links, so a dangling link counts as absent and its own inode and
    // time stay unset too.
    if (identity.Exists) {
        identity.CanonicalDevice = file.canonicalFilePath();
        identity.ByIdName = SerialByIdName(identity.CanonicalDevice, DevRoot);
        struct stat node
        {};
        if (::stat(QFile::encodeName(identity.CanonicalDevice).constData(), &node) == 0 && S_ISCHR(node.st_mode)
            && PseudoTerminalIndex(node.st_rdev) >= 0) {
            identity.PseudoTerminal = true;
            identity.TerminalMadeNs = qint64(node.st_ctim.tv_sec) * 1000000000 + node.st_ctim.tv_nsec;
        }
        struct stat name
        {};
        // lstat looks at the name as given, not at the resolved path, because only the unresolved
        // name can still be a link.
        if (::lstat(QFile::encodeName(path).constData(), &name) == 0 && S_ISLNK(name.st_mode)) {
            identity.NameIsLink = true;
            identity.NameInode = name.st_ino;
            identity.NameChangeNs = qint64(name.st_ctim.tv_sec) * 1000000000 + name.st_ctim.tv_nsec;
        }
    }
    identity.HasUsbDevice = Port.HasUsbDevice;
    if (Port.HasUsbDevice) {
        identity.VendorID = Port.VendorID;
        identity.ProductID = Port.ProductID;
        identity.SerialNumber = Port.SerialNumber;
        identity.UsbLocation = Port.UsbLocation;
    }
    return identity;
}

TPortIdentity ReadPortIdentity(const QString& PortNameOrPath, const QString& SysRoot, const QString& DevRoot)
{
    TPortInfo port;
    port.Name = PortNameOrPath;
    port.DevicePath = PortDevicePath(PortNameOrPath, DevRoot);
    // The system knows the port under its own name: the one given ("ttyUSB0", whose device file may be a link),
    // or that of the device the path leads to (a by-id link to /dev/ttyUSB0).
    QStringList names;
    // A path such as "/dev/serial/by-id/x" is no sysfs name, so only the resolved "ttyUSB0" is
    // tried for it.
    if (!PortNameOrPath.contains(QLatin1Char('/')))
        names << PortNameOrPath;
    const QString canonical = QFileInfo(port.DevicePath).canonicalFilePath();
    if (!canonical.isEmpty())
        names << QFileInfo(canonical).fileName();
    for (const QString& name : names) {
        TPortInfo system;
        if (!ReadSysfsPort(SysRoot, name, system))
            continue;
        port.HasUsbDevice = system.HasUsbDevice;
        port.VendorID = system.VendorID;
        port.ProductID = system.ProductID;
        port.SerialNumber = system.SerialNumber;
        port.UsbLocation = system.UsbLocation;
        break;
    }
    return PortIdentityOf(port, DevRoot);
}

QString SerialByIdName(const QString& CanonicalDevice, const QString& DevRoot)
{
    // An unresolvable link also yields an empty canonical path, so without this check an empty
    // device would match a dangling link.
    if (CanonicalDevice.isEmpty())
        return {};
    const QDir byId(PortDevicePath(QStringLiteral("serial/by-id"), DevRoot));
    // Device nodes are not regular files, so links to them are listed only with QDir::System.
    const QStringList links = byId.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& link : links)
        if (QFileInfo(byId.filePath(link)).canonicalFilePath() == CanonicalDevice)
            return link;
    return {};
}

bool SameUsbDevice(const TPortIdentity& Before, const TPortIdentity& Now)
{
    if (!Before.HasUsbDevice || !Now.HasUsbDevice)
        return false;
    if (Before.VendorID != Now.VendorID || Before.ProductID != Now.ProductID)
        return false;
    // A serial number on one side only means different devices: "A1" against an empty one fails
    // even in the same socket.
    if (!Before.SerialNumber.isEmpty() || !Now.SerialNumber.isEmpty())
        return Before.SerialNumber == Now.SerialNumber;
    return Before.UsbLocation == Now.UsbLocation;
}

bool TPortIdentity::operator==(const TPortIdentity& Other) const
{
    return Exists == Other.Exists && CanonicalDevice == Other.CanonicalDevice && HasUsbDevice == Other.HasUsbDevice
           && VendorID == Other.VendorID && ProductID == Other.ProductID && SerialNumber == Other.SerialNumber
           && UsbLocation == Other.UsbLocation && ByIdName == Other.ByIdName && PseudoTerminal == Other.PseudoTerminal
           && TerminalMadeNs == Other.TerminalMadeNs;
}

bool SamePseudoTerminal(const TPortIdentity& Before, const TPortIdentity& Now)
{
    if (!Before.PseudoTerminal || !Now.PseudoTerminal)
        return true;
    if (Before.CanonicalDevice == Now.CanonicalDevice && Before.TerminalMadeNs == Now.TerminalMadeNs)
        return true;
    // With /dev/pts/3 made at 100 and again at 200, a link whose inode went from 41 to 57 passes;
    // an untouched link or the plain path fails.
    return Before.NameIsLink && Now.NameIsLink
           && (Before.NameInode != Now.NameInode || Before.NameChangeNs != Now.NameChangeNs);
}

bool SamePortDevice(const TPortIdentity& Before, const TPortIdentity& Now)
{
    if (!Before.Exists || !Now.Exists)
        return false;
    // One USB side is enough to enter here, and SameUsbDevice then refuses a mixed pair. The
    // device file is not compared, so an adapter that moves from ttyUSB0 to ttyUSB1 still matches
    // by serial number.
    if (Before.HasUsbDevice || Now.HasUsbDevice)
        return SameUsbDevice(Before, Now);
    return Before.CanonicalDevice == Now.CanonicalDevice && SamePseudoTerminal(Before, Now);
}
