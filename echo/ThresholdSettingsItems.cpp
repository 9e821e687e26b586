/*
 * Keeps a list of threshold points with their values, limits and flags, reports changes to
 * registered links and event handlers, and writes and reads the list as XML. A point reports to
 * its own links and, through its collection, to the collection's listeners; the settings component
 * listens to the collection through a link record and merges what it hears with its own amplitude
 * range into one OnChanged. Bulk and multi-field changes run inside update scopes, which hold back
 * the general change reports until the outermost scope closes. Loading fills a free-standing
 * carrier point first and only then copies it into the list, so a bad element never leaves a
 * half-filled point behind.
 */
#include "echo/ThresholdSettingsItems.h"

#include <QCoreApplication>

#include "echo/EchoXmlValues.h"
#include "foundation/UpdateScope.h"

#include <pugixml.hpp>

#include <cmath>
#include <type_traits>

using namespace EchoXml;

// Tells whether aValue lies between Min and Max, each end counting only when its switch is on.
// With aTruncTo a value outside is moved to the end it passed and the result is still true, so
// false can only come from a call without truncation. With Max 100, 120 becomes 100 and gives
// true, or stays 120 and gives false.
template <class T>
bool TThresholdLimit<T>::Check(T& aValue, bool aTruncTo) const
{
    bool failed = false;
    T target{};
    if constexpr (std::is_floating_point_v<T>) {
        // A NaN compares false with both ends and would slip through the tests below, so it fails
        // here as soon as either end is checked. Truncation then takes Max when that end is on,
        // else Min. With both ends off a NaN passes like any other value.
        if (std::isnan(aValue) && (MaxCheckOn || MinCheckOn)) {
            failed = true;
            target = MaxCheckOn ? Max : Min;
        }
    }
    if (!failed) {
        if (MaxCheckOn && aValue > Max) {
            failed = true;
            target = Max;
        } else if (MinCheckOn && aValue < Min) {
            failed = true;
            target = Min;
        }
    }
    if (!failed)
        return true;
    if (!aTruncTo)
        return false;
    aValue = target;
    return true;
}

// Check is defined in this source file, so other files can only link against the types
// instantiated here. A limit on a further type needs its own line.
template struct TThresholdLimit<Word>;
template struct TThresholdLimit<Integer>;
template struct TThresholdLimit<double>;

// ---------------------------------------------------------------------------------------------------------
// TThresholdSettingsItem

void TThresholdSettingsItem::InitValues()
{
    // The fields are set directly rather than through setters, so this method raises no reports
    // for them. An id of -1 marks a point that has not been given one, and the distance unit
    // starts as the pair 45 and "m", which the short forms of SetTHItemValuesTo also use.
    TBaseItem::InitValues();
    FTag = -1;
    FTSItemID = -1;
    FThGroupID = -1;
    FEnabled = false;
    FCaptionName.clear();
    FModified = false;
    FDownloadedOk = false;
    FSelected = false;
    FLocked = false;
    FADCValue = 0;
    FDevADCValue = 0;
    FADCOffset = 0;
    FAmplValue = 0.0;
    FAmplValueUnitCode = 0;
    FAmplValueUnitStr.clear();
    FDistCoarse = 0;
    FWidthCoarse = 0;
    FDistValue = 0.0;
    FDistValueUnitCode = 45;
    FDistValueUnitStr = QStringLiteral("m");
    FDistWidthValue = 0.0;
    FADCLimit = {};
    FDevADCLimit = {};
    FADCOffsetLimit = {};
    FAmplLimit = {};
    FDistCoarseLimit = {};
    FWidthCoarseLimit = {};
    FDistLimit = {};
    FDistWidthLimit = {};
}

// Null for a point that belongs to no such collection, as the carriers made while loading XML do,
// so callers must test the result.
TThresholdSettingsItems* TThresholdSettingsItem::Items() const
{
    return dynamic_cast<TThresholdSettingsItems*>(Collection());
}

// The stored caption is itself the translation key. Without a matching translation Qt hands back
// the same text, so a caption that was never translated still shows.
QString TThresholdSettingsItem::ShownCaptionName() const
{
    return QCoreApplication::translate("TThresholdSettingsItem", FCaptionName.toUtf8().constData());
}

// OnEnabledChanged goes to the links after the general change and does not look at the update
// count, so listeners hear it even in the middle of an update, when OnChanged is held back.
void TThresholdSettingsItem::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    Changed(false);
    FEventLinks.Notify(&TBaseEventLink::OnEnabledChanged, this);
}

// The collection is told on selecting as well as on deselecting, and at once even inside an
// update. SelectAll therefore raises the selection event once for each point whose state really
// changes.
void TThresholdSettingsItem::SetSelected(bool Value)
{
    if (Value == FSelected)
        return;
    FSelected = Value;
    Changed(false);
    if (TThresholdSettingsItems* items = Items())
        items->DoItemSelected(this);
}

// The checks are chained with &&, so without truncation the first failing limit ends the run and
// the later values are not looked at. With truncation each check returns true, so all eight values
// are brought into range and the result is true. Truncation reports a change even when no value
// had to move.
bool TThresholdSettingsItem::SelfCheckValidityAndSetValidityTo(bool aSetValidValue, bool aTruncTo)
{
    const bool passed = FADCLimit.Check(FADCValue, aTruncTo) && FDevADCLimit.Check(FDevADCValue, aTruncTo)
                        && FDistCoarseLimit.Check(FDistCoarse, aTruncTo)
                        && FWidthCoarseLimit.Check(FWidthCoarse, aTruncTo) && FDistLimit.Check(FDistValue, aTruncTo)
                        && FDistWidthLimit.Check(FDistWidthValue, aTruncTo) && FAmplLimit.Check(FAmplValue, aTruncTo)
                        && FADCOffsetLimit.Check(FADCOffset, aTruncTo);
    if (aSetValidValue)
        SetValueOkValid(passed);
    if (aTruncTo)
        Changed(false);
    return passed;
}

// The base is told in every case; the point's own links hear of it only outside an update.
void TThresholdSettingsItem::Changed(bool AllItems)
{
    TBaseItem::Changed(AllItems);
    if (FUpdateCount == 0)
        FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
}

void TThresholdSettingsItem::DoBeforeDestroy()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeforeDestroy, this);
}

void TThresholdSettingsItem::DoValueChanged()
{
    TBaseItem::DoValueChanged();
    FEventLinks.Notify(&TBaseItemEventLink::OnValueChanged, this);
}

void TThresholdSettingsItem::DoValidChanged()
{
    TBaseItem::DoValidChanged();
    FEventLinks.Notify(&TBaseItemEventLink::OnValidChanged, this);
}

void TThresholdSettingsItem::DoBeginUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
}

void TThresholdSettingsItem::DoEndUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
}

// For a destination of the same class the fields go over directly and not through its setters, so
// the order of values and limits does not matter here. The base then copies its own part. The
// registered links of the destination are not touched by this method. Any other destination is
// left to the base.
void TThresholdSettingsItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TThresholdSettingsItem*>(Dest);
    if (!dest) {
        TBaseItem::AssignTo(Dest);
        return;
    }
    dest->FTag = FTag;
    dest->FTSItemID = FTSItemID;
    dest->FThGroupID = FThGroupID;
    dest->FEnabled = FEnabled;
    dest->FCaptionName = FCaptionName;
    dest->FModified = FModified;
    dest->FDownloadedOk = FDownloadedOk;
    dest->FSelected = FSelected;
    dest->FLocked = FLocked;
    dest->FADCValue = FADCValue;
    dest->FDevADCValue = FDevADCValue;
    dest->FADCOffset = FADCOffset;
    dest->FAmplValue = FAmplValue;
    dest->FAmplValueUnitCode = FAmplValueUnitCode;
    dest->FAmplValueUnitStr = FAmplValueUnitStr;
    dest->FDistCoarse = FDistCoarse;
    dest->FWidthCoarse = FWidthCoarse;
    dest->FDistValue = FDistValue;
    dest->FDistValueUnitCode = FDistValueUnitCode;
    dest->FDistValueUnitStr = FDistValueUnitStr;
    dest->FDistWidthValue = FDistWidthValue;
    dest->FADCLimit = FADCLimit;
    dest->FDevADCLimit = FDevADCLimit;
    dest->FADCOffsetLimit = FADCOffsetLimit;
    dest->FAmplLimit = FAmplLimit;
    dest->FDistCoarseLimit = FDistCoarseLimit;
    dest->FWidthCoarseLimit = FWidthCoarseLimit;
    dest->FDistLimit = FDistLimit;
    dest->FDistWidthLimit = FDistWidthLimit;
    TBaseItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// TThresholdSettingsItems

namespace {

// Calls one handler, named by a pointer to the link's member, on the point links in the list. The
// handler is copied before the call, so it stays alive even if the called code replaces or clears
// the one in the link. A link with no handler set is passed over.
template <class THandler, class... Args>
void NotifyPointLinks(const TEventLinkList& aLinks, THandler TThresholdSettingsItemsEventLink::*aHandler, Args... aArgs)
{
    aLinks.ForEach<TThresholdSettingsItemsEventLink>([&](TThresholdSettingsItemsEventLink* link) {
        const THandler handler = link->*aHandler;
        if (handler)
            handler(aArgs...);
    });
}

} // namespace

TThresholdSettingsItems::TThresholdSettingsItems(TPersistent* AOwner)
    : TBaseItems(AOwner, TMyCollectionItemClass::Of<TThresholdSettingsItem>())
{
}

// The flag has to be set before the base begins to tear down, because Update, Notify and DoChanged
// test it and stay silent from then on. Listeners thus get no removal event for points that go
// down together with the collection.
void TThresholdSettingsItems::BeforeDestruction()
{
    FDestroying = true;
    TBaseItems::BeforeDestruction();
}

// Visits the points by index inside one update of the collection. Count is read anew at each step,
// so aVisit must not add or remove points: after a removal the next point would be skipped.
template <class F>
void TThresholdSettingsItems::ForEachInUpdate(F&& aVisit)
{
    TUpdateScope<TThresholdSettingsItems> scope(this);
    for (int i = 0; i < Count(); ++i)
        aVisit(GetItem(i));
}

// Runs aChange on the point inside an update of that point. A null point gives false and aChange
// does not run, so the result of a lookup or of Add can be passed in without a test of its own.
template <class F>
bool TThresholdSettingsItems::UpdatePoint(TThresholdSettingsItem* aItem, F&& aChange)
{
    if (!aItem)
        return false;
    TUpdateScope<TThresholdSettingsItem> scope(aItem);
    aChange(aItem);
    return true;
}

// A negative maximum means no limit and 0 means that no room is left at all; neither removes
// existing points. A positive one below the present count cuts points off the end: with 10 points
// a maximum of 8 deletes the last two. The new maximum must be stored first, since
// SetItemCountSize measures against it.
void TThresholdSettingsItems::SetMaxItemCount(Integer Value)
{
    if (Value == FMaxItemCount)
        return;
    FMaxItemCount = Value;
    Changed();
    if (Value > 0 && Value < Count())
        SetItemCountSize(Value);
}

// Raising the minimum fills up a list that already holds points but leaves an empty one empty.
// With 3 points a minimum of 5 asks for two more; SetItemCountSize may still refuse because of the
// maximum.
void TThresholdSettingsItems::SetMinItemCount(Integer Value)
{
    if (Value == FMinItemCount)
        return;
    FMinItemCount = Value;
    Changed();
    if (Value > 0 && Count() > 0 && Count() < Value)
        SetItemCountSize(Value);
}

// Raises only the enabled events and not the general change, so a listener that needs this state
// has to subscribe to OnEnabledChanged or OnEnabledStateChanged.
void TThresholdSettingsItems::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    FEventLinks.Notify(&TBaseEventLink::OnEnabledChanged, this);
    if (OnEnabledStateChanged)
        OnEnabledStateChanged(this);
}

// Grows or shrinks the list at its end. A negative size, the present size, or one above a
// non-negative maximum is ignored, and a maximum of 0 blocks any resizing, shrinking included.
void TThresholdSettingsItems::SetItemCountSize(Integer Value)
{
    if (Value < 0 || Value == Count() || FMaxItemCount == 0 || (FMaxItemCount > 0 && Value > FMaxItemCount))
        return;
    TUpdateScope<TThresholdSettingsItems> scope(this);
    // Delete refuses at the minimum size and Add refuses while adding is disabled. Both loops stop
    // at the first refusal, because the count would no longer move and they would never end; the
    // list may thus stay short of the wanted size.
    while (Count() > Value) {
        if (!Delete(Count() - 1))
            break;
    }
    while (Count() < Value) {
        TThresholdSettingsItem* item = Add();
        if (!item)
            break;
        item->BeginUpdate();
        item->EndUpdate();
    }
}

// Follows the meaning of the maximum: below 0 the list is never full, at 0 it is full even without
// points, and at 16 it is full from the 16th point on.
bool TThresholdSettingsItems::IsFull() const
{
    if (FMaxItemCount < 0)
        return false;
    return FMaxItemCount == 0 || Count() >= FMaxItemCount;
}

// With a positive minimum, being empty means holding exactly that many points, as Delete will not
// go below the minimal size. With a minimum of 4, a list of 4 points counts as empty and a list of
// 0 does not.
bool TThresholdSettingsItems::IsEmpty() const
{
    if (FMinItemCount > 0)
        return Count() == FMinItemCount;
    return Count() == 0;
}

// True when each point is both valid and enabled, the same test by which ReInitAndOrAddItem looks
// for a free point. FMaxItemCount plays no part, and a list without points gives false.
bool TThresholdSettingsItems::IsUsedItemCountMax() const
{
    if (Count() == 0)
        return false;
    for (int i = 0; i < Count(); ++i) {
        const TThresholdSettingsItem* item = GetItem(i);
        if (!(item->ValueOkValid() && item->Enabled()))
            return false;
    }
    return true;
}

TThresholdSettingsItem* TThresholdSettingsItems::GetItem(int aIndex) const
{
    return static_cast<TThresholdSettingsItem*>(TBaseItems::GetItem(aIndex));
}

// Returns the first match. Ids need not be unique, since Add and AddFromOtherItem do not check
// them. Looking for -1 finds the first point that still has the id InitValues gives it.
TThresholdSettingsItem* TThresholdSettingsItems::FoundItemByTSItemID(Integer aTSItemID) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->TSItemID() == aTSItemID)
            return GetItem(i);
    return nullptr;
}

// Compares whole captions without regard to case and returns the first match. "Th1" and "TH1" name
// the same point, and an empty caption finds the first point without one.
TThresholdSettingsItem* TThresholdSettingsItems::FoundItemByCaptionName(const QString& aCaptionName) const
{
    // Only ASCII letters fold, as the device's names are ASCII.
    const auto fold = [](const QString& s) {
        QString folded = s;
        for (QChar& c : folded)
            if (c.unicode() >= 'A' && c.unicode() <= 'Z')
                c = QChar(c.unicode() + ('a' - 'A'));
        return folded;
    };
    const QString wanted = fold(aCaptionName);
    for (int i = 0; i < Count(); ++i)
        if (fold(GetItem(i)->CaptionName()) == wanted)
            return GetItem(i);
    return nullptr;
}

// Null while adding is disabled, so every caller has to be ready for it. AddNewItem,
// AddFromOtherItem and SetItemCountSize all add through here.
TThresholdSettingsItem* TThresholdSettingsItems::Add()
{
    if (!IsItemAddingEnabled())
        return nullptr;
    return static_cast<TThresholdSettingsItem*>(TBaseItems::Add());
}

TThresholdSettingsItem* TThresholdSettingsItems::Insert(int aIndex)
{
    return static_cast<TThresholdSettingsItem*>(TBaseItems::Insert(aIndex));
}

// Makes a new point and copies everything into it, id included. A point with the same TSItemID may
// already be in the list; unlike AddNewItem this method does not refuse it.
bool TThresholdSettingsItems::AddFromOtherItem(TThresholdSettingsItem* aOtherItem)
{
    if (!aOtherItem)
        return false;
    TThresholdSettingsItem* item = Add();
    if (!item)
        return false;
    item->Assign(aOtherItem);
    return true;
}

// Null when the id is already taken or when Add refuses. In the second case UpdatePoint gets a
// null point and does nothing. The fields are set inside one update of the new point, and it ends
// up valid.
TThresholdSettingsItem* TThresholdSettingsItems::AddNewItem(Integer aTSItemID, bool aEnabled,
                                                            const QString& aCaptionName, Integer aThGroupID)
{
    if (FoundItemByTSItemID(aTSItemID))
        return nullptr;
    TThresholdSettingsItem* item = Add();
    UpdatePoint(item, [&](TThresholdSettingsItem* p) {
        p->SetTSItemID(aTSItemID);
        p->SetEnabled(aEnabled);
        p->SetCaptionName(aCaptionName);
        p->SetThGroupID(aThGroupID);
        p->SetValueOkValid(true);
    });
    return item;
}

TThresholdSettingsItem* TThresholdSettingsItems::InsertNewItem(int aIndex, Integer aTSItemID, bool aEnabled,
                                                               const QString& aCaptionName, Integer aThGroupID)
{
    if (FoundItemByTSItemID(aTSItemID))
        return nullptr;
    TThresholdSettingsItem* item = Insert(aIndex);
    UpdatePoint(item, [&](TThresholdSettingsItem* p) {
        p->SetTSItemID(aTSItemID);
        p->SetEnabled(aEnabled);
        p->SetCaptionName(aCaptionName);
        p->SetThGroupID(aThGroupID);
        p->SetValueOkValid(true);
    });
    return item;
}

// Overwrites the point that has the same TSItemID and never adds one; false when there is no such
// point. Since the whole point is copied, its limits and flags are replaced along with its values.
bool TThresholdSettingsItems::CopyFromOtherItem(TThresholdSettingsItem* aOtherItem)
{
    if (!aOtherItem)
        return false;
    TThresholdSettingsItem* item = FoundItemByTSItemID(aOtherItem->TSItemID());
    if (!item)
        return false;
    item->Assign(aOtherItem);
    return true;
}

// Takes the first point that is not both valid and enabled, fills it with the given values and
// marks it valid and enabled. No point is added: when all are in use, or the list is empty,
// nothing changes and the result is null. Fields without a parameter, such as the id, the caption
// and the limits, keep what the point had before.
TThresholdSettingsItem* TThresholdSettingsItems::ReInitAndOrAddItem(Word aDistCoarse, Word aADCValue, Word aWidthCoarse,
                                                                    double aDistValue)
{
    TThresholdSettingsItem* free = nullptr;
    for (int i = 0; i < Count() && !free; ++i)
        if (!(GetItem(i)->ValueOkValid() && GetItem(i)->Enabled()))
            free = GetItem(i);
    UpdatePoint(free, [&](TThresholdSettingsItem* p) {
        p->SetDistCoarse(aDistCoarse);
        // In group 2 a width of 0 is replaced by 20; a width other than 0, and any width in
        // another group, goes in unchanged.
        p->SetWidthCoarse(p->ThGroupID() == 2 && aWidthCoarse == 0 ? Word(20) : aWidthCoarse);
        p->SetADCValue(aADCValue);
        p->SetDistValue(aDistValue);
        // The distance is read back from the point, so the test sees what the setter really
        // stored. NaN needs its own test because NaN > 0 is false. With a distance of 0 or less
        // the Modified flag keeps its former state and is not cleared.
        if (p->DistValue() > 0 || std::isnan(p->DistValue()))
            p->SetModified(true);
        p->SetDistWidthValue(0.0);
        p->SetEnabled(true);
        p->SetValueOkValid(true);
    });
    return free;
}

// Refuses at the minimal size and for an index outside the list. The loops in this class that
// delete points rely on the false result to stop or to move on.
bool TThresholdSettingsItems::Delete(int aIndex)
{
    if (IsMinimalSize() || aIndex < 0 || aIndex >= Count())
        return false;
    return TBaseItems::Delete(aIndex);
}

// Deletes from the front down to the minimum count. Both conditions are needed: IsEmpty ends the
// loop at the minimum, while the count test covers a list of 0 points, which IsEmpty does not call
// empty when a minimum is set.
void TThresholdSettingsItems::DelAllItems()
{
    TUpdateScope<TThresholdSettingsItems> scope(this);
    while (Count() > 0 && !IsEmpty()) {
        if (!Delete(0))
            break;
    }
}

// After a deletion the next point moves into the same index, so i advances only when nothing was
// deleted. A selected point whose deletion is refused is stepped over, which keeps the loop
// finite; once the minimal size is reached the remaining selected points stay.
void TThresholdSettingsItems::DelAllSelectedItems()
{
    TUpdateScope<TThresholdSettingsItems> scope(this);
    int i = 0;
    while (i < Count()) {
        if (GetItem(i)->Selected() && Delete(i))
            continue;
        ++i;
    }
}

void TThresholdSettingsItems::SetAllItemModifyState(bool aValue)
{
    ForEachInUpdate([&](TThresholdSettingsItem* p) { p->SetModified(aValue); });
}

void TThresholdSettingsItems::SetAllItemDownloadedOkState(bool aValue)
{
    ForEachInUpdate([&](TThresholdSettingsItem* p) { p->SetDownloadedOk(aValue); });
}

void TThresholdSettingsItems::SetAllItemLocked(bool aValue)
{
    ForEachInUpdate([&](TThresholdSettingsItem* p) { p->SetLocked(aValue); });
}

void TThresholdSettingsItems::SelectAll()
{
    ForEachInUpdate([](TThresholdSettingsItem* p) { p->SetSelected(true); });
}

void TThresholdSettingsItems::DeSelectAll()
{
    ForEachInUpdate([](TThresholdSettingsItem* p) { p->SetSelected(false); });
}

void TThresholdSettingsItems::SelectInvert()
{
    ForEachInUpdate([](TThresholdSettingsItem* p) { p->SetSelected(!p->Selected()); });
}

// An empty list returns early, before an update is opened, so no begin and end events are raised
// for nothing. With aOnlyEnabled the disabled points keep their old offset.
void TThresholdSettingsItems::SetAllItemADCOffsetValueTo(Integer aNewOffsetValue, bool aOnlyEnabled)
{
    if (Count() == 0)
        return;
    ForEachInUpdate([&](TThresholdSettingsItem* p) {
        if (!aOnlyEnabled || p->Enabled())
            p->SetADCOffset(aNewOffsetValue);
    });
}

bool TThresholdSettingsItems::IsAnyItemModified() const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Modified())
            return true;
    return false;
}

// An empty list gives false, so that "all downloaded" is never reported when there is nothing to
// download.
bool TThresholdSettingsItems::IsAllItemDownloadedOk() const
{
    if (Count() == 0)
        return false;
    for (int i = 0; i < Count(); ++i)
        if (!GetItem(i)->DownloadedOk())
            return false;
    return true;
}

namespace {

// Shared by the lookups by caption and by id so that both write the same fields. The amplitude,
// the limits, the caption and the ids are left alone.
void SetPointValues(TThresholdSettingsItem* p, Word aADCValue, Word aDevADCValue, Word aDistCoarse, Word aWidthCoarse,
                    double aDistValue, Byte aDistValueUnitCode, const QString& aDistValueUnitStr,
                    double aDistWidthValue, bool aValueValid, bool aClearModified, bool aEnabled,
                    Integer aADCOffsetValue)
{
    p->SetADCValue(aADCValue);
    p->SetDevADCValue(aDevADCValue);
    p->SetDistCoarse(aDistCoarse);
    p->SetWidthCoarse(aWidthCoarse);
    p->SetDistValue(aDistValue);
    p->SetDistValueUnitStr(aDistValueUnitStr);
    p->SetDistValueUnitCode(aDistValueUnitCode);
    p->SetDistWidthValue(aDistWidthValue);
    p->SetValueOkValid(aValueValid);
    // Without aClearModified the flag is not written here at all.
    if (aClearModified)
        p->SetModified(false);
    p->SetEnabled(aEnabled);
    p->SetADCOffset(aADCOffsetValue);
}

// Sets three of the eight limits: A/D value, coarse distance and distance. The other five keep
// their settings. Nothing here starts a check of the values already stored;
// SelfCheckValidityAndSetValidityTo does that on request.
void SetPointLimits(TThresholdSettingsItem* p, Word aMax_ADC_Value, bool aMax_ADC_ValueCheckOn, Word aMin_ADC_Value,
                    bool aMin_ADC_ValueCheckOn, Word aMax_DistCoarseValue, bool aMax_DistCoarseValueCheckOn,
                    Word aMin_DistCoarseValue, bool aMin_DistCoarseValueCheckOn, double aMax_DistValue,
                    bool aMax_DistValueCheckOn, double aMin_DistValue, bool aMin_DistValueCheckOn)
{
    p->SetMax_ADC_Value(aMax_ADC_Value);
    p->SetMax_ADC_ValueCheckOn(aMax_ADC_ValueCheckOn);
    p->SetMin_ADC_Value(aMin_ADC_Value);
    p->SetMin_ADC_ValueCheckOn(aMin_ADC_ValueCheckOn);
    p->SetMax_DistCoarseValue(aMax_DistCoarseValue);
    p->SetMax_DistCoarseValueCheckOn(aMax_DistCoarseValueCheckOn);
    p->SetMin_DistCoarseValue(aMin_DistCoarseValue);
    p->SetMin_DistCoarseValueCheckOn(aMin_DistCoarseValueCheckOn);
    p->SetMax_DistValue(aMax_DistValue);
    p->SetMax_DistValueCheckOn(aMax_DistValueCheckOn);
    p->SetMin_DistValue(aMin_DistValue);
    p->SetMin_DistValueCheckOn(aMin_DistValueCheckOn);
}

} // namespace

// False when no point has the caption. This form leaves the Modified flag as it is, whereas the
// form with an id clears it, so the two are not interchangeable.
bool TThresholdSettingsItems::SetTHItemValuesTo(const QString& aCaptionName, Word aADCValue, Word aDevADCValue,
                                                Word aDistCoarse, Word aWidthCoarse, double aDistValue,
                                                Byte aDistValueUnitCode, const QString& aDistValueUnitStr,
                                                double aDistWidthValue, bool aValueValid, bool aEnabled,
                                                Integer aADCOffsetValue)
{
    return UpdatePoint(FoundItemByCaptionName(aCaptionName), [&](TThresholdSettingsItem* p) {
        SetPointValues(p, aADCValue, aDevADCValue, aDistCoarse, aWidthCoarse, aDistValue, aDistValueUnitCode,
                       aDistValueUnitStr, aDistWidthValue, aValueValid, false, aEnabled, aADCOffsetValue);
    });
}

// Writes the same fields as the form with a caption, but also clears Modified, so the point no
// longer counts in IsAnyItemModified.
bool TThresholdSettingsItems::SetTHItemValuesTo(Integer aTSItemID, Word aADCValue, Word aDevADCValue, Word aDistCoarse,
                                                Word aWidthCoarse, double aDistValue, Byte aDistValueUnitCode,
                                                const QString& aDistValueUnitStr, double aDistWidthValue,
                                                bool aValueValid, bool aEnabled, Integer aADCOffsetValue)
{
    return UpdatePoint(FoundItemByTSItemID(aTSItemID), [&](TThresholdSettingsItem* p) {
        SetPointValues(p, aADCValue, aDevADCValue, aDistCoarse, aWidthCoarse, aDistValue, aDistValueUnitCode,
                       aDistValueUnitStr, aDistWidthValue, aValueValid, true, aEnabled, aADCOffsetValue);
    });
}

// Short form without a distance: it does not keep the old one but overwrites distance and width
// with 0.0 and the unit with 45 and "m". The form below does the same by id.
bool TThresholdSettingsItems::SetTHItemValuesTo(const QString& aCaptionName, Word aADCValue, Word aDevADCValue,
                                                Word aDistCoarse, Word aWidthCoarse, bool aValueValid, bool aEnabled,
                                                Integer aADCOffsetValue)
{
    return SetTHItemValuesTo(aCaptionName, aADCValue, aDevADCValue, aDistCoarse, aWidthCoarse, 0.0, 45,
                             QStringLiteral("m"), 0.0, aValueValid, aEnabled, aADCOffsetValue);
}

bool TThresholdSettingsItems::SetTHItemValuesTo(Integer aTSItemID, Word aADCValue, Word aDevADCValue, Word aDistCoarse,
                                                Word aWidthCoarse, bool aValueValid, bool aEnabled,
                                                Integer aADCOffsetValue)
{
    return SetTHItemValuesTo(aTSItemID, aADCValue, aDevADCValue, aDistCoarse, aWidthCoarse, 0.0, 45,
                             QStringLiteral("m"), 0.0, aValueValid, aEnabled, aADCOffsetValue);
}

bool TThresholdSettingsItems::SetTHItemValidStateTo(const QString& aCaptionName, bool aValueValid)
{
    return UpdatePoint(FoundItemByCaptionName(aCaptionName),
                       [&](TThresholdSettingsItem* p) { p->SetValueOkValid(aValueValid); });
}

bool TThresholdSettingsItems::SetTHItemValidStateTo(Integer aTSItemID, bool aValueValid)
{
    return UpdatePoint(FoundItemByTSItemID(aTSItemID),
                       [&](TThresholdSettingsItem* p) { p->SetValueOkValid(aValueValid); });
}

bool TThresholdSettingsItems::SetTHItemMaxMinValues(const QString& aCaptionName, Word aMax_ADC_Value,
                                                    bool aMax_ADC_ValueCheckOn, Word aMin_ADC_Value,
                                                    bool aMin_ADC_ValueCheckOn, Word aMax_DistCoarseValue,
                                                    bool aMax_DistCoarseValueCheckOn, Word aMin_DistCoarseValue,
                                                    bool aMin_DistCoarseValueCheckOn, double aMax_DistValue,
                                                    bool aMax_DistValueCheckOn, double aMin_DistValue,
                                                    bool aMin_DistValueCheckOn)
{
    return UpdatePoint(FoundItemByCaptionName(aCaptionName), [&](TThresholdSettingsItem* p) {
        SetPointLimits(p, aMax_ADC_Value, aMax_ADC_ValueCheckOn, aMin_ADC_Value, aMin_ADC_ValueCheckOn,
                       aMax_DistCoarseValue, aMax_DistCoarseValueCheckOn, aMin_DistCoarseValue,
                       aMin_DistCoarseValueCheckOn, aMax_DistValue, aMax_DistValueCheckOn, aMin_DistValue,
                       aMin_DistValueCheckOn);
    });
}

bool TThresholdSettingsItems::SetTHItemMaxMinValues(Integer aTSItemID, Word aMax_ADC_Value, bool aMax_ADC_ValueCheckOn,
                                                    Word aMin_ADC_Value, bool aMin_ADC_ValueCheckOn,
                                                    Word aMax_DistCoarseValue, bool aMax_DistCoarseValueCheckOn,
                                                    Word aMin_DistCoarseValue, bool aMin_DistCoarseValueCheckOn,
                                                    double aMax_DistValue, bool aMax_DistValueCheckOn,
                                                    double aMin_DistValue, bool aMin_DistValueCheckOn)
{
    return UpdatePoint(FoundItemByTSItemID(aTSItemID), [&](TThresholdSettingsItem* p) {
        SetPointLimits(p, aMax_ADC_Value, aMax_ADC_ValueCheckOn, aMin_ADC_Value, aMin_ADC_ValueCheckOn,
                       aMax_DistCoarseValue, aMax_DistCoarseValueCheckOn, aMin_DistCoarseValue,
                       aMin_DistCoarseValueCheckOn, aMax_DistValue, aMax_DistValueCheckOn, aMin_DistValue,
                       aMin_DistValueCheckOn);
    });
}

// Valid points come first, in rising order of coarse distance, and points that are not valid
// follow, equal among themselves. Valid 30, invalid 10 and valid 20 sort to 20, 30 and then the
// invalid 10. The order has to stay consistent in both directions, hence the test of va != vb
// before the final 0.
int TThresholdSettingsItems::CompareItems(TMyCollectionItem* Item1, TMyCollectionItem* Item2)
{
    auto* a = dynamic_cast<TThresholdSettingsItem*>(Item1);
    auto* b = dynamic_cast<TThresholdSettingsItem*>(Item2);
    if (!a || !b)
        return TBaseItems::CompareItems(Item1, Item2);
    const bool va = a->ValueOkValid();
    const bool vb = b->ValueOkValid();
    if (va && vb)
        return a->DistCoarse() < b->DistCoarse() ? -1 : (a->DistCoarse() > b->DistCoarse() ? 1 : 0);
    if (va != vb)
        return va ? -1 : 1;
    return 0;
}

// Replaces the points and takes over the count limits and the duplicates setting; FEnabled and the
// handlers stay as they are. Assigning a list to itself must stop early, since Clear would delete
// the very points that are to be copied.
void TThresholdSettingsItems::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TThresholdSettingsItems*>(Source);
    if (!source) {
        TBaseItems::Assign(Source);
        return;
    }
    if (source == this)
        return;
    TUpdateScope<TThresholdSettingsItems> scope(this);
    Clear();
    FMaxItemCount = source->FMaxItemCount;
    FMinItemCount = source->FMinItemCount;
    FDuplicates = source->FDuplicates;
    // Adding is switched on for the copying, because Add refuses while it is off and the points of
    // a source with adding disabled would be lost. The source's own setting is taken over only
    // after the last point.
    FItemAddingEnabled = true;
    for (int i = 0; i < source->Count(); ++i)
        AddFromOtherItem(source->GetItem(i));
    FItemAddingEnabled = source->FItemAddingEnabled;
}

// Here and in the notifications below the registered links are told first and the collection's own
// event handler last.
void TThresholdSettingsItems::DoBeginUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
    if (OnBeginUpdate)
        OnBeginUpdate(this);
}

void TThresholdSettingsItems::DoEndUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

// Silent inside an update and during destruction.
void TThresholdSettingsItems::DoChanged()
{
    if (UpdateInProgress() || FDestroying)
        return;
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    if (OnChanged)
        OnChanged(this);
}

// Raises the event for a single point first and lets the base do its part afterwards. When Item is
// null or not a threshold point there is no single point to name, so only the base is called.
void TThresholdSettingsItems::Update(TCollectionItem* Item)
{
    if (FDestroying)
        return;
    if (auto* point = dynamic_cast<TThresholdSettingsItem*>(Item)) {
        NotifyPointLinks(FEventLinks, &TThresholdSettingsItemsEventLink::OnItemChanged, static_cast<TObject*>(this),
                         point);
        if (OnItemChanged)
            OnItemChanged(this, point);
    }
    TBaseItems::Update(Item);
}

// Any action other than cnAdded counts as a removal.
void TThresholdSettingsItems::Notify(TCollectionItem* Item, TCollectionNotification Action)
{
    if (FDestroying)
        return;
    auto* point = dynamic_cast<TThresholdSettingsItem*>(Item);
    if (Action == cnAdded) {
        NotifyPointLinks(FEventLinks, &TThresholdSettingsItemsEventLink::OnItemAdd, static_cast<TObject*>(this), point);
        if (OnItemAdd)
            OnItemAdd(this, point);
    } else {
        NotifyPointLinks(FEventLinks, &TThresholdSettingsItemsEventLink::OnItemDel, static_cast<TObject*>(this), point);
        if (OnItemDel)
            OnItemDel(this, point);
    }
}

void TThresholdSettingsItems::DoItemSelected(TThresholdSettingsItem* aItem)
{
    NotifyPointLinks(FEventLinks, &TThresholdSettingsItemsEventLink::OnSelectedItem, static_cast<TObject*>(this),
                     aItem);
    if (OnItemSelected)
        OnItemSelected(this, aItem);
}

// ---------------------------------------------------------------------------------------------------------
// TThresholdSettings

TThresholdSettings::TThresholdSettings(TComponent* AOwner) : TMyComponent(AOwner)
{
    SetSubComponent(true);
    FThresholdSettingsItems = CreateOwned<TThresholdSettingsItems>(this);
    // Through a record of its own, so that the collection's event stays free for others.
    FItemsLink = CreateOwned<TThresholdSettingsItemsEventLink>(this);
    FItemsLink->OnChanged = [this](TObject* Sender) { ItemsChanged(Sender); };
    FThresholdSettingsItems->RegisterLink(FItemsLink.get());
}

TThresholdSettings::~TThresholdSettings() = default;

// Copies the content and keeps the component's own collection object, so the caller goes on owning
// Value and the link registered in the constructor stays attached. Null and the own collection are
// ignored.
void TThresholdSettings::SetThresholdSettingsItems(TThresholdSettingsItems* Value)
{
    if (Value && Value != FThresholdSettingsItems.get())
        FThresholdSettingsItems->Assign(Value);
}

// The state lives in the collection alone. As the collection does not report a general change for
// it, OnChanged of this component is not raised.
void TThresholdSettings::SetEnabled(bool Value)
{
    if (FThresholdSettingsItems)
        FThresholdSettingsItems->SetEnabled(Value);
}

void TThresholdSettings::SetMinADAmplValue(Integer Value)
{
    if (Value == FMinADAmplValue)
        return;
    FMinADAmplValue = Value;
    ReportSettingsChanged();
}

void TThresholdSettings::SetMaxADAmplValue(Integer Value)
{
    if (Value == FMaxADAmplValue)
        return;
    FMaxADAmplValue = Value;
    ReportSettingsChanged();
}

// The flag is set in any case: inside an update EndUpdate needs it to know that a report is due,
// and outside one the report goes out right away.
void TThresholdSettings::ReportSettingsChanged()
{
    FSettingsChanged = true;
    if (FUpdateCount == 0 && OnChanged)
        OnChanged(this);
}

// Reached through the link registered in the constructor, whenever the collection reports a
// general change.
void TThresholdSettings::ItemsChanged(TObject*)
{
    FSettingsChanged = true;
    FItemsChanged = true;
    if (FUpdateCount == 0 && OnChanged)
        OnChanged(this);
}

// Only the outermost call clears the flags. Changes already reported outside an update leave them
// set, and without the clearing an update in which nothing happens would still raise OnChanged.
void TThresholdSettings::BeginUpdate()
{
    if (FUpdateCount == 0) {
        FSettingsChanged = false;
        FItemsChanged = false;
    }
    ++FUpdateCount;
}

// A call without a matching BeginUpdate is ignored, so the count never falls below 0. Only the
// outermost call reports, once, however many changes were gathered. The count is 0 and the flags
// are cleared before OnChanged runs, so a handler can open an update of its own.
void TThresholdSettings::EndUpdate()
{
    if (FUpdateCount <= 0)
        return;
    if (--FUpdateCount > 0)
        return;
    const bool changed = FSettingsChanged || FItemsChanged;
    FSettingsChanged = false;
    FItemsChanged = false;
    if (changed && OnChanged)
        OnChanged(this);
}

// The scope merges the collection's report and those of the two amplitude setters into a single
// OnChanged. FValid is copied directly and does not count as a change by itself.
void TThresholdSettings::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TThresholdSettings*>(Source);
    if (!source) {
        TMyComponent::Assign(Source);
        return;
    }
    if (source == this)
        return;
    TUpdateScope<TThresholdSettings> scope(this);
    FValid = source->FValid;
    FThresholdSettingsItems->Assign(source->FThresholdSettingsItems.get());
    SetMaxADAmplValue(source->FMaxADAmplValue);
    SetMinADAmplValue(source->FMinADAmplValue);
}

// Adds the offset to the A/D value itself; the ADCOffset field is not involved. Repeated calls
// therefore add up, and what was cut off at an end is lost: with a maximum of 4096, 4000 plus 200
// gives 4096, and minus 200 afterwards gives 3896. The result is false only for an empty list.
bool TThresholdSettings::AddOffsetValueToAllItemADAmpl(Integer aNewOffsetValue)
{
    TThresholdSettingsItems* items = FThresholdSettingsItems.get();
    TUpdateScope<TThresholdSettings> scope(this);
    for (int i = 0; i < items->Count(); ++i) {
        TThresholdSettingsItem* p = items->GetItem(i);
        // The range starts as the component's and is narrowed by the point's own limits where they
        // are switched on. With a component maximum of 4096 and a point maximum of 4050, 4000 plus
        // 200 ends at 4050. A point limit wider than the component's has no effect.
        long long low = FMinADAmplValue;
        long long high = FMaxADAmplValue;
        if (p->Max_ADC_ValueCheckOn() && p->Max_ADC_Value() < high)
            high = p->Max_ADC_Value();
        if (p->Min_ADC_ValueCheckOn() && p->Min_ADC_Value() > low)
            low = p->Min_ADC_Value();
        // The value is stored as a 16-bit Word, so the range is also cut to 0 to 65535.
        low = qMax(low, 0LL);
        high = qMin(high, 65535LL);
        // Calculated in 64 bits, so that a large offset cannot overflow before the sum is clipped.
        // The upper end is tested last and wins if the two ends should cross.
        long long sum = (long long)p->ADCValue() + aNewOffsetValue;
        if (sum < low)
            sum = low;
        if (sum > high)
            sum = high;
        p->SetADCValue(Word(sum));
    }
    return items->Count() > 0;
}

// ---------------------------------------------------------------------------------------------------------
// XML

namespace {

// The attribute names of "LimitSettings", in the order they are written and read.
struct TLimitAttr
{
    const char* Name;
    // Writes the attribute's value, or reads a text into the point (false when it does not convert).
    QString (*Get)(const TThresholdSettingsItem*);
    bool (*Set)(TThresholdSettingsItem*, const QString&);
};

// The reader is chosen at compile time by the type of the target. Byte has no branch here, which
// is why the unit codes are read with AttrByte.
template <class T>
bool ConvertText(const QString& aText, T& aValue)
{
    if constexpr (std::is_same_v<T, bool>)
        return TextToBool(aText, aValue);
    else if constexpr (std::is_same_v<T, Word>)
        return TextToWord(aText, aValue);
    else if constexpr (std::is_same_v<T, Integer>)
        return TextToInt(aText, aValue);
    else
        return TextToDouble(aText, aValue);
}

// Counterpart of ConvertText; Word and Integer share the last branch.
template <class T>
QString ValueText(T aValue)
{
    if constexpr (std::is_same_v<T, bool>)
        return BoolText(aValue);
    else if constexpr (std::is_same_v<T, double>)
        return DoubleText(aValue);
    else
        return IntText(aValue);
}

// Builds one table entry from a name, which serves as the attribute name, the getter and the part
// after Set in the setter. Max_ADC_Value gives "Max_ADC_Value", p->Max_ADC_Value() and
// p->SetMax_ADC_Value(). Renaming an accessor therefore also renames the attribute in the file,
// and existing files would no longer match. The lambdas capture nothing, so they can be stored as
// plain function pointers.
#define TAROX_LIMIT_ATTR(NAME, T)                                                                                      \
    TLimitAttr                                                                                                         \
    {                                                                                                                  \
#NAME, [](const TThresholdSettingsItem* p) { return ValueText<T>(p->NAME()); },                               \
            [](TThresholdSettingsItem* p, const QString& text) {                                                       \
                T value{};                                                                                             \
                if (!ConvertText(text, value))                                                                         \
                    return false;                                                                                      \
                p->Set##NAME(value);                                                                                   \
                return true;                                                                                           \
            }        \
    }

// The attributes are looked up by name, but the order still matters, since reading stops at the
// first one that is missing or unreadable. If Min_DevADC_Value is absent, the six entries before
// it are taken and all those after it are not. A new entry belongs at the end, so that files
// written without it lose nothing else.
const TLimitAttr kLimitAttrs[] = {
    TAROX_LIMIT_ATTR(Max_ADC_ValueCheckOn, bool),   TAROX_LIMIT_ATTR(Max_ADC_Value, Word),
    TAROX_LIMIT_ATTR(Min_ADC_Value, Word),          TAROX_LIMIT_ATTR(Min_ADC_ValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Max_DevADC_Value, Word),       TAROX_LIMIT_ATTR(Max_DevADC_ValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Min_DevADC_Value, Word),       TAROX_LIMIT_ATTR(Min_DevADC_ValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Max_ADC_OffsetValue, Integer), TAROX_LIMIT_ATTR(Max_ADC_OffsetValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Min_ADC_OffsetValue, Integer), TAROX_LIMIT_ATTR(Min_ADC_OffsetValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Max_AmplValue, double),        TAROX_LIMIT_ATTR(Max_AmplValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Min_AmplValue, double),        TAROX_LIMIT_ATTR(Min_AmplValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Max_DistCoarseValue, Word),    TAROX_LIMIT_ATTR(Max_DistCoarseValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Min_DistCoarseValue, Word),    TAROX_LIMIT_ATTR(Min_DistCoarseValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Max_WidthCoarseValue, Word),   TAROX_LIMIT_ATTR(Max_WidthCoarseValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Min_WidthCoarseValue, Word),   TAROX_LIMIT_ATTR(Min_WidthCoarseValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Max_DistValue, double),        TAROX_LIMIT_ATTR(Max_DistValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Min_DistValue, double),        TAROX_LIMIT_ATTR(Min_DistValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Max_DistWidthValue, double),   TAROX_LIMIT_ATTR(Max_DistWidthValueCheckOn, bool),
    TAROX_LIMIT_ATTR(Min_DistWidthValue, double),   TAROX_LIMIT_ATTR(Min_DistWidthValueCheckOn, bool),
};
#undef TAROX_LIMIT_ATTR

// Reads a present attribute through the setter; a text that does not convert gives the fallback when there is
// one, else leaves the value.
template <class T, class TSetter>
void ReadAttr(pugi::xml_node aNode, const char* aName, TSetter aSet, const T* aFallback = nullptr)
{
    // An absent attribute does not use the fallback either; the point keeps what it had.
    if (!HasAttr(aNode, aName))
        return;
    T value{};
    if (ConvertText(AttrText(aNode, aName), value))
        aSet(value);
    else if (aFallback)
        aSet(*aFallback);
}

} // namespace

// Appends one "Item" element with the values as attributes and the limits in a child element.
// False for a null parent or point, or when the element cannot be created. LoadItemFromXmlNode
// looks for the same names, so a change to one has to be made in the other.
bool TThresholdSettings::SaveItemToXmlNode(pugi::xml_node aParent, TThresholdSettingsItem* aItem)
{
    if (!aParent || !aItem)
        return false;
    pugi::xml_node item = aParent.append_child("Item");
    if (!item)
        return false;
    SetAttr(item, "ID", IntText(aItem->ID()));
    SetAttr(item, "TSItemID", IntText(aItem->TSItemID()));
    SetAttr(item, "ThGroupID", IntText(aItem->ThGroupID()));
    SetAttr(item, "Enabled", BoolText(aItem->Enabled()));
    SetAttr(item, "CaptionName", aItem->CaptionName());
    SetAttr(item, "Modified", BoolText(aItem->Modified()));
    SetAttr(item, "DownloadedOk", BoolText(aItem->DownloadedOk()));
    SetAttr(item, "Selected", BoolText(aItem->Selected()));
    SetAttr(item, "ADCValue", IntText(aItem->ADCValue()));
    SetAttr(item, "DevADCValue", IntText(aItem->DevADCValue()));
    SetAttr(item, "AmplValue", DoubleText(aItem->AmplValue()));
    SetAttr(item, "AmplValueUnitCode", IntText(aItem->AmplValueUnitCode()));
    SetAttr(item, "AmplValueUnit", aItem->AmplValueUnitStr());
    SetAttr(item, "DistCoarseValue", IntText(aItem->DistCoarse()));
    SetAttr(item, "WidthCoarseValue", IntText(aItem->WidthCoarse()));
    SetAttr(item, "DistValue", DoubleText(aItem->DistValue()));
    SetAttr(item, "DistValueUnitCode", IntText(aItem->DistValueUnitCode()));
    SetAttr(item, "DistValueUnit", aItem->DistValueUnitStr());
    SetAttr(item, "DistWidthValue", DoubleText(aItem->DistWidthValue()));
    SetAttr(item, "ValueOkValid", BoolText(aItem->ValueOkValid()));
    SetAttr(item, "Locked", BoolText(aItem->Locked()));
    SetAttr(item, "Tag", IntText(aItem->Tag()));
    SetAttr(item, "AdcOffset", IntText(aItem->ADCOffset()));
    pugi::xml_node limits = item.append_child("LimitSettings");
    for (const TLimitAttr& attr : kLimitAttrs)
        SetAttr(limits, attr.Name, attr.Get(aItem));
    return true;
}

// Reads one element in two stages: all of it into a scratch point, then from there into aItem. The
// result is false only for a null argument, another element name or an unreadable ID, and aItem is
// then untouched. Other missing or unreadable attributes are tolerated one by one. The scratch
// point belongs to no collection, so filling it raises no events in any list.
bool TThresholdSettings::LoadItemFromXmlNode(pugi::xml_node aXmlItem, TThresholdSettingsItem* aItem)
{
    if (!aXmlItem || !aItem || QLatin1String(aXmlItem.name()) != QLatin1String("Item"))
        return false;
    // The ID has to be present and readable, but its value is not passed on to the point; the
    // points are matched by TSItemID.
    Integer id = 0;
    if (!AttrInt(aXmlItem, "ID", id))
        return false;

    // The element's limits go first, into a scratch point without limits, so that its values then meet
    // exactly the limits they were written with.
    TOwnedPtr<TThresholdSettingsItem> scratch = CreateOwned<TThresholdSettingsItem>(nullptr);
    TThresholdSettingsItem* s = scratch.get();
    // The first missing or unreadable limit ends the limits; those read before it stay.
    if (pugi::xml_node limits = aXmlItem.child("LimitSettings")) {
        for (const TLimitAttr& attr : kLimitAttrs)
            if (!HasAttr(limits, attr.Name) || !attr.Set(s, AttrText(limits, attr.Name)))
                break;
    }
    // ReadAttr takes its fallback by address, so the values need named variables.
    const Integer minusOne = -1;
    const bool no = false;
    ReadAttr<Integer>(
        aXmlItem, "Tag", [s](Integer v) { s->SetTag(v); }, &minusOne);
    ReadAttr<Integer>(
        aXmlItem, "TSItemID", [s](Integer v) { s->SetTSItemID(v); }, &minusOne);
    ReadAttr<Integer>(
        aXmlItem, "ThGroupID", [s](Integer v) { s->SetThGroupID(v); }, &minusOne);
    ReadAttr<bool>(
        aXmlItem, "Enabled", [s](bool v) { s->SetEnabled(v); }, &no);
    if (HasAttr(aXmlItem, "CaptionName"))
        s->SetCaptionName(AttrText(aXmlItem, "CaptionName"));
    ReadAttr<bool>(aXmlItem, "Modified", [s](bool v) { s->SetModified(v); });
    ReadAttr<bool>(aXmlItem, "DownloadedOk", [s](bool v) { s->SetDownloadedOk(v); });
    ReadAttr<bool>(aXmlItem, "Selected", [s](bool v) { s->SetSelected(v); });
    ReadAttr<Word>(aXmlItem, "ADCValue", [s](Word v) { s->SetADCValue(v); });
    ReadAttr<Word>(aXmlItem, "DevADCValue", [s](Word v) { s->SetDevADCValue(v); });
    ReadAttr<Integer>(aXmlItem, "AdcOffset", [s](Integer v) { s->SetADCOffset(v); });
    ReadAttr<double>(aXmlItem, "AmplValue", [s](double v) { s->SetAmplValue(v); });
    {
        // When the code is missing or does not convert, the point keeps the unit code it started
        // with.
        Byte code = 0;
        if (AttrByte(aXmlItem, "AmplValueUnitCode", code))
            s->SetAmplValueUnitCode(code);
    }
    if (HasAttr(aXmlItem, "AmplValueUnit"))
        s->SetAmplValueUnitStr(AttrText(aXmlItem, "AmplValueUnit"));
    ReadAttr<Word>(aXmlItem, "DistCoarseValue", [s](Word v) { s->SetDistCoarse(v); });
    ReadAttr<Word>(aXmlItem, "WidthCoarseValue", [s](Word v) { s->SetWidthCoarse(v); });
    ReadAttr<double>(aXmlItem, "DistValue", [s](double v) { s->SetDistValue(v); });
    {
        Byte code = 0;
        if (AttrByte(aXmlItem, "DistValueUnitCode", code))
            s->SetDistValueUnitCode(code);
    }
    if (HasAttr(aXmlItem, "DistValueUnit"))
        s->SetDistValueUnitStr(AttrText(aXmlItem, "DistValueUnit"));
    ReadAttr<double>(aXmlItem, "DistWidthValue", [s](double v) { s->SetDistWidthValue(v); });
    ReadAttr<bool>(
        aXmlItem, "ValueOkValid", [s](bool v) { s->SetValueOkValid(v); }, &no);
    ReadAttr<bool>(
        aXmlItem, "Locked", [s](bool v) { s->SetLocked(v); }, &no);

    // Into the target: limits first, then every value through its setter.
    TUpdateScope<TThresholdSettingsItem> scope(aItem);
    // All limits are written, including those the element did not supply, so none of the target's
    // former limits survive. They pass over in text form through the same table that is used for
    // the file.
    for (const TLimitAttr& attr : kLimitAttrs)
        attr.Set(aItem, attr.Get(s));
    aItem->SetTag(s->Tag());
    aItem->SetTSItemID(s->TSItemID());
    aItem->SetDownloadedOk(s->DownloadedOk());
    aItem->SetSelected(s->Selected());
    aItem->SetThGroupID(s->ThGroupID());
    aItem->SetCaptionName(s->CaptionName());
    aItem->SetEnabled(s->Enabled());
    aItem->SetADCValue(s->ADCValue());
    aItem->SetDevADCValue(s->DevADCValue());
    aItem->SetADCOffset(s->ADCOffset());
    aItem->SetDistCoarse(s->DistCoarse());
    aItem->SetWidthCoarse(s->WidthCoarse());
    aItem->SetDistValue(s->DistValue());
    aItem->SetDistValueUnitStr(s->DistValueUnitStr());
    aItem->SetDistValueUnitCode(s->DistValueUnitCode());
    aItem->SetDistWidthValue(s->DistWidthValue());
    aItem->SetAmplValue(s->AmplValue());
    aItem->SetAmplValueUnitStr(s->AmplValueUnitStr());
    aItem->SetAmplValueUnitCode(s->AmplValueUnitCode());
    // These three flags come last, so the point ends with the loaded states whatever the value
    // setters before them may have done.
    aItem->SetModified(s->Modified());
    aItem->SetValueOkValid(s->ValueOkValid());
    aItem->SetLocked(s->Locked());
    return true;
}

// Writes into the given element: the count, this component's validity and amplitude range, and the
// points of aSaveItems, which need not be the component's own collection. An empty list is a
// success. The result is false when there are points but none could be written.
bool TThresholdSettings::GetThresholdSettingsItemsValuesInXmlNode(pugi::xml_node aXmlRootItem,
                                                                  TThresholdSettingsItems* aSaveItems)
{
    if (!aXmlRootItem || !aSaveItems)
        return false;
    SetAttr(aXmlRootItem, "RecordNumber", IntText(aSaveItems->Count()));
    SetAttr(aXmlRootItem, "Valid", BoolText(FValid));
    SetAttr(aXmlRootItem, "MaxADAmplValue", IntText(FMaxADAmplValue));
    SetAttr(aXmlRootItem, "MinADAmplValue", IntText(FMinADAmplValue));
    pugi::xml_node data = aXmlRootItem.append_child("ItemsData");
    int written = 0;
    for (int i = 0; i < aSaveItems->Count(); ++i)
        if (SaveItemToXmlNode(data, aSaveItems->GetItem(i)))
            ++written;
    if (written == aSaveItems->Count())
        return true;
    if (written == 0)
        return false;
    // RecordNumber was written with the full count before the points. When only some of them could
    // be saved it is corrected to the real number, because loading compares it with the points it
    // takes over.
    aXmlRootItem.attribute("RecordNumber").set_value(written);
    return true;
}

// With aCopyDataToDirect the elements overwrite existing points with the same TSItemID; without it
// the list is cleared and filled anew. A false result does not mean that nothing changed, since
// points taken before a failure stay. FAktLoadedItemCount tells the cases apart: it stays -1 when
// a missing or unreadable header attribute or a missing "ItemsData" stops the load, else it holds
// the number of points taken.
bool TThresholdSettings::LoadThresholdSettingsItemsValuesFromXmlNode(pugi::xml_node aXmlRootItem,
                                                                     TThresholdSettingsItems* aLoadItems,
                                                                     bool aCopyDataToDirect)
{
    if (!aXmlRootItem || !aLoadItems)
        return false;
    FAktLoadedItemCount = -1;
    Integer recordNumber = 0;
    bool valid = false;
    // These defaults apply when the attribute is absent. One that is present but unreadable ends
    // the load below, before any point is touched.
    Integer maxAmpl = 4096;
    Integer minAmpl = 0;
    if (!AttrInt(aXmlRootItem, "RecordNumber", recordNumber))
        return false;
    if ((HasAttr(aXmlRootItem, "Valid") && !AttrBool(aXmlRootItem, "Valid", valid))
        || (HasAttr(aXmlRootItem, "MaxADAmplValue") && !AttrInt(aXmlRootItem, "MaxADAmplValue", maxAmpl))
        || (HasAttr(aXmlRootItem, "MinADAmplValue") && !AttrInt(aXmlRootItem, "MinADAmplValue", minAmpl)))
        return false;
    const pugi::xml_node data = aXmlRootItem.child("ItemsData");
    if (!data)
        return false;

    // This scope closes when the method returns, after the amplitude range, FValid and the loaded
    // count have been set, so an OnChanged handler sees the final state.
    TUpdateScope<TThresholdSettings> settingsScope(this);
    int count = 0;
    bool failed = false;
    {
        // The inner block ends the list's update while the component's is still open. For the
        // component's own collection the change report thus arrives inside the outer update and is
        // merged into its single OnChanged.
        TUpdateScope<TThresholdSettingsItems> itemsScope(aLoadItems);
        if (!aCopyDataToDirect)
            aLoadItems->Clear();
        for (pugi::xml_node element = data.first_child(); element; element = element.next_sibling()) {
            // Only elements count; a text between them is layout.
            if (element.type() != pugi::node_element)
                continue;
            // A fresh carrier for each element, so that no element inherits the limits of the one before.
            TOwnedPtr<TThresholdSettingsItem> carrier = CreateOwned<TThresholdSettingsItem>(nullptr);
            // The first unreadable element ends the loop. If the third of ten fails, the two
            // points before it stay, the rest are not read, and the amplitude range and validity
            // from the header are still applied.
            if (!LoadItemFromXmlNode(element, carrier.get())) {
                failed = true;
                break;
            }
            // A point can be left out without ending the load, either because no point has its
            // TSItemID or because adding is disabled. It is not counted.
            const bool taken = aCopyDataToDirect ? aLoadItems->CopyFromOtherItem(carrier.get())
                                                 : aLoadItems->AddFromOtherItem(carrier.get());
            if (taken)
                ++count;
        }
    }
    SetMinADAmplValue(minAmpl);
    SetMaxADAmplValue(maxAmpl);
    FValid = valid;
    FAktLoadedItemCount = count;
    // True only when each element was readable and the number of points taken matches
    // RecordNumber. Five recorded points of which one finds no partner in the list give 4 and so
    // false, although the other four were updated.
    return !failed && count == recordNumber;
}
