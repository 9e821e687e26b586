/*
 * Shows table rows in a list view that fetches each row from the bound table by its index. A view
 * is bound to a holder or directly to a table, never to both, and one link object registered with
 * the bound side brings table changes back to the view. The echo list view binds the table of its
 * store and must let go of it when the store is removed. Edits pass an edit mode check first; in
 * the echo list, adding, inserting and editing work on a separate item that reaches the list only
 * if the user's handler reports success.
 */
#include "controls/BaseTableListView.h"

#include "controls/EchoDistancesShown.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchoListItems.h"
#include "parameters/BaseTableHolder.h"
#include "platform/SysUtils.h"

#include <QAction>

TCustomBaseTableListView::TCustomBaseTableListView(TComponent* AOwner, QWidget* Parent)
    : TCustomModelListViewV2(AOwner, Parent)
{
    // The default set leaves out moving, renumbering and the file entries; SetItemMoveModeEnabled
    // adds the two move flags when moving is switched on.
    FEditModeOnAccessSettings = TEditModeOnAccessSettings{emas_EditItem,  emas_AddNewItem,       emas_InsertNewItem,
                                                          emas_DelItems,  emas_DelItemsContents, emas_DelEmptyItems,
                                                          emas_SelectAll, emas_DeSelectAll,      emas_SelectInvert};
    // A call made in a constructor does not reach an override in a derived class, so the echo
    // list's own distance and amplitude formats are not touched by it.
    SetDecimalNum(2);
}

TCustomBaseTableListView::~TCustomBaseTableListView()
{
    // Must come before the link is freed, since unbinding hands FLink to the bound side. After
    // BeforeDestruction has run it finds nothing bound and only sets the row count to 0 again.
    UnBind();
    Free(FLink);
}

void TCustomBaseTableListView::AfterConstruction()
{
    TCustomModelListViewV2::AfterConstruction();
    // Binding registers FLink, so a view can be bound only after this has run.
    FLink = Create<TBaseTableEventLinks>(this);
    FLink->OnEnabledStateChanged = [this](TObject*) { ModelEnabledStateChanged(); };
    FLink->OnChanged = [this](TObject*) { ModelChangedRows(false); };
    // A changed item leaves the row count alone, so a repaint is enough; OnChanged above goes
    // through the row update instead.
    FLink->OnItemChanged = [this](TObject*, TBaseTableItem*) { Invalidate(); };
    // Passes a selection made in the table on to the view. It is ignored while
    // CopySelectionToTable runs, as the view would otherwise get its own selection back row by
    // row.
    FLink->OnItemSelected = [this](TObject*, TBaseTableItem* Item) {
        if (Item && Table() && !FCopyingSelection)
            ModelItemSelected(Item->Index(), Item->Selected());
    };
    ShowMoveEntries();
    CreateDefaultColumns();
}

void TCustomBaseTableListView::BeforeDestruction()
{
    UnBind();
    TCustomModelListViewV2::BeforeDestruction();
}

// Asks the holder anew on each call, so a holder that changes its table is followed. The result is
// null when nothing is bound, and callers have to check for that.
TBaseTableItems* TCustomBaseTableListView::Table() const
{
    return FHolder ? FHolder->BaseTableItems() : FTable;
}

void TCustomBaseTableListView::BindHolder(TBaseTableHolder* Holder)
{
    // Takes the link off the previous side first, so that it is never registered with two tables
    // at once.
    UnBind();
    FHolder = Holder;
    if (FHolder) {
        // Asks for a notice of the holder's removal, on which Notification drops the pointer.
        FHolder->FreeNotification(this);
        FHolder->RegisterLink(FLink);
    }
    ModelBound_ShowRows();
}

// Only the link is registered here. FTable is cleared by UnBind alone, which the echo list view
// calls when the store that owns the table goes away.
void TCustomBaseTableListView::BindTable(TBaseTableItems* Table)
{
    UnBind();
    FTable = Table;
    if (FTable)
        FTable->RegisterLink(FLink);
    ModelBound_ShowRows();
}

// May be called repeatedly, since each side is released only if it is set. The link comes off
// before the pointer is cleared, and the row count goes to 0 in each case, so that no row of the
// released table is asked for.
void TCustomBaseTableListView::UnBind()
{
    if (FHolder) {
        FHolder->UnRegisterLink(FLink);
        FHolder->RemoveFreeNotification(this);
        FHolder = nullptr;
    }
    if (FTable) {
        FTable->UnRegisterLink(FLink);
        FTable = nullptr;
    }
    SetItemsCount(0);
}

void TCustomBaseTableListView::Notification(TComponent* AComponent, TOperation Operation)
{
    TCustomModelListViewV2::Notification(AComponent, Operation);
    // The holder is already on its way out, so only the pointer is dropped, without unregistering
    // the link as UnBind does.
    if (Operation == opRemove && AComponent == FHolder) {
        FHolder = nullptr;
        SetItemsCount(0);
    }
}

int TCustomBaseTableListView::ModelCount() const
{
    const TBaseTableItems* t = Table();
    return t ? t->Count() : 0;
}

bool TCustomBaseTableListView::ModelEnabled() const
{
    // With a holder bound, its state alone decides; the table's own flag counts only for a table
    // bound directly.
    if (FHolder)
        return FHolder->Enabled();
    return FTable && FTable->Enabled();
}

// The key is the item's own number, not its position: an item numbered 7 in row 0 has the key 7. A
// row without an item gives an empty key.
QString TCustomBaseTableListView::RowKey(int Row) const
{
    const TBaseTableItem* item = Table() ? Table()->GetItem(Row) : nullptr;
    return item ? QString::number(item->NoIndex()) : QString();
}

int TCustomBaseTableListView::ImageIndexOf(const TBaseTableItem* Item) const
{
    switch (Item->ItemState()) {
    case BTItemS_UnInitialized: return ImageIndex_NotInicializedItem;
    case BTItemS_NewItemValueChanged: return ImageIndex_NewItemValueChanged;
    case BTItemS_ItemValueChanged: return ImageIndex_ItemValueChanged;
    case BTItemS_ItemValueOk: return ImageIndex_ItemOk;
    case BTItemS_ItemValueDownloadedOk: return ImageIndex_ItemOkDownloaded;
    case BTItemS_ItemValueWrong: return ImageIndex_ItemValueWrong;
    default: return -1;
    }
}

void TCustomBaseTableListView::OwnerDataFetch(int Row, TListRow& Out) const
{
    const TBaseTableItems* t = Table();
    TBaseTableItem* item = t ? t->GetItem(Row) : nullptr;
    // Leaves Out as the caller passed it, so Filled is not set for a row that no longer exists.
    if (!item)
        return;
    Out.Filled = true;
    // Pads to two digits: 7 becomes 07, while 123 stays 123.
    Out.Caption = Format(QStringLiteral("%0.2d"), {item->NoIndex()});
    // Column 0 is the caption, so the sub items start at column 1. Each column appends one text,
    // even an empty one, which keeps the entry i - 1 with column i.
    for (int i = 1; i < ColumnCount(); ++i)
        Out.SubItems.append(Columns()[i].Tag == colStatus ? item->Status() : QString());
    Out.ImageIndex = ImageIndexOf(item);
    Out.Data = item;
}

void TCustomBaseTableListView::CreateDefaultColumns()
{
    ClearColumns();
    AddColumn(colNo, QObject::tr("No."), -1, false, 35, 35);
    if (FStatusColumnOn) {
        // ClearColumns has removed the status column while the flag still says it is on. Without
        // this reset SetStatusColumnOn would return at its first check and the column would stay
        // missing.
        FStatusColumnOn = false;
        SetStatusColumnOn(true);
    }
}

void TCustomBaseTableListView::SetStatusColumnOn(bool Value)
{
    if (FStatusColumnOn == Value)
        return;
    FStatusColumnOn = Value;
    if (!Value) {
        DeleteColumn(FindColumnByTag(colStatus));
        // With the status column gone, the column that is now last takes over the automatic width.
        if (ColumnCount() > 0) {
            SetColumnWidth(ColumnCount() - 1, -2);
            SetColumnAutoSize(ColumnCount() - 1, true);
        }
    } else {
        if (FindColumnByTag(colStatus) < 0)
            AddColumn(colStatus, QObject::tr("Status"), -1, true, -2, 45);
        int at = FindColumnByTag(colStatus);
        // A negative index means the last place. With three columns, status last and an index of
        // 1, status moves from 2 to 1, and column 0, now to its left, loses its automatic width
        // and goes to its minimum.
        const int to = FStatusColumnIndex < 0 ? ColumnCount() - 1 : FStatusColumnIndex;
        MoveColumn(at, to);
        // The move may have changed the position, so the column is looked up again before its left
        // neighbour is adjusted.
        at = FindColumnByTag(colStatus);
        if (at > 0) {
            SetColumnAutoSize(at - 1, false);
            SetColumnWidth(at - 1, Columns()[at - 1].MinWidth);
        }
    }
    Invalidate();
}

void TCustomBaseTableListView::CreateEditModeMenuItems()
{
    TCustomModelListViewV2::CreateEditModeMenuItems();
    AddEditMenuSeparator(tagMoveSeparator, true, ItemMoveEnabled());
    // Added before Move Up and Move Down, which name it as the entry they belong under.
    AddEditMenuItem(tagMoveItem, QObject::tr("Move Item"), QKeySequence(), ItemMoveEnabled(), true);
    AddEditSubMenuItem(tagMoveUp, tagMoveItem, QKeySequence(Qt::CTRL | Qt::Key_U), ItemMoveEnabled(), false,
                       QObject::tr("Move Up"));
    AddEditSubMenuItem(tagMoveDown, tagMoveItem, QKeySequence(Qt::CTRL | Qt::Key_D), ItemMoveEnabled(), false,
                       QObject::tr("Move Down"));
}

void TCustomBaseTableListView::ShowMoveEntries()
{
    const TEditModeOnAccessSettings s = FEditModeOnAccessSettings;
    const bool move = ItemMoveEnabled();
    SetEditMenuItemVisible(tagMoveSeparator, move);
    // The parent entry shows as soon as one direction is allowed; each direction below then
    // depends on its own flag.
    SetEditMenuItemVisible(tagMoveItem, move && (s.Contains(emas_MoveItemUp) || s.Contains(emas_MoveItemDown)));
    SetEditMenuItemVisible(tagMoveUp, move && s.Contains(emas_MoveItemUp));
    SetEditMenuItemVisible(tagMoveDown, move && s.Contains(emas_MoveItemDown));
}

void TCustomBaseTableListView::ApplyEditModeOnAccessSettings(TEditModeOnAccessSettings Settings)
{
    TCustomModelListViewV2::ApplyEditModeOnAccessSettings(Settings);
    // Renumbering needs both the view's own switch and the access flag.
    SetEditMenuItemVisible(tagReNumbering, FShowRenumberingMenu && Settings.Contains(emas_Renumbering));
    ShowMoveEntries();
}

void TCustomBaseTableListView::SetItemMoveModeEnabled(bool Value)
{
    // Keeps the two move flags in step with the switch. An unchanged value leaves the flags alone,
    // but the visibility of the entries is still set again below.
    if (Value != ItemMoveEnabled()) {
        SetItemMoveEnabledFlag(Value);
        if (Value)
            FEditModeOnAccessSettings.Include(emas_MoveItemUp).Include(emas_MoveItemDown);
        else
            FEditModeOnAccessSettings.Exclude(emas_MoveItemUp).Exclude(emas_MoveItemDown);
    }
    ShowMoveEntries();
}

void TCustomBaseTableListView::SetShowRenumberingMenu(bool Value)
{
    if (FShowRenumberingMenu == Value)
        return;
    FShowRenumberingMenu = Value;
    SetEditMenuItemVisible(tagReNumbering, Value);
}

void TCustomBaseTableListView::UpdateEditModeMenuItems()
{
    TBaseTableItems* t = Table();
    // Without edit mode or a table there is nothing to act on, so the entries are switched off
    // together and the table is not touched.
    if (!EditModeOn() || !t) {
        DisableEditMenuItems();
        return;
    }
    const bool rows = t->Count() > 0;
    const bool selected = HasSelection();
    SetEditMenuItemEnabled(tagEditItem, rows && selected);
    // Adding and inserting depend only on free space, so they also work on an empty table; the
    // deleting entries need rows and a table above its minimal size.
    SetEditMenuItemEnabled(tagAddNewItem, !t->TableIsFull());
    SetEditMenuItemEnabled(tagInsertNewItem, !t->TableIsFull());
    SetEditMenuItemEnabled(tagMoveItem, selected);
    SetEditMenuItemEnabled(tagDelItems, rows && !t->TableIsMinimalSize());
    SetEditMenuItemEnabled(tagDelItemsContents, rows && !t->TableIsMinimalSize());
    for (int tag : {tagSelectAll, tagDeSelectAll, tagSelectInvert, tagDelEmptyItems, tagReNumbering, tagCheckAll,
                    tagUnCheckAll, tagCheckInvertAll})
        SetEditMenuItemEnabled(tag, rows);
    // Loading and saving each need rows, both switches of their mode and their access flag at the
    // same time.
    SetEditMenuItemEnabled(tagLoadFromFile, rows && LoadModeEnabled() && LoadModeOn()
                                                && FEditModeOnAccessSettings.Contains(emas_LoadFromFile));
    SetEditMenuItemEnabled(tagSaveToFile, rows && SaveModeEnabled() && SaveModeOn()
                                              && FEditModeOnAccessSettings.Contains(emas_SaveToFile));
    SetEditMenuItemEnabled(tagMoveUp, rows && ItemMoveEnabled() && selected);
    SetEditMenuItemEnabled(tagMoveDown, rows && ItemMoveEnabled() && selected);
}

void TCustomBaseTableListView::EditModeMenuItemClick(QAction* MenuItem)
{
    TCustomModelListViewV2::EditModeMenuItemClick(MenuItem);
    // Runs after the base class has handled the click; a null, disabled or hidden entry moves
    // nothing.
    if (!MenuItem || !MenuItem->isEnabled() || !MenuItem->isVisible())
        return;
    if (MenuItemTag(MenuItem) == tagMoveUp)
        MoveFocusedItem(true);
    else if (MenuItemTag(MenuItem) == tagMoveDown)
        MoveFocusedItem(false);
}

void TCustomBaseTableListView::MoveFocusedItem(bool Up)
{
    TBaseTableItems* t = Table();
    if (!EditModeOn() || !t)
        return;
    const int row = FocusedRow();
    TBaseTableItem* item = t->GetItem(row);
    if (!item)
        return;
    // The selection belongs to a row, not to an item. It is taken off first, since after the move
    // another item may stand in this row.
    SetRowSelected(row, false);
    if (Up)
        t->MoveItemUp(item, 1);
    else
        t->MoveItemDown(item, 1);
    // The position is read back from the item instead of being worked out: an item moved up from
    // row 4 reports 3, and one that the table left in place gets its old row selected again.
    const int now = item->Index();
    Invalidate();
    SetFocusedRow(now);
    SetRowSelected(now, true);
}

// Writes the view's selection into the items' own flags, which the table's delete and clear
// operations go by. Callers must have checked that a table is bound.
void TCustomBaseTableListView::CopySelectionToTable()
{
    TBaseTableItems* t = Table();
    // Declared before the update block, so it still holds when EndUpdate runs, and selection
    // notices sent from there are ignored as well.
    const TGuardFlag guard(FCopyingSelection);
    t->BeginUpdate();
    for (int i = 0; i < t->Count(); ++i)
        t->GetItem(i)->SetSelected(RowSelected(i));
    t->EndUpdate();
}

void TCustomBaseTableListView::DelItems()
{
    if (!EditModeOn() || !Table())
        return;
    // The table deletes by its own selection flags, so they have to match the view first.
    CopySelectionToTable();
    Table()->DelAllSelectedItems();
}

void TCustomBaseTableListView::DelItemsContents()
{
    if (!EditModeOn() || !Table())
        return;
    CopySelectionToTable();
    Table()->ClearAllSelectedItemsValue();
}

void TCustomBaseTableListView::DelEmptyItems()
{
    if (EditModeOn() && Table())
        Table()->DelEmptyItems();
}

void TCustomBaseTableListView::ReNumberingItems()
{
    if (EditModeOn() && Table())
        Table()->ReNumbering();
}

// Works only through a bound holder: for a table bound directly it does nothing, and edit mode is
// not asked for. The same holds for the two methods below.
void TCustomBaseTableListView::CheckedAll()
{
    if (FHolder && FHolder->BaseTableItems())
        FHolder->BaseTableItems()->CheckedAll();
}

void TCustomBaseTableListView::UnCheckedAll()
{
    if (FHolder && FHolder->BaseTableItems())
        FHolder->BaseTableItems()->UnCheckedAll();
}

void TCustomBaseTableListView::InvertChecked()
{
    if (FHolder && FHolder->BaseTableItems())
        FHolder->BaseTableItems()->CheckedInvert();
}

// ---------------------------------------------------------------------------------------------------------
bool TEchoListTLVShowValueValidSettings::ShowNotValidValue() const
{
    // The general switch is not enough: with both the distance and the amplitude switch off, the
    // result is false even if the base class says true.
    return TCustomBaseShowValueValidSettings::ShowNotValidValue()
           && (FShowNotValidDistanceValue || FShowNotValidAmplitudeValue);
}

void TEchoListTLVShowValueValidSettings::SetShowNotValidDistanceValue(bool Value)
{
    if (FShowNotValidDistanceValue == Value)
        return;
    FShowNotValidDistanceValue = Value;
    DoChanged();
}

void TEchoListTLVShowValueValidSettings::SetShowNotValidAmplitudeValue(bool Value)
{
    if (FShowNotValidAmplitudeValue == Value)
        return;
    FShowNotValidAmplitudeValue = Value;
    DoChanged();
}

// ---------------------------------------------------------------------------------------------------------
TCustomEchoListListView::TCustomEchoListListView(TComponent* AOwner, QWidget* Parent)
    : TCustomBaseTableListView(AOwner, Parent)
{
}

TCustomEchoListListView::~TCustomEchoListListView()
{
    Free(FStyleSelectedPeak);
}

void TCustomEchoListListView::AfterConstruction()
{
    TCustomBaseTableListView::AfterConstruction();
    FStyleSelectedPeak = Create<TEchoListTLVStyleSelectedPeakSettings>(this);
    FStyleSelectedPeak->SetTextStyle(0);
    const QFont f = font();
    // Takes bold and italic from the view's font as it is now; nothing here follows a later change
    // of that font.
    FStyleSelectedPeak->SetTextStyle((f.bold() ? fsBold : 0u) | (f.italic() ? fsItalic : 0u));
}

void TCustomEchoListListView::BeforeDestruction()
{
    // Releases the store and its table while FLink still exists; the base destructor frees the
    // link later.
    SetEchoInfoStorageHolder(nullptr);
    TCustomBaseTableListView::BeforeDestruction();
}

TCustomBaseShowValueValidSettings* TCustomEchoListListView::CreateValueValidVisibilitySettings()
{
    // EchoValueVisibility casts to this type without a check, so an override must return this
    // class or one derived from it.
    return Create<TEchoListTLVShowValueValidSettings>(this);
}

TEchoListTLVShowValueValidSettings* TCustomEchoListListView::EchoValueVisibility() const
{
    return static_cast<TEchoListTLVShowValueValidSettings*>(FValueVisibility);
}

TEchoListItems* TCustomEchoListListView::EchoList() const
{
    return FStore ? FStore->EchoList() : nullptr;
}

void TCustomEchoListListView::SetEchoInfoStorageHolder(TEchoInfoStorageHolder* Value)
{
    if (FStore == Value)
        return;
    if (FStore) {
        FStore->RemoveFreeNotification(this);
        // Binding to the new store would unbind too, but with a null Value this is the only call
        // that takes the link off the old table.
        UnBind();
    }
    FStore = Value;
    if (FStore) {
        FStore->FreeNotification(this);
        BindTable(FStore->EchoList());
    }
}

void TCustomEchoListListView::Notification(TComponent* AComponent, TOperation Operation)
{
    TCustomBaseTableListView::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FStore) {
        // Unlike the base class with its holder, this still calls into the table to take the link
        // off, so the store's list must be alive when the notice arrives.
        UnBind();
        FStore = nullptr;
    }
}

void TCustomEchoListListView::CreateDefaultColumns()
{
    ClearColumns();
    AddColumn(colNo, QObject::tr("No."), -1, false, 35, 35);
    AddColumn(colDistance, QObject::tr("Distance"), -1, false, 60, 60);
    AddTranslatedColumn(colDim, QT_TRANSLATE_NOOP("QObject", "Dim"), -1, false, 30, 35);
    AddColumn(colAmplitude, QObject::tr("Amplitude"), -1, false, 60, 65);
    AddColumn(colAmplUnit, QObject::tr("[dB]"), -1, true, 35, 35);
    if (StatusColumnOn()) {
        // The flag is still on although the column was cleared, so it is switched off and on again
        // to get past the equality check and have the column added.
        SetStatusColumnOn(false);
        SetStatusColumnOn(true);
    }
}

void TCustomEchoListListView::SetDecimalNum(Byte Value)
{
    const Byte before = DecimalNum();
    TCustomBaseTableListView::SetDecimalNum(Value);
    // Compares the result instead of Value, so a number the base class did not take changes
    // nothing. With separate formats on, distance and amplitude keep their own.
    if (DecimalNum() == before || FDifferentFormatSettings)
        return;
    FDecimalNumDistance = FDecimalNumAmplitude = DecimalNum();
    FDistanceFormat = FAmplitudeFormat = NumberFormat();
}

void TCustomEchoListListView::SetDecimalNumDistance(Byte Value)
{
    // More than 9 decimals are refused. A Value of 3 gives the format %0.3f, which shows 1.5 as
    // 1.500.
    if (Value == FDecimalNumDistance || Value > 9)
        return;
    FDecimalNumDistance = Value;
    FDistanceFormat = QStringLiteral("%0.") + QString::number(Value) + QLatin1Char('f');
    Invalidate();
}

void TCustomEchoListListView::SetDecimalNumAmplitude(Byte Value)
{
    if (Value == FDecimalNumAmplitude || Value > 9)
        return;
    FDecimalNumAmplitude = Value;
    FAmplitudeFormat = QStringLiteral("%0.") + QString::number(Value) + QLatin1Char('f');
    Invalidate();
}

void TCustomEchoListListView::SetDistancesInSettingsUnit(bool Value)
{
    if (Value == FDistancesInSettingsUnit)
        return;
    FDistancesInSettingsUnit = Value;
    Invalidate();
}

void TCustomEchoListListView::SetDifferentFormatSettings(bool Value)
{
    // The two separate formats are kept while this is off; OwnerDataFetch just uses the common one
    // instead.
    FDifferentFormatSettings = Value;
    Invalidate();
}

void TCustomEchoListListView::OwnerDataFetch(int Row, TListRow& Out) const
{
    TEchoListItems* list = EchoList();
    TEchoListItem* item = list ? list->GetItem(Row) : nullptr;
    if (!item)
        return;
    Out.Filled = true;
    Out.Caption = Format(QStringLiteral("%0.2d"), {item->NoIndex()});
    const QString& distFormat = FDifferentFormatSettings ? FDistanceFormat : NumberFormat();
    const QString& amplFormat = FDifferentFormatSettings ? FAmplitudeFormat : NumberFormat();
    const TEchoListTLVShowValueValidSettings* vis = EchoValueVisibility();
    const QString& rep = vis->NotValidValueReplacmentText();
    bool showDist = item->DistValueValid();
    bool showAmpl = item->AmplValueValid();
    // A value counts as shown if the whole item is valid, if its own part is valid, or if the
    // settings let invalid ones through. With only the amplitude valid and the distance switch
    // off, the distance cell gets the replacement text and the amplitude cell its number.
    if (item->ValueOkValid()) {
        showDist = showAmpl = true;
    } else if (vis->ShowNotValidValue()) {
        showDist = showDist || vis->ShowNotValidDistanceValue();
        showAmpl = showAmpl || vis->ShowNotValidAmplitudeValue();
    }
    // Worked out once for the row, so that the distance and the unit cell come from the same
    // conversion. FStore cannot be null here, since the item was found through it.
    const TShownDistance distance =
        FDistancesInSettingsUnit ? ShownDistance(FStore, item->DistValue(), item->DistUnitCode(), item->DistUnitStr())
                                 : TShownDistance{item->DistValue(), item->DistUnitCode(), item->DistUnitStr()};
    for (int i = 1; i < ColumnCount(); ++i) {
        QString text;
        switch (Columns()[i].Tag) {
        case colDistance: text = showDist ? FormatNumber(distFormat, distance.Value) : rep; break;
        case colDim: text = distance.Unit; break;
        case colAmplitude: text = showAmpl ? FormatNumber(amplFormat, item->AmplValue()) : rep; break;
        case colAmplUnit: text = item->AmplUnitStr(); break;
        case colStatus: text = item->Status(); break;
        default: break;
        }
        // Appended for an unknown tag too, so that later texts stay under their columns.
        Out.SubItems.append(text);
    }
    Out.ImageIndex = ImageIndexOf(item);
    // The selected peak by the row's own position (asking the row for its position walks the list).
    Out.StateIndex = item->IndexSPeak() != -1 && item->IndexSPeak() == Row ? 1 : -1;
    Out.Data = item;
}

void TCustomEchoListListView::BeforeDrawCell(int, const TListRow& Item, const QRect&, const QRect&, int ColumnIndex,
                                             TCellDrawState& State) const
{
    if (Item.StateIndex != 1)
        return;
    const bool plain = !State.RowSelected && !State.RowFocused;
    // Colours apply to a row that is neither selected nor focused. Without full row selection they
    // also apply to a selected one, except in column 0. A colour of clNone keeps what State
    // already has.
    if (isEnabled() && (plain || (!RowSelect() && ColumnIndex != 0))) {
        if (FStyleSelectedPeak->Color() != clNone)
            State.BrushColor = FStyleSelectedPeak->Color();
        if (FStyleSelectedPeak->TextColor() != clNone)
            State.FontColor = FStyleSelectedPeak->TextColor();
        if (FStyleSelectedPeak->BorderColor() != clNone) {
            State.PenColor = FStyleSelectedPeak->BorderColor();
            State.FrameColor = FStyleSelectedPeak->BorderColor();
        }
    }
    // Outside the condition, so the peak keeps its text style even when selected or in a disabled
    // view.
    State.FontStyle = FStyleSelectedPeak->TextStyle();
}

// The caller owns the new item and must have checked that there is a list. It starts with the
// list's units and the next number: a table size of 12 gives 13.
TEchoListItem* TCustomEchoListListView::NewPreparedItem() const
{
    TEchoListItems* list = EchoList();
    auto* item = Create<TEchoListItem>(nullptr);
    item->SetDistUnit(list->DistUnitStr(), list->DistUnitCode());
    item->SetAmplUnit(list->AmplUnitStr(), list->AmplUnitCode());
    item->SetAutoUnitStrByUnitCodeOn(list->AutoUnitDimByUnitCode());
    item->SetNoIndex(list->TableSize() + 1);
    return item;
}

void TCustomEchoListListView::EditItem()
{
    TEchoListItems* list = EchoList();
    if (!EditModeOn() || !list)
        return;
    TEchoListItem* live = list->GetItem(SelectedRow());
    if (!live)
        return;
    // The handler edits a copy, so a cancelled edit leaves the list untouched; without a handler,
    // success stays false. The live item is written to after the handler returns, so the handler
    // must not remove it.
    TOwnedPtr<TEchoListItem> copy(Create<TEchoListItem>(nullptr));
    copy->Assign(live);
    bool success = false;
    if (OnUserEditItem)
        OnUserEditItem(this, copy.get(), success);
    if (success)
        live->Assign(copy.get());
}

void TCustomEchoListListView::AddNewItem()
{
    TEchoListItems* list = EchoList();
    if (!EditModeOn() || !list)
        return;
    TOwnedPtr<TEchoListItem> item(NewPreparedItem());
    bool success = false;
    if (OnUserAddItem)
        OnUserAddItem(this, item.get(), success);
    // The prepared item is freed on return in either case, so the list has to take over its values
    // and not the pointer.
    if (success)
        list->AddFromOtherItem(item.get());
}

void TCustomEchoListListView::InsertNewItem()
{
    TEchoListItems* list = EchoList();
    if (!EditModeOn() || !list)
        return;
    const int at = SelectedRow();
    // Without a selected row there is no place to insert at, so the item is appended, and
    // OnUserAddItem is asked instead of OnUserInsertItem.
    if (at < 0) {
        AddNewItem();
        return;
    }
    TOwnedPtr<TEchoListItem> item(NewPreparedItem());
    bool success = false;
    if (OnUserInsertItem)
        OnUserInsertItem(this, item.get(), success);
    // Only distance and amplitude are handed over; the number and units of the prepared item serve
    // the handler alone. The position is the row selected before the handler ran.
    if (success)
        list->InsertNewItem(at, item->DistValue(), item->AmplValue(), QString());
}
