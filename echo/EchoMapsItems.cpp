/*
 * Keeps a set of members, each owning one sampled map, and links maps in mutual pairs. Lookups by
 * id or caption feed the pairing calls, which end in Pair or Unpair; a pair is stored as two
 * references, one on each side. The set tells its registered records first and then its own event.
 * Assign rebuilds the set in steps whose order matters: copy the members, drop the copied sibling
 * references, pair the new members by position.
 */
#include "echo/EchoMapsItems.h"

#include "foundation/UpdateScope.h"

// ---------------------------------------------------------------------------------------------------------
// TEchoMapsItem

TEchoMapsItem::TEchoMapsItem(TCollection* Collection) : TBaseItem(Collection)
{
    FEchoMap = CreateOwned<TEchoMapItems>(this);
}

TEchoMapsItem::~TEchoMapsItem() = default;

void TEchoMapsItem::InitValues()
{
    TBaseItem::InitValues();
    FEItemID = -1;
    FCaptionName.clear();
    // Only the samples go. The map object itself, with its units, sampling data and sibling
    // reference, stays.
    if (FEchoMap)
        FEchoMap->DelAllItems();
}

void TEchoMapsItem::SetEItemID(Integer Value)
{
    if (Value == FEItemID)
        return;
    FEItemID = Value;
    Changed(false);
}

void TEchoMapsItem::SetCaptionName(const QString& Value)
{
    if (Value == FCaptionName)
        return;
    FCaptionName = Value;
    Changed(false);
}

void TEchoMapsItem::SetEchoMap(TEchoMapItems* Value)
{
    if (!Value || Value == FEchoMap.get())
        return;
    FEchoMap->Assign(Value);
    Changed(false);
}

void TEchoMapsItem::SetValueOkValid(bool Value)
{
    TUpdateScope<TEchoMapsItem> scope(this);
    TBaseItem::SetValueOkValid(Value);
}

void TEchoMapsItem::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TEchoMapsItem*>(Dest)) {
        dest->FEItemID = FEItemID;
        dest->FCaptionName = FCaptionName;
        dest->FEchoMap->Assign(FEchoMap.get());
    }
    TBaseItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// TEchoMapsItems

namespace {

// The handler is copied before the call, so a handler that replaces or clears its own slot in the
// record does not destroy the function that is running.
template <class THandler, class... Args>
void NotifyMemberLinks(const TEventLinkList& aLinks, THandler TEchoMapsItemsEventLinks::*aHandler, Args... aArgs)
{
    aLinks.ForEach<TEchoMapsItemsEventLinks>([&](TEchoMapsItemsEventLinks* link) {
        const THandler handler = link->*aHandler;
        if (handler)
            handler(aArgs...);
    });
}

} // namespace

TEchoMapsItems::TEchoMapsItems(TPersistent* AOwner) : TBaseItems(AOwner, TMyCollectionItemClass::Of<TEchoMapsItem>()) {}

void TEchoMapsItems::BeforeDestruction()
{
    // Set before the base step: from here on DoChanged, Update and Notify return at once, so no
    // listener is handed a member of a set that is being torn down.
    FDestroying = true;
    TBaseItems::BeforeDestruction();
}

void TEchoMapsItems::DelAllItems()
{
    TUpdateScope<TEchoMapsItems> scope(this);
    while (Count() > 0)
        Delete(0);
}

bool TEchoMapsItems::AddFromOtherItem(TEchoMapsItem* aOtherItem)
{
    if (!aOtherItem)
        return false;
    // The copy is appended with the source's id and caption. When the source is a member of this
    // same set, both now share one id, and FindItemByID returns the earlier one.
    Add()->Assign(aOtherItem);
    return true;
}

TEchoMapsItem* TEchoMapsItems::AddNewItem(Integer aID, const QString& aCaptionName)
{
    TEchoMapsItem* item = Add();
    TUpdateScope<TEchoMapsItem> scope(item);
    item->SetEItemID(aID);
    item->SetCaptionName(aCaptionName);
    item->SetValueOkValid(true);
    return item;
}

TEchoMapsItem* TEchoMapsItems::InsertNewItem(int aIndex, Integer aID, const QString& aCaptionName)
{
    TEchoMapsItem* item = Insert(aIndex);
    TUpdateScope<TEchoMapsItem> scope(item);
    item->SetEItemID(aID);
    item->SetCaptionName(aCaptionName);
    item->SetValueOkValid(true);
    return item;
}

int TEchoMapsItems::CountAllItemsItemCount() const
{
    int total = 0;
    for (int i = 0; i < Count(); ++i)
        total += GetItem(i)->EchoMap()->Count();
    return total;
}

// With duplicate ids the first member in order wins. Searching for -1 finds a member still at its
// initial id, if there is one.
TEchoMapsItem* TEchoMapsItems::FindItemByID(Integer aID) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->EItemID() == aID)
            return GetItem(i);
    return nullptr;
}

TEchoMapsItem* TEchoMapsItems::FindItemByCaptionName(const QString& aCaptionName) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->CaptionName() == aCaptionName)
            return GetItem(i);
    return nullptr;
}

bool TEchoMapsItems::Unpair(TEchoMapsItem* aItem)
{
    if (!aItem)
        return false;
    TEchoMapItems* map = aItem->EchoMap();
    // The partner has to be looked up while this map still refers to it. It is cleared only if it
    // points back; a partner that has moved on to a third map keeps that pair.
    if (TEchoMapItems* partner = map->SiblingEchoMapItems(); partner && partner->SiblingEchoMapItems() == map)
        partner->SetSiblingEchoMapItems(nullptr);
    map->SetSiblingEchoMapItems(nullptr);
    return true;
}

bool TEchoMapsItems::Pair(TEchoMapsItem* aItem, TEchoMapsItem* aSibling)
{
    if (!aItem)
        return false;
    if (!aSibling)
        return Unpair(aItem);
    TEchoMapItems* a = aItem->EchoMap();
    TEchoMapItems* b = aSibling->EchoMap();
    // Former partners that still point back lose that reference, so every pair stays mutual.
    for (TEchoMapItems* map : {a, b}) {
        TEchoMapItems* old = map->SiblingEchoMapItems();
        // With pairs A-B and C-D, pairing A with C clears B and D here and then joins A and C.
        // References held by a or b to each other are skipped, as the two calls below overwrite
        // them.
        if (old && old != a && old != b && old->SiblingEchoMapItems() == map)
            old->SetSiblingEchoMapItems(nullptr);
    }
    a->SetSiblingEchoMapItems(b);
    b->SetSiblingEchoMapItems(a);
    return true;
}

bool TEchoMapsItems::SetItemSibling(Integer aItemID, Integer aSiblingItemID)
{
    return Pair(FindItemByID(aItemID), FindItemByID(aSiblingItemID));
}

bool TEchoMapsItems::SetItemSibling(const QString& aItemCaptionName, const QString& aSiblingItemCaptionName)
{
    return Pair(FindItemByCaptionName(aItemCaptionName), FindItemByCaptionName(aSiblingItemCaptionName));
}

bool TEchoMapsItems::ClearItemSibling(Integer aItemID)
{
    return Unpair(FindItemByID(aItemID));
}

bool TEchoMapsItems::ClearItemSibling(const QString& aItemCaptionName)
{
    return Unpair(FindItemByCaptionName(aItemCaptionName));
}

void TEchoMapsItems::ClearAllItemsEchoMap()
{
    TUpdateScope<TEchoMapsItems> scope(this);
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->EchoMap()->DelAllItems();
}

void TEchoMapsItems::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TEchoMapsItems*>(Source);
    if (!source) {
        TBaseItems::Assign(Source);
        return;
    }
    // Needed before DelAllItems, which would otherwise empty the source as well.
    if (source == this)
        return;
    TUpdateScope<TEchoMapsItems> scope(this);
    DelAllItems();
    for (int i = 0; i < source->Count(); ++i)
        AddFromOtherItem(source->GetItem(i));
    // A copied map still refers to its sibling in the source set; pair the new members among themselves
    // instead, member for member as the source's are paired.
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->EchoMap()->SetSiblingEchoMapItems(nullptr);
    // Members were copied in order, so index i means the same member in both sets. If source
    // member 0 refers to the map of member 2, new member 0 gets the map of new member 2; the
    // reverse reference is set when i is 2. A sibling outside the source set is not found, and the
    // new member stays unpaired.
    for (int i = 0; i < source->Count(); ++i) {
        const TEchoMapItems* sibling = source->GetItem(i)->EchoMap()->SiblingEchoMapItems();
        for (int j = 0; sibling && j < source->Count(); ++j)
            if (source->GetItem(j)->EchoMap() == sibling) {
                GetItem(i)->EchoMap()->SetSiblingEchoMapItems(GetItem(j)->EchoMap());
                break;
            }
    }
}

void TEchoMapsItems::DoBeginUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
    if (OnBeginUpdate)
        OnBeginUpdate(this);
}

void TEchoMapsItems::DoEndUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

void TEchoMapsItems::DoChanged()
{
    if (UpdateInProgress() || FDestroying)
        return;
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    if (OnChanged)
        OnChanged(this);
}

void TEchoMapsItems::Update(TCollectionItem* Item)
{
    if (FDestroying)
        return;
    // A null or foreign Item skips the member events; the base step below still runs.
    if (auto* member = dynamic_cast<TEchoMapsItem*>(Item)) {
        NotifyMemberLinks(FEventLinks, &TEchoMapsItemsEventLinks::OnItemChanged, static_cast<TObject*>(this), member);
        if (OnItemChanged)
            OnItemChanged(this, member);
    }
    TBaseItems::Update(Item);
}

void TEchoMapsItems::Notify(TCollectionItem* Item, TCollectionNotification Action)
{
    if (FDestroying)
        return;
    auto* member = dynamic_cast<TEchoMapsItem*>(Item);
    // Every action other than cnAdded is reported as a removal.
    if (Action == cnAdded) {
        NotifyMemberLinks(FEventLinks, &TEchoMapsItemsEventLinks::OnItemAdd, static_cast<TObject*>(this), member);
        if (OnItemAdd)
            OnItemAdd(this, member);
    } else {
        NotifyMemberLinks(FEventLinks, &TEchoMapsItemsEventLinks::OnItemDel, static_cast<TObject*>(this), member);
        if (OnItemDel)
            OnItemDel(this, member);
    }
}
