/*
 * Checks the FTDI device list, the opening of devices, the driver versions and the list and EEPROM
 * data types without any hardware. Ports come from a fake sysfs tree or from TGivenPorts, and
 * since the chip class shares the source with the test, an edit to the source shows in the next
 * query. GetDeviceCount and GetComPortNum follow the source as it is now, while the entries of the
 * device list stay until a rebuild succeeds. At most one device is open at a time, and it must be
 * closed before another is opened.
 */
#include "transport/FTDI_ChipClass.h"

#include "support/FakeSysfsTree.h"
#include "platform/PortSources.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

#include <QSysInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

// A port source whose ports the test sets directly.
class TGivenPorts : public IPortSource
{
public:
    // Public so that a test can alter it between calls; Ports() returns whatever it holds at that
    // moment.
    QList<TPortInfo> List;
    QList<TPortInfo> Ports() const override { return List; }
};

TPortInfo FtdiPort(const QString& Name, const QString& Location, const QString& Serial, const QString& Description)
{
    TPortInfo port;
    port.Name = Name;
    port.DevicePath = QStringLiteral("/dev/") + Name;
    port.Kind = pkUsbSerial;
    port.Driver = QStringLiteral("ftdi_sio");
    port.HasUsbDevice = true;
    port.UsbLocation = Location;
    // With these three numbers a port is expected to be listed as ftdiDevice232R. Tests that need
    // another maker's adapter overwrite the driver and the vendor afterwards.
    port.VendorID = 0x0403;
    port.ProductID = 0x6001;
    port.BcdDevice = 0x0600;
    port.SerialNumber = Serial;
    port.Description = Description;
    return port;
}

// The same port with its USB attributes unreadable.
TPortInfo Damaged(TPortInfo Port)
{
    // Port is a copy, so the caller's original stays whole. Name, driver and USB location are left
    // alone: the port must still be listed as an FTDI device with a vendor of 0, and its location
    // and name are what remain to match it with its earlier entry.
    Port.VendorID = 0;
    Port.ProductID = 0;
    Port.BcdDevice = 0;
    Port.SerialNumber.clear();
    Port.Description.clear();
    return Port;
}

} // namespace

TEST(FTDIChipClass, DeviceListFromSysfs)
{
    QTemporaryDir dir;
    TFakeSysfsTree tree(dir.path());
    // Vendor, product and driver stay at the fake tree's defaults, which supply the FTDI values
    // expected further down.
    TFakeSysfsTree::TUsbDevice modem;
    modem.Location = QStringLiteral("1-1.2");
    modem.Product = QStringLiteral("MUT847-2 XYZ");
    modem.SerialNumber = QStringLiteral("QM123456");
    tree.AddUsbSerialPort(QStringLiteral("ttyUSB0"), modem);
    TFakeSysfsTree::TUsbDevice other;
    other.Location = QStringLiteral("2-1");
    other.VendorID = 0x067b;
    other.ProductID = 0x2303;
    other.Driver = QStringLiteral("pl2303");
    tree.AddUsbSerialPort(QStringLiteral("ttyUSB1"), other);
    TFakeSysfsTree::TUsbDevice acm;
    acm.Location = QStringLiteral("1-3");
    acm.Driver = QStringLiteral("cdc_acm");
    tree.AddUsbAcmPort(QStringLiteral("ttyACM0"), acm);
    tree.AddSerialPort(QStringLiteral("ttyS0"), 4);

    auto chips = CreateOwned<TFTDIChipClass>(nullptr, std::make_shared<TSysfsPortSource>(tree.Root(), QString()));
    EXPECT_TRUE(chips->CheckDllFileExists());
    // Asked before any refresh, so the count cannot come from the device list, which has not been
    // filled yet.
    EXPECT_EQ(chips->GetDeviceCount(), 1);
    ASSERT_TRUE(chips->RefreshDeviceInfoList());

    // Only the FTDI adapter: not the other maker's adapter, not the modem of the communication class.
    TFTDI_DeviceNodeItems* list = chips->FTDI_DeviceInfoList();
    ASSERT_EQ(list->Count(), 1);
    const TFTDI_DeviceNodeItem* device = list->FirstItem();
    EXPECT_EQ(device->ComportName(), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(device->VID(), 0x0403);
    EXPECT_EQ(device->PID(), 0x6001);
    // The vendor fills the upper 16 bits and the product the lower: 0x0403 and 0x6001 give
    // 0x04036001.
    EXPECT_EQ(device->ID(), 0x04036001u);
    EXPECT_EQ(device->DeviceType(), ftdiDevice232R);
    EXPECT_EQ(device->Description(), QStringLiteral("MUT847-2 XYZ"));
    EXPECT_EQ(device->SerialNumber(), QStringLiteral("QM123456"));
    // The location 1-1.2 becomes one hex digit for each number: 1, 1, 2 give 0x112.
    EXPECT_EQ(device->LocID(), 0x112u);
    EXPECT_EQ(device->Flags(), 0u);

    EXPECT_TRUE(chips->DeviceIsPresentBySerialNumber(QStringLiteral("QM123456")));
    EXPECT_TRUE(chips->DeviceIsPresentByDescription(QStringLiteral("MUT847-2 XYZ")));
    EXPECT_TRUE(chips->DeviceIsPresentByLocation(0x112));
    // An empty serial number matches nothing. Location 0x21 below is the pl2303 adapter at 2-1,
    // which is plugged in but not listed.
    EXPECT_FALSE(chips->DeviceIsPresentBySerialNumber(QString()));
    EXPECT_FALSE(chips->DeviceIsPresentByLocation(0x21));
}

TEST(FTDIChipClass, NoDeviceKeepsThePreviousList)
{
    auto source = std::make_shared<TGivenPorts>();
    source->List = {
        FtdiPort(QStringLiteral("ttyUSB0"), QStringLiteral("1-1"), QStringLiteral("A"), QStringLiteral("MUT847-1"))};
    auto chips = CreateOwned<TFTDIChipClass>(nullptr, source);
    ASSERT_TRUE(chips->CreateDeviceInfoList());
    source->List.clear();
    // A rebuild that finds no device returns false and leaves the old entries, so a caller must
    // look at the result and not at the list's count. GetDeviceCount goes by the source and says 0
    // while the list still holds one entry.
    EXPECT_FALSE(chips->CreateDeviceInfoList());
    ASSERT_EQ(chips->FTDI_DeviceInfoList()->Count(), 1);
    EXPECT_EQ(chips->FTDI_DeviceInfoList()->FirstItem()->Description(), QStringLiteral("MUT847-1"));
    EXPECT_EQ(chips->GetDeviceCount(), 0);
}

TEST(FTDIChipClass, UnreadableDeviceKeepsItsOwnPreviousValuesNotThoseOfItsPosition)
{
    auto source = std::make_shared<TGivenPorts>();
    const TPortInfo first =
        FtdiPort(QStringLiteral("ttyUSB0"), QStringLiteral("1-1"), QStringLiteral("AAA"), QStringLiteral("MUT847-1"));
    const TPortInfo second =
        FtdiPort(QStringLiteral("ttyUSB1"), QStringLiteral("1-2"), QStringLiteral("BBB"), QStringLiteral("MUT847-2"));
    source->List = {first, second};
    auto chips = CreateOwned<TFTDIChipClass>(nullptr, source);
    ASSERT_TRUE(chips->CreateDeviceInfoList());

    // The first modem was unplugged; the second was re-enumerated as ttyUSB0 and its attributes cannot be
    // read this time. It now stands first in the list, where the first modem stood: it must keep its own
    // values (found by its location), not the first modem's.
    TPortInfo moved = Damaged(second);
    moved.Name = QStringLiteral("ttyUSB0");
    source->List = {moved};
    ASSERT_TRUE(chips->CreateDeviceInfoList());
    // The list object survives a rebuild, as this pointer is used again after the next
    // CreateDeviceInfoList. The entries are fetched anew each time, since a rebuild may replace
    // them.
    TFTDI_DeviceNodeItems* list = chips->FTDI_DeviceInfoList();
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->FirstItem()->Description(), QStringLiteral("MUT847-2"));
    EXPECT_EQ(list->FirstItem()->SerialNumber(), QStringLiteral("BBB"));
    EXPECT_EQ(list->FirstItem()->DeviceType(), ftdiDevice232R);
    // Old and new values are mixed: the port name comes from the current scan, while description,
    // serial number and chip type come from the earlier entry at location 1-2.
    EXPECT_EQ(list->FirstItem()->ComportName(), QStringLiteral("ttyUSB0"));

    // A device never seen before whose attributes cannot be read is listed as an unknown chip.
    source->List = {Damaged(FtdiPort(QStringLiteral("ttyUSB3"), QStringLiteral("3-1"), QString(), QString()))};
    ASSERT_TRUE(chips->CreateDeviceInfoList());
    // Location 3-1 has no earlier entry, so nothing is carried over, although another device stood
    // at this same position a moment ago.
    EXPECT_EQ(list->FirstItem()->DeviceType(), ftdiDeviceUnknown);
    EXPECT_TRUE(list->FirstItem()->Description().isEmpty());
}

TEST(FTDIChipClass, PortsOfOneMultiPortChipKeepTheirOwnValues)
{
    auto source = std::make_shared<TGivenPorts>();
    // Both ports share one location and one serial number, as the ports of one chip do. Once b is
    // damaged, only its port name and path still set it apart from a; a lookup by location alone
    // could hand it "Dual A".
    TPortInfo a =
        FtdiPort(QStringLiteral("ttyUSB0"), QStringLiteral("1-1"), QStringLiteral("S"), QStringLiteral("Dual A"));
    TPortInfo b =
        FtdiPort(QStringLiteral("ttyUSB1"), QStringLiteral("1-1"), QStringLiteral("S"), QStringLiteral("Dual B"));
    source->List = {a, b};
    auto chips = CreateOwned<TFTDIChipClass>(nullptr, source);
    ASSERT_TRUE(chips->CreateDeviceInfoList());
    source->List = {a, Damaged(b)};
    ASSERT_TRUE(chips->CreateDeviceInfoList());
    // Entries follow the order of the source, so index 1 is the damaged port.
    EXPECT_EQ(chips->FTDI_DeviceInfoList()->GetItem(1)->Description(), QStringLiteral("Dual B"));
}

TEST(FTDIChipClass, OperationsOfTheVendorLibraryAnswerLibraryNotPresent)
{
    auto source = std::make_shared<TGivenPorts>();
    source->List = {
        FtdiPort(QStringLiteral("ttyUSB0"), QStringLiteral("1-1"), QStringLiteral("A"), QStringLiteral("MUT847-1"))};
    auto chips = CreateOwned<TFTDIChipClass>(nullptr, source);
    ASSERT_TRUE(chips->CreateDeviceInfoList());

    // Also with a device open.
    ASSERT_TRUE(chips->OpenDeviceByIndex(0));
    // A marker value: the reads that fail must leave their output argument as it was, which is
    // checked after the last of them.
    Byte value = 7;
    EXPECT_FALSE(chips->ResetDevice());
    EXPECT_FALSE(chips->CycleDevice());
    EXPECT_FALSE(chips->SetLatencyTimer(2));
    EXPECT_FALSE(chips->GetLatencyTimer(value));
    EXPECT_FALSE(chips->SetResetPipeRetryCount(50));
    EXPECT_FALSE(chips->GetBitMode(value));
    EXPECT_FALSE(chips->SetBitMode(0x0F, 0x20));
    EXPECT_FALSE(chips->ReadSettingsEEPROMData());
    EXPECT_FALSE(chips->Settings_EEPROM_Data()->Valid());
    EXPECT_FALSE(chips->WriteSettingsEEPROMData());
    EXPECT_FALSE(chips->Settings_EEPROM_Data()->WriteSuccessfull());
    EXPECT_FALSE(chips->WriteBitBangValueByPortName(QStringLiteral("ttyUSB0"), true, 1));
    EXPECT_FALSE(chips->ReadBitBangValueByPortName(QStringLiteral("ttyUSB0"), value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(chips->EnabledSelectiveSuspend(true));
    EXPECT_FALSE(chips->EnabledSelectiveSuspend(QStringLiteral("A"), true));
    EXPECT_FALSE(chips->DisableSelectiveSuspend(true));
    EXPECT_FALSE(chips->DisableSelectiveSuspend(QStringLiteral("ttyUSB0"), QStringLiteral("A"), true));
    EXPECT_FALSE(chips->SetEnableSelectiveSuspend(true, 10, false));
    // None of the refused suspend calls may leave an entry behind.
    EXPECT_EQ(chips->SuspendedItems()->Count(), 0);
    // The device list is untouched by all of it.
    EXPECT_EQ(chips->FTDI_DeviceInfoList()->FirstItem()->SerialNumber(), QStringLiteral("A"));
}

namespace {

// The message of the EInvalidOperation that Call raises; empty when it raises none.
QString RaisedMessage(const std::function<void()>& Call)
{
    // Any other type of exception passes through and fails the test that made the call.
    try {
        Call();
    } catch (const EInvalidOperation& e) {
        return e.Message();
    }
    return {};
}

} // namespace

// One device at a time is open; its port number is the number its port's name ends in. Closing or asking the
// port number with nothing open, and opening over an open device, are programming errors and raise.
TEST(FTDIChipClass, OpeningSelectsOneDeviceAndGivesItsPortNumber)
{
    auto source = std::make_shared<TGivenPorts>();
    source->List = {
        FtdiPort(QStringLiteral("ttyUSB0"), QStringLiteral("1-1"), QStringLiteral("A"), QStringLiteral("MUT847-1")),
        FtdiPort(QStringLiteral("ttyUSB3"), QStringLiteral("1-2"), QStringLiteral("B"), QStringLiteral("MUT847-2"))};
    TPortInfo foreign = FtdiPort(QStringLiteral("ttyUSB1"), QStringLiteral("2-1"), QStringLiteral("C"), "PL2303");
    foreign.Driver = QStringLiteral("pl2303");
    foreign.VendorID = 0x067b;
    // Placed between the two FTDI ports so that device indexes differ from source positions:
    // ttyUSB3 is third in the source but must be device 1.
    source->List.insert(1, foreign);
    auto chips = CreateOwned<TFTDIChipClass>(nullptr, source);

    // Nothing has been opened yet. The whole text is compared, so the method named in the message
    // is checked as well.
    EXPECT_EQ(RaisedMessage([&] { chips->CloseDevice(); }), "TFTDIChipClass.CloseDevice: Not open");
    EXPECT_EQ(RaisedMessage([&] { chips->GetComPortNum(); }), "TFTDIChipClass.GetComPortNum: Not open");

    // Port serves twice: it is the port that should be open afterwards and, by being empty or not,
    // tells whether Open should succeed. Location 0x12 is the adapter at 1-2, hence ttyUSB3. Index
    // 2 is past the end because the foreign adapter does not count. The lambdas share the one
    // chips object, so a row that opens a device has to close it before the next row runs.
    const struct
    {
        const char* Name;
        std::function<bool()> Open;
        QString Port; // empty: nothing is opened
    } cases[] = {
        {"index", [&] { return chips->OpenDeviceByIndex(1); }, "ttyUSB3"},
        {"description", [&] { return chips->OpenDeviceByDescription("MUT847-1"); }, "ttyUSB0"},
        {"serial number", [&] { return chips->OpenDeviceBySerialNumber("B"); }, "ttyUSB3"},
        {"location", [&] { return chips->OpenDeviceByDeviceLocation(0x12); }, "ttyUSB3"},
        {"port name", [&] { return chips->OpenDeviceByPortName("ttyUSB3"); }, "ttyUSB3"},
        {"index past the end", [&] { return chips->OpenDeviceByIndex(2); }, ""},
        {"negative index", [&] { return chips->OpenDeviceByIndex(-1); }, ""},
        {"empty description", [&] { return chips->OpenDeviceByDescription(""); }, ""},
        {"another maker's adapter", [&] { return chips->OpenDeviceBySerialNumber("C"); }, ""},
        {"location 0", [&] { return chips->OpenDeviceByDeviceLocation(0); }, ""},
        {"no such port", [&] { return chips->OpenDeviceByPortName("ttyS0"); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Open(), !c.Port.isEmpty());
        EXPECT_EQ(chips->Connected(), !c.Port.isEmpty());
        EXPECT_EQ(chips->ConncetedComportName(), c.Port);
        // With nothing open, the checks below would meet the "Not open" exception.
        if (c.Port.isEmpty())
            continue;
        // One digit is enough for the names used here: ttyUSB3 gives 3.
        EXPECT_EQ(chips->GetComPortNum(), c.Port.right(1).toInt());
        // Index 0 exists and could be opened otherwise, so the open device is the only reason for
        // the exception.
        EXPECT_EQ(RaisedMessage([&] { chips->OpenDeviceByIndex(0); }), "TFTDIChipClass.OpenDeviceByIndex: Already open");
        EXPECT_EQ(RaisedMessage([&] { chips->OpenDeviceByPortName("ttyUSB0"); }),
                  "TFTDIChipClass.OpenDeviceByPortName: Already open");
        EXPECT_EQ(chips->ConncetedComportName(), c.Port) << "the open device stays";
        EXPECT_TRUE(chips->CloseDevice());
        EXPECT_FALSE(chips->Connected());
        EXPECT_TRUE(chips->ConncetedComportName().isEmpty());
    }

    // The device went while open: its port has no number any more.
    ASSERT_TRUE(chips->OpenDeviceBySerialNumber("A"));
    // The first source entry is ttyUSB0, the device just opened by its serial number. It still
    // counts as open, so asking for the number gives -1 instead of raising, and closing succeeds.
    source->List.removeFirst();
    EXPECT_EQ(chips->GetComPortNum(), -1);
    EXPECT_TRUE(chips->CloseDevice());
}

// The versions are those the kernel's drivers give: a driver's own version text, else, for a driver present
// without one, the kernel's release; nothing for a driver that is not there.
TEST(FTDIChipClass, VersionsComeFromTheKernelDrivers)
{
    QTemporaryDir dir;
    TFakeSysfsTree tree(dir.path());
    TFakeSysfsTree::TUsbDevice modem;
    modem.Product = QStringLiteral("MUT847-2 XYZ");
    tree.AddUsbSerialPort(QStringLiteral("ttyUSB0"), modem);
    auto source = std::make_shared<TSysfsPortSource>(tree.Root(), QString());
    auto chips = CreateOwned<TFTDIChipClass>(nullptr, source);
    // The adapter is present, but the tree has no module directory for either driver yet, so both
    // versions are empty.
    EXPECT_TRUE(chips->GetDeviceLibVer().isEmpty());
    EXPECT_TRUE(chips->GetDeviceDriverVer().isEmpty());

    // usbserial gets a directory without a version file, which shows it as loaded and leads to the
    // kernel's release. ftdi_sio gets its own version text, from which the closing newline must be
    // dropped.
    tree.WriteFile(QStringLiteral("module/usbserial/refcnt"), QStringLiteral("1\n"));
    tree.WriteFile(QStringLiteral("module/ftdi_sio/version"), QStringLiteral("1.6.0\n"));
    EXPECT_EQ(chips->GetDeviceLibVer(), QSysInfo::kernelVersion());
    EXPECT_EQ(chips->GetDeviceDriverVer(), QStringLiteral("1.6.0"));
    ASSERT_TRUE(chips->OpenDeviceByIndex(0));
    // The answer is the same with a device open as it was with none.
    EXPECT_EQ(chips->GetDeviceDriverVer(), QStringLiteral("1.6.0"));

    // Without an FTDI device there is no driver to ask.
    tree.RemovePort(QStringLiteral("ttyUSB0"));
    EXPECT_TRUE(chips->GetDeviceDriverVer().isEmpty());
    EXPECT_EQ(chips->GetDeviceLibVer(), QSysInfo::kernelVersion());
}

TEST(FTDIChipClass, ChipTypeNumbersAndLocations)
{
    // The position in the array is the type number: 4 is ftdiDevice2232C, 5 is ftdiDevice232R, and
    // 1, 3 and 10 have no chip. The loop bound below must follow the array's length when entries
    // are added.
    const ftdiDeviceChipType expected[] = {ftdiDevice232BM, ftdiDeviceUnknown, ftdiDevice100AX,  ftdiDeviceUnknown,
                                           ftdiDevice2232C, ftdiDevice232R,    ftdiDevice2232H,  ftdiDevice4232H,
                                           ftdiDevice232H,  ftdiDeviceXSeries, ftdiDeviceUnknown};
    for (Integer type = 0; type <= 10; ++type)
        EXPECT_EQ(FtdiChipTypeFromDeviceTypeNumber(type), expected[type]) << type;
    // Tested apart because a negative number cannot index the table.
    EXPECT_EQ(FtdiChipTypeFromDeviceTypeNumber(-1), ftdiDeviceUnknown);

    // The bus number comes first, then each port number, every one as a hex digit: 1-1.2 gives (1
    // * 16 + 1) * 16 + 2 = 0x112.
    EXPECT_EQ(UsbLocationToLocID(QStringLiteral("1-1.2")), 0x112u);
    EXPECT_EQ(UsbLocationToLocID(QStringLiteral("3-4")), 0x34u);
    // From here on, locations that cannot be encoded give 0: a port number of 16 does not fit one
    // hex digit, usb1 has no port part, and the long path has nine numbers where eight hex digits
    // fill 32 bits. 0 thus stands for no usable location, which is why opening by location 0 finds
    // nothing.
    EXPECT_EQ(UsbLocationToLocID(QStringLiteral("1-16")), 0u);
    EXPECT_EQ(UsbLocationToLocID(QStringLiteral("usb1")), 0u);
    EXPECT_EQ(UsbLocationToLocID(QStringLiteral("1-1.2.3.4.5.6.7.8")), 0u);
    EXPECT_EQ(UsbLocationToLocID(QString()), 0u);
}

TEST(FTDIDeviceNodeItems, EntriesCutTextsAndCopy)
{
    auto list = CreateOwned<TFTDI_DeviceNodeItems>(nullptr);
    // The arguments are flags, chip type number, ID, location, product, vendor, serial number,
    // description, handle and port name. Product comes before vendor, and as both are plain
    // numbers the compiler would not notice a swap.
    TFTDI_DeviceNodeItem* item =
        list->AddNewItem(1, 1, 0x04036001, 0x11, 0x6001, 0x0403, QStringLiteral("0123456789ABCDEFGH"),
                         QString(70, QLatin1Char('d')), 5, QStringLiteral("ttyUSB0"));
    // A chip reported as type 1 is listed as unknown; long texts are cut.
    EXPECT_EQ(item->DeviceType(), ftdiDeviceUnknown);
    // Of the 18 characters given, the first 16 are kept; below, 64 of the 70 in the description.
    EXPECT_EQ(item->SerialNumber(), QStringLiteral("0123456789ABCDEF"));
    EXPECT_EQ(item->Description().size(), 64);

    // Inserting at 0 moves the first entry to index 1. The pointer item stays good, as the lookup
    // by port name below returns the same object.
    EXPECT_EQ(list->InsertNewItem(0, 0, 5, 0, 0, 0, 0, QStringLiteral("S2"), QString(), 0, QStringLiteral("ttyUSB1"))
                  ->Index(),
              0);
    // With two entries in the list, position 5 is out of range: the result is null and no entry is
    // added, so the copy below still counts two.
    EXPECT_EQ(list->InsertNewItem(5, 0, 5, 0, 0, 0, 0, QString(), QString(), 0, QString()), nullptr);
    EXPECT_EQ(list->FoundItemBySerialNumber(QStringLiteral("S2"))->ComportName(), QStringLiteral("ttyUSB1"));
    EXPECT_EQ(list->FoundItemByComportName(QStringLiteral("ttyUSB0")), item);
    // An empty port name finds nothing, as an empty serial number does in the chip class.
    EXPECT_EQ(list->FoundItemByComportName(QString()), nullptr);

    auto copy = CreateOwned<TFTDI_DeviceNodeItems>(nullptr);
    // This entry is there to be thrown away: if Assign only appended, the count would be 3 and not
    // 2.
    copy->AddNewItem();
    copy->Assign(list.get());
    ASSERT_EQ(copy->Count(), 2);
    // Index 1 is the entry made first, pushed back by the insertion, so its fields are compared
    // with those given to AddNewItem.
    const TFTDI_DeviceNodeItem* copied = copy->GetItem(1);
    EXPECT_EQ(copied->Flags(), 1u);
    EXPECT_EQ(copied->ID(), 0x04036001u);
    EXPECT_EQ(copied->LocID(), 0x11u);
    EXPECT_EQ(copied->DeviceHandle(), 5u);
    EXPECT_EQ(copied->SerialNumber(), item->SerialNumber());
    EXPECT_FALSE(copy->AddFromOtherItem(nullptr));

    // Growing from 2 to 5 appends blank entries of unknown type. Shrinking to 1 drops entries from
    // the end, so the one for ttyUSB1 remains.
    copy->SetCount(5);
    EXPECT_EQ(copy->Count(), 5);
    EXPECT_EQ(copy->LastItem()->DeviceType(), ftdiDeviceUnknown);
    copy->SetCount(1);
    EXPECT_EQ(copy->FirstItem()->ComportName(), QStringLiteral("ttyUSB1"));

    TFTDI_DeviceNodeItem* first = copy->FirstItem();
    // This entry was inserted with type 5, a known chip, so the unknown type expected below shows
    // that clearing resets the chip type too, which the method's name does not say.
    first->ClearSerialNumDescComportName();
    EXPECT_TRUE(first->SerialNumber().isEmpty());
    EXPECT_TRUE(first->ComportName().isEmpty());
    EXPECT_EQ(first->DeviceType(), ftdiDeviceUnknown);
}

TEST(FTDIEEPROMData, LimitsAreKept)
{
    TFTDI_EEPROM_Data data;
    EXPECT_EQ(data.Version(), 2);
    // A version outside the accepted range is ignored without an error, and the starting value of
    // 2 stays.
    data.SetVersion(6);
    EXPECT_EQ(data.Version(), 2);
    data.SetManufacturer(QStringLiteral("Qelmaro"));
    // One character more than the text before. A text that is too long is refused whole and the
    // earlier one kept, unlike the list entries above, which cut theirs.
    data.SetManufacturer(QStringLiteral("Qelmaro!"));
    EXPECT_EQ(data.Manufacturer(), QStringLiteral("Qelmaro"));
    // Nine characters are too many here, and as no serial number was set before, it stays empty.
    data.SetSerialNumber(QStringLiteral("123456789"));
    EXPECT_TRUE(data.SerialNumber().isEmpty());
    data.SetMaxPower(500);
    // 500 is the largest value that holds; 501 changes nothing.
    data.SetMaxPower(501);
    EXPECT_EQ(data.MaxPower(), 500);

    // Starts with its own defaults, so the values checked below can only have come through Assign.
    TFTDI_EEPROM_Data copy;
    copy.Assign(&data);
    EXPECT_EQ(copy.Manufacturer(), QStringLiteral("Qelmaro"));
    EXPECT_EQ(copy.MaxPower(), 500);
}
