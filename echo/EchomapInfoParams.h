// The device parameters shown beside an echo diagram (maximum distance, dead zone, far blocking, the 4 mA
// and 20 mA distances, the threshold, the echo count and measuring-window values, the signal-to-noise ratio,
// the sound velocity): one item per parameter with its number and digit, its own value, unit, caption and
// access word, or bound to the parameter item of the programming window's parameter holder and read and
// written through it; the list with its group operations; and the component that owns the list, binds it
// to the holder and keeps the user level the echo windows show it for.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/BaseItem.h"
#include "parameters/ParameterHolderV3.h"

#include <QString>
#include <functional>

class TEchoMapInfoParamItem;
class TEchoMapInfoParameters;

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
    // A change of the number or the digit binds the item again.
    void SetItemNumberID(Integer Value);
    TParamDigitSType ItemDigit() const { return FItemDigit; }
    void SetItemDigit(TParamDigitSType Value);
    Integer GroupID() const { return FGroupID; }
    void SetGroupID(Integer Value) { StoreAndReport(FGroupID, Value); }
    bool SelectedToDownload() const { return FSelectedToDownload; }
    void SetSelectedToDownload(bool Value) { StoreAndReport(FSelectedToDownload, Value); }

    // The bound parameter item (not owned; forgotten when it is freed), or null.
    TBaseParamItem* ParamItem() const { return FParamItem; }
    void SetParamItem(TBaseParamItem* Value);

    // Bound, the reads answer the parameter item's values and the writes go to it; unbound, the item's own
    // fields answer. Value is -1.0 until one is set, and bound when the item's kind gives no number.
    double Value() const;
    // Bound: the parameter item's answer; unbound: a differing value is stored and reported, and false.
    bool SetValue(double aValue);
    QString ValueInStr() const;
    // Bound: true; unbound: false.
    bool SetValue(const QString& aValue);
    void SetValueInStr(const QString& aValue) { SetValue(aValue); }
    QString ValueUnit() const;
    void SetValueUnit(const QString& Value);
    Byte ValueUnitCode() const;
    void SetValueUnitCode(Byte Value);
    QString Caption() const;
    void SetCaption(const QString& Value);
    // The caption as the user reads it: a caption of the program's own list in the language chosen (a file
    // keeps the English one), any other as it stands.
    QString ShownCaption() const;
    bool ValueValid() const { return FValueValid; }
    void SetValueValid(bool Value);
    // The decimals a list shows the value with; -1, the list's own. A count or a code shows whole.
    int ValueDecimals() const { return FValueDecimals; }
    void SetValueDecimals(int Value) { StoreAndReport(FValueDecimals, Value); }
    bool ValueChanged() const;
    void SetValueChanged(bool Value);

    // The access word (bits 0-7 visible/editable per user type, 14 write, 15 read); default $C0FF. Bound and
    // not kept separate, the parameter item's word answers.
    Word SecurityLevel() const;
    void SetSecurityLevel(Word Value);
    TParamAccessLevels SecurityAccessLevel() const;
    void SetSecurityAccessLevel(TParamAccessLevels Value);
    bool IsReadAccess() const { return (SecurityLevel() & ParamAccessReadBit) != 0; }
    bool IsWriteAccess() const { return (SecurityLevel() & ParamAccessWriteBit) != 0; }
    bool IsReadOnly() const;
    bool IsWriteOnly() const { return (SecurityLevel() & 0xC000) == ParamAccessWriteBit; }
    bool IsVisibleMe(Word user_security_level) const
    {
        return SecurityLevelIsVisibleMe(SecurityLevel(), user_security_level);
    }
    bool IsEditableMe(Word user_security_level) const
    {
        return SecurityLevelIsEditableMe(SecurityLevel(), user_security_level);
    }
    bool IsReadableMe(Word user_security_level) const { return IsVisibleMe(user_security_level) && IsReadAccess(); }
    bool IsWriteableMe(Word user_security_level) const { return IsEditableMe(user_security_level) && IsWriteAccess(); }

    // "P04_Max. distance", or "P04" without a caption.
    QString GetDisplayName() const override;
    // Empty for a negative number; "P05_B" for digit B; else "P05".
    QString ShortName() const;

    void RegisterLink(TEchomapInfoParamItemEventLink* aEventLink) { FEventLinks.Register(aEventLink); }
    void UnRegisterLink(TEchomapInfoParamItemEventLink* aEventLink) { FEventLinks.UnRegister(aEventLink); }

    void AfterConstruction() override;
    void Changed(bool AllItems) override;
    // Into another item: every field and the binding (the copy reads through the same parameter item).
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

    bool BoundWord() const { return FParamItem && !FUseSecurityLevelSeparetFromParamItem; }
    void WriteWordThrough();
    void Rebind();

    TEventLinkList FEventLinks;
    TBaseParamItem* FParamItem = nullptr;
    TOwnedPtr<TParamItemEventLink> FParamLink;
    bool FUseSecurityLevelSeparetFromParamItem = false;
    bool FWriteSecurityLevelValueToParamItemEnabled = false;
    bool FUsedOn = true;
    bool FChecked = false;
    bool FUplDwnChecked = false;
    bool FSelected = false;
    Integer FItemNumberID = -1;
    TParamDigitSType FItemDigit = pdst_NotSegmented;
    Integer FGroupID = -1;
    QString FCaption;
    double FValue = -1.0;
    QString FValueInStr;
    QString FValueUnit;
    Byte FValueUnitCode = 0;
    bool FValueValid = false;
    int FValueDecimals = -1;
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
    // The explicit parameter item (null included) replaces the binding that the number made.
    TEchoMapInfoParamItem* AddNew(Integer aParamItemNumberID, TParamDigitSType aParamItemDigit, bool aUsedOn,
                                  TBaseParamItem* aParamItem, const QString& aCaption, Integer aGroupID,
                                  Word aSecurityLevel);
    TEchoMapInfoParamItem* InsertNew(int aIndex, Integer aParamItemNumberID, TParamDigitSType aParamItemDigit,
                                     bool aUsedOn, TBaseParamItem* aParamItem, const QString& aCaption,
                                     Integer aGroupID, Word aSecurityLevel);
    bool AddFromOtherItem(TBaseItem* aOtherItem);

    TEchoMapInfoParamItem* FindItemByParamNumberID(Integer aParamNumberID) const;
    TEchoMapInfoParamItem* FindItemByParamNumberIDAndDigitType(Integer aParamNumberID,
                                                               TParamDigitSType aParamDigit) const;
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
    bool MayAdd(Integer aNumber, TParamDigitSType aDigit) const;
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
    // Not owned; forgotten when it is freed. Setting it binds every item to its parameter item.
    TParameterHolderV3* ParameterHolder() const { return FParameterHolder; }
    void SetParameterHolder(TParameterHolderV3* Value);
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Binds the item to the holder's parameter item of its number and digit (unbinds without one).
    void BindItem(TEchoMapInfoParamItem* aItem);
    void BindAllItems();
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

    // From another component: its holder reference and its list.
    void Assign(TPersistent* Source) override;

    TNotifyEvent OnChanged;
    TNotifyEvent OnUserSecurityLevelChanged;

private:
    void ListChanged();
    void ReportUserLevelChanged();

    TOwnedPtr<TEchoMapInfoParamItems> FItems;
    TParameterHolderV3* FParameterHolder = nullptr;
    TOwnedPtr<TParameterItemsPHV3EventLink> FHolderLink;
    TUserTypeAccessLevel FActualUserTypeAccessLevel = uALev_NUser;
    Word FActualUserSecurityLevel = 0xC003;
    bool FCheckOnUserSecurityLevel = false;
    int FUpdateCount = 0;
    bool FChanged = false;
    bool FParamInfoChanged = false;
};
