#include "platform/PortHolders.h"

#include "platform/ComPort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace PortHolderFiles {

// Up to MaxSize bytes of a regular file, read without waiting: a FIFO, a device or a folder in the file's place
// gives nothing (a lock folder that anyone may write can hold anything under a lock file's name). Ok tells
// whether the file could be read.
QByteArray ReadSmallRegularFile(const QString& Path, qsizetype MaxSize, bool* Ok = nullptr)
{
    if (Ok)
        *Ok = false;
    const int fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    QByteArray data;
    struct stat info
    {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        data.resize(MaxSize);
        qsizetype got = 0;
        while (got < MaxSize) {
            const ssize_t n = ::read(fd, data.data() + got, size_t(MaxSize - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        data.resize(got);
        if (Ok)
            *Ok = true;
    }
    ::close(fd);
    return data;
}

// The target of a symbolic link as it stands; empty when Path is none.
QByteArray LinkTarget(const QByteArray& Path)
{
    char buffer[4096];
    const ssize_t n = ::readlink(Path.constData(), buffer, sizeof buffer);
    if (n <= 0 || size_t(n) >= sizeof buffer)
        return {};
    return QByteArray(buffer, qsizetype(n));
}

bool AllDigits(const QByteArray& Text)
{
    return !Text.isEmpty() && std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The names of a folder's entries that are numbers (processes under /proc, descriptors under fd/); none when the
// folder cannot be read.
QList<QByteArray> NumberedEntries(const QByteArray& Folder)
{
    QList<QByteArray> names;
    DIR* dir = Folder.isEmpty() ? nullptr : ::opendir(Folder.constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (AllDigits(name) && name.size() <= 10)
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

// The index of a pseudo-terminal slave from its device number; -1 for any other device.
qint64 PtyIndex(quint64 Rdev)
{
    // The slaves' majors: 136 for the first 2^20, then one more for each further 2^20.
    // The device number as the C library packs it (major in bits 8-19 and from 44, minor in bits 0-7 and 20-43).
    const quint64 majorNumber = ((Rdev >> 8) & 0xfffu) | ((Rdev >> 32) & 0xfffff000u);
    const quint64 minorNumber = (Rdev & 0xffu) | ((Rdev >> 12) & 0xffffff00u);
    if (majorNumber < 136 || majorNumber > 143)
        return -1;
    return (qint64(majorNumber - 136) << 20) + qint64(minorNumber);
}

QString EffectiveDevRoot(const QString& DevRoot)
{
    return QDir::cleanPath(DevRoot.isEmpty() ? TCustomComPort::DeviceFolder() : DevRoot);
}

} // namespace PortHolderFiles

qint64 PseudoTerminalIndex(quint64 Rdev)
{
    return PortHolderFiles::PtyIndex(Rdev);
}

TLockFileInfo ParseLockFile(const QByteArray& Data)
{
    TLockFileInfo info;
    if (Data.isEmpty() || Data.size() > MaxLockFileSize)
        return info;
    const auto textByte = [](char c) {
        return (c >= '0' && c <= '9') || c == ' ' || c == '\n' || c == '\r' || c == '\t';
    };
    if (Data.size() == 4 && !std::all_of(Data.begin(), Data.end(), textByte)) {
        // The old binary form: the process id as the machine stores an int.
        qint32 pid = 0;
        std::memcpy(&pid, Data.constData(), sizeof pid);
        if (pid > 0) {
            info.Valid = true;
            info.Pid = pid;
        }
        return info;
    }
    const QList<QByteArray> lines = Data.split('\n');
    const QByteArray first = lines.value(0).trimmed();
    // Ten digits are as many as a process id of 32 bits takes.
    if (first.size() > 10 || !PortHolderFiles::AllDigits(first))
        return info;
    bool ok = false;
    const qint64 pid = first.toLongLong(&ok);
    if (!ok || pid <= 0 || pid > std::numeric_limits<qint32>::max())
        return info;
    info.Valid = true;
    info.Pid = pid;
    info.Program = QString::fromUtf8(lines.value(1).trimmed()).left(255);
    info.Host = QString::fromUtf8(lines.value(2).trimmed()).left(255);
    return info;
}

TLockFileInfo ReadLockFile(const QString& Path)
{
    bool ok = false;
    // One byte more than a lock file may hold, to tell one that is too long.
    const QByteArray data = PortHolderFiles::ReadSmallRegularFile(Path, MaxLockFileSize + 1, &ok);
    return ok ? ParseLockFile(data) : TLockFileInfo();
}

QString PortDevicePath(const QString& PortNameOrPath, const QString& DevRoot)
{
    if (PortNameOrPath.isEmpty())
        return {};
    if (PortNameOrPath.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(PortNameOrPath);
    return PortHolderFiles::EffectiveDevRoot(DevRoot) + QLatin1Char('/') + PortNameOrPath;
}

QStringList PortLockFileNames(const QString& DevicePath, const QString& DevRoot)
{
    QStringList names;
    if (DevicePath.isEmpty())
        return names;
    const auto lockName = [](QString Name) {
        return QStringLiteral("LCK..") + Name.replace(QLatin1Char('/'), QLatin1Char('_'));
    };
    const QLatin1String devPrefix("/dev/");
    names << lockName(DevicePath.startsWith(devPrefix) ? DevicePath.mid(devPrefix.size()) : DevicePath);
    const QString root = PortHolderFiles::EffectiveDevRoot(DevRoot) + QLatin1Char('/');
    if (DevicePath.startsWith(root) && DevicePath.size() > root.size()) {
        const QString relative = lockName(DevicePath.mid(root.size()));
        if (!names.contains(relative))
            names << relative;
    }
    return names;
}

// ---------------------------------------------------------------------------------------------------------
TPortHolderScan::TPortHolderScan(TPortHolderRoots Roots) : FRoots(std::move(Roots))
{
    FOwnPid = FRoots.OwnPid > 0 ? FRoots.OwnPid : qint64(getpid());
    const QByteArray procRoot = QFile::encodeName(FRoots.ProcRoot);
    for (const QByteArray& pidText : PortHolderFiles::NumberedEntries(procRoot)) {
        const qint64 pid = pidText.toLongLong();
        const QByteArray fdFolder = procRoot + '/' + pidText + "/fd";
        // Another user's process, or one that ended meanwhile, gives no descriptors.
        for (const QByteArray& fdText : PortHolderFiles::NumberedEntries(fdFolder)) {
            const QByteArray fdPath = fdFolder + '/' + fdText;
            const QByteArray target = PortHolderFiles::LinkTarget(fdPath);
            // Sockets, pipes and the kernel's anonymous files have no path; no port is among them.
            if (!target.startsWith('/'))
                continue;
            if (target.endsWith("/ptmx")) {
                const QByteArray fdInfo = PortHolderFiles::ReadSmallRegularFile(
                    QFile::decodeName(procRoot + '/' + pidText + "/fdinfo/" + fdText), 4096);
                for (const QByteArray& line : fdInfo.split('\n'))
                    if (line.startsWith("tty-index:")) {
                        const QByteArray index = line.mid(10).trimmed();
                        if (PortHolderFiles::AllDigits(index) && index.size() <= 10)
                            FPtyMasters[index.toULongLong()].insert(pid);
                    }
                continue;
            }
            struct stat info
            {};
            if (::stat(fdPath.constData(), &info) != 0)
                continue;
            TDescriptor descriptor;
            descriptor.Pid = pid;
            descriptor.Fd = fdText.toLongLong();
            descriptor.Path = QFile::decodeName(fdPath);
            descriptor.CharDevice = S_ISCHR(info.st_mode);
            descriptor.Rdev = info.st_rdev;
            descriptor.Dev = info.st_dev;
            descriptor.Ino = info.st_ino;
            FDescriptors.append(descriptor);
        }
    }
    // The folders come in no particular order: the holders are named in the order of their processes.
    std::sort(FDescriptors.begin(), FDescriptors.end(),
              [](const TDescriptor& a, const TDescriptor& b) { return a.Pid != b.Pid ? a.Pid < b.Pid : a.Fd < b.Fd; });
}

bool TPortHolderScan::ProcessRuns(qint64 Pid) const
{
    return Pid > 0 && QFileInfo(FRoots.ProcRoot + QLatin1Char('/') + QString::number(Pid)).isDir();
}

QString TPortHolderScan::ProgramOf(qint64 Pid) const
{
    const QByteArray comm = PortHolderFiles::ReadSmallRegularFile(
        FRoots.ProcRoot + QLatin1Char('/') + QString::number(Pid) + QStringLiteral("/comm"), 256);
    return QString::fromUtf8(comm.split('\n').value(0).trimmed()).left(64);
}

void TPortHolderScan::AddOther(TPortHolding& Holding, qint64 Pid, const QString& Trace) const
{
    for (const TPortHolder& holder : Holding.Others)
        if (holder.Pid == Pid)
            return;
    Holding.Others.append(TPortHolder{Pid, ProgramOf(Pid), Trace});
}

TPortHolding TPortHolderScan::Holding(const QString& PortNameOrPath) const
{
    TPortHolding holding;
    const QString path = PortDevicePath(PortNameOrPath, FRoots.DevRoot);
    if (path.isEmpty())
        return holding;

    // /var/lock is often a link to /run/lock: each folder is read once.
    QStringList folders;
    for (const QString& folder : FRoots.LockFolders) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty() && !folders.contains(canonical))
            folders << canonical;
    }
    const QStringList lockNames = PortLockFileNames(path, FRoots.DevRoot);
    for (const QString& folder : folders)
        for (const QString& name : lockNames) {
            const QString lockFile = folder + QLatin1Char('/') + name;
            const TLockFileInfo lock = ReadLockFile(lockFile);
            if (!lock.Valid)
                continue;
            if (lock.Pid == FOwnPid)
                holding.HeldByOwnProcess = true;
            // A lock of a process that ended is stale: it holds nothing.
            else if (ProcessRuns(lock.Pid))
                AddOther(holding, lock.Pid, lockFile);
        }

    struct stat port
    {};
    if (::stat(QFile::encodeName(path).constData(), &port) != 0)
        return holding;
    const bool charDevice = S_ISCHR(port.st_mode);
    const qint64 ptyIndex = charDevice ? PortHolderFiles::PtyIndex(port.st_rdev) : -1;
    const QSet<qint64> farSide = ptyIndex >= 0 ? FPtyMasters.value(quint64(ptyIndex)) : QSet<qint64>();
    for (const TDescriptor& descriptor : FDescriptors) {
        const bool same =
            charDevice ? descriptor.CharDevice && descriptor.Rdev == port.st_rdev
                       : !descriptor.CharDevice && descriptor.Dev == port.st_dev && descriptor.Ino == port.st_ino;
        // The process that serves the pseudo-terminal's master side is the device behind the port.
        if (!same || farSide.contains(descriptor.Pid))
            continue;
        if (descriptor.Pid == FOwnPid)
            holding.HeldByOwnProcess = true;
        else
            AddOther(holding, descriptor.Pid, descriptor.Path);
    }
    return holding;
}

TPortHolding ReadPortHolding(const QString& PortNameOrPath, const TPortHolderRoots& Roots)
{
    return TPortHolderScan(Roots).Holding(PortNameOrPath);
}

QList<TPortHolding> TSystemPortHolders::Holdings(const QStringList& PortsOrPaths) const
{
    QList<TPortHolding> holdings;
    if (PortsOrPaths.isEmpty())
        return holdings;
    const TPortHolderScan scan(FRoots);
    for (const QString& port : PortsOrPaths)
        holdings.append(scan.Holding(port));
    return holdings;
}
