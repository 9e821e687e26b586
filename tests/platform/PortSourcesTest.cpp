#include "support/FakeSysfsTree.h"
#include "platform/PortSources.h"
#include "platform/BluetoothDevices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

const TPortInfo* Find(const QList<TPortInfo>& Ports, const QString& Name)
{
    for (const TPortInfo& port : Ports)
        if (port.Name == Name)
            return &port;
    return nullptr;
}
// The pointer points into the list: a temporary list would leave it dangling.
const TPortInfo* Find(QList<TPortInfo>&& Ports, const QString& Name) = delete;

QStringList NamesOf(const QList<TPortInfo>& Ports)
{
    QStringList names;
    for (const TPortInfo& port : Ports)
        names.append(port.Name);
    return names;
}

// A machine with a real UART, legacy placeholders, a virtual terminal, an FTDI modem, a USB modem of the
// communication class, a bound Bluetooth port, and two damaged entries.
class SysfsPortSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FTree = std::make_unique<TFakeSysfsTree>(FDir.path() + QStringLiteral("/sys"));
        FTree->AddSerialPort(QStringLiteral("ttyS0"), 4);
        FTree->AddSerialPort(QStringLiteral("ttyS1"), 0);
        FTree->AddSerialPort(QStringLiteral("ttyS2"), 4, /*WithType*/ false);
        FTree->AddVirtualTty(QStringLiteral("tty1"));
        FTree->AddVirtualTty(QStringLiteral("ptmx"));

        TFakeSysfsTree::TUsbDevice modem;
        modem.Location = QStringLiteral("1-1.2");
        modem.Product = QStringLiteral("MUT847-2 HART modem");
        modem.SerialNumber = QStringLiteral("QM123456");
        modem.Manufacturer = QStringLiteral("FTDI");
        FTree->AddUsbSerialPort(QStringLiteral("ttyUSB0"), modem);

        TFakeSysfsTree::TUsbDevice acm;
        acm.Location = QStringLiteral("1-3");
        acm.VendorID = 0x2341;
        acm.ProductID = 0x0043;
        acm.BcdDevice = 0x0001;
        acm.Driver = QStringLiteral("cdc_acm");
        FTree->AddUsbAcmPort(QStringLiteral("ttyACM0"), acm);

        FTree->AddRfcommPort(QStringLiteral("rfcomm0"), QStringLiteral("00:1a:7d:da:71:13"), 1);

        TFakeSysfsTree::TUsbDevice damaged;
        damaged.Location = QStringLiteral("1-4");
        damaged.WithIds = false;
        FTree->AddUsbSerialPort(QStringLiteral("ttyUSB1"), damaged);
        // A class entry whose device link points nowhere.
        FTree->Link(QStringLiteral("class/tty/ttyUSB7"), QStringLiteral("devices/gone/ttyUSB7"));
    }

    QTemporaryDir FDir;
    std::unique_ptr<TFakeSysfsTree> FTree;
};

} // namespace

TEST_F(SysfsPortSourceTest, ListsOnlyRealPortsInNameOrder)
{
    const QList<TPortInfo> ports = TSysfsPortSource(FTree->Root(), QString()).Ports();
    // ttyS1 is a placeholder (UART type 0), ttyS2 has no readable type, tty1 and ptmx have no device,
    // ttyUSB7 is a dangling entry.
    EXPECT_EQ(NamesOf(ports), (QStringList{"rfcomm0", "ttyACM0", "ttyS0", "ttyUSB0", "ttyUSB1"}));

    const TPortInfo* uart = Find(ports, QStringLiteral("ttyS0"));
    ASSERT_TRUE(uart);
    EXPECT_EQ(uart->Kind, pkSerial);
    EXPECT_EQ(uart->DevicePath, QStringLiteral("/dev/ttyS0"));
    EXPECT_FALSE(uart->HasUsbDevice);
}

TEST_F(SysfsPortSourceTest, UsbPortCarriesTheValuesOfItsNearestUsbDevice)
{
    const QList<TPortInfo> ports = TSysfsPortSource(FTree->Root(), QString()).Ports();
    const TPortInfo* modem = Find(ports, QStringLiteral("ttyUSB0"));
    ASSERT_TRUE(modem);
    EXPECT_EQ(modem->Kind, pkUsbSerial);
    EXPECT_TRUE(modem->HasUsbDevice);
    // The hub and the root hub above the modem have vendor IDs too; the nearest node is the modem.
    EXPECT_EQ(modem->UsbLocation, QStringLiteral("1-1.2"));
    EXPECT_EQ(modem->VendorID, 0x0403);
    EXPECT_EQ(modem->ProductID, 0x6001);
    EXPECT_EQ(modem->BcdDevice, 0x0600);
    EXPECT_EQ(modem->Description, QStringLiteral("MUT847-2 HART modem"));
    EXPECT_EQ(modem->SerialNumber, QStringLiteral("QM123456"));
    EXPECT_EQ(modem->Manufacturer, QStringLiteral("FTDI"));
    EXPECT_EQ(modem->Driver, QStringLiteral("ftdi_sio"));
    EXPECT_EQ(modem->UsbInterface, 0);
    EXPECT_EQ(FtdiDeviceTypeFromBcdDevice(modem->BcdDevice, true), 5);

    const TPortInfo* acm = Find(ports, QStringLiteral("ttyACM0"));
    ASSERT_TRUE(acm);
    EXPECT_EQ(acm->Kind, pkUsbAcm);
    EXPECT_EQ(acm->VendorID, 0x2341);
    EXPECT_EQ(acm->Driver, QStringLiteral("cdc_acm"));

    const TPortInfo* bluetooth = Find(ports, QStringLiteral("rfcomm0"));
    ASSERT_TRUE(bluetooth);
    EXPECT_EQ(bluetooth->Kind, pkBluetooth);
    EXPECT_EQ(bluetooth->BluetoothAddress, QStringLiteral("00:1A:7D:DA:71:13"));
    EXPECT_EQ(bluetooth->BluetoothChannel, 1);
}

TEST_F(SysfsPortSourceTest, DamagedUsbNodeKeepsTheLocationAndNothingElse)
{
    const QList<TPortInfo> ports = TSysfsPortSource(FTree->Root(), QString()).Ports();
    const TPortInfo* damaged = Find(ports, QStringLiteral("ttyUSB1"));
    ASSERT_TRUE(damaged);
    EXPECT_TRUE(damaged->HasUsbDevice);
    EXPECT_EQ(damaged->UsbLocation, QStringLiteral("1-4"));
    EXPECT_EQ(damaged->VendorID, 0);
    EXPECT_EQ(damaged->ProductID, 0);
    EXPECT_EQ(damaged->BcdDevice, 0);
}

TEST_F(SysfsPortSourceTest, ReadsOnePortAsTheScanDoes)
{
    TPortInfo port;
    EXPECT_TRUE(ReadSysfsPort(FTree->Root(), QStringLiteral("ttyUSB0"), port));
    EXPECT_EQ(port.VendorID, 0x0403);

    TPortInfo untouched;
    untouched.Name = QStringLiteral("kept");
    EXPECT_FALSE(ReadSysfsPort(FTree->Root(), QStringLiteral("ttyS1"), untouched));
    EXPECT_FALSE(ReadSysfsPort(FTree->Root(), QStringLiteral("ttyUSB9"), untouched));
    EXPECT_FALSE(ReadSysfsPort(FTree->Root(), QStringLiteral("tty1"), untouched));
    EXPECT_EQ(untouched.Name, QStringLiteral("kept"));
}

TEST(PortSources, MissingSysfsTreeGivesNoPorts)
{
    EXPECT_TRUE(TSysfsPortSource(QStringLiteral("/nonexistent/sys"), QString()).Ports().isEmpty());
}

TEST(PortSources, SystemPortNames)
{
    for (const char* name : {"ttyS0", "ttyS31", "ttyUSB0", "ttyACM12", "rfcomm0"})
        EXPECT_TRUE(IsSystemPortName(QString::fromLatin1(name))) << name;
    for (const char* name : {"ttyS", "tty1", "ttyUSBx", "ptmx", "ttyAMA0", "rfcomm", "ttyUSB0 ", ""})
        EXPECT_FALSE(IsSystemPortName(QString::fromLatin1(name))) << name;
}

TEST(PortSources, FtdiChipFromDeviceRelease)
{
    struct Case
    {
        Word Bcd;
        bool HasSerial;
        Integer Type;
    };
    const Case cases[] = {
        {0x0400, true, 0}, {0x0200, true, 1}, {0x0200, false, 0}, {0x0500, true, 4},
        {0x0600, true, 5}, {0x0700, true, 6}, {0x0800, true, 7},  {0x0900, true, 8},
        {0x1000, true, 9}, {0x0300, true, 3}, {0x0000, true, 3},  {0x0601, true, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FtdiDeviceTypeFromBcdDevice(c.Bcd, c.HasSerial), c.Type) << std::hex << c.Bcd;
}

// ---------------------------------------------------------------------------------------------------------
// Extra ports: a pseudo-terminal named in TAROX_EXTRA_PORTS is offered by its path.
class ExtraPortsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(FMaster, 0);
        ASSERT_EQ(::grantpt(FMaster), 0);
        ASSERT_EQ(::unlockpt(FMaster), 0);
        FPtyPath = QString::fromLocal8Bit(::ptsname(FMaster));
        FHadEnvironment = qEnvironmentVariableIsSet("TAROX_EXTRA_PORTS");
        FSavedEnvironment = qgetenv("TAROX_EXTRA_PORTS");
    }
    void TearDown() override
    {
        if (FMaster >= 0)
            ::close(FMaster);
        if (FHadEnvironment)
            qputenv("TAROX_EXTRA_PORTS", FSavedEnvironment);
        else
            qunsetenv("TAROX_EXTRA_PORTS");
    }

    int FMaster = -1;
    QString FPtyPath;
    bool FHadEnvironment = false;
    QByteArray FSavedEnvironment;
};

TEST_F(ExtraPortsTest, PtyNamedInTheEnvironmentAppearsByItsPath)
{
    qputenv("TAROX_EXTRA_PORTS", (QStringLiteral("/nonexistent/pty:") + FPtyPath).toLocal8Bit());
    const QList<TPortInfo> ports = TSysfsPortSource(QString()).Ports();
    ASSERT_EQ(ports.size(), 1);
    EXPECT_EQ(ports[0].Name, FPtyPath);
    EXPECT_EQ(ports[0].DevicePath, FPtyPath);
    EXPECT_EQ(ports[0].Kind, pkExtra);
}

TEST_F(ExtraPortsTest, ExtraPortsFollowTheSystemPortsEachOnce)
{
    QTemporaryDir dir;
    TFakeSysfsTree tree(dir.path());
    tree.AddSerialPort(QStringLiteral("ttyS0"), 4);
    // Relative and empty entries are ignored; a repeated path (also in a longer spelling) is listed once.
    const QString extras = QStringLiteral("relative/pty::") + FPtyPath + QLatin1Char(':') + FPtyPath
                           + QStringLiteral(":/dev/./") + FPtyPath.mid(5);
    const QList<TPortInfo> ports = TSysfsPortSource(tree.Root(), extras).Ports();
    EXPECT_EQ(NamesOf(ports), (QStringList{"ttyS0", FPtyPath}));
}

TEST_F(ExtraPortsTest, ExtraPortThatIsAListedDeviceIsNotListedTwice)
{
    QTemporaryDir dir;
    TFakeSysfsTree tree(dir.path());
    tree.AddSerialPort(QStringLiteral("ttyS0"), 4);
    // /dev/ttyS0 may not exist here; the entry is left out either way.
    const QList<TPortInfo> ports = TSysfsPortSource(tree.Root(), QStringLiteral("/dev/ttyS0")).Ports();
    EXPECT_EQ(NamesOf(ports), (QStringList{"ttyS0"}));
}

// The port registry: what simulators started after the program register, read at every reading of the
// ports.
TEST_F(ExtraPortsTest, RegisteredPortsAreListedWhileTheirProcessRunsAndTheirTerminalExists)
{
    QTemporaryDir dir;
    const QString registry = dir.filePath(QStringLiteral("ports"));
    const QString registration = RegisterPort(registry, FPtyPath);
    ASSERT_FALSE(registration.isEmpty());
    EXPECT_EQ(QFileInfo(registry).permissions() & (QFile::WriteGroup | QFile::WriteOther), 0);

    // Beside it: one of a process that has ended, one whose terminal is gone, one that names no terminal,
    // and a damaged one; only the first two are of no use to anyone any more and go.
    auto write = [&](const QString& Name, const QByteArray& Text) {
        QFile file(registry + QLatin1Char('/') + Name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
    };
    QTemporaryDir other;
    const QString plainFile = other.filePath(QStringLiteral("plain"));
    QFile(plainFile).open(QIODevice::WriteOnly);
    const QByteArray own = QByteArray::number(qint64(::getpid()));
    ASSERT_NO_FATAL_FAILURE(write(QStringLiteral("2147483646-1.port"), FPtyPath.toLocal8Bit() + '\n'));
    ASSERT_NO_FATAL_FAILURE(write(own + "-7.port", "/dev/pts/no-such-terminal\n"));
    ASSERT_NO_FATAL_FAILURE(write(own + "-8.port", plainFile.toLocal8Bit() + '\n'));
    ASSERT_NO_FATAL_FAILURE(write(QStringLiteral("no-pid.port"), FPtyPath.toLocal8Bit() + '\n'));

    EXPECT_EQ(RegisteredPorts(registry), QStringList{FPtyPath});
    EXPECT_EQ(QDir(registry).entryList(QDir::Files),
              (QStringList{QFileInfo(registration).fileName(), own + "-8.port", "no-pid.port"}));

    // The program's source lists it after the named extra ports, once.
    const QList<TPortInfo> ports = TSysfsPortSource(QString(), FPtyPath, registry).Ports();
    ASSERT_EQ(ports.size(), 1);
    EXPECT_EQ(ports[0].Name, FPtyPath);
    EXPECT_EQ(ports[0].Kind, pkExtra);
    EXPECT_TRUE(TSysfsPortSource(QString(), QString(), QString()).Ports().isEmpty());

    // A registry that others may write is not read: anyone could offer any device through it.
    QFile::setPermissions(registry, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther
                                        | QFile::ExeOther | QFile::ReadOther);
    EXPECT_TRUE(RegisteredPorts(registry).isEmpty());
    EXPECT_TRUE(RegisterPort(registry, FPtyPath).isEmpty());
    QFile::setPermissions(registry, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    UnregisterPort(registration);
    EXPECT_TRUE(RegisteredPorts(registry).isEmpty());
}

// A simulator of a USB device says which one in its registration, so that the port stands for that device;
// a damaged id or release leaves it a plain port, and the same port named in the environment too is listed
// once, where the environment puts it, as the device.
TEST_F(ExtraPortsTest, ARegistrationTellsWhichUsbDeviceItsPortSimulates)
{
    QTemporaryDir dir;
    const QString registry = dir.filePath(QStringLiteral("ports"));
    TPortInfo modem;
    modem.HasUsbDevice = true;
    modem.VendorID = 0x0403;
    modem.ProductID = 0x6001;
    modem.BcdDevice = 0x0600;
    modem.Description = QStringLiteral("MUT847-2 (simulated)\nusb-id=dead:beef");
    modem.SerialNumber = QStringLiteral("SIM42");
    const QString registration = RegisterPort(registry, FPtyPath, modem);
    ASSERT_FALSE(registration.isEmpty());

    const QList<TPortInfo> registered = RegisteredPortInfos(registry);
    ASSERT_EQ(registered.size(), 1);
    const TPortInfo& port = registered[0];
    EXPECT_EQ(port.Name, FPtyPath);
    EXPECT_EQ(port.DevicePath, FPtyPath);
    EXPECT_EQ(port.Kind, pkExtra);
    EXPECT_TRUE(port.HasUsbDevice);
    EXPECT_EQ(port.VendorID, 0x0403);
    EXPECT_EQ(port.ProductID, 0x6001);
    EXPECT_EQ(port.BcdDevice, 0x0600);
    EXPECT_EQ(port.Description, "MUT847-2 (simulated) usb-id=dead:beef") << "a line break cannot add a key";
    EXPECT_EQ(port.SerialNumber, "SIM42");
    EXPECT_EQ(RegisteredPorts(registry), QStringList{FPtyPath});

    // Named in the environment before a plain path, and registered: one entry, first, as the modem.
    const QString other = QStringLiteral("/dev/null");
    const QList<TPortInfo> both = TSysfsPortSource(QString(), FPtyPath + QLatin1Char(':') + other, registry).Ports();
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].Name, FPtyPath);
    EXPECT_TRUE(both[0].HasUsbDevice);
    EXPECT_EQ(both[0].Description, port.Description);
    EXPECT_EQ(both[1].Name, other);
    EXPECT_FALSE(both[1].HasUsbDevice);

    // Damaged identities: the port stays, as a plain port.
    struct TCase
    {
        const char* Lines;
    };
    for (const TCase& c : {TCase{"usb-id=0403\nusb-release=0600\n"}, TCase{"usb-id=0403:60011\nusb-release=0600\n"},
                           TCase{"usb-id=04g3:6001\nusb-release=0600\n"}, TCase{"usb-id=0403:6001\n"},
                           TCase{"usb-id=0403:6001\nusb-release=\n"}, TCase{"usb-release=0600\nusb-product=MUT847-2\n"}}) {
        QFile file(registration);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(FPtyPath.toLocal8Bit() + '\n' + c.Lines);
        file.close();
        const QList<TPortInfo> ports = RegisteredPortInfos(registry);
        ASSERT_EQ(ports.size(), 1) << c.Lines;
        EXPECT_FALSE(ports[0].HasUsbDevice) << c.Lines;
        EXPECT_EQ(ports[0].VendorID, 0) << c.Lines;
        EXPECT_TRUE(ports[0].Description.isEmpty()) << c.Lines;
    }
    UnregisterPort(registration);
}

// A simulator of a Bluetooth serial port gives the remote device's address and name; the system's Bluetooth
// devices list the port with them. A damaged address leaves it a plain port.
TEST_F(ExtraPortsTest, ARegistrationTellsWhichBluetoothDeviceItsPortReaches)
{
    QTemporaryDir dir;
    const QString registry = dir.filePath(QStringLiteral("ports"));
    TPortInfo bluetooth;
    bluetooth.Kind = pkBluetooth;
    bluetooth.BluetoothAddress = QStringLiteral("00:0a:e4:12:34:56");
    bluetooth.BluetoothName = QStringLiteral("MUT847-BT Tank");
    const QString registration = RegisterPort(registry, FPtyPath, bluetooth);
    ASSERT_FALSE(registration.isEmpty());

    const QList<TPortInfo> ports = TSysfsPortSource(QString(), QString(), registry).Ports();
    ASSERT_EQ(ports.size(), 1);
    EXPECT_EQ(ports[0].Name, FPtyPath);
    EXPECT_EQ(ports[0].Kind, pkBluetooth);
    EXPECT_EQ(ports[0].BluetoothAddress, "00:0A:E4:12:34:56");
    EXPECT_EQ(ports[0].BluetoothName, "MUT847-BT Tank");
    const auto noDaemon = [](TBlueZObjects&, QString& Error) {
        Error = QStringLiteral("no daemon");
        return false;
    };
    const QList<TBluetoothSerialPortInfo> serial = TSystemBluetoothDevices(QString(), noDaemon, registry).SerialPorts();
    ASSERT_EQ(serial.size(), 1);
    EXPECT_EQ(serial[0].PortName, FPtyPath);
    EXPECT_EQ(serial[0].Address, "00:0A:E4:12:34:56");
    EXPECT_EQ(serial[0].DeviceName, "MUT847-BT Tank");
    EXPECT_TRUE(TSystemBluetoothDevices(QString(), noDaemon).SerialPorts().isEmpty()) << "no registry, no port";

    QFile file(registration);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(FPtyPath.toLocal8Bit() + "\nbluetooth-address=00:0A:E4:12:34\nbluetooth-name=MUT847-BT Tank\n");
    file.close();
    const QList<TPortInfo> damaged = RegisteredPortInfos(registry);
    ASSERT_EQ(damaged.size(), 1);
    EXPECT_EQ(damaged[0].Kind, pkExtra);
    EXPECT_TRUE(damaged[0].BluetoothAddress.isEmpty());
    EXPECT_TRUE(damaged[0].BluetoothName.isEmpty());
    UnregisterPort(registration);
}

TEST(PortRegistryFolder, TheEnvironmentNamesItOrTurnsItOff)
{
    const QByteArray saved = qgetenv("TAROX_PORT_REGISTRY");
    qputenv("TAROX_PORT_REGISTRY", "/some/folder");
    EXPECT_EQ(PortRegistryFolder(), "/some/folder");
    qputenv("TAROX_PORT_REGISTRY", "");
    EXPECT_EQ(PortRegistryFolder(), QString());
    EXPECT_TRUE(RegisterPort(PortRegistryFolder(), QStringLiteral("/dev/null")).isEmpty());
    qunsetenv("TAROX_PORT_REGISTRY");
    EXPECT_TRUE(PortRegistryFolder().endsWith(QStringLiteral("/tarox-ports"))
                || PortRegistryFolder().contains(QStringLiteral("/tarox-ports-")))
        << PortRegistryFolder().toStdString();
    qputenv("TAROX_PORT_REGISTRY", saved);
}
