// The system's Bluetooth LE central where the machine has no adapter (or no Bluetooth daemon): a discovery
// cannot start and the central says why. On a machine with an adapter there is nothing to show here.
#include "platform/BluetoothLE.h"

#include <gtest/gtest.h>

#include <QBluetoothLocalDevice>

TEST(BluetoothLETest, WithoutAnAdapterNoDiscoveryStartsAndTheReasonIsGiven)
{
    if (!QBluetoothLocalDevice::allDevices().isEmpty())
        GTEST_SKIP() << "this machine has a Bluetooth adapter";
    const std::unique_ptr<IBLECentral> central = CreateSystemBLECentral();
    bool ended = false;
    central->OnEndDiscoverDevices = [&](const QList<TBLEDeviceInfo>&) { ended = true; };
    EXPECT_FALSE(central->DiscoverDevices(2500, QUuid()));
    EXPECT_TRUE(central->LastError().contains(QStringLiteral("No Bluetooth adapter")));
    EXPECT_TRUE(central->DiscoveredDevices().isEmpty());
    EXPECT_FALSE(central->DiscoverServices(QStringLiteral("00:11:22:33:44:55")));
    EXPECT_FALSE(ended);
}

// The factory hands out what is installed, and the system's central again once it is removed.
TEST(BluetoothLETest, TheInstalledFactoryMakesTheCentrals)
{
    int made = 0;
    {
        TScopedBLECentralFactory scope([&]() -> std::unique_ptr<IBLECentral> {
            ++made;
            return nullptr;
        });
        EXPECT_EQ(CreateBLECentral(), nullptr);
    }
    EXPECT_EQ(made, 1);
    EXPECT_NE(CreateBLECentral(), nullptr);
}
