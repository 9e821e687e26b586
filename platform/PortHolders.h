// Who holds a serial port, read without opening it. An open is no test here: on Linux it neither fails for a
// port another program uses nor leaves the port alone (it may change the line settings and toggle DTR, which
// resets many USB devices). Two traces tell a holder instead:
// - the UUCP lock files (LCK..<name>) in the lock folders, which the serial port of Qt and most serial
//   programs write while they hold a port: Qt's form (the process id as text on the first line, then the
//   program and the host), the classic one (the process id as ten characters of text) and the old binary one
//   (the process id as four bytes);
// - the open descriptors of the processes (/proc/<pid>/fd/*) that lead to the port's device, compared by the
//   device itself, so that a link (/dev/serial/by-id/...) and /dev/ttyUSB0 are one port.
// A lock whose process does not run any more is stale and holds nothing; a damaged lock file holds nothing
// either. A trace of this process is its own, never another program's. A process that holds the master side
// of a pseudo-terminal is the device behind it (a simulator), not a program that holds the port.
//
// What cannot be read (the descriptors of another user's processes, an unreadable lock folder) is not known.
// The roots are parameters so that tests run on a fake tree.
#pragma once

#include "platform/Types.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct TPortHolderRoots
{
    QString ProcRoot = QStringLiteral("/proc");
    QStringList LockFolders = {QStringLiteral("/var/lock"), QStringLiteral("/run/lock")};
    // Where a port's base name ("ttyUSB0") lives; a lock file may be named relative to it. Empty: the serial
    // ports' device folder (TCustomComPort::DeviceFolder(), "/dev" unless a test moved it).
    QString DevRoot;
    // The process whose traces are its own; 0 is this process.
    qint64 OwnPid = 0;
};

// What a lock file says; Valid only when it names a process id (1 to 2^31-1) in one of the three forms.
struct TLockFileInfo
{
    bool Valid = false;
    qint64 Pid = 0;
    // Qt's form only: the program and the host that wrote it.
    QString Program;
    QString Host;
};

// A lock file is a few short lines; anything longer than this is no lock file.
constexpr qsizetype MaxLockFileSize = 1024;

TLockFileInfo ParseLockFile(const QByteArray& Data);
// Reads the file without waiting (a FIFO or a device in its place is passed over) and without reading more than
// a lock file holds.
TLockFileInfo ReadLockFile(const QString& Path);

// The path a port's name or path opens: an absolute path as it stands, a base name under DevRoot (empty: the
// serial ports' device folder).
QString PortDevicePath(const QString& PortNameOrPath, const QString& DevRoot = QString());

// The index of a pseudo-terminal's slave from its device number (a stat's st_rdev); -1 for any other device.
qint64 PseudoTerminalIndex(quint64 Rdev);
// The names of the lock files of a port at DevicePath: as Qt's serial port names it (the path without a leading
// "/dev/", each '/' a '_': "LCK..ttyUSB0", "LCK..pts_0"), and, for a path under DevRoot (empty: the serial ports'
// device folder), the name relative to it.
QStringList PortLockFileNames(const QString& DevicePath, const QString& DevRoot = QString());

// One other process that holds a port.
struct TPortHolder
{
    qint64 Pid = 0;
    // From /proc/<pid>/comm; empty when it cannot be read.
    QString Program;
    // The lock file or the descriptor (/proc/<pid>/fd/<n>) that shows it.
    QString Trace;
};

struct TPortHolding
{
    // The running processes other than this one that hold the port, one entry each, those of a lock file
    // first.
    QList<TPortHolder> Others;
    // This process holds the port: its lock file, or a descriptor on a device whose far side it does not serve.
    bool HeldByOwnProcess = false;

    bool HeldByOther() const { return !Others.isEmpty(); }
    // Nobody holds it: a port that may be opened.
    bool Free() const { return Others.isEmpty() && !HeldByOwnProcess; }
};

// One reading of every process's descriptors under the roots, taken at construction; the lock files are read at
// each question. Usable from any thread once made.
class TPortHolderScan
{
public:
    explicit TPortHolderScan(TPortHolderRoots Roots = {});

    TPortHolding Holding(const QString& PortNameOrPath) const;
    const TPortHolderRoots& Roots() const { return FRoots; }

private:
    struct TDescriptor
    {
        qint64 Pid = 0;
        qint64 Fd = 0;
        QString Path;
        bool CharDevice = false;
        quint64 Rdev = 0;
        quint64 Dev = 0;
        quint64 Ino = 0;
    };

    bool ProcessRuns(qint64 Pid) const;
    QString ProgramOf(qint64 Pid) const;
    void AddOther(TPortHolding& Holding, qint64 Pid, const QString& Trace) const;

    TPortHolderRoots FRoots;
    qint64 FOwnPid = 0;
    QList<TDescriptor> FDescriptors;
    // The processes that hold the master side of a pseudo-terminal, by its index (/dev/pts/<index>).
    QHash<quint64, QSet<qint64>> FPtyMasters;
};

// The holders of one port, in one reading.
TPortHolding ReadPortHolding(const QString& PortNameOrPath, const TPortHolderRoots& Roots = {});

// Where the port list learns who holds its ports; tests give their own.
class IPortHolders
{
public:
    virtual ~IPortHolders() = default;
    // The holding of each port, in the order asked, from one reading. Called from any thread.
    virtual QList<TPortHolding> Holdings(const QStringList& PortsOrPaths) const = 0;
    TPortHolding Holding(const QString& PortOrPath) const { return Holdings({PortOrPath}).value(0); }
};

// The system's: /proc and the lock folders.
class TSystemPortHolders : public IPortHolders
{
public:
    explicit TSystemPortHolders(TPortHolderRoots Roots = {}) : FRoots(std::move(Roots)) {}
    QList<TPortHolding> Holdings(const QStringList& PortsOrPaths) const override;

private:
    TPortHolderRoots FRoots;
};
