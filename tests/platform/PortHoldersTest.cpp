#include "platform/PortHolders.h"
#include "platform/PortIdentity.h"
#include "support/FakeSysfsTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void WriteFile(const QString& Path, const QByteArray& Content)
{
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << Path.toStdString();
    file.write(Content);
}

void Link(const QString& Target, const QString& Path)
{
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile::remove(Path);
    ASSERT_EQ(::symlink(QFile::encodeName(Target).constData(), QFile::encodeName(Path).constData()), 0)
        << Path.toStdString();
}

QByteArray BinaryPid(qint32 Pid)
{
    QByteArray data(4, '\0');
    std::memcpy(data.data(), &Pid, sizeof Pid);
    return data;
}

// A machine in a folder: the process table, a lock folder and a device folder with a USB adapter's port, a link
// to it under serial/by-id and a file that is no port. This test's own process is OwnPid; every process is
// "running" while its folder exists.
class PortHoldersTest : public ::testing::Test
{
protected:
    static constexpr qint64 OwnPid = 1000;
    static constexpr qint64 OtherPid = 4242;
    static constexpr qint64 StalePid = 31337;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        QDir().mkpath(Proc());
        QDir().mkpath(Locks());
        AddProcess(OwnPid, "tarox");
        AddProcess(OtherPid, "minicom");
        ASSERT_NO_FATAL_FAILURE(WriteFile(Dev() + "/ttyUSB0", "port"));
        ASSERT_NO_FATAL_FAILURE(WriteFile(Dev() + "/notes.txt", "no port"));
        ASSERT_NO_FATAL_FAILURE(Link("../../ttyUSB0", ById()));
    }

    QString Proc() const { return Dir.filePath("proc"); }
    QString Locks() const { return Dir.filePath("lock"); }
    QString Dev() const { return Dir.filePath("dev"); }
    QString ById() const { return Dev() + "/serial/by-id/usb-FTDI_MUT847-2_QM000123-if00-port0"; }

    TPortHolderRoots Roots() const
    {
        TPortHolderRoots roots;
        roots.ProcRoot = Proc();
        roots.LockFolders = {Locks(), Dir.filePath("no such folder")};
        roots.DevRoot = Dev();
        roots.OwnPid = OwnPid;
        return roots;
    }

    void AddProcess(qint64 Pid, const QByteArray& Program)
    {
        const QString folder = Proc() + "/" + QString::number(Pid);
        QDir().mkpath(folder + "/fd");
        QDir().mkpath(folder + "/fdinfo");
        if (!Program.isEmpty())
            WriteFile(folder + "/comm", Program + "\n");
    }
    void AddDescriptor(qint64 Pid, int Fd, const QString& Target)
    {
        Link(Target, Proc() + "/" + QString::number(Pid) + "/fd/" + QString::number(Fd));
    }
    // The master side of pseudo-terminal Index, as the kernel shows it.
    void AddPtyMaster(qint64 Pid, int Fd, qint64 Index)
    {
        AddDescriptor(Pid, Fd, "/dev/ptmx");
        WriteFile(Proc() + "/" + QString::number(Pid) + "/fdinfo/" + QString::number(Fd),
                  "pos:\t0\nflags:\t02100002\nmnt_id:\t23\nino:\t101\ntty-index:\t" + QByteArray::number(Index) + "\n");
    }
    void Lock(const QString& Name, const QByteArray& Content) { WriteFile(Locks() + "/" + Name, Content); }

    TPortHolding Holding(const QString& Port) const { return ReadPortHolding(Port, Roots()); }

    QTemporaryDir Dir;
};

QString Pids(const TPortHolding& Holding)
{
    QStringList pids;
    for (const TPortHolder& holder : Holding.Others)
        pids << QString::number(holder.Pid) + ":" + holder.Program;
    return pids.join(",");
}

} // namespace

// Each form a lock file is written in names its process: another running program holds the port, this program's
// own lock is its own, and the lock of a process that ended holds nothing.
TEST_F(PortHoldersTest, LockFilesInEachFormNameTheirProcess)
{
    const struct
    {
        const char* Form;
        std::function<QByteArray(qint64)> Content;
    } forms[] = {
        {"Qt's", [](qint64 Pid) { return QByteArray::number(Pid) + "\nminicom\nbench\n"; }},
        {"classic text", [](qint64 Pid) { return QByteArray::number(Pid).rightJustified(10, ' ') + "\n"; }},
        {"binary", [](qint64 Pid) { return BinaryPid(qint32(Pid)); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.Form);
        EXPECT_EQ(ParseLockFile(form.Content(OtherPid)).Pid, OtherPid);

        Lock("LCK..ttyUSB0", form.Content(OtherPid));
        TPortHolding holding = Holding("ttyUSB0");
        EXPECT_EQ(Pids(holding), "4242:minicom");
        ASSERT_TRUE(holding.HeldByOther());
        EXPECT_EQ(holding.Others.first().Trace, Locks() + "/LCK..ttyUSB0");
        EXPECT_FALSE(holding.HeldByOwnProcess);

        Lock("LCK..ttyUSB0", form.Content(OwnPid));
        holding = Holding("ttyUSB0");
        EXPECT_FALSE(holding.HeldByOther());
        EXPECT_TRUE(holding.HeldByOwnProcess);
        EXPECT_FALSE(holding.Free());

        Lock("LCK..ttyUSB0", form.Content(StalePid));
        EXPECT_TRUE(Holding("ttyUSB0").Free());
    }
}

// A lock file is looked for under the name the serial port gives it: the path without "/dev/", each slash an
// underscore, and for a port of the device folder also its name there.
TEST_F(PortHoldersTest, LockFileNamesFollowTheSerialPort)
{
    EXPECT_EQ(PortLockFileNames("/dev/pts/0", "/dev"), QStringList{"LCK..pts_0"});
    EXPECT_EQ(PortLockFileNames("/dev/ttyUSB0", "/dev"), QStringList{"LCK..ttyUSB0"});
    EXPECT_EQ(PortLockFileNames("/tmp/x/dev/ttyUSB0", "/tmp/x/dev"),
              (QStringList{"LCK.._tmp_x_dev_ttyUSB0", "LCK..ttyUSB0"}));
    EXPECT_EQ(PortDevicePath("ttyUSB0", "/tmp/x/dev"), "/tmp/x/dev/ttyUSB0");
    EXPECT_EQ(PortDevicePath("/dev/pts//3", "/tmp/x/dev"), "/dev/pts/3");

    QString lockName = Dev() + "/ttyUSB0";
    Lock("LCK.." + lockName.replace(QLatin1Char('/'), QLatin1Char('_')), QByteArray::number(OtherPid) + "\n");
    EXPECT_EQ(Pids(Holding("ttyUSB0")), "4242:minicom");
    // Another port's lock is not this one's.
    EXPECT_TRUE(Holding(Dev() + "/notes.txt").Free());
}

// A damaged lock file, whatever stands under its name, holds nothing and is read without waiting.
TEST_F(PortHoldersTest, DamagedLockFilesHoldNothing)
{
    const QList<QByteArray> damaged = {
        QByteArray(),
        "minicom\n",
        "12ab\n",
        "-4242\n",
        "0\n",
        "99999999999\n",
        "4294967296\n",
        BinaryPid(0),
        BinaryPid(-5),
        QByteArray::number(OtherPid) + "\n" + QByteArray(MaxLockFileSize, 'x'),
        QByteArray(1 << 20, '7'),
    };
    for (const QByteArray& content : damaged) {
        SCOPED_TRACE(content.left(40).toStdString());
        EXPECT_FALSE(ParseLockFile(content).Valid);
        Lock("LCK..ttyUSB0", content);
        EXPECT_TRUE(Holding("ttyUSB0").Free());
    }

    // A FIFO under the lock file's name would block a plain read for ever; a folder cannot be read at all.
    QFile::remove(Locks() + "/LCK..ttyUSB0");
    ASSERT_EQ(::mkfifo(QFile::encodeName(Locks() + "/LCK..ttyUSB0").constData(), 0600), 0);
    EXPECT_FALSE(ReadLockFile(Locks() + "/LCK..ttyUSB0").Valid);
    EXPECT_TRUE(Holding("ttyUSB0").Free());
    QFile::remove(Locks() + "/LCK..ttyUSB0");
    QDir().mkpath(Locks() + "/LCK..ttyUSB0");
    EXPECT_TRUE(Holding("ttyUSB0").Free());
}

// The processes' descriptors on the port's device count whatever name they opened it by: another program's holds
// it, this program's own is its own; a descriptor on another file is no holder.
TEST_F(PortHoldersTest, DescriptorsOnThePortsDeviceCountThroughLinks)
{
    AddDescriptor(OtherPid, 0, "/dev/null");
    AddDescriptor(OtherPid, 3, ById());
    AddDescriptor(OtherPid, 4, "socket:[1234]");
    AddProcess(5000, "");
    AddDescriptor(5000, 7, Dev() + "/ttyUSB0");
    AddDescriptor(OwnPid, 9, Dev() + "/notes.txt");

    for (const QString& name : {QStringLiteral("ttyUSB0"), Dev() + "/ttyUSB0", ById()}) {
        SCOPED_TRACE(name.toStdString());
        const TPortHolding holding = Holding(name);
        EXPECT_EQ(Pids(holding), "4242:minicom,5000:");
        ASSERT_EQ(holding.Others.size(), 2);
        EXPECT_EQ(holding.Others.first().Trace, Proc() + "/4242/fd/3");
        EXPECT_FALSE(holding.HeldByOwnProcess);
    }
    const TPortHolding own = Holding(Dev() + "/notes.txt");
    EXPECT_FALSE(own.HeldByOther());
    EXPECT_TRUE(own.HeldByOwnProcess);

    // The lock and a descriptor of one process name it once, by its lock.
    Lock("LCK..ttyUSB0", QByteArray::number(OtherPid) + "\n");
    const TPortHolding both = Holding("ttyUSB0");
    EXPECT_EQ(Pids(both), "4242:minicom,5000:");
    EXPECT_EQ(both.Others.first().Trace, Locks() + "/LCK..ttyUSB0");

    // Read in one reading for several ports, in the order asked.
    const QList<TPortHolding> holdings = TSystemPortHolders(Roots()).Holdings({Dev() + "/notes.txt", "ttyUSB0"});
    ASSERT_EQ(holdings.size(), 2);
    EXPECT_TRUE(holdings[0].HeldByOwnProcess);
    EXPECT_EQ(Pids(holdings[1]), "4242:minicom,5000:");
}

// The process that serves a pseudo-terminal's master side (a simulator, this program's own in the tests) is the
// device behind the port, though it keeps the slave open too; another process on the slave holds the port.
TEST_F(PortHoldersTest, ThePseudoTerminalsOwnSideIsNoHolder)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        GTEST_SKIP() << "no pseudo-terminals here";
    const QString slave = QString::fromLocal8Bit(::ptsname(master));
    const qint64 index = slave.section('/', -1).toLongLong();

    const qint64 simulator = 6000;
    AddProcess(simulator, "hartsim");
    AddPtyMaster(simulator, 3, index);
    AddDescriptor(simulator, 4, slave);
    AddPtyMaster(OwnPid, 5, index);
    AddDescriptor(OwnPid, 6, slave);
    EXPECT_TRUE(Holding(slave).Free()) << Pids(Holding(slave)).toStdString();

    // The master of another terminal serves nothing here.
    AddPtyMaster(OtherPid, 3, index + 1);
    AddDescriptor(OtherPid, 4, slave);
    EXPECT_EQ(Pids(Holding(slave)), "4242:minicom");
    ::close(master);
}

// ---------------------------------------------------------------------------------------------------------
// The identity of the device behind a port name.

namespace {

class PortIdentityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        QDir().mkpath(Dev());
        Tree = std::make_unique<TFakeSysfsTree>(Dir.filePath("sys"));
    }
    QString Dev() const { return Dir.filePath("dev"); }

    // A USB adapter plugged in: its port in sysfs, its device file and, with a serial number, its by-id link.
    void Plug(const QString& Name, const TFakeSysfsTree::TUsbDevice& Device)
    {
        Tree->AddUsbSerialPort(Name, Device);
        WriteFile(Dev() + "/" + Name, "port");
        if (!Device.SerialNumber.isEmpty())
            Link("../../" + Name,
                 Dev() + "/serial/by-id/usb-" + Device.Product + "_" + Device.SerialNumber + "-if00-port0");
    }
    void Pull(const QString& Name)
    {
        Tree->RemovePort(Name);
        QFile::remove(Dev() + "/" + Name);
        QDir(Dev() + "/serial/by-id").removeRecursively();
    }
    TPortIdentity Read(const QString& Name) const { return ReadPortIdentity(Name, Tree->Root(), Dev()); }

    static TFakeSysfsTree::TUsbDevice Modem(const QString& Serial, const QString& Location = "1-1")
    {
        TFakeSysfsTree::TUsbDevice device;
        device.Product = QStringLiteral("MUT847-2");
        device.SerialNumber = Serial;
        device.Location = Location;
        return device;
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFakeSysfsTree> Tree;
};

} // namespace

TEST_F(PortIdentityTest, AUsbPortIsKnownByItsDeviceAndItsStableLink)
{
    Plug("ttyUSB0", Modem("QM000123", "1-1.2"));
    const TPortIdentity identity = Read("ttyUSB0");
    EXPECT_TRUE(identity.Exists);
    EXPECT_EQ(identity.CanonicalDevice, QFileInfo(Dev() + "/ttyUSB0").canonicalFilePath());
    EXPECT_TRUE(identity.HasUsbDevice);
    EXPECT_EQ(identity.VendorID, 0x0403);
    EXPECT_EQ(identity.ProductID, 0x6001);
    EXPECT_EQ(identity.SerialNumber, "QM000123");
    EXPECT_EQ(identity.UsbLocation, "1-1.2");
    EXPECT_EQ(identity.ByIdName, "usb-MUT847-2_QM000123-if00-port0");
    // The same device through its stable link and through its path.
    EXPECT_EQ(Read(Dev() + "/serial/by-id/usb-MUT847-2_QM000123-if00-port0"), identity);
    EXPECT_EQ(Read(Dev() + "/ttyUSB0"), identity);

    const TPortIdentity gone = Read("ttyUSB7");
    EXPECT_FALSE(gone.Exists);
    EXPECT_FALSE(gone.HasUsbDevice);
}

// Two readings of one port name: the modem back under another number is the same device; another adapter under
// the modem's old number is not, nor is a port that lost or gained a USB device.
TEST_F(PortIdentityTest, SameDeviceIsTheSameUsbIdentityNotTheSameNumber)
{
    Plug("ttyUSB0", Modem("QM000123", "1-1"));
    const TPortIdentity modem = Read("ttyUSB0");
    Pull("ttyUSB0");
    Plug("ttyUSB1", Modem("QM000123", "1-2"));
    EXPECT_TRUE(SamePortDevice(modem, Read("ttyUSB1")));
    Plug("ttyUSB0", Modem("QM999999", "1-1"));
    const TPortIdentity other = Read("ttyUSB0");
    EXPECT_FALSE(SamePortDevice(modem, other));
    EXPECT_FALSE(SameUsbDevice(modem, other));

    // Without serial numbers the socket tells two adapters of one kind apart.
    TPortIdentity bare = modem;
    bare.SerialNumber.clear();
    TPortIdentity otherSocket = bare;
    otherSocket.UsbLocation = "1-4";
    EXPECT_TRUE(SamePortDevice(bare, bare));
    EXPECT_FALSE(SamePortDevice(bare, otherSocket));

    // A port with a USB device on one side only, and a port of no USB device: by its device file.
    TPortIdentity plain;
    plain.Exists = true;
    plain.CanonicalDevice = "/dev/ttyS0";
    EXPECT_FALSE(SamePortDevice(modem, plain));
    EXPECT_FALSE(SamePortDevice(plain, modem));
    EXPECT_TRUE(SamePortDevice(plain, plain));
    TPortIdentity moved = plain;
    moved.CanonicalDevice = "/dev/pts/4";
    EXPECT_FALSE(SamePortDevice(plain, moved));
    // Nothing now is no device.
    EXPECT_FALSE(SamePortDevice(modem, TPortIdentity()));
}

namespace {

// A pseudo-terminal of this test's own: its master, and its slave's path.
struct TOwnTerminal
{
    int Master = -1;
    QString Slave;
    bool Open()
    {
        Master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (Master < 0 || ::grantpt(Master) != 0 || ::unlockpt(Master) != 0)
            return false;
        Slave = QString::fromLocal8Bit(::ptsname(Master));
        return true;
    }
    void Close()
    {
        if (Master >= 0)
            ::close(std::exchange(Master, -1));
    }
    ~TOwnTerminal() { Close(); }
};

} // namespace

// A pseudo-terminal is the terminal made then: the next one made under its number (the lowest free number is given)
// is another, though its node has the same path and device number, also through a link left as it was. A link made
// anew for it (a simulator started again) leads to the line brought back.
TEST_F(PortIdentityTest, APseudoTerminalsNumberGivenAgainIsAnotherTerminal)
{
    const QString sys = Dir.filePath("sys");
    const QString link = Dev() + "/modem";
    TOwnTerminal first;
    if (!first.Open())
        GTEST_SKIP() << "no pseudo-terminals here";
    const TPortIdentity before = ReadPortIdentity(first.Slave, sys);
    EXPECT_TRUE(before.PseudoTerminal);
    EXPECT_FALSE(before.NameIsLink);
    EXPECT_TRUE(SamePseudoTerminal(before, ReadPortIdentity(first.Slave, sys)));
    EXPECT_TRUE(SamePortDevice(before, ReadPortIdentity(first.Slave, sys)));
    ASSERT_NO_FATAL_FAILURE(Link(first.Slave, link));
    const TPortIdentity linked = ReadPortIdentity(link, sys);
    EXPECT_TRUE(linked.PseudoTerminal);
    EXPECT_TRUE(linked.NameIsLink);
    EXPECT_TRUE(SamePseudoTerminal(linked, ReadPortIdentity(link, sys)));

    // Another terminal under another number is another.
    TOwnTerminal otherNumber;
    ASSERT_TRUE(otherNumber.Open());
    EXPECT_FALSE(SamePseudoTerminal(before, ReadPortIdentity(otherNumber.Slave, sys)));

    // Under the same number. Other programs make terminals too: the number may go to one of theirs first, so a few
    // are made.
    // A node's times come from the kernel's coarse clock: two terminals made within one of its ticks cannot be told
    // apart. The next tick is let come before the number is given again (a few ms; no outcome depends on it).
    timespec made0{};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &made0);
    do
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    while (now.tv_sec == made0.tv_sec && now.tv_nsec == made0.tv_nsec);
    const QString path = first.Slave;
    first.Close();
    std::vector<std::unique_ptr<TOwnTerminal>> made;
    for (int i = 0; i < 64 && (made.empty() || made.back()->Slave != path); ++i) {
        made.push_back(std::make_unique<TOwnTerminal>());
        ASSERT_TRUE(made.back()->Open());
    }
    // Tests running beside this one make terminals too and may hold the number now.
    if (made.back()->Slave != path)
        GTEST_SKIP() << path.toStdString() << " went to another program's terminal";
    const TPortIdentity again = ReadPortIdentity(path, sys);
    EXPECT_TRUE(again.PseudoTerminal);
    EXPECT_EQ(again.CanonicalDevice, before.CanonicalDevice);
    EXPECT_FALSE(SamePseudoTerminal(before, again));
    EXPECT_FALSE(SamePortDevice(before, again));
    EXPECT_FALSE(SamePseudoTerminal(linked, ReadPortIdentity(link, sys))) << "through the link left as it was";
    ASSERT_NO_FATAL_FAILURE(Link(path, link));
    EXPECT_TRUE(SamePseudoTerminal(linked, ReadPortIdentity(link, sys))) << "through a link made anew";
}
