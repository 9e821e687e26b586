// The device's 32-bit feature-flags word: the current, default and saved value, a few state flags, nested
// update brackets with change notification, and descriptions of named bits and of digits (bit fields of up
// to eight bits inside one byte, each addressed by the device through its digit ID). The per-byte modified
// and downloaded states a driver needs come from the descriptions of that byte.
//
// Byte 0 is bits 0-7 (least significant) up to byte 3, bits 24-31; bit 0 of a byte is its least
// significant. Byte indexes above 3 and bit indexes above 7 do not exist: operations given them answer false
// and change nothing.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/BaseItem.h"

#include <QString>

#include <functional>

class TBaseDevFeatureFlagsHolder;
class TFeatureItemsBase;
class TValueNameList;
class TValueNameLists;
class TValueNameListsItem;

// Observer record of a holder; the holder never calls OnBeforeDestroy.
class TBaseDevFeatureFlagsEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;

    TNotifyEvent& OnEnabledStateChanged = OnEnabledChanged;
    TNotifyEvent OnValueChanged;
};

// The holder design: byte and bit access to the value and the saved value, state flags and update
// brackets. A change inside a bracket reaches the observers' OnValueChanged at once but OnChanged only at
// the outermost EndUpdate, which repeats OnValueChanged first when the value changed.
class TBaseDevFeatureFlagsHolder : public TMyComponent
{
public:
    explicit TBaseDevFeatureFlagsHolder(TComponent* AOwner) : TMyComponent(AOwner) {}
    // Sets the descendant's values to their initial state.
    void AfterConstruction() override;

    void BeginUpdate();
    void EndUpdate();
    bool IsUpdatingProgress() const { return FUpdateCount > 0; }

    bool GetValue(Byte aByteIndex, Byte& aByteValue) { return GetByteValue(aByteIndex, aByteValue); }
    bool GetValue(Byte aByteIndex, Byte aBitIndexAtByte, bool& aBitValue);
    bool GetSavedValue(Byte aByteIndex, Byte& aByteValue) { return GetSavedByteValue(aByteIndex, aByteValue); }
    bool GetSavedValue(Byte aByteIndex, Byte aBitIndexAtByte, bool& aBitValue);
    bool SetValue(Byte aByteIndex, Byte aByteValue);
    bool SetValue(Byte aByteIndex, Byte aBitIndexAtByte, bool aBitValue);
    // A saved byte or bit that changes is reported as a value change; ValueChanged itself waits for the
    // next state update.
    bool SetSavedValue(Byte aByteIndex, Byte aByteValue);
    bool SetSavedValue(Byte aByteIndex, Byte aBitIndexAtByte, bool aBitValue);

    void SetValueToSaved();
    void SetValueToDefault();
    // Takes the value as saved and clears every description's Modified mark.
    void SetValueOkSaved();
    // What a driver calls after it read the whole word.
    void SetValueOkSavedAndDownloadedOk();

    // Byte b is modified or downloaded through the descriptions whose ByteIndex is b.
    virtual void SetSelectedByteModifyState(Byte aByteIndex, bool aModified) = 0;
    virtual bool IsSelectedByteModified(Byte aByteIndex) = 0;
    virtual bool IsAnyByteModified() = 0;
    // Also sets the holder's DownloadedOk, although only that byte was confirmed.
    virtual void SetSelectedByteDownloadedOk(Byte aByteIndex, bool aDownloadedOk) = 0;
    virtual bool IsSelectedByteDownloadedOk(Byte aByteIndex) = 0;
    virtual void SetAllByteDownloadedOk() = 0;
    virtual bool IsAllByteDownlowdedOk() = 0;

    void RegisterLink(TBaseDevFeatureFlagsEventLink* aEventLink) { FEventLinks.Register(aEventLink); }
    void UnRegisterLink(TBaseDevFeatureFlagsEventLink* aEventLink) { FEventLinks.UnRegister(aEventLink); }

    // The states have been computed at least once.
    bool Valid() const { return FValid; }
    // The device has delivered the value.
    bool UsedOn() const { return FUsedOn; }
    void SetUsedOn(bool Value);
    // The value differs from the saved value (as of the last state update).
    bool ValueChanged() const { return FChangedState; }
    bool Enabled() const { return FEnabledState; }
    void SetEnabled(bool Value);
    // The value is known to equal the device's.
    bool DownloadedOk() const { return FDownloadedOk; }
    void SetDownloadedOk(bool Value);

    // Into another feature-flags holder: the state flags, without notification.
    void AssignTo(TPersistent* Dest) override;

protected:
    virtual void DoBeginUpdate();
    virtual void DoEndUpdate();
    virtual void DoChanged();
    virtual void DoValueChanged();
    virtual void DoEnabledChanged();
    virtual void InitValues() = 0;
    virtual bool SetByteValue(Byte aByteIndex, Byte aByteValue) = 0;
    virtual bool GetByteValue(Byte aByteIndex, Byte& aByteValue) = 0;
    virtual bool SetSavedByteValue(Byte aByteIndex, Byte aByteValue) = 0;
    virtual bool GetSavedByteValue(Byte aByteIndex, Byte& aByteValue) = 0;
    virtual void DoSetValueToSaved() = 0;
    virtual void DoSetValueToDefault() = 0;
    virtual void DoSetValueOkSaved() = 0;
    virtual void UpdateStates() = 0;
    virtual void UpdateSavedStates() = 0;

    bool FAnyChanged = false;
    bool FValueChanged = false;
    Integer FUpdateCount = 0;
    TEventLinkList FEventLinks;
    bool FValid = false;
    bool FUsedOn = false;
    bool FChangedState = false;
    bool FEnabledState = false;
    bool FDownloadedOk = false;

private:
    using TByteGetter = bool (TBaseDevFeatureFlagsHolder::*)(Byte, Byte&);
    using TByteSetter = bool (TBaseDevFeatureFlagsHolder::*)(Byte, Byte);
    bool SetByteOf(TByteGetter Get, TByteSetter Set, void (TBaseDevFeatureFlagsHolder::*After)(), Byte aByteIndex,
                   Byte aByteValue);
    bool SetBitOf(TByteGetter Get, TByteSetter Set, void (TBaseDevFeatureFlagsHolder::*After)(), Byte aByteIndex,
                  Byte aBitIndexAtByte, bool aBitValue);
    bool GetBitOf(TByteGetter Get, Byte aByteIndex, Byte aBitIndexAtByte, bool& aBitValue);
};

// ---------------------------------------------------------------------------------------------------------
// What bit and digit descriptions share: their place in a byte, the marks a driver works with, and their
// observers. A description reaches its holder through its collection; outside one it has none and reads
// false or -1.
class TFeatureFlagsItem : public TBaseItem
{
public:
    explicit TFeatureFlagsItem(TCollection* Collection) : TBaseItem(Collection) {}

    bool UsedOn() const { return FUsedOn; }
    void SetUsedOn(bool Value);
    // Also tells the observers' OnEnabledStateChanged.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    Byte ByteIndex() const { return FByteIndex; }
    void SetByteIndex(Byte Value);
    const QString& CaptionName() const { return FCaptionName; }
    void SetCaptionName(const QString& Value);
    // Changed through this description and not yet confirmed.
    bool Modified() const { return FModified; }
    void SetModified(bool Value);
    // The device has confirmed the description's value.
    bool DownloadedOk() const { return FDownloadedOk; }
    void SetDownloadedOk(bool Value);

    TBaseDevFeatureFlagsHolder* FeatureFlagsHolderObj() const;
    // Sets the collection's holder, which every description of the collection shares.
    void SetFeatureFlagsHolderObj(TBaseDevFeatureFlagsHolder* Value);

    void RegisterLink(TBaseItemEventLink* aEventLink) { FEventLinkList.Register(aEventLink); }
    void UnRegisterLink(TBaseItemEventLink* aEventLink) { FEventLinkList.UnRegister(aEventLink); }

    // Also tells the observers' OnChanged outside the description's bracket.
    void Changed(bool AllItems) override;

protected:
    void InitValues() override;
    void DoBeforeDestroy() override;
    void DoValueChanged() override;
    void DoValidChanged() override;
    void DoBeginUpdate() override;
    void DoEndUpdate() override;
    // Copies the shared properties into another description.
    void AssignSharedTo(TFeatureFlagsItem* Dest) const;

    TEventLinkList FEventLinkList;
    bool FUsedOn = true;
    bool FEnabled = true;
    Byte FByteIndex = 0;
    QString FCaptionName;
    bool FModified = false;
    bool FDownloadedOk = false;
};

// The description of one bit.
class TFeatureBitsItem : public TFeatureFlagsItem
{
public:
    explicit TFeatureBitsItem(TCollection* Collection) : TFeatureFlagsItem(Collection) {}

    Byte BitIndex() const { return FBitIndex; }
    void SetBitIndex(Byte Value);
    const QString& TrueStrValue() const { return FTrueValueStr; }
    void SetTrueStrValue(const QString& Value);
    const QString& FalseStrValue() const { return FFalseValueStr; }
    void SetFalseStrValue(const QString& Value);
    // ByteIndex * 8 + BitIndex.
    Integer ByteBitID() const { return FByteIndex * 8 + FBitIndex; }

    bool Value() const;
    // A change clears DownloadedOk and, once the holder took the bit, marks the description Modified.
    void SetValue(bool Value);
    QString ValueInStr() const { return Value() ? FTrueValueStr : FFalseValueStr; }
    // Only the exact true or false text changes the bit.
    void SetValueInStr(const QString& Value);
    bool SavedValue() const;
    // Leaves Modified and DownloadedOk as they are.
    void SetSavedValue(bool Value);
    QString SavedValueInStr() const { return SavedValue() ? FTrueValueStr : FFalseValueStr; }
    void SetSavedValueInStr(const QString& Value);

    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;

    Byte FBitIndex = 0;
    QString FTrueValueStr;
    QString FFalseValueStr;
};

// The description of one digit: BitsWidth bits of byte ByteIndex whose highest is BitStartIndex. A field
// that does not fit its byte (no width, more than eight bits, a start above bit 7, or reaching below bit 0)
// is invalid: it reads -1 and ignores writes.
class TFeatureDigitsItem : public TFeatureFlagsItem
{
public:
    explicit TFeatureDigitsItem(TCollection* Collection);
    ~TFeatureDigitsItem() override;

    Byte BitStartIndex() const { return FBitStartIndex; }
    void SetBitStartIndex(Byte Value);
    Byte BitsWidth() const { return FBitsWidth; }
    void SetBitsWidth(Byte Value);
    // The index by which the device addresses the digit.
    Integer DigitID() const { return FDigitID; }
    void SetDigitID(Integer Value);
    bool FieldIsValid() const;

    // -1 without holder, for a byte the holder cannot read, and for an invalid field.
    Integer Value() const;
    // Only the low BitsWidth bits of a value of 0 and up go into the field; a change clears DownloadedOk
    // and, once the holder took the byte, marks the description Modified.
    void SetValue(Integer Value);
    Integer SavedValue() const;
    // Leaves Modified and DownloadedOk as they are.
    void SetSavedValue(Integer Value);
    double ValueInDouble() const { return Value(); }
    // Truncates to an integer and keeps its low byte before the write; a value that is not a number
    // changes nothing.
    void SetValueInDouble(double Value);
    double SavedValueInDouble() const { return SavedValue(); }
    void SetSavedValueInDouble(double Value);

    // The names and codes of the digit's values: lists tagged with group IDs, of which the digit selects
    // one group and, inside it, one list by position.
    TValueNameLists* ValueNameListsTable() const { return FValueNameTable; }
    // Copies the given table into the owned one.
    void SetValueNameListsTable(TValueNameLists* Value);
    Integer SelectedValueNameListIndex() const { return FMySelectedValueNameListIndexInTable; }
    void SetSelectedValueNameListIndex(Integer Value);
    Integer SelectedValueNameListGroupIndex() const { return FMySelectedVNLGroupIndexInTable; }
    void SetSelectedValueNameListGroupIndex(Integer Value);
    // Entry SelectedValueNameListIndex of the selected group; null outside the group's entries.
    TValueNameListsItem* SelectedValueNameListsItem() const;
    TValueNameList* SelectedValueNameList() const;

    // The caption (empty) or the code (0) of the selected list's first entry of that value, when there is
    // a list and such an entry.
    QString GetNameFromSelectedVNListByValue(Integer aValue) const;
    QString GetNameFromSelectedVNListByValue(double aValue) const;
    QString GetNameFromSelectedVNListBySelfValue() const { return GetNameFromSelectedVNListByValue(Value()); }
    Word GetCodeFromSelectedVNListByValue(Integer aValue) const;
    Word GetCodeFromSelectedVNListByValue(double aValue) const;
    Word GetCodeFromSelectedVNListBySelfValue() const { return GetCodeFromSelectedVNListByValue(Value()); }

    // Appends the entry to the first list of the group, which is added when the group has none; with
    // aForcedNewGroup to a list added for it whatever the group holds.
    bool AddNewValueNameListItemTo(Integer aVNListGroupID, const QString& aVNListGroupCaption, bool aForcedNewGroup,
                                   double aValue, Integer aCode, const QString& aCaption);
    // The same into group 0, "Group0".
    bool AddNewValueNameListItemTo(double aValue, Integer aCode, const QString& aCaption);

    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;

    Byte FBitStartIndex = 0;
    Byte FBitsWidth = 4;
    Integer FDigitID = -1;
    TValueNameLists* FValueNameTable = nullptr;
    Integer FMySelectedValueNameListIndexInTable = 0;
    Integer FMySelectedVNLGroupIndexInTable = 0;

private:
    using TByteGetter = bool (TBaseDevFeatureFlagsHolder::*)(Byte, Byte&);
    using TByteSetter = bool (TBaseDevFeatureFlagsHolder::*)(Byte, Byte);
    Integer FieldOf(TByteGetter Get) const;
    // The byte with the field replaced; false when the field or the byte cannot be used.
    bool ByteWithField(TByteGetter Get, Integer Value, Byte& NewByte) const;
};

// ---------------------------------------------------------------------------------------------------------
// Observer record of a description collection.
template <class TItem>
class TFeatureItemsEventLinkT : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;

    std::function<void(TObject* Sender, TItem* Item)> OnItemChanged;
    std::function<void(TObject* Sender, TItem* Item)> OnItemAdd;
    std::function<void(TObject* Sender, TItem* DeleteItem)> OnItemDel;
};

class TFeatureBitsItemEventLink : public TBaseItemEventLink
{
public:
    using TBaseItemEventLink::TBaseItemEventLink;
};

class TFeatureDigitsItemEventLink : public TBaseItemEventLink
{
public:
    using TBaseItemEventLink::TBaseItemEventLink;
};

class TFeatureBitsItemsEventLink : public TFeatureItemsEventLinkT<TFeatureBitsItem>
{
public:
    using TFeatureItemsEventLinkT::TFeatureItemsEventLinkT;
};

class TFeatureDigitsItemsEventLink : public TFeatureItemsEventLinkT<TFeatureDigitsItem>
{
public:
    using TFeatureItemsEventLinkT::TFeatureItemsEventLinkT;
};

using TFeatureBitsItemsItemChangedEvent = std::function<void(TObject* Sender, TFeatureBitsItem* Item)>;
using TFeatureBitsItemsItemDelEvent = std::function<void(TObject* Sender, TFeatureBitsItem* DeleteItem)>;
using TFeatureDigitsItemsItemChangedEvent = std::function<void(TObject* Sender, TFeatureDigitsItem* Item)>;
using TFeatureDigitsItemsItemDelEvent = std::function<void(TObject* Sender, TFeatureDigitsItem* DeleteItem)>;

// What the bit and the digit collections share: size limits, the adding lock, the marks of all
// descriptions and the holder they read and write.
class TFeatureItemsBase : public TBaseItems
{
public:
    // The holder is the owner when that is a feature-flags holder.
    TFeatureItemsBase(TPersistent* AOwner, const TMyCollectionItemClass& ItemClass);

    TBaseDevFeatureFlagsHolder* FeatureFlagsHolderObj() const { return FFeatureFlagsHolderObj; }
    void SetFeatureFlagsHolderObj(TBaseDevFeatureFlagsHolder* Value) { FFeatureFlagsHolderObj = Value; }

    TFeatureFlagsItem* Items(Integer Index) const { return static_cast<TFeatureFlagsItem*>(GetItem(Index)); }

    // -1: no maximum; 0: nothing may be added; n > 0: at most n descriptions.
    Integer MaxItemCount() const { return FItemMaxCount; }
    void SetMaxItemCount(Integer Value);
    // -1 or 0: no minimum; n > 0: deletion stops at n descriptions. An empty collection is not filled.
    Integer MinItemCount() const { return FItemMinCount; }
    void SetMinItemCount(Integer Value);
    Integer ItemCountSize() const { return Count(); }
    // Grows through Add and InitNewItem up to the first refusal, shrinks from the end down to the minimum.
    void SetItemCountSize(Integer Value);

    bool ItemAddingEnabled() const { return FItemAddingEnabled; }
    void LockAddingNewItem() { FItemAddingEnabled = false; }
    void UnLockAddingNewItem() { FItemAddingEnabled = true; }
    bool IsFull() const;
    bool IsEmpty() const;
    bool IsReallyEmpty() const { return Count() == 0; }
    bool IsMinimalSize() const;
    bool IsItemAddingEnabled() const { return FItemAddingEnabled && !IsFull(); }

    // False at the minimum size or outside the descriptions.
    bool Delete(Integer Index);
    bool DelItem(Integer Index) { return Delete(Index); }
    void DelAllItems();

    bool IsAnyItemModified() const;
    void SetAllItemModifyState(bool aValue);
    // False for an empty collection.
    bool IsAllItemDownloadedOk() const;
    void SetAllItemDownloadedOkState(bool aValue);

    // Opens and closes the new description's bracket; false for null.
    virtual bool InitNewItem(TFeatureFlagsItem* Item);

    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TNotifyEvent OnChanged;

protected:
    enum TItemEventKind { ieChanged, ieAdded, ieDeleted };

    // Null when adding is locked or the collection is full.
    TFeatureFlagsItem* AddDescription();
    TFeatureFlagsItem* FirstModifiedAfter(Integer aLastItemIndex) const;
    // From a collection of the same class: the limits, the lock and a copy of every description, whatever
    // the limits and the lock say.
    void AssignFrom(TFeatureItemsBase* Source);
    // The observers' typed handler, then the collection's own event.
    virtual void DoItemEvent(TItemEventKind Kind, TFeatureFlagsItem* Item) = 0;

    void DoBeginUpdate() override;
    void DoEndUpdate() override;
    void DoChanged() override;
    void Update(TCollectionItem* Item) override;
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;

    TEventLinkList FEventLinks;
    Integer FItemMaxCount = -1;
    Integer FItemMinCount = -1;
    bool FItemAddingEnabled = true;
    TBaseDevFeatureFlagsHolder* FFeatureFlagsHolderObj = nullptr;
};

// The typed face of a description collection.
template <class TItem, class TItemsLink>
class TFeatureItemsT : public TFeatureItemsBase
{
public:
    using TItemEvent = std::function<void(TObject* Sender, TItem* Item)>;

    explicit TFeatureItemsT(TPersistent* AOwner) : TFeatureItemsBase(AOwner, TMyCollectionItemClass::Of<TItem>()) {}

    TItem* Items(Integer Index) const { return GetItem(Index); }
    TItem* GetItem(Integer Index) const { return static_cast<TItem*>(TFeatureItemsBase::GetItem(Index)); }
    TItem* FirstItem() const { return GetItem(0); }
    TItem* LastItem() const { return GetItem(Count() - 1); }

    TItem* Add() { return static_cast<TItem*>(AddDescription()); }
    // Neither the lock nor the maximum is consulted; a position outside 0..Count-1 (counted after the
    // addition) raises the list-index error.
    TItem* Insert(Integer aIndex) { return static_cast<TItem*>(TFeatureItemsBase::Insert(aIndex)); }
    bool AddFromOtherItem(TItem* aOtherItem)
    {
        if (!aOtherItem)
            return false;
        TItem* item = Add();
        if (!item)
            return false;
        item->Assign(aOtherItem);
        return true;
    }

    // The first Modified description after position aLastItemIndex; null when there is none.
    TItem* StepNextModifieditem(Integer aLastItemIndex) const
    {
        return static_cast<TItem*>(FirstModifiedAfter(aLastItemIndex));
    }
    TItem* StepNextModifieditem(TItem* aLastItem) const
    {
        if (!aLastItem || aLastItem->Collection() != this)
            return nullptr;
        return StepNextModifieditem(aLastItem->Index());
    }
    TItem* GetFirstModifiedItem() const { return StepNextModifieditem(-1); }

    void Assign(TPersistent* Source) override
    {
        if (auto* source = dynamic_cast<TFeatureItemsT*>(Source)) {
            if (source != this)
                AssignFrom(source);
            return;
        }
        TFeatureItemsBase::Assign(Source);
    }

    void RegisterLink(TItemsLink* aEventLink) { FEventLinks.Register(aEventLink); }
    void UnRegisterLink(TItemsLink* aEventLink) { FEventLinks.UnRegister(aEventLink); }

    TItemEvent OnItemChanged;
    TItemEvent OnItemAdd;
    TItemEvent OnItemDel;

protected:
    void DoItemEvent(TItemEventKind Kind, TFeatureFlagsItem* Item) override
    {
        auto* item = static_cast<TItem*>(Item);
        TItemEvent TItemsLink::*handler = Kind == ieChanged ? &TItemsLink::OnItemChanged
                                          : Kind == ieAdded ? &TItemsLink::OnItemAdd
                                                            : &TItemsLink::OnItemDel;
        FEventLinks.ForEach<TItemsLink>([&](TItemsLink* link) {
            // A copy: the handler may free its own record.
            const TItemEvent event = link->*handler;
            if (event)
                event(this, item);
        });
        const TItemEvent& own = Kind == ieChanged ? OnItemChanged : Kind == ieAdded ? OnItemAdd : OnItemDel;
        if (own)
            own(this, item);
    }
};

class TFeatureBitsItems : public TFeatureItemsT<TFeatureBitsItem, TFeatureBitsItemsEventLink>
{
public:
    using TFeatureItemsT::TFeatureItemsT;

    // Null when a description of that byte and bit exists or adding is refused; the new description holds
    // a valid value.
    TFeatureBitsItem* AddNewItem(Byte aByteIndex, Byte aBitIndex, bool aUsedOn, bool aEnabled,
                                 const QString& aCaptionName);
    TFeatureBitsItem* InsertNewItem(Integer aIndex, Byte aByteIndex, Byte aBitIndex, bool aUsedOn, bool aEnabled,
                                    const QString& aCaptionName);
    TFeatureBitsItem* FoundItemByByteAndBitIndex(Byte aByteIndex, Byte aBitIndex) const;
    TFeatureBitsItem* FoundItemByByteBitID(Integer aByteBitID) const;
};

class TFeatureDigitsItems : public TFeatureItemsT<TFeatureDigitsItem, TFeatureDigitsItemsEventLink>
{
public:
    using TFeatureItemsT::TFeatureItemsT;

    // Null when a description of the same byte, start and width exists (the digit ID is not compared) or
    // adding is refused; the new description holds a valid value. Without a width the field is 4 bits.
    TFeatureDigitsItem* AddNewItem(Integer aDigitID, Byte aByteIndex, Byte aBitStartIndex, Byte aBitsWidth, bool aUsedOn,
                                   bool aEnabled, const QString& aCaptionName);
    TFeatureDigitsItem* AddNewItem(Integer aDigitID, Byte aByteIndex, Byte aBitStartIndex, bool aUsedOn, bool aEnabled,
                                   const QString& aCaptionName)
    {
        return AddNewItem(aDigitID, aByteIndex, aBitStartIndex, 4, aUsedOn, aEnabled, aCaptionName);
    }
    TFeatureDigitsItem* InsertNewItem(Integer aIndex, Integer aDigitID, Byte aByteIndex, Byte aBitStartIndex,
                                      Byte aBitsWidth, bool aUsedOn, bool aEnabled, const QString& aCaptionName);
    TFeatureDigitsItem* InsertNewItem(Integer aIndex, Integer aDigitID, Byte aByteIndex, Byte aBitStartIndex,
                                      bool aUsedOn, bool aEnabled, const QString& aCaptionName)
    {
        return InsertNewItem(aIndex, aDigitID, aByteIndex, aBitStartIndex, 4, aUsedOn, aEnabled, aCaptionName);
    }
    TFeatureDigitsItem* FoundItemByByteAndBitStartIndexAndBitsWidth(Byte aByteIndex, Byte aBitStartIndex,
                                                                   Byte aBitsWidth) const;
    TFeatureDigitsItem* FoundItemByDigitID(Integer aDigitID) const;
};

// ---------------------------------------------------------------------------------------------------------
// The 32-bit holder a driver of the table-page command set owns per device. After a read of the whole
// word the driver sets FeatureFlagsValue and calls SetValueOkSavedAndDownloadedOk; after a digit write it
// confirms that digit's byte (SetSelectedByteModifyState false, SetSelectedByteDownloadedOk true); to
// write, it walks the modified digits and sends each one's DigitID and Value.
class TDevFeatureFlagsHolder : public TBaseDevFeatureFlagsHolder
{
public:
    explicit TDevFeatureFlagsHolder(TComponent* AOwner);

    Cardinal FeatureFlagsValue() const { return FFeatureFlagsValue; }
    // A change clears DownloadedOk and is reported as a value change.
    void SetFeatureFlagsValue(Cardinal Value);
    Cardinal DefaultFeatureFlagsValue() const { return FDefaultFeatureFlagsValue; }
    void SetDefaultFeatureFlagsValue(Cardinal Value);
    Cardinal SavedFeatureFlagsValue() const { return FSavedFeatureFlagsValue; }
    void SetSavedFeatureFlagsValue(Cardinal Value);

    TFeatureBitsItems* FeatureFlagsBits() const { return FFeatureFlagsBitsObj.get(); }
    TFeatureDigitsItems* FeatureFlagsDigits() const { return FFeatureFlagsDigitsObj.get(); }

    void SetSelectedByteModifyState(Byte aByteIndex, bool aModified) override;
    bool IsSelectedByteModified(Byte aByteIndex) override;
    bool IsAnyByteModified() override;
    void SetSelectedByteDownloadedOk(Byte aByteIndex, bool aDownloadedOk) override;
    bool IsSelectedByteDownloadedOk(Byte aByteIndex) override;
    void SetAllByteDownloadedOk() override;
    // True when each collection is empty or wholly downloaded.
    bool IsAllByteDownlowdedOk() override;

    // Into another such holder: the three values (silently) and both description collections; then the
    // state flags.
    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;
    bool SetByteValue(Byte aByteIndex, Byte aByteValue) override;
    bool GetByteValue(Byte aByteIndex, Byte& aByteValue) override;
    bool SetSavedByteValue(Byte aByteIndex, Byte aByteValue) override;
    bool GetSavedByteValue(Byte aByteIndex, Byte& aByteValue) override;
    void DoSetValueToSaved() override;
    void DoSetValueToDefault() override;
    void DoSetValueOkSaved() override;
    void UpdateStates() override;
    void UpdateSavedStates() override {}

private:
    // Calls Visit on every bit and digit description, inside an update bracket of each collection.
    template <class F>
    void ForEachDescriptionInUpdate(F&& Visit);
    template <class Pred>
    bool AnyDescription(Pred Predicate) const;

    Cardinal FFeatureFlagsValue = 0;
    Cardinal FDefaultFeatureFlagsValue = 0;
    Cardinal FSavedFeatureFlagsValue = 0;
    TOwnedPtr<TFeatureBitsItems> FFeatureFlagsBitsObj;
    TOwnedPtr<TFeatureDigitsItems> FFeatureFlagsDigitsObj;
};
