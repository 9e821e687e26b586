// The linearisation table: size and limit rules, empty pairs, units and its notifications, the two table
// checks and the XML element.
#include "service/VMTContainer.h"

#include "platform/DateUtils.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>
#include "support/QStringPrinter.h"

// The file's own names, apart from those of the files compiled with it.
namespace VMTContainerTestFile {

namespace {

// Copies the bytes of the float into an integer, so two values compare equal only when their bits
// match. A plain float comparison would take 0.0 and -0.0 as equal and a NaN as unequal to itself.
// The copy length is that of the integer, so both types must have the same size.
Cardinal Bits(Single aValue)
{
    Cardinal bits = 0;
    std::memcpy(&bits, &aValue, sizeof bits);
    return bits;
}

// Gives each test a fresh table with a listener that writes the notifications, in their order, as
// short texts into one list. A test clears that list before the step it is interested in and then
// compares the whole list, so an extra, missing or reordered notification fails it.
class VMTHolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Table = CreateOwned<TVMTHolder>(nullptr);
        Link = CreateOwned<TVMTHolderEventsLink>(nullptr);
        Link->OnChanged = [this](TObject*) { Heard << QStringLiteral("changed"); };
        Link->OnBeginUpdate = [this](TObject*) { Heard << QStringLiteral("begin"); };
        Link->OnEndUpdate = [this](TObject*) { Heard << QStringLiteral("end"); };
        Link->OnItemAdd = [this](TObject*, int aIndex, TVMTItem*) { Heard << QStringLiteral("add %1").arg(aIndex); };
        Link->OnItemDel = [this](TObject*, int aIndex) { Heard << QStringLiteral("del %1").arg(aIndex); };
        Link->OnItemChanged = [this](TObject*, int aIndex, TVMTItem*) {
            Heard << QStringLiteral("item %1").arg(aIndex);
        };
        Link->OnItemSelected = [this](TObject*, TVMTItem*) { Heard << QStringLiteral("selected"); };
        Link->OnItemInsert = [this](TObject*, int aIndex, TVMTItem*) {
            Heard << QStringLiteral("insert %1").arg(aIndex);
        };
        // The listener is registered after its callbacks are set, so the record covers the table's
        // notifications from here on.
        Table->RegisterLink(Link.get());
    }

    // Fills the table with valid pairs, quietly.
    void Fill(const std::vector<std::pair<Single, Single>>& aPairs)
    {
        // The bracket folds the additions into one report, and the clearing below drops the
        // records of the bracket itself. Pairs are appended to what the table already holds, so a
        // test that needs an exact content empties the table first.
        Table->BeginUpdate();
        for (const auto& [input, output] : aPairs)
            Table->AddNewItem(input, output, QString());
        Table->EndUpdate();
        Heard.clear();
    }

    // Each pair as "input/output", "-" for a pair without a value.
    QStringList Pairs() const
    {
        // A pair without a value still takes its place in the list, so the result shows both the
        // values and the row positions, for example "1/10", "-", "3/30".
        QStringList rows;
        for (int i = 0; i < Table->GetTableSize(); ++i) {
            const TVMTItem* p = Table->GetItem(i);
            rows << (p->ValueOkValid() ? QStringLiteral("%1/%2").arg(p->InputValue()).arg(p->OutputValue())
                                       : QStringLiteral("-"));
        }
        return rows;
    }

    // Members are destroyed in reverse order of declaration, so the listener goes before the table
    // it was registered with.
    TOwnedPtr<TVMTHolder> Table;
    TOwnedPtr<TVMTHolderEventsLink> Link;
    QStringList Heard;
};

TEST_F(VMTHolderTest, ResizeAppendsNumberedEmptyPairsInOneUpdate)
{
    // A new table has the limit -1, which means no limit: it never counts as full.
    EXPECT_EQ(Table->TableMaxSize(), -1);
    EXPECT_FALSE(Table->TableIsFull());
    Table->SetTableSize(4);
    // A resize reports as one update, with no "add" for the four pairs. Here "changed" follows
    // "end", while a bracket opened by the caller reports "changed" before "end".
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("begin"), QStringLiteral("end"), QStringLiteral("changed")}));
    ASSERT_EQ(Table->GetTableSize(), 4);
    for (int i = 0; i < 4; ++i) {
        // The pair's own number counts from 1 and its index from 0, so the pair at index 3 has
        // number 4.
        EXPECT_EQ(Table->GetItem(i)->NoIndex(), i + 1);
        EXPECT_FALSE(Table->GetItem(i)->ValueOkValid());
        EXPECT_EQ(Table->GetItem(i)->Index(), i);
    }
    // An index outside the table gives null on either side instead of an exception, so callers
    // have to test the result.
    EXPECT_EQ(Table->GetItem(4), nullptr);
    EXPECT_EQ(Table->GetItem(-1), nullptr);
    EXPECT_EQ(Table->GetLastItem(), Table->GetItem(3));
    // The four new pairs hold no value yet, so removing the empty ones leaves nothing, and the
    // last pair is then null.
    Table->DelEmptyItems();
    EXPECT_TRUE(Table->TableIsEmpty());
    EXPECT_EQ(Table->GetLastItem(), nullptr);
    // A negative size leaves the empty table at 0 pairs.
    Table->SetTableSize(-2);
    EXPECT_EQ(Table->GetTableSize(), 0);
}

TEST_F(VMTHolderTest, TheLimitBoundsEveryWayOfGrowingAndCutsTheTable)
{
    // Zero is a real limit, not "unlimited": the empty table is already full, adding gives null
    // and a resize to 1 has no effect.
    Table->SetTableMaxSize(0);
    EXPECT_TRUE(Table->TableIsFull());
    EXPECT_EQ(Table->Add(), nullptr);
    Table->SetTableSize(1);
    EXPECT_EQ(Table->GetTableSize(), 0);

    // Any negative limit, not just -1, has to mean unlimited; with -5 the table grows to five
    // pairs.
    Table->SetTableMaxSize(-5);
    EXPECT_FALSE(Table->TableIsFull());
    Table->SetTableSize(5);
    Heard.clear();
    // Lowering the limit below the current size cuts the table at once: of five pairs three stay,
    // and the cut is told as one update.
    Table->SetTableMaxSize(3);
    EXPECT_EQ(Table->GetTableSize(), 3);
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("begin"), QStringLiteral("end"), QStringLiteral("changed")}));
    EXPECT_TRUE(Table->TableIsFull());
    EXPECT_EQ(Table->AddNewItem(1, 2, QString()), nullptr);
    // A size above the limit does not get past it: asked for 4 with a limit of 3, the table stays
    // at 3.
    Table->SetTableSize(4);
    EXPECT_EQ(Table->GetTableSize(), 3);
    // Raising the limit only makes room; it adds no pairs.
    Table->SetTableMaxSize(7);
    EXPECT_EQ(Table->GetTableSize(), 3);
}

TEST_F(VMTHolderTest, PairsTakeValuesAndUnitsAndReportOnceFromABracket)
{
    // The units are set while the table is still empty, so the table has to keep them itself and
    // hand them to the pair added next.
    Table->SetInputAndOutputDimUnit(QStringLiteral("m"), 45, QStringLiteral("m3"), 43);
    TVMTItem* pair = Table->AddNewItem(1.5f, 20.0f, QStringLiteral("OK"));
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(pair->ValueOkValid());
    EXPECT_EQ(pair->InputDimStr(), QStringLiteral("m"));
    EXPECT_EQ(pair->OutputDimCode(), 43);
    EXPECT_EQ(pair->Status(), QStringLiteral("OK"));

    Heard.clear();
    pair->BeginUpdate();
    pair->SetInputValue(2.0f);
    pair->SetOutputValue(30.0f);
    pair->SetSelected(true);
    pair->EndUpdate();
    // The selection is told at once; the values once at the end of the bracket.
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("selected"), QStringLiteral("item 0"), QStringLiteral("item 0")}));

    // Writing the value a pair already has is no change and is not reported.
    Heard.clear();
    pair->SetInputValue(2.0f);
    EXPECT_TRUE(Heard.isEmpty());

    // A new value makes a cleared pair valid again.
    pair->ClearValues();
    EXPECT_FALSE(pair->ValueOkValid());
    // Setting one of the two values is enough to make the pair valid; the other need not be
    // written again.
    pair->SetOutputValue(5.0f);
    EXPECT_TRUE(pair->ValueOkValid());

    // New units for the table also reach the pairs it already holds, not just later ones.
    Table->SetInputAndOutputDimUnit(QStringLiteral("cm"), 48, QStringLiteral("l"), 41);
    EXPECT_EQ(pair->InputDimStr(), QStringLiteral("cm"));
    EXPECT_EQ(Table->OutputDimStr(), QStringLiteral("l"));
}

TEST_F(VMTHolderTest, TableBracketHoldsBackAdditionsDeletionsAndChanges)
{
    // Two additions, a new value and a deletion inside the bracket come out as a single "changed".
    // Deleting index 0 moves the second pair to the front, which is why 3.0 is then found at index
    // 0.
    Table->BeginUpdate();
    Table->Add();
    Table->Add()->SetInputValue(3.0f);
    Table->DelItem(0);
    Table->EndUpdate();
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("begin"), QStringLiteral("changed"), QStringLiteral("end")}));
    ASSERT_EQ(Table->GetTableSize(), 1);
    EXPECT_EQ(Table->GetItem(0)->InputValue(), 3.0f);

    Heard.clear();
    // Without a bracket each step is told. One pair is left from before, so the new one gets index
    // 1. Emptying deletes from the front, so the second deletion is again at index 0, and
    // "changed" follows once at the end.
    Table->Add();
    Table->DelAllItems();
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("add 1"), QStringLiteral("del 0"), QStringLiteral("del 0"),
                                  QStringLiteral("changed")}));
}

TEST_F(VMTHolderTest, ValidStateIsAPlainFlag)
{
    // The flag is set while the table is empty: it is stored as given, not derived from the pairs,
    // and raises no notification.
    Table->SetValidState(true);
    EXPECT_TRUE(Table->Valid());
    EXPECT_TRUE(Heard.isEmpty());
}

TEST_F(VMTHolderTest, InsertMovesThePairAndTellsOnlyTheInsertion)
{
    Fill({{1, 10}, {2, 20}, {3, 30}});
    // A position beyond the end appends: with three pairs, position 10 becomes index 3 and number
    // 4. The record is "insert 3", with no "add" beside it.
    TVMTItem* appended = Table->Insert(10);
    ASSERT_NE(appended, nullptr);
    EXPECT_EQ(appended->Index(), 3);
    EXPECT_EQ(appended->NoIndex(), 4);
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("insert 3")}));

    Heard.clear();
    TVMTItem* second = Table->InsertNewItem(1, 1.5f, 15, QStringLiteral("new"));
    ASSERT_NE(second, nullptr);
    // Only the first record is compared, because setting the values of the new pair may add
    // further ones.
    EXPECT_EQ(Heard.first(), QStringLiteral("insert 1"));
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("1/10"), QStringLiteral("1.5/15"), QStringLiteral("2/20"),
                                    QStringLiteral("3/30"), QStringLiteral("-")}));

    // Numbers follow the list only when renumbered; moves are clamped to the table.
    Table->ReNumbering();
    // The lookup goes by the pair's number, not its index. After renumbering, the pair at index 1
    // has number 2.
    EXPECT_EQ(Table->FoundItem(2), second);
    // Moving down by 100 stops at the last of the five places, index 4.
    Table->MoveItemDown(second, 100);
    EXPECT_EQ(second->Index(), 4);
    // The first argument is the pair's number. Number 2 is the pair now at index 4, so it moves to
    // 3; read as an index, 2 would move another pair and leave this one at 4.
    Table->MoveItemUp(2, 1);
    EXPECT_EQ(second->Index(), 3);
    Heard.clear();
    // A distance of 0 and a null pair are both accepted and do nothing, not even notify.
    Table->MoveItemUp(second, 0);
    Table->MoveItemUp(static_cast<TVMTItem*>(nullptr), 1);
    EXPECT_TRUE(Heard.isEmpty());
    // Setting the index moves the pair within the table, so it becomes the first one, and its
    // display name then ends in 00.
    second->SetIndex(0);
    EXPECT_EQ(Table->GetFirstItem(), second);
    EXPECT_EQ(second->DisplayName(), QStringLiteral("VMT_Item_00"));

    // The table holds exactly five pairs, so this limit makes it full without cutting it.
    // Inserting then gives null, and the variants with a success result return false.
    Table->SetTableMaxSize(5);
    EXPECT_EQ(Table->Insert(0), nullptr);
    EXPECT_FALSE(Table->InsertNewItemIsSuccess(0, 1, 1, QString()));
    EXPECT_FALSE(Table->AddNewItemIsSuccess(1, 1, QString()));
}

TEST_F(VMTHolderTest, SelectionsAndEmptyingWorkOnTheChosenPairs)
{
    Fill({{1, 10}, {2, 20}, {3, 30}});
    Table->GetItem(1)->SetSelected(true);
    Heard.clear();
    // Three pairs change their selection, yet "changed" may come only once.
    Table->SelectInvert();
    EXPECT_EQ(Heard.filter(QStringLiteral("changed")).size(), 1);
    EXPECT_TRUE(Table->GetItem(0)->Selected());
    EXPECT_FALSE(Table->GetItem(1)->Selected());
    EXPECT_TRUE(Table->GetItem(2)->Selected());

    // A selection inside the bracket reaches the records at once; the change once at the end.
    Heard.clear();
    Table->BeginUpdate();
    Table->GetItem(1)->SetSelected(true);
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("begin"), QStringLiteral("selected")}));
    Table->EndUpdate();
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("begin"), QStringLiteral("selected"), QStringLiteral("changed"),
                                  QStringLiteral("end")}));

    // Rows 0 and 1 stay selected. Clearing empties their values but keeps the rows and their
    // selection, so the deletion that follows still finds both and leaves only 3/30.
    Table->GetItem(2)->SetSelected(false);
    Table->ClearAllSelectedItemsValue();
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("3/30")}));
    Table->DelAllSelectedItems();
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("3/30")}));
    Table->DeSelectAll();
    Table->SelectAll();
    EXPECT_TRUE(Table->GetItem(0)->Selected());
}

TEST_F(VMTHolderTest, UnitTextsFollowTheBuiltInTableWhenAsked)
{
    int withText = 0;
    // The counter is an int because a Byte would wrap from 255 to 0 and the loop would never end.
    for (int code = 0; code < 256; ++code)
        withText += PairTableUnitStrByUnitCode(Byte(code)).isEmpty() ? 0 : 1;
    // 67 codes of the table have a text; 244 has none of its own and stands for decibels.
    EXPECT_EQ(withText, 68);
    EXPECT_EQ(PairTableUnitStrByUnitCode(244), QStringLiteral("dB"));
    EXPECT_EQ(PairTableUnitStrByUnitCode(49), QStringLiteral("mm"));
    // A code without a text gives an empty string, which callers can test for.
    EXPECT_EQ(PairTableUnitStrByUnitCode(46), QString());

    Fill({{1, 10}});
    TVMTItem* pair = Table->GetItem(0);
    // The text differs on purpose from the built-in "m" of code 45, so that switching to built-in
    // texts shows.
    pair->SetInputDimUnit(QStringLiteral("meter"), 45);
    pair->SetOutputDimUnit(QStringLiteral("own"), 0);
    // Turning the switch on also rewrites the pairs already in the table, not just those added
    // later.
    Table->SetAutoUnitDimByUnitCode(true);
    EXPECT_EQ(pair->InputDimStr(), QStringLiteral("m"));
    EXPECT_EQ(pair->OutputDimStr(), QStringLiteral("own")); // code 0 keeps its text
    // While the switch is on, a text of its own is ignored. In the call with a code below, the
    // code 48 is taken and the text comes from it as "cm".
    pair->SetInputDimStr(QStringLiteral("ignored"));
    EXPECT_EQ(pair->InputDimStr(), QStringLiteral("m"));
    pair->SetInputDimUnit(QStringLiteral("ignored"), 48);
    EXPECT_EQ(pair->InputDimStr(), QStringLiteral("cm"));
    // A new pair takes over the switch from the table.
    EXPECT_TRUE(Table->Add()->AutoUnitByUnitCodeOn());
    Table->SetOutputDimCode(41);
    EXPECT_EQ(Table->OutputDimStr(), QStringLiteral("liter"));

    // The table-wide unit is the first pair's, and a new pair takes it.
    Table->SetAutoUnitDimByUnitCode(false);
    Table->DelAllItems();
    // The form without codes changes the texts and keeps the codes. Code 48 was left by the first
    // pair before the table was emptied, so the new pair shows "mm" beside code 48.
    Table->SetInputAndOutputDimUnit(QStringLiteral("mm"), QStringLiteral("l"));
    TVMTItem* added = Table->AddNewItem(1, 2, QString());
    EXPECT_EQ(added->InputDimStr(), QStringLiteral("mm"));
    EXPECT_EQ(added->InputDimCode(), 48);
    EXPECT_EQ(added->OutputDimStr(), QStringLiteral("l"));
    // Updating a row replaces its values and unit texts but again leaves the codes alone. A row
    // index outside the table, such as 1 with one pair, returns false.
    EXPECT_TRUE(Table->UpdateItem(0, 5, QStringLiteral("m"), 6, QStringLiteral("m3"), QStringLiteral("ok")));
    EXPECT_EQ(added->InputDimCode(), 48);
    EXPECT_EQ(Table->InputDimStr(), QStringLiteral("m"));
    EXPECT_FALSE(Table->UpdateItem(1, 5, QStringLiteral("m"), 6, QStringLiteral("m3"), QString()));
}

TEST_F(VMTHolderTest, AssignCopiesTheTableButNotTheSwitchOfThePairs)
{
    Fill({{1, 10}, {2, 20}});
    Table->GetItem(1)->SetValueOkValid(false);
    Table->SetValidState(true);
    Table->SetTableMaxSize(4);
    auto copy = CreateOwned<TVMTHolder>(nullptr);
    // The target starts with a limit of 0, under which no pair would fit. The copy works only if
    // the limit of 4 is taken over before the pairs.
    copy->SetTableMaxSize(0);
    copy->SetAutoUnitDimByUnitCode(false);
    copy->Assign(Table.get());
    EXPECT_EQ(copy->TableMaxSize(), 4);
    ASSERT_EQ(copy->GetTableSize(), 2);
    EXPECT_EQ(copy->GetItem(0)->OutputValue(), 10.0f);
    EXPECT_FALSE(copy->GetItem(1)->ValueOkValid());
    EXPECT_TRUE(copy->Valid());

    // A source with a limit of 0 and no pair empties the copy all the same.
    auto empty = CreateOwned<TVMTHolder>(nullptr);
    empty->SetTableMaxSize(0);
    copy->Assign(empty.get());
    EXPECT_TRUE(copy->TableIsEmpty());
    auto pair = CreateOwned<TVMTItem>(nullptr);
    // A single pair is no source for a table; assigning one throws instead of being silently
    // ignored.
    EXPECT_THROW(copy->Assign(pair.get()), EConvertError);
}

TEST_F(VMTHolderTest, TakingPairsReportsAndStampsOnlyWhatDiffers)
{
    TDateTime now = 45000;
    // The clock reads the variable by reference, so assigning to it moves the time. It is declared
    // after the variable and therefore goes before it.
    const TScopedClock clock([&now] { return now; });
    auto source = CreateOwned<TVMTHolder>(nullptr);
    source->AddNewItem(1, 10, QStringLiteral("OK!"));
    source->AddNewItem(2, 20, QStringLiteral("OK!"));
    source->AddNewItem(3, 30, QStringLiteral("OK!"));
    source->GetItem(2)->SetValueOkValid(false);
    source->SetValidState(true);
    // The same first pair, another second, one pair too many and one too few.
    Table->AddNewItem(1, 10, QStringLiteral("OK!"));
    Table->AddNewItem(2.5F, 25, QString());
    Table->AddNewItem(4, 40, QString());
    Table->AddNewItem(5, 50, QString());
    // A number that does not fit the row, to show that taking the pairs brings the source's number
    // 2 along with the values.
    Table->GetItem(1)->SetNoIndex(7);
    Heard.clear();

    // The clock moves on before the pairs are taken, so a pair that is rewritten can be told from
    // one left alone by its time stamp.
    now = 45001;
    EXPECT_FALSE(Table->HoldsPairsOf(*source));
    Table->TakePairsOf(*source);
    // Row 1 was already equal, row 2 is overwritten, row 3 becomes a pair without a value like its
    // source, and the surplus row 4 is gone.
    EXPECT_EQ(Pairs(), (QStringList{"1/10", "2/20", "-"}));
    EXPECT_TRUE(Table->HoldsPairsOf(*source));
    EXPECT_TRUE(source->HoldsPairsOf(*Table));
    EXPECT_EQ(Table->GetItem(1)->NoIndex(), 2);
    EXPECT_EQ(Table->GetItem(1)->Status(), QStringLiteral("OK!"));
    EXPECT_TRUE(Table->Valid());
    EXPECT_EQ(Table->GetItem(0)->LastValueChangedTime(), 45000) << "no change, no stamp";
    EXPECT_EQ(Table->GetItem(1)->LastValueChangedTime(), 45001);
    // The table's time is that of its latest changed pair, not that of the first row, which still
    // has 45000.
    EXPECT_EQ(Table->LastValuesChanged(), 45001);
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("begin"), QStringLiteral("changed"), QStringLiteral("end")}));

    // A pair's validity, or a value, differs.
    Table->GetItem(2)->SetValueOkValid(true);
    EXPECT_FALSE(Table->HoldsPairsOf(*source));
    Table->TakePairsOf(*source);
    // 21 instead of 20 in one output is enough for the tables to differ, although their sizes,
    // inputs and validity agree.
    Table->GetItem(1)->SetOutputValue(21);
    EXPECT_FALSE(Table->HoldsPairsOf(*source));

    // Within the table's limit.
    Table->SetTableMaxSize(2);
    // With room for two, the first two of three pairs are taken and the third is dropped. The
    // tables then differ in size, so the comparison has to say no.
    Table->TakePairsOf(*source);
    EXPECT_EQ(Pairs(), (QStringList{"1/10", "2/20"}));
    EXPECT_FALSE(Table->HoldsPairsOf(*source));
    // An empty source empties the table and gives it the source's units.
    auto empty = CreateOwned<TVMTHolder>(nullptr);
    empty->SetInputAndOutputDimUnit(QStringLiteral("mm"), 49, QStringLiteral("m3"), 43);
    Table->TakePairsOf(*empty);
    EXPECT_TRUE(Table->TableIsEmpty());
    EXPECT_EQ(Table->InputDimCode(), 49);
    EXPECT_EQ(Table->OutputDimStr(), QStringLiteral("m3"));
    // The validity flag comes from the source as well: it was true from the earlier takes and is
    // false after this one.
    EXPECT_FALSE(Table->Valid());
}

// The table's own check, one row per case: the pairs, the verdict, the error and the row of the pair it
// names (-1 for none).
struct TTableCheckCase
{
    const char* Name;
    std::vector<std::pair<Single, Single>> Pairs;
    bool Ok;
    VMTContainer::TTableCheckError Error;
    // Counted from 0, as the index of the pair. With -1 the loop over the rows expects no pair to
    // be selected.
    int WrongRow;
};

TEST_F(VMTHolderTest, TableCheckCases)
{
    // A NaN compares false with everything. The case expects it to be refused, so the check has to
    // ask whether the next input is greater, not whether it is smaller or equal.
    const Single nan = std::numeric_limits<Single>::quiet_NaN();
    // Inputs and outputs both have to rise strictly, and the pair named is the later of the two
    // compared: in 1, 2, 2 the third input is at fault, row 2. A single pair fails even with two
    // non-zero values. In {-1, 0}, {0, 1} each pair has a zero, so there is no usable pair
    // although not everything is zero.
    const std::vector<TTableCheckCase> cases = {
        {"outputs not rising", {{0, 0}, {1, 0}}, false, VMTContainer::tce_TableOutputFieldsNotMonotonIncrescen, 1},
        {"zero start", {{0, 0}, {1, 5}}, true, VMTContainer::tce_NoError, -1},
        {"offset start", {{0, 5}, {1, 6}}, true, VMTContainer::tce_NoError, -1},
        {"no pair of two values", {{-1, 0}, {0, 1}}, false, VMTContainer::tce_TableItemsIsAllZero, 0},
        {"inputs not rising", {{1, 1}, {2, 2}, {2, 3}}, false, VMTContainer::tce_TableInputFieldsNotMonotonIncrescen, 2},
        {"unordered input", {{1, 1}, {nan, 2}}, false, VMTContainer::tce_TableInputFieldsNotMonotonIncrescen, 1},
        {"single zero input", {{0, 5}}, false, VMTContainer::tce_TableItemsIsAllZero, 0},
        {"single pair", {{2, 5}}, false, VMTContainer::tce_TableIsWrongErrorNotDefined, 0},
        {"single zero output", {{2, 0}}, false, VMTContainer::tce_TableIsWrongErrorNotDefined, 0},
        {"empty", {}, false, VMTContainer::tce_TableIsEmpty, -1},
    };
    for (const TTableCheckCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Table->DelAllItems();
        Fill(c.Pairs);
        // None of the cases expects this value, so a check that forgets to set the error fails.
        VMTContainer::TTableCheckError error = VMTContainer::tce_TableFirstItemIsZero;
        EXPECT_EQ(Table->TableCheckIsOk(error, true), c.Ok);
        EXPECT_EQ(error, c.Error);
        // The named pair must be selected and each other pair must not be, which also shows that
        // the selection does not spread to good rows.
        for (int i = 0; i < Table->GetTableSize(); ++i)
            EXPECT_EQ(Table->GetItem(i)->Selected(), i == c.WrongRow) << i;
    }
}

TEST_F(VMTHolderTest, TableCheckDropsEmptyPairsAndLetsItsEventDecide)
{
    // The pairs without a value are removed before the check, so the table is really empty
    // afterwards and the error is the one for an empty table.
    Table->SetTableSize(3);
    VMTContainer::TTableCheckError error = VMTContainer::tce_NoError;
    EXPECT_FALSE(Table->TableCheckIsOk(error, true));
    EXPECT_EQ(error, VMTContainer::tce_TableIsEmpty);
    EXPECT_TRUE(Table->TableIsEmpty());

    Fill({{1, 1}, {1, 2}});
    Table->SetTableSize(3);
    // With the removal switched off, the third, empty pair stays in the table, and the handler can
    // name it as the wrong one.
    Table->SetAutoRemoveEmptyItemsBeforeCheckTable(false);
    TVMTItem* named = nullptr;
    // The handler runs after the table's own check and gets its findings by reference: first the
    // second pair, whose input 1 equals the one before. What it writes there replaces the verdict,
    // the error and the pair that is selected.
    Table->OnTableCheckIsOk = [&](TObject*, bool& ok, VMTContainer::TTableCheckError& e, TVMTItem*& wrong) {
        named = wrong;
        // The owner knows better: the last pair is at fault.
        ok = false;
        e = VMTContainer::tce_TableFirstItemIsZero;
        wrong = Table->GetLastItem();
    };
    EXPECT_FALSE(Table->TableCheckIsOk(error, true));
    EXPECT_EQ(named, Table->GetItem(1));
    EXPECT_EQ(error, VMTContainer::tce_TableFirstItemIsZero);
    EXPECT_EQ(Table->GetTableSize(), 3);
    EXPECT_TRUE(Table->GetLastItem()->Selected());
    EXPECT_FALSE(Table->GetItem(1)->Selected());
    // The handler refers to local variables of this test, and the table outlives them. Without it
    // the table's own verdict counts, still false for the equal inputs.
    Table->OnTableCheckIsOk = nullptr;
    EXPECT_FALSE(Table->TableCheckIsOk(false));
}

// The programming windows' check, one row per case: the pairs ("-" rows hold no value), the switch, the
// verdict, the code and the row.
struct TCheckVMTCase
{
    const char* Name;
    std::vector<std::pair<Single, Single>> Pairs;
    std::vector<int> EmptyRows;
    // With true, a start of equal zero outputs is accepted: 0, 0, 10 passes, while false refuses
    // it in row 2. It is not simply the milder setting: -2, -1, 0, 5 passes with false and is
    // refused in row 4 with true.
    bool Lehet;
    bool Ok;
    Integer Code;
    // Counted from 1, unlike the row of the table's own check, and -1 when no row is named.
    Integer Row;
};

TEST_F(VMTHolderTest, CheckVMTTableCases)
{
    // In contrast to the table's own check, one pair with a non-zero input is enough here. In
    // "empty row between" the outputs 10 and 5 are compared across the empty row, and the row
    // reported is 3, its place in the table, not 2, its place among the filled rows.
    const std::vector<TCheckVMTCase> cases = {
        {"zero input alone", {{0, 5}}, {}, false, false, VMTCheck_ZeroValuesOnly, 1},
        {"one pair", {{2, 5}}, {}, false, true, 0, -1},
        {"flat start", {{0, 0}, {1, 0}, {2, 10}}, {}, false, false, VMTCheck_OutputsNotRising, 2},
        {"flat start allowed", {{0, 0}, {1, 0}, {2, 10}}, {}, true, true, 0, -1},
        {"negative outputs", {{0, -2}, {1, -1}, {2, 0}, {3, 5}}, {}, false, true, 0, -1},
        {"late zero output", {{0, -2}, {1, -1}, {2, 0}, {3, 5}}, {}, true, false, VMTCheck_OutputsNotRising, 4},
        {"inputs equal", {{0, 1}, {0, 2}}, {}, false, false, VMTCheck_InputsNotRising, 2},
        {"nothing filled", {}, {}, false, false, VMTCheck_NotFilled, -1},
        {"only empty rows", {{1, 1}}, {0}, false, false, VMTCheck_NotFilled, -1},
        // Rows without a value are passed over, and the row named is the table's.
        {"empty row between", {{1, 10}, {9, 9}, {2, 5}}, {1}, false, false, VMTCheck_OutputsNotRising, 3},
        {"empty row first", {{9, 9}, {1, 10}, {2, 20}}, {0}, false, true, 0, -1},
    };
    for (const TCheckVMTCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Table->DelAllItems();
        Fill(c.Pairs);
        // Adding a pair with values makes it valid, so the rows meant to be empty are marked only
        // after filling.
        for (const int row : c.EmptyRows)
            Table->GetItem(row)->SetValueOkValid(false);
        // Both results start with a value that is not expected, so the check has to write them on
        // success too: code 0 and row -1.
        Integer code = 77;
        Integer row = 77;
        EXPECT_EQ(CheckVMTTable(Table.get(), c.Lehet, code, row), c.Ok);
        EXPECT_EQ(code, c.Code);
        EXPECT_EQ(row, c.Row);
    }
    Integer code = 0;
    Integer row = 0;
    // A null table is a permitted argument and has a code of its own.
    EXPECT_FALSE(CheckVMTTable(nullptr, false, code, row));
    EXPECT_EQ(code, VMTCheck_NoTable);
}

// ---------------------------------------------------------------------------------------------------------
// The XML element the recordings carry the table in

class VMTElementTest : public VMTHolderTest
{
protected:
    // Each call appends another element to the document, so a test keeps the node it got. The node
    // is only a handle and is usable as long as the document lives.
    pugi::xml_node Element() { return Doc.append_child("VolumeMassTable"); }
    pugi::xml_document Doc;
};

TEST_F(VMTElementTest, RoundTripKeepsNumbersUnitsAndValuesBitForBit)
{
    // Values such as 0.1 and 1/3 have no exact binary form, and 3.4e38 is close to the largest
    // float. They come back with the same bits only if the text carries enough digits.
    const Single values[] = {0.1f, 1.0f / 3.0f, -1234.5678f, 3.4e38f, 1e-7f};
    Table->SetInputAndOutputDimUnit(QStringLiteral("mm"), 49, QStringLiteral("l"), 41);
    for (const Single v : values)
        Table->AddNewItem(v, -v, QString());
    // The sixth pair has no value and must be left out: the element announces 5 records, and the
    // progress counts to 5.
    Table->AddNewItem(5, 6, QString())->SetValueOkValid(false);
    // The number is above 65535, so a 16-bit field on the way would not bring it back.
    Table->GetItem(2)->SetNoIndex(70000);
    TFormatSettings comma = TFormatSettings::Invariant();
    comma.DecimalSeparator = QLatin1Char(',');
    const pugi::xml_node element = Element();
    std::vector<int> progress;
    // Total and count are packed into one number: 501 is the first of five. The last state, 505,
    // is reported twice.
    Table->OnSaveProgress = [&](TObject*, int total, int written) { progress.push_back(total * 100 + written); };
    ASSERT_TRUE(Table->GetValuesInXmlNode(element, comma));
    EXPECT_EQ(progress, (std::vector<int>{501, 502, 503, 504, 505, 505}));
    EXPECT_EQ(AttributeText(element, QStringLiteral("Record_Number")), QStringLiteral("5"));
    EXPECT_EQ(AttributeText(element, QStringLiteral("InputUnitCode")), QStringLiteral("49"));
    EXPECT_EQ(AttributeText(element.first_child(), QStringLiteral("InputValue")), QStringLiteral("0,1"));

    auto copy = CreateOwned<TVMTHolder>(nullptr);
    // The target starts with nine pairs, so ending at five shows that loading replaces the content
    // instead of adding to it.
    copy->SetTableSize(9);
    ASSERT_TRUE(copy->LoadValuesFromXmlNode(element, comma));
    ASSERT_EQ(copy->GetTableSize(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Bits(copy->GetItem(i)->InputValue()), Bits(values[i])) << i;
        EXPECT_EQ(Bits(copy->GetItem(i)->OutputValue()), Bits(-values[i])) << i;
        EXPECT_EQ(copy->GetItem(i)->OutputDimStr(), QStringLiteral("l"));
        EXPECT_EQ(copy->GetItem(i)->InputDimCode(), 49);
    }
    EXPECT_EQ(copy->GetItem(2)->NoIndex(), 70000);
    // Another decimal separator is not read.
    EXPECT_FALSE(copy->LoadValuesFromXmlNode(element, TFormatSettings::Invariant()));
}

TEST_F(VMTElementTest, NothingValidLeavesTheElementUntouched)
{
    Table->SetTableSize(2);
    const pugi::xml_node element = Element();
    bool started = false;
    // The start of saving may be reported only when there is something to write, so the validity
    // of the pairs has to be looked at before the element is touched.
    Table->OnSaveStart = [&](TObject*) { started = true; };
    EXPECT_FALSE(Table->GetValuesInXmlNode(element));
    EXPECT_FALSE(element.first_attribute());
    EXPECT_FALSE(element.first_child());
    EXPECT_FALSE(started);
    EXPECT_FALSE(Table->GetValuesInXmlNode(pugi::xml_node()));
}

TEST_F(VMTElementTest, ReadingStopsAtABadChildAndKeepsWhatItRead)
{
    // Resetting the document invalidates the nodes of the previous text. The parse is checked on
    // its own, so that a typing error in the XML is not mistaken for a refusal by the table.
    const auto load = [&](const char* xml) {
        Doc.reset();
        EXPECT_TRUE(Doc.load_string(xml));
        return Table->LoadValuesFromXmlNode(Doc.document_element(), TFormatSettings::Invariant());
    };
    Fill({{7, 70}});

    // Two of the three announced: both kept, seen as one change.
    EXPECT_FALSE(load(R"(<T Record_Number="3"><Item ID="1" InputValue="1" OutputValue="2"/>)"
                      R"(<Item ID="2" InputValue="2" OutputValue="3"/></T>)"));
    // The result is false because the count does not match, yet the old pair 7/70 is gone and the
    // two pairs read stay. A false result therefore does not mean an unchanged table.
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("1/2"), QStringLiteral("2/3")}));
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("begin"), QStringLiteral("changed"), QStringLiteral("end")}));

    // A child that does not read ends the reading.
    EXPECT_FALSE(
        load(R"(<T Record_Number="3"><Item ID="1" InputValue="1" OutputValue="2"/>)"
             R"(<Item ID="" InputValue="2" OutputValue="3"/><Item ID="3" InputValue="3" OutputValue="4"/></T>)"));
    // The empty ID stops the reading at the second child; the third would read well but is not
    // reached.
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("1/2")}));

    // Unreadable attributes of the element leave the table as it was.
    for (const char* bad :
         {R"(<T><Item ID="1" InputValue="1" OutputValue="2"/></T>)", R"(<T Record_Number="x"/>)",
          R"(<T Record_Number="1" InputUnitCode="300"/>)", R"(<T Record_Number="1" OutputUnitCode="m"/>)"}) {
        SCOPED_TRACE(bad);
        // The cases are a missing count, a count that is no number, a unit code too large for a
        // byte and a code that is text. No notification may come, so the attributes have to be
        // read before the table is emptied.
        Heard.clear();
        EXPECT_FALSE(load(bad));
        EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("1/2")}));
        EXPECT_TRUE(Heard.isEmpty());
    }
    EXPECT_FALSE(Table->LoadValuesFromXmlNode(pugi::xml_node()));

    // A table with room for two keeps two.
    Table->SetTableMaxSize(2);
    // The third pair does not fit, so the result is false even though the element itself is well
    // formed.
    EXPECT_FALSE(
        load(R"(<T Record_Number="3"><Item ID="1" InputValue="1" OutputValue="2"/>)"
             R"(<Item ID="2" InputValue="2" OutputValue="3"/><Item ID="3" InputValue="3" OutputValue="4"/></T>)"));
    EXPECT_EQ(Table->GetTableSize(), 2);
    // Just one of the two unit attributes is given for each side, so both are optional. The value
    // may also be written with an exponent, as in 1e3.
    EXPECT_TRUE(load(
        R"(<T Record_Number="1" InputUnit="m" OutputUnitCode="41"><Item ID="5" InputValue="1e3" OutputValue="-2"/></T>)"));
    // The number comes from the ID in the file, 5, and not from the position in the table.
    EXPECT_EQ(Table->GetItem(0)->NoIndex(), 5);
    EXPECT_EQ(Table->GetItem(0)->InputDimStr(), QStringLiteral("m"));
    EXPECT_EQ(Table->GetItem(0)->OutputDimCode(), 41);
}

} // namespace

} // namespace VMTContainerTestFile
