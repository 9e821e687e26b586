#include "platform/BluetoothDevices.h"
#include "support/FakeSysfsTree.h"
#include "support/FakeBluetoothDevices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void WriteText(const QString& Path, const QByteArray& Text)
{
    QDir().mkpath(Path.section(QLatin1Char('/'), 0, -2));
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Text);
}

class SystemBluetoothDevicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FTree = std::make_unique<TFakeSysfsTree>(FDir.path() + QStringLiteral("/sys"));
        FTree->AddRfcommPort(QStringLiteral("rfcomm0"), QStringLiteral("00:1a:7d:da:71:13"), 1);
        FTree->AddRfcommPort(QStringLiteral("rfcomm1"), QStringLiteral("not an address"), 2);
        FTree->AddSerialPort(QStringLiteral("ttyS0"), 4);

        FState = FDir.path() + QStringLiteral("/bluetooth");
        const QString adapter = FState + QStringLiteral("/AA:BB:CC:DD:EE:FF/");
        // Paired, with a name.
        WriteText(adapter + QStringLiteral("00:1A:7D:DA:71:13/info"),
                  "[General]\nName=MUT847-BT Tank 1\nAlias=Tank\n\n[LinkKey]\nKey=0123\n");
        // Paired, known only by the alias the user gave it.
        WriteText(adapter + QStringLiteral("11:22:33:44:55:66/info"), "[General]\nAlias=Bench\n[LinkKey]\nKey=1\n");
        // Merely seen, not paired.
        WriteText(adapter + QStringLiteral("22:22:22:22:22:22/info"), "[General]\nName=Phone\n");
        // The daemon's cache folder is not a device.
        WriteText(adapter + QStringLiteral("cache/00:1A:7D:DA:71:13"), "[General]\nName=Old\n");
    }

    QTemporaryDir FDir;
    std::unique_ptr<TFakeSysfsTree> FTree;
    QString FState;
};

} // namespace

TEST_F(SystemBluetoothDevicesTest, PortsCarryTheAddressAndTheNameOfTheDeviceBehindThem)
{
    const TSystemBluetoothDevices devices(FTree->Root(), FState);
    EXPECT_TRUE(devices.NamesUnavailableReason().isEmpty());

    const QList<TBluetoothDeviceInfo> paired = devices.PairedDevices();
    ASSERT_EQ(paired.size(), 2);
    EXPECT_EQ(paired[0].Address, QStringLiteral("00:1A:7D:DA:71:13"));
    EXPECT_EQ(paired[0].Name, QStringLiteral("MUT847-BT Tank 1"));
    EXPECT_EQ(paired[1].Name, QStringLiteral("Bench"));

    const QList<TBluetoothSerialPortInfo> ports = devices.SerialPorts();
    ASSERT_EQ(ports.size(), 2);
    EXPECT_EQ(ports[0].PortName, QStringLiteral("rfcomm0"));
    EXPECT_EQ(ports[0].Address, QStringLiteral("00:1A:7D:DA:71:13"));
    EXPECT_EQ(ports[0].Channel, 1);
    EXPECT_EQ(ports[0].DeviceName, QStringLiteral("MUT847-BT Tank 1"));
    // A damaged address is dropped rather than passed on.
    EXPECT_EQ(ports[1].PortName, QStringLiteral("rfcomm1"));
    EXPECT_TRUE(ports[1].Address.isEmpty());
    EXPECT_TRUE(ports[1].DeviceName.isEmpty());
}

TEST_F(SystemBluetoothDevicesTest, WithoutReadableStateThePortsStayAndTheReasonIsGiven)
{
    const TSystemBluetoothDevices devices(FTree->Root(), FDir.path() + QStringLiteral("/missing"));
    EXPECT_FALSE(devices.NamesUnavailableReason().isEmpty());
    EXPECT_TRUE(devices.PairedDevices().isEmpty());
    const QList<TBluetoothSerialPortInfo> ports = devices.SerialPorts();
    ASSERT_EQ(ports.size(), 2);
    EXPECT_EQ(ports[0].Address, QStringLiteral("00:1A:7D:DA:71:13"));
    EXPECT_TRUE(ports[0].DeviceName.isEmpty());
}

TEST(FakeBluetoothDevices, JoinsNamesToPortsByAddress)
{
    TFakeBluetoothDevices fake;
    fake.Ports = {{QStringLiteral("rfcomm3"), QStringLiteral("00:1A:7D:DA:71:13"), 1, QString()}};
    fake.Devices = {{QStringLiteral("00:1a:7d:da:71:13"), QStringLiteral("MUT847-BT Silo")}};
    ASSERT_EQ(fake.SerialPorts().size(), 1);
    EXPECT_EQ(fake.SerialPorts()[0].DeviceName, QStringLiteral("MUT847-BT Silo"));
}

TEST(BluetoothAddress, HexWithoutLeadingZeroBytes)
{
    EXPECT_EQ(BluetoothAddressToHex(QStringLiteral("00:1A:7D:DA:71:13")), QStringLiteral("1A7DDA7113"));
    EXPECT_EQ(BluetoothAddressToHex(QStringLiteral("00:00:0a:00:00:01")), QStringLiteral("0A000001"));
    EXPECT_EQ(BluetoothAddressToHex(QStringLiteral("AB:CD:EF:01:23:45")), QStringLiteral("ABCDEF012345"));
    EXPECT_TRUE(BluetoothAddressToHex(QStringLiteral("00:1A:7D:DA:71")).isEmpty());
    EXPECT_TRUE(BluetoothAddressToHex(QStringLiteral("00-1A-7D-DA-71-13")).isEmpty());
}
