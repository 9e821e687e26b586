// The maker measurement block: mode and relay texts, PV validity, the level standing as SV, totalisers and
// change notifications.
#include "drivers/HARTQelGenMBlock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks how the measurement block turns raw error and status words, process values and totaliser
// counts into texts, validity and change notifications. Each test gets a fresh block whose
// OnChanged handler counts into Changes, so a test that sets several values measures against a
// saved count or resets it first. The setters feed the block directly, with no driver or device
// involved. The last test covers the free function that picks the lowest set bit of a word.
class QelMeasBlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Block = CreateOwned<THART_QelGenericMeasBlock>();
        Block->OnChanged = [this](TObject*) { ++Changes; };
    }

    TOwnedPtr<THART_QelGenericMeasBlock> Block;
    int Changes = 0;
};

TEST_F(QelMeasBlockTest, InitialValues)
{
    EXPECT_FALSE(Block->PV_Valid());
    EXPECT_TRUE(Block->PV_UserValidNotNAN());
    EXPECT_EQ(Block->LEVpercentUnit(), QStringLiteral("%"));
    EXPECT_TRUE(Block->EnabledSetLevValueToSVValue());
    EXPECT_FALSE(Block->RelayPresent());
}

TEST_F(QelMeasBlockTest, ModeAndRelayTextsFromTheStatusWord)
{
    // Bit 7 carries the relay and the low bits the mode: 0x0085 is 0x80 + 5, so Flow with the
    // relay energised. One block serves all rows, so 0x0007, which has no text, must also clear
    // the "Flow" left by the row before.
    const std::tuple<Word, const char*, const char*, bool> cases[] = {
        {0x0085, "Flow", "Flow", true},     {0x0007, "", "", false},         {0x0000, "Distance", "Dist", false},
        {0x0002, "Level %", "Lev%", false}, {0x0006, "Mass", "Mass", false}, {0x0084, "Volume %", "Vol%", true},
    };
    for (const auto& [status, mode, shortMode, relay] : cases) {
        Block->SetES({0, status});
        EXPECT_EQ(Block->ModeStateInStr(), QString::fromUtf8(mode)) << status;
        EXPECT_EQ(Block->ShortModeStateInStr(), QString::fromUtf8(shortMode)) << status;
        EXPECT_EQ(Block->RelayState(), relay) << status;
        EXPECT_EQ(Block->RelayStateInStr(),
                  relay ? QStringLiteral("Relay energised") : QStringLiteral("Relay de-energised"));
    }
    Block->SetES({0, 17});
    EXPECT_EQ(Block->StatusStateInStr(), QStringLiteral("Error: 0, Status: 17"));
    EXPECT_EQ(Block->ShortStatusStateInStr(), Block->StatusStateInStr());
}

TEST_F(QelMeasBlockTest, PVValidFollowsErrorBitZeroAndTheNaNFlag)
{
    Block->SetPV(1.0f);
    Block->SetES({0x0001, 0});
    EXPECT_FALSE(Block->PV_Valid());
    Block->SetES({0x0002, 0});
    EXPECT_TRUE(Block->PV_Valid());
    // The error word is still 0x0002, so the flag alone makes the value invalid here.
    Block->SetPVValidStateNonNAN(false);
    EXPECT_FALSE(Block->PV_Valid());
}

TEST_F(QelMeasBlockTest, LevelStandsAsSVOnlyWhenEnabled)
{
    Block->SetLEV(3.25f);
    Block->SetLEVUnitANDUnitCode(QStringLiteral("m"), 45);
    EXPECT_EQ(Block->SV(), 3.25f);
    EXPECT_EQ(Block->SVUnitCode(), 45);
    EXPECT_EQ(Block->SVUnit(), QStringLiteral("m"));
    // Switching the copy off does not clear SV: it keeps the last level and unit it was given.
    Block->SetEnabledSetLevValueToSVValue(false);
    Block->SetLEV(7.0f);
    Block->SetLEVUnitANDUnitCode(QStringLiteral("cm"), 48);
    EXPECT_EQ(Block->SV(), 3.25f);
    EXPECT_EQ(Block->SVUnitCode(), 45);
    EXPECT_EQ(Block->LEV(), 7.0f);
}

TEST_F(QelMeasBlockTest, UnsignedTotaliserCopiesAsAnUnsignedNumber)
{
    // 2^63 would turn negative if read as signed, and a double holds it exactly, so exact
    // comparison works.
    Block->SetTOT1UInt64(std::uint64_t(1) << 63, true);
    EXPECT_EQ(Block->TOT1(), 9.223372036854775808e18);
    // With false only the integer total changes; the floating-point one stays at 0.
    Block->SetTOT2UInt64(5, false);
    EXPECT_EQ(Block->TOT2(), 0.0);
    EXPECT_EQ(Block->TOT2UInt64(), 5u);
    Block->SetTOTUInt64UnitANDUnitCode(QStringLiteral("m3"), 43, true);
    EXPECT_EQ(Block->TOTunit(), QStringLiteral("m3"));
    EXPECT_EQ(Block->TOTUnitCode(), 43);
    EXPECT_EQ(Block->TOTUInt64UnitCode(), 43);
}

TEST_F(QelMeasBlockTest, OnlyRealChangesAreReportedAndABracketReportsOnce)
{
    Block->SetLEV(2.0f);
    const int afterFirst = Changes;
    Block->SetLEV(2.0f);
    EXPECT_EQ(Changes, afterFirst);
    // NaN never equals itself, so setting it again still counts as a change.
    Block->SetLEV(NAN);
    EXPECT_GT(Changes, afterFirst);
    const int afterNaN = Changes;
    Block->SetLEV(NAN);
    EXPECT_GT(Changes, afterNaN);

    Changes = 0;
    Block->BeginUpdate();
    Block->SetDIST(1.0f);
    Block->SetTOT1(2.0);
    Block->SetES({1, 2});
    Block->EndUpdate();
    EXPECT_EQ(Changes, 1);
}

TEST(QelErrorWordTextsTest, LowestSetBit)
{
    // -1 marks an empty word, since 0 is a valid bit index; 0x0006 has bits 1 and 2 set and gives
    // 1.
    EXPECT_EQ(QelLowestSetBit(0), -1);
    EXPECT_EQ(QelLowestSetBit(0x0006), 1);
    EXPECT_EQ(QelLowestSetBit(0x8000), 15);
}

} // namespace
