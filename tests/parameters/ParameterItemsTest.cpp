/*
 * Checks a parameter list and the holder that owns one: which events fire, in what order and with
 * which positions, and what lookups by number and bulk marking answer. The fixture registers one
 * link record on the list and also sets the list's own handlers; both append to one shared log, so
 * a test reads the exact interleaving of calls from a single vector. Tests of the list usually
 * fill it through AddNumbered, which empties the log, then act and compare. The holder tests at
 * the end build their own objects and look at loading and copying.
 */
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A list observed by one record and by its own events, all writing to one log.
class ParameterItemsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Entries written by the record start with "link ", so the log tells the record's call
        // from the list's own handler for the same event.
        link = CreateOwned<TParameterHolderEventLinks>(nullptr);
        link->OnBeginUpdate = [this](TObject* s) {
            // The sender passed to the record's handler is the list that changed, not the record
            // itself.
            EXPECT_EQ(s, list.get());
            log.push_back("link begin");
        };
        link->OnEndUpdate = [this](TObject*) { log.push_back("link end"); };
        link->OnChanged = [this](TObject*) { log.push_back("link changed"); };
        link->OnItemChanged = [this](TObject*, int i, TParameterItem*) {
            log.push_back("link item " + std::to_string(i));
        };
        link->OnAddItem = [this](TObject*, int i, TParameterItem*) { log.push_back("link add " + std::to_string(i)); };
        link->OnInsertItem = [this](TObject*, int i, TParameterItem*) {
            log.push_back("link insert " + std::to_string(i));
        };
        // A deletion hands over the position alone; unlike the other item events it carries no
        // item pointer.
        link->OnDelItem = [this](TObject*, int i) { log.push_back("link del " + std::to_string(i)); };
        list->RegisterLink(link.get());
        list->OnChanged = [this](TObject*) { log.push_back("changed"); };
        list->OnItemChanged = [this](TObject*, int i, TParameterItem* item) {
            // Position and pointer must name the same item at the moment of the call, so a handler
            // may look the item up again by its index.
            EXPECT_EQ(list->GetItem(i), item);
            log.push_back("item " + std::to_string(i));
        };
        list->OnItemAdd = [this](TObject*, int i, TParameterItem*) { log.push_back("add " + std::to_string(i)); };
        list->OnItemInsert = [this](TObject*, int i, TParameterItem*) { log.push_back("insert " + std::to_string(i)); };
        list->OnItemDel = [this](TObject*, int i) { log.push_back("del " + std::to_string(i)); };
    }

    // Adds used parameters numbered as given.
    void AddNumbered(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            list->AddUsed()->SetParameterNumberID(n);
        // The additions above have already logged entries; dropping them lets a test compare the
        // log with its own action alone.
        log.clear();
    }

    TOwnedPtr<TParameterItems> list = CreateOwned<TParameterItems>(nullptr);
    // Declared after the list, so it is destroyed before the list it was registered with.
    TOwnedPtr<TParameterHolderEventLinks> link;
    Log log;
};

TEST_F(ParameterItemsTest, AdditionsAreNumberedByPositionAndReportedRecordFirst)
{
    // Add leaves the new parameter unused and AddUsed marks it used; the events of both are alike,
    // first the record's and then the list's own.
    TParameterItem* a = list->Add();
    TParameterItem* b = list->AddUsed();
    EXPECT_EQ(log, (Log{"link add 0", "add 0", "link add 1", "add 1"}));
    EXPECT_FALSE(a->Used());
    EXPECT_TRUE(b->Used());
    // The index id is the position the item was added at, while the parameter number stays -1
    // until one is set.
    EXPECT_EQ(b->IndexID_SetByUser(), 1);
    EXPECT_EQ(b->ParameterNumberID(), -1);
}

TEST_F(ParameterItemsTest, InsertReportsTheAdditionAtTheEndThenTheInsertion)
{
    AddNumbered({1, 2, 3});
    // An insertion is an addition at the end followed by a move: with three items present the new
    // one is reported as added at 3, then as inserted at 0.
    TParameterItem* item = list->Insert(0);
    EXPECT_EQ(log, (Log{"link add 3", "add 3", "link insert 0", "insert 0"}));
    EXPECT_EQ(list->GetItem(0), item);
    // Still 3, from the addition at the end: the move to position 0 does not change the index id.
    EXPECT_EQ(item->IndexID_SetByUser(), 3);

    log.clear();
    // Position 9 lies outside the list, but the addition has come first. The exception therefore
    // leaves the list with five items instead of four, the new one last at 4, and only its add
    // events in the log.
    EXPECT_THROW(list->Insert(9), EListError);
    EXPECT_EQ(list->Count(), 5);
    EXPECT_EQ(list->GetItem(4)->ParameterNumberID(), -1);
    EXPECT_EQ(log, (Log{"link add 4", "add 4"}));
}

TEST_F(ParameterItemsTest, DeleteReportsThePositionAndPositionAccessOutsideRaises)
{
    AddNumbered({1, 2, 3});
    TParameterItem* removed = list->GetItem(1);
    removed->OnSpecChange = nullptr; // nothing may call into the list through a freed parameter
    list->Delete(1);
    EXPECT_EQ(log, (Log{"link del 1", "del 1"}));
    EXPECT_EQ(list->Count(), 2);
    // Number 3 has moved down from position 2 to 1, so positions after a deleted item are no
    // longer what they were.
    EXPECT_EQ(list->GetItem(1)->ParameterNumberID(), 3);

    // Two items are left, which makes 2 one past the last position. Deleting, reading and
    // replacing outside the list raise and leave the count unchanged.
    EXPECT_THROW(list->Delete(2), EListError);
    EXPECT_THROW(list->GetItem(-1), EListError);
    EXPECT_THROW(list->SetItem(2, list->GetItem(0)), EListError);
    EXPECT_EQ(list->Count(), 2);
}

TEST_F(ParameterItemsTest, ItemChangesReachTheListOutsideBracketsOnly)
{
    AddNumbered({10, 20});
    TParameterItem* item = list->GetItem(1);
    item->SetName(QStringLiteral("Span"));
    EXPECT_EQ(log, (Log{"link item 1", "item 1"}));

    // The parameter's bracket: one report when it closes.
    log.clear();
    item->BeginUpdate();
    item->SetName(QStringLiteral("Zero"));
    item->SetValueChecked(3);
    EXPECT_TRUE(log.empty());
    item->EndUpdate();
    EXPECT_EQ(log, (Log{"link item 1", "item 1"}));

    // The list's bracket: no item reports, additions still reported, one change at the end.
    log.clear();
    list->BeginUpdate();
    // The inner pair leaves no entry of its own: begin is logged once by the first BeginUpdate,
    // changed and end once by the last EndUpdate.
    list->BeginUpdate();
    item->SetName(QStringLiteral("Gain"));
    list->AddUsed();
    list->EndUpdate();
    list->EndUpdate();
    // The rename of the item at 1 is covered by the one "changed", while the addition at 2 shows
    // up at once inside the bracket. The record hears the end only after the list's own handler
    // has heard the change.
    EXPECT_EQ(log, (Log{"link begin", "link add 2", "add 2", "link changed", "changed", "link end"}));
}

TEST_F(ParameterItemsTest, EveryOutermostEndUpdateReportsEvenWithoutChangesOrBegin)
{
    // An EndUpdate with no begin before it still reports, and the count stays at 0 instead of
    // falling to -1, so the pair that follows nests normally.
    list->EndUpdate();
    EXPECT_EQ(log, (Log{"link changed", "changed", "link end"}));
    EXPECT_EQ(list->UpdateCount(), 0);

    log.clear();
    list->BeginUpdate();
    list->EndUpdate();
    EXPECT_EQ(log, (Log{"link begin", "link changed", "changed", "link end"}));
}

TEST_F(ParameterItemsTest, NumbersAreLookedUpAs16BitValues)
{
    AddNumbered({-1, 65535, 7, 7});
    // The cast makes 65535 of -1. The item at 0, which holds -1, is not matched; the one at 1,
    // which holds 65535, is.
    EXPECT_EQ(list->GetItemIndexByPID(static_cast<Word>(-1)), 1);
    EXPECT_EQ(list->GetItemIndexByPID(7), 2); // the first of two wins
    EXPECT_EQ(list->GetItemIndexByPID(8), -1);
    EXPECT_TRUE(list->GetItemIsExist(65535));
    // With -1 this lookup finds neither the item that holds -1 nor the one that holds 65535, so a
    // parameter without a number cannot be fetched this way.
    EXPECT_EQ(list->GetItemByPID(-1), nullptr);
    EXPECT_EQ(list->GetItemByPID(7), list->GetItem(2));
}

TEST_F(ParameterItemsTest, AccessByNumberAnswersQuietlyWhenTheNumberIsMissing)
{
    AddNumbered({3, 4});
    // With the maximum check on and the limit at 0, number 4 refuses positive values, which the
    // refused write further down needs.
    list->GetItem(1)->SetMaxValueCheck(true); // limit 0
    // The start values show what a failed read does to its output: GetPValue leaves the 99 alone,
    // GetPValueATDigit overwrites the 0 with -1.
    Single value = 99;
    Integer digit = 0;

    EXPECT_FALSE(list->GetPValue(9, value));
    EXPECT_EQ(value, 99);
    EXPECT_EQ(list->GetPValueATDigitSingle(9), 0);
    EXPECT_TRUE(list->GetPValueATString(9).isEmpty());
    EXPECT_EQ(list->SetPValue(9, 1), -1);
    EXPECT_EQ(list->SetPStrValue(9, QStringLiteral("x")), -1);
    EXPECT_EQ(list->SetPStatus(9, QStringLiteral("x")), -1);
    EXPECT_FALSE(list->SetPCheckedState(9, true));
    EXPECT_FALSE(list->GetPCheckedState(9));
    EXPECT_FALSE(list->SetPChangedOK(9));
    EXPECT_FALSE(list->SetPDwlUplCheckedState(9, true));
    EXPECT_FALSE(list->GetPValueATDigit(9, 1, digit));
    EXPECT_EQ(digit, -1);
    EXPECT_EQ(list->GetPValueATDigitInteger(9, 1), -1);
    EXPECT_FALSE(list->SetPValueATDigit(9, 1, 1));

    EXPECT_EQ(list->SetPValue(3, 1234), 0);
    EXPECT_EQ(list->SetPValue(4, 5), 1); // refused, still the position
    EXPECT_EQ(list->GetItem(1)->Value(), 0);
    EXPECT_TRUE(list->GetPValue(3, value));
    EXPECT_EQ(value, 1234);
    EXPECT_EQ(list->GetPValueATDigitInteger(3, 1100), 12);
    // Digit 2 is the tens place: 1234 becomes 1294.
    EXPECT_TRUE(list->SetPValueATDigit(3, 2, 9));
    EXPECT_EQ(list->GetPValueATDigitSingle(3), 1294);
    EXPECT_FALSE(list->SetPValueATDigit(3, 2, -1));
    EXPECT_TRUE(list->SetPDwlUplCheckedState(3, true));
    EXPECT_TRUE(list->GetPDwlUplCheckedState(3));
}

TEST_F(ParameterItemsTest, CountsOfAnEmptyAndAFilledList)
{
    // On an empty list three of the counts answer -1 and the other two answer 0, so a caller must
    // not take -1 for a number of parameters.
    EXPECT_EQ(list->GetParamCheckedNum(), -1);
    EXPECT_EQ(list->GetParamChangedNum(), -1);
    EXPECT_EQ(list->GetDownloadUploadCheckedNum(), -1);
    EXPECT_EQ(list->GetUsedParamNum(), 0);
    EXPECT_EQ(list->GetNotReadOnlyItemNum(), 0);
    EXPECT_FALSE(list->SetPValueATDigit(0, 0, 1));

    AddNumbered({1, 2, 3, 4});
    list->Add()->SetParameterNumberID(5); // not used: counted nowhere
    list->GetItem(4)->SetChecked(true);
    list->GetItem(4)->SetCheckedForDownloadUpload(true);
    list->GetItem(0)->SetReadOnlyParameter(true);
    list->CheckedAll();
    list->SetPValue(2, 8);
    list->SetPDwlUplCheckedState(3, true);

    EXPECT_EQ(list->GetUsedParamNum(), 4);
    EXPECT_EQ(list->GetNotReadOnlyItemNum(), 3);
    // CheckedAll ticks the read-only parameter as well, which gives four. The fifth is ticked too
    // but unused, so it does not count.
    EXPECT_EQ(list->GetParamCheckedNum(), 4);
    EXPECT_EQ(list->GetParamChangedNum(), 1);
    EXPECT_EQ(list->GetDownloadUploadCheckedNum(), 1);

    list->CheckedAllNOTReadOnly();
    // The read-only parameter at position 0 has lost the tick it had: this call replaces the
    // selection and does not add to it.
    EXPECT_EQ(list->GetParamCheckedNum(), 3);
    list->AllValuesChangedOKAndClearCheckedState();
    EXPECT_EQ(list->GetParamCheckedNum(), 0);
    EXPECT_EQ(list->GetParamChangedNum(), 0);
}

TEST_F(ParameterItemsTest, SelectionByGroupsAndReadOnly)
{
    AddNumbered({1, 2, 3, 4});
    list->GetItem(0)->SetParamGroup(pt_Normal);
    list->GetItem(1)->SetParamGroup(pt_Service);
    list->GetItem(2)->SetParamGroup(pt_Service);
    list->GetItem(2)->SetReadOnlyParameter(true);
    list->GetItem(3)->SetParamGroup(pt_Hidden);

    const TParamItemBesorolasTypes service = ParamGroupSet({pt_Service});
    list->CheckedAllByGroups(service);
    EXPECT_EQ((std::vector<bool>{list->GetItem(0)->Checked(), list->GetItem(1)->Checked(), list->GetItem(2)->Checked(),
                                 list->GetItem(3)->Checked()}),
              (std::vector<bool>{false, true, true, false}));
    // The set now holds two groups. Position 2 belongs to one of them but is read-only, so it
    // loses the tick given above; 1 and 3 end up ticked.
    list->CheckedAllNotReadOnlyByGroups(service | ParamGroupBit(pt_Hidden));
    EXPECT_EQ((std::vector<bool>{list->GetItem(0)->Checked(), list->GetItem(1)->Checked(), list->GetItem(2)->Checked(),
                                 list->GetItem(3)->Checked()}),
              (std::vector<bool>{false, true, false, true}));

    log.clear();
    list->CheckAllDwnlUplNotReadOnlyByGroups(service);
    EXPECT_TRUE(log.empty()); // transfer marks change silently
    EXPECT_EQ(list->GetDownloadUploadCheckedNum(), 1);
    // Without the read-only filter position 2 is marked as well, so the count goes from one to
    // two.
    list->CheckAllDwlUplByGroups(service);
    EXPECT_EQ(list->GetDownloadUploadCheckedNum(), 2);

    list->GetItem(1)->SetValueChecked(5);
    // Only parameters with the transfer mark are touched. Position 1 has it and loses its tick;
    // position 3 does not have it and stays ticked.
    list->AllValuesChangedOKAndClearCheckedStateWhenDownloadUploadStateChecked();
    EXPECT_FALSE(list->GetItem(1)->Checked());
    EXPECT_TRUE(list->GetItem(3)->Checked());
    list->ClearAll_DownloadUploadCheckedState();
    EXPECT_EQ(list->GetDownloadUploadCheckedNum(), 0);
}

TEST_F(ParameterItemsTest, StatusClearingInOneBracketReportsOncePerParameter)
{
    AddNumbered({1, 2, 3});
    for (int i = 0; i < 3; ++i) {
        list->GetItem(i)->SetStatus(QStringLiteral("err"));
        list->GetItem(i)->SetStatusIndex(2);
    }
    list->GetItem(1)->SetChecked(true);
    log.clear();

    list->ClearAllStatusStrAndIndexWhenChecked();
    // Text and index are both cleared for the ticked parameter, yet the list hears of it once. The
    // two unticked ones keep their status.
    EXPECT_EQ(log, (Log{"link item 1", "item 1"}));
    EXPECT_TRUE(list->GetItem(1)->Status().isEmpty());
    EXPECT_EQ(list->GetItem(1)->StatusIndex(), -1);
    EXPECT_EQ(list->GetItem(0)->StatusIndex(), 2);

    log.clear();
    list->ClearAllStatusStrAndIndex();
    // Three parameters with two entries each, one from the record and one from the list. The
    // parameter at 1 was cleared before and reports all the same.
    EXPECT_EQ(log.size(), 6u);
    EXPECT_TRUE(list->GetItem(0)->Status().isEmpty());
}

TEST_F(ParameterItemsTest, TimeStampModes)
{
    AddNumbered({1, 2});
    TParameterItem* normal = list->GetItem(0);
    TParameterItem* special = list->GetItem(1);
    TDateTime clock = 100;
    // The clock function reads the variable by reference, so an assignment to `clock` moves the
    // time that the next change is stamped with.
    TScopedClock scoped([&] { return clock; });

    struct Case
    {
        TTimeStampMode mode;
        bool readOnly;
        bool excluded;
        TDateTime expected; // after a value change at 101 and a name change at 102 of `special`
    };
    // An expected 102 means the rename moved the stamp, 101 that the value change gave the time,
    // and 50 that neither counted. The flags matter only in their own modes: tsm_ExceptReadOnly
    // with the exclusion flag set still gives 102, while tsm_ExceptManual with the same flags
    // gives 50.
    const Case cases[] = {
        {tsm_All, true, true, 102},
        {tsm_ExceptReadOnly, true, false, 50},
        {tsm_ExceptReadOnly, false, true, 102},
        {tsm_ExceptManual, false, true, 50},
        {tsm_AllPValue, true, true, 101},
        {tsm_ExceptReadOnlyPValue, true, false, 50},
        {tsm_ExceptManualPValue, false, false, 101},
        {tsm_ExceptManualPValue, false, true, 50},
    };
    // Counted up so that each round sets a name that differs from the last one and the rename is a
    // real change.
    int round = 0;
    for (const Case& c : cases) {
        ++round;
        // The preparation runs under tsm_All, so the reset to 50 takes effect whatever mode the
        // previous round left behind.
        list->SetLastChangedTimeStampMode(tsm_All);
        clock = 50;
        normal->SetName(QString::number(round)); // moves the stamp to 50
        special->SetReadOnlyParameter(c.readOnly);
        special->SetLastChangedExcludedOn(c.excluded);
        list->SetLastChangedTimeStampMode(c.mode);
        clock = 101;
        special->SetValueChecked(special->Value() + 1);
        clock = 102;
        special->SetName(QString::number(round));
        EXPECT_EQ(list->LastChangedTimeStamp(), c.expected) << int(c.mode);
    }

    // A value mode copies the older value time on a change of another kind: the stamp moves back.
    list->SetLastChangedTimeStampMode(tsm_AllPValue);
    clock = 200;
    normal->SetValueChecked(normal->Value() + 1);
    clock = 201;
    special->SetName(QStringLiteral("back"));
    // `special` last changed its value at 101, in the final round above; renaming it at 201 copies
    // that time over the 200 left by `normal`.
    EXPECT_EQ(list->LastChangedTimeStamp(), 101);
}

TEST(ParameterHolderTest, LoadedAppliesDefaultsAndHooksTheParameters)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    TParameterItem* item = holder->Parameters()->AddUsed();
    item->SetDefaultValue(7);
    item->OnSpecChange = nullptr; // as after streaming: no hook
    holder->SetLoadDefaultValueATInit(true);
    int complete = 0;
    holder->OnLoadInitDefaultValueComplete = [&](TObject* s) {
        EXPECT_EQ(s, holder.get());
        ++complete;
    };
    holder->BeginLoading();
    // Closing the loading bracket applies the default: the value becomes 7, does not count as
    // changed, and is also the last acknowledged value.
    holder->EndLoading();

    EXPECT_EQ(complete, 1);
    EXPECT_EQ(item->Value(), 7);
    EXPECT_FALSE(item->ValueChanged());
    EXPECT_EQ(item->LastOkValue(), 7);
    int reports = 0;
    // Set only after loading, so the single report below shows that the parameter's hook, removed
    // above, has been put back.
    holder->Parameters()->OnItemChanged = [&](TObject*, int, TParameterItem*) { ++reports; };
    item->SetName(QStringLiteral("hooked"));
    EXPECT_EQ(reports, 1);
}

TEST(ParameterHolderTest, SetParametersCopiesIntoTheOwnList)
{
    auto holder = CreateOwned<TParameterHolder>(nullptr);
    auto source = CreateOwned<TParameterItems>(nullptr);
    source->AddUsed()->SetParameterNumberID(4);
    source->AddUsed()->SetParameterNumberID(9);
    // An item of the holder's own that has to go: the count after the copy is 2, not 3.
    holder->Parameters()->AddUsed();

    holder->SetParameters(source.get());
    ASSERT_EQ(holder->Parameters()->Count(), 2);
    EXPECT_EQ(holder->Parameters()->GetItem(1)->ParameterNumberID(), 9);
    // Items are duplicated, not shared, and the list object remains the one owned by the holder.
    // Changing or freeing the source later does not reach the copies.
    EXPECT_NE(holder->Parameters()->GetItem(1), source->GetItem(1));
    EXPECT_EQ(holder->Parameters()->GetOwner(), holder.get());

    int reports = 0;
    holder->Parameters()->OnItemChanged = [&](TObject*, int, TParameterItem*) { ++reports; };
    // The copied parameters are hooked to their new list, which reports their changes.
    holder->Parameters()->GetItem(0)->SetName(QStringLiteral("copy"));
    EXPECT_EQ(reports, 1);
}

} // namespace
