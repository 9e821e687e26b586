// Threshold settings points of the echo-measuring transmitters: one point (a main threshold point or a
// mask point) with its eight guarded values and their limits, the collection of points with size limits, an
// adding lock and observers, and the settings component that owns one collection with the amplitude range
// of the A/D scale and writes and reads the points as an XML element.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/BaseItem.h"

#include <QString>
#include <functional>

namespace pugi {
class xml_node;
} // namespace pugi

class TThresholdSettingsItem;
class TThresholdSettingsItems;

// One pair of limits of a guarded value, each limit with its own switch.
template <class T>
struct TThresholdLimit
{
    T Max{};
    bool MaxCheckOn = false;
    T Min{};
    bool MinCheckOn = false;

    // True when the value passes. A value that fails is clipped to its target (the limit it broke) when
    // aTruncTo is set, and then passes; otherwise it is left alone. A floating value that is no number fails
    // against any switched-on limit (its target is the maximum when that is on, else the minimum).
    bool Check(T& aValue, bool aTruncTo) const;
};

// Observer record of one point. OnEnabledStateChanged is the name its users know the base's OnEnabledChanged by.
class TThresholdSettingsItemEventLink : public TBaseItemEventLink
{
public:
    using TBaseItemEventLink::TBaseItemEventLink;
    TNotifyEvent& OnEnabledStateChanged = OnEnabledChanged;
};

// One threshold point. A guarded value that breaks a switched-on limit is dropped without a word: its
// setter changes nothing. Limit setters store any value; the current value is not tested against it.
class TThresholdSettingsItem : public TBaseItem
{
public:
    explicit TThresholdSettingsItem(TCollection* Collection) : TBaseItem(Collection) {}

    Integer Tag() const { return FTag; }
    void SetTag(Integer Value) { StoreAndReport(FTag, Value); }
    Integer TSItemID() const { return FTSItemID; }
    void SetTSItemID(Integer Value) { StoreAndReport(FTSItemID, Value); }
    Integer ThGroupID() const { return FThGroupID; }
    void SetThGroupID(Integer Value) { StoreAndReport(FThGroupID, Value); }
    bool Enabled() const { return FEnabled; }
    // Also tells the observers' OnEnabledStateChanged.
    void SetEnabled(bool Value);
    // The point's name, which also finds it: the program's default names stand in English here and in files.
    const QString& CaptionName() const { return FCaptionName; }
    void SetCaptionName(const QString& Value) { StoreAndReport(FCaptionName, Value); }
    // The name as the user reads it: a default name of the program in the language chosen, another as it stands.
    QString ShownCaptionName() const;
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { StoreAndReport(FModified, Value); }
    bool DownloadedOk() const { return FDownloadedOk; }
    void SetDownloadedOk(bool Value) { StoreAndReport(FDownloadedOk, Value); }
    bool Selected() const { return FSelected; }
    // Also makes the collection report the point as selected (or deselected).
    void SetSelected(bool Value);
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value) { StoreAndReport(FLocked, Value); }

    Word ADCValue() const { return FADCValue; }
    void SetADCValue(Word Value) { StoreGuarded(FADCValue, Value, FADCLimit); }
    Word DevADCValue() const { return FDevADCValue; }
    void SetDevADCValue(Word Value) { StoreGuarded(FDevADCValue, Value, FDevADCLimit); }
    Integer ADCOffset() const { return FADCOffset; }
    void SetADCOffset(Integer Value) { StoreGuarded(FADCOffset, Value, FADCOffsetLimit); }
    double AmplValue() const { return FAmplValue; }
    void SetAmplValue(double Value) { StoreGuarded(FAmplValue, Value, FAmplLimit); }
    Byte AmplValueUnitCode() const { return FAmplValueUnitCode; }
    void SetAmplValueUnitCode(Byte Value) { StoreAndReport(FAmplValueUnitCode, Value); }
    const QString& AmplValueUnitStr() const { return FAmplValueUnitStr; }
    void SetAmplValueUnitStr(const QString& Value) { StoreAndReport(FAmplValueUnitStr, Value); }
    Word DistCoarse() const { return FDistCoarse; }
    void SetDistCoarse(Word Value) { StoreGuarded(FDistCoarse, Value, FDistCoarseLimit); }
    Word WidthCoarse() const { return FWidthCoarse; }
    void SetWidthCoarse(Word Value) { StoreGuarded(FWidthCoarse, Value, FWidthCoarseLimit); }
    double DistValue() const { return FDistValue; }
    void SetDistValue(double Value) { StoreGuarded(FDistValue, Value, FDistLimit); }
    Byte DistValueUnitCode() const { return FDistValueUnitCode; }
    void SetDistValueUnitCode(Byte Value) { StoreAndReport(FDistValueUnitCode, Value); }
    const QString& DistValueUnitStr() const { return FDistValueUnitStr; }
    void SetDistValueUnitStr(const QString& Value) { StoreAndReport(FDistValueUnitStr, Value); }
    double DistWidthValue() const { return FDistWidthValue; }
    void SetDistWidthValue(double Value) { StoreGuarded(FDistWidthValue, Value, FDistWidthLimit); }

// The four limit properties of one guarded value: Max_X, Max_XCheckOn, Min_X, Min_XCheckOn.
#define TAROX_THRESHOLD_LIMIT_PROPERTIES(X, T, L)                                                                      \
    T Max_##X() const                                                                                                  \
    {                                                                                                                  \
        return L.Max;                                                                                                  \
    }                                                                                                                  \
    void SetMax_##X(T Value)                                                                                           \
    {                                                                                                                  \
        StoreAndReport(L.Max, Value);                                                                                  \
    }                                                                                                                  \
    bool Max_##X##CheckOn() const                                                                                      \
    {                                                                                                                  \
        return L.MaxCheckOn;                                                                                           \
    }                                                                                                                  \
    void SetMax_##X##CheckOn(bool Value)                                                                               \
    {                                                                                                                  \
        StoreAndReport(L.MaxCheckOn, Value);                                                                           \
    }                                                                                                                  \
    T Min_##X() const                                                                                                  \
    {                                                                                                                  \
        return L.Min;                                                                                                  \
    }                                                                                                                  \
    void SetMin_##X(T Value)                                                                                           \
    {                                                                                                                  \
        StoreAndReport(L.Min, Value);                                                                                  \
    }                                                                                                                  \
    bool Min_##X##CheckOn() const                                                                                      \
    {                                                                                                                  \
        return L.MinCheckOn;                                                                                           \
    }                                                                                                                  \
    void SetMin_##X##CheckOn(bool Value)                                                                               \
    {                                                                                                                  \
        StoreAndReport(L.MinCheckOn, Value);                                                                           \
    }
    TAROX_THRESHOLD_LIMIT_PROPERTIES(ADC_Value, Word, FADCLimit)
    TAROX_THRESHOLD_LIMIT_PROPERTIES(DevADC_Value, Word, FDevADCLimit)
    TAROX_THRESHOLD_LIMIT_PROPERTIES(ADC_OffsetValue, Integer, FADCOffsetLimit)
    TAROX_THRESHOLD_LIMIT_PROPERTIES(AmplValue, double, FAmplLimit)
    TAROX_THRESHOLD_LIMIT_PROPERTIES(DistCoarseValue, Word, FDistCoarseLimit)
    TAROX_THRESHOLD_LIMIT_PROPERTIES(WidthCoarseValue, Word, FWidthCoarseLimit)
    TAROX_THRESHOLD_LIMIT_PROPERTIES(DistValue, double, FDistLimit)
    TAROX_THRESHOLD_LIMIT_PROPERTIES(DistWidthValue, double, FDistWidthLimit)
#undef TAROX_THRESHOLD_LIMIT_PROPERTIES

    // Checks the guarded values in the order ADCValue, DevADCValue, DistCoarse, WidthCoarse, DistValue,
    // DistWidthValue, AmplValue, ADCOffset. Without aTruncTo the first failure ends the run; with it every
    // value out of its limits is clipped in place (no setter runs) and a change is reported. True when all
    // passed; with aSetValidValue ValueOkValid takes the result.
    bool SelfCheckValidityAndSetValidityTo(bool aSetValidValue, bool aTruncTo);

    // ADCValue plus or minus the low 16 bits of ADCOffset, wrapping modulo 65536.
    Word GetAdcValueWithOffset() const
    {
        return Word(FADCValue + Word(FADCOffset));
    }
    Word GetAdcValueWithoutOffset() const
    {
        return Word(FADCValue - Word(FADCOffset));
    }

    // The collection the point belongs to, or null.
    TThresholdSettingsItems* Items() const;

    void RegisterLink(TThresholdSettingsItemEventLink* aEventLink)
    {
        FEventLinks.Register(aEventLink);
    }
    void UnRegisterLink(TThresholdSettingsItemEventLink* aEventLink)
    {
        FEventLinks.UnRegister(aEventLink);
    }

    // Also tells the observers' OnChanged outside the point's bracket.
    void Changed(bool AllItems) override;
    // Into another point: every field, limits and switches included, then the base item's data (validity
    // and stamps), which reports a change of the target. The collection's running number stays.
    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;
    void DoBeforeDestroy() override;
    void DoValueChanged() override;
    void DoValidChanged() override;
    void DoBeginUpdate() override;
    void DoEndUpdate() override;

private:
    // Floating values compare with ==, so a NaN always counts as a difference.
    template <class T>
    void StoreAndReport(T& aField, const T& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        Changed(false);
    }
    template <class T>
    void StoreGuarded(T& aField, T aValue, const TThresholdLimit<T>& aLimit)
    {
        if (aField == aValue || !aLimit.Check(aValue, false))
            return;
        aField = aValue;
        Changed(false);
    }

    TEventLinkList FEventLinks;
    Integer FTag = -1;
    Integer FTSItemID = -1;
    Integer FThGroupID = -1;
    bool FEnabled = false;
    QString FCaptionName;
    bool FModified = false;
    bool FDownloadedOk = false;
    bool FSelected = false;
    bool FLocked = false;
    Word FADCValue = 0;
    Word FDevADCValue = 0;
    Integer FADCOffset = 0;
    double FAmplValue = 0.0;
    Byte FAmplValueUnitCode = 0;
    QString FAmplValueUnitStr;
    Word FDistCoarse = 0;
    Word FWidthCoarse = 0;
    double FDistValue = 0.0;
    Byte FDistValueUnitCode = 45;
    QString FDistValueUnitStr = QStringLiteral("m");
    double FDistWidthValue = 0.0;
    TThresholdLimit<Word> FADCLimit;
    TThresholdLimit<Word> FDevADCLimit;
    TThresholdLimit<Integer> FADCOffsetLimit;
    TThresholdLimit<double> FAmplLimit;
    TThresholdLimit<Word> FDistCoarseLimit;
    TThresholdLimit<Word> FWidthCoarseLimit;
    TThresholdLimit<double> FDistLimit;
    TThresholdLimit<double> FDistWidthLimit;
};

using TThresholdSettingsItemsItemChangedEvent = std::function<void(TObject* Sender, TThresholdSettingsItem* Item)>;
using TThresholdSettingsItemsItemDelEvent = std::function<void(TObject* Sender, TThresholdSettingsItem* DeleteItem)>;
using TThresholdSettingsItemsItemSelectedEvent =
    std::function<void(TObject* Sender, TThresholdSettingsItem* SelectedItem)>;

// Observer record of a collection of points.
class TThresholdSettingsItemsEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
    TNotifyEvent& OnEnabledStateChanged = OnEnabledChanged;
    TThresholdSettingsItemsItemChangedEvent OnItemChanged;
    TThresholdSettingsItemsItemChangedEvent OnItemAdd;
    TThresholdSettingsItemsItemDelEvent OnItemDel;
    TThresholdSettingsItemsItemSelectedEvent OnSelectedItem;
};

// The points of one threshold (main threshold or mask). Every notification goes to the observer records in
// registration order, then to the collection's own event. A deletion by position reports the point twice
// (before it goes and as it leaves); a clearing reports each point once.
class TThresholdSettingsItems : public TBaseItems
{
public:
    explicit TThresholdSettingsItems(TPersistent* AOwner);
    void BeforeDestruction() override;

    // -1 (any negative) unlimited, 0 none may be added. A new maximum above 0 and below the count shrinks
    // the collection to it.
    Integer MaxItemCount() const { return FMaxItemCount; }
    void SetMaxItemCount(Integer Value);
    // -1 or 0 no minimum. A new minimum above a non-zero count grows the collection to it.
    Integer MinItemCount() const { return FMinItemCount; }
    void SetMinItemCount(Integer Value);
    bool ItemAddingEnabled() const { return FItemAddingEnabled; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    Integer ItemCountSize() const { return Count(); }
    // Grows (through Add, so the lock and the maximum apply) or shrinks (not below the minimum) to Value;
    // nothing for a negative value, a maximum of 0 or a value above a positive maximum.
    void SetItemCountSize(Integer Value);

    bool IsFull() const;
    // With a minimum, true at the minimum; otherwise true without points.
    bool IsEmpty() const;
    bool IsReallyEmpty() const { return Count() == 0; }
    bool IsMinimalSize() const { return FMinItemCount > 0 && Count() == FMinItemCount; }
    // The lock is open and the collection not full.
    bool IsItemAddingEnabled() const { return FItemAddingEnabled && !IsFull(); }
    void LockAddingNewItem() { FItemAddingEnabled = false; }
    void UnLockAddingNewItem() { FItemAddingEnabled = true; }
    // There is at least one point and every point is valid and enabled.
    bool IsUsedItemCountMax() const;

    TThresholdSettingsItem* GetItem(int aIndex) const;
    void SetItem(int aIndex, TThresholdSettingsItem* aValue) { TBaseItems::SetItem(aIndex, aValue); }
    TThresholdSettingsItem* FirstItem() const { return GetItem(0); }
    TThresholdSettingsItem* LastItem() const { return GetItem(Count() - 1); }
    TThresholdSettingsItem* StartPoint() const { return GetItem(0); }
    TThresholdSettingsItem* MidPoint() const { return GetItem(1); }
    TThresholdSettingsItem* EndPoint() const { return LastItem(); }
    TThresholdSettingsItem* FoundItemByTSItemID(Integer aTSItemID) const;
    // ASCII letters compare case-insensitively.
    TThresholdSettingsItem* FoundItemByCaptionName(const QString& aCaptionName) const;

    // A new point while adding is enabled, else null.
    TThresholdSettingsItem* Add();
    // A new point moved to aIndex, made whatever the lock and the maximum say.
    TThresholdSettingsItem* Insert(int aIndex);
    bool AddFromOtherItem(TThresholdSettingsItem* aOtherItem);
    // Null, and nothing done, when a point already has aTSItemID (or Add gives none). The new point gets the
    // id, Enabled, the caption and the group inside one update and becomes valid.
    TThresholdSettingsItem* AddNewItem(Integer aTSItemID, bool aEnabled, const QString& aCaptionName,
                                       Integer aThGroupID);
    TThresholdSettingsItem* InsertNewItem(int aIndex, Integer aTSItemID, bool aEnabled, const QString& aCaptionName,
                                          Integer aThGroupID);
    // The point with aOtherItem's TSItemID takes a copy of it; false when there is none.
    bool CopyFromOtherItem(TThresholdSettingsItem* aOtherItem);
    // Reuses the first point that is not both valid and enabled (never adds one); null when none is free.
    TThresholdSettingsItem* ReInitAndOrAddItem(Word aDistCoarse, Word aADCValue, Word aWidthCoarse, double aDistValue);

    // False at the minimal size or outside 0..Count-1.
    bool Delete(int aIndex);
    bool DelItem(int aIndex) { return Delete(aIndex); }
    void DelAllItems();
    void DelAllSelectedItems();

    void SetAllItemModifyState(bool aValue);
    void SetAllItemDownloadedOkState(bool aValue);
    void SetAllItemLocked(bool aValue);
    void SelectAll();
    void DeSelectAll();
    void SelectInvert();
    void SetAllItemADCOffsetValueTo(Integer aNewOffsetValue, bool aOnlyEnabled);
    bool IsAnyItemModified() const;
    // False without points.
    bool IsAllItemDownloadedOk() const;

    // Point updates; false when no point matches the key. The form keyed by TSItemID also clears Modified.
    bool SetTHItemValuesTo(const QString& aCaptionName, Word aADCValue, Word aDevADCValue, Word aDistCoarse,
                           Word aWidthCoarse, double aDistValue, Byte aDistValueUnitCode,
                           const QString& aDistValueUnitStr, double aDistWidthValue, bool aValueValid, bool aEnabled,
                           Integer aADCOffsetValue);
    bool SetTHItemValuesTo(Integer aTSItemID, Word aADCValue, Word aDevADCValue, Word aDistCoarse, Word aWidthCoarse,
                           double aDistValue, Byte aDistValueUnitCode, const QString& aDistValueUnitStr,
                           double aDistWidthValue, bool aValueValid, bool aEnabled, Integer aADCOffsetValue);
    // The same with DistValue 0, unit "m" (45) and DistWidthValue 0.
    bool SetTHItemValuesTo(const QString& aCaptionName, Word aADCValue, Word aDevADCValue, Word aDistCoarse,
                           Word aWidthCoarse, bool aValueValid, bool aEnabled, Integer aADCOffsetValue);
    bool SetTHItemValuesTo(Integer aTSItemID, Word aADCValue, Word aDevADCValue, Word aDistCoarse, Word aWidthCoarse,
                           bool aValueValid, bool aEnabled, Integer aADCOffsetValue);
    bool SetTHItemValidStateTo(const QString& aCaptionName, bool aValueValid);
    bool SetTHItemValidStateTo(Integer aTSItemID, bool aValueValid);
    // The limits and switches of ADCValue, DistCoarse and DistValue; the others stay.
    bool SetTHItemMaxMinValues(const QString& aCaptionName, Word aMax_ADC_Value, bool aMax_ADC_ValueCheckOn,
                               Word aMin_ADC_Value, bool aMin_ADC_ValueCheckOn, Word aMax_DistCoarseValue,
                               bool aMax_DistCoarseValueCheckOn, Word aMin_DistCoarseValue,
                               bool aMin_DistCoarseValueCheckOn, double aMax_DistValue, bool aMax_DistValueCheckOn,
                               double aMin_DistValue, bool aMin_DistValueCheckOn);
    bool SetTHItemMaxMinValues(Integer aTSItemID, Word aMax_ADC_Value, bool aMax_ADC_ValueCheckOn, Word aMin_ADC_Value,
                               bool aMin_ADC_ValueCheckOn, Word aMax_DistCoarseValue, bool aMax_DistCoarseValueCheckOn,
                               Word aMin_DistCoarseValue, bool aMin_DistCoarseValueCheckOn, double aMax_DistValue,
                               bool aMax_DistValueCheckOn, double aMin_DistValue, bool aMin_DistValueCheckOn);

    void RegisterLink(TThresholdSettingsItemsEventLink* aEventLink) { FEventLinks.Register(aEventLink); }
    void UnRegisterLink(TThresholdSettingsItemsEventLink* aEventLink) { FEventLinks.UnRegister(aEventLink); }

    // Valid points first in rising DistCoarse, invalid points last.
    int CompareItems(TMyCollectionItem* Item1, TMyCollectionItem* Item2) override;
    // From another collection of points, inside one update: the points (copied through AddFromOtherItem
    // with the lock opened, so the maximum still applies), the size limits, the duplicates rule, and at the
    // end the source's lock. Enabled, events and observers stay.
    void Assign(TPersistent* Source) override;

    TNotifyEvent OnEnabledStateChanged;
    TNotifyEvent OnChanged;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TThresholdSettingsItemsItemChangedEvent OnItemChanged;
    TThresholdSettingsItemsItemChangedEvent OnItemAdd;
    TThresholdSettingsItemsItemDelEvent OnItemDel;
    TThresholdSettingsItemsItemSelectedEvent OnItemSelected;

protected:
    void DoBeginUpdate() override;
    void DoEndUpdate() override;
    void DoChanged() override;
    void Update(TCollectionItem* Item) override;
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;

private:
    friend class TThresholdSettingsItem;
    void DoItemSelected(TThresholdSettingsItem* aItem);
    template <class F>
    void ForEachInUpdate(F&& aVisit);
    template <class F>
    bool UpdatePoint(TThresholdSettingsItem* aItem, F&& aChange);

    TEventLinkList FEventLinks;
    Integer FMaxItemCount = -1;
    Integer FMinItemCount = -1;
    bool FItemAddingEnabled = true;
    bool FEnabled = true;
    TDuplicates FDuplicates = dupIgnore;
    bool FDestroying = false;
};

// The points of one threshold with the amplitude range of the A/D scale. A change of the points fires
// OnChanged at once outside an update; inside one it is reported once at the outermost EndUpdate.
class TThresholdSettings : public TMyComponent
{
public:
    explicit TThresholdSettings(TComponent* AOwner);
    ~TThresholdSettings() override;

    TThresholdSettingsItems* ThresholdSettingsItems() const { return FThresholdSettingsItems.get(); }
    // Copies another collection in.
    void SetThresholdSettingsItems(TThresholdSettingsItems* Value);
    // Stored without notification.
    bool Valid() const { return FValid; }
    void SetValid(bool Value) { FValid = Value; }
    bool Enabled() const { return FThresholdSettingsItems && FThresholdSettingsItems->Enabled(); }
    void SetEnabled(bool Value);
    Integer MinADAmplValue() const { return FMinADAmplValue; }
    void SetMinADAmplValue(Integer Value);
    Integer MaxADAmplValue() const { return FMaxADAmplValue; }
    void SetMaxADAmplValue(Integer Value);
    // Points taken by the last XML load; -1 while one runs.
    Integer AktLoadedItemCount() const { return FAktLoadedItemCount; }

    void BeginUpdate();
    void EndUpdate();
    bool UpdateInProgress() const { return FUpdateCount > 0; }

    // From other settings, inside one update: Valid, the points (collection Assign) and the amplitude range.
    void Assign(TPersistent* Source) override;

    // Every point gets ADCValue + aNewOffsetValue clipped to the amplitude range, and to the point's own
    // ADCValue limits where those are tighter, so no point is left behind at its old value. True when there
    // is at least one point.
    bool AddOffsetValueToAllItemADAmpl(Integer aNewOffsetValue);

    // Writes "RecordNumber", "Valid", "MaxADAmplValue", "MinADAmplValue" on aXmlRootItem and one "Item" per
    // point of aSaveItems under a new "ItemsData". False for a null argument, or when a non-empty list
    // wrote no point.
    bool GetThresholdSettingsItemsValuesInXmlNode(pugi::xml_node aXmlRootItem, TThresholdSettingsItems* aSaveItems);
    // Reads such an element into aLoadItems: with aCopyDataToDirect each "Item" rewrites the point of the
    // same TSItemID, otherwise the collection is cleared and takes a copy of each. A bad header changes
    // nothing; a bad "Item" ends the load, keeping what was read before. True when every "Item" was read and
    // taken and their number is "RecordNumber".
    bool LoadThresholdSettingsItemsValuesFromXmlNode(pugi::xml_node aXmlRootItem, TThresholdSettingsItems* aLoadItems,
                                                     bool aCopyDataToDirect);
    // One point as an "Item" child of aParent (with its "LimitSettings"); false for a null argument.
    static bool SaveItemToXmlNode(pugi::xml_node aParent, TThresholdSettingsItem* aItem);
    // One "Item" element into a point: its limits first, then its values through the point's setters, so
    // each value meets the limits it was written with. False, the point untouched, without an integer "ID".
    static bool LoadItemFromXmlNode(pugi::xml_node aXmlItem, TThresholdSettingsItem* aItem);

    TNotifyEvent OnChanged;

private:
    void ReportSettingsChanged();
    void ItemsChanged(TObject* Sender);

    TOwnedPtr<TThresholdSettingsItems> FThresholdSettingsItems;
    TOwnedPtr<TThresholdSettingsItemsEventLink> FItemsLink;
    bool FValid = false;
    Integer FMinADAmplValue = 0;
    Integer FMaxADAmplValue = 4096;
    Integer FAktLoadedItemCount = 0;
    int FUpdateCount = 0;
    bool FSettingsChanged = false;
    bool FItemsChanged = false;
};
