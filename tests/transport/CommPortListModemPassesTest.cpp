// The port list's modem passes against the scripted modem on mock serial ports: the status test of the
// classic Bluetooth modem ports, the pairing search of the USB modems, the safety time-outs that bound both,
// and the DTR blinking by which the user tells the modems apart.
#include "transport/CommPortListHolder.h"

#include "support/ModemPortFixture.h"
#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "support/FakeSysfsTree.h"
#include "platform/PortSources.h"
#include "support/FakeBluetoothDevices.h"
#include "support/FakePortHolders.h"

#include <QTemporaryDir>

// The file's own names, apart from those of the files compiled with it.
namespace CommPortListModemPassesTestFile {

using namespace ModemPortTest;

namespace {

// The modem's status command in the text form of its Bluetooth channel.
const QByteArray TextStatusFrame = "AT+S?";

class CommPortListPassesTest : public ModemPortFixture
{
protected:
    void SetUp() override
    {
        ModemPortFixture::SetUp();
        ASSERT_TRUE(Dir.isValid());
        Tree.AddUsbSerialPort(QStringLiteral("ttyUSB0"), UsbModem(QStringLiteral("1-1")));
        Tree.AddRfcommPort(QStringLiteral("rfcomm0"), QStringLiteral("00:1A:7D:DA:71:13"), 1);
        Bluetooth->Ports = {{QStringLiteral("rfcomm0"), QStringLiteral("00:1A:7D:DA:71:13"), 1, {}}};
        Bluetooth->Devices = {{QStringLiteral("00:1A:7D:DA:71:13"), QStringLiteral("MUT847-BT Tank")}};

        TCommPortListSources sources;
        sources.PortSource = std::make_shared<TSysfsPortSource>(Tree.Root(), QString());
        sources.Bluetooth = Bluetooth;
        sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        sources.PortHolders = Holders;
        List = CreateOwned<TCommunicationPortList>(nullptr, sources);
        // Built without the modem passes; each test runs the one it is about.
        List->SetAutoBTPairSearchEnabled(false);
        List->CreateComportListAndRefreshUSBModemToList();
        List->SetAutoBTPairSearchEnabled(true);

        List->OnStartUpdateCommList = [this](TObject*) { ++UpdateStarts; };
        List->OnEndUpdateCommList = [this](TObject*) { ++UpdateEnds; };
        // The wait reports come as often as time passes: they are counted apart.
        List->OnUpdateProgressCommList = [this](TObject*, const QString& msg, TCommUpdateProgressStates state) {
            if (state == prst_Wait)
                Waits.append(msg);
            else
                Progress.append(msg);
        };
        Helper()->OnLogMsg = Log.Handler();

        UsbItem = List->ComportListItems()->FoundItemByComportNev(QStringLiteral("ttyUSB0"));
        BtItem = List->ComportListItems()->FoundItemByComportNev(QStringLiteral("rfcomm0"));
        ASSERT_TRUE(UsbItem && UsbItem->QelUSBModem() && UsbItem->TypeID() == 100);
        ASSERT_TRUE(BtItem && BtItem->QelBTModem() && BtItem->TypeID() == 101);
        ASSERT_FALSE(BtItem->TestRefreshCompleted());
    }

    void TearDown() override
    {
        // The list's timers run on the fixture's clock: they go before it is taken down.
        List.reset();
        ModemPortFixture::TearDown();
    }

    static TFakeSysfsTree::TUsbDevice UsbModem(const QString& Location)
    {
        TFakeSysfsTree::TUsbDevice device;
        device.Location = Location;
        device.Product = QStringLiteral("MUT847-2 Tank farm");
        device.SerialNumber = QStringLiteral("QM00") + Location;
        return device;
    }

    TMUT847ComPort* Helper() const { return List->PairSearchPort(); }

    // Every pass has ended, its update bracket is closed and the pair-search port has nothing left to do.
    bool WaitPasses()
    {
        return WaitFor(
            [this] {
                return !List->IsModemTestProgress() && !List->IsPairSearchProgress() && !List->IsRefreshUpdateProgress()
                       && !Helper()->IsDeviceBusy() && !Helper()->FindBTModulProgressing();
            });
    }

    // What the safety timer's own thread does when its time is up, here at once.
    void SafetyTimerRunsOut() { List->SafetyTimer()->OnTimer(List->SafetyTimer()); }
    // One interval of the wait report passes.
    void WaitProgressTicks() { List->WaitProgressTimer()->OnTimer(List->WaitProgressTimer()); }

    QTemporaryDir Dir;
    TFakeSysfsTree Tree{Dir.path()};
    std::shared_ptr<TFakeBluetoothDevices> Bluetooth = std::make_shared<TFakeBluetoothDevices>();
    std::shared_ptr<TFakePortHolders> Holders = std::make_shared<TFakePortHolders>();
    TOwnedPtr<TCommunicationPortList> List;
    TCommunicationPortListItem* UsbItem = nullptr;
    TCommunicationPortListItem* BtItem = nullptr;
    QStringList Progress;
    QStringList Waits;
    int UpdateStarts = 0;
    int UpdateEnds = 0;
};

} // namespace

// A classic Bluetooth modem that answers its status command on its own port is compatible; the test runs once
// and then only when a refresh asks for the modem states again.
TEST_F(CommPortListPassesTest, StatusTestOfAClassicBluetoothModemRunsOncePerRequest)
{
    Modem.BluetoothChannel = true;
    List->RefreshBlueToothPortInfos();
    EXPECT_TRUE(List->IsModemTestProgress());
    EXPECT_TRUE(List->SafetyTimer()->Enabled());
    EXPECT_EQ(List->SafetyTimer()->Interval(), 60000u);
    ASSERT_TRUE(WaitPasses());
    EXPECT_TRUE(BtItem->EnabledMoreModemSettings());
    EXPECT_TRUE(BtItem->TestRefreshCompleted());
    EXPECT_EQ(CountFrames(BtPath, TextStatusFrame), 1);
    EXPECT_FALSE(List->SafetyTimer()->Enabled());
    EXPECT_FALSE(Helper()->Connected());
    EXPECT_EQ(UpdateStarts, UpdateEnds);
    EXPECT_EQ(Progress.count("Yes, this USB modem is compatible Modem"), 1);

    Frames.clear();
    List->RefreshBlueToothPortInfos();
    ASSERT_TRUE(WaitPasses());
    EXPECT_TRUE(FramesOn(BtPath).empty());

    List->RefreshComportListAndUSBModemToList(false, false, false, true, false);
    ASSERT_TRUE(WaitPasses());
    EXPECT_EQ(CountFrames(BtPath, TextStatusFrame), 1);
    EXPECT_TRUE(BtItem->EnabledMoreModemSettings());
}

// The pair-search port once talked to a modem with a Bluetooth LE module (firmware 7.1): a classic modem's
// status test on it afterwards must still go out on the classic Bluetooth port.
TEST_F(CommPortListPassesTest, StatusTestWorksAfterTheHelperReadABluetoothLEFirmware)
{
    Modem.Firmware = 71;
    ASSERT_TRUE(List->RefreshBlueToothComportPairList());
    ASSERT_TRUE(WaitPasses());
    ASSERT_EQ(Helper()->CommandEngine()->FWVersionInDec(), 71) << "the search read the firmware";

    // The scripted modem now plays a classic modem on its Bluetooth serial port.
    Modem.Firmware = 62;
    Modem.BluetoothChannel = true;
    Frames.clear();
    Log.Clear();
    List->RefreshBlueToothPortInfos();
    ASSERT_TRUE(WaitPasses());
    EXPECT_EQ(CountFrames(BtPath, TextStatusFrame), 1);
    EXPECT_TRUE(Rows("Err").filter("BLE").isEmpty()) << Rows("Err").join("; ").toStdString();
    EXPECT_TRUE(BtItem->EnabledMoreModemSettings());
    EXPECT_EQ(Progress.count("Yes, this USB modem is compatible Modem"), 1);
}

// The search for the USB modem's Bluetooth port runs on the USB port, also after a status test left the
// pair-search port on the Bluetooth port in Bluetooth-serial mode.
TEST_F(CommPortListPassesTest, PairingSearchRunsOnTheUsbPortAndPairsBothEntries)
{
    Modem.BluetoothChannel = true;
    List->RefreshBlueToothPortInfos();
    ASSERT_TRUE(WaitPasses());
    ASSERT_EQ(Helper()->CommunicationMode(), muqCommMode_BTSerialPort);

    Modem.BluetoothChannel = false;
    Frames.clear();
    Progress.clear();
    QString searchPort, commandSetPort;
    TMUT847EventLink link(nullptr);
    link.OnFindBTModemEnd = [&](TObject*, bool, const QString&) {
        searchPort = Helper()->Port();
        commandSetPort = Helper()->CommandEngineComPortSettings()->Port();
    };
    Helper()->RegisterEventLink(&link);
    ASSERT_TRUE(List->RefreshBlueToothComportPairList());
    EXPECT_TRUE(List->SafetyTimer()->Enabled());
    EXPECT_EQ(List->SafetyTimer()->Interval(), 120000u);
    ASSERT_TRUE(WaitPasses());
    Helper()->UnRegisterEventLink(&link);

    EXPECT_EQ(searchPort, "ttyUSB0");
    EXPECT_EQ(commandSetPort, "ttyUSB0");
    EXPECT_FALSE(FramesOn(UsbPath).empty());
    EXPECT_TRUE(FramesOn(BtPath).empty()) << "nothing is sent on the tested Bluetooth port";
    EXPECT_EQ(UsbItem->SiblingComportNev(), "rfcomm0");
    EXPECT_EQ(BtItem->SiblingComportNev(), "ttyUSB0");
    EXPECT_EQ(Progress, (QStringList{"Start search USB-BT modem pair...", "Test USB-BT pair...", "USB-BT pair ok",
                                     "End search"}));
    EXPECT_FALSE(List->SafetyTimer()->Enabled());
    EXPECT_FALSE(Helper()->Connected());
    EXPECT_EQ(UpdateStarts, UpdateEnds);
}

// While a status test or a pairing search waits for its modem (up to a minute or two), the progress goes on
// with the step it waits in, so the splash and the wait window keep showing it; the report stops with the wait.
TEST_F(CommPortListPassesTest, WaitingForTheModemReportsProgress)
{
    Modem.BluetoothChannel = true;
    List->RefreshBlueToothPortInfos();
    ASSERT_TRUE(List->IsModemTestProgress());
    ASSERT_TRUE(List->WaitProgressTimer()->Enabled());
    EXPECT_EQ(List->WaitProgressTimer()->Interval(), TCommunicationPortList::WaitProgressIntervalMs);
    Waits.clear();
    WaitProgressTicks();
    WaitProgressTicks();
    EXPECT_EQ(Waits, (QStringList{"Test, modem is compatible Modem...", "Test, modem is compatible Modem..."}));
    EXPECT_EQ(List->ProgressState(), prst_Wait);
    ASSERT_TRUE(WaitPasses());
    EXPECT_FALSE(List->WaitProgressTimer()->Enabled());
    Waits.clear();
    WaitProgressTicks(); // a tick that was on its way when the wait ended
    EXPECT_TRUE(Waits.isEmpty());

    Modem.BluetoothChannel = false;
    ASSERT_TRUE(List->RefreshBlueToothComportPairList());
    ASSERT_TRUE(List->WaitProgressTimer()->Enabled());
    WaitProgressTicks();
    EXPECT_EQ(Waits, QStringList{"Test USB-BT pair..."});
    ASSERT_TRUE(WaitPasses());
    EXPECT_EQ(UsbItem->SiblingComportNev(), "rfcomm0");
    EXPECT_FALSE(List->WaitProgressTimer()->Enabled());

    // The safety time-out ends the wait and its report too.
    Modem.Silent = true;
    List->RefreshComportListAndUSBModemToList(false, false, false, true, false);
    ASSERT_TRUE(List->IsModemTestProgress());
    ASSERT_TRUE(List->WaitProgressTimer()->Enabled());
    SafetyTimerRunsOut();
    EXPECT_FALSE(List->WaitProgressTimer()->Enabled());
    ASSERT_TRUE(WaitPasses());
}

// Entries a network of this program or another program holds are not opened by the passes.
TEST_F(CommPortListPassesTest, HeldEntriesAreNotTested)
{
    Modem.BluetoothChannel = true;
    BtItem->SetEnabledMoreModemSettings(true);
    BtItem->SetUsed(true);
    List->RefreshBlueToothPortInfos();
    ASSERT_TRUE(WaitPasses());
    EXPECT_TRUE(Frames.empty());
    EXPECT_TRUE(BtItem->EnabledMoreModemSettings()) << "a used modem keeps its dialog state";
    EXPECT_FALSE(BtItem->TestRefreshCompleted());

    BtItem->SetUsed(false);
    BtItem->SetOutUsed(true);
    List->RefreshBlueToothPortInfos();
    ASSERT_TRUE(WaitPasses());
    EXPECT_TRUE(Frames.empty());
    EXPECT_FALSE(BtItem->EnabledMoreModemSettings());
    EXPECT_FALSE(BtItem->TestRefreshCompleted());

    // Held now, though not marked: the port is read before it is opened, and the mark follows.
    BtItem->SetOutUsed(false);
    Holders->Hold("rfcomm0");
    List->RefreshBlueToothPortInfos();
    ASSERT_TRUE(WaitPasses());
    EXPECT_TRUE(Frames.empty());
    EXPECT_TRUE(BtItem->OutUsed());
    EXPECT_FALSE(BtItem->TestRefreshCompleted());
    Holders->ReleaseAll();

    // A USB modem that another program holds is not searched for.
    BtItem->SetOutUsed(false);
    UsbItem->SetOutUsed(true);
    Modem.BluetoothChannel = false;
    Progress.clear();
    List->RefreshBlueToothComportPairList();
    ASSERT_TRUE(WaitPasses());
    EXPECT_TRUE(Frames.empty());
    EXPECT_EQ(UsbItem->SiblingComportNev(), "");
    EXPECT_EQ(Progress, (QStringList{"Start search USB-BT modem pair...", "End search"}));

    // Nor one that this program holds under a name the list does not mark, nor one whose candidate Bluetooth port
    // another program holds: nothing is opened, the search reports no pair.
    UsbItem->SetOutUsed(false);
    for (const bool usbHeld : {true, false}) {
        SCOPED_TRACE(usbHeld ? "USB port held by this program" : "Bluetooth port held by another program");
        Holders->ReleaseAll();
        if (usbHeld)
            Holders->HoldOwn("ttyUSB0");
        else
            Holders->Hold("rfcomm0");
        UsbItem->SetItemIsNew(true);
        BtItem->SetOutUsed(false);
        Progress.clear();
        List->RefreshBlueToothComportPairList();
        ASSERT_TRUE(WaitPasses());
        EXPECT_TRUE(Frames.empty());
        EXPECT_EQ(UsbItem->SiblingComportNev(), "");
        EXPECT_TRUE(Progress.contains("USB-BT pair not found")) << Progress.join(" | ").toStdString();
        EXPECT_FALSE(Helper()->Connected());
    }
}

// A status test that the safety time-out ends counts as not compatible, and the pair-search port, still busy
// with it, tests no further modem in that pass: a late answer is never taken for another modem's. The modems
// are tested again only when a refresh asks for it.
TEST_F(CommPortListPassesTest, StatusTestEndsAtTheSafetyTimeOut)
{
    // A second Bluetooth modem port, tested first; nothing answers on it.
    Tree.AddRfcommPort(QStringLiteral("rfcomm1"), QStringLiteral("00:1A:7D:DA:71:14"), 1);
    Bluetooth->Ports.prepend({QStringLiteral("rfcomm1"), QStringLiteral("00:1A:7D:DA:71:14"), 1, {}});
    Bluetooth->Devices.append({QStringLiteral("00:1A:7D:DA:71:14"), QStringLiteral("MUT847-BT Silent")});
    List->SetAutoBTPairSearchEnabled(false);
    List->RefreshComportListAndUSBModemToList(false, false, false, false, false);
    List->SetAutoBTPairSearchEnabled(true);
    TCommunicationPortListItem* silent = List->ComportListItems()->FoundItemByComportNev("rfcomm1");
    ASSERT_TRUE(silent && silent->QelBTModem());

    Modem.BluetoothChannel = true;
    Progress.clear();
    List->RefreshBlueToothPortInfos();
    ASSERT_TRUE(List->IsModemTestProgress());
    ASSERT_EQ(Helper()->Port(), "rfcomm1");
    ASSERT_TRUE(List->SafetyTimer()->Enabled());
    SafetyTimerRunsOut();
    EXPECT_FALSE(List->IsModemTestProgress());
    EXPECT_TRUE(List->SafetyTimerTimeOut());
    EXPECT_FALSE(List->SafetyTimer()->Enabled());
    for (const TCommunicationPortListItem* item : {silent, BtItem}) {
        EXPECT_TRUE(item->TestRefreshCompleted()) << item->ComportNev().toStdString();
        EXPECT_FALSE(item->EnabledMoreModemSettings()) << item->ComportNev().toStdString();
    }
    EXPECT_EQ(Progress.count("No, this USB modem is not compatible Modem"), 2);
    EXPECT_EQ(UpdateStarts, UpdateEnds) << "the update bracket is closed";

    ASSERT_TRUE(WaitPasses());
    EXPECT_TRUE(FramesOn(BtPath).empty());
    EXPECT_FALSE(BtItem->EnabledMoreModemSettings());

    Frames.clear();
    List->RefreshBlueToothPortInfos();
    ASSERT_TRUE(WaitPasses());
    EXPECT_TRUE(Frames.empty());

    List->RefreshComportListAndUSBModemToList(false, false, false, true, false);
    ASSERT_TRUE(WaitPasses());
    EXPECT_TRUE(BtItem->EnabledMoreModemSettings());
    EXPECT_FALSE(silent->EnabledMoreModemSettings());
}

// A pairing search that the safety time-out ends finds nothing, even when the modem's greeting comes later;
// the pass ends, and a later forced pairing finds the port.
TEST_F(CommPortListPassesTest, PairingSearchEndsAtTheSafetyTimeOut)
{
    Modem.Silent = true;
    ASSERT_TRUE(List->RefreshBlueToothComportPairList());
    ASSERT_TRUE(List->SafetyTimer()->Enabled());
    SafetyTimerRunsOut();
    EXPECT_FALSE(List->IsPairSearchProgress());
    EXPECT_FALSE(List->SafetyTimer()->Enabled());
    EXPECT_EQ(Progress.count("USB-BT pair not found"), 1);
    EXPECT_EQ(Progress.last(), "End search");
    EXPECT_EQ(UpdateStarts, UpdateEnds);

    Modem.Silent = false;
    ASSERT_TRUE(WaitPasses());
    EXPECT_EQ(UsbItem->SiblingComportNev(), "");
    EXPECT_EQ(BtItem->SiblingComportNev(), "");

    // A refresh makes no entry new: the unpaired modem is searched again only when pairing is forced.
    Frames.clear();
    List->RefreshComportListAndUSBModemToList(false, false, false, false, false);
    ASSERT_TRUE(WaitPasses());
    EXPECT_TRUE(FramesOn(UsbPath).empty());
    EXPECT_EQ(UsbItem->SiblingComportNev(), "");
    List->RefreshComportListAndUSBModemToList(false, false, true, false, false);
    ASSERT_TRUE(WaitPasses());
    EXPECT_EQ(UsbItem->SiblingComportNev(), "rfcomm0");
    EXPECT_EQ(BtItem->SiblingComportNev(), "ttyUSB0");
}

// DTR blinks only on a free maker USB modem, one port at a time, and stops when asked.
TEST_F(CommPortListPassesTest, DTRBlinkingIdentifiesAFreeUsbModem)
{
    Tree.AddUsbSerialPort(QStringLiteral("ttyUSB1"), UsbModem(QStringLiteral("1-2")));
    List->SetAutoBTPairSearchEnabled(false);
    List->RefreshComportListAndUSBModemToList(false, false, false, false, false);
    ASSERT_TRUE(List->ComportListItems()->FoundItemByComportNev("ttyUSB1")->QelUSBModem());
    TMUT847ComPort* blink = List->DTRBlinkPort();

    List->SetDTRBlinking("ttyUSB0", true);
    EXPECT_TRUE(blink->FlashingDTREnabled());
    EXPECT_EQ(blink->Port(), "ttyUSB0");
    auto blinks = [this](const char* Path) {
        const TMockSerialBackend* mock = Factory.ForPath(QString::fromLatin1(Path));
        return mock && mock->IsOpen() ? mock->LineLevels(TMockSerialBackend::mlDTR).size() : size_t(0);
    };
    ASSERT_TRUE(WaitFor([&] { return blinks("/dev/ttyUSB0") >= 4; }));

    // Another modem: the first stops and its port closes.
    List->SetDTRBlinking("ttyUSB1", true);
    EXPECT_EQ(blinks("/dev/ttyUSB0"), 0u);
    EXPECT_EQ(blink->Port(), "ttyUSB1");
    EXPECT_TRUE(blink->FlashingDTREnabled());
    const size_t before = blinks("/dev/ttyUSB1");
    ASSERT_TRUE(WaitFor([&] { return blinks("/dev/ttyUSB1") >= before + 3; }));

    List->SetDTRBlinking(QString(), false);
    EXPECT_FALSE(blink->FlashingDTREnabled());
    EXPECT_FALSE(blink->Connected());

    struct TCase
    {
        const char* Port;
        std::function<void()> Prepare;
    };
    const std::vector<TCase> refused = {
        {"rfcomm0", [] {}},
        {"ttyS9", [] {}},
        {"ttyUSB0", [this] { UsbItem->SetUsed(true); }},
        {"ttyUSB0",
         [this] {
             UsbItem->SetUsed(false);
             UsbItem->SetOutUsed(true);
         }},
        // Held now, though the list's marks are older: by another program, and by this one (a network of its own
        // on the port under another name).
        {"ttyUSB0",
         [this] {
             UsbItem->SetOutUsed(false);
             Holders->Hold("ttyUSB0");
         }},
        {"ttyUSB0",
         [this] {
             Holders->ReleaseAll();
             UsbItem->SetOutUsed(false);
             Holders->HoldOwn("ttyUSB0");
         }},
    };
    for (const TCase& c : refused) {
        c.Prepare();
        List->SetDTRBlinking(c.Port, true);
        EXPECT_FALSE(blink->FlashingDTREnabled()) << c.Port;
        EXPECT_FALSE(blink->Connected()) << c.Port;
    }
}

} // namespace CommPortListModemPassesTestFile
