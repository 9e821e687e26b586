/*
 * Checks the data layer of the port list on its own, with no timers, operating system ports or
 * modem traffic behind it. The first group calls the known-modem functions as plain functions: a
 * lookup turns USB IDs, description and chip into a table row, and that row then supplies the
 * captions, type IDs and flags written into a port entry. The second group works on a port
 * collection through a fixture and covers adding, copying, sorting, searching, filtering and
 * deleting entries. The last does the same for the smaller collection of Bluetooth serial ports,
 * which also supplies the device names for the captions.
 */
#include "transport/CommPortListHolder.h"

#include "platform/Exceptions.h"
#include "platform/PortSources.h"
#include "transport/FTDI_ChipClass.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the files compiled with it.
namespace CommPortListHolderTestFile {

using namespace KnownModems;

namespace {

// Names in collection order, hidden entries included, so a comparison checks the order as well as
// the content.
QStringList PortNames(const TCommunicationPortListItems& Items)
{
    QStringList names;
    for (Integer i = 0; i < Items.Count(); ++i)
        names.append(Items.GetItem(i)->ComportNev());
    return names;
}

// Same order as PortNames, but without the hidden entries: the filters only switch a flag and
// leave the entry in the collection.
QStringList VisibleNames(const TCommunicationPortListItems& Items)
{
    QStringList names;
    for (Integer i = 0; i < Items.Count(); ++i)
        if (Items.GetItem(i)->Visible())
            names.append(Items.GetItem(i)->ComportNev());
    return names;
}

// Googletest builds a new fixture for each test, so every test starts with an empty collection and
// may reuse port names.
class PortItemsTest : public ::testing::Test
{
protected:
    // The name also serves as the description, because AddNewItem refuses an empty one. It also
    // returns null for a name already present, and the result is used here unchecked, so a test
    // must pass distinct names. Group 1000 holds the serial ports, 2000 the Bluetooth LE entries.
    TCommunicationPortListItem* AddPort(const QString& Name, Integer Group = 1000)
    {
        TCommunicationPortListItem* item = FItems->AddNewItem(Name, Name, QString());
        item->SetGroupID(Group);
        return item;
    }

    TOwnedPtr<TCommunicationPortListItems> FItems = CreateOwned<TCommunicationPortListItems>(nullptr);
};

} // namespace

// ---- the known-modem table --------------------------------------------------------------------------------
TEST(KnownModemTable, MatchesByIdsPatternAndChipInRowOrder)
{
    // One lookup and the table row it must give; -1 stands for no match.
    struct Case
    {
        Word VID, PID;
        const char* Description;
        Integer Chip;
        Integer Row;
    };
    // Neighbouring cases differ in one input, so a failure points at the rule that broke. The
    // first two differ only in the chip, and the lower-case "mut847-2 XYZ" differs only in case
    // from the text that gives row 5. "HART-USB/RS485 MODEM Ex" starts with the whole text of row
    // 1 and still gives row 2, so row 1 compares exactly and is no prefix row.
    const Case cases[] = {
        // Plain HART-USB modem: exact description, chip 232BM only.
        {0x0403, 0x6001, "USB <-> Serial", ftdiDevice232BM, 0},
        {0x0403, 0x6001, "USB <-> Serial", ftdiDevice232R, -1},
        {0x0403, 0x6001, "USB <-> Serial Cable", ftdiDevice232BM, -1},
        // The right description on the wrong chip matches nothing.
        {0x0403, 0x6001, "MUT847-2", ftdiDevice232BM, -1},
        {0x0403, 0x6001, "HART-USB/RS485 MODEM", ftdiDevice232R, 1},
        {0x0403, 0x6001, "HART-USB/RS485 MODEM Ex", ftdiDevice232R, 2},
        // A trailing blank: neither row 2 nor row 1.
        {0x0403, 0x6001, "HART-USB/RS485 MODEM Ex ", ftdiDevice232R, -1},
        {0x0403, 0x6001, "HART-USB/RS485 MODEM QJ", ftdiDevice232R, 10},
        {0x0403, 0x6001, "HART-USB/RS485 MODEM Ex QJ", ftdiDevice232R, 11},
        // Prefix rows.
        {0x0403, 0x6001, "MUT847-0", ftdiDevice232R, 3},
        {0x0403, 0x6001, "MUT847-1 rev B", ftdiDevice232R, 4},
        {0x0403, 0x6001, "MUT847-2 XYZ", ftdiDevice232R, 5},
        {0x0403, 0x6001, "MUT847-3", ftdiDevice232R, 6},
        {0x0403, 0x6001, "MUT847-4", ftdiDevice232R, 7},
        {0x0403, 0x6001, "mut847-2 XYZ", ftdiDevice232R, -1},
        {0x0403, 0x6001, "MUT847-", ftdiDevice232R, -1},
        {0x0403, 0x6001, "ZQM-70-0 A", ftdiDevice232R, 12},
        {0x0403, 0x6001, "ZQM-77-1", ftdiDevice232R, 13},
        // Other USB IDs.
        {0x0403, 0x6015, "MUT847-2", ftdiDevice232R, -1},
        {0x0404, 0x6001, "MUT847-2", ftdiDevice232R, -1},
        // The Bluetooth rows carry no USB IDs: a device whose IDs could not be read does not reach them.
        {0x0000, 0x0000, "MUT847-BT Tank", ftdiDeviceUnknown, -1},
        {0x0000, 0x0000, "MUT847 LE", ftdiDevice232R, -1},
    };
    for (const Case& c : cases) {
        // Both outputs start with values no lookup produces, which shows what FindKnownModem
        // writes: a miss sets the index to -1 but leaves the caption alone.
        QString caption = QStringLiteral("untouched");
        Integer index = 99;
        const bool found = FindKnownModem(c.VID, c.PID, QString::fromUtf8(c.Description), c.Chip, caption, index);
        EXPECT_EQ(index, c.Row) << c.Description;
        // The return value and the index must agree, so a caller may test either one.
        EXPECT_EQ(found, c.Row >= 0) << c.Description;
        // The guard is needed for the subscript: with -1 it would read in front of the table.
        if (c.Row >= 0)
            EXPECT_EQ(caption, QString::fromUtf8(Rows[c.Row].Caption)) << c.Description;
        else
            EXPECT_EQ(caption, QStringLiteral("untouched")) << c.Description;
    }
}

TEST(KnownModemTable, PatternsAndGroups)
{
    // In the source "\\!" is the two characters \! at the end of the pattern. They turn the exact
    // comparison into a prefix comparison, and the bare prefix with nothing after it already
    // matches.
    EXPECT_TRUE(DescriptionMatches(QStringLiteral("MUT847-BT\\!"), QStringLiteral("MUT847-BT")));
    // A text shorter than the prefix does not match, even though the prefix begins with it.
    EXPECT_FALSE(DescriptionMatches(QStringLiteral("MUT847-BT\\!"), QStringLiteral("MUT847")));
    EXPECT_FALSE(DescriptionMatches(QStringLiteral("USB <-> Serial"), QStringLiteral("usb <-> serial")));
    // The marker is cut off; a pattern without one comes back unchanged.
    EXPECT_EQ(PatternPrefix(QStringLiteral("MUT847-BT\\!")), QStringLiteral("MUT847-BT"));
    EXPECT_EQ(PatternPrefix(QStringLiteral("USB <-> Serial")), QStringLiteral("USB <-> Serial"));

    // The Bluetooth rows are reached by their group, since the lookup by USB IDs never gives them.
    EXPECT_EQ(RowOfGroup(GroupClassicBluetooth), 8);
    EXPECT_EQ(RowOfGroup(GroupBluetoothLE), 9);
    EXPECT_EQ(RowOfGroup(5), -1);
    EXPECT_EQ(Rows[8].TypeID, 101);
    EXPECT_EQ(Rows[9].SubTypeID, 2001);
    // Row() checks its range and gives null, unlike a plain subscript of Rows. The last row is 13,
    // so 14 is the first index outside.
    EXPECT_EQ(Row(14), nullptr);
}

TEST(KnownModemTable, CaptionRules)
{
    // One template serves two texts: BuildCaption puts the port name in front and the modem name
    // in brackets, while StripCaptionPlaceholders leaves the modem name alone, without port,
    // brackets or stray blanks.
    const QString row5 = QString::fromUtf8(Rows[5].Caption);
    EXPECT_EQ(BuildCaption(row5, QStringLiteral("ttyUSB0"), QString()),
              QStringLiteral("ttyUSB0 [Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS]"));
    EXPECT_EQ(BuildShortCaption(QString::fromUtf8(Rows[5].ShortCaption), QStringLiteral("ttyUSB0"), QString()),
              QStringLiteral("ttyUSB0 [MUT-847]"));
    EXPECT_EQ(StripCaptionPlaceholders(row5), QStringLiteral("Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS"));

    // The Bluetooth caption with and without a device name.
    const QString row8 = QString::fromUtf8(Rows[8].Caption);
    EXPECT_EQ(BuildCaption(row8, QStringLiteral("rfcomm0"), QStringLiteral("MUT847-BT Tank")),
              QStringLiteral("rfcomm0 [Qelmaro MUT-847-BT (MUT847-BT Tank) HART-Bluetooth MODEM]"));
    // Without a device name its parentheses go too, and a single blank remains between
    // "MUT-847-BT" and "HART-Bluetooth".
    EXPECT_EQ(BuildCaption(row8, QStringLiteral("rfcomm0"), QString()),
              QStringLiteral("rfcomm0 [Qelmaro MUT-847-BT HART-Bluetooth MODEM]"));
    EXPECT_EQ(StripCaptionPlaceholders(row8), QStringLiteral("Qelmaro MUT-847-BT HART-Bluetooth MODEM"));
    EXPECT_EQ(
        BuildShortCaption(QString::fromUtf8(Rows[8].ShortCaption), QStringLiteral("rfcomm0"), QStringLiteral("Tank")),
        QStringLiteral("rfcomm0 [MUT-847-BT (Tank)]"));

    // A short template without the port placeholder is shown without the port name.
    EXPECT_EQ(BuildShortCaption(QStringLiteral("MUT-847"), QStringLiteral("ttyUSB0"), QString()),
              QStringLiteral("MUT-847"));
    // The device name is handled differently from the port name: with no placeholder for it in the
    // template, it is appended in parentheses instead of being dropped.
    EXPECT_EQ(BuildShortCaption(QStringLiteral("MUT-847"), QStringLiteral("ttyUSB0"), QStringLiteral("x")),
              QStringLiteral("MUT-847 (x)"));
    // Only the first placeholder of each kind goes.
    EXPECT_EQ(StripCaptionPlaceholders(QStringLiteral("%ComportName%a%ComportName%%BTName%b%BTName%")),
              QStringLiteral("a%ComportName%b%BTName%"));
}

TEST(KnownModemTable, ModemFieldsFollowTheRowAndTheBluetoothName)
{
    // The captions draw on two collections: the entry to be filled belongs to items, while btPorts
    // only supplies the Bluetooth device name that goes with a port name.
    auto items = CreateOwned<TCommunicationPortListItems>(nullptr);
    auto btPorts = CreateOwned<TMUT847BTPortListItems>(nullptr);
    btPorts->AddNewItem(QStringLiteral("MUT847-BT Tank"), QStringLiteral("1A7DDA7113"), QStringLiteral("rfcomm0"));

    TCommunicationPortListItem* usb =
        items->AddNewItem(QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB0"), QString());
    // btPorts has no entry for ttyUSB0, so the caption gets no device name. The row supplies the
    // flags, the type IDs and the caption templates.
    WriteModemFields(usb, 5, QStringLiteral("ttyUSB0"), btPorts.get());
    EXPECT_TRUE(usb->QelUSBModem());
    EXPECT_TRUE(usb->DisabledModemDTRChanged());
    EXPECT_TRUE(usb->HasMoreModemSettings());
    EXPECT_TRUE(usb->EnabledMoreModemSettings());
    EXPECT_EQ(usb->TypeID(), 100);
    EXPECT_EQ(usb->SubTypeID(), 2);
    EXPECT_EQ(usb->Caption(), QStringLiteral("ttyUSB0 [Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS]"));
    EXPECT_EQ(usb->ShortCaption(), QStringLiteral("ttyUSB0 [MUT-847]"));
    // The alias is the row's caption without its placeholders, so it stays the same whatever port
    // the modem is on.
    EXPECT_EQ(usb->AliasName(), QStringLiteral("Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS"));
    EXPECT_EQ(usb->DescriptionAndCaptionName(), usb->AliasName());

    TCommunicationPortListItem* bt = items->AddNewItem(QStringLiteral("rfcomm0"), QStringLiteral("rfcomm0"), QString());
    // The name in parentheses is found in btPorts by the port name rfcomm0; the entry itself was
    // added without one.
    WriteModemFields(bt, 8, QStringLiteral("rfcomm0"), btPorts.get());
    EXPECT_EQ(bt->Caption(), QStringLiteral("rfcomm0 [Qelmaro MUT-847-BT (MUT847-BT Tank) HART-Bluetooth MODEM]"));

    // A row outside the table changes nothing.
    WriteModemFields(usb, 14, QStringLiteral("ttyUSB0"), nullptr);
    EXPECT_EQ(usb->SubTypeID(), 2);
}

// ---- entries ----------------------------------------------------------------------------------------------
TEST_F(PortItemsTest, NewEntryDefaults)
{
    TCommunicationPortListItem* item = FItems->Add();
    EXPECT_TRUE(item->ItemIsNew());
    EXPECT_TRUE(item->Visible());
    // The type IDs start at -1 but the group at 0, which is neither 1000 nor 2000: an entry made
    // by Add() belongs to no port group until one is set.
    EXPECT_EQ(item->TypeID(), -1);
    EXPECT_EQ(item->SubTypeID(), -1);
    EXPECT_EQ(item->GroupID(), 0);
    EXPECT_FALSE(item->Used());
    EXPECT_FALSE(item->IsQelCompatible());
}

TEST_F(PortItemsTest, AddNewItemCaptionsAndRefusals)
{
    // This overload has only texts to go by and tells the kind of port from the device path:
    // "\Device\Serial0" makes a built-in port with a fixed caption, "\Device\BthModem2" sets the
    // Bluetooth flag and shows the path itself.
    TCommunicationPortListItem* serial =
        FItems->AddNewItem(QStringLiteral("COM1"), QStringLiteral("\\Device\\Serial0"), QStringLiteral("s"));
    ASSERT_TRUE(serial);
    EXPECT_EQ(serial->Caption(), QStringLiteral("COM1 [serial port]"));
    EXPECT_TRUE(serial->RealComport());
    EXPECT_EQ(serial->ShortCaption(), QStringLiteral("s"));

    TCommunicationPortListItem* bt =
        FItems->AddNewItem(QStringLiteral("COM5"), QStringLiteral("\\Device\\BthModem2"), QString());
    ASSERT_TRUE(bt);
    EXPECT_EQ(bt->Caption(), QStringLiteral("COM5 [\\Device\\BthModem2]"));
    EXPECT_TRUE(bt->BluetoothModem());
    EXPECT_FALSE(bt->RealComport());

    // The port name is the key: COM1 is refused although its description is new. An empty name or
    // description is refused as well. A refusal returns null and adds nothing, so callers have to
    // check the result.
    EXPECT_EQ(FItems->AddNewItem(QStringLiteral("COM1"), QStringLiteral("again"), QString()), nullptr);
    EXPECT_EQ(FItems->AddNewItem(QStringLiteral("COM9"), QString(), QString()), nullptr);
    EXPECT_EQ(FItems->AddNewItem(QString(), QStringLiteral("x"), QString()), nullptr);
    EXPECT_EQ(FItems->Count(), 2);
}

TEST_F(PortItemsTest, AddNewItemFromThePortSourceByKind)
{
    struct Case
    {
        TPortKind Kind;
        const char* Name;
        const char* Description;
        const char* Caption;
        bool Real;
        bool Bluetooth;
    };
    // Here the kind is given by the port source, so an empty description is accepted and the
    // caption falls back to a text for the kind. Only ttyUSB0 has a description, and it takes the
    // place of that text. An extra port counts as a real port, just like ttyS0.
    const Case cases[] = {
        {pkSerial, "ttyS0", "", "ttyS0 [serial port]", true, false},
        {pkUsbSerial, "ttyUSB0", "MUT847-2 XYZ", "ttyUSB0 [MUT847-2 XYZ]", false, false},
        {pkUsbAcm, "ttyACM0", "", "ttyACM0 [USB serial port]", false, false},
        {pkBluetooth, "rfcomm0", "", "rfcomm0 [Bluetooth serial port]", false, true},
        {pkExtra, "/dev/pts/4", "", "/dev/pts/4 [extra port]", true, false},
    };
    for (const Case& c : cases) {
        TPortInfo port;
        port.Kind = c.Kind;
        port.Name = QString::fromUtf8(c.Name);
        port.Description = QString::fromUtf8(c.Description);
        TCommunicationPortListItem* item = FItems->AddNewItem(port);
        ASSERT_TRUE(item) << c.Name;
        EXPECT_EQ(item->Caption(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(item->RealComport(), c.Real) << c.Name;
        EXPECT_EQ(item->BluetoothModem(), c.Bluetooth) << c.Name;
        // The same port again is refused by its name, as in the overload that takes texts.
        EXPECT_EQ(FItems->AddNewItem(port), nullptr) << c.Name;
    }
}

TEST_F(PortItemsTest, SetterReportsOnlyARealChange)
{
    TCommunicationPortListItem* item = AddPort(QStringLiteral("ttyS0"));
    int changes = 0;
    // Attached after AddPort, so that adding the entry is not counted. Of the three setter calls
    // below only the first alters a value, hence one report.
    FItems->OnChanged = [&](TObject*) { ++changes; };
    item->SetUsed(true);
    item->SetUsed(true);
    item->SetCaption(item->Caption());
    EXPECT_EQ(changes, 1);

    // Inside an update the collection reports once at its end.
    changes = 0;
    FItems->SetAllItemTorlendoState(true);
    EXPECT_EQ(changes, 1);
}

TEST_F(PortItemsTest, AssignCopiesEveryFieldAndRefusesOtherClasses)
{
    TCommunicationPortListItem* source = AddPort(QStringLiteral("ttyUSB0"));
    // Row 7 fills the flags, type IDs and captions in one go. The setters after it move further
    // fields off their defaults, such as Visible and ItemIsNew, which start as true, so that a
    // field left out of Assign would show up.
    WriteModemFields(source, 7, QStringLiteral("ttyUSB0"), nullptr);
    source->SetUsed(true);
    source->SetSiblingComportNev(QStringLiteral("rfcomm0"));
    source->SetBLEIdentifier(QStringLiteral("id"));
    source->SetVisible(false);
    source->SetItemIsNew(false);

    auto other = CreateOwned<TCommunicationPortListItems>(nullptr);
    int changes = 0;
    other->OnChanged = [&](TObject*) { ++changes; };
    TCommunicationPortListItem* copy = other->Add();
    // Cleared so that a report from Add() does not count; only Assign is measured, and it copies
    // without reporting to the collection of the target.
    changes = 0;
    copy->Assign(source);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(copy->ComportNev(), source->ComportNev());
    EXPECT_EQ(copy->Caption(), source->Caption());
    EXPECT_EQ(copy->ShortCaption(), source->ShortCaption());
    // Row 7 has subtype 4, where row 5 has 2.
    EXPECT_EQ(copy->SubTypeID(), 4);
    EXPECT_EQ(copy->GroupID(), 1000);
    EXPECT_TRUE(copy->Used());
    EXPECT_TRUE(copy->QelUSBModem());
    EXPECT_FALSE(copy->Visible());
    EXPECT_FALSE(copy->ItemIsNew());
    EXPECT_EQ(copy->SiblingComportNev(), QStringLiteral("rfcomm0"));
    EXPECT_EQ(copy->BLEIdentifier(), QStringLiteral("id"));

    auto devices = CreateOwned<TFTDI_DeviceNodeItems>(nullptr);
    // An entry of another collection class and a null source both throw instead of leaving a
    // half-filled copy unnoticed.
    EXPECT_THROW(copy->Assign(devices->AddNewItem()), EConvertError);
    EXPECT_THROW(copy->Assign(nullptr), EConvertError);
}

TEST_F(PortItemsTest, SortIsCaseInsensitiveTextOrder)
{
    for (const char* name : {"ttyS2", "ttyUSB0", "ttyS10", "rfcomm0", "TTYS1"})
        AddPort(QString::fromLatin1(name));
    FItems->Sort();
    // Digits compare as text, so ttyS10 comes before ttyS2 ('1' is less than '2'). TTYS1 stands
    // before ttyS10 because, case aside, it is the beginning of it; a case-sensitive order would
    // put it first, ahead of rfcomm0.
    EXPECT_EQ(PortNames(*FItems), (QStringList{"rfcomm0", "TTYS1", "ttyS10", "ttyS2", "ttyUSB0"}));
}

TEST_F(PortItemsTest, SiblingAndSearches)
{
    TCommunicationPortListItem* usb = AddPort(QStringLiteral("ttyUSB0"));
    TCommunicationPortListItem* bt = AddPort(QStringLiteral("rfcomm0"));
    usb->SetSiblingComportNev(QStringLiteral("rfcomm0"));
    bt->SetSiblingComportNev(QStringLiteral("ttyUSB0"));
    // The link is stored as a name and looked up in the owning collection at each call. Each side
    // keeps its own name, so both must be set, and changing one leaves the other as it is.
    EXPECT_EQ(usb->SiblingItem(), bt);
    EXPECT_EQ(bt->SiblingItem(), usb);
    bt->SetSiblingComportNev(QStringLiteral("ttyUSB9"));
    EXPECT_EQ(bt->SiblingItem(), nullptr);

    // Searches the other way round: the result is the entry that names rfcomm0 as its sibling, not
    // rfcomm0 itself.
    EXPECT_EQ(FItems->FoundItemBySiblingComportNev(QStringLiteral("rfcomm0")), usb);
    EXPECT_EQ(FItems->FoundItemBySiblingComportNev(QString()), nullptr);
    // Searches respect case, although Sort ignores it.
    EXPECT_EQ(FItems->FoundItemByComportNev(QStringLiteral("TTYUSB0")), nullptr);
    EXPECT_EQ(FItems->FoundUsedItemByComportNev(QStringLiteral("ttyUSB0")), nullptr);
    usb->SetUsed(true);
    EXPECT_EQ(FItems->FoundUsedItemByComportNev(QStringLiteral("ttyUSB0")), usb);

    // An entry outside a port collection has no sibling.
    auto lone = CreateOwned<TCommunicationPortListItem>(nullptr);
    lone->SetSiblingComportNev(QStringLiteral("ttyUSB0"));
    EXPECT_EQ(lone->SiblingItem(), nullptr);

    EXPECT_TRUE(FItems->DelItemByComportNev(QStringLiteral("rfcomm0")));
    EXPECT_FALSE(FItems->DelItemByComportNev(QStringLiteral("rfcomm0")));
    // usb still holds the name rfcomm0, but the lookup now finds nothing, so deleting an entry
    // leaves no dangling pointer in its sibling.
    EXPECT_EQ(usb->SiblingItem(), nullptr);
}

TEST_F(PortItemsTest, FirstFreeMakerModemPrefersUsbOrLeOverClassicBluetooth)
{
    // The classic Bluetooth modem is added first on purpose: the maker search must pass over it
    // for the USB modem, while the general search just takes the first free modem in collection
    // order.
    AddPort(QStringLiteral("rfcomm0"))->SetQelBTModem(true);
    AddPort(QStringLiteral("ttyS0"));
    TCommunicationPortListItem* usb = AddPort(QStringLiteral("ttyUSB0"));
    usb->SetQelUSBModem(true);
    EXPECT_EQ(FItems->GetFirstUnUsedQelmaroModemItem(), usb);
    EXPECT_EQ(FItems->GetFirstUnUsedModemItem()->ComportNev(), QStringLiteral("rfcomm0"));

    // Used, held by another program, disabled or hidden: not free.
    usb->SetUsed(true);
    // Each step clears the previous obstacle before it sets the next, so every flag is shown to be
    // enough by itself. The USB modem stays hidden afterwards, which is why disabling rfcomm0
    // leaves no free maker modem; ttyS0 is not one.
    EXPECT_EQ(FItems->GetFirstUnUsedQelmaroModemItem()->ComportNev(), QStringLiteral("rfcomm0"));
    usb->SetUsed(false);
    usb->SetOutUsed(true);
    EXPECT_EQ(FItems->GetFirstUnUsedQelmaroModemItem()->ComportNev(), QStringLiteral("rfcomm0"));
    usb->SetOutUsed(false);
    usb->SetVisible(false);
    EXPECT_EQ(FItems->GetFirstUnUsedQelmaroModemItem()->ComportNev(), QStringLiteral("rfcomm0"));
    FItems->FoundItemByComportNev(QStringLiteral("rfcomm0"))->SetDisabled(true);
    EXPECT_EQ(FItems->GetFirstUnUsedQelmaroModemItem(), nullptr);

    TCommunicationPortListItem* ble = AddPort(QStringLiteral("AA:BB"), 2000);
    ble->SetQelBLEModem(true);
    ble->SetSubTypeID(2001);
    EXPECT_EQ(FItems->GetFirstUnUsedQelmaroModemItem(), ble);
    EXPECT_EQ(FItems->GetFirstUnUsedQelmaroBLEModemItem(), ble);
    EXPECT_EQ(FItems->GetFirstUnUsedModemItemBySubTypeID(2001), ble);
    // rfcomm0 is still disabled, and the Bluetooth LE modem does not count as a classic one.
    EXPECT_EQ(FItems->GetFirstUnUsedQelmaroBTModemItem(), nullptr);
}

TEST_F(PortItemsTest, VisibilityFiltersWorkPerGroup)
{
    // One entry of each sort: a built-in port, a maker USB modem, an unknown USB port and a maker
    // Bluetooth LE modem.
    AddPort(QStringLiteral("ttyS0"))->SetRealComport(true);
    AddPort(QStringLiteral("ttyUSB0"))->SetQelUSBModem(true);
    AddPort(QStringLiteral("ttyUSB1"));
    TCommunicationPortListItem* ble = AddPort(QStringLiteral("AA:BB"), 2000);
    ble->SetQelBLEModem(true);

    // -1 applies the filter to all groups. Each filter sets the visibility afresh and does not
    // narrow the previous result: ttyS0 is hidden here and shown again by the next call.
    FItems->SetVisibleOnOnlyQelCompatible(-1);
    EXPECT_EQ(VisibleNames(*FItems), (QStringList{"ttyUSB0", "AA:BB"}));
    // The wider "compatible" filter lets the built-in port through as well. AA:BB is a compatible
    // modem too, but it lies outside group 1000 and is hidden.
    FItems->SetVisibleOnOnlyCompatible(1000);
    EXPECT_EQ(VisibleNames(*FItems), (QStringList{"ttyS0", "ttyUSB0"}));
    // Built-in serial ports stay visible with the not-compatible filter.
    FItems->SetVisibleOnOnlyNotCompatible(-1);
    EXPECT_EQ(VisibleNames(*FItems), (QStringList{"ttyS0", "ttyUSB1"}));
    // A filter for group 2000 hides every serial port.
    FItems->SetVisibleOnAll(2000);
    EXPECT_EQ(VisibleNames(*FItems), QStringList{"AA:BB"});
    FItems->SetAllItemVisibleState(false, -1);
    EXPECT_TRUE(VisibleNames(*FItems).isEmpty());
    FItems->SetVisibleOnAll(-1);
    EXPECT_EQ(VisibleNames(*FItems).size(), 4);
}

TEST_F(PortItemsTest, MarkingAndDeletingByFlags)
{
    AddPort(QStringLiteral("ttyS0"));
    TCommunicationPortListItem* ble1 = AddPort(QStringLiteral("AA"), 2000);
    ble1->SetQelBLEModem(true);
    ble1->SetBLEPaired(true);
    AddPort(QStringLiteral("BB"), 2000)->SetQelBLEModem(true);
    EXPECT_EQ(FItems->BLEPairedCount(), 1);

    // Mark and sweep: mark all Bluetooth LE entries, clear the mark on those still wanted, then
    // delete what is marked. AA goes, BB is spared, and ttyS0 was never marked because it is in
    // the serial group.
    FItems->SetAllBLEItemTorlendoState(true);
    FItems->FoundItemByComportNev(QStringLiteral("BB"))->SetTorlendo(false);
    FItems->DelAllTorlendoItem();
    EXPECT_EQ(PortNames(*FItems), (QStringList{"ttyS0", "BB"}));

    FItems->SetAllItemNewAddState(false);
    EXPECT_FALSE(FItems->FirstItem()->ItemIsNew());
    FItems->SetAllItemTestRefreshCompletedState(true);
    EXPECT_TRUE(FItems->LastItem()->TestRefreshCompleted());

    // Works without the marks: BB goes although its mark was cleared above.
    FItems->DelAllBLEItem();
    EXPECT_EQ(PortNames(*FItems), QStringList{"ttyS0"});
}

// ---- Bluetooth serial ports of the modem ---------------------------------------------------------------------
TEST(MUT847BTPortList, EntriesSearchesAndUserName)
{
    auto list = CreateOwned<TMUT847BTPortListItems>(nullptr);
    TMUT847BTPortListItem* a =
        list->AddNewItem(QStringLiteral("MUT847-BT Tank"), QStringLiteral("1A7DDA7113"), QStringLiteral("rfcomm0"));
    TMUT847BTPortListItem* b =
        list->AddNewItem(QStringLiteral("Phone"), QStringLiteral("112233"), QStringLiteral("rfcomm1"));
    // The user's part is what follows "MUT847-BT" in the device name, with its leading blank kept.
    // A name without that beginning, such as "Phone", gives an empty text.
    EXPECT_EQ(a->BTNameByUser(), QStringLiteral(" Tank"));
    EXPECT_EQ(b->BTNameByUser(), QString());
    EXPECT_FALSE(a->SelDel());
    EXPECT_FALSE(a->BLEModulType());

    EXPECT_EQ(list->FindItemByBTName(QStringLiteral("Phone")), b);
    EXPECT_EQ(list->FindItemByBTAssocBdAddr(QStringLiteral("1A7DDA7113")), a);
    EXPECT_EQ(list->FindItemByBTComportName(QStringLiteral("rfcomm1")), b);
    // The port name is compared with its case here too.
    EXPECT_EQ(list->FindItemByBTComportName(QStringLiteral("RFCOMM1")), nullptr);

    // The same mark and sweep as in the port collection: only the entry whose mark is cleared
    // survives, so b must not be used after the deletion.
    list->SetAllItemSelDelState(true);
    a->SetSelDel(false);
    list->DelAllSelDelItem();
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->FirstItem(), a);

    auto copy = CreateOwned<TMUT847BTPortListItems>(nullptr);
    // Assigning the collection carries over its entries with their fields, not just the settings
    // of the list.
    copy->Assign(list.get());
    ASSERT_EQ(copy->Count(), 1);
    EXPECT_EQ(copy->FirstItem()->BTComPortName(), QStringLiteral("rfcomm0"));
}

} // namespace CommPortListHolderTestFile
