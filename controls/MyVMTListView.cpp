/*
 * Shows a table's pairs as list rows whose text is fetched on demand by OwnerDataFetch. Changes in
 * the table arrive through the events of FLink, which adjust rows, selection and menu; the edit
 * commands change the table and leave the rows to those events. Selection travels both ways: from
 * pairs to rows on events, and back to the pairs before a command that works on selected pairs.
 * AfterConstruction creates the link, so it must run before a table is set.
 */
#include "controls/MyVMTListView.h"

#include "controls/VMTItemEditForms.h"
#include "platform/SysUtils.h"
#include "service/VMTContainer.h"

#include <QDoubleSpinBox>
#include <QMenu>

TCustomVMTListView::TCustomVMTListView(TComponent* AOwner, QWidget* Parent) : TMyCustomListView(AOwner, Parent) {}

TCustomVMTListView::~TCustomVMTListView()
{
    // A table that is still set must let go of the link before the link is freed, or it would keep
    // a dangling pointer.
    if (FVMTHolder && FLink)
        FVMTHolder->UnRegisterLink(FLink);
    FVMTHolder = nullptr;
    Free(FLink);
}

void TCustomVMTListView::AfterConstruction()
{
    TMyCustomListView::AfterConstruction();
    FLink = Create<TVMTHolderEventsLink>(this);
    FLink->OnEnabledStateChanged = [this](TObject*) {
        if (FVMTHolder)
            setEnabled(FVMTHolder->Enabled());
    };
    FLink->OnChanged = [this](TObject*) { RebuildRows(); };
    // The number of rows is unchanged, so one row is redrawn; its selection is read again because
    // the pair's flag may be what changed.
    FLink->OnItemChanged = [this](TObject*, int Index, TVMTItem*) {
        InvalidateRow(Index);
        SelectionFromPair(Index);
        UpdateEditModeMenuItems();
    };
    FLink->OnItemAdd = [this](TObject*, int, TVMTItem*) {
        InsertRows(ItemsCount(), 1);
        SelectionFromPair(ItemsCount() - 1);
        UpdateEditModeMenuItems();
    };
    FLink->OnItemInsert = [this](TObject*, int Index, TVMTItem*) {
        InsertRows(Index, 1);
        SelectionFromPair(Index);
        UpdateEditModeMenuItems();
    };
    FLink->OnItemDel = [this](TObject*, int Index) {
        RemoveRows(Index, 1);
        UpdateEditModeMenuItems();
    };
    FLink->OnItemSelected = [this](TObject*, TVMTItem* Item) {
        // While CopySelectionToTable writes to the pairs, its guard keeps their events from moving
        // the focus and setting the rows again.
        if (!Item || FCopyingSelection)
            return;
        if (isVisible())
            setFocus();
        SetRowSelected(Item->Index(), Item->Selected());
    };
    FItemEdit = Create<TVMTItemEdit>(this);
    CreateDefaultColumns();
}

void TCustomVMTListView::BeforeDestruction()
{
    SetVMTHolder(nullptr);
    TMyCustomListView::BeforeDestruction();
}

void TCustomVMTListView::CreateDefaultColumns()
{
    // Clearing first lets this run again on a filled list. The column order must match
    // OwnerDataFetch: the number is the caption, the rest follow in the order of SubItems.
    ClearColumns();
    AddColumn(1, QObject::tr("No."), -1, false, 35, 35);
    AddColumn(2, QObject::tr("Source"), -1, false, 50, 60);
    AddTranslatedColumn(3, QT_TRANSLATE_NOOP("QObject", "Dim"), -1, false, 30, 40);
    AddColumn(4, QObject::tr("Output"), -1, false, 50, 60);
    AddTranslatedColumn(5, QT_TRANSLATE_NOOP("QObject", "Dim"), -1, !FStatusColumnOn, 30, 40);
    if (FStatusColumnOn)
        AddColumn(tagStatusColumn, QObject::tr("Status"), -1, true, 45, -2);
}

void TCustomVMTListView::SetStatusColumnOn(bool Value)
{
    if (FStatusColumnOn == Value)
        return;
    FStatusColumnOn = Value;
    // The last column is the auto-sized one, so that role moves with the status column. Switched
    // on with five columns, the new one gets index 5 and column 4 returns to its minimum width;
    // switched off, column 4 takes the role back. With no columns yet, just the flag is kept for
    // CreateDefaultColumns.
    const int status = FindColumnByTag(tagStatusColumn);
    if (!Value) {
        if (status >= 0) {
            DeleteColumn(status);
            if (status > 0) {
                SetColumnAutoSize(status - 1, true);
                SetColumnWidth(status - 1, -2);
            }
        }
    } else if (ColumnCount() > 1 && status < 0) {
        AddColumn(tagStatusColumn, QObject::tr("Status"), -1, true, 45, -2);
        const int before = ColumnCount() - 2;
        SetColumnAutoSize(before, false);
        SetColumnWidth(before, Columns()[before].MinWidth);
    }
    Invalidate();
}

void TCustomVMTListView::SetVMTHolder(TVMTHolder* Value)
{
    if (FVMTHolder != Value) {
        if (FVMTHolder) {
            // The old table is released completely before the pointer changes, so it can neither
            // send events here nor report its destruction to this view.
            FVMTHolder->UnRegisterLink(FLink);
            FVMTHolder->RemoveFreeNotification(this);
        }
        FVMTHolder = Value;
        if (!FVMTHolder) {
            SetItemsCount(0);
            return;
        }
        FVMTHolder->FreeNotification(this);
        FVMTHolder->RegisterLink(FLink);
    }
    RebuildRows();
}

void TCustomVMTListView::Notification(TComponent* AComponent, TOperation Operation)
{
    TMyCustomListView::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FVMTHolder) {
        // The table is being destroyed, so the pointer is dropped at once and later calls take
        // their path for no table.
        FVMTHolder = nullptr;
        SetItemsCount(0);
    }
}

void TCustomVMTListView::RebuildRows()
{
    SetItemsCount(FVMTHolder ? FVMTHolder->TableSize() : 0);
    // Cleared before the pairs are read, so no selection of the previous rows survives.
    DeSelectAll();
    for (int i = 0; i < ItemsCount(); ++i)
        SelectionFromPair(i);
    UpdateEditModeMenuItems();
}

void TCustomVMTListView::SelectionFromPair(int Row)
{
    const TVMTItem* pair = FVMTHolder ? FVMTHolder->GetItem(Row) : nullptr;
    if (pair)
        SetRowSelected(Row, pair->Selected());
}

void TCustomVMTListView::OwnerDataFetch(int Row, TListRow& Out) const
{
    TVMTItem* pair = FVMTHolder ? FVMTHolder->GetItem(Row) : nullptr;
    if (!pair)
        return;
    // Reached with a pair only; for a row without one, Out goes back as it came in.
    Out.Filled = true;
    Out.Caption = Format(QStringLiteral("%0.2d"), {pair->NoIndex()});
    // A pair without valid values still shows its number, but gets an empty text for each further
    // column: four when there are five columns.
    if (pair->ValueOkValid())
        Out.SubItems = {Format(QStringLiteral("%0.3f"), {double(pair->InputValue())}), pair->InputDimStr(),
                        Format(QStringLiteral("%0.3f"), {double(pair->OutputValue())}), pair->OutputDimStr(),
                        pair->Status()};
    else
        for (int i = 1; i < ColumnCount(); ++i)
            Out.SubItems.append(QString());
    Out.Data = pair;
}

void TCustomVMTListView::UpdateEditModeMenuItems()
{
    if (!FEditMenu)
        return;
    if (!FVMTHolder || !EditModeOn()) {
        for (QAction* a : FEditMenu->actions())
            a->setEnabled(false);
        return;
    }
    const bool pairs = FVMTHolder->TableSize() > 0;
    SetEditMenuItemAtEnabled(posEditItem, pairs && HasSelection());
    SetEditMenuItemAtEnabled(posAddNewItem, !FVMTHolder->TableIsFull());
    SetEditMenuItemAtEnabled(posInsertNewItem, !FVMTHolder->TableIsFull());
    for (int p : {posDelItems, posDelItemsContents, posSelectAll, posDeSelectAll, posSelectInvert, posDelEmptyItems,
                  posReNumbering})
        SetEditMenuItemAtEnabled(p, pairs);
    // Saving needs at least one pair, while loading depends on its mode alone and so also works on
    // an empty table.
    SetEditMenuItemAtEnabled(posSaveToFile, pairs && SaveModeEnabled() && SaveModeOn());
    SetEditMenuItemAtEnabled(posLoadFromFile, LoadModeEnabled() && LoadModeOn());
}

// The caller must have checked FVMTHolder and owns the result. With four pairs in the table the
// new one gets number 5.
TVMTItem* TCustomVMTListView::NewPreparedItem() const
{
    auto* pair = Create<TVMTItem>(nullptr);
    pair->SetInputDimStr(FVMTHolder->InputDimStr());
    pair->SetOutputDimStr(FVMTHolder->OutputDimStr());
    // The number the new pair will carry once the table is renumbered.
    pair->SetNoIndex(FVMTHolder->TableSize() + 1);
    return pair;
}

void TCustomVMTListView::EditItem()
{
    if (!EditModeOn() || !FVMTHolder)
        return;
    TVMTItem* pair = FVMTHolder->GetItem(SelectedRow());
    if (pair)
        FItemEdit->ShowModal(pair, vmtEMode_Edit);
}

void TCustomVMTListView::AddNewItem()
{
    if (!EditModeOn() || !FVMTHolder)
        return;
    // This pair just feeds the dialog and is released on every exit. The table gets its values
    // from the dialog's spin edits after OK, and is renumbered only if it accepted them.
    TOwnedPtr<TVMTItem> pair(NewPreparedItem());
    if (FItemEdit->ShowModal(pair.get(), vmtEMode_AddNew) != mrOk)
        return;
    if (FVMTHolder->AddNewItem(Single(FItemEdit->SourceSpinEdit()->value()),
                               Single(FItemEdit->OutputSpinEdit()->value()), QString()))
        FVMTHolder->ReNumbering();
}

void TCustomVMTListView::InsertNewItem()
{
    if (!EditModeOn() || !FVMTHolder)
        return;
    const int at = SelectedRow();
    // Without a selected row there is no place to insert at, so the pair is appended.
    if (at < 0) {
        AddNewItem();
        return;
    }
    TOwnedPtr<TVMTItem> pair(NewPreparedItem());
    if (FItemEdit->ShowModal(pair.get(), vmtEMode_InsertNew) != mrOk)
        return;
    if (FVMTHolder->InsertNewItemIsSuccess(at, Single(FItemEdit->SourceSpinEdit()->value()),
                                           Single(FItemEdit->OutputSpinEdit()->value()), QString()))
        FVMTHolder->ReNumbering();
}

void TCustomVMTListView::CopySelectionToTable()
{
    // The guard outlives EndUpdate, so events sent there are held off as well. Every pair is
    // written, selected or not, which clears old flags; the caller must have checked FVMTHolder.
    const TGuardFlag guard(FCopyingSelection);
    FVMTHolder->BeginUpdate();
    for (int i = 0; i < FVMTHolder->TableSize(); ++i)
        FVMTHolder->GetItem(i)->SetSelected(RowSelected(i));
    FVMTHolder->EndUpdate();
}

void TCustomVMTListView::DelItems()
{
    if (!EditModeOn() || !FVMTHolder)
        return;
    // The table deletes by the flags of its pairs, so the rows' selection has to be copied first.
    CopySelectionToTable();
    FVMTHolder->DelAllSelectedItems();
}

void TCustomVMTListView::DelItemsContents()
{
    if (!EditModeOn() || !FVMTHolder)
        return;
    // Same order as in DelItems: without the copy, the values of pairs selected earlier could be
    // cleared instead.
    CopySelectionToTable();
    FVMTHolder->ClearAllSelectedItemsValue();
}

void TCustomVMTListView::DelEmptyItems()
{
    if (EditModeOn() && FVMTHolder)
        FVMTHolder->DelEmptyItems();
}

void TCustomVMTListView::ReNumberingItems()
{
    if (EditModeOn() && FVMTHolder)
        FVMTHolder->ReNumbering();
}
