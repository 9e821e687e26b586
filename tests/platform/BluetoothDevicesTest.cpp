/*
 * Checks how Bluetooth serial ports get the names of the devices behind them. The object tree of
 * the BlueZ daemon is filtered down to paired devices, and these are joined by address to the
 * rfcomm ports found in a fake sysfs tree. DaemonObjects supplies the same sample tree to the
 * filter, to the reader functions handed to TSystemBluetoothDevices, and to a fake daemon that
 * serves it over a private D-Bus connection. When the reader fails, the ports must remain, the
 * names must be missing and a reason must be given. The remaining tests cover the fake used
 * elsewhere and the short hexadecimal form of an address.
 */
#include "platform/BluetoothDevices.h"
#include "support/FakeSysfsTree.h"
#include "support/FakeBluetoothDevices.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServer>
#include <QDBusVirtualObject>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// A null Name or an invalid Paired leaves the property out altogether, which is how the samples
// get incomplete entries. An empty but non-null Name would still be inserted.
QVariantMap Device(const QString& Address, const QString& Name, const QString& Alias, const QVariant& Paired)
{
    QVariantMap properties;
    properties.insert(QStringLiteral("Address"), Address);
    if (!Name.isNull())
        properties.insert(QStringLiteral("Name"), Name);
    properties.insert(QStringLiteral("Alias"), Alias);
    if (Paired.isValid())
        properties.insert(QStringLiteral("Paired"), Paired);
    properties.insert(QStringLiteral("Connected"), false);
    return properties;
}

// What the daemon lists for one adapter: the adapter itself, paired devices and devices it merely saw.
TBlueZObjects DaemonObjects()
{
    // The tree maps an object path to its interfaces, and each interface name to its properties.
    TBlueZObjects objects;
    const QString adapter = QStringLiteral("/org/bluez/hci0");
    objects[QStringLiteral("/org/bluez")][QStringLiteral("org.bluez.AgentManager1")] = {};
    // The adapter has an Address and a Name just as a device does; only the interface name shows
    // that it is not one.
    objects[adapter][QStringLiteral("org.bluez.Adapter1")] = {{QStringLiteral("Address"), "AA:BB:CC:DD:EE:FF"},
                                                              {QStringLiteral("Name"), "laptop"}};
    const auto add = [&](const QString& Address, const QVariantMap& Properties) {
        // The address is copied first because replace() changes the string in place.
        // 11:22:33:44:55:66 becomes /org/bluez/hci0/dev_11_22_33_44_55_66.
        const QString path = adapter + QStringLiteral("/dev_") + QString(Address).replace(QLatin1Char(':'), '_');
        objects[path][QStringLiteral("org.bluez.Device1")] = Properties;
        objects[path][QStringLiteral("org.freedesktop.DBus.Properties")] = {};
    };
    // Paired, with a name of its own and an alias the user gave it.
    add("00:1a:7d:da:71:13", Device("00:1a:7d:da:71:13", "MUT847-BT Tank 1", "Tank", true));
    // Paired, known only by its alias.
    add("11:22:33:44:55:66", Device("11:22:33:44:55:66", QString(), "Bench", true));
    // Merely seen.
    add("22:22:22:22:22:22", Device("22:22:22:22:22:22", "Phone", "Phone", false));
    // Damaged entries: no paired state, a paired state of the wrong type, an address that is none.
    add("33:33:33:33:33:33", Device("33:33:33:33:33:33", "MUT847-BT A", "A", QVariant()));
    // A QVariant holding the text "true" converts to true with toBool(), so the filter has to look
    // at the type to drop this entry.
    add("44:44:44:44:44:44", Device("44:44:44:44:44:44", "MUT847-BT B", "B", QStringLiteral("true")));
    objects[adapter + QStringLiteral("/dev_x")][QStringLiteral("org.bluez.Device1")] =
        Device("not an address", "MUT847-BT C", "C", true);
    return objects;
}

class SystemBluetoothDevicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FTree = std::make_unique<TFakeSysfsTree>(FDir.path() + QStringLiteral("/sys"));
        // The lower-case address must come out in upper case. The second port has a damaged
        // address, and the plain serial port must not be listed at all.
        FTree->AddRfcommPort(QStringLiteral("rfcomm0"), QStringLiteral("00:1a:7d:da:71:13"), 1);
        FTree->AddRfcommPort(QStringLiteral("rfcomm1"), QStringLiteral("not an address"), 2);
        FTree->AddSerialPort(QStringLiteral("ttyS0"), 4);
    }

    // Declared before the tree so that it is destroyed after it; the tree's files lie in this
    // directory.
    QTemporaryDir FDir;
    std::unique_ptr<TFakeSysfsTree> FTree;
};

} // namespace

TEST(BlueZObjects, OnlyPairedDevicesWithAnAddressCount)
{
    // Of the six device objects two are left. The first shows that a device's own name wins over
    // its alias, the second that the alias steps in when there is no name.
    const QList<TBluetoothDeviceInfo> paired = PairedDevicesOfBlueZ(DaemonObjects());
    ASSERT_EQ(paired.size(), 2);
    EXPECT_EQ(paired[0].Address, QStringLiteral("00:1A:7D:DA:71:13"));
    EXPECT_EQ(paired[0].Name, QStringLiteral("MUT847-BT Tank 1"));
    EXPECT_EQ(paired[1].Address, QStringLiteral("11:22:33:44:55:66"));
    EXPECT_EQ(paired[1].Name, QStringLiteral("Bench"));
    EXPECT_TRUE(PairedDevicesOfBlueZ({}).isEmpty());
}

TEST_F(SystemBluetoothDevicesTest, PortsCarryTheAddressAndTheNameOfTheDeviceBehindThem)
{
    int questions = 0;
    const TSystemBluetoothDevices devices(FTree->Root(), [&](TBlueZObjects& Objects, QString&) {
        ++questions;
        Objects = DaemonObjects();
        return true;
    });
    EXPECT_TRUE(devices.NamesUnavailableReason().isEmpty());
    ASSERT_EQ(devices.PairedDevices().size(), 2);

    const QList<TBluetoothSerialPortInfo> ports = devices.SerialPorts();
    ASSERT_EQ(ports.size(), 2);
    EXPECT_EQ(ports[0].PortName, QStringLiteral("rfcomm0"));
    EXPECT_EQ(ports[0].Address, QStringLiteral("00:1A:7D:DA:71:13"));
    EXPECT_EQ(ports[0].Channel, 1);
    // The name comes from the daemon's tree and the port from sysfs; the address is all they have
    // in common.
    EXPECT_EQ(ports[0].DeviceName, QStringLiteral("MUT847-BT Tank 1"));
    // A damaged address is dropped rather than passed on.
    EXPECT_EQ(ports[1].PortName, QStringLiteral("rfcomm1"));
    EXPECT_TRUE(ports[1].Address.isEmpty());
    EXPECT_TRUE(ports[1].DeviceName.isEmpty());

    // Without a Bluetooth serial port the daemon is not asked for the ports.
    questions = 0;
    // This root is a directory the test never creates, so there are no ports. The count is read
    // after both construction and SerialPorts(), so neither may call the reader.
    const TSystemBluetoothDevices noPorts(FDir.path() + QStringLiteral("/empty"), [&](TBlueZObjects&, QString&) {
        ++questions;
        return true;
    });
    EXPECT_TRUE(noPorts.SerialPorts().isEmpty());
    EXPECT_EQ(questions, 0);
}

TEST_F(SystemBluetoothDevicesTest, WithoutTheDaemonThePortsStayAndTheReasonIsGiven)
{
    const TSystemBluetoothDevices devices(FTree->Root(), [](TBlueZObjects& Objects, QString& Error) {
        Objects = DaemonObjects(); // whatever a failing reader left behind is not used
        Error = QStringLiteral("No Bluetooth device names: the Bluetooth daemon (org.bluez) is not running.");
        return false;
    });
    EXPECT_EQ(devices.NamesUnavailableReason(),
              QStringLiteral("No Bluetooth device names: the Bluetooth daemon (org.bluez) is not running."));
    EXPECT_TRUE(devices.PairedDevices().isEmpty());
    // The ports and their addresses come from sysfs, so they survive the daemon's absence; only
    // the names are lost.
    const QList<TBluetoothSerialPortInfo> ports = devices.SerialPorts();
    ASSERT_EQ(ports.size(), 2);
    EXPECT_EQ(ports[0].Address, QStringLiteral("00:1A:7D:DA:71:13"));
    EXPECT_TRUE(ports[0].DeviceName.isEmpty());

    // A reader that fails without a word still gives a reason.
    const TSystemBluetoothDevices silent(FTree->Root(), [](TBlueZObjects&, QString&) { return false; });
    EXPECT_FALSE(silent.NamesUnavailableReason().isEmpty());
}

// ---------------------------------------------------------------------------------------------------------
// The reader against a daemon stand-in on a private connection: the answer travels as it does on the system
// bus, so the reading of its form is tested too.
namespace {

using TWireTree = QMap<QDBusObjectPath, QMap<QString, QVariantMap>>;

// Plays the daemon's side of the one call the reader makes. The tests set its fields between two
// reads, and the next answer follows them.
class TFakeBlueZ : public QDBusVirtualObject
{
public:
    TBlueZObjects Objects;
    QString ErrorName;
    // Answers with a single text instead of the object tree.
    bool WrongForm = false;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& Message, const QDBusConnection& Connection) override
    {
        // Any other message is reported as not handled, which leaves the reply to Qt.
        if (Message.interface() != QLatin1String("org.freedesktop.DBus.ObjectManager")
            || Message.member() != QLatin1String("GetManagedObjects"))
            return false;
        // An error name takes precedence over WrongForm, so a case that wants the wrong form must
        // leave it empty.
        if (!ErrorName.isEmpty())
            return Connection.send(Message.createErrorReply(ErrorName, QStringLiteral("refused")));
        if (WrongForm)
            return Connection.send(Message.createReply(QStringLiteral("objects")));
        // The keys have to be object paths and not strings, because D-Bus gives the two different
        // types and GetManagedObjects is defined with paths.
        TWireTree tree;
        for (auto object = Objects.cbegin(); object != Objects.cend(); ++object)
            tree.insert(QDBusObjectPath(object.key()), object.value());
        return Connection.send(Message.createReply(QVariant::fromValue(tree)));
    }
};

class BlueZReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QtDBus can only marshal types it knows, so both maps are registered before any answer is
        // sent, the inner one first because the outer one contains it. Registering them again for
        // each test does no harm.
        qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
        qDBusRegisterMetaType<TWireTree>();
        ASSERT_TRUE(FDir.isValid());
        // With tmpdir the D-Bus library picks a free socket name in that directory. The client
        // therefore has to ask the server for its address.
        FServer = std::make_unique<QDBusServer>(QStringLiteral("unix:tmpdir=") + FDir.path());
        ASSERT_TRUE(FServer->isConnected()) << FServer->lastError().message().toStdString();
        QObject::connect(FServer.get(), &QDBusServer::newConnection, [this](const QDBusConnection& Connection) {
            // A copy, because the signal passes the connection as const and registering an object
            // changes it. It is also kept in FPeers for TearDown.
            QDBusConnection peer(Connection);
            peer.registerVirtualObject(QStringLiteral("/"), &Daemon, QDBusConnection::SingleNode);
            FPeers.append(peer);
        });
        Client = std::make_unique<QDBusConnection>(QDBusConnection::connectToPeer(FServer->address(), ClientName));
        ASSERT_TRUE(Client->isConnected());
        // The client can be connected before the server's signal has been delivered here. Without
        // this wait a question could arrive before the daemon object is registered.
        ASSERT_TRUE(WaitUntil([this] { return !FPeers.isEmpty(); }));
    }

    void TearDown() override
    {
        // Our own handle goes first, then the named connection. Closing it frees ClientName, which
        // the next test uses again.
        Client.reset();
        QDBusConnection::disconnectFromPeer(ClientName);
        for (const QDBusConnection& peer : FPeers)
            QDBusConnection::disconnectFromPeer(peer.name());
        FServer.reset();
    }

    // Asks from another thread, as the port list's thread does, while this one serves the daemon.
    bool Read(TBlueZObjects& Objects, QString& Error)
    {
        // ReadBlueZObjects blocks until it has an answer, and the answer is produced by this
        // thread's event loop. Asked from here directly, it would wait out its 5000 ms.
        std::atomic<bool> done{false};
        bool result = false;
        std::thread asker([&] {
            result = ReadBlueZObjects(*Client, Objects, Error, 5000);
            done = true;
        });
        const bool answered = WaitUntil([&] { return done.load(); });
        // Joined even when the wait ran out: the thread uses references to these locals, and
        // destroying a std::thread that is still joinable ends the program. The join also makes
        // the plain bool result readable here.
        asker.join();
        EXPECT_TRUE(answered);
        return result;
    }

    const QString ClientName = QStringLiteral("bluez-reader-test");
    TFakeBlueZ Daemon;
    std::unique_ptr<QDBusConnection> Client;

private:
    QTemporaryDir FDir;
    std::unique_ptr<QDBusServer> FServer;
    QList<QDBusConnection> FPeers;
};

} // namespace

TEST_F(BlueZReaderTest, ReadsTheObjectTreeOfTheDaemon)
{
    Daemon.Objects = DaemonObjects();
    TBlueZObjects objects;
    QString error;
    ASSERT_TRUE(Read(objects, error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(objects.keys(), Daemon.Objects.keys());
    const QVariantMap tank = objects.value(QStringLiteral("/org/bluez/hci0/dev_00_1a_7d_da_71_13"))
                                 .value(QStringLiteral("org.bluez.Device1"));
    EXPECT_EQ(tank.value(QStringLiteral("Name")).toString(), QStringLiteral("MUT847-BT Tank 1"));
    // The value must arrive as a real bool and not in a D-Bus wrapper, since the filter drops a
    // paired state of another type.
    EXPECT_EQ(tank.value(QStringLiteral("Paired")).typeId(), QMetaType::Bool);

    const QList<TBluetoothDeviceInfo> paired = PairedDevicesOfBlueZ(objects);
    ASSERT_EQ(paired.size(), 2);
    EXPECT_EQ(paired[0].Name, QStringLiteral("MUT847-BT Tank 1"));
    EXPECT_EQ(paired[1].Name, QStringLiteral("Bench"));
}

TEST_F(BlueZReaderTest, RefusalsAndStrangeAnswersGiveAReasonAndNoObjects)
{
    // A missing service is put in plain words, while another error is passed on with its name and
    // text; "refused" at the end is what TFakeBlueZ sends along.
    const struct
    {
        QString ErrorName;
        bool WrongForm;
        QString Reason;
    } cases[] = {
        {QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"), false,
         QStringLiteral("No Bluetooth device names: the Bluetooth daemon (org.bluez) is not running.")},
        {QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), false,
         QStringLiteral("No Bluetooth device names: the Bluetooth daemon (org.bluez) refused the question: "
                        "org.freedesktop.DBus.Error.AccessDenied refused")},
        {QString(), true,
         QStringLiteral("No Bluetooth device names: the Bluetooth daemon (org.bluez) gave an answer of another form.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reason.toStdString());
        Daemon.Objects = DaemonObjects();
        Daemon.ErrorName = c.ErrorName;
        Daemon.WrongForm = c.WrongForm;
        // Starts out filled, so the check for emptiness shows that a failed read clears what the
        // caller passed in.
        TBlueZObjects objects = DaemonObjects();
        QString error;
        EXPECT_FALSE(Read(objects, error));
        EXPECT_EQ(error, c.Reason);
        EXPECT_TRUE(objects.isEmpty());
    }
}

TEST(BlueZReader, WithoutABusTheReasonSaysSo)
{
    // No socket exists at this path, so the result is a connection object that is not connected.
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus_socket"), QStringLiteral("no-bus"));
    TBlueZObjects objects = DaemonObjects();
    QString error;
    EXPECT_FALSE(ReadBlueZObjects(none, objects, error, 100));
    EXPECT_TRUE(error.startsWith(QStringLiteral("No Bluetooth device names: the system bus cannot be reached")))
        << error.toStdString();
    EXPECT_TRUE(objects.isEmpty());
    // Named connections stay registered in QtDBus until they are closed by name, even after a
    // failed connect.
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

TEST(FakeBluetoothDevices, JoinsNamesToPortsByAddress)
{
    TFakeBluetoothDevices fake;
    // The port has no device name yet and its address differs from the device's in case, so the
    // name can only come from a join that ignores case.
    fake.Ports = {{QStringLiteral("rfcomm3"), QStringLiteral("00:1A:7D:DA:71:13"), 1, QString()}};
    fake.Devices = {{QStringLiteral("00:1a:7d:da:71:13"), QStringLiteral("MUT847-BT Silo")}};
    ASSERT_EQ(fake.SerialPorts().size(), 1);
    EXPECT_EQ(fake.SerialPorts()[0].DeviceName, QStringLiteral("MUT847-BT Silo"));
}

TEST(BluetoothAddress, HexWithoutLeadingZeroBytes)
{
    // Whole zero bytes are dropped at the front only. 00:00:0a:00:00:01 loses two bytes and
    // becomes 0A000001: the zero digit of 0A and the later zero bytes stay. Without a leading zero
    // byte all twelve digits remain.
    EXPECT_EQ(BluetoothAddressToHex(QStringLiteral("00:1A:7D:DA:71:13")), QStringLiteral("1A7DDA7113"));
    EXPECT_EQ(BluetoothAddressToHex(QStringLiteral("00:00:0a:00:00:01")), QStringLiteral("0A000001"));
    EXPECT_EQ(BluetoothAddressToHex(QStringLiteral("AB:CD:EF:01:23:45")), QStringLiteral("ABCDEF012345"));
    // Five bytes instead of six, or dashes instead of colons, is no address, and the result is
    // empty.
    EXPECT_TRUE(BluetoothAddressToHex(QStringLiteral("00:1A:7D:DA:71")).isEmpty());
    EXPECT_TRUE(BluetoothAddressToHex(QStringLiteral("00-1A-7D-DA-71-13")).isEmpty());
}
