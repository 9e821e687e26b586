// The member definitions of TEchoPointMap; included only by the units that instantiate it.
#pragma once

#include "echo/EchoPointMap.h"
#include "foundation/UnitCodeTableComp.h"
#include "foundation/UpdateScope.h"

#include <algorithm>
#include <cmath>

// The item class handed to the base is what makes TBaseItems::Add create a TItem; the static casts
// in GetItem and Add rest on it.
template <class TItem, class TLinks>
TEchoPointMap<TItem, TLinks>::TEchoPointMap(TPersistent* AOwner)
    : TBaseItems(AOwner, TMyCollectionItemClass::Of<TItem>())
{
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::BeforeDestruction()
{
    // Set first, so that DoChanged, Update and Notify stay silent while the base step and the
    // destructors take the points away.
    FDestroying = true;
    TBaseItems::BeforeDestruction();
}

template <class TItem, class TLinks>
template <class THandler, class... Args>
void TEchoPointMap<TItem, TLinks>::NotifyLinks(THandler TEchoPointMapEventLinks<TItem>::*aHandler, Args... aArgs) const
{
    FEventLinks.template ForEach<TLinks>([&](TLinks* link) {
        // A copy of the handler is called, so it may clear or replace its own slot in the record
        // while it runs. aHandler names a member of the base record, which TLinks inherits.
        const THandler handler = link->*aHandler;
        if (handler)
            handler(aArgs...);
    });
}

template <class TItem, class TLinks>
template <class F>
void TEchoPointMap<TItem, TLinks>::ForEachPointInUpdate(F&& aVisit)
{
    // DoChanged is silent while this scope is open, so setting a unit on 500 points does not
    // report 500 changes of the map. aVisit must not add or remove points, since the walk goes by
    // index.
    TUpdateScope<TBaseItems> scope(this);
    for (int i = 0; i < Count(); ++i)
        aVisit(GetItem(i));
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetUplDwlChecked(bool Value)
{
    if (Value == FUplDwlChecked)
        return;
    FUplDwlChecked = Value;
    Changed();
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    // Unlike UplDwlChecked, this does not go through Changed: the state has its own event, and a
    // running update does not hold it back.
    FEnabled = Value;
    FEventLinks.Notify(&TBaseEventLink::OnEnabledChanged, this);
    if (OnEnabledStateChanged)
        OnEnabledStateChanged(this);
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetAutoUnitDimByUnitCode(bool Value)
{
    if (Value == FAutoUnitDimByUnitCode)
        return;
    FAutoUnitDimByUnitCode = Value;
    ForEachPointInUpdate([Value](TItem* p) { p->SetAutoUnitStrByUnitCodeOn(Value); });
}

template <class TItem, class TLinks>
const QString& TEchoPointMap<TItem, TLinks>::DistUnitStr() const
{
    // The getter also stores point 0's text in the mutable field, where it outlives the points:
    // after DelAllItems the map still gives the text of the last read or set. The three getters
    // below work the same way. A returned text is a reference to the field, so a later read or set
    // changes what the caller sees.
    if (Count() > 0)
        FDistUnitStr = GetItem(0)->DistUnitStr();
    return FDistUnitStr;
}

template <class TItem, class TLinks>
Byte TEchoPointMap<TItem, TLinks>::DistUnitCode() const
{
    if (Count() > 0)
        FDistUnitCode = GetItem(0)->DistUnitCode();
    return FDistUnitCode;
}

template <class TItem, class TLinks>
const QString& TEchoPointMap<TItem, TLinks>::AmplUnitStr() const
{
    if (Count() > 0)
        FAmplUnitStr = GetItem(0)->AmplUnitStr();
    return FAmplUnitStr;
}

template <class TItem, class TLinks>
Byte TEchoPointMap<TItem, TLinks>::AmplUnitCode() const
{
    if (Count() > 0)
        FAmplUnitCode = GetItem(0)->AmplUnitCode();
    return FAmplUnitCode;
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetDistUnitStr(const QString& Value)
{
    if (FAutoUnitDimByUnitCode)
        return;
    FDistUnitStr = Value;
    ForEachPointInUpdate([&Value](TItem* p) { p->SetDistUnitStr(Value); });
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetAmplUnitStr(const QString& Value)
{
    if (FAutoUnitDimByUnitCode)
        return;
    FAmplUnitStr = Value;
    ForEachPointInUpdate([&Value](TItem* p) { p->SetAmplUnitStr(Value); });
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetDistUnitCode(Byte Value)
{
    FDistUnitCode = Value;
    TUpdateScope<TBaseItems> scope(this);
    // The table is asked on an empty map only. With points, the next DistUnitStr call overwrites
    // the field from point 0 anyway, so a text stored here would not last.
    if (FAutoUnitDimByUnitCode && UnitCodeTableComp() && Count() == 0)
        FDistUnitStr = UnitCodeTableComp()->GetUnitStrByUnitCode(Word(Value));
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SetDistUnitCode(Value);
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetAmplUnitCode(Byte Value)
{
    FAmplUnitCode = Value;
    TUpdateScope<TBaseItems> scope(this);
    if (FAutoUnitDimByUnitCode && UnitCodeTableComp() && Count() == 0)
        FAmplUnitStr = UnitCodeTableComp()->GetUnitStrByUnitCode(Word(Value));
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SetAmplUnitCode(Value);
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetDistValueUnit(const QString& aDimStr, Byte aDimCode)
{
    // The text goes first. With automatic units that call does nothing and only the code takes
    // effect; otherwise both are passed on as given.
    TUpdateScope<TBaseItems> scope(this);
    SetDistUnitStr(aDimStr);
    SetDistUnitCode(aDimCode);
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetAmplValueUnit(const QString& aDimStr, Byte aDimCode)
{
    TUpdateScope<TBaseItems> scope(this);
    SetAmplUnitStr(aDimStr);
    SetAmplUnitCode(aDimCode);
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetDistAndAmplUnit(const QString& dist_aDimStr, Byte dist_aDimCode,
                                                      const QString& ampl_aDimStr, Byte ampl_aDimCode)
{
    // This outer scope keeps the update open between the distance and the amplitude part, so no
    // change is reported while only one of the two units is new.
    TUpdateScope<TBaseItems> scope(this);
    SetDistValueUnit(dist_aDimStr, dist_aDimCode);
    SetAmplValueUnit(ampl_aDimStr, ampl_aDimCode);
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetDistAndAmplUnit(const QString& dist_aDimStr, const QString& ampl_aDimStr)
{
    TUpdateScope<TBaseItems> scope(this);
    SetDistUnitStr(dist_aDimStr);
    SetAmplUnitStr(ampl_aDimStr);
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetDistAndAmplUnit(Byte dist_aDimCode, Byte ampl_aDimCode)
{
    TUpdateScope<TBaseItems> scope(this);
    SetDistUnitCode(dist_aDimCode);
    SetAmplUnitCode(ampl_aDimCode);
}

template <class TItem, class TLinks>
double TEchoPointMap<TItem, TLinks>::GetSampleAtZeroDistance() const
{
    // IndexOfSampleAtZeroDistance starts at -1, so a map that was never given it answers -1.0
    // through the null branch.
    const TItem* item = GetItem(FIndexOfSampleAtZeroDistance);
    return item ? item->DistValue() : -1.0;
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::SetRefreshFlag()
{
    if (!FRefreshFlag) {
        // The flag is stored before the events, so a handler that reads RefreshFlag sees the new
        // state. Two calls in a row report OnRefreshFlagChanged once and OnSetRefreshFlag twice.
        FRefreshFlag = true;
        NotifyLinks(&TLinks::OnRefreshFlagChanged, static_cast<TObject*>(this), true);
        if (OnRefreshFlagChanged)
            OnRefreshFlagChanged(this, true);
    }
    FEventLinks.Notify(&TLinks::OnSetRefreshFlag, this);
    if (OnSetRefreshFlag)
        OnSetRefreshFlag(this);
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::ClearRefreshFlag()
{
    // The flag is not a counter: after two SetRefreshFlag calls, one ClearRefreshFlag ends the
    // reading.
    if (FRefreshFlag) {
        FRefreshFlag = false;
        NotifyLinks(&TLinks::OnRefreshFlagChanged, static_cast<TObject*>(this), false);
        if (OnRefreshFlagChanged)
            OnRefreshFlagChanged(this, false);
    }
    FEventLinks.Notify(&TLinks::OnClearRefreshFlag, this);
    if (OnClearRefreshFlag)
        OnClearRefreshFlag(this);
}

template <class TItem, class TLinks>
bool TEchoPointMap<TItem, TLinks>::InitNewItem(TItem* aItem)
{
    if (!aItem)
        return false;
    TUpdateScope<TItem> scope(aItem);
    // The fields are read directly, not through DistUnitStr and the other getters. Add has already
    // put the point into the map, so in a map that was empty the new point is point 0, and a
    // getter would overwrite the map-wide unit with the point's initial one.
    aItem->SetDistUnitStr(FDistUnitStr);
    aItem->SetDistUnitCode(FDistUnitCode);
    aItem->SetAmplUnitStr(FAmplUnitStr);
    aItem->SetAmplUnitCode(FAmplUnitCode);
    return true;
}

template <class TItem, class TLinks>
TItem* TEchoPointMap<TItem, TLinks>::Add()
{
    auto* item = static_cast<TItem*>(TBaseItems::Add());
    InitNewItem(item);
    item->SetAutoUnitStrByUnitCodeOn(FAutoUnitDimByUnitCode);
    return item;
}

template <class TItem, class TLinks>
TItem* TEchoPointMap<TItem, TLinks>::Insert(int aIndex)
{
    // The point is made at the end and then moved, so it gets the same units and flag as one from
    // Add.
    TItem* item = Add();
    item->SetIndex(aIndex);
    return item;
}

template <class TItem, class TLinks>
bool TEchoPointMap<TItem, TLinks>::AddFromOtherItem(TItem* aOtherItem)
{
    if (!aOtherItem)
        return false;
    // Assign then replaces the map-wide units from Add by those of aOtherItem, so the copy can
    // differ in unit from its neighbours.
    Add()->Assign(aOtherItem);
    return true;
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::DelAllItems()
{
    TUpdateScope<TBaseItems> scope(this);
    // From the last one: each then costs one step, where from the first one every step moves all the others.
    while (Count() > 0)
        Delete(Count() - 1);
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::MoveItemUp(TItem* aWhichItem, Word aStepUp)
{
    if (!aWhichItem || aStepUp == 0 || aWhichItem->Collection() != this)
        return;
    // Up is towards index 0: from index 2 by 5 steps gives -3, raised to 0.
    MoveItem(aWhichItem, std::max(aWhichItem->Index() - int(aStepUp), 0));
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::MoveItemDown(TItem* aWhichItem, Word aStepDown)
{
    if (!aWhichItem || aStepDown == 0 || aWhichItem->Collection() != this)
        return;
    // In a map of 10 points, index 8 by 5 steps gives 13, lowered to the last index 9.
    MoveItem(aWhichItem, std::min(aWhichItem->Index() + int(aStepDown), Count() - 1));
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::FillPoint(TItem* aItem, double aDistValue, const QString& aDistValueUnitStr,
                                             Byte aDistValueUnitCode, double aAmplValue,
                                             const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode, Word aADValue)
{
    // The caller must hold an update of the point, as UpdateItem does, or these eight setters can
    // each report a change of their own.
    aItem->SetDistValue(aDistValue);
    aItem->SetDistUnitStr(aDistValueUnitStr);
    aItem->SetDistUnitCode(aDistValueUnitCode);
    aItem->SetAmplValue(aAmplValue);
    aItem->SetAmplUnitStr(aAmplValueUnitStr);
    aItem->SetAmplUnitCode(aAmplValueUnitCode);
    aItem->SetADValue(aADValue);
    aItem->SetValueOkValid(true);
}

template <class TItem, class TLinks>
bool TEchoPointMap<TItem, TLinks>::UpdateItem(int aIndex, double aDistValue, const QString& aDistValueUnitStr,
                                              Byte aDistValueUnitCode, double aAmplValue,
                                              const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode)
{
    TItem* item = GetItem(aIndex);
    if (!item)
        return false;
    TUpdateScope<TItem> scope(item);
    // FillPoint writes the A/D value too, so the point's present one is passed in to keep it.
    FillPoint(item, aDistValue, aDistValueUnitStr, aDistValueUnitCode, aAmplValue, aAmplValueUnitStr,
              aAmplValueUnitCode, item->ADValue());
    return true;
}

template <class TItem, class TLinks>
bool TEchoPointMap<TItem, TLinks>::UpdateItem(int aIndex, double aDistValue, Byte aDistValueUnitCode, double aAmplValue,
                                              Byte aAmplValueUnitCode)
{
    return UpdateItem(aIndex, aDistValue, QString(), aDistValueUnitCode, aAmplValue, QString(), aAmplValueUnitCode);
}

template <class TItem, class TLinks>
bool TEchoPointMap<TItem, TLinks>::UpdateItem(int aIndex, double aDistValue, const QString& aDistValueUnitStr,
                                              double aAmplValue, const QString& aAmplValueUnitStr)
{
    return UpdateItem(aIndex, aDistValue, aDistValueUnitStr, 0, aAmplValue, aAmplValueUnitStr, 0);
}

template <class TItem, class TLinks>
bool TEchoPointMap<TItem, TLinks>::UpdateItem(int aIndex, double aDistValue, double aAmplValue)
{
    // The units come from point 0, not from the point at aIndex: if that one had a unit of its
    // own, it now takes that of point 0.
    return UpdateItem(aIndex, aDistValue, DistUnitStr(), DistUnitCode(), aAmplValue, AmplUnitStr(), AmplUnitCode());
}

template <class TItem, class TLinks>
TItem* TEchoPointMap<TItem, TLinks>::MinMaxBy(int aWhichValue, bool aMax) const
{
    TItem* candidate = FirstItem();
    // An unknown kind returns the first point instead of null; an empty map returns null.
    if (!candidate || aWhichValue < epmv_ByAD || aWhichValue > epmv_ByAmpl)
        return candidate;
    const auto replaces = [aMax](double value, double best) {
        // A NaN on either side counts as a replacement. For the smallest of 3, NaN, 5 the
        // candidate goes from 3 to NaN to 5, so the search in effect starts afresh after a NaN.
        if (std::isnan(value) || std::isnan(best))
            return true;
        return aMax ? value > best : value < best;
    };
    for (int i = 0; i < Count(); ++i) {
        TItem* item = GetItem(i);
        bool better = false;
        if (aWhichValue == epmv_ByAD)
            better = aMax ? item->ADValue() > candidate->ADValue() : item->ADValue() < candidate->ADValue();
        else if (aWhichValue == epmv_ByDist)
            better = item != candidate && replaces(item->DistValue(), candidate->DistValue());
        else
            better = item != candidate && replaces(item->AmplValue(), candidate->AmplValue());
        if (better)
            candidate = item;
    }
    return candidate;
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::AssignMapSettings(const TEchoPointMap& aSource)
{
    // Written straight to the fields: nothing is reported, and points already in this map are not
    // told of the automatic-unit flag, so the caller has to open the update and copy the points
    // itself. Modified and the refresh flag are not taken over.
    FUplDwlChecked = aSource.FUplDwlChecked;
    FEnabled = aSource.FEnabled;
    FAutoUnitDimByUnitCode = aSource.FAutoUnitDimByUnitCode;
    // Read through the source's getters, so that the units of its point 0 count, not an older
    // stored value.
    FDistUnitStr = aSource.DistUnitStr();
    FDistUnitCode = aSource.DistUnitCode();
    FAmplUnitStr = aSource.AmplUnitStr();
    FAmplUnitCode = aSource.AmplUnitCode();
    FSampleTimeInUSec = aSource.FSampleTimeInUSec;
    FOneSampleDistanceValue = aSource.FOneSampleDistanceValue;
    FOneSampleDistanceValueUnitCode = aSource.FOneSampleDistanceValueUnitCode;
    FOneSampleDistValid = aSource.FOneSampleDistValid;
    FIndexOfSampleAtZeroDistance = aSource.FIndexOfSampleAtZeroDistance;
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::DoBeginUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
    if (OnBeginUpdate)
        OnBeginUpdate(this);
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::DoEndUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::DoChanged()
{
    if (UpdateInProgress() || FDestroying)
        return;
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    if (OnChanged)
        OnChanged(this);
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::Update(TCollectionItem* Item)
{
    if (FDestroying)
        return;
    if (auto* point = dynamic_cast<TItem*>(Item)) {
        NotifyLinks(&TLinks::OnItemChanged, static_cast<TObject*>(this), point);
        if (OnItemChanged)
            OnItemChanged(this, point);
    }
    TBaseItems::Update(Item);
    // Set after the events, so a handler that clears Modified finds it set again once this
    // returns.
    FModified = true;
}

template <class TItem, class TLinks>
void TEchoPointMap<TItem, TLinks>::Notify(TCollectionItem* Item, TCollectionNotification Action)
{
    if (FDestroying)
        return;
    // The map's items are all of its item class: it makes them, and takes over only items of that class.
    auto* point = static_cast<TItem*>(Item);
    // Actions other than cnAdded count as a removal.
    if (Action == cnAdded) {
        NotifyLinks(&TLinks::OnItemAdd, static_cast<TObject*>(this), point);
        if (OnItemAdd)
            OnItemAdd(this, point);
    } else {
        NotifyLinks(&TLinks::OnItemDel, static_cast<TObject*>(this), point);
        if (OnItemDel)
            OnItemDel(this, point);
    }
    FModified = true;
}
