// The threshold curve as points on the echo map diagram: distance against amplitude with the raw A/D value,
// each point possibly linked to the threshold settings point it comes from, with its lock and the ranges
// within which the user may move it.
#pragma once

#include "echo/EchoPointMap.h"
#include "echo/ThresholdSettingsItems.h"

class TThresholdMapItem : public TEchoMapPointItem
{
public:
    explicit TThresholdMapItem(TCollection* Collection);
    ~TThresholdMapItem() override;
    void BeforeDestruction() override;

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { StoreAndReport(FVisible, Value); }
    Integer GroupID() const { return FGroupID; }
    void SetGroupID(Integer Value) { StoreAndReport(FGroupID, Value); }
    Integer TypeID() const { return FTypeID; }
    void SetTypeID(Integer Value) { StoreAndReport(FTypeID, Value); }
    Integer ThreholdSettingsItemID() const { return FThreholdSettingsItemID; }
    void SetThreholdSettingsItemID(Integer Value) { StoreAndReport(FThreholdSettingsItemID, Value); }
    bool EditableThisPoint() const { return FEditableThisPoint; }
    void SetEditableThisPoint(bool Value) { StoreAndReport(FEditableThisPoint, Value); }
    double XAxisMovableMinValue() const { return FXAxisMovableMinValue; }
    void SetXAxisMovableMinValue(double Value) { StoreAndReport(FXAxisMovableMinValue, Value); }
    double XAxisMovableMaxValue() const { return FXAxisMovableMaxValue; }
    void SetXAxisMovableMaxValue(double Value) { StoreAndReport(FXAxisMovableMaxValue, Value); }
    bool XAxisCheckOn() const { return FXAxisCheckOn; }
    void SetXAxisCheckOn(bool Value) { StoreAndReport(FXAxisCheckOn, Value); }
    double YAxisMovableMinValue() const { return FYAxisMovableMinValue; }
    void SetYAxisMovableMinValue(double Value) { StoreAndReport(FYAxisMovableMinValue, Value); }
    double YAxisMovableMaxValue() const { return FYAxisMovableMaxValue; }
    void SetYAxisMovableMaxValue(double Value) { StoreAndReport(FYAxisMovableMaxValue, Value); }
    bool YAxisCheckOn() const { return FYAxisCheckOn; }
    void SetYAxisCheckOn(bool Value) { StoreAndReport(FYAxisCheckOn, Value); }

    // The settings point this one comes from (not owned; forgotten when it is freed). Linking takes over its
    // TSItemID; no change is reported.
    TThresholdSettingsItem* ThresholdSettingsItem() const { return FThresholdSettingsItem; }
    void SetThresholdSettingsItem(TThresholdSettingsItem* Value);
    // With a linked settings point its lock is the point's lock; setting the lock passes it on to it.
    bool Locked() const;
    void SetLocked(bool Value);

    // True when the axis check is off or the value lies within the axis range (ends included).
    bool IsThisXValueInLimit(double aXValue) const;
    bool IsThisYValueInLimit(double aYValue) const;
    bool IsThisValuesInLimit(double aXValue, double aYValue) const
    {
        return IsThisXValueInLimit(aXValue) && IsThisYValueInLimit(aYValue);
    }
    // False for a checked axis whose range is a single value; otherwise true unless the point is locked.
    bool IsXAxisMovable() const;
    bool IsYAxisMovable() const;

    // Into another point: every field as a plain value and the link through its setter, then the A/D value
    // and the base item's data.
    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;

private:
    template <class T>
    void StoreAndReport(T& aField, const T& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        Changed(false);
    }
    void SettingsItemChanged();

    bool FVisible = true;
    Integer FGroupID = -1;
    Integer FTypeID = -1;
    Integer FThreholdSettingsItemID = -1;
    bool FEditableThisPoint = false;
    double FXAxisMovableMinValue = -1.0;
    double FXAxisMovableMaxValue = -1.0;
    bool FXAxisCheckOn = false;
    double FYAxisMovableMinValue = -1.0;
    double FYAxisMovableMaxValue = -1.0;
    bool FYAxisCheckOn = false;
    mutable bool FLocked = false;
    TThresholdSettingsItem* FThresholdSettingsItem = nullptr;
    TOwnedPtr<TThresholdSettingsItemEventLink> FSettingsLink;
};

using TThresholdMapItemsItemChangedEvent = TPointMapItemEvent<TThresholdMapItem>;
using TThresholdMapItemsItemDelEvent = TPointMapItemEvent<TThresholdMapItem>;
using TThresholdMapItemsRefreshFlagChangedEvent = TPointMapRefreshFlagChangedEvent;

class TThresholdMapItemsEventLinks : public TEchoPointMapEventLinks<TThresholdMapItem>
{
public:
    using TEchoPointMapEventLinks<TThresholdMapItem>::TEchoPointMapEventLinks;
};

enum TThresholdMapItemsFGSettings { tHMIF_ByADInc, tHMIF_ByDist, tHMIF_ByAmpl };

extern template class TEchoPointMap<TThresholdMapItem, TThresholdMapItemsEventLinks>;

class TThresholdMapItems : public TEchoPointMap<TThresholdMapItem, TThresholdMapItemsEventLinks>
{
public:
    explicit TThresholdMapItems(TPersistent* AOwner) : TEchoPointMap(AOwner) {}

    Integer TresholdMapID() const { return FTresholdMapID; }
    void SetTresholdMapID(Integer Value);
    const QString& CaptionName() const { return FCaptionName; }
    void SetCaptionName(const QString& Value);
    // Show the points that are not visible.
    bool ShowInhibitItems() const { return FShowInhibitItems; }
    void SetShowInhibitItems(bool Value);

    void DelAllNotVisibleItems();

    TThresholdMapItem* AddNewItem(double aDistValue, const QString& aDistValueUnitStr, Byte aDistValueUnitCode,
                                  double aAmplValue, const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode,
                                  Word aADValue, TThresholdSettingsItem* aThresholdSettingsItem, Integer aGroupID,
                                  Integer aTypeID, bool aEditableThisPoint, bool aLocked);
    TThresholdMapItem* AddNewItem(double aDistValue, Byte aDistValueUnitCode, double aAmplValue,
                                  Byte aAmplValueUnitCode);
    TThresholdMapItem* AddNewItem(double aDistValue, const QString& aDistValueUnitStr, double aAmplValue,
                                  const QString& aAmplValueUnitStr);
    TThresholdMapItem* AddNewItem(double aDistValue, double aAmplValue);
    TThresholdMapItem* AddNewItem(Word aADValue, double aDistValue, double aAmplValue,
                                  TThresholdSettingsItem* aThresholdSettingsItem);
    TThresholdMapItem* InsertNewItem(int aIndex, double aDistValue, const QString& aDistValueUnitStr,
                                     Byte aDistValueUnitCode, double aAmplValue, const QString& aAmplValueUnitStr,
                                     Byte aAmplValueUnitCode, Word aADValue,
                                     TThresholdSettingsItem* aThresholdSettingsItem, Integer aGroupID, Integer aTypeID,
                                     bool aEditableThisPoint, bool aLocked);
    TThresholdMapItem* InsertNewItem(int aIndex, double aDistValue, double aAmplValue);
    TThresholdMapItem* InsertNewItem(int aIndex, Word aADValue, double aDistValue, double aAmplValue);

    TThresholdMapItem* GetMinItemBy(TThresholdMapItemsFGSettings aWhichValue) const
    {
        return MinMaxBy(int(aWhichValue), false);
    }
    TThresholdMapItem* GetMaxItemBy(TThresholdMapItemsFGSettings aWhichValue) const
    {
        return MinMaxBy(int(aWhichValue), true);
    }
    // The first point with both ids, or null.
    TThresholdMapItem* GetItemByGroupIDAndTypeID(Integer aGroupID, Integer aTypeID) const;
    // Every point of the group and type (-1: any) inside one update.
    void SetAllItemLocked(bool aLockedValue, Integer aGroupID, Integer aTypeID);

    // By distance, then by TypeID; a point at a distance that is no number goes first.
    int CompareItems(TMyCollectionItem* Item1, TMyCollectionItem* Item2) override;
    // From another threshold map, inside one update: id, caption and flags, units, sampling data and a copy
    // of every point (linked to the same settings points); Modified is set.
    void Assign(TPersistent* Source) override;

private:
    template <class F>
    TThresholdMapItem* Fill(TThresholdMapItem* aItem, F&& aFill);

    Integer FTresholdMapID = 0;
    QString FCaptionName;
    bool FShowInhibitItems = true;
};
