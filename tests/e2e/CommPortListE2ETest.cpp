// The port list against a simulated modem on a pseudo-terminal offered through TAROX_EXTRA_PORTS, with the
// real open test.
#include "transport/CommPortListHolder.h"

#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "transport/MUT847TComPort.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "support/FakeBluetoothDevices.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

#include <iostream>

TEST(CommPortListE2E, ExtraPortOfASimulatedModemIsListedAndFree)
{
    TSimMUT847Modem modem;
    TSimMUT847ModemSides sides{modem};
    TPtyHost host{sides.UsbSide()};
    host.Start();
    const QByteArray previous = qgetenv("TAROX_EXTRA_PORTS");
    qputenv("TAROX_EXTRA_PORTS", host.PortPath().toLocal8Bit());

    TCommPortListSources sources;
    // No sysfs root: only the extra ports.
    sources.PortSource = std::make_shared<TSysfsPortSource>(QString(), TSysfsPortSource::ExtraPortsFromEnvironment());
    sources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
    sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
    {
        auto list = CreateOwned<TCommunicationPortList>(nullptr, sources);
        ASSERT_TRUE(list->CreateComportListAndRefreshUSBModemToListWithThread());
        ASSERT_TRUE(WaitUntil([&] { return !list->IsRefreshUpdateProgress(); }));
        const TCommunicationPortListItem* item = list->ComportListItems()->FoundItemByComportNev(host.PortPath());
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->RealComport());
        EXPECT_FALSE(item->OutUsed());
        EXPECT_EQ(item->Caption(), host.PortPath() + " [extra port]");
        EXPECT_EQ(list->GetFirstUnUsedComportName(), host.PortPath());
    }
    if (previous.isNull())
        qunsetenv("TAROX_EXTRA_PORTS");
    else
        qputenv("TAROX_EXTRA_PORTS", previous);
    host.Stop();
}

namespace {

// The Bluetooth serial port of some other device: it never greets.
class TSilentDevice : public TSimModel
{
public:
    TSimReplies Receive(const QByteArray&) override { return {}; }
};

} // namespace

// The pairing pass asks the USB modem to find its module on each candidate Bluetooth modem port in turn;
// only on the modem's own port does the greeting come.
TEST(CommPortListE2E, PairingPassFindsTheUsbModemsOwnBluetoothPort)
{
    TSimMUT847Modem modem;
    modem.SetFirmwareVersion(62); // a classic Bluetooth module
    TSimMUT847ModemSides sides{modem};
    TSilentDevice foreign;
    TPtyHost usbHost{sides.UsbSide()};
    TPtyHost btHost{sides.BluetoothSide()};
    TPtyHost foreignHost{&foreign};
    sides.SetBluetoothHost(&btHost);
    usbHost.Start();
    btHost.Start();
    foreignHost.Start();
    const QString usbPath = usbHost.PortPath();
    const QString btPath = btHost.PortPath();
    const QString foreignPath = foreignHost.PortPath();

    auto bluetooth = std::make_shared<TFakeBluetoothDevices>();
    bluetooth->Ports = {{foreignPath, "00:1A:7D:DA:71:01", 1, {}}, {btPath, "00:1A:7D:DA:71:02", 1, {}}};
    bluetooth->Devices = {{"00:1A:7D:DA:71:01", "MUT847-BT Other"}, {"00:1A:7D:DA:71:02", "MUT847-BT Mine"}};
    TCommPortListSources sources;
    sources.PortSource = std::make_shared<TSysfsPortSource>(QString(), usbPath + ":" + foreignPath + ":" + btPath);
    sources.Bluetooth = bluetooth;
    sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
    {
        auto list = CreateOwned<TCommunicationPortList>(nullptr, sources);
        QStringList portLog;
        list->PairSearchPort()->OnLogMsg = [&](TObject*, const QString& c, const QString& m, int) {
            portLog.append(c + " | " + m);
        };
        QStringList progress;
        // The reports of the waits repeat the step waited in as often as time passes: they are left out.
        list->OnUpdateProgressCommList = [&](TObject*, const QString& msg, TCommUpdateProgressStates state) {
            if (state != prst_Wait)
                progress.append(msg);
        };
        list->CreateComportListAndRefreshUSBModemToList();
        // The status tests of the Bluetooth modem ports end on later turns of the event loop.
        ASSERT_TRUE(WaitUntil([&] { return !list->IsRefreshUpdateProgress(); }));
        TCommunicationPortListItems* items = list->ComportListItems();
        ASSERT_EQ(items->Count(), 3);
        ASSERT_TRUE(items->FoundItemByComportNev(btPath)->QelBTModem());
        ASSERT_TRUE(items->FoundItemByComportNev(foreignPath)->QelBTModem());
        // A pseudo-terminal has no USB node: the test marks the USB side as the modem the FTDI pass would find.
        TCommunicationPortListItem* usb = items->FoundItemByComportNev(usbPath);
        usb->SetQelUSBModem(true);
        usb->SetTypeID(100);
        usb->SetSubTypeID(2);
        usb->SetItemIsNew(true);

        progress.clear();
        ASSERT_TRUE(list->RefreshBlueToothComportPairList());
        ASSERT_TRUE(WaitUntil([&] { return !list->IsPairSearchProgress(); }));
        EXPECT_EQ(usb->SiblingComportNev(), btPath);
        EXPECT_EQ(items->FoundItemByComportNev(btPath)->SiblingComportNev(), usbPath);
        EXPECT_EQ(items->FoundItemByComportNev(foreignPath)->SiblingComportNev(), "");
        EXPECT_EQ(progress.count("USB-BT pair ok"), 1);
        EXPECT_EQ(progress.first(), "Start search USB-BT modem pair...");
        EXPECT_EQ(progress.last(), "End search");
        EXPECT_FALSE(list->IsRefreshUpdateProgress());

        // Paired, the modem is not searched again unless pairing is forced.
        progress.clear();
        EXPECT_FALSE(list->RefreshBlueToothComportPairList());
        EXPECT_EQ(progress, (QStringList{"Start search USB-BT modem pair...", "End search"}));
        if (::testing::Test::HasFailure())
            for (const QString& row : portLog)
                std::cerr << row.toStdString() << "\n";
    }
    usbHost.Stop();
    btHost.Stop();
    foreignHost.Stop();
}

// The Bluetooth port pass tests each classic Bluetooth modem port with the modem's status command: the
// modem, listening on its Bluetooth serial channel, answers on its own port; the port of some other device
// stays silent.
TEST(CommPortListE2E, ClassicBluetoothModemPortIsTestedAndMarkedCompatible)
{
    TSimMUT847Modem modem;
    modem.SetFirmwareVersion(62); // a classic Bluetooth module
    modem.SetChannel(TSimMUT847Modem::chBluetoothSerial);
    TSimMUT847ModemSides sides{modem};
    TSilentDevice foreign;
    TPtyHost usbHost{sides.UsbSide()};
    TPtyHost btHost{sides.BluetoothSide()};
    TPtyHost foreignHost{&foreign};
    sides.SetBluetoothHost(&btHost);
    usbHost.Start();
    btHost.Start();
    foreignHost.Start();
    const QString btPath = btHost.PortPath();
    const QString foreignPath = foreignHost.PortPath();

    auto bluetooth = std::make_shared<TFakeBluetoothDevices>();
    bluetooth->Ports = {{foreignPath, "00:1A:7D:DA:71:01", 1, {}}, {btPath, "00:1A:7D:DA:71:02", 1, {}}};
    bluetooth->Devices = {{"00:1A:7D:DA:71:01", "MUT847-BT Other"}, {"00:1A:7D:DA:71:02", "MUT847-BT Mine"}};
    TCommPortListSources sources;
    sources.PortSource = std::make_shared<TSysfsPortSource>(QString(), foreignPath + ":" + btPath);
    sources.Bluetooth = bluetooth;
    sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
    {
        auto list = CreateOwned<TCommunicationPortList>(nullptr, sources);
        QStringList portLog;
        list->PairSearchPort()->OnLogMsg = [&](TObject*, const QString& c, const QString& m, int) {
            portLog.append(c + " | " + m);
        };
        QStringList progress;
        // The reports of the waits repeat the step waited in as often as time passes: they are left out.
        list->OnUpdateProgressCommList = [&](TObject*, const QString& msg, TCommUpdateProgressStates state) {
            if (state != prst_Wait)
                progress.append(msg);
        };
        list->CreateComportListAndRefreshUSBModemToList();
        ASSERT_TRUE(WaitUntil([&] { return !list->IsRefreshUpdateProgress(); }));
        TCommunicationPortListItems* items = list->ComportListItems();
        ASSERT_EQ(items->Count(), 2);
        const TCommunicationPortListItem* mine = items->FoundItemByComportNev(btPath);
        const TCommunicationPortListItem* other = items->FoundItemByComportNev(foreignPath);
        ASSERT_TRUE(mine->QelBTModem());
        ASSERT_TRUE(other->QelBTModem());
        EXPECT_TRUE(mine->TestRefreshCompleted());
        EXPECT_TRUE(other->TestRefreshCompleted());
        EXPECT_TRUE(mine->EnabledMoreModemSettings());
        EXPECT_FALSE(other->EnabledMoreModemSettings());
        // Each port was tested once, in the order of the Bluetooth ports.
        EXPECT_EQ(progress.filter("Test, modem is compatible Modem...").size(), 2);
        EXPECT_EQ(progress.filter("Yes, this USB modem is compatible Modem").size(), 1);
        EXPECT_EQ(progress.filter("No, this USB modem is not compatible Modem").size(), 1);
        EXPECT_LT(progress.indexOf("No, this USB modem is not compatible Modem"),
                  progress.indexOf("Yes, this USB modem is compatible Modem"));
        // The status command went out in its text form on the modem's Bluetooth port.
        EXPECT_FALSE(portLog.filter("STX | 41 54 2B 53 3F").isEmpty());
        EXPECT_FALSE(list->PairSearchPort()->Connected());
        if (::testing::Test::HasFailure())
            for (const QString& row : portLog)
                std::cerr << row.toStdString() << "\n";
    }
    usbHost.Stop();
    btHost.Stop();
    foreignHost.Stop();
}
