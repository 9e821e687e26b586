// What a sampled echo map and a threshold map share: a list of distance/amplitude points with map-wide
// units, the sampling data of the underlying echo map, a refresh flag that brackets a reading, and observer
// records. Each notification goes to the records in registration order, then to the map's own event.
#pragma once

#include "echo/BaseEchoMapItem.h"
#include "foundation/BaseEventLink.h"

#include <QString>
#include <functional>

template <class TItem>
using TPointMapItemEvent = std::function<void(TObject* Sender, TItem* Item)>;
using TPointMapRefreshFlagChangedEvent = std::function<void(TObject* Sender, bool RefreshFlagState)>;

// Observer record of a map of TItem points.
template <class TItem>
class TEchoPointMapEventLinks : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
    TNotifyEvent& OnEnabledStateChanged = OnEnabledChanged;
    TPointMapItemEvent<TItem> OnItemChanged;
    TPointMapItemEvent<TItem> OnItemAdd;
    TPointMapItemEvent<TItem> OnItemDel;
    TNotifyEvent OnSetRefreshFlag;
    TNotifyEvent OnClearRefreshFlag;
    TPointMapRefreshFlagChangedEvent OnRefreshFlagChanged;
};

// The value GetMinItemBy and GetMaxItemBy compare: 0 the A/D value, 1 the distance, 2 the amplitude.
enum TEchoPointMapValue { epmv_ByAD = 0, epmv_ByDist = 1, epmv_ByAmpl = 2 };

template <class TItem, class TLinks>
class TEchoPointMap : public TBaseItems
{
public:
    explicit TEchoPointMap(TPersistent* AOwner);
    void BeforeDestruction() override;

    bool UplDwlChecked() const { return FUplDwlChecked; }
    void SetUplDwlChecked(bool Value);
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }
    bool AutoUnitDimByUnitCode() const { return FAutoUnitDimByUnitCode; }
    // Passed on to every point inside one update.
    void SetAutoUnitDimByUnitCode(bool Value);

    // The map-wide units; with points they read point 0's unit first.
    const QString& DistUnitStr() const;
    Byte DistUnitCode() const;
    const QString& AmplUnitStr() const;
    Byte AmplUnitCode() const;
    // Text setters are ignored while the texts follow the codes; otherwise every point takes the text. Code
    // setters take the text from the table (automatic units, a table, no points yet) and give every point
    // the code.
    void SetDistUnitStr(const QString& Value);
    void SetDistUnitCode(Byte Value);
    void SetAmplUnitStr(const QString& Value);
    void SetAmplUnitCode(Byte Value);
    void SetDistValueUnit(const QString& aDimStr, Byte aDimCode);
    void SetDistValueUnit(const QString& aDimStr) { SetDistUnitStr(aDimStr); }
    void SetDistValueUnit(Byte aDimCode) { SetDistUnitCode(aDimCode); }
    void SetAmplValueUnit(const QString& aDimStr, Byte aDimCode);
    void SetAmplValueUnit(const QString& aDimStr) { SetAmplUnitStr(aDimStr); }
    void SetAmplValueUnit(Byte aDimCode) { SetAmplUnitCode(aDimCode); }
    void SetDistAndAmplUnit(const QString& dist_aDimStr, Byte dist_aDimCode, const QString& ampl_aDimStr,
                            Byte ampl_aDimCode);
    void SetDistAndAmplUnit(const QString& dist_aDimStr, const QString& ampl_aDimStr);
    void SetDistAndAmplUnit(Byte dist_aDimCode, Byte ampl_aDimCode);

    // Plain values; nobody hears of a change.
    double SampleTimeInUSec() const { return FSampleTimeInUSec; }
    void SetSampleTimeInUSec(double Value) { FSampleTimeInUSec = Value; }
    double OneSampleDistanceValue() const { return FOneSampleDistanceValue; }
    void SetOneSampleDistanceValue(double Value) { FOneSampleDistanceValue = Value; }
    Byte OneSampleDistanceValueUnitCode() const { return FOneSampleDistanceValueUnitCode; }
    void SetOneSampleDistanceValueUnitCode(Byte Value) { FOneSampleDistanceValueUnitCode = Value; }
    bool OneSampleDistValid() const { return FOneSampleDistValid; }
    void SetOneSampleDistValid(bool Value) { FOneSampleDistValid = Value; }
    Integer IndexOfSampleAtZeroDistance() const { return FIndexOfSampleAtZeroDistance; }
    void SetIndexOfSampleAtZeroDistance(Integer Value) { FIndexOfSampleAtZeroDistance = Value; }
    // DistValue of the point at IndexOfSampleAtZeroDistance; -1 without one.
    double GetSampleAtZeroDistance() const;

    // The program-wide unit code table of echo-map items (see TBaseEchoMapItem).
    TCustomUnitCodeTableComp* UnitCodeTableComp() const { return TBaseEchoMapItem::SharedUnitCodeTable(); }
    void SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value) { TBaseEchoMapItem::SetSharedUnitCodeTable(Value); }

    // A reading of the map is under way.
    bool RefreshFlag() const { return FRefreshFlag; }
    // Reports OnRefreshFlagChanged when the flag changes, then OnSetRefreshFlag (OnClearRefreshFlag) always.
    void SetRefreshFlag();
    void ClearRefreshFlag();

    TItem* GetItem(int aIndex) const { return static_cast<TItem*>(TBaseItems::GetItem(aIndex)); }
    void SetItem(int aIndex, TItem* aValue) { TBaseItems::SetItem(aIndex, aValue); }
    TItem* FirstItem() const { return GetItem(0); }
    TItem* LastItem() const { return GetItem(Count() - 1); }

    // A new point with the map-wide units, the automatic-unit flag and the table.
    TItem* Add();
    TItem* Insert(int aIndex);
    bool AddFromOtherItem(TItem* aOtherItem);
    bool Delete(int aIndex) { return TBaseItems::Delete(aIndex); }
    bool DelItem(int aIndex) { return Delete(aIndex); }
    void DelAllItems();
    // Nothing for no point or 0 steps; the move stops at the ends.
    void MoveItemUp(TItem* aWhichItem, Word aStepUp);
    void MoveItemDown(TItem* aWhichItem, Word aStepDown);

    // False without a point at aIndex; otherwise the values and units, and the point becomes valid (its
    // A/D value stays).
    bool UpdateItem(int aIndex, double aDistValue, const QString& aDistValueUnitStr, Byte aDistValueUnitCode,
                    double aAmplValue, const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode);
    bool UpdateItem(int aIndex, double aDistValue, Byte aDistValueUnitCode, double aAmplValue, Byte aAmplValueUnitCode);
    bool UpdateItem(int aIndex, double aDistValue, const QString& aDistValueUnitStr, double aAmplValue,
                    const QString& aAmplValueUnitStr);
    bool UpdateItem(int aIndex, double aDistValue, double aAmplValue);

    void RegisterLink(TLinks* aEventLink) { FEventLinks.Register(aEventLink); }
    void UnRegisterLink(TLinks* aEventLink) { FEventLinks.UnRegister(aEventLink); }
    int EventLinkCount() const { return FEventLinks.Count(); }

    TNotifyEvent OnEnabledStateChanged;
    TNotifyEvent OnChanged;
    TPointMapItemEvent<TItem> OnItemChanged;
    TPointMapItemEvent<TItem> OnItemAdd;
    TPointMapItemEvent<TItem> OnItemDel;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TNotifyEvent OnSetRefreshFlag;
    TNotifyEvent OnClearRefreshFlag;
    TPointMapRefreshFlagChangedEvent OnRefreshFlagChanged;

protected:
    // Gives a new point the map-wide units inside its update; false for null.
    virtual bool InitNewItem(TItem* aItem);
    // The point with the smallest (largest) value; the earliest of equal ones; null when empty. For the
    // floating values an unordered comparison also replaces the candidate.
    TItem* MinMaxBy(int aWhichValue, bool aMax) const;
    // Fills a new point inside its update: values, units, A/D value, valid.
    void FillPoint(TItem* aItem, double aDistValue, const QString& aDistValueUnitStr, Byte aDistValueUnitCode,
                   double aAmplValue, const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode, Word aADValue);
    // The map-wide part of an assignment from another map, without the points.
    void AssignMapSettings(const TEchoPointMap& aSource);
    template <class F>
    void ForEachPointInUpdate(F&& aVisit);

    void DoBeginUpdate() override;
    void DoEndUpdate() override;
    void DoChanged() override;
    void Update(TCollectionItem* Item) override;
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;
    void ReportChanged() { Changed(); }

    TEventLinkList FEventLinks;
    bool FUplDwlChecked = true;
    bool FEnabled = true;
    bool FModified = false;
    bool FAutoUnitDimByUnitCode = false;
    mutable QString FDistUnitStr;
    mutable Byte FDistUnitCode = 0;
    mutable QString FAmplUnitStr = QStringLiteral("dB");
    mutable Byte FAmplUnitCode = 244;
    double FSampleTimeInUSec = 0.0;
    double FOneSampleDistanceValue = 1.0;
    Byte FOneSampleDistanceValueUnitCode = 0;
    bool FOneSampleDistValid = false;
    Integer FIndexOfSampleAtZeroDistance = -1;
    bool FRefreshFlag = false;
    bool FDestroying = false;

private:
    template <class THandler, class... Args>
    void NotifyLinks(THandler TEchoPointMapEventLinks<TItem>::*aHandler, Args... aArgs) const;
};
