// The list of a linearisation table: one row per input/output pair with its number, the source value and
// unit, the output value and unit, and optionally a status column. Pairs are added, inserted and edited
// in the pair dialog; the table is renumbered after every pair added or inserted through the view.
#pragma once

#include "controls/MyListView.h"

class TVMTHolder;
class TVMTHolderEventsLink;
class TVMTItem;
class TVMTItemEdit;

class TCustomVMTListView : public TMyCustomListView
{
public:
    // The tag that marks the status column.
    enum { tagStatusColumn = -9877 };

    explicit TCustomVMTListView(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TCustomVMTListView() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    TVMTHolder* VMTHolder() const { return FVMTHolder; }
    // Setting the same table again rebuilds every row.
    void SetVMTHolder(TVMTHolder* Value);
    bool StatusColumnOn() const { return FStatusColumnOn; }
    void SetStatusColumnOn(bool Value);
    TVMTItemEdit* ItemEditForm() const { return FItemEdit; }

    void CreateDefaultColumns();
    // Without a table or edit mode every entry is disabled; else by the table's pairs and size.
    void UpdateEditModeMenuItems() override;

protected:
    void OwnerDataFetch(int Row, TListRow& Out) const override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void EditItem() override;
    void AddNewItem() override;
    void InsertNewItem() override;
    void DelItems() override;
    void DelItemsContents() override;
    void DelEmptyItems() override;
    void ReNumberingItems() override;
    void LoadFromFile() override {}
    void SaveToFile() override {}

private:
    void RebuildRows();
    void SelectionFromPair(int Row);
    void CopySelectionToTable();
    // A free-standing pair with the table's units and the number the new pair will have.
    TVMTItem* NewPreparedItem() const;

    TVMTHolder* FVMTHolder = nullptr;
    TVMTHolderEventsLink* FLink = nullptr;
    bool FStatusColumnOn = false;
    int FStatusColumnIndex = -1;
    TVMTItemEdit* FItemEdit = nullptr;
};

class TVMTListView : public TCustomVMTListView
{
public:
    using TCustomVMTListView::TCustomVMTListView;
};
