/*
 * Presents the FTDI ports that an IPortSource reports as a list of chip entries, and keeps track
 * of one port as the open device. FtdiPortsOf filters the source afresh for each count, presence
 * check and open, while FDeviceList keeps what CreateDeviceInfoList last wrote. TDeviceValues
 * carries the values of an entry between ports and items. Opening takes no handle: it records a
 * flag and the port's name, which GetComPortNum and GetDeviceDriverVer use later. Opening twice,
 * or closing what is not open, throws EInvalidOperation.
 */
#include "transport/FTDI_ChipClass.h"

#include "platform/Exceptions.h"
#include "platform/PortSources.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

constexpr Word FtdiVendorID = 0x0403;
// The items cut longer texts to these lengths, and the lookups on fresh ports cut the same way, so
// that a text taken from an item still finds its device.
constexpr int MaxSerialNumberLength = 16;
constexpr int MaxDescriptionLength = 64;

// A simulator's port that stands for an FTDI device (it says so in the port registry) is taken as one, so
// that it is offered as the modem it simulates.
bool IsFtdiPort(const TPortInfo& Port)
{
    // The driver name is not enough for such a port: it must carry USB attributes with the FTDI
    // vendor ID.
    if (Port.Kind == pkExtra)
        return Port.HasUsbDevice && Port.VendorID == FtdiVendorID;
    // The driver name alone is enough here, so a port whose USB attributes can't be read still
    // counts; CreateDeviceInfoList relies on that to keep its entry.
    return Port.Kind == pkUsbSerial
           && (Port.Driver == QLatin1String("ftdi_sio") || (Port.HasUsbDevice && Port.VendorID == FtdiVendorID));
}

QList<TPortInfo> FtdiPortsOf(const IPortSource* Source)
{
    QList<TPortInfo> ports;
    // A missing source counts as one without ports, so callers can loop over the result without a
    // check of their own.
    if (!Source)
        return ports;
    for (const TPortInfo& port : Source->Ports())
        if (IsFtdiPort(port))
            ports.append(port);
    return ports;
}

// The values of one device entry, as read now.
struct TDeviceValues
{
    // The order of these fields matters: ValuesOf and InsertNewItem fill the struct by position,
    // and as PID and VID share a type, swapping them would still compile.
    Cardinal Flags = 0;
    ftdiDeviceChipType DeviceType = ftdiDeviceUnknown;
    Cardinal ID = 0;
    Cardinal LocID = 0;
    Word PID = 0;
    Word VID = 0;
    QString SerialNumber;
    QString Description;
    Cardinal DeviceHandle = 0;
    QString ComportName;
};

// Flags and DeviceHandle keep their zero defaults, since nothing here takes them from the port.
TDeviceValues ValuesOf(const TPortInfo& Port)
{
    TDeviceValues values;
    values.DeviceType =
        FtdiChipTypeFromDeviceTypeNumber(FtdiDeviceTypeFromBcdDevice(Port.BcdDevice, !Port.SerialNumber.isEmpty()));
    // Vendor in the high half, product in the low: 0x0403 and 0x6001 give 0x04036001. The cast
    // must come before the shift, as a Word would otherwise be promoted to a signed int.
    values.ID = (Cardinal(Port.VendorID) << 16) | Port.ProductID;
    values.LocID = UsbLocationToLocID(Port.UsbLocation);
    values.PID = Port.ProductID;
    values.VID = Port.VendorID;
    values.SerialNumber = Port.SerialNumber;
    values.Description = Port.Description;
    values.ComportName = Port.Name;
    return values;
}

TDeviceValues ValuesOf(const TFTDI_DeviceNodeItem& Item)
{
    return {Item.Flags(), Item.DeviceType(),   Item.ID(),          Item.LocID(),        Item.PID(),
            Item.VID(),   Item.SerialNumber(), Item.Description(), Item.DeviceHandle(), Item.ComportName()};
}

void WriteValues(TFTDI_DeviceNodeItem& Item, const TDeviceValues& Values)
{
    // The bracket groups the ten setters into one update of the item.
    Item.BeginUpdate();
    Item.SetFlags(Values.Flags);
    Item.SetDeviceType(Values.DeviceType);
    Item.SetID(Values.ID);
    Item.SetLocID(Values.LocID);
    Item.SetPID(Values.PID);
    Item.SetVID(Values.VID);
    Item.SetSerialNumber(Values.SerialNumber);
    Item.SetDescription(Values.Description);
    Item.SetDeviceHandle(Values.DeviceHandle);
    Item.SetComportName(Values.ComportName);
    Item.EndUpdate();
}

// The previous entry of a device: same serial number, else same location; among several (the ports of a
// multi-port chip share both) the one of the same port.
bool PreviousEntry(const std::vector<TDeviceValues>& Previous, const TPortInfo& Port, TDeviceValues& Found)
{
    const Cardinal locID = UsbLocationToLocID(Port.UsbLocation);
    int best = -1;
    for (int i = 0; i < static_cast<int>(Previous.size()); ++i) {
        const TDeviceValues& p = Previous[i];
        // An empty serial number must not match, or every device without one would look like the
        // same device.
        const bool bySerial = !Port.SerialNumber.isEmpty() && p.SerialNumber == Port.SerialNumber;
        // Location 0 means that none could be derived, so it identifies nothing.
        const bool byLocation = locID != 0 && p.LocID == locID;
        if (!bySerial && !byLocation)
            continue;
        // The first match stands until an entry with the same port name replaces it. With ttyUSB0
        // and ttyUSB1 on one chip, a search for ttyUSB1 first takes index 0, then moves to index 1
        // and stops.
        if (best < 0 || p.ComportName == Port.Name)
            best = i;
        if (p.ComportName == Port.Name)
            break;
    }
    if (best < 0)
        return false;
    Found = Previous[best];
    return true;
}

} // namespace

// Accepts 0, 2 and 4 to 9 as they are; other numbers, such as 1, 3 or 10, become
// ftdiDeviceUnknown, so that the cast never sees them.
ftdiDeviceChipType FtdiChipTypeFromDeviceTypeNumber(Integer aDeviceType)
{
    if (aDeviceType == 0 || aDeviceType == 2 || (aDeviceType >= 4 && aDeviceType <= 9))
        return static_cast<ftdiDeviceChipType>(aDeviceType);
    return ftdiDeviceUnknown;
}

// Packs a USB path into a number, bus first and then four bits for each port: "1-2.3" goes 0x1,
// 0x12, 0x123. A path that can't be packed gives 0, which the searches by location treat as "no
// location".
Cardinal UsbLocationToLocID(const QString& aLocation)
{
    const qsizetype dash = aLocation.indexOf(QLatin1Char('-'));
    // Covers both a missing dash (-1) and a path with no bus before it (0).
    if (dash <= 0)
        return 0;
    bool ok = false;
    const quint64 bus = aLocation.left(dash).toULongLong(&ok);
    if (!ok)
        return 0;
    quint64 value = bus;
    for (const QString& part : aLocation.mid(dash + 1).split(QLatin1Char('.'))) {
        const uint port = part.toUInt(&ok);
        // A port above 15 would spill into the digit before it. An empty part, as in "1-", fails
        // the conversion and ends here too.
        if (!ok || port > 15)
            return 0;
        value = (value << 4) | port;
        // With bus 1, seven ports just fill the 32 bits; an eighth gives 0 rather than a truncated
        // value that could equal another device's.
        if (value > 0xFFFFFFFFull)
            return 0;
    }
    return static_cast<Cardinal>(value);
}

// ---------------------------------------------------------------------------------------------------------
void TFTDI_DeviceNodeItem::InitValues()
{
    TBaseItem::InitValues();
    FFlags = 0;
    FDeviceType = ftdiDeviceUnknown;
    FID = 0;
    FLocID = 0;
    FPID = 0;
    FVID = 0;
    FSerialNumber.clear();
    FDescription.clear();
    FDeviceHandle = 0;
    FComportName.clear();
}

void TFTDI_DeviceNodeItem::SetSerialNumber(const QString& Value)
{
    // Cut before comparing, so that setting the same overlong text again is not taken for a
    // change.
    const QString value = Value.left(MaxSerialNumberLength);
    if (value == FSerialNumber)
        return;
    FSerialNumber = value;
    Changed(false);
}

void TFTDI_DeviceNodeItem::SetDescription(const QString& Value)
{
    const QString value = Value.left(MaxDescriptionLength);
    if (value == FDescription)
        return;
    FDescription = value;
    Changed(false);
}

// Flags, IDs, location and device handle stay as they are.
void TFTDI_DeviceNodeItem::ClearSerialNumDescComportName()
{
    FDeviceType = ftdiDeviceUnknown;
    SetSerialNumber(QString());
    SetDescription(QString());
    FComportName.clear();
}

void TFTDI_DeviceNodeItem::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TFTDI_DeviceNodeItem*>(Source);
    if (!source) {
        TBaseItem::Assign(Source);
        return;
    }
    // ValuesOf reads the whole source before the first setter runs, so assigning an item to itself
    // changes nothing.
    WriteValues(*this, ValuesOf(*source));
}

// ---------------------------------------------------------------------------------------------------------
TFTDI_DeviceNodeItems::TFTDI_DeviceNodeItems(TPersistent* AOwner)
    : TBaseItems(AOwner, TMyCollectionItemClass::Of<TFTDI_DeviceNodeItem>())
{
}

// Grows with fresh items and shrinks from the end, so the entries that remain keep their index:
// going from 3 to 1 deletes index 2, then 1. A negative count empties the list.
void TFTDI_DeviceNodeItems::SetCount(Integer Value)
{
    if (Value < 0)
        Value = 0;
    if (Value == Count())
        return;
    BeginUpdate();
    while (Count() < Value)
        Add();
    while (Count() > Value)
        Delete(Count() - 1);
    EndUpdate();
}

TFTDI_DeviceNodeItem* TFTDI_DeviceNodeItems::GetItem(Integer Index) const
{
    // The cast holds because the constructor gives the collection TFTDI_DeviceNodeItem as its item
    // class.
    return static_cast<TFTDI_DeviceNodeItem*>(TBaseItems::GetItem(Index));
}

TFTDI_DeviceNodeItem* TFTDI_DeviceNodeItems::FirstItem() const
{
    return GetItem(0);
}

TFTDI_DeviceNodeItem* TFTDI_DeviceNodeItems::LastItem() const
{
    return GetItem(Count() - 1);
}

TFTDI_DeviceNodeItem* TFTDI_DeviceNodeItems::AddNewItem()
{
    return static_cast<TFTDI_DeviceNodeItem*>(Add());
}

TFTDI_DeviceNodeItem* TFTDI_DeviceNodeItems::AddNewItem(Cardinal aFlags, Integer aDeviceType, Cardinal aID,
                                                        Cardinal aLocID, Word aPID, Word aVID,
                                                        const QString& aSerialNumber, const QString& aDescription,
                                                        Cardinal aDeviceHandle, const QString& aComportName)
{
    // Count() is the position just past the end, so the range check in InsertNewItem passes and
    // the item stays where it was added.
    return InsertNewItem(Count(), aFlags, aDeviceType, aID, aLocID, aPID, aVID, aSerialNumber, aDescription,
                         aDeviceHandle, aComportName);
}

TFTDI_DeviceNodeItem* TFTDI_DeviceNodeItems::InsertNewItem(Integer Index, Cardinal aFlags, Integer aDeviceType,
                                                           Cardinal aID, Cardinal aLocID, Word aPID, Word aVID,
                                                           const QString& aSerialNumber, const QString& aDescription,
                                                           Cardinal aDeviceHandle, const QString& aComportName)
{
    // Checked before anything is added, so a refused index leaves the list untouched. Index ==
    // Count() is allowed and appends.
    if (Index < 0 || Index > Count())
        return nullptr;
    TFTDI_DeviceNodeItem* item = AddNewItem();
    // The type arrives as a plain number and is mapped first; serial number and description are
    // cut by the item's setters.
    WriteValues(*item, {aFlags, FtdiChipTypeFromDeviceTypeNumber(aDeviceType), aID, aLocID, aPID, aVID, aSerialNumber,
                        aDescription, aDeviceHandle, aComportName});
    // Add() appends, so the item is moved afterwards: with three entries and Index 1 it starts at
    // 3 and goes to 1.
    if (item->Index() != Index)
        item->SetIndex(Index);
    return item;
}

// Appends a copy and leaves the other item where it is; null or an item of another type gives
// false and adds nothing.
bool TFTDI_DeviceNodeItems::AddFromOtherItem(TCollectionItem* aOtherItem)
{
    auto* other = dynamic_cast<TFTDI_DeviceNodeItem*>(aOtherItem);
    if (!other)
        return false;
    AddNewItem()->Assign(other);
    return true;
}

TFTDI_DeviceNodeItem* TFTDI_DeviceNodeItems::FoundItemBySerialNumber(const QString& aSerialNumber) const
{
    // Entries may have no serial number, and an empty search text would wrongly find the first of
    // them.
    if (aSerialNumber.isEmpty())
        return nullptr;
    // The first match wins, so for a multi-port chip whose ports share a serial number this gives
    // the entry with the lowest index.
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->SerialNumber() == aSerialNumber)
            return GetItem(i);
    return nullptr;
}

TFTDI_DeviceNodeItem* TFTDI_DeviceNodeItems::FoundItemByComportName(const QString& aComportName) const
{
    if (aComportName.isEmpty())
        return nullptr;
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->ComportName() == aComportName)
            return GetItem(i);
    return nullptr;
}

TFTDI_DeviceNodeItem* TFTDI_DeviceNodeItems::FoundItemByLocID(Cardinal aLocID) const
{
    // 0 is what UsbLocationToLocID gives for an unusable path, so several unrelated entries may
    // hold it.
    if (aLocID == 0)
        return nullptr;
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->LocID() == aLocID)
            return GetItem(i);
    return nullptr;
}

void TFTDI_DeviceNodeItems::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TFTDI_DeviceNodeItems*>(Source);
    if (!source) {
        TBaseItems::Assign(Source);
        return;
    }
    // Without this check Clear() would destroy the entries before they are copied.
    if (source == this)
        return;
    BeginUpdate();
    Clear();
    for (Integer i = 0; i < source->Count(); ++i)
        AddFromOtherItem(source->GetItem(i));
    EndUpdate();
}

// ---------------------------------------------------------------------------------------------------------
void TFTDI_EEPROM_Data::SetLimitedText(QByteArray& Field, const QString& Value, int MaxLength)
{
    if (Value.size() > MaxLength)
        return;
    QByteArray bytes;
    bytes.reserve(Value.size());
    // Keeps the low byte of each UTF-16 unit, so U+00E9 is stored as 0xE9, while characters above
    // U+00FF lose their high byte.
    for (QChar c : Value)
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    Field = bytes;
}

void TFTDI_EEPROM_Data::SetVersion(Integer Value)
{
    // A value outside 0 to 5 is ignored without notice, and the old version stays.
    if (Value >= 0 && Value <= 5)
        FVersion = Value;
}

void TFTDI_EEPROM_Data::SetManufacturer(const QString& Value)
{
    SetLimitedText(FManufacturer, Value, 7);
}

void TFTDI_EEPROM_Data::SetDescription(const QString& Value)
{
    SetLimitedText(FDescription, Value, 31);
}

void TFTDI_EEPROM_Data::SetSerialNumber(const QString& Value)
{
    SetLimitedText(FSerialNumber, Value, 8);
}

void TFTDI_EEPROM_Data::SetMaxPower(Word Value)
{
    // 500 is still accepted; 501 leaves the old value in place.
    if (Value <= 500)
        FMaxPower = Value;
}

void TFTDI_EEPROM_Data::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TFTDI_EEPROM_Data*>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    // The fields are copied directly, without passing the setters' limits again. FWriteSuccessfull
    // is not among them and keeps its value.
    FValid = source->FValid;
    FVersion = source->FVersion;
    FVendorID = source->FVendorID;
    FProductID = source->FProductID;
    FManufacturer = source->FManufacturer;
    FDescription = source->FDescription;
    FSerialNumber = source->FSerialNumber;
    FMaxPower = source->FMaxPower;
    FPnP = source->FPnP;
    FSelfPowered = source->FSelfPowered;
    FRemoteWakeup = source->FRemoteWakeup;
    FHighCurrent = source->FHighCurrent;
}

// ---------------------------------------------------------------------------------------------------------
TFTDIChipClass::TFTDIChipClass(TComponent* AOwner, std::shared_ptr<const IPortSource> Source)
    : TComponent(AOwner),
      FSource(Source ? std::move(Source) : std::make_shared<TSysfsPortSource>(QStringLiteral("/sys"), QString())),
      FDeviceList(CreateOwned<TFTDI_DeviceNodeItems>(this)), FSuspendedItems(CreateOwned<TFTDI_DeviceNodeItems>(this)),
      FEEPROM_Datas(CreateOwned<TFTDI_EEPROM_Data>())
{
}

TFTDIChipClass::~TFTDIChipClass() = default;

bool TFTDIChipClass::CheckDllFileExists() const
{
    // The constructor puts in a sysfs source when it is given none, so this holds once the object
    // is built.
    return FSource != nullptr;
}

// Rebuilds the list from the ports present now. With no FTDI port it returns false and leaves the
// old entries standing, so false does not mean that the list is empty.
bool TFTDIChipClass::CreateDeviceInfoList()
{
    const QList<TPortInfo> ports = FtdiPortsOf(FSource.get());
    if (ports.isEmpty())
        return false;

    // A snapshot by value, because the items are overwritten in place below and the old entries
    // are still needed for the match.
    std::vector<TDeviceValues> previous;
    for (Integer i = 0; i < FDeviceList->Count(); ++i)
        previous.push_back(ValuesOf(*FDeviceList->GetItem(i)));

    std::vector<TDeviceValues> next;
    for (const TPortInfo& port : ports) {
        TDeviceValues values = ValuesOf(port);
        // Without its USB attributes the device would look like an unknown chip: it keeps what the last
        // reading knew of it, under the port it serves now.
        const bool unreadable = !port.HasUsbDevice || (port.VendorID == 0 && port.ProductID == 0);
        TDeviceValues found;
        // Only an unreadable port falls back on old values; if no earlier entry matches, it is
        // listed with what was read.
        if (unreadable && PreviousEntry(previous, port, found)) {
            values = found;
            // The device may have come back under another name, and the old name would point to
            // the wrong port.
            values.ComportName = port.Name;
        }
        next.push_back(values);
    }

    FDeviceList->BeginUpdate();
    // Existing items are reused, and sizing the list first makes its indexes run in step with
    // next.
    FDeviceList->SetCount(static_cast<Integer>(next.size()));
    for (Integer i = 0; i < FDeviceList->Count(); ++i)
        WriteValues(*FDeviceList->GetItem(i), next[i]);
    FDeviceList->EndUpdate();
    return true;
}

// Counts the ports of this moment, which may differ from FDeviceList until the list is rebuilt; -1
// stands for no source.
Integer TFTDIChipClass::GetDeviceCount() const
{
    if (!FSource)
        return -1;
    return static_cast<Integer>(FtdiPortsOf(FSource.get()).size());
}

bool TFTDIChipClass::DeviceIsPresentByDescription(const QString& aDescription) const
{
    if (aDescription.isEmpty())
        return false;
    // Asks the source, not FDeviceList, so a device that has just been unplugged is no longer
    // found.
    for (const TPortInfo& port : FtdiPortsOf(FSource.get()))
        if (port.Description.left(MaxDescriptionLength) == aDescription)
            return true;
    return false;
}

bool TFTDIChipClass::DeviceIsPresentBySerialNumber(const QString& aSerialNumber) const
{
    if (aSerialNumber.isEmpty())
        return false;
    for (const TPortInfo& port : FtdiPortsOf(FSource.get()))
        if (port.SerialNumber.left(MaxSerialNumberLength) == aSerialNumber)
            return true;
    return false;
}

bool TFTDIChipClass::DeviceIsPresentByLocation(Cardinal aLocID) const
{
    if (aLocID == 0)
        return false;
    for (const TPortInfo& port : FtdiPortsOf(FSource.get()))
        if (UsbLocationToLocID(port.UsbLocation) == aLocID)
            return true;
    return false;
}

// Shared by the OpenDeviceBy methods: takes the first port that Match accepts, giving it the port
// and its index among the FTDI ports. Without a match it returns false and the state stays closed;
// aOperation only names the caller in the exception.
bool TFTDIChipClass::OpenFirst(const char* aOperation, const std::function<bool(const TPortInfo&, Integer)>& Match)
{
    if (FConnected)
        throw EInvalidOperation(QStringLiteral("TFTDIChipClass.%1: Already open").arg(QLatin1String(aOperation)));
    const QList<TPortInfo> ports = FtdiPortsOf(FSource.get());
    for (Integer i = 0; i < ports.size(); ++i) {
        if (!Match(ports[i], i))
            continue;
        FConnected = true;
        FConnectedComportName = ports[i].Name;
        return true;
    }
    return false;
}

bool TFTDIChipClass::OpenDeviceByIndex(Integer DevItemIndex)
{
    // The index counts the ports as filtered now. It agrees with FDeviceList only while the ports
    // are those of the last rebuild; a negative or too large index matches nothing.
    return OpenFirst("OpenDeviceByIndex", [&](const TPortInfo&, Integer Index) { return Index == DevItemIndex; });
}

bool TFTDIChipClass::OpenDeviceByDescription(const QString& aDescription)
{
    return OpenFirst("OpenDeviceByDescription", [&](const TPortInfo& Port, Integer) {
        // The empty text is turned down here rather than up front, so that a call while a device
        // is open still throws.
        return !aDescription.isEmpty() && Port.Description.left(MaxDescriptionLength) == aDescription;
    });
}

bool TFTDIChipClass::OpenDeviceBySerialNumber(const QString& aSerialNumber)
{
    return OpenFirst("OpenDeviceBySerialNumber", [&](const TPortInfo& Port, Integer) {
        return !aSerialNumber.isEmpty() && Port.SerialNumber.left(MaxSerialNumberLength) == aSerialNumber;
    });
}

bool TFTDIChipClass::OpenDeviceByDeviceLocation(Cardinal aLocID)
{
    return OpenFirst("OpenDeviceByDeviceLocation", [&](const TPortInfo& Port, Integer) {
        return aLocID != 0 && UsbLocationToLocID(Port.UsbLocation) == aLocID;
    });
}

bool TFTDIChipClass::OpenDeviceByPortName(const QString& aPorName)
{
    // Repeats the check of OpenFirst because the early returns below would otherwise hide the
    // error.
    if (FConnected)
        throw EInvalidOperation(QStringLiteral("TFTDIChipClass.OpenDeviceByPortName: Already open"));
    if (aPorName.isEmpty())
        return false;
    // A port plugged in since the last reading is missing from the list, so the list is refreshed
    // once before giving up.
    if (!FDeviceList->FoundItemByComportName(aPorName))
        RefreshDeviceInfoList();
    if (!FDeviceList->FoundItemByComportName(aPorName))
        return false;
    // OpenFirst asks the source again, so a port that is gone but still listed gives false.
    return OpenFirst("OpenDeviceByPortName", [&](const TPortInfo& Port, Integer) { return Port.Name == aPorName; });
}

bool TFTDIChipClass::CloseDevice()
{
    if (!FConnected)
        throw EInvalidOperation(QStringLiteral("TFTDIChipClass.CloseDevice: Not open"));
    FConnected = false;
    FConnectedComportName.clear();
    return true;
}

// Gives 12 for "ttyUSB12". The result is -1 when the open port has disappeared, its name ends in
// no digit, or the number does not fit an Integer.
Integer TFTDIChipClass::GetComPortNum()
{
    if (!FConnected)
        throw EInvalidOperation(QStringLiteral("TFTDIChipClass.GetComPortNum: Not open"));
    const QList<TPortInfo> ports = FtdiPortsOf(FSource.get());
    const bool present = std::any_of(ports.cbegin(), ports.cend(),
                                     [&](const TPortInfo& Port) { return Port.Name == FConnectedComportName; });
    if (!present)
        return -1;
    // The number the port's name ends in.
    static const QRegularExpression number(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch match = number.match(FConnectedComportName);
    bool ok = false;
    // Without a match ok stays false, as it does when toInt overflows, so both cases end in -1.
    const Integer value = match.hasMatch() ? match.captured(1).toInt(&ok) : -1;
    return ok ? value : -1;
}

bool TFTDIChipClass::ResetDevice()
{
    return false;
}
bool TFTDIChipClass::CycleDevice()
{
    return false;
}
bool TFTDIChipClass::SetLatencyTimer(Byte)
{
    return false;
}
// The argument is not written, so a caller must look at the result before using it.
bool TFTDIChipClass::GetLatencyTimer(Byte&)
{
    return false;
}
bool TFTDIChipClass::SetResetPipeRetryCount(Cardinal)
{
    return false;
}
bool TFTDIChipClass::GetBitMode(Byte&)
{
    return false;
}
bool TFTDIChipClass::SetBitMode(Byte, Byte)
{
    return false;
}
// Reports the version of the kernel's usbserial driver and needs no open device.
QString TFTDIChipClass::GetDeviceLibVer()
{
    return FSource ? FSource->DriverVersion(QStringLiteral("usbserial")) : QString();
}

QString TFTDIChipClass::GetDeviceDriverVer()
{
    const QList<TPortInfo> ports = FtdiPortsOf(FSource.get());
    if (ports.isEmpty())
        return {};
    // The first FTDI port serves by default; the open one replaces it when it is still present.
    // The pointer refers into ports, which must live until the driver name is read.
    const TPortInfo* device = &ports.first();
    for (const TPortInfo& port : ports)
        if (FConnected && port.Name == FConnectedComportName)
            device = &port;
    // A port can be accepted by its vendor ID alone and have no driver name, so the usual FTDI
    // driver is asked for.
    const QString driver = device->Driver.isEmpty() ? QStringLiteral("ftdi_sio") : device->Driver;
    // FSource needs no check here, since a missing source would have given no ports.
    return FSource->DriverVersion(driver);
}
bool TFTDIChipClass::ReadSettingsEEPROMData()
{
    return false;
}
bool TFTDIChipClass::WriteSettingsEEPROMData()
{
    // Cleared on each call, so that an earlier success can't be taken for the result of this one.
    FEEPROM_Datas->FWriteSuccessfull = false;
    return false;
}
bool TFTDIChipClass::WriteBitBangValueByPortName(const QString&, bool, Byte)
{
    return false;
}
bool TFTDIChipClass::ReadBitBangValueByPortName(const QString&, Byte&)
{
    return false;
}
bool TFTDIChipClass::SetEnableSelectiveSuspend(bool, Integer, bool)
{
    return false;
}
// This and the other forms without a text argument end in the three-argument overload, and so
// return its false.
bool TFTDIChipClass::SetEnableSelectiveSuspend(bool aEnabled, bool aSetImmediately)
{
    return SetEnableSelectiveSuspend(aEnabled, 0, aSetImmediately);
}
bool TFTDIChipClass::EnabledSelectiveSuspend(bool aSetImmediately)
{
    return SetEnableSelectiveSuspend(true, 0, aSetImmediately);
}
bool TFTDIChipClass::EnabledSelectiveSuspend(const QString&, bool)
{
    return false;
}
bool TFTDIChipClass::DisableSelectiveSuspend(bool aSetImmediately)
{
    return SetEnableSelectiveSuspend(false, 0, aSetImmediately);
}
bool TFTDIChipClass::DisableSelectiveSuspend(const QString&, const QString&, bool)
{
    return false;
}

// Copies the values into the object held here, so the caller keeps its own; null is ignored.
void TFTDIChipClass::SetSettings_EEPROM_Data(TFTDI_EEPROM_Data* Value)
{
    if (Value)
        FEEPROM_Datas->Assign(Value);
}
