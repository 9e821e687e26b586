/*
 * Shows the switched-on items of a bound parameter holder as list rows and carries user edits back
 * to them. No row data is kept here: OwnerDataFetch looks the item up again for a row's texts and
 * state image, so row numbers have to be translated to and from item positions. One event link,
 * created in AfterConstruction and registered with the bound items, turns model events into row
 * rebuilds, repaints and selection updates. Edit commands hand a temporary item to a user callback
 * and touch the model only when that callback reports success.
 */
#include "controls/EInfoParamListView.h"

#include "echo/EchomapInfoParams.h"
#include "platform/SysUtils.h"

#include <QHeaderView>

#include <algorithm>

TCustomBaseEchoInfoParamListView::TCustomBaseEchoInfoParamListView(TComponent* AOwner, QWidget* Parent)
    : TCustomModelListViewV2(AOwner, Parent)
{
    FEditModeOnAccessSettings =
        TEditModeOnAccessSettings{emas_EditItem, emas_SelectAll, emas_DeSelectAll, emas_SelectInvert};
}

// After BeforeDestruction has run the items are already unbound and UnBindItems does nothing. It
// still comes before freeing the link, because items that kept the registration would call into
// freed memory.
TCustomBaseEchoInfoParamListView::~TCustomBaseEchoInfoParamListView()
{
    UnBindItems();
    Free(FLink);
}

void TCustomBaseEchoInfoParamListView::AfterConstruction()
{
    TCustomModelListViewV2::AfterConstruction();
    FLink = Create<TEchoMapInfoParamItemsEventLink>(this);
    FLink->OnEnabledStateChanged = [this](TObject*) { ModelEnabledStateChanged(); };
    FLink->OnChanged = [this](TObject*) {
        ModelChangedRows(true);
        FitColumnsToRows();
    };
    FLink->OnItemChanged = [this](TObject*, TEchoMapInfoParamItem*) {
        // An item switched on or off adds or takes away its row.
        if (ModelCount() != ItemsCount())
            ModelChangedRows(true);
        else
            Invalidate();
        FitColumnsToRows();
    };
    // A level change can blank or fill rows but never alters their number, since ModelCount
    // ignores the level. A repaint is therefore enough.
    FLink->OnUserSecurityLevelChanged = [this](TObject*) {
        Invalidate();
        FitColumnsToRows();
    };
    // Items without a row are skipped, and so is everything while FCopyingSelection is set, when
    // the selection is travelling from the view to the items.
    FLink->OnItemSelected = [this](TObject*, TEchoMapInfoParamItem* Item) {
        if (Item && FItems && !FCopyingSelection)
            if (const int row = RowOfItem(Item); row >= 0)
                ModelItemSelected(row, Item->Selected());
    };
    CreateDefaultColumns();
}

void TCustomBaseEchoInfoParamListView::BeforeDestruction()
{
    SetEchoInfoParamHolder(nullptr);
    TCustomModelListViewV2::BeforeDestruction();
}

// Clearing first lets this run again without doubling columns. The first column takes the row's
// caption, while the others are filled by their tag.
void TCustomBaseEchoInfoParamListView::CreateDefaultColumns()
{
    ClearColumns();
    FDesignedWidths.clear();
    AddColumn(colName, QObject::tr("Name"), -1, false, 60, 150);
    AddColumn(colValue, QObject::tr("Value"), -1, false, 60, 60);
    AddTranslatedColumn(colUnit, QT_TRANSLATE_NOOP("QObject", "Unit"), -1, false, 60, 60);
}

// Call this only after AfterConstruction, which creates the link registered here. The old items
// are unbound before FHolder changes, and passing null leaves the view unbound and without rows.
void TCustomBaseEchoInfoParamListView::SetEchoInfoParamHolder(TEchoMapInfoParameters* Value)
{
    if (FHolder == Value)
        return;
    if (FHolder) {
        FHolder->RemoveFreeNotification(this);
        UnBindItems();
    }
    FHolder = Value;
    if (FHolder) {
        FHolder->FreeNotification(this);
        FItems = FHolder->EchoMapInfoParameters();
        if (FItems)
            FItems->RegisterLink(FLink);
    }
    ModelBound_ShowRows();
    FitColumnsToRows();
}

// The link itself survives for the next binding, and a repeated call is harmless because FItems is
// null by then.
void TCustomBaseEchoInfoParamListView::UnBindItems()
{
    if (FItems && FLink)
        FItems->UnRegisterLink(FLink);
    FItems = nullptr;
}

void TCustomBaseEchoInfoParamListView::Notification(TComponent* AComponent, TOperation Operation)
{
    TCustomModelListViewV2::Notification(AComponent, Operation);
    // The fields are cleared directly, as SetEchoInfoParamHolder would call RemoveFreeNotification
    // on the holder that is being removed.
    if (Operation == opRemove && AComponent == FHolder) {
        UnBindItems();
        FHolder = nullptr;
        SetItemsCount(0);
    }
}

void TCustomBaseEchoInfoParamListView::SetCheckUserSecurityLevel(bool Value)
{
    if (FCheckUserSecurityLevel == Value)
        return;
    FCheckUserSecurityLevel = Value;
    Invalidate();
}

// A true result also guarantees that FHolder is not null, so callers use it without a further
// test.
bool TCustomBaseEchoInfoParamListView::UserSecurityCheckApplies() const
{
    return FCheckUserSecurityLevel && FHolder && FHolder->CheckOnUserSecurityLevel();
}

int TCustomBaseEchoInfoParamListView::ModelCount() const
{
    int rows = 0;
    for (int i = 0; FItems && i < FItems->Count(); ++i)
        rows += FItems->GetItem(i)->UsedOn() ? 1 : 0;
    return rows;
}

// Row counts down on switched-on items only. With items on, off, on, row 1 drops to 0 at the
// first, passes the second untouched and returns the third. Null means a negative row, one past
// the end, or no bound items.
TEchoMapInfoParamItem* TCustomBaseEchoInfoParamListView::ItemOfRow(int Row) const
{
    for (int i = 0; FItems && Row >= 0 && i < FItems->Count(); ++i) {
        TEchoMapInfoParamItem* item = FItems->GetItem(i);
        if (item->UsedOn() && Row-- == 0)
            return item;
    }
    return nullptr;
}

// The reverse of ItemOfRow: -1 for a null, unlisted or switched-off item.
int TCustomBaseEchoInfoParamListView::RowOfItem(const TEchoMapInfoParamItem* Item) const
{
    int row = 0;
    for (int i = 0; FItems && Item && i < FItems->Count(); ++i) {
        const TEchoMapInfoParamItem* item = FItems->GetItem(i);
        if (item == Item)
            return item->UsedOn() ? row : -1;
        row += item->UsedOn() ? 1 : 0;
    }
    return -1;
}

bool TCustomBaseEchoInfoParamListView::ModelEnabled() const
{
    return FHolder && FHolder->Enabled();
}

// The key is the item's number rather than its row, so it stays the same when other items are
// switched on or off.
QString TCustomBaseEchoInfoParamListView::RowKey(int Row) const
{
    const TEchoMapInfoParamItem* item = ItemOfRow(Row);
    return item ? QString::number(item->ItemNumberID()) : QString();
}

void TCustomBaseEchoInfoParamListView::OwnerDataFetch(int Row, TListRow& Out) const
{
    TEchoMapInfoParamItem* item = ItemOfRow(Row);
    if (!item)
        return;
    // The row keeps its place but Out stays unfilled, so the positions of later rows do not shift.
    if (UserSecurityCheckApplies() && !item->IsReadableMe(FHolder->ActualUserSecurityLevel()))
        return;
    Out.Filled = true;
    // The number is padded to two digits: item 7 starts with "P07 - ".
    Out.Caption = Format(QStringLiteral("P%0.2d - %s"), {item->ItemNumberID(), item->ShownCaption()});
    // An invalid value gives way to the replacement text unless the visibility settings let it
    // through. The unit appears either way.
    const bool show = item->ValueValid() || FValueVisibility->ShowNotValidValue();
    // Column 0 is the caption. Each later column appends exactly one text, an empty one for an
    // unknown tag, to keep texts and columns aligned.
    for (int i = 1; i < ColumnCount(); ++i) {
        switch (Columns()[i].Tag) {
        case colValue:
            if (!show)
                Out.SubItems.append(FValueVisibility->NotValidValueReplacmentText());
            else if (item->ValueDecimals() >= 0)
                Out.SubItems.append(
                    FormatNumber(QStringLiteral("%0.") + QString::number(item->ValueDecimals()) + QLatin1Char('f'),
                                 item->Value()));
            else
                Out.SubItems.append(FormatNumber(item->Value()));
            break;
        case colUnit: Out.SubItems.append(item->ValueUnit()); break;
        default: Out.SubItems.append(QString()); break;
        }
    }
    // A bound item shows the state of its parameter, which alone knows whether the value is insecure.
    if (const TBaseParamItem* bound = item->ParamItem())
        Out.ImageIndex = !bound->ValueValid()     ? ImageIndex_ItemValueWrong
                         : bound->ValueChanged()  ? ImageIndex_ItemValueChanged
                         : bound->ValueInsecure() ? ImageIndex_ItemInsecure
                                                  : ImageIndex_ItemOk;
    else
        Out.ImageIndex = !item->ValueValid()    ? ImageIndex_ItemValueWrong
                         : item->ValueChanged() ? ImageIndex_ItemValueChanged
                                                : ImageIndex_ItemOk;
    Out.Data = item;
}

void TCustomBaseEchoInfoParamListView::EditItem()
{
    if (!EditModeOn() || !FItems)
        return;
    TEchoMapInfoParamItem* live = ItemOfRow(SelectedRow());
    if (!live)
        return;
    // Editing is refused exactly when the user level is in force and does not let this user write the item.
    if (UserSecurityCheckApplies() && !live->IsWriteableMe(FHolder->ActualUserSecurityLevel()))
        return;
    // The callback works on a detached copy, so a cancelled edit, or no callback at all, leaves
    // the live item as it was.
    TOwnedPtr<TEchoMapInfoParamItem> copy(Create<TEchoMapInfoParamItem>(nullptr));
    copy->Assign(live);
    bool success = false;
    if (OnUserEditItem)
        OnUserEditItem(this, copy.get(), success);
    if (success)
        live->Assign(copy.get());
}

void TCustomBaseEchoInfoParamListView::AddNewItem()
{
    if (!EditModeOn() || !FItems)
        return;
    TOwnedPtr<TEchoMapInfoParamItem> item(Create<TEchoMapInfoParamItem>(nullptr));
    bool success = false;
    if (OnUserAddItem)
        OnUserAddItem(this, item.get(), success);
    if (success)
        FItems->AddFromOtherItem(item.get());
}

// Without a selected row this becomes an ordinary add, which calls OnUserAddItem instead of
// OnUserInsertItem.
void TCustomBaseEchoInfoParamListView::InsertNewItem()
{
    if (!EditModeOn() || !FItems)
        return;
    const TEchoMapInfoParamItem* before = ItemOfRow(SelectedRow());
    // The position in the full list is needed, not the row: if the first item is switched off, row
    // 0 is the item at index 1.
    const int at = before ? before->Index() : -1;
    if (at < 0) {
        AddNewItem();
        return;
    }
    TOwnedPtr<TEchoMapInfoParamItem> item(Create<TEchoMapInfoParamItem>(nullptr));
    bool success = false;
    if (OnUserInsertItem)
        OnUserInsertItem(this, item.get(), success);
    if (success)
        FItems->InsertNew(at, item->ItemNumberID(), item->ItemDigit(), item->UsedOn(), item->ParamItem(),
                          item->Caption(), item->GroupID(), item->SecurityLevel());
}

void TCustomBaseEchoInfoParamListView::DelItems()
{
    if (!EditModeOn() || !FItems)
        return;
    const bool check = UserSecurityCheckApplies();
    // Without this guard, each SetSelected below could come back through OnItemSelected and alter
    // the view's selection while it is still being read.
    const TGuardFlag guard(FCopyingSelection);
    FItems->BeginUpdate();
    for (int i = 0; i < FItems->Count(); ++i) {
        TEchoMapInfoParamItem* item = FItems->GetItem(i);
        if (!check || item->IsWriteableMe(FHolder->ActualUserSecurityLevel())) {
            // A switched-off item has no row and gets deselected here, so a selection the user
            // cannot see does not mark it for deletion.
            const int row = RowOfItem(item);
            item->SetSelected(row >= 0 && RowSelected(row));
        }
    }
    FItems->EndUpdate();
    FItems->DelAllSelectedItems();
}

// Unlike the edit commands, the three check commands do not depend on EditModeOn. They go straight
// to the items and do nothing while unbound.
void TCustomBaseEchoInfoParamListView::CheckedAll()
{
    if (FItems && FHolder)
        FItems->CheckedAll();
}

void TCustomBaseEchoInfoParamListView::UnCheckedAll()
{
    if (FItems && FHolder)
        FItems->UnCheckedAll();
}

void TCustomBaseEchoInfoParamListView::InvertChecked()
{
    if (FItems && FHolder)
        FItems->CheckedInvert();
}
