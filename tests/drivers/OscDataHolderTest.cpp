// The TM450 oscilloscope picture: the distance of two samples in the device's length unit, the blocks, and
// its XML fragment written and read back, also damaged.
#include "drivers/OscDataHolder.h"

#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace {

// Builds a block whose samples count up by one from aFirst, so a shifted, lost or swapped sample
// shows in a comparison. Samples(0x10) runs from 0x10 to 0x23, twenty samples.
TPoints_OscFncOrvix Samples(Byte aFirst)
{
    TPoints_OscFncOrvix points{};
    for (int i = 0; i < OscBlockSampleCount; ++i)
        points[size_t(i)] = Byte(aFirst + i);
    return points;
}

// A holder with a picture of three blocks read from the device (numbers 1 to 3).
void Fill(TOscilloscopeDataHolderForOrvix& aHolder)
{
    // DamagedFragmentsChangeNothing searches the written fragment for these values as text (unit
    // code 45, gain 2, delay 9), and XmlRoundTrip expects them literally. A value changed here has
    // to be changed there too.
    aHolder.SetLengthUnitCode(45);
    aHolder.SetLengthUnit(QStringLiteral("m"));
    aHolder.SetForcedGainValue(2);
    aHolder.SetThresholdValue(0.1f);
    aHolder.SetLevelAmplitude(80.5f);
    aHolder.SetElecCalSpeed(2.0f);
    aHolder.SetMechCalSpeed(1.0f);
    aHolder.SetStepInBetweenPoints(1000.0f);
    aHolder.PulseInfo().DelayOfRefPulse = 9;
    aHolder.PulseInfo().LevelAmplitude = 1.25f;
    aHolder.OtherParamInfo().TankHeight_P5 = 5000;
    aHolder.OtherParamInfo().GainOfLevelPulse_P22 = 7;
    // The numbers must go up. AddOneBlockData replaces an entry when the number is already a list
    // position and appends otherwise; going up from 1, each number is one more than the list's
    // size, so all three are appended. In the order 3, 2, 1 the last call would find position 1
    // taken and overwrite it.
    for (Byte block = 1; block <= 3; ++block)
        aHolder.AddOneBlockData(block, Samples(Byte(block * 0x10)));
}

// Writes the holder below an "OscData" root and returns the text unindented, so the tests can
// compare whole fragments byte by byte and search for adjoining elements.
QByteArray Fragment(const TOscilloscopeDataHolderForOrvix& aHolder)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("OscData");
    EXPECT_TRUE(aHolder.GetOscDataInXmlNode(root));
    return XmlNodeToBytes(root, TXmlFormat::Raw);
}

} // namespace

TEST(OscDataHolder, PointDistanceFollowsSpeedStepAndUnit)
{
    auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    std::vector<TChangedDataType> changes;
    holder->OnDataChanged = [&](TObject*, TChangedDataType aKind) { changes.push_back(aKind); };
    holder->SetLengthUnitCode(45);
    holder->SetCalSpeed(2.0f);
    holder->SetStepInBetweenPoints(1000.0f);
    // A step of 1000 at speed 2 gives 1000 / 2 = 500 mm. Unit code 45 turns that into 0.5 and code
    // 49 leaves it at 500; the threshold step is four times the converted distance, 2.0 and then
    // 2000.0.
    EXPECT_EQ(holder->DistanceBetween2PointInMM(), 500.0f);
    EXPECT_EQ(holder->DistanceBetween2Point(), 0.5f);
    EXPECT_EQ(holder->DistanceThresholdLepcso(), 2.0);
    holder->SetLengthUnitCode(49);
    EXPECT_EQ(holder->DistanceBetween2Point(), 500.0f);
    EXPECT_EQ(holder->DistanceThresholdLepcso(), 2000.0);
    // The same step again reports nothing; a speed at or below 0 leaves the distance.
    changes.clear();
    holder->SetStepInBetweenPoints(1000.0f);
    holder->SetCalSpeed(0.0f);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(holder->DistanceBetween2PointInMM(), 500.0f);
    // The optional unit divides by its factor.
    holder->SetLengthUnitFactor(250.0f);
    holder->SetLengthUnitCode(240);
    // 500 mm / 250 = 2.0, and four times that is the threshold step of 8.0.
    EXPECT_EQ(holder->DistanceBetween2Point(), 2.0f);
    EXPECT_EQ(holder->DistanceThresholdLepcso(), 8.0);
}

TEST(OscDataHolder, BlocksFromTheDeviceAreAppendedInOrder)
{
    auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    std::vector<Integer> reported;
    holder->OnBlockDataChanged = [&](TObject*, Integer aIndex) { reported.push_back(aIndex); };
    for (Byte block = 1; block <= 3; ++block)
        holder->AddOneBlockData(block, Samples(block));
    // The handler gets the list position, not the device's block number: block 1 is reported as 0.
    // The entry itself keeps the device's number, so position 1 holds number 2.
    EXPECT_EQ(reported, (std::vector<Integer>{0, 1, 2}));
    EXPECT_EQ(holder->Blocks(1)->BlockIndexNum(), 2);
    EXPECT_EQ(holder->Blocks(3), nullptr);
    EXPECT_EQ(holder->Blocks(-1), nullptr);
    // A number that is already a list position replaces that entry silently.
    holder->AddOneBlockData(0, Samples(0xA0));
    EXPECT_EQ(reported.size(), 3u);
    EXPECT_EQ(holder->Blocks(0)->Points()[0], 0xA0);
    // Set first so that the check below proves that clearing the blocks also takes the valid state
    // back.
    holder->SetValidState(true);
    holder->ClearAllBlocksData();
    EXPECT_EQ(holder->BlocksNumber(), 0);
    EXPECT_FALSE(holder->Valid());
}

TEST(OscDataHolder, XmlRoundTrip)
{
    auto empty = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    const QByteArray nothing = Fragment(*empty);
    EXPECT_TRUE(nothing.contains("<BlockNumber>0</BlockNumber>"));
    // The tag is left open in the search text, so it matches whether the empty element is written
    // self-closed or with an end tag.
    EXPECT_TRUE(nothing.contains("<BlockDatas"));

    auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    Fill(*holder);
    const QByteArray xml = Fragment(*holder);
    // The float 0.1f is written with the 15 significant digits of its widened value, which is
    // enough to read exactly 0.1f back below. Matching the start of the text also fixes the order
    // of these elements and attributes.
    EXPECT_TRUE(xml.startsWith("<OscData><LengthData Unit=\"m\" UnitCode=\"45\" UnitFactor=\"1\"/>"
                               "<CurrentGain>2</CurrentGain><ThresholdValue>0.100000001490116</ThresholdValue>"))
        << xml.toStdString();
    // ID is the device's block number, not the list position, and every sample takes two
    // upper-case hex digits without a separator: 20 samples make 40 characters.
    EXPECT_TRUE(xml.contains("<BlockItem ID=\"1\" Values=\"101112131415161718191A1B1C1D1E1F20212223\"/>"))
        << xml.toStdString();

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(xml.constData(), size_t(xml.size())));
    auto copy = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    int started = 0;
    int ended = 0;
    copy->OnStartRefreshingData = [&](TObject*) { ++started; };
    copy->OnEndRefreshingData = [&](TObject*) { ++ended; };
    ASSERT_TRUE(copy->LoadOscDataFromXmlNode(doc.child("OscData")));
    EXPECT_EQ(std::pair(started, ended), std::pair(1, 1));
    EXPECT_TRUE(copy->Valid());
    EXPECT_EQ(copy->LengthUnitCode(), 45);
    EXPECT_EQ(copy->ThresholdValue(), 0.1f);
    EXPECT_EQ(copy->DistanceBetween2Point(), holder->DistanceBetween2Point());
    EXPECT_EQ(copy->PulseInfo().LevelAmplitude, 1.25f);
    EXPECT_EQ(copy->OtherParamInfo().GainOfLevelPulse_P22, 7);
    // Has to stop the test on a wrong count, because Blocks(2) would then be nullptr and is
    // dereferenced next.
    ASSERT_EQ(copy->BlocksNumber(), 3);
    EXPECT_EQ(copy->Blocks(2)->BlockIndexNum(), 3);
    EXPECT_EQ(copy->Blocks(2)->Points(), Samples(0x30));
    // Writing the copy again must give the same bytes, which covers the written fields that have
    // no check of their own above.
    EXPECT_EQ(Fragment(*copy), xml);
}

TEST(OscDataHolder, DamagedFragmentsChangeNothing)
{
    auto source = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    Fill(*source);
    const std::string good = Fragment(*source).toStdString();
    // Changes the first occurrence only. A pattern that is not found fails the test by name, so a
    // change of the written format cannot leave a case that damages nothing.
    const auto replaced = [&good](const std::string& aFrom, const std::string& aTo) {
        std::string text = good;
        const size_t at = text.find(aFrom);
        EXPECT_NE(at, std::string::npos) << aFrom;
        return at == std::string::npos ? text : text.replace(at, aFrom.size(), aTo);
    };
    const std::string block1 = "101112131415161718191A1B1C1D1E1F20212223";
    // Each text stays well-formed XML and has one thing wrong: 39 or 41 hex digits, a non-hex
    // digit, a block count that disagrees with the items, a missing or renamed part, an unreadable
    // number, or a number too big for a byte (300, 256).
    const std::string damaged[] = {
        replaced(block1, block1.substr(0, 39)),
        replaced(block1, block1 + "0"),
        replaced(block1, "G" + block1.substr(1)),
        replaced("<BlockNumber>3</BlockNumber>", "<BlockNumber>4</BlockNumber>"),
        replaced("<BlockNumber>3</BlockNumber>", "<BlockNumber>2</BlockNumber>"),
        replaced("<BlockNumber>3</BlockNumber>", "<BlockNumber>-1</BlockNumber>"),
        replaced("<BlockNumber>3</BlockNumber>", ""),
        replaced("<CurrentGain>2</CurrentGain>", "<CurrentGain>300</CurrentGain>"),
        replaced("<ThresholdValue>", "<ThresholdValue>x"),
        replaced(" UnitCode=\"45\"", ""),
        replaced(" DelayOFRefP=\"9\"", " DelayOFRefP=\"nine\""),
        replaced(" PeriodOfMeas=", " PeriodOfMeasure="),
        replaced("<BlockItem ID=\"1\"", "<BlockItem ID=\"256\""),
    };
    for (const std::string& text : damaged) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str())) << text;
        auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
        // One block and gain 1 differ from the three blocks and gain 2 of the fragment, so a load
        // that stored something before it failed would show.
        holder->AddOneBlockData(1, Samples(0x55));
        holder->SetForcedGainValue(1);
        EXPECT_FALSE(holder->LoadOscDataFromXmlNode(doc.child("OscData"))) << text;
        EXPECT_EQ(holder->BlocksNumber(), 1) << text;
        EXPECT_EQ(holder->Blocks(0)->Points(), Samples(0x55)) << text;
        EXPECT_EQ(holder->ForcedGainValue(), 1) << text;
        // A refused load must also leave the refreshing state, or the holder would seem to be
        // loading for ever.
        EXPECT_FALSE(holder->IsRefreshingProgress());
    }
    auto holder = CreateOwned<TOscilloscopeDataHolderForOrvix>(nullptr);
    EXPECT_FALSE(holder->LoadOscDataFromXmlNode(pugi::xml_node()));
}
