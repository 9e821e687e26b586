/*
 * Exercises a table of rows, its observers and the holder component around it through small
 * descendants that the tests can steer. The test rows carry codes which the test table hands back
 * when rows are checked in pairs, so a test chooses the outcome of a check by setting fields
 * before it runs. Counters in the table show how often its hooks were called. Row order is read
 * back as lists of row numbers and events as lists of strings, and both are compared whole, so
 * order matters as much as content. Each test builds its own tables and shares no state with the
 * others.
 */
#include "parameters/BaseTableHolder.h"
#include "foundation/UnitCodeTableComp.h"
#include "platform/DateUtils.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace BaseTableHolderTestFile {

namespace {

using Log = std::vector<std::string>;

// A row with one value and its saved copy. As the first row of a pair it answers PairCode, alone it
// answers AloneCode.
class TTestRow : public TBaseTableItem
{
public:
    using TBaseTableItem::TBaseTableItem;

    // Compared by the table's ItemsAreDifferent, so two rows with different values make two tables
    // differ.
    double Value = 0;
    // Written by SetItemValueOkSaved and read back by SetItemValueToSaved. It starts at 0, so a
    // row filled with 1 by AddRow differs from its saved copy until it is saved.
    double Saved = 0;
    // The table's answer for this row and the one after it; 0 means the pair is in order. On the
    // last row of a table it is not used.
    Byte PairCode = 0;
    Byte AloneCode = 0;

    // What a user edit does in a descendant.
    void Edit(double v)
    {
        // The value and its validity come before the state update, because the new state depends
        // on validity: a new row without a valid value does not move on from
        // BTItemS_NewItemValueChanged. The begin and end calls make one update of the whole edit.
        BeginUpdate();
        Value = v;
        SetValueOkValid(true);
        UpdateItemStateAfterValueChange();
        DoValueChanged();
        EndUpdate();
    }
    bool SetItemValueOkSaved() override
    {
        // Reports success even when the value was already saved, unlike the way back below.
        Saved = Value;
        return true;
    }
    bool SetItemValueToSaved() override
    {
        // False tells the caller that nothing had to be restored. The table's own restore returns
        // false when its rows all answer so.
        if (Value == Saved)
            return false;
        Value = Saved;
        DoValueChanged();
        return true;
    }
    void AssignTo(TPersistent* Dest) override
    {
        // A destination of another kind skips these fields and gets just what the base class
        // copies.
        if (auto* d = dynamic_cast<TTestRow*>(Dest)) {
            d->Value = Value;
            d->Saved = Saved;
            d->PairCode = PairCode;
            d->AloneCode = AloneCode;
        }
        TBaseTableItem::AssignTo(Dest);
    }
};

class TTestTable : public TBaseTableItems
{
public:
    // The item class given here decides what Add and Insert create. The static casts to TTestRow
    // throughout the tests rest on it.
    explicit TTestTable(TPersistent* AOwner = nullptr) : TBaseTableItems(AOwner, TMyCollectionItemClass::Of<TTestRow>()) {}

    // An index outside the table gives null, since GetItem does and the cast keeps it.
    TTestRow* Row(int i) const { return static_cast<TTestRow*>(GetItem(i)); }
    TTestRow* AddRow(double value = 0, bool valid = true)
    {
        // Add gives null when the table is full, and that null is passed on to the caller.
        auto* row = static_cast<TTestRow*>(Add());
        if (row) {
            // Written straight to the field, without the state update and the change report that
            // Edit makes.
            row->Value = value;
            row->SetValueOkValid(valid);
        }
        return row;
    }
    // Row numbers in table order. They show both which rows are left and how they were moved,
    // because deleting and moving do not renumber.
    std::vector<int> Numbers() const
    {
        std::vector<int> result;
        for (int i = 0; i < Count(); ++i)
            result.push_back(Row(i)->NoIndex());
        return result;
    }
    // Gives positions counted from 0, not the row numbers that Numbers returns.
    std::vector<int> SelectedRows() const
    {
        std::vector<int> result;
        for (int i = 0; i < Count(); ++i)
            if (Row(i)->Selected())
                result.push_back(i);
        return result;
    }

    // How many InitNewItem calls succeed; negative means no limit. With 2, the first two calls
    // return true and the third returns false.
    int InitLimit = -1;
    // Counts refused calls too, and is not reset when InitLimit changes.
    int InitCalls = 0;
    // Counts pair checks and checks of a row alone together. Tests set it to 0 before the step
    // they measure.
    int PairChecks = 0;

    Byte CheckItemPair(TBaseTableItem* Prev, TBaseTableItem* Next) override
    {
        ++PairChecks;
        auto* prev = static_cast<TTestRow*>(Prev);
        // A null Next asks about the row by itself.
        return Next ? prev->PairCode : prev->AloneCode;
    }
    bool InitNewItem(TBaseTableItem* Item) override
    {
        // A null row is refused before it is counted.
        if (!Item)
            return false;
        ++InitCalls;
        return InitLimit < 0 || InitCalls <= InitLimit;
    }
    bool ItemsAreDifferent(const TBaseTableItem* A, const TBaseTableItem* B) const override
    {
        // The base class decides first, and the values are compared just when it finds no
        // difference. With A null, its answer of no difference stands.
        if (TBaseTableItems::ItemsAreDifferent(A, B))
            return true;
        return A && static_cast<const TTestRow*>(A)->Value != static_cast<const TTestRow*>(B)->Value;
    }
};

// The table has no owner object. The returned pointer holds it, so assigning a new table or
// calling reset destroys the old one.
TOwnedPtr<TTestTable> NewTable()
{
    return CreateOwned<TTestTable>();
}

class TTestHolder : public TBaseTableHolder
{
public:
    using TBaseTableHolder::TBaseTableHolder;
    // The cast holds because CreateBaseTableItems below makes a TTestTable.
    TTestTable* Table() const { return static_cast<TTestTable*>(BaseTableItems()); }

protected:
    // The holder asks for its table through this override. A holder without it has none, as the
    // bare holder in the last tests shows.
    TBaseTableItems* CreateBaseTableItems() override { return Create<TTestTable>(this); }
};

// A unit table that knows no units. The tests need it just as a component that can be linked and
// freed.
class TUnitTable : public TCustomUnitCodeTableComp
{
public:
    using TCustomUnitCodeTableComp::TCustomUnitCodeTableComp;
    using TCustomUnitCodeTableComp::GetUnitStrByUnitCode;
    // This override would hide the base class's other overloads of the same name; the using
    // declaration above keeps them callable.
    bool GetUnitStrByUnitCode(Word, QString&) override { return false; }
    Integer GetUnitClassTypeByUnitCode(Word) override { return 0; }
    bool GetAndFillUnitCodeListTo(QStringList*, bool, QChar, bool, bool) override { return false; }
};

} // namespace

// ---------------------------------------------------------------------------------------------------------
TEST(BaseTableSizeTest, TheMaximumSizeLimitsAddsAndSizeChanges)
{
    // -1: never full.
    auto table = NewTable();
    for (int i = 0; i < 50; ++i)
        ASSERT_NE(table->Add(), nullptr);
    EXPECT_FALSE(table->TableIsFull());

    // 0: full at once; TableSize does nothing, only Insert (which checks no limit) gets a row in.
    table = NewTable();
    table->SetTableMaxSize(0);
    EXPECT_TRUE(table->TableIsFull());
    EXPECT_EQ(table->Add(), nullptr);
    // The request for 3 rows is turned down before a row is made, which is why InitCalls is still
    // 0 below.
    table->SetTableSize(3);
    EXPECT_EQ(table->Count(), 0);
    EXPECT_EQ(table->InitCalls, 0);
    ASSERT_NE(table->Insert(0), nullptr);
    EXPECT_EQ(table->Count(), 1);

    // A positive maximum: TableSize beyond it does nothing; up to it each new row passes InitNewItem.
    table = NewTable();
    table->SetTableMaxSize(4);
    // A size of 5 against a maximum of 4 is dropped as a whole, not cut down to 4.
    table->SetTableSize(5);
    EXPECT_EQ(table->Count(), 0);
    table->SetTableSize(4);
    EXPECT_EQ(table->Count(), 4);
    EXPECT_EQ(table->InitCalls, 4);
    EXPECT_TRUE(table->TableIsFull());
    EXPECT_EQ(table->Add(), nullptr);
    // A full table answers false here, where Add answers null.
    EXPECT_FALSE(table->AddFromOtherItem(table->Row(0)));
    // A negative size is ignored and the four rows stay.
    table->SetTableSize(-1);
    EXPECT_EQ(table->Count(), 4);
}

TEST(BaseTableSizeTest, GrowingStopsAtTheFirstRowInitNewItemRefusesAndShrinkingCutsFromTheEnd)
{
    auto table = NewTable();
    // Calls 1 and 2 are within the limit and the third returns false, so growth towards 5 ends
    // with three rows.
    table->InitLimit = 2;
    table->SetTableSize(5);
    // The refused row stays.
    EXPECT_EQ(table->Count(), 3);
    EXPECT_EQ(table->Numbers(), (std::vector<int>{1, 2, 3}));

    // InitCalls already stands at 3, so with the limit of 2 still set the next new row would be
    // refused as well.
    table->InitLimit = -1;
    table->SetTableSize(6);
    table->SetTableSize(2);
    EXPECT_EQ(table->Numbers(), (std::vector<int>{1, 2}));
}

TEST(BaseTableSizeTest, LoweringTheMaximumCutsRowsButNotBelowAPositiveMinimum)
{
    auto table = NewTable();
    table->SetTableSize(6);
    table->SetTableMaxSize(4);
    EXPECT_EQ(table->Numbers(), (std::vector<int>{1, 2, 3, 4}));

    // The new maximum of 2 is stored as given although it lies below the minimum of 3. The four
    // rows are cut to three, where the minimum stops the cut.
    table->SetTableMinSize(3);
    table->SetTableMaxSize(2);
    EXPECT_EQ(table->TableMaxSize(), 2);
    EXPECT_EQ(table->Numbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(table->TableIsMinimalSize());
    // At the minimum both ways of deleting a single row refuse and report false.
    EXPECT_FALSE(table->Delete(0));
    EXPECT_FALSE(table->DelItem(2));
    EXPECT_EQ(table->Count(), 3);
}

TEST(BaseTableSizeTest, APositiveMinimumNeitherFillsNorCountsAnEmptyTable)
{
    auto table = NewTable();
    // TableIsEmpty compares with the minimum here: 0 rows against a minimum of 3 gives false,
    // while 3 rows below give true. TableIsReallyEmpty asks for no rows at all.
    table->SetTableMinSize(3);
    EXPECT_EQ(table->Count(), 0);
    EXPECT_FALSE(table->TableIsEmpty());
    EXPECT_TRUE(table->TableIsReallyEmpty());
    EXPECT_FALSE(table->TableIsMinimalSize());

    // A table with a row grows to the minimum, which then counts as empty.
    table = NewTable();
    table->Add();
    table->SetTableMinSize(3);
    EXPECT_EQ(table->Count(), 3);
    EXPECT_TRUE(table->TableIsEmpty());
    EXPECT_FALSE(table->TableIsReallyEmpty());

    // From seven rows DelAllItems goes down to the minimum of three and leaves those in place.
    table->SetTableSize(7);
    table->DelAllItems();
    EXPECT_EQ(table->Count(), 3);

    // Without a minimum everything goes.
    table->SetTableMinSize(0);
    table->DelAllItems();
    EXPECT_EQ(table->Count(), 0);
    EXPECT_TRUE(table->TableIsEmpty());
}

TEST(BaseTableSizeTest, DeletingSelectedAndEmptyRowsStepsOverRowsThatMustStay)
{
    auto table = NewTable();
    // The rows at positions 1 and 3, numbered 2 and 4, get no valid value. With five rows and a
    // minimum of 4, just one of them can go, and the search from the top takes number 2.
    for (int i = 0; i < 5; ++i)
        table->AddRow(i, i % 2 == 0);
    table->SetTableMinSize(4);
    table->DelEmptyItems();
    // Row 4 holds no valid value either, but the minimum keeps it.
    EXPECT_EQ(table->Numbers(), (std::vector<int>{1, 3, 4, 5}));

    table->SetTableMinSize(0);
    // Positions 1 and 2 now hold the rows numbered 3 and 4. They are neighbours on purpose: a loop
    // that moved forward after deleting the first would step over the second.
    table->Row(1)->SetSelected(true);
    table->Row(2)->SetSelected(true);
    table->DelAllSelectedItems();
    EXPECT_EQ(table->Numbers(), (std::vector<int>{1, 5}));
    // Two rows are left, so position 2 is just past the end.
    EXPECT_FALSE(table->Delete(2));
}

TEST(BaseTableSizeTest, ModifiedReadsFalseWithoutRows)
{
    auto table = NewTable();
    EXPECT_FALSE(table->Modified());
    table->Add();
    EXPECT_TRUE(table->Modified());
    // Deleting the last row is itself a change, yet without rows the table reads as not modified.
    table->Delete(0);
    EXPECT_FALSE(table->Modified());
    table->Add();
    EXPECT_TRUE(table->Modified());
}

// ---------------------------------------------------------------------------------------------------------
TEST(BaseTableRowTest, AddedRowsAreNumberedInsertedOnesWaitForReNumbering)
{
    auto table = NewTable();
    table->Add();
    table->Add();
    auto* inserted = table->Insert(1);
    EXPECT_EQ(table->Numbers(), (std::vector<int>{1, -1, 2}));
    // The new row is numbered by the row count, which is now 4, and not by adding one to the last
    // number, which is 2.
    table->Add();
    EXPECT_EQ(table->Numbers(), (std::vector<int>{1, -1, 2, 4}));
    // FoundItem searches by row number, so -1 finds the inserted row that has no number yet.
    EXPECT_EQ(table->FoundItem(-1), inserted);
    table->ReNumbering();
    EXPECT_EQ(table->Numbers(), (std::vector<int>{1, 2, 3, 4}));

    // Numbers below -1 are refused.
    inserted->SetNoIndex(-2);
    EXPECT_EQ(inserted->NoIndex(), 2);

    // Moves clamp to the ends; a zero step or a foreign row does nothing.
    table->MoveItemUp(table->Row(3), 10);
    EXPECT_EQ(table->Numbers(), (std::vector<int>{4, 1, 2, 3}));
    // The integer form takes a row number, not a position: number 4 stands at the top and goes two
    // places down, behind 1 and 2.
    table->MoveItemDown(4, 2);
    EXPECT_EQ(table->Numbers(), (std::vector<int>{1, 2, 4, 3}));
    table->MoveItemDown(1, 0);
    auto other = NewTable();
    table->MoveItemUp(other->Add(), 1);
    // No row has the number 99, so nothing moves.
    table->MoveItemUp(99, 1);
    EXPECT_EQ(table->Numbers(), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(table->GetItem(4), nullptr);
    EXPECT_EQ(table->GetItem(-1), nullptr);
}

TEST(BaseTableRowTest, StatesAfterAUserEditFollowTheRowsState)
{
    struct Case
    {
        const char* name;
        // Brings a new row into its starting state before the one edit that the test judges.
        std::function<void(TTestRow*)> prepare;
        TBaseTableItemItemState expected;
    };
    // An edit takes an uninitialised row to BTItemS_NewItemValueChanged and the next edit takes it
    // to BTItemS_ItemValueChanged, where it stays. Downloaded and wrong rows go straight to the
    // latter, and a confirmed row keeps its state.
    const std::vector<Case> cases = {
        {"uninitialised", [](TTestRow*) {}, BTItemS_NewItemValueChanged},
        {"new and valid", [](TTestRow* r) { r->Edit(1); }, BTItemS_ItemValueChanged},
        {"downloaded", [](TTestRow* r) { r->SetItemOkDownloaded(); }, BTItemS_ItemValueChanged},
        {"wrong", [](TTestRow* r) { r->SetItemValueWrong(); }, BTItemS_ItemValueChanged},
        {"ok stays ok", [](TTestRow* r) { r->SetItemOk(); }, BTItemS_ItemValueOk},
        {"changed stays changed",
         [](TTestRow* r) {
             // The first edit makes the row new and changed, the second makes it changed. The edit
             // in the loop is thus the third and must leave the state alone.
             r->Edit(1);
             r->Edit(2);
         },
         BTItemS_ItemValueChanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = NewTable();
        // Add is used instead of AddRow so that the row's value is not yet marked valid when
        // prepare runs.
        auto* row = static_cast<TTestRow*>(table->Add());
        c.prepare(row);
        row->Edit(5);
        EXPECT_EQ(row->ItemState(), c.expected);
    }

    // A new row whose value is not valid keeps its state.
    auto table = NewTable();
    auto* row = static_cast<TTestRow*>(table->Add());
    // The first call leaves the uninitialised state. With a valid value the second would go on to
    // BTItemS_ItemValueChanged, as in the case "new and valid".
    row->UpdateItemStateAfterValueChange();
    row->UpdateItemStateAfterValueChange();
    EXPECT_EQ(row->ItemState(), BTItemS_NewItemValueChanged);
}

TEST(BaseTableRowTest, ConfirmedDownloadedAndWrongRowsHoldAValidValueAndRankForDisplay)
{
    auto table = NewTable();
    auto* row = static_cast<TTestRow*>(table->Add());
    // GetItemState gives a number for display: 0 for an uninitialised row, and below 5 for wrong,
    // 3 for downloaded and 4 for confirmed.
    EXPECT_EQ(row->GetItemState(), 0);
    EXPECT_FALSE(row->ValueOkValid());

    // Marking the row wrong makes its value valid, although it was not before.
    row->SetItemValueWrong();
    EXPECT_TRUE(row->ValueOkValid());
    EXPECT_EQ(row->GetItemState(), 5);

    row->SetItemOkDownloaded();
    EXPECT_EQ(row->GetItemState(), 3);
    EXPECT_TRUE(row->ItemDownloaded());
    EXPECT_TRUE(row->IsItemStateDownloadedOk());
    // Downloaded means downloaded with a valid value.
    row->SetValueOkValid(false);
    EXPECT_FALSE(row->ItemOkAndDownloaded());
    // Already in that state: nothing happens, the value stays invalid.
    row->SetItemOkDownloaded();
    EXPECT_FALSE(row->ValueOkValid());

    // Confirming replaces the downloaded state and makes the value valid again, so the row no
    // longer counts as downloaded.
    row->SetItemOk();
    EXPECT_EQ(row->GetItemState(), 4);
    EXPECT_TRUE(row->ValueOkValid());
    EXPECT_EQ(table->GetDownloadedItemNum(), 0);

    row->SetStatus(QStringLiteral("bad"));
    row->SetSelected(true);
    // Clearing resets the state, the validity and the status text but leaves the selection, so a
    // selected row can be cleared and stay selected.
    row->ClearItemValue();
    EXPECT_EQ(row->ItemState(), BTItemS_UnInitialized);
    EXPECT_FALSE(row->ValueOkValid());
    EXPECT_TRUE(row->Status().isEmpty());
    EXPECT_TRUE(row->Selected());
}

TEST(BaseTableRowTest, CountersAndMarks)
{
    auto table = NewTable();
    // Row 3 starts without a valid value; the other three are valid.
    for (int i = 0; i < 4; ++i)
        table->AddRow(i, i != 3);
    table->Row(0)->SetItemOkDownloaded();
    table->Row(3)->SetItemOkDownloaded();
    // Has to follow SetItemOkDownloaded, which made the value valid. Row 3 then drops out of both
    // downloaded counts, leaving row 0 alone.
    table->Row(3)->SetValueOkValid(false);
    EXPECT_EQ(table->GetDownloadedItemNum(), 1);
    EXPECT_EQ(table->GetDownloadedOkItemNum(), 1);
    EXPECT_EQ(table->GetValidItemNum(), 3);

    table->Row(1)->SetChecked(true);
    // With row 1 checked out of four, inverting checks rows 0, 2 and 3.
    table->CheckedInvert();
    EXPECT_EQ(table->GetCheckedItemNum(), 3);
    EXPECT_FALSE(table->Row(1)->Checked());
    table->UnCheckedAll();
    EXPECT_EQ(table->GetCheckedItemNum(), 0);
    table->CheckedAll();
    EXPECT_EQ(table->GetCheckedItemNum(), 4);

    table->Row(2)->SetSelected(true);
    table->SelectInvert();
    EXPECT_EQ(table->SelectedRows(), (std::vector<int>{0, 1, 3}));
    // Rows 0, 1 and 3 are selected and lose their values, so row 2 is the one valid row left.
    table->ClearAllSelectedItemsValue();
    EXPECT_EQ(table->GetValidItemNum(), 1);
    table->SelectAll();
    table->ClearAllItemsValue();
    EXPECT_EQ(table->GetValidItemNum(), 0);
    table->DeSelectAll();
    EXPECT_TRUE(table->SelectedRows().empty());
}

// ---------------------------------------------------------------------------------------------------------
namespace {

// A table with an observer record and its own events writing to one log.
struct ObservedTable
{
    // Declared first and so destroyed last: the handlers of the link and the table write to it and
    // must still find it if they fire while those two are being destroyed.
    Log log;
    TOwnedPtr<TTestTable> table = NewTable();
    TOwnedPtr<TBaseTableEventLinks> link = CreateOwned<TBaseTableEventLinks>(nullptr);

    // Gives the row number as text, or "none" when an event brings no row.
    static std::string Name(TBaseTableItem* row) { return row ? std::to_string(row->NoIndex()) : "none"; }

    ObservedTable()
    {
        // The handlers keep the address of this object, so it must stay where it was built.
        link->OnItemAdd = [this](TObject*, TBaseTableItem*) { log.push_back("link add"); };
        link->OnItemDel = [this](TObject*, TBaseTableItem* r) { log.push_back("link del " + Name(r)); };
        link->OnItemChanged = [this](TObject*, TBaseTableItem* r) { log.push_back("link item " + Name(r)); };
        link->OnItemSelected = [this](TObject*, TBaseTableItem* r) { log.push_back("link selected " + Name(r)); };
        link->OnChanged = [this](TObject*) { log.push_back("link changed"); };
        link->OnBeginUpdate = [this](TObject*) { log.push_back("link begin"); };
        link->OnEndUpdate = [this](TObject*) { log.push_back("link end"); };
        link->OnEnabledStateChanged = [this](TObject*) { log.push_back("link enabled"); };
        table->RegisterLink(link.get());
        // The second registration of the same link must add nothing; otherwise its entries would
        // appear twice in the logs compared below.
        table->RegisterLink(link.get());
        table->OnItemAdd = [this](TObject*, TBaseTableItem*) { log.push_back("add"); };
        table->OnItemDel = [this](TObject*, TBaseTableItem* r) { log.push_back("del " + Name(r)); };
        table->OnItemChanged = [this](TObject*, TBaseTableItem* r) { log.push_back("item " + Name(r)); };
        table->OnItemSelected = [this](TObject*, TBaseTableItem* r) { log.push_back("selected " + Name(r)); };
        table->OnChanged = [this](TObject*) { log.push_back("changed"); };
        table->OnEnabledStateChanged = [this](TObject*) { log.push_back("enabled"); };
    }
};

} // namespace

TEST(BaseTableNotificationTest, ObserversHearEachRowEventBeforeTheTableAndADeletionOnce)
{
    ObservedTable t;
    t.table->Add();
    // One Add brings two rounds of changed, the first with the add and the second with the new
    // row's own item event.
    EXPECT_EQ(t.log, (Log{"link add", "add", "link changed", "changed", "link item 1", "item 1", "link changed",
                          "changed"}));

    t.log.clear();
    auto* row = t.table->Row(0);
    Log rowLog;
    // The row's own event brings its position, 0 here, while the log entries use the row number,
    // 1.
    row->OnChanged = [&](TObject*, Integer index) { rowLog.push_back("row " + std::to_string(index)); };
    // Selecting counts as a change of the row, so the item and changed events come first and the
    // selected event closes the sequence.
    row->SetSelected(true);
    EXPECT_EQ(t.log, (Log{"link item 1", "item 1", "link changed", "changed", "link selected 1", "selected 1"}));
    EXPECT_EQ(rowLog, Log{"row 0"});

    t.log.clear();
    t.table->Delete(0);
    EXPECT_EQ(t.log, (Log{"link del 1", "del 1", "link changed", "changed"}));

    // Inside an update the table tells once, at the end.
    t.log.clear();
    t.table->SetTableSize(2);
    EXPECT_EQ(t.log.front(), "link begin");
    // Whole entries are compared, so "link changed" is not counted. Two separate calls of Add
    // would give four, at two for each as seen above.
    EXPECT_EQ(std::count(t.log.begin(), t.log.end(), "changed"), 2);

    t.log.clear();
    t.table->SetEnabled(false);
    // The state does not change the second time, so no event follows.
    t.table->SetEnabled(false);
    EXPECT_EQ(t.log, (Log{"link enabled", "enabled"}));

    // One call undoes both registrations. A link still registered would put "link add" in front of
    // "add".
    t.table->UnRegisterLink(t.link.get());
    t.log.clear();
    t.table->Add();
    EXPECT_EQ(t.log.front(), "add");
}

TEST(BaseTableNotificationTest, ARowChangeStampsTheTable)
{
    // Set before the table is made, so the stamp taken by the edit reads exactly 100.0.
    TScopedClock clock([] { return 100.0; });
    auto table = NewTable();
    auto* row = table->AddRow();
    row->Edit(3);
    EXPECT_EQ(table->LastChanged(), 100.0);
}

// ---------------------------------------------------------------------------------------------------------
TEST(BaseTableCheckTest, PairCodesGiveTheErrorAndTheWrongRow)
{
    struct Case
    {
        const char* name;
        // Rows 0 and 1 form pair 0. A code there blames the second row of the pair, so 8 at index
        // 0 gives wrong row 1 and 7 at index 1 gives wrong row 2.
        std::vector<Byte> pair;  // codes of rows 0..n-2 as first of a pair
        std::vector<Byte> alone; // codes of each row alone
        bool ok;
        TTableCheckError error;
        int wrongRow; // the row selected afterwards, -1 for none
    };
    // Code 1 on the first pair leads to the rows being asked alone: the answers 2, 6 and 10 fail
    // as all zero and row 0 is blamed, while a 0 among them lets the table pass. After a pair in
    // order, code 1 does no harm. Bit 7 is dropped first, so 0x87 counts as 7 and 0x80 as 0.
    const std::vector<Case> cases = {
        {"all in order", {0, 0}, {0, 0, 0}, true, tce_NoError, -1},
        {"inputs not rising", {0, 7}, {0, 0, 0}, false, tce_TableInputFieldsNotMonotonIncrescen, 2},
        {"inputs not falling", {8, 0}, {0, 0, 0}, false, tce_TableInputFieldsNotMonotonDecreasing, 1},
        {"outputs not rising", {11, 0}, {0, 0, 0}, false, tce_TableOutputFieldsNotMonotonIncrescen, 1},
        {"outputs not falling", {0, 12}, {0, 0, 0}, false, tce_TableOutputFieldsNotMonotonDecreasing, 2},
        {"bit 7 ignored", {0x80 | 7, 0}, {0, 0, 0}, false, tce_TableInputFieldsNotMonotonIncrescen, 1},
        {"bit 7 alone is in order", {0x80, 0x80}, {0, 0, 0}, true, tce_NoError, -1},
        {"undefined 2", {2, 0}, {0, 0, 0}, false, tce_TableIsWrongErrorNotDefined, 1},
        {"undefined 13", {0, 13}, {0, 0, 0}, false, tce_TableIsWrongErrorNotDefined, 2},
        {"undefined 15", {15, 0}, {0, 0, 0}, false, tce_TableIsWrongErrorNotDefined, 1},
        {"error a hook explains", {14, 0}, {0, 0, 0}, false, tce_TableIsWrongShowErrorCode, 1},
        {"leading zero, rest all zero", {1, 0}, {2, 6, 10}, false, tce_TableItemsIsAllZero, 0},
        {"leading zero, a later row not zero", {1, 0}, {2, 0, 10}, true, tce_NoError, -1},
        {"zero after a pair in order", {0, 1}, {2, 2, 2}, true, tce_NoError, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = NewTable();
        for (size_t i = 0; i < c.alone.size(); ++i) {
            auto* row = table->AddRow(static_cast<double>(i));
            row->AloneCode = c.alone[i];
            // The last row starts no pair, so the list of pair codes is one shorter and the row
            // gets 0.
            row->PairCode = i < c.pair.size() ? c.pair[i] : 0;
        }
        // Two rows are selected beforehand to show both outcomes: a failed check leaves just the
        // wrong row selected, and a passed one leaves the selection as it was.
        table->Row(0)->SetSelected(true);
        table->Row(1)->SetSelected(true);
        // Starts with a value that none of the cases expects, so a check that did not write its
        // result would show up.
        TTableCheckError error = tce_TableIsEmpty;
        EXPECT_EQ(table->TableCheckIsOk(error, true), c.ok);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(table->TableCheckError(), c.error);
        // The code repeats the number of the error, except for the error whose code a hook must
        // supply. No hook is set here, so it stays 0.
        const int expectedCode = c.error == tce_TableIsWrongShowErrorCode ? 0 : static_cast<int>(c.error);
        EXPECT_EQ(table->TableCheckErrorCode(), expectedCode);
        if (c.wrongRow >= 0) {
            EXPECT_EQ(table->SelectedRows(), std::vector<int>{c.wrongRow});
        } else {
            EXPECT_EQ(table->SelectedRows(), (std::vector<int>{0, 1}));
        }
    }
}

TEST(BaseTableCheckTest, EmptyAndOneRowTables)
{
    auto table = NewTable();
    TTableCheckError error = tce_NoError;
    EXPECT_FALSE(table->TableCheckIsOk(error, true));
    EXPECT_EQ(error, tce_TableIsEmpty);
    EXPECT_EQ(table->TableCheckErrorCode(), 1);

    // Rows without a valid value go first, so such a table checks as empty.
    table->AddRow(1, false);
    table->AddRow(2, false);
    EXPECT_FALSE(table->TableCheckIsOk(error, false));
    EXPECT_EQ(error, tce_TableIsEmpty);
    // The check changes the table itself: both rows are deleted, not merely passed over.
    EXPECT_EQ(table->Count(), 0);

    // One row never passes: a row that is zero alone is all zero, one that is not fails undefined.
    auto* row = table->AddRow(1);
    EXPECT_FALSE(table->TableCheckIsOk(error, false));
    EXPECT_EQ(error, tce_TableIsWrongErrorNotDefined);
    row->AloneCode = 2;
    // This form takes just the choice to select the wrong row; the error is read from the table
    // afterwards.
    EXPECT_FALSE(table->TableCheckIsOk(true));
    EXPECT_EQ(table->TableCheckError(), tce_TableItemsIsAllZero);
    EXPECT_TRUE(row->Selected());

    // A pair check of 0 everywhere: two rows pass.
    row->AloneCode = 0;
    table->AddRow(2);
    EXPECT_TRUE(table->TableCheckIsOk(error, false));
    EXPECT_EQ(error, tce_NoError);

    // Without the automatic removal an invalid row takes part.
    table->SetAutoRemoveEmptyItemsBeforeCheckTable(false);
    table->AddRow(3, false);
    EXPECT_TRUE(table->TableCheckIsOk(false));
    EXPECT_EQ(table->Count(), 3);
}

TEST(BaseTableCheckTest, HooksDecideBeforeAndCorrectAfterTheRowsCheck)
{
    auto table = NewTable();
    // The rows check would fail on this code, so the pass below can come just from the hook.
    table->AddRow(1)->PairCode = 7;
    table->AddRow(2);

    // With this verdict from the hook the rows are not looked at, which the count of 0 pair checks
    // confirms.
    table->OnCheckTableBeforeSelfCheck = [](TObject*, bool& ok, TTableCheckError& error, Integer&, TBaseTableItem*&) {
        ok = true;
        error = tce_NoError;
    };
    EXPECT_TRUE(table->TableCheckIsOk(true));
    EXPECT_EQ(table->PairChecks, 0);

    table->OnCheckTableBeforeSelfCheck = nullptr;
    TBaseTableItem* seenWrong = nullptr;
    int afterCalls = 0;
    // Runs with the result of the rows check and may replace it: the wrong row arrives as row 1
    // and leaves as row 0, and the row selected afterwards is row 0.
    table->OnCheckTableAfterSelfCheck = [&](TObject*, bool& ok, TTableCheckError& error, Integer& code,
                                            TBaseTableItem*& wrong) {
        ++afterCalls;
        seenWrong = wrong;
        EXPECT_FALSE(ok);
        error = tce_TableIsWrongShowErrorCode;
        code = 77;
        // On the empty table further down Row(0) is null, so no wrong row is named there.
        wrong = table->Row(0);
    };
    EXPECT_FALSE(table->TableCheckIsOk(true));
    EXPECT_EQ(seenWrong, table->Row(1));
    EXPECT_EQ(table->TableCheckError(), tce_TableIsWrongShowErrorCode);
    EXPECT_EQ(table->TableCheckErrorCode(), 77);
    EXPECT_EQ(table->SelectedRows(), std::vector<int>{0});

    // The after hook also runs on an empty table.
    table->DelAllItems();
    afterCalls = 0;
    EXPECT_FALSE(table->TableCheckIsOk(false));
    EXPECT_EQ(afterCalls, 1);
    EXPECT_EQ(seenWrong, nullptr);
    EXPECT_EQ(table->TableCheckErrorCode(), 77);
}

TEST(BaseTableCheckTest, TheAutomaticCheckFollowsChangesOfAValidTableOnce)
{
    auto table = NewTable();
    auto* settings = table->AutoTableCheckSettings();
    settings->SetSelectFirstWrongItem(true);
    table->AddRow(1);
    table->AddRow(2);
    table->AddRow(3);
    // Switched on after the three rows are in, so that adding them is not part of what is tested.
    settings->SetMode(tacMode_CheckOnAfterChanged);
    EXPECT_TRUE(table->TableCheckIsOkAtAutoTableChecking());

    // The check selects the wrong row; the changes that brings are reported but not checked again.
    table->Row(1)->PairCode = 8;
    // Writing PairCode reports nothing; the status change starts the check. Three rows make two
    // pairs, so a count of 2 means one pass, where a second pass would give 4. The 8 belongs to
    // the pair of rows 1 and 2, so row 2 is selected.
    table->PairChecks = 0;
    table->Row(1)->SetStatus(QStringLiteral("edited"));
    EXPECT_EQ(table->PairChecks, 2);
    EXPECT_FALSE(table->TableCheckIsOkAtAutoTableChecking());
    EXPECT_FALSE(table->GetTableItemsValidState());
    EXPECT_EQ(table->TableCheckError(), tce_TableInputFieldsNotMonotonDecreasing);
    EXPECT_EQ(table->SelectedRows(), std::vector<int>{2});

    // An invalid table is not checked.
    table->Row(1)->PairCode = 0;
    table->PairChecks = 0;
    table->Row(0)->SetValueOkValid(false);
    EXPECT_EQ(table->PairChecks, 0);
    EXPECT_FALSE(table->TableCheckIsOkAtAutoTableChecking());

    // Switching the check off passes the verdict.
    settings->SetMode(tacMode_CheckOff);
    EXPECT_TRUE(table->TableCheckIsOkAtAutoTableChecking());
    EXPECT_TRUE(table->GetTableItemsValidState());

    // An empty table counts as passed when it may be empty.
    auto empty = NewTable();
    empty->AutoTableCheckSettings()->SetEmptyTableIsValid(true);
    empty->AutoTableCheckSettings()->SetMode(tacMode_CheckOnAfterChanged);
    empty->AddRow(1)->PairCode = 7;
    empty->AddRow(2);
    // The code 7 was set after its row was added; this change brings a check with both rows filled
    // in.
    empty->Row(0)->SetStatus(QStringLiteral("x"));
    EXPECT_FALSE(empty->TableCheckIsOkAtAutoTableChecking());
    empty->DelAllItems();
    // The error still says that the table is empty, while the verdict passes because of the
    // setting.
    EXPECT_EQ(empty->TableCheckError(), tce_TableIsEmpty);
    EXPECT_TRUE(empty->TableCheckIsOkAtAutoTableChecking());
}

TEST(BaseTableCheckTest, ValidityOfATable)
{
    auto table = NewTable();
    // An empty table is not valid unless the settings allow it. Once there are rows, one without a
    // valid value is enough to make the table invalid.
    EXPECT_FALSE(table->Valid());
    table->AutoTableCheckSettings()->SetEmptyTableIsValid(true);
    EXPECT_TRUE(table->Valid());
    table->AddRow(1);
    table->AddRow(2, false);
    EXPECT_FALSE(table->Valid());
    table->Row(1)->SetValueOkValid(true);
    EXPECT_TRUE(table->Valid());
}

// ---------------------------------------------------------------------------------------------------------
TEST(BaseTableSavedCopyTest, TakingAndRestoringTheSavedState)
{
    // Before the tables: the table reports a change when its saved copy goes.
    Log log;
    auto table = NewTable();
    auto saved = NewTable();
    table->AddRow(1);
    table->AddRow(2);
    // Attached after the rows are added, so the log starts with the linking of the copy.
    table->OnChanged = [&](TObject*) { log.push_back("changed"); };
    table->SetSavedTableItems(saved.get());
    EXPECT_EQ(log, Log{"changed"});
    // Two rows stand against none in the copy.
    EXPECT_FALSE(table->TablesCompareIsOk());
    EXPECT_TRUE(table->GetTableItemsChangedState());

    // Brings the rows into the copy and clears Modified. The comparison and the changed state then
    // both read from the copy.
    EXPECT_TRUE(table->SetTableAllItemsValueOkSaved());
    EXPECT_EQ(saved->Count(), 2);
    EXPECT_EQ(table->SavedTableSize(), 2);
    EXPECT_FALSE(table->Modified());
    EXPECT_TRUE(table->TablesCompareIsOk());
    EXPECT_FALSE(table->GetTableItemsChangedState());
    // The saved value travels with the row, so the copy's second row holds 2 in Saved as well as
    // in Value.
    EXPECT_EQ(saved->Row(1)->Saved, 2);

    // A change of the saved copy is a change of the table.
    log.clear();
    saved->Row(0)->SetStatus(QStringLiteral("x"));
    EXPECT_EQ(log, Log{"changed"});

    table->Row(1)->Edit(20);
    table->AddRow(3);
    EXPECT_TRUE(table->Modified());
    EXPECT_TRUE(table->GetTableItemsChangedState());
    // Undoes both changes: the third row goes and the edited 20 turns back into 2.
    EXPECT_TRUE(table->SetTableAllItemsValueToSaved());
    EXPECT_EQ(table->Count(), 2);
    EXPECT_EQ(table->Row(1)->Value, 2);
    EXPECT_TRUE(table->TablesCompareIsOk());

    // Linking itself or the same copy again does nothing.
    log.clear();
    table->SetSavedTableItems(table.get());
    table->SetSavedTableItems(saved.get());
    EXPECT_TRUE(log.empty());
}

TEST(BaseTableSavedCopyTest, WithoutACopyTheRowsKeepTheirOwnSavedValues)
{
    auto table = NewTable();
    table->AddRow(1);
    table->AddRow(2);
    // Without a copy to compare with, the answer is false.
    EXPECT_FALSE(table->TablesCompareIsOk());
    EXPECT_TRUE(table->SetTableAllItemsValueOkSaved());
    EXPECT_EQ(table->SavedTableSize(), 2);
    // Unlike saving with a linked copy, this leaves Modified set.
    EXPECT_TRUE(table->Modified());

    // Nothing to restore.
    EXPECT_FALSE(table->SetTableAllItemsValueToSaved());
    // The first row now holds 10 against its saved 1. One restored row is enough for the table to
    // answer true.
    table->Row(0)->Edit(10);
    EXPECT_TRUE(table->SetTableAllItemsValueToSaved());
    EXPECT_EQ(table->Row(0)->Value, 1);

    // The size counts as a change only when asked to.
    table->AddRow(3);
    EXPECT_FALSE(table->GetTableItemsChangedState());
    // There are three rows against a saved size of 2.
    table->AutoTableCheckSettings()->SetCheckTableSize(true);
    EXPECT_TRUE(table->GetTableItemsChangedState());
}

TEST(BaseTableSavedCopyTest, ASavedCopyThatGoesIsUnlinked)
{
    auto table = NewTable();
    auto saved = NewTable();
    saved->AddRow(1);
    table->SetSavedTableItems(saved.get());
    EXPECT_EQ(table->SavedTableSize(), 1);
    // Destroying the copy must clear the link inside the table, or the next two calls would reach
    // a destroyed object.
    saved.reset();
    EXPECT_EQ(table->SavedTableItems(), nullptr);
    EXPECT_EQ(table->SavedTableSize(), 0);

    // And a table that goes leaves its saved copy.
    saved = NewTable();
    table->SetSavedTableItems(saved.get());
    table.reset();
    // A change in a saved copy is passed on to the table it is linked to. If the link had outlived
    // the table, this add would call into a destroyed object.
    saved->AddRow(1);
}

TEST(BaseTableSavedCopyTest, CompareNeedsTheSameRowsInTheSameOrder)
{
    auto a = NewTable();
    auto b = NewTable();
    EXPECT_TRUE(a->TablesCompareIsOk(b.get()));
    EXPECT_FALSE(a->TablesCompareIsOk(nullptr));
    a->AddRow(1);
    a->AddRow(2);
    b->AddRow(1);
    EXPECT_FALSE(a->TablesCompareIsOk(b.get()));
    b->AddRow(2);
    EXPECT_TRUE(a->TablesCompareIsOk(b.get()));
    // The same two rows stay in the table but stand as 2, 1 against 1, 2, so the first position
    // already differs.
    b->MoveItemUp(b->Row(1), 1);
    EXPECT_FALSE(a->TablesCompareIsOk(b.get()));
}

// ---------------------------------------------------------------------------------------------------------
TEST(BaseTableAssignTest, ACopyTakesTheSettingsAndRowsWithinItsMaximum)
{
    auto source = NewTable();
    source->AddRow(1)->SetStatus(QStringLiteral("a"));
    source->AddRow(2)->SetItemOkDownloaded();
    source->SetTableMaxSize(2);
    // The source now has three rows, numbered -1, 1 and 2, with a maximum of 2. The copy takes the
    // first two with their numbers, and the downloaded row is left out.
    source->Insert(0); // beyond the maximum
    source->SetTableMinSize(1);
    source->SetSavedTableSize(9);
    source->SetAutoRemoveEmptyItemsBeforeCheckTable(false);
    source->SetDuplicates(dupError);
    source->SetEnabled(false);
    source->AutoTableCheckSettings()->SetCheckTableSize(true);

    auto copy = NewTable();
    // This row must be gone after Assign, which replaces the rows instead of adding to them.
    copy->AddRow(5);
    Log log;
    // Enabled is taken over without its event, so the log stays empty although the state changes
    // from true to false.
    copy->OnEnabledStateChanged = [&](TObject*) { log.push_back("enabled"); };
    copy->Assign(source.get());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(copy->Enabled());
    EXPECT_EQ(copy->TableMaxSize(), 2);
    EXPECT_EQ(copy->TableMinSize(), 1);
    EXPECT_EQ(copy->SavedTableSize(), 9);
    EXPECT_FALSE(copy->AutoRemoveEmptyItemsBeforeCheckTable());
    EXPECT_EQ(copy->Duplicates(), dupError);
    EXPECT_TRUE(copy->AutoTableCheckSettings()->CheckTableSize());
    EXPECT_EQ(copy->Numbers(), (std::vector<int>{-1, 1}));
    EXPECT_EQ(copy->Row(1)->Status(), "a");
    EXPECT_TRUE(copy->Modified());

    // Check settings take only their own kind.
    EXPECT_THROW(copy->AutoTableCheckSettings()->Assign(source.get()), EConvertError);
}

// ---------------------------------------------------------------------------------------------------------
TEST(BaseTableHolderTest, TheHolderMakesItsTableAndForgetsComponentsThatGo)
{
    TOwnedPtr<TTestHolder> holder = CreateOwned<TTestHolder>(nullptr);
    ASSERT_NE(holder->Table(), nullptr);
    EXPECT_TRUE(holder->Enabled());
    // The holder passes the switch on to its table and reads it from there.
    holder->SetEnabled(false);
    EXPECT_FALSE(holder->Table()->Enabled());

    // Made without an owner and freed by hand below, while the holder and the row still refer to
    // it.
    auto* units = Create<TUnitTable>(nullptr);
    holder->SetUnitCodeTableComp(units);
    auto* row = holder->Table()->AddRow();
    EXPECT_EQ(row->UnitCodeToUnitStrConverter(), units);
    // Both references must be cleared by this, the holder's own and the one the row gives out.
    Free(units);
    EXPECT_EQ(holder->UnitCodeTableComp(), nullptr);
    EXPECT_EQ(row->UnitCodeToUnitStrConverter(), nullptr);

    TOwnedPtr<TTestHolder> other = CreateOwned<TTestHolder>(nullptr);
    other->Assign(holder.get());
    EXPECT_FALSE(other->Enabled());
    other->SetBaseTableItems(holder->Table());
    EXPECT_EQ(other->Table()->Count(), 1);

    // The bare holder has no table.
    TOwnedPtr<TBaseTableHolder> bare = CreateOwned<TBaseTableHolder>(nullptr);
    // Without a table the holder reads as disabled, and switching it on has to be harmless.
    EXPECT_EQ(bare->BaseTableItems(), nullptr);
    EXPECT_FALSE(bare->Enabled());
    bare->SetEnabled(true);
    EXPECT_EQ(bare->UnitCodeTableComp(), nullptr);
}

TEST(BaseTableHolderTest, UnitSwitchesReachEveryRow)
{
    auto table = NewTable();
    // One row is there before the switch and one is added after it; both must have the setting.
    table->AddRow();
    table->SetAutoUnitDimByUnitCode(true);
    EXPECT_TRUE(table->Row(0)->AutoUnitStrByUnitCodeOn());
    EXPECT_TRUE(table->AddRow()->AutoUnitStrByUnitCodeOn());
    // An inserted row takes no unit settings.
    EXPECT_FALSE(static_cast<TTestRow*>(table->Insert(0))->AutoUnitStrByUnitCodeOn());
}

} // namespace BaseTableHolderTestFile
