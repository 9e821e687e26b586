/*
 * Holds a table of value-name lists, keeps a selection of the entries belonging to one group, and
 * moves the whole table to and from XML. Changes to entries and lists reach listeners through
 * Update, which calls OnChanged. The selection holds plain pointers into the table: Notify removes
 * pointers to departing entries and marks the selection stale, and the next read through
 * SelectedGroupListsItems rebuilds it. Copying is deep at each level, from table to entry to list
 * to list item. Reading XML relies on that, filling a separate table first and assigning it to
 * this one only when all of it has been read.
 */
#include "parameters/ValueNameLists.h"

#include <QCoreApplication>

#include "parameters/ItemChangeHelpers.h"
#include "parameters/ParamXmlAttributes.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

namespace {

// These names are the stored format, used by both the writer and the reader, so changing one makes
// tables already stored unreadable. Some serve two levels: ItemsCount, Item, ID and NoIndex appear
// both for the table's entries and for the items inside a list.
const QString kSelectedGroupID = QStringLiteral("SelectedGroupID");
const QString kVNLTableItems = QStringLiteral("VNLTableItems");
const QString kItemsCount = QStringLiteral("ItemsCount");
const QString kItem = QStringLiteral("Item");
const QString kID = QStringLiteral("ID");
const QString kNoIndex = QStringLiteral("NoIndex");
const QString kValueNameList = QStringLiteral("ValueNameList");
const QString kCaption = QStringLiteral("Caption");
const QString kGroupID = QStringLiteral("GroupID");
const QString kVNLItems = QStringLiteral("VNLItems");
const QString kValue = QStringLiteral("Value");
const QString kCode = QStringLiteral("Code");

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TValueNameListItem

QString TValueNameListItem::ShownCaption() const
{
    // The translations gather the names of the program's parameter definitions under this context.
    return QCoreApplication::translate("ParameterValueNames", FCaption.toUtf8().constData());
}

void TValueNameListItem::SetCaption(const QString& Value)
{
    if (StoreIfDiffers(FCaption, Value))
        Changed(false);
}

void TValueNameListItem::SetValue(double Value)
{
    if (StoreIfDiffers(FValue, Value))
        Changed(false);
}

void TValueNameListItem::SetCode(Integer Value)
{
    if (StoreIfDiffers(FCode, Value))
        Changed(false);
}

void TValueNameListItem::SetNoIndex(Integer Value)
{
    if (StoreIfDiffers(FNoIndex, Value))
        Changed(false);
}

QString TValueNameListItem::GetDisplayName() const
{
    return QStringLiteral("VNItem_") + IntToStr(FNoIndex);
}

void TValueNameListItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TValueNameListItem*>(Dest);
    if (!dest) {
        TMyCollectionItem::AssignTo(Dest);
        return;
    }
    // Going through the setters makes the destination report each property that really differs, so
    // one copy can send several reports. SpecTag is copied as well but stays silent.
    dest->SetCaption(FCaption);
    dest->SetValue(FValue);
    dest->SetCode(FCode);
    dest->SetSpecTag(FSpecTag);
    dest->SetNoIndex(FNoIndex);
}

// ---------------------------------------------------------------------------------------------------------
// TValueNameList

TValueNameList::TValueNameList(TPersistent* AOwner)
    : TMyOwnedCollection(AOwner, TMyCollectionItemClass::Of<TValueNameListItem>())
{
}

void TValueNameList::SetCaption(const QString& Value)
{
    if (StoreIfDiffers(FCaption, Value))
        Changed();
}

void TValueNameList::SetGroupID(Integer Value)
{
    if (StoreIfDiffers(FGroupID, Value))
        Changed();
}

TValueNameListItem* TValueNameList::Add()
{
    auto* item = static_cast<TValueNameListItem*>(TMyOwnedCollection::Add());
    // Count() already includes the new entry, so the third one added gets NoIndex 2. Later
    // insertions or removals do not renumber, so NoIndex and position can drift apart.
    item->SetNoIndex(Count() - 1);
    return item;
}

TValueNameListItem* TValueNameList::Insert(Integer Index)
{
    return static_cast<TValueNameListItem*>(TMyOwnedCollection::Insert(Index));
}

TValueNameListItem* TValueNameList::GetItemByValue(double aValue) const
{
    // The comparison is exact: an entry holding 0.3 is not found by a computed 0.1 + 0.2, and NaN
    // finds nothing. Pass a value that was stored or read the same way as the entry's.
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Value() == aValue)
            return GetItem(i);
    return nullptr;
}

TValueNameListItem* TValueNameList::GetItemByCaption(const QString& aCaption) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Caption() == aCaption)
            return GetItem(i);
    return nullptr;
}

TValueNameListItem* TValueNameList::GetItemByCodeValue(Integer aValue) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Code() == aValue)
            return GetItem(i);
    return nullptr;
}

void TValueNameList::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TValueNameList*>(Source);
    if (!source) {
        TMyOwnedCollection::Assign(Source);
        return;
    }
    // Without this check the Clear below would empty the source before its entries were copied.
    if (source == this)
        return;
    InUpdate(this, [&] {
        // Stored directly rather than through SetCaption and SetGroupID, so these two send no
        // reports of their own during the copy.
        FCaption = source->FCaption;
        FGroupID = source->FGroupID;
        Clear();
        // The base class's Add is used because numbering by position would be pointless here: the
        // copy brings the source entry's own NoIndex, along with its SpecTag.
        for (int i = 0; i < source->Count(); ++i)
            TMyOwnedCollection::Add()->Assign(source->GetItem(i));
    });
}

void TValueNameList::SetAllItemSpecTagValueTo(bool aValue)
{
    InUpdate(this, [&] {
        for (int i = 0; i < Count(); ++i)
            GetItem(i)->SetSpecTag(aValue);
    });
}

// Item is not passed on. A listener receives the list itself and cannot tell from the call which
// entry changed.
void TValueNameList::Update(TCollectionItem* Item)
{
    // Every change is told at once; the bracket's end has nothing left to tell.
    if (OnChanged)
        OnChanged(this);
}

// ---------------------------------------------------------------------------------------------------------
// TValueNameListsItem

TValueNameListsItem::TValueNameListsItem(TCollection* Collection)
    : TMyCollectionItem(Collection), FValueNameList(Create<TValueNameList>(this))
{
}

TValueNameListsItem::~TValueNameListsItem()
{
    FreeAndNil(FValueNameList);
}

void TValueNameListsItem::SetValueNameList(TValueNameList* Value)
{
    // The contents are copied and the caller keeps its own list. The owned list object is never
    // swapped, so a pointer from ValueNameList() stays good for as long as this entry lives,
    // though the items inside it are replaced.
    if (Value && Value != FValueNameList)
        FValueNameList->Assign(Value);
}

void TValueNameListsItem::SetNoIndex(Integer Value)
{
    if (StoreIfDiffers(FNoIndex, Value))
        Changed(false);
}

QString TValueNameListsItem::GetDisplayName() const
{
    return QStringLiteral("VNLS_Item") + IntToStr(FNoIndex);
}

void TValueNameListsItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TValueNameListsItem*>(Dest);
    if (!dest) {
        TMyCollectionItem::AssignTo(Dest);
        return;
    }
    dest->SetValueNameList(FValueNameList);
    dest->SetNoIndex(FNoIndex);
}

// ---------------------------------------------------------------------------------------------------------
// TSelectedGroupsListsItems

TSelectedGroupsListsItems::TSelectedGroupsListsItems(TPersistent* AOwner)
    : TMyOwnedCollection(AOwner, TMyCollectionItemClass::Of<TSelectedGroupsListsItem>())
{
}

void TSelectedGroupsListsItems::Add(TValueNameListsItem* aValueNameListsItem)
{
    // Only the pointer is stored. The table entry must outlive the reference or be removed through
    // RemoveReferencesTo first.
    static_cast<TSelectedGroupsListsItem*>(TMyOwnedCollection::Add())->SetValueNameListsItem(aValueNameListsItem);
}

void TSelectedGroupsListsItems::Insert(Integer aIndex, TValueNameListsItem* aValueNameListsItem)
{
    static_cast<TSelectedGroupsListsItem*>(TMyOwnedCollection::Insert(aIndex))
        ->SetValueNameListsItem(aValueNameListsItem);
}

TValueNameListsItem* TSelectedGroupsListsItems::GetItem(Integer Index) const
{
    auto* reference = static_cast<TSelectedGroupsListsItem*>(TMyOwnedCollection::GetItem(Index));
    return reference ? reference->ValueNameListsItem() : nullptr;
}

void TSelectedGroupsListsItems::SetItem(Integer Index, TValueNameListsItem* Value)
{
    if (auto* reference = static_cast<TSelectedGroupsListsItem*>(TMyOwnedCollection::GetItem(Index)))
        reference->SetValueNameListsItem(Value);
}

void TSelectedGroupsListsItems::RemoveReferencesTo(const TValueNameListsItem* aValueNameListsItem)
{
    // Runs from the end because Delete moves later references down. Going forward, deleting
    // position 1 would bring position 2 into its place and the loop would step past it. It does
    // not stop at the first match, so duplicates go too.
    for (int i = Count() - 1; i >= 0; --i)
        if (GetItem(i) == aValueNameListsItem)
            Delete(i);
}

// ---------------------------------------------------------------------------------------------------------
// TValueNameLists

TValueNameLists::TValueNameLists(TPersistent* AOwner)
    : TMyOwnedCollection(AOwner, TMyCollectionItemClass::Of<TValueNameListsItem>()),
      FSelectedGroupListsItems(Create<TSelectedGroupsListsItems>(this))
{
}

TValueNameLists::~TValueNameLists()
{
    // Once BeforeDestruction has run the pointer is already null and nothing is left to free here.
    FreeAndNil(FSelectedGroupListsItems);
}

void TValueNameLists::BeforeDestruction()
{
    // The selection goes before the entries it refers to.
    FreeAndNil(FSelectedGroupListsItems);
    // From here on the selection pointer is null, which is why Notify and RebuildSelection test it
    // before use.
    TMyOwnedCollection::BeforeDestruction();
}

TValueNameListsItem* TValueNameLists::Add()
{
    auto* item = static_cast<TValueNameListsItem*>(TMyOwnedCollection::Add());
    item->SetNoIndex(Count() - 1);
    return item;
}

TValueNameListsItem* TValueNameLists::Insert(Integer Index)
{
    return static_cast<TValueNameListsItem*>(TMyOwnedCollection::Insert(Index));
}

TValueNameListsItem* TValueNameLists::AddFromOtherValueNameList(TValueNameList* aOtherItem)
{
    if (!aOtherItem)
        return nullptr;
    TValueNameListsItem* item = Add();
    // The new entry keeps the NoIndex that Add gave it; only the list's caption, group and items
    // come from the argument.
    item->SetValueNameList(aOtherItem);
    return item;
}

TValueNameList* TValueNameLists::GetValueNameListByGroupID(Integer aGroupID) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->ValueNameList()->GroupID() == aGroupID)
            return GetItem(i)->ValueNameList();
    return nullptr;
}

void TValueNameLists::RebuildSelection()
{
    if (!FSelectedGroupListsItems)
        return;
    // With lists of groups 1, 2, 1 and group 1 selected, the selection holds the entries at
    // positions 0 and 2. Both a new list's group and the initial selected group are 0, so an entry
    // whose group was never set counts as selected until another group is chosen.
    InUpdate(FSelectedGroupListsItems, [&] {
        FSelectedGroupListsItems->Clear();
        if (FSelectedGroupID >= 0)
            for (int i = 0; i < Count(); ++i)
                if (GetItem(i)->ValueNameList()->GroupID() == FSelectedGroupID)
                    FSelectedGroupListsItems->Add(GetItem(i));
    });
    FChangedListsTartalom = false;
}

void TValueNameLists::SetSelectedGroupID(Integer Value)
{
    // Selecting the current group again does nothing, so this is no way to force a rebuild after a
    // list's group has changed.
    if (Value == FSelectedGroupID)
        return;
    FSelectedGroupID = Value;
    RebuildSelection();
}

TSelectedGroupsListsItems* TValueNameLists::SelectedGroupListsItems()
{
    // The same collection object is returned every time and refilled on a rebuild, so a position
    // remembered from an earlier call may mean another entry after the table has changed.
    if (FChangedListsTartalom)
        RebuildSelection();
    return FSelectedGroupListsItems;
}

void TValueNameLists::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TValueNameLists*>(Source);
    if (!source) {
        TMyOwnedCollection::Assign(Source);
        return;
    }
    if (source == this)
        return;
    InUpdate(this, [&] {
        // Set directly because SetSelectedGroupID would rebuild at once from the old entries,
        // which the next line clears.
        FSelectedGroupID = source->FSelectedGroupID;
        Clear();
        for (int i = 0; i < source->Count(); ++i)
            TMyOwnedCollection::Add()->Assign(source->GetItem(i));
        // Must come after the copying, since it picks entries by the group IDs just copied. It
        // also resets the stale mark that Clear and each Add set through Notify.
        RebuildSelection();
    });
}

void TValueNameLists::Update(TCollectionItem* Item)
{
    if (OnChanged)
        OnChanged(this);
}

void TValueNameLists::Notify(TCollectionItem* Item, TCollectionNotification Action)
{
    TMyOwnedCollection::Notify(Item, Action);
    // Only a mark is set, because an entry just added still has a list of group 0; its real group
    // arrives afterwards, as in AddFromOtherValueNameList. Rebuilding here would sort it under the
    // wrong group.
    FChangedListsTartalom = true;
    // The selection never refers to an entry that is going, whoever reads it before the next rebuild.
    if (Action != cnAdded && FSelectedGroupListsItems)
        FSelectedGroupListsItems->RemoveReferencesTo(static_cast<TValueNameListsItem*>(Item));
}

bool TValueNameLists::AddValueNameListsToXMLNode(pugi::xml_node aValueNameListXMLRoot) const
{
    if (!aValueNameListXMLRoot)
        return false;
    using namespace ParamXml;
    WriteInteger(aValueNameListXMLRoot, kSelectedGroupID, FSelectedGroupID);
    pugi::xml_node tableItems = AppendChildElement(aValueNameListXMLRoot, kVNLTableItems);
    WriteInteger(tableItems, kItemsCount, static_cast<Integer>(Count()));
    for (int i = 0; i < Count(); ++i) {
        TValueNameListsItem* entry = GetItem(i);
        pugi::xml_node entryNode = AppendChildElement(tableItems, kItem);
        // ID and NoIndex carry the same number. The reader takes NoIndex and ignores ID.
        WriteInteger(entryNode, kID, entry->NoIndex());
        WriteInteger(entryNode, kNoIndex, entry->NoIndex());
        TValueNameList* list = entry->ValueNameList();
        pugi::xml_node listNode = AppendChildElement(entryNode, kValueNameList);
        WriteText(listNode, kCaption, list->Caption());
        WriteInteger(listNode, kGroupID, list->GroupID());
        pugi::xml_node itemsNode = AppendChildElement(listNode, kVNLItems);
        WriteInteger(itemsNode, kItemsCount, static_cast<Integer>(list->Count()));
        // SpecTag is not written, so it does not survive storing: entries read back have it false.
        for (int j = 0; j < list->Count(); ++j) {
            TValueNameListItem* item = list->GetItem(j);
            pugi::xml_node itemNode = AppendChildElement(itemsNode, kItem);
            WriteInteger(itemNode, kID, item->NoIndex());
            WriteInteger(itemNode, kNoIndex, item->NoIndex());
            WriteText(itemNode, kCaption, item->Caption());
            WriteFloat(itemNode, kValue, item->Value());
            WriteInteger(itemNode, kCode, item->Code());
        }
    }
    return true;
}

namespace {

// The entries of one list from its "VNLItems" element.
bool ReadListItems(pugi::xml_node aItemsNode, TValueNameList* aList)
{
    using namespace ParamXml;
    Integer itemsCount = 0;
    // The count must be present and convert, but its value is not used further; the loop below
    // takes the elements that are really there.
    if (!ReadInteger(aItemsNode, kItemsCount, itemsCount))
        return false;
    for (pugi::xml_node node = aItemsNode.first_child(); node; node = node.next_sibling()) {
        // Skips comments and text between elements. Element names are not checked, so any child
        // element is read as an entry.
        if (node.type() != pugi::node_element)
            continue;
        Integer noIndex = 0;
        QString caption;
        double value = 0;
        Integer code = 0;
        // All four attributes are read before the entry is added, and one failure rejects the
        // whole table, not just this entry.
        if (!ReadInteger(node, kNoIndex, noIndex) || !ReadText(node, kCaption, caption)
            || !ReadFloat(node, kValue, value) || !ReadInteger(node, kCode, code))
            return false;
        TValueNameListItem* item = aList->Add();
        // Replaces the position number given by Add: a first entry stored with NoIndex 5 keeps 5
        // although it stands at position 0.
        item->SetNoIndex(noIndex);
        item->SetCaption(caption);
        item->SetValue(value);
        item->SetCode(code);
    }
    return true;
}

} // namespace

bool TValueNameLists::GetValueNameListsFromXMLNode(pugi::xml_node aValueNameListXMLRoot)
{
    if (!aValueNameListXMLRoot)
        return false;
    using namespace ParamXml;
    try {
        // Everything is read into this ownerless table. Each return of false before the Assign
        // below simply drops it, leaving the current entries, selection and listeners untouched.
        TOwnedPtr<TValueNameLists> fresh(Create<TValueNameLists>(nullptr));
        Integer selectedGroup = 0;
        if (!ReadInteger(aValueNameListXMLRoot, kSelectedGroupID, selectedGroup))
            return false;
        // No rebuild is needed for the temporary table; Assign takes over this number and builds
        // the selection in the receiving table.
        fresh->FSelectedGroupID = selectedGroup;
        pugi::xml_node tableItems = ChildByName(aValueNameListXMLRoot, kVNLTableItems);
        Integer itemsCount = 0;
        if (!tableItems || !ReadInteger(tableItems, kItemsCount, itemsCount))
            return false;
        for (pugi::xml_node entryNode = tableItems.first_child(); entryNode; entryNode = entryNode.next_sibling()) {
            if (entryNode.type() != pugi::node_element)
                continue;
            Integer noIndex = 0;
            if (!ReadInteger(entryNode, kNoIndex, noIndex))
                return false;
            TValueNameListsItem* entry = fresh->Add();
            entry->SetNoIndex(noIndex);
            pugi::xml_node listNode = ChildByName(entryNode, kValueNameList);
            // An entry without a list element is accepted and keeps its empty list with group 0. A
            // list element that is present must have both its caption and its group.
            if (!listNode)
                continue;
            TValueNameList* list = entry->ValueNameList();
            QString caption;
            Integer groupID = 0;
            if (!ReadText(listNode, kCaption, caption) || !ReadInteger(listNode, kGroupID, groupID))
                return false;
            list->SetCaption(caption);
            list->SetGroupID(groupID);
            // A missing items element leaves the list empty and is no error, while one that is
            // present but cannot be read fails the whole call.
            if (pugi::xml_node itemsNode = ChildByName(listNode, kVNLItems))
                if (!ReadListItems(itemsNode, list))
                    return false;
        }
        // Copies entry by entry, so nothing in this table points into the temporary one when that
        // is released. Pointers to the former entries must not be used after this.
        Assign(fresh.get());
        return true;
    } catch (...) {
        return false;
    }
}
