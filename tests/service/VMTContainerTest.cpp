// The linearisation table: size and limit rules, empty pairs, units and its notifications.
#include "service/VMTContainer.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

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
        Table->RegisterLink(Link.get());
    }

    TOwnedPtr<TVMTHolder> Table;
    TOwnedPtr<TVMTHolderEventsLink> Link;
    QStringList Heard;
};

TEST_F(VMTHolderTest, ResizeAppendsNumberedEmptyPairsInOneUpdate)
{
    EXPECT_EQ(Table->TableMaxSize(), -1);
    EXPECT_FALSE(Table->TableIsFull());
    Table->SetTableSize(4);
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("begin"), QStringLiteral("end"), QStringLiteral("changed")}));
    ASSERT_EQ(Table->GetTableSize(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Table->GetItem(i)->NoIndex(), i + 1);
        EXPECT_FALSE(Table->GetItem(i)->ValueOkValid());
        EXPECT_EQ(Table->GetItem(i)->Index(), i);
    }
    EXPECT_EQ(Table->GetItem(4), nullptr);
    EXPECT_EQ(Table->GetItem(-1), nullptr);
    EXPECT_EQ(Table->GetLastItem(), Table->GetItem(3));
    Table->DelEmptyItems();
    EXPECT_TRUE(Table->TableIsEmpty());
    EXPECT_EQ(Table->GetLastItem(), nullptr);
    Table->SetTableSize(-2);
    EXPECT_EQ(Table->GetTableSize(), 0);
}

TEST_F(VMTHolderTest, TheLimitBoundsEveryWayOfGrowingAndCutsTheTable)
{
    Table->SetTableMaxSize(0);
    EXPECT_TRUE(Table->TableIsFull());
    EXPECT_EQ(Table->Add(), nullptr);
    Table->SetTableSize(1);
    EXPECT_EQ(Table->GetTableSize(), 0);

    Table->SetTableMaxSize(-5);
    EXPECT_FALSE(Table->TableIsFull());
    Table->SetTableSize(5);
    Heard.clear();
    Table->SetTableMaxSize(3);
    EXPECT_EQ(Table->GetTableSize(), 3);
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("begin"), QStringLiteral("end"), QStringLiteral("changed")}));
    EXPECT_TRUE(Table->TableIsFull());
    EXPECT_EQ(Table->AddNewItem(1, 2, QString()), nullptr);
    Table->SetTableSize(4);
    EXPECT_EQ(Table->GetTableSize(), 3);
    Table->SetTableMaxSize(7);
    EXPECT_EQ(Table->GetTableSize(), 3);
}

TEST_F(VMTHolderTest, PairsTakeValuesAndUnitsAndReportOnceFromABracket)
{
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

    Heard.clear();
    pair->SetInputValue(2.0f);
    EXPECT_TRUE(Heard.isEmpty());

    // A new value makes a cleared pair valid again.
    pair->ClearValues();
    EXPECT_FALSE(pair->ValueOkValid());
    pair->SetOutputValue(5.0f);
    EXPECT_TRUE(pair->ValueOkValid());

    Table->SetInputAndOutputDimUnit(QStringLiteral("cm"), 48, QStringLiteral("l"), 41);
    EXPECT_EQ(pair->InputDimStr(), QStringLiteral("cm"));
    EXPECT_EQ(Table->OutputDimStr(), QStringLiteral("l"));
}

TEST_F(VMTHolderTest, TableBracketHoldsBackAdditionsDeletionsAndChanges)
{
    Table->BeginUpdate();
    Table->Add();
    Table->Add()->SetInputValue(3.0f);
    Table->DelItem(0);
    Table->EndUpdate();
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("begin"), QStringLiteral("changed"), QStringLiteral("end")}));
    ASSERT_EQ(Table->GetTableSize(), 1);
    EXPECT_EQ(Table->GetItem(0)->InputValue(), 3.0f);

    Heard.clear();
    Table->Add();
    Table->DelAllItems();
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("add 1"), QStringLiteral("del 0"), QStringLiteral("del 0"),
                                  QStringLiteral("changed")}));
}

TEST_F(VMTHolderTest, ValidStateIsAPlainFlag)
{
    Table->SetValidState(true);
    EXPECT_TRUE(Table->Valid());
    EXPECT_TRUE(Heard.isEmpty());
}

} // namespace
