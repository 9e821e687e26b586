// The single-pair echo map of the older level transmitters: a short table of (distance, amplitude) pairs that
// the device hands out one pair per answer, the index of the selected peak that every pair carries, and the
// device parameters drawn over the map (the overlay values). The driver fills it; the echo-map frame, its
// chart window and its file writer read it through observer records.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/PairTable.h"

#include <QString>
#include <functional>

struct TFormatSettings;
namespace pugi {
class xml_node;
} // namespace pugi

class TEchoMapHolder;
class TEchoMapPairItem;

using TEchoMapDataChangedEvent = std::function<void(TObject* Sender, int ChangedItemIndexID)>;
using TEchoMapItemChangedEvent = std::function<void(TObject* Sender, int ChangedItemIndexID, TEchoMapPairItem* Item)>;
using TEchoMapItemDelEvent = std::function<void(TObject* Sender, int ItemIndexID)>;
using TEchoMapItemSelectedEvent = std::function<void(TObject* Sender, TEchoMapPairItem* SelectedItem)>;
using TEchoMapParamInfoChangedEvent = std::function<void(TObject* Sender, int ChangedParamID)>;
using TEchoMapRefreshFlagChangedEvent = std::function<void(TObject* Sender, bool RefreshFlag)>;
using TEchoMapItemsProgressEvent = std::function<void(TObject* Sender, int TotalSize, int ProgressPoz)>;
using TEchoMapLoadSavedCompleteEvent = std::function<void(TObject* Sender, int LoadedSavedNum)>;

// The amplitude unit every pair starts with and returns to when it is cleared.
inline constexpr Byte EchoMapAmplUnitCode = 244;
inline const char* const EchoMapAmplUnitStr = "dB";

// Observer record of one view of a holder. OnChanged, OnBeginUpdate and OnEndUpdate are the base record's;
// OnEnabledStateChanged is the name the views know the base's OnEnabledChanged by.
class TEchomapEventsLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;

    TEchoMapItemChangedEvent OnItemChanged;
    TEchoMapItemChangedEvent OnItemAdd;
    TEchoMapItemChangedEvent OnItemInsert;
    TEchoMapItemDelEvent OnItemDel;
    TEchoMapItemSelectedEvent OnItemSelected;
    TNotifyEvent& OnEnabledStateChanged = OnEnabledChanged;
    TEchoMapParamInfoChangedEvent OnParamInfoChanged;
    TNotifyEvent OnSetRefreshFlag;
    TNotifyEvent OnClearRefreshFlag;
    TEchoMapRefreshFlagChangedEvent OnRefreshFlagChanged;
};

// One (distance, amplitude) pair. Make it with Create<TEchoMapPairItem>(holder) (the holder's Add does so): it
// joins the holder once it stands and leaves it when it is freed.
class TEchoMapPairItem : public TPersistent
{
public:
    explicit TEchoMapPairItem(TEchoMapHolder* aEchoMapHolder) : FEchoMapHolder(aEchoMapHolder) {}
    ~TEchoMapPairItem() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    // Zero-based position in the holder; -1 without one.
    int Index() const;
    // Moves the pair to a position inside its holder and reports the whole pair changed.
    void SetIndex(int Value);
    // The holder's name and "[position]"; the class name without a holder.
    QString GetNamePath() const;

    int NoIndex() const { return FNoIndex; }
    void SetNoIndex(int Value);
    Single DistValue() const { return FDistValue; }
    // A differing value (a NaN always differs) is stored, makes the pair valid and is reported.
    void SetDistValue(Single Value);
    // The texts are ignored while they follow the codes; a code takes its built-in text then.
    const QString& DistUnitStr() const { return FDistUnitStr; }
    void SetDistUnitStr(const QString& Value);
    Byte DistUnitCode() const { return FDistUnitCode; }
    void SetDistUnitCode(Byte Value);
    Single AmplValue() const { return FAmplValue; }
    void SetAmplValue(Single Value);
    const QString& AmplUnitStr() const { return FAmplUnitStr; }
    void SetAmplUnitStr(const QString& Value);
    Byte AmplUnitCode() const { return FAmplUnitCode; }
    void SetAmplUnitCode(Byte Value);
    // Text, then code, inside one bracket of the pair, with one more unit report when either changed.
    void SetDistUnit(const QString& aDistUnitStr, Byte aDistUnitCode);
    void SetAmplUnit(const QString& aAmplUnitStr, Byte aAmplUnitCode);
    // Position of the selected peak as the device reports it; -1 none.
    int IndexSPeak() const { return FIndexSPeak; }
    void SetIndexSPeak(int Value);
    const QString& Status() const { return FStatus; }
    void SetStatus(const QString& Value);
    bool ValueValidOk() const { return FValueValidOk; }
    void SetValueValidOk(bool Value);
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);
    TDateTime LastChangedTime() const { return FLastChangedTime; }

    // The unit texts follow the unit codes; the holder sets it.
    bool AutoUnitByUnitCodeOn() const { return FAutoUnitByUnitCodeOn; }

    // IndexSPeak names this pair's position.
    bool IsSelectedPeak() const;
    // Nothing when IsSelectedPeak already answers so; otherwise IndexSPeak becomes the position or -1.
    void SetSelectedPeak(bool aPeakSelected);

    // Nested; the outermost EndUpdate reports one change of the whole pair when anything changed inside.
    void BeginUpdate();
    void EndUpdate();

    // Values 0, texts empty, amplitude unit "dB"/244, no selected peak, not selected, not valid; one report.
    void Reset();

    void AssignTo(TPersistent* Dest) override;

    TEchoMapDataChangedEvent OnDataChanged;

private:
    friend class TEchoMapHolder;
    void ReportChange(bool aSelection);
    // Switched on, the texts of non-zero codes first become the codes' built-in texts.
    void SetAutoUnitByUnitCodeOn(bool Value);

    TEchoMapHolder* FEchoMapHolder = nullptr;
    int FUpdateCount = 0;
    bool FChanged = false;
    int FNoIndex = -1;
    Single FDistValue = 0;
    QString FDistUnitStr;
    Byte FDistUnitCode = 0;
    Single FAmplValue = 0;
    QString FAmplUnitStr = QString::fromLatin1(EchoMapAmplUnitStr);
    Byte FAmplUnitCode = EchoMapAmplUnitCode;
    int FIndexSPeak = -1;
    QString FStatus;
    bool FValueValidOk = false;
    bool FSelected = false;
    TDateTime FLastChangedTime = 0;
    bool FAutoUnitByUnitCodeOn = false;
};

// The device parameters drawn over the map. Each value has the number of the device parameter that feeds it.
class TEchoMapParametersInfos : public TPersistent
{
public:
    explicit TEchoMapParametersInfos(TEchoMapHolder* aEchoMapHolder) : FEchoMapHolder(aEchoMapHolder) {}

    Single MaxDistance() const { return FMaxDistance; }
    void SetMaxDistance(Single Value);
    Single BlockingValue1() const { return FBlockingValue1; }
    Single BlockingValue2() const { return FBlockingValue2; }
    void SetBlockingValue2(Single Value);
    Single Assigned4mAValue() const { return FAssigned4mAValue; }
    void SetAssigned4mAValue(Single Value);
    Single Assigned20mAValue() const { return FAssigned20mAValue; }
    void SetAssigned20mAValue(Single Value);
    Single TresholdValue() const { return FTresholdValue; }
    void SetTresholdValue(Single Value);
    Cardinal EchoNumber() const { return FEchoNumber; }
    void SetEchoNumber(Cardinal Value);
    Cardinal MeasureWindowPlace() const { return FMeasureWindowPlace; }
    void SetMeasureWindowPlace(Cardinal Value);
    Cardinal EchoSizeInWindow() const { return FEchoSizeInWindow; }
    void SetEchoSizeInWindow(Cardinal Value);
    Cardinal EchoPlaceInWindow() const { return FEchoPlaceInWindow; }
    void SetEchoPlaceInWindow(Cardinal Value);
    Single SignalNosieRatio() const { return FSignalNosieRatio; }
    void SetSignalNosieRatio(Single Value);
    Single BlockingValueP75() const { return FBlockingValueP75; }
    void SetBlockingValueP75(Single Value);

    // Unit of the maximum distance and the blocking values.
    Byte DistanceUnitCode() const { return FDistanceUnitCode; }
    const QString& DistanceUnit() const { return FDistanceUnit; }
    // Unit of the two current assignments.
    Byte Assigned4And20mAValueUnitCode() const { return FAssigned4And20mAValueUnitCode; }
    const QString& Assigned4And20mAValueUnit() const { return FAssigned4And20mAValueUnit; }
    void SetDistanceUnit(Byte new_unit_code, const QString& new_unit_str);
    void SetAssigned4And20mAValueUnit(Byte new_unit_code, const QString& new_unit_str);

    // The first value fed by that parameter number takes the value (whole-number values truncated toward
    // zero); a number that feeds no value is ignored.
    void SetValueByParamID(Word paramID, Single new_value);

    Word ParamID_MaxDistance = 4;
    Word ParamID_BlockingValue1 = 5;
    Word ParamID_BlockingValue2 = 6;
    Word ParamID_Assigned4mAValue = 10;
    Word ParamID_Assigned20mAValue = 11;
    Word ParamID_TresholdValue = 29;
    Word ParamID_EchoNumber = 70;
    Word ParamID_MeasureWindowPlace = 71;
    Word ParamID_EchoSizeInWindow = 72;
    Word ParamID_EchoPlaceInWindow = 73;
    Word ParamID_SignalNosieRatio = 74;
    Word ParamID_BlockingValueP75 = 75;

    // Nested; the outermost EndUpdate reports once with -1 when anything changed inside.
    void BeginUpdate();
    void EndUpdate();

    std::function<void(TObject* Sender, int ChangedItemID)> OnChanged;

private:
    void ReportChange(int aParamID);
    void StoreSingle(Single& aField, Single aValue, Word aParamID);
    void StoreCardinal(Cardinal& aField, Cardinal aValue, Word aParamID);

    TEchoMapHolder* FEchoMapHolder = nullptr;
    int FUpdateCount = 0;
    bool FChanged = false;
    Single FMaxDistance = 0;
    Single FBlockingValue1 = 0;
    Single FBlockingValue2 = 0;
    Single FAssigned4mAValue = 0;
    Single FAssigned20mAValue = 0;
    Single FTresholdValue = 0;
    Cardinal FEchoNumber = 0;
    Cardinal FMeasureWindowPlace = 0;
    Cardinal FEchoSizeInWindow = 0;
    Cardinal FEchoPlaceInWindow = 0;
    Single FSignalNosieRatio = 0;
    Single FBlockingValueP75 = 0;
    Byte FDistanceUnitCode = 0;
    QString FDistanceUnit;
    Byte FAssigned4And20mAValueUnitCode = 0;
    QString FAssigned4And20mAValueUnit;
};

// The map of one device. Notifications walk the registered records in registration order, then the
// holder's own event: changes of the holder or of a pair, additions, insertions and deletions only outside
// the update bracket (the outermost EndUpdate reports one change), overlay changes to the records only
// outside it (one report with -1 at its end) while the holder's own event fires at once, refresh-flag
// changes always.
class TEchoMapHolder : public TComponent, public TPairTableList<TEchoMapHolder, TEchoMapPairItem>
{
public:
    explicit TEchoMapHolder(TComponent* AOwner);
    ~TEchoMapHolder() override;

    void BeforeDestruction() override;

    TEchoMapParametersInfos* EchoMapParamInfos() const { return FEchoMapParamInfos; }

    // Copies the pair into the pair at that position; nothing outside the table.
    void SetItem(int Index, TEchoMapPairItem* Item);
    // The first pair with that number; null when none.
    TEchoMapPairItem* FoundItem(int ItemNoIndex) const;
    // The first pair that is the selected peak; null when none. Its position and its number, -1 when none.
    TEchoMapPairItem* GetSelectedPeakItem() const;
    int GetSelectedPeakIndex() const;
    int GetSelectedPeakNoIndex() const;

    // A new pair numbered with the new pair count, with the holder's unit-follow flag; null when full.
    TEchoMapPairItem* Add();
    // As Add without the add notification; the pair then moves to Index when that lies inside the table,
    // and one insert notification tells its final position.
    TEchoMapPairItem* Insert(int Index);

    // Append (insert at aIndex) a pair and fill it inside its bracket: the number, the selected peak, the
    // values, the units, the status and validity; null (false) when the table is full. The forms without a
    // number give the pair count before adding + 1; the forms with codes only leave the texts empty, those
    // with texts only the codes 0.
    TEchoMapPairItem* AddNewItem(int aIndexSPeak, Single aDistValue, Byte aDistUnitCode, Single aAmplValue,
                                 Byte aAmplUnitCode, const QString& aStatus);
    TEchoMapPairItem* AddNewItem(int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr, Single aAmplValue,
                                 const QString& aAmplUnitStr, const QString& aStatus);
    TEchoMapPairItem* AddNewItem(int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr, Byte aDistUnitCode,
                                 Single aAmplValue, const QString& aAmplUnitStr, Byte aAmplUnitCode,
                                 const QString& aStatus);
    TEchoMapPairItem* AddNewItem(int aNoIndex, int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr,
                                 Byte aDistUnitCode, Single aAmplValue, const QString& aAmplUnitStr, Byte aAmplUnitCode,
                                 const QString& aStatus);
    bool AddNewItemIsSuccess(int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr, Byte aDistUnitCode,
                             Single aAmplValue, const QString& aAmplUnitStr, Byte aAmplUnitCode,
                             const QString& aStatus);
    TEchoMapPairItem* InsertNewItem(int aIndex, int aIndexSPeak, Single aDistValue, Byte aDistUnitCode,
                                    Single aAmplValue, Byte aAmplUnitCode, const QString& aStatus);
    TEchoMapPairItem* InsertNewItem(int aIndex, int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr,
                                    Single aAmplValue, const QString& aAmplUnitStr, const QString& aStatus);
    TEchoMapPairItem* InsertNewItem(int aIndex, int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr,
                                    Byte aDistUnitCode, Single aAmplValue, const QString& aAmplUnitStr,
                                    Byte aAmplUnitCode, const QString& aStatus);
    TEchoMapPairItem* InsertNewItem(int aIndex, int aNoIndex, int aIndexSPeak, Single aDistValue,
                                    const QString& aDistUnitStr, Byte aDistUnitCode, Single aAmplValue,
                                    const QString& aAmplUnitStr, Byte aAmplUnitCode, const QString& aStatus);
    bool InsertNewItemIsSuccess(int aIndex, int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr,
                                Byte aDistUnitCode, Single aAmplValue, const QString& aAmplUnitStr, Byte aAmplUnitCode,
                                const QString& aStatus);
    // Fill the pair at aIndex the same way; false when there is none. The forms without a number renumber
    // the pair to the pair count + 1; the pair does not move.
    bool UpdateItem(int aIndex, int aIndexSPeak, Single aDistValue, Byte aDistUnitCode, Single aAmplValue,
                    Byte aAmplUnitCode, const QString& aStatus);
    bool UpdateItem(int aIndex, int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr, Single aAmplValue,
                    const QString& aAmplUnitStr, const QString& aStatus);
    bool UpdateItem(int aIndex, int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr, Byte aDistUnitCode,
                    Single aAmplValue, const QString& aAmplUnitStr, Byte aAmplUnitCode, const QString& aStatus);
    bool UpdateItem(int aIndex, int aNoIndex, int aIndexSPeak, Single aDistValue, const QString& aDistUnitStr,
                    Byte aDistUnitCode, Single aAmplValue, const QString& aAmplUnitStr, Byte aAmplUnitCode,
                    const QString& aStatus);

    // Frees the pair there; nothing outside the table.
    void DelItem(int Index);
    // Frees every pair, then reports one change.
    void DelAllItems();
    // Free every selected pair, every pair that holds no value.
    void DelAllSelectedItems();
    void DelEmptyItems();
    // Every (selected) pair reset, inside one update.
    void ClearAllItemsValue();
    void ClearAllSelectedItemsValue();
    // Nothing for no pair or a step of 0; the new position is clamped to the table, and a move is reported
    // as one change.
    void MoveItemUp(TEchoMapPairItem* WhichItem, Word StepUp);
    void MoveItemDown(TEchoMapPairItem* WhichItem, Word StepDown);
    void MoveItemUp(int ItemNoIndex, Word StepUp) { MoveItemUp(FoundItem(ItemNoIndex), StepUp); }
    void MoveItemDown(int ItemNoIndex, Word StepDown) { MoveItemDown(FoundItem(ItemNoIndex), StepDown); }
    // Each inside one update.
    void SelectAll();
    void DeSelectAll();
    void SelectInvert();

    // A plain flag that the callers set.
    bool Valid() const { return FValid; }
    void SetValidState(bool aValid) { FValid = aValid; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // The pairs' unit texts follow their unit codes; a change switches every pair inside one update.
    bool AutoUnitDimByUnitCode() const { return FAutoUnitByUnitCodeOn; }
    void SetAutoUnitDimByUnitCode(bool Value);
    TDateTime LastChanged() const { return FLastChanged; }

    // Set while a reading runs.
    bool RefreshFlag() const { return FRefreshFlag; }
    void SetRefreshFlag();
    void ClearRefreshFlag();

    void BeginUpdate();
    void EndUpdate();
    bool UpdateInProgress() const { return FUpdateCount > 0; }

    // From another holder, inside one update: the limit, the size, every pair by position, LastChanged and
    // Valid. Anything else: the assignment error.
    void Assign(TPersistent* Source) override;

    // Registering twice keeps one entry.
    void RegisterLink(TEchomapEventsLink* aLink) { FEventLinks.Register(aLink); }
    void UnRegisterLink(TEchomapEventsLink* aLink) { FEventLinks.UnRegister(aLink); }

    // Writes the pairs that hold a value as "Item" children ("ID", "Distance_Value", "Amplitude_Value") of
    // the node, with "Record_Number", the units of the first pair and "Selected_Peak" on it; numbers in the
    // given format (the program's when none is given). "Selected_Peak" is the position, among the pairs
    // written, of the selected peak (-1 when none is written), which is where it stands once read back.
    // False, the node untouched, for a null node or no such pair.
    bool GetValuesInXmlNode(pugi::xml_node aXmlRootItem);
    bool GetValuesInXmlNode(pugi::xml_node aXmlRootItem, const TFormatSettings& FS);
    // Replaces the pairs by those of such a node; every pair takes the node's units and its "Selected_Peak"
    // as IndexSPeak. False, the holder untouched, for a null node or unreadable attributes; otherwise true
    // when every child read and the holder took "Record_Number" of them (pairs read before a child that
    // does not read stay).
    bool LoadValuesFromXmlNode(pugi::xml_node aXmlRootItem);
    bool LoadValuesFromXmlNode(pugi::xml_node aXmlRootItem, const TFormatSettings& FS);

    TNotifyEvent OnChanged;
    TEchoMapItemChangedEvent OnItemChanged;
    TEchoMapItemChangedEvent OnItemAdd;
    TEchoMapItemChangedEvent OnItemInsert;
    TEchoMapItemDelEvent OnItemDel;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TEchoMapParamInfoChangedEvent OnParamInfoChanged;
    TNotifyEvent OnSetRefreshFlag;
    TNotifyEvent OnClearRefreshFlag;
    TEchoMapRefreshFlagChangedEvent OnRefreshFlagChanged;
    TNotifyEvent OnLoadStart;
    TEchoMapItemsProgressEvent OnLoadProgress;
    TEchoMapLoadSavedCompleteEvent OnLoadComplete;
    TNotifyEvent OnSaveStart;
    TEchoMapItemsProgressEvent OnSaveProgress;
    TEchoMapLoadSavedCompleteEvent OnSaveComplete;

private:
    friend class TEchoMapPairItem;
    friend class TEchoMapParametersInfos;
    friend class TPairTableList<TEchoMapHolder, TEchoMapPairItem>;
    void JoinItem(TEchoMapPairItem* aItem);
    void LeaveItem(TEchoMapPairItem* aItem);
    void ItemChanged(TEchoMapPairItem* aItem, bool aSelection);
    void ParamInfoChanged(int aParamID);
    void DoChanged();
    template <class F>
    void NotifyLinks(F&& aCall);
    void NotifyItem(TEchoMapItemChangedEvent TEchomapEventsLink::*aHandler, const TEchoMapItemChangedEvent& aOwn,
                    int aPosition, TEchoMapPairItem* aItem);
    void MoveBy(TEchoMapPairItem* aItem, int aStep);

    TEventLinkList FEventLinks;
    TEchoMapParametersInfos* FEchoMapParamInfos = nullptr;
    int FUpdateCount = 0;
    bool FChanged = false;
    bool FParamInfoChanged = false;
    // Insert appends without the add notification.
    bool FHoldAddNotification = false;
    TDateTime FLastChanged = 0;
    bool FValid = false;
    bool FEnabled = true;
    bool FAutoUnitByUnitCodeOn = false;
    bool FRefreshFlag = false;
};
