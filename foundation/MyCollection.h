// The root of the program's own components and its base collections.
#pragma once

#include "platform/Classes.h"

// Marker shared by every component of the program.
class IMyBaseComponent
{
public:
    virtual ~IMyBaseComponent() = default;
};

// Root of the program's own non-visual components. Copying into another TMyBaseComponent does nothing at
// this level (descendants copy their own data); into anything else it raises the assignment error.
class TMyBaseComponent : public TComponent, public IMyBaseComponent
{
public:
    explicit TMyBaseComponent(TComponent* AOwner) : TComponent(AOwner) {}
    void AssignTo(TPersistent* Dest) override;
};

// Common base of timers, table holders, generators, flag holders and settings components.
class TMyComponent : public TMyBaseComponent
{
public:
    explicit TMyComponent(TComponent* AOwner) : TMyBaseComponent(AOwner) {}
};

// ---------------------------------------------------------------------------------------------------------
class TMyCollection;

// One entry of a TMyCollection. Changed(AllItems), inherited, reports to the collection's Update hook with
// this item (or with no item for AllItems); since TMyCollection never raises the base update counter, every
// change gets there, inside the collection's own bracket too.
class TMyCollectionItem : public TCollectionItem
{
public:
    explicit TMyCollectionItem(TCollection* Collection) : TCollectionItem(Collection) {}
};

// The item class of a TMyCollection: creates items of one TMyCollectionItem descendant.
struct TMyCollectionItemClass : TCollectionItemClass
{
    template <class T>
    static TMyCollectionItemClass Of()
    {
        static_assert(std::is_base_of_v<TMyCollectionItem, T>, "the item class must derive from TMyCollectionItem");
        TMyCollectionItemClass result;
        static_cast<TCollectionItemClass&>(result) = TCollectionItemClass::Of<T>();
        return result;
    }
};

// A collection with its own update bracket. Changes made inside the bracket still run Update and DoChanged
// (descendants keep their observers quiet while UpdateInProgress()); the outermost EndUpdate reports one
// change and then the end of the update. Index access outside the range answers null or false instead of
// raising; only Insert with a bad position raises the list-index error.
class TMyCollection : public TCollection
{
public:
    explicit TMyCollection(const TMyCollectionItemClass& ItemClass);

    const TMyCollectionItemClass& ItemClass() const { return FMyCollectionItemClass; }

    // A new item made through the item class, appended; the addition and change notifications follow.
    TMyCollectionItem* Add();
    // Add, then move the new item to Index (0..Count-1 counted after the addition). A bad Index raises
    // the list-index error and leaves the new item last.
    TMyCollectionItem* Insert(int Index);
    // False (and nothing happens) outside 0..Count-1; otherwise frees the item.
    bool Delete(int Index);

    // Null outside 0..Count-1.
    TMyCollectionItem* GetItem(int Index) const;
    // Assigns Value into the item at Index; nothing outside 0..Count-1.
    void SetItem(int Index, TCollectionItem* Value);
    TMyCollectionItem* Items(int Index) const { return GetItem(Index); }
    void SetItems(int Index, TCollectionItem* Value) { SetItem(Index, Value); }

    TMyCollectionItem* FirstItem() const;
    TMyCollectionItem* LastItem() const;
    TMyCollectionItem* FindItemID(int ID) const;

    // Moves Item (one of this collection's) to NewIndex and then reports a change of the whole collection;
    // false when there is no such item, NewIndex is outside 0..Count-1 or is the item's own position.
    bool MoveItem(TMyCollectionItem* Item, int NewIndex);
    bool MoveItem(int FromIndex, int ToIndex);

    // Quicksort by CompareItems (not stable). Every swap is made of two moves, each reported through
    // Update, and items that compare equal may change places.
    void Sort();

    // From another TMyCollection: inside one update bracket, a copy of the source's items in its order.
    void Assign(TPersistent* Source) override;

    void BeginUpdate() override;
    void EndUpdate() override;
    bool UpdateInProgress() const { return FUpdateCount > 0; }
    int UpdateCount() const { return FUpdateCount; }

    // Negative when Item1 goes before Item2, 0 when equal, positive after; the base calls all equal.
    virtual int CompareItems(TMyCollectionItem* Item1, TMyCollectionItem* Item2);
    // Raises EListError with the first "%d" of Msg replaced by Data.
    virtual void Error(const QString& Msg, int Data);

protected:
    // Every addition, deletion, move, clear and item change gets here: marks the change and calls DoChanged.
    void Update(TCollectionItem* Item) override;

    virtual void DoBeginUpdate() {}
    virtual void DoEndUpdate() {}
    virtual void DoChanged() {}
    bool FChanged = false;
    // Depth of this collection's own bracket; the base class's counter stays 0.
    int FUpdateCount = 0;
    TMyCollectionItemClass FMyCollectionItemClass;

private:
    void QuickSort(int L, int R);
};

// A TMyCollection that belongs to a persistent object: the owner given to the constructor.
class TMyOwnedCollection : public TMyCollection
{
public:
    TMyOwnedCollection(TPersistent* AOwner, const TMyCollectionItemClass& ItemClass)
        : TMyCollection(ItemClass), FOwner(AOwner)
    {
    }
    TPersistent* GetOwner() override { return FOwner; }

protected:
    TPersistent* FOwner = nullptr;
};
