// The single-pair echo map: pair defaults, size and limit rules, overlay values and notifications.
#include "echo/EchomapContainer.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

class EchoMapHolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Holder = CreateOwned<TEchoMapHolder>(nullptr);
        Link = CreateOwned<TEchomapEventsLink>(nullptr);
        Link->OnChanged = [this](TObject*) { Heard << QStringLiteral("changed"); };
        Link->OnItemChanged = [this](TObject*, int aIndex, TEchoMapPairItem*) {
            Heard << QStringLiteral("item %1").arg(aIndex);
        };
        Link->OnParamInfoChanged = [this](TObject*, int aID) { Heard << QStringLiteral("param %1").arg(aID); };
        Link->OnRefreshFlagChanged = [this](TObject*, bool aFlag) { Heard << QStringLiteral("flag %1").arg(aFlag); };
        Link->OnSetRefreshFlag = [this](TObject*) { Heard << QStringLiteral("set"); };
        Link->OnClearRefreshFlag = [this](TObject*) { Heard << QStringLiteral("clear"); };
        Holder->RegisterLink(Link.get());
    }

    TOwnedPtr<TEchoMapHolder> Holder;
    TOwnedPtr<TEchomapEventsLink> Link;
    QStringList Heard;
};

TEST_F(EchoMapHolderTest, PairDefaultsAndClearing)
{
    TEchoMapPairItem* pair = Holder->Add();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->NoIndex(), 1);
    EXPECT_EQ(pair->AmplUnitStr(), QStringLiteral("dB"));
    EXPECT_EQ(pair->AmplUnitCode(), 244);
    EXPECT_EQ(pair->IndexSPeak(), -1);
    EXPECT_FALSE(pair->ValueValidOk());
    pair->SetDistValue(2.0f);
    EXPECT_TRUE(pair->ValueValidOk());
    pair->SetAmplUnitStr(QStringLiteral("x"));
    pair->SetIndexSPeak(0);
    EXPECT_TRUE(pair->IsSelectedPeak());
    EXPECT_EQ(Holder->GetSelectedPeakItem(), pair);

    Heard.clear();
    Holder->ClearAllItemsValue();
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("changed")}));
    EXPECT_EQ(pair->DistValue(), 0.0f);
    EXPECT_EQ(pair->AmplUnitStr(), QStringLiteral("dB"));
    EXPECT_EQ(pair->IndexSPeak(), -1);
    EXPECT_FALSE(pair->ValueValidOk());
    EXPECT_EQ(pair->NoIndex(), 1);
}

TEST_F(EchoMapHolderTest, SizeAndLimit)
{
    Holder->SetTableMaxSize(0);
    EXPECT_EQ(Holder->Add(), nullptr);
    Holder->SetTableSize(2);
    EXPECT_TRUE(Holder->TableIsEmpty());
    Holder->SetTableMaxSize(3);
    Holder->SetTableSize(3);
    EXPECT_EQ(Holder->GetTableSize(), 3);
    Holder->SetTableSize(4);
    EXPECT_EQ(Holder->GetTableSize(), 3);
    Holder->SetTableMaxSize(2);
    EXPECT_EQ(Holder->GetTableSize(), 2);
    EXPECT_EQ(Holder->GetItem(2), nullptr);
    Holder->DelAllItems();
    EXPECT_TRUE(Holder->TableIsEmpty());
}

TEST_F(EchoMapHolderTest, ABracketTurnsManyPairChangesIntoOneChange)
{
    Holder->SetTableSize(10);
    Heard.clear();
    Holder->BeginUpdate();
    for (int i = 0; i < 10; ++i)
        Holder->GetItem(i)->SetAmplValue(float(i + 1));
    Holder->EndUpdate();
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("changed")}));
    Heard.clear();
    Holder->GetItem(3)->SetStatus(QStringLiteral("OK!"));
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("item 3")}));
}

TEST_F(EchoMapHolderTest, OverlayValuesByParameterNumber)
{
    TEchoMapParametersInfos* infos = Holder->EchoMapParamInfos();
    infos->SetValueByParamID(70, 3.9f);
    EXPECT_EQ(infos->EchoNumber(), 3u);
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("param 70")}));
    Heard.clear();
    infos->SetValueByParamID(12, 5.0f);
    infos->SetValueByParamID(70, -2.0f);
    EXPECT_EQ(infos->EchoNumber(), 0u);
    infos->SetValueByParamID(29, 1.5f);
    EXPECT_EQ(infos->TresholdValue(), 1.5f);
    infos->SetValueByParamID(5, 0.25f);
    EXPECT_EQ(infos->BlockingValue1(), 0.25f);

    // Inside the holder's bracket the records hear one report at the end.
    Heard.clear();
    Holder->BeginUpdate();
    infos->SetDistanceUnit(45, QStringLiteral("m"));
    infos->SetAssigned4And20mAValueUnit(45, QStringLiteral("m"));
    Holder->EndUpdate();
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("param -1")}));
    EXPECT_EQ(infos->DistanceUnit(), QStringLiteral("m"));
    EXPECT_EQ(infos->Assigned4And20mAValueUnitCode(), 45);
}

TEST_F(EchoMapHolderTest, RefreshFlagReportsChangesAndEverySetOrClear)
{
    Holder->SetRefreshFlag();
    Holder->SetRefreshFlag();
    Holder->ClearRefreshFlag();
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("flag 1"), QStringLiteral("set"), QStringLiteral("set"),
                                  QStringLiteral("flag 0"), QStringLiteral("clear")}));
    EXPECT_FALSE(Holder->RefreshFlag());
}

} // namespace
