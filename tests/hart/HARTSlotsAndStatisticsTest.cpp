/*
 * Checks the slot collection with its holder, and then the communication counters, by what they
 * report to a registered record. Slot events are logged as text with position and variable code,
 * so one comparison covers kind, order and state at the time of the call. Changing a slot is told
 * as an item change followed by a collection change; resizing tells each slot and then one change.
 * A bracket on a slot holds its events back, while one on the collection lets them through and
 * adds another change at its end.
 */
#include "hart/HARTTypes.h"

#include "platform/DateUtils.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace HARTSlotsAndStatisticsTestFile {

namespace {

using Strings = std::vector<std::string>;

// A slot holder owned by a device-like component, with one record that logs what it hears; slots are
// logged by their position at the time of the call.
class SlotItemsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Device = CreateOwned<TComponent>(nullptr);
        // Created with Device as owner, which frees it; hence the plain pointer and no delete in
        // the tests.
        Holder = Create<TDevSlotItemsHolder>(Device.get());
        Link.OnBeginUpdate = [this](TObject*) { Log.push_back("begin"); };
        Link.OnEndUpdate = [this](TObject*) { Log.push_back("end"); };
        Link.OnChanged = [this](TObject*) { Log.push_back("changed"); };
        Link.OnItemChanged = [this](TObject*, TDevSlotItem* item) { Log.push_back(Name("item", item)); };
        Link.OnAddOrInsertItem = [this](TObject*, TDevSlotItem* item) { Log.push_back(Name("add", item)); };
        Link.OnDelItem = [this](TObject*, TDevSlotItem* item) { Log.push_back(Name("del", item)); };
        Holder->RegisterLink(&Link);
    }

    static std::string Name(const char* what, TDevSlotItem* item)
    {
        // Reads the slot during the event, so a removed slot must still be alive and in its place
        // when OnDelItem is sent.
        return std::string(what) + std::to_string(item->Index()) + ":" + std::to_string(item->VariableCode());
    }

    TDevSlotItems& Slots() { return *Holder->SlotItems(); }

    TOwnedPtr<TComponent> Device;
    TDevSlotItemsHolder* Holder = nullptr;
    TDevSlotItemsEventLinks Link{nullptr};
    Strings Log;
};

TEST_F(SlotItemsTest, TheCollectionBelongsToTheHoldersOwner)
{
    // The owner is the component that owns the holder, not the holder itself.
    EXPECT_EQ(Slots().GetOwner(), Device.get());
    EXPECT_EQ(Slots().ItemsSize(), 0);
    EXPECT_EQ(Slots().FirstItem(), nullptr);
    // An index out of range gives null and no exception, so callers have to test the pointer.
    EXPECT_EQ(Slots().GetItem(-1), nullptr);
}

TEST_F(SlotItemsTest, ResizingTellsEachAdditionOrRemovalAndThenOneChange)
{
    Slots().SetItemsSize(2);
    Log.clear();
    // Growing from 2 to 5 appends slots 2, 3 and 4, each told once it is in place and still with
    // code 0.
    Slots().SetItemsSize(5);
    EXPECT_EQ(Slots().ItemsSize(), 5);
    EXPECT_EQ(Log, (Strings{"add2:0", "add3:0", "add4:0", "changed"}));

    Log.clear();
    Slots().SetItemsSize(5);
    // The present size and a negative one are both ignored without an event.
    Slots().SetItemsSize(-1);
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(Slots().ItemsSize(), 5);

    // A command 9 answer for 3 slots after one for 5 leaves 3.
    Slots().GetItem(3)->SetVariableCode(33);
    Slots().GetItem(4)->SetVariableCode(44);
    Log.clear();
    // Slots are removed from the end, 4 before 3, so the positions of the remaining ones do not
    // move. The log shows the old codes 44 and 33, so a handler can still read what is being
    // removed.
    Slots().SetItemsSize(3);
    EXPECT_EQ(Slots().ItemsSize(), 3);
    EXPECT_EQ(Log, (Strings{"del4:44", "del3:33", "changed"}));
}

TEST_F(SlotItemsTest, ResizingInsideABracketStillReportsAtOnce)
{
    Slots().BeginUpdate();
    Slots().SetItemsSize(1);
    EXPECT_EQ(Log, (Strings{"begin", "add0:0", "changed"}));
    Slots().EndUpdate();
    // The closing bracket repeats the change already sent and puts it before the end. The
    // measurement block does the reverse and sends its end first.
    EXPECT_EQ(Log, (Strings{"begin", "add0:0", "changed", "changed", "end"}));
}

TEST_F(SlotItemsTest, ASlotChangeIsToldAsItemChangeThenChange)
{
    Slots().SetItemsSize(2);
    TDevSlotItem* slot = Slots().GetItem(1);
    Log.clear();
    slot->SetVariableCode(7);
    slot->SetVariableCode(7);
    EXPECT_EQ(Log, (Strings{"item1:7", "changed"}));

    Log.clear();
    // Three fields change within the slot's own bracket and come out as one item event and one
    // change. Without it each setter would report by itself.
    slot->BeginUpdate();
    slot->SetEnabled(true);
    slot->SetVariableUnitStr(QStringLiteral("m"));
    slot->SetVariableValue(2.5);
    EXPECT_TRUE(Log.empty());
    slot->EndUpdate();
    EXPECT_EQ(Log, (Strings{"item1:7", "changed"}));
}

TEST_F(SlotItemsTest, InsideTheCollectionsBracketChangesGoOutAtOnceAndOnceMoreAtTheEnd)
{
    Slots().SetItemsSize(1);
    Log.clear();
    Slots().BeginUpdate();
    Slots().BeginUpdate();
    Slots().FirstItem()->SetVariableStatus(3);
    // Closes the inner bracket and sends nothing; what the log holds was sent when the status was
    // set.
    Slots().EndUpdate();
    EXPECT_EQ(Log, (Strings{"begin", "item0:0", "changed"}));
    Slots().EndUpdate();
    EXPECT_EQ(Log, (Strings{"begin", "item0:0", "changed", "changed", "end"}));
}

TEST_F(SlotItemsTest, AValueChangeCountsANaNAsADifference)
{
    Slots().SetItemsSize(1);
    TDevSlotItem* slot = Slots().FirstItem();
    TScopedClock clock([] { return 45200.0; });
    Log.clear();
    // Of the four calls three count: 0 to NaN, NaN to NaN, and NaN to 0.5. The last finds 0.5
    // already there.
    slot->SetVariableValue(std::numeric_limits<double>::quiet_NaN());
    slot->SetVariableValue(std::numeric_limits<double>::quiet_NaN());
    slot->SetVariableValue(0.5);
    slot->SetVariableValue(0.5);
    EXPECT_EQ(Log, (Strings{"item0:0", "changed", "item0:0", "changed", "item0:0", "changed"}));
    EXPECT_EQ(slot->LastValueChangedTimeStamp(), 45200.0);
}

TEST_F(SlotItemsTest, InsertAndDeleteAreToldWithTheSlot)
{
    Slots().SetItemsSize(2);
    Log.clear();
    TDevSlotItem* inserted = Slots().Insert(0);
    EXPECT_EQ(inserted->Index(), 0);
    // The slot is announced as added at the end, position 2, and only then moved to the front. A
    // handler of OnAddOrInsertItem therefore cannot rely on Index being the final position.
    EXPECT_EQ(Log.front(), "add2:0");

    Log.clear();
    EXPECT_TRUE(Slots().Delete(0));
    // An index past the end returns false and sends no event.
    EXPECT_FALSE(Slots().Delete(5));
    EXPECT_EQ(Log, (Strings{"del0:0", "changed"}));
}

TEST_F(SlotItemsTest, AddFromOtherItemCopiesEveryFieldAndRefusesNothing)
{
    EXPECT_FALSE(Slots().AddFromOtherItem(nullptr));
    EXPECT_EQ(Slots().ItemsSize(), 0);

    auto other = CreateOwned<TDevSlotItems>(nullptr);
    TDevSlotItem* source = other->Add();
    // Every field gets a value other than that of a new slot, so one left out of the copy would
    // show below.
    source->SetEnabled(true);
    source->SetVariableCode(2);
    source->SetVariableClass(65);
    source->SetVariableUnitCode(45);
    source->SetVariableUnitStr(QStringLiteral("m"));
    source->SetVariableValue(3.25);
    source->SetVariableStatus(0xC0);
    source->SetTimeStamp(123456u);
    source->SetLastUpdateTime(45300.5);
    source->SetValueOkValid(true);

    ASSERT_TRUE(Slots().AddFromOtherItem(source));
    TDevSlotItem* copy = Slots().LastItem();
    EXPECT_TRUE(copy->Enabled());
    EXPECT_EQ(copy->VariableCode(), 2);
    EXPECT_EQ(copy->VariableClass(), 65);
    EXPECT_EQ(copy->VariableUnitCode(), 45);
    EXPECT_EQ(copy->VariableUnitStr(), QStringLiteral("m"));
    EXPECT_EQ(copy->VariableValue(), 3.25);
    EXPECT_EQ(copy->VariableStatus(), 0xC0);
    EXPECT_EQ(copy->TimeStamp(), 123456u);
    EXPECT_EQ(copy->LastUpdateTime(), 45300.5);
    EXPECT_TRUE(copy->ValueOkValid());
}

TEST_F(SlotItemsTest, TheExtendedDeviceStatusIsACollectionChange)
{
    Holder->SetExtendedDeviceStatus(0x10);
    // The status belongs to the holder but is reported through the collection's record, without an
    // item event. The repeated value is silent.
    Holder->SetExtendedDeviceStatus(0x10);
    EXPECT_EQ(Holder->ExtendedDeviceStatus(), 0x10);
    EXPECT_EQ(Log, (Strings{"changed"}));
}

TEST_F(SlotItemsTest, AssigningAHolderCopiesTheStatusAndTheSlots)
{
    auto other = CreateOwned<TDevSlotItemsHolder>(nullptr);
    other->SetExtendedDeviceStatus(0x02);
    other->SlotItems()->SetItemsSize(3);
    other->SlotItems()->GetItem(2)->SetVariableCode(9);
    // Five slots stand here before the assignment, so the 3 found afterwards show that the
    // contents are replaced and not added to.
    Slots().SetItemsSize(5);

    Holder->Assign(other.get());
    EXPECT_EQ(Holder->ExtendedDeviceStatus(), 0x02);
    ASSERT_EQ(Slots().ItemsSize(), 3);
    EXPECT_EQ(Slots().GetItem(2)->VariableCode(), 9);

    other->SlotItems()->SetItemsSize(1);
    Holder->SetSlotItems(other->SlotItems());
    EXPECT_EQ(Slots().ItemsSize(), 1);
}

TEST_F(SlotItemsTest, RecordsHearTheCollectionGo)
{
    int goodbyes = 0;
    Link.OnBeforeDestroy = [&](TObject*) { ++goodbyes; };
    // Freed before its owner. The holder leaves Device's list, so Device will not free it again,
    // and the record hears of it once while it still exists itself.
    Free(Holder);
    EXPECT_EQ(goodbyes, 1);
    EXPECT_EQ(Device->ComponentCount(), 0);
}

TEST(SlotItem, InitValuesClearsTheVariableButNotEnabled)
{
    auto collection = CreateOwned<TDevSlotItems>(nullptr);
    TDevSlotItem* slot = collection->Add();
    EXPECT_FALSE(slot->Enabled());
    EXPECT_EQ(slot->VariableValue(), 0.0);
    EXPECT_TRUE(slot->VariableUnitStr().isEmpty());
    EXPECT_EQ(slot->TimeStamp(), 0u);
    EXPECT_EQ(slot->LastUpdateTime(), 0.0);
}

// ---------------------------------------------------------------------------------------------------------
// Communication statistics

class StatisticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Stats = CreateOwned<TDeviceComStatisticDataHolder>(nullptr);
        Link.OnChanged = [this](TObject*) { ++Changes; };
        Stats->RegisterLink(&Link);
    }

    TOwnedPtr<TDeviceComStatisticDataHolder> Stats;
    // Declared after the holder and so destroyed before it, which takes the record off the holder
    // while that is still alive.
    TBPropHEventLink Link{nullptr};
    int Changes = 0;
};

TEST_F(StatisticsTest, ANewHolderCountsNothingAndHasNoTestResult)
{
    EXPECT_EQ(Stats->TxCount(), 0);
    EXPECT_EQ(Stats->RxCount(), 0);
    EXPECT_EQ(Stats->LostRxCount(), 0);
    EXPECT_EQ(Stats->WrongCRCErrorRxCount(), 0);
    EXPECT_EQ(Stats->BusyDevCount(), 0);
    // No result needs a value of its own, because 0 can be a result and is copied as one further
    // down.
    EXPECT_EQ(Stats->TestResult(), -1);
}

TEST_F(StatisticsTest, EachCountedFrameIsOneChange)
{
    for (int i = 0; i < 3; ++i)
        Stats->SetTxCount(Stats->TxCount() + 1);
    Stats->SetBusyDevCount(Stats->BusyDevCount() + 3);
    Stats->SetRxCount(0);
    EXPECT_EQ(Stats->TxCount(), 3);
    EXPECT_EQ(Stats->BusyDevCount(), 3);
    // Three sent frames and one busy step of 3 make 4 changes; setting the receive count to the 0
    // it already has makes none.
    EXPECT_EQ(Changes, 4);

    // Past 32 bits.
    Stats->SetLostRxCount(Int64(1) << 40);
    Stats->SetLostRxCount(Stats->LostRxCount() + 1);
    EXPECT_EQ(Stats->LostRxCount(), (Int64(1) << 40) + 1);
}

TEST_F(StatisticsTest, ClearingInOneBracketIsOneChange)
{
    Stats->SetTxCount(5);
    Stats->SetRxCount(4);
    Stats->SetWrongCRCErrorRxCount(1);
    // Drops the three changes made while filling, so the one counted below comes from the bracket.
    Changes = 0;
    Stats->BeginUpdate();
    Stats->SetTxCount(0);
    Stats->SetRxCount(0);
    Stats->SetWrongCRCErrorRxCount(0);
    Stats->EndUpdate();
    EXPECT_EQ(Changes, 1);
}

TEST_F(StatisticsTest, AssignCopiesEveryCounterAndReportsOnce)
{
    auto source = CreateOwned<TDeviceComStatisticDataHolder>(nullptr);
    source->SetTxCount(10);
    source->SetRxCount(9);
    source->SetLostRxCount(1);
    source->SetWrongCRCErrorRxCount(2);
    source->SetBusyDevCount(3);
    // A new holder has -1 here, so 0 is a difference too: six fields change in Assign, and one
    // change is reported.
    source->SetTestResult(0);
    Stats->Assign(source.get());
    EXPECT_EQ(Stats->TxCount(), 10);
    EXPECT_EQ(Stats->RxCount(), 9);
    EXPECT_EQ(Stats->LostRxCount(), 1);
    EXPECT_EQ(Stats->WrongCRCErrorRxCount(), 2);
    EXPECT_EQ(Stats->BusyDevCount(), 3);
    EXPECT_EQ(Stats->TestResult(), 0);
    EXPECT_EQ(Changes, 1);

    auto slotHolder = CreateOwned<TDevSlotItemsHolder>(nullptr);
    // The direction is reversed: Stats is the source. A target of an unrelated class is refused by
    // exception, not passed over in silence.
    EXPECT_THROW(Stats->AssignTo(slotHolder.get()), EConvertError);
}

} // namespace

} // namespace HARTSlotsAndStatisticsTestFile
