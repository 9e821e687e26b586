/*
 * Keeps component trees and item lists consistent while their members come, go and are copied. A
 * new object joins its owner or collection in AfterConstruction, so it takes part only when made
 * with Create, and Free gives it the chance to say goodbye before its destructors run. The removal
 * of a component travels down the ownership tree through Notification and sideways along
 * free-notification links, which are stored on both sides. Collections report membership through
 * Notify and changes through Update, and hold Update back while FUpdateCount is above zero.
 */
#include "platform/Classes.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

// Does not return, so callers use it as a bare guard and index the list right after it.
void RaiseListIndexError(int index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

// ---------------------------------------------------------------------------------------------------------
QString TObject::ClassName() const
{
    // typeid looks at the dynamic type, so a base-class method such as AssignError still prints
    // the derived name. Called from a constructor or destructor, it yields the class whose body is
    // running.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Falls back to the mangled name when demangling fails. The demangled buffer comes from
    // malloc, hence the free below, which accepts null.
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    // Keeps what follows the last "::": for "app::TItem" cut is 3 and mid(5) gives "TItem".
    const int cut = name.lastIndexOf(QLatin1String("::"));
    return cut >= 0 ? name.mid(cut + 2) : name;
}

void Free(TObject* object)
{
    if (!object)
        return;
    object->BeforeDestruction();
    delete object;
}

// ---------------------------------------------------------------------------------------------------------
void TPersistent::Assign(TPersistent* Source)
{
    if (Source)
        Source->AssignTo(this);
    else
        AssignError(nullptr);
}

// Reached when the source's class has no override that knows Dest. The error is raised on Dest, so
// that its ClassName() fills the second place in the message.
void TPersistent::AssignTo(TPersistent* Dest)
{
    Dest->AssignError(this);
}

void TPersistent::AssignError(TPersistent* Source)
{
    const QString sourceName = Source ? Source->ClassName() : QStringLiteral("nil");
    throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2").arg(sourceName, ClassName()));
}

// ---------------------------------------------------------------------------------------------------------
TComponent::TComponent(TComponent* AOwner) : FOwner(nullptr)
{
    // The owner takes the component in AfterConstruction, when it is whole: the owner's Notification may
    // look at it.
    FOwner = AOwner;
}

void TComponent::AfterConstruction()
{
    TPersistent::AfterConstruction();
    TComponent* owner = FOwner;
    // Cleared first because InsertComponent returns at once when the owner is already set; without
    // this the component would never enter the owner's list.
    FOwner = nullptr;
    if (owner)
        owner->InsertComponent(this);
}

void TComponent::BeforeDestruction()
{
    Destroying();
    RemoveFreeNotifications();
    TPersistent::BeforeDestruction();
}

TComponent::~TComponent()
{
    // After Free these two calls find nothing left to do; after a plain delete they do the work
    // here, at TComponent's level.
    Destroying();
    RemoveFreeNotifications();
    DestroyComponents();
    // Still set when the component goes before its owner. An owner that destroys its components
    // has already cleared it through Remove or RemoveComponent.
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::Destroying()
{
    // Stops a second walk over the subtree, as both BeforeDestruction and the destructor call
    // this.
    if (HasState(csDestroying))
        return;
    FComponentState |= csDestroying;
    for (TComponent* c : FComponents)
        c->Destroying();
}

void TComponent::SetName(const QString& Value)
{
    FName = Value;
}

TComponent* TComponent::Components(int Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        RaiseListIndexError(Index);
    return FComponents[static_cast<size_t>(Index)];
}

int TComponent::ComponentIndex() const
{
    if (!FOwner)
        return -1;
    const auto& list = FOwner->FComponents;
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(const QString& AName) const
{
    // Unnamed components have an empty FName, so an empty search would otherwise match the first
    // of them. Only directly owned components are searched, ignoring case.
    if (AName.isEmpty())
        return nullptr;
    for (TComponent* c : FComponents)
        if (c->FName.compare(AName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TComponent::SetSubComponent(bool IsSubComponent)
{
    if (IsSubComponent)
        FComponentStyle |= csSubComponent;
    else
        FComponentStyle &= ~static_cast<unsigned>(csSubComponent);
}

void TComponent::SetComponentStateFlag(TComponentStateFlag flag, bool on)
{
    if (on)
        FComponentState |= flag;
    else
        FComponentState &= ~static_cast<unsigned>(flag);
}

void TComponent::Insert(TComponent* AComponent)
{
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent)
{
    AComponent->FOwner = nullptr;
    const auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
    if (it != FComponents.end())
        FComponents.erase(it);
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    if (!AComponent || AComponent->FOwner == this)
        return;
    // Leaving the old owner first keeps a component in one list at a time and lets the old owner's
    // side hear opRemove.
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    // Inserted before the notification, so the new component is in the list and hears of its own
    // arrival too.
    Insert(AComponent);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    if (!AComponent || AComponent->FOwner != this)
        return;
    // Runs while the component is still owned, so overrides can look at its owner and position,
    // and the component itself hears the call.
    Notification(AComponent, opRemove);
    Remove(AComponent);
}

void TComponent::DestroyComponents()
{
    // Last in, first out.
    while (!FComponents.empty()) {
        // Takes the component off the list before freeing it, which both ends the loop and keeps
        // its destructor from calling back into this owner. Only components with free notification
        // need the full removal with its Notification round; the rest are dropped quietly.
        TComponent* instance = FComponents.back();
        if (instance->HasState(csFreeNotification))
            RemoveComponent(instance);
        else
            Remove(instance);
        Free(instance);
    }
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    // Dissolves the link on both sides, so neither component later notifies the other through it.
    if (Operation == opRemove && AComponent)
        RemoveFreeNotification(AComponent);
    // Owned components hear about removals too; a walk over a copy stays valid when one of them reacts by
    // freeing another.
    const std::vector<TComponent*> snapshot = FComponents;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (std::find(FComponents.begin(), FComponents.end(), *it) != FComponents.end())
            (*it)->Notification(AComponent, Operation);
    }
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    if (!AComponent || AComponent == this)
        return;
    // This test ends the mutual recursion: A adds B and calls B, B adds A and calls A, and A finds
    // B already listed and stops.
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end()) {
        FFreeNotifies.push_back(AComponent);
        AComponent->FreeNotification(this);
    }
    FComponentState |= csFreeNotification;
}

void TComponent::RemoveNotification(TComponent* AComponent)
{
    const auto it = std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent);
    if (it != FFreeNotifies.end())
        FFreeNotifies.erase(it);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    RemoveNotification(AComponent);
    if (AComponent)
        AComponent->RemoveNotification(this);
}

void TComponent::RemoveFreeNotifications()
{
    while (!FFreeNotifies.empty()) {
        TComponent* other = FFreeNotifies.back();
        // The entry goes off both lists before the notification, so the loop ends even if the
        // other component reacts by removing the link itself.
        FFreeNotifies.pop_back();
        other->RemoveNotification(this);
        other->Notification(this, opRemove);
    }
}

void TComponent::BeginLoading()
{
    FComponentState |= csLoading;
    for (TComponent* c : FComponents)
        c->BeginLoading();
}

void TComponent::EndLoading()
{
    // Loaded overrides may add components, which would invalidate a walk over the live list. Owned
    // components finish first, so an owner's Loaded can rely on them.
    const std::vector<TComponent*> snapshot = FComponents;
    for (TComponent* c : snapshot)
        c->EndLoading();
    Loaded();
}

void TComponent::Loaded()
{
    FComponentState &= ~static_cast<unsigned>(csLoading);
}

// ---------------------------------------------------------------------------------------------------------
TCollectionItem::TCollectionItem(TCollection* Collection) : FPendingCollection(Collection) {}

TCollectionItem::~TCollectionItem()
{
    // Already null after Free, since BeforeDestruction has left the collection; a plain delete
    // leaves it here.
    if (FCollection)
        FCollection->RemoveItem(this);
}

void TCollectionItem::AfterConstruction()
{
    TPersistent::AfterConstruction();
    TCollection* collection = FPendingCollection;
    FPendingCollection = nullptr;
    SetCollection(collection);
}

void TCollectionItem::BeforeDestruction()
{
    SetCollection(nullptr);
    TPersistent::BeforeDestruction();
}

void TCollectionItem::SetCollection(TCollection* Value)
{
    if (FCollection == Value)
        return;
    // RemoveItem and InsertItem set FCollection themselves, so this method only orders the two
    // steps: leave first, then join at the end of the new list.
    if (FCollection)
        FCollection->RemoveItem(this);
    if (Value)
        Value->InsertItem(this);
}

int TCollectionItem::Index() const
{
    if (!FCollection)
        return -1;
    const auto& items = FCollection->FItems;
    const auto it = std::find(items.begin(), items.end(), this);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void TCollectionItem::SetIndex(int Value)
{
    // Index() is -1 outside a collection, and then nothing happens; setting the present position
    // reports no change.
    const int current = Index();
    if (current >= 0 && current != Value) {
        FCollection->Move(current, Value);
    }
}

QString TCollectionItem::GetDisplayName() const
{
    return ClassName();
}

TPersistent* TCollectionItem::GetOwner()
{
    return FCollection;
}

void TCollectionItem::Changed(bool AllItems)
{
    // Within an update bracket the single item is forgotten; the closing EndUpdate reports the
    // collection as a whole with null.
    if (FCollection && FCollection->FUpdateCount == 0)
        FCollection->Update(AllItems ? nullptr : this);
}

// ---------------------------------------------------------------------------------------------------------
TCollection::TCollection(TCollectionItemClass ItemClass) : FItemClass(ItemClass) {}

TCollection::~TCollection()
{
    FUpdateCount = 1;
    while (!FItems.empty()) {
        TCollectionItem* item = FItems.back();
        FItems.pop_back();
        // Cut loose before Free, so the item does not call RemoveItem on a collection that is half
        // destroyed. The loop finds items only when BeforeDestruction did not run.
        item->FCollection = nullptr;
        Free(item);
    }
}

void TCollection::BeforeDestruction()
{
    // Free the items while the whole collection stands, so that its Notify override hears them go.
    FUpdateCount = 1;
    // Each Free shortens the list, because the item's BeforeDestruction calls RemoveItem. The
    // raised count above silences the Update that each removal would cause.
    while (!FItems.empty())
        Free(FItems.back());
    TPersistent::BeforeDestruction();
}

TCollectionItem* TCollection::Add()
{
    if (!FItemClass.IsAssigned())
        throw EInvalidOperation(QStringLiteral("Collection has no item class"));
    // The item is not stored here: Create runs its AfterConstruction, which joins this collection
    // through InsertItem.
    return FItemClass.CreateItem(this);
}

TCollectionItem* TCollection::Insert(int Index)
{
    TCollectionItem* item = Add();
    item->SetIndex(Index);
    return item;
}

void TCollection::Delete(int Index)
{
    TCollectionItem* item = GetItem(Index);
    // The item is still in place at this point. Notify then hears cnExtracting as well, when Free
    // makes the item leave.
    Notify(item, cnDeleting);
    Free(item);
}

void TCollection::Clear()
{
    if (FItems.empty())
        return;
    // Turns one change per item into a single Update at the end; the catch keeps the bracket
    // balanced if freeing raises.
    BeginUpdate();
    try {
        while (!FItems.empty())
            Free(FItems.back());
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TCollection::TakeItems(TCollection* Source)
{
    if (!Source || Source == this || Source->FItems.empty())
        return;
    if (FItemClass.IsInstance)
        for (TCollectionItem* item : Source->FItems)
            if (!FItemClass.IsInstance(item))
                throw EListError(QStringLiteral("Invalid property value"));
    // All items are still in Source while it hears them leave, so their positions remain valid.
    for (TCollectionItem* item : Source->FItems)
        Source->Notify(item, cnExtracting);
    std::vector<TCollectionItem*> items;
    items.swap(Source->FItems);
    for (TCollectionItem* item : items)
        item->FCollection = nullptr;
    // Source reports its change when it is already empty and the items belong to no collection.
    Source->Changed();
    FItems.reserve(FItems.size() + items.size());
    for (TCollectionItem* item : items) {
        FItems.push_back(item);
        item->FCollection = this;
        // The old ID is replaced, so IDs noted while the item was in Source do not find it here.
        item->FID = FNextID++;
        Notify(item, cnAdded);
    }
    Changed();
}

void TCollection::Move(int CurIndex, int NewIndex)
{
    if (CurIndex < 0 || CurIndex >= Count())
        RaiseListIndexError(CurIndex);
    if (NewIndex < 0 || NewIndex >= Count())
        RaiseListIndexError(NewIndex);
    if (CurIndex == NewIndex)
        return;
    TCollectionItem* item = FItems[static_cast<size_t>(CurIndex)];
    FItems.erase(FItems.begin() + CurIndex);
    // NewIndex is the final position, counted after the erase: moving 0 to 2 in A B C D leaves B C
    // D, then gives B C A D.
    FItems.insert(FItems.begin() + NewIndex, item);
    item->Changed(true);
}

void TCollection::Exchange(int Index1, int Index2)
{
    if (Index1 < 0 || Index1 >= Count())
        RaiseListIndexError(Index1);
    if (Index2 < 0 || Index2 >= Count())
        RaiseListIndexError(Index2);
    std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
    Changed();
}

TCollectionItem* TCollection::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count())
        RaiseListIndexError(Index);
    return FItems[static_cast<size_t>(Index)];
}

void TCollection::SetItem(int Index, TCollectionItem* Value)
{
    // Copies the content of Value into the item already there; the slot keeps its object and its
    // ID, and Value is not taken over.
    GetItem(Index)->Assign(Value);
}

TCollectionItem* TCollection::FindItemID(int ID) const
{
    for (TCollectionItem* item : FItems)
        if (item->FID == ID)
            return item;
    return nullptr;
}

void TCollection::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TCollection*>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    BeginUpdate();
    try {
        Clear();
        // Fresh items of this collection's own class are made and filled through their Assign, so
        // they get new IDs and share no item objects with the source.
        for (TCollectionItem* item : std::vector<TCollectionItem*>(source->FItems))
            Add()->Assign(item);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TCollection::BeginUpdate()
{
    ++FUpdateCount;
}

void TCollection::EndUpdate()
{
    // With two nested brackets the first EndUpdate leaves 1 and stays silent; the second reaches 0
    // and calls Update(nullptr), even if nothing changed.
    --FUpdateCount;
    Changed();
}

void TCollection::Changed()
{
    if (FUpdateCount == 0)
        Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* Item)
{
    if (FItemClass.IsInstance && !FItemClass.IsInstance(Item))
        throw EListError(QStringLiteral("Invalid property value"));
    FItems.push_back(Item);
    Item->FCollection = this;
    // The counter only grows, so IDs are not reused: after 0, 1 and 2, deleting item 1 and adding
    // another gives 3. List place, collection and ID are all set before Notify sees the item.
    Item->FID = FNextID++;
    Notify(Item, cnAdded);
    Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item)
{
    // Sent before the erase, so an override can still ask the item for its Index() and
    // Collection().
    Notify(Item, cnExtracting);
    // Searched from the end: a collection that is cleared or destroyed frees its items from the last one,
    // which then costs one step each instead of a walk over the whole list.
    const auto it = std::find(FItems.rbegin(), FItems.rend(), Item);
    if (it != FItems.rend())
        FItems.erase(std::next(it).base());
    Item->FCollection = nullptr;
    Changed();
}
