// Value-name lists: the display names and codes of a parameter's values (0, 1, 2 of a length unit as "m",
// "cm", "mm" with the unit codes 45, 48, 49). A parameter item owns a table of such lists, each tagged with a
// group ID; it selects one group, and within the group one list by position. The table is stored as the XML
// element "ValueNameListsTable", its numbers written with "." whatever the user's number format is.
#pragma once

#include "foundation/MyCollection.h"

#include <QString>

namespace pugi {
class xml_node;
}

// One entry of a list. The setters of Caption, Value, Code and NoIndex store a differing value and report
// the entry changed to its list; SpecTag is a free marker stored without a report.
class TValueNameListItem : public TMyCollectionItem
{
public:
    explicit TValueNameListItem(TCollection* Collection) : TMyCollectionItem(Collection) {}

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    // The caption as the user reads it: in the language chosen where the program's translations name it, else
    // as it stands. The caption itself stays as the definition gives it.
    QString ShownCaption() const;
    double Value() const { return FValue; }
    void SetValue(double Value);
    // A number that goes with the value (a unit code, or a parameter ID).
    Integer Code() const { return FCode; }
    void SetCode(Integer Value);
    bool SpecTag() const { return FSpecTag; }
    void SetSpecTag(bool Value) { FSpecTag = Value; }
    Integer NoIndex() const { return FNoIndex; }
    void SetNoIndex(Integer Value);

    // "VNItem_" and NoIndex.
    QString GetDisplayName() const override;
    // Into another entry: all five properties.
    void AssignTo(TPersistent* Dest) override;

private:
    QString FCaption;
    double FValue = 0;
    Integer FCode = 0;
    bool FSpecTag = false;
    Integer FNoIndex = 0;
};

// One list. OnChanged follows every change (an entry added, removed, moved or changed, the caption or the
// group changed), also inside an update bracket, whose end sends nothing more.
class TValueNameList : public TMyOwnedCollection
{
public:
    explicit TValueNameList(TPersistent* AOwner);

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    Integer GroupID() const { return FGroupID; }
    void SetGroupID(Integer Value);

    TValueNameListItem* Items(Integer Index) const { return GetItem(Index); }
    TValueNameListItem* GetItem(Integer Index) const
    {
        return static_cast<TValueNameListItem*>(TMyOwnedCollection::GetItem(Index));
    }
    TValueNameListItem* FirstItem() const { return GetItem(0); }
    TValueNameListItem* LastItem() const { return GetItem(Count() - 1); }

    // Appends an entry whose NoIndex is its position.
    TValueNameListItem* Add();
    // Inserts an entry at Index without touching NoIndex (a bad Index raises the list-index error).
    TValueNameListItem* Insert(Integer Index);

    // The first entry, in list order, of that value (compared exactly), caption (letter case counts) or
    // code; null when none.
    TValueNameListItem* GetItemByValue(double aValue) const;
    TValueNameListItem* GetItemByCaption(const QString& aCaption) const;
    TValueNameListItem* GetItemByCodeValue(Integer aValue) const;

    // From another list, in one bracket: caption, group and copies of its entries.
    void Assign(TPersistent* Source) override;
    void SetAllItemSpecTagValueTo(bool aValue);

    TNotifyEvent OnChanged;

protected:
    void Update(TCollectionItem* Item) override;

private:
    QString FCaption;
    Integer FGroupID = 0;
};

// One entry of the table: it owns one list.
class TValueNameListsItem : public TMyCollectionItem
{
public:
    explicit TValueNameListsItem(TCollection* Collection);
    ~TValueNameListsItem() override;

    TValueNameList* ValueNameList() const { return FValueNameList; }
    // Copies the list into the owned one (nothing for the owned list itself).
    void SetValueNameList(TValueNameList* Value);
    Integer NoIndex() const { return FNoIndex; }
    void SetNoIndex(Integer Value);

    // "VNLS_Item" and NoIndex.
    QString GetDisplayName() const override;
    // Into another entry: the list and NoIndex.
    void AssignTo(TPersistent* Dest) override;

private:
    TValueNameList* FValueNameList = nullptr;
    Integer FNoIndex = 0;
};

// A reference to a table entry, not owning it.
class TSelectedGroupsListsItem : public TMyCollectionItem
{
public:
    explicit TSelectedGroupsListsItem(TCollection* Collection) : TMyCollectionItem(Collection) {}

    TValueNameListsItem* ValueNameListsItem() const { return FValueNameListsItem; }
    void SetValueNameListsItem(TValueNameListsItem* Value) { FValueNameListsItem = Value; }

private:
    TValueNameListsItem* FValueNameListsItem = nullptr;
};

// The table entries of the selected group, in table order.
class TSelectedGroupsListsItems : public TMyOwnedCollection
{
public:
    explicit TSelectedGroupsListsItems(TPersistent* AOwner);

    void Add(TValueNameListsItem* aValueNameListsItem);
    // Appends the reference, then moves it to aIndex.
    void Insert(Integer aIndex, TValueNameListsItem* aValueNameListsItem);
    // The referenced table entry (not the reference); null outside the range.
    TValueNameListsItem* GetItem(Integer Index) const;
    TValueNameListsItem* Items(Integer Index) const { return GetItem(Index); }
    // Replaces the reference; nothing outside the range.
    void SetItem(Integer Index, TValueNameListsItem* Value);
    // Drops every reference to the entry.
    void RemoveReferencesTo(const TValueNameListsItem* aValueNameListsItem);
};

// The table: lists tagged with group IDs and the selection of one group. OnChanged follows every change of
// the table's entries, as the list's does.
class TValueNameLists : public TMyOwnedCollection
{
public:
    explicit TValueNameLists(TPersistent* AOwner);
    ~TValueNameLists() override;

    void BeforeDestruction() override;

    TValueNameListsItem* Items(Integer Index) const { return GetItem(Index); }
    TValueNameListsItem* GetItem(Integer Index) const
    {
        return static_cast<TValueNameListsItem*>(TMyOwnedCollection::GetItem(Index));
    }
    TValueNameListsItem* FirstItem() const { return GetItem(0); }
    TValueNameListsItem* LastItem() const { return GetItem(Count() - 1); }

    // Appends an entry whose NoIndex is its position.
    TValueNameListsItem* Add();
    // Inserts an entry at Index without touching NoIndex.
    TValueNameListsItem* Insert(Integer Index);
    // A new entry holding a copy of the list; null for null.
    TValueNameListsItem* AddFromOtherValueNameList(TValueNameList* aOtherItem);
    // The list of the first entry, in table order, of that group; null when none.
    TValueNameList* GetValueNameListByGroupID(Integer aGroupID) const;

    Integer SelectedGroupID() const { return FSelectedGroupID; }
    // A differing group rebuilds the selection; a negative one empties it.
    void SetSelectedGroupID(Integer Value);
    // The selection, rebuilt first when entries were added or removed since the last rebuild. A change of
    // a list's group alone shows at the next rebuild.
    TSelectedGroupsListsItems* SelectedGroupListsItems();
    // Entries were added or removed since the selection was last rebuilt.
    bool ChangedListsTartalom() const { return FChangedListsTartalom; }

    // From another table, in one bracket: the selected group, copies of the entries, the selection rebuilt.
    void Assign(TPersistent* Source) override;

    // Writes "SelectedGroupID" and the "VNLTableItems" child with every entry; false for a null element.
    bool AddValueNameListsToXMLNode(pugi::xml_node aValueNameListXMLRoot) const;
    // Reads what the writer writes, all or nothing: any required attribute missing or not converting gives
    // false with the table unchanged.
    bool GetValueNameListsFromXMLNode(pugi::xml_node aValueNameListXMLRoot);

    TNotifyEvent OnChanged;

protected:
    void Update(TCollectionItem* Item) override;
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;

private:
    void RebuildSelection();

    Integer FSelectedGroupID = 0;
    TSelectedGroupsListsItems* FSelectedGroupListsItems = nullptr;
    bool FChangedListsTartalom = false;
};
