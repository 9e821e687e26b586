// The lock files under a port's name, in lock folders that any program may write: any bytes are read without
// harm. A file that names a process names one that a process id can be; one that is too long names none; and in a
// process table that holds only this process, no lock makes the port another program's.
#include "FuzzSupport.h"
#include "platform/PortHolders.h"

#include <QDir>

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    const TLockFileInfo info = ParseLockFile(bytes);
    fuzz::Check(info.Valid == (info.Pid != 0), "a process id is read exactly when the lock is valid");
    fuzz::Check(info.Pid >= 0 && info.Pid <= std::numeric_limits<qint32>::max(),
                "the process id is one a process can have");
    fuzz::Check(!info.Valid || bytes.size() <= MaxLockFileSize, "a file longer than a lock file names no process");
    fuzz::Check(info.Program.size() <= 255 && info.Host.size() <= 255, "the program and host keep their bound");

    // The same bytes as a lock file of a machine in the scratch folder.
    const QString root = fuzz::ScratchDir() + QStringLiteral("/machine");
    constexpr qint64 ownPid = 4242;
    QDir().mkpath(root + QStringLiteral("/proc/4242/fd"));
    QDir().mkpath(root + QStringLiteral("/lock"));
    QDir().mkpath(root + QStringLiteral("/dev"));
    fuzz::WriteScratchFile(QStringLiteral("machine/lock/LCK..ttyUSB0"), data, size);
    TPortHolderRoots roots;
    roots.ProcRoot = root + QStringLiteral("/proc");
    roots.LockFolders = {root + QStringLiteral("/lock")};
    roots.DevRoot = root + QStringLiteral("/dev");
    roots.OwnPid = ownPid;
    const TPortHolding holding = ReadPortHolding(QStringLiteral("ttyUSB0"), roots);
    fuzz::Check(!holding.HeldByOther(), "no other process runs, so none holds the port");
    fuzz::Check(holding.HeldByOwnProcess == (info.Valid && info.Pid == ownPid),
                "the lock is this process's own exactly when it names this process");
    return 0;
}
