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
