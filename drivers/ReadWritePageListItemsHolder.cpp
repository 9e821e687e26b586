/*
 * Keeps an ordered list of page numbers and a cursor that walks it from front to back. AddNewItem
 * and InsertNewItem check a number against the duplicates setting and then fill a new row. A walk
 * starts with the cursor at -1, and StepNextSelectedItem moves it on until it returns null. The
 * cursor is a plain index, which moving or deleting rows here does not adjust.
 */
#include "drivers/ReadWritePageListItemsHolder.h"

#include <algorithm>

void TReadWritePageListItem::InitValues()
{
    // Written to the field directly, so resetting a row reports no value change, unlike
    // SetPageIndex.
    TBaseItem::InitValues();
    FPageIndex = -1;
}

void TReadWritePageListItem::SetPageIndex(Integer Value)
{
    if (FPageIndex == Value)
        return;
    FPageIndex = Value;
    DoValueChanged();
}

void TReadWritePageListItem::AssignTo(TPersistent* Dest)
{
    if (auto* target = dynamic_cast<TReadWritePageListItem*>(Dest)) {
        // The bracket holds the page number and the base fields together as one update of the
        // target.
        target->BeginUpdate();
        target->SetPageIndex(FPageIndex);
        TBaseItem::AssignTo(Dest);
        target->EndUpdate();
        return;
    }
    TBaseItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------

TReadWritePageListItems::TReadWritePageListItems(TPersistent* AOwner)
    : TMyOwnedCollection(AOwner, TMyCollectionItemClass::Of<TReadWritePageListItem>())
{
}

void TReadWritePageListItems::SetLastSelectedItemIndex(Integer Value)
{
    if (FLastSelectedItemIndex == Value)
        return;
    FLastSelectedItemIndex = Value;
    Update(nullptr);
}

// Leaves the cursor as it was; ClearAndInitLastSelectedItem also resets it, for a list that is to
// be walked again from the start.
void TReadWritePageListItems::DelAllItems()
{
    BeginUpdate();
    Clear();
    EndUpdate();
}

bool TReadWritePageListItems::MoveItemUp(TReadWritePageListItem* aWhichItem, Integer aStep)
{
    if (!aWhichItem || aWhichItem->Collection() != this)
        return false;
    // A step past the front stops at the first place: index 1 with step 3 gives max(0, -2) = 0.
    return MoveItem(aWhichItem, std::max(0, aWhichItem->Index() - aStep));
}

bool TReadWritePageListItems::MoveItemDown(TReadWritePageListItem* aWhichItem, Integer aStep)
{
    if (!aWhichItem || aWhichItem->Collection() != this)
        return false;
    return MoveItem(aWhichItem, std::min(Count() - 1, aWhichItem->Index() + aStep));
}

TReadWritePageListItem* TReadWritePageListItems::FindItemByPageIndex(Integer aPageIndex) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->PageIndex() == aPageIndex)
            return GetItem(i);
    return nullptr;
}

// Asked only by AddNewItem and InsertNewItem; UpdateItem and AddFromOtherItem store a number that
// is already present without this check.
bool TReadWritePageListItems::DuplicateRefused(Integer aPageIndex)
{
    if (FDuplicates == dupAccept || !FindItemByPageIndex(aPageIndex))
        return false;
    if (FDuplicates == dupError)
        Error(QStringLiteral("List does not allow duplicates item ($0%1)").arg(0, 0, 16), 0);
    return true;
}

TReadWritePageListItem* TReadWritePageListItems::NewItemAt(Integer aIndex, Integer aPageIndex)
{
    // A negative index appends, which is how AddNewItem uses this with -1.
    TReadWritePageListItem* item = aIndex < 0 ? Add() : Insert(aIndex);
    item->BeginUpdate();
    item->SetPageIndex(aPageIndex);
    item->SetValueOkValid(true);
    item->EndUpdate();
    return item;
}

TReadWritePageListItem* TReadWritePageListItems::AddNewItem(Integer aPageIndex)
{
    return DuplicateRefused(aPageIndex) ? nullptr : NewItemAt(-1, aPageIndex);
}

TReadWritePageListItem* TReadWritePageListItems::InsertNewItem(Integer aIndex, Integer aPageIndex)
{
    return DuplicateRefused(aPageIndex) ? nullptr : NewItemAt(aIndex, aPageIndex);
}

bool TReadWritePageListItems::UpdateItem(Integer aIndex, Integer aPageIndex)
{
    TReadWritePageListItem* item = GetItem(aIndex);
    if (!item)
        return false;
    item->SetPageIndex(aPageIndex);
    return true;
}

TReadWritePageListItem* TReadWritePageListItems::AddFromOtherItem(TReadWritePageListItem* aOtherItem)
{
    if (!aOtherItem)
        return nullptr;
    TReadWritePageListItem* item = Add();
    item->Assign(aOtherItem);
    return item;
}

void TReadWritePageListItems::Assign(TPersistent* Source)
{
    if (auto* source = dynamic_cast<TReadWritePageListItems*>(Source)) {
        if (source == this)
            return;
        BeginUpdate();
        FDuplicates = source->FDuplicates;
        TMyOwnedCollection::Assign(Source);
        SetLastSelectedItemIndex(source->FLastSelectedItemIndex);
        EndUpdate();
        return;
    }
    TMyOwnedCollection::Assign(Source);
}

void TReadWritePageListItems::ClearAndInitLastSelectedItem()
{
    BeginUpdate();
    DelAllItems();
    InitLastSelectedItem();
    EndUpdate();
}

TReadWritePageListItem* TReadWritePageListItems::GetNextSelectedItem() const
{
    // With three rows, cursor -1 gives row 0 and cursor 2 asks for index 3, which yields null and
    // ends the walk.
    const Integer next = FLastSelectedItemIndex < 0 ? 0 : FLastSelectedItemIndex + 1;
    return GetItem(next);
}

TReadWritePageListItem* TReadWritePageListItems::StepNextSelectedItem()
{
    TReadWritePageListItem* item = GetNextSelectedItem();
    if (item)
        SetLastSelectedItemIndex(item->Index());
    return item;
}

bool TReadWritePageListItems::IsEndStepNextSelectedItem() const
{
    // In an empty list Count() - 1 is also -1, so without the first test an unset cursor would
    // count as standing on the last row.
    return FLastSelectedItemIndex != -1 && FLastSelectedItemIndex == Count() - 1;
}
