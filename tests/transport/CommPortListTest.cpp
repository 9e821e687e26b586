/*
 * Drives a communication port list against a fake device tree, fake Bluetooth devices and fake
 * port holders, then compares its items, captions, event order and log lines with expected values.
 * The fixture passes the fakes to the list through TCommPortListSources, and the handlers it sets
 * write each event as a string into Events. A test fills the tree, makes and builds the list, then
 * changes the fakes and calls Refresh or Inject, which both need a list to exist. The list shares
 * the fakes, so such a change shows at its next reading. A derived fixture replaces the fake
 * holders with the system reader, pointed at folders in the temporary directory.
 */
#include "transport/CommPortListHolder.h"

#include "foundation/MyTimers.h"
#include "platform/BluetoothDevices.h"
#include "platform/ComPort.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortHolders.h"
#include "support/FakeSysfsTree.h"
#include "platform/PortSources.h"
#include "support/MockSerialBackend.h"
#include "transport/DeviceNotifier.h"
#include "support/FakeBluetoothDevices.h"
#include "support/FakePortHolders.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Keeps the order of the items, so comparing the result with an expected list checks the sorting
// as well as the content.
QStringList PortNames(const TCommunicationPortListItems* Items)
{
    QStringList names;
    for (Integer i = 0; i < Items->Count(); ++i)
        names.append(Items->GetItem(i)->ComportNev());
    return names;
}

// Fixture state is new for every test. MakeList must run, or List be filled by hand, before
// Refresh and Inject, because both dereference List.
class CommPortListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works on a tree
        // without a folder.
        ASSERT_TRUE(Dir.isValid());
        Bluetooth = std::make_shared<TFakeBluetoothDevices>();
    }

    // Events is declared after List and would be destroyed before it. Resetting the list here lets
    // its handlers still write into a live Events while it is being destroyed.
    void TearDown() override { List.reset(); }

    // Returns the raw pointer only so that calls can be chained; List keeps the ownership, and a
    // second call replaces the earlier list. The list comes back unscanned, and the caller starts
    // the build, directly or on the thread.
    TCommunicationPortList* MakeList()
    {
        TCommPortListSources sources;
        sources.PortSource = std::make_shared<TSysfsPortSource>(Tree.Root(), QString());
        sources.Bluetooth = Bluetooth;
        // With no backend the list hears nothing of the real machine's devices. Changes are fed in
        // by Inject instead, which keeps the event order repeatable.
        sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        // The same object stays in the fixture, so a Hold or ReleaseAll made after this point
        // counts at the list's next check.
        sources.PortHolders = Holders;
        List = CreateOwned<TCommunicationPortList>(nullptr, sources);
        // The handlers are set before any build, because the build itself raises the start,
        // progress and end events that tests compare.
        List->OnStartUpdateCommList = [this](TObject*) { Events.append("start"); };
        List->OnEndUpdateCommList = [this](TObject*) { Events.append("end"); };
        // Only the text is recorded and the state is dropped. Tests that need the state install
        // their own handler in place of this one.
        List->OnUpdateProgressCommList = [this](TObject*, const QString& msg, TCommUpdateProgressStates) {
            Events.append(msg);
        };
        List->OnDevicesArrived = [this](TObject*) { Events.append("arrived"); };
        List->OnDevicesRemoved = [this](TObject*) { Events.append("removed"); };
        // The port name goes into the string, so the arrival of ttyS2 reads "port+ ttyS2" and
        // can't be mistaken for the plain "arrived" event.
        List->OnDevicesPortArrived = [this](TObject*, const QString& p) { Events.append("port+ " + p); };
        List->OnDevicesPortRemoved = [this](TObject*, const QString& p) { Events.append("port- " + p); };
        return List.get();
    }

    // CheckUsed asks for the in-use mark of ports already listed to be read again. NotListCreate
    // lets the refresh build a list that does not exist yet; without it an empty list stays empty.
    // The run is over when the call returns.
    void Refresh(bool CheckUsed, bool NotListCreate = false)
    {
        List->RefreshComportListAndUSBModemToList(CheckUsed, NotListCreate, false, false, false);
    }

    // Calls the notifier directly, so the list has reacted by the time this returns. It does not
    // touch the tree: a test that wants the port really gone or present must change the tree
    // first, or a refresh will contradict the event.
    void Inject(TDeviceChangeKind Kind, const QString& Port)
    {
        List->DeviceNotifier()->HandleDeviceChange(TDeviceChange{Kind, Port, "/dev/" + Port});
    }

    // The product text is what the expected kind follows from: "MUT847-2 Tank farm" is listed with
    // subtype 2. Fields not set here keep the defaults of TUsbDevice.
    TFakeSysfsTree::TUsbDevice Modem(const QString& Product = QStringLiteral("MUT847-2 Tank farm"))
    {
        TFakeSysfsTree::TUsbDevice device;
        device.Product = Product;
        device.SerialNumber = QStringLiteral("QM000123");
        return device;
    }

    // Tree is built from Dir.path(), so Dir must stay declared before it.
    QTemporaryDir Dir;
    TFakeSysfsTree Tree{Dir.path()};
    std::shared_ptr<TFakeBluetoothDevices> Bluetooth;
    TOwnedPtr<TCommunicationPortList> List;
    std::shared_ptr<TFakePortHolders> Holders = std::make_shared<TFakePortHolders>();
    QStringList Events;
};

} // namespace

// Follows one plain port and one modem from the tree to their captions, then through the calls
// that choose a port to offer.
TEST_F(CommPortListTest, BuildRecognisesTheUsbModemAndOffersIt)
{
    Tree.AddSerialPort("ttyS0", 4);
    Tree.AddSerialPort("ttyS1", 0); // a placeholder without hardware
    Tree.AddUsbSerialPort("ttyUSB0", Modem());
    MakeList()->CreateComportListAndRefreshUSBModemToList();

    // ttyS1 is missing because of its type 0, while ttyS0 with type 4 is listed. The ASSERT
    // protects the GetItem(0) and GetItem(1) calls below.
    ASSERT_EQ(PortNames(List->ComportListItems()), (QStringList{"ttyS0", "ttyUSB0"}));
    EXPECT_TRUE(List->ListCreateOk());
    EXPECT_FALSE(List->IsRefreshUpdateProgress());
    const TCommunicationPortListItem* serial = List->ComportListItems()->GetItem(0);
    EXPECT_EQ(serial->Caption(), "ttyS0 [serial port]");
    EXPECT_TRUE(serial->RealComport());
    EXPECT_FALSE(serial->IsQelCompatible());
    EXPECT_EQ(serial->GroupID(), 1000);

    const TCommunicationPortListItem* modem = List->ComportListItems()->GetItem(1);
    EXPECT_TRUE(modem->QelUSBModem());
    EXPECT_EQ(modem->TypeID(), 100);
    EXPECT_EQ(modem->SubTypeID(), 2);
    EXPECT_EQ(modem->Caption(), "ttyUSB0 [Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS]");
    EXPECT_EQ(modem->ShortCaption(), "ttyUSB0 [MUT-847]");
    EXPECT_TRUE(modem->EnabledMoreModemSettings());
    // indexOf gives -1 when the text is absent, so the position is asserted before mid uses it.
    // Only the four steps from there on are compared, which leaves the earlier port steps out of
    // this check.
    const qsizetype identified = Events.indexOf("Start update item");
    ASSERT_GE(identified, 0);
    EXPECT_EQ(Events.mid(identified, 4), (QStringList{"Start update item", "Test, modem is compatible Modem...",
                                                      "Yes, this USB modem is compatible Modem", "End update item"}));

    // ttyS0 comes first in the list and is free as well, yet the free modem is offered before it.
    EXPECT_EQ(List->GetFirstUnUsedComportName(), "ttyUSB0");
    EXPECT_EQ(List->GetSubTypeIDByComportName("ttyUSB0"), 2);
    // An unknown name gives -2 rather than a subtype, and marking it as used fails instead of
    // creating an entry.
    EXPECT_EQ(List->GetSubTypeIDByComportName("ttyUSB7"), -2);
    EXPECT_FALSE(List->SetComportNameUsedState("ttyUSB7", true));
    EXPECT_TRUE(List->SetComportNameUsedState("ttyUSB0", true));
    EXPECT_TRUE(List->ComportNameIsUsed("ttyUSB0"));
    // A used modem is not offered; without free modems the first free port is not offered either, since it
    // is no modem.
    EXPECT_EQ(List->GetFirstUnUsedQelmaroModemComportName(), "");
    // The default port wins when it is free, even when hidden.
    List->ComportListItems()->GetItem(0)->SetVisible(false);
    // By now the modem is marked used and ttyS0 is hidden, so the answer below rests on the
    // default name.
    List->SetDefaultCommPortName("ttyS0");
    EXPECT_EQ(List->GetFirstUnUsedComportName(), "ttyS0");
}

TEST_F(CommPortListTest, ProgressStepsComeInOrderBetweenStartAndEnd)
{
    Tree.AddSerialPort("ttyS0", 4);
    Tree.AddSerialPort("ttyS1", 4);
    // Holding only ttyS1 makes the run pass through both outcomes of the in-use check.
    Holders->Hold("ttyS1");
    MakeList()->CreateComportListAndRefreshUSBModemToList();
    // ttyS0 gives found, test, free; the "Next port" step then leads to ttyS1, which gives found,
    // test, used. That step stands between ports, so two ports show it once. The closing message
    // comes twice, after the port pass and after the USB modem pass, while "start" and "end" frame
    // the whole run once.
    EXPECT_EQ(Events,
              (QStringList{"start", "", "Start Search Communication ports...", "Ok, Found port and add to list...",
                           "Ok, test port used other program...", "No, port is free...", "Ok, Search Next port item...",
                           "Ok, Found port and add to list...", "Ok, test port used other program...",
                           "Yes, port used other programs", "End Search/Update Communication port list.",
                           "Start Update USB Modems list...", "Not Found USB Modem",
                           "End Search/Update Communication port list.", "end"}));
    EXPECT_EQ(List->LastProgressMessage(), "End Search/Update Communication port list.");
}

TEST_F(CommPortListTest, EmptyMachineNeverCountsAsBuilt)
{
    MakeList()->CreateComportListAndRefreshUSBModemToList();
    // A build that finds no port leaves ListCreateOk false, although its start and end events
    // still come in full.
    EXPECT_FALSE(List->ListCreateOk());
    EXPECT_EQ(Events.first(), "start");
    EXPECT_EQ(Events.last(), "end");

    // A port appears, but a refresh that may not build leaves the list as it is.
    Tree.AddSerialPort("ttyS0", 4);
    // NotListCreate is false here, so ttyS0 is not picked up although it is in the tree. The next
    // call differs only in that flag and lists it.
    Refresh(true, false);
    EXPECT_EQ(List->ComportListItems()->Count(), 0);
    Refresh(true, true);
    EXPECT_EQ(PortNames(List->ComportListItems()), QStringList{"ttyS0"});
    EXPECT_TRUE(List->ListCreateOk());
}

TEST_F(CommPortListTest, RefreshKeepsStayingPortsDeletesGoneOnesAndSorts)
{
    // Added out of order to show the sorting. Names are compared as text, not by number, so ttyS10
    // stands before ttyS2.
    for (const char* name : {"ttyS10", "ttyS2", "ttyS1"})
        Tree.AddSerialPort(name, 4);
    Tree.AddUsbSerialPort("ttyUSB0", Modem());
    Holders->Hold("ttyS1");
    MakeList()->CreateComportListAndRefreshUSBModemToList();
    EXPECT_EQ(PortNames(List->ComportListItems()), (QStringList{"ttyS1", "ttyS10", "ttyS2", "ttyUSB0"}));
    EXPECT_TRUE(List->ComportListItems()->FoundItemByComportNev("ttyS1")->OutUsed());

    // The pointer is kept across the refresh to prove that the entry itself survives and is not
    // made anew. The used mark and the sibling name are set by hand and appear nowhere in the
    // tree, so a rebuilt entry would lose them.
    TCommunicationPortListItem* stays = List->ComportListItems()->FoundItemByComportNev("ttyS2");
    stays->SetUsed(true);
    TCommunicationPortListItem* usb = List->ComportListItems()->FoundItemByComportNev("ttyUSB0");
    usb->SetSiblingComportNev("rfcomm0");
    Tree.RemovePort("ttyS10");
    Tree.AddSerialPort("ttyS3", 4);

    // Without the used-state check an out-used port keeps its mark, though the other program let it go; a new
    // port is always tested.
    Holders->ReleaseAll();
    // ttyS3 is new and held, ttyS1 is old and released. With CheckUsed false both end up marked:
    // ttyS3 because it was just tested, ttyS1 because its old mark was not read again.
    Holders->Hold("ttyS3");
    Refresh(false);
    EXPECT_TRUE(List->ComportListItems()->FoundItemByComportNev("ttyS3")->OutUsed());
    EXPECT_EQ(PortNames(List->ComportListItems()), (QStringList{"ttyS1", "ttyS2", "ttyS3", "ttyUSB0"}));
    EXPECT_EQ(List->ComportListItems()->FoundItemByComportNev("ttyS2"), stays);
    EXPECT_TRUE(stays->Used());
    EXPECT_EQ(List->ComportListItems()->FoundItemByComportNev("ttyUSB0"), usb);
    EXPECT_EQ(usb->SiblingComportNev(), "rfcomm0");
    EXPECT_TRUE(usb->QelUSBModem());
    EXPECT_TRUE(List->ComportListItems()->FoundItemByComportNev("ttyS1")->OutUsed());

    // With it, the port is free as soon as no other program holds it.
    Refresh(true);
    EXPECT_FALSE(List->ComportListItems()->FoundItemByComportNev("ttyS1")->OutUsed());
    EXPECT_TRUE(List->ComportListItems()->FoundItemByComportNev("ttyS3")->OutUsed());
}

TEST_F(CommPortListTest, ClassicBluetoothModemPortsAreRecognised)
{
    Tree.AddSerialPort("ttyS0", 4);
    // A Bluetooth port must be given twice: in the tree, which makes it a listed port, and in
    // Bluetooth->Ports, which ties its name to a device address. Devices then gives the name for
    // that address, so rfcomm0 leads to 00:1A:7D:DA:71:13 and on to "MUT847-BT Tank".
    Tree.AddRfcommPort("rfcomm0", "00:1A:7D:DA:71:13", 1);
    Tree.AddRfcommPort("rfcomm1", "00:11:22:33:44:55", 1);
    Tree.AddRfcommPort("rfcomm2", "00:1A:7D:DA:71:14", 1);
    Bluetooth->Ports = {{"rfcomm0", "00:1A:7D:DA:71:13", 1, {}},
                        {"rfcomm1", "00:11:22:33:44:55", 1, {}},
                        {"rfcomm2", "00:1A:7D:DA:71:14", 1, {}}};
    // The third name begins with MUT847 but lacks the "-BT" that follows in the first, and it is
    // not recognised. This guards against matching on the shorter beginning alone.
    Bluetooth->Devices = {{"00:1A:7D:DA:71:13", "MUT847-BT Tank"},
                          {"00:11:22:33:44:55", "Phone"},
                          {"00:1A:7D:DA:71:14", "MUT847 without BT mark"}};
    MakeList()->CreateComportListAndRefreshUSBModemToList();

    ASSERT_EQ(List->MUT847BTPortListItems()->Count(), 1);
    const TMUT847BTPortListItem* btPort = List->MUT847BTPortListItems()->GetItem(0);
    // The address is stored without colons and without its leading zeros: 00:1A:7D:DA:71:13
    // becomes 1A7DDA7113.
    EXPECT_EQ(btPort->BTAssocBdAddr(), "1A7DDA7113");
    EXPECT_EQ(btPort->BTComPortName(), "rfcomm0");

    const TCommunicationPortListItem* modem = List->ComportListItems()->FoundItemByComportNev("rfcomm0");
    ASSERT_NE(modem, nullptr);
    EXPECT_TRUE(modem->QelBTModem());
    EXPECT_TRUE(modem->BluetoothModem());
    EXPECT_EQ(modem->TypeID(), 101);
    EXPECT_EQ(modem->SubTypeID(), 2000);
    EXPECT_EQ(modem->Caption(), "rfcomm0 [Qelmaro MUT-847-BT (MUT847-BT Tank) HART-Bluetooth MODEM]");
    EXPECT_EQ(modem->AliasName(), "Qelmaro MUT-847-BT HART-Bluetooth MODEM (MUT847-BT Tank)");
    EXPECT_EQ(modem->ShortCaption(), "rfcomm0 [MUT-847-BT (MUT847-BT Tank)]");
    for (const char* other : {"rfcomm1", "rfcomm2"}) {
        const TCommunicationPortListItem* item = List->ComportListItems()->FoundItemByComportNev(other);
        ASSERT_NE(item, nullptr) << other;
        EXPECT_FALSE(item->QelBTModem()) << other;
        // Being a Bluetooth port and being a recognised modem are separate marks: these two ports
        // have the first without the second.
        EXPECT_TRUE(item->BluetoothModem()) << other;
    }
    EXPECT_EQ(List->GetFirstUnUsedQelmaroBTModemComportName(), "rfcomm0");
    EXPECT_EQ(List->GetFirstUnUsedComportNameBySubTypeID(2000), "rfcomm0");
}

namespace {

// The warnings and other messages the program logs while it lives.
class TCapturedLog
{
public:
    // Installing returns the handler that was active, which the destructor puts back. Clearing the
    // list drops whatever an earlier test logged.
    TCapturedLog() : FPrevious(qInstallMessageHandler(&Handle)) { Lines().clear(); }
    ~TCapturedLog() { qInstallMessageHandler(FPrevious); }
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }
    // The lines that hold Text.
    static QStringList With(const QString& Text) { return Lines().filter(Text); }

private:
    // Messages are stored and not passed on to the previous handler, so they don't reach the
    // console. That is why the tests print Lines() when a count is wrong.
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& Text) { Lines() << Text; }
    QtMessageHandler FPrevious;
};

} // namespace

// Without the daemon's names no classic modem can be recognised: the log says why, once.
TEST_F(CommPortListTest, MissingBluetoothNamesAreExplainedOnce)
{
    Tree.AddRfcommPort("rfcomm0", "00:1A:7D:DA:71:13", 1);
    Bluetooth->Ports = {{"rfcomm0", "00:1A:7D:DA:71:13", 1, {}}};
    Bluetooth->Reason = "No Bluetooth device names: the Bluetooth daemon (org.bluez) is not running.";
    TCapturedLog log;
    // The build, the refresh and the direct reading of the port details all meet the same missing
    // names; a single log line must come of the three.
    MakeList()->CreateComportListAndRefreshUSBModemToList();
    Refresh(false);
    List->RefreshBlueToothPortInfos();
    EXPECT_EQ(log.With("org.bluez").size(), 1) << log.Lines().join("\n").toStdString();
    EXPECT_FALSE(List->ComportListItems()->FoundItemByComportNev("rfcomm0")->QelBTModem());

    // Another reason is told in its turn; once the names come, nothing is told.
    Bluetooth->Reason = "No Bluetooth device names: the system bus cannot be reached.";
    Refresh(false);
    Refresh(false);
    // The first of the two refreshes tells the new reason and the second stays silent, so the
    // repetition is suppressed per reason and not for good.
    EXPECT_EQ(log.With("system bus").size(), 1);
    Bluetooth->Reason.clear();
    Bluetooth->Devices = {{"00:1A:7D:DA:71:13", "MUT847-BT Tank"}};
    Refresh(false);
    // Both reasons begin with this text, so 2 means one line for each of them and none from the
    // refresh in which the names came.
    EXPECT_EQ(log.With("No Bluetooth device names").size(), 2);
    // The entry was already listed as a plain Bluetooth port. A refresh is enough to recognise it
    // once its device has a name.
    EXPECT_TRUE(List->ComportListItems()->FoundItemByComportNev("rfcomm0")->QelBTModem());
}

// A paired modem with no serial port bound to it cannot be offered: the log names it once, with how to bind
// a port; other paired devices are not the program's concern.
TEST_F(CommPortListTest, PairedModemWithoutASerialPortIsNamedOnceWithHowToBindOne)
{
    Tree.AddSerialPort("ttyS0", 4);
    // Bluetooth->Ports stays empty, so neither device has a serial port. Only the first one's name
    // marks it as the modem, and the phone must not appear in the log.
    Bluetooth->Devices = {{"00:1A:7D:DA:71:13", "MUT847-BT Tank"}, {"00:11:22:33:44:55", "Phone"}};
    TCapturedLog log;
    MakeList()->CreateComportListAndRefreshUSBModemToList();
    Refresh(false);
    // The build and the refresh both see the unbound modem, and the message must still come once.
    // The ASSERT on the size protects told[0].
    const QStringList told = log.With("rfcomm bind");
    ASSERT_EQ(told.size(), 1) << log.Lines().join("\n").toStdString();
    EXPECT_TRUE(told[0].contains("\"MUT847-BT Tank\" (00:1A:7D:DA:71:13)"));
    EXPECT_TRUE(told[0].contains("administrator"));
    EXPECT_TRUE(told[0].contains("rfcomm bind <n> 00:1A:7D:DA:71:13"));
    EXPECT_TRUE(log.With("Phone").isEmpty());

    // Bound, it is offered and nothing more is said; its port gone again, it is named again.
    Tree.AddRfcommPort("rfcomm0", "00:1A:7D:DA:71:13", 1);
    Bluetooth->Ports = {{"rfcomm0", "00:1A:7D:DA:71:13", 1, {}}};
    Refresh(false);
    EXPECT_EQ(List->GetFirstUnUsedQelmaroBTModemComportName(), "rfcomm0");
    EXPECT_EQ(log.With("rfcomm bind").size(), 1);
    // The port is taken out of both fakes. The earlier message no longer counts once the modem has
    // been bound in between, so the total goes from 1 to 2.
    Tree.RemovePort("rfcomm0");
    Bluetooth->Ports.clear();
    Refresh(false);
    EXPECT_EQ(log.With("rfcomm bind").size(), 2);
}

namespace {

// The ports of a tree, the USB ones only from the second reading on: a modem plugged in while a scan runs.
class TLateUsbPortSource : public IPortSource
{
public:
    explicit TLateUsbPortSource(QString Root) : FTree(std::move(Root), QString()) {}
    QList<TPortInfo> Ports() const override
    {
        QList<TPortInfo> ports = FTree.Ports();
        // The counter is raised after the comparison: the first call sees 0 and drops the USB
        // ports, the second sees 1 and returns them all.
        if (FReadings++ == 0)
            ports.removeIf([](const TPortInfo& p) { return p.Kind == pkUsbSerial; });
        return ports;
    }

private:
    TSysfsPortSource FTree;
    // Mutable because Ports() is const in the interface, yet has to count its calls.
    mutable int FReadings = 0;
};

} // namespace

TEST_F(CommPortListTest, UsbModemThatCameDuringTheScanIsAddedByTheModemPass)
{
    Tree.AddSerialPort("ttyS0", 4);
    Tree.AddUsbSerialPort("ttyUSB0", Modem());
    // Assembled by hand because MakeList uses the plain tree source. The fixture's handlers are
    // therefore not set either, and the messages go into a local list instead of Events.
    TCommPortListSources sources;
    sources.PortSource = std::make_shared<TLateUsbPortSource>(Tree.Root());
    sources.Bluetooth = Bluetooth;
    sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
    sources.PortHolders = Holders;
    List = CreateOwned<TCommunicationPortList>(nullptr, sources);
    QStringList progress;
    List->OnUpdateProgressCommList = [&](TObject*, const QString& msg, TCommUpdateProgressStates) { progress << msg; };
    // Held before the build, so the modem pass has to find the late port in use. This covers its
    // own in-use check, separate from the one in the port pass.
    Holders->Hold("ttyUSB0");
    List->CreateComportListAndRefreshUSBModemToList();

    ASSERT_EQ(PortNames(List->ComportListItems()), (QStringList{"ttyS0", "ttyUSB0"}));
    const TCommunicationPortListItem* modem = List->ComportListItems()->GetItem(1);
    EXPECT_TRUE(modem->QelUSBModem());
    EXPECT_EQ(modem->SubTypeID(), 2);
    EXPECT_EQ(modem->GroupID(), 1000);
    EXPECT_EQ(modem->Caption(), "ttyUSB0 [Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS]");
    EXPECT_TRUE(modem->OutUsed());
    // The modem is recognised in full, but its settings are disabled as long as another program
    // has the port.
    EXPECT_FALSE(modem->EnabledMoreModemSettings());
    const qsizetype added = progress.indexOf("New added...");
    ASSERT_GE(added, 0);
    EXPECT_EQ(progress.mid(added, 4), (QStringList{"New added...", "Yes, this USB modem is compatible Modem",
                                                   "Test port used other...", "Port used other."}));
}

// A simulator's port that stands for the maker's USB modem is offered as that modem, with its settings
// dialog; one that stands for nothing, or for another maker's adapter, stays a plain port.
TEST_F(CommPortListTest, SimulatedPortIsOfferedAsTheModemItSimulates)
{
    class TGivenPorts : public IPortSource
    {
    public:
        // This List is the class's own data, filled by the test, and has nothing to do with the
        // fixture's port list of the same name.
        QList<TPortInfo> List;
        QList<TPortInfo> Ports() const override { return List; }
    };
    // A Vendor of 0 stands for a port with no USB device behind it, and the product and release
    // numbers are then 0 as well. The path doubles as the name, which is why the list shows
    // "/dev/pts/1" and not a short name.
    auto extra = [](const QString& Path, Word Vendor, const QString& Product) {
        TPortInfo port;
        port.Name = Path;
        port.DevicePath = Path;
        port.Kind = pkExtra;
        port.HasUsbDevice = Vendor != 0;
        port.VendorID = Vendor;
        port.ProductID = Vendor ? 0x6001 : 0;
        port.BcdDevice = Vendor ? 0x0600 : 0;
        port.Description = Product;
        return port;
    };
    auto source = std::make_shared<TGivenPorts>();
    // The first and third ports carry the same product text and differ in the vendor, so the text
    // alone must not make a port a modem. The second has neither.
    source->List = {extra("/dev/pts/1", 0x0403, "MUT847-2 (simulated)"), extra("/dev/pts/2", 0, QString()),
                    extra("/dev/pts/3", 0x067b, "MUT847-2 (simulated)")};
    TCommPortListSources sources;
    sources.PortSource = source;
    sources.Bluetooth = Bluetooth;
    sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
    sources.PortHolders = Holders;
    List = CreateOwned<TCommunicationPortList>(nullptr, sources);
    List->CreateComportListAndRefreshUSBModemToList();

    ASSERT_EQ(PortNames(List->ComportListItems()), (QStringList{"/dev/pts/1", "/dev/pts/2", "/dev/pts/3"}));
    const TCommunicationPortListItem* modem = List->ComportListItems()->GetItem(0);
    EXPECT_TRUE(modem->QelUSBModem());
    EXPECT_EQ(modem->TypeID(), 100);
    EXPECT_EQ(modem->SubTypeID(), 2);
    EXPECT_TRUE(modem->HasMoreModemSettings());
    EXPECT_TRUE(modem->EnabledMoreModemSettings());
    EXPECT_EQ(modem->Caption(), "/dev/pts/1 [Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS]");
    EXPECT_EQ(List->GetSubTypeIDByComportName("/dev/pts/1"), 2);
    EXPECT_EQ(List->GetFirstUnUsedComportName(), "/dev/pts/1");
    for (Integer i : {1, 2}) {
        const TCommunicationPortListItem* plain = List->ComportListItems()->GetItem(i);
        EXPECT_FALSE(plain->IsQelCompatible()) << i;
        EXPECT_FALSE(plain->HasMoreModemSettings()) << i;
        EXPECT_EQ(plain->Caption(), plain->ComportNev() + " [extra port]");
    }
}

TEST_F(CommPortListTest, BluetoothDeviceSearchGivesOneEntryPerSerialPort)
{
    // rfcomm0 and rfcomm1 belong to one device, and rfcomm3 brings its name in its own port entry
    // because its address is not among the devices. The device ending in 71:14 has a name but no
    // port, so it can give no entry.
    Bluetooth->Ports = {{"rfcomm0", "00:1A:7D:DA:71:13", 1, {}},
                        {"rfcomm1", "00:1A:7D:DA:71:13", 3, {}},
                        {"rfcomm2", "00:11:22:33:44:55", 1, {}},
                        {"rfcomm3", "00:1A:7D:DA:71:20", 1, "MUT847-BT Unpaired"}};
    Bluetooth->Devices = {{"00:1A:7D:DA:71:13", "MUT847-BT Tank"},
                          {"00:1A:7D:DA:71:14", "MUT847-BT Without port"},
                          {"00:11:22:33:44:55", "Phone"}};
    // No build is run and the tree has no ports: the search works from the Bluetooth source and
    // not from the listed ports.
    MakeList();
    TMUT847BTPortListItems found(nullptr);
    // A left-over entry from an earlier search. The three rows below don't contain it, so a search
    // replaces the content of the list it is given.
    found.AddNewItem("MUT847-BT Gone", "1A7DDA7199", "rfcomm9");

    // Three entries result: rfcomm0 and rfcomm1 for the first device and rfcomm3 for the unpaired
    // one. rfcomm2 is left out because "Phone" does not match.
    EXPECT_EQ(List->FindBlueToothDevices("MUT847-BT", &found, false, false), 3);
    QStringList rows;
    for (Integer i = 0; i < found.Count(); ++i)
        rows << found.GetItem(i)->BTName() + "|" + found.GetItem(i)->BTAssocBdAddr() + "|"
                    + found.GetItem(i)->BTComPortName();
    // A second port of a device comes after the devices found.
    EXPECT_EQ(rows.join("; "), "MUT847-BT Tank|1A7DDA7113|rfcomm0; MUT847-BT Unpaired|1A7DDA7120|rfcomm3; "
                               "MUT847-BT Tank|1A7DDA7113|rfcomm1");

    // The names are matched case-sensitively.
    TMUT847BTPortListItems fresh(nullptr);
    EXPECT_EQ(List->ScanBluetoothServicePorts("mut847-bt", &fresh, true), 0);
    EXPECT_EQ(fresh.Count(), 0);
    // Without a list to fill the result is -1, even though a matching port exists; 0 is kept for a
    // search that ran and found nothing.
    EXPECT_EQ(List->ScanBluetoothServicePorts("Phone", nullptr, true), -1);

    // The Bluetooth LE search cannot run yet: its failure is the result only when no serial port was found.
    EXPECT_EQ(List->FindBlueToothDevices("Phone", &found, true, true), 1);
    EXPECT_EQ(found.GetItem(0)->BTComPortName(), "rfcomm2");
    // The same flags gave 1 for "Phone", where a port was found. Here none matches, so the error
    // code -4 comes through.
    EXPECT_EQ(List->FindBlueToothDevices("Nobody", &fresh, true, true), -4);
}

TEST_F(CommPortListTest, HotPlugDeletesReportsAndRefreshesWhenAsked)
{
    Tree.AddSerialPort("ttyS0", 4);
    Tree.AddSerialPort("ttyS1", 4);
    MakeList()->CreateComportListAndRefreshUSBModemToList();
    // A link is how a further observer listens beside the list's own handlers. Both must hear of
    // the removal.
    TCommPortListEventLink link(nullptr);
    QStringList observed;
    link.OnDevicesPortRemove = [&](TObject*, const QString& p) { observed.append("link- " + p); };
    List->RegisterEventLink(&link);

    Events.clear();
    Tree.RemovePort("ttyS0");
    Inject(dckRemove, "ttyS0");
    EXPECT_EQ(PortNames(List->ComportListItems()), QStringList{"ttyS1"});
    // The general notification comes before the one that names the port. The item is gone from the
    // list without any refresh.
    EXPECT_EQ(Events, (QStringList{"removed", "port- ttyS0"}));
    EXPECT_EQ(observed, QStringList{"link- ttyS0"});
    EXPECT_EQ(List->LastRemovedDevPortName(), "ttyS0");

    // Without events the item still goes.
    List->SetEventOnDeviceArriveOrRemove(false);
    Events.clear();
    Tree.RemovePort("ttyS1");
    Inject(dckRemove, "ttyS1");
    EXPECT_TRUE(Events.isEmpty());
    EXPECT_EQ(List->ComportListItems()->Count(), 0);
    List->SetEventOnDeviceArriveOrRemove(true);

    // An arrival only reports, unless automatic refresh is on.
    Tree.AddUsbSerialPort("ttyUSB0", Modem());
    Events.clear();
    // The modem is in the tree and its arrival is reported, yet the count stays 0, since reporting
    // does not read the ports.
    Inject(dckArrive, "ttyUSB0");
    EXPECT_EQ(Events, (QStringList{"arrived", "port+ ttyUSB0"}));
    EXPECT_EQ(List->ComportListItems()->Count(), 0);
    List->SetAutoRefreshComportListDeviceArriveOrRemove(true);
    // The same arrival once more with nothing else changed, so the entry that now appears is due
    // to the automatic refresh setting alone.
    Inject(dckArrive, "ttyUSB0");
    ASSERT_EQ(PortNames(List->ComportListItems()), QStringList{"ttyUSB0"});
    EXPECT_TRUE(List->ComportListItems()->GetItem(0)->QelUSBModem());
    EXPECT_EQ(List->LastArrivedDevPortName(), "ttyUSB0");
}

TEST_F(CommPortListTest, RemovalDuringAnUpdateIsReportedButDoesNotDelete)
{
    Tree.AddSerialPort("ttyS0", 4);
    Tree.AddSerialPort("ttyS1", 4);
    MakeList()->CreateComportListAndRefreshUSBModemToList();
    bool injected = false;
    QStringList removedSeen;
    List->OnDevicesPortRemoved = [&](TObject*, const QString& p) { removedSeen.append(p); };
    // Injecting from inside a progress handler places the removal in the middle of the update
    // without a second thread. The flag limits it to the first port, as the state can come up for
    // each port found.
    List->OnUpdateProgressCommList = [&](TObject*, const QString&, TCommUpdateProgressStates state) {
        if (state == prst_OkPortIsHere && !injected) {
            injected = true;
            Inject(dckRemove, "ttyS1");
            // Checked at once inside the handler: the refresh is walking through the items, and
            // the entry must still be there when the removal call returns.
            EXPECT_NE(List->ComportListItems()->FoundItemByComportNev("ttyS1"), nullptr);
        }
    };
    Refresh(false);
    // Without this the test would pass for nothing if the awaited state never came.
    EXPECT_TRUE(injected);
    EXPECT_EQ(removedSeen, QStringList{"ttyS1"});
    // The port is still there, so the refresh keeps it.
    EXPECT_EQ(PortNames(List->ComportListItems()), (QStringList{"ttyS0", "ttyS1"}));
}

// With automatic refresh a port that comes or goes while an update runs gets no refresh of its own and no
// devices notification (the update's end tells the observers); its port notification still comes.
// Without automatic refresh the devices notification comes all the same.
TEST_F(CommPortListTest, PortChangeDuringAnUpdateSendsNoDevicesNotificationWhenRefreshingItself)
{
    Tree.AddSerialPort("ttyS0", 4);
    Tree.AddSerialPort("ttyS1", 4);
    MakeList()->CreateComportListAndRefreshUSBModemToList();
    TCommPortListEventLink link(nullptr);
    QStringList observed;
    link.OnDevicesArrived = [&](TObject*) { observed << "arrived"; };
    link.OnDevicesRemoved = [&](TObject*) { observed << "removed"; };
    List->RegisterEventLink(&link);

    // Both settings run through the same steps, so the difference in the expected events comes
    // from the setting alone.
    for (const bool autoRefresh : {true, false}) {
        SCOPED_TRACE(autoRefresh ? "automatic refresh" : "no automatic refresh");
        List->SetAutoRefreshComportListDeviceArriveOrRemove(autoRefresh);
        Tree.AddSerialPort("ttyS2", 4);
        bool injected = false;
        QStringList during;
        List->OnUpdateProgressCommList = [&](TObject*, const QString&, TCommUpdateProgressStates state) {
            if (state == prst_OkPortIsHere && !injected) {
                injected = true;
                // Drops the "start" and progress entries gathered so far, so that the snapshot
                // below holds only what the two injected changes cause.
                Events.clear();
                observed.clear();
                Inject(dckArrive, "ttyS2");
                Inject(dckRemove, "ttyS1");
                // The snapshot puts the list's own events before those of the link, whatever their
                // real order. That is why the second expected list ends with a separate "arrived",
                // "removed" pair.
                during = Events + observed;
            }
        };
        Refresh(false);
        ASSERT_TRUE(injected);
        // With automatic refresh only the two port notifications remain. The link adds nothing in
        // that case, because it has handlers for the devices notifications only.
        const QStringList expected = autoRefresh ? QStringList{"port+ ttyS2", "port- ttyS1"}
                                                 : QStringList{"arrived", "port+ ttyS2", "removed", "port- ttyS1",
                                                               "arrived", "removed"};
        EXPECT_EQ(during, expected);
        EXPECT_EQ(List->LastArrivedDevPortName(), "ttyS2");
        EXPECT_EQ(List->LastRemovedDevPortName(), "ttyS1");
        // Brings the list back to ttyS0 and ttyS1 so that the second round starts as the first
        // did.
        Tree.RemovePort("ttyS2");
        Refresh(false);
    }
    List->UnRegisterEventLink(&link);
}

TEST_F(CommPortListTest, ThreadRunGivesTheSameStepsAndIgnoresASecondRequest)
{
    Tree.AddSerialPort("ttyS0", 4);
    Tree.AddUsbSerialPort("ttyUSB0", Modem());
    MakeList()->CreateComportListAndRefreshUSBModemToList();
    // The events and ports of a direct run serve as the yardstick. The list is then destroyed, so
    // the threaded run starts from nothing as well.
    const QStringList direct = Events;
    const QStringList directPorts = PortNames(List->ComportListItems());
    List.reset();
    Events.clear();

    MakeList();
    ASSERT_TRUE(List->CreateComportListAndRefreshUSBModemToListWithThread());
    // The flag is already set when the starting call returns, which is what lets the next two
    // requests be turned away.
    EXPECT_TRUE(List->IsRefreshUpdateProgress());
    EXPECT_FALSE(List->RefreshComportListAndUSBModemToListWithThread(true, true, false, false, false));
    List->CreateComportListAndRefreshUSBModemToList(); // ignored too
    // The run goes on after the starting call has returned, so nothing may be compared before the
    // flag drops.
    ASSERT_TRUE(WaitUntil([&] { return !List->IsRefreshUpdateProgress(); }));
    // Also proves that the two ignored requests left no trace: an extra "start" or progress step
    // would make the lists differ.
    EXPECT_EQ(Events, direct);
    EXPECT_EQ(PortNames(List->ComportListItems()), directPorts);

    // A following run on the thread starts once the previous one is over.
    Events.clear();
    Tree.RemovePort("ttyS0");
    ASSERT_TRUE(List->RefreshComportListAndUSBModemToListWithThread(true, true, false, false, false));
    ASSERT_TRUE(WaitUntil([&] { return !List->IsRefreshUpdateProgress(); }));
    EXPECT_EQ(PortNames(List->ComportListItems()), QStringList{"ttyUSB0"});
    EXPECT_EQ(Events.first(), "start");
    EXPECT_EQ(Events.last(), "end");
}

TEST_F(CommPortListTest, DestroyingTheListDuringAThreadRunJoinsTheThread)
{
    // Twenty ports, ttyS0 to ttyS19, give the thread enough work that it is likely to be still
    // running when the list is destroyed.
    for (int i = 0; i < 20; ++i)
        Tree.AddSerialPort(QStringLiteral("ttyS%1").arg(i), 4);
    bool beforeDestroy = false;
    TCommPortListEventLink link(nullptr);
    link.OnBeforeDestroy = [&](TObject*) { beforeDestroy = true; };
    MakeList()->RegisterEventLink(&link);
    ASSERT_TRUE(List->CreateComportListAndRefreshUSBModemToListWithThread());
    // Destroyed right after the start, with no wait for the run to end. The observer must still be
    // told before the list is gone.
    List.reset();
    EXPECT_TRUE(beforeDestroy);
    // Nothing the thread queued may reach the freed list.
    QCoreApplication::processEvents();
}

TEST_F(CommPortListTest, SafetyTimerIsArmedAndStoppedOnlyByItsOwnProcedure)
{
    MakeList();
    // The first argument is in seconds and the timer's interval in milliseconds, so 60 gives
    // 60000. The second names the procedure that owns the timer: 2 can neither restart nor stop
    // what 1 has started.
    List->StartSafetyTimer(60, 1);
    EXPECT_TRUE(List->SafetyTimer()->Enabled());
    EXPECT_EQ(List->SafetyTimer()->Interval(), 60000u);
    List->StartSafetyTimer(120, 2); // already running: unchanged
    EXPECT_EQ(List->SafetyTimer()->Interval(), 60000u);
    List->StopSafetyTimer(2);
    EXPECT_TRUE(List->SafetyTimer()->Enabled());
    List->StopSafetyTimer(1);
    EXPECT_FALSE(List->SafetyTimer()->Enabled());
    // The timer was stopped long before its interval passed, so no time-out may be reported.
    EXPECT_FALSE(List->SafetyTimerTimeOut());
}

namespace {

// A machine in the test's folder for the port list: the device files of the ports, the process table and a lock
// folder, read as the program reads its own.
class CommPortListHoldersTest : public CommPortListTest
{
protected:
    void SetUp() override
    {
        // The base set-up is still needed for its check of Dir and for Bluetooth. The folders are
        // made here because the helpers below open files in them and do not create them.
        CommPortListTest::SetUp();
        for (const char* folder : {"dev", "proc", "lock"})
            QDir().mkpath(Dir.filePath(folder));
    }

    // Only the two port handlers are set, so Events holds no start, end or progress entries. A
    // refresh that changes no port must therefore leave it empty.
    void MakeSystemList()
    {
        TCommPortListSources sources;
        sources.PortSource = std::make_shared<TSysfsPortSource>(Tree.Root(), QString());
        sources.Bluetooth = Bluetooth;
        sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        TPortHolderRoots roots;
        roots.ProcRoot = Dir.filePath("proc");
        roots.LockFolders = {Dir.filePath("lock")};
        sources.PortHolders = std::make_shared<TSystemPortHolders>(roots);
        List = CreateOwned<TCommunicationPortList>(nullptr, sources);
        List->OnDevicesPortArrived = [this](TObject*, const QString& p) { Events.append("port+ " + p); };
        List->OnDevicesPortRemoved = [this](TObject*, const QString& p) { Events.append("port- " + p); };
    }

    QString Device(const QString& Name) const { return Dir.filePath("dev/" + Name); }
    // An ordinary empty file stands for the device. A failed ASSERT returns only from this helper,
    // not from the test, so callers wrap it in ASSERT_NO_FATAL_FAILURE; the same goes for
    // AddProcess and Lock.
    void AddDeviceFile(const QString& Name)
    {
        QFile file(Device(Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Lays out a process as /proc does: a folder named by the id with the program's name in comm
    // and an fd folder, empty at first. The test adds a link there when the process is to hold a
    // port.
    void AddProcess(qint64 Pid, const QByteArray& Program)
    {
        const QString folder = Dir.filePath("proc/" + QString::number(Pid));
        QDir().mkpath(folder + "/fd");
        QFile comm(folder + "/comm");
        ASSERT_TRUE(comm.open(QIODevice::WriteOnly));
        comm.write(Program + "\n");
    }
    void EndProcess(qint64 Pid) { QDir(Dir.filePath("proc/" + QString::number(Pid))).removeRecursively(); }
    // The file is named after the port, so ttyS1 gives LCK..ttyS1, and its first line holds the
    // owner's process id.
    void Lock(const QString& Port, qint64 Pid)
    {
        QFile lock(Dir.filePath("lock/LCK..") + Port);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(QByteArray::number(Pid) + "\nsomeone\nhost\n");
    }

    // Base members are constructed first, so Dir already has its path here, although the dev
    // folder itself is only made in SetUp.
    TScopedDeviceFolder Devices{Dir.filePath("dev")};
};

} // namespace

// Who holds a port is read, never tried by opening it: a port another program holds through a descriptor or its
// lock is out-used and not one port is opened; the program's own lock is no other program's; a holder that ended
// frees the port at the next check.
TEST_F(CommPortListHoldersTest, APortHeldByAnotherProgramIsMarkedWithoutBeingOpened)
{
    // In place before the list exists, so that the count of created backends at the end covers
    // everything the list does.
    TMockSerialBackendFactory backends;
    for (const char* name : {"ttyS0", "ttyS1"}) {
        Tree.AddSerialPort(name, 4);
        ASSERT_NO_FATAL_FAILURE(AddDeviceFile(name));
    }
    Tree.AddUsbSerialPort("ttyUSB0", Modem());
    ASSERT_NO_FATAL_FAILURE(AddDeviceFile("ttyUSB0"));
    ASSERT_NO_FATAL_FAILURE(AddProcess(4242, "minicom"));
    // An open descriptor shows in /proc as a link to the file it refers to, so this link is what
    // makes process 4242 a holder of ttyUSB0.
    ASSERT_EQ(::symlink(QFile::encodeName(Device("ttyUSB0")).constData(),
                        QFile::encodeName(Dir.filePath("proc/4242/fd/3")).constData()),
              0);
    ASSERT_NO_FATAL_FAILURE(AddProcess(4243, "cu"));
    ASSERT_NO_FATAL_FAILURE(Lock("ttyS1", 4243));
    // Carries this process's own id, so ttyS0 is locked and must still count as free.
    ASSERT_NO_FATAL_FAILURE(Lock("ttyS0", ::getpid()));
    MakeSystemList();
    List->CreateComportListAndRefreshUSBModemToList();

    TCommunicationPortListItems* items = List->ComportListItems();
    ASSERT_EQ(PortNames(items), (QStringList{"ttyS0", "ttyS1", "ttyUSB0"}));
    EXPECT_FALSE(items->FoundItemByComportNev("ttyS0")->OutUsed()) << "the program's own lock";
    EXPECT_TRUE(items->FoundItemByComportNev("ttyS1")->OutUsed());
    EXPECT_TRUE(items->FoundItemByComportNev("ttyUSB0")->OutUsed());
    EXPECT_FALSE(items->FoundItemByComportNev("ttyUSB0")->EnabledMoreModemSettings());
    EXPECT_TRUE(List->ComportIsUsedByOther("ttyUSB0"));
    ASSERT_FALSE(List->PortHolding("ttyUSB0").Others.isEmpty());
    EXPECT_EQ(List->PortHolding("ttyUSB0").Others.first().Program, "minicom");
    // Nor does the modem's DTR blink while another program holds it.
    List->SetDTRBlinking("ttyUSB0", true);
    EXPECT_FALSE(List->DTRBlinkPort()->FlashingDTREnabled());

    // Only the process folders go; the lock file of ttyS1 stays and names 4243, which no longer
    // exists. Such a lock must not count any more.
    EndProcess(4242);
    EndProcess(4243);
    Refresh(true);
    EXPECT_FALSE(items->FoundItemByComportNev("ttyS1")->OutUsed()) << "a stale lock";
    EXPECT_FALSE(items->FoundItemByComportNev("ttyUSB0")->OutUsed());
    EXPECT_EQ(backends.CreatedCount(), 0) << "a port was opened";
}

// A port name that another USB device took between two readings is a new entry: nothing the list knew of the
// modem (its use, its kind, its test, its pairing) passes to the other device, and the change is told as the
// modem's port removed and a port arrived. The same modem read again keeps its entry; its details name its
// stable link.
TEST_F(CommPortListHoldersTest, APortNameTakenByAnotherUsbDeviceIsANewEntry)
{
    Tree.AddUsbSerialPort("ttyUSB0", Modem());
    ASSERT_NO_FATAL_FAILURE(AddDeviceFile("ttyUSB0"));
    QDir().mkpath(Dir.filePath("dev/serial/by-id"));
    // The link's own file name, not its target, is what UsbByIdName and the alias are expected to
    // show.
    ASSERT_TRUE(QFile::link(Device("ttyUSB0"), Dir.filePath("dev/serial/by-id/usb-FTDI_MUT847-2_QM000123-if00-port0")));
    Tree.AddRfcommPort("rfcomm0", "00:1A:7D:DA:71:13", 1);
    MakeSystemList();
    List->SetAutoBTPairSearchEnabled(false);
    List->CreateComportListAndRefreshUSBModemToList();
    TCommunicationPortListItems* items = List->ComportListItems();
    TCommunicationPortListItem* modem = items->FoundItemByComportNev("ttyUSB0");
    ASSERT_TRUE(modem && modem->QelUSBModem());
    EXPECT_EQ(modem->UsbByIdName(), "usb-FTDI_MUT847-2_QM000123-if00-port0");
    EXPECT_EQ(modem->AliasName(),
              "Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS (usb-FTDI_MUT847-2_QM000123-if00-port0)");
    // Sets everything that could wrongly pass on to another device. The pairing is entered on both
    // sides, since the other port's sibling name has to be cleared too.
    modem->SetUsed(true);
    modem->SetSiblingComportNev("rfcomm0");
    modem->SetTestRefreshCompleted(true);
    items->FoundItemByComportNev("rfcomm0")->SetSiblingComportNev("ttyUSB0");

    // The same modem, plugged into another socket: the same entry.
    Tree.RemovePort("ttyUSB0");
    // Only the socket changes; the product and serial number stay those of the modem. The place
    // where it is plugged in must not decide whether it is the same device.
    TFakeSysfsTree::TUsbDevice moved = Modem();
    moved.Location = "1-3";
    Tree.AddUsbSerialPort("ttyUSB0", moved);
    Events.clear();
    Refresh(false);
    // Compares addresses: a new entry with equal content would not do. A refresh on an unchanged
    // identity also raises no port event.
    ASSERT_EQ(items->FoundItemByComportNev("ttyUSB0"), modem);
    EXPECT_TRUE(modem->Used());
    EXPECT_EQ(modem->SiblingComportNev(), "rfcomm0");
    EXPECT_TRUE(Events.isEmpty()) << Events.join(" | ").toStdString();

    TFakeSysfsTree::TUsbDevice adapter;
    // The same socket the modem was just in, so the socket can't be what tells the two apart; the
    // product and serial number differ.
    adapter.Location = "1-3";
    adapter.Product = "USB <-> Serial";
    adapter.SerialNumber = "FT000777";
    Tree.RemovePort("ttyUSB0");
    Tree.AddUsbSerialPort("ttyUSB0", adapter);
    QFile::remove(Dir.filePath("dev/serial/by-id/usb-FTDI_MUT847-2_QM000123-if00-port0"));
    Refresh(false);
    // Looked up again because the modem's entry has been replaced; the earlier pointer must not be
    // used from here on.
    const TCommunicationPortListItem* now = items->FoundItemByComportNev("ttyUSB0");
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(now->Used());
    EXPECT_FALSE(now->QelUSBModem());
    EXPECT_EQ(now->TypeID(), -1);
    EXPECT_FALSE(now->TestRefreshCompleted());
    EXPECT_EQ(now->SiblingComportNev(), "");
    EXPECT_EQ(now->UsbByIdName(), "");
    EXPECT_EQ(now->PortIdentity().SerialNumber, "FT000777");
    EXPECT_EQ(items->FoundItemByComportNev("rfcomm0")->SiblingComportNev(), "");
    // The removal is told before the arrival, so an observer that tracks ports by name drops the
    // old device before it takes up the new one.
    EXPECT_EQ(Events, (QStringList{"port- ttyUSB0", "port+ ttyUSB0"}));
}

TEST(CommPortListEventLink, AssignCopiesTheListHandlers)
{
    TCommPortListEventLink a(nullptr), b(nullptr);
    int calls = 0;
    a.OnDevicesPortArrived = [&](TObject*, const QString&) { ++calls; };
    a.OnBeforeDestroy = [&](TObject*) { ++calls; };
    b.Assign(&a);
    // An empty std::function converts to false, so this checks that both handlers were copied
    // before one of them is called.
    ASSERT_TRUE(b.OnDevicesPortArrived && b.OnBeforeDestroy);
    b.OnDevicesPortArrived(nullptr, "x");
    // The copy in b still refers to the same counter as the handler set in a, and only the arrival
    // handler was called, so the count is 1.
    EXPECT_EQ(calls, 1);
}
