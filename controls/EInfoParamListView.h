// The list of the device parameters shown beside an echo diagram: "P" with the parameter number and name,
// the value and its unit, one row for each parameter that takes part. Rows the user may not read stay empty, and only parameters the user may write are
// offered for editing.
#pragma once

#include "controls/MyListViewV2.h"

#include <vector>

class TEchoMapInfoParameters;
class TEchoMapInfoParamItem;
class TEchoMapInfoParamItems;
class TEchoMapInfoParamItemsEventLink;

using TEchoInfoParamLVItemModifyEvent =
    std::function<void(TObject* Sender, TEchoMapInfoParamItem* Item, bool& ModifySuccess)>;

class TCustomBaseEchoInfoParamListView : public TCustomModelListViewV2
{
public:
    enum { colName = 1001, colValue = 1002, colUnit = 1003 };

    TCustomBaseEchoInfoParamListView(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TCustomBaseEchoInfoParamListView() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    TEchoMapInfoParameters* EchoInfoParamHolder() const { return FHolder; }
    void SetEchoInfoParamHolder(TEchoMapInfoParameters* Value);
    TEchoMapInfoParamItems* Items() const { return FItems; }

    bool CheckUserSecurityLevel() const { return FCheckUserSecurityLevel; }
    void SetCheckUserSecurityLevel(bool Value);
    // The user level is in force: the view asks for it, a holder is bound and the holder enforces levels.
    bool UserSecurityCheckApplies() const;

    int ImageIndex_ItemValueChanged = 4;
    int ImageIndex_ItemOk = 1;
    int ImageIndex_ItemValueWrong = 2;
    int ImageIndex_ItemInsecure = 0;

    void CreateDefaultColumns();
    void CheckedAll() override;
    void UnCheckedAll() override;
    void InvertChecked() override;

    TEchoInfoParamLVItemModifyEvent OnUserEditItem;
    TEchoInfoParamLVItemModifyEvent OnUserAddItem;
    TEchoInfoParamLVItemModifyEvent OnUserInsertItem;

protected:
    void OwnerDataFetch(int Row, TListRow& Out) const override;
    bool ModelBound() const override { return FItems != nullptr; }
    int ModelCount() const override;
    bool ModelEnabled() const override;
    QString RowKey(int Row) const override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    void EditItem() override;
    void AddNewItem() override;
    void InsertNewItem() override;
    void DelItems() override;
    void DelItemsContents() override {}
    void DelEmptyItems() override {}
    void ReNumberingItems() override {}
    void LoadFromFile() override {}
    void SaveToFile() override {}

private:
    void UnBindItems();
    // The rows are the items that take part (UsedOn), in the list's order: an item switched off for the device
    // shown has no row.
    TEchoMapInfoParamItem* ItemOfRow(int Row) const;
    int RowOfItem(const TEchoMapInfoParamItem* Item) const;

    TEchoMapInfoParameters* FHolder = nullptr;
    TEchoMapInfoParamItems* FItems = nullptr;
    TEchoMapInfoParamItemsEventLink* FLink = nullptr;
    bool FCheckUserSecurityLevel = true;
};

class TEchoInfoParamListView : public TCustomBaseEchoInfoParamListView
{
public:
    using TCustomBaseEchoInfoParamListView::TCustomBaseEchoInfoParamListView;
};
