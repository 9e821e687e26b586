// The device parameters shown beside an echo diagram (maximum distance, dead zone, far blocking, the 4 mA
// and 20 mA distances, the threshold, the echo count and measuring-window values, the signal-to-noise ratio,
// the sound velocity): one item per parameter with its number and digit, its own value, unit, caption and
// access word; the list with its group operations; and the component that owns the list with the user level
// the echo windows show it for.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/BaseItem.h"
#include "parameters/ParameterHolderV3.h"

#include <QString>
#include <functional>

class TEchoMapInfoParamItem;
class TEchoMapInfoParameters;

// The digit of a segmented parameter as its ordinal: 0 not segmented, 1 to 4 the digits A to D.
inline constexpr Byte EchoInfoDigitNotSegmented = 0;

class TEchomapInfoParamItemEventLink : public TBaseItemEventLink
{
public:
    using TBaseItemEventLink::TBaseItemEventLink;
};

class TEchoMapInfoParamItem : public TBaseItem
{
public:
    explicit TEchoMapInfoParamItem(TCollection* Collection) : TBaseItem(Collection) {}

    bool UseSecurityLevelSeparetFromParamItem() const { return FUseSecurityLevelSeparetFromParamItem; }
    void SetUseSecurityLevelSeparetFromParamItem(bool Value) { FUseSecurityLevelSeparetFromParamItem = Value; }
    bool WriteSecurityLevelValueToParamItemEnabled() const { return FWriteSecurityLevelValueToParamItemEnabled; }
    void SetWriteSecurityLevelValueToParamItemEnabled(bool Value)
    {
        FWriteSecurityLevelValueToParamItemEnabled = Value;
    }

    bool UsedOn() const { return FUsedOn; }
    void SetUsedOn(bool Value) { StoreAndReport(FUsedOn, Value); }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { StoreAndReport(FChecked, Value); }
    bool UplDwnChecked() const { return FUplDwnChecked; }
    void SetUplDwnChecked(bool Value) { StoreAndReport(FUplDwnChecked, Value); }
    bool Selected() const { return FSelected; }
    // Also makes the list report the selection.
    void SetSelected(bool Value);
    Integer ItemNumberID() const { return FItemNumberID; }
    void SetItemNumberID(Integer Value) { StoreAndReport(FItemNumberID, Value); }
    Byte ItemDigit() const { return FItemDigit; }
    void SetItemDigit(Byte Value) { StoreAndReport(FItemDigit, Value); }
    Integer GroupID() const { return FGroupID; }
    void SetGroupID(Integer Value) { StoreAndReport(FGroupID, Value); }
    bool SelectedToDownload() const { return FSelectedToDownload; }
    void SetSelectedToDownload(bool Value) { StoreAndReport(FSelectedToDownload, Value); }

    // -1.0 until a value is set.
    double Value() const { return FValue; }
    // A differing value is stored and reported as a value change; answers false (no parameter item took it).
    bool SetValue(double aValue);
    const QString& ValueInStr() const { return FValueInStr; }
    bool SetValue(const QString& aValue);
    void SetValueInStr(const QString& aValue) { SetValue(aValue); }
    const QString& ValueUnit() const { return FValueUnit; }
    void SetValueUnit(const QString& Value) { StoreAndReport(FValueUnit, Value); }
    Byte ValueUnitCode() const { return FValueUnitCode; }
    void SetValueUnitCode(Byte Value) { StoreAndReport(FValueUnitCode, Value); }
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value) { StoreAndReport(FCaption, Value); }
    bool ValueValid() const { return FValueValid; }
    void SetValueValid(bool Value);
    bool ValueChanged() const { return FValueChangedFlag; }
    void SetValueChanged(bool Value) { StoreAndReport(FValueChangedFlag, Value); }

    // The access word (bits 0-7 visible/editable per user type, 14 write, 15 read); default $C0FF.
    Word SecurityLevel() const { return FSecurityLevel; }
    void SetSecurityLevel(Word Value) { StoreAndReport(FSecurityLevel, Value); }
    TParamAccessLevels SecurityAccessLevel() const;
    void SetSecurityAccessLevel(TParamAccessLevels Value);
    bool IsReadAccess() const { return (FSecurityLevel & ParamAccessReadBit) != 0; }
    bool IsWriteAccess() const { return (FSecurityLevel & ParamAccessWriteBit) != 0; }
    bool IsReadOnly() const { return (FSecurityLevel & 0xC000) == ParamAccessReadBit; }
    bool IsWriteOnly() const { return (FSecurityLevel & 0xC000) == ParamAccessWriteBit; }
    bool IsVisibleMe(Word user_security_level) const
    {
        return SecurityLevelIsVisibleMe(FSecurityLevel, user_security_level);
    }
    bool IsEditableMe(Word user_security_level) const
    {
        return SecurityLevelIsEditableMe(FSecurityLevel, user_security_level);
    }
    bool IsReadableMe(Word user_security_level) const { return IsVisibleMe(user_security_level) && IsReadAccess(); }
    bool IsWriteableMe(Word user_security_level) const { return IsEditableMe(user_security_level) && IsWriteAccess(); }

    // "P04_Max. distance", or "P04" without a caption.
    QString GetDisplayName() const override;
    // Empty for a negative number; "P05_B" for digit B; else "P05".
    QString ShortName() const;

    void RegisterLink(TEchomapInfoParamItemEventLink* aEventLink) { FEventLinks.Register(aEventLink); }
    void UnRegisterLink(TEchomapInfoParamItemEventLink* aEventLink) { FEventLinks.UnRegister(aEventLink); }

    void Changed(bool AllItems) override;
    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;
    void DoBeforeDestroy() override;
    void DoValueChanged() override;
    void DoValidChanged() override;
    void DoBeginUpdate() override;
    void DoEndUpdate() override;

private:
    template <class T>
    void StoreAndReport(T& aField, const T& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        Changed(false);
    }

    TEventLinkList FEventLinks;
    bool FUseSecurityLevelSeparetFromParamItem = false;
    bool FWriteSecurityLevelValueToParamItemEnabled = false;
    bool FUsedOn = true;
    bool FChecked = false;
    bool FUplDwnChecked = false;
    bool FSelected = false;
    Integer FItemNumberID = -1;
    Byte FItemDigit = EchoInfoDigitNotSegmented;
    Integer FGroupID = -1;
    QString FCaption;
    double FValue = -1.0;
    QString FValueInStr;
    QString FValueUnit;
    Byte FValueUnitCode = 0;
    bool FValueValid = false;
    bool FValueChangedFlag = false;
    bool FSelectedToDownload = false;
    Word FSecurityLevel = 0xC0FF;
};

using TEchoMapInfoParamItemsItemChangedEvent = std::function<void(TObject* Sender, TEchoMapInfoParamItem* Item)>;
using TEchoMapInfoParamItemsItemDelEvent = std::function<void(TObject* Sender, TEchoMapInfoParamItem* DeleteItem)>;
using TEchoMapInfoParamItemSelectedEvent = std::function<void(TObject* Sender, TEchoMapInfoParamItem* SelectedItem)>;

class TEchoMapInfoParamItemsEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
    TNotifyEvent& OnEnabledStateChanged = OnEnabledChanged;
    TEchoMapInfoParamItemsItemChangedEvent OnItemChanged;
    TEchoMapInfoParamItemsItemChangedEvent OnItemAdd;
    TEchoMapInfoParamItemsItemDelEvent OnItemDel;
    TEchoMapInfoParamItemSelectedEvent OnItemSelected;
    TNotifyEvent OnUserSecurityLevelChanged;
};

class TEchoMapInfoParamItems : public TBaseItems
{
public:
    explicit TEchoMapInfoParamItems(TPersistent* AOwner);
    void BeforeDestruction() override;

    TEchoMapInfoParamItem* GetItem(int Index) const
    {
        return static_cast<TEchoMapInfoParamItem*>(TBaseItems::GetItem(Index));
    }
    void SetItem(int Index, TEchoMapInfoParamItem* Value) { TBaseItems::SetItem(Index, Value); }
    TEchoMapInfoParamItem* FirstItem() const { return GetItem(0); }
    TEchoMapInfoParamItem* LastItem() const { return GetItem(Count() - 1); }
    bool MoveItem(int Index, int NewItemPoz) { return TBaseItems::MoveItem(Index, NewItemPoz); }
    bool DelItem(int aIndex) { return Delete(aIndex); }

    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    // A refused duplicate (same number and digit under dupIgnore or dupError) gives null, or raises the list
    // error under dupError.
    TEchoMapInfoParamItem* AddNew(Integer aParamItemNumberID, Byte aParamItemDigit, bool aUsedOn,
                                  const QString& aCaption, Integer aGroupID, Word aSecurityLevel);
    TEchoMapInfoParamItem* InsertNew(int aIndex, Integer aParamItemNumberID, Byte aParamItemDigit, bool aUsedOn,
                                     const QString& aCaption, Integer aGroupID, Word aSecurityLevel);
    bool AddFromOtherItem(TBaseItem* aOtherItem);

    TEchoMapInfoParamItem* FindItemByParamNumberID(Integer aParamNumberID) const;
    TEchoMapInfoParamItem* FindItemByParamNumberIDAndDigitType(Integer aParamNumberID, Byte aParamDigit) const;
    bool SetUsedOnState(Integer aParamItemNumberID, bool aUsedOn);
    bool SetAndChangeCaptionValue(Integer aParamItemNumberID, const QString& aCaptionValue);
    bool SetValueTo(Integer aParamNumberID, double aValue);
    bool SetValueTo(Integer aParamNumberID, const QString& aValue);

    // Counted over the items with UsedOn.
    int GetUsedOnItemCount() const;
    int GetCheckedItemCount() const;
    int GetDwnlUplCheckedItemCount() const;
    int GetSelectedToDownloadItemCount() const;

    // Over the items with UsedOn; group -1 is every group. The "all" forms mark the group and unmark the rest.
    void CheckedAll(Integer aGroupID = -1);
    void UnCheckedAll();
    void CheckedInvert();
    void DwnlUplCheckedAll(Integer aGroupID = -1);
    void DwnlUplUnCheckedAll();
    void DwnlUplCheckedInvert();
    void SetValueValidStateAll(Integer aGroupID, bool aValidState);
    void SetAllSelectedToDownloadStateTo(Integer aGroupID, bool aNewSelectedToDownloadState);
    // Over every item.
    void SetAllUsedOnState(bool aAllUsedOn);
    void SelectAll();
    void DeSelectAll();
    void SelectInvert();
    void DelAllItems();
    void DelAllSelectedItems();

    void Assign(TPersistent* Source) override;

    void RegisterLink(TEchoMapInfoParamItemsEventLink* aEventLink) { FEventLinks.Register(aEventLink); }
    void UnRegisterLink(TEchoMapInfoParamItemsEventLink* aEventLink) { FEventLinks.UnRegister(aEventLink); }

    TNotifyEvent OnEnabledStateChanged;
    TNotifyEvent OnChanged;
    TEchoMapInfoParamItemsItemChangedEvent OnItemChanged;
    TEchoMapInfoParamItemsItemChangedEvent OnItemAdd;
    TEchoMapInfoParamItemsItemDelEvent OnItemDel;
    TEchoMapInfoParamItemSelectedEvent OnItemSelected;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;

protected:
    void DoBeginUpdate() override;
    void DoEndUpdate() override;
    void DoChanged() override;
    void Update(TCollectionItem* Item) override;
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;

private:
    friend class TEchoMapInfoParamItem;
    friend class TEchoMapInfoParameters;
    void DoItemSelected(TEchoMapInfoParamItem* aItem);
    void DoUserSecurityLevelChanged();
    bool MayAdd(Integer aNumber, Byte aDigit) const;
    template <class F>
    void ForEachInUpdate(bool aUsedOnOnly, F&& aVisit);

    TEventLinkList FEventLinks;
    TDuplicates FDuplicates = dupIgnore;
    bool FEnabled = true;
    bool FDestroying = false;
};

// The component the echo store owns: the list with its thirteen default items, reached by position.
class TEchoMapInfoParameters : public TMyComponent
{
public:
    explicit TEchoMapInfoParameters(TComponent* AOwner);
    ~TEchoMapInfoParameters() override;

    TEchoMapInfoParamItems* EchoMapInfoParameters() const { return FItems.get(); }
    void SetEchoMapInfoParameters(TEchoMapInfoParamItems* Value);
    bool Enabled() const { return FItems->Enabled(); }
    void SetEnabled(bool Value) { FItems->SetEnabled(Value); }

    // The default positions.
    enum {
        idxMaxDistance,
        idxBlockingValue1,
        idxBlockingValue2,
        idxAssigned4mAValue,
        idxAssigned20mAValue,
        idxTresholdValue,
        idxEchoNumber,
        idxMeasureWindowPlace,
        idxEchoSizeInWindow,
        idxEchoPlaceInWindow,
        idxSignalNosieRatio,
        idxBlockingValueP75,
        idxSoundVelocity
    };
    TEchoMapInfoParamItem* GetByIndex(int Index) const { return FItems->GetItem(Index); }
    // Copies the item into the one at that position when both exist and differ.
    void SetByIndex(int Index, TEchoMapInfoParamItem* Item);
    TEchoMapInfoParamItem* MaxDistance() const { return GetByIndex(idxMaxDistance); }
    TEchoMapInfoParamItem* BlockingValue1() const { return GetByIndex(idxBlockingValue1); }
    TEchoMapInfoParamItem* BlockingValue2() const { return GetByIndex(idxBlockingValue2); }
    TEchoMapInfoParamItem* Assigned4mAValue() const { return GetByIndex(idxAssigned4mAValue); }
    TEchoMapInfoParamItem* Assigned20mAValue() const { return GetByIndex(idxAssigned20mAValue); }
    TEchoMapInfoParamItem* TresholdValue() const { return GetByIndex(idxTresholdValue); }
    TEchoMapInfoParamItem* EchoNumber() const { return GetByIndex(idxEchoNumber); }
    TEchoMapInfoParamItem* MeasureWindowPlace() const { return GetByIndex(idxMeasureWindowPlace); }
    TEchoMapInfoParamItem* EchoSizeInWindow() const { return GetByIndex(idxEchoSizeInWindow); }
    TEchoMapInfoParamItem* EchoPlaceInWindow() const { return GetByIndex(idxEchoPlaceInWindow); }
    TEchoMapInfoParamItem* SignalNosieRatio() const { return GetByIndex(idxSignalNosieRatio); }
    TEchoMapInfoParamItem* BlockingValueP75() const { return GetByIndex(idxBlockingValueP75); }
    TEchoMapInfoParamItem* SoundVelocity() const { return GetByIndex(idxSoundVelocity); }

    TUserTypeAccessLevel ActualUserTypeAccessLevel() const { return FActualUserTypeAccessLevel; }
    // Unless the new type is uALev_Special the user word becomes the type's mask.
    void SetActualUserTypeAccessLevel(TUserTypeAccessLevel Value);
    Word ActualUserSecurityLevel() const { return FActualUserSecurityLevel; }
    // Only while the type is uALev_Special.
    void SetActualUserSecurityLevel(Word Value);
    bool CheckOnUserSecurityLevel() const { return FCheckOnUserSecurityLevel; }
    void SetCheckOnUserSecurityLevel(bool Value);

    // A change of the list fires OnChanged at once outside a bracket, once at the outermost EndUpdate inside.
    void BeginUpdate();
    void EndUpdate();
    bool UpdateInProgress() const { return FUpdateCount > 0; }

    // From another component: its list.
    void Assign(TPersistent* Source) override;

    TNotifyEvent OnChanged;
    TNotifyEvent OnUserSecurityLevelChanged;

private:
    void ListChanged();
    void ReportUserLevelChanged();

    TOwnedPtr<TEchoMapInfoParamItems> FItems;
    TUserTypeAccessLevel FActualUserTypeAccessLevel = uALev_NUser;
    Word FActualUserSecurityLevel = 0xC003;
    bool FCheckOnUserSecurityLevel = false;
    int FUpdateCount = 0;
    bool FChanged = false;
    bool FParamInfoChanged = false;
};
