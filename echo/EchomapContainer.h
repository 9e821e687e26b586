// The single-pair echo map of the older level transmitters: a short table of (distance, amplitude) pairs that
// the device hands out one pair per answer, the index of the selected peak that every pair carries, and the
// device parameters drawn over the map (the overlay values). The driver fills it; the echo-map frame, its
// chart window and its file writer read it through observer records.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/PairTable.h"

#include <QString>
#include <functional>

class TEchoMapHolder;
class TEchoMapPairItem;

using TEchoMapDataChangedEvent = std::function<void(TObject* Sender, int ChangedItemIndexID)>;
using TEchoMapItemChangedEvent = std::function<void(TObject* Sender, int ChangedItemIndexID, TEchoMapPairItem* Item)>;
using TEchoMapItemDelEvent = std::function<void(TObject* Sender, int ItemIndexID)>;
using TEchoMapItemSelectedEvent = std::function<void(TObject* Sender, TEchoMapPairItem* SelectedItem)>;
using TEchoMapParamInfoChangedEvent = std::function<void(TObject* Sender, int ChangedParamID)>;
using TEchoMapRefreshFlagChangedEvent = std::function<void(TObject* Sender, bool RefreshFlag)>;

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

    int NoIndex() const { return FNoIndex; }
    void SetNoIndex(int Value);
    Single DistValue() const { return FDistValue; }
    // A differing value (a NaN always differs) is stored, makes the pair valid and is reported.
    void SetDistValue(Single Value);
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

    // IndexSPeak names this pair's position.
    bool IsSelectedPeak() const;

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
// holder's own event: changes of the holder or of a pair, additions and deletions only outside the update
// bracket (the outermost EndUpdate reports one change), overlay changes to the records only outside it (one
// report with -1 at its end) while the holder's own event fires at once, refresh-flag changes always.
class TEchoMapHolder : public TComponent, public TPairTableList<TEchoMapHolder, TEchoMapPairItem>
{
public:
    explicit TEchoMapHolder(TComponent* AOwner);
    ~TEchoMapHolder() override;

    void BeforeDestruction() override;

    TEchoMapParametersInfos* EchoMapParamInfos() const { return FEchoMapParamInfos; }

    // The first pair that is the selected peak; null when none.
    TEchoMapPairItem* GetSelectedPeakItem() const;

    // A new pair numbered with the new pair count; null when the table is full.
    TEchoMapPairItem* Add();
    // Frees every pair, then reports one change.
    void DelAllItems();
    // Every pair reset, inside one update.
    void ClearAllItemsValue();

    // A plain flag that the callers set.
    bool Valid() const { return FValid; }
    void SetValidState(bool aValid) { FValid = aValid; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    TDateTime LastChanged() const { return FLastChanged; }

    // Set while a reading runs.
    bool RefreshFlag() const { return FRefreshFlag; }
    void SetRefreshFlag();
    void ClearRefreshFlag();

    void BeginUpdate();
    void EndUpdate();
    bool UpdateInProgress() const { return FUpdateCount > 0; }

    // Registering twice keeps one entry.
    void RegisterLink(TEchomapEventsLink* aLink) { FEventLinks.Register(aLink); }
    void UnRegisterLink(TEchomapEventsLink* aLink) { FEventLinks.UnRegister(aLink); }

    TNotifyEvent OnChanged;
    TEchoMapItemChangedEvent OnItemChanged;
    TEchoMapItemChangedEvent OnItemAdd;
    TEchoMapItemDelEvent OnItemDel;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TEchoMapParamInfoChangedEvent OnParamInfoChanged;
    TNotifyEvent OnSetRefreshFlag;
    TNotifyEvent OnClearRefreshFlag;
    TEchoMapRefreshFlagChangedEvent OnRefreshFlagChanged;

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

    TEventLinkList FEventLinks;
    TEchoMapParametersInfos* FEchoMapParamInfos = nullptr;
    int FUpdateCount = 0;
    bool FChanged = false;
    bool FParamInfoChanged = false;
    TDateTime FLastChanged = 0;
    bool FValid = false;
    bool FEnabled = true;
    bool FRefreshFlag = false;
};
