// The echo list: rows of peaks with their validities and units, the selected peak tied to a position, and
// the list's families of add, insert and update operations.
#include "echo/EchoListItems.h"

#include "foundation/UnitCodeTableComp.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <limits>

namespace {

// Answers each unit code with a text built from the code itself, so 45 becomes "c45". An
// expectation on such a text therefore shows that it came from the table and not from a string set
// by hand. The first using declaration keeps the base overloads of the same name visible, which
// the override below would otherwise hide.
class TCodeTable : public TCustomUnitCodeTableComp
{
public:
    using TCustomUnitCodeTableComp::GetUnitStrByUnitCode;
    using TCustomUnitCodeTableComp::TCustomUnitCodeTableComp;
    bool GetUnitStrByUnitCode(Word aUnitCode, QString& aUnitStr) override
    {
        aUnitStr = QStringLiteral("c%1").arg(aUnitCode);
        return true;
    }
    Integer GetUnitClassTypeByUnitCode(Word) override { return 0; }
    bool GetAndFillUnitCodeListTo(QStringList*, bool, QChar, bool, bool) override { return false; }
};

} // namespace

TEST(EchoListItemTest, ValidityNeedsBothValuesAndTheBaseFlag)
{
    auto list = CreateOwned<TEchoListItems>(nullptr);
    TEchoListItem* row = list->Add();
    EXPECT_EQ(row->AmplUnitStr(), QStringLiteral("dB"));
    EXPECT_EQ(row->AmplUnitCode(), 244);
    EXPECT_EQ(row->IndexSPeak(), -1);
    EXPECT_FALSE(row->ValueOkValid());

    int changes = 0;
    list->OnItemChanged = [&](TObject*, TBaseTableItem*) { ++changes; };
    // Writing 0.0 to a fresh row raises no event, while 2.5 raises one: the event reports a
    // changed value, not the call of the setter.
    row->SetDistValue(0.0);
    EXPECT_EQ(changes, 0);
    row->SetDistValue(2.5);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(row->DistValueValid());
    EXPECT_FALSE(row->ValueOkValid());
    // Distance and amplitude are both set now, yet the row still counts as invalid. Only the
    // explicit flag two lines on completes the condition.
    row->SetAmplValue(-20.0);
    EXPECT_FALSE(row->ValueOkValid());
    row->SetValueOkValid(true);
    EXPECT_TRUE(row->ValueOkValid());
    // NaN is stored as it comes. The check needs isnan, because NaN compares unequal even to
    // itself.
    row->SetAmplValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(row->AmplValue()));

    // Clearing keeps the units, the selected peak and the extra values.
    row->SetDistUnit(QStringLiteral("m"), 45);
    row->SetIndexSPeak(0);
    row->SetExtraValue(1.5);
    row->SetExtraValue2(-2.0);
    row->SetAmplADValue(900);
    // What does go back is the distance (2.5 to 0.0), the A/D value (900 to 0), the validity and
    // the item state.
    row->ClearItemValue();
    EXPECT_FALSE(row->ValueOkValid());
    EXPECT_EQ(row->DistValue(), 0.0);
    EXPECT_EQ(row->AmplADValue(), 0);
    EXPECT_EQ(row->DistUnitStr(), QStringLiteral("m"));
    EXPECT_EQ(row->IndexSPeak(), 0);
    EXPECT_EQ(row->ExtraValue(), 1.5);
    EXPECT_EQ(row->ExtraValue2(), -2.0);
    EXPECT_EQ(row->ItemState(), BTItemS_UnInitialized);
}

TEST(EchoListItemsTest, UnitsFollowTheCodesAndTheListReadsRowZero)
{
    // Declared before the list, so that it is destroyed after it and the list's pointer to it
    // stays good to the end.
    auto table = CreateOwned<TCodeTable>(nullptr);
    auto list = CreateOwned<TEchoListItems>(nullptr);
    list->SetUnitCodeTableComp(table.get());
    // From here on the text is derived from the code: code 45 gives "c45", and a text set by hand
    // is dropped without an error.
    list->SetAutoUnitDimByUnitCode(true);
    list->SetDistUnitCode(45);
    EXPECT_EQ(list->DistUnitStr(), QStringLiteral("c45"));
    list->SetDistUnitStr(QStringLiteral("ignored"));
    EXPECT_EQ(list->DistUnitStr(), QStringLiteral("c45"));

    // The new rows start with the list's own code, which is why row 0 reports 45 without having
    // been given one.
    list->SetTableSize(2);
    TEchoListItem* row = list->GetItem(0);
    EXPECT_EQ(row->DistUnitCode(), 45);
    row->SetDistUnitStr(QStringLiteral("by hand"));
    EXPECT_NE(row->DistUnitStr(), QStringLiteral("by hand"));
    // On a list with rows the list-wide text is left alone and the rows take theirs from the table.
    list->SetDistUnitCode(44);
    EXPECT_EQ(row->DistUnitStr(), QStringLiteral("c44"));
    // With rows present, the list's getters give the same new text and code as row 0.
    EXPECT_EQ(list->DistUnitStr(), QStringLiteral("c44"));
    EXPECT_EQ(list->DistUnitCode(), 44);
}

TEST(EchoListItemsTest, TheSelectedPeakIsAPosition)
{
    // Each row carries the position of the selected peak, and a case gives all its rows the same
    // one. Three rows have positions 0 to 2, so 7 selects nothing and the answer is -1, while 1
    // selects the second row.
    struct Case
    {
        const char* name;
        std::vector<Integer> peaks;
        int expected;
    };
    const Case cases[] = {
        {"empty", {}, -1},
        {"all none", {-1, -1, -1}, -1},
        {"outside the list", {7, 7, 7}, -1},
        {"second row", {1, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = CreateOwned<TEchoListItems>(nullptr);
        for (Integer peak : c.peaks)
            list->AddNewItem(peak, 1.0, QStringLiteral("m"), 45, -3.0, QStringLiteral("dB"), 244, QString());
        EXPECT_EQ(list->SelectedPeakIndex(), c.expected);
        // The number is the position plus one, so position 1 gives 2. Having no selection stays -1
        // and doesn't become 0.
        EXPECT_EQ(list->SelectedPeakNoIndex(), c.expected < 0 ? -1 : c.expected + 1);
    }

    auto list = CreateOwned<TEchoListItems>(nullptr);
    // The row stands at position 0 but carries 1 as the selected position, so it isn't the
    // selected peak itself.
    TEchoListItem* appended = list->AddNewItem(1.0, 2.0, QString());
    EXPECT_EQ(appended->IndexSPeak(), 1);
    EXPECT_FALSE(appended->IsSelectedPeak());
    TEchoListItem* inserted = list->InsertNewItem(1, 3.0, 4.0, QString());
    EXPECT_EQ(inserted->Index(), 1);
    EXPECT_TRUE(inserted->IsSelectedPeak());
    // Moving rows changes which row answers.
    list->MoveItem(inserted, 0);
    // The move to position 0 takes the row off the selected position. The row that was at 0 is now
    // at 1, where the next call selects it.
    EXPECT_FALSE(inserted->IsSelectedPeak());
    appended->SetSelectedPeak(true);
    EXPECT_EQ(list->SelectedPeakItem(), appended);
}

TEST(EchoListItemsTest, UpdatesKeepTheNumberAndTheNumberedFormMovesTheRow)
{
    auto list = CreateOwned<TEchoListItems>(nullptr);
    for (int i = 0; i < 3; ++i)
        list->AddNewItem(-1, 1.0 + i, QStringLiteral("m"), 45, -10.0, QStringLiteral("dB"), 244, QStringLiteral("ok"));
    // Numbers start at 1, so the third row, at index 2, has number 3.
    EXPECT_EQ(list->GetItem(2)->NoIndex(), 3);
    ASSERT_TRUE(list->UpdateItem(2, -1, 9.0, 8.0, QStringLiteral("new")));
    EXPECT_EQ(list->GetItem(2)->NoIndex(), 3);
    EXPECT_EQ(list->GetItem(2)->DistValue(), 9.0);
    EXPECT_EQ(list->GetItem(2)->Status(), QStringLiteral("new"));
    // Index 3 is one past the last of three rows. The update is refused and doesn't append a row
    // instead.
    EXPECT_FALSE(list->UpdateItem(3, -1, 9.0, 8.0, QString()));
    EXPECT_EQ(list->Count(), 3);

    TEchoListItem* moved = list->GetItem(2);
    // This form also takes a number, here 3. The row ends up at position 0 and still has number 3,
    // so after such an update a number can't be used to work out a position.
    ASSERT_TRUE(list->UpdateItem(2, 3, 0, 5.0, QStringLiteral("m"), 45, 6.0, QStringLiteral("dB"), 244, QString()));
    EXPECT_EQ(list->GetItem(0), moved);
    EXPECT_TRUE(moved->IsSelectedPeak());
    EXPECT_EQ(moved->NoIndex(), 3);

    // A list with rows passes the table check when no check event objects; an empty one does not.
    EXPECT_TRUE(list->TableCheckIsOk(false));
    auto empty = CreateOwned<TEchoListItems>(nullptr);
    // Starts as "no error", so the value checked below must have been written by the call.
    TTableCheckError error = tce_NoError;
    EXPECT_FALSE(empty->TableCheckIsOk(error, false));
    EXPECT_EQ(error, tce_TableIsEmpty);

    // A full table takes no row.
    list->SetTableMaxSize(3);
    // The table holds three rows and its limit is three. The result is null, so a caller must
    // check it before using the row.
    EXPECT_EQ(list->AddNewItem(1.0, 1.0, QString()), nullptr);
}

TEST(EchoListItemsTest, AssignCopiesRowsUnitsAndExtraValues)
{
    auto source = CreateOwned<TEchoListItems>(nullptr);
    source->SetUplDwlChecked(false);
    TEchoListItem* row =
        source->AddNewItem(0, 1.25, QStringLiteral("ft"), 44, -7.5, QStringLiteral("dB"), 244, QString());
    row->SetExtraValue(3.0);
    row->SetAmplADValue(1234);
    auto copy = CreateOwned<TEchoListItems>(nullptr);
    // This row must disappear: after the assignment the copy counts one row, not two.
    copy->AddNewItem(1.0, 1.0, QString());
    copy->Assign(source.get());
    ASSERT_EQ(copy->Count(), 1);
    EXPECT_FALSE(copy->UplDwlChecked());
    EXPECT_EQ(copy->DistUnitStr(), QStringLiteral("ft"));
    EXPECT_EQ(copy->GetItem(0)->ExtraValue(), 3.0);
    EXPECT_EQ(copy->GetItem(0)->AmplADValue(), 1234);
    // The copied row stands at position 0 and carries 0 as the selected position, so the selection
    // holds in the copy too.
    EXPECT_TRUE(copy->GetItem(0)->IsSelectedPeak());
    EXPECT_TRUE(copy->GetItem(0)->ValueOkValid());
}
