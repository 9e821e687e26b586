// The object model every class of the program stands on: objects with two-phase construction and
// destruction, persistent objects that copy themselves into each other, components with owners, and
// collections of items.
//
// Two-phase life cycle. C++ does not dispatch virtual calls to a derived class while its constructor or
// destructor runs, yet many of our constructors and destructors must reach the most derived override (an
// item that joins its collection, a component that tells its observers it goes). Objects are therefore made
// with Create<T>(...), which runs AfterConstruction() once the whole object stands, and freed with Free(),
// which runs BeforeDestruction() while the whole object still stands. The destructors repeat whatever
// BeforeDestruction has not yet done, so a plain delete stays safe, but skips the derived overrides.
#pragma once

#include "platform/Types.h"

#include <QString>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class TObject
{
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // Runs once after the constructor of the most derived class; overrides call the inherited one.
    virtual void AfterConstruction() {}
    // Runs once before the destructors when the object is freed with Free(); overrides call the inherited one.
    virtual void BeforeDestruction() {}

    // The class name without namespaces, as the messages of the program print it.
    QString ClassName() const;

    template <class T>
    bool InheritsFrom() const
    {
        return dynamic_cast<const T*>(this) != nullptr;
    }
};

// Constructs T and then runs its AfterConstruction().
template <class T, class... Args>
T* Create(Args&&... args)
{
    static_assert(std::is_base_of_v<TObject, T>);
    T* object = new T(std::forward<Args>(args)...);
    try {
        object->AfterConstruction();
    } catch (...) {
        delete object;
        throw;
    }
    return object;
}

// Runs BeforeDestruction() and deletes the object; null is allowed.
void Free(TObject* object);

template <class T>
void FreeAndNil(T*& object)
{
    T* o = object;
    object = nullptr;
    Free(o);
}

// unique_ptr that frees through Free().
struct TFreeDeleter
{
    void operator()(TObject* object) const { Free(object); }
};
template <class T>
using TOwnedPtr = std::unique_ptr<T, TFreeDeleter>;

template <class T, class... Args>
TOwnedPtr<T> CreateOwned(Args&&... args)
{
    return TOwnedPtr<T>(Create<T>(std::forward<Args>(args)...));
}

// ---------------------------------------------------------------------------------------------------------
// Persistent objects copy themselves into each other: Dest->Assign(Source) asks Source->AssignTo(Dest) when
// Dest does not know the source's kind; when neither knows the other, the assignment error
// "Cannot assign a %s to a %s" is raised (source class, or "nil", then destination class).
class TPersistent : public TObject
{
public:
    virtual void Assign(TPersistent* Source);
    virtual void AssignTo(TPersistent* Dest);
    virtual TPersistent* GetOwner() { return nullptr; }

protected:
    [[noreturn]] void AssignError(TPersistent* Source);
};

// ---------------------------------------------------------------------------------------------------------
enum TOperation { opInsert, opRemove };

// How a sorted list treats an entry it already holds: dupIgnore and dupError refuse it (the list says which),
// dupAccept takes it.
enum TDuplicates { dupIgnore, dupAccept, dupError };

enum TComponentStateFlag : unsigned {
    csLoading = 1u << 0,
    csReading = 1u << 1,
    csWriting = 1u << 2,
    csDestroying = 1u << 3,
    csDesigning = 1u << 4,
    csFreeNotification = 1u << 5,
};
using TComponentState = unsigned;

enum TComponentStyleFlag : unsigned {
    csSubComponent = 1u << 0,
};
using TComponentStyle = unsigned;

// A component belongs to its owner, which frees its owned components in reverse order of their insertion
// when it goes. Components that hold references to each other ask for free notification: before one goes,
// the other's Notification(it, opRemove) runs.
class TComponent : public TPersistent
{
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    TComponent* Owner() const { return FOwner; }
    TPersistent* GetOwner() override { return FOwner; }

    const QString& Name() const { return FName; }
    void SetName(const QString& Value);

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const;
    int ComponentIndex() const;
    TComponent* FindComponent(const QString& AName) const;

    TComponentState ComponentState() const { return FComponentState; }
    bool HasState(TComponentStateFlag flag) const { return (FComponentState & flag) != 0; }
    TComponentStyle ComponentStyle() const { return FComponentStyle; }

    // A sub-component is stored with its owner's data and is not listed as a component of its own.
    void SetSubComponent(bool IsSubComponent);
    bool IsSubComponent() const { return (FComponentStyle & csSubComponent) != 0; }

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    void DestroyComponents();
    void Destroying();

    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // Loading from stored data: BeginLoading marks the component and its owned components as loading;
    // EndLoading calls Loaded() on the owned components, then on the component itself.
    void BeginLoading();
    void EndLoading();

    // Public so that tests and owners can drive it; the program calls it on removal and insertion.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

protected:
    // Runs after the component was loaded from stored data; clears the loading state.
    virtual void Loaded();

    void SetComponentStateFlag(TComponentStateFlag flag, bool on);

private:
    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    void RemoveNotification(TComponent* AComponent);
    void RemoveFreeNotifications();

    TComponent* FOwner = nullptr;
    QString FName;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    TComponentState FComponentState = 0;
    TComponentStyle FComponentStyle = 0;
};

// ---------------------------------------------------------------------------------------------------------
class TCollection;
class TCollectionItem;

enum TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

// What a collection creates its items from: a factory and a type test (the item class of the collection).
struct TCollectionItemClass
{
    TCollectionItem* (*CreateItem)(TCollection* Collection) = nullptr;
    bool (*IsInstance)(const TCollectionItem* Item) = nullptr;

    template <class T>
    static TCollectionItemClass Of()
    {
        return {[](TCollection* c) -> TCollectionItem* { return Create<T>(c); },
                [](const TCollectionItem* i) { return dynamic_cast<const T*>(i) != nullptr; }};
    }
    bool IsAssigned() const { return CreateItem != nullptr; }
};

// One entry of a collection. Items are made through Create<T>(collection) (the collection's Add does so):
// the item joins its collection in AfterConstruction, once it is whole, and leaves it in BeforeDestruction.
class TCollectionItem : public TPersistent
{
public:
    explicit TCollectionItem(TCollection* Collection);
    ~TCollectionItem() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    TCollection* Collection() const { return FCollection; }
    void SetCollection(TCollection* Value);

    // 0-based position, -1 outside a collection.
    int Index() const;
    // Moves the item; a position outside the collection raises the list-index error.
    virtual void SetIndex(int Value);

    // Running identifier given by the collection when the item joined it.
    int ID() const { return FID; }

    virtual QString GetDisplayName() const;
    QString DisplayName() const { return GetDisplayName(); }

    TPersistent* GetOwner() override;

    // Reports a change of this item, or of all items, to the collection's Update hook (outside its bracket).
    virtual void Changed(bool AllItems);

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    TCollection* FPendingCollection = nullptr;
    int FID = 0;
};

// An ordered list of items of one class. Every addition, removal, move and item change reaches the
// virtual Update hook unless the collection's update bracket is open.
class TCollection : public TPersistent
{
public:
    explicit TCollection(TCollectionItemClass ItemClass);
    ~TCollection() override;

    void BeforeDestruction() override;

    TCollectionItem* Add();
    TCollectionItem* Insert(int Index);
    void Delete(int Index);
    void Clear();
    // Moves every item of Source to the end of this collection, in their order, as SetCollection would one by
    // one (Source hears each leave, this collection each arrive and give it a new ID) but without a search per
    // item, and reports one change to each collection. An item of a class this collection does not hold raises
    // the invalid-property error before anything moves.
    void TakeItems(TCollection* Source);
    void Move(int CurIndex, int NewIndex);
    void Exchange(int Index1, int Index2);

    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises the list-index error outside 0..Count-1.
    TCollectionItem* GetItem(int Index) const;
    void SetItem(int Index, TCollectionItem* Value);
    TCollectionItem* FindItemID(int ID) const;

    const TCollectionItemClass& ItemClass() const { return FItemClass; }

    void Assign(TPersistent* Source) override;

    virtual void BeginUpdate();
    virtual void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

protected:
    virtual void Update(TCollectionItem* Item) {}
    virtual void Notify(TCollectionItem* Item, TCollectionNotification Action) {}
    void Changed();

    // Direct access for descendants that reorder the items themselves.
    std::vector<TCollectionItem*>& ItemList() { return FItems; }

    int FUpdateCount = 0;

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* Item);
    void RemoveItem(TCollectionItem* Item);

    TCollectionItemClass FItemClass;
    std::vector<TCollectionItem*> FItems;
    int FNextID = 0;
};
