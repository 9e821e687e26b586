// The list of an editable table of the table model (through its holder or bound to the table itself) with
// the table-wide edit commands and the row states as pictures; and on it the echo list of an echo store: one
// row per echo peak, the device's selected peak drawn in its own style.
#pragma once

#include "controls/MyListViewV2.h"

class TBaseTableEventLinks;
class TBaseTableHolder;
class TBaseTableItem;
class TBaseTableItems;
class TEchoInfoStorageHolder;
class TEchoListItem;
class TEchoListItems;

class TCustomBaseTableListView : public TCustomModelListViewV2
{
public:
    enum { colNo = 1001, colStatus = 1002 };

    TCustomBaseTableListView(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TCustomBaseTableListView() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    // The holder's table while a holder is bound, else the table bound directly.
    TBaseTableItems* Table() const;

    bool StatusColumnOn() const { return FStatusColumnOn; }
    void SetStatusColumnOn(bool Value);
    bool ItemMoveModeEnabled() const { return ItemMoveEnabled(); }
    void SetItemMoveModeEnabled(bool Value);
    bool ShowRenumberingMenu() const { return FShowRenumberingMenu; }
    void SetShowRenumberingMenu(bool Value);

    int ImageIndex_NotInicializedItem = 5;
    int ImageIndex_NewItemValueChanged = 4;
    int ImageIndex_ItemValueChanged = 4;
    int ImageIndex_ItemOk = 1;
    int ImageIndex_ItemOkDownloaded = 0;
    int ImageIndex_ItemValueWrong = 2;
    int ImageIndexOf(const TBaseTableItem* Item) const;

    void UpdateEditModeMenuItems() override;
    void CheckedAll() override;
    void UnCheckedAll() override;
    void InvertChecked() override;
    // The focused row one step up or down; it stays focused and selected.
    void MoveFocusedItem(bool Up);

    virtual void CreateDefaultColumns();

protected:
    void BindHolder(TBaseTableHolder* Holder);
    void BindTable(TBaseTableItems* Table);
    void UnBind();

    void OwnerDataFetch(int Row, TListRow& Out) const override;
    bool ModelBound() const override { return Table() != nullptr; }
    int ModelCount() const override;
    bool ModelEnabled() const override;
    QString RowKey(int Row) const override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void CreateEditModeMenuItems() override;
    void EditModeMenuItemClick(QAction* MenuItem) override;
    void ApplyEditModeOnAccessSettings(TEditModeOnAccessSettings Settings) override;

    void EditItem() override {}
    void AddNewItem() override {}
    void InsertNewItem() override {}
    void DelItems() override;
    void DelItemsContents() override;
    void DelEmptyItems() override;
    void ReNumberingItems() override;
    void LoadFromFile() override {}
    void SaveToFile() override {}

    // Every row's selection into its row of the table.
    void CopySelectionToTable();
    void ShowMoveEntries();

private:
    TBaseTableHolder* FHolder = nullptr;
    TBaseTableItems* FTable = nullptr;
    TBaseTableEventLinks* FLink = nullptr;
    bool FStatusColumnOn = false;
    int FStatusColumnIndex = -1;
    bool FShowRenumberingMenu = false;
};

// ---------------------------------------------------------------------------------------------------------
// A not-valid row may still show its stored distance or amplitude; ShowNotValidValue holds only when one
// of the two is on.
class TEchoListTLVShowValueValidSettings : public TCustomBaseShowValueValidSettings
{
public:
    using TCustomBaseShowValueValidSettings::TCustomBaseShowValueValidSettings;

    bool ShowNotValidValue() const override;
    bool ShowNotValidDistanceValue() const { return FShowNotValidDistanceValue; }
    void SetShowNotValidDistanceValue(bool Value);
    bool ShowNotValidAmplitudeValue() const { return FShowNotValidAmplitudeValue; }
    void SetShowNotValidAmplitudeValue(bool Value);

private:
    bool FShowNotValidDistanceValue = false;
    bool FShowNotValidAmplitudeValue = false;
};

class TEchoListTLVStyleSelectedPeakSettings : public TBaseStyleColorSettings
{
public:
    using TBaseStyleColorSettings::TBaseStyleColorSettings;
};

using TEchoListLVItemModifyEvent = std::function<void(TObject* Sender, TEchoListItem* Item, bool& ModifySuccess)>;

class TCustomEchoListListView : public TCustomBaseTableListView
{
public:
    enum { colDistance = 1003, colDim = 1004, colAmplitude = 1005, colAmplUnit = 1006 };

    TCustomEchoListListView(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TCustomEchoListListView() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    TEchoInfoStorageHolder* EchoInfoStorageHolder() const { return FStore; }
    void SetEchoInfoStorageHolder(TEchoInfoStorageHolder* Value);

    void SetDecimalNum(Byte Value) override;
    Byte DecimalNumDistance() const { return FDecimalNumDistance; }
    void SetDecimalNumDistance(Byte Value);
    Byte DecimalNumAmplitude() const { return FDecimalNumAmplitude; }
    void SetDecimalNumAmplitude(Byte Value);
    bool DifferentFormatSettings() const { return FDifferentFormatSettings; }
    void SetDifferentFormatSettings(bool Value);
    TEchoListTLVStyleSelectedPeakSettings* StyleSelectedPeak() const { return FStyleSelectedPeak; }
    TEchoListTLVShowValueValidSettings* EchoValueVisibility() const;
    // The distances shown in the length unit of the device's settings (see EchoDistancesShown.h), not in the
    // scale the device gave them in; off by default.
    bool DistancesInSettingsUnit() const { return FDistancesInSettingsUnit; }
    void SetDistancesInSettingsUnit(bool Value);

    void CreateDefaultColumns() override;

    TEchoListLVItemModifyEvent OnUserEditItem;
    TEchoListLVItemModifyEvent OnUserAddItem;
    TEchoListLVItemModifyEvent OnUserInsertItem;

protected:
    TCustomBaseShowValueValidSettings* CreateValueValidVisibilitySettings() override;
    void OwnerDataFetch(int Row, TListRow& Out) const override;
    void BeforeDrawCell(int Row, const TListRow& Item, const QRect& RowRect, const QRect& CellRect, int ColumnIndex,
                        TCellDrawState& State) const override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void EditItem() override;
    void AddNewItem() override;
    void InsertNewItem() override;

private:
    TEchoListItems* EchoList() const;
    // A free-standing row with the list's units and the next number.
    TEchoListItem* NewPreparedItem() const;

    TEchoInfoStorageHolder* FStore = nullptr;
    Byte FDecimalNumDistance = 2;
    Byte FDecimalNumAmplitude = 2;
    QString FDistanceFormat = QStringLiteral("%0.2f");
    QString FAmplitudeFormat = QStringLiteral("%0.2f");
    bool FDifferentFormatSettings = false;
    bool FDistancesInSettingsUnit = false;
    TEchoListTLVStyleSelectedPeakSettings* FStyleSelectedPeak = nullptr;
};

class TEchoListListView : public TCustomEchoListListView
{
public:
    using TCustomEchoListListView::TCustomEchoListListView;
};
