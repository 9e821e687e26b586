// The single-pair echo map: pair defaults, size and limit rules, overlay values, notifications and its XML
// node.
#include "echo/EchomapContainer.h"

#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <QStringList>
#include "support/QStringPrinter.h"

namespace {

// The fixture joins a fresh holder to an events link whose handlers each append a short text to
// Heard, so a test can compare which reports came, in what order and how often. The handlers are
// set before the link is registered. Building up a table can report too, so most tests clear Heard
// just before the step they measure.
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
        Link->OnItemAdd = [this](TObject*, int aIndex, TEchoMapPairItem*) {
            Heard << QStringLiteral("add %1").arg(aIndex);
        };
        Link->OnItemInsert = [this](TObject*, int aIndex, TEchoMapPairItem*) {
            Heard << QStringLiteral("insert %1").arg(aIndex);
        };
        Link->OnItemDel = [this](TObject*, int aIndex) { Heard << QStringLiteral("del %1").arg(aIndex); };
        Holder->RegisterLink(Link.get());
    }

    // Each pair as "number:distance/amplitude@peak", "-" for a pair without values.
    QStringList Pairs() const
    {
        QStringList rows;
        for (int i = 0; i < Holder->GetTableSize(); ++i) {
            const TEchoMapPairItem* p = Holder->GetItem(i);
            // The numbers are written without trailing zeros, so a pair numbered 7 with distance
            // 1.5, amplitude -5 and no peak reads 7:1.5/-5@-1.
            rows << (p->ValueValidOk() ? QStringLiteral("%1:%2/%3@%4")
                                             .arg(p->NoIndex())
                                             .arg(p->DistValue())
                                             .arg(p->AmplValue())
                                             .arg(p->IndexSPeak())
                                       : QStringLiteral("-"));
        }
        return rows;
    }

    TOwnedPtr<TEchoMapHolder> Holder;
    TOwnedPtr<TEchomapEventsLink> Link;
    QStringList Heard;
};

TEST_F(EchoMapHolderTest, PairDefaultsAndClearing)
{
    // The number given to a new pair is the count after adding, so the first pair gets number 1
    // while its position is 0.
    TEchoMapPairItem* pair = Holder->Add();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->NoIndex(), 1);
    EXPECT_EQ(pair->AmplUnitStr(), QStringLiteral("dB"));
    EXPECT_EQ(pair->AmplUnitCode(), 244);
    EXPECT_EQ(pair->IndexSPeak(), -1);
    EXPECT_FALSE(pair->ValueValidOk());
    // A distance alone is enough to make the pair count as valid; the amplitude has not been set
    // yet.
    pair->SetDistValue(2.0f);
    EXPECT_TRUE(pair->ValueValidOk());
    pair->SetAmplUnitStr(QStringLiteral("x"));
    // The peak field holds a table position, with -1 for none. This pair stands at position 0, so
    // writing 0 makes it point at itself, and that is what makes it the selected peak.
    pair->SetIndexSPeak(0);
    EXPECT_TRUE(pair->IsSelectedPeak());
    EXPECT_EQ(Holder->GetSelectedPeakItem(), pair);

    Heard.clear();
    // Clearing resets values, units and peak, but keeps the pair in the table with its number. The
    // listener hears one report for the whole list and none for the single pair.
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
    // A limit of 0 means no pairs at all, not an unlimited table: adding gives null and asking for
    // two pairs leaves the table empty.
    Holder->SetTableMaxSize(0);
    EXPECT_EQ(Holder->Add(), nullptr);
    Holder->SetTableSize(2);
    EXPECT_TRUE(Holder->TableIsEmpty());
    Holder->SetTableMaxSize(3);
    Holder->SetTableSize(3);
    EXPECT_EQ(Holder->GetTableSize(), 3);
    Holder->SetTableSize(4);
    EXPECT_EQ(Holder->GetTableSize(), 3);
    // Lowering the limit below the current size cuts the table at once, here from 3 pairs to 2.
    // Position 2 is then past the end, and GetItem answers null for it.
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
    // Ten amplitude changes inside the bracket leave one report for the whole list and no item
    // reports. After the bracket a single change is reported by itself again, with the position 3
    // and not the pair's number 4.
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
    // Values arrive as floats, but the echo number is whole: 3.9 is cut to 3, not rounded to 4.
    infos->SetValueByParamID(70, 3.9f);
    EXPECT_EQ(infos->EchoNumber(), 3u);
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("param 70")}));
    Heard.clear();
    infos->SetValueByParamID(12, 5.0f);
    // The echo number is unsigned, so a negative value is held at 0 instead of wrapping round to a
    // huge number.
    infos->SetValueByParamID(70, -2.0f);
    EXPECT_EQ(infos->EchoNumber(), 0u);
    infos->SetValueByParamID(29, 1.5f);
    EXPECT_EQ(infos->TresholdValue(), 1.5f);
    infos->SetValueByParamID(5, 0.25f);
    EXPECT_EQ(infos->BlockingValue1(), 0.25f);

    // Inside the holder's bracket the records hear one report at the end.
    Heard.clear();
    // The bracket is opened on the holder, not on the records, yet it holds back their reports as
    // well. Two different changes become one report whose number -1 stands for no single
    // parameter.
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
    // The second call finds the flag already up, so it gives "set" without another "flag 1". When
    // the value does change, the report of the new value comes before the report of the call.
    Holder->SetRefreshFlag();
    Holder->SetRefreshFlag();
    Holder->ClearRefreshFlag();
    EXPECT_EQ(Heard, (QStringList{QStringLiteral("flag 1"), QStringLiteral("set"), QStringLiteral("set"),
                                  QStringLiteral("flag 0"), QStringLiteral("clear")}));
    EXPECT_FALSE(Holder->RefreshFlag());
}

TEST_F(EchoMapHolderTest, PairsAddedInsertedAndUpdatedByTheirForms)
{
    // A pair outside any list has neither number nor position, so both read -1, but it already has
    // the default amplitude unit. It is held by a plain pointer and has to be freed by hand.
    TEchoMapPairItem* free = Create<TEchoMapPairItem>(nullptr);
    EXPECT_EQ(free->NoIndex(), -1);
    EXPECT_EQ(free->AmplUnitStr(), QStringLiteral("dB"));
    EXPECT_EQ(free->Index(), -1);
    Free(free);

    // The first argument is the peak position, so this pair at position 0 already names position
    // 1, which is filled by the next call. The form taking unit codes leaves the texts empty, and
    // the form taking texts leaves the codes at 0.
    ASSERT_NE(Holder->AddNewItem(1, 2.5f, 45, -10.0f, 244, QStringLiteral("OK")), nullptr);
    ASSERT_NE(Holder->AddNewItem(1, 3.5f, QStringLiteral("m"), -12.0f, QStringLiteral("dB"), QString()), nullptr);
    EXPECT_EQ(Holder->GetItem(0)->DistUnitStr(), QString());
    EXPECT_EQ(Holder->GetItem(0)->DistUnitCode(), 45);
    EXPECT_EQ(Holder->GetItem(1)->DistUnitCode(), 0);
    // Both pairs carry peak position 1, and the second one stands there, so it is the selected
    // peak. Its position is 1 and its number is 2.
    EXPECT_EQ(Holder->GetSelectedPeakItem(), Holder->GetItem(1));
    EXPECT_EQ(Holder->GetSelectedPeakIndex(), 1);
    EXPECT_EQ(Holder->GetSelectedPeakNoIndex(), 2);

    Heard.clear();
    // The leading arguments are position 0, number 7 and peak -1. The given number is kept as it
    // is, and the pairs behind move one place down without changing their numbers or their peak
    // positions.
    TEchoMapPairItem* inserted =
        Holder->InsertNewItem(0, 7, -1, 1.5f, QStringLiteral("m"), 45, -5.0f, QStringLiteral("dB"), 244, QString());
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(Heard.first(), QStringLiteral("insert 0"));
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("7:1.5/-5@-1"), QStringLiteral("1:2.5/-10@1"),
                                    QStringLiteral("2:3.5/-12@1")}));
    // The peak position every pair carries now names the pair that moved there.
    EXPECT_EQ(Holder->GetSelectedPeakIndex(), 1);
    EXPECT_EQ(Holder->GetSelectedPeakNoIndex(), 1);
    // Selecting writes the pair's own position, 2, into its peak field, and deselecting writes -1.
    Holder->GetItem(2)->SetSelectedPeak(true);
    EXPECT_EQ(Holder->GetItem(2)->IndexSPeak(), 2);
    Holder->GetItem(2)->SetSelectedPeak(false);
    EXPECT_EQ(Holder->GetItem(2)->IndexSPeak(), -1);

    // An update renumbers the pair to the count + 1 and leaves it in place.
    EXPECT_TRUE(Holder->UpdateItem(0, -1, 9.0f, 45, -1.0f, 244, QString()));
    EXPECT_EQ(Holder->GetItem(0)->NoIndex(), 4);
    EXPECT_EQ(Holder->GetItem(0)->DistValue(), 9.0f);
    // Three pairs fill positions 0 to 2, so position 3 is refused; an update does not add a pair.
    EXPECT_FALSE(Holder->UpdateItem(3, -1, 9.0f, 45, -1.0f, 244, QString()));

    // The search goes by number, not by position. The numbers now stand as 4, 1, 2, so number 2 is
    // found at position 2.
    EXPECT_EQ(Holder->FoundItem(2), Holder->GetItem(2));
    // Five steps up from position 2 would pass the top, so the move stops at position 0 instead of
    // being refused.
    Holder->MoveItemUp(2, 5);
    EXPECT_EQ(Holder->FoundItem(2)->Index(), 0);
    // One of the three pairs is selected, the inversion selects the other two, and deleting the
    // selection leaves one.
    Holder->GetItem(0)->SetSelected(true);
    Holder->SelectInvert();
    Holder->DelAllSelectedItems();
    EXPECT_EQ(Holder->GetTableSize(), 1);
    // With one pair and a limit of 1 the table is full, so adding answers false and inserting
    // answers null.
    Holder->SetTableMaxSize(1);
    EXPECT_FALSE(Holder->AddNewItemIsSuccess(0, 1, QString(), 0, 1, QString(), 0, QString()));
    EXPECT_EQ(Holder->Insert(0), nullptr);
}

TEST_F(EchoMapHolderTest, UnitTextsFollowCodesWhenAsked)
{
    TEchoMapPairItem* pair = Holder->Add();
    // The text and the code are set to different spellings first. Switching the mode on rewrites
    // the text of this existing pair from its code 45, giving "m".
    pair->SetDistUnit(QStringLiteral("metre"), 45);
    Holder->SetAutoUnitDimByUnitCode(true);
    EXPECT_EQ(pair->DistUnitStr(), QStringLiteral("m"));
    EXPECT_EQ(pair->AmplUnitStr(), QStringLiteral("dB"));
    // While the mode is on, the text belongs to the code: a text set directly is dropped, and
    // changing the code to 49 changes the text to "mm".
    pair->SetDistUnitStr(QStringLiteral("ignored"));
    EXPECT_EQ(pair->DistUnitStr(), QStringLiteral("m"));
    pair->SetDistUnitCode(49);
    EXPECT_EQ(pair->DistUnitStr(), QStringLiteral("mm"));
    // Pairs added later take the mode over from the holder.
    EXPECT_TRUE(Holder->Add()->AutoUnitByUnitCodeOn());
}

TEST_F(EchoMapHolderTest, AssignCopiesSizeLimitPairsAndValidity)
{
    // Both pairs carry peak position 0, so the first one is the selected peak, which the copy has
    // to show too.
    Holder->AddNewItem(0, 1.0f, 45, -1.0f, 244, QString());
    Holder->AddNewItem(0, 2.0f, 45, -2.0f, 244, QString());
    Holder->SetValidState(true);
    auto copy = CreateOwned<TEchoMapHolder>(nullptr);
    // The target starts larger than the source, so the assignment must also take surplus pairs
    // away, from 5 down to 2.
    copy->SetTableSize(5);
    copy->Assign(Holder.get());
    EXPECT_EQ(copy->GetTableSize(), 2);
    EXPECT_EQ(copy->GetItem(1)->DistValue(), 2.0f);
    EXPECT_TRUE(copy->GetItem(0)->IsSelectedPeak());
    EXPECT_TRUE(copy->Valid());
}

// ---------------------------------------------------------------------------------------------------------
// The XML node

TEST_F(EchoMapHolderTest, XmlNodeRoundTripKeepsTheSelectedPeakWhereItStands)
{
    // Pairs 0 and 2 hold values, pair 1 does not: the peak at position 2 is the second pair written.
    Holder->SetTableSize(3);
    for (int i : {0, 2}) {
        TEchoMapPairItem* pair = Holder->GetItem(i);
        // Each pair has its own bracket around its changes. Both name table position 2 as the
        // peak.
        pair->BeginUpdate();
        pair->SetDistValue(0.1f * (i + 1));
        pair->SetAmplValue(-3.25f * (i + 1));
        pair->SetDistUnit(QStringLiteral("m"), 45);
        pair->SetIndexSPeak(2);
        pair->EndUpdate();
    }
    pugi::xml_document doc;
    const pugi::xml_node node = doc.append_child("EchoMap");
    TFormatSettings comma = TFormatSettings::Invariant();
    // A comma as decimal separator shows that the numbers go through the format passed in: the
    // distance of the last pair must come out as 0,3.
    comma.DecimalSeparator = QLatin1Char(',');
    int completed = -1;
    // Starting from -1 tells a handler that was not called from one that reported zero pairs.
    Holder->OnSaveComplete = [&](TObject*, int written) { completed = written; };
    ASSERT_TRUE(Holder->GetValuesInXmlNode(node, comma));
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(AttributeText(node, QStringLiteral("Record_Number")), QStringLiteral("2"));
    // The peak is translated from table position 2 to position 1 among the written pairs. Left at
    // 2, it would point past the end of the two pairs the reader builds.
    EXPECT_EQ(AttributeText(node, QStringLiteral("Selected_Peak")), QStringLiteral("1"));
    EXPECT_EQ(AttributeText(node, QStringLiteral("Distance_UnitCode")), QStringLiteral("45"));
    EXPECT_EQ(AttributeText(node.last_child(), QStringLiteral("Distance_Value")), QStringLiteral("0,3"));

    auto copy = CreateOwned<TEchoMapHolder>(nullptr);
    ASSERT_TRUE(copy->LoadValuesFromXmlNode(node, comma));
    ASSERT_EQ(copy->GetTableSize(), 2);
    EXPECT_EQ(copy->GetSelectedPeakItem(), copy->GetItem(1));
    EXPECT_EQ(copy->GetItem(1)->DistValue(), 0.3f);
    EXPECT_EQ(copy->GetItem(1)->AmplValue(), -9.75f);
    // The number travels with the pair: the third pair of the table comes back as number 3
    // although it now stands at position 1.
    EXPECT_EQ(copy->GetItem(1)->NoIndex(), 3);
    EXPECT_EQ(copy->GetItem(0)->DistUnitStr(), QStringLiteral("m"));
    EXPECT_EQ(copy->GetItem(0)->AmplUnitCode(), 244);

    // Without a valid pair nothing is written.
    pugi::xml_document empty;
    const pugi::xml_node bare = empty.append_child("EchoMap");
    // The three pairs are still in the table, but none holds values, so the writer answers false
    // and leaves the node without attributes.
    Holder->ClearAllItemsValue();
    EXPECT_FALSE(Holder->GetValuesInXmlNode(bare));
    EXPECT_FALSE(bare.first_attribute());
}

TEST_F(EchoMapHolderTest, XmlNodeReaderCountsAndRefusesBadAttributes)
{
    // Each load reads into the same holder, so what an earlier load left behind is the starting
    // state of the next.
    const auto load = [&](const char* xml) {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(xml));
        return Holder->LoadValuesFromXmlNode(doc.document_element(), TFormatSettings::Invariant());
    };
    // The node announces three records but has two, and the peak of the second does not read as a
    // number. The answer is false, yet both pairs stay, and the second takes the peak position 0
    // of the node.
    EXPECT_FALSE(load(R"(<M Record_Number="3" Distance_Unit="m" Amplitude_Unit="dB" Selected_Peak="0">)"
                      R"(<Item ID="1" Distance_Value="1" Amplitude_Value="-1"/>)"
                      R"(<Item ID="2" Distance_Value="2" Amplitude_Value="-2" Selected_Peak="x"/></M>)"));
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("1:1/-1@0"), QStringLiteral("2:2/-2@0")}));
    EXPECT_TRUE(Holder->GetItem(0)->IsSelectedPeak());

    // The first three nodes each lack one attribute: the record number, the distance unit or the
    // selected peak. The last has a unit code of 256, one more than a byte can hold. Each is
    // refused before the table is touched, so the two pairs of the load above stay and no report
    // is heard.
    for (const char* bad : {R"(<M Distance_Unit="m" Amplitude_Unit="dB" Selected_Peak="0"/>)",
                            R"(<M Record_Number="1" Amplitude_Unit="dB" Selected_Peak="0"/>)",
                            R"(<M Record_Number="1" Distance_Unit="m" Amplitude_Unit="dB"/>)",
                            R"(<M Record_Number="1" Distance_Unit="m" Amplitude_Unit="dB" Selected_Peak="0" )"
                            R"(Distance_UnitCode="256"/>)"}) {
        SCOPED_TRACE(bad);
        Heard.clear();
        EXPECT_FALSE(load(bad));
        EXPECT_EQ(Holder->GetTableSize(), 2);
        EXPECT_TRUE(Heard.isEmpty());
    }
    // A child that does not read ends the reading; what was read stays.
    EXPECT_FALSE(
        load(R"(<M Record_Number="2" Distance_Unit="m" Amplitude_Unit="dB" Selected_Peak="-1">)"
             R"(<Item ID="1" Distance_Value="1" Amplitude_Value="-1"/><Item ID="2" Distance_Value="2"/></M>)"));
    // The node itself was accepted, so the two earlier pairs are gone. The second child has no
    // amplitude and adds nothing, which leaves one pair.
    EXPECT_EQ(Pairs(), (QStringList{QStringLiteral("1:1/-1@-1")}));
    EXPECT_FALSE(Holder->LoadValuesFromXmlNode(pugi::xml_node()));
}

} // namespace
