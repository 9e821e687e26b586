// The echo map set of the echo store: members that give each sampled map an id and a caption and own its
// samples, and the sibling pairs between a full-range map and its finely sampled window map.
#pragma once

#include "echo/EchoMapItems.h"

#include <functional>

class TEchoMapsItem;

using TEchoMapsItemsItemChangedEvent = std::function<void(TObject* Sender, TEchoMapsItem* Item)>;
using TEchoMapsItemsItemDelEvent = std::function<void(TObject* Sender, TEchoMapsItem* DeleteItem)>;

class TEchoMapsItemsEventLinks : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
    TEchoMapsItemsItemChangedEvent OnItemChanged;
    TEchoMapsItemsItemChangedEvent OnItemAdd;
    TEchoMapsItemsItemDelEvent OnItemDel;
};

class TEchoMapsItem : public TBaseItem
{
public:
    explicit TEchoMapsItem(TCollection* Collection);
    ~TEchoMapsItem() override;

    Integer EItemID() const { return FEItemID; }
    void SetEItemID(Integer Value);
    const QString& CaptionName() const { return FCaptionName; }
    void SetCaptionName(const QString& Value);
    // Owned; setting another map copies it in.
    TEchoMapItems* EchoMap() const { return FEchoMap.get(); }
    void SetEchoMap(TEchoMapItems* Value);

    // Inside one update of the member.
    void SetValueOkValid(bool Value) override;

    // Into another member: id, caption, the samples (map Assign), then the base item's data.
    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;

private:
    Integer FEItemID = -1;
    QString FCaptionName;
    TOwnedPtr<TEchoMapItems> FEchoMap;
};

class TEchoMapsItems : public TBaseItems
{
public:
    explicit TEchoMapsItems(TPersistent* AOwner);
    void BeforeDestruction() override;

    TEchoMapsItem* GetItem(int aIndex) const { return static_cast<TEchoMapsItem*>(TBaseItems::GetItem(aIndex)); }
    void SetItem(int aIndex, TEchoMapsItem* aValue) { TBaseItems::SetItem(aIndex, aValue); }
    TEchoMapsItem* Add() { return static_cast<TEchoMapsItem*>(TBaseItems::Add()); }
    TEchoMapsItem* Insert(int aIndex) { return static_cast<TEchoMapsItem*>(TBaseItems::Insert(aIndex)); }
    bool Delete(int aIndex) { return TBaseItems::Delete(aIndex); }
    bool DelItem(int aIndex) { return Delete(aIndex); }
    void DelAllItems();
    TEchoMapsItem* FirstItem() const { return GetItem(0); }
    TEchoMapsItem* LastItem() const { return GetItem(Count() - 1); }
    bool AddFromOtherItem(TEchoMapsItem* aOtherItem);
    TEchoMapsItem* AddNewItem(Integer aID, const QString& aCaptionName);
    TEchoMapsItem* InsertNewItem(int aIndex, Integer aID, const QString& aCaptionName);

    // The sum of the sample counts of all members.
    int CountAllItemsItemCount() const;
    TEchoMapsItem* FindItemByID(Integer aID) const;
    // Exact, case-sensitive.
    TEchoMapsItem* FindItemByCaptionName(const QString& aCaptionName) const;

    // Pairs two members' maps with each other; a former partner of either one that still refers to it is
    // let go. A sibling that is not found dissolves the member's pair. False when the member is not found.
    bool SetItemSibling(Integer aItemID, Integer aSiblingItemID);
    bool SetItemSibling(const QString& aItemCaptionName, const QString& aSiblingItemCaptionName);
    // Dissolves the member's pair on both sides; false when the member is not found.
    bool ClearItemSibling(Integer aItemID);
    bool ClearItemSibling(const QString& aItemCaptionName);
    // Empties every member's map inside one update of the set.
    void ClearAllItemsEchoMap();

    // From another set, inside one update: new members copied from the source's, paired among themselves
    // as the source's members are; no map refers into the source set afterwards.
    void Assign(TPersistent* Source) override;

    void RegisterLink(TEchoMapsItemsEventLinks* aEventLink) { FEventLinks.Register(aEventLink); }
    void UnRegisterLink(TEchoMapsItemsEventLinks* aEventLink) { FEventLinks.UnRegister(aEventLink); }

    TNotifyEvent OnChanged;
    TEchoMapsItemsItemChangedEvent OnItemChanged;
    TEchoMapsItemsItemChangedEvent OnItemAdd;
    TEchoMapsItemsItemDelEvent OnItemDel;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;

protected:
    void DoBeginUpdate() override;
    void DoEndUpdate() override;
    void DoChanged() override;
    void Update(TCollectionItem* Item) override;
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;

private:
    static bool Pair(TEchoMapsItem* aItem, TEchoMapsItem* aSibling);
    static bool Unpair(TEchoMapsItem* aItem);

    TEventLinkList FEventLinks;
    bool FDestroying = false;
};
