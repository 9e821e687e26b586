/*
 * Keeps an editable table of rows, checks it and tells listeners about changes. Row setters report
 * through Changed; the table handles a single row's change in Update and a change of the whole in
 * DoChanged, which may run the table check before it informs the listeners. Bulk operations open
 * an update scope, and DoChanged stays silent until it is closed. A second table can be linked as
 * the saved copy, to compare with, restore from or store into. The holder component creates its
 * table in AfterConstruction and forwards to it, so before that step the forwarding calls have no
 * effect.
 */
#include "parameters/BaseTableHolder.h"

#include "foundation/UnitCodeTableComp.h"
#include "foundation/UpdateScope.h"

#include <algorithm>

namespace {

// Calls one row handler of every registered table record that has it assigned.
template <class THandler, class... Args>
void NotifyRowLinks(const TEventLinkList& Links, THandler TBaseTableEventLinks::*Handler, Args... args)
{
    // The event is chosen by a member pointer, so this one loop serves the add, delete, change and
    // select events.
    Links.ForEach<TBaseTableEventLinks>([&](TBaseTableEventLinks* link) {
        // A copy: the handler may free its own record.
        const THandler handler = link->*Handler;
        if (handler)
            handler(args...);
    });
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
TBaseTableItems* TBaseTableItem::Table() const
{
    // Null when the row is in no collection or in one of another kind, so callers have to test the
    // result.
    return dynamic_cast<TBaseTableItems*>(Collection());
}

// The fields are written directly and not through the setters, so resetting these values raises no
// change report and no selection event.
void TBaseTableItem::InitValues()
{
    TBaseItem::InitValues();
    FNoIndex = -1;
    FItemState = BTItemS_UnInitialized;
    FSelected = false;
    FChecked = false;
    FStatus.clear();
}

// Numbers below -1 are dropped without a report; -1 is what a fresh row holds from InitValues.
// Uniqueness is not checked here, and FoundItem returns the first row with a given number.
void TBaseTableItem::SetNoIndex(Integer Value)
{
    if (Value < -1 || Value == FNoIndex)
        return;
    FNoIndex = Value;
    Changed(false);
}

// Deselecting takes the same path as selecting, so OnItemSelected handlers must read the row's
// Selected to know which of the two happened.
void TBaseTableItem::SetSelected(bool Value)
{
    if (Value == FSelected)
        return;
    FSelected = Value;
    DoSelectedChanged();
}

void TBaseTableItem::SetChecked(bool Value)
{
    if (Value == FChecked)
        return;
    FChecked = Value;
    Changed(false);
}

void TBaseTableItem::SetStatus(const QString& Value)
{
    if (Value == FStatus)
        return;
    FStatus = Value;
    Changed(false);
}

void TBaseTableItem::SetAutoUnitStrByUnitCodeOn(bool Value)
{
    if (Value == FAutoUnitByUnitCodeOn)
        return;
    // The hook runs before the field is stored: code in it that reads the field still sees the old
    // setting and has to use the argument.
    DoAutoUnitStrByUnitCodeOnChanged(Value);
    FAutoUnitByUnitCodeOn = Value;
}

void TBaseTableItem::SetUnitCodeToUnitStrConverter(TCustomUnitCodeTableComp* Value)
{
    if (Value == FUnitCodeToUnitStrConverter)
        return;
    // Here the field is stored before the hook runs, the other way round from
    // SetAutoUnitStrByUnitCodeOn, so the hook can already work with the new converter.
    FUnitCodeToUnitStrConverter = Value;
    DoUnitCodeTableCompChanged();
}

void TBaseTableItem::SetValueValidState(bool Value)
{
    if (Value == FValueValidState)
        return;
    FValueValidState = Value;
    Changed(false);
}

void TBaseTableItem::SetItemState(TBaseTableItemItemState Value)
{
    if (Value == FItemState)
        return;
    FItemState = Value;
    Changed(false);
}

// The selection event does not look at the update count, so it goes out for each row even while an
// update scope is open, as in SelectAll.
void TBaseTableItem::DoSelectedChanged()
{
    Changed(false);
    if (TBaseTableItems* table = Table())
        table->DoItemSelected(this);
}

void TBaseTableItem::ClearItemValue()
{
    // The scope gathers the reports of the single steps. The state is written last and past its
    // setter, so the row ends uninitialised whatever the change of validity did to it.
    TUpdateScope<TBaseTableItem> update(this);
    SetValueOkValid(false);
    SetStatus(QString());
    FItemState = BTItemS_UnInitialized;
}

// Moves the state on after an edit. In the numbers of GetItemState, an uninitialised row goes from
// 0 to 1 at its first change, even with an invalid value, and from 1 to 2 at the next change that
// leaves it valid. Downloaded (3) and wrong (5) rows go to 2 as well, while a row in state 4 stays
// there.
void TBaseTableItem::UpdateItemStateAfterValueChange()
{
    if (FItemState == BTItemS_UnInitialized) {
        SetItemState(BTItemS_NewItemValueChanged);
        return;
    }
    if (ValueOkValid() && (FItemState == BTItemS_NewItemValueChanged || FItemState == BTItemS_ItemValueDownloadedOk ||
                           FItemState == BTItemS_ItemValueWrong))
        SetItemState(BTItemS_ItemValueChanged);
}

bool TBaseTableItem::IsItemStateDownloadedOk() const
{
    return FItemState == BTItemS_ItemValueDownloadedOk;
}

// Stricter than IsItemStateDownloadedOk: a row that has lost its valid value no longer counts,
// although its state may still say downloaded. GetDownloadedItemNum counts by this test.
bool TBaseTableItem::GetItemDownloaded() const
{
    return FItemState == BTItemS_ItemValueDownloadedOk && ValueOkValid();
}

// Brings the stored flag in line with the current value. The setter reports a change only when the
// flag really flips, so repeated calls are quiet.
bool TBaseTableItem::UpdateValueValidState()
{
    SetValueValidState(ValueOkValid());
    return FValueValidState;
}

// The numbers are spelled out case by case and do not depend on the order of the enum, so
// reordering it cannot shift them. Undefined states give -1.
Integer TBaseTableItem::GetItemState() const
{
    switch (FItemState) {
    case BTItemS_UnInitialized:
        return 0;
    case BTItemS_NewItemValueChanged:
        return 1;
    case BTItemS_ItemValueChanged:
        return 2;
    case BTItemS_ItemValueDownloadedOk:
        return 3;
    case BTItemS_ItemValueOk:
        return 4;
    case BTItemS_ItemValueWrong:
        return 5;
    case BTItemS_NotDefined:
        break;
    }
    return -1;
}

// Validity is set before the state, so the requested state stands even if the change of validity
// moves it. A row already in that state returns at once, and its validity is then left as it is.
void TBaseTableItem::SetStateAsValid(TBaseTableItemItemState State)
{
    if (FItemState == State)
        return;
    TUpdateScope<TBaseTableItem> update(this);
    SetValueOkValid(true);
    SetItemState(State);
}

void TBaseTableItem::SetItemOk()
{
    SetStateAsValid(BTItemS_ItemValueOk);
}

// A rejected value still counts as a value the row holds.
void TBaseTableItem::SetItemValueWrong()
{
    SetStateAsValid(BTItemS_ItemValueWrong);
}

void TBaseTableItem::SetItemOkDownloaded()
{
    SetStateAsValid(BTItemS_ItemValueDownloadedOk);
}

void TBaseTableItem::Changed(bool AllItems)
{
    TBaseItem::Changed(AllItems);
    // The row's own handler waits until no update is open on the row; the base class is told in
    // either case.
    if (FUpdateCount == 0 && OnChanged)
        OnChanged(this, Index());
}

// The unit converter is not among the copied fields, so a row made by AddFromOtherItem keeps the
// one its new table gave it in Add.
void TBaseTableItem::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TBaseTableItem*>(Dest)) {
        dest->FNoIndex = FNoIndex;
        dest->FItemState = FItemState;
        dest->FStatus = FStatus;
        dest->FSelected = FSelected;
        dest->FChecked = FChecked;
        dest->FAutoUnitByUnitCodeOn = FAutoUnitByUnitCodeOn;
        // These three go through the getters, so the copy stores the states the source reports and
        // not its raw fields.
        dest->FValueValidState = GetValueValidState();
        dest->FValueChangedState = GetValueChangedState();
        dest->FValueInsecureState = GetValueInsecureState();
    }
    TBaseItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
void TBaseTableAutoTableCheckSettings::Changed()
{
    // The owning table sets this handler in its constructor and reacts in
    // AutoTableCheckSettingsChanged.
    if (OnChanged)
        OnChanged(this);
}

void TBaseTableAutoTableCheckSettings::SetMode(TBaseTableAutoTableCheckMode Value)
{
    if (Value == FMode)
        return;
    FMode = Value;
    Changed();
}

void TBaseTableAutoTableCheckSettings::SetSelectFirstWrongItem(bool Value)
{
    if (Value == FSelectFirstWrongItem)
        return;
    FSelectFirstWrongItem = Value;
    Changed();
}

void TBaseTableAutoTableCheckSettings::SetEmptyTableIsValid(bool Value)
{
    if (Value == FEmptyTableIsValid)
        return;
    FEmptyTableIsValid = Value;
    Changed();
}

void TBaseTableAutoTableCheckSettings::SetCheckTableSize(bool Value)
{
    if (Value == FCheckTableSize)
        return;
    FCheckTableSize = Value;
    Changed();
}

void TBaseTableAutoTableCheckSettings::SetUsedSavedTableItems(bool Value)
{
    if (Value == FUsedSavedTableItems)
        return;
    FUsedSavedTableItems = Value;
    Changed();
}

void TBaseTableAutoTableCheckSettings::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TBaseTableAutoTableCheckSettings*>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    // The fields are copied directly so that one report follows for all five; the setters would
    // raise one for each difference. The report comes even when nothing differed.
    FMode = source->FMode;
    FSelectFirstWrongItem = source->FSelectFirstWrongItem;
    FEmptyTableIsValid = source->FEmptyTableIsValid;
    FCheckTableSize = source->FCheckTableSize;
    FUsedSavedTableItems = source->FUsedSavedTableItems;
    Changed();
}

// ---------------------------------------------------------------------------------------------------------
TBaseTableItems::TBaseTableItems(TPersistent* AOwner, const TMyCollectionItemClass& ItemClass)
    : TMyOwnedCollection(AOwner, ItemClass),
      FAutoTableCheckSettings(CreateOwned<TBaseTableAutoTableCheckSettings>()),
      FSavedTableItemsLink(CreateOwned<TBaseTableEventLinks>(this))
{
    // The saved-copy link below is registered with the saved table and not with this one: through
    // it this table hears that its saved copy has changed or is about to go.
    FAutoTableCheckSettings->OnChanged = [this](TObject*) { AutoTableCheckSettingsChanged(); };
    FSavedTableItemsLink->OnChanged = [this](TObject*) { SavedTableItemsChanged(); };
    // A saved copy that goes must not stay linked.
    FSavedTableItemsLink->OnBeforeDestroy = [this](TObject*) { SetSavedTableItems(nullptr); };
}

// Repeats the unlinking of BeforeDestruction. When that has already run, the pointer is null and
// nothing is unregistered twice. Without it the saved table would keep a pointer to a link that
// dies with this object.
TBaseTableItems::~TBaseTableItems()
{
    FDestroying = true;
    if (FSavedTableItems)
        FSavedTableItems->UnRegisterLink(FSavedTableItemsLink.get());
    FSavedTableItems = nullptr;
}

void TBaseTableItems::BeforeDestruction()
{
    // Set first, because Notify tests it and then no longer reports rows that leave during the
    // teardown.
    FDestroying = true;
    if (FSavedTableItems)
        FSavedTableItems->UnRegisterLink(FSavedTableItemsLink.get());
    FSavedTableItems = nullptr;
    // Tables that use this one as their saved copy drop it here, through the OnBeforeDestroy
    // handler from their own constructor, while this object is still whole.
    FEventLinks.Notify(&TBaseEventLink::OnBeforeDestroy, this);
    TMyOwnedCollection::BeforeDestruction();
}

// Returns null when the table is full, so callers must test the result. New rows take over the
// table's unit settings, which keeps them in step with the rows that SetAutoUnitDimByUnitCode and
// SetUnitCodeTableComp have already reached.
TBaseTableItem* TBaseTableItems::Add()
{
    if (TableIsFull())
        return nullptr;
    auto* row = static_cast<TBaseTableItem*>(TMyOwnedCollection::Add());
    row->SetAutoUnitStrByUnitCodeOn(FAutoUnitByUnitCodeOn);
    // Count already includes the new row, so the first row gets 1, the same base that ReNumbering
    // uses.
    row->SetNoIndex(Count());
    row->SetUnitCodeToUnitStrConverter(FUnitCodeToUnitStrConverter);
    return row;
}

bool TBaseTableItems::AddFromOtherItem(TBaseTableItem* Other)
{
    if (!Other)
        return false;
    TBaseTableItem* row = Add();
    if (!row)
        return false;
    // Comes after Add has numbered the row, so the copy ends up with the number of its source.
    row->Assign(Other);
    return true;
}

TBaseTableItem* TBaseTableItems::Insert(Integer Index)
{
    return static_cast<TBaseTableItem*>(TMyOwnedCollection::Insert(Index));
}

// Refuses at the minimum size. Loops that delete have to handle false, or they would never end.
bool TBaseTableItems::Delete(Integer Index)
{
    if (TableIsMinimalSize())
        return false;
    return TMyOwnedCollection::Delete(Index);
}

void TBaseTableItems::DelAllItems()
{
    // Rows go from the front until the minimum is reached: with a minimum of 3 and 5 rows, the
    // first two go and the last three stay. The break ends the loop if a deletion is refused for
    // another reason.
    TUpdateScope<TBaseTableItems> update(this);
    while (Count() > 0 && !TableIsEmpty())
        if (!Delete(0))
            break;
}

template <class Pred>
void TBaseTableItems::DeleteRowsWhere(Pred Predicate)
{
    // After a deletion the next row has moved to index i, so i advances only when a row stays.
    // With a minimum of 2 and four matching rows, the first two are deleted; the others are
    // refused and stepped over, and the loop still ends.
    TUpdateScope<TBaseTableItems> update(this);
    Integer i = 0;
    while (i < Count()) {
        // A row that may not go is stepped over.
        if (Predicate(GetItem(i)) && Delete(i))
            continue;
        ++i;
    }
}

void TBaseTableItems::DelAllSelectedItems()
{
    DeleteRowsWhere([](TBaseTableItem* row) { return row->Selected(); });
}

void TBaseTableItems::DelEmptyItems()
{
    DeleteRowsWhere([](TBaseTableItem* row) { return !row->ValueOkValid(); });
}

template <class F>
void TBaseTableItems::ForEachRowInUpdate(F&& Visit)
{
    // Count is read again on each pass, but Visit must not delete rows: the following row would
    // move to the current index and be missed. DeleteRowsWhere is the loop for that.
    TUpdateScope<TBaseTableItems> update(this);
    for (Integer i = 0; i < Count(); ++i)
        Visit(GetItem(i));
}

void TBaseTableItems::ClearAllSelectedItemsValue()
{
    ForEachRowInUpdate([](TBaseTableItem* row) {
        if (row->Selected())
            row->ClearItemValue();
    });
}

void TBaseTableItems::ClearAllItemsValue()
{
    ForEachRowInUpdate([](TBaseTableItem* row) { row->ClearItemValue(); });
}

void TBaseTableItems::MoveItemUp(TBaseTableItem* Row, Word StepUp)
{
    if (!Row || StepUp == 0 || Row->Collection() != this)
        return;
    // The target is held at the top: a row at index 2 moved up by 5 would land at -3 and goes to
    // 0.
    MoveItem(Row, std::max(Row->Index() - static_cast<Integer>(StepUp), 0));
}

void TBaseTableItems::MoveItemDown(TBaseTableItem* Row, Word StepDown)
{
    if (!Row || StepDown == 0 || Row->Collection() != this)
        return;
    // The target is held at the last row: in a table of 5, index 3 moved down by 4 gives 7 and
    // becomes 4.
    MoveItem(Row, std::min(Row->Index() + static_cast<Integer>(StepDown), Count() - 1));
}

// Looks for the row's number, not its position; the two differ when rows were moved or deleted
// without ReNumbering. Null when no row has the number.
TBaseTableItem* TBaseTableItems::FoundItem(Integer NoIndex) const
{
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->NoIndex() == NoIndex)
            return GetItem(i);
    return nullptr;
}

Integer TBaseTableItems::GetDownloadedItemNum() const
{
    Integer n = 0;
    for (Integer i = 0; i < Count(); ++i)
        n += GetItem(i)->GetItemDownloaded() ? 1 : 0;
    return n;
}

Integer TBaseTableItems::GetCheckedItemNum() const
{
    Integer n = 0;
    for (Integer i = 0; i < Count(); ++i)
        n += GetItem(i)->Checked() ? 1 : 0;
    return n;
}

Integer TBaseTableItems::GetValidItemNum() const
{
    Integer n = 0;
    for (Integer i = 0; i < Count(); ++i)
        n += GetItem(i)->ValueOkValid() ? 1 : 0;
    return n;
}

// Numbers follow the current order and start at 1, so index 0 gets 1.
void TBaseTableItems::ReNumbering()
{
    TUpdateScope<TBaseTableItems> update(this);
    for (Integer i = 0; i < Count(); ++i)
        GetItem(i)->SetNoIndex(i + 1);
}

void TBaseTableItems::SelectAll()
{
    ForEachRowInUpdate([](TBaseTableItem* row) { row->SetSelected(true); });
}

void TBaseTableItems::DeSelectAll()
{
    ForEachRowInUpdate([](TBaseTableItem* row) { row->SetSelected(false); });
}

void TBaseTableItems::SelectInvert()
{
    ForEachRowInUpdate([](TBaseTableItem* row) { row->SetSelected(!row->Selected()); });
}

void TBaseTableItems::CheckedAll()
{
    ForEachRowInUpdate([](TBaseTableItem* row) { row->SetChecked(true); });
}

void TBaseTableItems::UnCheckedAll()
{
    ForEachRowInUpdate([](TBaseTableItem* row) { row->SetChecked(false); });
}

void TBaseTableItems::CheckedInvert()
{
    ForEachRowInUpdate([](TBaseTableItem* row) { row->SetChecked(!row->Checked()); });
}

// A maximum of 0 means that no row can be added, a negative one means no limit, and a positive one
// is the limit itself: with 3, the table is full at three rows.
bool TBaseTableItems::TableIsFull() const
{
    return FTableMaxSize == 0 || (FTableMaxSize > 0 && Count() >= FTableMaxSize);
}

// With a minimum size set, exactly that many rows count as empty, because none of them may be
// deleted. DelAllItems uses this as its stop.
bool TBaseTableItems::TableIsEmpty() const
{
    if (FTableMinSize > 0)
        return Count() == FTableMinSize;
    return Count() == 0;
}

// False whenever no minimum is set, so Delete may then take the last row too.
bool TBaseTableItems::TableIsMinimalSize() const
{
    return FTableMinSize > 0 && Count() == FTableMinSize;
}

void TBaseTableItems::SetTableSize(Integer Value)
{
    if (Value == Count() || Value < 0)
        return;
    // A size above the maximum is refused as a whole and not cut down: with a maximum of 10,
    // asking for 12 leaves the table untouched.
    if (FTableMaxSize == 0 || (FTableMaxSize > 0 && FTableMaxSize < Value))
        return;
    const Integer before = Count();
    {
        TUpdateScope<TBaseTableItems> update(this);
        if (Value < Count()) {
            // The number of deletions is fixed beforehand, and they run from the end, so the
            // remaining rows keep their positions. With 8 rows, a minimum of 5 and a requested
            // size of 3, three of the five deletions succeed and the table stays at 5.
            for (Integer surplus = Count() - Value; surplus > 0; --surplus)
                if (!Delete(Count() - 1))
                    break;
        } else {
            while (Count() < Value) {
                // Growth ends early when Add finds the table full or InitNewItem fails; a row that
                // failed to initialise remains in the table.
                TBaseTableItem* row = Add();
                if (!row || !InitNewItem(row))
                    break;
            }
        }
    }
    // Compared with the size before, since the loops may have stopped without any effect. It comes
    // after the inner scope has closed, so that scope does not hold the report back.
    if (Count() != before)
        Changed();
}

void TBaseTableItems::SetTableMaxSize(Integer Value)
{
    if (Value == FTableMaxSize)
        return;
    // Stored before the table shrinks, because SetTableSize tests against it. Going from 10 to 4
    // with 6 rows, the requested size equals the new limit, passes the test and the last two rows
    // go.
    FTableMaxSize = Value;
    Changed();
    if (Value > 0 && Value < Count())
        SetTableSize(Value);
}

// Rows are filled up through SetTableSize, so a minimum above the maximum size adds nothing.
void TBaseTableItems::SetTableMinSize(Integer Value)
{
    if (Value == FTableMinSize)
        return;
    FTableMinSize = Value;
    Changed();
    // A table without rows stays so.
    if (Value > 0 && Count() > 0 && Count() < Value)
        SetTableSize(Value);
}

// The linked table's live row count is used only while this table's own flag is on; otherwise the
// stored number counts. That flag is separate from UsedSavedTableItems in the check settings,
// which GetTableItemsChangedState reads.
Integer TBaseTableItems::SavedTableSize() const
{
    if (FSavedTableItems && FUsedSavedTableItems)
        return FSavedTableItems->Count();
    return FSavedTableSize;
}

void TBaseTableItems::SetSavedTableSize(Integer Value)
{
    if (Value == FSavedTableSize)
        return;
    FSavedTableSize = Value;
    Changed();
}

void TBaseTableItems::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    FEventLinks.Notify(&TBaseEventLink::OnEnabledChanged, this);
    if (OnEnabledStateChanged)
        OnEnabledStateChanged(this);
}

// A table without rows reports unmodified, whatever the flag says.
bool TBaseTableItems::Modified() const
{
    return Count() > 0 && FModified;
}

void TBaseTableItems::SetAutoUnitDimByUnitCode(bool Value)
{
    if (Value == FAutoUnitByUnitCodeOn)
        return;
    // Stored before the loop, so rows added later get the same setting from Add.
    FAutoUnitByUnitCodeOn = Value;
    ForEachRowInUpdate([Value](TBaseTableItem* row) { row->SetAutoUnitStrByUnitCodeOn(Value); });
}

void TBaseTableItems::SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value)
{
    if (Value == FUnitCodeToUnitStrConverter)
        return;
    FUnitCodeToUnitStrConverter = Value;
    ForEachRowInUpdate([Value](TBaseTableItem* row) { row->SetUnitCodeToUnitStrConverter(Value); });
}

void TBaseTableItems::SetSavedTableItems(TBaseTableItems* Table)
{
    // A table cannot be its own saved copy: it would listen to its own changes, and restoring
    // would clear the rows it is about to read.
    if (Table == FSavedTableItems || Table == this)
        return;
    // One link object serves whichever table is the saved copy, so it has to leave the old table
    // before it joins the new one.
    if (FSavedTableItems)
        FSavedTableItems->UnRegisterLink(FSavedTableItemsLink.get());
    FSavedTableItems = Table;
    if (FSavedTableItems)
        FSavedTableItems->RegisterLink(FSavedTableItemsLink.get());
    if (FUsedSavedTableItems)
        DoChanged();
}

void TBaseTableItems::SavedTableItemsChanged()
{
    if (FUsedSavedTableItems)
        DoChanged();
}

// Looks at each row alone. Whether the rows fit together in order is left to TableCheckIsOk, which
// DoChanged runs only after this test has passed.
bool TBaseTableItems::Valid() const
{
    if (Count() == 0)
        return FAutoTableCheckSettings->EmptyTableIsValid();
    for (Integer i = 0; i < Count(); ++i)
        if (!GetItem(i)->ValueOkValid())
            return false;
    return true;
}

void TBaseTableItems::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TBaseTableItems*>(Source);
    if (!source) {
        TMyOwnedCollection::Assign(Source);
        return;
    }
    // Must come before Clear, which would otherwise empty the source as well.
    if (source == this)
        return;
    TUpdateScope<TBaseTableItems> update(this);
    Clear();
    FEnabled = source->FEnabled;
    // The limits are taken over before the rows, because Add tests them as the rows come in.
    FTableMaxSize = source->FTableMaxSize;
    FTableMinSize = source->FTableMinSize;
    // Taken through the getter: if the source follows a linked saved table, its current row count
    // becomes a fixed number here. The link itself is not copied.
    FSavedTableSize = source->SavedTableSize();
    FAutoUnitByUnitCodeOn = source->FAutoUnitByUnitCodeOn;
    FAutoRemoveEmptyItemsBeforeCheck = source->FAutoRemoveEmptyItemsBeforeCheck;
    FDuplicates = source->FDuplicates;
    FChangedTimeStamp = source->FChangedTimeStamp;
    FValueChangedTimeStamp = source->FValueChangedTimeStamp;
    // Through Add, so that this table's maximum size applies.
    for (Integer i = 0; i < source->Count(); ++i)
        AddFromOtherItem(source->GetItem(i));
    FModified = true;
    FTableItemsValidState = source->GetTableItemsValidState();
    FTableItemsChangedState = source->GetTableItemsChangedState();
    FTableItemsInsecureState = source->GetTableItemsInsecureState();
    // The settings are copied while the update scope is still open, so the new check mode is in
    // place when the scope closes.
    FAutoTableCheckSettings->Assign(source->FAutoTableCheckSettings.get());
}

// With checking switched off, the result of an earlier failed check must not linger, since
// GetTableItemsValidState would go on reporting the table as invalid.
void TBaseTableItems::AutoTableCheckSettingsChanged()
{
    if (FAutoTableCheckSettings->Mode() == tacMode_CheckOff)
        FTableCheckIsOkATAutoTableChecking = true;
}

// ---------------------------------------------------------------------------------------------------------
void TBaseTableItems::DoBeginUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
    if (OnBeginUpdate)
        OnBeginUpdate(this);
}

void TBaseTableItems::DoEndUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

void TBaseTableItems::DoChanged()
{
    // Changes made during an update are neither checked nor reported from here.
    if (UpdateInProgress())
        return;
    // The check's own changes (deleted empty rows, the selection of the wrong row) come back here while it
    // runs; they are reported but not checked again.
    if (!FAutoTableCheckingProgress && FAutoTableCheckSettings->Mode() == tacMode_CheckOnAfterChanged && Valid()) {
        FAutoTableCheckingProgress = true;
        TTableCheckError error = tce_NoError;
        bool passed = false;
        try {
            // Reached only when all rows are valid on their own, so a half-filled table is not
            // checked and the previous check result stays in force.
            passed = TableCheckIsOk(error, FAutoTableCheckSettings->SelectFirstWrongItem());
        } catch (...) {
            // Without this reset, an exception from a check handler would leave the flag set, and
            // no later change would be checked again.
            FAutoTableCheckingProgress = false;
            throw;
        }
        FAutoTableCheckingProgress = false;
        // For a table without rows the check returns false with tce_TableIsEmpty. Valid lets such
        // a table through only when the settings allow it, so it counts as passed here.
        FTableCheckIsOkATAutoTableChecking = passed || error == tce_TableIsEmpty;
    }
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    if (OnChanged)
        OnChanged(this);
}

void TBaseTableItems::DoItemSelected(TBaseTableItem* Item)
{
    if (!Item)
        return;
    NotifyRowLinks(FEventLinks, &TBaseTableEventLinks::OnItemSelected, static_cast<TObject*>(this), Item);
    if (OnItemSelected)
        OnItemSelected(this, Item);
}

void TBaseTableItems::Update(TCollectionItem* Item)
{
    if (auto* row = dynamic_cast<TBaseTableItem*>(Item)) {
        // The time stamps are taken over before the listeners run, so a handler that asks the
        // table already reads those of the changed row.
        FChangedTimeStamp = row->LastChangedTimeStamp();
        FValueChangedTimeStamp = row->LastValueChangedTimeStamp();
        NotifyRowLinks(FEventLinks, &TBaseTableEventLinks::OnItemChanged, static_cast<TObject*>(this), row);
        if (OnItemChanged)
            OnItemChanged(this, row);
    }
    TMyOwnedCollection::Update(Item);
    FModified = true;
}

// A deleted row reaches here twice (deleting, then extracting); it is reported once, as it leaves.
void TBaseTableItems::Notify(TCollectionItem* Item, TCollectionNotification Action)
{
    if (FDestroying)
        return;
    auto* row = dynamic_cast<TBaseTableItem*>(Item);
    if (Action == cnAdded) {
        NotifyRowLinks(FEventLinks, &TBaseTableEventLinks::OnItemAdd, static_cast<TObject*>(this), row);
        if (OnItemAdd)
            OnItemAdd(this, row);
        FModified = true;
    } else if (Action == cnExtracting) {
        NotifyRowLinks(FEventLinks, &TBaseTableEventLinks::OnItemDel, static_cast<TObject*>(this), row);
        if (OnItemDel)
            OnItemDel(this, row);
        FModified = true;
    }
}

// ---------------------------------------------------------------------------------------------------------
bool TBaseTableItems::ItemsAreDifferent(const TBaseTableItem* A, const TBaseTableItem* B) const
{
    // Two missing rows count as equal, one missing row as a difference.
    if (!A && !B)
        return false;
    if (!A || !B)
        return true;
    // Only the row numbers are compared here, not the values.
    return A->NoIndex() != B->NoIndex();
}

// Both have to hold: the stored state and the result of the last automatic check.
bool TBaseTableItems::GetTableItemsValidState() const
{
    return FTableItemsValidState && FTableCheckIsOkATAutoTableChecking;
}

// Two independent reasons: the contents differ from the linked saved table, or the row count
// differs from the saved size. With size checking on, a saved size of 5 and 4 rows, the table
// counts as changed even without a linked copy.
bool TBaseTableItems::GetTableItemsChangedState() const
{
    const TBaseTableAutoTableCheckSettings* settings = FAutoTableCheckSettings.get();
    if (settings->UsedSavedTableItems() && FSavedTableItems && !TablesCompareIsOk())
        return true;
    return settings->CheckTableSize() && SavedTableSize() != Count();
}

// For callers that need only yes or no; the error remains available in FTableCheckError.
bool TBaseTableItems::TableCheckIsOk(bool SelectFirstWrongItem)
{
    TTableCheckError error = tce_NoError;
    return TableCheckIsOk(error, SelectFirstWrongItem);
}

bool TBaseTableItems::TableCheckIsOk(TTableCheckError& Error, bool SelectFirstWrongItem)
{
    FTableCheckErrorCode = 0;
    bool result = false;
    Integer errorCode = 0;
    Error = tce_NoError;
    // Removal comes before the count is tested, so a table of nothing but invalid rows ends as
    // empty, unless a minimum size holds some of them back.
    if (FAutoRemoveEmptyItemsBeforeCheck)
        DelEmptyItems();
    // The first row is the default culprit: if a handler rejects the table without naming a row,
    // this is the one selected.
    TBaseTableItem* wrongItem = FirstItem();
    if (Count() == 0) {
        Error = tce_TableIsEmpty;
        wrongItem = nullptr;
    } else if (OnCheckTableBeforeSelfCheck) {
        // This handler replaces CheckRows altogether. The result starts as false, so the handler
        // must set it to true for the table to pass.
        OnCheckTableBeforeSelfCheck(this, result, Error, errorCode, wrongItem);
    } else {
        result = CheckRows(Error, wrongItem);
    }
    // Runs in all cases, the empty table included, and can still overrule the result, the error
    // and the row to be selected.
    if (OnCheckTableAfterSelfCheck)
        OnCheckTableAfterSelfCheck(this, result, Error, errorCode, wrongItem);
    FTableCheckError = Error;
    // A handler's own number is kept only together with tce_TableIsWrongShowErrorCode; for other
    // errors the enum value is stored. When CheckRows gives that error, the number stays 0 unless
    // the handler after the check fills it in.
    FTableCheckErrorCode = Error == tce_TableIsWrongShowErrorCode ? errorCode : static_cast<Integer>(Error);
    if (!(result && Error == tce_NoError) && SelectFirstWrongItem && wrongItem) {
        // Clears older selections first, so that the wrong row is the one left selected.
        DeSelectAll();
        wrongItem->SetSelected(true);
    }
    return result;
}

bool TBaseTableItems::CheckRows(TTableCheckError& Error, TBaseTableItem*& WrongItem)
{
    // The top bit of the code is ignored: 0x87 is treated like 7.
    constexpr Byte kCodeMask = 0x7F;
    if (Count() == 1) {
        // One row is never a table; a row that is in order alone still fails, with no error of its own.
        WrongItem = GetItem(0);
        Error = (CheckItemPair(WrongItem, nullptr) & kCodeMask) != 0 ? tce_TableItemsIsAllZero
                                                                      : tce_TableIsWrongErrorNotDefined;
        return false;
    }
    // Tells whether a code 1 still comes at the start of the table. Once a pair was in order, the
    // search for an all-zero rest is skipped.
    bool anyPairInOrder = false;
    for (Integer i = 0; i + 1 < Count(); ++i) {
        TBaseTableItem* prev = GetItem(i);
        TBaseTableItem* next = GetItem(i + 1);
        const Byte code = CheckItemPair(prev, next) & kCodeMask;
        if (code == 0) {
            anyPairInOrder = true;
            continue;
        }
        if (code == 1) {
            // Leading zero rows are allowed unless every row from here on is zero.
            Error = tce_TableFirstItemIsZero;
            WrongItem = prev;
            if (!anyPairInOrder) {
                bool allZero = true;
                // With no second row, CheckItemPair judges a row by itself; 2, 6 and 10 count as
                // zero here. A single row with another code ends the scan.
                for (Integer j = i; j < Count() && allZero; ++j) {
                    const Byte alone = CheckItemPair(GetItem(j), nullptr) & kCodeMask;
                    allZero = alone == 2 || alone == 6 || alone == 10;
                }
                if (allZero) {
                    Error = tce_TableItemsIsAllZero;
                    WrongItem = FirstItem();
                    return false;
                }
            }
            Error = tce_NoError;
            return true;
        }
        // The second row of the pair is blamed, because it breaks the order that the first one
        // set.
        WrongItem = next;
        switch (code) {
        case 7:
            Error = tce_TableInputFieldsNotMonotonIncrescen;
            break;
        case 8:
            Error = tce_TableInputFieldsNotMonotonDecreasing;
            break;
        case 11:
            Error = tce_TableOutputFieldsNotMonotonIncrescen;
            break;
        case 12:
            Error = tce_TableOutputFieldsNotMonotonDecreasing;
            break;
        case 14:
            Error = tce_TableIsWrongShowErrorCode;
            break;
        // Also takes the single-row codes 2, 6 and 10 when a pair returns them.
        default:
            Error = tce_TableIsWrongErrorNotDefined;
            break;
        }
        return false;
    }
    Error = tce_NoError;
    return true;
}

// Tables of different length are never equal, nor is a missing one; two empty tables are.
bool TBaseTableItems::TablesCompareIsOk(const TBaseTableItems* A, const TBaseTableItems* B) const
{
    if (!A || !B || A->Count() != B->Count())
        return false;
    for (Integer i = 0; i < A->Count(); ++i)
        if (ItemsAreDifferent(A->GetItem(i), B->GetItem(i)))
            return false;
    return true;
}

bool TBaseTableItems::SetTableAllItemsValueToSaved()
{
    TUpdateScope<TBaseTableItems> update(this);
    bool result = false;
    // With a linked saved table its rows replace the current ones; without one, each row restores
    // its own saved value.
    if (FSavedTableItems) {
        Clear();
        for (Integer i = 0; i < FSavedTableItems->Count(); ++i) {
            // Add refuses rows beyond the maximum size. With a maximum of 2 and three saved rows,
            // two are restored and the result is still true.
            if (!AddFromOtherItem(FSavedTableItems->GetItem(i)))
                continue;
            // AddFromOtherItem appends, so the last row is the copy just made.
            LastItem()->SetItemValueOkSaved();
            result = true;
        }
        // Restoring from an empty saved table is a success, although no row was copied.
        return result || FSavedTableItems->Count() == 0;
    }
    // The call stands before the "or", so each row is restored; the other way round, the first
    // success would skip the rest.
    for (Integer i = 0; i < Count(); ++i)
        result = GetItem(i)->SetItemValueToSaved() || result;
    return result;
}

bool TBaseTableItems::SetTableAllItemsValueOkSaved()
{
    TUpdateScope<TBaseTableItems> update(this);
    bool result = false;
    if (FSavedTableItems) {
        {
            // The inner block closes the saved table's scope before the saved size is stored
            // below.
            TUpdateScope<TBaseTableItems> savedUpdate(FSavedTableItems);
            FSavedTableItems->Clear();
            for (Integer i = 0; i < Count(); ++i) {
                TBaseTableItem* row = GetItem(i);
                // The row is marked before it is copied and its copy once more afterwards, so both
                // sides agree that the value is saved.
                row->SetItemValueOkSaved();
                if (!FSavedTableItems->AddFromOtherItem(row))
                    continue;
                FSavedTableItems->LastItem()->SetItemValueOkSaved();
                result = true;
            }
        }
        SetSavedTableSize(Count());
        FModified = false;
        return result || Count() == 0;
    }
    for (Integer i = 0; i < Count(); ++i)
        result = GetItem(i)->SetItemValueOkSaved() || result;
    SetSavedTableSize(Count());
    return result;
}

// ---------------------------------------------------------------------------------------------------------
TCustomBaseTableHolder::~TCustomBaseTableHolder()
{
    FreeAndNil(FBaseTableItems);
}

// The table is made here and not in a constructor, so the whole object is built when
// CreateBaseTableItems runs. Until then FBaseTableItems is null, which is why the other methods
// test it.
void TCustomBaseTableHolder::AfterConstruction()
{
    TMyComponent::AfterConstruction();
    FBaseTableItems = CreateBaseTableItems();
}

bool TCustomBaseTableHolder::GetEnabled() const
{
    return FBaseTableItems && FBaseTableItems->Enabled();
}

void TCustomBaseTableHolder::SetEnabled(bool Value)
{
    if (FBaseTableItems)
        FBaseTableItems->SetEnabled(Value);
}

void TCustomBaseTableHolder::RegisterLink(TBaseTableEventLinks* Link)
{
    if (FBaseTableItems)
        FBaseTableItems->RegisterLink(Link);
}

void TCustomBaseTableHolder::UnRegisterLink(TBaseTableEventLinks* Link)
{
    if (FBaseTableItems)
        FBaseTableItems->UnRegisterLink(Link);
}

TCustomUnitCodeTableComp* TCustomBaseTableHolder::UnitCodeTableComp() const
{
    return FBaseTableItems ? FBaseTableItems->UnitCodeTableComp() : nullptr;
}

void TCustomBaseTableHolder::SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value)
{
    if (FBaseTableItems)
        FBaseTableItems->SetUnitCodeTableComp(Value);
    // Asks the component to announce its removal. Notification then clears the pointer in the
    // table and its rows, which would otherwise point to a freed object.
    if (Value)
        Value->FreeNotification(this);
}

// Copies only the enabled state between holders; the rows are taken over through
// SetBaseTableItems.
void TCustomBaseTableHolder::Assign(TPersistent* Source)
{
    if (auto* source = dynamic_cast<TCustomBaseTableHolder*>(Source)) {
        SetEnabled(source->GetEnabled());
        return;
    }
    TMyComponent::Assign(Source);
}

void TCustomBaseTableHolder::Notification(TComponent* AComponent, TOperation Operation)
{
    TMyComponent::Notification(AComponent, Operation);
    if (Operation != opRemove || !AComponent || !FBaseTableItems)
        return;
    if (FBaseTableItems->UnitCodeTableComp() == AComponent)
        FBaseTableItems->SetUnitCodeTableComp(nullptr);
    // When another holder goes whose table serves as the saved copy here, the link is dropped
    // before that table is freed.
    auto* holder = dynamic_cast<TCustomBaseTableHolder*>(AComponent);
    if (holder && holder != this && holder->BaseTableItems() &&
        FBaseTableItems->SavedTableItems() == holder->BaseTableItems())
        FBaseTableItems->SetSavedTableItems(nullptr);
}

// This and the five methods after it only raise their event; without a handler they do nothing, so
// callers need no test of their own.
void TCustomBaseTableHolder::DoLoadStart()
{
    if (OnLoadStart)
        OnLoadStart(this);
}

void TCustomBaseTableHolder::DoLoadProgressItems(Integer TotalSize, Integer ProgressPoz)
{
    if (OnLoadProgressItems)
        OnLoadProgressItems(this, TotalSize, ProgressPoz);
}

void TCustomBaseTableHolder::DoLoadComplete(Integer NumberOfItems)
{
    if (OnLoadComplete)
        OnLoadComplete(this, NumberOfItems);
}

void TCustomBaseTableHolder::DoSaveStart()
{
    if (OnSaveStart)
        OnSaveStart(this);
}

void TCustomBaseTableHolder::DoSaveProgressItems(Integer TotalSize, Integer ProgressPoz)
{
    if (OnSaveProgressItems)
        OnSaveProgressItems(this, TotalSize, ProgressPoz);
}

void TCustomBaseTableHolder::DoSaveComplete(Integer NumberOfItems)
{
    if (OnSaveComplete)
        OnSaveComplete(this, NumberOfItems);
}

// Copies the contents and does not take over the pointer: the caller keeps its table, and
// listeners registered with this holder's table stay connected. Null and the holder's own table
// are ignored.
void TBaseTableHolder::SetBaseTableItems(TBaseTableItems* Value)
{
    if (FBaseTableItems && Value && Value != FBaseTableItems)
        FBaseTableItems->Assign(Value);
}
