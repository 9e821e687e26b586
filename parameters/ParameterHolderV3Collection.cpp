// The parameter collection of the second model: items, device parameters, lookups, bulk marks, time stamps
// and the "Item" elements of the definition block.
#include "parameters/ItemChangeHelpers.h"
#include "parameters/ParamXmlAttributes.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/DateUtils.h"
#include "platform/XmlDoc.h"

#include <algorithm>
#include <limits>

using namespace ParameterHolderV3;

namespace {

// Supplies the two hooks the base collection needs: a factory for an item when no kind is named,
// here a float item with ID 0, and the test for whether an item belongs in this collection. Add
// does not use the factory, because it must choose the item's class and ID itself and calls
// CreateParamItemByRType.
TMyCollectionItemClass ParamItemClass()
{
    TMyCollectionItemClass itemClass;
    itemClass.CreateItem = [](TCollection* c) -> TCollectionItem* { return Create<TFloatParamItem>(c, 0); };
    itemClass.IsInstance = [](const TCollectionItem* i) { return dynamic_cast<const TBaseParamItem*>(i) != nullptr; };
    return itemClass;
}

// Any digit other than A to D gives pst_NotSegmented, so a lookup without a digit finds the
// undivided item of a number and not one of its parts.
TParamSegmentedType SegmentTypeOfDigit(TParamDigitSType aDigit)
{
    switch (aDigit) {
    case pdst_DigitA: return pst_SegmentedA;
    case pdst_DigitB: return pst_SegmentedB;
    case pdst_DigitC: return pst_SegmentedC;
    case pdst_DigitD: return pst_SegmentedD;
    default: return pst_NotSegmented;
    }
}

// Works on the ordinals, so the four segment values must stay next to each other in the enum, with
// pst_NotDefined and pst_NotSegmented outside their range. AddNewParameters and UpdateParameters
// depend on the same layout when they add a digit to pst_SegmentedA.
bool IsSegment(TParamSegmentedType aType)
{
    return aType >= pst_SegmentedA && aType <= pst_SegmentedD;
}

} // namespace

TParameterItemsPHV3::TParameterItemsPHV3(TPersistent* AOwner) : TBaseItems(AOwner, ParamItemClass())
{
    // The device parameters must exist before the first item arrives, since Notify files each
    // added item with them.
    FRealParameterItems = Create<TRealParamItems>(this);
}

TParameterItemsPHV3::~TParameterItemsPHV3()
{
    // Items go before the device parameters they point to (also when the collection is deleted without Free).
    FDestroying = true;
    // The loop ends only because a freed item takes itself out of the collection. Going from the
    // last item to the first leaves the positions of the others alone.
    while (Count() > 0)
        Free(GetItem(Count() - 1));
    Free(FRealParameterItems);
    FRealParameterItems = nullptr;
}

// FDestroying is raised before the observers are told, so whatever they do to the collection in
// response is no longer forwarded by Notify, Update or DoChanged. The base class runs last, when
// the observers have already let go.
void TParameterItemsPHV3::BeforeDestruction()
{
    FDestroying = true;
    FEventLinkList.Notify(&TParameterItemsPHV3EventLink::OnBeforeDestroy, this);
    TBaseItems::BeforeDestruction();
}

// Hands the table to the items that are here now; items added later get it from FUnitCodeTableComp
// in Add. Setting the same table again does nothing, and the update bracket keeps the single item
// changes together as one change of the collection.
void TParameterItemsPHV3::SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value)
{
    if (!StoreIfDiffers(FUnitCodeTableComp, Value))
        return;
    InUpdate(this, [&] {
        for (int i = 0; i < Count(); ++i)
            GetItem(i)->SetUnitCodeTableComp(Value);
    });
}

void TParameterItemsPHV3::SetValueConverterComp(TBaseValueConverter* Value)
{
    if (!StoreIfDiffers(FValueConverterComp, Value))
        return;
    InUpdate(this, [&] {
        for (int i = 0; i < Count(); ++i)
            GetItem(i)->SetValueConverterComp(Value);
    });
}

// Pushes the value down even when the field already holds it, because
// SetAllAutoValueConvertEnabledByUnitCode can be limited to used items and so leave some items at
// odds with the field. Add reads the field for new items.
void TParameterItemsPHV3::SetAutoValueConvertByUnitCodeEnabled(bool Value)
{
    FAutoValueConvertByUnitCodeEnabled = Value;
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SetAutoValueConvertEnabledByUnitCode(Value);
}

// Only the collection's own state changes here and the items keep theirs. Observers hear of it
// before the collection's own event, and not at all when the state stays the same.
void TParameterItemsPHV3::SetEnabled(bool Value)
{
    if (!StoreIfDiffers(FEnabled, Value))
        return;
    FEventLinkList.Notify(&TParameterItemsPHV3EventLink::OnEnabledChanged, this);
    if (OnEnabledStateChanged)
        OnEnabledStateChanged(this);
}

// An empty collection counts as not valid, and unused items are tested like the others.
// IsAnyParamInvalid is the variant that can leave out unused items and those the version check
// excludes.
bool TParameterItemsPHV3::Valid() const
{
    if (Count() == 0)
        return false;
    for (int i = 0; i < Count(); ++i)
        if (!GetItem(i)->ValueValid())
            return false;
    return true;
}

// Content -------------------------------------------------------------------------------------------------

bool TParameterItemsPHV3::IsParamNumberSlotTaken(Integer aParamNumberID, TParamSegmentedType aSegmentType) const
{
    if (aSegmentType == pst_NotDefined)
        return false;
    for (int i = 0; i < Count(); ++i) {
        TBaseParamItem* item = GetItem(i);
        if (item->ParameterNumberID() != aParamNumberID)
            continue;
        if (aSegmentType == pst_NotSegmented)
            return true;
        if (item->ParameterSegmentedType() == aSegmentType || item->ParameterSegmentedType() == pst_NotSegmented)
            return true;
    }
    return false;
}

// The one place where items are made with their full settings; the other Add, both Inserts,
// AddFromOtherItem and AddNewParameters all end here. It returns nullptr when the ID is taken or
// negative, the number is negative, the number's slot is taken, or a segmented type comes without
// a segment from A to D. The ID must be unique whatever FDuplicates says.
TBaseParamItem* TParameterItemsPHV3::Add(Integer aParamID, TRParamType aParamType, Integer aParamNumberID,
                                         TParamSegmentedType aSegmentType)
{
    if (ItemIsExist(aParamID) || aParamID < 0 || aParamNumberID < 0) {
        if (FDuplicates == dupError && ItemIsExist(aParamID) && aParamNumberID != -1)
            Error(QStringLiteral("Already exist in this item ID (PID = %d)"), aParamID);
        return nullptr;
    }
    // dupAccept lets several items share a number and segment. With the other settings the item is
    // refused, and only dupError also reports it through Error.
    if (FDuplicates != dupAccept && IsParamNumberSlotTaken(aParamNumberID, aSegmentType)) {
        if (FDuplicates == dupError)
            Error(QStringLiteral("Already exist in this item ID (ParameterNumberID = %d)"), aParamNumberID);
        return nullptr;
    }
    if (aParamType >= ptype_Segmented && !IsSegment(aSegmentType))
        return nullptr;
    TBaseParamItem* item = CreateParamItemByRType(aParamType, this, aParamID);
    if (!item)
        return nullptr;
    // Remembered for explicit IDs as well, so automatic numbering goes on from the ID used last:
    // after an Add with ID 100, GetNextFreeParamID starts looking at 101.
    FLastParamID = aParamID;
    // The item is already in the collection with its ID but has no number or segment yet. Setting
    // everything inside one update of the item lets observers see the finished item instead of
    // each half-set stage.
    InUpdate(item, [&] {
        item->SetParameterNumberID(aParamNumberID);
        item->SetUnitCodeTableComp(FUnitCodeTableComp);
        item->SetValueConverterComp(FValueConverterComp);
        item->SetAutoValueConvertEnabledByUnitCode(FAutoValueConvertByUnitCodeEnabled);
        item->SetParameterSegmentedType(aSegmentType);
        item->SetUsed(true);
        item->SetRealParamTypeValue(aParamType);
    });
    return item;
}

// When no ID is free, GetNextFreeParamID gives -1, which the full Add refuses, so the caller gets
// nullptr.
TBaseParamItem* TParameterItemsPHV3::Add(TRParamType aParamType, Integer aParamNumberID,
                                         TParamSegmentedType aSegmentType)
{
    return Add(GetNextFreeParamID(), aParamType, aParamNumberID, aSegmentType);
}

// The item is appended first and then moved, so observers see an add followed by a move. A refused
// item is not moved and nullptr comes back.
TBaseParamItem* TParameterItemsPHV3::Insert(Integer Index, Integer aParamID, TRParamType aParamType,
                                            Integer aParamNumberID, TParamSegmentedType aSegmentType)
{
    TBaseParamItem* item = Add(aParamID, aParamType, aParamNumberID, aSegmentType);
    if (item)
        MoveItem(item, Index);
    return item;
}

TBaseParamItem* TParameterItemsPHV3::Insert(Integer Index, TRParamType aParamType, Integer aParamNumberID,
                                            TParamSegmentedType aSegmentType)
{
    return Insert(Index, GetNextFreeParamID(), aParamType, aParamNumberID, aSegmentType);
}

// Makes an item of the same kind under the same ID, number and segment, then copies the rest with
// Assign. It returns nullptr if this collection already holds the ID or the slot, so a copy within
// one collection fails.
TBaseParamItem* TParameterItemsPHV3::AddFromOtherItem(TBaseParamItem* aOtherItem)
{
    if (!aOtherItem)
        return nullptr;
    TRParamType type = aOtherItem->RealParamTypeValue();
    if (!IsSegment(aOtherItem->ParameterSegmentedType())) {
        // For an undivided item the type is derived from its value type, so the new item's class
        // fits the values that Assign brings. The table is indexed by TParamValueType and must
        // keep the order float, integer, byte, string of that enum.
        static const TRParamType byValueType[4] = {ptype_Float, ptype_Integer, ptype_Byte, ptype_String};
        type = byValueType[aOtherItem->ParameterType()];
    }
    TBaseParamItem* item =
        Add(aOtherItem->ParameterID(), type, aOtherItem->ParameterNumberID(), aOtherItem->ParameterSegmentedType());
    if (!item)
        return nullptr;
    item->Assign(aOtherItem);
    // Assign may have brought the other item's conversion setting, so this collection's own
    // setting is put back on top of it.
    item->SetAutoValueConvertEnabledByUnitCode(FAutoValueConvertByUnitCodeEnabled);
    return item;
}

// Creates what one device number needs: a single undivided item, or one item for each segment
// whose bit is set in aParamDigits. Notify builds the device parameter as a side effect of the
// adds, which is why it can be looked up by number at the end.
TRealParamItem* TParameterItemsPHV3::AddNewParameters(Integer aParamNumberID, TRParamType aParamType,
                                                      TParamDigits aParamDigits)
{
    if (aParamNumberID == -1)
        return nullptr;
    TBaseParamItem* last = nullptr;
    if (aParamType < ptype_Segmented) {
        last = Add(aParamType, aParamNumberID, pst_NotSegmented);
    } else {
        // Only the low four bits stand for segments. A segmented parameter without any of them
        // would have no parts, so nothing is created.
        if ((aParamDigits & 0x0F) == 0)
            return nullptr;
        InUpdate(this, [&] {
            // The loop variable serves both as digit and as offset, so the third digit gives
            // pst_SegmentedA + 2, which is pst_SegmentedC. That needs pDigT_SegmentA to be 0 and
            // both enums to run in the same order.
            for (int digit = pDigT_SegmentA; digit <= pDigT_SegmentD; ++digit)
                if (aParamDigits & ParamDigitBit(static_cast<TParamDigitType>(digit)))
                    last = Add(aParamType, aParamNumberID, static_cast<TParamSegmentedType>(pst_SegmentedA + digit));
        });
    }
    return last ? FRealParameterItems->GetItemByParamNumberID(aParamNumberID) : nullptr;
}

// Brings the segments of an existing segmented device parameter in line with the mask: wanted
// segments that are missing are added, unwanted ones that are present are removed, the rest keep
// their items and values. With A and B present and a mask of B and C, C is added, A is removed and
// B stays untouched.
bool TParameterItemsPHV3::UpdateParameters(Integer aParamNumberID, TParamDigits aParamDigits)
{
    if (aParamNumberID == -1 || (aParamDigits & 0x0F) == 0)
        return false;
    TRealParamItem* device = FRealParameterItems->GetItemByParamNumberID(aParamNumberID);
    if (!device || !device->IsSegmented())
        return false;
    bool result = true;
    InUpdate(this, [&] {
        InUpdate(device, [&] {
            for (int d = pDigT_SegmentA; d <= pDigT_SegmentD; ++d) {
                const auto digit = static_cast<TParamDigitType>(d);
                const bool wanted = aParamDigits & ParamDigitBit(digit);
                if (wanted && !device->IsAssignedDigit(digit)) {
                    if (!Add(ptype_Segmented, aParamNumberID, static_cast<TParamSegmentedType>(pst_SegmentedA + d))) {
                        result = false;
                        // Leaves only the inner function: the updates still end in order and the
                        // check for an empty device parameter below still runs. Changes made to
                        // earlier digits stay.
                        return;
                    }
                } else if (!wanted && device->IsAssignedDigit(digit)) {
                    device->DelSubitemFromSegment(digit);
                }
            }
        });
        if (FRealParameterItems->AutoDelEmptyItem() && device->IsAssignedEmpty())
            FRealParameterItems->Delete(device->Index());
    });
    return result;
}

// Deletes all items with the number, and on request the device parameter that is left empty. The
// result tells whether anything was deleted; when the device parameter is deleted here, it is the
// result of that deletion.
bool TParameterItemsPHV3::DelParameters(Integer aParamNumberID, bool aDelEmptyItem)
{
    if (aParamNumberID == -1)
        return false;
    bool any = false;
    // The index moves on only past items that stay. After a deletion the next item has slid into
    // position i, and stepping on would skip it.
    for (int i = 0; i < Count();) {
        if (GetItem(i)->ParameterNumberID() != aParamNumberID) {
            ++i;
            continue;
        }
        if (!Delete(i))
            return false;
        any = true;
    }
    // With AutoDelEmptyItem on, the device parameters clear away empty entries themselves, so the
    // explicit deletion is needed only when it is off.
    if (aDelEmptyItem && !FRealParameterItems->AutoDelEmptyItem() && FRealParameterItems->ItemIsEmpty(aParamNumberID))
        return FRealParameterItems->DeleteItem(aParamNumberID);
    return any;
}

// Items go first because they point to the device parameters, the same order as in the destructor.
// DelAllItems in contrast does not clear the device parameters itself.
void TParameterItemsPHV3::DelAllParameters()
{
    InUpdate(this, [&] {
        Clear();
        FRealParameterItems->Clear();
    });
}

void TParameterItemsPHV3::DelAllItems()
{
    InUpdate(this, [&] {
        while (Count() > 0)
            Delete(0);
    });
}

void TParameterItemsPHV3::DelAllSelectedItems()
{
    InUpdate(this, [&] {
        // Runs backwards so that a deletion shifts only items that were already looked at.
        for (int i = Count() - 1; i >= 0; --i)
            if (GetItem(i)->Selected())
                Delete(i);
    });
}

// Stops at the first position: an item at index 2 moved up by 5 lands at 0. Items of another
// collection and a step of 0 are ignored.
void TParameterItemsPHV3::MoveItemUp(TBaseParamItem* WhichItem, Integer StepUp)
{
    if (!WhichItem || StepUp == 0 || WhichItem->Collection() != this)
        return;
    MoveItem(WhichItem, std::max(0, WhichItem->Index() - StepUp));
}

void TParameterItemsPHV3::MoveItemDown(TBaseParamItem* WhichItem, Integer StepDown)
{
    if (!WhichItem || StepDown == 0 || WhichItem->Collection() != this)
        return;
    // Added in 64 bits, because a very large step used to mean "to the end" would overflow an
    // Integer before the limit to Count() - 1 could apply.
    const long long target = static_cast<long long>(WhichItem->Index()) + StepDown;
    MoveItem(WhichItem, static_cast<int>(std::min<long long>(Count() - 1, target)));
}

// Looks upwards from the last ID used and does not go back to fill gaps: with 0, 1 and 2 handed
// out and 1 deleted, the next is 3. Only an emptied collection starts again at 0. The 64-bit
// counter lets the loop end at the largest Integer, which itself is not handed out; -1 means
// nothing is free.
Integer TParameterItemsPHV3::GetNextFreeParamID()
{
    if (Count() == 0)
        FLastParamID = -1;
    for (long long id = static_cast<long long>(FLastParamID) + 1; id < std::numeric_limits<Integer>::max(); ++id)
        if (!ItemIsExist(static_cast<Integer>(id)))
            return static_cast<Integer>(id);
    return -1;
}

// Pairs the device parameters by position and not by number, so both collections need the same
// parameters in the same order. When one is longer, its surplus parameters are left alone.
Integer TParameterItemsPHV3::CopyValuesOnly(TParameterItemsPHV3* aParameters)
{
    if (!aParameters)
        return 0;
    const int count = std::min(ParameterItemsCount(), aParameters->ParameterItemsCount());
    for (int i = 0; i < count; ++i)
        GetRealParameterItem(i)->SetValue(aParameters->GetRealParameterItem(i)->Value());
    return 0;
}

// Replaces the whole content: items are copied first, which creates their device parameters
// through Notify, and then the texts that live only on the device parameters are added. Assigning
// a collection to itself returns early, since DelAllParameters would otherwise wipe the source.
void TParameterItemsPHV3::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TParameterItemsPHV3*>(Source);
    if (!source) {
        TBaseItems::Assign(Source);
        return;
    }
    if (source == this)
        return;
    InUpdate(this, [&] {
        DelAllParameters();
        FEnabled = source->FEnabled;
        FAutoValueConvertByUnitCodeEnabled = source->FAutoValueConvertByUnitCodeEnabled;
        FLastChanged = source->FLastChanged;
        FLastValuesChanged = source->FLastValuesChanged;
        // Must be set before items are added: a source that accepts duplicate numbers would lose
        // its duplicates if this collection still refused them.
        FDuplicates = source->FDuplicates;
        for (int i = 0; i < source->Count(); ++i)
            AddFromOtherItem(source->GetItem(i));
        for (int i = 0; i < source->ParameterItemsCount(); ++i) {
            TRealParamItem* from = source->GetRealParameterItem(i);
            TRealParamItem* to = FRealParameterItems->GetItemByParamNumberID(from->ParameterNumberID());
            // A device parameter without items is not created by the copied items, so it is added
            // here by its number and type.
            if (!to)
                to = FRealParameterItems->Add(from->ParameterNumberID(), from->ParameterType());
            if (!to)
                continue;
            InUpdate(to, [&] {
                to->SetCaptionName(from->CaptionName());
                to->SetDescription(from->Description());
                to->SetStatusStr(from->StatusStr());
                to->SetStatusIndex(from->StatusIndex());
            });
        }
        // Set after the adds, because each Add stores its own ID there. This keeps automatic
        // numbering going on just as it would in the source.
        FLastParamID = source->FLastParamID;
    });
    // Comes last, since adding and changing items sets FModified to true in Notify and Update.
    FModified = source->FModified;
}

// Notifications -------------------------------------------------------------------------------------------

void TParameterItemsPHV3::NotifyLinksUserSecurityLevelChanged()
{
    FEventLinkList.Notify(&TParameterItemsPHV3EventLink::OnUserSecurityLevelChanged, this);
}

void TParameterItemsPHV3::NotifyLinksVersionCInfoChanged()
{
    FEventLinkList.Notify(&TParameterItemsPHV3EventLink::OnVersionCInfoChanged, this);
}

// Called for a change of an item's selection. Each link's handler is copied before it is called,
// so a handler that clears or replaces itself does not pull away the function that is running.
void TParameterItemsPHV3::ItemSelectedChanged(TBaseParamItem* aItem)
{
    FEventLinkList.ForEach<TParameterItemsPHV3EventLink>([&](TParameterItemsPHV3EventLink* link) {
        const auto handler = link->OnItemSelected;
        if (handler)
            handler(this, aItem);
    });
    if (OnItemSelected)
        OnItemSelected(this, aItem);
}

// Keeps the device parameters in step with the items: an added item is filed under its number, a
// leaving one is taken out. That happens before observers are told, so in their handlers the
// device side is already up to date. During destruction only the base class acts.
void TParameterItemsPHV3::Notify(TCollectionItem* Item, TCollectionNotification Action)
{
    TBaseItems::Notify(Item, Action);
    if (FDestroying)
        return;
    auto* item = dynamic_cast<TBaseParamItem*>(Item);
    if (!item)
        return;
    using THandler = TParameterItemsPHV3ParamItemChangedEvent TParameterItemsPHV3EventLink::*;
    // Takes the link event as a member pointer, so that adding and removing share one path: first
    // each link's handler, then the collection's own event.
    auto tell = [&](THandler aHandler, const TParameterItemsPHV3ParamItemChangedEvent& aOwnEvent) {
        FEventLinkList.ForEach<TParameterItemsPHV3EventLink>([&](TParameterItemsPHV3EventLink* link) {
            const auto handler = link->*aHandler;
            if (handler)
                handler(this, item);
        });
        if (aOwnEvent)
            aOwnEvent(this, item);
    };
    if (Action == cnAdded) {
        FRealParameterItems->AddParamFromSubItem(item);
        tell(&TParameterItemsPHV3EventLink::OnItemAdd, OnItemAdd);
        FModified = true;
    } else if (Action == cnExtracting) {
        FRealParameterItems->RemoveParamFromSubItem(item);
        tell(&TParameterItemsPHV3EventLink::OnItemDel, OnItemDel);
        FModified = true;
    }
}

// Copies the item's time stamps to the collection unless the mode excludes read-only items or
// items marked as excluded. The last accepted change wins, whatever its time, because the stamps
// are not compared.
void TParameterItemsPHV3::TakeItemTimeStamps(TBaseParamItem* aItem)
{
    bool take = true;
    switch (FLastChangedTimeMode) {
    case tsmt_ExceptReadOnly:
    case tsmt_ExceptReadOnlyValue: take = !aItem->IsReadOnly(); break;
    case tsmt_ExceptManual:
    case tsmt_ExceptManualValue: take = !aItem->LastChangedExcludedOn(); break;
    default: break;
    }
    if (!take)
        return;
    // Depends on the enum order: the modes from tsmt_AllValue on take the time of the last value
    // change for FLastChanged, the ones before it the time of any change. FLastValuesChanged gets
    // the value time in both cases.
    const bool valueMode = FLastChangedTimeMode >= tsmt_AllValue;
    FLastChanged = valueMode ? aItem->LastValueChangedTime() : aItem->LastChangedTime();
    FLastValuesChanged = aItem->LastValueChangedTime();
}

// An item change is passed on as OnItemChanged; a null Item, which stands for the whole
// collection, skips that block, as the cast of null gives null.
void TParameterItemsPHV3::Update(TCollectionItem* Item)
{
    if (FDestroying)
        return;
    if (auto* item = dynamic_cast<TBaseParamItem*>(Item)) {
        // Filing is repeated at each change, because Add sets number and segment only after the
        // item has entered the collection, and they may be changed later as well.
        FRealParameterItems->AddParamFromSubItem(item);
        TakeItemTimeStamps(item);
        FEventLinkList.ForEach<TParameterItemsPHV3EventLink>([&](TParameterItemsPHV3EventLink* link) {
            const auto handler = link->OnItemChanged;
            if (handler)
                handler(this, item);
        });
        if (OnItemChanged)
            OnItemChanged(this, item);
    }
    TBaseItems::Update(Item);
    FModified = true;
}

void TParameterItemsPHV3::DoBeginUpdate()
{
    FEventLinkList.Notify(&TParameterItemsPHV3EventLink::OnBeginUpdate, this);
    if (OnBeginUpdate)
        OnBeginUpdate(this);
}

void TParameterItemsPHV3::DoEndUpdate()
{
    TBaseItems::DoEndUpdate();
    FEventLinkList.Notify(&TParameterItemsPHV3EventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

// Held back while an update is open, so a bracket with many item changes does not fire the event
// for each of them.
void TParameterItemsPHV3::DoChanged()
{
    if (UpdateInProgress() || FDestroying)
        return;
    FEventLinkList.Notify(&TParameterItemsPHV3EventLink::OnChanged, this);
    if (OnChanged)
        OnChanged(this);
}

// Lookups -------------------------------------------------------------------------------------------------

template <class Pred>
TBaseParamItem* TParameterItemsPHV3::FindItem(Pred pred) const
{
    for (int i = 0; i < Count(); ++i)
        if (pred(GetItem(i)))
            return GetItem(i);
    return nullptr;
}

TBaseParamItem* TParameterItemsPHV3::GetItemByParamID(Integer aParamID) const
{
    return FindItem([=](TBaseParamItem* item) { return item->ParameterID() == aParamID; });
}

// Finds by ID first and checks the type afterwards, which is enough because IDs are unique. The
// typed getters below cast the result statically, so they rest on each item's ParameterType
// matching its class.
TBaseParamItem* TParameterItemsPHV3::GetItemByType(Integer aParamID, TParamValueType aParamType) const
{
    TBaseParamItem* item = GetItemByParamID(aParamID);
    return item && item->ParameterType() == aParamType ? item : nullptr;
}

TBaseParamItem* TParameterItemsPHV3::GetItemByParamNumberID(Integer aParamNumberID) const
{
    return FindItem([=](TBaseParamItem* item) { return item->ParameterNumberID() == aParamNumberID; });
}

TBaseParamItem* TParameterItemsPHV3::GetItemByParamNumberIDByType(Integer aParamNumberID,
                                                                  TParamValueType aParamType) const
{
    return FindItem([=](TBaseParamItem* item) {
        return item->ParameterNumberID() == aParamNumberID && item->ParameterType() == aParamType;
    });
}

TBaseParamItem* TParameterItemsPHV3::GetItemByParamNumberIDAndSegmentType(Integer aParamNumberID,
                                                                          TParamSegmentedType aSegmentType) const
{
    return FindItem([=](TBaseParamItem* item) {
        return item->ParameterNumberID() == aParamNumberID && item->ParameterSegmentedType() == aSegmentType;
    });
}

TBaseParamItem* TParameterItemsPHV3::GetItemByParamNumberIDAndParamDigitSType(Integer aParamNumberID,
                                                                              TParamDigitSType aParamDigitSType) const
{
    return GetItemByParamNumberIDAndSegmentType(aParamNumberID, SegmentTypeOfDigit(aParamDigitSType));
}

TFloatParamItem* TParameterItemsPHV3::GetItemFloatType(Integer aParamID) const
{
    return static_cast<TFloatParamItem*>(GetItemByType(aParamID, pvt_Float));
}

TIntegerParamItem* TParameterItemsPHV3::GetItemIntegerType(Integer aParamID) const
{
    return static_cast<TIntegerParamItem*>(GetItemByType(aParamID, pvt_Integer));
}

TByteParamItem* TParameterItemsPHV3::GetItemByteType(Integer aParamID) const
{
    return static_cast<TByteParamItem*>(GetItemByType(aParamID, pvt_Byte));
}

TStringParamItem* TParameterItemsPHV3::GetItemStringType(Integer aParamID) const
{
    return static_cast<TStringParamItem*>(GetItemByType(aParamID, pvt_String));
}

TFloatParamItem* TParameterItemsPHV3::GetItemByParamNumberIDFloatType(Integer aParamNumberID) const
{
    return static_cast<TFloatParamItem*>(GetItemByParamNumberIDByType(aParamNumberID, pvt_Float));
}

TIntegerParamItem* TParameterItemsPHV3::GetItemByParamNumberIDIntegerType(Integer aParamNumberID) const
{
    return static_cast<TIntegerParamItem*>(GetItemByParamNumberIDByType(aParamNumberID, pvt_Integer));
}

TByteParamItem* TParameterItemsPHV3::GetItemByParamNumberIDByteType(Integer aParamNumberID) const
{
    return static_cast<TByteParamItem*>(GetItemByParamNumberIDByType(aParamNumberID, pvt_Byte));
}

TStringParamItem* TParameterItemsPHV3::GetItemByParamNumberIDStringType(Integer aParamNumberID) const
{
    return static_cast<TStringParamItem*>(GetItemByParamNumberIDByType(aParamNumberID, pvt_String));
}

// Values by number ----------------------------------------------------------------------------------------

bool TParameterItemsPHV3::SetParamValueByParamNumberID(Integer aParamNumberID, double aValue,
                                                       TParamDigitSType aParamDigitSType)
{
    TBaseParamItem* item = GetItemByParamNumberIDAndParamDigitSType(aParamNumberID, aParamDigitSType);
    if (auto* f = dynamic_cast<TFloatParamItem*>(item))
        f->SetValue(aValue);
    else if (auto* i = dynamic_cast<TIntegerParamItem*>(item))
        i->SetValue(TruncToInteger(aValue));
    else if (auto* b = dynamic_cast<TByteParamItem*>(item))
        b->SetValue(TByteParamItem::LowByteOfTruncated(aValue));
    else
        return false;
    return true;
}

// A byte item takes the low eight bits: 300 is stored as 44 and -1 as 255.
bool TParameterItemsPHV3::SetParamValueByParamNumberID(Integer aParamNumberID, Integer aValue,
                                                       TParamDigitSType aParamDigitSType)
{
    TBaseParamItem* item = GetItemByParamNumberIDAndParamDigitSType(aParamNumberID, aParamDigitSType);
    if (auto* f = dynamic_cast<TFloatParamItem*>(item))
        f->SetValue(aValue);
    else if (auto* i = dynamic_cast<TIntegerParamItem*>(item))
        i->SetValue(aValue);
    else if (auto* b = dynamic_cast<TByteParamItem*>(item))
        b->SetValue(static_cast<Byte>(aValue & 0xFF));
    else
        return false;
    return true;
}

bool TParameterItemsPHV3::SetParamValueByParamNumberID(Integer aParamNumberID, Byte aValue,
                                                       TParamDigitSType aParamDigitSType)
{
    // The cast picks the Integer overload; without it the call would choose this same overload and
    // recurse without end.
    return SetParamValueByParamNumberID(aParamNumberID, static_cast<Integer>(aValue), aParamDigitSType);
}

// Text goes only into text items. A numeric item with this number gives false and its value stays
// as it was.
bool TParameterItemsPHV3::SetParamValueByParamNumberID(Integer aParamNumberID, const QString& aValue,
                                                       TParamDigitSType aParamDigitSType)
{
    auto* item =
        dynamic_cast<TStringParamItem*>(GetItemByParamNumberIDAndParamDigitSType(aParamNumberID, aParamDigitSType));
    if (!item)
        return false;
    item->SetValue(aValue);
    return true;
}

bool TParameterItemsPHV3::SetParamValueChangeStateByParamNumberID(Integer aParamNumberID, bool aValueChangeState)
{
    TBaseParamItem* item = GetItemByParamNumberID(aParamNumberID);
    if (!item)
        return false;
    item->SetValueChanged(aValueChangeState);
    return true;
}

// Bulk operations -----------------------------------------------------------------------------------------

template <class Work>
void TParameterItemsPHV3::ForEachItem(bool aOnlyUsed, TParamItemGroupTypes aGroups, bool aSkipDisabled, Work work)
{
    InUpdate(this, [&] {
        for (int i = 0; i < Count(); ++i) {
            TBaseParamItem* item = GetItem(i);
            if (aOnlyUsed && !item->Used())
                continue;
            if (aGroups != 0 && !(aGroups & ParamItemGroupBit(item->ParamGroup())))
                continue;
            if (aSkipDisabled && !item->Enabled())
                continue;
            work(item);
        }
    });
}

void TParameterItemsPHV3::SelectAll(bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, 0, false, [](TBaseParamItem* item) { item->SetSelected(true); });
}

void TParameterItemsPHV3::DeSelectAll(bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, 0, false, [](TBaseParamItem* item) { item->SetSelected(false); });
}

void TParameterItemsPHV3::SelectInvert(bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, 0, false, [](TBaseParamItem* item) { item->SetSelected(!item->Selected()); });
}

void TParameterItemsPHV3::CheckedAll(bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, 0, false, [](TBaseParamItem* item) { item->SetChecked(true); });
}

// With aNotReadOnly set, read-only items in the chosen groups are unchecked, not merely passed
// over, so earlier checks on them do not survive.
void TParameterItemsPHV3::CheckedAll(TParamItemGroupTypes aGroupTypes, bool aNotReadOnly, bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, aGroupTypes, false,
                [=](TBaseParamItem* item) { item->SetChecked(!(aNotReadOnly && item->IsReadOnly())); });
}

void TParameterItemsPHV3::UnCheckedAll(bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, 0, false, [](TBaseParamItem* item) { item->SetChecked(false); });
}

void TParameterItemsPHV3::CheckedInvert(bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, 0, false, [](TBaseParamItem* item) { item->SetChecked(!item->Checked()); });
}

void TParameterItemsPHV3::CheckedSelected(bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, 0, false, [](TBaseParamItem* item) { item->SetChecked(item->Selected()); });
}

// Takes over the transfer marks as checks when aDwnlUplOnly is set and otherwise checks everything
// in the groups. DwnlUplCheckedAllChecked does the same in the other direction.
void TParameterItemsPHV3::CheckedAllDwnlUpl(TParamItemGroupTypes aGroupTypes, bool aDwnlUplOnly, bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, aGroupTypes, false,
                [=](TBaseParamItem* item) { item->SetChecked(!aDwnlUplOnly || item->UplDwnChecked()); });
}

void TParameterItemsPHV3::DwnlUplCheckedAll(bool aOnlyUsed, bool IgnoreEnabled)
{
    ForEachItem(aOnlyUsed, 0, !IgnoreEnabled, [](TBaseParamItem* item) { item->SetUplDwnChecked(true); });
}

void TParameterItemsPHV3::DwnlUplCheckedAll(TParamItemGroupTypes aGroupTypes, bool aNotReadOnly, bool aOnlyUsed,
                                            bool IgnoreEnabled)
{
    ForEachItem(aOnlyUsed, aGroupTypes, !IgnoreEnabled,
                [=](TBaseParamItem* item) { item->SetUplDwnChecked(!(aNotReadOnly && item->IsReadOnly())); });
}

void TParameterItemsPHV3::DwnlUplCheckedAllChecked(TParamItemGroupTypes aGroupTypes, bool aCheckedOnly, bool aOnlyUsed,
                                                   bool IgnoreEnabled)
{
    ForEachItem(aOnlyUsed, aGroupTypes, !IgnoreEnabled,
                [=](TBaseParamItem* item) { item->SetUplDwnChecked(!aCheckedOnly || item->Checked()); });
}

void TParameterItemsPHV3::DwnlUplCheckedAllChanged(TParamItemGroupTypes aGroupTypes, bool aOnlyUsed, bool IgnoreEnabled)
{
    ForEachItem(aOnlyUsed, aGroupTypes, !IgnoreEnabled,
                [](TBaseParamItem* item) { item->SetUplDwnChecked(item->ValueChanged()); });
}

void TParameterItemsPHV3::DwnlUplUnCheckedAll(bool aOnlyUsed, bool IgnoreEnabled)
{
    ForEachItem(aOnlyUsed, 0, !IgnoreEnabled, [](TBaseParamItem* item) { item->SetUplDwnChecked(false); });
}

void TParameterItemsPHV3::DwnlUplCheckedInvert(bool aOnlyUsed, bool IgnoreEnabled)
{
    ForEachItem(aOnlyUsed, 0, !IgnoreEnabled,
                [](TBaseParamItem* item) { item->SetUplDwnChecked(!item->UplDwnChecked()); });
}

void TParameterItemsPHV3::DwnlUplCheckedSelected(bool aOnlyUsed, bool IgnoreEnabled)
{
    ForEachItem(aOnlyUsed, 0, !IgnoreEnabled, [](TBaseParamItem* item) { item->SetUplDwnChecked(item->Selected()); });
}

// True only if at least one selected item was found and all of those are valid, so an empty
// selection gives false and cannot pass as ready.
bool TParameterItemsPHV3::IsAllSelectedItemValid(bool aOnlyUsed) const
{
    bool found = false;
    for (int i = 0; i < Count(); ++i) {
        TBaseParamItem* item = GetItem(i);
        if ((aOnlyUsed && !item->Used()) || !item->Selected())
            continue;
        if (!item->ValueValid())
            return false;
        found = true;
    }
    return found;
}

bool TParameterItemsPHV3::IsAllCheckedItemValid(bool aOnlyUsed) const
{
    bool found = false;
    for (int i = 0; i < Count(); ++i) {
        TBaseParamItem* item = GetItem(i);
        if ((aOnlyUsed && !item->Used()) || !item->Checked())
            continue;
        if (!item->ValueValid())
            return false;
        found = true;
    }
    return found;
}

// Without a version check, or when it cannot name an actual version, no item is excluded.
// Otherwise the item itself decides for that version.
bool TParameterItemsPHV3::IsItemVersionUsableAndEditable(const TBaseParamItem* aItem) const
{
    Cardinal version = 0;
    if (!FVersionCheck || !FVersionCheck->CheckOnActualVersionNow(version))
        return true;
    return aItem->IsVersionEditAndVisibleMe(version);
}

bool TParameterItemsPHV3::IsAnyParamInvalid(bool aOnlyUsed) const
{
    for (int i = 0; i < Count(); ++i) {
        TBaseParamItem* item = GetItem(i);
        if ((aOnlyUsed && !item->Used()) || !IsItemVersionUsableAndEditable(item))
            continue;
        if (!item->ValueValid())
            return true;
    }
    return false;
}

bool TParameterItemsPHV3::IsAnyParamValueChanged(bool aOnlyUsed) const
{
    for (int i = 0; i < Count(); ++i) {
        TBaseParamItem* item = GetItem(i);
        if ((aOnlyUsed && !item->Used()) || !IsItemVersionUsableAndEditable(item))
            continue;
        if (item->ValueChanged())
            return true;
    }
    return false;
}

// aOnlyUsed limits only the items changed now. The field is set in any case, so items added later
// follow the new setting too.
void TParameterItemsPHV3::SetAllAutoValueConvertEnabledByUnitCode(bool aAutoValueConvertEnabled, bool aOnlyUsed)
{
    FAutoValueConvertByUnitCodeEnabled = aAutoValueConvertEnabled;
    for (int i = 0; i < Count(); ++i)
        if (!aOnlyUsed || GetItem(i)->Used())
            GetItem(i)->SetAutoValueConvertEnabledByUnitCode(aAutoValueConvertEnabled);
}

// Read-only items keep their value here and in the two resets below, whereas
// SetAllParamValueOkSaved covers them too.
void TParameterItemsPHV3::SetAllParamValueToSavedValue(bool aWithUnit, bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, 0, false, [=](TBaseParamItem* item) {
        if (item->IsReadOnly())
            return;
        if (aWithUnit)
            item->SetValueToSavedWithUnit();
        else
            item->SetValueToSaved();
    });
}

void TParameterItemsPHV3::SetAllParamValueToDefaultValue(bool aWithUnit, bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, 0, false, [=](TBaseParamItem* item) {
        if (item->IsReadOnly())
            return;
        if (aWithUnit)
            item->SetValueToDefaultWithUnit();
        else
            item->SetValueToDefault();
    });
}

void TParameterItemsPHV3::SetAllParamValueToLast(bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, 0, false, [](TBaseParamItem* item) {
        if (!item->IsReadOnly())
            item->SetValueToLast();
    });
}

void TParameterItemsPHV3::SetAllParamValueOkSaved(bool aOnlyUsed)
{
    ForEachItem(aOnlyUsed, 0, false, [](TBaseParamItem* item) { item->SetValueOkSavedWithUnit(); });
}

void TParameterItemsPHV3::ReBuildAllItemsDepencenceSettings()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->ReBuildDepencenceSettings();
}

void TParameterItemsPHV3::ReRefreshAllParamsValuesFromDepencence()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->RefreshDependenceParamsValues();
}
