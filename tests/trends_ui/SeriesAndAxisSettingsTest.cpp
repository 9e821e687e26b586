// The series layout of the markers windows: items, their collection and the holder.
#include "trends/ui/SeriesAndAxisSettingsContainer.h"

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

// Builds layouts through a holder and checks how the items behave when they are added, inserted
// and deleted, and how a whole layout is copied. Indexes start at zero; one out of range gives
// null or changes nothing instead of throwing. Copies go by value from the holder down to the
// settings objects, so that two layouts can be changed apart, and a source of a foreign class
// raises EConvertError.
TEST(SeriesAndAxisSettings, NewItemsAreNamedByTheirIndex)
{
    auto holder = CreateOwned<TSeriesAndAxisSettingsHolder>(nullptr);
    TSeriesAndAxisSettingsItems* items = holder->SeriesAndAxisSettings();
    EXPECT_EQ(items->GetOwner(), holder.get());
    for (int i = 0; i < 3; ++i)
        items->Add();
    TSeriesAndAxisSettingsItem* item = items->GetItem(2);
    EXPECT_EQ(item->AxisSettings()->Name, "Axis_2");
    EXPECT_EQ(item->SeriesSettings()->Name, "Series_2");
    EXPECT_EQ(item->SeriesSettings()->Width, 1);
    EXPECT_EQ(item->SeriesSettings()->Color, TColor(255));
    // The display name pads the index to two digits, while the axis and series names take it
    // plain.
    EXPECT_EQ(item->DisplayName(), "SeriesAndAxisSettingsItem_02");

    // A bit above 7 is ignored.
    item->SetBitID(5);
    item->SetBitID(8);
    EXPECT_EQ(item->BitID(), 5);

    // Insert adds, then moves the new item to the index; outside the range nothing happens.
    TSeriesAndAxisSettingsItem* inserted = items->Insert(0);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(items->GetItem(0), inserted);
    EXPECT_EQ(inserted->DisplayName(), "SeriesAndAxisSettingsItem_00");
    // A refused index adds nothing either: the count below is 3 + 1 = 4.
    EXPECT_EQ(items->Insert(9), nullptr);
    EXPECT_EQ(items->Insert(-1), nullptr);
    EXPECT_EQ(items->Count(), 4);
    EXPECT_EQ(items->GetItem(4), nullptr);
    EXPECT_EQ(items->GetItem(-1), nullptr);
    items->Delete(7);
    EXPECT_EQ(items->Count(), 4);
    items->Delete(0);
    EXPECT_EQ(items->Count(), 3);
    // The insert moved this item from index 2 to 3, and deleting index 0 moved it back; it is the
    // same object throughout.
    EXPECT_EQ(items->GetItem(2), item);
}

TEST(SeriesAndAxisSettings, AssignCopiesEverythingAndRefusesOtherClasses)
{
    auto source = CreateOwned<TSeriesAndAxisSettingsHolder>(nullptr);
    TSeriesAndAxisSettingsItem* a = source->SeriesAndAxisSettings()->Add();
    a->AxisSettings()->Caption = QStringLiteral("Tank Full");
    a->AxisSettings()->Color = TColor(0x123456);
    a->AxisSettings()->AxisID = 4;
    a->SeriesSettings()->Title = QStringLiteral("Tank Full");
    a->SeriesSettings()->Width = 3;
    a->SeriesSettings()->SeriesID = 4;
    a->SetByteID(6);
    a->SetBitID(2);

    auto copy = CreateOwned<TSeriesAndAxisSettingsHolder>(nullptr);
    // Two items beforehand show that Assign replaces: appending would leave three, not one.
    copy->SeriesAndAxisSettings()->Add();
    copy->SeriesAndAxisSettings()->Add();
    copy->Assign(source.get());
    ASSERT_EQ(copy->SeriesAndAxisSettings()->Count(), 1);
    TSeriesAndAxisSettingsItem* b = copy->SeriesAndAxisSettings()->GetItem(0);
    EXPECT_NE(b, a);
    EXPECT_EQ(b->AxisSettings()->Caption, "Tank Full");
    EXPECT_EQ(b->AxisSettings()->Color, TColor(0x123456));
    EXPECT_EQ(b->AxisSettings()->AxisID, 4);
    EXPECT_EQ(b->AxisSettings()->Name, "Axis_0");
    EXPECT_EQ(b->SeriesSettings()->Title, "Tank Full");
    EXPECT_EQ(b->SeriesSettings()->Width, 3);
    EXPECT_EQ(b->SeriesSettings()->SeriesID, 4);
    EXPECT_EQ(b->ByteID(), 6);
    EXPECT_EQ(b->BitID(), 2);
    // A copy, not a share.
    a->AxisSettings()->Caption = QStringLiteral("changed");
    EXPECT_EQ(b->AxisSettings()->Caption, "Tank Full");

    // Setting the settings objects copies them.
    auto look = CreateOwned<TSeriesSettings>();
    look->Name = QStringLiteral("Own");
    b->SetSeriesSettings(look.get());
    EXPECT_NE(b->SeriesSettings(), look.get());
    EXPECT_EQ(b->SeriesSettings()->Name, "Own");
    // Setting the collection copies its items: the old items go, new ones take their place.
    copy->SetSeriesAndAxisSettings(source->SeriesAndAxisSettings());
    // The old pointer is stale once the items are replaced, so b is fetched again. The caption is
    // the one the source got after the first copy.
    b = copy->SeriesAndAxisSettings()->GetItem(0);
    EXPECT_EQ(b->AxisSettings()->Caption, "changed");

    // Other classes are refused, and the target stays as it was.
    EXPECT_THROW(b->AxisSettings()->Assign(look.get()), EConvertError);
    EXPECT_THROW(b->SeriesSettings()->Assign(b->AxisSettings()), EConvertError);
    EXPECT_THROW(copy->Assign(look.get()), EConvertError);
    EXPECT_EQ(copy->SeriesAndAxisSettings()->Count(), 1);
}
