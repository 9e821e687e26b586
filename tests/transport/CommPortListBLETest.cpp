// The Bluetooth LE half of the port list: a discovery on the fake central, the list of the devices seen, the
// merge of the paired modems into the port list, the watchdog and the search by name.
#include "transport/CommPortListHolder.h"

#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "support/FakeBLECentral.h"
#include "support/FakeBluetoothDevices.h"
#include "support/FakePortHolders.h"
#include "support/FakeSysfsTree.h"
#include "support/ManualTimer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class CommPortListBLETest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Centrals.Prepare = [this](TFakeBLECentral& c) {
            c.AddDevice("C8:FD:19:4A:10:01", "MUT847-BLE 0042");
            c.AddDevice("C8:FD:19:4A:10:02", "MUT847-BLE 0043", false); // not paired
            c.AddDevice("5A:11:22:33:44:55", ""); // no name, paired, not a modem
            if (Extra)
                Extra(c);
        };
        TCommPortListSources sources;
        sources.PortSource = std::make_shared<TSysfsPortSource>(Tree.Root(), QString());
        sources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
        sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        sources.PortHolders = Holders;
        List = CreateOwned<TCommunicationPortList>(nullptr, sources);
        List->OnStartUpdateCommList = [this](TObject*) { Events.append("start"); };
        List->OnEndUpdateCommList = [this](TObject*) { Events.append("end"); };
        List->OnUpdateProgressCommList = [this](TObject*, const QString& msg, TCommUpdateProgressStates s) {
            if (s != prst_WaitSearchBluetoothBLEDevices)
                Events.append(msg);
        };
    }
    void TearDown() override { List.reset(); }

    TCommunicationPortListItem* BLEItem(const QString& Id) const
    {
        return List->BLECommPortListItems()->FoundItemByBLEIdentifier(Id);
    }

    QTemporaryDir Dir;
    TFakeSysfsTree Tree{Dir.path()};
    TFakeBLECentralSource Centrals;
    std::function<void(TFakeBLECentral&)> Extra;
    TManualTimers Timers;
    TScopedComEngineTimerFactory TimerFactory{[this](const QString& name) { return Timers.Make(name); }};
    std::shared_ptr<TFakePortHolders> Holders = std::make_shared<TFakePortHolders>();
    TOwnedPtr<TCommunicationPortList> List;
    QStringList Events;
};

} // namespace

// The devices seen fill the Bluetooth LE list; the modems among them become modems, a nameless device is
// "Unknown", and only the paired modems join the port list.
TEST_F(CommPortListBLETest, ADiscoveryListsTheDevicesAndMergesThePairedModems)
{
    List->RefreshBLEListToList();
    EXPECT_TRUE(List->BLEDiscoveringIsProgress());
    EXPECT_EQ(Events, (QStringList{"start", "Start search BLE bluetooth devices..."}));
    TFakeBLECentral::Settle();
    EXPECT_FALSE(List->BLEDiscoveringIsProgress());
    EXPECT_EQ(Events, (QStringList{"start", "Start search BLE bluetooth devices...", "End search (BLE devices)",
                                   "Found Bluetooth BLEDevice (Count: 3)", "End search (BLE devices)", "end"}));
    EXPECT_EQ(List->FoundedDeviceCount(), 3);
    ASSERT_EQ(List->BLECommPortListItems()->Count(), 3);

    const TCommunicationPortListItem* modem = BLEItem("C8:FD:19:4A:10:01");
    ASSERT_NE(modem, nullptr);
    EXPECT_TRUE(modem->QelBLEModem());
    EXPECT_EQ(modem->GroupID(), 2000);
    EXPECT_EQ(modem->SubTypeID(), 2001);
    EXPECT_EQ(modem->AliasName(), "Qelmaro MUT-847-BT HART-Bluetooth MODEM (MUT847-BLE 0042)");
    EXPECT_TRUE(modem->EnabledMoreModemSettings());

    const TCommunicationPortListItem* unknown = BLEItem("5A:11:22:33:44:55");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->BLEName(), "Unknown");
    EXPECT_EQ(unknown->Caption(), "5A:11:22:33:44:55 (Name: Unknown)");
    EXPECT_FALSE(unknown->QelBLEModem());
    EXPECT_TRUE(BLEItem("C8:FD:19:4A:10:02")->QelBLEModem());

    // The port list: the paired devices, the unpaired modem never.
    const TCommunicationPortListItems* ports = List->ComportListItems();
    EXPECT_NE(ports->FoundItemByBLEIdentifier("C8:FD:19:4A:10:01"), nullptr);
    EXPECT_NE(ports->FoundItemByBLEIdentifier("5A:11:22:33:44:55"), nullptr);
    EXPECT_EQ(ports->FoundItemByBLEIdentifier("C8:FD:19:4A:10:02"), nullptr);
    EXPECT_EQ(List->GetFirstUnUsedQelmaroBLEModemComportName(), "C8:FD:19:4A:10:01");

    // A device no longer in range leaves the Bluetooth LE list at the next discovery (but stays known to the
    // central, which keeps what it has seen: it stays listed).
    Centrals.Central()->Device("C8:FD:19:4A:10:01").Info.Name = "MUT847-BLE renamed";
    List->RefreshBLEListToList();
    TFakeBLECentral::Settle();
    EXPECT_EQ(BLEItem("C8:FD:19:4A:10:01")->BLEName(), "MUT847-BLE renamed");
    EXPECT_EQ(List->BLECommPortListItems()->Count(), 3);
}

// The watchdog cancels a discovery that does not end; a cancel that does not end either ends the discovery
// without devices, and the update bracket closes once.
TEST_F(CommPortListBLETest, TheWatchdogEndsADiscoveryThatHangs)
{
    Extra = [](TFakeBLECentral& c) {
        c.AutoEndDiscovery = false;
        c.CancelEnds = false;
    };
    List->RefreshBLEListToList();
    EXPECT_EQ(List->DiscoveryTimerState(), tBLEDisSt_WaitDiscoveryEnd);
    ASSERT_TRUE(Timers["FListDiscoveryTimer"].Fire());
    EXPECT_EQ(List->DiscoveryTimerState(), tBLEDisSt_WaitCancelEnd);
    EXPECT_EQ(Centrals.Central()->Cancels, 1);
    EXPECT_FALSE(Events.contains("end"));
    ASSERT_TRUE(Timers["FListDiscoveryTimer"].Fire());
    EXPECT_FALSE(List->BLEDiscoveringIsProgress());
    EXPECT_EQ(Events.count("end"), 1);
    EXPECT_EQ(Events.last(), "end");
    EXPECT_EQ(List->BLECommPortListItems()->Count(), 0);
    EXPECT_FALSE(List->IsRefreshUpdateProgress());
}

// Without an adapter no discovery starts: the bracket opens and closes at once and the reason is kept.
TEST_F(CommPortListBLETest, NoDiscoveryWithoutAnAdapter)
{
    Extra = [](TFakeBLECentral& c) { c.RefuseDiscovery = true; };
    EXPECT_FALSE(List->RefreshBLEDevices(true));
    EXPECT_EQ(Events, (QStringList{"start", "end"}));
    EXPECT_EQ(List->BLEDiscoveryError(), "No Bluetooth adapter found");
    TMUT847BTPortListItems found(nullptr);
    EXPECT_EQ(List->FindBlueToothDevices("MUT847", &found, true, true), -4);
}

// The search by name waits for the discovery and adds the devices whose name holds (or is) the text.
TEST_F(CommPortListBLETest, FindBLEDevicesByNameWaitsAndMatches)
{
    TMUT847BTPortListItems found(nullptr);
    EXPECT_EQ(List->FindBlueToothDevices("MUT847", &found, true, true), 2);
    ASSERT_EQ(found.Count(), 2);
    for (Integer i = 0; i < found.Count(); ++i) {
        EXPECT_TRUE(found.GetItem(i)->BLEModulType());
        EXPECT_TRUE(found.GetItem(i)->BTName().startsWith("MUT847-BLE"));
        EXPECT_TRUE(found.GetItem(i)->BTComPortName().isEmpty());
    }
    EXPECT_EQ(found.GetItem(0)->BTAssocBdAddr(), "C8:FD:19:4A:10:01");
    EXPECT_FALSE(List->BLEDiscoveringIsProgress());
}

// A discovery that fails on the way ends empty and keeps its reason.
TEST_F(CommPortListBLETest, ADiscoveryThatFailsOnTheWayKeepsTheReason)
{
    Extra = [](TFakeBLECentral& c) {
        for (const char* id : {"C8:FD:19:4A:10:01", "C8:FD:19:4A:10:02", "5A:11:22:33:44:55"})
            c.Device(id).InRange = false;
        c.FailReason = "The Bluetooth daemon stopped";
    };
    EXPECT_TRUE(List->RefreshBLEDevices(true));
    EXPECT_EQ(List->BLEDiscoveryError(), "The Bluetooth daemon stopped");
    EXPECT_EQ(List->BLECommPortListItems()->Count(), 0);
    EXPECT_EQ(Events.count("end"), 1);
}
