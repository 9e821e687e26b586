// The loaded recording's model: the header's change rules and the record list's look-ups.
#include "drivers/HARTQelTM450.h"
#include "platform/DateUtils.h"
#include "trends/ui/RecordingHolders.h"

#include <gtest/gtest.h>

TEST(RecordingHolders, FileInfoStoresChangesOnlyAndCopiesWithoutItsEvent)
{
    auto info = CreateOwned<TRecordingFileInfo>(nullptr);
    EXPECT_EQ(info->TimeSlice(), 1);
    EXPECT_FALSE(info->ValidOk());
    int changes = 0;
    info->OnChanged = [&](TObject*) { ++changes; };
    info->SetTimeSlice(1);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(info->ValidOk());
    info->SetTimeSlice(5);
    info->SetComments(QStringLiteral("x"));
    info->SetOptions(1);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(info->ValidOk());
    auto copy = CreateOwned<TRecordingFileInfo>(nullptr);
    int copyChanges = 0;
    copy->OnChanged = [&](TObject*) { ++copyChanges; };
    info->AssignTo(copy.get());
    EXPECT_EQ(copy->TimeSlice(), 5);
    EXPECT_EQ(copy->Comments(), "x");
    EXPECT_EQ(copy->Options(), 1);
    EXPECT_TRUE(bool(copy->OnChanged)) << "the target keeps its own event";
    info->InitValues();
    EXPECT_EQ(info->TimeSlice(), 1);
    EXPECT_EQ(info->Comments(), "");
    EXPECT_FALSE(info->ValidOk());
}

TEST(RecordingHolders, RecordListLookUps)
{
    auto items = CreateOwned<TRecordingRecordItems>(nullptr);
    const TDateTime t = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    TRecordingRecordItem* first = items->AddNewItem(0, t, false);
    TRecordingRecordItem* twin = items->AddNewItem(1, t, true);
    items->AddNewItem(2, t + 1 / 86400.0, false);
    EXPECT_EQ(items->GetCount(), 3);
    EXPECT_EQ(items->GetItem(-1), nullptr);
    EXPECT_EQ(items->GetItem(3), nullptr);
    // Two records of one second: the first is found; a time a hair off still names that second.
    EXPECT_EQ(items->FindRecordItem(t), first);
    EXPECT_EQ(items->FindRecordItem(t + 1e-9), first);
    EXPECT_EQ(items->FindRecordItem(t + 5 / 86400.0), nullptr);
    EXPECT_TRUE(twin->ConfigDataIsPresent());
    EXPECT_FALSE(first->ConfigDataIsPresent());
    TRecordingOneConfigDataItem* config = first->AddConfigData();
    EXPECT_EQ(first->AddConfigData(), config);
    EXPECT_NE(first->DataData()->MeasValues(), nullptr);
    EXPECT_FALSE(items->DelItem(7));
    EXPECT_TRUE(items->DelItem(0));
    EXPECT_EQ(items->GetItem(0), twin);
    items->DelAllItem();
    EXPECT_EQ(items->GetCount(), 0);
}

// The samples missing from a recording, from its time stamps: records in seconds after 10:00:00, the start at
// 0 unless said otherwise, a one-minute slice unless said otherwise.
TEST(RecordingHolders, MissingSamplesFromTheTimeStamps)
{
    const struct
    {
        const char* Name;
        std::vector<int> Records;
        int End;
        std::vector<Integer> Before;
        Integer AfterLast;
        int Slice = 1;
        int Start = 0;
        int Now = 100000; // long after the end, unless the recording still runs
    } cases[] = {
        {"every slice, timers a little late", {2, 63, 124, 185}, 186, {0, 0, 0, 0}, 0},
        {"two slices left out between two records", {2, 182}, 200, {0, 2}, 0},
        {"a sample half a slice late leaves its slot empty", {2, 91}, 120, {0, 1}, 0},
        {"the timer's seconds of unevenness fill their slots", {0, 72, 119, 193}, 200, {0, 0, 0, 0}, 0},
        // 1:58:30, then 2:02:09: three slots passed; the timer's next slot is 2:02:30.
        {"a late sample after a lost link fills no slot", {0, 219, 240, 300}, 300, {0, 3, 0, 0}, 0},
        {"a slot missed right after the late sample", {0, 219, 300}, 300, {0, 3, 1}, 0},
        {"two samples in one slot miss nothing", {0, 60, 70, 120}, 120, {0, 0, 0, 0}, 0},
        {"stopped by the user before the late sample's next slot", {0, 219}, 230, {0, 3}, 0},
        // The schedule expected 3660, the timer had drifted twenty seconds in the hour: the samples after the
        // first back keep their rhythm and lack nothing.
        {"the timer drifted during a long gap", {0, 3620, 3680, 3740}, 3740, {0, 60, 0, 0}, 0},
        {"stopped two slices after the last record", {3}, 124, {0}, 2},
        {"the first sample taken late", {125}, 130, {2}, 0},
        {"a slice of five minutes", {5, 905}, 1360, {0, 2}, 1, 5},
        {"an earlier recording in the same file is not compared", {-900, -840, 4, 64}, 70, {0, 0, 0, 0}, 0},
        {"no records", {}, 600, {}, 0},
        {"a slice of 0 finds nothing", {1, 600}, 900, {0, 0}, 0, 0},
        // Still running (the file's end is the one planned): a slot ahead, or whose sample may be on its way, is
        // not missing.
        {"running, the next slot not yet due", {3, 63}, 3600, {0, 0}, 0, 1, 0, 100},
        {"running, the next sample on its way", {3, 63}, 3600, {0, 0}, 0, 1, 0, 130},
        {"running, two slots passed without a sample", {3, 63}, 3600, {0, 0}, 2, 1, 0, 200},
    };
    const TDateTime base = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    const auto at = [base](int Seconds) { return base + Seconds / 86400.0; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto info = CreateOwned<TRecordingFileInfo>(nullptr);
        info->SetStartDateTime(at(c.Start));
        info->SetEndDateTime(at(c.End));
        info->SetTimeSlice(Word(c.Slice));
        auto records = CreateOwned<TRecordingRecordItems>(nullptr);
        for (int seconds : c.Records)
            records->AddNewItem(records->GetCount(), at(seconds), false);
        const TRecordingMissingSamples missing = FindRecordingMissingSamples(*records, *info, at(c.Now));
        EXPECT_EQ(missing.Before, c.Before);
        EXPECT_EQ(missing.AfterLast, c.AfterLast);
    }
}
