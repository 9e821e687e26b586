// The ordered list of table pages a fast parameter read transfers, with a cursor that the batch steps walk.
#pragma once

#include "foundation/BaseItem.h"

// One page number of the list; -1 until set.
class TReadWritePageListItem : public TBaseItem
{
public:
    explicit TReadWritePageListItem(TCollection* Collection) : TBaseItem(Collection) {}

    Integer PageIndex() const { return FPageIndex; }
    void SetPageIndex(Integer Value);

    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;

private:
    Integer FPageIndex = -1;
};

class TReadWritePageListItems : public TMyOwnedCollection
{
public:
    explicit TReadWritePageListItems(TPersistent* AOwner);

    // Whether a page number the list already holds may be added again (dupIgnore by default).
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    // The cursor; -1 when no item is selected. A change reports a collection change.
    Integer LastSelectedItemIndex() const { return FLastSelectedItemIndex; }
    void SetLastSelectedItemIndex(Integer Value);

    TReadWritePageListItem* Add() { return static_cast<TReadWritePageListItem*>(TMyOwnedCollection::Add()); }
    TReadWritePageListItem* Insert(Integer aIndex)
    {
        return static_cast<TReadWritePageListItem*>(TMyOwnedCollection::Insert(aIndex));
    }
    bool DelItem(Integer aIndex) { return Delete(aIndex); }
    // Every item, in one update.
    void DelAllItems();
    // Moves the item by aStep places, kept within the first and the last position; false without such item.
    bool MoveItemUp(TReadWritePageListItem* aWhichItem, Integer aStep = 1);
    bool MoveItemDown(TReadWritePageListItem* aWhichItem, Integer aStep = 1);
    TReadWritePageListItem* GetItem(Integer aIndex) const
    {
        return static_cast<TReadWritePageListItem*>(TMyOwnedCollection::GetItem(aIndex));
    }
    TReadWritePageListItem* FirstItem() const { return GetItem(0); }
    TReadWritePageListItem* LastItem() const { return GetItem(Count() - 1); }
    // The first item of that page number, else null.
    TReadWritePageListItem* FindItemByPageIndex(Integer aPageIndex) const;
    // A new valid item of that page number; null when the number is already present and duplicates are not
    // accepted (with dupError the list error is raised instead).
    TReadWritePageListItem* AddNewItem(Integer aPageIndex);
    TReadWritePageListItem* InsertNewItem(Integer aIndex, Integer aPageIndex);
    // Sets the page number of the item at aIndex; false outside the list.
    bool UpdateItem(Integer aIndex, Integer aPageIndex);
    // A copy of another item appended; null for none.
    TReadWritePageListItem* AddFromOtherItem(TReadWritePageListItem* aOtherItem);
    // Duplicates, the cursor and every item.
    void Assign(TPersistent* Source) override;

    void InitLastSelectedItem() { SetLastSelectedItemIndex(-1); }
    void ClearAndInitLastSelectedItem();
    // The item at the cursor, else null.
    TReadWritePageListItem* LastSelectedItem() const { return GetItem(FLastSelectedItemIndex); }
    // The item after the cursor (the first one while the cursor is -1); null at or past the last item.
    TReadWritePageListItem* GetNextSelectedItem() const;
    // Moves the cursor to that item and returns it; null leaves the cursor where it is.
    TReadWritePageListItem* StepNextSelectedItem();
    // The cursor stands on the last item.
    bool IsEndStepNextSelectedItem() const;

private:
    bool DuplicateRefused(Integer aPageIndex);
    TReadWritePageListItem* NewItemAt(Integer aIndex, Integer aPageIndex);

    TDuplicates FDuplicates = dupIgnore;
    Integer FLastSelectedItemIndex = -1;
};
