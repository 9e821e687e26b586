// The data holders a HART device object fills from its answers: the measured values, the additional status
// bytes of command 48 in the HART 5/6 and HART 7 layouts, the device-variable slots of commands 9 and 33, and
// the communication counters.
#pragma once

#include "foundation/BaseItem.h"
#include "transport/BasePropertyHolders.h"

#include <array>
#include <cstdint>

namespace pugi {
class xml_node;
}

// ---------------------------------------------------------------------------------------------------------
// Measured values

// Observer record of a THART_GenericMeasBlock: it hears OnBeginUpdate, OnEndUpdate and OnChanged (and
// OnBeforeDestroy when the block goes).
class TMeasBlockEventsLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
};

// The measured values of one device as the universal commands deliver them. Every setter stores a
// differing value and signals a change: outside an update bracket the records' OnChanged run at once, then
// the block's own OnChanged; inside a bracket the outermost EndUpdate reports once, after the end-of-update
// notification. Make it with Create<>(), so that a family block's InitValues runs.
class THART_GenericMeasBlock : public TObject
{
public:
    THART_GenericMeasBlock() = default;
    ~THART_GenericMeasBlock() override = default;

    void AfterConstruction() override;
    // Tells the records (OnBeforeDestroy) that the block goes.
    void BeforeDestruction() override;

    bool Valid() const { return FValid; }
    Single PV() const { return FPV; }
    Single SV() const { return FSV; }
    Single TV() const { return FTV; }
    Single QV() const { return FQV; }
    const QString& PVUnit() const { return FPVUnit; }
    const QString& SVUnit() const { return FSVUnit; }
    const QString& TVUnit() const { return FTVUnit; }
    const QString& QVUnit() const { return FQVUnit; }
    Byte PVUnitCode() const { return FPVUnitCode; }
    Byte SVUnitCode() const { return FSVUnitCode; }
    Byte TVUnitCode() const { return FTVUnitCode; }
    // The unit code of QV.
    Byte QPVUnitCode() const { return FQVUnitCode; }
    Byte PVClass() const { return FPVClass; }
    Byte SVClass() const { return FSVClass; }
    Byte TVClass() const { return FTVClass; }
    Byte QVClass() const { return FQVClass; }
    // Loop current in mA.
    Single Current() const { return FCurrent; }
    Single Percent() const { return FPercent; }
    // Operating mode and status as texts; empty here, the family blocks fill them.
    QString ModeStateInStr() const { return GetModeStateInStr(); }
    // The operating mode's text in the program's own words, untranslated, and the translation context its
    // translations stand under; both null where the block names no mode. ModeStateInStr is its translation.
    struct TSourceText
    {
        const char* Context = nullptr;
        const char* Text = nullptr;
    };
    TSourceText ModeStateSourceText() const { return GetModeStateSourceText(); }
    QString ShortModeStateInStr() const { return GetShortModeStateInStr(); }
    QString StatusStateInStr() const { return GetStatusStateInStr(); }
    QString ShortStatusStateInStr() const { return GetShortStatusStateInStr(); }
    // When the last outermost update closed; 0 before the first.
    TDateTime LastUpdateTime() const { return FLastUpdateTime; }

    // Clears Valid, the values, unit texts, unit codes and classes, and forgets the readings. LastUpdateTime
    // and the records stay; inside an open bracket the clearing counts as a change.
    virtual void InitValues();

    // The values the block holds, each marked read by its setter (the decoders of the device's answers and a
    // loaded record set them). A family block numbers its own values from mvFamilyFirst on.
    enum TMeasValue : int { mvPV, mvSV, mvTV, mvQV, mvCurrent, mvPercent, mvFamilyFirst = 16 };
    // Whether a reading has set the value since the block last forgot its readings.
    bool IsRead(int aValue) const { return aValue >= 0 && aValue < 64 && (FRead >> aValue & 1) != 0; }
    // Every value counts as not read until a reading sets it again: polling starts anew, and neither the 0 of
    // a block that never read a value nor a value of an earlier run is one the device gave in this one.
    void ForgetReadings() { FRead = 0; }
    bool AnyRead() const { return FRead != 0; }

    void BeginUpdate();
    // Never counts below 0: an EndUpdate without an open bracket acts as an outermost one.
    void EndUpdate();
    bool IsUpdatingProgress() const { return FUpdateCount > 0; }

    // Values: a NaN on either side counts as a difference.
    virtual void SetPV(Single Value);
    void SetSV(Single Value);
    void SetTV(Single Value);
    void SetQV(Single Value);
    void SetCurrent(Single Value);
    void SetPercent(Single Value);
    void SetPVUnit(const QString& Value);
    void SetSVUnit(const QString& Value);
    void SetTVUnit(const QString& Value);
    void SetQVUnit(const QString& Value);
    virtual void SetPVUnitCode(Byte Value);
    virtual void SetSVUnitCode(Byte Value);
    virtual void SetTVUnitCode(Byte Value);
    virtual void SetQPVUnitCode(Byte Value);
    void SetPVClass(Byte Value);
    void SetSVClass(Byte Value);
    void SetTVClass(Byte Value);
    void SetQVClass(Byte Value);
    void SetPVUnitANDUnitCode(const QString& aUnit, Byte aUnitCode);
    void SetSVUnitANDUnitCode(const QString& aUnit, Byte aUnitCode);
    void SetTVUnitANDUnitCode(const QString& aUnit, Byte aUnitCode);
    void SetQVUnitANDUnitCode(const QString& aUnit, Byte aUnitCode);

    // Stores Valid without any notification.
    void SetValidState(bool Value) { FValid = Value; }
    // The decoders tell whether the PV they read was a number; here it becomes Valid, the family blocks
    // keep it in a flag of their own.
    virtual void SetPVValidStateNonNAN(bool Value);

    // Registering twice keeps one entry; unregistering an unknown record does nothing.
    void RegisterLink(TMeasBlockEventsLink* aLink);
    void UnRegisterLink(TMeasBlockEventsLink* aLink);

    // Appends the elements "PV", "SV", "TV", "QV", "Current" and "Percent" to the node, each with the
    // attributes "Value", "Unit", "UnitCode" and, for a variable of a class other than 0, "ClassCode".
    // False for a null node or one that cannot hold elements.
    virtual bool GetMeasValuesInXmlNode(pugi::xml_node aXmlRootItem);
    // Reads what GetMeasValuesInXmlNode wrote (the first element of each name) and applies it in one update,
    // Valid then true. A missing element or attribute or an unreadable number gives false and changes
    // nothing.
    virtual bool LoadMeasValuesFromXmlNode(pugi::xml_node aXmlRootItem);

    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TNotifyEvent OnChanged;

protected:
    virtual QString GetModeStateInStr() const { return {}; }
    virtual TSourceText GetModeStateSourceText() const { return {}; }
    virtual QString GetShortModeStateInStr() const { return {}; }
    virtual QString GetStatusStateInStr() const { return {}; }
    virtual QString GetShortStatusStateInStr() const { return {}; }

    // Marks the change; outside a bracket tells the records and the block's own event at once.
    void DoChanged();
    void MarkRead(int aValue)
    {
        if (aValue >= 0 && aValue < 64)
            FRead |= std::uint64_t(1) << aValue;
    }
    // Store a differing value and signal the change.
    void StoreValue(Single& aField, Single aValue);
    void StoreByte(Byte& aField, Byte aValue);
    void StoreText(QString& aField, const QString& aValue);

    bool FValid = false;
    Single FPV = 0, FSV = 0, FTV = 0, FQV = 0;
    QString FPVUnit, FSVUnit, FTVUnit, FQVUnit;
    Byte FPVUnitCode = 0, FSVUnitCode = 0, FTVUnitCode = 0, FQVUnitCode = 0;
    Byte FPVClass = 0, FSVClass = 0, FTVClass = 0, FQVClass = 0;
    Single FCurrent = 0;
    Single FPercent = 0;
    TDateTime FLastUpdateTime = 0;
    Integer FUpdateCount = 0;
    bool FChanged = false;
    TEventLinkList FEventLinks;

private:
    void NotifyChanged();
    std::uint64_t FRead = 0;
};

// ---------------------------------------------------------------------------------------------------------
// Additional status bytes (command 48)

// Observer record of a status holder: it hears OnBeginUpdate, OnEndUpdate and OnChanged (and
// OnBeforeDestroy when the holder goes).
class TAdditionalTransStatusErrorEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
};

// Number of status bytes a holder keeps (byte indexes 0 to 24).
constexpr int AdditionalStatusByteCount = 25;

// The status bytes of one device with the count of bytes the device delivered. Every setter stores a
// differing value and signals a change: outside an update bracket the records' OnChanged run at once;
// inside one the outermost EndUpdate reports once, after the end-of-update notification. Only the HART 5/6
// and HART 7 holders below (and the families' descendants) are made.
class TBaseStatusAndErrorHolder : public TComponent
{
public:
    ~TBaseStatusAndErrorHolder() override = default;

    void AfterConstruction() override;
    // Tells the records (OnBeforeDestroy) that the holder goes.
    void BeforeDestruction() override;

    // Bytes 0 to UsedByteNum - 1 are the ones the device delivered.
    Byte UsedByteNum() const { return FUsedByteNum; }
    // A count above AdditionalStatusByteCount is ignored.
    void SetUsedByteNum(Byte Value);
    // Set by a complete load from XML.
    bool Valid() const { return FValid; }
    void SetValidState(bool Value);
    // The device delivered status bytes.
    bool UsedOn() const { return FUsedOn; }
    void SetUsedOn(bool Value);

    void BeginUpdate();
    // Never counts below 0: an EndUpdate without an open bracket acts as an outermost one.
    void EndUpdate();
    bool IsUpdatingProgress() const { return FUpdateCount > 0; }

    // False, with aValue untouched, for an index outside 0..24.
    bool GetValue(int aByteIndex, Byte& aValue) const { return DoGetValue(aByteIndex, aValue); }
    // One bit (0-7) of a byte; false for another bit index or a missing byte.
    bool GetValue(int aByteIndex, int aBitIndex, bool& aValue) const;
    // False for an index outside 0..24.
    bool SetValue(int aByteIndex, Byte aValue) { return DoSetValue(aByteIndex, aValue); }
    // In one update: stores the byte and, when the index exists, counts it as used.
    bool SetValueAndIncUsedByteNum(int aByteIndex, Byte aValue);
    // The device delivered the byte: the index is below UsedByteNum.
    virtual bool GetUsedOnEnabledValue(int aByteIndex) const;
    // The byte, 0 for an index outside 0..24.
    Byte GetByteValue(int aByteIndex) const;

    // No byte used, every byte 0. Valid and UsedOn stay.
    virtual void InitValues();

    // Into another status holder, in one update of the target: the used count, Valid, UsedOn and the used
    // bytes (the rest of the target's bytes become 0). Into anything else: the assignment error.
    void AssignTo(TPersistent* Dest) override;

    // Registering twice keeps one entry; unregistering an unknown record does nothing.
    void RegisterLink(TAdditionalTransStatusErrorEventLink* aLink);
    void UnRegisterLink(TAdditionalTransStatusErrorEventLink* aLink);

    // Appends an element "Item" whose attribute "Values" holds the used bytes as pairs of upper-case
    // hexadecimal digits. False for a null node, a node that cannot hold elements or no used byte.
    bool GetAStatusAndErrorValuesInXmlNode(pugi::xml_node aXmlRootItem);
    // Reads the node itself when it is an "Item", else its first child "Item". The bytes are applied in one
    // update (pairs past byte 24 are checked but not kept) and Valid becomes true. A missing "Item", an empty
    // or odd-length text or a pair that is not hexadecimal gives false and changes nothing.
    bool LoadAStatusAndErrorValuesFromXmlNode(pugi::xml_node aXmlRootItem);

    // Hands every registered record, in its order, over to aSuccessor (a holder that replaces this one);
    // the records are not told, and this holder keeps none.
    void MoveLinksTo(TBaseStatusAndErrorHolder* aSuccessor);

protected:
    explicit TBaseStatusAndErrorHolder(TComponent* AOwner) : TComponent(AOwner) {}

    virtual void DoBeginUpdateNotify();
    virtual void DoEndUpdateNotify();
    // Marks the change; outside a bracket tells the records at once.
    virtual void DoChanged();
    // The byte store of the layout; false outside 0..24.
    virtual bool DoSetValue(int aByteIndex, Byte aValue);
    virtual bool DoGetValue(int aByteIndex, Byte& aValue) const;

    // Bytes aFirst to aFirst + 2 as one number, aFirst lowest; and the reverse with one change notification.
    Cardinal GetThreeBytes(int aFirst) const;
    void SetThreeBytes(int aFirst, Cardinal aValue);
    // Raises "\"ByteIndex\" out of range!".
    [[noreturn]] static void RaiseByteIndexOutOfRange();

    std::array<Byte, AdditionalStatusByteCount> FStatusBytes{};
    Byte FUsedByteNum = 0;
    bool FValid = false;
    bool FUsedOn = false;
    Integer FUpdateCount = 0;
    bool FChanged = false;
    TEventLinkList FEventLinks;
};

// The HART 5/6 layout: device-specific bytes 0-5, the operating modes at 6 and 7, the saturated and fixed
// analog outputs at 8-10 and 11-13, device-specific bytes 6-16 at 14-24.
class TAdditionalTransmitterStatusAndError : public TBaseStatusAndErrorHolder
{
public:
    explicit TAdditionalTransmitterStatusAndError(TComponent* AOwner) : TBaseStatusAndErrorHolder(AOwner) {}

    Byte OperatingMode1() const { return FStatusBytes[6]; }
    void SetOperatingMode1(Byte Value) { SetValue(6, Value); }
    Byte OperatingMode2() const { return FStatusBytes[7]; }
    void SetOperatingMode2(Byte Value) { SetValue(7, Value); }
    bool UseEnabledOperatingMode1() const { return GetUsedOnEnabledValue(6); }
    bool UseEnabledOperatingMode2() const { return GetUsedOnEnabledValue(7); }

    // Bytes 8-10 (and 11-13) with byte 8 (11) lowest; the fourth byte is always 0, so a value above
    // 0xFFFFFF keeps only its three low bytes.
    Cardinal AnalogOutputSaturated() const { return GetThreeBytes(8); }
    void SetAnalogOutputSaturated(Cardinal Value) { SetThreeBytes(8, Value); }
    Cardinal AnalogOutputFixed() const { return GetThreeBytes(11); }
    void SetAnalogOutputFixed(Cardinal Value) { SetThreeBytes(11, Value); }
    bool UseEnabledAnalogOutputSaturated() const { return GetUsedOnEnabledValue(8); }
    bool UseEnabledAnalogOutputFixed() const { return GetUsedOnEnabledValue(11); }

    // The device-specific bytes by their own index 0-16 (0-5 are bytes 0-5, 6-16 are bytes 14-24). Get and
    // Set raise "\"ByteIndex\" out of range!" for another index; the use test gives false.
    Byte GetStatusByteIndex(int aIndex) const;
    void SetStatusByteIndex(int aIndex, Byte aValue);
    bool GetStatusByteUseEnabled(int aIndex) const;
};

// A status byte with its bits, bit 0 first.
using TTransAddST_BoolArray = std::array<bool, 8>;

struct TTransAddST_BitRecord
{
    TTransAddST_BitRecord() = default;
    explicit TTransAddST_BitRecord(Byte aValue);

    Byte ByteValue = 0;
    TTransAddST_BoolArray Bits{};
};

struct TDevAddST_ExtendedDevStatus : TTransAddST_BitRecord
{
    using TTransAddST_BitRecord::TTransAddST_BitRecord;
    bool MaintenanceRequired() const { return Bits[0]; }
    bool DeviceVariableAlert() const { return Bits[1]; }
    bool CriticalPowerFailure() const { return Bits[2]; }
    bool Failure() const { return Bits[3]; }
    bool OutOfLimits() const { return Bits[4]; }
    bool FunctionCheck() const { return Bits[5]; }
};

struct TDevAddST_StandardizedStatus0 : TTransAddST_BitRecord
{
    using TTransAddST_BitRecord::TTransAddST_BitRecord;
    bool DeviceVariableSimulationActive() const { return Bits[0]; }
    bool NonVolatileMemoryDefect() const { return Bits[1]; }
    bool VolatileMemoryDefect() const { return Bits[2]; }
    bool WatchdogResetExecuted() const { return Bits[3]; }
    bool PowerSupplyConditionsOutOfRange() const { return Bits[4]; }
    bool EnviromentalConditionsOutOfRange() const { return Bits[5]; }
    bool ElectronicDefect() const { return Bits[6]; }
    bool DeviceCondfigurationLocked() const { return Bits[7]; }
};

struct TDevAddST_StandardizedStatus1 : TTransAddST_BitRecord
{
    using TTransAddST_BitRecord::TTransAddST_BitRecord;
    bool StatusSimulationActive() const { return Bits[0]; }
    bool DiscreteVariableSimulationActive() const { return Bits[1]; }
    bool EventNotificationOverflow() const { return Bits[2]; }
    bool BatteryOrPowerSupplyNeedsMaintenance() const { return Bits[3]; }
};

struct TDevAddST_StandardizedStatus2 : TTransAddST_BitRecord
{
    using TTransAddST_BitRecord::TTransAddST_BitRecord;
    bool SubDeviceListChanged() const { return Bits[0]; }
    bool DuplicateMasterDetected() const { return Bits[1]; }
    bool SubDeviceMismatch() const { return Bits[2]; }
    bool SubDeviceWithDuplicateIDsFound() const { return Bits[3]; }
    bool StaleDataNotice() const { return Bits[4]; }
};

struct TDevAddST_StandardizedStatus3 : TTransAddST_BitRecord
{
    using TTransAddST_BitRecord::TTransAddST_BitRecord;
    bool CapacityDenied() const { return Bits[0]; }
    bool Reserved() const { return Bits[1]; }
    bool BandwidthAllocationPending() const { return Bits[2]; }
    bool BlockTransferPending() const { return Bits[3]; }
    bool RadioFailure() const { return Bits[4]; }
};

struct TDevAddST_AnalogChannelSaturated : TTransAddST_BitRecord
{
    using TTransAddST_BitRecord::TTransAddST_BitRecord;
    bool SecondaryAnalogChannelSaturated() const { return Bits[0]; }
    bool TertiaryAnalogChannelSaturated() const { return Bits[1]; }
    bool QuatemaryAnalogChannelSaturated() const { return Bits[2]; }
    bool QuinaryAnalogChannelSaturated() const { return Bits[3]; }
};

struct TDevAddST_AnalogChannelFixed : TTransAddST_BitRecord
{
    using TTransAddST_BitRecord::TTransAddST_BitRecord;
    bool SecondaryAnalogChannelFixed() const { return Bits[0]; }
    bool TertiaryAnalogChannelFixed() const { return Bits[1]; }
    bool QuatemaryAnalogChannelFixed() const { return Bits[2]; }
    bool QuinaryAnalogChannelFixed() const { return Bits[3]; }
};

// The HART 7 layout: device-specific bytes 0-5, the extended status at 6, the operating mode at 7, the
// standardized statuses 0 and 1 at 8 and 9, the saturated analog channels at 10, the standardized statuses
// 2 and 3 at 11 and 12, the fixed analog channels at 13, device-specific bytes 6-16 at 14-24.
class TAdditionalDevStatusAndErrorHV7 : public TBaseStatusAndErrorHolder
{
public:
    explicit TAdditionalDevStatusAndErrorHV7(TComponent* AOwner) : TBaseStatusAndErrorHolder(AOwner) {}

    Byte DeviceExtendedStatus() const { return FStatusBytes[6]; }
    void SetDeviceExtendedStatus(Byte Value) { SetValue(6, Value); }
    Byte DeviceOperatingMode() const { return FStatusBytes[7]; }
    void SetDeviceOperatingMode(Byte Value) { SetValue(7, Value); }
    Byte DeviceAnalogChannelSaturated() const { return FStatusBytes[10]; }
    void SetDeviceAnalogChannelSaturated(Byte Value) { SetValue(10, Value); }
    Byte DeviceAnalogChannelFixed() const { return FStatusBytes[13]; }
    void SetDeviceAnalogChannelFixed(Byte Value) { SetValue(13, Value); }
    bool UseEnabledDeviceExtendedStatus() const { return GetUsedOnEnabledValue(6); }
    bool UseEnabledDeviceOperatingMode() const { return GetUsedOnEnabledValue(7); }
    bool UseEnabledDeviceAnalogChannelSaturated() const { return GetUsedOnEnabledValue(10); }
    bool UseEnabledDeviceAnalogChannelFixed() const { return GetUsedOnEnabledValue(13); }

    TDevAddST_ExtendedDevStatus ExtendedStatus() const { return TDevAddST_ExtendedDevStatus(FStatusBytes[6]); }
    TDevAddST_StandardizedStatus0 StandardizedStatus0() const { return TDevAddST_StandardizedStatus0(FStatusBytes[8]); }
    TDevAddST_StandardizedStatus1 StandardizedStatus1() const { return TDevAddST_StandardizedStatus1(FStatusBytes[9]); }
    TDevAddST_StandardizedStatus2 StandardizedStatus2() const
    {
        return TDevAddST_StandardizedStatus2(FStatusBytes[11]);
    }
    TDevAddST_StandardizedStatus3 StandardizedStatus3() const
    {
        return TDevAddST_StandardizedStatus3(FStatusBytes[12]);
    }
    TDevAddST_AnalogChannelSaturated AnalogChannelSaturated() const
    {
        return TDevAddST_AnalogChannelSaturated(FStatusBytes[10]);
    }
    TDevAddST_AnalogChannelFixed AnalogChannelFixed() const { return TDevAddST_AnalogChannelFixed(FStatusBytes[13]); }

    // The device-specific bytes by their own index 0-16 (0-5 are bytes 0-5, 6-16 are bytes 14-24). Get and
    // Set raise "\"ByteIndex\" out of range!" for another index; the use test gives false.
    Byte GetDevStatusByteIndex(int aIndex) const;
    void SetDevStatusByteIndex(int aIndex, Byte aValue);
    bool GetDevStatusByteIndexUseEnabled(int aIndex) const;
    // The standardized statuses by index 0-3 (bytes 8, 9, 11, 12), with the same failure rules.
    Byte GetDevStandardizedStatusByteIndex(int aIndex) const;
    void SetDevStandardizedStatusByteIndex(int aIndex, Byte aValue);
    bool GetDevStandardizedStatusByteIndexUseEnabled(int aIndex) const;
};

// ---------------------------------------------------------------------------------------------------------
// Device-variable slots (commands 9 and 33)

// One device variable of the last answer. Setters store a differing value and report a change; a new value
// is reported as a value change (a NaN on either side counts as a difference).
class TDevSlotItem : public TBaseItem
{
public:
    explicit TDevSlotItem(TCollection* Collection) : TBaseItem(Collection) {}

    // The slot holds a variable of the last answer.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    Byte VariableCode() const { return FVariableCode; }
    void SetVariableCode(Byte Value);
    // Device variable classification (0 from command 33).
    Byte VariableClass() const { return FVariableClass; }
    void SetVariableClass(Byte Value);
    Byte VariableUnitCode() const { return FVariableUnitCode; }
    void SetVariableUnitCode(Byte Value);
    const QString& VariableUnitStr() const { return FVariableUnitStr; }
    void SetVariableUnitStr(const QString& Value);
    double VariableValue() const { return FVariableValue; }
    void SetVariableValue(double Value);
    // Device variable status (0 from command 33).
    Byte VariableStatus() const { return FVariableStatus; }
    void SetVariableStatus(Byte Value);
    // Slot time of command 9 (0 from command 33).
    Cardinal TimeStamp() const { return FTimeStamp; }
    void SetTimeStamp(Cardinal Value);
    TDateTime LastUpdateTime() const { return FLastUpdateTime; }
    void SetLastUpdateTime(TDateTime Value);

    // Into another slot: every field above, then the base part (validity, stamps, one change report).
    void AssignTo(TPersistent* Dest) override;

protected:
    // Clears everything but Enabled.
    void InitValues() override;

private:
    bool FEnabled = false;
    Byte FVariableCode = 0;
    Byte FVariableClass = 0;
    Byte FVariableUnitCode = 0;
    QString FVariableUnitStr;
    double FVariableValue = 0;
    Byte FVariableStatus = 0;
    Cardinal FTimeStamp = 0;
    TDateTime FLastUpdateTime = 0;
};

using TDevSlotItemChangedEvent = std::function<void(TObject* Sender, TDevSlotItem* Item)>;
using TDevSlotItemDelEvent = std::function<void(TObject* Sender, TDevSlotItem* DeleteItem)>;

// Observer record of a slot collection.
class TDevSlotItemsEventLinks : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
    // Also copies the three slot handlers into another TDevSlotItemsEventLinks.
    void AssignTo(TPersistent* Dest) override;

    TDevSlotItemChangedEvent OnItemChanged;
    TDevSlotItemChangedEvent OnAddOrInsertItem;
    TDevSlotItemDelEvent OnDelItem;
};

// The slots in answer order. The records hear, in registration order: OnBeginUpdate at the outermost
// BeginUpdate; OnAddOrInsertItem for a slot added or inserted; OnDelItem for a slot that leaves; for a
// reported change of one slot OnItemChanged and then OnChanged; for a change of the whole collection
// OnChanged. These go out at once, inside the collection's bracket too; the outermost EndUpdate then sends
// OnChanged once more when anything changed, and OnEndUpdate last.
class TDevSlotItems : public TBaseItems
{
public:
    explicit TDevSlotItems(TPersistent* AOwner);

    // Tells the records (OnBeforeDestroy) before the slots go.
    void BeforeDestruction() override;

    // Null outside 0..Count-1.
    TDevSlotItem* GetItem(int Index) const { return static_cast<TDevSlotItem*>(TBaseItems::GetItem(Index)); }
    TDevSlotItem* Items(int Index) const { return GetItem(Index); }
    TDevSlotItem* Add() { return static_cast<TDevSlotItem*>(TBaseItems::Add()); }
    TDevSlotItem* Insert(int Index) { return static_cast<TDevSlotItem*>(TBaseItems::Insert(Index)); }
    TDevSlotItem* FirstItem() const { return GetItem(0); }
    TDevSlotItem* LastItem() const { return GetItem(Count() - 1); }

    // A new slot assigned from aItem; false for no item.
    bool AddFromOtherItem(TDevSlotItem* aItem);

    int ItemsSize() const { return Count(); }
    // Removes slots from the end or appends new ones; the records hear each addition or removal and then
    // one OnChanged. A negative or unchanged size does nothing.
    void SetItemsSize(int Value);

    // Registering twice keeps one entry; unregistering an unknown record does nothing.
    void RegisterLink(TDevSlotItemsEventLinks* aLink);
    void UnRegisterLink(TDevSlotItemsEventLinks* aLink);

    // A change of Item, or of the whole collection when Item is null.
    void Update(TCollectionItem* Item) override;

protected:
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;
    void DoBeginUpdate() override;
    void DoEndUpdate() override;
    void DoChanged() override;

private:
    TEventLinkList FEventLinks;
    // Set while SetItemsSize runs, so that its steps add up to one change report.
    bool FResizing = false;
};

// Owns the slot collection of a device and the extended device status of its last command 9 answer. The
// collection's owner is the holder's owner (the device).
class TCustomDevSlotItemsHolder : public TMyComponent
{
public:
    explicit TCustomDevSlotItemsHolder(TComponent* AOwner);
    ~TCustomDevSlotItemsHolder() override;

    TDevSlotItems* SlotItems() const { return FSlotItems.get(); }
    // Assigns the given collection's slots to the owned one.
    void SetSlotItems(TDevSlotItems* Value);
    Byte ExtendedDeviceStatus() const { return FExtendedDeviceStatus; }
    // A differing value is stored and reported as a change of the whole collection.
    virtual void SetExtendedDeviceStatus(Byte Value);

    // From another slot holder: the extended device status and the slots.
    void Assign(TPersistent* Source) override;

    void RegisterLink(TDevSlotItemsEventLinks* aLink) { FSlotItems->RegisterLink(aLink); }
    void UnRegisterLink(TDevSlotItemsEventLinks* aLink) { FSlotItems->UnRegisterLink(aLink); }

protected:
    TOwnedPtr<TDevSlotItems> FSlotItems;
    Byte FExtendedDeviceStatus = 0;
};

// The slot holder a generic device creates.
class TDevSlotItemsHolder : public TCustomDevSlotItemsHolder
{
public:
    explicit TDevSlotItemsHolder(TComponent* AOwner) : TCustomDevSlotItemsHolder(AOwner) {}
};

// ---------------------------------------------------------------------------------------------------------
// Communication statistics

// The frames exchanged with one device, counted by the network engine while it polls and records. Each
// setter stores a differing value and reports the change.
class TDeviceComStatisticDataHolder : public TBasePropertyHolderToSubCommandEngine
{
public:
    using TBasePropertyHolderToSubCommandEngine::TBasePropertyHolderToSubCommandEngine;

    // Requests sent.
    Int64 TxCount() const { return FTxCount; }
    void SetTxCount(Int64 Value);
    // Answers taken.
    Int64 RxCount() const { return FRxCount; }
    void SetRxCount(Int64 Value);
    // Requests left without an answer.
    Int64 LostRxCount() const { return FLostRxCount; }
    void SetLostRxCount(Int64 Value);
    // Answers rejected.
    Int64 WrongCRCErrorRxCount() const { return FWrongCRCErrorRxCount; }
    void SetWrongCRCErrorRxCount(Int64 Value);
    // Answers with the busy response code.
    Int64 BusyDevCount() const { return FBusyDevCount; }
    void SetBusyDevCount(Int64 Value);
    // -1 until someone stores a result.
    Integer TestResult() const { return FTestResult; }
    void SetTestResult(Integer Value);

    // Into another statistics holder: the five counters and TestResult, then one change report there.
    void AssignTo(TPersistent* Dest) override;

protected:
    // Counters 0, TestResult -1.
    void Init() override;

private:
    void StoreCounter(Int64& aField, Int64 aValue);

    Int64 FTxCount = 0;
    Int64 FRxCount = 0;
    Int64 FLostRxCount = 0;
    Int64 FWrongCRCErrorRxCount = 0;
    Int64 FBusyDevCount = 0;
    Integer FTestResult = -1;
};
