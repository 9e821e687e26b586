// The items of the modem port's command queue.
#include "transport/SimpleCmdItems.h"

#include <gtest/gtest.h>

TEST(SimpleCmdItemsTest, IndexAccessOutsideTheQueueGivesNothing)
{
    auto items = CreateOwned<TSimpleCmdItems>(nullptr);
    EXPECT_EQ(items->FirstItem(), nullptr);
    EXPECT_EQ(items->LastItem(), nullptr);
    EXPECT_FALSE(items->IsAllItemExecuteSuccessed()) << "an empty queue is no success";

    TSimpleCmdItem* query = items->AddNewCmdItem(1, {}, 7);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(items->GetItem(-1), nullptr);
    EXPECT_EQ(items->GetItem(1), nullptr);
    // With one item in the queue, 2 lies beyond even the place just behind the last item, so
    // nothing is inserted and null comes back.
    EXPECT_EQ(items->Insert(2), nullptr);
    EXPECT_EQ(items->InsertNewControlItem(-1, 0, [] { return 0; }), nullptr);

    auto other = CreateOwned<TSimpleCmdItems>(nullptr);
    TSimpleCmdItem* source = other->AddNewCmdItem(9, {}, 3);
    // Index 1 is still free here: SetItem neither extends the queue nor touches the item at 0.
    items->SetItem(1, source);
    items->SetItem(-1, source);
    EXPECT_EQ(items->Count(), 1);
    EXPECT_EQ(query->CmdNum(), 1);

    // Inserted in front, and copied in place.
    TSimpleCmdItem* control = items->InsertNewControlItem(0, 0, [] { return 1; });
    ASSERT_EQ(items->FirstItem(), control);
    EXPECT_EQ(control->ItemType(), SCmdIt_ControlFnc);
    // The control item at 0 has pushed query to index 1, so the same call now finds a target. It
    // copies into the existing item, which keeps the query pointer usable.
    items->SetItem(1, source);
    EXPECT_EQ(query->CmdNum(), 9);
    EXPECT_EQ(query->ErrorCode(), -1);
    EXPECT_TRUE(source->Executed()) << "reading the parameter for the copy marks the source";
    EXPECT_EQ(query->QueryPValue(), 3);
}

TEST(SimpleCmdItemsTest, ExecutionMarksAndFallbacks)
{
    auto items = CreateOwned<TSimpleCmdItems>(nullptr);
    TSimpleCmdItem* bare = items->Add();
    EXPECT_EQ(bare->ItemType(), SCmdIt_QueryFnc);
    EXPECT_EQ(bare->QueryPValue(), -1);
    EXPECT_FALSE(bare->ExecuteQueryFnc());
    // A step without the matching function returns a marker constant instead of failing.
    EXPECT_EQ(bare->ExecuteControlFnc(), TSimpleCmdItem::NoControlFnc);
    EXPECT_EQ(bare->ExecuteEndFnc(), TSimpleCmdItem::NoEndFnc);
    EXPECT_TRUE(bare->Executed());

    int calls = 0;
    // The first function is the end function and the second the control function, as the results 1
    // and -1 below show.
    TSimpleCmdItem* end = items->AddNewEndItem(
        4, [&] { return ++calls; }, [] { return -1; });
    EXPECT_FALSE(end->Executed());
    EXPECT_EQ(end->ExecuteEndFnc(), 1);
    EXPECT_EQ(end->ExecuteControlFnc(), -1);
    EXPECT_TRUE(end->Executed());
}

TEST(SimpleCmdItemsTest, SuccessCountsOnlyAnsweredQuerySteps)
{
    auto items = CreateOwned<TSimpleCmdItems>(nullptr);
    TSimpleCmdItem* first = items->AddNewCmdItem(1, {});
    items->AddNewControlItem(0, [] { return 0; });
    items->AddNewEndItem(0, [] { return 0; });
    EXPECT_FALSE(items->IsAllItemExecuteSuccessed()) << "a query step without an answer";
    // Code 0 is what counts as success: the only query step is now answered, and the two steps
    // that never ran do not hold the result back. A later query with code 4 turns it false again.
    first->SetErrorCode(0);
    EXPECT_TRUE(items->IsAllItemExecuteSuccessed()) << "control and end steps do not count";
    items->AddNewCmdItem(2, {})->SetErrorCode(4);
    EXPECT_FALSE(items->IsAllItemExecuteSuccessed());
}
