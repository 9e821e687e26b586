/*
 * Implements the points of a threshold map and the list that holds them. A point can be tied to a
 * threshold settings item through an event link it owns, and the lock state then travels both
 * ways: setting it on the point passes it to the item, and a change notice from the item brings it
 * back. The list creates points through one shared fill step, so the short add and insert forms
 * only supply defaults to the full ones. It also searches, locks, orders, prunes and copies
 * points, bracketing bulk work in an update scope.
 */
#include "echo/ThresholdMapItems.h"

#include "echo/EchoPointMapImpl.h"

// Explicit instantiation emits the template's members for this pair of item and link types in this
// unit, which is why the implementation header is included above.
template class TEchoPointMap<TThresholdMapItem, TThresholdMapItemsEventLinks>;

// ---------------------------------------------------------------------------------------------------------
// TThresholdMapItem

TThresholdMapItem::TThresholdMapItem(TCollection* Collection) : TEchoMapPointItem(Collection)
{
    // The link belongs to the point, and its callbacks capture this, so it must not stay
    // registered with a settings item after the point is gone.
    FSettingsLink = CreateOwned<TThresholdSettingsItemEventLink>(this);
    FSettingsLink->OnChanged = [this](TObject*) { SettingsItemChanged(); };
    // Only the pointer is dropped when the settings item dies. The stored item ID and the last
    // known FLocked remain, and Locked() then answers from that field.
    FSettingsLink->OnBeforeDestroy = [this](TObject*) { FThresholdSettingsItem = nullptr; };
}

TThresholdMapItem::~TThresholdMapItem() = default;

void TThresholdMapItem::BeforeDestruction()
{
    // Detaches from the settings item before the base teardown, so the item is not left holding a
    // link whose callbacks lead to a dying point.
    SetThresholdSettingsItem(nullptr);
    TEchoMapPointItem::BeforeDestruction();
}

void TThresholdMapItem::InitValues()
{
    TEchoMapPointItem::InitValues();
    FVisible = true;
    // -1 stands for no group, no type and no settings item. The -1.0 limits further down have no
    // effect while their CheckOn flags are false.
    FGroupID = -1;
    FTypeID = -1;
    FThreholdSettingsItemID = -1;
    FEditableThisPoint = false;
    FXAxisMovableMinValue = -1.0;
    FXAxisMovableMaxValue = -1.0;
    FXAxisCheckOn = false;
    FYAxisMovableMinValue = -1.0;
    FYAxisMovableMaxValue = -1.0;
    FYAxisCheckOn = false;
    FLocked = false;
}

void TThresholdMapItem::SetThresholdSettingsItem(TThresholdSettingsItem* Value)
{
    if (Value == FThresholdSettingsItem)
        return;
    // The same link object serves the old and the new item, so it has to leave the first before it
    // is registered with the second.
    if (FThresholdSettingsItem)
        FThresholdSettingsItem->UnRegisterLink(FSettingsLink.get());
    FThresholdSettingsItem = Value;
    // Passing null detaches the point but keeps the previous FThreholdSettingsItemID, so the ID
    // can outlast the pointer.
    if (Value) {
        Value->RegisterLink(FSettingsLink.get());
        FThreholdSettingsItemID = Value->TSItemID();
    }
}

bool TThresholdMapItem::Locked() const
{
    // While an item is attached its lock state wins, and the read refreshes the point's own copy
    // even though the method is const.
    if (FThresholdSettingsItem)
        FLocked = FThresholdSettingsItem->Locked();
    return FLocked;
}

void TThresholdMapItem::SetLocked(bool Value)
{
    if (Value == FLocked)
        return;
    // The field is stored before the item is told. If the item answers with a change notice,
    // SettingsItemChanged finds both states equal and returns, so the point does not report the
    // same change twice.
    FLocked = Value;
    if (FThresholdSettingsItem)
        FThresholdSettingsItem->SetLocked(Value);
    Changed(false);
}

void TThresholdMapItem::SettingsItemChanged()
{
    // Of all the changes an item can report, only a differing lock state matters here; others
    // leave the point silent.
    if (!FThresholdSettingsItem || FThresholdSettingsItem->Locked() == FLocked)
        return;
    FLocked = FThresholdSettingsItem->Locked();
    Changed(false);
}

bool TThresholdMapItem::IsThisXValueInLimit(double aXValue) const
{
    // Both bounds are inclusive: with the check on and limits 2.0 and 5.0, 5.0 passes and 5.1
    // fails. With the check off every value passes, whatever the limits hold.
    return !FXAxisCheckOn || (FXAxisMovableMinValue <= aXValue && aXValue <= FXAxisMovableMaxValue);
}

bool TThresholdMapItem::IsThisYValueInLimit(double aYValue) const
{
    return !FYAxisCheckOn || (FYAxisMovableMinValue <= aYValue && aYValue <= FYAxisMovableMaxValue);
}

bool TThresholdMapItem::IsXAxisMovable() const
{
    // Equal limits with the check on pin the point on this axis: 3.0 and 3.0 give false even when
    // the point is unlocked. Otherwise the lock alone decides.
    if (FXAxisCheckOn && FXAxisMovableMinValue == FXAxisMovableMaxValue)
        return false;
    return !FLocked;
}

bool TThresholdMapItem::IsYAxisMovable() const
{
    if (FYAxisCheckOn && FYAxisMovableMinValue == FYAxisMovableMaxValue)
        return false;
    return !FLocked;
}

void TThresholdMapItem::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TThresholdMapItem*>(Dest)) {
        dest->FVisible = FVisible;
        dest->FGroupID = FGroupID;
        dest->FTypeID = FTypeID;
        // Copied before the settings item is attached: a non-null item then overwrites the ID with
        // its own, while for a null one this copied ID stays.
        dest->FThreholdSettingsItemID = FThreholdSettingsItemID;
        dest->SetThresholdSettingsItem(FThresholdSettingsItem);
        dest->FEditableThisPoint = FEditableThisPoint;
        dest->FXAxisCheckOn = FXAxisCheckOn;
        dest->FXAxisMovableMinValue = FXAxisMovableMinValue;
        dest->FXAxisMovableMaxValue = FXAxisMovableMaxValue;
        dest->FYAxisCheckOn = FYAxisCheckOn;
        dest->FYAxisMovableMinValue = FYAxisMovableMinValue;
        dest->FYAxisMovableMaxValue = FYAxisMovableMaxValue;
        // Locked() rather than the field, so the copy gets the settings item's current state.
        // Writing the target's field directly avoids sending the lock back to the shared item.
        dest->FLocked = Locked();
    }
    TEchoMapPointItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// TThresholdMapItems

void TThresholdMapItems::SetTresholdMapID(Integer Value)
{
    // Writing the value already held reports nothing; the two setters below follow the same rule.
    if (Value == FTresholdMapID)
        return;
    FTresholdMapID = Value;
    ReportChanged();
}

void TThresholdMapItems::SetCaptionName(const QString& Value)
{
    if (Value == FCaptionName)
        return;
    FCaptionName = Value;
    ReportChanged();
}

void TThresholdMapItems::SetShowInhibitItems(bool Value)
{
    if (Value == FShowInhibitItems)
        return;
    FShowInhibitItems = Value;
    ReportChanged();
}

void TThresholdMapItems::DelAllNotVisibleItems()
{
    TUpdateScope<TBaseItems> scope(this);
    // Runs from the end because a deletion shifts the later indexes down. Counting up with points
    // 1 and 2 hidden, deleting 1 would move 2 into its place and the loop would step over it.
    for (int i = Count() - 1; i >= 0; --i)
        if (!GetItem(i)->Visible())
            Delete(i);
}

template <class F>
TThresholdMapItem* TThresholdMapItems::Fill(TThresholdMapItem* aItem, F&& aFill)
{
    // The scope spans all the setter calls made by aFill and closes on return, so the point is
    // filled within a single update.
    TUpdateScope<TThresholdMapItem> scope(aItem);
    aFill(aItem);
    return aItem;
}

TThresholdMapItem* TThresholdMapItems::AddNewItem(double aDistValue, const QString& aDistValueUnitStr,
                                                  Byte aDistValueUnitCode, double aAmplValue,
                                                  const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode,
                                                  Word aADValue, TThresholdSettingsItem* aThresholdSettingsItem,
                                                  Integer aGroupID, Integer aTypeID, bool aEditableThisPoint,
                                                  bool aLocked)
{
    return Fill(Add(), [&](TThresholdMapItem* p) {
        FillPoint(p, aDistValue, aDistValueUnitStr, aDistValueUnitCode, aAmplValue, aAmplValueUnitStr,
                  aAmplValueUnitCode, aADValue);
        // The item is attached before SetLocked below, so a true aLocked is passed on to that
        // settings item as well, not just to the new point.
        p->SetThresholdSettingsItem(aThresholdSettingsItem);
        p->SetGroupID(aGroupID);
        p->SetTypeID(aTypeID);
        p->SetEditableThisPoint(aEditableThisPoint);
        p->SetLocked(aLocked);
    });
}

TThresholdMapItem* TThresholdMapItems::AddNewItem(double aDistValue, Byte aDistValueUnitCode, double aAmplValue,
                                                  Byte aAmplValueUnitCode)
{
    return AddNewItem(aDistValue, QString(), aDistValueUnitCode, aAmplValue, QString(), aAmplValueUnitCode, 0, nullptr,
                      -1, -1, false, false);
}

TThresholdMapItem* TThresholdMapItems::AddNewItem(double aDistValue, const QString& aDistValueUnitStr,
                                                  double aAmplValue, const QString& aAmplValueUnitStr)
{
    return AddNewItem(aDistValue, aDistValueUnitStr, 0, aAmplValue, aAmplValueUnitStr, 0, 0, nullptr, -1, -1, false,
                      false);
}

TThresholdMapItem* TThresholdMapItems::AddNewItem(double aDistValue, double aAmplValue)
{
    // Units come from the map and no conversion happens here, so both values must already be
    // expressed in the map's units.
    return AddNewItem(aDistValue, DistUnitStr(), DistUnitCode(), aAmplValue, AmplUnitStr(), AmplUnitCode(), 0, nullptr,
                      -1, -1, false, false);
}

TThresholdMapItem* TThresholdMapItems::AddNewItem(Word aADValue, double aDistValue, double aAmplValue,
                                                  TThresholdSettingsItem* aThresholdSettingsItem)
{
    // The A/D value leads this overload's parameters but follows the amplitude unit code in the
    // full form, so the order changes here.
    return AddNewItem(aDistValue, DistUnitStr(), DistUnitCode(), aAmplValue, AmplUnitStr(), AmplUnitCode(), aADValue,
                      aThresholdSettingsItem, -1, -1, false, false);
}

TThresholdMapItem* TThresholdMapItems::InsertNewItem(int aIndex, double aDistValue, const QString& aDistValueUnitStr,
                                                     Byte aDistValueUnitCode, double aAmplValue,
                                                     const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode,
                                                     Word aADValue, TThresholdSettingsItem* aThresholdSettingsItem,
                                                     Integer aGroupID, Integer aTypeID, bool aEditableThisPoint,
                                                     bool aLocked)
{
    // Fills the point in the same order as the full AddNewItem; only its place in the list
    // differs.
    return Fill(Insert(aIndex), [&](TThresholdMapItem* p) {
        FillPoint(p, aDistValue, aDistValueUnitStr, aDistValueUnitCode, aAmplValue, aAmplValueUnitStr,
                  aAmplValueUnitCode, aADValue);
        p->SetThresholdSettingsItem(aThresholdSettingsItem);
        p->SetGroupID(aGroupID);
        p->SetTypeID(aTypeID);
        p->SetEditableThisPoint(aEditableThisPoint);
        p->SetLocked(aLocked);
    });
}

TThresholdMapItem* TThresholdMapItems::InsertNewItem(int aIndex, double aDistValue, double aAmplValue)
{
    return InsertNewItem(aIndex, aDistValue, DistUnitStr(), DistUnitCode(), aAmplValue, AmplUnitStr(), AmplUnitCode(),
                         0, nullptr, -1, -1, false, false);
}

TThresholdMapItem* TThresholdMapItems::InsertNewItem(int aIndex, Word aADValue, double aDistValue, double aAmplValue)
{
    return InsertNewItem(aIndex, aDistValue, DistUnitStr(), DistUnitCode(), aAmplValue, AmplUnitStr(), AmplUnitCode(),
                         aADValue, nullptr, -1, -1, false, false);
}

TThresholdMapItem* TThresholdMapItems::GetItemByGroupIDAndTypeID(Integer aGroupID, Integer aTypeID) const
{
    // Returns the first match in list order. Here -1 is compared literally and finds points
    // without a group or type; it is not a wildcard as in SetAllItemLocked.
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->GroupID() == aGroupID && GetItem(i)->TypeID() == aTypeID)
            return GetItem(i);
    return nullptr;
}

void TThresholdMapItems::SetAllItemLocked(bool aLockedValue, Integer aGroupID, Integer aTypeID)
{
    ForEachPointInUpdate([&](TThresholdMapItem* p) {
        // -1 matches any group or type: group 2 with type -1 selects every point of group 2, and
        // -1 for both selects the whole map. SetLocked also passes a changed lock to an attached
        // settings item, so points outside the selection that share it can be affected.
        if ((aGroupID == -1 || p->GroupID() == aGroupID) && (aTypeID == -1 || p->TypeID() == aTypeID))
            p->SetLocked(aLockedValue);
    });
}

int TThresholdMapItems::CompareItems(TMyCollectionItem* Item1, TMyCollectionItem* Item2)
{
    auto* a = dynamic_cast<TThresholdMapItem*>(Item1);
    auto* b = dynamic_cast<TThresholdMapItem*>(Item2);
    if (!a || !b)
        return TEchoPointMap::CompareItems(Item1, Item2);
    if (std::isnan(a->DistValue()) || std::isnan(b->DistValue()))
        return -1;
    // Distance decides first and type ID breaks ties: at distance 5.0, type 1 sorts before type 2.
    // Group ID plays no part, so points differing only in group compare as equal.
    if (a->DistValue() != b->DistValue())
        return a->DistValue() < b->DistValue() ? -1 : 1;
    if (a->TypeID() != b->TypeID())
        return a->TypeID() < b->TypeID() ? -1 : 1;
    return 0;
}

void TThresholdMapItems::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TThresholdMapItems*>(Source);
    if (!source) {
        TEchoPointMap::Assign(Source);
        return;
    }
    // Without this check, assigning a map to itself would clear the very points about to be
    // copied.
    if (source == this)
        return;
    TUpdateScope<TBaseItems> scope(this);
    Clear();
    FTresholdMapID = source->FTresholdMapID;
    FCaptionName = source->FCaptionName;
    FShowInhibitItems = source->FShowInhibitItems;
    AssignMapSettings(*source);
    for (int i = 0; i < source->Count(); ++i)
        AddFromOtherItem(source->GetItem(i));
    // Set by hand because the fields above are written directly, past the setters and their change
    // reports. It is set even when the source has no points.
    FModified = true;
}
